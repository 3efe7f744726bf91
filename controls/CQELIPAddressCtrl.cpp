/*
 * Joins four line edits into one IPv4 address editor. The digits live only in the fields: the
 * getters parse them on each call and the setters overwrite them. Typing passes through two
 * stages, first eventFilter, which handles dots, pasting and focus before the field sees them,
 * then the textEdited handler, which corrects the value and moves on after a third digit. Both
 * share m_autoMovedInto, so that a dot typed right after an automatic move does not skip a field.
 */
#include "CQELIPAddressCtrl.h"

#include "StringTable.h"
#include "TextIds.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

CQELIPAddressCtrl::CQELIPAddressCtrl(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int i = 0; i < 4; ++i) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("ipField%1").arg(i));
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(3);
        field->setValidator(new QIntValidator(0, 255, field));
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        // The filter sees keys and focus changes before the field does, which lets it swallow a
        // dot or take over a paste.
        field->installEventFilter(this);
        m_fields[i] = field;
        layout->addWidget(field);
        if (i < 3) {
            auto *dot = new QLabel(QStringLiteral("."), this);
            dot->setTextFormat(Qt::PlainText);
            layout->addWidget(dot);
        }
        // textEdited fires for the user's edits only, so the setText calls here and in SetAddress
        // neither recurse into this handler nor emit addressChanged.
        connect(field, &QLineEdit::textEdited, this, [this, field, i](const QString &text) {
            // A field that becomes blank reads 0, selected so that typing replaces it.
            if (text.isEmpty()) {
                field->setText(QStringLiteral("0"));
                field->selectAll();
                emit addressChanged();
                return;
            }
            // The validator lets 256..999 through as intermediate input;
            // show what will be sent rather than a number that is not.
            if (text.toInt() > 255)
                field->setText(QStringLiteral("255"));
            // The size is that of the text as typed, so 300 is shown as 255 and still moves on,
            // while 25 waits for a third digit or a dot.
            if (text.size() == 3 && i < 3) {
                moveTo(i + 1);
                // Set after moveTo; the next key press in any field reads and clears it.
                m_autoMovedInto = i + 1;
            }
            emit addressChanged();
        });
    }
    layout->addStretch(1);
    SetAddress({0, 0, 0, 0});
}

void CQELIPAddressCtrl::SetAccessibleLabel(const QString &label)
{
    setAccessibleName(label);
    const QString part = LoadResString(IDS_ADDRESS_PART);
    for (int i = 0; i < 4; ++i)
        m_fields[i]->setAccessibleName(part.arg(label).arg(i + 1));
}

// Emits no addressChanged; callers that need the signal must raise it themselves, as
// PasteAddressText does.
void CQELIPAddressCtrl::SetAddress(const std::array<std::uint8_t, 4> &address)
{
    for (int i = 0; i < 4; ++i)
        m_fields[i]->setText(QString::number(address[i]));
}

std::array<std::uint8_t, 4> CQELIPAddressCtrl::GetAddress() const
{
    std::array<std::uint8_t, 4> address{};
    for (int i = 0; i < 4; ++i) {
        const int value = m_fields[i]->text().toInt(); // blank reads 0
        // Clamped before the cast, since a value such as 300 would otherwise wrap to 44.
        address[i] = static_cast<std::uint8_t>(qBound(0, value, 255));
    }
    return address;
}

void CQELIPAddressCtrl::SetAddressText(const QString &text)
{
    std::array<std::uint8_t, 4> address{};
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() == 4) {
        bool good = true;
        for (int i = 0; i < 4 && good; ++i) {
            bool ok = false;
            const int value = parts[i].toInt(&ok);
            good = ok && value >= 0 && value <= 255;
            address[i] = static_cast<std::uint8_t>(value);
        }
        if (!good)
            address = {0, 0, 0, 0};
    }
    SetAddress(address);
}

QString CQELIPAddressCtrl::AddressText() const
{
    const auto a = GetAddress();
    return QStringLiteral("%1.%2.%3.%4").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
}

int CQELIPAddressCtrl::fieldIndex(const QObject *watched) const
{
    for (int i = 0; i < 4; ++i) {
        if (watched == m_fields[i])
            return i;
    }
    return -1;
}

void CQELIPAddressCtrl::moveTo(int field)
{
    m_fields[field]->setFocus();
    m_fields[field]->selectAll();
}

// Every part is checked before a field is touched, so a refusal leaves the old address whole.
// Spaces around a part are allowed, but more than three characters are not: 10.0.0.0001 is
// refused.
bool CQELIPAddressCtrl::PasteAddressText(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    std::array<std::uint8_t, 4> address{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const QString part = parts[i].trimmed();
        const int value = part.toInt(&ok);
        if (!ok || part.isEmpty() || part.size() > 3 || value < 0 || value > 255)
            return false;
        address[i] = static_cast<std::uint8_t>(value);
    }
    SetAddress(address);
    // The move to the last field is not a typing move, so a dot must not be taken as confirming
    // one.
    m_autoMovedInto = -1;
    moveTo(3);
    emit addressChanged();
    return true;
}

bool CQELIPAddressCtrl::IsPasteAction(const QAction *action)
{
    // The edit's own menu names its Paste entry, or shows Qt's text for it.
    return action->objectName() == QLatin1String("edit-paste")
        || action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}

void CQELIPAddressCtrl::showContextMenu(QLineEdit *field, const QPoint &globalPos)
{
    // The field's own menu, except that Paste takes a whole address too.
    QMenu *menu = field->createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        if (!IsPasteAction(action))
            continue;
        // Without this the field's own paste would run as well and insert the address text into
        // the single field.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        // The field is the connection's context, so the handler goes away with it. Text that is
        // not a whole address falls back to the ordinary paste.
        connect(action, &QAction::triggered, field, [this, field] {
            const QString text = QApplication::clipboard()->text();
            if (!PasteAddressText(text))
                field->paste();
        });
    }
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

bool CQELIPAddressCtrl::eventFilter(QObject *watched, QEvent *event)
{
    const int index = fieldIndex(watched);
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Copied before clearing, so the flag lasts for exactly one key. After 192 the cursor is
        // in field 1 with the flag at 1: the first dot is swallowed there, and a second one moves
        // on to field 2.
        const int autoMoved = m_autoMovedInto;
        m_autoMovedInto = -1;
        if (key == QKeySequence::Paste) {
            if (PasteAddressText(QApplication::clipboard()->text()))
                return true;
            // Not a whole address: the key goes on to the field, which pastes under its own length
            // limit and validator.
            return QWidget::eventFilter(watched, event);
        }
        // '.' moves to the next field, as in the platform's address control,
        // unless the cursor has just moved there by itself or there is nothing
        // in the field to finish; it never lands in a field.
        if (key->key() == Qt::Key_Period || key->text() == QLatin1String(".")) {
            if (autoMoved != index && index < 3 && !m_fields[index]->text().isEmpty())
                moveTo(index + 1);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        auto *focus = static_cast<QFocusEvent *>(event);
        // moveTo calls setFocus without a reason, which Qt reports as OtherFocusReason. Tab or a
        // mouse click has another reason and ends the pending automatic move.
        if (focus->reason() != Qt::OtherFocusReason)
            m_autoMovedInto = -1;
    }
    if (event->type() == QEvent::ContextMenu) {
        showContextMenu(m_fields[index], static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // Covers a field blanked by code, for which textEdited does not fire.
        if (m_fields[index]->text().isEmpty())
            m_fields[index]->setText(QStringLiteral("0"));
    }
    return QWidget::eventFilter(watched, event);
}
