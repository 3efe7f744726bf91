#include "CQELPageWLanAdvIpConfig.h"

#include "CButtonST.h"
#include "CQELIPAddressCtrl.h"
#include "DialogText.h"
#include "LogScope.h"
#include "StringTable.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int IDS_NETWORK_CONFIGURATION = 156;

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

CQELPageWLanAdvIpConfig::CQELPageWLanAdvIpConfig(QWidget *parent)
    : CaptionedDialog(parent)
{
    LogScope scope("CQELPageWLanAdvIpConfig::OnInitDialog");
    setObjectName(QStringLiteral("ipConfigDialog188"));
    SetCaption(LoadResString(IDS_NETWORK_CONFIGURATION));

    auto *layout = new QVBoxLayout(Body());
    auto *group = new QGroupBox(DlgText("Network"), Body());
    auto *grid = new QGridLayout(group);
    m_pIpAddress = new CQELIPAddressCtrl(group);
    m_pSubnetMask = new CQELIPAddressCtrl(group);
    m_pGateway = new CQELIPAddressCtrl(group);
    m_pIpAddress->setObjectName(QStringLiteral("ipAddress1119"));
    m_pSubnetMask->setObjectName(QStringLiteral("subnetMask1120"));
    m_pGateway->setObjectName(QStringLiteral("gateway1121"));
    grid->addWidget(plainLabel(DlgText("IP Address:"), group), 0, 0);
    grid->addWidget(m_pIpAddress, 0, 1);
    grid->addWidget(plainLabel(DlgText("Subnet Mask:"), group), 1, 0);
    grid->addWidget(m_pSubnetMask, 1, 1);
    grid->addWidget(plainLabel(DlgText("GateWay:"), group), 2, 0);
    grid->addWidget(m_pGateway, 2, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(group);

    auto *buttons = new QHBoxLayout;
    m_pBtnOk = new CButtonST(DlgText("OK"), Body());
    m_pBtnOk->SetIcon(CButtonST::ICON_SAVE);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk1126"));
    m_pBtnCancel = new CButtonST(DlgText("Cancel"), Body());
    m_pBtnCancel->SetIcon(CButtonST::ICON_CANCEL);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel1127"));
    // Enter anywhere, even on Cancel, is OK; Space still presses the button
    // that has the focus.
    m_pBtnOk->setDefault(true);
    m_pBtnOk->setAutoDefault(false);
    m_pBtnCancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(m_pBtnOk);
    buttons->addWidget(m_pBtnCancel);
    layout->addLayout(buttons);
    connect(m_pBtnOk, &QPushButton::clicked, this, &CQELPageWLanAdvIpConfig::accept);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CQELPageWLanAdvIpConfig::reject);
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
    m_bySubnetMask = m_pSubnetMask->GetAddress();
    m_byGateway = m_pGateway->GetAddress();
    CaptionedDialog::accept();
}
