#include "CPortUsb.h"

#include "DiagnosticLog.h"
#include "LogScope.h"
#include "WinOverlapped.h"

#include <windows.h>

namespace {

HANDLE handleOf(void *h) { return static_cast<HANDLE>(h); }

} // namespace

CPortUsb::CPortUsb() : m_hCancel(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CPortUsb::~CPortUsb()
{
    if (m_hUsb) {
        ::CancelIo(handleOf(m_hUsb));
        ::CloseHandle(handleOf(m_hUsb));
    }
    if (m_hCancel)
        ::CloseHandle(handleOf(m_hCancel));
}

bool CPortUsb::IsOpen() const { return m_hUsb != nullptr; }

void CPortUsb::CancelTransfers()
{
    m_cancelled.store(true);
    if (m_hCancel)
        ::SetEvent(handleOf(m_hCancel));
}

bool CPortUsb::OpenPort()
{
    LogScope scope("CPortUsb::OpenPort");
    ClosePort();
    m_openFailure = DeviceOpenFailure();
    m_openFailure.device = m_stDevOption.strPort;
    if (m_cancelled.load()) {
        WriteLog("CPortUsb::OpenPort : cancelled");
        m_openFailure.reason = DeviceOpenFailure::Reason::Other;
        m_openFailure.detail = QStringLiteral("cancelled");
        return false;
    }
    const std::wstring path = winio::DevicePathFor(m_stDevOption.strPort);
    const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_OVERLAPPED, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        WriteLog("CPortUsb::OpenPort : CreateFile failed with (%d)", int(code));
        m_openFailure.reason = DeviceOpenFailure::Reason::Other;
        m_openFailure.detail = code == ERROR_ACCESS_DENIED ? QStringLiteral("in use by another program")
                                                           : winio::SystemText(code);
        return false;
    }
    m_hUsb = h;
    return true;
}

void CPortUsb::ClosePort()
{
    LogScope scope("CPortUsb::ClosePort");
    if (m_hUsb) {
        ::CancelIo(handleOf(m_hUsb));
        ::CloseHandle(handleOf(m_hUsb));
        m_hUsb = nullptr;
    }
}

uint32_t CPortUsb::Read(uint8_t *buffer, uint32_t length)
{
    LogScope scope("CPortUsb::Read");
    if (!buffer || length == 0 || !m_hUsb || m_cancelled.load())
        return 0;
    // A read that times out is cancelled before the call returns, so a
    // later Read gets the next data normally.
    const uint32_t count = winio::Transfer(handleOf(m_hUsb), handleOf(m_hCancel), winio::Direction::Read, buffer,
                                           length, kReadTimeoutMs, "CPortUsb::Read");
    WriteLog("CPortUsb::Read : %u bytes", count);
    return count;
}

uint32_t CPortUsb::Write(const uint8_t *buffer, uint32_t length)
{
    LogScope scope("CPortUsb::Write");
    if (!buffer || length == 0 || !m_hUsb || m_cancelled.load())
        return 0;
    // A printer that stopped taking data does not hold the exchange for
    // ever: the same bound as on the other platforms.
    const unsigned long bound = kWriteTimeoutMs + static_cast<unsigned long>(kWriteMsPerByte) * length;
    const uint32_t count = winio::Transfer(handleOf(m_hUsb), handleOf(m_hCancel), winio::Direction::Write,
                                           const_cast<uint8_t *>(buffer), length, bound, "CPortUsb::Write");
    WriteLog("CPortUsb::Write : %u bytes", count);
    return count;
}
