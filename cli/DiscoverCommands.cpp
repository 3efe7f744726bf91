// corvanectl discover / set: the LAN search and the network setting of one
// printer, over the same client and search procedure as the window.

#include "CommandRegistry.h"

#include "CQELNetworkClient.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "NetworkRecords.h"
#include "SearchProcedure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstring>

namespace {

// Exit codes of these commands beyond the shared ones.
enum DiscoverExit {
    ExitNotFound = 4,   // set: no printer with that MAC answered
    ExitUnchanged = 5,  // set: the values equal the printer's; nothing sent
};

const char kNoNetwork[] = "NO NETWORK CONNECTION FOUND";

// One listed printer, wired or wireless, with the interface it answered on.
struct Listed
{
    int type;
    _PRINTER_NETWORK_INFO_ info;
    int interfaceIndex;
};

QList<Listed> listOf(const SearchResults &results)
{
    QList<Listed> out;
    for (const _ETHERNET_INFO_ &e : results.m_searchEthernetInfo)
        out.append({QEL_WIRED_PRINTER, MakePrinterNetworkInfo(e, QStringLiteral("wired")), e.byLocalNetworkInterface});
    for (const _WLAN_INFO_ &w : results.m_searchWLanInfo)
        out.append({QEL_WIRELESS_PRINTER, MakePrinterNetworkInfo(w, QStringLiteral("wireless")),
                    w.byLocalNetworkInterface});
    return out;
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

QJsonObject jsonOf(const Listed &l)
{
    const _PRINTER_NETWORK_INFO_ &p = l.info;
    const bool wired = l.type == QEL_WIRED_PRINTER;
    QJsonObject o;
    o[QStringLiteral("mac")] = p.strMACAddress;
    o[QStringLiteral("ip")] = p.strIPAddress;
    o[QStringLiteral("subnet")] = p.strSubnetMask;
    o[QStringLiteral("gateway")] = p.strGateway;
    o[QStringLiteral("port")] = p.strPortNumber.toInt();
    o[QStringLiteral("dhcp")] = (wired ? p.stEthernetInfo.Dhcp : p.stWLANInfo.Dhcp) != 0;
    o[QStringLiteral("inactivity")] = p.strInactiveTime.toInt();
    o[QStringLiteral("http")] = p.strHttp.toInt();
    o[QStringLiteral("firmware")] = p.strFwVersion;
    o[QStringLiteral("baudrate")] = p.strBaudrate.toInt();
    o[QStringLiteral("mask")] = p.strMask;
    o[QStringLiteral("type")] = wired ? QStringLiteral("wired") : QStringLiteral("wireless");
    o[QStringLiteral("name")] = p.strSystemName;
    o[QStringLiteral("interface")] = l.interfaceIndex;
    o[QStringLiteral("interfaceAddress")] = interfaceAddress(l.interfaceIndex);
    return o;
}

const char kDiscoverHelp[] =
    "Usage: corvanectl discover [--json]\n"
    "Searches every local IPv4 interface for wired and wireless printers, all interfaces\n"
    "and both kinds at the same time, and lists them, wired printers first.\n\n"
    "  --json    print only a JSON array of printers on stdout\n\n"
    "Exit codes: 0 done (also when no printer answered), 2 bad arguments,\n"
    "3 no usable network interface (\"NO NETWORK CONNECTION FOUND\").\n";

int runDiscover(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool json = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kDiscoverHelp;
            return corvanectl::ExitOk;
        }
        if (a == QLatin1String("--json")) {
            json = true;
            continue;
        }
        err << "corvanectl discover: unknown option '" << a << "'\n" << kDiscoverHelp;
        return corvanectl::ExitUsage;
    }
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
    } else {
        out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg(QStringLiteral("TYPE").leftJustified(8), QStringLiteral("MAC").leftJustified(17),
                        QStringLiteral("IP").leftJustified(15), QStringLiteral("PORT").leftJustified(5),
                        QStringLiteral("INTERFACE").leftJustified(15), QStringLiteral("NAME"));
        for (const Listed &l : printers) {
            out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                       .arg((l.type == QEL_WIRED_PRINTER ? QStringLiteral("wired") : QStringLiteral("wireless")).leftJustified(8),
                            l.info.strMACAddress, l.info.strIPAddress.leftJustified(15),
                            l.info.strPortNumber.leftJustified(5), interfaceAddress(l.interfaceIndex).leftJustified(15),
                            l.info.strSystemName);
        }
        out << printers.size() << " printer(s) found\n";
    }
    return corvanectl::ExitOk;
}

const char kSetHelp[] =
    "Usage: corvanectl set MAC [--dhcp | --manual] [--ip A] [--mask M] [--gateway G]\n"
    "                          [--port N] [--inactivity S] [--name TEXT]\n"
    "Searches, finds the printer by its MAC address (any letter case) and sends it\n"
    "the new network settings on the interface it answered on. Values not given keep\n"
    "the printer's current ones.\n\n"
    "  --dhcp          address assigned by DHCP (the command carries 192.168.192.123)\n"
    "  --manual        manual address; --ip, --mask and --gateway need it\n"
    "  --ip A          IPv4 address; 0.0.0.0 and 255.255.255.255 are refused\n"
    "  --mask M        subnet mask\n"
    "  --gateway G     default gateway\n"
    "  --port N        0..32767, except 21, 23, 25, 80, 443 and 3318\n"
    "  --inactivity S  inactivity time in seconds, 0..3600\n"
    "  --name TEXT     system name, 1..64 bytes of UTF-8 (wireless printers with a name only)\n\n"
    "Exit codes: 0 sent (confirmed or not; the output says which), 1 sending failed,\n"
    "2 bad arguments or values, 3 no usable network interface, 4 no printer with\n"
    "that MAC answered, 5 the values equal the printer's (nothing sent).\n";

int usageError(QTextStream &err, const QString &message)
{
    err << "corvanectl set: " << message << '\n';
    return corvanectl::ExitUsage;
}

// A whole decimal number within [lo, hi]; never clamped.
bool parseNumber(const QString &text, quint32 hi, quint32 *out)
{
    if (text.isEmpty() || text.size() > 10)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    const qulonglong v = text.toULongLong();
    if (v > hi)
        return false;
    *out = quint32(v);
    return true;
}

bool isReservedPort(quint32 port)
{
    for (quint32 reserved : {21u, 23u, 25u, 80u, 443u, 3318u})
        if (port == reserved)
            return true;
    return false;
}

int runSet(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << kSetHelp;
        return corvanectl::ExitOk;
    }
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--"))) {
        err << "corvanectl set: the printer's MAC address comes first\n" << kSetHelp;
        return corvanectl::ExitUsage;
    }
    quint8 mac[6];
    if (!ParseMacText(args.first(), mac))
        return usageError(err, QStringLiteral("'%1' is not a MAC address (like 00:1A:2B:3C:4D:5E)").arg(args.first()));
    const QString macKey = MacText(mac);

    bool wantDhcp = false, wantManual = false;
    std::optional<QString> ip, mask, gateway, port, inactivity, name;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        auto value = [&](std::optional<QString> &slot) {
            if (i + 1 >= args.size())
                return false;
            slot = args.at(++i);
            return true;
        };
        bool ok = true;
        if (a == QLatin1String("--dhcp")) wantDhcp = true;
        else if (a == QLatin1String("--manual")) wantManual = true;
        else if (a == QLatin1String("--ip")) ok = value(ip);
        else if (a == QLatin1String("--mask")) ok = value(mask);
        else if (a == QLatin1String("--gateway")) ok = value(gateway);
        else if (a == QLatin1String("--port")) ok = value(port);
        else if (a == QLatin1String("--inactivity")) ok = value(inactivity);
        else if (a == QLatin1String("--name")) ok = value(name);
        else {
            err << "corvanectl set: unknown option '" << a << "'\n" << kSetHelp;
            return corvanectl::ExitUsage;
        }
        if (!ok)
            return usageError(err, QStringLiteral("%1 needs a value").arg(a));
    }
    if (wantDhcp && wantManual)
        return usageError(err, QStringLiteral("--dhcp and --manual exclude each other"));

    // Values that can be checked before searching.
    NetworkSettingValues v;
    quint32 number = 0;
    if (inactivity && !parseNumber(*inactivity, QEL_INACTIVITY_MAX, &number))
        return usageError(err, QStringLiteral("inactivity time '%1' is out of range: 0..3600 seconds").arg(*inactivity));
    const qint64 newInactivity = inactivity ? qint64(number) : -1; // -1: keep
    if (port && !parseNumber(*port, QEL_PORT_MAX, &number))
        return usageError(err, QStringLiteral("port number '%1' is out of range: 0..32767").arg(*port));
    const qint64 newPort = port ? qint64(number) : -1;
    if (newPort >= 0 && isReservedPort(quint32(newPort)))
        return usageError(err, QStringLiteral("Invalid Port Number (%1): 21, 23, 25, 80, 443 and 3318 are reserved").arg(newPort));
    quint8 ipBytes[4], maskBytes[4], gatewayBytes[4];
    if (ip && !ParseAddressText(*ip, ipBytes))
        return usageError(err, QStringLiteral("'%1' is not an IPv4 address").arg(*ip));
    if (mask && !ParseAddressText(*mask, maskBytes))
        return usageError(err, QStringLiteral("'%1' is not a subnet mask").arg(*mask));
    if (gateway && !ParseAddressText(*gateway, gatewayBytes))
        return usageError(err, QStringLiteral("'%1' is not an IPv4 address").arg(*gateway));
    if (name) {
        const int bytes = SystemNameByteLength(*name);
        if (bytes < 1 || bytes > QEL_SYSTEM_NAME_LEN)
            return usageError(err, QStringLiteral("SYSTEM NAME LENGTH ERROR (%1): the name takes 1..64 bytes").arg(bytes));
    }

    LogScope scope("corvanectl set");
    WriteLog("corvanectl set : mac = %s", qPrintable(macKey));
    SearchResults results;
    if (!search(results, err)) {
        return corvanectl::ExitNoNetwork;
    }
    Listed target{0, {}, 0};
    for (const Listed &l : listOf(results))
        if (l.info.strMACAddress == macKey)
            target = l;
    if (target.type == 0) {
        err << "corvanectl set: no printer with the MAC address " << macKey << " answered\n";
        return ExitNotFound;
    }
    const bool wireless = target.type == QEL_WIRELESS_PRINTER;
    _PRINTER_NETWORK_INFO_ &info = target.info;
    const _ETHERNET_INFO_ &e = info.stEthernetInfo;
    const _WLAN_INFO_ &w = info.stWLANInfo;
    // Start from the printer's values, as the page shows them.
    v.bDhcp = wireless ? w.Dhcp != 0 : e.Dhcp != 0;
    std::memcpy(v.Ip, wireless ? w.Ip : e.Ip, 4);
    std::memcpy(v.Subnet, wireless ? w.Subnet : e.Subnet, 4);
    std::memcpy(v.Gateway, wireless ? w.Gateway : e.Gateway, 4);
    v.Port = ReadBigEndian16(wireless ? w.Port : e.Port);
    v.InactiveTime = ReadBigEndian16(wireless ? w.I_activeTime : e.I_activeTime);
    // Without --name the printer keeps its name byte for byte, whatever
    // encoding it was written in.
    v.bKeepSystemName = true;

    if (wantDhcp)
        v.bDhcp = true;
    if (wantManual)
        v.bDhcp = false;
    if (v.bDhcp && (ip || mask || gateway)) {
        err << "corvanectl set: --ip, --mask and --gateway need manual addressing (--manual)\n";
        return corvanectl::ExitUsage;
    }
    if (ip)
        std::memcpy(v.Ip, ipBytes, 4);
    if (mask)
        std::memcpy(v.Subnet, maskBytes, 4);
    if (gateway)
        std::memcpy(v.Gateway, gatewayBytes, 4);
    if (newPort >= 0)
        v.Port = quint16(newPort);
    if (newInactivity >= 0)
        v.InactiveTime = quint16(newInactivity);
    if (name) {
        if (!wireless || !HasSystemName(w)) {
            err << "corvanectl set: printer " << macKey << " has no system name to set\n";
            return corvanectl::ExitUsage;
        }
        v.strSystemName = *name;
        v.bKeepSystemName = false;
    }
    if (!v.bDhcp) {
        static const quint8 any[4] = {0, 0, 0, 0};
        static const quint8 all[4] = {255, 255, 255, 255};
        if (std::memcmp(v.Ip, any, 4) == 0 || std::memcmp(v.Ip, all, 4) == 0) {
            err << "corvanectl set: The IP address cannot be used. (" << AddressText(v.Ip) << ")\n";
            return corvanectl::ExitUsage;
        }
    }
    if (IsSettingUnchanged(info, target.type, v)) {
        WriteLog("The data to be set is same");
        out << "The values equal the printer's; nothing was sent.\n";
        return ExitUnchanged;
    }
    const QByteArray command = BuildSettingCommand(info, target.type, v);
    CQELNetworkClient &client = CQELNetworkClient::GetInstance();
    const bool sent = client.SetCorvaneInfo(target.interfaceIndex, target.type, command.constData(), int(command.size()));
    if (!sent) {
        err << "corvanectl set: Failed to save the network information.\n";
        return corvanectl::ExitFailure;
    }
    out << "Sent to " << macKey << " on " << interfaceAddress(target.interfaceIndex) << ": "
        << (client.LastSettingConfirmed() ? "confirmed" : "not confirmed") << " ("
        << client.LastSettingSendCount() << (client.LastSettingSendCount() == 1 ? " send" : " sends") << ")\n";
    return corvanectl::ExitOk;
}

corvanectl::CommandRegistrar discoverRegistrar("discover", "search the local network for printers", runDiscover);
corvanectl::CommandRegistrar setRegistrar("set", "change one printer's network settings", runSet);

} // namespace
