#include "CQelCorvane2ndDlg.h"

#include "CButtonST.h"
#include "CQelCorvane2ndApp.h"
#include "CQelCorvane2ndPropSheet.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELStaticControl.h"
#include "DeviceEnumerator.h"
#include "DiagnosticLog.h"
#include "DialogText.h"
#include "LogScope.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "SystemPorts.h"
#include "VersionTitle.h"
#include "WindowPositionGuard.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int STRING_TITLE = 57344;
constexpr int STRING_SHEET_CAPTION = 102;
constexpr int SHEET_INSET = 1;
}

CQelCorvane2ndDlg::CQelCorvane2ndDlg(QWidget *parent, LanNetworkBackend *backend)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_pTopBar(new CQELStaticControl(this))
    , m_pBottomBar(new CQELStaticControl(this))
{
    LogScope scope("CQelCorvane2ndDlg::OnInitDialog");
    // Dialogs and drop-downs are placed from the windows' positions: keep
    // those true under a window manager.
    WindowPositionGuard::InstallForApplication();
    m_pageBasic.SetNetworkBackend(backend);
    m_pageNetConnection.SetNetworkBackend(backend);

    // Title: "Corvane Tool" and the file version by the title rule.
    m_strTitle = BuildWindowTitle(LoadResString(STRING_TITLE), GetFileVersionText());
    WriteLog("CQelCorvane2ndDlg::OnInitDialog : title = %s", qUtf8Printable(m_strTitle));
    setWindowTitle(m_strTitle);
    m_pTopBar->SetText(m_strTitle);

    // Caption bars: button-face text, 14 px bold; Verdana on the top bar,
    // the bottom bar stays empty.
    const QColor textColor = palette().color(QPalette::Button);
    m_pTopBar->SetTextColor(textColor);
    m_pBottomBar->SetTextColor(textColor);
    m_pTopBar->SetFontAttributes(TITLE_FONT_HEIGHT, TITLE_FONT_WEIGHT, QStringLiteral("Verdana"));
    m_pBottomBar->SetFontAttributes(TITLE_FONT_HEIGHT, TITLE_FONT_WEIGHT, QString());
    m_pTopBar->SetBandText(QString());
    m_pBottomBar->SetBandText(QString());
    m_pBottomBar->SetText(QString());
    m_pTopBar->SetDragsWindow(true); // only the top bar moves the window
    m_pTopBar->setFixedHeight(TOP_BAR_HEIGHT);
    m_pBottomBar->setFixedHeight(BOTTOM_BAR_HEIGHT);

    // Sheets: sheet 1 holds the LAN page, sheet 2 the configuration page;
    // both at the same place, one visible.
    m_pStack = new QStackedWidget(this);
    m_pSheet1 = new CQelCorvane2ndPropSheet(m_pStack);
    m_pSheet2 = new CQelCorvane2ndPropSheet(m_pStack);
    m_pSheet1->setWindowTitle(LoadResString(STRING_SHEET_CAPTION));
    m_pSheet2->setWindowTitle(LoadResString(STRING_SHEET_CAPTION));
    // A sheet takes the focus between its tabs: screen readers name it by
    // its caption.
    m_pSheet1->setAccessibleName(m_pSheet1->windowTitle());
    m_pSheet2->setAccessibleName(m_pSheet2->windowTitle());
    m_pSheet1->addTab(&m_pageBasic, CButtonST::ToolIcon(CButtonST::ICON_LAUNCH_BROWSER), DlgText("LAN"));
    m_pWlanPage = new CQELPageWLanAdvSetting(m_pSheet1, SystemDeviceEnumerator());
    m_pSheet1->addTab(m_pWlanPage, CButtonST::ToolIcon(CButtonST::ICON_CONNECT), DlgText("WLAN (Advanced)"));
    m_pSheet2->addTab(&m_pageNetConnection, CButtonST::ToolIcon(CButtonST::ICON_CONFIGURATION),
                      DlgText("Network Configuration"));
    m_pStack->insertWidget(VIEW_LAN, m_pSheet1);
    m_pStack->insertWidget(VIEW_CONFIGURATION, m_pSheet2);
    m_pSheet1->setCurrentIndex(SHEET1_PAGE_LAN);
    m_pSheet2->setCurrentIndex(SHEET2_PAGE_NET_CONNECTION);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTopBar);
    layout->addSpacing(SHEET_INSET);
    auto *sheetRow = new QHBoxLayout;
    sheetRow->setContentsMargins(SHEET_INSET + 1, 0, SHEET_INSET + 1, 0);
    sheetRow->addWidget(m_pStack);
    layout->addLayout(sheetRow);
    layout->addSpacing(BOTTOM_BAR_GAP);
    layout->addWidget(m_pBottomBar);
    // Fixed size, like the dialog template: the window fits the sheet.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The page messages. +1 and +3 are posted (queued): they act after the
    // handler that caused them has returned.
    connect(m_pSheet1, &CQelCorvane2ndPropSheet::activePageChanged, this,
            [this](int *pActive) { M1MessageHandler(pActive); }, Qt::QueuedConnection);
    connect(m_pSheet2, &CQelCorvane2ndPropSheet::activePageChanged, this,
            [this](int *pActive) { M1MessageHandler(pActive); }, Qt::QueuedConnection);
    connect(&m_pageBasic, &CQELPageBasicSetting::configurationRequested, this,
            [this](const QMap<QString, _PRINTER_NETWORK_INFO_> &map, const QString &mac) {
                M2MessageHandler(&map, &mac);
            });
    connect(&m_pageNetConnection, &CQELPageNetConnectionSetting::saveFinished, this,
            [this] { M3MessageHandler(); }, Qt::QueuedConnection);
    connect(&m_pageNetConnection, &CQELPageNetConnectionSetting::cancelled, this, [this] { M4MessageHandler(); });
    // Ending the tool or restarting it would throw away unsaved WLAN edits:
    // the WLAN page asks first (its own Close button asks by itself).
    connect(&m_pageBasic, &CQELPageBasicSetting::closeRequested, this, [this] {
        if (m_pWlanPage->ConfirmDiscardEdits())
            M5MessageHandler();
    });
    m_pageBasic.SetUnsavedEditsCheck([this] { return m_pWlanPage->HasUnsavedEdits(); });
    connect(m_pWlanPage, &CQELPageWLanAdvSetting::closeRequested, this, [this] { M5MessageHandler(); });
    connect(&m_pageBasic, &CQELPageBasicSetting::languageChanged, this, [this] { M6MessageHandler(); });

    // Pseudo-terminals offered as serial ports (the demo's simulated module).
    const QStringList extraPorts = ExtraSerialPortsFromEnvironment();
    if (!extraPorts.isEmpty())
        m_pWlanPage->DeviceDialog()->Connection().SetExtraSerialPorts(extraPorts);

    ShowView(VIEW_LAN);
    m_pageBasic.TakeStartFocus();
}

CQelCorvane2ndDlg::~CQelCorvane2ndDlg() = default;

void CQelCorvane2ndDlg::SetLanguageHooks(std::function<int()> currentLanguage,
                                         std::function<void(int)> setLanguageResource)
{
    m_pageBasic.SetLanguageHooks(std::move(currentLanguage), std::move(setLanguageResource));
}

CQelCorvane2ndDlg::View CQelCorvane2ndDlg::CurrentView() const
{
    return m_pStack->currentIndex() == VIEW_CONFIGURATION ? VIEW_CONFIGURATION : VIEW_LAN;
}

void CQelCorvane2ndDlg::ShowView(View view)
{
    m_pStack->setCurrentIndex(view);
}

bool CQelCorvane2ndDlg::M1MessageHandler(const int *pActivePage)
{
    LogScope scope("M1MessageHandler");
    if (pActivePage) {
        WriteLog("M1MessageHandler : active page = %d", *pActivePage);
        if (*pActivePage == SHEET1_PAGE_LAN && m_pSheet1)
            m_pageBasic.SetListControlFocus(QString());
    }
    return true;
}

bool CQelCorvane2ndDlg::M2MessageHandler(const QMap<QString, _PRINTER_NETWORK_INFO_> *pPrinterNetworkMap,
                                         const QString *pMac)
{
    LogScope scope("M2MessageHandler");
    if (pPrinterNetworkMap && pMac) {
        WriteLog("M2MessageHandler : MAC = %s", qUtf8Printable(*pMac));
        const auto it = pPrinterNetworkMap->constFind(*pMac);
        if (it != pPrinterNetworkMap->constEnd()) {
            if (m_pSheet2) {
                ShowView(VIEW_CONFIGURATION);
                QMap<QString, QString> ipByMac;
                for (const _PRINTER_NETWORK_INFO_ &info : *pPrinterNetworkMap)
                    ipByMac.insert(info.strMACAddress, info.strIPAddress);
                m_pageNetConnection.SetKnownPrinters(ipByMac);
                m_pageNetConnection.SetPrinterNetworkInfo(it.value());
            }
        } else {
            WriteLog("M2MessageHandler : MAC not in the table");
        }
    }
    return true;
}

bool CQelCorvane2ndDlg::M3MessageHandler()
{
    LogScope scope("M3MessageHandler");
    if (m_pSheet1) {
        ShowView(VIEW_LAN);
        m_pageBasic.OnBnClickedSearchRefreshBtn();
        m_pageBasic.SetListControlFocus(m_pageBasic.SelectedMac());
    }
    return true;
}

bool CQelCorvane2ndDlg::M4MessageHandler()
{
    LogScope scope("M4MessageHandler");
    if (m_pSheet1) {
        ShowView(VIEW_LAN);
        m_pageBasic.SetListControlFocus(QString());
    }
    return true;
}

bool CQelCorvane2ndDlg::M5MessageHandler()
{
    WriteLog("M5MessageHandler : close");
    done(QDialog::Rejected);
    return true;
}

bool CQelCorvane2ndDlg::M6MessageHandler()
{
    WriteLog("M6MessageHandler : restart for the new language");
    done(QDialog::Accepted);
    return true;
}

void CQelCorvane2ndDlg::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager: the same question as the Close buttons.
    if (!m_pWlanPage->ConfirmDiscardEdits()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CQelCorvane2ndDlg::keyPressEvent(QKeyEvent *event)
{
    // Enter and Escape never close the window; the pages act on them first.
    if (CQelCorvane2ndPropSheet::SwallowsKey(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

int RunMainWindow(CQelCorvane2ndApp &app, LanNetworkBackend *backend)
{
    // Message boxes carry the tool's name in the current language; the
    // window's title stays exactly its caption.
    msgbox::setCaption(LoadResString(57344));
    CQelCorvane2ndDlg dialog(nullptr, backend);
    dialog.SetLanguageHooks([&app] { return app.CurrentLanguage(); },
                            [&app](int index) { app.SetLanguageResource(index); });
    return dialog.exec() == QDialog::Accepted ? CQelCorvane2ndApp::IDOK : CQelCorvane2ndApp::IDCANCEL;
}
