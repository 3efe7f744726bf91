#include "WidgetPropertyGridAccess.h"

using GridKind = PropertyGrid::ItemKind;
using wlanui::ItemKind;

WidgetPropertyGridAccess::WidgetPropertyGridAccess(PropertyGrid *grid)
    : m_grid(grid)
{
}

GridKind WidgetPropertyGridAccess::ToGridKind(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Plain: return GridKind::Plain;
    case ItemKind::DropDown: return GridKind::DropDown;
    case ItemKind::MaskedText: return GridKind::MaskedText;
    case ItemKind::Password: return GridKind::Password;
    case ItemKind::Bss: return GridKind::Bss;
    case ItemKind::IpAddress: return GridKind::IpAddress;
    case ItemKind::File: return GridKind::File;
    }
    return GridKind::Plain;
}

ItemKind WidgetPropertyGridAccess::FromGridKind(GridKind kind)
{
    switch (kind) {
    case GridKind::Plain: return ItemKind::Plain;
    case GridKind::DropDown: return ItemKind::DropDown;
    case GridKind::MaskedText: return ItemKind::MaskedText;
    case GridKind::Password: return ItemKind::Password;
    case GridKind::Bss: return ItemKind::Bss;
    case GridKind::IpAddress: return ItemKind::IpAddress;
    case GridKind::File: return ItemKind::File;
    }
    return ItemKind::Plain;
}

PropertyGrid::ItemSpec WidgetPropertyGridAccess::ToGridSpec(const wlanui::ItemSpec &spec)
{
    PropertyGrid::ItemSpec s;
    s.id = spec.id;
    s.kind = ToGridKind(spec.kind);
    s.label = spec.label;
    s.value = spec.value;
    s.options = spec.options;
    s.mask = spec.mask;
    s.maxLength = spec.maxLength;
    s.description = spec.description;
    return s;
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
        m_grid->AddItem(groupId, ToGridSpec(item));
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
    return m_grid ? FromGridKind(m_grid->Kind(id)) : ItemKind::Plain;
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
    return m_grid && m_grid->IsModified(id);
}
