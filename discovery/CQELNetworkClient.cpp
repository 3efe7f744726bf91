#include "CQELNetworkClient.h"

#include "CollectionDeadline.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

#include <string>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// "Name : START (detail)" now and "Name : END (detail)" on every way out:
// the log scope of one exchange, whose detail (interface and type) tells
// exchanges that run side by side apart.
class ExchangeLogScope
{
public:
    ExchangeLogScope(const char *name, std::string detail) : m_name(name), m_detail(std::move(detail))
    {
        WriteLog("%s : START (%s)", m_name, m_detail.c_str());
    }
    ~ExchangeLogScope() { WriteLog("%s : END (%s)", m_name, m_detail.c_str()); }
    ExchangeLogScope(const ExchangeLogScope &) = delete;
    ExchangeLogScope &operator=(const ExchangeLogScope &) = delete;

private:
    const char *m_name;
    std::string m_detail;
};

// Timing of the exchanges, as printers and users know it.
constexpr int REQUEST_REPEATS = 5;
constexpr int REQUEST_INTERVAL_MS = 100;
constexpr int FIRST_DATAGRAM_TIMEOUT_MS = 500; // also the socket's receive time-out
constexpr int DISCOVERY_QUIET_MS = 40 * 50;    // 40 polls of 50 ms
constexpr int SETTING_QUIET_MS = 10 * 50;      // 10 polls of 50 ms
// However many replies or confirmations keep coming, a discovery ends this
// long after its first send, and a setting's wait after its start.
constexpr int DISCOVERY_BOUND_MS = 10000;
constexpr int SETTING_WAIT_BOUND_MS = 10000;
constexpr int SETTING_PAUSE_MS = 50;
constexpr int SETTING_ATTEMPTS = 2;
constexpr int SOCKET_REOPEN_PAUSE_MS = 100;
constexpr int MAX_LOCAL_INTERFACES = 64;
// Receive buffer asked for: the stock Linux limit (net.core.rmem_max), so the
// socket gets the same room on every machine; the system may grant less.
constexpr int RECEIVE_SOCKET_BUFFER = 212992;
constexpr int RECEIVE_BATCH = 32;
constexpr int RECEIVE_BUFFER_SIZE = 1024;
// A whole search reports its progress at most this often.
constexpr std::chrono::milliseconds PROGRESS_INTERVAL(100);

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

quint16 clientPort(int type)
{
    return type == QEL_WIRED_PRINTER ? QEL_WIRED_CLIENT_PORT
        : type == QEL_WIRELESS_PRINTER ? QEL_WIRELESS_CLIENT_PORT
                                       : 0;
}

quint16 serverPort(int type)
{
    return type == QEL_WIRED_PRINTER ? QEL_WIRED_SERVER_PORT
        : type == QEL_WIRELESS_PRINTER ? QEL_WIRELESS_SERVER_PORT
                                       : 0;
}

void toBytes(quint32 hostOrder, quint8 out[4])
{
    out[0] = quint8(hostOrder >> 24);
    out[1] = quint8(hostOrder >> 16);
    out[2] = quint8(hostOrder >> 8);
    out[3] = quint8(hostOrder);
}

// Marks a MAC key of a printer kept from an answer meant for another interface.
constexpr quint64 OTHER_TIER = quint64(1) << 63;

quint32 fromBytes(const quint8 in[4])
{
    return (quint32(in[0]) << 24) | (quint32(in[1]) << 16) | (quint32(in[2]) << 8) | quint32(in[3]);
}

quint64 macKey(const quint8 mac[6])
{
    quint64 k = 0;
    for (int i = 0; i < 6; ++i)
        k = (k << 8) | mac[i];
    return k;
}

// What the discoveries of a whole search share: the printers found so far
// (for the progress count) and how many of their threads still run. Only
// ever touched under the mutex.
struct SearchTally
{
    std::mutex mutex;
    std::condition_variable ended;
    QSet<quint64> printers; // (type << 48) | MAC: one entry per distinct printer
    int running = 0;
};

} // namespace

struct CQELNetworkClient::ExchangeContext
{
    ExchangeContext() = default;
    ExchangeContext(const ExchangeContext &) = delete;
    ExchangeContext &operator=(const ExchangeContext &) = delete;
    ~ExchangeContext()
    {
        if (m_socketDes != 0)
            ::close(m_socketDes);
        if (m_unicastDes != 0)
            ::close(m_unicastDes);
    }

    int nLocalNetworkInterface = 0;
    int nPrinterNetworkType = 0;
    bool bKnownInterface = false;       // the index is in the interface table
    _LOCAL_INTERFACE_INFO_ interfaceInfo; // copy of its entry
    ReceiveBatch receiveBatch;          // the test seam, or empty
    std::string logDetail;              // interface and type, on every log line of the exchange
    ReplyAddressing addressing;         // which datagrams are meant for this exchange

    int m_socketDes = 0; // 0 = none; CreateSocket never keeps descriptor 0
    // Tied to a device, the socket above hears broadcasts on that device
    // only; this one, bound to the interface's own address, takes the
    // datagrams sent to that address whichever link they came in on (two
    // links on one segment both answer for each other's addresses). 0 = none.
    int m_unicastDes = 0;
    SocketAddress serverInfo;
    SocketAddress clientInfo;
    int m_nBoundInterface = -1; // system index of the device the socket is tied to

    // What a discovery found, each printer from its first answer: answers
    // to this exchange, and apart from them answers meant for another
    // interface that runs at the same time.
    int bytes = 0;
    int datagrams = 0;
    int otherBytes = 0;
    int otherDatagrams = 0;
    EthernetInfoMap ethernetInfoMap;
    WLanInfoMap wlanInfoMap;
    EthernetInfoMap ethernetOtherMap;
    WLanInfoMap wlanOtherMap;
    QSet<quint64> seenWired; // MACs already stored, as numbers (OTHER_TIER set for the others')
    QSet<quint64> seenWireless;

    // Set during a whole search with a progress callback: printers stored
    // since they were last handed to the tally.
    SearchTally *tally = nullptr;
    std::vector<quint64> unpublished;

    char receiveBuffers[RECEIVE_BATCH][RECEIVE_BUFFER_SIZE] = {};
};

struct CQELNetworkClient::ConfirmationWait
{
    quint8 mac[6] = {};
    bool bMacKnown = false; // the command named a printer; without one nothing confirms it
    bool bConfirmed = false;
    int nOthers = 0;        // confirmations carrying another MAC
};

CQELNetworkClient &CQELNetworkClient::GetInstance()
{
    static CQELNetworkClient instance;
    return instance;
}

CQELNetworkClient::CQELNetworkClient() = default;

CQELNetworkClient::~CQELNetworkClient() = default;

void CQELNetworkClient::SetInterfaceEnumerator(InterfaceEnumerator enumerator)
{
    m_enumerator = std::move(enumerator);
}

void CQELNetworkClient::ResetInterfaceTableForTesting()
{
    m_InterfaceInfo.clear();
}

QList<_LOCAL_INTERFACE_INFO_> FilterLocalInterfaces(const QList<RawInterfaceEntry> &entries)
{
    QList<_LOCAL_INTERFACE_INFO_> out;
    for (const RawInterfaceEntry &e : entries) {
        // IFF_UP is not required: an interface that is down simply finds nothing.
        if (!(e.flags & IFF_BROADCAST))
            continue;
        if (e.address == 0 || e.address == INADDR_LOOPBACK)
            continue;
        _LOCAL_INTERFACE_INFO_ info;
        info.dwFlags = e.flags;
        toBytes(e.address, info.byIpAdr);
        toBytes(e.netmask, info.byNetmask);
        // Linux reports the interface's own address when no broadcast address
        // was configured: the subnet's broadcast is then address | ~mask.
        quint32 broadcast = e.broadcast;
        if (broadcast == 0 || broadcast == e.address)
            broadcast = e.address | ~e.netmask;
        toBytes(broadcast, info.byBroadcastAdr);
        const QByteArray name = e.name.toUtf8().left(int(sizeof info.szName) - 1);
        std::memcpy(info.szName, name.constData(), size_t(name.size()));
        info.nIndex = e.index;
        out.append(info);
    }
    return out;
}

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
    if (destination == INADDR_BROADCAST) {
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

QByteArray DeviceNameOf(const _LOCAL_INTERFACE_INFO_ &info)
{
    if (info.nIndex > 0) {
        char name[IF_NAMESIZE] = {};
        if (if_indextoname(unsigned(info.nIndex), name))
            return QByteArray(name);
    }
    // A label is the device's name, a colon and the label's own part.
    QByteArray name(info.szName, int(strnlen(info.szName, sizeof info.szName)));
    const int colon = name.indexOf(':');
    return colon >= 0 ? name.left(colon) : name;
}

std::string CQELNetworkClient::ExchangeLogDetail(int nLocalNetworkInterface, const _LOCAL_INTERFACE_INFO_ *info,
                                                 int nPrinterNetworkType)
{
    if (!info)
        return QStringLiteral("interface %1, type %2").arg(nLocalNetworkInterface).arg(nPrinterNetworkType)
            .toStdString();
    const QByteArray name(info->szName, int(strnlen(info->szName, sizeof info->szName)));
    return QStringLiteral("interface %1 %2 %3, type %4")
        .arg(nLocalNetworkInterface)
        .arg(QString::fromUtf8(name), AddressText(info->byIpAdr))
        .arg(nPrinterNetworkType)
        .toStdString();
}

QList<_LOCAL_INTERFACE_INFO_> EnumerateLocalInterfaces()
{
    QList<RawInterfaceEntry> entries;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0) {
        WriteLog("EnumerateLocalInterfaces : %s, (%d)", "getifaddrs failed with", errno);
        return {};
    }
    for (ifaddrs *a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        RawInterfaceEntry e;
        e.name = QString::fromUtf8(a->ifa_name);
        e.index = int(if_nametoindex(a->ifa_name));
        e.flags = a->ifa_flags;
        e.address = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_addr)->sin_addr.s_addr);
        if (a->ifa_netmask)
            e.netmask = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_netmask)->sin_addr.s_addr);
        if ((a->ifa_flags & IFF_BROADCAST) && a->ifa_broadaddr
            && a->ifa_broadaddr->sa_family == AF_INET)
            e.broadcast = ntohl(reinterpret_cast<sockaddr_in *>(a->ifa_broadaddr)->sin_addr.s_addr);
        entries.append(e);
    }
    freeifaddrs(list);
    // The system lists addresses by interface; keep that order stable by index.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RawInterfaceEntry &x, const RawInterfaceEntry &y) { return x.index < y.index; });
    return FilterLocalInterfaces(entries);
}

bool CQELNetworkClient::InitLocalNetworkInterface()
{
    LogScope scope("CQELNetworkClient::InitLocalNetworkInterface");
    if (!m_InterfaceInfo.isEmpty()) {
        WriteLog("CQELNetworkClient::InitLocalNetworkInterface : already known, count = %d",
                 int(m_InterfaceInfo.size()));
        return true;
    }
    m_InterfaceInfo.clear();
    m_ethernetInfoMap.clear();
    m_WLanInfoMap.clear();
    const QList<_LOCAL_INTERFACE_INFO_> found = m_enumerator ? m_enumerator() : EnumerateLocalInterfaces();
    for (const _LOCAL_INTERFACE_INFO_ &info : found) {
        // The records keep the interface index in one byte; the table never
        // held more than 64 entries.
        if (m_InterfaceInfo.size() >= MAX_LOCAL_INTERFACES) {
            WriteLog("CQELNetworkClient::InitLocalNetworkInterface : more than %d interfaces, the rest ignored",
                     MAX_LOCAL_INTERFACES);
            break;
        }
        const int key = int(m_InterfaceInfo.size());
        m_InterfaceInfo.insert(key, info);
        WriteLog("CQELNetworkClient::InitLocalNetworkInterface : [%d] name = %s, flags = 0x%x, ip = %s, broadcast = %s",
                 key, info.szName, unsigned(info.dwFlags), qPrintable(AddressText(info.byIpAdr)),
                 qPrintable(AddressText(info.byBroadcastAdr)));
    }
    const bool ok = !m_InterfaceInfo.isEmpty();
    WriteLog("CQELNetworkClient::InitLocalNetworkInterface : result = %d", ok);
    return ok;
}

int CQELNetworkClient::GetPrinterNetworkAddress() const
{
    LogScope scope("CQELNetworkClient::GetPrinterNetworkAddress");
    const int count = int(m_InterfaceInfo.size());
    WriteLog("CQELNetworkClient::GetPrinterNetworkAddress : count = %d", count);
    return count;
}

void CQELNetworkClient::ClearPrinterTables()
{
    LogScope scope("CQELNetworkClient::ClearPrinterTables");
    m_ethernetInfoMap.clear();
    m_WLanInfoMap.clear();
}

int CQELNetworkClient::CopyEthernetInfo(EthernetInfoMap &dst) const
{
    LogScope scope("CQELNetworkClient::CopyEthernetInfo");
    dst = m_ethernetInfoMap;
    WriteLog("CQELNetworkClient::CopyEthernetInfo : count = %d", int(dst.size()));
    return int(dst.size());
}

int CQELNetworkClient::CopyWLanInfo(WLanInfoMap &dst) const
{
    LogScope scope("CQELNetworkClient::CopyWLanInfo");
    dst = m_WLanInfoMap;
    WriteLog("CQELNetworkClient::CopyWLanInfo : count = %d", int(dst.size()));
    return int(dst.size());
}


std::unique_ptr<CQELNetworkClient::ExchangeContext> CQELNetworkClient::NewExchange(int nLocalNetworkInterface,
                                                                                   int nPrinterNetworkType) const
{
    auto x = std::make_unique<ExchangeContext>();
    x->nLocalNetworkInterface = nLocalNetworkInterface;
    x->nPrinterNetworkType = nPrinterNetworkType;
    const auto it = m_InterfaceInfo.constFind(nLocalNetworkInterface);
    if (it != m_InterfaceInfo.constEnd()) {
        x->bKnownInterface = true;
        x->interfaceInfo = it.value();
    }
    x->receiveBatch = m_receiveBatch;
    x->logDetail = ExchangeLogDetail(nLocalNetworkInterface, x->bKnownInterface ? &x->interfaceInfo : nullptr,
                                     nPrinterNetworkType);
    return x;
}

bool CQELNetworkClient::LockClientPorts(ClientPortLock &lock)
{
    m_bLastExchangePortsBusy = false;
    switch (lock.Acquire(m_portWaitBound, m_portWaitHandler)) {
    case ClientPortLock::Result::Taken:
        return true;
    case ClientPortLock::Result::TimedOut:
        m_bLastExchangePortsBusy = true;
        WriteLog("CQELNetworkClient : another search or setting on this PC kept the client ports for %lld ms, "
                 "nothing sent",
                 static_cast<long long>(m_portWaitBound.count()));
        return false;
    case ClientPortLock::Result::Failed:
        break;
    }
    // No lock to be had at all: the exchange runs as it did before there was one.
    WriteLog("CQELNetworkClient : no lock on the client ports, going on without it");
    return true;
}

void CQELNetworkClient::ReleaseSettingSocket()
{
    if (m_setting && m_setting->m_socketDes != 0) {
        CloseSocket(*m_setting);
        sleepMs(SOCKET_REOPEN_PAUSE_MS);
    }
    m_setting.reset();
}

int CQELNetworkClient::MergeDiscovery(const ExchangeContext &x)
{
    for (auto it = x.ethernetInfoMap.cbegin(); it != x.ethernetInfoMap.cend(); ++it)
        if (!m_ethernetInfoMap.contains(it.key()))
            m_ethernetInfoMap.insert(it.key(), it.value());
    for (auto it = x.wlanInfoMap.cbegin(); it != x.wlanInfoMap.cend(); ++it)
        if (!m_WLanInfoMap.contains(it.key()))
            m_WLanInfoMap.insert(it.key(), it.value());
    // Alone, a discovery has no other interface's answers to defer to.
    for (auto it = x.ethernetOtherMap.cbegin(); it != x.ethernetOtherMap.cend(); ++it)
        if (!m_ethernetInfoMap.contains(it.key()))
            m_ethernetInfoMap.insert(it.key(), it.value());
    for (auto it = x.wlanOtherMap.cbegin(); it != x.wlanOtherMap.cend(); ++it)
        if (!m_WLanInfoMap.contains(it.key()))
            m_WLanInfoMap.insert(it.key(), it.value());
    if (x.bytes + x.otherBytes <= 0)
        return 0;
    return x.nPrinterNetworkType == QEL_WIRED_PRINTER ? int(m_ethernetInfoMap.size())
        : x.nPrinterNetworkType == QEL_WIRELESS_PRINTER ? int(m_WLanInfoMap.size())
                                                        : 0;
}

namespace {

// A UDP socket with the options every exchange uses; -1 (logged) on failure.
int OpenExchangeSocket()
{
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd == 0) {
        // 0 means "no socket" here: move it off descriptor 0.
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 1);
        ::close(fd);
        fd = moved;
    }
    if (fd < 0) {
        WriteLog("%s, (%d)", "Could not create socket.", errno);
        return -1;
    }
    const int on = 1;
    timeval timeout{};
    timeout.tv_usec = FIRST_DATAGRAM_TIMEOUT_MS * 1000;
    const char *failure = nullptr;
    if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        failure = "setsockopt failed for BROADCAST";
    else if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0)
        failure = "setsockopt failed for timeout";
    else if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        failure = "setsockopt failed for SO_REUSEADDR";
    if (!failure) {
        // Not fatal: the default buffer works, only with less slack.
        const int size = RECEIVE_SOCKET_BUFFER;
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size) != 0)
            WriteLog("%s, (%d)", "setsockopt failed for SO_RCVBUF", errno);
        // Where each datagram came in and what it was sent to: that tells
        // whose request a reply answers. Without it every datagram counts.
        if (::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0)
            WriteLog("%s, (%d)", "setsockopt failed for IP_PKTINFO", errno);
    }
    if (failure) {
        WriteLog("%s, (%d)", failure, errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool CQELNetworkClient::CreateSocket(ExchangeContext &x)
{
    ExchangeLogScope scope("CQELNetworkClient::CreateSocket", x.logDetail);
    if (x.m_socketDes != 0)
        CloseSocket(x);
    const int fd = OpenExchangeSocket();
    if (fd < 0)
        return false;
    x.m_socketDes = fd;
    return true;
}

bool CQELNetworkClient::BindSocket(ExchangeContext &x)
{
    ExchangeLogScope scope("CQELNetworkClient::BindSocket", x.logDetail);
    WriteLog("CQELNetworkClient::BindSocket : nLocalNetworkInterface = %d, nPrinterNetworkType = %d",
             x.nLocalNetworkInterface, x.nPrinterNetworkType);
    if (x.m_socketDes == 0) {
        return false;
    }
    if (!x.bKnownInterface) {
        WriteLog("Could not find the network information.");
        return false;
    }
    const _LOCAL_INTERFACE_INFO_ &info = x.interfaceInfo;
    x.clientInfo = {};
    x.serverInfo = {};
    std::memcpy(x.clientInfo.addr, info.byIpAdr, 4);
    x.clientInfo.port = clientPort(x.nPrinterNetworkType);
    std::memcpy(x.serverInfo.addr, info.byBroadcastAdr, 4);
    x.serverInfo.port = serverPort(x.nPrinterNetworkType);

    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(x.clientInfo.port);
    std::memcpy(&local.sin_addr, x.clientInfo.addr, 4);
    x.m_nBoundInterface = -1;
#ifdef SO_BINDTODEVICE
    // A socket bound to the interface's own address misses replies sent to
    // the subnet's broadcast address. Bound to the wildcard address and
    // tied to the device it sees both, and only from this device. A
    // labelled address ("eth0:1") is tied to its device ("eth0").
    const QByteArray device = DeviceNameOf(info);
    if (!device.isEmpty()) {
        if (::setsockopt(x.m_socketDes, SOL_SOCKET, SO_BINDTODEVICE, device.constData(), socklen_t(device.size()))
            == 0) {
            local.sin_addr.s_addr = htonl(INADDR_ANY);
            x.m_nBoundInterface = info.nIndex > 0 ? info.nIndex : int(if_nametoindex(device.constData()));
        } else {
            WriteLog("CQELNetworkClient::BindSocket : SO_BINDTODEVICE %s failed (%d), binding the address",
                     device.constData(), errno);
        }
    }
#endif
    if (::bind(x.m_socketDes, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        WriteLog("%s, (%d)", "Cannot bind address to socket.", errno);
        ::close(x.m_socketDes);
        x.m_socketDes = 0;
        return false;
    }
    if (local.sin_addr.s_addr == htonl(INADDR_ANY)) {
        // Not fatal: without it, replies to our address that come in on
        // another link are missed, as before.
        const int fd = OpenExchangeSocket();
        sockaddr_in own = local;
        std::memcpy(&own.sin_addr, x.clientInfo.addr, 4);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&own), sizeof own) == 0) {
            x.m_unicastDes = fd;
        } else {
            if (fd >= 0) {
                WriteLog("CQELNetworkClient::BindSocket : own address not bound (%d)", errno);
                ::close(fd);
            }
        }
    }
    WriteLog("CQELNetworkClient::BindSocket : client = %s:%u, server = %s:%u, device = %d%s",
             qPrintable(AddressText(x.clientInfo.addr)), unsigned(x.clientInfo.port),
             qPrintable(AddressText(x.serverInfo.addr)), unsigned(x.serverInfo.port), x.m_nBoundInterface,
             x.m_unicastDes != 0 ? ", own address too" : "");
    return true;
}

void CQELNetworkClient::CloseSocket(ExchangeContext &x)
{
    ExchangeLogScope scope("CQELNetworkClient::CloseSocket", x.logDetail);
    if (x.m_socketDes != 0)
        ::close(x.m_socketDes);
    if (x.m_unicastDes != 0)
        ::close(x.m_unicastDes);
    x.m_socketDes = 0;
    x.m_unicastDes = 0;
    x.m_nBoundInterface = -1;
}

int CQELNetworkClient::SendData(ExchangeContext &x, const char *pData, int nDataLength)
{
    ExchangeLogScope scope("CQELNetworkClient::SendData", x.logDetail);
    if (x.m_socketDes == 0 || !pData || nDataLength <= 0) {
        WriteLog("CQELNetworkClient::SendData : nothing to send");
        return 0;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(x.serverInfo.port);
    std::memcpy(&to.sin_addr, x.serverInfo.addr, 4);
    iovec iov{const_cast<char *>(pData), size_t(nDataLength)};
    msghdr msg{};
    msg.msg_name = &to;
    msg.msg_namelen = sizeof to;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
#ifdef IP_PKTINFO
    // Bound to the wildcard address, the request must still leave from the
    // interface's own address.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    if (x.m_nBoundInterface > 0) {
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        cmsghdr *c = CMSG_FIRSTHDR(&msg);
        c->cmsg_level = IPPROTO_IP;
        c->cmsg_type = IP_PKTINFO;
        c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo pkt{};
        pkt.ipi_ifindex = x.m_nBoundInterface;
        std::memcpy(&pkt.ipi_spec_dst, x.clientInfo.addr, 4);
        std::memcpy(CMSG_DATA(c), &pkt, sizeof pkt);
    }
#endif
    const ssize_t sent = ::sendmsg(x.m_socketDes, &msg, 0);
    if (sent < 0) {
        WriteLog("%s (%d)", "Error transmitting data.", errno);
        return 0;
    }
    WriteLog("CQELNetworkClient::SendData : %d bytes to %s:%u", int(sent), qPrintable(AddressText(x.serverInfo.addr)),
             unsigned(x.serverInfo.port));
    return int(sent);
}

bool CQELNetworkClient::StoreDatagram(ExchangeContext &x, const char *data, qsizetype length, bool forOther)
{
    // Repeated replies are the common case: they are dropped on a numeric
    // key without building the MAC text. A reply goes into the table of its
    // own type, whatever request it answered.
    const DiscoveryReply reply = ParseDiscoveryReply(data, length, quint8(x.nLocalNetworkInterface));
    const quint64 tier = forOther ? OTHER_TIER : 0;
    quint64 k = 0;
    if (reply.nPrinterNetworkType == QEL_WIRED_PRINTER) {
        k = macKey(reply.ethernet.MacAddr);
        if (x.seenWired.contains(k | tier))
            return true;
        x.seenWired.insert(k | tier);
        (forOther ? x.ethernetOtherMap : x.ethernetInfoMap).insert(MacText(reply.ethernet.MacAddr), reply.ethernet);
    } else if (reply.nPrinterNetworkType == QEL_WIRELESS_PRINTER) {
        k = macKey(reply.wlan.MacAddr);
        if (x.seenWireless.contains(k | tier))
            return true;
        x.seenWireless.insert(k | tier);
        (forOther ? x.wlanOtherMap : x.wlanInfoMap).insert(MacText(reply.wlan.MacAddr), reply.wlan);
    } else {
        return false;
    }
    if (x.tally)
        x.unpublished.push_back((quint64(reply.nPrinterNetworkType) << 48) | k);
    return true;
}

void CQELNetworkClient::PublishProgress(ExchangeContext &x)
{
    if (!x.tally || x.unpublished.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(x.tally->mutex);
        for (quint64 key : x.unpublished)
            x.tally->printers.insert(key);
    }
    x.unpublished.clear();
}

// Waits until the deadline for datagrams; as soon as any are waiting, reads
// every one of them (never pausing while one is waiting) and returns once
// one of them was an answer meant for this exchange. Returns the number of
// those; *bytes grows by the size of every datagram meant for us. Datagrams
// meant for another interface are kept apart and do not end the wait; nor
// does anything that is not an answer. With a wait given (a setting) the
// datagrams are only checked for confirmations.
int CQELNetworkClient::ReadWaitingDatagrams(ExchangeContext &x, qint64 deadlineMs, int *bytes, ConfirmationWait *wait)
{
    for (;;) {
        if (!WaitReadable(x, deadlineMs))
            return 0;
        bool failed = false;
        const int answers = ReadDatagramBatches(x, bytes, wait, &failed);
        // Readable but nothing to read: the kernel dropped a datagram with a
        // bad checksum after waking us (see select(2)). That is "nothing yet",
        // not the quiet period: wait on until the same deadline. So are
        // datagrams meant for another interface, and junk.
        PublishProgress(x);
        if (answers > 0 || failed)
            return answers;
    }
}

bool CQELNetworkClient::WaitReadable(ExchangeContext &x, qint64 deadlineMs)
{
    for (;;) {
        const qint64 left = deadlineMs - nowMs();
        if (left <= 0)
            return false;
        pollfd p[2] = {{x.m_socketDes, POLLIN, 0}, {x.m_unicastDes, POLLIN, 0}};
        const int n = ::poll(p, x.m_unicastDes != 0 ? 2 : 1, int(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            WriteLog("%s (%d)", "Error receiving data.", errno);
            return false;
        }
        return n > 0;
    }
}

int CQELNetworkClient::ReadDatagramBatches(ExchangeContext &x, int *bytes, ConfirmationWait *wait, bool *failed)
{
    int answers = 0;
    for (const int fd : {x.m_socketDes, x.m_unicastDes}) {
        if (fd == 0)
            continue;
        // Everything on the socket of our own address was sent to us.
        const bool ownAddressSocket = fd == x.m_unicastDes;
        bool more = true;
        while (more) {
            // Up to a batch of datagrams per call: a burst of replies is
            // taken off the socket faster than printers can fill it.
            mmsghdr msgs[RECEIVE_BATCH];
            iovec iovs[RECEIVE_BATCH];
            sockaddr_in from[RECEIVE_BATCH];
            alignas(cmsghdr) char control[RECEIVE_BATCH][CMSG_SPACE(sizeof(in_pktinfo))];
            for (int i = 0; i < RECEIVE_BATCH; ++i) {
                iovs[i] = {x.receiveBuffers[i], RECEIVE_BUFFER_SIZE};
                msgs[i] = {};
                msgs[i].msg_hdr.msg_name = &from[i];
                msgs[i].msg_hdr.msg_namelen = sizeof from[i];
                msgs[i].msg_hdr.msg_iov = &iovs[i];
                msgs[i].msg_hdr.msg_iovlen = 1;
                msgs[i].msg_hdr.msg_control = control[i];
                msgs[i].msg_hdr.msg_controllen = sizeof control[i];
            }
            const int got = x.receiveBatch ? x.receiveBatch(fd, msgs, RECEIVE_BATCH)
                                           : ::recvmmsg(fd, msgs, RECEIVE_BATCH, MSG_DONTWAIT, nullptr);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    WriteLog("%s (%d)", "Error receiving data.", errno);
                    *failed = true;
                }
                break;
            }
            more = got == RECEIVE_BATCH;
            for (int i = 0; i < got; ++i) {
                const msghdr &h = msgs[i].msg_hdr;
                bool forUs = true;
                if (!ownAddressSocket) {
                    for (cmsghdr *c = CMSG_FIRSTHDR(&h); c; c = CMSG_NXTHDR(const_cast<msghdr *>(&h), c)) {
                        if (c->cmsg_level != IPPROTO_IP || c->cmsg_type != IP_PKTINFO)
                            continue;
                        in_pktinfo pkt;
                        std::memcpy(&pkt, CMSG_DATA(c), sizeof pkt);
                        forUs = x.addressing.IsForThisInterface(ntohl(pkt.ipi_addr.s_addr),
                                                                ntohl(from[i].sin_addr.s_addr));
                    }
                }
                if (forUs) {
                    // Every receive remembers its sender: a second setting
                    // attempt goes there.
                    std::memcpy(x.serverInfo.addr, &from[i].sin_addr, 4);
                    x.serverInfo.port = ntohs(from[i].sin_port);
                }
                if (h.msg_flags & MSG_TRUNC) {
                    // Larger than any reply: skipped, the collection goes on.
                    WriteLog("%s (%d)", "Error receiving data.", int(EMSGSIZE));
                    continue;
                }
                const qsizetype length = qsizetype(msgs[i].msg_len);
                if (forUs) {
                    *bytes += int(length);
                    ++x.datagrams;
                } else {
                    x.otherBytes += int(length);
                    ++x.otherDatagrams;
                }
                if (wait) {
                    // A confirmation meant for another interface's setting
                    // is not ours; nor is one for another printer, however
                    // it got here (late from the printer before, forged).
                    quint8 confirmedMac[6];
                    if (forUs && ParseSettingConfirmation(x.receiveBuffers[i], length, confirmedMac)) {
                        ++answers;
                        if (wait->bMacKnown && std::memcmp(confirmedMac, wait->mac, 6) == 0) {
                            wait->bConfirmed = true;
                            return answers;
                        }
                        ++wait->nOthers;
                        WriteLog("CQELNetworkClient::ReceiveSettingResultData : confirmation for %s from %s ignored",
                                 qPrintable(MacText(confirmedMac)), qPrintable(AddressText(x.serverInfo.addr)));
                    }
                } else if (StoreDatagram(x, x.receiveBuffers[i], length, !forUs) && forUs) {
                    ++answers;
                }
            }
        }
    }
    return answers;
}

void CQELNetworkClient::RunDiscovery(ExchangeContext &x)
{
    x.bytes = 0;
    x.datagrams = 0;
    x.otherBytes = 0;
    x.otherDatagrams = 0;
    if (!CreateSocket(x))
        return;
    if (!BindSocket(x)) {
        CloseSocket(x);
        return;
    }
    // Requests always go to the broadcast address, even when a reply read
    // between the sends has already put its sender into serverInfo.
    const SocketAddress broadcast = x.serverInfo;
    const QByteArray request = DiscoveryRequest(x.nPrinterNetworkType);
    CollectionDeadline deadline(nowMs(), FIRST_DATAGRAM_TIMEOUT_MS, DISCOVERY_QUIET_MS, DISCOVERY_BOUND_MS);
    for (int i = 0; i < REQUEST_REPEATS; ++i) {
        if (!request.isEmpty()) {
            const SocketAddress lastSender = x.serverInfo;
            x.serverInfo = broadcast;
            SendData(x, request.constData(), int(request.size()));
            x.serverInfo = lastSender;
        }
        // The pause between sends is spent reading replies, so that a burst
        // from many printers never overflows the socket buffer.
        const qint64 pauseEnd = nowMs() + REQUEST_INTERVAL_MS;
        while (nowMs() < pauseEnd) {
            if (ReadWaitingDatagrams(x, pauseEnd, &x.bytes, nullptr) > 0)
                deadline.Answered(nowMs());
        }
    }
    ReceiveResponseData(x, deadline);
    CloseSocket(x);
}

int CQELNetworkClient::SearchPrinter(int nLocalNetworkInterface, int nPrinterNetworkType)
{
    if (m_searchObserver)
        m_searchObserver(nLocalNetworkInterface, nPrinterNetworkType);
    ReleaseSettingSocket();
    const std::unique_ptr<ExchangeContext> x = NewExchange(nLocalNetworkInterface, nPrinterNetworkType);
    ExchangeLogScope scope("CQELNetworkClient::SearchPrinter", x->logDetail);
    WriteLog("CQELNetworkClient::SearchPrinter : nLocalNetworkInterface = %d, nPrinterNetworkType = %d",
             nLocalNetworkInterface, nPrinterNetworkType);
    m_bLastExchangePortsBusy = false;
    ClientPortLock lock;
    // An index that is not in the table binds nothing: no need to wait.
    if (x->bKnownInterface && !LockClientPorts(lock))
        return 0;
    RunDiscovery(*x);
    lock.Release();
    const int result = MergeDiscovery(*x);
    WriteLog("CQELNetworkClient::SearchPrinter : nLocalNetworkInterface = %d, nPrinterNetworkType = %d, "
             "datagrams = %d, bytes = %d, wired = %d, wireless = %d, result = %d",
             nLocalNetworkInterface, nPrinterNetworkType, x->datagrams, x->bytes, int(m_ethernetInfoMap.size()),
             int(m_WLanInfoMap.size()), result);
    return result;
}

void CQELNetworkClient::RunDiscoveryOnThread(ExchangeContext &x)
{
    ExchangeLogScope scope("CQELNetworkClient::SearchPrinter", x.logDetail);
    WriteLog("CQELNetworkClient::SearchPrinter : nLocalNetworkInterface = %d, nPrinterNetworkType = %d",
             x.nLocalNetworkInterface, x.nPrinterNetworkType);
    RunDiscovery(x);
    WriteLog("CQELNetworkClient::SearchPrinter : nLocalNetworkInterface = %d, nPrinterNetworkType = %d, "
             "datagrams = %d, bytes = %d, found wired = %d, wireless = %d; for other interfaces datagrams = %d, "
             "bytes = %d, wired = %d, wireless = %d",
             x.nLocalNetworkInterface, x.nPrinterNetworkType, x.datagrams, x.bytes, int(x.ethernetInfoMap.size()),
             int(x.wlanInfoMap.size()), x.otherDatagrams, x.otherBytes, int(x.ethernetOtherMap.size()),
             int(x.wlanOtherMap.size()));
}

namespace {

// Runs on the thread that started the discoveries until all of them have
// ended, reporting the count of distinct printers whenever it grew, at most
// once per PROGRESS_INTERVAL. The callback runs without the lock held.
void WaitForDiscoveries(SearchTally &tally, const SearchProgress &progress)
{
    using Clock = std::chrono::steady_clock;
    int reported = 0;
    Clock::time_point lastReport = Clock::now() - PROGRESS_INTERVAL;
    std::unique_lock<std::mutex> lock(tally.mutex);
    for (;;) {
        const bool ended =
            tally.ended.wait_until(lock, Clock::now() + PROGRESS_INTERVAL, [&] { return tally.running == 0; });
        const int count = int(tally.printers.size());
        if (progress && count > reported) {
            lock.unlock();
            // Only the end comes sooner than an interval after the last report.
            std::this_thread::sleep_until(lastReport + PROGRESS_INTERVAL);
            lastReport = Clock::now();
            reported = count;
            progress(count);
            lock.lock();
        }
        if (ended)
            return;
    }
}

} // namespace

bool CQELNetworkClient::SharePort(const ExchangeContext &a, const ExchangeContext &b)
{
    if (a.nPrinterNetworkType != b.nPrinterNetworkType)
        return false;
    if (a.interfaceInfo.nIndex > 0 && a.interfaceInfo.nIndex == b.interfaceInfo.nIndex)
        return true;
    const QByteArray device = DeviceNameOf(a.interfaceInfo);
    if (!device.isEmpty() && device == DeviceNameOf(b.interfaceInfo))
        return true;
    return std::memcmp(a.interfaceInfo.byIpAdr, b.interfaceInfo.byIpAdr, 4) == 0;
}

std::vector<std::vector<int>> CQELNetworkClient::ChainsSharingPorts(const std::vector<ExchangeContext *> &exchanges)
{
    // Union-find: A shares with B and B with C puts all three in one chain,
    // even when A and C share nothing directly.
    const int n = int(exchanges.size());
    std::vector<int> parent(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        parent[size_t(i)] = i;
    const auto root = [&](int i) {
        while (parent[size_t(i)] != i)
            i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        return i;
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (SharePort(*exchanges[size_t(i)], *exchanges[size_t(j)])) {
                const int a = root(i), b = root(j);
                if (a != b)
                    parent[size_t(std::max(a, b))] = std::min(a, b);
            }
    std::vector<std::vector<int>> chains;
    std::vector<int> chainOfRoot(size_t(n), -1);
    for (int i = 0; i < n; ++i) {
        const int r = root(i);
        if (chainOfRoot[size_t(r)] < 0) {
            chainOfRoot[size_t(r)] = int(chains.size());
            chains.emplace_back();
        }
        chains[size_t(chainOfRoot[size_t(r)])].push_back(i);
    }
    return chains;
}

void CQELNetworkClient::SetConcurrentEntries(const std::vector<ExchangeContext *> &exchanges,
                                             const std::vector<std::vector<int>> &chains) const
{
    for (size_t c = 0; c < chains.size(); ++c) {
        QSet<int> concurrent;
        for (size_t o = 0; o < chains.size(); ++o)
            if (o != c)
                for (int i : chains[o])
                    concurrent.insert(exchanges[size_t(i)]->nLocalNetworkInterface);
        for (int i : chains[c]) {
            ExchangeContext &x = *exchanges[size_t(i)];
            x.addressing = ReplyAddressing(m_InterfaceInfo, x.nLocalNetworkInterface, concurrent);
        }
    }
}

QList<int> CQELNetworkClient::MergeDiscoveries(const std::vector<ExchangeContext *> &discoveries)
{
    // Who keeps each printer: the first discovery, in the order of the
    // calls, that had it as an answer to its own request; only when none
    // had, the first that heard it at all (a printer whose answers were all
    // sent to another interface's addresses, seen from a link where that
    // interface is not).
    const auto owners = [&](auto member, auto otherMember) {
        QHash<QString, std::pair<int, bool>> owner; // discovery, from its own answers
        for (int k = 0; k < int(discoveries.size()); ++k)
            for (auto it = (discoveries[size_t(k)]->*member).cbegin(); it != (discoveries[size_t(k)]->*member).cend();
                 ++it)
                if (!owner.contains(it.key()))
                    owner.insert(it.key(), {k, true});
        for (int k = 0; k < int(discoveries.size()); ++k)
            for (auto it = (discoveries[size_t(k)]->*otherMember).cbegin();
                 it != (discoveries[size_t(k)]->*otherMember).cend(); ++it)
                if (!owner.contains(it.key()))
                    owner.insert(it.key(), {k, false});
        return owner;
    };
    const auto wiredOwner = owners(&ExchangeContext::ethernetInfoMap, &ExchangeContext::ethernetOtherMap);
    const auto wirelessOwner = owners(&ExchangeContext::wlanInfoMap, &ExchangeContext::wlanOtherMap);
    std::vector<std::vector<std::pair<QString, bool>>> wiredOf(discoveries.size()), wirelessOf(discoveries.size());
    for (auto it = wiredOwner.cbegin(); it != wiredOwner.cend(); ++it)
        wiredOf[size_t(it->first)].push_back({it.key(), it->second});
    for (auto it = wirelessOwner.cbegin(); it != wirelessOwner.cend(); ++it)
        wirelessOf[size_t(it->first)].push_back({it.key(), it->second});

    QList<int> totals;
    for (size_t k = 0; k < discoveries.size(); ++k) {
        const ExchangeContext &x = *discoveries[k];
        bool keptOthers = false;
        for (const auto &[key, own] : wiredOf[k]) {
            keptOthers = keptOthers || !own;
            if (!m_ethernetInfoMap.contains(key))
                m_ethernetInfoMap.insert(key, own ? x.ethernetInfoMap.value(key) : x.ethernetOtherMap.value(key));
        }
        for (const auto &[key, own] : wirelessOf[k]) {
            keptOthers = keptOthers || !own;
            if (!m_WLanInfoMap.contains(key))
                m_WLanInfoMap.insert(key, own ? x.wlanInfoMap.value(key) : x.wlanOtherMap.value(key));
        }
        // As one after the other: nothing received for this discovery, 0.
        int total = 0;
        if (x.bytes > 0 || keptOthers)
            total = x.nPrinterNetworkType == QEL_WIRED_PRINTER ? int(m_ethernetInfoMap.size())
                : x.nPrinterNetworkType == QEL_WIRELESS_PRINTER ? int(m_WLanInfoMap.size())
                                                                : 0;
        totals.append(total);
    }
    return totals;
}

QList<int> CQELNetworkClient::SearchAllInterfaces(const SearchProgress &progress)
{
    LogScope scope("CQELNetworkClient::SearchAllInterfaces");
    const int interfaces = int(m_InterfaceInfo.size());
    WriteLog("CQELNetworkClient::SearchAllInterfaces : interfaces = %d", interfaces);
    // In the order of the calls of a search one discovery after the other.
    std::vector<std::unique_ptr<ExchangeContext>> discoveries;
    for (int i = 0; i < interfaces; ++i) {
        for (const int type : {QEL_WIRED_PRINTER, QEL_WIRELESS_PRINTER}) {
            if (m_searchObserver)
                m_searchObserver(i, type);
            discoveries.push_back(NewExchange(i, type));
        }
    }
    m_bLastExchangePortsBusy = false;
    if (discoveries.empty())
        return {};
    ReleaseSettingSocket();
    // Held until every discovery's sockets are closed (the threads joined).
    ClientPortLock lock;
    if (!LockClientPorts(lock))
        return QList<int>(qsizetype(discoveries.size()), 0);

    // Two sockets bound to the same port on the same device (a device with
    // two addresses) would split its unicast replies between them: the system
    // hands each to one socket only. Such discoveries form a chain that one
    // thread runs in the order above; every other discovery has its own.
    std::vector<ExchangeContext *> ordered;
    for (const auto &d : discoveries)
        ordered.push_back(d.get());
    const std::vector<std::vector<int>> chainIndexes = ChainsSharingPorts(ordered);
    SetConcurrentEntries(ordered, chainIndexes);
    std::vector<std::vector<ExchangeContext *>> chains;
    for (const auto &c : chainIndexes) {
        chains.emplace_back();
        for (int i : c)
            chains.back().push_back(ordered[size_t(i)]);
    }

    SearchTally tally;
    tally.running = int(chains.size());
    if (progress)
        for (const auto &d : discoveries)
            d->tally = &tally;
    const auto runChain = [&tally](const std::vector<ExchangeContext *> &chain) {
        for (ExchangeContext *d : chain)
            RunDiscoveryOnThread(*d);
        {
            std::lock_guard<std::mutex> lock(tally.mutex);
            --tally.running;
        }
        tally.ended.notify_all();
    };
    std::vector<std::thread> threads;
    threads.reserve(chains.size());
    std::vector<const std::vector<ExchangeContext *> *> notStarted;
    for (const auto &chain : chains) {
        try {
            threads.emplace_back(runChain, std::cref(chain));
        } catch (const std::system_error &e) {
            WriteLog("CQELNetworkClient::SearchAllInterfaces : no thread (%d), the discovery runs here",
                     e.code().value());
            notStarted.push_back(&chain);
        }
    }
    WriteLog("CQELNetworkClient::SearchAllInterfaces : discoveries = %d, threads = %d", int(discoveries.size()),
             int(threads.size()));
    for (const auto *chain : notStarted)
        runChain(*chain);
    WaitForDiscoveries(tally, progress);
    for (std::thread &t : threads)
        t.join();
    lock.Release();

    // Every thread has ended: the tables are merged in the order above.
    const QList<int> totals = MergeDiscoveries(ordered);
    for (size_t k = 0; k < discoveries.size(); ++k) {
        const auto &d = discoveries[k];
        WriteLog("CQELNetworkClient::SearchAllInterfaces : nLocalNetworkInterface = %d, nPrinterNetworkType = %d, "
                 "result = %d",
                 d->nLocalNetworkInterface, d->nPrinterNetworkType, totals.at(qsizetype(k)));
    }
    WriteLog("CQELNetworkClient::SearchAllInterfaces : wired = %d, wireless = %d", int(m_ethernetInfoMap.size()),
             int(m_WLanInfoMap.size()));
    return totals;
}

int CQELNetworkClient::ReceiveResponseData(ExchangeContext &x, CollectionDeadline &deadline)
{
    ExchangeLogScope scope("CQELNetworkClient::ReceiveResponseData", x.logDetail);
    if (x.m_socketDes == 0) {
        return 0;
    }
    const int bytesBefore = x.bytes;
    // Nothing yet: wait for a first reply as long as the receive time-out.
    // Afterwards the collection ends when the quiet period passes without one
    // (replies read while sending count), or at the discovery's bound.
    deadline.BeginCollecting(nowMs());
    while (ReadWaitingDatagrams(x, deadline.End(), &x.bytes, nullptr) > 0)
        deadline.Answered(nowMs());
    if (!deadline.HasAnswer())
        WriteLog("%s (%d)", "Error receiving data.", int(ETIMEDOUT));
    else if (deadline.BoundReached())
        WriteLog("CQELNetworkClient::ReceiveResponseData : replies kept coming, ended at the bound of %d ms",
                 DISCOVERY_BOUND_MS);
    // The whole discovery's counts, those read while sending included: the
    // same numbers as the discovery's own SearchPrinter line.
    WriteLog("CQELNetworkClient::ReceiveResponseData : nLocalNetworkInterface = %d, nPrinterNetworkType = %d, "
             "datagrams = %d, bytes = %d; for other interfaces datagrams = %d, bytes = %d",
             x.nLocalNetworkInterface, x.nPrinterNetworkType, x.datagrams, x.bytes, x.otherDatagrams, x.otherBytes);
    return x.bytes - bytesBefore;
}

bool CQELNetworkClient::ReceiveSettingResultData(ExchangeContext &x, const char *pData, int nDataLength)
{
    ExchangeLogScope scope("CQELNetworkClient::ReceiveSettingResultData", x.logDetail);
    if (x.m_socketDes == 0) {
        return false;
    }
    // Only the printer the command named can confirm it.
    ConfirmationWait wait;
    wait.bMacKnown = SettingCommandMac(pData, nDataLength, wait.mac);
    int bytes = 0;
    // Confirmations of other printers (a late one of the printer before)
    // keep the wait open as answers did; nothing else does, and nothing
    // keeps it past its bound.
    const qint64 start = nowMs();
    CollectionDeadline deadline(start, FIRST_DATAGRAM_TIMEOUT_MS, SETTING_QUIET_MS, SETTING_WAIT_BOUND_MS);
    deadline.BeginCollecting(start);
    while (ReadWaitingDatagrams(x, deadline.End(), &bytes, &wait) > 0 && !wait.bConfirmed)
        deadline.Answered(nowMs());
    // Nothing at all within the receive time-out: the printer stayed silent.
    if (!wait.bConfirmed && bytes == 0)
        WriteLog("%s (%d)", "Error receiving data.", int(ETIMEDOUT));
    WriteLog("CQELNetworkClient::ReceiveSettingResultData : mac = %s, confirmed = %d, other confirmations = %d",
             wait.bMacKnown ? qPrintable(MacText(wait.mac)) : "none", wait.bConfirmed, wait.nOthers);
    return wait.bConfirmed;
}

bool CQELNetworkClient::SetCorvaneInfo(int nLocalNetworkInterface, int nPrinterNetworkType, const char *pData,
                                       int nDataLength)
{
    const auto entry = m_InterfaceInfo.constFind(nLocalNetworkInterface);
    ExchangeLogScope scope("CQELNetworkClient::SetCorvaneInfo",
                           ExchangeLogDetail(nLocalNetworkInterface,
                                     entry != m_InterfaceInfo.constEnd() ? &entry.value() : nullptr,
                                     nPrinterNetworkType));
    WriteLog("CQELNetworkClient::SetCorvaneInfo : nLocalNetworkInterface = %d, nPrinterNetworkType = %d, nDataLength = %d",
             nLocalNetworkInterface, nPrinterNetworkType, nDataLength);
    m_bLastSettingConfirmed = false;
    m_nLastSettingSends = 0;
    m_bLastExchangePortsBusy = false;
    if (!pData || nDataLength <= 0) {
        return false;
    }
    ReleaseSettingSocket();
    m_setting = NewExchange(nLocalNetworkInterface, nPrinterNetworkType);
    ExchangeContext &x = *m_setting;
    ClientPortLock lock;
    if (x.bKnownInterface && !LockClientPorts(lock))
        return false;
    if (!CreateSocket(x) || !BindSocket(x)) {
        return false;
    }
    const bool sent = RunSetting(x, pData, nDataLength, &m_bLastSettingConfirmed, &m_nLastSettingSends);
    // Closed before the lock goes: a socket left bound to the client port
    // would take replies meant for the next program's search.
    CloseSocket(x);
    WriteLog("CQELNetworkClient::SetCorvaneInfo : sent = %d, sends = %d, confirmed = %d", sent,
             m_nLastSettingSends, m_bLastSettingConfirmed);
    return sent;
}

bool CQELNetworkClient::RunSetting(ExchangeContext &x, const char *pData, int nDataLength, bool *confirmed, int *sends)
{
    *confirmed = false;
    *sends = 0;
    bool sent = false;
    for (int attempt = 0; attempt < SETTING_ATTEMPTS; ++attempt) {
        // The second attempt goes to the sender of the last datagram, if any.
        if (SendData(x, pData, nDataLength) <= 0)
            continue;
        sent = true;
        ++*sends;
        sleepMs(SETTING_PAUSE_MS);
        if (ReceiveSettingResultData(x, pData, nDataLength)) {
            *confirmed = true;
            break;
        }
    }
    return sent;
}

void CQELNetworkClient::SetCorvaneInfoAll(QList<SettingJob> &jobs, const std::function<void(int index)> &done)
{
    LogScope scope("CQELNetworkClient::SetCorvaneInfoAll");
    WriteLog("CQELNetworkClient::SetCorvaneInfoAll : jobs = %d", int(jobs.size()));
    m_bLastExchangePortsBusy = false;
    if (jobs.isEmpty())
        return;
    ReleaseSettingSocket();
    // Held until every chain's thread has been joined.
    ClientPortLock lock;
    if (!LockClientPorts(lock)) {
        for (int i = 0; i < int(jobs.size()); ++i) {
            jobs[i].bSent = false;
            jobs[i].bConfirmed = false;
            jobs[i].nSends = 0;
            if (done)
                done(i);
        }
        return;
    }
    std::vector<std::unique_ptr<ExchangeContext>> exchanges;
    for (const SettingJob &job : jobs)
        exchanges.push_back(NewExchange(job.nLocalNetworkInterface, job.nPrinterNetworkType));
    // Chains of job indexes, each in list order. A confirmation meant for
    // an interface of another chain is not taken by this one.
    std::vector<ExchangeContext *> ordered;
    for (const auto &x : exchanges)
        ordered.push_back(x.get());
    const std::vector<std::vector<int>> chains = ChainsSharingPorts(ordered);
    SetConcurrentEntries(ordered, chains);

    std::mutex mutex;
    std::condition_variable ended;
    std::vector<char> finished(size_t(jobs.size()), 0);
    // The threads write only their own jobs' results and exchanges.
    SettingJob *const results = jobs.data();
    const auto runChain = [&](const std::vector<int> &chain) {
        for (size_t k = 0; k < chain.size(); ++k) {
            const int i = chain[k];
            ExchangeContext &x = *exchanges[size_t(i)];
            SettingJob &job = results[i];
            ExchangeLogScope jobScope("CQELNetworkClient::SetCorvaneInfo", x.logDetail);
            WriteLog("CQELNetworkClient::SetCorvaneInfo : job = %d, nLocalNetworkInterface = %d, "
                     "nPrinterNetworkType = %d, nDataLength = %d",
                     i, job.nLocalNetworkInterface, job.nPrinterNetworkType, int(job.command.size()));
            bool opened = false;
            if (!job.command.isEmpty() && CreateSocket(x)) {
                opened = true;
                if (BindSocket(x))
                    job.bSent = RunSetting(x, job.command.constData(), int(job.command.size()), &job.bConfirmed,
                                           &job.nSends);
                CloseSocket(x);
            }
            WriteLog("CQELNetworkClient::SetCorvaneInfo : job = %d, sent = %d, sends = %d, confirmed = %d", i,
                     job.bSent, job.nSends, job.bConfirmed);
            {
                std::lock_guard<std::mutex> lock(mutex);
                finished[size_t(i)] = 1;
            }
            ended.notify_all();
            // As when the next socket replaces one still open.
            if (opened && k + 1 < chain.size())
                sleepMs(SOCKET_REOPEN_PAUSE_MS);
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(chains.size());
    std::vector<const std::vector<int> *> notStarted;
    for (const auto &chain : chains) {
        try {
            threads.emplace_back(runChain, std::cref(chain));
        } catch (const std::system_error &e) {
            WriteLog("CQELNetworkClient::SetCorvaneInfoAll : no thread (%d), the chain runs here", e.code().value());
            notStarted.push_back(&chain);
        }
    }
    WriteLog("CQELNetworkClient::SetCorvaneInfoAll : chains = %d, threads = %d", int(chains.size()),
             int(threads.size()));
    for (const auto *chain : notStarted)
        runChain(*chain);
    for (int next = 0; next < int(jobs.size()); ++next) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            ended.wait(lock, [&] { return finished[size_t(next)] != 0; });
        }
        if (done)
            done(next);
    }
    for (std::thread &t : threads)
        t.join();
}
