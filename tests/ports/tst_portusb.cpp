#include "BoundedIo.h"
#include "CPortCom.h"
#include "CPortUsb.h"
#include "DeviceNodes.h"
#include "PtyPair.h"
#include "SysfsFixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <thread>

namespace {

// Fills in only the path and the interface type; the remaining fields keep the defaults of
// DEVICE_OPTION, which setDeviceOptionKeepsOnlyItsFields relies on when it changes two of them.
DEVICE_OPTION usbOption(const QString &path)
{
    DEVICE_OPTION option;
    option.strPort = path;
    option.dwInterfaceType = DEVICE_INTERFACE_USB;
    return option;
}

} // namespace

class TestPortUsb : public QObject
{
    Q_OBJECT

    // The pty plays a usblp printer: sysfs describes its node as lp0.
    SysfsFixture m_sys;
    std::unique_ptr<CPortUsb> m_port;   // a fresh port for each test
    // Must run before OpenPort: it registers the slave node in the shared sysfs tree as a usblp
    // device, without which the open is refused. The returned path carries an id suffix after '#',
    // which the port has to cut off to find the node.
    QString devicePath(const PtyPair &pty)
    {
        m_sys.describeNode(pty.slavePath(), QStringLiteral("usbmisc"), QStringLiteral("lp0"), false);
        return pty.slavePath() + QStringLiteral("#vid_fff0&pid_0f10#1-1.2");
    }

private slots:
    void initTestCase() { devicenodes::SetSysfsRoot(m_sys.root()); }
    void init() { m_port = std::make_unique<CPortUsb>(); }
    void cleanup() { m_port.reset(); }

    void deviceNodeOf_data();
    void deviceNodeOf();
    void setDeviceOptionKeepsOnlyItsFields();
    void roundTrip();
    void readTimesOutThenGetsTheNextData();
    void emptyReadKeepsWaitingForTheAnswer();
    void openFailures();
    void onlyUsbPrintersAreOpened_data();
    void onlyUsbPrintersAreOpened();
    void nullAndEmptyTransfers();
    void deviceGoneMidExchange();
    void cancelEndsATransferAtOnce_data();
    void cancelEndsATransferAtOnce();
};

// The node is what stands before the first '#'. A path without '#' is taken whole, and one that
// begins with '#' gives an empty node.
void TestPortUsb::deviceNodeOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("node");
    QTest::newRow("enumerated") << "/dev/usb/lp0#vid_fff0&pid_0f10#1-1" << "/dev/usb/lp0";
    QTest::newRow("bare node") << "/dev/usb/lp3" << "/dev/usb/lp3";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("only ids") << "#vid_fff0&pid_0f10" << "";
}

void TestPortUsb::deviceNodeOf()
{
    QFETCH(QString, path);
    QFETCH(QString, node);
    QCOMPARE(CPortUsb::DeviceNodeOf(path), node);
}

void TestPortUsb::setDeviceOptionKeepsOnlyItsFields()
{
    CPortUsb *port = m_port.get();
    DEVICE_OPTION option = usbOption(QStringLiteral("/dev/usb/lp7#vid_fff0&pid_0f10#2-1"));
    option.dwBaudRate = 2400;
    option.dwInBufSize = 100;
    QVERIFY(port->SetDeviceOption(option));
    QCOMPARE(port->GetDeviceOption().strPort, option.strPort);
    QCOMPARE(port->GetDeviceOption().dwInBufSize, 100u);
    QCOMPARE(port->GetDeviceOption().dwBaudRate, DEVICE_OPTION().dwBaudRate);
    QCOMPARE(port->GetInterfaceType(), DEVICE_INTERFACE_USB);

    QVERIFY(!port->SetDeviceOption(usbOption(QString())));
    QCOMPARE(port->GetDeviceOption().strPort, option.strPort);
}

void TestPortUsb::roundTrip()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortUsb *port = m_port.get();
    QVERIFY(port->SetDeviceOption(usbOption(devicePath(pty))));
    QVERIFY(port->OpenPort());
    const QByteArray request("\x02request\x03", 9);
    QCOMPARE(port->Write(reinterpret_cast<const uint8_t *>(request.constData()), 9), 9u);
    QCOMPARE(pty.receive(9), request);

    QVERIFY(pty.send("reply"));
    uint8_t buffer[64] = {};
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(port->Read(buffer, sizeof buffer), 5u);
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), 5), QByteArray("reply"));
}

void TestPortUsb::readTimesOutThenGetsTheNextData()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortUsb *port = m_port.get();
    QVERIFY(port->SetDeviceOption(usbOption(devicePath(pty))));
    QVERIFY(port->OpenPort());

    uint8_t buffer[64] = {};
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(port->Read(buffer, sizeof buffer), 0u);
    const qint64 waited = timer.elapsed();
    QVERIFY2(waited >= CPortUsb::kReadTimeoutMs - 20 && waited < CPortUsb::kReadTimeoutMs + 500,
             QByteArray::number(waited));

    // Nothing of the timed-out read is still pending: data that arrives
    // while the next read waits goes to that read, whole.
    std::thread device([&pty] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.send("late answer");
    });
    timer.restart();
    const uint32_t got = port->Read(buffer, sizeof buffer);
    device.join();
    QCOMPARE(got, 11u);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), 11), QByteArray("late answer"));
    QVERIFY(timer.elapsed() < 2000);
}

void TestPortUsb::emptyReadKeepsWaitingForTheAnswer()
{
    // A printer may send a zero-length packet while it prepares its answer;
    // usblp passes that on as a read of 0 bytes. A file at its end reads the
    // same way and stands in for the device node here.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString node = dir.filePath(QStringLiteral("lp0"));
    QFile device(node);
    QVERIFY(device.open(QIODevice::WriteOnly));
    CPortUsb *port = m_port.get();
    QVERIFY(port->SetDeviceOption(usbOption(node + QStringLiteral("#vid_fff0&pid_0f10#1-1"))));
    boundedio::SetDeviceCheckForTesting(false);
    const bool opened = port->OpenPort();
    boundedio::SetDeviceCheckForTesting(true);
    QVERIFY(opened);

    std::thread printer([&device] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        device.write("answer");
        device.flush();
    });
    uint8_t buffer[64] = {};
    QElapsedTimer timer;
    timer.start();
    const uint32_t got = port->Read(buffer, sizeof buffer);
    printer.join();
    QCOMPARE(got, 6u);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), 6), QByteArray("answer"));
    QVERIFY2(timer.elapsed() >= 100 && timer.elapsed() < 2000, QByteArray::number(timer.elapsed()));
}

void TestPortUsb::openFailures()
{
    CPortUsb *port = m_port.get();
    QVERIFY(port->SetDeviceOption(usbOption(QStringLiteral("/dev/usb/lp-missing#vid_fff0&pid_0f10#1-1"))));
    QVERIFY(!port->OpenPort());
    QVERIFY(!port->IsOpen());
    QVERIFY(port->OpenFailureReason().contains(QLatin1String("No such file")));
    QVERIFY(port->SetDeviceOption(usbOption(QStringLiteral("#vid_fff0&pid_0f10"))));
    QVERIFY(!port->OpenPort());

    // Only a character device is a port: a file, a FIFO or a folder given as
    // the device is refused before anything is written to it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("passwd-copy"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("root:x:0:0\n");
    }
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const struct
    {
        QString path;
        const char *reason;
    } refused[] = {{file, "a regular file"}, {fifo, "a FIFO"}, {dir.path(), "a folder"}};
    for (const auto &r : refused) {
        QVERIFY(port->SetDeviceOption(usbOption(r.path)));
        QVERIFY2(!port->OpenPort(), qPrintable(r.path));
        QCOMPARE(port->OpenFailureReason(), QStringLiteral("not a character device (%1)").arg(QLatin1String(r.reason)));
    }
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("root:x:0:0\n"));
}

// All these nodes are character devices, so the file type alone cannot tell them apart; the sysfs
// description has to decide.
void TestPortUsb::onlyUsbPrintersAreOpened_data()
{
    QTest::addColumn<QString>("node");        // "PTY": a pseudo-terminal
    QTest::addColumn<QString>("described");   // how sysfs describes it: "", "lp0" or "ttyUSB0"
    QTest::addColumn<bool>("opens");
    QTest::newRow("zero device") << "/dev/zero" << "" << false;
    QTest::newRow("null device") << "/dev/null" << "" << false;
    QTest::newRow("pseudo-terminal") << "PTY" << "" << false;
    QTest::newRow("USB-serial adapter") << "PTY" << "ttyUSB0" << false;
    QTest::newRow("usblp printer") << "PTY" << "lp0" << true;
}

void TestPortUsb::onlyUsbPrintersAreOpened()
{
    QFETCH(QString, node);
    QFETCH(QString, described);
    QFETCH(bool, opens);
    PtyPair pty;
    QVERIFY(pty.isValid());
    if (node == QLatin1String("PTY"))
        node = pty.slavePath();
    SysfsFixture sys;
    QDir().mkpath(sys.root() + QStringLiteral("/dev/char"));
    if (!described.isEmpty())
        sys.describeNode(node, described.startsWith(QLatin1String("lp")) ? QStringLiteral("usbmisc") : QStringLiteral("tty"),
                         described);
    devicenodes::SetSysfsRoot(sys.root());
    CPortUsb *port = m_port.get();
    QVERIFY(port->SetDeviceOption(usbOption(node + QStringLiteral("#vid_fff0&pid_0f10#1-1"))));
    const bool opened = port->OpenPort();
    devicenodes::SetSysfsRoot(m_sys.root());
    QCOMPARE(opened, opens);
    QCOMPARE(port->IsOpen(), opens);
    if (!opens) {
        QCOMPARE(port->OpenFailureReason(), devicenodes::NotAUsbPrinterText());
        QCOMPARE(pty.receive(1, 50), QByteArray()); // not a byte reached it
    }
}

void TestPortUsb::nullAndEmptyTransfers()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortUsb *port = m_port.get();
    uint8_t byte = 'a';
    port->ClosePort();
    QCOMPARE(port->Write(&byte, 1), 0u);
    QCOMPARE(port->Read(&byte, 1), 0u);
    QVERIFY(port->SetDeviceOption(usbOption(devicePath(pty))));
    QVERIFY(port->OpenPort());
    QCOMPARE(port->Write(&byte, 0), 0u);
    QCOMPARE(port->Write(nullptr, 3), 0u);
    QCOMPARE(port->Read(nullptr, 3), 0u);
    QCOMPARE(pty.receive(1, 50), QByteArray());
    port->ClosePort();
    port->ClosePort();
    QVERIFY(!port->IsOpen());
}

void TestPortUsb::deviceGoneMidExchange()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortUsb *port = m_port.get();
    QVERIFY(port->SetDeviceOption(usbOption(devicePath(pty))));
    QVERIFY(port->OpenPort());
    pty.closeMaster();
    uint8_t buffer[16];
    QElapsedTimer timer;
    timer.start();
    // An unplugged printer ends the read at once rather than after the time-out.
    QCOMPARE(port->Read(buffer, sizeof buffer), 0u);
    QCOMPARE(port->Write(buffer, sizeof buffer), 0u);
    QVERIFY2(timer.elapsed() < 1000, QByteArray::number(timer.elapsed()));
}

// Another thread gives the exchange up while a transfer waits (a printer
// that does not answer, or takes no more bytes): the transfer ends at once,
// not when its own time-out runs out, and the port takes nothing further.
void TestPortUsb::cancelEndsATransferAtOnce_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<bool>("write");
    QTest::newRow("usb read, printer silent") << true << false;
    QTest::newRow("usb write, printer takes nothing") << true << true;
    QTest::newRow("serial write, line takes nothing") << false << true;
}

void TestPortUsb::cancelEndsATransferAtOnce()
{
    QFETCH(bool, usb);
    QFETCH(bool, write);
    PtyPair pty;   // the device side never reads nor answers
    QVERIFY(pty.isValid());
    std::unique_ptr<CPortMng> port;
    // The serial port takes the pseudo-terminal as what it is (this
    // fixture's tree may still call its number a printer).
    if (!usb)
        devicenodes::SetSysfsRoot(QStringLiteral("/sys"));
    auto fixtureTree = qScopeGuard([this] { devicenodes::SetSysfsRoot(m_sys.root()); });
    if (usb) {
        port = std::make_unique<CPortUsb>();
        QVERIFY(port->SetDeviceOption(usbOption(devicePath(pty))));
    } else {
        DEVICE_OPTION option;
        option.strPort = pty.slavePath();
        option.dwInterfaceType = DEVICE_INTERFACE_SERIAL;
        option.dwFlowControl = FLOW_CONTROL_NONE;
        port = std::make_unique<CPortCom>();
        QVERIFY(port->SetDeviceOption(option));
    }
    QVERIFY(port->OpenPort());
    // More than the pseudo-terminal holds: the write has to wait for room,
    // for minutes by its own bound.
    QByteArray bytes(1 << 18, 'x');
    std::thread giveUp([&port] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        port->CancelTransfers();
    });
    QElapsedTimer timer;
    timer.start();
    uint8_t buffer[64] = {};
    const uint32_t got = write ? port->Write(reinterpret_cast<const uint8_t *>(bytes.constData()), uint32_t(bytes.size()))
                               : port->Read(buffer, sizeof buffer);
    const qint64 took = timer.elapsed();
    giveUp.join();
    qInfo("ended %lld ms after the start, cancelled at 150 ms", took);
    // The read alone would wait 3000 ms, the write far longer.
    QVERIFY2(took < CPortUsb::kReadTimeoutMs - 1000, QByteArray::number(took));
    QVERIFY(got < uint32_t(write ? bytes.size() : 1));
    // Given up for good: nothing further goes out or comes in, at once.
    QVERIFY(pty.send("late"));
    timer.restart();
    QCOMPARE(port->Read(buffer, sizeof buffer), 0u);
    QCOMPARE(port->Write(buffer, 4), 0u);
    QVERIFY(!port->OpenPort());
    QCOMPARE(port->OpenFailureReason(), QStringLiteral("cancelled"));
    QVERIFY2(timer.elapsed() < 1000, QByteArray::number(timer.elapsed()));
}

QTEST_GUILESS_MAIN(TestPortUsb)
#include "tst_portusb.moc"
