#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What Windows reports about the devices a printer cable can be: the small
// interface between the device listing and the Win32 calls behind it
// (WindowsDeviceList_win.cpp), so that the listing is tested against
// recorded answers. The conversions below hold the logic; they are plain
// functions and build on every platform.

// One present device interface of the USB printer class.
struct UsbPrintInterface
{
    // As SetupDiGetDeviceInterfaceDetail gives it; what CreateFile opens.
    QString devicePath;
    // The device's SPDRP_HARDWAREID strings, most specific first
    // ("USB\VID_04B8&PID_0202&REV_0100", "USB\VID_04B8&PID_0202").
    QStringList hardwareIds;
};

class WindowsDeviceList
{
public:
    virtual ~WindowsDeviceList() = default;
    // The present interfaces of GUID_DEVINTERFACE_USBPRINT, in enumeration
    // order; empty when none or when the system cannot be asked (logged).
    virtual std::vector<UsbPrintInterface> UsbPrintInterfaces() const = 0;
    // The serial ports the system maps: the data of the values under
    // HKLM\HARDWARE\DEVICEMAP\SERIALCOMM ("COM3"), in registry order.
    virtual QStringList SerialCommNames() const = 0;
};

namespace windowsdevices {

// "vid_xxxx&pid_xxxx" (lower case) from the first hardware id, else from
// the device path, that names both; empty when none does.
QString UsbIdsOf(const UsbPrintInterface &device);

// The USB device paths to list, in enumeration order, each once. A path
// that carries its identifiers in another case is given in lower case (the
// system looks device names up regardless of case), so that the
// case-sensitive filters find them. Interfaces without a path are left
// out; a path without identifiers is kept as it is (it passes no vendor
// filter).
QStringList UsbPrinterPaths(const std::vector<UsbPrintInterface> &devices);

// The port names to list: "COMn:" for every name that is a COM port
// (COMn, COMn: or \\.\COMn, any case, n from 1 to 999), in numeric order,
// each once. Anything else is left out.
QStringList SerialPorts(const QStringList &commNames);

// The number of a COM port name as above; 0 when it is none.
int ComPortNumber(const QString &name);

} // namespace windowsdevices

#ifdef _WIN32
#include <memory>
// SetupAPI and the registry of this machine.
std::shared_ptr<const WindowsDeviceList> SystemWindowsDeviceList();
#endif
