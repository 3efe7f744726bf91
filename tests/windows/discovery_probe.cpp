// A small Windows program over the discovery library, for the tests that
// run it under Wine in a test network against the simulated printers. It
// speaks as corvanectl does, so that the same test can drive either:
//
//   discovery_probe interfaces --json
//   discovery_probe discover --json
//   discovery_probe set MAC [--port N] [--inactivity S] --json
//
// Exit codes: 0 done (a setting sent, confirmed or not), 1 sending failed,
// 2 bad arguments, 3 no usable interface, 4 no printer with that MAC.

#include "CQELNetworkClient.h"
#include "NetworkRecords.h"
#include "SearchProcedure.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

QTextStream &err()
{
    // The stream buffers its text; the static's destructor writes out what is left after main()
    // returns.
    static QTextStream s(stderr);
    return s;
}

// Flushes at once, so that a reader on a pipe has the whole document without waiting for the
// process to end.
void print(const QJsonDocument &doc)
{
    std::fputs(doc.toJson(QJsonDocument::Indented).constData(), stdout);
    std::fflush(stdout);
}

// Looks the index up in the client's table as it stands at the time of the call. An index that is
// not in it gives an empty string, so the JSON then carries "" and no error.
QString interfaceAddress(int index)
{
    const auto table = CQELNetworkClient::GetInstance().LocalInterfaces();
    const auto it = table.constFind(index);
    return it == table.constEnd() ? QString() : AddressText(it->byIpAdr);
}

// A printer with the index of the local interface its search entry names. runSet() sends the
// setting out by that same interface.
struct Found
{
    _PRINTER_NETWORK_INFO_ info;
    int interfaceIndex = 0;
};

// The search as corvanectl runs it; false (reported) when there is no interface.
bool search(QList<Found> &found)
{
    CQELNetworkClient &client = CQELNetworkClient::GetInstance();
    // The interfaces must be initialised before the address is asked for, and || keeps that order.
    // An address of 0 counts as no network, like a failed initialisation.
    if (!client.InitLocalNetworkInterface() || client.GetPrinterNetworkAddress() == 0) {
        err() << "NO NETWORK CONNECTION FOUND\n";
        return false;
    }
    SearchResults results;
    RunSearchProcedure(client, results);
    // Wired entries go in first. Should one MAC stand in both lists, runDiscover() prints both
    // entries and runSet() takes the wired one, as its find_if stops at the first match.
    for (const _ETHERNET_INFO_ &e : std::as_const(results.m_searchEthernetInfo))
        found.append({MakePrinterNetworkInfo(e, QStringLiteral("Wired")), e.byLocalNetworkInterface});
    for (const _WLAN_INFO_ &w : std::as_const(results.m_searchWLanInfo))
        found.append({MakePrinterNetworkInfo(w, QStringLiteral("Wireless")), w.byLocalNetworkInterface});
    return true;
}

int runInterfaces()
{
    CQELNetworkClient &client = CQELNetworkClient::GetInstance();
    // Only the interface table is needed here, so there is no check of the address as in search().
    if (!client.InitLocalNetworkInterface()) {
        err() << "NO NETWORK CONNECTION FOUND\n";
        return 3;
    }
    // Indexed by byKind, so the order of the texts is tied to the numeric values of the kinds. A
    // kind of 3 or more is shown as "other".
    static const char *const kKinds[] = {"other", "wired", "wireless"};
    QJsonArray out;
    const auto table = client.LocalInterfaces();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const _LOCAL_INTERFACE_INFO_ &i = it.value();
        // qstrnlen() stops at the end of the array, so a name that fills szName without a closing
        // zero is still read within its bounds.
        out.append(QJsonObject{{"interface", it.key()},
                               {"name", QString::fromUtf8(i.szName, int(qstrnlen(i.szName, sizeof i.szName)))},
                               {"address", AddressText(i.byIpAdr)},
                               {"netmask", AddressText(i.byNetmask)},
                               {"broadcast", AddressText(i.byBroadcastAdr)},
                               {"up", (i.dwFlags & LOCAL_INTERFACE_UP) != 0},
                               {"kind", QLatin1String(kKinds[i.byKind < 3 ? i.byKind : 0])}});
    }
    print(QJsonDocument(out));
    return 0;
}

int runDiscover()
{
    QList<Found> found;
    if (!search(found))
        return 3;
    // When the search ran but found no printer, this prints an empty array and the exit code is
    // still 0.
    QJsonArray out;
    for (const Found &f : std::as_const(found)) {
        const _PRINTER_NETWORK_INFO_ &p = f.info;
        const bool wired = p.nPrinterNetworkType == QEL_WIRED_PRINTER;
        // Port and inactivity time are text in the record; toInt() makes them JSON numbers, and
        // text that is not a number becomes 0.
        out.append(QJsonObject{{"mac", p.strMACAddress},
                               {"type", wired ? QStringLiteral("wired") : QStringLiteral("wireless")},
                               {"ip", p.strIPAddress},
                               {"subnet", p.strSubnetMask},
                               {"gateway", p.strGateway},
                               {"port", p.strPortNumber.toInt()},
                               {"dhcp", (wired ? p.stEthernetInfo.Dhcp : p.stWLANInfo.Dhcp) != 0},
                               {"inactivity", p.strInactiveTime.toInt()},
                               {"name", p.strSystemName},
                               {"interface", f.interfaceIndex},
                               {"interfaceAddress", interfaceAddress(f.interfaceIndex)}});
    }
    print(QJsonDocument(out));
    return 0;
}

// Reads the value behind the option at args[i] and moves i onto it, so that the caller's own ++i
// steps past both. With "--port 9100" at i = 1 the value is read at 2, i becomes 2 and the loop
// goes on at 3. On failure the message is already written and neither i nor *out has changed.
bool numberOption(const QStringList &args, int &i, int max, int *out)
{
    bool ok = false;
    // An option that comes last has no value; ok then stays false and it is refused like text that
    // is not a number.
    const int v = i + 1 < args.size() ? args.at(i + 1).toInt(&ok) : -1;
    if (!ok || v < 0 || v > max) {
        err() << "discovery_probe: " << args.at(i) << " takes 0.." << max << '\n';
        return false;
    }
    *out = v;
    ++i;
    return true;
}

int runSet(const QStringList &args)
{
    quint8 mac[6];
    if (args.isEmpty() || !ParseMacText(args.first(), mac)) {
        err() << "discovery_probe: set needs a MAC address first\n";
        return 2;
    }
    // -1 stands for "not given", which leaves 0 free as a value to set. The options are checked in
    // full before the search, so a wrong one ends the run without network traffic.
    int port = -1, inactivity = -1;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--port")) {
            if (!numberOption(args, i, 32767, &port))
                return 2;
        } else if (a == QLatin1String("--inactivity")) {
            if (!numberOption(args, i, 3600, &inactivity))
                return 2;
        } else if (a != QLatin1String("--json")) {
            // --json is accepted but changes nothing, as the output is JSON either way.
            err() << "discovery_probe: unknown option " << a << '\n';
            return 2;
        }
    }
    QList<Found> found;
    if (!search(found))
        return 3;
    // The parsed bytes are turned back into text, so the comparison with strMACAddress does not
    // depend on how the user spelled the address.
    const QString key = MacText(mac);
    const auto target = std::find_if(found.begin(), found.end(), [&](const Found &f) { return f.info.strMACAddress == key; });
    if (target == found.end()) {
        err() << "discovery_probe: no printer " << key << " answered\n";
        return 4;
    }
    // p, e and w refer into found, so the list must not change before the command is built and
    // sent.
    _PRINTER_NETWORK_INFO_ &p = target->info;
    const int type = p.nPrinterNetworkType;
    const _ETHERNET_INFO_ &e = p.stEthernetInfo;
    const _WLAN_INFO_ &w = p.stWLANInfo;
    // Everything as the printer reported it, but what was asked for.
    NetworkSettingValues values;
    const bool wired = type == QEL_WIRED_PRINTER;
    values.bDhcp = (wired ? e.Dhcp : w.Dhcp) != 0;
    std::memcpy(values.Ip, wired ? e.Ip : w.Ip, 4);
    std::memcpy(values.Subnet, wired ? e.Subnet : w.Subnet, 4);
    std::memcpy(values.Gateway, wired ? e.Gateway : w.Gateway, 4);
    // The record holds both numbers in big-endian order: the bytes 23 8C are port 9100. The limits
    // of the options, 32767 and 3600, fit in 16 bits, so the casts lose nothing.
    values.Port = port >= 0 ? quint16(port) : ReadBigEndian16(wired ? e.Port : w.Port);
    values.InactiveTime = inactivity >= 0 ? quint16(inactivity) : ReadBigEndian16(wired ? e.I_activeTime : w.I_activeTime);
    values.bKeepSystemName = true;
    const QByteArray command = BuildSettingCommand(p, type, values);
    CQELNetworkClient &client = CQELNetworkClient::GetInstance();
    const bool sent = client.SetCorvaneInfo(target->interfaceIndex, type, command.constData(), int(command.size()));
    // The && keeps "confirmed" false after a failed send, whatever the client says about its last
    // setting.
    print(QJsonDocument(QJsonObject{{"mac", key},
                                    {"changed", true},
                                    {"sent", sent},
                                    {"confirmed", sent && client.LastSettingConfirmed()},
                                    {"sends", client.LastSettingSendCount()},
                                    {"interfaceAddress", interfaceAddress(target->interfaceIndex)}}));
    // Only the sending decides the exit code; a caller that needs the confirmation has to read it
    // from the JSON.
    return sent ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Program name and command are taken off, so runSet() finds the MAC at index 0 and its options
    // from 1 on. Further arguments of the other two commands are not looked at.
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("interfaces"))
        return runInterfaces();
    if (command == QLatin1String("discover"))
        return runDiscover();
    if (command == QLatin1String("set"))
        return runSet(args);
    err() << "usage: discovery_probe interfaces --json | discover --json | set MAC [--port N] [--inactivity S] --json\n";
    return 2;
}
