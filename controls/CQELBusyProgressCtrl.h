#pragma once

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>

// Animated busy indicator with a caption ("Search for", "Waiting for") on
// the left and a moving band in two colours on the right.
//
// Two variants that look clearly different:
//  - Sweep: a block sliding back and forth along the track (searching);
//  - Segments: a row of cells filling up one by one, then restarting
//    (connecting to a device).
class CQELBusyProgressCtrl : public QWidget
{
    Q_OBJECT
public:
    enum class Variant { Sweep, Segments };

    static constexpr int FRAME_INTERVAL_MS = 40;
    static constexpr int SEGMENT_COUNT = 12;
    static constexpr int SWEEP_STEPS = 40; // frames for one pass across

    explicit CQELBusyProgressCtrl(QWidget *parent = nullptr);

    // First colour: the moving block / filled cells; second: its trail.
    void SetColors(const QColor &first, const QColor &second);
    QColor FirstColor() const { return m_first; }
    QColor SecondColor() const { return m_second; }

    void SetVariant(Variant variant);
    Variant GetVariant() const { return m_variant; }

    void SetText(const QString &text);
    QString Text() const { return m_strText; }

    void Start();
    void Stop();
    bool IsRunning() const { return m_timer.isActive(); }

    // One animation frame; the timer calls it, tests may too.
    void Step();
    int Frame() const { return m_nFrame; }

    // Geometry of the moving part for the current frame, in widget
    // coordinates: the block (Sweep) or the filled cells (Segments).
    QRect ActiveRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect trackRect() const;

    QColor m_first{255, 121, 64};
    QColor m_second{255, 160, 64};
    Variant m_variant = Variant::Sweep;
    QString m_strText;
    QTimer m_timer;
    int m_nFrame = 0;
};
