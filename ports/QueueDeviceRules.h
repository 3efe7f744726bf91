#pragma once

#include <QString>
#include <cstdint>

struct PrintQueue;

// How a print system names the device of a queue, and so which queues the
// driver port swap moves: CUPS gives device URIs (usb://..., serial:...),
// the Windows spooler port names (USB001, COM3:). Both sets of rules are
// plain functions and build everywhere, so each is tested on any platform.
struct QueueDeviceRules
{
    // Where a moved queue points meanwhile.
    const char *movedAside;
    // Does the queue sit on a port of the interface type (0 USB, 1 serial)?
    bool (*matchesInterface)(const PrintQueue &queue, uint32_t interfaceType);
    // Is the device one a queue could have been moved off, for any type?
    bool (*isMovable)(const QString &device);
};

namespace queuedevices {

inline constexpr char kCupsMovedAside[] = "file:/dev/null";
inline constexpr char kSpoolerMovedAside[] = "FILE:";
#ifdef _WIN32
inline constexpr const char *kNativeMovedAside = kSpoolerMovedAside;
#else
inline constexpr const char *kNativeMovedAside = kCupsMovedAside;
#endif

// CUPS: USB queues by usb: URIs or a backend path that starts with /usb/,
// and only when not forced one-way; serial queues by serial: URIs. Moved
// queues print to file:/dev/null, the one file device a default CUPS takes.
const QueueDeviceRules &Cups();

// The Windows spooler: a port name that contains "USB" (any case) on a
// queue with bidirectional support, or one that contains "COM" for serial,
// whatever its attributes. Moved queues print to "FILE:".
const QueueDeviceRules &Spooler();

// The rules of this platform's own print system.
const QueueDeviceRules &Native();

} // namespace queuedevices
