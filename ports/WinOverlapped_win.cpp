#include "WinOverlapped.h"
#include "SystemErrorText.h"

#include "DiagnosticLog.h"

#include <QRegularExpression>

#include <windows.h>

namespace winio {

uint32_t Transfer(void *device, void *cancelEvent, Direction direction, uint8_t *buffer, uint32_t length,
                  unsigned long waitMs, const char *who)
{
    const HANDLE h = static_cast<HANDLE>(device);
    OVERLAPPED ov {};
    ov.hEvent = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!ov.hEvent) {
        WriteLog("%s : dwLastError = %d", who, int(::GetLastError()));
        return 0;
    }
    DWORD count = 0;
    const BOOL done = direction == Direction::Read ? ::ReadFile(h, buffer, length, &count, &ov)
                                                   : ::WriteFile(h, buffer, length, &count, &ov);
    if (!done) {
        count = 0;
        const DWORD code = ::GetLastError();
        if (code != ERROR_IO_PENDING) {
            WriteLog("%s : dwLastError = %d", who, int(code));
        } else {
            const HANDLE waits[2] = {ov.hEvent, static_cast<HANDLE>(cancelEvent)};
            const DWORD woke = ::WaitForMultipleObjects(cancelEvent ? 2 : 1, waits, FALSE, waitMs);
            if (woke != WAIT_OBJECT_0) {
                // Out of time or given up: the transfer ends here, and its
                // end is awaited so that no buffer is written to later.
                WriteLog("%s : %s", who, woke == WAIT_OBJECT_0 + 1 ? "cancelled" : "time-out");
                ::CancelIoEx(h, &ov);
            }
            if (!::GetOverlappedResult(h, &ov, &count, TRUE)) {
                const DWORD result = ::GetLastError();
                if (result != ERROR_OPERATION_ABORTED)
                    WriteLog("%s : dwLastError = %d", who, int(result));
            }
        }
    }
    ::CloseHandle(ov.hEvent);
    return uint32_t(count);
}

std::wstring DevicePathFor(const QString &port)
{
    static const QRegularExpression com(QStringLiteral("^COM([0-9]+):?$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(port);
    const QString name = m.hasMatch() ? QStringLiteral("\\\\.\\COM") + m.captured(1) : port;
    return name.toStdWString();
}

QString SystemText(unsigned long code)
{
    return SystemErrorText(code);
}

} // namespace winio
