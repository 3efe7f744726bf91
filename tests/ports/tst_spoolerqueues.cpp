// The driver port swap with the Windows spooler's port names: which queues
// a USB or serial connection moves to "FILE:" and gives back, over a
// recorded spooler on any platform and, on Windows, over the system's own
// spooler with queues the test adds. Also the moved-queues file, whose
// opening and locking differ per platform.
#include "CPortUtility.h"
#include "MovedQueuesFile.h"
#include "QueueDeviceRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Builds whose diagnostic log is still a stand-in check no log lines.
#ifndef CORVANE_NO_DIAGNOSTIC_LOG
#include "LogCapture.h"
#endif

#ifdef _WIN32
#include "SpoolerPrintQueues.h"

#include <windows.h>
#include <winspool.h>
#endif

namespace {

// "name|port|bidi" per queue; "bidi" marks bidirectional support.
std::vector<PrintQueue> queuesFrom(const QStringList &lines)
{
    std::vector<PrintQueue> queues;
    for (const QString &line : lines) {
        // QStringList::value() gives an empty string for a missing field, so a short line is still
        // usable. "Receipt|USB002|" becomes {Receipt, USB002, false}, because its empty third part
        // is not "bidi".
        const QStringList parts = line.split(QLatin1Char('|'));
        queues.push_back({parts.value(0), parts.value(1), parts.value(2) == QLatin1String("bidi")});
    }
    return queues;
}

// The spooler as recorded: its queues, and whether listing fails.
class RecordedSpooler : public PrintQueueSystem
{
public:
    // The queues are held by value, so a swap edits this object's list and not the one the test
    // built.
    explicit RecordedSpooler(std::vector<PrintQueue> queues) : m_queues(std::move(queues)) {}

    bool listQueues(std::vector<PrintQueue> &queues, PrintQueueError *error) override
    {
        // A failing listing returns before the caller's vector is assigned, so the caller sees
        // only the error and whatever the vector held before.
        if (m_listFails) {
            *error = {1722, QStringLiteral("The RPC server is unavailable."), "EnumPrinters"};
            return false;
        }
        queues = m_queues;
        return true;
    }
    // The return value says whether the lookup worked, which here is always true; the answer
    // itself goes into exists.
    bool queueExists(const QString &queue, bool *exists, PrintQueueError *) override
    {
        *exists = find(queue) != nullptr;
        return true;
    }
    bool setDeviceUri(const QString &queue, const QString &port, PrintQueueError *error) override
    {
        PrintQueue *found = find(queue);
        // Refusal is tested before absence, so a name in m_refused reports error 5 even when no
        // such queue is recorded. Either failure leaves every port as it was.
        if (m_refused.contains(queue)) {
            *error = {5, QStringLiteral("Access is denied."), "OpenPrinter"};
            return false;
        }
        if (!found) {
            *error = {1801, QStringLiteral("The printer name is invalid."), "OpenPrinter"};
            return false;
        }
        // Written through the pointer into m_queues, so the next call to ports() shows the change.
        found->deviceUri = port;
        return true;
    }
    // The rules are the spooler's real ones. Only the queues are recorded, so swaps in these tests
    // go through the same port matching that rules() checks.
    const QueueDeviceRules &deviceRules() const override { return queuedevices::Spooler(); }

    // The ports by queue name, for comparing whole states. A QMap is sorted, so the order of the
    // queues does not matter; two queues of the same name would collapse into the last one.
    QMap<QString, QString> ports() const
    {
        QMap<QString, QString> ports;
        for (const PrintQueue &queue : m_queues)
            ports.insert(queue.name, queue.deviceUri);
        return ports;
    }
    // Public so that a test can let one listing succeed and make a later one fail on the same
    // object.
    bool m_listFails = false;
    QSet<QString> m_refused; // OpenPrinter says no (no administrator rights)

private:
    // An exact, case-sensitive lookup that gives nullptr for an unknown name. The pointer reaches
    // into m_queues and holds only while that vector is not resized.
    PrintQueue *find(const QString &name)
    {
        auto it = std::find_if(m_queues.begin(), m_queues.end(), [&](const PrintQueue &q) { return q.name == name; });
        return it == m_queues.end() ? nullptr : &*it;
    }
    std::vector<PrintQueue> m_queues;
};

// A file as the user's own, whatever the umask: only its contents differ
// from one the tool writes.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The chain stops at the first failure, and a short write counts as one. The file is closed
    // when it goes out of scope, so the contents are on disk before the caller reads them.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
           && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot named with the suffix _data
// fills the table for the slot of the same name, which then runs once per row.
class TestSpoolerQueues : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void rules_data();
    void rules();
    void swap_data();
    void swap();
    void failedListingKeepsTheSavedList();
    void refusedQueueKeepsItsPort();
    void movedQueuesFile();
    void movedQueuesFileLock();
#ifdef _WIN32
    void systemSpooler();
#endif
};

void TestSpoolerQueues::cleanup()
{
    // Both settings are static and outlive a test. Qt Test calls cleanup() after every test
    // function and data row, so a recorded spooler or file path cannot leak into the next one.
    CPortUtility::SetPrintQueueSystem(nullptr);
    CPortUtility::SetMovedQueuesFile({});
}

void TestSpoolerQueues::rules_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("bidirectional");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<bool>("serial");
    // This row and the next differ only in the two-way flag: a USB port counts only with
    // bidirectional support, while the COM rows match with or without it.
    QTest::newRow("USB001, two-way") << "USB001" << true << true << false;
    QTest::newRow("USB001, one-way") << "USB001" << false << false << false;
    QTest::newRow("usb002 in lower case") << "usb002" << true << true << false;
    QTest::newRow("a vendor's USB monitor") << "ESDPRT001_USB" << true << true << false;
    QTest::newRow("COM3:, any attributes") << "COM3:" << false << false << true;
    QTest::newRow("com10: two-way") << "com10:" << true << false << true;
    QTest::newRow("FILE:") << "FILE:" << true << false << false;
    QTest::newRow("LPT1:") << "LPT1:" << true << false << false;
    QTest::newRow("no port") << "" << true << false << false;
}

void TestSpoolerQueues::rules()
{
    QFETCH(QString, port);
    QFETCH(bool, bidirectional);
    QFETCH(bool, usb);
    QFETCH(bool, serial);
    const QueueDeviceRules &rules = queuedevices::Spooler();
    const PrintQueue queue {QStringLiteral("q"), port, bidirectional};
    // The second argument is the interface type: 0 for USB, 1 for serial. Type 2 stands for any
    // other and must match no row.
    QCOMPARE(rules.matchesInterface(queue, 0), usb);
    QCOMPARE(rules.matchesInterface(queue, 1), serial);
    QCOMPARE(rules.matchesInterface(queue, 2), false);
    // A queue is only ever given back a USB or serial port.
    const bool movable = port.contains(QLatin1String("USB"), Qt::CaseInsensitive)
                         || port.contains(QLatin1String("COM"), Qt::CaseInsensitive);
    // This rule sees only the port name, not the attributes. One-way USB001 is therefore movable
    // although it does not match type 0, while "FILE:" is not movable.
    QCOMPARE(rules.isMovable(port), movable);
    QCOMPARE(QString::fromLatin1(rules.movedAside), QStringLiteral("FILE:"));
}

void TestSpoolerQueues::swap_data()
{
    QTest::addColumn<QStringList>("queues");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("moved");
    const QStringList mixed = {"Label|USB001|bidi", "Receipt|USB002|", "Kitchen|usb003|bidi", "Serial|COM3:|",
                               "Serial 2|COM10:|bidi", "File|FILE:|bidi", "Parallel|LPT1:|bidi"};
    // The expected names are in alphabetical order because they are compared with the keys of a
    // QMap; Kitchen comes before Label here although the list has them the other way round.
    QTest::newRow("USB: two-way USB queues") << mixed << 0 << QStringList{"Kitchen", "Label"};
    QTest::newRow("serial: every COM queue") << mixed << 1 << QStringList{"Serial", "Serial 2"};
    QTest::newRow("USB, one-way only") << QStringList{"Receipt|USB002|"} << 0 << QStringList{};
    QTest::newRow("no queue at all") << QStringList{} << 0 << QStringList{};
    QTest::newRow("another interface type") << mixed << 2 << QStringList{};
}

void TestSpoolerQueues::swap()
{
    QFETCH(QStringList, queues);
    QFETCH(int, type);
    QFETCH(QStringList, moved);
    // The shared pointer is kept so that the test can still look at the ports after handing the
    // spooler to CPortUtility.
    auto spooler = std::make_shared<RecordedSpooler>(queuesFrom(queues));
    CPortUtility::SetPrintQueueSystem(spooler);
    const QMap<QString, QString> before = spooler->ports();

    // Having nothing to move is still success: the rows with an empty expected list must return
    // true here as well.
    QVERIFY(CPortUtility::ChangeWinDrvPortName(uint32_t(type)));
    QCOMPARE(CPortUtility::SavedQueues().keys(), moved);
    // Built from the full starting state, so the comparison below also catches a queue that should
    // have stayed put but was moved.
    QMap<QString, QString> during = before;
    for (const QString &name : moved) {
        QCOMPARE(CPortUtility::SavedQueues().value(name), before.value(name));
        during[name] = QStringLiteral("FILE:");
    }
    QCOMPARE(spooler->ports(), during);

    // Nothing saved: nothing to restore.
    QCOMPARE(CPortUtility::RestoreWinDrvPortName(), !moved.isEmpty());
    // Compared by exact text, so Kitchen must get back "usb003" in lower case, not a tidied form
    // of it.
    QCOMPARE(spooler->ports(), before);
    QVERIFY(CPortUtility::QueuesLeftMoved().isEmpty());
}

void TestSpoolerQueues::failedListingKeepsTheSavedList()
{
    auto spooler = std::make_shared<RecordedSpooler>(queuesFrom({"Label|USB001|bidi", "Serial|COM3:|"}));
    CPortUtility::SetPrintQueueSystem(spooler);
    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    const QMap<QString, QString> saved = {{QStringLiteral("Label"), QStringLiteral("USB001")}};
    // The saved list survives a restore, which is what gives the failed listing below something to
    // lose.
    QCOMPARE(CPortUtility::SavedQueues(), saved);

    spooler->m_listFails = true;
    // A successful change to type 1 would have saved Serial instead of Label. The failure must
    // come before the list is replaced and before any port is touched.
    QVERIFY(!CPortUtility::ChangeWinDrvPortName(1));
    QCOMPARE(CPortUtility::SavedQueues(), saved);
    QCOMPARE(spooler->ports().value(QStringLiteral("Serial")), QStringLiteral("COM3:"));
}

void TestSpoolerQueues::refusedQueueKeepsItsPort()
{
#ifndef CORVANE_NO_DIAGNOSTIC_LOG
    // Set up before the swap so that the lines the swap writes are captured.
    LogCapture log;
    QVERIFY(log.ok());
#endif
    auto spooler = std::make_shared<RecordedSpooler>(queuesFrom({"Label|USB001|bidi", "Kitchen|USB002|bidi"}));
    spooler->m_refused.insert(QStringLiteral("Label"));
    CPortUtility::SetPrintQueueSystem(spooler);
    // One refused queue does not fail the whole change: Label is refused, Kitchen is still moved,
    // and the result is true.
    QVERIFY(CPortUtility::ChangeWinDrvPortName(0));
    QCOMPARE(spooler->ports().value(QStringLiteral("Label")), QStringLiteral("USB001"));
    QCOMPARE(spooler->ports().value(QStringLiteral("Kitchen")), QStringLiteral("FILE:"));
    // It never left its port, so it is not reported as left moved.
    QVERIFY(CPortUtility::RestoreWinDrvPortName());
    QCOMPARE(spooler->ports().value(QStringLiteral("Kitchen")), QStringLiteral("USB002"));
    QVERIFY(CPortUtility::QueuesLeftMoved().isEmpty());
#ifndef CORVANE_NO_DIAGNOSTIC_LOG
    // The log names the call that failed.
    const QStringList lines = log.lines();
    // QStringList::contains() compares whole entries, so the wording and punctuation must match to
    // the character. The call name and the 5 come from the error that RecordedSpooler fills in.
    QVERIFY2(lines.contains(QStringLiteral("ChangeWinDrvPortName : OpenPrinter failed with (5)")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.contains(QStringLiteral("ChangeWinDrvPortName : (Kitchen) port has been changed.)")));
#endif
}

void TestSpoolerQueues::movedQueuesFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("moved-queues"));
    MovedQueuesFile file(path);
    // Read() takes the rule for acceptable ports from its caller. With the spooler's rule "FILE:"
    // is not acceptable, which is what makes the Office line further down count as damage.
    const auto accept = queuedevices::Spooler().isMovable;
    QMap<QString, QString> read;
    QString why;
    QCOMPARE(file.Read(accept, &read, &why), MovedQueuesFile::ReadResult::Missing);

    // The accented letter checks that a name outside ASCII comes back unchanged from the file.
    const QMap<QString, QString> queues = {{QStringLiteral("Label \u00e9"), QStringLiteral("USB001")},
                                           {QStringLiteral("Serial"), QStringLiteral("COM3:")}};
    QVERIFY2(file.Write(queues, &why), qPrintable(why));
    QCOMPARE(file.Read(accept, &read, &why), MovedQueuesFile::ReadResult::Read);
    QCOMPARE(read, queues);
    // Written again over itself.
    QVERIFY2(file.Write({{QStringLiteral("Serial"), QStringLiteral("COM4:")}}, &why), qPrintable(why));
    QCOMPARE(file.Read(accept, &read, &why), MovedQueuesFile::ReadResult::Read);
    QCOMPARE(read.value(QStringLiteral("Serial")), QStringLiteral("COM4:"));
    // Nothing left: the file goes.
    QVERIFY(file.Write({}, &why));
    QVERIFY(!QFile::exists(path));

    // A line that gives a queue another kind of port is damage; the good
    // lines are kept, and the file is put aside, never over an earlier one.
    QVERIFY(writeFile(path, "Label\tUSB001\nOffice\tFILE:\n"));
    QCOMPARE(file.Read(accept, &read, &why), MovedQueuesFile::ReadResult::Damaged);
    QCOMPARE(read, (QMap<QString, QString>{{QStringLiteral("Label"), QStringLiteral("USB001")}}));
    QVERIFY2(why.contains(QLatin1String("line 2")), qPrintable(why));
    QString keptAs;
    QVERIFY2(file.SetAside(&keptAs, &why), qPrintable(why));
    QCOMPARE(keptAs, path + QStringLiteral(".damaged"));
    QVERIFY(writeFile(path, "not a queue line\n"));
    QVERIFY2(file.SetAside(&keptAs, &why), qPrintable(why));
    // The first damaged file already holds the plain suffix, so the second one gets a number,
    // starting at 2.
    QCOMPARE(keptAs, path + QStringLiteral(".damaged.2"));
    QVERIFY(QFile::exists(path + QStringLiteral(".damaged")));

    // Too large to be ours.
    QVERIFY(writeFile(path, QByteArray(MovedQueuesFile::kMaxBytes + 1, 'x')));
    // One byte over the limit is enough, and the result is Refused, not Damaged: no part of the
    // contents is used.
    QCOMPARE(file.Read(accept, &read, &why), MovedQueuesFile::ReadResult::Refused);
    // The map still held Label from the damaged read, so this also shows that a refused read
    // empties it.
    QVERIFY(read.isEmpty());
    // The path has to be free before a folder of the same name can be made.
    QVERIFY(QFile::remove(path));

    // A folder at the path is neither read nor replaced.
    QVERIFY(QDir().mkdir(path));
    QCOMPARE(file.Read(accept, &read, &why), MovedQueuesFile::ReadResult::Refused);
    QVERIFY2(why.contains(QLatin1String("folder")), qPrintable(why));
    QVERIFY(!file.Write(queues, &why));
    QVERIFY(QFileInfo(path).isDir());
}

void TestSpoolerQueues::movedQueuesFileLock()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("state/moved-queues"));
    // Two objects on one path stand in for two users of the file. The "state" folder does not
    // exist yet, and the first Lock() must succeed all the same.
    MovedQueuesFile first(path), second(path);
    QString why;
    QCOMPARE(first.Lock(0, {}, &why), MovedQueuesFile::LockResult::Locked);
    QVERIFY(first.IsLocked());
    // Locking again while holding the lock succeeds, and the locks are not counted: the single
    // Unlock() below releases it.
    QCOMPARE(first.Lock(0, {}, &why), MovedQueuesFile::LockResult::Locked);
    int waits = 0;
    // The callback tells the caller that a wait has begun. It must run once over the whole wait,
    // not once per attempt.
    QCOMPARE(second.Lock(120, [&] { ++waits; }, &why), MovedQueuesFile::LockResult::Busy);
    QCOMPARE(waits, 1);
    QVERIFY(!second.IsLocked());
    first.Unlock();
    QVERIFY(!first.IsLocked());
    QCOMPARE(second.Lock(0, {}, &why), MovedQueuesFile::LockResult::Locked);
    second.Unlock();
}

#ifdef _WIN32
namespace {

const wchar_t kDriver[] = L"Wine PostScript Driver";

struct TestQueue
{
    const wchar_t *name;
    const wchar_t *port;
    bool bidirectional;
};

// Every name starts with "Corvane Test ", the prefix by which the checks below tell these queues
// from the machine's own. An entry without it would be added but missing from testQueuePorts().
const TestQueue kQueues[] = {
    {L"Corvane Test Label", L"USB001", true},   {L"Corvane Test Receipt", L"USB002", false},
    {L"Corvane Test Kitchen", L"usb003", true}, {L"Corvane Test Serial", L"COM3:", false},
    {L"Corvane Test File", L"FILE:", true},
};

// A queue that does not exist fails to open and is skipped, so this can run before the queues are
// added as well as after.
void deleteTestQueues()
{
    for (const TestQueue &queue : kQueues) {
        HANDLE printer = nullptr;
        // Deleting needs more than the default access, so it is asked for when the printer is
        // opened.
        PRINTER_DEFAULTSW defaults {nullptr, nullptr, PRINTER_ALL_ACCESS};
        if (OpenPrinterW(const_cast<wchar_t *>(queue.name), &printer, &defaults)) {
            DeletePrinter(printer);
            ClosePrinter(printer);
        }
    }
}

// A failed listing gives an empty map, which then fails the comparison with the expected ports.
QMap<QString, QString> testQueuePorts()
{
    std::vector<PrintQueue> queues;
    PrintQueueError error;
    SpoolerPrintQueues spooler;
    if (!spooler.listQueues(queues, &error))
        return {};
    QMap<QString, QString> ports;
    for (const PrintQueue &queue : queues) {
        if (queue.name.startsWith(QLatin1String("Corvane Test ")))
            ports.insert(queue.name, queue.deviceUri);
    }
    return ports;
}

} // namespace

// The system's spooler: queues added here, moved to FILE: and back by the
// same calls a connection makes.
void TestSpoolerQueues::systemSpooler()
{
    SpoolerPrintQueues spooler;
    std::vector<PrintQueue> listed;
    PrintQueueError error;
    QVERIFY2(spooler.listQueues(listed, &error), qPrintable(error.text));
    // Starts as true so that the check below proves queueExists() wrote the answer.
    bool exists = true;
    QVERIFY2(spooler.queueExists(QStringLiteral("Corvane Test No Such Queue"), &exists, &error), qPrintable(error.text));
    QVERIFY(!exists);
    QVERIFY(!spooler.setDeviceUri(QStringLiteral("Corvane Test No Such Queue"), QStringLiteral("FILE:"), &error));
    QCOMPARE(QByteArray(error.call), QByteArray("OpenPrinter"));
    // This is 1801, the same code that RecordedSpooler gives for an unknown queue.
    QCOMPARE(error.code, int(ERROR_INVALID_PRINTER_NAME));

    // A driver for the test queues; a spooler that takes none (no rights)
    // leaves the rest of this test undone.
    DRIVER_INFO_3W driver {};
    driver.cVersion = 3;
    driver.pName = const_cast<wchar_t *>(kDriver);
    driver.pDriverPath = const_cast<wchar_t *>(L"wineps.drv");
    driver.pDataFile = const_cast<wchar_t *>(L"wineps.drv");
    driver.pConfigFile = const_cast<wchar_t *>(L"wineps.drv");
    if (!AddPrinterDriverW(nullptr, 3, reinterpret_cast<BYTE *>(&driver)))
        QSKIP(qPrintable(QStringLiteral("the spooler takes no printer driver (error %1)").arg(GetLastError())));
    // Clears queues left by a run that was cut short; AddPrinter would fail on a name already in
    // use.
    deleteTestQueues();
    // A failed QVERIFY or QCOMPARE returns from the function at once, so the removal hangs on a
    // guard and not on reaching the end.
    auto removeQueues = qScopeGuard(deleteTestQueues);
    QMap<QString, QString> before;
    for (const TestQueue &queue : kQueues) {
        PRINTER_INFO_2W info {};
        info.pPrinterName = const_cast<wchar_t *>(queue.name);
        info.pPortName = const_cast<wchar_t *>(queue.port);
        info.pDriverName = const_cast<wchar_t *>(kDriver);
        info.pPrintProcessor = const_cast<wchar_t *>(L"WinPrint");
        info.pDatatype = const_cast<wchar_t *>(L"RAW");
        // The two-way attribute decides whether a USB queue is moved: Label has it and is moved,
        // Receipt does not and stays on USB002.
        info.Attributes = PRINTER_ATTRIBUTE_LOCAL | (queue.bidirectional ? PRINTER_ATTRIBUTE_ENABLE_BIDI : 0);
        HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE *>(&info));
        QVERIFY2(added, qPrintable(QStringLiteral("AddPrinter failed with %1").arg(GetLastError())));
        // Closing the handle leaves the queue in place; only deleteTestQueues() removes it.
        ClosePrinter(added);
        before.insert(QString::fromWCharArray(queue.name), QString::fromWCharArray(queue.port));
    }
    // Confirms the starting state first, so that a later mismatch points to the swap and not to
    // the setup.
    QCOMPARE(testQueuePorts(), before);
    QVERIFY(spooler.queueExists(QStringLiteral("Corvane Test Label"), &exists, &error));
    QVERIFY(exists);

    // The platform's own print system, as a connection uses it.
    CPortUtility::SetPrintQueueSystem(nullptr);
    QCOMPARE(QString::fromLatin1(CPortUtility::kMovedAsideUri), QStringLiteral("FILE:"));
    const struct
    {
        uint32_t type;
        QStringList moved;
    } connections[] = {
        {0, {QStringLiteral("Corvane Test Kitchen"), QStringLiteral("Corvane Test Label")}},
        {1, {QStringLiteral("Corvane Test Serial")}},
    };
    for (const auto &connection : connections) {
        QVERIFY(CPortUtility::ChangeWinDrvPortName(connection.type));
        QStringList saved;
        // The change covers the whole spooler, so the machine's own queues may be in the saved
        // list too. Only the test's queues are compared.
        for (const QString &name : CPortUtility::SavedQueues().keys()) {
            if (name.startsWith(QLatin1String("Corvane Test ")))
                saved << name;
        }
        QCOMPARE(saved, connection.moved);
        QMap<QString, QString> during = before;
        for (const QString &name : connection.moved)
            during[name] = QStringLiteral("FILE:");
        QCOMPARE(testQueuePorts(), during);
        // Each round restores before the next begins, since both expect to start from the original
        // ports.
        QVERIFY(CPortUtility::RestoreWinDrvPortName());
        QCOMPARE(testQueuePorts(), before);
    }
}
#endif

// Nothing here needs a window, so the test runs on a QCoreApplication and works without a display.
QTEST_GUILESS_MAIN(TestSpoolerQueues)
#include "tst_spoolerqueues.moc"
