// The client and the search procedure against simulated printers over real
// UDP sockets, inside the private test network (two interfaces). A whole
// search runs every (interface, kind) discovery at the same time; its result
// must be the one of the discoveries made one after the other in table
// order, wired before wireless.

#include "CQELNetworkClient.h"
#include "DiagnosticLog.h"
#include "Preferences.h"
#include "SearchProcedure.h"
#include "LogCapture.h"
#include "TestNet.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <sys/socket.h>
#include <vector>

using testnet::Simulator;

namespace {

QString mac(int id, int kind, int i)
{
    return QString::asprintf("02:C0:%02X:%02X:%02X:%02X", id, kind, i >> 8, i & 0xFF);
}

// One line per printer found: the kind, the MAC, the interface it is stored
// from, and the fields that tell which answer was kept.
QStringList describe(const EthernetInfoMap &wired, const WLanInfoMap &wireless)
{
    QStringList out;
    for (auto it = wired.cbegin(); it != wired.cend(); ++it)
        out << QStringLiteral("wired %1 on %2 ip %3 http %4")
                   .arg(it.key())
                   .arg(it->byLocalNetworkInterface)
                   .arg(AddressText(it->Ip))
                   .arg(it->Http);
    for (auto it = wireless.cbegin(); it != wireless.cend(); ++it)
        out << QStringLiteral("wireless %1 on %2 ip %3 name %4")
                   .arg(it.key())
                   .arg(it->byLocalNetworkInterface)
                   .arg(AddressText(it->Ip), SystemNameText(*it));
    return out;
}

QStringList describe(const CQELNetworkClient &client)
{
    EthernetInfoMap wired;
    WLanInfoMap wireless;
    client.CopyEthernetInfo(wired);
    client.CopyWLanInfo(wireless);
    return describe(wired, wireless);
}

// Simulators started together and stopped together.
struct Simulators
{
    explicit Simulators(const QList<QStringList> &argsPerSimulator)
    {
        for (const QStringList &args : argsPerSimulator)
            all.push_back(std::make_unique<Simulator>(args));
    }
    bool ok() const
    {
        for (const auto &s : all)
            if (!s->ok())
                return false;
        return !all.empty();
    }
    int events(const QString &word) const
    {
        int n = 0;
        for (const auto &s : all)
            n += int(s->events(word).size());
        return n;
    }
    std::vector<std::unique_ptr<Simulator>> all;
};

// The fixed waits of one discovery where printers answer: the last of the
// five requests goes out after 400 ms, then 2 s pass without a datagram.
constexpr qint64 kOneDiscoveryMs = 2400;

NetworkSettingValues valuesOf(const _ETHERNET_INFO_ &e)
{
    NetworkSettingValues v;
    v.bDhcp = e.Dhcp != 0;
    std::memcpy(v.Ip, e.Ip, 4);
    std::memcpy(v.Subnet, e.Subnet, 4);
    std::memcpy(v.Gateway, e.Gateway, 4);
    v.Port = ReadBigEndian16(e.Port);
    v.InactiveTime = ReadBigEndian16(e.I_activeTime);
    return v;
}

// A wired setting command for the printer with that MAC: a manual address
// 10.250.0.LAST/24 and the port.
QByteArray wiredCommand(const QString &macText, quint8 last, quint16 port)
{
    _ETHERNET_INFO_ e{};
    ParseMacText(macText, e.MacAddr);
    NetworkSettingValues v;
    const quint8 ip[4] = {10, 250, 0, last};
    const quint8 mask[4] = {255, 255, 255, 0};
    std::memcpy(v.Ip, ip, 4);
    std::memcpy(v.Subnet, mask, 4);
    v.Port = port;
    _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(e, QStringLiteral("Wired"));
    return BuildSettingCommand(info, QEL_WIRED_PRINTER, v);
}

} // namespace

class TestDiscoveryNet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testnet::requireHostNamespace();
    }

    void enumeratesBothTestInterfacesInOrder()
    {
        const QList<_LOCAL_INTERFACE_INFO_> list = EnumerateLocalInterfaces();
        QCOMPARE(list.size(), 2);
        QCOMPARE(AddressText(list.at(0).byIpAdr), QStringLiteral("10.250.0.1"));
        QCOMPARE(AddressText(list.at(0).byBroadcastAdr), QStringLiteral("10.250.0.255"));
        QCOMPARE(AddressText(list.at(1).byIpAdr), QStringLiteral("10.250.1.1"));
        // veth links are Ethernet links.
        QCOMPARE(list.at(0).byKind, quint8(LOCAL_INTERFACE_WIRED));
        QCOMPARE(list.at(1).byKind, quint8(LOCAL_INTERFACE_WIRED));
    }

    void searchesInterfacesInOrderWithRunningTotals()
    {
        Simulator first({"--id", "1", "--device", testnet::printerDevice(0), "--wired", "2", "--wireless", "0"});
        Simulator second({"--id", "2", "--device", testnet::printerDevice(1), "--wired", "1", "--wireless", "1"});
        QVERIFY(first.ok() && second.ok());

        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QCOMPARE(client.GetPrinterNetworkAddress(), 2);
        // The observer sees every pair in table order, all before the first
        // request goes out.
        QList<QPair<int, int>> calls;
        int requestsSeenByObserver = 0;
        client.SetSearchObserver([&](int i, int type) {
            calls.append({i, type});
            requestsSeenByObserver += int(first.events(QStringLiteral("FIND")).size())
                + int(second.events(QStringLiteral("FIND")).size());
        });
        SearchResults results;
        const int sum = RunSearchProcedure(client, results);
        QCOMPARE(calls, (QList<QPair<int, int>>{{0, 1}, {0, 2}, {1, 1}, {1, 2}}));
        QCOMPARE(requestsSeenByObserver, 0);
        // Running totals: 2 wired, 0 wireless, 3 wired, 1 wireless.
        QCOMPARE(sum, 2 + 0 + 3 + 1);
        QCOMPARE(results.m_searchEthernetInfo.size(), 3);
        QCOMPARE(results.m_searchWLanInfo.size(), 1);
        QCOMPARE(int(results.m_searchEthernetInfo.value(mac(1, 0, 0)).byLocalNetworkInterface), 0);
        QCOMPARE(int(results.m_searchEthernetInfo.value(mac(1, 0, 1)).byLocalNetworkInterface), 0);
        QCOMPARE(int(results.m_searchEthernetInfo.value(mac(2, 0, 0)).byLocalNetworkInterface), 1);
        const _WLAN_INFO_ w = results.m_searchWLanInfo.value(mac(2, 1, 0));
        QCOMPARE(int(w.byLocalNetworkInterface), 1);
        QCOMPARE(SystemNameText(w), QStringLiteral("Printer-0001"));
        // Each printer saw the request five times.
        QCOMPARE(first.events(QStringLiteral("FIND")).size(), 10);

        // Each call on its own returns the running total of its kind, and
        // the calls one after the other leave the same tables.
        client.SetSearchObserver({});
        client.ClearPrinterTables();
        QCOMPARE(client.SearchPrinter(0, QEL_WIRED_PRINTER), 2);
        QCOMPARE(client.SearchPrinter(0, QEL_WIRELESS_PRINTER), 0);
        QCOMPARE(client.SearchPrinter(1, QEL_WIRED_PRINTER), 3);
        QCOMPARE(client.SearchPrinter(1, QEL_WIRELESS_PRINTER), 1);
        QCOMPARE(describe(client), describe(results.m_searchEthernetInfo, results.m_searchWLanInfo));
    }

    // The whole search against printers that answer on both subnets, to
    // both requests, after malformed datagrams, with later answers that
    // differ: what it keeps is what the discoveries one after the other in
    // table order keep (each printer from the first discovery that heard it,
    // from that discovery's first answer, in the table of its own kind), and
    // each discovery's running total is the one SearchPrinter would return.
    // It takes about one discovery's time, not four.
    void mergedAsInTableOrder_data()
    {
        QTest::addColumn<QList<QStringList>>("simulators");
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<QStringList>("printers");
        const QString p0 = testnet::printerDevice(0);
        const QString p1 = testnet::printerDevice(1);

        QTest::newRow("same printers on both subnets, answering to the broadcast address after garbage")
            << QList<QStringList>{{"--id", "3", "--wired", "2", "--wireless", "2", "--reply-broadcast", "--garbage",
                                   "--name", QStringLiteral("Küche"), "--http", "1"}}
            << QList<int>{2, 2, 2, 2}
            << QStringList{"wired 02:C0:03:00:00:00 on 0 ip 10.250.0.100 http 1",
                           "wired 02:C0:03:00:00:01 on 0 ip 10.250.0.101 http 1",
                           QStringLiteral("wireless 02:C0:03:01:00:00 on 0 ip 10.250.8.100 name Küche-0001"),
                           QStringLiteral("wireless 02:C0:03:01:00:01 on 0 ip 10.250.8.101 name Küche-0002")};
        // One simulator per subnet, so that each counts its own repeats: a
        // later answer carries .155 instead of .100, and an answer from the
        // second subnet 10.250.1.x.
        QTest::newRow("later answers differ, broadcast answers and garbage on both subnets")
            << QList<QStringList>{{"--id", "3", "--device", p0, "--wired", "2", "--wireless", "1", "--vary-repeats",
                                   "--reply-broadcast", "--garbage"},
                                  {"--id", "3", "--device", p1, "--ip-base", "10.250.1.100", "--wired", "2",
                                   "--wireless", "1", "--vary-repeats", "--reply-broadcast", "--garbage"}}
            << QList<int>{2, 1, 2, 1}
            << QStringList{"wired 02:C0:03:00:00:00 on 0 ip 10.250.0.100 http 0",
                           "wired 02:C0:03:00:00:01 on 0 ip 10.250.0.101 http 0",
                           "wireless 02:C0:03:01:00:00 on 0 ip 10.250.8.100 name Printer-0001"};
        // The wired printer's answer to the wireless request is stored in the
        // wired table: the first wireless discovery counts 0 wireless
        // printers, and the second wired one already 1.
        QTest::newRow("every printer answers both requests")
            << QList<QStringList>{{"--id", "7", "--device", p0, "--wired", "1", "--wireless", "0", "--cross-replies"},
                                  {"--id", "8", "--device", p1, "--ip-base", "10.250.1.100", "--wired", "0",
                                   "--wireless", "1", "--cross-replies"}}
            << QList<int>{1, 0, 1, 1}
            << QStringList{"wired 02:C0:07:00:00:00 on 0 ip 10.250.0.100 http 0",
                           "wireless 02:C0:08:01:00:00 on 1 ip 10.250.9.100 name Printer-0001"};
        QTest::newRow("different printers per subnet, two of them on both")
            << QList<QStringList>{{"--id", "4", "--device", p0, "--wired", "2", "--wireless", "1"},
                                  {"--id", "4", "--device", p1, "--ip-base", "10.250.1.100", "--wired", "3",
                                   "--wireless", "0"}}
            << QList<int>{2, 1, 3, 0}
            << QStringList{"wired 02:C0:04:00:00:00 on 0 ip 10.250.0.100 http 0",
                           "wired 02:C0:04:00:00:01 on 0 ip 10.250.0.101 http 0",
                           "wired 02:C0:04:00:00:02 on 1 ip 10.250.1.102 http 0",
                           "wireless 02:C0:04:01:00:00 on 0 ip 10.250.8.100 name Printer-0001"};
    }
    void mergedAsInTableOrder()
    {
        QFETCH(QList<QStringList>, simulators);
        QFETCH(QList<int>, totals);
        QFETCH(QStringList, printers);
        Simulators sims(simulators);
        QVERIFY(sims.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QElapsedTimer t;
        t.start();
        QCOMPARE(client.SearchAllInterfaces(), totals);
        const qint64 elapsed = t.elapsed();
        QCOMPARE(describe(client), printers);
        // Five requests per kind and interface, whatever answered them.
        QCOMPARE(sims.events(QStringLiteral("FIND")), 20);
        // Every discovery keeps its own quiet period, and they run side by
        // side: one after the other they would take four times as long.
        QVERIFY2(elapsed >= kOneDiscoveryMs && elapsed < 2 * kOneDiscoveryMs, qPrintable(QString::number(elapsed)));
    }

    // A device with two addresses appears twice in the table. Two sockets on
    // the same device and port would split its replies, so those discoveries
    // run one after the other, and the result is still the sequential one.
    void entriesOfOneDeviceSearchOneAfterTheOther()
    {
        Simulator sim({"--id", "5", "--device", testnet::printerDevice(0), "--wired", "2", "--wireless", "1"});
        QVERIFY(sim.ok());
        const QList<_LOCAL_INTERFACE_INFO_> system = EnumerateLocalInterfaces();
        QVERIFY(!system.isEmpty());
        CQELNetworkClient client;
        client.SetInterfaceEnumerator([&] { return QList<_LOCAL_INTERFACE_INFO_>{system.at(0), system.at(0)}; });
        QVERIFY(client.InitLocalNetworkInterface());
        QElapsedTimer t;
        t.start();
        QCOMPARE(client.SearchAllInterfaces(), (QList<int>{2, 1, 2, 1}));
        QVERIFY2(t.elapsed() >= 2 * kOneDiscoveryMs, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(describe(client), (QStringList{"wired 02:C0:05:00:00:00 on 0 ip 10.250.0.100 http 0",
                                                "wired 02:C0:05:00:00:01 on 0 ip 10.250.0.101 http 0",
                                                "wireless 02:C0:05:01:00:00 on 0 ip 10.250.8.100 name Printer-0001"}));
        QCOMPARE(sim.events(QStringLiteral("FIND")).size(), 20);
    }

    // The progress hook counts distinct printers across all discoveries:
    // the same 250 + 250 printers answer on both subnets, each answer to a
    // request spread over 400 ms. A simulator answers one request after the
    // other, so each kind on each subnet gets its own.
    void progressCountsDistinctPrintersAtMostTenTimesASecond()
    {
        QList<QStringList> simulators;
        for (int n = 0; n < 2; ++n)
            for (const char *kind : {"--wired", "--wireless"})
                simulators.append({"--id", "6", "--device", testnet::printerDevice(n), "--ip-base",
                                   QStringLiteral("10.250.%1.100").arg(n), "--wired", "0", "--wireless", "0", kind,
                                   "250", "--spread", "400"});
        Simulators sims(simulators);
        QVERIFY(sims.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QList<int> counts;
        QList<qint64> at;
        bool otherThread = false;
        QElapsedTimer t;
        t.start();
        SearchResults results;
        const int sum = RunSearchProcedure(client, results, [&](int printersSoFar) {
            counts.append(printersSoFar);
            at.append(t.elapsed());
            otherThread = otherThread || QThread::currentThread() != thread();
        });
        const qint64 elapsed = t.elapsed();
        QCOMPARE(sum, 4 * 250);
        const int found = int(results.m_searchEthernetInfo.size() + results.m_searchWLanInfo.size());
        QCOMPARE(found, 500);
        QVERIFY(!otherThread);
        // Several reports while the answers come in, each larger than the
        // last, the last one the final count (not 1000: each printer answered
        // on both subnets).
        QVERIFY2(counts.size() >= 3, qPrintable(QString::number(counts.size())));
        for (int i = 1; i < counts.size(); ++i) {
            QVERIFY2(counts.at(i) > counts.at(i - 1), qPrintable(QString::number(counts.at(i))));
            QVERIFY2(at.at(i) - at.at(i - 1) >= 90, qPrintable(QString::number(at.at(i) - at.at(i - 1))));
        }
        QCOMPARE(counts.last(), found);
        QVERIFY(counts.size() <= elapsed / 100 + 1);
    }

    // Each discovery of a whole search logs on its own: its START and END
    // and those of its socket calls carry its interface and kind, its
    // datagram and byte counts are the same in its collection's line and in
    // its SearchPrinter line; then the running totals in table order.
    void logsEachDiscoveryOnItsOwn()
    {
        Simulators sims({{"--id", "11", "--device", testnet::printerDevice(0), "--wired", "1", "--wireless", "0"},
                         {"--id", "12", "--device", testnet::printerDevice(1), "--wired", "0", "--wireless", "1"}});
        QVERIFY(sims.ok());
        LogCapture log;
        QVERIFY(log.ok());

        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        SearchResults results;
        QCOMPARE(RunSearchProcedure(client, results), 2);

        const QStringList lines = log.lines();
        const QString h0 = testnet::prefix() + QStringLiteral("h0 10.250.0.1");
        const QString h1 = testnet::prefix() + QStringLiteral("h1 10.250.1.1");
        const QStringList discoveries{QStringLiteral("interface 0 %1, type 1").arg(h0),
                                      QStringLiteral("interface 0 %1, type 2").arg(h0),
                                      QStringLiteral("interface 1 %1, type 1").arg(h1),
                                      QStringLiteral("interface 1 %1, type 2").arg(h1)};
        for (const QString &d : discoveries) {
            for (const char *call : {"SearchPrinter", "CreateSocket", "BindSocket", "ReceiveResponseData",
                                     "CloseSocket"}) {
                const QString name = QStringLiteral("CQELNetworkClient::") + QLatin1String(call);
                QCOMPARE(lines.count(QStringLiteral("%1 : START (%2)").arg(name, d)), 1);
                QCOMPARE(lines.count(QStringLiteral("%1 : END (%2)").arg(name, d)), 1);
            }
            QCOMPARE(lines.count(QStringLiteral("CQELNetworkClient::SendData : START (%1)").arg(d)), 5);
        }
        // No socket call of a discovery logs without its interface.
        for (const char *call : {"CreateSocket", "BindSocket", "SendData", "ReceiveResponseData", "CloseSocket"})
            QCOMPARE(lines.count(QStringLiteral("CQELNetworkClient::%1 : START").arg(QLatin1String(call))), 0);

        const QRegularExpression found(QStringLiteral(
            "^CQELNetworkClient::SearchPrinter : nLocalNetworkInterface = (\\d), nPrinterNetworkType = (\\d), "
            "(datagrams = \\d+, bytes = (\\d+)), found wired = (\\d+), wireless = (\\d+); "
            "(for other interfaces datagrams = \\d+, bytes = \\d+), wired = \\d+, wireless = \\d+$"));
        QStringList perDiscovery;
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = found.match(line);
            if (!m.hasMatch())
                continue;
            perDiscovery << QStringLiteral("%1/%2 %3 %4/%5")
                                .arg(m.captured(1), m.captured(2),
                                     m.captured(4).toInt() > 0 ? QStringLiteral("answered") : QStringLiteral("silent"),
                                     m.captured(5), m.captured(6));
            // The collection's line counts the same datagrams and bytes.
            const QString collected = QStringLiteral("CQELNetworkClient::ReceiveResponseData : nLocalNetworkInterface = "
                                                     "%1, nPrinterNetworkType = %2, %3; %4")
                                          .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(7));
            QVERIFY2(lines.contains(collected), qPrintable(collected));
        }
        perDiscovery.sort();
        QCOMPARE(perDiscovery, (QStringList{"0/1 answered 1/0", "0/2 silent 0/0", "1/1 silent 0/0",
                                            "1/2 answered 0/1"}));
        const QStringList totals = lines.filter(QStringLiteral("RunSearchProcedure : interface = "));
        QCOMPARE(totals, (QStringList{"RunSearchProcedure : interface = 0, m_networkPrinter = 1",
                                      "RunSearchProcedure : interface = 1, m_networkPrinter = 2"}));
    }

    // An answer of the other kind (a printer answering both requests) lands
    // in its own table; the search returns the count of the kind searched.
    void replyStoredByItsOwnKind_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<int>("searched");
        QTest::newRow("wired answer to the wireless request") << "--wired" << int(QEL_WIRELESS_PRINTER);
        QTest::newRow("wireless answer to the wired request") << "--wireless" << int(QEL_WIRED_PRINTER);
    }
    void replyStoredByItsOwnKind()
    {
        QFETCH(QString, printer);
        QFETCH(int, searched);
        const bool wiredPrinter = printer == QLatin1String("--wired");
        Simulator sim({"--id", "7", "--device", testnet::printerDevice(0), "--wired", wiredPrinter ? "1" : "0",
                       "--wireless", wiredPrinter ? "0" : "1", "--cross-replies"});
        QVERIFY(sim.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QCOMPARE(client.SearchPrinter(0, searched), 0);
        EthernetInfoMap wired;
        WLanInfoMap wireless;
        QCOMPARE(client.CopyEthernetInfo(wired), wiredPrinter ? 1 : 0);
        QCOMPARE(client.CopyWLanInfo(wireless), wiredPrinter ? 0 : 1);
        QVERIFY(wiredPrinter ? wired.contains(mac(7, 0, 0)) : wireless.contains(mac(7, 1, 0)));
    }

    void thousandPrintersOfEachKindNoneLost()
    {
        // Every printer answers each of the five requests, so the first
        // thousand answers arrive while the requests are still being sent.
        // Read as they arrive, they all fit into the default socket buffer.
        Simulator sim({"--id", "8", "--device", testnet::printerDevice(0), "--wired", "1000", "--wireless", "1000"});
        QVERIFY(sim.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QCOMPARE(client.SearchPrinter(0, QEL_WIRED_PRINTER), 1000);
        QCOMPARE(client.SearchPrinter(0, QEL_WIRELESS_PRINTER), 1000);
        EthernetInfoMap wired;
        WLanInfoMap wireless;
        QCOMPARE(client.CopyEthernetInfo(wired), 1000);
        QCOMPARE(client.CopyWLanInfo(wireless), 1000);
        QVERIFY(wired.contains(mac(8, 0, 0)) && wired.contains(mac(8, 0, 999)));
        QCOMPARE(SystemNameText(wireless.value(mac(8, 1, 999))), QStringLiteral("Printer-1000"));
        QCOMPARE(sim.events(QStringLiteral("FIND")).size(), 10);
    }

    // Linux may report a socket readable and then have nothing to read (a
    // datagram with a bad checksum was dropped): that is "nothing yet", and
    // neither the collection nor the wait for a confirmation may end there.
    void spuriousWakeupsEndNothing()
    {
        // Answers in groups of 50 spread over a second: many arrive after the
        // five requests.
        Simulator sim({"--id", "9", "--device", testnet::printerDevice(0), "--wired", "500", "--wireless", "0",
                       "--spread", "1000"});
        QVERIFY(sim.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QHash<int, int> receives;
        int spurious = 0;
        // Every other receive on each socket finds nothing although poll
        // said readable.
        client.SetReceiveBatchForTesting([&](int fd, mmsghdr *messages, unsigned count) {
            if (++receives[fd] % 2 == 1) {
                ++spurious;
                errno = EAGAIN;
                return -1;
            }
            return ::recvmmsg(fd, messages, count, MSG_DONTWAIT, nullptr);
        });
        QCOMPARE(client.SearchPrinter(0, QEL_WIRED_PRINTER), 500);
        QVERIFY(spurious > 5);

        EthernetInfoMap found;
        client.CopyEthernetInfo(found);
        _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(found.value(mac(9, 0, 0)), QStringLiteral("Wired"));
        NetworkSettingValues v = valuesOf(info.stEthernetInfo);
        v.Port = 9300;
        const QByteArray cmd = BuildSettingCommand(info, QEL_WIRED_PRINTER, v);
        QVERIFY(client.SetCorvaneInfo(0, QEL_WIRED_PRINTER, cmd.constData(), int(cmd.size())));
        QVERIFY(client.LastSettingConfirmed());
        QCOMPARE(client.LastSettingSendCount(), 1);
    }

    // With no printer at all a discovery ends 500 ms after its sends; the
    // whole search, all discoveries at once, no later.
    void nobodyAnswers_data()
    {
        QTest::addColumn<bool>("wholeSearch");
        QTest::newRow("one discovery") << false;
        QTest::newRow("every interface and kind") << true;
    }
    void nobodyAnswers()
    {
        QFETCH(bool, wholeSearch);
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        int reports = 0;
        QElapsedTimer t;
        t.start();
        if (wholeSearch) {
            SearchResults results;
            QCOMPARE(RunSearchProcedure(client, results, [&](int) { ++reports; }), 0);
            QVERIFY(results.m_searchEthernetInfo.isEmpty() && results.m_searchWLanInfo.isEmpty());
        } else {
            QCOMPARE(client.SearchPrinter(0, QEL_WIRED_PRINTER), 0);
        }
        // 5 sends 100 ms apart, then the 500 ms wait for a first datagram.
        QVERIFY2(t.elapsed() >= 950 && t.elapsed() < 1600, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(reports, 0);
    }

    void settingRoundTrip_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("destinations");
        const QString broadcast = QStringLiteral("10.250.1.255");
        QTest::newRow("confirmed: one send") << QString() << true << QStringList{broadcast};
        QTest::newRow("never confirmed: two sends, still sent")
            << QStringLiteral("--no-confirm") << false << QStringList{broadcast, broadcast};
        // The second send goes to the sender of the last datagram received.
        QTest::newRow("answered without confirmation: second send to the answer's sender")
            << QStringLiteral("--wrong-confirm") << false << QStringList{broadcast, QStringLiteral("10.250.1.2")};
    }

    void settingRoundTrip()
    {
        QFETCH(QString, option);
        QFETCH(bool, confirm);
        QFETCH(QStringList, destinations);
        const int sends = int(destinations.size());
        QStringList args{"--id", "4", "--device", testnet::printerDevice(1), "--wired", "1", "--wireless", "0"};
        if (!option.isEmpty())
            args << option;
        Simulator sim(args);
        QVERIFY(sim.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        // Only the interface the printer is on, to keep the test short.
        QCOMPARE(client.SearchPrinter(1, QEL_WIRED_PRINTER), 1);
        EthernetInfoMap found;
        client.CopyEthernetInfo(found);
        _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(found.first(), QStringLiteral("Wired"));
        QCOMPARE(int(info.stEthernetInfo.byLocalNetworkInterface), 1);
        NetworkSettingValues v = valuesOf(info.stEthernetInfo);
        v.Port = 9200;
        v.InactiveTime = 0;
        const quint8 ip[4] = {10, 250, 1, 77};
        std::memcpy(v.Ip, ip, 4);
        const QByteArray cmd = BuildSettingCommand(info, QEL_WIRED_PRINTER, v);
        QElapsedTimer t;
        t.start();
        QVERIFY(client.SetCorvaneInfo(info.stEthernetInfo.byLocalNetworkInterface, QEL_WIRED_PRINTER, cmd.constData(),
                                      int(cmd.size())));
        QCOMPARE(client.LastSettingConfirmed(), confirm);
        QCOMPARE(client.LastSettingSendCount(), sends);
        QStringList seen;
        for (const QString &line : sim.events(QStringLiteral("SET")))
            seen << line.section(u' ', 6, 6); // "SET wired MAC len 30 to A.B.C.D ..."
        QCOMPARE(seen, destinations);
        if (!confirm)
            QVERIFY(t.elapsed() >= 1000); // two waits of 50 ms + 500 ms

        client.ClearPrinterTables();
        QCOMPARE(client.SearchPrinter(1, QEL_WIRED_PRINTER), 1);
        client.CopyEthernetInfo(found);
        const _ETHERNET_INFO_ after = found.value(mac(4, 0, 0));
        QCOMPARE(ReadBigEndian16(after.Port), quint16(9200));
        QCOMPARE(ReadBigEndian16(after.I_activeTime), quint16(0));
        QCOMPARE(AddressText(after.Ip), QStringLiteral("10.250.1.77"));
    }

    // Settings of several printers at once: those that listen on the same
    // port of the same device one after the other in list order, so that a
    // confirmation is only ever taken for the command just sent; the others
    // side by side. Results come back in list order.
    void settingsOfSeveralPrinters()
    {
        // One simulator on both links, so its event file shows the order of
        // every command whatever interface it came on.
        const int id = 12;
        Simulator sim({"--id", QString::number(id), "--wired", "4", "--wireless", "3", "--no-confirm-for",
                       mac(id, 0, 1)});
        QVERIFY(sim.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QCOMPARE(client.GetPrinterNetworkAddress(), 2);

        struct Planned
        {
            int kind, index, interfaceIndex;
        };
        const QList<Planned> planned{
            {0, 0, 0}, {0, 1, 0}, {0, 2, 0}, // one chain; the second never confirms
            {1, 0, 1}, {0, 3, 1}, {1, 1, 1}, {1, 2, 0},
            {0, 3, 9}, // an interface the table does not have
        };
        QList<CQELNetworkClient::SettingJob> jobs;
        for (int j = 0; j < planned.size(); ++j) {
            const Planned &p = planned.at(j);
            _ETHERNET_INFO_ e{};
            _WLAN_INFO_ w{};
            ParseMacText(mac(id, p.kind, p.index), p.kind ? w.MacAddr : e.MacAddr);
            _PRINTER_NETWORK_INFO_ info = p.kind ? MakePrinterNetworkInfo(w, QStringLiteral("Wireless"))
                                                 : MakePrinterNetworkInfo(e, QStringLiteral("Wired"));
            NetworkSettingValues v;
            const quint8 ip[4] = {10, 250, quint8(p.interfaceIndex), quint8(50 + j)};
            const quint8 mask[4] = {255, 255, 255, 0};
            std::memcpy(v.Ip, ip, 4);
            std::memcpy(v.Subnet, mask, 4);
            v.Port = quint16(9200 + j);
            v.bKeepSystemName = true;
            const int type = p.kind ? QEL_WIRELESS_PRINTER : QEL_WIRED_PRINTER;
            CQELNetworkClient::SettingJob job;
            job.nLocalNetworkInterface = p.interfaceIndex;
            job.nPrinterNetworkType = type;
            job.command = BuildSettingCommand(info, type, v);
            jobs << job;
        }
        QList<int> doneOrder;
        QList<bool> doneSeenFinished;
        client.SetCorvaneInfoAll(jobs, [&](int i) {
            doneOrder << i;
            doneSeenFinished << (std::as_const(jobs)[i].nSends > 0 || i == 7);
        });
        QCOMPARE(doneOrder, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(doneSeenFinished, QList<bool>(8, true));
        QStringList results;
        for (const auto &job : std::as_const(jobs))
            results << QStringLiteral("%1 %2 %3").arg(job.bSent).arg(job.bConfirmed).arg(job.nSends);
        QCOMPARE(results, (QStringList{"1 1 1", "1 0 2", "1 1 1", "1 1 1", "1 1 1", "1 1 1", "1 1 1", "0 0 0"}));

        // "SET wired MAC len 30 to A.B.C.D ip ... port N ...": which job, in
        // the order the printers saw them.
        QList<int> seen;
        for (const QString &line : sim.events(QStringLiteral("SET")))
            seen << line.section(u' ', 10, 10).toInt() - 9200;
        const auto first = [&](int job) { return seen.indexOf(job); };
        QStringList order;
        for (int job : seen)
            order << QString::number(job);
        const QByteArray orderText = order.join(u' ').toLatin1();
        QCOMPARE(seen.count(1), 2);
        QCOMPARE(seen.size(), 8);
        // One chain in list order, its unconfirmed job's two sends before the next.
        QVERIFY2(first(0) < first(1) && seen.lastIndexOf(1) < first(2), orderText.constData());
        QVERIFY2(first(3) < first(5), orderText.constData());
        // The other device's chains did not wait for the first one to end.
        QVERIFY2(first(3) < first(2) && first(4) < first(2), orderText.constData());
    }

    // Datagrams that are no reply, sent by a device on the printers' network
    // once every 1.5 s or 400 times a second, keep no discovery going; a
    // stream of genuine replies keeps one going only up to its bound. Either
    // way the search lists every printer.
    void junkCannotHoldASearch_data()
    {
        QTest::addColumn<QStringList>("junk");
        QTest::addColumn<int>("extraPrinters");
        QTest::addColumn<qint64>("atLeastMs");
        QTest::addColumn<qint64>("atMostMs");
        const QString p0 = testnet::printerDevice(0);
        QTest::newRow("junk every 1.5 s") << QStringList{"--device", p0, "--wired", "0", "--wireless", "0",
                                                         "--junk-interval", "1500"}
                                          << 0 << kOneDiscoveryMs << qint64(8000);
        QTest::newRow("400 junk datagrams a second")
            << QStringList{"--device", p0, "--wired", "0", "--wireless", "0", "--junk-interval", "2.5"} << 0
            << kOneDiscoveryMs << qint64(8000);
        // A reply every 200 ms restarts the quiet period each time: only the
        // bound (10 s after the first send) ends the discovery.
        QTest::newRow("a reply every 200 ms: ended at the bound")
            << QStringList{"--id", "186", "--device", p0, "--wired", "1", "--wireless", "0", "--junk-interval", "200",
                           "--junk-replies"}
            << 1 << qint64(9500) << qint64(15000);
    }
    void junkCannotHoldASearch()
    {
        QFETCH(QStringList, junk);
        QFETCH(int, extraPrinters);
        QFETCH(qint64, atLeastMs);
        QFETCH(qint64, atMostMs);
        Simulators sims({{"--id", "13", "--device", testnet::printerDevice(0), "--wired", "3", "--wireless", "2"},
                         junk});
        QVERIFY(sims.ok());
        CQELNetworkClient client;
        const QList<_LOCAL_INTERFACE_INFO_> first = EnumerateLocalInterfaces().mid(0, 1);
        client.SetInterfaceEnumerator([first] { return first; });
        QVERIFY(client.InitLocalNetworkInterface());
        SearchResults results;
        QElapsedTimer t;
        t.start();
        RunSearchProcedure(client, results);
        const qint64 took = t.elapsed();
        qInfo("search took %lld ms", took);
        // The search counts its waits in whole milliseconds of its own clock,
        // this timer in its own: the two may part by a millisecond either way.
        QVERIFY2(took >= atLeastMs - 2 && took <= atMostMs, qPrintable(QString::number(took)));
        QCOMPARE(int(results.m_searchEthernetInfo.size()), 3 + extraPrinters);
        QCOMPARE(int(results.m_searchWLanInfo.size()), 2);
        for (int i = 0; i < 3; ++i)
            QVERIFY(results.m_searchEthernetInfo.contains(mac(13, 0, i)));
        for (int i = 0; i < 2; ++i)
            QVERIFY(results.m_searchWLanInfo.contains(mac(13, 1, i)));
    }

    // The wait for a confirmation under 400 junk datagrams a second (among
    // them confirmation headers that name no printer): a confirming printer
    // is confirmed at once, a silent one ends after its two sends.
    void junkCannotHoldASetting()
    {
        Simulators sims({{"--id", "14", "--device", testnet::printerDevice(0), "--wired", "2", "--wireless", "0",
                          "--no-confirm-for", mac(14, 0, 1)},
                         {"--device", testnet::printerDevice(0), "--wired", "0", "--wireless", "0",
                          "--junk-interval", "2.5"}});
        QVERIFY(sims.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer t;
            t.start();
            const QByteArray cmd = wiredCommand(mac(14, 0, i), quint8(60 + i), 9100);
            QVERIFY(client.SetCorvaneInfo(0, QEL_WIRED_PRINTER, cmd.constData(), int(cmd.size())));
            const qint64 took = t.elapsed();
            QCOMPARE(client.LastSettingConfirmed(), i == 0);
            QCOMPARE(client.LastSettingSendCount(), i == 0 ? 1 : 2);
            QVERIFY2(took < 5000, qPrintable(QString::number(took)));
        }
    }

    // A confirmation counts only when it names the printer the command was
    // sent to: a device that confirms everything with another MAC confirms
    // nothing, and a printer's late confirmation is not taken for the next
    // printer's setting.
    void confirmationOnlyFromThePrinterItself()
    {
        const int id = 15;
        Simulators sims({{"--id", QString::number(id), "--device", testnet::printerDevice(0), "--wired", "3",
                          "--wireless", "0", "--no-confirm-for", mac(id, 0, 0), "--no-confirm-for", mac(id, 0, 2),
                          "--confirm-delay", "1400"},
                         {"--device", testnet::printerDevice(0), "--wired", "0", "--wireless", "0",
                          "--forge-confirm", QStringLiteral("02:BA:D0:00:00:09")}});
        QVERIFY(sims.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        // Printer 0 never confirms; the forger answers each send at once.
        const QByteArray silent = wiredCommand(mac(id, 0, 0), 70, 9400);
        QVERIFY(client.SetCorvaneInfo(0, QEL_WIRED_PRINTER, silent.constData(), int(silent.size())));
        QVERIFY(!client.LastSettingConfirmed());
        QCOMPARE(client.LastSettingSendCount(), 2);
        QVERIFY(sims.events(QStringLiteral("FORGED-CONFIRM")) >= 1);

        // Printer 1 confirms 1.4 s late, after its own two waits, while the
        // setting of printer 2 (which never confirms) listens on the same
        // port, as in a batch.
        QList<CQELNetworkClient::SettingJob> jobs;
        for (int i : {1, 2}) {
            CQELNetworkClient::SettingJob job;
            job.nLocalNetworkInterface = 0;
            job.nPrinterNetworkType = QEL_WIRED_PRINTER;
            job.command = wiredCommand(mac(id, 0, i), quint8(70 + i), quint16(9400 + i));
            jobs << job;
        }
        client.SetCorvaneInfoAll(jobs);
        QVERIFY(jobs.at(1).bSent);
        QVERIFY(!jobs.at(1).bConfirmed);
        QCOMPARE(jobs.at(1).nSends, 2);
        QVERIFY(sims.events(QStringLiteral("CONFIRM-LATE")) >= 1);
    }

    void wirelessNameRoundTrip()
    {
        Simulator sim({"--id", "5", "--device", testnet::printerDevice(0), "--wired", "0", "--wireless", "1"});
        QVERIFY(sim.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QCOMPARE(client.SearchPrinter(0, QEL_WIRELESS_PRINTER), 1);
        WLanInfoMap found;
        client.CopyWLanInfo(found);
        _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(found.first(), QStringLiteral("Wireless"));
        NetworkSettingValues v;
        v.bDhcp = true;
        std::memcpy(v.Subnet, info.stWLANInfo.Subnet, 4);
        std::memcpy(v.Gateway, info.stWLANInfo.Gateway, 4);
        v.Port = 9100;
        v.InactiveTime = 300;
        v.strSystemName = QStringLiteral("Lager Süd");
        const QByteArray cmd = BuildSettingCommand(info, QEL_WIRELESS_PRINTER, v);
        QCOMPARE(cmd.size(), 112);
        QVERIFY(client.SetCorvaneInfo(0, QEL_WIRELESS_PRINTER, cmd.constData(), int(cmd.size())));
        QVERIFY(client.LastSettingConfirmed());
        client.ClearPrinterTables();
        QCOMPARE(client.SearchPrinter(0, QEL_WIRELESS_PRINTER), 1);
        client.CopyWLanInfo(found);
        const _WLAN_INFO_ after = found.value(mac(5, 1, 0));
        QCOMPARE(SystemNameText(after), QStringLiteral("Lager Süd"));
        QCOMPARE(int(after.Dhcp), 1);
        QCOMPARE(AddressText(after.Ip), QStringLiteral("192.168.192.123"));
    }
};

QTEST_GUILESS_MAIN(TestDiscoveryNet)
#include "tst_discovery_net.moc"
