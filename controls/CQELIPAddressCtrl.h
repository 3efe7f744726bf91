#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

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

signals:
    void addressChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QLineEdit *, 4> m_fields{};
};
