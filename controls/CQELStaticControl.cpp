/*
 * Paints a caption bar from a cached gradient image with the title drawn over it, and lets the bar
 * drag its window. SetBandText and resizeEvent only drop the cache; the next paintEvent renders it
 * again. A drag is first offered to the window system, and only if that declines do the mouse
 * handlers track it themselves, from the pointer and window positions saved at the press.
 */
#include "CQELStaticControl.h"

#include <QMouseEvent>
#include <QWindow>
#include <QPainter>
#include <QtGlobal>

CQELStaticControl::CQELStaticControl(QWidget *parent)
    : QWidget(parent)
    , m_textColor(Qt::white)
{
    // The band covers the whole widget on each paint, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CQELStaticControl::SetText(const QString &text)
{
    m_strText = text;
    update();
}

void CQELStaticControl::SetTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void CQELStaticControl::SetFontAttributes(int height, int weight, const QString &faceName)
{
    m_nFontHeight = height;
    m_nFontWeight = weight;
    m_strFaceName = faceName;
    update();
}

QFont CQELStaticControl::TextFont() const
{
    QFont f = font();
    // Height and weight count only together with a face name; without one the inherited font is
    // returned unchanged.
    if (!m_strFaceName.isEmpty()) {
        f.setFamilies({m_strFaceName});
        if (m_nFontHeight > 0)
            f.setPixelSize(m_nFontHeight);
        if (m_nFontWeight > 0)
            f.setWeight(static_cast<QFont::Weight>(qBound(1, m_nFontWeight, 1000)));
    }
    return f;
}

void CQELStaticControl::SetBandText(const QString &text)
{
    m_strBandText = text;
    // A null image no longer matches the widget's size, which is how paintEvent knows to render
    // again.
    m_band = QImage();
    update();
}

QColor CQELStaticControl::BandColorAt(int x, int width)
{
    if (width <= 0)
        return QColor(0, 0, 0);
    // 64-bit: F * (W - x)^2 outgrows 32 bits on wide screens.
    const qint64 w = width;
    // d is the distance from the right edge, and the colour falls off with its square. For width
    // 100, x = 50 gives red 249 - 249 * 2500 / 10000 = 187, x = 0 gives black and x = 100 the full
    // colour.
    const qint64 d = qBound<qint64>(0, w - x, w);
    auto channel = [&](qint64 full) { return int(full - full * d * d / (w * w)); };
    return QColor(channel(BAND_RED), channel(BAND_GREEN), channel(BAND_BLUE));
}

QImage CQELStaticControl::RenderBand(const QSize &size, const QString &bandText)
{
    // At least 1 x 1, so that QPainter always gets a valid image to draw on.
    QImage band(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    band.fill(Qt::black);
    const int w = size.width();
    const int h = band.height();
    // Width 1280 gives strips of 10 pixels, the last one painted at x = 10, leaving columns 0 to 9
    // black. Widths under 128 use strips of 1 pixel.
    const int s = qMax(1, w / 128);
    QPainter p(&band);
    // Strips from the right edge leftwards; what is left at the left stays black.
    int x = w;
    while (x > s) {
        x -= s;
        p.fillRect(x, 0, s, h, BandColorAt(x, w));
    }
    if (!bandText.isEmpty()) {
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, w - TEXT_LEFT_MARGIN, h), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   bandText);
    }
    return band;
}

QSize CQELStaticControl::sizeHint() const
{
    const QFontMetrics fm(TextFont());
    return QSize(fm.horizontalAdvance(m_strText) + 2 * TEXT_LEFT_MARGIN, fm.height() + 8);
}

void CQELStaticControl::resizeEvent(QResizeEvent *event)
{
    m_band = QImage();
    QWidget::resizeEvent(event);
}

void CQELStaticControl::paintEvent(QPaintEvent *)
{
    if (m_band.size() != size())
        m_band = RenderBand(size(), m_strBandText);
    QPainter p(this);
    p.drawImage(0, 0, m_band);
    if (m_strText.isEmpty())
        return;
    p.setFont(TextFont());
    p.setPen(m_textColor);
    // Plain text, one line: printers never reach here, but the title is
    // never parsed as markup either.
    p.drawText(rect().adjusted(TEXT_LEFT_MARGIN, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               m_strText);
}

void CQELStaticControl::mousePressEvent(QMouseEvent *event)
{
    if (m_bDragsWindow && event->button() == Qt::LeftButton) {
        // The window manager moves the window where there is one (it knows
        // where the window goes, keeps it on screen and tells the toolkit);
        // without one (a bare X server, the offscreen platform) the bar
        // moves the window itself.
        QWidget *moved = MovedWidget();
        // Only a real window has a handle to pass on. When the system takes the move, m_bDragging
        // stays false and the handlers below leave the events to QWidget.
        if (QWindow *handle = moved->isWindow() ? moved->windowHandle() : nullptr;
            handle && handle->startSystemMove()) {
            event->accept();
            return;
        }
        m_bDragging = true;
        // Global coordinates, because the bar itself moves under the pointer and local ones would
        // shift with it.
        m_dragStartGlobal = event->globalPosition().toPoint();
        m_windowStartPos = moved->pos();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

QWidget *CQELStaticControl::MovedWidget()
{
    // Climbs to the nearest window or sub-window, or to the topmost widget if it meets neither.
    QWidget *w = this;
    while (!w->isWindow() && w->windowType() != Qt::SubWindow && w->parentWidget())
        w = w->parentWidget();
    return w;
}

void CQELStaticControl::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging) {
        QWidget *moved = MovedWidget();
        QPoint to = m_windowStartPos + (event->globalPosition().toPoint() - m_dragStartGlobal);
        if (!moved->isWindow() && moved->parentWidget()) {
            // A dialog laid over its window stays inside it.
            const QSize room = moved->parentWidget()->size() - moved->size();
            // The lower bound is applied last, so a dialog larger than its parent sits at 0. In a
            // parent 800 wide, a 300 wide dialog has room 500: x = 620 becomes 500 and -20 becomes
            // 0.
            to = QPoint(qMax(0, qMin(to.x(), room.width())), qMax(0, qMin(to.y(), room.height())));
        }
        moved->move(to);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void CQELStaticControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bDragging && event->button() == Qt::LeftButton) {
        m_bDragging = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
