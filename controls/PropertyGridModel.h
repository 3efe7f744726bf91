#pragma once

#include "GridItemDescription.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The items of a property grid as a two-level tree: groups at the top, their
// items below, two columns (label, value). The model owns every value; the
// view (PropertyGrid) lays it out and its delegate edits it in place.
class PropertyGridModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    using ItemKind = GridItemKind;
    using ItemSpec = GridItemDescription;

    enum Column { LabelColumn = 0, ValueColumn = 1, ColumnCount = 2 };

    enum Role {
        IdRole = Qt::UserRole + 1, // item id; groups give their group id
        KindRole,                  // int(ItemKind); -1 for groups
        IsGroupRole,
        ModifiedRole,
        OptionsRole,
        MaskRole,
        ChosenIndexRole,           // setData: a pick from the option list
        HasButtonRole,
        MaxLengthRole,             // ItemSpec::maxLength
        NoteRole,                  // the note marking the value, empty when none (Note())
    };

    static bool HasButton(ItemKind kind);
    // Kinds whose value is typed or picked in the grid itself.
    static bool EditsInPlace(ItemKind kind);
    // What the value column shows for a value.
    static QString DisplayText(ItemKind kind, const QString &value);

    explicit PropertyGridModel(QObject *parent = nullptr);

    void RemoveAll();
    // A group id given again keeps its place and takes the new label.
    void AddGroup(int groupId, const QString &label);
    // Ignored for an unknown group or an id already present.
    void AddItem(int groupId, const ItemSpec &item);

    bool HasItem(int id) const { return m_where.contains(id); }
    QList<int> ItemIds() const;
    QList<int> GroupIds() const;
    QString GroupLabel(int groupId) const;
    ItemSpec Spec(int id) const;

    QString Value(int id) const;
    // Programmatic change: no valueEdited.
    void SetValue(int id, const QString &text);
    void SetOptions(int id, const QStringList &options);
    int ChosenIndex(int id) const;
    bool IsShown(int id) const;
    void SetShown(int id, bool shown);
    bool IsEnabled(int id) const;
    void SetEnabled(int id, bool enabled);
    bool IsModified(int id) const;
    void SetNote(int id, const QString &note);
    // The item's note while it marks the value: the value is still the one
    // the item was added with and the user has not changed it. Else empty.
    QString Note(int id) const;

    QModelIndex ItemIndex(int id, int column = ValueColumn) const;
    QModelIndex GroupIndex(int groupId) const;
    // The item id of an index, -1 for group rows and invalid indexes.
    int ItemId(const QModelIndex &index) const;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The user's edit of a value: EditRole with the text (typed kinds) or
    // ChosenIndexRole with the option's position (DropDown).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The user changed the item's value in place (setData with a new value).
    void valueEdited(int id);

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
    struct Group
    {
        int id = 0;
        QString label;
        QList<Item> items;
    };

    const Item *find(int id) const;
    Item *find(int id);
    void itemChanged(int id);

    QList<Group> m_groups;
    QHash<int, QPair<int, int>> m_where; // item id -> (group row, item row)
};
