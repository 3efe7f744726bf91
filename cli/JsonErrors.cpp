#include "JsonErrors.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <QIODevice>

#include <cstdio>

namespace corvanectl {

namespace {

bool g_jsonRequested = false;
bool g_keeping = false;
QByteArray g_errorText;

// The kept copy is bounded: the first line is what counts.
constexpr qsizetype kMaxKept = 64 * 1024;

// Standard error through stdio, each write passed on at once, with a copy
// kept once keeping has started.
class KeptStandardError : public QIODevice
{
public:
    KeptStandardError() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (g_keeping && g_errorText.size() < kMaxKept)
            g_errorText.append(data, qMin<qint64>(size, kMaxKept - g_errorText.size()));
        const size_t done = std::fwrite(data, 1, size_t(size), stderr);
        std::fflush(stderr);
        return done > 0 || size == 0 ? qint64(done) : -1;
    }
};

} // namespace

QIODevice *ErrorOutput()
{
    static KeptStandardError device;
    return &device;
}

void StartKeepingErrorText()
{
    g_keeping = true;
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
