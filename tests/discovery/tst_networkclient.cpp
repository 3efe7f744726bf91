// Network client logic that needs no network: the interface filter, the
// interface table kept once, and the refusals that must not send anything.
// Nothing here binds a socket or sends a datagram.

#include "CQELNetworkClient.h"
#include "SearchProcedure.h"

#include <QtTest>
#include <net/if.h>

namespace {

// Addresses, mask and broadcast are plain numbers with the first octet in the top byte, as ip()
// makes them. A broadcast of 0 stands for an adapter that reports none; the filter then has to
// work one out from address and mask.
RawInterfaceEntry entry(const char *name, int index, quint32 flags, quint32 address, quint32 mask, quint32 broadcast)
{
    RawInterfaceEntry e;
    e.name = QString::fromLatin1(name);
    e.index = index;
    e.flags = flags;
    e.address = address;
    e.netmask = mask;
    e.broadcast = broadcast;
    return e;
}

// The octets are widened to quint32 before the shift, because an int of 128 or more shifted by 24
// would overflow. ip(10, 1, 2, 3) gives 0x0A010203. There is no range check: an octet above 255
// would spill into its neighbour.
constexpr quint32 ip(int a, int b, int c, int d)
{
    return (quint32(a) << 24) | (quint32(b) << 16) | (quint32(c) << 8) | quint32(d);
}

_LOCAL_INTERFACE_INFO_ fakeInterface(int last)
{
    _LOCAL_INTERFACE_INFO_ info;
    info.dwFlags = IFF_BROADCAST;
    const quint8 a[4] = {10, 99, quint8(last), 1};
    const quint8 b[4] = {10, 99, quint8(last), 255};
    std::memcpy(info.byIpAdr, a, 4);
    std::memcpy(info.byBroadcastAdr, b, 4);
    return info;
}

} // namespace

// QtTest runs the private slots as test functions. A slot whose name ends in _data fills the rows
// for the slot of the same name without that ending, which then runs once per row.
class TestNetworkClient : public QObject
{
    Q_OBJECT

private slots:
    void filter()
    {
        const quint32 mask24 = ip(255, 255, 255, 0);
        const QList<RawInterfaceEntry> raw = {
            entry("lo", 1, IFF_UP | IFF_LOOPBACK, ip(127, 0, 0, 1), ip(255, 0, 0, 0), 0),
            entry("eth0", 2, IFF_UP | IFF_BROADCAST, ip(10, 1, 2, 3), mask24, ip(10, 1, 2, 255)),
            entry("p2p", 3, IFF_UP | IFF_POINTOPOINT, ip(10, 9, 9, 9), mask24, 0),
            entry("down", 4, IFF_BROADCAST, ip(10, 4, 0, 7), ip(255, 255, 0, 0), 0),     // not up: kept
            entry("zero", 5, IFF_UP | IFF_BROADCAST, 0, mask24, 0),                        // 0.0.0.0: skipped
            entry("lo127", 6, IFF_UP | IFF_BROADCAST, ip(127, 0, 0, 1), mask24, 0),        // 127.0.0.1: skipped
            entry("lo127b", 7, IFF_UP | IFF_BROADCAST, ip(127, 0, 0, 2), ip(255, 0, 0, 0), 0), // kept
            // No broadcast configured: Linux reports the own address.
            entry("veth", 8, IFF_UP | IFF_BROADCAST, ip(172, 16, 5, 9), ip(255, 255, 252, 0), ip(172, 16, 5, 9)),
        };
        const QList<_LOCAL_INTERFACE_INFO_> out = FilterLocalInterfaces(raw);
        QStringList seen;
        // Name, address and broadcast are joined into one text per entry, so a single comparison
        // checks which entries pass, their order and the derived broadcast.
        for (const auto &i : out)
            seen << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(i.szName), AddressText(i.byIpAdr), AddressText(i.byBroadcastAdr));
        QCOMPARE(seen, QStringList({QStringLiteral("eth0 10.1.2.3 10.1.2.255"),
                                    QStringLiteral("down 10.4.0.7 10.4.255.255"),
                                    QStringLiteral("lo127b 127.0.0.2 127.255.255.255"),
                                    QStringLiteral("veth 172.16.5.9 172.16.7.255")}));
        // Position 1 is "down". Its flags must come through as given, without IFF_UP being
        // required or added.
        QCOMPARE(out.at(1).dwFlags, quint32(IFF_BROADCAST));
        // The index is the system's interface number from the raw entry, not the position in the
        // list, which would be 0 here.
        QCOMPARE(out.at(0).nIndex, 2);
    }

    void interfaceTableIsFilledOnce()
    {
        CQELNetworkClient client;
        int calls = 0;
        QList<_LOCAL_INTERFACE_INFO_> table = {fakeInterface(0)};
        // The lambda captures by reference, so a second enumeration would return the grown table
        // and raise the counter. Both checks further down depend on this.
        client.SetInterfaceEnumerator([&] { ++calls; return table; });
        QVERIFY(client.InitLocalNetworkInterface());
        // Despite its name, this call yields the number of table entries, not an address.
        QCOMPARE(client.GetPrinterNetworkAddress(), 1);
        table.append(fakeInterface(1)); // an adapter added later is not seen
        QVERIFY(client.InitLocalNetworkInterface());
        QCOMPARE(calls, 1);
        QCOMPARE(client.GetPrinterNetworkAddress(), 1);
    }

    void interfaceTableHoldsAtMost64()
    {
        // Indexes travel in one byte of the records: never more than 64.
        CQELNetworkClient client;
        client.SetInterfaceEnumerator([] {
            QList<_LOCAL_INTERFACE_INFO_> many;
            // The modulo keeps the third octet within a byte. 256 of the 300 entries are distinct,
            // so even dropping duplicates would leave far more than 64; the limit itself must cut
            // the list.
            for (int i = 0; i < 300; ++i)
                many.append(fakeInterface(i % 256));
            return many;
        });
        QVERIFY(client.InitLocalNetworkInterface());
        QCOMPARE(client.GetPrinterNetworkAddress(), 64);
    }

    void noInterface()
    {
        CQELNetworkClient client;
        int calls = 0;
        client.SetInterfaceEnumerator([&] { ++calls; return QList<_LOCAL_INTERFACE_INFO_>(); });
        QVERIFY(!client.InitLocalNetworkInterface());
        QVERIFY(!client.InitLocalNetworkInterface()); // an empty table is asked again
        // Checked before the search procedure runs, so a further enumeration inside it would not
        // disturb this count.
        QCOMPARE(calls, 2);
        QCOMPARE(client.GetPrinterNetworkAddress(), 0);

        // The procedure does nothing and reports nothing.
        SearchResults results;
        int searches = 0;
        // The observer counts reported searches. With an empty table it must stay silent, which
        // the return value 0 alone would not show.
        client.SetSearchObserver([&](int, int) { ++searches; });
        QCOMPARE(RunSearchProcedure(client, results), 0);
        QCOMPARE(searches, 0);
        QVERIFY(results.m_searchEthernetInfo.isEmpty());
    }

    void unknownInterfaceSendsNothing()
    {
        // Index 5 is not in the table: the socket is never bound, nothing is
        // sent and the calls fail at once.
        CQELNetworkClient client;
        client.SetInterfaceEnumerator([] { return QList<_LOCAL_INTERFACE_INFO_>{fakeInterface(0)}; });
        QVERIFY(client.InitLocalNetworkInterface());
        QElapsedTimer t;
        t.start();
        QCOMPARE(client.SearchPrinter(5, QEL_WIRED_PRINTER), 0);
        // Header plus 26 bytes make 30, the length of a wired setting command. The refusal below
        // therefore comes from the unknown index and not from a short buffer.
        const QByteArray cmd("SETT" + QByteArray(26, '\0'));
        QVERIFY(!client.SetCorvaneInfo(5, QEL_WIRED_PRINTER, cmd.constData(), int(cmd.size())));
        QCOMPARE(client.LastSettingSendCount(), 0);
        // Index 0 is in the table, so here the null pointer, and in the next call the zero length,
        // must be what causes the refusal.
        QVERIFY(!client.SetCorvaneInfo(0, QEL_WIRED_PRINTER, nullptr, 30));
        QVERIFY(!client.SetCorvaneInfo(0, QEL_WIRED_PRINTER, cmd.constData(), 0));
        // The results alone would look the same after a fruitless wait for answers; the time limit
        // in milliseconds makes such a wait visible.
        QVERIFY(t.elapsed() < 400);
    }

    void copiesAddWithoutEmptying()
    {
        EthernetInfoMap src, dst;
        // Copying an empty source reports false.
        QVERIFY(!CopySearchResults(src, dst));
        _ETHERNET_INFO_ a{}, b{};
        a.MacAddr[5] = 1;
        b.MacAddr[5] = 2;
        src.insert(MacText(a.MacAddr), a);
        dst.insert(MacText(b.MacAddr), b);
        QVERIFY(CopySearchResults(src, dst));
        // The maps are keyed by MAC text, and the two addresses differ in the last byte. Two
        // entries mean that the one already in the destination survived.
        QCOMPARE(dst.size(), 2);
    }

    // Which datagrams an exchange takes as meant for it when other table
    // entries run at the same time. Table: 0 10.231.0.1/24, 1 10.233.0.1/24
    // (the same device, in the same chain as 0), 2 10.232.0.1/24,
    // 3 10.231.0.3/24 (0's subnet on another link).
    void replyAddressing_data()
    {
        QTest::addColumn<int>("self");
        QTest::addColumn<QList<int>>("concurrent");
        QTest::addColumn<quint32>("destination");
        QTest::addColumn<quint32>("source");
        QTest::addColumn<bool>("forSelf");
        // Entries 2 and 3 run at the same time as entry 0. Entry 1 is left out because it shares
        // the device with 0 and takes its turn after it.
        const QList<int> others0{2, 3};
        const quint32 printer231 = ip(10, 231, 0, 100), printer232 = ip(10, 232, 0, 100);
        // The rule behind the rows: a datagram is refused when it points to a concurrent entry and
        // not to this one. One that points to nobody in the table is accepted. A match with the
        // own address settles it, so the foreign source does not matter here.
        QTest::newRow("own address") << 0 << others0 << ip(10, 231, 0, 1) << printer232 << true;
        QTest::newRow("own subnet's broadcast") << 0 << others0 << ip(10, 231, 0, 255) << printer231 << true;
        QTest::newRow("another link's broadcast") << 0 << others0 << ip(10, 232, 0, 255) << printer232 << false;
        QTest::newRow("another link's address") << 0 << others0 << ip(10, 232, 0, 1) << printer232 << false;
        QTest::newRow("shared subnet's broadcast is also ours") << 3 << QList<int>{0, 2} << ip(10, 231, 0, 255)
                                                                << printer231 << true;
        QTest::newRow("the other address in a shared subnet") << 0 << others0 << ip(10, 231, 0, 3) << printer231
                                                              << false;
        QTest::newRow("a subnet nobody here has") << 0 << others0 << ip(192, 168, 1, 255) << ip(192, 168, 1, 9)
                                                  << true;
        QTest::newRow("limited broadcast from our subnet") << 0 << others0 << 0xFFFFFFFFu << printer231 << true;
        QTest::newRow("limited broadcast from another link's subnet") << 0 << others0 << 0xFFFFFFFFu << printer232
                                                                      << false;
        QTest::newRow("limited broadcast from nowhere") << 0 << others0 << 0xFFFFFFFFu << ip(172, 16, 0, 5) << true;
        // The labelled address runs after 0 on the same device, not beside it.
        QTest::newRow("an entry of the same chain") << 0 << others0 << ip(10, 233, 0, 255) << ip(10, 233, 0, 100)
                                                    << true;
        QTest::newRow("nothing runs beside it") << 0 << QList<int>{} << ip(10, 232, 0, 255) << printer232 << true;
    }
    void replyAddressing()
    {
        QFETCH(int, self);
        QFETCH(QList<int>, concurrent);
        QFETCH(quint32, destination);
        QFETCH(quint32, source);
        QFETCH(bool, forSelf);
        QMap<int, _LOCAL_INTERFACE_INFO_> table;
        const QList<RawInterfaceEntry> raw{
            entry("eth0", 2, IFF_BROADCAST, ip(10, 231, 0, 1), ip(255, 255, 255, 0), 0),
            entry("eth0:1", 2, IFF_BROADCAST, ip(10, 233, 0, 1), ip(255, 255, 255, 0), 0),
            entry("eth1", 3, IFF_BROADCAST, ip(10, 232, 0, 1), ip(255, 255, 255, 0), 0),
            entry("wlan0", 4, IFF_BROADCAST, ip(10, 231, 0, 3), ip(255, 255, 255, 0), 0)};
        const QList<_LOCAL_INTERFACE_INFO_> filtered = FilterLocalInterfaces(raw);
        // The list position becomes the table index that the rows use. This holds because the
        // filter keeps the four entries in order; an entry dropped from the middle would shift the
        // later numbers.
        for (int i = 0; i < filtered.size(); ++i)
            table.insert(i, filtered.at(i));
        const ReplyAddressing addressing(table, self, QSet<int>(concurrent.cbegin(), concurrent.cend()));
        QCOMPARE(addressing.IsForThisInterface(destination, source), forSelf);
        // A default-constructed object has no table and accepts the datagram in every row,
        // including those refused above.
        QVERIFY(ReplyAddressing().IsForThisInterface(destination, source));
    }

    // A labelled address lives on its device; without an index, the name
    // up to the colon is the device.
    void deviceNameOfALabel()
    {
        // Index 0 is not a valid interface index, so the device name has to come from the text:
        // "nosuchdev0:7" is cut at the colon. Without a colon the name stays whole, and an entry
        // without a name still passes the filter and gives an empty result.
        RawInterfaceEntry e = entry("nosuchdev0:7", 0, IFF_BROADCAST, ip(10, 1, 2, 3), ip(255, 255, 255, 0), 0);
        QCOMPARE(DeviceNameOf(FilterLocalInterfaces({e}).at(0)), QByteArray("nosuchdev0"));
        e.name = QStringLiteral("nosuchdev0");
        QCOMPARE(DeviceNameOf(FilterLocalInterfaces({e}).at(0)), QByteArray("nosuchdev0"));
        e.name = QString();
        QCOMPARE(DeviceNameOf(FilterLocalInterfaces({e}).at(0)), QByteArray());
    }
};

// Creates a QCoreApplication, so the test runs without a display. The moc file is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestNetworkClient)
#include "tst_networkclient.moc"
