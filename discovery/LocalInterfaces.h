#pragma once

#include "NetworkRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The local IPv4 interfaces as the network client uses them. The system's
// own query lives in one file per platform (LocalInterfaces_linux.cpp:
// getifaddrs; LocalInterfaces_win.cpp: GetAdaptersAddresses); the filter
// (LocalInterfaces.cpp) is the same everywhere, and everything above this
// header only sees the filtered table.

// Bits of dwFlags the client reads: the same bits on Linux (IFF_UP,
// IFF_BROADCAST of net/if.h) and in Winsock's interface list.
inline constexpr quint32 LOCAL_INTERFACE_UP = 0x1;
inline constexpr quint32 LOCAL_INTERFACE_BROADCAST = 0x2;

// The system's IPv4 interfaces as the client uses them: flagged for
// broadcast, 0.0.0.0 and 127.0.0.1 skipped, in a stable order.
QList<_LOCAL_INTERFACE_INFO_> EnumerateLocalInterfaces();

// One raw interface entry as the system reports it; the filter is pure so
// that its rules are testable without touching the system.
struct RawInterfaceEntry
{
    QString name;
    int index = 0;
    quint32 flags = 0;
    quint32 address = 0;   // host order
    quint32 netmask = 0;   // host order
    quint32 broadcast = 0; // host order, 0 = none reported
    quint8 kind = LOCAL_INTERFACE_OTHER;
};
QList<_LOCAL_INTERFACE_INFO_> FilterLocalInterfaces(const QList<RawInterfaceEntry> &entries);

// The device name the system knows for a table entry: a labelled address
// ("eth0:1") lives on its device ("eth0"). Empty when unknown.
QByteArray DeviceNameOf(const _LOCAL_INTERFACE_INFO_ &info);

// The mask of a prefix length (0..32; longer counts as 32).
quint32 PrefixLengthMask(int prefixLength);

#ifdef _WIN32
struct _IP_ADAPTER_ADDRESSES_LH;
// The raw entries of a GetAdaptersAddresses list, one per IPv4 unicast
// address, adapter by adapter: flags from the adapter's type and
// operational status (a loopback adapter is skipped), the mask from the
// prefix length, the kind from the type, the friendly name cut to the
// record. Pure, so that it is testable on lists made up by hand.
QList<RawInterfaceEntry> RawEntriesOfAdapters(const _IP_ADAPTER_ADDRESSES_LH *first);
#endif
