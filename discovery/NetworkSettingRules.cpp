#include "NetworkSettingRules.h"

#include <QStringList>

SettingCheck CheckPortNumber(quint64 port)
{
    if (port > QEL_PORT_MAX)
        return SettingCheck::PortOutOfRange;
    return IsReservedPort(port) ? SettingCheck::PortReserved : SettingCheck::Ok;
}

SettingCheck CheckInactiveTime(quint64 seconds)
{
    return seconds > QEL_INACTIVITY_MAX ? SettingCheck::InactivityOutOfRange : SettingCheck::Ok;
}

SettingCheck CheckManualAddress(const quint8 address[4])
{
    return IsUnusableOwnAddress(address) ? SettingCheck::AddressUnusable : SettingCheck::Ok;
}

SettingCheck CheckSubnetMask(const quint8 mask[4])
{
    const quint32 bits = quint32(mask[0]) << 24 | quint32(mask[1]) << 16 | quint32(mask[2]) << 8 | quint32(mask[3]);
    // Ones followed by zeros: the host part is a run of low bits, so adding
    // one to it carries out of every one of them.
    const quint32 host = ~bits;
    if (bits == 0 || (host & (host + 1)) != 0)
        return SettingCheck::MaskUnusable;
    return SettingCheck::Ok;
}

SettingCheck CheckSystemName(const QString &name, int *byteLength)
{
    // Refused rather than cut: a longer name would lose its end, and an
    // empty one would erase the printer's name.
    const int length = SystemNameByteLength(name);
    // Stored before the test, so the length of a refused name is known too. It counts bytes: 33
    // two-byte letters are 66 and refused.
    if (byteLength)
        *byteLength = length;
    if (length < QEL_SYSTEM_NAME_MIN || length > QEL_SYSTEM_NAME_LEN)
        return SettingCheck::SystemNameLength;
    return SettingCheck::Ok;
}

SettingCheck CheckTypedSystemName(const QString &text, int *byteLength)
{
    // Not trimmed: 64 ASCII letters and a trailing blank are 65 bytes and refused here, while
    // CheckSystemName counts 64.
    const int length = int(text.toUtf8().size());
    if (byteLength)
        *byteLength = length;
    if (length < QEL_SYSTEM_NAME_MIN || length > QEL_SYSTEM_NAME_LEN)
        return SettingCheck::SystemNameLength;
    return SettingCheck::Ok;
}

SettingCheck CheckSystemNameSettable(int nPrinterNetworkType, const _WLAN_INFO_ &info)
{
    if (nPrinterNetworkType == QEL_WIRELESS_PRINTER && HasSystemName(info))
        return SettingCheck::Ok;
    return SettingCheck::NoSystemName;
}

QString AddressOwner(const quint8 address[4], const QMap<QString, QString> &ipByMac, const QString &selfMac)
{
    const QString dotted = AddressText(address);
    for (auto it = ipByMac.cbegin(); it != ipByMac.cend(); ++it) {
        // Compared as text, so the MACs must be spelled as MacText does and the addresses as
        // AddressText does.
        if (it.key() != selfMac && it.value() == dotted)
            return it.key();
    }
    return {};
}

bool GatewayInSubnet(const quint8 address[4], const quint8 mask[4], const quint8 gateway[4])
{
    if (!(gateway[0] | gateway[1] | gateway[2] | gateway[3]))
        return true;
    for (int i = 0; i < 4; ++i) {
        // With a mask of 255, 255, 255, 0, a third byte of 1 in the address and 2 in the gateway
        // fails; the last byte may differ.
        if ((address[i] & mask[i]) != (gateway[i] & mask[i]))
            return false;
    }
    return true;
}

bool ManualAddressChanges(const _PRINTER_NETWORK_INFO_ &info, const NetworkSettingValues &values)
{
    if (values.bDhcp)
        return false;
    // A DHCP text other than "0" counts as a change even when the three addresses are equal.
    return info.strDhcp != QLatin1String("0") || AddressText(values.Ip) != info.strIPAddress
        || AddressText(values.Subnet) != info.strSubnetMask || AddressText(values.Gateway) != info.strGateway;
}

quint32 ClampPortNumber(quint64 port)
{
    // Reserved ports are not avoided: 40000 becomes 32767, but 80 stays 80.
    return quint32(qMin<quint64>(port, QEL_PORT_MAX));
}

quint32 ClampInactiveTime(quint64 seconds)
{
    return quint32(qMin<quint64>(seconds, QEL_INACTIVITY_MAX));
}

QString ReservedPortsText()
{
    QStringList ports;
    for (quint32 reserved : QEL_RESERVED_PORTS)
        ports << QString::number(reserved);
    // Split off to follow the " and "; the sentence needs at least two ports in the table.
    const QString last = ports.takeLast();
    return ports.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

const char *SettingCheckName(SettingCheck check)
{
    switch (check) {
    case SettingCheck::Ok: return "ok";
    case SettingCheck::PortOutOfRange: return "port out of range";
    case SettingCheck::PortReserved: return "reserved port";
    case SettingCheck::InactivityOutOfRange: return "inactivity out of range";
    case SettingCheck::AddressUnusable: return "unusable address";
    case SettingCheck::MaskUnusable: return "unusable subnet mask";
    case SettingCheck::SystemNameLength: return "system name length";
    case SettingCheck::NoSystemName: return "no system name";
    }
    return "?";
}
