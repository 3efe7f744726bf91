// The WLAN page against the module simulator on a real pseudo-terminal:
// connect through the device dialog, read into the grids, edit, save to the
// printer (checking the bytes it received) and to a file, open the file
// (and refuse an unusable one at once), the retry window of a silent module,
// the dialog's cancel and failure, a window that keeps repainting during a
// slow read, and a page destroyed in the middle of an exchange.
#include "CButtonST.h"
#include "CPortCom.h"
#include "CQELPageWLanAdvBssList.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvSetting.h"
#include "CQELWaitingDlg.h"
#include "DeviceEnumerator.h"
#include "DeviceNodes.h"
#include "EventLoopStall.h"
#include "MessageBox.h"
#include "ModalSteps.h"
#include "PropertyGrid.h"
#include "SysfsFixture.h"
#include "StringTable.h"
#include "WlanConfigFile.h"
#include "WlanFraming.h"
#include "WlanItemIds.h"
#include "WlanRecords.h"
#include "WlanSimProcess.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include "PortHeld.h"

using namespace wlansim;
using namespace wlanui;
using msgbox::Answer;

namespace {

// Threads of this process, as the kernel lists them.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A page whose device dialog offers the simulator's pty as a serial port.
struct PageOnSimulator
{
    SysfsFixture sys;
    CQELPageWLanAdvSetting page{nullptr, std::make_shared<DeviceEnumerator>(sys.root())};
    msgbox::ScriptedMessageBox box;

    explicit PageOnSimulator(const QString &port)
    {
        page.SetPrintQueueSwap(false);
        page.DeviceDialog()->Connection().SetExtraSerialPorts({port});
        page.resize(620, 560);
        page.show();
    }

    // Connect, answering the device dialog with 'how': "connect" or "cancel".
    void connect(const QString &how = QStringLiteral("connect"))
    {
        CQELPageWLanAdvConnectDevice *dialog = page.DeviceDialog();
        whileModal(*dialog, [dialog, how] {
            dialog->SerialRadio()->click();
            dialog->PortList()->setCurrentIndex(0); // the one listed
            if (how == QLatin1String("connect"))
                dialog->ConnectButton()->click();
            else
                dialog->CancelButton()->click();
        });
        page.ConnectButton()->click();
    }
};

} // namespace

class TestWlanPage : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void connectEditSave_data();
    void connectEditSave();
    void mposModelOverUsb();
    void deviceDialogCancelledOrFailed();
    void refusedValueKeepsThePageConnected();
    void saveToFileAndOpenIt();
    void unsavedEditsAreAskedAbout_data();
    void unsavedEditsAreAskedAbout();
    void surveyPicksANetwork();
    void certificateUpload();
    void silentModuleRetriesUnderTheWaitingPopup();
    void retryBudgetCountsElapsedTime();
    void fileOpenRefusesAnUnusableFileAtOnce_data();
    void fileOpenRefusesAnUnusableFileAtOnce();
    void windowRepaintsDuringASlowRead();
    void readsAModuleAtLineRate_data();
    void readsAModuleAtLineRate();
    void destroyedDuringAnExchange_data();
    void destroyedDuringAnExchange();
};

void TestWlanPage::initialState()
{
    PageOnSimulator p(QStringLiteral("/dev/ttyNone0"));
    QVERIFY(p.page.Grid1()->isVisible());
    QVERIFY(!p.page.Grid1()->isEnabled());
    QVERIFY(!p.page.Grid2()->isVisible());
    QVERIFY(!p.page.Config1Button()->isEnabled());
    QVERIFY(!p.page.DisconnectButton()->isVisible());
    QVERIFY(!p.page.SaveAsFileButton()->isVisible());
    QVERIFY(!p.page.OpenFileButton()->isVisible());
    QCOMPARE(p.page.ConnectButton()->text(), QStringLiteral("Connect"));
    QSignalSpy close(&p.page, &CQELPageWLanAdvSetting::closeRequested);
    p.page.CloseButton()->click();
    QCOMPARE(close.count(), 1);
}

void TestWlanPage::connectEditSave_data()
{
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<int>("itemCount1");
    QTest::newRow("Wi-Fi Direct with frequency") << QStringList{} << 26;
    QTest::newRow("plain") << QStringList{"--variant", "plain"} << 26;
    QTest::newRow("refusal mode") << QStringList{"--refuse-c"} << 26;
}

void TestWlanPage::connectEditSave()
{
    QFETCH(QStringList, simArgs);
    QTemporaryDir dir;
    Simulator sim(dir.path(), simArgs);
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    p.connect();
    QCOMPARE(p.box.texts(), QStringList{"Success to get the WLAN information."});
    QVERIFY(p.page.IsConnected());
    QCOMPARE(p.page.ConnectButton()->text(), QStringLiteral("Save"));
    const QRect connectPlace = p.page.ConnectButton()->geometry();
    QVERIFY(p.page.DisconnectButton()->isVisible());
    QVERIFY(p.page.SaveAsFileButton()->isVisible());
    QVERIFY(p.page.Grid1()->isEnabled());
    QTEST(int(p.page.Grid1()->ItemIds().size()), "itemCount1");
    QCOMPARE(p.page.Grid1()->Value(QEL_GROUP1_PROPERTY_ID_1), QStringLiteral("shop-floor"));
    QCOMPARE(p.page.Grid1()->Value(QEL_GROUP5_PROPERTY_ID_1), QStringLiteral("CORVANE-SIM"));
    QCOMPARE(p.page.Session().m_bRefusalMode, simArgs.contains("--refuse-c"));

    // Grid 2 and back: edits stay.
    p.page.Config2Button()->click();
    QVERIFY(p.page.Grid2()->isVisible() && !p.page.Grid1()->isVisible());
    p.page.Config1Button()->click();

    // Typed in place: the system name and a port the page clamps.
    p.page.Grid1()->SetValue(QEL_GROUP5_PROPERTY_ID_1, QStringLiteral("Till 9"));
    emit p.page.Grid1()->valueCommitted(QEL_GROUP5_PROPERTY_ID_1);
    p.page.Grid1()->SetValue(QEL_GROUP3_PROPERTY_ID_5, QStringLiteral("80"));
    emit p.page.Grid1()->valueCommitted(QEL_GROUP3_PROPERTY_ID_5);
    QCOMPARE(p.page.Grid1()->Value(QEL_GROUP3_PROPERTY_ID_5), QStringLiteral("9100"));
    QVERIFY(p.page.Grid1()->IsModified(QEL_GROUP5_PROPERTY_ID_1));

    p.box.setNextAnswers({Answer::Yes});
    p.page.ConnectButton()->click();
    QCOMPARE(p.box.texts().mid(1), (QStringList{"Are you sure to save the new configuration?",
                                                "The changes have been applied. Please reset the printer."}));
    QVERIFY(!p.page.IsConnected());
    QVERIFY(!p.page.Grid1()->isVisible());
    QVERIFY(p.page.Grid1()->ItemIds().isEmpty());
    // The tool's questions show no icon; the buttons keep their place.
    QCOMPARE(p.box.shown.at(1).icon, msgbox::Icon::None);
    QCOMPARE(p.page.ConnectButton()->geometry(), connectPlace);
    QCOMPARE(p.page.ConnectButton()->text(), QStringLiteral("Connect"));

    const QByteArray b = sim.storedConfig();
    QCOMPARE(b.size(), wlan::CONFIG_SIZE);
    const auto *r = reinterpret_cast<const WLAN_ADVANCED_CONFIG_INFO *>(b.constData());
    QCOMPARE(wlan::TextField(r->bySystemName, 64), QStringLiteral("Till 9"));
    QCOMPARE(int(wlan::U16Field(r->byPortNumber)), 9100);
    // Untouched and hidden fields, and the uninterpreted bytes, as read.
    QCOMPARE(wlan::TextField(r->byPSK_Key, 64), QStringLiteral("sim-psk-secret-1"));
    QCOMPARE(wlan::TextField(r->szEAP_Password, 32), QStringLiteral("sim-eap-pass"));
    QCOMPARE(uint8_t(b[139]), uint8_t(0xA0 + 139 % 31));
    QCOMPARE(uint8_t(b[430]), uint8_t(0xA0 + 430 % 31));
}

// The simulator's pty offered as a USB printer of an mPOS model.
class MposOnPty : public DeviceEnumerator
{
public:
    explicit MposOnPty(const QString &sysRoot, const QString &link) : DeviceEnumerator(sysRoot), m_link(link)
    {
        SetShowHiddenQuery([] { return true; });
    }
    QStringList UsbPrinterPaths() const override { return {m_link + QStringLiteral("#vid_fff0&pid_0f01#1-1")}; }

private:
    QString m_link;
};

void TestWlanPage::mposModelOverUsb()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--mpos"});
    QVERIFY(sim.ready());
    SysfsFixture sys;
    // The pty's node described as a usblp printer, so the USB port takes it.
    sys.describeNode(QFileInfo(sim.link()).canonicalFilePath(), "usbmisc", "lp0", false);
    devicenodes::SetSysfsRoot(sys.root());
    auto realSysfs = qScopeGuard([] { devicenodes::SetSysfsRoot("/sys"); });
    msgbox::ScriptedMessageBox box;
    CQELPageWLanAdvSetting page(nullptr, std::make_shared<MposOnPty>(sys.root(), sim.link()));
    page.SetPrintQueueSwap(false);
    page.show();
    CQELPageWLanAdvConnectDevice *device = page.DeviceDialog();
    whileModal(*device, [device] {
        device->PortList()->setCurrentIndex(0);
        device->ConnectButton()->click();
    });
    page.ConnectButton()->click();
    QCOMPARE(box.texts(), QStringList{"Success to get the WLAN information."});
    QVERIFY(page.Session().m_bMPOSModel);
    // No file commands, no system information, no port or frequency items.
    QVERIFY(page.DisconnectButton()->isVisible());
    QVERIFY(!page.SaveAsFileButton()->isVisible());
    QVERIFY(!page.OpenFileButton()->isVisible());
    QVERIFY(!page.Grid1()->GroupIds().contains(QEL_GROUP4_ID));
    QVERIFY(!page.Grid1()->HasItem(QEL_GROUP3_PROPERTY_ID_5));
    QCOMPARE(page.Grid1()->Kind(QEL_GROUP1_PROPERTY_ID_1), PropertyGrid::ItemKind::MaskedText);

    page.Grid1()->SetValue(QEL_GROUP1_PROPERTY_ID_1, QStringLiteral("till-net"));
    emit page.Grid1()->valueCommitted(QEL_GROUP1_PROPERTY_ID_1);
    box.setNextAnswers({Answer::Yes});
    page.ConnectButton()->click();
    QCOMPARE(box.texts().last(), QStringLiteral("The changes have been applied. Please reset the printer."));
    QVERIFY(sim.requests().contains("mPOS write"));
}

void TestWlanPage::deviceDialogCancelledOrFailed()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    {
        PageOnSimulator p(sim.link());
        p.connect(QStringLiteral("cancel"));
        QVERIFY(p.box.shown.isEmpty());
        QVERIFY(!p.page.IsConnected());
    }
    {
        PageOnSimulator p(dir.filePath("gone-tty"));
        p.connect();
        QCOMPARE(p.box.texts(), QStringList{"Failed to get the WLAN information."});
        QCOMPARE(p.box.shown.first().icon, msgbox::Icon::Error);
        QVERIFY(!p.page.IsConnected());
    }
}

void TestWlanPage::refusedValueKeepsThePageConnected()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    p.connect();
    p.page.Grid1()->SetValue(QEL_GROUP5_PROPERTY_ID_1, QString());
    emit p.page.Grid1()->valueCommitted(QEL_GROUP5_PROPERTY_ID_1);
    QCOMPARE(p.box.texts().last(), QStringLiteral("SYSTEM NAME LENGTH ERROR (0)"));
    // Save stops at the same check, before asking.
    p.page.ConnectButton()->click();
    QCOMPARE(p.box.texts().last(), QStringLiteral("SYSTEM NAME LENGTH ERROR (0)"));
    QVERIFY(p.page.IsConnected());
    // Declining the question keeps everything too.
    p.page.Grid1()->SetValue(QEL_GROUP5_PROPERTY_ID_1, QStringLiteral("Back"));
    p.box.setNextAnswers({Answer::No});
    p.page.ConnectButton()->click();
    QCOMPARE(p.box.texts().last(), QStringLiteral("Are you sure to save the new configuration?"));
    QVERIFY(p.page.IsConnected());
    QVERIFY(!sim.wroteConfiguration());
}

void TestWlanPage::saveToFileAndOpenIt()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    p.connect();
    p.page.Grid1()->SetValue(QEL_GROUP5_PROPERTY_ID_1, QStringLiteral("Saved Name"));
    emit p.page.Grid1()->valueCommitted(QEL_GROUP5_PROPERTY_ID_1);
    const QString file = dir.filePath("till.cvn");
    p.page.SetSaveFileChooser([file] { return file; });
    p.page.SaveAsFileButton()->click();
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(p.page.IsConnected());
    QVERIFY(!sim.wroteConfiguration());

    // A file that cannot be created: the reason, worded by the string table.
    p.page.SetSaveFileChooser([&dir] { return dir.filePath("no-such-folder/x.cvn"); });
    const int before = int(p.box.shown.size());
    p.page.SaveAsFileButton()->click();
    QCOMPARE(int(p.box.shown.size()), before + 1);
    QCOMPARE(p.box.shown.last().icon, msgbox::Icon::Error);
    QCOMPARE(p.box.texts().last(), QDir::toNativeSeparators(dir.filePath("no-such-folder/x.cvn")) + QLatin1Char('\n')
                                       + QStringLiteral("The folder does not exist."));
    // A folder where the file should be: refused, the folder untouched.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.cvn")));
    p.page.SetSaveFileChooser([&dir] { return dir.filePath("taken.cvn"); });
    p.page.SaveAsFileButton()->click();
    QCOMPARE(p.box.texts().last(), QDir::toNativeSeparators(dir.filePath("taken.cvn")) + QLatin1Char('\n')
                                       + QStringLiteral("This is a folder or a device, not a file."));
    QVERIFY(QFileInfo(dir.filePath("taken.cvn")).isDir());

    // Opening the file shows its values; the printer's own stay in it.
    p.page.SetOpenFileChooser([file] { return file; });
    p.page.OpenFileButton()->click();
    QVERIFY(p.page.IsConnected());
    QCOMPARE(p.page.Grid1()->Value(QEL_GROUP5_PROPERTY_ID_1), QStringLiteral("Saved Name"));
    QCOMPARE(p.box.texts().last(), QStringLiteral("Success to get the WLAN information."));
    QVERIFY(!sim.wroteConfiguration());
}

// Close, Disconnect and File Open ask before edits the module has not
// received are thrown away; No (the default) keeps the page as it is.
void TestWlanPage::unsavedEditsAreAskedAbout_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("proceeds");
    QTest::newRow("close, edited, No") << "close" << true << Answer::No << false;
    QTest::newRow("close, edited, Yes") << "close" << true << Answer::Yes << true;
    QTest::newRow("close, nothing edited") << "close" << false << Answer::No << true;
    QTest::newRow("disconnect, edited, No") << "disconnect" << true << Answer::No << false;
    QTest::newRow("disconnect, edited, Yes") << "disconnect" << true << Answer::Yes << true;
    QTest::newRow("disconnect, nothing edited") << "disconnect" << false << Answer::No << true;
    QTest::newRow("file open, edited, No") << "open" << true << Answer::No << false;
    QTest::newRow("file open, edited, Yes") << "open" << true << Answer::Yes << true;
}

void TestWlanPage::unsavedEditsAreAskedAbout()
{
    QFETCH(QString, action);
    QFETCH(bool, edited);
    QFETCH(Answer, answer);
    QFETCH(bool, proceeds);
    const QString question =
        QStringLiteral("The WLAN settings you changed have not been saved. Do you want to discard the changes?");
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    p.connect();
    QVERIFY(p.page.IsConnected());
    const QString file = dir.filePath("as-read.cvn");
    p.page.SetSaveFileChooser([file] { return file; });
    p.page.SaveAsFileButton()->click();
    QVERIFY(QFileInfo::exists(file));
    const QString readName = p.page.Grid1()->Value(QEL_GROUP5_PROPERTY_ID_1);
    if (edited) {
        p.page.Grid1()->SetValue(QEL_GROUP5_PROPERTY_ID_1, QStringLiteral("Edited Name"));
        emit p.page.Grid1()->valueCommitted(QEL_GROUP5_PROPERTY_ID_1);
    }
    QStringList modified;
    for (PropertyGrid *g : {p.page.Grid1(), p.page.Grid2()})
        for (int id : g->ItemIds())
            if (g->IsModified(id))
                modified << QString::number(id) + "=" + g->Value(id);
    QVERIFY2(p.page.HasUnsavedEdits() == edited, qPrintable(modified.join(' ')));
    p.box.shown.clear();
    p.box.setNextAnswers({answer});
    QSignalSpy closed(&p.page, &CQELPageWLanAdvSetting::closeRequested);
    if (action == QLatin1String("close")) {
        p.page.CloseButton()->click();
    } else if (action == QLatin1String("disconnect")) {
        p.page.DisconnectButton()->click();
    } else {
        p.page.SetOpenFileChooser([file] { return file; });
        p.page.OpenFileButton()->click();
    }
    if (edited) {
        QVERIFY(!p.box.shown.isEmpty());
        QCOMPARE(p.box.shown.first().text, question);
        QCOMPARE(p.box.shown.first().buttons, msgbox::Buttons::YesNoDefaultNo);
    } else {
        QVERIFY(!p.box.texts().contains(question));
    }
    if (action == QLatin1String("close"))
        QCOMPARE(closed.count(), proceeds ? 1 : 0);
    if (action == QLatin1String("disconnect"))
        QCOMPARE(p.page.IsConnected(), !proceeds);
    if (action == QLatin1String("open")) {
        QVERIFY(p.page.IsConnected());
        QCOMPARE(p.page.Grid1()->Value(QEL_GROUP5_PROPERTY_ID_1),
                 proceeds ? readName : QStringLiteral("Edited Name"));
    }
    QVERIFY(!sim.wroteConfiguration());
}

// The SSID item's button surveys, the list's double click applies the
// network through the page's own handlers.
void TestWlanPage::surveyPicksANetwork()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    p.connect();
    int rows = -1;
    // Once the list is up (after the survey ran), double-click a network.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *list = qobject_cast<CQELPageWLanAdvBssList *>(QApplication::activeModalWidget());
        if (!list || !list->isVisible())
            return;
        poll.stop();
        rows = list->List()->rowCount();
        // back-office: WPA/WPA2, applied as WPA-PSK with TKIP.
        const QList<QTableWidgetItem *> found = list->List()->findItems("back-office", Qt::MatchExactly);
        if (found.isEmpty()) {
            list->reject();
            return;
        }
        // A real double click: the first click, then the second as a double click.
        const QRect cell = list->List()->visualItemRect(found.first());
        QTest::mouseClick(list->List()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->List()->viewport(), Qt::LeftButton, {}, cell.center());
        if (list->isVisible())
            list->reject();
    });
    poll.start(50);
    QVERIFY(p.page.Grid1()->PressButton(QEL_GROUP1_PROPERTY_ID_1));
    QCOMPARE(rows, 4);   // the simulator's list without its hidden network
    QCOMPARE(p.page.Grid1()->Value(QEL_GROUP1_PROPERTY_ID_1), QStringLiteral("back-office"));
    QCOMPARE(p.page.Grid1()->Value(QEL_GROUP2_PROPERTY_ID_1), QStringLiteral("WPA-PSK"));
    QCOMPARE(p.page.Grid1()->Value(QEL_GROUP2_PROPERTY_ID_2), QStringLiteral("TKIP"));
    QVERIFY(p.page.Grid1()->IsModified(QEL_GROUP1_PROPERTY_ID_1));

    // A module that sees nothing: the message, no list.
    QTemporaryDir quietDir;
    Simulator quiet(quietDir.path(), {"--survey-count", "0"});
    QVERIFY(quiet.ready());
    PageOnSimulator q(quiet.link());
    q.connect();
    QVERIFY(q.page.Grid1()->PressButton(QEL_GROUP1_PROPERTY_ID_1));
    QCOMPARE(q.box.texts().last(), QStringLiteral("Failed to get the BSS information."));
}

void TestWlanPage::certificateUpload()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    p.connect();
    const QString pem = dir.filePath("ca.pem");
    QFile f(pem);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIUQ2x0\n-----END CERTIFICATE-----\n");
    f.close();
    p.page.SetCertificateChooser([pem] { return pem; });

    // No: nothing sent, the item empty.
    p.box.setNextAnswers({Answer::No});
    QVERIFY(p.page.Grid2()->PressButton(QEL_GROUP8_PROPERTY_ID_2));
    QCOMPARE(p.box.texts().last(), QStringLiteral("Are you sure to upload the certificate?"));
    QCOMPARE(p.page.Grid2()->Value(QEL_GROUP8_PROPERTY_ID_2), QString());
    QVERIFY(!QFileInfo::exists(sim.state("cert-0.pem")));

    p.box.setNextAnswers({Answer::Yes});
    QVERIFY(p.page.Grid2()->PressButton(QEL_GROUP8_PROPERTY_ID_2));
    QCOMPARE(p.box.texts().last(), QStringLiteral("The certificate has been uploaded successfully."));
    QCOMPARE(p.page.Grid2()->Value(QEL_GROUP8_PROPERTY_ID_2), QString());
    QVERIFY(QFileInfo::exists(sim.state("cert-0.pem")));

    // Not a certificate: refused, the path stays in the item.
    const QString junk = dir.filePath("junk.bin");
    QFile j(junk);
    QVERIFY(j.open(QIODevice::WriteOnly));
    j.write(QByteArray(4000, 'x'));
    j.close();
    p.page.SetCertificateChooser([junk] { return junk; });
    p.box.setNextAnswers({Answer::Yes});
    QVERIFY(p.page.Grid2()->PressButton(QEL_GROUP8_PROPERTY_ID_2));
    QCOMPARE(p.box.texts().last(), QStringLiteral("Invalid Certificate."));
    QCOMPARE(p.page.Grid2()->Value(QEL_GROUP8_PROPERTY_ID_2), junk);
}

void TestWlanPage::silentModuleRetriesUnderTheWaitingPopup()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--fault", "silent", "--fault-on", "start"});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    p.page.SetReadRetryTiming(50, 1500);   // the budget counts the first read (about 0.8 s) too
    bool waitingShown = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { waitingShown |= p.page.WaitingDialog()->isVisible(); });
    probe.start(20);
    p.connect();
    QVERIFY(waitingShown);
    QVERIFY(p.page.RetryAttempts() >= 1);
    QCOMPARE(p.box.texts(), QStringList{"Failed to get the WLAN information."});
    QVERIFY(!p.page.IsConnected());
    QVERIFY(!p.page.WaitingDialog()->isVisible());
}

// The wait's budget is time: attempts that each take longer than the
// period (a silent module's read) end the wait once the budget is spent,
// not after as many attempts as the budget has periods.
void TestWlanPage::retryBudgetCountsElapsedTime()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--fault", "silent", "--fault-on", "start"});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    const int period = 100, budget = 1500;
    p.page.SetReadRetryTiming(period, budget);
    QElapsedTimer clock;
    qint64 waitStart = -1, firstRetry = -1, waitEnd = -1;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const bool shown = p.page.WaitingDialog()->isVisible();
        if (shown && waitStart < 0)
            waitStart = clock.elapsed();
        if (shown && firstRetry < 0 && p.page.RetryAttempts() >= 1)
            firstRetry = clock.elapsed();
        if (!shown && waitStart >= 0 && waitEnd < 0)
            waitEnd = clock.elapsed();
    });
    clock.start();
    probe.start(10);
    p.connect();
    probe.stop();
    if (waitEnd < 0)
        waitEnd = clock.elapsed();
    QVERIFY(waitStart >= 0);
    QVERIFY(firstRetry >= 0);
    // The pop-up is up from the first read on, and the budget counts from
    // there. Each attempt (16 reads of a silent serial module) takes longer
    // than the period; the first read ends one period before the first
    // retry starts.
    const qint64 attempt = firstRetry - period - waitStart;
    const qint64 waited = waitEnd - waitStart;
    qInfo("first read %lld ms, wait %lld ms, %d attempts", attempt, waited, p.page.RetryAttempts());
    QVERIFY2(attempt > period, qPrintable(QString::number(attempt)));
    QVERIFY2(waited >= budget - 2 * period, qPrintable(QString::number(waited)));
    QVERIFY2(waited <= budget + 2 * attempt + 500, qPrintable(QString::number(waited)));
    QVERIFY(p.page.RetryAttempts() <= budget / attempt + 2);
    QCOMPARE(p.box.texts(), QStringList{"Failed to get the WLAN information."});
}

// File Open with a file that cannot be used: its reason at once, no module
// asked, no waiting pop-up, and the page keeps its state. The reason is a
// string-table text: in a German window it is German, with no English
// word of the lower layers in the box.
void TestWlanPage::fileOpenRefusesAnUnusableFileAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // not created for "missing" and "."
    QTest::addColumn<int>("reason");          // the string-table entry
    QTest::addColumn<bool>("german");
    // A whole plain configuration message as a printer sends it (1252 bytes).
    const QByteArray whole = wlan::BuildTaggedMessage(wlan::TAG_IF_CUR, QByteArray(603, '\0'), 'M');
    QByteArray checksum = whole;
    checksum[100] = checksum[100] == '0' ? '1' : '0';
    QByteArray noEnd = whole;
    noEnd[noEnd.size() - 1] = 'x';
    const QByteArray otherTag = wlan::BuildTaggedMessage(wlan::TAG_SYS_REQ, QByteArray(603, '\0'), 'M');
    const struct {
        const char *tag;
        const char *name;
        QByteArray content;
        int reason;
    } rows[] = {
        {"missing", "missing.cvn", {}, 400},
        {"a folder", ".", {}, 402},
        {"too long", "long.cvn", QByteArray(3000, '\x03'), 403},
        {"empty", "empty.cvn", QByteArray(""), 404},
        {"too short", "cut.cvn", QByteArray(40, 'x'), 406},
        {"no end byte", "noend.cvn", noEnd, 407},
        {"checksum", "damaged.cvn", checksum, 408},
        {"another message", "other.cvn", otherTag, 410},
    };
    for (bool german : {false, true}) {
        for (const auto &row : rows) {
            QTest::addRow("%s%s", row.tag, german ? ", German window" : "")
                << row.name << row.content << row.reason << german;
        }
    }
}

void TestWlanPage::fileOpenRefusesAnUnusableFileAtOnce()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, reason);
    QFETCH(bool, german);
    QTranslator catalogue;
    if (german) {
        // The shipped German catalogue, as the window loads it.
        QVERIFY(catalogue.load(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/Languages/APPCorvaneDeu.qm")));
        QCoreApplication::installTranslator(&catalogue);
    }
    auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    QTemporaryDir dir;
    const QString path = name == QLatin1String(".") ? dir.path() : dir.filePath(name);
    if (reason != 400 && name != QLatin1String(".")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // No simulator: a file refused up front never reaches for a port.
    PageOnSimulator p(dir.filePath("no-link"));
    bool waitingShown = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { waitingShown |= p.page.WaitingDialog()->isVisible(); });
    probe.start(5);
    p.page.SetOpenFileChooser([path] { return path; });
    QElapsedTimer clock;
    clock.start();
    p.page.OpenFileButton()->click();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!waitingShown);
    QCOMPARE(p.box.shown.size(), 1);
    QCOMPARE(p.box.shown.first().icon, msgbox::Icon::Error);
    const QString text = p.box.texts().first();
    QCOMPARE(text, QDir::toNativeSeparators(path) + QLatin1Char('\n') + LoadResString(reason));
    if (german) {
        // Translated, and nothing English left: neither the table's own
        // texts nor the words the file and framing layers log.
        QVERIFY(LoadResString(reason) != QString::fromUtf8(EnglishResString(reason)));
        const QString shown = text.mid(QDir::toNativeSeparators(path).size());
        for (int id = 400; id <= 413; ++id)
            QVERIFY2(!shown.contains(QString::fromUtf8(EnglishResString(id))), qPrintable(shown));
        for (const char *english : {"message too short", "checksum failed", "no end byte", "No such file",
                                    "not a regular file", "file is empty", "larger than", "CFG_", "CURINFO"})
            QVERIFY2(!shown.contains(QLatin1String(english), Qt::CaseInsensitive), qPrintable(shown));
    }
    QVERIFY(!p.page.IsConnected());
    QCOMPARE(p.page.Runner().Pending(), 0);
    QVERIFY(!p.page.Runner().ThreadRunning());
}

void TestWlanPage::windowRepaintsDuringASlowRead()
{
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--pace", "38400"});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    eventloop::Heartbeat beat;
    p.connect();
    beat.timer.stop();
    const qint64 total = beat.clock.elapsed();
    QVERIFY2(p.page.IsConnected(), qPrintable(p.box.texts().join('|')));
    qInfo("connect took %lld ms, %d ticks, longest gap %lld ms", total, beat.ticks, beat.longest);
    QVERIFY(total > 300);
    QVERIFY2(beat.longest < eventloop::kLongestStallMs, qPrintable(QString::number(beat.longest)));
}

// The page reads a module that answers at the pace of the line chosen in
// the device dialog, at its slowest baud rate as at a middle one. The module
// hears only what comes at its own speed: the exchange's port is set to the
// dialog's baud rate, not just the dialog's test open.
void TestWlanPage::readsAModuleAtLineRate_data()
{
    QTest::addColumn<int>("baud");
    QTest::newRow("2400") << 2400;
    QTest::newRow("9600") << 9600;
}

void TestWlanPage::readsAModuleAtLineRate()
{
    QFETCH(int, baud);
    QTemporaryDir dir;
    Simulator sim(dir.path(), {"--pace", QString::number(baud), "--line-baud", QString::number(baud)});
    QVERIFY(sim.ready());
    PageOnSimulator p(sim.link());
    CQELPageWLanAdvConnectDevice *dialog = p.page.DeviceDialog();
    whileModal(*dialog, [dialog, baud] {
        dialog->SerialRadio()->click();
        dialog->PortList()->setCurrentIndex(0); // the one listed
        QComboBox *rates = dialog->SerialList(DeviceConnection::SerialSetting::BaudRate);
        rates->setCurrentIndex(rates->findText(QString::number(baud)));
        dialog->ConnectButton()->click();
    });
    p.page.ConnectButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!p.box.texts().isEmpty(), 30000);
    QCOMPARE(p.box.texts(), QStringList{"Success to get the WLAN information."});
    QCOMPARE(dialog->Connection().m_stDevOption.dwBaudRate, uint32_t(baud));
    QVERIFY(p.page.IsConnected());
}

// Closing the page (or the window that holds it) while it talks to the
// module: no crash, the exchange given up, the port closed, no thread left
// behind, nothing written to the module.
void TestWlanPage::destroyedDuringAnExchange_data()
{
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<int>("afterMs");   // when to destroy; -1: once the waiting pop-up shows
    QTest::newRow("paced read") << QStringList{"--pace", "2400"} << 400;
    QTest::newRow("retry wait") << QStringList{"--fault", "silent", "--fault-on", "start"} << -1;
}

void TestWlanPage::destroyedDuringAnExchange()
{
    QFETCH(QStringList, simArgs);
    QFETCH(int, afterMs);
    QTemporaryDir dir;
    Simulator sim(dir.path(), simArgs);
    QVERIFY(sim.ready());
    SysfsFixture sys;
    msgbox::ScriptedMessageBox box;
    QPointer<CQELPageWLanAdvSetting> page =
        new CQELPageWLanAdvSetting(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    page->SetPrintQueueSwap(false);
    page->DeviceDialog()->Connection().SetExtraSerialPorts({sim.link()});
    page->resize(620, 560);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const int threadsBefore = threadCount();

    QElapsedTimer destroyTime;
    qint64 destroyMs = -1;
    const auto destroy = [&] {
        if (!page || destroyTime.isValid())
            return;
        destroyTime.start();
        delete page;
        destroyMs = destroyTime.elapsed();
    };
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (page && afterMs < 0 && page->WaitingDialog()->isVisible())
            destroy();
    });
    CQELPageWLanAdvConnectDevice *dialog = page->DeviceDialog();
    whileModal(*dialog, [&, dialog] {
        dialog->SerialRadio()->click();
        dialog->PortList()->setCurrentIndex(0); // the one listed
        if (afterMs >= 0)
            QTimer::singleShot(afterMs, destroy);
        else
            probe.start(20);
        dialog->ConnectButton()->click();
    });
    page->ConnectButton()->click();
    QVERIFY(page.isNull());
    qInfo("destroying the page took %lld ms", destroyMs);
    QVERIFY2(destroyMs >= 0 && destroyMs < 5000, qPrintable(QString::number(destroyMs)));
    QCOMPARE(threadCount(), threadsBefore);
    QVERIFY(!PortHeld(sim.link()));
    QVERIFY(box.texts().isEmpty());
    QVERIFY(!sim.wroteConfiguration());
    // Whatever the runner still handed back went with the page.
    QTest::qWait(50);
}

QTEST_MAIN(TestWlanPage)
#include "tst_wlanpage.moc"
