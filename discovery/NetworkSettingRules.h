#pragma once

// The rules a printer's network setting meets before it is sent, in one
// place for the configuration page and corvanectl set. The checks are pure
// and answer with a code; each front end words the code and decides what
// follows: the page clamps what is typed and shows a message box, the
// command line refuses the value and exits.

#include "NetworkRecords.h"
#include "PrinterSettingLimits.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

// The port and inactivity limits and the reserved ports are those of every
// printer setting (PrinterSettingLimits.h).
// A system name takes 1..QEL_SYSTEM_NAME_LEN bytes of UTF-8 (trimmed).
inline constexpr int QEL_SYSTEM_NAME_MIN = 1;

enum class SettingCheck {
    Ok = 0,
    PortOutOfRange,        // above QEL_PORT_MAX
    PortReserved,          // one of QEL_RESERVED_PORTS
    InactivityOutOfRange,  // above QEL_INACTIVITY_MAX
    AddressUnusable,       // a manual address of 0.0.0.0 or 255.255.255.255
    MaskUnusable,          // a manual subnet mask that is not ones followed by zeros, or 0.0.0.0
    SystemNameLength,      // empty, or more than QEL_SYSTEM_NAME_LEN bytes
    NoSystemName,          // the printer has no system name to set
};

// Range first, then the reserved ports.
SettingCheck CheckPortNumber(quint64 port);
SettingCheck CheckInactiveTime(quint64 seconds);
// Only a manual address is checked: a DHCP setting carries the factory one.
SettingCheck CheckManualAddress(const quint8 address[4]);
// A subnet mask is one or more 1 bits followed by 0 bits only: a mask with
// a 1 after a 0 (255.0.255.0, 1.2.3.4) describes no subnet, and 0.0.0.0
// (what blank fields give) would put every address on the printer's own
// link. 255.255.255.255 is a mask like any other: a single-host subnet, odd
// for a printer but meaningful behind a router that answers for it. Only a
// manual setting carries a mask that counts; the callers check it there.
SettingCheck CheckSubnetMask(const quint8 mask[4]);
// The UTF-8 length of the trimmed name goes to *byteLength (for the message).
SettingCheck CheckSystemName(const QString &name, int *byteLength = nullptr);
// The same limits on the text as typed, blanks included (the page's check
// while the name is edited).
SettingCheck CheckTypedSystemName(const QString &text, int *byteLength = nullptr);
// Wireless printers that report a system name accept a new one.
SettingCheck CheckSystemNameSettable(int nPrinterNetworkType, const _WLAN_INFO_ &info);

// Another listed printer that already uses the address: its MAC text, or
// empty. ipByMac holds every printer of the last search (dotted address by
// MAC text); the printer being set (selfMac) is left out.
QString AddressOwner(const quint8 address[4], const QMap<QString, QString> &ipByMac, const QString &selfMac);
// The gateway lies in the subnet that the address and mask give; no gateway
// (0.0.0.0) is never outside.
bool GatewayInSubnet(const quint8 address[4], const quint8 mask[4], const quint8 gateway[4]);

// The values give the printer a manual address it does not have yet (a new
// address, mask or gateway, or manual instead of DHCP): only then are the
// two checks above asked, so a port change never questions a printer's
// existing address.
bool ManualAddressChanges(const _PRINTER_NETWORK_INFO_ &info, const NetworkSettingValues &values);

// The nearest value the field can carry (the page clamps while typing).
quint32 ClampPortNumber(quint64 port);
quint32 ClampInactiveTime(quint64 seconds);

// "21, 23, 25, 80, 443 and 3318", for messages and help texts.
QString ReservedPortsText();
// A short English name of the code, for the diagnostic log.
const char *SettingCheckName(SettingCheck check);
