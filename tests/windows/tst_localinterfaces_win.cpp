// The interface table from Windows adapter lists made up by hand, as
// GetAdaptersAddresses returns them: one entry per IPv4 unicast address,
// the mask from the prefix length, the flags and kind from the adapter's
// type and status, the name cut to the record, then the filter every
// platform shares.

#include "LocalInterfaces.h"

#include <QtTest>

#include <deque>

#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

namespace {

// A list of adapters whose nodes stay where they are while it grows.
class AdapterList
{
public:
    struct Address
    {
        const char *text; // IPv4 dotted or IPv6
        int prefix;
    };

    // Appends one adapter and links it as the system does: adapters through Next, the addresses of
    // one adapter through FirstUnicastAddress and then Next. Both keep the order in which they are
    // given, and the expected rows rely on it.
    void add(const wchar_t *name, IFTYPE type, IF_OPER_STATUS status, DWORD index, std::initializer_list<Address> addresses)
    {
        IP_ADAPTER_ADDRESSES_LH &a = m_adapters.emplace_back();
        a = {};
        // Only the pointer is kept, so the name must outlive the list; the tests pass literals.
        a.FriendlyName = const_cast<wchar_t *>(name);
        a.IfType = type;
        a.OperStatus = status;
        a.IfIndex = index;
        // Null until the first address is linked; after that, the node whose Next receives the
        // following one.
        IP_ADAPTER_UNICAST_ADDRESS_LH *previous = nullptr;
        for (const Address &address : addresses) {
            IP_ADAPTER_UNICAST_ADDRESS_LH &u = m_unicast.emplace_back();
            u = {};
            // sockaddr_in6 is the larger of the two address structures, so one element type has
            // room for either family.
            sockaddr_in6 &storage = m_sockaddrs.emplace_back();
            storage = {};
            if (inet_pton(AF_INET, address.text, &reinterpret_cast<sockaddr_in &>(storage).sin_addr) == 1) {
                reinterpret_cast<sockaddr_in &>(storage).sin_family = AF_INET;
                u.Address.iSockaddrLength = sizeof(sockaddr_in);
            } else {
                // QVERIFY leaves the function with a plain return, so add() has to stay void.
                QVERIFY(inet_pton(AF_INET6, address.text, &storage.sin6_addr) == 1);
                storage.sin6_family = AF_INET6;
                u.Address.iSockaddrLength = sizeof(sockaddr_in6);
            }
            u.Address.lpSockaddr = reinterpret_cast<SOCKADDR *>(&storage);
            u.OnLinkPrefixLength = UINT8(address.prefix);
            (previous ? previous->Next : a.FirstUnicastAddress) = &u;
            previous = &u;
        }
        // The new adapter is already the last element, so size() - 2 is its predecessor; the first
        // adapter has none.
        if (m_adapters.size() > 1)
            m_adapters[m_adapters.size() - 2].Next = &a;
    }
    // Null for an empty list, which is what the "no adapters" row hands on. The nodes belong to
    // this object, so it must outlive their use.
    const IP_ADAPTER_ADDRESSES_LH *first() const { return m_adapters.empty() ? nullptr : &m_adapters.front(); }

private:
    // Deques, because growing at the end moves no element and the pointers set in add() stay
    // valid. A copy of the object would still point into the original.
    std::deque<IP_ADAPTER_ADDRESSES_LH> m_adapters;
    std::deque<IP_ADAPTER_UNICAST_ADDRESS_LH> m_unicast;
    std::deque<sockaddr_in6> m_sockaddrs;
};

const char *kindText(quint8 kind)
{
    return kind == LOCAL_INTERFACE_WIRED ? "wired" : kind == LOCAL_INTERFACE_WIRELESS ? "wireless" : "other";
}

// Makes one line of text per entry, so that a failed comparison shows the whole record. The name
// is filled in first, so a name with a percent sign and a digit in it would be changed by the
// later arg() calls.
QStringList describe(const QList<_LOCAL_INTERFACE_INFO_> &table)
{
    QStringList out;
    for (const _LOCAL_INTERFACE_INFO_ &i : table)
        out << QStringLiteral("%1 #%2 %3/%4 brd %5 %6%7")
                   .arg(QString::fromUtf8(i.szName, int(qstrnlen(i.szName, sizeof i.szName))))
                   .arg(i.nIndex)
                   .arg(AddressText(i.byIpAdr), AddressText(i.byNetmask), AddressText(i.byBroadcastAdr),
                        QLatin1String(kindText(i.byKind)),
                        QLatin1String(i.dwFlags & LOCAL_INTERFACE_UP ? " up" : ""));
    return out;
}

} // namespace

class TestLocalInterfacesWin : public QObject
{
    Q_OBJECT

private slots:
    void table_data()
    {
        // The number of the case in the switch of table(), so row and case must be kept in step. A
        // number without a case, such as 6, leaves the list empty.
        QTest::addColumn<int>("list");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ethernet, up") << 0 << QStringList{"Ethernet #4 10.1.2.3/255.255.255.0 brd 10.1.2.255 wired up"};
        // 22 bits give the mask 255.255.252.0. The two host bits left in the third byte turn 5
        // into 7, hence the broadcast 172.16.7.255. Without " up" the entry is still expected.
        QTest::newRow("wi-fi, not operational: kept") << 1
            << QStringList{"WLAN #7 172.16.5.9/255.255.252.0 brd 172.16.7.255 wireless"};
        // The PPP and tunnel adapters are up and have ordinary addresses, so only their type can
        // be what drops them.
        QTest::newRow("loopback, PPP and tunnel adapters left out") << 2 << QStringList{};
        QTest::newRow("two IPv4 addresses of one adapter, IPv6 ignored") << 3
            << QStringList{"Ethernet 2 #9 192.168.0.10/255.255.255.0 brd 192.168.0.255 wired up",
                           "Ethernet 2 #9 10.233.0.1/255.255.0.0 brd 10.233.255.255 wired up"};
        QTest::newRow("prefix lengths 32 and 0; 0.0.0.0 and 127.0.0.1 left out, 127.0.0.2 kept") << 4
            << QStringList{"USB #3 10.9.9.9/255.255.255.255 brd 10.9.9.9 other up",
                           "USB #3 10.8.0.1/0.0.0.0 brd 255.255.255.255 other up",
                           "USB #3 127.0.0.2/255.0.0.0 brd 127.255.255.255 other up"};
        // The cut is at 15 bytes, not characters: "Ethernet-Verbin" is 15 one-byte letters.
        QTest::newRow("long names cut to the record, never inside a character") << 5
            << QStringList{"Ethernet-Verbin #5 10.5.0.1/255.255.255.0 brd 10.5.0.255 wired up",
                           QString::fromUtf8("Drahtlos-\xc3\xa4\xc3\xa4\xc3\xa4 #6 10.6.0.1/255.255.255.0 brd 10.6.0.255 wireless up")};
        QTest::newRow("no adapters") << 6 << QStringList{};
    }
    void table()
    {
        QFETCH(int, list);
        QFETCH(QStringList, expected);
        AdapterList a;
        switch (list) {
        case 0:
            a.add(L"Ethernet", IF_TYPE_ETHERNET_CSMACD, IfOperStatusUp, 4, {{"10.1.2.3", 24}});
            break;
        case 1:
            a.add(L"WLAN", IF_TYPE_IEEE80211, IfOperStatusDown, 7, {{"172.16.5.9", 22}});
            break;
        case 2:
            a.add(L"Loopback Pseudo-Interface 1", IF_TYPE_SOFTWARE_LOOPBACK, IfOperStatusUp, 1, {{"127.0.0.1", 8}});
            a.add(L"Dial-up", IF_TYPE_PPP, IfOperStatusUp, 12, {{"10.64.0.5", 32}});
            a.add(L"VPN", IF_TYPE_TUNNEL, IfOperStatusUp, 13, {{"10.200.0.2", 24}});
            break;
        case 3:
            a.add(L"Ethernet 2", IF_TYPE_ETHERNET_CSMACD, IfOperStatusUp, 9,
                  {{"fe80::1", 64}, {"192.168.0.10", 24}, {"10.233.0.1", 16}});
            break;
        case 4:
            // Neither Ethernet nor wireless LAN by its type, so its entries are kept with the kind
            // "other".
            a.add(L"USB", IF_TYPE_IEEE1394, IfOperStatusUp, 3,
                  {{"10.9.9.9", 32}, {"10.8.0.1", 0}, {"0.0.0.0", 8}, {"127.0.0.1", 8}, {"127.0.0.2", 8}});
            break;
        case 5:
            a.add(L"Ethernet-Verbindung 2", IF_TYPE_ETHERNET_CSMACD, IfOperStatusUp, 5, {{"10.5.0.1", 24}});
            // 9 + 3 x 2 bytes fit in 15; the fourth two-byte letter would not.
            a.add(L"Drahtlos-\u00e4\u00e4\u00e4\u00e4", IF_TYPE_IEEE80211, IfOperStatusUp, 6, {{"10.6.0.1", 24}});
            break;
        default:
            break;
        }
        QCOMPARE(describe(FilterLocalInterfaces(RawEntriesOfAdapters(a.first()))), expected);
    }

    // What the system reports: every entry has an address, a mask that
    // fits it and the broadcast of its subnet (no check of which entries:
    // the machine's adapters are its own).
    void systemTableIsConsistent()
    {
        // On a machine that reports no interface the loop does not run and the test passes.
        for (const _LOCAL_INTERFACE_INFO_ &i : EnumerateLocalInterfaces()) {
            quint32 address = 0, mask = 0, broadcast = 0;
            for (int b = 0; b < 4; ++b) {
                address = (address << 8) | i.byIpAdr[b];
                mask = (mask << 8) | i.byNetmask[b];
                broadcast = (broadcast << 8) | i.byBroadcastAdr[b];
            }
            QVERIFY(address != 0);
            QVERIFY(i.dwFlags & LOCAL_INTERFACE_BROADCAST);
            QCOMPARE(broadcast, address | ~mask);
        }
    }
};

QTEST_GUILESS_MAIN(TestLocalInterfacesWin)
#include "tst_localinterfaces_win.moc"
