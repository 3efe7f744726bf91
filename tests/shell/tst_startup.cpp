/*
 * Checks how the tool starts and restarts: the window title built from the version, the language
 * picked from a stored preference or the locale, the catalogues that follow from it, and the
 * restart after a language change. Installation builds a throwaway folder tree, and the tests
 * point a CQelCorvane2ndApp at it. InitInstance then runs with a lambda in place of the main
 * window or the restarter, which records what it was given. Preferences are reached through free
 * functions, so InitPreferencesForExecutable has to name the right executable before a preference
 * is read or written.
 */
#include "CQELPageBasicSetting.h"
#include "CQelCorvane2ndApp.h"
#include "CQelCorvane2ndDlg.h"
#include "FakeLanBackend.h"
#include "LanguageTable.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "UserUILanguage.h"
#include "VersionTitle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Marks "no preference at all" in the data rows, which an empty string could not do without being
// mistaken for a stored empty value.
const QString kNoValue = QStringLiteral("<missing>");

// A folder that plays the executable's: corvane, corvane.INI, Languages/.
// Installed: usr/bin/corvane, which counts as an installed copy, the
// catalogues in usr/share/corvane/Languages and the INI file in the home
// folder's .config/corvane.
struct Installation
{
    // The parameter hides the member of the same name in the body. Only usr/bin is created here;
    // the home folder is merely named, so the preferences code has to create the path to the INI
    // file itself.
    explicit Installation(bool installed = false)
        : installed(installed)
    {
        if (installed) {
            QDir(dir.path()).mkpath(QStringLiteral("usr/bin"));
            environment.installed = true;
            environment.home = dir.filePath(QStringLiteral("home"));
        }
    }
    // Removed with its contents when the Installation goes out of scope. It is declared first
    // because the constructor body builds the other paths from it.
    QTemporaryDir dir;
    bool installed = false;
    AppEnvironment environment;

    // Just a path: no file is created there, which is enough for tests that derive folders from
    // it. The test that really starts a process writes a script to this path first.
    QString exe() const { return dir.filePath(installed ? QStringLiteral("usr/bin/corvane") : QStringLiteral("corvane")); }
    QString languages() const
    {
        return dir.filePath(installed ? QStringLiteral("usr/share/corvane/Languages") : QStringLiteral("Languages"));
    }
    QString iniFile() const
    {
        return installed ? environment.home + QStringLiteral("/.config/corvane/corvane.INI")
                         : dir.filePath(QStringLiteral("corvane.INI"));
    }
    // Points the preference functions at this tree's INI file. The two forms differ in the
    // environment argument, which the portable form leaves out.
    void initPreferences() const
    {
        if (installed)
            InitPreferencesForExecutable(exe(), environment);
        else
            InitPreferencesForExecutable(exe());
    }
    // Has to run before InitInstance, which would otherwise look for its catalogues and INI file
    // around the real test executable.
    void prepare(CQelCorvane2ndApp &app) const
    {
        app.SetExecutablePathForTesting(exe());
        if (installed)
            app.SetEnvironmentForTesting(environment);
    }
    // The explicit length of 18 covers the 8 escaped bytes and the 10 characters of " truncated".
    // The file exists under the right name but cannot be loaded, which is a different case from a
    // missing one.
    void addDamagedGermanCatalogue() const
    {
        QDir().mkpath(languages());
        QFile f(languages() + QStringLiteral("/APPCorvaneDeu.qm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x3c\xb8\x64\x18\xca\xef\x9c\x95 truncated", 18));
    }
    // QFile::copy does not overwrite, so this works once per Installation and not after
    // addDamagedGermanCatalogue. A failing QVERIFY in a helper returns from the helper alone; the
    // calling test is marked as failed but runs on.
    void addGermanCatalogue() const
    {
        QDir().mkpath(languages());
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_GERMAN_QM), languages() + QStringLiteral("/APPCorvaneDeu.qm")));
    }
    // With kNoValue the preferences are initialised but nothing is written, so the program meets
    // its first start.
    void storeLanguage(const QString &value) const
    {
        initPreferences();
        if (value != kNoValue)
            QVERIFY(WritePreference(QString::fromLatin1(PREFERENCE_LANGUAGE), value));
    }
    // Initialises again before reading, so the answer comes from this tree whatever the code under
    // test did in between. An empty optional means that the key is missing.
    std::optional<QString> storedLanguage() const
    {
        initPreferences();
        return ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE));
    }
};

// Translates with the string number as disambiguation. Without a matching catalogue Qt returns the
// source text, so "Corvane Tool" shows that English is in use and "Corvane-Werkzeug" that the
// German fixture is loaded.
QString translatedTitle()
{
    return QCoreApplication::translate("StringTable", "Corvane Tool", "57344");
}

} // namespace

// Qt Test calls a slot once per row of the slot with the same name plus _data. Translators and the
// preference location belong to the process, not to a test, so each test sets up its own tree.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void titleRule_data();
    void titleRule();
    void compiledVersion();

    void localeToLangId_data();
    void localeToLangId();

    void startupLanguage_data();
    void startupLanguage();
    void setLanguageResourceStoresAndFallsBack();
    void unwritablePreferenceKeepsIndex();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
    void catalogueFoundInOrder_data();
    void catalogueFoundInOrder();

    void restartDecision_data();
    void restartDecision();
    void restartStartsTheSameExecutableWithoutArguments();
    void languageChangeFromMenuToRestartedWindow_data();
    void languageChangeFromMenuToRestartedWindow();
};

// The rows fit one rule: cut at the last comma, or at the last dot if there is no comma, then turn
// the remaining commas into dots. "1, 0, 1, 0" becomes "1, 0, 1" and then "1. 0. 1", while "1.2,
// 3" loses ", 3" and leaves "1.2".
void TestStartup::titleRule_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("title");
    QTest::newRow("commas keep blanks") << "1, 0, 1, 0" << "Corvane Tool V1. 0. 1";
    QTest::newRow("dots") << "2.3.4.5" << "Corvane Tool V2.3.4";
    QTest::newRow("single number") << "7" << "Corvane Tool V7";
    // An empty version drops the "V" too, so the title does not end in a bare letter.
    QTest::newRow("empty") << "" << "Corvane Tool";
    QTest::newRow("comma wins over dot") << "1.2, 3" << "Corvane Tool V1.2";
    QTest::newRow("trailing comma") << "4," << "Corvane Tool V4";
}

void TestStartup::titleRule()
{
    QFETCH(QString, version);
    QFETCH(QString, title);
    QCOMPARE(BuildWindowTitle(QStringLiteral("Corvane Tool"), version), title);
}

void TestStartup::compiledVersion()
{
    // The build's project version ("1.0.1.0"), as the build system states it.
    const QStringList parts = QStringLiteral(EXPECTED_PROJECT_VERSION).split(QLatin1Char('.'));
    // The title check below takes the first three parts, which makes sense only for a version of
    // exactly four.
    QCOMPARE(parts.size(), 4);
    QCOMPARE(GetFileVersionText(), parts.join(QStringLiteral(", ")));
    QCOMPARE(BuildWindowTitle(QStringLiteral("Corvane Tool"), GetFileVersionText()),
             QStringLiteral("Corvane Tool V") + parts.mid(0, 3).join(QStringLiteral(". ")));
}

// The region counts for Chinese but not for German: de_CH gives the same value as de_DE, while
// zh_TW, zh_CN, zh_HK and zh_SG each have their own. A script without a region, zh_Hant, is
// treated as zh_TW, and the C locale as English.
void TestStartup::localeToLangId_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<uint>("langId");
    QTest::newRow("German") << "de_DE" << 0x0407u;
    QTest::newRow("Swiss German") << "de_CH" << 0x0407u;
    QTest::newRow("English") << "en_GB" << 0x0409u;
    QTest::newRow("C locale") << "C" << 0x0409u;
    QTest::newRow("Russian") << "ru_RU" << 0x0419u;
    QTest::newRow("Japanese") << "ja_JP" << 0x0411u;
    QTest::newRow("Korean") << "ko_KR" << 0x0412u;
    QTest::newRow("zh-TW") << "zh_TW" << 0x0404u;
    QTest::newRow("zh-CN") << "zh_CN" << 0x0804u;
    QTest::newRow("zh-HK") << "zh_HK" << 0x0C04u;
    QTest::newRow("zh-SG") << "zh_SG" << 0x1004u;
    QTest::newRow("zh-Hant") << "zh_Hant" << 0x0404u;
    QTest::newRow("Dutch") << "nl_NL" << 0x0413u;
}

void TestStartup::localeToLangId()
{
    QFETCH(QString, locale);
    QFETCH(uint, langId);
    QCOMPARE(LangIdFromLocale(QLocale(locale)), langId);
}

// A stored -1 is what makes the locale count. With no preference, or with text that is not a
// number, the index is 0 even under a German locale, and an explicit index wins over the locale.
void TestStartup::startupLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("damaged"); // the German catalogue is a broken file

    QTest::newRow("no preference") << kNoValue << "de_DE" << 0 << false << false;
    QTest::newRow("explicit German") << "1" << "fr_FR" << 1 << true << false;
    QTest::newRow("explicit French, no catalogue") << "2" << "de_DE" << 2 << false << false;
    QTest::newRow("-1 German UI") << "-1" << "de_DE" << 1 << true << false;
    // Traditional Chinese, 11, is chosen for zh_TW alone; Hong Kong and Singapore get 10 like
    // zh_CN, although their language identifiers differ.
    QTest::newRow("-1 zh-TW") << "-1" << "zh_TW" << 11 << false << false;
    QTest::newRow("-1 zh-CN") << "-1" << "zh_CN" << 10 << false << false;
    QTest::newRow("-1 zh-HK") << "-1" << "zh_HK" << 10 << false << false;
    QTest::newRow("-1 zh-SG") << "-1" << "zh_SG" << 10 << false << false;
    // A locale for which the tool has no language ends at index 0, English.
    QTest::newRow("-1 Dutch") << "-1" << "nl_NL" << 0 << false << false;
    // An index past the table is neither clamped nor reset: 12 stays stored, and the texts are the
    // built-in English ones.
    QTest::newRow("beyond the table") << "12" << "de_DE" << 12 << false << false;
    QTest::newRow("-1 German UI, damaged catalogue") << "-1" << "de_DE" << 1 << false << true;
    QTest::newRow("not a number") << "abc" << "de_DE" << 0 << false << false;
}

void TestStartup::startupLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(int, index);
    QFETCH(bool, german);
    QFETCH(bool, damaged);

    Installation inst;
    if (damaged)
        inst.addDamagedGermanCatalogue();
    else
        inst.addGermanCatalogue();
    inst.storeLanguage(stored);

    CQelCorvane2ndApp app;
    app.SetExecutablePathForTesting(inst.exe());
    // Fixes the locale, so that the -1 rows do not depend on the machine that runs the test.
    app.SetUserLocaleForTesting(QLocale(locale));
    // No row expects -2, so the comparison fails if the runner is never called.
    int seenLanguage = -2;
    QString seenTitle;
    // Stands in for the main window. The language and title are read inside it because this is the
    // moment at which a real window would load its texts.
    app.SetMainWindowRunner([&](CQelCorvane2ndApp &self) {
        seenLanguage = self.CurrentLanguage();
        seenTitle = translatedTitle();
        return CQelCorvane2ndApp::IDCANCEL;
    });
    int restarts = 0;
    // The comma expression counts the call and then reports success to the caller.
    app.SetRestarter([&](const QString &, const QString &) { return ++restarts, true; });
    // InitInstance returns false after an ordinary run too; the whole life of the window lies
    // inside the call.
    QCOMPARE(app.InitInstance(), false);

    // The chosen index is stored (a negative one no longer follows the UI
    // language at the next start) and is what the window sees.
    QCOMPARE(seenLanguage, index);
    QCOMPARE(inst.storedLanguage().value_or(QString()), QString::number(index));
    // German texts only where the catalogue exists; everything else falls
    // back to the built-in English.
    QCOMPARE(seenTitle, german ? QStringLiteral("Corvane-Werkzeug") : QStringLiteral("Corvane Tool"));
    // The catalogue path stays empty when loading failed, so a missing or damaged file is not
    // reported as in use.
    QCOMPARE(app.CurrentCatalogue().isEmpty(), !german);
    QCOMPARE(restarts, 0);
}

void TestStartup::setLanguageResourceStoresAndFallsBack()
{
    Installation inst;
    inst.addGermanCatalogue();
    InitPreferencesForExecutable(inst.exe());
    CQelCorvane2ndApp app;
    // Nothing is stored yet, and a missing preference reads as index 0.
    QCOMPARE(app.CurrentLanguage(), 0);

    app.SetLanguageResource(1);
    QCOMPARE(app.CurrentLanguage(), 1);
    QCOMPARE(translatedTitle(), QStringLiteral("Corvane-Werkzeug"));
    QCOMPARE(app.CurrentCatalogue(), CQelCorvane2ndApp::CataloguePath(inst.dir.path(), 1));

    // French is missing: the index is stored anyway, German stays in use.
    app.SetLanguageResource(2);
    QCOMPARE(app.CurrentLanguage(), 2);
    QCOMPARE(*ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE)), QStringLiteral("2"));
    // In the file: one section named after the executable.
    QFile ini(inst.dir.filePath(QStringLiteral("corvane.INI")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the CR LF line ends are compared as they are on
    // disk. The 2 has replaced the earlier 1 instead of adding a second line.
    QCOMPARE(ini.readAll(), QByteArray("[corvane]\r\nPREFERENCE[1]=2\r\n"));
    QCOMPARE(translatedTitle(), QStringLiteral("Corvane-Werkzeug"));

    // Index 0 needs no file: it takes the German catalogue out again, which the failed change to
    // French did not do.
    app.SetLanguageResource(0);
    QCOMPARE(translatedTitle(), QStringLiteral("Corvane Tool"));
    QVERIFY(app.CurrentCatalogue().isEmpty());

    app.SetLanguageResource(12);
    QCOMPARE(app.CurrentLanguage(), 12);
    QCOMPARE(*ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE)), QStringLiteral("12"));
    QCOMPARE(translatedTitle(), QStringLiteral("Corvane Tool"));

    // Index 0 never looks for a catalogue: paths for 0 and 12 are the folder.
    QCOMPARE(CQelCorvane2ndApp::CataloguePath(QStringLiteral("/opt/x"), 0), QStringLiteral("/opt/x/Languages"));
    QCOMPARE(CQelCorvane2ndApp::CataloguePath(QStringLiteral("/opt/x"), 12), QStringLiteral("/opt/x/Languages"));
    // Index 9 has a file name in the table, so the path goes on past the folder.
    QCOMPARE(CQelCorvane2ndApp::CataloguePath(QStringLiteral("/opt/x"), 9),
             QStringLiteral("/opt/x/Languages/APPCorvaneJpn.qm"));
}

// Qt's own texts (standard buttons, the edit context menu, file dialogs) come
// from Qt's catalogue of the same language, loaded beside the tool's.
void TestStartup::qtOwnTextsFollowTheLanguage_data()
{
    // The expected texts include the & that marks the shortcut letter, whose place differs by
    // language: "&Paste" but "Co&ller". Japanese and Chinese put it in brackets at the end.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("qtCatalogues");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("paste");
    QTest::newRow("German") << 1 << true << QStringLiteral("&Ja") << QStringLiteral("Einf&\u00fcgen");
    QTest::newRow("French") << 2 << true << QStringLiteral("&Oui") << QStringLiteral("Co&ller");
    QTest::newRow("Russian") << 7 << true << QStringLiteral("&\u0414\u0430")
                             << QStringLiteral("\u0412&\u0441\u0442\u0430\u0432\u0438\u0442\u044c");
    QTest::newRow("Japanese") << 9 << true << QStringLiteral("\u306f\u3044(&Y)")
                              << QStringLiteral("\u8cbc\u308a\u4ed8\u3051(&P)");
    QTest::newRow("Traditional Chinese") << 11 << true << QStringLiteral("\u662f(&Y)")
                                         << QStringLiteral("\u8cbc\u4e0a(&P)");
    QTest::newRow("English") << 0 << true << QStringLiteral("&Yes") << QStringLiteral("&Paste");
    QTest::newRow("German without Qt's catalogues") << 1 << false << QStringLiteral("&Yes") << QStringLiteral("&Paste");
}

void TestStartup::qtOwnTextsFollowTheLanguage()
{
    QFETCH(int, index);
    QFETCH(bool, qtCatalogues);
    // The German file is taken as a sign that the whole set is installed. The row without Qt's
    // catalogues does not need it and runs anyway.
    if (qtCatalogues && !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        QSKIP("Qt's catalogues are not installed (qt6-translations-l10n)");
    Installation inst;
    QDir().mkpath(inst.languages());
    // CORVANE_BIN_DIR has to name the folder with the built catalogues. The copies below are not
    // checked one by one; a missing file shows up when CurrentCatalogue is compared.
    const QString built = qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/Languages/");
    for (int i = 1; i < LANGUAGE_COUNT; ++i)
        QFile::copy(built + LanguageCatalogueFileName(i), inst.languages() + "/" + LanguageCatalogueFileName(i));
    // An empty folder in place of Qt's own translations: the tool's German catalogue still loads,
    // but Qt's texts stay English.
    QTemporaryDir noQtCatalogues;
    InitPreferencesForExecutable(inst.exe());
    {
        CQelCorvane2ndApp app;
        if (!qtCatalogues)
            app.SetQtCataloguesForTesting(noQtCatalogues.path());
        app.SetLanguageResource(index);
        if (index != 0)
            QCOMPARE(app.CurrentCatalogue(), CQelCorvane2ndApp::CataloguePath(inst.dir.path(), index));
        // QTEST compares with the named column of the current row. The contexts are those of Qt's
        // own classes, so the tool's catalogue alone does not supply these texts.
        QTEST(QCoreApplication::translate("QPlatformTheme", "&Yes"), "yes");
        QTEST(QCoreApplication::translate("QLineEdit", "&Paste"), "paste");
        // Going back to English must remove Qt's catalogue along with the tool's, or the buttons
        // would stay in the old language.
        app.SetLanguageResource(0);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    }
}

void TestStartup::unwritablePreferenceKeepsIndex()
{
    Installation inst;
    inst.addGermanCatalogue();
    // A folder where the INI file should be: every write fails (even as root).
    QVERIFY(QDir(inst.dir.path()).mkdir(QStringLiteral("corvane.INI")));
    InitPreferencesForExecutable(inst.exe());
    CQelCorvane2ndApp app;
    // The reverse of a missing catalogue: there the index moves and the texts stay, here the texts
    // change and the index stays. Storing and loading do not depend on each other.
    app.SetLanguageResource(1);
    // Not stored: the menu keeps its old check mark, but the catalogue
    // is in use until the restart.
    QCOMPARE(app.CurrentLanguage(), 0);
    QCOMPARE(translatedTitle(), QStringLiteral("Corvane-Werkzeug"));
}

void TestStartup::catalogueFoundInOrder_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("inData");
    QTest::addColumn<QString>("found");
    QTest::newRow("beside the executable only") << true << false << "bin";
    QTest::newRow("in the data folder only") << false << true << "share/corvane";
    QTest::newRow("both: beside wins") << true << true << "bin";
    QTest::newRow("neither: the path beside, to fail and log") << false << false << "bin";
}

void TestStartup::catalogueFoundInOrder()
{
    QFETCH(bool, beside);
    QFETCH(bool, inData);
    QFETCH(QString, found);
    QTemporaryDir dir;
    // The order of this list is the order of the search, so the folder beside the executable comes
    // first.
    const QStringList folders = {dir.filePath(QStringLiteral("bin")), dir.filePath(QStringLiteral("share/corvane"))};
    for (int i = 0; i < 2; ++i) {
        // Folder 0 is filled if "beside" is set and folder 1 if "inData" is set.
        if (!(i == 0 ? beside : inData))
            continue;
        QVERIFY(QDir().mkpath(folders[i] + QStringLiteral("/Languages")));
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_GERMAN_QM), folders[i] + QStringLiteral("/Languages/APPCorvaneDeu.qm")));
    }
    // With no file anywhere the result is still a full path, built from the first folder, rather
    // than an empty string.
    QCOMPARE(CQelCorvane2ndApp::FindCatalogue(folders, 1), dir.filePath(found + QStringLiteral("/Languages/APPCorvaneDeu.qm")));
}

void TestStartup::restartDecision_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("restarts");
    QTest::newRow("IDOK restarts") << int(CQelCorvane2ndApp::IDOK) << 1;
    QTest::newRow("IDCANCEL exits") << int(CQelCorvane2ndApp::IDCANCEL) << 0;
    QTest::newRow("window failed") << int(CQelCorvane2ndApp::DIALOG_FAILED) << 0;
}

void TestStartup::restartDecision()
{
    QFETCH(int, result);
    QFETCH(int, restarts);
    Installation inst;
    CQelCorvane2ndApp app;
    app.SetExecutablePathForTesting(inst.exe());
    // Returns the row's result at once, as if the window had closed with it.
    app.SetMainWindowRunner([result](CQelCorvane2ndApp &) { return result; });
    QStringList calls;
    app.SetRestarter([&](const QString &program, const QString &directory) {
        calls << program << directory;
        return true;
    });
    QCOMPARE(app.InitInstance(), false);
    // One restart adds two entries, program and folder, so the size also shows that the restarter
    // ran exactly once or not at all.
    QCOMPARE(calls.size(), 2 * restarts);
    if (restarts) {
        // The same executable, started in its own folder.
        QCOMPARE(calls.at(0), inst.exe());
        QCOMPARE(calls.at(1), inst.dir.path());
    }
    // No preference before: English was stored.
    QCOMPARE(inst.storedLanguage().value_or(QString()), QStringLiteral("0"));
}

void TestStartup::restartStartsTheSameExecutableWithoutArguments()
{
    // The "executable" is a script that records how it was started.
    Installation inst;
    // No restarter is set in this test, so InitInstance uses the program's own and really starts
    // this file.
    QFile script(inst.exe());
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes to a temporary name and renames it, so "started" appears complete and the
    // wait below cannot catch it half written. It records the argument count and the working
    // folder, as in "0:/some/folder".
    script.write("#!/bin/sh\necho \"$#:$(pwd)\" > \"$(dirname \"$0\")/started.tmp\"\n"
                 "mv \"$(dirname \"$0\")/started.tmp\" \"$(dirname \"$0\")/started\"\n");
    // Closing flushes the text and releases the file; Linux refuses to execute a file that is
    // still open for writing.
    script.close();
    // QFile creates files without the execute permission.
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

    CQelCorvane2ndApp app;
    app.SetExecutablePathForTesting(inst.exe());
    app.SetMainWindowRunner([](CQelCorvane2ndApp &) { return int(CQelCorvane2ndApp::IDOK); });
    QCOMPARE(app.InitInstance(), false);

    QFile started(inst.dir.filePath(QStringLiteral("started")));
    // The new process runs on its own after InitInstance has returned, so its file has to be
    // waited for.
    QTRY_VERIFY_WITH_TIMEOUT(started.exists(), 5000);
    QVERIFY(started.open(QIODevice::ReadOnly));
    // No arguments, started in the executable's own folder.
    QCOMPARE(QString::fromUtf8(started.readAll()).trimmed(), QStringLiteral("0:") + inst.dir.path());
}

// The whole chain as a user meets it: the language menu, Yes to the
// restart question, the restart, and the new instance in the new language;
// beside the executable, and installed (catalogue in the data folder, the
// choice in the user's configuration folder).
void TestStartup::languageChangeFromMenuToRestartedWindow_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("portable") << false;
    QTest::newRow("installed") << true;
}

void TestStartup::languageChangeFromMenuToRestartedWindow()
{
    QFETCH(bool, installed);
    Installation inst(installed);
    inst.addGermanCatalogue();
    msgbox::ScriptedMessageBox box; // answers Yes
    FakeLanBackend network;
    QStringList restarted;
    {
        CQelCorvane2ndApp first;
        inst.prepare(first);
        first.SetRestarter([&](const QString &program, const QString &) {
            restarted << program;
            return true;
        });
        // The program's own runner; the user picks Deutsch once the window is up.
        first.SetMainWindowRunner([&](CQelCorvane2ndApp &self) {
            // Queued before RunMainWindow blocks, so it fires once the window's event loop is
            // running. The dialog is local to that function, which is why it is looked up among
            // the top-level widgets.
            QTimer::singleShot(0, [] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *dialog = qobject_cast<CQelCorvane2ndDlg *>(w))
                        dialog->LanPage()->OnLanguageCommand(LanguageCommandFromIndex(1));
            });
            return RunMainWindow(self, &network);
        });
        QCOMPARE(first.InitInstance(), false);
    }
    QCOMPARE(box.shown.size(), 1);
    QCOMPARE(box.shown.first().buttons, msgbox::Buttons::YesNo);
    QCOMPARE(restarted, QStringList{inst.exe()});
    // Read afresh from the INI file after the first instance is gone, so this is what the next
    // start will find.
    QCOMPARE(inst.storedLanguage().value_or(kNoValue), QStringLiteral("1"));
    QFile ini(inst.iniFile());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), QByteArray("[corvane]\r\nPREFERENCE[1]=1\r\n"));
    // An installed copy must leave the executable's folder alone. It is empty because the
    // executable is only a path here, so an INI file or Languages folder there would show at once.
    if (installed)
        QCOMPARE(QDir(QFileInfo(inst.exe()).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());

    // The new instance starts in German without being told.
    CQelCorvane2ndApp second;
    // Sets the paths but no language or locale; the stored 1 is the one thing that leads this
    // instance to German.
    inst.prepare(second);
    QString title;
    second.SetMainWindowRunner([&](CQelCorvane2ndApp &) {
        title = translatedTitle();
        return int(CQelCorvane2ndApp::IDCANCEL);
    });
    QCOMPARE(second.InitInstance(), false);
    QCOMPARE(second.CurrentLanguage(), 1);
    QCOMPARE(title, QStringLiteral("Corvane-Werkzeug"));
    QCOMPARE(second.CurrentCatalogue(), inst.languages() + QStringLiteral("/APPCorvaneDeu.qm"));
    // Takes the German catalogue out of the running application again. It also stores 0, so it has
    // to come after the checks.
    second.SetLanguageResource(0);
}

// Makes a QApplication, which the test with the real window needs. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
