// Discovery benchmark: the search procedure against 1, 100 and 1000
// simulated printers of each kind on one interface and on two, 1000 of each
// on four, and 250 of each on eight (one simulator per interface); then
// searches started together on one PC: one corvanectl discover alone, and
// three at once, which take turns on the client ports (the time until the
// last of them ends, as a multiple of the one alone).
// Runs inside the benchmark's host namespace (bench/discovery/run).

#include "CQELNetworkClient.h"
#include "SearchProcedure.h"
#include "TestNet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

// The protocol's fixed waits for one search of one kind on one interface.
// All discoveries run at the same time, so this is also the floor of a
// whole search, whatever the number of interfaces.
constexpr double kSendsSeconds = 0.5;
constexpr double kQuietSeconds = 2.0;
constexpr double kFirstTimeoutSeconds = 0.5;
constexpr double kFloorSeconds = kSendsSeconds + kQuietSeconds;
// Goal: a whole search takes at most this much longer than the floor.
constexpr double kGoalRatio = 1.10;

// Datagrams this namespace dropped for a full receive buffer (Linux).
qint64 receiveBufferDrops()
{
    QFile f(QStringLiteral("/proc/net/snmp"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QStringList names;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (!line.startsWith("Udp: "))
            continue;
        const QStringList fields = QString::fromLatin1(line.mid(5)).split(u' ', Qt::SkipEmptyParts);
        if (names.isEmpty()) {
            names = fields;
            continue;
        }
        const int i = names.indexOf(QStringLiteral("RcvbufErrors"));
        return i >= 0 ? fields.value(i).toLongLong() : -1;
    }
    return -1;
}

// Starts `count` corvanectl discover --json at once; the seconds until the
// last has ended, and whether every one listed `expected` printers.
double searchesTogether(int count, int expected, bool *complete)
{
    std::vector<std::unique_ptr<QProcess>> runs;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->start(testnet::binary(QStringLiteral("corvanectl")), {"discover", "--json"});
    }
    *complete = true;
    for (const auto &p : runs) {
        p->waitForFinished(300000);
        const int found = int(QJsonDocument::fromJson(p->readAllStandardOutput()).array().size());
        *complete = *complete && p->exitCode() == 0 && found == expected;
    }
    return double(t.nsecsElapsed()) / 1e9;
}

struct Case
{
    int perKind;
    int interfaces; // the search uses the first N test interfaces, with printers on each
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    testnet::requireHostNamespace();
    QTextStream out(stdout);
    int repeats = 1;
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--repeat")))
        repeats = qMax(1, args.value(args.indexOf(QStringLiteral("--repeat")) + 1).toInt());
    std::vector<Case> cases = {{1, 1}, {100, 1}, {1000, 1}, {1, 2}, {100, 2}, {1000, 2}, {1000, 4}, {250, 8}};
    // How the simulated printers spread their answers (ms; 0 = one burst).
    const QString spread = args.contains(QStringLiteral("--spread"))
        ? args.value(args.indexOf(QStringLiteral("--spread")) + 1)
        : QStringLiteral("10");
    int togetherPerKind = 1000;
    if (args.contains(QStringLiteral("--quick"))) {
        cases = {{1, 1}, {100, 2}};
        togetherPerKind = 100;
    }
    if (args.contains(QStringLiteral("--together-only")))
        cases.clear();

    const QList<_LOCAL_INTERFACE_INFO_> all = EnumerateLocalInterfaces();
    int needed = 0;
    for (const Case &c : cases)
        needed = qMax(needed, c.interfaces);
    if (all.size() < needed) {
        QTextStream(stderr) << "bench_discovery: expected " << needed
                            << " test interfaces (CORVANE_TESTNET_LINKS)\n";
        return 1;
    }
    out << "simulated answers spread over " << spread << " ms per request\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6")
               .arg(QStringLiteral("printers/kind"), 13)
               .arg(QStringLiteral("interfaces"), 10)
               .arg(QStringLiteral("wall s"), 8)
               .arg(QStringLiteral("floor s"), 8)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("found/expected"), 16)
        << "  buffer drops  goal\n";
    out.flush();
    int failures = 0;
    for (const Case &c : cases) {
        std::vector<std::unique_ptr<testnet::Simulator>> sims;
        for (int i = 0; i < c.interfaces; ++i) {
            sims.push_back(std::make_unique<testnet::Simulator>(QStringList{
                "--id", QString::number(10 + i), "--device", testnet::printerDevice(i), "--wired",
                QString::number(c.perKind), "--wireless", QString::number(c.perKind),
                "--ip-base", QStringLiteral("10.250.%1.100").arg(i), "--spread", spread}));
            if (!sims.back()->ok()) {
                QTextStream(stderr) << "bench_discovery: the simulator did not start\n";
                return 1;
            }
        }
        for (int r = 0; r < repeats; ++r) {
            CQELNetworkClient client;
            const QList<_LOCAL_INTERFACE_INFO_> used = all.mid(0, c.interfaces);
            client.SetInterfaceEnumerator([used] { return used; });
            client.InitLocalNetworkInterface();
            SearchResults results;
            const qint64 dropsBefore = receiveBufferDrops();
            QElapsedTimer t;
            t.start();
            RunSearchProcedure(client, results);
            const double wall = double(t.nsecsElapsed()) / 1e9;
            const int found = int(results.m_searchEthernetInfo.size() + results.m_searchWLanInfo.size());
            const int expected = 2 * c.perKind * c.interfaces;
            const double ratio = wall / kFloorSeconds;
            const bool met = found == expected && ratio <= kGoalRatio;
            if (!met)
                ++failures;
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7  %8\n")
                       .arg(c.perKind, 13)
                       .arg(c.interfaces, 10)
                       .arg(wall, 8, 'f', 3)
                       .arg(kFloorSeconds, 8, 'f', 1)
                       .arg(ratio, 6, 'f', 3)
                       .arg(QStringLiteral("%1/%2").arg(found).arg(expected), 16)
                       .arg(receiveBufferDrops() - dropsBefore, 14)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("MISSED"));
            out.flush();
        }
    }
    {
        // corvanectl searches every interface of the namespace: printers on
        // the first only, the others answer nothing.
        testnet::Simulator sim({"--id", "30", "--device", testnet::printerDevice(0), "--wired",
                                QString::number(togetherPerKind), "--wireless", QString::number(togetherPerKind),
                                "--spread", spread});
        if (!sim.ok()) {
            QTextStream(stderr) << "bench_discovery: the simulator did not start\n";
            return 1;
        }
        bool oneComplete = false, threeComplete = false;
        const double one = searchesTogether(1, 2 * togetherPerKind, &oneComplete);
        const double three = searchesTogether(3, 2 * togetherPerKind, &threeComplete);
        out << QStringLiteral("searches started together (corvanectl discover, %1 + %1 printers): one alone %2 s%3, "
                              "the last of three %4 s%5, %6 x one search\n")
                   .arg(togetherPerKind)
                   .arg(one, 0, 'f', 3)
                   .arg(oneComplete ? QString() : QStringLiteral(" (INCOMPLETE)"))
                   .arg(three, 0, 'f', 3)
                   .arg(threeComplete ? QString() : QStringLiteral(" (INCOMPLETE)"))
                   .arg(three / one, 0, 'f', 2);
        if (!oneComplete || !threeComplete)
            ++failures;
    }
    // For reference: a kind on an interface where nobody answers costs
    // kSendsSeconds + kFirstTimeoutSeconds.
    out << QStringLiteral("floor: %1 s of sends + %2 s quiet, one discovery's fixed waits (%1 + %3 s where none "
                          "answer); all discoveries run at once. Goal: every printer found, ratio <= %4\n")
               .arg(kSendsSeconds)
               .arg(kQuietSeconds)
               .arg(kFirstTimeoutSeconds)
               .arg(kGoalRatio, 0, 'f', 2);
    return failures == 0 ? 0 : 1;
}
