#include "ClientPortLock.h"

#include "DiagnosticLog.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Longest sleep between two looks at the lock: a wake-up that went missing
// (the holder let go between our bind and our connect) costs no more.
constexpr int RECHECK_MS = 200;
// After a refused connect the holder is between bind and listen, or just gone.
constexpr int REFUSED_PAUSE_MS = 5;

struct AbstractAddress
{
    sockaddr_un addr{};
    socklen_t length = 0;
};

AbstractAddress addressOf(const QByteArray &name)
{
    AbstractAddress a;
    a.addr.sun_family = AF_UNIX;
    // A leading zero byte puts the name into the abstract namespace.
    const size_t n = std::min(size_t(name.size()), sizeof a.addr.sun_path - 1);
    std::memcpy(a.addr.sun_path + 1, name.constData(), n);
    a.length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + n);
    return a;
}

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? int(std::min<long long>(left, 1 << 30)) : 0;
}

// Sleeps until the holder at a lets go, or RECHECK_MS, or the end.
void waitForHolder(const AbstractAddress &a, Clock::time_point end)
{
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(RECHECK_MS, msLeft(end))));
        return;
    }
    if (::connect(probe, reinterpret_cast<const sockaddr *>(&a.addr), a.length) == 0) {
        // Never accepted: the connection hangs up when the holder closes.
        pollfd p{probe, POLLIN, 0};
        while (::poll(&p, 1, std::min(RECHECK_MS, msLeft(end))) < 0 && errno == EINTR) {
        }
    } else {
        const int pause = errno == ECONNREFUSED ? REFUSED_PAUSE_MS : RECHECK_MS / 4;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(pause, msLeft(end))));
    }
    ::close(probe);
}

} // namespace

ClientPortLock::ClientPortLock(QByteArray name) : m_name(std::move(name)) {}

ClientPortLock::~ClientPortLock()
{
    Release();
}

ClientPortLock::Result ClientPortLock::Acquire(std::chrono::milliseconds wait, const std::function<void()> &waiting)
{
    if (IsHeld())
        return Result::Taken;
    const AbstractAddress a = addressOf(m_name);
    const Clock::time_point end = Clock::now() + wait;
    bool told = false;
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            WriteLog("ClientPortLock::Acquire : %s, (%d)", "Could not create socket.", errno);
            return Result::Failed;
        }
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&a.addr), a.length) == 0) {
            if (::listen(fd, SOMAXCONN) != 0)
                WriteLog("ClientPortLock::Acquire : listen failed (%d); waiters poll instead", errno);
            m_held = fd;
            if (told)
                WriteLog("ClientPortLock::Acquire : taken after waiting");
            return Result::Taken;
        }
        const int error = errno;
        ::close(fd);
        if (error != EADDRINUSE) {
            WriteLog("ClientPortLock::Acquire : %s, (%d)", "Cannot bind address to socket.", error);
            return Result::Failed;
        }
        if (msLeft(end) <= 0) {
            WriteLog("ClientPortLock::Acquire : still taken after %lld ms", static_cast<long long>(wait.count()));
            return Result::TimedOut;
        }
        if (!told) {
            told = true;
            WriteLog("ClientPortLock::Acquire : taken by another search or setting, waiting up to %lld ms",
                     static_cast<long long>(wait.count()));
            if (waiting)
                waiting();
        }
        waitForHolder(a, end);
    }
}

void ClientPortLock::Release()
{
    if (IsHeld()) {
        ::close(int(m_held));
        m_held = NOT_HELD;
    }
}
