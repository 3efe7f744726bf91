#pragma once

#include "AppLocations.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The life of the process: preferences and log, the language choice, the
// language catalogue, the main window, and a restart of the same executable
// when the main window ends with IDOK (that is how a language change takes
// effect).
class CQelCorvane2ndApp
{
public:
    // How the main window's modal run ended.
    enum DialogResult { IDOK = 1, IDCANCEL = 2, DIALOG_FAILED = -1 };

    // Runs the main window modally and returns one of the DialogResult values.
    using MainWindowRunner = std::function<int(CQelCorvane2ndApp &app)>;
    // Starts a new process of `program` without arguments in `workingDirectory`.
    using Restarter = std::function<bool(const QString &program, const QString &workingDirectory)>;

    CQelCorvane2ndApp();
    ~CQelCorvane2ndApp();
    CQelCorvane2ndApp(const CQelCorvane2ndApp &) = delete;
    CQelCorvane2ndApp &operator=(const CQelCorvane2ndApp &) = delete;

    // The single application object of the process (nullptr before one exists).
    static CQelCorvane2ndApp *Instance();

    // Start-up; returns false in every case: the process ends afterwards.
    bool InitInstance();

    // Stores the index as the language preference and installs the
    // catalogue of that language (English: none). A missing catalogue
    // keeps the previous language in use; the stored index stays.
    void SetLanguageResource(int nLanguage);
    // The current language index: 0 until SetLanguageResource stored one.
    int CurrentLanguage() const { return m_nLanguage; }
    // Path of the catalogue in use; empty while English is.
    QString CurrentCatalogue() const { return m_strCurrResource; }

    // Step 4 of start-up: the language index from the preference, the
    // user's UI language when it is negative.
    int ChooseLanguageIndex() const;
    // The user's UI language id (see UserUILanguage.h).
    unsigned GetUserUILanguage() const;

    // Starts the new instance after the window ended with IDOK.
    bool Restart();

    // Seams for tests and tools.
    void SetMainWindowRunner(MainWindowRunner runner) { m_runMainWindow = std::move(runner); }
    void SetRestarter(Restarter restarter) { m_restarter = std::move(restarter); }
    // Initialise preferences for this path instead of the running executable.
    void SetExecutablePathForTesting(const QString &path) { m_strExecutableForTesting = path; }
    // ... and decide the layout from this environment instead of the process's.
    void SetEnvironmentForTesting(const AppEnvironment &environment) { m_environmentForTesting = environment; }
    // Use this locale instead of the user's.
    void SetUserLocaleForTesting(const QLocale &locale) { m_userLocale = locale; m_bUserLocaleSet = true; }
    // Where Qt's own catalogues are looked up; Qt's translations folder by default.
    void SetQtCataloguesForTesting(const QString &folder) { m_strQtCataloguesForTesting = folder; }

    // The path of the catalogue for an index beside the executable; for
    // English and indexes outside 1..11 the Languages folder itself.
    static QString CataloguePath(const QString &executableDirectory, int nLanguage);
    // The first of the folders whose Languages folder holds the index's
    // catalogue; the path in the first folder when none does.
    static QString FindCatalogue(const QStringList &dataDirectories, int nLanguage);

private:
    void SetQtCatalogue(int nLanguage);

    int m_nLanguage = 0;
    bool m_bResourceSet = false;       // SetLanguageResource has chosen a module
    QString m_strCurrResource;         // catalogue in use; empty: built-in English
    QTranslator *m_pCurrTranslator = nullptr;
    QTranslator *m_pQtTranslator = nullptr; // Qt's own texts in the same language
    QString m_strQtCataloguesForTesting;
    // Loaded catalogues stay alive until the process ends, as the
    // libraries they replace did.
    std::vector<std::unique_ptr<QTranslator>> m_translators;

    MainWindowRunner m_runMainWindow;
    Restarter m_restarter;
    QString m_strExecutableForTesting;
    std::optional<AppEnvironment> m_environmentForTesting;
    QLocale m_userLocale;
    bool m_bUserLocaleSet = false;
};
