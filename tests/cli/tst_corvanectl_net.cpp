// corvanectl discover / set as a user runs them, against simulated printers
// in the private test network.

#include "Csv.h"
#include "TestNet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using testnet::Simulator;

namespace {

const QString kWiredMac = QStringLiteral("02:C0:06:00:00:00");
const QString kWirelessMac = QStringLiteral("02:C0:06:01:00:00");

struct Run
{
    int exitCode = -1;
    QString out, err;
};

Run runCorvanectl(const QStringList &args, const QString &wrapper = QString())
{
    QProcess p;
    if (wrapper.isEmpty())
        p.start(testnet::binary(QStringLiteral("corvanectl")), args);
    else
        p.start(wrapper, QStringList{QStringLiteral("-n"), testnet::binary(QStringLiteral("corvanectl"))} + args);
    p.waitForFinished(60000);
    Run r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class TestCorvanectlNet : public QObject
{
    Q_OBJECT

    std::unique_ptr<Simulator> m_sim;

private slots:
    void initTestCase()
    {
        testnet::requireHostNamespace();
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
                                         << QStringLiteral("corvanectl set: unknown option '--speed'\nUsage: ");
        QTest::newRow("value out of range") << QStringList{kWiredMac, "--port", "32768"}
                                            << QStringLiteral("corvanectl set: port number '32768' is out of range: "
                                                              "0..32767\n");
    }

    void refusedArgumentsSearchNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const int finds = m_sim->events(QStringLiteral("FIND")).size();
        const Run r = runCorvanectl(QStringList{"set"} + args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(m_sim->events(QStringLiteral("FIND")).size(), finds); // nothing was searched
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), 0);
    }

    void refusedAfterSearching_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("manual 0.0.0.0") << QStringList{kWiredMac, "--manual", "--ip", "0.0.0.0"} << 2
                                        << QStringLiteral("The IP address cannot be used.");
        QTest::newRow("name on a wired printer") << QStringList{kWiredMac, "--name", "X"} << 2 << QStringLiteral("no system name");
        QTest::newRow("unknown printer") << QStringList{"02:c0:06:00:00:09", "--port", "9101"} << 4
                                         << QStringLiteral("no printer with the MAC address 02:C0:06:00:00:09");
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
        QVERIFY2((r.err + r.out).contains(message), qPrintable(r.err + r.out));
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), 0);
    }

    void setThenDiscover()
    {
        // Lower-case MAC accepted; the command goes out on the interface the
        // printer answered on and the printer confirms it.
        Run r = runCorvanectl({"set", kWiredMac.toLower(), "--port", "9101", "--inactivity", "0"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(QStringLiteral("Sent to %1 on 10.250.1.1: confirmed (1 send)").arg(kWiredMac)), qPrintable(r.out));
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), 1);

        r = runCorvanectl({"discover", "--json"});
        QCOMPARE(r.exitCode, 0);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError && doc.isArray(), qPrintable(r.out));
        const QJsonArray array = doc.array();
        QCOMPARE(array.size(), 2);
        const QStringList keys{"baudrate", "dhcp", "firmware", "gateway", "http", "inactivity", "interface",
                               "interfaceAddress", "ip", "mac", "mask", "name", "port", "subnet", "type"};
        QJsonObject wired, wireless;
        for (const QJsonValue &v : array) {
            const QJsonObject o = v.toObject();
            QCOMPARE(o.keys(), keys);
            (o.value("type").toString() == QLatin1String("wired") ? wired : wireless) = o;
        }
        QCOMPARE(wired.value("mac").toString(), kWiredMac);
        QCOMPARE(wired.value("port").toInt(), 9101);
        QCOMPARE(wired.value("inactivity").toInt(), 0);
        QCOMPARE(wired.value("dhcp").toBool(), false);
        QCOMPARE(wired.value("interface").toInt(), 1);
        QCOMPARE(wired.value("interfaceAddress").toString(), QStringLiteral("10.250.1.1"));
        QCOMPARE(wired.value("mask").toString(), QString());
        QCOMPARE(wireless.value("mac").toString(), kWirelessMac);
        QCOMPARE(wireless.value("name").toString(), QStringLiteral("Drucker Ä"));
        QCOMPARE(wireless.value("mask").toString(), QStringLiteral("145.0"));
        QCOMPARE(wireless.value("firmware").toString(), QStringLiteral("2.14"));
    }

    // --csv: the fields and values of --json, one row per printer, and names
    // with commas, quotes, line breaks and non-ASCII come back whole through
    // a CSV reader.
    void csvList()
    {
        const QString name = QStringLiteral("Lager \"Süd\", Halle 2\r\nTor 東");
        Simulator tricky({"--id", "7", "--device", testnet::printerDevice(0), "--wired", "0", "--wireless", "2",
                          "--name", name});
        QVERIFY(tricky.ok());
        const Run json = runCorvanectl({"discover", "--json"});
        QCOMPARE(json.exitCode, 0);
        const Run r = runCorvanectl({"discover", "--csv"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.isEmpty());
        QVERIFY2(r.out.startsWith(QStringLiteral("mac,type,ip,subnet,gateway,port,dhcp,inactivity,http,firmware,"
                                                 "baudrate,mask,name,interface,interfaceAddress\r\n")),
                 qPrintable(r.out));

        QList<corvanectl::csv::ReadRecord> rows;
        QString error;
        QVERIFY2(corvanectl::csv::Read(r.out.toUtf8(), &rows, &error), qPrintable(error));
        QMap<QString, QJsonObject> byMac;
        for (const QJsonValue &v : QJsonDocument::fromJson(json.out.toUtf8()).array())
            byMac.insert(v.toObject().value("mac").toString(), v.toObject());
        QCOMPARE(rows.size(), 1 + 4);
        const QStringList header = rows.first().fields;
        QStringList sortedHeader = header;
        sortedHeader.sort();
        QCOMPARE(byMac.first().keys(), sortedHeader); // the keys of --json, no more, no fewer
        QStringList names;
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const QStringList &cells = rows.at(i).fields;
            QCOMPARE(cells.size(), header.size());
            const QJsonObject o = byMac.value(cells.first());
            QVERIFY2(!o.isEmpty(), qPrintable(cells.first()));
            for (qsizetype c = 0; c < header.size(); ++c) {
                const QJsonValue v = o.value(header.at(c));
                const QString expected = v.isBool() ? (v.toBool() ? "true" : "false")
                    : v.isDouble()                  ? QString::number(v.toInteger())
                                                    : v.toString();
                QCOMPARE(cells.at(c), expected);
            }
            names << cells.at(header.indexOf("name"));
        }
        QVERIFY(names.contains(name + QStringLiteral("-0001")));
        QVERIFY(names.contains(name + QStringLiteral("-0002")));
        QVERIFY(names.contains(QStringLiteral("Drucker Ä")));

        // An independent reader, where there is one.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return;
        QProcess p;
        p.start(python, {"-c", "import csv, io, json, sys\n"
                               "rows = list(csv.reader(io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', newline='')))\n"
                               "sys.stdout.buffer.write(json.dumps(rows).encode())\n"});
        p.write(r.out.toUtf8());
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(10000));
        const QJsonArray pyRows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
        QCOMPARE(pyRows.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(pyRows.at(i).toVariant().toStringList(), rows.at(i).fields);
    }

    void humanList()
    {
        const Run r = runCorvanectl({"discover"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains(kWiredMac));
        QVERIFY(r.out.contains(QStringLiteral("Drucker Ä")));
        QVERIFY(r.out.contains(QStringLiteral("2 printer(s) found")));
    }

    void usage()
    {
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
        QVERIFY(r.out.isEmpty());
    }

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
        QString wirelessIp;
        for (const QJsonValue &v : QJsonDocument::fromJson(r.out.toUtf8()).array())
            if (v.toObject().value("mac").toString() == kWirelessMac)
                wirelessIp = v.toObject().value("ip").toString();
        QVERIFY(!wirelessIp.isEmpty());
        r = runCorvanectl({"set", kWiredMac, "--manual", "--ip", wirelessIp});
        QCOMPARE(r.exitCode, 6);
        QVERIFY2(r.err.contains(QStringLiteral("the printer %1 already uses %2").arg(kWirelessMac, wirelessIp)),
                 qPrintable(r.err));
        r = runCorvanectl({"set", kWiredMac, "--manual", "--ip", "10.250.1.77", "--gateway", "10.250.5.1"});
        QCOMPARE(r.exitCode, 6);
        QVERIFY2(r.err.contains(QStringLiteral("outside the subnet")), qPrintable(r.err));
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), setsBefore);
        r = runCorvanectl({"set", kWiredMac, "--manual", "--ip", "10.250.1.77", "--gateway", "10.250.5.1", "--force"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(m_sim->events(QStringLiteral("SET")).size(), setsBefore + 1);
    }
};

QTEST_GUILESS_MAIN(TestCorvanectlNet)
#include "tst_corvanectl_net.moc"
