// Datagram formats and records: byte-exact tables, no sockets.

#include "NetworkRecords.h"

#include <QtTest>
#include <cstring>

namespace {

// Blanks and other characters that are not hex digits are skipped by fromHex. A typing mistake
// therefore gives a shorter or shifted array instead of an error.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// A wired reply body: MAC 00:1A:2B:3C:4D:5E, 10.0.0.5/255.255.255.0 gw 10.0.0.1,
// port 9100, baud 5, firmware 2.14, manual, inactivity 300.
const QByteArray kWiredBody = hex("001a2b3c4d5e" "0a000005" "ffffff00" "0a000001" "238c" "05" "020e" "00" "012c");

// Four header bytes and the 26 of the body make 30. The first extra byte is 1 and later ones are
// 0x7F, so an Http value read from the wrong place in the tail would show up as 127.
QByteArray wiredReply(int extra = 0)
{
    QByteArray d = QByteArray("IMIN") + kWiredBody;
    for (int i = 0; i < extra; ++i)
        d.append(char(i == 0 ? 1 : 0x7F));
    return d;
}

// Layout: header 0 to 17, body 18 to 43, the Http byte at 44, two mask bytes at 45 and 46, the
// name at 47 to 110, then eight bytes of tail, 119 in all. The name must not exceed 64 bytes, or
// the tail moves. totalLength cuts the finished datagram, which is how the length limits are
// tested.
QByteArray wirelessReply(quint8 mask0, const QByteArray &name, int totalLength)
{
    QByteArray d = QByteArray("__[I_F]__[REG_RSP]") + kWiredBody + char(1) + char(mask0) + char(0x42);
    QByteArray n = name;
    n.append(QByteArray(64 - n.size(), '\0'));
    d.append(n);
    d.append(QByteArray(8, 'x'));
    return d.left(totalLength);
}

} // namespace

class TestNetworkRecords : public QObject
{
    Q_OBJECT

private slots:
    void macText()
    {
        const quint8 mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
        QCOMPARE(MacText(mac), QStringLiteral("00:1A:2B:3C:4D:5E"));
        quint8 back[6];
        QVERIFY(ParseMacText(QStringLiteral("00:1a:2B:3c:4d:5E"), back));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(back), 6), QByteArray(reinterpret_cast<const char *>(mac), 6));
        QVERIFY(ParseMacText(QStringLiteral("00-1A-2B-3C-4D-5E"), back));
        // The rejected texts are, in order: five groups, a digit that is not hex, no separators,
        // mixed separators, and a sign. The last one matters because general number conversions
        // can accept "+0".
        for (const char *bad : {"00:1A:2B:3C:4D", "00:1A:2B:3C:4D:5G", "001A2B3C4D5E", "00:1A-2B:3C:4D:5E", "+0:1A:2B:3C:4D:5E"})
            QVERIFY2(!ParseMacText(QString::fromLatin1(bad), back), bad);
    }

    void classify_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        // Type 0 means that the datagram is no reply; the http and name columns are not looked at
        // for such rows.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("name");

        QTest::newRow("wired 30 bytes: Http 0") << wiredReply(0) << QEL_WIRED_PRINTER << 0 << QString();
        QTest::newRow("wired 31 bytes: Http from byte 30") << wiredReply(1) << QEL_WIRED_PRINTER << 1 << QString();
        QTest::newRow("wired 40 bytes: tail ignored") << wiredReply(10) << QEL_WIRED_PRINTER << 1 << QString();
        QTest::newRow("wired 29 bytes ignored") << wiredReply(0).left(29) << 0 << 0 << QString();
        // The shortest wireless reply is 18 + 26 + 3 = 47 bytes. At 46 the second mask byte is
        // missing and the whole datagram is dropped.
        QTest::newRow("wireless 46 bytes ignored") << wirelessReply(0x80, "N", 46) << 0 << 0 << QString();
        QTest::newRow("wireless 47 bytes, name bit: no name")
            << wirelessReply(0x80, "Name", 47) << QEL_WIRELESS_PRINTER << 1 << QString();
        // The name field ends at 47 + 64 = 111. One byte less and no name is taken at all, not
        // even the complete "Name" at its start.
        QTest::newRow("wireless 110 bytes, name bit: no name")
            << wirelessReply(0x80, "Name", 110) << QEL_WIRELESS_PRINTER << 1 << QString();
        QTest::newRow("wireless 111 bytes, name bit: name")
            << wirelessReply(0x80, "Name", 111) << QEL_WIRELESS_PRINTER << 1 << QStringLiteral("Name");
        // The name bit is 0x80 in the first mask byte. 0x11 lacks it, so the name bytes are
        // ignored although they are present; 0x91 in the next row has it.
        QTest::newRow("wireless 111 bytes, no name bit")
            << wirelessReply(0x11, "Name", 111) << QEL_WIRELESS_PRINTER << 1 << QString();
        QTest::newRow("wireless UTF-8 name") << wirelessReply(0x91, QStringLiteral("Küche 東京").toUtf8(), 119)
                                             << QEL_WIRELESS_PRINTER << 1 << QStringLiteral("Küche 東京");
        // A name that fills the field has no terminating zero, so reading must stop after 64
        // bytes.
        QTest::newRow("wireless name of 64 bytes, no zero")
            << wirelessReply(0x80, QByteArray(64, 'n'), 111) << QEL_WIRELESS_PRINTER << 1 << QString(64, u'n');
        QTest::newRow("request is not a reply") << QByteArray("FIND") << 0 << 0 << QString();
        QTest::newRow("other header") << QByteArray("IMIX") + kWiredBody << 0 << 0 << QString();
        QTest::newRow("confirmation is not a reply") << QByteArray("__[I_F]__[SET_RSP]") + QByteArray(40, 0) << 0 << 0
                                                     << QString();
        QTest::newRow("empty") << QByteArray() << 0 << 0 << QString();
    }

    void classify()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, type);
        QFETCH(int, http);
        QFETCH(QString, name);
        // The last argument is the number of the local interface; it must reappear in the record,
        // because a later setting is sent through that interface.
        const DiscoveryReply r = ParseDiscoveryReply(datagram.constData(), datagram.size(), 3);
        QCOMPARE(r.nPrinterNetworkType, type);
        if (type == QEL_WIRED_PRINTER) {
            // The start of the record is compared as raw memory with the body. Its first 26 bytes
            // must therefore keep the order of the datagram without padding; a field inserted or
            // widened there breaks this.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(&r.ethernet), 26), kWiredBody);
            QCOMPARE(int(r.ethernet.Http), http);
            QCOMPARE(int(r.ethernet.byLocalNetworkInterface), 3);
            // Numbers stay in network byte order inside the record and are converted on reading:
            // 0x238C is 9100 and 0x012C is 300.
            QCOMPARE(ReadBigEndian16(r.ethernet.Port), quint16(9100));
            QCOMPARE(ReadBigEndian16(r.ethernet.I_activeTime), quint16(300));
        } else if (type == QEL_WIRELESS_PRINTER) {
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(&r.wlan), 26), kWiredBody);
            QCOMPARE(int(r.wlan.Http), http);
            QCOMPARE(int(r.wlan.Mask[1]), 0x42);
            QCOMPARE(int(r.wlan.byLocalNetworkInterface), 3);
            QCOMPARE(SystemNameText(r.wlan), name);
            // An empty text proves just that the first name byte is zero. The full 64 bytes are
            // compared so that ignored name bytes do not linger in the record.
            if (name.isEmpty())
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.wlan.SystemName), 64), QByteArray(64, '\0'));
        }
    }

    // A confirmation names the printer it comes from right after its header;
    // one that names none confirms nothing.
    void confirmation_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("mac"); // empty: no confirmation
        const QByteArray mac = QByteArray::fromHex("021a2b3c4d5e");
        const QString text = QStringLiteral("02:1A:2B:3C:4D:5E");
        QTest::newRow("SETC + MAC") << QByteArray("SETC") + mac << text;
        QTest::newRow("SETC + MAC + tail") << QByteArray("SETC") + mac + QByteArray("\x01\x02") << text;
        QTest::newRow("SETC alone") << QByteArray("SETC") << QString();
        QTest::newRow("SETC + 5 bytes") << QByteArray("SETC") + mac.left(5) << QString();
        QTest::newRow("SET") << QByteArray("SET") << QString();
        QTest::newRow("wireless header + MAC") << QByteArray("__[I_F]__[SET_RSP]") + mac << text;
        QTest::newRow("wireless header + MAC + bytes") << QByteArray("__[I_F]__[SET_RSP]") + mac + "anything" << text;
        QTest::newRow("wireless header alone") << QByteArray("__[I_F]__[SET_RSP]") << QString();
        QTest::newRow("wireless header cut") << QByteArray("__[I_F]__[SET_RSP") + mac << QString();
        QTest::newRow("reply") << wiredReply(1) << QString();
        QTest::newRow("setting command") << QByteArray("SETT") + mac + QByteArray(20, 0) << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void confirmation()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, mac);
        quint8 bytes[6] = {};
        const bool confirms = ParseSettingConfirmation(datagram.constData(), datagram.size(), bytes);
        QCOMPARE(confirms, !mac.isEmpty());
        if (confirms)
            QCOMPARE(MacText(bytes), mac);
    }

    // The printer a setting command is addressed to: what its confirmation
    // has to name.
    void commandMac_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("mac");
        const QByteArray mac = QByteArray::fromHex("02c0010000ff");
        QTest::newRow("wired") << QByteArray("SETT") + mac + QByteArray(20, 0) << QStringLiteral("02:C0:01:00:00:FF");
        QTest::newRow("wireless") << QByteArray("__[I_F]__[PRT_SET]") + mac + QByteArray(42, 0)
                                  << QStringLiteral("02:C0:01:00:00:FF");
        QTest::newRow("header alone") << QByteArray("SETT") << QString();
        QTest::newRow("confirmation") << QByteArray("SETC") + mac << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void commandMac()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, mac);
        quint8 bytes[6] = {};
        const bool named = SettingCommandMac(command.constData(), command.size(), bytes);
        QCOMPARE(named, !mac.isEmpty());
        if (named)
            QCOMPARE(MacText(bytes), mac);
    }

    void requests()
    {
        QCOMPARE(DiscoveryRequest(QEL_WIRED_PRINTER), QByteArray("FIND"));
        QCOMPARE(DiscoveryRequest(QEL_WIRELESS_PRINTER), QByteArray("__[I_F]__[PRT_REG]"));
        // An unknown printer type gives an empty request instead of falling back to one of the two
        // known ones.
        QVERIFY(DiscoveryRequest(3).isEmpty());
    }

    void wiredCommand()
    {
        const DiscoveryReply r = ParseDiscoveryReply(wiredReply(1).constData(), 31, 1);
        _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(r.ethernet, QStringLiteral("Wired"));
        NetworkSettingValues v;
        v.bDhcp = false;
        const quint8 ip[4] = {10, 0, 0, 9}, mask[4] = {255, 255, 0, 0}, gw[4] = {10, 0, 0, 254};
        std::memcpy(v.Ip, ip, 4);
        std::memcpy(v.Subnet, mask, 4);
        std::memcpy(v.Gateway, gw, 4);
        v.Port = 9101;
        v.InactiveTime = 3600;
        // The new values are compared with what the printer reported, so this is asked before the
        // command is built from the same record.
        QVERIFY(!IsSettingUnchanged(info, QEL_WIRED_PRINTER, v));
        const QByteArray cmd = BuildSettingCommand(info, QEL_WIRED_PRINTER, v);
        // Address, mask, gateway, port 9101 (0x238D) and inactivity 3600 (0x0E10) come from the
        // new values. MAC, baud code and firmware are carried over from the record. The command
        // ends after the body: the Http byte of the 31-byte reply is not sent back.
        QCOMPARE(cmd, QByteArray("SETT") + hex("001a2b3c4d5e" "0a000009" "ffff0000" "0a0000fe" "238d" "05" "020e" "00" "0e10"));
        QCOMPARE(int(info.stEthernetInfo.byLocalNetworkInterface), 1); // the interface to send on survives
    }

    void dhcpCommandCarriesFactoryAddress()
    {
        const DiscoveryReply r = ParseDiscoveryReply(wiredReply(0).constData(), 30, 0);
        _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(r.ethernet, QStringLiteral("Wired"));
        NetworkSettingValues v;
        v.bDhcp = true;
        std::memcpy(v.Ip, r.ethernet.Ip, 4);
        std::memcpy(v.Subnet, r.ethernet.Subnet, 4);
        std::memcpy(v.Gateway, r.ethernet.Gateway, 4);
        v.Port = 9100;
        v.InactiveTime = 300;
        const QByteArray cmd = BuildSettingCommand(info, QEL_WIRED_PRINTER, v);
        QCOMPARE(cmd.size(), 30);
        QCOMPARE(cmd.mid(10, 4), hex("c0a8c07b"));
        // Offset 27 is the header plus 23, the position of the DHCP byte in the body.
        QCOMPARE(int(cmd.at(27)), 1);
    }

    void wirelessCommand_data()
    {
        QTest::addColumn<int>("mask0");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("nameField");
        const QByteArray zero64(64, '\0');
        auto padded = [](const QByteArray &b) { return b + QByteArray(64 - b.size(), '\0'); };
        // The short form is 18 + 26 + 1 + 2 + 1 = 48 bytes: header, body, Http byte, mask and a
        // closing zero. The long form puts the 64-byte name before that zero and has 112. The mask
        // reported by the printer chooses the form, not whether a name was typed.
        QTest::newRow("no name bit: short form, typed name dropped") << 0x11 << QStringLiteral("Typed") << 48 << QByteArray();
        // Blanks around the typed name are removed before it is padded with zeros.
        QTest::newRow("name bit: long form") << 0x91 << QStringLiteral("  Lager 3 ") << 112 << padded("Lager 3");
        QTest::newRow("UTF-8 name") << 0x80 << QStringLiteral("Küche") << 112 << padded(QStringLiteral("Küche").toUtf8());
        QTest::newRow("64 ASCII bytes") << 0x80 << QString(64, u'a') << 112 << QByteArray(64, 'a');
        // 22 three-byte characters = 66 bytes: cut to 21 whole characters (63 bytes).
        QTest::newRow("cut at a character boundary")
            << 0x80 << QString(22, QChar(0x6771)) << 112 << padded(QString(21, QChar(0x6771)).toUtf8());
        // With the name bit set an empty name is still sent as 64 zeros, so the printer's old name
        // does not slip into the command.
        QTest::newRow("empty name") << 0x80 << QString() << 112 << zero64;
    }

    void wirelessCommand()
    {
        QFETCH(int, mask0);
        QFETCH(QString, name);
        QFETCH(int, length);
        QFETCH(QByteArray, nameField);
        // The printer's name is "Old" in each row, so an old name that leaks into the command
        // differs from the expected field.
        const QByteArray reply = wirelessReply(quint8(mask0), "Old", 111);
        const DiscoveryReply r = ParseDiscoveryReply(reply.constData(), reply.size(), 0);
        _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(r.wlan, QStringLiteral("Wireless"));
        NetworkSettingValues v;
        // The values repeat the record, which is why the body in the command can be compared with
        // kWiredBody. bDhcp is not set here: the comparison relies on its default being false,
        // matching the 0 in the body.
        std::memcpy(v.Ip, r.wlan.Ip, 4);
        std::memcpy(v.Subnet, r.wlan.Subnet, 4);
        std::memcpy(v.Gateway, r.wlan.Gateway, 4);
        v.Port = 9100;
        v.InactiveTime = 300;
        v.strSystemName = name;
        const QByteArray cmd = BuildSettingCommand(info, QEL_WIRELESS_PRINTER, v);
        QCOMPARE(cmd.size(), length);
        QVERIFY(cmd.startsWith("__[I_F]__[PRT_SET]"));
        QCOMPARE(cmd.mid(18, 26), kWiredBody);
        // Offset 18 + 27 skips the header, the body and the Http byte. Both mask bytes must return
        // as the printer sent them.
        QCOMPARE(quint8(cmd.at(18 + 27)), quint8(mask0));
        QCOMPARE(quint8(cmd.at(18 + 28)), quint8(0x42));
        // The closing zero is at index 47 in the short form and at 111 in the long one.
        QCOMPARE(cmd.back(), '\0');
        if (length == 112)
            QCOMPARE(cmd.mid(47, 64), nameField);
    }

    void unchanged_data()
    {
        QTest::addColumn<int>("recordDhcp");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("same values") << 0 << false << 9100 << QStringLiteral("Old") << true;
        // The name is trimmed before comparing, just as it is when the command is built; otherwise
        // a stray blank would count as a change.
        QTest::newRow("same, name with blanks") << 0 << false << 9100 << QStringLiteral(" Old ") << true;
        QTest::newRow("other port") << 0 << false << 9101 << QStringLiteral("Old") << false;
        QTest::newRow("DHCP instead of manual") << 0 << true << 9100 << QStringLiteral("Old") << false;
        QTest::newRow("other name") << 0 << false << 9100 << QStringLiteral("New") << false;
        QTest::newRow("DHCP kept") << 1 << true << 9100 << QStringLiteral("Old") << true;
        QTest::newRow("manual instead of DHCP") << 1 << false << 9100 << QStringLiteral("Old") << false;
        // The command carries 1: a printer reporting DHCP as 2 is sent it.
        QTest::newRow("DHCP reported as 2") << 2 << true << 9100 << QStringLiteral("Old") << false;
    }

    void unchanged()
    {
        QFETCH(int, recordDhcp);
        QFETCH(bool, dhcp);
        QFETCH(int, port);
        QFETCH(QString, name);
        QFETCH(bool, unchanged);
        QByteArray reply = wirelessReply(0x80, "Old", 111);
        // Byte 23 of the body is the DHCP byte. It is patched in the datagram, so the value takes
        // the normal way through the parser.
        reply[18 + 23] = char(recordDhcp);
        const DiscoveryReply r = ParseDiscoveryReply(reply.constData(), reply.size(), 0);
        const _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(r.wlan, QStringLiteral("Wireless"));
        NetworkSettingValues v;
        v.bDhcp = dhcp;
        // Everything that no column varies is copied from the record or equals it, so a difference
        // can come only from the row.
        std::memcpy(v.Ip, r.wlan.Ip, 4);
        std::memcpy(v.Subnet, r.wlan.Subnet, 4);
        std::memcpy(v.Gateway, r.wlan.Gateway, 4);
        v.Port = quint16(port);
        v.InactiveTime = 300;
        v.strSystemName = name;
        QCOMPARE(IsSettingUnchanged(info, QEL_WIRELESS_PRINTER, v), unchanged);
    }

    void keptNameTravelsByteForByte()
    {
        // A name written in another code page ("K\xFCche" in Latin-1) is not
        // UTF-8: decoded and encoded again it would come back changed.
        const QByteArray latin1Name("K\xFC" "che");
        // The name literal is split after \xFC because the c that follows is a hex digit and would
        // be read as part of the escape. The resulting name has five bytes.
        const QByteArray reply = wirelessReply(0x80, latin1Name, 111);
        const DiscoveryReply r = ParseDiscoveryReply(reply.constData(), reply.size(), 0);
        _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(r.wlan, QStringLiteral("Wireless"));
        NetworkSettingValues v;
        std::memcpy(v.Ip, r.wlan.Ip, 4);
        std::memcpy(v.Subnet, r.wlan.Subnet, 4);
        std::memcpy(v.Gateway, r.wlan.Gateway, 4);
        v.Port = 9100;
        v.InactiveTime = 300;
        // This is the decoded text. The byte 0xFC is not valid UTF-8, so it has become a
        // replacement character, which encodes to three other bytes.
        v.strSystemName = info.strSystemName;
        QVERIFY(!IsSettingUnchanged(info, QEL_WIRELESS_PRINTER, v)); // the round trip would change it
        // The flag takes the name out of the comparison and makes the command copy the raw bytes
        // from the record instead of encoding strSystemName.
        v.bKeepSystemName = true;
        QVERIFY(IsSettingUnchanged(info, QEL_WIRELESS_PRINTER, v));
        // The flag covers the name alone; another port still counts as a change and leads to a
        // command.
        v.Port = 9101;
        QVERIFY(!IsSettingUnchanged(info, QEL_WIRELESS_PRINTER, v));
        const QByteArray cmd = BuildSettingCommand(info, QEL_WIRELESS_PRINTER, v);
        QCOMPARE(cmd.size(), 112);
        // The 0xFC byte must be in the command as received, with zeros up to 64 bytes. A
        // replacement character would lengthen the name and shift "che".
        QCOMPARE(cmd.mid(47, 64), latin1Name + QByteArray(64 - latin1Name.size(), '\0'));
    }

    void displayTexts()
    {
        const QByteArray reply = wirelessReply(0x91, QStringLiteral("Büro").toUtf8(), 111);
        const DiscoveryReply r = ParseDiscoveryReply(reply.constData(), reply.size(), 2);
        const _PRINTER_NETWORK_INFO_ p = MakePrinterNetworkInfo(r.wlan, QStringLiteral("Kabellos"));
        QCOMPARE(p.strMACAddress, QStringLiteral("00:1A:2B:3C:4D:5E"));
        QCOMPARE(p.strIPAddress, QStringLiteral("10.0.0.5"));
        QCOMPARE(p.strSubnetMask, QStringLiteral("255.255.255.0"));
        QCOMPARE(p.strGateway, QStringLiteral("10.0.0.1"));
        QCOMPARE(p.strPortNumber, QStringLiteral("9100"));
        // The baud value is shown as the code from the datagram and is not translated into a
        // speed.
        QCOMPARE(p.strBaudrate, QStringLiteral("5"));
        // The two firmware bytes 02 and 0E are written as decimal numbers with a dot between them.
        QCOMPARE(p.strFwVersion, QStringLiteral("2.14"));
        QCOMPARE(p.strDhcp, QStringLiteral("0"));
        QCOMPARE(p.strInactiveTime, QStringLiteral("300"));
        QCOMPARE(p.strHttp, QStringLiteral("1"));
        // The mask bytes 0x91 and 0x42 are shown in decimal as well, 145 and 66.
        QCOMPARE(p.strMask, QStringLiteral("145.66"));
        QCOMPARE(p.strNetworkType, QStringLiteral("Kabellos"));
        QCOMPARE(p.nPrinterNetworkType, QEL_WIRELESS_PRINTER); // the code, whatever the text
        QCOMPARE(p.strSystemName, QStringLiteral("Büro"));

        const DiscoveryReply w = ParseDiscoveryReply(wiredReply(0).constData(), 30, 0);
        // The label contradicts the record on purpose: the type code must follow the kind of
        // record passed in, not the text.
        const _PRINTER_NETWORK_INFO_ q = MakePrinterNetworkInfo(w.ethernet, QStringLiteral("Wireless"));
        QCOMPARE(q.nPrinterNetworkType, QEL_WIRED_PRINTER);
        // Wired records have no mask and no name, so these texts stay empty. Http is shown as "0"
        // even though the 30-byte reply carries no such byte.
        QVERIFY(q.strMask.isEmpty());
        QVERIFY(q.strSystemName.isEmpty());
        QCOMPARE(q.strHttp, QStringLiteral("0"));
    }

    void addresses()
    {
        quint8 a[4];
        QVERIFY(ParseAddressText(QStringLiteral("192.168.192.123"), a));
        QCOMPARE(AddressText(a), QStringLiteral("192.168.192.123"));
        // Besides wrong counts and values above 255, the list holds an empty group, a lone blank
        // and a negative number, cases that a simple split and convert could let through.
        for (const char *bad : {"256.1.1.1", "1.2.3", "1.2.3.4.5", "a.b.c.d", "1..2.3", " ", "1.2.3.-4"})
            QVERIFY2(!ParseAddressText(QString::fromLatin1(bad), a), bad);
        quint8 b[2];
        // The high byte comes first: 9100 is 35 * 256 + 140, so 0x23 and 0x8C. 300 is 256 + 44;
        // its high byte shows that small values still fill both bytes.
        WriteBigEndian16(9100, b);
        QCOMPARE(int(b[0]), 0x23);
        QCOMPARE(int(b[1]), 0x8C);
        WriteBigEndian16(300, b);
        QCOMPARE(int(b[0]), 0x01);
        QCOMPARE(int(b[1]), 0x2C);
    }
};

// A core application without a GUI is enough, since the records and texts need no window system.
QTEST_GUILESS_MAIN(TestNetworkRecords)
#include "tst_networkrecords.moc"
