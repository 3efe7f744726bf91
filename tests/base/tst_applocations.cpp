#include "AppLocations.h"
#include "DiagnosticLog.h"
#include "Preferences.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Where the INI file and the LOG folder go: beside the executable of a
// portable copy, in the user's XDG folders for an installed one; which one
// it is follows from where the executable lies, not from who may write there.
class TestAppLocations : public QObject
{
    Q_OBJECT

private:
    static constexpr uid_t kNobody = 65534;

    static int modeOf(const QString &path)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    static void chownTree(const QString &path, uid_t uid)
    {
        ::chown(QFile::encodeName(path).constData(), uid, uid);
        QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chown(QFile::encodeName(it.next()).constData(), uid, uid);
    }

    // Runs 'work' in a child process under the given user id with the given
    // environment; true when it returned true. Root writes anywhere, so only
    // another user shows what a folder refuses.
    static bool runAs(uid_t uid, const QList<QPair<QByteArray, QByteArray>> &environment,
                      const std::function<bool()> &work)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            const bool dropped = uid == 0 || (::setgroups(0, nullptr) == 0 && ::setgid(uid) == 0 && ::setuid(uid) == 0);
            for (const auto &[name, value] : environment) {
                if (value.isNull())
                    ::unsetenv(name.constData());
                else
                    ::setenv(name.constData(), value.constData(), 1);
            }
            ::_exit(dropped && work() ? 0 : 1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private slots:
    void cleanup()
    {
        InitPreferencesForExecutable(QString());
    }

    // The decision and the XDG rules: a variable counts only when it holds
    // an absolute path; without it the default under the home folder.
    void resolve_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("xdgConfig");
        QTest::addColumn<QString>("xdgState");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QString>("log");

        const QString bin = QStringLiteral("/opt/corvane/bin");
        QTest::newRow("portable: beside the executable")
            << false << "/home/ann" << "/x/config" << "/x/state" << bin << bin;
        QTest::newRow("defaults under the home folder")
            << true << "/home/ann" << "" << "" << "/home/ann/.config/corvane"
            << "/home/ann/.local/state/corvane";
        QTest::newRow("XDG folders set")
            << true << "/home/ann" << "/x/config/" << "/x//state" << "/x/config/corvane" << "/x/state/corvane";
        QTest::newRow("relative XDG folders are ignored")
            << true << "/home/ann" << "config" << "./state" << "/home/ann/.config/corvane"
            << "/home/ann/.local/state/corvane";
        QTest::newRow("no home, XDG set") << true << "" << "/x/config" << "/x/state" << "/x/config/corvane"
                                          << "/x/state/corvane";
        QTest::newRow("no home, no XDG: nowhere") << true << "" << "" << "" << "" << "";
        QTest::newRow("relative home: nowhere") << true << "home/ann" << "" << "" << "" << "";
    }
    void resolve()
    {
        QFETCH(bool, installed);
        QFETCH(QString, home);
        QFETCH(QString, xdgConfig);
        QFETCH(QString, xdgState);
        QFETCH(QString, preferences);
        QFETCH(QString, log);

        AppEnvironment env;
        env.installed = installed;
        env.home = home;
        env.xdgConfigHome = xdgConfig;
        env.xdgStateHome = xdgState;
        const AppLocations where = ResolveAppLocations(QStringLiteral("/opt/corvane/bin/corvane"), env);
        QCOMPARE(where.layout, installed ? AppLayout::Installed : AppLayout::Portable);
        QCOMPARE(where.preferencesDirectory, preferences);
        QCOMPARE(where.logParentDirectory, log);
        // Read-only files: beside the executable first, in either layout.
        QCOMPARE(where.executableDirectory, QStringLiteral("/opt/corvane/bin"));
        QCOMPARE(where.dataDirectories,
                 QStringList({QStringLiteral("/opt/corvane/bin"), QStringLiteral("/opt/corvane/share/corvane")}));
        QCOMPARE(where.configDirectories,
                 QStringList({QStringLiteral("/opt/corvane/bin"), QStringLiteral("/etc/corvane")}));
    }

    // Installed: the same INI and log, named and formatted as beside the
    // executable, in the XDG folders; the folders the tool makes there are
    // the user's alone, and nothing lands beside the executable.
    void installedFilesGoToXdgFolders()
    {
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("usr/bin"));
        QVERIFY(QDir().mkpath(bin));
        AppEnvironment env;
        env.installed = true;
        env.home = dir.filePath(QStringLiteral("home"));
        const QString config = env.home + QStringLiteral("/.config/corvane");
        const QString state = env.home + QStringLiteral("/.local/state/corvane");

        InitPreferencesForExecutable(bin + QStringLiteral("/corvane"), env);
        QCOMPARE(PreferencesFilePath(), config + QStringLiteral("/corvane.INI"));
        QVERIFY(!ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE)));
        QVERIFY(WritePreference(QString::fromLatin1(PREFERENCE_LOG), QStringLiteral("1")));
        QVERIFY(WritePreference(QString::fromLatin1(PREFERENCE_LANGUAGE), QStringLiteral("2")));
        QCOMPARE(modeOf(env.home), 0700);
        QCOMPARE(modeOf(config), 0700);
        QFile ini(config + QStringLiteral("/corvane.INI"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), QByteArray("[corvane]\r\nPREFERENCE[0]=1\r\nPREFERENCE[1]=2\r\n"));

        // The next start reads it back and logs into the state folder.
        InitPreferencesForExecutable(bin + QStringLiteral("/corvane"), env);
        QCOMPARE(ReadPreferenceInt(QString::fromLatin1(PREFERENCE_LANGUAGE), 0), 2);
        QVERIFY(IsLogEnabled());
        QCOMPARE(LogDirectory(), state + QStringLiteral("/LOG"));
        QCOMPARE(modeOf(state), 0700);
        QCOMPARE(modeOf(state + QStringLiteral("/LOG")), 0700);
        WriteLog("installed : START");
        const QString logFile = CurrentLogFilePath();
        QCOMPARE(QFileInfo(logFile).path(), state + QStringLiteral("/LOG"));
        QVERIFY(QFileInfo(logFile).fileName().startsWith(QStringLiteral("corvane_")));
        QFile log(logFile);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().startsWith("\xFF\xFE"));
        QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A home folder that cannot hold the files: no preference is stored and
    // no log written, and nothing fails loudly.
    void unusableHomeLosesNothingElse()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("home"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly)); // a file where the home folder should be
        file.close();
        AppEnvironment env;
        env.installed = true;
        env.home = blocker;
        InitPreferencesForExecutable(dir.filePath(QStringLiteral("corvane")), env);
        QVERIFY(!WritePreference(QString::fromLatin1(PREFERENCE_LANGUAGE), QStringLiteral("1")));
        QVERIFY(!ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE)));
        QVERIFY(!IsLogEnabled());
    }

    // Which folders of executables count as installed: those the packages
    // and the build install programs to (links resolved: /bin is /usr/bin on
    // a merged /usr), and the bin folder of an install tree placed elsewhere
    // (its data folder beside it), unless the portable marker is there.
    void installedProgramFolders_data()
    {
        QTest::addColumn<QString>("layout"); // "/..." a real folder; else a tree made in a scratch folder
        QTest::addColumn<bool>("installed");
        QTest::newRow("/usr/bin") << "/usr/bin" << true;
        if (QFileInfo(QStringLiteral("/bin")).isSymLink())
            QTest::newRow("/bin, a link to /usr/bin") << "/bin" << true;
        if (QFileInfo(QStringLiteral(INSTALL_BINDIR)).isDir())
            QTest::newRow("the build's install prefix") << QStringLiteral(INSTALL_BINDIR) << true;
        QTest::newRow("this build's own folder") << "BUILD" << false;
        QTest::newRow("an unpacked package tree") << "usr/bin usr/share/corvane" << true;
        QTest::newRow("an install under another prefix") << "bin share/corvane" << true;
        QTest::newRow("the tree with the portable marker") << "usr/bin usr/share/corvane MARKER" << false;
        QTest::newRow("a plain folder") << "usr/bin" << false;
        QTest::newRow("a plain folder with the marker") << "usr/bin MARKER" << false;
    }
    void installedProgramFolders()
    {
        QFETCH(QString, layout);
        QFETCH(bool, installed);
        QTemporaryDir dir;
        QString bin;
        if (layout.startsWith(QLatin1Char('/'))) {
            bin = layout;
        } else if (layout == QLatin1String("BUILD")) {
            bin = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
        } else {
            const QStringList parts = layout.split(QLatin1Char(' '));
            for (const QString &folder : parts) {
                if (folder != QLatin1String("MARKER"))
                    QVERIFY(QDir().mkpath(dir.filePath(folder)));
            }
            bin = dir.filePath(parts.first());
            if (parts.contains(QLatin1String("MARKER"))) {
                QFile marker(bin + QLatin1Char('/') + QLatin1String(PORTABLE_MARKER_NAME));
                QVERIFY(marker.open(QIODevice::WriteOnly));
            }
        }
        QCOMPARE(IsInstalledProgramFolder(bin), installed);
        QCOMPARE(AppEnvironment::OfProcess(bin).installed, installed);
    }

    // The real thing, as root and as an ordinary user, in a child process
    // with its own HOME and XDG_*: an installed tree keeps the files in the
    // user's folders and nothing beside the executable, even for root, who
    // may write there; a portable copy keeps them beside the executable.
    void realCheck_data()
    {
        QTest::addColumn<bool>("asRoot");
        QTest::addColumn<bool>("installTree");
        QTest::addColumn<bool>("xdgSet");
        QTest::newRow("user, installed, default XDG folders") << false << true << false;
        QTest::newRow("user, installed, XDG folders set") << false << true << true;
        QTest::newRow("user, portable copy of the user's") << false << false << false;
        QTest::newRow("root, installed in a folder root may write") << true << true << false;
        QTest::newRow("root, installed, XDG folders set") << true << true << true;
        QTest::newRow("root, portable copy") << true << false << false;
    }
    void realCheck()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user");
        QFETCH(bool, asRoot);
        QFETCH(bool, installTree);
        QFETCH(bool, xdgSet);
        const uid_t user = asRoot ? 0 : kNobody;

        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const QString bin = dir.filePath(QStringLiteral("usr/bin"));
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(home));
        if (installTree)
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("usr/share/corvane"))));
        chownTree(home, user);
        if (!installTree)
            chownTree(bin, user); // a portable copy the user unpacked
        const QString exe = bin + QStringLiteral("/corvanectl");
        const QString config = xdgSet ? home + QStringLiteral("/cfg/corvane") : home + QStringLiteral("/.config/corvane");
        const QString state = xdgSet ? home + QStringLiteral("/st/corvane") : home + QStringLiteral("/.local/state/corvane");

        const QList<QPair<QByteArray, QByteArray>> environment = {
            {"HOME", QFile::encodeName(home)},
            {"XDG_CONFIG_HOME", xdgSet ? QFile::encodeName(home + QStringLiteral("/cfg")) : QByteArray()},
            {"XDG_STATE_HOME", xdgSet ? QFile::encodeName(home + QStringLiteral("/st")) : QByteArray()},
        };
        QVERIFY(runAs(user, environment, [&] {
            InitPreferencesForExecutable(exe);
            if (!WritePreference(QString::fromLatin1(PREFERENCE_LOG), QStringLiteral("1")))
                return false;
            InitPreferencesForExecutable(exe);
            WriteLog("realCheck : START");
            return IsLogEnabled() && (ApplicationLocations().layout == AppLayout::Installed) == installTree;
        }));

        const QString iniDir = installTree ? config : bin;
        const QString logDir = (installTree ? state : bin) + QStringLiteral("/LOG");
        QVERIFY2(QFileInfo(iniDir + QStringLiteral("/corvanectl.INI")).isFile(), qPrintable(iniDir));
        const QStringList logs = QDir(logDir).entryList({QStringLiteral("corvanectl_*.LOG")}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        if (installTree)
            QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // sudo may keep the calling user's HOME and XDG_*: root's files then go
    // to root's own home, never into folders of that user's.
    void rootKeepsToItsOwnFolders_data()
    {
        QTest::addColumn<bool>("usersFolders");
        QTest::newRow("HOME and XDG_* of another user") << true;
        QTest::newRow("HOME and XDG_* of root's") << false;
    }
    void rootKeepsToItsOwnFolders()
    {
        if (::geteuid() != 0)
            QSKIP("needs root");
        QFETCH(bool, usersFolders);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("ann"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
        if (usersFolders)
            chownTree(home, kNobody);
        const QByteArray missingState = QFile::encodeName(home + QStringLiteral("/.local/state"));
        const passwd *pw = ::getpwuid(0);
        QVERIFY(pw && pw->pw_dir);
        const QString rootHome = QFile::decodeName(pw->pw_dir);
        QVERIFY(runAs(0, {{"HOME", QFile::encodeName(home)},
                          {"XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config"))},
                          {"XDG_STATE_HOME", missingState}},
                      [&] {
                          const AppEnvironment env = AppEnvironment::OfProcess(QStringLiteral("/usr/bin"));
                          if (usersFolders)
                              return env.home == rootHome && env.xdgConfigHome.isEmpty() && env.xdgStateHome.isEmpty();
                          return env.home == home && env.xdgConfigHome == home + QStringLiteral("/.config")
                                 && env.xdgStateHome == QFile::decodeName(missingState);
                      }));
    }
};

QTEST_APPLESS_MAIN(TestAppLocations)
#include "tst_applocations.moc"
