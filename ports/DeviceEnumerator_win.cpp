/*
 * Lists the serial ports and USB printers of a Windows machine by fetching raw entries from a
 * WindowsDeviceList, passing them to the windowsdevices functions that build the returned lists,
 * and logging the counts.
 */
#include "DeviceEnumerator.h"

#include "DiagnosticLog.h"
#include "LogScope.h"
#include "WindowsDeviceList.h"

// A null list selects the system's own; the pointer is tested before it is moved from.
DeviceEnumerator::DeviceEnumerator(std::shared_ptr<const WindowsDeviceList> devices)
    : m_devices(devices ? std::move(devices) : SystemWindowsDeviceList())
{
}

QStringList DeviceEnumerator::SerialPorts() const
{
    LogScope scope("DeviceEnumerator::SerialPorts");
    const QStringList names = m_devices->SerialCommNames();
    const QStringList ports = windowsdevices::SerialPorts(names);
    WriteLog("DeviceEnumerator::SerialPorts : %d ports of %d mapped", int(ports.size()), int(names.size()));
    return ports;
}

QStringList DeviceEnumerator::UsbPrinterPaths() const
{
    LogScope scope("DeviceEnumerator::UsbPrinterPaths");
    const std::vector<UsbPrintInterface> devices = m_devices->UsbPrintInterfaces();
    for (const UsbPrintInterface &device : devices) {
        // value(0) gives an empty text for a device without hardware ids, where indexing would be
        // out of range.
        WriteLog("DeviceEnumerator::UsbPrinterPaths : %s (%s)", qUtf8Printable(device.devicePath),
                 qUtf8Printable(device.hardwareIds.value(0)));
    }
    const QStringList paths = windowsdevices::UsbPrinterPaths(devices);
    WriteLog("DeviceEnumerator::UsbPrinterPaths : %d printers", int(paths.size()));
    return paths;
}
