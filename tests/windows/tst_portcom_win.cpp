// The Windows serial port under Wine, on a COM port that scripts/wine maps
// to the pseudo-terminal of the WLAN module simulator (serial-on-sim starts
// both). The simulator hears only what arrives at its line speed, so a read
// that succeeds shows the DCB reached the line.
#include "CPortCom.h"
#include "PortFactory.h"
#include "SerialSettings.h"
#include "WlanFraming.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <cstring>

#include <windows.h>

namespace {

QString g_com;        // the mapped COM port ("COM9")
uint32_t g_baud = 0;  // the simulator's line speed

DEVICE_OPTION serialOption(const QString &port, uint32_t baud)
{
    DEVICE_OPTION option;
    option.strPort = port;
    option.dwInterfaceType = DEVICE_INTERFACE_SERIAL;
    option.dwBaudRate = baud;
    option.dwFlowControl = FLOW_CONTROL_NONE;
    return option;
}

} // namespace

class TestPortComWin : public QObject
{
    Q_OBJECT

private slots:
    void flowControlInTheDcb_data();
    void flowControlInTheDcb();
    void timeoutsByBaudRate_data();
    void timeoutsByBaudRate();
    void readsTheModuleAtItsLineSpeed_data();
    void readsTheModuleAtItsLineSpeed();
    void readWithNothingWaitingReturnsAtOnce();
    void openFailures_data();
    void openFailures();
    void cancelledPortTakesNothing();
};

// CTS and DSR hold the host back whatever was chosen; XON/XOFF only when it
// was chosen, as otherwise the driver would swallow 0x11 and 0x13 of replies.
void TestPortComWin::flowControlInTheDcb_data()
{
    QTest::addColumn<uint>("flow");
    QTest::addColumn<bool>("software");
    QTest::newRow("Hardware") << uint(FLOW_CONTROL_HARDWARE) << false;
    QTest::newRow("Xon/Xoff") << uint(FLOW_CONTROL_XON_XOFF) << true;
    QTest::newRow("None") << uint(FLOW_CONTROL_NONE) << false;
}

void TestPortComWin::flowControlInTheDcb()
{
    QFETCH(uint, flow);
    QFETCH(bool, software);
    DEVICE_OPTION option = serialOption(QStringLiteral("COM1:"), 9600);
    option.dwFlowControl = flow;
    DCB dcb {};
    dcb.DCBlength = sizeof dcb;
    QString reason;
    QVERIFY2(BuildSerialDcb(option, dcb, &reason), qPrintable(reason));
    QCOMPARE(bool(dcb.fOutX), software);
    QCOMPARE(bool(dcb.fInX), software);
    QVERIFY(dcb.fOutxCtsFlow);
    QVERIFY(dcb.fOutxDsrFlow);
    QCOMPARE(dcb.BaudRate, DWORD(9600));
}

// The open replaces the five time-outs by the baud rate's; a line without
// modem status (the pseudo-terminal) counts as ready.
void TestPortComWin::timeoutsByBaudRate_data()
{
    QTest::addColumn<uint>("baud");
    QTest::addColumn<uint>("multiplier");
    QTest::addColumn<uint>("constant");
    QTest::newRow("4800") << 4800u << 10u << 100u;
    QTest::newRow("9600") << 9600u << 5u << 20u;
    QTest::newRow("115200") << 115200u << 5u << 20u;
}

void TestPortComWin::timeoutsByBaudRate()
{
    QFETCH(uint, baud);
    QFETCH(uint, multiplier);
    QFETCH(uint, constant);
    CPortCom port;
    QVERIFY(port.SetDeviceOption(serialOption(g_com + QLatin1Char(':'), baud)));
    QVERIFY2(port.OpenPort(), qPrintable(port.OpenFailureReason()));
    QVERIFY(port.IsOpen());
    const DEVICE_OPTION applied = port.GetDeviceOption();
    QCOMPARE(applied.dwReadIntervalTimeout, 10u);
    QCOMPARE(applied.dwReadTotalTimeoutMultiplier, multiplier);
    QCOMPARE(applied.dwReadTotalTimeoutConstant, constant);
    QCOMPARE(applied.dwWriteTotalTimeoutMultiplier, 5u);
    QCOMPARE(applied.dwWriteTotalTimeoutConstant, 3000u);
    port.ClosePort();
    QVERIFY(!port.IsOpen());
    port.ClosePort();   // twice: nothing the second time
}

// The configuration start through a port of its own: at the module's speed
// it is accepted; at another one the module hears noise and says nothing.
void TestPortComWin::readsTheModuleAtItsLineSpeed_data()
{
    QTest::addColumn<uint>("baud");
    QTest::addColumn<bool>("heard");
    QTest::newRow("the module's speed") << g_baud << true;
    QTest::newRow("another speed") << (g_baud == 115200 ? 9600u : 115200u) << false;
}

void TestPortComWin::readsTheModuleAtItsLineSpeed()
{
    QFETCH(uint, baud);
    QFETCH(bool, heard);
    const std::unique_ptr<CPortMng> port = CreatePortFor(serialOption(g_com + QLatin1Char(':'), baud));
    QVERIFY(port);
    QVERIFY2(port->OpenPort(), qPrintable(port->OpenFailureReason()));
    const QByteArray request = wlan::BuildStartRequest();
    QCOMPARE(port->Write(reinterpret_cast<const uint8_t *>(request.constData()), uint32_t(request.size())),
             uint32_t(request.size()));
    // The answer as the protocol collects it: a read every 50 ms until it
    // ends with 0x03, 16 reads at most.
    QByteArray reply;
    for (int i = 0; i < 16 && !reply.endsWith('\x03'); ++i) {
        QThread::msleep(50);
        uint8_t buffer[32] = {};
        const uint32_t got = port->Read(buffer, uint32_t(sizeof buffer - reply.size()));
        reply.append(reinterpret_cast<const char *>(buffer), int(got));
    }
    port->ClosePort();
    if (heard)
        QCOMPARE(reply, QByteArray("\x1f\x57\x4d\x7f\x03", 5));
    else
        QVERIFY2(reply.isEmpty(), reply.toHex().constData());
}

void TestPortComWin::readWithNothingWaitingReturnsAtOnce()
{
    const std::unique_ptr<CPortMng> port = CreatePortFor(serialOption(g_com, g_baud));
    QVERIFY(port && port->OpenPort());
    uint8_t buffer[64] = {};
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(port->Read(buffer, sizeof buffer), 0u);
    // The read's own time-outs (20 ms + 5 ms a byte) are not waited out.
    QVERIFY2(timer.elapsed() < 200, QByteArray::number(timer.elapsed()));
    QCOMPARE(port->Read(nullptr, 10), 0u);
    QCOMPARE(port->Write(buffer, 0), 0u);
    QCOMPARE(port->Write(nullptr, 4), 0u);
}

void TestPortComWin::openFailures_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<uint>("baud");
    QTest::newRow("a COM port that is not there") << QStringLiteral("COM8:") << 9600u;
    QTest::newRow("no such device") << QStringLiteral("\\\\.\\no-such-device") << 9600u;
    QTest::newRow("a data bits code the line has not") << QString() << 9600u;
}

void TestPortComWin::openFailures()
{
    QFETCH(QString, port);
    QFETCH(uint, baud);
    DEVICE_OPTION option = serialOption(port.isEmpty() ? g_com : port, baud);
    if (port.isEmpty())
        option.dwDataBits = 9;
    CPortCom com;
    QVERIFY(com.SetDeviceOption(option));
    QVERIFY(!com.OpenPort());
    QVERIFY(!com.IsOpen());
    QCOMPARE(com.OpenFailure().reason, DeviceOpenFailure::Reason::Other);
    QVERIFY(!com.OpenFailureReason().isEmpty());
}

void TestPortComWin::cancelledPortTakesNothing()
{
    CPortCom port;
    QVERIFY(port.SetDeviceOption(serialOption(g_com, g_baud)));
    QVERIFY(port.OpenPort());
    port.CancelTransfers();
    const uint8_t bytes[4] = {1, 2, 3, 4};
    uint8_t buffer[4] = {};
    QCOMPARE(port.Write(bytes, 4), 0u);
    QCOMPARE(port.Read(buffer, 4), 0u);
    QVERIFY(!port.OpenPort());
    QCOMPARE(port.OpenFailureReason(), QStringLiteral("cancelled"));
}

// corvane-test --com COM9 --baud 9600 [QtTest arguments]
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size();) {
        if (args[i] == QLatin1String("--com")) {
            g_com = args.takeAt(i + 1);
            args.removeAt(i);
        } else if (args[i] == QLatin1String("--baud")) {
            g_baud = args.takeAt(i + 1).toUInt();
            args.removeAt(i);
        } else {
            ++i;
        }
    }
    if (g_com.isEmpty() || g_baud == 0) {
        qCritical("usage: tst_portcom_win --com COMn --baud N (serial-on-sim runs it)");
        return 2;
    }
    TestPortComWin test;
    return QTest::qExec(&test, args);
}

#include "tst_portcom_win.moc"
