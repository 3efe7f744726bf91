/*
 * Starts one simulator mode from a shared table: the first argument may pick it, the rest go to
 * its run function, whose result becomes the exit code.
 */
#include "SimRegistry.h"

#include <QCoreApplication>
#include <QTextStream>

namespace sim {
// The table is built on the first call, so entries can be added even before main starts.
std::map<QString, Mode> &modes()
{
    static std::map<QString, Mode> table;
    return table;
}
} // namespace sim

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString name = QStringLiteral("net");
    if (!args.isEmpty() && sim::modes().count(args.first()))
        name = args.takeFirst();
    // Help counts only as the very first argument: with a 'net' mode in the table, 'net --help'
    // reaches that mode.
    if (!args.isEmpty() && (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h"))
        && app.arguments().value(1) == args.first()) {
        QTextStream out(stdout);
        out << "Usage: corvane-printer-sim [MODE] [OPTIONS]\nModes:\n";
        for (const auto &[n, m] : sim::modes())
            out << "  " << n.leftJustified(8) << m.summary << '\n';
        return 0;
    }
    const auto it = sim::modes().find(name);
    if (it == sim::modes().end()) {
        QTextStream(stderr) << "corvane-printer-sim: mode '" << name << "' is not built in\n";
        return 2;
    }
    return it->second.run(args);
}
