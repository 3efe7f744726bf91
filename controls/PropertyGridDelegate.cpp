/*
 * Draws the cells of a property grid and runs their in-place editors, taking what it needs to know
 * about an item from the model's roles. For an edit the view calls createEditor, then
 * setEditorData, and on commit setModelData, which hands the result to the model's setData.
 * Painting and mouse handling share ButtonRect, so the picture of the button and the area that
 * swallows clicks agree. Commits that start in an editor's own signal are put off to the event
 * loop, because closing an editor leads to its deletion.
 */
#include "PropertyGridDelegate.h"

#include "MaskedTextValidator.h"
#include "PropertyGridModel.h"
#include "StringTable.h"
#include "TextIds.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

using Kind = PropertyGridModel::ItemKind;

// Groups report -1 here, but their flags lack ItemIsEditable, so createEditor turns them away
// before it asks for the kind.
Kind kindOf(const QModelIndex &index)
{
    return static_cast<Kind>(index.data(PropertyGridModel::KindRole).toInt());
}

// The item's name, which screen readers speak for its editor.
QString itemName(const QModelIndex &index)
{
    return index.siblingAtColumn(PropertyGridModel::LabelColumn).data(Qt::DisplayRole).toString();
}

// An in-place editor reads as the item it edits and takes the focus like
// any field, so screen readers follow it into the cell.
QWidget *namedEditor(QWidget *editor, const QModelIndex &index)
{
    editor->setAccessibleName(itemName(index));
    editor->setFocusPolicy(Qt::StrongFocus);
    return editor;
}

// The model answers true only in the value column; label cells and group rows give false and are
// painted and clicked as plain cells.
bool isButtonCell(const QModelIndex &index)
{
    return index.data(PropertyGridModel::HasButtonRole).toBool();
}

// A drop-down editor that tells a pick from the open list apart from an
// arrow key on the closed box: only the pick commits at once.
class GridComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // True from the opening of the list until the event loop runs again after it has closed.
    bool PopupPick() const { return m_popupOpen; }

    void showPopup() override
    {
        // Set before the list opens, so a pick reported while the base call is still running
        // counts as one.
        m_popupOpen = true;
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        // Clearing the flag directly here would let the activated signal that follows see false,
        // and the pick would not commit at once. With the combo as context object, the timer is
        // dropped if the combo is deleted first.
        QComboBox::hidePopup();
        // The list reports its pick right after closing itself.
        QTimer::singleShot(0, this, [this] { m_popupOpen = false; });
    }

private:
    bool m_popupOpen = false;
};

// Renders the dots as a picture in the widget's own font and text colour, for use where a button
// takes an icon.
QIcon dotsIcon(const QWidget *widget)
{
    const QFontMetrics fm = widget->fontMetrics();
    const int h = fm.height();
    QPixmap pm(fm.horizontalAdvance(PropertyGridDelegate::ButtonText()) + 2, h);
    // A new pixmap has undefined contents, so it is cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(widget->font());
    p.setPen(widget->palette().color(QPalette::ButtonText));
    p.drawText(pm.rect(), Qt::AlignCenter, PropertyGridDelegate::ButtonText());
    return QIcon(pm);
}

} // namespace

PropertyGridDelegate::PropertyGridDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QRect PropertyGridDelegate::ButtonRect(const QRect &cellRect, const QWidget *widget)
{
    const QFontMetrics fm = widget ? widget->fontMetrics() : QFontMetrics(QApplication::font());
    // At least square, wider if the dots need it. With a cell 100 wide and 20 high starting at x
    // 0, and dots 12 wide, w is max(20, 22) = 22. QRect::right() is 99, the last pixel inside,
    // hence the + 1: the button covers x 78 to 99.
    const int w = qMax(cellRect.height(), fm.horizontalAdvance(ButtonText()) + 10);
    return QRect(cellRect.right() - w + 1, cellRect.top(), w, cellRect.height());
}

void PropertyGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (!isButtonCell(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect button = ButtonRect(option.rect, option.widget);
    QStyleOptionViewItem text(option);
    // The text ends one pixel before the button, so a long value is cut off there instead of
    // running beneath it.
    text.rect.setRight(button.left() - 1);
    QStyledItemDelegate::paint(painter, text, index);

    QStyleOptionButton opt;
    opt.initFrom(option.widget);
    opt.rect = button.adjusted(1, 1, -1, -1);
    opt.text = ButtonText();
    // initFrom took the state of the whole view, such as its focus; it is replaced so that the
    // button shows only the state of its own cell.
    opt.state = QStyle::State_Raised;
    if (option.state & QStyle::State_Enabled)
        opt.state |= QStyle::State_Enabled;
    else
        opt.palette.setCurrentColorGroup(QPalette::Disabled);
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &opt, painter, option.widget);
}

QSize PropertyGridDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Room for an editor's frame, so editing does not squeeze the text.
    const int editorHeight = option.fontMetrics.height() + 8;
    // With a font height of 16 the row is at least 24 high: a base hint of 18 grows to 24, one of
    // 30 stays.
    size.setHeight(qMax(size.height(), editorHeight));
    return size;
}

QWidget *PropertyGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    // Editability comes from the model's flags, so groups, disabled items and kinds not edited in
    // place get no editor.
    if (index.column() != PropertyGridModel::ValueColumn || !(index.flags() & Qt::ItemIsEditable))
        return nullptr;
    switch (kindOf(index)) {
    case Kind::DropDown: {
        auto *combo = new GridComboBox(parent);
        combo->setEditable(false);
        combo->setFrame(false);
        combo->setObjectName(QStringLiteral("propertyGridComboBox"));
        connect(combo, &QComboBox::activated, this, [this, combo] {
            if (combo->PopupPick())
                const_cast<PropertyGridDelegate *>(this)->commitAndCloseLater(combo);
        });
        return namedEditor(combo, index);
    }
    case Kind::MaskedText: {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setObjectName(QStringLiteral("propertyGridMaskedEdit"));
        const QString mask = index.data(PropertyGridModel::MaskRole).toString();
        const int maxBytes = index.data(PropertyGridModel::MaxLengthRole).toInt();
        // The validator is a child of the edit: it is deleted with it, and setEditorData finds it
        // again there. An item with neither mask nor byte limit gets none.
        if (!mask.isEmpty() || maxBytes > 0)
            edit->setValidator(new MaskedTextValidator(mask, maxBytes, edit));
        return namedEditor(edit, index);
    }
    case Kind::Bss: {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setObjectName(QStringLiteral("propertyGridButtonEdit"));
        if (const int maxBytes = index.data(PropertyGridModel::MaxLengthRole).toInt(); maxBytes > 0)
            edit->setValidator(new MaskedTextValidator(QString(), maxBytes, edit));
        QAction *press = edit->addAction(dotsIcon(edit), QLineEdit::TrailingPosition);
        press->setText(ButtonText());
        press->setObjectName(QStringLiteral("propertyGridEditorButton"));
        // The button is spoken by what it does, not by its "...".
        const QString action = LoadResString(IDS_CHOOSE_ITEM).arg(itemName(index));
        press->setToolTip(action);
        // QLineEdit makes the tool button for the action itself and does not return it, so it is
        // looked up among the direct children by its action.
        for (auto *button : edit->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button->defaultAction() == press)
                button->setAccessibleName(action);
        }
        // A persistent index follows its row if the model changes before the press, and turns
        // invalid if the model is reset.
        const QPersistentModelIndex where(index);
        connect(press, &QAction::triggered, this, [this, edit, where] {
            // What was typed is committed before the button acts.
            auto *self = const_cast<PropertyGridDelegate *>(this);
            // The press comes from inside the edit, so closing waits for the event loop. By then
            // the view may have deleted the edit, which the guard shows.
            QPointer<QLineEdit> guard(edit);
            QTimer::singleShot(0, self, [self, guard, where] {
                if (guard) {
                    emit self->commitData(guard);
                    emit self->closeEditor(guard, QAbstractItemDelegate::NoHint);
                }
                // Checked after the commit, since code reacting to the new value may have reset
                // the model.
                if (where.isValid())
                    emit self->buttonClicked(where);
            });
        });
        return namedEditor(edit, index);
    }
    default:
        return nullptr;
    }
}

void PropertyGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString value = index.data(Qt::EditRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const QStringList options = index.data(PropertyGridModel::OptionsRole).toStringList();
        combo->clear();
        combo->addItems(options);
        // A value that is not among the options gives -1, which leaves the box without a
        // selection; setModelData then writes nothing and the value survives.
        combo->setCurrentIndex(int(options.indexOf(value)));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // The limit and the validator are set up before setText, as QLineEdit cuts text to its
        // maximum length. With a mask of 5, a value of 7 characters sets the limit to 7, one of 3
        // sets it to 5.
        const QString mask = index.data(PropertyGridModel::MaskRole).toString();
        // A value longer than its mask stays whole: it can be shortened,
        // not lengthened.
        if (kindOf(index) == Kind::MaskedText && !mask.isEmpty())
            edit->setMaxLength(int(qMax(mask.size(), value.size())));
        // The edit checks the text it is given at once: a value longer than
        // the item takes is admitted whole, so that typing cannot lengthen
        // it and confirming it keeps it as it is.
        if (auto *masked = edit->findChild<MaskedTextValidator *>(QString(), Qt::FindDirectChildrenOnly))
            masked->AdmitWhole(value);
        // The view also calls this when the data changes under an open editor; setting the same
        // text again would move the cursor and clear the undo history.
        if (edit->text() != value)
            edit->setText(value);
    }
}

void PropertyGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // The position is sent, not the text, so options with equal texts remain distinct to the
        // model.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentIndex(), PropertyGridModel::ChosenIndexRole);
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // A copy, because validate and fixup may both change the text they are given.
        QString text = edit->text();
        if (const QValidator *validator = edit->validator()) {
            int pos = 0;
            // Text not yet acceptable gets one attempt at repair and is then checked again; if it
            // still fails, the model keeps its old value.
            if (validator->validate(text, pos) != QValidator::Acceptable)
                validator->fixup(text);
            if (validator->validate(text, pos) != QValidator::Acceptable)
                return; // never store what the mask refuses
        }
        model->setData(index, text, Qt::EditRole);
    }
}

void PropertyGridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                const QModelIndex &) const
{
    // The editor takes the whole cell, covering the painted button too; a Bss edit brings its own
    // button at that end.
    editor->setGeometry(option.rect);
}

bool PropertyGridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    // The view presses the painted button itself; clicks on it must not
    // start an edit of the cell.
    const QEvent::Type type = event->type();
    // The type is tested first, because the cast to QMouseEvent holds only for these events.
    // Returning true marks the event as handled.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
         || type == QEvent::MouseButtonDblClick)
        && isButtonCell(index)
        && ButtonRect(option.rect, option.widget)
               .contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        return true;
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void PropertyGridDelegate::commitAndCloseLater(QWidget *editor)
{
    QPointer<QWidget> guard(editor);
    QTimer::singleShot(0, this, [this, guard] {
        if (!guard)
            return;
        // Commit comes before close, since closing lets the view dispose of the editor and the
        // text in it.
        emit commitData(guard);
        emit closeEditor(guard, QAbstractItemDelegate::NoHint);
    });
}
