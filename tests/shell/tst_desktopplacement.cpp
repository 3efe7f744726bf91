// The window on a real X server under a real window manager (Xvfb and
// openbox or xfwm4 on a private display; tests/support/run-with-window-manager): the
// manager places and moves the borderless main window, and the dialogs and
// the grid's drop-down lists must still open where they belong. Positions
// are read back from the X server itself (xwininfo), not from the toolkit.

#include "BusyPopup.h"
#include "CQELPageBasicSetting.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvSetting.h"
#include "CQELSearchDlg.h"
#include "CQELStaticControl.h"
#include "CQelCorvane2ndDlg.h"
#include "CQelCorvane2ndPropSheet.h"
#include "CButtonST.h"
#include "FakeLanBackend.h"
#include "MessageBox.h"
#include "PropertyGrid.h"
#include "PropertyGridModel.h"
#include "WlanItemIds.h"
#include "WlanSimProcess.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Where the X server shows a window's client area.
QPoint serverPosition(const QWidget *window)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    if (!p.waitForFinished(5000))
        return QPoint(-1, -1);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
    const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
    const auto mx = x.match(out);
    const auto my = y.match(out);
    if (!mx.hasMatch() || !my.hasMatch())
        return QPoint(-1, -1);
    return QPoint(mx.captured(1).toInt(), my.captured(1).toInt());
}

QRect serverRect(const QWidget *w)
{
    return QRect(serverPosition(w->window()) + w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Client windows from the bottom of the stack to its top, as the window
// manager keeps them.
QList<WId> stackingOrder()
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    p.waitForFinished(5000);
    QList<WId> order;
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = id.globalMatch(out); it.hasNext();)
        order << WId(it.next().captured(0).toULongLong(nullptr, 16));
    return order;
}

// Real pointer input through the X server (XTEST), so the window manager
// sees it as it sees a user's; the event loop keeps running meanwhile.
bool pointer(const QString &script)
{
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    if (!p.waitForStarted(5000))
        return false;
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 15000)
        QTest::qWait(20);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString at(QPoint p)
{
    return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
}

// Runs `steps` once a modal dialog of the given type is up and exposed.
template <typename Dialog, typename Steps>
void whenModal(Steps steps)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, steps] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (QTest::qWaitForWindowExposed(dialog))
            steps(dialog);
    });
    poll->start();
}

// The window manager has placed the window and the toolkit knows where.
bool settled(QWidget *window)
{
    QPoint last(-1, -1);
    for (int i = 0; i < 100; ++i) {
        QTest::qWait(50);
        const QPoint now = serverPosition(window);
        if (now == last && window->mapToGlobal(QPoint(0, 0)) == now)
            return true;
        last = now;
    }
    return false;
}

} // namespace

class TestDesktopPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QFAIL("runs on X11 only: start it with tests/support/run-with-window-manager");
    }

    void dialogsOpenOverTheMovedMainWindow()
    {
        FakeLanBackend backend;
        backend.interfaces = 1;
        backend.searchDelayMs = 400;
        msgbox::ScriptedMessageBox box;
        CQelCorvane2ndDlg main(nullptr, &backend);
        main.WlanPage()->SetPrintQueueSwap(false);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(settled(&main));
        const QPoint placed = serverPosition(&main);
        QVERIFY2(placed != QPoint(0, 0), "the window manager should have placed the window");

        // Dragged by its caption bar with the real pointer: the window
        // manager moves it, and the toolkit learns where it went.
        const QPoint grip = serverRect(main.TopBar()).topLeft() + QPoint(250, main.TopBar()->height() / 2);
        const QPoint delta(-170, 90);
        QVERIFY(pointer(QStringLiteral("xdotool mousemove %1 mousedown 1 && sleep 0.3 && "
                                       "xdotool mousemove %2 && sleep 0.2 && xdotool mousemove %3 && sleep 0.3 && "
                                       "xdotool mouseup 1")
                            .arg(at(grip), at(grip + delta / 2), at(grip + delta))));
        QTRY_COMPARE(serverPosition(&main), placed + delta);
        QVERIFY(settled(&main));
        const QRect mainRect(serverPosition(&main), main.size());
        QCOMPARE(main.mapToGlobal(QPoint(0, 0)), mainRect.topLeft());

        // The search pop-up: over the middle of the window, 50 px higher.
        QPoint searchAt(-1, -1), searchExpected(-2, -2);
        bool searchAbove = false;
        whenModal<CQELSearchDlg>([&](CQELSearchDlg *dialog) {
            QTest::qWait(100);
            searchAt = serverPosition(dialog);
            searchExpected = BusyPopup::PlacementOver(mainRect, dialog->size());
            const QList<WId> order = stackingOrder();
            searchAbove = order.indexOf(dialog->winId()) > order.indexOf(main.winId());
        });
        main.LanPage()->OnBnClickedSearchRefreshBtn();
        QCOMPARE(searchAt, searchExpected);
        QVERIFY(searchAbove);

        // The device dialog: centred over the window, and kept above it
        // when the window is clicked.
        CQELPageWLanAdvConnectDevice *device = main.WlanPage()->DeviceDialog();
        QPoint deviceCentre, clickAt;
        bool deviceAboveAfterClick = false;
        whenModal<CQELPageWLanAdvConnectDevice>([&](CQELPageWLanAdvConnectDevice *dialog) {
            QTest::qWait(100);
            deviceCentre = QRect(serverPosition(dialog), dialog->size()).center();
            // Somewhere on the main window beside the dialog.
            clickAt = mainRect.topLeft() + QPoint(20, main.height() - 30);
            pointer(QStringLiteral("xdotool mousemove %1 click 1 && sleep 0.3").arg(at(clickAt)));
            const QList<WId> order = stackingOrder();
            deviceAboveAfterClick = order.indexOf(dialog->winId()) > order.indexOf(main.winId());
            dialog->CancelButton()->click();
        });
        QCOMPARE(device->exec(), int(CQELPageWLanAdvConnectDevice::RESULT_CANCELLED));
        // Centred the toolkit's way, which allows for a frame the window
        // manager might add: within a frame's size of the window's centre,
        // never the window's distance from the screen's corner away.
        const QPoint off = deviceCentre - mainRect.center();
        QVERIFY2(qAbs(off.x()) <= 20 && qAbs(off.y()) <= 50,
                 qPrintable(QStringLiteral("centre (%1) vs window centre (%2)").arg(at(deviceCentre), at(mainRect.center()))));
        QVERIFY(deviceAboveAfterClick);

        // Dragged away by its caption with the real pointer and cancelled:
        // the next showing opens over the window again, not where it was
        // dropped.
        QPoint droppedCentre;
        whenModal<CQELPageWLanAdvConnectDevice>([&](CQELPageWLanAdvConnectDevice *dialog) {
            QTest::qWait(100);
            const QPoint grip = serverPosition(dialog) + QPoint(60, 10); // on the caption bar
            const QPoint delta(330, 210);
            pointer(QStringLiteral("xdotool mousemove %1 mousedown 1 && sleep 0.3 && "
                                   "xdotool mousemove %2 && sleep 0.2 && xdotool mousemove %3 && sleep 0.3 && "
                                   "xdotool mouseup 1 && sleep 0.3")
                        .arg(at(grip), at(grip + delta / 2), at(grip + delta)));
            droppedCentre = QRect(serverPosition(dialog), dialog->size()).center();
            dialog->CancelButton()->click();
        });
        QCOMPARE(device->exec(), int(CQELPageWLanAdvConnectDevice::RESULT_CANCELLED));
        QVERIFY2((droppedCentre - deviceCentre).manhattanLength() > 200,
                 qPrintable(QStringLiteral("the drag did not move the dialog: %1").arg(at(droppedCentre))));
        QPoint reopenedCentre;
        whenModal<CQELPageWLanAdvConnectDevice>([&](CQELPageWLanAdvConnectDevice *dialog) {
            QTest::qWait(100);
            reopenedCentre = QRect(serverPosition(dialog), dialog->size()).center();
            dialog->CancelButton()->click();
        });
        QCOMPARE(device->exec(), int(CQELPageWLanAdvConnectDevice::RESULT_CANCELLED));
        const QPoint again = reopenedCentre - mainRect.center();
        QVERIFY2(qAbs(again.x()) <= 20 && qAbs(again.y()) <= 50,
                 qPrintable(QStringLiteral("reopened at (%1), dropped at (%2), window centre (%3)")
                                .arg(at(reopenedCentre), at(droppedCentre), at(mainRect.center()))));
    }

    void gridDropDownOpensOnItsField()
    {
        QTemporaryDir dir;
        wlansim::Simulator sim(dir.path(), {});
        QVERIFY(sim.ready());
        msgbox::ScriptedMessageBox box;
        CQelCorvane2ndDlg main;
        CQELPageWLanAdvSetting *page = main.WlanPage();
        page->SetPrintQueueSwap(false);
        page->DeviceDialog()->Connection().SetExtraSerialPorts({sim.link()});
        main.Sheet1()->setCurrentIndex(CQelCorvane2ndDlg::SHEET1_PAGE_WLAN);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(settled(&main));

        // Connect to the simulated module, and only to it.
        whenModal<CQELPageWLanAdvConnectDevice>([&](CQELPageWLanAdvConnectDevice *dialog) {
            dialog->SerialRadio()->click();
            const int simPort = dialog->PortList()->findText(sim.link());
            if (simPort < 0) {
                dialog->CancelButton()->click();
                return;
            }
            dialog->PortList()->setCurrentIndex(simPort);
            dialog->ConnectButton()->click();
        });
        page->ConnectButton()->click();
        QCOMPARE(box.texts(), QStringList{"Success to get the WLAN information."});

        PropertyGrid *grid = page->Grid1();
        const int id = wlanui::QEL_GROUP1_PROPERTY_ID_2; // WLAN mode, a drop-down
        QCOMPARE(grid->Kind(id), PropertyGrid::ItemKind::DropDown);
        const QModelIndex cell = grid->GridModel()->ItemIndex(id);
        grid->scrollTo(cell);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *combo = grid->viewport()->findChild<QComboBox *>(QStringLiteral("propertyGridComboBox"));
        QVERIFY(combo);
        QTRY_VERIFY(combo->isVisible());
        const QRect cellOnScreen(serverRect(grid->viewport()).topLeft() + grid->visualRect(cell).topLeft(),
                                 grid->visualRect(cell).size());
        QCOMPARE(serverRect(combo).topLeft(), cellOnScreen.topLeft());

        combo->showPopup();
        QWidget *list = combo->view()->window();
        QTRY_VERIFY(list->isVisible());
        QTest::qWait(100);
        const QRect listOnScreen(serverPosition(list), list->size());
        QVERIFY2(listOnScreen.intersects(cellOnScreen.adjusted(-2, -2, 2, 2))
                     && qAbs(listOnScreen.left() - cellOnScreen.left()) <= 4,
                 qPrintable(QStringLiteral("list at (%1) for the field at (%2)")
                                .arg(at(listOnScreen.topLeft()), at(cellOnScreen.topLeft()))));
        combo->hidePopup();
    }
};

QTEST_MAIN(TestDesktopPlacement)
#include "tst_desktopplacement.moc"
