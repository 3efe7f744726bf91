#include "LocalInterfaces.h"

#include "DiagnosticLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

static_assert(IFF_UP == LOCAL_INTERFACE_UP && IFF_BROADCAST == LOCAL_INTERFACE_BROADCAST);

namespace {

// The kind of a device from sysfs: a wireless device has a "wireless"
// folder (or its phy), an Ethernet one the link type 1 (ARPHRD_ETHER).
quint8 kindOfDevice(const QByteArray &device)
{
    if (device.isEmpty() || device.contains('/'))
        return LOCAL_INTERFACE_OTHER;
    const QByteArray base = "/sys/class/net/" + device;
    if (::access((base + "/wireless").constData(), F_OK) == 0 || ::access((base + "/phy80211").constData(), F_OK) == 0)
        return LOCAL_INTERFACE_WIRELESS;
    char type[16] = {};
    if (FILE *f = std::fopen((base + "/type").constData(), "r")) {
        const size_t n = std::fread(type, 1, sizeof type - 1, f);
        std::fclose(f);
        type[n] = 0;
    }
    return std::atoi(type) == 1 ? LOCAL_INTERFACE_WIRED : LOCAL_INTERFACE_OTHER;
}

} // namespace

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
        // A labelled address ("eth0:1") is of its device's kind.
        const QByteArray name(a->ifa_name);
        e.kind = kindOfDevice(name.left(name.indexOf(':') >= 0 ? name.indexOf(':') : name.size()));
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
