// corvanectl's line of progress on a terminal, for the WLAN transfers
// against the module simulator on a pty: it shows the bytes received of
// those expected (or sent), is redrawn at most ten times a second, and is
// erased at the end, so that what a person sees and what a script reads are
// what they were without it; a pipe and --quiet get nothing.
#include "TerminalCapture.h"
#include "WlanSimProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wlansim;

namespace {

QString writePem(const QString &dir)
{
    const QString pem = dir + "/ca.pem";
    QFile f(pem);
    if (f.open(QIODevice::WriteOnly))
        f.write("-----BEGIN CERTIFICATE-----\n" + QByteArray(1500, 'A') + "\n-----END CERTIFICATE-----\n");
    return pem;
}

// The arguments of a row, with LINK and PEM filled in.
QStringList filled(QStringList args, const Simulator &sim, const QString &dir)
{
    args.replaceInStrings(QStringLiteral("LINK"), sim.link());
    args.replaceInStrings(QStringLiteral("PEM"), writePem(dir));
    return args;
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void transferShownThenErased_data();
    void transferShownThenErased();
    void nothingWithoutTerminalOrWithQuiet_data();
    void nothingWithoutTerminalOrWithQuiet();
};

void TestProgress::transferShownThenErased_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line");   // the progress line, as a pattern
    QTest::newRow("read") << QStringList{"wlan", "read", "--serial", "LINK"}
                          << R"(^Receiving: \d+ of \d+ bytes$)";
    QTest::newRow("survey: the list's length is the module's")
        << QStringList{"wlan", "survey", "--serial", "LINK"} << R"(^Receiving: \d+ bytes?$)";
    QTest::newRow("write") << QStringList{"wlan", "write", "--serial", "LINK", "--set", "byTelnet=Disable"}
                           << R"(^Sending: \d+ of \d+ bytes$)";
    QTest::newRow("certificate") << QStringList{"wlan", "cert", "--serial", "LINK", "--type", "ca", "PEM"}
                                 << R"(^Sending: \d+ of \d+ bytes$)";
}

void TestProgress::transferShownThenErased()
{
    QFETCH(QStringList, args);
    QFETCH(QString, line);
    QTemporaryDir dir;
    // Answers as a 9600-baud line delivers them: the read takes over a second.
    Simulator sim(dir.path(), {"--pace", "9600", "--survey-count", "30"});
    QVERIFY(sim.ready());
    const QStringList full = filled(args, sim, dir.path());

    const TerminalRun shown = RunWithTerminalStderr(binDir() + "/corvanectl", full);
    QCOMPARE(shown.exitCode, 0);
    const QStringList drawn = DrawnLines(shown.terminal, QRegularExpression(line));
    QVERIFY2(!drawn.isEmpty(), shown.terminal.constData());
    // Ten redraws a second at most, whatever kind of line: the first
    // comes at once, the erasure at the end.
    const QStringList all = DrawnLines(shown.terminal, QRegularExpression(QStringLiteral("^(Receiving|Sending): ")));
    QVERIFY2(all.size() <= 2 + shown.elapsedMs / 100, qPrintable(all.join(u'\n')));
    // Nothing is left on the terminal.
    for (const QString &l : ScreenLines(shown.terminal))
        QVERIFY2(l.isEmpty(), shown.terminal.constData());

    // The same command with standard error on a pipe: its output is the
    // same, and nothing is said on standard error.
    const Run piped = corvanectl(full);
    QCOMPARE(piped.exitCode, 0);
    QCOMPARE(piped.err, QByteArray());
    QCOMPARE(shown.out, piped.out);
}

void TestProgress::nothingWithoutTerminalOrWithQuiet_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("--quiet among the options") << QStringList{"wlan", "read", "--serial", "LINK", "--quiet"};
    QTest::newRow("--quiet before the command") << QStringList{"--quiet", "wlan", "read", "--serial", "LINK"};
    QTest::newRow("--quiet, a write") << QStringList{"wlan", "write", "--quiet", "--serial", "LINK", "--set",
                                                     "byTelnet=Disable"};
}

void TestProgress::nothingWithoutTerminalOrWithQuiet()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--pace", "19200"});
    QVERIFY(sim.ready());
    const TerminalRun quiet = RunWithTerminalStderr(binDir() + "/corvanectl", filled(args, sim, dir.path()));
    QCOMPARE(quiet.exitCode, 0);
    QCOMPARE(quiet.terminal, QByteArray());
    QVERIFY(!quiet.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
