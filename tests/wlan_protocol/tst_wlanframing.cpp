/*
 * Pins the WLAN framing down to single bytes: request layout, checksum, CRC, hex decoding, reply
 * classification, certificate chunks and the MPOS commands. Expected values are partly fixed bytes
 * and partly cross-checks, where a built message is decoded or summed again. Functions ending in
 * _data supply the rows for the test of the same name. The host mode letter is state shared by the
 * message builders, so it is set again before each test.
 */
#include "WlanFraming.h"

#include <QTest>

using namespace wlan;

namespace {
// Takes ints so that values such as 0x81 can be listed without a narrowing error; zero bytes are
// kept like others.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
// Wraps a body in the message layout: 1F 57, the mode letter, the body, end byte 03. The body must
// already be hex text; it is not encoded here.
QByteArray frame(char mode, const QByteArray &hex)
{
    return bytes({0x1F, 0x57, mode}) + hex + bytes({0x03});
}
} // namespace

class TestWlanFraming : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and data row. A failing QCOMPARE leaves its function at
    // once, so a test that changed the letter may never reach its own reset.
    void init() { SetHostModeLetter(MODE_HOST); }

    void goldenRequests_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("check");
        QTest::addColumn<QByteArray>("wire");
        // The one row with the whole wire text: 36 hex digits for the 18 tag bytes, then the
        // check. The tag's nine words add up to 0x32102, which folds to 0x2105, and its complement
        // is 0xDEFA. Rows with an empty wire skip the full comparison.
        QTest::newRow("SYS_REQ") << QByteArray(TAG_SYS_REQ) << 0xDEFA
                                 << frame('C', "5f5f5b495f465d5f5f5b5359535f5245515ddefa");
        QTest::newRow("IF__GET") << QByteArray(TAG_IF_GET) << 0xE50D << QByteArray();
        QTest::newRow("BSS_REQ") << QByteArray(TAG_BSS_REQ) << 0xF000 << QByteArray();
    }
    void goldenRequests()
    {
        QFETCH(QByteArray, tag);
        QFETCH(int, check);
        QFETCH(QByteArray, wire);
        const QByteArray message = BuildTaggedRequest(tag.constData());
        // 3 header bytes + 36 tag digits + 4 check digits + 1 end byte.
        QCOMPARE(message.size(), 44);
        QCOMPARE(message.left(3), bytes({0x1F, 0x57, 0x43}));
        QCOMPARE(uint8_t(message.back()), uint8_t(0x03));
        QCOMPARE(message.mid(3, 36), tag.toHex());
        // The check goes out as four lower-case hex digits, high byte first.
        QCOMPARE(message.mid(39, 4), QByteArray::number(check, 16).rightJustified(4, '0'));
        if (!wire.isEmpty())
            QCOMPARE(message, wire);
        // The finished body verifies.
        const QByteArray body = QByteArray::fromHex(message.mid(3, 40));
        // Adding the check to the sum it complements gives all ones, for instance 0x2105 + 0xDEFA
        // = 0xFFFF, and the complement of that is 0.
        QCOMPARE(InternetChecksum(reinterpret_cast<const uint8_t *>(body.constData()), size_t(body.size())), 0);
    }

    void hostModeLetterReachesEveryHostMessage()
    {
        SetHostModeLetter(MODE_REFUSAL);
        QCOMPARE(BuildStartRequest(), bytes({0x1F, 0x57, 'N', 0x7F, 0x1D, 0x1F, 0x03}));
        QCOMPARE(BuildTaggedRequest(TAG_IF_GET).at(2), 'N');
        QCOMPARE(BuildCertificateStartRequest(0).at(2), 'N');
        const uint8_t data[3] = {1, 2, 3};
        QCOMPARE(BuildCertificateChunkMessage(0, data, 3, true).at(2), 'N');
        // Switching back shows that the letter is looked up at each build and not kept from the
        // first one.
        SetHostModeLetter(MODE_HOST);
        QCOMPARE(BuildStartRequest(), bytes({0x1F, 0x57, 'C', 0x7F, 0x1D, 0x1F, 0x03}));
    }

    void certificateStartRequests_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("CA") << 0 << bytes({0x1F, 0x57, 0x43, 0x81, 0x1D, 0x1F, 0x03});
        QTest::newRow("Client Key") << 1 << bytes({0x1F, 0x57, 0x43, 0x82, 0x1D, 0x1F, 0x03});
        QTest::newRow("Client PEM") << 2 << bytes({0x1F, 0x57, 0x43, 0x83, 0x1D, 0x1F, 0x03});
        // Types outside 0 to 2 still give seven bytes, but with zeros after the header and no end
        // byte.
        QTest::newRow("other") << 7 << bytes({0x1F, 0x57, 0x43, 0, 0, 0, 0});
        QTest::newRow("unset") << -1 << bytes({0x1F, 0x57, 0x43, 0, 0, 0, 0});
    }
    void certificateStartRequests()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, expected);
        QCOMPARE(BuildCertificateStartRequest(type), expected);
    }

    void crc32CheckValue()
    {
        const char digits[] = "123456789";
        // The length 9 leaves out the string's terminating zero. zlib's crc32 gives 0xCBF43926 for
        // these digits, so it cannot replace this function.
        QCOMPARE(Crc32(reinterpret_cast<const uint8_t *>(digits), 9), 0x89A1897Fu);
        QCOMPARE(Crc32(nullptr, 0), 0u);
    }

    void checksumOddLengthPadsLowHalf()
    {
        // An odd body verifies when the missing low byte counts as 0.
        const uint8_t odd[3] = {0x12, 0x34, 0x56};
        const uint8_t even[4] = {0x12, 0x34, 0x56, 0x00};
        // Both sum 0x1234 + 0x5600 = 0x6834, so both checks are 0x97CB.
        QCOMPARE(InternetChecksum(odd, 3), InternetChecksum(even, 4));
        // Carries fold back in.
        const uint8_t ff[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        // 0xFFFF + 0xFFFF = 0x1FFFE; folding the carry gives 0xFFFF, whose complement is 0.
        QCOMPARE(InternetChecksum(ff, 4), 0);
        const uint8_t one[2] = {0x00, 0x01};
        QCOMPARE(InternetChecksum(one, 2), 0xFFFE);
    }

    void addCheckSumDataPadsOddBodies_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");
        // The result is the body rounded up to an even length plus two check bytes: 621 becomes
        // 622, then 624.
        QTest::newRow("even") << 18 << 20;
        QTest::newRow("odd 621") << 621 << 624;
        QTest::newRow("empty") << 0 << 2;
    }
    void addCheckSumDataPadsOddBodies()
    {
        QFETCH(int, length);
        QFETCH(int, expected);
        QByteArray body(length, '\x5a');
        // Room for one pad byte and two check bytes. The 0x77 filling makes sure that a zero pad
        // was really written and not just found there.
        QByteArray out(length + 3, '\x77');
        const int n = AddCheckSumData(reinterpret_cast<uint8_t *>(out.data()),
                                      reinterpret_cast<const uint8_t *>(body.constData()), length);
        QCOMPARE(n, expected);
        if (length % 2)
            QCOMPARE(out.at(length), '\0');
        QCOMPARE(InternetChecksum(reinterpret_cast<const uint8_t *>(out.constData()), size_t(n)), 0);
        // A null output buffer is reported as -1, not as a length.
        QCOMPARE(AddCheckSumData(nullptr, reinterpret_cast<const uint8_t *>(body.constData()), length), -1);
    }

    void plainConfigurationIs1252BytesOnTheWire()
    {
        const QByteArray message = BuildTaggedMessage(TAG_IF_SET, QByteArray(603, '\x01'), 'C');
        // 18 tag bytes + 603 data bytes = 621, padded to 622, plus 2 check bytes = 624; as hex
        // 1248 digits, plus 3 header bytes and the end byte.
        QCOMPARE(message.size(), 1252);
        const DecodedReply reply = DecodeTaggedReply(message, TAG_IF_SET);
        QCOMPARE(reply.status, ReplyStatus::Ok);
        // The decoded body still holds the tag, the pad and the check.
        QCOMPARE(reply.body.size(), 624);
    }

    void decodeLengthDropsEndByte_data()
    {
        QTest::addColumn<int>("rawLength");
        QTest::addColumn<int>("decoded");
        // The rows follow (raw length - 3) / 2, rounded down: 44 gives 41 / 2 = 20, where the end
        // byte is the odd one that drops out. At 45 the end byte is paired with a digit, giving
        // 21. Below three bytes the result stays 0.
        QTest::newRow("44") << 44 << 20;
        QTest::newRow("odd raw 45") << 45 << 21;
        QTest::newRow("header only") << 3 << 0;
        QTest::newRow("less than header") << 2 << 0;
    }
    void decodeLengthDropsEndByte()
    {
        QFETCH(int, rawLength);
        QFETCH(int, decoded);
        QByteArray raw(rawLength, '0');
        uint8_t out[64];
        QCOMPARE(HexDecode(reinterpret_cast<const uint8_t *>(raw.constData()), rawLength, out), decoded);
    }

    void receivedRepliesAreClassified_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("status");
        // A valid reply with the printer's letter 'M'; several rows below damage a copy of it in
        // one way each.
        const QByteArray ok = BuildTaggedMessage(TAG_SYS_RSP, QByteArray(56, '\x33'), 'M');
        QTest::newRow("ok") << ok << int(ReplyStatus::Ok);
        // These two frames are intact and differ only in the tag: a fail tag is told apart from
        // any other unexpected one.
        QTest::newRow("other tag") << BuildTaggedMessage(TAG_IF_SUC, {}, 'M') << int(ReplyStatus::OtherTag);
        QTest::newRow("fail tag") << BuildTaggedMessage(TAG_FAIL, {}, 'M') << int(ReplyStatus::Rejected);
        QByteArray upper = ok;
        // Leaves the three header bytes and the end byte alone. Only lower-case digits decode
        // properly, so the same values in upper case end as a checksum error.
        for (int i = 3; i < upper.size() - 1; ++i)
            upper[i] = char(QChar::toUpper(uint(uint8_t(upper[i]))));
        QTest::newRow("upper-case hex") << upper << int(ReplyStatus::Checksum);
        QByteArray flipped = ok;
        // Index 10 lies within the tag's digits, yet the row expects Checksum and not OtherTag:
        // the sum is judged before the tag.
        flipped[10] = flipped[10] == '0' ? '1' : '0';
        QTest::newRow("flipped digit") << flipped << int(ReplyStatus::Checksum);
        QTest::newRow("no end byte") << ok.left(ok.size() - 1) << int(ReplyStatus::NoEndByte);
        // The end byte is looked for before the length is judged, so empty input is NoEndByte
        // while a lone 0x03 is TooShort.
        QTest::newRow("empty") << QByteArray() << int(ReplyStatus::NoEndByte);
        QTest::newRow("lone end byte") << bytes({0x03}) << int(ReplyStatus::TooShort);
        QTest::newRow("short") << frame('M', "5f5f") << int(ReplyStatus::TooShort);
        QTest::newRow("garbage") << (QByteArray(60, '\xff') + bytes({0x03})) << int(ReplyStatus::Checksum);
    }
    void receivedRepliesAreClassified()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, status);
        const DecodedReply reply = DecodeTaggedReply(raw, TAG_SYS_RSP);
        QCOMPARE(int(reply.status), status);
        // The payload is the body without its tag and check, and is only compared for a reply that
        // decoded.
        if (reply.status == ReplyStatus::Ok)
            QCOMPARE(reply.payload, QByteArray(56, '\x33'));
    }

    void oddPrinterBodyWithoutPadVerifies()
    {
        // A printer's plain reply is 623 body bytes, no pad: its check sits
        // across the last word boundary, and the missing low byte counts as 0.
        QByteArray body = QByteArray(TAG_IF_CUR) + QByteArray(603, '\x41');
        const uint16_t check = InternetChecksum(reinterpret_cast<const uint8_t *>(body.constData()), 621);
        // Low byte first, because byte 621 is the low half of the word begun by the last data
        // byte, and the next byte is the high half of a new word. For a check of 0xABCD the words
        // 0x41CD + 0xAB00 equal 0x4100 + 0xABCD.
        body.append(char(check & 0xFF)).append(char(check >> 8));
        QCOMPARE(body.size(), 623);
        const QByteArray raw = frame('M', body.toHex());
        // 2 * 623 hex digits + 3 header bytes + the end byte.
        QCOMPARE(raw.size(), 1250);
        const DecodedReply reply = DecodeTaggedReply(raw, TAG_IF_CUR);
        QCOMPARE(reply.status, ReplyStatus::Ok);
        QCOMPARE(reply.body.size(), 623);
    }

    void certificateChunkLayout()
    {
        QByteArray data(300, 'x');
        const QByteArray body = BuildCertificateChunkBody(0, reinterpret_cast<const uint8_t *>(data.constData()),
                                                          300, true);
        // 18 tag bytes + 4 for the first argument + 4 for the length + 300 data bytes + 4 CRC
        // bytes.
        QCOMPARE(body.size(), 330);
        QCOMPARE(body.left(18), QByteArray(TAG_CERTEND));
        QCOMPARE(body.mid(18, 4), bytes({0, 0, 0, 0}));
        // The length is stored low byte first: 300 is 0x012C, hence 2C 01 00 00.
        QCOMPARE(body.mid(22, 4), bytes({0x2C, 0x01, 0x00, 0x00}));
        QCOMPARE(body.mid(26, 300), data);
        // The CRC covers everything before it, tag and numbers included, and unlike those numbers
        // is stored high byte first.
        const uint32_t crc = Crc32(reinterpret_cast<const uint8_t *>(body.constData()), 326);
        QCOMPARE(body.mid(326), bytes({int(crc >> 24), int((crc >> 16) & 0xFF), int((crc >> 8) & 0xFF),
                                      int(crc & 0xFF)}));
        const QByteArray middle = BuildCertificateChunkBody(1000, reinterpret_cast<const uint8_t *>(data.constData()),
                                                            3, false);
        // The last argument picks the tag: true gives TAG_CERTEND, false TAG_FW_CERT.
        QCOMPARE(middle.left(18), QByteArray(TAG_FW_CERT));
        QCOMPARE(middle.mid(18, 4), bytes({0xE8, 0x03, 0, 0}));
        const QByteArray message = BuildCertificateChunkMessage(0, reinterpret_cast<const uint8_t *>(data.constData()),
                                                                300, true);
        // The chunk is sent as hex like other bodies, but no further checksum is added after the
        // CRC.
        QCOMPARE(message.size(), 2 * 330 + 4);
        QCOMPARE(message.mid(3, 660), body.toHex());
    }

    void controlReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << bytes({0x1F, 0x57, 0x4D, 0x7F, 0x03}) << true << false;
        QTest::newRow("refused") << bytes({0x1F, 0x57, 0x4D, 0x7E, 0x03}) << false << true;
        // The host's own letter 0x43 in place of 'M' makes the reply neither accepted nor refused.
        // A false from one function therefore does not imply a true from the other.
        QTest::newRow("wrong letter") << bytes({0x1F, 0x57, 0x43, 0x7F, 0x03}) << false << false;
        QTest::newRow("short") << bytes({0x1F, 0x57}) << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
    }
    void controlReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        QFETCH(bool, refused);
        QCOMPARE(IsStartAccepted(reply), accepted);
        QCOMPARE(IsStartRefused(reply), refused);
    }

    void certificateReplies()
    {
        QVERIFY(IsCertificateStartAccepted(bytes({0x1F, 0x57, 0x4D}) + "STRT" + bytes({0x03})));
        // Without the end byte the start reply is not accepted.
        QVERIFY(!IsCertificateStartAccepted(bytes({0x1F, 0x57, 0x4D}) + "STRT"));
        QVERIFY(IsCertificateChunkAccepted(bytes({0x1F, 0x57, 0x4D}) + TAG_IF_SUC + "x"));
        QVERIFY(IsCertificateChunkAccepted(bytes({0x1F, 0x57, 0x4D}) + TAG_IF_SUC + "tail of any length"));
        // At least one byte must follow the success tag; what it is and how many come after it
        // does not matter.
        QVERIFY(!IsCertificateChunkAccepted(bytes({0x1F, 0x57, 0x4D}) + TAG_IF_SUC));
        QVERIFY(!IsCertificateChunkAccepted(bytes({0x1F, 0x57, 0x4D}) + TAG_FAIL + "x"));
    }

    void mposCommands()
    {
        QCOMPARE(BuildMposReadCommand(), bytes({0x51, 0x45, 0x4C, 0x00, 0x00, 0x02, 0x20, 0x00}));
        const QByteArray write = BuildMposWriteCommand(QByteArray(574, '\x07'));
        QCOMPARE(write.size(), 582);
        // 0x0240 is 576, the 574 data bytes plus the two bytes 21 00. The read command has 2 in
        // the same place, with only 20 00 behind it.
        QCOMPARE(write.left(8), bytes({0x51, 0x45, 0x4C, 0x00, 0x02, 0x40, 0x21, 0x00}));

        QByteArray reply = BuildMposReadCommand() + TAG_IF_CUR + QByteArray(574, '\x01');
        reply.append("QE");
        // 8 command bytes + 18 tag bytes + 574 data bytes + the closing "QE".
        QCOMPARE(reply.size(), 602);
        QVERIFY(IsMposReadReplyValid(reply));
        QVERIFY(!IsMposReadReplyValid(reply.left(599)));
        // Spoiling only the last byte shows that the closing "QE" is checked as well as the
        // length.
        reply[reply.size() - 1] = 'X';
        QVERIFY(!IsMposReadReplyValid(reply));
        QVERIFY(!IsMposReadReplyValid(QByteArray(600, 'Q')));

        const QByteArray ok = BuildMposWriteCommand({}).left(8) + TAG_IF_SUC + QByteArray(2, '\0');
        // 28 bytes are enough for a write reply and 27 are not.
        QVERIFY(IsMposWriteReplyValid(ok.left(28)));
        QVERIFY(!IsMposWriteReplyValid(ok.left(27)));
    }
};

// No application object is created; these tests call plain functions and need no event loop.
QTEST_APPLESS_MAIN(TestWlanFraming)
#include "tst_wlanframing.moc"
