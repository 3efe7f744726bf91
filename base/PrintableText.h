#pragma once

#include <QString>

// Text that came from outside (a printer's name, an SSID, firmware strings)
// made safe for a terminal or a line of the log: control characters are
// shown escaped ("\n", "\r", "\t", "\x1b", "\x7f", "\u0085") instead of
// moving the cursor, splitting a line or starting an escape sequence; so
// are the line and paragraph separators and the bidirectional controls
// ("\u202e" would show the rest of the line reversed). All other
// characters stay as they are.
QString PrintableText(const QString &text);
