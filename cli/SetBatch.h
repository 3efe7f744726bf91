#pragma once

#include "SetRequest.h"
#include "SettingPlan.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// corvanectl set --batch: the file read into one request per row. A file
// that cannot be read as a whole (not CSV, a bad header, an unknown column)
// is refused before anything is searched or sent; a row that cannot be used
// is only marked, so that the other rows still go out.
namespace corvanectl {

// The columns a batch file may have: "mac" and the value options of set by
// their names, "subnet" for --mask. "dhcp" stands for --dhcp and --manual:
// yes or no. "mask" is taken as an older name of "subnet".
const QStringList &SetBatchColumns();
// The columns of discover --csv that set nothing; a file with them is read
// as if they were not there, so a discover list can be edited and fed back.
const QStringList &SetBatchIgnoredColumns();

struct SetBatchRow
{
    int line = 0;           // where the row begins in the file
    QString macCell;        // the MAC as written (blanks dropped)
    bool ok = false;        // the row is a request; otherwise error says why not
    QString error;
    SetRequest request;
};

struct SetBatch
{
    QStringList columns;    // as the header names them, in lower case
    QList<SetBatchRow> rows; // empty rows left out
};

// The largest batch file read, the most rows (after the header, blank
// lines included) and cells in a row it may have: enough for any network
// one search covers, and the memory a file takes stays bounded.
inline constexpr qint64 SET_BATCH_MAX_BYTES = 4 * 1024 * 1024;
inline constexpr int SET_BATCH_MAX_ROWS = 10000;
inline constexpr int SET_BATCH_MAX_COLUMNS = 64;

// Reads the whole file. Header names are matched without regard to case
// and blanks around them; every cell loses the blanks around it, and an
// empty cell keeps the printer's value. A row whose cells are all empty is
// skipped. A later row for a printer that an earlier usable row names is
// refused: a setting is checked against the printer as the search found
// it, which the earlier row may already have changed.
// False, with a message that names the line, when the file is refused as
// a whole.
bool ParseSetBatch(const QByteArray &bytes, SetBatch *batch, QString *error);

// What becomes of one row, before anything is sent.
struct SetBatchRowPlan
{
    enum Outcome { Set, Unchanged, Refused, NotFound, Failed };
    Outcome outcome = Refused;
    QString text;             // the output after the MAC; empty for a row to send
    ListedPrinter target{};   // Set: the printer and the interface it answered on
    QByteArray command;       // Set: the setting command
};

// Every row in file order against one search: each checked as set checks
// one printer, against the search and the addresses the rows above it give.
// Values equal to the printer's are no request, so an edited discover list
// sets only the cells that were changed. 'force' as set's --force.
QList<SetBatchRowPlan> PlanSetBatch(const SetBatch &batch, SearchView &view, bool force);

} // namespace corvanectl
