#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

// A small pop-up that fades in and out over another window: a picture (its
// transparent colour, if any, cuts the window's shape) with one line of text
// on it. It never takes the focus or the mouse, and never blocks: the fades
// and the pause between them run from the event loop.
class CSplashScreenEx : public QWidget
{
    Q_OBJECT
public:
    // owner: the window it shows over; it is deleted with it.
    explicit CSplashScreenEx(QWidget *owner = nullptr);

    // The picture gives the window its size.
    void SetBitmap(const QPixmap &picture, const QColor &transparent = QColor());
    QPixmap Bitmap() const { return m_picture; }
    void SetTextFont(const QFont &font);
    QFont TextFont() const { return m_font; }
    void SetTextColor(const QColor &color);
    QColor TextColor() const { return m_textColor; }
    void SetTextFormat(Qt::Alignment alignment);
    void SetText(const QString &text);
    QString Text() const { return m_text; }

    // Puts the window's centre on the centre of a rectangle (global).
    void CenterOn(const QRect &globalRect);

    // Fades in from fully transparent (or from where a fade-out stands).
    void Show(int fadeInMs);
    // Fades out, then hides.
    void Hide(int fadeOutMs);
    // Shows text for a moment: fade in, hold, fade out. Called again while
    // showing, it takes the new text and starts the moment over.
    void Flash(const QString &text, int fadeInMs, int holdMs, int fadeOutMs);

    // Visible, including while fading in or out.
    bool IsShowing() const { return isVisible(); }
    qreal Opacity() const { return m_opacity; }

signals:
    // The fade-in has ended: fully shown.
    void fadedIn();
    // The fade-out has ended and the window is hidden.
    void hiddenAfterFade();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Phase { Hidden, FadingIn, Holding, FadingOut };
    void fadeIn(int ms);
    void fadeTo(qreal target, int ms);
    void setOpacity(qreal opacity);
    void fadeFinished();

    QPixmap m_picture;
    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::white;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QVariantAnimation m_fade;
    QTimer m_hold;
    int m_fadeOutMs = 0;
    bool m_autoHide = false; // Flash: hide after the hold
    qreal m_opacity = 0.0;
    Phase m_phase = Phase::Hidden;
};
