#pragma once

#include "NetworkRecords.h"
#include "ReplyAddressing.h"

#include <QByteArray>
#include <QSet>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct mmsghdr;
class CollectionDeadline;

// Timing of the exchanges, as printers and users know it.
inline constexpr int REQUEST_REPEATS = 5;
inline constexpr int REQUEST_INTERVAL_MS = 100;
inline constexpr int FIRST_DATAGRAM_TIMEOUT_MS = 500; // also the socket's receive time-out
inline constexpr int DISCOVERY_QUIET_MS = 40 * 50;    // 40 polls of 50 ms
inline constexpr int SETTING_QUIET_MS = 10 * 50;      // 10 polls of 50 ms
// However many replies or confirmations keep coming, a discovery ends this
// long after its first send, and a setting's wait after its start.
inline constexpr int DISCOVERY_BOUND_MS = 10000;
inline constexpr int SETTING_WAIT_BOUND_MS = 10000;
inline constexpr int SETTING_PAUSE_MS = 50;
inline constexpr int SETTING_ATTEMPTS = 2;
// Between one setting's socket and the next one's, as when a new socket
// replaced one still open.
inline constexpr int SOCKET_REOPEN_PAUSE_MS = 100;

// The non-blocking batch receive (recvmmsg with MSG_DONTWAIT) as a test
// seam: tests make the socket misbehave through it. Linux only.
using UdpReceiveBatch = std::function<int(int fd, mmsghdr *messages, unsigned count)>;

// "Name : START (detail)" now and "Name : END (detail)" on every way out:
// the log scope of one exchange, whose detail (interface and type) tells
// exchanges that run side by side apart.
class ExchangeLogScope
{
public:
    ExchangeLogScope(const char *name, std::string detail);
    ~ExchangeLogScope();
    ExchangeLogScope(const ExchangeLogScope &) = delete;
    ExchangeLogScope &operator=(const ExchangeLogScope &) = delete;

private:
    const char *m_name;
    std::string m_detail;
};

// The distinct printers (both kinds) that the discoveries of one search
// have stored so far, for its progress count. Only touched under the mutex.
struct DiscoveryTally
{
    std::mutex mutex;
    QSet<quint64> printers; // (type << 48) | MAC: one entry per distinct printer
};

// One exchange of datagrams with printers (a discovery or a setting) on one
// table entry: its socket, addresses, receive buffers and, for a discovery,
// what it found. It holds a copy of everything it needs, so it runs on any
// thread and touches nothing outside itself (but the tally and the log,
// which have their own locks).
//
// The socket calls live in one file per platform (UdpExchange_linux.cpp:
// POSIX sockets, SO_BINDTODEVICE, IP_PKTINFO, poll, recvmmsg;
// UdpExchange_win.cpp: Winsock 2 bound to the interface's own address,
// WSARecvMsg with IP_PKTINFO, WSAPoll); the steps of the exchanges above
// them (UdpExchange.cpp) are the same everywhere.
// The log lines keep the names of the client's operations they belong to.
class UdpExchange
{
public:
    UdpExchange() = default;
    UdpExchange(const UdpExchange &) = delete;
    UdpExchange &operator=(const UdpExchange &) = delete;
    ~UdpExchange();

    // What a setting's wait looks for: a confirmation carrying this MAC.
    struct ConfirmationWait
    {
        quint8 mac[6] = {};
        bool bMacKnown = false; // the command named a printer; without one nothing confirms it
        bool bConfirmed = false;
        int nOthers = 0;        // confirmations carrying another MAC
    };

    // One discovery from the first send to the end of the collection.
    void RunDiscovery();
    // The attempts of one setting on a bound socket; true when it went out.
    bool RunSetting(const char *pData, int nDataLength, bool *confirmed, int *sends);

    bool CreateSocket();
    bool BindSocket();
    void CloseSocket();
    bool HasSocket() const { return m_socketDes != 0; }

    // Set up by the client before the exchange starts.
    int nLocalNetworkInterface = 0;
    int nPrinterNetworkType = 0;
    bool bKnownInterface = false;       // the index is in the interface table
    _LOCAL_INTERFACE_INFO_ interfaceInfo; // copy of its entry
    UdpReceiveBatch receiveBatch;       // the test seam, or empty
    std::string logDetail;              // interface and type, on every log line of the exchange
    ReplyAddressing addressing;         // which datagrams are meant for this exchange
    // Set during a whole search with a progress callback: printers stored
    // are handed on to it.
    DiscoveryTally *tally = nullptr;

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

private:
    struct SocketAddress
    {
        quint8 addr[4] = {};
        quint16 port = 0;
    };

    // The interface's own address and the broadcast address with the ports
    // of the printer type, for the bind and the sends; false when there is
    // no socket or no interface.
    bool PrepareAddresses();
    int SendData(const char *pData, int nDataLength);
    // Waits up to the deadline (ms, monotonic clock), then reads every
    // datagram that is waiting; the number of datagrams read.
    // Answers are replies (discovery) or confirmations of any printer
    // (setting, wait given); only those return before the deadline.
    int ReadWaitingDatagrams(qint64 deadlineMs, int *received, ConfirmationWait *wait);
    // True once the socket is readable, false at the deadline or on an error.
    bool WaitReadable(qint64 deadlineMs);
    // Reads everything waiting now; *failed on a receive error. Returns the
    // number of answers meant for this exchange; a confirmation carrying the
    // MAC the wait looks for ends the read at once.
    int ReadDatagramBatches(int *received, ConfirmationWait *wait, bool *failed);
    // One datagram read off a socket, forUs as the addressing decided; adds
    // to *received (ours) and to *answers when it is an answer meant for this exchange. True when
    // it is the confirmation the wait looks for.
    bool TakeDatagram(const char *data, qsizetype length, bool forUs, int *received, ConfirmationWait *wait,
                      int *answers);
    // deadline: the discovery's, with the replies read while sending.
    // Returns the bytes it received itself; the counts above cover the whole discovery.
    int ReceiveResponseData(CollectionDeadline &deadline);
    // Waits for the confirmation of the command pData (the printer it names).
    bool ReceiveSettingResultData(const char *pData, int nDataLength);
    // forOther: the datagram was meant for another interface. True when it
    // is a reply (stored or a repeat).
    bool StoreDatagram(const char *data, qsizetype length, bool forOther);
    // Hands the printers found since the last call to the whole search's count.
    void PublishProgress();

    int m_socketDes = 0; // 0 = none; CreateSocket never keeps descriptor 0
    // Tied to a device, the socket above hears broadcasts on that device
    // only; this one, bound to the interface's own address, takes the
    // datagrams sent to that address whichever link they came in on (two
    // links on one segment both answer for each other's addresses). 0 = none.
    // Windows needs none: its socket bound to the own address hears both.
    int m_unicastDes = 0;
    SocketAddress serverInfo;
    SocketAddress clientInfo;
    int m_nBoundInterface = -1; // system index of the device the socket is tied to

    QSet<quint64> seenWired; // MACs already stored, as numbers (OTHER_TIER set for the others')
    QSet<quint64> seenWireless;
    std::vector<quint64> unpublished; // stored since last handed to the tally

    static constexpr int RECEIVE_BATCH = 32;
    static constexpr int RECEIVE_BUFFER_SIZE = 1024;
    char receiveBuffers[RECEIVE_BATCH][RECEIVE_BUFFER_SIZE] = {};
};

// The system's error code of a receive that timed out, as the log shows it
// (ETIMEDOUT, WSAETIMEDOUT); defined by the platform's file.
extern const int RECEIVE_TIMED_OUT_ERROR;

// Milliseconds of the monotonic clock the exchanges' deadlines use.
qint64 ExchangeClockMs();
