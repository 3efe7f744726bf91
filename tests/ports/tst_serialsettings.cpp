/*
 * Checks the arithmetic and the mapping behind a serial port without opening one. Time-outs are
 * chosen from the baud rate, stored in a DEVICE_OPTION and turned into totals for a byte count;
 * line settings from the same structure are turned into a termios or refused with a reason. The
 * tests share no state, so they can run in any order.
 */
#include "SerialSettings.h"

#include <QtTest>

class TestSerialSettings : public QObject
{
    Q_OBJECT

private slots:
    void timeoutRows_data();
    void timeoutRows();
    void lineSettings_data();
    void lineSettings();
    void refusedCombinations_data();
    void refusedCombinations();
    void totalsDoNotOverflow();
};

// The change-over lies exactly at 9600: 9599 still gets the slower values, and 9600 is the first
// rate with the shorter ones.
void TestSerialSettings::timeoutRows_data()
{
    QTest::addColumn<uint>("baud");
    QTest::addColumn<uint>("readMultiplier");
    QTest::addColumn<uint>("readConstant");
    QTest::newRow("2400") << 2400u << 10u << 100u;
    QTest::newRow("4800") << 4800u << 10u << 100u;
    QTest::newRow("9599") << 9599u << 10u << 100u;
    QTest::newRow("9600") << 9600u << 5u << 20u;
    QTest::newRow("115200") << 115200u << 5u << 20u;
}

void TestSerialSettings::timeoutRows()
{
    QFETCH(uint, baud);
    QFETCH(uint, readMultiplier);
    QFETCH(uint, readConstant);
    DEVICE_OPTION option; // the dialog's 10, 10, 10, 0, 0 are all replaced
    StoreSerialTimeouts(option, SerialTimeoutsForBaud(baud));
    QCOMPARE(option.dwReadIntervalTimeout, 10u);
    QCOMPARE(option.dwReadTotalTimeoutMultiplier, readMultiplier);
    QCOMPARE(option.dwReadTotalTimeoutConstant, readConstant);
    QCOMPARE(option.dwWriteTotalTimeoutMultiplier, 5u);
    QCOMPARE(option.dwWriteTotalTimeoutConstant, 3000u);
    // A total is the multiplier times the byte count plus the constant: 10 * 100 + 100 = 1100 ms
    // at 2400 baud, and 5 * 100 + 20 = 520 ms at 9600.
    QCOMPARE(SerialReadTotalMs(option, 100), readMultiplier * 100 + readConstant);
    // Writing does not depend on the baud rate: 5 * 100 + 3000 = 3500 ms in every row.
    QCOMPARE(SerialWriteTotalMs(option, 100), 3500u);
}

// Parity codes are 0 for none, 1 for odd and 2 for even; stop bit codes are 0 for one, 1 for one
// and a half and 2 for two. The expected values are termios flags, whose speed constants need not
// equal the rate in numbers.
void TestSerialSettings::lineSettings_data()
{
    QTest::addColumn<uint>("baud");
    QTest::addColumn<uint>("dataBits");
    QTest::addColumn<uint>("parity");
    QTest::addColumn<uint>("stopBits");
    QTest::addColumn<uint>("flow");
    QTest::addColumn<uint>("speed");
    QTest::addColumn<uint>("size");
    QTest::addColumn<uint>("parityFlags");
    QTest::addColumn<bool>("twoStop");
    QTest::addColumn<bool>("xonXoff");

    QTest::newRow("defaults 115200 8N1 hardware")
        << 115200u << 8u << 0u << 0u << FLOW_CONTROL_HARDWARE << uint(B115200) << uint(CS8) << 0u << false << false;
    QTest::newRow("9600 7E1 xon/xoff")
        << 9600u << 7u << 2u << 0u << FLOW_CONTROL_XON_XOFF << uint(B9600) << uint(CS7) << uint(PARENB) << false << true;
    QTest::newRow("2400 6O2 none")
        << 2400u << 6u << 1u << 2u << FLOW_CONTROL_NONE << uint(B2400) << uint(CS6) << uint(PARENB | PARODD) << true << false;
    // termios has no flag of its own for 1.5 stop bits, so CSTOPB is expected here just as for
    // two.
    QTest::newRow("38400 5N1.5")
        << 38400u << 5u << 0u << 1u << FLOW_CONTROL_HARDWARE << uint(B38400) << uint(CS5) << 0u << true << false;
}

void TestSerialSettings::lineSettings()
{
    QFETCH(uint, baud);
    QFETCH(uint, dataBits);
    QFETCH(uint, parity);
    QFETCH(uint, stopBits);
    QFETCH(uint, flow);
    QFETCH(uint, speed);
    QFETCH(uint, size);
    QFETCH(uint, parityFlags);
    QFETCH(bool, twoStop);
    QFETCH(bool, xonXoff);

    DEVICE_OPTION option;
    option.dwBaudRate = baud;
    option.dwDataBits = dataBits;
    option.dwParity = parity;
    option.dwStopBits = stopBits;
    option.dwFlowControl = flow;
    termios tio {};
    // Set beforehand to prove that the builder clears what it does not want; starting from zero, a
    // forgotten flag would go unnoticed.
    tio.c_iflag = IXON | IXOFF | INPCK | ICRNL; // leftovers of a previous user
    tio.c_lflag = ICANON | ECHO;
    QString reason;
    QVERIFY2(BuildSerialTermios(option, tio, &reason), qPrintable(reason));

    QCOMPARE(uint(cfgetospeed(&tio)), speed);
    QCOMPARE(uint(cfgetispeed(&tio)), speed);
    QCOMPARE(uint(tio.c_cflag & CSIZE), size);
    // Both parity bits are compared together, so PARODD left on without PARENB, or missing for odd
    // parity, fails as well.
    QCOMPARE(uint(tio.c_cflag & (PARENB | PARODD)), parityFlags);
    QCOMPARE(bool(tio.c_cflag & CSTOPB), twoStop);
    // The printer may always hold the host back with CTS.
    QVERIFY(tio.c_cflag & CRTSCTS);
    // CLOCAL makes the port ignore the carrier line, and CREAD switches the receiver on; without
    // CREAD no answer would arrive.
    QVERIFY(tio.c_cflag & CLOCAL);
    QVERIFY(tio.c_cflag & CREAD);
    QCOMPARE(bool(tio.c_iflag & IXON), xonXoff);
    QCOMPARE(bool(tio.c_iflag & IXOFF), xonXoff);
    // Bytes pass unchanged: no parity substitution, no line editing.
    QVERIFY(!(tio.c_iflag & (INPCK | ICRNL)));
    QVERIFY(!(tio.c_lflag & (ICANON | ECHO)));
    // With both values 0, a read returns at once with whatever has arrived, so any waiting has to
    // happen outside the read call.
    QCOMPARE(int(tio.c_cc[VMIN]), 0);
    QCOMPARE(int(tio.c_cc[VTIME]), 0);
}

// Each row has one thing wrong. Data bits must lie between 5 and 8; 1.5 stop bits go only with 5
// data bits, and 2 stop bits do not go with 5.
void TestSerialSettings::refusedCombinations_data()
{
    QTest::addColumn<uint>("baud");
    QTest::addColumn<uint>("dataBits");
    QTest::addColumn<uint>("parity");
    QTest::addColumn<uint>("stopBits");
    QTest::newRow("odd baud rate") << 12345u << 8u << 0u << 0u;
    QTest::newRow("9 data bits") << 9600u << 9u << 0u << 0u;
    QTest::newRow("4 data bits") << 9600u << 4u << 0u << 0u;
    QTest::newRow("1.5 stop bits with 8 data bits") << 9600u << 8u << 0u << 1u;
    QTest::newRow("2 stop bits with 5 data bits") << 9600u << 5u << 0u << 2u;
    QTest::newRow("stop bits code 3") << 9600u << 8u << 0u << 3u;
    QTest::newRow("parity code 3") << 9600u << 8u << 3u << 0u;
}

void TestSerialSettings::refusedCombinations()
{
    QFETCH(uint, baud);
    QFETCH(uint, dataBits);
    QFETCH(uint, parity);
    QFETCH(uint, stopBits);
    DEVICE_OPTION option;
    option.dwBaudRate = baud;
    option.dwDataBits = dataBits;
    option.dwParity = parity;
    option.dwStopBits = stopBits;
    termios tio {};
    QString reason;
    QVERIFY(!BuildSerialTermios(option, tio, &reason));
    // A refusal has to come with a text that can be shown to the user.
    QVERIFY(!reason.isEmpty());
}

void TestSerialSettings::totalsDoNotOverflow()
{
    DEVICE_OPTION option;
    option.dwReadTotalTimeoutMultiplier = UINT32_MAX;
    option.dwReadTotalTimeoutConstant = UINT32_MAX;
    // The exact total is 2^64 - 2^32, which still fits in 64 bits and has to be capped at
    // UINT32_MAX. In 32-bit arithmetic it would wrap to 0, meaning no wait at all.
    QCOMPARE(SerialReadTotalMs(option, UINT32_MAX), UINT32_MAX);
}

QTEST_GUILESS_MAIN(TestSerialSettings)
#include "tst_serialsettings.moc"
