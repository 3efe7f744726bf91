#pragma once

#include "GridItemDescription.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the WLAN page's logic needs of one property grid: groups of items,
// each item found by its id, with a value text, an option list, and shown and
// enabled states. The widget grid (controls/PropertyGrid, through the page)
// and MemoryPropertyGrid (tests, corvanectl) both provide it, so the builders,
// validators and change handlers run the same with or without a display.
namespace wlanui {

using ItemKind = GridItemKind;
using ItemSpec = GridItemDescription;

// Whether an item kind has a "..." button.
constexpr bool HasButton(ItemKind kind)
{
    return GridItemHasButton(kind);
}

class PropertyGridAccess
{
public:
    virtual ~PropertyGridAccess() = default;

    // Empties the grid.
    virtual void RemoveAll() = 0;
    // Appends a group; its items follow with AddItem.
    virtual void AddGroup(int groupId, const QString &label) = 0;
    // Appends an item to a group added before; shown and enabled. The value
    // given here is the one the item was built with: the grid draws the item
    // as modified (bold) while its value differs from it.
    virtual void AddItem(int groupId, const ItemSpec &item) = 0;

    virtual bool HasItem(int id) const = 0;
    // Every item id, group by group, item by item.
    virtual QList<int> ItemIds() const = 0;
    virtual ItemKind Kind(int id) const = 0;
    virtual QString Label(int id) const = 0;
    // The item as it was added, with its current value and note.
    virtual ItemSpec Spec(int id) const = 0;

    virtual QString Value(int id) const = 0;
    virtual void SetValue(int id, const QString &text) = 0;
    virtual QStringList Options(int id) const = 0;
    // Replaces the option list; the remembered choice is forgotten (-1).
    virtual void SetOptions(int id, const QStringList &options) = 0;
    // Position of the last option chosen in the list, -1 until one is.
    virtual int ChosenIndex(int id) const = 0;

    virtual bool IsShown(int id) const = 0;
    virtual void SetShown(int id, bool shown) = 0;
    virtual bool IsEnabled(int id) const = 0;
    virtual void SetEnabled(int id, bool enabled) = 0;
    virtual bool IsModified(int id) const = 0;
    // Marks an item's value with a note: why the value it was built with
    // lies outside what the item takes (a module's value beyond its limit,
    // shown as received). The grid shows the mark until the user changes
    // the value; empty unmarks it.
    virtual void SetNote(int id, const QString &note) = 0;
    // The note while it marks the value (the value is the one the item was
    // built with, not changed by the user since); else empty.
    virtual QString Note(int id) const = 0;
};

} // namespace wlanui
