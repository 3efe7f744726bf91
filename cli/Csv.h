#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as RFC 4180 writes them, for corvanectl's exports
// and batch files: fields separated by commas, records by line breaks, a
// field that holds a comma, a quote or a line break enclosed in double
// quotes with its quotes doubled. Text is UTF-8.
namespace corvanectl::csv {

// One field as it goes into a record: quoted when it holds a comma, a
// quote, a line break, blanks at either end (some readers trim those) or
// begins with U+FEFF (which would read as a byte order mark).
QString Field(const QString &value);

// One record: the fields joined by commas, ended by CR LF.
QString Record(const QStringList &fields);

// A text a spreadsheet would run as a formula when the file is opened
// (one beginning with =, +, -, @, a tab or a CR) with a ' put before it,
// as CSV-injection guidance advises; so is a text that already begins
// with quotes followed by such a character, so that Unneutralised undoes
// exactly this and nothing else. Other texts stay as they are.
QString Neutralised(const QString &value);
// The text Neutralised was given: one leading ' dropped where it put one.
QString Unneutralised(const QString &cell);

// A record read from a file, with the line on which it begins (1-based,
// as an editor counts lines).
struct ReadRecord
{
    int line = 0;
    QStringList fields;
};

// Reads a whole file. Accepted: an optional UTF-8 byte order mark, line
// breaks CR LF, LF or a lone CR (also inside quoted fields, where they are
// kept as they are), a last record without a line break. Refused, with the
// line in the message: bytes that are not UTF-8, a quoted field that is not
// closed, a quote inside an unquoted field, text after a closing quote.
// Every record is returned, blank lines too (one empty field); the caller
// decides what an empty record means.
// Limits keep the memory a file takes bounded: a record beyond maxRecords,
// or a field beyond maxFields in one record, is refused too (with the line;
// *overLimit then tells it apart from a fault of the text). -1: no limit.
struct ReadLimits
{
    qsizetype maxRecords = -1;
    qsizetype maxFields = -1;
};
bool Read(const QByteArray &bytes, QList<ReadRecord> *records, QString *error, ReadLimits limits = {},
          bool *overLimit = nullptr);

} // namespace corvanectl::csv
