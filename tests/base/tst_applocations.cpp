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
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Where the INI file and the LOG folder go: beside a writable executable
// folder, in the user's XDG folders when the folder refuses writing.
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

    // Runs 'work' in a child process under the ordinary user id 65534 with
    // the given environment; true when it returned true. Root writes
    // anywhere, so only another user shows what a folder refuses.
    static bool runAsOrdinaryUser(const QList<QPair<QByteArray, QByteArray>> &environment,
                                  const std::function<bool()> &work)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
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
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("xdgConfig");
        QTest::addColumn<QString>("xdgState");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QString>("log");

        const QString bin = QStringLiteral("/opt/corvane/bin");
        QTest::newRow("writable folder: beside the executable")
            << true << "/home/ann" << "/x/config" << "/x/state" << false << bin << bin;
        QTest::newRow("defaults under the home folder")
            << false << "/home/ann" << "" << "" << true << "/home/ann/.config/corvane"
            << "/home/ann/.local/state/corvane";
        QTest::newRow("XDG folders set")
            << false << "/home/ann" << "/x/config/" << "/x//state" << true << "/x/config/corvane" << "/x/state/corvane";
        QTest::newRow("relative XDG folders are ignored")
            << false << "/home/ann" << "config" << "./state" << true << "/home/ann/.config/corvane"
            << "/home/ann/.local/state/corvane";
        QTest::newRow("no home, XDG set") << false << "" << "/x/config" << "/x/state" << true << "/x/config/corvane"
                                          << "/x/state/corvane";
        QTest::newRow("no home, no XDG: nowhere") << false << "" << "" << "" << true << "" << "";
        QTest::newRow("relative home: nowhere") << false << "home/ann" << "" << "" << true << "" << "";
    }
    void resolve()
    {
        QFETCH(bool, writable);
        QFETCH(QString, home);
        QFETCH(QString, xdgConfig);
        QFETCH(QString, xdgState);
        QFETCH(bool, installed);
        QFETCH(QString, preferences);
        QFETCH(QString, log);

        AppEnvironment env;
        env.directoryWritable = writable;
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
        env.directoryWritable = false;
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
        env.directoryWritable = false;
        env.home = blocker;
        InitPreferencesForExecutable(dir.filePath(QStringLiteral("corvane")), env);
        QVERIFY(!WritePreference(QString::fromLatin1(PREFERENCE_LANGUAGE), QStringLiteral("1")));
        QVERIFY(!ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE)));
        QVERIFY(!IsLogEnabled());
    }

    // The real check, as an ordinary user: a folder the user may not write
    // to is an installed copy, one the user owns is a portable one. The
    // process's own environment (HOME, XDG_*) picks the folders.
    void realCheckAsOrdinaryUser_data()
    {
        QTest::addColumn<bool>("userOwnsBin");
        QTest::addColumn<bool>("xdgSet");
        QTest::newRow("read-only folder, default XDG folders") << false << false;
        QTest::newRow("read-only folder, XDG folders set") << false << true;
        QTest::newRow("the user's own folder") << true << false;
    }
    void realCheckAsOrdinaryUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user");
        QFETCH(bool, userOwnsBin);
        QFETCH(bool, xdgSet);

        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const QString bin = dir.filePath(QStringLiteral("usr/bin"));
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(home));
        chownTree(home, kNobody);
        if (userOwnsBin)
            chownTree(bin, kNobody);
        const QString exe = bin + QStringLiteral("/corvanectl");
        const QString config = xdgSet ? home + QStringLiteral("/cfg/corvane") : home + QStringLiteral("/.config/corvane");
        const QString state = xdgSet ? home + QStringLiteral("/st/corvane") : home + QStringLiteral("/.local/state/corvane");

        const QList<QPair<QByteArray, QByteArray>> environment = {
            {"HOME", QFile::encodeName(home)},
            {"XDG_CONFIG_HOME", xdgSet ? QFile::encodeName(home + QStringLiteral("/cfg")) : QByteArray()},
            {"XDG_STATE_HOME", xdgSet ? QFile::encodeName(home + QStringLiteral("/st")) : QByteArray()},
        };
        QVERIFY(runAsOrdinaryUser(environment, [&] {
            InitPreferencesForExecutable(exe);
            if (!WritePreference(QString::fromLatin1(PREFERENCE_LOG), QStringLiteral("1")))
                return false;
            InitPreferencesForExecutable(exe);
            WriteLog("realCheck : START");
            return IsLogEnabled();
        }));

        const QString iniDir = userOwnsBin ? bin : config;
        const QString logDir = (userOwnsBin ? bin : state) + QStringLiteral("/LOG");
        QVERIFY2(QFileInfo(iniDir + QStringLiteral("/corvanectl.INI")).isFile(), qPrintable(iniDir));
        const QStringList logs = QDir(logDir).entryList({QStringLiteral("corvanectl_*.LOG")}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        if (!userOwnsBin)
            QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_APPLESS_MAIN(TestAppLocations)
#include "tst_applocations.moc"
