#pragma once

#include "PropertyGridAccess.h"

#include <QHash>

// A property grid without widgets: the state the widget grid would hold.
// corvanectl edits through it, and the model tests read it back.
namespace wlanui {

class MemoryPropertyGrid : public PropertyGridAccess
{
public:
    void RemoveAll() override;
    void AddGroup(int groupId, const QString &label) override;
    void AddItem(int groupId, const ItemSpec &item) override;

    bool HasItem(int id) const override { return m_items.contains(id); }
    QList<int> ItemIds() const override;
    ItemKind Kind(int id) const override;
    QString Label(int id) const override;

    QString Value(int id) const override;
    void SetValue(int id, const QString &text) override;
    QStringList Options(int id) const override;
    void SetOptions(int id, const QStringList &options) override;
    int ChosenIndex(int id) const override;

    bool IsShown(int id) const override;
    void SetShown(int id, bool shown) override;
    bool IsEnabled(int id) const override;
    void SetEnabled(int id, bool enabled) override;
    bool IsModified(int id) const override;
    void SetNote(int id, const QString &note) override;
    QString Note(int id) const override;

    // What a user's pick in the open list leaves behind: the option's text
    // and its position. False when there is no such option.
    bool Choose(int id, int position);

    QList<int> GroupIds() const { return m_groupOrder; }
    QString GroupLabel(int groupId) const { return m_groupLabels.value(groupId); }
    ItemSpec Spec(int id) const override;

private:
    struct Item
    {
        ItemSpec spec;
        QString builtValue;
        int chosen = -1;
        bool shown = true;
        bool enabled = true;
        QString note = QString(); // SetNote
    };
    QList<int> m_groupOrder;
    QHash<int, QString> m_groupLabels;
    QHash<int, QList<int>> m_groupItems;
    QHash<int, Item> m_items;
};

} // namespace wlanui
