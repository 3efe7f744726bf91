/*
 * Runs CPortCom against pseudo-terminals, with the test holding the master side as the device and
 * the port opening the slave side. A typical test builds a DEVICE_OPTION, passes it to
 * SetDeviceOption, calls OpenPort, then moves bytes or reads the termios back through the master
 * to see what the port did to the line. Sysfs descriptions and the diagnostic log come from
 * temporary folders, so the device checks and log texts can be tested without serial hardware. The
 * sysfs root and the log are shared by the whole process, so a test that changes them has to put
 * them back or clear them first.
 */
#include "CPortCom.h"
#include "CPortUsb.h"
#include "DeviceNodes.h"
#include "DiagnosticLog.h"
#include "PortFactory.h"
#include "Preferences.h"
#include "PtyPair.h"
#include "SysfsFixture.h"

#include <chrono>
#include <thread>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Sets just the port, interface type and baud rate; the other fields keep the defaults of
// DEVICE_OPTION, and a test that depends on parity, stop bits or flow control sets them itself.
DEVICE_OPTION serialOption(const QString &port, uint32_t baud = 115200)
{
    DEVICE_OPTION option;
    option.strPort = port;
    option.dwInterfaceType = DEVICE_INTERFACE_SERIAL;
    option.dwBaudRate = baud;
    return option;
}

} // namespace

class TestPortCom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls init and cleanup around every data row as well as every plain test, so no row
    // inherits an open line or old settings from the row before.
    void init() { m_port = std::make_unique<CPortCom>(); }
    void cleanup() { m_port.reset(); }

    void portsOfTheirOwn_data();
    void portsOfTheirOwn();
    void eachPortKeepsItsOwnSettings();
    void emptyPortKeepsPreviousSettings();
    void roundTrip();
    void appliesSettingsToTheLine();
    void timeoutsByBaudRate_data();
    void timeoutsByBaudRate();
    void readWithNothingWaitingReturnsAtOnce();
    void readStopsAtTheGapBetweenBursts();
    void readIsBoundedByTheBuffer();
    void readTakesALineRateStreamWhole_data();
    void readTakesALineRateStreamWhole();
    void lineSettingsComeBackAtTheClose_data();
    void lineSettingsComeBackAtTheClose();
    void onlySerialLinesAreOpened_data();
    void onlySerialLinesAreOpened();
    void nullAndEmptyTransfers();
    void openFailures_data();
    void openFailures();
    void portInUseIsRefused();
    void reopenAndCloseTwice();
    void peerClosingMidExchange();
    void logsTheReasons_data();
    void logsTheReasons();

private:
    QString logText() const;
    QTemporaryDir m_appDir;
    std::unique_ptr<CPortCom> m_port;   // a fresh port for each test
};

void TestPortCom::initTestCase()
{
    // The diagnostic log on, in a folder of this test.
    QVERIFY(m_appDir.isValid());
    // The INI has the same base name as the path given to InitPreferencesForExecutable below, and
    // its section carries that name too; the three have to change together.
    QFile ini(m_appDir.filePath(QStringLiteral("porttest.INI")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[porttest]\r\nPREFERENCE[0]=1\r\n");
    // Closing flushes the buffered text to disk, which has to happen before the preferences are
    // read from the file.
    ini.close();
    InitPreferencesForExecutable(m_appDir.filePath(QStringLiteral("porttest")));
    QVERIFY(IsLogEnabled());
}

// Returns the whole current log, or an empty string if the file can't be opened; a text check on
// it then fails instead of crashing.
QString TestPortCom::logText() const
{
    QFile file(CurrentLogFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll().mid(2); // after the byte-order mark
    // The length is counted in 16-bit units, hence the division by 2: a file of 12 bytes leaves 10
    // after the mark, which make 5 characters. With the mark cut off, the bytes are taken in the
    // byte order of this machine.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

// What CreatePortFor makes of a connection's settings: a closed port of
// the interface type, holding them, or none.
void TestPortCom::portsOfTheirOwn_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("made");   // "serial", "usb" or "" (none)
    QTest::newRow("serial") << 1u << "/dev/ttyS3" << "serial";
    QTest::newRow("usb") << 0u << "/dev/usb/lp0#vid_fff0&pid_0f10#1-1" << "usb";
    QTest::newRow("serial, no device") << 1u << "" << "";
    QTest::newRow("usb, no device") << 0u << "" << "";
    // The path is the one that works in the first row, so only the interface type can be the cause
    // of the refusal.
    QTest::newRow("unknown interface type") << 2u << "/dev/ttyS3" << "";
}

void TestPortCom::portsOfTheirOwn()
{
    QFETCH(uint, type);
    QFETCH(QString, path);
    QFETCH(QString, made);
    DEVICE_OPTION option = serialOption(path, 4800);
    option.dwInterfaceType = type;
    option.dwParity = 2;
    const std::unique_ptr<CPortMng> port = CreatePortFor(option);
    // Both sides are reduced to a bool: rows with an empty "made" expect no port and end just
    // below.
    QCOMPARE(port != nullptr, !made.isEmpty());
    if (!port)
        return;
    QCOMPARE(port->GetInterfaceType(), type);
    if (made == QLatin1String("serial")) {
        // The cast gives null for a port of another class, so this checks the concrete class and
        // not only the type number the port reports.
        const auto *com = dynamic_cast<const CPortCom *>(port.get());
        QVERIFY(com);
        QVERIFY(!com->IsOpen());
        QCOMPARE(com->GetDeviceOption().strPort, path);
        QCOMPARE(com->GetDeviceOption().dwBaudRate, 4800u);
        QCOMPARE(com->GetDeviceOption().dwParity, 2u);
    } else {
        const auto *usb = dynamic_cast<const CPortUsb *>(port.get());
        QVERIFY(usb);
        QVERIFY(!usb->IsOpen());
        QCOMPARE(usb->GetDeviceOption().strPort, path);
    }
}

// Two exchanges' ports on two lines: each applies its own settings, and a
// port that goes while open gives its line back (settings and lock).
void TestPortCom::eachPortKeepsItsOwnSettings()
{
    PtyPair slow;
    PtyPair fast;
    QVERIFY(slow.isValid() && fast.isValid());
    auto first = CreatePortFor(serialOption(slow.slavePath(), 2400));
    auto second = CreatePortFor(serialOption(fast.slavePath(), 57600));
    QVERIFY(first && second);
    QVERIFY(first->OpenPort());
    QVERIFY(second->OpenPort());
    termios tio {};
    // Asking the master shows what the port applied, because both ends of a pseudo-terminal share
    // one termios on Linux.
    QVERIFY(::tcgetattr(slow.master(), &tio) == 0);
    QCOMPARE(cfgetospeed(&tio), speed_t(B2400));
    QVERIFY(::tcgetattr(fast.master(), &tio) == 0);
    QCOMPARE(cfgetospeed(&tio), speed_t(B57600));
    const auto *com = dynamic_cast<const CPortCom *>(first.get());
    // 2400 baud gets the same 100 ms constant that timeoutsByBaudRate expects for 4800.
    QCOMPARE(com->GetDeviceOption().dwReadTotalTimeoutConstant, 100u);

    termios before {};
    QVERIFY(::tcgetattr(fast.master(), &before) == 0);
    // There is deliberately no ClosePort before this: destroying the port has to restore the line
    // and release the lock by itself.
    second.reset();   // still open
    // The line is free again, with the settings it had before the open.
    const int fd = ::open(fast.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    // A flock belongs to the open file description, so this new descriptor would conflict with a
    // lock still held by the port even inside one process. LOCK_NB turns that conflict into an
    // error instead of a hang.
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
    QVERIFY(::tcgetattr(fast.master(), &tio) == 0);
    QVERIFY(cfgetospeed(&tio) != speed_t(B57600));
    // The other exchange's port is untouched.
    QVERIFY(::tcgetattr(slow.master(), &tio) == 0);
    QCOMPARE(cfgetospeed(&tio), speed_t(B2400));
    QVERIFY(dynamic_cast<const CPortCom *>(first.get())->IsOpen());
}

void TestPortCom::emptyPortKeepsPreviousSettings()
{
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(QStringLiteral("/dev/first"), 4800)));
    // A refused call must change nothing at all: the baud rate below stays 4800 rather than
    // becoming 9600 beside the old port name.
    QVERIFY(!port->SetDeviceOption(serialOption(QString(), 9600)));
    QCOMPARE(port->GetDeviceOption().strPort, QStringLiteral("/dev/first"));
    QCOMPARE(port->GetDeviceOption().dwBaudRate, 4800u);
    QCOMPARE(port->GetInterfaceType(), DEVICE_INTERFACE_SERIAL);
}

void TestPortCom::roundTrip()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath())));
    QVERIFY(port->OpenPort());

    // Every byte value passes both ways unchanged, XON/XOFF and CR included.
    QByteArray all;
    // The counter is an int because an 8-bit one would wrap at 255 and never reach 256.
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    QCOMPARE(port->Write(reinterpret_cast<const uint8_t *>(all.constData()), uint32_t(all.size())), 256u);
    // This needs output processing to be off: with ONLCR active, the byte 0x0A would leave as 0x0D
    // 0x0A and everything after it would shift.
    QCOMPARE(pty.receive(256), all);

    // The opposite direction needs raw input: ICRNL would turn 0x0D into 0x0A, ISIG would swallow
    // 0x03, and IXON would swallow 0x11 and 0x13.
    QVERIFY(pty.send(all));
    // Read returns at once when nothing is queued, so the bytes are given time to arrive first.
    QTest::qWait(20);
    uint8_t buffer[512] = {};
    QCOMPARE(port->Read(buffer, sizeof buffer), 256u);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), 256), all);
}

void TestPortCom::appliesSettingsToTheLine()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    DEVICE_OPTION option = serialOption(pty.slavePath(), 4800);
    option.dwDataBits = 7;
    option.dwParity = 2;
    option.dwStopBits = 2;
    option.dwFlowControl = FLOW_CONTROL_XON_XOFF;
    QVERIFY(port->SetDeviceOption(option));
    QVERIFY(port->OpenPort());

    // The pair shares one termios: read it back from the device side.
    termios tio {};
    QCOMPARE(::tcgetattr(pty.master(), &tio), 0);
    QCOMPARE(cfgetospeed(&tio), speed_t(B4800));
    // A pseudo-terminal always carries 8 bits without parity, so CSIZE and
    // PARENB read back as CS8 and 0 here; tst_serialsettings checks them.
    QVERIFY(tio.c_cflag & CSTOPB);
    // The XON/XOFF setting is expected to switch on the hardware handshake as well as IXON, so
    // both flags are checked.
    QVERIFY(tio.c_cflag & CRTSCTS);
    QVERIFY(tio.c_iflag & IXON);
}

// A whole read may take multiplier * buffer size + constant milliseconds. For 1024 bytes that is
// 10 * 1024 + 100 = 10340 ms at 4800 baud and 5 * 1024 + 20 = 5140 ms at 9600. The two rows lie on
// either side of the change between the pairs of values; they don't fix the exact rate where it
// happens.
void TestPortCom::timeoutsByBaudRate_data()
{
    QTest::addColumn<uint>("baud");
    QTest::addColumn<uint>("multiplier");
    QTest::addColumn<uint>("constant");
    QTest::newRow("4800") << 4800u << 10u << 100u;
    QTest::newRow("9600") << 9600u << 5u << 20u;
}

void TestPortCom::timeoutsByBaudRate()
{
    QFETCH(uint, baud);
    QFETCH(uint, multiplier);
    QFETCH(uint, constant);
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath(), baud)));
    QVERIFY(port->OpenPort());
    // The options are read back from the port after the open, since the caller supplied no
    // time-outs and the values checked below are the ones the port works with.
    const DEVICE_OPTION applied = port->GetDeviceOption();
    QCOMPARE(applied.dwReadIntervalTimeout, 10u);
    QCOMPARE(applied.dwReadTotalTimeoutMultiplier, multiplier);
    QCOMPARE(applied.dwReadTotalTimeoutConstant, constant);
    QCOMPARE(applied.dwWriteTotalTimeoutMultiplier, 5u);
    QCOMPARE(applied.dwWriteTotalTimeoutConstant, 3000u);

}

void TestPortCom::readWithNothingWaitingReturnsAtOnce()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    // The slow rate makes a wrong wait obvious: the total allowed here is 10 * 1024 + 100 = 10340
    // ms, a hundred times the limit checked below.
    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath(), 2400)));
    QVERIFY(port->OpenPort());
    uint8_t buffer[1024];
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(port->Read(buffer, sizeof buffer), 0u);
    QVERIFY2(timer.elapsed() < 100, QByteArray::number(timer.elapsed())); // a 2400-baud read may wait ~10 s
}

void TestPortCom::readStopsAtTheGapBetweenBursts()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath())));
    QVERIFY(port->OpenPort());

    QVERIFY(pty.send("first"));
    QTest::qWait(10);
    uint8_t buffer[64] = {};
    QElapsedTimer timer;
    timer.start();
    // The second burst comes long after the 10 ms gap allowed between bytes.
    QCOMPARE(port->Read(buffer, sizeof buffer), 5u);
    // Well before the 340 ms the whole read may take.
    QVERIFY2(timer.elapsed() < 250, QByteArray::number(timer.elapsed()));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), 5), QByteArray("first"));
    // Sent only after the first Read has returned, so the two bursts can't merge into one result.
    QVERIFY(pty.send("second"));
    QTest::qWait(10);
    QCOMPARE(port->Read(buffer, sizeof buffer), 6u);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), 6), QByteArray("second"));
}

void TestPortCom::readIsBoundedByTheBuffer()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath())));
    QVERIFY(port->OpenPort());
    QVERIFY(pty.send("0123456789"));
    QTest::qWait(10);
    // One byte longer than the size passed to Read: the last element is a guard that must stay 0.
    uint8_t buffer[5] = {};
    QCOMPARE(port->Read(buffer, 4), 4u);
    QCOMPARE(buffer[4], uint8_t(0));
    QCOMPARE(port->Read(buffer, 4), 4u);
    // Ten bytes in reads of four come as 4, 4 and 2, and nothing is lost between calls. The last
    // read overwrites only the first two bytes of the buffer, so only those are compared.
    QCOMPARE(port->Read(buffer, 4), 2u);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), 2), QByteArray("89"));
}

// A module on a real line sends a steady stream, one byte per byte time
// (10 bits). Once a byte is queued, a read goes on collecting as long as
// the next byte comes within the 10 ms allowed between two bytes, so the
// whole answer arrives in one read (or a few, when this machine is busy),
// at 2400 baud as at 115200.
void TestPortCom::readTakesALineRateStreamWhole_data()
{
    QTest::addColumn<uint>("baud");
    QTest::addColumn<int>("bytes");
    // At 10 bits a byte, 2400 baud carries 240 bytes a second, so this row and the next last about
    // one second, and the 1284 bytes at 115200 about 111 ms. Even the slowest rate leaves only 4.2
    // ms between bytes, inside the 10 ms allowed.
    QTest::newRow("2400") << 2400u << 240;
    QTest::newRow("9600") << 9600u << 960;
    QTest::newRow("115200") << 115200u << 1284;
}

void TestPortCom::readTakesALineRateStreamWhole()
{
    QFETCH(uint, baud);
    QFETCH(int, bytes);
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath(), baud)));
    QVERIFY(port->OpenPort());
    QByteArray stream;
    // The repeating alphabet makes a lost, doubled or swapped byte show up in the final
    // comparison.
    for (int i = 0; i < bytes; ++i)
        stream.append(char('A' + i % 26));
    // The thread uses the locals by reference, so it must be joined before they go. No QVERIFY or
    // QCOMPARE may stand between here and the join: a failing one returns from the function, and
    // destroying a thread that is still joinable terminates the program.
    std::thread module([&] {
        using Clock = std::chrono::steady_clock;
        // Ten bits per byte, in nanoseconds: 4166666 at 2400 baud and 86805 at 115200.
        // Milliseconds would round the fast rate down to 0.
        const auto byteTime = std::chrono::nanoseconds(10'000'000'000LL / baud);
        const auto start = Clock::now();
        int sent = 0;
        while (sent < bytes) {
            // How many bytes the line would have delivered by now, counting the first at time
            // zero. At 2400 baud, 10 ms after the start, 10 / 4.17 gives 2, so 3 are due. A thread
            // that woke late sends the missing ones together and is back on schedule.
            const int due = std::min<int>(bytes, int((Clock::now() - start) / byteTime) + 1);
            if (due > sent) {
                const ssize_t n = ::write(pty.master(), stream.constData() + sent, size_t(due - sent));
                // A failed or partial write leaves the rest counted as unsent, and the next pass
                // tries it again.
                if (n > 0)
                    sent += int(n);
                continue;
            }
            // The wake-up time is computed from the start and not from now, so late wake-ups don't
            // add up and slow the stream.
            std::this_thread::sleep_until(start + byteTime * sent);
        }
    });
    QByteArray got;
    int reads = 0;
    QElapsedTimer timer;
    timer.start();
    // The 20 s limit turns a lost byte into a failed comparison instead of an endless loop.
    while (got.size() < bytes && timer.elapsed() < 20000) {
        uint8_t buffer[2048];
        const uint32_t n = port->Read(buffer, sizeof buffer);
        // Read doesn't wait for a first byte, so the short sleep keeps this loop from spinning.
        // Empty reads aren't counted, because the limit below is about how the data was split.
        if (n == 0) {
            QThread::msleep(2);
            continue;
        }
        ++reads;
        got.append(reinterpret_cast<const char *>(buffer), int(n));
    }
    module.join();
    QCOMPARE(got, stream);
    // Usually one read. A busy machine may hold the sending thread back for
    // more than 10 ms now and then, which ends a read early; a read that
    // returned only what was queued would need 50 to several hundred.
    QVERIFY2(reads <= 20, QByteArray::number(reads));
}

// Whatever the line was set to before (here a cooked terminal at 1200 baud
// with echo), it is that again once the port is closed.
void TestPortCom::lineSettingsComeBackAtTheClose_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("opened and closed") << "close";
    // The second open must not take the port's own raw 115200 settings for the original ones, or
    // the close would restore those.
    QTest::newRow("opened twice") << "reopen";
    QTest::newRow("settings refused") << "refused";
}

void TestPortCom::lineSettingsComeBackAtTheClose()
{
    QFETCH(QString, path);
    PtyPair pty;
    QVERIFY(pty.isValid());
    termios before {};
    QCOMPARE(::tcgetattr(pty.master(), &before), 0);
    before.c_lflag |= ICANON | ECHO | ECHOE | ISIG;
    before.c_iflag |= ICRNL | IXON;
    before.c_oflag |= OPOST | ONLCR;
    cfsetispeed(&before, B1200);
    cfsetospeed(&before, B1200);
    QCOMPARE(::tcsetattr(pty.master(), TCSANOW, &before), 0);
    // Read back after setting, because the kernel may adjust what it was given; the comparison at
    // the end needs the values that really took effect.
    QCOMPARE(::tcgetattr(pty.master(), &before), 0);

    CPortCom *port = m_port.get();
    DEVICE_OPTION option = serialOption(pty.slavePath(), 115200);
    // 12345 has no termios speed constant, so the node opens and the failure comes at the
    // settings. The line must be left as it was on that path too.
    if (path == QLatin1String("refused"))
        option.dwBaudRate = 12345;
    QVERIFY(port->SetDeviceOption(option));
    QCOMPARE(port->OpenPort(), path != QLatin1String("refused"));
    if (path == QLatin1String("reopen"))
        QVERIFY(port->OpenPort());
    if (port->IsOpen()) {
        termios during {};
        QCOMPARE(::tcgetattr(pty.master(), &during), 0);
        QCOMPARE(cfgetospeed(&during), speed_t(B115200));
        QVERIFY(!(during.c_lflag & ECHO));
    }
    port->ClosePort();
    termios after {};
    QCOMPARE(::tcgetattr(pty.master(), &after), 0);
    QCOMPARE(after.c_iflag, before.c_iflag);
    QCOMPARE(after.c_oflag, before.c_oflag);
    QCOMPARE(after.c_cflag, before.c_cflag);
    QCOMPARE(after.c_lflag, before.c_lflag);
    QCOMPARE(cfgetospeed(&after), speed_t(B1200));
    // The control characters include VMIN and VTIME, which decide how a read waits, so they have
    // to come back along with the flags.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(after.c_cc), NCCS),
             QByteArray(reinterpret_cast<const char *>(before.c_cc), NCCS));
}

// Only a serial line is a serial port: a memory device, or a tty without
// hardware behind it (a virtual console, an empty 8250 slot), is refused
// with the reason before a byte is written.
void TestPortCom::onlySerialLinesAreOpened_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("described");   // class/name in the sysfs fixture, or empty
    QTest::addColumn<bool>("withDevice");
    QTest::addColumn<QString>("reason");      // empty: opens
    const QString notSerial = devicenodes::NotASerialLineText();
    QTest::newRow("zero device") << "/dev/zero" << "" << false << notSerial;
    QTest::newRow("null device") << "/dev/null" << "" << false << notSerial;
    // The node only has to exist on this machine; the fixture's sysfs entry is what makes it a
    // virtual console, so no real one is needed.
    QTest::newRow("virtual console") << "/dev/null" << "tty/tty3" << false << notSerial;
    QTest::newRow("USB printer") << "/dev/null" << "usbmisc/lp0" << false << notSerial;
    // Described as a UART, but no terminal: the terminal check still refuses it.
    QTest::newRow("UART that is no terminal") << "/dev/null" << "tty/ttyS0" << true << "not a serial line";
    QTest::newRow("pseudo-terminal") << "PTY" << "" << false << "";
}

void TestPortCom::onlySerialLinesAreOpened()
{
    QFETCH(QString, node);
    QFETCH(QString, described);
    QFETCH(bool, withDevice);
    QFETCH(QString, reason);
    PtyPair pty;
    QVERIFY(pty.isValid());
    if (node == QLatin1String("PTY"))
        node = pty.slavePath();
    SysfsFixture sys;
    // The folder exists even for rows that describe nothing, so an undescribed node is a missing
    // entry in a valid tree.
    QDir().mkpath(sys.root() + QStringLiteral("/dev/char"));
    // The text splits at the slash: "tty/ttyS0" gives the class "tty" and the name "ttyS0".
    if (!described.isEmpty())
        sys.describeNode(node, described.section(u'/', 0, 0), described.section(u'/', 1), withDevice);
    devicenodes::SetSysfsRoot(sys.root());
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(node)));
    const bool opened = port->OpenPort();
    // The root is put back before the first check, because a failing QCOMPARE returns at once and
    // later tests would then look into a fixture folder that no longer exists.
    devicenodes::SetSysfsRoot(QStringLiteral("/sys"));
    QCOMPARE(opened, reason.isEmpty());
    if (!opened)
        QCOMPARE(port->OpenFailureReason(), reason);
}

void TestPortCom::nullAndEmptyTransfers()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    uint8_t byte = 'a';
    // Closed port: nothing moves.
    port->ClosePort();
    QCOMPARE(port->Write(&byte, 1), 0u);
    QCOMPARE(port->Read(&byte, 1), 0u);

    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath())));
    QVERIFY(port->OpenPort());
    QCOMPARE(port->Write(&byte, 0), 0u);
    QCOMPARE(port->Write(nullptr, 5), 0u);
    // A byte is made to wait first, so the 0 from the null read comes from the null buffer and not
    // from an empty queue.
    QVERIFY(pty.send("z"));
    QTest::qWait(10);
    QCOMPARE(port->Read(nullptr, 5), 0u);
    // Nothing arrived at the device side, so neither of the two refused writes sent a byte.
    QCOMPARE(pty.receive(1, 50), QByteArray());
}

void TestPortCom::openFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<uint>("baud");
    // The rows fail at different steps: no node to open, a node that is no terminal, and a line
    // that opens but refuses its settings. In the last case the port has already opened the line
    // and must still end up closed.
    QTest::newRow("missing device") << QStringLiteral("/dev/does-not-exist-ttyS99") << 115200u;
    QTest::newRow("not a tty") << QStringLiteral("/dev/null") << 115200u;
    QTest::newRow("unsupported baud rate") << QStringLiteral("PTY") << 12345u;
}

void TestPortCom::openFailures()
{
    QFETCH(QString, path);
    QFETCH(uint, baud);
    PtyPair pty;
    QVERIFY(pty.isValid());
    if (path == QLatin1String("PTY"))
        path = pty.slavePath();
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(path, baud)));
    QVERIFY(!port->OpenPort());
    QVERIFY(!port->IsOpen());
}

void TestPortCom::portInUseIsRefused()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    const int other = ::open(pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(other >= 0);
    // The lock is held through a separate open of the same node, which stands for another program:
    // flock conflicts between open file descriptions, whichever process owns them.
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath())));
    QVERIFY(!port->OpenPort());
    ::close(other);
    // Closing the other descriptor frees its lock. The same port then opens without a new
    // SetDeviceOption, so a refused open must leave the settings usable.
    QVERIFY(port->OpenPort());
}

void TestPortCom::reopenAndCloseTwice()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath())));
    QVERIFY(port->OpenPort());
    // Bytes that arrived before the open are purged by it.
    QVERIFY(pty.send("stale"));
    QTest::qWait(10);
    QVERIFY(port->OpenPort()); // closes first: the lock of the first open is gone
    uint8_t buffer[16];
    // Had the open not purged the queue, this would return the 5 bytes of "stale".
    QCOMPARE(port->Read(buffer, sizeof buffer), 0u);
    port->ClosePort();
    QVERIFY(!port->IsOpen());
    port->ClosePort();
    QVERIFY(!port->IsOpen());
}

void TestPortCom::peerClosingMidExchange()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    CPortCom *port = m_port.get();
    QVERIFY(port->SetDeviceOption(serialOption(pty.slavePath())));
    QVERIFY(port->OpenPort());
    const QByteArray request("request");
    QCOMPARE(port->Write(reinterpret_cast<const uint8_t *>(request.constData()), 7), 7u);
    QCOMPARE(pty.receive(7), request);

    // Closing the master hangs up the slave, much as if the device had gone away while the port is
    // open.
    pty.closeMaster();
    uint8_t buffer[64];
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(port->Read(buffer, sizeof buffer), 0u);
    QCOMPARE(port->Write(reinterpret_cast<const uint8_t *>(request.constData()), 7), 0u);
    // The write time-out constant alone is 3000 ms, so staying under 500 ms shows that the hang-up
    // ended the transfers and not their time-outs.
    QVERIFY2(timer.elapsed() < 500, QByteArray::number(timer.elapsed()));
    port->ClosePort();
    // The slave node disappears with its master, so there is nothing left to open.
    QVERIFY(!port->OpenPort());
}

// The messages name Windows calls, but the numbers in brackets are Linux errno values: 2 is
// ENOENT, 22 EINVAL and 25 ENOTTY.
void TestPortCom::logsTheReasons_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<uint>("baud");
    QTest::addColumn<QString>("line");
    QTest::newRow("missing device") << "/dev/ttyGone9" << 9600u
                                    << "CPortCom::OpenPort : CreateFile failed with (2)";
    QTest::newRow("settings refused") << "PTY" << 12345u << "CPortCom::OpenPort : SetCommState failed with (22)";
    // A pseudo-terminal has no modem lines to ask about. This failure is only logged: the other
    // tests open the same kind of line successfully.
    QTest::newRow("no modem status") << "PTY" << 9600u << "CPortCom::OpenPort : GetCommModemStatus failed with (25)";
    QTest::newRow("empty port") << "" << 9600u << "CPortCom::SetDeviceOption : dp.strPort is empty";
    QTest::newRow("empty USB port") << "USB" << 0u << "CPortUsb::SetDeviceOption : port name is empty";
}

void TestPortCom::logsTheReasons()
{
    QFETCH(QString, port);
    QFETCH(uint, baud);
    QFETCH(QString, line);
    PtyPair pty;
    QVERIFY(pty.isValid());
    // The log is shared by all tests, so it is removed first and the checks below see only this
    // row's lines.
    QFile::remove(CurrentLogFilePath());
    if (port == QLatin1String("USB")) {
        DEVICE_OPTION option;
        QVERIFY(!CPortUsb().SetDeviceOption(option));
    } else {
        CPortCom *com = m_port.get();
        // The open is tried only if the settings were accepted; the empty port name ends at
        // SetDeviceOption, which is where its message comes from.
        if (com->SetDeviceOption(serialOption(port == QLatin1String("PTY") ? pty.slavePath() : port, baud)))
            com->OpenPort();
    }
    const QString text = logText();
    QVERIFY2(text.contains(line), qPrintable(text));
    // Every START has its END.
    QCOMPARE(text.count(QStringLiteral(" : START ")), text.count(QStringLiteral(" : END ")));
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPortCom)
#include "tst_portcom.moc"
