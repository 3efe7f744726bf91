#pragma once

// Records and datagrams of the UDP discovery and setting protocol.
// Everything here is pure: no sockets, no logging, no allocation beyond the
// returned containers, so it is table-tested byte by byte.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>
#include <cstddef>

// Printer network types; every search handles wired before wireless.
inline constexpr int QEL_WIRED_PRINTER = 1;
inline constexpr int QEL_WIRELESS_PRINTER = 2;

// Ports: the client port is ours, the server port the printer's.
inline constexpr quint16 QEL_WIRED_CLIENT_PORT = 48780;
inline constexpr quint16 QEL_WIRED_SERVER_PORT = 48781;
inline constexpr quint16 QEL_WIRELESS_CLIENT_PORT = 9000;
inline constexpr quint16 QEL_WIRELESS_SERVER_PORT = 3337;

// Headers, ASCII without terminating zero.
inline constexpr char QEL_WIRED_REQUEST[] = "FIND";
inline constexpr char QEL_WIRED_REPLY[] = "IMIN";
inline constexpr char QEL_WIRED_COMMAND[] = "SETT";
inline constexpr char QEL_WIRED_CONFIRMATION[] = "SETC";
inline constexpr char QEL_WIRELESS_REQUEST[] = "__[I_F]__[PRT_REG]";
inline constexpr char QEL_WIRELESS_REPLY[] = "__[I_F]__[REG_RSP]";
inline constexpr char QEL_WIRELESS_COMMAND[] = "__[I_F]__[PRT_SET]";
inline constexpr char QEL_WIRELESS_CONFIRMATION[] = "__[I_F]__[SET_RSP]";
inline constexpr int QEL_WIRED_HEADER_LEN = 4;
inline constexpr int QEL_WIRELESS_HEADER_LEN = 18;
inline constexpr int QEL_MAC_LEN = 6;

// Datagram geometry.
inline constexpr int QEL_WIRED_REPLY_MIN = 30;       // header + record bytes 0..25
inline constexpr int QEL_WIRELESS_REPLY_MIN = 47;    // header + record bytes 0..28
inline constexpr int QEL_WIRELESS_REPLY_NAMED = 111; // ... + the 64-byte system name
inline constexpr int QEL_WIRED_COMMAND_LEN = 30;
inline constexpr int QEL_WIRELESS_COMMAND_SHORT_LEN = 48;
inline constexpr int QEL_WIRELESS_COMMAND_LONG_LEN = 112;
inline constexpr int QEL_SYSTEM_NAME_LEN = 64;

// Capability bits of Mask[0] of a wireless printer.
inline constexpr quint8 QEL_MASK0_SYSTEM_NAME = 0x80;
inline constexpr quint8 QEL_MASK0_NETWORK_SETTABLE = 0x10;
inline constexpr quint8 QEL_MASK0_WEB_PAGE = 0x01;

// The address a DHCP setting carries: the printers' factory default.
inline constexpr quint8 QEL_DHCP_SETTING_ADDRESS[4] = {192, 168, 192, 123};

#pragma pack(push, 1)
// One wired printer as it answered. Bytes 0..26 come from the reply,
// byte 27 is the index of the local interface the reply arrived on.
struct _ETHERNET_INFO_
{
    quint8 MacAddr[6];
    quint8 Ip[4];
    quint8 Subnet[4];
    quint8 Gateway[4];
    quint8 Port[2];          // big-endian
    quint8 Baudrate;
    quint8 FwVer[2];         // major, minor
    quint8 Dhcp;             // 0 manual, otherwise DHCP
    quint8 I_activeTime[2];  // seconds, big-endian
    quint8 Http;             // 1 = HTTPS
    quint8 byLocalNetworkInterface;
};

// One wireless printer. Bytes 0..26 as in _ETHERNET_INFO_.
struct _WLAN_INFO_
{
    quint8 MacAddr[6];
    quint8 Ip[4];
    quint8 Subnet[4];
    quint8 Gateway[4];
    quint8 Port[2];
    quint8 Baudrate;
    quint8 FwVer[2];
    quint8 Dhcp;
    quint8 I_activeTime[2];
    quint8 Http;
    quint8 Mask[2];          // capability bits, Mask[1] carried only
    quint8 SystemName[64];   // UTF-8, zero-padded
    quint8 byLocalNetworkInterface;
};
#pragma pack(pop)

static_assert(sizeof(_ETHERNET_INFO_) == 28);
static_assert(sizeof(_WLAN_INFO_) == 94);
static_assert(offsetof(_ETHERNET_INFO_, Port) == 18);
static_assert(offsetof(_ETHERNET_INFO_, Http) == 26);
static_assert(offsetof(_WLAN_INFO_, Mask) == 27);
static_assert(offsetof(_WLAN_INFO_, SystemName) == 29);
static_assert(offsetof(_WLAN_INFO_, byLocalNetworkInterface) == 93);

// What kind of link a local interface is.
enum LocalInterfaceKind : quint8 {
    LOCAL_INTERFACE_OTHER = 0,
    LOCAL_INTERFACE_WIRED = 1,    // Ethernet
    LOCAL_INTERFACE_WIRELESS = 2, // IEEE 802.11
};

// One usable local IPv4 interface. The first three fields are the record
// every platform fills; the name and index let the client keep its socket
// on that one interface.
struct _LOCAL_INTERFACE_INFO_
{
    quint32 dwFlags = 0;
    quint8 byIpAdr[4] = {};
    quint8 byBroadcastAdr[4] = {};
    quint8 byNetmask[4] = {};
    char szName[16] = {};    // interface name (IFNAMSIZ), may be empty
    int nIndex = 0;          // system interface index, 0 = unknown
    quint8 byKind = LOCAL_INTERFACE_OTHER; // LocalInterfaceKind
};

// One listed printer: both records and their display texts. The type goes
// from the list to the configuration page as a code; strNetworkType is only
// the text the list shows for it.
struct _PRINTER_NETWORK_INFO_
{
    int nPrinterNetworkType = 0;   // QEL_WIRED_PRINTER, QEL_WIRELESS_PRINTER; 0 unknown
    _ETHERNET_INFO_ stEthernetInfo{};
    _WLAN_INFO_ stWLANInfo{};
    QString strMACAddress;
    QString strIPAddress;
    QString strSubnetMask;
    QString strGateway;
    QString strPortNumber;
    QString strBaudrate;
    QString strFwVersion;
    QString strDhcp;
    QString strInactiveTime;
    QString strHttp;
    QString strMask;
    QString strNetworkType;
    QString strSystemName;
};

// Tables of printers keyed by MAC text; the order carries no meaning.
using EthernetInfoMap = QMap<QString, _ETHERNET_INFO_>;
using WLanInfoMap = QMap<QString, _WLAN_INFO_>;

// "00:1A:2B:3C:4D:5E" from six bytes.
QString MacText(const quint8 mac[6]);
// The six bytes of a MAC text in any letter case, with ':' or '-'
// separators; false when the text is not a MAC address.
bool ParseMacText(const QString &text, quint8 mac[6]);
// "a.b.c.d"
QString AddressText(const quint8 address[4]);
bool ParseAddressText(const QString &text, quint8 address[4]);
quint16 ReadBigEndian16(const quint8 bytes[2]);
void WriteBigEndian16(quint16 value, quint8 bytes[2]);

// The system name of a wireless record: UTF-8 up to the first zero byte.
QString SystemNameText(const _WLAN_INFO_ &info);
// Encodes a name into the 64-byte field: white space trimmed, UTF-8, cut at
// a character boundary so that it fits; the rest zero.
void EncodeSystemName(const QString &name, quint8 field[64]);
// UTF-8 length of the trimmed name (the length a printer would receive
// before any cut).
int SystemNameByteLength(const QString &name);

// Recognising a datagram received during discovery. The type tells which
// table it belongs to; 0 = not a reply (ignored).
struct DiscoveryReply
{
    int nPrinterNetworkType = 0;
    _ETHERNET_INFO_ ethernet{};
    _WLAN_INFO_ wlan{};
};
DiscoveryReply ParseDiscoveryReply(const char *data, qsizetype length, quint8 localInterface);

// A setting confirmation of either type: its header followed by the MAC of
// the printer that applied the setting, which goes into mac. A bare header,
// or one followed by less than a MAC, is none: it does not say whose setting
// it confirms, and only the printer the command was addressed to can
// confirm it. Bytes after the MAC are not read.
bool ParseSettingConfirmation(const char *data, qsizetype length, quint8 mac[6]);

// The MAC a setting command is addressed to (the first record bytes after
// its header); false when data is no setting command.
bool SettingCommandMac(const char *data, qsizetype length, quint8 mac[6]);

// The discovery request of a type; empty for an unknown type.
QByteArray DiscoveryRequest(int nPrinterNetworkType);

// The values a network setting carries, as the configuration page or the
// CLI collected them.
struct NetworkSettingValues
{
    bool bDhcp = false;
    quint8 Ip[4] = {};       // ignored for DHCP: the command carries QEL_DHCP_SETTING_ADDRESS
    quint8 Subnet[4] = {};
    quint8 Gateway[4] = {};
    quint16 Port = 0;
    quint16 InactiveTime = 0;
    QString strSystemName;   // used only for wireless printers with a system name
    // Send the record's name bytes as they are instead of strSystemName: a
    // name that is not valid UTF-8 (written by a tool using another code
    // page) would not survive a decode and encode.
    bool bKeepSystemName = false;
};

// True when the printer has a system name it accepts in the command.
bool HasSystemName(const _WLAN_INFO_ &info);

// True when the values would change nothing in the record: in DHCP mode the
// address compared is the printer's own, as the page shows it.
bool IsSettingUnchanged(const _PRINTER_NETWORK_INFO_ &info, int nPrinterNetworkType,
                        const NetworkSettingValues &values);

// Writes the values into the record of the type (Dhcp 1/0, the DHCP address,
// big-endian port and inactivity, the system name when the printer has one).
void ApplySettingValues(_PRINTER_NETWORK_INFO_ &info, int nPrinterNetworkType,
                        const NetworkSettingValues &values);

// The setting command for an edited record: "SETT" + bytes 0..25 (30 bytes),
// or the wireless header + bytes 0..28 / 0..92 + a zero filler (48 / 112).
QByteArray BuildEthernetSettingCommand(const _ETHERNET_INFO_ &edited);
QByteArray BuildWLanSettingCommand(const _WLAN_INFO_ &edited);
// ApplySettingValues, then the command of the type; empty for another type.
QByteArray BuildSettingCommand(_PRINTER_NETWORK_INFO_ &info, int nPrinterNetworkType,
                               const NetworkSettingValues &values);

// The combined record of one printer with its display texts and its type
// code. The type's text comes from the caller (the list's string table).
_PRINTER_NETWORK_INFO_ MakePrinterNetworkInfo(const _ETHERNET_INFO_ &info, const QString &wiredText);
_PRINTER_NETWORK_INFO_ MakePrinterNetworkInfo(const _WLAN_INFO_ &info, const QString &wirelessText);
