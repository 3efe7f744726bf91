/*
 * Runs Qt Test cases against the preference functions and the INI reader and writer under them.
 * Tests of the preference functions first call InitPreferencesForExecutable, which fixes the INI
 * path and section name in global state until the next such call; the others hand ProfileFile a
 * path directly. INI files are built byte by byte in temporary folders, then compared as raw bytes
 * or read back through the code under test. Cases about owners and permissions depend on the
 * effective user id: as root they give files to uid 65534 or fork a child that drops to it.
 */
#include "DiagnosticLog.h"
#include "Preferences.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Qt Test runs private slots as tests and calls a slot ending in _data first to fill the rows for
// its namesake, which then runs once per row. The helpers sit in the plain private section so that
// they are not run as tests.
class TestPreferences : public QObject
{
    Q_OBJECT

private:
    QByteArray readFile(const QString &path)
    {
        // A file that cannot be opened gives the same empty array as an empty file, so the tests
        // compare against non-empty bytes, where both cases fail.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs 'write' where the folder cannot be written to but the file can:
    // as root (the test suite's normal case) in a child process under an
    // ordinary user id, since root writes anywhere; otherwise in this process.
    bool writeInReadOnlyFolder(const QString &folder, const std::function<bool()> &write)
    {
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        bool ok = false;
        // For an ordinary user mode 0555 already blocks creating or renaming files in the folder,
        // so no second process is needed.
        if (::geteuid() != 0) {
            ok = write();
        } else {
            // The child works on a copy of this process's memory: 'write' and its captured
            // references are usable there, but only changes on disk and the exit status get back
            // to the parent.
            const pid_t child = ::fork();
            if (child == 0) {
                // The group goes first, because setgid is no longer permitted once setuid has
                // given up root. _exit then ends the child on the spot; if it returned into the
                // test, the QTemporaryDir there would delete the folder the parent still uses.
                const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
                ::_exit(dropped && write() ? 0 : 1);
            }
            int status = 0;
            // The order matters: a failed fork gives -1 and must not reach waitpid, and the status
            // means something only once waitpid has returned this child. A child killed by a
            // signal counts as a failed write.
            ok = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
                 && WEXITSTATUS(status) == 0;
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        // The folder is back at 0755 whatever the write did, so the caller's QTemporaryDir can
        // delete its contents.
        return ok;
    }

    void writeFile(const QString &path, const QByteArray &bytes)
    {
        // WriteOnly alone makes QFile truncate, so earlier contents are gone. The destructor
        // flushes and closes, so the bytes are in the file before the caller goes on to use it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void pathsFromExecutable_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ini");
        // The base name loses only the last extension, and only dots in the file name count:
        // "/opt/a.b.c" gives "a.b", while the dot in "/opt/v1.2/corvane" is ignored. The INI path
        // is folder plus base name plus ".INI".
        QTest::newRow("extension") << "/opt/apps/Tool.exe" << "Tool" << "/opt/apps/Tool.INI";
        QTest::newRow("no extension") << "/opt/apps/corvane" << "corvane" << "/opt/apps/corvane.INI";
        QTest::newRow("dot in folder") << "/opt/v1.2/corvane" << "corvane" << "/opt/v1.2/corvane.INI";
        QTest::newRow("two dots") << "/opt/a.b.c" << "a.b" << "/opt/a.b.INI";
    }
    void pathsFromExecutable()
    {
        QFETCH(QString, exe);
        QFETCH(QString, base);
        QFETCH(QString, ini);
        InitPreferencesForExecutable(exe);
        QCOMPARE(ApplicationBaseName(), base);
        QCOMPARE(PreferencesFilePath(), ini);
        QCOMPARE(ApplicationDirectory(), QFileInfo(exe).absolutePath());
    }

    // An empty path puts the preferences into a state with no INI at all: reads find nothing and
    // writes report failure. linkInASharedFolder uses the same call to clear the global paths when
    // it ends.
    void noExecutableMeansNoPreferences()
    {
        InitPreferencesForExecutable(QString());
        QVERIFY(ApplicationBaseName().isEmpty());
        QVERIFY(!IsLogEnabled());
        QVERIFY(!ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE)));
        QVERIFY(!WritePreference(QString::fromLatin1(PREFERENCE_LANGUAGE), QStringLiteral("1")));
    }

    void parseInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Parsing skips leading blanks, takes an optional sign and stops at the first non-digit,
        // so " 7x" gives 7. Without digits the result is 0, and 99999999999 is held at the largest
        // int instead of wrapping round.
        QTest::newRow("plain") << "7" << 7;
        QTest::newRow("blank then digits then junk") << " 7x" << 7;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("plus") << "+12" << 12;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("sign only") << "-" << 0;
        QTest::newRow("overflow saturates") << "99999999999" << 2147483647;
    }
    void parseInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ParsePreferenceInt(text), value);
    }

    // Logging is switched on by PREFERENCE[0] > 0 only, and the LOG folder
    // is created exactly then.
    void loggingSwitch_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("enabled");
        // The section has to carry the executable's base name, "corvane" here, so the 1 under
        // [other] does not count. The value goes by its leading number: "abc" and an empty value
        // leave logging off, " 7x" counts as 7 and turns it on.
        QTest::newRow("no key") << QByteArray("[corvane]\r\nPREFERENCE[1]=2\r\n") << false;
        QTest::newRow("zero") << QByteArray("[corvane]\r\nPREFERENCE[0]=0\r\n") << false;
        QTest::newRow("negative") << QByteArray("[corvane]\r\nPREFERENCE[0]=-3\r\n") << false;
        QTest::newRow("letters") << QByteArray("[corvane]\r\nPREFERENCE[0]=abc\r\n") << false;
        QTest::newRow("empty value") << QByteArray("[corvane]\r\nPREFERENCE[0]=\r\n") << false;
        QTest::newRow("other section") << QByteArray("[other]\r\nPREFERENCE[0]=1\r\n") << false;
        QTest::newRow("one") << QByteArray("[corvane]\r\nPREFERENCE[0]=1\r\n") << true;
        QTest::newRow("blank and junk") << QByteArray("[corvane]\r\nPREFERENCE[0]= 7x\r\n") << true;
        // Section and key match in any letter case with blanks around them, and LF alone ends a
        // line. The quoted row below needs the quotes stripped, since a number cannot start with
        // one.
        QTest::newRow("case and spaces") << QByteArray(" [CORVANE] \npreference[0] = 1 \n") << true;
        QTest::newRow("quoted") << QByteArray("[corvane]\nPREFERENCE[0]=\"1\"\n") << true;
    }
    void loggingSwitch()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, enabled);
        QTemporaryDir dir;
        writeFile(dir.filePath("corvane.INI"), ini);
        InitPreferencesForExecutable(dir.filePath("corvane"));
        QCOMPARE(IsLogEnabled(), enabled);
        // No log line is written before this check, so the folder's presence follows from the
        // switch alone and not from a first entry.
        QCOMPARE(QDir(dir.filePath("LOG")).exists(), enabled);
    }

    void readsUtf16FileWrittenByWindows()
    {
        QTemporaryDir dir;
        QStringEncoder enc(QStringEncoder::Utf16LE);
        // QStringEncoder adds no byte-order mark by default, so FF FE is put in front by hand to
        // mark the text as UTF-16 little endian.
        QByteArray bytes = QByteArray("\xFF\xFE", 2)
                           + QByteArray(enc(QStringLiteral("[corvane]\r\nPREFERENCE[1]=5\r\n")));
        writeFile(dir.filePath("corvane.INI"), bytes);
        InitPreferencesForExecutable(dir.filePath("corvane"));
        QCOMPARE(ReadPreferenceInt(QStringLiteral("PREFERENCE[1]"), -1), 5);
        // Written back in the same encoding.
        QVERIFY(WritePreference(QStringLiteral("PREFERENCE[1]"), QStringLiteral("7")));
        QFile f(dir.filePath("corvane.INI"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The explicit length 6 is needed because the literal holds zero bytes: the mark FF FE,
        // then "[" and "c" at two bytes each. Without it the comparison would stop at the first
        // zero.
        QVERIFY(f.readAll().startsWith(QByteArray("\xFF\xFE[\0c\0", 6)));
        QCOMPARE(ReadPreferenceInt(QStringLiteral("PREFERENCE[1]"), -1), 7);
    }

    void writeKeepsOtherContent()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("corvane.INI");
        writeFile(ini, "; hand-written\r\n[other]\r\nx=1\r\n\r\n[Corvane]\r\nPREFERENCE[0]=1\r\n\r\n[tail]\r\ny=2\r\n");
        InitPreferencesForExecutable(dir.filePath("corvane"));
        // The key is new, so it goes after the last key of [Corvane], ahead of the blank line
        // before [tail]. The second write finds it despite the lower-case name and replaces the
        // whole line, which is why the expected file shows "preference[1]=4" once.
        QVERIFY(WritePreference(QStringLiteral("PREFERENCE[1]"), QStringLiteral("3")));
        QVERIFY(WritePreference(QStringLiteral("preference[1]"), QStringLiteral("4")));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("; hand-written\r\n[other]\r\nx=1\r\n\r\n[Corvane]\r\nPREFERENCE[0]=1\r\n"
                                         "preference[1]=4\r\n\r\n[tail]\r\ny=2\r\n"));
        QCOMPARE(ProfileFile::read(ini, QStringLiteral("tail"), QStringLiteral("Y")), QStringLiteral("2"));
    }

    // Only the line written changes: other lines keep their bytes (another
    // code page, a UTF-8 byte-order mark, lone CR, LF, no final break).
    void writeTouchesOnlyItsLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("latin-1 comment, replaced key")
            << QByteArray("; K\xFC\xE7he\r\n[corvane]\r\nPREFERENCE[1]=2\r\n")
            << QByteArray("; K\xFC\xE7he\r\n[corvane]\r\nPREFERENCE[1]=9\r\n");
        // The lone CR ends the x line, so the key after it is found as a line of its own. Byte E9
        // is not valid UTF-8 at that place and would be lost if the whole file were decoded and
        // encoded again.
        QTest::newRow("utf-8 bom, LF and lone CR kept")
            << QByteArray("\xEF\xBB\xBF[corvane]\nx=\xE9\rPREFERENCE[1]=2\n[b]\n")
            << QByteArray("\xEF\xBB\xBF[corvane]\nx=\xE9\rPREFERENCE[1]=9\n[b]\n");
        // The last line has no break, so one is added before the new key; otherwise the key would
        // run on as part of the value of x. The new line itself ends in CR LF.
        QTest::newRow("new key after the last line without a break")
            << QByteArray("[corvane]\nx=\xE9")
            << QByteArray("[corvane]\nx=\xE9\r\nPREFERENCE[1]=9\r\n");
        QTest::newRow("new section after foreign bytes")
            << QByteArray("[other]\ny=\x80\x81")
            << QByteArray("[other]\ny=\x80\x81\r\n[corvane]\r\nPREFERENCE[1]=9\r\n");
        // A replaced line normally keeps the break it had, as the LF row above shows; a last line
        // that had none receives CR LF.
        QTest::newRow("last line replaced gets a break")
            << QByteArray("[corvane]\r\nPREFERENCE[1]=2")
            << QByteArray("[corvane]\r\nPREFERENCE[1]=9\r\n");
    }
    void writeTouchesOnlyItsLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString ini = dir.filePath("corvane.INI");
        writeFile(ini, before);
        // This calls ProfileFile with an explicit path and section, so it does not depend on the
        // paths an earlier test left behind.
        QVERIFY(ProfileFile::write(ini, QStringLiteral("corvane"), QStringLiteral("PREFERENCE[1]"),
                                   QStringLiteral("9")));
        QCOMPARE(readFile(ini), after);
    }

    // A writable INI in a folder that is not: the language choice is still
    // stored (in place), in UTF-16 as in UTF-8.
    void writesInPlaceWhenTheFolderIsReadOnly_data()
    {
        QTest::addColumn<bool>("utf16");
        QTest::newRow("utf-8") << false;
        QTest::newRow("utf-16") << true;
    }
    void writesInPlaceWhenTheFolderIsReadOnly()
    {
        QFETCH(bool, utf16);
        QTemporaryDir dir;
        const QString folder = dir.filePath("app");
        // The read-only mode is put on a subfolder, so the temporary folder around it stays
        // removable.
        QVERIFY(QDir().mkpath(folder));
        const QString ini = folder + QStringLiteral("/corvane.INI");
        const QString text = QStringLiteral("[corvane]\r\nPREFERENCE[1]=2\r\n");
        QStringEncoder enc(QStringEncoder::Utf16LE);
        writeFile(ini, utf16 ? QByteArray("\xFF\xFE", 2) + QByteArray(enc(text)) : text.toUtf8());
        // Under root the file belongs to root while the writing child runs as uid 65534, so the
        // right to read and write has to come from the "other" bits. The chmod below is for the
        // same child: QTemporaryDir creates its folder for the owner alone, and the child must
        // pass through it.
        QVERIFY(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                               | QFileDevice::WriteOther | QFileDevice::ReadGroup
                                               | QFileDevice::WriteGroup));
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        QVERIFY(writeInReadOnlyFolder(folder, [&] {
            return ProfileFile::write(ini, QStringLiteral("corvane"), QStringLiteral("PREFERENCE[1]"),
                                      QStringLiteral("7"));
        }));
        QCOMPARE(ProfileFile::read(ini, QStringLiteral("corvane"), QStringLiteral("PREFERENCE[1]")),
                 QStringLiteral("7"));
        // The mark is present exactly in the UTF-16 row, so writing in place neither changes the
        // encoding nor adds a mark to a UTF-8 file.
        QCOMPARE(readFile(ini).startsWith("\xFF\xFE"), utf16);
        // Hidden names are listed too, so a temporary or backup file left beside the INI would
        // show up here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"corvane.INI"});
    }

    // A key written as root into a user's INI leaves the file the user's:
    // owner, group and mode as they were.
    void writeKeepsOwnerGroupAndMode_data()
    {
        QTest::addColumn<int>("uid");
        QTest::addColumn<int>("gid");
        QTest::addColumn<int>("mode");
        // The write runs as root, so a replacement file would belong to 0:0 unless owner and group
        // are carried over. The last row changes the group alone, and its 0664 has a group write
        // bit that a usual umask would strip from a new file.
        QTest::newRow("user's, private") << 65534 << 65534 << 0600;
        QTest::newRow("user's, readable") << 65534 << 65534 << 0644;
        QTest::newRow("group writable") << 0 << 65534 << 0664;
    }
    void writeKeepsOwnerGroupAndMode()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to hand the file to another user");
        QFETCH(int, uid);
        QFETCH(int, gid);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("corvane.INI"));
        writeFile(ini, "[corvane]\r\nPREFERENCE[1]=2\r\n");
        const QByteArray name = QFile::encodeName(ini);
        QCOMPARE(::chown(name.constData(), uid_t(uid), gid_t(gid)), 0);
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        QVERIFY(ProfileFile::write(ini, QStringLiteral("corvane"), QStringLiteral("PREFERENCE[1]"), QStringLiteral("5")));
        struct stat after;
        QCOMPARE(::stat(name.constData(), &after), 0);
        QCOMPARE(int(after.st_uid), uid);
        QCOMPARE(int(after.st_gid), gid);
        // The mask 07777 drops the file type and keeps the permission, set-id and sticky bits: a
        // regular file's 0100600 becomes 0600.
        QCOMPARE(int(after.st_mode & 07777), mode);
        QCOMPARE(ProfileFile::read(ini, QStringLiteral("corvane"), QStringLiteral("PREFERENCE[1]")), QStringLiteral("5"));
    }

    // An INI that is there but cannot be read is never replaced by a file
    // holding only the key written.
    void unreadableFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("over the size limit") << "large";
        QTest::newRow("no read permission") << "permission";
    }
    void unreadableFileIsLeftAlone()
    {
        QFETCH(QString, why);
        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
        // The folder was just opened to everyone, so the child under uid 65534 could create or
        // rename files in it; a refusal is then not owed to the folder.
        const QString ini = dir.filePath(QStringLiteral("corvane.INI"));
        // The file holds PREFERENCE[3] while the test writes PREFERENCE[1], so a file rebuilt from
        // the written key alone would visibly lack this line.
        QByteArray original = "[corvane]\r\nPREFERENCE[3]=1\r\n";
        // The filler is one comment line of 4400 * 1024 = 4,505,600 bytes, so the text stays
        // well-formed and differs from a normal INI only in size.
        if (why == QLatin1String("large"))
            original += "; " + QByteArray(4400 * 1024, 'x') + "\r\n";
        writeFile(ini, original);
        // Starts as true, the failing value, so the check at the end passes only if a write really
        // reported failure.
        bool written = true;
        if (why == QLatin1String("large")) {
            written = ProfileFile::write(ini, QStringLiteral("corvane"), QStringLiteral("PREFERENCE[1]"),
                                         QStringLiteral("5"));
        } else {
            const QByteArray name = QFile::encodeName(ini);
            // Mode 0222 lets anyone write the file and nobody but root read it, which is the case
            // where overwriting blindly would succeed and lose the old keys.
            QCOMPARE(::chmod(name.constData(), 0222), 0);
            if (::geteuid() == 0) {
                const pid_t child = ::fork();
                if (child == 0) {
                    const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
                    ::_exit(dropped && ProfileFile::write(ini, QStringLiteral("corvane"),
                                                          QStringLiteral("PREFERENCE[1]"), QStringLiteral("5"))
                                ? 0
                                : 1);
                }
                // Failure is the expected outcome here, so a crashed child must not pass for a
                // refusal: the exit has to be a normal one before its status is read.
                int status = 0;
                QCOMPARE(::waitpid(child, &status, 0), child);
                QVERIFY(WIFEXITED(status));
                written = WEXITSTATUS(status) == 0;
            } else {
                written = ProfileFile::write(ini, QStringLiteral("corvane"), QStringLiteral("PREFERENCE[1]"),
                                             QStringLiteral("5"));
            }
            ::chmod(name.constData(), 0644);
        }
        QVERIFY(!written);
        QCOMPARE(readFile(ini), original);
    }

    // Written in place (the folder is read-only) and stopped midway by the
    // file size limit: the old contents stay whole, never an empty file.
    void inPlaceWriteThatFailsKeepsTheFile()
    {
        // A hard limit cannot be raised again by an ordinary process, and writeInReadOnlyFolder
        // forks only under root. Without root the limit would stay on the test program itself.
        if (::geteuid() != 0)
            QSKIP("the size limit is set in a child process run as another user");
        QTemporaryDir dir;
        const QString folder = dir.filePath("app");
        QVERIFY(QDir().mkpath(folder));
        const QString ini = folder + QStringLiteral("/corvane.INI");
        const QByteArray original = "[corvane]\r\nPREFERENCE[0]=1\r\nPREFERENCE[1]=2\r\n";
        writeFile(ini, original);
        QVERIFY(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                               | QFileDevice::WriteOther | QFileDevice::ReadGroup
                                               | QFileDevice::WriteGroup));
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        // The original is 45 bytes, so the limit is 53. The new line "PREFERENCE[2]=1234567890"
        // with its break adds 26 and makes 71, so the write starts normally and is cut off before
        // the end.
        const qint64 limit = original.size() + 8;
        const bool written = writeInReadOnlyFolder(folder, [&] {
            ::signal(SIGXFSZ, SIG_IGN);
            // SIGXFSZ is ignored first because its default action kills the process; ignored, the
            // oversized write returns an error the code under test can handle. Soft and hard limit
            // are both set to the same value.
            struct rlimit r = {rlim_t(limit), rlim_t(limit)};
            ::setrlimit(RLIMIT_FSIZE, &r);
            return ProfileFile::write(ini, QStringLiteral("corvane"), QStringLiteral("PREFERENCE[2]"),
                                      QStringLiteral("1234567890"));
        });
        QVERIFY(!written);
        QCOMPARE(readFile(ini), original);
    }

    void writeCreatesFileAndSection()
    {
        QTemporaryDir dir;
        // No INI exists yet. The extension is dropped, so both the file tool.INI and the section
        // [tool] take their name from the base name "tool".
        InitPreferencesForExecutable(dir.filePath("tool.exe"));
        QVERIFY(!ReadPreference(QStringLiteral("PREFERENCE[1]")));
        QVERIFY(WritePreference(QStringLiteral("PREFERENCE[1]"), QStringLiteral("-1")));
        QCOMPARE(ReadPreferenceInt(QStringLiteral("PREFERENCE[1]"), 0), -1);
        QFile f(dir.filePath("tool.INI"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[tool]\r\nPREFERENCE[1]=-1\r\n"));
    }

    // An INI file that is a link in a sticky folder everyone may write to
    // (a copy run from /tmp) is written through only when the link is the
    // caller's or the folder owner's: root never rewrites the file another
    // user's link points at.
    void linkInASharedFolder_data()
    {
        QTest::addColumn<int>("folderOwner");
        QTest::addColumn<int>("linkOwner");
        QTest::addColumn<bool>("followed");
        // The caller is root in each row. The first link belongs neither to root nor to the
        // folder's owner and is refused; the other two each meet one of the two conditions.
        QTest::newRow("another user's link") << 0 << 65534 << false;
        QTest::newRow("the caller's own link") << 0 << 0 << true;
        QTest::newRow("the folder owner's link") << 65534 << 65534 << true;
    }
    void linkInASharedFolder()
    {
        QFETCH(int, folderOwner);
        QFETCH(int, linkOwner);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("needs root to give links to another user");
        // The target lives in a second temporary folder, so the listing of the shared one at the
        // end should hold the link and nothing else.
        QTemporaryDir dir, elsewhere;
        const QString shared = dir.filePath("shared");
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(::chown(QFile::encodeName(shared).constData(), uid_t(folderOwner), gid_t(folderOwner)) == 0);
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        const QString target = elsewhere.filePath("root-only");
        writeFile(target, "[tool]\r\nPREFERENCE[1]=4\r\n");
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0600) == 0);
        const QString ini = shared + "/tool.INI";
        QVERIFY(QFile::link(target, ini));
        // lchown changes the link itself; chown would follow it and hand the target to the other
        // user.
        QVERIFY(::lchown(QFile::encodeName(ini).constData(), uid_t(linkOwner), gid_t(linkOwner)) == 0);

        InitPreferencesForExecutable(shared + "/tool");
        QCOMPARE(WritePreference(QStringLiteral("PREFERENCE[1]"), QStringLiteral("7")), followed);
        QCOMPARE(readFile(target), followed ? QByteArray("[tool]\r\nPREFERENCE[1]=7\r\n")
                                            : QByteArray("[tool]\r\nPREFERENCE[1]=4\r\n"));
        // The link survives in both outcomes: a followed write changes the target, and a refused
        // one must not put a regular file in the link's place.
        QVERIFY(QFileInfo(ini).isSymLink());
        QCOMPARE(QDir(shared).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"tool.INI"});
        // Clears the global paths, which otherwise would still point into a folder that is deleted
        // when this test returns.
        InitPreferencesForExecutable(QString());
    }

    // A key without a value reads as missing, as with the profile API.
    void emptyValueReadsAsMissing_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("KEY=") << QByteArray("PREFERENCE[1]=");
        QTest::newRow("blanks") << QByteArray("PREFERENCE[1] =   ");
        QTest::newRow("empty quotes") << QByteArray("PREFERENCE[1]=\"\"");
    }
    void emptyValueReadsAsMissing()
    {
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        writeFile(dir.filePath("corvane.INI"), "[corvane]\r\n" + line + "\r\n");
        InitPreferencesForExecutable(dir.filePath("corvane"));
        QVERIFY(!ReadPreference(QStringLiteral("PREFERENCE[1]")));
        // The fallback -7 comes back, not the 0 that text without digits parses to, so an empty
        // value is told apart from an unreadable number.
        QCOMPARE(ReadPreferenceInt(QStringLiteral("PREFERENCE[1]"), -7), -7);
    }

    void readBufferCutsValue()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("corvane.INI"), "[corvane]\nPREFERENCE[3]=" + QByteArray(40, '9') + "\n");
        InitPreferencesForExecutable(dir.filePath("corvane"));
        // The size counts like a C buffer with room for the closing zero: 32 leaves 31 of the 40
        // nines.
        QCOMPARE(ReadPreference(QStringLiteral("PREFERENCE[3]"), 32)->size(), 31);
    }
};

// Supplies a main without an application object, which suits tests that name the executable by
// hand. The .moc include after it is needed because a Q_OBJECT class is defined in this source
// file.
QTEST_APPLESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
