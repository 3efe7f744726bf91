#include "WindowPositionGuard.h"

#include "DiagnosticLog.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if CORVANE_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>

namespace {

// Windows the window manager never places: pop-up lists, tool tips and the
// like are placed by the toolkit itself and are always where it thinks.
bool isManagedTopLevel(const QWidget *w)
{
    if (!w || !w->isWindow() || !w->isVisible())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop
        && !w->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

// The manager may still be placing a window when it is shown: look again
// a little later as well.
constexpr int SETTLE_MS = 150;

} // namespace

void WindowPositionGuard::InstallForApplication()
{
    static QPointer<WindowPositionGuard> installed;
    if (installed || !qApp)
        return;
    installed = new WindowPositionGuard(qApp);
    qApp->installEventFilter(installed);
}

std::optional<QPoint> WindowPositionGuard::ServerPosition(const QWindow *window)
{
#if CORVANE_HAVE_XCB
    if (!window || !window->handle())
        return std::nullopt;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    const auto cookie = xcb_translate_coordinates(connection, xcb_window_t(window->winId()), screen->root, 0, 0);
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint position(reply->dst_x, reply->dst_y);
    std::free(reply);
    // The toolkit counts in device-independent pixels.
    return window->devicePixelRatio() > 1.0 ? position / window->devicePixelRatio() : position;
#else
    Q_UNUSED(window);
    return std::nullopt;
#endif
}

bool WindowPositionGuard::Synchronise(QWidget *window)
{
    if (!isManagedTopLevel(window))
        return false;
    QWindow *handle = window->windowHandle();
    const std::optional<QPoint> actual = ServerPosition(handle);
    if (!actual || handle->position() == *actual)
        return false;
    // Only the stale case: the widget was told where the manager put the
    // window and the window handle missed it. A window the manager has not
    // placed yet (still where it was created) is left alone, or the repair
    // would pull it back there.
    if (window->geometry().topLeft() != *actual)
        return false;
    WriteLog("WindowPositionGuard::Synchronise : %s believed at (%d, %d), shown at (%d, %d)",
             qUtf8Printable(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                             : window->objectName()),
             handle->position().x(), handle->position().y(), actual->x(), actual->y());
    // Asking for the place the window already has: the manager leaves it
    // there and confirms it, which puts the toolkit right.
    handle->setPosition(*actual);
    return true;
}

bool WindowPositionGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
        if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow()) {
            QPointer<QWidget> guard(w);
            QTimer::singleShot(0, this, [guard] { Synchronise(guard); });
            if (event->type() != QEvent::Move)
                QTimer::singleShot(SETTLE_MS, this, [guard] { Synchronise(guard); });
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
