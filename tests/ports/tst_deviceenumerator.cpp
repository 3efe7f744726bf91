#include "DeviceEnumerator.h"
#include "DeviceIds.h"
#include "DeviceNodes.h"
#include "PtyPair.h"
#include "SysfsFixture.h"

#include <QTemporaryDir>
#include <QtTest>

class TestDeviceEnumerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void serialPortsAdaptersFirst();
    void nodeKinds_data();
    void nodeKinds();
    void describedTreeSpeaksForPseudoTerminalsOnly_data();
    void describedTreeSpeaksForPseudoTerminalsOnly();
    void pseudoTerminalNodes_data();
    void pseudoTerminalNodes();
    void usbPrinterPaths();
    void usbFilter_data();
    void usbFilter();
    void hiddenProductsFollowTheQuery_data();
    void hiddenProductsFollowTheQuery();
    void displayNames();
    void configuredIdsFromFile();
    void configuredIdsFromEnvironment();
    void normaliseUsbId_data();
    void normaliseUsbId();
    void mposPathInAnyCase();

private:
    // Lives as long as the test object, so a file written by one test is still there for the next
    // ones. QTemporaryDir deletes the folder at the end.
    QTemporaryDir m_appDir;
};

void TestDeviceEnumerator::initTestCase()
{
    QVERIFY(m_appDir.isValid());
}

void TestDeviceEnumerator::init()
{
    // configuredIdsFromEnvironment() replaces the current ids through SetConfigFile(), while the
    // listing in hiddenProductsFollowTheQuery() is passed no ids and depends on the current ones.
    DeviceIds::SetCurrent(TestDeviceIds());
}

void TestDeviceEnumerator::serialPortsAdaptersFirst()
{
    SysfsFixture sys;
    // The entries go in unsorted, so the expected list shows the order made by the enumerator:
    // ttyUSB, ttyACM, ttyS, and by number within a kind. ttyS2 therefore precedes ttyS10, which a
    // plain text sort would turn round. Entries without a device or with type 0 drop out; the
    // adapters are given no type and still count.
    sys.addTty(QStringLiteral("ttyS10"), true, "4");
    sys.addTty(QStringLiteral("ttyS2"), true, "4");
    sys.addTty(QStringLiteral("ttyS1"), true, "0");   // 8250 slot without a UART
    sys.addTty(QStringLiteral("ttyAMA0"), true, "0");  // no UART behind it either
    sys.addTty(QStringLiteral("ttyS31"), false, "0");  // a slot as most machines have 32
    sys.addTty(QStringLiteral("ttyS0"), true, "4");
    sys.addTty(QStringLiteral("ttyUSB1"), true);
    sys.addTty(QStringLiteral("ttyUSB0"), true);
    sys.addTty(QStringLiteral("ttyACM0"), true);
    sys.addTty(QStringLiteral("tty5"), false);        // virtual console
    sys.addTty(QStringLiteral("ttyUSB7"), false);     // stale entry without device
    sys.addTty(QStringLiteral("console"), false);
    sys.addTty(QStringLiteral("ptmx"), false);

    // The second argument becomes the prefix of the results: ttyUSB0 is reported as /devx/ttyUSB0,
    // without a node of that name having to exist.
    const DeviceEnumerator enumerator(sys.root(), QStringLiteral("/devx"));
    QCOMPARE(enumerator.SerialPorts(),
             QStringList({"/devx/ttyUSB0", "/devx/ttyUSB1", "/devx/ttyACM0", "/devx/ttyS0", "/devx/ttyS2",
                          "/devx/ttyS10"}));
    // A sysfs root that does not exist gives an empty list.
    QCOMPARE(DeviceEnumerator(m_appDir.filePath(QStringLiteral("nothing"))).SerialPorts(), QStringList());
}

// What a node is, from sysfs: the ports take only nodes of their kind. The
// made-up entries here stand on real nodes' numbers (/dev/null, /dev/zero).
void TestDeviceEnumerator::nodeKinds_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("className"); // empty: not described in the fixture
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withDevice");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("kind");
    using K = devicenodes::Kind;
    QTest::newRow("usblp printer") << "/dev/null" << "usbmisc" << "lp0" << false << QByteArray() << int(K::UsbPrinter);
    QTest::newRow("other usbmisc device") << "/dev/null" << "usbmisc" << "hiddev0" << false << QByteArray()
                                          << int(K::Other);
    QTest::newRow("USB-serial adapter") << "/dev/null" << "tty" << "ttyUSB0" << true << QByteArray()
                                        << int(K::SerialLine);
    QTest::newRow("UART") << "/dev/null" << "tty" << "ttyS0" << true << QByteArray("4") << int(K::SerialLine);
    QTest::newRow("8250 slot without UART") << "/dev/null" << "tty" << "ttyS5" << true << QByteArray("0")
                                            << int(K::Other);
    QTest::newRow("virtual console") << "/dev/null" << "tty" << "tty1" << false << QByteArray() << int(K::Other);
    QTest::newRow("memory device") << "/dev/zero" << "mem" << "zero" << false << QByteArray() << int(K::Other);
    QTest::newRow("not described") << "/dev/zero" << "" << "" << false << QByteArray() << int(K::Other);
}

void TestDeviceEnumerator::nodeKinds()
{
    QFETCH(QString, node);
    QFETCH(QString, className);
    QFETCH(QString, name);
    QFETCH(bool, withDevice);
    QFETCH(QByteArray, type);
    QFETCH(int, kind);
    SysfsFixture sys;
    // Makes the lookup folder exist even for the row that describes nothing. That row expects
    // Other, a node sysfs does not know, which differs from the Unknown expected further down when
    // sysfs itself is absent.
    QDir().mkpath(sys.root() + QStringLiteral("/dev/char"));
    if (!className.isEmpty()) {
        // Ties the real node's device number to the made-up class entry, so /dev/null can pass for
        // lp0 in one row and ttyS0 in another.
        sys.describeNode(node, className, name, withDevice);
        if (!type.isEmpty())
            writeFile(sys.root() + QStringLiteral("/class/") + className + QLatin1Char('/') + name + QStringLiteral("/type"),
                      type + '\n');
    }
    devicenodes::SetSysfsRoot(sys.root());
    struct stat st {};
    // KindOf() takes the device number, not the path, so the number has to come from a node that
    // really exists on the machine.
    QCOMPARE(::stat(QFile::encodeName(node).constData(), &st), 0);
    QString kernelName;
    QCOMPARE(int(devicenodes::KindOf(major(st.st_rdev), minor(st.st_rdev), &kernelName)), kind);
    if (!className.isEmpty())
        QCOMPARE(kernelName, name);
    // A pseudo-terminal needs no description; without sysfs nothing is known.
    QCOMPARE(devicenodes::KindOf(136, 3), devicenodes::Kind::PseudoTerminal);
    devicenodes::SetSysfsRoot(m_appDir.filePath(QStringLiteral("no-sysfs")));
    QCOMPARE(devicenodes::KindOf(major(st.st_rdev), minor(st.st_rdev)), devicenodes::Kind::Unknown);
    // The root is state outside this object, and later tests would otherwise look into a fixture
    // that is already deleted.
    devicenodes::SetSysfsRoot(QStringLiteral("/sys"));
}

// A tree of the user's own (CORVANE_SYSFS_ROOT) is heard for pseudo-terminals
// only: what it says of any other node is ignored for the kernel's word, so
// it can neither make a memory device a printer nor take a real one away.
void TestDeviceEnumerator::describedTreeSpeaksForPseudoTerminalsOnly_data()
{
    QTest::addColumn<QString>("node");      // "PTY": a pseudo-terminal
    QTest::addColumn<QString>("kernel");    // class/name in the kernel's tree, or empty
    QTest::addColumn<QString>("described"); // class/name in the user's tree, or empty
    QTest::addColumn<int>("kind");
    using K = devicenodes::Kind;
    QTest::newRow("pty as a usblp printer") << "PTY" << "" << "usbmisc/lp0" << int(K::UsbPrinter);
    QTest::newRow("pty as a USB-serial adapter") << "PTY" << "" << "tty/ttyUSB0" << int(K::SerialLine);
    QTest::newRow("pty not described") << "PTY" << "" << "" << int(K::PseudoTerminal);
    QTest::newRow("zero device as a usblp printer") << "/dev/zero" << "mem/zero" << "usbmisc/lp0" << int(K::Other);
    QTest::newRow("null device as a UART") << "/dev/null" << "mem/null" << "tty/ttyS0" << int(K::Other);
    QTest::newRow("unknown to the kernel, described as a printer") << "/dev/zero" << "" << "usbmisc/lp0"
                                                                    << int(K::Other);
    QTest::newRow("a printer the kernel knows, described otherwise") << "/dev/null" << "usbmisc/lp3" << "mem/null"
                                                                     << int(K::UsbPrinter);
}

void TestDeviceEnumerator::describedTreeSpeaksForPseudoTerminalsOnly()
{
    QFETCH(QString, node);
    QFETCH(QString, kernel);
    QFETCH(QString, described);
    QFETCH(int, kind);
    PtyPair pty;
    QVERIFY(pty.isValid());
    if (node == QLatin1String("PTY"))
        node = pty.slavePath();
    SysfsFixture kernelTree;
    SysfsFixture userTree;
    for (auto [tree, entry] : {std::pair{&kernelTree, kernel}, std::pair{&userTree, described}}) {
        QDir().mkpath(tree->root() + QStringLiteral("/dev/char"));
        if (!entry.isEmpty())
            tree->describeNode(node, entry.section(u'/', 0, 0), entry.section(u'/', 1), true);
    }
    devicenodes::SetSysfsRoot(kernelTree.root());
    devicenodes::SetPseudoTerminalDescriptions(userTree.root());
    auto restore = qScopeGuard([] {
        devicenodes::SetSysfsRoot(QStringLiteral("/sys"));
        devicenodes::SetPseudoTerminalDescriptions(QString());
    });
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(node).constData(), &st), 0);
    QCOMPARE(int(devicenodes::KindOf(major(st.st_rdev), minor(st.st_rdev))), kind);
}

// The extra serial ports the window takes from its environment: only
// pseudo-terminals, by the node's device numbers (a link to one counts).
void TestDeviceEnumerator::pseudoTerminalNodes_data()
{
    QTest::addColumn<QString>("path"); // "PTY", "LINK": a link to it, "FILE": a regular file
    QTest::addColumn<bool>("pty");
    QTest::newRow("pseudo-terminal") << "PTY" << true;
    QTest::newRow("link to it") << "LINK" << true;
    QTest::newRow("null device") << "/dev/null" << false;
    QTest::newRow("zero device") << "/dev/zero" << false;
    QTest::newRow("pty multiplexer") << "/dev/ptmx" << false;
    QTest::newRow("regular file") << "FILE" << false;
    QTest::newRow("folder") << "/dev/pts" << false;
    QTest::newRow("nothing there") << "/dev/ttyGone0" << false;
}

void TestDeviceEnumerator::pseudoTerminalNodes()
{
    QFETCH(QString, path);
    QFETCH(bool, pty);
    PtyPair pair;
    QVERIFY(pair.isValid());
    QTemporaryDir dir;
    if (path == QLatin1String("PTY")) {
        path = pair.slavePath();
    } else if (path == QLatin1String("LINK")) {
        path = dir.filePath(QStringLiteral("module-tty"));
        QVERIFY(QFile::link(pair.slavePath(), path));
    } else if (path == QLatin1String("FILE")) {
        path = dir.filePath(QStringLiteral("file"));
        writeFile(path, "x");
    }
    QCOMPARE(devicenodes::IsPseudoTerminalNode(path), pty);
}

void TestDeviceEnumerator::usbPrinterPaths()
{
    SysfsFixture sys;
    // Vendor ids come out in lower case whether sysfs holds aaa1 or AAA1, and lp10 sorts after lp2
    // by number. A result is the node, the ids and the USB port joined by '#', so lp0 on port
    // 1-1.2 gives /dev/usb/lp0#vid_aaa1&pid_0200#1-1.2.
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
    // The vendor is decided first: an unknown one is dropped even with showHidden set. A known
    // vendor's product is dropped only if it is among the hidden ones and showHidden is off, as
    // the two pid_0103 rows show. Matching is by exact case, which suits UsbPrinterPaths() because
    // it builds its paths in lower case.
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
    QCOMPARE(DeviceEnumerator::PassesUsbFilter(path, TestDeviceIds(), showHidden), kept);
}

void TestDeviceEnumerator::hiddenProductsFollowTheQuery_data()
{
    QTest::addColumn<int>("answer"); // -1: no query set
    QTest::addColumn<bool>("hiddenListed");
    QTest::newRow("no query") << -1 << false;
    QTest::newRow("no") << 0 << false;
    QTest::newRow("yes") << 1 << true;
}

void TestDeviceEnumerator::hiddenProductsFollowTheQuery()
{
    QFETCH(int, answer);
    QFETCH(bool, hiddenListed);
    SysfsFixture sys;
    // One printer for each outcome: lp0 is listed in every row, lp1 has a hidden product id and
    // follows the query, and lp2 has a foreign vendor and stays out whatever the answer.
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0200");
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa1", "0104");
    sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "1234", "0200");
    DeviceEnumerator enumerator(sys.root(), QStringLiteral("/dev"));
    int asked = 0;
    // With -1 no query is installed, and the hidden printer must then stay out just as with the
    // answer no.
    if (answer >= 0)
        enumerator.SetShowHiddenQuery([&] { ++asked; return answer > 0; });
    QStringList expected = {"/dev/usb/lp0#vid_aaa1&pid_0200#1-1"};
    if (hiddenListed)
        expected << "/dev/usb/lp1#vid_aaa1&pid_0104#1-2";
    // The old entry shows that the listing replaces the caller's list instead of adding to it.
    QStringList list = {"left over"};
    QVERIFY(enumerator.GetAllUsbDevicePath(list));
    QCOMPARE(list, expected);
    // Asked at each listing, so a changed setting applies at the next refresh.
    if (answer >= 0) {
        // One question per listing, although three printers are looked at.
        QCOMPARE(asked, 1);
        // The lambda holds answer by reference, so flipping it changes the reply without
        // installing a new query. In the "yes" row the list shrinks from 2 entries to 1; in the
        // "no" row it grows from 1 to 2.
        answer = 1 - answer;
        QVERIFY(enumerator.GetAllUsbDevicePath(list));
        QCOMPARE(list.size(), hiddenListed ? 1 : 2);
    }

    SysfsFixture empty;
    // Nothing found returns false and also empties the list, which still held the printers of the
    // previous call.
    QVERIFY(!DeviceEnumerator(empty.root()).GetAllUsbDevicePath(list));
    QVERIFY(list.isEmpty());
}

void TestDeviceEnumerator::displayNames()
{
    UsbDisplayNames names(TestDeviceIds());
    // An empty path yields an empty name and is not stored, which is why the map holds 4 entries
    // after five calls.
    QCOMPARE(names.Add(QString()), QString());
    QCOMPARE(names.Add("/dev/usb/lp0#vid_aaa1&pid_0200#1-1"), QStringLiteral("RX5"));
    QCOMPARE(names.Add("/dev/usb/lp1#vid_aaa1&pid_0300#1-2"), QStringLiteral("/dev/usb/lp1#vid_aaa1&pid_0300#1-2"));
    // A taken name gets a suffix added to what is already there, not a new one in its place. The
    // third printer finds RX5 taken and becomes RX5#1; the fourth finds RX5 and then RX5#1 taken
    // and becomes RX5#1#2. The product is recognised here in upper case too, unlike in
    // PassesUsbFilter(), and other products keep their path as name.
    QCOMPARE(names.Add("/dev/usb/lp2#VID_AAA1&PID_0200#1-3"), QStringLiteral("RX5#1"));
    QCOMPARE(names.Add("/dev/usb/lp3#vid_aaa1&pid_0200#1-4"), QStringLiteral("RX5#1#2"));
    QCOMPARE(names.PathOf(QStringLiteral("RX5#1")), QStringLiteral("/dev/usb/lp2#VID_AAA1&PID_0200#1-3"));
    QCOMPARE(names.PathOf(QStringLiteral("RX5#1#2")), QStringLiteral("/dev/usb/lp3#vid_aaa1&pid_0200#1-4"));
    QCOMPARE(names.Map().size(), 4);
}

void TestDeviceEnumerator::configuredIdsFromFile()
{
    const QString path = m_appDir.filePath(QStringLiteral("ids.ini"));
    // Commas, semicolons and spaces all separate values. Each value is normalised by itself, so
    // "bogus" and "1a2b-0003" are dropped while their neighbours stay.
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
    // These sizes pin the built-in lists, so adding or removing a default id means changing the
    // numbers here.
    QCOMPARE(DeviceIds::Defaults().mposIds.size(), 5);
    QCOMPARE(DeviceIds::Defaults().hiddenProductIds.size(), 4);
    QCOMPARE(DeviceIds::Defaults().vendorIds.size(), 2);
}

void TestDeviceEnumerator::configuredIdsFromEnvironment()
{
    // In the system's folder when the program's has none ...
    QTemporaryDir system;
    // The order of the folders is their priority: the first one that holds the file wins.
    const QStringList folders = {m_appDir.path(), system.path()};
    const QString beside = m_appDir.filePath(QStringLiteral("corvane-devices.ini"));
    const QString systemFile = system.filePath(QStringLiteral("corvane-devices.ini"));
    QCOMPARE(DeviceIds::ConfigFilePath(folders), beside); // neither: where it was looked for first
    writeFile(systemFile, "[DeviceIds]\nDisplayProductId=0aaa\n");
    QCOMPARE(DeviceIds::ConfigFilePath(folders), systemFile);
    DeviceIds::SetConfigFile(DeviceIds::ConfigFilePath(folders));
    QCOMPARE(DeviceIds::Current().displayProductId, QStringLiteral("pid_0aaa"));
    // ... in the program's folder first ...
    QCOMPARE(DeviceIds::ConfigFilePath({m_appDir.path()}), beside);
    writeFile(beside, "[DeviceIds]\nDisplayProductId=0bbb\n");
    DeviceIds::SetConfigFile(DeviceIds::ConfigFilePath(folders));
    QCOMPARE(DeviceIds::Current().displayProductId, QStringLiteral("pid_0bbb"));
    // ... or wherever the environment points.
    const QString other = m_appDir.filePath(QStringLiteral("other.ini"));
    writeFile(other, "[DeviceIds]\nDisplayProductId=0ccc\n");
    // The file in the program's folder still exists at this point, so reading 0ccc proves that the
    // variable goes before the folders.
    qputenv("CORVANE_DEVICE_IDS", other.toLocal8Bit());
    DeviceIds::SetConfigFile(DeviceIds::ConfigFilePath({m_appDir.path()}));
    QCOMPARE(DeviceIds::Current().displayProductId, QStringLiteral("pid_0ccc"));
    // The variable, the file in the shared folder and the chosen config file would all outlast
    // this test, so each is taken back.
    qunsetenv("CORVANE_DEVICE_IDS");
    QFile::remove(beside);
    DeviceIds::SetConfigFile(QString());
}

void TestDeviceEnumerator::normaliseUsbId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A valid id is exactly four hex digits, after trimming and after removing an optional 0x or
    // the wanted prefix in any case. Anything else gives an empty string; short ids are not
    // padded, so 4b8 does not become 04b8.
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
    // The wanted prefix is vid_ in every row, which is why pid_04b8 must be refused here.
    QCOMPARE(NormaliseUsbId(text, QStringLiteral("vid_")), expected);
}

void TestDeviceEnumerator::mposPathInAnyCase()
{
    const DeviceIds ids = TestDeviceIds();
    // Vendor and product have to match as a pair: pid_0101 counts with vid_aaa1 but not with
    // vid_aaa2. Unlike the USB filter, this check ignores case.
    QVERIFY(IsMposDevicePath("/dev/usb/lp0#vid_aaa1&pid_0105#1-1", ids));
    QVERIFY(IsMposDevicePath("/DEV/USB/LP0#VID_AAA1&PID_0101#1-1", ids));
    QVERIFY(!IsMposDevicePath("/dev/usb/lp0#vid_aaa1&pid_0200#1-1", ids));
    QVERIFY(!IsMposDevicePath("/dev/usb/lp0#vid_aaa2&pid_0101#1-1", ids));
    QVERIFY(!IsMposDevicePath(QString(), ids));
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestDeviceEnumerator)
#include "tst_deviceenumerator.moc"
