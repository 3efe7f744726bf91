// corvanectl discover / set as a user runs them, against simulated printers
// in the private test network.

#include "ClientPortLock.h"
#include "Csv.h"
#include "TerminalCapture.h"
#include "TestNet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using testnet::Simulator;

namespace {

// The second half of the address tells whose printer it is: after 02:C0 come the simulator's id,
// the kind (00 wired, 01 wireless) and the printer's index in two bytes. Id 6, wired, index 0
// gives 02:C0:06:00:00:00. Kept in upper case because that is how corvanectl prints an address;
// tests that pass toLower() rely on its accepting both.
const QString kWiredMac = QStringLiteral("02:C0:06:00:00:00");
const QString kWirelessMac = QStringLiteral("02:C0:06:01:00:00");

// What one finished corvanectl run left behind, with both streams decoded as UTF-8 so that names
// such as "Drucker Ä" compare as text.
struct Run
{
    // Stays -1 for a process that crashed, a value no test expects, so a crash cannot pass for a
    // deliberate exit code.
    int exitCode = -1;
    QString out, err;
};

// 'input', when not null, is fed to its standard input.
Run runCorvanectl(const QStringList &args, const QString &wrapper = QString(), const QByteArray &input = QByteArray())
{
    // Starts the program, feeds it, waits for its end and only then reads both streams, so the
    // caller gets whole outputs. Each call is a separate process: whatever carries over from one
    // call to the next lives in the simulated printers.
    QProcess p;
    // With a wrapper the command becomes "wrapper -n corvanectl args...". The -n is the option
    // unshare needs for a new network namespace, so another wrapper would have to understand the
    // same option.
    if (wrapper.isEmpty())
        p.start(testnet::binary(QStringLiteral("corvanectl")), args);
    else
        p.start(wrapper, QStringList{QStringLiteral("-n"), testnet::binary(QStringLiteral("corvanectl"))} + args);
    // Null and empty differ here: a null array leaves standard input alone, while an empty but
    // non-null one would still close it and so present an empty input.
    if (!input.isNull()) {
        p.write(input);
        // Closing the channel gives the program its end of file; without it a run with "--batch -"
        // would go on waiting for more rows.
        p.closeWriteChannel();
    }
    p.waitForFinished(60000);
    Run r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A batch file in a temporary folder.
struct BatchFile
{
    // Must stay declared before path: members are initialised in declaration order and path is
    // built from dir. The folder is deleted with this object, so a BatchFile has to live until the
    // corvanectl run that reads it has ended.
    QTemporaryDir dir;
    QString path;
    explicit BatchFile(const QByteArray &bytes)
        : path(dir.filePath(QStringLiteral("batch.csv")))
    {
        // The QFile closes at the end of the constructor, which flushes the bytes before a child
        // process opens the path. A null array still creates an empty file, so a test that wants
        // no file at all has to remove it afterwards.
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

// Compares output line by line, so that a failure shows the line.
bool sameLines(const QString &actual, const QString &expected)
{
    // The function returns a bool instead of using QVERIFY itself, because that macro leaves the
    // function with a plain return, which only a void function can do. Callers wrap the call in
    // QVERIFY.
    const QStringList a = actual.split(u'\n');
    const QStringList e = expected.split(u'\n');
    // Runs to the longer of the two lists, so surplus lines in the actual output are noticed as
    // well as lost ones.
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        // value() gives an empty string past the end of the shorter list, where at() would assert;
        // a surplus line with text in it therefore shows up as a difference.
        const QString got = a.value(i), want = e.value(i);
        if (got != want) {
            // Counts from 1, as editors do. Only the first difference is reported, since one lost
            // line would shift all that follow.
            qWarning("line %lld of the output:\n  got  '%s'\n  want '%s'", qlonglong(i + 1), qPrintable(got),
                     qPrintable(want));
            return false;
        }
    }
    return true;
}

// One batch line as corvanectl prints it.
QString batchLine(int line, int width, const QString &mac, const QString &text)
{
    return QStringLiteral("line %1  %2  %3").arg(QString::number(line).leftJustified(width), mac.leftJustified(17), text);
}

} // namespace

// Runs the real corvanectl binary against simulated printers and checks three things after each
// run: exit code, printed text, and the FIND and SET events the simulators recorded. One
// simulator, m_sim, serves the whole class, and Qt Test calls the slots in declaration order, so
// settings made by one test are still there in the next. The early tests expect no SET event at
// all, setThenDiscover() expects the first one, and later tests compare with a count taken at
// their start. Tests needing other printers start a local simulator that ends with the test.
class TestCorvanectlNet : public QObject
{
    Q_OBJECT

    std::unique_ptr<Simulator> m_sim;

private slots:
    // Qt Test calls this before all test functions and runs none of them if it fails, so they may
    // use m_sim without a null check.
    void initTestCase()
    {
        testnet::requireHostNamespace();
        // One wired and one wireless printer on link 1, the one whose host address the tests see
        // as 10.250.1.1. --exact-name matters: csvList() leaves it out for its own simulator and
        // finds the names with "-0001" and "-0002" appended, while several tests look for "Drucker
        // Ä" exactly.
        m_sim = std::make_unique<Simulator>(QStringList{"--id", "6", "--device", testnet::printerDevice(1), "--wired", "1",
                                                        "--wireless", "1", "--exact-name", "--name",
                                                        QStringLiteral("Drucker Ä")});
        QVERIFY(m_sim->ok());
    }

    void cleanupTestCase()
    {
        m_sim.reset();
    }

    // The argument checks themselves are tst_cliparse's table; here only
    // that a refused command line never reaches the network.
    void refusedArgumentsSearchNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("fault of syntax") << QStringList{kWiredMac, "--speed", "3"}
                                         << QStringLiteral("corvanectl set: unknown option '--speed'\n");
        // 32768 is the first value above the accepted range 0..32767, so the row pins the upper
        // limit itself.
        QTest::newRow("value out of range") << QStringList{kWiredMac, "--port", "32768"}
                                            << QStringLiteral("corvanectl set: port number '32768' is out of range: "
                                                              "0..32767\n");
    }

    void refusedArgumentsSearchNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // The events add up over the simulator's life, so the number is taken before the run and
        // must be the same after it.
        const int finds = m_sim->events(QStringLiteral("FIND")).size();
        const Run r = runCorvanectl(QStringList{"set"} + args);
        QCOMPARE(r.exitCode, 2);
        // Only the beginning is compared, which leaves room for further text after the message.
        QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(m_sim->events(QStringLiteral("FIND")).size(), finds); // nothing was searched
        // An absolute zero, not a difference: it holds because no test that sends has run yet.
        // Moving this test behind setThenDiscover() would break it.
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), 0);
    }

    // These command lines are well formed and are refused only once the printer's data is known.
    // The exit codes tell the cases apart: 2 for a value that cannot be used, 4 for no such
    // printer, 5 for nothing to change.
    void refusedAfterSearching_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("manual 0.0.0.0") << QStringList{kWiredMac, "--manual", "--ip", "0.0.0.0"} << 2
                                        << QStringLiteral("The IP address cannot be used.");
        // Only the search reveals that this address belongs to a wired printer, which has no
        // system name to set, so the parser alone cannot refuse it.
        QTest::newRow("name on a wired printer") << QStringList{kWiredMac, "--name", "X"} << 2 << QStringLiteral("no system name");
        // The simulator has one wired printer, index 0, so 00:09 is free. The address is given in
        // lower case and expected in upper case in the message.
        QTest::newRow("unknown printer") << QStringList{"02:c0:06:00:00:09", "--port", "9101"} << 4
                                         << QStringLiteral("no printer with the MAC address 02:C0:06:00:00:09");
        // Port 9100 and the name are what the simulator starts with, so this row depends on no
        // earlier test having changed the wireless printer.
        QTest::newRow("unchanged values") << QStringList{kWirelessMac.toLower(), "--port", "9100", "--name", "Drucker Ä"} << 5
                                          << QStringLiteral("nothing was sent");
    }

    void refusedAfterSearching()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run r = runCorvanectl(QStringList{"set"} + args);
        QCOMPARE(r.exitCode, exitCode);
        // Both streams are searched together, so the test fixes the wording but not the stream
        // that carries it.
        QVERIFY2((r.err + r.out).contains(message), qPrintable(r.err + r.out));
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), 0);
    }

    // First test that really sends. It leaves the wired printer at port 9101 and inactivity 0, and
    // later tests see that printer as this one left it.
    void setThenDiscover()
    {
        // Lower-case MAC accepted; the command goes out on the interface the
        // printer answered on and the printer confirms it.
        Run r = runCorvanectl({"set", kWiredMac.toLower(), "--port", "9101", "--inactivity", "0"});
        QCOMPARE(r.exitCode, 0);
        // "1 send" means the first command was already confirmed; batchOfTwoHundred() has the
        // counterpart, a printer that stays silent and is sent to twice.
        QVERIFY2(r.out.contains(QStringLiteral("Sent to %1 on 10.250.1.1: confirmed (1 send)").arg(kWiredMac)), qPrintable(r.out));
        // Exactly 1 since the simulator started, which also confirms that the refused runs before
        // it sent nothing.
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), 1);

        r = runCorvanectl({"discover", "--json"});
        QCOMPARE(r.exitCode, 0);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError && doc.isArray(), qPrintable(r.out));
        const QJsonArray array = doc.array();
        QCOMPARE(array.size(), 2);
        // In alphabetical order because QJsonObject::keys() returns its keys sorted; a new field
        // has to be inserted at its sorted place. Both printers must have the full set, so a wired
        // printer still carries "name" and "capability".
        const QStringList keys{"baudrate", "capability", "dhcp", "firmware", "gateway", "http", "inactivity",
                               "interface", "interfaceAddress", "interfaceName", "ip", "mac", "name", "port", "subnet",
                               "type"};
        // The order of the two printers in the list is not fixed by the test; the "type" field
        // decides which variable each one lands in.
        QJsonObject wired, wireless;
        for (const QJsonValue &v : array) {
            const QJsonObject o = v.toObject();
            QCOMPARE(o.keys(), keys);
            (o.value("type").toString() == QLatin1String("wired") ? wired : wireless) = o;
        }
        QCOMPARE(wired.value("mac").toString(), kWiredMac);
        QCOMPARE(wired.value("port").toInt(), 9101);
        // toInt() would give 0 for a missing key too. The comparison means something only because
        // the key list of each object was checked in the loop above.
        QCOMPARE(wired.value("inactivity").toInt(), 0);
        QCOMPARE(wired.value("dhcp").toBool(), false);
        QCOMPARE(wired.value("interface").toInt(), 1);
        QCOMPARE(wired.value("interfaceAddress").toString(), QStringLiteral("10.250.1.1"));
        QCOMPARE(wired.value("interfaceName").toString(), testnet::prefix() + QStringLiteral("h1"));
        // A wired printer has the key with an empty text, not a missing key.
        QCOMPARE(wired.value("capability").toString(), QString());
        QCOMPARE(wireless.value("mac").toString(), kWirelessMac);
        QCOMPARE(wireless.value("name").toString(), QStringLiteral("Drucker Ä"));
        QCOMPARE(wireless.value("capability").toString(), QStringLiteral("145.0"));
        QCOMPARE(wireless.value("firmware").toString(), QStringLiteral("2.14"));
    }

    // --csv: the fields and values of --json, one row per printer, and names
    // with commas, quotes, line breaks and non-ASCII come back whole through
    // a CSV reader.
    void csvList()
    {
        // Holds each character that forces quoting in CSV: the comma, the double quote and a CR LF
        // pair inside the field, plus characters outside ASCII in UTF-8 of two and three bytes.
        const QString name = QStringLiteral("Lager \"Süd\", Halle 2\r\nTor 東");
        // Sits on link 0 while m_sim is on link 1, so the lists below combine printers from two
        // interfaces.
        Simulator tricky({"--id", "7", "--device", testnet::printerDevice(0), "--wired", "0", "--wireless", "2",
                          "--name", name});
        QVERIFY(tricky.ok());
        // The JSON list serves as the reference for the CSV list. They come from two separate
        // searches, so the comparison relies on no printer changing between them.
        const Run json = runCorvanectl({"discover", "--json"});
        QCOMPARE(json.exitCode, 0);
        const Run r = runCorvanectl({"discover", "--csv"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.isEmpty());
        // Fixes the column order and the CR LF line end, which the cell-by-cell comparison further
        // down cannot see because it looks columns up by name.
        QVERIFY2(r.out.startsWith(QStringLiteral("mac,type,ip,subnet,gateway,port,dhcp,inactivity,http,firmware,"
                                                 "baudrate,capability,name,interface,interfaceAddress\r\n")),
                 qPrintable(r.out));

        QList<corvanectl::csv::ReadRecord> rows;
        QString error;
        QVERIFY2(corvanectl::csv::Read(r.out.toUtf8(), &rows, &error), qPrintable(error));
        // Keyed by MAC address so that the rows can be matched even if the two searches list the
        // printers in different orders.
        QMap<QString, QJsonObject> byMac;
        for (const QJsonValue &v : QJsonDocument::fromJson(json.out.toUtf8()).array())
            byMac.insert(v.toObject().value("mac").toString(), v.toObject());
        // The header, two printers of m_sim and two of the local simulator.
        QCOMPARE(rows.size(), 1 + 4);
        const QStringList header = rows.first().fields;
        // Sorted only for the comparison with the JSON keys, which come sorted; 'header' itself
        // keeps the file's order because it is used as the index for the cells.
        QStringList sortedHeader = header;
        sortedHeader.sort();
        QStringList keys = byMac.first().keys();
        keys.removeOne(QStringLiteral("interfaceName")); // --json only: a batch file takes the columns back
        QCOMPARE(keys, sortedHeader); // the keys of --json, no more, no fewer
        QStringList names;
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const QStringList &cells = rows.at(i).fields;
            QCOMPARE(cells.size(), header.size());
            // The first cell is the MAC address, as the header check above established. An unknown
            // address gives an empty object, which the next line turns into a failure naming it.
            const QJsonObject o = byMac.value(cells.first());
            QVERIFY2(!o.isEmpty(), qPrintable(cells.first()));
            for (qsizetype c = 0; c < header.size(); ++c) {
                const QJsonValue v = o.value(header.at(c));
                // Rebuilds the text a cell must have from the JSON value: false becomes "false",
                // the number 9101 becomes "9101" without decimals, and a text passes through
                // Neutralised() because --csv, unlike --json, defuses texts a spreadsheet would
                // run.
                const QString expected = v.isBool() ? (v.toBool() ? "true" : "false")
                    : v.isDouble()                  ? QString::number(v.toInteger())
                                                    : corvanectl::csv::Neutralised(v.toString());
                QCOMPARE(cells.at(c), expected);
            }
            names << cells.at(header.indexOf("name"));
        }
        // The name does not start like a formula, so it must come back without any added
        // character, only with the simulator's number behind it.
        QVERIFY(names.contains(name + QStringLiteral("-0001")));
        QVERIFY(names.contains(name + QStringLiteral("-0002")));
        QVERIFY(names.contains(QStringLiteral("Drucker Ä")));

        // An independent reader, where there is one.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // Python is optional: without it the test ends here and has still passed all checks made
        // with the project's own reader.
        if (python.isEmpty())
            return;
        QProcess p;
        // The script wraps the raw input itself so that the decoding does not depend on the
        // locale, and newline='' keeps Python from turning the CR LF inside the quoted name into a
        // single LF before the csv module sees it. The answer comes back as JSON, which escapes
        // everything outside ASCII.
        p.start(python, {"-c", "import csv, io, json, sys\n"
                               "rows = list(csv.reader(io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', newline='')))\n"
                               "sys.stdout.buffer.write(json.dumps(rows).encode())\n"});
        p.write(r.out.toUtf8());
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(10000));
        // If the script fails there is no JSON to parse, the array is empty and the size
        // comparison below reports it.
        const QJsonArray pyRows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
        QCOMPARE(pyRows.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(pyRows.at(i).toVariant().toStringList(), rows.at(i).fields);
    }

    // discover --csv fed back to set --batch: a name a spreadsheet would run
    // comes out neutralised (or exact with --csv-raw), control characters
    // escaped only on a terminal, and either list sets nothing as it is and
    // exactly the edited cell once edited.
    void discoverListRoundTrip()
    {
        // Starts with "=", which makes it a formula to a spreadsheet, and holds an escape sequence
        // that clears a terminal and a bell character. The hex escape ends at "[" because that is
        // no hex digit.
        const QString name = QStringLiteral("=HYPERLINK(\"x\")\x1b[2J\a");
        Simulator odd({"--id", "8", "--device", testnet::printerDevice(0), "--wired", "0", "--wireless", "1",
                       "--exact-name", "--name", name});
        QVERIFY(odd.ok());
        // Earlier tests have already sent to m_sim, so only a difference from this count can show
        // that nothing more was sent.
        const qsizetype setsBefore = m_sim->events(QStringLiteral("SET")).size();
        // A parse fault is only written as a warning here, since QVERIFY cannot be used in a
        // function that returns a value.
        const auto rowsOf = [](const QString &out) {
            QList<corvanectl::csv::ReadRecord> rows;
            QString error;
            if (!corvanectl::csv::Read(out.toUtf8(), &rows, &error))
                qWarning("%s", qPrintable(error));
            return rows;
        };
        const Run csv = runCorvanectl({"discover", "--csv"});
        const Run raw = runCorvanectl({"discover", "--csv-raw"});
        QCOMPARE(csv.exitCode, 0);
        QCOMPARE(raw.exitCode, 0);
        // Runs the same steps for both lists: --csv must show the name with an apostrophe in front
        // ('=HYPERLINK...), --csv-raw without it (=HYPERLINK...).
        for (const auto &[out, cell] : {std::pair{csv.out, u'\'' + name}, std::pair{raw.out, name}}) {
            const QList<corvanectl::csv::ReadRecord> rows = rowsOf(out);
            QVERIFY(rows.size() > 1);
            const qsizetype column = rows.first().fields.indexOf(QStringLiteral("name"));
            QStringList names;
            for (const auto &row : rows.mid(1))
                names << row.fields.value(column);
            QVERIFY2(names.contains(cell), qPrintable(names.join(u'|')));

            // The list is written back byte for byte as printed.
            BatchFile file(out.toUtf8());
            const qsizetype printers = rows.size() - 1;
            const Run r = runCorvanectl({"set", "--batch", file.path});
            // In a batch, rows that change nothing still end with 0, whereas a single set with
            // unchanged values ends with 5, as refusedAfterSearching() expects.
            QCOMPARE(r.exitCode, 0);
            // The one arg() fills both %1. With three printers the line reads "3 rows: 0 set ... 3
            // unchanged". For the odd name this means the added apostrophe does not count as a
            // change, and that control characters in a name the printer already has do not get the
            // row refused.
            QVERIFY2(r.out.endsWith(QStringLiteral("%1 rows: 0 set (0 confirmed, 0 not confirmed), %1 unchanged, 0 "
                                                   "refused, 0 not found, 0 failed\n")
                                        .arg(printers)),
                     qPrintable(r.out));
        }
        QCOMPARE(odd.events(QStringLiteral("SET")).size(), 0);
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), setsBefore);

        // On a terminal the same list shows the control characters escaped.
        QProcess terminal;
        // script runs the command on a pseudo-terminal, which makes corvanectl see a terminal
        // where a QProcess pipe would not. /dev/null takes the place of the log file script would
        // otherwise write.
        terminal.start(QStringLiteral("script"), {"-qec", testnet::binary(QStringLiteral("corvanectl")) + " discover --csv",
                                                  "/dev/null"});
        QVERIFY(terminal.waitForFinished(60000));
        const QByteArray shown = terminal.readAllStandardOutput();
        // Two kinds of escaping meet here: CSV doubles the inner quotes, and the terminal form
        // writes the escape and bell characters as the visible texts \x1b and \x07.
        QVERIFY2(shown.contains("'=HYPERLINK(\"\"x\"\")\\x1b[2J\\x07"), shown.constData());
        QVERIFY(!shown.contains('\x1b'));

        // One cell edited: exactly that printer is set.
        QList<corvanectl::csv::ReadRecord> rows = rowsOf(csv.out);
        // The rows are parsed anew from the --csv output, so the name to look for carries the
        // apostrophe.
        const qsizetype nameColumn = rows.first().fields.indexOf(QStringLiteral("name"));
        const qsizetype portColumn = rows.first().fields.indexOf(QStringLiteral("port"));
        QByteArray edited;
        // The header row goes through the same loop: its name cell is just "name", so it is copied
        // unedited, as are the other printers.
        for (corvanectl::csv::ReadRecord &row : rows) {
            if (row.fields.value(nameColumn) == u'\'' + name)
                row.fields[portColumn] = QStringLiteral("9105");
            // Record() quotes the cells again and ends the line; joining them by hand would break
            // on the quotes and control characters in the name.
            edited += corvanectl::csv::Record(row.fields).toUtf8();
        }
        BatchFile file(edited);
        const Run r = runCorvanectl({"set", "--batch", file.path});
        QCOMPARE(r.exitCode, 0);
        // Of all rows, the header and the edited one are not counted as unchanged. With three
        // printers there are four rows, so 2 remain unchanged.
        QVERIFY2(r.out.contains(QStringLiteral("1 set (1 confirmed, 0 not confirmed), %1 unchanged").arg(rows.size() - 2)),
                 qPrintable(r.out));
        QCOMPARE(odd.events(QStringLiteral("SET")).size(), 1);
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), setsBefore);
    }

    void humanList()
    {
        const Run r = runCorvanectl({"discover"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains(kWiredMac));
        QVERIFY(r.out.contains(QStringLiteral("Drucker Ä")));
        // Only the two printers of m_sim may be there, so this also depends on the local
        // simulators of earlier tests having stopped answering.
        QVERIFY(r.out.contains(QStringLiteral("2 printer(s) found")));
    }

    void usage()
    {
        // Help that was asked for goes to standard output with exit code 0, while a fault in the
        // arguments goes to standard error with 2.
        Run r = runCorvanectl({"discover", "--help"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains(QStringLiteral("--json")));
        r = runCorvanectl({"set", "--help"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains(QStringLiteral("--inactivity")));
        r = runCorvanectl({"discover", "--xml"});
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QStringLiteral("unknown option")));
        r = runCorvanectl({"discover", "--json", "--csv"});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err, QStringLiteral("corvanectl discover: --json and --csv exclude each other\n"));
        // Since --json is among the arguments, the fault is reported as an object on standard
        // output as well as in plain text on standard error. It names the argument at fault, and
        // its keys stand in alphabetical order.
        QCOMPARE(r.out, QStringLiteral("{\"error\":{\"argument\":\"--json\",\"exitCode\":2,\"message\":\"--json and --csv "
                                       "exclude each other\"}}\n"));
    }

    // Searches started together on one PC each list every printer: a second
    // and a third wait for the one under way (and say so on stderr) instead
    // of sharing its replies.
    void searchesAtOnce_data()
    {
        QTest::addColumn<int>("searches");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }
    void searchesAtOnce()
    {
        QFETCH(int, searches);
        // 2000 printers make a list in which replies lost to a competing search would show up as
        // missing addresses.
        Simulator many({"--id", "7", "--device", testnet::printerDevice(0), "--wired", "1000", "--wireless", "1000"});
        QVERIFY(many.ok());
        std::vector<std::unique_ptr<QProcess>> runs;
        // All processes are started before any is waited for; waiting inside this loop would run
        // them one after another and test nothing.
        for (int i = 0; i < searches; ++i) {
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->start(testnet::binary(QStringLiteral("corvanectl")), {"discover", "--json"});
        }
        int waited = 0;
        for (const auto &p : runs) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            const QString err = QString::fromUtf8(p->readAllStandardError());
            if (!err.isEmpty()) {
                // Compared as a whole, so the notice must appear once and be the only thing a
                // successful search says on standard error.
                QCOMPARE(err, QStringLiteral("corvanectl discover: waiting for another search or setting on this PC "
                                             "to end\n"));
                ++waited;
            }
            const QJsonArray list = QJsonDocument::fromJson(p->readAllStandardOutput()).array();
            // A set, so that a printer listed twice cannot make up for one that is missing.
            QSet<QString> macs;
            for (const QJsonValue &v : list)
                macs.insert(v.toObject().value(QStringLiteral("mac")).toString());
            QCOMPARE(int(macs.size()), 2000 + 2); // and the two printers of the other link
            // Rebuilds each expected address from the index in two bytes: index 999 is 3 * 256 +
            // 231 and becomes 03:E7. The kind byte is 0 for wired and 1 for wireless.
            for (int kind = 0; kind < 2; ++kind)
                for (int i = 0; i < 1000; ++i)
                    QVERIFY(macs.contains(QString::asprintf("02:C0:07:%02X:%02X:%02X", kind, i >> 8, i & 0xFF)));
        }
        // One search gets the ports at once and the others have to wait, so three searches must
        // give exactly two notices.
        QCOMPARE(waited, searches - 1);
    }

    // Client ports held by another program: a search and a setting wait,
    // say so, and give up after the wait (shortened here) with exit 8 and
    // nothing sent; once the ports are free a waiting search goes on.
    void portsHeldByAnotherProgram_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Standard error is compared as a whole, so the expected text has both lines: the notice
        // when the wait begins and the reason when it is given up.
        QTest::newRow("discover") << QStringList{"discover", "--json"}
                                  << QStringLiteral("corvanectl discover: waiting for another search or setting on "
                                                    "this PC to end\n"
                                                    "corvanectl discover: another search or setting on this PC kept "
                                                    "the network ports busy for 1 s; nothing was searched\n");
        QTest::newRow("set") << QStringList{"set", kWiredMac, "--port", "9105"}
                             << QStringLiteral("corvanectl set: waiting for another search or setting on this PC to "
                                               "end\n"
                                               "corvanectl set: another search or setting on this PC kept the network "
                                               "ports busy for 1 s; nothing was searched\n");
        // BATCH stands for the path of the batch file, which does not exist yet while the table is
        // filled; the test function puts the real path in.
        QTest::newRow("set --batch")
            << QStringList{"set", "--batch", QStringLiteral("BATCH")}
            << QStringLiteral("corvanectl set: waiting for another search or setting on this PC to end\n"
                              "corvanectl set: another search or setting on this PC kept the network ports busy for "
                              "1 s; nothing was searched\n");
    }
    void portsHeldByAnotherProgram()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // Written for all three rows of the table, though only the batch row reads it.
        BatchFile batch("mac,port\n" + kWiredMac.toLatin1() + ",9105\n");
        // Changes this run's own copy of the arguments. The match is case-sensitive, so the option
        // "--batch" stays as it is.
        args.replaceInStrings(QStringLiteral("BATCH"), batch.path);
        ClientPortLock other; // the programs' own lock, as another program holds it
        // With a wait of zero the lock must be free at once. If a leftover process still held it,
        // the test would stop here and not at a misleading later check.
        QCOMPARE(other.Acquire(std::chrono::milliseconds(0)), ClientPortLock::Result::Taken);
        const int finds = m_sim->events(QStringLiteral("FIND")).size();
        const int sets = m_sim->events(QStringLiteral("SET")).size();

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Shortens the wait for this process only; the value 1 comes back in the message as "for 1
        // s".
        env.insert(QStringLiteral("CORVANE_PORT_WAIT"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        // Started before the process, so the measured time covers the whole wait. Only a lower
        // limit is checked below: a slow machine may take longer, but a run under 1000 ms would
        // mean the program did not wait.
        QElapsedTimer t;
        t.start();
        p.start(testnet::binary(QStringLiteral("corvanectl")), args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 8);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), message);
        const QByteArray out = p.readAllStandardOutput();
        // With --json the failure is also an object on standard output for the calling script;
        // otherwise standard output stays empty.
        QVERIFY2(args.contains(QStringLiteral("--json")) ? out.startsWith("{\"error\":{\"exitCode\":8,") : out.isEmpty(),
                 out.constData());
        QVERIFY(t.elapsed() >= 1000);
        QCOMPARE(m_sim->events(QStringLiteral("FIND")).size(), finds);
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), sets);

        // The default wait: the search goes on as soon as the ports are free.
        QProcess waiting;
        // Runs without the shortened wait, so the program is still waiting when the lock is
        // released below.
        waiting.start(testnet::binary(QStringLiteral("corvanectl")), {"discover", "--json"});
        QVERIFY(waiting.waitForStarted());
        QString err;
        // Polls for up to 600 * 100 ms, a minute, until a full line has arrived.
        // waitForReadyRead() watches standard output, the current read channel, so the short
        // timeout is what lets the loop look at standard error regularly.
        for (int i = 0; i < 600 && !err.contains(u'\n'); ++i) {
            waiting.waitForReadyRead(100);
            err += QString::fromUtf8(waiting.readAllStandardError());
        }
        QCOMPARE(err, QStringLiteral("corvanectl discover: waiting for another search or setting on this PC to end\n"));
        // Checked just before the release: the program has announced its wait and still has not
        // searched.
        QCOMPARE(m_sim->events(QStringLiteral("FIND")).size(), finds);
        // Must come after the notice was read. Released earlier, the ports might be free before
        // the program asked for them and the waiting path would not be exercised.
        other.Release();
        QVERIFY(waiting.waitForFinished(60000));
        QCOMPARE(waiting.exitCode(), 0);
        QCOMPARE(QJsonDocument::fromJson(waiting.readAllStandardOutput()).array().size(), 2);
    }

    // Uses the wrapper of runCorvanectl(), so the command run is "unshare -n corvanectl discover".
    void noNetwork()
    {
        // A fresh, empty network namespace: no interface at all.
        const Run r = runCorvanectl({"discover"}, QStringLiteral("unshare"));
        QCOMPARE(r.exitCode, 3);
        QCOMPARE(r.err.trimmed(), QStringLiteral("NO NETWORK CONNECTION FOUND"));
        QVERIFY(r.out.isEmpty());
    }

    // A new manual address another printer of the search already has, or a
    // gateway outside the new subnet: refused with 6 unless --force.
    void addressDoubtsNeedForce()
    {
        const qsizetype setsBefore = m_sim->events(QStringLiteral("SET")).size();
        Run r = runCorvanectl({"discover", "--json"});
        QCOMPARE(r.exitCode, 0);
        // The address is taken from a search because this test did not assign it; a fixed value
        // would tie it to the simulator's numbering.
        QString wirelessIp;
        for (const QJsonValue &v : QJsonDocument::fromJson(r.out.toUtf8()).array())
            if (v.toObject().value("mac").toString() == kWirelessMac)
                wirelessIp = v.toObject().value("ip").toString();
        QVERIFY(!wirelessIp.isEmpty());
        // Exit 6 marks a doubt the user may override, unlike the 2 of a value that is wrong in
        // itself.
        r = runCorvanectl({"set", kWiredMac, "--manual", "--ip", wirelessIp});
        QCOMPARE(r.exitCode, 6);
        QVERIFY2(r.err.contains(QStringLiteral("the printer %1 already uses %2").arg(kWirelessMac, wirelessIp)),
                 qPrintable(r.err));
        r = runCorvanectl({"set", kWiredMac, "--manual", "--ip", "10.250.1.77", "--gateway", "10.250.5.1"});
        QCOMPARE(r.exitCode, 6);
        QVERIFY2(r.err.contains(QStringLiteral("outside the subnet")), qPrintable(r.err));
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), setsBefore);
        // The same values as in the refused run, now sent. The wired printer keeps this gateway
        // outside its subnet, which is why badSubnetMasksNeedForce() later needs --force even for
        // a good mask.
        r = runCorvanectl({"set", kWiredMac, "--manual", "--ip", "10.250.1.77", "--gateway", "10.250.5.1", "--force"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), setsBefore + 1);
    }

    // A subnet mask that is not ones followed by zeros is refused with the
    // reason (exit 2, also with --check, and as a batch row) and sent only
    // with --force; the printer's own such mask then stops a port change
    // until a good one is given.
    void badSubnetMasksNeedForce()
    {
        // Asks for the wired printer's mask by a fresh search, so it shows what the printer holds
        // and not what was sent. If the printer is missing the result is a null string, which
        // matches none of the masks compared below.
        const auto wiredSubnet = [] {
            const Run r = runCorvanectl({"discover", "--json"});
            for (const QJsonValue &v : QJsonDocument::fromJson(r.out.toUtf8()).array())
                if (v.toObject().value("mac").toString() == kWiredMac)
                    return v.toObject().value("subnet").toString();
            return QString();
        };
        const QString before = wiredSubnet();
        // Settles the starting point: the value is also what the test restores at its end.
        QCOMPARE(before, QStringLiteral("255.255.255.0"));
        const qsizetype sets = m_sim->events(QStringLiteral("SET")).size();
        const QString rule = QStringLiteral(" cannot be used: a subnet mask is one or more 1 bits followed by 0 "
                                            "bits, such as 255.255.255.0 (--force sends anyway)");
        const struct
        {
            QStringList options;
            QString mask;
        } refused[] = {{{"--mask", "255.0.255.0"}, "255.0.255.0"},
                       {{"--mask", "1.2.3.4", "--check"}, "1.2.3.4"},
                       {{"--mask", "0.0.0.0", "--check", "--json"}, "0.0.0.0"}};
        for (const auto &c : refused) {
            const Run r = runCorvanectl(QStringList{"set", kWiredMac} + c.options);
            QCOMPARE(r.exitCode, 2);
            QCOMPARE(r.err, QStringLiteral("corvanectl set: the subnet mask ") + c.mask + rule + u'\n');
            // With --json the fault also appears as an object on standard output, even when only
            // --check was asked for.
            QVERIFY2(c.options.contains(QStringLiteral("--json")) ? r.out.startsWith(QStringLiteral("{\"error\":{\"exitCode\":2,"))
                                                                 : r.out.isEmpty(),
                     qPrintable(r.out));
        }
        // The column is called "subnet" here and "mask" in other batch tests; the program takes
        // either name.
        BatchFile file("mac,subnet\n" + kWiredMac.toUtf8() + ",255.0.255.0\n");
        Run r = runCorvanectl({"set", "--batch", file.path, "--check"});
        // A batch with a refused row ends with 7, while the same fault in a single set ends with
        // 2.
        QCOMPARE(r.exitCode, 7);
        QVERIFY(sameLines(r.out, batchLine(2, 1, kWiredMac, QStringLiteral("refused: the subnet mask 255.0.255.0") + rule)
                                     + QStringLiteral("\n1 row checked, nothing sent: 0 would be set, 0 unchanged, 1 "
                                                      "refused, 0 not found\n")));
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), sets);

        // Puts the bad mask on the printer on purpose; the next step needs a printer whose own
        // mask breaks the rule.
        r = runCorvanectl({"set", kWiredMac, "--mask", "255.0.255.0", "--force"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), sets + 1);
        QCOMPARE(wiredSubnet(), QStringLiteral("255.0.255.0"));
        // Only the port is given, yet the run is refused, and the message blames the printer's own
        // mask and not an argument.
        r = runCorvanectl({"set", kWiredMac, "--port", "9107"});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err, QStringLiteral("corvanectl set: the printer's own subnet mask 255.0.255.0") + rule + u'\n');
        // A good mask mends it (the printer's gateway lies outside its
        // earlier test subnet, hence --force).
        r = runCorvanectl({"set", kWiredMac, "--mask", before, "--force"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(wiredSubnet(), before);
        // Two sends in total, the forced bad mask and the restored good one. The refused port
        // change between them added none.
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), sets + 2);
    }

    // A file that cannot be used as a whole is refused before anything is
    // searched or sent; the message names the file and the fault.
    void batchFileRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // null: no file at the path
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown column") << QByteArray("mac,port,speed\n02:C0:06:00:00:00,9101,1\n")
                                        << "line 1: unknown column 'speed' (the columns are mac, dhcp, ip, subnet, "
                                           "gateway, port, inactivity, name; those of discover --csv that set nothing "
                                           "are ignored); nothing was sent";
        // The rows cannot be assigned to printers without this column, so the whole file is
        // refused instead of each row.
        QTest::newRow("no mac column") << QByteArray("port\n9101\n")
                                       << "line 1: the header has no column 'mac' (the columns are mac, dhcp, ip, "
                                          "subnet, gateway, port, inactivity, name); nothing was sent";
        QTest::newRow("quote not closed after good rows")
            << QByteArray("mac,port\n02:C0:06:00:00:00,9101\n\"02:C0:06:01:00:00,9102\n")
            << "line 3: a quoted field is not closed; nothing was sent";
        // A null array, not an empty one: batchFileRefused() tells the two apart and deletes the
        // file.
        QTest::newRow("missing file") << QByteArray() << "No such file or directory; nothing was sent";
    }
    // The same checks for "-", standard input: its faults name "-".
    void batchFromStandardInputRefused()
    {
        const int finds = m_sim->events(QStringLiteral("FIND")).size();
        // The array is not null, so runCorvanectl() writes it to the program's standard input and
        // closes it.
        const Run r = runCorvanectl({"set", "--batch", "-"}, QString(), QByteArray("port\n9101\n"));
        QCOMPARE(r.exitCode, 15);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith(QStringLiteral("corvanectl set: -: line 1: the header has no column 'mac'")),
                 qPrintable(r.err));
        QCOMPARE(m_sim->events(QStringLiteral("FIND")).size(), finds);
    }
    // Every fault of a file as a whole ends with 15, different from the 7 of a usable file with
    // bad rows in it. The printers must see neither a search nor a setting.
    void batchFileRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        BatchFile file(bytes);
        // BatchFile has created an empty file even for null bytes, so the missing file has to be
        // made by deleting it.
        if (bytes.isNull())
            QFile::remove(file.path);
        const int finds = m_sim->events(QStringLiteral("FIND")).size();
        const int sets = m_sim->events(QStringLiteral("SET")).size();
        const Run r = runCorvanectl({"set", "--batch", file.path});
        QCOMPARE(r.exitCode, 15);
        QVERIFY(r.out.isEmpty());
        // The beginning names the path, which changes with each run; the end carries the fixed
        // message from the table.
        QVERIFY2(r.err.startsWith(QStringLiteral("corvanectl set: %1: ").arg(file.path)), qPrintable(r.err));
        QVERIFY2(r.err.endsWith(message + u'\n'), qPrintable(r.err));
        QCOMPARE(m_sim->events(QStringLiteral("FIND")).size(), finds); // nothing searched
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), sets);
    }

    // A row is checked against the addresses the rows above it give: two
    // printers moved onto one address is a doubt that only --force passes.
    void batchRowsAboveAndForce_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("fromStandardInput"); // --batch -
        QTest::newRow("without --force") << false << false;
        QTest::newRow("with --force") << true << false;
        QTest::newRow("from standard input") << false << true;
    }
    void batchRowsAboveAndForce()
    {
        QFETCH(bool, force);
        QFETCH(bool, fromStandardInput);
        const QByteArray rows = "mac,dhcp,ip,mask,gateway\n" + kWiredMac.toUtf8()
            + ",no,10.250.1.200,255.255.255.0,10.250.1.1\n" + kWirelessMac.toUtf8()
            + ",no,10.250.1.200,255.255.255.0,10.250.1.1\n";
        BatchFile file(rows);
        // --check is on in all three cases, so even the forced run sends nothing and the shared
        // simulator stays as it was.
        QStringList args{"set", "--batch", fromStandardInput ? QStringLiteral("-") : file.path, "--check"};
        if (force)
            args << "--force";
        const int sets = m_sim->events(QStringLiteral("SET")).size();
        // For the file cases the null array leaves standard input untouched; for "-" the same rows
        // go in through it.
        const Run r = runCorvanectl(args, QString(), fromStandardInput ? rows : QByteArray());
        QCOMPARE(r.exitCode, force ? 0 : 7);
        // The message says the wired printer "already uses" the address although it was only given
        // to it one row earlier: the rows above count as if they had been carried out.
        const QString second = force ? QStringLiteral("would be set (on 10.250.1.1)")
                                     : QStringLiteral("refused: the printer %1 already uses 10.250.1.200 (--force sends "
                                                      "anyway)")
                                           .arg(kWiredMac);
        QVERIFY(sameLines(r.out, batchLine(2, 1, kWiredMac, QStringLiteral("would be set (on 10.250.1.1)")) + u'\n'
                                     + batchLine(3, 1, kWirelessMac, second) + u'\n'
                                     + (force ? QStringLiteral("2 rows checked, nothing sent: 2 would be set, 0 "
                                                               "unchanged, 0 refused, 0 not found\n")
                                              : QStringLiteral("2 rows checked, nothing sent: 1 would be set, 0 "
                                                               "unchanged, 1 refused, 0 not found\n"))));
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), sets);
    }

    // --json: one object per row in file order, nothing else on stdout.
    void batchJson()
    {
        const QByteArray rows = "mac,dhcp,ip,mask,gateway,port\n" + kWiredMac.toUtf8()
            + ",no,10.250.1.200,255.255.255.0,10.250.1.1,\n" + kWirelessMac.toUtf8()
            + ",no,10.250.1.200,255.255.255.0,10.250.1.1,\n02:C0:06:7F:00:00,,,,,9101\n" + kWiredMac.toUtf8()
            + ",,,,,99999\n";
        const int sets = m_sim->events(QStringLiteral("SET")).size();
        const Run r = runCorvanectl({"set", "--batch", "-", "--check", "--json"}, QString(), rows);
        QCOMPARE(r.exitCode, 7);
        QJsonParseError error{};
        const QJsonArray a = QJsonDocument::fromJson(r.out.toUtf8(), &error).array();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(r.out));
        QCOMPARE(a.size(), 4);
        const QJsonObject first = a.at(0).toObject();
        QCOMPARE(first.value("line").toInt(), 2);
        QCOMPARE(first.value("mac").toString(), kWiredMac);
        QCOMPARE(first.value("outcome").toString(), QStringLiteral("would be set"));
        // The default of true makes a missing key fail; a plain toBool() would give false and hide
        // it.
        QCOMPARE(first.value("sent").toBool(true), false);
        QCOMPARE(first.value("interfaceAddress").toString(), QStringLiteral("10.250.1.1"));
        // Only the cells that were filled in appear here. The empty port cell leaves no key, and
        // the column "mask" comes out under the name "subnet".
        QCOMPARE(first.value("asked").toObject(),
                 (QJsonObject{{"dhcp", false}, {"ip", "10.250.1.200"}, {"subnet", "255.255.255.0"}, {"gateway", "10.250.1.1"}}));
        QVERIFY(!first.contains("reason"));
        const QJsonObject second = a.at(1).toObject();
        QCOMPARE(second.value("outcome").toString(), QStringLiteral("refused"));
        QCOMPARE(second.value("reason").toString(),
                 QStringLiteral("the printer %1 already uses 10.250.1.200 (--force sends anyway)").arg(kWiredMac));
        QCOMPARE(a.at(2).toObject().value("outcome").toString(), QStringLiteral("not found"));
        // The request is reported even for a printer that was not found.
        QCOMPARE(a.at(2).toObject().value("asked").toObject(), (QJsonObject{{"port", 9101}}));
        const QJsonObject bad = a.at(3).toObject();
        QCOMPARE(bad.value("outcome").toString(), QStringLiteral("refused"));
        // Requires the reason to quote the faulty value, so the user can find it in the row.
        QVERIFY2(bad.value("reason").toString().contains("99999"), qPrintable(bad.value("reason").toString()));
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), sets);
    }

    // On a terminal a search shows the printers found so far and a batch
    // the rows done, on one line of standard error that is erased at the
    // end; the output is what it is on a pipe, where nothing else is said.
    void progressOnTerminal()
    {
        Simulator sim({"--id", "9", "--device", testnet::printerDevice(0), "--wired", "3", "--wireless", "0"});
        QVERIFY(sim.ok());
        const QString corvanectl = testnet::binary(QStringLiteral("corvanectl"));
        // The "s?" lets a moment with a single printer found match too.
        const QRegularExpression searching(QStringLiteral("^Searching: \\d+ printers? found so far$"));

        // Only standard error is on a terminal; standard output is captured apart from it, which
        // allows the comparison with a piped run below.
        const TerminalRun discover = RunWithTerminalStderr(corvanectl, {"discover"});
        QCOMPARE(discover.exitCode, 0);
        QVERIFY2(!DrawnLines(discover.terminal, searching).isEmpty(), discover.terminal.constData());
        // The progress line was drawn at some time, as checked above, but in the end each line
        // left on the screen must be empty.
        for (const QString &line : ScreenLines(discover.terminal))
            QVERIFY2(line.isEmpty(), discover.terminal.constData());
        const Run piped = runCorvanectl({"discover"});
        QCOMPARE(piped.err, QString());
        // The list must not depend on whether someone watches the progress, down to the order of
        // the printers.
        QVERIFY(sameLines(QString::fromUtf8(discover.out), piped.out));
        const TerminalRun quiet = RunWithTerminalStderr(corvanectl, {"discover", "--quiet"});
        QCOMPARE(quiet.exitCode, 0);
        // --quiet leaves not a single byte on the terminal, so no erasing sequences either.
        QCOMPARE(quiet.terminal, QByteArray());

        // Three printers the simulator has and one, with 7F as its kind byte, that it does not
        // have.
        BatchFile file("mac,inactivity\n02:C0:09:00:00:00,21\n02:C0:09:00:00:01,22\n02:C0:09:00:00:02,23\n"
                       "02:C0:09:7F:00:00,24\n");
        const TerminalRun batch = RunWithTerminalStderr(corvanectl, {"set", "--batch", file.path});
        QCOMPARE(batch.exitCode, 7);   // the last row's printer is not there
        QVERIFY2(!DrawnLines(batch.terminal, searching).isEmpty(), batch.terminal.constData());
        // Four rows in all: the row that finds no printer is part of the total too.
        const QStringList rows =
            DrawnLines(batch.terminal, QRegularExpression(QStringLiteral("^Setting: \\d of 4 rows done$")));
        QVERIFY2(!rows.isEmpty(), batch.terminal.constData());
        for (const QString &line : ScreenLines(batch.terminal))
            QVERIFY2(line.isEmpty(), batch.terminal.constData());
        const QString out = QString::fromUtf8(batch.out);
        // A carriage return would mean that part of the progress line had ended up in the output.
        QVERIFY2(!out.contains(u'\r') && out.endsWith(QStringLiteral(
                     "4 rows: 3 set (3 confirmed, 0 not confirmed), 0 unchanged, 0 refused, 1 not found, 0 failed\n")),
                 qPrintable(out));
        QCOMPARE(sim.events(QStringLiteral("SET")).size(), 3);
    }

    // A reader of the output that stops after the first line does not
    // stop the batch between two printers of one interface.
    void batchOutputGoneMidway()
    {
        Simulator sim({"--id", "8", "--device", testnet::printerDevice(0), "--wired", "3", "--wireless", "0"});
        QVERIFY(sim.ok());
        BatchFile file("mac,inactivity\n02:C0:08:00:00:00,10\n02:C0:08:00:00:01,11\n02:C0:08:00:00:02,12\n");
        QProcess p;
        // head takes one byte and exits, so later writes of corvanectl meet a closed pipe.
        // PIPESTATUS[0] is the exit code of corvanectl itself, where $? would be that of head; it
        // is a bash feature, hence bash and not sh.
        p.start(QStringLiteral("bash"),
                {"-c", QStringLiteral("'%1' set --batch '%2' | head -c 1 >/dev/null; echo \"${PIPESTATUS[0]}\"")
                           .arg(testnet::binary(QStringLiteral("corvanectl")), file.path)});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("0"));
        // All three printers were set, though the reader was gone before the batch ended.
        QCOMPARE(sim.events(QStringLiteral("SET")).size(), 3);
    }

    // 200 printers on two interfaces set from one file: rows set (one
    // printer never confirms), unchanged, refused before and after the
    // search, for printers nobody has, and one row that is not a printer at
    // all. --check first, which sends nothing; then the batch; then the
    // printers as a new search finds them; then the same settings again,
    // now all unchanged.
    void batchOfTwoHundred()
    {
        struct Printer
        {
            // 'kind' is 0 for wired and 1 for wireless, the same number as in the MAC address; 'i'
            // counts from 0 within one kind of one simulator.
            int sim, kind, i;
            QString mac, ip;
        };
        // Simulator 21 on the first link, 22 on the second: 50 wired and 50
        // wireless each, addresses from 10.250.0.10 and 10.250.1.10 (wireless
        // 8 higher in the third byte).
        const QString silentMac = QStringLiteral("02:C0:16:00:00:01"); // simulator 22, wired 1
        // The ids are decimal here but appear in hex in the addresses: 21 becomes 15 and 22
        // becomes 16.
        Simulator first({"--id", "21", "--device", testnet::printerDevice(0), "--wired", "50", "--wireless", "50",
                         "--ip-base", "10.250.0.10"});
        Simulator second({"--id", "22", "--device", testnet::printerDevice(1), "--wired", "50", "--wireless", "50",
                          "--ip-base", "10.250.1.10", "--no-confirm-for", silentMac});
        QVERIFY(first.ok() && second.ok());
        QList<Printer> printers;
        for (int sim : {21, 22})
            for (int kind : {0, 1})
                for (int i = 0; i < 50; ++i)
                    printers.append({sim, kind, i, QString::asprintf("02:C0:%02X:%02X:00:%02X", sim, kind, i),
                                     QStringLiteral("10.250.%1.%2").arg((sim - 21) + 8 * kind).arg(10 + i)});

        // The file and, for every row, the line it must print and what a
        // search must find afterwards.
        struct Expected
        {
            QString mac, text;   // text with "SET-ON" for the interface address
            int sends = 0;       // SET events at the printer
            // Left empty for rows that set nothing; only the keys named here are compared with the
            // later search.
            QJsonObject after;   // fields a later search shows (set rows only)
        };
        QList<Expected> expected;
        QByteArray file = corvanectl::csv::Record({"mac", "dhcp", "ip", "mask", "gateway", "port", "inactivity", "name"})
                              .toUtf8();
        QList<int> lines;     // line of each row
        int line = 2;
        // Adds one row to the file, its starting line and its expectation together, so that
        // 'lines' and 'expected' share one index. The line counter grows by one plus the line
        // breaks inside the cells: a name with one break takes two lines, and the next row is
        // numbered two higher.
        const auto addRow = [&](const QStringList &cells, const Expected &e) {
            file += corvanectl::csv::Record(cells).toUtf8();
            lines << line;
            line += 1 + int(cells.join(QString()).count(u'\n'));
            expected << e;
        };
        const QString reserved = QStringLiteral("Invalid Port Number (443): 21, 23, 25, 80, 443 and 3318 are reserved");
        for (qsizetype k = 0; k < printers.size(); ++k) {
            const Printer &p = printers.at(k);
            const QString link = QStringLiteral("10.250.%1").arg(p.sim - 21);
            // The default is a row that is set and confirmed at once; the branches below replace
            // it for other outcomes.
            Expected e{p.mac, QStringLiteral("SET-ON"), 1, {}};
            QStringList cells{p.mac.toLower(), "", "", "", "", "", "", ""};
            // The order of the branches counts, since the first match wins. Of each group of 50,
            // the indexes ending in 3 and in 5 take five rows each.
            if (p.i % 10 == 3) { // the values the printer has
                // The port and inactivity the simulator starts with, so the row asks for values
                // already in place.
                cells[5] = "9100";
                cells[6] = "300";
                e = {p.mac, "unchanged: the values equal the printer's, nothing sent", 0, {}};
            } else if (p.i % 10 == 5) { // refused before the search
                cells[5] = "443";
                e = {p.mac, "refused: " + reserved, 0, {}};
            } else if (p.i == 7 && p.kind == 0) { // refused by what the search found
                cells[7] = "Name";
                e = {p.mac, QStringLiteral("refused: printer %1 has no system name to set").arg(p.mac), 0, {}};
            } else if (p.i == 8) { // the address of the next printer
                cells[1] = "no";
                // Always within range: the index is 8 in a group of 50, so the next entry is index
                // 9 of the same group. For simulator 21, wired, that is 10.250.0.19.
                cells[2] = printers.at(k + 1).ip;
                e = {p.mac,
                     QStringLiteral("refused: the printer %1 already uses %2 (--force sends anyway)")
                         .arg(printers.at(k + 1).mac, cells[2]),
                     0, {}};
            } else if (p.i == 9) { // a gateway outside the subnet
                cells[1] = "no";
                cells[2] = link + ".240";
                cells[4] = "10.99.0.1";
                e = {p.mac,
                     QStringLiteral("refused: the gateway 10.99.0.1 is outside the subnet of %1.240 with the mask "
                                    "255.255.255.0 (--force sends anyway)")
                         .arg(link),
                     0, {}};
            } else if (p.i == 11) { // a new manual address
                // Capitalised, where other rows write "no": the yes/no values are accepted in
                // either form.
                cells[1] = "No";
                // Wired and wireless printers of one link get .150 and .151. With one address for
                // both, the second row would be refused as a clash.
                cells[2] = QStringLiteral("%1.%2").arg(link).arg(150 + p.kind);
                cells[3] = "255.255.255.0";
                cells[4] = link + ".1";
                e.after = {{"ip", cells[2]}, {"dhcp", false}, {"gateway", cells[4]}, {"port", 9100}};
            } else if (p.i == 12) {
                cells[1] = "yes";
                // The address the simulator reports once DHCP is on, whatever it had before.
                e.after = {{"ip", "192.168.192.123"}, {"dhcp", true}, {"port", 9100}};
            } else {
                // Port and inactivity are derived from the index, so values given to the wrong
                // printer would show: index 49 gets port 9249 and inactivity 490.
                const int port = 9200 + p.i;
                cells[5] = QString::number(port);
                cells[6] = QString::number(p.i * 10);
                e.after = {{"port", port}, {"inactivity", p.i * 10}, {"ip", p.ip}};
                if (p.kind == 1 && p.i % 4 == 0) {
                    // Names that need quoting; one runs over two lines, and
                    // a line break is a control character no printer takes:
                    // that row is refused, the next ones keep their lines.
                    cells[7] = p.i == 20 ? QStringLiteral("Süd, \"Halle\"\nTor %1").arg(p.i)
                                         : QStringLiteral("Süd, \"Halle\" %1").arg(p.i);
                    e.after.insert("name", cells[7]);
                    // Replaces the whole expectation, including the name just entered in 'after',
                    // because this row sets nothing. The line break is character 13 counting from
                    // 1: Süd, "Halle" has 12.
                    if (p.i == 20)
                        e = {p.mac,
                             QStringLiteral("refused: the system name 'Süd, \"Halle\"\\nTor 20' holds the control "
                                            "character \\n at position 13; printers take no control characters"),
                             0, {}};
                }
            }
            // The silent printer is sent to twice and then reported as not confirmed. Its 'after'
            // values stay in place: it takes the setting and only fails to answer.
            if (p.mac == silentMac)
                e.sends = 2;
            addRow(cells, e);
        }
        // Rows for printers nobody has, a row that is not a printer, a
        // printer named twice: each stops nothing.
        addRow({"02:C0:15:00:01:00", "", "", "", "", "9101", "", ""},
               {"02:C0:15:00:01:00", "not found: no printer with this MAC address answered", 0, {}});
        // Simulator id 23 would be 17 in hex, and none is running.
        addRow({"02:C0:17:00:00:00", "", "", "", "", "9101", "", ""},
               {"02:C0:17:00:00:00", "not found: no printer with this MAC address answered", 0, {}});
        addRow({"02:C0:15", "", "", "", "", "9101", "", ""},
               {"02:C0:15", "refused: '02:C0:15' is not a MAC address (like 00:1A:2B:3C:4D:5E)", 0, {}});
        // Written with dashes and in lower case, yet recognised as the printer of the first row,
        // and printed in the usual form with colons.
        addRow({"02-c0-15-00-00-00", "", "", "", "", "9300", "", ""},
               {"02:C0:15:00:00:00", QStringLiteral("refused: line %1 names this printer already (one row per printer)")
                                         .arg(lines.first()),
                0, {}});
        const int width = int(QString::number(lines.last()).size());
        // Builds the expected rows for either mode from the same table; the modes differ only in
        // rows to be set, and the refused, unchanged and missing ones must read alike in both.
        const auto outputOf = [&](bool check) {
            QString text;
            for (qsizetype r = 0; r < expected.size(); ++r) {
                QString t = expected.at(r).text;
                if (t == QLatin1String("SET-ON")) {
                    // Characters 6 and 7 of the address are the simulator's id in hex: 15 is on
                    // the first link, 16 on the second.
                    const QString on = QStringLiteral("10.250.%1.1").arg(expected.at(r).mac.mid(6, 2) == "15" ? 0 : 1);
                    t = check ? QStringLiteral("would be set (on %1)").arg(on)
                              : QStringLiteral("set on %1: %2").arg(on, expected.at(r).sends == 2
                                                                            ? QStringLiteral("not confirmed (2 sends)")
                                                                            : QStringLiteral("confirmed (1 send)"));
                }
                text += batchLine(lines.at(r), width, expected.at(r).mac, t) + u'\n';
            }
            return text;
        };
        int toSet = 0, unchanged = 0, refused = 0, notFound = 0;
        for (const Expected &e : expected) {
            if (e.text == QLatin1String("SET-ON"))
                ++toSet;
            else if (e.text.startsWith(QLatin1String("unchanged")))
                ++unchanged;
            else if (e.text.startsWith(QLatin1String("refused")))
                ++refused;
            else
                ++notFound;
        }
        // The summaries below are computed from the same table as the rows, so this fixed number
        // guards the table itself. Of 200 printers, 20 are unchanged, 20 have the reserved port, 2
        // a name on a wired printer, 4 a taken address, 4 a foreign gateway and 2 a name over two
        // lines, which leaves 148.
        QCOMPARE(toSet, 148); // the two names over two lines are refused
        BatchFile batch(file);

        // --check: the same lines as far as they are known before sending.
        QElapsedTimer t;
        t.start();
        Run r = runCorvanectl({"set", "--check", "--batch", batch.path});
        const qint64 checkMs = t.elapsed();
        QCOMPARE(r.exitCode, 7);
        // On a pipe no progress is written, so standard error has to be empty even though rows
        // were refused.
        QCOMPARE(r.err, QString());
        QVERIFY(sameLines(r.out, outputOf(true)
                            + QStringLiteral("%1 rows checked, nothing sent: %2 would be set, %3 unchanged, %4 "
                                             "refused, %5 not found\n")
                                  .arg(expected.size())
                                  .arg(toSet)
                                  .arg(unchanged)
                                  .arg(refused)
                                  .arg(notFound)));
        QCOMPARE(first.events(QStringLiteral("SET")).size() + second.events(QStringLiteral("SET")).size(), 0);

        t.restart();
        r = runCorvanectl({"set", "--batch", batch.path});
        const qint64 batchMs = t.elapsed();
        QCOMPARE(r.exitCode, 7);
        QCOMPARE(r.err, QString());
        // All but the one silent printer confirm, so 147 of the 148. It still counts as set, not
        // as failed.
        QVERIFY(sameLines(r.out, outputOf(false)
                            + QStringLiteral("%1 rows: %2 set (%3 confirmed, 1 not confirmed), %4 unchanged, %5 "
                                             "refused, %6 not found, 0 failed\n")
                                  .arg(expected.size())
                                  .arg(toSet)
                                  .arg(toSet - 1)
                                  .arg(unchanged)
                                  .arg(refused)
                                  .arg(notFound)));
        // The times are only printed; no limit is checked, so a slow machine does not fail the
        // test.
        qInfo("200 printers: --check %lld ms, batch %lld ms (%d settings)", checkMs, batchMs, toSet);

        // Each printer got its command as often as its row said, and only
        // its own: "SET wired MAC ...".
        QMap<QString, int> sends;
        // Counts the events of both simulators by their third word, the MAC address; section()
        // counts from 0, hence the 2.
        for (const Simulator *sim : {&first, &second})
            for (const QString &event : sim->events(QStringLiteral("SET")))
                ++sends[event.section(u' ', 2, 2)];
        QMap<QString, int> expectedSends;
        // Rows without a send are left out, not entered as 0: a printer that got nothing has no
        // entry in 'sends', and the maps must be equal key for key.
        for (const Expected &e : expected)
            if (e.sends > 0)
                expectedSends[e.mac] += e.sends;
        QCOMPARE(sends, expectedSends);

        // A new search finds the new values.
        r = runCorvanectl({"discover", "--json"});
        QCOMPARE(r.exitCode, 0);
        QMap<QString, QJsonObject> found;
        for (const QJsonValue &v : QJsonDocument::fromJson(r.out.toUtf8()).array())
            found.insert(v.toObject().value("mac").toString(), v.toObject());
        // A printer missing from the search gives an empty object, whose undefined value differs
        // from each expected one, so it is reported too.
        for (const Expected &e : expected) {
            for (auto it = e.after.constBegin(); it != e.after.constEnd(); ++it)
                QVERIFY2(found.value(e.mac).value(it.key()) == it.value(),
                         qPrintable(QStringLiteral("%1 %2: %3").arg(e.mac, it.key(),
                                                                     QString::fromUtf8(QJsonDocument(found.value(e.mac)).toJson()))));
        }

        // The rows that were set, again: now every one is unchanged, and a
        // file without a bad row ends with 0.
        QByteArray again = file.left(file.indexOf('\n') + 1);
        QList<corvanectl::csv::ReadRecord> rows;
        QString error;
        // Parsed into records and not split at line ends, because the two names with a line break
        // would shift every later row.
        QVERIFY(corvanectl::csv::Read(file, &rows, &error));
        int againRows = 0;
        for (qsizetype k = 0; k < expected.size(); ++k) {
            // Leaves out all rows whose 'after' has a "dhcp" key, which covers both index 11 and
            // index 12 of each group. Of the 148 rows set, 8 drop out and 140 remain.
            if (expected.at(k).text != QLatin1String("SET-ON") || expected.at(k).after.contains("dhcp"))
                continue; // a DHCP printer reports its own address, not the one sent
            // Record 0 is the header, so the row of expected entry k is record k + 1.
            again += corvanectl::csv::Record(rows.at(k + 1).fields).toUtf8();
            ++againRows;
        }
        BatchFile settled(again);
        const int setsBefore = int(first.events(QStringLiteral("SET")).size() + second.events(QStringLiteral("SET")).size());
        r = runCorvanectl({"set", "--batch", settled.path});
        // 0 where the full file gave 7: the refused and missing rows made the difference, not the
        // number of rows.
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.endsWith(QStringLiteral("%1 rows: 0 set (0 confirmed, 0 not confirmed), %1 unchanged, 0 refused, "
                                               "0 not found, 0 failed\n")
                                    .arg(againRows)),
                 qPrintable(r.out.right(300)));
        // The silent printer's row is among these and counts as unchanged too, so not even that
        // one is sent to again.
        QCOMPARE(int(first.events(QStringLiteral("SET")).size() + second.events(QStringLiteral("SET")).size()), setsBefore);
    }
};

// Runs with a QCoreApplication, enough for processes and events, so no display is needed. The
// class is declared in this source file, so its moc output has to be included below.
QTEST_GUILESS_MAIN(TestCorvanectlNet)
#include "tst_corvanectl_net.moc"
