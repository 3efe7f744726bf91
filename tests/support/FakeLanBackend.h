#pragma once

#include "LanNetworkBackend.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QThread>
#include <atomic>
#include <cstring>
#include <functional>

// A network client stand-in: a fixed number of interfaces, printers per
// (interface, type), and a record of every call and every command sent.
// Only the search worker and the UI thread touch it, one after the other.
class FakeLanBackend : public LanNetworkBackend
{
public:
    int interfaces = 1;
    int searchDelayMs = 0;
    bool sendSucceeds = true;
    EthernetInfoMap ethernet; // what the search finds
    WLanInfoMap wlan;
    QList<QPair<int, int>> searchCalls;
    struct Sent
    {
        int nInterface;
        int nType;
        QByteArray bytes;
    };
    QList<Sent> sent;
    std::atomic<bool> searching{false};
    // Counts the whole search reports as answers arrive, progressStepMs apart.
    QList<int> progressSteps;
    int progressStepMs = 150;
    // A search that first waits portWaitMs for another search on the PC
    // (telling the handler), and with portsBusy finds nothing at all.
    int portWaitMs = 0;
    bool portsBusy = false;
    std::function<void()> portWaitHandler;

    bool InitLocalNetworkInterface() override { return interfaces > 0; }
    int GetPrinterNetworkAddress() override { return interfaces; }
    void ClearPrinterTables() override {}
    int SearchPrinter(int nInterface, int nType) override
    {
        searching = true;
        searchCalls.append({nInterface, nType});
        if (searchDelayMs > 0)
            QThread::msleep(searchDelayMs);
        searching = false;
        return nType == QEL_WIRED_PRINTER ? int(ethernet.size()) : int(wlan.size());
    }
    void SetPortWaitHandler(std::function<void()> handler) override { portWaitHandler = std::move(handler); }
    int RunSearch(SearchResults &results, const SearchProgress &progress) override
    {
        if (portWaitMs > 0 || portsBusy) {
            if (portWaitHandler)
                portWaitHandler();
            QThread::msleep(portWaitMs);
        }
        if (portsBusy) {
            results.bPortsBusy = true;
            return 0;
        }
        for (int count : progressSteps) {
            if (progress)
                progress(count);
            QThread::msleep(progressStepMs);
        }
        return LanNetworkBackend::RunSearch(results, progress);
    }
    int CopyEthernetInfo(EthernetInfoMap &destination) override
    {
        destination = ethernet;
        return int(ethernet.size());
    }
    int CopyWLanInfo(WLanInfoMap &destination) override
    {
        destination = wlan;
        return int(wlan.size());
    }
    bool SetCorvaneInfo(int nInterface, int nType, const char *pData, int nDataLength) override
    {
        sent.append({nInterface, nType, QByteArray(pData, nDataLength)});
        return sendSucceeds;
    }
};

// Records as a printer's reply would fill them.
inline _ETHERNET_INFO_ MakeWired(quint8 last, quint8 ipLast, quint8 dhcp = 0, quint8 http = 0)
{
    _ETHERNET_INFO_ e{};
    const quint8 mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, last};
    std::memcpy(e.MacAddr, mac, 6);
    const quint8 ip[4] = {10, 250, 0, ipLast};
    std::memcpy(e.Ip, ip, 4);
    const quint8 mask[4] = {255, 255, 255, 0};
    std::memcpy(e.Subnet, mask, 4);
    const quint8 gw[4] = {10, 250, 0, 1};
    std::memcpy(e.Gateway, gw, 4);
    // High byte first: 0x23 * 256 + 0x8C = 8960 + 140 = 9100.
    e.Port[0] = 0x23; // 9100
    e.Port[1] = 0x8C;
    e.Baudrate = 5;
    e.FwVer[0] = 2;
    e.FwVer[1] = 14;
    e.Dhcp = dhcp;
    e.I_activeTime[0] = 0x01; // 300
    e.I_activeTime[1] = 0x2C;
    e.Http = http;
    e.byLocalNetworkInterface = 0;
    return e;
}

inline _WLAN_INFO_ MakeWireless(quint8 last, quint8 ipLast, quint8 mask0, const QByteArray &name = QByteArray(),
                                quint8 http = 0)
{
    _WLAN_INFO_ w{};
    const _ETHERNET_INFO_ e = MakeWired(last, ipLast, 0, http);
    // Relies on both record types starting with the same 27 bytes; a changed field there would
    // shift the values silently.
    std::memcpy(&w, &e, 27);
    // Differs from the 0x4d of MakeWired, so equal last bytes still give different addresses.
    w.MacAddr[4] = 0x5e;
    w.Mask[0] = mask0;
    w.Mask[1] = 0x07;
    // Longer names are cut at 64 bytes; shorter ones keep the zeros from the initialisation behind
    // them.
    std::memcpy(w.SystemName, name.constData(), size_t(qMin<qsizetype>(name.size(), 64)));
    w.byLocalNetworkInterface = 1;
    return w;
}

inline QString MacOf(const quint8 mac[6])
{
    return MacText(mac);
}
