#pragma once

#include "NetworkRecords.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <functional>

struct mmsghdr;

// The one object that talks UDP to printers: the table of usable local IPv4
// interfaces, one discovery of one printer kind on one interface, and one
// setting command with its confirmation.
//
// All calls block. The search runs them on a worker thread; the setting page
// calls SetCorvaneInfo on the UI thread. The two never overlap, so there are
// no locks.
//
// Timing seen by printers and users: a request is sent 5 times, 100 ms
// apart; the collection ends 2 s after the last datagram, or 500 ms after
// the sends when none arrived at all. Datagrams are read as soon as they
// arrive, also while the requests are still being sent, so that a large
// number of printers fits into the default socket buffer.
class CQELNetworkClient
{
public:
    // The process-wide instance, created on first use.
    static CQELNetworkClient &GetInstance();

    CQELNetworkClient();
    ~CQELNetworkClient();
    CQELNetworkClient(const CQELNetworkClient &) = delete;
    CQELNetworkClient &operator=(const CQELNetworkClient &) = delete;

    // Fills the interface table once per object; true when it holds at least
    // one interface.
    bool InitLocalNetworkInterface();
    // Number of entries in the interface table.
    int GetPrinterNetworkAddress() const;
    void ClearPrinterTables();
    // Running total of printers of the type after this search, or 0 when
    // nothing was received or the socket could not be set up.
    int SearchPrinter(int nLocalNetworkInterface, int nPrinterNetworkType);
    // Copy the whole table into dst (emptied first); the number of entries.
    int CopyEthernetInfo(EthernetInfoMap &dst) const;
    int CopyWLanInfo(WLanInfoMap &dst) const;
    // Sends a setting command at most twice; true when it went out at least
    // once, confirmed or not.
    bool SetCorvaneInfo(int nLocalNetworkInterface, int nPrinterNetworkType, const char *pData,
                        int nDataLength);

    // What the last SetCorvaneInfo saw, for callers that report it.
    bool LastSettingConfirmed() const { return m_bLastSettingConfirmed; }
    int LastSettingSendCount() const { return m_nLastSettingSends; }

    // The interface table (read-only view) and one entry.
    QMap<int, _LOCAL_INTERFACE_INFO_> LocalInterfaces() const { return m_InterfaceInfo; }

    // Replaces the interface enumeration (tests, tools). The function runs
    // when InitLocalNetworkInterface enumerates; an empty function restores
    // the system's enumeration.
    using InterfaceEnumerator = std::function<QList<_LOCAL_INTERFACE_INFO_>()>;
    void SetInterfaceEnumerator(InterfaceEnumerator enumerator);
    // Forgets the interface table so that the next InitLocalNetworkInterface
    // enumerates again (tests only: the tool keeps the first table).
    void ResetInterfaceTableForTesting();

    // Called with (interface, type) at the start of every SearchPrinter, so
    // tests can check the order of the calls.
    void SetSearchObserver(std::function<void(int, int)> observer) { m_searchObserver = std::move(observer); }

    // Replaces the non-blocking batch receive (recvmmsg with MSG_DONTWAIT) so
    // tests can make the socket misbehave; an empty function restores it.
    using ReceiveBatch = std::function<int(int fd, mmsghdr *messages, unsigned count)>;
    void SetReceiveBatchForTesting(ReceiveBatch receive) { m_receiveBatch = std::move(receive); }

private:
    bool CreateSocket();
    bool BindSocket(int nLocalNetworkInterface, int nPrinterNetworkType);
    void CloseSocket();
    int SendData(const char *pData, int nDataLength);
    // Waits up to the deadline (ms, monotonic clock), then reads every
    // datagram that is waiting; the number of datagrams read.
    int ReadWaitingDatagrams(int nLocalNetworkInterface, qint64 deadlineMs, int *bytes, bool *confirmation);
    // True once the socket is readable, false at the deadline or on an error.
    bool WaitReadable(qint64 deadlineMs);
    // Reads everything waiting now; *failed on a receive error.
    int ReadDatagramBatches(int nLocalNetworkInterface, int *bytes, bool *confirmation, bool *failed);
    // lastDatagramMs: when the last datagram was read while sending, 0 = none.
    int ReceiveResponseData(int nLocalNetworkInterface, qint64 lastDatagramMs);
    bool ReceiveSettingResultData();
    void StoreDatagram(const char *data, qsizetype length, quint8 localInterface);

    int m_socketDes = 0; // 0 = none; CreateSocket never keeps descriptor 0
    struct SocketAddress
    {
        quint8 addr[4] = {};
        quint16 port = 0;
    };
    SocketAddress serverInfo;
    SocketAddress clientInfo;
    int m_nBoundInterface = -1;   // system index of the device the socket is tied to
    int m_nSettingInterface = 0;
    WLanInfoMap m_WLanInfoMap;
    EthernetInfoMap m_ethernetInfoMap;
    QMap<int, _LOCAL_INTERFACE_INFO_> m_InterfaceInfo;

    InterfaceEnumerator m_enumerator;
    std::function<void(int, int)> m_searchObserver;
    ReceiveBatch m_receiveBatch;
    bool m_bLastSettingConfirmed = false;
    int m_nLastSettingSends = 0;
    QSet<quint64> m_seenWired;    // MACs already stored, as numbers
    QSet<quint64> m_seenWireless;
    static constexpr int RECEIVE_BATCH = 32;
    static constexpr int RECEIVE_BUFFER_SIZE = 1024;
    char m_receiveBuffers[RECEIVE_BATCH][RECEIVE_BUFFER_SIZE];
};

// The system's IPv4 interfaces as the client uses them: flagged for
// broadcast, 0.0.0.0 and 127.0.0.1 skipped, in a stable order.
QList<_LOCAL_INTERFACE_INFO_> EnumerateLocalInterfaces();

// One raw interface entry as the system reports it; the filter is pure so
// that its rules are testable without touching the system.
struct RawInterfaceEntry
{
    QString name;
    int index = 0;
    quint32 flags = 0;
    quint32 address = 0;   // host order
    quint32 netmask = 0;   // host order
    quint32 broadcast = 0; // host order, 0 = none reported
};
QList<_LOCAL_INTERFACE_INFO_> FilterLocalInterfaces(const QList<RawInterfaceEntry> &entries);
