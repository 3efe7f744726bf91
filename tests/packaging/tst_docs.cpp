// The shipped manual pages and the shell completion against the programs
// they describe: every command, option and exit code the programs know is
// documented where it belongs and offered by the completion, and nothing
// they no longer know is.
#include "CommandDefinitions.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace corvanectl;

namespace {

QString sourceFile(const QString &relative)
{
    return qEnvironmentVariable("CORVANE_SOURCE_DIR") + u'/' + relative;
}

// A manual page's source as lines, roff's escaped hyphens as plain ones.
QStringList manLines(const QString &page)
{
    QFile f(sourceFile(QStringLiteral("packaging/man/%1.1.in").arg(page)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-")).split(u'\n');
}

// The lines from the first that matches 'start' up to (not including) the
// first after it that matches 'end'.
QStringList section(const QStringList &lines, const QRegularExpression &start, const QRegularExpression &end)
{
    qsizetype from = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (from < 0 && start.match(lines[i]).hasMatch()) {
            from = i;
        } else if (from >= 0 && end.match(lines[i]).hasMatch()) {
            return lines.mid(from, i - from);
        }
    }
    return from < 0 ? QStringList() : lines.mid(from);
}

QSet<QString> optionsIn(const QString &text)
{
    QSet<QString> found;
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z0-9][a-z0-9-]*"));
    for (auto it = option.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

// "wlan read CONNECTION ..." -> "wlan read": the words before the first
// argument or option.
QString commandWords(const CommandDefinition &d)
{
    QStringList words;
    for (const QString &w : d.synopsis.split(u' ', Qt::SkipEmptyParts)) {
        if (w.front().isUpper() || w.startsWith(u'[') || w.startsWith(u'-'))
            break;
        words << w;
    }
    return words.join(u' ');
}

QSet<QString> ownOptions(const CommandDefinition &d)
{
    QSet<QString> own;
    for (const OptionDefinition &o : d.options)
        own << QStringLiteral("--") + o.name;
    return own;
}

const QSet<QString> &connectionOptions()
{
    // The options every WLAN command shares: those that all four have.
    static const QSet<QString> shared = ownOptions(WlanReadDefinition()) & ownOptions(WlanSurveyDefinition())
                                        & ownOptions(WlanWriteDefinition()) & ownOptions(WlanCertDefinition());
    return shared;
}

// The exit codes an epilogue lists: "Exit codes: 0 done, 2 bad ..., 10 port ...".
QSet<int> exitCodesIn(const QString &epilogue)
{
    QSet<int> codes;
    const qsizetype at = epilogue.indexOf(QStringLiteral("Exit codes:"));
    if (at < 0)
        return codes;
    static const QRegularExpression code(QStringLiteral("(?:^|[,:;]\\s+|\\n)(\\d+) [a-z]"));
    for (auto it = code.globalMatch(epilogue.mid(at)); it.hasNext();)
        codes << it.next().captured(1).toInt();
    return codes;
}

QStringList complete(const QStringList &words)
{
    // COMP_WORDS as bash gives them; the cursor on the last word.
    QStringList quoted;
    for (const QString &w : words)
        quoted << u'\'' + w + u'\'';
    const QString script = QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; _corvanectl; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(sourceFile(QStringLiteral("packaging/completion/corvanectl")),
                                    quoted.join(u' '))
                               .arg(words.size() - 1);
    QProcess p;
    p.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), script});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The environment variables the sources under 'folder' read (qgetenv,
// qEnvironmentVariable...), by name, with the file of each; a name given
// through a constant is looked up in the same file. Folders in 'skip' (tools
// that are not shipped) are left out.
QMap<QString, QString> environmentReadIn(const QString &folder, const QStringList &skip = {})
{
    QMap<QString, QString> found;
    static const QRegularExpression read(QStringLiteral(
        "\\b(?:qEnvironmentVariable(?:IsEmpty|IsSet|IntValue)?|qgetenv|(?:std::)?(?:secure_)?getenv)\\(\\s*"
        "(?:\"([A-Za-z0-9_]+)\"|([A-Za-z_]\\w*))"));
    QDirIterator it(sourceFile(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(sourceFile(QString()).size());
        if (std::any_of(skip.begin(), skip.end(), [&](const QString &s) { return relative.startsWith(s); }))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = read.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            QString name = match.captured(1);
            if (name.isEmpty()) {
                const QRegularExpression constant(QStringLiteral("\\b%1(?:\\[\\])?\\s*=\\s*\"([A-Za-z0-9_]+)\"")
                                                      .arg(match.captured(2)));
                name = constant.match(text).captured(1);
                if (name.isEmpty())
                    name = QStringLiteral("(the value of %1)").arg(match.captured(2));
            }
            found.insert(name, relative);
        }
    }
    return found;
}

QString simHelp(const QString &mode)
{
    QProcess p;
    p.start(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvane-printer-sim"),
            {mode, QStringLiteral("--help")});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestDocs : public QObject
{
    Q_OBJECT

private slots:
    void commands_data()
    {
        QTest::addColumn<QString>("words");
        for (const CommandDefinition *d : AllCommandDefinitions())
            QTest::newRow(qPrintable(commandWords(*d))) << commandWords(*d);
    }

    // Each command has its place in the manual page's synopsis and its own
    // entry under COMMANDS, which documents its own options; the shared
    // connection options have their own section.
    void manualPageDocumentsEveryOption_data() { commands_data(); }
    void manualPageDocumentsEveryOption()
    {
        QFETCH(QString, words);
        const QStringList lines = manLines(QStringLiteral("corvanectl"));
        QVERIFY(!lines.isEmpty());
        const CommandDefinition *d = nullptr;
        for (const CommandDefinition *c : AllCommandDefinitions())
            if (commandWords(*c) == words)
                d = c;
        QVERIFY(d);

        const QStringList synopsis =
            section(lines, QRegularExpression(QStringLiteral("^\\.SH SYNOPSIS")), QRegularExpression(QStringLiteral("^\\.SH ")));
        QVERIFY2(synopsis.contains(QStringLiteral(".B corvanectl ") + words), qPrintable(words));

        // The entry: ".B discover", ".BI \"set \" MAC", ... up to its ".RE".
        const QStringList entry = section(
            section(lines, QRegularExpression(QStringLiteral("^\\.SH COMMANDS")), QRegularExpression(QStringLiteral("^\\.S[HS] "))),
            QRegularExpression(QStringLiteral("^\\.BI? \"?%1\\b").arg(QRegularExpression::escape(words))),
            QRegularExpression(QStringLiteral("^\\.RE")));
        QVERIFY2(!entry.isEmpty(), qPrintable(words));
        const QSet<QString> documented = optionsIn(entry.join(u'\n'));
        const QSet<QString> connection = optionsIn(
            section(lines, QRegularExpression(QStringLiteral("^\\.SS Connection")), QRegularExpression(QStringLiteral("^\\.S[HS] ")))
                .join(u'\n'));
        QStringList missing;
        for (const QString &option : ownOptions(*d)) {
            const bool shared = d->name == QLatin1String("wlan") && connectionOptions().contains(option);
            if (!(shared ? connection : documented).contains(option))
                missing << option;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        // And nothing the command does not take is documented as its own.
        const QSet<QString> stale = documented - ownOptions(*d);
        QVERIFY2(stale.isEmpty(), qPrintable(QStringList(stale.begin(), stale.end()).join(u' ')));
    }

    // The options every command takes are documented once, under General
    // options, and the commands' help shows them.
    void manualPageDocumentsCommonOptions()
    {
        const QSet<QString> general = optionsIn(
            section(manLines(QStringLiteral("corvanectl")), QRegularExpression(QStringLiteral("^\\.SS General options")),
                    QRegularExpression(QStringLiteral("^\\.S[HS] ")))
                .join(u'\n'));
        QStringList missing;
        for (const OptionDefinition &o : CommonOptions()) {
            if (!general.contains(QStringLiteral("--") + o.name))
                missing << o.name;
            for (const CommandDefinition *d : AllCommandDefinitions())
                QVERIFY2(CommandLine(*d, {}).helpText().contains(QStringLiteral("--") + o.name), qPrintable(d->synopsis));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

    // EXIT STATUS lists exactly the codes the commands' help lists.
    void manualPageListsEveryExitCode()
    {
        QSet<int> fromHelp;
        for (const CommandDefinition *d : AllCommandDefinitions())
            fromHelp |= exitCodesIn(d->epilogue);
        QVERIFY(fromHelp.contains(0) && fromHelp.contains(6) && fromHelp.contains(15));
        QSet<int> documented;
        const QStringList status = section(manLines(QStringLiteral("corvanectl")),
                                           QRegularExpression(QStringLiteral("^\\.SH EXIT STATUS")),
                                           QRegularExpression(QStringLiteral("^\\.SH ")));
        static const QRegularExpression entry(QStringLiteral("^\\.B (\\d+)$"));
        for (const QString &line : status)
            if (const auto m = entry.match(line); m.hasMatch())
                documented << m.captured(1).toInt();
        QCOMPARE(documented, fromHelp);
    }

    // Every environment variable a program reads is named in the
    // ENVIRONMENT section of its manual page: the core libraries' in the
    // pages of both programs built on them.
    void manualPagesNameEveryEnvironmentVariable_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("folders");
        const QStringList core{"base", "discovery", "ports", "resources", "wlan_protocol", "wlan_model"};
        QTest::newRow("corvane") << "corvane" << QStringList{"shell", "lan_ui", "wlan_ui", "controls"} + core;
        QTest::newRow("corvanectl") << "corvanectl" << QStringList{"cli"} + core;
        QTest::newRow("corvane-printer-sim") << "corvane-printer-sim" << QStringList{"sim"};
    }
    void manualPagesNameEveryEnvironmentVariable()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, folders);
        QMap<QString, QString> read;
        for (const QString &folder : folders)
            read.insert(environmentReadIn(folder, {QStringLiteral("shell/screenshots/")}));
        if (page == QLatin1String("corvane"))
            QVERIFY(read.contains(QStringLiteral("CORVANE_EXTRA_SERIAL_PORTS"))); // the scan finds them
        const QStringList environment = section(manLines(page), QRegularExpression(QStringLiteral("^\\.SH ENVIRONMENT")),
                                                QRegularExpression(QStringLiteral("^\\.SH ")));
        QStringList missing;
        for (auto it = read.cbegin(); it != read.cend(); ++it) {
            if (!environment.contains(QStringLiteral(".B ") + it.key()))
                missing << it.key() + QStringLiteral(" (") + it.value() + u')';
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // The completion offers exactly a command's options (and help and
    // version) after "--", and the commands after the program's name.
    void completionOffersEveryOption_data() { commands_data(); }
    void completionOffersEveryOption()
    {
        QFETCH(QString, words);
        const CommandDefinition *d = nullptr;
        for (const CommandDefinition *c : AllCommandDefinitions())
            if (commandWords(*c) == words)
                d = c;
        QVERIFY(d);
        QStringList line = QStringList{QStringLiteral("corvanectl")} + words.split(u' ');
        if (words == QLatin1String("set"))
            line << QStringLiteral("00:11:22:33:44:55");
        const QStringList offered = complete(line + QStringList{QStringLiteral("--")});
        QSet<QString> expected = ownOptions(*d);
        for (const OptionDefinition &o : CommonOptions())
            expected << QStringLiteral("--") + o.name;
        QCOMPARE(QSet<QString>(offered.begin(), offered.end()), expected);
    }
    void completionOffersCommands()
    {
        // The options that may come before the command word too.
        QSet<QString> expected;
        for (const OptionDefinition &o : CommonOptions())
            expected << QStringLiteral("--") + o.name;
        for (const CommandDefinition *d : AllCommandDefinitions())
            expected << commandWords(*d).section(u' ', 0, 0);
        const QStringList offered = complete({QStringLiteral("corvanectl"), QString()});
        QCOMPARE(QSet<QString>(offered.begin(), offered.end()), expected);
        QCOMPARE(complete({QStringLiteral("corvanectl"), QStringLiteral("wlan"), QStringLiteral("su")}),
                 QStringList{QStringLiteral("survey")});
        QCOMPARE(complete({QStringLiteral("corvanectl"), QStringLiteral("wlan"), QStringLiteral("read"),
                           QStringLiteral("--parity"), QString()}),
                 QStringList({QStringLiteral("none"), QStringLiteral("odd"), QStringLiteral("even")}));
    }

    // The simulator's manual page documents each mode's options exactly.
    void simulatorPage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("heading");
        QTest::newRow("net") << "net" << "NET OPTIONS";
        QTest::newRow("wlan") << "wlan" << "WLAN OPTIONS";
    }
    void simulatorPage()
    {
        QFETCH(QString, mode);
        QFETCH(QString, heading);
        QSet<QString> fromHelp = optionsIn(simHelp(mode));
        fromHelp.remove(QStringLiteral("--help"));
        QVERIFY(fromHelp.size() > 5);
        const QSet<QString> documented = optionsIn(
            section(manLines(QStringLiteral("corvane-printer-sim")),
                    QRegularExpression(QStringLiteral("^\\.SH %1").arg(heading)), QRegularExpression(QStringLiteral("^\\.SH ")))
                .join(u'\n'));
        QCOMPARE(documented, fromHelp);
    }
};

QTEST_GUILESS_MAIN(TestDocs)
#include "tst_docs.moc"
