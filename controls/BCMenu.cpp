/*
 * Fills a menu from kLanguageTable and translates between two numberings: the language index
 * callers use and the command number each action carries as its data. The actions hold all the
 * state, so the lookups walk them comparing that data and find nothing until BuildLanguageMenu has
 * run. A choice leaves as commandTriggered with the command, not the index.
 */
#include "BCMenu.h"

#include "LanguageTable.h"

#include <QScreen>

#include <algorithm>


BCMenu::BCMenu(QWidget *parent)
    : QMenu(parent)
{
}

void BCMenu::BuildLanguageMenu(int currentIndex)
{
    // Deletes the actions of an earlier build, so a rebuild does not list the languages twice.
    clear();
    // No exclusive action group: that would draw radio dots, and the menu
    // shows a check mark; CheckLanguage keeps exactly one item checked.
    for (const LanguageEntry &e : kLanguageTable) {
        QAction *action = addAction(QString::fromUtf8(e.szNativeName));
        action->setCheckable(true);
        action->setData(e.nCommand);
        const int command = e.nCommand;
        connect(action, &QAction::triggered, this, [this, command] { emit commandTriggered(command); });
    }
    CheckLanguage(currentIndex);
}

void BCMenu::CheckLanguage(int index)
{
    if (index < 0 || index >= LANGUAGE_COUNT)
        index = LANGUAGE_ENGLISH;
    const int command = LanguageCommandFromIndex(index);
    for (QAction *action : actions())
        action->setChecked(action->data().toInt() == command);
}

int BCMenu::CheckedLanguage() const
{
    for (QAction *action : actions())
        if (action->isChecked())
            return LanguageIndexFromCommand(action->data().toInt());
    return -1;
}

QAction *BCMenu::ActionForCommand(int command) const
{
    for (QAction *action : actions())
        if (action->data().toInt() == command)
            return action;
    return nullptr;
}

QPoint BCMenu::PositionAt(const QWidget *button) const
{
    const QSize size = sizeHint();
    const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
    QPoint pos = anchor.bottomLeft() + QPoint(0, 1);
    const QScreen *screen = button->screen();
    if (!screen)
        return pos;
    const QRect room = screen->availableGeometry();
    // bottom() is the last usable row, hence the + 1. With rows 0..1079, a 100 pixel menu at y
    // 1041 would end at 1141 > 1080, so it goes above if it fits there.
    if (pos.y() + size.height() > room.bottom() + 1 && anchor.top() - size.height() >= room.top())
        pos.setY(anchor.top() - size.height());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the menu is wider than the screen.
    pos.setX(std::clamp(pos.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    return pos;
}
