/*
 * Does the Linux side of the moved-queues file: locking, checked reading, setting aside and
 * replacing, while Parse and Format handle the contents. A run takes Lock() before it moves queues
 * and lets go with Unlock() or destruction; Read, SetAside and Write do not check the lock, so
 * holding it is up to the caller. notOurs() is the common test, applied to the path before
 * anything is opened and, in Lock and Read, once more to the opened descriptor. Failures come back
 * as a result, with the reason in *why where the caller passes one.
 */
#include "MovedQueuesFile.h"

#include "AppLocations.h"
#include "SafeFile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

void setWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

QByteArray encoded(const QString &path)
{
    return safefile::EncodeName(path);
}

// Why what lstat or fstat describes is not a file of ours that only we can
// write; empty when it is one.
QString notOurs(const struct stat &st)
{
    // The file type is tested before owner and mode, so the message names the plainest reason. A
    // link can show up only through lstat(), as fstat() describes the opened file.
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("a symbolic link");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("a device");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("a folder");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("not a regular file");
    // The effective user is compared because files this process creates belong to it.
    if (st.st_uid != ::geteuid())
        return QStringLiteral("owned by user id %1, not by this user (%2)").arg(st.st_uid).arg(::geteuid());
    // Mode 0664 has the group write bit and is refused, shown as four octal digits; 0644 passes,
    // since reading by others is allowed.
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("writable by other users (mode %1)").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

} // namespace

MovedQueuesFile::MovedQueuesFile(QString path) : m_path(std::move(path)) {}

MovedQueuesFile::~MovedQueuesFile()
{
    Unlock();
}

MovedQueuesFile::LockResult MovedQueuesFile::Lock(int waitMs, const std::function<void()> &onWait, QString *why)
{
    // flock() belongs to the open file, so opening the lock file a second time would make this
    // object wait for itself.
    if (m_lockFd >= 0)
        return LockResult::Locked;
    const QString lockPath = LockPath();
    MakePrivateFolder(QFileInfo(lockPath).absolutePath());
    // Look before opening: opening a device or a FIFO can itself do something.
    struct stat st {};
    // A failing lstat() is passed over: usually the file does not exist yet, and open() below
    // creates it or gives the reason.
    if (::lstat(encoded(lockPath).constData(), &st) == 0) {
        if (const QString wrong = notOurs(st); !wrong.isEmpty()) {
            setWhy(why, QStringLiteral("the lock file %1 is %2").arg(lockPath, wrong));
            return LockResult::Unusable;
        }
    }
    // O_NOFOLLOW refuses a link put there since the look above, O_NONBLOCK keeps a FIFO from
    // blocking the open, and O_NOCTTY keeps a terminal from becoming ours. O_CLOEXEC matters for
    // the lock itself: a program started meanwhile would otherwise inherit the descriptor and keep
    // the lock after this run let go.
    const int fd = ::open(encoded(lockPath).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0600);
    if (fd < 0) {
        setWhy(why, QStringLiteral("the lock file %1 cannot be opened: %2").arg(lockPath, errnoText(errno)));
        return LockResult::Unusable;
    }
    // The path may have changed since lstat(), so the descriptor that will be locked is tested
    // itself.
    if (::fstat(fd, &st) != 0 || !notOurs(st).isEmpty()) {
        setWhy(why, QStringLiteral("the lock file %1 is %2").arg(lockPath, notOurs(st)));
        ::close(fd);
        return LockResult::Unusable;
    }
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_lockFd = fd;
            return LockResult::Locked;
        }
        // A signal says nothing about the lock, so the attempt is repeated at once.
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            setWhy(why, QStringLiteral("the lock file %1 cannot be locked: %2").arg(lockPath, errnoText(errno)));
            ::close(fd);
            return LockResult::Unusable;
        }
        // The time is checked after an attempt, so a waitMs of 0 still tries once and then returns
        // Busy without calling onWait.
        const qint64 left = waitMs - waited.elapsed();
        if (left <= 0) {
            setWhy(why, QStringLiteral("it kept them for the %1 ms we waited").arg(waitMs));
            ::close(fd);
            return LockResult::Busy;
        }
        // Time spent in onWait counts as waiting, because the clock keeps running.
        if (!told && onWait) {
            told = true;
            onWait();
        }
        // flock() has no time-out of its own: look again every few
        // milliseconds; a run lets go once, after its restore.
        QThread::msleep(std::min<qint64>(left, 50));
    }
}

bool MovedQueuesFile::IsLocked() const
{
    return m_lockFd >= 0;
}

// Closing the descriptor releases the lock. Without a lock this does nothing, so the destructor
// may follow an explicit call.
void MovedQueuesFile::Unlock()
{
    if (m_lockFd < 0)
        return;
    ::close(m_lockFd);
    m_lockFd = -1;
}

MovedQueuesFile::ReadResult MovedQueuesFile::Read(const std::function<bool(const QString &)> &acceptDevice,
                                                  QMap<QString, QString> *queues, QString *why) const
{
    // Cleared before any check, so Missing and Refused leave an empty map and never a caller's old
    // entries.
    queues->clear();
    const QByteArray path = encoded(m_path);
    // Look first: a FIFO or a device is never opened.
    struct stat before {};
    if (::lstat(path.constData(), &before) != 0) {
        if (errno == ENOENT)
            return ReadResult::Missing;
        setWhy(why, errnoText(errno));
        return ReadResult::Refused;
    }
    if (const QString wrong = notOurs(before); !wrong.isEmpty()) {
        setWhy(why, QStringLiteral("it is %1").arg(wrong));
        return ReadResult::Refused;
    }
    // Exactly 65536 bytes are still accepted. The limit is passed to ReadOpenFile too, as the file
    // may grow after this look.
    if (before.st_size > kMaxBytes) {
        setWhy(why, QStringLiteral("it is larger than %1 bytes (%2 bytes)").arg(kMaxBytes).arg(qint64(before.st_size)));
        return ReadResult::Refused;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A file removed between the look and the open counts as Missing, just as if it had never
        // been there.
        if (errno == ENOENT)
            return ReadResult::Missing;
        setWhy(why, errnoText(errno));
        return ReadResult::Refused;
    }
    // The same file that was looked at, not one put there since.
    struct stat st {};
    // Device and inode together identify a file. The owner and mode are tested again because they
    // can change while the inode stays the same.
    if (::fstat(fd, &st) != 0 || st.st_dev != before.st_dev || st.st_ino != before.st_ino || !notOurs(st).isEmpty()) {
        ::close(fd);
        setWhy(why, QStringLiteral("it was replaced while being read"));
        return ReadResult::Refused;
    }
    QByteArray bytes;
    QString readError;
    const bool read = safefile::ReadOpenFile(fd, kMaxBytes, &bytes, &readError);
    ::close(fd);
    if (!read) {
        setWhy(why, readError);
        return ReadResult::Refused;
    }

    return Parse(bytes, acceptDevice, queues, why);
}

bool MovedQueuesFile::SetAside(QString *keptAs, QString *why) const
{
    constexpr int NAMES = 9;
    for (int n = 1; n <= NAMES; ++n) {
        // The names run from ".damaged" through ".damaged.2" to ".damaged.9"; when all nine are
        // taken the file stays where it is.
        const QString target = m_path + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        // rename() moves a link itself, never what it points to; an earlier
        // file put aside is never replaced.
        if (::renameat2(AT_FDCWD, encoded(m_path).constData(), AT_FDCWD, encoded(target).constData(), RENAME_NOREPLACE)
            == 0) {
            if (keptAs)
                *keptAs = target;
            return true;
        }
        // RENAME_NOREPLACE makes a taken name fail with EEXIST, and only then is the next one
        // tried. Any other error, such as nothing standing at the path, ends the search.
        if (errno == EEXIST)
            continue;
        setWhy(why, QStringLiteral("it cannot be renamed to %1: %2").arg(target, errnoText(errno)));
        return false;
    }
    setWhy(why, QStringLiteral("%1 earlier ones are kept already").arg(NAMES));
    return false;
}

bool MovedQueuesFile::Write(const QMap<QString, QString> &queues, QString *why) const
{
    const QByteArray path = encoded(m_path);
    // Only our own file is replaced or removed: anything else that stands
    // there now was put there since we read it, and stays.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        if (const QString wrong = notOurs(st); !wrong.isEmpty()) {
            setWhy(why, QStringLiteral("%1 is %2; left as it is").arg(m_path, wrong));
            return false;
        }
    } else if (errno != ENOENT) {
        setWhy(why, errnoText(errno));
        return false;
    } else if (queues.isEmpty()) {
        // Nothing is there and nothing is to be kept, so this returns before a folder would be
        // made for no file.
        return true;
    }
    if (queues.isEmpty()) {
        // A file that is already gone is the wanted outcome, so ENOENT is no failure.
        if (::unlink(path.constData()) != 0 && errno != ENOENT) {
            setWhy(why, errnoText(errno));
            return false;
        }
        return true;
    }
    const QByteArray text = Format(queues);
    MakePrivateFolder(QFileInfo(m_path).absolutePath());
    // Mode 0600 has no write bit for group or others, so the new file passes notOurs() in a later
    // Read.
    return safefile::ReplaceFile(m_path, text, 0600, why, safefile::LinkPolicy::ReplaceLink);
}
