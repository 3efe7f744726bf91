// corvanectl set --batch without a printer or a network: the command line
// of a batch, the files refused as a whole, and each row read into the
// request set would make of the same options (or the reason it is
// refused), the other rows unaffected.

#include "CommandDefinitions.h"
#include "ListedRecord.h"
#include "SetBatch.h"
#include "SetRequest.h"
#include "SettingPlan.h"

#include "NetworkRecords.h"

#include <QtTest>

using namespace corvanectl;
using Outcome = CommandLine::Outcome;

namespace {

// Checks batch setting in three stages: ParseSetArguments on the command line, ParseSetBatch on
// the bytes of a file, and PlanSetBatch or PlanSetting against a search result built in memory.
// The data functions hold input and expected text, and describe() and outcomeText() turn requests
// and plans into single strings, so one comparison covers many fields and a failure shows them
// together. searchView() and kDiscoverList describe the same four printers, once as records and
// once as a listing. They have to be changed together, because a listing fed back unedited is
// expected to change nothing.
const QByteArray kHeader = "mac,dhcp,ip,subnet,gateway,port,inactivity,name\n";

// A request as one comparable line: what set would do with it.
QString describe(const SetRequest &r)
{
    // An address that was not given prints as a dash, which keeps it apart from one given as
    // 0.0.0.0. Port, inactivity and name below follow the same rule, so port 0 prints as 0.
    const auto address = [](const std::optional<std::array<quint8, 4>> &a) {
        return a ? AddressText(a->data()) : QStringLiteral("-");
    };
    // One arg() call with all eight texts substitutes in a single pass, so a name that itself held
    // %3 would come out unchanged. With neither addressing flag set the row reads keep: the
    // printer's own mode stays.
    return QStringLiteral("%1 %2 ip %3 mask %4 gateway %5 port %6 inactivity %7 name %8")
        .arg(r.macKey, r.wantDhcp ? QStringLiteral("dhcp") : r.wantManual ? QStringLiteral("manual") : QStringLiteral("keep"),
             address(r.ip), address(r.mask), address(r.gateway),
             r.port ? QString::number(*r.port) : QStringLiteral("-"),
             r.inactivity ? QString::number(*r.inactivity) : QStringLiteral("-"),
             r.name ? QStringLiteral("'%1'").arg(*r.name) : QStringLiteral("-"));
}

// The printers of one search: A wired, manual; B wireless on DHCP whose
// name a spreadsheet would run; C wireless, manual, its name not UTF-8;
// D wired, reporting DHCP with a value other than 1.
// Each at 10.250.0.(19 + its number).
template<typename Record>
void fill(Record &r, quint8 last, quint8 dhcp)
{
    // The sum is an int, and a braced initialiser refuses to narrow it, hence the cast. Printer 4
    // gets 10.250.0.23.
    const quint8 ip[4] = {10, 250, 0, quint8(19 + last)};
    FillListedRecord(r, last, dhcp, ip);
}

// Returns the printers in the order A, D, B, C, the order of the rows in kDiscoverList and of the
// expected outcomes further down. The number beside each record is what the list shows in its
// interface column: 0 for the wired ones, 1 for the wireless.
SearchView searchView()
{
    QList<ListedPrinter> printers;
    _ETHERNET_INFO_ a{};
    fill(a, 1, 0);
    printers.append({MakePrinterNetworkInfo(a, QStringLiteral("wired")), 0});
    _ETHERNET_INFO_ d{};
    // The 2 has to count as DHCP just as 1 does: the list shows D as true, and its unedited row
    // must still come out unchanged.
    fill(d, 4, 2);
    printers.append({MakePrinterNetworkInfo(d, QStringLiteral("wired")), 0});
    _WLAN_INFO_ b{};
    fill(b, 2, 1);
    // 0x90 is 144, which gives the 144.0 in the capability column of the list.
    b.Mask[0] = 0x90;
    // The 13 bytes are the text without its terminating zero; the record was zeroed by its braces
    // beforehand.
    std::memcpy(b.SystemName, "=HYPERLINK(1)", 13);
    printers.append({MakePrinterNetworkInfo(b, QStringLiteral("wireless")), 1});
    _WLAN_INFO_ c{};
    fill(c, 3, 0);
    c.Mask[0] = 0x90;
    // A lone E9 byte is not valid UTF-8. The list shows it as the replacement character, bytes EF
    // BF BD, so the cell read back differs from the bytes the printer holds and must still count
    // as unedited.
    std::memcpy(c.SystemName, "Caf\xE9", 4);
    printers.append({MakePrinterNetworkInfo(c, QStringLiteral("wireless")), 1});
    return ViewOf(printers);
}

// The search as discover --csv lists it (texts neutralised).
const QByteArray kDiscoverList =
    "mac,type,ip,subnet,gateway,port,dhcp,inactivity,http,firmware,baudrate,capability,name,interface,"
    "interfaceAddress\r\n"
    "02:C0:06:00:00:01,wired,10.250.0.20,255.255.255.0,10.250.0.1,9100,false,300,0,0.0,0,,,0,10.250.0.2\r\n"
    "02:C0:06:00:00:04,wired,10.250.0.23,255.255.255.0,10.250.0.1,9100,true,300,0,0.0,0,,,0,10.250.0.2\r\n"
    "02:C0:06:00:00:02,wireless,10.250.0.21,255.255.255.0,10.250.0.1,9100,true,300,0,0.0,0,144.0,"
    "'=HYPERLINK(1),1,10.251.0.2\r\n"
    "02:C0:06:00:00:03,wireless,10.250.0.22,255.255.255.0,10.250.0.1,9100,false,300,0,0.0,0,144.0,"
    "Caf\xEF\xBF\xBD,1,10.251.0.2\r\n";

// Refused and failed rows give the plan's own text, so the expected lists check the reason word
// for word and not just the kind. A value that no case names ends as an empty string, which
// matches none of the expected outcomes.
QString outcomeText(const SetBatchRowPlan &plan)
{
    switch (plan.outcome) {
    case SetBatchRowPlan::Set: return QStringLiteral("set");
    case SetBatchRowPlan::Unchanged: return QStringLiteral("unchanged");
    case SetBatchRowPlan::NotFound: return QStringLiteral("not found");
    case SetBatchRowPlan::Refused:
    case SetBatchRowPlan::Failed: return plan.text;
    }
    return {};
}

} // namespace

// The class has no data members: each test builds its own batch, view and plans, so the order of
// the slots does not matter.
class TestSetBatch : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error"); // empty: accepted
        // Tells whether the usage help goes with the error. A missing file name, or an argument
        // that cannot go with --batch, brings it; a file name given but empty brings the message
        // alone.
        QTest::addColumn<bool>("withHelp");
        // This column and the next count for accepted rows only; in the error rows false is a
        // filler that is not compared.
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("force");
        QTest::newRow("batch") << QStringList{"--batch", "a.csv"} << "" << false << false << false;
        QTest::newRow("check and force, = syntax") << QStringList{"--check", "--batch=a.csv", "--force"} << "" << false
                                                   << true << true;
        QTest::newRow("file name missing") << QStringList{"--batch"} << "--batch needs a file name" << true << false
                                           << false;
        QTest::newRow("file name empty") << QStringList{"--batch="} << "the file name after --batch is empty" << false
                                         << false << false;
        QTest::newRow("a MAC besides") << QStringList{"02:C0:06:00:00:00", "--batch", "a.csv"}
                                       << "'02:C0:06:00:00:00' cannot go with --batch: the file names the printers"
                                       << true << false << false;
        QTest::newRow("a value option besides") << QStringList{"--batch", "a.csv", "--port", "9100"}
                                                << "--port cannot go with --batch: give it as a column of the file"
                                                << true << false << false;
        QTest::newRow("manual besides") << QStringList{"--manual", "--batch", "a.csv"}
                                        << "--manual cannot go with --batch: give it as a column of the file" << true
                                        << false << false;
        QTest::newRow("json with a batch") << QStringList{"--batch", "a.csv", "--json"} << QString() << false
                                           << false << false;
    }
    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QFETCH(bool, withHelp);
        QFETCH(bool, check);
        QFETCH(bool, force);
        const SetParse p = ParseSetArguments(args);
        if (!error.isEmpty()) {
            QCOMPARE(p.outcome, Outcome::UsageError);
            QCOMPARE(p.error, error);
            QCOMPARE(p.withHelp, withHelp);
            // After a usage error the other fields of the parse are not looked at, so nothing here
            // relies on what they hold.
            return;
        }
        QVERIFY2(p.outcome == Outcome::Run, qPrintable(p.error));
        QCOMPARE(p.batchFile, QStringLiteral("a.csv"));
        QCOMPARE(p.check, check);
        QCOMPARE(p.request.force, force);
        // Taken from the arguments instead of a column, so it also checks that json stays off in
        // the accepted rows that do not ask for it.
        QCOMPARE(p.json, args.contains(QStringLiteral("--json")));
    }

    // Each column is named after the option it stands for, so the rules and
    // messages of that option apply.
    void columnsAreSetOptions()
    {
        const QStringList columns = SetBatchColumns();
        // The loop below skips the first column, so its place is checked here. It has no option to
        // match: on the command line the MAC is an argument without a name.
        QCOMPARE(columns.first(), QStringLiteral("mac"));
        for (const QString &column : columns.mid(1)) {
            // The one column whose name differs from its option: subnet stands for --mask.
            const QString option = column == QLatin1String("subnet") ? QStringLiteral("mask") : column;
            QVERIFY2(SetValueOptions().contains(option), qPrintable(column));
            // The names exist in two places, the list of value options and the command's
            // definition. A column has to be in both, so an option dropped from one of them shows
            // up here.
            bool listed = false;
            for (const OptionDefinition &o : SetCommandDefinition().options)
                listed = listed || o.name == option;
            QVERIFY2(listed, qPrintable(column));
        }
        // --manual is dhcp=no, --mask the column subnet (as discover names
        // it); every other value option has its column.
        for (const QString &option : SetValueOptions())
            QVERIFY2(option == QLatin1String("manual") || columns.contains(option == QLatin1String("mask")
                                                                                ? QStringLiteral("subnet")
                                                                                : option),
                     qPrintable(option));
    }

    void fileRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QString list = QStringLiteral("mac, dhcp, ip, subnet, gateway, port, inactivity, name");
        const QString columns = QStringLiteral("(the columns are %1)").arg(list);
        // The longer ending belongs to the unknown column message. The other header errors that
        // list the columns use the shorter one.
        const QString unknown = QStringLiteral(
            "(the columns are %1; those of discover --csv that set nothing are ignored)").arg(list);
        QTest::newRow("empty file") << QByteArray()
                                    << QStringLiteral("the file is empty; its first line names the columns (%1)").arg(list);
        // The mark is taken off before the file is judged, so a file of these three bytes gets the
        // same message as one of no bytes.
        QTest::newRow("only a byte order mark")
            << QByteArray("\xEF\xBB\xBF") << QStringLiteral("the file is empty; its first line names the columns (%1)").arg(list);
        QTest::newRow("unknown column") << QByteArray("mac,port,speed\nA,1,2\n")
                                        << "line 1: unknown column 'speed' " + unknown;
        // The capital S matters too: header names are compared without regard to case, so Subnet
        // still clashes with mask.
        QTest::newRow("subnet and its older name mask") << QByteArray("mac,mask,Subnet\n")
                                                        << "line 1: the columns 'subnet' and 'mask' both give the "
                                                           "subnet mask; keep one (discover --csv calls the "
                                                           "capability bytes 'capability')";
        QTest::newRow("force is no column") << QByteArray("mac,force\n") << "line 1: unknown column 'force' " + unknown;
        QTest::newRow("manual is no column") << QByteArray("mac,manual\n")
                                             << "line 1: unknown column 'manual' " + unknown;
        QByteArray manyRows = "mac\n";
        for (int i = 0; i < SET_BATCH_MAX_ROWS; ++i)
            manyRows += "\n";
        QTest::newRow("rows up to the limit, then one more")
            << manyRows + "02:C0:06:00:00:01\n"
            << QStringLiteral("line %1: more than %2 rows after the header; split the file")
                   .arg(SET_BATCH_MAX_ROWS + 2)
                   .arg(SET_BATCH_MAX_ROWS);
        // A line of as many commas as the column limit has one cell more than the limit, the
        // smallest row that is too long.
        QTest::newRow("a row of too many cells")
            << QByteArray("mac,port\n") + QByteArray(SET_BATCH_MAX_COLUMNS, ',') + "\n"
            << QStringLiteral("line 2: more than %1 cells in one row").arg(SET_BATCH_MAX_COLUMNS);
        QTest::newRow("column without a name") << QByteArray("mac,,port\n")
                                               << "line 1: column 2 of the header has no name " + columns;
        QTest::newRow("blank line first") << QByteArray("\nmac,port\n")
                                          << "line 1: column 1 of the header has no name " + columns;
        QTest::newRow("column twice, other case") << QByteArray("mac,port,Port\n")
                                                  << "line 1: the column 'port' comes twice";
        QTest::newRow("no mac column") << QByteArray("ip,port\n10.0.0.1,9100\n")
                                       << "line 1: the header has no column 'mac' " + columns;
        QTest::newRow("broken quote below good rows") << QByteArray("mac,port\nA,1\n\"B,2\n")
                                                      << "line 3: a quoted field is not closed";
        // The literal is split after FC because a hex escape takes every hex digit that follows,
        // and d is one.
        QTest::newRow("not UTF-8") << QByteArray("mac,name\nA,S\xFC" "d\n") << "line 2: the file is not UTF-8 text";
    }
    void fileRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        SetBatch batch;
        QString message;
        QVERIFY(!ParseSetBatch(bytes, &batch, &message));
        QCOMPARE(message, error);
    }

    // Rows read as set reads its options; a bad row is marked with the
    // reason set would give and the rows around it stay good.
    void rows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows"); // "line N: request" or "line N: refused: reason"
        // The MAC is written in lower case here and comes out in capitals, and port 0 is a value
        // that can be asked for, unlike an empty port cell.
        QTest::newRow("every column")
            << kHeader + "02:c0:06:00:00:01,no,10.250.0.9,255.255.0.0,10.250.0.254,0,3600,Drucker Ä\n"
            << QStringList{"line 2: 02:C0:06:00:00:01 manual ip 10.250.0.9 mask 255.255.0.0 gateway 10.250.0.254 "
                           "port 0 inactivity 3600 name 'Drucker Ä'"};
        // Seven commas make the eight cells that the header calls for. The MAC may be written with
        // dashes and comes out with colons.
        QTest::newRow("empty cells keep the printer's values")
            << kHeader + "02-C0-06-00-00-02,,,,,,,\n"
            << QStringList{"line 2: 02:C0:06:00:00:02 keep ip - mask - gateway - port - inactivity - name -"};
        // The blanks and capitals in the header are part of the case: column names are trimmed and
        // compared as loosely as the yes and no words below them.
        QTest::newRow("dhcp words, any case, blanks dropped")
            << QByteArray("Mac , DHCP\n02:C0:06:00:00:01, Yes \n02:C0:06:00:00:02,TRUE\n02:C0:06:00:00:03,no\n"
                          "02:C0:06:00:00:04,False\n02:C0:06:00:00:05,maybe\n")
            << QStringList{"line 2: 02:C0:06:00:00:01 dhcp ip - mask - gateway - port - inactivity - name -",
                           "line 3: 02:C0:06:00:00:02 dhcp ip - mask - gateway - port - inactivity - name -",
                           "line 4: 02:C0:06:00:00:03 manual ip - mask - gateway - port - inactivity - name -",
                           "line 5: 02:C0:06:00:00:04 manual ip - mask - gateway - port - inactivity - name -",
                           "line 6: refused: dhcp 'maybe' is neither yes nor no"};
        QTest::newRow("columns in any order, some of them")
            << QByteArray("port,mac\n9101,02:C0:06:00:00:01\r\n,02:C0:06:00:00:02\r\n")
            << QStringList{"line 2: 02:C0:06:00:00:01 keep ip - mask - gateway - port 9101 inactivity - name -",
                           "line 3: 02:C0:06:00:00:02 keep ip - mask - gateway - port - inactivity - name -"};
        QTest::newRow("bad rows between good ones")
            << QByteArray("mac,port,inactivity,ip,name\n"
                          "02:C0:06:00:00:01,9101,,,\n"
                          "02:C0:06:00:00:02,80,,,\n"
                          "02:C0:06:00:00:03,32768,,,\n"
                          "02:C0:06:00:00:04,,3601,,\n"
                          "02:C0:06:00:00:05,,,10.0.0,\n"
                          "02:C0:06:00:00,9101,,,\n"
                          ",9101,,,\n"
                          "02:C0:06:00:00:06,9101\n"
                          "02:C0:06:00:00:07,9101,,,,\n"
                          "02:C0:06:00:00:08,,,,\"" + QByteArray(65, 'n') + "\"\n"
                          "02:C0:06:00:00:09,9102,,,\n")
            << QStringList{"line 2: 02:C0:06:00:00:01 keep ip - mask - gateway - port 9101 inactivity - name -",
                           "line 3: refused: Invalid Port Number (80): 21, 23, 25, 80, 443 and 3318 are reserved",
                           "line 4: refused: port number '32768' is out of range: 0..32767",
                           "line 5: refused: inactivity time '3601' is out of range: 0..3600 seconds",
                           "line 6: refused: '10.0.0' is not an IPv4 address",
                           "line 7: refused: '02:C0:06:00:00' is not a MAC address (like 00:1A:2B:3C:4D:5E)",
                           "line 8: refused: the row has no MAC address",
                           "line 9: refused: the row has 2 cells, the header 5 columns",
                           "line 10: refused: the row has 6 cells, the header 5 columns",
                           "line 11: refused: SYSTEM NAME LENGTH ERROR (65): the name takes 1..64 bytes",
                           "line 12: 02:C0:06:00:00:09 keep ip - mask - gateway - port 9102 inactivity - name -"};
        QTest::newRow("empty rows skipped, lines counted")
            << QByteArray("mac,port\n\n , \n,\n02:C0:06:00:00:01,9101\n")
            << QStringList{"line 5: 02:C0:06:00:00:01 keep ip - mask - gateway - port 9101 inactivity - name -"};
        QTest::newRow("a name over two lines; the next row's line")
            << QByteArray("mac,name\n02:C0:06:00:00:01,\"Lager \"\"Süd\"\",\nTor 3\"\n02:C0:06:00:00:02,x\n")
            << QStringList{"line 2: 02:C0:06:00:00:01 keep ip - mask - gateway - port - inactivity - name 'Lager "
                           "\"Süd\",\nTor 3'",
                           "line 4: 02:C0:06:00:00:02 keep ip - mask - gateway - port - inactivity - name 'x'"};
        // Duplicates are found on the MAC after it has been brought to one form, so dashes and
        // small letters do not hide the repeat. The first row stays good.
        QTest::newRow("the same printer twice, written otherwise")
            << QByteArray("mac,port\n02:C0:06:00:00:01,9101\n02-c0-06-00-00-01,9102\n")
            << QStringList{"line 2: 02:C0:06:00:00:01 keep ip - mask - gateway - port 9101 inactivity - name -",
                           "line 3: refused: line 2 names this printer already (one row per printer)"};
        QTest::newRow("a refused row does not claim its printer")
            << QByteArray("mac,port\n02:C0:06:00:00:01,80\n02:C0:06:00:00:01,9102\n")
            << QStringList{"line 2: refused: Invalid Port Number (80): 21, 23, 25, 80, 443 and 3318 are reserved",
                           "line 3: 02:C0:06:00:00:01 keep ip - mask - gateway - port 9102 inactivity - name -"};
        // A file with no rows is read successfully and gives an empty list; having nothing to do
        // is not an error at this stage.
        QTest::newRow("header only") << QByteArray("mac,port\r\n") << QStringList{};
        QTest::newRow("the older name of subnet")
            << QByteArray("mac,mask\n02:C0:06:00:00:01,255.255.0.0\n")
            << QStringList{"line 2: 02:C0:06:00:00:01 keep ip - mask 255.255.0.0 gateway - port - inactivity - name -"};
        QTest::newRow("a discover list: its other columns ignored, neutralised names read back")
            << QByteArray("mac,type,ip,subnet,gateway,port,dhcp,inactivity,http,firmware,baudrate,capability,name,"
                          "interface,interfaceAddress\r\n"
                          "02:C0:06:00:00:01,wired,10.250.0.20,255.255.255.0,10.250.0.1,9100,false,300,0,1.2,3,,,"
                          "0,10.250.0.2\r\n"
                          "02:C0:06:00:00:02,wireless,10.250.0.21,255.255.255.0,10.250.0.1,9100,true,300,1,1.2,3,"
                          "144.0,'=HYPERLINK(1),0,10.250.0.2\r\n"
                          "02:C0:06:00:00:03,wireless,10.250.0.22,255.255.255.0,10.250.0.1,9100,false,300,1,1.2,3,"
                          "144.0,'quoted',0,10.250.0.2\r\n")
            << QStringList{"line 2: 02:C0:06:00:00:01 manual ip 10.250.0.20 mask 255.255.255.0 gateway 10.250.0.1 "
                           "port 9100 inactivity 300 name -",
                           "line 3: 02:C0:06:00:00:02 dhcp ip 10.250.0.21 mask 255.255.255.0 gateway 10.250.0.1 "
                           "port 9100 inactivity 300 name '=HYPERLINK(1)'",
                           "line 4: 02:C0:06:00:00:03 manual ip 10.250.0.22 mask 255.255.255.0 gateway 10.250.0.1 "
                           "port 9100 inactivity 300 name ''quoted''"};
    }
    void rows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        SetBatch batch;
        QString error;
        QVERIFY2(ParseSetBatch(bytes, &batch, &error), qPrintable(error));
        QStringList got;
        for (const SetBatchRow &row : std::as_const(batch.rows)) {
            // A row carries a reason exactly when it is not ok, so callers may test either one.
            QVERIFY(row.ok == row.error.isEmpty());
            got << QStringLiteral("line %1: %2").arg(row.line).arg(row.ok ? describe(row.request)
                                                                          : QStringLiteral("refused: ") + row.error);
            // Holds for refused rows as well: nothing in a file can switch force on, that is left
            // to the command line.
            QVERIFY(!row.request.force);
        }
        QCOMPARE(got, rows);
    }

    // A discover list fed back sets exactly the cells that were edited: a
    // cell left as the search showed it asks for nothing (a DHCP printer's
    // address, a neutralised name, a name that is not UTF-8), so unedited
    // rows are unchanged.
    void editedDiscoverList_data()
    {
        // The row number counts the header as 0, so A is 1, D is 2, B is 3 and C is 4. Number 5
        // lies past the listing and adds a row.
        QTest::addColumn<QList<QByteArrayList>>("edits"); // {row, old cell, new cell}
        QTest::addColumn<QStringList>("outcomes");        // A, D, B, C, then any added row
        QTest::newRow("as listed") << QList<QByteArrayList>{}
                                   << QStringList{"unchanged", "unchanged", "unchanged", "unchanged"};
        // The old text takes in the dhcp cell after the port, which pins the replacement to this
        // one place in the row.
        QTest::newRow("one port") << QList<QByteArrayList>{{"1", ",9100,false", ",9101,false"}}
                                  << QStringList{"set", "unchanged", "unchanged", "unchanged"};
        // The address is the one the printer already has, but turning DHCP off is a change in
        // itself, so the row is set.
        QTest::newRow("DHCP printer made manual at its address")
            << QList<QByteArrayList>{{"3", ",9100,true", ",9100,false"}}
            << QStringList{"unchanged", "unchanged", "set", "unchanged"};
        // The dhcp cell still agrees with the printer and so asks for nothing. What remains is a
        // new address alone, which a printer on DHCP cannot take.
        QTest::newRow("DHCP printer's address edited alone")
            << QList<QByteArrayList>{{"3", "10.250.0.21", "10.250.0.99"}}
            << QStringList{"unchanged", "unchanged",
                           "refused: --ip, --mask and --gateway need manual addressing (--manual)", "unchanged"};
        // Positions count from 1: after C, a and f the escape character is the fourth.
        QTest::newRow("a name with a control character")
            << QList<QByteArrayList>{{"4", "Caf\xEF\xBF\xBD", "\"Caf\x1b[2J\""}}
            << QStringList{"unchanged", "unchanged", "unchanged",
                           "refused: the system name 'Caf\\x1b[2J' holds the control character \\x1b at position 4; "
                           "printers take no control characters"};
        // The new address is the one C holds in the search, although C's own row asks for no
        // change.
        QTest::newRow("an address another row's printer has")
            << QList<QByteArrayList>{{"1", "10.250.0.20", "10.250.0.22"}}
            << QStringList{"refused: the printer 02:C0:06:00:00:03 already uses 10.250.0.22 (--force sends anyway)",
                           "unchanged", "unchanged", "unchanged"};
        // The added row has 15 cells like the listing, with 9101 in the sixth, the port. No
        // printer of the search has this MAC.
        QTest::newRow("a printer that did not answer")
            << QList<QByteArrayList>{{"5", "", "02:C0:06:00:00:09,,,,,9101,,,,,,,,,"}}
            << QStringList{"unchanged", "unchanged", "unchanged", "unchanged", "not found"};
    }
    void editedDiscoverList()
    {
        QFETCH(QList<QByteArrayList>, edits);
        QFETCH(QStringList, outcomes);
        QByteArrayList lines = kDiscoverList.split('\n');
        // The list ends in a line break, so split() leaves an empty last piece. Without this
        // removal there would be six lines, and the edit of row 5 would be taken for a replacement
        // instead of an addition.
        lines.removeLast();
        for (const QByteArrayList &e : edits) {
            const int row = e.at(0).toInt();
            if (row >= lines.size())
                lines << e.at(2) + "\r";
            else
                lines[row].replace(e.at(1), e.at(2));
        }
        SetBatch batch;
        QString error;
        QVERIFY2(ParseSetBatch(lines.join('\n') + '\n', &batch, &error), qPrintable(error));
        SearchView view = searchView();
        const QList<SetBatchRowPlan> plans = PlanSetBatch(batch, view, false);
        QStringList got;
        for (const SetBatchRowPlan &plan : plans)
            got << outcomeText(plan);
        QCOMPARE(got, outcomes);
        for (const SetBatchRowPlan &plan : plans) {
            if (plan.outcome != SetBatchRowPlan::Set)
                continue;
            // The command carries the printer's values but for the edit.
            const _PRINTER_NETWORK_INFO_ &p = plan.target.info;
            // Offsets into the command count from the end of its header, 4 bytes for a wired
            // printer and 18 for a wireless one. The address follows at 6 and the port at 18, so a
            // wired command has them at bytes 10 and 22.
            const int header = p.nPrinterNetworkType == QEL_WIRED_PRINTER ? 4 : 18;
            const bool wired = p.nPrinterNetworkType == QEL_WIRED_PRINTER;
            const quint8 *ip = wired ? p.stEthernetInfo.Ip : p.stWLANInfo.Ip;
            QCOMPARE(plan.command.mid(header + 6, 4), QByteArray(reinterpret_cast<const char *>(ip), 4));
            const quint16 port = ReadBigEndian16(reinterpret_cast<const quint8 *>(plan.command.constData()) + header + 18);
            // Tied to the rows above: the only wired printer set there is A, with its port edited
            // to 9101, and the only wireless one is B, which keeps 9100. Another row that ends in
            // set has to fit this or the check has to change.
            QCOMPARE(port, quint16(wired ? 9101 : 9100));
        }
    }

    // A manual setting's subnet mask is ones followed by zeros; another one,
    // given or the printer's own sent again, is refused with the reason
    // unless --force. A setting to DHCP and an unchanged one are not asked.
    // A is wired and manual, D wired on DHCP; both have the mask of the row.
    void subnetMaskRefusedUnlessForced_data()
    {
        QTest::addColumn<QString>("printerMask");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("outcome"); // "send", "unchanged" or the reason it is refused without --force
        const QString a = QStringLiteral("02:C0:06:00:00:01");
        const QString d = QStringLiteral("02:C0:06:00:00:04");
        const QString rule = QStringLiteral(" cannot be used: a subnet mask is one or more 1 bits followed by 0 bits, "
                                            "such as 255.255.255.0 (--force sends anyway)");
        const QString mask24 = QStringLiteral("255.255.255.0");
        // Three ways to break the rule: ones that resume after zeros, a mask that starts with
        // zeros, and one with no 1 bit at all.
        for (const char *mask : {"255.0.255.0", "1.2.3.4", "0.0.0.0"})
            QTest::addRow("given %s", mask) << mask24 << QStringList{a, "--mask", mask}
                                            << QStringLiteral("the subnet mask ") + QLatin1String(mask) + rule;
        // The zeros may be missing altogether: 32 ones still make a valid mask.
        QTest::newRow("given /32") << mask24 << QStringList{a, "--mask", "255.255.255.255", "--gateway", "0.0.0.0"}
                                   << "send";
        // Changing the port sends the mask along with it, so the printer's own mask is judged
        // although nobody asked to change it.
        QTest::newRow("the printer's own, port changed")
            << "255.0.255.0" << QStringList{a, "--port", "9101"}
            << QStringLiteral("the printer's own subnet mask 255.0.255.0") + rule;
        // 9100 is the port the printer already has. With nothing to send, its odd mask is not held
        // against it.
        QTest::newRow("the printer's own, port as it is") << "255.0.255.0" << QStringList{a, "--port", "9100"}
                                                          << "unchanged";
        QTest::newRow("the printer's own, to DHCP") << "255.0.255.0" << QStringList{a, "--dhcp"} << "send";
        // While the printer was on DHCP its empty mask did not matter; made manual it would have
        // to work with it, so it is refused.
        QTest::newRow("DHCP printer without a mask, made manual")
            << "0.0.0.0" << QStringList{d, "--manual"} << QStringLiteral("the printer's own subnet mask 0.0.0.0") + rule;
        QTest::newRow("DHCP printer, port changed") << "0.0.0.0" << QStringList{d, "--port", "9101"} << "send";
    }
    void subnetMaskRefusedUnlessForced()
    {
        QFETCH(QString, printerMask);
        QFETCH(QStringList, args);
        QFETCH(QString, outcome);
        quint8 mask[4];
        QVERIFY(ParseAddressText(printerMask, mask));
        QList<ListedPrinter> printers;
        // The two arrays run in parallel: index 0 is A, manual, and index 1 is D, whose DHCP value
        // is 2.
        const quint8 dhcpOf[] = {0, 2};
        const quint8 lastOf[] = {1, 4};
        for (int i = 0; i < 2; ++i) {
            _ETHERNET_INFO_ e{};
            fill(e, lastOf[i], dhcpOf[i]);
            // Has to come after fill(), so that the mask of this row is the one that stays in the
            // record.
            std::memcpy(e.Subnet, mask, 4);
            printers.append({MakePrinterNetworkInfo(e, QStringLiteral("wired")), 0});
        }
        for (const bool force : {false, true}) {
            const SetParse parsed = ParseSetArguments(force ? args + QStringList{"--force"} : args);
            QVERIFY2(parsed.outcome == Outcome::Run, qPrintable(parsed.error));
            // Built afresh for each pass, so the plan with force cannot depend on anything the
            // plan without it did to the view.
            SearchView view = ViewOf(printers);
            const SettingPlan plan = PlanSetting(parsed.request, view);
            // Force turns a refusal into a send and nothing else: a setting that changes nothing
            // stays unchanged, and one that was sent anyway is still sent.
            const QString expected = outcome == QLatin1String("unchanged") || outcome == QLatin1String("send") || !force
                                         ? outcome
                                         : QStringLiteral("send");
            // A refusal yields its reason, so the comparison covers the wording. Any other kind
            // prints its number, which tells from the failure message which one came up.
            const QString got = plan.kind == SettingPlan::Send        ? QStringLiteral("send")
                                : plan.kind == SettingPlan::Unchanged ? QStringLiteral("unchanged")
                                : plan.kind == SettingPlan::BadValue  ? plan.reason
                                                                      : QStringLiteral("kind %1").arg(int(plan.kind));
            QCOMPARE(got, expected);
            // Only manual plans are checked, as the mask rule does not apply to a setting that
            // leaves the printer on DHCP.
            if (plan.kind == SettingPlan::Send && !plan.values.bDhcp) {
                // The command carries the mask asked for, or the printer's own.
                const qsizetype at = args.indexOf(QStringLiteral("--mask"));
                quint8 sent[4];
                QVERIFY(ParseAddressText(at >= 0 ? args.at(at + 1) : printerMask, sent));
                // Both printers are wired, hence the header of 4 bytes. The mask comes 10 bytes
                // after it, directly behind the address, so it fills bytes 14 to 17.
                QCOMPARE(plan.command.mid(4 + 10, 4), QByteArray(reinterpret_cast<const char *>(sent), 4));
            }
        }
    }

    // A row asks for what set with the same options asks for.
    void rowEqualsCommandLine()
    {
        SetBatch batch;
        QString error;
        // The cells follow the order of kHeader; the no in the second one is the counterpart of
        // --manual below.
        QVERIFY(ParseSetBatch(kHeader + "02:C0:06:00:00:01,no,10.250.0.9,255.255.255.0,10.250.0.1,9101,60,Süd\n",
                              &batch, &error));
        QCOMPARE(batch.rows.size(), 1);
        const SetParse p = ParseSetArguments({"02:C0:06:00:00:01", "--manual", "--ip", "10.250.0.9", "--mask",
                                              "255.255.255.0", "--gateway", "10.250.0.1", "--port", "9101",
                                              "--inactivity", "60", "--name", "Süd"});
        QVERIFY(p.outcome == Outcome::Run);
        // Equal as far as describe() prints the requests, so a field added to the request is
        // compared here only once describe() shows it.
        QCOMPARE(describe(batch.rows.first().request), describe(p.request));
        QCOMPARE(batch.rows.first().macCell, QStringLiteral("02:C0:06:00:00:01"));
    }
};

QTEST_GUILESS_MAIN(TestSetBatch)
#include "tst_setbatch.moc"
