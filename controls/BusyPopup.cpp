#include "BusyPopup.h"

#include "CQELBusyProgressCtrl.h"
#include "FormParts.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

const QColor BusyPopup::FIRST_COLOR(255, 121, 64);
const QColor BusyPopup::SECOND_COLOR(255, 160, 64);

namespace {
constexpr int FRAME_PADDING = 8;
constexpr int MINIMUM_HEIGHT = 56;

// Wayland lets no program place its own windows: the compositor puts a new
// one where it likes (weston: anywhere on the screen, transient parent or
// not), and a window learns nothing of where it is. Over an owner there the
// pop-up is a child laid over the middle of the owner's window instead.
bool OverlaysOwner(const QWidget *parent)
{
    return parent && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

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
} // namespace

BusyPopup::BusyPopup(QWidget *parent, const QString &text, int minimumWidth)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    if (OverlaysOwner(parent)) {
        setParent(parent->window(), Qt::Widget);
        hide(); // a child shows with its window otherwise
        setAutoFillBackground(true);
        m_bOverlay = true;
    }
    setModal(true);
    QFrame *frame = AddBoxFrame(this);
    m_pContent = new QVBoxLayout(frame);
    m_pContent->setContentsMargins(FRAME_PADDING, FRAME_PADDING, FRAME_PADDING, FRAME_PADDING);
    m_pBusy = new CQELBusyProgressCtrl(frame);
    m_pBusy->setObjectName(QStringLiteral("busyIndicator1001"));
    m_pBusy->SetText(text);
    m_pBusy->SetColors(FIRST_COLOR, SECOND_COLOR);
    m_pContent->addWidget(m_pBusy);
    const int padding = 2 * FRAME_PADDING + 2;
    resize(qMax(minimumWidth, m_pBusy->sizeHint().width() + padding),
           qMax(MINIMUM_HEIGHT, m_pBusy->sizeHint().height() + padding));
}

void BusyPopup::PlaceAndColour()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (m_bOverlay && owner) {
        const QPoint at = PlacementOver(owner->rect(), size());
        move(qMax(0, at.x()), qMax(0, at.y()));
        raise();
    } else if (owner)
        move(PlacementOver(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()), size()));
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        move(PlacementOver(screen->availableGeometry(), size()));
    m_pBusy->SetColors(FIRST_COLOR, SECOND_COLOR);
}

QPoint BusyPopup::PlacementOver(const QRect &ownerClientScreenRect, const QSize &dialogSize)
{
    const QRect &r = ownerClientScreenRect;
    return QPoint(r.left() + r.width() / 2 - dialogSize.width() / 2,
                  r.top() + r.height() / 2 - dialogSize.height() / 2 - PLACEMENT_RAISE);
}

void BusyPopup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_bOverlay && !m_bBlocking) {
        // A child is modal to nobody: while shown it keeps the mouse and the
        // keyboard from the rest of the owner's window itself.
        qApp->installEventFilter(this);
        m_bBlocking = true;
        raise();
        if (!isAncestorOf(QApplication::focusWidget()))
            setFocus(Qt::PopupFocusReason);
    }
}

void BusyPopup::hideEvent(QHideEvent *event)
{
    if (m_bBlocking) {
        qApp->removeEventFilter(this);
        m_bBlocking = false;
    }
    QDialog::hideEvent(event);
}

bool BusyPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (m_bBlocking && IsInput(event->type()) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget != this && !isAncestorOf(widget) && widget->window() == window())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
