/*
 * Looks up language data by menu command, table index or Windows language id. An index is also a
 * position in the constexpr table, so each row's nIndex must equal its place there.
 */
#include "LanguageTable.h"

int LanguageIndexFromCommand(int command)
{
    for (const LanguageEntry &e : kLanguageTable)
        if (e.nCommand == command)
            return e.nIndex;
    return -1;
}

int LanguageCommandFromIndex(int index)
{
    if (index < 0 || index >= LANGUAGE_COUNT)
        return 0;
    return kLanguageTable[index].nCommand;
}

QString LanguageNativeName(int index)
{
    if (index < 0 || index >= LANGUAGE_COUNT)
        return QString();
    return QString::fromUtf8(kLanguageTable[index].szNativeName);
}

QString LanguageCatalogueFileName(int index)
{
    if (index < 1 || index >= LANGUAGE_COUNT)
        return QString();
    return QStringLiteral("APPCorvane%1.qm").arg(QLatin1String(kLanguageTable[index].szSuffix));
}

// Chinese is decided before the loop because its two rows share primary id 0x04 and the loop would
// stop at index 10. For example 0x0404 has sub-language 1 and gives 11, while 0x0804 has 2 and
// gives 10.
int LanguageIndexFromLangId(unsigned langId)
{
    langId &= 0xFFFFu;
    const unsigned primary = langId & 0x3FFu;
    const unsigned sub = langId >> 10;
    if (primary == 0x04)
        return sub == 1 ? LANGUAGE_CHINESE_TRADITIONAL : LANGUAGE_CHINESE_SIMPLIFIED;
    for (const LanguageEntry &e : kLanguageTable)
        if (e.nPrimaryLangId == primary)
            return e.nIndex;
    return LANGUAGE_ENGLISH;
}

QString LanguageQtCatalogueLocale(int index)
{
    // Parallel to the language table; a new language needs its name at the same index.
    static const char *const names[LANGUAGE_COUNT] = {"",   "de", "fr", "es", "it",    "pl",
                                                      "hu", "ru", "ko", "ja", "zh_CN", "zh_TW"};
    if (index <= LANGUAGE_ENGLISH || index >= LANGUAGE_COUNT)
        return {};
    return QString::fromLatin1(names[index]);
}
