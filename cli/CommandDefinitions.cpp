/*
 * Builds the tables that describe the corvanectl commands: name, synopsis, options, positional
 * arguments and the closing help text. CommandLine takes a copy of such a table, sets up its
 * QCommandLineParser from it, and words the help and the usage errors with it, so an edit here
 * changes both what parses and what users read. Each accessor keeps its table in a function-local
 * static and returns a reference to it. The WLAN commands that talk to a printer go through
 * wlanDefinition, which adds the connection options and the shared notes. The two overview
 * functions join fixed texts instead, so those have to be kept in step with the tables by hand.
 */
#include "CommandDefinitions.h"

#include "NetworkRecords.h"
#include "NetworkSettingRules.h"
#include "WlanCliSupport.h"

namespace corvanectl {

using wlancli::ConnectionHelp;
using wlancli::ConnectionOptions;
using wlancli::kExitCodeHelp;

namespace {

// Nothing derives this text from the option tables, so a changed command or option has to be
// edited here too. It is read through QLatin1String, one character per byte, so it has to stay
// plain ASCII. It ends with an empty line because WlanOverview puts the secrets note directly
// after it.
const char kWlanUsage[] =
    "Usage: corvanectl wlan COMMAND CONNECTION [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  read   [--json] [--show-secrets] [--save FILE.cvn]   system information and configuration\n"
    "  write  --from FILE.cvn [--force]                     write a saved configuration to the printer\n"
    "  write  --set FIELD=VALUE... [--network SSID]         edit as on the WLAN page and write\n"
    "         [--from FILE.cvn] [--dry-run]\n"
    "  survey [--json]                                      networks the printer can see\n"
    "  cert   --type ca|client-key|client-pem FILE          upload a PEM certificate (under 3 KB)\n"
    "  fields                                               the FIELD names of write --set (no CONNECTION)\n"
    "\n"
    "Connection (one of):\n"
    "  --serial DEVICE [--baud N] [--data-bits 5-8] [--parity none|odd|even]\n"
    "                  [--stop-bits 1|1.5|2] [--flow hardware|xon-xoff|none]\n"
    "                  (defaults: 115200 baud, 8 data bits, no parity, 1 stop bit, hardware flow)\n"
    "  --usb PATH      a USB printer device path as the device list shows it\n"
    "\n"
    "  --move-queues   move print queues on such ports aside (CUPS) while the command runs\n"
    "\n";

// Shared by the WLAN commands that show or save a configuration, by the wlan overview and by cvn
// show, so the wording has to hold for all of them. It ends with a single newline; whoever appends
// more text adds the empty line.
const char kSecretsNote[] =
    "Passwords, keys and the PIN are shown masked unless --show-secrets is given.\n"
    "A saved .cvn file holds them in the clear and is readable by its owner only (an existing\n"
    "file's wider mode is narrowed, with a notice).\n";

// What cvn show can end with: it reads a file and never opens a port.
const char kCvnExitCodeHelp[] = "Exit codes: 0 done, 2 bad arguments, 15 unusable file (unreadable or damaged).\n";

// Chooses whether a WLAN command's help carries kSecretsNote. Named values keep the calls readable
// where a bare true or false would not be.
enum class SecretsNote { Shown, None };

// Every WLAN command takes the connection options before its own.
CommandDefinition wlanDefinition(const QString &synopsis, const QString &description, const QList<OptionDefinition> &own,
                     const QList<ArgumentDefinition> &arguments = {}, SecretsNote note = SecretsNote::Shown)
{
    // The two defaulted parameters fit a command without positional arguments that handles
    // secrets. A command that wants only SecretsNote::None still has to pass an empty argument
    // list first, as survey does.
    CommandDefinition s;
    s.name = QStringLiteral("wlan"); // messages read "corvanectl wlan: ..."
    s.synopsis = synopsis;
    s.description = description;
    // The parser gets the options in this order, so the help lists the connection options before
    // the command's own. An option in own must not reuse a connection option's name or one from
    // CommonOptions, which CommandLine adds itself: QCommandLineParser refuses a second option of
    // the same name.
    s.options = ConnectionOptions() + own;
    s.arguments = arguments;
    // helpText puts this after the option list. Each part is set off by an empty line, and the
    // newline after the secrets note belongs to the optional part, so leaving the note out leaves
    // no double gap.
    s.epilogue = ConnectionHelp() + u'\n'
        + (note == SecretsNote::Shown ? QLatin1String(kSecretsNote) + u'\n' : QString()) + QLatin1String(kExitCodeHelp);
    return s;
}

// Repeats the synopsis of CvnShowDefinition with the "Usage: corvanectl " that helpText would put
// before it; the two change together.
const char kCvnUsage[] = "Usage: corvanectl cvn show FILE.cvn [--json] [--show-secrets]\n";

} // namespace

// The returned reference stays good until the program's statics are destroyed, and the table is
// const, so callers can keep it or its address. The other accessors below work the same way.
const CommandDefinition &DiscoverCommandDefinition()
{
    // The lambda runs once, on the first call, and C++ makes that initialisation thread-safe. It
    // lets the table be filled field by field and still be const.
    static const CommandDefinition definition = [] {
        CommandDefinition s;
        s.name = QStringLiteral("discover");
        // The bars are help text only. The parser accepts --json and --csv together and the
        // outcome stays Run, so the table by itself rules out no combination.
        s.synopsis = QStringLiteral("discover [--json | --csv | --csv-raw]");
        // Lines are broken by hand here because Qt prints the application description as it
        // stands. It wraps option descriptions itself, so those carry no newlines.
        s.description = QStringLiteral("Searches every local IPv4 interface for wired and wireless printers, all interfaces\n"
                                       "and both kinds at the same time, and lists them, wired printers first.");
        // The fields are name, value name, description and missing-value text; an empty value name
        // makes a flag, so --json=1 is a usage error. The name "json" has a further effect:
        // CommandLine looks for it in the table before it calls SetJsonRequested. Names also feed
        // the typing hints: --cvs has three letters, so one edit is allowed, and swapping two
        // neighbours gives --csv, hence "unknown option '--cvs' (did you mean --csv?)".
        s.options = {
            {QStringLiteral("json"), {}, QStringLiteral("print only a JSON array of printers on stdout"), {}},
            {QStringLiteral("csv"), {},
             QStringLiteral("print only comma-separated values on stdout (RFC 4180, UTF-8): a header row "
                            "with the keys of --json, then one row per printer; a text a spreadsheet would run "
                            "as a formula (beginning with = + - @) gets a leading ', and control characters are "
                            "escaped when stdout is a terminal"),
             {}},
            {QStringLiteral("csv-raw"), {},
             QStringLiteral("as --csv, with every text exactly as the printer sent it (for scripts)"), {}},
        };
        s.epilogue = QStringLiteral("Exit codes: 0 done (also when no printer answered), 2 bad arguments,\n"
                                    "3 no usable network interface (\"NO NETWORK CONNECTION FOUND\"), 8 another\n"
                                    "search or setting on this PC kept the network ports busy for 30 s.\n"
                                    "A search waits for one under way on this PC and says so on stderr.\n");
        return s;
    }();
    return definition;
}

const CommandDefinition &SetCommandDefinition()
{
    // Some descriptions below come from calls such as AddressText and ReservedPortsText. Building
    // the table on first use keeps it independent of the order in which other files' statics are
    // initialised.
    static const CommandDefinition definition = [] {
        CommandDefinition s;
        s.name = QStringLiteral("set");
        // helpText puts "Usage: corvanectl " before the first line only. The second form therefore
        // repeats the program name itself, after seven spaces, the width of "Usage: ".
        s.synopsis = QStringLiteral("set MAC [--dhcp | --manual] [--ip A] [--mask M] [--gateway G]\n"
                                    "                          [--port N] [--inactivity S] [--name TEXT] [--force]\n"
                                    "                          [--check] [--json]\n"
                                    "       corvanectl set --batch FILE.csv [--check] [--force]");
        s.description = QStringLiteral(
            "Searches, finds the printer by its MAC address (any letter case) and sends it\n"
            "the new network settings on the interface it answered on. Values not given keep\n"
            "the printer's current ones. With --batch, one search sets every printer a\n"
            "file lists.");
        // The limits in the texts are filled in from the QEL_ constants, so the help follows when
        // a limit changes. The table does not enforce them: CommandLine hands over values as
        // strings, and rules such as --ip needing --manual are only stated here. The last field
        // replaces the general wording when the value is missing: "set --batch" ends with "--batch
        // needs a file name", while "set --ip" gives "--ip needs a value".
        s.options = {
            {QStringLiteral("dhcp"), {},
             QStringLiteral("address assigned by DHCP (the command carries %1)").arg(AddressText(QEL_DHCP_SETTING_ADDRESS)),
             {}},
            {QStringLiteral("manual"), {}, QStringLiteral("manual address; --ip, --mask and --gateway need it"), {}},
            {QStringLiteral("ip"), QStringLiteral("A"),
             QStringLiteral("IPv4 address; 0.0.0.0 and 255.255.255.255 are refused"), {}},
            {QStringLiteral("mask"), QStringLiteral("M"),
             QStringLiteral("subnet mask: 1 bits followed by 0 bits (255.255.255.0); others and 0.0.0.0 are "
                            "refused"),
             {}},
            {QStringLiteral("gateway"), QStringLiteral("G"), QStringLiteral("default gateway"), {}},
            {QStringLiteral("port"), QStringLiteral("N"),
             QStringLiteral("0..%1, except %2").arg(QEL_PORT_MAX).arg(ReservedPortsText()), {}},
            {QStringLiteral("inactivity"), QStringLiteral("S"),
             QStringLiteral("inactivity time in seconds, 0..%1").arg(QEL_INACTIVITY_MAX), {}},
            {QStringLiteral("name"), QStringLiteral("TEXT"),
             QStringLiteral("system name, %1..%2 bytes of UTF-8 (wireless printers with a name only)")
                 .arg(QEL_SYSTEM_NAME_MIN)
                 .arg(QEL_SYSTEM_NAME_LEN),
             {}},
            {QStringLiteral("force"), {},
             QStringLiteral("send even when another printer of the search has the address, the gateway "
                            "is outside the subnet, or the subnet mask is refused"),
             {}},
            {QStringLiteral("batch"), QStringLiteral("FILE.csv"),
             QStringLiteral("set the printers a CSV file lists, one per row (see below); - for standard input"),
             QStringLiteral("--batch needs a file name")},
            {QStringLiteral("check"), {},
             QStringLiteral("check against the search and send nothing (with --batch: every row)"), {}},
            {QStringLiteral("json"), {},
             QStringLiteral("one printer: print the outcome as a JSON object on stdout (errors stay on stderr)"), {}},
        };
        // This entry only feeds the help. The parser does not insist on a MAC, which the --batch
        // form relies on, since it has none.
        s.arguments = {{QStringLiteral("MAC"),
                        QStringLiteral("the printer's MAC address, like 00:1A:2B:3C:4D:5E (any letter case, ':' or "
                                       "'-'); it comes first")}};
        // Scripts rely on the exit codes and JSON keys listed here. If one changes meaning or goes
        // away, this text and INTERFACE_LEVEL both have to follow.
        s.epilogue = QStringLiteral(
            "Exit codes: 0 sent (confirmed or not; the output says which), 1 sending failed,\n"
            "2 bad arguments or values, 3 no usable network interface, 4 no printer with\n"
            "that MAC answered, 5 the values equal the printer's (nothing sent), 6 another\n"
            "printer already has the address or the gateway is outside the subnet (nothing\n"
            "sent; --force sends anyway), 8 another search or setting on this PC kept the\n"
            "network ports busy for 30 s (nothing sent). With --check the same codes,\n"
            "and 0 means the values would be sent. --json prints {\"mac\", \"changed\",\n"
            "\"sent\", \"confirmed\", \"sends\", \"interfaceAddress\"} for exit codes 0 and 5.\n"
            "\n"
            "A batch file is comma-separated values (RFC 4180, UTF-8): a header row naming\n"
            "its columns, then one row per printer. The columns are mac (required) and any of\n"
            "dhcp, ip, mask (or subnet, as discover --csv names it), gateway, port, inactivity\n"
            "and name, in any order; each takes\n"
            "what its option takes, dhcp takes yes (--dhcp) or no (--manual). An empty cell\n"
            "keeps the printer's value; blanks around a cell are dropped; empty rows are\n"
            "skipped. Each row is checked as set checks one printer, against the one search\n"
            "and the addresses the rows above it give; a row with an address doubt is\n"
            "refused unless --force is given. A row that passes is sent as set sends it\n"
            "(a second time when the printer does not confirm). A bad row never stops the\n"
            "others. The output has one line per row (set, confirmed or not; unchanged;\n"
            "refused, with the reason; not found; failed) and a summary.\n"
            "Batch exit codes: 0 every row set or unchanged, 2 bad arguments, 3 no usable\n"
            "network interface, 7 some rows were not set (refused, not found or failed),\n"
            "15 unusable file: unreadable, not CSV, a bad header or an unknown column\n"
            "(nothing searched, nothing sent).\n");
        return s;
    }();
    return definition;
}

const CommandDefinition &WlanReadDefinition()
{
    // CONNECTION in the synopsis stands for options such as --serial or --usb, not for a
    // positional argument, so no argument list is passed. The secrets note stays at its default
    // because both --show-secrets and --save, which it explains, belong to this command. A lone
    // "-" works as the value of --save because a value option takes the next argument whatever it
    // looks like.
    static const CommandDefinition definition = wlanDefinition(
        QStringLiteral("wlan read CONNECTION [--json] [--show-secrets] [--save FILE.cvn]"),
        QStringLiteral("Reads the WLAN module's system information and configuration."),
        {{QStringLiteral("json"), {}, QStringLiteral("print a JSON object keyed by the record's field names"), {}},
         {QStringLiteral("show-secrets"), {}, QStringLiteral("show passwords, keys and the PIN"), {}},
         {QStringLiteral("save"), QStringLiteral("FILE.cvn"),
          QStringLiteral("also write the configuration to a file (a link to a file is written through); "
                         "'-' writes the file to standard output instead of the listing"),
          QStringLiteral("--save needs a file name")}});
    return definition;
}

const CommandDefinition &WlanWriteDefinition()
{
    // A lambda is needed here, unlike for wlan read, because the epilogue is extended after
    // wlanDefinition has built it.
    static const CommandDefinition definition = [] {
        // --set is meant to be read with values(), which keeps every occurrence in order; value()
        // would return only the last. Values are fetched by option name, so how --set and
        // --set-from were mixed on the command line is not kept, and the help fixes the order
        // instead: --set first, then --set-from.
        CommandDefinition d = wlanDefinition(
            QStringLiteral("wlan write CONNECTION --from FILE.cvn [--force]\n"
                           "       corvanectl wlan write CONNECTION --set FIELD=VALUE... [--set-from FILE|-] [--network SSID]\n"
                           "                                       [--from FILE.cvn]\n"
                           "                                       [--dry-run [--show-secrets] [--json]]"),
            QStringLiteral("Writes a saved configuration to the printer, or edits the printer's configuration\n"
                           "(or a saved one) as on the WLAN page and writes it."),
            {{QStringLiteral("from"), QStringLiteral("FILE.cvn"),
              QStringLiteral("the saved configuration (with --set: the one to edit instead of the printer's); - for "
                             "standard input"),
              QStringLiteral("--from needs a file name")},
             {QStringLiteral("set"), QStringLiteral("FIELD=VALUE"),
              QStringLiteral("change a field as the page would (repeatable, applied in order); FIELD as wlan read "
                             "--json names it, VALUE its code or its text"),
              QStringLiteral("--set needs FIELD=VALUE")},
             {QStringLiteral("set-from"), QStringLiteral("FILE"),
              QStringLiteral("more FIELD=VALUE changes, one a line, after the --set ones; - for standard input. "
                             "Give keys and passwords this way: a command line is seen by every user"),
              QStringLiteral("--set-from needs a file name, or - for standard input")},
             {QStringLiteral("network"), QStringLiteral("SSID"),
              QStringLiteral("survey and take a network's name, mode and security first, as picking it in the "
                             "network list does"),
              QStringLiteral("--network needs a network name")},
             {QStringLiteral("force"), {},
              QStringLiteral("with --from: write a saved configuration even with values the WLAN page would not "
                             "take"),
              {}},
             {QStringLiteral("dry-run"), {}, QStringLiteral("print the configuration that would be written; send nothing"), {}},
             {QStringLiteral("show-secrets"), {}, QStringLiteral("with --dry-run: show passwords, keys and the PIN"), {}},
             {QStringLiteral("json"), {},
              QStringLiteral("with --dry-run: print a JSON object: notes, the configuration before and after, and "
                             "the names of the secret fields"),
              {}}});
        // Puts the rules for edited and saved values in front of the shared epilogue. The
        // right-hand side is complete before the assignment, so d.epilogue still supplies the
        // connection help, secrets note and exit codes.
        d.epilogue = QStringLiteral(
                         "A value the WLAN page would refuse prints the page's message and exits 2 with nothing\n"
                         "written; a field the page does not show at that point (a WEP key under WPA2-PSK) is\n"
                         "refused likewise. Numbers are clamped as on the page (port 80 becomes 9100).\n"
                         "A saved configuration (--from) is checked with the page's rules first: a code outside\n"
                         "its options, a number the page would clamp, an address no printer can have, a text\n"
                         "that is not UTF-8 or holds control characters, a value the page's checks refuse:\n"
                         "each is named with its field, and the command exits 2 with nothing written, unless\n"
                         "--force is given.\n\n")
            + d.epilogue;
        return d;
    }();
    return definition;
}

const CommandDefinition &WlanSurveyDefinition()
{
    // The empty braces stand for the argument list, needed to reach the note parameter. The
    // secrets note is left out because it speaks of --show-secrets and saved .cvn files, and
    // survey adds neither option.
    static const CommandDefinition definition =
        wlanDefinition(QStringLiteral("wlan survey CONNECTION [--json]"), QStringLiteral("Lists the networks the printer can see."),
                 {{QStringLiteral("json"), {}, QStringLiteral("print a JSON object with the list"), {}}}, {},
                 SecretsNote::None);
    return definition;
}

const CommandDefinition &WlanCertDefinition()
{
    // The value name spells out the choices for the help, but the parser takes any text after
    // --type. The missing-value text names cert because messages begin with the table's name:
    // "wlan cert --type" prints "corvanectl wlan: cert needs --type ca|client-key|client-pem".
    // That text covers only a --type without a value; leaving the option out altogether is no
    // parse error.
    static const CommandDefinition definition = wlanDefinition(
        QStringLiteral("wlan cert CONNECTION --type ca|client-key|client-pem FILE"),
        QStringLiteral("Uploads a PEM certificate (under 3 KB)."),
        {{QStringLiteral("type"), QStringLiteral("ca|client-key|client-pem"), QStringLiteral("the certificate's kind"),
          QStringLiteral("cert needs --type ca|client-key|client-pem")}},
        {{QStringLiteral("FILE"), QStringLiteral("the PEM file")}}, SecretsNote::None);
    return definition;
}

const CommandDefinition &WlanFieldsDefinition()
{
    // Filled in directly instead of through wlanDefinition, which would add connection options and
    // their help to a command that needs no printer. With options left empty only the common ones
    // remain, so --serial is an unknown option here.
    static const CommandDefinition definition = [] {
        CommandDefinition s;
        s.name = QStringLiteral("wlan");
        s.synopsis = QStringLiteral("wlan fields");
        s.description = QStringLiteral(
            "Lists the field names wlan write --set takes, one a line, in the record's order\n"
            "(as wlan read --json names them). Needs no printer.");
        // Has its own short list because kExitCodeHelp is the one shared by the commands that take
        // a connection.
        s.epilogue = QStringLiteral("Exit codes: 0 done, 2 bad arguments.\n");
        return s;
    }();
    return definition;
}

QString WlanOverview()
{
    // Built anew on each call and returned by value. FinishFamilyUnlessSubcommand prints it on
    // stderr with exit 2 when no word follows, and on stdout with exit 0 for --help or -h. The
    // newline gives the empty line between the note and the exit codes.
    return QLatin1String(kWlanUsage) + QLatin1String(kSecretsNote) + u'\n' + QLatin1String(kExitCodeHelp);
}

const CommandDefinition &CvnShowDefinition()
{
    static const CommandDefinition definition = [] {
        CommandDefinition s;
        s.name = QStringLiteral("cvn"); // messages read "corvanectl cvn: ..."
        s.synopsis = QStringLiteral("cvn show FILE.cvn [--json] [--show-secrets]");
        s.description = QStringLiteral("Decodes a saved WLAN configuration file without a printer.");
        s.options = {
            {QStringLiteral("json"), {}, QStringLiteral("print a JSON object keyed by the record's field names"), {}},
            {QStringLiteral("show-secrets"), {}, QStringLiteral("show passwords, keys and the PIN"), {}},
        };
        // A lone "-" reaches the command as a positional argument: QCommandLineParser does not
        // treat it as an option, and syntaxError skips it for the same reason.
        s.arguments = {{QStringLiteral("FILE.cvn"), QStringLiteral("the saved configuration; - for standard input")}};
        // Takes the secrets note without the connection help, since this command has no connection
        // options, and the shorter exit code list to match.
        s.epilogue = QLatin1String(kSecretsNote) + u'\n' + QLatin1String(kCvnExitCodeHelp);
        return s;
    }();
    return definition;
}

QString CvnOverview()
{
    // No newline is added between the parts: kCvnUsage already ends its line, and the exit codes
    // follow directly below it.
    return QLatin1String(kCvnUsage) + QLatin1String(kCvnExitCodeHelp);
}

const CommandDefinition &DevicesCommandDefinition()
{
    static const CommandDefinition definition = [] {
        CommandDefinition s;
        s.name = QStringLiteral("devices");
        s.synopsis = QStringLiteral("devices [--json] [--all]");
        s.description = QStringLiteral(
            "Lists the USB printers and serial ports the WLAN page's device dialog offers, with\n"
            "the path to give to --usb or --serial. Nothing is opened.");
        // The JSON keys named in the text are written by hand, so they have to be changed along
        // with the output they describe.
        s.options = {
            {QStringLiteral("json"), {},
             QStringLiteral("print a JSON array of {\"kind\", \"path\", \"label\", \"option\", \"recognised\"}"), {}},
            {QStringLiteral("all"), {},
             QStringLiteral("also list USB printers of other makers (\"Show other USB printers\" in the dialog); "
                            "they may have no WLAN module"),
             {}},
        };
        // States the listing order as something users can count on, so a change to the sorting has
        // to be made here as well.
        s.epilogue = QStringLiteral(
            "USB printers come first (the maker's, then with --all the others), then the\n"
            "serial ports with hardware behind them, USB-serial adapters first.\n"
            "Exit codes: 0 done (also when nothing was found), 2 bad arguments.\n");
        return s;
    }();
    return definition;
}

QList<const CommandDefinition *> AllCommandDefinitions()
{
    // The first call builds every table that has not been used yet. The pointers refer to the
    // accessors' statics, so the caller must not delete them. A new command has to be added here
    // by hand, or code that walks this list will not see it.
    return {&DiscoverCommandDefinition(), &SetCommandDefinition(), &WlanReadDefinition(), &WlanWriteDefinition(),
            &WlanSurveyDefinition(), &WlanCertDefinition(), &WlanFieldsDefinition(), &CvnShowDefinition(), &DevicesCommandDefinition()};
}

} // namespace corvanectl
