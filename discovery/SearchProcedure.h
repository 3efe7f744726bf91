#pragma once

#include "NetworkRecords.h"

class CQELNetworkClient;

// The discovery a search dialog runs on its worker thread, usable without a
// window: clear the client's tables, search every interface in table order,
// wired before wireless, and copy both tables into the results when any
// search returned something.
struct SearchResults
{
    int m_networkPrinter = 0;            // sum of SearchPrinter results; only != 0 matters
    EthernetInfoMap m_searchEthernetInfo;
    WLanInfoMap m_searchWLanInfo;
};

// Call InitLocalNetworkInterface before (the dialog does it on its UI thread).
// Returns the sum of the SearchPrinter results.
int RunSearchProcedure(CQELNetworkClient &client, SearchResults &results);

// Every entry of src into dst without emptying dst first; false when src is
// empty. This is how the LAN page takes the dialog's results.
bool CopySearchResults(const EthernetInfoMap &src, EthernetInfoMap &dst);
bool CopySearchResults(const WLanInfoMap &src, WLanInfoMap &dst);
