#pragma once

#include <QString>
#include <array>

// The twelve user-interface languages, in menu order. Index 0 is English and
// built in; the others load Languages/APPCorvane<suffix>.qm beside the
// executable. Command numbers are not consecutive and not in menu order:
// bind handlers by command, never by position.
//
// This is the program's one list of languages: tests and tools take the
// catalogue suffixes from here. The build lists the same catalogues
// (resources/CMakeLists.txt, the .ts files); the resources test checks
// that the two agree.
struct LanguageEntry
{
    int nIndex;
    const char *szNativeName; // UTF-8, shown untranslated in the menu
    int nCommand;
    const char *szSuffix;     // catalogue suffix; empty for English
    unsigned nPrimaryLangId;  // Windows primary language id (low 10 bits)
};

inline constexpr int LANGUAGE_COUNT = 12;
inline constexpr int LANGUAGE_ENGLISH = 0;
inline constexpr int LANGUAGE_CHINESE_SIMPLIFIED = 10;
inline constexpr int LANGUAGE_CHINESE_TRADITIONAL = 11;

inline constexpr std::array<LanguageEntry, LANGUAGE_COUNT> kLanguageTable{{
    {0, "English", 32771, "", 0x09},
    {1, "Deutsch", 32772, "Deu", 0x07},
    {2, "Fran\xC3\xA7" "ais", 32773, "Fra", 0x0C},
    {3, "Espa\xC3\xB1" "ol", 32774, "Esp", 0x0A},
    {4, "Italiano", 32779, "Ita", 0x10},
    {5, "Polski", 32781, "Pol", 0x15},
    {6, "Magyar", 32785, "Hun", 0x0E},
    {7, "\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", 32784, "Rus", 0x19},
    {8, "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", 32787, "Kor", 0x12},
    {9, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 32789, "Jpn", 0x11},
    {10, "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87", 32791, "Chn", 0x04},
    {11, "\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87", 32793, "Twn", 0x04},
}};

// Index for a menu command; -1 for any other number.
int LanguageIndexFromCommand(int command);
// Command for an index; 0 outside 0..11.
int LanguageCommandFromIndex(int index);
// The language's own name; empty outside 0..11.
QString LanguageNativeName(int index);
// "APPCorvaneDeu.qm" for 1..11; empty for English and outside 0..11.
QString LanguageCatalogueFileName(int index);
// The locale name of Qt's own catalogues for the language ("de", "zh_TW"):
// qtbase_<name>.qm translates Qt's file dialogs, context menus and standard
// buttons. Empty for English and outside 0..11.
QString LanguageQtCatalogueLocale(int index);
// Index for a Windows language id (16 bits: primary in the low 10 bits,
// sub-language above). Chinese goes by sub-language: 1 (traditional) gives
// 11, anything else 10; an unlisted primary language gives English.
int LanguageIndexFromLangId(unsigned langId);
