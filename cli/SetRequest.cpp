/*
 * Turns the words of one set command, or the named cells of one batch row, into a request, and
 * later merges that request with a printer's record. Parsing stops at the first fault and needs no
 * printer: ParseSetArguments sorts out the command line and hands one MAC and a map of options to
 * ParseSetOptions, or just notes the file name for a batch. BuildSetValues runs once a printer has
 * been found; it starts from that printer's current values and lays the requested ones over them.
 * Checks that depend on the printer's own state, such as its DHCP mode, therefore sit in the
 * second step.
 */
#include "SetRequest.h"

#include "CommandDefinitions.h"
#include "NetworkSettingRules.h"
#include "PrintableText.h"
#include "SendableText.h"

#include <cstring>

namespace corvanectl {

namespace {

// A whole decimal number as typed: digits only (no sign, no blanks), up to
// ten of them, so that any value the rules see is the one written.
bool isDecimal(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Comparing with '0' and '9' rather than asking Unicode keeps out digits of other scripts as
    // well as signs and blanks.
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Digits only; more than ten of them are a number too large for any field.
bool parseDecimal(const QString &text, quint64 *out)
{
    // Ten digits make at most 9999999999, which fits 64 bits, so the conversion below cannot
    // overflow. Leading zeros count towards the ten: "0080" gives 80, while eleven zeros are
    // refused.
    if (!isDecimal(text) || text.size() > 10)
        return false;
    *out = text.toULongLong();
    return true;
}

// Text that does not parse comes back as an empty optional, which the caller's loop takes as its
// sign to refuse.
std::optional<std::array<quint8, 4>> address(const QString &text)
{
    std::array<quint8, 4> bytes{};
    if (!ParseAddressText(text, bytes.data()))
        return std::nullopt;
    return bytes;
}

} // namespace

// This one list decides both which options are refused beside --batch and which are copied into
// the map for ParseSetOptions. A value option missing here would be accepted beside --batch and
// would not reach the request of a single printer.
const QStringList &SetValueOptions()
{
    static const QStringList options{QStringLiteral("dhcp"), QStringLiteral("manual"),     QStringLiteral("inactivity"),
                                     QStringLiteral("port"), QStringLiteral("ip"),         QStringLiteral("mask"),
                                     QStringLiteral("gateway"), QStringLiteral("name")};
    return options;
}

SetParse ParseSetArguments(const QStringList &args)
{
    SetParse result;
    const CommandLine line(SetCommandDefinition(), args);
    result.outcome = line.outcome();
    if (line.outcome() == CommandLine::Outcome::Help)
        result.helpText = line.helpText();
    // Help and usage errors both end here, before any argument is interpreted; the outcome copied
    // above tells the caller which of them it was.
    if (line.outcome() != CommandLine::Outcome::Run) {
        result.error = line.error();
        result.withHelp = true;
        return result;
    }
    // Changes the shared result and returns a copy of it, so each fault below can be reported in a
    // single return statement.
    const auto refuse = [&result](const QString &message, bool withHelp = false) {
        result.outcome = CommandLine::Outcome::UsageError;
        result.error = message;
        result.withHelp = withHelp;
        return result;
    };

    const QStringList positional = line.positionalArguments();
    const QString batch = QStringLiteral("batch");
    if (line.isSet(batch)) {
        // The file names the printers and their values; only what concerns
        // the whole batch goes on the command line.
        if (!positional.isEmpty())
            return refuse(QStringLiteral("'%1' cannot go with --batch: the file names the printers")
                              .arg(positional.first()),
                          true);
        for (const QString &option : SetValueOptions()) {
            if (line.isSet(option))
                return refuse(
                    QStringLiteral("--%1 cannot go with --batch: give it as a column of the file").arg(option), true);
        }
        result.batchFile = line.value(batch);
        if (result.batchFile.isEmpty())
            return refuse(QStringLiteral("the file name after --batch is empty"));
        result.check = line.isSet(QStringLiteral("check"));
        result.request.force = line.isSet(QStringLiteral("force"));
        result.json = line.isSet(QStringLiteral("json"));
        return result;
    }
    // The MAC has to be the very first word, not merely the first positional one: with "--port
    // 9101" before the MAC, args.first() is "--port" and the line is refused.
    if (positional.isEmpty() || args.first() != positional.first())
        return refuse(QStringLiteral("the printer's MAC address comes first"), true);
    if (positional.size() > 1)
        return refuse(QStringLiteral("unexpected argument '%1'").arg(positional.at(1)), true);

    QMap<QString, QString> options;
    // An option that was not given must stay out of the map, because ParseSetOptions goes by the
    // presence of a key. For dhcp and manual the stored value is not looked at.
    for (const QString &option : SetValueOptions()) {
        if (line.isSet(option))
            options.insert(option, line.value(option));
    }
    QString error;
    // A bad value is not a fault of syntax, so the message goes out without the help text.
    if (!ParseSetOptions(positional.first(), options, &result.request, &error))
        return refuse(error);
    // Has to follow ParseSetOptions, which replaces the whole request with a fresh one whose force
    // is false; set earlier, the flag would be lost.
    result.request.force = line.isSet(QStringLiteral("force"));
    result.check = line.isSet(QStringLiteral("check"));
    result.json = line.isSet(QStringLiteral("json"));
    return result;
}

bool ParseSetOptions(const QString &macText, const QMap<QString, QString> &options, SetRequest *request,
                     QString *error)
{
    const auto refuse = [error](const QString &message) {
        *error = message;
        return false;
    };
    // Everything is collected in a local request and copied out at the end, so the caller's
    // request is untouched when a check fails.
    SetRequest r;
    if (!ParseMacText(macText, r.mac))
        return refuse(QStringLiteral("'%1' is not a MAC address (like 00:1A:2B:3C:4D:5E)").arg(macText));
    // The key is written from the parsed bytes, not from the text as typed, because PlanSetting
    // looks the printer up by exactly this string.
    r.macKey = MacText(r.mac);

    r.wantDhcp = options.contains(QStringLiteral("dhcp"));
    r.wantManual = options.contains(QStringLiteral("manual"));
    if (r.wantDhcp && r.wantManual)
        return refuse(QStringLiteral("--dhcp and --manual exclude each other"));

    quint64 number = 0;
    if (options.contains(QStringLiteral("inactivity"))) {
        const QString text = options.value(QStringLiteral("inactivity"));
        // Two tests give two messages: "12a" is not a number, while a run of eleven digits is one,
        // but out of range. In the second test a failed parseDecimal ends the condition early, so
        // a stale number is not checked.
        if (!isDecimal(text))
            return refuse(QStringLiteral("inactivity time '%1' is not a number: digits only, 0..%2 seconds")
                              .arg(text)
                              .arg(QEL_INACTIVITY_MAX));
        if (!parseDecimal(text, &number) || CheckInactiveTime(number) != SettingCheck::Ok)
            return refuse(QStringLiteral("inactivity time '%1' is out of range: 0..%2 seconds")
                              .arg(text)
                              .arg(QEL_INACTIVITY_MAX));
        // The cast loses nothing as long as the range check above keeps the number within 16 bits;
        // a higher limit would need a wider field.
        r.inactivity = quint16(number);
    }
    if (options.contains(QStringLiteral("port"))) {
        const QString text = options.value(QStringLiteral("port"));
        if (!isDecimal(text))
            return refuse(QStringLiteral("port number '%1' is not a number: digits only, 0..%2").arg(text).arg(QEL_PORT_MAX));
        // More than ten digits count as out of range without asking CheckPortNumber, since number
        // has not been set in that case.
        const SettingCheck check = parseDecimal(text, &number) ? CheckPortNumber(number) : SettingCheck::PortOutOfRange;
        if (check == SettingCheck::PortOutOfRange)
            return refuse(QStringLiteral("port number '%1' is out of range: 0..%2").arg(text).arg(QEL_PORT_MAX));
        if (check == SettingCheck::PortReserved)
            return refuse(
                QStringLiteral("Invalid Port Number (%1): %2 are reserved").arg(number).arg(ReservedPortsText()));
        r.port = quint16(number);
    }
    // Each entry ties an option name to its field in r and to the words of its error message, so
    // the three addresses share one loop.
    const struct
    {
        const char *option;
        std::optional<std::array<quint8, 4>> *slot;
        const char *what;
    } addresses[] = {
        {"ip", &r.ip, "an IPv4 address"},
        {"mask", &r.mask, "a subnet mask"},
        {"gateway", &r.gateway, "an IPv4 address"},
    };
    for (const auto &a : addresses) {
        const QString option = QLatin1String(a.option);
        if (!options.contains(option))
            continue;
        *a.slot = address(options.value(option));
        // An empty slot right after the assignment means the text did not parse. Whether a mask is
        // ones followed by zeros is left to PlanSetting, where --force can override it.
        if (!*a.slot)
            return refuse(QStringLiteral("'%1' is not %2").arg(options.value(option), QLatin1String(a.what)));
    }
    if (options.contains(QStringLiteral("name"))) {
        const QString name = options.value(QStringLiteral("name"));
        int bytes = 0;
        // The length is settled here, and bytes brings back the count for the message; the
        // characters themselves wait for BuildSetValues.
        if (CheckSystemName(name, &bytes) != SettingCheck::Ok)
            return refuse(QStringLiteral("SYSTEM NAME LENGTH ERROR (%1): the name takes %2..%3 bytes")
                              .arg(bytes)
                              .arg(QEL_SYSTEM_NAME_MIN)
                              .arg(QEL_SYSTEM_NAME_LEN));
        r.name = name;
    }
    *request = r;
    return true;
}

bool BuildSetValues(const SetRequest &request, const _PRINTER_NETWORK_INFO_ &printer, NetworkSettingValues *values,
                    QString *error)
{
    const int type = printer.nPrinterNetworkType;
    const bool wireless = type == QEL_WIRELESS_PRINTER;
    const _ETHERNET_INFO_ &e = printer.stEthernetInfo;
    const _WLAN_INFO_ &w = printer.stWLANInfo;

    // Start from the printer's values, as the page shows them.
    NetworkSettingValues v;
    // The type code chooses between the wired and the wireless record for every value copied here.
    // They gather in v, and the caller's values are written only on success.
    v.bDhcp = wireless ? w.Dhcp != 0 : e.Dhcp != 0;
    std::memcpy(v.Ip, wireless ? w.Ip : e.Ip, 4);
    std::memcpy(v.Subnet, wireless ? w.Subnet : e.Subnet, 4);
    std::memcpy(v.Gateway, wireless ? w.Gateway : e.Gateway, 4);
    // The record holds the port as two bytes, high byte first: 0x23 0x8C reads as 0x238C, which is
    // 9100.
    v.Port = ReadBigEndian16(wireless ? w.Port : e.Port);
    v.InactiveTime = ReadBigEndian16(wireless ? w.I_activeTime : e.I_activeTime);
    // Without --name the printer keeps its name byte for byte, whatever
    // encoding it was written in.
    v.bKeepSystemName = true;

    // ParseSetOptions refuses both flags together, so at most one of these applies; with neither,
    // the printer's own mode stands.
    if (request.wantDhcp)
        v.bDhcp = true;
    if (request.wantManual)
        v.bDhcp = false;
    // Whether the addressing is manual may be the printer's own setting, so
    // this waits for its answer.
    if (v.bDhcp && (request.ip || request.mask || request.gateway)) {
        *error = QStringLiteral("--ip, --mask and --gateway need manual addressing (--manual)");
        return false;
    }
    if (request.ip)
        std::memcpy(v.Ip, request.ip->data(), 4);
    if (request.mask)
        std::memcpy(v.Subnet, request.mask->data(), 4);
    if (request.gateway)
        std::memcpy(v.Gateway, request.gateway->data(), 4);
    if (request.port)
        v.Port = *request.port;
    if (request.inactivity)
        v.InactiveTime = *request.inactivity;
    if (request.name) {
        if (CheckSystemNameSettable(type, w) != SettingCheck::Ok) {
            *error = QStringLiteral("printer %1 has no system name to set").arg(request.macKey);
            return false;
        }
        // Checked here, not when read: a batch row that repeats the
        // printer's own name (a discover list) asks for nothing.
        if (const QString problem = SendableTextProblem(*request.name); !problem.isEmpty()) {
            *error = QStringLiteral("the system name '%1' %2").arg(PrintableText(*request.name), problem);
            return false;
        }
        v.strSystemName = *request.name;
        v.bKeepSystemName = false;
    }
    // Tests the address that would be sent, whether requested or the printer's own. A port change
    // on a manual printer is thus refused too if its present address is unusable. Under DHCP the
    // address is not tested.
    if (!v.bDhcp && CheckManualAddress(v.Ip) != SettingCheck::Ok) {
        *error = QStringLiteral("The IP address cannot be used. (%1)").arg(AddressText(v.Ip));
        return false;
    }
    *values = v;
    return true;
}

} // namespace corvanectl
