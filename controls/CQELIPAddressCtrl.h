#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QAction;
class QLineEdit;

// Four-field IPv4 address control. A field left blank reads as 0 and is
// shown as 0.
class CQELIPAddressCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CQELIPAddressCtrl(QWidget *parent = nullptr);

    void SetAddress(const std::array<std::uint8_t, 4> &address);
    std::array<std::uint8_t, 4> GetAddress() const;
    // Dotted text; anything that is not four numbers 0..255 gives 0.0.0.0.
    void SetAddressText(const QString &text);
    QString AddressText() const;

    QLineEdit *Field(int n) const { return m_fields[n]; }

    // Names the control and each of its four fields after `label` (as
    // "IP Address: part 1 of 4"), which screen readers speak.
    void SetAccessibleLabel(const QString &label);

    // Fills the fields from a dotted address text (as pasted); false, and
    // nothing changed, when the text is not one.
    bool PasteAddressText(const QString &text);
    // Whether an entry of a field's context menu is its Paste.
    static bool IsPasteAction(const QAction *action);

signals:
    void addressChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int fieldIndex(const QObject *watched) const;
    void moveTo(int field);
    void showContextMenu(QLineEdit *field, const QPoint &globalPos);

    std::array<QLineEdit *, 4> m_fields{};
    // The field the cursor moved into by itself after a third digit, until
    // the next key: a '.' typed then only confirms that move.
    int m_autoMovedInto = -1;
};
