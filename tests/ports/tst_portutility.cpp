/*
 * Exercises moving print queues aside, to file:/dev/null, and giving them their devices back,
 * using a private CUPS server rather than the system's. A change lists the queues, saves the
 * devices of those matching the interface type and redirects them; a restore works from that saved
 * list. The list is static and the server is shared, so state crosses test boundaries, and init
 * brings the server back to four known queues before each test. Failures are staged by refusing
 * changes, stopping the server, pointing the client at a missing socket or forgetting what is in
 * memory.
 */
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
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include "PrivateCups.h"
#include "PtyPair.h"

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
    void neverAsksForAPassword();

private:
    // One server for the whole run; tests that stop it must start it again before they end,
    // because init changes queues through it.
    PrivateCups m_cups;
};

// USB queues count only when they are two-way, while serial ones match in either direction. Letter
// case does not matter.
void TestPortUtility::queueMatchesInterface_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("bidirectional");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<bool>("serial");
    QTest::newRow("usb two-way") << kUsbUri << true << true << false;
    QTest::newRow("usb one-way") << kUsbUri << false << false << false;
    QTest::newRow("usb upper case") << "USB://Maker/Model" << true << true << false;
    // Both this URI and the network host row below contain "/usb", yet only this one is a USB
    // device, so a plain search for that text would not do.
    QTest::newRow("usb in path") << "hp:/usb/Model?serial=1" << true << true << false;
    QTest::newRow("serial") << kSerialUri << false << false << true;
    QTest::newRow("serial upper case") << "SERIAL:/dev/ttyUSB0" << true << false << true;
    QTest::newRow("network host named usb") << "socket://usbprinter.local" << true << false << false;
    // A queue already moved aside matches neither type, so it is not picked again on the strength
    // of its current device.
    QTest::newRow("moved aside") << "file:/dev/null" << true << false << false;
    QTest::newRow("empty") << "" << true << false << false;
}

void TestPortUtility::queueMatchesInterface()
{
    QFETCH(QString, uri);
    QFETCH(bool, bidirectional);
    QFETCH(bool, usb);
    QFETCH(bool, serial);
    const PrintQueue queue {QStringLiteral("q"), uri, bidirectional};
    QCOMPARE(CPortUtility::QueueMatchesInterface(queue, 0), usb);
    QCOMPARE(CPortUtility::QueueMatchesInterface(queue, 1), serial);
    // Only 0 (USB) and 1 (serial) select queues; another number must match nothing, whatever the
    // URI.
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

// Undoes what the previous test may have left behind even if it failed half-way: a replaced print
// system, a client pointed elsewhere, and added, deleted or redirected queues.
void TestPortUtility::init()
{
    CPortUtility::SetPrintQueueSystem(nullptr);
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
        // A deleted queue gives an empty device here, which differs from the base URI, so it is
        // created again by the same command that corrects a changed one.
        if (devices.value(it.key()) == it.value())
            continue;
        QStringList arguments = {"-p", it.key(), "-v", it.value()};
        // The option has to be given again whenever this queue is recreated; without it the queue
        // would count as two-way and be moved with the USB ones.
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

QTEST_GUILESS_MAIN(TestPortUtility)
#include "tst_portutility.moc"
