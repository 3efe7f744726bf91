#include "CQELNetworkClient.h"

#include "DiagnosticLog.h"
#include "LogScope.h"

#include <QtGlobal>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int MAX_LOCAL_INTERFACES = 64;

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

// Taken at the start of every public operation and held to its end. A call
// from an operation's own callbacks (same thread, lock already held) is let
// through only when it reads the interface table; anything else would wait
// for itself for ever.
class CQELNetworkClient::OperationLock
{
public:
    enum Kind { Operation, TableRead };

    OperationLock(const CQELNetworkClient &client, const char *name, Kind kind = Operation) : m_client(client)
    {
        if (client.m_operationThread.load() == std::this_thread::get_id()) {
            if (kind != TableRead) {
                WriteLog("%s : called from inside another operation of the network client, refused", name);
                Q_ASSERT_X(false, name, "called from inside another operation of the network client");
                m_bRefused = true;
            }
            return;
        }
        client.m_operationMutex.lock();
        client.m_operationThread.store(std::this_thread::get_id());
        m_bHeld = true;
    }
    ~OperationLock()
    {
        if (m_bHeld) {
            m_client.m_operationThread.store(std::thread::id());
            m_client.m_operationMutex.unlock();
        }
    }
    OperationLock(const OperationLock &) = delete;
    OperationLock &operator=(const OperationLock &) = delete;

    bool Refused() const { return m_bRefused; }

private:
    const CQELNetworkClient &m_client;
    bool m_bHeld = false;
    bool m_bRefused = false;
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
    const OperationLock operation(*this, "CQELNetworkClient::SetInterfaceEnumerator");
    if (operation.Refused())
        return;
    m_enumerator = std::move(enumerator);
}

void CQELNetworkClient::ResetInterfaceTableForTesting()
{
    const OperationLock operation(*this, "CQELNetworkClient::ResetInterfaceTableForTesting");
    if (operation.Refused())
        return;
    m_InterfaceInfo.clear();
}

QMap<int, _LOCAL_INTERFACE_INFO_> CQELNetworkClient::LocalInterfaces() const
{
    const OperationLock operation(*this, "CQELNetworkClient::LocalInterfaces", OperationLock::TableRead);
    return m_InterfaceInfo;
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

bool CQELNetworkClient::InitLocalNetworkInterface()
{
    LogScope scope("CQELNetworkClient::InitLocalNetworkInterface");
    const OperationLock operation(*this, "CQELNetworkClient::InitLocalNetworkInterface");
    if (operation.Refused())
        return false;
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
    const OperationLock operation(*this, "CQELNetworkClient::GetPrinterNetworkAddress", OperationLock::TableRead);
    const int count = int(m_InterfaceInfo.size());
    WriteLog("CQELNetworkClient::GetPrinterNetworkAddress : count = %d", count);
    return count;
}

void CQELNetworkClient::ClearPrinterTables()
{
    LogScope scope("CQELNetworkClient::ClearPrinterTables");
    const OperationLock operation(*this, "CQELNetworkClient::ClearPrinterTables");
    if (operation.Refused())
        return;
    m_ethernetInfoMap.clear();
    m_WLanInfoMap.clear();
}

int CQELNetworkClient::CopyEthernetInfo(EthernetInfoMap &dst) const
{
    LogScope scope("CQELNetworkClient::CopyEthernetInfo");
    const OperationLock operation(*this, "CQELNetworkClient::CopyEthernetInfo");
    if (operation.Refused())
        return 0;
    dst = m_ethernetInfoMap;
    WriteLog("CQELNetworkClient::CopyEthernetInfo : count = %d", int(dst.size()));
    return int(dst.size());
}

int CQELNetworkClient::CopyWLanInfo(WLanInfoMap &dst) const
{
    LogScope scope("CQELNetworkClient::CopyWLanInfo");
    const OperationLock operation(*this, "CQELNetworkClient::CopyWLanInfo");
    if (operation.Refused())
        return 0;
    dst = m_WLanInfoMap;
    WriteLog("CQELNetworkClient::CopyWLanInfo : count = %d", int(dst.size()));
    return int(dst.size());
}

std::unique_ptr<UdpExchange> CQELNetworkClient::NewExchange(int nLocalNetworkInterface, int nPrinterNetworkType) const
{
    auto x = std::make_unique<UdpExchange>();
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
    if (m_setting && m_setting->HasSocket()) {
        m_setting->CloseSocket();
        sleepMs(SOCKET_REOPEN_PAUSE_MS);
    }
    m_setting.reset();
}

int CQELNetworkClient::SearchPrinter(int nLocalNetworkInterface, int nPrinterNetworkType)
{
    const OperationLock operation(*this, "CQELNetworkClient::SearchPrinter");
    if (operation.Refused())
        return 0;
    if (m_searchObserver)
        m_searchObserver(nLocalNetworkInterface, nPrinterNetworkType);
    ReleaseSettingSocket();
    const std::unique_ptr<UdpExchange> x = NewExchange(nLocalNetworkInterface, nPrinterNetworkType);
    ExchangeLogScope scope("CQELNetworkClient::SearchPrinter", x->logDetail);
    WriteLog("CQELNetworkClient::SearchPrinter : nLocalNetworkInterface = %d, nPrinterNetworkType = %d",
             nLocalNetworkInterface, nPrinterNetworkType);
    m_bLastExchangePortsBusy = false;
    ClientPortLock lock;
    // An index that is not in the table binds nothing: no need to wait.
    if (x->bKnownInterface && !LockClientPorts(lock))
        return 0;
    x->RunDiscovery();
    lock.Release();
    const int result = MergeDiscovery(*x, m_ethernetInfoMap, m_WLanInfoMap);
    WriteLog("CQELNetworkClient::SearchPrinter : nLocalNetworkInterface = %d, nPrinterNetworkType = %d, "
             "datagrams = %d, bytes = %d, wired = %d, wireless = %d, result = %d",
             nLocalNetworkInterface, nPrinterNetworkType, x->datagrams, x->bytes, int(m_ethernetInfoMap.size()),
             int(m_WLanInfoMap.size()), result);
    return result;
}

void CQELNetworkClient::RunDiscoveryOnThread(UdpExchange &x)
{
    ExchangeLogScope scope("CQELNetworkClient::SearchPrinter", x.logDetail);
    WriteLog("CQELNetworkClient::SearchPrinter : nLocalNetworkInterface = %d, nPrinterNetworkType = %d",
             x.nLocalNetworkInterface, x.nPrinterNetworkType);
    x.RunDiscovery();
    WriteLog("CQELNetworkClient::SearchPrinter : nLocalNetworkInterface = %d, nPrinterNetworkType = %d, "
             "datagrams = %d, bytes = %d, found wired = %d, wireless = %d; for other interfaces datagrams = %d, "
             "bytes = %d, wired = %d, wireless = %d",
             x.nLocalNetworkInterface, x.nPrinterNetworkType, x.datagrams, x.bytes, int(x.ethernetInfoMap.size()),
             int(x.wlanInfoMap.size()), x.otherDatagrams, x.otherBytes, int(x.ethernetOtherMap.size()),
             int(x.wlanOtherMap.size()));
}

QList<int> CQELNetworkClient::SearchAllInterfaces(const SearchProgress &progress)
{
    LogScope scope("CQELNetworkClient::SearchAllInterfaces");
    const OperationLock operation(*this, "CQELNetworkClient::SearchAllInterfaces");
    if (operation.Refused())
        return {};
    const int interfaces = int(m_InterfaceInfo.size());
    WriteLog("CQELNetworkClient::SearchAllInterfaces : interfaces = %d", interfaces);
    // In the order of the calls of a search one discovery after the other.
    std::vector<std::unique_ptr<UdpExchange>> discoveries;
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

    std::vector<UdpExchange *> ordered;
    for (const auto &d : discoveries)
        ordered.push_back(d.get());
    DiscoveryFanOut fanOut(ordered, m_InterfaceInfo);
    DiscoveryTally tally;
    if (progress)
        for (const auto &d : discoveries)
            d->tally = &tally;
    const int threads = fanOut.StartThreads([&ordered](int i) { RunDiscoveryOnThread(*ordered[size_t(i)]); }, {},
                                            [](int error) {
                                                WriteLog("CQELNetworkClient::SearchAllInterfaces : no thread (%d), "
                                                         "the discovery runs here",
                                                         error);
                                            });
    WriteLog("CQELNetworkClient::SearchAllInterfaces : discoveries = %d, threads = %d", int(discoveries.size()),
             threads);
    fanOut.RunChainsWithoutThread();
    fanOut.WaitReportingProgress(tally, progress);
    fanOut.Join();
    lock.Release();

    // Every thread has ended: the tables are merged in the order above.
    const QList<int> totals = MergeDiscoveries(ordered, m_ethernetInfoMap, m_WLanInfoMap);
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

bool CQELNetworkClient::SetCorvaneInfo(int nLocalNetworkInterface, int nPrinterNetworkType, const char *pData,
                                       int nDataLength)
{
    const OperationLock operation(*this, "CQELNetworkClient::SetCorvaneInfo");
    if (operation.Refused())
        return false;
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
    UdpExchange &x = *m_setting;
    ClientPortLock lock;
    if (x.bKnownInterface && !LockClientPorts(lock))
        return false;
    if (!x.CreateSocket() || !x.BindSocket()) {
        return false;
    }
    const bool sent = x.RunSetting(pData, nDataLength, &m_bLastSettingConfirmed, &m_nLastSettingSends);
    // Closed before the lock goes: a socket left bound to the client port
    // would take replies meant for the next program's search.
    x.CloseSocket();
    WriteLog("CQELNetworkClient::SetCorvaneInfo : sent = %d, sends = %d, confirmed = %d", sent,
             m_nLastSettingSends, m_bLastSettingConfirmed);
    return sent;
}

void CQELNetworkClient::SetCorvaneInfoAll(QList<SettingJob> &jobs, const std::function<void(int index)> &done)
{
    LogScope scope("CQELNetworkClient::SetCorvaneInfoAll");
    const OperationLock operation(*this, "CQELNetworkClient::SetCorvaneInfoAll");
    if (operation.Refused()) {
        for (SettingJob &job : jobs) {
            job.bSent = false;
            job.bConfirmed = false;
            job.nSends = 0;
        }
        return;
    }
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
    std::vector<std::unique_ptr<UdpExchange>> exchanges;
    for (const SettingJob &job : jobs)
        exchanges.push_back(NewExchange(job.nLocalNetworkInterface, job.nPrinterNetworkType));
    // Chains of job indexes, each in list order. A confirmation meant for
    // an interface of another chain is not taken by this one.
    std::vector<UdpExchange *> ordered;
    for (const auto &x : exchanges)
        ordered.push_back(x.get());
    DiscoveryFanOut fanOut(ordered, m_InterfaceInfo);

    // The threads write only their own jobs' results and exchanges.
    SettingJob *const results = jobs.data();
    std::vector<char> opened(size_t(jobs.size()), 0);
    const auto runJob = [&](int i) {
        UdpExchange &x = *ordered[size_t(i)];
        SettingJob &job = results[i];
        ExchangeLogScope jobScope("CQELNetworkClient::SetCorvaneInfo", x.logDetail);
        WriteLog("CQELNetworkClient::SetCorvaneInfo : job = %d, nLocalNetworkInterface = %d, "
                 "nPrinterNetworkType = %d, nDataLength = %d",
                 i, job.nLocalNetworkInterface, job.nPrinterNetworkType, int(job.command.size()));
        if (!job.command.isEmpty() && x.CreateSocket()) {
            opened[size_t(i)] = 1;
            if (x.BindSocket())
                job.bSent = x.RunSetting(job.command.constData(), int(job.command.size()), &job.bConfirmed,
                                         &job.nSends);
            x.CloseSocket();
        }
        WriteLog("CQELNetworkClient::SetCorvaneInfo : job = %d, sent = %d, sends = %d, confirmed = %d", i,
                 job.bSent, job.nSends, job.bConfirmed);
    };
    // As when the next socket replaces one still open.
    const auto betweenJobs = [&opened](int i) {
        if (opened[size_t(i)])
            sleepMs(SOCKET_REOPEN_PAUSE_MS);
    };
    const int threads = fanOut.StartThreads(runJob, betweenJobs, [](int error) {
        WriteLog("CQELNetworkClient::SetCorvaneInfoAll : no thread (%d), the chain runs here", error);
    });
    WriteLog("CQELNetworkClient::SetCorvaneInfoAll : chains = %d, threads = %d", fanOut.ChainCount(), threads);
    fanOut.RunChainsWithoutThread();
    for (int next = 0; next < int(jobs.size()); ++next) {
        fanOut.WaitForExchange(next);
        if (done)
            done(next);
    }
    fanOut.Join();
}
