#pragma once

#include <QString>

// Texts corvanectl sends to a printer or its WLAN module (system names,
// SSIDs, keys, passwords, the cells of a batch file): UTF-8 without control
// characters. The window cannot type a control character, and a printer's
// web page or display may not take one; a byte that is not UTF-8 would
// otherwise go out as '?'.
namespace corvanectl {

// Empty when the text may be sent; otherwise why not, naming the first
// offending byte or character (escaped, so the message prints safely).
// Arguments keep bytes that are not UTF-8 as U+DC80..U+DCFF (see
// safefile::DecodeName); those are named as the bytes they stand for.
QString SendableTextProblem(const QString &text);

} // namespace corvanectl
