// The window as a Wayland client of weston (tests/support/run-under-weston):
// there no program places its windows and none learns where it is, so the
// search and waiting pop-ups are laid over the middle of the window they
// belong to, as children of it, and keep the window's own controls from the
// mouse and the keyboard while they are up. With CORVANE_SCREENSHOT_DIR set
// the compositor's picture of each is saved there, to look at.

#include "BusyPopup.h"
#include "CButtonST.h"
#include "CQELPageBasicSetting.h"
#include "CQELSearchDlg.h"
#include "CQELWaitingDlg.h"
#include "CQelCorvane2ndDlg.h"
#include "FakeLanBackend.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The compositor's picture of the screen, into CORVANE_SCREENSHOT_DIR/NAME.png.
void screenshot(const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTemporaryDir scratch;
    QProcess shooter;
    shooter.setWorkingDirectory(scratch.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    while (shooter.state() != QProcess::NotRunning)
        QTest::qWait(20);
    const QStringList shots = QDir(scratch.path()).entryList({QStringLiteral("*.png")});
    if (!shots.isEmpty())
        QFile::copy(QDir(scratch.path()).filePath(shots.first()), QDir(dir).filePath(name + QStringLiteral(".png")));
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
void click(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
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
};

QTEST_MAIN(TestWaylandPlacement)
#include "tst_waylandplacement.moc"
