#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;
class QWindow;

// Keeps the toolkit's idea of where each top-level window lies equal to
// where the window manager really put it. Under an X11 window manager a
// window that the manager reparents and places can be left believing it
// sits at the screen's corner while it is shown elsewhere (its widget has
// the right place, its window handle keeps the corner); everything
// placed from it (dialogs centred over the main window, drop-down lists,
// in-place editors) then opens that far off. After a window is shown,
// activated or moved, its position is read back from the display server
// and, when it differs, handed to the toolkit again. Elsewhere (offscreen,
// Wayland, no window manager) nothing differs and nothing is done.
class WindowPositionGuard : public QObject
{
    Q_OBJECT
public:
    // Watches every top-level window of the application from now on; a
    // second call does nothing.
    static void InstallForApplication();

    // Where the display server has the window's client area, or nothing
    // where it cannot be asked (any platform but X11).
    static std::optional<QPoint> ServerPosition(const QWindow *window);

    // Compares and repairs one window now; true when it had to be repaired.
    static bool Synchronise(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
