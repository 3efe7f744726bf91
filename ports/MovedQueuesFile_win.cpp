#include "MovedQueuesFile.h"
#include "SystemErrorText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

void setWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

bool isMissing(DWORD code)
{
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

class Handle
{
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~Handle() { reset(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE release()
    {
        HANDLE h = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return h;
    }
    void reset()
    {
        if (valid())
            CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle;
};

// Opens what stands at the path itself: a link or junction is opened as
// such (never followed), a folder as a folder; nothing is created.
HANDLE openItself(const QString &path, DWORD access, DWORD *code)
{
    const HANDLE handle = CreateFileW(native(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    *code = handle == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    return handle;
}

// The SIDs this process creates files as: its user, and its token's
// default owner (the Administrators group for an elevated run).
bool isOwnSid(PSID owner)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    bool own = false;
    for (TOKEN_INFORMATION_CLASS kind : {TokenUser, TokenOwner}) {
        DWORD size = 0;
        GetTokenInformation(token, kind, nullptr, 0, &size);
        std::vector<BYTE> buffer(size ? size : 1);
        if (!size || !GetTokenInformation(token, kind, buffer.data(), size, &size))
            continue;
        const PSID sid = kind == TokenUser ? reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid
                                           : reinterpret_cast<TOKEN_OWNER *>(buffer.data())->Owner;
        if (sid && EqualSid(sid, owner))
            own = true;
    }
    CloseHandle(token);
    return own;
}

QString sidText(PSID sid)
{
    wchar_t *text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text))
        return QStringLiteral("an unknown account");
    const QString words = QString::fromWCharArray(text);
    LocalFree(text);
    return words;
}

// Why what the handle shows is not a file of ours; empty when it is one.
QString notOurs(HANDLE handle)
{
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return QStringLiteral("a device");
    BY_HANDLE_FILE_INFORMATION info {};
    if (!GetFileInformationByHandle(handle, &info))
        return QStringLiteral("not readable as a file (%1)").arg(SystemErrorText(GetLastError()));
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return QStringLiteral("a symbolic link");
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return QStringLiteral("a folder");
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)
        return QStringLiteral("a device");
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD got = GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                                      nullptr, &descriptor);
    if (got != ERROR_SUCCESS)
        return QStringLiteral("of an owner that cannot be read (%1)").arg(SystemErrorText(got));
    QString wrong;
    if (!owner || !isOwnSid(owner))
        wrong = QStringLiteral("owned by %1, not by this user").arg(owner ? sidText(owner) : QStringLiteral("nobody"));
    LocalFree(descriptor);
    return wrong;
}

qint64 sizeOf(HANDLE handle)
{
    LARGE_INTEGER size {};
    return GetFileSizeEx(handle, &size) ? qint64(size.QuadPart) : -1;
}

} // namespace

MovedQueuesFile::MovedQueuesFile(QString path) : m_path(std::move(path)) {}

MovedQueuesFile::~MovedQueuesFile()
{
    Unlock();
}

bool MovedQueuesFile::IsLocked() const
{
    return m_lockHandle != nullptr;
}

MovedQueuesFile::LockResult MovedQueuesFile::Lock(int waitMs, const std::function<void()> &onWait, QString *why)
{
    if (m_lockHandle)
        return LockResult::Locked;
    const QString lockPath = LockPath();
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    // Look before opening: a link would lead the lock elsewhere.
    DWORD code = 0;
    {
        Handle existing(openItself(lockPath, READ_CONTROL | FILE_READ_ATTRIBUTES, &code));
        if (existing.valid()) {
            if (const QString wrong = notOurs(existing.get()); !wrong.isEmpty()) {
                setWhy(why, QStringLiteral("the lock file %1 is %2").arg(lockPath, wrong));
                return LockResult::Unusable;
            }
        } else if (!isMissing(code)) {
            setWhy(why, QStringLiteral("the lock file %1 cannot be opened: %2").arg(lockPath, SystemErrorText(code)));
            return LockResult::Unusable;
        }
    }
    Handle lock(CreateFileW(native(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE | READ_CONTROL,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!lock.valid()) {
        setWhy(why, QStringLiteral("the lock file %1 cannot be opened: %2").arg(lockPath, SystemErrorText(GetLastError())));
        return LockResult::Unusable;
    }
    if (const QString wrong = notOurs(lock.get()); !wrong.isEmpty()) {
        setWhy(why, QStringLiteral("the lock file %1 is %2").arg(lockPath, wrong));
        return LockResult::Unusable;
    }
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    for (;;) {
        OVERLAPPED at {};
        if (LockFileEx(lock.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            m_lockHandle = lock.release();
            return LockResult::Locked;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            setWhy(why, QStringLiteral("the lock file %1 cannot be locked: %2").arg(lockPath, SystemErrorText(error)));
            return LockResult::Unusable;
        }
        const qint64 left = waitMs - waited.elapsed();
        if (left <= 0) {
            setWhy(why, QStringLiteral("it kept them for the %1 ms we waited").arg(waitMs));
            return LockResult::Busy;
        }
        if (!told && onWait) {
            told = true;
            onWait();
        }
        // A run lets go once, after its restore: look again every few
        // milliseconds rather than block without a time-out.
        QThread::msleep(std::min<qint64>(left, 50));
    }
}

void MovedQueuesFile::Unlock()
{
    if (!m_lockHandle)
        return;
    // Closing the handle lets go of its lock.
    CloseHandle(m_lockHandle);
    m_lockHandle = nullptr;
}

MovedQueuesFile::ReadResult MovedQueuesFile::Read(const std::function<bool(const QString &)> &acceptDevice,
                                                  QMap<QString, QString> *queues, QString *why) const
{
    queues->clear();
    DWORD code = 0;
    // The thing itself, opened for reading: a link is not followed, a
    // device is refused before anything is read from it.
    Handle file(openItself(m_path, GENERIC_READ | READ_CONTROL, &code));
    if (!file.valid()) {
        if (isMissing(code))
            return ReadResult::Missing;
        setWhy(why, SystemErrorText(code));
        return ReadResult::Refused;
    }
    if (const QString wrong = notOurs(file.get()); !wrong.isEmpty()) {
        setWhy(why, QStringLiteral("it is %1").arg(wrong));
        return ReadResult::Refused;
    }
    const qint64 size = sizeOf(file.get());
    if (size < 0 || size > kMaxBytes) {
        setWhy(why, QStringLiteral("it is larger than %1 bytes (%2 bytes)").arg(kMaxBytes).arg(size));
        return ReadResult::Refused;
    }
    QByteArray bytes(kMaxBytes + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(file.get(), bytes.data() + got, DWORD(bytes.size() - got), &read, nullptr)) {
            setWhy(why, SystemErrorText(GetLastError()));
            return ReadResult::Refused;
        }
        if (read == 0)
            break;
        got += read;
    }
    if (got > kMaxBytes) {
        setWhy(why, QStringLiteral("it grew past %1 bytes while being read").arg(kMaxBytes));
        return ReadResult::Refused;
    }
    bytes.truncate(got);
    return Parse(bytes, acceptDevice, queues, why);
}

bool MovedQueuesFile::SetAside(QString *keptAs, QString *why) const
{
    constexpr int NAMES = 9;
    for (int n = 1; n <= NAMES; ++n) {
        const QString target = m_path + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        // Without MOVEFILE_REPLACE_EXISTING an earlier file put aside is
        // never replaced; a link is moved itself, not what it points to.
        if (MoveFileExW(native(m_path).c_str(), native(target).c_str(), 0)) {
            if (keptAs)
                *keptAs = target;
            return true;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
            continue;
        setWhy(why, QStringLiteral("it cannot be renamed to %1: %2").arg(target, SystemErrorText(error)));
        return false;
    }
    setWhy(why, QStringLiteral("%1 earlier ones are kept already").arg(NAMES));
    return false;
}

bool MovedQueuesFile::Write(const QMap<QString, QString> &queues, QString *why) const
{
    // Only our own file is replaced or removed: anything else that stands
    // there now was put there since we read it, and stays.
    DWORD code = 0;
    bool exists = false;
    {
        Handle existing(openItself(m_path, READ_CONTROL | FILE_READ_ATTRIBUTES, &code));
        if (existing.valid()) {
            exists = true;
            if (const QString wrong = notOurs(existing.get()); !wrong.isEmpty()) {
                setWhy(why, QStringLiteral("%1 is %2; left as it is").arg(m_path, wrong));
                return false;
            }
        } else if (!isMissing(code)) {
            setWhy(why, SystemErrorText(code));
            return false;
        }
    }
    if (queues.isEmpty()) {
        if (exists && !DeleteFileW(native(m_path).c_str()) && !isMissing(GetLastError())) {
            setWhy(why, SystemErrorText(GetLastError()));
            return false;
        }
        return true;
    }
    const QByteArray text = Format(queues);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // A new file beside it, flushed, then moved over it in one step.
    const QString temporary = m_path + QStringLiteral(".new");
    Handle file(CreateFileW(native(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        setWhy(why, QStringLiteral("%1 cannot be made: %2").arg(temporary, SystemErrorText(GetLastError())));
        return false;
    }
    DWORD written = 0;
    const bool ok = WriteFile(file.get(), text.constData(), DWORD(text.size()), &written, nullptr)
                    && written == DWORD(text.size()) && FlushFileBuffers(file.get());
    const DWORD writeError = ok ? 0 : GetLastError();
    file.reset();
    if (!ok || !MoveFileExW(native(temporary).c_str(), native(m_path).c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        setWhy(why, SystemErrorText(ok ? GetLastError() : writeError));
        DeleteFileW(native(temporary).c_str());
        return false;
    }
    return true;
}
