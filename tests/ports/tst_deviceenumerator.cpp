#include "CPortCom.h"
#include "CPortUsb.h"
#include "DeviceConnection.h"
#include "DeviceEnumerator.h"
#include "DeviceIds.h"
#include "Preferences.h"
#include "PtyPair.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A sysfs tree as the kernel lays it out: class entries link to devices;
// a usblp entry's device is the printer interface, its USB device (with the
// ids) is one level up.
class SysfsFixture
{
public:
    SysfsFixture() : m_root(m_dir.path() + QStringLiteral("/sys")) {}

    QString root() const { return m_root; }

    void addTty(const QString &name, bool withDevice, const QByteArray &type = QByteArray())
    {
        const QString entry = m_root + QStringLiteral("/class/tty/") + name;
        QDir().mkpath(entry);
        if (withDevice) {
            const QString device = m_root + QStringLiteral("/devices/platform/serial/") + name;
            QDir().mkpath(device);
            QFile::link(device, entry + QStringLiteral("/device"));
        }
        if (!type.isNull())
            writeFile(entry + QStringLiteral("/type"), type + '\n');
    }

    void addPrinter(const QString &lp, const QString &busPort, const QByteArray &vid, const QByteArray &pid,
                    bool withUevent = true)
    {
        const QString usbDevice = m_root + QStringLiteral("/devices/pci0000:00/usb1/") + busPort;
        const QString interface = usbDevice + QLatin1Char('/') + busPort + QStringLiteral(":1.0");
        QDir().mkpath(interface);
        writeFile(usbDevice + QStringLiteral("/idVendor"), vid + '\n');
        writeFile(usbDevice + QStringLiteral("/idProduct"), pid + '\n');
        const QString entry = m_root + QStringLiteral("/class/usbmisc/") + lp;
        QDir().mkpath(entry);
        QFile::link(interface, entry + QStringLiteral("/device"));
        if (withUevent)
            writeFile(entry + QStringLiteral("/uevent"), "MAJOR=180\nMINOR=0\nDEVNAME=usb/" + lp.toLatin1() + "\n");
    }

    void removePrinter(const QString &lp)
    {
        QDir(m_root + QStringLiteral("/class/usbmisc/") + lp).removeRecursively();
    }

private:
    QTemporaryDir m_dir;
    QString m_root;
};

DeviceIds testIds()
{
    DeviceIds ids;
    ids.vendorIds = {QStringLiteral("vid_aaa1"), QStringLiteral("vid_aaa2")};
    ids.hiddenProductIds = {QStringLiteral("pid_0101"), QStringLiteral("pid_0102"), QStringLiteral("pid_0103"),
                            QStringLiteral("pid_0104")};
    ids.displayProductId = QStringLiteral("pid_0200");
    ids.mposIds = {QStringLiteral("vid_aaa1&pid_0101"), QStringLiteral("vid_aaa1&pid_0102"),
                   QStringLiteral("vid_aaa1&pid_0103"), QStringLiteral("vid_aaa1&pid_0104"),
                   QStringLiteral("vid_aaa1&pid_0105")};
    return ids;
}

} // namespace

class TestDeviceEnumerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void serialPortsInNaturalOrder();
    void usbPrinterPaths();
    void usbFilter_data();
    void usbFilter();
    void hiddenProductsFollowThePreference_data();
    void hiddenProductsFollowThePreference();
    void displayNames();
    void configuredIdsFromFile();
    void configuredIdsFromEnvironment();
    void normaliseUsbId_data();
    void normaliseUsbId();
    void mposPathInAnyCase();

    void connectionWithoutUsbPrinters();
    void connectionUsbNamesAndChoice();
    void connectionRefreshesWhenPrintersChange();
    void connectionSerialDefaultsWithoutPorts();
    void connectionSerialChoices_data();
    void connectionSerialChoices();
    void connectionTestOpen();

private:
    void setHiddenPreference(const QByteArray &value);

    QTemporaryDir m_appDir;
};

void TestDeviceEnumerator::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    InitPreferencesForExecutable(m_appDir.filePath(QStringLiteral("corvane")));
}

void TestDeviceEnumerator::init()
{
    DeviceIds::SetCurrent(testIds());
    setHiddenPreference(QByteArray());
}

void TestDeviceEnumerator::setHiddenPreference(const QByteArray &value)
{
    QFile::remove(PreferencesFilePath());
    if (!value.isNull())
        writeFile(PreferencesFilePath(), "[corvane]\nPREFERENCE[2]=" + value + "\n");
}

void TestDeviceEnumerator::serialPortsInNaturalOrder()
{
    SysfsFixture sys;
    sys.addTty(QStringLiteral("ttyS10"), true, "4");
    sys.addTty(QStringLiteral("ttyS2"), true, "4");
    sys.addTty(QStringLiteral("ttyS1"), true, "0");   // 8250 slot without a UART
    sys.addTty(QStringLiteral("ttyS0"), true, "4");
    sys.addTty(QStringLiteral("ttyUSB1"), true);
    sys.addTty(QStringLiteral("ttyUSB0"), true);
    sys.addTty(QStringLiteral("ttyACM0"), true);
    sys.addTty(QStringLiteral("tty5"), false);        // virtual console
    sys.addTty(QStringLiteral("ttyUSB7"), false);     // stale entry without device
    sys.addTty(QStringLiteral("console"), false);
    sys.addTty(QStringLiteral("ptmx"), false);

    const DeviceEnumerator enumerator(sys.root(), QStringLiteral("/devx"));
    QCOMPARE(enumerator.SerialPorts(),
             QStringList({"/devx/ttyACM0", "/devx/ttyS0", "/devx/ttyS2", "/devx/ttyS10", "/devx/ttyUSB0",
                          "/devx/ttyUSB1"}));
    QCOMPARE(DeviceEnumerator(m_appDir.filePath(QStringLiteral("nothing"))).SerialPorts(), QStringList());
}

void TestDeviceEnumerator::usbPrinterPaths()
{
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp10"), QStringLiteral("1-4"), "aaa1", "0200");
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1.2"), "AAA1", "0200");
    sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "04b8", "0202", false);
    sys.addPrinter(QStringLiteral("lp3"), QStringLiteral("1-5"), "zz", "0202"); // unreadable id: skipped
    const DeviceEnumerator enumerator(sys.root(), QStringLiteral("/dev"));
    QCOMPARE(enumerator.UsbPrinterPaths(),
             QStringList({"/dev/usb/lp0#vid_aaa1&pid_0200#1-1.2", "/dev/usb/lp2#vid_04b8&pid_0202#1-3",
                          "/dev/usb/lp10#vid_aaa1&pid_0200#1-4"}));
}

void TestDeviceEnumerator::usbFilter_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("showHidden");
    QTest::addColumn<bool>("kept");
    QTest::newRow("maker") << "/dev/usb/lp0#vid_aaa1&pid_0200#1-1" << false << true;
    QTest::newRow("second vendor") << "/dev/usb/lp0#vid_aaa2&pid_0300#1-1" << false << true;
    QTest::newRow("other vendor") << "/dev/usb/lp0#vid_04b8&pid_0200#1-1" << true << false;
    QTest::newRow("hidden") << "/dev/usb/lp0#vid_aaa1&pid_0103#1-1" << false << false;
    QTest::newRow("hidden shown") << "/dev/usb/lp0#vid_aaa1&pid_0103#1-1" << true << true;
    QTest::newRow("case-sensitive") << "/dev/usb/lp0#VID_AAA1&PID_0200#1-1" << true << false;
}

void TestDeviceEnumerator::usbFilter()
{
    QFETCH(QString, path);
    QFETCH(bool, showHidden);
    QFETCH(bool, kept);
    QCOMPARE(DeviceEnumerator::PassesUsbFilter(path, testIds(), showHidden), kept);
}

void TestDeviceEnumerator::hiddenProductsFollowThePreference_data()
{
    QTest::addColumn<QByteArray>("preference");
    QTest::addColumn<bool>("hiddenListed");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("-1") << QByteArray("-1") << false;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow(" 2x") << QByteArray(" 2x") << true;
}

void TestDeviceEnumerator::hiddenProductsFollowThePreference()
{
    QFETCH(QByteArray, preference);
    QFETCH(bool, hiddenListed);
    setHiddenPreference(preference);
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0200");
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa1", "0104");
    sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "1234", "0200");
    const DeviceEnumerator enumerator(sys.root(), QStringLiteral("/dev"));
    QStringList expected = {"/dev/usb/lp0#vid_aaa1&pid_0200#1-1"};
    if (hiddenListed)
        expected << "/dev/usb/lp1#vid_aaa1&pid_0104#1-2";
    QStringList list = {"left over"};
    QVERIFY(enumerator.GetAllUsbDevicePath(list));
    QCOMPARE(list, expected);

    SysfsFixture empty;
    QVERIFY(!DeviceEnumerator(empty.root()).GetAllUsbDevicePath(list));
    QVERIFY(list.isEmpty());
}

void TestDeviceEnumerator::displayNames()
{
    UsbDisplayNames names(testIds());
    QCOMPARE(names.Add(QString()), QString());
    QCOMPARE(names.Add("/dev/usb/lp0#vid_aaa1&pid_0200#1-1"), QStringLiteral("RX5"));
    QCOMPARE(names.Add("/dev/usb/lp1#vid_aaa1&pid_0300#1-2"), QStringLiteral("/dev/usb/lp1#vid_aaa1&pid_0300#1-2"));
    QCOMPARE(names.Add("/dev/usb/lp2#VID_AAA1&PID_0200#1-3"), QStringLiteral("RX5#1"));
    QCOMPARE(names.Add("/dev/usb/lp3#vid_aaa1&pid_0200#1-4"), QStringLiteral("RX5#1#2"));
    QCOMPARE(names.PathOf(QStringLiteral("RX5#1")), QStringLiteral("/dev/usb/lp2#VID_AAA1&PID_0200#1-3"));
    QCOMPARE(names.PathOf(QStringLiteral("RX5#1#2")), QStringLiteral("/dev/usb/lp3#vid_aaa1&pid_0200#1-4"));
    QCOMPARE(names.Map().size(), 4);
}

void TestDeviceEnumerator::configuredIdsFromFile()
{
    const QString path = m_appDir.filePath(QStringLiteral("ids.ini"));
    writeFile(path, "[DeviceIds]\n"
                    "VendorIds = 0x1A2B, vid_3C4D\n"
                    "HiddenProductIds = 0001 0002;bogus, 0003\n"
                    "DisplayProductId = PID_00AA\n"
                    "MposIds = 1a2b:0001, vid_1A2B&pid_0002, 1a2b-0003\n");
    const DeviceIds ids = DeviceIds::LoadFromFile(path);
    QCOMPARE(ids.vendorIds, QStringList({"vid_1a2b", "vid_3c4d"}));
    QCOMPARE(ids.hiddenProductIds, QStringList({"pid_0001", "pid_0002", "pid_0003"}));
    QCOMPARE(ids.displayProductId, QStringLiteral("pid_00aa"));
    QCOMPARE(ids.mposIds, QStringList({"vid_1a2b&pid_0001", "vid_1a2b&pid_0002"}));

    // Keys without a valid value, and a missing file, keep the defaults.
    writeFile(path, "[DeviceIds]\nVendorIds = nothing-valid\n");
    QCOMPARE(DeviceIds::LoadFromFile(path).vendorIds, DeviceIds::Defaults().vendorIds);
    QCOMPARE(DeviceIds::LoadFromFile(m_appDir.filePath(QStringLiteral("missing.ini"))).mposIds,
             DeviceIds::Defaults().mposIds);
    QCOMPARE(DeviceIds::Defaults().mposIds.size(), 5);
    QCOMPARE(DeviceIds::Defaults().hiddenProductIds.size(), 4);
    QCOMPARE(DeviceIds::Defaults().vendorIds.size(), 2);
}

void TestDeviceEnumerator::configuredIdsFromEnvironment()
{
    // Beside the executable by default ...
    QCOMPARE(DeviceIds::ConfigFilePath(), m_appDir.filePath(QStringLiteral("corvane-devices.ini")));
    writeFile(DeviceIds::ConfigFilePath(), "[DeviceIds]\nDisplayProductId=0bbb\n");
    DeviceIds::Reload();
    QCOMPARE(DeviceIds::Current().displayProductId, QStringLiteral("pid_0bbb"));
    // ... or wherever the environment points.
    const QString other = m_appDir.filePath(QStringLiteral("other.ini"));
    writeFile(other, "[DeviceIds]\nDisplayProductId=0ccc\n");
    qputenv("CORVANE_DEVICE_IDS", other.toLocal8Bit());
    DeviceIds::Reload();
    QCOMPARE(DeviceIds::Current().displayProductId, QStringLiteral("pid_0ccc"));
    qunsetenv("CORVANE_DEVICE_IDS");
    QFile::remove(m_appDir.filePath(QStringLiteral("corvane-devices.ini")));
    DeviceIds::Reload();
}

void TestDeviceEnumerator::normaliseUsbId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "04b8" << "vid_04b8";
    QTest::newRow("upper") << "04B8" << "vid_04b8";
    QTest::newRow("0x") << "0x04b8" << "vid_04b8";
    QTest::newRow("prefixed") << " VID_04B8 " << "vid_04b8";
    QTest::newRow("short") << "4b8" << "";
    QTest::newRow("long") << "004b8" << "";
    QTest::newRow("not hex") << "04g8" << "";
    QTest::newRow("wrong prefix") << "pid_04b8" << "";
}

void TestDeviceEnumerator::normaliseUsbId()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NormaliseUsbId(text, QStringLiteral("vid_")), expected);
}

void TestDeviceEnumerator::mposPathInAnyCase()
{
    const DeviceIds ids = testIds();
    QVERIFY(IsMposDevicePath("/dev/usb/lp0#vid_aaa1&pid_0105#1-1", ids));
    QVERIFY(IsMposDevicePath("/DEV/USB/LP0#VID_AAA1&PID_0101#1-1", ids));
    QVERIFY(!IsMposDevicePath("/dev/usb/lp0#vid_aaa1&pid_0200#1-1", ids));
    QVERIFY(!IsMposDevicePath("/dev/usb/lp0#vid_aaa2&pid_0101#1-1", ids));
    QVERIFY(!IsMposDevicePath(QString(), ids));
}

void TestDeviceEnumerator::connectionWithoutUsbPrinters()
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

void TestDeviceEnumerator::connectionUsbNamesAndChoice()
{
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0200");
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa2", "0300");
    sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "aaa1", "0200");
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    connection.FillLists();
    QCOMPARE(connection.PortEntries(),
             QStringList({"RX5", "/dev/usb/lp1#vid_aaa2&pid_0300#1-2", "RX5#1"}));
    QVERIFY(connection.ConnectEnabled());
    QCOMPARE(connection.SelectedPort(), 0);

    connection.SetSelectedPort(2);
    connection.UpdateDeviceOptionStructure();
    QCOMPARE(connection.m_stDevOption.strPort, QStringLiteral("/dev/usb/lp2#vid_aaa1&pid_0200#1-3"));
    QCOMPARE(connection.m_stDevOption.dwInterfaceType, DEVICE_INTERFACE_USB);
    QCOMPARE(connection.m_stDevOption.dwInBufSize, 8149u);
    QCOMPARE(connection.m_stDevOption.dwOutBufSize, 8149u);
    QCOMPARE(connection.m_stDevOption.dwReadTotalTimeoutConstant, 10u);
    QCOMPARE(connection.m_stDevOption.dwWriteTotalTimeoutConstant, 0u);
    QVERIFY(connection.CheckSameItemExist("/dev/usb/lp1#vid_aaa2&pid_0300#1-2"));
    QVERIFY(!connection.CheckSameItemExist("RX5"));
}

void TestDeviceEnumerator::connectionRefreshesWhenPrintersChange()
{
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0300");
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    connection.FillLists();
    const QString first = QStringLiteral("/dev/usb/lp0#vid_aaa1&pid_0300#1-1");
    QCOMPARE(connection.PortEntries(), QStringList({first}));
    QVERIFY(!connection.OnRefreshTimer());

    // A second printer plugged in: refilled, selection back on the first entry.
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa1", "0200");
    QVERIFY(connection.OnRefreshTimer());
    QCOMPARE(connection.PortEntries(), QStringList({first, "RX5"}));
    connection.SetSelectedPort(1);
    QVERIFY(!connection.OnRefreshTimer());
    QCOMPARE(connection.SelectedPort(), 1);

    // Same count, different printer.
    sys.removePrinter(QStringLiteral("lp0"));
    sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "aaa1", "0300");
    QVERIFY(connection.OnRefreshTimer());
    QCOMPARE(connection.PortEntries(), QStringList({"RX5", "/dev/usb/lp2#vid_aaa1&pid_0300#1-3"}));
    QCOMPARE(connection.SelectedPort(), 0);

    // All gone: every tick lists again until one comes back.
    sys.removePrinter(QStringLiteral("lp1"));
    sys.removePrinter(QStringLiteral("lp2"));
    QVERIFY(connection.OnRefreshTimer());
    QCOMPARE(connection.PortEntries(), QStringList({"No Available Ports"}));
    QVERIFY(!connection.ConnectEnabled());
    QVERIFY(connection.OnRefreshTimer());
}

void TestDeviceEnumerator::connectionSerialDefaultsWithoutPorts()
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

void TestDeviceEnumerator::connectionSerialChoices_data()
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

void TestDeviceEnumerator::connectionSerialChoices()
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
    QCOMPARE(connection.PortEntries(), QStringList({"/dev/ttyS0", "/dev/ttyUSB0"}));
    connection.SetSelectedPort(1);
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
    QCOMPARE(o.dwReadIntervalTimeout, 10u);
    QCOMPARE(o.dwReadTotalTimeoutMultiplier, 10u);
    QCOMPARE(o.dwInBufSize, 8149u);
}

void TestDeviceEnumerator::connectionTestOpen()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    SysfsFixture sys;
    DeviceConnection connection(std::make_shared<DeviceEnumerator>(sys.root()));
    // Pseudo-terminals are not listed by the system; they are offered when named.
    connection.SetExtraSerialPorts({pty.slavePath()});
    connection.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    QCOMPARE(connection.PortEntries(), QStringList({pty.slavePath()}));
    QCOMPARE(connection.Connect(), DeviceConnection::kResultConnected);
    QVERIFY(!CPortCom::GetInstance()->IsOpen()); // the test open closes again
    QCOMPARE(CPortCom::GetInstance()->GetDeviceOption().strPort, pty.slavePath());

    connection.SetExtraSerialPorts({QStringLiteral("/dev/ttyGone0")});
    connection.FillLists();
    QCOMPARE(connection.Connect(), DeviceConnection::kResultNotOpened);

    // USB: the printer's device node is the pseudo-terminal.
    QTemporaryDir devRoot;
    QDir().mkpath(devRoot.filePath(QStringLiteral("usb")));
    QVERIFY(QFile::link(pty.slavePath(), devRoot.filePath(QStringLiteral("usb/lp0"))));
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0200");
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa1", "0300");
    DeviceConnection usb(std::make_shared<DeviceEnumerator>(sys.root(), devRoot.path()));
    usb.FillLists();
    QCOMPARE(usb.PortEntries().first(), QStringLiteral("RX5"));
    QCOMPARE(usb.Connect(), DeviceConnection::kResultConnected);
    QCOMPARE(usb.m_stDevOption.strPort, devRoot.path() + QStringLiteral("/usb/lp0#vid_aaa1&pid_0200#1-1"));
    QCOMPARE(CPortUsb::GetInstance()->GetDeviceOption().strPort, usb.m_stDevOption.strPort);
    QVERIFY(!CPortUsb::GetInstance()->IsOpen());
    usb.SetSelectedPort(1); // lp1 has no node
    QCOMPARE(usb.Connect(), DeviceConnection::kResultNotOpened);
}

QTEST_GUILESS_MAIN(TestDeviceEnumerator)
#include "tst_deviceenumerator.moc"
