#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QCommandLineParser;
class QTextStream;

// How every corvanectl command reads the arguments after its command word:
// one QCommandLineParser per command, built from a table of its options, so
// --help, --version, the option syntax (--port 9100, --port=9100) and the
// usage errors read the same in all of them.
namespace corvanectl {

struct OptionDefinition
{
    QString name;             // long name without dashes: "port"
    QString valueName;        // empty for a flag
    QString description;
    QString missingValueText; // instead of "--port needs a value" (optional)
};

struct ArgumentDefinition
{
    QString name;             // "MAC", "FILE"
    QString description;
};

struct CommandDefinition
{
    QString name;             // as messages name it: "set", "wlan" (every WLAN command)
    QString synopsis;         // the usage line(s) after "Usage: "
    QString description;      // what the command does, under the usage line
    QList<OptionDefinition> options;
    QList<ArgumentDefinition> arguments; // listed in the help; the command checks their count
    QString epilogue;         // exit codes and notes after the options
};

// The arguments of one command, parsed. Help and version win over any
// error; a usage error is the first fault from left to right.
class CommandLine
{
public:
    enum class Outcome { Run, Help, Version, UsageError };

    CommandLine(CommandDefinition definition, const QStringList &args);
    ~CommandLine();
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    Outcome outcome() const { return m_outcome; }
    QString error() const { return m_error; }
    const CommandDefinition &definition() const { return m_definition; }
    const QStringList &arguments() const { return m_args; }

    bool isSet(const QString &name) const;
    // The last value given (an option may be repeated; the last one counts).
    QString value(const QString &name) const;
    // Every value given, in order (for options that add up, like --set).
    QStringList values(const QString &name) const;
    QStringList positionalArguments() const;

    QString helpText() const;

private:
    QString syntaxError() const;

    CommandDefinition m_definition;
    QStringList m_args;
    std::unique_ptr<QCommandLineParser> m_parser;
    Outcome m_outcome = Outcome::Run;
    QString m_error;
};

// The options every command takes besides its own: --help, --version, --quiet.
const QList<OptionDefinition> &CommonOptions();

// "corvanectl 1.0.1.0"
QString VersionText();

// The level of the machine-readable output (the JSON of discover, set,
// wlan read and wlan write --dry-run, and the exit codes). It goes up by one
// whenever a key, a value's form or an exit code that scripts read changes
// meaning or goes away; new keys alone do not raise it.
constexpr int INTERFACE_LEVEL = 2;

// {"version": "1.0.1.0", "interface": INTERFACE_LEVEL}, for programs that
// drive corvanectl and need to know what it speaks.
QString VersionJson();

// The message of a usage error as every command words it:
// "corvanectl NAME: MESSAGE", then the command's help when asked for.
QString UsageErrorText(const CommandDefinition &definition, const QString &message, bool withHelp);

// Prints the help or the version on stdout (exit 0) or the usage error and
// the help on stderr (exit 2); -1 when the command is to run.
int FinishUnlessRun(const CommandLine &line);

// For a command word with sub-commands (wlan read, cvn show): nothing
// after it prints the overview on stderr (exit 2), --help or -h on stdout
// (exit 0), --version the version; -1 when a sub-command word comes first.
int FinishFamilyUnlessSubcommand(const QStringList &args, const QString &overview);

// A usage error found by the command itself: stderr, exit 2.
int UsageError(const CommandDefinition &definition, const QString &message, bool withHelp);

} // namespace corvanectl
