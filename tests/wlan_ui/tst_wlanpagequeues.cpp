// The WLAN page and the print queues it moves aside around each exchange,
// against a private cupsd and the module simulator on a pty: the Cancel of
// the waiting pop-up (queues back, port closed, nothing written), a print
// server that does not answer (the window keeps running), and a restore the
// print server refuses (said, kept, finished at the next Connect), and a
// moved-queues file that is not ours (said, kept aside, never followed).
#include "CButtonST.h"
#include "CPortCom.h"
#include "CPortUtility.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvSetting.h"
#include "CQELWaitingDlg.h"
#include "CupsPrintQueues.h"
#include "DeviceEnumerator.h"
#include "EventLoopStall.h"
#include "MessageBox.h"
#include "ModalSteps.h"
#include "PrivateCups.h"
#include "SysfsFixture.h"
#include "WlanSimProcess.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include "PortHeld.h"

#include <atomic>
#include <sys/stat.h>

using namespace wlansim;

namespace {

// The first Connect moves the queues of the dialog's type as it stands (USB).
const QString kQueueUri = QStringLiteral("usb://Maker/Model?serial=1");
const QString kMovedAside = QStringLiteral("file:/dev/null");

// The real print server, except that giving a queue its device back can be
// refused, as a server that went away meanwhile would.
class RestoreRefusingQueues : public PrintQueueSystem
{
public:
    std::atomic<bool> refuseRestore{false};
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
        if (refuseRestore.load() && uri != kMovedAside) {
            *error = {1280, QStringLiteral("refused by the test")};
            return false;
        }
        return m_real.setDeviceUri(queue, uri, error);
    }

private:
    CupsPrintQueues m_real;
};

struct Page
{
    SysfsFixture sys;
    CQELPageWLanAdvSetting page{nullptr, std::make_shared<DeviceEnumerator>(sys.root())};
    msgbox::ScriptedMessageBox box;

    explicit Page(const QString &port)
    {
        page.DeviceDialog()->Connection().SetExtraSerialPorts({port});
        page.resize(620, 560);
        page.show();
    }
    void connect(const std::function<void()> &meanwhile = {})
    {
        CQELPageWLanAdvConnectDevice *dialog = page.DeviceDialog();
        whileModal(*dialog, [dialog, meanwhile] {
            dialog->SerialRadio()->click();
            dialog->PortList()->setCurrentIndex(0); // the one listed
            if (meanwhile)
                meanwhile();
            dialog->ConnectButton()->click();
        });
        page.ConnectButton()->click();
    }
};

} // namespace

class TestWlanPageQueues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void cancelEndsTheWaitAtOnce_data();
    void cancelEndsTheWaitAtOnce();
    void silentPrintServerKeepsTheWindowRunning();
    void refusedRestoreIsSaidAndFinishedAtTheNextConnect();
    void queuesFileNotOursIsSaidAndKept_data();
    void queuesFileNotOursIsSaidAndKept();

private:
    PrivateCups m_cups;
    QTemporaryDir m_state;
};

void TestWlanPageQueues::initTestCase()
{
    QString why;
    if (!m_cups.start(&why))
        QSKIP(qPrintable(why));
    CPortUtility::SetMovedQueuesFile(m_state.filePath(QStringLiteral("moved-queues")));
}

void TestWlanPageQueues::init()
{
    CPortUtility::SetPrintQueueSystem(nullptr);
    m_cups.resume();
    QVERIFY(m_cups.lpadmin({"-p", "usbq", "-v", kQueueUri}));
}

void TestWlanPageQueues::cleanupTestCase()
{
    CPortUtility::SetPrintQueueSystem(nullptr);
    CPortUtility::SetMovedQueuesFile({});
}

void TestWlanPageQueues::cancelEndsTheWaitAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Space on the button") << "space";
}

void TestWlanPageQueues::cancelEndsTheWaitAtOnce()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--fault", "silent", "--fault-on", "start"});
    QVERIFY(sim.ready());
    Page p(sim.link());
    bool queueMovedDuringWait = false;
    qint64 cancelledAt = -1;
    QElapsedTimer clock;
    clock.start();
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        CQELWaitingDlg *waiting = p.page.WaitingDialog();
        if (cancelledAt >= 0 || !waiting->isVisible() || !QTest::qWaitForWindowExposed(waiting))
            return;
        queueMovedDuringWait = m_cups.devices().value("usbq") == kMovedAside;
        QVERIFY(waiting->CancelButton()->isVisible());
        cancelledAt = clock.elapsed();
        if (how == QLatin1String("mouse")) {
            QTest::mouseClick(waiting->CancelButton(), Qt::LeftButton);
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(waiting, Qt::Key_Escape);
        } else {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(waiting->CancelButton()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
    });
    probe.start(20);
    p.connect();
    const qint64 returned = clock.elapsed();
    probe.stop();
    QVERIFY(cancelledAt >= 0);
    qInfo("Connect returned %lld ms after Cancel", returned - cancelledAt);
    QVERIFY2(returned - cancelledAt < 1000, qPrintable(QString::number(returned - cancelledAt)));
    QVERIFY(queueMovedDuringWait);
    // Back to the unconnected page, without a word.
    QVERIFY(!p.page.IsConnected());
    QVERIFY(!p.page.WaitingDialog()->isVisible());
    QCOMPARE(p.page.ConnectButton()->text(), QStringLiteral("Connect"));
    QVERIFY(p.box.texts().isEmpty());
    // The exchange ended, the port closed, the queue has its device back.
    QTRY_COMPARE(p.page.Runner().Pending(), 0);
    QVERIFY(!PortHeld(sim.link()));
    QCOMPARE(m_cups.devices().value("usbq"), kQueueUri);
    QVERIFY(!sim.wroteConfiguration());
    QVERIFY(p.box.texts().isEmpty());
}

void TestWlanPageQueues::silentPrintServerKeepsTheWindowRunning()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    Page p(sim.link());
    // The print server takes the connection and never answers.
    eventloop::Heartbeat beat;
    QElapsedTimer clock;
    clock.start();
    p.connect([this] { m_cups.pause(); });
    // The swap around the read waits for the server; the window does not.
    QTRY_COMPARE_WITH_TIMEOUT(p.page.Runner().Pending(), 0, 120000);
    beat.timer.stop();
    m_cups.resume();
    qInfo("Connect with a silent print server: %lld ms, longest event-loop stall %lld ms (ending at %lld ms)",
          clock.elapsed(), beat.longest, beat.longestAt);
    QVERIFY2(beat.longest < eventloop::kLongestStallMs, qPrintable(QString::number(beat.longest)));
    QVERIFY2(p.page.IsConnected(), qPrintable(p.box.texts().join('|')));
}

void TestWlanPageQueues::refusedRestoreIsSaidAndFinishedAtTheNextConnect()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    const auto queues = std::make_shared<RestoreRefusingQueues>();
    CPortUtility::SetPrintQueueSystem(queues);
    Page p(sim.link());

    queues->refuseRestore = true;
    p.connect();
    QVERIFY(p.page.IsConnected());
    // Said once the restore has answered: which queue, and where it is.
    QTRY_COMPARE(p.box.texts().size(), 2);
    QCOMPARE(p.box.texts().at(0), QStringLiteral("Success to get the WLAN information."));
    QVERIFY2(p.box.texts().at(1).contains("usbq") && p.box.texts().at(1).contains(kMovedAside),
             qPrintable(p.box.texts().at(1)));
    QCOMPARE(p.box.shown.at(1).icon, msgbox::Icon::Error);
    QCOMPARE(p.page.QueuesLeftMoved(), QStringList{"usbq"});
    QCOMPARE(m_cups.devices().value("usbq"), kMovedAside);
    QCOMPARE(CPortUtility::SavedQueues().value("usbq"), kQueueUri);

    // The print server answers again: the next Connect gives the queue its
    // device back before its own exchange.
    queues->refuseRestore = false;
    p.page.DisconnectButton()->click();
    p.connect();
    QVERIFY(p.page.IsConnected());
    QTRY_COMPARE(p.page.Runner().Pending(), 0);
    QCOMPARE(m_cups.devices().value("usbq"), kQueueUri);
    QVERIFY(p.page.QueuesLeftMoved().isEmpty());
    QCOMPARE(p.box.texts().size(), 3);
    QVERIFY(!QFile::exists(CPortUtility::MovedQueuesFile()));
}

void TestWlanPageQueues::queuesFileNotOursIsSaidAndKept_data()
{
    QTest::addColumn<bool>("fifo");         // a FIFO at the path, else a file with the line
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("usbBefore"); // usbq's device at the Connect
    // A FIFO would hold the exchange thread, and with it every later Connect.
    QTest::newRow("FIFO") << true << QByteArray() << kQueueUri;
    // A queue left on file:/dev/null is not pointed at the file's device.
    QTest::newRow("network device") << false << QByteArray("usbq\tipp://attacker.example/x\n") << kMovedAside;
}

void TestWlanPageQueues::queuesFileNotOursIsSaidAndKept()
{
    QFETCH(bool, fifo);
    QFETCH(QByteArray, line);
    QFETCH(QString, usbBefore);
    const QString file = CPortUtility::MovedQueuesFile();
    const QString keptAs = file + QStringLiteral(".damaged");
    // Whatever an earlier row that failed left there.
    ::unlink(QFile::encodeName(file).constData());
    ::unlink(QFile::encodeName(keptAs).constData());
    if (fifo) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(line);
        f.close();
    }
    QVERIFY(m_cups.lpadmin({"-p", "usbq", "-v", usbBefore}));
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    Page p(sim.link());
    p.connect();
    QVERIFY(p.page.IsConnected());
    QTRY_COMPARE(p.page.Runner().Pending(), 0);
    QCOMPARE(p.box.texts().size(), 2);
    QCOMPARE(p.box.texts().at(0), QStringLiteral("Success to get the WLAN information."));
    const QString said = p.box.texts().at(1);
    QVERIFY2(said.startsWith(QStringLiteral("The list of print queues moved aside (%1) was not used: ").arg(file))
                 && said.endsWith(QStringLiteral("\nIt is kept as %1.").arg(keptAs)),
             qPrintable(said));
    QCOMPARE(p.box.shown.at(1).icon, msgbox::Icon::Error);
    QCOMPARE(m_cups.devices().value("usbq"), usbBefore);
    QFileInfo kept(keptAs);
    QVERIFY(kept.exists());
    QCOMPARE(kept.isFile(), !fifo);
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(QFile::remove(keptAs));
}

QTEST_MAIN(TestWlanPageQueues)
#include "tst_wlanpagequeues.moc"
