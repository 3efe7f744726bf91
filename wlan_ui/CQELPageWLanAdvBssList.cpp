#include "CQELPageWLanAdvBssList.h"

#include "CButtonST.h"
#include "DialogText.h"
#include "DiagnosticLog.h"
#include "LogScope.h"
#include "StringTable.h"
#include "TextIds.h"
#include "WlanOptionTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstring>

namespace {
constexpr int MOVE_UP = 35;
constexpr int CELL_PADDING = 8; // room beside a cell's text

// Security codes the list names; any other code shows an empty cell.
bool IsNamedSecurity(uint8_t code)
{
    switch (code) {
    case 0: case 1: case 2: case 3: case 4: case 8: case 12: return true;
    default: return false;
    }
}

// RSSI sorts by its number, the other columns as text.
class BssItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override
    {
        if (column() == CQELPageWLanAdvBssList::COLUMN_RSSI)
            return text().toInt() < other.text().toInt();
        return QString::compare(text(), other.text(), Qt::CaseInsensitive) < 0;
    }
};
} // namespace

CQELPageWLanAdvBssList::CQELPageWLanAdvBssList(QWidget *parent)
    : CaptionedDialog(parent)
{
    setObjectName(QStringLiteral("bssListDialog189"));
    SetCaption(LoadResString(IDS_BSS_INFORMATION));
    auto *layout = new QVBoxLayout(Body());
    m_pList = new QTableWidget(0, COLUMN_COUNT, Body());
    m_pList->setObjectName(QStringLiteral("bssList1124"));
    QStringList headers;
    for (int c = 0; c < COLUMN_COUNT; ++c)
        headers << LoadResString(IDS_BSS_COLUMN_FIRST + c);
    m_pList->setHorizontalHeaderLabels(headers);
    m_pList->verticalHeader()->hide();
    m_pList->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pList->horizontalHeader()->setStretchLastSection(false);
    m_pList->horizontalHeader()->setSortIndicatorShown(true);
    m_pList->setShowGrid(true);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setWordWrap(false);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setTabKeyNavigation(false); // Tab goes on to Close
    m_pList->setMinimumSize(MinimumListWidth(m_pList->fontMetrics()) + 2 * m_pList->frameWidth()
                                + m_pList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pList),
                            280);
    m_pList->installEventFilter(this);
    m_pList->viewport()->installEventFilter(this);
    layout->addWidget(m_pList, 1);
    connect(m_pList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OnNMDblclkInfolist(row); });

    auto *buttons = new QHBoxLayout;
    m_pBtnClose = new CButtonST(DlgText("Close"), Body());
    m_pBtnClose->SetIcon(CButtonST::ICON_CLOSE);
    m_pBtnClose->setObjectName(QStringLiteral("btnClose1161"));
    m_pBtnClose->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(m_pBtnClose);
    layout->addLayout(buttons);
    // Close applies nothing new: it ends like OK with the choice as it is.
    connect(m_pBtnClose, &QPushButton::clicked, this, &CQELPageWLanAdvBssList::accept);
}

void CQELPageWLanAdvBssList::SetBSSInfoData(const BSS_INFO *entries, int count)
{
    LogScope scope("CQELPageWLanAdvBssList::SetBSSInfoData");
    m_BSSInfo.fill(BSS_INFO{});
    m_nNumBSSInfo = 0;
    if (!entries || count <= 0)
        return;
    m_nNumBSSInfo = qMin(count, int(MAX_ENTRIES));
    std::memcpy(m_BSSInfo.data(), entries, sizeof(BSS_INFO) * size_t(m_nNumBSSInfo));
    WriteLog("CQELPageWLanAdvBssList::SetBSSInfoData : %d of %d entries held", m_nNumBSSInfo, count);
}

QStringList CQELPageWLanAdvBssList::CellTexts(const BSS_INFO &entry)
{
    return {
        wlan::TextField(entry.bySSID, int(sizeof entry.bySSID)),
        wlan::MacText(entry.byBSSID),
        LoadResString(wlan::BssNetworkModeTextId(entry.byNetworkMode)),
        IsNamedSecurity(entry.bySecurity) ? LoadResString(wlan::BssSecurityTextId(entry.bySecurity)) : QString(),
        QString::number(wlan::BssRssi(entry)),
    };
}

int CQELPageWLanAdvBssList::MinimumListWidth(const QFontMetrics &metrics)
{
    // The narrowest of the four wide columns must hold a BSSID, every mode
    // and security text and the headers, in the current language and font.
    QStringList texts{QStringLiteral("DD:DD:DD:DD:DD:DD")};
    for (int id = IDS_BSS_COLUMN_FIRST; id < IDS_BSS_COLUMN_FIRST + COLUMN_COUNT - 1; ++id)
        texts << LoadResString(id);
    for (int id = IDS_BSS_MODE_INFRASTRUCTURE; id <= IDS_BSS_SECURITY_WPA_WPA2; ++id)
        texts << LoadResString(id);
    int widest = 0;
    for (const QString &t : std::as_const(texts))
        widest = qMax(widest, metrics.horizontalAdvance(t));
    const int needed = widest + 2 * CELL_PADDING;
    // Smallest W with W/5 + (W/10)/4 - 2 >= needed, then the 5 taken off.
    int w = (needed + 2) * 40 / 9;
    while (w / 5 + (w / 10) / 4 - 2 < needed)
        ++w;
    return qMax(500, w + 5);
}

QList<int> CQELPageWLanAdvBssList::ColumnWidths(int listWidth)
{
    const int w = qMax(0, listWidth - 5);
    const int wide = w / 5 + (w / 10) / 4;
    return {wide, wide - 1, wide - 2, wide - 2, w / 10 + 1};
}

void CQELPageWLanAdvBssList::FitColumns()
{
    // The client width: what is left beside a vertical scroll bar.
    const QList<int> widths = ColumnWidths(m_pList->viewport()->width());
    for (int c = 0; c < COLUMN_COUNT; ++c)
        m_pList->setColumnWidth(c, qMax(0, widths.at(c)));
}

void CQELPageWLanAdvBssList::InsertItemToList()
{
    LogScope scope("CQELPageWLanAdvBssList::InsertItemToList");
    m_nNumBSSInfo = qBound(0, m_nNumBSSInfo, int(MAX_ENTRIES));
    m_pList->setSortingEnabled(false);
    m_pList->setRowCount(0);
    m_pList->setRowCount(m_nNumBSSInfo);
    for (int row = 0; row < m_nNumBSSInfo; ++row) {
        const QStringList texts = CellTexts(m_BSSInfo[size_t(row)]);
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            auto *item = new BssItem(texts.at(c));
            item->setTextAlignment(Qt::AlignCenter);
            item->setData(Qt::UserRole, row);
            item->setToolTip(texts.at(c));
            m_pList->setItem(row, c, item);
        }
    }
    // Sorting by a header click stays possible; the rows start in table order.
    m_pList->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_pList->setSortingEnabled(true);
}

void CQELPageWLanAdvBssList::OnNMDblclkInfolist(int row)
{
    LogScope scope("CQELPageWLanAdvBssList::OnNMDblclkInfolist");
    if (row >= 0 && row < m_pList->rowCount() && m_pList->item(row, COLUMN_BSSID)) {
        // The entry is found by its BSSID, whatever order the rows are in;
        // of entries with the same BSSID the last one counts.
        const QString bssid = m_pList->item(row, COLUMN_BSSID)->text();
        for (int i = 0; i < m_nNumBSSInfo; ++i) {
            if (wlan::MacText(m_BSSInfo[size_t(i)].byBSSID) == bssid)
                m_nLastDbClickItemID = m_BSSInfo[size_t(i)].byIndex;
        }
        m_pList->setCurrentCell(row, COLUMN_SSID);
        m_pList->selectRow(row);
    }
    WriteLog("CQELPageWLanAdvBssList::OnNMDblclkInfolist : row %d, m_nLastDbClickItemID = %d", row,
             m_nLastDbClickItemID);
    if (m_nLastDbClickItemID >= 0)
        accept();
}

void CQELPageWLanAdvBssList::showEvent(QShowEvent *event)
{
    CaptionedDialog::showEvent(event);
    if (event->spontaneous())
        return;
    LogScope scope("CQELPageWLanAdvBssList::OnInitDialog");
    m_nLastDbClickItemID = -1;
    InsertItemToList();
    FitColumns();
    // Over the middle of the main window, a little higher.
    if (QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect client(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        move(client.center() - QPoint(width() / 2, height() / 2 + MOVE_UP));
    }
    m_pList->setFocus();
}

bool CQELPageWLanAdvBssList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter on a row picks it, as a double click does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_pList->currentRow() >= 0)
                OnNMDblclkInfolist(m_pList->currentRow());
            return true;
        }
    }
    if (watched == m_pList->viewport()) {
        if (event->type() == QEvent::Resize)
            FitColumns();
        // A double click below the rows picks nothing, but a network picked
        // before still closes the list.
        if (event->type() == QEvent::MouseButtonDblClick
            && !m_pList->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isValid())
            OnNMDblclkInfolist(-1);
    }
    return CaptionedDialog::eventFilter(watched, event);
}
