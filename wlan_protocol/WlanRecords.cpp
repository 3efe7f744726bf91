/*
 * Converts between the wire layouts of a configuration and one fixed record, and gives access to
 * the record's fields by name. The variant chosen from a message's length selects how
 * StoreConfigPayload spreads the payload over the record, and BuildConfigPayload gathers it again
 * for sending. These copies work on raw bytes, so the member order and sizes of the record are
 * part of the wire format. The field table takes its offsets from the same record and drives both
 * the text form and the merging of edits. Network scan entries are parsed separately, since their
 * names vary in length.
 */
#include "WlanRecords.h"

#include <QStringList>

#include <cstring>

namespace wlan {

// The largest minimum is tested first, since a long message also passes the smaller ones. Too
// short a message gets the same flags as a plain one, so only the returned variant tells them
// apart. Mpos is never the result here.
ConfigVariant ClassifyConfigLength(int rawLength, CapabilityFlags *flags)
{
    CapabilityFlags f;
    ConfigVariant variant = ConfigVariant::None;
    if (rawLength >= RAW_WFD_RF_MIN) {
        variant = ConfigVariant::WifiDirectRf;
        f = {true, true, true, false};
    } else if (rawLength >= RAW_WFD_MIN) {
        variant = ConfigVariant::WifiDirect;
        f = {true, false, false, true};
    } else if (rawLength >= RAW_PLAIN_MIN) {
        variant = ConfigVariant::Plain;
        f = {false, false, false, true};
    } else {
        f = {false, false, false, true};
    }
    if (flags)
        *flags = f;
    return variant;
}

// 'mpos' wins over the flags. Frequency selection counts only together with Wi-Fi Direct; on its
// own it still gives Plain.
ConfigVariant SendVariantFor(const CapabilityFlags &flags, bool mpos)
{
    if (mpos)
        return ConfigVariant::Mpos;
    if (flags.bWifiDirect && flags.bRfModeSelection)
        return ConfigVariant::WifiDirectRf;
    if (flags.bWifiDirect)
        return ConfigVariant::WifiDirect;
    return ConfigVariant::Plain;
}

// The size for sending. For WifiDirectRf the store step uses a separate constant for the received
// size, so keep the two apart.
int SentPayloadSize(ConfigVariant variant)
{
    switch (variant) {
    case ConfigVariant::WifiDirectRf: return CONFIG_SENT_WFD_RF;
    case ConfigVariant::WifiDirect: return CONFIG_WFD;
    case ConfigVariant::Plain: return CONFIG_PLAIN;
    case ConfigVariant::Mpos: return 574;
    case ConfigVariant::None: break;
    }
    return 0;
}

const char *VariantName(ConfigVariant variant)
{
    switch (variant) {
    case ConfigVariant::WifiDirectRf: return "Wi-Fi Direct with frequency selection";
    case ConfigVariant::WifiDirect: return "Wi-Fi Direct";
    case ConfigVariant::Plain: return "plain";
    case ConfigVariant::Mpos: return "mPOS";
    case ConfigVariant::None: break;
    }
    return "none";
}

// The size is checked before the record is touched, so on false it keeps its old contents. Longer
// payloads are accepted and the surplus, such as trailing checksum bytes, is ignored.
bool StoreConfigPayload(ConfigVariant variant, const QByteArray &payload, WLAN_ADVANCED_CONFIG_INFO &record)
{
    int needed = 0;
    switch (variant) {
    case ConfigVariant::WifiDirectRf: needed = CONFIG_RECEIVED_WFD_RF; break;
    case ConfigVariant::WifiDirect: needed = CONFIG_WFD; break;
    case ConfigVariant::Plain: needed = CONFIG_PLAIN; break;
    case ConfigVariant::Mpos: return StoreMposPayload(payload, record);
    case ConfigVariant::None: return false;
    }
    if (payload.size() < needed)
        return false;
    auto *bytes = reinterpret_cast<uint8_t *>(&record);
    // Cleared first, so fields the variant does not carry read as zero and not as leftovers from
    // an earlier message.
    std::memset(bytes, 0, sizeof record);
    // The plain form sends two parts back to back that lie apart in the record, so the second part
    // must be moved to its own offset.
    if (variant == ConfigVariant::Plain) {
        std::memcpy(bytes, payload.constData(), PLAIN_FIRST_PART);
        std::memcpy(bytes + PLAIN_SECOND_OFFSET, payload.constData() + PLAIN_FIRST_PART, PLAIN_SECOND_PART);
    } else {
        std::memcpy(bytes, payload.constData(), size_t(needed));
    }
    return true;
}

QByteArray BuildConfigPayload(ConfigVariant variant, const WLAN_ADVANCED_CONFIG_INFO &record)
{
    const auto *bytes = reinterpret_cast<const char *>(&record);
    switch (variant) {
    case ConfigVariant::WifiDirectRf: return QByteArray(bytes, CONFIG_SENT_WFD_RF);
    case ConfigVariant::WifiDirect: return QByteArray(bytes, CONFIG_WFD);
    // The reverse of the split in StoreConfigPayload: the record bytes between the two parts are
    // left out.
    case ConfigVariant::Plain:
        return QByteArray(bytes, PLAIN_FIRST_PART) + QByteArray(bytes + PLAIN_SECOND_OFFSET, PLAIN_SECOND_PART);
    case ConfigVariant::Mpos: return MposPayloadFromRecord(record);
    case ConfigVariant::None: break;
    }
    return {};
}

namespace {
struct Slice { int payloadOffset; int width; int recordOffset; };
// The payload side has no gaps: 32 + 283 + 256 + 3 = 574. The record side skips bytes 32 to 63,
// 347 to 359 and 616. Payload byte 40 lies in the second slice, so it belongs at record byte 64 +
// (40 - 32) = 72. Both directions use this table, which keeps them matched.
constexpr Slice kMposSlices[] = {{0, 32, 0}, {32, 283, 64}, {315, 256, 360}, {571, 3, 617}};
} // namespace

// Record bytes outside the slices are not sent, so an edit there has no effect on an mPOS payload.
QByteArray MposPayloadFromRecord(const WLAN_ADVANCED_CONFIG_INFO &record)
{
    const auto *bytes = reinterpret_cast<const char *>(&record);
    QByteArray payload(574, '\0');
    for (const Slice &s : kMposSlices)
        std::memcpy(payload.data() + s.payloadOffset, bytes + s.recordOffset, size_t(s.width));
    return payload;
}

bool StoreMposPayload(const QByteArray &payload, WLAN_ADVANCED_CONFIG_INFO &record)
{
    if (payload.size() < 574)
        return false;
    auto *bytes = reinterpret_cast<uint8_t *>(&record);
    std::memset(bytes, 0, sizeof record);
    for (const Slice &s : kMposSlices)
        std::memcpy(bytes + s.recordOffset, payload.constData() + s.payloadOffset, size_t(s.width));
    // Set after the copy, which would otherwise overwrite them: these four switches are marked as
    // not supported whatever the payload held.
    record.byWebSSL = record.byTelnet = record.byFTP = record.bySNMP = SWITCH_NOT_SUPPORTED;
    return true;
}

// Walks entries of a leading byte, a name length, the name and 12 bytes more. 'overrun' is cleared
// at the start and set only when a name length points past the data; entries parsed before that
// are still returned. Reaching BSS_MAX_ENTRIES, or a tail too short for another entry, ends the
// walk without setting it.
std::vector<BSS_INFO> ParseBssEntries(const uint8_t *data, int length, bool *overrun)
{
    std::vector<BSS_INFO> entries;
    if (overrun)
        *overrun = false;
    if (!data || length <= 0)
        return entries;
    int pos = 0;
    while (length - pos >= BSS_WIRE_FIXED + 1) {
        if (int(entries.size()) >= BSS_MAX_ENTRIES)
            break;
        const int nameLength = data[pos + 1];
        if (pos + BSS_WIRE_FIXED + nameLength > length) {
            if (overrun)
                *overrun = true;
            break;
        }
        BSS_INFO entry;
        std::memset(&entry, 0, sizeof entry);
        // Numbered by place in the result, so entries dropped for a blank name leave no gap in the
        // indexes.
        entry.byIndex = uint8_t(entries.size());
        entry.byReserved1 = data[pos];
        entry.bySSIDLength = uint8_t(nameLength);
        // At most 32 name bytes are kept, but the walk goes by the length sent: with 40, the next
        // field is read at pos + 42. bySSIDLength then still says 40, so it is no bound for
        // reading bySSID.
        std::memcpy(entry.bySSID, data + pos + 2, size_t(std::min(nameLength, 32)));
        const uint8_t *rest = data + pos + 2 + nameLength;
        std::memcpy(entry.byReserved35, rest, 2);
        std::memcpy(entry.byBSSID, rest + 2, 6);
        entry.byNetworkMode = rest[8];
        std::memcpy(entry.byRSSI, rest + 9, 2);
        entry.bySecurity = rest[11];
        pos += BSS_WIRE_FIXED + nameLength;
        // An entry whose name is empty or only blanks is left out; pos has already moved on, so
        // the next one is still found.
        if (!TextField(entry.bySSID, 32).trimmed().isEmpty())
            entries.push_back(entry);
    }
    return entries;
}

// A value that fills the field has no ending zero, so the width must bound the scan.
QString TextField(const uint8_t *field, int width)
{
    int n = 0;
    while (n < width && field[n] != 0)
        ++n;
    return QString::fromUtf8(reinterpret_cast<const char *>(field), n);
}

// The limit counts UTF-8 bytes, not characters: 17 letters of two bytes each need 34 and do not
// fit a width of 32. Too long a text is refused whole, with the field unchanged, and never cut.
bool SetTextField(uint8_t *field, int width, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > width)
        return false;
    // Clears the tail as well, so a shorter text leaves nothing of the old one behind.
    std::memset(field, 0, size_t(width));
    std::memcpy(field, utf8.constData(), size_t(utf8.size()));
    return true;
}

QString Ipv4Text(const uint8_t *field)
{
    return QStringLiteral("%1.%2.%3.%4").arg(field[0]).arg(field[1]).arg(field[2]).arg(field[3]);
}

// The parts are collected in 'out' and copied only once all four are good, so a refused text
// leaves the field as it was. "10.0.0" has too few parts, "10..0.1" an empty one, and 256 is out
// of range.
bool SetIpv4(uint8_t *field, const QString &dotted)
{
    const QStringList parts = dotted.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    uint8_t out[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok);
        if (!ok || value > 255 || parts[i].isEmpty())
            return false;
        out[i] = uint8_t(value);
    }
    std::memcpy(field, out, 4);
    return true;
}

// Most significant byte first, whatever the host's byte order: 0x23, 0x8C gives 0x238C, which is
// 9100.
uint16_t U16Field(const uint8_t *field)
{
    return uint16_t(field[0] << 8 | field[1]);
}

void SetU16Field(uint8_t *field, uint16_t value)
{
    field[0] = uint8_t(value >> 8);
    field[1] = uint8_t(value & 0xFF);
}

QString MacText(const uint8_t *field)
{
    QStringList parts;
    for (int i = 0; i < 6; ++i)
        parts << QStringLiteral("%1").arg(field[i], 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(':'));
}

// The name string, offset and width all come from the member itself, so they cannot drift apart;
// renaming a member also changes the name FindConfigField accepts. The last argument is the number
// of choices and is given for Option fields only.
#define FIELD(name, kind, secret, ...) \
    ConfigField{#name, int(offsetof(WLAN_ADVANCED_CONFIG_INFO, name)), \
                int(sizeof(WLAN_ADVANCED_CONFIG_INFO::name)), FieldKind::kind, secret, __VA_ARGS__}

// Built on the first call and kept until the program ends, so pointers from FindConfigField stay
// valid.
const std::vector<ConfigField> &ConfigFields()
{
    static const std::vector<ConfigField> fields = {
        FIELD(bySystemName, Text, false),
        // Infrastructure, Adhoc, Wi-Fi Direct, Soft AP
        FIELD(byNetworkMode, Option, false, 4),
        // Manual, DHCP
        FIELD(byIPConfigMode, Option, false, 2),
        FIELD(byIP, Ipv4, false),
        FIELD(bySubnetMask, Ipv4, false),
        FIELD(byGateway, Ipv4, false),
        FIELD(bySSID, Text, false),
        // Open System, Shared Key, WPA-PSK, WPA2-PSK, WPA-EAP, WPA2-EAP
        FIELD(byAuthentication, Option, false, 6),
        // None, WEP-64, WEP-128, TKIP, AES, AES + TKIP
        FIELD(byEncryption, Option, false, 6),
        FIELD(byWEP_Key0, Text, true),
        FIELD(byPSK_Key, Text, true),
        FIELD(byAdhocChannel, Number, false),
        // EAP-PEAP, EAP-TTLS, EAP-TLS, EAP-LEAP, EAP-FAST
        FIELD(byEAPMode, Option, false, 5),
        FIELD(szEAP_Id, Text, false),
        FIELD(szEAP_Password, Text, true),
        FIELD(byP2P_PinCode, PinText, true),
        FIELD(byP2P_Channel, Text, false),
        FIELD(byUserName, Text, false),
        FIELD(byUserPassword, Text, true),
        FIELD(byPortNumber, U16, false),
        FIELD(byWebSSL, Switch, false),
        FIELD(byTelnet, Switch, false),
        FIELD(byFTP, Switch, false),
        FIELD(bySNMP, Switch, false),
        FIELD(bySNMPSetCommunity, Text, true), // the write community works as a password
        FIELD(bySNMPGetCommunity, Text, false),
        FIELD(bySNMPTrapCommunity, Text, false),
        FIELD(byTrapIP, Ipv4, false),
        FIELD(byIncativityTime, U16, false),
        // 2.4GHz, 5GHz, 2.4GHz/5GHz (Priority: 2.4GHz), 2.4GHz/5Ghz (Priority: 5GHz)
        FIELD(byRFMode, Option, false, 4),
    };
    return fields;
}
#undef FIELD

// The match is exact and case-sensitive; an unknown name gives null, which callers must test.
const ConfigField *FindConfigField(const QString &name)
{
    for (const ConfigField &f : ConfigFields())
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

// Option, Number and Switch fields are read as a single byte. The secret mark is not consulted, so
// keys and passwords come back as plain text.
QString FieldValueText(const ConfigField &field, const WLAN_ADVANCED_CONFIG_INFO &record)
{
    const auto *p = reinterpret_cast<const uint8_t *>(&record) + field.offset;
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::PinText:
        return TextField(p, field.width);
    case FieldKind::Ipv4:
        return Ipv4Text(p);
    case FieldKind::U16:
        return QString::number(U16Field(p));
    case FieldKind::Option:
    case FieldKind::Number:
    case FieldKind::Switch:
        return QString::number(*p);
    }
    return {};
}

// Only the named fields are taken from 'edited'; all other bytes, including those no table entry
// describes, stay as received. Each field is copied at full width, so its zero tail goes along.
// Unknown names are skipped.
void MergeChangedFields(WLAN_ADVANCED_CONFIG_INFO &received, const WLAN_ADVANCED_CONFIG_INFO &edited,
                        const QStringList &changedFields)
{
    auto *dst = reinterpret_cast<uint8_t *>(&received);
    const auto *src = reinterpret_cast<const uint8_t *>(&edited);
    for (const QString &name : changedFields) {
        if (const ConfigField *f = FindConfigField(name))
            std::memcpy(dst + f->offset, src + f->offset, size_t(f->width));
    }
}

int16_t BssRssi(const BSS_INFO &entry)
{
    // The two bytes are joined unsigned and then read as a signed value: 0xFF, 0xC4 gives 0xFFC4,
    // which is -60.
    return int16_t(uint16_t(entry.byRSSI[0] << 8 | entry.byRSSI[1]));
}

} // namespace wlan
