/*
 * Fades a picture with a line of text in and out from the event loop. One animation drives the
 * opacity, a single-shot timer measures the hold, and m_phase tells fadeFinished which fade has
 * just ended. Show and Flash share fadeIn and differ in m_autoHide, which decides whether the hold
 * timer starts and so leads on to Hide.
 */
#include "CSplashScreenEx.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>

namespace {
// Platforms without windows of their own (tests, screenshots) have no
// window opacity; the fade still runs, only the window does not dim.
bool windowOpacityWorks()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
} // namespace

CSplashScreenEx::CSplashScreenEx(QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                         | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_hold.setSingleShot(true);
    connect(&m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setOpacity(value.toReal()); });
    connect(&m_fade, &QVariantAnimation::finished, this, &CSplashScreenEx::fadeFinished);
    connect(&m_hold, &QTimer::timeout, this, [this] { Hide(m_fadeOutMs); });
}

void CSplashScreenEx::SetBitmap(const QPixmap &picture, const QColor &transparent)
{
    m_picture = picture;
    // A null picture measures 0 x 0; the window is kept at 1 x 1 at least.
    setFixedSize(picture.size().expandedTo(QSize(1, 1)));
    // Only a picture that has the transparent colour gets a shaped window.
    const QRegion shape = transparent.isValid() && !picture.isNull()
        ? QRegion(picture.createMaskFromColor(transparent, Qt::MaskInColor))
        : QRegion();
    // The region holds the pixels that differ from the transparent colour. If none are left, or no
    // pixel matched, the window stays rectangular and a mask from an earlier picture is dropped.
    if (!shape.isEmpty() && shape != QRegion(picture.rect()))
        setMask(shape);
    else
        clearMask();
    update();
}

void CSplashScreenEx::SetTextFont(const QFont &font)
{
    m_font = font;
    update();
}

void CSplashScreenEx::SetTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void CSplashScreenEx::SetTextFormat(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void CSplashScreenEx::SetText(const QString &text)
{
    m_text = text;
    update();
}

void CSplashScreenEx::CenterOn(const QRect &globalRect)
{
    // A 200 x 100 window centred on (500, 300) goes to (400, 250). The present size counts, so set
    // the picture first.
    move(globalRect.center() - QPoint(width() / 2, height() / 2));
}

void CSplashScreenEx::setOpacity(qreal opacity)
{
    // Kept even where the window cannot dim, because the next fade starts from this value.
    m_opacity = opacity;
    if (windowOpacityWorks())
        setWindowOpacity(opacity);
}

void CSplashScreenEx::fadeTo(qreal target, int ms)
{
    // Stopping a fade before its end does not emit finished, so an interrupted one never reaches
    // fadeFinished.
    m_fade.stop();
    // Turns round without a jump: a Show at opacity 0.4 during a fade-out runs from 0.4 to 1.0.
    m_fade.setStartValue(m_opacity);
    m_fade.setEndValue(target);
    m_fade.setDuration(qMax(1, ms));
    m_fade.start();
}

void CSplashScreenEx::Show(int fadeInMs)
{
    m_autoHide = false;
    fadeIn(fadeInMs);
}

void CSplashScreenEx::fadeIn(int fadeInMs)
{
    // A hold left from an earlier Flash would otherwise hide the new showing too soon.
    m_hold.stop();
    if (!isVisible()) {
        // Transparent before show(), or the window could appear at its old opacity for a moment.
        setOpacity(0.0);
        show();
        raise();
    }
    m_phase = Phase::FadingIn;
    fadeTo(1.0, fadeInMs);
}

void CSplashScreenEx::Hide(int fadeOutMs)
{
    m_hold.stop();
    if (!isVisible()) {
        m_phase = Phase::Hidden;
        return;
    }
    m_phase = Phase::FadingOut;
    fadeTo(0.0, fadeOutMs);
}

void CSplashScreenEx::Flash(const QString &text, int fadeInMs, int holdMs, int fadeOutMs)
{
    SetText(text);
    // Kept for later: the fade-out starts from the hold timer, long after this call has returned.
    m_fadeOutMs = fadeOutMs;
    m_hold.setInterval(qMax(0, holdMs));
    m_autoHide = true;
    fadeIn(fadeInMs);
}

void CSplashScreenEx::fadeFinished()
{
    switch (m_phase) {
    case Phase::FadingIn:
        m_phase = Phase::Holding;
        emit fadedIn();
        if (m_autoHide)
            m_hold.start();
        break;
    case Phase::FadingOut:
        m_phase = Phase::Hidden;
        hide();
        emit hiddenAfterFade();
        break;
    default:
        break;
    }
}

void CSplashScreenEx::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_picture.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawPixmap(0, 0, m_picture);
    if (m_text.isEmpty())
        return;
    p.setFont(m_font);
    p.setPen(m_textColor);
    p.drawText(rect(), int(m_alignment) | Qt::TextSingleLine, m_text);
}
