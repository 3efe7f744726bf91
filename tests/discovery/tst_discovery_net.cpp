// The client and the search procedure against simulated printers over real
// UDP sockets, inside the private test network (two interfaces).

#include "CQELNetworkClient.h"
#include "SearchProcedure.h"
#include "TestNet.h"

#include <QtTest>

#include <cerrno>
#include <sys/socket.h>

using testnet::Simulator;

namespace {

QString mac(int id, int kind, int i)
{
    return QString::asprintf("02:C0:%02X:%02X:%02X:%02X", id, kind, i >> 8, i & 0xFF);
}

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
    }

    void searchesInterfacesInOrderWithRunningTotals()
    {
        Simulator first({"--id", "1", "--device", testnet::printerDevice(0), "--wired", "2", "--wireless", "0"});
        Simulator second({"--id", "2", "--device", testnet::printerDevice(1), "--wired", "1", "--wireless", "1"});
        QVERIFY(first.ok() && second.ok());

        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QCOMPARE(client.GetPrinterNetworkAddress(), 2);
        QList<QPair<int, int>> calls;
        QList<int> totals;
        client.SetSearchObserver([&](int i, int type) { calls.append({i, type}); });
        SearchResults results;
        const int sum = RunSearchProcedure(client, results);
        QCOMPARE(calls, (QList<QPair<int, int>>{{0, 1}, {0, 2}, {1, 1}, {1, 2}}));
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

        // Each call on its own returns the running total of its kind.
        client.ClearPrinterTables();
        QCOMPARE(client.SearchPrinter(0, QEL_WIRED_PRINTER), 2);
        QCOMPARE(client.SearchPrinter(0, QEL_WIRELESS_PRINTER), 0);
        QCOMPARE(client.SearchPrinter(1, QEL_WIRED_PRINTER), 3);
        QCOMPARE(client.SearchPrinter(1, QEL_WIRELESS_PRINTER), 1);
    }

    void hostilePrintersOnBothSubnets()
    {
        // Every printer answers on both subnets, to the broadcast address,
        // after malformed datagrams, and its later answers carry another
        // address: each is stored once, from its first answer, on interface 0.
        Simulator sim({"--id", "3", "--wired", "2", "--wireless", "2", "--reply-broadcast", "--garbage",
                       "--vary-repeats", "--name", QStringLiteral("Küche"), "--http", "1"});
        QVERIFY(sim.ok());
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        SearchResults results;
        QVERIFY(RunSearchProcedure(client, results) > 0);
        QCOMPARE(results.m_searchEthernetInfo.keys(), QStringList({mac(3, 0, 0), mac(3, 0, 1)}));
        QCOMPARE(results.m_searchWLanInfo.keys(), QStringList({mac(3, 1, 0), mac(3, 1, 1)}));
        for (const _ETHERNET_INFO_ &e : results.m_searchEthernetInfo) {
            QCOMPARE(int(e.byLocalNetworkInterface), 0);
            QCOMPARE(AddressText(e.Ip).left(11), QStringLiteral("10.250.0.10"));
            QCOMPARE(int(e.Http), 1);
        }
        const _WLAN_INFO_ w = results.m_searchWLanInfo.value(mac(3, 1, 1));
        QCOMPARE(int(w.byLocalNetworkInterface), 0);
        QCOMPARE(AddressText(w.Ip), QStringLiteral("10.250.8.101"));
        QCOMPARE(SystemNameText(w), QStringLiteral("Küche-0002"));
        QCOMPARE(sim.events(QStringLiteral("FIND")).size(), 20); // 5 x 2 kinds x 2 interfaces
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
        int receives = 0;
        int spurious = 0;
        // Every other receive finds nothing although poll said readable.
        client.SetReceiveBatchForTesting([&](int fd, mmsghdr *messages, unsigned count) {
            if (++receives % 2 == 1) {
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

    void nobodyAnswers()
    {
        CQELNetworkClient client;
        QVERIFY(client.InitLocalNetworkInterface());
        QElapsedTimer t;
        t.start();
        QCOMPARE(client.SearchPrinter(0, QEL_WIRED_PRINTER), 0);
        // 5 sends 100 ms apart, then the 500 ms wait for a first datagram.
        QVERIFY2(t.elapsed() >= 950 && t.elapsed() < 1600, qPrintable(QString::number(t.elapsed())));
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
