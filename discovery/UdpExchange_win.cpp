#include "UdpExchange.h"

#include "DiagnosticLog.h"

#include <climits>
#include <cstring>

#include <winsock2.h>
#include <ws2tcpip.h>
#include <mswsock.h>

const int RECEIVE_TIMED_OUT_ERROR = WSAETIMEDOUT;

namespace {

// Receive buffer asked for: the same room as on Linux.
constexpr int RECEIVE_SOCKET_BUFFER = 212992;
// One call reads at most this many datagrams, so that a flood of them
// cannot keep the exchange from looking at its deadline.
constexpr int MAX_DATAGRAMS_PER_READ = 2048;

// Winsock is started once for the process and left to the system at exit:
// a start and clean-up per socket, as the system counts them, would do the
// same with more calls.
bool startWinsock()
{
    static const int result = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data);
    }();
    if (result != 0)
        WriteLog("%s, (%d)", "Could not open Windows connection.", result);
    return result == 0;
}

// The exchange keeps its socket in an int, 0 meaning none. A socket is a
// kernel handle, whose value always fits 32 bits and is never 0.
SOCKET socketOf(int des)
{
    return SOCKET(quint32(des));
}

// WSARecvMsg, which only a provider's extension gives out; the same for
// every IPv4 datagram socket, so it is looked up once. Null when the
// provider has none: then every datagram counts as meant for the exchange,
// as on a system without IP_PKTINFO.
LPFN_WSARECVMSG receiveMessageFunction(SOCKET s)
{
    static const LPFN_WSARECVMSG function = [s] {
        GUID id = WSAID_WSARECVMSG;
        LPFN_WSARECVMSG f = nullptr;
        DWORD bytes = 0;
        if (WSAIoctl(s, SIO_GET_EXTENSION_FUNCTION_POINTER, &id, sizeof id, &f, sizeof f, &bytes, nullptr, nullptr)
            != 0) {
            WriteLog("%s, (%d)", "WSAIoctl failed for WSARecvMsg", WSAGetLastError());
            return LPFN_WSARECVMSG(nullptr);
        }
        return f;
    }();
    return function;
}

// A UDP socket with the options every exchange uses, non-blocking;
// INVALID_SOCKET (logged) on failure.
SOCKET openExchangeSocket()
{
    if (!startWinsock())
        return INVALID_SOCKET;
    // Not handed to programs this one starts.
    SOCKET s = WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (s == INVALID_SOCKET && WSAGetLastError() == WSAEINVAL)
        s = WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, 0);
    if (s == INVALID_SOCKET || s > SOCKET(INT_MAX)) {
        WriteLog("%s, (%d)", "Could not create socket.", WSAGetLastError());
        if (s != INVALID_SOCKET)
            closesocket(s);
        return INVALID_SOCKET;
    }
    const BOOL on = TRUE;
    const DWORD timeout = FIRST_DATAGRAM_TIMEOUT_MS;
    u_long nonBlocking = 1;
    const char *failure = nullptr;
    if (setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char *>(&on), sizeof on) != 0)
        failure = "setsockopt failed for BROADCAST";
    else if (setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char *>(&timeout), sizeof timeout) != 0)
        failure = "setsockopt failed for timeout";
    else if (setsockopt(s, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char *>(&on), sizeof on) != 0)
        failure = "setsockopt failed for SO_REUSEADDR";
    // The waits are WSAPoll's; every read only takes what is there.
    else if (ioctlsocket(s, FIONBIO, &nonBlocking) != 0)
        failure = "ioctlsocket failed for FIONBIO";
    if (failure) {
        WriteLog("%s, (%d)", failure, WSAGetLastError());
        closesocket(s);
        return INVALID_SOCKET;
    }
    // Not fatal: the default buffer works, only with less slack.
    const int size = RECEIVE_SOCKET_BUFFER;
    if (setsockopt(s, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char *>(&size), sizeof size) != 0)
        WriteLog("%s, (%d)", "setsockopt failed for SO_RCVBUF", WSAGetLastError());
    // What each datagram was sent to: that tells whose request a reply
    // answers. Without it every datagram counts.
    const DWORD pktinfo = 1;
    if (setsockopt(s, IPPROTO_IP, IP_PKTINFO, reinterpret_cast<const char *>(&pktinfo), sizeof pktinfo) != 0)
        WriteLog("%s, (%d)", "setsockopt failed for IP_PKTINFO", WSAGetLastError());
    // A port-unreachable answer to an earlier send (a second setting attempt
    // to a printer that went away) would otherwise fail the next receive.
    BOOL report = FALSE;
    DWORD bytes = 0;
    if (WSAIoctl(s, SIO_UDP_CONNRESET, &report, sizeof report, nullptr, 0, &bytes, nullptr, nullptr) != 0)
        WriteLog("%s, (%d)", "WSAIoctl failed for SIO_UDP_CONNRESET", WSAGetLastError());
    receiveMessageFunction(s);
    return s;
}

} // namespace

UdpExchange::~UdpExchange()
{
    if (m_socketDes != 0)
        closesocket(socketOf(m_socketDes));
}

bool UdpExchange::CreateSocket()
{
    ExchangeLogScope scope("CQELNetworkClient::CreateSocket", logDetail);
    if (m_socketDes != 0)
        CloseSocket();
    const SOCKET s = openExchangeSocket();
    if (s == INVALID_SOCKET)
        return false;
    m_socketDes = int(s);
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

    // Windows delivers the subnet's broadcasts to a socket bound to the
    // interface's own address as well as the datagrams sent to it, and only
    // those that come in on that interface: no device binding is needed
    // (nor is there one).
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(clientInfo.port);
    std::memcpy(&local.sin_addr, clientInfo.addr, 4);
    m_nBoundInterface = -1;
    if (bind(socketOf(m_socketDes), reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0) {
        WriteLog("%s, (%d)", "Cannot bind address to socket.", WSAGetLastError());
        closesocket(socketOf(m_socketDes));
        m_socketDes = 0;
        return false;
    }
    WriteLog("CQELNetworkClient::BindSocket : client = %s:%u, server = %s:%u, adapter = %d",
             qPrintable(AddressText(clientInfo.addr)), unsigned(clientInfo.port),
             qPrintable(AddressText(serverInfo.addr)), unsigned(serverInfo.port), info.nIndex);
    return true;
}

void UdpExchange::CloseSocket()
{
    ExchangeLogScope scope("CQELNetworkClient::CloseSocket", logDetail);
    if (m_socketDes != 0)
        closesocket(socketOf(m_socketDes));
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
    // Bound to the interface's own address, the datagram leaves from it.
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(serverInfo.port);
    std::memcpy(&to.sin_addr, serverInfo.addr, 4);
    const int sent = sendto(socketOf(m_socketDes), pData, nDataLength, 0, reinterpret_cast<const sockaddr *>(&to),
                            sizeof to);
    if (sent == SOCKET_ERROR) {
        WriteLog("%s (%d)", "Error transmitting data.", WSAGetLastError());
        return 0;
    }
    WriteLog("CQELNetworkClient::SendData : %d bytes to %s:%u", sent, qPrintable(AddressText(serverInfo.addr)),
             unsigned(serverInfo.port));
    return sent;
}

bool UdpExchange::WaitReadable(qint64 deadlineMs)
{
    for (;;) {
        const qint64 left = deadlineMs - ExchangeClockMs();
        if (left <= 0)
            return false;
        WSAPOLLFD p{};
        p.fd = socketOf(m_socketDes);
        p.events = POLLRDNORM;
        const int n = WSAPoll(&p, 1, int(left));
        if (n == SOCKET_ERROR && WSAGetLastError() == WSAEINTR)
            continue;
        if (n == SOCKET_ERROR) {
            WriteLog("%s (%d)", "Error receiving data.", WSAGetLastError());
            return false;
        }
        return n > 0;
    }
}

// The receive buffers are the exchange's; the batch seam of the Linux
// version (recvmmsg) has no counterpart here and is not used.
int UdpExchange::ReadDatagramBatches(int *received, ConfirmationWait *wait, bool *failed)
{
    int answers = 0;
    const SOCKET s = socketOf(m_socketDes);
    const LPFN_WSARECVMSG receiveMessage = receiveMessageFunction(s);
    char *const buffer = receiveBuffers[0];
    for (int read = 0; read < MAX_DATAGRAMS_PER_READ; ++read) {
        sockaddr_in from{};
        WSABUF data{RECEIVE_BUFFER_SIZE, buffer};
        alignas(WSACMSGHDR) char control[WSA_CMSG_SPACE(sizeof(IN_PKTINFO))] = {};
        WSAMSG msg{};
        msg.name = reinterpret_cast<LPSOCKADDR>(&from);
        msg.namelen = sizeof from;
        msg.lpBuffers = &data;
        msg.dwBufferCount = 1;
        msg.Control = {sizeof control, control};
        DWORD length = 0;
        int rc;
        if (receiveMessage) {
            rc = receiveMessage(s, &msg, &length, nullptr, nullptr);
        } else {
            int fromLength = sizeof from;
            rc = recvfrom(s, buffer, RECEIVE_BUFFER_SIZE, 0, reinterpret_cast<sockaddr *>(&from), &fromLength);
            length = rc == SOCKET_ERROR ? 0 : DWORD(rc);
            msg.Control.len = 0;
        }
        bool truncated = false;
        if (rc == SOCKET_ERROR) {
            const int error = WSAGetLastError();
            if (error == WSAEWOULDBLOCK)
                break;
            if (error == WSAEINTR)
                continue;
            // An ICMP error about an earlier send, not a datagram: read on.
            if (error == WSAECONNRESET || error == WSAENETRESET)
                continue;
            if (error != WSAEMSGSIZE) {
                WriteLog("%s (%d)", "Error receiving data.", error);
                *failed = true;
                break;
            }
            // Larger than any reply: its start was read, the rest dropped.
            truncated = true;
        }
        truncated = truncated || (msg.dwFlags & MSG_TRUNC);
        bool forUs = true;
        for (WSACMSGHDR *c = WSA_CMSG_FIRSTHDR(&msg); c; c = WSA_CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level != IPPROTO_IP || c->cmsg_type != IP_PKTINFO)
                continue;
            IN_PKTINFO pkt;
            std::memcpy(&pkt, WSA_CMSG_DATA(c), sizeof pkt);
            forUs = addressing.IsForThisInterface(ntohl(pkt.ipi_addr.s_addr), ntohl(from.sin_addr.s_addr));
        }
        if (forUs) {
            // Every receive remembers its sender: a second setting attempt
            // goes there.
            std::memcpy(serverInfo.addr, &from.sin_addr, 4);
            serverInfo.port = ntohs(from.sin_port);
        }
        if (truncated) {
            // Skipped, the collection goes on.
            WriteLog("%s (%d)", "Error receiving data.", int(WSAEMSGSIZE));
            continue;
        }
        if (TakeDatagram(buffer, qsizetype(length), forUs, received, wait, &answers))
            return answers;
    }
    return answers;
}
