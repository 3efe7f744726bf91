#include "CQELPageWLanAdvIpConfig.h"

#include "CButtonST.h"
#include "CQELIPAddressCtrl.h"
#include "DialogText.h"
#include "FormParts.h"
#include "LogScope.h"
#include "StringTable.h"
#include "TextIds.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CQELPageWLanAdvIpConfig::CQELPageWLanAdvIpConfig(QWidget *parent)
    : CaptionedDialog(parent)
{
    LogScope scope("CQELPageWLanAdvIpConfig::OnInitDialog");
    setObjectName(QStringLiteral("ipConfigDialog188"));
    SetCaption(LoadResString(IDS_NETWORK_CONFIGURATION));

    auto *layout = new QVBoxLayout(Body());
    auto *group = new QGroupBox(DlgText("Network"), Body());
    auto *grid = new QGridLayout(group);
    const AddressRows rows = AddAddressRows(grid, group, 0, 0);
    m_pIpAddress = rows.pIpAddress;
    m_pSubnetMask = rows.pSubnetMask;
    m_pGateway = rows.pGateway;
    // Column 1 takes all the width left over when the dialog grows.
    grid->setColumnStretch(1, 1);
    layout->addWidget(group);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    AddOkCancelButtons(buttons, &m_pBtnOk, &m_pBtnCancel);
    // Enter anywhere, even on Cancel, is OK; Space still presses the button
    // that has the focus.
    m_pBtnOk->setAutoDefault(false);
    layout->addLayout(buttons);
}

void CQELPageWLanAdvIpConfig::SetIPAddress(const Address &address)
{
    m_byIPAddress = address;
    m_pIpAddress->SetAddress(address);
}

void CQELPageWLanAdvIpConfig::SetSubnetMask(const Address &address)
{
    m_bySubnetMask = address;
    m_pSubnetMask->SetAddress(address);
}

void CQELPageWLanAdvIpConfig::SetGateway(const Address &address)
{
    m_byGateway = address;
    m_pGateway->SetAddress(address);
}

void CQELPageWLanAdvIpConfig::accept()
{
    // Blank fields read as 0.
    m_byIPAddress = m_pIpAddress->GetAddress();
    // The members are filled before the base class ends the dialog, so a caller that continues
    // after exec() already reads the new addresses.
    m_bySubnetMask = m_pSubnetMask->GetAddress();
    m_byGateway = m_pGateway->GetAddress();
    CaptionedDialog::accept();
}
