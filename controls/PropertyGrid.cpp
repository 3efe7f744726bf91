/*
 * Shows groups of properties in two columns and turns user actions into signals that carry item
 * ids. The model holds the values and the delegate draws the buttons, while this view decides when
 * an editor opens and when a change is reported. An edited value comes back as the model's
 * valueEdited, is queued in m_pendingCommits and leaves as valueCommitted from flushCommits.
 * Presses by mouse, key or delegate meet in PressButton, which empties that queue first.
 * m_editingId is the item whose editor is open, or -1.
 */
#include "PropertyGrid.h"

#include "PropertyGridDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

PropertyGrid::PropertyGrid(QWidget *parent)
    : QTreeView(parent)
    , m_model(new PropertyGridModel(this))
    , m_delegate(new PropertyGridDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    // Though hidden, the header still lays out the columns: its last section takes the width that
    // fitColumns leaves over.
    header()->hide();
    header()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Editors open on a click on the value, on Enter and on F2 (below), not
    // on every key, so typing a letter finds a label instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid; arrows move inside it.
    setTabKeyNavigation(false);
    // Lets the view measure one row for all, so every row has to have the same height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setExpandsOnDoubleClick(true);
    setAnimated(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    connect(m_model, &PropertyGridModel::valueEdited, this, &PropertyGrid::onValueEdited);
    connect(m_delegate, &PropertyGridDelegate::buttonClicked, this, &PropertyGrid::onDelegateButton);
}

void PropertyGrid::RemoveAll()
{
    // Dropped first, so a flush already scheduled reports nothing, even if the same ids are added
    // again before it runs.
    m_pendingCommits.clear();
    m_editingId = -1;
    m_model->RemoveAll();
}

void PropertyGrid::AddGroup(int groupId, const QString &label)
{
    m_model->AddGroup(groupId, label);
    const QModelIndex group = m_model->GroupIndex(groupId);
    setFirstColumnSpanned(group.row(), QModelIndex(), true);
    expand(group);
}

void PropertyGrid::AddItem(int groupId, const ItemSpec &item)
{
    m_model->AddItem(groupId, item);
    const QModelIndex group = m_model->GroupIndex(groupId);
    // A group opens with its first item; later the user decides.
    if (group.isValid() && m_model->rowCount(group) == 1)
        expand(group);
}

void PropertyGrid::SetValue(int id, const QString &text)
{
    m_model->SetValue(id, text);
}

void PropertyGrid::SetOptions(int id, const QStringList &options)
{
    cancelEditOf(id); // an open list would still offer the old options
    m_model->SetOptions(id, options);
}

void PropertyGrid::SetShown(int id, bool shown)
{
    // The row lookup below needs an item that exists.
    if (!m_model->HasItem(id))
        return;
    if (!shown)
        cancelEditOf(id);
    m_model->SetShown(id, shown);
    const QModelIndex index = m_model->ItemIndex(id, PropertyGridModel::LabelColumn);
    // The model's flag and the view's hidden row are separate; both are set here so that they
    // agree.
    setRowHidden(index.row(), index.parent(), !shown);
}

void PropertyGrid::SetEnabled(int id, bool enabled)
{
    if (!enabled)
        cancelEditOf(id);
    m_model->SetEnabled(id, enabled);
}

bool PropertyGrid::PressButton(int id)
{
    // HasItem comes first, so the kind and state are asked only for a known id. The false result
    // matters to keyPressEvent, which then leaves the key to the base class.
    if (!m_model->HasItem(id) || !PropertyGridModel::HasButton(Kind(id)) || !IsEnabled(id))
        return false;
    // A value typed before the press is reported first.
    flushCommits();
    emit buttonClicked(id);
    return true;
}

void PropertyGrid::cancelEditOf(int id)
{
    if (m_editingId != id)
        return;
    // Closing this way commits nothing, so text still being typed is lost. The reset below also
    // covers an editor that is already gone.
    if (QWidget *editor = indexWidget(m_model->ItemIndex(id)))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    m_editingId = -1;
}

void PropertyGrid::onValueEdited(int id)
{
    // An id edited twice before the flush is reported once, in the place of its first edit. The
    // first flush takes the whole list, and later ones find it empty.
    if (!m_pendingCommits.contains(id))
        m_pendingCommits.append(id);
    // The editor commits before it closes: report once both have happened.
    QTimer::singleShot(0, this, &PropertyGrid::flushCommits);
}

void PropertyGrid::flushCommits()
{
    // Emptied before any signal goes out: a slot that causes another edit or flush works on a
    // fresh list, and no id is reported twice.
    const QList<int> ids = std::exchange(m_pendingCommits, {});
    for (int id : ids) {
        // A slot called for an earlier id may have removed this item.
        if (m_model->HasItem(id))
            emit valueCommitted(id);
    }
}

void PropertyGrid::onDelegateButton(const QModelIndex &index)
{
    PressButton(m_model->ItemId(index));
}

bool PropertyGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const int id = m_model->ItemId(index);
    // The one-argument edit(index) arrives here with AllEditTriggers, and the constructor has
    // turned the automatic triggers off. Only such a call on an editable value, with no editor
    // open, counts as opening one.
    const bool opens = trigger == AllEditTriggers && state() != EditingState && index.column() == 1
        && (m_model->flags(index) & Qt::ItemIsEditable);
    // The SSID is edited without the blanks around it.
    if (opens && Kind(id) == ItemKind::Bss)
        m_model->SetValue(id, Value(id).trimmed());
    const bool result = QTreeView::edit(index, trigger, event);
    // The base call can also return true because the delegate consumed an event, so the editor
    // widget is looked up before the id is noted.
    if (opens && result && indexWidget(index))
        m_editingId = id;
    return result;
}

void PropertyGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in an editor commits and stays on the row instead of opening the
    // next editor, so Tab never keeps the focus cycling inside the grid.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::NoHint;
    m_editingId = -1;
    QTreeView::closeEditor(editor, hint);
}

// Outside an editor, Enter and Space fold or unfold a group. On an enabled item Space presses the
// button, while Enter and F2 edit in place or, for a kind that is not edited in place, press the
// button. Whatever is not used up this way goes to QTreeView.
void PropertyGrid::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Shift and the keypad modifier are not tested, so Enter on the numeric pad counts as plain.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const QModelIndex current = currentIndex();
    if (state() != EditingState && plain && current.isValid()
        && (enter || key == Qt::Key_F2 || key == Qt::Key_Space)) {
        const int id = m_model->ItemId(current);
        if (id < 0) {
            if (key != Qt::Key_F2) {
                // The current cell may be the value; expansion belongs to the label cell.
                const QModelIndex group = current.siblingAtColumn(PropertyGridModel::LabelColumn);
                setExpanded(group, !isExpanded(group));
                event->accept();
                return;
            }
        } else if (IsEnabled(id)) {
            const ItemKind kind = Kind(id);
            if (key == Qt::Key_Space) {
                if (PressButton(id)) {
                    event->accept();
                    return;
                }
            } else if (PropertyGridModel::EditsInPlace(kind)) {
                edit(m_model->ItemIndex(id));
                event->accept();
                return;
            } else if (PressButton(id)) {
                event->accept();
                return;
            }
        }
    }
    QTreeView::keyPressEvent(event);
}

int PropertyGrid::buttonAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    const int id = m_model->ItemId(index);
    // An invalid index has column -1, so empty space gives -1 just as labels and group rows do.
    if (id < 0 || index.column() != PropertyGridModel::ValueColumn || !PropertyGridModel::HasButton(Kind(id)))
        return -1;
    return PropertyGridDelegate::ButtonRect(visualRect(index), this).contains(pos) ? id : -1;
}

void PropertyGrid::mousePressEvent(QMouseEvent *event)
{
    // A press with another mouse button stores -1 and so forgets an earlier one.
    m_buttonPressId = event->button() == Qt::LeftButton ? buttonAt(event->position().toPoint()) : -1;
    QTreeView::mousePressEvent(event);
}

void PropertyGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // Cleared on every release, so one press can match only one release.
    const int pressedButton = std::exchange(m_buttonPressId, -1);
    QTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A button is pressed when the mouse goes down and up on it.
    if (pressedButton >= 0) {
        // Moving off the button before letting go cancels the press, and the return below keeps
        // that release from opening an editor.
        if (buttonAt(pos) == pressedButton)
            PressButton(pressedButton);
        return;
    }
    // One click on a value starts editing it.
    if (!index.isValid() || index.column() != PropertyGridModel::ValueColumn || state() == EditingState
        || index != currentIndex() || buttonAt(pos) >= 0 || !(m_model->flags(index) & Qt::ItemIsEditable))
        return;
    edit(index);
}

void PropertyGrid::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Filled before the base class draws, so that the text lies on top of the shade. Group rows
    // are those with an id below 0.
    if (m_model->ItemId(index) < 0 && index.isValid())
        painter->fillRect(option.rect, palette().color(QPalette::Button)); // shaded group row
    QTreeView::drawRow(painter, option, index);
}

void PropertyGrid::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // A viewport 401 pixels wide gives the label 200 and leaves 201 for the value.
    fitColumns();
}

void PropertyGrid::fitColumns()
{
    // Label and value share the width evenly.
    setColumnWidth(PropertyGridModel::LabelColumn, viewport()->width() / 2);
}
