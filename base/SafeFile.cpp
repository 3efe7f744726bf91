#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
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
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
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
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, errnoText(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setError(error, QStringLiteral("not a regular file"));
        return false;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        setError(error, QStringLiteral("file is larger than %1 bytes (%2 bytes)").arg(maxBytes).arg(qint64(st.st_size)));
        return false;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(maxBytes) + 1);
    qsizetype got = 0;
    for (;;) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            setError(error, errnoText(code));
            return false;
        }
        if (n == 0)
            break;
        got += n;
        if (got > maxBytes) {
            ::close(fd);
            setError(error, QStringLiteral("file is larger than %1 bytes").arg(maxBytes));
            return false;
        }
    }
    ::close(fd);
    bytes.truncate(got);
    if (data)
        *data = bytes;
    return true;
}

bool ReplaceFile(const QString &path, const QByteArray &data, int mode, QString *error)
{
    const Kind kind = KindAt(path);
    if (kind == Kind::Other) {
        setError(error, QStringLiteral("not a regular file; left as it is"));
        return false;
    }
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName())
                           + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        setError(error, errnoText(errno));
        return false;
    }
    auto fail = [&](int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        setError(error, errnoText(code));
        return false;
    };
    if (::fchmod(fd, mode_t(mode)) != 0)
        return fail(errno);
    if (!writeAll(fd, data))
        return fail(errno);
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        setError(error, errnoText(code));
        return false;
    }
    // rename() replaces a symbolic link itself, never what it points to.
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        setError(error, errnoText(code));
        return false;
    }
    return true;
}

int OpenForAppend(const QString &path, int mode)
{
    // Look first: opening a device or a FIFO can itself do something.
    const Kind kind = KindAt(path);
    if (kind != Kind::Regular && kind != Kind::Missing)
        return -1;
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          mode_t(mode));
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace safefile
