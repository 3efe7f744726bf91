#include "SearchProcedure.h"

#include "CQELNetworkClient.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

int RunSearchProcedure(CQELNetworkClient &client, SearchResults &results, const SearchProgress &progress)
{
    LogScope scope("RunSearchProcedure");
    client.ClearPrinterTables();
    results.m_networkPrinter = 0;
    // Two running totals per interface, wired then wireless.
    const QList<int> totals = client.SearchAllInterfaces(progress);
    results.bPortsBusy = client.LastExchangePortsBusy();
    for (int k = 0; k < totals.size(); ++k) {
        results.m_networkPrinter += totals.at(k);
        if (k % 2 == 1)
            WriteLog("RunSearchProcedure : interface = %d, m_networkPrinter = %d", k / 2, results.m_networkPrinter);
    }
    if (results.m_networkPrinter != 0) {
        client.CopyEthernetInfo(results.m_searchEthernetInfo);
        client.CopyWLanInfo(results.m_searchWLanInfo);
    }
    WriteLog("RunSearchProcedure : wired = %d, wireless = %d", int(results.m_searchEthernetInfo.size()),
             int(results.m_searchWLanInfo.size()));
    return results.m_networkPrinter;
}

template<typename Map>
static bool copyInto(const Map &src, Map &dst)
{
    if (src.isEmpty())
        return false;
    for (auto it = src.cbegin(); it != src.cend(); ++it)
        dst.insert(it.key(), it.value());
    return true;
}

bool CopySearchResults(const EthernetInfoMap &src, EthernetInfoMap &dst)
{
    return copyInto(src, dst);
}

bool CopySearchResults(const WLanInfoMap &src, WLanInfoMap &dst)
{
    return copyInto(src, dst);
}
