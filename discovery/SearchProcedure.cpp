#include "SearchProcedure.h"

#include "CQELNetworkClient.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

int RunSearchProcedure(CQELNetworkClient &client, SearchResults &results)
{
    LogScope scope("RunSearchProcedure");
    client.ClearPrinterTables();
    results.m_networkPrinter = 0;
    // The interface count is asked again before every round, as the dialog did.
    for (int i = 0; i < client.GetPrinterNetworkAddress(); ++i) {
        results.m_networkPrinter += client.SearchPrinter(i, QEL_WIRED_PRINTER);
        results.m_networkPrinter += client.SearchPrinter(i, QEL_WIRELESS_PRINTER);
        WriteLog("RunSearchProcedure : interface = %d, m_networkPrinter = %d", i, results.m_networkPrinter);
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
