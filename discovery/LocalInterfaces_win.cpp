#include "LocalInterfaces.h"

#include "DiagnosticLog.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

static_assert(IFF_UP == LOCAL_INTERFACE_UP && IFF_BROADCAST == LOCAL_INTERFACE_BROADCAST);

namespace {

// Adapters that have no broadcast: the loopback, point-to-point links and tunnels.
bool broadcastCapable(IFTYPE type)
{
    switch (type) {
    case IF_TYPE_SOFTWARE_LOOPBACK:
    case IF_TYPE_PPP:
    case IF_TYPE_TUNNEL:
        return false;
    default:
        return true;
    }
}

quint8 kindOfType(IFTYPE type)
{
    switch (type) {
    case IF_TYPE_ETHERNET_CSMACD:
        return LOCAL_INTERFACE_WIRED;
    case IF_TYPE_IEEE80211:
        return LOCAL_INTERFACE_WIRELESS;
    default:
        return LOCAL_INTERFACE_OTHER;
    }
}

// The friendly name as UTF-8 that fits the record (15 bytes and its zero),
// never cut inside a character.
QString recordName(const wchar_t *friendlyName)
{
    if (!friendlyName)
        return QString();
    QString name = QString::fromWCharArray(friendlyName);
    while (name.toUtf8().size() > int(sizeof(_LOCAL_INTERFACE_INFO_::szName)) - 1) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name;
}

} // namespace

QList<RawInterfaceEntry> RawEntriesOfAdapters(const _IP_ADAPTER_ADDRESSES_LH *first)
{
    QList<RawInterfaceEntry> entries;
    for (const IP_ADAPTER_ADDRESSES_LH *a = first; a; a = a->Next) {
        if (a->IfType == IF_TYPE_SOFTWARE_LOOPBACK)
            continue;
        quint32 flags = 0;
        if (a->OperStatus == IfOperStatusUp)
            flags |= IFF_UP;
        if (broadcastCapable(a->IfType))
            flags |= IFF_BROADCAST;
        for (const IP_ADAPTER_UNICAST_ADDRESS_LH *u = a->FirstUnicastAddress; u; u = u->Next) {
            const SOCKADDR *sa = u->Address.lpSockaddr;
            if (!sa || sa->sa_family != AF_INET || u->Address.iSockaddrLength < int(sizeof(sockaddr_in)))
                continue;
            sockaddr_in in;
            std::memcpy(&in, sa, sizeof in);
            RawInterfaceEntry e;
            e.name = recordName(a->FriendlyName);
            e.index = int(a->IfIndex);
            e.flags = flags;
            e.address = ntohl(in.sin_addr.s_addr);
            e.netmask = PrefixLengthMask(u->OnLinkPrefixLength);
            e.kind = kindOfType(a->IfType);
            entries.append(e);
        }
    }
    return entries;
}

QByteArray DeviceNameOf(const _LOCAL_INTERFACE_INFO_ &info)
{
    // Windows has no labelled addresses: the name is the adapter's.
    return QByteArray(info.szName, int(strnlen(info.szName, sizeof info.szName)));
}

QList<_LOCAL_INTERFACE_INFO_> EnumerateLocalInterfaces()
{
    constexpr ULONG flags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    // The list may grow between the size query and the call: ask again a few times.
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    for (int attempt = 0; attempt < 4 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.assign(size, 0);
        result = GetAdaptersAddresses(AF_INET, flags, nullptr,
                                      reinterpret_cast<IP_ADAPTER_ADDRESSES_LH *>(buffer.data()), &size);
    }
    if (result == ERROR_NO_DATA)
        return {};
    if (result != NO_ERROR) {
        WriteLog("EnumerateLocalInterfaces : %s, (%lu)", "GetAdaptersAddresses failed with", result);
        return {};
    }
    QList<RawInterfaceEntry> entries =
        RawEntriesOfAdapters(reinterpret_cast<const IP_ADAPTER_ADDRESSES_LH *>(buffer.data()));
    // The system's order of adapters follows their bindings, which a user
    // may change; keep the table stable by interface index, as on Linux.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RawInterfaceEntry &x, const RawInterfaceEntry &y) { return x.index < y.index; });
    return FilterLocalInterfaces(entries);
}
