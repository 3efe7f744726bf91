// The WLAN page's grid logic without widgets: building the groups from a
// record, the field checks, the change cascades, applying a surveyed
// network and the record that goes back to the printer.
#include "CWlanConfigSession.h"
#include "LogCapture.h"
#include "MemoryPropertyGrid.h"
#include "WlanRules.h"
#include "WlanOptionTexts.h"
#include "WlanPropertyModel.h"

#include <QtTest>
#include <algorithm>
#include <cstring>

using namespace wlanui;

namespace {

// One message as the model handed it to the sink. Text and icon stay together because some checks
// refuse with a different icon: a PSK length refusal comes with None, an SSID length refusal with
// Error.
struct Shown
{
    QString text;
    MessageIcon icon;
};

// A session with a record, two grids and the messages shown.
struct Page
{
    CWlanConfigSession session;
    MemoryPropertyGrid grid1, grid2;
    // The model is built from the session and both grids, so these must be declared above it:
    // members are constructed in declaration order and destroyed in reverse.
    WlanPropertyModel model{session, grid1, grid2};
    QList<Shown> messages;

    // Starts from a module with the four capability flags on and a zeroed record, which reads as
    // Infrastructure, Open System, no encryption. A test then changes just the fields or flags it
    // is about, and does so before build().
    Page()
    {
        std::memset(&session.m_ConfigurationInfo, 0, sizeof session.m_ConfigurationInfo);
        std::memset(&session.m_SystemInfo, 0, sizeof session.m_SystemInfo);
        session.m_bWifiDirect = true;
        session.m_bRfModeSelection = true;
        session.m_bSoftAP = true;
        session.m_bSNMPSupport = true;
        // The communities must hold ordinary text here. Once they read "Not supported", building
        // clears the session's SNMP support and disables items 30 to 34.
        setText(cfg().bySNMPGetCommunity, 16, "public");
        setText(cfg().bySNMPSetCommunity, 16, "private");
        setText(cfg().bySNMPTrapCommunity, 16, "trap");
        // The lambda keeps this page's address, so a Page has to stay where it was constructed; a
        // copy or a moved page would still append to the old object's list.
        model.SetMessageSink([this](const QString &t, MessageIcon i) { messages.append({t, i}); });
    }
    // The live record, not the received copy. Written before build() it plays the module's stored
    // state; read afterwards it shows what the model has put there.
    WLAN_ADVANCED_CONFIG_INFO &cfg() { return session.m_ConfigurationInfo; }
    // Fills the rest of the field with zeros. A text as long as the field leaves no terminating
    // zero, and a longer one is cut. Since strlen ends at the first zero, bytes behind a zero
    // cannot be placed with this helper; the byte-for-byte test copies them itself.
    static void setText(uint8_t *field, int width, const char *text)
    {
        std::memset(field, 0, width);
        std::memcpy(field, text, std::min<int>(width, int(std::strlen(text))));
    }
    // As the read does: the untouched copy first, then the builders.
    void build()
    {
        // The copy has to come before BuildAll(), because building rewrites authentication and
        // encryption codes in the live record. Taken afterwards, it would hold the corrected
        // codes, and the save could no longer tell under which security a key was received.
        session.m_ConfigurationInfoReceived = session.m_ConfigurationInfo;
        model.BuildAll();
    }
    // Item ids run on across the two grids, so the id alone finds its grid: items 1 to 26 are
    // built in the first, 27 to 36 in the second.
    MemoryPropertyGrid &grid(int id) { return id >= kFirstGrid2ItemId ? grid2 : grid1; }
    QString value(int id) { return grid(id).Value(id); }
    // Asks for the item's existence first, since the mPOS model leaves some items out altogether.
    // An item counts as shown only if it was built and is not hidden.
    bool shown(int id) { return grid(id).HasItem(id) && grid(id).IsShown(id); }
    bool enabled(int id) { return grid(id).IsEnabled(id); }
    // A pick in the open list, then the grid's notification.
    void choose(int id, const QString &text)
    {
        // Looks the option up by its text because the lists change with mode and capabilities:
        // "WPA-PSK" is the third authentication under Infrastructure but the second under Soft AP.
        const int position = grid(id).Options(id).indexOf(text);
        // A failed QVERIFY2 returns from this helper only. The failure is recorded and nothing is
        // chosen, but the calling test runs on, so later failures in the same test may just follow
        // from this one.
        QVERIFY2(position >= 0, qPrintable(QStringLiteral("%1 not offered by item %2").arg(text).arg(id)));
        grid(id).Choose(id, position);
        // The notification carries only the id, so the grid must already hold the new choice when
        // the model is told.
        model.OnPropertyChanged(id);
    }
    // Sets the text directly, without the typing limit a user would meet: a 32-character SSID gets
    // in although the item's limit is 31. That is how the checks can be given texts that are too
    // long.
    void type(int id, const QString &text)
    {
        grid(id).SetValue(id, text);
        model.OnPropertyChanged(id);
    }
    // Lists the visible items that depend on the chosen security, in ascending id order. In the
    // expectations 8 is the EAP mode, 9 the PSK, 10 and 11 the WEP-64 and WEP-128 keys, 12 the EAP
    // ID and 13 the EAP password.
    QList<int> shownKeyItems()
    {
        QList<int> ids;
        for (int id = QEL_GROUP2_PROPERTY_ID_3; id <= QEL_GROUP2_PROPERTY_ID_8; ++id)
            if (shown(id))
                ids << id;
        return ids;
    }
    // Comparing this whole list checks the number of messages as well as their wording, so a
    // second, unexpected message fails the test too.
    QStringList texts() const
    {
        QStringList t;
        for (const Shown &s : messages)
            t << s.text;
        return t;
    }
};

} // namespace

// Qt Test runs the private slots in declaration order and feeds a slot with the rows of the slot
// named like it plus "_data", so the two names must stay in step. The tests each set up their own
// Page, change the record, build, act as the user would through choose() or type(), and then
// compare grid, record and messages. No state passes from one test or row to the next.
class TestWlanPropertyModel : public QObject
{
    Q_OBJECT

private slots:
    void buildsEveryItemInOrder();
    void nothingIsChangedAfterBuilding_data();
    void nothingIsChangedAfterBuilding();
    void securityNormalisation_data();
    void securityNormalisation();
    void securityRulesAgree();
    void groupOneValues_data();
    void groupOneValues();
    void unsupportedSnmpAndFrequency();
    void mposModelLeavesItemsOut();
    void validators_data();
    void validators();
    void eapIdRefusalKeepsPasswordDisabled();
    void modeCascade();
    void softApAuthenticationPositions();
    void modeListWithoutWifiDirectPicksTheChosenMode();
    void encryptionChoiceShowsItsKey();
    void numberClamps_data();
    void numberClamps();
    void ipDialogChangesOnlyWhatDiffers();
    void surveyedNetwork_data();
    void surveyedNetwork();
    void mergeKeepsHiddenAndUninterpretedBytes();
    void groupValidationSkipsHiddenAndDisabled();
    void untouchedTextGoesBackByteForByte_data();
    void untouchedTextGoesBackByteForByte();
    void keyShownForAnotherSecurityIsChecked_data();
    void keyShownForAnotherSecurityIsChecked();
    void passwordDialogResult();
    void typingLimitIsWhatTheCheckAccepts_data();
    void typingLimitIsWhatTheCheckAccepts();
    void keysNeverReachTheLog_data();
    void keysNeverReachTheLog();
    void passwordShowLock_data();
    void passwordShowLock();
};

// Pins down the item and group numbers that the other tests use as bare figures. If an item is
// added or moved, this test fails first and shows the new numbering.
void TestWlanPropertyModel::buildsEveryItemInOrder()
{
    Page p;
    p.build();
    QList<int> expected1, expected2;
    for (int id = 1; id <= 26; ++id)
        expected1 << id;
    for (int id = 27; id <= 36; ++id)
        expected2 << id;
    QCOMPARE(p.grid1.ItemIds(), expected1);
    QCOMPARE(p.grid2.ItemIds(), expected2);
    QCOMPARE(p.grid1.GroupIds(), (QList<int>{10000, 10001, 10002, 10003, 10004}));
    QCOMPARE(p.grid2.GroupIds(), (QList<int>{10005, 10006, 10007}));
    QCOMPARE(p.grid1.GroupLabel(10001), QStringLiteral("WLAN Security Configuration"));
    QCOMPARE(p.grid1.Kind(1), ItemKind::Bss);
    QCOMPARE(p.grid1.Kind(9), ItemKind::Password);
    QCOMPARE(p.grid1.Spec(9).maxLength, 63);
    QCOMPARE(p.grid1.Kind(15), ItemKind::IpAddress);
    // Five places, enough for the five digits of the largest 16-bit port number; the value itself
    // is limited later, when the change is handled.
    QCOMPARE(p.grid1.Spec(18).mask, QStringLiteral("ddddd"));
    QCOMPARE(p.grid1.Spec(22).mask.size(), 63);
    QCOMPARE(p.grid2.Spec(34).mask, QStringLiteral("d**************"));
    QCOMPARE(p.grid1.Spec(5).description, QStringLiteral("Enter 4 or 8 digits for PIN Code."));
    QCOMPARE(p.grid2.Kind(36), ItemKind::File);
    // With Wi-Fi Direct present, an entry's position equals its mode code: Infrastructure 0, Adhoc
    // 1, Wi-Fi Direct 2, Soft AP 3. The list without Wi-Fi Direct breaks that match and has a test
    // of its own.
    QCOMPARE(p.grid1.Options(2), (QStringList{"Infrastructure", "Adhoc", "Wi-Fi Direct", "Soft AP"}));
    QCOMPARE(p.session.m_nCertificateType, 0);
    QCOMPARE(p.value(35), QStringLiteral("CA"));
    // Rebuilding empties the grids first.
    p.build();
    QCOMPARE(p.grid1.ItemIds(), expected1);
}

// Every item is built with the text it shows: nothing is drawn as changed
// before the user changes it, also where a value is not supported.
void TestWlanPropertyModel::nothingIsChangedAfterBuilding_data()
{
    QTest::addColumn<bool>("snmp");
    QTest::addColumn<int>("snmpSwitch");
    QTest::newRow("SNMP supported") << true << 1;
    QTest::newRow("SNMP switch code 2") << true << 2;
    QTest::newRow("communities not supported") << false << 0;
}

// An item that is first created with one text and then corrected to another would count as
// modified. This would draw it as changed and, at the save, treat it as edited by the user.
void TestWlanPropertyModel::nothingIsChangedAfterBuilding()
{
    QFETCH(bool, snmp);
    QFETCH(int, snmpSwitch);
    Page p;
    p.cfg().bySNMP = uint8_t(snmpSwitch);
    if (!snmp) {
        Page::setText(p.cfg().bySNMPGetCommunity, 16, "Not supported");
        Page::setText(p.cfg().bySNMPSetCommunity, 16, "Not supported");
        Page::setText(p.cfg().bySNMPTrapCommunity, 16, "Not supported");
    }
    p.build();
    for (MemoryPropertyGrid *g : {&p.grid1, &p.grid2})
        for (int id : g->ItemIds())
            QVERIFY2(!g->IsModified(id), qPrintable(QString::number(id)));
    // Switch codes 0 and 1 are the two real settings; a higher code, such as 2 in the second row,
    // means no SNMP, just like communities reading "Not supported".
    const bool supported = snmp && snmpSwitch <= 1;
    // Compares two booleans, so it fails in both directions: when the text is missing on an
    // unsupported module and when it appears on a supported one.
    QCOMPARE(p.value(31) == QStringLiteral("Not Supported"), !supported);
    QCOMPARE(p.enabled(34), supported);
}

// Codes used in these rows: authentication 0 Open System, 1 Shared Key, 2 WPA-PSK, 3 WPA2-PSK, 4
// WPA-EAP, 5 WPA2-EAP; encryption 0 None, 1 WEP-64, 2 WEP-128, 3 TKIP, 4 AES, 5 AES + TKIP. A row
// gives the stored codes, then the pair and texts expected after building.
void TestWlanPropertyModel::securityNormalisation_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("auth");
    QTest::addColumn<int>("enc");
    QTest::addColumn<QByteArray>("wepKey");
    QTest::addColumn<int>("wantAuth");
    QTest::addColumn<int>("wantEnc");
    QTest::addColumn<QString>("authText");
    QTest::addColumn<QString>("encText");
    QTest::addColumn<bool>("encEnabled");
    QTest::addColumn<QList<int>>("keyItems");

    // AES does not go with Open System. Since an encryption other than None was stored, the result
    // is a WEP one, and the five-character key makes it WEP-64.
    QTest::newRow("infra open, enc 4 -> WEP-64") << 0 << 0 << 4 << QByteArray("abcde") << 0 << 1 << "Open System" << "WEP-64" << true << QList<int>{10};
    // The stored key's length outweighs the stored code: 13 characters only fit WEP-128, so code 1
    // becomes 2.
    QTest::newRow("infra open, enc 1, long key -> WEP-128") << 0 << 0 << 1 << QByteArray("abcdefghijklm") << 0 << 2 << "Open System" << "WEP-128" << true << QList<int>{11};
    QTest::newRow("infra open none") << 0 << 0 << 0 << QByteArray() << 0 << 0 << "Open System" << "None" << true << QList<int>{};
    // Ten hex digits are a WEP-64 key written out, so the stored WEP-128 code 2 goes down to 1.
    QTest::newRow("shared key enc 2 short key -> WEP-64") << 0 << 1 << 2 << QByteArray("0123456789") << 1 << 1 << "Shared Key" << "WEP-64" << true << QList<int>{10};
    QTest::newRow("WPA-PSK enc 1 -> TKIP") << 0 << 2 << 1 << QByteArray() << 2 << 3 << "WPA-PSK" << "TKIP" << true << QList<int>{9};
    // Under WPA2-PSK a stored None becomes AES, whereas WPA-PSK falls back to TKIP, as the row
    // above and the Soft AP row below show.
    QTest::newRow("WPA2-PSK enc 0 -> AES") << 0 << 3 << 0 << QByteArray() << 3 << 4 << "WPA2-PSK" << "AES" << true << QList<int>{9};
    QTest::newRow("WPA2-EAP enc 2 -> TKIP") << 0 << 5 << 2 << QByteArray() << 5 << 3 << "WPA2-EAP" << "TKIP" << true << QList<int>{8, 12, 13};
    // A code above the known ones stays in the record as it is, 7 here, although the list shows
    // "Shared Key". The encryption item is disabled and no key is offered until the user picks a
    // known authentication.
    QTest::newRow("infra auth 7 shows Shared Key") << 0 << 7 << 0 << QByteArray() << 7 << 0 << "Shared Key" << "None" << false << QList<int>{};
    // Soft AP does not offer the EAP methods, so the stored one gives way to Open System with no
    // encryption, and the encryption item has nothing left to choose from.
    QTest::newRow("soft AP WPA-EAP -> open none") << 3 << 4 << 3 << QByteArray() << 0 << 0 << "Open System" << "None" << false << QList<int>{};
    QTest::newRow("soft AP WPA-PSK enc 0 -> TKIP") << 3 << 2 << 0 << QByteArray() << 2 << 3 << "WPA-PSK" << "TKIP" << true << QList<int>{9};
    // Adhoc offers Open System and Shared Key only. Loading a stored WPA2 ends on Shared Key,
    // unlike picking Adhoc on the page, which ends on Open System.
    QTest::newRow("adhoc WPA2 -> shared WEP-64") << 1 << 3 << 4 << QByteArray("abcde") << 1 << 1 << "Shared Key" << "WEP-64" << true << QList<int>{10};
    // With no key stored there is no length to go by, and the unsuitable code 5 becomes WEP-64.
    // The mode code 5 is unknown too, yet the security items still work.
    QTest::newRow("mode 5 open enc 5 -> WEP-64") << 5 << 0 << 5 << QByteArray() << 0 << 1 << "Open System" << "WEP-64" << true << QList<int>{10};
}

void TestWlanPropertyModel::securityNormalisation()
{
    QFETCH(int, mode);
    QFETCH(int, auth);
    QFETCH(int, enc);
    QFETCH(QByteArray, wepKey);
    Page p;
    p.cfg().byNetworkMode = uint8_t(mode);
    p.cfg().byAuthentication = uint8_t(auth);
    p.cfg().byEncryption = uint8_t(enc);
    Page::setText(p.cfg().byWEP_Key0, 26, wepKey.constData());
    p.build();
    // QTEST compares with the row's column of the given name, which is why the expected columns
    // are not fetched at the top of the function.
    QTEST(int(p.cfg().byAuthentication), "wantAuth");
    QTEST(int(p.cfg().byEncryption), "wantEnc");
    QTEST(p.value(6), "authText");
    QTEST(p.value(7), "encText");
    QTEST(p.enabled(7), "encEnabled");
    QTEST(p.shownKeyItems(), "keyItems");
    // The received copy is never normalised.
    QCOMPARE(int(p.session.m_ConfigurationInfoReceived.byAuthentication), auth);
}

void TestWlanPropertyModel::groupOneValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("adhocChannel");
    QTest::addColumn<QByteArray>("p2pChannel");
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<QString>("adhocText");
    QTest::addColumn<QString>("p2pText");
    QTest::addColumn<QList<int>>("shownItems");

    // The Adhoc channel is limited at the top only: 20 is shown as 14, while 0 in the next row is
    // shown as 0.
    QTest::newRow("adhoc 20 shows 14") << 1 << 20 << QByteArray("6") << "Adhoc" << "14" << "6" << QList<int>{3};
    QTest::newRow("adhoc 0 shows 0") << 1 << 0 << QByteArray("6") << "Adhoc" << "0" << "6" << QList<int>{3};
    // A Wi-Fi Direct channel is stored as text and has to be one the list offers. Neither "13" nor
    // an empty text is, so channel 1 is shown instead.
    QTest::newRow("wfd channel 13 shows 1") << 2 << 3 << QByteArray("13") << "Wi-Fi Direct" << "3" << "1" << QList<int>{4, 5};
    QTest::newRow("wfd empty channel shows 1") << 2 << 3 << QByteArray() << "Wi-Fi Direct" << "3" << "1" << QList<int>{4, 5};
    QTest::newRow("infrastructure") << 0 << 3 << QByteArray("11") << "Infrastructure" << "3" << "11" << QList<int>{};
    // An unknown mode matches no list entry, so the mode text is empty and items 3 to 5 are
    // hidden, but the channel texts are still filled in.
    QTest::newRow("mode 5 empty, all hidden") << 5 << 3 << QByteArray("6") << "" << "3" << "6" << QList<int>{};
}

// Covers the items that depend on the mode: 3 is the Adhoc channel, 4 and 5 are the Wi-Fi Direct
// channel and PIN. Hidden items are checked for their text as well, because a later mode change
// brings them into view.
void TestWlanPropertyModel::groupOneValues()
{
    QFETCH(int, mode);
    QFETCH(int, adhocChannel);
    QFETCH(QByteArray, p2pChannel);
    QFETCH(QList<int>, shownItems);
    Page p;
    p.cfg().byNetworkMode = uint8_t(mode);
    p.cfg().byAdhocChannel = uint8_t(adhocChannel);
    Page::setText(p.cfg().byP2P_Channel, 3, p2pChannel.constData());
    p.build();
    QTEST(p.value(2), "modeText");
    QTEST(p.value(3), "adhocText");
    QTEST(p.value(4), "p2pText");
    QList<int> shown;
    for (int id = 3; id <= 5; ++id)
        if (p.shown(id))
            shown << id;
    QCOMPARE(shown, shownItems);
    // Adhoc and Soft AP take no IP assignment choice.
    QCOMPARE(p.enabled(14), mode != 1 && mode != 3);
}

void TestWlanPropertyModel::unsupportedSnmpAndFrequency()
{
    {
        Page p;
        for (uint8_t *f : {p.cfg().bySNMPGetCommunity, p.cfg().bySNMPSetCommunity, p.cfg().bySNMPTrapCommunity})
            Page::setText(f, 16, "Not supported");
        p.build();
        // The constructor had set this flag, so it is the build that cleared it after reading the
        // communities.
        QVERIFY(!p.session.m_bSNMPSupport);
        for (int id = 30; id <= 34; ++id) {
            QCOMPARE(p.value(id), QStringLiteral("Not Supported"));
            QVERIFY(!p.enabled(id));
        }
        // Item 27 sits in the same grid but does not belong to SNMP, so it has to stay usable.
        QVERIFY(p.enabled(27));
    }
    {
        Page p;
        // Here the communities are ordinary texts and the switch code alone takes SNMP away.
        // Telnet's code does the same to item 28, while item 27 with code 1 reads "Enable".
        p.cfg().bySNMP = 2;
        p.cfg().byTelnet = 0x0A;
        p.cfg().byWebSSL = 1;
        p.build();
        QCOMPARE(p.value(27), QStringLiteral("Enable"));
        QCOMPARE(p.value(28), QStringLiteral("Not Supported"));
        QVERIFY(!p.enabled(28));
        QCOMPARE(p.value(33), QStringLiteral("Not Supported"));
        QVERIFY(!p.enabled(31));
    }
    {
        // Frequency choice only with both capabilities; an unknown code
        // shows the first option, disabled.
        Page p;
        p.cfg().byRFMode = 2;
        p.session.m_bRfModeSelection = false;
        p.build();
        QCOMPARE(p.value(26), QStringLiteral("2.4GHz"));
        QVERIFY(!p.enabled(26));
        // Showing the first option is display only. The stored code 2 stays in the record, so a
        // module without the choice does not get its frequency setting altered by opening the
        // page.
        QCOMPARE(int(p.cfg().byRFMode), 2);
        Page q;
        // The counterpart with the capability present: code 3 has an entry of its own, is shown by
        // its text and can be changed.
        q.cfg().byRFMode = 3;
        q.build();
        QCOMPARE(q.value(26), QStringLiteral("2.4GHz/5Ghz (Priority: 5GHz)"));
        QVERIFY(q.enabled(26));
    }
}

// The mPOS flag must be set before building, since it decides which items are created at all.
// Group 10003 is missing, together with items 18 to 21, 25 and 26; the ids of the remaining items
// do not move up.
void TestWlanPropertyModel::mposModelLeavesItemsOut()
{
    Page p;
    p.session.m_bMPOSModel = true;
    p.build();
    QCOMPARE(p.grid1.GroupIds(), (QList<int>{10000, 10001, 10002, 10004}));
    for (int id : {18, 19, 20, 21, 25, 26})
        QVERIFY2(!p.grid1.HasItem(id), qPrintable(QString::number(id)));
    // The network name loses its survey item kind here and becomes a plain text entry with a mask.
    QCOMPARE(p.grid1.Kind(1), ItemKind::MaskedText);
    QCOMPARE(p.grid1.Spec(1).description, QStringLiteral("Enter a sequence of up to 32 letters."));
    QCOMPARE(p.grid1.Spec(22).mask.size(), 32);
    QVERIFY(!p.enabled(35));
    QVERIFY(!p.enabled(36));
}

// An empty message means that the input is accepted, and the last column then gives the text after
// clean-up. For a refusal that column stays empty and the message and icon are compared instead.
void TestWlanPropertyModel::validators_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("mpos");
    QTest::addColumn<QString>("messageText");   // empty: accepted
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("stored");        // item text after acceptance

    const int err = int(MessageIcon::Error), none = int(MessageIcon::None);
    const QString s31(31, u's'), s32(32, u's');
    QTest::newRow("ssid 31") << 1 << s31 << false << "" << 0 << s31;
    // The field is 32 bytes wide, but one byte is kept for the terminating zero, so 31 is the
    // longest name taken.
    QTest::newRow("ssid 32") << 1 << s32 << false << "SSID LENGTH ERROR (32)" << err << "";
    QTest::newRow("ssid blanks only") << 1 << "   " << false << "SSID LENGTH ERROR (0)" << err << "";
    QTest::newRow("ssid trimmed") << 1 << "  shop wifi " << false << "" << 0 << "shop wifi";
    // The limit counts UTF-8 bytes while the message counts characters: 16 letters of two bytes
    // each are 32 bytes, over the 31 allowed, and the message says 16.
    QTest::newRow("ssid multibyte over 31 bytes") << 1 << QString(16, QChar(0xe9)) << false << "SSID LENGTH ERROR (16)" << err << "";
    // Blanks are taken out before the PIN's length is looked at, so five typed characters become
    // four digits; 4 and 8 digits are the lengths accepted.
    QTest::newRow("pin two pairs") << 5 << "12 34" << false << "" << 0 << "1234";
    QTest::newRow("pin 3 digits") << 5 << "123" << false << "PIN CODE LENGTH ERROR. (3)" << err << "";
    QTest::newRow("pin 8 digits") << 5 << "12345678" << false << "" << 0 << "12345678";
    // A PSK length refusal comes without an error icon, whereas the refusal for a character
    // outside ASCII two rows down has one.
    QTest::newRow("psk 7") << 9 << "1234567" << false << "PSK KEY LENGTH ERROR (7)" << none << "";
    QTest::newRow("psk 63") << 9 << QString(63, u'k') << false << "" << 0 << QString(63, u'k');
    // The 64-digit hex form of a key is refused; only a passphrase of up to 63 characters fits
    // this item.
    QTest::newRow("psk 64 hex") << 9 << QString(64, u'a') << false << "PSK KEY LENGTH ERROR (64)" << none << "";
    QTest::newRow("psk non-ascii") << 9 << QStringLiteral("passw\u00f6rd") << false << QStringLiteral("PSK KEY VALUE ERROR (0xf6, \u00f6)") << err << "";
    QTest::newRow("wep64 five") << 10 << "a-_9Z" << false << "" << 0 << "a-_9Z";
    QTest::newRow("wep64 four") << 10 << "abcd" << false << "WEP-64 KEY LENGTH ERROR (4)" << err << "";
    QTest::newRow("wep64 bad char") << 10 << "ab!de" << false << "WEP-64  KEY VALUE ERROR (0x21, !)" << err << "";
    QTest::newRow("wep64 hex") << 10 << "0a1B2c3D4e" << false << "" << 0 << "0a1B2c3D4e";
    // Ten characters are read as five hex pairs: 0a, 1b, 2c, 3d, 4g. In the last one the 4 is the
    // high digit, giving 40, and g is no hex digit, giving -1, printed as ffffffff.
    QTest::newRow("wep64 last pair bad") << 10 << "0a1b2c3d4g" << false << "WEP-64  KEY VALUE ERROR (40) (ffffffff)" << err << "";
    QTest::newRow("wep64 blanks removed") << 10 << "ab cde" << false << "" << 0 << "abcde";
    QTest::newRow("wep128 13") << 11 << "abcdefghijklm" << false << "" << 0 << "abcdefghijklm";
    QTest::newRow("wep128 26 hex") << 11 << QString(26, u'f') << false << "" << 0 << QString(26, u'f');
    // A WEP-128 key has either 13 characters or 26 hex digits; 14 fits neither, so the length is
    // refused before the characters matter.
    QTest::newRow("wep128 14") << 11 << "abcdefghijklmn" << false << "WEP-128 KEY LENGTH ERROR (14)" << err << "";
    QTest::newRow("eap id empty") << 12 << " " << false << "EAP ID LENGTH ERROR (0)" << err << "";
    QTest::newRow("eap id blanks removed") << 12 << "field tech" << false << "" << 0 << "fieldtech";
    // The figure in this message is one above the text's own length: 32 characters give 33. The
    // system name, user password and community rows count likewise, while an empty text gives 0.
    QTest::newRow("eap id 32") << 12 << s32 << false << "EAP ID LENGTH ERROR (33)" << err << "";
    QTest::newRow("eap password empty") << 13 << "" << false << "EAP PASSWORD LENGTH ERROR (0)" << err << "";
    QTest::newRow("system name 40") << 22 << QString(40, u'n') << false << "" << 0 << QString(40, u'n');
    QTest::newRow("system name 40 mpos") << 22 << QString(40, u'n') << true << "SYSTEM NAME LENGTH ERROR (41)" << err << "";
    QTest::newRow("system name 63") << 22 << QString(63, u'n') << false << "" << 0 << QString(63, u'n');
    QTest::newRow("system name empty") << 22 << "" << false << "SYSTEM NAME LENGTH ERROR (0)" << err << "";
    QTest::newRow("user id blanks") << 23 << "ad min" << false << "" << 0 << "admin";
    QTest::newRow("user password 32") << 24 << s32 << false << "USER PASSWORD LENGTH ERROR (33)" << err << "";
    // Blanks count as part of a password and are kept, unlike in the user ID two rows up, where
    // they are removed.
    QTest::newRow("user password keeps blanks") << 24 << "a b" << false << "" << 0 << "a b";
    QTest::newRow("read community 15") << 31 << QString(15, u'c') << false << "" << 0 << QString(15, u'c');
    QTest::newRow("read community 16") << 31 << QString(16, u'c') << false << "Community Name LENGTH ERROR (Read) (17)" << err << "";
    QTest::newRow("write community empty") << 32 << "" << false << "Community Name LENGTH ERROR (Write) (0)" << err << "";
    QTest::newRow("trap community 16") << 33 << QString(16, u'c') << false << "Trap Community Name LENGTH ERROR (17)" << err << "";
    // A number above 255 is lowered to 255 rather than refused, so 300 is stored as 255.
    QTest::newRow("trap ip 300") << 34 << "10.0.0.300" << false << "" << 0 << "10.0.0.255";
    // Three dots satisfy the dot count. The empty part between the double dots drops out, which
    // leaves 10 and 5, and the missing numbers are filled up with 0.
    QTest::newRow("trap ip double dot") << 34 << "10..5." << false << "" << 0 << "10.5.0.0";
    QTest::newRow("trap ip four dots") << 34 << "10..0.5." << false << "TRAP IP ADDRESS FORMAT ERROR (4)" << err << "";
    QTest::newRow("trap ip two dots") << 34 << "10.0.5" << false << "TRAP IP ADDRESS FORMAT ERROR (2)" << err << "";
    QTest::newRow("trap ip letter") << 34 << "10.0.x.1" << false << "TRAP IP ADDRESS FORMAT ERROR (0x78, x)" << err << "";
    // The length is looked at before the dots: this text has none at all, yet the message is about
    // its 16 characters.
    QTest::newRow("trap ip too long") << 34 << "1234567890123456" << false << "Trap IP Address LENGTH ERROR (16)" << err << "";
}

void TestWlanPropertyModel::validators()
{
    QFETCH(int, id);
    QFETCH(QString, input);
    QFETCH(bool, mpos);
    QFETCH(QString, messageText);
    QFETCH(QString, stored);
    Page p;
    p.session.m_bMPOSModel = mpos;
    p.cfg().byAuthentication = 4;   // WPA-EAP: the EAP items exist and are shown
    p.cfg().byEncryption = 3;
    // Without a stored EAP ID the EAP password item would be disabled, so the rows for item 13
    // need this one.
    Page::setText(p.cfg().szEAP_Id, 32, "old");
    p.build();
    // Taken after building, so that codes corrected by the build do not show up as a difference
    // caused by the refused input.
    const WLAN_ADVANCED_CONFIG_INFO before = p.session.m_ConfigurationInfo;
    const QString textBefore = p.value(id);
    p.type(id, input);
    if (messageText.isEmpty()) {
        QVERIFY2(p.messages.isEmpty(), qPrintable(p.texts().join('|')));
        QCOMPARE(p.value(id), stored);
        // Accepted text has to arrive in the record as well as in the grid. The trap address is
        // kept as four binary bytes instead of characters, so it is read back through Ipv4Text.
        if (id != 34) {
            const char *name = FieldNameOf(id);
            const wlan::ConfigField *f = wlan::FindConfigField(QLatin1String(name));
            QVERIFY(f);
            QCOMPARE(wlan::FieldDisplayText(*f, p.session.m_ConfigurationInfo), stored);
        } else {
            QCOMPARE(wlan::Ipv4Text(p.cfg().byTrapIP), stored);
        }
    } else {
        QCOMPARE(p.texts(), QStringList{messageText});
        QTEST(int(p.messages.first().icon), "icon");
        // Nothing reaches the record; the item keeps what was typed.
        QVERIFY(std::memcmp(&before, &p.session.m_ConfigurationInfo, sizeof before) == 0);
        // Typing leaves a refused text in the item for the user to correct. The password dialog
        // behaves differently: there a refusal leaves the item's old text.
        QCOMPARE(p.value(id), input);
        Q_UNUSED(textBefore);
    }
}

// The password item is usable only while the EAP ID item holds something. It follows the text on
// the page, not the record: after the refused empty ID the record still has "tech", yet the
// password is disabled.
void TestWlanPropertyModel::eapIdRefusalKeepsPasswordDisabled()
{
    Page p;
    p.cfg().byAuthentication = 5;
    p.cfg().byEncryption = 4;
    p.build();
    QVERIFY(!p.enabled(13));   // no EAP ID stored
    p.type(12, "tech");
    QVERIFY(p.enabled(13));
    p.type(12, "");
    QCOMPARE(p.texts(), QStringList{"EAP ID LENGTH ERROR (0)"});
    QVERIFY(!p.enabled(13));
    QCOMPARE(wlan::TextField(p.cfg().szEAP_Id, 32), QStringLiteral("tech"));
}

void TestWlanPropertyModel::securityRulesAgree()
{
    // Whatever a module stored, the builder ends on a pair a pick could give
    // (or on a code above the known ones, left for the user to replace), and
    // every pick is a pair the builder keeps as it is.
    for (int mode : {0, 1, 2, 3, 9}) {
        // Mode 9 stands for a code outside the known four; it too must offer something, or the
        // user could not get away from it.
        const std::vector<int> offered = OfferedAuthentications(mode);
        QVERIFY(!offered.empty());
        for (int auth : offered) {
            const int start = StartingEncryption(mode, auth);
            const std::vector<int> allowed = AllowedEncryptions(mode, auth);
            QVERIFY2(std::find(allowed.begin(), allowed.end(), start) != allowed.end(),
                     qPrintable(QStringLiteral("mode %1 auth %2").arg(mode).arg(auth)));
            // Feeds a fresh pick back in as if a module had stored it. If the builder changed the
            // pair, a configuration saved from this page would look different when read again.
            const SecurityChoice again = NormaliseStoredSecurity(mode, auth, start);
            QCOMPARE(again.authentication, auth);
            QCOMPARE(again.encryption, start);
            // Only an encryption of None may go without a secret item. Otherwise the user would
            // pick a security whose key is nowhere to be entered, or see a key field that has no
            // use.
            QCOMPARE(SecretItemsFor(auth, start) == 0, start == 0);
        }
        // Runs to 7, two codes beyond the last known one for authentication and encryption, so
        // that the fallback for unknown values is covered as well.
        for (int auth = 0; auth <= 7; ++auth) {
            for (int enc = 0; enc <= 7; ++enc) {
                const SecurityChoice n = NormaliseStoredSecurity(mode, auth, enc);
                const QString where = QStringLiteral("mode %1 stored %2/%3").arg(mode).arg(auth).arg(enc);
                // Correcting a corrected pair must change nothing, so loading the same record
                // again cannot shift it step by step.
                const SecurityChoice twice = NormaliseStoredSecurity(mode, n.authentication, n.encryption);
                QVERIFY2(twice.authentication == n.authentication && twice.encryption == n.encryption, qPrintable(where));
                // An unknown authentication is handed back untouched together with its encryption.
                // It is not among the offered ones, so the check after this must be skipped for
                // it.
                if (n.authentication > 5) {
                    QVERIFY2(n.authentication == auth && n.encryption == enc, qPrintable(where));
                    continue;
                }
                QVERIFY2(std::find(offered.begin(), offered.end(), n.authentication) != offered.end(), qPrintable(where));
            }
        }
    }
}

void TestWlanPropertyModel::modeCascade()
{
    Page p;
    p.cfg().byNetworkMode = 0;
    p.cfg().byIPConfigMode = 1;
    p.cfg().byAuthentication = 3;
    p.cfg().byEncryption = 4;
    p.build();
    // IP mode 1 is DHCP, under which the address items are disabled.
    QVERIFY(!p.enabled(15));

    // One pick sets off the whole chain: Adhoc takes manual addresses only, so DHCP is replaced,
    // the choice is locked and the address becomes editable. WPA2 is not offered either, so the
    // security goes to Open System without encryption.
    p.choose(2, "Adhoc");
    QCOMPARE(int(p.cfg().byNetworkMode), 1);
    QCOMPARE(int(p.cfg().byIPConfigMode), 0);
    QVERIFY(p.shown(3));
    QVERIFY(!p.enabled(14));
    QCOMPARE(p.value(14), QStringLiteral("Manual"));
    QVERIFY(p.enabled(15));
    QCOMPARE(p.grid1.Options(6), (QStringList{"Open System", "Shared Key"}));
    QCOMPARE(p.value(6), QStringLiteral("Open System"));
    QCOMPARE(p.value(7), QStringLiteral("None"));
    QCOMPARE(int(p.cfg().byAuthentication), 0);
    QCOMPARE(p.shownKeyItems(), QList<int>{});

    p.choose(2, "Infrastructure");
    // Going back unlocks the IP choice but does not bring the earlier DHCP back. The cascade
    // changes values for good and keeps no memory of what stood there before.
    QVERIFY(p.enabled(14));
    QCOMPARE(p.value(14), QStringLiteral("Manual"));
    QVERIFY(!p.shown(3));
    QCOMPARE(p.grid1.Options(6).size(), 6);

    p.choose(2, "Wi-Fi Direct");
    QVERIFY(p.shown(4) && p.shown(5));
    p.choose(4, "11");
    // The channel is stored as characters padded with zeros to three bytes. The explicit length
    // makes the comparison include the padding, which a plain string literal would cut off.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.cfg().byP2P_Channel), 3), QByteArray("11\0", 3));

    p.choose(2, "Soft AP");
    QVERIFY(!p.enabled(7));
    QVERIFY(!p.enabled(14));
    QCOMPARE(p.grid1.Options(6), (QStringList{"Open System", "WPA-PSK", "WPA2-PSK"}));
    // The mode item began as Infrastructure and now reads Soft AP, so it counts as changed after
    // several picks.
    QVERIFY(p.grid1.IsModified(2));
}

// The Soft AP list leaves Shared Key out, so positions and codes part ways: WPA-PSK is at position
// 1 with code 2, WPA2-PSK at position 2 with code 3. Storing the position would save the wrong
// security.
void TestWlanPropertyModel::softApAuthenticationPositions()
{
    Page p;
    p.cfg().byNetworkMode = 3;
    p.build();
    p.choose(6, "WPA-PSK");
    QCOMPARE(int(p.cfg().byAuthentication), 2);
    QCOMPARE(int(p.cfg().byEncryption), 3);
    QCOMPARE(p.shownKeyItems(), QList<int>{9});
    p.choose(6, "WPA2-PSK");
    QCOMPARE(int(p.cfg().byAuthentication), 3);
    QCOMPARE(p.value(7), QStringLiteral("AES"));
    p.choose(6, "Open System");
    // Open System under Soft AP has no encryption, so the item drops from AES to None and is
    // locked, and the PSK goes out of sight.
    QCOMPARE(int(p.cfg().byEncryption), 0);
    QVERIFY(!p.enabled(7));
    QCOMPARE(p.shownKeyItems(), QList<int>{});
}

void TestWlanPropertyModel::modeListWithoutWifiDirectPicksTheChosenMode()
{
    // Without Wi-Fi Direct the list reads Infrastructure, Adhoc, Soft AP:
    // the third entry is Soft AP, not Wi-Fi Direct.
    Page p;
    p.session.m_bWifiDirect = false;
    p.build();
    QCOMPARE(p.grid1.Options(2), (QStringList{"Infrastructure", "Adhoc", "Soft AP"}));
    p.choose(2, "Soft AP");
    QCOMPARE(int(p.cfg().byNetworkMode), 3);
    QCOMPARE(p.value(2), QStringLiteral("Soft AP"));
    // Had the position 2 been taken as the mode code, the page would now be in Wi-Fi Direct and
    // would show its channel.
    QVERIFY(!p.shown(4));
}

void TestWlanPropertyModel::encryptionChoiceShowsItsKey()
{
    Page p;
    p.build();
    // The page was built with Open System and None, but picking Open System starts at WEP-64.
    // Loading keeps a stored None, while a pick sets the starting encryption of the
    // authentication.
    p.choose(6, "Open System");
    QCOMPARE(p.value(7), QStringLiteral("WEP-64"));
    QCOMPARE(p.shownKeyItems(), QList<int>{10});
    p.choose(7, "WEP-128");
    QCOMPARE(int(p.cfg().byEncryption), 2);
    QCOMPARE(p.shownKeyItems(), QList<int>{11});
    p.choose(6, "Shared Key");
    // Picking an authentication goes back to its starting encryption, WEP-64 for Shared Key, so
    // WEP-128 has to be chosen again.
    p.choose(7, "WEP-128");
    QCOMPARE(int(p.cfg().byEncryption), 2);
    p.choose(6, "WPA2-EAP");
    QCOMPARE(p.shownKeyItems(), (QList<int>{8, 12, 13}));
    p.choose(7, "AES + TKIP");
    QCOMPARE(int(p.cfg().byEncryption), 5);
    p.choose(8, "EAP-TLS");
    QCOMPARE(int(p.cfg().byEAPMode), 2);
}

// Out-of-range numbers are corrected without a message. Item 18 is the port and item 25 the
// inactivity time.
void TestWlanPropertyModel::numberClamps_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("port 80") << 18 << "80" << "9100";
    QTest::newRow("port 0") << 18 << "0" << "9100";
    QTest::newRow("port empty") << 18 << "" << "9100";
    // The upper limit is 32767, the largest signed 16-bit number, although the field could hold
    // 65535.
    QTest::newRow("port 65535") << 18 << "65535" << "32767";
    // Too low a port is not raised to the nearest valid one but replaced by 9100, the same value
    // that an empty entry gets.
    QTest::newRow("port 3318") << 18 << "3318" << "9100";
    QTest::newRow("port 9101") << 18 << "9101" << "9101";
    QTest::newRow("port with blanks") << 18 << " 12 3" << "12";
    QTest::newRow("inactivity 5000") << 25 << "5000" << "3600";
    // Zero is a valid inactivity time and stays, whereas a port of zero is replaced.
    QTest::newRow("inactivity 0") << 25 << "0" << "0";
    QTest::newRow("inactivity 300") << 25 << "300" << "300";
}

void TestWlanPropertyModel::numberClamps()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Page p;
    p.build();
    p.type(id, typed);
    QCOMPARE(p.value(id), shown);
    // The number is kept as two bytes in the record. Reading it back shows that the corrected
    // value was stored and not just displayed.
    const uint16_t stored = wlan::U16Field(id == 18 ? p.cfg().byPortNumber : p.cfg().byIncativityTime);
    QCOMPARE(QString::number(stored), shown);
}

void TestWlanPropertyModel::ipDialogChangesOnlyWhatDiffers()
{
    Page p;
    wlan::SetIpv4(p.cfg().byIP, QStringLiteral("192.168.1.10"));
    wlan::SetIpv4(p.cfg().bySubnetMask, QStringLiteral("255.255.255.0"));
    wlan::SetIpv4(p.cfg().byGateway, QStringLiteral("192.168.1.1"));
    p.build();
    QCOMPARE(p.value(15), QStringLiteral("192.168.1.10"));
    // The dialog returns all three addresses whichever item opened it. If none differs, the result
    // is false and nothing is marked as changed.
    QVERIFY(!p.model.ApplyIpDialogResult(16, {192, 168, 1, 10}, {255, 255, 255, 0}, {192, 168, 1, 1}));
    // Opened from the mask item, the dialog changes the gateway too. The address is the same as
    // before, so its item must not be rewritten, or it would appear as modified.
    QVERIFY(p.model.ApplyIpDialogResult(16, {192, 168, 1, 10}, {255, 255, 0, 0}, {192, 168, 1, 254}));
    QCOMPARE(p.value(16), QStringLiteral("255.255.0.0"));
    QCOMPARE(p.value(17), QStringLiteral("192.168.1.254"));
    QVERIFY(!p.grid1.IsModified(15));
    QVERIFY(p.grid1.IsModified(16));
    QCOMPARE(wlan::Ipv4Text(p.cfg().byGateway), QStringLiteral("192.168.1.254"));
}

// The survey's security code maps to a pair on the page: 1 to WEP-64, 2 to WEP-128, 4 to WPA-PSK
// with TKIP, 8 to WPA2-PSK with AES. For a network offering two, the first wins: 3 gives WEP-64
// and 12 gives WPA-PSK.
void TestWlanPropertyModel::surveyedNetwork_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("security");
    QTest::addColumn<QByteArray>("ssid");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("wantAuth");
    QTest::addColumn<int>("wantEnc");

    QTest::newRow("open infra") << 0 << 0 << QByteArray("Store") << true << 0 << 0;
    QTest::newRow("wep64") << 0 << 1 << QByteArray("Store") << true << 1 << 1;
    QTest::newRow("wep64/128") << 0 << 3 << QByteArray("Store") << true << 1 << 1;
    QTest::newRow("wep128") << 0 << 2 << QByteArray("Store") << true << 1 << 2;
    QTest::newRow("wpa") << 0 << 4 << QByteArray("Store") << true << 2 << 3;
    QTest::newRow("wpa2") << 0 << 8 << QByteArray("Store") << true << 3 << 4;
    QTest::newRow("wpa/wpa2") << 0 << 12 << QByteArray("Store") << true << 2 << 3;
    QTest::newRow("adhoc wep128") << 1 << 2 << QByteArray("Peer") << true << 1 << 2;
    // Adhoc has no WPA on this page, so the entry is refused as a whole instead of being applied
    // with some other security.
    QTest::newRow("adhoc wpa refused") << 1 << 4 << QByteArray("Peer") << false << 0 << 0;
    QTest::newRow("security 5 refused") << 0 << 5 << QByteArray("Store") << false << 0 << 0;
    QTest::newRow("mode 2 refused") << 2 << 0 << QByteArray("Store") << false << 0 << 0;
    QTest::newRow("empty ssid refused") << 0 << 0 << QByteArray() << false << 0 << 0;
    // All or nothing: an SSID the check refuses leaves the security as well.
    QTest::newRow("32-byte ssid refused") << 0 << 8 << QByteArray(32, 'S') << false << 0 << 0;
    QTest::newRow("16 two-byte letters refused") << 0 << 4 << QString(16, QChar(0xE9)).toUtf8() << false << 0 << 0;
    // Fifteen letters of two bytes make 30 bytes, which still fits, while the sixteen in the row
    // above make 32.
    QTest::newRow("15 two-byte letters") << 0 << 8 << QString(15, QChar(0xE9)).toUtf8() << true << 3 << 4;
}

void TestWlanPropertyModel::surveyedNetwork()
{
    QFETCH(int, mode);
    QFETCH(int, security);
    QFETCH(QByteArray, ssid);
    QFETCH(bool, applied);
    Page p;
    p.build();
    // Uses the second entry, so that a model reading the first one regardless of the index would
    // be noticed.
    BSS_INFO &e = p.session.m_BSSInfo[1];
    std::memset(&e, 0, sizeof e);
    e.byIndex = 1;
    e.byNetworkMode = uint8_t(mode);
    e.bySecurity = uint8_t(security);
    Page::setText(e.bySSID, 32, ssid.constData());
    p.session.m_nNumBSSInfo = 2;
    const WLAN_ADVANCED_CONFIG_INFO before = p.session.m_ConfigurationInfo;
    const QStringList shownBefore{p.value(1), p.value(2), p.value(6), p.value(7)};
    QCOMPARE(p.model.UpdateCurrentConfiguration(1), applied);
    // Only a name that is too long tells the user why. The other refusals, such as an empty name
    // or an unsupported mode, return false without a message.
    const bool tooLong = ssid.size() >= 32;
    QCOMPARE(p.texts(), tooLong ? QStringList{QStringLiteral("SSID LENGTH ERROR (%1)")
                                                 .arg(QString::fromUtf8(ssid).size())}
                                : QStringList());
    // The name comes last in doubt but must be settled first: if mode or security were written
    // before the name is checked, a refusal would leave half a network in the record.
    if (!applied) {
        QVERIFY(std::memcmp(&before, &p.session.m_ConfigurationInfo, sizeof before) == 0);
        QCOMPARE((QStringList{p.value(1), p.value(2), p.value(6), p.value(7)}), shownBefore);
        return;
    }
    QCOMPARE(p.value(1), QString::fromUtf8(ssid));
    QCOMPARE(int(p.cfg().byNetworkMode), mode);
    QTEST(int(p.cfg().byAuthentication), "wantAuth");
    QTEST(int(p.cfg().byEncryption), "wantEnc");
    // Only two entries are filled; an index past the count or below zero has to be turned down
    // before the table is read.
    QVERIFY(!p.model.UpdateCurrentConfiguration(100));
    QVERIFY(!p.model.UpdateCurrentConfiguration(-1));
}

// A module set up elsewhere may hold texts that are not UTF-8, too long for
// the checks, or with bytes after the first zero. When only the port changes,
// every such field goes back exactly as received and nothing is refused.
void TestWlanPropertyModel::untouchedTextGoesBackByteForByte_data()
{
    QTest::addColumn<int>("auth");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("SSID in Latin-1") << 3 << 1 << QByteArray("Caf\xE9-Lager");
    // The length is given because the bytes contain a zero. The text ends after "Shop", but the
    // three bytes behind it belong to the field and must survive as well.
    QTest::newRow("SSID with bytes after its end") << 3 << 1 << QByteArray("Shop\0\x01\x02", 7);
    QTest::newRow("30-byte Latin-1 system name") << 3 << 22 << QByteArray(30, '\xE4');
    QTest::newRow("user ID with a blank inside") << 3 << 23 << QByteArray("ad min");
    // Fills the field to its last byte with no terminating zero, one byte more than the check
    // allows for a typed password.
    QTest::newRow("user password of 32 bytes") << 3 << 24 << QByteArray(32, 'p');
    QTest::newRow("PSK key in Latin-1") << 3 << 9 << QByteArray("schl\xFCssel-123");
    QTest::newRow("EAP ID in Latin-1") << 4 << 12 << QByteArray("J\xF6rg");
    QTest::newRow("community of 16 bytes") << 3 << 31 << QByteArray("0123456789abcdef");
    QTest::newRow("trap community in Latin-1") << 3 << 33 << QByteArray("f\xE4lle");
}

void TestWlanPropertyModel::untouchedTextGoesBackByteForByte()
{
    QFETCH(int, auth);
    QFETCH(int, id);
    QFETCH(QByteArray, bytes);
    Page p;
    p.cfg().byAuthentication = uint8_t(auth);
    // Pairs that the builder keeps as they are: WPA-EAP with TKIP, WPA2-PSK with AES. If the build
    // corrected the security, the stored key would no longer count as received under it and would
    // be checked at the save.
    p.cfg().byEncryption = auth == 4 ? 3 : 4;
    Page::setText(p.cfg().bySSID, 32, "Store");
    Page::setText(p.cfg().byPSK_Key, 64, "correct horse");
    Page::setText(p.cfg().szEAP_Id, 32, "eap-user");
    Page::setText(p.cfg().szEAP_Password, 32, "eap-pass");
    Page::setText(p.cfg().bySystemName, 64, "Till");
    Page::setText(p.cfg().byUserName, 32, "admin");
    Page::setText(p.cfg().byUserPassword, 32, "secret");
    const char *field = FieldNameOf(id);
    QVERIFY(field);
    struct Where { const char *name; uint8_t *at; int width; };
    WLAN_ADVANCED_CONFIG_INFO &c = p.cfg();
    // Ties the field name of an item to its place in the record. FieldNameOf() gives the name, and
    // the row's bytes then go into the matching field.
    const Where fields[] = {{"bySSID", c.bySSID, 32}, {"bySystemName", c.bySystemName, 64},
                            {"byUserName", c.byUserName, 32}, {"byUserPassword", c.byUserPassword, 32},
                            {"byPSK_Key", c.byPSK_Key, 64}, {"szEAP_Id", c.szEAP_Id, 32},
                            {"bySNMPGetCommunity", c.bySNMPGetCommunity, 16},
                            {"bySNMPTrapCommunity", c.bySNMPTrapCommunity, 16}};
    int offset = -1, width = 0;
    for (const Where &w : fields) {
        if (qstrcmp(w.name, field) == 0) {
            std::memset(w.at, 0, w.width);
            // Copied by length and not through setText(), because the bytes may contain zeros and
            // may fill the whole field.
            std::memcpy(w.at, bytes.constData(), std::min<int>(w.width, int(bytes.size())));
            // The distance from the start of the record finds the same field in the received copy
            // and, later, in the record to be sent.
            offset = int(w.at - reinterpret_cast<uint8_t *>(&c));
            width = w.width;
        }
    }
    QVERIFY(offset >= 0);
    p.build();
    QVERIFY(p.shown(id));
    const QByteArray received(reinterpret_cast<const char *>(&p.session.m_ConfigurationInfoReceived) + offset, width);

    p.type(18, QStringLiteral("9101"));
    // Both groups are checked first and only then is the record put together, the order a save
    // needs: the last step builds what goes to the printer and refuses nothing itself.
    QVERIFY2(p.model.DataValidation4Group1(), qPrintable(p.texts().join('|')));
    QVERIFY2(p.model.DataValidation4Group2(), qPrintable(p.texts().join('|')));
    p.model.SetConfigInformationToSend();
    QCOMPARE(p.texts(), QStringList());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&p.cfg()) + offset, width), received);
    QCOMPARE(wlan::U16Field(p.cfg().byPortNumber), 9101);

    // Once the user edits the item, its text is checked and stored as typed.
    p.type(id, QStringLiteral("abcdefgh"));
    p.model.DataValidation4Group1();
    p.model.DataValidation4Group2();
    p.model.SetConfigInformationToSend();
    // The eight letters differ from each row's bytes, so equal bytes here would mean that the edit
    // was lost and the received field sent once more.
    QVERIFY(QByteArray(reinterpret_cast<const char *>(&p.cfg()) + offset, width) != received);
}

// A key, PIN or EAP text left as received is sent unchecked only under the
// mode and security it was received with. Shown for another one, by a pick
// or because building had to put the stored codes right, it is checked at
// the save like a typed one: the module never took it for that security.
void TestWlanPropertyModel::keyShownForAnotherSecurityIsChecked_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("auth");
    QTest::addColumn<int>("enc");
    QTest::addColumn<QByteArray>("secret"); // into the field of 'item'
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("picks");  // "id:option", in order
    QTest::addColumn<QString>("refusal");    // empty: the save goes ahead unchecked

    const QByteArray none;
    QTest::newRow("Infrastructure: WPA-PSK over an empty PSK")
        << 0 << 0 << 0 << none << 9 << QStringList{"6:WPA-PSK"} << "PSK KEY LENGTH ERROR (0)";
    QTest::newRow("Infrastructure: WPA2-PSK over an empty PSK")
        << 0 << 0 << 0 << none << 9 << QStringList{"6:WPA2-PSK"} << "PSK KEY LENGTH ERROR (0)";
    QTest::newRow("Infrastructure: WPA2-PSK over a short PSK")
        << 0 << 0 << 0 << QByteArray("short") << 9 << QStringList{"6:WPA2-PSK"} << "PSK KEY LENGTH ERROR (5)";
    // Both methods use the same PSK field, but the module took the short key under WPA-PSK only. A
    // change of authentication is enough to have it checked.
    QTest::newRow("Infrastructure: WPA-PSK to WPA2-PSK over a short PSK")
        << 0 << 2 << 3 << QByteArray("short") << 9 << QStringList{"6:WPA2-PSK"} << "PSK KEY LENGTH ERROR (5)";
    QTest::newRow("Infrastructure: Shared Key over an empty WEP key")
        << 0 << 0 << 0 << none << 10 << QStringList{"6:Shared Key"} << "WEP-64 KEY LENGTH ERROR (0)";
    QTest::newRow("Infrastructure: Open System with WEP-64 over an empty key")
        << 0 << 0 << 0 << none << 10 << QStringList{"7:WEP-64"} << "WEP-64 KEY LENGTH ERROR (0)";
    // Both WEP items show the same field, so a key that was right for WEP-64 appears under WEP-128
    // with the wrong length.
    QTest::newRow("Infrastructure: WEP-64 to WEP-128 over a 5-character key")
        << 0 << 1 << 1 << QByteArray("ab-_9") << 11 << QStringList{"7:WEP-128"} << "WEP-128 KEY LENGTH ERROR (5)";
    QTest::newRow("Infrastructure: WEP-128 to WEP-64 over a 13-character key")
        << 0 << 0 << 2 << QByteArray("abcdefghijklm") << 10 << QStringList{"7:WEP-64"}
        << "WEP-64 KEY LENGTH ERROR (13)";
    QTest::newRow("Infrastructure: WPA-EAP over an empty EAP ID")
        << 0 << 0 << 0 << none << 12 << QStringList{"6:WPA-EAP"} << "EAP ID LENGTH ERROR (0)";
    QTest::newRow("Infrastructure: WPA2-EAP over an empty EAP ID")
        << 0 << 3 << 4 << none << 12 << QStringList{"6:WPA2-EAP"} << "EAP ID LENGTH ERROR (0)";
    // The EAP ID is filled with a usable text here, so the check gets past item 12 and stops at
    // the empty password.
    QTest::newRow("Infrastructure: WPA-EAP over an empty EAP password")
        << 0 << 0 << 0 << none << 13 << QStringList{"6:WPA-EAP"} << "EAP PASSWORD LENGTH ERROR (0)";
    QTest::newRow("Adhoc: Shared Key over an empty WEP key")
        << 1 << 0 << 0 << none << 10 << QStringList{"6:Shared Key"} << "WEP-64 KEY LENGTH ERROR (0)";
    QTest::newRow("Adhoc: WEP-128 over a 5-character key")
        << 1 << 1 << 1 << QByteArray("ab-_9") << 11 << QStringList{"7:WEP-128"} << "WEP-128 KEY LENGTH ERROR (5)";
    // The PIN depends on the mode and not on the security: it was hidden under Infrastructure and
    // is now about to be used for the first time.
    QTest::newRow("to Wi-Fi Direct over an empty PIN")
        << 0 << 3 << 4 << none << 5 << QStringList{"2:Wi-Fi Direct"} << "PIN CODE LENGTH ERROR. (0)";
    QTest::newRow("Wi-Fi Direct: Shared Key over an empty WEP key")
        << 2 << 0 << 0 << none << 10 << QStringList{"6:Shared Key"} << "WEP-64 KEY LENGTH ERROR (0)";
    QTest::newRow("Soft AP: WPA-PSK over an empty PSK")
        << 3 << 0 << 0 << none << 9 << QStringList{"6:WPA-PSK"} << "PSK KEY LENGTH ERROR (0)";
    // The authentication ends up as it was received, WPA2-PSK, but the mode is another one, and
    // that alone makes the short key subject to the check.
    QTest::newRow("Infrastructure to Soft AP, WPA2-PSK again over a short PSK")
        << 0 << 3 << 4 << QByteArray("short") << 9 << QStringList{"2:Soft AP", "6:WPA2-PSK"}
        << "PSK KEY LENGTH ERROR (5)";
    // Building puts WPA2 under Adhoc right as Shared Key with WEP-64: the
    // stored (empty) WEP key would go out as the key of a new security.
    QTest::newRow("Adhoc stored with WPA2-PSK loads as Shared Key over an empty key")
        << 1 << 3 << 4 << none << 10 << QStringList{} << "WEP-64 KEY LENGTH ERROR (0)";

    // The security the module holds: its own texts go back unchecked.
    QTest::newRow("WPA2-PSK kept over an empty PSK")
        << 0 << 3 << 4 << none << 9 << QStringList{"25:x"} << QString();
    // What counts is the security at the save compared with the received one, not the picks in
    // between.
    QTest::newRow("WPA2-PSK, away and back, over a short PSK")
        << 0 << 3 << 4 << QByteArray("short") << 9 << QStringList{"6:WPA-PSK", "6:WPA2-PSK"} << QString();
    // Going from TKIP to AES under the same PSK method does not make it a new security, in
    // contrast to going between the two WEP lengths, which need different keys.
    QTest::newRow("WPA-PSK with another encryption over a short PSK")
        << 0 << 2 << 3 << QByteArray("short") << 9 << QStringList{"7:AES"} << QString();
    QTest::newRow("Wi-Fi Direct kept over an empty PIN")
        << 2 << 0 << 0 << none << 5 << QStringList{"4:11"} << QString();
    // The EAP mode may change without the stored ID being checked, as the authentication is still
    // the received one.
    QTest::newRow("WPA-EAP with another EAP mode over an empty EAP ID")
        << 0 << 4 << 3 << none << 12 << QStringList{"8:EAP-TLS"} << QString();
}

void TestWlanPropertyModel::keyShownForAnotherSecurityIsChecked()
{
    QFETCH(int, mode);
    QFETCH(int, auth);
    QFETCH(int, enc);
    QFETCH(QByteArray, secret);
    QFETCH(int, item);
    QFETCH(QStringList, picks);
    QFETCH(QString, refusal);
    Page p;
    WLAN_ADVANCED_CONFIG_INFO &c = p.cfg();
    c.byNetworkMode = uint8_t(mode);
    c.byAuthentication = uint8_t(auth);
    c.byEncryption = uint8_t(enc);
    // Every secret usable, except the one of the row.
    Page::setText(c.bySSID, 32, "Store");
    Page::setText(c.byPSK_Key, 64, "correct horse");
    Page::setText(c.byWEP_Key0, 26, "a1b2c");
    Page::setText(c.szEAP_Id, 32, "eap-user");
    Page::setText(c.szEAP_Password, 32, "eap-pass");
    Page::setText(c.byP2P_PinCode, 9, "1234");
    Page::setText(c.byP2P_Channel, 3, "6");
    Page::setText(c.bySystemName, 64, "Till");
    Page::setText(c.byUserName, 32, "admin");
    Page::setText(c.byUserPassword, 32, "secret");
    struct Field { int id; uint8_t *at; int width; };
    const Field fields[] = {{5, c.byP2P_PinCode, 9}, {9, c.byPSK_Key, 64}, {10, c.byWEP_Key0, 26},
                            {11, c.byWEP_Key0, 26}, {12, c.szEAP_Id, 32}, {13, c.szEAP_Password, 32}};
    const Field *f = std::find_if(std::begin(fields), std::end(fields), [&](const Field &x) { return x.id == item; });
    QVERIFY(f != std::end(fields));
    // Runs after the usable values are in place and clears the whole field first, so nothing of
    // the longer default remains behind a short secret.
    std::memset(f->at, 0, f->width);
    std::memcpy(f->at, secret.constData(), std::min<int>(f->width, int(secret.size())));
    const int offset = int(f->at - reinterpret_cast<uint8_t *>(&c));
    p.build();
    const QByteArray received(reinterpret_cast<const char *>(&p.session.m_ConfigurationInfoReceived) + offset, f->width);

    for (const QString &pick : picks) {
        // Splits at the first colon: "2:Wi-Fi Direct" gives item 2 and the option "Wi-Fi Direct".
        const int id = pick.section(u':', 0, 0).toInt();
        const QString option = pick.section(u':', 1);
        if (p.grid(id).Kind(id) == ItemKind::DropDown)
            p.choose(id, option);
        else
            p.type(id, QStringLiteral("600")); // another item typed: the inactivity time
    }
    // Hidden items are skipped at the save. If the row's item were not in view, the rows expecting
    // no refusal would pass without testing anything.
    QVERIFY2(p.shown(item), "the row's item is shown at the save");
    // The text must still be the received one; an edited item is checked in any case and would say
    // nothing about the change of security.
    QVERIFY(!p.grid(item).IsModified(item));
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.texts().join('|')));

    // The second group is checked only if the first passes, so a refusal leaves exactly one
    // message to compare.
    const bool saved = p.model.DataValidation4Group1() && p.model.DataValidation4Group2();
    if (refusal.isEmpty()) {
        QVERIFY2(saved, qPrintable(p.texts().join('|')));
        p.model.SetConfigInformationToSend();
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&p.cfg()) + offset, f->width), received);
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(p.texts(), QStringList{refusal});

    // A value the check takes lets the same save go ahead.
    const QString usable = item == 5 ? "2468" : item == 10 ? "12345" : item == 11 ? "abcdefghijklm" : "long-enough-1";
    // Drops the refusal already compared, so that a failure below reports new messages only.
    p.messages.clear();
    if (p.grid(item).Kind(item) == ItemKind::Password)
        QVERIFY(p.model.ApplyPasswordDialogResult(item, usable));
    else
        p.type(item, usable);
    QVERIFY2(p.model.DataValidation4Group1() && p.model.DataValidation4Group2(), qPrintable(p.texts().join('|')));
}

void TestWlanPropertyModel::mergeKeepsHiddenAndUninterpretedBytes()
{
    Page p;
    p.cfg().byNetworkMode = 1;
    p.cfg().byAdhocChannel = 9;
    p.cfg().byAuthentication = 0;
    p.cfg().byEncryption = 1;
    Page::setText(p.cfg().byWEP_Key0, 26, "abcde");
    Page::setText(p.cfg().byP2P_Channel, 3, "6");
    // Two different patterns fill bytes that no item shows. If the record to be sent were put
    // together from the items alone, they would be lost.
    std::memset(p.cfg().byReserved139, 0x5A, sizeof p.cfg().byReserved139);
    std::memset(p.cfg().byReserved426, 0xA5, sizeof p.cfg().byReserved426);
    p.cfg().byIPConfigMode = 1;
    wlan::SetIpv4(p.cfg().byIP, QStringLiteral("10.0.0.5"));
    Page::setText(p.cfg().bySSID, 32, "Store");
    Page::setText(p.cfg().byUserName, 32, "admin");
    Page::setText(p.cfg().byUserPassword, 32, "secret");
    p.build();
    // A copy by value, to be held against the record after the merge has written to it.
    const WLAN_ADVANCED_CONFIG_INFO received = p.session.m_ConfigurationInfoReceived;

    // Leaving Adhoc hides the channel, and WPA2-PSK then hides the WEP key. From here on both are
    // fields that the save must take from the received record.
    p.choose(2, "Infrastructure");
    p.choose(6, "WPA2-PSK");
    QVERIFY(p.model.ApplyPasswordDialogResult(9, QStringLiteral("correct horse")));
    p.choose(14, "DHCP");
    // A change the grid would not send: the address items are disabled
    // under DHCP and their bytes go back as received.
    p.model.ApplyIpDialogResult(15, {1, 2, 3, 4}, {255, 0, 0, 0}, {1, 1, 1, 1});
    p.type(22, QStringLiteral("Till 4"));
    QVERIFY2(p.model.DataValidation4Group1(), qPrintable(p.texts().join('|')));
    QVERIFY2(p.model.DataValidation4Group2(), qPrintable(p.texts().join('|')));
    p.model.SetConfigInformationToSend();

    // The merge works in place: the live record is also the one that is sent. Changed visible
    // items must be found in it next to received bytes for everything else.
    const WLAN_ADVANCED_CONFIG_INFO &sent = p.session.m_ConfigurationInfo;
    QCOMPARE(int(sent.byNetworkMode), 0);
    QCOMPARE(int(sent.byAuthentication), 3);
    QCOMPARE(int(sent.byEncryption), 4);
    QCOMPARE(wlan::TextField(sent.byPSK_Key, 64), QStringLiteral("correct horse"));
    QCOMPARE(wlan::TextField(sent.bySystemName, 64), QStringLiteral("Till 4"));
    QCOMPARE(int(sent.byIPConfigMode), 1);
    // Hidden items: received bytes.
    QVERIFY(std::memcmp(sent.byWEP_Key0, received.byWEP_Key0, 26) == 0);
    // The channel belongs to Adhoc and is hidden under Infrastructure, so the stored 9 goes back.
    QCOMPARE(int(sent.byAdhocChannel), 9);
    QVERIFY(std::memcmp(sent.byP2P_Channel, received.byP2P_Channel, 3) == 0);
    QVERIFY(std::memcmp(sent.byIP, received.byIP, 4) == 0);
    // Bytes without an item: received bytes.
    QVERIFY(std::memcmp(sent.byReserved139, received.byReserved139, sizeof sent.byReserved139) == 0);
    QVERIFY(std::memcmp(sent.byReserved426, received.byReserved426, sizeof sent.byReserved426) == 0);
    QVERIFY(std::memcmp(sent.byReserved617, received.byReserved617, sizeof sent.byReserved617) == 0);
}

void TestWlanPropertyModel::groupValidationSkipsHiddenAndDisabled()
{
    Page p;
    p.cfg().byAuthentication = 3;
    p.cfg().byEncryption = 4;
    Page::setText(p.cfg().byWEP_Key0, 26, "bad!");   // hidden under WPA2
    Page::setText(p.cfg().byPSK_Key, 64, "longenough");
    Page::setText(p.cfg().bySSID, 32, "Store");
    Page::setText(p.cfg().bySystemName, 64, "Till");
    Page::setText(p.cfg().byUserName, 32, "admin");
    Page::setText(p.cfg().byUserPassword, 32, "secret");
    p.cfg().bySNMP = 2;   // group 7 "Not Supported" and disabled
    p.build();
    // The four-character WEP key would fail its check, as would item texts reading "Not Supported"
    // if they were taken as entries. Passing shows that hidden and disabled items are left out.
    QVERIFY(p.model.DataValidation4Group1());
    QVERIFY(p.model.DataValidation4Group2());
    QVERIFY(p.messages.isEmpty());

    // A shown item with a bad value stops the save at the first refusal.
    p.grid1.SetValue(22, QString());
    // Puts the empty text into the grid without notifying the model, so the save is the first to
    // check it. Items 22 and 23 are both bad now, but only the message for 22 may appear.
    p.grid1.SetValue(23, QString());
    QVERIFY(!p.model.DataValidation4Group1());
    QCOMPARE(p.texts(), QStringList{"SYSTEM NAME LENGTH ERROR (0)"});
}

void TestWlanPropertyModel::passwordDialogResult()
{
    Page p;
    p.cfg().byAuthentication = 3;
    p.cfg().byEncryption = 4;
    Page::setText(p.cfg().byPSK_Key, 64, "old-key-1");
    p.build();
    QVERIFY(!p.model.ApplyPasswordDialogResult(9, QStringLiteral("short")));
    QCOMPARE(p.value(9), QStringLiteral("old-key-1"));
    QCOMPARE(p.texts(), QStringList{"PSK KEY LENGTH ERROR (5)"});
    // The item keeps the text exactly as the dialog returned it.
    QVERIFY(p.model.ApplyPasswordDialogResult(9, QStringLiteral(" new-key-22 ")));
    QCOMPARE(p.value(9), QStringLiteral(" new-key-22 "));
    // The record gets the key without the surrounding blanks, although the item keeps them. Anyone
    // comparing the two has to allow for that.
    QCOMPARE(wlan::TextField(p.cfg().byPSK_Key, 64), QStringLiteral("new-key-22"));
    // Item 12 is the EAP ID, which is not filled through this dialog, so even a harmless text is
    // turned down.
    QVERIFY(!p.model.ApplyPasswordDialogResult(12, QStringLiteral("anything")));
}

// Each text item's typing limit (in UTF-8 bytes, as stored) admits exactly
// what its check accepts: a text at the limit is taken, one byte more is not.
void TestWlanPropertyModel::typingLimitIsWhatTheCheckAccepts_data()
{
    QTest::addColumn<int>("auth");
    QTest::addColumn<bool>("mpos");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("limit");
    QTest::newRow("SSID") << 3 << false << 1 << "s" << 31;
    // The limit is odd and the letter takes two bytes: 31 / 2 gives 15 letters, 30 bytes, and one
    // byte remains unused.
    QTest::newRow("SSID, two-byte letters") << 3 << false << 1 << QString(QChar(0xE9)) << 31;
    QTest::newRow("mPOS SSID") << 3 << true << 1 << "s" << 31;
    QTest::newRow("PSK key") << 3 << false << 9 << "k" << 63;
    QTest::newRow("EAP ID") << 4 << false << 12 << "e" << 31;
    QTest::newRow("EAP password") << 4 << false << 13 << "p" << 31;
    QTest::newRow("system name") << 3 << false << 22 << "n" << 63;
    // Here the letters fill the limit exactly: 21 letters of three bytes make 63.
    QTest::newRow("system name, three-byte letters") << 3 << false << 22 << QString(QChar(0x20AC)) << 63;
    QTest::newRow("mPOS system name") << 3 << true << 22 << "n" << 31;
    QTest::newRow("user ID") << 3 << false << 23 << "u" << 31;
    QTest::newRow("user password") << 3 << false << 24 << "w" << 31;
    QTest::newRow("read community") << 3 << false << 31 << "c" << 15;
    QTest::newRow("write community") << 3 << false << 32 << "c" << 15;
    QTest::newRow("trap community, two-byte letters") << 3 << false << 33 << QString(QChar(0xFC)) << 15;
}

void TestWlanPropertyModel::typingLimitIsWhatTheCheckAccepts()
{
    QFETCH(int, auth);
    QFETCH(bool, mpos);
    QFETCH(int, id);
    QFETCH(QString, unit);
    QFETCH(int, limit);
    Page p;
    p.session.m_bMPOSModel = mpos;
    p.cfg().byAuthentication = uint8_t(auth);
    p.cfg().byEncryption = auth == 4 ? 3 : 4;
    Page::setText(p.cfg().szEAP_Id, 32, "eap-user");
    p.build();
    QCOMPARE(p.grid(id).Spec(id).maxLength, limit);

    // The longest text typing admits, then one more letter.
    const int unitBytes = int(unit.toUtf8().size());
    const QString atLimit = unit.repeated(limit / unitBytes);
    // One extra letter must go past the limit even where bytes were left over. For 15 two-byte
    // letters, 30 bytes plus one x is 31 and still allowed, so a second x makes it 32; with no
    // remainder a single x is enough.
    const QString over = atLimit + QLatin1Char('x') + (limit % unitBytes ? QStringLiteral("x") : QString());
    QVERIFY(atLimit.toUtf8().size() <= limit && atLimit.toUtf8().size() > limit - unitBytes);
    QVERIFY(over.toUtf8().size() > limit);
    // Takes the way a user would: through the dialog for password items, by typing for the others.
    // For typed items success means no message so far on this page, so the accepted text has to be
    // entered before the refused one.
    const auto enter = [&](const QString &text) {
        if (p.grid(id).Kind(id) == ItemKind::Password)
            return p.model.ApplyPasswordDialogResult(id, text);
        p.type(id, text);
        return p.messages.isEmpty();
    };
    QVERIFY2(enter(atLimit), qPrintable(p.texts().join('|')));
    QVERIFY(!enter(over));
}

// A key's refusal shows the offending character or digit values; the log
// gets the message without them, and never the key.
void TestWlanPropertyModel::keysNeverReachTheLog_data()
{
    QTest::addColumn<int>("auth");
    QTest::addColumn<int>("enc");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("logged");
    // The message on the page names the character and its code, which is part of the key. The
    // logged form is the same message cut off before the bracket.
    QTest::newRow("PSK letter") << 3 << 4 << 9 << QStringLiteral("schl\u00fcssel-123")
                                << QStringLiteral("PSK KEY VALUE ERROR (0xfc, \u00fc)") << "PSK KEY VALUE ERROR";
    QTest::newRow("WEP-64 character") << 1 << 1 << 10 << "ab#de" << "WEP-64  KEY VALUE ERROR (0x23, #)"
                                      << "WEP-64  KEY VALUE ERROR";
    // The pairs are 01, 23, 45, 6q and 89. The 6 gives 60 and q gives -1, printed as ffffffff; as
    // the 60 reveals a digit of the key, it must stay out of the log too.
    QTest::newRow("WEP-64 pair") << 1 << 1 << 10 << "0123456q89" << "WEP-64  KEY VALUE ERROR (60) (ffffffff)"
                                 << "WEP-64  KEY VALUE ERROR";
    QTest::newRow("WEP-128 character") << 1 << 2 << 11 << "abcdefghijk%m" << "WEP-128  KEY VALUE ERROR (0x25, %)"
                                       << "WEP-128  KEY VALUE ERROR";
    // A length tells nothing about the characters, so page and log carry the same text.
    QTest::newRow("length only") << 3 << 4 << 9 << "k3y" << "PSK KEY LENGTH ERROR (3)" << "PSK KEY LENGTH ERROR (3)";
}

void TestWlanPropertyModel::keysNeverReachTheLog()
{
    QFETCH(int, auth);
    QFETCH(int, enc);
    QFETCH(int, id);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(QString, logged);
    // Begins capturing before the page exists, so that anything logged while building is searched
    // as well.
    LogCapture log;
    QVERIFY(log.ok());
    Page p;
    p.cfg().byAuthentication = uint8_t(auth);
    p.cfg().byEncryption = uint8_t(enc);
    // Shared Key loads as WEP-64 unless the stored key is a long one.
    Page::setText(p.cfg().byWEP_Key0, 26, enc == 2 ? "0123456789abc" : "01234");
    p.build();
    QVERIFY(p.shown(id));
    QVERIFY(!p.model.ApplyPasswordDialogResult(id, key));
    QCOMPARE(p.texts(), QStringList{shown});
    QVERIFY2(log.lines().contains(QStringLiteral("WLAN page message : ") + logged), qPrintable(log.text()));
    QVERIFY(!log.text().contains(key));
    // Cuts the logged part off the shown message and searches for the rest, for example " (0x23,
    // #)". For the length row both texts are equal and there is no rest to look for.
    if (shown != logged)
        QVERIFY(!log.text().contains(shown.mid(logged.size())));
}

// The "Show Password" lock belongs to each password item: the refusal mode
// at the time the item was built, whatever the session's flag says later.
void TestWlanPropertyModel::passwordShowLock_data()
{
    QTest::addColumn<bool>("refusalAtBuild");
    QTest::addColumn<bool>("refusalLater");
    QTest::addColumn<int>("preference");
    QTest::addColumn<bool>("locked");
    // A preference of 0 locks the display by itself, even with no refusal mode at any time.
    QTest::newRow("no preference") << false << false << 0 << true;
    QTest::newRow("preference set") << false << false << 1 << false;
    QTest::newRow("refusal at build") << true << true << 1 << true;
    QTest::newRow("refusal at build, cleared since") << true << false << 1 << true;
    QTest::newRow("refusal only after build") << false << true << 1 << false;
}

void TestWlanPropertyModel::passwordShowLock()
{
    QFETCH(bool, refusalAtBuild);
    QFETCH(bool, refusalLater);
    QFETCH(int, preference);
    QFETCH(bool, locked);
    Page p;
    p.cfg().byAuthentication = 3;
    p.cfg().byEncryption = 4;
    // Has to be set before building, because that is when the items take it over. The change after
    // the build is there to show that they do not look at the session again.
    p.session.m_bRefusalMode = refusalAtBuild;
    p.build();
    p.session.m_bRefusalMode = refusalLater;
    // Under WPA2-PSK items 10, 11 and 13 are hidden, but they were built and carry the lock too,
    // since a later pick can bring them into view.
    for (int id : {9, 10, 11, 13, 24})
        QCOMPARE(p.model.PasswordShowLocked(id, preference), locked);
}

// Starts the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestWlanPropertyModel)
#include "tst_wlanpropertymodel.moc"
