#include "JsonErrors.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace corvanectl {

namespace {

bool g_jsonRequested = false;
QByteArray g_errorText;

// The kept copy is bounded: the first line is what counts.
constexpr qsizetype kMaxKept = 64 * 1024;

#ifdef __GLIBC__
ssize_t writeAndKeep(void *, const char *buf, size_t size)
{
    if (g_errorText.size() < kMaxKept)
        g_errorText.append(buf, qsizetype(std::min<size_t>(size, size_t(kMaxKept - g_errorText.size()))));
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(STDERR_FILENO, buf + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return done > 0 ? ssize_t(done) : -1;
        }
        done += size_t(n);
    }
    return ssize_t(size);
}
#endif

} // namespace

void StartKeepingErrorText()
{
#ifdef __GLIBC__
    cookie_io_functions_t io{};
    io.write = writeAndKeep;
    if (FILE *kept = fopencookie(nullptr, "w", io)) {
        std::setvbuf(kept, nullptr, _IONBF, 0); // stderr stays unbuffered
        stderr = kept;
    }
#endif
}

void SetJsonRequested()
{
    g_jsonRequested = true;
}

bool JsonRequested()
{
    return g_jsonRequested;
}

QJsonObject ErrorJson(const QString &text, int exitCode)
{
    QString message = text.section(u'\n', 0, 0).trimmed();
    if (message.isEmpty())
        return {};
    // "corvanectl set: ..." and "corvanectl: ...": the reason without the prefix.
    static const QRegularExpression prefix(QStringLiteral("^corvanectl( [a-z-]+)?: "));
    message.remove(prefix);
    QJsonObject error{{"message", message}, {"exitCode", exitCode}};
    // The option at fault comes first in a usage error ("--port ...", "'-x'
    // is not an option"); a value of the record is named by its field.
    static const QRegularExpression argument(QStringLiteral("(?:^|')(--?[A-Za-z][A-Za-z0-9-]*)"));
    static const QRegularExpression field(QStringLiteral("\\b(by[A-Z][A-Za-z0-9_]*|b[A-Z][A-Za-z0-9]*)\\b"));
    if (const QRegularExpressionMatch m = argument.match(message); m.hasMatch())
        error.insert("argument", m.captured(1));
    else if (const QRegularExpressionMatch f = field.match(message); f.hasMatch())
        error.insert("field", f.captured(1));
    return QJsonObject{{"error", error}};
}

void FinishJsonError(int exitCode)
{
    if (!g_jsonRequested || exitCode == 0)
        return;
    const QJsonObject o = ErrorJson(QString::fromUtf8(g_errorText), exitCode);
    if (o.isEmpty())
        return;
    const QByteArray bytes = QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

} // namespace corvanectl
