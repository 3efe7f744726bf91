#pragma once

#include <QStringList>
#include <functional>
#include <map>

// corvanectl's commands register themselves here, one file per command
// family, so main() only dispatches.
namespace corvanectl {

// Exit codes shared by every command.
enum ExitCode {
    ExitOk = 0,
    ExitFailure = 1,       // the operation ran and failed
    ExitUsage = 2,         // bad arguments or values
    ExitNoNetwork = 3,     // no usable network interface
    ExitOutput = 15,       // standard output could not be written (the code of an unusable file)
};

struct Command
{
    QString summary;                               // one line for the command list
    std::function<int(const QStringList &args)> run; // args without the command name
};

std::map<QString, Command> &commands();

struct CommandRegistrar
{
    CommandRegistrar(const QString &name, const QString &summary,
                     std::function<int(const QStringList &)> run)
    {
        commands()[name] = Command{summary, std::move(run)};
    }
};

} // namespace corvanectl
