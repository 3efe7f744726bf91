// The English string table, the dialog texts, the eleven catalogues built
// from them, and the uses of both in the source tree.
#include "DialogText.h"
#include "StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const QStringList kLanguageSuffixes = {"Deu", "Fra", "Esp", "Ita", "Pol", "Hun",
                                       "Rus", "Kor", "Jpn", "Chn", "Twn"};

// Folders whose code shows texts to the user.
const QStringList kSourceFolders = {"shell", "lan_ui", "wlan_ui", "controls", "ports",
                                    "discovery", "wlan_protocol", "cli"};

QString sourceDir() { return qEnvironmentVariable("CORVANE_SOURCE_DIR"); }
QString binDir() { return qEnvironmentVariable("CORVANE_BIN_DIR"); }

// printf conversions as the callers build messages ("%s (%d)" and the like).
QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%[-+ #0]*\\d*(?:\\.\\d+)?(?:ll|l|h)?[sduxXc%]"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

qsizetype leadingBlanks(const QString &s)
{
    qsizetype n = 0;
    while (n < s.size() && s.at(n) == u' ')
        ++n;
    return n;
}

qsizetype trailingBlanks(const QString &s)
{
    qsizetype n = 0;
    while (n < s.size() && s.at(s.size() - 1 - n) == u' ')
        ++n;
    return n;
}

// Compares one translation with its English source; returns an empty text
// when it is acceptable, otherwise what is wrong.
QString translationFault(const QString &english, const QString &translated)
{
    if (translated.isEmpty())
        return QStringLiteral("no translation");
    if (placeholders(english) != placeholders(translated))
        return QStringLiteral("placeholders %1 vs %2")
            .arg(placeholders(english).join(u','), placeholders(translated).join(u','));
    if (leadingBlanks(english) != leadingBlanks(translated)
        || trailingBlanks(english) != trailingBlanks(translated))
        return QStringLiteral("leading/trailing blanks differ");
    if (english.count(u'\n') != translated.count(u'\n'))
        return QStringLiteral("line breaks differ");
    return {};
}

QString unescapeCString(QString s)
{
    s.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    s.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return s;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void englishTableIsComplete();
    void unknownIdsGiveNothing();
    void placeholderScanner_data();
    void placeholderScanner();
    void catalogue_data();
    void catalogue();
    void sameEnglishTextsStaySeparate();
    void catalogueSourcesMatchTables_data();
    void catalogueSourcesMatchTables();
    void sourceScanFindsUnknownTexts();
    void sourceTreeUsesOnlyKnownTexts();
};

void TestResources::englishTableIsComplete()
{
    const QList<int> ids = ResStringIds();
    QVERIFY(!ids.isEmpty());
    for (qsizetype i = 1; i < ids.size(); ++i)
        QVERIFY2(ids[i - 1] < ids[i], qPrintable(QString::number(ids[i])));
    for (int id : ids) {
        const char *english = EnglishResString(id);
        QVERIFY2(english && *english, qPrintable(QString::number(id)));
        // Without a catalogue the table speaks English.
        QCOMPARE(LoadResString(id), QString::fromUtf8(english));
    }
    // Texts the callers rely on character for character.
    QCOMPARE(QString::fromUtf8(EnglishResString(111)),
             QStringLiteral("This application have to restart for switching the language. "
                            "Would you like to continue ?"));
    QCOMPARE(QString::fromUtf8(EnglishResString(129)), QStringLiteral("RSSI "));
    QCOMPARE(QString::fromUtf8(EnglishResString(256)), QStringLiteral("WEP-64  KEY VALUE ERROR"));
    QCOMPARE(QString::fromUtf8(EnglishResString(57344)), QStringLiteral("Corvane Tool"));

    const QList<const char *> dialogs = AllDialogTexts();
    QSet<QString> seen;
    for (const char *text : dialogs) {
        QVERIFY(text && *text);
        QVERIFY2(!seen.contains(QString::fromUtf8(text)), text);
        seen.insert(QString::fromUtf8(text));
        QCOMPARE(DlgText(text), QString::fromUtf8(text));
    }
    QVERIFY(seen.contains(QStringLiteral("IP Address Assignment ")));
}

void TestResources::unknownIdsGiveNothing()
{
    for (int id : {-1, 0, 101, 116, 280, 57343, 57345}) {
        QVERIFY(!EnglishResString(id));
        QVERIFY(LoadResString(id).isEmpty());
    }
}

void TestResources::placeholderScanner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("none") << "SSID LENGTH ERROR" << QStringList{};
    QTest::newRow("pair") << "%s (%d)" << QStringList{"%s", "%d"};
    QTest::newRow("hex and char") << "%s (0x%02x, %c)" << QStringList{"%s", "%02x", "%c"};
    QTest::newRow("unsigned, long") << "%u of %ld" << QStringList{"%u", "%ld"};
    QTest::newRow("percent sign") << "100%% done" << QStringList{"%%"};
}

void TestResources::placeholderScanner()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(placeholders(text), expected);
    // Swapped or missing conversions are faults.
    if (expected.size() >= 2) {
        QStringList swapped = expected;
        swapped.swapItemsAt(0, 1);
        QVERIFY(!translationFault(text, swapped.join(u' ')).isEmpty());
    }
}

void TestResources::catalogue_data()
{
    QTest::addColumn<QString>("suffix");
    for (const QString &s : kLanguageSuffixes)
        QTest::newRow(qPrintable(s)) << s;
}

void TestResources::catalogue()
{
    QFETCH(QString, suffix);
    const QString path = binDir() + QStringLiteral("/Languages/APPCorvane%1.qm").arg(suffix);
    QTranslator translator;
    QVERIFY2(translator.load(path), qPrintable(path));

    QStringList faults;
    for (int id : ResStringIds()) {
        const char *english = EnglishResString(id);
        const QByteArray disambiguation = QByteArray::number(id);
        const QString tr = translator.translate(STRING_TABLE_CONTEXT, english, disambiguation.constData());
        const QString fault = translationFault(QString::fromUtf8(english), tr);
        if (!fault.isEmpty())
            faults << QStringLiteral("string %1: %2").arg(id).arg(fault);
    }
    for (const char *english : AllDialogTexts()) {
        const QString tr = translator.translate(DIALOG_TEXT_CONTEXT, english);
        const QString fault = translationFault(QString::fromUtf8(english), tr);
        if (!fault.isEmpty())
            faults << QStringLiteral("dialog text \"%1\": %2").arg(QString::fromUtf8(english), fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // The configuration page recognises a printer's type by comparing the
    // LAN page's text (109/110) with its own (118/119): they must agree in
    // every language.
    const auto tr = [&translator](int id) {
        return translator.translate(STRING_TABLE_CONTEXT, EnglishResString(id),
                                    QByteArray::number(id).constData());
    };
    QCOMPARE(tr(118), tr(109));
    QCOMPARE(tr(119), tr(110));
    QVERIFY(tr(109) != tr(110));

    // Installed, the catalogue is what LoadResString and DlgText return.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (int id : ResStringIds()) {
        QCOMPARE(LoadResString(id),
                 translator.translate(STRING_TABLE_CONTEXT, EnglishResString(id),
                                      QByteArray::number(id).constData()));
    }
    QCOMPARE(DlgText("Cancel"), translator.translate(DIALOG_TEXT_CONTEXT, "Cancel"));
    QVERIFY(LoadResString(107) != QStringLiteral("Refresh"));
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(LoadResString(107), QStringLiteral("Refresh"));
}

// Entries with the same English text are separate entries, keyed by their
// number: French needs the feminine "Aucune" for parity (150) but the
// masculine "Aucun" for flow control (153).
void TestResources::sameEnglishTextsStaySeparate()
{
    QCOMPARE(QString::fromUtf8(EnglishResString(150)), QString::fromUtf8(EnglishResString(153)));
    QTranslator translator;
    QVERIFY(translator.load(binDir() + QStringLiteral("/Languages/APPCorvaneFra.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString parity = LoadResString(150);
    const QString flow = LoadResString(153);
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(parity, QStringLiteral("Aucune"));
    QCOMPARE(flow, QStringLiteral("Aucun"));
}

void TestResources::catalogueSourcesMatchTables_data()
{
    catalogue_data();
}

// The committed .ts files are what translators edit: every message must be
// finished, and its source must be the current English text of its entry,
// so a changed English text cannot keep a stale translation.
void TestResources::catalogueSourcesMatchTables()
{
    QFETCH(QString, suffix);
    QFile file(sourceDir() + QStringLiteral("/resources/Languages/APPCorvane%1.ts").arg(suffix));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));

    QSet<int> idsSeen;
    QSet<QString> dialogsSeen;
    QStringList faults;
    QXmlStreamReader xml(&file);
    QString context, source, comment, translationType;
    bool haveTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message") {
                source.clear();
                comment.clear();
                translationType.clear();
                haveTranslation = false;
            } else if (name == u"source")
                source = xml.readElementText();
            else if (name == u"comment")
                comment = xml.readElementText();
            else if (name == u"translation") {
                translationType = xml.attributes().value(QStringLiteral("type")).toString();
                haveTranslation = !xml.readElementText().isEmpty();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (!translationType.isEmpty() || !haveTranslation)
                faults << QStringLiteral("unfinished: %1").arg(source);
            if (context == u"StringTable") {
                bool ok = false;
                const int id = comment.toInt(&ok);
                const char *english = ok ? EnglishResString(id) : nullptr;
                if (!english || QString::fromUtf8(english) != source)
                    faults << QStringLiteral("stale string %1: %2").arg(comment, source);
                idsSeen.insert(id);
            } else if (context == u"Dialogs") {
                dialogsSeen.insert(source);
            } else {
                faults << QStringLiteral("unknown context %1").arg(context);
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (int id : ResStringIds()) {
        if (!idsSeen.contains(id))
            faults << QStringLiteral("missing string %1").arg(id);
    }
    QSet<QString> known;
    for (const char *english : AllDialogTexts()) {
        known.insert(QString::fromUtf8(english));
        if (!dialogsSeen.contains(QString::fromUtf8(english)))
            faults << QStringLiteral("missing dialog text %1").arg(QString::fromUtf8(english));
    }
    for (const QString &s : dialogsSeen) {
        if (!known.contains(s))
            faults << QStringLiteral("dialog text not in the table: %1").arg(s);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Scans the C++ files under root/<folder> for DlgText("...") and
// LoadResString(N) / LoadResString(NAME) (NAME = N defined as a constant in
// the same file, or once anywhere) and returns every use the tables lack.
static QStringList unknownTextUses(const QString &root, const QStringList &folders, int *filesScanned, int *idsChecked)
{
    QSet<QString> dialogTexts;
    for (const char *english : AllDialogTexts())
        dialogTexts.insert(QString::fromUtf8(english));

    static const QRegularExpression dlgRe(
        QStringLiteral("\\bDlgText\\s*\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*\\)"));
    static const QRegularExpression resRe(
        QStringLiteral("\\bLoadResString\\s*\\(\\s*(\\d+|[A-Za-z_]\\w*)\\s*\\)"));
    static const QRegularExpression constRe(QStringLiteral("\\b([A-Z][A-Z0-9_]*)\\s*=\\s*(\\d+)\\b"));

    struct SourceFile {
        QString rel;
        QString code;
        QHash<QString, int> constants;
    };
    QList<SourceFile> files;
    QHash<QString, QSet<int>> allConstants;
    for (const QString &folder : folders) {
        const QString dir = root + u'/' + folder;
        if (!QDir(dir).exists())
            continue;
        QDirIterator it(dir, {"*.cpp", "*.h", "*.hpp", "*.cc"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            SourceFile file{QDir(root).relativeFilePath(path), QString::fromUtf8(f.readAll()), {}};
            for (auto m = constRe.globalMatch(file.code); m.hasNext();) {
                const auto match = m.next();
                file.constants.insert(match.captured(1), match.captured(2).toInt());
                allConstants[match.captured(1)].insert(match.captured(2).toInt());
            }
            files.append(file);
        }
    }

    QStringList faults;
    *filesScanned = static_cast<int>(files.size());
    *idsChecked = 0;
    for (const SourceFile &file : std::as_const(files)) {
        for (auto m = dlgRe.globalMatch(file.code); m.hasNext();) {
            const QString text = unescapeCString(m.next().captured(1));
            if (!dialogTexts.contains(text))
                faults << QStringLiteral("%1: DlgText(\"%2\") is not a dialog text").arg(file.rel, text);
        }
        for (auto m = resRe.globalMatch(file.code); m.hasNext();) {
            const QString arg = m.next().captured(1);
            bool isNumber = false;
            int id = arg.toInt(&isNumber);
            if (!isNumber) {
                if (file.constants.contains(arg))
                    id = file.constants.value(arg);
                else if (allConstants.value(arg).size() == 1)
                    id = *allConstants.value(arg).cbegin();
                else
                    continue; // a variable: nothing to check here
            }
            ++*idsChecked;
            if (!EnglishResString(id))
                faults << QStringLiteral("%1: LoadResString(%2) = %3 is not in the string table")
                              .arg(file.rel, arg).arg(id);
        }
    }
    return faults;
}

// The scanner itself, on a small tree with one fault of each kind beside
// uses that are fine.
void TestResources::sourceScanFindsUnknownTexts()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("lan_ui/sub")));
    QFile good(root.filePath(QStringLiteral("lan_ui/Good.cpp")));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("constexpr int IDS_REFRESH = 107;\n"
               "void f() { DlgText(\"Cancel\"); DlgText( \"IP Address Assignment \" );\n"
               "  LoadResString(IDS_REFRESH); LoadResString(279); LoadResString(id); }\n");
    good.close();
    QFile bad(root.filePath(QStringLiteral("lan_ui/sub/Bad.h")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("enum { IDS_GONE = 116 };\n"
              "void g() { DlgText(\"Cancel \"); DlgText(\"Not a dialog text\");\n"
              "  LoadResString(IDS_GONE); LoadResString(280); }\n");
    bad.close();

    int files = 0, ids = 0;
    const QStringList faults = unknownTextUses(root.path(), {"lan_ui", "missing_folder"}, &files, &ids);
    QCOMPARE(files, 2);
    QCOMPARE(ids, 4);
    QCOMPARE(faults.size(), 4);
    QVERIFY(faults.join(u'\n').contains(QStringLiteral("DlgText(\"Cancel \")")));
    QVERIFY(faults.join(u'\n').contains(QStringLiteral("Not a dialog text")));
    QVERIFY(faults.join(u'\n').contains(QStringLiteral("LoadResString(IDS_GONE) = 116")));
    QVERIFY(faults.join(u'\n').contains(QStringLiteral("LoadResString(280) = 280")));
}

// A UI file may only ask for texts that exist in English and in every
// catalogue; a text missing from the tables would show untranslated.
void TestResources::sourceTreeUsesOnlyKnownTexts()
{
    QVERIFY(!sourceDir().isEmpty());
    int files = 0, ids = 0;
    const QStringList faults = unknownTextUses(sourceDir(), kSourceFolders, &files, &ids);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    qInfo("scanned %d source files, %d string ids", files, ids);
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
