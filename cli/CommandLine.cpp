#include "CommandLine.h"
#include "JsonErrors.h"
#include "TerminalProgress.h"

#include "CommandRegistry.h"

#include "AppLocations.h"
#include "Preferences.h"

#include <QCommandLineParser>
#include <QList>

#include <algorithm>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#ifndef CORVANE_VERSION_MAJOR
// Fallbacks for a build that passes no version, giving 0.0.0.0. Only the major number is tested,
// so a build that defines it has to define the other three as well.
#define CORVANE_VERSION_MAJOR 0
#define CORVANE_VERSION_MINOR 0
#define CORVANE_VERSION_PATCH 0
#define CORVANE_VERSION_TWEAK 0
#endif

namespace corvanectl {

namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kQuiet = QStringLiteral("quiet");

} // namespace

// Every command has these besides its own; -h as ever.
const QList<OptionDefinition> &CommonOptions()
{
    static const QList<OptionDefinition> options = {
        {kHelp, {}, QStringLiteral("show this help"), {}},
        {kVersion, {}, QStringLiteral("show the version"), {}},
        {kQuiet, {}, QStringLiteral("show no progress on standard error (it is shown only on a terminal)"), {}},
    };
    return options;
}

namespace {

const OptionDefinition *findOption(const CommandDefinition &definition, const QString &name)
{
    if (name == QLatin1String("h"))
        return &CommonOptions().first();
    for (const QList<OptionDefinition> *list : {&definition.options, &CommonOptions()}) {
        for (const OptionDefinition &o : *list) {
            if (o.name == name)
                return &o;
        }
    }
    return nullptr;
}

// Edits between two option names: insert, delete, replace, or swap two
// neighbours (--prot for --port is one).
int editDistance(const QString &a, const QString &b)
{
    const qsizetype n = a.size(), m = b.size();
    QList<QList<int>> d(n + 1, QList<int>(m + 1));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

// The option a mistyped name most likely meant: within two edits (one for
// names of up to three letters); empty when none is that close.
QString closestOption(const CommandDefinition &definition, const QString &name)
{
    QString best;
    int bestDistance = (name.size() <= 3 ? 1 : 2) + 1;
    for (const QList<OptionDefinition> *list : {&definition.options, &CommonOptions()}) {
        for (const OptionDefinition &o : *list) {
            const int d = editDistance(name, o.name);
            if (d < bestDistance) {
                bestDistance = d;
                best = o.name;
            }
        }
    }
    return best;
}

QCommandLineOption parserOption(const OptionDefinition &o)
{
    // All names given to one QCommandLineOption are equivalent, so isSet("help") is true for -h as
    // well. An empty value name makes the option a flag.
    QStringList names{o.name};
    if (o.name == kHelp)
        names.prepend(QStringLiteral("h"));
    return QCommandLineOption(names, o.description, o.valueName);
}

} // namespace

CommandLine::CommandLine(CommandDefinition definition, const QStringList &args)
    : m_definition(std::move(definition))
    , m_args(args)
    , m_parser(std::make_unique<QCommandLineParser>())
{
    // One dash or two: -port is --port, and "-xyz" is reported whole.
    m_parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser->setApplicationDescription(m_definition.description);
    for (const OptionDefinition &o : m_definition.options)
        m_parser->addOption(parserOption(o));
    for (const OptionDefinition &o : CommonOptions())
        m_parser->addOption(parserOption(o));
    for (const ArgumentDefinition &a : m_definition.arguments)
        m_parser->addPositionalArgument(a.name, a.description);

    // QCommandLineParser wants the program name first.
    const bool parsed = m_parser->parse(QStringList{QStringLiteral("corvanectl")} + m_args);
    for (const OptionDefinition &o : m_definition.options) {
        if (o.name == QLatin1String("json") && m_args.contains(QStringLiteral("--json")))
            SetJsonRequested();
    }
    if (m_parser->isSet(kQuiet))
        SetQuiet(true);
    if (m_parser->isSet(kHelp)) {
        m_outcome = Outcome::Help;
    } else if (m_parser->isSet(kVersion)) {
        m_outcome = Outcome::Version;
    } else if (!parsed) {
        m_outcome = Outcome::UsageError;
        m_error = syntaxError();
    }
}

// Defined here because the header only forward-declares QCommandLineParser, and unique_ptr needs
// the complete type to delete it.
CommandLine::~CommandLine() = default;

// The parser's own texts name an option without its dashes; ours quote the
// argument as it was typed, and an option's table entry may word a missing
// value itself. This walks the arguments as the parser does: a value
// option takes the next argument whatever it looks like, "--" ends options.
QString CommandLine::syntaxError() const
{
    for (int i = 0; i < m_args.size(); ++i) {
        const QString &a = m_args.at(i);
        if (a == QLatin1String("--"))
            break;
        if (!a.startsWith(u'-') || a.size() == 1)
            continue;
        const QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        const OptionDefinition *option = findOption(m_definition, name);
        if (!option) {
            const QString closest = closestOption(m_definition, name);
            return closest.isEmpty() ? QStringLiteral("unknown option '%1'").arg(a)
                                     : QStringLiteral("unknown option '%1' (did you mean --%2?)").arg(a, closest);
        }
        const bool takesValue = !option->valueName.isEmpty();
        if (a.contains(u'=')) {
            if (!takesValue)
                return QStringLiteral("%1 takes no value").arg(a.section(u'=', 0, 0));
            continue;
        }
        if (takesValue) {
            if (i + 1 >= m_args.size()) {
                return option->missingValueText.isEmpty() ? QStringLiteral("%1 needs a value").arg(a)
                                                          : option->missingValueText;
            }
            ++i;
        }
    }
    return m_parser->errorText();
}

bool CommandLine::isSet(const QString &name) const
{
    return m_parser->isSet(name);
}

QString CommandLine::value(const QString &name) const
{
    // Empty both when the option is absent and when its value is empty, as no defaults are set;
    // isSet tells the two apart.
    return m_parser->value(name);
}

QStringList CommandLine::values(const QString &name) const
{
    return m_parser->values(name);
}

QStringList CommandLine::positionalArguments() const
{
    return m_parser->positionalArguments();
}

QString CommandLine::helpText() const
{
    // The parser lays out the options and arguments; its first line names
    // the program by its path, ours by the command's synopsis.
    QString text = m_parser->helpText();
    const qsizetype firstLineEnd = text.indexOf(u'\n');
    text.replace(0, firstLineEnd, QStringLiteral("Usage: corvanectl ") + m_definition.synopsis);
    // The added newline sets the epilogue off from the argument and option lists.
    if (!m_definition.epilogue.isEmpty())
        text += u'\n' + m_definition.epilogue;
    return text;
}

QString VersionJson()
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), QStringLiteral("%1.%2.%3.%4")
                                            .arg(CORVANE_VERSION_MAJOR)
                                            .arg(CORVANE_VERSION_MINOR)
                                            .arg(CORVANE_VERSION_PATCH)
                                            .arg(CORVANE_VERSION_TWEAK));
    o.insert(QStringLiteral("interface"), INTERFACE_LEVEL);
    // The folders in use, so that users and scripts can see where the files
    // went (null: no such folder, nothing is kept).
    const AppLocations &where = ApplicationLocations();
    const auto folder = [](const QString &path) { return path.isEmpty() ? QJsonValue() : QJsonValue(path); };
    o.insert(QStringLiteral("layout"),
             where.layout == AppLayout::Installed ? QStringLiteral("installed") : QStringLiteral("portable"));
    o.insert(QStringLiteral("preferences"), folder(where.preferencesDirectory));
    o.insert(QStringLiteral("log"), folder(LogDirectory()));
    o.insert(QStringLiteral("state"), folder(where.logParentDirectory));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QString VersionText()
{
    return QStringLiteral("corvanectl %1.%2.%3.%4")
        .arg(CORVANE_VERSION_MAJOR)
        .arg(CORVANE_VERSION_MINOR)
        .arg(CORVANE_VERSION_PATCH)
        .arg(CORVANE_VERSION_TWEAK);
}

QString UsageErrorText(const CommandDefinition &definition, const QString &message, bool withHelp)
{
    QString text = QStringLiteral("corvanectl %1: %2\n").arg(definition.name, message);
    // A mistyped option is one line: the whole help would bury the hint.
    if (withHelp && !message.startsWith(QLatin1String("unknown option '")))
        text += CommandLine(definition, {}).helpText();
    return text;
}

int FinishUnlessRun(const CommandLine &line)
{
    // -1 is not an exit code, so callers have to test for it before returning the result.
    switch (line.outcome()) {
    case CommandLine::Outcome::Run:
        return -1;
    case CommandLine::Outcome::Help:
        QTextStream(stdout) << line.helpText();
        return ExitOk;
    case CommandLine::Outcome::Version:
        QTextStream(stdout) << VersionText() << '\n';
        return ExitOk;
    case CommandLine::Outcome::UsageError:
        break;
    }
    return UsageError(line.definition(), line.error(), true);
}

int FinishFamilyUnlessSubcommand(const QStringList &args, const QString &overview)
{
    if (args.isEmpty()) {
        QTextStream(ErrorOutput()) << overview;
        return ExitUsage;
    }
    const QString &first = args.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        QTextStream(stdout) << overview;
        return ExitOk;
    }
    if (first == QLatin1String("--version")) {
        QTextStream(stdout) << VersionText() << '\n';
        return ExitOk;
    }
    return -1;
}

int UsageError(const CommandDefinition &definition, const QString &message, bool withHelp)
{
    QTextStream(ErrorOutput()) << UsageErrorText(definition, message, withHelp);
    return ExitUsage;
}

} // namespace corvanectl
