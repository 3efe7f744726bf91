#pragma once

#include <QDialog>
#include <QTimer>

class CQELBusyProgressCtrl;

// Modal "Waiting for" pop-up shown while a device operation runs. It never
// ends by itself: the owner calls CloseWaiting from its own polling.
class CQELWaitingDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TIMER_ID_WAITING = 100;
    static constexpr int WAITING_TICK_MS = 10;

    explicit CQELWaitingDlg(QWidget *parent = nullptr);
    ~CQELWaitingDlg() override;

    // true before the dialog runs: the connecting-to-a-device animation.
    void SetConnectMode(bool bConnect);
    bool ConnectMode() const { return m_bConnectMode; }

    // Shows the dialog and starts the animation (the modal run is exec()).
    void OnInitDialog();
    void CloseWaiting();

    CQELBusyProgressCtrl *BusyIndicator() const { return m_pBusy; }
    // Sets the dialog over the middle of the owner's window, 50 px higher.
    static QPoint PlacementOver(const QRect &ownerClientScreenRect, const QSize &dialogSize);

    int exec() override;
    void open() override;

public slots:
    void reject() override; // Escape does not end it

private:
    CQELBusyProgressCtrl *m_pBusy = nullptr;
    bool m_bConnectMode = false;
    QTimer m_timer;
};
