/*
 * Holds a property grid in memory: hash tables find items by id, and a separate list keeps the
 * group order, which a hash does not. AddGroup has to come before AddItem for that group; from
 * then on the id alone is enough. For an unknown id the getters answer from a default Item (shown,
 * enabled, nothing chosen) and the setters do nothing. IsModified and Note both compare the
 * current value with the one stored by AddItem.
 */
#include "MemoryPropertyGrid.h"

namespace wlanui {

void MemoryPropertyGrid::RemoveAll()
{
    m_groupOrder.clear();
    m_groupLabels.clear();
    m_groupItems.clear();
    m_items.clear();
}

void MemoryPropertyGrid::AddGroup(int groupId, const QString &label)
{
    // Adding a known group again only changes its label; its place and its items stay.
    if (!m_groupLabels.contains(groupId))
        m_groupOrder.append(groupId);
    m_groupLabels.insert(groupId, label);
}

void MemoryPropertyGrid::AddItem(int groupId, const ItemSpec &item)
{
    // Item ids are unique across the whole grid, not per group, so a repeated id is dropped and
    // the first item stays.
    if (!m_groupLabels.contains(groupId) || m_items.contains(item.id))
        return;
    m_groupItems[groupId].append(item.id);
    // The value is stored twice: spec.value follows later changes, builtValue stays as the
    // reference for them.
    m_items.insert(item.id, Item{item, item.value});
}

QList<int> MemoryPropertyGrid::ItemIds() const
{
    QList<int> ids;
    for (int g : m_groupOrder)
        ids += m_groupItems.value(g);
    return ids;
}

ItemKind MemoryPropertyGrid::Kind(int id) const { return m_items.value(id).spec.kind; }
QString MemoryPropertyGrid::Label(int id) const { return m_items.value(id).spec.label; }
QString MemoryPropertyGrid::Value(int id) const { return m_items.value(id).spec.value; }

void MemoryPropertyGrid::SetValue(int id, const QString &text)
{
    auto it = m_items.find(id);
    if (it != m_items.end())
        it->spec.value = text;
}

QStringList MemoryPropertyGrid::Options(int id) const { return m_items.value(id).spec.options; }

void MemoryPropertyGrid::SetOptions(int id, const QStringList &options)
{
    auto it = m_items.find(id);
    if (it != m_items.end()) {
        it->spec.options = options;
        // The old position pointed into the list just replaced.
        it->chosen = -1;
    }
}

int MemoryPropertyGrid::ChosenIndex(int id) const { return m_items.value(id).chosen; }
bool MemoryPropertyGrid::IsShown(int id) const { return m_items.value(id).shown; }

void MemoryPropertyGrid::SetShown(int id, bool shown)
{
    auto it = m_items.find(id);
    if (it != m_items.end())
        it->shown = shown;
}

bool MemoryPropertyGrid::IsEnabled(int id) const { return m_items.value(id).enabled; }

void MemoryPropertyGrid::SetEnabled(int id, bool enabled)
{
    auto it = m_items.find(id);
    if (it != m_items.end())
        it->enabled = enabled;
}

bool MemoryPropertyGrid::IsModified(int id) const
{
    const auto it = m_items.constFind(id);
    return it != m_items.cend() && it->spec.value != it->builtValue;
}

bool MemoryPropertyGrid::Choose(int id, int position)
{
    auto it = m_items.find(id);
    if (it == m_items.end() || position < 0 || position >= it->spec.options.size())
        return false;
    // This must run before the value is overwritten. Picking the text already there keeps the
    // note; a different one erases it for good, even if the built value is picked again later.
    if (it->spec.value != it->spec.options.at(position))
        it->note.clear(); // the user's own value, as in the widget grid
    it->spec.value = it->spec.options.at(position);
    it->chosen = position;
    return true;
}

ItemSpec MemoryPropertyGrid::Spec(int id) const { return m_items.value(id).spec; }

void MemoryPropertyGrid::SetNote(int id, const QString &note)
{
    if (m_items.contains(id))
        m_items[id].note = note;
}

QString MemoryPropertyGrid::Note(int id) const
{
    const Item item = m_items.value(id);
    // SetValue leaves the stored note alone, so it is only hidden here and shows again once the
    // built value is back.
    return item.spec.value == item.builtValue ? item.note : QString();
}

} // namespace wlanui
