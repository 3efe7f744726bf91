#include "CQELPageWLanAdvConnectDevice.h"

#include "CButtonST.h"
#include "DialogText.h"
#include "DiagnosticLog.h"
#include "FormParts.h"
#include "LogScope.h"
#include "StringTable.h"
#include "TextIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

using Setting = DeviceConnection::SerialSetting;


// The enum value serves as index into names and m_serialLists and, plus one, as the grid row. The
// values must therefore stay within 0..4 and in the order of names.
int settingIndex(Setting setting)
{
    return int(setting);
}

QString serialLabel(Setting setting)
{
    switch (setting) {
    case Setting::BaudRate: return DlgText("Baud Rate:");
    case Setting::DataBits: return DlgText("Data Bits:");
    case Setting::Parity: return DlgText("Parity:");
    case Setting::StopBits: return DlgText("Stop Bits:");
    case Setting::FlowControl: return DlgText("Flow Control:");
    }
    return {};
}
} // namespace

// Baud rate, data bits and stop bits are shown as the connection lists them; parity and flow
// control are translated. Positions must match DeviceConnection::Entries, because the chosen index
// is handed to the connection unchanged.
QStringList CQELPageWLanAdvConnectDevice::SerialEntryTexts(Setting setting)
{
    const QStringList &entries = DeviceConnection::Entries(setting);
    if (setting != Setting::Parity && setting != Setting::FlowControl)
        return entries;
    // The string ids run on from the first one in entry order: parity entry 1 (Odd) is 148 + 1 =
    // 149.
    const int first = setting == Setting::Parity ? IDS_PARITY_FIRST : IDS_FLOW_FIRST;
    QStringList texts;
    for (int i = 0; i < entries.size(); ++i)
        texts << LoadResString(first + i);
    return texts;
}

CQELPageWLanAdvConnectDevice::CQELPageWLanAdvConnectDevice(QWidget *parent,
                                                           std::shared_ptr<DeviceEnumerator> enumerator)
    : CaptionedDialog(parent)
    , m_connection(enumerator ? std::move(enumerator) : std::make_shared<DeviceEnumerator>())
{
    setObjectName(QStringLiteral("deviceConnectionDialog184"));
    SetCaption(LoadResString(IDS_DEVICE_CONNECTION));
    m_refreshTimer.setInterval(DeviceConnection::kRefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CQELPageWLanAdvConnectDevice::OnTimer);

    auto *layout = new QVBoxLayout(Body());
    auto *typeGroup = new QGroupBox(DlgText("Interface Type"), Body());
    auto *typeLayout = new QHBoxLayout(typeGroup);
    m_pRadioUsb = new QRadioButton(DlgText("USB"), typeGroup);
    m_pRadioSerial = new QRadioButton(DlgText("SERIAL"), typeGroup);
    m_pRadioUsb->setObjectName(QStringLiteral("radioUsb1137"));
    m_pRadioSerial->setObjectName(QStringLiteral("radioSerial1138"));
    auto *radios = new QButtonGroup(this);
    radios->addButton(m_pRadioUsb, int(DEVICE_INTERFACE_USB));
    radios->addButton(m_pRadioSerial, int(DEVICE_INTERFACE_SERIAL));
    typeLayout->addWidget(m_pRadioUsb);
    typeLayout->addWidget(m_pRadioSerial);
    typeLayout->addStretch(1);
    layout->addWidget(typeGroup);

    auto *settingsGroup = new QGroupBox(DlgText("Communication Setting"), Body());
    auto *grid = new QGridLayout(settingsGroup);
    m_pPortList = new QComboBox(settingsGroup);
    m_pPortList->setObjectName(QStringLiteral("portList1140"));
    // USB paths are long: the list grows with them, within reason.
    m_pPortList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pPortList->setMinimumContentsLength(24);
    // Each list is named by its label, for screen readers as well: Qt
    // names a combo box by its current entry otherwise, the buddy alone
    // does not change that.
    QLabel *portLabel = PlainLabel(DlgText("Port:"), settingsGroup);
    portLabel->setBuddy(m_pPortList);
    m_pPortList->setAccessibleName(portLabel->text());
    grid->addWidget(portLabel, 0, 0);
    grid->addWidget(m_pPortList, 0, 1);
    // USB: why no printer is offered and where that is configured, and the
    // printers of other makers on request.
    m_pUsbNote = new QLabel(settingsGroup);
    m_pUsbNote->setObjectName(QStringLiteral("usbNote"));
    m_pUsbNote->setWordWrap(true);
    m_pUsbNote->setTextFormat(Qt::PlainText);
    m_pUsbNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pShowOtherUsb = new QCheckBox(DlgText("Show other USB printers"), settingsGroup);
    m_pShowOtherUsb->setObjectName(QStringLiteral("showOtherUsb"));
    grid->addWidget(m_pShowOtherUsb, 6, 1);
    grid->addWidget(m_pUsbNote, 7, 0, 1, 2);
    const char *names[] = {"baudRate1146", "dataBits1147", "parity1148", "stopBits1149", "flowControl1150"};
    for (Setting setting : DeviceConnection::kSerialSettings) {
        const int i = settingIndex(setting);
        QLabel *label = PlainLabel(serialLabel(setting), settingsGroup);
        auto *list = new QComboBox(settingsGroup);
        list->setObjectName(QString::fromLatin1(names[i]));
        label->setBuddy(list);
        list->setAccessibleName(label->text());
        m_serialLists[i] = list;
        m_serialWidgets << label << list;
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(list, i + 1, 1);
        connect(list, &QComboBox::currentIndexChanged, this, [this, setting](int index) {
            if (m_bShowing || index < 0)
                return;
            switch (setting) {
            case Setting::BaudRate: m_connection.SetSelectedBaud(index); break;
            case Setting::DataBits: m_connection.SetSelectedDataBits(index); break;
            case Setting::Parity: m_connection.SetSelectedParity(index); break;
            case Setting::StopBits: m_connection.SetSelectedStopBits(index); break;
            case Setting::FlowControl: m_connection.SetSelectedFlowControl(index); break;
            }
        });
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(settingsGroup);

    auto *buttons = new QHBoxLayout;
    m_pBtnConnect = new CButtonST(DlgText("Connect"), Body());
    m_pBtnConnect->SetIcon(CButtonST::ICON_CONNECT);
    m_pBtnConnect->setObjectName(QStringLiteral("btnConnect1127"));
    m_pBtnCancel = new CButtonST(DlgText("Cancel"), Body());
    m_pBtnCancel->SetIcon(CButtonST::ICON_CANCEL);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel1126"));
    // Enter connects only once a port is chosen (ShowConnectState).
    m_pBtnConnect->setAutoDefault(false);
    m_pBtnCancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(m_pBtnConnect);
    buttons->addWidget(m_pBtnCancel);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(m_pPortList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_bShowing || index < 0)
            return;
        m_connection.SetSelectedPort(index);
        m_pPortList->setToolTip(m_pPortList->currentText());
        ShowConnectState();
    });
    // Toggled, not clicked: assistive technology checks a radio button
    // without clicking it, and must switch the lists all the same.
    connect(radios, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !m_bShowing)
            OnInterfaceTypeChanged(uint32_t(id));
    });
    connect(m_pShowOtherUsb, &QCheckBox::toggled, this, [this](bool show) {
        if (m_bShowing)
            return;
        m_connection.SetShowOtherUsbPrinters(show);
        ShowLists();
    });
    connect(m_pBtnConnect, &QPushButton::clicked, this, &CQELPageWLanAdvConnectDevice::OnBnClickedConnectBtn);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CQELPageWLanAdvConnectDevice::OnBnClickedCancelBtn);
    m_connection.SetNoPortsText(LoadResString(IDS_NO_AVAILABLE_PORTS));
    m_connection.SetOtherUsbPrinterFormat(LoadResString(IDS_NOT_RECOGNISED));
    // The size with the serial settings shown, kept for USB as well, so
    // switching the type does not make the dialog jump.
    for (Setting setting : DeviceConnection::kSerialSettings)
        SerialList(setting)->addItems(SerialEntryTexts(setting));
    setMinimumSize(sizeHint());
    ShowLists();
}

QComboBox *CQELPageWLanAdvConnectDevice::SerialList(Setting setting) const
{
    return m_serialLists[settingIndex(setting)];
}

void CQELPageWLanAdvConnectDevice::ShowLists()
{
    m_bShowing = true;
    const bool serial = m_connection.InterfaceType() == DEVICE_INTERFACE_SERIAL;
    (serial ? m_pRadioSerial : m_pRadioUsb)->setChecked(true);
    m_pPortList->clear();
    m_pPortList->addItems(m_connection.PortEntries());
    // "No Available Ports" is shown as the entry it is; listed ports show
    // nothing chosen until the user (or an earlier connect) chose one.
    m_pPortList->setCurrentIndex(m_connection.HasPorts() ? m_connection.SelectedPort() : 0);
    m_pPortList->setToolTip(m_pPortList->currentText());
    ShowConnectState();
    for (Setting setting : DeviceConnection::kSerialSettings) {
        QComboBox *list = SerialList(setting);
        if (list->count() == 0)
            list->addItems(SerialEntryTexts(setting));
        list->setCurrentIndex(m_connection.SelectedIndex(setting));
    }
    for (QWidget *w : std::as_const(m_serialWidgets))
        w->setVisible(m_connection.SerialControlsShown());
    const bool usb = !m_connection.SerialControlsShown();
    m_pShowOtherUsb->setVisible(usb);
    m_pShowOtherUsb->setChecked(m_connection.ShowsOtherUsbPrinters());
    m_pUsbNote->setText(UsbNote());
    m_pUsbNote->setVisible(usb && !m_pUsbNote->text().isEmpty());
    m_bShowing = false;
}

QString CQELPageWLanAdvConnectDevice::UsbNote() const
{
    if (m_connection.SerialControlsShown())
        return {};
    QStringList lines;
    if (m_connection.RecognisedUsbPrinters() == 0) {
        const QString file = DeviceIds::ConfigFile();
        lines << LoadResString(IDS_NO_RECOGNISED_USB)
                     .arg(QDir::toNativeSeparators(file.isEmpty() ? QStringLiteral("corvane-devices.ini") : file));
    }
    if (m_connection.ShowsOtherUsbPrinters() && m_connection.OtherUsbPrinters() > 0)
        lines << LoadResString(IDS_NOT_RECOGNISED_NOTE);
    return lines.join(QLatin1Char('\n'));
}

void CQELPageWLanAdvConnectDevice::ShowConnectState()
{
    const bool ready = m_connection.ConnectEnabled();
    m_pBtnConnect->setEnabled(ready);
    m_pBtnConnect->setDefault(ready);
}

void CQELPageWLanAdvConnectDevice::setVisible(bool visible)
{
    // Every showing opens over the window: once the caption bar has moved
    // the dialog itself (where no window manager moves it), the toolkit
    // would otherwise bring it back where it was dropped.
    if (visible && !isVisible())
        setAttribute(Qt::WA_Moved, false);
    CaptionedDialog::setVisible(visible);
}

void CQELPageWLanAdvConnectDevice::showEvent(QShowEvent *event)
{
    CaptionedDialog::showEvent(event);
    if (event->spontaneous())
        return;
    LogScope scope("CQELPageWLanAdvConnectDevice::OnInitDialog");
    m_connection.SetNoPortsText(LoadResString(IDS_NO_AVAILABLE_PORTS));
    m_connection.SetOtherUsbPrinterFormat(LoadResString(IDS_NOT_RECOGNISED));
    m_connection.FillLists();
    ShowLists();
    m_refreshTimer.start();
}

// The type affects more than the radio buttons, such as whether the serial rows are visible, so
// everything is shown anew.
void CQELPageWLanAdvConnectDevice::OnInterfaceTypeChanged(uint32_t type)
{
    LogScope scope("CQELPageWLanAdvConnectDevice::OnBnClickedRadio");
    m_connection.SetInterfaceType(type);
    ShowLists();
}

void CQELPageWLanAdvConnectDevice::OnTimer()
{
    // The choices are the connection's already; a changed set of printers
    // fills the lists again from the first entry.
    if (m_connection.OnRefreshTimer())
        ShowLists();
}

void CQELPageWLanAdvConnectDevice::OnBnClickedConnectBtn()
{
    LogScope scope("CQELPageWLanAdvConnectDevice::OnBnClickedConnectBtn");
    // Stopped first so that no tick can refresh the ports while Connect() is running. The dialog
    // then closes whatever result comes back, and the caller has to examine it.
    m_refreshTimer.stop();
    const int result = m_connection.Connect();
    WriteLog("CQELPageWLanAdvConnectDevice::OnBnClickedConnectBtn : result = %d", result);
    done(result);
}

void CQELPageWLanAdvConnectDevice::OnBnClickedCancelBtn()
{
    done(RESULT_CANCELLED);
}

// Escape arrives here; the override makes it end with the same result as the Cancel button instead
// of QDialog's own Rejected code.
void CQELPageWLanAdvConnectDevice::reject()
{
    done(RESULT_CANCELLED);
}

// Connect, Cancel and Escape all end here, so the timer is stopped on each of these ways out and
// cannot tick for a closed dialog.
void CQELPageWLanAdvConnectDevice::done(int result)
{
    m_refreshTimer.stop();
    CaptionedDialog::done(result);
}
