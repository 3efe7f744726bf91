#include "CPortUtility.h"
#include "CupsPrintQueues.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <arpa/inet.h>
#include <cups/cups.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include "LogCapture.h"
#include "PrivateCups.h"
#include "PtyPair.h"

#include <future>
#include <iostream>
#include <string>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kUsbUri = QStringLiteral("usb://Maker/Model?serial=1");
// Also a USB device, but its queue is created with the one-way option, so it must be left alone
// when USB queues are moved.
const QString kOneWayUri = QStringLiteral("usb://Maker/Model?serial=2");
const QString kSerialUri = QStringLiteral("serial:/dev/ttyS0?baud=9600");
const QString kNetworkUri = QStringLiteral("socket://127.0.0.1:9");

// Lists through the real print system but refuses to change chosen queues.
class RefusingQueues : public PrintQueueSystem
{
public:
    explicit RefusingQueues(QString refused) : m_refused(std::move(refused)) {}
    bool listQueues(std::vector<PrintQueue> &queues, PrintQueueError *error) override
    {
        return m_real.listQueues(queues, error);
    }
    bool queueExists(const QString &queue, bool *exists, PrintQueueError *error) override
    {
        return m_real.queueExists(queue, exists, error);
    }
    bool setDeviceUri(const QString &queue, const QString &uri, PrintQueueError *error) override
    {
        // Counted before the decision, so refused and successful changes both show up in
        // attempts().
        ++m_attempts[queue];
        // A positive count runs down to 0 and then lets changes through, while -1 never changes
        // and so refuses for good. After setRefusals(1), the first change fails and the second
        // reaches the real print system.
        if (queue == m_refused && m_refusals != 0) {
            if (m_refusals > 0)
                --m_refusals;
            *error = {1280, QStringLiteral("refused by the test")};
            return false;
        }
        return m_real.setDeviceUri(queue, uri, error);
    }
    // Refuse that many more changes of the queue (-1: every one).
    void setRefusals(int count) { m_refusals = count; }
    // A queue that no change was tried on gives 0.
    int attempts(const QString &queue) const { return m_attempts.value(queue); }

private:
    CupsPrintQueues m_real;
    QString m_refused;
    int m_refusals = -1;
    QMap<QString, int> m_attempts;
};

// The remembered queues as a new process finds them: nothing in memory.
struct FreshProcess : CPortUtility
{
    // Clears memory only. A moved-queues file on disk stays, which is just what a later run would
    // find.
    static void forget()
    {
        m_DrvInfo.clear();
        m_movedAside.clear();
        m_leftMoved.clear();
    }
};

} // namespace

class TestPortUtility : public QObject
{
    Q_OBJECT

private slots:
    void queueMatchesInterface_data();
    void queueMatchesInterface();

    void initTestCase();
    void init();
    void cleanupTestCase();

    void listsQueuesWithTheirDevices();
    void usbQueuesMovedAsideAndBack();
    void serialQueuesMovedAsideAndBack();
    void noMatchingQueue();
    void listingFailureKeepsThePreviousList();
    void deletedQueueIsNotRecreated();
    void refusedChangeDoesNotStopTheOthers();
    void restoreRetriesOnce();
    void printSystemDownAtRestore();
    void queueLeftMovedIsRestoredByTheNextChange_data();
    void queueLeftMovedIsRestoredByTheNextChange();
    void movedQueuesFileIsTrustedOnlyWhenOurs_data();
    void movedQueuesFileIsTrustedOnlyWhenOurs();
    void movedQueuesFileOnlyReplacesItsOwn();
    void twoRunsAtOnceKeepEachOthersQueues_data();
    void twoRunsAtOnceKeepEachOthersQueues();
    void ordinaryUserTrustsOnlyItsOwnFile_data();
    void ordinaryUserTrustsOnlyItsOwnFile();
    void neverAsksForAPassword();

private:
    // One server for the whole run; tests that stop it must start it again before they end,
    // because init changes queues through it.
    PrivateCups m_cups;
};

void TestPortUtility::queueMatchesInterface_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("bidirectional");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("movable"); // given back from the moved-queues file
    QTest::newRow("usb two-way") << kUsbUri << true << true << false << true;
    QTest::newRow("usb one-way") << kUsbUri << false << false << false << true;
    QTest::newRow("usb upper case") << "USB://Maker/Model" << true << true << false << true;
    QTest::newRow("usb in path") << "hp:/usb/Model?serial=1" << true << true << false << true;
    QTest::newRow("serial") << kSerialUri << false << false << true << true;
    QTest::newRow("serial upper case") << "SERIAL:/dev/ttyUSB0" << true << false << true << true;
    QTest::newRow("network host named usb") << "socket://usbprinter.local" << true << false << false << false;
    QTest::newRow("network path naming usb") << "ipp://attacker.example/:/usb/x" << true << false << false << false;
    QTest::newRow("parallel") << "parallel:/dev/lp0" << true << false << false << false;
    QTest::newRow("moved aside") << "file:/dev/null" << true << false << false << false;
    QTest::newRow("no scheme") << "/usb/Model" << true << false << false << false;
    QTest::newRow("empty") << "" << true << false << false << false;
}

void TestPortUtility::queueMatchesInterface()
{
    QFETCH(QString, uri);
    QFETCH(bool, bidirectional);
    QFETCH(bool, usb);
    QFETCH(bool, serial);
    QFETCH(bool, movable);
    QCOMPARE(CPortUtility::IsMovableDevice(uri), movable);
    const PrintQueue queue {QStringLiteral("q"), uri, bidirectional};
    QCOMPARE(CPortUtility::QueueMatchesInterface(queue, 0), usb);
    QCOMPARE(CPortUtility::QueueMatchesInterface(queue, 1), serial);
    QCOMPARE(CPortUtility::QueueMatchesInterface(queue, 2), false);
}

void TestPortUtility::initTestCase()
{
    QString why;
    // A skip here skips the whole class, so a machine where the private server cannot start
    // reports no failures.
    if (!m_cups.start(&why))
        QSKIP(qPrintable(why));
}

void TestPortUtility::init()
{
    CPortUtility::SetPrintQueueSystem(nullptr);
    CPortUtility::SetMovedQueuesFile({});
    CPortUtility::SetMovedQueuesLockWait(CPortUtility::kDefaultLockWaitMs);
    FreshProcess::forget();
    cupsSetServer(m_cups.socket().toLocal8Bit().constData());
    // Back to the four base queues, touching only what a test changed.
    const QMap<QString, QString> base {{"usbq", kUsbUri}, {"oneway", kOneWayUri},
                                       {"serialq", kSerialUri}, {"netq", kNetworkUri}};
    const QMap<QString, QString> devices = m_cups.devices();
    for (const QString &name : devices.keys()) {
        if (!base.contains(name))
            QVERIFY(m_cups.lpadmin({"-x", name}));
    }
    for (auto it = base.cbegin(); it != base.cend(); ++it) {
        if (devices.value(it.key()) == it.value())
            continue;
        QStringList arguments = {"-p", it.key(), "-v", it.value()};
        if (it.key() == QLatin1String("oneway"))
            arguments << "-o" << "usb-unidir-default=true";
        QVERIFY(m_cups.lpadmin(arguments));
    }
}

void TestPortUtility::cleanupTestCase()
{
    CPortUtility::SetPrintQueueSystem(nullptr);
    m_cups.stop();
}

void TestPortUtility::listsQueuesWithTheirDevices()
{
    CupsPrintQueues cups;
    std::vector<PrintQueue> queues;
    PrintQueueError error;
    QVERIFY2(cups.listQueues(queues, &error), qPrintable(error.text));
    QMap<QString, PrintQueue> byName;
    // The map sorts by name, so the comparison below does not depend on the order in which the
    // server lists its queues.
    for (const PrintQueue &q : queues)
        byName.insert(q.name, q);
    QCOMPARE(byName.keys(), QStringList({"netq", "oneway", "serialq", "usbq"}));
    QCOMPARE(byName["usbq"].deviceUri, kUsbUri);
    QVERIFY(byName["usbq"].bidirectional);
    QVERIFY(!byName["oneway"].bidirectional);
    QCOMPARE(byName["serialq"].deviceUri, kSerialUri);

    // No queues at all is an empty list, not a failure.
    for (const QString &name : byName.keys())
        QVERIFY(m_cups.lpadmin({"-x", name}));
    // The vector still holds the four queues of the first listing; the call has to empty it, not
    // add to it.
    QVERIFY2(cups.listQueues(queues, &error), qPrintable(error.text));
    QVERIFY(queues.empty());

    // One queue asked for by name.
    QVERIFY(m_cups.lpadmin({"-p", "usbq", "-v", kUsbUri}));
    bool exists = false;
    QVERIFY2(cups.queueExists(QStringLiteral("usbq"), &exists, &error), qPrintable(error.text));
    QVERIFY(exists);
    // The flag is still true from the query before, so this shows that a missing queue sets it to
    // false while the call itself succeeds.
    QVERIFY2(cups.queueExists(QStringLiteral("gone"), &exists, &error), qPrintable(error.text));
    QVERIFY(!exists);
}

void TestPortUtility::usbQueuesMovedAsideAndBack()
{
    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    // Only the two-way USB queue is saved, with its original device; the one-way queue is USB as
    // well but is passed over.
    QCOMPARE(CPortUtility::SavedQueues(), (QMap<QString, QString> {{"usbq", kUsbUri}}));
    QMap<QString, QString> devices = m_cups.devices();
    QCOMPARE(devices["usbq"], QStringLiteral("file:/dev/null"));
    QCOMPARE(devices["oneway"], kOneWayUri);
    QCOMPARE(devices["serialq"], kSerialUri);
    QCOMPARE(devices["netq"], kNetworkUri);

    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    devices = m_cups.devices();
    QCOMPARE(devices["usbq"], kUsbUri);
    QCOMPARE(devices["oneway"], kOneWayUri);
    // The list survives the restore; a second restore sets the same devices.
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    QCOMPARE(m_cups.devices()["usbq"], kUsbUri);
    QCOMPARE(m_cups.devices().size(), 4);
}

void TestPortUtility::serialQueuesMovedAsideAndBack()
{
    // A second serial queue with its own options, so that a restore which mixed up the devices or
    // cut the URI at '+' would be noticed.
    QVERIFY(m_cups.lpadmin({"-p", "serial2", "-v", "serial:/dev/ttyUSB0?baud=115200+bits=8"}));
    QVERIFY(CPortUtility::ChangeWinDrvPortName(1));
    QCOMPARE(CPortUtility::SavedQueues().keys(), QStringList({"serial2", "serialq"}));
    QMap<QString, QString> devices = m_cups.devices();
    QCOMPARE(devices["serialq"], QStringLiteral("file:/dev/null"));
    QCOMPARE(devices["serial2"], QStringLiteral("file:/dev/null"));
    QCOMPARE(devices["usbq"], kUsbUri);
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    devices = m_cups.devices();
    QCOMPARE(devices["serialq"], kSerialUri);
    QCOMPARE(devices["serial2"], QStringLiteral("serial:/dev/ttyUSB0?baud=115200+bits=8"));
}

void TestPortUtility::noMatchingQueue()
{
    QVERIFY(m_cups.lpadmin({"-x", "serialq"}));
    // Finding nothing to move is still a success, because the listing worked; the saved list is
    // then empty.
    QVERIFY(CPortUtility::ChangeWinDrvPortName(1));
    QVERIFY(CPortUtility::SavedQueues().isEmpty());
    // With nothing saved, a restore has nothing to do and returns false.
    QVERIFY(!CPortUtility::RestoreWinDrvPortName());
    // Three of the four base queues remain: the deleted serial queue was not brought back.
    QCOMPARE(m_cups.devices().size(), 3);
}

void TestPortUtility::listingFailureKeepsThePreviousList()
{
    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    QCOMPARE(CPortUtility::SavedQueues().keys(), QStringList({"usbq"}));

    QTemporaryDir nowhere;
    // No server listens on this path, so the next listing fails.
    cupsSetServer(nowhere.filePath(QStringLiteral("no.sock")).toLocal8Bit().constData());
    // The new list may replace the old one only after a successful listing. Were it cleared first,
    // the device of the USB queue, still moved aside, would be lost.
    QVERIFY(!CPortUtility::ChangeWinDrvPortName(1));
    QCOMPARE(CPortUtility::SavedQueues().keys(), QStringList({"usbq"}));
    // Whether the queue still exists cannot be told: nothing is changed, and
    // the queue left moved is reported.
    QVERIFY(!CPortUtility::RestoreWinDrvPortName());

    // The client has to point at the private server again before the second restore can reach the
    // queue.
    cupsSetServer(m_cups.socket().toLocal8Bit().constData());
    QCOMPARE(m_cups.devices()["usbq"], QStringLiteral("file:/dev/null"));
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    QCOMPARE(m_cups.devices()["usbq"], kUsbUri);
}

void TestPortUtility::deletedQueueIsNotRecreated()
{
    QVERIFY(m_cups.lpadmin({"-p", "usb2", "-v", "usb://Maker/Model?serial=3"}));
    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    QCOMPARE(CPortUtility::SavedQueues().keys(), QStringList({"usb2", "usbq"}));
    // Deleted while it is moved aside. CUPS creates a queue when a device is set on an unknown
    // name, so the restore has to ask whether the queue exists before setting anything.
    QVERIFY(m_cups.lpadmin({"-x", "usbq"}));
    // A queue that is gone does not make the restore fail.
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    const QMap<QString, QString> devices = m_cups.devices();
    QVERIFY(!devices.contains("usbq"));
    QCOMPARE(devices["usb2"], QStringLiteral("usb://Maker/Model?serial=3"));
}

void TestPortUtility::refusedChangeDoesNotStopTheOthers()
{
    QVERIFY(m_cups.lpadmin({"-p", "usb2", "-v", "usb://Maker/Model?serial=3"}));
    // Held here as well as handed over, so that the test can read the number of attempts
    // afterwards.
    const auto refusing = std::make_shared<RefusingQueues>(QStringLiteral("usb2"));
    CPortUtility::SetPrintQueueSystem(refusing);
    // One refused queue does not make the change fail, and the others are still moved.
    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    QMap<QString, QString> devices = m_cups.devices();
    QCOMPARE(devices["usb2"], QStringLiteral("usb://Maker/Model?serial=3"));
    QCOMPARE(devices["usbq"], QStringLiteral("file:/dev/null"));
    // The refused queue was never moved; its restore is refused too (tried
    // twice), which leaves it where it always was: nothing is reported as
    // left moved, as it would be to an ordinary user, whose every change
    // and restore is refused.
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    QCOMPARE(refusing->attempts(QStringLiteral("usb2")), 1 + 2);
    QVERIFY(CPortUtility::QueuesLeftMoved().isEmpty());
    QCOMPARE(m_cups.devices()["usbq"], kUsbUri);
    QCOMPARE(m_cups.devices()["usb2"], QStringLiteral("usb://Maker/Model?serial=3"));
}

void TestPortUtility::restoreRetriesOnce()
{
    const auto refusing = std::make_shared<RefusingQueues>(QStringLiteral("usbq"));
    // Lets the first move through, so that the queue really is on file:/dev/null when the restore
    // meets a refusal.
    refusing->setRefusals(0);
    CPortUtility::SetPrintQueueSystem(refusing);
    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    QCOMPARE(m_cups.devices()["usbq"], QStringLiteral("file:/dev/null"));
    refusing->setRefusals(1);
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    // One attempt moved the queue, the second was the refused restore and the third the retry that
    // succeeded.
    QCOMPARE(refusing->attempts(QStringLiteral("usbq")), 1 + 2);
    QCOMPARE(m_cups.devices()["usbq"], kUsbUri);
}

void TestPortUtility::printSystemDownAtRestore()
{
    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    QCOMPARE(m_cups.devices()["usbq"], QStringLiteral("file:/dev/null"));
    // The print system goes away while the queue is moved: the restore says
    // it failed instead of leaving the queue on /dev/null in silence ...
    m_cups.stop();
    QVERIFY(!CPortUtility::RestoreWinDrvPortName());
    QCOMPARE(CPortUtility::QueuesLeftMoved(), QStringList{"usbq"});
    QString why;
    QVERIFY2(m_cups.start(&why), qPrintable(why));
    // The queue kept its redirected device across the restart, so only a further restore can bring
    // it back.
    QCOMPARE(m_cups.devices()["usbq"], QStringLiteral("file:/dev/null"));
    // ... and a later restore, with the print system back, finishes the job.
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    QVERIFY(CPortUtility::QueuesLeftMoved().isEmpty());
    QCOMPARE(m_cups.devices()["usbq"], kUsbUri);
    QCOMPARE(m_cups.devices()["oneway"], kOneWayUri);
}

// What is known about a left-over queue comes from memory or from the file, and either is enough.
// With both gone the queue cannot be recognised and stays on file:/dev/null. A device that someone
// set in the meantime wins over the remembered one.
void TestPortUtility::queueLeftMovedIsRestoredByTheNextChange_data()
{
    QTest::addColumn<bool>("newProcess");     // the next change comes from another run
    QTest::addColumn<bool>("keepFile");       // that run knows the moved-queues file
    QTest::addColumn<QString>("setMeanwhile"); // a device someone set meanwhile
    QTest::addColumn<QString>("expected");
    QTest::newRow("same process") << false << true << QString() << kUsbUri;
    QTest::newRow("same process, no file") << false << false << QString() << kUsbUri;
    QTest::newRow("next run") << true << true << QString() << kUsbUri;
    QTest::newRow("next run, no file: unknown") << true << false << QString() << "file:/dev/null";
    QTest::newRow("set by someone meanwhile") << true << true << QStringLiteral("socket://127.0.0.1:10")
                                               << QStringLiteral("socket://127.0.0.1:10");
}

void TestPortUtility::queueLeftMovedIsRestoredByTheNextChange()
{
    QFETCH(bool, newProcess);
    QFETCH(bool, keepFile);
    QFETCH(QString, setMeanwhile);
    QFETCH(QString, expected);
    QTemporaryDir state;
    // The "state" folder does not exist yet, so writing the file also has to create its folder.
    const QString file = state.filePath(QStringLiteral("state/moved-queues"));
    CPortUtility::SetMovedQueuesFile(keepFile ? file : QString());

    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    QCOMPARE(m_cups.devices()["usbq"], QStringLiteral("file:/dev/null"));
    m_cups.stop();
    QVERIFY(!CPortUtility::RestoreWinDrvPortName());
    QCOMPARE(CPortUtility::QueuesLeftMoved(), QStringList{"usbq"});
    QString why;
    QVERIFY2(m_cups.start(&why), qPrintable(why));
    if (keepFile) {
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // One line for the queue: its name, a tab, its original URI and a newline.
        QCOMPARE(kept.readAll(), QByteArray("usbq\t") + kUsbUri.toUtf8() + '\n');
        // Neither the group nor others may read the file, as a device URI can contain a user name
        // and password.
        QCOMPARE(kept.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }
    // Done only after the failed restore, so that the file, if there is one, already holds the
    // queue.
    if (newProcess)
        FreshProcess::forget();
    if (!setMeanwhile.isEmpty())
        QVERIFY(m_cups.lpadmin({"-p", "usbq", "-v", setMeanwhile}));

    // A change for the other interface type: the queue left moved gets its
    // device back first, the serial queue is moved aside as usual.
    QVERIFY(CPortUtility::ChangeWinDrvPortName(1));
    QMap<QString, QString> devices = m_cups.devices();
    QCOMPARE(devices["usbq"], expected);
    QCOMPARE(devices["serialq"], QStringLiteral("file:/dev/null"));
    // Restores the serial queue alone; the USB queue has to keep the device the change gave it or
    // left it with.
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    devices = m_cups.devices();
    QCOMPARE(devices["usbq"], expected);
    QCOMPARE(devices["serialq"], kSerialUri);
    QVERIFY(CPortUtility::QueuesLeftMoved().isEmpty());
    // Once no queue is left moved the file has to go, or a later run would act on an outdated
    // entry.
    QVERIFY(!QFile::exists(file));

    // Takes the path away before its temporary folder is deleted, so that later tests do not write
    // there.
    CPortUtility::SetMovedQueuesFile({});
    if (expected != kUsbUri)
        QVERIFY(m_cups.lpadmin({"-p", "usbq", "-v", kUsbUri}));
}


namespace {

// What stands at the moved-queues file's path in each case below.
enum class Planted {
    OwnFile,        // a regular file of ours, 0600, with the text
    LinkToVictim,   // a link to another file (0644, "victim" text)
    LinkToZero,     // a link to /dev/zero
    Fifo,
    Oversize,       // the text, then lines up to 70 KiB
    OtherOwner,     // the text, in a file of another user (root only)
    GroupWritable,  // the text, mode 0660
    WorldWritable,  // the text, mode 0666
};

const QByteArray kVictimText = "victim: a file the tool must never touch\n";

// Runs a change or restore on a thread of its own: a hang fails the test
// (after a minute) instead of holding it for ever.
bool finishes(const std::function<bool()> &call, bool *result)
{
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // The thread cannot be stopped: end here, with the reason.
        qFatal("a change or restore of the print queues did not end within 60 s");
    }
    *result = done.get();
    return true;
}

} // namespace

void TestPortUtility::movedQueuesFileIsTrustedOnlyWhenOurs_data()
{
    // usbq was left on file:/dev/null by an earlier run; the file says what
    // it gets back. A run for a serial connection reads the file first.
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("putAside");   // not used, kept under another name, said
    QTest::addColumn<QString>("usbAfter"); // usbq's device after the run
    const QByteArray line = "usbq\t" + kUsbUri.toUtf8() + '\n';
    const QByteArray other = "usbq\tusb://Other/Printer?serial=9\n";
    const QString aside = QStringLiteral("file:/dev/null");
    QTest::newRow("our file") << Planted::OwnFile << line << false << kUsbUri;
    QTest::newRow("link to a victim file") << Planted::LinkToVictim << QByteArray() << true << aside;
    QTest::newRow("link to /dev/zero") << Planted::LinkToZero << QByteArray() << true << aside;
    QTest::newRow("FIFO") << Planted::Fifo << QByteArray() << true << aside;
    QTest::newRow("larger than 64 KiB") << Planted::Oversize << line << true << aside;
    QTest::newRow("another user's file") << Planted::OtherOwner << other << true << aside;
    QTest::newRow("group-writable") << Planted::GroupWritable << other << true << aside;
    QTest::newRow("world-writable") << Planted::WorldWritable << other << true << aside;
    QTest::newRow("network device") << Planted::OwnFile << QByteArray("usbq\tipp://attacker.example/x\n") << true
                                    << aside;
    QTest::newRow("network device naming usb in its path")
        << Planted::OwnFile << QByteArray("usbq\tipp://attacker.example/:/usb/x\n") << true << aside;
    QTest::newRow("file device") << Planted::OwnFile << QByteArray("usbq\tfile:/dev/null\n") << true << aside;
    QTest::newRow("queue on another device now")
        << Planted::OwnFile << QByteArray("netq\tusb://Other/Printer?serial=9\n") << false << aside;
    QTest::newRow("queue that does not exist")
        << Planted::OwnFile << QByteArray("gone\tusb://Other/Printer?serial=9\n") << false << aside;
    QTest::newRow("binary bytes") << Planted::OwnFile << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\tusb:x\n", 17) << true
                                  << aside;
    QTest::newRow("not UTF-8") << Planted::OwnFile << QByteArray("usbq\tusb://Maker/Model?serial=\xe9\n") << true
                               << aside;
    QTest::newRow("no tab") << Planted::OwnFile << QByteArray("usbq usb://Maker/Model?serial=1\n") << true << aside;
    QTest::newRow("control character") << Planted::OwnFile << QByteArray("usbq\tusb://Maker/\x1b[2JModel\n") << true
                                       << aside;
    // The good lines of a damaged file are still used; the file is kept.
    QTest::newRow("one good line among bad ones")
        << Planted::OwnFile << QByteArray("garbage\n") + line + "usbq2\tipp://attacker.example/x\n" << true << kUsbUri;
    QTest::newRow("a queue named twice") << Planted::OwnFile << line + other << true << kUsbUri;
}

void TestPortUtility::movedQueuesFileIsTrustedOnlyWhenOurs()
{
    QFETCH(Planted, planted);
    QFETCH(QByteArray, text);
    QFETCH(bool, putAside);
    QFETCH(QString, usbAfter);
    if (planted == Planted::OtherOwner && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    LogCapture log;
    QVERIFY(log.ok());
    QTemporaryDir state;
    QTemporaryDir elsewhere;
    const QString file = state.filePath(QStringLiteral("corvane-moved-queues"));
    const QByteArray path = QFile::encodeName(file);
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    {
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write(kVictimText);
        v.close();
        QVERIFY(v.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ReadOther));
    }
    const auto writeText = [&](const QByteArray &bytes, mode_t mode) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QCOMPARE(::chmod(path.constData(), mode), 0);
    };
    QByteArray planted_bytes = text;
    switch (planted) {
    case Planted::OwnFile:
        writeText(text, 0600);
        break;
    case Planted::LinkToVictim:
        QVERIFY(QFile::link(victim, file));
        break;
    case Planted::LinkToZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        break;
    case Planted::Fifo:
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        break;
    case Planted::Oversize:
        while (planted_bytes.size() <= 70 * 1024)
            planted_bytes += "# padding padding padding padding padding padding padding\n";
        writeText(planted_bytes, 0600);
        break;
    case Planted::OtherOwner:
        writeText(text, 0600);
        QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        break;
    case Planted::GroupWritable:
        writeText(text, 0660);
        break;
    case Planted::WorldWritable:
        writeText(text, 0666);
        break;
    }
    struct stat plantedStat {};
    QCOMPARE(::lstat(path.constData(), &plantedStat), 0);
    QVERIFY(m_cups.lpadmin({"-p", "usbq", "-v", "file:/dev/null"}));

    CPortUtility::SetMovedQueuesFile(file);
    bool changed = false;
    QVERIFY(finishes([] { return CPortUtility::ChangeWinDrvPortName(1); }, &changed));
    QVERIFY(changed);
    const QList<MovedQueuesProblem> problems = CPortUtility::MovedQueuesProblems();
    QMap<QString, QString> devices = m_cups.devices();
    QCOMPARE(devices["usbq"], usbAfter);
    QCOMPARE(devices["serialq"], QStringLiteral("file:/dev/null"));
    QCOMPARE(devices["netq"], kNetworkUri);
    QVERIFY(!devices.contains("gone"));

    const QString keptAs = file + QStringLiteral(".damaged");
    if (putAside) {
        // Said, and the thing itself kept under another name: the same
        // inode, a link still a link to where it pointed.
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.at(0).kind, MovedQueuesProblem::Kind::NotUsed);
        QCOMPARE(problems.at(0).path, file);
        QCOMPARE(problems.at(0).keptAs, keptAs);
        QVERIFY2(!problems.at(0).reason.isEmpty(), qPrintable(problems.at(0).Text()));
        const QString logged = log.text();
        QVERIFY2(logged.contains(QStringLiteral("moved-queues file (%1) was not used").arg(file)), qPrintable(logged));
        QVERIFY2(logged.contains(problems.at(0).reason.left(60)), qPrintable(logged));
        QVERIFY2(logged.contains(QStringLiteral("it is kept as (%1)").arg(keptAs)), qPrintable(logged));
        struct stat kept {};
        QCOMPARE(::lstat(QFile::encodeName(keptAs).constData(), &kept), 0);
        QCOMPARE(kept.st_ino, plantedStat.st_ino);
        QCOMPARE(kept.st_mode, plantedStat.st_mode);
        QCOMPARE(kept.st_uid, plantedStat.st_uid);
        if (S_ISREG(kept.st_mode)) {
            QFile k(keptAs);
            QVERIFY(k.open(QIODevice::ReadOnly));
            QCOMPARE(k.readAll(), planted_bytes);
        }
    } else {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.isEmpty() ? QString() : problems.at(0).Text()));
        QVERIFY(!QFileInfo::exists(keptAs));
    }
    // The run's own queue is in a file of its own, private, never the victim.
    {
        QFile own(file);
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("serialq\t") + kSerialUri.toUtf8() + '\n');
        struct stat st {};
        QCOMPARE(::lstat(path.constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
    }

    bool restored = false;
    QVERIFY(finishes([] { return CPortUtility::RestoreWinDrvPortName(); }, &restored));
    QVERIFY(restored);
    devices = m_cups.devices();
    QCOMPARE(devices["usbq"], usbAfter);
    QCOMPARE(devices["serialq"], kSerialUri);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(QFileInfo::exists(keptAs) || QFileInfo(keptAs).isSymLink(), putAside);

    // The victim as it was.
    QFile v(victim);
    QVERIFY(v.open(QIODevice::ReadOnly));
    QCOMPARE(v.readAll(), kVictimText);
    QCOMPARE(v.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadOwner),
             QFileDevice::ReadOther | QFileDevice::ReadOwner);
    CPortUtility::SetMovedQueuesFile({});
}

void TestPortUtility::movedQueuesFileOnlyReplacesItsOwn()
{
    // Someone puts a link to another file where the run's file was, while
    // the run has its queue moved aside: the restore neither writes through
    // it nor removes it, and says so.
    QTemporaryDir state;
    QTemporaryDir elsewhere;
    const QString file = state.filePath(QStringLiteral("corvane-moved-queues"));
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    QFile v(victim);
    QVERIFY(v.open(QIODevice::WriteOnly));
    v.write(kVictimText);
    v.close();
    CPortUtility::SetMovedQueuesFile(file);
    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    QCOMPARE(m_cups.devices()["usbq"], QStringLiteral("file:/dev/null"));
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::link(victim, file));

    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    QCOMPARE(m_cups.devices()["usbq"], kUsbUri);
    const QList<MovedQueuesProblem> problems = CPortUtility::MovedQueuesProblems();
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.at(0).kind, MovedQueuesProblem::Kind::NotKept);
    QVERIFY2(problems.at(0).reason.contains(QStringLiteral("symbolic link")), qPrintable(problems.at(0).Text()));
    QCOMPARE(QFileInfo(file).symLinkTarget(), victim);
    QVERIFY(v.open(QIODevice::ReadOnly));
    QCOMPARE(v.readAll(), kVictimText);
    CPortUtility::SetMovedQueuesFile({});
}

namespace {

// One run of the tool in a process of its own (see queueRun below).
class QueueRun
{
public:
    // user: run as that user (root only), not as ourselves.
    QueueRun(const QString &file, uint32_t type, int waitMs, uid_t user = ::geteuid())
    {
        m_process.setProgram(QCoreApplication::applicationFilePath());
        m_process.setArguments({QStringLiteral("--queue-run"), file, QString::number(type), QString::number(waitMs)});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const bool switchUser = user != ::geteuid();
        m_process.setChildProcessModifier([user, switchUser] {
            if (switchUser && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
                ::_exit(3);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
        m_process.start();
    }
    ~QueueRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The next line it says, waiting as long as a busy machine may need.
    QString nextLine()
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && m_process.state() != QProcess::NotRunning && timer.elapsed() < 60000)
            m_process.waitForReadyRead(100);
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    void restore() { m_process.write("restore\n"); }
    bool ends()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(60000) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
};

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestPortUtility::twoRunsAtOnceKeepEachOthersQueues_data()
{
    QTest::addColumn<uint32_t>("secondType"); // the second run's connection
    QTest::addColumn<int>("secondWaitMs");    // how long it waits for the first
    QTest::addColumn<bool>("secondWaitsOut"); // the first gives its queues back in time
    QTest::newRow("USB while USB, waits") << uint32_t(0) << CPortUtility::kDefaultLockWaitMs << true;
    QTest::newRow("serial while USB, waits") << uint32_t(1) << CPortUtility::kDefaultLockWaitMs << true;
    QTest::newRow("serial while USB, gives up") << uint32_t(1) << 300 << false;
}

void TestPortUtility::twoRunsAtOnceKeepEachOthersQueues()
{
    QFETCH(uint32_t, secondType);
    QFETCH(int, secondWaitMs);
    QFETCH(bool, secondWaitsOut);
    QTemporaryDir state;
    const QString file = state.filePath(QStringLiteral("corvane-moved-queues"));
    const QString aside = QStringLiteral("file:/dev/null");
    const QByteArray firstLine = "usbq\t" + kUsbUri.toUtf8() + '\n';

    QueueRun first(file, 0, CPortUtility::kDefaultLockWaitMs);
    QCOMPARE(first.nextLine(), QStringLiteral("changed 1"));
    QCOMPARE(m_cups.devices()["usbq"], aside);

    // The second starts during the first one's exchange and waits: the
    // first one's queue stays aside and its file stays as it wrote it.
    QueueRun second(file, secondType, secondWaitMs);
    QCOMPARE(second.nextLine(), QStringLiteral("waiting"));
    QCOMPARE(m_cups.devices()["usbq"], aside);
    QCOMPARE(fileText(file), firstLine);
    if (!secondWaitsOut) {
        // Given up: it moved nothing, and its restore gives nothing back.
        QCOMPARE(second.nextLine(), QStringLiteral("changed 0 %1").arg(int(MovedQueuesProblem::Kind::Busy)));
        second.restore();
        QCOMPARE(second.nextLine(), QStringLiteral("restored 0"));
        QVERIFY(second.ends());
        QMap<QString, QString> devices = m_cups.devices();
        QCOMPARE(devices["usbq"], aside);
        QCOMPARE(devices["serialq"], kSerialUri);
        QCOMPARE(fileText(file), firstLine);
        first.restore();
        QCOMPARE(first.nextLine(), QStringLiteral("restored 1"));
        QVERIFY(first.ends());
        devices = m_cups.devices();
        QCOMPARE(devices["usbq"], kUsbUri);
        QVERIFY(!QFileInfo::exists(file));
        return;
    }

    // The first gives its queue back: the second goes on with its own.
    first.restore();
    QCOMPARE(first.nextLine(), QStringLiteral("restored 1"));
    QCOMPARE(second.nextLine(), QStringLiteral("changed 1"));
    QMap<QString, QString> devices = m_cups.devices();
    const QString secondQueue = secondType == 0 ? QStringLiteral("usbq") : QStringLiteral("serialq");
    const QString secondDevice = secondType == 0 ? kUsbUri : kSerialUri;
    QCOMPARE(devices[secondQueue], aside);
    if (secondType != 0)
        QCOMPARE(devices["usbq"], kUsbUri);
    QCOMPARE(fileText(file), secondQueue.toUtf8() + '\t' + secondDevice.toUtf8() + '\n');
    QVERIFY(first.ends());
    second.restore();
    QCOMPARE(second.nextLine(), QStringLiteral("restored 1"));
    QVERIFY(second.ends());
    devices = m_cups.devices();
    QCOMPARE(devices["usbq"], kUsbUri);
    QCOMPARE(devices["serialq"], kSerialUri);
    QVERIFY(!QFileInfo::exists(file));
}

void TestPortUtility::ordinaryUserTrustsOnlyItsOwnFile_data()
{
    // An ordinary user's state folder where a root run (sudo with the
    // user's HOME) left its files.
    QTest::addColumn<bool>("rootsFile");     // the queue file is root's, else the user's
    QTest::addColumn<bool>("rootsLock");     // the lock file is root's
    QTest::addColumn<QString>("changed");    // what the user's run says
    QTest::addColumn<bool>("putAside");      // the queue file is kept as .damaged
    QTest::newRow("root's queue file") << true << false << QStringLiteral("changed 1 0") << true;
    QTest::newRow("root's lock file") << false << true << QStringLiteral("changed 1 0") << false;
    QTest::newRow("the user's own files") << false << false << QStringLiteral("changed 1") << false;
}

void TestPortUtility::ordinaryUserTrustsOnlyItsOwnFile()
{
    QFETCH(bool, rootsFile);
    QFETCH(bool, rootsLock);
    QFETCH(QString, changed);
    QFETCH(bool, putAside);
    if (::geteuid() != 0)
        QSKIP("needs root to run as another user");
    constexpr uid_t USER = 65534;
    // A print server the user reaches and whose queues only root changes.
    PrivateCups cups;
    QString why;
    QVERIFY2(cups.start(&why, 0, true), qPrintable(why));
    QVERIFY(cups.lpadmin({"-p", "usbq", "-v", "file:/dev/null"}));

    QTemporaryDir home;
    QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0755), 0);
    const QString folder = home.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), USER, USER), 0);
    const QString file = folder + QStringLiteral("/corvane-moved-queues");
    const QByteArray text = "usbq\t" + kUsbUri.toUtf8() + '\n';
    const auto plant = [](const QString &path, const QByteArray &bytes, uid_t owner) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);
        QCOMPARE(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
    };
    plant(file, text, rootsFile ? 0 : USER);
    if (rootsLock)
        plant(file + QStringLiteral(".lock"), QByteArray(), 0);

    QueueRun user(file, 0, CPortUtility::kDefaultLockWaitMs, USER);
    QCOMPARE(user.nextLine(), changed);
    user.restore();
    QCOMPARE(user.nextLine().section(QLatin1Char(' '), 0, 0), QStringLiteral("restored"));
    QVERIFY(user.ends());
    // The user may not change queues: usbq keeps what it has.
    QCOMPARE(cups.devices()["usbq"], QStringLiteral("file:/dev/null"));
    const QString kept = putAside ? file + QStringLiteral(".damaged") : file;
    QCOMPARE(fileText(kept), text);
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(kept).constData(), &st), 0);
    QCOMPARE(st.st_uid, rootsFile ? uid_t(0) : USER);
    QCOMPARE(QFileInfo::exists(file), !putAside);
    if (rootsLock) {
        QCOMPARE(::lstat(QFile::encodeName(file + QStringLiteral(".lock")).constData(), &st), 0);
        QCOMPARE(st.st_uid, uid_t(0));
    }
    cups.stop();
    qputenv("CUPS_SERVER", m_cups.socket().toLocal8Bit());
    cupsSetServer(m_cups.socket().toLocal8Bit().constData());
}

namespace {

// A free TCP port on the loopback interface.
quint16 freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zeroed, so the port is 0, which makes bind pick a free one; getsockname then reads back
    // which it was. If any step fails the result stays 0, which callers have to check for.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    quint16 port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    // Closing the socket frees the port for the server that is about to listen on it.
    if (fd >= 0)
        ::close(fd);
    return port;
}

} // namespace

void TestPortUtility::neverAsksForAPassword()
{
    // A server that wants a password for queue changes (reached over TCP on
    // loopback, so no peer credentials): the change fails at once instead of
    // prompting on the terminal, and the queue keeps its device.
    const quint16 port = freeLoopbackPort();
    QVERIFY(port != 0);
    PrivateCups guarded;
    QString why;
    QVERIFY2(guarded.start(&why, port), qPrintable(why));
    QVERIFY(guarded.lpadmin({"-p", "usbq", "-v", kUsbUri}));
    const QByteArray server = QByteArray("127.0.0.1:") + QByteArray::number(port);

    // The parent keeps the master side, so it can see whatever the child prints on its terminal.
    PtyPair terminal;
    QVERIFY(terminal.isValid());
    const QByteArray terminalPath = terminal.slavePath().toLocal8Bit();
    // A child process is used because a prompt would block its caller; a child can be watched from
    // outside and killed. Its server setting also leaves the parent's untouched.
    const pid_t child = ::fork();
    if (child == 0) {
        // A session of its own with the pseudo-terminal as its terminal,
        // where a password prompt would wait for an answer.
        ::setsid();
        // Only the leader of a session without a terminal can take one with TIOCSCTTY, so setsid
        // has to come first.
        const int tty = ::open(terminalPath.constData(), O_RDWR);
        ::ioctl(tty, TIOCSCTTY, 0);
        // Standard input, output and error all go to the pseudo-terminal, so a prompt shows there
        // whichever of them it uses.
        for (int fd = 0; fd <= 2; ++fd)
            ::dup2(tty, fd);
        cupsSetServer(server.constData());
        CupsPrintQueues cups;
        PrintQueueError error;
        // Exit status 0 means the change was refused, which is the wanted outcome. _exit skips the
        // exit handlers copied from the test program.
        const bool changed = cups.setDeviceUri(QStringLiteral("usbq"), QStringLiteral("file:/dev/null"), &error);
        ::_exit(changed ? 1 : 0);
    }
    QVERIFY(child > 0);
    int status = 0;
    QElapsedTimer timer;
    timer.start();
    pid_t done = 0;
    // Polls without blocking, so that a child stuck at a prompt costs 10 seconds at most.
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && timer.elapsed() < 10000)
        QTest::qWait(20);
    const QByteArray shown = terminal.receive(1, 0);
    // Still running: the child is killed and waited for before the failure is reported, so no
    // process is left behind.
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        QFAIL(qPrintable(QStringLiteral("still waiting after 10 s; terminal shows: ") + QString::fromLocal8Bit(shown)));
    }
    QVERIFY2(!shown.contains("Password"), shown.constData());
    // A crash would also end the child without a prompt, so a normal exit is required before its
    // status counts.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(guarded.devices()["usbq"], kUsbUri);

    guarded.stop();
    // Leaves the environment naming the shared server's socket and not the guarded server that has
    // just stopped.
    qputenv("CUPS_SERVER", m_cups.socket().toLocal8Bit());
}

// One run of the tool in a process of its own, for the tests of two runs at
// once: moves the queues of an interface type aside, says so, gives them
// back when told (a line on standard input), says so, and ends.
//   tst_portutility --queue-run FILE TYPE WAIT_MS
int queueRun(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 2;
    CPortUtility::SetMovedQueuesFile(QString::fromLocal8Bit(argv[2]));
    CPortUtility::SetMovedQueuesLockWait(std::atoi(argv[4]));
    CPortUtility::SetLockWaitNotice([] { std::cout << "waiting" << std::endl; });
    const auto problems = [] {
        QStringList kinds;
        for (const MovedQueuesProblem &problem : CPortUtility::MovedQueuesProblems())
            kinds << QString::number(int(problem.kind));
        return kinds.join(QLatin1Char(',')).toStdString();
    };
    const bool changed = CPortUtility::ChangeWinDrvPortName(uint32_t(std::atoi(argv[3])));
    std::cout << "changed " << changed << ' ' << problems() << std::endl;
    std::string line;
    std::getline(std::cin, line);
    const bool restored = CPortUtility::RestoreWinDrvPortName();
    std::cout << "restored " << restored << ' ' << problems() << std::endl;
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--queue-run") == 0)
        return queueRun(argc, argv);
    QCoreApplication app(argc, argv);
    TestPortUtility test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_portutility.moc"
