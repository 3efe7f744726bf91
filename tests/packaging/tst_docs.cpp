// The shipped manual pages and the shell completion against the programs
// they describe: every command, option and exit code the programs know is
// documented where it belongs and offered by the completion, and nothing
// they no longer know is. The two guides (README.md for users,
// DEVELOPING.md for developers) against the tree: the files, presets and
// labels they name exist, and the Qt modules the build looks for are the
// ones it uses and the developer guide names.
#include "CommandDefinitions.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

QString readSource(const QString &relative)
{
    QFile f(sourceFile(relative));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What a guide names as code: the texts between backticks and the lines of
// its indented blocks.
QStringList codeIn(const QString &markdown)
{
    QStringList code;
    static const QRegularExpression ticks(QStringLiteral("`([^`]+)`"));
    for (auto it = ticks.globalMatch(QString(markdown).replace(u'\n', u' ')); it.hasNext();)
        code << it.next().captured(1);
    for (const QString &line : markdown.split(u'\n'))
        if (line.startsWith(QLatin1String("    ")))
            code << line;
    return code;
}

// The words of 'code' that are paths into the source tree: they begin with
// one of its top-level entries (build output left out). A placeholder
// ("<target>", "*") ends the part that must exist.
QStringList treePathsIn(const QStringList &code)
{
    QStringList entries = QDir(sourceFile(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("build"));
    entries.removeAll(QStringLiteral(".git"));
    QStringList paths;
    static const QRegularExpression separators(QStringLiteral("[\\s()\\[\\],;|&=\"']+"));
    for (const QString &text : code) {
        for (QString word : text.split(separators, Qt::SkipEmptyParts)) {
            while (word.endsWith(u'.') || word.endsWith(u':'))
                word.chop(1);
            if (!word.contains(u'/') || !entries.contains(word.section(u'/', 0, 0)))
                continue;
            const qsizetype placeholder = word.indexOf(QRegularExpression(QStringLiteral("[<*]")));
            if (placeholder >= 0)
                word = word.left(word.lastIndexOf(u'/', placeholder) + 1);
            paths << word;
        }
    }
    paths.removeDuplicates();
    return paths;
}

// A path names a file or folder, or a class by its header/source stem.
bool existsInTree(const QString &path)
{
    const QString full = sourceFile(path);
    return QFileInfo::exists(full) || QFileInfo::exists(full + QStringLiteral(".h"))
           || QFileInfo::exists(full + QStringLiteral(".cpp"));
}

// The lines of a guide's section, from its "## heading" to the next.
QStringList guideSection(const QString &markdown, const QString &heading)
{
    return section(markdown.split(u'\n'), QRegularExpression(QStringLiteral("^## %1").arg(QRegularExpression::escape(heading))),
                   QRegularExpression(QStringLiteral("^## ")));
}

// The Qt modules the Linux build looks for: the components of the
// find_package(Qt6 ...) outside the Windows branch.
QStringList qtComponentsFound()
{
    static const QRegularExpression find(QStringLiteral("find_package\\(Qt6 [0-9.]+ REQUIRED COMPONENTS ([^)]*)\\)"));
    QStringList found;
    for (auto it = find.globalMatch(readSource(QStringLiteral("CMakeLists.txt"))); it.hasNext();)
        found = it.next().captured(1).split(u' ', Qt::SkipEmptyParts); // the last: the else branch
    return found;
}

// The text of every CMakeLists.txt of the tree (build output left out).
QString allCMakeLists()
{
    QString text;
    QDirIterator it(sourceFile(QString()), {QStringLiteral("CMakeLists.txt"), QStringLiteral("*.cmake")}, QDir::Files,
                    QDirIterator::Subdirectories);
    const QString build = sourceFile(QStringLiteral("build/"));
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(build))
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll()) + u'\n';
    }
    return text;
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
    // Every file, folder and class of the tree a guide names exists, so a
    // rename or a removal cannot leave a guide pointing at nothing.
    void guidesNameExistingFiles_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QStringList>("mustName"); // a few it is known to name: the scan itself works
        QTest::newRow("README.md") << "README.md" << QStringList{"scripts/run-demo", "scripts/test"};
        QTest::newRow("DEVELOPING.md") << "DEVELOPING.md"
                                       << QStringList{"scripts/testnet", "cmake/WindowsBuild.cmake", "resources/TextIds.h",
                                                      "discovery/CQELNetworkClient"};
    }
    void guidesNameExistingFiles()
    {
        QFETCH(QString, guide);
        QFETCH(QStringList, mustName);
        const QString text = readSource(guide);
        QVERIFY2(!text.isEmpty(), qPrintable(guide));
        const QStringList paths = treePathsIn(codeIn(text));
        for (const QString &path : mustName)
            QVERIFY2(paths.contains(path), qPrintable(path));
        QStringList missing;
        for (const QString &path : paths)
            if (!existsInTree(path))
                missing << path;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

    // The user guide's set-up is the two commands, each a script of the
    // tree that can be run; CI runs the second.
    void userGuideSetUpCommands()
    {
        QStringList commands;
        for (const QString &line : guideSection(readSource(QStringLiteral("README.md")), QStringLiteral("Set-up")))
            if (line.startsWith(QLatin1String("    ")))
                commands << line.trimmed();
        QCOMPARE(commands, QStringList({QStringLiteral("scripts/run-demo"), QStringLiteral("scripts/test")}));
        for (const QString &command : commands)
            QVERIFY2(QFileInfo(sourceFile(command)).isExecutable(), qPrintable(command));
        QVERIFY(readSource(QStringLiteral(".ci/run")).contains(QLatin1String("scripts/test")));
    }

    // Every preset a guide names is one of CMakePresets.json.
    void guidesNameExistingPresets()
    {
        const QJsonObject presets =
            QJsonDocument::fromJson(readSource(QStringLiteral("CMakePresets.json")).toUtf8()).object();
        QSet<QString> known;
        for (const QJsonValue &p : presets.value(QStringLiteral("configurePresets")).toArray())
            known << p.toObject().value(QStringLiteral("name")).toString();
        QVERIFY(known.contains(QStringLiteral("default")));
        static const QRegularExpression preset(QStringLiteral("--preset[ =]([A-Za-z0-9_-]+)"));
        QStringList unknown;
        for (const QString &guide : {QStringLiteral("README.md"), QStringLiteral("DEVELOPING.md")})
            for (auto it = preset.globalMatch(readSource(guide)); it.hasNext();)
                if (const QString name = it.next().captured(1); !known.contains(name))
                    unknown << guide + u':' + name;
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u' ')));
    }

    // The developer guide's table of labels lists every label this build's
    // tests carry, and only labels some test is given.
    void developerGuideListsEveryLabel()
    {
        QSet<QString> documented;
        static const QRegularExpression row(QStringLiteral("^\\| (`[a-z0-9_]+`(?:, `[a-z0-9_]+`)*) \\|"));
        static const QRegularExpression name(QStringLiteral("`([a-z0-9_]+)`"));
        for (const QString &line : guideSection(readSource(QStringLiteral("DEVELOPING.md")), QStringLiteral("Tests and labels")))
            if (const auto m = row.match(line); m.hasMatch())
                for (auto it = name.globalMatch(m.captured(1)); it.hasNext();)
                    documented << it.next().captured(1);
        QVERIFY(documented.contains(QStringLiteral("net")));

        // The labels as CTest has them: the generated test files of this
        // build (asking ctest itself would write over the running ctest's
        // log).
        QSet<QString> carried;
        static const QRegularExpression labels(QStringLiteral(" LABELS \"([^\"]*)\""));
        QDirIterator files(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/.."), {QStringLiteral("CTestTestfile.cmake")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (auto it = labels.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
                for (const QString &label : it.next().captured(1).split(u';', Qt::SkipEmptyParts))
                    carried << label;
        }
        QVERIFY(carried.contains(QStringLiteral("package"))); // this test's own
        const QSet<QString> undocumented = carried - documented;
        QVERIFY2(undocumented.isEmpty(), qPrintable(QStringList(undocumented.begin(), undocumented.end()).join(u' ')));

        // A label of the Windows build is not in this build: the CMake
        // files must still give it to some test.
        const QString cmake = allCMakeLists();
        QStringList given;
        for (const QString &label : documented - carried) {
            static const QString pattern = QStringLiteral("LABELS[^)\\n]*[ \";]%1\\b");
            if (!QRegularExpression(pattern.arg(label)).match(cmake).hasMatch())
                given << label;
        }
        QVERIFY2(given.isEmpty(), qPrintable(given.join(u' ')));
    }

    // The build looks for the Qt modules it links and no other, and the
    // developer guide names exactly those.
    void qtModulesFoundAreUsedAndNamed()
    {
        const QStringList found = qtComponentsFound();
        QVERIFY(found.contains(QStringLiteral("Core")));
        const QString cmake = allCMakeLists();
        QStringList unused;
        for (const QString &module : found) {
            // The Linguist tools are the lupdate/lrelease commands, not a library.
            if (module == QLatin1String("LinguistTools"))
                continue;
            if (!cmake.contains(QStringLiteral("Qt6::") + module))
                unused << module;
        }
        QVERIFY2(unused.isEmpty(), qPrintable(unused.join(u' ')));

        static const QRegularExpression named(QStringLiteral("Qt 6 from Debian's packages \\(([^)]*)\\)"));
        const auto m = named.match(QString(readSource(QStringLiteral("DEVELOPING.md"))).replace(u'\n', u' '));
        QVERIFY(m.hasMatch());
        QStringList listed = m.captured(1).split(QStringLiteral(", "));
        QStringList expected = found;
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
        // And no guide says a Qt module is used that the build does not
        // look for ("Qt Core", "Qt6::Network").
        static const QSet<QString> modules{"Core", "Gui", "Widgets", "Network", "SerialPort", "Test", "DBus",
                                           "Concurrent", "Sql", "PrintSupport", "Xml", "Svg", "OpenGL"};
        static const QRegularExpression mention(QStringLiteral("\\bQt(?:6::| )([A-Z][A-Za-z]+)"));
        QStringList stray;
        for (const QString &guide : {QStringLiteral("README.md"), QStringLiteral("DEVELOPING.md")})
            for (auto it = mention.globalMatch(readSource(guide)); it.hasNext();)
                if (const QString module = it.next().captured(1); modules.contains(module) && !found.contains(module))
                    stray << guide + u':' + module;
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestDocs)
#include "tst_docs.moc"
