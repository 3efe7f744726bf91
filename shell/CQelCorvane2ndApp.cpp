#include "CQelCorvane2ndApp.h"

#include "AppLocations.h"
#include "CPortUtility.h"
#include "DeviceIds.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "LanguageTable.h"
#include "Preferences.h"
#include "UserUILanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>

namespace {
CQelCorvane2ndApp *g_app = nullptr;
}

CQelCorvane2ndApp::CQelCorvane2ndApp()
{
    if (!g_app)
        g_app = this;
}

CQelCorvane2ndApp::~CQelCorvane2ndApp()
{
    if (m_pCurrTranslator)
        QCoreApplication::removeTranslator(m_pCurrTranslator);
    if (g_app == this)
        g_app = nullptr;
}

CQelCorvane2ndApp *CQelCorvane2ndApp::Instance()
{
    return g_app;
}

QString CQelCorvane2ndApp::CataloguePath(const QString &executableDirectory, int nLanguage)
{
    const QString folder = QDir(executableDirectory).filePath(QStringLiteral("Languages"));
    const QString file = LanguageCatalogueFileName(nLanguage);
    return file.isEmpty() ? folder : QDir(folder).filePath(file);
}

QString CQelCorvane2ndApp::FindCatalogue(const QStringList &dataDirectories, int nLanguage)
{
    for (const QString &folder : dataDirectories) {
        const QString path = CataloguePath(folder, nLanguage);
        if (QFileInfo(path).isFile())
            return path;
    }
    return dataDirectories.isEmpty() ? QString() : CataloguePath(dataDirectories.first(), nLanguage);
}

unsigned CQelCorvane2ndApp::GetUserUILanguage() const
{
    return LangIdFromLocale(m_bUserLocaleSet ? m_userLocale : UserUILocale());
}

int CQelCorvane2ndApp::ChooseLanguageIndex() const
{
    const std::optional<QString> value = ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE));
    if (!value)
        return LANGUAGE_ENGLISH;
    int nLanguage = ParsePreferenceInt(*value);
    WriteLog("InitInstance : nLanguage = %d", nLanguage);
    if (nLanguage < 0) {
        const unsigned langId = GetUserUILanguage() & 0xFFFFu;
        nLanguage = LanguageIndexFromLangId(langId);
        WriteLog("InitInstance : UI language 0x%04X -> nLanguage = %d", langId, nLanguage);
    }
    // 0 or more is used as it is, even beyond the table.
    return nLanguage;
}

void CQelCorvane2ndApp::SetLanguageResource(int nLanguage)
{
    LogScope scope("SetLanguageResource");
    WriteLog("SetLanguageResource : nLanguage = %d", nLanguage);

    if (WritePreference(QString::fromLatin1(PREFERENCE_LANGUAGE), QString::number(nLanguage)))
        m_nLanguage = nLanguage;
    else
        WriteLog("SetLanguageResource : QELWriteConfigurationInfoFromFile failed.");

    const QString directory = ApplicationDirectory();
    if (directory.isEmpty()) {
        WriteLog("SetLanguageResource : GetModuleFileName failed with (%d)", 0);
        return;
    }

    if (nLanguage == LANGUAGE_ENGLISH) {
        // Built-in texts: no catalogue.
        if (m_pCurrTranslator)
            QCoreApplication::removeTranslator(m_pCurrTranslator);
        m_pCurrTranslator = nullptr;
        SetQtCatalogue(nLanguage);
        m_strCurrResource.clear();
        m_bResourceSet = true;
    } else {
        // Beside the executable, or in the package's data folder.
        const QString path = FindCatalogue(ApplicationLocations().dataDirectories, nLanguage);
        auto translator = std::make_unique<QTranslator>();
        const bool inTable = nLanguage > 0 && nLanguage < LANGUAGE_COUNT;
        const bool present = inTable && QFileInfo(path).isFile();
        if (present && translator->load(path)) {
            WriteLog("SetLanguageResource : loaded %s", qUtf8Printable(path));
            if (m_pCurrTranslator)
                QCoreApplication::removeTranslator(m_pCurrTranslator);
            m_pCurrTranslator = translator.get();
            QCoreApplication::installTranslator(m_pCurrTranslator);
            m_translators.push_back(std::move(translator));
            m_strCurrResource = path;
            m_bResourceSet = true;
            SetQtCatalogue(nLanguage);
        } else {
            // Whatever was in use stays: English at start-up, the previous
            // catalogue at run time.
            // 2: no such file; 13: a file that is no catalogue.
            WriteLog("SetLanguageResource : LoadLibrary failed with (%d) %s", present ? 13 : 2,
                     qUtf8Printable(path));
        }
    }
}

void CQelCorvane2ndApp::SetQtCatalogue(int nLanguage)
{
    // Qt's own texts (file dialogs and their overwrite question, context
    // menus, standard buttons) follow the tool's language where the system
    // has Qt's catalogue for it; otherwise they stay English.
    if (m_pQtTranslator)
        QCoreApplication::removeTranslator(m_pQtTranslator);
    m_pQtTranslator = nullptr;
    const QString locale = LanguageQtCatalogueLocale(nLanguage);
    if (locale.isEmpty())
        return;
    const QString folder =
        m_strQtCataloguesForTesting.isNull() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : m_strQtCataloguesForTesting;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + locale, folder)) {
        WriteLog("SetLanguageResource : no Qt catalogue qtbase_%s in %s", qUtf8Printable(locale),
                 qUtf8Printable(folder));
        return;
    }
    WriteLog("SetLanguageResource : Qt catalogue qtbase_%s", qUtf8Printable(locale));
    m_pQtTranslator = translator.get();
    QCoreApplication::installTranslator(m_pQtTranslator);
    m_translators.push_back(std::move(translator));
}

bool CQelCorvane2ndApp::Restart()
{
    const QString program = ApplicationExecutablePath().isEmpty() ? QCoreApplication::applicationFilePath()
                                                                   : ApplicationExecutablePath();
    const QString directory = QFileInfo(program).absolutePath();
    WriteLog("Restart : %s", qUtf8Printable(program));
    if (m_restarter)
        return m_restarter(program, directory);
    // No arguments are passed on; the new instance reads the stored language.
    return QProcess::startDetached(program, {}, directory);
}

bool CQelCorvane2ndApp::InitInstance()
{
    if (m_strExecutableForTesting.isEmpty())
        InitPreferences();
    else if (m_environmentForTesting)
        InitPreferencesForExecutable(m_strExecutableForTesting, *m_environmentForTesting);
    else
        InitPreferencesForExecutable(m_strExecutableForTesting);
    // The maker's USB ids are configured beside the executable or in the
    // system's folder (or where the environment points); the device list and
    // the WLAN exchanges use them.
    DeviceIds::SetConfigFile(DeviceIds::ConfigFilePath(ApplicationLocations().configDirectories));
    // Print queues a run could not give back are kept on file, so the next
    // run (window or corvanectl) finds them.
    CPortUtility::SetMovedQueuesFile(MovedQueuesFilePath(ApplicationLocations()));
    LogScope scope("InitInstance");

    const int nLanguage = ChooseLanguageIndex();
    SetLanguageResource(nLanguage);

    const int result = m_runMainWindow ? m_runMainWindow(*this) : DIALOG_FAILED;
    WriteLog("InitInstance : main window ended with %d", result);
    if (result == IDOK) {
        // Failure to start the new instance is not reported: the tool ends.
        const bool started = Restart();
        WriteLog("InitInstance : restart %s", started ? "started" : "failed");
    }
    return false;
}
