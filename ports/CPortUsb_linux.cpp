#include "CPortUsb.h"

#include "BoundedIo.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

using boundedio::Clock;
using boundedio::MsLeft;

CPortUsb::CPortUsb() = default;

bool CPortUsb::IsOpen() const { return m_hUsb >= 0; }

void CPortUsb::CancelTransfers() { m_cancel.Raise(); }

CPortUsb::~CPortUsb()
{
    if (m_hUsb >= 0)
        ::close(m_hUsb);
}

bool CPortUsb::OpenPort()
{
    LogScope scope("CPortUsb::OpenPort");
    ClosePort();
    if (m_cancel.Raised()) {
        WriteLog("CPortUsb::OpenPort : cancelled");
        m_openFailure = DeviceOpenFailure();
        m_openFailure.reason = DeviceOpenFailure::Reason::Other;
        m_openFailure.detail = QStringLiteral("cancelled");
        return false;
    }
    const QByteArray node = safefile::EncodeName(DeviceNodeOf(m_stDevOption.strPort));
    const int fd = boundedio::OpenDevice(node, boundedio::NodeExpected::UsbPrinter, &m_openFailure, "CPortUsb::OpenPort");
    if (fd < 0)
        return false;
    m_hUsb = fd;
    return true;
}

void CPortUsb::ClosePort()
{
    LogScope scope("CPortUsb::ClosePort");
    if (m_hUsb >= 0) {
        // Closing the device node ends every transfer the driver still holds.
        ::close(m_hUsb);
        m_hUsb = -1;
    }
}

uint32_t CPortUsb::Read(uint8_t *buffer, uint32_t length)
{
    LogScope scope("CPortUsb::Read");
    if (!buffer || length == 0 || m_hUsb < 0 || m_cancel.Raised()) {
        return 0;
    }
    // No read is issued until poll says data is there, so a time-out leaves
    // no transfer outstanding that could swallow the next answer.
    const auto deadline = Clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
    uint32_t count = 0;
    for (;;) {
        const ssize_t n = ::read(m_hUsb, buffer, length);
        if (n > 0) {
            count = uint32_t(n);
            break;
        }
        // usblp passes a zero-length packet on as a read of 0 bytes and starts
        // the next transfer: no data yet, unless the line has gone.
        const bool empty = n == 0;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            WriteLog("CPortUsb::Read : dwLastError = %d", errno);
            break;
        }
        const int wait = MsLeft(deadline);
        if (wait == 0) {
            WriteLog("CPortUsb::Read : time-out");
            break;
        }
        pollfd pfd {m_hUsb, POLLIN, 0};
        const int ready = boundedio::PollOrCancel(pfd, wait, &m_cancel);
        if (ready == boundedio::kCancelled) {
            WriteLog("CPortUsb::Read : cancelled");
            break;
        }
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            WriteLog("CPortUsb::Read : time-out");
            break;
        }
        if (ready < 0 || (pfd.revents & (POLLERR | POLLNVAL))
            || ((pfd.revents & POLLHUP) && (empty || !(pfd.revents & POLLIN)))) {
            WriteLog("CPortUsb::Read : dwLastError = %d", ready < 0 ? errno : EIO);
            break;
        }
        // A node that reads empty yet polls readable would spin: pause a little.
        if (empty)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(wait, kEmptyReadPauseMs)));
    }
    WriteLog("CPortUsb::Read : %u bytes", count);
    return count;
}

uint32_t CPortUsb::Write(const uint8_t *buffer, uint32_t length)
{
    LogScope scope("CPortUsb::Write");
    if (!buffer || length == 0 || m_hUsb < 0 || m_cancel.Raised()) {
        return 0;
    }
    const auto deadline = Clock::now()
                          + std::chrono::milliseconds(kWriteTimeoutMs + qint64(kWriteMsPerByte) * length);
    const boundedio::WriteResult written = boundedio::WriteUntil(m_hUsb, buffer, length, deadline, "CPortUsb::Write", &m_cancel);
    uint32_t count = written.count;
    uint32_t lastChunk = written.lastChunk; // taken by the driver, not yet known to have left
    // usblp takes a non-blocking write at once and sends it in the
    // background: the bytes have left when the node is writable again. Wait
    // for that, so that the close after an exchange does not cancel them.
    while (lastChunk > 0) {
        pollfd pfd {m_hUsb, POLLOUT, 0};
        const int ready = boundedio::PollOrCancel(pfd, MsLeft(deadline), &m_cancel);
        if (ready < 0 && ready != boundedio::kCancelled && errno == EINTR)
            continue;
        if (ready > 0 && (pfd.revents & POLLOUT) && !(pfd.revents & (POLLERR | POLLNVAL)))
            break;
        if (ready == boundedio::kCancelled)
            WriteLog("CPortUsb::Write : cancelled, the printer had not taken the last %u bytes", lastChunk);
        else if (ready == 0)
            WriteLog("CPortUsb::Write : time-out, the printer did not take the last %u bytes", lastChunk);
        else
            WriteLog("CPortUsb::Write : dwLastError = %d", ready < 0 ? errno : EIO);
        count -= lastChunk;
        break;
    }
    WriteLog("CPortUsb::Write : %u bytes", count);
    return count;
}
