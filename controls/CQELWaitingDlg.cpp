#include "CQELWaitingDlg.h"

#include "CQELBusyProgressCtrl.h"
#include "DialogText.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

CQELWaitingDlg::CQELWaitingDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    outer->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(8, 8, 8, 8);
    m_pBusy = new CQELBusyProgressCtrl(frame);
    m_pBusy->setObjectName(QStringLiteral("busyIndicator1001"));
    m_pBusy->SetText(DlgText("Waiting for"));
    inner->addWidget(m_pBusy);
    resize(qMax(300, m_pBusy->sizeHint().width() + 18), qMax(56, m_pBusy->sizeHint().height() + 18));

    m_timer.setInterval(WAITING_TICK_MS);
    connect(&m_timer, &QTimer::timeout, this, [this] { setCursor(Qt::WaitCursor); });
}

CQELWaitingDlg::~CQELWaitingDlg()
{
    m_timer.stop();
    m_pBusy->Stop();
}

void CQELWaitingDlg::SetConnectMode(bool bConnect)
{
    m_bConnectMode = bConnect;
}

void CQELWaitingDlg::OnInitDialog()
{
    LogScope scope("CQELWaitingDlg::OnInitDialog");
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner)
        move(CQELWaitingDlg::PlacementOver(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()), size()));
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        move(CQELWaitingDlg::PlacementOver(screen->availableGeometry(), size()));
    m_pBusy->SetColors(QColor(255, 121, 64), QColor(255, 160, 64));
    m_pBusy->SetVariant(m_bConnectMode ? CQELBusyProgressCtrl::Variant::Segments
                                       : CQELBusyProgressCtrl::Variant::Sweep);
    m_timer.start();
    m_pBusy->Start();
    WriteLog("CQELWaitingDlg::OnInitDialog : connect mode %d", m_bConnectMode ? 1 : 0);
}

int CQELWaitingDlg::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

void CQELWaitingDlg::open()
{
    OnInitDialog();
    QDialog::open();
}

void CQELWaitingDlg::CloseWaiting()
{
    LogScope scope("CQELWaitingDlg::CloseWaiting");
    m_timer.stop();
    m_pBusy->Stop();
    unsetCursor();
    done(QDialog::Accepted);
}

void CQELWaitingDlg::reject()
{
    // Only the owner ends this dialog (CloseWaiting).
}

QPoint CQELWaitingDlg::PlacementOver(const QRect &ownerClientScreenRect, const QSize &dialogSize)
{
    const QRect &r = ownerClientScreenRect;
    return QPoint(r.left() + r.width() / 2 - dialogSize.width() / 2,
                  r.top() + r.height() / 2 - dialogSize.height() / 2 - 50);
}
