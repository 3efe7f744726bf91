// The Windows device listing over recorded SetupAPI and registry answers:
// which USB printer paths are offered, under which names, and which COM
// ports. Built for Linux and for Windows; under Windows the listing also
// runs on the system's own SetupAPI and registry once.
#include "DeviceEnumerator.h"
#include "DeviceIds.h"
#include "WindowsDeviceList.h"

#include <QtTest>

namespace {

// These ids are also the filter settings: vid_04b8 is missing from vendorIds on purpose, so rows
// using it show where the vendor filter applies. The one MPOS pair reuses the hidden product
// pid_0101. The ids are lower case, the form the listing gives to paths that carry ids.
DeviceIds testIds()
{
    DeviceIds ids;
    ids.vendorIds = {QStringLiteral("vid_aaa1"), QStringLiteral("vid_aaa2")};
    ids.hiddenProductIds = {QStringLiteral("pid_0101"), QStringLiteral("pid_0102"), QStringLiteral("pid_0103"),
                            QStringLiteral("pid_0104")};
    ids.displayProductId = QStringLiteral("pid_0200");
    ids.mposIds = {QStringLiteral("vid_aaa1&pid_0101")};
    return ids;
}

// The interface class's GUID as it ends every path.
const QString kGuid = QStringLiteral("{28d78fad-5a12-11d1-ae5b-0000f803a8c2}");

QString usbPath(const QString &middle)
{
    return QStringLiteral("\\\\?\\") + middle + QLatin1Char('#') + kGuid;
}

// Recorded answers: "path|hardware id;hardware id" per interface.
std::vector<UsbPrintInterface> recorded(const QStringList &lines)
{
    std::vector<UsbPrintInterface> devices;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('|'));
        UsbPrintInterface device;
        device.devicePath = parts.value(0);
        // Splitting an empty text would give a list with one empty id. The check keeps "path|" as
        // a device with no hardware ids at all.
        if (parts.size() > 1 && !parts.at(1).isEmpty())
            device.hardwareIds = parts.at(1).split(QLatin1Char(';'));
        devices.push_back(device);
    }
    return devices;
}

// Gives the same answers on every call, so the listing rules are the only thing that can change a
// result.
class RecordedDevices : public WindowsDeviceList
{
public:
    RecordedDevices(std::vector<UsbPrintInterface> usb, QStringList comm) : m_usb(std::move(usb)), m_comm(std::move(comm)) {}
    std::vector<UsbPrintInterface> UsbPrintInterfaces() const override
    {
        ++m_asked;
        return m_usb;
    }
    QStringList SerialCommNames() const override { return m_comm; }
    mutable int m_asked = 0;

private:
    std::vector<UsbPrintInterface> m_usb;
    QStringList m_comm;
};

#ifdef _WIN32
// The enumerator itself, fed by the recorded answers.
class RecordedEnumerator : public DeviceEnumerator
{
public:
    explicit RecordedEnumerator(std::shared_ptr<const RecordedDevices> devices) : DeviceEnumerator(devices) {}
};
#else
// Elsewhere the enumerator reads sysfs: the Windows listing stands in for it.
class RecordedEnumerator : public DeviceEnumerator
{
public:
    explicit RecordedEnumerator(std::shared_ptr<const RecordedDevices> devices)
        : DeviceEnumerator(QStringLiteral("/nonexistent")), m_devices(std::move(devices))
    {
    }
    // Replaces only the source of the paths. listedAndNamed still calls the base's
    // GetAllUsbDevicePath and counts on it reaching this override, so the vendor and
    // hidden-product filters under test are the real ones.
    QStringList UsbPrinterPaths() const override
    {
        return windowsdevices::UsbPrinterPaths(m_devices->UsbPrintInterfaces());
    }
    QStringList SerialPorts() const override { return windowsdevices::SerialPorts(m_devices->SerialCommNames()); }

private:
    // The base class is given only a folder here, so this object has to keep the recorded answers
    // alive itself; the tests hand over temporaries.
    std::shared_ptr<const RecordedDevices> m_devices;
};
#endif

} // namespace

class TestWindowsDevices : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for every data row, so each row
    // starts from the same current ids. The enumerator is never passed any ids and depends on this
    // call.
    void init() { DeviceIds::SetCurrent(testIds()); }
    void cleanupTestCase() { DeviceIds::Reload(); }

    void usbPaths_data();
    void usbPaths();
    void listedAndNamed_data();
    void listedAndNamed();
    void serialPorts_data();
    void serialPorts();
#ifdef _WIN32
    void systemLists();
#endif
};

void TestWindowsDevices::usbPaths_data()
{
    QTest::addColumn<QStringList>("interfaces");
    QTest::addColumn<QStringList>("paths");

    const QString maker = usbPath(QStringLiteral("usb#vid_aaa1&pid_0300#5&1a2b3c4d&0&2"));
    QTest::newRow("as the system gives it") << QStringList{maker + "|USB\\VID_AAA1&PID_0300&REV_0100;USB\\VID_AAA1&PID_0300"}
                                            << QStringList{maker};
    // The whole path is folded, not just the ids: the serial part SER01 is expected as ser01.
    QTest::newRow("ids in upper case: lower-cased")
        << QStringList{usbPath("USB#VID_AAA1&PID_0300#SER01") + "|USB\\VID_AAA1&PID_0300&REV_0100"}
        << QStringList{usbPath("usb#vid_aaa1&pid_0300#ser01")};
    QTest::newRow("mixed case, no hardware id")
        << QStringList{usbPath("usb#Vid_AaA1&Pid_0300#x") + "|"} << QStringList{usbPath("usb#vid_aaa1&pid_0300#x")};
    QTest::newRow("interface of a composite device")
        << QStringList{usbPath("usb#vid_aaa2&pid_0400&mi_01#6&2f&0&0001") + "|USB\\VID_AAA2&PID_0400&REV_0001&MI_01"}
        << QStringList{usbPath("usb#vid_aaa2&pid_0400&mi_01#6&2f&0&0001")};
    // Lower-casing depends on ids in the path itself. The hardware id names a vendor and product
    // here, yet the path must keep its capitals.
    QTest::newRow("path without ids kept as it is")
        << QStringList{usbPath("ROOT#USBPRINT#0000") + "|USB\\VID_AAA1&PID_0300"} << QStringList{usbPath("ROOT#USBPRINT#0000")};
    QTest::newRow("no path: left out") << QStringList{"|USB\\VID_AAA1&PID_0300", maker + "|"} << QStringList{maker};
    // The second path is the first in capitals, GUID included. They are equal only after
    // lower-casing, so duplicates have to be judged on the folded path.
    QTest::newRow("the same interface twice: once")
        << QStringList{maker + "|USB\\VID_AAA1&PID_0300", maker.toUpper() + "|USB\\VID_AAA1&PID_0300"}
        << QStringList{maker};
    // Sorting would put #a before #b and fail this row. The vid_04b8 path stays because vendors
    // are not filtered at this stage.
    QTest::newRow("enumeration order kept")
        << QStringList{usbPath("usb#vid_aaa1&pid_0300#b") + "|", usbPath("usb#vid_04b8&pid_0202#a") + "|",
                       usbPath("usb#vid_aaa1&pid_0300#a") + "|"}
        << QStringList{usbPath("usb#vid_aaa1&pid_0300#b"), usbPath("usb#vid_04b8&pid_0202#a"),
                       usbPath("usb#vid_aaa1&pid_0300#a")};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestWindowsDevices::usbPaths()
{
    QFETCH(QStringList, interfaces);
    QFETCH(QStringList, paths);
    RecordedEnumerator enumerator(std::make_shared<RecordedDevices>(recorded(interfaces), QStringList()));
    QCOMPARE(enumerator.UsbPrinterPaths(), paths);
}

void TestWindowsDevices::listedAndNamed_data()
{
    QTest::addColumn<bool>("showHidden");
    QTest::addColumn<QStringList>("names");
    // A further display product extends the previous name rather than the first: RX5, then RX5#1,
    // then RX5#1#2. The third entry is not a display product and appears under its path.
    const QStringList all = {"RX5", "RX5#1", usbPath("usb#vid_aaa2&pid_0300#c"), "RX5#1#2"};
    QTest::newRow("hidden products left out") << false << all;
    QStringList withHidden = all;
    // The hidden device is recorded third, so it belongs at index 2. It takes no number, and the
    // last name is still RX5#1#2.
    withHidden.insert(2, usbPath("usb#vid_aaa1&pid_0103#h"));
    QTest::newRow("hidden products shown") << true << withHidden;
}

// The whole path from the recorded answers to the dialog's entries: the
// configured vendors only, hidden products on request, the display
// product as RX5, RX5#1 ...
void TestWindowsDevices::listedAndNamed()
{
    QFETCH(bool, showHidden);
    QFETCH(QStringList, names);
    // Of the six interfaces, the vid_04b8 one is dropped although its product is pid_0200, because
    // the vendor is checked too. That leaves five with hidden products shown and four without.
    const auto devices = std::make_shared<RecordedDevices>(
        recorded({usbPath("usb#vid_aaa1&pid_0200#a") + "|USB\\VID_AAA1&PID_0200&REV_0100",
                  usbPath("USB#VID_AAA1&PID_0200#B") + "|USB\\VID_AAA1&PID_0200",
                  usbPath("usb#vid_aaa1&pid_0103#h") + "|USB\\VID_AAA1&PID_0103",
                  usbPath("usb#vid_04b8&pid_0200#e") + "|USB\\VID_04B8&PID_0200",
                  usbPath("usb#vid_aaa2&pid_0300#c") + "|USB\\VID_AAA2&PID_0300",
                  usbPath("usb#vid_aaa2&pid_0200&mi_00#d") + "|USB\\VID_AAA2&PID_0200&MI_00"}),
        QStringList());
    RecordedEnumerator enumerator(devices);
    enumerator.SetShowHiddenQuery([showHidden] { return showHidden; });
    QStringList list;
    QVERIFY(enumerator.GetAllUsbDevicePath(list));
    // Gets its own copy of the ids, which must equal those set in init, or filtering and naming
    // would disagree.
    UsbDisplayNames displayNames(testIds());
    QStringList shown;
    // Names are numbered in the order of the Add calls, so the list must be walked as it was
    // returned.
    for (const QString &path : std::as_const(list))
        shown << displayNames.Add(path);
    QCOMPARE(shown, names);
    // Each name leads back to the path the port opens.
    QCOMPARE(displayNames.PathOf(QStringLiteral("RX5#1")), usbPath("usb#vid_aaa1&pid_0200#b"));
    QCOMPARE(displayNames.PathOf(QStringLiteral("RX5#1#2")), usbPath("usb#vid_aaa2&pid_0200&mi_00#d"));
    QVERIFY(IsMposDevicePath(usbPath("usb#vid_aaa1&pid_0101#m"), testIds()));

    // Nothing present: no list, and the old one is emptied.
    RecordedEnumerator none(std::make_shared<RecordedDevices>(std::vector<UsbPrintInterface>(), QStringList()));
    // The list still holds the entries from above, so finding it empty afterwards proves that the
    // call cleared it.
    QVERIFY(!none.GetAllUsbDevicePath(list));
    QVERIFY(list.isEmpty());
}

void TestWindowsDevices::serialPorts_data()
{
    QTest::addColumn<QStringList>("commNames");
    QTest::addColumn<QStringList>("ports");
    // Sorting as text would put COM10 before COM2.
    QTest::newRow("numeric order") << QStringList{"COM10", "COM2", "COM1"} << QStringList{"COM1:", "COM2:", "COM10:"};
    // A device prefix, lower case, a trailing colon and surrounding blanks all reduce to COM3:,
    // listed once.
    QTest::newRow("spellings of one port") << QStringList{"COM3", "\\\\.\\COM3", "com3:", " COM3 "}
                                          << QStringList{"COM3:"};
    QTest::newRow("largest number") << QStringList{"COM999", "COM1000"} << QStringList{"COM999:"};
    // COM0 and COM03 show that the number must start at 1 and have no leading zero; COM3a shows
    // that nothing may follow the digits.
    QTest::newRow("not COM ports")
        << QStringList{"LPT1", "COM0", "COM", "COMX", "COM3a", "\\Device\\Serial0", "COM03", "", "CNCA0"}
        << QStringList{};
    QTest::newRow("none mapped") << QStringList{} << QStringList{};
}

void TestWindowsDevices::serialPorts()
{
    QFETCH(QStringList, commNames);
    QFETCH(QStringList, ports);
    RecordedEnumerator enumerator(std::make_shared<RecordedDevices>(std::vector<UsbPrintInterface>(), commNames));
    QCOMPARE(enumerator.SerialPorts(), ports);
}

#ifdef _WIN32
// The system's own lists (under Wine: no USB printer, and the COM ports
// the prefix maps): asked twice, each answer well-formed. A run with a
// mapped port names it in CORVANE_TEST_COM_PORT.
void TestWindowsDevices::systemLists()
{
    const DeviceEnumerator system;
    const QString mapped = qEnvironmentVariable("CORVANE_TEST_COM_PORT");
    for (int round = 0; round < 2; ++round) {
        // With no printer present the loop has nothing to check, so the test passes on such a
        // machine too.
        for (const QString &path : system.UsbPrinterPaths())
            QVERIFY2(path.startsWith(QLatin1String("\\\\?\\")), qPrintable(path));
        const QStringList ports = system.SerialPorts();
        for (const QString &port : ports)
            QVERIFY2(windowsdevices::ComPortNumber(port) > 0 && port.endsWith(QLatin1Char(':')), qPrintable(port));
        // The comparison is exact, so the variable must hold the port as it is listed, colon
        // included, such as COM3:.
        if (!mapped.isEmpty())
            QVERIFY2(ports.contains(mapped), qPrintable(ports.join(QLatin1Char(' '))));
    }
    QStringList list = {QStringLiteral("left over")};
    // The result is ignored because a printer may or may not be present; the old entry must be
    // gone in both cases.
    system.GetAllUsbDevicePath(list);
    QVERIFY(!list.contains(QStringLiteral("left over")));
}
#endif

QTEST_GUILESS_MAIN(TestWindowsDevices)
#include "tst_windowsdevices.moc"
