#pragma once

#include "CaptionedDialog.h"

#include <array>
#include <cstdint>

class CButtonST;
class CQELIPAddressCtrl;

// The IP address dialog of the grid's address items: IP address, subnet
// mask and gateway edited together. A field the user empties reads 0 at
// once; OK (or Enter anywhere) takes the three addresses as shown, without
// any check; Cancel or Escape leaves them as they were loaded.
class CQELPageWLanAdvIpConfig : public CaptionedDialog
{
    Q_OBJECT
public:
    using Address = std::array<std::uint8_t, 4>; // byte 0 = first dotted field

    explicit CQELPageWLanAdvIpConfig(QWidget *parent = nullptr);

    void SetIPAddress(const Address &address);
    Address GetIPAddress() const { return m_byIPAddress; }
    void SetSubnetMask(const Address &address);
    Address GetSubnetMask() const { return m_bySubnetMask; }
    void SetGateway(const Address &address);
    Address GetGateway() const { return m_byGateway; }

    CQELIPAddressCtrl *IpAddressCtrl() const { return m_pIpAddress; }
    CQELIPAddressCtrl *SubnetMaskCtrl() const { return m_pSubnetMask; }
    CQELIPAddressCtrl *GatewayCtrl() const { return m_pGateway; }
    CButtonST *OkButton() const { return m_pBtnOk; }
    CButtonST *CancelButton() const { return m_pBtnCancel; }

public slots:
    void accept() override;

private:
    Address m_byIPAddress{};
    Address m_bySubnetMask{};
    Address m_byGateway{};
    CQELIPAddressCtrl *m_pIpAddress = nullptr;
    CQELIPAddressCtrl *m_pSubnetMask = nullptr;
    CQELIPAddressCtrl *m_pGateway = nullptr;
    CButtonST *m_pBtnOk = nullptr;
    CButtonST *m_pBtnCancel = nullptr;
};
