#pragma once

#include "ClientPortLock.h"
#include "DiscoveryFanOut.h"
#include "LocalInterfaces.h"
#include "NetworkRecords.h"
#include "ReplyAddressing.h"
#include "UdpExchange.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The one object that talks UDP to printers: the table of usable local IPv4
// interfaces, the discovery of one printer kind on one interface, the
// discoveries of every interface and kind at once, and one setting command
// with its confirmation. It is the front of three parts: the interface list
// (LocalInterfaces), one exchange of datagrams on one interface
// (UdpExchange) and the running of many exchanges side by side with the
// merge of what they found (DiscoveryFanOut), which the whole search and
// the batch of settings share.
//
// One operation uses the client at a time: each public operation holds the
// client's operation lock from start to end, so a call from another thread
// (a setting from a runner thread while a search's worker is still busy)
// waits until the running one has ended. The callbacks an operation makes on
// its own thread (progress, done, the port-wait handler, the observer) may
// read the interface table (LocalInterfaces, GetPrinterNetworkAddress);
// any other operation started from inside one is a fault of the caller: it
// asserts in a debug build and is refused (logged, failure returned) in a
// release build, where waiting for the lock would hang for good.
//
// Each exchange (one discovery, one setting) keeps its socket, addresses and
// receive buffers in a UdpExchange of its own; SearchAllInterfaces runs one
// discovery per thread and SetCorvaneInfoAll one chain of settings per
// thread, and those threads touch nothing but their own exchanges and
// results (and the log, which has its own lock). Their tables are merged
// into the client's only after every thread has been joined.
//
// Several links on one network segment (or several addresses on one device)
// hear one another's replies. Each exchange therefore keeps apart what is
// plainly meant for another table entry running at the same time (sent to
// that entry's own address or its subnet's broadcast address): a discovery
// keeps such a printer only when no discovery had it as its own answer, and
// a setting does not take such a datagram as its confirmation. So a printer
// is stored with the interface whose request it answered, and its setting
// goes out and is heard on that link.
//
// Timing seen by printers and users, per discovery: a request is sent 5
// times, 100 ms apart; the collection ends 2 s after the last reply, or
// 500 ms after the sends when none arrived at all, and 10 s after the first
// send at the latest. Only replies (as ParseDiscoveryReply accepts them)
// restart the 2 s, so that junk from any device on the LAN cannot keep a
// search going; a setting's wait for its confirmation is bounded the same
// way. Datagrams are read as soon as they arrive, also while the requests
// are still being sent, so that a large number of printers fits into the
// default socket buffer.
//
// Other programs of ours on this PC (another window, corvanectl, a cron job)
// use the same client ports. Every search and every setting therefore first
// takes the ClientPortLock and holds it until its sockets are closed; one
// that finds it taken waits for it (see SetPortWaitBound).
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
    // Number of entries in the interface table. Also readable from an
    // operation's callbacks on its own thread.
    int GetPrinterNetworkAddress() const;
    void ClearPrinterTables();
    // Running total of printers of the type after this search, or 0 when
    // nothing was received or the socket could not be set up. Runs on the
    // calling thread.
    int SearchPrinter(int nLocalNetworkInterface, int nPrinterNetworkType);
    // The discoveries of every (interface, type) pair of the table, all at
    // the same time, each exactly as SearchPrinter runs it. The tables end up
    // as the calls SearchPrinter(0, wired), SearchPrinter(0, wireless),
    // SearchPrinter(1, wired), ... would have left them: a printer found by
    // several discoveries is kept from the first of them in that order.
    // Returns what each of those calls would have returned, in that order
    // (two per interface). Entries that share a device and port (one device
    // with two addresses) cannot listen side by side: those run one after
    // the other.
    //
    // progress, when given, is called on the calling thread while the
    // discoveries run: only when the number grew, never twice within 100 ms,
    // and never with more than the merged tables finally hold.
    QList<int> SearchAllInterfaces(const SearchProgress &progress = {});
    // Copy the whole table into dst (emptied first); the number of entries.
    int CopyEthernetInfo(EthernetInfoMap &dst) const;
    int CopyWLanInfo(WLanInfoMap &dst) const;
    // Sends a setting command at most twice; true when it went out at least
    // once, confirmed or not.
    bool SetCorvaneInfo(int nLocalNetworkInterface, int nPrinterNetworkType, const char *pData,
                        int nDataLength);

    // One setting command of several, and what became of it.
    struct SettingJob
    {
        int nLocalNetworkInterface = 0;
        int nPrinterNetworkType = 0;
        QByteArray command;
        bool bSent = false;      // went out at least once
        bool bConfirmed = false;
        int nSends = 0;
    };
    // Sends the command of every job exactly as SetCorvaneInfo sends one (at
    // most twice, the second time only without a confirmation, 100 ms
    // between one job's socket and the next). A confirmation does not say
    // which printer it comes from: only its timing ties it to a command. So
    // jobs that would listen on the same port of the same device run one
    // after the other in list order; jobs of other devices or the other type
    // run side by side, one thread for each device and type. done(i), when
    // given, is called on the calling thread in list order, as soon as job i
    // and every job before it have ended.
    void SetCorvaneInfoAll(QList<SettingJob> &jobs, const std::function<void(int index)> &done = {});

    // How long a search or setting waits for another one on this PC to free
    // the client ports (default ClientPortLock::DEFAULT_WAIT). One that
    // waited in vain sends nothing and fails: SearchPrinter returns 0,
    // SearchAllInterfaces zeros, SetCorvaneInfo false, SetCorvaneInfoAll
    // leaves every job unsent; LastExchangePortsBusy() then says why.
    void SetPortWaitBound(std::chrono::milliseconds bound) { m_portWaitBound = bound; }
    std::chrono::milliseconds PortWaitBound() const { return m_portWaitBound; }
    // Called on the thread of the exchange, once, when it begins to wait
    // for the client ports; an empty function removes it.
    void SetPortWaitHandler(std::function<void()> handler) { m_portWaitHandler = std::move(handler); }
    // The last search or setting could not take the client ports in time.
    bool LastExchangePortsBusy() const { return m_bLastExchangePortsBusy; }

    // What the last SetCorvaneInfo saw, for callers that report it.
    bool LastSettingConfirmed() const { return m_bLastSettingConfirmed; }
    int LastSettingSendCount() const { return m_nLastSettingSends; }

    // A copy of the interface table. Also readable from an operation's
    // callbacks on its own thread.
    QMap<int, _LOCAL_INTERFACE_INFO_> LocalInterfaces() const;

    // Replaces the interface enumeration (tests, tools). The function runs
    // when InitLocalNetworkInterface enumerates; an empty function restores
    // the system's enumeration.
    using InterfaceEnumerator = std::function<QList<_LOCAL_INTERFACE_INFO_>()>;
    void SetInterfaceEnumerator(InterfaceEnumerator enumerator);
    // Forgets the interface table so that the next InitLocalNetworkInterface
    // enumerates again (tests only: the tool keeps the first table).
    void ResetInterfaceTableForTesting();

    // The detail of the log lines of one exchange: "interface 0 eth0 10.0.0.1, type 1".
    static std::string ExchangeLogDetail(int nLocalNetworkInterface, const _LOCAL_INTERFACE_INFO_ *info,
                                         int nPrinterNetworkType);

    // Called with (interface, type) at the start of every SearchPrinter, so
    // tests can check the order of the calls; SearchAllInterfaces calls it
    // for every pair in the same order, before any discovery starts.
    void SetSearchObserver(std::function<void(int, int)> observer) { m_searchObserver = std::move(observer); }

    // Replaces the non-blocking batch receive (recvmmsg with MSG_DONTWAIT) so
    // tests can make the socket misbehave; an empty function restores it.
    // SearchAllInterfaces calls it from every discovery's thread at once.
    using ReceiveBatch = UdpReceiveBatch;
    void SetReceiveBatchForTesting(ReceiveBatch receive) { m_receiveBatch = std::move(receive); }

private:
    // Holds the operation lock for one public operation (see above).
    class OperationLock;

    // Takes the client ports for one search or setting into lock; false
    // when another held them for the whole wait (LastExchangePortsBusy).
    bool LockClientPorts(ClientPortLock &lock);

    // An exchange for the interface and type, with a copy of what it needs
    // from the client, so that it can run on any thread.
    std::unique_ptr<UdpExchange> NewExchange(int nLocalNetworkInterface, int nPrinterNetworkType) const;
    // Closes the socket a setting left open, as creating the next socket did.
    void ReleaseSettingSocket();
    // One discovery with its own log scope, as one thread of a whole search.
    static void RunDiscoveryOnThread(UdpExchange &x);

    // The setting's exchange: its socket stays open until the next exchange
    // starts, and its last sender is where a second attempt goes.
    std::unique_ptr<UdpExchange> m_setting;
    WLanInfoMap m_WLanInfoMap;
    EthernetInfoMap m_ethernetInfoMap;
    QMap<int, _LOCAL_INTERFACE_INFO_> m_InterfaceInfo;

    InterfaceEnumerator m_enumerator;
    std::function<void(int, int)> m_searchObserver;
    ReceiveBatch m_receiveBatch;
    bool m_bLastSettingConfirmed = false;
    int m_nLastSettingSends = 0;
    std::chrono::milliseconds m_portWaitBound = ClientPortLock::DEFAULT_WAIT;
    std::function<void()> m_portWaitHandler;
    bool m_bLastExchangePortsBusy = false;

    mutable std::mutex m_operationMutex;
    // The thread whose operation holds m_operationMutex; none when free.
    mutable std::atomic<std::thread::id> m_operationThread{};
};
