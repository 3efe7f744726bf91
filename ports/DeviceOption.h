#pragma once

#include <QString>
#include <cstdint>

// Interface types of a connection.
inline constexpr uint32_t DEVICE_INTERFACE_USB = 0;
inline constexpr uint32_t DEVICE_INTERFACE_SERIAL = 1;

// Flow control codes: the index in the device dialog's list.
inline constexpr uint32_t FLOW_CONTROL_HARDWARE = 0;
inline constexpr uint32_t FLOW_CONTROL_XON_XOFF = 1;
inline constexpr uint32_t FLOW_CONTROL_NONE = 2;

// The settings of one USB or serial connection, passed by value.
struct DEVICE_OPTION
{
    QString strPort;                 // USB: device path; serial: the tty device (e.g. /dev/ttyS0)
    uint32_t dwInterfaceType = DEVICE_INTERFACE_USB;
    uint32_t dwBaudRate = 115200;
    uint32_t dwDataBits = 8;
    uint32_t dwStopBits = 0;         // 0 one, 1 one and a half, 2 two
    uint32_t dwParity = 0;           // 0 none, 1 odd, 2 even
    uint32_t dwFlowControl = FLOW_CONTROL_HARDWARE;
    uint32_t dwReadIntervalTimeout = 10;
    uint32_t dwReadTotalTimeoutMultiplier = 10;
    uint32_t dwReadTotalTimeoutConstant = 10;
    uint32_t dwWriteTotalTimeoutMultiplier = 0;
    uint32_t dwWriteTotalTimeoutConstant = 0;
    uint32_t dwInBufSize = 8149;
    uint32_t dwOutBufSize = 8149;
};
