// corvanectl discover / set: the LAN search and the network setting of one
// printer, over the same client and search procedure as the window.

#include "CommandLine.h"
#include "CommandRegistry.h"
#include "CommandDefinitions.h"
#include "Csv.h"
#include "SetRequest.h"

#include "CQELNetworkClient.h"
#include "DiagnosticLog.h"
#include "NetworkSettingRules.h"
#include "PrintableText.h"
#include "LogScope.h"
#include "NetworkRecords.h"
#include "SearchProcedure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <optional>

namespace {

// Exit codes of these commands beyond the shared ones.
enum DiscoverExit {
    ExitNotFound = 4,   // set: no printer with that MAC answered
    ExitUnchanged = 5,  // set: the values equal the printer's; nothing sent
    ExitAddressDoubt = 6, // set: address taken or gateway outside the subnet; nothing sent
};

const char kNoNetwork[] = "NO NETWORK CONNECTION FOUND";

// One listed printer, wired or wireless (its record's type code), with the
// interface it answered on.
struct Listed
{
    _PRINTER_NETWORK_INFO_ info;
    int interfaceIndex;
};

QList<Listed> listOf(const SearchResults &results)
{
    QList<Listed> out;
    for (const _ETHERNET_INFO_ &e : results.m_searchEthernetInfo)
        out.append({MakePrinterNetworkInfo(e, QStringLiteral("wired")), e.byLocalNetworkInterface});
    for (const _WLAN_INFO_ &w : results.m_searchWLanInfo)
        out.append({MakePrinterNetworkInfo(w, QStringLiteral("wireless")), w.byLocalNetworkInterface});
    return out;
}

QString typeText(const _PRINTER_NETWORK_INFO_ &p)
{
    return p.nPrinterNetworkType == QEL_WIRED_PRINTER ? QStringLiteral("wired") : QStringLiteral("wireless");
}

// Runs the search; false (and the message) when there is no interface.
bool search(SearchResults &results, QTextStream &err)
{
    CQELNetworkClient &client = CQELNetworkClient::GetInstance();
    if (!client.InitLocalNetworkInterface() || client.GetPrinterNetworkAddress() == 0) {
        err << kNoNetwork << '\n';
        return false;
    }
    RunSearchProcedure(client, results);
    return true;
}

QString interfaceAddress(int index)
{
    const auto interfaces = CQELNetworkClient::GetInstance().LocalInterfaces();
    const auto it = interfaces.constFind(index);
    return it == interfaces.constEnd() ? QString() : AddressText(it->byIpAdr);
}

// The fields of a listed printer, in the order of the --csv columns; --json
// gives the same keys and values.
struct ListField
{
    const char *key;
    QJsonValue (*value)(const Listed &);
};

quint8 dhcpOf(const _PRINTER_NETWORK_INFO_ &p)
{
    return p.nPrinterNetworkType == QEL_WIRED_PRINTER ? p.stEthernetInfo.Dhcp : p.stWLANInfo.Dhcp;
}

const ListField kListFields[] = {
    {"mac", [](const Listed &l) -> QJsonValue { return l.info.strMACAddress; }},
    {"type", [](const Listed &l) -> QJsonValue { return typeText(l.info); }},
    {"ip", [](const Listed &l) -> QJsonValue { return l.info.strIPAddress; }},
    {"subnet", [](const Listed &l) -> QJsonValue { return l.info.strSubnetMask; }},
    {"gateway", [](const Listed &l) -> QJsonValue { return l.info.strGateway; }},
    {"port", [](const Listed &l) -> QJsonValue { return l.info.strPortNumber.toInt(); }},
    {"dhcp", [](const Listed &l) -> QJsonValue { return dhcpOf(l.info) != 0; }},
    {"inactivity", [](const Listed &l) -> QJsonValue { return l.info.strInactiveTime.toInt(); }},
    {"http", [](const Listed &l) -> QJsonValue { return l.info.strHttp.toInt(); }},
    {"firmware", [](const Listed &l) -> QJsonValue { return l.info.strFwVersion; }},
    {"baudrate", [](const Listed &l) -> QJsonValue { return l.info.strBaudrate.toInt(); }},
    {"mask", [](const Listed &l) -> QJsonValue { return l.info.strMask; }},
    {"name", [](const Listed &l) -> QJsonValue { return l.info.strSystemName; }},
    {"interface", [](const Listed &l) -> QJsonValue { return l.interfaceIndex; }},
    {"interfaceAddress", [](const Listed &l) -> QJsonValue { return interfaceAddress(l.interfaceIndex); }},
};

QJsonObject jsonOf(const Listed &l)
{
    QJsonObject o;
    for (const ListField &f : kListFields)
        o[QLatin1String(f.key)] = f.value(l);
    return o;
}

// A value as a CSV cell: texts as they are, numbers in decimal, true/false.
QString csvCell(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble())
        return QString::number(v.toInteger());
    return v.toString();
}

void printCsv(QTextStream &out, const QList<Listed> &printers)
{
    QStringList header;
    for (const ListField &f : kListFields)
        header << QLatin1String(f.key);
    out << corvanectl::csv::Record(header);
    for (const Listed &l : printers) {
        QStringList cells;
        for (const ListField &f : kListFields)
            cells << csvCell(f.value(l));
        out << corvanectl::csv::Record(cells);
    }
}

int runDiscover(const QStringList &args)
{
    const corvanectl::CommandLine line(corvanectl::DiscoverCommandDefinition(), args);
    if (const int done = corvanectl::FinishUnlessRun(line); done >= 0)
        return done;
    if (!line.positionalArguments().isEmpty())
        return corvanectl::UsageError(
            corvanectl::DiscoverCommandDefinition(), QStringLiteral("unexpected argument '%1'").arg(line.positionalArguments().first()), true);
    const bool json = line.isSet(QStringLiteral("json"));
    const bool csv = line.isSet(QStringLiteral("csv"));
    if (json && csv)
        return corvanectl::UsageError(corvanectl::DiscoverCommandDefinition(),
                                      QStringLiteral("--json and --csv exclude each other"), false);

    QTextStream out(stdout);
    QTextStream err(stderr);
    LogScope scope("corvanectl discover");
    SearchResults results;
    if (!search(results, err)) {
        return corvanectl::ExitNoNetwork;
    }
    const QList<Listed> printers = listOf(results);
    if (json) {
        QJsonArray array;
        for (const Listed &l : printers)
            array.append(jsonOf(l));
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
    } else if (csv) {
        printCsv(out, printers);
    } else {
        out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg(QStringLiteral("TYPE").leftJustified(8), QStringLiteral("MAC").leftJustified(17),
                        QStringLiteral("IP").leftJustified(15), QStringLiteral("PORT").leftJustified(5),
                        QStringLiteral("INTERFACE").leftJustified(15), QStringLiteral("NAME"));
        for (const Listed &l : printers) {
            out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                       .arg(typeText(l.info).leftJustified(8), l.info.strMACAddress,
                            l.info.strIPAddress.leftJustified(15), l.info.strPortNumber.leftJustified(5),
                            interfaceAddress(l.interfaceIndex).leftJustified(15),
                            PrintableText(l.info.strSystemName));
        }
        out << printers.size() << " printer(s) found\n";
    }
    return corvanectl::ExitOk;
}

// Parse and check, search, check against the printer found, send.
int runSet(const QStringList &args)
{
    const corvanectl::SetParse parsed = corvanectl::ParseSetArguments(args);
    switch (parsed.outcome) {
    case corvanectl::CommandLine::Outcome::Help:
        QTextStream(stdout) << parsed.helpText;
        return corvanectl::ExitOk;
    case corvanectl::CommandLine::Outcome::Version:
        QTextStream(stdout) << corvanectl::VersionText() << '\n';
        return corvanectl::ExitOk;
    case corvanectl::CommandLine::Outcome::UsageError:
        return corvanectl::UsageError(corvanectl::SetCommandDefinition(), parsed.error, parsed.withHelp);
    case corvanectl::CommandLine::Outcome::Run:
        break;
    }
    const corvanectl::SetRequest &request = parsed.request;

    QTextStream out(stdout);
    QTextStream err(stderr);
    LogScope scope("corvanectl set");
    WriteLog("corvanectl set : mac = %s", qPrintable(request.macKey));
    SearchResults results;
    if (!search(results, err)) {
        return corvanectl::ExitNoNetwork;
    }
    std::optional<Listed> found;
    QMap<QString, QString> ipByMac;
    for (const Listed &l : listOf(results)) {
        ipByMac.insert(l.info.strMACAddress, l.info.strIPAddress);
        if (l.info.strMACAddress == request.macKey)
            found = l;
    }
    if (!found) {
        err << "corvanectl set: no printer with the MAC address " << request.macKey << " answered\n";
        return ExitNotFound;
    }
    Listed &target = *found;
    const int type = target.info.nPrinterNetworkType;
    NetworkSettingValues values;
    QString error;
    if (!corvanectl::BuildSetValues(request, target.info, &values, &error))
        return corvanectl::UsageError(corvanectl::SetCommandDefinition(), error, false);
    if (IsSettingUnchanged(target.info, type, values)) {
        WriteLog("The data to be set is same");
        out << "The values equal the printer's; nothing was sent.\n";
        return ExitUnchanged;
    }
    // A manual address two printers would share, or a gateway the printer
    // could not reach, is sent only when asked for with --force.
    if (!request.force && ManualAddressChanges(target.info, values)) {
        const QString owner = AddressOwner(values.Ip, ipByMac, request.macKey);
        if (!owner.isEmpty()) {
            err << "corvanectl set: the printer " << owner << " already uses " << AddressText(values.Ip)
                << "; nothing sent (--force sends anyway)\n";
            return ExitAddressDoubt;
        }
        if (!GatewayInSubnet(values.Ip, values.Subnet, values.Gateway)) {
            err << "corvanectl set: the gateway " << AddressText(values.Gateway) << " is outside the subnet of "
                << AddressText(values.Ip) << " with the mask " << AddressText(values.Subnet)
                << "; nothing sent (--force sends anyway)\n";
            return ExitAddressDoubt;
        }
    }
    const QByteArray command = BuildSettingCommand(target.info, type, values);
    CQELNetworkClient &client = CQELNetworkClient::GetInstance();
    const bool sent = client.SetCorvaneInfo(target.interfaceIndex, type, command.constData(), int(command.size()));
    if (!sent) {
        err << "corvanectl set: Failed to save the network information.\n";
        return corvanectl::ExitFailure;
    }
    out << "Sent to " << request.macKey << " on " << interfaceAddress(target.interfaceIndex) << ": "
        << (client.LastSettingConfirmed() ? "confirmed" : "not confirmed") << " ("
        << client.LastSettingSendCount() << (client.LastSettingSendCount() == 1 ? " send" : " sends") << ")\n";
    return corvanectl::ExitOk;
}

corvanectl::CommandRegistrar discoverRegistrar("discover", "search the local network for printers", runDiscover);
corvanectl::CommandRegistrar setRegistrar("set", "change one printer's network settings", runSet);

} // namespace
