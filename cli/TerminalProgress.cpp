#include "TerminalProgress.h"

#include "ConsoleIo.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace corvanectl {

namespace {
bool g_quiet = false;
} // namespace

void SetQuiet(bool quiet)
{
    g_quiet = quiet;
}

bool Quiet()
{
    return g_quiet;
}

TerminalProgress::TerminalProgress()
    : TerminalProgress(STDERR_FILENO, !Quiet() && console::StandardErrorIsTerminal())
{
}

TerminalProgress::TerminalProgress(int fd, bool shown)
    : m_fd(fd), m_shown(shown && fd >= 0)
{
}

TerminalProgress::~TerminalProgress()
{
    Clear();
}

void TerminalProgress::write(const QByteArray &bytes)
{
    // What the command wrote through stdio goes first, so the line never
    // lands in the middle of one of its messages.
    std::fflush(stderr);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A terminal that went away: no more progress, and no error
            // for the command, whose own output decides its outcome.
            m_shown = false;
            m_width = 0;
            return;
        }
        done += n;
    }
}

void TerminalProgress::Show(const QString &text)
{
    // Queried here rather than at construction: --quiet may come after
    // the object was made (a process-wide line).
    if (!m_shown || Quiet())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (m_width > 0 && now - m_lastDrawn < REDRAW_INTERVAL)
        return;
    m_lastDrawn = now;
    const QByteArray line = text.toUtf8();
    QByteArray bytes = "\r" + line;
    // A shorter text leaves no tail of the longer one before it.
    if (text.size() < m_width)
        bytes += QByteArray(m_width - text.size(), ' ') + "\r" + line;
    m_width = text.size();
    write(bytes);
}

void TerminalProgress::Clear()
{
    if (!m_shown || m_width == 0)
        return;
    const qsizetype width = m_width;
    m_width = 0;
    write("\r" + QByteArray(width, ' ') + "\r");
}

TerminalProgress &StderrProgress()
{
    static TerminalProgress progress;
    return progress;
}

QString TransferProgressText(bool sending, int done, int total)
{
    const QString verb = sending ? QStringLiteral("Sending") : QStringLiteral("Receiving");
    if (total > 0)
        return QStringLiteral("%1: %2 of %3 bytes").arg(verb).arg(done).arg(total);
    return QStringLiteral("%1: %2 %3").arg(verb).arg(done).arg(done == 1 ? QStringLiteral("byte") : QStringLiteral("bytes"));
}

QString SearchProgressText(int printers)
{
    return QStringLiteral("Searching: %1 %2 found so far")
        .arg(printers)
        .arg(printers == 1 ? QStringLiteral("printer") : QStringLiteral("printers"));
}

QString BatchProgressText(int done, int total)
{
    return QStringLiteral("Setting: %1 of %2 %3 done").arg(done).arg(total).arg(total == 1 ? QStringLiteral("row") : QStringLiteral("rows"));
}

} // namespace corvanectl
