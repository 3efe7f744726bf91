#pragma once

#include "PrinterSettingLimits.h"
#include "WlanRecords.h"

#include <QString>
#include <array>
#include <vector>

class CWlanConfigSession;

// The rules of the WLAN configuration record in one place, over the record
// itself: the limits and clamps of its numbers, the checks of its texts,
// which codes go together and which items a record shows. The page's grid
// model, corvanectl's field edits and its check of a saved configuration
// all ask these; none of them keeps a rule of its own.
namespace wlanui {

enum class MessageIcon { None, Information, Error };

using Address = std::array<uint8_t, 4>;

// ------------------------------------------------------------ capabilities

// What the module reported about itself, as far as the rules depend on it.
struct WlanCapabilities
{
    bool mpos = false;            // mPOS model: fewer items, shorter system name
    bool wifiDirect = false;      // offers Wi-Fi Direct
    bool softAp = false;          // offers Soft AP
    bool rfModeSelection = false; // the frequency band can be chosen (with Wi-Fi Direct)
    bool snmp = false;            // reports SNMP
};
WlanCapabilities CapabilitiesOf(const CWlanConfigSession &session);

// -------------------------------------------------------------- numbers

// The port a blank or zero entry (or a reserved port) becomes.
inline constexpr int kPortDefault = 9100;
inline constexpr int kAdhocChannelLowest = 1;
inline constexpr int kAdhocChannelHighest = 14;

// What the port and inactivity items make of a typed number: the port
// within 1..QEL_PORT_MAX and not reserved, the time within
// 0..QEL_INACTIVITY_MAX.
int TypedPort(long long port);
int TypedInactivityTime(long long seconds);
// The integer value of a typed number: leading blanks, an optional sign,
// then digits up to the first other character (0 when there are none).
long long LeadingInteger(const QString &text);
// "21, 23, 25, 80, 443 or 3318".
QString ReservedPortChoices();

// The channels a Wi-Fi Direct module takes, as the record stores them.
bool IsP2pChannel(const QString &channel);
// The channel the page shows for a stored one: a stored 1, 6 or 11, else 1.
QString ShownP2pChannel(const QString &stored);
bool IsAdhocChannel(int channel);

// ---------------------------------------------------------------- texts

// The stored-length limits of the text checks (bytes with the terminating
// zero), and what typing may therefore enter.
inline constexpr int kSsidStored = 32;
inline constexpr int kEapStored = 32;
inline constexpr int kAdminStored = 32;
inline constexpr int kCommunityStored = 16;
inline constexpr int kSystemNameStored = 64;
inline constexpr int kSystemNameStoredMpos = 32;
inline constexpr int kPskMaxCharacters = 63;
constexpr int TypedBytes(int storedLimit) { return storedLimit - 1; }
inline int SystemNameStored(bool mpos) { return mpos ? kSystemNameStoredMpos : kSystemNameStored; }

// Where an item's value lives in the record.
struct ItemField
{
    int id;
    const char *name;
    int offset;
    int width;
};
const ItemField *ItemFieldOf(int id);
// For the log and the command line: the record field an item feeds
// (nullptr for items 19 to 21, 35 and 36).
const char *FieldNameOf(int id);

// The answer of an item's text check.
struct TextVerdict
{
    bool accepted = false;
    QString cleaned;        // accepted: the text the item shows
    Address trapIp{};       // accepted trap address: its four bytes
    QString message;        // refused: the message box's text
    MessageIcon icon = MessageIcon::Error;
    QString logged;         // refused: what the log gets instead, when not null
};
// Whether the item's text is checked (ids 1, 5, 9 to 13, 22 to 24, 31 to 34).
bool HasTextCheck(int id);
// The check of item 'id' on 'text'; 'mpos' shortens the system name.
TextVerdict CheckItemText(int id, const QString &text, bool mpos);
// An accepted text into its record field: zeroed, then the bytes that fit
// (the trap address as its four bytes).
void StoreItemText(WLAN_ADVANCED_CONFIG_INFO &record, int id, const TextVerdict &verdict);
// The text the item shows for the record's field, as building puts it.
QString StoredItemText(const WLAN_ADVANCED_CONFIG_INFO &record, int id);

// Whether the item's in-place mask admits 'text' (length and characters),
// as typing could produce it: 'd' places take digits and blanks, '*'
// places any printable character.
bool MaskAdmits(const QString &mask, const QString &text);

// ------------------------------------------------------- what goes together

// The WLAN security choices in one table: which authentications a network
// mode offers, which encryptions each allows and starts with, how a stored
// pair is brought within them, and which secret items go with a pair.
//
// Network modes: 0 Infrastructure, 3 Soft AP; every other code (Adhoc,
// Wi-Fi Direct, unknown) follows the peer-to-peer rules.

// The secret items a security choice shows.
enum SecretItem : unsigned {
    SECRET_PSK = 1u << 0,
    SECRET_WEP64 = 1u << 1,
    SECRET_WEP128 = 1u << 2,
    SECRET_EAP = 1u << 3, // EAP mode, EAP ID and EAP password
};

struct SecurityChoice
{
    int authentication;
    int encryption;
};

// Authentication codes the mode offers, in list order.
std::vector<int> OfferedAuthentications(int mode);

// Encryption codes the authentication allows in the mode, in list order;
// empty when the mode does not offer it.
std::vector<int> AllowedEncryptions(int mode, int authentication);

// The encryption a pick of the authentication starts with; -1 when the mode
// does not offer it.
int StartingEncryption(int mode, int authentication);

// A stored pair (from a module or a file) within what the mode offers: an
// authentication the mode does not offer is replaced, an encryption outside
// the stored range of its authentication starts over. Infrastructure and
// Soft AP leave codes above the known ones as they are.
SecurityChoice NormaliseStoredSecurity(int mode, int authentication, int encryption);

// SecretItem bits for a pair.
unsigned SecretItemsFor(int authentication, int encryption);

// A surveyed network's security (its mode and security code as the survey
// lists them) as the page applies it; false when the entry cannot be
// applied: a mode other than Infrastructure or Adhoc, a security code the
// list does not name, or WPA under Adhoc.
bool SurveyedSecurity(int mode, int security, SecurityChoice *choice);

// Whether the module offers the network mode (codes 0 to 3).
bool ModeOffered(int mode, const WlanCapabilities &caps);

// The security a stored record is shown with: the pair normalised for its
// mode, and a WEP key too long for WEP-64 taken as WEP-128.
SecurityChoice StoredSecurity(const WLAN_ADVANCED_CONFIG_INFO &record);
// The IP assignment the record's mode allows: Adhoc and Soft AP take only a
// manual address.
int IpConfigModeFor(const WLAN_ADVANCED_CONFIG_INFO &record);
// Both of the above into the record, as building the page does.
void NormaliseStoredRecord(WLAN_ADVANCED_CONFIG_INFO &record);

// Whether the SNMP items can be edited: the module reports SNMP, its SNMP
// switch is a known code and its communities are not all "Not supported".
bool SnmpItemsOffered(const WLAN_ADVANCED_CONFIG_INFO &record, bool snmp);

// Whether the page built from a normalised record shows item 'id' (for
// the items of groups 1, 2, 3 and 5 that depend on the record or the
// module; every other item of those groups is always shown).
bool ItemShown(int id, const WLAN_ADVANCED_CONFIG_INFO &record, const WlanCapabilities &caps);

} // namespace wlanui
