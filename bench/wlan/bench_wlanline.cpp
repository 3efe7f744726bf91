// corvanectl wlan read over a serial line at slow baud rates, against a
// module that answers at line rate (the simulator's --pace: one byte per
// byte time), beside the exchange's wire time: the bytes that crossed the
// line times 10 bits over the baud rate. A read should take no more than
// 1.2 times its wire time plus 0.3 s (process start included).
#include "WlanSimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Bytes received and sent by the simulator so far.
quint64 lineBytes(const wlansim::Simulator &sim)
{
    QFile f(sim.state(QStringLiteral("line-bytes")));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().trimmed().split(' ');
    return parts.size() == 2 ? parts[0].toULongLong() + parts[1].toULongLong() : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 5;
    QTextStream out(stdout);
    out << "corvanectl wlan read --serial at line rate, " << runs << " runs each\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg("baud", 6).arg("bytes", 6).arg("wire s", 7).arg("median s", 9).arg("min s", 6).arg("max s", 6)
               .arg("limit s", 8);
    bool allWithin = true;
    for (int baud : {2400, 9600}) {
        QTemporaryDir dir;
        wlansim::Simulator sim(dir.path(), {QStringLiteral("--pace"), QString::number(baud)});
        if (!sim.ready()) {
            QTextStream(stderr) << "the simulator did not start\n";
            return 1;
        }
        QList<double> seconds;
        quint64 bytes = 0;
        for (int i = 0; i < runs; ++i) {
            const quint64 before = lineBytes(sim);
            QElapsedTimer t;
            t.start();
            const wlansim::Run r = wlansim::corvanectl(
                {"wlan", "read", "--serial", sim.link(), "--baud", QString::number(baud)});
            seconds << t.nsecsElapsed() / 1e9;
            if (r.exitCode != 0) {
                QTextStream(stderr) << "read at " << baud << " failed: " << r.err;
                return 1;
            }
            bytes = lineBytes(sim) - before;
        }
        std::sort(seconds.begin(), seconds.end());
        const double wire = double(bytes) * 10 / baud;
        const double limit = 1.2 * wire + 0.3;
        const double median = seconds.at(seconds.size() / 2);
        allWithin = allWithin && median <= limit;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7  %8\n")
                   .arg(baud, 6).arg(bytes, 6).arg(wire, 7, 'f', 2).arg(median, 9, 'f', 2)
                   .arg(seconds.first(), 6, 'f', 2).arg(seconds.last(), 6, 'f', 2).arg(limit, 8, 'f', 2)
                   .arg(median <= limit ? "within" : "OVER");
    }
    return allWithin ? 0 : 2;
}
