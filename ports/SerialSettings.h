#pragma once

#include "DeviceOption.h"

#include <QString>
#include <cstdint>
#ifdef _WIN32
struct _DCB;
struct _COMMTIMEOUTS;
#else
#include <termios.h>
#endif

// The five serial time-outs in milliseconds, in the order DEVICE_OPTION keeps them.
struct SerialTimeouts
{
    uint32_t readInterval = 0;
    uint32_t readTotalMultiplier = 0;
    uint32_t readTotalConstant = 0;
    uint32_t writeTotalMultiplier = 0;
    uint32_t writeTotalConstant = 0;
};

// The time-outs a serial open applies, chosen by baud rate: 9600 and above
// answer quickly, slower lines get a longer read constant.
SerialTimeouts SerialTimeoutsForBaud(uint32_t baudRate);

// Writes the time-outs into the record's five time-out fields.
void StoreSerialTimeouts(DEVICE_OPTION &option, const SerialTimeouts &timeouts);

// Total read and write bounds for a transfer of 'length' bytes.
uint32_t SerialReadTotalMs(const DEVICE_OPTION &option, uint32_t length);
uint32_t SerialWriteTotalMs(const DEVICE_OPTION &option, uint32_t length);

#ifndef _WIN32
// The termios speed constant for a baud rate; false for a rate the line
// discipline has no constant for.
bool SerialSpeedFor(uint32_t baudRate, speed_t *speed);

// Fills 'tio' with a raw line set up as the connection's settings ask:
// speed, data bits, parity, stop bits, CTS output flow and XON/XOFF.
// False with a reason for values the serial driver cannot take (the same
// combinations a DCB refuses, e.g. 1.5 stop bits with more than 5 data bits).
bool BuildSerialTermios(const DEVICE_OPTION &option, termios &tio, QString *reason);
#else
// Fills the members of 'dcb' (as GetCommState gave it) that the connection
// decides: speed, data bits, parity, stop bits, CTS and DSR output flow
// always, DTR and RTS on, XON/XOFF unless the flow control is "Hardware";
// everything else stays. False with a reason for a code that has no DCB
// value (SetCommState refuses the combinations the driver cannot take).
bool BuildSerialDcb(const DEVICE_OPTION &option, _DCB &dcb, QString *reason);
// The same time-outs for SetCommTimeouts.
void FillSerialCommTimeouts(const SerialTimeouts &timeouts, _COMMTIMEOUTS &out);
#endif
