#include "Csv.h"

namespace corvanectl::csv {

namespace {

// Offset of the first byte that does not begin a well-formed UTF-8
// character (overlong forms, surrogates and values above U+10FFFF are not
// well-formed), or -1 when the whole text is UTF-8.
qsizetype firstInvalidUtf8(const QByteArray &bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80, high = 0xBF; // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;  // overlong
            if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;  // overlong
            if (c == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return i;
        }
        if (i + length > n || b[i + 1] < low || b[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k) {
            if ((b[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return -1;
}

} // namespace

QString Field(const QString &value)
{
    // A leading U+FEFF is quoted too: at the start of a file a reader would
    // take it for the byte order mark.
    const bool quote = value.contains(u',') || value.contains(u'"') || value.contains(u'\r') || value.contains(u'\n')
        || (!value.isEmpty()
            && (value.front().isSpace() || value.back().isSpace() || value.front() == QChar(0xFEFF)));
    if (!quote)
        return value;
    QString out = value;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

namespace {

bool startsFormula(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// Whether the text is quotes (any number, also none) then a character a
// spreadsheet starts a formula with.
bool quotesThenFormula(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u'\'')
        ++i;
    return i < text.size() && startsFormula(text.at(i));
}

} // namespace

QString Neutralised(const QString &value)
{
    return quotesThenFormula(value) ? u'\'' + value : value;
}

QString Unneutralised(const QString &cell)
{
    return cell.startsWith(u'\'') && quotesThenFormula(cell) ? cell.mid(1) : cell;
}

QString Record(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &f : fields)
        quoted << Field(f);
    return quoted.join(u',') + QStringLiteral("\r\n");
}

bool Read(const QByteArray &bytes, QList<ReadRecord> *records, QString *error, ReadLimits limits,
          bool *overLimit)
{
    records->clear();
    if (overLimit)
        *overLimit = false;
    if (const qsizetype bad = firstInvalidUtf8(bytes); bad >= 0) {
        const int line = int(bytes.left(bad).count('\n')) + 1;
        *error = QStringLiteral("line %1: the file is not UTF-8 text").arg(line);
        return false;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    const qsizetype n = text.size();
    int line = 1;
    ReadRecord record;
    record.line = 1;
    QString field;
    bool inRecord = false; // something of the current record has been read
    qsizetype i = 0;
    // A line break at i (CR LF, LF or CR): its length, 0 when there is none.
    const auto lineBreak = [&](qsizetype at) -> int {
        if (at >= n)
            return 0;
        if (text.at(at) == u'\n')
            return 1;
        if (text.at(at) == u'\r')
            return at + 1 < n && text.at(at + 1) == u'\n' ? 2 : 1;
        return 0;
    };
    const auto endRecord = [&] {
        record.fields << field;
        records->append(record);
        record = ReadRecord();
        record.line = line;
        field.clear();
        inRecord = false;
    };
    while (i < n) {
        if (!inRecord && limits.maxRecords >= 0 && records->size() >= limits.maxRecords) {
            *error = QStringLiteral("line %1: more than %2 records").arg(line).arg(limits.maxRecords);
            if (overLimit)
                *overLimit = true;
            return false;
        }
        if (limits.maxFields >= 0 && record.fields.size() >= limits.maxFields) {
            *error = QStringLiteral("line %1: more than %2 fields in one record").arg(line).arg(limits.maxFields);
            if (overLimit)
                *overLimit = true;
            return false;
        }
        inRecord = true;
        if (text.at(i) == u'"' && field.isEmpty()) {
            // A quoted field: everything up to the lone closing quote.
            const int startLine = line;
            ++i;
            for (;;) {
                if (i >= n) {
                    *error = QStringLiteral("line %1: a quoted field is not closed").arg(startLine);
                    return false;
                }
                const QChar c = text.at(i);
                if (c == u'"') {
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (const int br = lineBreak(i); br > 0) {
                    field += text.mid(i, br);
                    i += br;
                    ++line;
                    continue;
                }
                field += c;
                ++i;
            }
            // After the closing quote: a comma, a line break or the end.
            if (i < n && text.at(i) != u',' && lineBreak(i) == 0) {
                *error = QStringLiteral("line %1: text after the closing quote of a field").arg(line);
                return false;
            }
            if (i >= n)
                break;
            if (text.at(i) == u',') {
                record.fields << field;
                field.clear();
                ++i;
                if (i >= n) // "a", at the very end: one more empty field
                    break;
                continue;
            }
            i += lineBreak(i);
            ++line;
            endRecord();
            continue;
        }
        const QChar c = text.at(i);
        if (c == u',') {
            record.fields << field;
            field.clear();
            ++i;
            continue;
        }
        if (const int br = lineBreak(i); br > 0) {
            i += br;
            ++line;
            endRecord();
            continue;
        }
        if (c == u'"') {
            *error = QStringLiteral("line %1: a quote inside a field that does not begin with one (enclose the "
                                    "field in quotes and double the quote)")
                         .arg(line);
            return false;
        }
        field += c;
        ++i;
    }
    if (inRecord)
        endRecord();
    return true;
}

} // namespace corvanectl::csv
