/*
 * Joins the build's four version numbers into comma-separated text and shortens such text for the
 * window title.
 */
#include "VersionTitle.h"

#if !defined(CORVANE_VERSION_MAJOR) || !defined(CORVANE_VERSION_MINOR) || !defined(CORVANE_VERSION_PATCH) \
    || !defined(CORVANE_VERSION_TWEAK)
#error "The build sets the four version numbers (CMake project version)"
#endif

QString GetFileVersionText()
{
    return QStringLiteral("%1, %2, %3, %4")
        .arg(CORVANE_VERSION_MAJOR)
        .arg(CORVANE_VERSION_MINOR)
        .arg(CORVANE_VERSION_PATCH)
        .arg(CORVANE_VERSION_TWEAK);
}

QString BuildWindowTitle(const QString &base, const QString &versionText)
{
    if (versionText.isEmpty())
        return base;
    QString version = versionText;
    // In "1, 0, 1, 0" the last comma is at index 7, which leaves "1, 0, 1".
    qsizetype cut = version.lastIndexOf(QLatin1Char(','));
    if (cut < 0)
        cut = version.lastIndexOf(QLatin1Char('.'));
    // Text with neither separator, such as "7", stays whole.
    if (cut >= 0)
        version.truncate(cut);
    version.replace(QLatin1Char(','), QLatin1Char('.'));
    return base + QStringLiteral(" V") + version;
}
