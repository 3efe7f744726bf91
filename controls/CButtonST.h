#pragma once

#include <QIcon>
#include <QPushButton>

// Icon button: a push button with an icon left of its text and a flat look
// until hovered. Icons are drawn by the tool itself, so they look the same
// on every platform and need no image files. The button with the keyboard
// focus shows it plainly and is pressed by Space, and by Enter where the
// window has no default button.
class CButtonST : public QPushButton
{
    Q_OBJECT
public:
    // The icons the pages ask for, by their resource numbers.
    enum ToolIconId {
        ICON_LAUNCH_BROWSER = 156,
        ICON_LANGUAGE = 162,
        ICON_CONFIGURATION = 164,
        ICON_SEARCH = 204,
        ICON_CLOSE = 207,
        ICON_SAVE = 1001,   // Save / OK
        ICON_CANCEL = 1002, // Cancel
        ICON_CONNECT = 1003,
        ICON_OPEN_FILE = 1004,
        ICON_SAVE_FILE = 1005,
        ICON_READ = 1006,
        ICON_WRITE = 1007,
    };

    explicit CButtonST(QWidget *parent = nullptr);
    explicit CButtonST(const QString &text, QWidget *parent = nullptr);

    void SetIcon(const QIcon &icon);
    // One of the ToolIconId numbers; an unknown number clears the icon.
    void SetIcon(int toolIconId);
    void SetTooltipText(const QString &text);

    // The icon for a ToolIconId; a null icon for an unknown number.
    static QIcon ToolIcon(int toolIconId);

    static constexpr int ICON_SIZE = 20;

protected:
    // Enter presses the button that has the focus, as Space does, in a
    // window without a default button.
    void keyPressEvent(QKeyEvent *event) override;
    // A dotted focus rectangle inside the face: the style's own mark is a
    // faint outline that keyboard users miss.
    void paintEvent(QPaintEvent *event) override;
};
