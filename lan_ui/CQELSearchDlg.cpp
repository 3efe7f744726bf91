#include "CQELSearchDlg.h"

#include "CQELBusyProgressCtrl.h"
#include "DialogText.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "TextIds.h"

#include <QLabel>
#include <QVBoxLayout>
#include <system_error>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

CQELSearchDlg::CQELSearchDlg(QWidget *parent, LanNetworkBackend *backend)
    : BusyPopup(parent, DlgText("Search for"), MINIMUM_WIDTH)
    , m_pBackend(backend ? backend : DefaultLanNetworkBackend())
{
    BusyIndicator()->SetVariant(CQELBusyProgressCtrl::Variant::Sweep);
    // The running count sits under the indicator; its line is kept from the
    // start so the pop-up does not change size when the first printer answers.
    m_pCount = new QLabel(BusyIndicator()->parentWidget());
    m_pCount->setObjectName(QStringLiteral("searchCount"));
    m_pCount->setTextFormat(Qt::PlainText);
    m_pCount->setAlignment(Qt::AlignCenter);
    ContentLayout()->addWidget(m_pCount);
    resize(width(), height() + m_pCount->sizeHint().height() + 6);
    m_timer.setInterval(SEARCH_POLL_MS);
    connect(&m_timer, &QTimer::timeout, this, &CQELSearchDlg::OnTimer);
}

CQELSearchDlg::~CQELSearchDlg()
{
    // The worker uses this object: it must have ended before we go.
    if (m_searchThread.joinable())
        m_searchThread.join();
    if (m_bThreadCreated)
        m_pBackend->SetPortWaitHandler({});
    BusyIndicator()->Stop();
}

int CQELSearchDlg::exec()
{
    {
        // The initialisation ends before the dialog's own loop runs.
        LogScope scope("CQELSearchDlg::OnInitDialog");
        PlaceAndColour();

        m_pBackend->InitLocalNetworkInterface();
        const int interfaces = m_pBackend->GetPrinterNetworkAddress();
        WriteLog("CQELSearchDlg::OnInitDialog : interfaces = %d", interfaces);
        if (interfaces <= 0) {
            WriteLog("CQELSearchDlg::OnInitDialog : no network interface");
            msgbox::show(parentWidget(), LoadResString(IDS_NO_NETWORK_CONNECTION), msgbox::Icon::Error);
            BusyIndicator()->Stop();
            setResult(QDialog::Rejected);
            return QDialog::Rejected;
        }

        m_timer.start();
        BusyIndicator()->Start();
        CreateSearchThread();
    }
    return QDialog::exec();
}

bool CQELSearchDlg::CreateSearchThread()
{
    LogScope scope("CQELSearchDlg::CreateSearchThread");
    if (!m_bThreadCreated) {
        // Set before the worker starts and removed only after it has been
        // joined: the worker is the only thread that calls it meanwhile.
        m_pBackend->SetPortWaitHandler([this] { m_bWaitingForPorts.store(true); });
        try {
            m_searchThread = std::thread([this] {
#ifdef __linux__
                // Below normal, so the animation and the UI keep running
                // (on Linux a nice value is per thread).
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
#endif
                StartSearchThread(this);
                m_bSearchDone.store(true, std::memory_order_release);
            });
            m_bThreadCreated = true;
        } catch (const std::system_error &e) {
            WriteLog("CQELSearchDlg::CreateSearchThread : the worker could not be created (%d)", e.code().value());
            m_pBackend->SetPortWaitHandler({});
        }
    }
    return m_bThreadCreated;
}

int CQELSearchDlg::StartSearchThread(CQELSearchDlg *dialog)
{
    LogScope scope("CQELSearchDlg::StartSearchThread");
    if (dialog)
        dialog->RunSearchProcedure();
    return 0;
}

void CQELSearchDlg::RunSearchProcedure()
{
    LogScope scope("CQELSearchDlg::RunSearchProcedure");
    // Every interface and kind at once; the results are those of a search
    // in table order, wired before wireless.
    SearchResults results;
    m_networkPrinter = m_pBackend->RunSearch(results, [this](int printers) { ReportAnswered(printers); });
    m_searchEthernetInfo = results.m_searchEthernetInfo;
    m_searchWLanInfo = results.m_searchWLanInfo;
    m_bPortsBusy = results.bPortsBusy;
    WriteLog("CQELSearchDlg::RunSearchProcedure : m_networkPrinter = %d, wired %d, wireless %d", m_networkPrinter,
             int(m_searchEthernetInfo.size()), int(m_searchWLanInfo.size()));
}

bool CQELSearchDlg::IsSearchRunning() const
{
    return m_searchThread.joinable() && !m_bSearchDone.load(std::memory_order_acquire);
}

QString CQELSearchDlg::CountText() const
{
    return m_pCount->text();
}

void CQELSearchDlg::ShowCount()
{
    const int answered = m_nAnswered.load();
    if (answered < 0 && m_bWaitingForPorts.load() && !m_bWaitShown) {
        m_bWaitShown = true;
        m_pCount->setText(DlgText("Waiting for another search or setting on this PC"));
        return;
    }
    if (answered < 0 || answered == m_nCountShown)
        return;
    m_nCountShown = answered;
    m_pCount->setText(DlgText("Printers found: %1").arg(answered));
}

void CQELSearchDlg::OnTimer()
{
    setCursor(Qt::WaitCursor);
    ShowCount();
    if (!IsSearchRunning()) {
        // Joined, not only seen to have finished: what the worker wrote is
        // then this thread's to read.
        if (m_searchThread.joinable())
            m_searchThread.join();
        WriteLog("CQELSearchDlg::OnTimer : the search has ended");
        m_pBackend->SetPortWaitHandler({});
        m_timer.stop();
        unsetCursor();
        BusyIndicator()->Stop();
        m_bFinishing = true;
        if (m_bPortsBusy) {
            WriteLog("CQELSearchDlg::OnTimer : the network ports stayed busy, nothing was searched");
            msgbox::show(parentWidget(),
                         DlgText("Another search or setting on this PC kept the network ports busy. "
                                 "Search again when it has ended."),
                         msgbox::Icon::Error);
        }
        done(QDialog::Accepted);
    }
}

void CQELSearchDlg::reject()
{
    // Escape or a close request: the dialog ends only with the worker.
    if (!m_bFinishing)
        return;
    QDialog::reject();
}

bool CQELSearchDlg::CopyEthernetInfo(EthernetInfoMap &destination) const
{
    if (IsSearchRunning())
        return false; // results are only read after the worker ended
    for (auto it = m_searchEthernetInfo.cbegin(); it != m_searchEthernetInfo.cend(); ++it)
        destination.insert(it.key(), it.value());
    return !m_searchEthernetInfo.isEmpty();
}

bool CQELSearchDlg::CopyWLanInfo(WLanInfoMap &destination) const
{
    if (IsSearchRunning())
        return false;
    for (auto it = m_searchWLanInfo.cbegin(); it != m_searchWLanInfo.cend(); ++it)
        destination.insert(it.key(), it.value());
    return !m_searchWLanInfo.isEmpty();
}
