/*
 * Turns the numeric codes of WLAN records into texts. Functions ending in TextId map a code to a
 * string table id, and the lookups through EnglishResString turn that id into English text.
 * FieldDisplayText joins the two for a whole record: it finds the field's bytes by offset and
 * chooses the conversion by the field's kind.
 */
#include "WlanOptionTexts.h"

#include "StringTable.h"
#include "TextIds.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

namespace wlan {

namespace {

// The option texts of each Option field, by code.
struct FieldOptions {
    const char *field;
    std::initializer_list<int> ids;
};

// A text's position is its code, so the order matters: in byIPConfigMode, code 0 is IDS_IP_MANUAL
// and code 1 is IDS_IP_DHCP.
const FieldOptions kFieldOptions[] = {
    {"byNetworkMode", {IDS_MODE_INFRASTRUCTURE, IDS_MODE_ADHOC, IDS_MODE_WIFI_DIRECT, IDS_MODE_SOFT_AP}},
    {"byIPConfigMode", {IDS_IP_MANUAL, IDS_IP_DHCP}},
    {"byAuthentication", {IDS_AUTH_OPEN_SYSTEM, IDS_AUTH_SHARED_KEY, IDS_AUTH_WPA_PSK, IDS_AUTH_WPA2_PSK,
                          IDS_AUTH_WPA_EAP, IDS_AUTH_WPA2_EAP}},
    {"byEncryption", {IDS_ENCRYPTION_NONE, IDS_ENCRYPTION_WEP64, IDS_ENCRYPTION_WEP128, IDS_ENCRYPTION_TKIP,
                      IDS_ENCRYPTION_AES, IDS_ENCRYPTION_AES_TKIP}},
    {"byEAPMode", {IDS_EAP_PEAP, IDS_EAP_TTLS, IDS_EAP_TLS, IDS_EAP_LEAP, IDS_EAP_FAST}},
    {"byRFMode", {IDS_RF_2_4GHZ, IDS_RF_5GHZ, IDS_RF_BOTH_PRIORITY_2_4GHZ, IDS_RF_BOTH_PRIORITY_5GHZ}},
};

} // namespace

int OptionTextId(const ConfigField &field, int code)
{
    if (field.kind != FieldKind::Option || code < 0 || code >= field.optionCount)
        return 0;
    // Two limits apply, the field's optionCount above and the list's length here; a code past
    // either one, or a field without a list, gives 0.
    for (const FieldOptions &o : kFieldOptions) {
        if (std::strcmp(o.field, field.name) == 0)
            return code < int(o.ids.size()) ? std::data(o.ids)[code] : 0;
    }
    return 0;
}

int SwitchTextId(uint8_t code)
{
    switch (code) {
    case 0: return IDS_SWITCH_DISABLE;
    case 1: return IDS_SWITCH_ENABLE;
    // Every code from 2 to 255 ends here.
    default: return IDS_SWITCH_NOT_SUPPORTED;
    }
}

const char *SwitchText(uint8_t code)
{
    return EnglishResString(SwitchTextId(code));
}

int BssSecurityTextId(uint8_t code)
{
    // The codes combine like bits: 1 and 2 make 3 for both WEP lengths, 4 and 8 make 12 for both
    // WPA versions. Other mixtures, such as 5, count as unknown.
    switch (code) {
    case 0: return IDS_BSS_SECURITY_NONE;
    case 1: return IDS_BSS_SECURITY_WEP64;
    case 2: return IDS_BSS_SECURITY_WEP128;
    case 3: return IDS_BSS_SECURITY_WEP64_WEP128;
    case 4: return IDS_BSS_SECURITY_WPA;
    case 8: return IDS_BSS_SECURITY_WPA2;
    case 12: return IDS_BSS_SECURITY_WPA_WPA2;
    default: return IDS_BSS_UNKNOWN;
    }
}

const char *BssSecurityText(uint8_t code)
{
    return EnglishResString(BssSecurityTextId(code));
}

int BssNetworkModeTextId(uint8_t code)
{
    switch (code) {
    case 0: return IDS_BSS_MODE_INFRASTRUCTURE;
    case 1: return IDS_BSS_MODE_ADHOC;
    default: return IDS_BSS_UNKNOWN;
    }
}

const char *BssNetworkModeText(uint8_t code)
{
    return EnglishResString(BssNetworkModeTextId(code));
}

QString FieldDisplayText(const ConfigField &field, const WLAN_ADVANCED_CONFIG_INFO &record)
{
    // The offset counts bytes, hence the cast before the addition. Option and Switch fields read
    // just the one byte found there.
    const auto *p = reinterpret_cast<const uint8_t *>(&record) + field.offset;
    switch (field.kind) {
    case FieldKind::Option:
        // A code outside the options is shown with its number: with an optionCount of 2, a stored
        // 7 reads "UNKNOWN (7)".
        if (*p < field.optionCount)
            return QString::fromUtf8(EnglishResString(OptionTextId(field, *p)));
        return QStringLiteral("UNKNOWN (%1)").arg(*p);
    case FieldKind::Switch:
        return QString::fromUtf8(SwitchText(*p));
    default:
        return FieldValueText(field, record);
    }
}

} // namespace wlan
