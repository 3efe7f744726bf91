#pragma once

#include <QString>
#include <QStringList>

// Where the programs keep their files, decided once at start-up from where
// the executable lies, never from whether its folder is writable (root can
// write /usr/bin, and must not fill it with its files):
// - installed: the executable is in a folder the build installs programs
//   to (its install prefix's bin folder, or the package's /usr/bin), or in
//   the bin folder of such a tree placed elsewhere (the package's data
//   folder, ../share/corvane, stands beside it: an unpacked package, an
//   install under another prefix): the INI file in $XDG_CONFIG_HOME/corvane
//   (default ~/.config/corvane), the LOG folder and the state files in
//   $XDG_STATE_HOME/corvane (default ~/.local/state/corvane). Root's files go
//   to root's own folders, whatever HOME and XDG_* a sudo kept;
// - portable: anything else (the build folder, an unpacked portable copy),
//   and any copy with the marker file PORTABLE_MARKER_NAME beside the
//   executable: the INI file and the LOG folder beside the executable.
// Names and formats are the same in both. Files the programs only read are
// looked for in a list of folders, the first that has the file wins: the
// catalogues (Languages/) beside the executable, then in the package's data
// folder; corvane-devices.ini beside the executable, then in /etc/corvane.
//
// On Windows the profile file and the LOG folder lie beside the executable,
// as the tool has always kept them, unless the executable's folder cannot be
// written (a per-machine install under Program Files): then both go to
// %APPDATA%\corvane. The catalogues and corvane-devices.ini are read from
// beside the executable only.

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
    bool installed = false; // the executable is an installed copy (IsInstalledProgramFolder)
    QString home;           // $HOME, or the account's home folder
    QString xdgConfigHome;  // as set; empty or relative: the default
    QString xdgStateHome;
    QString appData;        // Windows: the user's roaming application data folder

    // The real thing: IsInstalledProgramFolder of the folder, and the
    // process's environment; for root, HOME and XDG_* only where they name
    // root's own folders, otherwise root's home from the password database.
    // On Windows: whether the folder can be written, and the known folder
    // of the roaming application data.
    static AppEnvironment OfProcess(const QString &executableDirectory);
};

// The folder under the XDG base folders.
inline constexpr char APP_FOLDER_NAME[] = "corvane";
// A file of this name beside the executables (its contents do not matter)
// keeps a copy portable wherever it lies.
inline constexpr char PORTABLE_MARKER_NAME[] = "corvane-portable";

// Whether a folder of executables is an installed one (see the top of this
// file); links in either path are resolved before they are compared. On
// Windows: the folder cannot be written.
bool IsInstalledProgramFolder(const QString &executableDirectory);

// Whether this process may create a file in the folder: asked by creating
// (and at once deleting) one, which answers for access lists, read-only
// media and the system's redirections alike.
bool FolderIsWritable(const QString &folder);

// The full path of the running program, as the system reports it; empty
// when it cannot be told. Works before (and without) a QCoreApplication.
QString RunningExecutablePath();

// The file that keeps print queues moved aside and not yet given back (the
// state folder: the log's parent); empty when there is no such folder.
QString MovedQueuesFilePath(const AppLocations &locations);

AppLocations ResolveAppLocations(const QString &executablePath, const AppEnvironment &environment);

// Creates the folder and any missing parents, the new ones readable by the
// user only (the XDG folders hold the user's own files). True when the
// folder exists afterwards.
bool MakePrivateFolder(const QString &path);
