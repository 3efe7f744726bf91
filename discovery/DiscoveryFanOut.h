#pragma once

#include "NetworkRecords.h"

#include <QList>
#include <QMap>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class UdpExchange;
struct DiscoveryTally;

// Called while a search of every interface runs, with the number of
// distinct printers (both kinds, each counted once whatever interface or
// request it answered) that have answered so far.
using SearchProgress = std::function<void(int printersSoFar)>;

// Runs the exchanges of a whole search or of a batch of settings side by
// side, given in the order in which they would run one after the other.
// Two sockets bound to the same port on the same device (a device with two
// addresses) would split its unicast replies between them: the system hands
// each to one socket only. Such exchanges form a chain that one thread runs
// in the order given; every other chain has a thread of its own. Each
// exchange is told which table entries run at the same time as it (those of
// the other chains), so that it keeps apart what is plainly meant for them.
//
// The threads touch nothing but their own exchanges and what the steps give
// them; what they found is merged (MergeDiscoveries) on the calling thread
// after every thread has been joined. Platform-free: std::thread.
class DiscoveryFanOut
{
public:
    using Step = std::function<void(int index)>;

    DiscoveryFanOut(const std::vector<UdpExchange *> &exchanges, const QMap<int, _LOCAL_INTERFACE_INFO_> &table);
    // Joins the threads that still run.
    ~DiscoveryFanOut();
    DiscoveryFanOut(const DiscoveryFanOut &) = delete;
    DiscoveryFanOut &operator=(const DiscoveryFanOut &) = delete;

    int ChainCount() const { return int(m_chains.size()); }

    // Starts one thread per chain, which calls run(i) for each exchange of
    // its chain in order; exchange i has ended when run(i) returns, and
    // between(i) (when given) runs after that on the same thread when
    // another exchange follows in the chain. noThread(error) is called here
    // for every chain the system gave no thread to. Returns the number of
    // threads started.
    int StartThreads(Step run, Step between, const std::function<void(int error)> &noThread);
    // Runs the chains that got no thread, here, one after the other.
    void RunChainsWithoutThread();
    // Waits until exchange index has ended.
    void WaitForExchange(int index);
    // Waits until every chain has ended, at most atMost; true when they have.
    bool WaitForAll(std::chrono::milliseconds atMost);
    // Waits for every chain, calling progress here with the tally's count
    // whenever it grew, never twice within PROGRESS_INTERVAL; the callback
    // runs without any lock held.
    void WaitReportingProgress(DiscoveryTally &tally, const SearchProgress &progress);
    void Join();

    // The two exchanges would listen on the same port of the same device
    // (a device with several addresses, labelled or not, counts once): they
    // cannot run at once.
    static bool SharePort(const UdpExchange &a, const UdpExchange &b);
    // Groups the exchanges into chains that share a port, directly or through
    // others (transitively); each chain in the order given.
    static std::vector<std::vector<int>> ChainsSharingPorts(const std::vector<UdpExchange *> &exchanges);

    // A whole search reports its progress at most this often.
    static constexpr std::chrono::milliseconds PROGRESS_INTERVAL{100};

private:
    void RunChain(size_t chain);

    std::vector<std::vector<int>> m_chains;
    Step m_run;
    Step m_between;
    std::vector<std::thread> m_threads;
    std::vector<size_t> m_notStarted;

    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::vector<char> m_finished; // per exchange, under m_mutex
    int m_nRunning = 0;           // chains not yet ended, under m_mutex
};

// Adds one discovery's tables to the client's (a printer already there
// stays as it is); the running total SearchPrinter returns for it.
int MergeDiscovery(const UdpExchange &x, EthernetInfoMap &ethernet, WLanInfoMap &wlan);
// Adds the tables of discoveries that ran at the same time, given in the
// order of the calls one after the other; the running totals.
QList<int> MergeDiscoveries(const std::vector<UdpExchange *> &discoveries, EthernetInfoMap &ethernet,
                            WLanInfoMap &wlan);
