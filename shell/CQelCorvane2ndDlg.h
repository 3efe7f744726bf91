#pragma once

#include "CQELPageBasicSetting.h"
#include "CQELPageNetConnectionSetting.h"
#include "CQELPageWLanAdvSetting.h"
#include "LanNetworkBackend.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <functional>

class CQELStaticControl;
class CQelCorvane2ndPropSheet;
class QStackedWidget;

// The only top-level window: a borderless dialog with a caption bar that
// carries the title and moves the window, two sheets stacked at the same
// place (the LAN view and the configuration view, one visible), and a thin
// bottom bar. The pages never talk to each other; they signal this window,
// which switches the views and hands the selected printer over.
class CQelCorvane2ndDlg : public QDialog
{
    Q_OBJECT
public:
    // The stacked sheets.
    enum View { VIEW_LAN = 0, VIEW_CONFIGURATION = 1 };
    // Pages (tabs) of each sheet.
    enum Sheet1Page { SHEET1_PAGE_LAN = 0, SHEET1_PAGE_WLAN = 1 };
    enum Sheet2Page { SHEET2_PAGE_NET_CONNECTION = 0 };

    static constexpr int TOP_BAR_HEIGHT = 28;
    static constexpr int BOTTOM_BAR_HEIGHT = 20;
    static constexpr int BOTTOM_BAR_GAP = 5;
    static constexpr int TITLE_FONT_HEIGHT = 14;
    static constexpr int TITLE_FONT_WEIGHT = 700;

    // backend: nullptr = the process-wide network client.
    explicit CQelCorvane2ndDlg(QWidget *parent = nullptr, LanNetworkBackend *backend = nullptr);
    ~CQelCorvane2ndDlg() override;

    // Given to the LAN page: the current language and the operation that
    // stores a new one (the application's SetLanguageResource).
    void SetLanguageHooks(std::function<int()> currentLanguage, std::function<void(int)> setLanguageResource);

    View CurrentView() const;
    QString Title() const { return m_strTitle; }

    CQELPageBasicSetting *LanPage() { return &m_pageBasic; }
    CQELPageNetConnectionSetting *NetConnectionPage() { return &m_pageNetConnection; }
    CQELPageWLanAdvSetting *WlanPage() { return m_pWlanPage; }
    CQelCorvane2ndPropSheet *Sheet1() const { return m_pSheet1; }
    CQelCorvane2ndPropSheet *Sheet2() const { return m_pSheet2; }
    CQELStaticControl *TopBar() const { return m_pTopBar; }
    CQELStaticControl *BottomBar() const { return m_pBottomBar; }

    // The page messages, in the order the window numbers them.
    // +1: a sheet's active page changed; index 0 refocuses the list.
    bool M1MessageHandler(const int *pActivePage);
    // +2: open the configuration of `mac` from the LAN page's table.
    bool M2MessageHandler(const QMap<QString, _PRINTER_NETWORK_INFO_> *pPrinterNetworkMap, const QString *pMac);
    // +3: a save has ended: back to the list, search again, reselect.
    bool M3MessageHandler();
    // +4: cancelled: back to the list.
    bool M4MessageHandler();
    // +5: Close: end with IDCANCEL (no restart).
    bool M5MessageHandler();
    // +6: a new language was stored: end with IDOK (restart).
    bool M6MessageHandler();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowView(View view);

    // Members in the order the window owns them: bars, pages, sheets.
    CQELStaticControl *m_pTopBar = nullptr;
    CQELStaticControl *m_pBottomBar = nullptr;
    CQELPageBasicSetting m_pageBasic;
    CQELPageNetConnectionSetting m_pageNetConnection;
    CQELPageWLanAdvSetting *m_pWlanPage = nullptr; // owned by sheet 1
    QStackedWidget *m_pStack = nullptr;
    CQelCorvane2ndPropSheet *m_pSheet1 = nullptr;
    CQelCorvane2ndPropSheet *m_pSheet2 = nullptr;
    QString m_strTitle;
};

class CQelCorvane2ndApp;

// The program's main window for start-up: the tool's caption for message
// boxes, the window with the application's language hooks, run modally.
// IDOK when a language change asks for a restart, IDCANCEL otherwise.
// backend: nullptr = the process-wide network client.
int RunMainWindow(CQelCorvane2ndApp &app, LanNetworkBackend *backend = nullptr);

