#pragma once

#include <QMenu>

// Pop-up menu of the tool. The language menu lists the twelve languages in
// their own names, checks the current one (English for an index outside
// 0..11) and reports the chosen item's command number.
class BCMenu : public QMenu
{
    Q_OBJECT
public:
    explicit BCMenu(QWidget *parent = nullptr);

    // Fills the menu with the twelve language items, each carrying its
    // command number as data, and checks the item of currentIndex.
    void BuildLanguageMenu(int currentIndex);
    // Moves the check mark; an index outside 0..11 checks English.
    void CheckLanguage(int index);
    // Index whose item carries the check mark; -1 if none.
    int CheckedLanguage() const;
    // The item with that command; nullptr when there is none.
    QAction *ActionForCommand(int command) const;
    // Where the menu opens for the button that pops it up: just below it,
    // left edges aligned, or just above it when the screen has no room
    // below. Never the mouse pointer: the button may have been pressed
    // from the keyboard or by a shortcut, with the pointer anywhere.
    QPoint PositionAt(const QWidget *button) const;

signals:
    // A language item was chosen (its command number).
    void commandTriggered(int command);
};
