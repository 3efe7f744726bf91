#pragma once

#include "NetworkRecords.h"

#include <QMap>
#include <QSet>
#include <vector>

// Whether a datagram received by the exchange of one table entry is meant
// for it. Built from the interface table, the entry itself and the entries
// whose exchanges run at the same time; pure, so that its rules are testable.
class ReplyAddressing
{
public:
    // Everything received is meant for the exchange.
    ReplyAddressing() = default;
    ReplyAddressing(const QMap<int, _LOCAL_INTERFACE_INFO_> &table, int self, const QSet<int> &concurrent);

    // destination and source in host order. False only when the datagram is
    // plainly meant for one of the concurrent entries and not for this one:
    // sent to that entry's own address or its subnet's broadcast address, or
    // to the limited broadcast by a sender of that entry's subnet (not of
    // ours). Anything else (ours, a subnet no entry has, a printer whose
    // address fits nowhere) counts as ours, so that nothing is lost.
    bool IsForThisInterface(quint32 destination, quint32 source) const;

private:
    struct Entry
    {
        quint32 address = 0, broadcast = 0, netmask = 0;
    };
    bool m_bKnown = false;
    Entry m_self;
    std::vector<Entry> m_others;
};
