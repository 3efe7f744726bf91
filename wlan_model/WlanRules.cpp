#include "WlanRules.h"

#include "CWlanConfigSession.h"
#include "StringTable.h"
#include "WlanItemIds.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

using namespace wlan;

namespace wlanui {

namespace {

constexpr int kHighestKnownAuthentication = 5;

struct AuthenticationRule
{
    int authentication;
    std::vector<int> encryptions; // the encryption list, in order
    int starting;                 // the encryption a pick starts with
    int storedLowest;             // a stored encryption outside this range
    int storedHighest;            //   becomes the starting one
};

struct ModeRules
{
    std::vector<AuthenticationRule> rules; // in list order
    int replacement;                       // for an authentication not offered
    bool keepsUnknownCodes;                // codes above the known ones stay
};

// Shared Key allows only its starting WEP-64 as a stored value: the stored
// choice between WEP-64 and WEP-128 is the key's length, decided by the
// builder. WPA-EAP and WPA2-EAP keep any stored code from TKIP upwards.
const ModeRules &rulesFor(int mode)
{
    static const ModeRules infrastructure{{
                                              {0, {0, 1, 2}, 1, 0, 2},
                                              {1, {1, 2}, 1, 1, 1},
                                              {2, {3, 4, 5}, 3, 3, 5},
                                              {3, {3, 4, 5}, 4, 3, 5},
                                              {4, {3, 4, 5}, 3, 3, INT_MAX},
                                              {5, {3, 4, 5}, 3, 3, INT_MAX},
                                          },
                                          0, true};
    static const ModeRules softAp{{
                                      {0, {0}, 0, 0, 0},
                                      {2, {3, 4, 5}, 3, 3, 5},
                                      {3, {3, 4, 5}, 4, 3, 5},
                                  },
                                  0, true};
    static const ModeRules peerToPeer{{
                                          {0, {0, 1, 2}, 1, 0, 2},
                                          {1, {1, 2}, 1, 1, 1},
                                      },
                                      1, false};
    if (mode == 0)
        return infrastructure;
    if (mode == 3)
        return softAp;
    return peerToPeer;
}

const AuthenticationRule *ruleFor(const ModeRules &rules, int authentication)
{
    for (const AuthenticationRule &r : rules.rules)
        if (r.authentication == authentication)
            return &r;
    return nullptr;
}

} // namespace

std::vector<int> OfferedAuthentications(int mode)
{
    std::vector<int> codes;
    for (const AuthenticationRule &r : rulesFor(mode).rules)
        codes.push_back(r.authentication);
    return codes;
}

std::vector<int> AllowedEncryptions(int mode, int authentication)
{
    const AuthenticationRule *r = ruleFor(rulesFor(mode), authentication);
    return r ? r->encryptions : std::vector<int>();
}

int StartingEncryption(int mode, int authentication)
{
    const AuthenticationRule *r = ruleFor(rulesFor(mode), authentication);
    return r ? r->starting : -1;
}

SecurityChoice NormaliseStoredSecurity(int mode, int authentication, int encryption)
{
    const ModeRules &rules = rulesFor(mode);
    if (authentication > kHighestKnownAuthentication && rules.keepsUnknownCodes)
        return {authentication, encryption};
    const AuthenticationRule *r = ruleFor(rules, authentication);
    if (!r) {
        r = ruleFor(rules, rules.replacement);
        return {r->authentication, r->starting};
    }
    if (encryption < r->storedLowest || encryption > r->storedHighest)
        encryption = r->starting;
    return {authentication, encryption};
}

unsigned SecretItemsFor(int authentication, int encryption)
{
    unsigned items = 0;
    if (authentication >= 0 && authentication <= 1)
        items = SECRET_WEP64 | SECRET_WEP128;
    else if (authentication >= 2 && authentication <= 3)
        items = SECRET_PSK;
    else if (authentication >= 4 && authentication <= kHighestKnownAuthentication)
        items = SECRET_EAP;
    // The encryption narrows the WEP keys to the one of its length.
    if (encryption == 0)
        items = 0;
    else if (encryption == 1)
        items = (items & ~unsigned(SECRET_WEP128)) | SECRET_WEP64;
    else if (encryption == 2)
        items = (items & ~unsigned(SECRET_WEP64)) | SECRET_WEP128;
    return items;
}

// ------------------------------------------------------- what goes together

bool SurveyedSecurity(int mode, int security, SecurityChoice *choice)
{
    if (mode != 0 && mode != 1)
        return false;
    switch (security) {
    case 0: *choice = {0, 0}; break;
    case 1:
    case 3: *choice = {1, 1}; break;
    case 2: *choice = {1, 2}; break;
    case 4:
    case 12: *choice = {2, 3}; break;
    case 8: *choice = {3, 4}; break;
    default: return false;
    }
    // Adhoc networks take no WPA.
    return mode == 0 || choice->authentication <= 1;
}

bool ModeOffered(int mode, const WlanCapabilities &caps)
{
    switch (mode) {
    case 0:
    case 1: return true;
    case 2: return caps.wifiDirect;
    case 3: return caps.softAp;
    default: return false;
    }
}

SecurityChoice StoredSecurity(const WLAN_ADVANCED_CONFIG_INFO &record)
{
    SecurityChoice choice = NormaliseStoredSecurity(record.byNetworkMode, record.byAuthentication, record.byEncryption);
    // The stored choice between the two WEP lengths is the key's length.
    if (choice.encryption == 1 && TextField(record.byWEP_Key0, sizeof record.byWEP_Key0).size() > 12)
        choice.encryption = 2;
    return choice;
}

int IpConfigModeFor(const WLAN_ADVANCED_CONFIG_INFO &record)
{
    return record.byNetworkMode == 1 || record.byNetworkMode == 3 ? 0 : record.byIPConfigMode;
}

void NormaliseStoredRecord(WLAN_ADVANCED_CONFIG_INFO &record)
{
    const SecurityChoice security = StoredSecurity(record);
    record.byAuthentication = uint8_t(security.authentication);
    record.byEncryption = uint8_t(security.encryption);
    record.byIPConfigMode = uint8_t(IpConfigModeFor(record));
}

bool SnmpItemsOffered(const WLAN_ADVANCED_CONFIG_INFO &record, bool snmp)
{
    // A module without SNMP fills all three communities with "Not supported".
    const QString notSupported = QStringLiteral("Not suppo");
    const bool communities = !(TextField(record.bySNMPGetCommunity, 16).contains(notSupported)
                               && TextField(record.bySNMPSetCommunity, 16).contains(notSupported)
                               && TextField(record.bySNMPTrapCommunity, 16).contains(notSupported));
    return snmp && communities && record.bySNMP <= 1;
}

bool ItemShown(int id, const WLAN_ADVANCED_CONFIG_INFO &record, const WlanCapabilities &caps)
{
    const unsigned secrets = SecretItemsFor(record.byAuthentication, record.byEncryption);
    switch (id) {
    case QEL_GROUP1_PROPERTY_ID_3: return record.byNetworkMode == 1;
    case QEL_GROUP1_PROPERTY_ID_4:
    case QEL_GROUP1_PROPERTY_ID_5: return record.byNetworkMode == 2;
    case QEL_GROUP2_PROPERTY_ID_4: return (secrets & SECRET_PSK) != 0;
    case QEL_GROUP2_PROPERTY_ID_5: return (secrets & SECRET_WEP64) != 0;
    case QEL_GROUP2_PROPERTY_ID_6: return (secrets & SECRET_WEP128) != 0;
    case QEL_GROUP2_PROPERTY_ID_3:
    case QEL_GROUP2_PROPERTY_ID_7:
    case QEL_GROUP2_PROPERTY_ID_8: return (secrets & SECRET_EAP) != 0;
    case QEL_GROUP3_PROPERTY_ID_5:
    case QEL_GROUP4_PROPERTY_ID_1:
    case QEL_GROUP4_PROPERTY_ID_2:
    case QEL_GROUP4_PROPERTY_ID_3:
    case QEL_GROUP5_PROPERTY_ID_4:
    case QEL_GROUP5_PROPERTY_ID_5: return !caps.mpos;
    default: return id >= kFirstItemId && id <= kLastItemId;
    }
}

WlanCapabilities CapabilitiesOf(const CWlanConfigSession &session)
{
    WlanCapabilities caps;
    caps.mpos = session.m_bMPOSModel;
    caps.wifiDirect = session.m_bWifiDirect;
    caps.softAp = session.m_bSoftAP;
    caps.rfModeSelection = session.m_bRfModeSelection;
    caps.snmp = session.m_bSNMPSupport;
    return caps;
}

// -------------------------------------------------------------- numbers

int TypedPort(long long port)
{
    if (port <= 0)
        port = kPortDefault;
    else if (port > QEL_PORT_MAX)
        port = QEL_PORT_MAX;
    if (IsReservedPort(quint64(port)))
        port = kPortDefault;
    return int(port);
}

int TypedInactivityTime(long long seconds)
{
    return int(seconds <= 0 ? 0 : std::min<long long>(seconds, QEL_INACTIVITY_MAX));
}

long long LeadingInteger(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    long long value = 0;
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9') {
        if (value < 1000000000LL)
            value = value * 10 + (text.at(i).unicode() - u'0');
        ++i;
    }
    return negative ? -value : value;
}

QString ReservedPortChoices()
{
    QStringList ports;
    for (quint32 reserved : QEL_RESERVED_PORTS)
        ports << QString::number(reserved);
    const QString last = ports.takeLast();
    return ports.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

bool IsP2pChannel(const QString &channel)
{
    return channel == QLatin1String("1") || channel == QLatin1String("6") || channel == QLatin1String("11");
}

QString ShownP2pChannel(const QString &stored)
{
    const long long channel = LeadingInteger(stored);
    return channel == 1 || channel == 6 || channel == 11 ? stored : QStringLiteral("1");
}

bool IsAdhocChannel(int channel) { return channel >= kAdhocChannelLowest && channel <= kAdhocChannelHighest; }

// ---------------------------------------------------------------- texts

namespace {

#define ITEM_FIELD(id, field) {id, #field, int(offsetof(WLAN_ADVANCED_CONFIG_INFO, field)), int(sizeof(WLAN_ADVANCED_CONFIG_INFO::field))}
const ItemField kItemFields[] = {
    ITEM_FIELD(QEL_GROUP1_PROPERTY_ID_1, bySSID),
    ITEM_FIELD(QEL_GROUP1_PROPERTY_ID_2, byNetworkMode),
    ITEM_FIELD(QEL_GROUP1_PROPERTY_ID_3, byAdhocChannel),
    ITEM_FIELD(QEL_GROUP1_PROPERTY_ID_4, byP2P_Channel),
    ITEM_FIELD(QEL_GROUP1_PROPERTY_ID_5, byP2P_PinCode),
    ITEM_FIELD(QEL_GROUP2_PROPERTY_ID_1, byAuthentication),
    ITEM_FIELD(QEL_GROUP2_PROPERTY_ID_2, byEncryption),
    ITEM_FIELD(QEL_GROUP2_PROPERTY_ID_3, byEAPMode),
    ITEM_FIELD(QEL_GROUP2_PROPERTY_ID_4, byPSK_Key),
    ITEM_FIELD(QEL_GROUP2_PROPERTY_ID_5, byWEP_Key0),
    ITEM_FIELD(QEL_GROUP2_PROPERTY_ID_6, byWEP_Key0),
    ITEM_FIELD(QEL_GROUP2_PROPERTY_ID_7, szEAP_Id),
    ITEM_FIELD(QEL_GROUP2_PROPERTY_ID_8, szEAP_Password),
    ITEM_FIELD(QEL_GROUP3_PROPERTY_ID_1, byIPConfigMode),
    ITEM_FIELD(QEL_GROUP3_PROPERTY_ID_2, byIP),
    ITEM_FIELD(QEL_GROUP3_PROPERTY_ID_3, bySubnetMask),
    ITEM_FIELD(QEL_GROUP3_PROPERTY_ID_4, byGateway),
    ITEM_FIELD(QEL_GROUP3_PROPERTY_ID_5, byPortNumber),
    ITEM_FIELD(QEL_GROUP5_PROPERTY_ID_1, bySystemName),
    ITEM_FIELD(QEL_GROUP5_PROPERTY_ID_2, byUserName),
    ITEM_FIELD(QEL_GROUP5_PROPERTY_ID_3, byUserPassword),
    ITEM_FIELD(QEL_GROUP5_PROPERTY_ID_4, byIncativityTime),
    ITEM_FIELD(QEL_GROUP5_PROPERTY_ID_5, byRFMode),
    ITEM_FIELD(QEL_GROUP6_PROPERTY_ID_1, byWebSSL),
    ITEM_FIELD(QEL_GROUP6_PROPERTY_ID_2, byTelnet),
    ITEM_FIELD(QEL_GROUP6_PROPERTY_ID_3, byFTP),
    ITEM_FIELD(QEL_GROUP6_PROPERTY_ID_4, bySNMP),
    ITEM_FIELD(QEL_GROUP7_PROPERTY_ID_1, bySNMPGetCommunity),
    ITEM_FIELD(QEL_GROUP7_PROPERTY_ID_2, bySNMPSetCommunity),
    ITEM_FIELD(QEL_GROUP7_PROPERTY_ID_3, bySNMPTrapCommunity),
    ITEM_FIELD(QEL_GROUP7_PROPERTY_ID_4, byTrapIP),
};
#undef ITEM_FIELD

QString withNumber(int stringId, long long number)
{
    return QStringLiteral("%1 (%2)").arg(LoadResString(stringId)).arg(number);
}

QString withCharacter(int stringId, QChar c)
{
    return QStringLiteral("%1 (0x%2, %3)")
        .arg(LoadResString(stringId))
        .arg(uint(c.unicode()), 2, 16, QLatin1Char('0'))
        .arg(c);
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QString withoutBlanks(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    return s;
}

// The stored length the checks count: the bytes of the encoded text with
// its terminating zero, 0 for an empty text.
int ansiLength(const QString &text) { return text.isEmpty() ? 0 : int(text.toUtf8().size()) + 1; }

TextVerdict accepted(const QString &cleaned)
{
    TextVerdict v;
    v.accepted = true;
    v.cleaned = cleaned;
    return v;
}

TextVerdict refused(const QString &message, MessageIcon icon = MessageIcon::Error, const QString &logged = QString())
{
    TextVerdict v;
    v.message = message;
    v.icon = icon;
    v.logged = logged;
    return v;
}

// The checks that only bound the stored length: trimmed (and without
// blanks when asked), not empty, at most 'limit' bytes with the
// terminating zero; refused with "<message> (<stored length>)".
TextVerdict storedLength(const QString &text, bool dropBlanks, int limit, int messageId)
{
    const QString s = dropBlanks ? withoutBlanks(text.trimmed()) : text.trimmed();
    const int length = ansiLength(s);
    if (s.isEmpty() || length > limit)
        return refused(withNumber(messageId, length));
    return accepted(s);
}

TextVerdict checkSsid(const QString &text)
{
    const QString s = text.trimmed();
    // A name that does not fit the 65-byte conversion buffer is too long
    // like any other.
    if (s.isEmpty() || ansiLength(s) > kSsidStored)
        return refused(withNumber(250, s.size()));
    return accepted(s);
}

TextVerdict checkPinCode(const QString &text)
{
    const QString s = withoutBlanks(text.trimmed());
    if (s.isEmpty() || s.size() % 4 != 0 || ansiLength(s) > int(sizeof WLAN_ADVANCED_CONFIG_INFO::byP2P_PinCode))
        return refused(withNumber(249, s.size()));
    return accepted(s);
}

TextVerdict checkPskKey(const QString &text)
{
    const QString s = text.trimmed();
    if (s.size() < 8 || s.size() > kPskMaxCharacters)
        return refused(withNumber(253, s.size()), MessageIcon::None);
    for (QChar ch : s)
        if (ch.unicode() >= 0x80)
            return refused(withCharacter(254, ch), MessageIcon::Error, LoadResString(254));
    return accepted(s);
}

// The WEP key rules: 'shortLength' characters of letters, digits, '-' and
// '_', or twice as many hexadecimal digits. A value refusal names key
// characters, so the log gets its text alone; length refusals carry only a
// count and are logged whole.
TextVerdict checkWepKey(const QString &text, int shortLength, int lengthId, int valueId)
{
    const QString s = withoutBlanks(text.trimmed());
    if (s.size() != shortLength && s.size() != 2 * shortLength)
        return refused(withNumber(lengthId, s.size()));
    if (s.size() == shortLength) {
        for (QChar ch : s) {
            const ushort u = ch.unicode();
            const bool ok = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '-'
                || u == '_';
            if (!ok)
                return refused(withCharacter(valueId, ch), MessageIcon::Error, LoadResString(valueId));
        }
        return accepted(s);
    }
    for (int i = 0; i + 1 < s.size(); i += 2) {
        const int high = hexValue(s.at(i));
        const int low = hexValue(s.at(i + 1));
        if (high < 0 || low < 0)
            return refused(LoadResString(valueId) + QString::asprintf(" (%02x) (%02x)", high * 16, low),
                           MessageIcon::Error, LoadResString(valueId));
    }
    return accepted(s);
}

TextVerdict checkTrapIp(const QString &text)
{
    const QString s = withoutBlanks(text.trimmed());
    if (s.isEmpty() || s.size() > 15)
        return refused(withNumber(264, s.size()));
    int dots = 0;
    for (QChar ch : s) {
        if (ch == u'.')
            ++dots;
        else if (ch < u'0' || ch > u'9')
            return refused(withCharacter(265, ch));
    }
    if (dots != 3)
        return refused(withNumber(265, dots));
    const QStringList parts = s.split(u'.', Qt::SkipEmptyParts);
    Address trap{};
    for (int i = 0; i < 4; ++i) {
        const long long v = i < parts.size() ? parts.at(i).toLongLong() : 0;
        trap[size_t(i)] = uint8_t(v > 255 ? 255 : v);
    }
    TextVerdict v = accepted(Ipv4Text(trap.data()));
    v.trapIp = trap;
    return v;
}

} // namespace

const ItemField *ItemFieldOf(int id)
{
    for (const ItemField &f : kItemFields)
        if (f.id == id)
            return &f;
    return nullptr;
}

const char *FieldNameOf(int id)
{
    const ItemField *f = ItemFieldOf(id);
    return f ? f->name : nullptr;
}

bool HasTextCheck(int id)
{
    switch (id) {
    case QEL_GROUP1_PROPERTY_ID_1:
    case QEL_GROUP1_PROPERTY_ID_5:
    case QEL_GROUP2_PROPERTY_ID_4:
    case QEL_GROUP2_PROPERTY_ID_5:
    case QEL_GROUP2_PROPERTY_ID_6:
    case QEL_GROUP2_PROPERTY_ID_7:
    case QEL_GROUP2_PROPERTY_ID_8:
    case QEL_GROUP5_PROPERTY_ID_1:
    case QEL_GROUP5_PROPERTY_ID_2:
    case QEL_GROUP5_PROPERTY_ID_3:
    case QEL_GROUP7_PROPERTY_ID_1:
    case QEL_GROUP7_PROPERTY_ID_2:
    case QEL_GROUP7_PROPERTY_ID_3:
    case QEL_GROUP7_PROPERTY_ID_4: return true;
    default: return false;
    }
}

TextVerdict CheckItemText(int id, const QString &text, bool mpos)
{
    switch (id) {
    case QEL_GROUP1_PROPERTY_ID_1: return checkSsid(text);
    case QEL_GROUP1_PROPERTY_ID_5: return checkPinCode(text);
    case QEL_GROUP2_PROPERTY_ID_4: return checkPskKey(text);
    case QEL_GROUP2_PROPERTY_ID_5: return checkWepKey(text, 5, 255, 256);
    case QEL_GROUP2_PROPERTY_ID_6: return checkWepKey(text, 13, 257, 258);
    case QEL_GROUP2_PROPERTY_ID_7: return storedLength(text, true, kEapStored, 251);
    case QEL_GROUP2_PROPERTY_ID_8: return storedLength(text, true, kEapStored, 252);
    case QEL_GROUP5_PROPERTY_ID_1: return storedLength(text, false, SystemNameStored(mpos), 259);
    case QEL_GROUP5_PROPERTY_ID_2: return storedLength(text, true, kAdminStored, 260);
    case QEL_GROUP5_PROPERTY_ID_3: return storedLength(text, false, kAdminStored, 261);
    case QEL_GROUP7_PROPERTY_ID_1: return storedLength(text, false, kCommunityStored, 262);
    case QEL_GROUP7_PROPERTY_ID_2: return storedLength(text, false, kCommunityStored, 263);
    case QEL_GROUP7_PROPERTY_ID_3: return storedLength(text, false, kCommunityStored, 266);
    case QEL_GROUP7_PROPERTY_ID_4: return checkTrapIp(text);
    default: return accepted(text);
    }
}

void StoreItemText(WLAN_ADVANCED_CONFIG_INFO &record, int id, const TextVerdict &verdict)
{
    const ItemField *f = ItemFieldOf(id);
    if (!f || !verdict.accepted)
        return;
    uint8_t *field = reinterpret_cast<uint8_t *>(&record) + f->offset;
    if (id == QEL_GROUP7_PROPERTY_ID_4) {
        std::memcpy(field, verdict.trapIp.data(), 4);
        return;
    }
    const QByteArray bytes = verdict.cleaned.toUtf8();
    std::memset(field, 0, f->width);
    std::memcpy(field, bytes.constData(), std::min<int>(f->width, int(bytes.size())));
}

QString StoredItemText(const WLAN_ADVANCED_CONFIG_INFO &record, int id)
{
    const ItemField *f = ItemFieldOf(id);
    if (!f)
        return {};
    const auto *field = reinterpret_cast<const uint8_t *>(&record) + f->offset;
    return id == QEL_GROUP7_PROPERTY_ID_4 ? Ipv4Text(field) : TextField(field, f->width);
}

bool MaskAdmits(const QString &mask, const QString &text)
{
    if (text.size() > mask.size())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (mask.at(i) == u'd') {
            if (!(ch == u' ' || (ch >= u'0' && ch <= u'9')))
                return false;
        } else if (!ch.isPrint()) {
            return false;
        }
    }
    return true;
}

} // namespace wlanui
