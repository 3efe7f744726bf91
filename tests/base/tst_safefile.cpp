/*
 * Puts regular files, links, FIFOs, folders and devices at a path and checks what safefile's read,
 * replace and append functions do with each, then repeats part of it through the log and the
 * preferences. initTestCase fills one temporary folder that the tests share, and the row tables
 * refer to its entries by name. Those entries must stay as they were made, so tests that change
 * files use names of their own or separate folders. Cases that need files of another user are
 * skipped unless run as root, and a lowered file size limit is confined to a forked child.
 */
#include "DiagnosticLog.h"
#include "Preferences.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Whatever stands at a path the tool reads or writes as a file: it never
// hangs on a FIFO, never writes through a link or into a device, and a
// failed replace keeps the old file.
class TestSafeFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Besides owning files and links, this number is searched for in the refusal messages, which
    // have to name the owner of the offending link.
    static constexpr uid_t kOther = 65534; // an ordinary user of every system

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Uses plain QFile and not safefile, so that the starting files do not depend on the code
    // under test. The same holds for the read helper.
    static void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        // The marker text keeps a missing or unreadable file from comparing equal to an expected
        // empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    static int modeOf(const QString &file)
    {
        struct stat st {};
        // lstat reports on the entry itself and does not follow a link. A failure gives -1, which
        // no real mode can equal.
        return ::lstat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

private slots:
    // Qt Test runs this once, before any test or row table. If a check here fails, the tests that
    // rely on these entries are not run.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The length of ten bytes matters: the read tests use limits of 10 and 9 to sit right on
        // and just below it.
        write(path("regular"), "0123456789");
        QVERIFY(QFile::link(path("regular"), path("link")));
        // Nobody opens the other end, so an ordinary blocking open of this FIFO would wait for
        // ever; a test that finishes shows that the code did not wait.
        QVERIFY(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) == 0);
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        write(path("hard-linked"), "someone's");
        // Both names now lead to one file with a link count of 2. It is a regular file in every
        // other respect, so the count is what the append test relies on.
        QVERIFY(::link(QFile::encodeName(path("hard-linked")).constData(),
                       QFile::encodeName(path("second-name")).constData()) == 0);
        QVERIFY(QFile::link(path("folder"), path("linked-folder")));
    }

    void readOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("reason");
        // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9. Reading
        // follows a link, unlike appending, and the type check applies to what the link leads to.
        QTest::newRow("regular") << path("regular") << qint64(10) << true << QString();
        QTest::newRow("link to a regular file") << path("link") << qint64(10) << true << QString();
        QTest::newRow("larger than allowed") << path("regular") << qint64(9) << false << "larger than 9 bytes";
        QTest::newRow("fifo") << path("fifo") << qint64(10) << false << "not a regular file";
        QTest::newRow("folder") << path("folder") << qint64(10) << false << "not a regular file";
        QTest::newRow("device") << "/dev/null" << qint64(10) << false << "not a regular file";
        QTest::newRow("missing") << path("missing") << qint64(10) << false << "No such file";
    }
    void readOnlyRegularFiles()
    {
        QFETCH(QString, file);
        QFETCH(qint64, max);
        QFETCH(bool, ok);
        QFETCH(QString, reason);
        QByteArray data;
        QString error;
        QCOMPARE(safefile::ReadRegularFile(file, max, &data, &error), ok);
        if (ok)
            QCOMPARE(data, QByteArray("0123456789"));
        else
            QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // Names keep their bytes through a QString, valid UTF-8 or not.
    void namesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("ASCII") << QByteArray("a/b.cvn") << "a/b.cvn";
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xE6\x9D\xB1 \xF0\x9F\x96\xA8") << QString::fromUtf8("café 東 🖨");
        // A byte that is not part of valid UTF-8 becomes the lone low surrogate U+DC00 plus the
        // byte, so E9 turns into U+DCE9. Valid UTF-8 never decodes to such a lone unit, so
        // encoding can tell it from real text and restore the byte.
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9") << QString::fromUtf16(u"caf\xDCE9");
        // E6 9D opens a three-byte sequence whose last byte is absent. Each of the two bytes is
        // escaped on its own, so none is dropped or merged.
        QTest::newRow("cut sequence") << QByteArray("a\xE6\x9D") << QString::fromUtf16(u"a\xDCE6\xDC9D");
        // C0 AF is an overlong spelling of "/", which UTF-8 forbids. Decoding it as a slash would
        // put a path separator where the name has none; the next row does the same for the
        // forbidden encoding of U+D800.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QString::fromUtf16(u"\xDCC0\xDCAF");
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf16(u"\xDCED\xDCA0\xDC80");
    }
    void namesRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, decoded);
        QCOMPARE(safefile::DecodeName(bytes), decoded);
        QCOMPARE(safefile::EncodeName(safefile::DecodeName(bytes)), bytes);
    }

    void replaceWritesANewFileWithItsMode()
    {
        const QString target = path("replace-me");
        write(target, "old");
        // The old mode becomes 0604, which differs from the 0600 asked for below, so the final
        // check shows that the mode comes from the call and not from the old file.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        QString error;
        QVERIFY2(safefile::ReplaceFile(target, "new", 0600, &error), qPrintable(error));
        QCOMPARE(read(target), QByteArray("new"));
        QCOMPARE(modeOf(target), 0600);
        // Nothing left behind in the folder.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".replace-me*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void replaceTakesTheLinkNotItsTarget()
    {
        const QString target = path("link-target");
        const QString link = path("link-to-replace");
        write(target, "keep");
        QVERIFY(QFile::link(target, link));
        // No link policy is passed, so the default applies: the entry at the path is replaced, and
        // the file the link led to is not opened for writing.
        QVERIFY(safefile::ReplaceFile(link, "new", 0600));
        QCOMPARE(read(target), QByteArray("keep"));
        // KindAt looks at the entry without following it, so Regular proves that the link itself
        // is gone.
        QCOMPARE(safefile::KindAt(link), safefile::Kind::Regular);
        QCOMPARE(read(link), QByteArray("new"));
    }

    // Written through, as editors do: the link stays, the file it leads to
    // (over any number of links, relative or absolute) gets the new bytes
    // and keeps its mode, less any right the caller did not ask for;
    // nothing is left in either folder.
    void writeThroughLinksToFiles_data()
    {
        QTest::addColumn<QStringList>("chain"); // link names, each pointing to the next; the last to the file
        QTest::addColumn<bool>("relative");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("mode");
        // The expected mode is the target's 0640 cut down by the mode asked for: 0640 and 0644
        // share 0640, while 0640 and 0600 share 0600. Asking for more rights therefore never
        // widens the file.
        QTest::newRow("one link") << QStringList{"via-one"} << false << 0644 << 0640;
        QTest::newRow("relative link") << QStringList{"via-relative"} << true << 0644 << 0640;
        QTest::newRow("chain of three") << QStringList{"via-a", "via-b", "via-c"} << false << 0644 << 0640;
        QTest::newRow("owner only asked: narrowed") << QStringList{"via-narrowed"} << false << 0600 << 0600;
    }
    void writeThroughLinksToFiles()
    {
        QFETCH(QStringList, chain);
        QFETCH(bool, relative);
        QFETCH(int, asked);
        QFETCH(int, mode);
        QTemporaryDir other;
        const QString target = other.filePath(QStringLiteral("real.cvn"));
        write(target, "old");
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        QString next = target;
        // Links are made from the last name to the first, so that each has something to point at:
        // via-c leads to the file, via-b to via-c, via-a to via-b. After the loop 'next' holds the
        // first link, the path given to ReplaceFile.
        for (qsizetype i = chain.size() - 1; i >= 0; --i) {
            const QString link = m_dir.filePath(chain.at(i));
            // A relative link is resolved from the folder it stands in and not from the working
            // directory, so the path is worked out from m_dir.
            const QString pointsTo = relative ? QDir(m_dir.path()).relativeFilePath(next) : next;
            QVERIFY(::symlink(QFile::encodeName(pointsTo).constData(), QFile::encodeName(link).constData()) == 0);
            next = link;
        }
        QString error;
        safefile::ReplaceReport report;
        QVERIFY2(safefile::ReplaceFile(next, "new", asked, &error, safefile::LinkPolicy::WriteThrough, &report),
                 qPrintable(error));
        QCOMPARE(read(target), QByteArray("new"));
        QCOMPARE(modeOf(target), mode);
        // The report names the file at the end of the chain, not the link passed in. cleanPath
        // folds any ".." parts that following the relative link can leave in the path.
        QCOMPARE(QDir::cleanPath(report.writtenPath), target);
        QCOMPARE(report.previousMode, 0640);
        QCOMPARE(report.newMode, mode);
        for (const QString &name : chain)
            QCOMPARE(safefile::KindAt(m_dir.filePath(name)), safefile::Kind::SymLink);
        // The target's folder is listed with hidden names, so a temporary file left beside the
        // target would be caught.
        QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"real.cvn"});
    }

    // As root the file keeps its owner too.
    void writeThroughKeepsTheOwner()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        const QString target = path("owned-by-nobody");
        const QString link = path("link-to-nobodys");
        write(target, "old");
        // Without care a file newly made by root would belong to root; owner and group are both
        // set to 65534, so losing either one fails the test.
        QVERIFY(::chown(QFile::encodeName(target).constData(), 65534, 65534) == 0);
        QVERIFY(QFile::link(target, link));
        QVERIFY(safefile::ReplaceFile(link, "new", 0600, nullptr, safefile::LinkPolicy::WriteThrough));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        QCOMPARE(int(st.st_uid), 65534);
        QCOMPARE(int(st.st_gid), 65534);
        QCOMPARE(read(target), QByteArray("new"));
    }

    // A link to anything but a regular file is refused and left as it is:
    // /dev/stdout (a link into /proc), a terminal, a FIFO, a folder, a
    // device, a link to nothing.
    void writeThroughRefusesOtherLinks_data()
    {
        QTest::addColumn<QString>("pointsTo");
        QTest::addColumn<QString>("reason");
        // Both rows expect "/proc" as the reason, whatever the descriptors are open on: with
        // redirected output, stdout may lead to a regular file and still has to be refused.
        QTest::newRow("/dev/stdout") << "/dev/stdout" << "/proc";
        QTest::newRow("descriptor in /proc") << "/proc/self/fd/0" << "/proc";
        QTest::newRow("terminal") << "/dev/tty" << "not a regular file";
        QTest::newRow("fifo") << path("fifo") << "not a regular file";
        QTest::newRow("folder") << path("folder") << "not a regular file";
        QTest::newRow("device") << "/dev/null" << "not a regular file";
        // Writing through a link to nothing would create a file at the place the link names, so
        // this is refused, and the test checks that no such file appears.
        QTest::newRow("nothing") << path("no-such-file") << "does not exist";
    }
    void writeThroughRefusesOtherLinks()
    {
        QFETCH(QString, pointsTo);
        QFETCH(QString, reason);
        const QString link = path("refused-link");
        // Every row uses the same link name, and QFile::link fails if the name is taken. A row
        // that stopped early would leave its link behind, so it is removed first.
        QFile::remove(link);
        QVERIFY(QFile::link(pointsTo, link));
        QString error;
        // The check made in advance has to agree with the write itself, so a caller that asks
        // first gets the same answer.
        QVERIFY(!safefile::CanReplaceFile(link, safefile::LinkPolicy::WriteThrough));
        QVERIFY(!safefile::ReplaceFile(link, "secret", 0600, &error, safefile::LinkPolicy::WriteThrough));
        QVERIFY2(error.contains(reason) && error.contains(QLatin1String("left as it is")), qPrintable(error));
        // symLinkTarget returns an absolute path, so the expected one is made absolute too. Equal
        // paths show that the link was neither removed nor pointed elsewhere.
        QCOMPARE(QFile::symLinkTarget(link), QFileInfo(pointsTo).absoluteFilePath());
        QVERIFY(!QFileInfo::exists(path("no-such-file")));
        QVERIFY(QFile::remove(link));
    }

    // A link in a sticky folder that everyone may write to (/tmp) is
    // followed only when it is the caller's or the folder owner's, as the
    // kernel's fs.protected_symlinks does for the links it follows: root's
    // write through another user's link there is refused and its target
    // left as it was. Links anywhere else are written through as before.
    void linksInSharedFolders_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("folderOwner");
        QTest::addColumn<QList<int>>("linkOwners"); // the chain's links, the first at the path
        QTest::addColumn<bool>("followed");
        const int root = 0, other = int(kOther);
        // The rule needs both the sticky bit and write permission for others on the folder: 0777
        // lacks the first and 01775 the second, so another user's link is followed in those rows.
        // Where both are set, the link must belong to the caller or the folder's owner.
        QTest::newRow("another user's link in a sticky 1777 folder") << 01777 << root << QList<int>{other} << false;
        QTest::newRow("the caller's own link there") << 01777 << root << QList<int>{root} << true;
        QTest::newRow("the folder owner's link there") << 01777 << other << QList<int>{other} << true;
        // Each link in the chain is judged, not just the one at the path: root's own first link
        // passes, and the second, owned by 65534, stops the write.
        QTest::newRow("the caller's link to another's link there") << 01777 << root << QList<int>{root, other} << false;
        QTest::newRow("another's link in a 0777 folder without sticky bit") << 0777 << root << QList<int>{other} << true;
        QTest::newRow("another's link in a sticky folder others may not write") << 01775 << root << QList<int>{other} << true;
    }
    void linksInSharedFolders()
    {
        QFETCH(int, folderMode);
        QFETCH(int, folderOwner);
        QFETCH(QList<int>, linkOwners);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("needs root to give links to another user");
        QTemporaryDir base, elsewhere;
        const QString shared = base.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(::chown(QFile::encodeName(shared).constData(), uid_t(folderOwner), gid_t(folderOwner)) == 0);
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), mode_t(folderMode)) == 0);
        // A file of root's alone, as the one the link was aimed at.
        const QString target = elsewhere.filePath(QStringLiteral("secret.cvn"));
        write(target, "root's own");
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0600) == 0);
        QString next = target;
        QString first;
        // Built from the end, as the target of each link comes first. With owners {root, other},
        // link1 points to the file and goes to 65534, then link0 points to link1 and stays root's;
        // 'first' ends as link0.
        for (qsizetype i = linkOwners.size() - 1; i >= 0; --i) {
            const QString link = shared + QStringLiteral("/link%1.cvn").arg(i);
            QVERIFY(::symlink(QFile::encodeName(next).constData(), QFile::encodeName(link).constData()) == 0);
            // lchown is needed because chown would follow the link and change the owner of the
            // target.
            QVERIFY(::lchown(QFile::encodeName(link).constData(), uid_t(linkOwners.at(i)), gid_t(linkOwners.at(i))) == 0);
            next = first = link;
        }

        QString checkError, error;
        // The three functions are asked about the same path and must agree. ReplaceFile comes
        // last, being the one that may change the target.
        QCOMPARE(safefile::LinksMayBeFollowed(first, &checkError), followed);
        QCOMPARE(safefile::CanReplaceFile(first, safefile::LinkPolicy::WriteThrough), followed);
        QCOMPARE(safefile::ReplaceFile(first, "written", 0600, &error, safefile::LinkPolicy::WriteThrough), followed);
        QCOMPARE(read(target), followed ? QByteArray("written") : QByteArray("root's own"));
        QCOMPARE(safefile::KindAt(first), safefile::Kind::SymLink);
        // The count equals the number of links made, so neither a written nor a refused replace
        // leaves an extra file in the shared folder.
        QCOMPARE(QDir(shared).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), linkOwners.size());
        if (!followed) {
            for (const QString &text : {checkError, error})
                QVERIFY2(text.contains(QLatin1String("shared folder")) && text.contains(QLatin1String("left as it is"))
                             && text.contains(QString::number(kOther)),
                         qPrintable(text));
        }
        // Replacing the link itself follows nothing, so it is never refused.
        QVERIFY(safefile::ReplaceFile(first, "instead", 0600));
        // The kind has gone from SymLink to Regular, so the link itself was replaced, even in the
        // rows where following it was refused.
        QCOMPARE(safefile::KindAt(first), safefile::Kind::Regular);
    }

    // What the caller is told about the file replaced: a new file has no
    // earlier mode; a regular file's mode is the one it had.
    void replaceReportsTheEarlierMode()
    {
        const QString file = path("reported");
        QFile::remove(file);
        safefile::ReplaceReport report;
        QVERIFY(safefile::ReplaceFile(file, "one", 0600, nullptr, safefile::LinkPolicy::WriteThrough, &report));
        // -1 stands for "no file was there", which cannot be confused with a real mode, not even
        // 0.
        QCOMPARE(report.previousMode, -1);
        QCOMPARE(report.newMode, 0600);
        QCOMPARE(report.writtenPath, file);
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
        QVERIFY(safefile::ReplaceFile(file, "two", 0600, nullptr, safefile::LinkPolicy::WriteThrough, &report));
        // The same report object is passed again, so the values of the first call have to be
        // overwritten: -1 becomes 0644. The new mode is 0600 because the old rights are cut down
        // to those asked for.
        QCOMPARE(report.previousMode, 0644);
        QCOMPARE(report.newMode, 0600);
        QCOMPARE(modeOf(file), 0600);
    }

    void replaceRefusesSpecialFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("fifo") << path("fifo");
        QTest::newRow("folder") << path("folder");
        QTest::newRow("device") << "/dev/null";
    }
    void replaceRefusesSpecialFiles()
    {
        QFETCH(QString, file);
        QString error;
        QVERIFY(!safefile::ReplaceFile(file, "x", 0600, &error));
        QVERIFY2(error.contains(QLatin1String("not a regular file")), qPrintable(error));
        // FIFO, folder and device share the kind Other. Still finding it after the refusal shows
        // that no regular file took the entry's place.
        QCOMPARE(safefile::KindAt(file), safefile::Kind::Other);
    }

    // A write that fails (here: the file size limit) keeps the old file whole.
    void failedReplaceKeepsTheOldFile()
    {
        const QString target = path("precious");
        write(target, "the old settings");
        // The size limit is set in a child because it cannot be raised again by an ordinary
        // process and would hamper the tests that follow.
        const pid_t child = ::fork();
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            // With at most 8 bytes per file, the 100 new bytes cannot be written. SIGXFSZ is
            // ignored beforehand, so the write returns an error instead of killing the child. The
            // exit status is turned round: 0 means ReplaceFile failed, as it should.
            const rlimit limit{8, 8};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::_exit(safefile::ReplaceFile(target, QByteArray(100, 'x'), 0600) ? 1 : 0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(read(target), QByteArray("the old settings"));
        // The partly written new file has to be cleared away too, so no hidden name built from the
        // target's may remain.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".precious*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void appendOnlyToRegularFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opened");
        QTest::newRow("missing: created") << path("new-log") << true;
        QTest::newRow("regular") << path("regular") << true;
        QTest::newRow("link") << path("link") << false;
        QTest::newRow("fifo") << path("fifo") << false;
        QTest::newRow("device") << "/dev/null" << false;
        // Text appended here would also show under the file's second name, so a link count above
        // one is refused although the file is regular.
        QTest::newRow("hard-linked file") << path("hard-linked") << false;
        // The last part of the path does not exist and could be created, so the refusal comes from
        // the link among the folders leading to it.
        QTest::newRow("in a linked folder") << path("linked-folder/new-log") << false;
    }
    void appendOnlyToRegularFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, opened);
        // The file is opened and closed without a write, so "regular" keeps the ten bytes other
        // tests expect. The mode 0644 matters only for the row where the file is created.
        const int fd = safefile::OpenForAppend(file, 0644);
        QCOMPARE(fd >= 0, opened);
        if (fd >= 0)
            ::close(fd);
    }

    // The log and the preferences on top: a link at the log path is not
    // followed, a FIFO at the log or INI path neither hangs nor is written.
    void logAndPreferencesLeaveSpecialFilesAlone()
    {
        QTemporaryDir app;
        const QString logDir = app.filePath(QStringLiteral("LOG"));
        QVERIFY(QDir().mkpath(logDir));
        write(app.filePath(QStringLiteral("tool.INI")), "[tool]\r\nPREFERENCE[0]=1\r\n");
        // The INI has to exist before this call: its name and section follow from "tool", and
        // PREFERENCE[0]=1 turns logging on, without which WriteLog would have nothing to show.
        InitPreferencesForExecutable(app.filePath(QStringLiteral("tool")));
        QVERIFY(IsLogEnabled());

        const QString victim = path("victim");
        write(victim, "untouched");
        // QFile::link fails if something already stands at the log path, so no line may be logged
        // between switching the log on and this point.
        QVERIFY(QFile::link(victim, CurrentLogFilePath()));
        WriteLog("must not land in the link's target");
        QCOMPARE(read(victim), QByteArray("untouched"));
        QVERIFY(QFile::remove(CurrentLogFilePath()));

        // The FIFO has no reader, so a blocking open for writing would stop the program here.
        // Reaching the next line is itself the check.
        QVERIFY(::mkfifo(QFile::encodeName(CurrentLogFilePath()).constData(), 0600) == 0);
        WriteLog("dropped, without waiting for a reader");
        QVERIFY(QFile::remove(CurrentLogFilePath()));

        const QString ini = app.filePath(QStringLiteral("tool.INI"));
        QVERIFY(QFile::remove(ini));
        // The INI is exchanged for a FIFO after the paths were set, so reading and writing now
        // meet it at the path already in force.
        QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
        QVERIFY(!ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE)));
        QVERIFY(!WritePreference(QString::fromLatin1(PREFERENCE_LANGUAGE), QStringLiteral("3")));
        // A write that replaced the entry would leave a regular file here, so Other shows that the
        // FIFO is still in place.
        QCOMPARE(safefile::KindAt(ini), safefile::Kind::Other);
        // Drops the global paths, and with them the enabled log, before the application folder is
        // deleted at the end of the test.
        InitPreferencesForExecutable(QString());
    }
};

// No application object is made, so nothing here may depend on an event loop or on the
// application's own path.
QTEST_APPLESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
