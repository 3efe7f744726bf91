#pragma once

#include "BusyPopup.h"
#include "LanNetworkBackend.h"

#include <atomic>
#include <thread>
#include <QMap>
#include <QString>
#include <QTimer>

class QLabel;

// Small modal pop-up that runs one search on a worker thread. The UI thread
// only polls the worker every 100 ms and reads the results after it ended,
// so no locks are needed.
class CQELSearchDlg : public BusyPopup
{
    Q_OBJECT
public:
    static constexpr int TIMER_ID_SEARCH = 100;
    static constexpr int SEARCH_POLL_MS = 100;
    static constexpr int MINIMUM_WIDTH = 320;

    // backend: nullptr = the process-wide network client.
    explicit CQELSearchDlg(QWidget *parent = nullptr, LanNetworkBackend *backend = nullptr);
    ~CQELSearchDlg() override;

    // Start-up, then the modal loop. Without a usable interface it shows
    // "NO NETWORK CONNECTION FOUND" and returns Rejected at once.
    int exec() override;

    // Copy the results into the caller's table (which is not emptied
    // first); false when there was nothing to copy.
    bool CopyEthernetInfo(EthernetInfoMap &destination) const;
    bool CopyWLanInfo(WLanInfoMap &destination) const;

    // Worker entry and the search it runs.
    static int StartSearchThread(CQELSearchDlg *dialog);
    void RunSearchProcedure();
    bool CreateSearchThread();

    bool IsSearchRunning() const;
    // "Printers found: N" while the search runs; until a printer answered
    // empty, or the note that the search waits for another one on this PC.
    QString CountText() const;
    // The number of printers that answered so far (any thread), and showing
    // the latest one (UI thread; the 100 ms tick does it during a search).
    void ReportAnswered(int printers) { m_nAnswered.store(printers); }
    void ShowCount();


public slots:
    void reject() override; // never ends while the worker runs

private slots:
    void OnTimer();

private:
    QLabel *m_pCount = nullptr;
    // Printers that answered so far, set by the worker, shown by the timer
    // tick (so at most ten times a second); -1 until the first answer.
    std::atomic<int> m_nAnswered{-1};
    int m_nCountShown = -1;
    // Set by the worker when the search has to wait for another search or
    // setting on this PC; shown by the timer tick.
    std::atomic<bool> m_bWaitingForPorts{false};
    bool m_bWaitShown = false;
    // The ports stayed busy for the whole wait: nothing was searched.
    bool m_bPortsBusy = false;
    LanNetworkBackend *m_pBackend = nullptr;
    int m_networkPrinter = 0;
    bool m_bThreadCreated = false;
    // The worker, joined before its results are read and before the
    // dialog goes; m_bSearchDone is set by it as its last step.
    std::thread m_searchThread;
    std::atomic<bool> m_bSearchDone{false};
    WLanInfoMap m_searchWLanInfo;
    EthernetInfoMap m_searchEthernetInfo;
    QTimer m_timer;
    bool m_bFinishing = false;
};
