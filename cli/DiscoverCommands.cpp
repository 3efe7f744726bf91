// corvanectl discover / set: the LAN search and the network setting of one
// printer, over the same client and search procedure as the window.

#include "CommandLine.h"
#include "JsonErrors.h"
#include "CommandRegistry.h"
#include "ConsoleIo.h"
#include "CommandDefinitions.h"
#include "Csv.h"
#include "InputFile.h"
#include "SetBatch.h"
#include "SetRequest.h"
#include "TerminalProgress.h"

#include "CQELNetworkClient.h"
#include "DiagnosticLog.h"
#include "NetworkSettingRules.h"
#include "PrintableText.h"
#include "SafeFile.h"
#include "LogScope.h"
#include "NetworkRecords.h"
#include "SearchProcedure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

// Exit codes of these commands beyond the shared ones.
enum DiscoverExit {
    ExitNotFound = 4,   // set: no printer with that MAC answered
    ExitUnchanged = 5,  // set: the values equal the printer's; nothing sent
    ExitAddressDoubt = 6, // set: address taken or gateway outside the subnet; nothing sent
    ExitBatchRowsNotSet = 7, // set --batch: some rows refused, not found or failed; the others went out
    ExitPortsBusy = 8,    // another search or setting on this PC kept the client ports; nothing searched or sent
    ExitBatchFile = 15,   // set --batch: the file cannot be used (as for the WLAN commands); nothing sent
};

const char kNoNetwork[] = "NO NETWORK CONNECTION FOUND";
// How long a search or setting waits for another one on this PC, in whole
// seconds; only ever shorter than the client's own bound (scripts that would
// rather fail at once, tests).
const char kPortWaitVariable[] = "CORVANE_PORT_WAIT";

using Listed = corvanectl::ListedPrinter;

// Whatever is not QEL_WIRED_PRINTER reads as wireless, so an unexpected type value gets no text of
// its own.
QString typeText(const _PRINTER_NETWORK_INFO_ &p)
{
    return p.nPrinterNetworkType == QEL_WIRED_PRINTER ? QStringLiteral("wired") : QStringLiteral("wireless");
}

// A search or setting that has to wait for another one on this PC says so
// on stderr, one line each time, and waits at most the bound.
void preparePortWait(CQELNetworkClient &client, QTextStream &err, const char *command)
{
    std::chrono::milliseconds bound = ClientPortLock::DEFAULT_WAIT;
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue(kPortWaitVariable, &ok);
    if (ok && seconds >= 0 && std::chrono::seconds(seconds) < bound)
        bound = std::chrono::seconds(seconds);
    client.SetPortWaitBound(bound);
    client.SetPortWaitHandler([&err, command] {
        corvanectl::StderrProgress().Clear();
        err << "corvanectl " << command << ": waiting for another search or setting on this PC to end\n";
        err.flush();
    });
}

// The message of an exchange that could not take the client ports.
void reportPortsBusy(const CQELNetworkClient &client, QTextStream &err, const char *command, const char *nothing)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(client.PortWaitBound()).count();
    err << "corvanectl " << command << ": another search or setting on this PC kept the network ports busy for "
        << seconds << " s; " << nothing << '\n';
}

// Runs the search: ExitOk, or the exit code after its message (no
// interface, the ports kept busy).
int search(SearchResults &results, QTextStream &err, const char *command)
{
    CQELNetworkClient &client = CQELNetworkClient::GetInstance();
    if (!client.InitLocalNetworkInterface() || client.GetPrinterNetworkAddress() == 0) {
        err << kNoNetwork << '\n';
        return corvanectl::ExitNoNetwork;
    }
    preparePortWait(client, err, command);
    corvanectl::TerminalProgress &progress = corvanectl::StderrProgress();
    progress.Show(corvanectl::SearchProgressText(0));
    RunSearchProcedure(client, results, [&progress](int printers) { progress.Show(corvanectl::SearchProgressText(printers)); });
    progress.Clear();
    if (results.bPortsBusy) {
        reportPortsBusy(client, err, command, "nothing was searched");
        return ExitPortsBusy;
    }
    return corvanectl::ExitOk;
}

QString interfaceAddress(int index)
{
    // The map is held in a local, so that the iterator and constEnd() belong to the same
    // container. An index that is no longer listed gives an empty text, which the outputs show as
    // a blank.
    const auto interfaces = CQELNetworkClient::GetInstance().LocalInterfaces();
    const auto it = interfaces.constFind(index);
    return it == interfaces.constEnd() ? QString() : AddressText(it->byIpAdr);
}

QString interfaceName(int index)
{
    const auto interfaces = CQELNetworkClient::GetInstance().LocalInterfaces();
    const auto it = interfaces.constFind(index);
    return it == interfaces.constEnd() ? QString() : QString::fromLocal8Bit(it->szName, qstrnlen(it->szName, sizeof it->szName));
}

// The fields of a listed printer, in the order of the --csv columns; --json
// gives the same keys and values.
struct ListField
{
    const char *key;
    // The JSON type returned here also steers the CSV: only string values are neutralised, so a
    // number or a flag should not be returned as text.
    QJsonValue (*value)(const Listed &);
};

// Each printer type keeps its DHCP byte in its own structure, so the type has to be looked at
// before the byte is read.
quint8 dhcpOf(const _PRINTER_NETWORK_INFO_ &p)
{
    return p.nPrinterNetworkType == QEL_WIRED_PRINTER ? p.stEthernetInfo.Dhcp : p.stWLANInfo.Dhcp;
}

// The order here is the order of the CSV columns, so a new entry in the middle shifts the columns
// after it. The numeric entries use toInt(), which turns a text that is not a number into 0: a
// port of "9100" gives 9100, an empty one gives 0.
const ListField kListFields[] = {
    {"mac", [](const Listed &l) -> QJsonValue { return l.info.strMACAddress; }},
    {"type", [](const Listed &l) -> QJsonValue { return typeText(l.info); }},
    {"ip", [](const Listed &l) -> QJsonValue { return l.info.strIPAddress; }},
    {"subnet", [](const Listed &l) -> QJsonValue { return l.info.strSubnetMask; }},
    {"gateway", [](const Listed &l) -> QJsonValue { return l.info.strGateway; }},
    {"port", [](const Listed &l) -> QJsonValue { return l.info.strPortNumber.toInt(); }},
    {"dhcp", [](const Listed &l) -> QJsonValue { return dhcpOf(l.info) != 0; }},
    {"inactivity", [](const Listed &l) -> QJsonValue { return l.info.strInactiveTime.toInt(); }},
    {"http", [](const Listed &l) -> QJsonValue { return l.info.strHttp.toInt(); }},
    {"firmware", [](const Listed &l) -> QJsonValue { return l.info.strFwVersion; }},
    {"baudrate", [](const Listed &l) -> QJsonValue { return l.info.strBaudrate.toInt(); }},
    // The capability bytes; "subnet" is the subnet mask.
    {"capability", [](const Listed &l) -> QJsonValue { return l.info.strMask; }},
    {"name", [](const Listed &l) -> QJsonValue { return l.info.strSystemName; }},
    {"interface", [](const Listed &l) -> QJsonValue { return l.interfaceIndex; }},
    {"interfaceAddress", [](const Listed &l) -> QJsonValue { return interfaceAddress(l.interfaceIndex); }},
};

QJsonObject jsonOf(const Listed &l)
{
    QJsonObject o;
    for (const ListField &f : kListFields)
        o[QLatin1String(f.key)] = f.value(l);
    // Beside the index: the device the system names it by (JSON only; the
    // CSV columns stay those a batch file takes back).
    o[QLatin1String("interfaceName")] = interfaceName(l.interfaceIndex);
    return o;
}

// A value as a CSV cell: texts as they are, numbers in decimal, true/false.
QString csvCell(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // JSON numbers count as doubles even when they are whole. Going through toInteger() keeps
    // large ones in plain digits, where formatting a double would turn 1000000 into 1e+06.
    if (v.isDouble())
        return QString::number(v.toInteger());
    return v.toString();
}

// How the texts of a printer (its name above all: any device on the LAN
// may answer with any name) go into the CSV.
enum class CsvTexts {
    Raw,         // --csv-raw: the exact text, for scripts
    Neutralised, // a formula-like text gets a leading ' (set --batch drops it again)
    Escaped,     // neutralised, and control characters escaped: standard output is a terminal
};

void printCsv(QTextStream &out, const QList<Listed> &printers, CsvTexts texts)
{
    QStringList header;
    for (const ListField &f : kListFields)
        header << QLatin1String(f.key);
    out << corvanectl::csv::Record(header);
    for (const Listed &l : printers) {
        QStringList cells;
        for (const ListField &f : kListFields) {
            const QJsonValue value = f.value(l);
            QString cell = csvCell(value);
            // The question is put to value, not to cell, because the cell has already lost its
            // type. A number such as -1 begins with a minus sign and would otherwise get a ' in
            // front of it.
            if (value.isString() && texts != CsvTexts::Raw)
                cell = corvanectl::csv::Neutralised(cell);
            // Escaping has to follow neutralising: Neutralised recognises a leading tab or CR by
            // the character itself, which is gone once it has been escaped. Quoting comes last, in
            // Record, so that it sees the final text.
            if (texts == CsvTexts::Escaped)
                cell = PrintableText(cell);
            cells << cell;
        }
        out << corvanectl::csv::Record(cells);
    }
}

int runDiscover(const QStringList &args)
{
    const corvanectl::CommandLine line(corvanectl::DiscoverCommandDefinition(), args);
    if (const int done = corvanectl::FinishUnlessRun(line); done >= 0)
        return done;
    if (!line.positionalArguments().isEmpty())
        return corvanectl::UsageError(
            corvanectl::DiscoverCommandDefinition(), QStringLiteral("unexpected argument '%1'").arg(line.positionalArguments().first()), true);
    const bool json = line.isSet(QStringLiteral("json"));
    const bool raw = line.isSet(QStringLiteral("csv-raw"));
    const bool csv = line.isSet(QStringLiteral("csv")) || raw;
    if (json && csv)
        return corvanectl::UsageError(corvanectl::DiscoverCommandDefinition(),
                                      QStringLiteral("--json and --csv exclude each other"), false);

    QTextStream out(stdout);
    QTextStream err(corvanectl::ErrorOutput());
    LogScope scope("corvanectl discover");
    SearchResults results;
    if (const int failed = search(results, err, "discover"); failed != corvanectl::ExitOk)
        return failed;
    const QList<Listed> printers = corvanectl::ListOf(results);
    if (json) {
        QJsonArray array;
        for (const Listed &l : printers)
            array.append(jsonOf(l));
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
    } else if (csv) {
        printCsv(out, printers,
                 raw                        ? CsvTexts::Raw
                     : corvanectl::console::StandardOutputIsTerminal() ? CsvTexts::Escaped
                                               : CsvTexts::Neutralised);
    } else {
        out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg(QStringLiteral("TYPE").leftJustified(8), QStringLiteral("MAC").leftJustified(17),
                        QStringLiteral("IP").leftJustified(15), QStringLiteral("PORT").leftJustified(5),
                        QStringLiteral("INTERFACE").leftJustified(15), QStringLiteral("NAME"));
        for (const Listed &l : printers) {
            out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                       .arg(typeText(l.info).leftJustified(8), l.info.strMACAddress,
                            l.info.strIPAddress.leftJustified(15), l.info.strPortNumber.leftJustified(5),
                            interfaceAddress(l.interfaceIndex).leftJustified(15),
                            PrintableText(l.info.strSystemName));
        }
        out << printers.size() << " printer(s) found\n";
    }
    return corvanectl::ExitOk;
}

using corvanectl::SearchView;
using corvanectl::SettingPlan;

QString sendCountText(int sends)
{
    return QStringLiteral("%1 %2").arg(sends).arg(sends == 1 ? QStringLiteral("send") : QStringLiteral("sends"));
}

// set --batch --json: what a row asked for, as the options of set name it.
QJsonObject requestJson(const corvanectl::SetRequest &r)
{
    QJsonObject o;
    if (r.wantDhcp || r.wantManual)
        o.insert("dhcp", r.wantDhcp);
    const auto address = [&](const char *key, const std::optional<std::array<quint8, 4>> &a) {
        if (a)
            o.insert(key, AddressText(a->data()));
    };
    address("ip", r.ip);
    address("subnet", r.mask);
    address("gateway", r.gateway);
    if (r.port)
        o.insert("port", int(*r.port));
    if (r.inactivity)
        o.insert("inactivity", int(*r.inactivity));
    if (r.name)
        o.insert("name", *r.name);
    return o;
}

// set --batch, every row's outcome as it will be printed; the rows to send
// carry the index of their job.
using BatchPlan = corvanectl::SetBatchRowPlan;

struct BatchRowResult
{
    BatchPlan::Outcome outcome = BatchPlan::Refused;
    QString text;
    int job = -1;
};

struct BatchRun
{
    const corvanectl::SetBatch &batch;
    const corvanectl::SetParse &parsed;
    QList<BatchPlan> plans;
    QList<BatchRowResult> rows;
    QList<CQELNetworkClient::SettingJob> jobs;
};

// Checks every row against the search and the rows above it; the rows that
// pass become jobs (with --check, only their line says so).
void planBatch(BatchRun &run, SearchView &view)
{
    run.plans = corvanectl::PlanSetBatch(run.batch, view, run.parsed.request.force);
    for (qsizetype i = 0; i < run.plans.size(); ++i) {
        const BatchPlan &plan = run.plans.at(i);
        BatchRowResult r{plan.outcome, plan.text, -1};
        if (plan.outcome == BatchPlan::Set) {
            if (run.parsed.check) {
                r.text = QStringLiteral("would be set (on %1)").arg(interfaceAddress(plan.target.interfaceIndex));
            } else {
                r.job = int(run.jobs.size());
                CQELNetworkClient::SettingJob job;
                job.nLocalNetworkInterface = plan.target.interfaceIndex;
                job.nPrinterNetworkType = plan.target.info.nPrinterNetworkType;
                job.command = plan.command;
                run.jobs << job;
            }
        }
        const corvanectl::SetBatchRow &row = run.batch.rows.at(i);
        WriteLog("corvanectl set --batch : line %d, mac = %s, %s", row.line, qPrintable(PrintableText(row.macCell)),
                 qPrintable(r.job >= 0 ? QStringLiteral("to send") : r.text));
        run.rows << r;
    }
}

// A MAC in the form of the search when it is one, else as written.
QString rowMacText(const corvanectl::SetBatchRow &row, bool printable)
{
    quint8 bytes[6];
    if (ParseMacText(row.macCell, bytes))
        return MacText(bytes);
    return printable ? PrintableText(row.macCell) : row.macCell;
}

// Sends the jobs and prints one line per row in the order of the file,
// each as soon as its row and every row above it are done (with --json the
// array comes whole at the end).
void streamBatch(BatchRun &run, QTextStream &out)
{
    corvanectl::TerminalProgress &progress = corvanectl::StderrProgress();
    const int total = int(run.rows.size());
    int lineWidth = 0;
    for (const corvanectl::SetBatchRow &row : run.batch.rows)
        lineWidth = std::max(lineWidth, int(QString::number(row.line).size()));
    qsizetype printed = 0;
    const auto printUpTo = [&](qsizetype end) {
        if (end > printed && !run.parsed.json) {
            // The line of progress gives way to the rows, and comes back below them.
            progress.Clear();
            for (; printed < end; ++printed) {
                const corvanectl::SetBatchRow &row = run.batch.rows.at(printed);
                out << "line " << QString::number(row.line).leftJustified(lineWidth) << "  "
                    << rowMacText(row, true).leftJustified(17) << "  " << PrintableText(run.rows.at(printed).text) << '\n';
            }
        }
        printed = std::max(printed, end);
        out.flush();
        if (printed < total)
            progress.Show(corvanectl::BatchProgressText(int(printed), total));
    };
    if (!run.jobs.isEmpty()) {
        QList<qsizetype> rowOfJob;
        for (qsizetype i = 0; i < run.rows.size(); ++i)
            if (run.rows.at(i).job >= 0)
                rowOfJob << i;
        progress.Show(corvanectl::BatchProgressText(0, total));
        CQELNetworkClient &client = CQELNetworkClient::GetInstance();
        client.SetCorvaneInfoAll(run.jobs, [&](int index) {
            const CQELNetworkClient::SettingJob &job = std::as_const(run.jobs)[index];
            BatchRowResult &r = run.rows[rowOfJob.at(index)];
            if (!job.bSent && client.LastExchangePortsBusy()) {
                r.outcome = BatchPlan::Failed;
                r.text = QStringLiteral("failed: another search or setting on this PC kept the network ports busy");
            } else if (!job.bSent) {
                r.outcome = BatchPlan::Failed;
                r.text = QStringLiteral("failed: Failed to save the network information.");
            } else {
                r.text = QStringLiteral("set on %1: %2 (%3)")
                             .arg(interfaceAddress(job.nLocalNetworkInterface),
                                  job.bConfirmed ? QStringLiteral("confirmed") : QStringLiteral("not confirmed"),
                                  sendCountText(job.nSends));
            }
            printUpTo(rowOfJob.at(index) + 1);
        });
    }
    printUpTo(total);
    progress.Clear();
}

// The summary (or with --json the whole array) and the exit code.
int summariseBatch(const BatchRun &run, QTextStream &out, QTextStream &err)
{
    int count[BatchPlan::Failed + 1] = {};
    int confirmed = 0;
    for (const BatchRowResult &r : run.rows) {
        ++count[r.outcome];
        if (r.job >= 0 && run.jobs.at(r.job).bConfirmed)
            ++confirmed;
    }
    const int rows = int(run.rows.size());
    if (run.parsed.json) {
        static const char *const kOutcome[] = {"set", "unchanged", "refused", "not found", "failed"};
        QJsonArray array;
        for (qsizetype i = 0; i < run.rows.size(); ++i) {
            const BatchRowResult &r = run.rows.at(i);
            const corvanectl::SetBatchRow &row = run.batch.rows.at(i);
            const bool sent = r.job >= 0 && run.jobs.at(r.job).bSent;
            QJsonObject o{{"line", row.line},
                          {"mac", rowMacText(row, false)},
                          {"outcome", QString::fromLatin1(run.parsed.check && r.outcome == BatchPlan::Set
                                                              ? "would be set"
                                                              : kOutcome[r.outcome])},
                          {"sent", sent},
                          {"confirmed", sent && run.jobs.at(r.job).bConfirmed},
                          {"sends", r.job >= 0 ? run.jobs.at(r.job).nSends : 0}};
            if (row.ok)
                o.insert("asked", requestJson(row.request));
            if (r.outcome == BatchPlan::Set)
                o.insert("interfaceAddress", interfaceAddress(run.plans.at(i).target.interfaceIndex));
            if (r.outcome == BatchPlan::Refused || r.outcome == BatchPlan::NotFound || r.outcome == BatchPlan::Failed)
                o.insert("reason", r.text.section(QStringLiteral(": "), 1)); // without "refused: " and the like
            array.append(o);
        }
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
    } else if (run.parsed.check) {
        out << rows << (rows == 1 ? " row" : " rows") << " checked, nothing sent: " << count[BatchPlan::Set]
            << " would be set, " << count[BatchPlan::Unchanged] << " unchanged, " << count[BatchPlan::Refused]
            << " refused, " << count[BatchPlan::NotFound] << " not found\n";
    } else {
        out << rows << (rows == 1 ? " row: " : " rows: ") << count[BatchPlan::Set] << " set (" << confirmed
            << " confirmed, " << count[BatchPlan::Set] - confirmed << " not confirmed), " << count[BatchPlan::Unchanged]
            << " unchanged, " << count[BatchPlan::Refused] << " refused, " << count[BatchPlan::NotFound]
            << " not found, " << count[BatchPlan::Failed] << " failed\n";
    }
    WriteLog("corvanectl set --batch : rows = %d, set = %d, confirmed = %d, unchanged = %d, refused = %d, "
             "not found = %d, failed = %d",
             rows, count[BatchPlan::Set], confirmed, count[BatchPlan::Unchanged], count[BatchPlan::Refused],
             count[BatchPlan::NotFound], count[BatchPlan::Failed]);
    if (!run.jobs.isEmpty() && CQELNetworkClient::GetInstance().LastExchangePortsBusy()) {
        reportPortsBusy(CQELNetworkClient::GetInstance(), err, "set", "nothing was sent");
        return ExitPortsBusy;
    }
    return count[BatchPlan::Refused] + count[BatchPlan::NotFound] + count[BatchPlan::Failed] == 0
        ? int(corvanectl::ExitOk)
        : int(ExitBatchRowsNotSet);
}

// set --batch: read the whole file, search once, check every row against
// the search and the rows above it, then send the good rows.
int runSetBatch(const corvanectl::SetParse &parsed)
{
    QTextStream out(stdout);
    QTextStream err(corvanectl::ErrorOutput());
    LogScope scope("corvanectl set --batch");
    const QString &path = parsed.batchFile;
    WriteLog("corvanectl set --batch : file = %s, check = %d, force = %d", qPrintable(path), parsed.check,
             parsed.request.force);
    QByteArray bytes;
    QString reason;
    corvanectl::SetBatch batch;
    if (!corvanectl::ReadInput(path, corvanectl::SET_BATCH_MAX_BYTES, &bytes, &reason)
        || !corvanectl::ParseSetBatch(bytes, &batch, &reason)) {
        err << "corvanectl set: " << PrintableText(path) << ": " << PrintableText(reason)
            << "; nothing was sent\n";
        return ExitBatchFile;
    }

    // Output that goes away (a reader that stopped early) must not end
    // the batch between two printers: writes then only fail.
    corvanectl::console::KeepRunningWhenReaderGoes();

    SearchResults results;
    if (!batch.rows.isEmpty()) {
        if (const int failed = search(results, err, "set"); failed != corvanectl::ExitOk)
            return failed;
    }
    SearchView view = corvanectl::ViewOf(corvanectl::ListOf(results));
    BatchRun run{batch, parsed, {}, {}, {}};
    planBatch(run, view);
    streamBatch(run, out);
    return summariseBatch(run, out, err);
}

// set --json: what became of the one setting.
QString outcomeJson(const QString &mac, const Listed &target, bool changed, bool sent, bool confirmed, int sends)
{
    // The same keys appear whether the setting was unchanged, only checked or sent, so a script
    // need not test for missing ones. A check that would send gives changed true, sent false and 0
    // sends.
    const QJsonObject o{{"mac", mac},
                        {"changed", changed},
                        {"sent", sent},
                        {"confirmed", confirmed},
                        {"sends", sends},
                        {"interfaceAddress", interfaceAddress(target.interfaceIndex)}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}

// Parse and check, search, check against the printer found, send.
int runSet(const QStringList &args)
{
    const corvanectl::SetParse parsed = corvanectl::ParseSetArguments(args);
    switch (parsed.outcome) {
    case corvanectl::CommandLine::Outcome::Help:
        QTextStream(stdout) << parsed.helpText;
        return corvanectl::ExitOk;
    case corvanectl::CommandLine::Outcome::Version:
        QTextStream(stdout) << corvanectl::VersionText() << '\n';
        return corvanectl::ExitOk;
    case corvanectl::CommandLine::Outcome::UsageError:
        return corvanectl::UsageError(corvanectl::SetCommandDefinition(), parsed.error, parsed.withHelp);
    case corvanectl::CommandLine::Outcome::Run:
        break;
    }
    if (!parsed.batchFile.isEmpty())
        return runSetBatch(parsed);
    const corvanectl::SetRequest &request = parsed.request;

    QTextStream out(stdout);
    QTextStream err(corvanectl::ErrorOutput());
    LogScope scope("corvanectl set");
    WriteLog("corvanectl set : mac = %s", qPrintable(request.macKey));
    SearchResults results;
    if (const int failed = search(results, err, "set"); failed != corvanectl::ExitOk)
        return failed;
    SearchView view = corvanectl::ViewOf(corvanectl::ListOf(results));
    const SettingPlan plan = corvanectl::PlanSetting(request, view);
    switch (plan.kind) {
    case SettingPlan::NotFound:
        err << "corvanectl set: no printer with the MAC address " << request.macKey << " answered\n";
        return ExitNotFound;
    case SettingPlan::BadValue:
        return corvanectl::UsageError(corvanectl::SetCommandDefinition(), plan.reason, false);
    case SettingPlan::Unchanged:
        if (parsed.json)
            out << outcomeJson(request.macKey, plan.target, false, false, false, 0);
        else
            out << "The values equal the printer's; nothing was sent.\n";
        return ExitUnchanged;
    case SettingPlan::AddressDoubt:
        err << "corvanectl set: " << plan.reason << "; nothing sent (--force sends anyway)\n";
        return ExitAddressDoubt;
    case SettingPlan::Send:
        break;
    }
    const Listed &target = plan.target;
    if (parsed.check) {
        if (parsed.json)
            out << outcomeJson(request.macKey, target, true, false, false, 0);
        else
            out << "Would be sent to " << request.macKey << " on " << interfaceAddress(target.interfaceIndex)
                << " (checked, nothing sent)\n";
        return corvanectl::ExitOk;
    }
    CQELNetworkClient &client = CQELNetworkClient::GetInstance();
    const bool sent = client.SetCorvaneInfo(target.interfaceIndex, target.info.nPrinterNetworkType,
                                            plan.command.constData(), int(plan.command.size()));
    if (!sent && client.LastExchangePortsBusy()) {
        reportPortsBusy(client, err, "set", "nothing was sent");
        return ExitPortsBusy;
    }
    if (!sent) {
        err << "corvanectl set: Failed to save the network information.\n";
        return corvanectl::ExitFailure;
    }
    if (parsed.json) {
        out << outcomeJson(request.macKey, target, true, true, client.LastSettingConfirmed(),
                           client.LastSettingSendCount());
        return corvanectl::ExitOk;
    }
    out << "Sent to " << request.macKey << " on " << interfaceAddress(target.interfaceIndex) << ": "
        << (client.LastSettingConfirmed() ? "confirmed" : "not confirmed") << " ("
        << sendCountText(client.LastSettingSendCount()) << ")\n";
    return corvanectl::ExitOk;
}

// Constructing these two objects during static initialisation is what makes the commands known;
// nothing in this code calls runDiscover or runSet directly.
corvanectl::CommandRegistrar discoverRegistrar("discover", "search the local network for printers", runDiscover);
corvanectl::CommandRegistrar setRegistrar("set", "change one printer's network settings", runSet);

} // namespace
