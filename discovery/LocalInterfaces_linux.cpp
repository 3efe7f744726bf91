#include "LocalInterfaces.h"

#include "DiagnosticLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace {

void toBytes(quint32 hostOrder, quint8 out[4])
{
    out[0] = quint8(hostOrder >> 24);
    out[1] = quint8(hostOrder >> 16);
    out[2] = quint8(hostOrder >> 8);
    out[3] = quint8(hostOrder);
}

} // namespace

QList<_LOCAL_INTERFACE_INFO_> FilterLocalInterfaces(const QList<RawInterfaceEntry> &entries)
{
    QList<_LOCAL_INTERFACE_INFO_> out;
    for (const RawInterfaceEntry &e : entries) {
        // IFF_UP is not required: an interface that is down simply finds nothing.
        if (!(e.flags & IFF_BROADCAST))
            continue;
        if (e.address == 0 || e.address == INADDR_LOOPBACK)
            continue;
        _LOCAL_INTERFACE_INFO_ info;
        info.dwFlags = e.flags;
        toBytes(e.address, info.byIpAdr);
        toBytes(e.netmask, info.byNetmask);
        // Linux reports the interface's own address when no broadcast address
        // was configured: the subnet's broadcast is then address | ~mask.
        quint32 broadcast = e.broadcast;
        if (broadcast == 0 || broadcast == e.address)
            broadcast = e.address | ~e.netmask;
        toBytes(broadcast, info.byBroadcastAdr);
        const QByteArray name = e.name.toUtf8().left(int(sizeof info.szName) - 1);
        std::memcpy(info.szName, name.constData(), size_t(name.size()));
        info.nIndex = e.index;
        out.append(info);
    }
    return out;
}

QByteArray DeviceNameOf(const _LOCAL_INTERFACE_INFO_ &info)
{
    if (info.nIndex > 0) {
        char name[IF_NAMESIZE] = {};
        if (if_indextoname(unsigned(info.nIndex), name))
            return QByteArray(name);
    }
    // A label is the device's name, a colon and the label's own part.
    QByteArray name(info.szName, int(strnlen(info.szName, sizeof info.szName)));
    const int colon = name.indexOf(':');
    return colon >= 0 ? name.left(colon) : name;
}

QList<_LOCAL_INTERFACE_INFO_> EnumerateLocalInterfaces()
{
    QList<RawInterfaceEntry> entries;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0) {
        WriteLog("EnumerateLocalInterfaces : %s, (%d)", "getifaddrs failed with", errno);
        return {};
    }
    for (ifaddrs *a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        RawInterfaceEntry e;
        e.name = QString::fromUtf8(a->ifa_name);
        e.index = int(if_nametoindex(a->ifa_name));
        e.flags = a->ifa_flags;
        e.address = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_addr)->sin_addr.s_addr);
        if (a->ifa_netmask)
            e.netmask = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_netmask)->sin_addr.s_addr);
        if ((a->ifa_flags & IFF_BROADCAST) && a->ifa_broadaddr
            && a->ifa_broadaddr->sa_family == AF_INET)
            e.broadcast = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_broadaddr)->sin_addr.s_addr);
        entries.append(e);
    }
    freeifaddrs(list);
    // The system lists addresses by interface; keep that order stable by index.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RawInterfaceEntry &x, const RawInterfaceEntry &y) { return x.index < y.index; });
    return FilterLocalInterfaces(entries);
}
