#include "BoundedIo.h"

#include "DiagnosticLog.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace boundedio {

int MsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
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
            result.lastChunk = uint32_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            WriteLog("%s : dwLastError = %d", who, errno);
            break;
        }
        const int wait = MsLeft(deadline);
        if (wait == 0) {
            WriteLog("%s : time-out after %u of %u bytes", who, result.count, length);
            break;
        }
        pollfd pfd {fd, POLLOUT, 0};
        const int ready = ::poll(&pfd, 1, wait);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)))
            break;
    }
    return result;
}

} // namespace boundedio
