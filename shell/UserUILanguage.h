#pragma once

#include <QLocale>

// The user's UI language as a Windows language id (16 bits: primary
// language in the low 10 bits, sub-language above), which the language
// table is keyed by. Only the primary id matters, except for Chinese,
// which is told apart by its sub-language.
unsigned LangIdFromLocale(const QLocale &locale);

// The locale of the user's first UI language.
QLocale UserUILocale();
