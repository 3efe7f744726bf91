#pragma once

// The limits a printer's network settings share, whichever way they reach
// it: the LAN setting (discovery) and the WLAN module's record (wlan_model)
// both check against these, so a change here changes both.

#include <QtGlobal>

// Highest values a setting may carry.
inline constexpr quint32 QEL_PORT_MAX = 32767;
inline constexpr quint32 QEL_INACTIVITY_MAX = 3600;
// Ports the printers keep for their own services.
inline constexpr quint32 QEL_RESERVED_PORTS[] = {21, 23, 25, 80, 443, 3318};

inline constexpr bool IsReservedPort(quint64 port)
{
    for (quint32 reserved : QEL_RESERVED_PORTS)
        if (port == reserved)
            return true;
    return false;
}

// An address a printer cannot take as its own: 0.0.0.0 (none) or
// 255.255.255.255 (everyone).
inline bool IsUnusableOwnAddress(const quint8 address[4])
{
    const bool none = (address[0] | address[1] | address[2] | address[3]) == 0;
    const bool all = (address[0] & address[1] & address[2] & address[3]) == 255;
    return none || all;
}
