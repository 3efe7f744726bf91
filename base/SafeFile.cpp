/*
 * Converts file names between raw bytes and QString so that a name that is not valid UTF-8
 * survives the round trip. DecodeName maps a byte it cannot decode to a lone low surrogate and
 * EncodeName maps that back, so both must keep the same 0xDC00 offset.
 */
#include "SafeFile.h"

// The parts that are the same on every system; what opens, replaces and
// appends is in SafeFile_linux.cpp and SafeFile_win.cpp.
namespace safefile {

QString DecodeName(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out += QChar(b);
            ++i;
            continue;
        }
        // The length and smallest value of a sequence starting with b.
        int len = 0;
        char32_t min = 0, cp = 0;
        if ((b & 0xE0) == 0xC0) { len = 2; min = 0x80; cp = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { len = 3; min = 0x800; cp = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { len = 4; min = 0x10000; cp = b & 0x07; }
        bool valid = len > 0 && i + len <= n;
        for (int k = 1; valid && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms fail (C0 AF gives 0x2F, below 0x80). So do encoded surrogates: ED B2 80
        // would become U+DC80, which EncodeName would shrink to one byte.
        valid = valid && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!valid) {
            // Only this byte is consumed: E9 41 gives U+DCE9, then "A".
            out += QChar(char16_t(0xDC00 + b));
            ++i;
            continue;
        }
        out += QString::fromUcs4(&cp, 1);
        i += len;
    }
    return out;
}

QByteArray EncodeName(const QString &name)
{
    QByteArray out;
    out.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        // After a high surrogate this is half of a real character and must stay in the run given
        // to toUtf8().
        const bool paired = i > 0 && QChar::isHighSurrogate(name.at(i - 1).unicode());
        if (u >= 0xDC80 && u <= 0xDCFF && !paired) {
            out += name.mid(start, i - start).toUtf8();
            out += char(u - 0xDC00);
            start = i + 1;
        }
    }
    out += name.mid(start).toUtf8();
    return out;
}

} // namespace safefile
