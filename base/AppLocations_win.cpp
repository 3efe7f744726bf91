/*
 * Settles on Windows whether a copy is portable or installed, and from that where its files go.
 * One test decides it: a probe file is created in the executable's folder, and a refusal means
 * installed. OfProcess stores that answer with the roaming folder, and ResolveAppLocations works
 * from these stored values without probing again.
 */
#include "AppLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>
#include <shlobj.h>

namespace {

QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString folder;
    // The buffer belongs to the caller whether the call succeeds or fails, so it is freed on both
    // paths; freeing null does nothing.
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)) && path)
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    ::CoTaskMemFree(path);
    return folder;
}

} // namespace

bool FolderIsWritable(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // A file of its own that goes away when closed; a folder that only
    // looks writable (a read-only share, an access list) refuses it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A random name keeps two processes probing the same folder from meeting on one file.
        const QString probe = QDir::toNativeSeparators(QDir::cleanPath(folder)) + QLatin1String("\\.corvane-probe-")
            + QString::number(QRandomGenerator::system()->generate(), 36);
        const HANDLE handle = ::CreateFileW(probe.toStdWString().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN
                                                | FILE_FLAG_DELETE_ON_CLOSE,
                                            nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
            return true;
        }
        // Only a name already taken is worth another random try. Any other error is the folder's
        // answer, and four taken names in a row count as not writable.
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

bool IsInstalledProgramFolder(const QString &executableDirectory)
{
    // The empty path is tested first because FolderIsWritable also refuses it, which would
    // otherwise make an unknown folder count as installed.
    return !executableDirectory.isEmpty() && !FolderIsWritable(executableDirectory);
}

AppEnvironment AppEnvironment::OfProcess(const QString &executableDirectory)
{
    AppEnvironment env;
    env.installed = IsInstalledProgramFolder(executableDirectory);
    // The system's own answer, not a variable the caller may have changed.
    env.appData = knownFolder(FOLDERID_RoamingAppData);
    env.home = knownFolder(FOLDERID_Profile);
    return env;
}

AppLocations ResolveAppLocations(const QString &executablePath, const AppEnvironment &environment)
{
    AppLocations where;
    if (executablePath.isEmpty())
        return where;
    const QString dir = QFileInfo(QDir::cleanPath(QFileInfo(executablePath).absoluteFilePath())).absolutePath();
    where.executableDirectory = dir;
    where.dataDirectories = {dir};
    where.configDirectories = {dir};
    if (!environment.installed) {
        where.layout = AppLayout::Portable;
        where.preferencesDirectory = dir;
        where.logParentDirectory = dir;
        return where;
    }
    where.layout = AppLayout::Installed;
    const QString appData = QDir::cleanPath(QDir::fromNativeSeparators(environment.appData));
    // Without a usable roaming folder both paths stay empty, which means no preferences file and
    // no log; nothing falls back to the executable's folder.
    if (!environment.appData.isEmpty() && QDir::isAbsolutePath(appData)) {
        where.preferencesDirectory = appData + QLatin1Char('/') + QLatin1String(APP_FOLDER_NAME);
        where.logParentDirectory = where.preferencesDirectory;
    }
    return where;
}

bool MakePrivateFolder(const QString &path)
{
    // Under the user's profile the folders inherit the profile's access
    // list, which already keeps other users out.
    return !path.isEmpty() && QDir().mkpath(path) && QFileInfo(path).isDir();
}

QString RunningExecutablePath()
{
    // Long paths grow the buffer until the whole path fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (n == 0)
            return {};
        // A result equal to the buffer size means the path was cut, so only a smaller one is
        // accepted. The size doubles from 260 through 520 and 1040 up to 33280, where a path that
        // still does not fit gives an empty result.
        if (n < buffer.size())
            return QDir::fromNativeSeparators(QString::fromWCharArray(buffer.data(), int(n)));
        if (buffer.size() >= 32768)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}
