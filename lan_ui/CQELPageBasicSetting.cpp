/*
 * Runs the page that searches for printers, lists them in a table and shows the network settings
 * of the selected one. A search empties the page, copies the dialog's two result tables and turns
 * them into records in m_printerNetworkMap, with one row per result. The MAC text in a row is the
 * key to its record, so rows can be sorted freely, while m_nSelectedItem is only a row index and
 * has to be carried over by MAC. Selecting, clicking or inserting a row leads to
 * UpdateNetworkInformation, which fills the panel and sets the two printer buttons. m_bFillingList
 * silences selection signals while rows change. Configuration requests, closing and a language
 * change leave the page as signals.
 */
#include "CQELPageBasicSetting.h"

#include "BCMenu.h"
#include "CButtonST.h"
#include "CQELSearchDlg.h"
#include "DialogText.h"
#include "DiagnosticLog.h"
#include "FormParts.h"
#include "LogScope.h"
#include "LanguageTable.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "TextIds.h"

#include <cstring>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A list cell that sorts as a person reads it: "#" by number, addresses by
// their four numbers (10.231.0.20 before 10.231.0.130), the other columns by
// text without regard to case.
class ListItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override
    {
        // As text "10" would sort before "9"; toInt puts 9 first.
        if (column() == CQELPageBasicSetting::COLUMN_NUMBER)
            return text().toInt() < other.text().toInt();
        // memcmp decides at the first byte that differs: 20 against 130 in the last place gives
        // "less", where text order would compare '2' with '1' and say the opposite. If either
        // address does not parse, the text comparison below decides.
        if (column() == CQELPageBasicSetting::COLUMN_IP) {
            quint8 a[4], b[4];
            if (ParseAddressText(text(), a) && ParseAddressText(other.text(), b))
                return std::memcmp(a, b, 4) < 0;
        }
        return QString::compare(text(), other.text(), Qt::CaseInsensitive) < 0;
    }
};

QLineEdit *panelEdit(QWidget *parent)
{
    // Read-only, not disabled: the values stay legible and can be selected
    // and copied, but not edited.
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}
} // namespace

// The order of the three steps matters: ConnectSignals and ApplyStartingState use the widgets that
// BuildLayout creates. Opener and backend start with working defaults, so the page is usable
// before any setter is called.
CQELPageBasicSetting::CQELPageBasicSetting(QWidget *parent)
    : QWidget(parent)
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
    , m_pBackend(DefaultLanNetworkBackend())
{
    LogScope scope("CQELPageBasicSetting::OnInitDialog");
    setWindowTitle(DlgText("LAN"));
    BuildLayout();
    ConnectSignals();
    ApplyStartingState();
}

void CQELPageBasicSetting::BuildLayout()
{
    auto *layout = new QVBoxLayout(this);

    auto *listGroup = new QGroupBox(DlgText("LAN Configuration"), this);
    auto *listLayout = new QVBoxLayout(listGroup);
    m_pList = new QTableWidget(0, COLUMN_COUNT, listGroup);
    m_pList->setObjectName(QStringLiteral("printerList1124"));
    m_pList->setAccessibleName(listGroup->title());
    m_pList->setHorizontalHeaderLabels({DlgText("#"), LoadResString(IDS_IP_ADDRESS), LoadResString(IDS_MAC_ADDRESS),
                                        LoadResString(IDS_SYSTEM_NAME), LoadResString(IDS_TYPE)});
    // Hidden, but its default section size is still the row height used for the fixed height
    // below.
    m_pList->verticalHeader()->hide();
    // Whole rows only: scrolled to the last printer after a search, the top
    // row must not sit half under the header. Per-item scrolling shows the
    // last page bottom-aligned, so the rows must also fill the list exactly
    // (see the fixed height below).
    m_pList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_pList->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pList->horizontalHeader()->setStretchLastSection(false);
    m_pList->setShowGrid(true);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setWordWrap(false);
    // Tab and Shift+Tab leave the list for the buttons; arrows move inside it.
    m_pList->setTabKeyNavigation(false);
    m_pList->setMinimumWidth(560);
    // Header, seven rows and the frame at top and bottom. With a header of 25, rows of 30 and a
    // frame of 1 pixel that is 25 + 210 + 2 = 237. Anything else that takes height inside the
    // list, or rows of another height, would break the exact fit.
    m_pList->setFixedHeight(m_pList->horizontalHeader()->sizeHint().height()
                            + LIST_VISIBLE_ROWS * m_pList->verticalHeader()->defaultSectionSize()
                            + 2 * m_pList->frameWidth());
    listLayout->addWidget(m_pList);
    layout->addWidget(listGroup, 1);

    auto *panelGroup = new QGroupBox(DlgText("Printer Network Information"), this);
    auto *grid = new QGridLayout(panelGroup);
    m_pEditMac = panelEdit(panelGroup);
    m_pEditIp = panelEdit(panelGroup);
    m_pEditMask = panelEdit(panelGroup);
    m_pEditGateway = panelEdit(panelGroup);
    m_pEditPort = panelEdit(panelGroup);
    m_pEditMac->setObjectName(QStringLiteral("panelMac1135"));
    m_pEditIp->setObjectName(QStringLiteral("panelIp1134"));
    m_pEditMask->setObjectName(QStringLiteral("panelMask1130"));
    m_pEditGateway->setObjectName(QStringLiteral("panelGateway1131"));
    m_pEditPort->setObjectName(QStringLiteral("panelPort1132"));
    // Each field is named by its label (not by the group around it), for
    // screen readers as well.
    const auto addField = [grid, panelGroup](const char *label, QLineEdit *edit, int row, int column) {
        QLabel *caption = PlainLabel(DlgText(label), panelGroup);
        caption->setBuddy(edit);
        grid->addWidget(caption, row, column);
        grid->addWidget(edit, row, column + 1);
    };
    // The last argument is the caption's column and the edit goes one to its right, so 0 and 2
    // fill columns 0 to 3. Only the edit columns 1 and 3 stretch below; captions keep their own
    // width.
    addField("MAC Address:", m_pEditMac, 0, 0);
    addField("IP Address:", m_pEditIp, 0, 2);
    addField("Subnet Mask:", m_pEditMask, 1, 0);
    addField("Gateway:", m_pEditGateway, 1, 2);
    addField("Port Number:", m_pEditPort, 2, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(panelGroup);

    // Without auto default a QPushButton does not claim Enter as a click inside a dialog, so the
    // key can travel up to keyPressEvent, which opens the configuration.
    auto makeButton = [this](const QString &text, int icon, const char *name) {
        auto *button = new CButtonST(text, this);
        button->SetIcon(icon);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        return button;
    };
    m_pBtnSearch = makeButton(DlgText("Search"), CButtonST::ICON_SEARCH, "btnSearch1159");
    m_pBtnConfiguration = makeButton(DlgText("Configuration"), CButtonST::ICON_CONFIGURATION, "btnConfiguration1126");
    m_pBtnBrowser = makeButton(DlgText("Launch Browser"), CButtonST::ICON_LAUNCH_BROWSER, "btnBrowser1127");
    m_pBtnLanguage = makeButton(DlgText("Language"), CButtonST::ICON_LANGUAGE, "btnLanguage3");
    m_pBtnClose = makeButton(DlgText("Close"), CButtonST::ICON_CLOSE, "btnClose1161");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnSearch);
    buttons->addWidget(m_pBtnConfiguration);
    buttons->addWidget(m_pBtnBrowser);
    buttons->addStretch(1);
    buttons->addWidget(m_pBtnLanguage);
    buttons->addWidget(m_pBtnClose);
    layout->addLayout(buttons);
}

void CQELPageBasicSetting::ConnectSignals()
{
    // Both objects need the filter: key presses arrive at the table itself, while mouse and resize
    // events arrive at its viewport. eventFilter tells them apart by the watched object.
    m_pList->installEventFilter(this);
    m_pList->viewport()->installEventFilter(this);

    connect(m_pBtnSearch, &QPushButton::clicked, this, &CQELPageBasicSetting::OnBnClickedSearchRefreshBtn);
    connect(m_pBtnConfiguration, &QPushButton::clicked, this, &CQELPageBasicSetting::OnBnClickedBtnConfiguration);
    connect(m_pBtnBrowser, &QPushButton::clicked, this, &CQELPageBasicSetting::OnBnClickedBtnBrowser);
    connect(m_pBtnLanguage, &QPushButton::clicked, this, &CQELPageBasicSetting::OnBnClickedBtnLanguage);
    connect(m_pBtnClose, &QPushButton::clicked, this, &CQELPageBasicSetting::OnBnClickedBtnClose);

    // Item changed: the selected row becomes the current one and is shown.
    connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQELPageBasicSetting::OnItemChanged);
    // Click on a row: show it.
    connect(m_pList, &QTableWidget::cellClicked, this, [this](int row, int) {
        WriteLog("CQELPageBasicSetting::OnNMClickListCtrl : row %d", row);
        // A click on the row that is already selected changes no selection, so OnItemChanged stays
        // silent; this call refreshes the panel in that case too.
        UpdateNetworkInformation(row);
    });
    // Double click on a row: open its configuration.
    connect(m_pList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        WriteLog("CQELPageBasicSetting::OnNMDblclkListCtrl : row %d", row);
        // Set here because the configuration request works on m_nSelectedItem, not on the row
        // passed by the signal.
        m_nSelectedItem = row;
        OnBnClickedBtnConfiguration();
    });

    // A click on a column heading sorts by that column; a second click
    // reverses the order. Rows keep their records through their MAC text.
    m_pList->horizontalHeader()->setSectionsClickable(true);
    // The table's own sorting stays off and rows move only through ApplySort. With
    // setSortingEnabled, a row could jump away while InsertItemToList is still setting its cells
    // by row number.
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        SortByColumn(column);
    });
}

void CQELPageBasicSetting::ApplyStartingState()
{
    // Nothing is listed yet, so neither button has a printer to act on. The call with -1 below
    // empties the panel and leaves the button states alone.
    m_pBtnConfiguration->setEnabled(false);
    m_pBtnBrowser->setEnabled(false);
    SetColumnWidths();
    UpdateNetworkInformation(-1);
}

void CQELPageBasicSetting::TakeStartFocus()
{
    m_pBtnSearch->setFocus();
}

CQELPageBasicSetting::~CQELPageBasicSetting() = default;

// Both hooks may be left empty: the callers test them first and then use language 0 or skip the
// storing step.
void CQELPageBasicSetting::SetLanguageHooks(std::function<int()> currentLanguage,
                                            std::function<void(int)> setLanguageResource)
{
    m_currentLanguage = std::move(currentLanguage);
    m_setLanguageResource = std::move(setLanguageResource);
}

// An empty opener restores the default instead of being stored. OnBnClickedBtnBrowser calls
// m_openUrl without a test, and calling an empty std::function throws.
void CQELPageBasicSetting::SetBrowserOpener(std::function<bool(const QUrl &)> opener)
{
    if (opener)
        m_openUrl = std::move(opener);
    else
        m_openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

// The page keeps the bare pointer and does not delete it, so a backend given here must outlive its
// use by the page. The change takes effect at the next search, when the pointer is handed to the
// search dialog.
void CQELPageBasicSetting::SetNetworkBackend(LanNetworkBackend *backend)
{
    m_pBackend = backend ? backend : DefaultLanNetworkBackend();
}

void CQELPageBasicSetting::SetColumnWidths()
{
    // "#" 28 px, the type 60 px (wider when a language's words need it),
    // the rest shared by address, MAC and name.
    const QFontMetrics fm(m_pList->font());
    const QFontMetrics header(m_pList->horizontalHeader()->font());
    int typeWidth = 60;
    for (const QString &text : {LoadResString(IDS_WIRED), LoadResString(IDS_WIRELESS)})
        typeWidth = qMax(typeWidth, fm.horizontalAdvance(text) + 16);
    typeWidth = qMax(typeWidth, header.horizontalAdvance(LoadResString(IDS_TYPE)) + 16);
    // One pixel is held back so that the columns stay narrower than the viewport and need no
    // horizontal scroll bar. For a viewport of 561 and a type column of 60: w = 560, (560 - 28 -
    // 60) / 3 = 157, and the columns add up to 559. In a narrow list the minimum of 60 per shared
    // column wins, and the sum may exceed the viewport.
    const int w = m_pList->viewport()->width() - 1;
    const int third = qMax(60, (w - 28 - typeWidth) / 3);
    m_pList->setColumnWidth(COLUMN_NUMBER, 28);
    m_pList->setColumnWidth(COLUMN_IP, third);
    m_pList->setColumnWidth(COLUMN_MAC, third);
    m_pList->setColumnWidth(COLUMN_SYSTEM_NAME, third);
    m_pList->setColumnWidth(COLUMN_TYPE, typeWidth);
}

// The first click on a column sorts ascending, the next on the same column descending, then
// ascending again; another column starts ascending. With fewer than two rows the click is dropped
// before anything is stored, so the order remembered from earlier survives.
void CQELPageBasicSetting::SortByColumn(int column)
{
    if (column < 0 || column >= COLUMN_COUNT || m_pList->rowCount() < 2)
        return;
    m_sortOrder = (column == m_nSortColumn && m_sortOrder == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                               : Qt::AscendingOrder;
    m_nSortColumn = column;
    WriteLog("CQELPageBasicSetting::SortByColumn : column %d, order %d", column, int(m_sortOrder));
    ApplySort();
}

// Sorts the existing rows by the remembered column and keeps the same printer selected. Does
// nothing while no column has been chosen, which leaves the rows in search order.
void CQELPageBasicSetting::ApplySort()
{
    if (m_nSortColumn < 0 || m_pList->rowCount() < 1)
        return;
    // Must be read before the sort: afterwards m_nSelectedItem points at whatever printer moved
    // into that row. With no selection the text is empty, and SetListControlFocus falls back on
    // the index.
    const QString selectedMac = RowMac(m_nSelectedItem);
    m_bFillingList = true;
    // The "#" cells move with their rows and are not renumbered, so sorting by "#" ascending
    // brings back the search order.
    m_pList->sortItems(m_nSortColumn, m_sortOrder);
    m_pList->horizontalHeader()->setSortIndicatorShown(true);
    m_pList->horizontalHeader()->setSortIndicator(m_nSortColumn, m_sortOrder);
    m_bFillingList = false;
    // The selected printer stays selected wherever its row went.
    SetListControlFocus(selectedMac);
}

// Brings the page to its empty state before new results arrive. Both search paths call it first,
// because it also clears the page tables they fill next. m_nSelectedItem keeps its old value, so
// code that uses it has to check it against the row count, as RowMac and RequestConfiguration do.
void CQELPageBasicSetting::PrepareForSearch()
{
    // From the first search on the button reads as a refresh; nothing in the page sets it back.
    m_pBtnSearch->setText(LoadResString(IDS_REFRESH));
    m_pBtnConfiguration->setEnabled(false);
    m_pBtnBrowser->setEnabled(false);
    UpdateNetworkInformation(-1);
    m_printerNetworkMap.clear();
    m_pageEthernetInfo.clear();
    m_pageWLanInfo.clear();
    ClearList();
}

// Each inserted row selects itself, so the last one inserted ends up selected. ApplySort then
// keeps that printer selected by its MAC, even if its row moves.
void CQELPageBasicSetting::FillFromPageTables()
{
    // Wired printers first, then wireless ones.
    if (!m_pageEthernetInfo.isEmpty())
        UpdateEthernetInfoListCtl();
    if (!m_pageWLanInfo.isEmpty())
        UpdateWLANInfoListCtl();
    // The order the user chose by a column heading stays across searches
    // (a Refresh, the search after a setting was saved).
    ApplySort();
}

void CQELPageBasicSetting::OnBnClickedSearchRefreshBtn()
{
    LogScope scope("CQELPageBasicSetting::OnBnClickedSearchRefreshBtn");
    PrepareForSearch();
    {
        // The dialog is modal and holds the results, so they are copied before the inner block
        // ends and destroys it. They are copied whatever exec returned; the result is only logged.
        CQELSearchDlg dialog(this, m_pBackend);
        const int result = dialog.exec();
        WriteLog("CQELPageBasicSetting::OnBnClickedSearchRefreshBtn : search dialog returned %d", result);
        dialog.CopyWLanInfo(m_pageWLanInfo);
        dialog.CopyEthernetInfo(m_pageEthernetInfo);
    }
    WriteLog("CQELPageBasicSetting::OnBnClickedSearchRefreshBtn : wired %d, wireless %d",
             int(m_pageEthernetInfo.size()), int(m_pageWLanInfo.size()));
    FillFromPageTables();
}

// Takes the same path as the search button, with the tables passed in instead of copied from the
// dialog. They are assigned after PrepareForSearch, which would otherwise clear them again.
void CQELPageBasicSetting::ShowSearchResults(const EthernetInfoMap &ethernetInfo, const WLanInfoMap &wlanInfo)
{
    LogScope scope("CQELPageBasicSetting::ShowSearchResults");
    PrepareForSearch();
    m_pageEthernetInfo = ethernetInfo;
    m_pageWLanInfo = wlanInfo;
    FillFromPageTables();
}

void CQELPageBasicSetting::UpdateEthernetInfoListCtl()
{
    LogScope scope("CQELPageBasicSetting::UpdateEthernetInfoListCtl");
    for (auto it = m_pageEthernetInfo.cbegin(); it != m_pageEthernetInfo.cend(); ++it) {
        const _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(it.value(), LoadResString(IDS_WIRED));
        // The record has to be in the map before the row is inserted: InsertItemToList at once
        // looks it up by its MAC to fill the panel and set the buttons.
        m_printerNetworkMap.insert(info.strMACAddress, info);
        InsertItemToList(info);
    }
}

// Appends below the rows already present, so it has to run after the wired pass to keep wired
// printers on top. As there, the record goes into the map before its row.
void CQELPageBasicSetting::UpdateWLANInfoListCtl()
{
    LogScope scope("CQELPageBasicSetting::UpdateWLANInfoListCtl");
    for (auto it = m_pageWLanInfo.cbegin(); it != m_pageWLanInfo.cend(); ++it) {
        const _PRINTER_NETWORK_INFO_ info = MakePrinterNetworkInfo(it.value(), LoadResString(IDS_WIRELESS));
        m_printerNetworkMap.insert(info.strMACAddress, info);
        InsertItemToList(info);
    }
}

// Appends one row, selects it and shows its settings. The flag is raised while cells are missing,
// since a selection signal in that state would find no MAC to look up.
void CQELPageBasicSetting::InsertItemToList(const _PRINTER_NETWORK_INFO_ &info)
{
    const int n = m_pList->rowCount();
    WriteLog("CQELPageBasicSetting::InsertItemToList : row %d, %s", n, qUtf8Printable(info.strMACAddress));
    m_bFillingList = true;
    m_pList->insertRow(n);
    // The order must match the Column enum, because the index in this array is the column number.
    // Numbers shown start at 1, so row 0 reads "1". The MAC text goes in unchanged: RowMac reads
    // it back as the map key, and any reformatting here would make the lookups fail.
    const QString texts[COLUMN_COUNT] = {
        QString::number(n + 1), info.strIPAddress, info.strMACAddress,
        info.strSystemName.isEmpty() ? QStringLiteral("-") : info.strSystemName, info.strNetworkType};
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        // QTableWidgetItem shows its text as plain text: a printer's name
        // is never interpreted as markup.
        auto *item = new ListItem(texts[column]);
        item->setTextAlignment(Qt::AlignCenter);
        // The whole name on hover, for one cut off by its column; escaped
        // inside rich text, so a printer's name never becomes markup.
        if (column == COLUMN_SYSTEM_NAME && !info.strSystemName.isEmpty())
            item->setToolTip(QStringLiteral("<qt>") + info.strSystemName.toHtmlEscaped() + QStringLiteral("</qt>"));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (column == COLUMN_NUMBER)
            item->setData(Qt::UserRole, n);
        // The table takes ownership of the item and deletes it when its row is removed, as
        // ClearList does.
        m_pList->setItem(n, column, item);
    }
    m_bFillingList = false;
    m_nSelectedItem = n;
    // Enabled before the update below, which may switch one or both off again for a wireless
    // printer that lacks the capability.
    if (m_pList->rowCount() > 0) {
        m_pBtnConfiguration->setEnabled(true);
        m_pBtnBrowser->setEnabled(true);
    }
    UpdateNetworkInformation(n);
    // An empty MAC means "stay at m_nSelectedItem", which was just set to the new row.
    SetListControlFocus(QString());
}

void CQELPageBasicSetting::ClearList()
{
    // Removing rows can change the selection; without the flag OnItemChanged would react to rows
    // that are about to vanish.
    m_bFillingList = true;
    m_pList->clearSelection();
    m_pList->setRowCount(0);
    m_bFillingList = false;
}

// Turns a row into the key of its record. A row out of range, or one whose MAC cell is not set
// yet, gives an empty text, so callers may pass an old index or -1.
QString CQELPageBasicSetting::RowMac(int row) const
{
    if (row < 0 || row >= m_pList->rowCount())
        return QString();
    const QTableWidgetItem *item = m_pList->item(row, COLUMN_MAC);
    return item ? item->text() : QString();
}

// A negative item empties the panel. A row whose record is found replaces all five texts and sets
// the buttons. If no record is found, the texts and buttons stay as they were and only a log line
// is written.
void CQELPageBasicSetting::UpdateNetworkInformation(int nItem)
{
    LogScope scope("CQELPageBasicSetting::UpdateNetworkInformation");
    WriteLog("CQELPageBasicSetting::UpdateNetworkInformation : item %d", nItem);
    if (nItem < 0) {
        m_strIPAddress.clear();
        m_strMACAddress.clear();
        m_strSubnetMask.clear();
        m_strGateway.clear();
        m_strPortNumber.clear();
    } else {
        const QString mac = RowMac(nItem);
        const auto it = m_printerNetworkMap.constFind(mac);
        if (it != m_printerNetworkMap.cend()) {
            const _PRINTER_NETWORK_INFO_ &info = it.value();
            m_strIPAddress = info.strIPAddress;
            m_strMACAddress = info.strMACAddress;
            m_strSubnetMask = info.strSubnetMask;
            m_strGateway = info.strGateway;
            m_strPortNumber = info.strPortNumber;
            // Any value but "0" counts, an empty text included. The suffix goes only into the
            // panel's copy: the record keeps the bare address, from which BrowserCommandFor builds
            // its URL.
            if (info.strDhcp != QLatin1String("0"))
                m_strIPAddress += QStringLiteral(" (") + LoadResString(IDS_DHCP) + QStringLiteral(")");
            // The buttons follow the selected printer: a wireless one without
            // a capability disables its button, any other printer enables it.
            m_pBtnConfiguration->setEnabled(true);
            m_pBtnBrowser->setEnabled(true);
            if (info.nPrinterNetworkType == QEL_WIRELESS_PRINTER)
                CheckSupportedFunction4WLAN(mac);
        } else {
            WriteLog("CQELPageBasicSetting::UpdateNetworkInformation : %s not in the table", qUtf8Printable(mac));
        }
    }
    ShowPanel();
}

void CQELPageBasicSetting::ShowPanel()
{
    // setText leaves the cursor at the end, which would scroll a long text to its tail; the loop
    // below moves it back so that the beginning shows.
    m_pEditIp->setText(m_strIPAddress);
    m_pEditMac->setText(m_strMACAddress);
    m_pEditMask->setText(m_strSubnetMask);
    m_pEditGateway->setText(m_strGateway);
    m_pEditPort->setText(m_strPortNumber);
    for (QLineEdit *edit : {m_pEditIp, m_pEditMac, m_pEditMask, m_pEditGateway, m_pEditPort})
        edit->setCursorPosition(0);
}

QStringList CQELPageBasicSetting::PanelTexts() const
{
    return {m_pEditIp->text(), m_pEditMac->text(), m_pEditMask->text(), m_pEditGateway->text(), m_pEditPort->text()};
}

// Only ever switches buttons off, so UpdateNetworkInformation has to enable both first; otherwise
// a button disabled for one printer would stay disabled for the next. A Mask[0] of 0 has neither
// bit and disables both buttons. An unknown MAC changes nothing.
void CQELPageBasicSetting::CheckSupportedFunction4WLAN(const QString &strMac)
{
    const auto it = m_printerNetworkMap.constFind(strMac);
    if (it == m_printerNetworkMap.cend())
        return;
    const quint8 mask0 = it->stWLANInfo.Mask[0];
    WriteLog("CQELPageBasicSetting::CheckSupportedFunction4WLAN : %s Mask[0] = 0x%02X", qUtf8Printable(strMac), mask0);
    if (!(mask0 & QEL_MASK0_WEB_PAGE))
        m_pBtnBrowser->setEnabled(false);
    if (!(mask0 & QEL_MASK0_NETWORK_SETTABLE))
        m_pBtnConfiguration->setEnabled(false);
}

// Selects the row with the given MAC, scrolls to it and moves the keyboard focus to the list. If
// the MAC is empty or not listed, the row in m_nSelectedItem is used instead. An empty list leaves
// selection, index and focus alone.
void CQELPageBasicSetting::SetListControlFocus(const QString &strMacAddress)
{
    LogScope scope("CQELPageBasicSetting::SetListControlFocus");
    WriteLog("CQELPageBasicSetting::SetListControlFocus : mac %s", qUtf8Printable(strMacAddress));
    const int rows = m_pList->rowCount();
    if (!strMacAddress.isEmpty() && rows > 0) {
        for (int row = 0; row < rows; ++row) {
            if (RowMac(row) == strMacAddress) {
                m_nSelectedItem = row;
                break;
            }
        }
    }
    if (rows > 0) {
        // Brings an old index back into range: with 5 rows, -1 becomes 0 and 7 becomes 4.
        if (m_nSelectedItem < 0 || m_nSelectedItem >= rows)
            m_nSelectedItem = m_nSelectedItem < 0 ? 0 : rows - 1;
        const int row = m_nSelectedItem;
        // When this changes the selection and the list is not being filled, OnItemChanged runs
        // from here and updates the panel, so callers need not do it themselves.
        m_pList->setCurrentCell(row, COLUMN_NUMBER, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_pList->scrollToItem(m_pList->item(row, COLUMN_NUMBER));
        m_pList->setFocus();
    }
    WriteLog("CQELPageBasicSetting::SetListControlFocus : selected %d", m_nSelectedItem);
}

// Reached from the mouse, the arrow keys and SetListControlFocus alike. When the selection becomes
// empty, the last printer stays in the panel and in m_nSelectedItem.
void CQELPageBasicSetting::OnItemChanged()
{
    if (m_bFillingList)
        return;
    const QModelIndexList rows = m_pList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    m_nSelectedItem = rows.first().row();
    UpdateNetworkInformation(m_nSelectedItem);
}

// The one way to the configuration page, shared by the button, the double click and Enter. It
// gives up silently without records, rows or a valid selected row. The parameter decides whether
// SelectedMac will report this printer afterwards.
void CQELPageBasicSetting::RequestConfiguration(bool bStoreSelectedMac)
{
    if (m_printerNetworkMap.isEmpty() || m_pList->rowCount() <= 0)
        return;
    if (m_nSelectedItem < 0 || m_nSelectedItem >= m_pList->rowCount())
        return;
    // Enter and a double click act like the button, and so does its state: a
    // printer that refuses remote changes is not offered for configuration.
    if (!m_pBtnConfiguration->isEnabled()) {
        WriteLog("CQELPageBasicSetting::RequestConfiguration : configuration disabled");
        return;
    }
    const QString mac = RowMac(m_nSelectedItem);
    if (bStoreSelectedMac)
        m_strSelectedMac = mac;
    WriteLog("CQELPageBasicSetting::RequestConfiguration : %s", qUtf8Printable(mac));
    // The MAC is a key into the map sent along, so the receiver can find the chosen record and the
    // others too.
    emit configurationRequested(m_printerNetworkMap, mac);
}

void CQELPageBasicSetting::OnBnClickedBtnConfiguration()
{
    LogScope scope("CQELPageBasicSetting::OnBnClickedBtnConfiguration");
    RequestConfiguration(true);
}

// The record holds data for both network types, and nPrinterNetworkType decides whose Http byte
// counts; anything but wired reads the wireless one. Only the value 1 selects https, so 0 or 2
// gives http.
QString CQELPageBasicSetting::BrowserCommandFor(const _PRINTER_NETWORK_INFO_ &info)
{
    bool https = false;
    if (info.nPrinterNetworkType == QEL_WIRED_PRINTER)
        https = info.stEthernetInfo.Http == 1;
    else
        https = info.stWLANInfo.Http == 1;
    return (https ? QStringLiteral("https://") : QStringLiteral("http://")) + info.strIPAddress;
}

void CQELPageBasicSetting::OnBnClickedBtnBrowser()
{
    LogScope scope("CQELPageBasicSetting::OnBnClickedBtnBrowser");
    // Stays empty when no row is selected or its record is missing, and then nothing is opened and
    // no message appears.
    QString command;
    if (m_pList->rowCount() > 0 && m_nSelectedItem >= 0) {
        const auto it = m_printerNetworkMap.constFind(RowMac(m_nSelectedItem));
        // A bare scheme without an address would open nothing useful.
        if (it != m_printerNetworkMap.cend())
            command = BrowserCommandFor(it.value());
        SetListControlFocus(QString());
    }
    if (!command.isEmpty()) {
        WriteLog("CQELPageBasicSetting::OnBnClickedBtnBrowser : %s", qUtf8Printable(command));
        // The address text came from a printer. In strict mode a malformed one gives an invalid
        // URL instead of being corrected into something else, as the tolerant mode would try.
        const bool opened = m_openUrl(QUrl(command, QUrl::StrictMode));
        WriteLog("CQELPageBasicSetting::OnBnClickedBtnBrowser : opened %d", opened ? 1 : 0);
        // Without a browser the click would do nothing at all: say so, with
        // the address to open by hand.
        if (!opened)
            msgbox::show(this,
                         DlgText("No web browser could be started. Open this address in a browser by hand:\n%1")
                             .arg(command),
                         msgbox::Icon::Warning);
    }
}

void CQELPageBasicSetting::OnBnClickedBtnClose()
{
    LogScope scope("CQELPageBasicSetting::OnBnClickedBtnClose");
    emit closeRequested();
}

// Asks for the current language each time, so the check mark follows changes made elsewhere. The
// value also stays in m_nLanguage, where OnLanguageCommand uses it to recognise the language
// already in use. Without a hook it is 0.
BCMenu *CQELPageBasicSetting::CreateLanguageMenu(QWidget *parent)
{
    m_nLanguage = m_currentLanguage ? m_currentLanguage() : 0;
    auto *menu = new BCMenu(parent);
    menu->setTitle(DlgText("Language"));
    menu->BuildLanguageMenu(m_nLanguage); // outside 0..11 checks English
    WriteLog("CQELPageBasicSetting::CreateLanguageMenu : m_nLanguage = %d", m_nLanguage);
    return menu;
}

void CQELPageBasicSetting::OnBnClickedBtnLanguage()
{
    LogScope scope("CQELPageBasicSetting::OnBnClickedBtnLanguage");
    BCMenu *menu = CreateLanguageMenu(this);
    int chosen = 0;
    // Capturing the local by reference works because exec blocks until the menu closes and the
    // menu is deleted before this method returns. If the menu is dismissed, chosen stays 0.
    connect(menu, &BCMenu::commandTriggered, this, [&chosen](int command) { chosen = command; });
    menu->exec(menu->PositionAt(m_pBtnLanguage));
    // Deleted before the command is handled, since that may open a message box and then announce
    // the restart.
    delete menu;
    if (chosen != 0)
        OnLanguageCommand(chosen);
}

bool CQELPageBasicSetting::QuestionSwitchLanguge()
{
    return msgbox::show(this, LoadResString(IDS_RESTART_QUESTION), msgbox::Icon::None, msgbox::Buttons::YesNo)
        == msgbox::Answer::Yes;
}

void CQELPageBasicSetting::OnLanguageCommand(int nCommand)
{
    LogScope scope("CQELPageBasicSetting::OnLanguageCommand");
    WriteLog("CQELPageBasicSetting::OnLanguageCommand : command %d", nCommand);
    // A negative index means the command names no language. The current language is dropped as
    // well, so choosing it again does not ask for a restart.
    const int index = LanguageIndexFromCommand(nCommand);
    if (index < 0 || index == m_nLanguage) {
        WriteLog("CQELPageBasicSetting::OnLanguageCommand : nothing to do");
        return;
    }
    // Unsaved WLAN edits: the one question says that they would be lost, and
    // No is the answer Enter gives.
    const bool unsaved = m_unsavedEdits && m_unsavedEdits();
    // Exactly one of the two questions is shown. Without an unsaved edits check the page assumes
    // there is nothing to lose and asks the plain one.
    const bool agreed = unsaved
        ? msgbox::show(this,
                       DlgText("The application has to restart to switch the language. The WLAN settings you "
                               "changed have not been saved and will be lost. Would you like to continue?"),
                       msgbox::Icon::None, msgbox::Buttons::YesNoDefaultNo)
            == msgbox::Answer::Yes
        : QuestionSwitchLanguge();
    if (!agreed) {
        WriteLog("CQELPageBasicSetting::OnLanguageCommand : declined");
        return;
    }
    // From here on the change is agreed. The new language is handed to the hook before
    // languageChanged is emitted, because the window ends on that signal and the next start needs
    // the stored value.
    m_nLanguage = index;
    if (m_setLanguageResource)
        m_setLanguageResource(index);
    WriteLog("CQELPageBasicSetting::OnLanguageCommand : new language %d", index);
    emit languageChanged();
}

// Receives Enter when the focused child did not use it, for instance from a read-only panel field.
// With the focus in the list, eventFilter takes the key first. With nothing listed, Enter goes to
// the base class like other keys.
void CQELPageBasicSetting::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_printerNetworkMap.isEmpty()
        && m_pList->rowCount() > 0) {
        // Enter opens the configuration but keeps m_strSelectedMac.
        RequestConfiguration(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CQELPageBasicSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pList) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !m_printerNetworkMap.isEmpty()
                && m_pList->rowCount() > 0) {
                RequestConfiguration(false);
                // Swallows the key. Passed on, the table could leave it unused, and it would reach
                // keyPressEvent and request the configuration a second time.
                return true;
            }
        }
    } else if (watched == m_pList->viewport()) {
        const QEvent::Type type = event->type();
        // The event is not swallowed, so the table still does its own resize work. The viewport
        // also changes width when the vertical scroll bar comes or goes, which makes this the
        // right place to share out the columns again.
        if (type == QEvent::Resize)
            SetColumnWidths();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The position is relative to the viewport, as indexAt expects. An invalid index means
            // a click beside or below the cells.
            if (!m_pList->indexAt(mouse->position().toPoint()).isValid()) {
                // Empty space keeps the current row selected.
                if (type != QEvent::MouseButtonRelease)
                    SetListControlFocus(QString());
                // The table must not see these events: a press on empty space would make it clear
                // the selection. Clicks on a cell go through to it as usual.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
