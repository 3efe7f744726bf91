/*
 * Turns the bytes of a CSV file into one request per row and later decides, against a finished
 * search, what each row would do. ParseSetBatch checks the header, then passes each row that is
 * not blank through rowOptions to ParseSetOptions, the parser the command line uses as well. A
 * fault in the header ends the reading, while a fault in a row is stored in that row. PlanSetBatch
 * then drops the values a printer already has and lets PlanSetting judge the rest. Nothing is sent
 * from here; the plans carry the commands.
 */
#include "SetBatch.h"

#include "Csv.h"

#include <QHash>

namespace corvanectl {

namespace {

// Header names are lowered before they are compared with these, so the constants must stay in
// lower case.
const QString kMacColumn = QStringLiteral("mac");
const QString kDhcpColumn = QStringLiteral("dhcp");
const QString kSubnetColumn = QStringLiteral("subnet");
// Besides being a header name, this is the key under which ParseSetOptions looks for the subnet
// mask, so rowOptions stores a "subnet" cell under it.
const QString kOlderSubnetColumn = QStringLiteral("mask");

QString columnList()
{
    return SetBatchColumns().join(QStringLiteral(", "));
}

// A row's cells as set's options: dhcp yes/no becomes --dhcp or --manual.
// A cell that discover --csv neutralised with a leading ' reads as the
// text it was given; the name is kept as written too.
bool rowOptions(const QStringList &columns, const QStringList &cells, QString *macCell,
                QMap<QString, QString> *options, std::optional<QString> *nameAsWritten, QString *error)
{
    // Reads one cell per column without a bounds check; ParseSetBatch has compared the two counts
    // before it calls this.
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const QString &column = columns.at(c);
        const QString written = cells.at(c).trimmed();
        const QString cell = csv::Unneutralised(written);
        if (column == QLatin1String("name") && !cell.isEmpty())
            *nameAsWritten = written;
        if (column == kMacColumn) {
            *macCell = cell;
            continue;
        }
        // An empty cell adds no option, so the request field stays unset and the printer's value
        // is kept.
        if (cell.isEmpty() || SetBatchIgnoredColumns().contains(column))
            continue;
        if (column == kDhcpColumn) {
            const QString word = cell.toLower();
            if (word == QLatin1String("yes") || word == QLatin1String("true")) {
                // Only the presence of the key counts, hence the empty value. An empty dhcp cell
                // adds neither key and leaves the printer's addressing mode as it is.
                options->insert(QStringLiteral("dhcp"), QString());
            } else if (word == QLatin1String("no") || word == QLatin1String("false")) {
                options->insert(QStringLiteral("manual"), QString());
            } else {
                *error = QStringLiteral("dhcp '%1' is neither yes nor no").arg(cell);
                return false;
            }
            continue;
        }
        // The subnet mask is set's --mask.
        options->insert(column == kSubnetColumn ? kOlderSubnetColumn : column, cell);
    }
    // Tested after the loop because the mac column may stand anywhere in the row.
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
                                     kSubnetColumn, QStringLiteral("gateway"), QStringLiteral("port"),
                                     QStringLiteral("inactivity"), QStringLiteral("name")};
    return columns;
}

const QStringList &SetBatchIgnoredColumns()
{
    // In lower case, as header names are compared.
    static const QStringList columns{QStringLiteral("type"),     QStringLiteral("http"),
                                     QStringLiteral("firmware"), QStringLiteral("baudrate"),
                                     QStringLiteral("capability"), QStringLiteral("interface"),
                                     QStringLiteral("interfaceaddress")};
    return columns;
}

bool ParseSetBatch(const QByteArray &bytes, SetBatch *batch, QString *error)
{
    *batch = SetBatch();
    QList<csv::ReadRecord> records;
    bool overLimit = false;
    // The header uses one record, so 10001 records are allowed for 10000 rows. After a limit
    // error, more than 10000 records read points to the rows, fewer to a row with over 64 cells.
    // Of the reader's message only the part before the first colon is kept.
    if (!csv::Read(bytes, &records, error, {SET_BATCH_MAX_ROWS + 1, SET_BATCH_MAX_COLUMNS}, &overLimit)) {
        if (overLimit && records.size() > SET_BATCH_MAX_ROWS)
            *error = error->section(u':', 0, 0)
                + QStringLiteral(": more than %1 rows after the header; split the file").arg(SET_BATCH_MAX_ROWS);
        else if (overLimit)
            *error = error->section(u':', 0, 0)
                + QStringLiteral(": more than %1 cells in one row").arg(SET_BATCH_MAX_COLUMNS);
        return false;
    }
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
        if (!SetBatchColumns().contains(name) && name != kOlderSubnetColumn
            && !SetBatchIgnoredColumns().contains(name))
            return refuse(QStringLiteral("unknown column '%1' (the columns are %2; those of discover --csv "
                                         "that set nothing are ignored)")
                              .arg(header.fields.at(c).trimmed(), columnList()));
        if (columns.contains(name))
            return refuse(QStringLiteral("the column '%1' comes twice").arg(name));
        // For "mask" the other name is "subnet", and the reverse. Both end up under the same
        // option key, so with both present the later cell would silently replace the earlier one.
        const QString &other = name == kSubnetColumn ? kOlderSubnetColumn : kSubnetColumn;
        if ((name == kSubnetColumn || name == kOlderSubnetColumn) && columns.contains(other))
            return refuse(QStringLiteral("the columns 'subnet' and 'mask' both give the subnet mask; keep one "
                                         "(discover --csv calls the capability bytes 'capability')"));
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
        // Comes before the cell count is compared, so a row of blanks is dropped even if it has
        // too few or too many cells.
        for (const QString &cell : record.fields)
            empty = empty && cell.trimmed().isEmpty();
        if (empty)
            continue;
        SetBatchRow row;
        row.line = record.line;
        // The lambda lets each check leave at once with row.error set, while the row is still
        // appended below and keeps its place among the others.
        const auto result = [&]() -> bool {
            if (record.fields.size() != columns.size()) {
                row.error = QStringLiteral("the row has %1 cells, the header %2 columns")
                                .arg(record.fields.size())
                                .arg(columns.size());
                // The MAC is still picked out where possible, so the refusal can be tied to a
                // printer. With mac as the third column (index 2), a row of two cells leaves
                // macCell empty.
                const qsizetype macAt = columns.indexOf(kMacColumn);
                if (macAt < record.fields.size())
                    row.macCell = record.fields.at(macAt).trimmed();
                return false;
            }
            QMap<QString, QString> options;
            std::optional<QString> nameAsWritten;
            if (!rowOptions(columns, record.fields, &row.macCell, &options, &nameAsWritten, &row.error))
                return false;
            if (!ParseSetOptions(row.macCell, options, &row.request, &row.error))
                return false;
            // Must follow ParseSetOptions, which replaces the whole request and would wipe this
            // field.
            row.request.nameAsWritten = nameAsWritten;
            // The key is made from the parsed bytes, so two spellings of one address that both
            // parse count as the same printer.
            const auto earlier = lineOfPrinter.constFind(row.request.macKey);
            if (earlier != lineOfPrinter.constEnd()) {
                row.error = QStringLiteral("line %1 names this printer already (one row per printer)").arg(*earlier);
                return false;
            }
            // Reached only by a row that passed every check; a refused row therefore does not
            // block a later, correct row for the same printer.
            lineOfPrinter.insert(row.request.macKey, row.line);
            return true;
        };
        row.ok = result();
        batch->rows << row;
    }
    return true;
}

// Rows are planned one after another against the same view, and the order matters because a row is
// also judged by the addresses given above it. Each path through the loop appends exactly one
// plan, so plans and batch.rows share their indexes.
QList<SetBatchRowPlan> PlanSetBatch(const SetBatch &batch, SearchView &view, bool force)
{
    QList<SetBatchRowPlan> plans;
    plans.reserve(batch.rows.size());
    for (const SetBatchRow &row : batch.rows) {
        // The outcome starts as Refused, which is why the refusing branches below set only the
        // text.
        SetBatchRowPlan r;
        if (!row.ok) {
            r.text = QStringLiteral("refused: ") + row.error;
            plans << r;
            continue;
        }
        SetRequest request = row.request;
        // Parsing leaves force false, so it is set here, on a copy that keeps the batch itself
        // unchanged.
        request.force = force;
        const auto found = view.byMac.constFind(request.macKey);
        // A MAC the search did not list skips the comparison and goes to PlanSetting with all its
        // values.
        if (found != view.byMac.constEnd()) {
            request = WithoutPrinterValues(request, found->info);
            // Every cell as the search found it: nothing is asked for, even
            // where the command would carry a byte otherwise (a DHCP flag
            // other than 1).
            if (AsksForNothing(request)) {
                r.outcome = SetBatchRowPlan::Unchanged;
                r.text = QStringLiteral("unchanged: the values equal the printer's, nothing sent");
                plans << r;
                continue;
            }
        }
        const SettingPlan plan = PlanSetting(request, view);
        switch (plan.kind) {
        case SettingPlan::NotFound:
            r.outcome = SetBatchRowPlan::NotFound;
            r.text = QStringLiteral("not found: no printer with this MAC address answered");
            break;
        case SettingPlan::BadValue:
            r.text = QStringLiteral("refused: ") + plan.reason;
            break;
        // Has the same outcome as a bad value, but the text tells the user that --force overrides
        // this one.
        case SettingPlan::AddressDoubt:
            r.text = QStringLiteral("refused: ") + plan.reason + QStringLiteral(" (--force sends anyway)");
            break;
        case SettingPlan::Unchanged:
            r.outcome = SetBatchRowPlan::Unchanged;
            r.text = QStringLiteral("unchanged: the values equal the printer's, nothing sent");
            break;
        // The text stays empty, which marks the row as still to be sent.
        case SettingPlan::Send:
            r.outcome = SetBatchRowPlan::Set;
            r.target = plan.target;
            r.command = plan.command;
            break;
        }
        plans << r;
    }
    return plans;
}

} // namespace corvanectl
