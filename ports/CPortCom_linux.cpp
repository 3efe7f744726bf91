#include "CPortCom.h"

#include "BoundedIo.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "SafeFile.h"
#include "SerialSettings.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using boundedio::Clock;
using boundedio::MsLeft;

namespace {
// The line opened last and its own settings, where a signal handler can
// reach them (the process runs one exchange at a time).
volatile sig_atomic_t g_changedLine = -1;
termios g_changedLineSettings {};
} // namespace

void CPortCom::RestoreLineFromSignalHandler()
{
    const int fd = g_changedLine;
    if (fd >= 0)
        ::tcsetattr(fd, TCSANOW, &g_changedLineSettings);
}

void CPortCom::restoreLine()
{
    if (m_hComm < 0 || !m_lineChanged)
        return;
    // Another exchange's line, opened since, stays the signal handler's.
    if (g_changedLine == m_hComm)
        g_changedLine = -1;
    if (::tcsetattr(m_hComm, TCSANOW, &m_savedLine) != 0)
        WriteLog("CPortCom::ClosePort : restoring the line's settings failed with (%d)", errno);
    m_lineChanged = false;
}

CPortCom::CPortCom() = default;

bool CPortCom::IsOpen() const { return m_hComm >= 0; }

void CPortCom::CancelTransfers() { m_cancel.Raise(); }

CPortCom::~CPortCom()
{
    if (m_hComm >= 0) {
        restoreLine();
        ::close(m_hComm);
    }
}

void CPortCom::setOpenFailure(const QString &detail)
{
    m_openFailure.reason = DeviceOpenFailure::Reason::Other;
    m_openFailure.detail = detail;
}

void CPortCom::closeFailed()
{
    restoreLine();
    ::close(m_hComm);
    m_hComm = -1;
}

bool CPortCom::OpenPort()
{
    LogScope scope("CPortCom::OpenPort");
    ClosePort();
    if (m_cancel.Raised()) {
        WriteLog("CPortCom::OpenPort : cancelled");
        setOpenFailure(QStringLiteral("cancelled"));
        return false;
    }

    const QByteArray path = safefile::EncodeName(m_stDevOption.strPort);
    const int fd = boundedio::OpenDevice(path, boundedio::NodeExpected::SerialLine, &m_openFailure, "CPortCom::OpenPort");
    if (fd < 0)
        return false;
    m_hComm = fd;

    // A serial port is a terminal; any other character device is not one.
    termios tio {};
    if (::tcgetattr(fd, &tio) != 0) {
        WriteLog("CPortCom::OpenPort : GetCommState failed with (%d)", errno);
        setOpenFailure(QStringLiteral("not a serial line"));
        closeFailed();
        return false;
    }
    // The line's own settings go back at the close, whatever happens between.
    m_savedLine = tio;
    QString reason;
    if (!BuildSerialTermios(m_stDevOption, tio, &reason)) {
        setOpenFailure(reason);
        WriteLog("CPortCom::OpenPort : SetCommState failed with (%d) %s", EINVAL,
                 reason.toUtf8().constData());
        closeFailed();
        return false;
    }
    g_changedLineSettings = m_savedLine;
    g_changedLine = fd;
    m_lineChanged = true;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        WriteLog("CPortCom::OpenPort : SetCommState failed with (%d)", errno);
        setOpenFailure(QString::fromLocal8Bit(std::strerror(errno)));
        closeFailed();
        return false;
    }
    // DTR and RTS stay on while the port is open; lines without modem
    // control (pseudo-terminals) refuse this, which is harmless.
    const int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIS, &lines);

    const SerialTimeouts timeouts = SerialTimeoutsForBaud(m_stDevOption.dwBaudRate);
    StoreSerialTimeouts(m_stDevOption, timeouts);
    WriteLog("CPortCom::OpenPort : time-outs %u, %u, %u, %u, %u", timeouts.readInterval,
             timeouts.readTotalMultiplier, timeouts.readTotalConstant,
             timeouts.writeTotalMultiplier, timeouts.writeTotalConstant);

    ::tcflush(fd, TCIOFLUSH);

    int status = 0;
    if (::ioctl(fd, TIOCMGET, &status) != 0) {
        WriteLog("CPortCom::OpenPort : GetCommModemStatus failed with (%d)", errno);
        return true;
    }
    if (status & TIOCM_CTS) {
        return true;
    }
    WriteLog("CPortCom::OpenPort : MS_DSR_ON");
    setOpenFailure(QStringLiteral("the printer does not signal that it is ready (CTS off)"));
    ClosePort();
    return false;
}

void CPortCom::ClosePort()
{
    LogScope scope("CPortCom::ClosePort");
    if (m_hComm >= 0) {
        ::tcflush(m_hComm, TCIOFLUSH);
        restoreLine();
        ::close(m_hComm);
        m_hComm = -1;
    }
}

uint32_t CPortCom::Read(uint8_t *buffer, uint32_t length)
{
    LogScope scope("CPortCom::Read");
    if (!buffer || length == 0 || m_hComm < 0 || m_cancel.Raised()) {
        return 0;
    }
    int waiting = 0;
    if (::ioctl(m_hComm, FIONREAD, &waiting) != 0 || waiting <= 0) {
        return 0;
    }

    const auto deadline = Clock::now()
                          + std::chrono::milliseconds(SerialReadTotalMs(m_stDevOption, length));
    const int interval = int(m_stDevOption.dwReadIntervalTimeout);
    uint32_t count = 0;
    bool signalledReadable = false;
    while (count < length) {
        const ssize_t n = ::read(m_hComm, buffer + count, length - count);
        if (n > 0) {
            count += uint32_t(n);
            signalledReadable = false;
            continue;
        }
        // Readable yet empty is how a tty reports the end of the line.
        if (n == 0 && signalledReadable) {
            WriteLog("CPortCom::Read : the line hung up");
            break;
        }
        // A raw line without VMIN/VTIME reads 0 bytes when nothing is queued
        // yet: the next byte may still be on its way. Only an error (EIO
        // once the device is gone) or a hang-up seen by poll ends the read.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            WriteLog("CPortCom::Read : dwLastError = %d", errno);
            break;
        }
        // Wait for the next byte no longer than the gap allowed between two
        // bytes and the time left for the whole read.
        int wait = MsLeft(deadline);
        if (interval > 0 && interval < wait)
            wait = interval;
        if (wait == 0)
            break;
        pollfd pfd {m_hComm, POLLIN, 0};
        const int ready = boundedio::PollOrCancel(pfd, wait, &m_cancel);
        if (ready == boundedio::kCancelled) {
            WriteLog("CPortCom::Read : cancelled");
            break;
        }
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (pfd.revents & (POLLERR | POLLNVAL))
            || ((pfd.revents & POLLHUP) && !(pfd.revents & POLLIN)))
            break;
        signalledReadable = true;
    }
    WriteLog("CPortCom::Read : %u bytes", count);
    return count;
}

uint32_t CPortCom::Write(const uint8_t *buffer, uint32_t length)
{
    LogScope scope("CPortCom::Write");
    if (!buffer || length == 0 || m_hComm < 0 || m_cancel.Raised()) {
        return 0;
    }
    const auto deadline = Clock::now()
                          + std::chrono::milliseconds(SerialWriteTotalMs(m_stDevOption, length));
    uint32_t count = boundedio::WriteUntil(m_hComm, buffer, length, deadline, "CPortCom::Write", &m_cancel).count;
    // A write is complete once the bytes have left: wait (bounded) for the
    // driver's output queue to drain, so a close right after loses nothing.
    while (count > 0) {
        int queued = 0;
        if (::ioctl(m_hComm, TIOCOUTQ, &queued) != 0 || queued <= 0)
            break;
        if (MsLeft(deadline) == 0 || m_cancel.Raised()) {
            // Bytes the line never sent did not leave: the close purges them.
            WriteLog("CPortCom::Write : %d bytes still queued at the %s", queued,
                     m_cancel.Raised() ? "cancel" : "time-out");
            count = uint32_t(queued) >= count ? 0 : count - uint32_t(queued);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    WriteLog("CPortCom::Write : %u bytes", count);
    return count;
}
