/*
 * Scans the text from the front and describes the first UTF-16 unit that may not be sent.
 */
#include "SendableText.h"

#include "PrintableText.h"

namespace corvanectl {

QString SendableTextProblem(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const bool paired = (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            || (QChar::isLowSurrogate(u) && i > 0 && text.at(i - 1).isHighSurrogate());
        // Both halves of a valid pair pass. A lone U+DCE9 is reported as the byte 0xe9.
        if (QChar::isSurrogate(u) && !paired) {
            if (u >= 0xDC80 && u <= 0xDCFF)
                return QStringLiteral("is not UTF-8 text (the byte 0x%1 is not part of a UTF-8 character)")
                    .arg(uint(u - 0xDC00), 2, 16, QLatin1Char('0'));
            return QStringLiteral("is not UTF-8 text");
        }
        // Tab and line feed are refused too. The position counts UTF-16 units from 1.
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            return QStringLiteral("holds the control character %1 at position %2; printers take no control "
                                  "characters")
                .arg(PrintableText(QString(QChar(u))))
                .arg(i + 1);
    }
    return {};
}

} // namespace corvanectl
