#pragma once

#include "LanNetworkBackend.h"

#include <QMap>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

class BCMenu;
class CButtonST;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// The "LAN" page: runs a search, lists the printers found (wired before
// wireless, last row selected), shows the selected printer's settings,
// opens its web page, hands it to the configuration page and offers the
// language menu. Everything a printer sends is shown as plain text.
class CQELPageBasicSetting : public QWidget
{
    Q_OBJECT
public:
    enum Column { COLUMN_NUMBER = 0, COLUMN_IP, COLUMN_MAC, COLUMN_SYSTEM_NAME, COLUMN_TYPE, COLUMN_COUNT };
    // Rows the list shows at once; its height holds exactly that many.
    static constexpr int LIST_VISIBLE_ROWS = 7;

    explicit CQELPageBasicSetting(QWidget *parent = nullptr);
    ~CQELPageBasicSetting() override;

    // Injected by the application: the current language index (0..11) and
    // the operation that stores and loads a new one.
    void SetLanguageHooks(std::function<int()> currentLanguage,
                          std::function<void(int)> setLanguageResource);
    // Whether a restart would throw away edits not yet saved elsewhere (the
    // WLAN page's): the restart question then says so, one question for both.
    void SetUnsavedEditsCheck(std::function<bool()> check) { m_unsavedEdits = std::move(check); }
    // Opens a URL with the user's default handler; QDesktopServices by default.
    void SetBrowserOpener(std::function<bool(const QUrl &)> opener);
    // nullptr = the process-wide network client.
    void SetNetworkBackend(LanNetworkBackend *backend);

    // Called by the main window.
    void OnBnClickedSearchRefreshBtn();
    // Nothing is listed at the start: the keyboard starts on Search.
    void TakeStartFocus();
    void SetListControlFocus(const QString &strMacAddress);
    QString SelectedMac() const { return m_strSelectedMac; }

    // Buttons.
    void OnBnClickedBtnConfiguration();
    void OnBnClickedBtnBrowser();
    void OnBnClickedBtnClose();
    void OnBnClickedBtnLanguage();
    // A language menu command (32771 ...); see LanguageTable.h.
    void OnLanguageCommand(int nCommand);
    // The language menu as it would pop up now (check mark on the current
    // language); the caller owns it. Used by the button and screenshots.
    BCMenu *CreateLanguageMenu(QWidget *parent);

    // Sorts the rows by a column (a click on its heading); again reverses.
    void SortByColumn(int column);
    // Puts the rows in the order last chosen by SortByColumn, if any.
    void ApplySort();

    void UpdateNetworkInformation(int nItem);
    void CheckSupportedFunction4WLAN(const QString &strMac);

    // Fills the page from search results as a search would (for the
    // search itself and for tests and screenshots).
    void ShowSearchResults(const EthernetInfoMap &ethernetInfo,
                           const WLanInfoMap &wlanInfo);

    // Read access for the main window and tests.
    const QMap<QString, _PRINTER_NETWORK_INFO_> &PrinterNetworkMap() const { return m_printerNetworkMap; }
    int SelectedItem() const { return m_nSelectedItem; }
    int MenuLanguage() const { return m_nLanguage; }
    QTableWidget *ListControl() const { return m_pList; }
    CButtonST *ConfigurationButton() const { return m_pBtnConfiguration; }
    CButtonST *BrowserButton() const { return m_pBtnBrowser; }
    CButtonST *SearchButton() const { return m_pBtnSearch; }
    CButtonST *CloseButton() const { return m_pBtnClose; }
    CButtonST *LanguageButton() const { return m_pBtnLanguage; }
    // Panel texts: IP, MAC, subnet mask, gateway, port number.
    QStringList PanelTexts() const;

    // The web page address for a record: "https://" when its Http byte is
    // 1, else "http://", followed by its IP address text.
    static QString BrowserCommandFor(const _PRINTER_NETWORK_INFO_ &info);

signals:
    // Configuration, double click or Enter on a row.
    void configurationRequested(const QMap<QString, _PRINTER_NETWORK_INFO_> &printerNetworkMap,
                                const QString &mac);
    void closeRequested();
    // A new language was accepted and stored; the window ends for a restart.
    void languageChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The constructor's three steps: the controls and their layout, the
    // connections between them and the page, and the state the page opens in.
    void BuildLayout();
    void ConnectSignals();
    void ApplyStartingState();

    void UpdateEthernetInfoListCtl();
    void UpdateWLANInfoListCtl();
    void InsertItemToList(const _PRINTER_NETWORK_INFO_ &info);
    void ClearList();
    void SetColumnWidths();
    void ShowPanel();
    void PrepareForSearch();
    void FillFromPageTables();
    void OnItemChanged();
    void RequestConfiguration(bool bStoreSelectedMac);
    QString RowMac(int row) const;
    bool QuestionSwitchLanguge();

    int m_nSelectedItem = -1;
    int m_nLanguage = -1;
    QString m_strSelectedMac;
    QTableWidget *m_pList = nullptr;
    CButtonST *m_pBtnClose = nullptr;
    CButtonST *m_pBtnConfiguration = nullptr;
    CButtonST *m_pBtnBrowser = nullptr;
    CButtonST *m_pBtnSearch = nullptr;
    CButtonST *m_pBtnLanguage = nullptr;
    QMap<QString, _PRINTER_NETWORK_INFO_> m_printerNetworkMap;
    WLanInfoMap m_pageWLanInfo;
    EthernetInfoMap m_pageEthernetInfo;
    QString m_strIPAddress, m_strMACAddress, m_strSubnetMask, m_strGateway, m_strPortNumber;
    QLineEdit *m_pEditIp = nullptr;
    QLineEdit *m_pEditMac = nullptr;
    QLineEdit *m_pEditMask = nullptr;
    QLineEdit *m_pEditGateway = nullptr;
    QLineEdit *m_pEditPort = nullptr;
    bool m_bFillingList = false;
    int m_nSortColumn = -1; // the column the user sorted by; -1 for the search order
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

    std::function<int()> m_currentLanguage;
    std::function<void(int)> m_setLanguageResource;
    std::function<bool()> m_unsavedEdits;
    std::function<bool(const QUrl &)> m_openUrl;
    LanNetworkBackend *m_pBackend = nullptr;
};
