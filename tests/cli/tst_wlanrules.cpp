// The WLAN record's rules as their three users meet them: a value typed
// into the page's grid, given to `wlan write --set` and read from a saved
// file by `wlan write --from` gets the verdict the rules give it, and the
// page shows exactly the items the rules say a record shows.
#include "CWlanConfigSession.h"
#include "MemoryPropertyGrid.h"
#include "SavedConfigurationCheck.h"
#include "WlanFieldEdits.h"
#include "WlanPropertyModel.h"
#include "WlanRules.h"

#include <QtTest>
#include <cstring>

using namespace wlan;
using namespace wlanui;

namespace {

// What becomes of a value: kept as given, kept cleaned (trimmed, blanks
// dropped, a trap address normalised), clamped to a number the item takes,
// or refused.
enum class Verdict { Taken, Cleaned, Clamped, Refused };

// The test compares these names instead of the enum values, so a failing QCOMPARE prints words
// such as "clamped" and "taken".
const char *verdictName(Verdict v)
{
    switch (v) {
    case Verdict::Taken: return "taken";
    case Verdict::Cleaned: return "cleaned";
    case Verdict::Clamped: return "clamped";
    case Verdict::Refused: return "refused";
    }
    // Reached only by a value outside the enumerators; with no default label, a compiler can still
    // warn when a new verdict lacks its case.
    return "?";
}

// Writes text into a fixed-width record field as UTF-8. The width counts bytes, not characters:
// "ä" takes two. Text that fills the field leaves no terminating zero, and longer text is cut at
// the width.
void setText(uint8_t *field, int width, const QString &text)
{
    // Clearing comes first because the copy writes just the new bytes: "lab" laid over "office"
    // without it would read "labice".
    std::memset(field, 0, width);
    const QByteArray bytes = text.toUtf8();
    std::memcpy(field, bytes.constData(), std::min<int>(width, int(bytes.size())));
}

// A module with every capability and a record every check accepts; the
// network mode and security come from the row.
struct Module
{
    CWlanConfigSession session;

    // The constructor fills both records of the session, so a test row starts from valid values
    // and a refusal can be put down to the one value it changes. The mpos default has to agree
    // with the flag callersAgree passes to byRules.
    Module(int mode, int authentication, int encryption, bool mpos = false)
    {
        session.m_bWifiDirect = true;
        session.m_bSoftAP = true;
        session.m_bRfModeSelection = true;
        session.m_bSNMPSupport = true;
        session.m_bMPOSModel = mpos;
        WLAN_ADVANCED_CONFIG_INFO &c = session.m_ConfigurationInfo;
        // Fields not set below stay zero, so the record does not depend on what the session's
        // constructor left there.
        std::memset(&c, 0, sizeof c);
        c.byNetworkMode = uint8_t(mode);
        c.byAuthentication = uint8_t(authentication);
        c.byEncryption = uint8_t(encryption);
        c.byAdhocChannel = 6;
        c.byIPConfigMode = 1;
        setText(c.bySSID, sizeof c.bySSID, QStringLiteral("office"));
        setText(c.byP2P_Channel, sizeof c.byP2P_Channel, QStringLiteral("6"));
        setText(c.byP2P_PinCode, sizeof c.byP2P_PinCode, QStringLiteral("1234"));
        setText(c.byPSK_Key, sizeof c.byPSK_Key, QStringLiteral("passphrase"));
        // The key has to suit the encryption code, or the starting record itself would hold a
        // fault: 13 characters for code 2 (WEP-128), 5 for the others, which suits WEP-64.
        setText(c.byWEP_Key0, sizeof c.byWEP_Key0, encryption == 2 ? QStringLiteral("abcdefghijklm")
                                                                   : QStringLiteral("abcde"));
        setText(c.szEAP_Id, sizeof c.szEAP_Id, QStringLiteral("user"));
        setText(c.szEAP_Password, sizeof c.szEAP_Password, QStringLiteral("secret"));
        setText(c.bySystemName, sizeof c.bySystemName, QStringLiteral("printer"));
        setText(c.byUserName, sizeof c.byUserName, QStringLiteral("admin"));
        setText(c.byUserPassword, sizeof c.byUserPassword, QStringLiteral("password"));
        setText(c.bySNMPGetCommunity, sizeof c.bySNMPGetCommunity, QStringLiteral("public"));
        setText(c.bySNMPSetCommunity, sizeof c.bySNMPSetCommunity, QStringLiteral("private"));
        setText(c.bySNMPTrapCommunity, sizeof c.bySNMPTrapCommunity, QStringLiteral("trap"));
        const uint8_t trap[4] = {10, 0, 0, 9};
        std::memcpy(c.byTrapIP, trap, 4);
        c.bySNMP = 1;
        SetU16Field(c.byPortNumber, 9100);
        SetU16Field(c.byIncativityTime, 300);
        // Copied last, so that the received record equals the edited one and the session starts
        // with no difference between them. A later direct change to cfg() has to be copied again
        // by the caller.
        session.m_ConfigurationInfoReceived = c;
    }
    // A reference into the session: writes through it change the record the model and the editor
    // work on, and after an edit it shows what they stored.
    WLAN_ADVANCED_CONFIG_INFO &cfg() { return session.m_ConfigurationInfo; }
};

// These two fields are held as 16-bit numbers and get Clamped where a text field would get
// Cleaned. A further numeric field has to be added here and to the item ids tested in heldText and
// byRules.
bool isNumberField(const QString &field)
{
    return field == QLatin1String("byPortNumber") || field == QLatin1String("byIncativityTime");
}

// The item a record shows for a field (the WEP key has one per length).
int shownItemOf(const QString &field, const WLAN_ADVANCED_CONFIG_INFO &record, const WlanCapabilities &caps)
{
    // Visibility is judged on normalised codes, as the page does after building. Working on a copy
    // leaves the caller's record as it was.
    WLAN_ADVANCED_CONFIG_INFO normalised = record;
    NormaliseStoredRecord(normalised);
    for (int id = kFirstItemId; id <= kLastItemId; ++id) {
        // An item without a record field gives a null name and is passed over. Several items may
        // name the same field, so ItemShown picks the one that applies to this record, and the
        // first match in id order wins.
        const char *name = FieldNameOf(id);
        if (name && field == QLatin1String(name) && ItemShown(id, normalised, caps))
            return id;
    }
    // No shown item holds the field; callersAgree stops on this before using the id.
    return -1;
}

// What the record holds for the item, as its text.
QString heldText(const WLAN_ADVANCED_CONFIG_INFO &record, int id)
{
    // The offset is used just for the port and the inactivity time, whose two bytes must be read
    // as a number, not as text.
    const ItemField *f = ItemFieldOf(id);
    if (id == QEL_GROUP3_PROPERTY_ID_5 || id == QEL_GROUP5_PROPERTY_ID_4)
        return QString::number(U16Field(reinterpret_cast<const uint8_t *>(&record) + f->offset));
    return StoredItemText(record, id);
}

// Derives the verdict by comparing what was given with what is held, as text. "  lab " held as
// "lab" is Cleaned; port "32768" held as any other number is Clamped. A number must therefore be
// written in its plain form in the rows: "09101" held as 9101 would count as Clamped.
Verdict fromHeld(const QString &field, const QString &given, const QString &held)
{
    if (held == given)
        return Verdict::Taken;
    return isNumberField(field) ? Verdict::Clamped : Verdict::Cleaned;
}

// The rules asked directly.
Verdict byRules(int id, const QString &field, const QString &value, bool mpos, QString *message)
{
    // The two numbers go through the typed-value helpers and cannot end in Refused here; message
    // is written only when a text is refused.
    if (id == QEL_GROUP3_PROPERTY_ID_5)
        return fromHeld(field, value, QString::number(TypedPort(LeadingInteger(value))));
    if (id == QEL_GROUP5_PROPERTY_ID_4)
        return fromHeld(field, value, QString::number(TypedInactivityTime(LeadingInteger(value))));
    const TextVerdict v = CheckItemText(id, value, mpos);
    if (!v.accepted) {
        *message = v.message;
        return Verdict::Refused;
    }
    return fromHeld(field, value, v.cleaned);
}

// The page: typed into the item (or confirmed in its password dialog).
Verdict byPage(Module &m, int id, const QString &field, const QString &value, QString *message)
{
    // The grids are declared before the model, so they outlive it.
    MemoryPropertyGrid grid1, grid2;
    WlanPropertyModel model(m.session, grid1, grid2);
    QStringList messages;
    // Installed before BuildAll, so a message raised while building is caught too and turns the
    // verdict into Refused. The starting record must therefore build without one.
    model.SetMessageSink([&messages](const QString &text, MessageIcon) { messages << text; });
    model.BuildAll();
    PropertyGridAccess &g = model.GridOf(id);
    // A password item takes its value through the dialog's result. For the others the value must
    // be in the grid before OnPropertyChanged, which is told just the id.
    if (g.Kind(id) == ItemKind::Password) {
        model.ApplyPasswordDialogResult(id, value);
    } else {
        g.SetValue(id, value);
        model.OnPropertyChanged(id);
    }
    // A message of any kind counts as a refusal. Two messages are joined, so a repeated one fails
    // the later comparison with the single message of the rules.
    if (!messages.isEmpty()) {
        *message = messages.join(QStringLiteral("; "));
        return Verdict::Refused;
    }
    // Read back from the session's record, not from the grid, so an edit that shows on the page
    // but is not stored does not pass as Taken.
    return fromHeld(field, value, heldText(m.cfg(), id));
}

// wlan write --set FIELD=VALUE, then the record it would send.
Verdict byFieldEdit(Module &m, int id, const QString &field, const QString &value, QString *error)
{
    // Build comes before Apply, and Finish runs only if Apply succeeded. A failure of either is a
    // refusal, with the reason in error.
    corvanectl::WlanFieldEditor editor(m.session);
    editor.Build();
    if (!editor.Apply(field + u'=' + value, error) || !editor.Finish(error))
        return Verdict::Refused;
    return fromHeld(field, value, heldText(m.cfg(), id));
}

// wlan write --from: the value as a saved file holds it.
bool bySavedFile(Module &m, const QString &field, const QString &value, QStringList *faults)
{
    // The saved record is the module's own with one field replaced, so whatever the check reports
    // stems from that field. The session's record is not changed.
    WLAN_ADVANCED_CONFIG_INFO saved = m.cfg();
    // The result is used unchecked: field must be a name FindConfigField knows.
    const ConfigField *f = FindConfigField(field);
    auto *p = reinterpret_cast<uint8_t *>(&saved) + f->offset;
    // The number is stored as given, without clamping. 32768 and 3601 both fit in 16 bits, so the
    // check sees the out-of-range value itself.
    if (isNumberField(field))
        SetU16Field(p, uint16_t(value.toInt()));
    else
        setText(p, f->width, value);
    *faults = corvanectl::CheckSavedConfiguration(m.session, saved, {field});
    // This route gives just yes or no: a saved value is accepted or reported, and nothing is read
    // back to tell Cleaned from Taken.
    return faults->isEmpty();
}

} // namespace

// Lets a Verdict be a test column and be fetched again. It stands outside the namespaces because
// the macro specialises a Qt template.
Q_DECLARE_METATYPE(Verdict)

class TestWlanRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by name: the _data suffix must follow the exact name of
    // the test.
    void callersAgree_data();
    void callersAgree();
    void pageShowsWhatTheRulesShow_data();
    void pageShowsWhatTheRulesShow();
};

void TestWlanRules::callersAgree_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("authentication");
    QTest::addColumn<int>("encryption");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Verdict>("verdict");

    // The two sides of the SSID limit: 31 characters are taken, 32 refused.
    const QString a31(31, u'a'), a32(32, u'a');
    // Infrastructure with WPA2-PSK / AES, WEP-64, WEP-128 and WPA2-EAP;
    // Wi-Fi Direct with Open System.
    const struct
    {
        const char *name;
        // In the rows, 0, 3, 4 is infrastructure with WPA2-PSK and AES; 0, 0, 1 and 0, 0, 2 are
        // WEP-64 and WEP-128; 0, 5, 4 is WPA2-EAP; 2, 0, 0 is Wi-Fi Direct with Open System. The
        // codes must make the field's item visible, or the row fails before any value is tried.
        int mode, authentication, encryption;
        const char *field;
        QString value;
        // The verdict expected of the rules, the page and the field editor alike. For a saved file
        // it is reduced to kept or not.
        Verdict verdict;
    } rows[] = {
        {"ssid", 0, 3, 4, "bySSID", QStringLiteral("lab"), Verdict::Taken},
        {"ssid trimmed", 0, 3, 4, "bySSID", QStringLiteral("  lab "), Verdict::Cleaned},
        {"ssid of 31", 0, 3, 4, "bySSID", a31, Verdict::Taken},
        {"ssid of 32", 0, 3, 4, "bySSID", a32, Verdict::Refused},
        {"ssid of blanks", 0, 3, 4, "bySSID", QStringLiteral("   "), Verdict::Refused},
        {"psk", 0, 3, 4, "byPSK_Key", QStringLiteral("12345678"), Verdict::Taken},
        {"psk of 7", 0, 3, 4, "byPSK_Key", QStringLiteral("1234567"), Verdict::Refused},
        {"psk not ascii", 0, 3, 4, "byPSK_Key", QStringLiteral("p\u00e4ssword"), Verdict::Refused},
        {"psk of 64 hex", 0, 3, 4, "byPSK_Key", QString(64, u'f'), Verdict::Refused},
        {"wep-64 text", 0, 0, 1, "byWEP_Key0", QStringLiteral("ab-_9"), Verdict::Taken},
        {"wep-64 hex", 0, 0, 1, "byWEP_Key0", QStringLiteral("0123456789"), Verdict::Taken},
        {"wep-64 of 4", 0, 0, 1, "byWEP_Key0", QStringLiteral("abcd"), Verdict::Refused},
        {"wep-64 bad pair", 0, 0, 1, "byWEP_Key0", QStringLiteral("012345678g"), Verdict::Refused},
        {"wep-128 text", 0, 0, 2, "byWEP_Key0", QStringLiteral("abcdefghijklm"), Verdict::Taken},
        {"wep-128 of 14", 0, 0, 2, "byWEP_Key0", QStringLiteral("abcdefghijklmn"), Verdict::Refused},
        {"eap id", 0, 5, 4, "szEAP_Id", QStringLiteral("alice"), Verdict::Taken},
        {"eap id blanks dropped", 0, 5, 4, "szEAP_Id", QStringLiteral("al ice"), Verdict::Cleaned},
        {"eap id empty", 0, 5, 4, "szEAP_Id", QString(), Verdict::Refused},
        {"pin", 2, 0, 0, "byP2P_PinCode", QStringLiteral("12345678"), Verdict::Taken},
        {"pin in pairs", 2, 0, 0, "byP2P_PinCode", QStringLiteral("12 34"), Verdict::Cleaned},
        {"pin of 3", 2, 0, 0, "byP2P_PinCode", QStringLiteral("123"), Verdict::Refused},
        {"system name of 63", 0, 3, 4, "bySystemName", QString(63, u'n'), Verdict::Taken},
        {"system name of 64", 0, 3, 4, "bySystemName", QString(64, u'n'), Verdict::Refused},
        {"user id", 0, 3, 4, "byUserName", QStringLiteral("root"), Verdict::Taken},
        {"user password of 32", 0, 3, 4, "byUserPassword", a32, Verdict::Refused},
        {"community of 15", 0, 3, 4, "bySNMPGetCommunity", QString(15, u'c'), Verdict::Taken},
        {"community of 16", 0, 3, 4, "bySNMPSetCommunity", QString(16, u'c'), Verdict::Refused},
        {"trap community empty", 0, 3, 4, "bySNMPTrapCommunity", QString(), Verdict::Refused},
        {"port", 0, 3, 4, "byPortNumber", QStringLiteral("9101"), Verdict::Taken},
        {"port highest", 0, 3, 4, "byPortNumber", QStringLiteral("32767"), Verdict::Taken},
        {"port above", 0, 3, 4, "byPortNumber", QStringLiteral("32768"), Verdict::Clamped},
        {"port zero", 0, 3, 4, "byPortNumber", QStringLiteral("0"), Verdict::Clamped},
        {"port reserved", 0, 3, 4, "byPortNumber", QStringLiteral("3318"), Verdict::Clamped},
        {"inactivity highest", 0, 3, 4, "byIncativityTime", QStringLiteral("3600"), Verdict::Taken},
        {"inactivity none", 0, 3, 4, "byIncativityTime", QStringLiteral("0"), Verdict::Taken},
        {"inactivity above", 0, 3, 4, "byIncativityTime", QStringLiteral("3601"), Verdict::Clamped},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.mode << r.authentication << r.encryption << QString::fromLatin1(r.field)
                              << r.value << r.verdict;
}

// Sends one value down each route and holds the results against the row's verdict. Each route gets
// a fresh Module, so an edit made by one cannot show up in the next.
void TestWlanRules::callersAgree()
{
    QFETCH(int, mode);
    QFETCH(int, authentication);
    QFETCH(int, encryption);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(Verdict, verdict);

    Module reference(mode, authentication, encryption);
    // The item is looked up once, in an unedited module, and the same id then serves the rules,
    // the page and the editor.
    const int id = shownItemOf(field, reference.cfg(), CapabilitiesOf(reference.session));
    QVERIFY2(id > 0, qPrintable(field));

    QString rulesMessage, pageMessage, editError;
    const Verdict rules = byRules(id, field, value, false, &rulesMessage);
    QCOMPARE(verdictName(rules), verdictName(verdict));

    Module page(mode, authentication, encryption);
    QCOMPARE(verdictName(byPage(page, id, field, value, &pageMessage)), verdictName(verdict));
    // Holds for accepted values too: both messages are then empty.
    QCOMPARE(pageMessage, rulesMessage);

    Module edited(mode, authentication, encryption);
    QCOMPARE(verdictName(byFieldEdit(edited, id, field, value, &editError)), verdictName(verdict));
    // The verdict alone does not say which value was stored. For port "32768" both routes could
    // report Clamped yet hold different numbers, so the held texts are compared as well.
    if (verdict != Verdict::Refused)
        QCOMPARE(heldText(edited.cfg(), id), heldText(page.cfg(), id));

    Module saved(mode, authentication, encryption);
    QStringList faults;
    const bool kept = bySavedFile(saved, field, value, &faults);
    // Here the routes differ on purpose: a number that is clamped when typed, such as port 32768,
    // is a fault in a saved file, while "  lab ", which is merely cleaned, is kept.
    QVERIFY2(kept == (verdict == Verdict::Taken || verdict == Verdict::Cleaned), qPrintable(faults.join(u'\n')));
    // A refusal is worded by the rules: the same message as the page's
    // (a secret's offending character left out).
    const ConfigField *f = FindConfigField(field);
    // Expects exactly one fault, made of the field name, a colon and the rules' message. Clamped
    // rows are left out, since the rules give no message for them.
    if (verdict == Verdict::Refused && !f->secret)
        QCOMPARE(faults, QStringList{field + QStringLiteral(": ") + rulesMessage});
}

void TestWlanRules::pageShowsWhatTheRulesShow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("authentication");
    QTest::addColumn<int>("encryption");
    QTest::addColumn<int>("ipMode");
    QTest::addColumn<bool>("mpos");

    // Stored codes that go together and codes building has to put right
    // (an authentication the mode lacks, a WEP-64 record with a WEP-128 key,
    // DHCP under Adhoc).
    QTest::newRow("infrastructure wpa2-psk") << 0 << 3 << 4 << 1 << false;
    QTest::newRow("infrastructure wep-64") << 0 << 1 << 1 << 0 << false;
    QTest::newRow("infrastructure wpa-eap") << 0 << 4 << 3 << 1 << false;
    // The one row with the mpos flag set.
    QTest::newRow("infrastructure open none, mpos") << 0 << 0 << 0 << 1 << true;
    // Two codes need correcting at once: an authentication Adhoc lacks, and DHCP.
    QTest::newRow("adhoc with wpa2-psk and dhcp") << 1 << 3 << 4 << 1 << false;
    QTest::newRow("adhoc wep-128") << 1 << 0 << 2 << 0 << false;
    QTest::newRow("wi-fi direct shared key") << 2 << 1 << 1 << 1 << false;
    QTest::newRow("soft ap wpa-psk and dhcp") << 3 << 2 << 3 << 1 << false;
    QTest::newRow("soft ap shared key") << 3 << 1 << 1 << 0 << false;
    // A mode outside 0 to 3, the codes used by the other rows: page and rules must still agree on
    // what is shown.
    QTest::newRow("unknown mode") << 7 << 0 << 0 << 1 << false;
}

// Normalises a copy by the rules, lets the model build from the session, and compares the
// resulting codes and the visibility of each item.
void TestWlanRules::pageShowsWhatTheRulesShow()
{
    QFETCH(int, mode);
    QFETCH(int, authentication);
    QFETCH(int, encryption);
    QFETCH(int, ipMode);
    QFETCH(bool, mpos);

    Module m(mode, authentication, encryption, mpos);
    // Replaces the 1 set by the Module constructor with the row's own IP mode.
    m.cfg().byIPConfigMode = uint8_t(ipMode);
    if (encryption == 1 && authentication == 0)
        setText(m.cfg().byWEP_Key0, sizeof m.cfg().byWEP_Key0, QStringLiteral("abcdefghijklm"));
    // The constructor made its copy before these changes, so the received record is brought level
    // again.
    m.session.m_ConfigurationInfoReceived = m.cfg();
    // Taken before BuildAll, which may alter the session's codes; a copy made afterwards would
    // compare the model's result with itself.
    WLAN_ADVANCED_CONFIG_INFO normalised = m.cfg();
    NormaliseStoredRecord(normalised);
    const WlanCapabilities caps = CapabilitiesOf(m.session);

    MemoryPropertyGrid grid1, grid2;
    WlanPropertyModel model(m.session, grid1, grid2);
    model.BuildAll();
    // Building leaves the codes as the rules put them.
    QCOMPARE(int(m.cfg().byAuthentication), int(normalised.byAuthentication));
    QCOMPARE(int(m.cfg().byEncryption), int(normalised.byEncryption));
    QCOMPARE(int(m.cfg().byIPConfigMode), int(normalised.byIPConfigMode));
    // Runs over the whole id range, so an extra item on the page fails just as a lacking one does.
    // An item absent from its grid counts as not shown, and IsShown is asked only about items that
    // exist.
    for (int id = kFirstItemId; id <= kLastItemId; ++id) {
        PropertyGridAccess &g = model.GridOf(id);
        const bool onPage = g.HasItem(id) && g.IsShown(id);
        QVERIFY2(onPage == ItemShown(id, normalised, caps), qPrintable(QStringLiteral("item %1").arg(id)));
    }
    // Enabled is a state apart from shown, so the loop above does not cover it. The expected value
    // comes from the record as building left it.
    QCOMPARE(grid2.IsEnabled(QEL_GROUP7_PROPERTY_ID_1), SnmpItemsOffered(m.cfg(), true));
}

// No GUI application is needed, as the model works on in-memory grids.
QTEST_GUILESS_MAIN(TestWlanRules)
#include "tst_wlanrules.moc"
