#pragma once

#include <QString>

#include <cstdint>
#include <string>

// Overlapped transfers on a Windows device handle, shared by the serial and
// the USB port: each waits with an event of its own, ends at its bound or at
// once when the port's cancel event is set, and leaves nothing pending.
namespace winio {

enum class Direction { Read, Write };

// No bound of the call's own: the device's time-outs (COMMTIMEOUTS) decide.
inline constexpr unsigned long kDeviceBound = 0xFFFFFFFFul;

// One overlapped ReadFile or WriteFile of up to 'length' bytes on 'device'.
// Waits for it at most waitMs (or kDeviceBound), and no longer once
// 'cancelEvent' is set; a transfer that ran out of time or was given up is
// cancelled and its end awaited. The bytes moved; 'who' prefixes the log.
uint32_t Transfer(void *device, void *cancelEvent, Direction direction, uint8_t *buffer, uint32_t length,
                  unsigned long waitMs, const char *who);

// The name to open for a port as the user names it: "COM3:" and "COM12"
// become "\\.\COM3" and "\\.\COM12" (the form that works for every COM
// number); a device interface path stays as it is.
std::wstring DevicePathFor(const QString &port);

// The system's words for an error code.
QString SystemText(unsigned long code);

} // namespace winio
