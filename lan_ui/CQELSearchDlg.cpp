#include "CQELSearchDlg.h"
#include "CQELWaitingDlg.h"

#include "CQELBusyProgressCtrl.h"
#include "DialogText.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace {
constexpr int IDS_NO_NETWORK_CONNECTION = 279;
const QColor kBusyFirst(255, 121, 64);
const QColor kBusySecond(255, 160, 64);
} // namespace

// Captionless bordered pop-up shared by the search and waiting dialogs.
static CQELBusyProgressCtrl *BuildBusyPopup(QDialog *dialog, const QString &text)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setModal(true);
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(dialog);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    outer->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(8, 8, 8, 8);
    auto *busy = new CQELBusyProgressCtrl(frame);
    busy->setObjectName(QStringLiteral("busyIndicator1001"));
    busy->SetText(text);
    busy->SetColors(kBusyFirst, kBusySecond);
    inner->addWidget(busy);
    dialog->resize(qMax(320, busy->sizeHint().width() + 18), qMax(56, busy->sizeHint().height() + 18));
    return busy;
}

static void PlaceOverOwner(QDialog *dialog)
{
    QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            dialog->move(CQELWaitingDlg::PlacementOver(screen->availableGeometry(), dialog->size()));
        return;
    }
    const QRect client(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    dialog->move(CQELWaitingDlg::PlacementOver(client, dialog->size()));
}

CQELSearchDlg::CQELSearchDlg(QWidget *parent, LanNetworkBackend *backend)
    : QDialog(parent)
    , m_pBackend(backend ? backend : DefaultLanNetworkBackend())
{
    m_pBusy = BuildBusyPopup(this, DlgText("Search for"));
    m_pBusy->SetVariant(CQELBusyProgressCtrl::Variant::Sweep);
    // The running count sits under the indicator; its line is kept from the
    // start so the pop-up does not change size when the first printer answers.
    m_pCount = new QLabel(m_pBusy->parentWidget());
    m_pCount->setObjectName(QStringLiteral("searchCount"));
    m_pCount->setTextFormat(Qt::PlainText);
    m_pCount->setAlignment(Qt::AlignCenter);
    m_pBusy->parentWidget()->layout()->addWidget(m_pCount);
    resize(width(), height() + m_pCount->sizeHint().height() + 6);
    m_timer.setInterval(SEARCH_POLL_MS);
    connect(&m_timer, &QTimer::timeout, this, &CQELSearchDlg::OnTimer);
}

CQELSearchDlg::~CQELSearchDlg()
{
    // The worker uses this object: it must have ended before we go.
    if (m_pSearchThread) {
        m_pSearchThread->wait();
        delete m_pSearchThread;
    }
    m_pBusy->Stop();
}

int CQELSearchDlg::exec()
{
    {
        // The initialisation ends before the dialog's own loop runs.
        LogScope scope("CQELSearchDlg::OnInitDialog");
        PlaceOverOwner(this);
        m_pBusy->SetColors(kBusyFirst, kBusySecond);

        m_pBackend->InitLocalNetworkInterface();
        const int interfaces = m_pBackend->GetPrinterNetworkAddress();
        WriteLog("CQELSearchDlg::OnInitDialog : interfaces = %d", interfaces);
        if (interfaces <= 0) {
            WriteLog("CQELSearchDlg::OnInitDialog : no network interface");
            msgbox::show(parentWidget(), LoadResString(IDS_NO_NETWORK_CONNECTION), msgbox::Icon::Error);
            m_pBusy->Stop();
            setResult(QDialog::Rejected);
            return QDialog::Rejected;
        }

        m_timer.start();
        m_pBusy->Start();
        CreateSearchThread();
    }
    return QDialog::exec();
}

bool CQELSearchDlg::CreateSearchThread()
{
    LogScope scope("CQELSearchDlg::CreateSearchThread");
    if (!m_bThreadCreated) {
        m_pSearchThread = QThread::create([this] { StartSearchThread(this); });
        if (m_pSearchThread) {
            m_pSearchThread->setObjectName(QStringLiteral("CorvaneSearch"));
            // Below normal, so the animation and the UI keep running.
            m_pSearchThread->start(QThread::LowPriority);
            m_bThreadCreated = true;
        } else {
            WriteLog("CQELSearchDlg::CreateSearchThread : the worker could not be created");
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
    WriteLog("CQELSearchDlg::RunSearchProcedure : m_networkPrinter = %d, wired %d, wireless %d", m_networkPrinter,
             int(m_searchEthernetInfo.size()), int(m_searchWLanInfo.size()));
}

bool CQELSearchDlg::IsSearchRunning() const
{
    return m_pSearchThread && !m_pSearchThread->isFinished();
}

QString CQELSearchDlg::CountText() const
{
    return m_pCount->text();
}

void CQELSearchDlg::ShowCount()
{
    const int answered = m_nAnswered.load();
    if (answered < 0 || answered == m_nCountShown)
        return;
    m_nCountShown = answered;
    m_pCount->setText(DlgText("Printers found: %1").arg(answered));
}

void CQELSearchDlg::OnTimer()
{
    setCursor(Qt::WaitCursor);
    ShowCount();
    if (!m_pSearchThread || m_pSearchThread->isFinished()) {
        WriteLog("CQELSearchDlg::OnTimer : the search has ended");
        m_timer.stop();
        unsetCursor();
        m_pBusy->Stop();
        m_bFinishing = true;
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
