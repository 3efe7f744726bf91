/*
 * Gives a push button its own vector-drawn icons, a dotted focus mark and a press on Enter. An
 * icon number goes through SetIcon to ToolIcon, which lets one drawing helper paint a transparent
 * pixmap and wraps the result in a QIcon. The helpers share only the painter and the palette
 * constants, and each sets the pen and brush it depends on, so none relies on what was drawn
 * before. Key handling first checks the button's whole window for a default button before it
 * claims Enter.
 */
#include "CButtonST.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <algorithm>

namespace {

// The helpers' coordinates are written for a square of this size and the painter is not scaled, so
// changing this value alone would crop or shift the drawings.
constexpr int CANVAS = 64;
constexpr int FOCUS_INSET = 3;
const QColor kInk(58, 64, 74);
const QColor kAccent(235, 110, 20);
const QColor kBlue(40, 110, 200);
const QColor kGreen(40, 150, 70);
const QColor kRed(200, 50, 45);

QPen pen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawGear(QPainter &p)
{
    const QPointF c(32, 32);
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Sixteen steps of 22.5 degrees alternate between tooth tops and gaps. Step 0 runs from
        // -11.25 to 11.25 degrees at radius 28, step 1 from 11.25 to 33.75 at radius 21; the
        // shared angle makes the tooth's side a straight radial line.
        const qreal a0 = (i - 0.5) * M_PI / teeth;
        const qreal a1 = (i + 0.5) * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? 28 : 21;
        const QPointF p0 = c + QPointF(qCos(a0) * r, qSin(a0) * r);
        const QPointF p1 = c + QPointF(qCos(a1) * r, qSin(a1) * r);
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The hole is cut out of the path, not painted over, so the button's face shows through it.
    p.drawPath(gear.subtracted(hole));
}

void drawGlobe(QPainter &p)
{
    p.setPen(pen(kBlue, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 32), 26, 26);
    p.drawEllipse(QPointF(32, 32), 11, 26);
    p.drawLine(QPointF(6, 32), QPointF(58, 32));
    p.drawLine(QPointF(32, 6), QPointF(32, 58));
    // At 14 above or below the centre the ring spans about x 10 to 54, so 11 to 53 ends on its
    // stroke.
    p.drawLine(QPointF(11, 18), QPointF(53, 18));
    p.drawLine(QPointF(11, 46), QPointF(53, 46));
}

void drawMagnifier(QPainter &p)
{
    p.setPen(pen(kInk, 6));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QPointF(26, 26), 17, 17);
    p.setPen(pen(kAccent, 9));
    p.drawLine(QPointF(39, 39), QPointF(56, 56));
}

void drawCross(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(32, 32), 28, 28);
    p.setPen(pen(Qt::white, 7));
    p.drawLine(QPointF(21, 21), QPointF(43, 43));
    p.drawLine(QPointF(43, 21), QPointF(21, 43));
}

void drawSpeech(QPainter &p)
{
    // Two speech bubbles: one language, another language.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(4, 6, 36, 28), 6, 6);
    // The tail starts at y 32, inside the bubble that ends at 34, so the two join without a seam.
    QPolygonF tail1{QPointF(12, 32), QPointF(12, 42), QPointF(22, 32)};
    p.drawPolygon(tail1);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(24, 26, 36, 28), 6, 6);
    QPolygonF tail2{QPointF(52, 52), QPointF(52, 62), QPointF(42, 52)};
    p.drawPolygon(tail2);
    p.setPen(pen(Qt::white, 4));
    p.drawLine(QPointF(14, 16), QPointF(30, 16)); // lines of text
    p.drawLine(QPointF(14, 24), QPointF(26, 24));
    p.drawLine(QPointF(34, 36), QPointF(50, 36));
    p.drawLine(QPointF(34, 44), QPointF(46, 44));
}

void drawCheck(QPainter &p)
{
    p.setPen(pen(kGreen, 9));
    p.drawPolyline(QPolygonF{QPointF(10, 34), QPointF(26, 50), QPointF(54, 16)});
}

void drawPlug(QPainter &p)
{
    p.setPen(pen(kInk, 5));
    p.drawLine(QPointF(32, 44), QPointF(32, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Drawn after the cord so that the body covers the cord's rounded upper end.
    p.drawRoundedRect(QRectF(18, 22, 28, 24), 5, 5);
    p.setBrush(kAccent);
    p.drawRect(QRectF(22, 6, 6, 18));
    p.drawRect(QRectF(36, 6, 6, 18));
}

void drawFolder(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 175, 50));
    QPainterPath path;
    path.moveTo(6, 14);
    path.lineTo(24, 14);
    path.lineTo(30, 20);
    path.lineTo(58, 20);
    path.lineTo(58, 52);
    path.lineTo(6, 52);
    path.closeSubpath();
    p.drawPath(path);
}

void drawDisk(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(8, 8, 48, 48), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 8, 26, 16));
    p.drawRect(QRectF(16, 36, 32, 20));
}

void drawArrow(QPainter &p, bool down)
{
    // Into the printer (write) or out of it (read): an arrow over a tray.
    p.setPen(pen(kInk, 5));
    p.drawPolyline(QPolygonF{QPointF(8, 44), QPointF(8, 56), QPointF(56, 56), QPointF(56, 44)});
    p.setPen(pen(down ? kAccent : kGreen, 6));
    if (down) {
        p.drawLine(QPointF(32, 6), QPointF(32, 42));
        p.drawPolyline(QPolygonF{QPointF(20, 30), QPointF(32, 42), QPointF(44, 30)});
    } else {
        p.drawLine(QPointF(32, 42), QPointF(32, 6));
        p.drawPolyline(QPolygonF{QPointF(20, 18), QPointF(32, 6), QPointF(44, 18)});
    }
}

// A window with a default button gives Enter to that button wherever the
// focus is (the dialogs' OK); only a window without one lets the focused
// button take it.
bool windowHasDefaultButton(const QWidget *widget)
{
    // The search starts at the top-level window and goes through all nested children. The
    // visibility test keeps a default button on a hidden page from taking Enter away from the
    // focused button.
    const QList<QPushButton *> buttons = widget->window()->findChildren<QPushButton *>();
    return std::any_of(buttons.cbegin(), buttons.cend(),
                       [](const QPushButton *b) { return b->isDefault() && b->isVisible(); });
}

} // namespace

CButtonST::CButtonST(QWidget *parent)
    : QPushButton(parent)
{
    // The 64-pixel drawings are scaled down to this size when shown.
    setIconSize(QSize(ICON_SIZE, ICON_SIZE));
}

CButtonST::CButtonST(const QString &text, QWidget *parent)
    : CButtonST(parent)
{
    setText(text);
}

void CButtonST::SetIcon(const QIcon &icon)
{
    setIcon(icon);
}

void CButtonST::SetIcon(int toolIconId)
{
    setIcon(ToolIcon(toolIconId));
}

void CButtonST::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Auto-default and default buttons are left to QPushButton, which already clicks them on
    // Enter; handling them here is needed only when neither applies.
    if (enter && event->modifiers() == Qt::NoModifier && !autoDefault() && !isDefault()
        && !windowHasDefaultButton(this)) {
        // Holding Enter down gives one click. The repeats are still accepted below, so they do not
        // travel on to the parent widget.
        if (!event->isAutoRepeat())
            animateClick();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CButtonST::paintEvent(QPaintEvent *event)
{
    // The style paints the face first; dots drawn before it would be covered.
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    QPen dots(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
    p.setPen(dots);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the extra
    // 1. On a button 100 wide the dots run from x 3 to 96, leaving three pixels free on both
    // sides.
    p.drawRect(rect().adjusted(FOCUS_INSET, FOCUS_INSET, -FOCUS_INSET - 1, -FOCUS_INSET - 1));
}

void CButtonST::SetTooltipText(const QString &text)
{
    setToolTip(text);
}

QIcon CButtonST::ToolIcon(int toolIconId)
{
    QPixmap pm(CANVAS, CANVAS);
    // A new pixmap has undefined contents, so it must be cleared before the antialiased shapes
    // blend into it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (toolIconId) {
    case ICON_CONFIGURATION: drawGear(p); break;
    case ICON_LAUNCH_BROWSER: drawGlobe(p); break;
    case ICON_SEARCH: drawMagnifier(p); break;
    case ICON_CLOSE:
    case ICON_CANCEL: drawCross(p); break;
    case ICON_LANGUAGE: drawSpeech(p); break;
    case ICON_SAVE: drawCheck(p); break;
    case ICON_CONNECT: drawPlug(p); break;
    case ICON_OPEN_FILE: drawFolder(p); break;
    case ICON_SAVE_FILE: drawDisk(p); break;
    case ICON_READ: drawArrow(p, false); break;
    case ICON_WRITE: drawArrow(p, true); break;
    default: return QIcon();
    }
    // Painting has to end before the pixmap is copied into the icon. On the early return above,
    // the painter is destroyed before the pixmap because it was declared after it.
    p.end();
    return QIcon(pm);
}
