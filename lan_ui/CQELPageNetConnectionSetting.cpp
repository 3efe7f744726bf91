/*
 * Edits one printer's network settings on a form and sends them as a command.
 * SetPrinterNetworkInfo stores the record, derives the members from it and shows them. UpdateData
 * later reads the controls back, and CollectValues joins those members with the address fields, so
 * UpdateData has to run first. Save goes through range checks, NetInfoDataValidation,
 * ConfirmAddressDoubts and a final question before SendNetInfoSettingCommand passes the command to
 * the backend in the background. The loaded record stays unedited throughout, as the reference
 * against which changes are detected.
 */
#include "CQELPageNetConnectionSetting.h"

#include "BackgroundCall.h"
#include "CButtonST.h"
#include "CQELIPAddressCtrl.h"
#include "DialogText.h"
#include "DiagnosticLog.h"
#include "FormParts.h"
#include "LogScope.h"
#include "MessageBox.h"
#include "NetworkSettingRules.h"
#include "StringTable.h"
#include "TextIds.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The maximum length goes into both the edit and the pattern: for 5 the validator takes
// [0-9]{0,5}, so an empty field is allowed and later reads as 0. The validator filters typing
// only; text set from code passes it by, and the textChanged handlers deal with that.
QLineEdit *numberEdit(int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaxLength(maxLength);
    // The edit is the validator's parent and deletes it, so callers have nothing to release.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxLength)), edit));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 24);
    return edit;
}

// The parameter is really a pointer, so the size 4 is not checked by the language: the caller must
// pass at least four bytes.
std::array<std::uint8_t, 4> toArray(const quint8 a[4])
{
    return {a[0], a[1], a[2], a[3]};
}
} // namespace

CQELPageNetConnectionSetting::CQELPageNetConnectionSetting(QWidget *parent)
    : QWidget(parent)
    , m_pBackend(DefaultLanNetworkBackend())
{
    LogScope scope("CQELPageNetConnectionSetting::OnInitDialog");
    setWindowTitle(DlgText("Network Configuration"));
    auto *layout = new QVBoxLayout(this);

    auto *ipGroup = new QGroupBox(DlgText("IP Address Assignment "), this);
    auto *ipLayout = new QGridLayout(ipGroup);
    m_pRadioDhcp = new QRadioButton(DlgText("DHCP (Dynamic Host Configuration Protocol)"), ipGroup);
    m_pRadioManual = new QRadioButton(DlgText("Manual"), ipGroup);
    m_pRadioDhcp->setObjectName(QStringLiteral("radioDhcp1042"));
    m_pRadioManual->setObjectName(QStringLiteral("radioManual1041"));
    // The ids 0 and 1 match the values of m_nIpAssignment. The group is exclusive, so one button
    // being checked unchecks the other.
    auto *radioGroup = new QButtonGroup(this);
    radioGroup->addButton(m_pRadioDhcp, 0);
    radioGroup->addButton(m_pRadioManual, 1);
    ipLayout->addWidget(m_pRadioDhcp, 0, 0, 1, 3);
    ipLayout->addWidget(m_pRadioManual, 1, 0, 1, 3);
    const AddressRows rows = AddAddressRows(ipLayout, ipGroup, 2, 1);
    m_pIpAddress = rows.pIpAddress;
    m_pSubnetMask = rows.pSubnetMask;
    m_pGateway = rows.pGateway;
    // Column 0 is held at 16 pixels so that the address rows sit indented below the radio buttons,
    // which span the first three columns.
    ipLayout->setColumnMinimumWidth(0, 16);
    ipLayout->setColumnStretch(3, 1);
    layout->addWidget(ipGroup);

    auto *portGroup = new QGroupBox(DlgText("Port Number"), this);
    auto *portLayout = new QHBoxLayout(portGroup);
    m_pEditPort = numberEdit(5, portGroup);
    m_pEditPort->setObjectName(QStringLiteral("editPort1128"));
    QLabel *portLabel = PlainLabel(DlgText("Port Number:"), portGroup);
    portLabel->setBuddy(m_pEditPort);
    portLayout->addWidget(portLabel);
    portLayout->addWidget(m_pEditPort);
    portLayout->addWidget(PlainLabel(DlgText("[0 - 32767]"), portGroup));
    portLayout->addStretch(1);
    layout->addWidget(portGroup);

    auto *inactiveGroup = new QGroupBox(DlgText("Inactivity Time"), this);
    auto *inactiveLayout = new QHBoxLayout(inactiveGroup);
    m_pEditInactive = numberEdit(4, inactiveGroup);
    m_pEditInactive->setObjectName(QStringLiteral("editInactive1129"));
    QLabel *inactiveLabel = PlainLabel(DlgText("Inactivity Time:"), inactiveGroup);
    inactiveLabel->setBuddy(m_pEditInactive);
    inactiveLayout->addWidget(inactiveLabel);
    inactiveLayout->addWidget(m_pEditInactive);
    inactiveLayout->addWidget(PlainLabel(DlgText("[0 - 3600] sec."), inactiveGroup));
    inactiveLayout->addStretch(1);
    layout->addWidget(inactiveGroup);

    m_pGroupSystemName = new QGroupBox(DlgText("System Name"), this);
    m_pGroupSystemName->setObjectName(QStringLiteral("groupSystemName1162"));
    auto *nameLayout = new QGridLayout(m_pGroupSystemName);
    m_pLabelSystemName = PlainLabel(DlgText("System Name:"), m_pGroupSystemName);
    m_pEditSystemName = new QLineEdit(m_pGroupSystemName);
    m_pEditSystemName->setObjectName(QStringLiteral("editSystemName1130"));
    // This limit counts characters, while the name is measured in bytes. A name with characters of
    // more than one byte can fit the field and still be too long, which is why the length is
    // checked separately.
    m_pEditSystemName->setMaxLength(QEL_SYSTEM_NAME_LEN);
    m_pLabelSystemName->setBuddy(m_pEditSystemName);
    // The bytes used so far, beside the field while typing; a length the
    // printer would refuse is named under it once the field is left.
    m_pLabelNameCount = PlainLabel(QString(), m_pGroupSystemName);
    m_pLabelNameCount->setObjectName(QStringLiteral("labelSystemNameCount"));
    m_pLabelNameProblem = PlainLabel(QString(), m_pGroupSystemName);
    m_pLabelNameProblem->setObjectName(QStringLiteral("labelSystemNameProblem"));
    m_pLabelNameProblem->hide();
    nameLayout->addWidget(m_pLabelSystemName, 0, 0);
    nameLayout->addWidget(m_pEditSystemName, 0, 1);
    nameLayout->addWidget(m_pLabelNameCount, 0, 2);
    nameLayout->addWidget(m_pLabelNameProblem, 1, 1, 1, 2);
    nameLayout->setColumnStretch(1, 1);
    layout->addWidget(m_pGroupSystemName);

    // Hiding the system-name group lets the buttons move up into its place.
    auto *buttons = new QHBoxLayout;
    m_pBtnSave = new CButtonST(DlgText("Save"), this);
    m_pBtnSave->SetIcon(CButtonST::ICON_SAVE);
    m_pBtnSave->setObjectName(QStringLiteral("btnSave1126"));
    m_pBtnCancel = new CButtonST(DlgText("Cancel"), this);
    m_pBtnCancel->SetIcon(CButtonST::ICON_CANCEL);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel1127"));
    // Without this, Enter pressed in a field could trigger one of the buttons when the page sits
    // in a dialog.
    m_pBtnSave->setAutoDefault(false);
    m_pBtnCancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(m_pBtnSave);
    buttons->addWidget(m_pBtnCancel);
    layout->addLayout(buttons);
    layout->addStretch(1);

    // The page starts without a printer: no name field and DHCP selected, agreeing with the
    // initial 0 of m_nIpAssignment. SetPrinterNetworkInfo brings the name group back for a printer
    // that has one.
    m_pGroupSystemName->hide();
    m_pEditSystemName->setEnabled(false);
    m_pRadioDhcp->setChecked(true);

    // The signal is clicked, not toggled, so checking a button from code does not run the handler.
    // Code that changes the selection must enable or disable the address fields itself, as
    // SetPrinterNetworkInfo does.
    connect(m_pRadioDhcp, &QRadioButton::clicked, this, &CQELPageNetConnectionSetting::OnIpAssignmentChanged);
    connect(m_pRadioManual, &QRadioButton::clicked, this, &CQELPageNetConnectionSetting::OnIpAssignmentChanged);
    connect(m_pEditPort, &QLineEdit::textChanged, this, &CQELPageNetConnectionSetting::OnPortChanged);
    connect(m_pEditInactive, &QLineEdit::textChanged, this, &CQELPageNetConnectionSetting::OnInactiveTimeChanged);
    connect(m_pEditSystemName, &QLineEdit::textChanged, this, &CQELPageNetConnectionSetting::OnSystemNameEdited);
    connect(m_pEditSystemName, &QLineEdit::editingFinished, this, &CQELPageNetConnectionSetting::OnSystemNameLeft);
    connect(m_pBtnSave, &QPushButton::clicked, this, &CQELPageNetConnectionSetting::OnBnClickedBtnSave);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CQELPageNetConnectionSetting::OnBnClickedBtnCancel);
}

CQELPageNetConnectionSetting::~CQELPageNetConnectionSetting()
{
    // Closing the window takes the focus from the name field, which would
    // report the field as left to a page that is already going.
    m_pEditSystemName->disconnect(this);
}

// The page keeps the bare pointer and does not delete it, so the backend must live as long as the
// page may send. A send already running keeps the backend it started with, because it works on its
// own copy of the pointer.
void CQELPageNetConnectionSetting::SetNetworkBackend(LanNetworkBackend *backend)
{
    m_pBackend = backend ? backend : DefaultLanNetworkBackend();
}

// The type comes with the record as a code: the list's texts are for the
// eye only and may be worded in any way a catalogue likes.
bool CQELPageNetConnectionSetting::IsWired() const
{
    return m_stNetInfo.nPrinterNetworkType == QEL_WIRED_PRINTER;
}

bool CQELPageNetConnectionSetting::IsWireless() const
{
    return m_stNetInfo.nPrinterNetworkType == QEL_WIRELESS_PRINTER;
}

// Reduces the type code to the two kinds that can be configured, with 0 for any other.
// NetInfoDataValidation lets 0 pass unchecked and SendNetInfoSettingCommand refuses it, so Save
// ends in the failure message for such a printer.
int CQELPageNetConnectionSetting::BranchType() const
{
    if (IsWired())
        return QEL_WIRED_PRINTER;
    if (IsWireless())
        return QEL_WIRELESS_PRINTER;
    return 0;
}

bool CQELPageNetConnectionSetting::HasSystemNameField() const
{
    return CheckSystemNameSettable(m_stNetInfo.nPrinterNetworkType, m_stNetInfo.stWLANInfo) == SettingCheck::Ok;
}

// Has to set the complete state of the page, because the page may still show the previous printer:
// fields are enabled again and the name group hidden before the new record decides which of them
// apply.
void CQELPageNetConnectionSetting::SetPrinterNetworkInfo(_PRINTER_NETWORK_INFO_ info)
{
    LogScope scope("CQELPageNetConnectionSetting::SetPrinterNetworkInfo");
    WriteLog("CQELPageNetConnectionSetting::SetPrinterNetworkInfo : %s, type %d", qUtf8Printable(info.strMACAddress),
             info.nPrinterNetworkType);
    // The record is moved in before anything else is derived, since HasSystemNameField reads
    // m_stNetInfo. After this line info must not be read any more, so the log line above comes
    // first.
    m_stNetInfo = std::move(info);
    m_pIpAddress->SetAddressText(m_stNetInfo.strIPAddress);
    m_pSubnetMask->SetAddressText(m_stNetInfo.strSubnetMask);
    m_pGateway->SetAddressText(m_stNetInfo.strGateway);
    m_pIpAddress->setEnabled(true);
    m_pSubnetMask->setEnabled(true);
    m_pGateway->setEnabled(true);

    m_pEditSystemName->setEnabled(false);
    m_pGroupSystemName->hide();
    m_strLoadedSystemName.clear();
    if (HasSystemNameField()) {
        m_strSystemName = m_stNetInfo.strSystemName;
        m_strLoadedSystemName = m_strSystemName;
        m_pEditSystemName->setEnabled(true);
        m_pGroupSystemName->show();
    }

    // Only the exact text "0" means a manual address. Any other content, an empty text included,
    // is taken as DHCP and locks the address fields, which still show the loaded addresses.
    if (m_stNetInfo.strDhcp == QLatin1String("0")) {
        m_nIpAssignment = 1;
    } else {
        m_nIpAssignment = 0;
        m_pIpAddress->setEnabled(false);
        m_pSubnetMask->setEnabled(false);
        m_pGateway->setEnabled(false);
    }
    // Loaded as the edits would take them when typed: clamped, never cut to
    // the field's width (an inactivity of 12000 is 3600, not "1200").
    m_dwPortNumber = ClampPortNumber(m_stNetInfo.strPortNumber.toULongLong());
    m_dwInactiveTime = ClampInactiveTime(m_stNetInfo.strInactiveTime.toULongLong());
    ShowMembers();
    // The focus goes to the page itself, so no field is being edited at the start and Escape
    // arrives at keyPressEvent directly.
    setFocus();
    WriteLog("CQELPageNetConnectionSetting::SetPrinterNetworkInfo : assignment %d, port %u, inactivity %u",
             m_nIpAssignment, m_dwPortNumber, m_dwInactiveTime);
}

void CQELPageNetConnectionSetting::ShowMembers()
{
    // An exclusive group ignores unchecking its checked button. When switching from DHCP to manual
    // the first call therefore does nothing, and the second one, checking the manual button,
    // unchecks DHCP.
    m_pRadioDhcp->setChecked(m_nIpAssignment == 0);
    m_pRadioManual->setChecked(m_nIpAssignment == 1);
    // Setting the text runs OnPortChanged, and the next line OnInactiveTimeChanged. The members
    // were clamped on loading, so the handlers leave these texts as they are.
    m_pEditPort->setText(QString::number(m_dwPortNumber));
    m_pEditInactive->setText(QString::number(m_dwInactiveTime));
    // isVisibleTo asks whether the group would show if the page did. isVisible would be false
    // while the page itself is still hidden, and a printer loaded before the page appears would
    // lose its name.
    if (m_pGroupSystemName->isVisibleTo(this)) {
        m_pEditSystemName->setText(m_strSystemName);
        m_pLabelNameProblem->hide();
    }
}

// Does not touch the address fields, which CollectValues reads directly from their controls. A
// blank number field becomes 0, and a hidden name group leaves m_strSystemName unchanged.
void CQELPageNetConnectionSetting::UpdateData()
{
    m_nIpAssignment = m_pRadioManual->isChecked() ? 1 : 0;
    m_dwPortNumber = m_pEditPort->text().toUInt();
    m_dwInactiveTime = m_pEditInactive->text().toUInt();
    if (m_pGroupSystemName->isVisibleTo(this))
        m_strSystemName = m_pEditSystemName->text();
}

// Switching only enables or disables the address fields. Their contents stay, so going to DHCP and
// back to manual brings the same addresses up again.
void CQELPageNetConnectionSetting::OnIpAssignmentChanged()
{
    m_nIpAssignment = m_pRadioManual->isChecked() ? 1 : 0;
    const bool manual = m_nIpAssignment == 1;
    m_pIpAddress->setEnabled(manual);
    m_pSubnetMask->setEnabled(manual);
    m_pGateway->setEnabled(manual);
    WriteLog("CQELPageNetConnectionSetting::OnIpAssignmentChanged : %d", m_nIpAssignment);
}

// The number edits take digits only; a value above the range becomes the
// highest one as it is typed, so the field shows what would be sent.
void CQELPageNetConnectionSetting::OnPortChanged()
{
    // With the range shown beside the field, typing 40000 turns into 32767. Setting the text calls
    // this handler again, but the clamped value is in range and the second call changes nothing.
    // An empty field counts as 0 and stays empty.
    const qulonglong typed = m_pEditPort->text().toULongLong();
    if (CheckPortNumber(typed) == SettingCheck::PortOutOfRange)
        m_pEditPort->setText(QString::number(ClampPortNumber(typed)));
}

void CQELPageNetConnectionSetting::OnInactiveTimeChanged()
{
    const qulonglong typed = m_pEditInactive->text().toULongLong();
    if (CheckInactiveTime(typed) == SettingCheck::InactivityOutOfRange)
        m_pEditInactive->setText(QString::number(ClampInactiveTime(typed)));
}

// Save calls this with a message and without bAsTyped. The measured length is added to the message
// in brackets, and the focus returns to the field only when a message was shown.
bool CQELPageNetConnectionSetting::CheckSystemName(bool bShowMessage, bool bAsTyped)
{
    int length = 0;
    // While typing the text counts as typed (a lone blank is one byte); at
    // Save the name counts as it would be sent, without surrounding blanks.
    const SettingCheck check = bAsTyped ? CheckTypedSystemName(m_pEditSystemName->text(), &length)
                                        : ::CheckSystemName(m_pEditSystemName->text(), &length);
    if (check == SettingCheck::Ok)
        return true;
    WriteLog("CQELPageNetConnectionSetting::CheckSystemName : length %d refused", length);
    if (bShowMessage) {
        msgbox::show(this, QStringLiteral("%1 (%2)").arg(LoadResString(IDS_SYSTEM_NAME_LENGTH)).arg(length),
                     msgbox::Icon::Error);
        m_pEditSystemName->setFocus();
    }
    return false;
}

// Compares the exact text, so a blank added at the end counts as an edit, while typing the loaded
// name back makes it untouched again. With the group hidden the answer is false, and a printer
// without a name field is not held up by the name checks.
bool CQELPageNetConnectionSetting::SystemNameEdited() const
{
    return m_pGroupSystemName->isVisibleTo(this) && m_pEditSystemName->text() != m_strLoadedSystemName;
}

void CQELPageNetConnectionSetting::OnSystemNameEdited()
{
    // Counted while typing, never interrupted by a message: the keystrokes
    // stay in the field. Counted as the name would be sent, as the note on
    // leaving the field and Save count it.
    int length = 0;
    const bool fits = ::CheckSystemName(m_pEditSystemName->text(), &length) == SettingCheck::Ok;
    m_pLabelNameCount->setText(QStringLiteral("%1/%2").arg(length).arg(QEL_SYSTEM_NAME_LEN));
    // The local palette hides the method of the same name, so the page's own palette is reached
    // through this->. Its text colour is put back as soon as the name fits, otherwise the count
    // would stay red.
    QPalette palette = m_pLabelNameCount->palette();
    palette.setColor(QPalette::WindowText, fits ? this->palette().color(QPalette::WindowText) : QColor(Qt::red));
    m_pLabelNameCount->setPalette(palette);
    // The note is only taken away here; putting it up is left to OnSystemNameLeft, so it does not
    // appear in the middle of typing.
    if (fits)
        m_pLabelNameProblem->hide();
}

// Runs when the field loses the focus and also on Enter. It writes to the label instead of opening
// a message box and leaves the focus alone, so a user with a refused name can still go to Cancel.
void CQELPageNetConnectionSetting::OnSystemNameLeft()
{
    if (!m_pGroupSystemName->isVisibleTo(this) || !SystemNameEdited())
        return;
    int length = 0;
    if (::CheckSystemName(m_pEditSystemName->text(), &length) == SettingCheck::Ok) {
        m_pLabelNameProblem->hide();
        return;
    }
    WriteLog("CQELPageNetConnectionSetting::OnSystemNameLeft : length %d refused", length);
    m_pLabelNameProblem->setText(QStringLiteral("%1 (%2)").arg(LoadResString(IDS_SYSTEM_NAME_LENGTH)).arg(length));
    QPalette palette = m_pLabelNameProblem->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    m_pLabelNameProblem->setPalette(palette);
    m_pLabelNameProblem->show();
}

// Mixes two sources: assignment, port, inactivity and name come from the members as of the last
// UpdateData, while the addresses and the edited state are read from the controls at this moment.
NetworkSettingValues CQELPageNetConnectionSetting::CollectValues() const
{
    NetworkSettingValues values;
    values.bDhcp = m_nIpAssignment == 0;
    const auto ip = m_pIpAddress->GetAddress();
    const auto mask = m_pSubnetMask->GetAddress();
    const auto gateway = m_pGateway->GetAddress();
    for (int i = 0; i < 4; ++i) {
        values.Ip[i] = ip[i];
        values.Subnet[i] = mask[i];
        values.Gateway[i] = gateway[i];
    }
    // The clamp has to come before the cast. Narrowing to 16 bits alone would wrap a large value
    // into a plausible wrong one: 70000 would become 4464.
    values.Port = static_cast<quint16>(ClampPortNumber(m_dwPortNumber));
    values.InactiveTime = static_cast<quint16>(ClampInactiveTime(m_dwInactiveTime));
    values.strSystemName = m_strSystemName;
    // Also true when the name group is hidden, since SystemNameEdited is then false.
    values.bKeepSystemName = !SystemNameEdited();
    return values;
}

// False has two meanings, told apart by m_bAddressRefused: set, the address or mask was refused
// and a message shown; clear, there is nothing new to send. A caller has to look at the flag
// before leaving the page.
bool CQELPageNetConnectionSetting::NetInfoDataValidation()
{
    LogScope scope("CQELPageNetConnectionSetting::NetInfoDataValidation");
    UpdateData();
    // Reset before any return. Left over from an earlier refusal, the flag would make Save stay on
    // the page for values that are merely unchanged.
    m_bAddressRefused = false;
    const int type = BranchType();
    if (type == 0) {
        WriteLog("CQELPageNetConnectionSetting::NetInfoDataValidation : printer type %d unknown, not checked",
                 m_stNetInfo.nPrinterNetworkType);
        return true;
    }
    const NetworkSettingValues values = CollectValues();
    if (!values.bDhcp) {
        if (CheckManualAddress(values.Ip) == SettingCheck::AddressUnusable) {
            WriteLog("CQELPageNetConnectionSetting::NetInfoDataValidation : address %s refused",
                     qUtf8Printable(m_pIpAddress->AddressText()));
            msgbox::show(this, LoadResString(IDS_IP_UNUSABLE), msgbox::Icon::Error);
            m_pIpAddress->Field(0)->setFocus();
            m_bAddressRefused = true;
            return false;
        }
    }
    // Stands between the two address checks on purpose of order: an unusable IP address is refused
    // even if nothing was edited, whereas an unusable mask is only complained about when something
    // is to be sent.
    if (IsSettingUnchanged(m_stNetInfo, type, values)) {
        WriteLog("CQELPageNetConnectionSetting::NetInfoDataValidation : The data to be set is same");
        return false;
    }
    // Also the printer's own mask, when only the port changes: a manual
    // setting sends it again. Blank fields make 0.0.0.0, which has no ones.
    if (!values.bDhcp && CheckSubnetMask(values.Subnet) != SettingCheck::Ok) {
        WriteLog("CQELPageNetConnectionSetting::NetInfoDataValidation : subnet mask %s refused",
                 qUtf8Printable(m_pSubnetMask->AddressText()));
        msgbox::show(this, LoadResString(IDS_MASK_UNUSABLE), msgbox::Icon::Error);
        m_pSubnetMask->Field(0)->setFocus();
        m_bAddressRefused = true;
        return false;
    }
    return true;
}

// Reads the controls again, so it can be called without Save. It asks nothing and checks no
// ranges; it relies on CollectValues for clamping, and returns true only if the backend reported
// success.
bool CQELPageNetConnectionSetting::SendNetInfoSettingCommand()
{
    LogScope scope("CQELPageNetConnectionSetting::SendNetInfoSettingCommand");
    UpdateData();
    const int type = BranchType();
    if (type == 0) {
        WriteLog("CQELPageNetConnectionSetting::SendNetInfoSettingCommand : printer type %d unknown, nothing sent",
                 m_stNetInfo.nPrinterNetworkType);
        return false;
    }
    NetworkSettingValues values = CollectValues();
    if (values.bDhcp) {
        // The command carries the factory default address; show what is sent.
        m_pIpAddress->SetAddress(toArray(QEL_DHCP_SETTING_ADDRESS));
    }
    const QByteArray command = BuildSettingCommand(m_stNetInfo, type, values);
    // Type 0 has already returned above, so whatever is not wired is wireless here and the
    // interface comes from the matching part of the record.
    const int localInterface = type == QEL_WIRED_PRINTER ? m_stNetInfo.stEthernetInfo.byLocalNetworkInterface
                                                         : m_stNetInfo.stWLANInfo.byLocalNetworkInterface;
    WriteLog("CQELPageNetConnectionSetting::SendNetInfoSettingCommand : type %d, interface %d, %d bytes, DHCP %d, "
             "port %u, inactivity %u",
             type, localInterface, int(command.size()), values.bDhcp ? 1 : 0, unsigned(values.Port),
             unsigned(values.InactiveTime));
    bool sent = false;
    // An empty command is not sent; sent stays false and Save reports a failure.
    if (!command.isEmpty()) {
        // Two sends with pauses and a wait for the confirmation take up to
        // about 1.3 s: off the UI thread, with the page closed to input.
        LanNetworkBackend *backend = m_pBackend;
        const bool wasEnabled = isEnabled();
        setEnabled(false);
        sent = CallInBackground([backend, localInterface, type, command] {
            return backend->SetCorvaneInfo(localInterface, type, command.constData(), int(command.size()));
        });
        // Restores the former state instead of simply enabling, so a page disabled by its owner
        // stays disabled. Address fields disabled for DHCP are not enabled by this, because Qt
        // keeps a child's own disabled state.
        setEnabled(wasEnabled);
    }
    WriteLog("CQELPageNetConnectionSetting::SendNetInfoSettingCommand : sent %d", sent ? 1 : 0);
    return sent;
}

void CQELPageNetConnectionSetting::OnBnClickedBtnSave()
{
    LogScope scope("CQELPageNetConnectionSetting::OnBnClickedBtnSave");
    UpdateData();
    // The edits clamp while typing, so the ranges only catch values set
    // past them; those go back to the field without a message.
    if (CheckInactiveTime(m_dwInactiveTime) != SettingCheck::Ok) {
        m_pEditInactive->setFocus();
        WriteLog("CQELPageNetConnectionSetting::OnBnClickedBtnSave : refused, inactivity %u", m_dwInactiveTime);
        return;
    }
    const SettingCheck port = CheckPortNumber(m_dwPortNumber);
    if (port != SettingCheck::Ok) {
        // Only a reserved port gets a message, because the number looks valid in the field and the
        // refusal would otherwise be unexplained.
        if (port == SettingCheck::PortReserved)
            msgbox::show(this, LoadResString(IDS_INVALID_PORT), msgbox::Icon::Error);
        m_pEditPort->setFocus();
        WriteLog("CQELPageNetConnectionSetting::OnBnClickedBtnSave : refused, %s %u", SettingCheckName(port),
                 m_dwPortNumber);
        return;
    }
    // An untouched name skips the check, so a printer whose loaded name breaks the rule can still
    // have its other settings changed.
    if (HasSystemNameField() && SystemNameEdited() && !CheckSystemName(true, false)) {
        WriteLog("CQELPageNetConnectionSetting::OnBnClickedBtnSave : refused, system name");
        return;
    }
    if (!NetInfoDataValidation()) {
        // A refused address keeps the user on the page with every edit;
        // unchanged values go back to the list.
        if (m_bAddressRefused) {
            WriteLog("CQELPageNetConnectionSetting::OnBnClickedBtnSave : address refused, staying");
            return;
        }
        emit saveFinished();
        WriteLog("CQELPageNetConnectionSetting::OnBnClickedBtnSave : nothing sent (validation)");
        return;
    }
    // The members are current here, because NetInfoDataValidation has just run UpdateData.
    if (!ConfirmAddressDoubts(CollectValues())) {
        WriteLog("CQELPageNetConnectionSetting::OnBnClickedBtnSave : address doubt not confirmed");
        return;
    }
    if (msgbox::show(this, LoadResString(IDS_NET_SAVE_QUESTION), msgbox::Icon::None, msgbox::Buttons::YesNo)
        != msgbox::Answer::Yes) {
        WriteLog("CQELPageNetConnectionSetting::OnBnClickedBtnSave : not confirmed");
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool sent = SendNetInfoSettingCommand();
    // Taken back before the failure message, which would otherwise appear under the wait cursor.
    // Each override must be matched by one restore.
    QApplication::restoreOverrideCursor();
    // Both outcomes go on to saveFinished below. The record in m_stNetInfo still holds the values
    // from before the send; only SetPrinterNetworkInfo replaces it.
    if (sent) {
        m_pBtnSave->setFocus();
    } else {
        msgbox::show(this, LoadResString(IDS_NET_SAVE_FAILED), msgbox::Icon::Error);
    }
    // Posted: the list comes back after this handler has returned.
    QTimer::singleShot(0, this, [this] { emit saveFinished(); });
    WriteLog("CQELPageNetConnectionSetting::OnBnClickedBtnSave : sent %d", sent ? 1 : 0);
}

// A manual address another printer of the search uses, or a gateway outside
// the subnet: asked before the save question, No as the default so that
// Enter does not accept a conflict; No keeps the user on the page.
bool CQELPageNetConnectionSetting::ConfirmAddressDoubts(const NetworkSettingValues &values)
{
    // Nothing is asked unless the manual address settings differ from the loaded record, so a
    // change of port alone does not raise these questions.
    if (!ManualAddressChanges(m_stNetInfo, values))
        return true;
    const QString owner = AddressOwner(values.Ip, m_knownPrinters, m_stNetInfo.strMACAddress);
    if (!owner.isEmpty()) {
        WriteLog("CQELPageNetConnectionSetting::ConfirmAddressDoubts : %s already used by %s",
                 qUtf8Printable(AddressText(values.Ip)), qUtf8Printable(owner));
        // Both texts go into one arg call, which fills the places in a single pass; a percent sign
        // followed by a digit in the first text is not mistaken for a place.
        const QString text = DlgText("The IP address %1 is already used by the printer %2. Do you want to continue?")
                                 .arg(AddressText(values.Ip), owner);
        if (msgbox::show(this, text, msgbox::Icon::Warning, msgbox::Buttons::YesNoDefaultNo) != msgbox::Answer::Yes)
            return false;
    }
    // Independent of the question before it: an address that is in use and has a distant gateway
    // leads to two questions, and both need a Yes.
    if (!GatewayInSubnet(values.Ip, values.Subnet, values.Gateway)) {
        WriteLog("CQELPageNetConnectionSetting::ConfirmAddressDoubts : gateway %s outside the subnet",
                 qUtf8Printable(AddressText(values.Gateway)));
        const QString text =
            DlgText("The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?")
                .arg(AddressText(values.Gateway), AddressText(values.Ip), AddressText(values.Subnet));
        if (msgbox::show(this, text, msgbox::Icon::Warning, msgbox::Buttons::YesNoDefaultNo) != msgbox::Answer::Yes)
            return false;
    }
    return true;
}

// The edits reach the working members but not the loaded record, and the next
// SetPrinterNetworkInfo overwrites them.
void CQELPageNetConnectionSetting::OnBnClickedBtnCancel()
{
    LogScope scope("CQELPageNetConnectionSetting::OnBnClickedBtnCancel");
    UpdateData();
    emit cancelled();
}

void CQELPageNetConnectionSetting::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        OnBnClickedBtnCancel();
        // Accepting the key stops it from travelling on to a parent widget, where Escape could
        // close a surrounding dialog as well.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
