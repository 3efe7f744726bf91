#include "CQELPageWLanAdvSetting.h"

#include "CButtonST.h"
#include "CPortUtility.h"
#include "CQELPageWLanAdvBssList.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvIpConfig.h"
#include "CQELPageWLanPwSetting.h"
#include "CQELWaitingDlg.h"
#include "DialogText.h"
#include "DeviceOpenFailure.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "PropertyGrid.h"
#include "StringTable.h"
#include "SystemPorts.h"
#include "WlanConfigFile.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

using namespace wlanui;

namespace {

constexpr int IDS_CONFIGURATION_1 = 112;
constexpr int IDS_CONFIGURATION_2 = 145;
constexpr int IDS_READ_SUCCESS = 160;
constexpr int IDS_READ_FAILED = 161;
constexpr int IDS_SAVED_RESET = 162;
constexpr int IDS_SAVE_QUESTION = 163;
constexpr int IDS_SAVE_FAILED = 165;
constexpr int IDS_UPLOAD_QUESTION = 242;
constexpr int IDS_INVALID_CERTIFICATE = 243;
constexpr int IDS_UPLOAD_DONE = 244;
constexpr int IDS_UPLOAD_FAILED = 245;
constexpr int IDS_SAVE = 267;
constexpr int IDS_CONNECT = 268;
constexpr int IDS_NO_SURVEY = 273;

msgbox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return msgbox::Icon::Information;
    case MessageIcon::Error: return msgbox::Icon::Error;
    case MessageIcon::None: break;
    }
    return msgbox::Icon::None;
}

CButtonST *commandButton(const QString &text, int icon, const char *name, QWidget *parent)
{
    auto *b = new CButtonST(text, parent);
    b->SetIcon(icon);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

CQELPageWLanAdvSetting::CQELPageWLanAdvSetting(QWidget *parent, std::shared_ptr<DeviceEnumerator> enumerator)
    : QWidget(parent)
{
    LogScope scope("CQELPageWLanAdvSetting::OnInitDialog");
    setWindowTitle(DlgText("WLAN (Advanced)"));
    UseSystemPorts(m_session);

    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(DlgText("WLAN Configuration"), this);
    auto *groupLayout = new QVBoxLayout(group);

    auto *gridButtons = new QHBoxLayout;
    gridButtons->addStretch(1);
    m_pBtnConfig1 = new QPushButton(QStringLiteral("1"), group);
    m_pBtnConfig1->setObjectName(QStringLiteral("btnConfig1_1126"));
    m_pBtnConfig2 = new QPushButton(QStringLiteral("2"), group);
    m_pBtnConfig2->setObjectName(QStringLiteral("btnConfig2_1127"));
    for (QPushButton *b : {m_pBtnConfig1, m_pBtnConfig2}) {
        b->setFixedWidth(b->fontMetrics().height() * 2 + 8);
        b->setAutoDefault(false);
        b->setToolTip(LoadResString(b == m_pBtnConfig1 ? IDS_CONFIGURATION_1 : IDS_CONFIGURATION_2));
        gridButtons->addWidget(b);
    }
    gridButtons->setSpacing(0);
    groupLayout->addLayout(gridButtons);

    // Both grids share one place; the buttons "1" and "2" choose which shows.
    auto *gridArea = new QGridLayout;
    m_pGrid1 = new PropertyGrid(group);
    m_pGrid1->setObjectName(QStringLiteral("grid1"));
    m_pGrid1->setAccessibleName(LoadResString(IDS_CONFIGURATION_1));
    m_pGrid2 = new PropertyGrid(group);
    m_pGrid2->setObjectName(QStringLiteral("grid2"));
    m_pGrid2->setAccessibleName(LoadResString(IDS_CONFIGURATION_2));
    // Disconnected, both grids are hidden; their place stays, so the buttons
    // do not move.
    for (PropertyGrid *g : {m_pGrid1, m_pGrid2}) {
        QSizePolicy policy = g->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        g->setSizePolicy(policy);
    }
    gridArea->addWidget(m_pGrid1, 0, 0);
    gridArea->addWidget(m_pGrid2, 0, 0);
    groupLayout->addLayout(gridArea, 1);

    m_pBtnConnect = commandButton(LoadResString(IDS_CONNECT), CButtonST::ICON_CONNECT, "btnConnect1159", group);
    m_pBtnDisconnect = commandButton(DlgText("Disconnect"), CButtonST::ICON_CANCEL, "btnDisconnect1160", group);
    m_pBtnClose = commandButton(DlgText("Close"), CButtonST::ICON_CLOSE, "btnClose1161", group);
    m_pBtnSaveAsFile = commandButton(DlgText("Save as a file"), CButtonST::ICON_SAVE_FILE, "btnSaveAsFile1162", group);
    m_pBtnOpenFile = commandButton(DlgText("File Open"), CButtonST::ICON_OPEN_FILE, "btnFileOpen1163", group);
    auto *commands = new QGridLayout;
    commands->addWidget(m_pBtnConnect, 0, 0);
    commands->addWidget(m_pBtnDisconnect, 0, 1);
    commands->addWidget(m_pBtnClose, 0, 2);
    commands->addWidget(m_pBtnSaveAsFile, 1, 0);
    commands->addWidget(m_pBtnOpenFile, 1, 1);
    for (int c = 0; c < 3; ++c)
        commands->setColumnStretch(c, 1);
    groupLayout->addLayout(commands);
    layout->addWidget(group);

    m_access1 = std::make_unique<WidgetPropertyGridAccess>(m_pGrid1);
    m_access2 = std::make_unique<WidgetPropertyGridAccess>(m_pGrid2);
    m_model = std::make_unique<WlanPropertyModel>(m_session, *m_access1, *m_access2);
    m_model->SetMessageSink([this](const QString &text, MessageIcon icon) { showMessage(text, icon); });

    m_pDeviceDlg = new CQELPageWLanAdvConnectDevice(this, std::move(enumerator));
    m_pWaiting = new CQELWaitingDlg(this);

    m_chooseOpenFile = [this] {
        return QFileDialog::getOpenFileName(this, DlgText("File Open"), QString(), QStringLiteral("*.cvn (*.cvn);;*.* (*)"));
    };
    m_chooseSaveFile = [this] {
        QFileDialog dialog(this, DlgText("Save as a file"), QString(), QStringLiteral("*.cvn (*.cvn)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("cvn"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                        : QString();
    };
    m_chooseCertificate = [this] { return QFileDialog::getOpenFileName(m_pGrid2, QString(), QString(), QStringLiteral("*.* (*)")); };

    m_timer1.setInterval(READ_RETRY_MS);
    connect(&m_timer1, &QTimer::timeout, this, &CQELPageWLanAdvSetting::OnTimer);
    connect(m_pBtnConnect, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedConnectBtn);
    connect(m_pBtnDisconnect, &QPushButton::clicked, this, [this] {
        if (ConfirmDiscardEdits())
            OnBnClickedDisconnectBtn();
    });
    connect(m_pBtnClose, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedCloseBtn);
    connect(m_pBtnSaveAsFile, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedSaveAsFileBtn);
    connect(m_pBtnOpenFile, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedOpenFileBtn);
    connect(m_pBtnConfig1, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedConfig1Btn);
    connect(m_pBtnConfig2, &QPushButton::clicked, this, &CQELPageWLanAdvSetting::OnBnClickedConfig2Btn);
    for (PropertyGrid *g : {m_pGrid1, m_pGrid2}) {
        connect(g, &PropertyGrid::valueCommitted, this, &CQELPageWLanAdvSetting::OnGridValueCommitted);
        connect(g, &PropertyGrid::buttonClicked, this, &CQELPageWLanAdvSetting::OnGridButton);
    }

    // Initial state: grid 1 in place, both empty and disabled, no file or
    // disconnect commands yet.
    m_pGrid2->hide();
    m_pBtnDisconnect->hide();
    m_pBtnSaveAsFile->hide();
    m_pBtnOpenFile->hide();
    m_pBtnConfig1->setEnabled(false);
    m_pBtnConfig2->setEnabled(false);
    m_pGrid1->setEnabled(false);
    m_pGrid2->setEnabled(false);
    m_pBtnConfig1->setFlat(false);
    m_pBtnConfig2->setFlat(true);
}

CQELPageWLanAdvSetting::~CQELPageWLanAdvSetting()
{
    m_timer1.stop();
}

void CQELPageWLanAdvSetting::SetReadRetryTiming(int periodMs, int budgetMs)
{
    m_timer1.setInterval(periodMs);
    m_nRetryBudgetMs = budgetMs;
}

void CQELPageWLanAdvSetting::showMessage(const QString &text, MessageIcon icon)
{
    // Over the dialog that asked for the check, when one is open.
    QWidget *over = QApplication::activeModalWidget();
    msgbox::show(over ? over : this, text, boxIcon(icon));
}

bool CQELPageWLanAdvSetting::RunExchange(const std::function<bool()> &work)
{
    bool result = false;
    QThread *worker = QThread::create([&result, &work] { result = work(); });
    QEventLoop loop;
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // Paint and timers go on; clicks and keys wait until the exchange ended.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    return result;
}

void CQELPageWLanAdvSetting::ChangeQueues()
{
    if (!m_bSwapQueues)
        return;
    CPortUtility::ChangeWinDrvPortName(m_pDeviceDlg->InterfaceType());
    m_bQueuesSwapped = true;
}

void CQELPageWLanAdvSetting::RestoreQueues()
{
    if (!m_bQueuesSwapped)
        return;
    m_bQueuesSwapped = false;
    CPortUtility::RestoreWinDrvPortName();
}

void CQELPageWLanAdvSetting::OnBnClickedConnectBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedConnectBtn");
    ChangeQueues();
    if (m_bConnected) {
        if (SaveNewConfiguration(false)) {
            showMessage(LoadResString(IDS_SAVED_RESET), MessageIcon::Information);
            OnBnClickedDisconnectBtn();
        }
        RestoreQueues();
        return;
    }

    m_bReadDone = false;
    m_session.m_bMPOSModel = false;
    if (m_strConfigFilePath.isEmpty()) {
        const int result = m_pDeviceDlg->exec();
        WriteLog("CQELPageWLanAdvSetting::OnBnClickedConnectBtn : device dialog %d", result);
        if (result != CQELPageWLanAdvConnectDevice::RESULT_CONNECTED) {
            if (result == CQELPageWLanAdvConnectDevice::RESULT_NOT_OPENED) {
                // A node this user may not open: say which group opens it.
                const QString permission = DeviceOpenFailureText(m_pDeviceDlg->Connection().OpenFailure());
                showMessage(permission.isEmpty() ? LoadResString(IDS_READ_FAILED) : permission, MessageIcon::Error);
            }
            RestoreQueues();
            return;
        }
        m_session.SetConnection(m_pDeviceDlg->InterfaceType(), m_pDeviceDlg->Port());
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_session.SetConfigFilePath(m_strConfigFilePath);
    int startBytes = 0;
    const bool first = RunExchange([this, &startBytes] { return m_session.GetCurrentConfiguration(&startBytes); });
    WriteLog("CQELPageWLanAdvSetting::OnBnClickedConnectBtn : first read %d, start reply bytes %d", int(first),
             startBytes);
    m_nRetryAttempts = 0;
    if (!first && (startBytes == 0 || startBytes >= 3)) {
        // A module that is still starting up: try again every period until
        // it answers or the budget is spent, under the waiting pop-up.
        m_nWaitRemaining = m_nRetryBudgetMs;
        m_timer1.start();
        m_pWaiting->SetConnectMode(true);
        m_pWaiting->exec();
        m_timer1.stop();
    }
    m_session.SetConfigFilePath({});
    QApplication::restoreOverrideCursor();

    if (first || m_bReadDone) {
        ShowConfigurationRead();
        showMessage(LoadResString(IDS_READ_SUCCESS), MessageIcon::Information);
    } else {
        showMessage(LoadResString(IDS_READ_FAILED), MessageIcon::Error);
    }
    RestoreQueues();
}

void CQELPageWLanAdvSetting::OnTimer()
{
    LogScope scope("CQELPageWLanAdvSetting::OnTimer");
    if (m_bReadRunning)
        return;   // the attempt before this one is still talking to the module
    m_bReadRunning = true;
    ++m_nRetryAttempts;
    // The worker writes m_bReadDone; this thread reads it only once the
    // worker has finished.
    QThread *worker = QThread::create([this] { m_bReadDone = m_session.GetCurrentConfiguration(nullptr); });
    connect(worker, &QThread::finished, this, [this, worker] {
        worker->deleteLater();
        m_bReadRunning = false;
        m_nWaitRemaining -= m_timer1.interval();
        WriteLog("CQELPageWLanAdvSetting::OnTimer : read %d, %d ms left", int(m_bReadDone), m_nWaitRemaining);
        if (m_nWaitRemaining <= 0 || m_bReadDone) {
            m_timer1.stop();
            WriteLog("CQELPageWLanAdvSetting::OnTimer : KillTimer after %d attempts", m_nRetryAttempts);
            m_pWaiting->CloseWaiting();
        }
    });
    worker->start();
}

void CQELPageWLanAdvSetting::ShowConfigurationRead()
{
    m_model->BuildAll();
    EnterConnectedState();
}

void CQELPageWLanAdvSetting::EnterConnectedState()
{
    m_bConnected = true;
    m_pBtnConnect->setText(LoadResString(IDS_SAVE));
    m_pBtnConnect->SetIcon(CButtonST::ICON_SAVE);
    m_pBtnDisconnect->show();
    const bool files = !m_session.m_bMPOSModel;
    m_pBtnSaveAsFile->setVisible(files);
    m_pBtnOpenFile->setVisible(files);
    m_pGrid1->show();
    m_pGrid2->hide();
    m_pGrid1->setEnabled(true);
    m_pGrid2->setEnabled(true);
    m_pBtnConfig1->setEnabled(true);
    m_pBtnConfig2->setEnabled(true);
}

bool CQELPageWLanAdvSetting::SaveNewConfiguration(bool toFile)
{
    LogScope scope("SaveNewConfiguration");
    if (!m_model->DataValidation4Group1() || !m_model->DataValidation4Group2())
        return false;
    if (toFile) {
        m_model->SetConfigInformationToSend();
        return true;
    }
    if (msgbox::show(this, LoadResString(IDS_SAVE_QUESTION), msgbox::Icon::None, msgbox::Buttons::YesNo)
        != msgbox::Answer::Yes)
        return false;
    m_model->SetConfigInformationToSend();
    int code = CWlanConfigSession::SAVE_OK;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RunExchange([this, &code] {
        code = m_session.SaveNewConfigurationToPrinter();
        return code == CWlanConfigSession::SAVE_OK;
    });
    QApplication::restoreOverrideCursor();
    WriteLog("SaveNewConfiguration : result %d", code);
    if (code != CWlanConfigSession::SAVE_OK) {
        msgbox::show(this, QStringLiteral("%1 (%2)").arg(LoadResString(IDS_SAVE_FAILED)).arg(code));
        return false;
    }
    return true;
}

void CQELPageWLanAdvSetting::OnBnClickedDisconnectBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedDisconnectBtn");
    m_bConnected = false;
    m_pBtnConnect->setText(LoadResString(IDS_CONNECT));
    m_pBtnConnect->SetIcon(CButtonST::ICON_CONNECT);
    m_pGrid1->setEnabled(false);
    m_pGrid2->setEnabled(false);
    m_pBtnConfig1->setEnabled(false);
    m_pBtnConfig2->setEnabled(false);
    m_pGrid1->RemoveAll();
    m_pGrid2->RemoveAll();
    m_pGrid1->hide();
    m_pGrid2->hide();
    m_pBtnDisconnect->hide();
    m_pBtnSaveAsFile->hide();
    m_pBtnOpenFile->hide();
    m_pBtnConnect->setFocus();
}

void CQELPageWLanAdvSetting::OnBnClickedCloseBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedCloseBtn");
    if (!ConfirmDiscardEdits())
        return;
    emit closeRequested();
}

bool CQELPageWLanAdvSetting::HasUnsavedEdits() const
{
    if (!m_bConnected)
        return false;
    for (const PropertyGrid *grid : {m_pGrid1, m_pGrid2}) {
        for (int id : grid->ItemIds()) {
            if (grid->IsModified(id))
                return true;
        }
    }
    return false;
}

bool CQELPageWLanAdvSetting::ConfirmDiscardEdits()
{
    if (!HasUnsavedEdits())
        return true;
    const bool discard =
        msgbox::show(this, DlgText("The WLAN settings you changed have not been saved. Do you want to discard the changes?"),
                     msgbox::Icon::Question, msgbox::Buttons::YesNoDefaultNo)
        == msgbox::Answer::Yes;
    WriteLog("CQELPageWLanAdvSetting::ConfirmDiscardEdits : unsaved edits %s", discard ? "discarded" : "kept");
    return discard;
}

void CQELPageWLanAdvSetting::ShowGrid(int which)
{
    m_pGrid1->setVisible(which == 1);
    m_pGrid2->setVisible(which == 2);
    m_pBtnConfig1->setFlat(which != 1);
    m_pBtnConfig2->setFlat(which != 2);
    (which == 1 ? m_pBtnConfig2 : m_pBtnConfig1)->setFocus();
}

void CQELPageWLanAdvSetting::OnBnClickedConfig1Btn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedConfig1Btn");
    ShowGrid(1);
}

void CQELPageWLanAdvSetting::OnBnClickedConfig2Btn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedConfig2Btn");
    ShowGrid(2);
}

void CQELPageWLanAdvSetting::OnBnClickedOpenFileBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedOpenFileBtn");
    const QString path = m_chooseOpenFile();
    if (path.isEmpty() || !ConfirmDiscardEdits())
        return;
    OnBnClickedDisconnectBtn();
    m_strConfigFilePath = path;
    OnBnClickedConnectBtn();
    m_strConfigFilePath.clear();
}

void CQELPageWLanAdvSetting::OnBnClickedSaveAsFileBtn()
{
    LogScope scope("CQELPageWLanAdvSetting::OnBnClickedSaveAsFileBtn");
    const QString path = m_chooseSaveFile();
    if (path.isEmpty())
        return;
    if (!SaveNewConfiguration(true))
        return;
    QByteArray message;
    m_session.CreateConfigurationData(&message, 0);
    QString error;
    if (!wlan::WriteConfigurationFile(path, message, &error)) {
        WriteLog("CQELPageWLanAdvSetting::OnBnClickedSaveAsFileBtn : %s", qUtf8Printable(error));
        msgbox::show(this, error, msgbox::Icon::Error);
    }
}

void CQELPageWLanAdvSetting::OnGridValueCommitted(int id)
{
    m_model->OnPropertyChanged(id);
}

void CQELPageWLanAdvSetting::OnGridButton(int id)
{
    LogScope scope("CQELPageWLanAdvSetting::OnGridButton");
    WriteLog("CQELPageWLanAdvSetting::OnGridButton : item %d", id);
    switch (m_model->GridOf(id).Kind(id)) {
    case ItemKind::Password: OnPasswordButton(id); break;
    case ItemKind::IpAddress: OnIpAddressButton(id); break;
    case ItemKind::Bss: OnSiteSurveyButton(); break;
    case ItemKind::File: OnCertificateButton(); break;
    default: break;
    }
}

void CQELPageWLanAdvSetting::OnPasswordButton(int id)
{
    const int preference =
        ReadPreferenceInt(QLatin1String(PREFERENCE_SHOW_PASSWORD), 0, PREFERENCE_SHOW_PASSWORD_READ_CHARS);
    const int lock = m_model->PasswordShowLocked(id, preference) ? 1 : 0;
    PropertyGridAccess &grid = m_model->GridOf(id);
    CQELPageWLanPwSetting dialog(this, lock, grid.Value(id), grid.Label(id),
                                 (id >= kFirstGrid2ItemId ? m_pGrid2 : m_pGrid1)->MaxLength(id));
    // Checked on OK; a refusal shows over the dialog, which stays open.
    dialog.SetValueCheck([this, id](const QString &text) { return m_model->ApplyPasswordDialogResult(id, text); });
    dialog.exec();
}

void CQELPageWLanAdvSetting::OnIpAddressButton(int id)
{
    CQELPageWLanAdvIpConfig dialog(this);
    dialog.SetIPAddress(m_model->SharedAddress(0));
    dialog.SetSubnetMask(m_model->SharedAddress(1));
    dialog.SetGateway(m_model->SharedAddress(2));
    if (dialog.exec() == QDialog::Accepted)
        m_model->ApplyIpDialogResult(id, dialog.GetIPAddress(), dialog.GetSubnetMask(), dialog.GetGateway());
}

void CQELPageWLanAdvSetting::OnSiteSurveyButton()
{
    WriteLogText(QStringLiteral("\r\n"));
    LogScope scope("CBSSInfoProperty::OnClickButton");
    ChangeQueues();
    BSS_INFO table[wlan::BSS_MAX_ENTRIES] = {};
    int count = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RunExchange([this, &table, &count] {
        m_session.GetBSSInfoList();
        m_session.GetBSSInfoData(table, &count);
        if (count <= 1) {
            QThread::msleep(SURVEY_REPEAT_WAIT_MS);
            m_session.GetBSSInfoList();
            m_session.GetBSSInfoData(table, &count);
        }
        return count > 0;
    });
    QApplication::restoreOverrideCursor();
    WriteLog("CBSSInfoProperty::OnClickButton : %d networks", count);
    if (count < 1) {
        showMessage(LoadResString(IDS_NO_SURVEY), MessageIcon::Information);
    } else {
        CQELPageWLanAdvBssList dialog(this);
        dialog.SetBSSInfoData(table, count);
        if (dialog.exec() == QDialog::Accepted) {
            WriteLog("CBSSInfoProperty::OnClickButton : chosen %d", dialog.LastDbClickItemID());
            m_model->UpdateCurrentConfiguration(dialog.LastDbClickItemID());
        }
    }
    RestoreQueues();
}

void CQELPageWLanAdvSetting::OnCertificateButton()
{
    LogScope scope("CCertificateUploadDlgProp::OnClickButton");
    const QString path = m_chooseCertificate();
    if (path.isEmpty())
        return;
    const int id = QEL_GROUP8_PROPERTY_ID_2;
    if (msgbox::show(this, LoadResString(IDS_UPLOAD_QUESTION), msgbox::Icon::None, msgbox::Buttons::YesNo)
        != msgbox::Answer::Yes) {
        m_pGrid2->SetValue(id, QString());
        return;
    }
    m_pGrid2->SetValue(id, path);
    if (!m_session.DataValidation4Certificate(path)) {
        showMessage(LoadResString(IDS_INVALID_CERTIFICATE), MessageIcon::Error);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool uploaded = RunExchange([this] { return m_session.UploadCertificateDocument(); });
    QApplication::restoreOverrideCursor();
    if (uploaded)
        showMessage(LoadResString(IDS_UPLOAD_DONE), MessageIcon::Information);
    else
        showMessage(LoadResString(IDS_UPLOAD_FAILED), MessageIcon::Error);
    m_pGrid2->SetValue(id, QString());
}
