#pragma once

#include "DeviceIds.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#ifdef _WIN32
class WindowsDeviceList;
#endif

// Finds the serial ports and the USB printers of this machine: on Linux
// through sysfs, whose and /dev's roots are parameters so tests list a
// fixture tree; on Windows through SetupAPI and the registry's serial
// device map (WindowsDeviceList), which tests replace with recorded
// results. Filtering, order and names are the same on both.
class DeviceEnumerator
{
public:
    // Asked for every hidden product found, so that the caller's setting
    // (the tool's PREFERENCE[2]) takes effect at the next refresh.
    using ShowHiddenQuery = std::function<bool()>;

#ifdef _WIN32
    // Null: the system's own lists.
    explicit DeviceEnumerator(std::shared_ptr<const WindowsDeviceList> devices = nullptr);
#else
    explicit DeviceEnumerator(QString sysRoot = QStringLiteral("/sys"),
                              QString devRoot = QStringLiteral("/dev"));
#endif
    virtual ~DeviceEnumerator() = default;

    // The serial ports with hardware behind them.
    // Linux: device nodes (ttyS, ttyUSB, ttyACM and the like): USB-serial
    // adapters (ttyUSB, then ttyACM) first, the rest in natural order: by
    // family, then by number (ttyS2 before ttyS10). 8250 slots without a
    // UART are left out.
    // Windows: port names "COMn:" in numeric order (COM2: before COM10:).
    virtual QStringList SerialPorts() const;

    // Every USB printer present, as USB device paths that carry the
    // lower-case identifiers the filters look for (vid_xxxx&pid_xxxx).
    // Linux: in device-number order, "<dev>/usb/lpN#vid_xxxx&pid_xxxx#<usb
    // bus-port>", naming the device node.
    // Windows: in enumeration order, the device interface path, which the
    // USB port opens as it is (\\?\usb#vid_xxxx&pid_xxxx#...#{GUID}).
    virtual QStringList UsbPrinterPaths() const;

    // The present USB printers that pass the filter; true when any.
    bool GetAllUsbDevicePath(QStringList &list) const;

    // A path is kept when it contains one of the vendor ids and none of the
    // hidden product ids, or when showHidden. Case-sensitive, on the path as
    // built above.
    static bool PassesUsbFilter(const QString &path, const DeviceIds &ids, bool showHidden);
    // Without a query hidden products are never offered.
    void SetShowHiddenQuery(ShowHiddenQuery query) { m_showHidden = std::move(query); }

    // Natural order of device names: family first, then the trailing number.
    static bool NaturalLess(const QString &a, const QString &b);

private:
#ifdef _WIN32
    std::shared_ptr<const WindowsDeviceList> m_devices;
#else
    QString m_sysRoot;
    QString m_devRoot;
#endif
    ShowHiddenQuery m_showHidden;
};

// Display names of USB device paths: devices of the display product id are
// called "RX5", then RX5#1, RX5#1#2 ...; others show their path.
class UsbDisplayNames
{
public:
    explicit UsbDisplayNames(const DeviceIds &ids = DeviceIds::Current());
    // The name for the path, entered into the map.
    QString Add(const QString &path);
    void Clear() { m_map.clear(); }
    // Display name -> device path.
    const QMap<QString, QString> &Map() const { return m_map; }
    QString PathOf(const QString &name) const { return m_map.value(name); }

private:
    QString m_displayProductId;
    QMap<QString, QString> m_map;
};
