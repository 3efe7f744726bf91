#include "DeviceConnection.h"

#include "CPortMng.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "PortFactory.h"

#include <algorithm>

namespace {
// The ports that connected in this run, one per interface type, with the
// serial settings they connected with (list indexes).
struct ConnectedPort
{
    QString port;
    int settings[5] = {DeviceConnection::kDefaultBaudIndex, DeviceConnection::kDefaultDataBitsIndex,
                       DeviceConnection::kDefaultParityIndex, DeviceConnection::kDefaultStopBitsIndex,
                       DeviceConnection::kDefaultFlowIndex};
};

ConnectedPort &lastConnected(uint32_t type)
{
    static ConnectedPort usb, serial;
    return type == DEVICE_INTERFACE_SERIAL ? serial : usb;
}
} // namespace

QString DeviceConnection::LastSerialPort()
{
    return lastConnected(DEVICE_INTERFACE_SERIAL).port;
}

void DeviceConnection::ForgetLastSerialPort()
{
    lastConnected(DEVICE_INTERFACE_SERIAL) = ConnectedPort();
    lastConnected(DEVICE_INTERFACE_USB) = ConnectedPort();
}

DeviceConnection::DeviceConnection(std::shared_ptr<DeviceEnumerator> enumerator)
    : m_enumerator(std::move(enumerator))
{
    if (!m_enumerator)
        m_enumerator = std::make_shared<DeviceEnumerator>();
}

const QStringList &DeviceConnection::BaudRateEntries()
{
    // "38400" twice, as the dialog has always offered it; both mean 38400.
    static const QStringList entries = {"2400", "4800", "9600", "19200", "38400", "38400", "57600", "115200"};
    return entries;
}

const QStringList &DeviceConnection::DataBitsEntries()
{
    static const QStringList entries = {"5", "6", "7", "8"};
    return entries;
}

const QStringList &DeviceConnection::ParityEntries()
{
    static const QStringList entries = {"Even", "Odd", "None"};
    return entries;
}

const QStringList &DeviceConnection::StopBitsEntries()
{
    static const QStringList entries = {"1", "1.5", "2"};
    return entries;
}

const QStringList &DeviceConnection::FlowControlEntries()
{
    static const QStringList entries = {"Hardware", "Xon/Xoff", "None"};
    return entries;
}

const QStringList &DeviceConnection::Entries(SerialSetting setting)
{
    switch (setting) {
    case SerialSetting::BaudRate: return BaudRateEntries();
    case SerialSetting::DataBits: return DataBitsEntries();
    case SerialSetting::Parity: return ParityEntries();
    case SerialSetting::StopBits: return StopBitsEntries();
    case SerialSetting::FlowControl: return FlowControlEntries();
    }
    return BaudRateEntries();
}

uint32_t DEVICE_OPTION::*DeviceConnection::OptionField(SerialSetting setting)
{
    switch (setting) {
    case SerialSetting::BaudRate: return &DEVICE_OPTION::dwBaudRate;
    case SerialSetting::DataBits: return &DEVICE_OPTION::dwDataBits;
    case SerialSetting::Parity: return &DEVICE_OPTION::dwParity;
    case SerialSetting::StopBits: return &DEVICE_OPTION::dwStopBits;
    case SerialSetting::FlowControl: return &DEVICE_OPTION::dwFlowControl;
    }
    return &DEVICE_OPTION::dwBaudRate;
}

uint32_t DeviceConnection::OptionValue(SerialSetting setting, int index)
{
    const QStringList &entries = Entries(setting);
    index = clampIndex(index, entries);
    switch (setting) {
    case SerialSetting::BaudRate:
    case SerialSetting::DataBits:
        return entries.at(index).toUInt();
    case SerialSetting::Parity: {
        static constexpr uint32_t parityCodes[] = {2, 1, 0}; // Even, Odd, None
        return parityCodes[index];
    }
    case SerialSetting::StopBits:     // 1, 1.5, 2: the codes are the positions
    case SerialSetting::FlowControl:  // FLOW_CONTROL_HARDWARE, _XON_XOFF, _NONE
        return uint32_t(index);
    }
    return 0;
}

int DeviceConnection::EntryIndex(SerialSetting setting, uint32_t value)
{
    const int count = int(Entries(setting).size());
    for (int i = 0; i < count; ++i) {
        if (OptionValue(setting, i) == value)
            return i;
    }
    return -1;
}

int DeviceConnection::SelectedIndex(SerialSetting setting) const
{
    switch (setting) {
    case SerialSetting::BaudRate: return m_baud;
    case SerialSetting::DataBits: return m_dataBits;
    case SerialSetting::Parity: return m_parity;
    case SerialSetting::StopBits: return m_stopBits;
    case SerialSetting::FlowControl: return m_flow;
    }
    return 0;
}

int DeviceConnection::clampIndex(int index, const QStringList &entries)
{
    if (index < 0)
        return 0;
    return index >= entries.size() ? int(entries.size()) - 1 : index;
}

void DeviceConnection::SetInterfaceType(uint32_t type)
{
    m_interfaceType = type == DEVICE_INTERFACE_SERIAL ? DEVICE_INTERFACE_SERIAL : DEVICE_INTERFACE_USB;
    if (m_interfaceType == DEVICE_INTERFACE_SERIAL)
        m_usbDevicePaths.clear();
    FillLists();
}

void DeviceConnection::SetSelectedPort(int index)
{
    m_selectedPort = m_hasPorts && index >= 0 ? clampIndex(index, m_portEntries) : -1;
}

void DeviceConnection::FillLists(bool keepChoice)
{
    LogScope scope("DeviceConnection::FillLists");
    // The user's choice, as a device path (USB names are given anew).
    QString chosen;
    if (keepChoice && m_hasPorts && m_selectedPort >= 0 && m_selectedPort < m_portEntries.size()) {
        chosen = m_interfaceType == DEVICE_INTERFACE_USB ? usbPathOf(m_portEntries.at(m_selectedPort))
                                                         : m_portEntries.at(m_selectedPort);
    }
    m_portEntries = {m_noPortsText};
    m_selectedPort = -1;
    m_hasPorts = false;

    // Listed ports as device paths, in list order.
    QStringList paths;
    if (m_interfaceType == DEVICE_INTERFACE_USB) {
        listUsbPrinters(&m_usbDevicePaths, &m_otherUsbPaths);
        m_recognisedUsb = int(m_usbDevicePaths.size());
        m_names = UsbDisplayNames(DeviceIds::Current());
        m_otherNames.clear();
        if (!m_usbDevicePaths.isEmpty())
            m_portEntries.clear();
        for (const QString &path : std::as_const(m_usbDevicePaths)) {
            if (!m_otherUsbPaths.contains(path)) {
                m_portEntries << m_names.Add(path);
            } else {
                const QString name = m_otherUsbFormat.arg(path);
                m_otherNames.insert(name, path);
                m_portEntries << name;
                --m_recognisedUsb;
            }
        }
        paths = m_usbDevicePaths;
    } else {
        QStringList ports = m_enumerator->SerialPorts();
        for (const QString &extra : m_extraSerialPorts) {
            if (!extra.isEmpty() && !ports.contains(extra))
                ports << extra;
        }
        if (!ports.isEmpty())
            m_portEntries = ports;
        paths = ports;
    }
    m_hasPorts = !paths.isEmpty();

    // A port that merely exists is no choice: /dev/ttyS0 has a UART on many
    // machines (a console, an onboard COM port) without a printer behind it.
    const ConnectedPort &last = lastConnected(m_interfaceType);
    const int keptAt = chosen.isEmpty() ? -1 : int(paths.indexOf(chosen));
    const int lastAt = last.port.isEmpty() ? -1 : int(paths.indexOf(last.port));
    m_selectedPort = keptAt >= 0 ? keptAt : lastAt;
    if (m_interfaceType == DEVICE_INTERFACE_SERIAL && !keepChoice) {
        // The settings the chosen port connected with; the defaults otherwise.
        // The serial lists are shown with them even without a port.
        const ConnectedPort settings = lastAt >= 0 ? last : ConnectedPort();
        m_baud = settings.settings[int(SerialSetting::BaudRate)];
        m_dataBits = settings.settings[int(SerialSetting::DataBits)];
        m_parity = settings.settings[int(SerialSetting::Parity)];
        m_stopBits = settings.settings[int(SerialSetting::StopBits)];
        m_flow = settings.settings[int(SerialSetting::FlowControl)];
    }
    WriteLog("DeviceConnection::FillLists : type = %u, %d ports, chosen %d", m_interfaceType,
             m_hasPorts ? int(m_portEntries.size()) : 0, m_selectedPort);
}

void DeviceConnection::SetShowOtherUsbPrinters(bool show)
{
    if (show == m_showOtherUsb)
        return;
    m_showOtherUsb = show;
    if (m_interfaceType == DEVICE_INTERFACE_USB)
        FillLists(true);
}

void DeviceConnection::listUsbPrinters(QStringList *listed, QStringList *others) const
{
    m_enumerator->GetAllUsbDevicePath(*listed);
    // Printers whose vendor is not configured at all; a configured vendor's
    // hidden products stay hidden.
    const DeviceIds &ids = DeviceIds::Current();
    others->clear();
    for (const QString &path : m_enumerator->UsbPrinterPaths()) {
        const bool configuredVendor = std::any_of(ids.vendorIds.cbegin(), ids.vendorIds.cend(), [&](const QString &id) {
            return !id.isEmpty() && path.contains(id);
        });
        if (!configuredVendor && !listed->contains(path))
            *others << path;
    }
    if (m_showOtherUsb)
        *listed << *others;
}

QString DeviceConnection::usbPathOf(const QString &name) const
{
    const auto other = m_otherNames.constFind(name);
    return other != m_otherNames.cend() ? other.value() : m_names.PathOf(name);
}

bool DeviceConnection::OnRefreshTimer()
{
    LogScope scope("DeviceConnection::OnRefreshTimer");
    if (m_interfaceType == DEVICE_INTERFACE_SERIAL) {
        return false;
    }
    QStringList now, others;
    listUsbPrinters(&now, &others);
    bool changed = now.isEmpty() || now.size() != m_usbDevicePaths.size() || others != m_otherUsbPaths;
    for (const QString &path : now) {
        if (!CheckSameItemExist(path))
            changed = true;
    }
    WriteLog("DeviceConnection::OnRefreshTimer : %d printers, %s", int(now.size()),
             changed ? "lists filled again" : "unchanged");
    if (changed)
        FillLists(true);
    return changed;
}

void DeviceConnection::UpdateDeviceOptionStructure()
{
    LogScope scope("UpdateDeviceOptionStructure");
    const QString selected = ConnectEnabled() && m_selectedPort < m_portEntries.size()
                                 ? m_portEntries.at(m_selectedPort)
                                 : QString();
    if (m_interfaceType == DEVICE_INTERFACE_USB) {
        m_stDevOption.strPort = usbPathOf(selected);
        m_stDevOption.dwInterfaceType = DEVICE_INTERFACE_USB;
    } else {
        m_stDevOption.strPort = selected;
        m_stDevOption.dwInterfaceType = DEVICE_INTERFACE_SERIAL;
        for (SerialSetting setting : kSerialSettings)
            m_stDevOption.*OptionField(setting) = OptionValue(setting, SelectedIndex(setting));
    }
    // The serial time-outs are the port's: it chooses them by baud rate
    // at every open.
    m_stDevOption.dwInBufSize = kBufferSize;
    m_stDevOption.dwOutBufSize = kBufferSize;
    WriteLog("UpdateDeviceOptionStructure : port = %s, type = %u", m_stDevOption.strPort.toUtf8().constData(),
             m_stDevOption.dwInterfaceType);
}

bool DeviceConnection::CheckDeviceConnection()
{
    LogScope scope("CheckDeviceConnection");
    // A port of its own for the test open, gone with it: the exchanges
    // after the dialog make theirs from m_stDevOption.
    const std::unique_ptr<CPortMng> port = CreatePortFor(m_stDevOption);
    bool ok = false;
    m_openFailure = DeviceOpenFailure();
    if (port) {
        ok = port->OpenPort();
        if (ok)
            port->ClosePort();
        else
            m_openFailure = port->OpenFailure();
    }
    WriteLog("CheckDeviceConnection : %s", ok ? "opened" : "failed");
    return ok;
}

int DeviceConnection::Connect()
{
    LogScope scope("DeviceConnection::Connect");
    UpdateDeviceOptionStructure();
    const int result = CheckDeviceConnection() ? kResultConnected : kResultNotOpened;
    if (result == kResultConnected) {
        // Offered again at the next showing, with the settings it took.
        ConnectedPort &last = lastConnected(m_stDevOption.dwInterfaceType);
        last.port = m_stDevOption.strPort;
        for (SerialSetting setting : kSerialSettings)
            last.settings[int(setting)] = SelectedIndex(setting);
    }
    WriteLog("DeviceConnection::Connect : result = %d", result);
    return result;
}
