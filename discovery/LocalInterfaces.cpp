#include "LocalInterfaces.h"

#include <cstring>

namespace {

constexpr quint32 LOOPBACK_ADDRESS = 0x7F000001; // 127.0.0.1

void toBytes(quint32 hostOrder, quint8 out[4])
{
    out[0] = quint8(hostOrder >> 24);
    out[1] = quint8(hostOrder >> 16);
    out[2] = quint8(hostOrder >> 8);
    out[3] = quint8(hostOrder);
}

} // namespace

quint32 PrefixLengthMask(int prefixLength)
{
    if (prefixLength <= 0)
        return 0;
    if (prefixLength >= 32)
        return 0xFFFFFFFFu;
    return ~quint32(0) << (32 - prefixLength);
}

QList<_LOCAL_INTERFACE_INFO_> FilterLocalInterfaces(const QList<RawInterfaceEntry> &entries)
{
    QList<_LOCAL_INTERFACE_INFO_> out;
    for (const RawInterfaceEntry &e : entries) {
        // Being up is not required: an interface that is down simply finds nothing.
        if (!(e.flags & LOCAL_INTERFACE_BROADCAST))
            continue;
        if (e.address == 0 || e.address == LOOPBACK_ADDRESS)
            continue;
        _LOCAL_INTERFACE_INFO_ info;
        info.dwFlags = e.flags;
        toBytes(e.address, info.byIpAdr);
        toBytes(e.netmask, info.byNetmask);
        // Linux reports the interface's own address when no broadcast address
        // was configured, and Windows reports none: the subnet's broadcast is
        // then address | ~mask.
        quint32 broadcast = e.broadcast;
        if (broadcast == 0 || broadcast == e.address)
            broadcast = e.address | ~e.netmask;
        toBytes(broadcast, info.byBroadcastAdr);
        const QByteArray name = e.name.toUtf8().left(int(sizeof info.szName) - 1);
        std::memcpy(info.szName, name.constData(), size_t(name.size()));
        info.nIndex = e.index;
        info.byKind = e.kind;
        out.append(info);
    }
    return out;
}
