/*
 * Fills two property grids from the session's working configuration record and carries each edit
 * back into that record. BuildAll reads the record through the InitGroupN methods and then marks
 * values that an item would not accept. An edit enters at OnPropertyChanged, is routed by item
 * number to an UpdateGroupN method, and changes the record together with the items that depend on
 * it; texts pass through checkText on the way. Before a save, the two group checks validate the
 * shown texts, and SetConfigInformationToSend merges the shown items' fields into a copy of the
 * record as received. The received record is the reference for what counts as unchanged, so
 * nothing here writes to it.
 */
#include "WlanPropertyModel.h"

#include "CWlanConfigSession.h"
#include "DiagnosticLog.h"
#include "DialogText.h"
#include "LogScope.h"
#include "StringTable.h"
#include "TextIds.h"
#include "WlanRules.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace wlan;

namespace wlanui {

namespace {

// Option tables by code (string-table ids).
constexpr int kModeIds[] = {IDS_MODE_INFRASTRUCTURE, IDS_MODE_ADHOC, IDS_MODE_WIFI_DIRECT, IDS_MODE_SOFT_AP};
// The index in these tables is the code stored in the record, so an entry's place is part of the
// data format: 1 is Shared Key, 3 is WPA2-PSK. Reordering would change what a stored byte shows as
// and what a choice writes.
constexpr int kAuthIds[] = {IDS_AUTH_OPEN_SYSTEM, IDS_AUTH_SHARED_KEY, IDS_AUTH_WPA_PSK,
                            IDS_AUTH_WPA2_PSK,    IDS_AUTH_WPA_EAP,    IDS_AUTH_WPA2_EAP};
// Codes 1 and 2 are the WEP lengths and 3 to 5 the TKIP and AES kinds. UpdateCurrentConfiguration
// does arithmetic on this numbering, so it must be changed along with the table.
constexpr int kEncIds[] = {IDS_ENCRYPTION_NONE, IDS_ENCRYPTION_WEP64, IDS_ENCRYPTION_WEP128,
                           IDS_ENCRYPTION_TKIP, IDS_ENCRYPTION_AES,   IDS_ENCRYPTION_AES_TKIP};
constexpr int kEapIds[] = {IDS_EAP_PEAP, IDS_EAP_TTLS, IDS_EAP_TLS, IDS_EAP_LEAP, IDS_EAP_FAST};
// Other methods test these codes as plain numbers: 0 opens the address items for editing, 1 closes
// them.
constexpr int kIpModeIds[] = {IDS_IP_MANUAL, IDS_IP_DHCP};
constexpr int kFrequencyIds[] = {IDS_RF_2_4GHZ, IDS_RF_5GHZ, IDS_RF_BOTH_PRIORITY_2_4GHZ, IDS_RF_BOTH_PRIORITY_5GHZ};
constexpr int kSwitchIds[] = {IDS_SWITCH_DISABLE, IDS_SWITCH_ENABLE};
constexpr int kCertificateIds[] = {IDS_CERTIFICATE_CA, IDS_CERTIFICATE_CLIENT_KEY, IDS_CERTIFICATE_CLIENT_PEM};
// Kept out of kSwitchIds because it is shown as a value but is not offered as a choice.
constexpr int kNotSupported = IDS_SWITCH_NOT_SUPPORTED;

// Looks up the text of one code, with the table's length taken from its type. A code outside the
// table gives a null string instead of reading past the end: code 5 in the five-entry kEapIds
// shows as blank.
template <size_t N>
QString codeText(const int (&ids)[N], int code)
{
    return code >= 0 && code < int(N) ? LoadResString(ids[code]) : QString();
}

// Unlike codeText this does not check the codes against the table, so pass it only constants known
// to lie inside.
template <size_t N>
QStringList optionTexts(const int (&ids)[N], std::initializer_list<int> codes)
{
    QStringList list;
    for (int c : codes)
        list << LoadResString(ids[c]);
    return list;
}

// A code outside the table adds a blank entry instead of being dropped. The list therefore stays
// as long as 'codes', and a position chosen in it can be used as an index into the same vector, as
// UpdateGroup2Properties does.
template <size_t N>
QStringList codeTexts(const int (&ids)[N], const std::vector<int> &codes)
{
    QStringList list;
    for (int c : codes)
        list << codeText(ids, c);
    return list;
}

// Lists the table in code order, so for an item built with it the chosen position is itself the
// code. The EAP, IP assignment, frequency, switch and certificate handlers store the position
// directly on that ground.
template <size_t N>
QStringList allOptions(const int (&ids)[N])
{
    QStringList list;
    for (int id : ids)
        list << LoadResString(id);
    return list;
}

// Gathers an item's description for AddItem. A maxLength of 0 means no byte limit is given;
// noteValuesOutsideTheirItems then falls back on the length of the mask, if there is one.
ItemSpec spec(int id, ItemKind kind, const QString &label, const QString &value, const QStringList &options = {},
              const QString &mask = {}, int maxLength = 0, const QString &description = {})
{
    ItemSpec item;
    item.id = id;
    item.kind = kind;
    item.label = label;
    item.value = value;
    item.options = options;
    item.mask = mask;
    item.maxLength = maxLength;
    item.description = description;
    return item;
}

// Builds a mask of n equal characters. The mask's length counts characters, while maxLength counts
// UTF-8 bytes, so an item may carry both limits.
QString stars(int n, QChar c) { return QString(n, c); }

// Lies outside the codes 0 to 3 of kFrequencyIds, so InitGroup5Properties treats it as unknown and
// disables the item.
constexpr int kNoFrequencyChoice = 10;

} // namespace

// Keeps references only, so the session and both grids must outlive the model. The grids get their
// items in BuildAll, not here.
WlanPropertyModel::WlanPropertyModel(CWlanConfigSession &session, PropertyGridAccess &grid1,
                                     PropertyGridAccess &grid2)
    : m_session(session), m_grid1(grid1), m_grid2(grid2)
{
}

// Splits the items between the grids by number alone. An item must be added to the grid this
// returns for its number, since later access goes through here.
PropertyGridAccess &WlanPropertyModel::GridOf(int id) { return id >= kFirstGrid2ItemId ? m_grid2 : m_grid1; }
// Gives the working record, open to writing. The record as received is a separate member of the
// session.
WLAN_ADVANCED_CONFIG_INFO &WlanPropertyModel::cfg() { return m_session.m_ConfigurationInfo; }
int WlanPropertyModel::CertificateType() const { return m_session.m_nCertificateType; }

void WlanPropertyModel::message(const QString &text, MessageIcon icon, const QString &logged)
{
    // A key's refusal names the offending character: the log gets the
    // message without it.
    WriteLogText(QStringLiteral("WLAN page message : ") + (logged.isNull() ? text : logged));
    // The callback is optional. Without one the message still reaches the log, and the caller
    // still sees the refusal in its return value.
    if (m_message)
        m_message(text, icon);
}

void WlanPropertyModel::setValue(int id, const QString &text) { GridOf(id).SetValue(id, text); }
void WlanPropertyModel::show(int id, bool shown) { GridOf(id).SetShown(id, shown); }
void WlanPropertyModel::enable(int id, bool enabled) { GridOf(id).SetEnabled(id, enabled); }
void WlanPropertyModel::setOptions(int id, const QStringList &options) { GridOf(id).SetOptions(id, options); }
QString WlanPropertyModel::value(int id) { return GridOf(id).Value(id); }

// Both ends are included. The range form relies on the item numbers of a group being consecutive.
void WlanPropertyModel::hideItems(int first, int last)
{
    for (int id = first; id <= last; ++id)
        show(id, false);
}

// Decides the channel and PIN items from the mode in the working record, so the record must hold
// the new mode before this is called.
void WlanPropertyModel::showModeItems()
{
    for (int id = QEL_GROUP1_PROPERTY_ID_3; id <= QEL_GROUP1_PROPERTY_ID_5; ++id)
        show(id, ItemShown(id, cfg(), CapabilitiesOf(m_session)));
}

// Takes a set of SECRET_ bits and shows just the items they name. One EAP bit brings up three
// items together: the EAP method, the ID and the password.
void WlanPropertyModel::showSecretItems(unsigned items)
{
    // Hiding the whole range first means no item stays visible from the previous security choice.
    hideItems(QEL_GROUP2_PROPERTY_ID_3, QEL_GROUP2_PROPERTY_ID_8);
    show(QEL_GROUP2_PROPERTY_ID_4, (items & SECRET_PSK) != 0);
    show(QEL_GROUP2_PROPERTY_ID_5, (items & SECRET_WEP64) != 0);
    show(QEL_GROUP2_PROPERTY_ID_6, (items & SECRET_WEP128) != 0);
    for (int id : {QEL_GROUP2_PROPERTY_ID_3, QEL_GROUP2_PROPERTY_ID_7, QEL_GROUP2_PROPERTY_ID_8})
        show(id, (items & SECRET_EAP) != 0);
}

// Asks for the item's presence first, because some items are not built for every module, for
// example the port or the inactivity time.
bool WlanPropertyModel::isShownAndPresent(int id)
{
    PropertyGridAccess &g = GridOf(id);
    return g.HasItem(id) && g.IsShown(id);
}

// ---------------------------------------------------------------- building

void WlanPropertyModel::BuildAll()
{
    // The order of the steps matters. InitGroup6Properties may withdraw SNMP support, which
    // InitGroup7Properties then reads, and the notes come last because they compare the finished
    // items with the record. Clearing the locks along with the grids lets the refusal mode be read
    // afresh for each build.
    LogScope scope("BuildAll");
    m_grid1.RemoveAll();
    m_grid2.RemoveAll();
    m_passwordLockedItems.clear();
    InitGroup1Properties();
    InitGroup2Properties();
    InitGroup3Properties();
    InitGroup4Properties();
    InitGroup5Properties();
    InitGroup6Properties();
    InitGroup7Properties();
    InitGroup8Properties();
    noteValuesOutsideTheirItems();
}

// Compares the built items with the working record and attaches a note where they disagree. It
// runs after InitGroup2Properties and InitGroup3Properties have written their corrected security
// and IP assignment codes, so it judges those codes and not the ones received.
void WlanPropertyModel::noteValuesOutsideTheirItems()
{
    // What the module holds is shown as received (or as building clamps
    // it) and goes back so unless the user changes it; a value its item
    // would not take is marked, so that nobody takes it for one it does.
    const WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    const auto holds = [](const QString &what) {
        return DlgText("The module holds %1 here, a value this item does not take. It goes back unchanged "
                       "unless you change it.")
            .arg(what);
    };
    const auto holdsBytes = [](qsizetype held, int limit) {
        return DlgText("The module holds %1 bytes here, more than the %2 this item takes. It goes back unchanged "
                       "unless you change it.")
            .arg(held)
            .arg(limit);
    };
    // Hidden items are looked at too, so the note is already in place if a later choice of mode or
    // security brings the item up.
    for (PropertyGridAccess *g : {&m_grid1, &m_grid2}) {
        for (int id : g->ItemIds()) {
            const ItemSpec s = g->Spec(id);
            QString note;
            switch (id) {
            case QEL_GROUP1_PROPERTY_ID_2:
                if (c.byNetworkMode > 3)
                    note = holds(QString::number(c.byNetworkMode));
                break;
            case QEL_GROUP1_PROPERTY_ID_3:
                // The list shows a channel above the highest one clamped, so the shown text cannot
                // reveal the difference. The note is based on the record's byte: a held 20 is
                // shown as the highest channel but noted as 20.
                if (c.byAdhocChannel < 1 || c.byAdhocChannel > 14)
                    note = holds(QString::number(c.byAdhocChannel));
                break;
            case QEL_GROUP1_PROPERTY_ID_4: {
                // InitGroup1Properties may have replaced the held text through ShownP2pChannel. If
                // the item's value differs from the record's text, a replacement took place and
                // the note quotes the original.
                const QString channel = TextField(c.byP2P_Channel, sizeof c.byP2P_Channel);
                if (channel != s.value)
                    note = holds(QStringLiteral("\"%1\"").arg(channel));
                break;
            }
            case QEL_GROUP2_PROPERTY_ID_1:
                if (c.byAuthentication > 5)
                    note = holds(QString::number(c.byAuthentication));
                break;
            case QEL_GROUP2_PROPERTY_ID_2:
                if (c.byEncryption > 5)
                    note = holds(QString::number(c.byEncryption));
                break;
            case QEL_GROUP2_PROPERTY_ID_3:
                if (c.byEAPMode > 4)
                    note = holds(QString::number(c.byEAPMode));
                break;
            case QEL_GROUP3_PROPERTY_ID_1:
                if (c.byIPConfigMode > 1)
                    note = holds(QString::number(c.byIPConfigMode));
                break;
            case QEL_GROUP3_PROPERTY_ID_5:
                // Uses the typing rule as the test: a number that TypedPort would alter is one the
                // user could not have entered. The inactivity time is tested in the same way.
                if (TypedPort(U16Field(c.byPortNumber)) != U16Field(c.byPortNumber))
                    note = holds(QString::number(U16Field(c.byPortNumber)));
                break;
            case QEL_GROUP5_PROPERTY_ID_4:
                if (TypedInactivityTime(U16Field(c.byIncativityTime)) != U16Field(c.byIncativityTime))
                    note = holds(QString::number(U16Field(c.byIncativityTime)));
                break;
            default:
                // Texts: longer than typing (or the password dialog) admits.
                if (s.kind != ItemKind::MaskedText && s.kind != ItemKind::Bss && s.kind != ItemKind::Password)
                    break;
                // The byte limit is checked before the mask. The stored WEP key fills both WEP
                // items, so a key of 26 characters is noted on the 64-bit item with its limit of
                // 10 but not on the 128-bit item with its limit of 26.
                if (s.maxLength > 0 && s.value.toUtf8().size() > s.maxLength)
                    note = holdsBytes(s.value.toUtf8().size(), s.maxLength);
                else if (!s.mask.isEmpty() && s.value.size() > s.mask.size())
                    note = holdsBytes(s.value.toUtf8().size(), int(s.mask.size()));
                break;
            }
            if (!note.isEmpty()) {
                // The log line carries the item number and not the held value, which may be a
                // password or a key.
                g->SetNote(id, note);
                WriteLog("BuildAll : item %d holds a value it does not take", id);
            }
        }
    }
}

// Builds the network group: the SSID, the mode and the items that depend on the mode. It does not
// alter the record; the channel adjustments below affect what is shown.
void WlanPropertyModel::InitGroup1Properties()
{
    LogScope scope("InitGroup1Properties");
    WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    const QString ssid = TextField(c.bySSID, sizeof c.bySSID);
    QString p2pChannel = TextField(c.byP2P_Channel, sizeof c.byP2P_Channel);
    const QString pin = TextField(c.byP2P_PinCode, sizeof c.byP2P_PinCode);
    // Limits the shown channel at the top only. A stored 0 stays 0, which is not in the list, and
    // gets a note at the end of BuildAll.
    const int adhoc = std::min<int>(c.byAdhocChannel, kAdhocChannelHighest);
    p2pChannel = ShownP2pChannel(p2pChannel);

    PropertyGridAccess &g = m_grid1;
    g.AddGroup(QEL_GROUP1_ID, LoadResString(166));
    ItemSpec ssidItem = spec(QEL_GROUP1_PROPERTY_ID_1, ItemKind::Bss, LoadResString(173), ssid);
    ssidItem.maxLength = TypedBytes(kSsidStored);
    // On these models the SSID is a plain masked text of up to 32 characters instead of an item of
    // the Bss kind. The byte limit set above applies to both.
    if (m_session.m_bMPOSModel) {
        ssidItem.kind = ItemKind::MaskedText;
        ssidItem.mask = stars(32, u'*');
        ssidItem.description = LoadResString(174);
    }
    g.AddItem(QEL_GROUP1_ID, ssidItem);

    // Modes the module lacks are left out, so a position in this list need not equal the mode's
    // code. With Adhoc missing, position 1 is Wi-Fi Direct, whose code is 2. NetworkModeCodeAt
    // makes the conversion back.
    QStringList modes;
    for (int code = 0; code < int(std::size(kModeIds)); ++code)
        if (ModeOffered(code, CapabilitiesOf(m_session)))
            modes << LoadResString(kModeIds[code]);
    g.AddItem(QEL_GROUP1_ID, spec(QEL_GROUP1_PROPERTY_ID_2, ItemKind::DropDown, LoadResString(167),
                              codeText(kModeIds, c.byNetworkMode), modes));
    QStringList channels;
    for (int i = kAdhocChannelLowest; i <= kAdhocChannelHighest; ++i)
        channels << QString::number(i);
    // The adhoc and P2P channel items carry the same label. Both are built, and showModeItems
    // settles which of them is seen.
    g.AddItem(QEL_GROUP1_ID, spec(QEL_GROUP1_PROPERTY_ID_3, ItemKind::DropDown, LoadResString(172),
                              QString::number(adhoc), channels));
    g.AddItem(QEL_GROUP1_ID, spec(QEL_GROUP1_PROPERTY_ID_4, ItemKind::DropDown, LoadResString(172), p2pChannel,
                              {QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("11")}));
    // The mask allows eight digits and no byte limit is given, so a longer stored PIN is detected
    // by the length of the mask.
    g.AddItem(QEL_GROUP1_ID, spec(QEL_GROUP1_PROPERTY_ID_5, ItemKind::MaskedText, LoadResString(175), pin, {},
                              QStringLiteral("dddddddd"), 0, LoadResString(176)));

    // Visibility can be set only once the items exist, hence after the last AddItem.
    showModeItems();
    WriteLog("InitGroup1Properties : mode = %d, adhoc channel = %d, P2P channel = %s", c.byNetworkMode,
             c.byAdhocChannel, qUtf8Printable(p2pChannel));
}

// Builds the security group. Besides filling items it writes to the working record, replacing
// stored authentication and encryption codes with the pair StoredSecurity settles on.
void WlanPropertyModel::InitGroup2Properties()
{
    LogScope scope("InitGroup2Properties");
    WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    const int mode = c.byNetworkMode;
    // These are references into the record, so the assignments below change it. The received
    // record keeps its old codes, and meansWhatItMeantWhenReceived later notices the difference.
    uint8_t &auth = c.byAuthentication;
    uint8_t &enc = c.byEncryption;
    WriteLog("InitGroup2Properties : stored authentication = %d, encryption = %d", auth, enc);

    // Both codes are worked out before either is overwritten, because the choice is made from the
    // record as it stands.
    const SecurityChoice stored = StoredSecurity(c);
    auth = uint8_t(stored.authentication);
    enc = uint8_t(stored.encryption);

    const QStringList authOptions = codeTexts(kAuthIds, OfferedAuthentications(mode));
    // A code above the known ones shows as Shared Key.
    const QString authText = auth <= 5 ? codeText(kAuthIds, auth) : LoadResString(kAuthIds[1]);
    // Uses the settled authentication, so the encryptions listed match the authentication shown
    // above them.
    const QStringList encOptions = codeTexts(kEncIds, AllowedEncryptions(mode, auth));

    // The record is read for one WEP key, and both WEP items start from it. The encryption decides
    // which of the two is shown.
    const QString wepKey = TextField(c.byWEP_Key0, sizeof c.byWEP_Key0);
    WriteLog("InitGroup2Properties : authentication = %d, encryption = %d", auth, enc);

    PropertyGridAccess &g = m_grid1;
    g.AddGroup(QEL_GROUP2_ID, LoadResString(177));
    g.AddItem(QEL_GROUP2_ID, spec(QEL_GROUP2_PROPERTY_ID_1, ItemKind::DropDown, LoadResString(178), authText, authOptions));
    g.AddItem(QEL_GROUP2_ID, spec(QEL_GROUP2_PROPERTY_ID_2, ItemKind::DropDown, LoadResString(185),
                              codeText(kEncIds, enc), encOptions));
    // A list with a single entry leaves nothing to choose, so the item is disabled.
    // UpdateGroup2Properties applies the same rule after each edit.
    enable(QEL_GROUP2_PROPERTY_ID_2, encOptions.size() >= 2);
    g.AddItem(QEL_GROUP2_ID, spec(QEL_GROUP2_PROPERTY_ID_3, ItemKind::DropDown, LoadResString(192),
                              codeText(kEapIds, c.byEAPMode), allOptions(kEapIds)));
    const QString eapId = TextField(c.szEAP_Id, sizeof c.szEAP_Id);
    g.AddItem(QEL_GROUP2_ID, spec(QEL_GROUP2_PROPERTY_ID_4, ItemKind::Password, LoadResString(199),
                              TextField(c.byPSK_Key, sizeof c.byPSK_Key), {}, {}, kPskMaxCharacters));
    g.AddItem(QEL_GROUP2_ID, spec(QEL_GROUP2_PROPERTY_ID_5, ItemKind::Password, LoadResString(269), wepKey, {}, {}, 10));
    g.AddItem(QEL_GROUP2_ID, spec(QEL_GROUP2_PROPERTY_ID_6, ItemKind::Password, LoadResString(270), wepKey, {}, {}, 26));
    g.AddItem(QEL_GROUP2_ID, spec(QEL_GROUP2_PROPERTY_ID_7, ItemKind::MaskedText, LoadResString(204), eapId, {},
                              stars(32, u'*'), TypedBytes(kEapStored)));
    g.AddItem(QEL_GROUP2_ID, spec(QEL_GROUP2_PROPERTY_ID_8, ItemKind::Password, LoadResString(205),
                              TextField(c.szEAP_Password, sizeof c.szEAP_Password), {}, {}, TypedBytes(kEapStored)));
    // The EAP password can be edited only together with an ID. DataValidation4EapID opens the item
    // once an ID is accepted.
    if (eapId.isEmpty())
        enable(QEL_GROUP2_PROPERTY_ID_8, false);
    notePasswordLocks({QEL_GROUP2_PROPERTY_ID_4, QEL_GROUP2_PROPERTY_ID_5, QEL_GROUP2_PROPERTY_ID_6,
                       QEL_GROUP2_PROPERTY_ID_8});

    // Comes last because all the secret items must exist before their visibility is set.
    showSecretItems(SecretItemsFor(auth, enc));
}

// Builds the IP group and writes the assignment that IpConfigModeFor gives for the current mode
// into the working record.
void WlanPropertyModel::InitGroup3Properties()
{
    LogScope scope("InitGroup3Properties");
    WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    const int mode = c.byNetworkMode;
    c.byIPConfigMode = uint8_t(IpConfigModeFor(c));

    PropertyGridAccess &g = m_grid1;
    g.AddGroup(QEL_GROUP3_ID, LoadResString(206));
    g.AddItem(QEL_GROUP3_ID, spec(QEL_GROUP3_PROPERTY_ID_1, ItemKind::DropDown, LoadResString(207),
                              codeText(kIpModeIds, c.byIPConfigMode), allOptions(kIpModeIds)));
    // Takes a copy of the three addresses as the starting point for the address dialog.
    // ApplyIpDialogResult compares against it, so it must match what the items show.
    std::memcpy(m_sharedAddress[0].data(), c.byIP, 4);
    std::memcpy(m_sharedAddress[1].data(), c.bySubnetMask, 4);
    std::memcpy(m_sharedAddress[2].data(), c.byGateway, 4);
    g.AddItem(QEL_GROUP3_ID, spec(QEL_GROUP3_PROPERTY_ID_2, ItemKind::IpAddress, LoadResString(208), Ipv4Text(c.byIP)));
    g.AddItem(QEL_GROUP3_ID, spec(QEL_GROUP3_PROPERTY_ID_3, ItemKind::IpAddress, LoadResString(211),
                              Ipv4Text(c.bySubnetMask)));
    g.AddItem(QEL_GROUP3_ID, spec(QEL_GROUP3_PROPERTY_ID_4, ItemKind::IpAddress, LoadResString(212), Ipv4Text(c.byGateway)));
    // The port item is added only for modules that have it, so its number may be absent from the
    // grid.
    if (ItemShown(QEL_GROUP3_PROPERTY_ID_5, c, CapabilitiesOf(m_session)))
        g.AddItem(QEL_GROUP3_ID, spec(QEL_GROUP3_PROPERTY_ID_5, ItemKind::MaskedText, LoadResString(213),
                                  QString::number(U16Field(c.byPortNumber)), {}, QStringLiteral("ddddd")));

    // Modes 0 and 2, Infrastructure and Wi-Fi Direct, leave the choice of assignment open; 1 and
    // 3, Adhoc and Soft AP, fix it. An unknown mode leaves the item as the grid created it.
    if (mode == 0 || mode == 2)
        enable(QEL_GROUP3_PROPERTY_ID_1, true);
    else if (mode == 1 || mode == 3)
        enable(QEL_GROUP3_PROPERTY_ID_1, false);
    // The address items follow the assignment: editable for 0, manual, and closed for 1, DHCP. An
    // unknown assignment leaves their state alone.
    if (c.byIPConfigMode <= 1)
        for (int id = QEL_GROUP3_PROPERTY_ID_2; id <= QEL_GROUP3_PROPERTY_ID_4; ++id)
            enable(id, c.byIPConfigMode == 0);
    WriteLog("InitGroup3Properties : IP assignment = %d", c.byIPConfigMode);
}

void WlanPropertyModel::InitGroup4Properties()
{
    LogScope scope("InitGroup4Properties");
    // These models get no information group at all, so items of this group cannot be assumed to
    // exist.
    if (m_session.m_bMPOSModel)
        return;
    const WLAN_ADVANCED_SYS_INFO &s = m_session.m_SystemInfo;
    PropertyGridAccess &g = m_grid1;
    g.AddGroup(QEL_GROUP4_ID, LoadResString(214));
    g.AddItem(QEL_GROUP4_ID, spec(QEL_GROUP4_PROPERTY_ID_1, ItemKind::Plain, LoadResString(215),
                              TextField(s.byFwVersion, sizeof s.byFwVersion)));
    g.AddItem(QEL_GROUP4_ID, spec(QEL_GROUP4_PROPERTY_ID_2, ItemKind::Plain, LoadResString(216),
                              TextField(s.byFwDate, sizeof s.byFwDate)));
    g.AddItem(QEL_GROUP4_ID, spec(QEL_GROUP4_PROPERTY_ID_3, ItemKind::Plain, LoadResString(217), MacText(s.byFwMacAddress)));
    // Firmware version, date and MAC address are for reading only. Dispatch accordingly has no
    // branch for this group.
    for (int id = QEL_GROUP4_PROPERTY_ID_1; id <= QEL_GROUP4_PROPERTY_ID_3; ++id)
        enable(id, false);
}

void WlanPropertyModel::InitGroup5Properties()
{
    LogScope scope("InitGroup5Properties");
    const WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    const bool mpos = m_session.m_bMPOSModel;
    // The frequency can be chosen only if the module has both Wi-Fi Direct and the selection
    // itself. Otherwise the out-of-range number stands in for the record's byte.
    const int frequency =
        (m_session.m_bWifiDirect && m_session.m_bRfModeSelection) ? c.byRFMode : kNoFrequencyChoice;

    PropertyGridAccess &g = m_grid1;
    g.AddGroup(QEL_GROUP5_ID, LoadResString(218));
    // The mask limits the characters to 32 or 63 by model and TypedBytes limits the bytes. A name
    // with non-ASCII letters can reach the byte limit first.
    g.AddItem(QEL_GROUP5_ID, spec(QEL_GROUP5_PROPERTY_ID_1, ItemKind::MaskedText, LoadResString(219),
                              TextField(c.bySystemName, sizeof c.bySystemName), {}, stars(mpos ? 32 : 63, u'*'),
                              TypedBytes(SystemNameStored(m_session.m_bMPOSModel))));
    g.AddItem(QEL_GROUP5_ID, spec(QEL_GROUP5_PROPERTY_ID_2, ItemKind::MaskedText, LoadResString(220),
                              TextField(c.byUserName, sizeof c.byUserName), {}, stars(32, u'*'), TypedBytes(kAdminStored)));
    g.AddItem(QEL_GROUP5_ID, spec(QEL_GROUP5_PROPERTY_ID_3, ItemKind::Password, LoadResString(221),
                              TextField(c.byUserPassword, sizeof c.byUserPassword), {}, {}, TypedBytes(kAdminStored)));
    notePasswordLocks({QEL_GROUP5_PROPERTY_ID_3});
    if (!mpos) {
        g.AddItem(QEL_GROUP5_ID, spec(QEL_GROUP5_PROPERTY_ID_4, ItemKind::MaskedText, LoadResString(222),
                                  QString::number(U16Field(c.byIncativityTime)), {}, QStringLiteral("dddd")));
        // Covers both the missing choice and a stored code above 3. In either case the first
        // option's text is shown in a disabled item, and the record's byte is left as it is.
        const bool known = frequency >= 0 && frequency <= 3;
        g.AddItem(QEL_GROUP5_ID, spec(QEL_GROUP5_PROPERTY_ID_5, ItemKind::DropDown, LoadResString(223),
                                  known ? codeText(kFrequencyIds, frequency) : LoadResString(kFrequencyIds[0]),
                                  allOptions(kFrequencyIds)));
        if (!known)
            enable(QEL_GROUP5_PROPERTY_ID_5, false);
    }
    WriteLog("InitGroup5Properties : frequency = %d", frequency);
}

void WlanPropertyModel::InitGroup6Properties()
{
    LogScope scope("InitGroup6Properties");
    const WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    // Support can only be withdrawn here, not granted. The flag lives in the session, so
    // InitGroup7Properties sees the result.
    if (!SnmpItemsOffered(c, m_session.m_bSNMPSupport))
        m_session.m_bSNMPSupport = false;

    PropertyGridAccess &g = m_grid2;
    g.AddGroup(QEL_GROUP6_ID, LoadResString(271));
    // The order of codes, labels and item numbers must agree with each other and with the targets
    // in UpdateGroup6Properties; otherwise an edit would switch a different service from the one
    // labelled.
    const uint8_t codes[] = {c.byWebSSL, c.byTelnet, c.byFTP, c.bySNMP};
    const int labels[] = {228, 229, 230, 231};
    for (int i = 0; i < 4; ++i) {
        const int id = QEL_GROUP6_PROPERTY_ID_1 + i;
        // Built with the text it shows, so that it is not drawn as changed.
        const bool known = codes[i] <= 1 && (id != QEL_GROUP6_PROPERTY_ID_4 || m_session.m_bSNMPSupport);
        // With codes 1, 0, 2, 1 and no SNMP support the items read Enable, Disable, Not Supported,
        // Not Supported, and the last two are disabled.
        g.AddItem(QEL_GROUP6_ID, spec(id, ItemKind::DropDown, LoadResString(labels[i]),
                                  known ? codeText(kSwitchIds, codes[i]) : LoadResString(kNotSupported),
                                  allOptions(kSwitchIds)));
        if (!known)
            enable(id, false);
    }
    WriteLog("InitGroup6Properties : SNMP support = %d", int(m_session.m_bSNMPSupport));
}

void WlanPropertyModel::InitGroup7Properties()
{
    LogScope scope("InitGroup7Properties");
    const WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    PropertyGridAccess &g = m_grid2;
    g.AddGroup(QEL_GROUP7_ID, LoadResString(234));
    // Without SNMP the items are built showing "Not Supported" (not drawn
    // as changed) and disabled.
    const bool snmp = m_session.m_bSNMPSupport;
    const auto shown = [snmp](const QString &text) { return snmp ? text : LoadResString(kNotSupported); };
    // Sixteen bytes of the field are read, while the limit for typing is set separately through
    // kCommunityStored.
    g.AddItem(QEL_GROUP7_ID, spec(QEL_GROUP7_PROPERTY_ID_1, ItemKind::MaskedText, LoadResString(235),
                              shown(TextField(c.bySNMPGetCommunity, 16)), {}, stars(16, u'*'), TypedBytes(kCommunityStored)));
    g.AddItem(QEL_GROUP7_ID, spec(QEL_GROUP7_PROPERTY_ID_2, ItemKind::MaskedText, LoadResString(236),
                              shown(TextField(c.bySNMPSetCommunity, 16)), {}, stars(16, u'*'), TypedBytes(kCommunityStored)));
    g.AddItem(QEL_GROUP7_ID, spec(QEL_GROUP7_PROPERTY_ID_3, ItemKind::MaskedText, LoadResString(237),
                              shown(TextField(c.bySNMPTrapCommunity, 16)), {}, stars(16, u'*'), TypedBytes(kCommunityStored)));
    // One digit and 14 free characters make 15, the length of the longest dotted address,
    // 255.255.255.255.
    g.AddItem(QEL_GROUP7_ID, spec(QEL_GROUP7_PROPERTY_ID_4, ItemKind::MaskedText, LoadResString(238),
                              shown(Ipv4Text(c.byTrapIP)), {}, QStringLiteral("d") + stars(14, u'*')));
    if (!snmp) {
        for (int id = QEL_GROUP7_PROPERTY_ID_1; id <= QEL_GROUP7_PROPERTY_ID_4; ++id)
            enable(id, false);
    }
}

void WlanPropertyModel::InitGroup8Properties()
{
    LogScope scope("InitGroup8Properties");
    PropertyGridAccess &g = m_grid2;
    g.AddGroup(QEL_GROUP8_ID, LoadResString(239));
    g.AddItem(QEL_GROUP8_ID, spec(QEL_GROUP8_PROPERTY_ID_1, ItemKind::DropDown, LoadResString(240),
                              LoadResString(kCertificateIds[0]), allOptions(kCertificateIds)));
    // The item is built showing the first certificate kind, so the session's type is set to the
    // same one. Without this, a rebuild would show one kind while an earlier choice stayed in
    // effect.
    m_session.m_nCertificateType = 0;
    g.AddItem(QEL_GROUP8_ID, spec(QEL_GROUP8_PROPERTY_ID_2, ItemKind::File, LoadResString(241), QString()));
    if (m_session.m_bMPOSModel) {
        enable(QEL_GROUP8_PROPERTY_ID_1, false);
        enable(QEL_GROUP8_PROPERTY_ID_2, false);
    }
}

// Records which password items must not reveal their text while the session is in refusal mode.
// Removing the number first keeps the list free of duplicates and drops a lock that no longer
// applies.
void WlanPropertyModel::notePasswordLocks(std::initializer_list<int> ids)
{
    for (int id : ids) {
        m_passwordLockedItems.removeAll(id);
        if (m_session.m_bRefusalMode)
            m_passwordLockedItems.append(id);
    }
}

// ------------------------------------------------------------ assembling

void WlanPropertyModel::SetConfigInformationToSend()
{
    // Starts from the record as received and copies over just the fields of shown items. A value
    // left in a hidden item, such as a key for security that is no longer selected, therefore does
    // not go out; the module's own bytes do.
    LogScope scope("SetConfigInformationToSend");
    WLAN_ADVANCED_CONFIG_INFO copy = m_session.m_ConfigurationInfoReceived;
    const auto *from = reinterpret_cast<const uint8_t *>(&m_session.m_ConfigurationInfo);
    auto *to = reinterpret_cast<uint8_t *>(&copy);
    // Read from the working record, because the copy still holds the received assignment.
    const bool manual = m_session.m_ConfigurationInfo.byIPConfigMode == 0;
    for (PropertyGridAccess *g : {&m_grid1, &m_grid2}) {
        for (int id : g->ItemIds()) {
            // Only visibility counts. A shown but disabled item is still copied, for example an
            // encryption that has a single possible value.
            if (!g->IsShown(id))
                continue;
            const ItemField *f = ItemFieldOf(id);
            if (!f)
                continue;
            // Without a manual assignment the address fields go back as received, although their
            // items remain visible.
            if (id >= QEL_GROUP3_PROPERTY_ID_2 && id <= QEL_GROUP3_PROPERTY_ID_4 && !manual)
                continue;
            // The copy goes by byte offset and width from the item's table entry, which requires
            // both records to have the same layout. Fields of two items may coincide; copying them
            // twice does no harm, since both read the same source.
            std::memcpy(to + f->offset, from + f->offset, f->width);
            WriteLog("SetConfigInformationToSend : %s", f->name);
        }
    }
    // The merged result replaces the working record, so working values of hidden items are gone
    // after this call.
    m_session.m_ConfigurationInfo = copy;
}

// ------------------------------------------------------------- validation

bool WlanPropertyModel::checkText(int id, const QString &text)
{
    // The common path of the text checks: CheckItemText judges and cleans, and this method then
    // reports a refusal or stores the result. After a refusal the record keeps its former value.
    // The model flag is passed because the limits differ by model.
    const TextVerdict verdict = CheckItemText(id, text, m_session.m_bMPOSModel);
    if (!verdict.accepted) {
        message(verdict.message, verdict.icon, verdict.logged);
        return false;
    }
    // The cleaned text into the item and into the item's record field.
    setValue(id, verdict.cleaned);
    StoreItemText(cfg(), id, verdict);
    return true;
}

bool WlanPropertyModel::DataValidation4SSID(const QString &text)
{
    LogScope scope("DataValidation4SSID");
    return checkText(QEL_GROUP1_PROPERTY_ID_1, text);
}

bool WlanPropertyModel::DataValidation4PinCode(const QString &text)
{
    LogScope scope("DataValidation4PinCode");
    return checkText(QEL_GROUP1_PROPERTY_ID_5, text);
}

bool WlanPropertyModel::DataValidation4PSKKey(const QString &text)
{
    LogScope scope("DataValidation4PSKKey");
    return checkText(QEL_GROUP2_PROPERTY_ID_4, text);
}

bool WlanPropertyModel::DataValidation4WEPKey64bit(const QString &text)
{
    LogScope scope("DataValidation4WEPKey64bit");
    return checkText(QEL_GROUP2_PROPERTY_ID_5, text);
}

bool WlanPropertyModel::DataValidation4WEPKey128bit(const QString &text)
{
    LogScope scope("DataValidation4WEPKey128bit");
    return checkText(QEL_GROUP2_PROPERTY_ID_6, text);
}

bool WlanPropertyModel::DataValidation4EapID(const QString &text)
{
    LogScope scope("DataValidation4EapID");
    // The password goes with the ID: usable only once an ID is accepted.
    enable(QEL_GROUP2_PROPERTY_ID_8, false);
    if (!checkText(QEL_GROUP2_PROPERTY_ID_7, text))
        return false;
    enable(QEL_GROUP2_PROPERTY_ID_8, true);
    return true;
}

bool WlanPropertyModel::DataValidation4EapPassword(const QString &text)
{
    LogScope scope("DataValidation4EapPassword");
    return checkText(QEL_GROUP2_PROPERTY_ID_8, text);
}

bool WlanPropertyModel::DataValidation4SystemName(const QString &text)
{
    LogScope scope("DataValidation4SystemName");
    return checkText(QEL_GROUP5_PROPERTY_ID_1, text);
}

bool WlanPropertyModel::DataValidation4AdminID(const QString &text)
{
    LogScope scope("DataValidation4AdminID");
    return checkText(QEL_GROUP5_PROPERTY_ID_2, text);
}

bool WlanPropertyModel::DataValidation4AdminPW(const QString &text)
{
    LogScope scope("DataValidation4AdminPW");
    return checkText(QEL_GROUP5_PROPERTY_ID_3, text);
}

bool WlanPropertyModel::DataValidation4ReadCommunityName(const QString &text)
{
    LogScope scope("DataValidation4ReadCommunityName");
    return checkText(QEL_GROUP7_PROPERTY_ID_1, text);
}

bool WlanPropertyModel::DataValidation4WriteCommunityName(const QString &text)
{
    LogScope scope("DataValidation4WriteCommunityName");
    return checkText(QEL_GROUP7_PROPERTY_ID_2, text);
}

bool WlanPropertyModel::DataValidation4TrapCommunityName(const QString &text)
{
    LogScope scope("DataValidation4TrapCommunityName");
    return checkText(QEL_GROUP7_PROPERTY_ID_3, text);
}

bool WlanPropertyModel::DataValidation4TrapIPAddress(const QString &text)
{
    LogScope scope("DataValidation4TrapIPAddress");
    return checkText(QEL_GROUP7_PROPERTY_ID_4, text);
}

// Maps an item number to its text check. Items without one count as accepted, so callers may pass
// a number that has no check. DataValidation4EapID does more than check, since it also opens or
// closes the password item.
bool WlanPropertyModel::runValidator(int id, const QString &text)
{
    switch (id) {
    case QEL_GROUP1_PROPERTY_ID_1: return DataValidation4SSID(text);
    case QEL_GROUP1_PROPERTY_ID_5: return DataValidation4PinCode(text);
    case QEL_GROUP2_PROPERTY_ID_4: return DataValidation4PSKKey(text);
    case QEL_GROUP2_PROPERTY_ID_5: return DataValidation4WEPKey64bit(text);
    case QEL_GROUP2_PROPERTY_ID_6: return DataValidation4WEPKey128bit(text);
    case QEL_GROUP2_PROPERTY_ID_7: return DataValidation4EapID(text);
    case QEL_GROUP2_PROPERTY_ID_8: return DataValidation4EapPassword(text);
    case QEL_GROUP5_PROPERTY_ID_1: return DataValidation4SystemName(text);
    case QEL_GROUP5_PROPERTY_ID_2: return DataValidation4AdminID(text);
    case QEL_GROUP5_PROPERTY_ID_3: return DataValidation4AdminPW(text);
    case QEL_GROUP7_PROPERTY_ID_1: return DataValidation4ReadCommunityName(text);
    case QEL_GROUP7_PROPERTY_ID_2: return DataValidation4WriteCommunityName(text);
    case QEL_GROUP7_PROPERTY_ID_3: return DataValidation4TrapCommunityName(text);
    case QEL_GROUP7_PROPERTY_ID_4: return DataValidation4TrapIPAddress(text);
    default: return true;
    }
}

bool WlanPropertyModel::meansWhatItMeantWhenReceived(int id) const
{
    // A key, PIN or EAP text belongs to the mode and security it was stored
    // with. Shown for another one (the user picked it, or building had to
    // put the stored codes right), the module has never taken it for that:
    // an empty PSK under a new WPA2-PSK, a 5-character key under WEP-128.
    const WLAN_ADVANCED_CONFIG_INFO &now = m_session.m_ConfigurationInfo;
    const WLAN_ADVANCED_CONFIG_INFO &was = m_session.m_ConfigurationInfoReceived;
    // The conditions build on each other: the authentication counts as unchanged only if the mode
    // is too. Going from WEP-64 to WEP-128 under Shared Key keeps 'authentication' true, yet the
    // WEP items still report false because the encryption differs.
    const bool mode = now.byNetworkMode == was.byNetworkMode;
    const bool authentication = mode && now.byAuthentication == was.byAuthentication;
    switch (id) {
    case QEL_GROUP1_PROPERTY_ID_5:
        return mode;
    case QEL_GROUP2_PROPERTY_ID_4:
    case QEL_GROUP2_PROPERTY_ID_7:
    case QEL_GROUP2_PROPERTY_ID_8:
        return authentication;
    case QEL_GROUP2_PROPERTY_ID_5:
    case QEL_GROUP2_PROPERTY_ID_6:
        // The encryption decides the key's length.
        return authentication && now.byEncryption == was.byEncryption;
    default:
        return true;
    }
}

bool WlanPropertyModel::keepUntouched(int id)
{
    // A text the user did not edit goes back exactly as the module sent it
    // (bytes that are not UTF-8, anything after the first zero) and is not
    // checked again: a module set up elsewhere must not block every save.
    PropertyGridAccess &g = GridOf(id);
    // False sends the caller on to the normal check. That happens for an edited item, for one
    // without a record field, and for one whose meaning has changed.
    if (g.IsModified(id))
        return false;
    const ItemField *f = ItemFieldOf(id);
    if (!f)
        return false;
    if (!meansWhatItMeantWhenReceived(id)) {
        WriteLog("keepUntouched : %s shown for another mode or security, checked", f->name);
        return false;
    }
    // Copies the raw bytes and not the shown text, because turning the text back into bytes could
    // lose what the text could not represent.
    const auto *received = reinterpret_cast<const uint8_t *>(&m_session.m_ConfigurationInfoReceived);
    std::memcpy(reinterpret_cast<uint8_t *>(&cfg()) + f->offset, received + f->offset, f->width);
    WriteLog("keepUntouched : %s as received", f->name);
    return true;
}

bool WlanPropertyModel::DataValidation4Group1()
{
    LogScope scope("DataValidation4Group1");
    // The item numbers of grid 1 that runValidator has a check for: SSID and PIN, then the PSK,
    // the two WEP keys and the EAP ID and password (9 to 13), then system name, administrator ID
    // and password (22 to 24). A new text item must be added here as well as there.
    static constexpr int checked[] = {1, 5, 9, 10, 11, 12, 13, 22, 23, 24};
    // Holds the item that stopped the check, with -1 for none. It is reset at the start so that an
    // earlier refusal does not linger.
    m_refusedItem = -1;
    for (int id : m_grid1.ItemIds()) {
        if (!m_grid1.IsShown(id) || std::find(std::begin(checked), std::end(checked), id) == std::end(checked))
            continue;
        // Comes before the check on purpose: a stored text that breaks today's typing rules must
        // not stop a save if the user has not touched it.
        if (keepUntouched(id))
            continue;
        if (!runValidator(id, m_grid1.Value(id))) {
            WriteLog("DataValidation4Group1 : item %d refused", id);
            m_refusedItem = id;
            return false;
        }
    }
    return true;
}

bool WlanPropertyModel::DataValidation4Group2()
{
    LogScope scope("DataValidation4Group2");
    m_refusedItem = -1;
    for (int id : m_grid2.ItemIds()) {
        // Disabled items are passed over because without SNMP these items hold the words "Not
        // Supported", which must not be checked as a community name or an address.
        if (!m_grid2.IsShown(id) || !m_grid2.IsEnabled(id))
            continue;
        // In this grid only the three community names and the trap address have text checks; the
        // switches and certificate items are skipped.
        if (id < QEL_GROUP7_PROPERTY_ID_1 || id > QEL_GROUP7_PROPERTY_ID_4)
            continue;
        if (keepUntouched(id))
            continue;
        if (!runValidator(id, m_grid2.Value(id))) {
            WriteLog("DataValidation4Group2 : item %d refused", id);
            m_refusedItem = id;
            return false;
        }
    }
    return true;
}

// --------------------------------------------------------- change handling

void WlanPropertyModel::OnPropertyChanged(int id)
{
    // The entry point for an edit made in a grid. It collects the item's text and chosen position,
    // and the handlers then use whichever of the two suits the item.
    PropertyGridAccess &g = GridOf(id);
    if (!g.HasItem(id)) {
        WriteLog("OnPropertyChanged : no item %d", id);
        return;
    }
    Dispatch({id, g.Value(id), g.ChosenIndex(id)});
}

void WlanPropertyModel::Dispatch(const ChangedItem &item)
{
    // Logs the number and position but not the text, which may be a password.
    WriteLog("OnPropertyChanged : item %d, position %d", item.id, item.position);
    const int id = item.id;
    // These ranges repeat the numbering of the item constants and must follow it if items are
    // added. Numbers 19 to 21 belong to the read-only information group and are ignored.
    if (id >= 1 && id <= 5)
        UpdateGroup1Properties(item);
    else if (id >= 6 && id <= 13)
        UpdateGroup2Properties(item);
    else if (id >= 14 && id <= 18)
        UpdateGroup3Properties(item);
    else if (id >= 22 && id <= 26)
        UpdateGroup5Properties(item);
    else if (id >= 27 && id <= 30)
        UpdateGroup6Properties(item);
    else if (id >= 31 && id <= 34)
        UpdateGroup7Properties(item);
    else if (id >= 35 && id <= 36)
        UpdateGroup8Properties(item);
}

int WlanPropertyModel::NetworkModeCodeAt(int position) const
{
    // The list leaves out the modes the module lacks, so a position is
    // turned into a code through the option's text.
    const QStringList offered = m_grid1.Options(QEL_GROUP1_PROPERTY_ID_2);
    // A position outside the list is returned unchanged. For -1, nothing chosen, the caller's
    // range test then rejects it.
    if (position < 0 || position >= offered.size())
        return position;
    // Matching goes by the translated text, so the mode names must differ from one another in
    // every language of the string table.
    for (int code = 0; code < int(std::size(kModeIds)); ++code)
        if (offered.at(position) == LoadResString(kModeIds[code]))
            return code;
    return position;
}

void WlanPropertyModel::UpdateGroup1Properties(const ChangedItem &item)
{
    LogScope scope("UpdateGroup1Properties");
    WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    switch (item.id) {
    case QEL_GROUP1_PROPERTY_ID_1:
        DataValidation4SSID(item.text);
        break;
    case QEL_GROUP1_PROPERTY_ID_2: {
        // A new mode invalidates the channel, PIN and secret items, so they are hidden first. The
        // secret items stay hidden, because the mode starts without security until an
        // authentication or encryption is picked.
        hideItems(QEL_GROUP1_PROPERTY_ID_3, QEL_GROUP1_PROPERTY_ID_5);
        hideItems(QEL_GROUP2_PROPERTY_ID_3, QEL_GROUP2_PROPERTY_ID_8);
        setOptions(QEL_GROUP2_PROPERTY_ID_1, {});
        setOptions(QEL_GROUP2_PROPERTY_ID_2, optionTexts(kEncIds, {0, 1, 2}));
        setValue(QEL_GROUP2_PROPERTY_ID_2, LoadResString(kEncIds[0]));
        enable(QEL_GROUP2_PROPERTY_ID_2, true);
        c.byAuthentication = 0;
        c.byEncryption = 0;
        const int code = NetworkModeCodeAt(item.position);
        WriteLog("UpdateGroup1Properties : position %d, mode %d", item.position, code);
        if (code >= 0 && code <= 3) {
            // Stored before the calls below, since IpConfigModeFor and showModeItems both read the
            // mode from the record.
            c.byNetworkMode = uint8_t(code);
            // A new mode starts its security over at Open System / None.
            setOptions(QEL_GROUP2_PROPERTY_ID_1, codeTexts(kAuthIds, OfferedAuthentications(code)));
            setValue(QEL_GROUP2_PROPERTY_ID_1, LoadResString(kAuthIds[0]));
            // The 0 is Open System, matching the authentication the mode starts with.
            const QStringList encryptions = codeTexts(kEncIds, AllowedEncryptions(code, 0));
            setOptions(QEL_GROUP2_PROPERTY_ID_2, encryptions);
            enable(QEL_GROUP2_PROPERTY_ID_2, encryptions.size() > 1);
            c.byIPConfigMode = uint8_t(IpConfigModeFor(c));
            showModeItems();
            // Adhoc and Soft AP take only a manual address.
            enable(QEL_GROUP3_PROPERTY_ID_1, code == 0 || code == 2);
        }
        if (c.byNetworkMode <= 3)
            setValue(QEL_GROUP1_PROPERTY_ID_2, codeText(kModeIds, c.byNetworkMode));
        // Brings the IP items into line with the assignment now in the record, which the new mode
        // may have changed. Both the shown text and the editability of the three addresses have to
        // follow.
        if (c.byIPConfigMode == 0) {
            setValue(QEL_GROUP3_PROPERTY_ID_1, LoadResString(kIpModeIds[0]));
            for (int id = QEL_GROUP3_PROPERTY_ID_2; id <= QEL_GROUP3_PROPERTY_ID_4; ++id)
                enable(id, true);
        } else if (c.byIPConfigMode == 1) {
            setValue(QEL_GROUP3_PROPERTY_ID_1, LoadResString(kIpModeIds[1]));
            for (int id = QEL_GROUP3_PROPERTY_ID_2; id <= QEL_GROUP3_PROPERTY_ID_4; ++id)
                enable(id, false);
        }
        break;
    }
    case QEL_GROUP1_PROPERTY_ID_3:
        // Position 0 is channel 1, so position 5 stores 6. This holds as long as the list built in
        // InitGroup1Properties starts at channel 1.
        if (item.position >= 0) {
            c.byAdhocChannel = uint8_t(item.position + 1);
            WriteLog("UpdateGroup1Properties : adhoc channel %d", c.byAdhocChannel);
        }
        break;
    case QEL_GROUP1_PROPERTY_ID_4: {
        // Must stay in the order of the options given to this item in InitGroup1Properties, as the
        // position is the only link between the two.
        static const char *const channels[] = {"1", "6", "11"};
        if (item.position >= 0 && item.position < 3) {
            // The channel is stored as text, and copying brings no terminating zero. Without
            // clearing, going from 11 to 6 would overwrite only the first digit and leave "61".
            std::memset(c.byP2P_Channel, 0, sizeof c.byP2P_Channel);
            std::memcpy(c.byP2P_Channel, channels[item.position], std::strlen(channels[item.position]));
            WriteLog("UpdateGroup1Properties : P2P channel %s", channels[item.position]);
        }
        break;
    }
    case QEL_GROUP1_PROPERTY_ID_5:
        DataValidation4PinCode(item.text);
        break;
    default:
        break;
    }
}

void WlanPropertyModel::UpdateGroup2Properties(const ChangedItem &item)
{
    LogScope scope("UpdateGroup2Properties");
    WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    const int enc7 = QEL_GROUP2_PROPERTY_ID_2;
    switch (item.id) {
    case QEL_GROUP2_PROPERTY_ID_1: {
        // Rebuilds the same list the item's options came from, so the position selects the right
        // code. That requires the mode in the record to be the one the options were made for.
        const std::vector<int> offered = OfferedAuthentications(c.byNetworkMode);
        if (item.position < 0 || item.position >= int(offered.size()))
            break;
        const int code = offered[size_t(item.position)];
        // A new authentication brings its own starting encryption, because the former one may not
        // be allowed under it. Both codes, the option list and the secret items are then updated
        // together.
        const int encryption = StartingEncryption(c.byNetworkMode, code);
        c.byAuthentication = uint8_t(code);
        c.byEncryption = uint8_t(encryption);
        setValue(QEL_GROUP2_PROPERTY_ID_1, codeText(kAuthIds, code));
        setOptions(enc7, codeTexts(kEncIds, AllowedEncryptions(c.byNetworkMode, code)));
        setValue(enc7, codeText(kEncIds, encryption));
        showSecretItems(SecretItemsFor(code, encryption));
        WriteLog("UpdateGroup2Properties : authentication %d", code);
        break;
    }
    case QEL_GROUP2_PROPERTY_ID_2: {
        const int auth = c.byAuthentication;
        // Positions count within the allowed encryptions and are not codes. If the list were TKIP
        // and AES, position 1 would store code 4.
        const std::vector<int> allowed = AllowedEncryptions(c.byNetworkMode, auth);
        if (item.position < 0 || item.position >= int(allowed.size()))
            break;
        const int code = allowed[size_t(item.position)];
        c.byEncryption = uint8_t(code);
        setValue(enc7, codeText(kEncIds, code));
        showSecretItems(SecretItemsFor(auth, code));
        WriteLog("UpdateGroup2Properties : encryption %d", code);
        break;
    }
    case QEL_GROUP2_PROPERTY_ID_3:
        if (item.position >= 0)
            c.byEAPMode = uint8_t(item.position);
        break;
    case QEL_GROUP2_PROPERTY_ID_4:
        DataValidation4PSKKey(item.text);
        break;
    case QEL_GROUP2_PROPERTY_ID_5:
        DataValidation4WEPKey64bit(item.text);
        break;
    case QEL_GROUP2_PROPERTY_ID_6:
        DataValidation4WEPKey128bit(item.text);
        break;
    case QEL_GROUP2_PROPERTY_ID_7:
        DataValidation4EapID(item.text);
        break;
    case QEL_GROUP2_PROPERTY_ID_8:
        DataValidation4EapPassword(item.text);
        break;
    default:
        break;
    }
    // Reached after every case, including those left early by a break, so the item's state follows
    // the length of its current option list.
    enable(enc7, GridOf(enc7).Options(enc7).size() > 1);
}

void WlanPropertyModel::UpdateGroup3Properties(const ChangedItem &item)
{
    LogScope scope("UpdateGroup3Properties");
    WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    switch (item.id) {
    case QEL_GROUP3_PROPERTY_ID_1:
        if (item.position == 0 || item.position == 1) {
            // Only the assignment changes here. The addresses keep their values under DHCP, so
            // returning to manual shows them again.
            c.byIPConfigMode = uint8_t(item.position);
            for (int id = QEL_GROUP3_PROPERTY_ID_2; id <= QEL_GROUP3_PROPERTY_ID_4; ++id)
                enable(id, item.position == 0);
            WriteLog("UpdateGroup3Properties : IP assignment %d", item.position);
        }
        break;
    case QEL_GROUP3_PROPERTY_ID_2:
    case QEL_GROUP3_PROPERTY_ID_3:
    case QEL_GROUP3_PROPERTY_ID_4: {
        // The addresses arrive through m_sharedAddress and not through the item's text. An edit of
        // one item therefore updates whichever of the three fields differ, and the unchanged ones
        // are left alone so that their items are not set again.
        uint8_t *fields[] = {c.byIP, c.bySubnetMask, c.byGateway};
        for (int i = 0; i < 3; ++i) {
            if (std::memcmp(fields[i], m_sharedAddress[i].data(), 4) != 0) {
                std::memcpy(fields[i], m_sharedAddress[i].data(), 4);
                setValue(QEL_GROUP3_PROPERTY_ID_2 + i, Ipv4Text(fields[i]));
                WriteLog("UpdateGroup3Properties : address %d = %s", i, qUtf8Printable(Ipv4Text(fields[i])));
            }
        }
        break;
    }
    case QEL_GROUP3_PROPERTY_ID_5: {
        // The text is reduced to its leading number and then fitted by TypedPort. The result is
        // written back to the item, so the user sees the number that is stored.
        const int port = TypedPort(LeadingInteger(item.text));
        setValue(item.id, QString::number(port));
        SetU16Field(c.byPortNumber, uint16_t(port));
        WriteLog("UpdateGroup3Properties : port %d", port);
        break;
    }
    default:
        break;
    }
}

void WlanPropertyModel::UpdateGroup5Properties(const ChangedItem &item)
{
    LogScope scope("UpdateGroup5Properties");
    WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    switch (item.id) {
    case QEL_GROUP5_PROPERTY_ID_1:
        DataValidation4SystemName(item.text);
        break;
    case QEL_GROUP5_PROPERTY_ID_2:
        DataValidation4AdminID(item.text);
        break;
    case QEL_GROUP5_PROPERTY_ID_3:
        DataValidation4AdminPW(item.text);
        break;
    case QEL_GROUP5_PROPERTY_ID_4: {
        // Works like the port: the adjusted number goes both to the item and to the record's
        // 16-bit field.
        const int seconds = TypedInactivityTime(LeadingInteger(item.text));
        setValue(item.id, QString::number(seconds));
        SetU16Field(c.byIncativityTime, uint16_t(seconds));
        WriteLog("UpdateGroup5Properties : inactivity time %d", seconds);
        break;
    }
    case QEL_GROUP5_PROPERTY_ID_5:
        if (item.position >= 0)
            c.byRFMode = uint8_t(item.position);
        break;
    default:
        break;
    }
}

void WlanPropertyModel::UpdateGroup6Properties(const ChangedItem &item)
{
    LogScope scope("UpdateGroup6Properties");
    // A position of -1 would become 255 when stored in a byte, so it is rejected first.
    if (item.position < 0)
        return;
    WLAN_ADVANCED_CONFIG_INFO &c = cfg();
    // In the order of the item numbers, as in InitGroup6Properties. Position 0 stores Disable and
    // 1 stores Enable.
    uint8_t *targets[] = {&c.byWebSSL, &c.byTelnet, &c.byFTP, &c.bySNMP};
    const int i = item.id - QEL_GROUP6_PROPERTY_ID_1;
    if (i >= 0 && i < 4) {
        *targets[i] = uint8_t(item.position);
        WriteLog("UpdateGroup6Properties : item %d = %d", item.id, item.position);
    }
}

void WlanPropertyModel::UpdateGroup7Properties(const ChangedItem &item)
{
    LogScope scope("UpdateGroup7Properties");
    // The result is not needed: a refusal has already been reported by checkText, and the record
    // is unchanged.
    runValidator(item.id, item.text);
}

void WlanPropertyModel::UpdateGroup8Properties(const ChangedItem &item)
{
    LogScope scope("UpdateGroup8Properties");
    // The type is kept in the session and not in the configuration record. Choosing a file in the
    // second item changes nothing here.
    if (item.id == QEL_GROUP8_PROPERTY_ID_1 && item.position >= 0) {
        m_session.m_nCertificateType = item.position;
        WriteLog("UpdateGroup8Properties : certificate type %d", item.position);
    }
}

// Takes over a network from the site survey as if the user had entered its name, mode and security
// by hand. False means that nothing was applied.
bool WlanPropertyModel::UpdateCurrentConfiguration(int nBssID)
{
    LogScope scope("UpdateCurrentConfiguration");
    // Tests the number against both the array's capacity and the count of entries filled, so
    // neither a stale slot nor one past the end is read.
    if (nBssID < 0 || nBssID >= BSS_MAX_ENTRIES || nBssID >= m_session.m_nNumBSSInfo) {
        WriteLog("UpdateCurrentConfiguration : entry %d out of range", nBssID);
        return false;
    }
    const BSS_INFO &e = m_session.m_BSSInfo[nBssID];
    const int mode = e.byNetworkMode;
    const int security = e.bySecurity;
    SecurityChoice choice{};
    // Entries whose mode and security have no matching authentication and encryption are turned
    // down before anything is changed.
    if (!SurveyedSecurity(mode, security, &choice))
        return false;
    const QString ssid = TextField(e.bySSID, sizeof e.bySSID);
    if (ssid.isEmpty()) {
        WriteLog("UpdateCurrentConfiguration : SSID Name is NULL");
        return false;
    }
    const int auth = choice.authentication;
    const int enc = choice.encryption;
    // The encryption handler expects a position in the allowed list, not a code. Shared Key lists
    // begin at WEP-64, code 1, and WPA lists are taken to begin at TKIP, code 3. AES under
    // WPA2-PSK is code 4, giving position 1. The numbers depend on the order in which
    // AllowedEncryptions lists its codes.
    const int encPosition = auth == 1 ? enc - 1 : (auth >= 2 ? enc - 3 : enc);
    WriteLog("UpdateCurrentConfiguration : entry %d, mode %d, security %d", nBssID, mode, security);

    // All or nothing: a name the SSID check refuses (its message shown)
    // leaves mode and security as they were.
    if (!DataValidation4SSID(ssid)) {
        WriteLog("UpdateCurrentConfiguration : SSID refused, nothing applied");
        return false;
    }
    // The order is fixed: the mode handler resets both security codes, and the authentication
    // handler sets a starting encryption, so each later call refines what the earlier one reset.
    // The text is left empty because these three cases go by position alone.
    UpdateGroup1Properties({QEL_GROUP1_PROPERTY_ID_2, {}, mode});
    UpdateGroup2Properties({QEL_GROUP2_PROPERTY_ID_1, {}, auth});
    UpdateGroup2Properties({QEL_GROUP2_PROPERTY_ID_2, {}, encPosition});
    return true;
}

// ------------------------------------------------------ dialogs of items

bool WlanPropertyModel::ApplyPasswordDialogResult(int id, const QString &text)
{
    // Accepts the five password items, the same ones that notePasswordLocks is given while
    // building. Another item number returns false without a check. After a refusal the message has
    // already been shown, so the caller needs only the result.
    LogScope scope("ApplyPasswordDialogResult");
    bool accepted = false;
    switch (id) {
    case QEL_GROUP2_PROPERTY_ID_4: accepted = DataValidation4PSKKey(text); break;
    case QEL_GROUP2_PROPERTY_ID_5: accepted = DataValidation4WEPKey64bit(text); break;
    case QEL_GROUP2_PROPERTY_ID_6: accepted = DataValidation4WEPKey128bit(text); break;
    case QEL_GROUP2_PROPERTY_ID_8: accepted = DataValidation4EapPassword(text); break;
    case QEL_GROUP5_PROPERTY_ID_3: accepted = DataValidation4AdminPW(text); break;
    default: return false;
    }
    if (accepted)
        setValue(id, text);
    return accepted;
}

bool WlanPropertyModel::PasswordShowLocked(int id, int showPasswordPreference) const
{
    // A lock from the refusal mode overrides the user's preference. Without a lock, a preference
    // of 0 or below also keeps the password hidden.
    if (m_passwordLockedItems.contains(id))
        return true;
    return showPasswordPreference <= 0;
}

// Takes over the three addresses of the dialog, where 'id' must be one of the three address items
// so that the update reaches their shared case.
bool WlanPropertyModel::ApplyIpDialogResult(int id, const Address &ip, const Address &mask, const Address &gateway)
{
    LogScope scope("ApplyIpDialogResult");
    // The former addresses are saved first because they are overwritten before the comparison.
    // False tells the caller that the dialog changed nothing.
    const Address old[3] = {m_sharedAddress[0], m_sharedAddress[1], m_sharedAddress[2]};
    m_sharedAddress[0] = ip;
    m_sharedAddress[1] = mask;
    m_sharedAddress[2] = gateway;
    if (old[0] == ip && old[1] == mask && old[2] == gateway)
        return false;
    // The -1 stands for no list position. The handler reads the new addresses from
    // m_sharedAddress, so that must be filled before this call.
    UpdateGroup3Properties({id, value(id), -1});
    return true;
}

} // namespace wlanui
