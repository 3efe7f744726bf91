#include "UserUILanguage.h"

#include <QStringList>

namespace {

constexpr unsigned SUBLANG_DEFAULT = 0x01;

constexpr unsigned makeLangId(unsigned primary, unsigned sub)
{
    return (sub << 10) | primary;
}

struct PrimaryId
{
    QLocale::Language language;
    unsigned primary;
};

// The languages of the table plus a few common others, so that their
// users get English rather than a false match.
constexpr PrimaryId kPrimaryIds[] = {
    {QLocale::English, 0x09},   {QLocale::German, 0x07},    {QLocale::French, 0x0C},
    {QLocale::Spanish, 0x0A},   {QLocale::Italian, 0x10},   {QLocale::Polish, 0x15},
    {QLocale::Hungarian, 0x0E}, {QLocale::Russian, 0x19},   {QLocale::Korean, 0x12},
    {QLocale::Japanese, 0x11},  {QLocale::Chinese, 0x04},   {QLocale::Dutch, 0x13},
    {QLocale::Portuguese, 0x16}, {QLocale::Czech, 0x05},    {QLocale::Swedish, 0x1D},
    {QLocale::Turkish, 0x1F},   {QLocale::Arabic, 0x01},    {QLocale::Greek, 0x08},
    {QLocale::Ukrainian, 0x22}, {QLocale::Danish, 0x06},    {QLocale::Finnish, 0x0B},
    {QLocale::NorwegianBokmal, 0x14},
};

// Chinese sub-languages: 1 Taiwan, 2 PRC, 3 Hong Kong, 4 Singapore, 5 Macau.
unsigned chineseSubLanguage(const QLocale &locale)
{
    switch (locale.territory()) {
    case QLocale::Taiwan: return 0x01;
    case QLocale::China: return 0x02;
    case QLocale::HongKong: return 0x03;
    case QLocale::Singapore: return 0x04;
    case QLocale::Macao: return 0x05;
    default:
        // No territory of its own: the script decides.
        return locale.script() == QLocale::TraditionalChineseScript ? 0x01 : 0x02;
    }
}

} // namespace

unsigned LangIdFromLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return makeLangId(0x09, SUBLANG_DEFAULT); // the C locale reads as US English
    for (const PrimaryId &p : kPrimaryIds) {
        if (p.language != locale.language())
            continue;
        if (p.primary == 0x04)
            return makeLangId(p.primary, chineseSubLanguage(locale));
        return makeLangId(p.primary, SUBLANG_DEFAULT);
    }
    return 0; // LANG_NEUTRAL: not a language of the table
}

QLocale UserUILocale()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale::system() : QLocale(languages.first());
}
