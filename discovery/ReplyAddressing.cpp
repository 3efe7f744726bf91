#include "ReplyAddressing.h"

#include <algorithm>

namespace {

// 255.255.255.255: heard by everyone on the segment.
constexpr quint32 LIMITED_BROADCAST = 0xFFFFFFFFu;

quint32 fromBytes(const quint8 in[4])
{
    return (quint32(in[0]) << 24) | (quint32(in[1]) << 16) | (quint32(in[2]) << 8) | quint32(in[3]);
}

} // namespace

ReplyAddressing::ReplyAddressing(const QMap<int, _LOCAL_INTERFACE_INFO_> &table, int self,
                                 const QSet<int> &concurrent)
{
    const auto entryOf = [](const _LOCAL_INTERFACE_INFO_ &info) {
        Entry e;
        e.address = fromBytes(info.byIpAdr);
        e.broadcast = fromBytes(info.byBroadcastAdr);
        e.netmask = fromBytes(info.byNetmask);
        return e;
    };
    const auto it = table.constFind(self);
    if (it == table.constEnd())
        return;
    m_bKnown = true;
    m_self = entryOf(it.value());
    for (auto o = table.cbegin(); o != table.cend(); ++o)
        if (o.key() != self && concurrent.contains(o.key()))
            m_others.push_back(entryOf(o.value()));
}

bool ReplyAddressing::IsForThisInterface(quint32 destination, quint32 source) const
{
    if (!m_bKnown || m_others.empty())
        return true;
    if (destination == m_self.address || destination == m_self.broadcast)
        return true;
    const auto inSubnet = [](const Entry &e, quint32 a) {
        return e.netmask != 0 && (a & e.netmask) == (e.address & e.netmask);
    };
    if (destination == LIMITED_BROADCAST) {
        // Everyone on the segment hears it: the sender's subnet tells whose
        // request it answered, when it tells anything.
        if (inSubnet(m_self, source))
            return true;
        return std::none_of(m_others.begin(), m_others.end(), [&](const Entry &e) { return inSubnet(e, source); });
    }
    return std::none_of(m_others.begin(), m_others.end(), [&](const Entry &e) {
        return destination == e.address || destination == e.broadcast;
    });
}
