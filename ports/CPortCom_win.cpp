#include "CPortCom.h"

#include "DiagnosticLog.h"
#include "LogScope.h"
#include "SerialSettings.h"
#include "WinOverlapped.h"

#include <windows.h>

namespace {

HANDLE handleOf(void *h) { return static_cast<HANDLE>(h); }

constexpr DWORD kPurgeAll = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;

} // namespace

CPortCom::CPortCom() : m_hCancel(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CPortCom::~CPortCom()
{
    if (m_hComm) {
        ::PurgeComm(handleOf(m_hComm), kPurgeAll);
        ::CloseHandle(handleOf(m_hComm));
    }
    if (m_hCancel)
        ::CloseHandle(handleOf(m_hCancel));
}

bool CPortCom::IsOpen() const { return m_hComm != nullptr; }

void CPortCom::CancelTransfers()
{
    m_cancelled.store(true);
    if (m_hCancel)
        ::SetEvent(handleOf(m_hCancel));
}

// The close gives the line back; nothing is left for a signal to undo.
void CPortCom::RestoreLineFromSignalHandler() {}

void CPortCom::setOpenFailure(const QString &detail)
{
    m_openFailure.reason = DeviceOpenFailure::Reason::Other;
    m_openFailure.detail = detail;
}

void CPortCom::closeFailed()
{
    ::CloseHandle(handleOf(m_hComm));
    m_hComm = nullptr;
}

bool CPortCom::OpenPort()
{
    LogScope scope("CPortCom::OpenPort");
    ClosePort();
    m_openFailure = DeviceOpenFailure();
    m_openFailure.device = m_stDevOption.strPort;
    if (m_cancelled.load()) {
        WriteLog("CPortCom::OpenPort : cancelled");
        setOpenFailure(QStringLiteral("cancelled"));
        return false;
    }

    const std::wstring path = winio::DevicePathFor(m_stDevOption.strPort);
    const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_OVERLAPPED | FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        WriteLog("CPortCom::OpenPort : CreateFile failed with (%d)", int(code));
        // A COM port is not shared: another program holding it is the usual
        // reason it is refused.
        setOpenFailure(code == ERROR_ACCESS_DENIED ? QStringLiteral("in use by another program")
                                                   : winio::SystemText(code));
        return false;
    }
    m_hComm = h;

    DCB dcb {};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(h, &dcb)) {
        WriteLog("CPortCom::OpenPort : GetCommState failed with (%d)", int(::GetLastError()));
        setOpenFailure(QStringLiteral("not a serial line"));
        closeFailed();
        return false;
    }
    QString reason;
    if (!BuildSerialDcb(m_stDevOption, dcb, &reason)) {
        WriteLog("CPortCom::OpenPort : SetCommState failed with (%d) %s", int(ERROR_INVALID_PARAMETER),
                 reason.toUtf8().constData());
        setOpenFailure(reason);
        closeFailed();
        return false;
    }
    if (!::SetCommState(h, &dcb)) {
        const DWORD code = ::GetLastError();
        WriteLog("CPortCom::OpenPort : SetCommState failed with (%d)", int(code));
        setOpenFailure(winio::SystemText(code));
        closeFailed();
        return false;
    }

    const SerialTimeouts timeouts = SerialTimeoutsForBaud(m_stDevOption.dwBaudRate);
    StoreSerialTimeouts(m_stDevOption, timeouts);
    COMMTIMEOUTS applied {};
    FillSerialCommTimeouts(timeouts, applied);
    if (!::SetCommTimeouts(h, &applied)) {
        const DWORD code = ::GetLastError();
        WriteLog("CPortCom::OpenPort : SetCommTimeouts failed with (%d)", int(code));
        setOpenFailure(winio::SystemText(code));
        closeFailed();
        return false;
    }
    WriteLog("CPortCom::OpenPort : time-outs %u, %u, %u, %u, %u", timeouts.readInterval,
             timeouts.readTotalMultiplier, timeouts.readTotalConstant, timeouts.writeTotalMultiplier,
             timeouts.writeTotalConstant);

    ::PurgeComm(h, kPurgeAll);

    DWORD status = 0;
    if (!::GetCommModemStatus(h, &status)) {
        // Lines without modem status (pseudo-terminals, some adapters)
        // count as ready.
        WriteLog("CPortCom::OpenPort : GetCommModemStatus failed with (%d)", int(::GetLastError()));
        return true;
    }
    if (status & MS_CTS_ON)
        return true;
    WriteLog("CPortCom::OpenPort : MS_DSR_ON");
    setOpenFailure(QStringLiteral("the printer does not signal that it is ready (CTS off)"));
    ClosePort();
    return false;
}

void CPortCom::ClosePort()
{
    LogScope scope("CPortCom::ClosePort");
    if (m_hComm) {
        const HANDLE h = handleOf(m_hComm);
        ::SetCommMask(h, 0);
        ::PurgeComm(h, kPurgeAll);
        ::CloseHandle(h);
        m_hComm = nullptr;
    }
}

uint32_t CPortCom::Read(uint8_t *buffer, uint32_t length)
{
    LogScope scope("CPortCom::Read");
    if (!buffer || length == 0 || !m_hComm || m_cancelled.load())
        return 0;
    const HANDLE h = handleOf(m_hComm);
    DWORD errors = 0;
    COMSTAT stat {};
    if (!::ClearCommError(h, &errors, &stat)) {
        WriteLog("CPortCom::Read : dwLastError = %d", int(::GetLastError()));
        return 0;
    }
    if (stat.cbInQue == 0)
        return 0;
    // The interval and total read time-outs of the open bound the wait.
    const uint32_t count = winio::Transfer(h, handleOf(m_hCancel), winio::Direction::Read, buffer, length,
                                           winio::kDeviceBound, "CPortCom::Read");
    WriteLog("CPortCom::Read : %u bytes", count);
    return count;
}

uint32_t CPortCom::Write(const uint8_t *buffer, uint32_t length)
{
    LogScope scope("CPortCom::Write");
    if (!buffer || length == 0 || !m_hComm || m_cancelled.load())
        return 0;
    // The write total time-outs of the open bound the wait.
    const uint32_t count = winio::Transfer(handleOf(m_hComm), handleOf(m_hCancel), winio::Direction::Write,
                                           const_cast<uint8_t *>(buffer), length, winio::kDeviceBound, "CPortCom::Write");
    WriteLog("CPortCom::Write : %u bytes", count);
    return count;
}
