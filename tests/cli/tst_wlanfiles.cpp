// corvanectl's WLAN commands and the files they are given, as an installer
// running them as root meets them: a save path that is a link, standard
// output as the file, a file-size limit, and saved files whose values no
// module could take.
#include "WlanConfigFile.h"
#include "WlanFraming.h"
#include "WlanRecords.h"
#include "WlanSimProcess.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace wlan;
using namespace wlansim;

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one, so a
// comparison with known bytes fails on a missing file without a separate check.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// corvanectl run by /bin/sh with a script before it (a ulimit), the
// arguments after the script as "$@".
Run shell(const QString &script, const QStringList &args, const QString &program = binDir() + "/corvanectl")
{
    QProcess p;
    // After -c and its script, sh takes the next argument as $0 and the rest as "$@". The program
    // therefore travels in $0, and the arguments need no quoting because the shell never parses
    // them. exec puts the program in the shell's own process, so it inherits the limit and its
    // exit code is the one collected. The script may also change "$@" first, as valueNotUtf8()
    // does.
    p.start(QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"), script + QStringLiteral("; exec \"$0\" \"$@\""), program} + args);
    return collectRun(p);
}

// Lists the temporaries a save may leave behind. Their names begin with a dot, so QDir::Hidden is
// needed; without it the list would be empty whatever the folder holds and the checks would prove
// nothing.
QStringList leftovers(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral(".*.cvn.*")}, QDir::Files | QDir::Hidden);
}

// A .cvn file of the Wi-Fi Direct variant holding 'record'.
bool writeCvn(const QString &path, const WLAN_ADVANCED_CONFIG_INFO &record)
{
    // The record's memory goes in as it is, cut to its first CONFIG_WFD bytes. Nothing here looks
    // at the values, which lets the tests save files that the command has to refuse. The simulator
    // that receives such a file is started with --variant wfd.
    const QByteArray message = BuildTaggedMessage(
        TAG_IF_CUR, QByteArray(reinterpret_cast<const char *>(&record), CONFIG_WFD), MODE_PRINTER);
    return WriteConfigurationFile(path, message);
}

// A configuration every check accepts: Infrastructure, WPA2-PSK with AES.
WLAN_ADVANCED_CONFIG_INFO goodRecord()
{
    // The braces zero the whole record, so fields not set below, such as the WEP keys and
    // szEAP_Id, are empty texts. The EAP row of savedValuesCheckedBeforeWriting_data() depends on
    // that.
    WLAN_ADVANCED_CONFIG_INFO r{};
    SetTextField(r.bySystemName, 64, QStringLiteral("front-desk"));
    r.byNetworkMode = 0;
    r.byIPConfigMode = 1;
    SetIpv4(r.byIP, QStringLiteral("192.168.1.50"));
    SetIpv4(r.bySubnetMask, QStringLiteral("255.255.255.0"));
    SetIpv4(r.byGateway, QStringLiteral("192.168.1.1"));
    SetTextField(r.bySSID, 32, QStringLiteral("shop-net"));
    r.byAuthentication = 3;
    r.byEncryption = 4;
    SetTextField(r.byPSK_Key, 64, QStringLiteral("a-long-passphrase"));
    r.byAdhocChannel = 1;
    // Filled although byNetworkMode is 0, so the row that switches to mode 2 has to empty the PIN
    // itself to get its fault.
    SetTextField(r.byP2P_PinCode, 9, QStringLiteral("12345670"));
    SetTextField(r.byP2P_Channel, 3, QStringLiteral("6"));
    SetTextField(r.byUserName, 32, QStringLiteral("admin"));
    SetTextField(r.byUserPassword, 32, QStringLiteral("admin-pass"));
    // Inside the accepted 1 to 32767 and not one of the reserved ports; other tests put 0 or 80
    // here to provoke a refusal.
    SetU16Field(r.byPortNumber, 9100);
    r.byWebSSL = 1;
    r.byTelnet = 0;
    r.byFTP = 0;
    r.bySNMP = 1;
    SetTextField(r.bySNMPGetCommunity, 16, QStringLiteral("public"));
    SetTextField(r.bySNMPSetCommunity, 16, QStringLiteral("private"));
    SetTextField(r.bySNMPTrapCommunity, 16, QStringLiteral("trap"));
    SetIpv4(r.byTrapIP, QStringLiteral("192.168.1.2"));
    // In seconds, and below the limit of 3600 that the all-0xFF row exceeds.
    SetU16Field(r.byIncativityTime, 300);
    return r;
}

} // namespace

// QTest runs each private slot as a test, once for every row of the slot with the same name plus
// _data. The tests share no members: each makes its own temporary folder and, where it needs a
// printer, its own Simulator, so they can be run singly or in another order.
class TestWlanFiles : public QObject
{
    Q_OBJECT

private slots:
    void saveLeavesTheFileItsOwnersAlone_data();
    void saveLeavesTheFileItsOwnersAlone();
    void saveRefusesAnotherUsersLinkInASharedFolder_data();
    void saveRefusesAnotherUsersLinkInASharedFolder();
    void saveRefusesLinksToAnythingElse_data();
    void saveRefusesLinksToAnythingElse();
    void saveToStandardOutput();
    void standardInputAsFile_data();
    void standardInputAsFile();
    void fileSizeLimit();
    void logOverTheFileSizeLimit();
    void savedValuesCheckedBeforeWriting_data();
    void savedValuesCheckedBeforeWriting();
    void forceWritesAnyway();
    void valueNotUtf8();
    void jsonGivesTheBytesOfTextsThatAreNotUtf8();
};

// The saved file holds the passwords in the clear, so whatever stood there
// before, it ends up readable by its owner only; a link to a regular file
// is written through (the link stays, the file gets the configuration).
// When an existing file was open to others, standard error says so.
void TestWlanFiles::saveLeavesTheFileItsOwnersAlone_data()
{
    QTest::addColumn<int>("existingMode"); // -1: no file yet
    QTest::addColumn<bool>("viaLink");
    QTest::addColumn<bool>("noticed");
    // The modes are octal literals held in an int: 0644 is stored as 420 and printed in base 8
    // again where the notice is checked.
    QTest::newRow("new file") << -1 << false << false;
    QTest::newRow("existing 0644 file") << 0644 << false << true;
    QTest::newRow("existing 0600 file") << 0600 << false << false;
    QTest::newRow("link to a 0644 file") << 0644 << true << true;
    QTest::newRow("link to a 0640 file") << 0640 << true << true;
}
void TestWlanFiles::saveLeavesTheFileItsOwnersAlone()
{
    QFETCH(int, existingMode);
    QFETCH(bool, viaLink);
    QFETCH(bool, noticed);
    // The link and the file it points at live in separate folders, so the check for leftovers
    // covers a temporary made beside either of them.
    QTemporaryDir dir, elsewhere;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    const QString target = (viaLink ? elsewhere : dir).filePath("shop.cvn");
    if (existingMode >= 0) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Not a configuration, so the decoding further down can only succeed if the command
        // replaced these bytes.
        f.write("old");
        f.close();
        // Set explicitly because the mode of a newly created file depends on the umask of whoever
        // runs the test.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(existingMode)) == 0);
    }
    // From here on, given is the path the command sees and target is the regular file that must
    // end up with the configuration; without a link they are the same.
    const QString given = viaLink ? dir.filePath("current.cvn") : target;
    if (viaLink)
        QVERIFY(QFile::link(target, given));

    const Run r = corvanectl({"wlan", "read", "--serial", sim.link(), "--save", given});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Had the save renamed a new file over the link, given would now be a regular file and this
    // would fail.
    QCOMPARE(QFileInfo(given).isSymLink(), viaLink);
    QCOMPARE(DecodeConfigurationMessage(readAll(target)).status, ConfigDecodeStatus::Ok);
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
    // The mask drops the file type bits and keeps the permissions along with the setuid, setgid
    // and sticky bits, so none of those may be set either.
    QCOMPARE(int(st.st_mode & 07777), 0600);
    // Compared with noticed in both directions: the notice must also be absent for a new file and
    // for one that was already 0600.
    QCOMPARE(r.err.contains("readable and writable by its owner only"), noticed);
    if (noticed)
        QVERIFY2(r.err.contains(QStringLiteral("(mode 0%1)").arg(existingMode, 0, 8).toUtf8()), r.err.constData());
    QVERIFY(leftovers(elsewhere.path()).isEmpty());
    QVERIFY(leftovers(dir.path()).isEmpty());
}

// Run as root, --save through a link that another user put in a sticky
// folder everyone may write to is refused before the printer is read, and
// the file it points at (root's alone) keeps its bytes; root's own link
// there is followed.
void TestWlanFiles::saveRefusesAnotherUsersLinkInASharedFolder_data()
{
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<bool>("followed");
    // The id only has to differ from root's 0; no account of that number is needed, since lchown()
    // takes bare numbers.
    QTest::newRow("another user's link") << 65534 << false;
    QTest::newRow("root's own link") << 0 << true;
}
void TestWlanFiles::saveRefusesAnotherUsersLinkInASharedFolder()
{
    QFETCH(int, linkOwner);
    QFETCH(bool, followed);
    // The effective id decides whether lchown() may give a file away, so that is the one asked
    // for.
    if (::geteuid() != 0)
        QSKIP("needs root to give a link to another user");
    QTemporaryDir dir, elsewhere;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    const QString shared = dir.filePath("shared");
    QVERIFY(QDir().mkdir(shared));
    // 01777 is the sticky bit plus full access for everyone, the mode /tmp usually has. mkdir()
    // alone would give neither the sticky bit nor, under a common umask, write access for others.
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString target = elsewhere.filePath("root-only");
    {
        // The block ends the life of f, which flushes and closes it, so the bytes are on file
        // before the command runs.
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("root's own");
    }
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0600) == 0);
    const QString link = shared + "/printer.cvn";
    QVERIFY(QFile::link(target, link));
    // lchown() changes the link itself. chown() would follow it and hand over the target, leaving
    // root as the owner of the link and the case untested.
    QVERIFY(::lchown(QFile::encodeName(link).constData(), uid_t(linkOwner), gid_t(linkOwner)) == 0);

    const Run r = corvanectl({"wlan", "read", "--serial", sim.link(), "--save", link});
    // Root's own link needs only the proof that the configuration arrived in the target; the
    // checks after this block are for the refusal.
    if (followed) {
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(DecodeConfigurationMessage(readAll(target)).status, ConfigDecodeStatus::Ok);
        return;
    }
    QCOMPARE(r.exitCode, 15);
    QVERIFY2(r.err.contains("shared folder") && r.err.contains("left as it is"), r.err.constData());
    QVERIFY(r.out.isEmpty());
    QCOMPARE(readAll(target), QByteArray("root's own"));
    QCOMPARE(QFile::symLinkTarget(link), target);
    // An empty request list is what shows that the refusal came before the printer was read, not
    // after a read whose result was thrown away.
    QVERIFY(sim.requests().isEmpty());
    QVERIFY(leftovers(shared).isEmpty());
    QVERIFY(leftovers(elsewhere.path()).isEmpty());
}

// /dev/stdout as --save replaced the system's link with a file of
// secrets. Every link that does not lead to a regular file is refused
// (15) before the printer is read, and stays as it was.
void TestWlanFiles::saveRefusesLinksToAnythingElse_data()
{
    QTest::addColumn<QString>("pointsTo");
    QTest::newRow("/dev/stdout") << "/dev/stdout";
    // The self part is resolved by the process that opens the path, so this means corvanectl's
    // standard output and not the test's.
    QTest::newRow("standard output in /proc") << "/proc/self/fd/1";
    QTest::newRow("terminal") << "/dev/tty";
    QTest::newRow("device") << "/dev/null";
    // Even the folder is absent, so the link dangles and no file could be created through it.
    QTest::newRow("nothing") << "/nonexistent/x.cvn";
}
void TestWlanFiles::saveRefusesLinksToAnythingElse()
{
    QFETCH(QString, pointsTo);
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    const QString link = dir.filePath("out.cvn");
    // Making a symbolic link does not require its target to exist, which the dangling row needs.
    QVERIFY(QFile::link(pointsTo, link));
    const Run r = corvanectl({"wlan", "read", "--serial", sim.link(), "--save", link});
    QCOMPARE(r.exitCode, 15);
    QVERIFY2(r.err.contains("left as it is"), r.err.constData());
    QVERIFY(r.out.isEmpty());
    // symLinkTarget() follows one step only, so /dev/stdout is reported as such even where it is a
    // link in its own right.
    QCOMPARE(QFile::symLinkTarget(link), pointsTo);
    QVERIFY(sim.requests().isEmpty());
    QVERIFY(leftovers(dir.path()).isEmpty());
}

// "--save -" is standard output on purpose: the file's bytes and nothing
// else; with --json the two outputs would mix, so that is refused.
void TestWlanFiles::saveToStandardOutput()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    const QString file = dir.filePath("a.cvn");
    // This save to a file is the reference for the next run: both read the same simulator, so
    // standard output must carry exactly the bytes stored here.
    QCOMPARE(corvanectl({"wlan", "read", "--serial", sim.link(), "--save", file}).exitCode, 0);
    const Run r = corvanectl({"wlan", "read", "--serial", sim.link(), "--save", "-"});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(r.out, readAll(file));
    // A command that took "-" for an ordinary name would have created such a file in the current
    // folder.
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("-")));

    const Run json = corvanectl({"wlan", "read", "--serial", sim.link(), "--save", "-", "--json"});
    // The refusal still honours --json: the error object goes to standard output, and its exitCode
    // member repeats the code 2 of the process.
    QCOMPARE(json.exitCode, 2);
    QVERIFY2(json.out.startsWith("{\"error\":{\"argument\":\"--save\",\"exitCode\":2,"), json.out.constData()); // no configuration bytes
}

// "-" reads the configuration from standard input wherever a command takes
// a .cvn file; an empty input is refused as an empty file is.
void TestWlanFiles::standardInputAsFile_data()
{
    QTest::addColumn<QStringList>("args"); // SIM: the simulator's link
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected"); // in the output, or the error when it fails
    QTest::newRow("cvn show") << QStringList{"cvn", "show", "-"} << false << 0 << "bySSID";
    QTest::newRow("cvn show --json") << QStringList{"cvn", "show", "-", "--json"} << false << 0 << "\"file\": \"-\"";
    QTest::newRow("wlan write --from") << QStringList{"wlan", "write", "--serial", "SIM", "--from", "-"} << false << 0
                                       << "Configuration from - written";
    QTest::newRow("wlan write --from --set")
        << QStringList{"wlan", "write", "--serial", "SIM", "--from", "-", "--set", "bySystemName=piped"} << false << 0
        << "";
    QTest::newRow("empty input") << QStringList{"cvn", "show", "-"} << true << 15
                                 << "cannot read -: standard input is empty";
    // Both options name the one input; the command is expected to stop with exit code 2 and an
    // error naming the two options, before anything is written.
    QTest::newRow("both from standard input")
        << QStringList{"wlan", "write", "--serial", "SIM", "--from", "-", "--set-from", "-"} << false << 2
        << "either --from or --set-from";
}

void TestWlanFiles::standardInputAsFile()
{
    QFETCH(QStringList, args);
    QFETCH(bool, empty);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString file = dir.filePath("good.cvn");
    QVERIFY(writeCvn(file, goodRecord()));
    Simulator sim(dir.path(), {"--variant", "wfd"});
    QVERIFY(sim.ready());
    // The rows are built before any simulator exists, so they carry SIM as a placeholder. The
    // replacement is case-sensitive and works on parts of strings too, so no other argument of a
    // row may contain SIM in capitals.
    args.replaceInStrings(QStringLiteral("SIM"), sim.link());
    const Run r = corvanectlFed(args, empty ? QByteArray("") : readAll(file));
    QVERIFY2(r.exitCode == exitCode, r.err.constData());
    if (exitCode != 0) {
        QVERIFY2(r.err.contains(expected.toUtf8()), r.err.constData());
        QVERIFY(!sim.wroteConfiguration());
        return;
    }
    // Success messages may go to either stream, so both are searched.
    QVERIFY2(r.out.contains(expected.toUtf8()) || r.err.contains(expected.toUtf8()), r.out.constData());
    if (args.first() == QLatin1String("cvn")) {
        // The same decoding as of the file itself.
        QStringList named = args;
        // indexOf() matches a whole argument, so --json is not mistaken for the lone "-".
        named[named.indexOf(QStringLiteral("-"))] = file;
        const Run fromFile = corvanectl(named);
        // The two outputs may differ in the name of their source. The quoted name becomes FILE on
        // both sides, so "file": "-" and "file": "<path>" both read "file": FILE, and section()
        // from 1 leaves the first line out of the comparison.
        QCOMPARE(QString::fromUtf8(r.out).replace(QStringLiteral("\"-\""), QStringLiteral("FILE")).section(u'\n', 1),
                 QString::fromUtf8(fromFile.out).replace(QStringLiteral("\"%1\"").arg(file), QStringLiteral("FILE")).section(u'\n', 1));
        return;
    }
    QVERIFY(sim.wroteConfiguration());
    const QByteArray stored = sim.storedConfig();
    // --set is applied on top of the piped file: bySystemName changes from front-desk to piped,
    // while the SSID checked below must still be the file's.
    const QByteArray name = args.contains(QStringLiteral("--set")) ? "piped" : "front-desk";
    QVERIFY2(stored.contains(name), stored.toHex().constData());
    QVERIFY(stored.contains("shop-net")); // the rest is the file's
}

// Above ulimit -f a save fails with the reason (15), leaves neither the
// file nor a temporary, instead of the process dying of SIGXFSZ.
void TestWlanFiles::fileSizeLimit()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    const QString file = dir.filePath("big.cvn");
    // POSIX counts this limit in blocks of 512 bytes, so one block is less than the saved file
    // needs. By default, writing past the limit raises SIGXFSZ, which ends the process; with the
    // signal ignored the write fails with EFBIG, whose text is "File too large".
    const Run r = shell(QStringLiteral("ulimit -f 1"), {"wlan", "read", "--serial", sim.link(), "--save", file});
    QCOMPARE(r.exitCode, 15);
    QVERIFY2(r.err.contains("File too large"), r.err.constData());
    QVERIFY(!QFileInfo::exists(file));
    // The unfinished temporary has to go as well, or every failed save would leave a partial copy
    // of the configuration behind.
    QVERIFY(leftovers(dir.path()).isEmpty());
}

// With today's log already over the limit, commands still run: the log
// simply stops.
void TestWlanFiles::logOverTheFileSizeLimit()
{
    QTemporaryDir app;
    const QString program = app.filePath("corvanectl");
    // A copy in a folder of its own can have its own corvanectl.INI and LOG folder, so the test
    // does not touch those beside the built program. QFile::copy() also copies the permissions, so
    // the copy can be executed.
    QVERIFY(QFile::copy(binDir() + "/corvanectl", program));
    {
        QFile ini(app.filePath("corvanectl.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[corvanectl]\r\nPREFERENCE[0]=1\r\n");
    }
    QVERIFY(QDir(app.path()).mkdir("LOG"));
    const QDate today = QDate::currentDate();
    // Month, day and year, zero-padded: 5 March 2025 gives corvanectl_03052025.LOG. The name has
    // to be today's, or the command would start a new log and never meet the oversized one.
    const QString log = app.filePath(QStringLiteral("LOG/corvanectl_%1%2%3.LOG")
                                         .arg(today.month(), 2, 10, QLatin1Char('0'))
                                         .arg(today.day(), 2, 10, QLatin1Char('0'))
                                         .arg(today.year(), 4, 10, QLatin1Char('0')));
    {
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Well above the limit of 4 blocks set below, which is 2048 bytes at 512 bytes a block, so
        // any append would break it.
        f.write(QByteArray(8192, 'x'));
    }
    const QString cvn = app.filePath("a.cvn");
    QVERIFY(writeCvn(cvn, goodRecord()));
    const Run r = shell(QStringLiteral("ulimit -f 4"), {"cvn", "show", cvn}, program);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY(r.out.contains("shop-net"));
    // Exactly the old size: nothing was appended, and the log was not cut down to make room
    // either.
    QCOMPARE(QFileInfo(log).size(), 8192);
}

// A file with a good checksum whose values no module takes is refused with
// each field and its reason (exit 2), nothing sent; a good file goes out.
void TestWlanFiles::savedValuesCheckedBeforeWriting_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("faults"); // empty: written
    // The base for the rows below: each copies it and changes only the fields its case needs, so
    // the expected fault comes from that change.
    WLAN_ADVANCED_CONFIG_INFO r = goodRecord();
    const auto bytesOf = [](const WLAN_ADVANCED_CONFIG_INFO &record) {
        // The array gets its own copy of the bytes, so a row stays valid after the record it came
        // from goes out of scope.
        return QByteArray(reinterpret_cast<const char *>(&record), sizeof record);
    };
    QTest::newRow("good") << bytesOf(r) << QStringList{};
    // Every one-byte code reads as 255, every 16-bit number as 0xFFFF, that is 65535, and every
    // text starts with 0xFF, a byte that never occurs in UTF-8.
    QTest::newRow("all 0xFF") << QByteArray(CONFIG_SIZE, '\xFF')
                              << QStringList{"byNetworkMode: code 255 is not one of its options (0 to 3)",
                                             "byAuthentication: code 255 is not one of its options (0 to 5)",
                                             "bySystemName: the text is not UTF-8 text (the byte 0xff",
                                             "bySSID: the text is not UTF-8 text",
                                             "byPortNumber: 65535 is not a port the page takes",
                                             "byIncativityTime: 65535 seconds is more than 3600"};
    QTest::newRow("all zero") << QByteArray(CONFIG_SIZE, '\0')
                              << QStringList{"bySSID: SSID LENGTH ERROR (0)", "bySystemName: SYSTEM NAME LENGTH ERROR (0)",
                                             "byPortNumber: 0 is not a port the page takes", "byIP: 0.0.0.0 cannot be"};
    WLAN_ADVANCED_CONFIG_INFO escape = r;
    // The escape character follows the four letters of "shop", so it is reported at position 5,
    // counted from 1. The [ is no hexadecimal digit and so ends the \x1b escape.
    SetTextField(escape.bySSID, 32, QStringLiteral("shop\x1b[2J"));
    QTest::newRow("control character in the SSID")
        << bytesOf(escape) << QStringList{"bySSID: the text holds the control character \\x1b at position 5"};
    WLAN_ADVANCED_CONFIG_INFO adhocWpa = r;
    // The base's byAuthentication of 3 stays, and it is the pair of the two codes that is refused,
    // not either one alone.
    adhocWpa.byNetworkMode = 1;
    QTest::newRow("WPA2 under Adhoc")
        << bytesOf(adhocWpa)
        << QStringList{"byAuthentication: 3 (WPA2-PSK) does not go with the WLAN mode 1 (Adhoc)"};
    WLAN_ADVANCED_CONFIG_INFO shortKey = r;
    // Five characters, hence the (5) in the message. The key itself must not be shown, which the
    // test checks by looking for "short" at the end of a line.
    SetTextField(shortKey.byPSK_Key, 64, QStringLiteral("short"));
    QTest::newRow("short PSK, not repeated") << bytesOf(shortKey) << QStringList{"byPSK_Key: PSK KEY LENGTH ERROR (5)"};
    // A file's key is checked for the security the file names, as a key
    // shown for a new security is on the page.
    WLAN_ADVANCED_CONFIG_INFO emptyPsk = r;
    SetTextField(emptyPsk.byPSK_Key, 64, QString());
    QTest::newRow("WPA2-PSK with an empty PSK") << bytesOf(emptyPsk) << QStringList{"byPSK_Key: PSK KEY LENGTH ERROR (0)"};
    WLAN_ADVANCED_CONFIG_INFO shortWep = r;
    shortWep.byAuthentication = 0;
    shortWep.byEncryption = 2;
    // The 5 characters are reported by their count; codes 0 and 2 select WEP-128, so the key is
    // judged by that security and not by the base's WPA2-PSK.
    SetTextField(shortWep.byWEP_Key0, 26, QStringLiteral("ab-_9"));
    QTest::newRow("WEP-128 with a 5-character key")
        << bytesOf(shortWep) << QStringList{"byWEP_Key0: WEP-128 KEY LENGTH ERROR (5)"};
    WLAN_ADVANCED_CONFIG_INFO emptyPin = r;
    emptyPin.byNetworkMode = 2;
    emptyPin.byAuthentication = 0;
    emptyPin.byEncryption = 0;
    SetTextField(emptyPin.byP2P_PinCode, 9, QString());
    QTest::newRow("Wi-Fi Direct with an empty PIN")
        << bytesOf(emptyPin) << QStringList{"byP2P_PinCode: PIN CODE LENGTH ERROR. (0)"};
    WLAN_ADVANCED_CONFIG_INFO emptyEap = r;
    // Only the security codes change; szEAP_Id is already empty because goodRecord() never sets
    // it.
    emptyEap.byAuthentication = 4;
    emptyEap.byEncryption = 3;
    QTest::newRow("WPA-EAP with an empty EAP ID") << bytesOf(emptyEap) << QStringList{"szEAP_Id: EAP ID LENGTH ERROR (0)"};
    WLAN_ADVANCED_CONFIG_INFO reserved = r;
    // Port 80 lies within 1 to 32767, so this row reaches the list of reserved ports, whereas 0
    // and 65535 in the rows above fail on the range.
    SetU16Field(reserved.byPortNumber, 80);
    QTest::newRow("reserved port") << bytesOf(reserved)
                                   << QStringList{"byPortNumber: 80 is not a port the page takes (1 to 32767, not 21, "
                                                  "23, 25, 80, 443 or 3318; the page would take 9100)"};
}
void TestWlanFiles::savedValuesCheckedBeforeWriting()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, faults);
    QTemporaryDir dir;
    WLAN_ADVANCED_CONFIG_INFO r;
    // Copies sizeof r bytes whatever the row holds, so each row must supply at least that many.
    std::memcpy(&r, record.constData(), sizeof r);
    const QString file = dir.filePath("saved.cvn");
    QVERIFY(writeCvn(file, r));
    Simulator sim(dir.path(), {"--variant", "wfd"});
    QVERIFY(sim.ready());
    const Run w = corvanectl({"wlan", "write", "--serial", sim.link(), "--from", file});
    if (faults.isEmpty()) {
        QVERIFY2(w.exitCode == 0, w.err.constData());
        QVERIFY(sim.wroteConfiguration());
        return;
    }
    QCOMPARE(w.exitCode, 2);
    // Each expected text has to appear somewhere in the error; further faults in the output do not
    // fail the row, so the lists for the all-0xFF and all-zero records need not be complete.
    for (const QString &fault : faults)
        QVERIFY2(QString::fromUtf8(w.err).contains(fault), qPrintable(QString::fromUtf8(w.err) + "\nwanted: " + fault));
    QVERIFY(w.err.contains("nothing written (--force writes the file as it is)"));
    QVERIFY(!w.err.contains("short\n"));
    QVERIFY(!sim.wroteConfiguration());
}

// --force turns the refusal into a warning: the fault is still reported, but the file is sent
// unchanged and the exit code is 0. Without --from there is no file to force, and the option is
// refused.
void TestWlanFiles::forceWritesAnyway()
{
    QTemporaryDir dir;
    WLAN_ADVANCED_CONFIG_INFO r = goodRecord();
    SetU16Field(r.byPortNumber, 0);
    const QString file = dir.filePath("zero-port.cvn");
    QVERIFY(writeCvn(file, r));
    Simulator sim(dir.path(), {"--variant", "wfd"});
    QVERIFY(sim.ready());
    const Run w = corvanectl({"wlan", "write", "--serial", sim.link(), "--from", file, "--force"});
    QVERIFY2(w.exitCode == 0, w.err.constData());
    QVERIFY(w.err.contains("written anyway (--force)"));
    QVERIFY(w.err.contains("byPortNumber: 0 is not a port"));
    QVERIFY(sim.wroteConfiguration());
    // The stored bytes must show the 0 from the file, neither goodRecord()'s 9100 nor a port put
    // right on the way.
    QCOMPARE(U16Field(reinterpret_cast<const uint8_t *>(sim.storedConfig().constData()) + 424), 0);

    const Run noFile = corvanectl({"wlan", "write", "--serial", sim.link(), "--set", "bySSID=x", "--force"});
    QCOMPARE(noFile.exitCode, 2);
    QVERIFY(noFile.err.contains("--force goes with --from"));
}

// Bytes that are not UTF-8 in a value are refused, not sent as '?'.
void TestWlanFiles::valueNotUtf8()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    // The arguments end with --set, and set -- appends its value as one more word. printf makes
    // the raw bytes from octal, \351 being 0xE9 and \377 being 0xFF. The shell does this because
    // QProcess takes its arguments as QString, which cannot carry stray bytes unchanged.
    const Run w = shell(QStringLiteral("set -- \"$@\" \"byUserPassword=$(printf 'pw\\351\\377')\""),
                        {"wlan", "write", "--serial", sim.link(), "--set"});
    QCOMPARE(w.exitCode, 2);
    // 0xE9 would open a three-byte character, but 0xFF cannot continue one, so the first byte
    // named is 0xe9.
    QVERIFY2(w.err.contains("byUserPassword: the value is not UTF-8 text (the byte 0xe9 is not part of a UTF-8 "
                            "character)"),
             w.err.constData());
    QVERIFY(!sim.wroteConfiguration());
}

void TestWlanFiles::jsonGivesTheBytesOfTextsThatAreNotUtf8()
{
    QTemporaryDir dir;
    WLAN_ADVANCED_CONFIG_INFO r = goodRecord();
    // Cleared first because the new text is shorter than "shop-net": five bytes copied over it
    // would leave "net" behind them.
    std::memset(r.bySSID, 0, sizeof r.bySSID);
    std::memcpy(r.bySSID, "caf\xE9\xFF", 5);
    // Four bytes, to include the literal's terminating zero. It ends the text after "pw" and 0xE9,
    // though the tail of "admin-pass" still lies behind it.
    std::memcpy(r.byUserPassword, "pw\xE9", 4);
    const QString file = dir.filePath("latin1.cvn");
    QVERIFY(writeCvn(file, r));
    const Run masked = corvanectl({"cvn", "show", file, "--json"});
    QCOMPARE(masked.exitCode, 0);
    const QJsonObject o = json(masked);
    // Only the SSID is listed, as the hexadecimal of c, a, f, 0xE9, 0xFF. The password is not
    // UTF-8 either, but without --show-secrets its bytes would give it away, so it must be absent.
    QCOMPARE(o["textBytes"].toObject(), QJsonObject({{"bySSID", "636166e9ff"}}));
    // The readable value carries the replacement character U+FFFD for the bad bytes, which is why
    // textBytes is needed to recover the original ones.
    QVERIFY(o["configuration"].toObject()["bySSID"].toString().contains(QChar(0xFFFD)));
    const Run shown = corvanectl({"cvn", "show", file, "--json", "--show-secrets"});
    QCOMPARE(json(shown)["textBytes"].toObject(), QJsonObject({{"bySSID", "636166e9ff"}, {"byUserPassword", "7077e9"}}));
    const Run good = corvanectl({"cvn", "show", file + "-missing", "--json"});
    QCOMPARE(good.exitCode, 15);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file included after
// it holds the meta-object code for the Q_OBJECT class declared in this source file; without it
// the program would not link.
QTEST_GUILESS_MAIN(TestWlanFiles)
#include "tst_wlanfiles.moc"
