// The Windows file layer under Wine: where the profile file and the log go,
// the log's byte-order mark, size cap and concurrent writers, and what the
// safe-file calls refuse (device names, folders, reparse points).
#include "AppLocations.h"
#include "DiagnosticLog.h"
#include "Preferences.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

#include <windows.h>
// windows.h names ReplaceFileW so; ours is safefile::ReplaceFile.
#undef ReplaceFile

// Preferences, log switch and log clock are state of the whole process that the tests share. The
// tests that set them put empty values back at their end, but a check that fails leaves the test
// before that point, so failures in later tests may only be a consequence of the first.
class TestWinFiles : public QObject
{
    Q_OBJECT

    static QByteArray readAll(const QString &path)
    {
        // A file that cannot be opened reads like an empty one, so a caller that must tell them
        // apart has to check for the file itself.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed check ends only this helper and the calling test goes on. The file is closed on
    // return, so the code under test finds the bytes on disk.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // Takes the bytes in the machine's own order, little-endian on Windows as the FF FE mark says.
    // Callers cut the mark off first with mid(2); an odd last byte is dropped by the division.
    static QString utf16(const QByteArray &bytes)
    {
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    }

private slots:
    void runningExecutable()
    {
        const QString path = RunningExecutablePath();
        // The path is expected with forward slashes. The name of the test program is part of the
        // check, so renaming the program breaks it.
        QVERIFY2(path.endsWith(QLatin1String("/tst_winfiles.exe"), Qt::CaseInsensitive), qPrintable(path));
        QVERIFY(QFileInfo(path).isFile());
    }

    void writableFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("writable");
        QTest::newRow("temporary folder") << QDir::tempPath() << true;
        // The parent is missing as well, so creating just the last folder would not be enough to
        // make this one writable.
        QTest::newRow("missing folder") << QDir::tempPath() + QStringLiteral("/no-such-folder/below") << false;
        // A folder nobody may create files in, root included: /proc.
        QTest::newRow("read-only file system") << QStringLiteral("Z:/proc") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void writableFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, writable);
        QCOMPARE(FolderIsWritable(folder), writable);
        // A folder that is named but not writable counts as an installed one, and that includes
        // the missing folder. The empty name is neither writable nor installed.
        QCOMPARE(IsInstalledProgramFolder(folder), !folder.isEmpty() && !writable);
        // The probe leaves nothing behind.
        if (writable)
            QVERIFY(QDir(folder).entryList({QStringLiteral(".corvane-probe-*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void locations_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("appData");
        QTest::addColumn<QString>("preferences"); // "EXE": the executable's folder
        QTest::addColumn<int>("layout");
        QTest::newRow("writable folder") << false << QStringLiteral("C:/Users/u/AppData/Roaming") << QStringLiteral("EXE")
                                         << int(AppLayout::Portable);
        QTest::newRow("Program Files") << true << QStringLiteral("C:/Users/u/AppData/Roaming")
                                       << QStringLiteral("C:/Users/u/AppData/Roaming/corvane") << int(AppLayout::Installed);
        // The trailing separator must not show up as a double slash: the result is the same as in
        // the row above.
        QTest::newRow("backslashes") << true << QStringLiteral("C:\\Users\\u\\AppData\\Roaming\\")
                                     << QStringLiteral("C:/Users/u/AppData/Roaming/corvane") << int(AppLayout::Installed);
        // Without a usable application data folder the layout stays Installed and the directories
        // stay empty; there is no fallback to the executable's folder. The relative path in the
        // next row is treated the same way.
        QTest::newRow("no application data folder") << true << QString() << QString() << int(AppLayout::Installed);
        QTest::newRow("relative application data") << true << QStringLiteral("Roaming") << QString()
                                                    << int(AppLayout::Installed);
    }
    void locations()
    {
        QFETCH(bool, installed);
        QFETCH(QString, appData);
        QFETCH(QString, preferences);
        QFETCH(int, layout);
        AppEnvironment env;
        // Both layouts are tested with the same executable path, so the row's flag, and not the
        // path, decides the result.
        env.installed = installed;
        env.appData = appData;
        const QString exe = QStringLiteral("C:/Program Files/Corvane Tool/corvane.exe");
        const AppLocations where = ResolveAppLocations(exe, env);
        const QString expected = preferences == QLatin1String("EXE") ? QStringLiteral("C:/Program Files/Corvane Tool")
                                                                      : preferences;
        QCOMPARE(int(where.layout), layout);
        QCOMPARE(where.executableDirectory, QStringLiteral("C:/Program Files/Corvane Tool"));
        QCOMPARE(where.preferencesDirectory, expected);
        QCOMPARE(where.logParentDirectory, expected);
        // The data directory is the executable's folder in both layouts; only preferences and log
        // move.
        QCOMPARE(where.dataDirectories, QStringList{QStringLiteral("C:/Program Files/Corvane Tool")});
    }

    // The whole start-up on a real folder: the INI beside the executable
    // switches the log on, the LOG folder is made, lines go to the day's file.
    void logBesideExecutable()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString exe = dir.filePath(QStringLiteral("Tool.exe"));
        // File and section both carry the base name of the executable, "Tool". The file has to be
        // there before the preferences are initialised, as the log is expected to be on straight
        // afterwards.
        writeFile(dir.filePath(QStringLiteral("Tool.INI")), "[Tool]\r\nPREFERENCE[0]=1\r\n");
        InitPreferencesForExecutable(exe, AppEnvironment::OfProcess(dir.path()));
        QCOMPARE(int(ApplicationLocations().layout), int(AppLayout::Portable));
        QVERIFY(IsLogEnabled());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("LOG"))).isDir());

        // A fixed clock makes file name and line prefix predictable: 13 December 2019 gives
        // "12132019" (month, day, year), and 9:05:03 with 7 ms gives "09:05:03:007".
        const QDateTime noon(QDate(2019, 12, 13), QTime(9, 5, 3, 7));
        SetLogClockForTesting([noon] { return noon; });
        WriteLog("SetLanguageResource : START");
        WriteLog("second %d", 2);
        const QString file = dir.filePath(QStringLiteral("LOG/Tool_12132019.LOG"));
        // cleanPath() on both sides, so that the place counts and not the kind of separators.
        QCOMPARE(QDir::cleanPath(CurrentLogFilePath()), QDir::cleanPath(file));
        const QByteArray bytes = readAll(file);
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        // Every line ends with a space before its CR LF; the mark at the start is not part of the
        // text.
        QCOMPARE(utf16(bytes.mid(2)),
                 QStringLiteral("09:05:03:007: SetLanguageResource : START \r\n09:05:03:007: second 2 \r\n"));

        // Past the cap the file goes; the next line starts a new one.
        QFile::resize(file, LOG_SIZE_CAP);
        // This line is lost with the old file: after the next call the new file holds "fresh"
        // alone.
        WriteLog("over the cap");
        QVERIFY(!QFile::exists(file));
        WriteLog("fresh");
        // 44 is the length of the literal in bytes: 22 UTF-16 units of 2 bytes, CR LF included.
        // Another text needs another count.
        QCOMPARE(readAll(file), QByteArray("\xFF\xFE") + QByteArray::fromRawData(
                                    reinterpret_cast<const char *>(u"09:05:03:007: fresh \r\n"), 44));

        // Writers on several threads: whole lines only, one mark.
        QFile::remove(file);
        // The file was just removed, so the threads also compete to create it and to write its
        // mark. Four threads with 50 lines each make the 200 lines expected below.
        std::vector<std::thread> writers;
        for (int t = 0; t < 4; ++t)
            writers.emplace_back([t] {
                for (int i = 0; i < 50; ++i)
                    WriteLog("writer %d line %d", t, i);
            });
        // The threads must have ended before the file is read and before the clock they use is
        // replaced.
        for (std::thread &w : writers)
            w.join();
        const QByteArray all = readAll(file);
        QVERIFY(all.startsWith("\xFF\xFE"));
        // The lines are plain ASCII, whose UTF-16 bytes never contain FF or FE, so a second match
        // could only be a second mark.
        QCOMPARE(all.count("\xFF\xFE"), 1);
        const QStringList lines = utf16(all.mid(2)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 200);
        // The pattern is anchored at both ends, so a torn line or two run together fail. The order
        // of the lines is left open, as the threads may interleave.
        for (const QString &line : lines)
            QVERIFY2(QRegularExpression(QStringLiteral("^09:05:03:007: writer [0-3] line \\d+ $")).match(line).hasMatch(),
                     qPrintable(line));
        // Reset while dir still exists, as its folder is deleted when the function returns.
        SetLogClockForTesting({});
        InitPreferencesForExecutable(QString(), AppEnvironment());
    }

    // A folder that cannot be written sends the profile file and the log to
    // the application data folder.
    void profileInApplicationData()
    {
        QTemporaryDir appData;
        QVERIFY(appData.isValid());
        // The real environment is asked first, to show that the unwritable folder is recognised
        // and that an application data folder is found.
        AppEnvironment env = AppEnvironment::OfProcess(QStringLiteral("Z:/proc"));
        QVERIFY(env.installed);
        QVERIFY(!env.appData.isEmpty());
        // From here on a temporary folder takes the place of the user's own, so the test does not
        // write into the profile of whoever runs it.
        env.appData = appData.path();
        InitPreferencesForExecutable(QStringLiteral("Z:/proc/Tool.exe"), env);
        QCOMPARE(QDir::cleanPath(PreferencesFilePath()), QDir::cleanPath(appData.filePath(QStringLiteral("corvane/Tool.INI"))));
        // The test does not make the "corvane" folder itself, so a write that succeeds shows that
        // the code under test did.
        QVERIFY(WritePreference(QStringLiteral("PREFERENCE[1]"), QStringLiteral("3")));
        // The default of -7 differs from the stored 3, so falling back to it cannot pass for a
        // successful read.
        QCOMPARE(ReadPreferenceInt(QStringLiteral("PREFERENCE[1]"), -7), 3);
        InitPreferencesForExecutable(QString(), AppEnvironment());
    }

    void devicesRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("NUL") << QStringLiteral("NUL");
        // A reserved name stays a device with an extension behind it and in lower case; "lpt2.log"
        // below covers the same for a port.
        QTest::newRow("null device with extension") << QStringLiteral("nul.txt");
        QTest::newRow("console") << QStringLiteral("CON");
        QTest::newRow("serial port") << QStringLiteral("COM1");
        QTest::newRow("printer port") << QStringLiteral("lpt2.log");
        QTest::newRow("device namespace") << QStringLiteral("\\\\.\\COM3");
    }
    void devicesRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The plain names are put into an ordinary folder, where they look like paths of normal
        // files. The device namespace path is complete by itself and must not get a folder in
        // front.
        const QString path = name.startsWith(QLatin1Char('\\')) ? name : dir.filePath(name);
        QCOMPARE(safefile::KindAt(path), safefile::Kind::Other);
        QByteArray data;
        QString error;
        QVERIFY(!safefile::ReadRegularFile(path, 100, &data, &error));
        QCOMPARE(error, QStringLiteral("not a regular file"));
        QCOMPARE(safefile::OpenForAppend(path, 0644), -1);
        QVERIFY(!safefile::ReplaceFile(path, "x", 0644, &error));
    }

    void replaceFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.cvn"));
        QString error;
        // Nothing is there to replace yet: the first call has to create the file.
        QVERIFY2(safefile::ReplaceFile(path, "first", 0600, &error), qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("first"));
        safefile::ReplaceReport report;
        QVERIFY2(safefile::ReplaceFile(path, "second, longer", 0600, &error, safefile::LinkPolicy::ReplaceLink, &report),
                 qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("second, longer"));
        QCOMPARE(QDir::cleanPath(report.writtenPath), QDir::cleanPath(path));
        // -1 is expected although the call did replace an existing file.
        QCOMPARE(report.previousMode, -1);
        // No temporary file stays, and a folder is refused.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("config.cvn")});
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(!safefile::ReplaceFile(dir.filePath(QStringLiteral("folder")), "x", 0600, &error));
        QCOMPARE(error, QStringLiteral("not a regular file; left as it is"));
        QByteArray data;
        QVERIFY(!safefile::ReadRegularFile(dir.filePath(QStringLiteral("folder")), 100, &data, &error));
        QVERIFY(safefile::ReadRegularFile(path, 100, &data, &error));
        QCOMPARE(data, QByteArray("second, longer"));
        // The file has 14 bytes against a limit of 5. The read is refused as a whole; it does not
        // return the first 5 bytes.
        QVERIFY(!safefile::ReadRegularFile(path, 5, &data, &error));
        QVERIFY(error.contains(QLatin1String("larger than 5 bytes")));
    }

    // A symbolic link (a reparse point) is never appended to or written
    // through; replacing it replaces the link and leaves its target alone.
    void reparsePoints()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.txt"));
        const QString link = dir.filePath(QStringLiteral("link.txt"));
        writeFile(target, "target");
        // The link comes first and the target second. The temporary wide strings live until the
        // call has returned, so the pointers from c_str() are valid throughout it.
        if (!::CreateSymbolicLinkW(QDir::toNativeSeparators(link).toStdWString().c_str(),
                                   QDir::toNativeSeparators(target).toStdWString().c_str(),
                                   SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
            QSKIP("this system makes no symbolic links for this user");
        // Wine 8 reports success and makes nothing.
        if (::GetFileAttributesW(QDir::toNativeSeparators(link).toStdWString().c_str()) == INVALID_FILE_ATTRIBUTES)
            QSKIP("this system reports a symbolic link made that is not there");
        // The refusals are checked first, while the link is still one; the replacement further
        // down turns it into a regular file.
        QCOMPARE(safefile::KindAt(link), safefile::Kind::SymLink);
        QCOMPARE(safefile::OpenForAppend(link, 0644), -1);
        QString error;
        QVERIFY(!safefile::LinksMayBeFollowed(link, &error));
        QVERIFY(!safefile::CanReplaceFile(link, safefile::LinkPolicy::WriteThrough, &error));
        QVERIFY(error.contains(QLatin1String("reparse point")));
        // Passes where WriteThrough was refused, because the link itself is replaced and nothing
        // is written to the file behind it. The checks that follow show both halves: new content
        // under the link's name, old content in the target.
        QVERIFY2(safefile::ReplaceFile(link, "new", 0644, &error, safefile::LinkPolicy::ReplaceLink), qPrintable(error));
        QCOMPARE(safefile::KindAt(link), safefile::Kind::Regular);
        QCOMPARE(readAll(link), QByteArray("new"));
        QCOMPARE(readAll(target), QByteArray("target"));
    }
};

// The tests need no window, so this main() creates only a QCoreApplication. The .moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWinFiles)
#include "tst_winfiles.moc"
