// corvanectl wlan write --set against the WLAN module simulator over a real
// pseudo-terminal: edits go through the page's own rules, refused values
// send nothing, and the bytes the module receives are the edited fields plus
// everything else exactly as read; a write whose answer was lost or damaged
// is resolved by reading the module back, and an interrupted write or
// upload says what the module may hold.
#include "WlanRecords.h"
#include "WlanSimProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include <csignal>

using namespace wlan;
using namespace wlansim;

namespace {

// Reads the module through the command itself and turns the saved file into JSON with its secrets
// in clear. A failed read gives an empty array, so a caller must test for that before using the
// result.
QByteArray configBefore(const Simulator &sim, const QString &dir)
{
    const QString file = dir + "/before.cvn";
    const Run r = corvanectl({"wlan", "read", "--serial", sim.link(), "--save", file});
    if (r.exitCode != 0)
        return {};
    const Run show = corvanectl({"cvn", "show", file, "--json", "--show-secrets"});
    return show.out;
}

// What a module set up elsewhere may hold: Infrastructure, Open System
// without encryption, every secret usable; the uninterpreted bytes carry a
// pattern. Rows change it before the module starts with it.
WLAN_ADVANCED_CONFIG_INFO openModule()
{
    // Bytes that no setter below covers keep the fill pattern, so a test can start the module with
    // content that no field explains.
    WLAN_ADVANCED_CONFIG_INFO r;
    auto *bytes = reinterpret_cast<uint8_t *>(&r);
    // The fill has to come before the setters, since it covers the whole record and would wipe
    // them. The values run from 0x60 to 0x7C and repeat every 29 bytes: byte 30 gets 0x60 + 1 =
    // 0x61.
    for (int i = 0; i < CONFIG_SIZE; ++i)
        bytes[i] = uint8_t(0x60 + i % 29);
    SetTextField(r.bySystemName, 64, QStringLiteral("front-desk"));
    r.byNetworkMode = 0;
    r.byIPConfigMode = 1;
    SetIpv4(r.byIP, QStringLiteral("192.168.1.50"));
    SetIpv4(r.bySubnetMask, QStringLiteral("255.255.255.0"));
    SetIpv4(r.byGateway, QStringLiteral("192.168.1.1"));
    SetTextField(r.bySSID, 32, QStringLiteral("shop-net"));
    r.byAuthentication = 0;
    r.byEncryption = 0;
    // Five characters is the length a WEP-64 key takes; under WEP-128 the same length is refused,
    // as a row of keyShownForAnotherSecurityIsChecked shows.
    SetTextField(r.byWEP_Key0, 26, QStringLiteral("a1b2c"));
    SetTextField(r.byPSK_Key, 64, QStringLiteral("a-long-passphrase"));
    r.byAdhocChannel = 1;
    r.byEAPMode = 0;
    SetTextField(r.szEAP_Id, 32, QStringLiteral("eap-user"));
    SetTextField(r.szEAP_Password, 32, QStringLiteral("eap-pass"));
    SetTextField(r.byP2P_PinCode, 9, QStringLiteral("12345670"));
    SetTextField(r.byP2P_Channel, 3, QStringLiteral("6"));
    SetTextField(r.byUserName, 32, QStringLiteral("admin"));
    SetTextField(r.byUserPassword, 32, QStringLiteral("admin-pass"));
    SetU16Field(r.byPortNumber, 9100);
    r.byWebSSL = 1;
    r.byTelnet = 0;
    r.byFTP = 0;
    r.bySNMP = 1;
    SetTextField(r.bySNMPGetCommunity, 16, QStringLiteral("public"));
    SetTextField(r.bySNMPSetCommunity, 16, QStringLiteral("private"));
    SetTextField(r.bySNMPTrapCommunity, 16, QStringLiteral("trap"));
    SetIpv4(r.byTrapIP, QStringLiteral("192.168.1.2"));
    SetU16Field(r.byIncativityTime, 300);
    r.byRFMode = 0;
    return r;
}

} // namespace

// Runs the real command line program against a simulated module, then looks at exit code, output
// and the record the module ended up with. Each slot ending in _data feeds rows to the slot of the
// same name. The class has no members: every test, and every row of one, builds its own directory
// and simulator, so no edit leaks into the next.
class TestWlanWrite : public QObject
{
    Q_OBJECT

private slots:
    void editsGoThroughThePageRules();
    void refusedEditsSendNothing_data();
    void refusedEditsSendNothing();
    void surveyedNetworkThenDryRun();
    void secretNotesMasked();
    void rowsApplyAsPicksInOrder_data();
    void rowsApplyAsPicksInOrder();
    void assignmentsFromFileOrInput_data();
    void assignmentsFromFileOrInput();
    void keyShownForAnotherSecurityIsChecked_data();
    void keyShownForAnotherSecurityIsChecked();
    void lostAnswerIsResolvedByReadingBack_data();
    void lostAnswerIsResolvedByReadingBack();
    void interruptedTransferSaysWhatMayHaveBeenSent_data();
    void interruptedTransferSaysWhatMayHaveBeenSent();
    void everyExchangeAtTheChosenLineSpeed_data();
    void everyExchangeAtTheChosenLineSpeed();
};

// The order of the --set values matters here. The WEP key can be set because byAuthentication=1
// comes before it; with the security the module starts with, that field is hidden and setting it
// is refused, as the row "hidden WEP key" shows.
void TestWlanWrite::editsGoThroughThePageRules()
{
    // Declared before the simulator so that it is destroyed after it: the simulator works inside
    // this directory, which is deleted when the object goes.
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    // Infrastructure/WPA2-PSK to Adhoc with a WEP-64 key; the port is typed
    // as 80 and clamped to 9100 as on the page; the user ID's blanks go.
    const Run w = corvanectl({"wlan", "write", "--serial", sim.link(),
                              "--set", "byNetworkMode=Adhoc",
                              "--set", "byAuthentication=1",
                              "--set", "byWEP_Key0=ab-_9",
                              "--set", "byAdhocChannel=11",
                              "--set", "byPortNumber=80",
                              "--set", "byUserName=shop admin",
                              "--set", "byTelnet=Disable"});
    QVERIFY2(w.exitCode == 0, w.err.constData());
    // A value the page rules change does not fail the command. It exits with 0 and reports what
    // was typed and what was taken, so the notes are looked for in the normal output.
    QVERIFY(w.out.contains("byPortNumber: '80' was taken as '9100'"));
    QVERIFY(w.out.contains("byUserName: 'shop admin' was taken as 'shopadmin'"));

    const QByteArray b = sim.storedConfig();
    // The size is checked before the cast, because reading the struct out of a shorter array would
    // run past its end.
    QCOMPARE(b.size(), CONFIG_SIZE);
    const auto *r = reinterpret_cast<const WLAN_ADVANCED_CONFIG_INFO *>(b.constData());
    QCOMPARE(int(r->byNetworkMode), 1);
    QCOMPARE(int(r->byIPConfigMode), 0);   // Adhoc takes a manual address
    QCOMPARE(int(r->byAuthentication), 1);
    // No --set names byEncryption; it follows from picking authentication 1, just as
    // byIPConfigMode above follows from the mode.
    QCOMPARE(int(r->byEncryption), 1);
    QCOMPARE(TextField(r->byWEP_Key0, 26), QStringLiteral("ab-_9"));
    QCOMPARE(int(r->byAdhocChannel), 11);
    QCOMPARE(int(U16Field(r->byPortNumber)), 9100);
    QCOMPARE(TextField(r->byUserName, 32), QStringLiteral("shopadmin"));
    QCOMPARE(int(r->byTelnet), 0);
    // Hidden now (PSK under WEP, EAP items): as read. Uninterpreted: as read.
    QCOMPARE(TextField(r->byPSK_Key, 64), QStringLiteral("sim-psk-secret-1"));
    QCOMPARE(TextField(r->szEAP_Password, 32), QStringLiteral("sim-eap-pass"));
    // The simulator fills bytes without a meaning with 0xA0 + index % 31. For byte 139 that is
    // 0xA0 + 15 = 0xAF, and for byte 500 it is 0xA0 + 4 = 0xA4. A write that rebuilt the record
    // from its known fields alone would lose these.
    QCOMPARE(uint8_t(b[139]), uint8_t(0xA0 + 139 % 31));
    QCOMPARE(uint8_t(b[500]), uint8_t(0xA0 + 500 % 31));
}

// Each row holds the edits and a piece of the expected message. The piece may stop early, since
// the test looks for it anywhere in the error output.
void TestWlanWrite::refusedEditsSendNothing_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("message");

    // The number in brackets is the length found: "short" has 5 characters.
    QTest::newRow("short PSK") << QStringList{"byPSK_Key=short"} << "byPSK_Key: PSK KEY LENGTH ERROR (5)";
    QTest::newRow("hidden WEP key") << QStringList{"byWEP_Key0=abcde"}
                                    << "byWEP_Key0 is not shown on the WLAN page with this configuration";
    QTest::newRow("unknown field") << QStringList{"bySpeed=3"} << "unknown field 'bySpeed'";
    QTest::newRow("option not offered") << QStringList{"byAuthentication=Shared Key", "byNetworkMode=Soft AP"}
                                        << "byNetworkMode does not offer 'Soft AP'";
    // Positions in these messages count from 1, so the 'x' of '91x0' is at position 3.
    QTest::newRow("a letter among digits") << QStringList{"byPortNumber=91x0"}
                                           << "byPortNumber does not take 'x' at position 3 of the value '91x0' "
                                              "(digits only)";
    QTest::newRow("letters as a number") << QStringList{"byIncativityTime=abc"}
                                         << "byIncativityTime does not take 'a' at position 1 of the value 'abc'";
    // Too many digits are refused, while a short number out of range is adjusted: 80 becomes 9100
    // in editsGoThroughThePageRules.
    QTest::newRow("too many digits") << QStringList{"byPortNumber=910000"}
                                     << "byPortNumber takes at most 5 digits (the value '910000' has 6)";
    QTest::newRow("control character in a name")
        << QStringList{"bySystemName=a\nb"}
        << "bySystemName: the value holds the control character \\n at position 2; printers take no control characters";
    // The hex escape ends at '[' because that is not a hex digit. A digit or a letter from a to f
    // right after \x1b would be read as part of the escape.
    QTest::newRow("escape in a password") << QStringList{"byUserPassword=pw\x1b[2J"}
                                          << "byUserPassword: the value holds the control character \\x1b at position 3";
    QTest::newRow("DEL in an SSID") << QStringList{"bySSID=shop\x7f"} << "bySSID: the value holds the control character \\x7f";
    QTest::newRow("address under DHCP") << QStringList{"byIP=10.0.0.9"} << "byIP cannot be changed";
    // The mode is switched to Manual first so that byIP may be edited at all. What is refused is
    // then the address itself, whose last part, 300, does not fit a byte.
    QTest::newRow("bad address") << QStringList{"byIPConfigMode=Manual", "byIP=10.0.0.300"}
                                 << "byIP needs an address like";
    // One character over the limit of 63; the field is 64 bytes wide.
    QTest::newRow("too long system name") << QStringList{"bySystemName=" + QString(64, 'n')}
                                          << "bySystemName takes at most 63 characters";
    QTest::newRow("no equals sign") << QStringList{"bySSID"} << "--set needs FIELD=VALUE";
    // The first edit is fine by itself, yet it must not reach the module either: the edits of one
    // command are sent together or not at all.
    QTest::newRow("later edit refused") << QStringList{"bySSID=new-net", "byTrapIP=1.2.3"}
                                        << "TRAP IP ADDRESS FORMAT ERROR (2)";
}

// Checks a refusal from both ends: the command says that nothing was written, and the simulator
// confirms that no configuration arrived. Exit code 2 is common to all rows, whatever rule was
// broken.
void TestWlanWrite::refusedEditsSendNothing()
{
    QFETCH(QStringList, sets);
    QFETCH(QString, message);
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--variant", "wfd"});
    QVERIFY(sim.ready());
    QStringList args{"wlan", "write", "--serial", sim.link()};
    for (const QString &s : sets)
        args << "--set" << s;
    const Run w = corvanectl(args);
    QCOMPARE(w.exitCode, 2);
    QVERIFY2(QString::fromUtf8(w.err).contains(message), w.err.constData());
    QVERIFY(w.err.contains("nothing written"));
    QVERIFY(!sim.wroteConfiguration());
}

// Picks a network by its surveyed name in a dry run, then asks for a name that the survey does not
// have. Both commands talk to the same simulator, so the last check covers the whole test.
void TestWlanWrite::surveyedNetworkThenDryRun()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    // Shows first that this module can be read, so that a failure further down points at the
    // network choice and not at the connection.
    const QByteArray before = configBefore(sim, dir.path());
    QVERIFY(!before.isEmpty());

    // back-office is WPA/WPA2: applied as WPA-PSK with TKIP; the PSK typed
    // afterwards is checked as on the page.
    const Run dry = corvanectl({"wlan", "write", "--serial", sim.link(), "--network", "back-office",
                                "--set", "byPSK_Key=office-key-99", "--dry-run", "--show-secrets"});
    QVERIFY2(dry.exitCode == 0, dry.err.constData());
    QVERIFY(dry.out.contains("nothing sent"));
    QVERIFY(dry.out.contains("back-office"));
    QVERIFY(dry.out.contains("WPA-PSK"));
    QVERIFY(dry.out.contains("TKIP"));
    QVERIFY(dry.out.contains("office-key-99"));
    QVERIFY(!sim.wroteConfiguration());

    const Run missing = corvanectl({"wlan", "write", "--serial", sim.link(), "--network", "no-such-net"});
    QCOMPARE(missing.exitCode, 2);
    QVERIFY(missing.err.contains("no network named 'no-such-net'"));
    QVERIFY(!sim.wroteConfiguration());
}

// The module hears only what arrives at its own line speed: every exchange
// of a command (a write reads, writes, and reads back when needed) runs at
// the --baud given, not only the first one.
void TestWlanWrite::everyExchangeAtTheChosenLineSpeed_data()
{
    // A row must use a speed other than the command's default. The second half of the test leaves
    // out --baud and expects a failure, which would not come if the two speeds were equal.
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("baud");
    QTest::addColumn<bool>("written");
    QTest::newRow("read") << QStringList{"wlan", "read"} << 2400 << false;
    QTest::newRow("survey") << QStringList{"wlan", "survey"} << 9600 << false;
    QTest::newRow("write") << QStringList{"wlan", "write", "--set", "byPortNumber=9101"} << 4800 << true;
}

void TestWlanWrite::everyExchangeAtTheChosenLineSpeed()
{
    QFETCH(QStringList, command);
    QFETCH(int, baud);
    QFETCH(bool, written);
    QTemporaryDir dir;
    // The module's speed and the --baud option come from the same column, so they agree in the
    // first run and differ in the second.
    Simulator sim(dir.path(), {"--line-baud", QString::number(baud)});
    QVERIFY(sim.ready());
    const Run r = corvanectl(command + QStringList{"--serial", sim.link(), "--baud", QString::number(baud)});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Checked before the second run. Once a write has been stored, the simulator's answer stays
    // the same for that row, so the run at the wrong speed is judged by its exit code.
    QCOMPARE(sim.wroteConfiguration(), written);
    // The same at the default speed is noise to this module.
    const Run other = corvanectl(command + QStringList{"--serial", sim.link()});
    QVERIFY(other.exitCode != 0);
}

// A note about a secret field does not repeat it, unless asked to.
void TestWlanWrite::secretNotesMasked()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--variant", "wfd"});
    QVERIFY(sim.ready());
    // The mode comes first because the PIN belongs to Wi-Fi Direct. As a dry run it leaves the
    // module unchanged, so the same arguments can run twice from the same starting point.
    const QStringList args{"wlan", "write", "--serial", sim.link(), "--set", "byNetworkMode=Wi-Fi Direct",
                           "--set", "byP2P_PinCode=24 68", "--dry-run"};
    const Run masked = corvanectl(args);
    QVERIFY2(masked.exitCode == 0, masked.err.constData());
    QVERIFY2(masked.out.contains("byP2P_PinCode: the value given was taken cleaned"), masked.out.constData());
    // Both forms must be missing: the PIN as typed and the PIN after its blank was removed. Either
    // one would give the secret away.
    QVERIFY(!masked.out.contains("2468"));
    QVERIFY(!masked.out.contains("24 68"));
    const Run shown = corvanectl(args + QStringList{"--show-secrets"});
    QCOMPARE(shown.exitCode, 0);
    QVERIFY(shown.out.contains("byP2P_PinCode: '24 68' was taken as '2468'"));
    QVERIFY(!sim.wroteConfiguration());
}

// The module reads Infrastructure / WPA2-PSK / AES. Each row is applied as
// the same pick in the grid would be, in the order given; picking the value
// an item already shows changes nothing, as on the page.
void TestWlanWrite::rowsApplyAsPicksInOrder_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("auth");
    QTest::addColumn<int>("enc");

    QTest::newRow("mode already shown") << QStringList{"byNetworkMode=Infrastructure"} << 0 << 3 << 4;
    QTest::newRow("mode already shown, as its code") << QStringList{"byNetworkMode=0"} << 0 << 3 << 4;
    QTest::newRow("authentication already shown") << QStringList{"byAuthentication=WPA2-PSK"} << 0 << 3 << 4;
    // Picking WPA2-PSK again leaves the encryption at 5, the value just chosen. Had it counted as
    // a new pick, the encryption would have been set anew, as the next row shows.
    QTest::newRow("encryption, then the shown authentication")
        << QStringList{"byEncryption=AES + TKIP", "byAuthentication=WPA2-PSK"} << 0 << 3 << 5;
    // A real change of authentication brings its own encryption and drops the earlier pick: 4 as
    // read, then 5 by the first edit, then 3 by the second.
    QTest::newRow("encryption, then another authentication")
        << QStringList{"byEncryption=AES + TKIP", "byAuthentication=WPA-PSK"} << 0 << 2 << 3;
    // The encryption comes last here and so stays at 4. For these two fields, the order in which
    // they are given decides the result.
    QTest::newRow("authentication, then encryption")
        << QStringList{"byAuthentication=WPA-PSK", "byEncryption=AES"} << 0 << 2 << 4;
}

void TestWlanWrite::rowsApplyAsPicksInOrder()
{
    QFETCH(QStringList, sets);
    QFETCH(int, mode);
    QFETCH(int, auth);
    QFETCH(int, enc);
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    QStringList args{"wlan", "write", "--serial", sim.link()};
    for (const QString &s : sets)
        args << "--set" << s;
    const Run w = corvanectl(args);
    QVERIFY2(w.exitCode == 0, w.err.constData());
    const QByteArray b = sim.storedConfig();
    QCOMPARE(b.size(), CONFIG_SIZE);
    const auto *r = reinterpret_cast<const WLAN_ADVANCED_CONFIG_INFO *>(b.constData());
    QCOMPARE(int(r->byNetworkMode), mode);
    QCOMPARE(int(r->byAuthentication), auth);
    QCOMPARE(int(r->byEncryption), enc);
    // No row gives a key, so the one the module held must survive every change of security.
    QCOMPARE(TextField(r->byPSK_Key, 64), QStringLiteral("sim-psk-secret-1"));
}


void TestWlanWrite::assignmentsFromFileOrInput_data()
{
    QTest::addColumn<bool>("standardInput");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("exitCode");

    // After the --set values, in order; blank lines, comments and CRLF ends.
    const QByteArray good = "# shop key\r\nbyPSK_Key=fed-key-2468\r\n\nbyPortNumber=9101\n";
    QTest::newRow("file") << false << good << 0;
    QTest::newRow("standard input") << true << good << 0;
    // The second line has no equals sign. This gets exit code 15, unlike the 2 for an unknown
    // field, and the valid first line is not written either.
    QTest::newRow("line without a field") << true << QByteArray("byPortNumber=9101\nfed-key-2468\n") << 15;
    // The misspelled name may appear in the message, but the value behind it may not: it could be
    // a real key meant for the right field.
    QTest::newRow("unknown field") << false << QByteArray("byPSK_Kee=fed-key-2468\n") << 2;
}

void TestWlanWrite::assignmentsFromFileOrInput()
{
    QFETCH(bool, standardInput);
    QFETCH(QByteArray, lines);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    const QString file = dir.path() + "/changes";
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(lines);
    // Closed before the command starts, so that the other process finds the whole content on disk
    // and not a part still in this one's buffer.
    f.close();

    // The port is given twice on purpose: 9102 here and 9101 in the lines. The stored 9101 proves
    // that the lines are applied after the --set values.
    const QStringList args{"wlan", "write", "--serial", sim.link(), "--set", "byPortNumber=9102",
                           "--set-from", standardInput ? QStringLiteral("-") : file};
    const Run w = standardInput ? corvanectlFed(args, lines) : corvanectl(args);
    QVERIFY2(w.exitCode == exitCode, w.err.constData());
    // Whatever went wrong, the key is not repeated back.
    QVERIFY(!w.err.contains("fed-key-2468"));
    if (exitCode != 0) {
        QVERIFY(!sim.wroteConfiguration());
        return;
    }
    const QByteArray b = sim.storedConfig();
    QCOMPARE(b.size(), CONFIG_SIZE);
    const auto *r = reinterpret_cast<const WLAN_ADVANCED_CONFIG_INFO *>(b.constData());
    QCOMPARE(TextField(r->byPSK_Key, 64), QStringLiteral("fed-key-2468"));
    QCOMPARE(int(U16Field(r->byPortNumber)), 9101);
}

// A security picked with --set shows its key, PIN or EAP ID over what the
// module holds; an empty or short one is refused as on the page, before
// anything is sent, also in the dry run the Ansible module makes first.
void TestWlanWrite::keyShownForAnotherSecurityIsChecked_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("auth");
    QTest::addColumn<int>("enc");
    QTest::addColumn<QString>("field");   // left as the row gives it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("refusal"); // empty: written

    // The module starts open with an empty key, so choosing WPA2-PSK brings an empty field into
    // view. The refusal carries its length, 0.
    QTest::newRow("WPA2-PSK over an empty PSK") << 0 << 0 << 0 << "byPSK_Key" << ""
                                                << QStringList{"byAuthentication=WPA2-PSK"}
                                                << "byPSK_Key: PSK KEY LENGTH ERROR (0)";
    QTest::newRow("WPA2-PSK over an empty PSK, dry run as JSON")
        << 0 << 0 << 0 << "byPSK_Key" << "" << QStringList{"byAuthentication=WPA2-PSK", "--dry-run", "--json"}
        << "byPSK_Key: PSK KEY LENGTH ERROR (0)";
    QTest::newRow("Soft AP: WPA-PSK over a short PSK") << 3 << 0 << 0 << "byPSK_Key" << "short"
                                                       << QStringList{"byAuthentication=WPA-PSK"}
                                                       << "byPSK_Key: PSK KEY LENGTH ERROR (5)";
    QTest::newRow("Shared Key over an empty WEP key") << 0 << 0 << 0 << "byWEP_Key0" << ""
                                                      << QStringList{"byAuthentication=Shared Key"}
                                                      << "byWEP_Key0: WEP-64 KEY LENGTH ERROR (0)";
    // The same five characters that are a good key for WEP-64 are too short once the encryption
    // changes, though the key itself was not edited.
    QTest::newRow("Adhoc: WEP-128 over a 5-character key") << 1 << 1 << 1 << "byWEP_Key0" << "ab-_9"
                                                           << QStringList{"byEncryption=WEP-128"}
                                                           << "byWEP_Key0: WEP-128 KEY LENGTH ERROR (5)";
    QTest::newRow("Wi-Fi Direct over an empty PIN") << 0 << 0 << 0 << "byP2P_PinCode" << ""
                                                    << QStringList{"byNetworkMode=Wi-Fi Direct"}
                                                    << "byP2P_PinCode: PIN CODE LENGTH ERROR. (0)";
    QTest::newRow("WPA-EAP over an empty EAP ID") << 0 << 0 << 0 << "szEAP_Id" << ""
                                                  << QStringList{"byAuthentication=WPA-EAP"}
                                                  << "szEAP_Id: EAP ID LENGTH ERROR (0)";
    // The first edit alone would leave an empty key, but the second one fills it. The row passes
    // because the key is judged after all edits, not after each.
    QTest::newRow("WPA2-PSK with its key given") << 0 << 0 << 0 << "byPSK_Key" << ""
                                                 << QStringList{"byAuthentication=WPA2-PSK", "byPSK_Key=long-enough-1"}
                                                 << QString();
    // The module's own security: its texts go back as they are.
    QTest::newRow("WPA2-PSK kept over an empty PSK") << 0 << 3 << 4 << "byPSK_Key" << ""
                                                     << QStringList{"bySystemName=front-desk-2"} << QString();
}

// Starts the module with a record made for the row: openModule with its security codes and one
// text replaced. Rows with a refusal expect exit code 2 and no write; rows without one expect the
// record to arrive.
void TestWlanWrite::keyShownForAnotherSecurityIsChecked()
{
    QFETCH(int, mode);
    QFETCH(int, auth);
    QFETCH(int, enc);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, sets);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    WLAN_ADVANCED_CONFIG_INFO r = openModule();
    r.byNetworkMode = uint8_t(mode);
    r.byAuthentication = uint8_t(auth);
    r.byEncryption = uint8_t(enc);
    const ConfigField *f = FindConfigField(field);
    QVERIFY(f);
    // The offset counts bytes from the start of the record, hence the cast before adding it. This
    // lets a row name a text field by its name alone.
    SetTextField(reinterpret_cast<uint8_t *>(&r) + f->offset, f->width, text);
    const QString record = dir.filePath("record.bin");
    {
        // The inner block ends the file's life, which flushes and closes it before the simulator
        // opens the record.
        QFile file(record);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(&r), sizeof r);
    }
    Simulator sim(dir.path(), {"--record", record});
    QVERIFY(sim.ready());
    QStringList args{"wlan", "write", "--serial", sim.link()};
    // An entry that starts with two dashes goes in as an option of its own, others as a --set
    // value. That is how one row adds --dry-run and --json.
    for (const QString &s : sets)
        args << (s.startsWith("--") ? QStringList{s} : QStringList{"--set", s});
    const Run w = corvanectl(args);
    if (refusal.isEmpty()) {
        QVERIFY2(w.exitCode == 0, w.err.constData());
        const QByteArray b = sim.storedConfig();
        QCOMPARE(b.size(), CONFIG_SIZE);
        const auto *sent = reinterpret_cast<const WLAN_ADVANCED_CONFIG_INFO *>(b.constData());
        // Fits the two rows that are written: one picks WPA2-PSK, code 3, and the other leaves the
        // authentication alone. A new row that is written with another authentication needs its
        // own expected code.
        QCOMPARE(int(sent->byAuthentication), sets.first().startsWith("byAuthentication") ? 3 : auth);
        // With a second edit, the text expected is all that follows its first '=', here
        // "long-enough-1". Otherwise the field must still hold what the module started with, even
        // if empty.
        QCOMPARE(TextField(reinterpret_cast<const uint8_t *>(sent) + f->offset, f->width),
                 sets.size() > 1 ? sets.at(1).section(u'=', 1) : text);
        return;
    }
    QCOMPARE(w.exitCode, 2);
    QVERIFY2(QString::fromUtf8(w.err).contains(refusal + "; nothing written"), w.err.constData());
    // Only the error object for a JSON run; nothing else.
    QVERIFY2(w.out.isEmpty() || w.out.startsWith("{\"error\":{\"exitCode\":2,"), w.out.constData());
    QVERIFY(!w.out.contains("\"after\""));
    QVERIFY(!sim.wroteConfiguration());
}

// The module stores the write, or not, and its answer is lost, cut or
// damaged: a read-back decides what the command says and its exit code.
void TestWlanWrite::lostAnswerIsResolvedByReadingBack_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("said");
    // The read-back finds the new values, so the command reports success although it got no proper
    // answer.
    QTest::newRow("stored, answer lost") << "ack-lost" << 0 << true << "answer to the write was lost";
    QTest::newRow("stored, answer cut") << "partial" << 0 << true << "answer to the write was lost";
    // Here the read-back works but shows the old values, so the write counts as failed, with exit
    // code 13.
    QTest::newRow("not stored, answer damaged") << "bad-checksum" << 13 << false << "still holds another configuration";
    // With the line gone there is nothing to read back from. The module did store the record, but
    // the command cannot know that and says only that it may have.
    QTest::newRow("stored, then the line gone") << "hangup" << 11 << true << "may hold the new configuration; read it again";
}

void TestWlanWrite::lostAnswerIsResolvedByReadingBack()
{
    QFETCH(QString, fault);
    QFETCH(int, exitCode);
    QFETCH(bool, stored);
    QFETCH(QString, said);
    QTemporaryDir dir;
    // The fault is tied to the write, so the read that comes before it still gets a proper answer.
    Simulator sim(dir.path(), {"--fault", fault, "--fault-on", "write"});
    QVERIFY(sim.ready());
    const Run w = corvanectl({"wlan", "write", "--serial", sim.link(), "--set", "byTelnet=Disable"});
    QVERIFY2(w.exitCode == exitCode, w.err.constData());
    QVERIFY2(w.err.contains(said.toUtf8()), w.err.constData());
    QCOMPARE(w.out.contains("Configuration written to"), exitCode == 0);
    const QByteArray b = sim.storedConfig();
    // Works in both directions: a stored write must have the full size, and one that was not
    // stored must not.
    QCOMPARE(b.size() == CONFIG_SIZE, stored);
    if (stored)
        QCOMPARE(int(reinterpret_cast<const WLAN_ADVANCED_CONFIG_INFO *>(b.constData())->byTelnet), 0);
}

// Ctrl+C while the module takes its time over the answer: the command ends
// at once and says what the module may hold.
void TestWlanWrite::interruptedTransferSaysWhatMayHaveBeenSent_data()
{
    QTest::addColumn<QString>("kind");       // the answer the module trickles
    QTest::addColumn<QString>("reached");    // the module's log line that shows the request arrived
    QTest::addColumn<QString>("said");
    QTest::newRow("write, configuration sent") << "write" << "IF__SET" << "interrupted after the configuration was sent";
    QTest::newRow("write, start under way") << "start" << "C start" << "interrupted before the whole configuration was sent";
    QTest::newRow("certificate upload") << "cert" << "cert start" << "upload the certificate again";
}

void TestWlanWrite::interruptedTransferSaysWhatMayHaveBeenSent()
{
    QFETCH(QString, kind);
    QFETCH(QString, reached);
    QFETCH(QString, said);
    QTemporaryDir dir;
    // The answer named by the row is sent slowly, which keeps the command waiting long enough to
    // be interrupted at that very step.
    Simulator sim(dir.path(), {"--trickle", "300", "--fault-on", kind});
    QVERIFY(sim.ready());
    const QString pem = dir.filePath("ca.pem");
    QFile f(pem);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("-----BEGIN CERTIFICATE-----\n" + QByteArray(1200, 'A') + "\n-----END CERTIFICATE-----\n");
    f.close();
    const QStringList args = kind == "cert"
        ? QStringList{"wlan", "cert", "--serial", sim.link(), "--type", "ca", pem}
        : QStringList{"wlan", "write", "--serial", sim.link(), "--set", "byTelnet=Disable"};
    // Started directly instead of through corvanectl(), because the test needs the process while
    // it is still running, to send it a signal.
    QProcess p;
    p.start(binDir() + "/corvanectl", args);
    QVERIFY(p.waitForStarted());
    const auto arrived = [&] {
        const QStringList lines = sim.requests();
        int seen = 0;
        for (const QString &line : lines)
            seen += line.contains(reached) ? 1 : 0;
        // The write's own start is the third: the read before it has two.
        return kind == "start" ? seen >= 3 : seen >= 1;
    };
    // Waits for the simulator's log and not for a fixed time, so the signal cannot come before the
    // request has arrived, however slow the machine is.
    QTRY_VERIFY_WITH_TIMEOUT(arrived(), 30000);
    // A short pause lets the command go from sending the request to waiting for its answer.
    QTest::qWait(200);
    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(p.processId()), SIGINT);
    // The limit of five seconds is what "at once" is held to; the time really taken is logged
    // below.
    QVERIFY(p.waitForFinished(5000));
    qInfo("ended %lld ms after Ctrl+C", clock.elapsed());
    // Qt reports a process killed by a signal as CrashExit. The command must therefore print its
    // message and still die of SIGINT, not return an ordinary exit code.
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);   // ended by the signal, as the shell expects
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(err.contains(said.toUtf8()), err.constData());
}

// Needs no display: the tests use processes and files, so a main without the GUI is enough. The
// include that follows brings in the meta-object code for a class declared in a source file.
QTEST_GUILESS_MAIN(TestWlanWrite)
#include "tst_wlanwrite.moc"
