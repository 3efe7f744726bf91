/*
 * Drives the tool's own widgets and its message box with key, mouse and menu events, then checks
 * the pixels, texts, focus and signals that result. The tests share no members and build their own
 * widgets, but they do share what belongs to the whole application: keyboard focus, clipboard, the
 * active popup or modal window and the message box caption. Tests that type or check focus
 * therefore show their window and wait for it first. Where a call waits for the user, a zero timer
 * is queued before it and gives the answer from inside the event loop.
 */
#include "BCMenu.h"
#include "CButtonST.h"
#include "CQELBusyProgressCtrl.h"
#include "CQELIPAddressCtrl.h"
#include "CQELStaticControl.h"
#include "CSplashScreenEx.h"
#include "CaptionedDialog.h"
#include "FormParts.h"
#include "LanguageTable.h"
#include "MaskedTextValidator.h"
#include "MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QMouseEvent>
#include <QPainter>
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

    void captionedDialogLook();

    void splashFlashesWithoutBlocking();
    void splashPictureAndText();

    void busyIndicatorRunsAndStops();
    void busyVariantsLookDifferent();

    void ipAddressText_data();
    void ipAddressText();
    void ipAddressTyping();
    void ipAddressFieldsAreNamedByLabelAndPart();
    void ipAddressKeySequences_data();
    void ipAddressKeySequences();
    void ipAddressPaste_data();
    void ipAddressPaste();
    void typingStopsAtTheByteLimit_data();
    void typingStopsAtTheByteLimit();

    void toolIcons();
    void focusedButtonIsMarkedAndPressedByKeys();
    void messageBoxCaptionAndButtons();
    void messageBoxEnterTakesTheDefault_data();
    void messageBoxEnterTakesTheDefault();

    void languageMenu();
};

// ---- caption bar ----

void TestControls::bandColor_data()
{
    // The rows fit full - floor(full * (width - x)² / width²) for each channel, so it is the part
    // taken away from orange that is rounded down. At 100 of 381 the red loses 249 * 281² / 381² =
    // 135.4, taken as 135, which leaves 114.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("expected");
    // Golden values: black at the left edge, orange (249, 117, 10) at the
    // right, quadratic in between, channels rounded down.
    QTest::newRow("left edge black") << 0 << 381 << QColor(0, 0, 0);
    QTest::newRow("a quarter in") << 100 << 381 << QColor(114, 54, 5);
    QTest::newRow("half way") << 64 << 128 << QColor(187, 88, 8);
    QTest::newRow("last strip of 128") << 127 << 128 << QColor(249, 117, 10);
    // x may equal the width: nothing is taken away there and the full orange results.
    QTest::newRow("right edge full") << 300 << 300 << QColor(249, 117, 10);
    // 249 * 5000^2 does not fit 32 bits: must not wrap.
    QTest::newRow("wide screen") << 2500 << 5000 << QColor(187, 88, 8);
    // A width of zero has to give black and must not reach the division by the width.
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
    QTest::addColumn<int>("x");
    QTest::addColumn<QColor>("expected");
    // Strips of width/128 pixels (at least 1) are laid from the right edge;
    // a strip takes the colour of its left edge; the rest at the left is black.
    QTest::newRow("100: right edge") << 100 << 99 << QColor(249, 117, 10);
    QTest::newRow("100: middle") << 100 << 50 << QColor(187, 88, 8);
    QTest::newRow("100: last strip") << 100 << 1 << QColor(5, 3, 1);
    QTest::newRow("100: rest black") << 100 << 0 << QColor(0, 0, 0);
    QTest::newRow("256: right edge") << 256 << 255 << QColor(249, 117, 10);
    // 256 / 128 gives strips of two pixels. Pixels 128 and 129 share the colour computed for 128,
    // which this row and the next check together.
    QTest::newRow("256: strip 128-129, left") << 256 << 128 << QColor(187, 88, 8);
    QTest::newRow("256: strip 128-129, right") << 256 << 129 << QColor(187, 88, 8);
    QTest::newRow("256: last strip") << 256 << 2 << QColor(4, 2, 1);
    QTest::newRow("256: rest black") << 256 << 1 << QColor(0, 0, 0);
    QTest::newRow("610: right edge") << 610 << 609 << QColor(249, 117, 10);
    // Strips here are 610 / 128 = 4 pixels wide with left edges at 606, 602 and so on down to 2.
    // Pixel 305 lies in the strip from 302 to 305 and takes the colour of 302, with red 186;
    // computed for 305 itself it would be 187.
    QTest::newRow("610: colour of the strip's left edge") << 610 << 305 << QColor(186, 88, 8);
    QTest::newRow("610: last strip") << 610 << 2 << QColor(2, 1, 1);
    // 152 strips of 4 pixels cover 608 of the 610 pixels, which leaves pixels 0 and 1 black.
    QTest::newRow("610: rest black") << 610 << 1 << QColor(0, 0, 0);
}

void TestControls::bandImageStripsAndEdges()
{
    QFETCH(int, width);
    QFETCH(int, x);
    QFETCH(QColor, expected);
    const QImage band = CQELStaticControl::RenderBand(QSize(width, 10));
    QCOMPARE(band.size(), QSize(width, 10));
    // The top and the bottom row are both compared, since the band changes from left to right and
    // not with the height.
    QCOMPARE(band.pixelColor(x, 0), expected);
    QCOMPARE(band.pixelColor(x, 9), expected);
}

// Puts two bars in one window and enables dragging on the upper one, so the same gesture can be
// tried with and without the setting.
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

    // Plays press, move and release as events sent straight to the widget, so the real mouse
    // pointer has no part in it. The global position is worked out once, before the window moves,
    // as a hand on a real mouse would see it.
    auto drag = [](QWidget *w, QPoint delta) {
        const QPointF local(10, 10);
        const QPointF global = w->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        // A move carries no button of its own; the held left button is passed in the button state,
        // which is what tells a drag from a plain move.
        QMouseEvent move(QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local + delta, global + delta, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    };
    // The bar without dragging goes first, while the window is still at its start position. The
    // second check then measures one drag alone.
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
    // The size is taken in pixels, not points, and a weight of 700 has to come out as Qt's bold.
    QCOMPARE(bar.TextFont().pixelSize(), 14);
    QCOMPARE(bar.TextFont().weight(), QFont::Bold);
    const QImage empty = bar.grab().toImage();
    // At a width of 300 the strips are 300 / 128 = 2 pixels wide, so pixel 299 belongs to the
    // strip that begins at 298 and has the colour of that position.
    QCOMPARE(empty.pixelColor(299, 12), CQELStaticControl::BandColorAt(300 - 300 / 128, 300));
    bar.SetTextColor(Qt::white);
    bar.SetText(QStringLiteral("<b>Title</b>"));
    const QImage titled = bar.grab().toImage();
    // Text starts 5 px in: the first pixels stay band, the text area changes.
    QCOMPARE(titled.pixelColor(0, 12), QColor(Qt::black));
    QVERIFY(titled != empty);
}

// The shared dialog look: white body, the title on the caption bar, and
// the bar moves the captionless dialog.
void TestControls::captionedDialogLook()
{
    // Checks the parts of the look together, because they depend on each other: without a window
    // frame, the caption bar is what shows the title and what the user drags.
    CaptionedDialog dialog;
    dialog.SetCaption(QStringLiteral("Network Configuration"));
    auto *layout = new QVBoxLayout(dialog.Body());
    layout->addWidget(new QLineEdit);
    QCOMPARE(dialog.Caption(), QStringLiteral("Network Configuration"));
    // The caption is also set as the window title, so a window without a frame still has a name
    // for the desktop.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Network Configuration"));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.CaptionBar()->DragsWindow());
    QCOMPARE(dialog.CaptionBar()->TextFont().pixelSize(), 14);
    QCOMPARE(dialog.CaptionBar()->TextFont().weight(), QFont::Bold);
    dialog.move(200, 150);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The whole title fits on the bar.
    QVERIFY(dialog.CaptionBar()->width() >= dialog.CaptionBar()->sizeHint().width());
    const QImage image = dialog.grab().toImage();
    // A point near the lower left corner of the body, 2 pixels in, where the line edit should not
    // cover the background. It is mapped to the dialog because the picture was taken of the whole
    // dialog.
    const QPoint bodyCorner = dialog.Body()->mapTo(&dialog, QPoint(2, dialog.Body()->height() - 3));
    QCOMPARE(image.pixelColor(bodyCorner), QColor(Qt::white));

    const QPoint start = dialog.pos();
    CQELStaticControl *bar = dialog.CaptionBar();
    const QPointF local(10, 8);
    const QPointF global = bar->mapToGlobal(local);
    const QPointF delta(25, 15);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent move(QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + delta, global + delta, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    QCOMPARE(dialog.pos(), start + QPoint(25, 15));

    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Rejected is also the result a dialog has before it is closed, so the check below that it is
    // hidden is what proves that Escape worked.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

// ---- character bubble ----

void TestControls::splashFlashesWithoutBlocking()
{
    QWidget owner;
    auto *edit = new QLineEdit(&owner);
    owner.resize(300, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The line edit must have the focus before the bubble appears; otherwise the later check could
    // not show that the bubble leaves it alone.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    // The owner is the parent and deletes the bubble, so it needs no delete here.
    auto *bubble = new CSplashScreenEx(&owner);
    QPixmap square(32, 32);
    square.fill(Qt::black);
    bubble->SetBitmap(square);
    // Both spies count through the whole test and are not reset, so the numbers below are running
    // totals.
    QSignalSpy hidden(bubble, &CSplashScreenEx::hiddenAfterFade);
    QSignalSpy shown(bubble, &CSplashScreenEx::fadedIn);
    bubble->CenterOn(owner.frameGeometry());
    bubble->Flash(QStringLiteral("A"), 100, 10, 100);
    // Returns at once, showing and still fading in; the focus stays put.
    QVERIFY(bubble->IsShowing());
    QVERIFY(bubble->Opacity() < 1.0);
    QCOMPARE(bubble->Text(), QStringLiteral("A"));
    QVERIFY(edit->hasFocus());
    // Two pixels of tolerance, because the centre of an even size is rounded to a whole pixel.
    QVERIFY((bubble->geometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!bubble->IsShowing(), 2000);
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(bubble->Opacity(), 0.0);

    // A second character while the first still shows: the same bubble
    // takes the new text and shows its whole moment again.
    bubble->Flash(QStringLiteral("B"), 100, 10, 100);
    // B has to be fully faded in before C follows, so that C really meets a bubble that is
    // showing.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 2000);
    bubble->Flash(QStringLiteral("C"), 100, 10, 100);
    QCOMPARE(bubble->Text(), QStringLiteral("C"));
    QVERIFY(bubble->IsShowing());
    QTRY_VERIFY_WITH_TIMEOUT(!bubble->IsShowing(), 2000);
    // Three flashes but two hides: C took over before B had faded out, so B's own hide is not
    // reported. Each of the three did fade in fully, which makes the other count 3.
    QCOMPARE(hidden.count(), 2);
    QCOMPARE(shown.count(), 3);
    QCOMPARE(owner.findChildren<CSplashScreenEx *>().size(), 1);

    // Show alone stays until hidden.
    bubble->Show(50);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 4, 2000);
    QCOMPARE(bubble->Opacity(), 1.0);
    QTest::qWait(100);
    QVERIFY(bubble->IsShowing());
    bubble->Hide(50);
    QTRY_VERIFY_WITH_TIMEOUT(!bubble->IsShowing(), 2000);
}

void TestControls::splashPictureAndText()
{
    CSplashScreenEx bubble;
    QVERIFY(bubble.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(bubble.testAttribute(Qt::WA_TransparentForMouseEvents));
    QPixmap square(32, 32);
    square.fill(Qt::black);
    bubble.SetBitmap(square, QColor(255, 0, 255)); // no magenta: the whole square shows
    QCOMPARE(bubble.size(), QSize(32, 32));
    // An empty mask means that Qt does not shape the window. Without magenta in the picture, no
    // mask should be set at all.
    QVERIFY(bubble.mask().isEmpty()); // not shaped at all
    const QImage blank = bubble.grab().toImage();
    QCOMPARE(blank.pixelColor(16, 16), QColor(Qt::black));

    QFont font;
    font.setPointSize(13);
    bubble.SetTextFont(font);
    bubble.SetTextColor(Qt::white);
    bubble.SetTextFormat(Qt::AlignCenter);
    bubble.SetText(QStringLiteral("W"));
    const QImage lettered = bubble.grab().toImage();
    int white = 0;
    int whiteInMiddle = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The threshold picks out the strokes of the letter and leaves out the dark grey that
            // smoothing puts at their edges.
            if (lettered.pixelColor(x, y).lightness() > 200) {
                ++white;
                if (x >= 6 && x < 26 && y >= 6 && y < 26)
                    ++whiteInMiddle;
            }
        }
    }
    QVERIFY(white > 0);
    // All light pixels have to lie in the middle 20 by 20 square, from 6 to 25 in both directions.
    // A letter aligned to one side would spill over and make the two counts differ.
    QCOMPARE(whiteInMiddle, white); // centred
    QCOMPARE(lettered.pixelColor(0, 0), QColor(Qt::black));

    // A magenta corner is cut out of the window's shape.
    QPixmap cut = square;
    QPainter p(&cut);
    p.fillRect(0, 0, 8, 8, QColor(255, 0, 255));
    // The painter has to let go of the pixmap before the bubble uses it.
    p.end();
    bubble.SetBitmap(cut, QColor(255, 0, 255));
    QVERIFY(!bubble.mask().contains(QPoint(2, 2)));
    QVERIFY(bubble.mask().contains(QPoint(20, 20)));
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
    // Showing the indicator does not start it; that takes a call to Start().
    QVERIFY(!busy.IsRunning());
    busy.Start();
    QVERIFY(busy.IsRunning());
    QTRY_VERIFY_WITH_TIMEOUT(busy.Frame() >= 2, 2000); // animates on its own
    busy.Stop();
    QVERIFY(!busy.IsRunning());
    const int frozen = busy.Frame();
    // Three frame intervals are long enough for a timer that is still running to change the frame
    // number.
    QTest::qWait(3 * CQELBusyProgressCtrl::FRAME_INTERVAL_MS);
    QCOMPARE(busy.Frame(), frozen);
}

void TestControls::busyVariantsLookDifferent()
{
    // Moves the indicators by hand with Step() and does not start them, so each frame can be
    // checked without depending on time. The first one is left at its default variant, which the
    // sweep checks rely on.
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
    // Each round notes the position and then steps, so entry 0 is the start, entry SWEEP_STEPS is
    // the far end and the last entry, 2 * SWEEP_STEPS, is back at the start.
    for (int i = 0; i <= 2 * CQELBusyProgressCtrl::SWEEP_STEPS; ++i) {
        lefts << sweep.ActiveRect().left();
        QCOMPARE(sweep.ActiveRect().width(), blockWidth);
        sweep.Step();
    }
    QVERIFY(lefts.at(CQELBusyProgressCtrl::SWEEP_STEPS) > lefts.first());
    QCOMPARE(lefts.last(), lefts.first()); // back where it started
    // Segments: grows from a fixed left edge, then restarts empty.
    const int left = segments.ActiveRect().left();
    // Starts below zero so that any width after the first step counts as growth.
    int previousWidth = -1;
    for (int i = 0; i < CQELBusyProgressCtrl::SEGMENT_COUNT; ++i) {
        segments.Step();
        QCOMPARE(segments.ActiveRect().left(), left);
        QVERIFY(segments.ActiveRect().width() > previousWidth);
        previousWidth = segments.ActiveRect().width();
    }
    // One step past the full bar empties it, so a cycle has SEGMENT_COUNT + 1 frames.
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

// ---- IP address control ----

void TestControls::ipAddressText_data()
{
    // Text that is not a complete address gives 0.0.0.0. No part of it is kept, not even the parts
    // that are valid.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "192.168.10.1" << "192.168.10.1";
    QTest::newRow("blanks around") << " 10.0.0.254 " << "10.0.0.254";
    QTest::newRow("three parts") << "10.0.0" << "0.0.0.0";
    QTest::newRow("five parts") << "1.2.3.4.5" << "0.0.0.0";
    QTest::newRow("above 255") << "1.2.3.256" << "0.0.0.0";
    QTest::newRow("negative") << "1.-2.3.4" << "0.0.0.0";
    QTest::newRow("letters") << "a.b.c.d" << "0.0.0.0";
    QTest::newRow("empty") << "" << "0.0.0.0";
}

void TestControls::ipAddressText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    CQELIPAddressCtrl ctrl;
    // Starts from an address that no row expects, so a control that ignored a bad text and kept
    // its old value would be noticed.
    ctrl.SetAddress({9, 9, 9, 9});
    ctrl.SetAddressText(text);
    QCOMPARE(ctrl.AddressText(), shown);
    const QStringList parts = shown.split(QLatin1Char('.'));
    const auto bytes = ctrl.GetAddress();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(bytes[i]), parts.at(i).toInt());
}

// Screen readers name each field by the label and which part it is.
void TestControls::ipAddressFieldsAreNamedByLabelAndPart()
{
    QWidget parent;
    auto *grid = new QGridLayout(&parent);
    // Uses the helper that builds the address rows, not a bare control, because the names and the
    // buddies come from the labels it creates.
    const AddressRows rows = AddAddressRows(grid, &parent, 0, 0);
    const struct {
        CQELIPAddressCtrl *control;
        const char *label;
    } cases[] = {{rows.pIpAddress, "IP Address:"}, {rows.pSubnetMask, "Subnet Mask:"}, {rows.pGateway, "GateWay:"}};
    for (const auto &c : cases) {
        QCOMPARE(c.control->accessibleName(), QLatin1String(c.label));
        // Fields are numbered from 0 in the code but from 1 for the listener: the first one is
        // called "IP Address: part 1 of 4".
        for (int i = 0; i < 4; ++i)
            QCOMPARE(c.control->Field(i)->accessibleName(),
                     QStringLiteral("%1 part %2 of 4").arg(QLatin1String(c.label)).arg(i + 1));
        // The label's buddy is the first field: its mnemonic goes there.
        bool buddied = false;
        for (auto *label : parent.findChildren<QLabel *>())
            buddied |= label->text() == QLatin1String(c.label) && label->buddy() == c.control->Field(0);
        QVERIFY2(buddied, c.label);
    }
}

// Works through one control without a reset, so each address expected below contains the results
// of the steps before it.
void TestControls::ipAddressTyping()
{
    CQELIPAddressCtrl ctrl;
    ctrl.SetAddress({192, 168, 10, 1});
    ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ctrl));
    QSignalSpy changed(&ctrl, &CQELIPAddressCtrl::addressChanged);

    // A field emptied by the user reads 0 at once, selected for typing over.
    QLineEdit *third = ctrl.Field(2);
    third->setFocus();
    third->selectAll();
    QTest::keyClick(third, Qt::Key_Backspace);
    QCOMPARE(third->text(), QStringLiteral("0"));
    QCOMPARE(third->selectedText(), QStringLiteral("0"));
    QCOMPARE(ctrl.AddressText(), QStringLiteral("192.168.0.1"));
    // One signal for the whole change: the short moment in which the field was empty is not
    // reported as an address of its own.
    QCOMPARE(changed.count(), 1);

    // Three digits move on to the next field; a number above 255 shows 255.
    QTest::keyClicks(third, QStringLiteral("300"));
    QCOMPARE(third->text(), QStringLiteral("255"));
    QVERIFY(ctrl.Field(3)->hasFocus());
    // '.' moves on as well, and never lands in a field.
    ctrl.Field(0)->setFocus();
    ctrl.Field(0)->selectAll();
    // The 7 replaces the selected 192. One digit does not move on by itself, so here it is the dot
    // that does.
    QTest::keyClicks(ctrl.Field(0), QStringLiteral("7."));
    QVERIFY(ctrl.Field(1)->hasFocus());
    QCOMPARE(ctrl.AddressText(), QStringLiteral("7.168.255.1"));
    // Letters are refused.
    QTest::keyClicks(ctrl.Field(1), QStringLiteral("x"));
    QCOMPARE(ctrl.AddressText(), QStringLiteral("7.168.255.1"));
}

// What a person types into the control, starting in the first field with its
// text selected, and the address that results.
void TestControls::ipAddressKeySequences_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("address");
    // After 192 the focus has already moved, so the dot typed next must do nothing. If it moved
    // again, the 168 would land in the third field.
    QTest::newRow("three digits then a dot") << "0.0.0.0" << "192.168.100.200" << "192.168.100.200";
    QTest::newRow("mask") << "0.0.0.0" << "255.255.255.0" << "255.255.255.0";
    QTest::newRow("short fields between long") << "0.0.0.0" << "10.231.0.120" << "10.231.0.120";
    QTest::newRow("over existing fields") << "192.168.1.1" << "10.0.0.1" << "10.0.0.1";
    QTest::newRow("without dots") << "0.0.0.0" << "192168100200" << "192.168.100.200";
    // Fields that are not reached keep their value: 7 and 8 replace the first two, while 3 and 4
    // stay.
    QTest::newRow("one dot moves one field") << "1.2.3.4" << "7.8" << "7.8.3.4";
    // 123 moves to the second field by itself and the first dot is absorbed. The second dot moves
    // on to the third field, where the 9 goes, and the skipped field keeps its 0.
    QTest::newRow("dot after an automatic move, then another")
        << "0.0.0.0" << "123..9" << "123.0.9.0";
    // There is no field after the fourth, so more dots leave both the address and the focus's
    // field as they are.
    QTest::newRow("dots in the last field") << "0.0.0.0" << "1.2.3.4..." << "1.2.3.4";
    QTest::newRow("above 255") << "0.0.0.0" << "300.1.1.1" << "255.1.1.1";
}

void TestControls::ipAddressKeySequences()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, address);
    CQELIPAddressCtrl ctrl;
    ctrl.SetAddressText(start);
    ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ctrl));
    ctrl.activateWindow();
    ctrl.Field(0)->setFocus();
    ctrl.Field(0)->selectAll();
    for (const QChar c : keys) {
        // Asks for the focus again before each key, as a keyboard would. Sending every key to the
        // first field would miss the automatic moves that this test is about.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, c.toLatin1());
    }
    QCOMPARE(ctrl.AddressText(), address);
}

// A whole dotted address pasted into any field fills all four fields;
// anything else pastes into the one field as text would.
void TestControls::ipAddressPaste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("address");
    QTest::newRow("first field") << "192.168.100.200" << 0 << "192.168.100.200";
    // Blanks around an address do no harm, and it fills all four fields from the first on, even
    // when pasted into the third.
    QTest::newRow("third field") << " 10.0.0.7 " << 2 << "10.0.0.7";
    // With three parts it is no address, and its dots do not fit a single field, so nothing
    // changes.
    QTest::newRow("not an address") << "1.2.3" << 1 << "9.9.9.9";
    QTest::newRow("part above 255") << "1.2.3.400" << 1 << "9.9.9.9";
    QTest::newRow("a number") << "42" << 1 << "9.42.9.9";
}

void TestControls::ipAddressPaste()
{
    QFETCH(QString, clipboard);
    QFETCH(int, field);
    QFETCH(QString, address);
    CQELIPAddressCtrl ctrl;
    ctrl.SetAddressText(QStringLiteral("9.9.9.9"));
    ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ctrl));
    QApplication::clipboard()->setText(clipboard);
    ctrl.Field(field)->setFocus();
    ctrl.Field(field)->selectAll();
    QTest::keyClick(ctrl.Field(field), Qt::Key_V, Qt::ControlModifier);
    // The message shows clipboard, address and field text together, which tells a clipboard that
    // did not take the text from a paste that went wrong.
    QVERIFY2(ctrl.AddressText() == address, qPrintable(QApplication::clipboard()->text() + "|" + ctrl.AddressText() + "|" + ctrl.Field(field)->text()));

    // The context menu's Paste does the same.
    ctrl.SetAddressText(QStringLiteral("9.9.9.9"));
    ctrl.Field(field)->selectAll();
    // Queued before the menu is opened so that it runs from the event loop while the menu is up,
    // even if sending the event does not return until the menu closes.
    QTimer::singleShot(0, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        bool found = false;
        for (QAction *action : menu->actions()) {
            if (CQELIPAddressCtrl::IsPasteAction(action)) {
                found = true;
                action->trigger();
            }
        }
        QVERIFY(found);
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), ctrl.Field(field)->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(ctrl.Field(field), &event);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(ctrl.AddressText(), address);
}

// ---- masked typing ----

// Typing stops where the text would take more bytes than the limit, however
// many positions the mask has; a longer text given to the edit may only
// get shorter.
void TestControls::typingStopsAtTheByteLimit_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // The mask would allow 16 characters, but the limit of 15 bytes is reached first.
    QTest::newRow("community, 17 letters") << QString(16, '*') << 15 << "" << QString(17, 'c') << QString(15, 'c');
    // Each of these letters takes two bytes: seven make 14, and an eighth would make 16, over the
    // limit of 15.
    QTest::newRow("community, two-byte letters")
        << QString(16, '*') << 15 << "" << QString(9, QChar(0xFC)) << QString(7, QChar(0xFC));
    // 13 letters of one byte and one of two make exactly 15, so the last letter finds no room.
    QTest::newRow("mixed up to the byte") << QString(16, '*') << 15 << "" << QString(13, 'a') + QChar(0xFC) + "b"
                                           << QString(13, 'a') + QChar(0xFC);
    QTest::newRow("no mask") << QString() << 31 << "" << QString(40, 'p') << QString(31, 'p');
    // The start is 16 bytes long, one too many, and is accepted as given. Backspace brings it to
    // 15, and the q is refused because it would make it 16 again.
    QTest::newRow("longer start shrinks") << QString(16, '*') << 15 << QString(16, 'z') << QString("\bq")
                                          << QString(15, 'z');
    // A limit of 0 means that bytes are not counted, so the five positions of the mask are what
    // stops the sixth digit.
    QTest::newRow("digits mask, no byte limit") << "ddddd" << 0 << "" << "123456" << "12345";
}

void TestControls::typingStopsAtTheByteLimit()
{
    QFETCH(QString, mask);
    QFETCH(int, maxBytes);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QLineEdit edit;
    edit.setValidator(new MaskedTextValidator(mask, maxBytes, &edit));
    // Allows for the longer of mask and start text. A line edit cuts text to its maximum length,
    // which would shorten an overlong start before the typing begins.
    if (!mask.isEmpty())
        edit.setMaxLength(int(qMax(mask.size(), start.size())));
    edit.setText(start);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    // Puts the cursor at the end without selecting, so that keys add to the start text and do not
    // replace it.
    edit.end(false);
    for (const QChar c : typed) {
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(&edit, Qt::Key_Backspace);
        } else {
            // A key carrying its character, as a keyboard layout delivers it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&edit, &press);
        }
    }
    QCOMPARE(edit.text(), result);
}

// ---- icon button ----

void TestControls::toolIcons()
{
    // Seven ids lead to six pictures. They are compared by their pixels at 32 by 32, so two ids
    // that mixed up the same picture would lower the count.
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
    // An unknown id removes the icon set before; the old one does not stay.
    button.SetIcon(999);
    QVERIFY(button.icon().isNull());
    QSignalSpy clicked(&button, &QPushButton::clicked);
    button.click();
    QCOMPARE(clicked.count(), 1);
}

void TestControls::focusedButtonIsMarkedAndPressedByKeys()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new CButtonST(QStringLiteral("Search"), &window);
    auto *second = new CButtonST(QStringLiteral("Close"), &window);
    for (CButtonST *b : {first, second}) {
        // Turned off so that Enter is handled by the button's own rule and not by what Qt does for
        // automatic default buttons in a dialog.
        b->setAutoDefault(false);
        layout->addWidget(b);
    }
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    second->setFocus();
    QTRY_VERIFY(second->hasFocus());
    // The same button is pictured before and after it gets the focus, so the difference can only
    // come from its state and not from its text.
    const QImage unfocused = first->grab().toImage();
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    const QImage focused = first->grab().toImage();
    // Inside the face, away from the style's own outline.
    const QRect face = focused.rect().adjusted(3, 3, -3, -3);
    QVERIFY2(focused.copy(face) != unfocused.copy(face), "the focused button looks like the others");

    // Enter and Space press the focused button only, once per key press.
    QSignalSpy firstClicked(first, &QPushButton::clicked);
    QSignalSpy secondClicked(second, &QPushButton::clicked);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        const int before = firstClicked.count();
        QTest::keyClick(first, key);
        QTRY_COMPARE(firstClicked.count(), before + 1);
    }
    QCOMPARE(secondClicked.count(), 0);
    // Disabled, it takes no key.
    first->setEnabled(false);
    QTest::keyClick(first, Qt::Key_Return);
    // The clicks above are waited for, so one could also come late here; the pause gives it time
    // to show up before the count is checked.
    QTest::qWait(50);
    QCOMPARE(firstClicked.count(), 3);

    // In a dialog with a default button, Enter stays that button's.
    QDialog dialog;
    auto *dialogLayout = new QVBoxLayout(&dialog);
    auto *ok = new CButtonST(QStringLiteral("OK"), &dialog);
    auto *cancel = new CButtonST(QStringLiteral("Cancel"), &dialog);
    ok->setDefault(true);
    // Cancel holds the focus but is not a default button, so this is the case where the button's
    // own Enter rule and the dialog's default button compete. OK has to win.
    cancel->setAutoDefault(false);
    dialogLayout->addWidget(ok);
    dialogLayout->addWidget(cancel);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    cancel->setFocus();
    QTRY_VERIFY(cancel->hasFocus());
    QTest::keyClick(cancel, Qt::Key_Return);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
}

// ---- language menu ----

void TestControls::languageMenu()
{
    BCMenu menu;
    menu.BuildLanguageMenu(9);
    const QList<QAction *> actions = menu.actions();
    // The names below are read by index up to LANGUAGE_COUNT, so the list has to grow together
    // with the language table.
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

    // The twelve languages have the numbers 0 to 11, so 12 is the first one outside and -1 the
    // nearest one below.
    menu.CheckLanguage(12); // outside the table: English
    QCOMPARE(menu.CheckedLanguage(), 0);
    menu.CheckLanguage(-1);
    QCOMPARE(menu.CheckedLanguage(), 0);

    QSignalSpy spy(&menu, &BCMenu::commandTriggered);
    // Triggers the entry through its command number and expects the signal to carry that same
    // number, which is what a receiver has to go by.
    menu.ActionForCommand(32785)->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 32785);
    // An unknown command gives a null pointer, so a caller must check before using the action.
    QVERIFY(!menu.ActionForCommand(1));
}

// The real box: the tool's caption (not the application's display name,
// which X11 would append to the main window's title), plain text, and the
// answer of the button pressed.
void TestControls::messageBoxCaptionAndButtons()
{
    // Applies to every box shown afterwards, not just to this one.
    msgbox::setCaption(QStringLiteral("Corvane Tool"));
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    // Has to be queued before show(), which returns only when the box is closed. The references
    // are good for that reason too: the variables outlive the wait.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::No)->click();
    });
    const msgbox::Answer answer = msgbox::show(nullptr, QStringLiteral("<b>Save?</b>"), msgbox::Icon::None,
                                               msgbox::Buttons::YesNo);
    QCOMPARE(answer, msgbox::Answer::No);
    QCOMPARE(title, QStringLiteral("Corvane Tool"));
    QCOMPARE(text, QStringLiteral("<b>Save?</b>"));
    // As plain text the tags appear as typed and the question is not turned bold, which also holds
    // for texts that contain a file name or other outside input.
    QCOMPARE(format, Qt::PlainText);
}

// Enter answers with the box's default button: Yes for an ordinary question,
// No where accepting would be a risk.
void TestControls::messageBoxEnterTakesTheDefault_data()
{
    QTest::addColumn<msgbox::Buttons>("buttons");
    QTest::addColumn<msgbox::Answer>("answer");
    QTest::newRow("yes/no") << msgbox::Buttons::YesNo << msgbox::Answer::Yes;
    QTest::newRow("yes/no, default no") << msgbox::Buttons::YesNoDefaultNo << msgbox::Answer::No;
    QTest::newRow("ok/cancel") << msgbox::Buttons::OkCancel << msgbox::Answer::Ok;
}

void TestControls::messageBoxEnterTakesTheDefault()
{
    QFETCH(msgbox::Buttons, buttons);
    QFETCH(msgbox::Answer, answer);
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The key goes to the box and not to one of its buttons, so the answer depends on which
        // button is the default.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(msgbox::show(nullptr, QStringLiteral("Continue?"), msgbox::Icon::Warning, buttons), answer);
}

// Creates a full QApplication, which widgets, the clipboard and the focus need.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
