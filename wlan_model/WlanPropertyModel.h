#pragma once

#include "PropertyGridAccess.h"
#include "WlanItemIds.h"
#include "WlanRecords.h"
#include "WlanRules.h"

#include <QString>
#include <functional>

class CWlanConfigSession;

// The logic of the WLAN page's two property grids, without widgets: building
// the eight groups from the records read (normalising some values on the
// way), the field checks, the change handlers that keep the items
// consistent while the user edits, applying a surveyed network, and the
// record to send. What a value may be and what goes together is asked of
// WlanRules; this class turns the answers into items, messages and record
// bytes. The records and capability flags are the session's; the page (or
// corvanectl) owns the grids and forwards the user's edits.
namespace wlanui {

// Shows one message with an OK button.
using MessageSink = std::function<void(const QString &text, MessageIcon icon)>;

class WlanPropertyModel
{
public:
    WlanPropertyModel(CWlanConfigSession &session, PropertyGridAccess &grid1, PropertyGridAccess &grid2);

    void SetMessageSink(MessageSink sink) { m_message = std::move(sink); }

    // The grid that holds an item id.
    PropertyGridAccess &GridOf(int id);

    // Empties both grids and builds the eight groups from the session's
    // records, in order; marks the items that show a value they would not
    // take (PropertyGridAccess::SetNote).
    void BuildAll();
    void InitGroup1Properties();
    void InitGroup2Properties();
    void InitGroup3Properties();
    void InitGroup4Properties();
    void InitGroup5Properties();
    void InitGroup6Properties();
    void InitGroup7Properties();
    void InitGroup8Properties();

    // Replaces the working record with the received one carrying the fields
    // of every shown item; every other byte stays as received.
    void SetConfigInformationToSend();

    // Field checks: true when accepted (the cleaned text is then in the item
    // and the field in the working record); false after one message.
    bool DataValidation4SSID(const QString &text);
    bool DataValidation4PinCode(const QString &text);
    bool DataValidation4PSKKey(const QString &text);
    bool DataValidation4WEPKey64bit(const QString &text);
    bool DataValidation4WEPKey128bit(const QString &text);
    bool DataValidation4EapID(const QString &text);
    bool DataValidation4EapPassword(const QString &text);
    bool DataValidation4SystemName(const QString &text);
    bool DataValidation4AdminID(const QString &text);
    bool DataValidation4AdminPW(const QString &text);
    bool DataValidation4ReadCommunityName(const QString &text);
    bool DataValidation4WriteCommunityName(const QString &text);
    bool DataValidation4TrapCommunityName(const QString &text);
    bool DataValidation4TrapIPAddress(const QString &text);
    bool DataValidation4Group1();
    bool DataValidation4Group2();
    // The item the last group check refused, -1 when it accepted all.
    int RefusedItem() const { return m_refusedItem; }

    // A committed change: the item's id, its new text and, for a drop-down,
    // the position chosen in its current list (-1 when none).
    struct ChangedItem
    {
        int id = 0;
        QString text;
        int position = -1;
    };
    // The grid's change notification: reads the item's text and chosen
    // position from its grid and dispatches by id.
    void OnPropertyChanged(int id);
    void Dispatch(const ChangedItem &item);
    void UpdateGroup1Properties(const ChangedItem &item);
    void UpdateGroup2Properties(const ChangedItem &item);
    void UpdateGroup3Properties(const ChangedItem &item);
    void UpdateGroup5Properties(const ChangedItem &item);
    void UpdateGroup6Properties(const ChangedItem &item);
    void UpdateGroup7Properties(const ChangedItem &item);
    void UpdateGroup8Properties(const ChangedItem &item);
    // Applies survey entry nBssID as if the user had chosen its SSID, mode,
    // authentication and encryption in turn. False when the entry cannot be
    // applied: silently, or after the SSID check's message; nothing changed.
    bool UpdateCurrentConfiguration(int nBssID);

    // The password dialog was confirmed with 'text' for item 'id': checked
    // by the item's validator; on acceptance the item shows 'text'.
    bool ApplyPasswordDialogResult(int id, const QString &text);
    // The lock of the password dialog's "Show Password" box, as password
    // item 'id' hands it over: locked when the item was built in refusal
    // mode, otherwise unlocked only when 'showPasswordPreference'
    // (PREFERENCE[3]) is above 0.
    bool PasswordShowLocked(int id, int showPasswordPreference) const;

    // The three addresses the IP address items share: 0 IP address,
    // 1 subnet mask, 2 gateway.
    Address SharedAddress(int which) const { return m_sharedAddress[which]; }
    // The IP address dialog was confirmed: stores the three addresses and,
    // when any changed, runs the group-3 change for item 'id'. True when
    // something changed.
    bool ApplyIpDialogResult(int id, const Address &ip, const Address &mask, const Address &gateway);

    int CertificateType() const;

    // The record code a position of item 2's current list stands for.
    int NetworkModeCodeAt(int position) const;

private:
    WLAN_ADVANCED_CONFIG_INFO &cfg();
    // Shows a message; the log gets 'logged' instead of the text when given.
    void message(const QString &text, MessageIcon icon, const QString &logged = QString());
    void setValue(int id, const QString &text);
    void show(int id, bool shown);
    void enable(int id, bool enabled);
    void setOptions(int id, const QStringList &options);
    QString value(int id);
    void hideItems(int first, int last);
    // Group 1's items that depend on the network mode, as the rules show them.
    void showModeItems();
    // Group 2's secret items: those of the SecretItem bits shown, the rest hidden.
    void showSecretItems(unsigned items);
    bool isShownAndPresent(int id);
    bool runValidator(int id, const QString &text);
    // At save time: an item whose text is still the one it was built with,
    // under the mode and security it was received with, keeps the received
    // field bytes; true when it did (nothing to check).
    bool keepUntouched(int id);
    // Whether the settings that decide what an item's text means (mode,
    // authentication, encryption) are still those received.
    bool meansWhatItMeantWhenReceived(int id) const;
    void noteValuesOutsideTheirItems();
    // Password items just built take the session's refusal mode as their lock.
    void notePasswordLocks(std::initializer_list<int> ids);

    // An item's text check (WlanRules): on acceptance the cleaned text goes
    // into the item and its record field; on refusal its message is shown.
    bool checkText(int id, const QString &text);

    CWlanConfigSession &m_session;
    PropertyGridAccess &m_grid1;
    PropertyGridAccess &m_grid2;
    MessageSink m_message;
    Address m_sharedAddress[3] = {};
    // Password items built while the session was in refusal mode: their
    // "Show Password" stays locked for the item's life.
    QList<int> m_passwordLockedItems;
    int m_refusedItem = -1;
};

} // namespace wlanui
