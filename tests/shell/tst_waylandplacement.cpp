// The window as a Wayland client of weston (tests/support/run-under-weston):
// there no program places its windows and none learns where it is, so the
// search and waiting pop-ups, the device dialog and the message boxes are
// laid over the window they belong to, as children of it, and keep the
// window's own controls from the mouse and the keyboard while they are up.
// Where the dialogs appear is read from the compositor's own picture of the
// screen; with CORVANE_SCREENSHOT_DIR set each picture is saved there, to
// look at.

#include "BusyPopup.h"
#include "CButtonST.h"
#include "CQELPageBasicSetting.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvBssList.h"
#include "CQELPageWLanAdvIpConfig.h"
#include "CQELPageWLanAdvSetting.h"
#include "CQELPageWLanPwSetting.h"
#include "CQELSearchDlg.h"
#include "CQELWaitingDlg.h"
#include "CQelCorvane2ndDlg.h"
#include "CQelCorvane2ndPropSheet.h"
#include "CQELStaticControl.h"
#include "FakeLanBackend.h"
#include "MessageBox.h"
#include "WindowOverlay.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The compositor's picture of the screen; a copy goes to
// CORVANE_SCREENSHOT_DIR/NAME.png when that is set.
QImage screenshot(const QString &name)
{
    QTemporaryDir scratch;
    QProcess shooter;
    shooter.setWorkingDirectory(scratch.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    while (shooter.state() != QProcess::NotRunning)
        QTest::qWait(20);
    const QStringList shots = QDir(scratch.path()).entryList({QStringLiteral("*.png")});
    if (shots.isEmpty())
        return {};
    const QString shot = QDir(scratch.path()).filePath(shots.first());
    const QString dir = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        const QString kept = QDir(dir).filePath(name + QStringLiteral(".png"));
        QFile::remove(kept);
        QFile::copy(shot, kept);
    }
    return QImage(shot).convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels of `part` that differ from `picture` at `at`
// (1 where `part` does not lie inside the picture there).
double mismatch(const QImage &picture, const QImage &part, const QPoint &at)
{
    if (part.isNull() || !picture.rect().contains(QRect(at, part.size())))
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < part.height(); ++y) {
        const auto *want = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        const auto *got = reinterpret_cast<const QRgb *>(picture.constScanLine(at.y() + y)) + at.x();
        for (int x = 0; x < part.width(); ++x)
            differing += (want[x] & 0xFFFFFF) != (got[x] & 0xFFFFFF);
    }
    return double(differing) / (qint64(part.width()) * part.height());
}

// Where the picture shows `part` exactly, or (-1, -1).
QPoint find(const QImage &picture, const QImage &part)
{
    for (int y = 0; y + part.height() <= picture.height(); ++y) {
        for (int x = 0; x + part.width() <= picture.width(); ++x) {
            if (picture.pixel(x, y) != part.pixel(0, 0))
                continue;
            if (mismatch(picture, part, QPoint(x, y)) == 0.0)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

// A widget as it paints itself, in the screen picture's format.
QImage painted(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the compositor shows `dialog` against the middle of the window it
// lies over, both from the screen picture: the window is found there by its
// caption bar, the dialog must appear, drawn as it paints itself, over the
// window's middle. Empty when it does; otherwise what the picture shows.
QString shownCentred(const QImage &picture, QWidget *main, QWidget *dialog)
{
    if (picture.isNull())
        return QStringLiteral("no screen picture");
    // The window's top-left corner: the start of its caption bar with the
    // title, which no dialog covers.
    const QImage corner = painted(main).copy(0, 0, 160, 16);
    const QPoint origin = find(picture, corner);
    if (origin.x() < 0)
        return QStringLiteral("the window is not in the picture");
    const QPoint expected = origin + WindowOverlay::Centred(main->rect(), dialog->size());
    const QImage look = painted(dialog);
    // A little slack for what changes between the two paintings (a
    // blinking caret, a focus frame drawn late).
    if (mismatch(picture, look, expected) <= 0.02)
        return {};
    const QPoint seen = find(picture, look.copy(0, 0, qMin(120, look.width()), qMin(16, look.height())));
    return QStringLiteral("window at %1,%2 (%3x%4): dialog of %5x%6 expected at %7,%8, its top-left seen at %9")
        .arg(origin.x()).arg(origin.y()).arg(main->width()).arg(main->height())
        .arg(dialog->width()).arg(dialog->height()).arg(expected.x()).arg(expected.y())
        .arg(seen.x() < 0 ? QStringLiteral("nowhere") : QStringLiteral("%1,%2").arg(seen.x()).arg(seen.y()));
}

// shownCentred on the compositor's pictures until it holds, for at most
// five seconds: a busy machine may take a while to hand the compositor the
// dialog's first frame.
QString shownCentredSoon(const QString &name, QWidget *main, QWidget *dialog)
{
    QElapsedTimer clock;
    clock.start();
    QString problem;
    do {
        problem = shownCentred(screenshot(name), main, dialog);
        if (problem.isEmpty())
            return problem;
        QTest::qWait(100);
    } while (clock.elapsed() < 5000);
    return problem;
}

// Empty once a picture shows the whole of `dialog` as it paints itself,
// anywhere on the screen (five seconds at most).
QString shownWholeSoon(const QString &name, QWidget *dialog)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (find(screenshot(name), painted(dialog)).x() >= 0)
            return {};
        QTest::qWait(100);
    } while (clock.elapsed() < 5000);
    return QStringLiteral("the dialog of %1x%2 is not shown whole").arg(dialog->width()).arg(dialog->height());
}

// The controls that Tab (or Shift+Tab) reaches from the focused one, in
// order, until it comes back or `limit` presses were made.
QList<QWidget *> tabRound(bool forward, int limit = 16)
{
    QList<QWidget *> seen;
    QWidget *start = QApplication::focusWidget();
    for (int i = 0; i < limit && start; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget *now = QApplication::focusWidget();
        if (now == start)
            return seen;
        seen << now;
    }
    seen << nullptr; // never came back
    return seen;
}

QString describe(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        names << (!w ? QStringLiteral("(none)") : w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(QLatin1String(", "));
}

// Where the pop-up sits in its window against where it belongs there.
QString placement(const BusyPopup *popup)
{
    const QWidget *owner = popup->window();
    const QPoint expected = BusyPopup::PlacementOver(owner->rect(), popup->size());
    return QStringLiteral("pop-up at %1,%2 (%3x%4), expected %5,%6 in a window of %7x%8")
        .arg(popup->x()).arg(popup->y()).arg(popup->width()).arg(popup->height())
        .arg(expected.x()).arg(expected.y()).arg(owner->width()).arg(owner->height());
}

// A left click delivered as the application delivers the pointer's (the
// test's synthetic pointer reaches no widget on Wayland without the
// compositor's pointer focus).
void click(QWidget *widget, std::optional<QPoint> point = std::nullopt)
{
    const QPointF at = point ? QPointF(*point) : QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

bool placedOverItsWindow(const BusyPopup *popup, const QWidget *window)
{
    return popup->IsOverlay() && !popup->isWindow() && popup->window() == window && popup->isVisible()
        && popup->pos() == BusyPopup::PlacementOver(window->rect(), popup->size())
        && window->rect().contains(popup->geometry());
}

} // namespace

class TestWaylandPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("runs on Wayland only: start it with tests/support/run-under-weston");
    }

    // The search pop-up over the middle of the main window, 50 px higher;
    // a click on the window's Close button meanwhile does nothing.
    void searchPopUpOverTheWindow()
    {
        FakeLanBackend backend;
        backend.interfaces = 1;
        backend.searchDelayMs = 1500;
        msgbox::ScriptedMessageBox box;
        CQelCorvane2ndDlg main(nullptr, &backend);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        bool seen = false, placed = false, closeIgnored = false;
        QString where;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &main, [&] {
            auto *search = main.findChild<CQELSearchDlg *>();
            if (seen || !search || !search->isVisible())
                return;
            seen = true;
            QTest::qWait(200);
            where = placement(search);
            placed = placedOverItsWindow(search, &main);
            screenshot(QStringLiteral("wayland-search"));
            CButtonST *close = main.LanPage()->findChild<CButtonST *>(QStringLiteral("btnClose1161"));
            QSignalSpy clicked(close, &QPushButton::clicked);
            click(close);
            closeIgnored = clicked.isEmpty() && main.isVisible() && search->isVisible();
        });
        poll.start(20);
        main.LanPage()->OnBnClickedSearchRefreshBtn();
        poll.stop();
        QVERIFY(seen);
        QVERIFY2(placed, qPrintable(where));
        QVERIFY(closeIgnored);
        QVERIFY(main.isVisible());
    }

    // The waiting pop-up likewise, and once it is gone the window takes
    // clicks again.
    void waitingPopUpOverTheWindow()
    {
        msgbox::ScriptedMessageBox box;
        CQelCorvane2ndDlg main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        {
            CQELWaitingDlg waiting(&main);
            waiting.SetCancelable(true);
            waiting.open();
            QTRY_VERIFY(waiting.isVisible());
            QTest::qWait(200);
            QVERIFY2(placedOverItsWindow(&waiting, &main), qPrintable(placement(&waiting)));
            screenshot(QStringLiteral("wayland-waiting"));
            // The pop-up's own button still works.
            QSignalSpy rejected(&waiting, &QDialog::rejected);
            click(waiting.findChild<CButtonST *>(QStringLiteral("btnCancel2")));
            QTRY_COMPARE(rejected.count(), 1);
            QTRY_VERIFY(!waiting.isVisible());
        }
        QSignalSpy closing(main.LanPage(), &CQELPageBasicSetting::closeRequested);
        CButtonST *close = main.LanPage()->findChild<CButtonST *>(QStringLiteral("btnClose1161"));
        QVERIFY(close);
        click(close);
        QCOMPARE(closing.count(), 1);
    }

    // The device dialog over the middle of the window, as the compositor
    // shows it. It takes the keyboard, Tab and Shift+Tab go round its own
    // controls only, the window's controls take no clicks, its caption
    // moves it within the window; Escape ends it with 3 and hands the
    // keyboard back to Connect, and the next showing is centred again.
    void deviceDialogOverTheWindow()
    {
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        CQelCorvane2ndDlg main(nullptr, &backend);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Headless weston has no keyboard to give the window: it counts as
        // active, as a desktop's window the user works in does.
        QApplication::setActiveWindow(&main);
        QTRY_VERIFY(main.isActiveWindow());
        main.Sheet1()->setCurrentIndex(CQelCorvane2ndDlg::SHEET1_PAGE_WLAN);
        CQELPageWLanAdvSetting *page = main.WlanPage();
        page->ConnectButton()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page->ConnectButton()));
        CQELPageWLanAdvConnectDevice *device = page->DeviceDialog();

        bool seen = false, overlay = false, focusInside = false, clickIgnored = false, dragged = false;
        bool escapeClosed = false;
        QString where;
        QList<QWidget *> forward, backward;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &main, [&] {
            if (seen || !device->isVisible())
                return;
            seen = true;
            QTest::qWait(200);
            overlay = device->Overlay() && !device->isWindow() && device->window() == &main;
            where = shownCentredSoon(QStringLiteral("wayland-device"), &main, device);
            focusInside = device->isAncestorOf(QApplication::focusWidget());
            forward = tabRound(true);
            backward = tabRound(false);
            // The LAN tab, beside the dialog, takes no click.
            QTabBar *tabs = main.Sheet1()->tabBar();
            const QRect lanTab = tabs->tabRect(CQelCorvane2ndDlg::SHEET1_PAGE_LAN);
            const QRect dialogRect(device->mapTo(&main, QPoint(0, 0)), device->size());
            if (!dialogRect.intersects(QRect(tabs->mapTo(&main, lanTab.topLeft()), lanTab.size()))) {
                click(tabs, lanTab.center());
                clickIgnored = main.Sheet1()->currentIndex() == CQelCorvane2ndDlg::SHEET1_PAGE_WLAN;
            }
            // Dragged by its caption far to the right and down: it goes
            // only as far as the window's edge, and the window stays.
            const QPoint before = device->pos();
            const QPoint mainBefore = main.pos();
            QWidget *bar = device->CaptionBar();
            const QPointF grip(60, 10);
            QMouseEvent press(QEvent::MouseButtonPress, grip, bar->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(bar, &press);
            const QPointF to = grip + QPointF(2000, 2000);
            QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(bar, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, to, bar->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
            QApplication::sendEvent(bar, &release);
            dragged = device->pos() != before && main.pos() == mainBefore
                && device->geometry().bottomRight() == main.rect().bottomRight();
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Escape);
            escapeClosed = !device->isVisible();
            if (!escapeClosed)
                device->reject();
        });
        poll.start(20);
        QCOMPARE(device->exec(), int(CQELPageWLanAdvConnectDevice::RESULT_CANCELLED));
        poll.stop();
        QVERIFY(seen);
        QVERIFY2(where.isEmpty(), qPrintable(where));
        QVERIFY(overlay);
        QVERIFY(focusInside);
        // Round the dialog's controls and back to the first; Shift+Tab the
        // same way backwards.
        QVERIFY2(forward.size() >= 3 && !forward.contains(nullptr), qPrintable(describe(forward)));
        for (QWidget *w : std::as_const(forward))
            QVERIFY2(device->isAncestorOf(w), qPrintable(describe(forward)));
        QList<QWidget *> reversed(forward.crbegin(), forward.crend());
        QCOMPARE(describe(backward), describe(reversed));
        QVERIFY(clickIgnored);
        QVERIFY(dragged);
        QVERIFY(escapeClosed);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page->ConnectButton()));

        QPoint reopened(-1, -1);
        QTimer::singleShot(300, device, [&] {
            reopened = device->pos();
            device->CancelButton()->click();
        });
        QCOMPARE(device->exec(), int(CQELPageWLanAdvConnectDevice::RESULT_CANCELLED));
        QCOMPARE(reopened, WindowOverlay::Centred(main.rect(), device->size()));
    }

    // A message box the device dialog opens lies over both: while it is up
    // the dialog takes no clicks and Tab stays in the box; Escape closes
    // the box only, the keyboard goes back to the dialog's control, and the
    // dialog again holds off the window until Escape closes it too.
    void messageBoxOverTheDeviceDialog()
    {
        FakeLanBackend backend;
        msgbox::setCaption(QStringLiteral("Corvane Tool"));
        CQelCorvane2ndDlg main(nullptr, &backend);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QApplication::setActiveWindow(&main);
        QTRY_VERIFY(main.isActiveWindow());
        main.Sheet1()->setCurrentIndex(CQelCorvane2ndDlg::SHEET1_PAGE_WLAN);
        CQELPageWLanAdvConnectDevice *device = main.WlanPage()->DeviceDialog();

        bool boxShown = false, cancelIgnored = false, tabsInBox = true, boxClosed = false;
        bool deviceKept = false, backInDevice = false, tabIgnored = false, deviceClosed = false;
        QString where;
        msgbox::Answer answer = msgbox::Answer::Yes;
        QTimer::singleShot(300, device, [&] {
            QWidget *before = QApplication::focusWidget();
            QTimer poll;
            connect(&poll, &QTimer::timeout, device, [&] {
                auto *inner = main.findChild<QMessageBox *>();
                if (boxShown || !inner || !inner->isVisible())
                    return;
                boxShown = true;
                QTest::qWait(200);
                CaptionedDialog *frame = nullptr;
                for (QWidget *w = inner->parentWidget(); w && !frame; w = w->parentWidget())
                    frame = qobject_cast<CaptionedDialog *>(w);
                where = shownCentredSoon(QStringLiteral("wayland-message-over-device"), &main,
                                     frame ? static_cast<QWidget *>(frame) : inner);
                QSignalSpy cancelled(device->CancelButton(), &QPushButton::clicked);
                click(device->CancelButton());
                cancelIgnored = cancelled.isEmpty() && device->isVisible();
                for (int i = 0; i < 3; ++i) {
                    if (QWidget *focus = QApplication::focusWidget())
                        QTest::keyClick(focus, Qt::Key_Tab);
                    tabsInBox = tabsInBox && inner->isAncestorOf(QApplication::focusWidget());
                }
                if (QWidget *focus = QApplication::focusWidget())
                    QTest::keyClick(focus, Qt::Key_Escape);
                boxClosed = !inner->isVisible();
                if (!boxClosed)
                    inner->reject();
            });
            poll.start(20);
            answer = msgbox::show(device, QStringLiteral("The port did not open."), msgbox::Icon::Error,
                                  msgbox::Buttons::OkCancel);
            poll.stop();
            deviceKept = device->isVisible();
            backInDevice = QApplication::focusWidget() == before && device->isAncestorOf(before);
            QTabBar *tabs = main.Sheet1()->tabBar();
            click(tabs, tabs->tabRect(CQelCorvane2ndDlg::SHEET1_PAGE_LAN).center());
            tabIgnored = main.Sheet1()->currentIndex() == CQelCorvane2ndDlg::SHEET1_PAGE_WLAN;
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Escape);
            deviceClosed = !device->isVisible();
            if (!deviceClosed)
                device->reject();
        });
        QCOMPARE(device->exec(), int(CQELPageWLanAdvConnectDevice::RESULT_CANCELLED));
        QVERIFY(boxShown);
        QVERIFY2(where.isEmpty(), qPrintable(where));
        QVERIFY(cancelIgnored);
        QVERIFY(tabsInBox);
        QVERIFY(boxClosed);
        QCOMPARE(int(answer), int(msgbox::Answer::Cancel));
        QVERIFY(deviceKept);
        QVERIFY(backInDevice);
        QVERIFY(tabIgnored);
        QVERIFY(deviceClosed);
    }

    // The WLAN page's other dialogs, made as the page makes them (owned by
    // the page), open over the window's middle the same way, take the
    // keyboard and close with Escape; one the window cannot hold whole
    // opens as a window of its own rather than cut off.
    void wlanDialogOverTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("laidOver");
        QTest::newRow("password") << QStringLiteral("password") << true;
        QTest::newRow("address") << QStringLiteral("address") << true;
        // Wider than the window: a window of its own, shown whole.
        QTest::newRow("networks") << QStringLiteral("networks") << false;
    }

    void wlanDialogOverTheWindow()
    {
        QFETCH(QString, kind);
        QFETCH(bool, laidOver);
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        CQelCorvane2ndDlg main(nullptr, &backend);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QApplication::setActiveWindow(&main);
        QTRY_VERIFY(main.isActiveWindow());
        main.Sheet1()->setCurrentIndex(CQelCorvane2ndDlg::SHEET1_PAGE_WLAN);
        CQELPageWLanAdvSetting *page = main.WlanPage();

        std::unique_ptr<CaptionedDialog> dialog;
        if (kind == QLatin1String("password"))
            dialog = std::make_unique<CQELPageWLanPwSetting>(page, 0, QStringLiteral("secret"),
                                                             QStringLiteral("WPA Key"), 63);
        else if (kind == QLatin1String("address"))
            dialog = std::make_unique<CQELPageWLanAdvIpConfig>(page);
        else
            dialog = std::make_unique<CQELPageWLanAdvBssList>(page);

        bool seen = false, focusInside = false, escapeClosed = false;
        QString where;
        QTimer::singleShot(0, dialog.get(), [&] {
            seen = dialog->isVisible() && dialog->isWindow() == !laidOver;
            where = laidOver ? shownCentredSoon(QStringLiteral("wayland-wlan-") + kind, &main, dialog.get())
                             : shownWholeSoon(QStringLiteral("wayland-wlan-") + kind, dialog.get());
            if (!laidOver) {
                // A window of its own gets the keyboard as the compositor
                // activates it, which headless weston never does.
                QApplication::setActiveWindow(dialog.get());
                QTest::qWait(50);
            }
            focusInside = dialog->isAncestorOf(QApplication::focusWidget());
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Escape);
            escapeClosed = !dialog->isVisible();
            if (!escapeClosed)
                dialog->reject();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QVERIFY(seen);
        QVERIFY2(where.isEmpty(), qPrintable(where));
        QVERIFY(focusInside);
        QVERIFY(escapeClosed);
    }

    // Message boxes over the middle of the window, the tool's caption on
    // their bar. The keyboard starts on the default button (else the first),
    // Tab goes round the box's buttons only, Enter presses the button that
    // has the keyboard, Escape gives the box's escape answer; afterwards
    // the keyboard is back where it was.
    void messageBoxOverTheWindow_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("firstFocus"); // QMessageBox::StandardButton
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer"); // -1: the button that has the keyboard

        using B = msgbox::Buttons;
        using A = msgbox::Answer;
        QTest::newRow("ok, Enter") << int(B::Ok) << int(QMessageBox::Ok) << 0 << int(Qt::Key_Return) << int(A::Ok);
        QTest::newRow("ok, Escape") << int(B::Ok) << int(QMessageBox::Ok) << 0 << int(Qt::Key_Escape) << int(A::Ok);
        QTest::newRow("ok/cancel, Escape") << int(B::OkCancel) << int(QMessageBox::Ok) << 0 << int(Qt::Key_Escape)
                                           << int(A::Cancel);
        QTest::newRow("yes/no default no, Enter") << int(B::YesNoDefaultNo) << int(QMessageBox::No) << 0
                                                  << int(Qt::Key_Return) << int(A::No);
        QTest::newRow("yes/no default no, Escape") << int(B::YesNoDefaultNo) << int(QMessageBox::No) << 0
                                                   << int(Qt::Key_Escape) << int(A::No);
        QTest::newRow("yes/no/cancel, Tab, Enter") << int(B::YesNoCancel) << int(QMessageBox::Yes) << 1
                                                   << int(Qt::Key_Return) << -1;
        QTest::newRow("yes/no/cancel, Tab round, Enter") << int(B::YesNoCancel) << int(QMessageBox::Yes) << 3
                                                         << int(Qt::Key_Return) << int(A::Yes);
    }

    void messageBoxOverTheWindow()
    {
        QFETCH(int, buttons);
        QFETCH(int, firstFocus);
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(int, answer);

        FakeLanBackend backend;
        msgbox::setCaption(QStringLiteral("Corvane Tool"));
        CQelCorvane2ndDlg main(nullptr, &backend);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Headless weston has no keyboard to give the window: it counts as
        // active, as a desktop's window the user works in does.
        QApplication::setActiveWindow(&main);
        QTRY_VERIFY(main.isActiveWindow());
        QWidget *close = main.LanPage()->findChild<CButtonST *>(QStringLiteral("btnClose1161"));
        close->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), close);

        bool seen = false, overlay = false, tabsInside = true, keyClosed = false;
        QString where, caption;
        int focused = -1, pressed = -1;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &main, [&] {
            auto *inner = main.findChild<QMessageBox *>();
            if (seen || !inner || !inner->isVisible())
                return;
            seen = true;
            QTest::qWait(200);
            CaptionedDialog *frame = nullptr;
            for (QWidget *w = inner->parentWidget(); w && !frame; w = w->parentWidget())
                frame = qobject_cast<CaptionedDialog *>(w);
            overlay = frame && frame->Overlay() && !frame->isWindow() && frame->window() == &main;
            QWidget *shown = frame ? static_cast<QWidget *>(frame) : inner;
            const QString tag = QString::fromLatin1(QTest::currentDataTag()).toLower();
            where = shownCentredSoon(QStringLiteral("wayland-message-")
                                         + QString(tag).replace(QRegularExpression(QStringLiteral("[^a-z]+")),
                                                                QStringLiteral("-")),
                                     &main, shown);
            if (!frame) {
                inner->reject();
                return;
            }
            caption = frame->CaptionBar()->Text();
            auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            focused = (button && inner->isAncestorOf(button)) ? int(inner->standardButton(button)) : -1;
            for (int i = 0; i < tabs; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                tabsInside = tabsInside && inner->isAncestorOf(QApplication::focusWidget());
            }
            button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            pressed = button ? int(inner->standardButton(button)) : -1;
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key(key));
            keyClosed = !frame->isVisible();
            if (!keyClosed)
                frame->reject();
        });
        poll.start(20);
        const msgbox::Answer got = msgbox::show(&main, QStringLiteral("The printer did not answer."),
                                                msgbox::Icon::Warning, msgbox::Buttons(buttons));
        poll.stop();
        QVERIFY(seen);
        QVERIFY2(where.isEmpty(), qPrintable(where));
        QVERIFY(overlay);
        QCOMPARE(caption, QStringLiteral("Corvane Tool"));
        QCOMPARE(focused, firstFocus);
        QVERIFY(tabsInside);
        QVERIFY(keyClosed);
        if (answer < 0) {
            QVERIFY(pressed != firstFocus);
            const std::pair<int, msgbox::Answer> answers[] = {{QMessageBox::Yes, msgbox::Answer::Yes},
                {QMessageBox::No, msgbox::Answer::No}, {QMessageBox::Cancel, msgbox::Answer::Cancel}};
            for (const auto &[b, a] : answers)
                if (b == pressed)
                    QCOMPARE(int(got), int(a));
        } else {
            QCOMPARE(int(got), answer);
        }
        QTRY_COMPARE(QApplication::focusWidget(), close);
    }
};

QTEST_MAIN(TestWaylandPlacement)
#include "tst_waylandplacement.moc"
