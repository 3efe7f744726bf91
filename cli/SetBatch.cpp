#include "SetBatch.h"

#include "Csv.h"

#include <QHash>

namespace corvanectl {

namespace {

const QString kMacColumn = QStringLiteral("mac");
const QString kDhcpColumn = QStringLiteral("dhcp");

QString columnList()
{
    return SetBatchColumns().join(QStringLiteral(", "));
}

// A row's cells as set's options: dhcp yes/no becomes --dhcp or --manual.
bool rowOptions(const QStringList &columns, const QStringList &cells, QString *macCell,
                QMap<QString, QString> *options, QString *error)
{
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const QString &column = columns.at(c);
        const QString cell = cells.at(c).trimmed();
        if (column == kMacColumn) {
            *macCell = cell;
            continue;
        }
        if (cell.isEmpty())
            continue;
        if (column == kDhcpColumn) {
            const QString word = cell.toLower();
            if (word == QLatin1String("yes") || word == QLatin1String("true")) {
                options->insert(QStringLiteral("dhcp"), QString());
            } else if (word == QLatin1String("no") || word == QLatin1String("false")) {
                options->insert(QStringLiteral("manual"), QString());
            } else {
                *error = QStringLiteral("dhcp '%1' is neither yes nor no").arg(cell);
                return false;
            }
            continue;
        }
        options->insert(column, cell);
    }
    if (macCell->isEmpty()) {
        *error = QStringLiteral("the row has no MAC address");
        return false;
    }
    return true;
}

} // namespace

const QStringList &SetBatchColumns()
{
    static const QStringList columns{kMacColumn,          kDhcpColumn,          QStringLiteral("ip"),
                                     QStringLiteral("mask"), QStringLiteral("gateway"), QStringLiteral("port"),
                                     QStringLiteral("inactivity"), QStringLiteral("name")};
    return columns;
}

bool ParseSetBatch(const QByteArray &bytes, SetBatch *batch, QString *error)
{
    *batch = SetBatch();
    QList<csv::ReadRecord> records;
    if (!csv::Read(bytes, &records, error))
        return false;
    if (records.isEmpty()) {
        *error = QStringLiteral("the file is empty; its first line names the columns (%1)").arg(columnList());
        return false;
    }

    const csv::ReadRecord &header = records.first();
    QStringList columns;
    for (qsizetype c = 0; c < header.fields.size(); ++c) {
        const QString name = header.fields.at(c).trimmed().toLower();
        const auto refuse = [&](const QString &message) {
            *error = QStringLiteral("line %1: %2").arg(header.line).arg(message);
            return false;
        };
        if (name.isEmpty())
            return refuse(QStringLiteral("column %1 of the header has no name (the columns are %2)")
                              .arg(c + 1)
                              .arg(columnList()));
        if (!SetBatchColumns().contains(name))
            return refuse(QStringLiteral("unknown column '%1' (the columns are %2)")
                              .arg(header.fields.at(c).trimmed(), columnList()));
        if (columns.contains(name))
            return refuse(QStringLiteral("the column '%1' comes twice").arg(name));
        columns << name;
    }
    if (!columns.contains(kMacColumn)) {
        *error = QStringLiteral("line %1: the header has no column 'mac' (the columns are %2)")
                     .arg(header.line)
                     .arg(columnList());
        return false;
    }
    batch->columns = columns;

    QHash<QString, int> lineOfPrinter; // MAC text -> the line that sets it
    for (qsizetype r = 1; r < records.size(); ++r) {
        const csv::ReadRecord &record = records.at(r);
        bool empty = true;
        for (const QString &cell : record.fields)
            empty = empty && cell.trimmed().isEmpty();
        if (empty)
            continue;
        SetBatchRow row;
        row.line = record.line;
        const auto result = [&]() -> bool {
            if (record.fields.size() != columns.size()) {
                row.error = QStringLiteral("the row has %1 cells, the header %2 columns")
                                .arg(record.fields.size())
                                .arg(columns.size());
                const qsizetype macAt = columns.indexOf(kMacColumn);
                if (macAt < record.fields.size())
                    row.macCell = record.fields.at(macAt).trimmed();
                return false;
            }
            QMap<QString, QString> options;
            if (!rowOptions(columns, record.fields, &row.macCell, &options, &row.error))
                return false;
            if (!ParseSetOptions(row.macCell, options, &row.request, &row.error))
                return false;
            const auto earlier = lineOfPrinter.constFind(row.request.macKey);
            if (earlier != lineOfPrinter.constEnd()) {
                row.error = QStringLiteral("line %1 names this printer already (one row per printer)").arg(*earlier);
                return false;
            }
            lineOfPrinter.insert(row.request.macKey, row.line);
            return true;
        };
        row.ok = result();
        batch->rows << row;
    }
    return true;
}

} // namespace corvanectl
