// The English string table, the dialog texts, the eleven catalogues
// (resources/Languages/*.ts, the only place translations live) and the .qm
// files built from them, and the uses of the texts in the source tree.
#include "DeviceOpenFailure.h"
#include "DialogText.h"
#include "LanguageTable.h"
#include "LinguistSetup.h"
#include "StringTable.h"
#include "TextIds.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Folders whose code shows texts to the user.
const QStringList kSourceFolders = {"shell", "lan_ui", "wlan_ui", "wlan_model", "controls", "ports",
                                    "discovery", "wlan_protocol", "cli", "resources"};

QString sourceDir() { return qEnvironmentVariable("CORVANE_SOURCE_DIR"); }
QString binDir() { return qEnvironmentVariable("CORVANE_BIN_DIR"); }

// The catalogue suffixes, from the language table (English has none).
QStringList catalogueSuffixes()
{
    QStringList suffixes;
    for (const LanguageEntry &e : kLanguageTable) {
        if (e.nIndex != LANGUAGE_ENGLISH)
            suffixes << QString::fromLatin1(e.szSuffix);
    }
    return suffixes;
}

QString tsPath(const QString &suffix)
{
    return sourceDir() + QStringLiteral("/resources/Languages/APPCorvane%1.ts").arg(suffix);
}

QStringList splitList(const char *joined)
{
    return QString::fromUtf8(joined).split(u'|', Qt::SkipEmptyParts);
}

// ---- .ts files ----

// One message of a .ts file: what the program looks up (context, source,
// disambiguation, which the format calls comment) and what it gets.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // empty when finished; unfinished, obsolete, vanished
    bool numerus = false;

    QString key() const { return context + u'\x1f' + source + u'\x1f' + comment; }
    QString describe() const
    {
        return comment.isEmpty() ? QStringLiteral("%1 \"%2\"").arg(context, source)
                                 : QStringLiteral("%1 \"%2\" (%3)").arg(context, source, comment);
    }
};

struct TsFile
{
    QString language;
    QString sourceLanguage;
    QList<TsMessage> messages;
    QString error; // empty when the file was read

    // The messages by key; a key seen twice is an error.
    QMap<QString, TsMessage> byKey(QStringList *duplicates = nullptr) const
    {
        QMap<QString, TsMessage> map;
        for (const TsMessage &m : messages) {
            if (map.contains(m.key()) && duplicates)
                *duplicates << m.describe();
            map.insert(m.key(), m);
        }
        return map;
    }
};

// Reads a .ts file as Qt Linguist, lupdate and lconvert write it; elements
// that carry no lookup data (location, extracomment, translatorcomment,
// oldsource, ...) are skipped.
TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open %1").arg(path);
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                ts.language = xml.attributes().value(QStringLiteral("language")).toString();
                ts.sourceLanguage = xml.attributes().value(QStringLiteral("sourcelanguage")).toString();
            } else if (name == u"context") {
                context.clear();
            } else if (name == u"name" && !inMessage) {
                context = xml.readElementText();
            } else if (name == u"message") {
                message = TsMessage{};
                message.context = context;
                message.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
                inMessage = true;
            } else if (inMessage && name == u"source") {
                message.source = xml.readElementText();
            } else if (inMessage && name == u"comment") {
                message.comment = xml.readElementText();
            } else if (inMessage && name == u"translation") {
                message.type = xml.attributes().value(QStringLiteral("type")).toString();
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (inMessage) {
                xml.skipCurrentElement();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            ts.messages.append(message);
            inMessage = false;
        }
    }
    if (xml.hasError())
        ts.error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    else if (ts.language.isEmpty() && ts.messages.isEmpty())
        ts.error = QStringLiteral("%1: not a TS file").arg(path);
    return ts;
}

// Runs one of the Linguist tools; returns an empty text on success,
// otherwise the command and what it printed.
QString runTool(const char *program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromUtf8(program), arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 did not finish: %2").arg(QString::fromUtf8(program), process.errorString());
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QStringLiteral("%1 %2 failed (%3):\n%4")
            .arg(QString::fromUtf8(program), arguments.join(u' '))
            .arg(process.exitCode())
            .arg(QString::fromUtf8(process.readAll()));
    }
    return {};
}

// Copies the named .ts files into `dir`; returns the copies' paths.
QStringList copyCatalogues(const QStringList &tsFiles, const QString &dir)
{
    QStringList copies;
    for (const QString &ts : tsFiles) {
        const QString copy = QDir(dir).filePath(QFileInfo(ts).fileName());
        QFile::remove(copy);
        if (QFile::copy(ts, copy)) {
            QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            copies << copy;
        }
    }
    return copies;
}

// The lupdate run of the corvane_lupdate target, over `sources` (relative
// ones taken from baseDir), into `tsFiles`.
QString runLupdate(const QString &baseDir, const QStringList &sources, const QStringList &includeDirs,
                   const QStringList &tsFiles)
{
    QStringList args = splitList(LUPDATE_OPTIONS);
    args << QStringLiteral("-silent");
    for (const QString &dir : includeDirs)
        args << QStringLiteral("-I") << QDir(baseDir).absoluteFilePath(dir);
    for (const QString &source : sources) {
        const QString path = QDir(baseDir).absoluteFilePath(source);
        if (QFileInfo::exists(path)) // as qt_add_lupdate: generated files that do not exist are left out
            args << path;
    }
    args << QStringLiteral("-ts") << tsFiles;
    return runTool(LUPDATE_EXECUTABLE, args);
}

// Compares a catalogue with what lupdate made of a copy of it: the same
// messages (context, source, disambiguation) with the same translations,
// and nothing unfinished, obsolete or vanished. Returns what differs.
QStringList updateFaults(const QString &name, const TsFile &committed, const TsFile &updated)
{
    QStringList faults;
    if (!committed.error.isEmpty())
        return {committed.error};
    if (!updated.error.isEmpty())
        return {updated.error};
    const QMap<QString, TsMessage> before = committed.byKey();
    const QMap<QString, TsMessage> after = updated.byKey();
    for (const TsMessage &m : updated.messages) {
        if (!before.contains(m.key()))
            faults << QStringLiteral("%1: lupdate adds %2").arg(name, m.describe());
        else if (m.translation != before.value(m.key()).translation)
            faults << QStringLiteral("%1: lupdate changes the translation of %2").arg(name, m.describe());
        if (!m.type.isEmpty())
            faults << QStringLiteral("%1: %2 after lupdate: %3").arg(name, m.type, m.describe());
    }
    for (const TsMessage &m : committed.messages) {
        if (!after.contains(m.key()))
            faults << QStringLiteral("%1: lupdate drops %2").arg(name, m.describe());
    }
    return faults;
}

// Runs lupdate as corvane_lupdate does over copies of `tsFiles` in a
// temporary folder and returns everything that shows the catalogues out of
// date against the sources.
QStringList outOfDateFaults(const QString &baseDir, const QStringList &sources, const QStringList &includeDirs,
                            const QStringList &tsFiles)
{
    QTemporaryDir work;
    if (!work.isValid())
        return {QStringLiteral("no temporary folder")};
    const QStringList copies = copyCatalogues(tsFiles, work.path());
    if (copies.size() != tsFiles.size())
        return {QStringLiteral("could not copy the catalogues")};
    const QString failure = runLupdate(baseDir, sources, includeDirs, copies);
    if (!failure.isEmpty())
        return {failure};
    QStringList faults;
    for (qsizetype i = 0; i < tsFiles.size(); ++i)
        faults << updateFaults(QFileInfo(tsFiles[i]).fileName(), readTs(tsFiles[i]), readTs(copies[i]));
    return faults;
}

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

QString unescapeCString(const QString &s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) != u'\\' || i + 1 == s.size()) {
            out += s.at(i);
            continue;
        }
        const QChar next = s.at(++i);
        out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
    }
    return out;
}

QString stringKey(int id)
{
    return TsMessage{QString::fromLatin1(STRING_TABLE_CONTEXT), QString::fromUtf8(EnglishResString(id)),
                     QString::number(id), {}, {}, false}
        .key();
}

QString dialogKey(const char *english)
{
    return TsMessage{QString::fromLatin1(DIALOG_TEXT_CONTEXT), QString::fromUtf8(english), {}, {}, {}, false}.key();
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
    void catalogueListsAgree();
    void catalogue_data();
    void catalogue();
    void sameEnglishTextsStaySeparate();
    void catalogueSourcesMatchTables_data();
    void catalogueSourcesMatchTables();
    void cataloguesAreUpToDate();
    void outOfDateCheckFindsChangedTexts();
    void lconvertRoundTripKeepsCatalogues();
    void sourceScanFindsUnknownTexts();
    void sourceTreeUsesOnlyKnownTexts();
    void textIdsAreNamedOnce();
    void deviceOpenFailureText_data();
    void deviceOpenFailureText();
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

// The build's list of catalogues (resources/CMakeLists.txt) is the language
// table's: one .ts file per language after English, in table order, and
// lrelease names each .qm file as start-up looks for it.
void TestResources::catalogueListsAgree()
{
    const QStringList fromBuild = splitList(TS_FILES);
    QCOMPARE(fromBuild.size(), LANGUAGE_COUNT - 1);
    for (const LanguageEntry &e : kLanguageTable) {
        if (e.nIndex == LANGUAGE_ENGLISH)
            continue;
        const QFileInfo ts(fromBuild.value(e.nIndex - 1));
        QCOMPARE(ts.canonicalFilePath(), QFileInfo(tsPath(QString::fromLatin1(e.szSuffix))).canonicalFilePath());
        QVERIFY2(ts.exists(), qPrintable(ts.filePath()));
        QCOMPARE(ts.completeBaseName() + QStringLiteral(".qm"), LanguageCatalogueFileName(e.nIndex));
    }
}

void TestResources::catalogue_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("index");
    for (const LanguageEntry &e : kLanguageTable) {
        if (e.nIndex != LANGUAGE_ENGLISH)
            QTest::newRow(e.szSuffix) << QString::fromLatin1(e.szSuffix) << e.nIndex;
    }
}

// Every text has a usable translation in the .ts file, and the .qm file
// built from it gives exactly those translations.
void TestResources::catalogue()
{
    QFETCH(QString, suffix);
    const TsFile ts = readTs(tsPath(suffix));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QStringList duplicates;
    const QMap<QString, TsMessage> messages = ts.byKey(&duplicates);
    QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(u'\n')));
    const auto translation = [&messages](const QString &key) { return messages.value(key).translation; };

    QStringList faults;
    for (int id : ResStringIds()) {
        const QString fault = translationFault(QString::fromUtf8(EnglishResString(id)), translation(stringKey(id)));
        if (!fault.isEmpty())
            faults << QStringLiteral("string %1: %2").arg(id).arg(fault);
    }
    for (const char *english : AllDialogTexts()) {
        const QString fault = translationFault(QString::fromUtf8(english), translation(dialogKey(english)));
        if (!fault.isEmpty())
            faults << QStringLiteral("dialog text \"%1\": %2").arg(QString::fromUtf8(english), fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // The two printer types must read differently in the list.
    QVERIFY(translation(stringKey(109)) != translation(stringKey(110)));

    // The built catalogue carries the .ts file's translations.
    QFETCH(int, index);
    const QString path = binDir() + QStringLiteral("/Languages/") + LanguageCatalogueFileName(index);
    QTranslator translator;
    QVERIFY2(translator.load(path), qPrintable(path));
    for (const TsMessage &m : ts.messages) {
        QCOMPARE(translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                      m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData()),
                 m.translation);
    }

    // Installed, the catalogue is what LoadResString and DlgText return.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (int id : ResStringIds())
        QCOMPARE(LoadResString(id), translation(stringKey(id)));
    for (const char *english : AllDialogTexts())
        QCOMPARE(DlgText(english), translation(dialogKey(english)));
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
    const TsFile ts = readTs(tsPath(suffix));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QVERIFY(!ts.language.isEmpty());
    QCOMPARE(ts.sourceLanguage, QStringLiteral("en_US"));

    QSet<int> idsSeen;
    QSet<QString> dialogsSeen;
    QStringList faults;
    for (const TsMessage &m : ts.messages) {
        if (!m.type.isEmpty() || m.translation.isEmpty())
            faults << QStringLiteral("unfinished: %1").arg(m.describe());
        if (m.numerus)
            faults << QStringLiteral("numerus form: %1").arg(m.describe());
        if (m.context == QLatin1String(STRING_TABLE_CONTEXT)) {
            bool ok = false;
            const int id = m.comment.toInt(&ok);
            const char *english = ok ? EnglishResString(id) : nullptr;
            if (!english || QString::fromUtf8(english) != m.source || QString::number(id) != m.comment)
                faults << QStringLiteral("stale string %1: %2").arg(m.comment, m.source);
            idsSeen.insert(id);
        } else if (m.context == QLatin1String(DIALOG_TEXT_CONTEXT)) {
            if (!m.comment.isEmpty())
                faults << QStringLiteral("dialog text with a disambiguation: %1").arg(m.describe());
            dialogsSeen.insert(m.source);
        } else {
            faults << QStringLiteral("unknown context %1").arg(m.context);
        }
    }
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
    for (const QString &s : std::as_const(dialogsSeen)) {
        if (!known.contains(s))
            faults << QStringLiteral("dialog text not in the table: %1").arg(s);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// lupdate over the sources, as corvane_lupdate runs it, finds nothing to
// change in the committed catalogues. When this fails: build the target
// corvane_lupdate, translate what it marks unfinished (Qt Linguist) and
// commit the .ts files.
void TestResources::cataloguesAreUpToDate()
{
    const QStringList faults = outOfDateFaults(QString::fromUtf8(LUPDATE_BASE_DIR), splitList(LUPDATE_SOURCES),
                                               splitList(LUPDATE_INCLUDE_DIRS), splitList(TS_FILES));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The check itself: a changed English text, a new text and a removed one
// in a copy of the sources each make the catalogues out of date.
void TestResources::outOfDateCheckFindsChangedTexts()
{
    QTemporaryDir sources;
    QVERIFY(sources.isValid());
    const QString baseDir = QString::fromUtf8(LUPDATE_BASE_DIR);
    QStringList copied;
    for (const QString &source : splitList(LUPDATE_SOURCES)) {
        const QFileInfo info(QDir(baseDir).absoluteFilePath(source));
        if (!info.exists())
            continue;
        QVERIFY(QFile::copy(info.filePath(), sources.filePath(info.fileName())));
        copied << info.fileName();
    }
    QVERIFY(copied.contains(QStringLiteral("StringTable.cpp")));
    QVERIFY(copied.contains(QStringLiteral("DialogTexts.cpp")));
    const auto edit = [&sources](const QString &file, const QByteArray &from, const QByteArray &to) {
        QFile f(sources.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QByteArray code = f.readAll();
        f.close();
        if (!code.contains(from) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(code.replace(from, to));
        return true;
    };
    const QStringList tsFiles = {tsPath(QStringLiteral("Deu")), tsPath(QStringLiteral("Jpn"))};

    // Unchanged copies: up to date.
    QStringList faults = outOfDateFaults(sources.path(), copied, {sources.path()}, tsFiles);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    QVERIFY(edit(QStringLiteral("StringTable.cpp"), R"("StringTable", "Wired", "109")",
                 R"("StringTable", "Wired link", "109")"));
    QVERIFY(edit(QStringLiteral("DialogTexts.cpp"), R"(QT_TRANSLATE_NOOP("Dialogs", "Yes"),)",
                 R"(QT_TRANSLATE_NOOP("Dialogs", "Yes"), QT_TRANSLATE_NOOP("Dialogs", "Maybe"),)"));
    QVERIFY(edit(QStringLiteral("DialogTexts.cpp"), R"(QT_TRANSLATE_NOOP("Dialogs", "No"),)", ""));
    faults = outOfDateFaults(sources.path(), copied, {sources.path()}, tsFiles);
    const QString all = faults.join(u'\n');
    for (const QString &ts : {QStringLiteral("APPCorvaneDeu.ts"), QStringLiteral("APPCorvaneJpn.ts")}) {
        QVERIFY2(all.contains(ts + QStringLiteral(": lupdate adds StringTable \"Wired link\" (109)")), qPrintable(all));
        QVERIFY2(all.contains(ts + QStringLiteral(": unfinished after lupdate: StringTable \"Wired link\" (109)")),
                 qPrintable(all));
        QVERIFY2(all.contains(ts + QStringLiteral(": lupdate drops StringTable \"Wired\" (109)")), qPrintable(all));
        QVERIFY2(all.contains(ts + QStringLiteral(": lupdate adds Dialogs \"Maybe\"")), qPrintable(all));
        QVERIFY2(all.contains(ts + QStringLiteral(": unfinished after lupdate: Dialogs \"Maybe\"")), qPrintable(all));
        QVERIFY2(all.contains(ts + QStringLiteral(": lupdate drops Dialogs \"No\"")), qPrintable(all));
    }
    QCOMPARE(faults.size(), 2 * 6);
}

// Qt Linguist saves a catalogue as lconvert writes it: such a round trip
// keeps every message and translation, stays up to date for lupdate and
// still builds.
void TestResources::lconvertRoundTripKeepsCatalogues()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QStringList tsFiles;
    for (const QString &suffix : catalogueSuffixes())
        tsFiles << tsPath(suffix);
    const QStringList copies = copyCatalogues(tsFiles, work.path());
    QCOMPARE(copies.size(), tsFiles.size());
    for (qsizetype i = 0; i < copies.size(); ++i) {
        const QString failure = runTool(LCONVERT_EXECUTABLE, {QStringLiteral("-i"), copies[i],
                                                              QStringLiteral("-o"), copies[i]});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const TsFile before = readTs(tsFiles[i]);
        const TsFile after = readTs(copies[i]);
        QVERIFY2(after.error.isEmpty(), qPrintable(after.error));
        QCOMPARE(after.language, before.language);
        QCOMPARE(after.sourceLanguage, before.sourceLanguage);
        QCOMPARE(after.messages.size(), before.messages.size());
        const QMap<QString, TsMessage> converted = after.byKey();
        for (const TsMessage &m : before.messages) {
            QVERIFY2(converted.contains(m.key()), qPrintable(m.describe()));
            QCOMPARE(converted.value(m.key()).translation, m.translation);
            QCOMPARE(converted.value(m.key()).type, m.type);
        }
        const QString qm = QDir(work.path()).filePath(QStringLiteral("converted.qm"));
        const QString built = runTool(LRELEASE_EXECUTABLE, {QStringLiteral("-silent"), copies[i],
                                                            QStringLiteral("-qm"), qm});
        QVERIFY2(built.isEmpty(), qPrintable(built));
    }
    const QStringList faults = outOfDateFaults(QString::fromUtf8(LUPDATE_BASE_DIR), splitList(LUPDATE_SOURCES),
                                               splitList(LUPDATE_INCLUDE_DIRS), copies);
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
               "  LoadResString(IDS_REFRESH); LoadResString(279); LoadResString(id);\n"
               "  DlgText(\"No web browser could be started. Open this address in a browser by hand:\\n%1\"); }\n");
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

// The text ids have one home: every name in TextIds.h is given once, with
// the number of a string-table entry, and no other source file names an id
// of its own.
void TestResources::textIdsAreNamedOnce()
{
    QVERIFY(!sourceDir().isEmpty());
    const QString headerPath = sourceDir() + QStringLiteral("/resources/TextIds.h");
    QFile header(headerPath);
    QVERIFY2(header.open(QIODevice::ReadOnly), qPrintable(headerPath));
    const QString code = QString::fromUtf8(header.readAll());

    const QList<int> tableIds = ResStringIds();
    const QSet<int> table(tableIds.cbegin(), tableIds.cend());
    static const QRegularExpression nameRe(QStringLiteral("\\b(IDS_[A-Z0-9_]+)\\s*=\\s*(\\d+)\\b"));
    QHash<QString, int> names;
    QStringList faults;
    for (auto m = nameRe.globalMatch(code); m.hasNext();) {
        const auto match = m.next();
        const QString name = match.captured(1);
        const int id = match.captured(2).toInt();
        if (names.contains(name))
            faults << QStringLiteral("%1 is named twice (%2, %3)").arg(name).arg(names.value(name)).arg(id);
        names.insert(name, id);
        if (!table.contains(id))
            faults << QStringLiteral("%1 = %2 is not in the string table").arg(name).arg(id);
    }
    QVERIFY(names.size() > 50);

    // Anywhere else, an id is used by its name, never defined.
    static const QRegularExpression definitionRe(QStringLiteral("\\bIDS_[A-Z0-9_]+\\s*=\\s*\\d+"));
    QStringList folders = kSourceFolders;
    folders << QStringLiteral("grid_item") << QStringLiteral("sim");
    for (const QString &folder : std::as_const(folders)) {
        QDirIterator it(sourceDir() + u'/' + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path) == QFileInfo(headerPath))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            if (text.contains(definitionRe))
                faults << QStringLiteral("%1 defines a text id of its own").arg(QDir(sourceDir()).relativeFilePath(path));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // The two save questions are two texts with two names.
    QCOMPARE(QString::fromUtf8(EnglishResString(IDS_NET_SAVE_QUESTION)),
             QStringLiteral("Are you sure to save the configuration ?"));
    QCOMPARE(QString::fromUtf8(EnglishResString(IDS_WLAN_SAVE_QUESTION)),
             QStringLiteral("Are you sure to save the new configuration?"));
}

void TestResources::deviceOpenFailureText_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Eng") << QString();
    for (const LanguageEntry &e : kLanguageTable) {
        if (e.nIndex != LANGUAGE_ENGLISH)
            QTest::newRow(e.szSuffix) << QString::fromLatin1(e.szSuffix);
    }
}

// The message for a device this user may not open names the device and,
// where joining helps, the group, in every language; any other failure has
// no such message.
void TestResources::deviceOpenFailureText()
{
    QFETCH(QString, suffix);
    QTranslator translator;
    if (!suffix.isEmpty()) {
        QVERIFY(translator.load(binDir() + QStringLiteral("/Languages/APPCorvane") + suffix + QStringLiteral(".qm")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    DeviceOpenFailure failure;
    failure.reason = DeviceOpenFailure::Reason::NoPermission;
    failure.device = QStringLiteral("/dev/usb/lp%2");  // a placeholder-like name stays as it is
    failure.group = QStringLiteral("lp-users");
    const QString withGroup = DeviceOpenFailureText(failure);
    QVERIFY2(withGroup.contains(QStringLiteral("/dev/usb/lp%2")) && withGroup.contains(QStringLiteral("lp-users")),
             qPrintable(withGroup));
    QVERIFY(!withGroup.contains(QStringLiteral("%1")));

    failure.group.clear();
    const QString withoutGroup = DeviceOpenFailureText(failure);
    QVERIFY2(withoutGroup.contains(QStringLiteral("/dev/usb/lp%2")), qPrintable(withoutGroup));
    QVERIFY(withoutGroup.size() < withGroup.size());

    failure.reason = DeviceOpenFailure::Reason::Other;
    failure.detail = QStringLiteral("No such file or directory");
    QCOMPARE(DeviceOpenFailureText(failure), QString());
    QCOMPARE(DeviceOpenFailureText(DeviceOpenFailure()), QString());

    if (suffix.isEmpty()) {
        failure.reason = DeviceOpenFailure::Reason::NoPermission;
        failure.device = QStringLiteral("/dev/ttyUSB0");
        failure.group = QStringLiteral("dialout");
        QCOMPARE(DeviceOpenFailureText(failure),
                 QStringLiteral("No permission to open the device /dev/ttyUSB0. It is open to the members of the "
                                "group \"dialout\": add your user account to that group, then log in again."));
    } else {
        QVERIFY(QCoreApplication::removeTranslator(&translator));
    }
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
