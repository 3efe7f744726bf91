#include "UdpExchange.h"

#include "DiagnosticLog.h"
#include "LocalInterfaces.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

const int RECEIVE_TIMED_OUT_ERROR = ETIMEDOUT;

namespace {

// Receive buffer asked for: the stock Linux limit (net.core.rmem_max), so the
// socket gets the same room on every machine; the system may grant less.
constexpr int RECEIVE_SOCKET_BUFFER = 212992;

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

UdpExchange::~UdpExchange()
{
    if (m_socketDes != 0)
        ::close(m_socketDes);
    if (m_unicastDes != 0)
        ::close(m_unicastDes);
}

bool UdpExchange::CreateSocket()
{
    ExchangeLogScope scope("CQELNetworkClient::CreateSocket", logDetail);
    if (m_socketDes != 0)
        CloseSocket();
    const int fd = OpenExchangeSocket();
    if (fd < 0)
        return false;
    m_socketDes = fd;
    return true;
}

bool UdpExchange::BindSocket()
{
    ExchangeLogScope scope("CQELNetworkClient::BindSocket", logDetail);
    WriteLog("CQELNetworkClient::BindSocket : nLocalNetworkInterface = %d, nPrinterNetworkType = %d",
             nLocalNetworkInterface, nPrinterNetworkType);
    if (!PrepareAddresses())
        return false;
    const _LOCAL_INTERFACE_INFO_ &info = interfaceInfo;

    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(clientInfo.port);
    std::memcpy(&local.sin_addr, clientInfo.addr, 4);
    m_nBoundInterface = -1;
#ifdef SO_BINDTODEVICE
    // A socket bound to the interface's own address misses replies sent to
    // the subnet's broadcast address. Bound to the wildcard address and
    // tied to the device it sees both, and only from this device. A
    // labelled address ("eth0:1") is tied to its device ("eth0").
    const QByteArray device = DeviceNameOf(info);
    if (!device.isEmpty()) {
        if (::setsockopt(m_socketDes, SOL_SOCKET, SO_BINDTODEVICE, device.constData(), socklen_t(device.size()))
            == 0) {
            local.sin_addr.s_addr = htonl(INADDR_ANY);
            m_nBoundInterface = info.nIndex > 0 ? info.nIndex : int(if_nametoindex(device.constData()));
        } else {
            WriteLog("CQELNetworkClient::BindSocket : SO_BINDTODEVICE %s failed (%d), binding the address",
                     device.constData(), errno);
        }
    }
#endif
    if (::bind(m_socketDes, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        WriteLog("%s, (%d)", "Cannot bind address to socket.", errno);
        ::close(m_socketDes);
        m_socketDes = 0;
        return false;
    }
    if (local.sin_addr.s_addr == htonl(INADDR_ANY)) {
        // Not fatal: without it, replies to our address that come in on
        // another link are missed, as before.
        const int fd = OpenExchangeSocket();
        sockaddr_in own = local;
        std::memcpy(&own.sin_addr, clientInfo.addr, 4);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&own), sizeof own) == 0) {
            m_unicastDes = fd;
        } else {
            if (fd >= 0) {
                WriteLog("CQELNetworkClient::BindSocket : own address not bound (%d)", errno);
                ::close(fd);
            }
        }
    }
    WriteLog("CQELNetworkClient::BindSocket : client = %s:%u, server = %s:%u, device = %d%s",
             qPrintable(AddressText(clientInfo.addr)), unsigned(clientInfo.port),
             qPrintable(AddressText(serverInfo.addr)), unsigned(serverInfo.port), m_nBoundInterface,
             m_unicastDes != 0 ? ", own address too" : "");
    return true;
}

void UdpExchange::CloseSocket()
{
    ExchangeLogScope scope("CQELNetworkClient::CloseSocket", logDetail);
    if (m_socketDes != 0)
        ::close(m_socketDes);
    if (m_unicastDes != 0)
        ::close(m_unicastDes);
    m_socketDes = 0;
    m_unicastDes = 0;
    m_nBoundInterface = -1;
}

int UdpExchange::SendData(const char *pData, int nDataLength)
{
    ExchangeLogScope scope("CQELNetworkClient::SendData", logDetail);
    if (m_socketDes == 0 || !pData || nDataLength <= 0) {
        WriteLog("CQELNetworkClient::SendData : nothing to send");
        return 0;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(serverInfo.port);
    std::memcpy(&to.sin_addr, serverInfo.addr, 4);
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
    if (m_nBoundInterface > 0) {
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        cmsghdr *c = CMSG_FIRSTHDR(&msg);
        c->cmsg_level = IPPROTO_IP;
        c->cmsg_type = IP_PKTINFO;
        c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo pkt{};
        pkt.ipi_ifindex = m_nBoundInterface;
        std::memcpy(&pkt.ipi_spec_dst, clientInfo.addr, 4);
        std::memcpy(CMSG_DATA(c), &pkt, sizeof pkt);
    }
#endif
    const ssize_t sent = ::sendmsg(m_socketDes, &msg, 0);
    if (sent < 0) {
        WriteLog("%s (%d)", "Error transmitting data.", errno);
        return 0;
    }
    WriteLog("CQELNetworkClient::SendData : %d bytes to %s:%u", int(sent), qPrintable(AddressText(serverInfo.addr)),
             unsigned(serverInfo.port));
    return int(sent);
}

bool UdpExchange::WaitReadable(qint64 deadlineMs)
{
    for (;;) {
        const qint64 left = deadlineMs - ExchangeClockMs();
        if (left <= 0)
            return false;
        pollfd p[2] = {{m_socketDes, POLLIN, 0}, {m_unicastDes, POLLIN, 0}};
        const int n = ::poll(p, m_unicastDes != 0 ? 2 : 1, int(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            WriteLog("%s (%d)", "Error receiving data.", errno);
            return false;
        }
        return n > 0;
    }
}

int UdpExchange::ReadDatagramBatches(int *received, ConfirmationWait *wait, bool *failed)
{
    int answers = 0;
    for (const int fd : {m_socketDes, m_unicastDes}) {
        if (fd == 0)
            continue;
        // Everything on the socket of our own address was sent to us.
        const bool ownAddressSocket = fd == m_unicastDes;
        bool more = true;
        while (more) {
            // Up to a batch of datagrams per call: a burst of replies is
            // taken off the socket faster than printers can fill it.
            mmsghdr msgs[RECEIVE_BATCH];
            iovec iovs[RECEIVE_BATCH];
            sockaddr_in from[RECEIVE_BATCH];
            alignas(cmsghdr) char control[RECEIVE_BATCH][CMSG_SPACE(sizeof(in_pktinfo))];
            for (int i = 0; i < RECEIVE_BATCH; ++i) {
                iovs[i] = {receiveBuffers[i], RECEIVE_BUFFER_SIZE};
                msgs[i] = {};
                msgs[i].msg_hdr.msg_name = &from[i];
                msgs[i].msg_hdr.msg_namelen = sizeof from[i];
                msgs[i].msg_hdr.msg_iov = &iovs[i];
                msgs[i].msg_hdr.msg_iovlen = 1;
                msgs[i].msg_hdr.msg_control = control[i];
                msgs[i].msg_hdr.msg_controllen = sizeof control[i];
            }
            const int got = receiveBatch ? receiveBatch(fd, msgs, RECEIVE_BATCH)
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
                        forUs = addressing.IsForThisInterface(ntohl(pkt.ipi_addr.s_addr),
                                                              ntohl(from[i].sin_addr.s_addr));
                    }
                }
                if (forUs) {
                    // Every receive remembers its sender: a second setting
                    // attempt goes there.
                    std::memcpy(serverInfo.addr, &from[i].sin_addr, 4);
                    serverInfo.port = ntohs(from[i].sin_port);
                }
                if (h.msg_flags & MSG_TRUNC) {
                    // Larger than any reply: skipped, the collection goes on.
                    WriteLog("%s (%d)", "Error receiving data.", int(EMSGSIZE));
                    continue;
                }
                if (TakeDatagram(receiveBuffers[i], qsizetype(msgs[i].msg_len), forUs, received, wait, &answers))
                    return answers;
            }
        }
    }
    return answers;
}
