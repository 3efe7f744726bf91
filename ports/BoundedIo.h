#pragma once

#include "DeviceOpenFailure.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>

struct pollfd;

// Bounded waits on a non-blocking file descriptor, shared by the serial and
// the USB port: every wait ends at a deadline, none blocks in the driver.
namespace boundedio {

using Clock = std::chrono::steady_clock;

// Milliseconds until deadline, 0 once it has passed.
int MsLeft(Clock::time_point deadline);

// Ends the waits of one port at once when raised, from any thread; stays
// raised. Readable through fd() once raised (an eventfd).
class CancelSignal
{
public:
    CancelSignal();
    ~CancelSignal();
    CancelSignal(const CancelSignal &) = delete;
    CancelSignal &operator=(const CancelSignal &) = delete;

    void Raise();
    bool Raised() const { return m_raised.load(); }
    // -1 when the system gave no descriptor: waits then look at Raised()
    // every few milliseconds instead.
    int fd() const { return m_fd; }

private:
    std::atomic<bool> m_raised {false};
    int m_fd = -1;
};

// What PollOrCancel returns when the signal ended the wait.
inline constexpr int kCancelled = -2;

// poll() on one descriptor for at most timeoutMs that also ends once
// 'cancel' (may be null) is raised: poll's result for pfd (0 time-out, -1
// error with errno), or kCancelled.
int PollOrCancel(pollfd &pfd, int timeoutMs, const CancelSignal *cancel);

struct WriteResult
{
    uint32_t count = 0;     // bytes the driver took
    uint32_t lastChunk = 0; // the last write's share of count
};

// Writes buffer to fd, waiting for room with poll() until deadline. Stops at
// the deadline, on an error, a hang-up or once 'cancel' is raised; 'who'
// prefixes the log lines.
WriteResult WriteUntil(int fd, const uint8_t *buffer, uint32_t length,
                       Clock::time_point deadline, const char *who, const CancelSignal *cancel = nullptr);

// The kind of node a port takes.
enum class NodeExpected { UsbPrinter, SerialLine };

// Opens a device node for reading and writing without blocking; -1 with the
// reason filled in (NoPermission with the group the user lacks, or Other with
// the system's words: "No such file or directory", "in use by another
// program", ...). A port is a character device of its own kind (a link to
// one is followed): anything else (a regular file, a FIFO, a folder, a
// memory device, a console) is refused before it is opened, so no byte
// meant for a printer ever lands elsewhere.
int OpenDevice(const QByteArray &path, NodeExpected expected, DeviceOpenFailure *failure, const char *who);

// The group a node refused to this process is open to, by name, when joining
// it would let the process read and write the node: the node's group grants
// both, and the process is not already one of its members (memberOf: the
// process's group ids). Empty otherwise, or when the group has no name.
QString MissingGroupOf(unsigned mode, unsigned gid, const QList<unsigned> &memberOf);

// Tests that let a regular file stand in for a device node (its reads at
// the end return 0 bytes, as usblp does for an empty packet) switch the
// device checks off; nothing else ever does.
void SetDeviceCheckForTesting(bool enabled);

} // namespace boundedio
