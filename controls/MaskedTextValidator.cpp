/*
 * Judges typed text by a mask, position by position, and by an optional UTF-8 byte limit.
 * validate() answers for each change and fixup() cuts an overlong text, while Fits() is the
 * stricter test that refuses overlong text outright. m_ceiling carries state between changes.
 */
#include "MaskedTextValidator.h"

#include <QLineEdit>

namespace {

// A mask character other than 'd' and '*' admits nothing. Digits are ASCII only.
bool fitsPosition(QChar mask, QChar c)
{
    if (mask == QLatin1Char('d'))
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ');
    if (mask == QLatin1Char('*'))
        return c.isPrint();
    return false;
}

} // namespace

MaskedTextValidator::MaskedTextValidator(const QString &mask, QObject *parent)
    : QValidator(parent)
    , m_mask(mask)
{
}

MaskedTextValidator::MaskedTextValidator(const QString &mask, int maxBytes, QObject *parent)
    : QValidator(parent)
    , m_mask(mask)
    , m_maxBytes(maxBytes)
    , m_ceiling(maxBytes)
{
    if (auto *edit = qobject_cast<QLineEdit *>(parent)) {
        // With a limit of 32 and a given text of 40 bytes the ceiling is 40. Shortening to 36
        // lowers it to 36; from 32 down it stays 32.
        m_ceiling = qMax<qsizetype>(m_maxBytes, edit->text().toUtf8().size());
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
            m_ceiling = qMax<qsizetype>(m_maxBytes, text.toUtf8().size());
        });
    }
}

bool MaskedTextValidator::Fits(const QString &mask, const QString &text)
{
    // Also keeps mask.at(i) in range below. A shorter text, even an empty one, can fit.
    if (text.size() > mask.size())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        if (!fitsPosition(mask.at(i), text.at(i)))
            return false;
    }
    return true;
}

QValidator::State MaskedTextValidator::validate(QString &input, int &) const
{
    // Over the limit: refused unless it shortens a longer text the edit
    // was given.
    if (m_maxBytes > 0 && input.toUtf8().size() > m_ceiling)
        return Invalid;
    if (m_mask.isEmpty())
        return Acceptable;
    const int checked = int(qMin(input.size(), m_mask.size()));
    for (int i = 0; i < checked; ++i) {
        if (!fitsPosition(m_mask.at(i), input.at(i)))
            return Invalid;
    }
    // For the mask "ddd", "12" is Acceptable, "1234" Intermediate and "1a" Invalid.
    return input.size() > m_mask.size() ? Intermediate : Acceptable;
}

void MaskedTextValidator::fixup(QString &input) const
{
    if (!m_mask.isEmpty() && input.size() > m_mask.size())
        input.truncate(m_mask.size());
}
