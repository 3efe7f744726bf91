#pragma once

#include "NetworkRecords.h"
#include "SearchProcedure.h"

#include <QMap>
#include <QString>

#include <functional>


// What the LAN pages and the search dialog need from the network client.
// The default forwards to CQELNetworkClient::GetInstance(); tests put a
// scripted one in its place to drive the pages without a network.
class LanNetworkBackend
{
public:
    virtual ~LanNetworkBackend() = default;

    virtual bool InitLocalNetworkInterface() = 0;
    virtual int GetPrinterNetworkAddress() = 0;
    virtual void ClearPrinterTables() = 0;
    virtual int SearchPrinter(int nLocalNetworkInterface, int nPrinterNetworkType) = 0;
    virtual int CopyEthernetInfo(EthernetInfoMap &destination) = 0;
    virtual int CopyWLanInfo(WLanInfoMap &destination) = 0;
    virtual bool SetCorvaneInfo(int nLocalNetworkInterface, int nPrinterNetworkType,
                                const char *pData, int nDataLength) = 0;

    // The whole search, as RunSearchProcedure runs it: the network client's
    // backend runs every interface and kind at the same time. This default,
    // for stand-ins, makes the calls above one after another in the same
    // order, and never reports progress.
    virtual int RunSearch(SearchResults &results, const SearchProgress &progress);

    // Called on the worker's thread when a search or setting begins to wait
    // for another one on this PC (CQELNetworkClient::SetPortWaitHandler);
    // stand-ins that never wait ignore it.
    virtual void SetPortWaitHandler(std::function<void()> handler) { Q_UNUSED(handler); }
};

// The process-wide network client behind the interface above.
LanNetworkBackend *DefaultLanNetworkBackend();
