/*
 * Opens, reads, replaces and appends to files through Linux descriptors, with names turned into
 * bytes by EncodeName. A replacement has two stages: resolveTarget settles the final path and, for
 * a followed link, the owner and mode to keep; ReplaceFile then fills a temporary file in that
 * path's folder and renames it into place. LinksMayBeFollowed walks chains with the same mayFollow
 * and linkTarget helpers, so both apply one rule to each hop. Failures are described in an
 * optional error string.
 */
#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sys/statfs.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile {
namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Loops because write() may take only part of the data. On failure the reason is left in errno,
// which the caller must read before any other call changes it.
bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so one is supplied for the caller's message.
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

Kind KindAt(const QString &path)
{
    struct stat st {};
    // Any lstat() failure counts as Missing, a folder that denies access as much as an absent
    // name.
    if (::lstat(EncodeName(path).constData(), &st) != 0)
        return Kind::Missing;
    if (S_ISREG(st.st_mode))
        return Kind::Regular;
    if (S_ISLNK(st.st_mode))
        return Kind::SymLink;
    return Kind::Other;
}

bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *data, QString *error)
{
    // Non-blocking open: a FIFO would otherwise wait for a writer for ever.
    const int fd = ::open(EncodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, errnoText(errno));
        return false;
    }
    struct stat st {};
    // Asked of the descriptor, not the path, so the answer is about the very file that will be
    // read, even if the path has changed since.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setError(error, QStringLiteral("not a regular file"));
        return false;
    }
    // Refuses by the reported size before a buffer is allocated. Files that report 0 bytes, as
    // many under /proc do, are bounded in ReadOpenFile instead.
    if (st.st_size > maxBytes) {
        ::close(fd);
        setError(error, QStringLiteral("file is larger than %1 bytes (%2 bytes)").arg(maxBytes).arg(qint64(st.st_size)));
        return false;
    }
    QByteArray bytes;
    const bool read = ReadOpenFile(fd, maxBytes, &bytes, error);
    ::close(fd);
    // The caller's data is touched only on success.
    if (read && data)
        *data = bytes;
    return read;
}

bool ReadOpenFile(int fd, qint64 maxBytes, QByteArray *data, QString *error)
{
    // One byte more than allowed tells a file that grew past the bound.
    QByteArray bytes(qsizetype(maxBytes) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    // With maxBytes 10 the buffer has 11 bytes: a file of 10 ends at n == 0 with got 10 and
    // passes, while one of 11 fills the buffer and is refused below.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            setError(error, errnoText(errno));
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

namespace {

// Where a replacement goes: the path itself, or the regular file at the
// end of a chain of links, whose owner and mode the new file then keeps.
struct ReplaceTarget
{
    QByteArray path;
    // True only when a link was followed; st is filled in only then.
    bool keepOwnerAndMode = false;
    struct stat st {};
};

// Works on the text alone: "a" gives ".", "/a" gives "/", "/x/a" gives "/x".
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

bool onProcFs(const QByteArray &path)
{
    struct statfs fs {};
    return ::statfs(path.constData(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

QString userText(uid_t uid)
{
    // getpwuid() returns storage that a later call may overwrite, so the name is copied into the
    // text at once.
    if (const passwd *pw = ::getpwuid(uid); pw && pw->pw_name)
        return QStringLiteral("%1 (uid %2)").arg(QString::fromLocal8Bit(pw->pw_name)).arg(uid);
    return QStringLiteral("uid %1").arg(uid);
}

// The kernel's own test (may_follow_link): the caller's link, a link outside
// a sticky world-writable folder, or a link of the folder's owner.
bool mayFollow(const QByteArray &link, const struct stat &linkStat, QString *error)
{
    // linkStat must come from lstat(): the owner that counts is the link's, not its target's.
    if (linkStat.st_uid == ::geteuid())
        return true;
    const QByteArray folder = folderOf(link);
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0) {
        setError(error, errnoText(errno));
        return false;
    }
    // Both bits must be set for the restriction to apply: a folder of mode 1777 has them, one of
    // 0775 does not and its links are followed.
    if ((st.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH) || st.st_uid == linkStat.st_uid)
        return true;
    setError(error, QStringLiteral("%1 is a symbolic link of %2 in the shared folder %3, and such a link is "
                                   "followed only for its owner or the folder's owner; left as it is")
                        .arg(DecodeName(link), userText(linkStat.st_uid), DecodeName(folder)));
    return false;
}

// Returns one hop, not the end of the chain. An empty result means failure, with the error already
// set.
QByteArray linkTarget(const QByteArray &link, QString *error)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer);
    // readlink() cuts a long target without saying so, so a result that fills the buffer is taken
    // as too long.
    if (n < 0 || size_t(n) >= sizeof buffer) {
        setError(error, n < 0 ? errnoText(errno) : QStringLiteral("link target too long"));
        return {};
    }
    QByteArray next(buffer, n);
    // A relative target counts from the link's folder: /a/b pointing to ../c gives /a/../c.
    if (!next.startsWith('/'))
        next = folderOf(link) + '/' + next;
    return next;
}

bool resolveTarget(const QString &path, LinkPolicy links, ReplaceTarget *target, QString *error)
{
    QByteArray current = EncodeName(path);
    struct stat st {};
    if (::lstat(current.constData(), &st) != 0) {
        // Only ENOENT means a new file; with another error, such as a denied folder, what stands
        // there is unknown.
        if (errno != ENOENT) {
            setError(error, errnoText(errno));
            return false;
        }
        target->path = current; // a new file
        return true;
    }
    // keepOwnerAndMode stays false here, so the new file gets exactly the mode the caller asked
    // for.
    if (S_ISREG(st.st_mode) || (S_ISLNK(st.st_mode) && links == LinkPolicy::ReplaceLink)) {
        target->path = current;
        return true;
    }
    if (!S_ISLNK(st.st_mode)) {
        setError(error, QStringLiteral("not a regular file; left as it is"));
        return false;
    }
    // Follow the chain one link at a time, so that each hop is looked at:
    // the links of /proc (/dev/stdout, /proc/self/fd/N) stand for open
    // descriptors, not for files that could be replaced.
    for (int hops = 0;; ++hops) {
        // At the start of each round current is a link and st is its own lstat() result, as
        // mayFollow needs.
        const QByteArray folder = folderOf(current);
        // Ends a circle such as a -> b -> a; the kernel also stops at 40.
        if (hops >= 40) {
            setError(error, QStringLiteral("too many levels of symbolic links; left as it is"));
            return false;
        }
        if (onProcFs(folder)) {
            setError(error, QStringLiteral("a symbolic link into /proc (%1), not to a regular file; left as it is")
                                .arg(DecodeName(current)));
            return false;
        }
        if (!mayFollow(current, st, error))
            return false;
        const QByteArray next = linkTarget(current, error);
        if (next.isEmpty())
            return false;
        if (::lstat(next.constData(), &st) != 0) {
            setError(error, QStringLiteral("a symbolic link to %1, which does not exist; left as it is")
                                .arg(DecodeName(next)));
            return false;
        }
        current = next;
        if (S_ISLNK(st.st_mode))
            continue;
        if (!S_ISREG(st.st_mode) || onProcFs(current)) {
            setError(error, QStringLiteral("a symbolic link to %1, which is not a regular file; left as it is")
                                .arg(DecodeName(current)));
            return false;
        }
        break;
    }
    target->path = current;
    target->keepOwnerAndMode = true;
    // By now st describes the regular file at the end of the chain.
    target->st = st;
    return true;
}

} // namespace

bool LinksMayBeFollowed(const QString &path, QString *error)
{
    QByteArray current = EncodeName(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // A chain that ends at a missing path passes here, whereas resolveTarget refuses it.
        if (::lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        if (!mayFollow(current, st, error))
            return false;
        current = linkTarget(current, error);
        if (current.isEmpty())
            return false;
    }
    setError(error, QStringLiteral("too many levels of symbolic links; left as it is"));
    return false;
}

bool CanReplaceFile(const QString &path, LinkPolicy links, QString *error)
{
    // Makes no trial file, so a folder without write permission shows up only in ReplaceFile,
    // which also resolves the path afresh.
    ReplaceTarget target;
    return resolveTarget(path, links, &target, error);
}

bool ReplaceFile(const QString &path, const QByteArray &data, int mode, QString *error, LinkPolicy links,
                 ReplaceReport *report)
{
    ReplaceTarget target;
    if (!resolveTarget(path, links, &target, error))
        return false;
    // Stays -1 for a new file, and also when a link itself is replaced, since lstat() then sees no
    // regular file.
    int previousMode = -1;
    if (target.keepOwnerAndMode) {
        previousMode = int(target.st.st_mode & 07777);
    } else if (struct stat old {}; ::lstat(target.path.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        previousMode = int(old.st_mode & 07777);
    }
    // The temporary file must share the target's folder because rename() cannot cross file
    // systems. For /x/a the template is /x/.a.XXXXXX, and mkostemp() writes the chosen name back
    // into it.
    const QByteArray folder = folderOf(target.path);
    const qsizetype slash = target.path.lastIndexOf('/');
    QByteArray temporary = folder + "/." + target.path.mid(slash + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        setError(error, errnoText(errno));
        return false;
    }
    // The error code comes in by value because close() and unlink() may change errno before the
    // message is built.
    auto fail = [&](int code, const QString &what = {}) {
        ::close(fd);
        ::unlink(temporary.constData());
        setError(error, what.isEmpty() ? errnoText(code) : what + QStringLiteral(": ") + errnoText(code));
        return false;
    };
    // With mode 0600 and a followed target of 0644 the result is 0600; with mode 0644 and a target
    // of 0600 it is 0600 too. The target's set-id and sticky bits pass the mask.
    mode_t newMode = mode_t(mode);
    if (target.keepOwnerAndMode) {
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            return fail(errno);
        // An owner that cannot be kept ends the replacement, with the old file still in place.
        if ((made.st_uid != target.st.st_uid || made.st_gid != target.st.st_gid)
            && ::fchown(fd, target.st.st_uid, target.st.st_gid) != 0)
            return fail(errno, QStringLiteral("cannot keep the owner of %1").arg(DecodeName(target.path)));
        // The target's mode, but no right the caller did not ask for: a file
        // of secrets stays its owner's alone whatever it was before.
        newMode = target.st.st_mode & (mode_t(mode) | ~mode_t(0777)) & 07777;
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(fd, newMode) != 0)
        return fail(errno);
    if (!writeAll(fd, data))
        return fail(errno);
    // Must come before the rename, or a crash could leave the name pointing at data that never
    // reached the disk.
    if (::fsync(fd) != 0)
        return fail(errno);
    // Not sent through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        setError(error, errnoText(code));
        return false;
    }
    // rename() replaces a symbolic link itself, never what it points to.
    if (::rename(temporary.constData(), target.path.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        setError(error, errnoText(code));
        return false;
    }
    if (report) {
        report->writtenPath = DecodeName(target.path);
        report->previousMode = previousMode;
        report->newMode = int(newMode);
    }
    return true;
}

int OpenForAppend(const QString &path, int mode)
{
    // Look first: opening a device or a FIFO can itself do something.
    const Kind kind = KindAt(path);
    if (kind != Kind::Regular && kind != Kind::Missing)
        return -1;
    // The folder itself must be one, not a link to another place.
    struct stat folder {};
    // Only the last folder is judged; links higher up in the path are still followed.
    if (::lstat(folderOf(EncodeName(path)).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return -1;
    // O_NOFOLLOW and O_NONBLOCK cover a link or FIFO that appears after the look above, and
    // O_APPEND puts each write at the current end of the file, whoever else is writing.
    const int fd = ::open(EncodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          mode_t(mode));
    if (fd < 0)
        return -1;
    // A second name for the file (a hard link) could be someone else's file.
    struct stat st {};
    // The count must be exactly 1, so a file deleted since the open (0) is refused as well.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace safefile
