#include "CQELWaitingDlg.h"

#include "CQELBusyProgressCtrl.h"
#include "DialogText.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

CQELWaitingDlg::CQELWaitingDlg(QWidget *parent)
    : BusyPopup(parent, DlgText("Waiting for"), MINIMUM_WIDTH)
{
    m_timer.setInterval(WAITING_TICK_MS);
    connect(&m_timer, &QTimer::timeout, this, [this] { setCursor(Qt::WaitCursor); });
}

CQELWaitingDlg::~CQELWaitingDlg()
{
    m_timer.stop();
    BusyIndicator()->Stop();
}

void CQELWaitingDlg::SetConnectMode(bool bConnect)
{
    m_bConnectMode = bConnect;
}

void CQELWaitingDlg::OnInitDialog()
{
    LogScope scope("CQELWaitingDlg::OnInitDialog");
    PlaceAndColour();
    BusyIndicator()->SetVariant(m_bConnectMode ? CQELBusyProgressCtrl::Variant::Segments
                                               : CQELBusyProgressCtrl::Variant::Sweep);
    m_timer.start();
    BusyIndicator()->Start();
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
    BusyIndicator()->Stop();
    unsetCursor();
    done(QDialog::Accepted);
}

void CQELWaitingDlg::reject()
{
    // Only the owner ends this dialog (CloseWaiting).
}
