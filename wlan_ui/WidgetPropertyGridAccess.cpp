/*
 * Forwards the WLAN logic's grid calls to a PropertyGrid widget held through a QPointer, which
 * turns null by itself once the widget is destroyed. Every forwarding method therefore tests the
 * pointer first: without a grid, changes are dropped silently and queries answer with a neutral
 * value. Nothing is cached here, so each query reads the widget's current state.
 */
#include "WidgetPropertyGridAccess.h"

using wlanui::ItemKind;

// Takes no ownership; a null grid is accepted and behaves like a destroyed one.
WidgetPropertyGridAccess::WidgetPropertyGridAccess(PropertyGrid *grid)
    : m_grid(grid)
{
}

void WidgetPropertyGridAccess::RemoveAll()
{
    if (m_grid)
        m_grid->RemoveAll();
}

void WidgetPropertyGridAccess::AddGroup(int groupId, const QString &label)
{
    if (m_grid)
        m_grid->AddGroup(groupId, label);
}

void WidgetPropertyGridAccess::AddItem(int groupId, const wlanui::ItemSpec &item)
{
    if (m_grid)
        m_grid->AddItem(groupId, item);
}

bool WidgetPropertyGridAccess::HasItem(int id) const
{
    return m_grid && m_grid->HasItem(id);
}

QList<int> WidgetPropertyGridAccess::ItemIds() const
{
    return m_grid ? m_grid->ItemIds() : QList<int>();
}

ItemKind WidgetPropertyGridAccess::Kind(int id) const
{
    // Plain is also the answer without a grid, so it doesn't prove that the item exists; HasItem
    // does.
    return m_grid ? m_grid->Kind(id) : ItemKind::Plain;
}

QString WidgetPropertyGridAccess::Label(int id) const
{
    return m_grid ? m_grid->Label(id) : QString();
}

QString WidgetPropertyGridAccess::Value(int id) const
{
    return m_grid ? m_grid->Value(id) : QString();
}

void WidgetPropertyGridAccess::SetValue(int id, const QString &text)
{
    if (m_grid)
        m_grid->SetValue(id, text);
}

QStringList WidgetPropertyGridAccess::Options(int id) const
{
    return m_grid ? m_grid->Options(id) : QStringList();
}

void WidgetPropertyGridAccess::SetOptions(int id, const QStringList &options)
{
    if (m_grid)
        m_grid->SetOptions(id, options);
}

int WidgetPropertyGridAccess::ChosenIndex(int id) const
{
    // Without a grid this is -1 while Options is empty, so check the index before using it on that
    // list.
    return m_grid ? m_grid->ChosenIndex(id) : -1;
}

bool WidgetPropertyGridAccess::IsShown(int id) const
{
    return m_grid && m_grid->IsShown(id);
}

void WidgetPropertyGridAccess::SetShown(int id, bool shown)
{
    if (m_grid)
        m_grid->SetShown(id, shown);
}

bool WidgetPropertyGridAccess::IsEnabled(int id) const
{
    return m_grid && m_grid->IsEnabled(id);
}

void WidgetPropertyGridAccess::SetEnabled(int id, bool enabled)
{
    if (m_grid)
        m_grid->SetEnabled(id, enabled);
}

bool WidgetPropertyGridAccess::IsModified(int id) const
{
    // False without a grid too, so ask about edits while the widget still exists.
    return m_grid && m_grid->IsModified(id);
}

void WidgetPropertyGridAccess::SetNote(int id, const QString &note)
{
    if (m_grid)
        m_grid->SetNote(id, note);
}

wlanui::ItemSpec WidgetPropertyGridAccess::Spec(int id) const
{
    // Goes through the grid's model, which must exist as long as the grid does: only the grid
    // pointer is tested.
    return m_grid ? m_grid->GridModel()->Spec(id) : wlanui::ItemSpec{};
}

QString WidgetPropertyGridAccess::Note(int id) const
{
    return m_grid ? m_grid->Note(id) : QString();
}
