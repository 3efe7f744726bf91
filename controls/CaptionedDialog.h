#pragma once

#include <QDialog>

class CButtonST;
class CQELStaticControl;
class QBoxLayout;
class QFrame;
class WindowOverlay;

// The tool's pop-up dialog look: no window caption, a thin border, a white
// client area, and the caption bar along the top showing the title in
// Verdana 14 bold, which moves the dialog when dragged. Subclasses lay out
// their controls on Body(). On Wayland a dialog with an owner is laid over
// the middle of the owner's window instead of opening as a window of its
// own (WindowOverlay).
class CaptionedDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int CAPTION_FONT_HEIGHT = 14;
    static constexpr int CAPTION_FONT_WEIGHT = 700;

    explicit CaptionedDialog(QWidget *parent = nullptr);

    // The title on the caption bar (and the window's title).
    void SetCaption(const QString &title);
    QString Caption() const;
    CQELStaticControl *CaptionBar() const { return m_pCaption; }
    QWidget *Body() const { return m_pBody; }
    // The overlay that lays the dialog over its owner's window, or nullptr
    // where the dialog is a window of its own.
    WindowOverlay *Overlay() const { return m_pOverlay; }

    void setVisible(bool visible) override;

protected:
    // Appends the dialog's "OK" (default button, accepts) and "Cancel"
    // (rejects) to 'row' and hands them back.
    void AddOkCancelButtons(QBoxLayout *row, CButtonST **ok, CButtonST **cancel);

private:
    CQELStaticControl *m_pCaption = nullptr;
    QWidget *m_pBody = nullptr;
    WindowOverlay *m_pOverlay = nullptr;
};
