/*
 * Lets FormatMessageW allocate the message, copies it into a QString, then frees the buffer.
 */
#include "SystemErrorText.h"

#include <windows.h>

QString SystemErrorText(unsigned long code)
{
    wchar_t *buffer = nullptr;
    // Without FORMAT_MESSAGE_IGNORE_INSERTS, a message holding %1 would need arguments, and none
    // are passed.
    const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                         | FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    const QString text = n > 0 && buffer ? QString::fromWCharArray(buffer, int(n)).trimmed() : QString();
    if (buffer)
        ::LocalFree(buffer);
    return text.isEmpty() ? QStringLiteral("system error %1").arg(code) : text;
}
