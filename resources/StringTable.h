#pragma once

#include <QList>
#include <QString>

// The numbered string table. English is built in; the other languages come
// from the Languages/APPCorvane<Xxx>.qm catalogues under the context
// "StringTable", each entry disambiguated by its number so that entries with
// the same English text (109/118 "Wired", 150/153 "None", ...) stay apart.

// The text of entry `id` in the current language (the English text when no
// catalogue is installed or it lacks the entry). Unknown id: empty text, and
// the miss is written to the diagnostic log.
QString LoadResString(int id);

// The built-in English text of entry `id`; nullptr when there is none.
const char *EnglishResString(int id);

// Every entry number, ascending.
QList<int> ResStringIds();

// Translation context of the table; the disambiguation of entry `id` is its
// decimal number (QByteArray::number(id)).
inline constexpr const char *STRING_TABLE_CONTEXT = "StringTable";
