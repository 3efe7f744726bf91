// The Debian packages as a user gets them: built once with CPack, checked by
// the validators and lintian, unpacked into a scratch root (never installed
// on this machine) and run from there as an ordinary user with a fresh home:
// the window from its menu entry, corvanectl against simulated printers in
// the test network and a simulated WLAN module, and a device node the user
// may not open.
#include "PrivateCups.h"
#include "TestNet.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The same number serves as user id and as group id: asUser() hands it to setpriv for both, and
// freshHome() and writeFile() give files to it. On Debian it belongs to nobody and nogroup, so it
// owns nothing the packages install.
constexpr uid_t kUser = 65534;

// What run() brings back. An exitCode of -1 means the program did not start or did not finish in
// time, and -2 that a signal ended it. Neither equals an exit code the tests expect (0, 10 or 15),
// so such a run fails the comparison.
struct Run
{
    int exitCode = -1;
    QString out, err;
};

// Runs a program to its end and collects both output channels. It blocks the test while it waits,
// so simulators that must keep running beside a command get a QProcess of their own instead.
Run run(const QString &program, const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
        int timeoutMs = 60000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    // waitForFinished() also returns false for a program that could not be started. Both cases end
    // here with exitCode still -1, out empty and err naming the program.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        r.err = QStringLiteral("%1 did not finish").arg(program);
        return r;
    }
    // QProcess::exitCode() means something only after a normal exit, so a crash is given a value
    // of its own.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// setpriv's arguments that make the rest of the command line run as the
// ordinary user, in no group of the system's.
QStringList asUser(const QStringList &command)
{
    // The closing "--" ends setpriv's own options. Without it, setpriv would try to read an option
    // in the command, such as --json, as one of its own.
    return QStringList{QStringLiteral("--reuid=%1").arg(kUser), QStringLiteral("--regid=%1").arg(kUser),
                       QStringLiteral("--clear-groups"), QStringLiteral("--")}
           + command;
}

// Joins the text of the log files whose names match the pattern, in name order. A missing folder
// or no match gives an empty string, so callers can poll it before the program has written
// anything.
QString readLog(const QString &folder, const QString &pattern)
{
    QString text;
    for (const QString &name : QDir(folder).entryList({pattern}, QDir::Files)) {
        QFile f(folder + u'/' + name);
        if (f.open(QIODevice::ReadOnly)) {
            // A new decoder for each file keeps an incomplete character at the end of one log from
            // spilling into the next.
            QStringDecoder utf16(QStringDecoder::Utf16LE);
            // The first two bytes, where a UTF-16 file has its byte order mark, are left out so
            // that the mark does not end up in the text. A file with less than that adds nothing.
            text += utf16(f.readAll().mid(2));
        }
    }
    return text;
}

// The permission bits with setuid, setgid and sticky included, so a folder of mode 02700 does not
// pass for 0700. It follows symbolic links, and gives -1, which equals no mode, when the path
// cannot be examined.
int modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Writes a file and hands it to the given owner, since the test runs as root and the file would
// otherwise be root's. The parent folders must exist and keep their own owner. A failed check
// marks the test as failed but returns only from this helper.
void writeFile(const QString &path, const QByteArray &bytes, uid_t owner)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QVERIFY(::chown(QFile::encodeName(path).constData(), owner, owner) == 0);
}

} // namespace

// initTestCase() builds and unpacks the packages once; the tests then share m_deb and m_root and
// only read them. What a test changes lives in a home of its own below m_work or in a scratch
// folder, so the tests do not depend on each other's order. Programs are started as the ordinary
// user through runAsUser() or asUser(), except where a test is about root or needs a device that
// root owns.
class TestPackage : public QObject
{
    Q_OBJECT

private:
    // Holds the packages, the unpacked root and the homes. It is removed with everything in it
    // when the test object is destroyed.
    QTemporaryDir m_work;
    QString m_debs;          // the packages
    QString m_root;          // both unpacked
    QMap<QString, QString> m_deb; // package name -> file

    // QProcess looks for a bare program name in the test's own PATH, not in the environment given
    // to the child, so a program started without setpriv needs this full path.
    QString bin(const QString &program) const { return m_root + QStringLiteral("/usr/bin/") + program; }

    // A home folder of the ordinary user that nothing has touched yet.
    QString freshHome(const QString &name)
    {
        // Callers with several data rows, such as validators(), ask for the same name again. The
        // old folder is removed first, so each row starts without the files of the one before. The
        // new one is created by root, so it is handed over and closed to others; an empty string
        // means it could not be created.
        const QString home = m_work.filePath(QStringLiteral("home-") + name);
        QDir(home).removeRecursively();
        if (!QDir().mkpath(home))
            return {};
        ::chown(QFile::encodeName(home).constData(), kUser, kUser);
        ::chmod(QFile::encodeName(home).constData(), 0700);
        return home;
    }

    // The environment of a desktop session of that user: nothing of ours.
    QProcessEnvironment userEnvironment(const QString &home, const QString &lang = QStringLiteral("C.UTF-8"))
    {
        // Starts from an empty environment rather than the test's. No XDG variable of the session
        // running the tests gets through, so the programs fall back to .config and .local/state
        // below HOME, where the tests look.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home);
        // The unpacked folder comes first, so a bare "corvane" or "corvanectl" is the packaged one
        // even where another copy is installed. The system's folders follow for the validators and
        // the tools they call.
        env.insert(QStringLiteral("PATH"), m_root + QStringLiteral("/usr/bin:/usr/bin:/bin"));
        env.insert(QStringLiteral("LANG"), lang);
        // Lets the window open without a display server.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // setpriv looks the command up in the PATH of userEnvironment() and then replaces itself with
    // it, so the exit code and the output are the command's own. The limit is run()'s default of
    // 60 seconds.
    Run runAsUser(const QString &home, const QStringList &command, const QString &lang = QStringLiteral("C.UTF-8"))
    {
        return run(QStringLiteral("setpriv"), asUser(command), userEnvironment(home, lang));
    }

    // Lists all kinds of entries, not just executables, so a log or a settings file written there
    // shows up. Names come back sorted, and callers must list what they expect in that order. Both
    // packages share this folder, hence three programs. Dot files are not listed.
    QStringList filesBesideTheExecutables() const
    {
        return QDir(m_root + QStringLiteral("/usr/bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        testnet::requireHostNamespace();
        // A skip here skips the whole class. Root is needed for more than unpacking: giving files
        // to another user, changing user with setpriv, creating device nodes and entering the
        // printers' network namespace.
        if (::geteuid() != 0)
            QSKIP("needs root to unpack the packages for another user");
        // QTemporaryDir creates its folder for the owner alone. It is opened for reading and
        // passing through, because the ordinary user has to reach the unpacked programs and the
        // homes below it.
        QVERIFY(m_work.isValid());
        ::chmod(QFile::encodeName(m_work.path()).constData(), 0755);
        m_debs = m_work.filePath(QStringLiteral("debs"));
        m_root = m_work.filePath(QStringLiteral("root"));

        // Packing gets five minutes in place of run()'s usual one. CPACK_CONFIG is a macro set
        // when the test is built.
        const Run cpack = run(QStringLiteral("cpack"), {QStringLiteral("--config"), QStringLiteral(CPACK_CONFIG),
                                                        QStringLiteral("-B"), m_debs},
                              QProcessEnvironment::systemEnvironment(), 300000);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
        for (const QString &deb : QDir(m_debs).entryList({QStringLiteral("*.deb")}, QDir::Files)) {
            // The package name is what stands before the first underscore of the file name, so a
            // file starting with "corvane-printer-sim_" is stored under "corvane-printer-sim".
            m_deb.insert(deb.section(u'_', 0, 0), m_debs + u'/' + deb);
            // With -x the files are only extracted: no maintainer script runs and the system's
            // package database stays as it is. Both packages go into the same root, as they would
            // on a real system.
            const Run x = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_debs + u'/' + deb, m_root});
            QVERIFY2(x.exitCode == 0, qPrintable(x.err));
        }
        // QMap returns its keys sorted, so the comparison does not depend on the order of the
        // folder. An additional package fails it just as a missing one does.
        QCOMPARE(m_deb.keys(), QStringList({QStringLiteral("corvane"), QStringLiteral("corvane-printer-sim")}));
    }

    // Every file each package installs, and nothing else.
    void contents_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("files");
        QStringList corvane = {
            "usr/bin/corvane",
            "usr/bin/corvanectl",
            "usr/share/applications/com.corvane.CorvaneTool.desktop",
            "usr/share/metainfo/com.corvane.CorvaneTool.metainfo.xml",
            "usr/share/bash-completion/completions/corvanectl",
            "usr/share/icons/hicolor/scalable/apps/corvane.svg",
            "usr/share/man/man1/corvane.1.gz",
            "usr/share/man/man1/corvanectl.1.gz",
            "usr/share/doc/corvane/README.md",
            "usr/share/doc/corvane/copyright",
            "usr/share/doc/corvane/changelog.gz",
            "etc/corvane/corvane-devices.ini",
        };
        // One argument fills both places of %1x%1, so "16" gives 16x16. With the 12 paths above, 8
        // icon sizes and 11 catalogues, the list comes to 31 files; a new language or size has to
        // be added here too.
        for (const char *size : {"16", "22", "24", "32", "48", "64", "128", "256"})
            corvane << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/corvane.png").arg(QLatin1String(size));
        for (const char *language : {"Deu", "Fra", "Esp", "Ita", "Pol", "Hun", "Rus", "Kor", "Jpn", "Chn", "Twn"})
            corvane << QStringLiteral("usr/share/corvane/Languages/APPCorvane%1.qm").arg(QLatin1String(language));
        QTest::newRow("corvane") << "corvane" << corvane;
        QTest::newRow("corvane-printer-sim")
            << "corvane-printer-sim"
            << QStringList{"usr/bin/corvane-printer-sim", "usr/share/man/man1/corvane-printer-sim.1.gz",
                           "usr/share/doc/corvane-printer-sim/copyright", "usr/share/doc/corvane-printer-sim/changelog.gz"};
    }
    void contents()
    {
        QFETCH(QString, package);
        QFETCH(QStringList, files);
        const Run list = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb.value(package)});
        QCOMPARE(list.exitCode, 0);
        QStringList shipped;
        for (const QString &line : list.out.split(u'\n', Qt::SkipEmptyParts)) {
            // dpkg-deb lists files the way tar does, with the type as first character and the path
            // after "./" at the end. A line ending in "./usr/bin/corvane" gives "usr/bin/corvane",
            // the form used in the data rows.
            if (line.startsWith(u'-')) // regular files; folders follow from them
                shipped << line.section(QStringLiteral("./"), 1);
        }
        // Both lists are sorted, so the order in the archive does not matter, while a missing,
        // additional or repeated path still makes them differ.
        shipped.sort();
        files.sort();
        QCOMPARE(shipped, files);
    }

    // The corvane package carries the user guide as it is in the source tree
    // (not a stale copy, not the developer guide under its name), and no
    // package carries the developer guide.
    void userGuideShippedDeveloperGuideNot()
    {
        // The variable has to be set by whoever starts the test. Without it the guides are looked
        // for in the root of the file system, and opening them fails the test.
        const QString source = qEnvironmentVariable("CORVANE_SOURCE_DIR");
        QFile userGuide(source + QStringLiteral("/README.md"));
        QFile developerGuide(source + QStringLiteral("/DEVELOPING.md"));
        QFile shipped(m_root + QStringLiteral("/usr/share/doc/corvane/README.md"));
        QVERIFY(userGuide.open(QIODevice::ReadOnly) && developerGuide.open(QIODevice::ReadOnly));
        QVERIFY2(shipped.open(QIODevice::ReadOnly), "no user guide in the package");
        const QByteArray guide = shipped.readAll();
        // readAll() moves the file to its end, so the shipped guide is read once into a variable
        // and compared byte by byte with both sources.
        QVERIFY(guide == userGuide.readAll());
        QVERIFY(guide != developerGuide.readAll());
        QStringList developerFiles;
        // Walks the tree of both packages, hidden files included. Only the start of the name is
        // compared, in any case, so a compressed DEVELOPING.md.gz would be found as well. The
        // scratch root is cut off the reported path, leaving the path as installed.
        for (QDirIterator it(m_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            if (const QString path = it.next(); QFileInfo(path).fileName().startsWith(QLatin1String("DEVELOPING"), Qt::CaseInsensitive))
                developerFiles << path.mid(m_root.size());
        QVERIFY2(developerFiles.isEmpty(), qPrintable(developerFiles.join(u' ')));
    }

    // The USB identifiers ship as a configuration file of the system that an
    // upgrade keeps as the administrator changed it (a conffile), readable by
    // every user, documenting each key the program reads.
    void deviceIdsFileIsAConffile()
    {
        // --control extracts the package's control files, which -x leaves out; conffiles is one of
        // them.
        const QString control = m_work.filePath(QStringLiteral("control"));
        const Run extract = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--control"), m_deb.value(QStringLiteral("corvane")), control});
        QVERIFY2(extract.exitCode == 0, qPrintable(extract.err));
        QFile conffiles(control + QStringLiteral("/conffiles"));
        QVERIFY(conffiles.open(QIODevice::ReadOnly));
        // The whole list is compared, so a second conffile fails as well. SkipEmptyParts drops the
        // empty piece after the last newline.
        QCOMPARE(QString::fromUtf8(conffiles.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 QStringList{QStringLiteral("/etc/corvane/corvane-devices.ini")});
        const QString shipped = m_root + QStringLiteral("/etc/corvane/corvane-devices.ini");
        // dpkg-deb unpacked the file as root, so it has the mode stored in the package.
        QCOMPARE(modeOf(shipped), 0644);
        QFile ids(shipped);
        QVERIFY(ids.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(ids.readAll());
        // The newlines on both sides ask for the section name on a line of its own, with at least
        // one line before it.
        QVERIFY(text.contains(QStringLiteral("\n[DeviceIds]\n")));
        // Each key has to start a line behind a semicolon, that is, as a comment: the file shows
        // the key without setting it. The spaces around the equals sign count too.
        for (const char *key : {"VendorIds", "HiddenProductIds", "DisplayProductId", "MposIds"})
            QVERIFY2(text.contains(QStringLiteral("\n;%1 = ").arg(QLatin1String(key))), key);
    }

    // What the programs need at run time, found by dpkg-shlibdeps, plus the
    // CJK font and Qt's own catalogues; nothing that only building needs.
    void dependencies_data()
    {
        // The two lists are matched differently: an entry of needed must equal a package name,
        // while an entry of absent must not occur anywhere in one. So "-dev" rules out every
        // development package at once.
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("needed");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("corvane") << "corvane"
                                 << QStringList{"libqt6core6", "libqt6gui6", "libqt6widgets6", "libcups2", "fonts-noto-cjk", "qt6-translations-l10n"}
                                 << QStringList{"-dev", "qt6-tools", "qt6-l10n-tools", "cmake", "corvane-printer-sim"};
        QTest::newRow("corvane-printer-sim") << "corvane-printer-sim" << QStringList{"libqt6core6"}
                                             << QStringList{"-dev", "libqt6widgets6", "libcups2", "fonts-noto-cjk"};
    }
    void dependencies()
    {
        QFETCH(QString, package);
        QFETCH(QStringList, needed);
        QFETCH(QStringList, absent);
        const Run field = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb.value(package),
                                                           QStringLiteral("Depends")});
        QCOMPARE(field.exitCode, 0);
        QStringList names;
        // Reduces each item to its first word: "libcups2 (>= ...)" becomes "libcups2", and of
        // alternatives such as "a | b" only a is kept.
        for (const QString &item : field.out.split(u',', Qt::SkipEmptyParts))
            names << item.trimmed().section(u' ', 0, 0);
        for (const QString &name : needed)
            QVERIFY2(names.contains(name), qPrintable(name + QStringLiteral(" missing in ") + field.out));
        for (const QString &part : absent)
            for (const QString &name : names)
                QVERIFY2(!name.contains(part), qPrintable(name));
    }

    // The shipped files pass their validators, and lintian finds no error
    // and no warning in either package.
    void validators_data()
    {
        // ROOT and DEB: are placeholders that validators() replaces with the unpacked root and
        // with the path of the named package file.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("desktop-file-validate")
            << "desktop-file-validate"
            << QStringList{"ROOT/usr/share/applications/com.corvane.CorvaneTool.desktop"};
        QTest::newRow("appstreamcli validate")
            << "appstreamcli" << QStringList{"validate", "--no-net", "ROOT/usr/share/metainfo/com.corvane.CorvaneTool.metainfo.xml"};
        // The metadata with the menu entry and the icons it names.
        QTest::newRow("appstreamcli validate-tree") << "appstreamcli" << QStringList{"validate-tree", "--no-net", "ROOT"};
        // --fail-on makes lintian's exit code report warnings as well as errors.
        QTest::newRow("lintian") << "lintian"
                                 << QStringList{"--fail-on", "error,warning", "DEB:corvane", "DEB:corvane-printer-sim"};
    }
    void validators()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        for (QString &arg : args) {
            arg.replace(QStringLiteral("ROOT"), m_root);
            // Here the argument as a whole is replaced: "DEB:corvane" loses its four leading
            // characters, and "corvane" is looked up in m_deb.
            if (arg.startsWith(QStringLiteral("DEB:")))
                arg = m_deb.value(arg.mid(4));
        }
        // As the ordinary user: lintian warns when run as root.
        const QString home = freshHome(QStringLiteral("validators"));
        const Run r = runAsUser(home, QStringList{program} + args);
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        // A second check beside the exit code, for a tool that prints a complaint and still ends
        // with 0. With MultilineOption the ^ matches at the start of each line, so "W: " is found
        // anywhere in the output, while "I: " lines pass.
        static const QRegularExpression complaint(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
        QVERIFY2(!complaint.match(r.out + r.err).hasMatch(), qPrintable(r.out + r.err));
    }

    // The menu entry speaks every language of the window: its generic name,
    // comment and search keywords are translated for all eleven, each
    // keyword list as long as the English one; the metadata names the
    // project's license.
    void menuEntryInEveryLanguage_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"GenericName", "Comment", "Keywords"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void menuEntryInEveryLanguage()
    {
        QFETCH(QString, key);
        QFile entry(m_root + QStringLiteral("/usr/share/applications/com.corvane.CorvaneTool.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // Maps the part before the first equals sign to the rest of the line, so "Comment[de]=..."
        // is stored under "Comment[de]". Further equals signs stay in the value.
        QHash<QString, QString> values;
        // The key must be followed directly by = or [, so a longer key that merely begins with the
        // same word is not picked up.
        for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n'))
            if (line.startsWith(key + u'=') || line.startsWith(key + u'['))
                values.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        const QString english = values.value(key);
        QVERIFY(!english.isEmpty());
        for (const char *language : {"de", "es", "fr", "hu", "it", "ja", "ko", "pl", "ru", "zh_CN", "zh_TW"}) {
            const QString name = QStringLiteral("%1[%2]").arg(key, QString::fromLatin1(language));
            const QString value = values.value(name);
            // A value equal to the English one counts as untranslated.
            QVERIFY2(!value.isEmpty() && value != english, qPrintable(name));
            // The lists are separated by semicolons and may end with one; skipping empty parts
            // makes "a;b;" count as two. A translation may have more keywords than the English
            // list, but not fewer.
            if (key == QStringLiteral("Keywords"))
                QVERIFY2(value.split(u';', Qt::SkipEmptyParts).size() >= english.split(u';', Qt::SkipEmptyParts).size(),
                         qPrintable(name + u'=' + value));
        }
        QFile metainfo(m_root + QStringLiteral("/usr/share/metainfo/com.corvane.CorvaneTool.metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QVERIFY(metainfo.readAll().contains("<project_license>LicenseRef-proprietary</project_license>"));
    }

    // The window as the menu starts it, for an ordinary user: its files go
    // to the user's XDG folders, the language the user's desktop asked for
    // is found in the package's data folder and kept for the next start.
    void windowFromTheMenuEntry()
    {
        QFile entry(m_root + QStringLiteral("/usr/share/applications/com.corvane.CorvaneTool.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        static const QRegularExpression execLine(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption);
        // Without an Exec line the capture is empty and the comparison below fails. The entry has
        // to be the bare name, with no path and no field code such as %F, so the PATH of
        // userEnvironment() decides which copy starts.
        const QStringList exec = execLine.match(QString::fromUtf8(entry.readAll())).captured(1).split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(exec, QStringList{QStringLiteral("corvane")});
        const QString home = freshHome(QStringLiteral("window"));
        const QString ini = home + QStringLiteral("/.config/corvane/corvane.INI");
        const QString logFolder = home + QStringLiteral("/.local/state/corvane/LOG");
        const QString german = m_root + QStringLiteral("/usr/share/corvane/Languages/APPCorvaneDeu.qm");

        // Starts the menu entry's command, waits until the window is up (or,
        // without a log, until the preference is stored), then closes it.
        auto start = [&](const QString &lang, const std::function<bool()> &up) {
            QProcess window;
            window.setProcessEnvironment(userEnvironment(home, lang));
            // Merged, so that the text returned after a failed start holds the error channel too.
            window.setProcessChannelMode(QProcess::MergedChannels);
            window.start(QStringLiteral("setpriv"), asUser(exec));
            QElapsedTimer t;
            t.start();
            // The wait ends when up() holds, after 20 seconds, or as soon as the process is gone.
            // qWait() keeps events running, which QProcess needs in order to notice that the
            // program has ended.
            while (!up() && t.elapsed() < 20000 && window.state() != QProcess::NotRunning)
                QTest::qWait(50);
            // Asked again after the loop: a program that wrote the awaited text and then died does
            // not count as up.
            const bool wasUp = up() && window.state() == QProcess::Running;
            // setpriv has been replaced by the window's program by now, so the signal reaches that
            // program itself. It has five seconds to close before it is killed.
            window.terminate();
            if (!window.waitForFinished(5000)) {
                window.kill();
                window.waitForFinished(2000);
            }
            return wasUp ? QString() : QString::fromUtf8(window.readAll());
        };
        // Reads the file anew on each call and gives an empty string while it does not exist,
        // which lets start() poll it from the first moment.
        auto iniText = [&] {
            QFile f(ini);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };

        // A first start: English, stored in the configuration folder.
        QString trouble = start(QStringLiteral("C.UTF-8"), [&] { return iniText().contains(QStringLiteral("PREFERENCE[1]=0")); });
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
        QCOMPARE(modeOf(home + QStringLiteral("/.config/corvane")), 0700);

        // Log on, language following the desktop; a German desktop.
        writeFile(ini, "[corvane]\r\nPREFERENCE[0]=1\r\nPREFERENCE[1]=-1\r\n", kUser);
        // The full path in the message shows that the catalogue came from the unpacked package and
        // not from a copy elsewhere on the system.
        const QString loaded = QStringLiteral("SetLanguageResource : loaded ") + german;
        // Logs of earlier starts stay in the folder and are counted too, so the first logged start
        // waits for one occurrence and the next for two. times is copied into the returned
        // function because it is a parameter that is gone by the time start() calls it.
        auto windowUp = [&](int times) {
            return [&, times] {
                const QString log = readLog(logFolder, QStringLiteral("corvane_*.LOG"));
                return log.count(loaded) >= times && log.count(QStringLiteral("OnInitDialog : END")) >= times;
            };
        };
        trouble = start(QStringLiteral("de_DE.UTF-8"), windowUp(1));
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble + readLog(logFolder, QStringLiteral("corvane_*.LOG"))));
        // The -1 written above has to be replaced by the language found. It cannot pass by itself,
        // as "PREFERENCE[1]=-1" does not contain "PREFERENCE[1]=1".
        QVERIFY2(iniText().contains(QStringLiteral("PREFERENCE[1]=1")), qPrintable(iniText()));

        // The next start on an English desktop comes back in German.
        trouble = start(QStringLiteral("C.UTF-8"), windowUp(2));
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble + readLog(logFolder, QStringLiteral("corvane_*.LOG"))));
        QVERIFY(iniText().contains(QStringLiteral("PREFERENCE[1]=1")));
        QCOMPARE(modeOf(home + QStringLiteral("/.local/state/corvane")), 0700);
        QCOMPARE(filesBesideTheExecutables(),
                 QStringList({QStringLiteral("corvane"), QStringLiteral("corvane-printer-sim"), QStringLiteral("corvanectl")}));
    }

    // corvanectl for an ordinary user: a search and a setting inside the
    // test network, with the simulated printers also run by that user, and
    // the log in the user's state folder.
    void corvanectlOnTheNetwork()
    {
        const QString home = freshHome(QStringLiteral("network"));
        // Root creates these folders, so both levels are handed to the user below; otherwise
        // corvanectl could read its settings but not write beside them. The INI switches on the
        // log that is read at the end of the test.
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/corvane")));
        writeFile(home + QStringLiteral("/.config/corvane/corvanectl.INI"), "[corvanectl]\r\nPREFERENCE[0]=1\r\n", kUser);
        ::chown(QFile::encodeName(home + QStringLiteral("/.config")).constData(), kUser, kUser);
        ::chown(QFile::encodeName(home + QStringLiteral("/.config/corvane")).constData(), kUser, kUser);

        const QString ready = home + QStringLiteral("/ready");
        QProcess sim;
        sim.setProcessEnvironment(userEnvironment(home));
        sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The order of the command line matters: entering the namespace takes root's rights, so ip
        // comes first and setpriv gives them up afterwards, just before the simulator starts.
        sim.start(QStringLiteral("ip"), QStringList{QStringLiteral("netns"), QStringLiteral("exec"), testnet::printersNamespace(),
                                                   QStringLiteral("setpriv")}
                                            + asUser({bin(QStringLiteral("corvane-printer-sim")), QStringLiteral("net"),
                                                      QStringLiteral("--wired"), QStringLiteral("2"), QStringLiteral("--wireless"),
                                                      QStringLiteral("1"), QStringLiteral("--ready"), ready}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 5000);
        // A failed check returns from the test function at once; the guard stops the simulator on
        // that way out too.
        auto stopSim = qScopeGuard([&] {
            sim.terminate();
            if (!sim.waitForFinished(3000))
                sim.kill();
        });

        Run r = runAsUser(home, {QStringLiteral("corvanectl"), QStringLiteral("discover"), QStringLiteral("--json")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QJsonArray printers = QJsonDocument::fromJson(r.out.toUtf8()).array();
        // Two wired printers and one wireless. The check also ensures that first() below is not
        // called on an empty list.
        QCOMPARE(printers.size(), 3);
        const QString mac = printers.first().toObject().value(QStringLiteral("mac")).toString();

        r = runAsUser(home, {QStringLiteral("corvanectl"), QStringLiteral("set"), mac, QStringLiteral("--port"), QStringLiteral("9101")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        // The new port is confirmed by a second search rather than by what set printed, and only
        // on the printer with the same MAC address.
        r = runAsUser(home, {QStringLiteral("corvanectl"), QStringLiteral("discover"), QStringLiteral("--json")});
        printers = QJsonDocument::fromJson(r.out.toUtf8()).array();
        bool changed = false;
        for (const QJsonValue &p : printers)
            changed |= p.toObject().value(QStringLiteral("mac")).toString() == mac
                       && p.toObject().value(QStringLiteral("port")).toInt() == 9101;
        QVERIFY2(changed, qPrintable(r.out));

        const QString log = readLog(home + QStringLiteral("/.local/state/corvane/LOG"), QStringLiteral("corvanectl_*.LOG"));
        QVERIFY2(log.contains(QStringLiteral(" : START")), qPrintable(log.left(500)));
        QCOMPARE(filesBesideTheExecutables(),
                 QStringList({QStringLiteral("corvane"), QStringLiteral("corvane-printer-sim"), QStringLiteral("corvanectl")}));
    }

    // Root may write into the installed copy's folder, yet its files go to
    // root's own folders, never beside the executables; a HOME that sudo
    // kept from the calling user is not root's, so root's home is used.
    // --version --json names the folders.
    void corvanectlAsRoot()
    {
        // Not made with freshHome(), which would give the folder to the ordinary user: here HOME
        // has to belong to root to be accepted as root's own.
        const QString home = m_work.filePath(QStringLiteral("home-root"));
        QDir(home).removeRecursively();
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/corvane")));
        writeFile(home + QStringLiteral("/.config/corvane/corvanectl.INI"), "[corvanectl]\r\nPREFERENCE[0]=1\r\n", 0);
        QProcessEnvironment env = userEnvironment(home);
        const Run version = run(bin(QStringLiteral("corvanectl")), {QStringLiteral("--version"), QStringLiteral("--json")}, env);
        QCOMPARE(version.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(version.out.toUtf8()).object();
        QCOMPARE(o.value(QStringLiteral("layout")).toString(), QStringLiteral("installed"));
        QCOMPARE(o.value(QStringLiteral("preferences")).toString(), home + QStringLiteral("/.config/corvane"));
        QCOMPARE(o.value(QStringLiteral("log")).toString(), home + QStringLiteral("/.local/state/corvane/LOG"));
        QCOMPARE(o.value(QStringLiteral("state")).toString(), home + QStringLiteral("/.local/state/corvane"));
        // The home was emptied above, so none.cvn does not exist. The command has to end with 15
        // and still leave its log below root's home.
        const Run show = run(bin(QStringLiteral("corvanectl")), {QStringLiteral("cvn"), QStringLiteral("show"), home + QStringLiteral("/none.cvn")}, env);
        QCOMPARE(show.exitCode, 15);
        const QString log = readLog(home + QStringLiteral("/.local/state/corvane/LOG"), QStringLiteral("corvanectl_*.LOG"));
        QVERIFY2(log.contains(QStringLiteral(" : START")), qPrintable(log.left(500)));
        QCOMPARE(filesBesideTheExecutables(),
                 QStringList({QStringLiteral("corvane"), QStringLiteral("corvane-printer-sim"), QStringLiteral("corvanectl")}));

        // The same program run by root again, but with a HOME owned by the ordinary user, which is
        // how it looks when sudo keeps the variable.
        const QString usersHome = freshHome(QStringLiteral("sudo"));
        const Run kept = run(bin(QStringLiteral("corvanectl")), {QStringLiteral("--version"), QStringLiteral("--json")},
                             userEnvironment(usersHome));
        QCOMPARE(kept.exitCode, 0);
        const QString rootHome = QFile::decodeName(::getpwuid(0)->pw_dir);
        // cleanPath() evens out the joined path: a home of "/" would otherwise give
        // "//.config/corvane".
        QCOMPARE(QJsonDocument::fromJson(kept.out.toUtf8()).object().value(QStringLiteral("preferences")).toString(),
                 QDir::cleanPath(rootHome + QStringLiteral("/.config/corvane")));
        // Hidden entries are included, since a .config folder created by root in the user's home
        // is just what must not appear.
        QCOMPARE(QDir(usersHome).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A WLAN module on a pseudo-terminal the user owns: read, save, write back.
    void corvanectlOnTheUsersPty()
    {
        const QString home = freshHome(QStringLiteral("wlan"));
        const QString link = home + QStringLiteral("/wlan0");
        QProcess sim;
        sim.setProcessEnvironment(userEnvironment(home));
        sim.start(QStringLiteral("setpriv"), asUser({bin(QStringLiteral("corvane-printer-sim")), QStringLiteral("wlan"),
                                                     QStringLiteral("--link"), link}));
        // The link appears once the simulator has its pseudo-terminal. A new QFileInfo is built
        // for each try because an existing one keeps what it has already read.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(link).isSymLink(), 5000);
        auto stopSim = qScopeGuard([&] {
            sim.terminate();
            if (!sim.waitForFinished(3000))
                sim.kill();
        });
        const QString saved = home + QStringLiteral("/shop.cvn");
        Run r = runAsUser(home, {QStringLiteral("corvanectl"), QStringLiteral("wlan"), QStringLiteral("read"),
                                 QStringLiteral("--serial"), link, QStringLiteral("--save"), saved});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        // The saved settings must be readable by their owner only.
        QCOMPARE(modeOf(saved), 0600);
        r = runAsUser(home, {QStringLiteral("corvanectl"), QStringLiteral("wlan"), QStringLiteral("write"),
                             QStringLiteral("--serial"), link, QStringLiteral("--from"), saved});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    }

    // A device node the user may not open: the message names the device and
    // the group to join, exit 10.
    void deviceTheUserMayNotOpen_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("group");
        QTest::newRow("serial line of dialout") << true << "dialout";
        QTest::newRow("USB printer of lp") << false << "lp";
    }
    void deviceTheUserMayNotOpen()
    {
        QFETCH(bool, serial);
        QFETCH(QString, group);
        // The result points to storage that a later group lookup may overwrite, so gr_gid has to
        // be used before another one is made.
        const struct group *g = ::getgrnam(group.toLatin1().constData());
        if (!g)
            QSKIP("the group is not known on this system");
        const QString home = freshHome(QStringLiteral("device"));
        // Everyone may pass through this folder, so it is the node's own mode, not the path to it,
        // that keeps the user out.
        QTemporaryDir scratch;
        ::chmod(QFile::encodeName(scratch.path()).constData(), 0755);
        QProcess sim;
        QString node;
        if (serial) {
            // A module whose line belongs to root and dialout, as /dev/ttyUSB0 does.
            const QString link = scratch.filePath(QStringLiteral("wlan0"));
            // Started by root without setpriv, so that the line does not belong to the user who
            // tries to open it.
            sim.start(bin(QStringLiteral("corvane-printer-sim")), {QStringLiteral("wlan"), QStringLiteral("--link"), link});
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(link).isSymLink(), 5000);
            // The link is resolved to the terminal itself: that is the node whose group and mode
            // are changed below, and the name the message is expected to show.
            node = QFileInfo(link).canonicalFilePath();
        } else {
            // A node as usblp makes them (the null device's numbers stand in).
            node = scratch.filePath(QStringLiteral("lp0"));
            QVERIFY(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0);
        }
        // In the USB case the simulator was never started; terminate() then does nothing and the
        // wait returns at once.
        auto stopSim = qScopeGuard([&] {
            sim.terminate();
            sim.waitForFinished(3000);
        });
        // Root and the group may read and write, others nothing. asUser() clears all supplementary
        // groups, so the user counts as one of the others and the open is refused.
        QVERIFY(::chown(QFile::encodeName(node).constData(), 0, g->gr_gid) == 0);
        QVERIFY(::chmod(QFile::encodeName(node).constData(), 0660) == 0);

        const Run r = runAsUser(home, {QStringLiteral("corvanectl"), QStringLiteral("wlan"), QStringLiteral("read"),
                                       serial ? QStringLiteral("--serial") : QStringLiteral("--usb"), node});
        QCOMPARE(r.exitCode, 10);
        // The whole text is compared. For the second data row it must name the node lp0 and the
        // group "lp", which the program can only tell from the node.
        QCOMPARE(r.err, QStringLiteral("corvanectl wlan: No permission to open the device %1. It is open to the members "
                                       "of the group \"%2\": add your user account to that group, then log in again.\n")
                            .arg(node, group));
    }

    // --move-queues for a user who may not change print queues: the queue
    // keeps its device, the log says why, and nothing claims it was moved.
    void printQueueTheUserMayNotChange()
    {
        PrivateCups cups;
        QString why;
        if (!cups.start(&why, 0, true))
            QSKIP(qPrintable(why));
        // The queue starts on this device and must still have exactly this URI at the end.
        const QString device = QStringLiteral("serial:/dev/ttyS0?baud=9600");
        QVERIFY(cups.lpadmin({QStringLiteral("-p"), QStringLiteral("shop"), QStringLiteral("-v"), device}));
        const QString home = freshHome(QStringLiteral("queues"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/corvane")));
        writeFile(home + QStringLiteral("/.config/corvane/corvanectl.INI"), "[corvanectl]\r\nPREFERENCE[0]=1\r\n", kUser);
        const QString tree = home + QStringLiteral("/.config");
        for (const QString &folder : {tree, tree + QStringLiteral("/corvane")})
            ::chown(QFile::encodeName(folder).constData(), kUser, kUser);
        // A line the user may not open either: the command ends at once.
        QTemporaryDir scratch;
        ::chmod(QFile::encodeName(scratch.path()).constData(), 0755);
        const QString node = scratch.filePath(QStringLiteral("ttyS9"));
        // Mode 0600 and owned by root, so opening it is refused and the command ends with 10, as
        // in deviceTheUserMayNotOpen().
        QVERIFY(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0);

        QProcessEnvironment env = userEnvironment(home);
        // libcups connects to the server named here, so the command sees the private one and not
        // the queues of this machine. runAsUser() has no way to pass another variable, hence the
        // direct call of run().
        env.insert(QStringLiteral("CUPS_SERVER"), cups.socket());
        const Run r = run(QStringLiteral("setpriv"),
                          asUser({QStringLiteral("corvanectl"), QStringLiteral("wlan"), QStringLiteral("read"),
                                  QStringLiteral("--serial"), node, QStringLiteral("--move-queues")}),
                          env);
        // The code reports the device that could not be opened; the queue that could not be
        // changed shows only in the log.
        QCOMPARE(r.exitCode, 10);
        QVERIFY2(!r.err.contains(QStringLiteral("left on")), qPrintable(r.err));
        // Read back from the print server, independently of what corvanectl reports.
        QCOMPARE(cups.devices().value(QStringLiteral("shop")), device);
        const QString log = readLog(home + QStringLiteral("/.local/state/corvane/LOG"), QStringLiteral("corvanectl_*.LOG"));
        QVERIFY2(log.contains(QStringLiteral("ChangeWinDrvPortName : SetPrinter failed with")), qPrintable(log));
        // The step that puts queues back also runs, and must recognize that this one was never
        // moved.
        QVERIFY2(log.contains(QStringLiteral("RestoreWinDrvPortName : (shop) was never moved")), qPrintable(log));
    }
};

// No QGuiApplication is needed: the window under test runs in a process of its own, on the
// offscreen platform.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
