/*
 * Runs several discoveries at once where they can listen side by side, and one after another where
 * they would compete for a port. The constructor groups the exchanges into chains and sets each
 * one's reply addressing; StartThreads then gives each chain a thread, and RunChainsWithoutThread
 * runs on the caller's thread those that got none. The chains report through m_finished and
 * m_nRunning, guarded by one mutex and condition variable, on which the wait methods sleep. The
 * merge functions afterwards combine the exchanges' maps, keeping one entry per printer key and a
 * running total.
 */
#include "DiscoveryFanOut.h"

#include "LocalInterfaces.h"
#include "UdpExchange.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <system_error>

DiscoveryFanOut::DiscoveryFanOut(const std::vector<UdpExchange *> &exchanges,
                                 const QMap<int, _LOCAL_INTERFACE_INFO_> &table)
    : m_chains(ChainsSharingPorts(exchanges)), m_finished(exchanges.size(), 0)
{
    for (size_t c = 0; c < m_chains.size(); ++c) {
        // Exchanges of one chain run in turn, so just the other chains' interfaces count as
        // concurrent: with chains {0,2} and {1}, exchanges 0 and 2 get the interface of 1, and 1
        // gets those of both.
        QSet<int> concurrent;
        for (size_t o = 0; o < m_chains.size(); ++o)
            if (o != c)
                for (int i : m_chains[o])
                    concurrent.insert(exchanges[size_t(i)]->nLocalNetworkInterface);
        for (int i : m_chains[c]) {
            UdpExchange &x = *exchanges[size_t(i)];
            x.addressing = ReplyAddressing(table, x.nLocalNetworkInterface, concurrent);
        }
    }
}

DiscoveryFanOut::~DiscoveryFanOut()
{
    // The threads use this object's members, and destroying a std::thread that is still joinable
    // would terminate the program.
    Join();
}

int DiscoveryFanOut::StartThreads(Step run, Step between, const std::function<void(int error)> &noThread)
{
    // Both steps are stored before the first thread starts, so the threads read them without the
    // lock.
    m_run = std::move(run);
    m_between = std::move(between);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counts every chain up front, also those that will get no thread. Counting as threads
        // start would let a quick first chain bring the number to 0 while others are still to
        // come.
        m_nRunning = int(m_chains.size());
    }
    m_threads.reserve(m_chains.size());
    for (size_t c = 0; c < m_chains.size(); ++c) {
        try {
            m_threads.emplace_back(&DiscoveryFanOut::RunChain, this, c);
        } catch (const std::system_error &e) {
            if (noThread)
                noThread(e.code().value());
            // The chain still counts as running, so until RunChainsWithoutThread has run it,
            // WaitReportingProgress cannot return, nor can WaitForExchange for its exchanges.
            m_notStarted.push_back(c);
        }
    }
    return int(m_threads.size());
}

void DiscoveryFanOut::RunChainsWithoutThread()
{
    for (size_t c : m_notStarted)
        RunChain(c);
    m_notStarted.clear();
}

void DiscoveryFanOut::RunChain(size_t chain)
{
    const std::vector<int> &indexes = m_chains[chain];
    for (size_t k = 0; k < indexes.size(); ++k) {
        const int i = indexes[k];
        // Called without the lock, or the chains would hold each other up for a whole exchange.
        m_run(i);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished[size_t(i)] = 1;
        }
        // Waiters wait for different conditions, one exchange or all chains, so waking a single
        // one could wake the wrong one.
        m_ended.notify_all();
        // Runs after the exchange is marked finished, so its waiters are not delayed, and not
        // after the last: chain {0,2,5} calls it for 0 and 2.
        if (m_between && k + 1 < indexes.size())
            m_between(i);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_nRunning;
    }
    m_ended.notify_all();
}

void DiscoveryFanOut::WaitForExchange(int index)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is tested before sleeping, so an exchange that has already finished returns at
    // once.
    m_ended.wait(lock, [&] { return m_finished[size_t(index)] != 0; });
}

bool DiscoveryFanOut::WaitForAll(std::chrono::milliseconds atMost)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Gives the condition's value at the end of the wait: true once all chains have ended, false
    // when the time ran out first.
    return m_ended.wait_until(lock, std::chrono::steady_clock::now() + atMost, [&] { return m_nRunning == 0; });
}

void DiscoveryFanOut::WaitReportingProgress(DiscoveryTally &tally, const SearchProgress &progress)
{
    using Clock = std::chrono::steady_clock;
    int reported = 0;
    // Set one interval back so that the first report need not wait.
    Clock::time_point lastReport = Clock::now() - PROGRESS_INTERVAL;
    for (;;) {
        // Read before the count: when the chains have ended, the count below includes all they
        // added, and the last report is complete.
        const bool ended = WaitForAll(PROGRESS_INTERVAL);
        int count = 0;
        {
            std::lock_guard<std::mutex> lock(tally.mutex);
            count = int(tally.printers.size());
        }
        // Reports growth alone: counts of 0, 3, 3, 5 give reports of 3 and 5, and a search that
        // finds nothing gives none.
        if (progress && count > reported) {
            // Only the end comes sooner than an interval after the last report.
            std::this_thread::sleep_until(lastReport + PROGRESS_INTERVAL);
            lastReport = Clock::now();
            reported = count;
            progress(count);
        }
        if (ended)
            return;
    }
}

void DiscoveryFanOut::Join()
{
    // The joinable test lets the destructor call this again after an explicit Join.
    for (std::thread &t : m_threads)
        if (t.joinable())
            t.join();
}

bool DiscoveryFanOut::SharePort(const UdpExchange &a, const UdpExchange &b)
{
    if (a.nPrinterNetworkType != b.nPrinterNetworkType)
        return false;
    // An index of 0 or less identifies no interface. Different indexes do not settle the matter
    // either; the device name and the address are still compared.
    if (a.interfaceInfo.nIndex > 0 && a.interfaceInfo.nIndex == b.interfaceInfo.nIndex)
        return true;
    const QByteArray device = DeviceNameOf(a.interfaceInfo);
    if (!device.isEmpty() && device == DeviceNameOf(b.interfaceInfo))
        return true;
    return std::memcmp(a.interfaceInfo.byIpAdr, b.interfaceInfo.byIpAdr, 4) == 0;
}

std::vector<std::vector<int>> DiscoveryFanOut::ChainsSharingPorts(const std::vector<UdpExchange *> &exchanges)
{
    // Union-find: A shares with B and B with C puts all three in one chain,
    // even when A and C share nothing directly.
    const int n = int(exchanges.size());
    std::vector<int> parent(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        parent[size_t(i)] = i;
    const auto root = [&](int i) {
        // Each step links a node to its grandparent, which shortens later walks: with 3→2→1→0,
        // root(3) links 3 to 1 and then arrives at 0.
        while (parent[size_t(i)] != i)
            i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        return i;
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (SharePort(*exchanges[size_t(i)], *exchanges[size_t(j)])) {
                const int a = root(i), b = root(j);
                // The lower index becomes the root, so a chain's root is its first exchange.
                if (a != b)
                    parent[size_t(std::max(a, b))] = std::min(a, b);
            }
    std::vector<std::vector<int>> chains;
    std::vector<int> chainOfRoot(size_t(n), -1);
    // Going through the indexes in ascending order keeps the order of the calls within each chain:
    // of five exchanges, 1 sharing with 3 and 3 with 4 gives {0}, {1,3,4}, {2}.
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

int MergeDiscovery(const UdpExchange &x, EthernetInfoMap &ethernet, WLanInfoMap &wlan)
{
    // Entries already in the caller's map stay, so the earlier discovery wins a duplicate.
    for (auto it = x.ethernetInfoMap.cbegin(); it != x.ethernetInfoMap.cend(); ++it)
        if (!ethernet.contains(it.key()))
            ethernet.insert(it.key(), it.value());
    for (auto it = x.wlanInfoMap.cbegin(); it != x.wlanInfoMap.cend(); ++it)
        if (!wlan.contains(it.key()))
            wlan.insert(it.key(), it.value());
    // Alone, a discovery has no other interface's answers to defer to.
    for (auto it = x.ethernetOtherMap.cbegin(); it != x.ethernetOtherMap.cend(); ++it)
        if (!ethernet.contains(it.key()))
            ethernet.insert(it.key(), it.value());
    for (auto it = x.wlanOtherMap.cbegin(); it != x.wlanOtherMap.cend(); ++it)
        if (!wlan.contains(it.key()))
            wlan.insert(it.key(), it.value());
    if (x.bytes + x.otherBytes <= 0)
        return 0;
    // The size of the whole merged map, not the number added: 2 printers before and 3 found, one
    // of them known, give 4.
    return x.nPrinterNetworkType == QEL_WIRED_PRINTER ? int(ethernet.size())
        : x.nPrinterNetworkType == QEL_WIRELESS_PRINTER ? int(wlan.size())
                                                        : 0;
}

QList<int> MergeDiscoveries(const std::vector<UdpExchange *> &discoveries, EthernetInfoMap &ethernet,
                            WLanInfoMap &wlan)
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
        // A second pass, after all own answers are in: a printer that discovery 0 overheard and
        // discovery 1 got as its own answer goes to 1.
        for (int k = 0; k < int(discoveries.size()); ++k)
            for (auto it = (discoveries[size_t(k)]->*otherMember).cbegin();
                 it != (discoveries[size_t(k)]->*otherMember).cend(); ++it)
                if (!owner.contains(it.key()))
                    owner.insert(it.key(), {k, false});
        return owner;
    };
    const auto wiredOwner = owners(&UdpExchange::ethernetInfoMap, &UdpExchange::ethernetOtherMap);
    const auto wirelessOwner = owners(&UdpExchange::wlanInfoMap, &UdpExchange::wlanOtherMap);
    // Regrouped by discovery so that the maps grow in the order of the calls and each total counts
    // what was merged up to then.
    std::vector<std::vector<std::pair<QString, bool>>> wiredOf(discoveries.size()), wirelessOf(discoveries.size());
    for (auto it = wiredOwner.cbegin(); it != wiredOwner.cend(); ++it)
        wiredOf[size_t(it->first)].push_back({it.key(), it->second});
    for (auto it = wirelessOwner.cbegin(); it != wirelessOwner.cend(); ++it)
        wirelessOf[size_t(it->first)].push_back({it.key(), it->second});

    QList<int> totals;
    for (size_t k = 0; k < discoveries.size(); ++k) {
        const UdpExchange &x = *discoveries[k];
        bool keptOthers = false;
        for (const auto &[key, own] : wiredOf[k]) {
            keptOthers = keptOthers || !own;
            if (!ethernet.contains(key))
                ethernet.insert(key, own ? x.ethernetInfoMap.value(key) : x.ethernetOtherMap.value(key));
        }
        for (const auto &[key, own] : wirelessOf[k]) {
            keptOthers = keptOthers || !own;
            if (!wlan.contains(key))
                wlan.insert(key, own ? x.wlanInfoMap.value(key) : x.wlanOtherMap.value(key));
        }
        // As one after the other: nothing received for this discovery, 0.
        int total = 0;
        // Bytes meant for other interfaces do not count by themselves here, unlike in
        // MergeDiscovery; a printer kept from them does.
        if (x.bytes > 0 || keptOthers)
            total = x.nPrinterNetworkType == QEL_WIRED_PRINTER ? int(ethernet.size())
                : x.nPrinterNetworkType == QEL_WIRELESS_PRINTER ? int(wlan.size())
                                                                : 0;
        totals.append(total);
    }
    return totals;
}
