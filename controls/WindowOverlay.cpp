#include "WindowOverlay.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QWidget>

namespace {

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// The overlays shown, the last on top. Only the top one takes input in its
// window: an overlay opened over another (a message box over a dialog)
// holds off the one below as well.
QList<QPointer<QWidget>> &ShownOverlays()
{
    static QList<QPointer<QWidget>> shown;
    return shown;
}

// A child is modal to nobody: while an overlay is shown, this keeps the
// mouse and the keyboard from the rest of its window. Other windows (the
// drop-down lists of the overlay's own combo boxes among them) are left
// alone.
class InputBlocker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (IsInput(event->type()) && watched->isWidgetType()) {
            const QWidget *top = WindowOverlay::Topmost();
            auto *widget = static_cast<QWidget *>(watched);
            if (top && widget != top && !top->isAncestorOf(widget) && widget->window() == top->window())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<InputBlocker> g_blocker;

// The control a window would give the keyboard to when it opens: the one
// that had it last, else the first that Tab reaches.
QWidget *FirstFocus(QWidget *dialog, QWidget *last)
{
    if (last && last != dialog && dialog->isAncestorOf(last) && last->isVisible() && last->isEnabled())
        return last;
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        if (dialog->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy()
            && w->isVisible() && w->isEnabled())
            return w;
    }
    return dialog;
}

} // namespace

bool WindowOverlay::Wanted(const QWidget *owner)
{
    return owner && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

WindowOverlay *WindowOverlay::AttachIfWanted(QDialog *dialog, QWidget *owner, Placement placement)
{
    if (!dialog || !Wanted(owner))
        return nullptr;
    return new WindowOverlay(dialog, owner, std::move(placement));
}

WindowOverlay::WindowOverlay(QDialog *dialog, QWidget *owner, Placement placement)
    : QObject(dialog)
    , m_pDialog(dialog)
    , m_owner(owner)
    , m_placement(std::move(placement))
    , m_windowFlags(dialog->windowFlags())
{
    // Drawn over the window's own controls, so its whole area is painted.
    dialog->setAutoFillBackground(true);
    dialog->installEventFilter(this);
}

QPoint WindowOverlay::Centred(const QRect &windowRect, const QSize &dialogSize)
{
    return QPoint(windowRect.left() + windowRect.width() / 2 - dialogSize.width() / 2,
                  windowRect.top() + windowRect.height() / 2 - dialogSize.height() / 2);
}

void WindowOverlay::Prepare()
{
    if (!m_owner)
        return;
    QWidget *window = m_owner->window();
    if (!m_pDialog->isVisible()) {
        // A window gets the size its contents ask for when first shown,
        // and never less than they need; a child gets neither by itself.
        if (!m_bSized && !m_pDialog->testAttribute(Qt::WA_Resized))
            m_pDialog->adjustSize();
        m_bSized = true;
        m_pDialog->resize(m_pDialog->size().expandedTo(m_pDialog->minimumSizeHint()));
        if (m_pDialog->width() > window->width() || m_pDialog->height() > window->height()) {
            // One that the window cannot hold whole stays a window of its
            // own: the compositor places it, but it is not cut off.
            if (!m_pDialog->isWindow()) {
                m_pDialog->setParent(m_owner, m_windowFlags);
                m_pDialog->hide();
            }
            return;
        }
        // Moving the dialog into the window loses the control it has
        // chosen for the keyboard (a message box's default button).
        if (QWidget *chosen = m_pDialog->focusWidget(); chosen && m_pDialog->isAncestorOf(chosen))
            m_lastFocus = chosen;
        // A sub-window: Tab and Shift+Tab go round its own controls only.
        if (m_pDialog->parentWidget() != window || m_pDialog->windowType() != Qt::SubWindow) {
            m_pDialog->setParent(window, Qt::SubWindow);
            m_pDialog->hide(); // a child shows with its window otherwise
        }
    }
    Place();
}

bool WindowOverlay::IsLaidOver() const
{
    return !m_pDialog->isWindow();
}

void WindowOverlay::Place()
{
    const QWidget *window = m_pDialog->parentWidget();
    if (!window || m_pDialog->isWindow())
        return;
    const QRect area = window->rect();
    const QSize size = m_pDialog->size();
    QPoint at = m_placement ? m_placement(area, size) : Centred(area, size);
    // Inside the window where it fits; from its top-left corner where not.
    at.setX(qMax(0, qMin(at.x(), area.width() - size.width())));
    at.setY(qMax(0, qMin(at.y(), area.height() - size.height())));
    m_pDialog->move(at);
    m_pDialog->raise();
}

QWidget *WindowOverlay::Topmost()
{
    QList<QPointer<QWidget>> &shown = ShownOverlays();
    shown.removeAll(QPointer<QWidget>());
    return shown.isEmpty() ? nullptr : shown.last().data();
}

void WindowOverlay::Shown()
{
    if (m_bShown || m_pDialog->isWindow())
        return;
    m_bShown = true;
    QWidget *focus = QApplication::focusWidget();
    m_previousFocus = (focus && focus != m_pDialog && !m_pDialog->isAncestorOf(focus)) ? focus : nullptr;
    ShownOverlays().append(m_pDialog);
    if (!g_blocker) {
        g_blocker = new InputBlocker(qApp);
        qApp->installEventFilter(g_blocker);
    }
    m_pDialog->raise();
    FirstFocus(m_pDialog, m_lastFocus)->setFocus(Qt::ActiveWindowFocusReason);
}

void WindowOverlay::Hidden()
{
    if (!m_bShown)
        return;
    m_bShown = false;
    ShownOverlays().removeAll(QPointer<QWidget>(m_pDialog));
    if (!Topmost() && g_blocker) {
        qApp->removeEventFilter(g_blocker);
        delete g_blocker;
    }
    // The keyboard goes back where it was, as when a dialog window closes.
    QWidget *focus = QApplication::focusWidget();
    if (focus && m_pDialog->isAncestorOf(focus))
        m_lastFocus = focus;
    const bool focusWasInside = !focus || focus == m_pDialog || m_pDialog->isAncestorOf(focus);
    if (focusWasInside && m_previousFocus && m_previousFocus->isVisible() && m_previousFocus->isEnabled())
        m_previousFocus->setFocus(Qt::ActiveWindowFocusReason);
    m_previousFocus = nullptr;
}

bool WindowOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pDialog) {
        if (event->type() == QEvent::Show)
            Shown();
        else if (event->type() == QEvent::Hide)
            Hidden();
    }
    return QObject::eventFilter(watched, event);
}
