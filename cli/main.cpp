#include "CommandLine.h"
#include "CommandRegistry.h"
#include "ConsoleIo.h"
#include "JsonErrors.h"
#include "TerminalProgress.h"

#include "AppLocations.h"
#include "CPortUtility.h"
#include "DeviceIds.h"
#include "Preferences.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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
           "'corvanectl --version --json' prints the version and the level of the JSON output.\n"
           "--quiet, before the command or among its options, shows no progress on standard error.\n";
}

// Everything a command prints goes through stdio's stdout, so its error
// flag tells whether any of it was lost (a full disk, /dev/full, a closed
// descriptor). A command that succeeded but whose output did not arrive has
// failed: a script reading it would otherwise take a truncated list for the
// whole. A command that failed anyway keeps its own status.
// A pipe or socket whose reader has gone: only a command that keeps running
// when it goes (set --batch, so that a reader stopping early cannot cut a batch
// between two printers) gets this far, and the reader stopped on purpose.
static int finishOutput(int code)
{
    errno = 0;
    const bool flushFailed = std::fflush(stdout) != 0;
    const int reason = errno;
    if ((!flushFailed && !std::ferror(stdout)) || corvanectl::console::StandardOutputReaderGone(reason))
        return code;
    // An earlier flush may have met the error first and taken its reason.
    QTextStream(corvanectl::ErrorOutput()) << "corvanectl: cannot write to standard output"
                        << (flushFailed && reason != 0 ? QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(reason))
                                                       : QStringLiteral("; the output is incomplete"))
                        << '\n';
    return code == corvanectl::ExitOk ? corvanectl::ExitOutput : code;
}

static int runCommand(QStringList args)
{
    QTextStream out(stdout);
    QTextStream err(corvanectl::ErrorOutput());
    // --quiet before the command word holds for the command, as after it.
    while (!args.isEmpty() && args.first() == QLatin1String("--quiet")) {
        corvanectl::SetQuiet(true);
        args.removeFirst();
    }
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

int main(int argc, char *argv[])
{
#ifdef _WIN32
    // Qt's regular expressions keep a thread-local JIT stack whose destructor
    // faults when a worker thread of this mingw build ends (the WLAN page's
    // worker matches COM port names): the interpreter matches without one.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
    // Above a file-size limit (ulimit -f) a write fails with EFBIG instead
    // of ending the process: a file being saved is refused with the reason
    // and leaves no temporary behind, and the log simply stops.
    corvanectl::console::KeepRunningAboveFileSizeLimit();
    InitPreferences();
    DeviceIds::SetConfigFile(DeviceIds::ConfigFilePath(ApplicationLocations().configDirectories));
    CPortUtility::SetMovedQueuesFile(MovedQueuesFilePath(ApplicationLocations()));
    // The arguments as the user gave them (a file name that is not valid
    // UTF-8 must still name the same file), whatever the application object
    // takes out of argv for itself.
    const int argumentCount = argc;
    std::vector<char *> arguments(argv, argv + argc);
    QCoreApplication app(argc, argv);
    const QStringList args = corvanectl::console::CommandArguments(argumentCount, arguments.data());
    corvanectl::StartKeepingErrorText();
    const int code = runCommand(args);
    corvanectl::FinishJsonError(code);
    return finishOutput(code);
}
