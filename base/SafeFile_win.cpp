#include "SafeFile.h"
#include "SystemErrorText.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>
// windows.h names ReplaceFileW so; ours is safefile::ReplaceFile.
#undef ReplaceFile
#include <fcntl.h>
#include <io.h>

// Windows has reparse points (symbolic links, junctions, mount points) where
// Linux has symbolic links, and devices under reserved names (CON, NUL,
// COM1, \\.\...) where Linux has device nodes. A reparse point is refused
// wherever the Linux side refuses a link: it is never appended to and never
// written through; a replacement replaces the point itself. Descriptors are
// the C runtime's (_open_osfhandle), so callers hold an int as on Linux.
namespace safefile {
namespace {

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// A name the system takes for a device wherever it stands (C:\any\NUL.txt
// is the null device), or a path into the device namespace.
bool namesDevice(const QString &path)
{
    const QString clean = QDir::toNativeSeparators(path);
    if (clean.startsWith(QLatin1String("\\\\.\\")) || clean.startsWith(QLatin1String("\\\\?\\GLOBALROOT"), Qt::CaseInsensitive))
        return true;
    QString name = clean.mid(clean.lastIndexOf(QLatin1Char('\\')) + 1);
    if (const qsizetype colon = name.indexOf(QLatin1Char(':')); colon >= 0)
        name.truncate(colon);
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    name = name.trimmed().toUpper();
    static const QStringList reserved = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                         QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (reserved.contains(name))
        return true;
    if (name.size() == 4 && (name.startsWith(QLatin1String("COM")) || name.startsWith(QLatin1String("LPT")))) {
        const QChar digit = name.at(3);
        return digit >= QLatin1Char('1') && digit <= QLatin1Char('9');
    }
    return false;
}

// What stands at the path, its reparse point not followed.
Kind kindOf(const QString &path, DWORD *attributesOut = nullptr)
{
    if (path.isEmpty())
        return Kind::Missing;
    if (namesDevice(path))
        return Kind::Other;
    WIN32_FILE_ATTRIBUTE_DATA data {};
    if (!::GetFileAttributesExW(native(path).c_str(), GetFileExInfoStandard, &data))
        return Kind::Missing;
    if (attributesOut)
        *attributesOut = data.dwFileAttributes;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return Kind::SymLink;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return Kind::Other;
    return Kind::Regular;
}

QString folderOf(const QString &path)
{
    return QFileInfo(QDir::cleanPath(QDir::fromNativeSeparators(path))).absolutePath();
}

bool readAll(HANDLE handle, qint64 maxBytes, QByteArray *data, QString *error)
{
    // One byte more than allowed tells a file that grew past the bound.
    QByteArray bytes(qsizetype(maxBytes) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        DWORD n = 0;
        const DWORD want = DWORD(qMin<qsizetype>(bytes.size() - got, 1 << 20));
        if (!::ReadFile(handle, bytes.data() + got, want, &n, nullptr)) {
            const DWORD code = ::GetLastError();
            if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF)
                break;
            setError(error, SystemErrorText(code));
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes) {
        setError(error, QStringLiteral("file is larger than %1 bytes").arg(maxBytes));
        return false;
    }
    bytes.truncate(got);
    *data = bytes;
    return true;
}

const char *kReparseRefused = "a reparse point (a symbolic link or junction); left as it is";

// The path a replacement goes to: the path itself when it is missing, a
// regular file, or a reparse point that is to be replaced itself.
bool checkReplaceable(const QString &path, LinkPolicy links, QString *error)
{
    switch (kindOf(path)) {
    case Kind::Missing:
    case Kind::Regular:
        return true;
    case Kind::SymLink:
        if (links == LinkPolicy::ReplaceLink)
            return true;
        setError(error, QString::fromLatin1(kReparseRefused));
        return false;
    case Kind::Other:
        break;
    }
    setError(error, QStringLiteral("not a regular file; left as it is"));
    return false;
}

} // namespace

Kind KindAt(const QString &path)
{
    return kindOf(path);
}

bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *data, QString *error)
{
    // A device name would open the device itself: looked at first.
    if (namesDevice(path)) {
        setError(error, QStringLiteral("not a regular file"));
        return false;
    }
    const HANDLE handle = ::CreateFileW(native(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        setError(error, SystemErrorText(::GetLastError()));
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info {};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(handle);
        setError(error, QStringLiteral("not a regular file"));
        return false;
    }
    const qint64 size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes) {
        ::CloseHandle(handle);
        setError(error, QStringLiteral("file is larger than %1 bytes (%2 bytes)").arg(maxBytes).arg(size));
        return false;
    }
    QByteArray bytes;
    const bool read = readAll(handle, maxBytes, &bytes, error);
    ::CloseHandle(handle);
    if (read && data)
        *data = bytes;
    return read;
}

bool ReadOpenFile(int fd, qint64 maxBytes, QByteArray *data, QString *error)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
        setError(error, QStringLiteral("not an open file"));
        return false;
    }
    return readAll(handle, maxBytes, data, error);
}

bool LinksMayBeFollowed(const QString &path, QString *error)
{
    if (kindOf(path) != Kind::SymLink)
        return true;
    setError(error, QStringLiteral("%1 is %2").arg(QDir::toNativeSeparators(path), QString::fromLatin1(kReparseRefused)));
    return false;
}

bool CanReplaceFile(const QString &path, LinkPolicy links, QString *error)
{
    return checkReplaceable(path, links, error);
}

bool ReplaceFile(const QString &path, const QByteArray &data, int mode, QString *error, LinkPolicy links,
                 ReplaceReport *report)
{
    if (!checkReplaceable(path, links, error))
        return false;
    const bool existed = kindOf(path) == Kind::Regular;
    const QString target = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString folder = QDir::toNativeSeparators(folderOf(target));
    const QString name = QFileInfo(target).fileName();

    // A new file beside the old one, under a name nobody else uses.
    QString temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = folder + QLatin1String("\\.") + name + QLatin1Char('.')
            + QString::number(QRandomGenerator::system()->generate(), 36);
        handle = ::CreateFileW(temporary.toStdWString().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS
            && ::GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    if (handle == INVALID_HANDLE_VALUE) {
        setError(error, SystemErrorText(::GetLastError()));
        return false;
    }
    const std::wstring temporaryName = temporary.toStdWString();
    auto fail = [&](DWORD code) {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
        ::DeleteFileW(temporaryName.c_str());
        setError(error, SystemErrorText(code));
        return false;
    };
    qsizetype done = 0;
    while (done < data.size()) {
        DWORD n = 0;
        const DWORD want = DWORD(qMin<qsizetype>(data.size() - done, 1 << 20));
        if (!::WriteFile(handle, data.constData() + done, want, &n, nullptr))
            return fail(::GetLastError());
        if (n == 0)
            return fail(ERROR_WRITE_FAULT);
        done += n;
    }
    if (!::FlushFileBuffers(handle))
        return fail(::GetLastError());
    if (!::CloseHandle(handle)) {
        handle = INVALID_HANDLE_VALUE;
        return fail(::GetLastError());
    }
    handle = INVALID_HANDLE_VALUE;
    const std::wstring targetName = target.toStdWString();
    // ReplaceFileW keeps the old file's attributes and security; a new file
    // (or a reparse point, replaced itself) is renamed into place.
    bool replaced = existed
        && ::ReplaceFileW(targetName.c_str(), temporaryName.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                          nullptr, nullptr);
    if (!replaced)
        replaced = ::MoveFileExW(temporaryName.c_str(), targetName.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced)
        return fail(::GetLastError());
    if (report) {
        report->writtenPath = QDir::fromNativeSeparators(target);
        // Windows files have no permission bits: nothing to compare.
        report->previousMode = -1;
        report->newMode = mode;
    }
    return true;
}

int OpenForAppend(const QString &path, int mode)
{
    Q_UNUSED(mode);
    // Look first: opening a device name opens the device.
    const Kind kind = kindOf(path);
    if (kind != Kind::Regular && kind != Kind::Missing)
        return -1;
    // The folder itself must be one, not a reparse point leading elsewhere.
    DWORD folderAttributes = 0;
    if (kindOf(folderOf(path), &folderAttributes) != Kind::Other || !(folderAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return -1;
    // Shared, so that a reader (or another writer, serialised by LockFileEx)
    // does not lose the line; the reparse point itself is opened, if one
    // appeared since the look, and refused below.
    const HANDLE handle = ::CreateFileW(native(path).c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    BY_HANDLE_FILE_INFORMATION info {};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        || info.nNumberOfLinks != 1) {
        ::CloseHandle(handle);
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_APPEND | _O_BINARY);
    if (fd < 0)
        ::CloseHandle(handle);
    return fd;
}

} // namespace safefile
