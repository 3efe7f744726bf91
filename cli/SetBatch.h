#pragma once

#include "SetRequest.h"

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
// their names. "dhcp" stands for --dhcp and --manual: yes or no.
const QStringList &SetBatchColumns();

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

// The largest batch file read.
inline constexpr qint64 SET_BATCH_MAX_BYTES = 4 * 1024 * 1024;

// Reads the whole file. Header names are matched without regard to case
// and blanks around them; every cell loses the blanks around it, and an
// empty cell keeps the printer's value. A row whose cells are all empty is
// skipped. A later row for a printer that an earlier usable row names is
// refused: a setting is checked against the printer as the search found
// it, which the earlier row may already have changed.
// False, with a message that names the line, when the file is refused as
// a whole.
bool ParseSetBatch(const QByteArray &bytes, SetBatch *batch, QString *error);

} // namespace corvanectl
