// Several links into one network segment, as on a PC with a cable and Wi-Fi
// on one LAN (scripts/testnet with CORVANE_TESTNET_SHAPE=segment): every
// broadcast reaches every host link. The printers hear only what is sent to
// their own subnet, as embedded stacks do. Every printer must be listed once,
// with the interface whose request it answered (the first in table order
// when several share a subnet), exactly as the discoveries one after the
// other list it; and a setting sent on that interface must reach it and be
// confirmed, from the client, `corvanectl set` and `corvanectl set --batch`.
//
//   system table: h0 10.231.0.1, h0:1 10.233.0.1 (a labelled address on h0),
//                 h1 10.232.0.1, h2 10.231.0.3 (h0's subnet on another link)

#include "CQELNetworkClient.h"
#include "NetworkSettingRules.h"
#include "SearchProcedure.h"
#include "TestNet.h"

#include <QProcess>
#include <QtTest>

#include <memory>
#include <vector>

using testnet::Simulator;

namespace {

// The printers: one simulator per subnet, 2 wired and 1 wireless printers
// each, all of them on the bridge.
struct Subnet
{
    int id;
    const char *net; // first three octets
};
const Subnet kSubnets[] = {{0x31, "10.231.0"}, {0x32, "10.232.0"}, {0x33, "10.233.0"}};
constexpr int kWired = 2;
constexpr int kWireless = 1;

QString mac(int id, int kind, int i)
{
    return QString::asprintf("02:C0:%02X:%02X:%02X:%02X", id, kind, i >> 8, i & 0xFF);
}

QString label(const QString &suffix)
{
    return testnet::prefix() + suffix;
}

QStringList describe(const CQELNetworkClient &client)
{
    EthernetInfoMap wired;
    WLanInfoMap wireless;
    client.CopyEthernetInfo(wired);
    client.CopyWLanInfo(wireless);
    QStringList out;
    for (auto it = wired.cbegin(); it != wired.cend(); ++it)
        out << QStringLiteral("wired %1 on %2 ip %3").arg(it.key()).arg(it->byLocalNetworkInterface).arg(AddressText(it->Ip));
    for (auto it = wireless.cbegin(); it != wireless.cend(); ++it)
        out << QStringLiteral("wireless %1 on %2 ip %3").arg(it.key()).arg(it->byLocalNetworkInterface).arg(AddressText(it->Ip));
    out.sort();
    return out;
}

// The lines describe() gives when the printers of each subnet are on the
// table entry given (-1: nobody asks that subnet, so none answers).
QStringList expectedPrinters(const QList<int> &entryOfSubnet)
{
    QStringList out;
    for (int s = 0; s < 3; ++s) {
        const int entry = entryOfSubnet.at(s);
        if (entry < 0)
            continue;
        for (int i = 0; i < kWired; ++i)
            out << QStringLiteral("wired %1 on %2 ip %3.%4").arg(mac(kSubnets[s].id, 0, i)).arg(entry)
                       .arg(QLatin1String(kSubnets[s].net)).arg(100 + i);
        for (int i = 0; i < kWireless; ++i)
            out << QStringLiteral("wireless %1 on %2 ip %3.%4").arg(mac(kSubnets[s].id, 1, i)).arg(entry)
                       .arg(QLatin1String(kSubnets[s].net)).arg(150 + i);
    }
    out.sort();
    return out;
}

struct Simulators
{
    explicit Simulators(bool replyBroadcast)
    {
        for (const Subnet &s : kSubnets) {
            QStringList args{"--id", QString::number(s.id), "--device", label(QStringLiteral("br")), "--own-subnet",
                             "--wired", QString::number(kWired), "--wireless", QString::number(kWireless),
                             "--ip-base", QStringLiteral("%1.100").arg(QLatin1String(s.net)),
                             "--wireless-ip-base", QStringLiteral("%1.150").arg(QLatin1String(s.net))};
            if (replyBroadcast)
                args << "--reply-broadcast";
            all.push_back(std::make_unique<Simulator>(args));
        }
    }
    bool ok() const
    {
        for (const auto &s : all)
            if (!s->ok())
                return false;
        return true;
    }
    // Setting commands each simulator applied, and those it did not hear
    // because they were sent to another subnet.
    QStringList events(const QString &word) const
    {
        QStringList out;
        for (const auto &s : all)
            out += s->events(word);
        return out;
    }
    std::vector<std::unique_ptr<Simulator>> all;
};

// The system's table entries by name, in the order asked.
QList<_LOCAL_INTERFACE_INFO_> entries(const QStringList &names)
{
    const QList<_LOCAL_INTERFACE_INFO_> system = EnumerateLocalInterfaces();
    QList<_LOCAL_INTERFACE_INFO_> out;
    for (const QString &name : names)
        for (const _LOCAL_INTERFACE_INFO_ &e : system)
            if (QString::fromUtf8(e.szName) == label(name))
                out << e;
    return out;
}

struct Run
{
    int exitCode = -1;
    QString out, err;
};

Run runCorvanectl(const QStringList &args)
{
    QProcess p;
    p.start(testnet::binary(QStringLiteral("corvanectl")), args);
    p.waitForFinished(60000);
    Run r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class TestSegmentNet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testnet::requireHostNamespace();
    }

    // The labelled address is listed under its label and lives on h0.
    void tableHasTheLabelledAddress()
    {
        const QList<_LOCAL_INTERFACE_INFO_> system = EnumerateLocalInterfaces();
        QStringList names;
        for (const _LOCAL_INTERFACE_INFO_ &e : system)
            names << QStringLiteral("%1 %2").arg(QString::fromUtf8(e.szName), AddressText(e.byIpAdr));
        QCOMPARE(names, (QStringList{label("h0 10.231.0.1"), label("h0:1 10.233.0.1"), label("h1 10.232.0.1"),
                                     label("h2 10.231.0.3")}));
        QCOMPARE(system.at(1).nIndex, system.at(0).nIndex);
        QCOMPARE(QString::fromLatin1(DeviceNameOf(system.at(1))), label(QStringLiteral("h0")));
    }

    void eachPrinterOnTheLinkItAnswered_data()
    {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QList<int>>("entryOfSubnet"); // 10.231, 10.232, 10.233
        QTest::addColumn<bool>("replyBroadcast");
        QTest::addColumn<bool>("alsoOneAfterTheOther");
        for (const bool broadcast : {false, true}) {
            const char *how = broadcast ? "answers by broadcast" : "answers by unicast";
            QTest::addRow("two links, two subnets; %s", how)
                << QStringList{"h0", "h1"} << QList<int>{0, 1, -1} << broadcast << true;
            QTest::addRow("two links, one subnet; %s", how)
                << QStringList{"h0", "h2"} << QList<int>{0, -1, -1} << broadcast << false;
            QTest::addRow("two links, one subnet, the other first; %s", how)
                << QStringList{"h2", "h0"} << QList<int>{0, -1, -1} << broadcast << false;
            QTest::addRow("labelled address; %s", how)
                << QStringList{"h0", "h0:1"} << QList<int>{0, -1, 1} << broadcast << false;
            QTest::addRow("all of them; %s", how)
                << QStringList{"h0", "h0:1", "h1", "h2"} << QList<int>{0, 2, 1} << broadcast << true;
        }
    }
    void eachPrinterOnTheLinkItAnswered()
    {
        QFETCH(QStringList, table);
        QFETCH(QList<int>, entryOfSubnet);
        QFETCH(bool, replyBroadcast);
        QFETCH(bool, alsoOneAfterTheOther);
        Simulators sims(replyBroadcast);
        QVERIFY(sims.ok());
        const QList<_LOCAL_INTERFACE_INFO_> chosen = entries(table);
        QCOMPARE(chosen.size(), table.size());
        CQELNetworkClient client;
        client.SetInterfaceEnumerator([&] { return chosen; });
        QVERIFY(client.InitLocalNetworkInterface());

        const QList<int> totals = client.SearchAllInterfaces();
        const QStringList expected = expectedPrinters(entryOfSubnet);
        QCOMPARE(describe(client), expected);

        if (alsoOneAfterTheOther) {
            // The same tables and running totals as the calls one after the other.
            client.ClearPrinterTables();
            QList<int> sequential;
            for (int i = 0; i < int(chosen.size()); ++i)
                for (int type : {QEL_WIRED_PRINTER, QEL_WIRELESS_PRINTER})
                    sequential << client.SearchPrinter(i, type);
            QCOMPARE(totals, sequential);
            QCOMPARE(describe(client), expected);
        }

        // A new port for every printer, sent on the interface it is listed
        // with: each hears its own command once and confirms it.
        EthernetInfoMap wired;
        WLanInfoMap wireless;
        client.CopyEthernetInfo(wired);
        client.CopyWLanInfo(wireless);
        QList<_PRINTER_NETWORK_INFO_> printers;
        for (const _ETHERNET_INFO_ &e : std::as_const(wired))
            printers << MakePrinterNetworkInfo(e, QStringLiteral("Wired"));
        for (const _WLAN_INFO_ &w : std::as_const(wireless))
            printers << MakePrinterNetworkInfo(w, QStringLiteral("Wireless"));
        QStringList confirmed;
        for (_PRINTER_NETWORK_INFO_ info : std::as_const(printers)) {
            const bool isWired = info.nPrinterNetworkType == QEL_WIRED_PRINTER;
            NetworkSettingValues v;
            const _ETHERNET_INFO_ &e = info.stEthernetInfo;
            const _WLAN_INFO_ &w = info.stWLANInfo;
            std::memcpy(v.Ip, isWired ? e.Ip : w.Ip, 4);
            std::memcpy(v.Subnet, isWired ? e.Subnet : w.Subnet, 4);
            std::memcpy(v.Gateway, isWired ? e.Gateway : w.Gateway, 4);
            v.Port = 9107;
            v.InactiveTime = 300;
            v.bKeepSystemName = true;
            const QByteArray cmd = BuildSettingCommand(info, info.nPrinterNetworkType, v);
            const int entry = isWired ? e.byLocalNetworkInterface : w.byLocalNetworkInterface;
            QVERIFY(client.SetCorvaneInfo(entry, info.nPrinterNetworkType, cmd.constData(), int(cmd.size())));
            if (client.LastSettingConfirmed() && client.LastSettingSendCount() == 1)
                confirmed << info.strMACAddress;
        }
        confirmed.sort();
        QStringList all;
        for (const _PRINTER_NETWORK_INFO_ &info : std::as_const(printers))
            all << info.strMACAddress;
        all.sort();
        QCOMPARE(confirmed, all);
        // Each applied exactly once: never missed, never taken from another subnet.
        QStringList applied;
        for (const QString &line : sims.events(QStringLiteral("SET")))
            applied << line.section(u' ', 2, 2);
        applied.sort();
        QCOMPARE(applied, all);
    }

    // The user's way: `corvanectl set MAC` searches, then sends on the
    // interface the printer answered; a batch does the same for many.
    void corvanectlReachesEveryPrinter_data()
    {
        QTest::addColumn<bool>("replyBroadcast");
        QTest::newRow("answers by unicast") << false;
        QTest::newRow("answers by broadcast") << true;
    }
    void corvanectlReachesEveryPrinter()
    {
        QFETCH(bool, replyBroadcast);
        Simulators sims(replyBroadcast);
        QVERIFY(sims.ok());
        // One printer of each subnet by itself: its interface's address in the answer.
        const QStringList hosts{QStringLiteral("10.231.0.1"), QStringLiteral("10.232.0.1"),
                                QStringLiteral("10.233.0.1")};
        for (int s = 0; s < 3; ++s) {
            const QString m = mac(kSubnets[s].id, 0, 0);
            const Run r = runCorvanectl({"set", m, "--port", "9107"});
            QCOMPARE(r.exitCode, 0);
            QVERIFY2(r.out.contains(QStringLiteral("Sent to %1 on %2: confirmed (1 send)").arg(m, hosts.at(s))),
                     qPrintable(r.out + r.err));
        }
        // The rest in one batch.
        QByteArray file("mac,port\n");
        QStringList rest;
        for (const Subnet &s : kSubnets) {
            for (int i = 1; i < kWired; ++i)
                rest << mac(s.id, 0, i);
            for (int i = 0; i < kWireless; ++i)
                rest << mac(s.id, 1, i);
        }
        for (const QString &m : std::as_const(rest))
            file += m.toLatin1() + ",9108\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("batch.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        const Run r = runCorvanectl({"set", "--batch", path});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QCOMPARE(r.out.count(QStringLiteral("confirmed (1 send)")), rest.size());

        QStringList applied;
        for (const QString &line : sims.events(QStringLiteral("SET")))
            applied << line.section(u' ', 2, 2) + u' ' + line.section(u' ', 10, 10);
        applied.sort();
        QStringList expected;
        for (int s = 0; s < 3; ++s)
            expected << mac(kSubnets[s].id, 0, 0) + QStringLiteral(" 9107");
        for (const QString &m : std::as_const(rest))
            expected << m + QStringLiteral(" 9108");
        expected.sort();
        QCOMPARE(applied, expected);
        QCOMPARE(sims.events(QStringLiteral("SET-UNHEARD")).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSegmentNet)
#include "tst_segment_net.moc"
