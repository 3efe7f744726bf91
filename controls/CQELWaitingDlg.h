#pragma once

#include "BusyPopup.h"

#include <QTimer>

class CButtonST;
class QLabel;

// Modal "Waiting for" pop-up shown while a device operation runs. It never
// ends by itself: the owner calls CloseWaiting from its own polling. When
// the owner allows it, a Cancel button (and Escape) ends the wait early:
// exec() then returns QDialog::Rejected.
class CQELWaitingDlg : public BusyPopup
{
    Q_OBJECT
public:
    static constexpr int TIMER_ID_WAITING = 100;
    static constexpr int WAITING_TICK_MS = 10;
    static constexpr int MINIMUM_WIDTH = 300;

    explicit CQELWaitingDlg(QWidget *parent = nullptr);
    ~CQELWaitingDlg() override;

    // true before the dialog runs: the connecting-to-a-device animation.
    void SetConnectMode(bool bConnect);
    bool ConnectMode() const { return m_bConnectMode; }
    // Before the dialog runs: whether the user may end the wait.
    void SetCancelable(bool cancelable);
    CButtonST *CancelButton() const { return m_pBtnCancel; }
    // A line under the indicator saying how far the operation has come
    // ("Received 312 of 1450 bytes"); empty hides it.
    void SetProgressText(const QString &text);
    QString ProgressText() const;

    // Shows the dialog and starts the animation (the modal run is exec()).
    void OnInitDialog();
    void CloseWaiting();

    int exec() override;
    void open() override;

public slots:
    void reject() override; // Escape ends it only when it may be cancelled

private:
    CButtonST *m_pBtnCancel = nullptr;
    QLabel *m_pProgress = nullptr;
    bool m_bConnectMode = false;
    QTimer m_timer;
};
