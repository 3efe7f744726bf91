// corvanectl devices over a made-up sysfs tree: the ports the device dialog
// offers, in its order and under its names, with the option that takes each;
// nothing of the machine's own is listed or opened.
#include "PtyPair.h"
#include "SysfsFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the corvanectl program as a child process on a device tree built in a temporary directory
// and compares its exit code, its output and its messages. initTestCase fills one tree and one
// file of device ids; environment() then names both to the child in variables, so a test chooses
// its machine by the tree path it passes. corvanectl() waits for the child and returns both
// streams as text. Expected rows are written with PTY where the pseudo-terminal's path goes, which
// is known only at run time.
struct Run
{
    int exitCode = -1;
    QString out, err;
};

Run corvanectl(const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvanectl"), args);
    p.waitForFinished(20000);
    Run r;
    // A crashed child has no meaningful exit code, so it reads as -1, which matches neither the 0
    // nor the 2 that the tests expect.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

// Once initTestCase has run, the tests only read the shared members, so one of them can be run
// alone or moved without upsetting the others.
class TestDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsWhatTheDialogOffers_data();
    void listsWhatTheDialogOffers();
    void tableForPeople();
    void nothingFound();
    void badArguments_data();
    void badArguments();

private:
    QProcessEnvironment environment(const QString &tree) const;

    QTemporaryDir m_dir;
    SysfsFixture m_sys;
    PtyPair m_pty;
    QString m_ids;
};

void TestDevices::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_pty.isValid());
    m_ids = m_dir.filePath(QStringLiteral("devices.ini"));
    // These ids decide the expected rows: aaa1 and aaa2 count as the maker's, 0200 earns the label
    // RX5, and 0101 keeps lp2 out of the list even with --all.
    writeFile(m_ids, "[DeviceIds]\nVendorIds = aaa1, aaa2\nHiddenProductIds = 0101, 0102, 0103, 0104\n"
                     "DisplayProductId = 0200\n");
    // Two of the display product, one other of the maker's, one hidden
    // mPOS model, one of another maker.
    m_sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0200");
    m_sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa2", "0300");
    m_sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "aaa1", "0101");
    m_sys.addPrinter(QStringLiteral("lp3"), QStringLiteral("1-4"), "bbb0", "0001");
    // A second 0200 printer makes the label repeat, which is what brings out RX5#1.
    m_sys.addPrinter(QStringLiteral("lp10"), QStringLiteral("1-5"), "aaa1", "0200");
    m_sys.addTty(QStringLiteral("ttyS0"), true, "4");
    m_sys.addTty(QStringLiteral("ttyS1"), true, "0");   // a slot without a UART
    m_sys.addTty(QStringLiteral("ttyUSB0"), true);
    m_sys.addTty(QStringLiteral("tty3"), false);        // a console
}

QProcessEnvironment TestDevices::environment(const QString &tree) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANE_DEVICE_TREE"), tree);
    env.insert(QStringLiteral("CORVANE_DEVICE_IDS"), m_ids);
    // A pseudo-terminal is offered as the window offers it; a node that is
    // none is not.
    env.insert(QStringLiteral("CORVANE_EXTRA_SERIAL_PORTS"), m_pty.slavePath() + QStringLiteral(":/dev/null"));
    return env;
}

void TestDevices::listsWhatTheDialogOffers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("rows");   // kind|path|label|option|recognised
    QTest::addColumn<bool>("othersNoted");   // stderr says printers were left out
    // A path joins the node, the ids and the USB position, so lp0 at 1-1 with aaa1 and 0200
    // becomes /dev/usb/lp0#vid_aaa1&pid_0200#1-1. Only the display product has a short label; lp1,
    // with product 0300, shows its whole path instead.
    const QStringList maker = {
        "usb|/dev/usb/lp0#vid_aaa1&pid_0200#1-1|RX5|--usb|true",
        "usb|/dev/usb/lp1#vid_aaa2&pid_0300#1-2|/dev/usb/lp1#vid_aaa2&pid_0300#1-2|--usb|true",
        "usb|/dev/usb/lp10#vid_aaa1&pid_0200#1-5|RX5#1|--usb|true",
    };
    const QStringList other = {
        "usb|/dev/usb/lp3#vid_bbb0&pid_0001#1-4|/dev/usb/lp3#vid_bbb0&pid_0001#1-4 (not recognised)|--usb|false",
    };
    // Order counts here: the USB adapter comes before the built-in port, and the port named in the
    // environment comes last.
    const QStringList serial = {
        "serial|/dev/ttyUSB0|/dev/ttyUSB0|--serial|true",
        "serial|/dev/ttyS0|/dev/ttyS0|--serial|true",
        "serial|PTY|PTY|--serial|true",
    };
    QTest::newRow("the maker's printers, then serial") << QStringList{"devices", "--json"} << maker + serial << true;
    QTest::newRow("--all: other makers after the maker's")
        << QStringList{"devices", "--json", "--all"} << maker + other + serial << false;
    // The note about the printer left out must still reach standard error, hence true in the last
    // column.
    QTest::newRow("--quiet changes nothing") << QStringList{"--quiet", "devices", "--json"} << maker + serial << true;
}

void TestDevices::listsWhatTheDialogOffers()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, rows);
    QFETCH(bool, othersNoted);
    const Run r = corvanectl(args, environment(m_sys.root()));
    QCOMPARE(r.exitCode, 0);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError && doc.isArray(), qPrintable(r.out));
    QStringList got;
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        // An exact count makes a key added to the output fail here, since the joined row below
        // would not show it.
        QCOMPARE(o.size(), 5);
        got << QStringList{o.value("kind").toString(), o.value("path").toString(), o.value("label").toString(),
                           o.value("option").toString(), o.value("recognised").toBool() ? "true" : "false"}
                   .join(u'|');
    }
    rows.replaceInStrings(QStringLiteral("PTY"), m_pty.slavePath());
    QCOMPARE(got, rows);
    // Compared both ways: the note must appear when lp3 is left out and must be absent when --all
    // lists it.
    QCOMPARE(r.err.contains(QStringLiteral("1 USB printer of another maker is not listed (--all lists them)")),
             othersNoted);
}

void TestDevices::tableForPeople()
{
    const Run r = corvanectl({"devices"}, environment(m_sys.root()));
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // The header, the maker's three printers and three serial ports; lp2 and lp3 have no line.
    QCOMPARE(lines.size(), 1 + 3 + 3);
    QVERIFY2(lines.first().startsWith(QStringLiteral("KIND    PATH")), qPrintable(r.out));
    // The label column starts where the header's does, on every line.
    const qsizetype labelAt = lines.first().indexOf(QStringLiteral("LABEL"));
    QCOMPARE(lines.at(1).mid(labelAt), QStringLiteral("RX5"));
    QCOMPARE(lines.at(3).mid(labelAt), QStringLiteral("RX5#1"));
    // simplified() folds the padding between the columns to one blank, so their widths are free to
    // change.
    QCOMPARE(lines.at(1).left(labelAt).simplified(),
             QStringLiteral("usb /dev/usb/lp0#vid_aaa1&pid_0200#1-1"));
    QCOMPARE(lines.last().left(labelAt).simplified(), QStringLiteral("serial ") + m_pty.slavePath());
}

void TestDevices::nothingFound()
{
    QTemporaryDir empty;
    QProcessEnvironment env = environment(empty.path());
    // The pseudo-terminal is offered whatever the tree holds, so with this variable left in place
    // the list would not be empty.
    env.remove(QStringLiteral("CORVANE_EXTRA_SERIAL_PORTS"));
    const Run text = corvanectl({"devices"}, env);
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(text.out, QStringLiteral("No USB printer or serial port found\n"));
    QCOMPARE(text.err, QString());
    const Run json = corvanectl({"devices", "--json"}, env);
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).array().size(), 0);
    // The size check above is not enough: array() on a document that holds no array also gives an
    // empty one, so output that failed to parse would pass it.
    QVERIFY(QJsonDocument::fromJson(json.out.toUtf8()).isArray());
}

void TestDevices::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    QTest::newRow("stray word") << QStringList{"devices", "usb"} << "corvanectl devices: unexpected argument 'usb'";
    QTest::newRow("mistyped option") << QStringList{"devices", "--jsn"}
                                     << "corvanectl devices: unknown option '--jsn' (did you mean --json?)";
    QTest::newRow("value on a flag") << QStringList{"devices", "--all=yes"} << "corvanectl devices: --all takes no value";
}

void TestDevices::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    const Run r = corvanectl(args, environment(m_sys.root()));
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith(said), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestDevices)
#include "tst_devices.moc"
