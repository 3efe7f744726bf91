#pragma once

#include "PropertyGridModel.h"

#include <QList>
#include <QTreeView>

class PropertyGridDelegate;

// A property grid: groups as a collapsible tree (expanded when added, shaded
// rows), two columns (label, value) without a header, values edited in
// place by kind, modified values (different from the value an item was
// added with) in bold, the item's description as its tool tip. Hidden items
// take no row; disabled items are greyed and never edited.
//
// Keyboard: Tab enters and leaves the grid; Up/Down move between rows,
// Left/Right collapse and expand groups; Enter or F2 edits the current
// item's value (button items: presses the button), Space presses the
// button of a button item; in an editor Enter (or Tab) commits, Escape
// cancels. Enter or Space on a group row opens or closes it.
//
// The item API follows what the WLAN page's logic needs of a grid, one call
// for one call.
class PropertyGrid : public QTreeView
{
    Q_OBJECT
public:
    using ItemKind = PropertyGridModel::ItemKind;
    using ItemSpec = PropertyGridModel::ItemSpec;

    explicit PropertyGrid(QWidget *parent = nullptr);
    using QTreeView::edit; // edit(index) stays public

    void RemoveAll();
    void AddGroup(int groupId, const QString &label);
    // Appends an item to a group added before; shown and enabled. The value
    // given here is the one the item counts as unmodified with.
    void AddItem(int groupId, const ItemSpec &item);

    bool HasItem(int id) const { return m_model->HasItem(id); }
    // Every item id, group by group, item by item.
    QList<int> ItemIds() const { return m_model->ItemIds(); }
    QList<int> GroupIds() const { return m_model->GroupIds(); }
    ItemKind Kind(int id) const { return m_model->Spec(id).kind; }
    QString Label(int id) const { return m_model->Spec(id).label; }
    QString Description(int id) const { return m_model->Spec(id).description; }
    int MaxLength(int id) const { return m_model->Spec(id).maxLength; }

    QString Value(int id) const { return m_model->Value(id); }
    // Programmatic: no valueCommitted.
    void SetValue(int id, const QString &text);
    QStringList Options(int id) const { return m_model->Spec(id).options; }
    // Replaces the option list; the remembered choice is forgotten (-1).
    void SetOptions(int id, const QStringList &options);
    // Position of the last option the user picked, -1 until one is.
    int ChosenIndex(int id) const { return m_model->ChosenIndex(id); }

    bool IsShown(int id) const { return m_model->IsShown(id); }
    void SetShown(int id, bool shown);
    bool IsEnabled(int id) const { return m_model->IsEnabled(id); }
    void SetEnabled(int id, bool enabled);
    bool IsModified(int id) const { return m_model->IsModified(id); }
    // Marks the item's value (a sign beside it, the note as its tool tip)
    // while it holds the value it was added with and the user has not
    // changed it; empty unmarks it.
    void SetNote(int id, const QString &note) { m_model->SetNote(id, note); }
    QString Note(int id) const { return m_model->Note(id); }

    PropertyGridModel *GridModel() const { return m_model; }
    PropertyGridDelegate *GridDelegate() const { return m_delegate; }
    // The item being edited in place, -1 when none.
    int EditingItem() const { return m_editingId; }
    // Presses the button of a button item, as a click on it would; false
    // when the item has none or is disabled.
    bool PressButton(int id);

signals:
    // The user committed a changed value in place. Emitted from the event
    // loop once the editor has closed, so a receiver may show a message or
    // change the grid; never for an unchanged value or for SetValue.
    void valueCommitted(int id);
    // The "..." button of a Password, Bss, IpAddress or File item was pressed
    // (click, Space, or Enter/F2 on an item without in-place typing).
    void buttonClicked(int id);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onValueEdited(int id);
    void flushCommits();
    void onDelegateButton(const QModelIndex &index);
    // Ends an in-place edit of the item without storing it.
    void cancelEditOf(int id);
    void fitColumns();
    // The item whose painted button lies at a viewport point, -1 when none.
    int buttonAt(const QPoint &pos) const;

    PropertyGridModel *m_model = nullptr;
    PropertyGridDelegate *m_delegate = nullptr;
    QList<int> m_pendingCommits;
    int m_editingId = -1;
    int m_buttonPressId = -1; // painted button under a mouse press
};
