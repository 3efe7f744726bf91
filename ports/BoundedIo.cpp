/*
 * Opens a device node for one user at a time and writes to it without blocking in the driver.
 * OpenDevice turns away what is no character device, opens the node non-blocking and locks it.
 * WriteUntil relies on that mode: it writes until the driver is full, then polls for room for as
 * long as MsLeft still allows.
 */
#include "BoundedIo.h"

#include "DiagnosticLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace boundedio {

int MsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // The cast drops fractions, so with 0.9 ms left this already gives 0.
    return left <= 0 ? 0 : int(left);
}

WriteResult WriteUntil(int fd, const uint8_t *buffer, uint32_t length,
                       Clock::time_point deadline, const char *who)
{
    WriteResult result;
    while (result.count < length) {
        const ssize_t n = ::write(fd, buffer + result.count, length - result.count);
        if (n > 0) {
            result.count += uint32_t(n);
            // If the driver takes 60 of 100 bytes and then 40, count ends at 100 and lastChunk at
            // 40.
            result.lastChunk = uint32_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            WriteLog("%s : dwLastError = %d", who, errno);
            break;
        }
        // Reached on EAGAIN or a write of 0 bytes. The wait is worked out afresh from the fixed
        // deadline, so interruptions by signals do not lengthen it.
        const int wait = MsLeft(deadline);
        if (wait == 0) {
            WriteLog("%s : time-out after %u of %u bytes", who, result.count, length);
            break;
        }
        pollfd pfd {fd, POLLOUT, 0};
        const int ready = ::poll(&pfd, 1, wait);
        if (ready < 0 && errno == EINTR)
            continue;
        // A time-out or hang-up ends the loop too; the caller sees it as a count below length.
        if (ready <= 0 || (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)))
            break;
    }
    return result;
}

namespace {

bool g_checkDevices = true;

bool isCharacterDevice(const struct stat &st, QString *reason)
{
    if (S_ISCHR(st.st_mode))
        return true;
    const char *kind = S_ISREG(st.st_mode) ? "a regular file" : S_ISDIR(st.st_mode) ? "a folder"
                       : S_ISFIFO(st.st_mode) ? "a FIFO" : S_ISSOCK(st.st_mode) ? "a socket" : "no device";
    *reason = QStringLiteral("not a character device (%1)").arg(QLatin1String(kind));
    return false;
}

} // namespace

void SetDeviceCheckForTesting(bool enabled)
{
    g_checkDevices = enabled;
}

int OpenDevice(const QByteArray &path, QString *reason, const char *who)
{
    if (path.isEmpty()) {
        WriteLog("%s : CreateFile failed with (%d)", who, ENOENT);
        *reason = QStringLiteral("no device path");
        return -1;
    }
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        // Kept at once, because logging may change errno.
        const int code = errno;
        WriteLog("%s : CreateFile failed with (%d)", who, code);
        *reason = QString::fromLocal8Bit(std::strerror(code));
        return -1;
    }
    if (g_checkDevices && !isCharacterDevice(st, reason)) {
        WriteLog("%s : %s refused: %s", who, path.constData(), reason->toUtf8().constData());
        return -1;
    }
    // O_CLOEXEC also keeps child programs from inheriting the descriptor, and with it the lock
    // taken below.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        WriteLog("%s : CreateFile failed with (%d)", who, code);
        *reason = QString::fromLocal8Bit(std::strerror(code));
        return -1;
    }
    // The port is not shared: a second user (another tool instance) is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        WriteLog("%s : CreateFile failed with (%d)", who, errno);
        *reason = QStringLiteral("in use by another program");
        ::close(fd);
        return -1;
    }
    // The caller owns the descriptor; closing it gives up the lock.
    return fd;
}

} // namespace boundedio
