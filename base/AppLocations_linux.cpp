#include "AppLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Set by the build from the install rules: the package's data folder as seen
// from the folder of the executables, and the system configuration folder.
#ifndef CORVANE_DATA_FROM_BIN
#define CORVANE_DATA_FROM_BIN "../share/corvane"
#endif
#ifndef CORVANE_SYSCONF_DIR
#define CORVANE_SYSCONF_DIR "/etc/corvane"
#endif
// The folders the install rules put the programs in: under the build's
// install prefix, and under the packages' prefix.
#ifndef CORVANE_INSTALL_BINDIR
#define CORVANE_INSTALL_BINDIR "/usr/local/bin"
#endif
#ifndef CORVANE_PACKAGE_BINDIR
#define CORVANE_PACKAGE_BINDIR "/usr/bin"
#endif

namespace {

// An XDG variable counts only when it holds an absolute path; otherwise the
// default under the home folder applies.
QString baseFolder(const QString &variable, const QString &home, const char *defaultUnderHome)
{
    if (!variable.isEmpty() && QDir::isAbsolutePath(variable))
        return QDir::cleanPath(variable);
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return {};
    return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(defaultUnderHome));
}

QString appFolderUnder(const QString &base)
{
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + QLatin1String(APP_FOLDER_NAME);
}

// Whether root may take a folder as its own: the folder, or the nearest of
// its parents that exists, belongs to root. A HOME or XDG_* that sudo kept
// from the user who called it names that user's folders.
bool rootsOwn(const QString &path)
{
    QString at = QDir::cleanPath(path);
    for (;;) {
        struct stat st {};
        if (::stat(QFile::encodeName(at).constData(), &st) == 0)
            return st.st_uid == 0;
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            return false;
        at = parent;
    }
}

} // namespace

bool IsInstalledProgramFolder(const QString &executableDirectory)
{
    if (executableDirectory.isEmpty())
        return false;
    const QString dir = QDir::cleanPath(executableDirectory);
    if (QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(PORTABLE_MARKER_NAME)))
        return false;
    const QString real = QFileInfo(dir).canonicalFilePath();
    for (const char *bin : {CORVANE_INSTALL_BINDIR, CORVANE_PACKAGE_BINDIR}) {
        const QString installed = QFileInfo(QString::fromUtf8(bin)).canonicalFilePath();
        if (!installed.isEmpty() && installed == real)
            return true;
    }
    // An install tree placed elsewhere has the package's data folder beside
    // its programs; a build folder or a portable copy has not.
    return QFileInfo(dir + QLatin1Char('/') + QLatin1String(CORVANE_DATA_FROM_BIN)).isDir();
}

AppEnvironment AppEnvironment::OfProcess(const QString &executableDirectory)
{
    AppEnvironment env;
    env.installed = IsInstalledProgramFolder(executableDirectory);
    env.home = qEnvironmentVariable("HOME");
    env.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    env.xdgStateHome = qEnvironmentVariable("XDG_STATE_HOME");
    const bool root = ::geteuid() == 0;
    if (root) {
        for (QString *folder : {&env.home, &env.xdgConfigHome, &env.xdgStateHome}) {
            if (!folder->isEmpty() && (!QDir::isAbsolutePath(*folder) || !rootsOwn(*folder)))
                folder->clear();
        }
    }
    if (env.home.isEmpty()) {
        if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_dir)
            env.home = QFile::decodeName(pw->pw_dir);
    }
    return env;
}

AppLocations ResolveAppLocations(const QString &executablePath, const AppEnvironment &environment)
{
    AppLocations where;
    if (executablePath.isEmpty())
        return where;
    const QString dir = QFileInfo(QDir::cleanPath(QFileInfo(executablePath).absoluteFilePath())).absolutePath();
    where.executableDirectory = dir;
    where.dataDirectories = {dir, QDir::cleanPath(dir + QLatin1Char('/') + QLatin1String(CORVANE_DATA_FROM_BIN))};
    where.configDirectories = {dir, QStringLiteral(CORVANE_SYSCONF_DIR)};
    if (!environment.installed) {
        where.layout = AppLayout::Portable;
        where.preferencesDirectory = dir;
        where.logParentDirectory = dir;
    } else {
        where.layout = AppLayout::Installed;
        where.preferencesDirectory = appFolderUnder(baseFolder(environment.xdgConfigHome, environment.home, ".config"));
        where.logParentDirectory = appFolderUnder(baseFolder(environment.xdgStateHome, environment.home, ".local/state"));
    }
    return where;
}

bool MakePrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(path);
    QStringList missing;
    QString at = clean;
    while (!at.isEmpty() && !QFileInfo(at).exists()) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString &folder : missing) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(clean).isDir();
}

bool FolderIsWritable(const QString &folder)
{
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString RunningExecutablePath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}
