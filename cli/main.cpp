#include "CommandLine.h"
#include "CommandRegistry.h"

#include "AppLocations.h"
#include "CPortUtility.h"
#include "DeviceIds.h"
#include "Preferences.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

namespace corvanectl {
std::map<QString, Command> &commands()
{
    static std::map<QString, Command> table;
    return table;
}
} // namespace corvanectl

static void printUsage(QTextStream &out)
{
    out << "Usage: corvanectl COMMAND [OPTIONS]\n\nCommands:\n";
    for (const auto &[name, command] : corvanectl::commands())
        out << "  " << name.leftJustified(10) << command.summary << '\n';
    out << "\nRun 'corvanectl COMMAND --help' for a command's options.\n"
           "'corvanectl --version --json' prints the version and the level of the JSON output.\n";
}

int main(int argc, char *argv[])
{
    // Above a file-size limit (ulimit -f) a write fails with EFBIG instead
    // of ending the process: a file being saved is refused with the reason
    // and leaves no temporary behind, and the log simply stops.
    std::signal(SIGXFSZ, SIG_IGN);
    InitPreferences();
    DeviceIds::SetConfigFile(DeviceIds::ConfigFilePath(ApplicationLocations().configDirectories));
    CPortUtility::SetMovedQueuesFile(MovedQueuesFilePath(ApplicationLocations()));
    // The arguments as the bytes the user gave: a file name that is not
    // valid UTF-8 must still name the same file.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << safefile::DecodeName(QByteArray(argv[i]));
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printUsage(args.isEmpty() ? err : out);
        return args.isEmpty() ? corvanectl::ExitUsage : corvanectl::ExitOk;
    }
    if (args.first() == QLatin1String("--version")) {
        if (args.size() == 2 && args.at(1) == QLatin1String("--json")) {
            out << corvanectl::VersionJson() << '\n';
            return corvanectl::ExitOk;
        }
        out << corvanectl::VersionText() << '\n';
        return corvanectl::ExitOk;
    }
    const QString name = args.takeFirst();
    const auto it = corvanectl::commands().find(name);
    if (it == corvanectl::commands().end()) {
        err << "corvanectl: unknown command '" << name << "'\n";
        printUsage(err);
        return corvanectl::ExitUsage;
    }
    return it->second.run(args);
}
