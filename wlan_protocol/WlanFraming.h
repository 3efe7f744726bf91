#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// The shapes that travel between the host and a printer's WLAN module:
// control messages, tagged bodies protected by the Internet checksum and sent
// as lower-case hex between a three-byte header and an end byte, certificate
// chunks protected by a CRC-32, and the plain byte commands of mPOS models.
// Everything here is pure except the process-wide host mode letter.

namespace wlan {

inline constexpr uint8_t MSG_START = 0x1F;
inline constexpr uint8_t MSG_PROTOCOL = 0x57;     // "W"
inline constexpr uint8_t MSG_END = 0x03;
inline constexpr char MODE_HOST = 'C';
inline constexpr char MODE_REFUSAL = 'N';
inline constexpr char MODE_PRINTER = 'M';         // printer replies and saved files
inline constexpr int HEADER_SIZE = 3;
inline constexpr int TAG_SIZE = 18;

// Tags of the tagged messages.
inline constexpr char TAG_SYS_REQ[] = "__[I_F]__[SYS_REQ]";
inline constexpr char TAG_SYS_RSP[] = "__[I_F]__[SYS_RSP]";
inline constexpr char TAG_IF_GET[] = "__[I_F]__[IF__GET]";
inline constexpr char TAG_IF_CUR[] = "__[I_F]__[IF__CUR]";
inline constexpr char TAG_IF_SET[] = "__[I_F]__[IF__SET]";
inline constexpr char TAG_IF_SUC[] = "__[I_F]__[IF__SUC]";
inline constexpr char TAG_FAIL[] = "__[I_F]__[___FAIL]";
inline constexpr char TAG_BSS_REQ[] = "__[I_F]__[BSS_REQ]";
inline constexpr char TAG_BSS_RSP[] = "__[I_F]__[BSS_RSP]";
inline constexpr char TAG_FW_CERT[] = "__[I_F]__[FW_CERT]";
inline constexpr char TAG_CERTEND[] = "__[I_F]__[CERTEND]";
static_assert(sizeof TAG_SYS_REQ - 1 == TAG_SIZE);

// Control messages.
inline constexpr int START_REQUEST_SIZE = 7;
inline constexpr int START_REPLY_SIZE = 5;
inline constexpr uint8_t START_ACCEPTED = 0x7F;
inline constexpr uint8_t START_REFUSED = 0x7E;
inline constexpr int CERT_START_REPLY_SIZE = 8;     // header, "STRT", end byte
inline constexpr int CERT_CHUNK_REPLY_MIN = HEADER_SIZE + TAG_SIZE + 1;

// mPOS command framing.
inline constexpr uint8_t MPOS_MAGIC[3] = {0x51, 0x45, 0x4C};  // "QEL"
inline constexpr int MPOS_HEADER_SIZE = 8;
inline constexpr int MPOS_PAYLOAD_SIZE = 574;
inline constexpr int MPOS_WRITE_SIZE = MPOS_HEADER_SIZE + MPOS_PAYLOAD_SIZE;   // 582
inline constexpr int MPOS_READ_REPLY_MIN = 600;
inline constexpr int MPOS_TAG_OFFSET = 8;
inline constexpr int MPOS_PAYLOAD_OFFSET = MPOS_TAG_OFFSET + TAG_SIZE;        // 26
inline constexpr int MPOS_WRITE_REPLY_SIZE = 28;                              // wSetSuccess

// The host's mode letter, shared by every host message of the process.
char HostModeLetter();
void SetHostModeLetter(char letter);

// RFC 1071 over data; an odd last byte is the high half of a final word.
// 0 over a body that carries its own valid check.
uint16_t InternetChecksum(const uint8_t *data, size_t length);
// CRC-32, polynomial 0x04C11DB7, MSB first, initial 0, no reflection, no final XOR.
uint32_t Crc32(const uint8_t *data, size_t length);

// Writes body, the pad byte when body length is odd, and the checksum (MSB
// first) into dest, which must hold length + 3 bytes. Returns the new length,
// or -1 for a missing buffer or a finished body that does not verify.
int AddCheckSumData(uint8_t *dest, const uint8_t *body, int length);
// Writes the chunk body and its CRC-32 (MSB first); dest holds length + 4.
// Returns length + 4, or -1 for a missing buffer.
int AddCheckSumData32(uint8_t *dest, const uint8_t *body, int length);

// Lower-case hex digits of body from out[3], then the end byte; out holds
// length * 2 + 4 bytes and the caller writes the header. Returns that length.
int HexEncode(const uint8_t *body, int length, uint8_t *out);
// Decodes (rawLength - 3) / 2 bytes from raw[3] into out. Only "0"-"9" and
// "a"-"f" map to their values; any other character yields a wrong nibble, as
// printers expect, so a damaged reply fails its checksum. Returns the count.
int HexDecode(const uint8_t *raw, int rawLength, uint8_t *out);

// The whole transport form of a tagged message: header with 'mode', hex body
// (tag + payload + pad + checksum), end byte. Empty when the body would not verify.
QByteArray BuildTaggedMessage(const char *tag, const QByteArray &payload, char mode);
// Same for a host request with no payload in the current host mode.
QByteArray BuildTaggedRequest(const char *tag);

// Control messages in the current host mode.
QByteArray BuildStartRequest();
// Certificate start request for type 0 "CA", 1 "Client Key", 2 "Client PEM";
// any other type carries four zero bytes.
QByteArray BuildCertificateStartRequest(int certificateType);

// One certificate chunk body before hex: tag, position and length (least
// significant byte first), data, CRC-32 over all of that.
QByteArray BuildCertificateChunkBody(uint32_t position, const uint8_t *data, uint32_t length, bool last);
// ... and its transport form in the current host mode.
QByteArray BuildCertificateChunkMessage(uint32_t position, const uint8_t *data, uint32_t length, bool last);

// mPOS commands.
QByteArray BuildMposReadCommand();
QByteArray BuildMposWriteCommand(const QByteArray &payload574);

// A received tagged message, decoded and checked.
enum class ReplyStatus {
    Ok,            // checksum verified, tag is 'expected'
    NoEndByte,     // last byte is not 0x03
    TooShort,      // not even a tag after the header
    Checksum,      // decoded body does not verify
    Rejected,      // failure tag
    OtherTag,      // verified, but another tag
};
struct DecodedReply
{
    ReplyStatus status = ReplyStatus::TooShort;
    QByteArray body;      // every decoded byte, tag first, checksum last
    QByteArray payload;   // bytes between the tag and the two checksum bytes (Ok/OtherTag)
};
DecodedReply DecodeTaggedReply(const QByteArray &raw, const char *expectedTag);
const char *ReplyStatusText(ReplyStatus status);

// Control replies.
bool IsStartAccepted(const QByteArray &reply);
bool IsStartRefused(const QByteArray &reply);
bool IsCertificateStartAccepted(const QByteArray &reply);
bool IsCertificateChunkAccepted(const QByteArray &reply);
bool IsMposReadReplyValid(const QByteArray &reply);
bool IsMposWriteReplyValid(const QByteArray &reply);
// True while the bytes collected so far are shorter than the reply the
// exchange accepts and match it as far as they go: the rest may still
// come. False once the reply is long enough or can no longer be accepted.
bool CouldBeCertificateStartReply(const QByteArray &collected);
bool CouldBeCertificateChunkReply(const QByteArray &collected);
bool CouldBeMposWriteReply(const QByteArray &collected);

} // namespace wlan
