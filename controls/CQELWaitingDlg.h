#pragma once

#include "BusyPopup.h"

#include <QTimer>

// Modal "Waiting for" pop-up shown while a device operation runs. It never
// ends by itself: the owner calls CloseWaiting from its own polling.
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

    // Shows the dialog and starts the animation (the modal run is exec()).
    void OnInitDialog();
    void CloseWaiting();

    int exec() override;
    void open() override;

public slots:
    void reject() override; // Escape does not end it

private:
    bool m_bConnectMode = false;
    QTimer m_timer;
};
