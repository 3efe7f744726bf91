#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

// Caption bar: a black-to-orange band with a one-line title on top. The top
// bar of the main window also moves the borderless window when dragged.
class CQELStaticControl : public QWidget
{
    Q_OBJECT
public:
    // Full colour at the right edge of the band.
    static constexpr int BAND_RED = 249;
    static constexpr int BAND_GREEN = 117;
    static constexpr int BAND_BLUE = 10;
    static constexpr int TEXT_LEFT_MARGIN = 5;

    explicit CQELStaticControl(QWidget *parent = nullptr);

    void SetText(const QString &text);
    QString Text() const { return m_strText; }
    void SetTextColor(const QColor &color);
    QColor TextColor() const { return m_textColor; }
    // Font height in pixels, weight on the 100..900 scale (700 = bold) and
    // face. Without a face name the bar keeps its parent's font.
    void SetFontAttributes(int height, int weight, const QString &faceName);
    QFont TextFont() const;
    // Text drawn right-aligned into the band itself.
    void SetBandText(const QString &text);
    QString BandText() const { return m_strBandText; }

    // When on, a left-button drag on the bar moves the top-level window:
    // the window manager's move where there is one, else the bar's own. A
    // dialog laid over its window as a sub-window of it (Wayland) is moved
    // within that window instead.
    void SetDragsWindow(bool drags) { m_bDragsWindow = drags; }
    bool DragsWindow() const { return m_bDragsWindow; }

    // The band for a client size: black at the left, brightening towards
    // the full colour at the right, drawn in vertical strips of width/128.
    static QImage RenderBand(const QSize &size, const QString &bandText = QString());
    // Colour of the strip whose left edge is x in a band of the given width.
    static QColor BandColorAt(int x, int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The window, or the sub-window, that the bar belongs to.
    QWidget *MovedWidget();

    QString m_strText;
    QString m_strBandText;
    QColor m_textColor;
    int m_nFontHeight = 0;
    int m_nFontWeight = 0;
    QString m_strFaceName;
    QImage m_band; // drawn once per size, copied on every paint
    bool m_bDragsWindow = false;
    bool m_bDragging = false;
    QPoint m_dragStartGlobal;
    QPoint m_windowStartPos;
};
