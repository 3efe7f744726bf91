#pragma once

#include "CWlanConfigSession.h"
#include "WidgetPropertyGridAccess.h"
#include "WlanConfigFile.h"
#include "WlanExchangeRunner.h"
#include "WlanPropertyModel.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CButtonST;
class CQELPageWLanAdvConnectDevice;
class CQELWaitingDlg;
class DeviceEnumerator;
class PropertyGrid;
class QEventLoop;
class QPushButton;

// The WLAN (Advanced) page: connects to a printer's WLAN module over USB or
// a serial line, shows its configuration in two property grids, lets the
// user edit it under the field rules, writes it back, and saves it to or
// loads it from a .cvn file. Every exchange with the printer, and every move
// of the print queues around it, runs on the page's exchange runner while
// the window keeps repainting; the page applies each result, and rebuilds
// the grids, on its own thread. Destroying the page gives up a running
// exchange, gives moved print queues their devices back and waits for the
// runner's thread to end.
class CQELPageWLanAdvSetting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TIMER_ID_1 = 103;
    static constexpr int READ_RETRY_MS = 1000;
    static constexpr int READ_RETRY_BUDGET_MS = 17500;
    static constexpr int SURVEY_REPEAT_WAIT_MS = 100;
    // How long past the budget the attempt under way may still take before
    // the wait gives it up (a silent module's USB attempt takes seconds).
    static constexpr int READ_RETRY_GRACE_MS = 2500;

    explicit CQELPageWLanAdvSetting(QWidget *parent = nullptr,
                                    std::shared_ptr<DeviceEnumerator> enumerator = nullptr);
    ~CQELPageWLanAdvSetting() override;

    // Handlers of the page's buttons and timer.
    void OnBnClickedConnectBtn();
    void OnBnClickedDisconnectBtn();
    void OnBnClickedCloseBtn();
    void OnBnClickedSaveAsFileBtn();
    void OnBnClickedOpenFileBtn();
    void OnBnClickedConfig1Btn();
    void OnBnClickedConfig2Btn();

    // Builds both grids from the session's records and enters the connected
    // state, as a successful read does.
    void ShowConfigurationRead();

    // For tests: the retry timer's period and the wait's budget in elapsed
    // milliseconds (the product keeps 1000 and 17500 ms), and the file
    // choosers (empty text: cancelled).
    void SetReadRetryTiming(int periodMs, int budgetMs);
    using FileChooser = std::function<QString()>;
    void SetOpenFileChooser(FileChooser chooser) { m_chooseOpenFile = std::move(chooser); }
    void SetSaveFileChooser(FileChooser chooser) { m_chooseSaveFile = std::move(chooser); }
    void SetCertificateChooser(FileChooser chooser) { m_chooseCertificate = std::move(chooser); }
    // Moves print queues aside around an exchange; tests turn it off.
    void SetPrintQueueSwap(bool enabled) { m_bSwapQueues = enabled; }

    bool IsConnected() const { return m_bConnected; }
    // Whether the grids show values the user changed and has not saved
    // (drawn bold).
    bool HasUnsavedEdits() const;
    // Before unsaved edits would be thrown away: asks whether to discard
    // them. True when there are none or the user lets them go.
    bool ConfirmDiscardEdits();
    CWlanConfigSession &Session() { return m_session; }
    wlanui::WlanPropertyModel &Model() { return *m_model; }
    PropertyGrid *Grid1() const { return m_pGrid1; }
    PropertyGrid *Grid2() const { return m_pGrid2; }
    CQELPageWLanAdvConnectDevice *DeviceDialog() const { return m_pDeviceDlg; }
    CQELWaitingDlg *WaitingDialog() const { return m_pWaiting; }
    CButtonST *ConnectButton() const { return m_pBtnConnect; }
    CButtonST *DisconnectButton() const { return m_pBtnDisconnect; }
    CButtonST *CloseButton() const { return m_pBtnClose; }
    CButtonST *SaveAsFileButton() const { return m_pBtnSaveAsFile; }
    CButtonST *OpenFileButton() const { return m_pBtnOpenFile; }
    QPushButton *Config1Button() const { return m_pBtnConfig1; }
    QPushButton *Config2Button() const { return m_pBtnConfig2; }
    // Read attempts made by the retry timer in the last Connect.
    int RetryAttempts() const { return m_nRetryAttempts; }
    WlanExchangeRunner &Runner() const { return *m_runner; }
    // The print queues the last restore had to leave moved aside.
    QStringList QueuesLeftMoved() const { return m_queuesLeftMoved; }

signals:
    // The Close button: the main window decides what that means.
    void closeRequested();

private:
    // The constructor's steps: the controls and their layout, the
    // connections between them, the parts and the page, and the state the
    // page opens in (disconnected).
    void BuildLayout();
    void ConnectSignals();
    void ApplyStartingState();

    // Runs a job on the runner and returns its result once it ended; the
    // event loop keeps running meanwhile (input to the window is held back),
    // so the window repaints. Empty when the page was destroyed meanwhile:
    // the caller returns at once without touching the page.
    // With 'waiting' the waiting pop-up shows from the start, with the
    // progress and a Cancel that gives the exchange up at once.
    enum class Waiting { None, Connect, Other };
    std::optional<WlanExchangeResult> RunExchange(WlanExchangeRunner::Job job, bool cancellable = true,
                                                  Waiting waiting = Waiting::None);
    // The progress line of the waiting pop-up, from the runner's figures.
    void ShowProgress();
    // Every page operation ends this long after it began at the latest.
    void BeginOperationDeadline();
    // A job that works on a copy of the session, through ports and waits
    // that give up once the job is cancelled; the copy comes back with the
    // result.
    WlanExchangeRunner::Job SessionJob(std::function<WlanExchangeResult(CWlanConfigSession &)> body) const;
    WlanExchangeRunner::Job ReadJob() const;
    // Takes the protocol state an exchange left, keeping this session's wiring.
    void ApplySession(const WlanExchangeResult &result);
    void OnExchangeFinished(quint64 ticket, const WlanExchangeResult &result);
    // Waits for exchanges still running (one given up a moment ago) before
    // the port is used from this thread. False when the page went meanwhile.
    bool WaitForExchanges();
    void StartRetryAttempt();
    void OnTimer();
    void OnGridValueCommitted(int id);
    void OnGridButton(int id);
    void OnPasswordButton(int id);
    void OnIpAddressButton(int id);
    void OnSiteSurveyButton();
    void OnCertificateButton();

    bool SaveNewConfiguration(bool toFile);
    void EnterConnectedState();
    void ShowGrid(int which);
    void ChangeQueues();
    void RestoreQueues();
    void ReportQueuesLeftMoved(const QStringList &queues);
    void ReportQueueFileProblems();
    void showMessage(const QString &text, wlanui::MessageIcon icon);
    // An error box naming the file and, in the window's language, what is
    // wrong with it.
    void ShowFileProblem(const QString &path, wlan::ConfigFileProblem problem);

    CWlanConfigSession m_session;
    PropertyGrid *m_pGrid1 = nullptr;
    PropertyGrid *m_pGrid2 = nullptr;
    std::unique_ptr<WidgetPropertyGridAccess> m_access1;
    std::unique_ptr<WidgetPropertyGridAccess> m_access2;
    std::unique_ptr<wlanui::WlanPropertyModel> m_model;

    CQELPageWLanAdvConnectDevice *m_pDeviceDlg = nullptr;
    CQELWaitingDlg *m_pWaiting = nullptr;
    CButtonST *m_pBtnConnect = nullptr;
    CButtonST *m_pBtnDisconnect = nullptr;
    CButtonST *m_pBtnClose = nullptr;
    CButtonST *m_pBtnSaveAsFile = nullptr;
    CButtonST *m_pBtnOpenFile = nullptr;
    QPushButton *m_pBtnConfig1 = nullptr;
    QPushButton *m_pBtnConfig2 = nullptr;

    std::unique_ptr<WlanExchangeRunner> m_runner;
    QList<QEventLoop *> m_exchangeLoops;   // RunExchange loops under way, innermost last
    quint64 m_retryTicket = 0;             // the retry attempt under way
    QList<quint64> m_restoreTickets;
    QList<quint64> m_changeTickets;
    QStringList m_queuesLeftMoved;
    QList<MovedQueuesProblem> m_queueFileProblems; // said once the restore has answered
    QElapsedTimer m_waitClock;
    qint64 m_lastAttemptStartMs = 0;

    QTimer m_timer1;
    QTimer m_waitDeadline;
    QTimer m_progressTimer;
    qint64 m_operationEndMs = 0;   // on the session's clock
    int m_nRetryBudgetMs = READ_RETRY_BUDGET_MS;
    bool m_bConnected = false;
    bool m_bReadDone = false;
    int m_nWaitRemaining = 0;
    int m_nRetryAttempts = 0;
    QString m_strConfigFilePath;
    bool m_bSwapQueues = true;
    bool m_bQueuesSwapped = false;

    FileChooser m_chooseOpenFile;
    FileChooser m_chooseSaveFile;
    FileChooser m_chooseCertificate;
};
