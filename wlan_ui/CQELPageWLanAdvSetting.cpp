#include "CQELPageWLanAdvSetting.h"

#include "CButtonST.h"
#include "CancellablePort.h"
#include "CPortUtility.h"
#include "CQELPageWLanAdvBssList.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvIpConfig.h"
#include "CQELPageWLanPwSetting.h"
#include "CQELWaitingDlg.h"
#include "DialogText.h"
#include "DeviceOpenFailure.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "FileDialogs.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "PropertyGrid.h"
#include "StringTable.h"
#include "TextIds.h"
#include "SystemPorts.h"
#include "WlanConfigFile.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace wlanui;

namespace {

// The string-table text for why a configuration file could not be used,
// so the reason reads in the window's language.
QString configFileProblemText(wlan::ConfigFileProblem problem)
{
    using P = wlan::ConfigFileProblem;
    switch (problem) {
    case P::None: break;
    case P::Missing: return LoadResString(IDS_FILE_MISSING);
    case P::NoPermission: return LoadResString(IDS_FILE_MISSING + 1);
    case P::NotRegularFile: return LoadResString(IDS_FILE_MISSING + 2);
    case P::TooLarge: return LoadResString(IDS_FILE_MISSING + 3);
    case P::Empty: return LoadResString(IDS_FILE_MISSING + 4);
    case P::Unreadable: return LoadResString(IDS_FILE_MISSING + 5);
    case P::TooShort: return LoadResString(IDS_FILE_MISSING + 6);
    case P::NoEndByte: return LoadResString(IDS_FILE_MISSING + 7);
    case P::Checksum: return LoadResString(IDS_FILE_MISSING + 8);
    case P::Rejected: return LoadResString(IDS_FILE_MISSING + 9);
    case P::NotConfig: return LoadResString(IDS_FILE_MISSING + 10);
    case P::FolderMissing: return LoadResString(IDS_FILE_MISSING + 11);
    case P::NoWritePermission: return LoadResString(IDS_FILE_MISSING + 12);
    case P::WriteFailed: return LoadResString(IDS_FILE_MISSING + 13);
    }
    return {};
}

// However a module trickles, a Connect (with its retries), a save (with its
// read-back) or a survey (run twice) ends within this time.
constexpr int PAGE_OPERATION_MS = 55000;
constexpr int PROGRESS_TICK_MS = 100;

// The busy cursor for as long as an exchange runs, also when the page goes
// away meanwhile.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Qt keeps override cursors on a stack, so this takes off exactly the one the constructor
    // pushed.
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would pop the stack a second time and remove a cursor that belongs to someone else.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

msgbox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return msgbox::Icon::Information;
    case MessageIcon::Error: return msgbox::Icon::Error;
    case MessageIcon::None: break;
    }
    // Reached for None, and for a value outside the enumeration too.
    return msgbox::Icon::None;
}

CButtonST *commandButton(const QString &text, int icon, const char *name, QWidget *parent)
{
    auto *b = new CButtonST(text, parent);
    b->SetIcon(icon);
    b->setObjectName(QLatin1String(name));
    // Without this, Enter could press a command button when the page sits inside a dialog.
    b->setAutoDefault(false);
    return b;
}

} // namespace

CQELPageWLanAdvSetting::CQELPageWLanAdvSetting(QWidget *parent, std::shared_ptr<DeviceEnumerator> enumerator)
    : QWidget(parent)
{
    LogScope scope("CQELPageWLanAdvSetting::OnInitDialog");
    setWindowTitle(DlgText("WLAN (Advanced)"));
    UseSystemPorts(m_session);

    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(DlgText("WLAN Configuration"), this);
    auto *groupLayout = new QVBoxLayout(group);

    auto *gridButtons = new QHBoxLayout;
    gridButtons->addStretch(1);
    m_pBtnConfig1 = new QPushButton(QStringLiteral("1"), group);
    m_pBtnConfig1->setObjectName(QStringLiteral("btnConfig1_1126"));
    m_pBtnConfig2 = new QPushButton(QStringLiteral("2"), group);
    m_pBtnConfig2->setObjectName(QStringLiteral("btnConfig2_1127"));
    for (QPushButton *b : {m_pBtnConfig1, m_pBtnConfig2}) {
        b->setFixedWidth(b->fontMetrics().height() * 2 + 8);
        b->setAutoDefault(false);
        b->setToolTip(LoadResString(b == m_pBtnConfig1 ? IDS_CONFIGURATION_1 : IDS_CONFIGURATION_2));
        gridButtons->addWidget(b);
    }
    gridButtons->setSpacing(0);
    groupLayout->addLayout(gridButtons);

    // Both grids share one place; the buttons "1" and "2" choose which shows.
    auto *gridArea = new QGridLayout;
    m_pGrid1 = new PropertyGrid(group);
    m_pGrid1->setObjectName(QStringLiteral("grid1"));
    m_pGrid1->setAccessibleName(LoadResString(IDS_CONFIGURATION_1));
    m_pGrid2 = new PropertyGrid(group);
    m_pGrid2->setObjectName(QStringLiteral("grid2"));
    m_pGrid2->setAccessibleName(LoadResString(IDS_CONFIGURATION_2));
    // Disconnected, both grids are hidden; their place stays, so the buttons
    // do not move.
    for (PropertyGrid *g : {m_pGrid1, m_pGrid2}) {
        QSizePolicy policy = g->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        g->setSizePolicy(policy);
    }
    gridArea->addWidget(m_pGrid1, 0, 0);
    gridArea->addWidget(m_pGrid2, 0, 0);
    groupLayout->addLayout(gridArea, 1);

    m_pBtnConnect = commandButton(LoadResString(IDS_CONNECT), CButtonST::ICON_CONNECT, "btnConnect1159", group);
    m_pBtnDisconnect = commandButton(DlgText("Disconnect"), CButtonST::ICON_CANCEL, "btnDisconnect1160", group);
    m_pBtnClose = commandButton(DlgText("Close"), CButtonST::ICON_CLOSE, "btnClose1161", group);
    m_pBtnSaveAsFile = commandButton(DlgText("Save as a file"), CButtonST::ICON_SAVE_FILE, "btnSaveAsFile1162", group);
    m_pBtnOpenFile = commandButton(DlgText("File Open"), CButtonST::ICON_OPEN_FILE, "btnFileOpen1163", group);
    auto *commands = new QGridLayout;
    commands->addWidget(m_pBtnConnect, 0, 0);
    commands->addWidget(m_pBtnDisconnect, 0, 1);
    commands->addWidget(m_pBtnClose, 0, 2);
    commands->addWidget(m_pBtnSaveAsFile, 1, 0);
    commands->addWidget(m_pBtnOpenFile, 1, 1);
    for (int c = 0; c < 3; ++c)
        commands->setColumnStretch(c, 1);
    groupLayout->addLayout(commands);
    layout->addWidget(group);

    m_access1 = std::make_unique<WidgetPropertyGridAccess>(m_pGrid1);
    m_access2 = std::make_unique<WidgetPropertyGridAccess>(m_pGrid2);
    m_model = std::make_unique<WlanPropertyModel>(m_session, *m_access1, *m_access2);
    m_model->SetMessageSink([this](const QString &text, MessageIcon icon) { showMessage(text, icon); });

    m_pDeviceDlg = new CQELPageWLanAdvConnectDevice(this, std::move(enumerator));
    m_pWaiting = new CQELWaitingDlg(this);
    m_runner = std::make_unique<WlanExchangeRunner>();
    connect(m_runner.get(), &WlanExchangeRunner::finished, this, &CQELPageWLanAdvSetting::OnExchangeFinished);

    m_chooseOpenFile = [this] {
        return filedialogs::ChooseOpenFile(this, DlgText("File Open"), QStringLiteral("*.cvn (*.cvn);;*.* (*)"));
    };
    m_chooseSaveFile = [this] {
        return filedialogs::ChooseSaveFile(this, DlgText("Save as a file"), QStringLiteral("*.cvn (*.cvn)"),
                                           QStringLiteral("cvn"));
    };
    m_chooseCertificate = [this] {
        return filedialogs::ChooseOpenFile(m_pGrid2, QString(), QStringLiteral("*.* (*)"));
    };

    m_progressTimer.setInterval(PROGRESS_TICK_MS);
    connect(&m_progressTimer, &QTimer::timeout, this, &CQELPageWLanAdvSetting::ShowProgress);
    m_timer1.setInterval(READ_RETRY_MS);
    connect(&m_timer1, &QTimer::timeout, this, &CQELPageWLanAdvSetting::OnTimer);
    m_waitDeadline.setSingleShot(true);
    connect(&m_waitDeadline, &QTimer::timeout, this, [this] {
        WriteLog("CQELPageWLanAdvSetting::OnTimer : attempt given up %lld ms into the wait", m_waitClock.elapsed());
        m_runner->CancelAll();
        m_retryTicket = 0;
        m_bReadDone = false;
        m_timer1.stop();
        m_pWaiting->CloseWaiting();
    });
    connect(m_pBtnConnect, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedConnectBtn);
    connect(m_pBtnDisconnect, &QPushButton::clicked, this, [this] {
        if (ConfirmDiscardEdits())
            OnBnClickedDisconnectBtn();
    });
    connect(m_pBtnClose, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedCloseBtn);
    connect(m_pBtnSaveAsFile, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedSaveAsFileBtn);
    connect(m_pBtnOpenFile, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedOpenFileBtn);
    connect(m_pBtnConfig1, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedConfig1Btn);
    connect(m_pBtnConfig2, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedConfig2Btn);
    for (PropertyGrid *g : {m_pGrid1, m_pGrid2}) {
        connect(g, &PropertyGrid::valueCommitted, this, &CQELPageWLanAdvSetting::OnGridValueCommitted);
        connect(g, &PropertyGrid::buttonClicked, this, &CQELPageWLanAdvSetting::OnGridButton);
    }

    // Initial state: grid 1 in place, both empty and disabled, no file or
    // disconnect commands yet.
    m_pGrid2->hide();
    m_pBtnDisconnect->hide();
    m_pBtnSaveAsFile->hide();
    m_pBtnOpenFile->hide();
    m_pBtnConfig1->setEnabled(false);
    m_pBtnConfig2->setEnabled(false);
    m_pGrid1->setEnabled(false);
    m_pGrid2->setEnabled(false);
    m_pBtnConfig1->setFlat(false);
    m_pBtnConfig2->setFlat(true);
}

CQELPageWLanAdvSetting::~CQELPageWLanAdvSetting()
{
    m_timer1.stop();
    m_waitDeadline.stop();
    m_progressTimer.stop();
    // Give up what still talks to the module, give the print queues their
    // devices back after it, and wait for both: no thread outlives the page.
    m_runner->CancelAll();
    RestoreQueues();
    for (QEventLoop *loop : std::as_const(m_exchangeLoops))
        loop->quit();
    m_runner.reset();
}

// The first value is the time from one retry to the next, the second the time allowed for the
// whole wait. The deadline timer takes up a new budget at the next Connect that has to wait.
void CQELPageWLanAdvSetting::SetReadRetryTiming(int periodMs, int budgetMs)
{
    m_timer1.setInterval(periodMs);
    m_nRetryBudgetMs = budgetMs;
}

void CQELPageWLanAdvSetting::ShowFileProblem(const QString &path, wlan::ConfigFileProblem problem)
{
    // The file on one line, the reason in the window's language below it.
    showMessage(QDir::toNativeSeparators(path) + QLatin1Char('\n') + configFileProblemText(problem),
                MessageIcon::Error);
}

void CQELPageWLanAdvSetting::showMessage(const QString &text, MessageIcon icon)
{
    // Over the dialog that asked for the check, when one is open.
    QWidget *over = QApplication::activeModalWidget();
    msgbox::show(over ? over : this, text, boxIcon(icon));
}

void CQELPageWLanAdvSetting::ShowProgress()
{
    const WlanExchangeRunner::Progress p = m_runner->CurrentProgress();
    QString text;
    if (p.kind == int(CWlanConfigSession::ProgressKind::Sending))
        text = DlgText("Sent %1 of %2 bytes").arg(p.done).arg(p.total);
    else if (p.kind == int(CWlanConfigSession::ProgressKind::Receiving))
        text = p.total > 0 ? DlgText("Received %1 of %2 bytes").arg(p.done).arg(p.total)
                           : DlgText("Received %1 bytes").arg(p.done);
    if (!text.isEmpty() || m_pWaiting->ProgressText().isEmpty())
        m_pWaiting->SetProgressText(text);
}

void CQELPageWLanAdvSetting::BeginOperationDeadline()
{
    m_operationEndMs = m_session.Now() + PAGE_OPERATION_MS;
    m_session.SetDeadline(m_operationEndMs);
}

std::optional<WlanExchangeResult> CQELPageWLanAdvSetting::RunExchange(WlanExchangeRunner::Job job, bool cancellable,
                                                                      Waiting waiting)
{
    QPointer<CQELPageWLanAdvSetting> self(this);
    const quint64 ticket = m_runner->Post(std::move(job), cancellable);
    QMetaObject::Connection cancel;
    if (waiting != Waiting::None) {
        // Up from the first request: even a good answer takes seconds on a
        // slow line. Cancel gives the exchange up; its result still comes.
        m_pWaiting->SetConnectMode(waiting == Waiting::Connect);
        m_pWaiting->SetCancelable(cancellable);
        m_pWaiting->SetProgressText({});
        ShowProgress();
        cancel = connect(m_pWaiting, &QDialog::rejected, this, [this] {
            WriteLog("CQELPageWLanAdvSetting::RunExchange : cancelled");
            m_runner->CancelAll();
        });
        m_progressTimer.start();
        m_pWaiting->open();
    }
    std::optional<WlanExchangeResult> result;
    QEventLoop loop;
    connect(m_runner.get(), &WlanExchangeRunner::finished, &loop,
            [&result, &loop, ticket](quint64 done, const WlanExchangeResult &r) {
                if (done == ticket) {
                    result = r;
                    loop.quit();
                }
            });
    m_exchangeLoops.append(&loop);
    // Paint and timers go on; clicks and keys wait until the exchange ended,
    // except those for the waiting pop-up (it is modal) when it shows.
    loop.exec(waiting == Waiting::None ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    if (!self)
        return std::nullopt;
    m_exchangeLoops.removeOne(&loop);
    if (waiting != Waiting::None) {
        disconnect(cancel);
        m_progressTimer.stop();
        if (m_pWaiting->isVisible())
            m_pWaiting->CloseWaiting();
    }
    return result;
}

WlanExchangeRunner::Job CQELPageWLanAdvSetting::SessionJob(
    std::function<WlanExchangeResult(CWlanConfigSession &)> body) const
{
    auto session = std::make_shared<CWlanConfigSession>(m_session);
    WlanExchangeRunner *runner = m_runner.get();   // outlives every job it runs
    return [session, runner, body = std::move(body)](const WlanExchangeRunner::CancelFlag &cancelled) {
        const CWlanConfigSession::PortFactory factory = session->GetPortFactory();
        const CWlanConfigSession::Sleeper sleep = session->GetSleeper();
        const CWlanConfigSession::ProgressHook hook = session->GetProgressHook();
        session->SetProgressHook([runner](CWlanConfigSession::ProgressKind kind, int done, int total) {
            runner->ReportProgress(int(kind), done, total);
        });
        // Each operation's own port, which a Cancel interrupts at once.
        session->SetPortFactory([&factory, &cancelled](const DEVICE_OPTION &connection) -> std::unique_ptr<CPortMng> {
            std::unique_ptr<CPortMng> port = factory ? factory(connection) : nullptr;
            if (!port)
                return nullptr;
            return std::make_unique<CancellablePort>(std::move(port), cancelled.Token());
        });
        session->SetSleeper([&sleep, &cancelled](int ms) {
            if (!sleep)
                SleepUnlessCancelled(ms, cancelled);
            else if (!cancelled.load())
                sleep(ms);
        });
        WlanExchangeResult result = body(*session);
        session->SetPortFactory(factory);
        session->SetSleeper(sleep);
        session->SetProgressHook(hook);
        result.session = session;
        return result;
    };
}

WlanExchangeRunner::Job CQELPageWLanAdvSetting::ReadJob() const
{
    return SessionJob([](CWlanConfigSession &session) {
        WlanExchangeResult result;
        // The value comes back as the number of bytes in the start reply, which Connect uses to
        // decide whether waiting makes sense.
        result.ok = session.GetCurrentConfiguration(&result.value);
        return result;
    });
}

void CQELPageWLanAdvSetting::ApplySession(const WlanExchangeResult &result)
{
    if (!result.session)
        return;
    const CWlanConfigSession::PortFactory factory = m_session.GetPortFactory();
    const CWlanConfigSession::Sleeper sleep = m_session.GetSleeper();
    m_session = *result.session;
    m_session.SetPortFactory(factory);
    m_session.SetSleeper(sleep);
}

// Returns once the jobs posted earlier have ended. It posts an empty job behind them and waits for
// that one: the runner takes jobs in order, so its end proves that they are through. False means
// the caller must stop, as after an empty RunExchange result.
bool CQELPageWLanAdvSetting::WaitForExchanges()
{
    if (m_runner->Pending() == 0)
        return true;
    return RunExchange([](const WlanExchangeRunner::CancelFlag &) { return WlanExchangeResult{}; }, false)
        .has_value();
}

void CQELPageWLanAdvSetting::ChangeQueues()
{
    if (!m_bSwapQueues)
        return;
    // The print system may be slow to answer, or not at all: the runner
    // asks it, ahead of the exchange that needs the port.
    const uint32_t type = m_pDeviceDlg->InterfaceType();
    m_changeTickets << m_runner->Post([type](const WlanExchangeRunner::CancelFlag &) {
        WlanExchangeResult result;
        result.ok = CPortUtility::ChangeWinDrvPortName(type);
        result.queueFileProblems = CPortUtility::MovedQueuesProblems();
        return result;
    }, false);
    m_bQueuesSwapped = true;
}

void CQELPageWLanAdvSetting::RestoreQueues()
{
    if (!m_bQueuesSwapped)
        return;
    m_bQueuesSwapped = false;
    // After the exchange, whether it ended or was given up: never cancelled.
    m_restoreTickets << m_runner->Post([](const WlanExchangeRunner::CancelFlag &) {
        WlanExchangeResult result;
        result.ok = CPortUtility::RestoreWinDrvPortName();
        result.queuesLeftMoved = CPortUtility::QueuesLeftMoved();
        result.queueFileProblems = CPortUtility::MovedQueuesProblems();
        return result;
    }, false);
}

void CQELPageWLanAdvSetting::ReportQueueFileProblems()
{
    if (m_queueFileProblems.isEmpty())
        return;
    QStringList texts;
    for (const MovedQueuesProblem &problem : std::as_const(m_queueFileProblems)) {
        switch (problem.kind) {
        case MovedQueuesProblem::Kind::NotUsed:
            texts << (problem.keptAs.isEmpty()
                          ? DlgText("The list of print queues moved aside (%1) was not used: %2")
                                .arg(problem.path, problem.reason)
                          : DlgText("The list of print queues moved aside (%1) was not used: %2\nIt is kept as %3.")
                                .arg(problem.path, problem.reason, problem.keptAs));
            break;
        case MovedQueuesProblem::Kind::Busy:
            texts << DlgText("Another run of the tool has print queues moved aside: no print queue was moved for "
                             "this exchange.");
            break;
        case MovedQueuesProblem::Kind::NotKept:
            texts << DlgText("The list of print queues moved aside (%1) could not be written: %2")
                         .arg(problem.path, problem.reason);
            break;
        }
    }
    m_queueFileProblems.clear();
    texts.removeDuplicates();
    showMessage(texts.join(QStringLiteral("\n\n")), MessageIcon::Error);
}

// Stores the list even when it is empty, so that a complete restore wipes out the queues noted by
// an earlier, incomplete one.
void CQELPageWLanAdvSetting::ReportQueuesLeftMoved(const QStringList &queues)
{
    m_queuesLeftMoved = queues;
    if (queues.isEmpty())
        return;
    WriteLog("CQELPageWLanAdvSetting : print queues left on %s: %s", CPortUtility::kMovedAsideUri,
             qUtf8Printable(queues.join(QStringLiteral(", "))));
    showMessage(DlgText("These print queues are still on file:/dev/null: %1\n"
                        "They get their devices back at the next Connect.")
                    .arg(queues.join(QStringLiteral(", "))),
                MessageIcon::Error);
}

void CQELPageWLanAdvSetting::OnExchangeFinished(quint64 ticket, const WlanExchangeResult &result)
{
    if (m_changeTickets.removeOne(ticket)) {
        m_queueFileProblems << result.queueFileProblems;
        return;
    }
    if (m_restoreTickets.removeOne(ticket)) {
        m_queueFileProblems << result.queueFileProblems;
        ReportQueueFileProblems();
        ReportQueuesLeftMoved(result.queuesLeftMoved);
        return;
    }
    if (ticket != m_retryTicket || ticket == 0)
        return;
    m_retryTicket = 0;
    if (result.cancelled)
        return;
    ApplySession(result);
    m_bReadDone = result.ok;
    // The budget is time, not attempts: a USB attempt alone takes seconds.
    const qint64 elapsed = m_waitClock.elapsed();
    m_nWaitRemaining = int(std::max<qint64>(m_nRetryBudgetMs - elapsed, 0));
    WriteLog("CQELPageWLanAdvSetting::OnTimer : read %d, %d ms left", int(m_bReadDone), m_nWaitRemaining);
    if (m_nWaitRemaining <= 0 || m_bReadDone) {
        m_timer1.stop();
        m_waitDeadline.stop();
        WriteLog("CQELPageWLanAdvSetting::OnTimer : KillTimer after %d attempts, %lld ms", m_nRetryAttempts, elapsed);
        m_pWaiting->CloseWaiting();
    } else if (elapsed - m_lastAttemptStartMs >= m_timer1.interval()) {
        // The attempt outlasted the period: the next one starts at once.
        m_timer1.start();
        StartRetryAttempt();
    }
}

void CQELPageWLanAdvSetting::OnBnClickedConnectBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedConnectBtn");
    QPointer<CQELPageWLanAdvSetting> self(this);
    // An exchange given up a moment ago may still be finishing its last
    // transfer: the port is used here only once it has ended.
    if (!WaitForExchanges())
        return;
    ChangeQueues();
    if (m_bConnected) {
        const bool saved = SaveNewConfiguration(false);
        if (!self)
            return;
        if (saved) {
            showMessage(LoadResString(IDS_SAVED_RESET), MessageIcon::Information);
            OnBnClickedDisconnectBtn();
        }
        RestoreQueues();
        return;
    }

    m_bReadDone = false;
    m_session.m_bMPOSModel = false;
    if (m_strConfigFilePath.isEmpty()) {
        const int result = m_pDeviceDlg->exec();
        if (!self)
            return;
        WriteLog("CQELPageWLanAdvSetting::OnBnClickedConnectBtn : device dialog %d", result);
        if (result != CQELPageWLanAdvConnectDevice::RESULT_CONNECTED) {
            if (result == CQELPageWLanAdvConnectDevice::RESULT_NOT_OPENED) {
                // A node this user may not open: say which group opens it.
                const QString permission = DeviceOpenFailureText(m_pDeviceDlg->Connection().OpenFailure());
                showMessage(permission.isEmpty() ? LoadResString(IDS_READ_FAILED) : permission, MessageIcon::Error);
                if (!self)
                    return;
            }
            RestoreQueues();
            return;
        }
        m_session.SetConnection(m_pDeviceDlg->DeviceOption());
    }

    bool first = false;
    bool fileRefused = false;
    bool cancelled = false;
    {
        std::optional<WaitCursor> busy(std::in_place);
        m_session.SetConfigFilePath(m_strConfigFilePath);
        BeginOperationDeadline();
        // The retries' budget counts from the first request: the pop-up is
        // up from then, and a first attempt that took its time (a USB read
        // waits seconds for a silent module) leaves less of it.
        m_waitClock.start();
        const std::optional<WlanExchangeResult> read = RunExchange(ReadJob(), true, Waiting::Connect);
        if (!read)
            return;
        ApplySession(*read);
        first = read->ok;
        cancelled = read->cancelled;
        const int startBytes = read->value;
        WriteLog("CQELPageWLanAdvSetting::OnBnClickedConnectBtn : first read %d, start reply bytes %d", int(first),
                 startBytes);
        // A file that turned out unusable stays so: no retries for it.
        fileRefused = !first && !m_strConfigFilePath.isEmpty()
            && m_session.LastError() == CWlanConfigSession::Error::File;
        m_nRetryAttempts = 0;
        const qint64 spent = m_waitClock.elapsed();
        if (!first && !cancelled && !fileRefused && (startBytes == 0 || startBytes >= 3) && spent < m_nRetryBudgetMs) {
            // A module that is still starting up: try again every period
            // until it answers or the budget is spent, under the waiting
            // pop-up, whose Cancel ends the wait at once.
            m_nWaitRemaining = int(m_nRetryBudgetMs - spent);
            m_lastAttemptStartMs = 0;
            m_timer1.start();
            m_waitDeadline.start(int(std::clamp<qint64>(std::min<qint64>(m_nWaitRemaining, m_operationEndMs - m_session.Now()),
                                                        0, m_nRetryBudgetMs))
                                 + READ_RETRY_GRACE_MS);
            m_pWaiting->SetConnectMode(true);
            m_pWaiting->SetCancelable(true);
            busy.reset(); // the pop-up shows its own, and Cancel the arrow
            m_progressTimer.start();
            const int waited = m_pWaiting->exec();
            if (!self)
                return;
            m_progressTimer.stop();
            m_timer1.stop();
            m_waitDeadline.stop();
            // An attempt given up by Cancel or the deadline ends at its next
            // step: the port is closed before the page says anything.
            if (waited != QDialog::Accepted)
                m_runner->CancelAll();
            m_retryTicket = 0;
            if (!WaitForExchanges())
                return;
            if (waited != QDialog::Accepted) {
                cancelled = true;
                m_bReadDone = false;
                m_retryTicket = 0;
                m_runner->CancelAll();
                WriteLog("CQELPageWLanAdvSetting::OnBnClickedConnectBtn : wait cancelled after %d attempts, %lld ms",
                         m_nRetryAttempts, m_waitClock.elapsed());
            }
        }
        m_session.SetConfigFilePath({});
        m_session.SetDeadline(0);
    }

    if (cancelled) {
        // Nothing was read and nothing written: the page stays unconnected.
    } else if (first || m_bReadDone) {
        ShowConfigurationRead();
        showMessage(LoadResString(IDS_READ_SUCCESS), MessageIcon::Information);
    } else if (fileRefused) {
        // The file changed after it was checked: say what is wrong with it now.
        const wlan::ConfigFileProblem problem = wlan::CheckConfigurationFile(m_strConfigFilePath);
        WriteLog("CQELPageWLanAdvSetting::OnBnClickedConnectBtn : file refused (%s), problem %d",
                 qUtf8Printable(m_session.LastErrorDetail()), int(problem));
        if (problem == wlan::ConfigFileProblem::None)
            showMessage(LoadResString(IDS_READ_FAILED), MessageIcon::Error);
        else
            ShowFileProblem(m_strConfigFilePath, problem);
    } else {
        showMessage(LoadResString(IDS_READ_FAILED), MessageIcon::Error);
    }
    if (!self)
        return;
    RestoreQueues();
}

// Each attempt copies m_session anew and so starts from the state the last finished attempt left
// there. The start time is kept to tell later whether the attempt outlasted the period.
void CQELPageWLanAdvSetting::StartRetryAttempt()
{
    ++m_nRetryAttempts;
    m_lastAttemptStartMs = m_waitClock.elapsed();
    m_retryTicket = m_runner->Post(ReadJob());
}

void CQELPageWLanAdvSetting::OnTimer()
{
    LogScope scope("CQELPageWLanAdvSetting::OnTimer");
    if (m_retryTicket != 0)
        return;   // the attempt before this one is still talking to the module
    StartRetryAttempt();
}

void CQELPageWLanAdvSetting::ShowConfigurationRead()
{
    // The grids are filled while still hidden or disabled, and shown afterwards.
    m_model->BuildAll();
    EnterConnectedState();
}

void CQELPageWLanAdvSetting::EnterConnectedState()
{
    m_bConnected = true;
    m_pBtnConnect->setText(LoadResString(IDS_SAVE));
    m_pBtnConnect->SetIcon(CButtonST::ICON_SAVE);
    m_pBtnDisconnect->show();
    // For a session with m_bMPOSModel set, both file commands stay hidden; Connect resets the flag
    // before each new read.
    const bool files = !m_session.m_bMPOSModel;
    m_pBtnSaveAsFile->setVisible(files);
    m_pBtnOpenFile->setVisible(files);
    m_pGrid1->show();
    m_pGrid2->hide();
    m_pGrid1->setEnabled(true);
    m_pGrid2->setEnabled(true);
    m_pBtnConfig1->setEnabled(true);
    m_pBtnConfig2->setEnabled(true);
}

bool CQELPageWLanAdvSetting::SaveNewConfiguration(bool toFile)
{
    LogScope scope("SaveNewConfiguration");
    if (!m_model->DataValidation4Group1() || !m_model->DataValidation4Group2())
        return false;
    if (toFile) {
        m_model->SetConfigInformationToSend();
        return true;
    }
    if (msgbox::show(this, LoadResString(IDS_WLAN_SAVE_QUESTION), msgbox::Icon::None, msgbox::Buttons::YesNo)
        != msgbox::Answer::Yes)
        return false;
    m_model->SetConfigInformationToSend();
    int code = CWlanConfigSession::SAVE_OK;
    bool cancelled = false;
    {
        WaitCursor busy;
        BeginOperationDeadline();
        const std::optional<WlanExchangeResult> saved = RunExchange(SessionJob([](CWlanConfigSession &session) {
            WlanExchangeResult result;
            result.value = session.SaveNewConfigurationToPrinter();
            // Sent, but the answer was lost or damaged: what the module
            // holds now decides, when it can still be read.
            if ((result.value == CWlanConfigSession::SAVE_WRITE_FAILED
                 || result.value == CWlanConfigSession::SAVE_MPOS_WRITE_FAILED)
                && session.ResolveUnacknowledgedWrite() == CWlanConfigSession::WriteOutcome::WrittenUnacked)
                result.value = CWlanConfigSession::SAVE_OK;
            result.ok = result.value == CWlanConfigSession::SAVE_OK;
            return result;
        }), true, Waiting::Other);
        if (!saved)
            return false;
        m_session.SetDeadline(0);
        ApplySession(*saved);
        m_session.SetDeadline(0);
        code = saved->value;
        cancelled = saved->cancelled;
    }
    const CWlanConfigSession::WriteOutcome outcome = m_session.LastWriteOutcome();
    WriteLog("SaveNewConfiguration : result %d, outcome %d%s", code, int(outcome), cancelled ? ", cancelled" : "");
    if (cancelled) {
        // Cancel ends the save where it stands: say what the module may hold.
        if (outcome == CWlanConfigSession::WriteOutcome::NotSent)
            showMessage(DlgText("The save was cancelled before the whole configuration was sent: "
                                "the module keeps its previous configuration."),
                        MessageIcon::Information);
        else
            showMessage(DlgText("The save was cancelled after the configuration was sent: "
                                "the module may hold the new configuration. Connect again to read it."),
                        MessageIcon::Error);
        return false;
    }
    if (outcome == CWlanConfigSession::WriteOutcome::WrittenUnacked) {
        showMessage(DlgText("The module's answer to the save was lost, but reading it back shows that "
                            "it holds the new configuration."),
                    MessageIcon::Information);
        return true;
    }
    if (outcome == CWlanConfigSession::WriteOutcome::Unknown) {
        showMessage(DlgText("The module did not confirm the save and could not be read back: "
                            "it may hold the new configuration. Connect again to read it."),
                    MessageIcon::Error);
        return false;
    }
    if (code != CWlanConfigSession::SAVE_OK) {
        msgbox::show(this, QStringLiteral("%1 (%2)").arg(LoadResString(IDS_WLAN_SAVE_FAILED)).arg(code));
        return false;
    }
    return true;
}

// Changes only the page: nothing is sent to the module, and the session keeps its contents. It
// asks no question, so edits in the grids are lost; callers settle that first.
void CQELPageWLanAdvSetting::OnBnClickedDisconnectBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedDisconnectBtn");
    m_bConnected = false;
    m_pBtnConnect->setText(LoadResString(IDS_CONNECT));
    m_pBtnConnect->SetIcon(CButtonST::ICON_CONNECT);
    m_pGrid1->setEnabled(false);
    m_pGrid2->setEnabled(false);
    m_pBtnConfig1->setEnabled(false);
    m_pBtnConfig2->setEnabled(false);
    m_pGrid1->RemoveAll();
    m_pGrid2->RemoveAll();
    m_pGrid1->hide();
    m_pGrid2->hide();
    m_pBtnDisconnect->hide();
    m_pBtnSaveAsFile->hide();
    m_pBtnOpenFile->hide();
    // The button that had the focus may just have been hidden or disabled, so the keyboard is
    // given a place to go on.
    m_pBtnConnect->setFocus();
}

void CQELPageWLanAdvSetting::OnBnClickedCloseBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedCloseBtn");
    if (!ConfirmDiscardEdits())
        return;
    // The page does not close itself; whoever listens to the signal does.
    emit closeRequested();
}

bool CQELPageWLanAdvSetting::HasUnsavedEdits() const
{
    // A page that is not connected counts as having no edits, whatever the grids hold.
    if (!m_bConnected)
        return false;
    for (const PropertyGrid *grid : {m_pGrid1, m_pGrid2}) {
        for (int id : grid->ItemIds()) {
            if (grid->IsModified(id))
                return true;
        }
    }
    return false;
}

bool CQELPageWLanAdvSetting::ConfirmDiscardEdits()
{
    if (!HasUnsavedEdits())
        return true;
    // No is the default answer, so a hasty Enter keeps the edits.
    const bool discard =
        msgbox::show(this, DlgText("The WLAN settings you changed have not been saved. Do you want to discard the changes?"),
                     msgbox::Icon::Question, msgbox::Buttons::YesNoDefaultNo)
        == msgbox::Answer::Yes;
    WriteLog("CQELPageWLanAdvSetting::ConfirmDiscardEdits : unsaved edits %s", discard ? "discarded" : "kept");
    return discard;
}

// Called with 1 or 2. The focus goes to the button of the grid that is now hidden, so that Space
// switches back.
void CQELPageWLanAdvSetting::ShowGrid(int which)
{
    m_pGrid1->setVisible(which == 1);
    m_pGrid2->setVisible(which == 2);
    m_pBtnConfig1->setFlat(which != 1);
    m_pBtnConfig2->setFlat(which != 2);
    (which == 1 ? m_pBtnConfig2 : m_pBtnConfig1)->setFocus();
}

void CQELPageWLanAdvSetting::OnBnClickedConfig1Btn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedConfig1Btn");
    ShowGrid(1);
}

void CQELPageWLanAdvSetting::OnBnClickedConfig2Btn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedConfig2Btn");
    ShowGrid(2);
}

void CQELPageWLanAdvSetting::OnBnClickedOpenFileBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedOpenFileBtn");
    const QString path = m_chooseOpenFile();
    if (path.isEmpty() || !ConfirmDiscardEdits())
        return;
    // A file that cannot be read or holds no configuration is said at once,
    // before the module is asked for anything and while the page keeps what
    // it shows.
    const wlan::ConfigFileProblem problem = wlan::CheckConfigurationFile(path);
    if (problem != wlan::ConfigFileProblem::None) {
        WriteLog("CQELPageWLanAdvSetting::OnBnClickedOpenFileBtn : %s refused, problem %d", qUtf8Printable(path),
                 int(problem));
        ShowFileProblem(path, problem);
        return;
    }
    QPointer<CQELPageWLanAdvSetting> self(this);
    OnBnClickedDisconnectBtn();
    m_strConfigFilePath = path;
    OnBnClickedConnectBtn();
    if (self)
        m_strConfigFilePath.clear();
}

void CQELPageWLanAdvSetting::OnBnClickedSaveAsFileBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedSaveAsFileBtn");
    const QString path = m_chooseSaveFile();
    if (path.isEmpty())
        return;
    if (!SaveNewConfiguration(true))
        return;
    QByteArray message;
    m_session.CreateConfigurationData(&message, 0);
    QString error;
    if (!wlan::WriteConfigurationFile(path, message, &error)) {
        const wlan::ConfigFileProblem problem = wlan::WriteProblem(path);
        WriteLog("CQELPageWLanAdvSetting::OnBnClickedSaveAsFileBtn : %s, problem %d", qUtf8Printable(error),
                 int(problem));
        ShowFileProblem(path, problem);
    }
}

void CQELPageWLanAdvSetting::OnGridValueCommitted(int id)
{
    m_model->OnPropertyChanged(id);
}

void CQELPageWLanAdvSetting::OnGridButton(int id)
{
    LogScope scope("CQELPageWLanAdvSetting::OnGridButton");
    WriteLog("CQELPageWLanAdvSetting::OnGridButton : item %d", id);
    // The kind of the item chooses the dialog, so another address or password item needs no new
    // case here. Kinds without a dialog are ignored.
    switch (m_model->GridOf(id).Kind(id)) {
    case ItemKind::Password: OnPasswordButton(id); break;
    case ItemKind::IpAddress: OnIpAddressButton(id); break;
    case ItemKind::Bss: OnSiteSurveyButton(); break;
    case ItemKind::File: OnCertificateButton(); break;
    default: break;
    }
}

void CQELPageWLanAdvSetting::OnPasswordButton(int id)
{
    const int preference =
        ReadPreferenceInt(QLatin1String(PREFERENCE_SHOW_PASSWORD), 0, PREFERENCE_SHOW_PASSWORD_READ_CHARS);
    const int lock = m_model->PasswordShowLocked(id, preference) ? 1 : 0;
    // The id decides the grid here and for the length limit below: ids from kFirstGrid2ItemId on
    // belong to grid 2.
    PropertyGridAccess &grid = m_model->GridOf(id);
    CQELPageWLanPwSetting dialog(this, lock, grid.Value(id), grid.Label(id),
                                 (id >= kFirstGrid2ItemId ? m_pGrid2 : m_pGrid1)->MaxLength(id));
    // Checked on OK; a refusal shows over the dialog, which stays open.
    dialog.SetValueCheck([this, id](const QString &text) { return m_model->ApplyPasswordDialogResult(id, text); });
    // The return value is not needed: the check set above has already applied an accepted password
    // to the model when the dialog closes.
    dialog.exec();
}

void CQELPageWLanAdvSetting::OnIpAddressButton(int id)
{
    CQELPageWLanAdvIpConfig dialog(this);
    // The indexes 0, 1 and 2 are the IP address, subnet mask and gateway. All three are loaded and
    // applied together, whichever address item was clicked; the id only tells the model where the
    // request came from.
    dialog.SetIPAddress(m_model->SharedAddress(0));
    dialog.SetSubnetMask(m_model->SharedAddress(1));
    dialog.SetGateway(m_model->SharedAddress(2));
    if (dialog.exec() == QDialog::Accepted)
        m_model->ApplyIpDialogResult(id, dialog.GetIPAddress(), dialog.GetSubnetMask(), dialog.GetGateway());
}

void CQELPageWLanAdvSetting::OnSiteSurveyButton()
{
    WriteLogText(QStringLiteral("\r\n"));
    LogScope scope("CBSSInfoProperty::OnClickButton");
    QPointer<CQELPageWLanAdvSetting> self(this);
    if (!WaitForExchanges())
        return;
    ChangeQueues();
    BSS_INFO table[wlan::BSS_MAX_ENTRIES] = {};
    int count = 0;
    bool surveyCancelled = false;
    {
        WaitCursor busy;
        BeginOperationDeadline();
        const std::optional<WlanExchangeResult> survey = RunExchange(SessionJob([](CWlanConfigSession &session) {
            BSS_INFO found[wlan::BSS_MAX_ENTRIES] = {};
            WlanExchangeResult result;
            session.GetBSSInfoList();
            session.GetBSSInfoData(found, &result.value);
            if (result.value <= 1) {
                // A module that was still scanning: one more survey.
                if (const auto &sleep = session.GetSleeper())
                    sleep(SURVEY_REPEAT_WAIT_MS);
                session.GetBSSInfoList();
                session.GetBSSInfoData(found, &result.value);
            }
            result.ok = result.value > 0;
            return result;
        }), true, Waiting::Other);
        if (!survey)
            return;
        ApplySession(*survey);
        m_session.SetDeadline(0);
        m_session.GetBSSInfoData(table, &count);
        surveyCancelled = survey->cancelled;
    }
    WriteLog("CBSSInfoProperty::OnClickButton : %d networks%s", count, surveyCancelled ? ", cancelled" : "");
    if (surveyCancelled) {
        // Nothing to say: the user ended it.
    } else if (count < 1) {
        showMessage(LoadResString(IDS_NO_SURVEY), MessageIcon::Information);
    } else {
        CQELPageWLanAdvBssList dialog(this);
        dialog.SetBSSInfoData(table, count);
        if (dialog.exec() == QDialog::Accepted) {
            WriteLog("CBSSInfoProperty::OnClickButton : chosen %d", dialog.LastDbClickItemID());
            m_model->UpdateCurrentConfiguration(dialog.LastDbClickItemID());
        }
        if (!self)
            return;
    }
    RestoreQueues();
}

void CQELPageWLanAdvSetting::OnCertificateButton()
{
    LogScope scope("CCertificateUploadDlgProp::OnClickButton");
    const QString path = m_chooseCertificate();
    if (path.isEmpty())
        return;
    const int id = QEL_GROUP8_PROPERTY_ID_2;
    if (msgbox::show(this, LoadResString(IDS_UPLOAD_QUESTION), msgbox::Icon::None, msgbox::Buttons::YesNo)
        != msgbox::Answer::Yes) {
        m_pGrid2->SetValue(id, QString());
        return;
    }
    m_pGrid2->SetValue(id, path);
    if (!m_session.DataValidation4Certificate(path)) {
        showMessage(LoadResString(IDS_INVALID_CERTIFICATE), MessageIcon::Error);
        return;
    }
    QPointer<CQELPageWLanAdvSetting> self(this);
    if (!WaitForExchanges())
        return;
    bool uploaded = false;
    bool uploadCancelled = false;
    {
        WaitCursor busy;
        const std::optional<WlanExchangeResult> upload = RunExchange(SessionJob([](CWlanConfigSession &session) {
            WlanExchangeResult result;
            result.ok = session.UploadCertificateDocument();
            return result;
        }), true, Waiting::Other);
        if (!upload)
            return;
        ApplySession(*upload);
        uploaded = upload->ok && !upload->cancelled;
        uploadCancelled = upload->cancelled;
    }
    if (uploadCancelled)
        showMessage(DlgText("The upload was cancelled: the module may hold part of the certificate. "
                            "Upload the certificate again."),
                    MessageIcon::Error);
    else if (uploaded)
        showMessage(LoadResString(IDS_UPLOAD_DONE), MessageIcon::Information);
    else
        showMessage(LoadResString(IDS_UPLOAD_FAILED), MessageIcon::Error);
    m_pGrid2->SetValue(id, QString());
}
