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
bool Read(const QByteArray &bytes, QList<ReadRecord> *records, QString *error);

} // namespace corvanectl::csv
