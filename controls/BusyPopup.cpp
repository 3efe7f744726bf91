/*
 * Lays out a framed busy indicator and centres the pop-up over its owner. Placement has two routes
 * sharing one formula, PlacementOver: an overlay, when AttachIfWanted supplies one, receives it as
 * a callback, and otherwise PlaceAndColour moves the window itself. Derived dialogs call
 * PlaceAndColour before showing and add their own lines through ContentLayout.
 */
#include "BusyPopup.h"

#include "CQELBusyProgressCtrl.h"
#include "FormParts.h"
#include "WindowOverlay.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

const QColor BusyPopup::FIRST_COLOR(255, 121, 64);
const QColor BusyPopup::SECOND_COLOR(255, 160, 64);

namespace {
constexpr int FRAME_PADDING = 8;
constexpr int MINIMUM_HEIGHT = 56;
} // namespace

BusyPopup::BusyPopup(QWidget *parent, const QString &text, int minimumWidth)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // On Wayland a child laid over the middle of the owner's window instead
    // (WindowOverlay).
    m_pOverlay = WindowOverlay::AttachIfWanted(this, parent, &BusyPopup::PlacementOver);
    setModal(true);
    QFrame *frame = AddBoxFrame(this);
    m_pContent = new QVBoxLayout(frame);
    m_pContent->setContentsMargins(FRAME_PADDING, FRAME_PADDING, FRAME_PADDING, FRAME_PADDING);
    m_pBusy = new CQELBusyProgressCtrl(frame);
    m_pBusy->setObjectName(QStringLiteral("busyIndicator1001"));
    m_pBusy->SetText(text);
    m_pBusy->SetColors(FIRST_COLOR, SECOND_COLOR);
    m_pContent->addWidget(m_pBusy);
    // Both margins plus 2 more, 18 pixels, so the indicator's size hint still fits inside the
    // frame.
    const int padding = 2 * FRAME_PADDING + 2;
    resize(qMax(minimumWidth, m_pBusy->sizeHint().width() + padding),
           qMax(MINIMUM_HEIGHT, m_pBusy->sizeHint().height() + padding));
}

bool BusyPopup::IsOverlay() const
{
    return m_pOverlay && m_pOverlay->IsLaidOver();
}

void BusyPopup::PlaceAndColour()
{
    // Prepared first, because the IsOverlay test that follows decides whether the pop-up is moved
    // as a window.
    if (m_pOverlay)
        m_pOverlay->Prepare();
    if (!IsOverlay()) {
        QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (owner)
            move(PlacementOver(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()), size()));
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            move(PlacementOver(screen->availableGeometry(), size()));
    }
    m_pBusy->SetColors(FIRST_COLOR, SECOND_COLOR);
}

QPoint BusyPopup::PlacementOver(const QRect &ownerClientScreenRect, const QSize &dialogSize)
{
    const QRect &r = ownerClientScreenRect;
    // An owner at (100, 100) of 800 x 600 and a dialog of 300 x 56 give x = 100 + 400 - 150 = 350
    // and y = 100 + 300 - 28 - 50 = 322.
    return QPoint(r.left() + r.width() / 2 - dialogSize.width() / 2,
                  r.top() + r.height() / 2 - dialogSize.height() / 2 - PLACEMENT_RAISE);
}

void BusyPopup::setVisible(bool visible)
{
    // Only the change from hidden to shown prepares the overlay; showing a visible pop-up again
    // leaves it as it is.
    if (visible && m_pOverlay && !isVisible())
        m_pOverlay->Prepare();
    QDialog::setVisible(visible);
}
