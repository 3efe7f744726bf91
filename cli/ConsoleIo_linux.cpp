/*
 * Linux side of the console functions, built on direct POSIX calls. RunBeforeEnding stores one
 * callback, and the signal handler runs it before the signal ends the process. Both write
 * functions bypass stdio, so buffered text must be flushed first to keep its place in the output.
 */
#include "ConsoleIo.h"

#include "SafeFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvanectl::console {
namespace {

void (*g_last)() = nullptr;

// The signal stays blocked while its handler runs, so the raised one is delivered on return and
// the parent still sees a death by that signal.
extern "C" void runLastAndEnd(int signal)
{
    if (g_last)
        g_last();
    ::raise(signal); // the default action, which SA_RESETHAND put back
}

} // namespace

void RunBeforeEnding(void (*last)())
{
    // Stored before the handlers are installed, so a signal arriving at once already finds it.
    g_last = last;
    struct sigaction action {};
    action.sa_handler = runLastAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
}

void SayFromEndHandler(const char *text)
{
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

bool StandardOutputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) == 1;
}

bool StandardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

void KeepRunningWhenReaderGoes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void KeepRunningAboveFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool StandardOutputReaderGone(int)
{
    // The errno is not needed here: poll reports the state itself. Regular files and terminals
    // give false, so a full disk is not taken for a departed reader.
    struct stat st {};
    if (::fstat(STDOUT_FILENO, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)))
        return false;
    pollfd p{STDOUT_FILENO, POLLOUT, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLERR | POLLHUP)) != 0;
}

QStringList CommandArguments(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << safefile::DecodeName(QByteArray(argv[i]));
    return args;
}

bool WriteStandardOutput(const QByteArray &bytes, QString *error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 sets no errno, so EIO supplies the reason.
        if (n <= 0) {
            *error = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO));
            return false;
        }
        // A write may take only part: of 10000 bytes with 4096 taken, the next round offers 5904.
        done += n;
    }
    return true;
}

} // namespace corvanectl::console
