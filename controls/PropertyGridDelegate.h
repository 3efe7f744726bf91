#pragma once

#include <QStyledItemDelegate>

// Paints and edits the value cells of a PropertyGridModel: a "..." button
// at the right of every button item, and an in-place editor per kind (a
// non-editable combo box for drop-downs, a line edit through the mask for
// masked text, a line edit with the "..." button for Bss). Values are
// written to the model only by committing an editor. A press of the button
// embedded in an editor is reported by buttonClicked (after the typed text
// was committed); the painted buttons are pressed through the view.
class PropertyGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PropertyGridDelegate(QObject *parent = nullptr);

    // Where the "..." button of a value cell lies.
    static QRect ButtonRect(const QRect &cellRect, const QWidget *widget);
    // The picture on every "..." button (painted and embedded alike).
    static QString ButtonText() { return QStringLiteral("..."); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    void buttonClicked(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    // Commits and closes an editor from the event loop, as the base class
    // does for Enter, so the editor is never deleted under its own signal.
    void commitAndCloseLater(QWidget *editor);
};
