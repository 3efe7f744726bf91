/*
 * Adapts the process-wide network client to the interface the pages and the search dialog use. The
 * adapter holds no state of its own, so whoever uses it shares the one client and its tables. Its
 * RunSearch hands over to RunSearchProcedure, while the base class version builds a search from
 * the single virtual calls: clear, search, then copy.
 */
#include "LanNetworkBackend.h"

#include "CQELNetworkClient.h"

namespace {

class NetworkClientBackend : public LanNetworkBackend
{
public:
    bool InitLocalNetworkInterface() override { return client().InitLocalNetworkInterface(); }
    int GetPrinterNetworkAddress() override { return client().GetPrinterNetworkAddress(); }
    void ClearPrinterTables() override { client().ClearPrinterTables(); }
    int SearchPrinter(int nLocalNetworkInterface, int nPrinterNetworkType) override
    {
        return client().SearchPrinter(nLocalNetworkInterface, nPrinterNetworkType);
    }
    int CopyEthernetInfo(EthernetInfoMap &destination) override { return client().CopyEthernetInfo(destination); }
    int CopyWLanInfo(WLanInfoMap &destination) override { return client().CopyWLanInfo(destination); }
    bool SetCorvaneInfo(int nLocalNetworkInterface, int nPrinterNetworkType, const char *pData,
                        int nDataLength) override
    {
        return client().SetCorvaneInfo(nLocalNetworkInterface, nPrinterNetworkType, pData, nDataLength);
    }
    int RunSearch(SearchResults &results, const SearchProgress &progress) override
    {
        return RunSearchProcedure(client(), results, progress);
    }
    void SetPortWaitHandler(std::function<void()> handler) override
    {
        client().SetPortWaitHandler(std::move(handler));
    }

private:
    static CQELNetworkClient &client() { return CQELNetworkClient::GetInstance(); }
};

} // namespace

int LanNetworkBackend::RunSearch(SearchResults &results, const SearchProgress &)
{
    ClearPrinterTables();
    results.m_networkPrinter = 0;
    // The bound is asked for again on each pass. With two interfaces the calls go 0 wired, 0
    // wireless, 1 wired, 1 wireless; a count of zero or less searches nothing and returns 0.
    for (int i = 0; i < GetPrinterNetworkAddress(); ++i) {
        results.m_networkPrinter += SearchPrinter(i, QEL_WIRED_PRINTER);
        results.m_networkPrinter += SearchPrinter(i, QEL_WIRELESS_PRINTER);
    }
    // When nothing answered, the caller's maps are left as they came in.
    if (results.m_networkPrinter != 0) {
        CopyEthernetInfo(results.m_searchEthernetInfo);
        CopyWLanInfo(results.m_searchWLanInfo);
    }
    return results.m_networkPrinter;
}

LanNetworkBackend *DefaultLanNetworkBackend()
{
    // Built on the first call and kept until the process ends; callers borrow the pointer and must
    // not delete it.
    static NetworkClientBackend backend;
    return &backend;
}
