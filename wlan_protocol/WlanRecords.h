#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// The WLAN module's three records, byte for byte as they travel and as the
// WLAN page edits them. Multi-byte numbers are most significant byte first,
// so every field is kept as bytes; the helpers below read and write values.
// Bytes marked reserved are not interpreted and go back exactly as received.

struct WLAN_ADVANCED_CONFIG_INFO
{
    uint8_t bySystemName[64];
    uint8_t byReserved64[1];
    uint8_t byNetworkMode;
    uint8_t byIPConfigMode;
    uint8_t byIP[4];
    uint8_t bySubnetMask[4];
    uint8_t byGateway[4];
    uint8_t bySSID[32];
    uint8_t byAuthentication;
    uint8_t byEncryption;
    uint8_t byWEP_Key0[26];
    uint8_t byReserved139[78];
    uint8_t byPSK_Key[64];
    uint8_t byAdhocChannel;
    uint8_t byEAPMode;
    uint8_t szEAP_Id[32];
    uint8_t szEAP_Password[32];
    uint8_t byReserved347[1];
    uint8_t byP2P_PinCode[9];
    uint8_t byP2P_Channel[3];
    uint8_t byUserName[32];
    uint8_t byUserPassword[32];
    uint8_t byPortNumber[2];
    uint8_t byReserved426[131];
    uint8_t byWebSSL;
    uint8_t byTelnet;
    uint8_t byFTP;
    uint8_t bySNMP;
    uint8_t byReserved561[1];
    uint8_t bySNMPSetCommunity[16];
    uint8_t bySNMPGetCommunity[16];
    uint8_t bySNMPTrapCommunity[16];
    uint8_t byTrapIP[4];
    uint8_t byIncativityTime[2];
    uint8_t byRFMode;
    uint8_t byReserved617[3];
};
static_assert(sizeof(WLAN_ADVANCED_CONFIG_INFO) == 620);
static_assert(offsetof(WLAN_ADVANCED_CONFIG_INFO, bySSID) == 79);
static_assert(offsetof(WLAN_ADVANCED_CONFIG_INFO, byPSK_Key) == 217);
static_assert(offsetof(WLAN_ADVANCED_CONFIG_INFO, byReserved347) == 347);
static_assert(offsetof(WLAN_ADVANCED_CONFIG_INFO, byUserName) == 360);
static_assert(offsetof(WLAN_ADVANCED_CONFIG_INFO, byPortNumber) == 424);
static_assert(offsetof(WLAN_ADVANCED_CONFIG_INFO, byWebSSL) == 557);
static_assert(offsetof(WLAN_ADVANCED_CONFIG_INFO, bySNMPSetCommunity) == 562);
static_assert(offsetof(WLAN_ADVANCED_CONFIG_INFO, byTrapIP) == 610);
static_assert(offsetof(WLAN_ADVANCED_CONFIG_INFO, byRFMode) == 616);

struct WLAN_ADVANCED_SYS_INFO
{
    uint8_t byFwVersion[16];
    uint8_t byFwDate[32];
    uint8_t byFwMacAddress[6];
    uint8_t byReserved54[2];
};
static_assert(sizeof(WLAN_ADVANCED_SYS_INFO) == 56);

// One kept site-survey entry.
struct BSS_INFO
{
    uint8_t byIndex;           // number among the kept entries, from 0
    uint8_t byReserved1;       // first byte of the wire entry
    uint8_t bySSIDLength;      // name length as received
    uint8_t bySSID[32];
    uint8_t byReserved35[2];
    uint8_t byBSSID[6];
    uint8_t byNetworkMode;
    uint8_t byRSSI[2];         // signed 16-bit
    uint8_t bySecurity;
};
static_assert(sizeof(BSS_INFO) == 47);
static_assert(offsetof(BSS_INFO, byBSSID) == 37);
static_assert(offsetof(BSS_INFO, bySecurity) == 46);

namespace wlan {

inline constexpr int CONFIG_SIZE = 620;
inline constexpr int SYS_INFO_SIZE = 56;
inline constexpr int BSS_MAX_ENTRIES = 100;
inline constexpr int BSS_WIRE_FIXED = 14;   // entry bytes besides the name

// Payload sizes of the configuration in tagged messages.
inline constexpr int CONFIG_RECEIVED_WFD_RF = 620;
inline constexpr int CONFIG_SENT_WFD_RF = 618;
inline constexpr int CONFIG_WFD = 616;
inline constexpr int CONFIG_PLAIN = 603;
inline constexpr int PLAIN_FIRST_PART = 347;   // record bytes 0..346
inline constexpr int PLAIN_SECOND_OFFSET = 360; // then record bytes 360..615
inline constexpr int PLAIN_SECOND_PART = 256;

// Raw message length thresholds of the received variants.
inline constexpr int RAW_WFD_RF_MIN = 2 * 620 + 2 * 18 + 4;   // 1280
inline constexpr int RAW_WFD_MIN = RAW_WFD_RF_MIN - 4;        // 1276
inline constexpr int RAW_PLAIN_MIN = 2 * 605 + 2 * 18 + 4;    // 1250

enum class ConfigVariant { None, Plain, WifiDirect, WifiDirectRf, Mpos };

struct CapabilityFlags
{
    bool bWifiDirect = false;
    bool bRfModeSelection = false;
    bool bSoftAP = false;
    bool bSNMPSupport = false;
    bool operator==(const CapabilityFlags &) const = default;
};

// Classification of a received configuration by its raw length.
ConfigVariant ClassifyConfigLength(int rawLength, CapabilityFlags *flags);
// The variant a host message is built in, from the last received flags.
ConfigVariant SendVariantFor(const CapabilityFlags &flags, bool mpos);
int SentPayloadSize(ConfigVariant variant);
const char *VariantName(ConfigVariant variant);

// Clears the record and stores a received payload by its variant. False when
// the payload is shorter than the variant needs (nothing is stored then).
bool StoreConfigPayload(ConfigVariant variant, const QByteArray &payload, WLAN_ADVANCED_CONFIG_INFO &record);
// The bytes of the record that a host message of 'variant' carries.
QByteArray BuildConfigPayload(ConfigVariant variant, const WLAN_ADVANCED_CONFIG_INFO &record);

// The four slices of the 574-byte mPOS payload.
QByteArray MposPayloadFromRecord(const WLAN_ADVANCED_CONFIG_INFO &record);
bool StoreMposPayload(const QByteArray &payload, WLAN_ADVANCED_CONFIG_INFO &record);
inline constexpr uint8_t SWITCH_NOT_SUPPORTED = 0x0A;

// Site survey entries after the tag, up to (not including) the two checksum
// bytes. Entries with an empty (after trimming) UTF-8 name are skipped;
// at most BSS_MAX_ENTRIES are kept. 'overrun' is set when an entry's name
// length runs past the message: parsing stops there, earlier entries stay.
std::vector<BSS_INFO> ParseBssEntries(const uint8_t *data, int length, bool *overrun = nullptr);

// Field helpers.
QString TextField(const uint8_t *field, int width);          // UTF-8 up to the first 0x00
bool SetTextField(uint8_t *field, int width, const QString &text); // false when too long
QString Ipv4Text(const uint8_t *field);
bool SetIpv4(uint8_t *field, const QString &dotted);
uint16_t U16Field(const uint8_t *field);
void SetU16Field(uint8_t *field, uint16_t value);
QString MacText(const uint8_t *field);                        // "AA:BB:..." upper case

// Description of every named field, for display, JSON and the field-by-field merge.
enum class FieldKind { Text, Option, Ipv4, U16, Number, Switch, PinText };
struct ConfigField
{
    const char *name;
    int offset;
    int width;
    FieldKind kind;
    bool secret;
    int optionCount = 0;           // Option kind: the codes 0 to optionCount - 1 are its options
};
const std::vector<ConfigField> &ConfigFields();
const ConfigField *FindConfigField(const QString &name);
// The value for the log: text, dotted address, decimal; option and switch
// fields as their code: the texts of the codes are looked up above the
// protocol.
QString FieldValueText(const ConfigField &field, const WLAN_ADVANCED_CONFIG_INFO &record);

// Copies the named fields of 'edited' into 'received' (the untouched copy);
// every other byte of 'received' stays as it was. Unknown names are ignored.
void MergeChangedFields(WLAN_ADVANCED_CONFIG_INFO &received, const WLAN_ADVANCED_CONFIG_INFO &edited,
                        const QStringList &changedFields);

int16_t BssRssi(const BSS_INFO &entry);

} // namespace wlan
