#pragma once

#include "CQELNetworkClient.h"
#include "NetworkRecords.h"

// The discovery a search dialog runs on its worker thread, usable without a
// window: clear the client's tables, search every interface for both kinds
// of printers (all discoveries at the same time, merged as a search in table
// order, wired before wireless, would have found them), and copy both tables
// into the results when any discovery returned something.
struct SearchResults
{
    int m_networkPrinter = 0;            // sum of the running totals; only != 0 matters
    // Another search or setting on this PC kept the client ports for the
    // whole wait: nothing was searched.
    bool bPortsBusy = false;
    EthernetInfoMap m_searchEthernetInfo;
    WLanInfoMap m_searchWLanInfo;
};

// Call InitLocalNetworkInterface before (the dialog does it on its UI thread).
// Returns the sum of the running totals SearchPrinter would have returned
// for each interface and kind, in table order. progress, when given, is
// called on this thread as printers answer (see
// CQELNetworkClient::SearchAllInterfaces).
int RunSearchProcedure(CQELNetworkClient &client, SearchResults &results, const SearchProgress &progress = {});

// Every entry of src into dst without emptying dst first; false when src is
// empty. This is how the LAN page takes the dialog's results.
bool CopySearchResults(const EthernetInfoMap &src, EthernetInfoMap &dst);
bool CopySearchResults(const WLanInfoMap &src, WLanInfoMap &dst);
