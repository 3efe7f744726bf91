/*
 * Judges typed text by mask position and by UTF-8 size, against two ceilings that rise to admit a
 * longer text and sink as it shrinks. AdmitWhole sets the ceilings, validate tests against them
 * and fixup cuts to the one in characters.
 */
#include "MaskedTextValidator.h"

#include <QLineEdit>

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
    : MaskedTextValidator(mask, 0, parent)
{
}

MaskedTextValidator::MaskedTextValidator(const QString &mask, int maxBytes, QObject *parent)
    : QValidator(parent)
    , m_mask(mask)
    , m_maxBytes(maxBytes)
    , m_ceiling(maxBytes)
    , m_lengthCeiling(mask.size())
{
    // With a line edit as parent the ceilings follow its text; with another parent they change
    // only when AdmitWhole is called.
    if (auto *edit = qobject_cast<QLineEdit *>(parent)) {
        AdmitWhole(edit->text());
        connect(edit, &QLineEdit::textChanged, this, &MaskedTextValidator::AdmitWhole);
    }
}

void MaskedTextValidator::AdmitWhole(const QString &text)
{
    // With a limit of 32, a 40-byte text sets the ceiling to 40; shortened to 35 it becomes 35,
    // and at 20 it is back to 32.
    m_ceiling = qMax<qsizetype>(m_maxBytes, text.toUtf8().size());
    m_lengthCeiling = qMax(m_mask.size(), text.size());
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
    // Over the limit: refused unless it shortens a longer text the edit
    // was given.
    if (m_maxBytes > 0 && input.toUtf8().size() > m_ceiling)
        return Invalid;
    if (m_mask.isEmpty())
        return Acceptable;
    for (qsizetype i = 0; i < input.size(); ++i) {
        // For mask "dd" and a longer text, places 2 and up are checked against the last 'd'. The
        // return for an empty mask keeps this index from being -1.
        if (!fitsPosition(m_mask.at(qMin(i, m_mask.size() - 1)), input.at(i)))
            return Invalid;
    }
    return input.size() > m_lengthCeiling ? Invalid : Acceptable;
}

void MaskedTextValidator::fixup(QString &input) const
{
    if (!m_mask.isEmpty() && input.size() > m_lengthCeiling)
        input.truncate(m_lengthCeiling);
}
