#pragma once

#include "NetworkRecords.h"

#include <QtGlobal>

#include <cstring>

// A wired or wireless search record as corvanectl's tests list printers:
// MAC 02:C0:06:00:00:<last>, the given address, 255.255.255.0, gateway
// 10.250.0.1, port 9100, 300 s, and the DHCP byte as given.
template <typename Record>
void FillListedRecord(Record &r, quint8 last, quint8 dhcp, const quint8 ip[4])
{
    const quint8 mac[6] = {0x02, 0xC0, 0x06, 0x00, 0x00, last};
    const quint8 mask[4] = {255, 255, 255, 0};
    const quint8 gateway[4] = {10, 250, 0, 1};
    std::memcpy(r.MacAddr, mac, 6);
    std::memcpy(r.Ip, ip, 4);
    std::memcpy(r.Subnet, mask, 4);
    std::memcpy(r.Gateway, gateway, 4);
    WriteBigEndian16(9100, r.Port);
    WriteBigEndian16(300, r.I_activeTime);
    r.Dhcp = dhcp;
}
