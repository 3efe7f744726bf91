#pragma once

#include "CaptionedDialog.h"
#include "DeviceConnection.h"

#include <QList>
#include <QTimer>
#include <memory>

class CButtonST;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

// The device connection dialog: USB or serial, the port, and for serial
// its five settings. It shows and forwards to a DeviceConnection, which
// keeps the choice between showings. Every showing lists the ports again
// and, for USB, lists them again every refresh interval while open. Connect
// test-opens the port and ends with 1 (opened) or 2 (did not open); Cancel,
// Escape or closing the window end with 3. No port is chosen beforehand but
// the one that connected last in this run.
class CQELPageWLanAdvConnectDevice : public CaptionedDialog
{
    Q_OBJECT
public:
    static constexpr int RESULT_CONNECTED = DeviceConnection::kResultConnected;
    static constexpr int RESULT_NOT_OPENED = DeviceConnection::kResultNotOpened;
    static constexpr int RESULT_CANCELLED = DeviceConnection::kResultCancelled;
    static constexpr int TIMER_ID_0 = 0;

    explicit CQELPageWLanAdvConnectDevice(QWidget *parent = nullptr,
                                          std::shared_ptr<DeviceEnumerator> enumerator = nullptr);

    DeviceConnection &Connection() { return m_connection; }
    const DeviceConnection &Connection() const { return m_connection; }
    // What Connect built: the page reads the type and port for every later
    // exchange.
    const DEVICE_OPTION &DeviceOption() const { return m_connection.m_stDevOption; }
    uint32_t InterfaceType() const { return m_connection.m_stDevOption.dwInterfaceType; }
    QString Port() const { return m_connection.m_stDevOption.strPort; }

    // The USB refresh period (5000 ms); tests make it short.
    void SetRefreshInterval(int ms) { m_refreshTimer.setInterval(ms); }
    int RefreshInterval() const { return m_refreshTimer.interval(); }
    bool IsRefreshRunning() const { return m_refreshTimer.isActive(); }

    QRadioButton *UsbRadio() const { return m_pRadioUsb; }
    QRadioButton *SerialRadio() const { return m_pRadioSerial; }
    QComboBox *PortList() const { return m_pPortList; }
    // Baud rate, data bits, parity, stop bits, flow control.
    QComboBox *SerialList(DeviceConnection::SerialSetting setting) const;
    QList<QWidget *> SerialWidgets() const { return m_serialWidgets; }
    CButtonST *ConnectButton() const { return m_pBtnConnect; }
    // USB: "Show other USB printers", and the note under the port list (why
    // no printer is recognised, where that is configured; what a printer
    // that is not recognised would do with the bytes).
    QCheckBox *ShowOtherUsbBox() const { return m_pShowOtherUsb; }
    QLabel *UsbNoteLabel() const { return m_pUsbNote; }
    CButtonST *CancelButton() const { return m_pBtnCancel; }

    // The texts a serial list shows: parity and flow control translated
    // (strings 148 to 153), the numbers as they are.
    static QStringList SerialEntryTexts(DeviceConnection::SerialSetting setting);

    void OnBnClickedConnectBtn();
    void OnBnClickedCancelBtn();
    void OnTimer();

    // Opens centred over the owning window at every showing.
    void setVisible(bool visible) override;

public slots:
    void reject() override; // Escape and the window's close: 3
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInterfaceTypeChanged(uint32_t type);
    // Shows the connection's lists and choices.
    void ShowLists();
    // Connect is enabled, and the button Enter presses, once a port is chosen.
    void ShowConnectState();
    QString UsbNote() const;

    DeviceConnection m_connection;
    QTimer m_refreshTimer;
    bool m_bShowing = false; // the widgets are being filled, not chosen by the user
    QRadioButton *m_pRadioUsb = nullptr;
    QRadioButton *m_pRadioSerial = nullptr;
    QComboBox *m_pPortList = nullptr;
    QComboBox *m_serialLists[5] = {};
    QList<QWidget *> m_serialWidgets;
    QCheckBox *m_pShowOtherUsb = nullptr;
    QLabel *m_pUsbNote = nullptr;
    CButtonST *m_pBtnConnect = nullptr;
    CButtonST *m_pBtnCancel = nullptr;
};
