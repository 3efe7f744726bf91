/*
 * Opens device nodes for one user at a time and writes to them with waits that end at a deadline
 * or on a cancel. OpenDevice checks the node by path, opens it, checks what was really opened,
 * then locks it; each refusal fills in the failure for the caller. WriteUntil writes until the
 * driver is full and then waits in PollOrCancel, which watches the port and the CancelSignal
 * together. Raising that signal from another thread therefore wakes a wait already under way.
 */
#include "BoundedIo.h"

#include "DeviceNodes.h"
#include "DiagnosticLog.h"
#include "SafeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace boundedio {

int MsLeft(Clock::time_point deadline)
{
    // Rounds down: 0.9 ms left counts as 0, so a wait may end a fraction of a millisecond early.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : int(left);
}

// If eventfd fails, m_fd is -1 and PollOrCancel falls back to looking at the flag in short slices.
CancelSignal::CancelSignal() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CancelSignal::~CancelSignal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void CancelSignal::Raise()
{
    // The flag goes up before the wake-up, so a thread woken by the descriptor already finds
    // Raised() true.
    m_raised.store(true);
    if (m_fd >= 0) {
        const uint64_t one = 1;
        // Nobody here reads the counter back, so the descriptor stays readable for later waits as
        // well. The write can only be refused for a full counter when it is readable already, so
        // the result does not matter.
        const ssize_t ignored = ::write(m_fd, &one, sizeof one);
        (void)ignored;
    }
}

int PollOrCancel(pollfd &pfd, int timeoutMs, const CancelSignal *cancel)
{
    if (!cancel)
        return ::poll(&pfd, 1, timeoutMs);
    if (cancel->Raised())
        return kCancelled;
    if (cancel->fd() >= 0) {
        // The port's entry is a copy, which is why its revents are handed back below.
        pollfd both[2] = {pfd, {cancel->fd(), POLLIN, 0}};
        const int ready = ::poll(both, 2, timeoutMs);
        // A cancel wins even when the port became ready in the same poll.
        if (ready > 0 && (both[1].revents & POLLIN))
            return kCancelled;
        pfd.revents = both[0].revents;
        return ready;
    }
    // No descriptor to wake on: short slices.
    constexpr int kSliceMs = 10;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // A time-out of 25 ms is spent in slices of about 10, 10 and the rest; a negative one goes
        // on until the port is ready, poll fails or the signal is raised.
        const int left = timeoutMs < 0 ? kSliceMs : std::min(MsLeft(deadline), kSliceMs);
        const int ready = ::poll(&pfd, 1, left);
        if (ready != 0)
            return ready;
        if (cancel->Raised())
            return kCancelled;
        // Tested after the poll, so a time-out of 0 still looks at the port once.
        if (timeoutMs >= 0 && MsLeft(deadline) == 0)
            return 0;
    }
}

WriteResult WriteUntil(int fd, const uint8_t *buffer, uint32_t length,
                       Clock::time_point deadline, const char *who, const CancelSignal *cancel)
{
    WriteResult result;
    while (result.count < length) {
        // Needed on each pass: a driver that keeps taking bytes never gets to the wait below,
        // where a cancel would otherwise be noticed.
        if (cancel && cancel->Raised()) {
            WriteLog("%s : cancelled after %u of %u bytes", who, result.count, length);
            break;
        }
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
        // Reached when the driver has no room. The deadline is absolute, so neither partial writes
        // nor signals extend it.
        const int wait = MsLeft(deadline);
        if (wait == 0) {
            WriteLog("%s : time-out after %u of %u bytes", who, result.count, length);
            break;
        }
        pollfd pfd {fd, POLLOUT, 0};
        const int ready = PollOrCancel(pfd, wait, cancel);
        // kCancelled is negative too and sets no errno, so it has to be sorted out before the
        // error test.
        if (ready == kCancelled) {
            WriteLog("%s : cancelled after %u of %u bytes", who, result.count, length);
            break;
        }
        if (ready < 0 && errno == EINTR)
            continue;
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

bool isExpectedKind(const struct stat &st, NodeExpected expected, QString *reason)
{
    QString name;
    // st_rdev is the number of the device the node stands for, not of the file system it lies on.
    // It means something only for device nodes, so isCharacterDevice has to come first.
    const devicenodes::Kind kind = devicenodes::KindOf(major(st.st_rdev), minor(st.st_rdev), &name);
    using devicenodes::Kind;
    // Stricter than the serial case: a kind that cannot be told is refused here.
    if (expected == NodeExpected::UsbPrinter && kind != Kind::UsbPrinter) {
        *reason = devicenodes::NotAUsbPrinterText();
        return false;
    }
    // Without sysfs the terminal check of the serial open still decides.
    if (expected == NodeExpected::SerialLine && kind != Kind::SerialLine && kind != Kind::PseudoTerminal
        && kind != Kind::Unknown) {
        *reason = devicenodes::NotASerialLineText();
        return false;
    }
    return true;
}

QList<unsigned> processGroups()
{
    // getgroups need not list the effective group, so it is put in first; a duplicate does no harm
    // in a membership test.
    QList<unsigned> groups {unsigned(::getegid())};
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> ids(static_cast<size_t>(count));
        // A failure gives -1 and the loop adds nothing, leaving just the effective group.
        const int got = ::getgroups(count, ids.data());
        for (int i = 0; i < got; ++i)
            groups << unsigned(ids[size_t(i)]);
    }
    return groups;
}

// Fills in why the system refused, from the errno of stat or open; st is
// the node's status when stat got that far.
void refused(DeviceOpenFailure *failure, int code, const struct stat *st)
{
    failure->detail = QString::fromLocal8Bit(std::strerror(code));
    if (code == EACCES || code == EPERM) {
        failure->reason = DeviceOpenFailure::Reason::NoPermission;
        if (st)
            failure->group = MissingGroupOf(st->st_mode, st->st_gid, processGroups());
        // The group goes with the system's words into the log and the
        // command line's detail.
        if (!failure->group.isEmpty())
            failure->detail += QStringLiteral(" (open to the group %1)").arg(failure->group);
    } else {
        failure->reason = DeviceOpenFailure::Reason::Other;
    }
}

} // namespace

QString MissingGroupOf(unsigned mode, unsigned gid, const QList<unsigned> &memberOf)
{
    // Both bits must be set: mode 0660 passes, while 0640 lets the group only read, so joining it
    // would not help.
    if ((mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP) || memberOf.contains(gid))
        return {};
    // getgrgid_r: the search worker may look up names at the same time.
    group entry {};
    group *found = nullptr;
    std::vector<char> buffer(4096);
    // ERANGE means the entry did not fit. The buffer doubles from 4096 bytes up to 1 MiB; if that
    // is still too small, found stays null and the name is empty.
    while (::getgrgid_r(gid_t(gid), &entry, buffer.data(), buffer.size(), &found) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // gr_name points into buffer, so the text is copied before the buffer goes.
    return found && found->gr_name ? QString::fromLocal8Bit(found->gr_name) : QString();
}

void SetDeviceCheckForTesting(bool enabled)
{
    g_checkDevices = enabled;
}

int OpenDevice(const QByteArray &path, NodeExpected expected, DeviceOpenFailure *failure, const char *who)
{
    *failure = DeviceOpenFailure();
    failure->device = safefile::DecodeName(path);
    if (path.isEmpty()) {
        WriteLog("%s : CreateFile failed with (%d)", who, ENOENT);
        failure->reason = DeviceOpenFailure::Reason::Other;
        failure->detail = QStringLiteral("no device path");
        return -1;
    }
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        const int code = errno;
        WriteLog("%s : CreateFile failed with (%d)", who, code);
        // Without a status the node's group is unknown, so a missing permission is reported
        // without one.
        refused(failure, code, nullptr);
        return -1;
    }
    // Checked before the open, since opening a node can already have an effect on it.
    if (g_checkDevices && !isCharacterDevice(st, &failure->detail)) {
        failure->reason = DeviceOpenFailure::Reason::Other;
        WriteLog("%s : %s refused: %s", who, path.constData(), failure->detail.toUtf8().constData());
        return -1;
    }
    // O_NOCTTY keeps a tty from becoming the process's controlling terminal, and O_CLOEXEC keeps
    // child programs from holding the descriptor and its lock.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        WriteLog("%s : CreateFile failed with (%d)", who, code);
        // Here the status is known, so the group that would give access can be named.
        refused(failure, code, &st);
        if (failure->reason == DeviceOpenFailure::Reason::NoPermission)
            WriteLog("%s : %s: %s", who, path.constData(), failure->detail.toUtf8().constData());
        return -1;
    }
    // A node of another kind (a memory device, a console, a printer given
    // as a serial line) is let go before a byte is written to it. Checked
    // after the open so that a node the user may not open says so first.
    struct stat opened {};
    // fstat looks at the descriptor, because the path may lead to another node by now than it did
    // at the stat above.
    if (g_checkDevices
        && (::fstat(fd, &opened) != 0 || !isCharacterDevice(opened, &failure->detail)
            || !isExpectedKind(opened, expected, &failure->detail))) {
        failure->reason = DeviceOpenFailure::Reason::Other;
        WriteLog("%s : %s refused: %s", who, path.constData(), failure->detail.toUtf8().constData());
        ::close(fd);
        return -1;
    }
    // The port is not shared: a second user (another tool instance) is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        WriteLog("%s : CreateFile failed with (%d)", who, errno);
        failure->reason = DeviceOpenFailure::Reason::Other;
        failure->detail = QStringLiteral("in use by another program");
        ::close(fd);
        return -1;
    }
    // The caller owns the descriptor, and closing it also releases the lock.
    return fd;
}

} // namespace boundedio
