#pragma once

#include "DeviceOption.h"

#include <QString>
#include <cstdint>
#include <termios.h>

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

// The termios speed constant for a baud rate; false for a rate the line
// discipline has no constant for.
bool SerialSpeedFor(uint32_t baudRate, speed_t *speed);

// Fills 'tio' with a raw line set up as the connection's settings ask:
// speed, data bits, parity, stop bits, CTS output flow and XON/XOFF.
// False with a reason for values the serial driver cannot take (the same
// combinations a DCB refuses, e.g. 1.5 stop bits with more than 5 data bits).
bool BuildSerialTermios(const DEVICE_OPTION &option, termios &tio, QString *reason);
