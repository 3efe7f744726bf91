#include "DiagnosticLogFile.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace logfile {

qint64 AppendLine(int fd, QByteArray bytes)
{
    // Another process (the window and corvanectl) may create the day's file
    // at the same moment: the size is looked at and the line written under a
    // lock on the file, so exactly one byte-order mark begins it.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size == 0)
        bytes.prepend("\xFF\xFE", 2);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    const qint64 size = ::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0;
    ::close(fd);
    return size;
}

} // namespace logfile
