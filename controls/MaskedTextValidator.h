#pragma once

#include <QString>
#include <QValidator>

// Typing through an edit mask: one mask character per position, '*' admits
// any printable character and 'd' a digit or a blank; nothing beyond the
// mask's length. The text holds only what was typed, no template characters.
// An empty mask checks no positions. With maxBytes > 0 typing also stops
// where the text would take more than maxBytes bytes in UTF-8, as the
// value is stored; a longer text already in the edit may only get shorter.
class MaskedTextValidator : public QValidator
{
    Q_OBJECT
public:
    explicit MaskedTextValidator(const QString &mask, QObject *parent = nullptr);
    MaskedTextValidator(const QString &mask, int maxBytes, QObject *parent);

    int MaxBytes() const { return m_maxBytes; }

    QString Mask() const { return m_mask; }
    // Whether every character of text fits its position of the mask.
    static bool Fits(const QString &mask, const QString &text);

    // Too long (a value given longer than the mask) is Intermediate, so it
    // can still be shortened; a character its position refuses is Invalid.
    State validate(QString &input, int &pos) const override;
    // Cuts a too-long text to the mask's length.
    void fixup(QString &input) const override;

private:
    QString m_mask;
    int m_maxBytes = 0;
    // The most bytes the edit may hold now: the limit, or the length of a
    // longer text given to it, lowered as that text gets shorter.
    qsizetype m_ceiling = 0;
};
