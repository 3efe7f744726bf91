// The waits of the WLAN page against the module simulator on a real
// pseudo-terminal: every read, save, survey and certificate upload shows the
// waiting pop-up with its progress from the first request, its Cancel ends
// the operation at once (port closed, nothing more sent, the module's state
// said), and each ends within its bound against a module that is silent or
// that trickles its answers one byte at a time.
#include "CButtonST.h"
#include "CPortCom.h"
#include "CPortUsb.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvSetting.h"
#include "CQELWaitingDlg.h"
#include "DeviceEnumerator.h"
#include "DeviceNodes.h"
#include "MessageBox.h"
#include "ModalSteps.h"
#include "PropertyGrid.h"
#include "SysfsFixture.h"
#include "WlanItemIds.h"
#include "WlanSimProcess.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include "PortHeld.h"

using namespace wlansim;
using namespace wlanui;
using msgbox::Answer;

namespace {

enum class Operation { Read, Save, Survey, Certificate };

// The simulator's pty offered as a USB printer (of a model that is not mPOS).
class UsbOnPty : public DeviceEnumerator
{
public:
    UsbOnPty(const QString &sysRoot, const QString &link) : DeviceEnumerator(sysRoot), m_link(link) {}
    QStringList UsbPrinterPaths() const override { return {m_link + QStringLiteral("#vid_fff0&pid_0f10#1-1")}; }

private:
    QString m_link;
};

// A page on the simulator's pty, as a serial line or (usb) as a USB printer.
struct PageOnSimulator
{
    SysfsFixture sys;
    std::unique_ptr<CQELPageWLanAdvSetting> page;
    msgbox::ScriptedMessageBox box;
    bool usb = false;

    explicit PageOnSimulator(const QString &port, bool overUsb = false) : usb(overUsb)
    {
        if (usb) {
            // The pty's node described as a usblp printer, so the USB port takes it.
            sys.describeNode(QFileInfo(port).canonicalFilePath(), "usbmisc", "lp0", false);
            devicenodes::SetSysfsRoot(sys.root());
            page = std::make_unique<CQELPageWLanAdvSetting>(nullptr, std::make_shared<UsbOnPty>(sys.root(), port));
        } else {
            page = std::make_unique<CQELPageWLanAdvSetting>(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
            page->DeviceDialog()->Connection().SetExtraSerialPorts({port});
        }
        page->SetPrintQueueSwap(false);
        page->resize(620, 560);
        page->show();
    }
    ~PageOnSimulator()
    {
        page.reset();
        if (usb)
            devicenodes::SetSysfsRoot("/sys");
    }

    void connect()
    {
        CQELPageWLanAdvConnectDevice *dialog = page->DeviceDialog();
        const bool overUsb = usb;
        whileModal(*dialog, [dialog, overUsb] {
            if (!overUsb)
                dialog->SerialRadio()->click();
            dialog->PortList()->setCurrentIndex(0); // the one listed: nothing is chosen beforehand
            dialog->ConnectButton()->click();
        });
        page->ConnectButton()->click();
    }
};

// Runs one operation on a page; a read is the Connect itself, the others run
// on a page connected first. Returns once the operation has ended.
void run(PageOnSimulator &p, Operation op, const QString &certificate)
{
    switch (op) {
    case Operation::Read:
        p.connect();
        return;
    case Operation::Save:
        // A change, so that the module's old and new configurations differ.
        p.page->Grid1()->SetValue(QEL_GROUP5_PROPERTY_ID_1, QStringLiteral("Till 9"));
        emit p.page->Grid1()->valueCommitted(QEL_GROUP5_PROPERTY_ID_1);
        p.box.setNextAnswers({Answer::Yes});
        p.page->ConnectButton()->click();
        return;
    case Operation::Survey:
        p.page->Grid1()->PressButton(QEL_GROUP1_PROPERTY_ID_1);
        return;
    case Operation::Certificate:
        p.page->SetCertificateChooser([certificate] { return certificate; });
        p.box.setNextAnswers({Answer::Yes});
        p.page->Grid2()->PressButton(QEL_GROUP8_PROPERTY_ID_2);
        return;
    }
}

QString writeCertificate(const QString &dir)
{
    // 3000 bytes: six chunks of 500, the most a module is sent.
    const QString pem = dir + "/ca.pem";
    QFile f(pem);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QByteArray body = "-----BEGIN CERTIFICATE-----\n";
    const QByteArray end = "\n-----END CERTIFICATE-----\n";
    body += QByteArray(3000 - body.size() - end.size(), 'A');
    f.write(body + end);
    return pem;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestWlanWaits : public QObject
{
    Q_OBJECT
private slots:
    void cancelEndsEachOperationAtOnce_data();
    void cancelEndsEachOperationAtOnce();
    void eachOperationEndsWithinItsBound_data();
    void eachOperationEndsWithinItsBound();
    void lostAnswerIsResolvedByReadingBack_data();
    void lostAnswerIsResolvedByReadingBack();
};

void TestWlanWaits::cancelEndsEachOperationAtOnce_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QStringList>("module");   // how the module answers
    QTest::addColumn<QString>("said");         // the message after Cancel (empty: none)
    QTest::addColumn<bool>("configurationStored");
    QTest::addColumn<bool>("usb");
    const auto trickled = [](const char *answer) { return QStringList{"--trickle", "250", "--fault-on", answer}; };
    for (const bool usb : {false, true}) {
        const char *port = usb ? "usb" : "serial";
        QTest::addRow("read, %s", port) << Operation::Read << trickled("config") << QString() << false << usb;
        // A USB read waits seconds for an answer that does not come: Cancel
        // ends it all the same.
        if (usb)
            QTest::addRow("read, silent module, %s", port)
                << Operation::Read << QStringList{"--fault", "silent", "--fault-on", "start"} << QString() << false << usb;
        QTest::addRow("save, before the configuration went out, %s", port)
            << Operation::Save << trickled("start")
            << "The save was cancelled before the whole configuration was sent: the module keeps its previous configuration."
            << false << usb;
        QTest::addRow("save, waiting for the answer, %s", port)
            << Operation::Save << trickled("write")
            << "The save was cancelled after the configuration was sent: the module may hold the new configuration. "
               "Connect again to read it."
            << true << usb;
        QTest::addRow("survey, %s", port) << Operation::Survey << trickled("survey") << QString() << false << usb;
        QTest::addRow("certificate upload, %s", port)
            << Operation::Certificate << trickled("cert")
            << "The upload was cancelled: the module may hold part of the certificate. Upload the certificate again."
            << false << usb;
    }
}

void TestWlanWaits::cancelEndsEachOperationAtOnce()
{
    QFETCH(Operation, op);
    QFETCH(QStringList, module);
    QFETCH(QString, said);
    QFETCH(bool, configurationStored);
    QFETCH(bool, usb);
    QTemporaryDir dir;
    Simulator sim(dir.path(), module);
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link(), usb);
    if (op != Operation::Read) {
        p.connect();
        QVERIFY2(p.page->IsConnected(), qPrintable(p.box.texts().join('|')));
        p.box.shown.clear();
    }
    CQELWaitingDlg *waiting = p.page->WaitingDialog();
    QElapsedTimer clock;
    qint64 shownAt = -1, progressAt = -1, cancelAt = -1;
    qsizetype requestsAtCancel = -1;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!waiting->isVisible())
            return;
        if (shownAt < 0)
            shownAt = clock.elapsed();
        if (progressAt < 0 && !waiting->ProgressText().isEmpty())
            progressAt = clock.elapsed();
        // Once the slow answer is under way: a real click on Cancel.
        if (cancelAt < 0 && clock.elapsed() - shownAt > (op == Operation::Read ? 2000 : 800)) {
            cancelAt = clock.elapsed();
            QTest::mouseClick(waiting->CancelButton(), Qt::LeftButton);
            requestsAtCancel = sim.requests().size();
        }
    });
    clock.start();
    probe.start(20);
    run(p, op, writeCertificate(dir.path()));
    const qint64 ended = clock.elapsed();
    probe.stop();
    QVERIFY2(shownAt >= 0, "the waiting pop-up never showed");
    QVERIFY(cancelAt >= 0);
    qInfo("pop-up after %lld ms, progress after %lld ms, ended %lld ms after Cancel", shownAt, progressAt - shownAt,
          ended - cancelAt);
    QVERIFY2(shownAt < 1000, qPrintable(QString::number(shownAt)));
    QVERIFY2(progressAt >= 0 && progressAt - shownAt < 500, qPrintable(QString::number(progressAt - shownAt)));
    QVERIFY2(ended - cancelAt < 2000, qPrintable(QString::number(ended - cancelAt)));
    QVERIFY(!waiting->isVisible());
    QVERIFY(!PortHeld(sim.link()));
    // Nothing more reaches the module, also once it is done trickling.
    QTest::qWait(1500);
    QCOMPARE(sim.requests().size(), requestsAtCancel);
    // After the question the save and the upload ask first.
    const bool asked = op == Operation::Save || op == Operation::Certificate;
    QCOMPARE(p.box.texts().mid(asked ? 1 : 0), said.isEmpty() ? QStringList() : QStringList{said});
    QCOMPARE(sim.storedConfig().isEmpty(), !configurationStored);
    if (op == Operation::Read)
        QVERIFY(!p.page->IsConnected());
}

void TestWlanWaits::eachOperationEndsWithinItsBound_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QStringList>("module");
    QTest::addColumn<int>("boundMs");   // what the page promises, with room for a busy machine
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("usb");
    const int silent = 20000 + 10000, trickling = 60000 + 15000;
    const QStringList trickle{"--trickle", "400", "--fault-on"};
    for (const bool usb : {false, true}) {
        const char *port = usb ? "usb" : "serial";
        QTest::addRow("read, silent, %s", port)
            << Operation::Read << QStringList{"--fault", "silent", "--fault-on", "start"} << silent << "Failed to get the WLAN information." << usb;
        QTest::addRow("read, trickling, %s", port)
            << Operation::Read << trickle + QStringList{"start,sysinfo,config"} << trickling << "Failed to get the WLAN information." << usb;
        QTest::addRow("save, silent, %s", port)
            << Operation::Save << QStringList{"--fault", "silent", "--fault-on", "write"} << silent << "Failed to save the new configuration information. (6)" << usb;
        QTest::addRow("save, trickling, %s", port)
            << Operation::Save << trickle + QStringList{"write"} << trickling << QString() << usb;
        QTest::addRow("survey, silent, %s", port)
            << Operation::Survey << QStringList{"--fault", "silent", "--fault-on", "survey"} << silent << "Failed to get the BSS information." << usb;
        QTest::addRow("survey, trickling, %s", port)
            << Operation::Survey << trickle + QStringList{"survey"} << trickling << "Failed to get the BSS information." << usb;
        QTest::addRow("certificate, silent, %s", port)
            << Operation::Certificate << QStringList{"--fault", "silent", "--fault-on", "cert"} << silent << "Failed to upload the certificate." << usb;
        QTest::addRow("certificate, trickling, %s", port)
            << Operation::Certificate << trickle + QStringList{"cert"} << trickling << "Failed to upload the certificate." << usb;
    }
}

void TestWlanWaits::eachOperationEndsWithinItsBound()
{
    QFETCH(Operation, op);
    QFETCH(QStringList, module);
    QFETCH(int, boundMs);
    QFETCH(QString, said);
    QFETCH(bool, usb);
    QTemporaryDir dir;
    Simulator sim(dir.path(), module);
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link(), usb);
    if (op != Operation::Read) {
        p.connect();
        QVERIFY2(p.page->IsConnected(), qPrintable(p.box.texts().join('|')));
        p.box.shown.clear();
    }
    QElapsedTimer clock;
    clock.start();
    run(p, op, writeCertificate(dir.path()));
    const qint64 took = clock.elapsed();
    qInfo("%s ended after %lld ms", QTest::currentDataTag(), took);
    QVERIFY2(took < boundMs, qPrintable(QString::number(took)));
    QVERIFY(!PortHeld(sim.link()));
    QVERIFY(!p.page->WaitingDialog()->isVisible());
    if (!said.isEmpty())
        QVERIFY2(p.box.texts().contains(said), qPrintable(p.box.texts().join('|')));
}

// The module stores the save, or not, and its answer is lost or damaged:
// reading it back decides what the page says.
void TestWlanWaits::lostAnswerIsResolvedByReadingBack_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<bool>("connected");
    const QString question = "Are you sure to save the new configuration?";
    QTest::newRow("stored, answer lost")
        << "ack-lost"
        << QStringList{question,
                       "The module's answer to the save was lost, but reading it back shows that it holds the new "
                       "configuration.",
                       "The changes have been applied. Please reset the printer."}
        << false;
    QTest::newRow("not stored, answer damaged")
        << "bad-checksum" << QStringList{question, "Failed to save the new configuration information. (6)"} << true;
    QTest::newRow("stored, then the line gone")
        << "hangup"
        << QStringList{question,
                       "The module did not confirm the save and could not be read back: it may hold the new "
                       "configuration. Connect again to read it."}
        << true;
}

void TestWlanWaits::lostAnswerIsResolvedByReadingBack()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, said);
    QFETCH(bool, connected);
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--fault", fault, "--fault-on", "write"});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    p.connect();
    QVERIFY(p.page->IsConnected());
    p.box.shown.clear();
    run(p, Operation::Save, QString());
    QCOMPARE(p.box.texts(), said);
    QCOMPARE(p.page->IsConnected(), connected);
}

QTEST_MAIN(TestWlanWaits)
#include "tst_wlanwaits.moc"
