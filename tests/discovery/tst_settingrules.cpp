// The network setting rules the configuration page and corvanectl set share:
// each check's code at and around its limits.

#include "NetworkSettingRules.h"

#include <QtTest>

// Lets the enum travel in a QVariant, which is how Qt Test keeps the values of a column; addColumn
// and QFETCH with SettingCheck need it declared ahead of them, at global scope.
Q_DECLARE_METATYPE(SettingCheck)

class TestSettingRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for
    // each row.
    void portNumber_data()
    {
        // The port is 64 bits wide so that an oversized number reaches the rule whole. The ull and
        // u suffixes in the rows keep each streamed value the same type as its column.
        QTest::addColumn<qulonglong>("port");
        QTest::addColumn<SettingCheck>("check");
        QTest::addColumn<uint>("clamped");
        QTest::newRow("0") << 0ull << SettingCheck::Ok << 0u;
        QTest::newRow("9100") << 9100ull << SettingCheck::Ok << 9100u;
        QTest::newRow("highest") << 32767ull << SettingCheck::Ok << 32767u;
        QTest::newRow("one above") << 32768ull << SettingCheck::PortOutOfRange << 32767u;
        // 65536 + 9100 is 74636, whose low 16 bits are 9100 again. A rule that narrowed the number
        // before comparing would accept it as an ordinary port.
        QTest::newRow("far above, not cut to 16 bits") << 65536ull + 9100 << SettingCheck::PortOutOfRange << 32767u;
        QTest::newRow("above 32 bits") << 9999999999ull << SettingCheck::PortOutOfRange << 32767u;
        // A reserved port lies inside the range, so clamping hands it back unchanged: 443 stays
        // 443. A clamped number can therefore still fail CheckPortNumber. These six are also the
        // ones spelled out in reservedPortsText.
        for (quint32 reserved : {21u, 23u, 25u, 80u, 443u, 3318u})
            QTest::addRow("reserved %u", reserved) << qulonglong(reserved) << SettingCheck::PortReserved << reserved;
        // Only the exact number is reserved: 81 next to 80, and 3317 next to 3318, pass.
        QTest::newRow("beside a reserved one") << 81ull << SettingCheck::Ok << 81u;
        QTest::newRow("3317") << 3317ull << SettingCheck::Ok << 3317u;
    }
    void portNumber()
    {
        QFETCH(qulonglong, port);
        QFETCH(SettingCheck, check);
        QFETCH(uint, clamped);
        QCOMPARE(CheckPortNumber(port), check);
        QCOMPARE(ClampPortNumber(port), quint32(clamped));
    }

    void inactiveTime_data()
    {
        QTest::addColumn<qulonglong>("seconds");
        QTest::addColumn<SettingCheck>("check");
        QTest::addColumn<uint>("clamped");
        QTest::newRow("0") << 0ull << SettingCheck::Ok << 0u;
        QTest::newRow("highest") << 3600ull << SettingCheck::Ok << 3600u;
        QTest::newRow("one above") << 3601ull << SettingCheck::InactivityOutOfRange << 3600u;
        // The low 32 bits of this value are all zero, so a rule that cut it to 32 bits would see 0
        // seconds, accept it and clamp to 0 instead of 3600.
        QTest::newRow("above 32 bits") << (1ull << 32) << SettingCheck::InactivityOutOfRange << 3600u;
    }
    void inactiveTime()
    {
        QFETCH(qulonglong, seconds);
        QFETCH(SettingCheck, check);
        QFETCH(uint, clamped);
        QCOMPARE(CheckInactiveTime(seconds), check);
        QCOMPARE(ClampInactiveTime(seconds), quint32(clamped));
    }

    void manualAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<SettingCheck>("check");
        QTest::newRow("any") << "0.0.0.0" << SettingCheck::AddressUnusable;
        QTest::newRow("broadcast") << "255.255.255.255" << SettingCheck::AddressUnusable;
        QTest::newRow("ordinary") << "10.250.0.2" << SettingCheck::Ok;
        QTest::newRow("network part zero") << "0.0.0.1" << SettingCheck::Ok;
        QTest::newRow("host part 255") << "255.255.255.254" << SettingCheck::Ok;
    }
    void manualAddress()
    {
        QFETCH(QString, address);
        QFETCH(SettingCheck, check);
        quint8 bytes[4];
        // The parser must accept even the addresses the rule refuses. QVERIFY leaves the test when
        // parsing fails, so the uninitialised bytes are never compared.
        QVERIFY(ParseAddressText(address, bytes));
        QCOMPARE(CheckManualAddress(bytes), check);
    }

    // A mask is ones followed by zeros; 0.0.0.0 has no ones.
    void subnetMask_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<SettingCheck>("check");
        QTest::newRow("/24") << "255.255.255.0" << SettingCheck::Ok;
        QTest::newRow("/16") << "255.255.0.0" << SettingCheck::Ok;
        QTest::newRow("/25") << "255.255.255.128" << SettingCheck::Ok;
        QTest::newRow("/1") << "128.0.0.0" << SettingCheck::Ok;
        QTest::newRow("/31") << "255.255.255.254" << SettingCheck::Ok;
        QTest::newRow("/32, a single host") << "255.255.255.255" << SettingCheck::Ok;
        QTest::newRow("no ones") << "0.0.0.0" << SettingCheck::MaskUnusable;
        QTest::newRow("an address") << "1.2.3.4" << SettingCheck::MaskUnusable;
        QTest::newRow("bytes alternating") << "255.0.255.0" << SettingCheck::MaskUnusable;
        // The last byte is 00000001 in binary: seven zeros come before the final one, so the ones
        // are not in a single run.
        QTest::newRow("a one at the end") << "255.255.255.1" << SettingCheck::MaskUnusable;
        // 254 is 11111110, so a zero stands before the ones of the second byte. Checking only the
        // order of whole bytes would miss it.
        QTest::newRow("a hole in the first byte") << "254.255.255.0" << SettingCheck::MaskUnusable;
        QTest::newRow("reversed") << "0.255.255.255" << SettingCheck::MaskUnusable;
    }
    void subnetMask()
    {
        QFETCH(QString, mask);
        QFETCH(SettingCheck, check);
        quint8 bytes[4];
        QVERIFY(ParseAddressText(mask, bytes));
        QCOMPARE(CheckSubnetMask(bytes), check);
    }
    // Every prefix length passes; one bit moved across its edge (a one
    // cleared inside the prefix, or set apart from it) fails.
    void subnetMaskEveryPrefix()
    {
        // Splits the number with its highest byte first, the order of the dotted text: 0xFFFFFF00
        // becomes 255.255.255.0.
        const auto check = [](quint32 bits) {
            const quint8 bytes[4] = {quint8(bits >> 24), quint8(bits >> 16), quint8(bits >> 8), quint8(bits)};
            return CheckSubnetMask(bytes);
        };
        // Starts at 1 because length 0 would shift a 32-bit value by 32, which C++ leaves
        // undefined; the mask without ones has its own row in subnetMask_data.
        for (int length = 1; length <= 32; ++length) {
            const quint32 mask = ~quint32(0) << (32 - length);
            QVERIFY2(check(mask) == SettingCheck::Ok, qPrintable(QString::number(length)));
            if (length >= 2)
                QVERIFY2(check(mask & ~(quint32(1) << 31)) == SettingCheck::MaskUnusable, qPrintable(QString::number(length)));
            if (length <= 30)
                QVERIFY2(check(mask | 1) == SettingCheck::MaskUnusable, qPrintable(QString::number(length)));
        }
    }

    // Another listed printer with the address; the printer itself never counts.
    void addressOwner_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("owner");
        QTest::newRow("free") << "10.250.0.50" << "";
        QTest::newRow("another printer's") << "10.250.0.12" << "00:1A:2B:3C:4D:02";
        QTest::newRow("its own") << "10.250.0.11" << "";
        QTest::newRow("prefix only") << "10.250.0.1" << "";
    }
    void addressOwner()
    {
        QFETCH(QString, address);
        QFETCH(QString, owner);
        // Keyed by MAC address. The first entry is the printer being set, named again in the third
        // argument below; its own address must give an empty owner.
        const QMap<QString, QString> ipByMac{{"00:1A:2B:3C:4D:01", "10.250.0.11"}, {"00:1A:2B:3C:4D:02", "10.250.0.12"}};
        quint8 bytes[4];
        QVERIFY(ParseAddressText(address, bytes));
        QCOMPARE(AddressOwner(bytes, ipByMac, QStringLiteral("00:1A:2B:3C:4D:01")), owner);
    }

    void gatewayInSubnet_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<bool>("inside");
        QTest::newRow("same /24") << "10.250.0.77" << "255.255.255.0" << "10.250.0.1" << true;
        QTest::newRow("other /24") << "10.250.0.77" << "255.255.255.0" << "10.250.1.1" << false;
        QTest::newRow("a byte typed as 999 became 255") << "10.255.0.77" << "255.255.255.0" << "10.250.0.1" << false;
        QTest::newRow("wider mask") << "10.250.3.77" << "255.255.0.0" << "10.250.0.1" << true;
        QTest::newRow("no gateway") << "10.250.0.77" << "255.255.255.0" << "0.0.0.0" << true;
    }
    void gatewayInSubnet()
    {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(bool, inside);
        quint8 a[4], m[4], g[4];
        QVERIFY(ParseAddressText(address, a) && ParseAddressText(mask, m) && ParseAddressText(gateway, g));
        // All three arguments are plain byte arrays, so the compiler would not notice a swapped
        // order: address, mask, gateway.
        QCOMPARE(GatewayInSubnet(a, m, g), inside);
    }

    // Bytes of UTF-8 after trimming, not characters.
    void systemName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SettingCheck>("check");
        QTest::addColumn<int>("bytes");
        QTest::newRow("empty") << "" << SettingCheck::SystemNameLength << 0;
        QTest::newRow("blanks only") << "   " << SettingCheck::SystemNameLength << 0;
        QTest::newRow("one byte") << "A" << SettingCheck::Ok << 1;
        // 68 characters go in and 64 bytes are counted, the longest name accepted; one more fails
        // in the next row.
        QTest::newRow("blanks around do not count") << QString(2, u' ') + QString(64, u'n') + QString(2, u' ')
                                                    << SettingCheck::Ok << 64;
        QTest::newRow("65 bytes") << QString(65, u'n') << SettingCheck::SystemNameLength << 65;
        QTest::newRow("21 three-byte characters") << QString(21, QChar(0x6771)) << SettingCheck::Ok << 63;
        // 22 characters of three bytes make 66 bytes, over the limit of 64, while 21 make 63. The
        // full length is reported even when the name is refused.
        QTest::newRow("22 three-byte characters") << QString(22, QChar(0x6771)) << SettingCheck::SystemNameLength
                                                  << 66;
        // Seven letters and a blank take 8 bytes and the umlaut takes 2.
        QTest::newRow("umlauts") << QStringLiteral("Drucker Ä") << SettingCheck::Ok << 10;
    }
    void systemName()
    {
        QFETCH(QString, name);
        QFETCH(SettingCheck, check);
        QFETCH(int, bytes);
        // No name has this length, so the comparison also shows that the check writes the length
        // when it refuses a name, with 0 for an empty one.
        int length = -1;
        QCOMPARE(CheckSystemName(name, &length), check);
        QCOMPARE(length, bytes);
        // The length pointer may be left out, and the verdict must not depend on it.
        QCOMPARE(CheckSystemName(name), check);
    }

    void systemNameSettable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mask0");
        QTest::addColumn<SettingCheck>("check");
        QTest::newRow("wireless with a name") << QEL_WIRELESS_PRINTER << 0x91 << SettingCheck::Ok;
        QTest::newRow("wireless, name bit only") << QEL_WIRELESS_PRINTER << 0x80 << SettingCheck::Ok;
        // 0x11 is 0x91 without its top bit 0x80. With the row above, where 0x80 stands alone, this
        // shows that the one bit decides.
        QTest::newRow("wireless without name bit") << QEL_WIRELESS_PRINTER << 0x11 << SettingCheck::NoSystemName;
        // A wired printer's record has no capability bits, whatever they hold.
        QTest::newRow("wired") << QEL_WIRED_PRINTER << 0x91 << SettingCheck::NoSystemName;
        QTest::newRow("unknown type") << 0 << 0x91 << SettingCheck::NoSystemName;
    }
    void systemNameSettable()
    {
        QFETCH(int, type);
        QFETCH(int, mask0);
        QFETCH(SettingCheck, check);
        // Zeroes the whole record, so the first mask byte is the only thing that differs between
        // rows of the same type.
        _WLAN_INFO_ info{};
        info.Mask[0] = quint8(mask0);
        QCOMPARE(CheckSystemNameSettable(type, info), check);
    }

    void reservedPortsText()
    {
        // Compares the whole sentence, so a change to the reserved ports has to be made here as
        // well as in portNumber_data.
        QCOMPARE(ReservedPortsText(), QStringLiteral("21, 23, 25, 80, 443 and 3318"));
    }
};

QTEST_GUILESS_MAIN(TestSettingRules)
#include "tst_settingrules.moc"
