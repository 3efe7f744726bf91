/*
 * Checks the byte layout of the 620-byte WLAN_ADVANCED_CONFIG_INFO record and the functions that
 * cut it into messages, read it back and turn its codes into text. A test fills a record with a
 * known pattern or a few codes, passes it through one of these functions and compares slices by
 * offset, so the offsets written here are the layout being held to. The table tests come in pairs:
 * the _data method fills rows, which Qt Test feeds one by one to the method of the same name. No
 * port or session takes part, and the tests share only the three helpers at the top.
 */
#include "WlanConfigFile.h"
#include "WlanFraming.h"
#include "WlanOptionTexts.h"
#include "WlanRecords.h"

#include <QTest>

#include <cstring>

using namespace wlan;

namespace {

// A record whose every byte differs from its neighbours, so a slice copied
// to the wrong place shows.
WLAN_ADVANCED_CONFIG_INFO patternRecord()
{
    WLAN_ADVANCED_CONFIG_INFO r;
    auto *b = reinterpret_cast<uint8_t *>(&r);
    // The values repeat after 256 bytes: byte 0 is 3, byte 1 is 10, byte 37 wraps to 6 (262 - 256)
    // and byte 256 is 3 again. A slice that landed exactly 256 bytes off would therefore compare
    // equal.
    for (int i = 0; i < CONFIG_SIZE; ++i)
        b[i] = uint8_t(i * 7 + 3);
    return r;
}

// Copies the record's raw memory, so the result stays as it was when the record changes later. It
// lets a test address the record by offset instead of by member.
QByteArray recordBytes(const WLAN_ADVANCED_CONFIG_INFO &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
}

// Builds one survey entry as it stands on the wire: a leading byte, the name's length, the name,
// two bytes, six address bytes, the mode, the signal strength and the security code. That is 14
// bytes besides the name. A nameLength of 0 or more replaces the real length, so an entry can
// claim 200 bytes while carrying three.
QByteArray bssEntry(const QByteArray &name, int mode = 0, int rssi = -40, int security = 8, int nameLength = -1)
{
    QByteArray e;
    e.append(char(0x11));
    e.append(char(nameLength < 0 ? name.size() : nameLength));
    e.append(name);
    e.append("\x22\x33", 2);
    e.append("\x00\x1a\x2b\x3c\x4d\x5e", 6);
    e.append(char(mode));
    // The high byte goes first: -40 is 0xFFD8 in 16 bits, so 0xFF is followed by 0xD8, and BssRssi
    // has to join them in that order and keep the sign.
    e.append(char((rssi >> 8) & 0xFF)).append(char(rssi & 0xFF));
    e.append(char(security));
    return e;
}

} // namespace

// Qt Test runs the private slots and takes a slot ending in _data as the row source of the slot it
// is named after, so the two have to be renamed together.
class TestWlanRecords : public QObject
{
    Q_OBJECT

private slots:
    void classifyByRawLength_data()
    {
        // The length counts the whole message: 3 header bytes, two hex digits for each of 18 tag,
        // n payload and 2 check bytes, and an end byte, which makes 2n + 44. A payload of 620
        // gives 1284, 618 gives 1280, 616 gives 1276 and 603 gives 1250. The rows stand on the
        // thresholds and one below them.
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("wfd");
        QTest::addColumn<bool>("rf");
        QTest::addColumn<bool>("softAp");
        QTest::addColumn<bool>("snmp");
        QTest::newRow("1284 printer") << 1284 << int(ConfigVariant::WifiDirectRf) << true << true << true << false;
        QTest::newRow("1280 file") << 1280 << int(ConfigVariant::WifiDirectRf) << true << true << true << false;
        QTest::newRow("1279") << 1279 << int(ConfigVariant::WifiDirect) << true << false << false << true;
        QTest::newRow("1276") << 1276 << int(ConfigVariant::WifiDirect) << true << false << false << true;
        QTest::newRow("1275") << 1275 << int(ConfigVariant::Plain) << false << false << false << true;
        QTest::newRow("1250") << 1250 << int(ConfigVariant::Plain) << false << false << false << true;
        // Under 1250 no variant fits, yet the SNMP flag is still expected to be true; in this
        // table it is false only from 1280 up.
        QTest::newRow("1249") << 1249 << int(ConfigVariant::None) << false << false << false << true;
        QTest::newRow("0") << 0 << int(ConfigVariant::None) << false << false << false << true;
    }
    void classifyByRawLength()
    {
        QFETCH(int, length);
        QFETCH(int, variant);
        QFETCH(bool, wfd);
        QFETCH(bool, rf);
        QFETCH(bool, softAp);
        QFETCH(bool, snmp);
        CapabilityFlags flags;
        QCOMPARE(int(ClassifyConfigLength(length, &flags)), variant);
        // The four values are matched by position, so reordering the members of CapabilityFlags
        // would change the meaning of this line and of sendVariantFollowsFlags while both still
        // compile.
        QCOMPARE(flags, (CapabilityFlags{wfd, rf, softAp, snmp}));
    }

    void storeAndSendPerVariant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("sent");
        // Here the two sizes differ: 620 bytes come in and 618 go out, so the record's last two
        // bytes are stored but not written back.
        QTest::newRow("wfd+rf") << int(ConfigVariant::WifiDirectRf) << 620 << 618;
        QTest::newRow("wfd") << int(ConfigVariant::WifiDirect) << 616 << 616;
        QTest::newRow("plain") << int(ConfigVariant::Plain) << 603 << 603;
    }
    void storeAndSendPerVariant()
    {
        QFETCH(int, variant);
        QFETCH(int, received);
        QFETCH(int, sent);
        const auto v = ConfigVariant(variant);
        const WLAN_ADVANCED_CONFIG_INFO source = patternRecord();
        QByteArray payload;
        // The plain payload leaves out record bytes 347 to 359 and everything from 616 on: 347
        // bytes from the start and 256 from offset 360 make 603.
        if (v == ConfigVariant::Plain)
            payload = recordBytes(source).left(347) + recordBytes(source).mid(360, 256);
        else
            payload = recordBytes(source).left(received);
        QCOMPARE(payload.size(), received);

        // The target starts full of the pattern, not of zeros, so the zero checks below prove that
        // storing clears what the payload does not carry.
        WLAN_ADVANCED_CONFIG_INFO stored = patternRecord();
        QVERIFY(StoreConfigPayload(v, payload, stored));
        const QByteArray s = recordBytes(stored);
        if (v == ConfigVariant::Plain) {
            // Wi-Fi Direct block and frequency byte stay zero.
            QCOMPARE(s.left(347), recordBytes(source).left(347));
            QCOMPARE(s.mid(347, 13), QByteArray(13, '\0'));
            QCOMPARE(s.mid(360, 256), recordBytes(source).mid(360, 256));
            QCOMPARE(s.mid(616), QByteArray(4, '\0'));
            QCOMPARE(stored.byRFMode, 0);
        } else {
            QCOMPARE(s.left(received), recordBytes(source).left(received));
            QCOMPARE(s.mid(received), QByteArray(CONFIG_SIZE - received, '\0'));
        }
        const QByteArray back = BuildConfigPayload(v, stored);
        QCOMPARE(back.size(), sent);
        QCOMPARE(back, payload.left(sent));
        // One byte less than the variant needs is refused, for example 602 for the plain one.
        QVERIFY(!StoreConfigPayload(v, payload.left(received - 1), stored));
    }

    void sendVariantFollowsFlags()
    {
        // The second argument outranks the flags: the same flags that give WifiDirectRf give Mpos
        // once it is set. Without Wi-Fi Direct the frequency flag has no effect, and the result is
        // Plain.
        QCOMPARE(SendVariantFor({true, true, true, false}, false), ConfigVariant::WifiDirectRf);
        QCOMPARE(SendVariantFor({true, false, false, true}, false), ConfigVariant::WifiDirect);
        QCOMPARE(SendVariantFor({false, true, false, true}, false), ConfigVariant::Plain);
        QCOMPARE(SendVariantFor({true, true, true, false}, true), ConfigVariant::Mpos);
    }

    void mposSlices()
    {
        // The mPOS payload joins four slices of the record: bytes 0 to 31, 64 to 346, 360 to 615
        // and 617 to 619. That is 32 + 283 + 256 + 3 = 574, and in the payload they start at 0,
        // 32, 315 and 571.
        const WLAN_ADVANCED_CONFIG_INFO source = patternRecord();
        const QByteArray payload = MposPayloadFromRecord(source);
        QCOMPARE(payload.size(), 574);
        const QByteArray s = recordBytes(source);
        QCOMPARE(payload.left(32), s.left(32));
        QCOMPARE(payload.mid(32, 283), s.mid(64, 283));
        QCOMPARE(payload.mid(315, 256), s.mid(360, 256));
        QCOMPARE(payload.mid(571, 3), s.mid(617, 3));

        WLAN_ADVANCED_CONFIG_INFO stored;
        // The payload does carry bytes for these four switches, inside its 256-byte slice, but
        // storing replaces them with SWITCH_NOT_SUPPORTED. A record stored this way therefore
        // differs from its payload there.
        QVERIFY(StoreMposPayload(payload, stored));
        QCOMPARE(stored.byWebSSL, SWITCH_NOT_SUPPORTED);
        QCOMPARE(stored.byTelnet, SWITCH_NOT_SUPPORTED);
        QCOMPARE(stored.byFTP, SWITCH_NOT_SUPPORTED);
        QCOMPARE(stored.bySNMP, SWITCH_NOT_SUPPORTED);
        QCOMPARE(QString::fromUtf8(SwitchText(stored.bySNMP)), QStringLiteral("Not Supported"));
        QCOMPARE(recordBytes(stored).mid(32, 32), QByteArray(32, '\0'));   // second half of the name
        QCOMPARE(recordBytes(stored).mid(347, 13), QByteArray(13, '\0'));
        QVERIFY(!StoreMposPayload(payload.left(573), stored));
    }

    void fieldHelpers()
    {
        WLAN_ADVANCED_CONFIG_INFO r;
        std::memset(&r, 0, sizeof r);
        // Two-byte fields hold the high byte first whatever the host's own order is: 9100 is
        // 0x238C, or 35 * 256 + 140.
        SetU16Field(r.byPortNumber, 9100);
        QCOMPARE(r.byPortNumber[0], 0x23);
        QCOMPARE(r.byPortNumber[1], 0x8C);
        QCOMPARE(U16Field(r.byPortNumber), 9100);

        const QString ssid32 = QString(32, QLatin1Char('s'));
        // A full field has no zero at its end, so TextField has to stop at the width it is given.
        QVERIFY(SetTextField(r.bySSID, 32, ssid32));
        QCOMPARE(TextField(r.bySSID, 32), ssid32);          // no terminator needed
        QCOMPARE(r.byAuthentication, 0);                    // nothing spilled
        QVERIFY(!SetTextField(r.bySSID, 32, ssid32 + QLatin1Char('x')));
        // A multi-byte name that does not fit is refused whole, never cut.
        QVERIFY(!SetTextField(r.bySSID, 32, QString(16, QChar(0x00E9)) + QLatin1Char('x')));
        // The limit counts UTF-8 bytes, not characters. This letter takes two, so 16 of them fill
        // the 32 bytes exactly, and the x added above would have made 33.
        QVERIFY(SetTextField(r.bySSID, 32, QString(16, QChar(0x00E9))));
        QCOMPARE(TextField(r.bySSID, 32), QString(16, QChar(0x00E9)));

        QVERIFY(SetIpv4(r.byIP, QStringLiteral("192.168.1.20")));
        QCOMPARE(Ipv4Text(r.byIP), QStringLiteral("192.168.1.20"));
        // 256 does not fit into a byte, and an address with three parts is refused rather than
        // filled up.
        QVERIFY(!SetIpv4(r.byIP, QStringLiteral("192.168.1.256")));
        QVERIFY(!SetIpv4(r.byIP, QStringLiteral("1.2.3")));
        const uint8_t mac[6] = {0x00, 0x1a, 0x2b, 0xc3, 0xd4, 0xef};
        QCOMPARE(MacText(mac), QStringLiteral("00:1A:2B:C3:D4:EF"));
    }

    void displayTexts()
    {
        WLAN_ADVANCED_CONFIG_INFO r;
        std::memset(&r, 0, sizeof r);
        r.byNetworkMode = 3;
        r.byAuthentication = 5;
        r.byRFMode = 9;
        r.byWebSSL = 1;
        // An option code beyond its list is shown with its number, as byRFMode 9 is. byTelnet was
        // left at 0 by the memset and shows the text of that code.
        QCOMPARE(FieldDisplayText(*FindConfigField("byNetworkMode"), r), QStringLiteral("Soft AP"));
        QCOMPARE(FieldDisplayText(*FindConfigField("byAuthentication"), r), QStringLiteral("WPA2-EAP"));
        QCOMPARE(FieldDisplayText(*FindConfigField("byRFMode"), r), QStringLiteral("UNKNOWN (9)"));
        QCOMPARE(FieldDisplayText(*FindConfigField("byWebSSL"), r), QStringLiteral("Enable"));
        QCOMPARE(FieldDisplayText(*FindConfigField("byTelnet"), r), QStringLiteral("Disable"));
        // Secrets are masked on screen and logged by length only; the SNMP
        // write community changes settings, so it is one of them.
        QStringList secrets;
        // The expected list is in table order, so moving a secret field within ConfigFields, or
        // marking another one secret, has to be matched here.
        for (const ConfigField &f : ConfigFields())
            if (f.secret)
                secrets << QString::fromLatin1(f.name);
        QCOMPARE(secrets, (QStringList{"byWEP_Key0", "byPSK_Key", "szEAP_Password", "byP2P_PinCode", "byUserPassword",
                                       "bySNMPSetCommunity"}));
        QVERIFY(!FindConfigField("nope"));
        // Every field lies inside the record and none overlaps the next.
        int end = 0;
        // end is the first byte after the previous field. The table must be in ascending order of
        // offset; a gap passes, but a field that starts before end would share bytes with its
        // neighbour.
        for (const ConfigField &f : ConfigFields()) {
            QVERIFY2(f.offset >= end, f.name);
            end = f.offset + f.width;
            QVERIFY(end <= CONFIG_SIZE);
        }
    }

    // The English option texts, code by code, as the CLI prints them; one
    // past the last option shows the code.
    void optionTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("network mode") << "byNetworkMode"
                                      << QStringList{"Infrastructure", "Adhoc", "Wi-Fi Direct", "Soft AP"};
        QTest::newRow("address assignment") << "byIPConfigMode" << QStringList{"Manual", "DHCP"};
        QTest::newRow("authentication") << "byAuthentication"
                                        << QStringList{"Open System", "Shared Key", "WPA-PSK", "WPA2-PSK",
                                                       "WPA-EAP", "WPA2-EAP"};
        QTest::newRow("encryption") << "byEncryption"
                                    << QStringList{"None", "WEP-64", "WEP-128", "TKIP", "AES", "AES + TKIP"};
        QTest::newRow("EAP mode") << "byEAPMode"
                                  << QStringList{"EAP-PEAP", "EAP-TTLS", "EAP-TLS", "EAP-LEAP", "EAP-FAST"};
        QTest::newRow("frequency") << "byRFMode"
                                   << QStringList{"2.4GHz", "5GHz", "2.4GHz/5GHz (Priority: 2.4GHz)",
                                                  "2.4GHz/5Ghz (Priority: 5GHz)"};
    }
    void optionTexts()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, texts);
        const ConfigField *f = FindConfigField(field);
        QVERIFY(f);
        QCOMPARE(f->kind, FieldKind::Option);
        QCOMPARE(qsizetype(f->optionCount), texts.size());
        WLAN_ADVANCED_CONFIG_INFO r;
        std::memset(&r, 0, sizeof r);
        // An option's code is the one byte at the field's offset, so the test can set the field
        // without knowing its member.
        auto *code = reinterpret_cast<uint8_t *>(&r) + f->offset;
        // The loop runs one past the last text on purpose. For the address assignment, codes 0 and
        // 1 give Manual and DHCP, and code 2 gives UNKNOWN (2).
        for (qsizetype i = 0; i <= texts.size(); ++i) {
            *code = uint8_t(i);
            QCOMPARE(FieldDisplayText(*f, r),
                     i < texts.size() ? texts[i] : QStringLiteral("UNKNOWN (%1)").arg(i));
        }
        // Every option field is in this table.
        int optionFields = 0;
        // The table above has six rows. An option field added to ConfigFields without a row there
        // makes this count fail.
        for (const ConfigField &c : ConfigFields())
            optionFields += c.kind == FieldKind::Option ? 1 : 0;
        QCOMPARE(optionFields, 6);
    }

    // Switch and site-survey texts, including the codes outside their lists.
    void codeTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Codes outside a list fall back to a fixed text without their number, unlike option
        // fields: Not Supported for a switch, UNKNOWN for security and mode.
        const QList<std::pair<int, QString>> switches{{0, "Disable"}, {1, "Enable"}, {2, "Not Supported"},
                                                      {255, "Not Supported"}};
        for (const auto &[code, text] : switches)
            QTest::addRow("switch %d", code) << "switch" << code << text;
        // 3 and 12 look like sums of 1 and 2 and of 4 and 8, but the codes are not taken apart: 5
        // would be 1 and 4, and it is UNKNOWN.
        const QList<std::pair<int, QString>> security{{0, "None"}, {1, "WEP-64"}, {2, "WEP-128"},
                                                      {3, "WEP-64/WEP-128"}, {4, "WPA"}, {5, "UNKNOWN"},
                                                      {8, "WPA2"}, {12, "WPA/WPA2"}, {255, "UNKNOWN"}};
        for (const auto &[code, text] : security)
            QTest::addRow("security %d", code) << "security" << code << text;
        const QList<std::pair<int, QString>> modes{{0, "Infrastructure"}, {1, "Adhoc"}, {2, "UNKNOWN"}};
        for (const auto &[code, text] : modes)
            QTest::addRow("mode %d", code) << "mode" << code << text;
    }
    void codeTexts()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QFETCH(QString, text);
        // A kind other than switch or security is looked up as a mode, so a misspelt kind in a row
        // would be checked against the wrong list.
        const char *english = kind == u"switch" ? SwitchText(uint8_t(code))
                              : kind == u"security" ? BssSecurityText(uint8_t(code))
                                                    : BssNetworkModeText(uint8_t(code));
        QVERIFY(english);
        QCOMPARE(QString::fromUtf8(english), text);
    }

    // The protocol gives the codes; their texts are looked up above it, one
    // string-table entry per option code and none beyond.
    void codesAndTheirTexts()
    {
        WLAN_ADVANCED_CONFIG_INFO r;
        std::memset(&r, 0, sizeof r);
        r.byNetworkMode = 3;
        r.byTelnet = 1;
        QCOMPARE(FieldValueText(*FindConfigField("byNetworkMode"), r), QStringLiteral("3"));
        QCOMPARE(FieldValueText(*FindConfigField("byTelnet"), r), QStringLiteral("1"));
        for (const ConfigField &f : ConfigFields()) {
            if (f.kind != FieldKind::Option) {
                // A text id of 0 means that there is no text. Fields of other kinds give it for
                // code 0 and also have an option count of 0.
                QCOMPARE(f.optionCount, 0);
                QCOMPARE(OptionTextId(f, 0), 0);
                continue;
            }
            QVERIFY2(f.optionCount > 0, f.name);
            for (int code = 0; code < f.optionCount; ++code)
                QVERIFY2(OptionTextId(f, code) != 0, f.name);
            // These two codes lie just outside the valid range of 0 to optionCount - 1 and must
            // not pick up a neighbouring text.
            QCOMPARE(OptionTextId(f, -1), 0);
            QCOMPARE(OptionTextId(f, f.optionCount), 0);
        }
    }

    void mergeCopiesOnlyChangedFields()
    {
        WLAN_ADVANCED_CONFIG_INFO received = patternRecord();
        const WLAN_ADVANCED_CONFIG_INFO original = received;
        WLAN_ADVANCED_CONFIG_INFO edited;
        // The edited record is 0xEE throughout, so a field copied without being asked for shows.
        // The third name in the list belongs to no field and has to be passed over.
        std::memset(&edited, 0xEE, sizeof edited);
        MergeChangedFields(received, edited, {QStringLiteral("bySSID"), QStringLiteral("byPortNumber"),
                                              QStringLiteral("unknown")});
        const QByteArray r = recordBytes(received);
        const QByteArray o = recordBytes(original);
        // bySSID takes bytes 79 to 110 and byPortNumber 424 and 425. The ranges compared with the
        // original cover the rest: 0 to 78, 111 to 423 and 426 to the end.
        QCOMPARE(r.mid(79, 32), QByteArray(32, '\xEE'));
        QCOMPARE(r.mid(424, 2), QByteArray(2, '\xEE'));
        QCOMPARE(r.left(79), o.left(79));
        QCOMPARE(r.mid(111, 313), o.mid(111, 313));
        QCOMPARE(r.mid(426), o.mid(426));   // reserved bytes go back as received
    }

    void bssEntries_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("overrun");
        QTest::newRow("two") << bssEntry("alpha") + bssEntry("beta") << QStringList{"alpha", "beta"} << false;
        QTest::newRow("empty name skipped") << bssEntry("a") + bssEntry("") + bssEntry("  ") + bssEntry("c")
                                            << QStringList{"a", "c"} << false;
        // Only 32 bytes of the name are kept, but the parser must step over all 40, or it would
        // not find the next entry.
        QTest::newRow("long name kept to 32")
            << bssEntry(QByteArray(40, 'L')) + bssEntry("next") << QStringList{QString(32, 'L'), "next"} << false;
        QTest::newRow("name runs past the message")
            << bssEntry("ok") + bssEntry("bad", 0, -40, 8, 200) << QStringList{"ok"} << true;
        // The shortest entry that counts has 15 bytes, 14 fixed ones and one of name. What is left
        // over below that is dropped without the overrun flag.
        QTest::newRow("trailing bytes under 15 ignored") << bssEntry("x") + QByteArray(14, '\x01')
                                                         << QStringList{"x"} << false;
        QTest::newRow("nothing") << QByteArray() << QStringList{} << false;
    }
    void bssEntries()
    {
        QFETCH(QByteArray, wire);
        QFETCH(QStringList, names);
        QFETCH(bool, overrun);
        // Copy into an exact-size heap buffer so a read past the end shows under ASan.
        std::vector<uint8_t> exact(wire.begin(), wire.end());
        bool ran = false;
        const auto entries = ParseBssEntries(exact.data(), int(exact.size()), &ran);
        QCOMPARE(ran, overrun);
        QCOMPARE(int(entries.size()), names.size());
        for (int i = 0; i < names.size(); ++i) {
            // The index follows the entries kept, not those on the wire: in the row with empty
            // names, c comes fourth and gets index 1.
            QCOMPARE(entries[size_t(i)].byIndex, uint8_t(i));    // numbered without a gap
            QCOMPARE(TextField(entries[size_t(i)].bySSID, 32), names[i]);
            QCOMPARE(entries[size_t(i)].byReserved1, 0x11);
            QCOMPARE(BssRssi(entries[size_t(i)]), int16_t(-40));
            QCOMPARE(entries[size_t(i)].bySecurity, 8);
            QCOMPARE(MacText(entries[size_t(i)].byBSSID), QStringLiteral("00:1A:2B:3C:4D:5E"));
        }
    }

    void bssListStopsAt100()
    {
        QByteArray wire;
        // net0 to net129 are offered and the first hundred kept, so the last entry is net99.
        for (int i = 0; i < 130; ++i)
            wire += bssEntry(QByteArray("net") + QByteArray::number(i));
        const auto entries = ParseBssEntries(reinterpret_cast<const uint8_t *>(wire.constData()), int(wire.size()));
        QCOMPARE(int(entries.size()), 100);
        QCOMPARE(TextField(entries.back().bySSID, 32), QStringLiteral("net99"));
    }

    void hostFileOf618BytesFillsTheLastTwoWithItsCheck()
    {
        const QByteArray record = recordBytes(patternRecord());
        // A 618-byte payload makes 2 * 618 + 44 = 1280 characters, a length that is read as the
        // variant with 620 payload bytes. The two bytes it lacks are taken from what follows the
        // payload, which is the check.
        const QByteArray file = BuildTaggedMessage(TAG_IF_CUR, record.left(618), MODE_PRINTER);
        QCOMPARE(file.size(), 1280);
        const DecodedConfiguration d = DecodeConfigurationMessage(file);
        QCOMPARE(d.status, ConfigDecodeStatus::Ok);
        QCOMPARE(d.variant, ConfigVariant::WifiDirectRf);
        const QByteArray stored = recordBytes(d.record);
        QCOMPARE(stored.left(618), record.left(618));
        // The check is the four hex digits in front of the one-byte end mark, hence five from the
        // end and four long.
        QCOMPARE(stored.mid(618), QByteArray::fromHex(file.mid(file.size() - 5, 4)));
        QCOMPARE(BuildConfigPayload(d.variant, d.record).size(), 618);   // and they are not sent again
    }

    void decodeConfigurationMessages_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("status");
        const QByteArray record = recordBytes(patternRecord());
        QTest::newRow("printer wfd+rf") << BuildTaggedMessage(TAG_IF_CUR, record, 'M') << int(ConfigDecodeStatus::Ok);
        QTest::newRow("wrong tag") << BuildTaggedMessage(TAG_SYS_RSP, record, 'M')
                                   << int(ConfigDecodeStatus::NotConfig);
        QTest::newRow("fail tag") << BuildTaggedMessage(TAG_FAIL, record, 'M') << int(ConfigDecodeStatus::Rejected);
        QByteArray damaged = BuildTaggedMessage(TAG_IF_CUR, record, 'M');
        // Swaps one hex digit for another valid one, so length, tag and end byte stay right and
        // only the check can notice. Character 100 belongs to byte (100 - 3) / 2 = 48, past the 18
        // bytes of tag.
        damaged[100] = damaged[100] == 'a' ? 'b' : 'a';
        QTest::newRow("damaged") << damaged << int(ConfigDecodeStatus::Checksum);
        QTest::newRow("short") << BuildTaggedMessage(TAG_IF_CUR, record.left(500), 'M')
                               << int(ConfigDecodeStatus::TooShort);
        // The end byte is replaced instead of cut off, so the length stays at 1284 and the missing
        // end is the only thing wrong.
        QTest::newRow("no end byte") << BuildTaggedMessage(TAG_IF_CUR, record, 'M').chopped(1) + "0"
                                     << int(ConfigDecodeStatus::NoEndByte);
        QTest::newRow("too long") << QByteArray(3000, 'a') + "\x03" << int(ConfigDecodeStatus::TooLong);
    }
    void decodeConfigurationMessages()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, status);
        const DecodedConfiguration d = DecodeConfigurationMessage(raw);
        QCOMPARE(int(d.status), status);
        // Only the intact message has a record to compare; for the other rows the status is the
        // whole result.
        if (d.status == ConfigDecodeStatus::Ok)
            QCOMPARE(recordBytes(d.record), recordBytes(patternRecord()));
    }
};

// No application object is created, since the tests call plain functions and wait for no events.
QTEST_APPLESS_MAIN(TestWlanRecords)
#include "tst_wlanrecords.moc"
