/*
 * Builds the messages the host sends to a printer's WLAN module and checks what comes back. A
 * tagged message passes from tag and payload through AddCheckSumData and HexEncode into transport
 * form; DecodeTaggedReply walks that path backwards and verifies the checksum before it looks at
 * the tag. Certificate chunks take a parallel path with a CRC-32, while control messages and mPOS
 * commands are plain bytes without hex. Some Is functions, which judge a finished reply, have a
 * CouldBe counterpart that tells whether a partial one can still become acceptable. The only
 * changing shared state is the host mode letter.
 */
#include "WlanFraming.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <atomic>
#include <cstring>

namespace wlan {

namespace {

// Atomic, so one thread may change the letter while another builds a message; a message already
// built keeps its old letter.
std::atomic<char> g_hostMode{MODE_HOST};

// Runs the eight shift rounds once for each possible top byte, so Crc32 needs a single lookup per
// input byte. For i = 1 the value starts at 0x01000000, seven shifts bring it to 0x80000000, and
// the eighth drops that bit and leaves 0x04C11DB7 in table[1].
constexpr std::array<uint32_t, 256> makeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i << 24;
        for (int round = 0; round < 8; ++round)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : (crc << 1);
        table[i] = crc;
    }
    return table;
}
constexpr auto kCrcTable = makeCrcTable();

int nibbleValue(uint8_t c)
{
    // The module's decoder: digits and lower-case letters only. Any other
    // character gives a value outside 0..15 that spills into the other half
    // of the byte, so a reply in upper-case hex fails its checksum.
    if (c >= '0' && c <= '9')
        return c - 48;
    // 'a' is 97 and gives 10. In "1A" the capital gives 65 - 87 = -22, so HexDecode computes 16 -
    // 22 = -6 and stores 0xFA, not 0x1A.
    return c - 87;
}

bool startsWithHeader(const QByteArray &reply, char mode)
{
    // The size test must stay first: it keeps the three index reads inside a short or empty reply.
    return reply.size() >= HEADER_SIZE && uint8_t(reply[0]) == MSG_START
        && uint8_t(reply[1]) == MSG_PROTOCOL && reply[2] == mode;
}

} // namespace

char HostModeLetter()
{
    return g_hostMode.load();
}

void SetHostModeLetter(char letter)
{
    g_hostMode.store(letter);
}

uint16_t InternetChecksum(const uint8_t *data, size_t length)
{
    if (!data)
        return 0xFFFF;
    uint32_t sum = 0;
    size_t i = 0;
    for (; i + 1 < length; i += 2) {
        sum += uint32_t(data[i]) << 8 | data[i + 1];
        // Fold as we go so that any length fits in 32 bits.
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    // Bytes 12 34 56 form the words 0x1234 and 0x5600, which sum to 0x6834 and give the result
    // 0x97CB.
    if (i < length)
        sum += uint32_t(data[i]) << 8;
    sum = (sum & 0xFFFF) + (sum >> 16);
    sum = (sum & 0xFFFF) + (sum >> 16);
    return uint16_t(~sum & 0xFFFF);
}

uint32_t Crc32(const uint8_t *data, size_t length)
{
    uint32_t crc = 0;
    for (size_t i = 0; i < length; ++i)
        crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

int AddCheckSumData(uint8_t *dest, const uint8_t *body, int length)
{
    if (!dest || length < 0 || (length > 0 && !body))
        return -1;
    // memmove allows body and dest to overlap, so a buffer can be extended in place.
    if (length > 0)
        std::memmove(dest, body, size_t(length));
    int total = length;
    if (total % 2)
        dest[total++] = 0x00;
    // The check bytes must be zero while the sum is taken, or old content of dest would enter it.
    // A 21-byte body gets its pad at index 21 and its check at 22 and 23, and 24 is returned: the
    // length + 3 that dest must hold.
    dest[total] = 0;
    dest[total + 1] = 0;
    const uint16_t check = InternetChecksum(dest, size_t(total) + 2);
    dest[total] = uint8_t(check >> 8);
    dest[total + 1] = uint8_t(check & 0xFF);
    total += 2;
    if (InternetChecksum(dest, size_t(total)) != 0)
        return -1;
    return total;
}

int AddCheckSumData32(uint8_t *dest, const uint8_t *body, int length)
{
    if (!dest || length < 0 || (length > 0 && !body))
        return -1;
    if (length > 0)
        std::memmove(dest, body, size_t(length));
    // No pad here, unlike the 16-bit sum: the CRC works byte by byte, so an odd length needs no
    // filling.
    const uint32_t crc = Crc32(dest, size_t(length));
    dest[length] = uint8_t(crc >> 24);
    dest[length + 1] = uint8_t(crc >> 16);
    dest[length + 2] = uint8_t(crc >> 8);
    dest[length + 3] = uint8_t(crc);
    return length + 4;
}

int HexEncode(const uint8_t *body, int length, uint8_t *out)
{
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < length; ++i) {
        out[HEADER_SIZE + 2 * i] = uint8_t(digits[body[i] >> 4]);
        out[HEADER_SIZE + 2 * i + 1] = uint8_t(digits[body[i] & 0x0F]);
    }
    // A 20-byte body fills out[3] to out[42], so the end byte lands at out[43] and the result is
    // 44.
    out[HEADER_SIZE + 2 * length] = MSG_END;
    return length * 2 + 4;
}

int HexDecode(const uint8_t *raw, int rawLength, uint8_t *out)
{
    if (!raw || rawLength < HEADER_SIZE)
        return 0;
    // The integer division drops the end byte: 44 raw bytes give 41 / 2 = 20 decoded ones.
    const int count = (rawLength - HEADER_SIZE) / 2;
    for (int i = 0; i < count; ++i) {
        const int hi = nibbleValue(raw[HEADER_SIZE + 2 * i]);
        const int lo = nibbleValue(raw[HEADER_SIZE + 2 * i + 1]);
        out[i] = uint8_t((hi * 16 + lo) & 0xFF);
    }
    return count;
}

// Tag and payload are joined first because the checksum covers both. Exactly TAG_SIZE bytes are
// read from tag, so it must be at least that long. An empty payload gives 18 + 2 = 20 checked
// bytes and a 44-byte message.
QByteArray BuildTaggedMessage(const char *tag, const QByteArray &payload, char mode)
{
    QByteArray body(tag, TAG_SIZE);
    body.append(payload);
    QByteArray checked(body.size() + 3, '\0');
    const int length = AddCheckSumData(reinterpret_cast<uint8_t *>(checked.data()),
                                       reinterpret_cast<const uint8_t *>(body.constData()), int(body.size()));
    if (length < 0)
        return {};
    QByteArray message(length * 2 + 4, '\0');
    auto *out = reinterpret_cast<uint8_t *>(message.data());
    out[0] = MSG_START;
    out[1] = MSG_PROTOCOL;
    out[2] = uint8_t(mode);
    HexEncode(reinterpret_cast<const uint8_t *>(checked.constData()), length, out);
    return message;
}

QByteArray BuildTaggedRequest(const char *tag)
{
    return BuildTaggedMessage(tag, {}, HostModeLetter());
}

QByteArray BuildStartRequest()
{
    const char bytes[START_REQUEST_SIZE] = {char(MSG_START), char(MSG_PROTOCOL), HostModeLetter(),
                                            char(0x7F), char(0x1D), char(0x1F), char(0x03)};
    return QByteArray(bytes, START_REQUEST_SIZE);
}

// Types 0, 1 and 2 become 0x81, 0x82 and 0x83. The other branch also appends four bytes, so the
// message is 7 bytes long either way.
QByteArray BuildCertificateStartRequest(int certificateType)
{
    QByteArray message;
    message.append(char(MSG_START)).append(char(MSG_PROTOCOL)).append(HostModeLetter());
    if (certificateType >= 0 && certificateType <= 2) {
        message.append(char(0x81 + certificateType)).append(char(0x1D)).append(char(0x1F)).append(char(0x03));
    } else {
        message.append(QByteArray(4, '\0'));
    }
    return message;
}

// The last flag only changes the tag; a final chunk can still carry data. With 100 data bytes the
// body is 18 + 4 + 4 + 100 + 4 = 130 bytes, and its transport form 264.
QByteArray BuildCertificateChunkBody(uint32_t position, const uint8_t *data, uint32_t length, bool last)
{
    QByteArray body(last ? TAG_CERTEND : TAG_FW_CERT, TAG_SIZE);
    // Position and length go out low byte first, so 0x1234 becomes 34 12 00 00, while the CRC at
    // the end is high byte first.
    for (int shift = 0; shift < 32; shift += 8)
        body.append(char((position >> shift) & 0xFF));
    for (int shift = 0; shift < 32; shift += 8)
        body.append(char((length >> shift) & 0xFF));
    if (length > 0 && data)
        body.append(reinterpret_cast<const char *>(data), qsizetype(length));
    QByteArray checked(body.size() + 4, '\0');
    AddCheckSumData32(reinterpret_cast<uint8_t *>(checked.data()),
                      reinterpret_cast<const uint8_t *>(body.constData()), int(body.size()));
    return checked;
}

QByteArray BuildCertificateChunkMessage(uint32_t position, const uint8_t *data, uint32_t length, bool last)
{
    const QByteArray body = BuildCertificateChunkBody(position, data, length, last);
    QByteArray message(body.size() * 2 + 4, '\0');
    auto *out = reinterpret_cast<uint8_t *>(message.data());
    out[0] = MSG_START;
    out[1] = MSG_PROTOCOL;
    out[2] = uint8_t(HostModeLetter());
    HexEncode(reinterpret_cast<const uint8_t *>(body.constData()), int(body.size()), out);
    return message;
}

QByteArray BuildMposReadCommand()
{
    const char bytes[MPOS_HEADER_SIZE] = {0x51, 0x45, 0x4C, 0x00, 0x00, 0x02, 0x20, 0x00};
    return QByteArray(bytes, MPOS_HEADER_SIZE);
}

QByteArray BuildMposWriteCommand(const QByteArray &payload574)
{
    const char bytes[MPOS_HEADER_SIZE] = {0x51, 0x45, 0x4C, 0x00, 0x02, 0x40, 0x21, 0x00};
    QByteArray command(bytes, MPOS_HEADER_SIZE);
    // A longer payload is cut and a shorter one filled with zeros, so the command always has
    // MPOS_WRITE_SIZE bytes and the fill count cannot go negative.
    QByteArray payload = payload574.left(MPOS_PAYLOAD_SIZE);
    payload.append(QByteArray(MPOS_PAYLOAD_SIZE - payload.size(), '\0'));
    command.append(payload);
    return command;
}

// The checks run from the frame inwards and the first failure sets the status. The mode letter in
// the header is not examined. From TooShort onwards body is already filled, even when the status
// is a failure.
DecodedReply DecodeTaggedReply(const QByteArray &raw, const char *expectedTag)
{
    DecodedReply reply;
    if (raw.isEmpty() || uint8_t(raw.back()) != MSG_END) {
        reply.status = ReplyStatus::NoEndByte;
        return reply;
    }
    const int rawLength = int(raw.size());
    const int count = rawLength >= HEADER_SIZE ? (rawLength - HEADER_SIZE) / 2 : 0;
    reply.body.resize(count);
    HexDecode(reinterpret_cast<const uint8_t *>(raw.constData()), rawLength,
              reinterpret_cast<uint8_t *>(reply.body.data()));
    if (count < TAG_SIZE + 2) {
        reply.status = ReplyStatus::TooShort;
        return reply;
    }
    if (InternetChecksum(reinterpret_cast<const uint8_t *>(reply.body.constData()), size_t(count)) != 0) {
        reply.status = ReplyStatus::Checksum;
        return reply;
    }
    if (std::memcmp(reply.body.constData(), TAG_FAIL, TAG_SIZE) == 0) {
        reply.status = ReplyStatus::Rejected;
        return reply;
    }
    // If the sender padded an odd body, the pad byte stays at the end of payload, since nothing in
    // the message marks it.
    reply.payload = reply.body.mid(TAG_SIZE, count - TAG_SIZE - 2);
    // A null expectedTag gives OtherTag with payload filled, so a caller can decode first and
    // examine the tag itself.
    reply.status = (expectedTag && std::memcmp(reply.body.constData(), expectedTag, TAG_SIZE) == 0)
        ? ReplyStatus::Ok : ReplyStatus::OtherTag;
    return reply;
}

const char *ReplyStatusText(ReplyStatus status)
{
    switch (status) {
    case ReplyStatus::Ok: return "ok";
    case ReplyStatus::NoEndByte: return "no end byte";
    case ReplyStatus::TooShort: return "too short";
    case ReplyStatus::Checksum: return "checksum failed.";
    case ReplyStatus::Rejected: return "CFG_FW_MESSAGE_FAIL";
    case ReplyStatus::OtherTag: return "other tag";
    }
    return "?";
}

bool IsStartAccepted(const QByteArray &reply)
{
    return reply.size() >= START_REPLY_SIZE && startsWithHeader(reply, MODE_PRINTER)
        && uint8_t(reply[3]) == START_ACCEPTED && uint8_t(reply[4]) == MSG_END;
}

bool IsStartRefused(const QByteArray &reply)
{
    return reply.size() >= START_REPLY_SIZE && startsWithHeader(reply, MODE_PRINTER)
        && uint8_t(reply[3]) == START_REFUSED && uint8_t(reply[4]) == MSG_END;
}

bool IsCertificateStartAccepted(const QByteArray &reply)
{
    return reply.size() >= CERT_START_REPLY_SIZE && startsWithHeader(reply, MODE_PRINTER)
        && reply.mid(3, 4) == "STRT" && uint8_t(reply[7]) == MSG_END;
}

// The tag is compared as plain text right after the header, so this reply does not go through
// HexDecode. The last of the 22 required bytes is not compared.
bool IsCertificateChunkAccepted(const QByteArray &reply)
{
    return reply.size() >= CERT_CHUNK_REPLY_MIN && startsWithHeader(reply, MODE_PRINTER)
        && std::memcmp(reply.constData() + HEADER_SIZE, TAG_IF_SUC, TAG_SIZE) == 0;
}

// Two magic bytes are expected at the end of this reply, whereas IsMposWriteReplyValid expects all
// three at the start. The minimum size keeps the tail reads and the tag comparison in range.
bool IsMposReadReplyValid(const QByteArray &reply)
{
    const qsizetype n = reply.size();
    return n >= MPOS_READ_REPLY_MIN && uint8_t(reply[n - 2]) == MPOS_MAGIC[0]
        && uint8_t(reply[n - 1]) == MPOS_MAGIC[1]
        && std::memcmp(reply.constData() + MPOS_TAG_OFFSET, TAG_IF_CUR, TAG_SIZE) == 0;
}

bool IsMposWriteReplyValid(const QByteArray &reply)
{
    return reply.size() >= MPOS_WRITE_REPLY_SIZE
        && std::memcmp(reply.constData(), MPOS_MAGIC, sizeof MPOS_MAGIC) == 0
        && std::memcmp(reply.constData() + MPOS_TAG_OFFSET, TAG_IF_SUC, TAG_SIZE) == 0;
}

namespace {

struct FixedBytes
{
    int offset;
    QByteArray bytes;
};

// Each fixed piece is compared only over the part that has arrived. An empty buffer therefore
// matches, and a single wrong byte ends the wait early.
bool incompleteMatch(const QByteArray &collected, int minimum, std::initializer_list<FixedBytes> fixed)
{
    if (collected.size() >= minimum)
        return false;
    for (const FixedBytes &f : fixed) {
        // With 10 bytes collected, a tag at offset 8 overlaps by 2, so two bytes are compared;
        // with 5 collected the overlap is -3 and the piece is skipped.
        const qsizetype overlap = std::min<qsizetype>(collected.size() - f.offset, f.bytes.size());
        if (overlap > 0 && collected.mid(f.offset, overlap) != f.bytes.left(overlap))
            return false;
    }
    return true;
}

// The empty QByteArray on the left makes each + append a byte; without it the chars would be added
// as integers.
QByteArray printerHeader()
{
    return QByteArray() + char(MSG_START) + char(MSG_PROTOCOL) + char(MODE_PRINTER);
}

} // namespace

bool CouldBeCertificateStartReply(const QByteArray &collected)
{
    return incompleteMatch(collected, CERT_START_REPLY_SIZE,
                           {{0, printerHeader() + QByteArrayLiteral("STRT") + char(MSG_END)}});
}

bool CouldBeCertificateChunkReply(const QByteArray &collected)
{
    return incompleteMatch(collected, CERT_CHUNK_REPLY_MIN,
                           {{0, printerHeader() + QByteArray(TAG_IF_SUC, TAG_SIZE)}});
}

// Bytes 3 to 7 and those after the tag are left open, because IsMposWriteReplyValid does not
// compare them either.
bool CouldBeMposWriteReply(const QByteArray &collected)
{
    return incompleteMatch(collected, MPOS_WRITE_REPLY_SIZE,
                           {{0, QByteArray(reinterpret_cast<const char *>(MPOS_MAGIC), sizeof MPOS_MAGIC)},
                            {MPOS_TAG_OFFSET, QByteArray(TAG_IF_SUC, TAG_SIZE)}});
}

} // namespace wlan
