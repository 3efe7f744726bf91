#include "CPortCom.h"
#include "CPortUsb.h"
#include "DeviceConnection.h"
#include "DeviceEnumerator.h"
#include "DeviceNodes.h"
#include "PortHeld.h"
#include "PtyPair.h"
#include "SysfsFixture.h"

#include <QtTest>

Q_DECLARE_METATYPE(DeviceConnection::SerialSetting)

// The device connection dialog's state over a fake sysfs tree; the test open
// goes through a real pseudo-terminal.
class TestDeviceConnection : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DeviceIds::SetCurrent(TestDeviceIds());
        DeviceConnection::ForgetLastSerialPort();
    }

    void withoutUsbPrinters();
    void usbNamesAndChoice();
    void refreshesWhenPrintersChange();
    void serialDefaultsWithoutPorts();
    void serialChoices_data();
    void serialChoices();
    void serialListValues_data();
    void serialListValues();
    void testOpen();
    void serialListOffersHardwareAdaptersFirst();
    void lastConnectedSerialPortIsPreselected();
};

void TestDeviceConnection::withoutUsbPrinters()
{
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "1234", "0200"); // not the maker's
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    connection.FillLists();
    QCOMPARE(connection.PortEntries(), QStringList({"No Available Ports"}));
    QVERIFY(!connection.ConnectEnabled());
    QVERIFY(!connection.SerialControlsShown());
    connection.SetNoPortsText(QStringLiteral("Keine Anschlüsse"));
    connection.FillLists();
    QCOMPARE(connection.PortEntries(), QStringList({"Keine Anschlüsse"}));
}

void TestDeviceConnection::usbNamesAndChoice()
{
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0200");
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa2", "0300");
    sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "aaa1", "0200");
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    connection.FillLists();
    QCOMPARE(connection.PortEntries(),
             QStringList({"RX5", "/dev/usb/lp1#vid_aaa2&pid_0300#1-2", "RX5#1"}));
    // Listed, but nothing chosen: Connect waits for the user.
    QCOMPARE(connection.SelectedPort(), -1);
    QVERIFY(!connection.ConnectEnabled());

    connection.SetSelectedPort(2);
    QVERIFY(connection.ConnectEnabled());
    connection.UpdateDeviceOptionStructure();
    QCOMPARE(connection.m_stDevOption.strPort, QStringLiteral("/dev/usb/lp2#vid_aaa1&pid_0200#1-3"));
    QCOMPARE(connection.m_stDevOption.dwInterfaceType, DEVICE_INTERFACE_USB);
    QCOMPARE(connection.m_stDevOption.dwInBufSize, 8149u);
    QCOMPARE(connection.m_stDevOption.dwOutBufSize, 8149u);
    // The serial time-outs are the port's own, chosen at each open: the
    // dialog leaves them as the record has them.
    QCOMPARE(connection.m_stDevOption.dwReadTotalTimeoutConstant, DEVICE_OPTION().dwReadTotalTimeoutConstant);
    QCOMPARE(connection.m_stDevOption.dwWriteTotalTimeoutConstant, DEVICE_OPTION().dwWriteTotalTimeoutConstant);
    QVERIFY(connection.CheckSameItemExist("/dev/usb/lp1#vid_aaa2&pid_0300#1-2"));
    QVERIFY(!connection.CheckSameItemExist("RX5"));
}

void TestDeviceConnection::refreshesWhenPrintersChange()
{
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0300");
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    connection.FillLists();
    const QString first = QStringLiteral("/dev/usb/lp0#vid_aaa1&pid_0300#1-1");
    QCOMPARE(connection.PortEntries(), QStringList({first}));
    QVERIFY(!connection.OnRefreshTimer());

    // A second printer plugged in: refilled, still nothing chosen.
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa1", "0200");
    QVERIFY(connection.OnRefreshTimer());
    QCOMPARE(connection.PortEntries(), QStringList({first, "RX5"}));
    QCOMPARE(connection.SelectedPort(), -1);
    connection.SetSelectedPort(1);
    QVERIFY(!connection.OnRefreshTimer());
    QCOMPARE(connection.SelectedPort(), 1);

    // Same count, different printer: the chosen one stays chosen where it
    // now stands.
    sys.removePrinter(QStringLiteral("lp0"));
    sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "aaa1", "0300");
    QVERIFY(connection.OnRefreshTimer());
    QCOMPARE(connection.PortEntries(), QStringList({"RX5", "/dev/usb/lp2#vid_aaa1&pid_0300#1-3"}));
    QCOMPARE(connection.SelectedPort(), 0);
    // The chosen one unplugged: no choice left.
    sys.removePrinter(QStringLiteral("lp1"));
    QVERIFY(connection.OnRefreshTimer());
    QCOMPARE(connection.SelectedPort(), -1);
    QVERIFY(!connection.ConnectEnabled());

    // All gone: every tick lists again until one comes back.
    sys.removePrinter(QStringLiteral("lp1"));
    sys.removePrinter(QStringLiteral("lp2"));
    QVERIFY(connection.OnRefreshTimer());
    QCOMPARE(connection.PortEntries(), QStringList({"No Available Ports"}));
    QVERIFY(!connection.ConnectEnabled());
    QVERIFY(connection.OnRefreshTimer());
}

void TestDeviceConnection::serialDefaultsWithoutPorts()
{
    SysfsFixture sys;
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    connection.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    QCOMPARE(connection.PortEntries(), QStringList({"No Available Ports"}));
    QVERIFY(!connection.ConnectEnabled());
    QVERIFY(connection.SerialControlsShown());
    QCOMPARE(DeviceConnection::BaudRateEntries().at(connection.SelectedBaud()), QStringLiteral("115200"));
    QCOMPARE(DeviceConnection::DataBitsEntries().at(connection.SelectedDataBits()), QStringLiteral("8"));
    QCOMPARE(DeviceConnection::ParityEntries().at(connection.SelectedParity()), QStringLiteral("None"));
    QCOMPARE(DeviceConnection::StopBitsEntries().at(connection.SelectedStopBits()), QStringLiteral("1"));
    QCOMPARE(DeviceConnection::FlowControlEntries().at(connection.SelectedFlowControl()), QStringLiteral("Hardware"));
    // The serial timer tick does nothing.
    QVERIFY(!connection.OnRefreshTimer());
}

void TestDeviceConnection::serialChoices_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("flow");
    QTest::addColumn<uint>("expBaud");
    QTest::addColumn<uint>("expDataBits");
    QTest::addColumn<uint>("expParity");
    QTest::newRow("defaults") << 7 << 3 << 2 << 0 << 0 << 115200u << 8u << 0u;
    QTest::newRow("fifth baud") << 4 << 3 << 2 << 0 << 0 << 38400u << 8u << 0u;
    QTest::newRow("sixth baud is the same") << 5 << 3 << 2 << 0 << 0 << 38400u << 8u << 0u;
    QTest::newRow("2400 5 even 1.5 xon") << 0 << 0 << 0 << 1 << 1 << 2400u << 5u << 2u;
    QTest::newRow("4800 7 odd 2 none") << 1 << 2 << 1 << 2 << 2 << 4800u << 7u << 1u;
}

void TestDeviceConnection::serialChoices()
{
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(int, flow);
    QFETCH(uint, expBaud);
    QFETCH(uint, expDataBits);
    QFETCH(uint, expParity);
    SysfsFixture sys;
    sys.addTty(QStringLiteral("ttyUSB0"), true);
    sys.addTty(QStringLiteral("ttyS0"), true, "4");
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    connection.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    QCOMPARE(connection.PortEntries(), QStringList({"/dev/ttyUSB0", "/dev/ttyS0"}));
    connection.SetSelectedPort(0);
    connection.SetSelectedBaud(baud);
    connection.SetSelectedDataBits(dataBits);
    connection.SetSelectedParity(parity);
    connection.SetSelectedStopBits(stopBits);
    connection.SetSelectedFlowControl(flow);
    connection.UpdateDeviceOptionStructure();
    const DEVICE_OPTION &o = connection.m_stDevOption;
    QCOMPARE(o.strPort, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(o.dwInterfaceType, DEVICE_INTERFACE_SERIAL);
    QCOMPARE(o.dwBaudRate, expBaud);
    QCOMPARE(o.dwDataBits, expDataBits);
    QCOMPARE(o.dwParity, expParity);
    QCOMPARE(o.dwStopBits, uint(stopBits));
    QCOMPARE(o.dwFlowControl, uint(flow));
    QCOMPARE(o.dwReadIntervalTimeout, DEVICE_OPTION().dwReadIntervalTimeout);
    QCOMPARE(o.dwReadTotalTimeoutMultiplier, DEVICE_OPTION().dwReadTotalTimeoutMultiplier);
    QCOMPARE(o.dwInBufSize, 8149u);
}

// Each list's entries and the DEVICE_OPTION values they stand for: the
// dialog and corvanectl read the same table.
void TestDeviceConnection::serialListValues_data()
{
    using S = DeviceConnection::SerialSetting;
    QTest::addColumn<S>("setting");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<uint>>("values");
    QTest::addColumn<uint>("field"); // the value lands in this DEVICE_OPTION field (offset)
    const auto offset = [](uint32_t DEVICE_OPTION::*member) {
        DEVICE_OPTION o;
        return uint(reinterpret_cast<const char *>(&(o.*member)) - reinterpret_cast<const char *>(&o));
    };
    QTest::newRow("baud rate") << S::BaudRate
                               << QStringList{"2400", "4800", "9600", "19200", "38400", "38400", "57600", "115200"}
                               << QList<uint>{2400, 4800, 9600, 19200, 38400, 38400, 57600, 115200}
                               << offset(&DEVICE_OPTION::dwBaudRate);
    QTest::newRow("data bits") << S::DataBits << QStringList{"5", "6", "7", "8"} << QList<uint>{5, 6, 7, 8}
                               << offset(&DEVICE_OPTION::dwDataBits);
    QTest::newRow("parity: none is 0") << S::Parity << QStringList{"Even", "Odd", "None"} << QList<uint>{2, 1, 0}
                                       << offset(&DEVICE_OPTION::dwParity);
    QTest::newRow("stop bits") << S::StopBits << QStringList{"1", "1.5", "2"} << QList<uint>{0, 1, 2}
                               << offset(&DEVICE_OPTION::dwStopBits);
    QTest::newRow("flow control") << S::FlowControl << QStringList{"Hardware", "Xon/Xoff", "None"}
                                  << QList<uint>{FLOW_CONTROL_HARDWARE, FLOW_CONTROL_XON_XOFF, FLOW_CONTROL_NONE}
                                  << offset(&DEVICE_OPTION::dwFlowControl);
}

void TestDeviceConnection::serialListValues()
{
    using S = DeviceConnection::SerialSetting;
    QFETCH(S, setting);
    QFETCH(QStringList, entries);
    QFETCH(QList<uint>, values);
    QFETCH(uint, field);
    QCOMPARE(DeviceConnection::Entries(setting), entries);
    DEVICE_OPTION o;
    QCOMPARE(uint(reinterpret_cast<const char *>(&(o.*DeviceConnection::OptionField(setting)))
                  - reinterpret_cast<const char *>(&o)),
             field);
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(uint(DeviceConnection::OptionValue(setting, i)), values.at(i));
        // Back to the first entry of that value (the second 38400 maps to the first).
        QCOMPARE(DeviceConnection::EntryIndex(setting, values.at(i)), int(values.indexOf(values.at(i))));
    }
    // Out of the list: clamped like a selection; unknown values have no entry.
    QCOMPARE(uint(DeviceConnection::OptionValue(setting, -1)), values.first());
    QCOMPARE(uint(DeviceConnection::OptionValue(setting, int(entries.size()))), values.last());
    QCOMPARE(DeviceConnection::EntryIndex(setting, 300), -1);
}

void TestDeviceConnection::testOpen()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    SysfsFixture sys;
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    // Pseudo-terminals are not listed by the system; they are offered when named.
    connection.SetExtraSerialPorts({pty.slavePath()});
    connection.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    QCOMPARE(connection.PortEntries(), QStringList({pty.slavePath()}));
    connection.SetSelectedPort(0);
    QCOMPARE(connection.Connect(), DeviceConnection::kResultConnected);
    QCOMPARE(connection.OpenFailure().reason, DeviceOpenFailure::Reason::None);
    QVERIFY(!PortHeld(pty.slavePath())); // the test open's port went with it
    QCOMPARE(connection.m_stDevOption.strPort, pty.slavePath());

    connection.SetExtraSerialPorts({QStringLiteral("/dev/ttyGone0")});
    connection.FillLists();
    connection.SetSelectedPort(0);
    QCOMPARE(connection.Connect(), DeviceConnection::kResultNotOpened);
    // Why, for the page's message: not a permission problem here.
    QCOMPARE(connection.OpenFailure().reason, DeviceOpenFailure::Reason::Other);
    QCOMPARE(connection.OpenFailure().device, QStringLiteral("/dev/ttyGone0"));

    // USB: the printer's device node is the pseudo-terminal.
    QTemporaryDir devRoot;
    QDir().mkpath(devRoot.filePath(QStringLiteral("usb")));
    QVERIFY(QFile::link(pty.slavePath(), devRoot.filePath(QStringLiteral("usb/lp0"))));
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0200");
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa1", "0300");
    sys.describeNode(pty.slavePath(), QStringLiteral("usbmisc"), QStringLiteral("lp0"), false);
    devicenodes::SetSysfsRoot(sys.root());
    auto realSysfs = qScopeGuard([] { devicenodes::SetSysfsRoot(QStringLiteral("/sys")); });
    DeviceConnection usb(std::make_shared<DeviceEnumerator>(sys.root(), devRoot.path()));
    usb.FillLists();
    QCOMPARE(usb.PortEntries().first(), QStringLiteral("RX5"));
    usb.SetSelectedPort(0);
    QCOMPARE(usb.Connect(), DeviceConnection::kResultConnected);
    QCOMPARE(usb.m_stDevOption.strPort, devRoot.path() + QStringLiteral("/usb/lp0#vid_aaa1&pid_0200#1-1"));
    QVERIFY(!PortHeld(pty.slavePath()));
    usb.SetSelectedPort(1); // lp1 has no node
    QCOMPARE(usb.Connect(), DeviceConnection::kResultNotOpened);

    // The dialog's results as its caller tells them apart: 1 connected,
    // 2 the test open failed, 3 cancelled (Cancel or Escape).
    QCOMPARE(DeviceConnection::kResultConnected, 1);
    QCOMPARE(usb.Connect(), 2);
    QCOMPARE(DeviceConnection::Cancel(), 3);
}

// Linux has ttyS0 to ttyS31 whether or not a UART is behind them: the list
// offers only ports with hardware, USB-serial adapters first, so the
// dialog no longer opens on a ttyS0 that leads nowhere.
void TestDeviceConnection::serialListOffersHardwareAdaptersFirst()
{
    SysfsFixture sys;
    for (int i = 0; i < 32; ++i)
        sys.addTty(QStringLiteral("ttyS%1").arg(i), true, i == 4 ? "4" : "0");
    sys.addTty(QStringLiteral("ttyACM0"), true);
    sys.addTty(QStringLiteral("ttyUSB1"), true);
    sys.addTty(QStringLiteral("tty1"), false);
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    connection.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    QCOMPARE(connection.PortEntries(), QStringList({"/dev/ttyUSB1", "/dev/ttyACM0", "/dev/ttyS4"}));
    // Hardware is no choice: nothing is chosen before the user does.
    QCOMPARE(connection.SelectedPort(), -1);
    QVERIFY(!connection.ConnectEnabled());

    // Only the empty slots: nothing to offer, Connect stays off.
    SysfsFixture empty;
    for (int i = 0; i < 32; ++i)
        empty.addTty(QStringLiteral("ttyS%1").arg(i), true, "0");
    DeviceConnection none(std::make_shared<DeviceEnumerator>(empty.root()));
    none.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    QCOMPARE(none.PortEntries(), QStringList({"No Available Ports"}));
    QVERIFY(!none.ConnectEnabled());
}

// The port of the last successful Connect in this run is chosen, with the
// serial settings it connected with, when the dialog shows again (a failed
// one is not remembered); once that port has gone nothing is chosen and the
// settings are the defaults again.
void TestDeviceConnection::lastConnectedSerialPortIsPreselected()
{
    PtyPair first, second;
    QVERIFY(first.isValid() && second.isValid());
    QTemporaryDir devRoot; // the fixture's ttyUSB0 names a node that does not exist
    SysfsFixture sys;
    sys.addTty(QStringLiteral("ttyUSB0"), true);
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root(), devRoot.path()));
    connection.SetExtraSerialPorts({first.slavePath(), second.slavePath()});
    connection.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    QCOMPARE(connection.SelectedPort(), -1);
    connection.SetSelectedPort(2);
    connection.SetSelectedBaud(DeviceConnection::EntryIndex(DeviceConnection::SerialSetting::BaudRate, 9600));
    connection.SetSelectedParity(1);
    QCOMPARE(connection.Connect(), DeviceConnection::kResultConnected);
    QCOMPARE(DeviceConnection::LastSerialPort(), second.slavePath());

    // Shown again (a new dialog object, as after a disconnect).
    DeviceConnection again(std::make_shared<DeviceEnumerator>(sys.root(), devRoot.path()));
    again.SetExtraSerialPorts({first.slavePath(), second.slavePath()});
    again.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    QCOMPARE(again.SelectedPort(), 2);
    QVERIFY(again.ConnectEnabled());
    QCOMPARE(DeviceConnection::BaudRateEntries().at(again.SelectedBaud()), QStringLiteral("9600"));
    QCOMPARE(again.SelectedParity(), 1);
    again.SetSelectedPort(0); // the fixture's ttyUSB0: no such node
    again.SetSelectedBaud(0);
    QCOMPARE(again.Connect(), DeviceConnection::kResultNotOpened);
    again.FillLists();
    QCOMPARE(again.SelectedPort(), 2);
    QCOMPARE(DeviceConnection::BaudRateEntries().at(again.SelectedBaud()), QStringLiteral("9600"));

    // The port gone.
    again.SetExtraSerialPorts({first.slavePath()});
    again.FillLists();
    QCOMPARE(again.SelectedPort(), -1);
    QVERIFY(!again.ConnectEnabled());
    QCOMPARE(again.SelectedBaud(), int(DeviceConnection::kDefaultBaudIndex));
    QCOMPARE(again.SelectedParity(), int(DeviceConnection::kDefaultParityIndex));
}

QTEST_GUILESS_MAIN(TestDeviceConnection)
#include "tst_deviceconnection.moc"
