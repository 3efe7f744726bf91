/*
 * Animates a progress track beside an optional caption. While the timer runs, each tick calls
 * Step, which advances the frame number and asks for a repaint; painting then derives everything
 * from that number, the variant and the track rectangle. Start and Stop touch only the timer, so a
 * restarted animation goes on from the frame where it stopped.
 */
#include "CQELBusyProgressCtrl.h"

#include <QPainter>
#include <QPaintEvent>

namespace {
constexpr int TRACK_MARGIN = 4;
constexpr int SWEEP_BLOCK_PERCENT = 25; // block width as share of the track
}

CQELBusyProgressCtrl::CQELBusyProgressCtrl(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setInterval(FRAME_INTERVAL_MS);
    connect(&m_timer, &QTimer::timeout, this, &CQELBusyProgressCtrl::Step);
}

void CQELBusyProgressCtrl::SetColors(const QColor &first, const QColor &second)
{
    m_first = first;
    m_second = second;
    update();
}

void CQELBusyProgressCtrl::SetVariant(Variant variant)
{
    m_variant = variant;
    // The variants count different periods, so a sweep frame such as 60 means nothing among the
    // segment frames 0 to 12.
    m_nFrame = 0;
    update();
}

void CQELBusyProgressCtrl::SetText(const QString &text)
{
    m_strText = text;
    // The size hint includes the caption's width, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void CQELBusyProgressCtrl::Start()
{
    m_timer.start();
}

void CQELBusyProgressCtrl::Stop()
{
    m_timer.stop();
    update();
}

void CQELBusyProgressCtrl::Step()
{
    // A sweep takes 80 frames, 3.2 seconds at 40 ms. Segments has 13 states, from no filled cell
    // to all 12, so the full row is shown for one frame before it empties.
    const int period = m_variant == Variant::Sweep ? 2 * SWEEP_STEPS : SEGMENT_COUNT + 1;
    m_nFrame = (m_nFrame + 1) % period;
    update();
}

QRect CQELBusyProgressCtrl::trackRect() const
{
    const QFontMetrics fm(font());
    // A caption 100 pixels wide reserves 112 and the track starts at 116. The same sum stands in
    // sizeHint and must stay in step with it.
    const int textWidth = m_strText.isEmpty() ? 0 : fm.horizontalAdvance(m_strText) + 3 * TRACK_MARGIN;
    return QRect(textWidth + TRACK_MARGIN, TRACK_MARGIN, qMax(1, width() - textWidth - 2 * TRACK_MARGIN),
                 qMax(1, height() - 2 * TRACK_MARGIN));
}

QRect CQELBusyProgressCtrl::ActiveRect() const
{
    const QRect track = trackRect();
    if (m_variant == Variant::Sweep) {
        // On a track 200 wide the block is 50 and travels 150. Frames 10 and 70 both give position
        // 10, an offset of 37; frame 40 puts the block flush with the right end.
        const int block = qMax(1, track.width() * SWEEP_BLOCK_PERCENT / 100);
        const int travel = track.width() - block;
        // Forth in the first half of the period, back in the second.
        const int pos = m_nFrame <= SWEEP_STEPS ? m_nFrame : 2 * SWEEP_STEPS - m_nFrame;
        return QRect(track.left() + travel * pos / SWEEP_STEPS, track.top(), block, track.height());
    }
    const int filled = qMin(m_nFrame, SEGMENT_COUNT);
    return QRect(track.left(), track.top(), track.width() * filled / SEGMENT_COUNT, track.height());
}

QSize CQELBusyProgressCtrl::sizeHint() const
{
    const QFontMetrics fm(font());
    const int textWidth = m_strText.isEmpty() ? 0 : fm.horizontalAdvance(m_strText) + 3 * TRACK_MARGIN;
    return QSize(textWidth + 200, qMax(24, fm.height() + 2 * TRACK_MARGIN));
}

void CQELBusyProgressCtrl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect track = trackRect();
    if (!m_strText.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(TRACK_MARGIN, 0, track.left() - 2 * TRACK_MARGIN, height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_strText);
    }
    p.fillRect(track, palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(track.adjusted(0, 0, -1, -1));

    const QRect active = ActiveRect();
    if (m_variant == Variant::Sweep) {
        // A block with soft edges in the second colour.
        QLinearGradient g(active.topLeft(), active.topRight());
        g.setColorAt(0.0, m_second);
        g.setColorAt(0.5, m_first);
        g.setColorAt(1.0, m_second);
        // Inset by one pixel so the block does not paint over the track's outline at either end.
        p.fillRect(active.adjusted(1, 1, -1, -1), g);
        return;
    }
    // Separate cells: filled ones in the first colour, the next one in the
    // second, the rest empty.
    const int cells = SEGMENT_COUNT;
    const int filled = qMin(m_nFrame, cells);
    for (int i = 0; i < cells; ++i) {
        // Multiplying before dividing spreads the remainder: 200 pixels give edges at 0, 16, 33,
        // 50 and so on, and the last cell ends exactly at 200.
        const int x0 = track.left() + track.width() * i / cells;
        const int x1 = track.left() + track.width() * (i + 1) / cells;
        const QRect cell(x0 + 2, track.top() + 2, qMax(1, x1 - x0 - 3), qMax(1, track.height() - 4));
        if (i < filled)
            p.fillRect(cell, m_first);
        else if (i == filled)
            p.fillRect(cell, m_second);
    }
}
