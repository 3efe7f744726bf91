#include "MaskedTextValidator.h"

namespace {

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

bool MaskedTextValidator::Fits(const QString &mask, const QString &text)
{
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
    const int checked = int(qMin(input.size(), m_mask.size()));
    for (int i = 0; i < checked; ++i) {
        if (!fitsPosition(m_mask.at(i), input.at(i)))
            return Invalid;
    }
    return input.size() > m_mask.size() ? Intermediate : Acceptable;
}

void MaskedTextValidator::fixup(QString &input) const
{
    if (input.size() > m_mask.size())
        input.truncate(m_mask.size());
}
