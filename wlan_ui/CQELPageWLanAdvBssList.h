#pragma once

#include "CaptionedDialog.h"
#include "WlanRecords.h"

#include <QFontMetrics>
#include <QList>
#include <QStringList>
#include <array>

class CButtonST;
class QTableWidget;

// The site survey's networks, one row each (SSID, BSSID, WLAN mode,
// security, RSSI). Double-clicking a row, or Enter on it, picks that network
// and closes the list with OK; Close ends with OK and picks nothing new;
// Escape cancels. The caller reads LastDbClickItemID() afterwards: the
// entry number (byIndex) of the network picked, -1 when none.
class CQELPageWLanAdvBssList : public CaptionedDialog
{
    Q_OBJECT
public:
    static constexpr int MAX_ENTRIES = wlan::BSS_MAX_ENTRIES;
    enum Column { COLUMN_SSID, COLUMN_BSSID, COLUMN_MODE, COLUMN_SECURITY, COLUMN_RSSI, COLUMN_COUNT };

    explicit CQELPageWLanAdvBssList(QWidget *parent = nullptr);

    // Holds min(count, 100) entries (none for a count of 0 or less).
    void SetBSSInfoData(const BSS_INFO *entries, int count);
    int NumBSSInfo() const { return m_nNumBSSInfo; }
    int LastDbClickItemID() const { return m_nLastDbClickItemID; }

    // The texts of one entry's row, in column order, in the current language.
    static QStringList CellTexts(const BSS_INFO &entry);
    // Column widths for a list of the given client width.
    static QList<int> ColumnWidths(int listWidth);
    // The narrowest list whose columns, by that rule, show every BSSID,
    // mode and security text and header whole (at least 500).
    static int MinimumListWidth(const QFontMetrics &metrics);

    QTableWidget *List() const { return m_pList; }
    CButtonST *CloseButton() const { return m_pBtnClose; }

    // Empties the list and adds a row per held entry, in table order.
    void InsertItemToList();
    // A double click on a row (-1: outside the rows).
    void OnNMDblclkInfolist(int row);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FitColumns();

    std::array<BSS_INFO, MAX_ENTRIES> m_BSSInfo{};
    int m_nNumBSSInfo = 0;
    int m_nLastDbClickItemID = -1;
    QTableWidget *m_pList = nullptr;
    CButtonST *m_pBtnClose = nullptr;
};
