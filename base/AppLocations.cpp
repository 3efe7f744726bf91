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

} // namespace

AppEnvironment AppEnvironment::OfProcess(const QString &executableDirectory)
{
    AppEnvironment env;
    // Asked of the folder itself, as the running user: only a folder that
    // exists and refuses writing means an installed copy. A folder that is
    // not there (nothing runs from one) keeps the files beside the path.
    if (!executableDirectory.isEmpty()
        && ::access(QFile::encodeName(executableDirectory).constData(), W_OK) != 0)
        env.directoryWritable = !(errno == EACCES || errno == EROFS || errno == EPERM);
    env.home = qEnvironmentVariable("HOME");
    if (env.home.isEmpty()) {
        if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            env.home = QFile::decodeName(pw->pw_dir);
    }
    env.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    env.xdgStateHome = qEnvironmentVariable("XDG_STATE_HOME");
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
    if (environment.directoryWritable) {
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

QString MovedQueuesFilePath(const AppLocations &locations)
{
    if (locations.logParentDirectory.isEmpty())
        return {};
    return locations.logParentDirectory + QStringLiteral("/corvane-moved-queues");
}
