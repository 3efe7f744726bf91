/*
 * Shows a modal waiting pop-up with an optional progress line and Cancel button. Both exec and
 * open run OnInitDialog before showing, and it reads the connect mode, so SetConnectMode has to
 * come earlier. The dialog ends through CloseWaiting, as accepted, or through reject when Cancel
 * is offered; both stop the timer and the indicator before closing.
 */
#include "CQELWaitingDlg.h"

#include "CButtonST.h"
#include "CQELBusyProgressCtrl.h"
#include "DialogText.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

#include <QLabel>
#include <QVBoxLayout>

CQELWaitingDlg::CQELWaitingDlg(QWidget *parent)
    : BusyPopup(parent, DlgText("Waiting for"), MINIMUM_WIDTH)
{
    // The indicator keeps its height when lines are added under it.
    BusyIndicator()->setMinimumHeight(BusyIndicator()->sizeHint().height());
    m_pProgress = new QLabel(this);
    m_pProgress->setObjectName(QStringLiteral("progress"));
    m_pProgress->setAlignment(Qt::AlignHCenter);
    m_pProgress->hide();
    ContentLayout()->addWidget(m_pProgress);
    m_pBtnCancel = new CButtonST(DlgText("Cancel"), this);
    m_pBtnCancel->SetIcon(CButtonST::ICON_CANCEL);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel2"));
    // Keeps QDialog from picking Cancel as its default button.
    m_pBtnCancel->setAutoDefault(false);
    m_pBtnCancel->setCursor(Qt::ArrowCursor); // the rest of the pop-up shows the busy one
    m_pBtnCancel->hide();
    ContentLayout()->addWidget(m_pBtnCancel, 0, Qt::AlignHCenter);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CQELWaitingDlg::reject);

    m_timer.setInterval(WAITING_TICK_MS);
    // Each tick sets the wait cursor again, so it first appears one interval after the start.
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

void CQELWaitingDlg::SetCancelable(bool cancelable)
{
    m_pBtnCancel->setVisible(cancelable);
    // adjustSize may make the pop-up narrower than its minimum, so the width is raised again
    // afterwards.
    adjustSize();
    resize(qMax(300, width()), height());
}

void CQELWaitingDlg::SetProgressText(const QString &text)
{
    // isHidden tells the label's own state, whereas isVisible would be false for as long as the
    // dialog itself is not on screen.
    if (text == m_pProgress->text() && m_pProgress->isHidden() == text.isEmpty())
        return;
    const bool shownBefore = !m_pProgress->isHidden();
    m_pProgress->setText(text);
    m_pProgress->setVisible(!text.isEmpty());
    // Resized only when the line appears or disappears; going from one text to another keeps the
    // size, so the pop-up does not jump at each update.
    if (shownBefore != !text.isEmpty()) {
        // The line comes and goes: the pop-up grows and shrinks with it.
        adjustSize();
        resize(qMax(MINIMUM_WIDTH, width()), height());
    }
}

QString CQELWaitingDlg::ProgressText() const
{
    return m_pProgress->isHidden() ? QString() : m_pProgress->text();
}

void CQELWaitingDlg::OnInitDialog()
{
    LogScope scope("CQELWaitingDlg::OnInitDialog");
    PlaceAndColour();
    BusyIndicator()->SetVariant(m_bConnectMode ? CQELBusyProgressCtrl::Variant::Segments
                                               : CQELBusyProgressCtrl::Variant::Sweep);
    m_timer.start();
    BusyIndicator()->Start();
    // The button was shown by SetCancelable before the dialog opened, so the keyboard can reach it
    // at once.
    if (!m_pBtnCancel->isHidden())
        m_pBtnCancel->setFocus();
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
    // Stopped before unsetCursor, so that no later tick brings the wait cursor back.
    m_timer.stop();
    BusyIndicator()->Stop();
    unsetCursor();
    // done bypasses the reject override, so this closes the dialog even without a Cancel button.
    done(QDialog::Accepted);
}

void CQELWaitingDlg::reject()
{
    // Only the owner ends this dialog (CloseWaiting), unless it offers Cancel.
    if (m_pBtnCancel->isHidden())
        return;
    LogScope scope("CQELWaitingDlg::OnCancel");
    m_timer.stop();
    BusyIndicator()->Stop();
    unsetCursor();
    QDialog::reject();
}
