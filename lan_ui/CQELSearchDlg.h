#pragma once

#include "LanNetworkBackend.h"

#include <QDialog>

#include <atomic>
#include <QMap>
#include <QString>
#include <QTimer>

class CQELBusyProgressCtrl;
class QLabel;
class QThread;

// Small modal pop-up that runs one search on a worker thread. The UI thread
// only polls the worker every 100 ms and reads the results after it ended,
// so no locks are needed.
class CQELSearchDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TIMER_ID_SEARCH = 100;
    static constexpr int SEARCH_POLL_MS = 100;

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
    CQELBusyProgressCtrl *BusyIndicator() const { return m_pBusy; }
    // "Printers found: N" while the search runs; empty until a printer answered.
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
    CQELBusyProgressCtrl *m_pBusy = nullptr;
    QLabel *m_pCount = nullptr;
    // Printers that answered so far, set by the worker, shown by the timer
    // tick (so at most ten times a second); -1 until the first answer.
    std::atomic<int> m_nAnswered{-1};
    int m_nCountShown = -1;
    LanNetworkBackend *m_pBackend = nullptr;
    int m_networkPrinter = 0;
    bool m_bThreadCreated = false;
    QThread *m_pSearchThread = nullptr;
    WLanInfoMap m_searchWLanInfo;
    EthernetInfoMap m_searchEthernetInfo;
    QTimer m_timer;
    bool m_bFinishing = false;
};
