#include "BCMenu.h"
#include "CButtonST.h"
#include "CQELBusyProgressCtrl.h"
#include "CQELStaticControl.h"
#include "LanguageTable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void bandColor_data();
    void bandColor();
    void bandImageStripsAndEdges_data();
    void bandImageStripsAndEdges();
    void captionBarDragMovesOnlyWhenEnabled();
    void captionBarPaintsTitleOverBand();

    void busyIndicatorRunsAndStops();
    void busyVariantsLookDifferent();

    void toolIcons();

    void languageMenu();
};

// ---- caption bar ----

void TestControls::bandColor_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("expected");
    // F - F * (W - x)^2 / W^2 per channel, integer division.
    QTest::newRow("left edge black") << 0 << 381 << QColor(0, 0, 0);
    QTest::newRow("half way") << 64 << 128 << QColor(249 - 249 * 64 * 64 / (128 * 128),
                                                        117 - 117 * 64 * 64 / (128 * 128),
                                                        10 - 10 * 64 * 64 / (128 * 128));
    QTest::newRow("last strip of 128") << 127 << 128 << QColor(249 - 249 / 16384, 117 - 117 / 16384, 10 - 10 / 16384);
    QTest::newRow("right edge full") << 300 << 300 << QColor(249, 117, 10);
    // 249 * 5000^2 does not fit 32 bits: must not wrap.
    QTest::newRow("wide screen") << 2500 << 5000 << QColor(249 - 249 / 4, 117 - 117 / 4, 10 - 10 / 4);
    QTest::newRow("no width") << 0 << 0 << QColor(0, 0, 0);
}

void TestControls::bandColor()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(QColor, expected);
    QCOMPARE(CQELStaticControl::BandColorAt(x, width), expected);
}

void TestControls::bandImageStripsAndEdges_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("strip");
    QTest::newRow("narrow: 1 px strips") << 100 << 1;
    QTest::newRow("256: 2 px strips") << 256 << 2;
    QTest::newRow("610: 4 px strips, black rest") << 610 << 4;
}

void TestControls::bandImageStripsAndEdges()
{
    QFETCH(int, width);
    QFETCH(int, strip);
    const QImage band = CQELStaticControl::RenderBand(QSize(width, 10));
    QCOMPARE(band.size(), QSize(width, 10));
    // Strips are laid from the right edge: each strip is one colour, given
    // by its left edge.
    int x = width;
    int previousRed = 256;
    while (x > strip) {
        x -= strip;
        const QColor expected = CQELStaticControl::BandColorAt(x, width);
        for (int i = 0; i < strip; ++i)
            QCOMPARE(band.pixelColor(x + i, 5), expected);
        QVERIFY(expected.red() <= previousRed); // darker towards the left
        previousRed = expected.red();
    }
    // What is left at the left edge is black.
    for (int i = 0; i < x; ++i)
        QCOMPARE(band.pixelColor(i, 0), QColor(Qt::black));
    QCOMPARE(band.pixelColor(0, 9), QColor(Qt::black));
}

void TestControls::captionBarDragMovesOnlyWhenEnabled()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *top = new CQELStaticControl;
    auto *bottom = new CQELStaticControl;
    top->setFixedHeight(24);
    bottom->setFixedHeight(24);
    layout->addWidget(top);
    layout->addWidget(bottom);
    top->SetDragsWindow(true);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();

    auto drag = [](QWidget *w, QPoint delta) {
        const QPointF local(10, 10);
        const QPointF global = w->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent move(QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local + delta, global + delta, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    };
    drag(bottom, QPoint(40, 30));
    QCOMPARE(window.pos(), start);
    drag(top, QPoint(40, 30));
    QCOMPARE(window.pos(), start + QPoint(40, 30));
}

void TestControls::captionBarPaintsTitleOverBand()
{
    CQELStaticControl bar;
    bar.resize(300, 24);
    bar.SetFontAttributes(14, 700, QStringLiteral("Verdana"));
    QCOMPARE(bar.TextFont().pixelSize(), 14);
    QCOMPARE(bar.TextFont().weight(), QFont::Bold);
    const QImage empty = bar.grab().toImage();
    QCOMPARE(empty.pixelColor(299, 12), CQELStaticControl::BandColorAt(300 - 300 / 128, 300));
    bar.SetTextColor(Qt::white);
    bar.SetText(QStringLiteral("<b>Title</b>"));
    const QImage titled = bar.grab().toImage();
    // Text starts 5 px in: the first pixels stay band, the text area changes.
    QCOMPARE(titled.pixelColor(0, 12), QColor(Qt::black));
    QVERIFY(titled != empty);
}

// ---- busy indicator ----

void TestControls::busyIndicatorRunsAndStops()
{
    CQELBusyProgressCtrl busy;
    busy.SetColors(QColor(255, 121, 64), QColor(255, 160, 64));
    QCOMPARE(busy.FirstColor(), QColor(255, 121, 64));
    QCOMPARE(busy.SecondColor(), QColor(255, 160, 64));
    busy.resize(300, 30);
    busy.show();
    QVERIFY(!busy.IsRunning());
    busy.Start();
    QVERIFY(busy.IsRunning());
    QTRY_VERIFY_WITH_TIMEOUT(busy.Frame() >= 2, 2000); // animates on its own
    busy.Stop();
    QVERIFY(!busy.IsRunning());
    const int frozen = busy.Frame();
    QTest::qWait(3 * CQELBusyProgressCtrl::FRAME_INTERVAL_MS);
    QCOMPARE(busy.Frame(), frozen);
}

void TestControls::busyVariantsLookDifferent()
{
    CQELBusyProgressCtrl sweep;
    CQELBusyProgressCtrl segments;
    segments.SetVariant(CQELBusyProgressCtrl::Variant::Segments);
    QCOMPARE(segments.GetVariant(), CQELBusyProgressCtrl::Variant::Segments);
    for (auto *b : {&sweep, &segments}) {
        b->SetText(QStringLiteral("Search for"));
        b->resize(320, 30);
    }
    // Sweep: a block of constant width that travels right, then back.
    QList<int> lefts;
    const int blockWidth = sweep.ActiveRect().width();
    QVERIFY(blockWidth > 0);
    for (int i = 0; i <= 2 * CQELBusyProgressCtrl::SWEEP_STEPS; ++i) {
        lefts << sweep.ActiveRect().left();
        QCOMPARE(sweep.ActiveRect().width(), blockWidth);
        sweep.Step();
    }
    QVERIFY(lefts.at(CQELBusyProgressCtrl::SWEEP_STEPS) > lefts.first());
    QCOMPARE(lefts.last(), lefts.first()); // back where it started
    // Segments: grows from a fixed left edge, then restarts empty.
    const int left = segments.ActiveRect().left();
    int previousWidth = -1;
    for (int i = 0; i < CQELBusyProgressCtrl::SEGMENT_COUNT; ++i) {
        segments.Step();
        QCOMPARE(segments.ActiveRect().left(), left);
        QVERIFY(segments.ActiveRect().width() > previousWidth);
        previousWidth = segments.ActiveRect().width();
    }
    segments.Step();
    QCOMPARE(segments.ActiveRect().width(), 0);
    // Same frame, different picture.
    sweep.SetVariant(CQELBusyProgressCtrl::Variant::Sweep);
    segments.SetVariant(CQELBusyProgressCtrl::Variant::Segments);
    for (int i = 0; i < 5; ++i) {
        sweep.Step();
        segments.Step();
    }
    QVERIFY(sweep.grab().toImage() != segments.grab().toImage());
}

// ---- icon button ----

void TestControls::toolIcons()
{
    const int ids[] = {CButtonST::ICON_CONFIGURATION, CButtonST::ICON_LAUNCH_BROWSER, CButtonST::ICON_SEARCH,
                       CButtonST::ICON_CLOSE, CButtonST::ICON_LANGUAGE, CButtonST::ICON_SAVE,
                       CButtonST::ICON_CANCEL};
    QList<QImage> distinct;
    for (int id : ids) {
        const QIcon icon = CButtonST::ToolIcon(id);
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(id)));
        const QImage image = icon.pixmap(32, 32).toImage();
        if (!distinct.contains(image))
            distinct << image;
    }
    QCOMPARE(distinct.size(), 6); // Close and Cancel share the cross
    QVERIFY(CButtonST::ToolIcon(12345).isNull());

    CButtonST button(QStringLiteral("Search"));
    button.SetIcon(CButtonST::ICON_SEARCH);
    QVERIFY(!button.icon().isNull());
    button.SetIcon(999);
    QVERIFY(button.icon().isNull());
    QSignalSpy clicked(&button, &QPushButton::clicked);
    button.click();
    QCOMPARE(clicked.count(), 1);
}

// ---- language menu ----

void TestControls::languageMenu()
{
    BCMenu menu;
    menu.BuildLanguageMenu(9);
    const QList<QAction *> actions = menu.actions();
    QCOMPARE(actions.size(), LANGUAGE_COUNT);
    const QStringList names{"English", "Deutsch", "Français", "Español", "Italiano", "Polski",
                            "Magyar", "русский", "한국어", "日本語", "简体中文", "繁體中文"};
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        QCOMPARE(actions.at(i)->text(), names.at(i));
    QCOMPARE(menu.CheckedLanguage(), 9);
    int checked = 0;
    for (QAction *a : actions)
        checked += a->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);

    menu.CheckLanguage(12); // outside the table: English
    QCOMPARE(menu.CheckedLanguage(), 0);
    menu.CheckLanguage(-1);
    QCOMPARE(menu.CheckedLanguage(), 0);

    QSignalSpy spy(&menu, &BCMenu::commandTriggered);
    menu.ActionForCommand(32785)->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 32785);
    QVERIFY(!menu.ActionForCommand(1));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
