// Until the file layer is built for Windows, the tests that link code which
// may read a profile file link against this: no file is there to read. The
// tests hand their settings in directly.
#include "SafeFile.h"

namespace safefile {

Kind KindAt(const QString &)
{
    return Kind::Missing;
}

bool ReadRegularFile(const QString &, qint64, QByteArray *, QString *error)
{
    if (error)
        *error = QStringLiteral("no file layer in this test");
    return false;
}

bool LinksMayBeFollowed(const QString &, QString *error)
{
    if (error)
        *error = QStringLiteral("no file layer in this test");
    return false;
}

} // namespace safefile
