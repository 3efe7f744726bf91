// corvanectl's arguments without a printer or a network: the option syntax
// every command shares, set's parse and its checks (before the search and
// against the printer that answered), and the WLAN connection options.
// Only commands that never search are run as processes here.

#include "CommandLine.h"
#include "CommandDefinitions.h"
#include "ListedRecord.h"
#include "NetworkSettingRules.h"
#include "SetRequest.h"
#include "WlanCliSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <cstring>

using namespace corvanectl;
using Outcome = CommandLine::Outcome;

// QTest::addColumn and QFETCH carry their values through QVariant, so a table column can hold
// these two types only once they are declared as metatypes. The macro has to stand at global
// scope, ahead of the first addColumn that names the type.
Q_DECLARE_METATYPE(_PRINTER_NETWORK_INFO_)
Q_DECLARE_METATYPE(Outcome)

namespace {

// Written in upper case with colons, the form in which the parser hands a MAC back, so the
// accepted rows can use it both as the argument and as the expected macKey.
const QString kMac = QStringLiteral("02:C0:06:00:00:00");

// Printers as the search lists them (FillListedRecord): at 10.250.0.20.
const quint8 kPrinterIp[4] = {10, 250, 0, 20};
const quint8 kNoAddress[4] = {0, 0, 0, 0};

_PRINTER_NETWORK_INFO_ wired(quint8 dhcp = 0, const quint8 ip[4] = kPrinterIp)
{
    _ETHERNET_INFO_ e{};
    // The second argument shows up as the last digit of the MAC: 0x00 here gives 02:C0:06:00:00:00
    // and 0x01 in wireless() gives 02:C0:06:00:00:01, as the noName rows expect.
    FillListedRecord(e, 0x00, dhcp, ip);
    return MakePrinterNetworkInfo(e, QStringLiteral("wired"));
}

// mask0 decides whether the printer has a system name that can be set. The rows use 0x11 and 0x91,
// which differ in the top bit alone (0x91 = 0x80 + 0x11): with 0x11 --name is refused, with 0x91
// it is accepted.
_PRINTER_NETWORK_INFO_ wireless(quint8 mask0)
{
    _WLAN_INFO_ w{};
    FillListedRecord(w, 0x01, 0, kPrinterIp);
    // Set after FillListedRecord, so that nothing the fill writes can replace the value under
    // test.
    w.Mask[0] = mask0;
    // Seven bytes are the letters without a terminating zero. The name is there for either mask,
    // so a refusal of --name comes from the mask and not from an empty field.
    std::memcpy(w.SystemName, "Drucker", 7);
    return MakePrinterNetworkInfo(w, QStringLiteral("wireless"));
}

QString addressText(const std::optional<std::array<quint8, 4>> &a)
{
    return a ? AddressText(a->data()) : QString();
}

// What one finished process left behind, with the two streams apart because the tests check which
// of them a text went to.
struct Run
{
    // Stays -1 for a process that crashed. No row expects -1, so a crash cannot pass for an exit
    // code.
    int exitCode = -1;
    QString out, err;
};

// These commands must all end before any search or setting. They run in a
// network namespace of their own with no interface at all (root only, as in
// CI), so that a check that let one through could never reach a real network.
Run runCorvanectl(const QStringList &args, const QString &program = {},
                  const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    // Must come before start(), which is when the child gets its environment.
    // versionNamesTheFolders relies on this to move HOME for the child without touching the test's
    // own environment.
    p.setProcessEnvironment(env);
    // The build under test is found through CORVANE_BIN_DIR, which has to be set when the test
    // runs. versionNamesTheFolders passes a program of its own, because there the place of the
    // executable is what is tested.
    const QString corvanectl =
        program.isEmpty() ? qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvanectl") : program;
    // Creating a network namespace needs privileges, so other users run the program directly and
    // without that barrier. The "--" ends unshare's own options; without it an argument such as
    // --help or --version could be read by unshare instead of corvanectl. unshare replaces itself
    // with the program, so the exit code seen is corvanectl's.
    if (::geteuid() == 0)
        p.start(QStringLiteral("unshare"), QStringList{QStringLiteral("--net"), QStringLiteral("--"), corvanectl} + args);
    else
        p.start(corvanectl, args);
    // Gives the process up to 20 s. The output is read afterwards, when both streams are complete.
    p.waitForFinished(20000);
    Run r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Finds the first definition whose synopsis begins with the given text, or nullptr. Callers end
// the text with a space so that it matches whole words: "set " cannot match a longer command that
// merely begins with those letters.
const CommandDefinition *definitionNamed(const QString &synopsisStart)
{
    for (const CommandDefinition *definition : AllCommandDefinitions()) {
        // A command without options ("wlan fields") is its synopsis whole.
        if ((definition->synopsis + u' ').startsWith(synopsisStart))
            return definition;
    }
    // The caller checks for this with QVERIFY2 before it dereferences the result.
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in turn; where X has an X_data, that builds a table first and X
// then runs once per row, fetching the columns by name. The slots share no state, so they can be
// run singly. Parsing, set's checks and the connection options are tested by calling the functions
// directly; processes, jsonErrors and versionNamesTheFolders start the real program through
// runCorvanectl.
class TestCliParse : public QObject
{
    Q_OBJECT

private slots:
    // --help, -h and --version win over any fault; an unknown option, a
    // missing value or a value given to a flag are worded alike in every
    // command, quoting the argument as typed.
    void everyCommandParsesAlike_data()
    {
        // The values of a row must follow in the order and with the types of these columns. Plain
        // literals may go into a QString column because QTestData converts a const char * to
        // QString.
        QTest::addColumn<QString>("command"); // the synopsis starts so
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("error");
        // The rows in this loop are made for whatever the definitions list holds, so a command
        // added there is covered without a change here.
        for (const CommandDefinition *definition : AllCommandDefinitions()) {
            // "set", "discover", "wlan read", "cvn show"
            const bool family = definition->name == QLatin1String("wlan") || definition->name == QLatin1String("cvn");
            // Takes two words for the families and one for the rest, since name alone is just
            // "wlan" for each wlan command. "wlan read CONNECTION ..." gives "wlan read", "set MAC
            // ..." gives "set".
            const QString command = definition->synopsis.section(u' ', 0, family ? 1 : 0);
            // Keeps the bytes alive while name points into them; taking constData() of the
            // temporary directly would leave a dangling pointer.
            const QByteArray nameBytes = command.toUtf8();
            const char *name = nameBytes.constData();
            QTest::addRow("%s --help", name) << command << QStringList{"--help"} << Outcome::Help << QString();
            QTest::addRow("%s -h", name) << command << QStringList{"-h"} << Outcome::Help << QString();
            // The fault stands before --help and still loses to it, so the parser may not stop at
            // the first fault but has to look through the rest of the arguments. The error must
            // then be empty as well.
            QTest::addRow("%s help after a fault", name)
                << command << QStringList{"--bogus", "--help"} << Outcome::Help << QString();
            QTest::addRow("%s --version", name) << command << QStringList{"--version"} << Outcome::Version << QString();
            QTest::addRow("%s unknown option", name)
                << command << QStringList{"--bogus", "1"} << Outcome::UsageError << "unknown option '--bogus'";
            // A single dash introduces a whole option name here, not a bundle of letters, so the
            // message quotes -xyz in one piece and does not complain about x alone.
            QTest::addRow("%s unknown single-dash word", name)
                << command << QStringList{"-xyz"} << Outcome::UsageError << "unknown option '-xyz'";
            // The text after "=" belongs to what was typed and is quoted along with it.
            QTest::addRow("%s unknown option with a value", name)
                << command << QStringList{"--bogus=1"} << Outcome::UsageError << "unknown option '--bogus=1'";
        }
        // A near miss gets a suggestion. Names that resemble nothing, such as --bogus above or
        // --speed below, are expected without one, so a looser match would break those rows.
        QTest::newRow("set: the closest option") << "set" << QStringList{kMac, "--prot", "9100"} << Outcome::UsageError
                                                 << "unknown option '--prot' (did you mean --port?)";
        // The quoted part keeps the value, the suggestion names the option alone.
        QTest::newRow("set: the closest option, with a value") << "set" << QStringList{kMac, "--gatway=10.0.0.1"}
                                                               << Outcome::UsageError
                                                               << "unknown option '--gatway=10.0.0.1' (did you mean --gateway?)";
        QTest::newRow("wlan read: the closest option") << "wlan read" << QStringList{"--serail", "x"}
                                                       << Outcome::UsageError
                                                       << "unknown option '--serail' (did you mean --serial?)";
        // A flag cannot be given a value with "=", not even one that would seem to agree with it.
        // Ignoring the value would let --dhcp=0 switch DHCP on.
        QTest::newRow("set: flag given a value") << "set" << QStringList{kMac, "--dhcp=1"} << Outcome::UsageError
                                                 << "--dhcp takes no value";
        QTest::newRow("wlan read: flag given a value") << "wlan read" << QStringList{"--json=yes"}
                                                       << Outcome::UsageError << "--json takes no value";
        // --port is the last argument, so there is nothing left to take as its value. That is a
        // fault of syntax, found before any check of port numbers.
        QTest::newRow("set: missing value") << "set" << QStringList{kMac, "--port"} << Outcome::UsageError
                                            << "--port needs a value";
        // The message repeats the option with the one dash typed, although it is the same option
        // as --port.
        QTest::newRow("set: missing value, one dash") << "set" << QStringList{kMac, "-port"} << Outcome::UsageError
                                                      << "-port needs a value";
        // Two faults in one line: --speed is unknown and --port lacks its value. The one further
        // left is reported.
        QTest::newRow("set: first fault wins") << "set" << QStringList{kMac, "--speed", "3", "--port"}
                                               << Outcome::UsageError << "unknown option '--speed'";
        // --bogus follows an option that takes a value, so it becomes the name and is not looked
        // up as an option. This is also how "--port -1" gets as far as the number check.
        QTest::newRow("set: a value is taken whatever it looks like")
            << "set" << QStringList{kMac, "--name", "--bogus"} << Outcome::Run << QString();
        // After "--" the word --bogus is a plain argument, so CommandLine finds no fault. How many
        // words set takes is ParseSetArguments' business, which refuses a second one with
        // "unexpected argument".
        QTest::newRow("set: -- ends the options") << "set" << QStringList{kMac, "--", "--bogus"} << Outcome::Run
                                                  << QString();
        // Some options replace the usual "needs a value" with a text of their own; this row and
        // the next two pin down those texts, and --baud after them shows the usual one.
        QTest::newRow("wlan read: --save's own words") << "wlan read" << QStringList{"--serial", "x", "--save"}
                                                       << Outcome::UsageError << "--save needs a file name";
        QTest::newRow("wlan write: --from's own words") << "wlan write" << QStringList{"--from"} << Outcome::UsageError
                                                        << "--from needs a file name";
        QTest::newRow("wlan cert: --type's own words") << "wlan cert" << QStringList{"--type"} << Outcome::UsageError
                                                       << "cert needs --type ca|client-key|client-pem";
        QTest::newRow("wlan: connection value missing") << "wlan survey" << QStringList{"--serial", "x", "--baud"}
                                                        << Outcome::UsageError << "--baud needs a value";
    }
    void everyCommandParsesAlike()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, args);
        QFETCH(Outcome, outcome);
        QFETCH(QString, error);
        // The space makes definitionNamed match whole words; see there.
        const CommandDefinition *definition = definitionNamed(command + u' ');
        QVERIFY2(definition, qPrintable(command));
        // Building the object does the parsing and nothing more, so commands that would search or
        // open a port can be tested in process.
        const CommandLine line(*definition, args);
        QCOMPARE(line.outcome(), outcome);
        QCOMPARE(line.error(), error);
        // Both branches pass true as the last argument, and an unknown option must still give one
        // line. QCOMPARE proves that nothing follows that line, while startsWith for the other
        // faults looks no further than the beginning of the help.
        if (outcome == Outcome::UsageError) {
            // A mistyped option is one line; every other fault comes with the help.
            const QString text = UsageErrorText(*definition, line.error(), true);
            // The prefix uses name, not the synopsis, so a fault in "wlan read" begins with
            // "corvanectl wlan: ". Both values go into one arg() call, which replaces in a single
            // pass: a "%1" inside the error text would not be expanded again.
            const QString first = QStringLiteral("corvanectl %1: %2\n").arg(definition->name, error);
            if (error.startsWith(QLatin1String("unknown option")))
                QCOMPARE(text, first);
            else
                QVERIFY2(text.startsWith(first + QStringLiteral("Usage: corvanectl ") + definition->synopsis),
                         qPrintable(text));
        }
    }

    // Each help names the command, lists every option of its table with the
    // common ones and ends with the exit codes.
    void helpListsEveryOption()
    {
        // Goes through the definitions in a plain loop without a data table, so the first failure
        // ends the test; the messages therefore print the whole help.
        for (const CommandDefinition *definition : AllCommandDefinitions()) {
            // --help alone is enough, also for commands that need a MAC, a connection or a file,
            // because help is answered before those are asked for.
            const QString help = CommandLine(*definition, {QStringLiteral("--help")}).helpText();
            QVERIFY2(help.startsWith(QStringLiteral("Usage: corvanectl ") + definition->synopsis + u'\n' + definition->description),
                     qPrintable(help));
            // The two spaces before the dashes tie the match to the option list. In a synopsis an
            // option follows a bracket or a single space, so a mention there does not count.
            for (const OptionDefinition &o : definition->options)
                QVERIFY2(help.contains(QStringLiteral("  --") + o.name), qPrintable(o.name + u'\n' + help));
            QVERIFY(help.contains(QStringLiteral("-h, --help")));
            QVERIFY(help.contains(QStringLiteral("--version")));
            QVERIFY2(help.contains(QStringLiteral("\nExit codes: 0 ")), qPrintable(help));
            // Catches a help text in which a placeholder stands where the program's name belongs.
            QVERIFY(!help.contains(QStringLiteral("<executable_name>")));
        }
    }

    // What set --help said before it came from the option table.
    void setHelpKeepsItsInformation()
    {
        // There is no MAC in these arguments: ParseSetArguments must also let help win over the
        // rule that the MAC comes first.
        const SetParse p = ParseSetArguments({QStringLiteral("--help")});
        QCOMPARE(p.outcome, Outcome::Help);
        // simplified() turns each run of spaces and line breaks into a single space, so the pieces
        // hold wherever the help wraps its lines or aligns its columns. The pieces must themselves
        // be written with single spaces.
        const QString help = p.helpText.simplified();
        // Each piece is looked for on its own and their order is not checked. Neighbouring
        // literals without a comma join into one piece, so a lost comma would silently demand that
        // two texts follow each other. QLatin1String below reads the bytes as Latin-1, so the
        // pieces should stay ASCII.
        for (const char *piece :
             {"Usage: corvanectl set MAC [--dhcp | --manual] [--ip A] [--mask M] [--gateway G] [--port N] "
              "[--inactivity S] [--name TEXT] [--force]",
              "Searches, finds the printer by its MAC address (any letter case) and sends it the new network "
              "settings on the interface it answered on. Values not given keep the printer's current ones.",
              "--dhcp address assigned by DHCP (the command carries 192.168.192.123)",
              "--manual manual address; --ip, --mask and --gateway need it",
              "--ip <A> IPv4 address; 0.0.0.0 and 255.255.255.255 are refused",
              "--mask <M> subnet mask: 1 bits followed by 0 bits (255.255.255.0); others and 0.0.0.0 are refused",
              "--gateway <G> default gateway", "--port <N> 0..32767, except 21, 23, 25, 80, 443 and 3318",
              "--inactivity <S> inactivity time in seconds, 0..3600",
              "--name <TEXT> system name, 1..64 bytes of UTF-8 (wireless printers with a name only)",
              "Exit codes: 0 sent (confirmed or not; the output says which), 1 sending failed, 2 bad arguments or "
              "values, 3 no usable network interface, 4 no printer with that MAC answered, 5 the values equal the "
              "printer's (nothing sent), 6 another printer already has the address or the gateway is outside the "
              "subnet (nothing sent; --force sends anyway), 8 another search or setting on this PC kept the network "
              "ports busy for 30 s (nothing sent).",
              "--force send even when another printer of the search has the address, the gateway is outside the "
              "subnet, or the subnet mask is refused"})
            QVERIFY2(help.contains(QLatin1String(piece)), piece);
    }

    // Refused before any search, exit 2: the message and whether the help
    // follows it (it does after faults of syntax).
    void setRefusedBeforeSearching_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("withHelp");
        // Shared by the three rows below. In the third one a valid MAC is present but second: it
        // has to be the very first argument, not just the first word that is no option.
        const QString first = QStringLiteral("the printer's MAC address comes first");
        QTest::newRow("nothing") << QStringList{} << first << true;
        QTest::newRow("no MAC") << QStringList{"--port", "9100"} << first << true;
        QTest::newRow("option before the MAC") << QStringList{"--manual", kMac} << first << true;
        QTest::newRow("second word") << QStringList{kMac, "02:C0:06:00:00:01"}
                                     << "unexpected argument '02:C0:06:00:00:01'" << true;
        // Five pairs instead of six. The text is syntactically in its place, so the message comes
        // without the help, as for the other bad values below.
        QTest::newRow("bad MAC") << QStringList{"02:C0:06:00:00", "--port", "9100"}
                                 << "'02:C0:06:00:00' is not a MAC address (like 00:1A:2B:3C:4D:5E)" << false;
        // Colons and dashes are both accepted as separators, but one MAC has to keep to one of
        // them.
        QTest::newRow("MAC with mixed separators") << QStringList{"02:C0-06:00:00:00"}
                                                   << "'02:C0-06:00:00:00' is not a MAC address (like 00:1A:2B:3C:4D:5E)"
                                                   << false;
        QTest::newRow("dhcp and manual") << QStringList{kMac, "--dhcp", "--manual"}
                                         << "--dhcp and --manual exclude each other" << false;
        // One above the limit; setAccepted has 3600 itself as the other side of the boundary.
        QTest::newRow("inactivity above range") << QStringList{kMac, "--inactivity", "3601"}
                                                << "inactivity time '3601' is out of range: 0..3600 seconds" << false;
        // "--inactivity=" counts as given with an empty value, which is not a number. It must not
        // be treated like an option left out, which would keep the printer's value.
        QTest::newRow("inactivity empty") << QStringList{kMac, "--inactivity="}
                                          << "inactivity time '' is not a number: digits only, 0..3600 seconds" << false;
        // Both values are bad and the port was typed first, yet the inactivity time is reported:
        // the checks run in a fixed order that does not follow the command line.
        QTest::newRow("inactivity checked before the port") << QStringList{kMac, "--port", "80", "--inactivity", "x"}
                                                            << "inactivity time 'x' is not a number: digits only, 0..3600 seconds"
                                                            << false;
        QTest::newRow("reserved port") << QStringList{kMac, "--port", "80"}
                                       << "Invalid Port Number (80): 21, 23, 25, 80, 443 and 3318 are reserved" << false;
        QTest::newRow("reserved port 3318") << QStringList{kMac, "--port", "3318"}
                                            << "Invalid Port Number (3318): 21, 23, 25, 80, 443 and 3318 are reserved"
                                            << false;
        // Leading zeros do not get round the reserved list, and the number is read as decimal: 021
        // is 21, not octal 17. The message shows the number as read, not the text as typed.
        QTest::newRow("reserved port with a leading zero") << QStringList{kMac, "--port=021"}
                                                           << "Invalid Port Number (21): 21, 23, 25, 80, 443 and 3318 "
                                                              "are reserved"
                                                           << false;
        // The first value past the limit has to be refused. Clamping it to 32767 would send the
        // printer a port nobody asked for.
        QTest::newRow("port above range, not clamped") << QStringList{kMac, "--port", "32768"}
                                                       << "port number '32768' is out of range: 0..32767" << false;
        // 74636 - 65536 = 9100, so a value cut to 16 bits before the range check would pass as an
        // ordinary port.
        QTest::newRow("port that 16 bits would wrap") << QStringList{kMac, "--port", "74636"}
                                                      << "port number '74636' is out of range: 0..32767" << false;
        // The parser takes "-1" as the value of --port, and the digits-only rule then refuses it.
        // It is thus "not a number", not "out of range".
        QTest::newRow("negative port") << QStringList{kMac, "--port", "-1"}
                                       << "port number '-1' is not a number: digits only, 0..32767" << false;
        QTest::newRow("port with a sign") << QStringList{kMac, "--port", "+9100"}
                                          << "port number '+9100' is not a number: digits only, 0..32767" << false;
        QTest::newRow("port that is no number") << QStringList{kMac, "--port", "abc"}
                                                << "port number 'abc' is not a number: digits only, 0..32767" << false;
        // The value would be 9100, but eleven digits are refused as out of range because of their
        // length. The shorter 09100 is accepted in setAccepted.
        QTest::newRow("port of eleven digits") << QStringList{kMac, "--port", "00000009100"}
                                               << "port number '00000009100' is out of range: 0..32767" << false;
        QTest::newRow("bad address") << QStringList{kMac, "--manual", "--ip", "10.1.2"}
                                     << "'10.1.2' is not an IPv4 address" << false;
        QTest::newRow("bad mask") << QStringList{kMac, "--manual", "--mask", "255.255.0"}
                                  << "'255.255.0' is not a subnet mask" << false;
        QTest::newRow("bad gateway") << QStringList{kMac, "--manual", "--gateway", "10.0.0.256"}
                                     << "'10.0.0.256' is not an IPv4 address" << false;
        // Three spaces count as length 0, so the spaces are stripped before the length is checked.
        QTest::newRow("empty name") << QStringList{kMac, "--name", "   "}
                                    << "SYSTEM NAME LENGTH ERROR (0): the name takes 1..64 bytes" << false;
        QTest::newRow("name of 65 bytes") << QStringList{kMac, "--name", QString(65, u'n')}
                                          << "SYSTEM NAME LENGTH ERROR (65): the name takes 1..64 bytes" << false;
        // The limit counts bytes of UTF-8, not characters: U+6771 takes three bytes, and 22 * 3 =
        // 66 is over 64 although 22 characters look harmless.
        QTest::newRow("name of 22 three-byte characters")
            << QStringList{kMac, "--name", QString(22, QChar(0x6771))}
            << "SYSTEM NAME LENGTH ERROR (66): the name takes 1..64 bytes" << false;
        QTest::newRow("missing value") << QStringList{kMac, "--port"} << "--port needs a value" << true;
        // withHelp is true here like for other faults of syntax. That an unknown option still
        // prints a single line is decided later, in UsageErrorText.
        QTest::newRow("unknown option") << QStringList{kMac, "--speed", "3"} << "unknown option '--speed'" << true;
    }
    void setRefusedBeforeSearching()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(bool, withHelp);
        // Parsing neither searches nor sends, so a refusal at this point proves that the check
        // does not depend on any printer's answer.
        const SetParse p = ParseSetArguments(args);
        QCOMPARE(p.outcome, Outcome::UsageError);
        QCOMPARE(p.error, message);
        QCOMPARE(p.withHelp, withHelp);
    }

    void setAccepted_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("mode"); // "", "dhcp" or "manual"
        QTest::addColumn<QStringList>("addresses"); // ip, mask, gateway; empty: keep
        QTest::addColumn<int>("port");              // -1: keep
        QTest::addColumn<int>("inactivity");
        QTest::addColumn<QString>("name");          // null: keep
        // Three null strings mean that neither address, mask nor gateway was given, which
        // addressText turns an empty optional into.
        const QStringList keep{QString(), QString(), QString()};
        // The MAC comes back normalised, in upper case with colons, whatever letter case and
        // separator were typed.
        QTest::newRow("MAC only, lower case with dashes") << QStringList{"02-c0-06-0a-00-0f"} << "02:C0:06:0A:00:0F"
                                                          << "" << keep << -1 << -1 << QString();
        // Port 0 and inactivity 3600 are the ends of their ranges. Port 0 also shows that a given
        // zero is kept apart from an option left out. The umlaut checks that the name survives as
        // Unicode.
        QTest::newRow("everything")
            << QStringList{kMac, "--manual", "--ip", "10.250.0.9", "--mask", "255.255.0.0", "--gateway", "10.250.0.254",
                           "--port", "0", "--inactivity", "3600", "--name", "Drucker Ä"}
            << kMac << "manual" << QStringList{"10.250.0.9", "255.255.0.0", "10.250.0.254"} << 0 << 3600
            << "Drucker Ä";
        QTest::newRow("dhcp") << QStringList{kMac, "--dhcp"} << kMac << "dhcp" << keep << -1 << -1 << QString();
        // The opposite ends: the highest port with the lowest inactivity time.
        QTest::newRow("highest port, inactivity 0") << QStringList{kMac, "--port", "32767", "--inactivity", "0"} << kMac
                                                    << "" << keep << 32767 << 0 << QString();
        // Next to the reserved 80, so the list must hold single ports and not a range.
        QTest::newRow("beside the reserved ports") << QStringList{kMac, "--port", "81"} << kMac << "" << keep << 81
                                                   << -1 << QString();
        // The split is made at the first "=" alone, so the name keeps its own: --name=a=b gives
        // "a=b".
        QTest::newRow("value after =") << QStringList{kMac, "--port=9101", "--name=a=b"} << kMac << "" << keep << 9101
                                       << -1 << "a=b";
        // One dash works for options with a value and for flags alike, and -port is not taken for
        // a short option -p.
        QTest::newRow("one dash") << QStringList{kMac, "-port", "9101", "-dhcp"} << kMac << "dhcp" << keep << 9101
                                  << -1 << QString();
        QTest::newRow("leading zeros") << QStringList{kMac, "--port", "09100"} << kMac << "" << keep << 9100 << -1
                                       << QString();
        // A repeated option is no fault, the later value replaces the earlier one: 9102, not 9101.
        QTest::newRow("the last of a repeated option") << QStringList{kMac, "--port", "9101", "--port", "9102"} << kMac
                                                       << "" << keep << 9102 << -1 << QString();
        // Exactly at the limit; one byte more is refused in the table above.
        QTest::newRow("name of 64 bytes") << QStringList{kMac, "--name", QString(64, u'n')} << kMac << "" << keep << -1
                                          << -1 << QString(64, u'n');
    }
    void setAccepted()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, mac);
        QFETCH(QString, mode);
        QFETCH(QStringList, addresses);
        QFETCH(int, port);
        QFETCH(int, inactivity);
        QFETCH(QString, name);
        const SetParse p = ParseSetArguments(args);
        // QVERIFY2 instead of QCOMPARE, so that a failure prints the reason the parser gave.
        QVERIFY2(p.outcome == Outcome::Run, qPrintable(p.error));
        const SetRequest &r = p.request;
        // The request holds the MAC twice, as text and as bytes. Both are compared with the same
        // expected string, so the two cannot drift apart.
        QCOMPARE(r.macKey, mac);
        QCOMPARE(MacText(r.mac), mac);
        // Both false means that neither was asked for and the printer keeps its addressing mode.
        QCOMPARE(r.wantDhcp, mode == QLatin1String("dhcp"));
        QCOMPARE(r.wantManual, mode == QLatin1String("manual"));
        // The extra parentheses keep the commas inside the braces from being read by the
        // preprocessor as separate macro arguments.
        QCOMPARE((QStringList{addressText(r.ip), addressText(r.mask), addressText(r.gateway)}), addresses);
        // -1 stands for an empty optional, as no accepted port is negative. Comparing a default of
        // 0 instead would hide the difference between "port 0" and "not given".
        QCOMPARE(r.port ? int(*r.port) : -1, port);
        QCOMPARE(r.inactivity ? int(*r.inactivity) : -1, inactivity);
        // A null string in the table means that no name was given. isNull() is used because
        // isEmpty() would treat a given but empty name the same way.
        QCOMPARE(r.name.has_value(), !name.isNull());
        if (r.name)
            QCOMPARE(*r.name, name);
    }

    // After the search: what only the printer's answer decides, and the
    // values sent (options not given keep the printer's).
    void setAgainstThePrinter_data()
    {
        // In rows that expect an error the columns after it are fillers: the test returns before
        // it reads the values, so false, "" and 0 say nothing there.
        QTest::addColumn<_PRINTER_NETWORK_INFO_>("printer");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("error");       // empty: accepted
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("keepName");
        // The placeholder is the last digit of the MAC, filled with 0 for wired() and 1 for
        // wireless().
        const QString noName = QStringLiteral("printer 02:C0:06:00:00:0%1 has no system name to set");
        const QString needManual = QStringLiteral("--ip, --mask and --gateway need manual addressing (--manual)");
        QTest::newRow("manual 0.0.0.0") << wired() << QStringList{"--manual", "--ip", "0.0.0.0"}
                                        << "The IP address cannot be used. (0.0.0.0)" << false << "" << 0 << true;
        // No --manual is needed, since wired() already has manual addressing.
        QTest::newRow("manual 255.255.255.255") << wired() << QStringList{"--ip", "255.255.255.255"}
                                                << "The IP address cannot be used. (255.255.255.255)" << false << ""
                                                << 0 << true;
        QTest::newRow("manual keeps the printer's unusable address") << wired(1, kNoAddress) << QStringList{"--manual"}
                                                                     << "The IP address cannot be used. (0.0.0.0)"
                                                                     << false << "" << 0 << true;
        QTest::newRow("DHCP printer, address unchecked") << wired(1, kNoAddress) << QStringList{"--port", "9101"} << ""
                                                         << true << "0.0.0.0" << 9101 << true;
        // The rule looks at the mode the printer would end up with. It is on DHCP and --manual was
        // not given, so --ip has no meaning.
        QTest::newRow("--ip on a DHCP printer") << wired(1) << QStringList{"--ip", "10.250.0.9"} << needManual << false
                                                << "" << 0 << true;
        // The reverse case: the printer is manual, but --dhcp switches it over, and that makes
        // --mask pointless.
        QTest::newRow("--dhcp with --mask") << wired(0) << QStringList{"--dhcp", "--mask", "255.0.0.0"} << needManual
                                            << false << "" << 0 << true;
        QTest::newRow("--ip on a manual printer") << wired(0) << QStringList{"--ip", "10.250.0.9"} << "" << false
                                                  << "10.250.0.9" << 9100 << true;
        QTest::newRow("--manual --ip on a DHCP printer") << wired(1) << QStringList{"--manual", "--ip", "10.250.0.9"}
                                                         << "" << false << "10.250.0.9" << 9100 << true;
        QTest::newRow("name on a wired printer") << wired() << QStringList{"--name", "X"} << noName.arg(0) << false << ""
                                                 << 0 << true;
        // The record does hold the bytes "Drucker", yet with 0x11 the printer counts as having no
        // system name. Mask[0] decides, not the contents of the field.
        QTest::newRow("name on a wireless printer without one") << wireless(0x11) << QStringList{"--name", "X"}
                                                                << noName.arg(1) << false << "" << 0 << true;
        QTest::newRow("name on a wireless printer with one") << wireless(0x91) << QStringList{"--name", "X"} << ""
                                                             << false << "10.250.0.20" << 9100 << false;
        // Without --name the values say to keep the name, even though this printer could take a
        // new one.
        QTest::newRow("no name: the printer's bytes stay") << wireless(0x91) << QStringList{"--port", "9101"} << ""
                                                           << false << "10.250.0.20" << 9101 << true;
    }
    void setAgainstThePrinter()
    {
        QFETCH(_PRINTER_NETWORK_INFO_, printer);
        QFETCH(QStringList, options);
        QFETCH(QString, error);
        QFETCH(bool, dhcp);
        QFETCH(QString, ip);
        QFETCH(int, port);
        QFETCH(bool, keepName);
        // Uses the printer's own MAC as the first argument, so the request fits the printer it is
        // then checked against. The parse must succeed in each row, as these refusals belong to
        // BuildSetValues alone.
        const SetParse p = ParseSetArguments(QStringList{printer.strMACAddress} + options);
        QVERIFY2(p.outcome == Outcome::Run, qPrintable(p.error));
        NetworkSettingValues values;
        QString message;
        const bool ok = BuildSetValues(p.request, printer, &values, &message);
        // The message is compared before the result, so a failure shows the reason given and not
        // just true against false. The next line then ties the two together: success goes with an
        // empty message.
        QCOMPARE(message, error);
        QCOMPARE(ok, error.isEmpty());
        if (!ok)
            return;
        QCOMPARE(values.bDhcp, dhcp);
        QCOMPARE(AddressText(values.Ip), ip);
        // Fixed for all accepted rows because none of them gives --mask, --gateway or
        // --inactivity: these are the printer's own values coming through. A new accepted row that
        // sets one of them needs a column for it.
        QCOMPARE(AddressText(values.Subnet), QStringLiteral("255.255.255.0"));
        QCOMPARE(AddressText(values.Gateway), QStringLiteral("10.250.0.1"));
        QCOMPARE(int(values.Port), port);
        QCOMPARE(int(values.InactiveTime), 300);
        QCOMPARE(values.bKeepSystemName, keepName);
        // The name is meaningful only when it is to be sent; "X" is the one that the single such
        // row gives.
        if (!keepName)
            QCOMPARE(values.strSystemName, QStringLiteral("X"));
    }

    // Every spelling the options took before they read the dialog's lists.
    void connectionAccepted_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<uint>("interfaceType");
        QTest::addColumn<QString>("port");
        // The list is compared as a whole, and the words table further down changes it by index,
        // so the order given here must stay the same in both places and in connectionAccepted.
        QTest::addColumn<QList<uint>>("serial"); // baud, data bits, parity, stop bits, flow
        const QString tty = QStringLiteral("/dev/ttyS0");
        const auto serial = [&](QStringList more) { return QStringList{"--serial", tty} + more; };
        // What applies when nothing but the device is given. The rows below write the flow code as
        // a plain 0, the same value as the constant.
        const QList<uint> defaults{115200, 8, 0, 0, FLOW_CONTROL_HARDWARE};
        QTest::newRow("serial defaults: 115200 8N1, hardware flow")
            << serial({}) << DEVICE_INTERFACE_SERIAL << tty << defaults;
        for (uint baud : {2400u, 4800u, 9600u, 19200u, 38400u, 57600u, 115200u})
            QTest::addRow("baud %u", baud) << serial({"--baud", QString::number(baud)}) << DEVICE_INTERFACE_SERIAL << tty
                                           << QList<uint>{baud, 8, 0, 0, 0};
        // Read as the number 9600 and then looked for in the list, so the spelling with a zero is
        // accepted.
        QTest::newRow("baud with a leading zero") << serial({"--baud", "09600"}) << DEVICE_INTERFACE_SERIAL << tty
                                                  << QList<uint>{9600, 8, 0, 0, 0};
        for (uint bits : {5u, 6u, 7u, 8u})
            QTest::addRow("data bits %u", bits) << serial({"--data-bits", QString::number(bits)})
                                                << DEVICE_INTERFACE_SERIAL << tty << QList<uint>{115200, bits, 0, 0, 0};
        // field is the index into the expected list (2 parity, 3 stop bits, 4 flow) and code the
        // value that has to appear there. The stop bits code is not the number of bits: 1 gives 0,
        // 1.5 gives 1 and 2 gives 2. The words are accepted in any letter case. 1.5 is missing
        // because it needs 5 data bits as well and has its own row below.
        const struct
        {
            const char *option, *value;
            int field;
            uint code;
        } words[] = {
            {"--parity", "none", 2, 0},      {"--parity", "odd", 2, 1},          {"--parity", "even", 2, 2},
            {"--parity", "EVEN", 2, 2},      {"--parity", "Odd", 2, 1},          {"--stop-bits", "1", 3, 0},
            {"--stop-bits", "2", 3, 2},      {"--flow", "hardware", 4, 0},
            {"--flow", "xon-xoff", 4, 1},    {"--flow", "XON-XOFF", 4, 1},       {"--flow", "none", 4, 2},
            {"--flow", "Hardware", 4, 0},
        };
        for (const auto &w : words) {
            // A fresh copy of the defaults with one element replaced, so each row also proves that
            // the other four settings stay untouched.
            QList<uint> expected = defaults;
            expected[w.field] = w.code;
            QTest::addRow("%s %s", w.option, w.value) << serial({w.option, w.value}) << DEVICE_INTERFACE_SERIAL << tty
                                                      << expected;
        }
        QTest::newRow("--stop-bits 1.5 with 5 data bits")
            << serial({"--data-bits", "5", "--stop-bits", "1.5"}) << DEVICE_INTERFACE_SERIAL << tty
            << QList<uint>{115200, 5, 0, 1, 0};
        // None of the five settings is at its default, so one that was dropped or put into the
        // wrong field would show.
        QTest::newRow("all at once, = syntax")
            << QStringList{"--serial=/dev/ttyUSB1", "--baud=4800", "--data-bits=7", "--parity=odd", "--stop-bits=2",
                           "--flow=none"}
            << DEVICE_INTERFACE_SERIAL << "/dev/ttyUSB1" << QList<uint>{4800, 7, 1, 2, 2};
        // The serial fields hold their defaults for USB too, so they are never left undefined.
        QTest::newRow("usb") << QStringList{"--usb", "/dev/usb/lp0"} << DEVICE_INTERFACE_USB << "/dev/usb/lp0"
                             << defaults;
    }
    void connectionAccepted()
    {
        QFETCH(QStringList, args);
        QFETCH(uint, interfaceType);
        QFETCH(QString, port);
        QFETCH(QList<uint>, serial);
        // The connection options are common to the wlan commands. This test reads them through
        // survey and connectionRefused through read, so two tables are exercised.
        const CommandLine line(WlanSurveyDefinition(), args);
        // CommandLine does not judge the values; that is left to ConnectionFromCommandLine below.
        // The two steps are checked apart so that a failure points at the right one.
        QVERIFY2(line.outcome() == Outcome::Run, qPrintable(line.error()));
        wlancli::Connection c;
        QString error;
        QVERIFY2(wlancli::ConnectionFromCommandLine(line, &c, &error), qPrintable(error));
        QCOMPARE(c.option.dwInterfaceType, interfaceType);
        QCOMPARE(c.option.strPort, port);
        QCOMPARE((QList<uint>{c.option.dwBaudRate, c.option.dwDataBits, c.option.dwParity, c.option.dwStopBits,
                              c.option.dwFlowControl}),
                 serial);
    }

    void connectionRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString oneOf = QStringLiteral("give exactly one of --serial DEVICE or --usb PATH");
        const QString baud = QStringLiteral("--baud must be one of 2400 4800 9600 19200 38400 57600 115200");
        const QString dataBits = QStringLiteral("--data-bits must be 5 to 8");
        const QString parity = QStringLiteral("--parity must be none, odd or even");
        const QString stopBits = QStringLiteral("--stop-bits must be 1, 1.5 or 2");
        const QString flow = QStringLiteral("--flow must be hardware, xon-xoff or none");
        QTest::newRow("no connection") << QStringList{} << oneOf;
        // "Exactly one" is broken by two as well as by none, with the same message.
        QTest::newRow("both") << QStringList{"--serial", "x", "--usb", "y"} << oneOf;
        // The value itself is valid. Giving a serial setting at all is the fault, as it would
        // otherwise be ignored without a word.
        QTest::newRow("serial settings on usb") << QStringList{"--usb", "y", "--flow", "none"}
                                                << "serial settings do not apply to --usb";
        // A number that is not in the list, a word and a negative number share one message, so the
        // list of valid rates is shown in each case.
        QTest::newRow("baud 300") << QStringList{"--serial", "x", "--baud", "300"} << baud;
        QTest::newRow("baud in words") << QStringList{"--serial", "x", "--baud", "fast"} << baud;
        QTest::newRow("baud negative") << QStringList{"--serial", "x", "--baud", "-9600"} << baud;
        QTest::newRow("data bits 4") << QStringList{"--serial", "x", "--data-bits", "4"} << dataBits;
        QTest::newRow("data bits 9") << QStringList{"--serial", "x", "--data-bits", "9"} << dataBits;
        QTest::newRow("parity mark") << QStringList{"--serial", "x", "--parity", "mark"} << parity;
        // 0 is the internal code for no parity, but the option takes the words alone.
        QTest::newRow("parity as a code") << QStringList{"--serial", "x", "--parity", "0"} << parity;
        QTest::newRow("stop bits 3") << QStringList{"--serial", "x", "--stop-bits", "3"} << stopBits;
        QTest::newRow("stop bits 1,5") << QStringList{"--serial", "x", "--stop-bits", "1,5"} << stopBits;
        // The option is spelled with a dash, xon-xoff; the form with a slash is refused.
        QTest::newRow("flow as the dialog writes it") << QStringList{"--serial", "x", "--flow", "xon/xoff"} << flow;
        QTest::newRow("flow rts") << QStringList{"--serial", "x", "--flow", "rts"} << flow;
        // Two bad settings: --flow was typed first, but --baud is reported, because the checks go
        // through the options in the order of their table.
        QTest::newRow("first bad setting in table order")
            << QStringList{"--serial", "x", "--flow", "rts", "--baud", "1"} << baud;
        // Settings no serial line can take together are bad arguments, not a
        // port that would not open.
        QTest::newRow("1.5 stop bits, 8 data bits") << QStringList{"--serial", "x", "--stop-bits", "1.5"}
                                                    << "1.5 stop bits need 5 data bits";
        // Without --data-bits the default of 8 is what 1.5 stop bits are checked against, so the
        // combination is judged after the defaults have been filled in. Here 7 is given explicitly
        // and fails in the same way.
        QTest::newRow("1.5 stop bits, 7 data bits")
            << QStringList{"--serial", "x", "--stop-bits", "1.5", "--data-bits", "7"} << "1.5 stop bits need 5 data bits";
        // The counterpart: 5 data bits go with 1 or 1.5 stop bits but not with 2.
        QTest::newRow("2 stop bits, 5 data bits")
            << QStringList{"--serial", "x", "--stop-bits", "2", "--data-bits", "5"}
            << "2 stop bits cannot go with 5 data bits";
        // An empty path still counts as giving --serial, so the message is about the path and not
        // about a missing connection.
        QTest::newRow("empty device path") << QStringList{"--serial", ""} << "the device path is empty";
        QTest::newRow("empty usb path") << QStringList{"--usb="} << "the device path is empty";
    }
    void connectionRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CommandLine line(WlanReadDefinition(), args);
        QVERIFY2(line.outcome() == Outcome::Run, qPrintable(line.error()));
        wlancli::Connection c;
        QString error;
        // The refusal comes before any device is opened, so names like "x" and "y" need not exist.
        QVERIFY(!wlancli::ConnectionFromCommandLine(line, &c, &error));
        QCOMPARE(error, message);
    }

    // corvanectl itself, for commands that never touch the network: what
    // goes to which stream, and the exit code.
    void processes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // start of stdout; empty: nothing
        QTest::addColumn<QString>("err"); // start of stderr; empty: nothing
        // The version is written out here and in the "wlan version" row; both have to change
        // together with the program's.
        QTest::newRow("version") << QStringList{"--version"} << 0 << "corvanectl 1.0.1.0\n" << "";
        QTest::newRow("command list") << QStringList{"--help"} << 0 << "Usage: corvanectl COMMAND [OPTIONS]" << "";
        // The same text as for --help, but on stderr and with exit code 2: asked for it is a
        // result, unasked it is an error.
        QTest::newRow("no command") << QStringList{} << 2 << "" << "Usage: corvanectl COMMAND [OPTIONS]";
        QTest::newRow("unknown command") << QStringList{"sett"} << 2 << "" << "corvanectl: unknown command 'sett'\n";
        QTest::newRow("wlan overview") << QStringList{"wlan", "--help"} << 0
                                       << "Usage: corvanectl wlan COMMAND CONNECTION [OPTIONS]" << "";
        QTest::newRow("wlan without a command") << QStringList{"wlan"} << 2 << ""
                                                << "Usage: corvanectl wlan COMMAND CONNECTION [OPTIONS]";
        // Help wins although a device is named, so "x" is never opened.
        QTest::newRow("wlan read help") << QStringList{"wlan", "read", "--serial", "x", "--help"} << 0
                                        << "Usage: corvanectl wlan read CONNECTION" << "";
        QTest::newRow("wlan version") << QStringList{"wlan", "survey", "--version"} << 0 << "corvanectl 1.0.1.0\n"
                                      << "";
        QTest::newRow("wlan unknown command") << QStringList{"wlan", "reed", "--serial", "x"} << 2 << ""
                                              << "corvanectl wlan: unknown command 'reed'\n";
        // The error line names the family, "corvanectl wlan:", while the usage after it is that of
        // the very command, "wlan read".
        QTest::newRow("wlan bad baud") << QStringList{"wlan", "read", "--serial", "x", "--baud", "300"} << 2 << ""
                                       << "corvanectl wlan: --baud must be one of 2400 4800 9600 19200 38400 57600 "
                                          "115200\nUsage: corvanectl wlan read";
        QTest::newRow("wlan unknown option") << QStringList{"wlan", "survey", "--serial", "x", "--foo"} << 2 << ""
                                             << "corvanectl wlan: unknown option '--foo'\n";
        QTest::newRow("wlan stray word") << QStringList{"wlan", "survey", "--serial", "x", "extra"} << 2 << ""
                                         << "corvanectl wlan: unexpected argument 'extra'\n";
        QTest::newRow("cvn show help") << QStringList{"cvn", "show", "--help"} << 0
                                       << "Usage: corvanectl cvn show FILE.cvn" << "";
        // With --json the fault appears on both streams, as an object on stdout and as the usual
        // line on stderr. The object is compared as text, so the order of its keys counts here.
        QTest::newRow("cvn show without a file") << QStringList{"cvn", "show", "--json"} << 2
                                                 << "{\"error\":{\"exitCode\":2,\"message\":\"give exactly one file\"}}\n"
                                                 << "corvanectl cvn: give exactly one file\n";
        QTest::newRow("cvn unknown command") << QStringList{"cvn", "shw"} << 2 << ""
                                             << "corvanectl cvn: unknown command 'shw'\n";
    }
    void processes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run r = runCorvanectl(args);
        QCOMPARE(r.exitCode, exitCode);
        // An empty expectation demands an empty stream. startsWith("") is true for any text, so
        // without the distinction stray output would go unnoticed. The same holds for stderr on
        // the next line.
        QVERIFY2(out.isEmpty() ? r.out.isEmpty() : r.out.startsWith(out), qPrintable(r.out));
        QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.startsWith(err), qPrintable(r.err));
    }

    // With --json a failure is also one object on stdout, the message on
    // stderr unchanged; without --json stdout stays empty. Every row must
    // fail before searching also without --json: the plain run repeats it.
    void jsonErrors_data()
    {
        // Where message is empty the wording is left open, and the test then asks merely that
        // there is one. key and value name one further member of the error object; an empty key
        // skips that check.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("key");   // "argument", "field" or empty
        QTest::addColumn<QString>("value");
        QTest::newRow("set: not a number") << QStringList{"set", "02:C0:06:00:00:00", "--port", "abc", "--json"} << 2
                                           << "port number 'abc' is not a number: digits only, 0..32767" << "" << "";
        QTest::newRow("discover: unknown option") << QStringList{"discover", "--json", "--bogus"} << 2
                                                  << "unknown option '--bogus'" << "argument" << "--bogus";
        // Exit code 15 is what a file that cannot be read gives; versionNamesTheFolders counts on
        // the same code.
        QTest::newRow("cvn show: no such file") << QStringList{"cvn", "show", "/nonexistent/a.cvn", "--json"} << 15
                                                << "cannot read /nonexistent/a.cvn: No such file or directory" << ""
                                                << "";
        // The device does not exist, so opening it fails with exit code 10 and nothing is ever
        // sent to a port.
        QTest::newRow("wlan read: port would not open")
            << QStringList{"wlan", "read", "--serial", "/nonexistent/tty", "--json"} << 10 << "" << "" << "";
    }
    void jsonErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const Run r = runCorvanectl(args);
        QCOMPARE(r.exitCode, exitCode);
        QJsonParseError parseError{};
        // A missing level yields an empty object instead of a crash, so the chain can be written
        // in one go and the parse error looked at afterwards. fromJson also refuses text after the
        // document, which proves that stdout holds one object and nothing else.
        const QJsonObject error = QJsonDocument::fromJson(r.out.toUtf8(), &parseError).object().value("error").toObject();
        QVERIFY2(parseError.error == QJsonParseError::NoError, qPrintable(r.out));
        QCOMPARE(error.value("exitCode").toInt(), exitCode);
        const QString shown = error.value("message").toString();
        QVERIFY(!shown.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(shown, message);
        // The same reason on stderr, first line, after the command's name.
        QVERIFY2(r.err.section(u'\n', 0, 0).endsWith(QStringLiteral(": ") + shown), qPrintable(r.err));
        // Lets a script pick out the offending argument without taking the message apart.
        if (!key.isEmpty())
            QCOMPARE(error.value(key).toString(), value);

        // args is this row's own copy, so it can be changed. The same command now runs again
        // without --json.
        args.removeAll(QStringLiteral("--json"));
        const Run plain = runCorvanectl(args);
        QCOMPARE(plain.exitCode, exitCode);
        QVERIFY2(plain.out.isEmpty(), qPrintable(plain.out));
        // First lines only: with or without --json the reason on stderr must be word for word the
        // same.
        QCOMPARE(plain.err.section(u'\n', 0, 0), r.err.section(u'\n', 0, 0));
    }

    // --version --json names the folders in use. An installed tree keeps
    // them in the user's folders even for root, who could write beside the
    // executable; a portable copy, or a tree with the portable marker,
    // keeps them beside it. A logged command then leaves nothing in an
    // installed copy's folder.
    void versionNamesTheFolders_data()
    {
        // installTree decides where the copy of the program is put, marker whether the portable
        // marker lies beside it. The expected layout follows from both.
        QTest::addColumn<bool>("installTree");
        QTest::addColumn<bool>("marker");
        QTest::newRow("installed tree, run as root") << true << false;
        QTest::newRow("portable copy") << false << false;
        QTest::newRow("installed tree with the portable marker") << true << true;
    }
    void versionNamesTheFolders()
    {
        QFETCH(bool, installTree);
        QFETCH(bool, marker);
        // Removed with everything in it when the function returns, also when a check fails
        // halfway.
        QTemporaryDir dir;
        const QString bin = dir.filePath(installTree ? "usr/bin" : "copy");
        QVERIFY(QDir().mkpath(bin));
        // A bin folder alone is not enough: usr/share/corvane next to usr/bin is what sets this
        // tree apart from a portable copy.
        if (installTree)
            QVERIFY(QDir().mkpath(dir.filePath("usr/share/corvane")));
        const QString program = bin + "/corvanectl";
        // A copy, because the program judges its surroundings by where it lies. QFile::copy takes
        // the permissions along, so the copy can be executed.
        QVERIFY(QFile::copy(qEnvironmentVariable("CORVANE_BIN_DIR") + "/corvanectl", program));
        // An empty file will do, as its presence is what counts. It is closed at the end of the
        // block, before the program runs.
        if (marker) {
            QFile f(bin + "/corvane-portable");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString home = dir.filePath("home");
        QVERIFY(QDir().mkpath(home));
        // A copy of the environment with HOME moved into the temporary folder. The two XDG
        // variables have to go, since they take precedence over the defaults below HOME and would
        // lead the program into the real user's folders.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.remove("XDG_CONFIG_HOME");
        env.remove("XDG_STATE_HOME");
        // The marker overrides the installed tree, so just one of the three rows is installed.
        const bool installed = installTree && !marker;
        // Installed, the preferences and the state lie in two different folders below HOME;
        // portable, both are the folder of the executable.
        const QString config = installed ? home + "/.config/corvane" : bin;
        const QString state = installed ? home + "/.local/state/corvane" : bin;
        // The folder has to exist before the INI can be written. The state folder is deliberately
        // not made here, so finding LOG in it later shows that the program created it.
        QVERIFY(QDir().mkpath(config));
        {
            // The inner block closes the file and so writes it out before the program is started
            // and reads it.
            QFile ini(config + "/corvanectl.INI");
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[corvanectl]\r\nPREFERENCE[0]=1\r\n");
        }

        const Run r = runCorvanectl({"--version", "--json"}, program, env);
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value("layout").toString(), installed ? QString("installed") : QString("portable"));
        QCOMPARE(o.value("preferences").toString(), config);
        QCOMPARE(o.value("log").toString(), state + "/LOG");
        QCOMPARE(o.value("state").toString(), state);
        // --version alone must already have made the LOG folder it names.
        QVERIFY(QFileInfo(state + "/LOG").isDir());
        // A command that fails early and needs neither network nor printer: none.cvn was never
        // created, hence 15.
        QCOMPARE(runCorvanectl({"cvn", "show", dir.filePath("none.cvn")}, program, env).exitCode, 15);
        // One log file in the expected folder after the two runs, no more and no less.
        QCOMPARE(QDir(state + "/LOG").entryList({"corvanectl_*.LOG"}, QDir::Files).size(), 1);
        // The complete list of what may lie beside the executable. For an installed copy that is
        // the program alone: a LOG folder or an INI there would mean it wrote into its own folder.
        QStringList beside = {"corvanectl"};
        if (marker)
            beside << "corvane-portable";
        if (!installed)
            beside << "LOG" << "corvanectl.INI";
        // The list must be in the order entryList gives with QDir::Name, by character code: "LOG"
        // comes before the names in small letters, and "corvane-portable" before "corvanectl".
        beside.sort();
        QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), beside);
    }
};

// Runs the class with a QCoreApplication, so no display is needed. The moc file is included below
// because a class with Q_OBJECT that is defined in a .cpp has its generated code compiled along
// with that file.
QTEST_GUILESS_MAIN(TestCliParse)
#include "tst_cliparse.moc"
