#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QDialog;
class QWidget;

// Wayland lets no program place its own windows: the compositor puts a new
// one where it likes (weston: anywhere on the screen, transient parent or
// not), and a window learns nothing of where it is. A dialog with an owner
// is therefore laid over the owner's window there, as a child of it, where
// the tool itself decides its place: it behaves as a modal window would
// (the rest of the window takes no mouse or keyboard input meanwhile, the
// keyboard goes to the dialog and Tab stays within it, the control that had
// the keyboard before gets it back afterwards). Elsewhere nothing changes.
//
// The dialog calls Prepare() each time before it is shown (from its
// setVisible); the overlay follows the dialog's showing and hiding itself.
class WindowOverlay : public QObject
{
    Q_OBJECT
public:
    // Where the dialog goes in its window's client area, given that area
    // and the dialog's size.
    using Placement = std::function<QPoint(const QRect &windowRect, const QSize &dialogSize)>;

    // True where dialogs with this owner are laid over its window: an owner
    // and the Wayland platform.
    static bool Wanted(const QWidget *owner);

    // True while the dialog lies in its owner's window.
    bool IsLaidOver() const;

    // An overlay for `dialog` over `owner`'s window, or nullptr where none
    // is wanted. The overlay belongs to the dialog.
    static WindowOverlay *AttachIfWanted(QDialog *dialog, QWidget *owner, Placement placement = Centred);

    // Over the middle of the area (halves round down).
    static QPoint Centred(const QRect &windowRect, const QSize &dialogSize);

    // Into the owner's window as it is now (the owner may have been put in
    // another window since the dialog was made), sized on its first showing,
    // and placed. A dialog larger than the window stays (or becomes again)
    // a window of its own.
    void Prepare();
    // Places the dialog again (after its size changed), kept inside the
    // window where it fits.
    void Place();

    // The overlay that takes the input now, if any: the one shown last.
    static QWidget *Topmost();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowOverlay(QDialog *dialog, QWidget *owner, Placement placement);
    void Shown();
    void Hidden();

    QDialog *m_pDialog;
    QPointer<QWidget> m_owner;
    Placement m_placement;
    Qt::WindowFlags m_windowFlags; // the dialog's own, as a window
    QPointer<QWidget> m_previousFocus;
    // The dialog's own control that had (or was given) the keyboard last:
    // it gets it again at the next showing, as in a window.
    QPointer<QWidget> m_lastFocus;
    bool m_bShown = false;
    bool m_bSized = false;
};
