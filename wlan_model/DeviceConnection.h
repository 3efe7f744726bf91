#pragma once

#include "DeviceEnumerator.h"
#include "DeviceOpenFailure.h"
#include "DeviceOption.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

// What the device connection dialog knows and does, without widgets: the
// port list for the chosen interface type, the serial lists with their
// defaults, the USB refresh, building DEVICE_OPTION and the test open. The
// dialog widget shows this state and forwards the user's choices.
class DeviceConnection
{
public:
    // Dialog results.
    static constexpr int kResultConnected = 1;
    static constexpr int kResultNotOpened = 2;
    static constexpr int kResultCancelled = 3;
    static constexpr int kRefreshIntervalMs = 5000;
    static constexpr uint32_t kBufferSize = 8149;

    explicit DeviceConnection(std::shared_ptr<DeviceEnumerator> enumerator = std::make_shared<DeviceEnumerator>());

    // The serial lists, in the order the dialog shows them. Parity and flow
    // control texts are the English ones; the widget may show translations
    // in the same order.
    static const QStringList &BaudRateEntries();
    static const QStringList &DataBitsEntries();
    static const QStringList &ParityEntries();
    static const QStringList &StopBitsEntries();
    static const QStringList &FlowControlEntries();
    static constexpr int kDefaultBaudIndex = 7;   // "115200"
    static constexpr int kDefaultDataBitsIndex = 3; // "8"
    static constexpr int kDefaultParityIndex = 2; // "None"
    static constexpr int kDefaultStopBitsIndex = 0; // "1"
    static constexpr int kDefaultFlowIndex = 0;   // "Hardware"

    // The five serial lists by name, with the DEVICE_OPTION field each one
    // fills and the value an entry stands for. The dialog and corvanectl's
    // connection options both go through these, so they offer the same
    // values and mean the same by them.
    enum class SerialSetting { BaudRate, DataBits, Parity, StopBits, FlowControl };
    static constexpr SerialSetting kSerialSettings[] = {SerialSetting::BaudRate, SerialSetting::DataBits,
                                                         SerialSetting::Parity, SerialSetting::StopBits,
                                                         SerialSetting::FlowControl};
    static const QStringList &Entries(SerialSetting setting);
    static uint32_t DEVICE_OPTION::*OptionField(SerialSetting setting);
    // The value of entry 'index' (clamped into the list).
    static uint32_t OptionValue(SerialSetting setting, int index);
    // The first entry standing for 'value'; -1 when none does.
    static int EntryIndex(SerialSetting setting, uint32_t value);

    // The only port entry when nothing was found (string 147).
    void SetNoPortsText(const QString &text) { m_noPortsText = text; }

    uint32_t InterfaceType() const { return m_interfaceType; }
    // Changes the type and fills the lists again.
    void SetInterfaceType(uint32_t type);

    // Serial device nodes that are offered although the system does not list
    // them (pseudo-terminals); kept across refills.
    void SetExtraSerialPorts(const QStringList &ports) { m_extraSerialPorts = ports; }

    // Empties and refills the lists for the current type. Only a port that
    // connected in this run of the tool is chosen beforehand (for serial with
    // the settings it connected with); otherwise no port is chosen and the
    // serial lists show their defaults, so Connect waits for the user's
    // choice. With keepChoice (the USB refresh) a port the user chose stays
    // chosen while it is listed.
    void FillLists(bool keepChoice = false);

    // The serial port of the last successful Connect in this process; empty
    // before the first.
    static QString LastSerialPort();
    // Forgets the ports (USB and serial) and settings of earlier connects.
    static void ForgetLastSerialPort();

    // The port list as shown: display names (USB) or device nodes (serial),
    // or the single "no ports" entry.
    QStringList PortEntries() const { return m_portEntries; }
    bool HasPorts() const { return m_hasPorts; }
    // A port is listed and chosen.
    bool ConnectEnabled() const { return m_hasPorts && m_selectedPort >= 0; }
    bool SerialControlsShown() const { return m_interfaceType == DEVICE_INTERFACE_SERIAL; }

    // -1 while no port is chosen.
    int SelectedPort() const { return m_selectedPort; }
    void SetSelectedPort(int index);
    int SelectedBaud() const { return m_baud; }
    int SelectedDataBits() const { return m_dataBits; }
    int SelectedParity() const { return m_parity; }
    int SelectedStopBits() const { return m_stopBits; }
    int SelectedFlowControl() const { return m_flow; }
    int SelectedIndex(SerialSetting setting) const;
    void SetSelectedBaud(int index) { m_baud = clampIndex(index, BaudRateEntries()); }
    void SetSelectedDataBits(int index) { m_dataBits = clampIndex(index, DataBitsEntries()); }
    void SetSelectedParity(int index) { m_parity = clampIndex(index, ParityEntries()); }
    void SetSelectedStopBits(int index) { m_stopBits = clampIndex(index, StopBitsEntries()); }
    void SetSelectedFlowControl(int index) { m_flow = clampIndex(index, FlowControlEntries()); }

    // usblp printers of vendors that are not configured may have no WLAN
    // module: they are listed only when asked for, after the recognised
    // ones, each under the name the marker format gives it ("%1" is the
    // device path; the dialog's text says "not recognised").
    void SetShowOtherUsbPrinters(bool show);
    bool ShowsOtherUsbPrinters() const { return m_showOtherUsb; }
    void SetOtherUsbPrinterFormat(const QString &format) { m_otherUsbFormat = format; }
    // Of the last USB fill: recognised printers listed, and printers of
    // other vendors present (listed or not).
    int RecognisedUsbPrinters() const { return m_recognisedUsb; }
    int OtherUsbPrinters() const { return int(m_otherUsbPaths.size()); }
    bool IsOtherUsbPrinter(const QString &path) const { return m_otherUsbPaths.contains(path); }

    // The USB device list of the last fill (other printers included when
    // they are shown).
    QStringList UsbDevicePaths() const { return m_usbDevicePaths; }
    bool GetAllUsbDevicePath(QStringList &list) const { return m_enumerator->GetAllUsbDevicePath(list); }
    bool CheckSameItemExist(const QString &path) const { return m_usbDevicePaths.contains(path); }

    // The 5-second tick: for USB, lists the printers again and refills when
    // the set changed or is empty. True when the lists were refilled.
    bool OnRefreshTimer();

    void UpdateDeviceOptionStructure();
    // Hands the settings to the port of their type and opens and closes it.
    bool CheckDeviceConnection();
    // Connect: build, test-open; kResultConnected or kResultNotOpened.
    int Connect();
    // Why the last test-open failed (Reason::None after a success). The page
    // shows DeviceOpenFailureText(OpenFailure()) when it is not empty: the
    // device and the group this user lacks.
    DeviceOpenFailure OpenFailure() const { return m_openFailure; }
    // Cancel or Escape.
    static int Cancel() { return kResultCancelled; }

    DEVICE_OPTION m_stDevOption;

private:
    static int clampIndex(int index, const QStringList &entries);
    // The printers to list (the recognised ones, then the others when shown)
    // and the printers of vendors that are not configured.
    void listUsbPrinters(QStringList *listed, QStringList *others) const;
    QString usbPathOf(const QString &name) const;

    std::shared_ptr<DeviceEnumerator> m_enumerator;
    DeviceOpenFailure m_openFailure;
    uint32_t m_interfaceType = DEVICE_INTERFACE_USB;
    QString m_noPortsText = QStringLiteral("No Available Ports");
    QStringList m_extraSerialPorts;
    QStringList m_portEntries;
    QStringList m_usbDevicePaths;
    QStringList m_otherUsbPaths;
    int m_recognisedUsb = 0;
    bool m_showOtherUsb = false;
    QString m_otherUsbFormat = QStringLiteral("%1 (not recognised)");
    QMap<QString, QString> m_otherNames; // display name -> path
    UsbDisplayNames m_names;
    bool m_hasPorts = false;
    int m_selectedPort = -1;
    int m_baud = kDefaultBaudIndex;
    int m_dataBits = kDefaultDataBitsIndex;
    int m_parity = kDefaultParityIndex;
    int m_stopBits = kDefaultStopBitsIndex;
    int m_flow = kDefaultFlowIndex;
};
