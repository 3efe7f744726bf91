// corvanectl whose standard output cannot take what it prints (a full disk,
// here /dev/full): the command fails with a message on standard error and
// exit 15 instead of reporting success for output that never arrived.
#include "WlanConfigFile.h"
#include "WlanFraming.h"
#include "WlanRecords.h"
#include "WlanSimProcess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace wlan;
using namespace wlansim;

class TestOutputErrors : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_cvn;

    // corvanectl with its standard output on 'output' (empty: a pipe).
    static Run runTo(const QString &output, const QStringList &args)
    {
        QProcess p;
        if (!output.isEmpty())
            p.setStandardOutputFile(output);
        p.start(binDir() + "/corvanectl", args);
        return collectRun(p);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        WLAN_ADVANCED_CONFIG_INFO record{};
        SetTextField(record.bySSID, 32, QStringLiteral("shop-net"));
        m_cvn = m_dir.filePath("shop.cvn");
        QVERIFY(WriteConfigurationFile(
            m_cvn, BuildTaggedMessage(TAG_IF_CUR, QByteArray(reinterpret_cast<const char *>(&record), CONFIG_WFD),
                                      MODE_PRINTER)));
    }

    void failedOutputFails_data()
    {
        QTest::addColumn<QStringList>("args"); // "PTY" and "CVN" stand for the simulator's link and the file
        QTest::addColumn<int>("exitCode");     // with /dev/full as standard output
        QTest::newRow("--version --json") << QStringList{"--version", "--json"} << 15;
        QTest::newRow("--help") << QStringList{"--help"} << 15;
        QTest::newRow("wlan --help") << QStringList{"wlan", "--help"} << 15;
        QTest::newRow("cvn show") << QStringList{"cvn", "show", "CVN"} << 15;
        QTest::newRow("cvn show --json") << QStringList{"cvn", "show", "--json", "CVN"} << 15;
        QTest::newRow("wlan read") << QStringList{"wlan", "read", "--serial", "PTY"} << 15;
        QTest::newRow("wlan read --json") << QStringList{"wlan", "read", "--serial", "PTY", "--json"} << 15;
        QTest::newRow("wlan read --save -") << QStringList{"wlan", "read", "--serial", "PTY", "--save", "-"} << 15;
        // A command that failed anyway keeps its own status.
        QTest::newRow("unknown command: usage on stderr") << QStringList{"no-such-command"} << 2;
    }
    void failedOutputFails()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        std::unique_ptr<Simulator> sim;
        if (args.contains("PTY")) {
            sim = std::make_unique<Simulator>(dir.path(), QStringList{});
            QVERIFY(sim->ready());
            args.replace(args.indexOf("PTY"), sim->link());
        }
        if (args.contains("CVN"))
            args.replace(args.indexOf("CVN"), m_cvn);

        // The same command into a pipe prints something and ends as it
        // should, so the failure below is the output's alone.
        const Run piped = runTo({}, args);
        QCOMPARE(piped.exitCode, exitCode == 15 ? 0 : exitCode);

        const Run full = runTo(QStringLiteral("/dev/full"), args);
        QCOMPARE(full.exitCode, exitCode);
        if (exitCode == 15) {
            QVERIFY(!piped.out.isEmpty());
            QVERIFY2(full.err.contains("cannot write") && full.err.contains("standard output"), full.err.constData());
        } else {
            QVERIFY2(!full.err.contains("standard output"), full.err.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestOutputErrors)
#include "tst_outputerrors.moc"
