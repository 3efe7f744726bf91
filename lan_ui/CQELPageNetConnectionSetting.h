#pragma once

#include "LanNetworkBackend.h"

#include <QMap>
#include <QString>
#include <QWidget>
#include <cstdint>

class CButtonST;
class CQELIPAddressCtrl;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The "Network Configuration" page: edits one printer's address
// assignment, port number, inactivity time and (wireless printers that
// have one) system name, checks them, asks, and sends the setting command.
// The field rules are those of NetworkSettingRules.h; the page clamps what
// is typed to the ranges and words the other refusals in message boxes.
class CQELPageNetConnectionSetting : public QWidget
{
    Q_OBJECT
public:
    explicit CQELPageNetConnectionSetting(QWidget *parent = nullptr);
    ~CQELPageNetConnectionSetting() override;

    // nullptr = the process-wide network client.
    void SetNetworkBackend(LanNetworkBackend *backend);

    // The main window hands over the printer to edit (a copy).
    void SetPrinterNetworkInfo(_PRINTER_NETWORK_INFO_ info);
    // Every printer of the last search (dotted address by MAC text), so that
    // Save can ask before giving one printer another's address.
    void SetKnownPrinters(QMap<QString, QString> ipByMac) { m_knownPrinters = std::move(ipByMac); }
    const _PRINTER_NETWORK_INFO_ &PrinterNetworkInfo() const { return m_stNetInfo; }

    void OnBnClickedBtnSave();
    void OnBnClickedBtnCancel();
    bool NetInfoDataValidation();
    bool SendNetInfoSettingCommand();

    // Controls, for the main window's focus handling and for tests.
    QRadioButton *DhcpRadio() const { return m_pRadioDhcp; }
    QRadioButton *ManualRadio() const { return m_pRadioManual; }
    CQELIPAddressCtrl *IpAddressCtrl() const { return m_pIpAddress; }
    CQELIPAddressCtrl *SubnetMaskCtrl() const { return m_pSubnetMask; }
    CQELIPAddressCtrl *GatewayCtrl() const { return m_pGateway; }
    QLineEdit *PortEdit() const { return m_pEditPort; }
    QLineEdit *InactiveTimeEdit() const { return m_pEditInactive; }
    QLineEdit *SystemNameEdit() const { return m_pEditSystemName; }
    QLabel *SystemNameCountLabel() const { return m_pLabelNameCount; }
    QLabel *SystemNameProblemLabel() const { return m_pLabelNameProblem; }
    QGroupBox *SystemNameGroup() const { return m_pGroupSystemName; }
    CButtonST *SaveButton() const { return m_pBtnSave; }
    CButtonST *CancelButton() const { return m_pBtnCancel; }

signals:
    // A save attempt has come to its end (sent, failed or nothing to send):
    // back to the list with a new search.
    void saveFinished();
    // Cancel or Escape: back to the list.
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void UpdateData();              // controls -> members
    void ShowMembers();             // members -> controls
    void OnIpAssignmentChanged();
    void OnPortChanged();
    void OnInactiveTimeChanged();
    void OnSystemNameEdited();
    void OnSystemNameLeft();
    bool CheckSystemName(bool bShowMessage, bool bAsTyped);
    NetworkSettingValues CollectValues() const;
    int BranchType() const;
    bool IsWired() const;
    bool IsWireless() const;
    bool HasSystemNameField() const;

    std::uint32_t m_dwInactiveTime = 0;
    std::uint32_t m_dwPortNumber = 0;
    QString m_strSystemName;
    // The name as loaded: while the field still shows it, the name is
    // untouched, goes back to the printer byte for byte and is never refused.
    QString m_strLoadedSystemName;
    QMap<QString, QString> m_knownPrinters;
    bool m_bAddressRefused = false; // the last validation refused the address or the subnet mask
    bool ConfirmAddressDoubts(const NetworkSettingValues &values);
    bool SystemNameEdited() const;
    int m_nIpAssignment = 0;
    _PRINTER_NETWORK_INFO_ m_stNetInfo{};

    QRadioButton *m_pRadioDhcp = nullptr;
    QRadioButton *m_pRadioManual = nullptr;
    CQELIPAddressCtrl *m_pIpAddress = nullptr;
    CQELIPAddressCtrl *m_pSubnetMask = nullptr;
    CQELIPAddressCtrl *m_pGateway = nullptr;
    QLineEdit *m_pEditPort = nullptr;
    QLineEdit *m_pEditInactive = nullptr;
    QLineEdit *m_pEditSystemName = nullptr;
    QGroupBox *m_pGroupSystemName = nullptr;
    QLabel *m_pLabelSystemName = nullptr;
    QLabel *m_pLabelNameCount = nullptr;
    QLabel *m_pLabelNameProblem = nullptr;
    CButtonST *m_pBtnSave = nullptr;
    CButtonST *m_pBtnCancel = nullptr;
    LanNetworkBackend *m_pBackend = nullptr;
};
