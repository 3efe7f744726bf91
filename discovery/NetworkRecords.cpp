/*
 * Converts between the raw datagrams of the printer discovery and setting protocol, the packed
 * records, and the texts and values a user sees. A received reply is recognised by its header and
 * copied straight into a wired or wireless record, from which the display texts are made. In the
 * other direction, edited values are compared with the record, written into it, and the record's
 * leading bytes are sent behind a command header. This works because the packed records have the
 * byte layout of the datagrams, so a change to a record's fields changes what is sent and read.
 * The functions share no mutable state, and the parsers that fill a caller's array write to it
 * only on success.
 */
#include "NetworkRecords.h"

#include <cstring>

QString MacText(const quint8 mac[6])
{
    static const char digits[] = "0123456789ABCDEF";
    // Six pairs of digits and five separators make 17 characters; there is no terminating zero, so
    // the length is passed explicitly below.
    char text[17];
    for (int i = 0; i < 6; ++i) {
        text[i * 3] = digits[mac[i] >> 4];
        text[i * 3 + 1] = digits[mac[i] & 0x0F];
        if (i < 5)
            text[i * 3 + 2] = ':';
    }
    return QString::fromLatin1(text, 17);
}

bool ParseMacText(const QString &text, quint8 mac[6])
{
    const QString t = text.trimmed();
    if (t.size() != 17)
        return false;
    // The first separator decides for the whole text: "00:1A-2B:3C:4D:5E" is rejected because the
    // later ones must equal it.
    const QChar sep = t.at(2);
    if (sep != u':' && sep != u'-')
        return false;
    quint8 out[6];
    for (int i = 0; i < 6; ++i) {
        if (i < 5 && t.at(i * 3 + 2) != sep)
            return false;
        bool ok = false;
        const uint v = QStringView(t).mid(i * 3, 2).toUInt(&ok, 16);
        // toUInt alone would accept a sign or a leading space, such as "+5" or " 5", so both
        // characters are also checked to be letters or digits.
        if (!ok || !t.at(i * 3).isLetterOrNumber() || !t.at(i * 3 + 1).isLetterOrNumber())
            return false;
        out[i] = quint8(v);
    }
    std::memcpy(mac, out, 6);
    return true;
}

QString AddressText(const quint8 a[4])
{
    return QStringLiteral("%1.%2.%3.%4").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
}

bool ParseAddressText(const QString &text, quint8 address[4])
{
    // Empty parts are kept by split, so "1..2.3" still gives four parts and is rejected below for
    // the empty one.
    const QStringList parts = text.trimmed().split(u'.');
    if (parts.size() != 4)
        return false;
    quint8 out[4];
    for (int i = 0; i < 4; ++i) {
        const QString &p = parts.at(i);
        if (p.isEmpty() || p.size() > 3)
            return false;
        for (QChar c : p)
            if (c < u'0' || c > u'9')
                return false;
        // At most three decimal digits get here, so the conversion cannot overflow. Leading zeros
        // do not mean octal: "010" is 10.
        const int v = p.toInt();
        if (v > 255)
            return false;
        out[i] = quint8(v);
    }
    std::memcpy(address, out, 4);
    return true;
}

quint16 ReadBigEndian16(const quint8 bytes[2])
{
    // The high byte comes first: {0x23, 0x8C} gives 0x238C, which is 9100.
    return quint16((bytes[0] << 8) | bytes[1]);
}

void WriteBigEndian16(quint16 value, quint8 bytes[2])
{
    bytes[0] = quint8(value >> 8);
    bytes[1] = quint8(value & 0xFF);
}

QString SystemNameText(const _WLAN_INFO_ &info)
{
    const char *p = reinterpret_cast<const char *>(info.SystemName);
    // A name that fills all 64 bytes has no terminating zero, so the search is bounded by the
    // field and falls back to its full length.
    const void *zero = std::memchr(p, 0, QEL_SYSTEM_NAME_LEN);
    const qsizetype len = zero ? static_cast<const char *>(zero) - p : QEL_SYSTEM_NAME_LEN;
    return QString::fromUtf8(p, len);
}

int SystemNameByteLength(const QString &name)
{
    return int(name.trimmed().toUtf8().size());
}

void EncodeSystemName(const QString &name, quint8 field[64])
{
    // Clearing the whole field first pads short names with zeros and leaves no rest of an older,
    // longer name; IsSettingUnchanged compares all 64 bytes and relies on this.
    std::memset(field, 0, QEL_SYSTEM_NAME_LEN);
    const QByteArray utf8 = name.trimmed().toUtf8();
    qsizetype len = qMin<qsizetype>(utf8.size(), QEL_SYSTEM_NAME_LEN);
    // Never cut inside a multi-byte character: step back over continuation
    // bytes to the start of the character that did not fit.
    if (len < utf8.size()) {
        // The byte at len is the first one dropped. With 63 ASCII letters and a two-byte
        // character, len starts at 64, where a continuation byte stands, and steps back to 63,
        // where the character begins; 63 bytes are then copied.
        while (len > 0 && (quint8(utf8.at(len)) & 0xC0) == 0x80)
            --len;
    }
    std::memcpy(field, utf8.constData(), size_t(len));
}

static bool startsWith(const char *data, qsizetype length, const char *header, qsizetype headerLength)
{
    // The length is tested first, so that memcmp does not read past the end of a short datagram.
    return length >= headerLength && std::memcmp(data, header, size_t(headerLength)) == 0;
}

DiscoveryReply ParseDiscoveryReply(const char *data, qsizetype length, quint8 localInterface)
{
    DiscoveryReply reply;
    // 30 bytes is the shortest reply of either type; anything shorter is returned with type 0.
    if (!data || length < QEL_WIRED_REPLY_MIN)
        return reply;
    if (startsWith(data, length, QEL_WIRED_REPLY, QEL_WIRED_HEADER_LEN)) {
        reply.nPrinterNetworkType = QEL_WIRED_PRINTER;
        // Fills record bytes 0..25, up to the inactivity time. Http is byte 26 and comes from
        // datagram byte 30 only when the reply is longer than 30 bytes; otherwise it stays 0.
        std::memcpy(&reply.ethernet, data + QEL_WIRED_HEADER_LEN, 26);
        if (length > QEL_WIRED_REPLY_MIN)
            reply.ethernet.Http = quint8(data[QEL_WIRED_REPLY_MIN]);
        reply.ethernet.byLocalNetworkInterface = localInterface;
        return reply;
    }
    if (length < QEL_WIRELESS_REPLY_MIN)
        return reply;
    if (startsWith(data, length, QEL_WIRELESS_REPLY, QEL_WIRELESS_HEADER_LEN)) {
        reply.nPrinterNetworkType = QEL_WIRELESS_PRINTER;
        std::memcpy(&reply.wlan, data + QEL_WIRELESS_HEADER_LEN, 29);
        // The name needs both the capability bit and a datagram of at least 111 bytes (18 + 29 +
        // 64). If the bit is set but the reply is shorter, the name stays all zero.
        if ((reply.wlan.Mask[0] & QEL_MASK0_SYSTEM_NAME) && length >= QEL_WIRELESS_REPLY_NAMED)
            std::memcpy(reply.wlan.SystemName, data + QEL_WIRELESS_REPLY_MIN, QEL_SYSTEM_NAME_LEN);
        reply.wlan.byLocalNetworkInterface = localInterface;
    }
    return reply;
}

bool ParseSettingConfirmation(const char *data, qsizetype length, quint8 mac[6])
{
    if (!data)
        return false;
    // Stays 0 when neither header matches, which the length check below also treats as a failure.
    int header = 0;
    if (startsWith(data, length, QEL_WIRELESS_CONFIRMATION, QEL_WIRELESS_HEADER_LEN))
        header = QEL_WIRELESS_HEADER_LEN;
    else if (startsWith(data, length, QEL_WIRED_CONFIRMATION, QEL_WIRED_HEADER_LEN))
        header = QEL_WIRED_HEADER_LEN;
    if (header == 0 || length < header + QEL_MAC_LEN)
        return false;
    std::memcpy(mac, data + header, QEL_MAC_LEN);
    return true;
}

bool SettingCommandMac(const char *data, qsizetype length, quint8 mac[6])
{
    if (!data)
        return false;
    int header = 0;
    if (startsWith(data, length, QEL_WIRELESS_COMMAND, QEL_WIRELESS_HEADER_LEN))
        header = QEL_WIRELESS_HEADER_LEN;
    else if (startsWith(data, length, QEL_WIRED_COMMAND, QEL_WIRED_HEADER_LEN))
        header = QEL_WIRED_HEADER_LEN;
    if (header == 0 || length < header + QEL_MAC_LEN)
        return false;
    std::memcpy(mac, data + header, QEL_MAC_LEN);
    return true;
}

QByteArray DiscoveryRequest(int nPrinterNetworkType)
{
    if (nPrinterNetworkType == QEL_WIRED_PRINTER)
        return QByteArray(QEL_WIRED_REQUEST, QEL_WIRED_HEADER_LEN);
    if (nPrinterNetworkType == QEL_WIRELESS_PRINTER)
        return QByteArray(QEL_WIRELESS_REQUEST, QEL_WIRELESS_HEADER_LEN);
    return {};
}

bool HasSystemName(const _WLAN_INFO_ &info)
{
    return (info.Mask[0] & QEL_MASK0_SYSTEM_NAME) != 0;
}

namespace {
// The fields both records share at the same offsets.
struct CommonFields
{
    // Pointers into the record they were taken from: writing through them changes that record, and
    // they are valid only as long as it exists.
    quint8 *Ip, *Subnet, *Gateway, *Port, *Dhcp, *I_activeTime;
};

template<typename Record>
CommonFields commonFields(Record &r)
{
    return {r.Ip, r.Subnet, r.Gateway, r.Port, &r.Dhcp, r.I_activeTime};
}
} // namespace

bool IsSettingUnchanged(const _PRINTER_NETWORK_INFO_ &info, int nPrinterNetworkType,
                        const NetworkSettingValues &values)
{
    // commonFields hands out writable pointers, so it is given a copy instead of the const record.
    _PRINTER_NETWORK_INFO_ copy = info;
    CommonFields f;
    if (nPrinterNetworkType == QEL_WIRED_PRINTER)
        f = commonFields(copy.stEthernetInfo);
    else if (nPrinterNetworkType == QEL_WIRELESS_PRINTER)
        f = commonFields(copy.stWLANInfo);
    else
        return false;
    // Compared as the command would carry it: the flag byte is 1 or 0, so a
    // printer reporting another DHCP value (any non-zero one means DHCP) is
    // sent the command that sets it to 1. The address is the one in the
    // values also in DHCP mode: an address edited before going back to DHCP
    // is a change.
    const quint8 dhcp = values.bDhcp ? 1 : 0;
    const quint8 *ip = values.Ip;
    quint8 port[2], inactive[2];
    WriteBigEndian16(values.Port, port);
    WriteBigEndian16(values.InactiveTime, inactive);
    bool same = *f.Dhcp == dhcp && std::memcmp(port, f.Port, 2) == 0
        && std::memcmp(inactive, f.I_activeTime, 2) == 0 && std::memcmp(ip, f.Ip, 4) == 0
        && std::memcmp(values.Subnet, f.Subnet, 4) == 0 && std::memcmp(values.Gateway, f.Gateway, 4) == 0;
    if (same && nPrinterNetworkType == QEL_WIRELESS_PRINTER && HasSystemName(copy.stWLANInfo)
        && !values.bKeepSystemName) {
        // Compared as encoded bytes over the full field, not as text: a record with other bytes
        // after its first zero counts as changed even if both names read the same.
        quint8 name[QEL_SYSTEM_NAME_LEN];
        EncodeSystemName(values.strSystemName, name);
        same = std::memcmp(name, copy.stWLANInfo.SystemName, QEL_SYSTEM_NAME_LEN) == 0;
    }
    return same;
}

// Edits the record in place; the display texts in info keep their old content. An unknown type
// leaves info untouched.
void ApplySettingValues(_PRINTER_NETWORK_INFO_ &info, int nPrinterNetworkType,
                        const NetworkSettingValues &values)
{
    CommonFields f;
    if (nPrinterNetworkType == QEL_WIRED_PRINTER)
        f = commonFields(info.stEthernetInfo);
    else if (nPrinterNetworkType == QEL_WIRELESS_PRINTER)
        f = commonFields(info.stWLANInfo);
    else
        return;
    *f.Dhcp = values.bDhcp ? 1 : 0;
    WriteBigEndian16(values.Port, f.Port);
    WriteBigEndian16(values.InactiveTime, f.I_activeTime);
    std::memcpy(f.Ip, values.bDhcp ? QEL_DHCP_SETTING_ADDRESS : values.Ip, 4);
    std::memcpy(f.Subnet, values.Subnet, 4);
    std::memcpy(f.Gateway, values.Gateway, 4);
    if (nPrinterNetworkType == QEL_WIRELESS_PRINTER && HasSystemName(info.stWLANInfo) && !values.bKeepSystemName)
        EncodeSystemName(values.strSystemName, info.stWLANInfo.SystemName);
}

QByteArray BuildEthernetSettingCommand(const _ETHERNET_INFO_ &edited)
{
    QByteArray out(QEL_WIRED_HEADER_LEN, Qt::Uninitialized);
    std::memcpy(out.data(), QEL_WIRED_COMMAND, QEL_WIRED_HEADER_LEN);
    // Only bytes 0..25 are sent; Http and the local interface index stay behind, giving 4 + 26 =
    // 30 bytes.
    out.append(reinterpret_cast<const char *>(&edited), 26);
    return out;
}

QByteArray BuildWLanSettingCommand(const _WLAN_INFO_ &edited)
{
    QByteArray out(QEL_WIRELESS_HEADER_LEN, Qt::Uninitialized);
    std::memcpy(out.data(), QEL_WIRELESS_COMMAND, QEL_WIRELESS_HEADER_LEN);
    // 93 bytes run through the end of the system name and 29 stop before it; neither includes the
    // local interface index at byte 93. With the header and the filler the command is 18 + 93 + 1
    // = 112 or 18 + 29 + 1 = 48 bytes.
    out.append(reinterpret_cast<const char *>(&edited), HasSystemName(edited) ? 93 : 29);
    out.append('\0');
    return out;
}

QByteArray BuildSettingCommand(_PRINTER_NETWORK_INFO_ &info, int nPrinterNetworkType,
                               const NetworkSettingValues &values)
{
    // Changes the caller's record before the command is built from it, so a caller that still
    // needs the old values must keep a copy.
    ApplySettingValues(info, nPrinterNetworkType, values);
    if (nPrinterNetworkType == QEL_WIRED_PRINTER)
        return BuildEthernetSettingCommand(info.stEthernetInfo);
    if (nPrinterNetworkType == QEL_WIRELESS_PRINTER)
        return BuildWLanSettingCommand(info.stWLANInfo);
    return {};
}

// Works for both records because their common fields have the same names; the texts only one type
// has are set by the callers.
template<typename Record>
static void fillCommonTexts(_PRINTER_NETWORK_INFO_ &p, const Record &r)
{
    p.strMACAddress = MacText(r.MacAddr);
    p.strIPAddress = AddressText(r.Ip);
    p.strSubnetMask = AddressText(r.Subnet);
    p.strGateway = AddressText(r.Gateway);
    p.strPortNumber = QString::number(ReadBigEndian16(r.Port));
    p.strBaudrate = QString::number(r.Baudrate);
    p.strFwVersion = QStringLiteral("%1.%2").arg(r.FwVer[0]).arg(r.FwVer[1]);
    p.strDhcp = QString::number(r.Dhcp);
    p.strInactiveTime = QString::number(ReadBigEndian16(r.I_activeTime));
    p.strHttp = QString::number(r.Http);
}

_PRINTER_NETWORK_INFO_ MakePrinterNetworkInfo(const _ETHERNET_INFO_ &info, const QString &wiredText)
{
    // The wireless record stays zeroed here, and the mask and system name texts stay empty.
    _PRINTER_NETWORK_INFO_ p;
    p.nPrinterNetworkType = QEL_WIRED_PRINTER;
    p.stEthernetInfo = info;
    fillCommonTexts(p, info);
    p.strNetworkType = wiredText;
    return p;
}

_PRINTER_NETWORK_INFO_ MakePrinterNetworkInfo(const _WLAN_INFO_ &info, const QString &wirelessText)
{
    _PRINTER_NETWORK_INFO_ p;
    p.nPrinterNetworkType = QEL_WIRELESS_PRINTER;
    p.stWLANInfo = info;
    fillCommonTexts(p, info);
    p.strMask = QStringLiteral("%1.%2").arg(info.Mask[0]).arg(info.Mask[1]);
    p.strNetworkType = wirelessText;
    // Without the capability bit the name text stays empty, whatever bytes the field holds.
    if (HasSystemName(info))
        p.strSystemName = SystemNameText(info);
    return p;
}
