#pragma once

#include <QString>
#include <QStringList>

// Where the programs keep their files, decided once at start-up from the
// executable's folder:
// - portable: the folder is writable by the running user (the build folder,
//   an unpacked copy): the INI file and the LOG folder beside the executable;
// - installed: the folder refuses writing (/usr/bin for an ordinary user):
//   the INI file in $XDG_CONFIG_HOME/corvane (default ~/.config/corvane), the
//   LOG folder in $XDG_STATE_HOME/corvane (default ~/.local/state/corvane).
// Names and formats are the same in both. Files the programs only read are
// looked for in a list of folders, the first that has the file wins: the
// catalogues (Languages/) beside the executable, then in the package's data
// folder; corvane-devices.ini beside the executable, then in /etc/corvane.

enum class AppLayout { Portable, Installed };

struct AppLocations
{
    AppLayout layout = AppLayout::Portable;
    QString executableDirectory;
    QString preferencesDirectory; // holds <base>.INI; empty: nowhere to keep it
    QString logParentDirectory;   // holds LOG/; empty: no log
    QStringList dataDirectories;  // each may hold Languages/
    QStringList configDirectories; // each may hold corvane-devices.ini
};

// What the decision reads besides the executable's path; tests give their own.
struct AppEnvironment
{
    bool directoryWritable = true; // the executable's folder, for the running user
    QString home;                  // $HOME, or the account's home folder
    QString xdgConfigHome;         // as set; empty or relative: the default
    QString xdgStateHome;

    // The real thing: access(W_OK) on the folder as the running user, and
    // the process's environment.
    static AppEnvironment OfProcess(const QString &executableDirectory);
};

// The folder under the XDG base folders.
inline constexpr char APP_FOLDER_NAME[] = "corvane";

// The file that keeps print queues moved aside and not yet given back (the
// state folder: the log's parent); empty when there is no such folder.
QString MovedQueuesFilePath(const AppLocations &locations);

AppLocations ResolveAppLocations(const QString &executablePath, const AppEnvironment &environment);

// Creates the folder and any missing parents, the new ones readable by the
// user only (the XDG folders hold the user's own files). True when the
// folder exists afterwards.
bool MakePrivateFolder(const QString &path);
