// The serial settings that are the same on every platform: the time-outs
// by baud rate. The line's own settings are in SerialSettings_linux.cpp
// (termios) and SerialSettings_win.cpp (DCB).
#include "SerialSettings.h"

SerialTimeouts SerialTimeoutsForBaud(uint32_t baudRate)
{
    if (baudRate >= 9600)
        return {10, 5, 20, 5, 3000};
    return {10, 10, 100, 5, 3000};
}

void StoreSerialTimeouts(DEVICE_OPTION &option, const SerialTimeouts &t)
{
    option.dwReadIntervalTimeout = t.readInterval;
    option.dwReadTotalTimeoutMultiplier = t.readTotalMultiplier;
    option.dwReadTotalTimeoutConstant = t.readTotalConstant;
    option.dwWriteTotalTimeoutMultiplier = t.writeTotalMultiplier;
    option.dwWriteTotalTimeoutConstant = t.writeTotalConstant;
}

uint32_t SerialReadTotalMs(const DEVICE_OPTION &option, uint32_t length)
{
    const uint64_t total = uint64_t(option.dwReadTotalTimeoutMultiplier) * length
                           + option.dwReadTotalTimeoutConstant;
    return total > UINT32_MAX ? UINT32_MAX : uint32_t(total);
}

uint32_t SerialWriteTotalMs(const DEVICE_OPTION &option, uint32_t length)
{
    const uint64_t total = uint64_t(option.dwWriteTotalTimeoutMultiplier) * length
                           + option.dwWriteTotalTimeoutConstant;
    return total > UINT32_MAX ? UINT32_MAX : uint32_t(total);
}
