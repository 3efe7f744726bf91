#pragma once

#include <QString>
#include <QValidator>

// Typing through an edit mask: one mask character per position, '*' admits
// any printable character and 'd' a digit or a blank; nothing beyond the
// mask's length. The text holds only what was typed, no template characters.
// An empty mask checks no positions. With maxBytes > 0 typing also stops
// where the text would take more than maxBytes bytes in UTF-8, as the
// value is stored. A text already in the edit that is longer (more
// characters than the mask, more bytes than maxBytes) is acceptable as it
// is and may only get shorter: confirming it unchanged never cuts it, and
// the item's own rules decide about it once it is committed.
class MaskedTextValidator : public QValidator
{
    Q_OBJECT
public:
    explicit MaskedTextValidator(const QString &mask, QObject *parent = nullptr);
    MaskedTextValidator(const QString &mask, int maxBytes, QObject *parent);

    int MaxBytes() const { return m_maxBytes; }
    // The edit is about to be given 'text': it may stay as long as that.
    // Needed before the edit first checks it, which happens before the
    // edit reports its new text.
    void AdmitWhole(const QString &text);

    QString Mask() const { return m_mask; }
    // Whether every character of text fits its position of the mask.
    static bool Fits(const QString &mask, const QString &text);

    // Longer than the mask and than the longer text the edit holds, or a
    // character its position refuses (places beyond the mask follow its
    // last one), is Invalid: typing stops there.
    State validate(QString &input, int &pos) const override;
    // Cuts a text longer than that to the mask's length, or to the length
    // of the longer text the edit holds.
    void fixup(QString &input) const override;

private:
    QString m_mask;
    int m_maxBytes = 0;
    // The most bytes the edit may hold now: the limit, or the length of a
    // longer text given to it, lowered as that text gets shorter.
    qsizetype m_ceiling = 0;
    // The same in characters against the mask.
    qsizetype m_lengthCeiling = 0;
};
