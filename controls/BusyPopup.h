#pragma once

#include <QColor>
#include <QDialog>

class CQELBusyProgressCtrl;
class QVBoxLayout;
class WindowOverlay;

// The captionless bordered pop-up with an animated busy indicator that the
// search and waiting dialogs share: its frame, the indicator's two colours
// and its place over the middle of the owner's window.
class BusyPopup : public QDialog
{
    Q_OBJECT
public:
    static const QColor FIRST_COLOR;  // RGB 255,121,64
    static const QColor SECOND_COLOR; // RGB 255,160,64
    static constexpr int PLACEMENT_RAISE = 50;

    CQELBusyProgressCtrl *BusyIndicator() const { return m_pBusy; }
    // Laid over the owner's window as a child of it rather than a window of
    // its own (on Wayland, where no program places its windows).
    bool IsOverlay() const;

    // Over the middle of the owner's client area, PLACEMENT_RAISE pixels
    // higher (halves round down); the dialog keeps its size.
    static QPoint PlacementOver(const QRect &ownerClientScreenRect, const QSize &dialogSize);

    // On Wayland: laid into the owner's window before it shows.
    void setVisible(bool visible) override;

protected:
    // A modal pop-up showing `text` beside the indicator, at least
    // `minimumWidth` pixels wide.
    BusyPopup(QWidget *parent, const QString &text, int minimumWidth);

    // Moves the pop-up over its owner's window (the screen without one) and
    // gives the indicator its colours.
    void PlaceAndColour();
    // Where further lines go, under the indicator.
    QVBoxLayout *ContentLayout() const { return m_pContent; }

private:
    CQELBusyProgressCtrl *m_pBusy = nullptr;
    QVBoxLayout *m_pContent = nullptr;
    WindowOverlay *m_pOverlay = nullptr;
};
