// Mode "net": the UDP side of any number of wired and wireless printers.
//
// One process answers discovery requests for all its printers, applies
// setting commands addressed to their MACs and confirms them (the header
// followed by the printer's MAC), and can misbehave on purpose (no, late or
// forged confirmations, malformed datagrams, replies to the broadcast
// address, varying repeats, a stream of junk) to exercise the client's paths.
// Its bytes are written here, field by field, independently of the tool.

#include "SimRegistry.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <array>
#include <cerrno>
#include <chrono>
#include <deque>
#include <csignal>
#include <cstring>
#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr quint16 kWiredPrinterPort = 48781;
constexpr quint16 kWirelessPrinterPort = 3337;
constexpr quint16 kWiredClientPort = 48780;
constexpr quint16 kWirelessClientPort = 9000;
// The wired headers are 4 bytes long and the wireless ones 18. applySetting relies on these
// lengths as plain numbers to find the fields behind the header, so a header of another length
// needs a change there too.
const QByteArray kWiredFind("FIND");
const QByteArray kWiredAnswer("IMIN");
const QByteArray kWiredSet("SETT");
const QByteArray kWiredDone("SETC");
const QByteArray kWirelessFind("__[I_F]__[PRT_REG]");
const QByteArray kWirelessAnswer("__[I_F]__[REG_RSP]");
const QByteArray kWirelessSet("__[I_F]__[PRT_SET]");
const QByteArray kWirelessDone("__[I_F]__[SET_RSP]");

// The signal handler may do little more than write a flag of this type; the loop in run reads it
// between two polls and does the closing down itself.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// The state of one simulated device. run fills it in, replyOf turns it into a discovery reply, and
// applySetting overwrites the address, port, DHCP, inactivity and name fields, so a later
// discovery request reports what was set. The arrays hold their bytes in the order they travel.
struct Printer
{
    bool wireless = false;
    std::array<quint8, 6> mac{};
    std::array<quint8, 4> ip{}, subnet{}, gateway{};
    quint16 port = 9100;
    quint8 baudrate = 5;
    quint8 fwMajor = 2, fwMinor = 14;
    quint8 dhcp = 0;
    quint16 inactivity = 300;
    quint8 http = 0;
    quint8 mask0 = 0, mask1 = 0;
    QByteArray name; // UTF-8, at most 64 bytes
};

struct Options
{
    int wired = 1;
    int wireless = 1;
    int id = 1;
    QStringList devices;
    quint32 ipBase = 0x0AFA0064; // 10.250.0.100
    quint32 wirelessIpBase = 0;  // 0 = ipBase plus 2048
    bool ownSubnet = false;
    QString namePrefix = QStringLiteral("Printer");
    bool exactName = false;
    int mask0 = 0x91;
    int mask1 = 0;
    int http = 0;
    bool shortWired = false;
    bool replyBroadcast = false;
    bool noConfirm = false;
    QStringList noConfirmMacs; // upper-case MAC texts that apply without confirming
    bool wrongConfirm = false;
    int confirmDelayMs = 0;
    QByteArray forgeMac;     // 6 bytes: confirm every command heard with this MAC instead
    double junkIntervalMs = 0; // > 0: junk to the client ports this often
    bool junkReplies = false;  // the junk is this simulator's replies, in turn
    bool garbage = false;
    bool varyRepeats = false;
    bool crossReplies = false;
    bool dhcp = false;
    int spreadMs = 10;
    QString eventsPath;
    QString readyPath;
};

// Writes the high byte first, whatever the byte order of the host: port 9100 is 0x238C and goes
// out as 23 8C.
void put16(QByteArray &out, quint16 v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

template<size_t N>
void putBytes(QByteArray &out, const std::array<quint8, N> &a)
{
    out.append(reinterpret_cast<const char *>(a.data()), int(N));
}

// The reply of one printer, as its firmware would write it.
QByteArray replyOf(const Printer &p, const Options &o, int repeat)
{
    // The fields up to the inactivity time are laid out alike for both kinds: 26 bytes after the
    // header. That gives 30 bytes for a wired reply, or 31 with the Http byte, and 47 for a
    // wireless one, or 111 with a name.
    QByteArray out = p.wireless ? kWirelessAnswer : kWiredAnswer;
    putBytes(out, p.mac);
    std::array<quint8, 4> ip = p.ip;
    // Only the copy is changed, so the printer keeps its real address. The first answer, repeat 0,
    // carries the true one; later ones turn a last byte of 100 into 155.
    if (o.varyRepeats && repeat > 0)
        ip[3] = quint8(ip[3] ^ 0xFF); // a later answer that must not win
    putBytes(out, ip);
    putBytes(out, p.subnet);
    putBytes(out, p.gateway);
    put16(out, p.port);
    out.append(char(p.baudrate));
    out.append(char(p.fwMajor));
    out.append(char(p.fwMinor));
    out.append(char(p.dhcp));
    put16(out, p.inactivity);
    if (!p.wireless) {
        if (!o.shortWired)
            out.append(char(p.http));
        return out;
    }
    out.append(char(p.http));
    out.append(char(p.mask0));
    out.append(char(p.mask1));
    // Bit 0x80 of mask0 decides whether the name field exists at all. When it does, it takes
    // exactly 64 bytes, padded with zeros; cutting to 64 first keeps the padding length from going
    // negative.
    if (p.mask0 & 0x80) {
        QByteArray name = p.name.left(64);
        name.append(QByteArray(64 - name.size(), '\0'));
        out.append(name);
    }
    return out;
}

// Datagrams a broken device might send; none of them is a valid reply.
std::vector<QByteArray> garbageDatagrams()
{
    // Each entry misses in its own way: a known header with too few bytes behind it, bytes without
    // a header, a piece of a header, and a datagram of 1604 bytes. The contents are computed, not
    // random, so each run sends the same ones.
    std::vector<QByteArray> out;
    QByteArray shortWired = kWiredAnswer + QByteArray(25, '\x11');        // 29 bytes
    QByteArray shortWireless = kWirelessAnswer + QByteArray(28, '\x22'); // 46 bytes
    QByteArray noise(40, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 37 + 11) & 0xFF);
    QByteArray huge = kWiredAnswer + QByteArray(1600, '\x33');           // larger than any reply
    out.push_back(shortWired);
    out.push_back(shortWireless);
    out.push_back(noise);
    out.push_back(QByteArray("SET"));
    out.push_back(huge);
    return out;
}

// The upper-case form doubles as the key of m_byMac and is compared with the texts in
// noConfirmMacs, so these places must keep the same format.
QString macText(const std::array<quint8, 6> &m)
{
    return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
}

// Splits a host-order number into address bytes, first octet first: 0x0AFA0064 becomes 10, 250, 0,
// 100. Keeping addresses as numbers until here lets run count upwards across octets.
std::array<quint8, 4> addr(quint32 v)
{
    return {quint8(v >> 24), quint8(v >> 16), quint8(v >> 8), quint8(v)};
}

// Six two-digit hexadecimal numbers joined by ':', any letter case.
bool isMacText(const QString &text)
{
    if (text.size() != 17)
        return false;
    // Positions 2, 5, 8, 11 and 14 must hold the colons and the other twelve a hexadecimal digit.
    // The fixed length of 17 checked before makes at(i) valid for the whole loop.
    for (int i = 0; i < 17; ++i) {
        const QChar c = text.at(i);
        const bool hex = (c >= u'0' && c <= u'9') || (c.toUpper() >= u'A' && c.toUpper() <= u'F');
        if (i % 3 == 2 ? c != u':' : !hex)
            return false;
    }
    return true;
}

// Takes dotted IPv4 text and gives a host-order number, so that printer numbers can be added to
// it. On failure the target keeps its former value.
bool parseAddress(const QString &text, quint32 *out)
{
    in_addr a{};
    if (inet_pton(AF_INET, text.toUtf8().constData(), &a) != 1)
        return false;
    *out = ntohl(a.s_addr);
    return true;
}

class NetSimulator
{
public:
    explicit NetSimulator(const Options &o) : m_o(o) {}

    int run();

private:
    bool openSockets();
    int openSocket(quint16 port, const QString &device);
    void serve(int fd, bool wirelessPort);
    void answer(int fd, bool wireless, const sockaddr_in &from, int ifindex, const in_addr &dst);
    // With --own-subnet a printer hears only what is sent to its own
    // address, its subnet's broadcast address or the limited broadcast, as
    // an embedded stack does; otherwise it hears everything.
    bool hears(const Printer &p, const in_addr &dst) const;
    void applySetting(int fd, bool wireless, const QByteArray &d, const sockaddr_in &from, int ifindex,
                      const in_addr &dst);
    void sendTo(int fd, const QByteArray &data, const sockaddr_in &to, int ifindex);
    sockaddr_in replyTarget(const sockaddr_in &from, int ifindex);
    void event(const QString &line);
    // Confirmations held back by --confirm-delay, sent once due.
    void sendDueConfirmations();
    // One junk datagram to both client ports on every served interface.
    void sendJunk();
    // Milliseconds until the next confirmation or junk is due (at most cap).
    int msUntilDue(int cap) const;

    Options m_o;
    std::vector<Printer> m_printers;
    std::map<QString, size_t> m_byMac;
    std::vector<std::pair<int, bool>> m_sockets; // fd, wireless port
    std::map<int, int> m_repeats;                // per port kind: requests answered
    QFile m_events;
    std::mt19937 m_random{20261215u};
    using Clock = std::chrono::steady_clock;
    struct PendingConfirmation
    {
        Clock::time_point due;
        int fd;
        QByteArray data;
        sockaddr_in to;
        int ifindex;
    };
    std::deque<PendingConfirmation> m_pending; // in the order they fall due
    Clock::time_point m_nextJunk{};
    qint64 m_junkSent = 0;
};

int NetSimulator::openSocket(quint16 port, const QString &device)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Address reuse lets sockets for several devices share a port number. Without the broadcast
    // option the kernel refuses to send to broadcast addresses, and without the packet info option
    // recvmsg would not tell the arrival interface and destination address that hears and sendTo
    // depend on.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    ::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
    // An empty name means no tie to a device, so the socket takes datagrams from any interface.
    // The tie is made before bind so that sockets for different devices do not compete for the
    // port.
    if (!device.isEmpty()) {
        const QByteArray name = device.toUtf8();
        if (::setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, name.constData(), socklen_t(name.size())) != 0) {
            QTextStream(stderr) << "corvane-printer-sim: cannot use device " << device << ": "
                                << strerror(errno) << '\n';
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    // Binding to one unicast address would keep broadcast requests away, so the socket accepts any
    // destination and hears sorts them out later.
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        QTextStream(stderr) << "corvane-printer-sim: cannot bind port " << port << ": " << strerror(errno) << '\n';
        ::close(fd);
        return -1;
    }
    return fd;
}

bool NetSimulator::openSockets()
{
    // Without a device option the list holds one empty name, so the loop below still runs once and
    // opens one wired and one wireless socket. Two devices give four sockets.
    const QStringList devices = m_o.devices.isEmpty() ? QStringList{QString()} : m_o.devices;
    for (const QString &dev : devices) {
        for (bool wireless : {false, true}) {
            const int fd = openSocket(wireless ? kWirelessPrinterPort : kWiredPrinterPort, dev);
            if (fd < 0)
                return false;
            m_sockets.emplace_back(fd, wireless);
        }
    }
    return true;
}

void NetSimulator::event(const QString &line)
{
    if (!m_events.isOpen())
        return;
    m_events.write(line.toUtf8() + '\n');
    // Flushing after each line lets another process that follows the file see the event at once
    // instead of when a buffer fills.
    m_events.flush();
}

// Picks where answers to a discovery request go. The port is the sender's in either case; only the
// address may be swapped for a broadcast one. If no IPv4 entry matches the interface, the sender's
// address stays.
sockaddr_in NetSimulator::replyTarget(const sockaddr_in &from, int ifindex)
{
    if (!m_o.replyBroadcast)
        return from;
    // The subnet broadcast of the interface the request came in on.
    sockaddr_in to = from;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (ifaddrs *a = list; a; a = a->ifa_next) {
            // The list can hold entries without an address and entries of other families, and
            // reading those as sockaddr_in would be wrong.
            if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !a->ifa_netmask)
                continue;
            if (int(if_nametoindex(a->ifa_name)) != ifindex)
                continue;
            const quint32 ip = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_addr)->sin_addr.s_addr);
            const quint32 mask = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_netmask)->sin_addr.s_addr);
            to.sin_addr.s_addr = htonl(ip | ~mask);
            break;
        }
        freeifaddrs(list);
    }
    return to;
}

void NetSimulator::sendTo(int fd, const QByteArray &data, const sockaddr_in &to, int ifindex)
{
    // iovec has no const form, hence the cast; sendmsg only reads the bytes.
    iovec iov{const_cast<char *>(data.constData()), size_t(data.size())};
    msghdr msg{};
    sockaddr_in dst = to;
    msg.msg_name = &dst;
    msg.msg_namelen = sizeof dst;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    // The kernel expects a control header here, so the byte array needs that type's alignment and
    // the padded size from CMSG_SPACE. It is attached only when the interface is known; otherwise
    // routing picks the way out.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    if (ifindex > 0) {
        // Answer out of the interface the request came in on.
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        cmsghdr *c = CMSG_FIRSTHDR(&msg);
        c->cmsg_level = IPPROTO_IP;
        c->cmsg_type = IP_PKTINFO;
        c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        // Only the interface index is filled in. The source address stays zero, which leaves its
        // choice to the kernel.
        in_pktinfo pkt{};
        pkt.ipi_ifindex = ifindex;
        std::memcpy(CMSG_DATA(c), &pkt, sizeof pkt);
    }
    // An interrupted call or a full queue is tried again, so a burst of answers is not thinned out
    // by the simulator itself. Any other error gives up on this datagram without telling the
    // caller.
    while (::sendmsg(fd, &msg, 0) < 0) {
        if (errno == EINTR)
            continue;
        if (errno == ENOBUFS || errno == EAGAIN) {
            usleep(200); // the link is busy; a real printer would just be slower
            continue;
        }
        break;
    }
}

bool NetSimulator::hears(const Printer &p, const in_addr &dst) const
{
    if (!m_o.ownSubnet)
        return true;
    const quint32 d = ntohl(dst.s_addr);
    const quint32 ip = (quint32(p.ip[0]) << 24) | (quint32(p.ip[1]) << 16) | (quint32(p.ip[2]) << 8) | p.ip[3];
    const quint32 mask = (quint32(p.subnet[0]) << 24) | (quint32(p.subnet[1]) << 16) | (quint32(p.subnet[2]) << 8)
        | p.subnet[3];
    return d == INADDR_BROADCAST || d == ip || d == (ip | ~mask);
}

void NetSimulator::answer(int fd, bool wireless, const sockaddr_in &from, int ifindex, const in_addr &dst)
{
    // A missing entry starts at 0, so the first request on a port kind is repeat 0. The count
    // covers that kind across senders and devices and rises even if no printer hears the request.
    const int repeat = m_repeats[wireless]++;
    const sockaddr_in to = replyTarget(from, ifindex);
    // inet_ntoa reuses one static buffer, so each result is copied into a QString before the next
    // call can overwrite it.
    event(QStringLiteral("FIND %1 from %2:%3 repeat %4 to %5")
              .arg(wireless ? QStringLiteral("wireless") : QStringLiteral("wired"))
              .arg(QString::fromLatin1(inet_ntoa(from.sin_addr)))
              .arg(ntohs(from.sin_port))
              .arg(repeat)
              .arg(QString::fromLatin1(inet_ntoa(dst))));
    if (m_o.garbage)
        for (const QByteArray &g : garbageDatagrams())
            sendTo(fd, g, to, ifindex);
    // Real printers do not answer in a fixed order: each request sees them
    // in another one, so a slow listener does not always miss the same ones.
    std::vector<const Printer *> order;
    // Pointers are collected so that shuffling moves no printer and the positions in m_byMac stay
    // right. The first request is answered in the order of creation, later ones in a shuffled
    // order.
    for (const Printer &p : m_printers)
        if ((p.wireless == wireless || m_o.crossReplies) && hears(p, dst))
            order.push_back(&p);
    if (repeat > 0)
        std::shuffle(order.begin(), order.end(), m_random);
    // Printers answer within a few milliseconds of each other, not all in
    // the same microsecond: the answers to one request leave in groups
    // spread over --spread milliseconds.
    constexpr size_t kGroup = 50;
    // Rounded up, 120 printers make 3 groups, and a spread of 10 ms leaves 2 gaps of 5000
    // microseconds. With one group or none there is no gap, which also avoids dividing by zero.
    const size_t groups = (order.size() + kGroup - 1) / kGroup;
    const useconds_t gap = groups > 1 ? useconds_t(m_o.spreadMs * 1000 / int(groups - 1)) : 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && i % kGroup == 0 && gap > 0)
            usleep(gap);
        sockaddr_in target = to;
        if (m_o.ownSubnet && m_o.replyBroadcast) {
            // Its own subnet's broadcast address, whoever asked.
            const Printer &p = *order[i];
            // The address is stored in network order, so byte b in memory is octet b, and the
            // bytes can be set one by one without conversion. The port from the original target is
            // kept.
            for (int b = 0; b < 4; ++b)
                reinterpret_cast<quint8 *>(&target.sin_addr.s_addr)[b] = quint8(p.ip[size_t(b)] | ~p.subnet[size_t(b)]);
        }
        // The reply has the format of the printer's own kind, while the socket is the one the
        // request came in on. With crossReplies a wireless reply can therefore leave from the
        // wired port.
        sendTo(fd, replyOf(*order[i], m_o, repeat), target, ifindex);
    }
}

void NetSimulator::applySetting(int fd, bool wireless, const QByteArray &d, const sockaddr_in &from, int ifindex,
                                const in_addr &dst)
{
    const int headerLen = wireless ? 18 : 4;
    const int expected = wireless ? 48 : 30;
    if (d.size() < expected) {
        event(QStringLiteral("SET-SHORT %1 bytes").arg(d.size()));
        return;
    }
    const auto *b = reinterpret_cast<const quint8 *>(d.constData()) + headerLen;
    std::array<quint8, 6> mac;
    std::memcpy(mac.data(), b, 6);
    if (m_o.forgeMac.size() == 6) {
        // Not a printer: a device that confirms whatever it hears, naming
        // another printer.
        QByteArray forged = wireless ? kWirelessDone : kWiredDone;
        forged.append(m_o.forgeMac);
        event(QStringLiteral("FORGED-CONFIRM %1").arg(macText(mac)));
        sendTo(fd, forged, from, ifindex);
        return;
    }
    const auto it = m_byMac.find(macText(mac));
    if (it == m_byMac.end() || m_printers[it->second].wireless != wireless) {
        event(QStringLiteral("SET-OTHER %1").arg(macText(mac)));
        return;
    }
    Printer &p = m_printers[it->second];
    if (!hears(p, dst)) {
        event(QStringLiteral("SET-UNHEARD %1 to %2").arg(macText(mac), QString::fromLatin1(inet_ntoa(dst))));
        return;
    }
    std::memcpy(p.ip.data(), b + 6, 4);
    std::memcpy(p.subnet.data(), b + 10, 4);
    std::memcpy(p.gateway.data(), b + 14, 4);
    p.port = quint16((b[18] << 8) | b[19]);
    p.dhcp = b[23];
    p.inactivity = quint16((b[24] << 8) | b[25]);
    QString nameNote;
    if (wireless && (p.mask0 & 0x80) && d.size() >= 112) {
        const char *name = reinterpret_cast<const char *>(b + 29);
        p.name = QByteArray(name, int(strnlen(name, 64)));
        nameNote = QStringLiteral(" name ") + QString::fromUtf8(p.name);
    }
    // The address the command was sent to: the broadcast address or ours.
    event(QStringLiteral("SET %1 %2 len %3 to %4 ip %5.%6.%7.%8 port %9 dhcp %10 inactivity %11%12")
              .arg(wireless ? QStringLiteral("wireless") : QStringLiteral("wired"), macText(mac))
              .arg(d.size())
              .arg(QString::fromLatin1(inet_ntoa(dst)))
              .arg(p.ip[0]).arg(p.ip[1]).arg(p.ip[2]).arg(p.ip[3])
              .arg(p.port).arg(p.dhcp).arg(p.inactivity)
              .arg(nameNote));
    if (m_o.noConfirm || m_o.noConfirmMacs.contains(macText(mac)))
        return;
    if (m_o.wrongConfirm) {
        // Three bytes of the confirmation are not a confirmation.
        sendTo(fd, (wireless ? kWirelessDone : kWiredDone).left(3), from, ifindex);
        return;
    }
    QByteArray done = wireless ? kWirelessDone : kWiredDone;
    putBytes(done, mac);
    if (m_o.confirmDelayMs > 0) {
        m_pending.push_back({Clock::now() + std::chrono::milliseconds(m_o.confirmDelayMs), fd, done, from, ifindex});
        return;
    }
    sendTo(fd, done, from, ifindex);
}

void NetSimulator::sendDueConfirmations()
{
    while (!m_pending.empty() && m_pending.front().due <= Clock::now()) {
        const PendingConfirmation c = m_pending.front();
        m_pending.pop_front();
        event(QStringLiteral("CONFIRM-LATE to %1").arg(QString::fromLatin1(inet_ntoa(c.to.sin_addr))));
        sendTo(c.fd, c.data, c.to, c.ifindex);
    }
}

int NetSimulator::msUntilDue(int cap) const
{
    Clock::time_point next = Clock::now() + std::chrono::milliseconds(cap);
    if (!m_pending.empty())
        next = std::min(next, m_pending.front().due);
    if (m_o.junkIntervalMs > 0)
        next = std::min(next, m_nextJunk);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
    return ms > 0 ? int(ms) : 0;
}

void NetSimulator::sendJunk()
{
    // Never a reply or a confirmation: a byte, a reply header one byte
    // short of a reply, a confirmation header without a MAC.
    static const QByteArray kinds[] = {QByteArray(1, '\x5a'), kWiredAnswer + QByteArray(25, '\x44'),
                                       kWirelessAnswer + QByteArray(28, '\x55'), kWiredDone, kWirelessDone};
    const QByteArray junk = m_o.junkReplies && !m_printers.empty()
        ? replyOf(m_printers[size_t(m_junkSent % qint64(m_printers.size()))], m_o, 0)
        : kinds[m_junkSent % qint64(std::size(kinds))];
    ++m_junkSent;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return;
    const int fd = m_sockets.front().first;
    for (ifaddrs *a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !a->ifa_netmask || (a->ifa_flags & IFF_LOOPBACK))
            continue;
        if (!m_o.devices.isEmpty() && !m_o.devices.contains(QString::fromUtf8(a->ifa_name)))
            continue;
        const quint32 ip = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_addr)->sin_addr.s_addr);
        const quint32 mask = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_netmask)->sin_addr.s_addr);
        for (const quint16 port : {kWiredClientPort, kWirelessClientPort}) {
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(port);
            to.sin_addr.s_addr = htonl(ip | ~mask);
            sendTo(fd, junk, to, int(if_nametoindex(a->ifa_name)));
        }
    }
    freeifaddrs(list);
}

// Empties one socket: it reads until recvmsg fails, normally because nothing is waiting.
// MSG_DONTWAIT keeps that last read from blocking the loop over the other sockets.
void NetSimulator::serve(int fd, bool wirelessPort)
{
    char buffer[2048];
    for (;;) {
        sockaddr_in from{};
        iovec iov{buffer, sizeof buffer};
        alignas(cmsghdr) char control[256];
        // Built anew for each datagram because recvmsg overwrites the name and control lengths
        // with what it actually stored.
        msghdr msg{};
        msg.msg_name = &from;
        msg.msg_namelen = sizeof from;
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        const ssize_t n = ::recvmsg(fd, &msg, MSG_DONTWAIT);
        if (n < 0)
            return;
        int ifindex = 0;
        in_addr dst{};
        for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c))
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                // Copied out instead of being read in place, since control data need not be
                // aligned for this type. The index leads the replies back out, and the address
                // tells a broadcast from a direct request.
                in_pktinfo pkt;
                std::memcpy(&pkt, CMSG_DATA(c), sizeof pkt);
                ifindex = pkt.ipi_ifindex;
                dst = pkt.ipi_addr;
            }
        const QByteArray d(buffer, int(n));
        // A discovery request must match its header exactly, so FIND with one more byte is logged
        // as unknown. Setting commands carry data and are matched by their beginning.
        if (!wirelessPort && d == kWiredFind)
            answer(fd, false, from, ifindex, dst);
        else if (wirelessPort && d == kWirelessFind)
            answer(fd, true, from, ifindex, dst);
        else if (!wirelessPort && d.startsWith(kWiredSet))
            applySetting(fd, false, d, from, ifindex, dst);
        else if (wirelessPort && d.startsWith(kWirelessSet))
            applySetting(fd, true, d, from, ifindex, dst);
        else
            event(QStringLiteral("UNKNOWN %1 bytes").arg(n));
    }
}

int NetSimulator::run()
{
    for (int kind = 0; kind < 2; ++kind) {
        const int count = kind ? m_o.wireless : m_o.wired;
        for (int i = 0; i < count; ++i) {
            Printer p;
            p.wireless = kind == 1;
            p.mac = {0x02, 0xC0, quint8(m_o.id), quint8(kind), quint8(i >> 8), quint8(i & 0xFF)};
            p.ip = addr(kind == 1 && m_o.wirelessIpBase ? m_o.wirelessIpBase + quint32(i)
                                                        : m_o.ipBase + quint32(kind * 2048 + i));
            p.subnet = {255, 255, 255, 0};
            p.gateway = addr((m_o.ipBase & 0xFFFFFF00) | 1);
            p.dhcp = m_o.dhcp ? 1 : 0;
            p.http = quint8(m_o.http);
            if (p.wireless) {
                p.mask0 = quint8(m_o.mask0);
                p.mask1 = quint8(m_o.mask1);
                if (p.mask0 & 0x80) {
                    const QString n = m_o.exactName ? m_o.namePrefix
                                                    : QStringLiteral("%1-%2").arg(m_o.namePrefix).arg(i + 1, 4, 10, QLatin1Char('0'));
                    p.name = n.toUtf8().left(64);
                }
            }
            m_byMac[macText(p.mac)] = m_printers.size();
            m_printers.push_back(p);
        }
    }
    if (!m_o.eventsPath.isEmpty()) {
        m_events.setFileName(m_o.eventsPath);
        if (!m_events.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QTextStream(stderr) << "corvane-printer-sim: cannot write " << m_o.eventsPath << '\n';
            return 1;
        }
    }
    if (!openSockets())
        return 1;
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    if (!m_o.readyPath.isEmpty()) {
        QFile ready(m_o.readyPath);
        ready.open(QIODevice::WriteOnly);
    }
    std::vector<pollfd> fds;
    for (const auto &[fd, wireless] : m_sockets)
        fds.push_back(pollfd{fd, POLLIN, 0});
    m_nextJunk = Clock::now();
    const auto junkStep = std::chrono::microseconds(qint64(m_o.junkIntervalMs * 1000));
    while (!g_stop) {
        if (m_o.junkIntervalMs > 0) {
            // On a fixed schedule, so a slow turn of the loop is caught up.
            while (m_nextJunk <= Clock::now()) {
                sendJunk();
                m_nextJunk += junkStep;
            }
        }
        sendDueConfirmations();
        const int n = ::poll(fds.data(), nfds_t(fds.size()), msUntilDue(200));
        if (n <= 0)
            continue;
        for (size_t i = 0; i < fds.size(); ++i)
            if (fds[i].revents & POLLIN)
                serve(fds[i].fd, m_sockets[i].second);
    }
    for (const auto &[fd, wireless] : m_sockets)
        ::close(fd);
    return 0;
}

const char kUsage[] =
    "Usage: corvane-printer-sim [net] [OPTIONS]\n"
    "Simulated printers answering discovery and setting datagrams.\n\n"
    "  --wired N           wired printers (default 1)\n"
    "  --wireless N        wireless printers (default 1)\n"
    "  --id K              0-255, third MAC byte: 02:C0:K:kind:i:i (default 1)\n"
    "  --device IF         serve only this interface (repeatable; default all)\n"
    "  --ip-base A.B.C.D   first printer address (default 10.250.0.100)\n"
    "  --wireless-ip-base A.B.C.D  first wireless printer address (default\n"
    "                      2048 after --ip-base)\n"
    "  --own-subnet        printers hear only requests and commands sent to their\n"
    "                      own address, their /24 subnet's broadcast address or\n"
    "                      255.255.255.255, and --reply-broadcast answers to\n"
    "                      their own subnet's broadcast address\n"
    "  --name TEXT         wireless system names TEXT-0001... (UTF-8, default Printer)\n"
    "  --exact-name        every wireless printer is called exactly TEXT\n"
    "  --mask0 N, --mask1 N  capability bytes of wireless printers (default 0x91, 0)\n"
    "  --http N            the Http byte (default 0)\n"
    "  --dhcp              printers report DHCP addressing\n"
    "  --short-wired       wired replies of exactly 30 bytes (no Http byte)\n"
    "  --reply-broadcast   answer to the subnet broadcast instead of the sender\n"
    "  --no-confirm        apply setting commands without confirming them\n"
    "  --no-confirm-for MAC  only this printer applies them without confirming\n"
    "                      (repeatable)\n"
    "  --wrong-confirm     answer setting commands with a datagram that is not a\n"
    "                      confirmation (\"SET\" or \"__[\")\n"
    "  --confirm-delay MS  confirm setting commands MS ms late\n"
    "  --forge-confirm MAC play no printer: confirm every setting command heard\n"
    "                      with a confirmation naming MAC\n"
    "  --junk-interval MS  every MS ms (decimals allowed) send a datagram that is\n"
    "                      no reply or confirmation to both client ports at the\n"
    "                      subnet broadcast address of every served interface\n"
    "  --junk-replies      the junk is the replies of this simulator's printers\n"
    "  --garbage           send malformed datagrams before each answer\n"
    "  --vary-repeats      later answers to repeated requests carry another address\n"
    "  --cross-replies     every printer answers requests of both kinds\n"
    "  --spread MS         spread the answers to one request over MS ms (default 10,\n"
    "                      0 = all at once)\n"
    "  --events FILE       append one line per request and command\n"
    "  --ready FILE        create FILE once the sockets are bound\n";

int runNet(const QStringList &args)
{
    Options o;
    QTextStream err(stderr);
    auto intArg = [&](int &i, int lo, int hi, int *out) {
        if (i + 1 >= args.size()) {
            err << "corvane-printer-sim: " << args.at(i) << " needs a value\n";
            return false;
        }
        bool ok = false;
        const int v = args.at(++i).toInt(&ok, 0);
        if (!ok || v < lo || v > hi) {
            err << "corvane-printer-sim: " << args.at(i - 1) << " takes " << lo << ".." << hi << '\n';
            return false;
        }
        *out = v;
        return true;
    };
    auto textArg = [&](int &i, QString *out) {
        if (i + 1 >= args.size()) {
            err << "corvane-printer-sim: " << args.at(i) << " needs a value\n";
            return false;
        }
        *out = args.at(++i);
        return true;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        bool ok = true;
        QString text;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            QTextStream(stdout) << kUsage;
            return 0;
        } else if (a == QLatin1String("--wired")) ok = intArg(i, 0, 2047, &o.wired);
        else if (a == QLatin1String("--wireless")) ok = intArg(i, 0, 2047, &o.wireless);
        else if (a == QLatin1String("--id")) ok = intArg(i, 0, 255, &o.id);
        else if (a == QLatin1String("--mask0")) ok = intArg(i, 0, 255, &o.mask0);
        else if (a == QLatin1String("--mask1")) ok = intArg(i, 0, 255, &o.mask1);
        else if (a == QLatin1String("--http")) ok = intArg(i, 0, 255, &o.http);
        else if (a == QLatin1String("--spread")) ok = intArg(i, 0, 1000, &o.spreadMs);
        else if (a == QLatin1String("--device")) { ok = textArg(i, &text); o.devices << text; }
        else if (a == QLatin1String("--name")) ok = textArg(i, &o.namePrefix);
        else if (a == QLatin1String("--exact-name")) o.exactName = true;
        else if (a == QLatin1String("--events")) ok = textArg(i, &o.eventsPath);
        else if (a == QLatin1String("--ready")) ok = textArg(i, &o.readyPath);
        else if (a == QLatin1String("--dhcp")) o.dhcp = true;
        else if (a == QLatin1String("--short-wired")) o.shortWired = true;
        else if (a == QLatin1String("--reply-broadcast")) o.replyBroadcast = true;
        else if (a == QLatin1String("--no-confirm")) o.noConfirm = true;
        else if (a == QLatin1String("--no-confirm-for")) {
            ok = textArg(i, &text) && isMacText(text);
            if (ok)
                o.noConfirmMacs << text.toUpper();
            else
                err << "corvane-printer-sim: --no-confirm-for takes a MAC address like 02:C0:01:00:00:05\n";
        }
        else if (a == QLatin1String("--wrong-confirm")) o.wrongConfirm = true;
        else if (a == QLatin1String("--confirm-delay")) ok = intArg(i, 0, 60000, &o.confirmDelayMs);
        else if (a == QLatin1String("--forge-confirm")) {
            ok = textArg(i, &text) && isMacText(text);
            if (ok)
                o.forgeMac = QByteArray::fromHex(text.remove(u':').toLatin1());
            else
                err << "corvane-printer-sim: --forge-confirm takes a MAC address like 02:BA:D0:00:00:09\n";
        } else if (a == QLatin1String("--junk-replies")) {
            o.junkReplies = true;
        } else if (a == QLatin1String("--junk-interval")) {
            ok = textArg(i, &text);
            o.junkIntervalMs = ok ? text.toDouble(&ok) : 0;
            ok = ok && o.junkIntervalMs >= 0.1 && o.junkIntervalMs <= 60000;
            if (!ok)
                err << "corvane-printer-sim: --junk-interval takes 0.1..60000 (ms)\n";
        }
        else if (a == QLatin1String("--garbage")) o.garbage = true;
        else if (a == QLatin1String("--vary-repeats")) o.varyRepeats = true;
        else if (a == QLatin1String("--cross-replies")) o.crossReplies = true;
        else if (a == QLatin1String("--own-subnet")) o.ownSubnet = true;
        else if (a == QLatin1String("--wireless-ip-base")) {
            ok = textArg(i, &text) && parseAddress(text, &o.wirelessIpBase) && o.wirelessIpBase != 0;
            if (!ok)
                err << "corvane-printer-sim: --wireless-ip-base takes an IPv4 address\n";
        } else if (a == QLatin1String("--ip-base")) {
            ok = textArg(i, &text) && parseAddress(text, &o.ipBase);
            if (!ok)
                err << "corvane-printer-sim: --ip-base takes an IPv4 address\n";
        } else {
            err << "corvane-printer-sim: unknown option " << a << "\n" << kUsage;
            return 2;
        }
        if (!ok)
            return 2;
    }
    return NetSimulator(o).run();
}

// Constructing this object during static initialisation is what hands runNet over under the name
// net; nothing else in this file calls it.
sim::ModeRegistrar registrar("net", "UDP side of simulated wired and wireless printers (default)", runNet);

} // namespace
