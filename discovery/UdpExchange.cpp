#include "UdpExchange.h"

#include "CollectionDeadline.h"
#include "DiagnosticLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Marks a MAC key of a printer kept from an answer meant for another interface.
constexpr quint64 OTHER_TIER = quint64(1) << 63;

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

quint64 macKey(const quint8 mac[6])
{
    quint64 k = 0;
    for (int i = 0; i < 6; ++i)
        k = (k << 8) | mac[i];
    return k;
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

} // namespace

qint64 ExchangeClockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ExchangeLogScope::ExchangeLogScope(const char *name, std::string detail) : m_name(name), m_detail(std::move(detail))
{
    WriteLog("%s : START (%s)", m_name, m_detail.c_str());
}

ExchangeLogScope::~ExchangeLogScope()
{
    WriteLog("%s : END (%s)", m_name, m_detail.c_str());
}

bool UdpExchange::StoreDatagram(const char *data, qsizetype length, bool forOther)
{
    // Repeated replies are the common case: they are dropped on a numeric
    // key without building the MAC text. A reply goes into the table of its
    // own type, whatever request it answered.
    const DiscoveryReply reply = ParseDiscoveryReply(data, length, quint8(nLocalNetworkInterface));
    const quint64 tier = forOther ? OTHER_TIER : 0;
    quint64 k = 0;
    if (reply.nPrinterNetworkType == QEL_WIRED_PRINTER) {
        k = macKey(reply.ethernet.MacAddr);
        if (seenWired.contains(k | tier))
            return true;
        seenWired.insert(k | tier);
        (forOther ? ethernetOtherMap : ethernetInfoMap).insert(MacText(reply.ethernet.MacAddr), reply.ethernet);
    } else if (reply.nPrinterNetworkType == QEL_WIRELESS_PRINTER) {
        k = macKey(reply.wlan.MacAddr);
        if (seenWireless.contains(k | tier))
            return true;
        seenWireless.insert(k | tier);
        (forOther ? wlanOtherMap : wlanInfoMap).insert(MacText(reply.wlan.MacAddr), reply.wlan);
    } else {
        return false;
    }
    if (tally)
        unpublished.push_back((quint64(reply.nPrinterNetworkType) << 48) | k);
    return true;
}

void UdpExchange::PublishProgress()
{
    if (!tally || unpublished.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(tally->mutex);
        for (quint64 key : unpublished)
            tally->printers.insert(key);
    }
    unpublished.clear();
}

bool UdpExchange::TakeDatagram(const char *data, qsizetype length, bool forUs, int *received,
                               ConfirmationWait *wait, int *answers)
{
    if (forUs) {
        *received += int(length);
        ++datagrams;
    } else {
        otherBytes += int(length);
        ++otherDatagrams;
    }
    if (wait) {
        // A confirmation meant for another interface's setting
        // is not ours; nor is one for another printer, however
        // it got here (late from the printer before, forged).
        quint8 confirmedMac[6];
        if (forUs && ParseSettingConfirmation(data, length, confirmedMac)) {
            ++*answers;
            if (wait->bMacKnown && std::memcmp(confirmedMac, wait->mac, 6) == 0) {
                wait->bConfirmed = true;
                return true;
            }
            ++wait->nOthers;
            WriteLog("CQELNetworkClient::ReceiveSettingResultData : confirmation for %s from %s ignored",
                     qPrintable(MacText(confirmedMac)), qPrintable(AddressText(serverInfo.addr)));
        }
    } else if (StoreDatagram(data, length, !forUs) && forUs) {
        ++*answers;
    }
    return false;
}

// Waits until the deadline for datagrams; as soon as any are waiting, reads
// every one of them (never pausing while one is waiting) and returns once
// one of them was an answer meant for this exchange. Returns the number of
// those; *received grows by the size of every datagram meant for us. Datagrams
// meant for another interface are kept apart and do not end the wait; nor
// does anything that is not an answer. With a wait given (a setting) the
// datagrams are only checked for confirmations.
int UdpExchange::ReadWaitingDatagrams(qint64 deadlineMs, int *received, ConfirmationWait *wait)
{
    for (;;) {
        if (!WaitReadable(deadlineMs))
            return 0;
        bool failed = false;
        const int answers = ReadDatagramBatches(received, wait, &failed);
        // Readable but nothing to read: the kernel dropped a datagram with a
        // bad checksum after waking us (see select(2)). That is "nothing yet",
        // not the quiet period: wait on until the same deadline. So are
        // datagrams meant for another interface, and junk.
        PublishProgress();
        if (answers > 0 || failed)
            return answers;
    }
}

void UdpExchange::RunDiscovery()
{
    bytes = 0;
    datagrams = 0;
    otherBytes = 0;
    otherDatagrams = 0;
    if (!CreateSocket())
        return;
    if (!BindSocket()) {
        CloseSocket();
        return;
    }
    // Requests always go to the broadcast address, even when a reply read
    // between the sends has already put its sender into serverInfo.
    const SocketAddress broadcast = serverInfo;
    const QByteArray request = DiscoveryRequest(nPrinterNetworkType);
    CollectionDeadline deadline(ExchangeClockMs(), FIRST_DATAGRAM_TIMEOUT_MS, DISCOVERY_QUIET_MS, DISCOVERY_BOUND_MS);
    for (int i = 0; i < REQUEST_REPEATS; ++i) {
        if (!request.isEmpty()) {
            const SocketAddress lastSender = serverInfo;
            serverInfo = broadcast;
            SendData(request.constData(), int(request.size()));
            serverInfo = lastSender;
        }
        // The pause between sends is spent reading replies, so that a burst
        // from many printers never overflows the socket buffer.
        const qint64 pauseEnd = ExchangeClockMs() + REQUEST_INTERVAL_MS;
        while (ExchangeClockMs() < pauseEnd) {
            if (ReadWaitingDatagrams(pauseEnd, &bytes, nullptr) > 0)
                deadline.Answered(ExchangeClockMs());
        }
    }
    ReceiveResponseData(deadline);
    CloseSocket();
}

int UdpExchange::ReceiveResponseData(CollectionDeadline &deadline)
{
    ExchangeLogScope scope("CQELNetworkClient::ReceiveResponseData", logDetail);
    if (m_socketDes == 0) {
        return 0;
    }
    const int bytesBefore = bytes;
    // Nothing yet: wait for a first reply as long as the receive time-out.
    // Afterwards the collection ends when the quiet period passes without one
    // (replies read while sending count), or at the discovery's bound.
    deadline.BeginCollecting(ExchangeClockMs());
    while (ReadWaitingDatagrams(deadline.End(), &bytes, nullptr) > 0)
        deadline.Answered(ExchangeClockMs());
    if (!deadline.HasAnswer())
        WriteLog("%s (%d)", "Error receiving data.", RECEIVE_TIMED_OUT_ERROR);
    else if (deadline.BoundReached())
        WriteLog("CQELNetworkClient::ReceiveResponseData : replies kept coming, ended at the bound of %d ms",
                 DISCOVERY_BOUND_MS);
    // The whole discovery's counts, those read while sending included: the
    // same numbers as the discovery's own SearchPrinter line.
    WriteLog("CQELNetworkClient::ReceiveResponseData : nLocalNetworkInterface = %d, nPrinterNetworkType = %d, "
             "datagrams = %d, bytes = %d; for other interfaces datagrams = %d, bytes = %d",
             nLocalNetworkInterface, nPrinterNetworkType, datagrams, bytes, otherDatagrams, otherBytes);
    return bytes - bytesBefore;
}

bool UdpExchange::ReceiveSettingResultData(const char *pData, int nDataLength)
{
    ExchangeLogScope scope("CQELNetworkClient::ReceiveSettingResultData", logDetail);
    if (m_socketDes == 0) {
        return false;
    }
    // Only the printer the command named can confirm it.
    ConfirmationWait wait;
    wait.bMacKnown = SettingCommandMac(pData, nDataLength, wait.mac);
    int received = 0;
    // Confirmations of other printers (a late one of the printer before)
    // keep the wait open as answers did; nothing else does, and nothing
    // keeps it past its bound.
    const qint64 start = ExchangeClockMs();
    CollectionDeadline deadline(start, FIRST_DATAGRAM_TIMEOUT_MS, SETTING_QUIET_MS, SETTING_WAIT_BOUND_MS);
    deadline.BeginCollecting(start);
    while (ReadWaitingDatagrams(deadline.End(), &received, &wait) > 0 && !wait.bConfirmed)
        deadline.Answered(ExchangeClockMs());
    // Nothing at all within the receive time-out: the printer stayed silent.
    if (!wait.bConfirmed && received == 0)
        WriteLog("%s (%d)", "Error receiving data.", RECEIVE_TIMED_OUT_ERROR);
    WriteLog("CQELNetworkClient::ReceiveSettingResultData : mac = %s, confirmed = %d, other confirmations = %d",
             wait.bMacKnown ? qPrintable(MacText(wait.mac)) : "none", wait.bConfirmed, wait.nOthers);
    return wait.bConfirmed;
}

bool UdpExchange::RunSetting(const char *pData, int nDataLength, bool *confirmed, int *sends)
{
    *confirmed = false;
    *sends = 0;
    bool sent = false;
    for (int attempt = 0; attempt < SETTING_ATTEMPTS; ++attempt) {
        // The second attempt goes to the sender of the last datagram, if any.
        if (SendData(pData, nDataLength) <= 0)
            continue;
        sent = true;
        ++*sends;
        sleepMs(SETTING_PAUSE_MS);
        if (ReceiveSettingResultData(pData, nDataLength)) {
            *confirmed = true;
            break;
        }
    }
    return sent;
}

bool UdpExchange::PrepareAddresses()
{
    if (m_socketDes == 0)
        return false;
    if (!bKnownInterface) {
        WriteLog("Could not find the network information.");
        return false;
    }
    clientInfo = {};
    serverInfo = {};
    std::memcpy(clientInfo.addr, interfaceInfo.byIpAdr, 4);
    clientInfo.port = clientPort(nPrinterNetworkType);
    std::memcpy(serverInfo.addr, interfaceInfo.byBroadcastAdr, 4);
    serverInfo.port = serverPort(nPrinterNetworkType);
    return true;
}
