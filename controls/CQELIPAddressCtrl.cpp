#include "CQELIPAddressCtrl.h"

#include <QEvent>
#include <QHBoxLayout>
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
        field->installEventFilter(this);
        m_fields[i] = field;
        layout->addWidget(field);
        if (i < 3) {
            auto *dot = new QLabel(QStringLiteral("."), this);
            dot->setTextFormat(Qt::PlainText);
            layout->addWidget(dot);
        }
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
            if (text.size() == 3 && i < 3) {
                m_fields[i + 1]->setFocus();
                m_fields[i + 1]->selectAll();
            }
            emit addressChanged();
        });
    }
    layout->addStretch(1);
    SetAddress({0, 0, 0, 0});
}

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

bool CQELIPAddressCtrl::eventFilter(QObject *watched, QEvent *event)
{
    // '.' moves to the next field, as in the platform's address control.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Period) {
            for (int i = 0; i < 3; ++i) {
                if (watched == m_fields[i]) {
                    m_fields[i + 1]->setFocus();
                    m_fields[i + 1]->selectAll();
                    return true;
                }
            }
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        auto *field = qobject_cast<QLineEdit *>(watched);
        if (field && field->text().isEmpty())
            field->setText(QStringLiteral("0"));
    }
    return QWidget::eventFilter(watched, event);
}
