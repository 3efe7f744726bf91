/*
 * Stores property items in groups and presents them to Qt views as a tree. The lists in m_groups
 * hold the data, while m_where finds an item by id; rows are only ever appended until RemoveAll
 * clears both, so stored positions stay right. A group has to be added before its items. Values
 * change by two paths: SetValue for the program and setData for the user, and only the latter
 * emits valueEdited. Each item also keeps the value it was added with, against which the modified
 * state and the note are judged.
 */
#include "PropertyGridModel.h"

#include "DialogText.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

// Index layout: a group row carries internal id 0; an item row carries its
// group's row + 1, which is all parent() needs.

bool PropertyGridModel::HasButton(ItemKind kind)
{
    return GridItemHasButton(kind);
}

// Both flags and setData ask this, so a cell offered for editing is also one that accepts the
// result. Other kinds, Password among them, change only through SetValue.
bool PropertyGridModel::EditsInPlace(ItemKind kind)
{
    return kind == ItemKind::DropDown || kind == ItemKind::MaskedText || kind == ItemKind::Bss;
}

QString PropertyGridModel::DisplayText(ItemKind kind, const QString &value)
{
    // One asterisk for each QChar: "abc" shows as "***".
    if (kind == ItemKind::Password)
        return QString(value.size(), QLatin1Char('*'));
    return value;
}

PropertyGridModel::PropertyGridModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

void PropertyGridModel::RemoveAll()
{
    // A reset makes views drop their indexes and turns persistent ones invalid, so holders must
    // check theirs afterwards.
    beginResetModel();
    m_groups.clear();
    m_where.clear();
    endResetModel();
}

void PropertyGridModel::AddGroup(int groupId, const QString &label)
{
    for (int g = 0; g < m_groups.size(); ++g) {
        if (m_groups[g].id == groupId) {
            m_groups[g].label = label;
            const QModelIndex idx = index(g, LabelColumn);
            emit dataChanged(idx, idx.siblingAtColumn(ValueColumn));
            return;
        }
    }
    const int row = int(m_groups.size());
    // Qt wants the insertion announced before the data changes. The new row equals the count so
    // far, and first and last are the same for a single row.
    beginInsertRows(QModelIndex(), row, row);
    m_groups.append(Group{groupId, label, {}});
    endInsertRows();
}

void PropertyGridModel::AddItem(int groupId, const ItemSpec &item)
{
    // Ids are unique across the whole model, not per group, because m_where has one entry for
    // each.
    if (m_where.contains(item.id))
        return;
    for (int g = 0; g < m_groups.size(); ++g) {
        if (m_groups[g].id != groupId)
            continue;
        const int row = int(m_groups[g].items.size());
        beginInsertRows(index(g, LabelColumn), row, row);
        // The second member is builtValue, the starting value kept for comparison.
        m_groups[g].items.append(Item{item, item.value});
        // Entered before endInsertRows, because views may then ask for data at once, and data()
        // looks up the note by id.
        m_where.insert(item.id, {g, row});
        endInsertRows();
        return;
    }
}

QList<int> PropertyGridModel::ItemIds() const
{
    // Ids come in tree order, not in order of adding: with 10 and 11 in the first group and 20 in
    // the second, the result is 10, 11, 20 even if 20 was added before 11.
    QList<int> ids;
    for (const Group &g : m_groups) {
        for (const Item &i : g.items)
            ids << i.spec.id;
    }
    return ids;
}

QList<int> PropertyGridModel::GroupIds() const
{
    QList<int> ids;
    for (const Group &g : m_groups)
        ids << g.id;
    return ids;
}

// An unknown group gives an empty string, the same as a group with an empty label.
QString PropertyGridModel::GroupLabel(int groupId) const
{
    for (const Group &g : m_groups) {
        if (g.id == groupId)
            return g.label;
    }
    return {};
}

const PropertyGridModel::Item *PropertyGridModel::find(int id) const
{
    const auto it = m_where.constFind(id);
    if (it == m_where.cend())
        return nullptr;
    return &m_groups.at(it->first).items.at(it->second);
}

// The pointer leads into the lists, so it must not be kept across AddGroup, AddItem or RemoveAll.
PropertyGridModel::Item *PropertyGridModel::find(int id)
{
    const auto it = m_where.constFind(id);
    if (it == m_where.cend())
        return nullptr;
    return &m_groups[it->first].items[it->second];
}

void PropertyGridModel::itemChanged(int id)
{
    const QModelIndex label = ItemIndex(id, LabelColumn);
    // No roles are named, which tells views that everything about both cells may have changed:
    // text, font, icon and flags.
    if (label.isValid())
        emit dataChanged(label, label.siblingAtColumn(ValueColumn));
}

PropertyGridModel::ItemSpec PropertyGridModel::Spec(int id) const
{
    const Item *item = find(id);
    // A copy, or a default description for an unknown id; use HasItem to tell the two apart.
    return item ? item->spec : ItemSpec{};
}

QString PropertyGridModel::Value(int id) const
{
    const Item *item = find(id);
    return item ? item->spec.value : QString();
}

void PropertyGridModel::SetValue(int id, const QString &text)
{
    Item *item = find(id);
    if (!item || item->spec.value == text)
        return;
    // builtValue stays as it was. An item added with "a" and set to "b" counts as modified and
    // hides its note; setting it to "a" again undoes both.
    item->spec.value = text;
    itemChanged(id);
}

void PropertyGridModel::SetOptions(int id, const QStringList &options)
{
    Item *item = find(id);
    if (!item)
        return;
    item->spec.options = options;
    // The old position pointed into the old list. The value itself is kept, even if the new
    // options do not contain it.
    item->chosen = -1;
    itemChanged(id);
}

int PropertyGridModel::ChosenIndex(int id) const
{
    const Item *item = find(id);
    // -1 means either an unknown id or that nothing has been picked since the options were set.
    return item ? item->chosen : -1;
}

bool PropertyGridModel::IsShown(int id) const
{
    const Item *item = find(id);
    return item && item->shown;
}

void PropertyGridModel::SetShown(int id, bool shown)
{
    // Only the flag is stored: no signal is sent, and rowCount and index still include the item.
    // Code that hides rows has to read IsShown itself.
    if (Item *item = find(id))
        item->shown = shown;
}

bool PropertyGridModel::IsEnabled(int id) const
{
    const Item *item = find(id);
    return item && item->enabled;
}

void PropertyGridModel::SetEnabled(int id, bool enabled)
{
    Item *item = find(id);
    if (!item || item->enabled == enabled)
        return;
    item->enabled = enabled;
    itemChanged(id);
}

void PropertyGridModel::SetNote(int id, const QString &note)
{
    Item *item = find(id);
    if (!item || item->note == note)
        return;
    item->note = note;
    itemChanged(id);
}

QString PropertyGridModel::Note(int id) const
{
    const Item *item = find(id);
    // The note is withheld, not erased, while the value differs from the built one; setData is
    // what erases it.
    return item && item->spec.value == item->builtValue ? item->note : QString();
}

bool PropertyGridModel::IsModified(int id) const
{
    const Item *item = find(id);
    // This compares values and keeps no history, so typing the starting value again makes the item
    // unmodified.
    return item && item->spec.value != item->builtValue;
}

QModelIndex PropertyGridModel::ItemIndex(int id, int column) const
{
    const auto it = m_where.constFind(id);
    if (it == m_where.cend() || column < 0 || column >= ColumnCount)
        return {};
    // An item in row 4 of the group in row 2 gets row 4 and internal id 3, the same index that
    // index() builds.
    return createIndex(it->second, column, quintptr(it->first + 1));
}

QModelIndex PropertyGridModel::GroupIndex(int groupId) const
{
    for (int g = 0; g < m_groups.size(); ++g) {
        if (m_groups[g].id == groupId)
            return index(g, LabelColumn);
    }
    return {};
}

int PropertyGridModel::ItemId(const QModelIndex &index) const
{
    // Internal id 0 marks a group row; the test also keeps the subtraction below from giving -1.
    if (!index.isValid() || index.model() != this || index.internalId() == 0)
        return -1;
    const int g = int(index.internalId()) - 1;
    // An index kept from before a reset may point past the present rows.
    if (g >= m_groups.size() || index.row() >= m_groups[g].items.size())
        return -1;
    return m_groups[g].items[index.row()].spec.id;
}

QModelIndex PropertyGridModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= ColumnCount || row < 0)
        return {};
    if (!parent.isValid())
        return row < m_groups.size() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    // Only group rows (first column) have children.
    if (parent.internalId() != 0 || parent.column() != LabelColumn || parent.row() >= m_groups.size())
        return {};
    if (row >= m_groups[parent.row()].items.size())
        return {};
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex PropertyGridModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    // Undoes the + 1: internal id 3 leads to group row 2. The parent is given in the first column,
    // the only one that has children.
    return createIndex(int(child.internalId()) - 1, LabelColumn, quintptr(0));
}

int PropertyGridModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_groups.size());
    // Must agree with index(): items and the value cell of a group have no children.
    if (parent.internalId() != 0 || parent.column() != LabelColumn || parent.row() >= m_groups.size())
        return 0;
    return int(m_groups[parent.row()].items.size());
}

int PropertyGridModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant PropertyGridModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of another model and rows or columns out of range, so the at() calls below
    // stay within the lists.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (index.internalId() == 0) {
        const Group &g = m_groups.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return index.column() == LabelColumn ? QVariant(g.label) : QVariant();
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        case IdRole: return g.id;
        case KindRole: return -1;
        case IsGroupRole: return true;
        default: return {};
        }
    }
    const Item &item = m_groups.at(int(index.internalId()) - 1).items.at(index.row());
    const ItemSpec &s = item.spec;
    const bool value = index.column() == ValueColumn;
    switch (role) {
    case Qt::DisplayRole:
        return value ? DisplayText(s.kind, s.value) : s.label;
    case Qt::EditRole:
        return value ? s.value : s.label;
    case Qt::ToolTipRole:
        if (value && !Note(s.id).isEmpty()) {
            // As rich text, so that a long note wraps instead of running
            // off the screen.
            const QString text = s.description.isEmpty() ? Note(s.id) : Note(s.id) + QLatin1Char('\n') + s.description;
            // Escaping comes before the line breaks are put in, or the tags would be escaped too:
            // "a<b", a newline and "c" become "a&lt;b<br>c".
            return QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        }
        if (!s.description.isEmpty())
            return s.description;
        // A label or value cut off by the column shows whole on hover.
        return value ? DisplayText(s.kind, s.value) : s.label;
    case Qt::FontRole:
        if (value && item.spec.value != item.builtValue) {
            // Only the weight: the view's own font fills in the rest.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::DecorationRole:
        // The sign of a value outside what the item takes.
        if (value && !Note(s.id).isEmpty())
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::AccessibleDescriptionRole:
        // What the sign says, for those who do not see it.
        return value ? Note(s.id) : QString();
    case NoteRole: return value ? Note(s.id) : QString();
    case IdRole: return s.id;
    case KindRole: return int(s.kind);
    case IsGroupRole: return false;
    // Answered for both columns, while the bold font is given to the value cell only.
    case ModifiedRole: return s.value != item.builtValue;
    case OptionsRole: return s.options;
    case MaskRole: return s.mask;
    case ChosenIndexRole: return item.chosen;
    // False for the label cell, so the delegate draws and handles the button in the value column
    // alone.
    case HasButtonRole: return value && HasButton(s.kind);
    case MaxLengthRole: return s.maxLength;
    default: return {};
    }
}

bool PropertyGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int id = ItemId(index);
    Item *item = find(id);
    // Group rows, label cells, disabled items and kinds not edited in place are refused here,
    // whatever the view allowed.
    if (!item || index.column() != ValueColumn || !item->enabled || !EditsInPlace(item->spec.kind))
        return false;
    QString text;
    if (item->spec.kind == ItemKind::DropDown) {
        // A drop-down takes only a position, so its value cannot become text outside its options.
        if (role != ChosenIndexRole)
            return false;
        const int position = value.toInt();
        if (position < 0 || position >= item->spec.options.size())
            return false;
        // Stored before the comparison below, so picking the second of two options with equal text
        // still sets chosen to 1, though no signal follows.
        item->chosen = position;
        text = item->spec.options.at(position);
    } else {
        if (role != Qt::EditRole)
            return false;
        text = value.toString();
    }
    // Confirming an unchanged value succeeds but is no edit: the note stays and valueEdited is not
    // sent.
    if (text == item->spec.value)
        return true;
    item->spec.value = text;
    // The user's own value: the mark about the one built goes for good.
    item->note.clear();
    // Views are told first, then listeners. A slot may add items or clear the model, so item is
    // not used after this point.
    itemChanged(id);
    emit valueEdited(id);
    return true;
}

Qt::ItemFlags PropertyGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    if (index.internalId() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Item &item = m_groups.at(int(index.internalId()) - 1).items.at(index.row());
    // Without ItemIsEnabled and ItemIsSelectable the row can be neither selected nor edited, and
    // the delegate paints its button as disabled.
    if (!item.enabled)
        return Qt::ItemNeverHasChildren;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == ValueColumn && EditsInPlace(item.spec.kind))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant PropertyGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the titles are supplied; for other roles the empty result leaves the header to its
    // defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == LabelColumn)
        return DlgText("Property");
    if (section == ValueColumn)
        return DlgText("Value");
    return {};
}
