#include "ConsoleIo.h"
#include "SystemErrorText.h"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <windows.h>

namespace corvanectl::console {
namespace {

void (*g_last)() = nullptr;
std::atomic_flag g_ending = ATOMIC_FLAG_INIT;

// Runs on a thread of its own that the system starts for the event. FALSE
// hands the event on to the default handler, which ends the process as
// Ctrl+C always does; a second event while 'last' runs goes there at once.
BOOL WINAPI runLastAndEnd(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        if (!g_ending.test_and_set() && g_last)
            g_last();
        break;
    default: break;
    }
    return FALSE;
}

} // namespace

void RunBeforeEnding(void (*last)())
{
    g_last = last;
    ::SetConsoleCtrlHandler(runLastAndEnd, TRUE);
}

void SayFromEndHandler(const char *text)
{
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), text, DWORD(std::strlen(text)), &written, nullptr);
}

bool StandardOutputIsTerminal()
{
    // A console answers GetConsoleMode; the NUL device, also a character
    // device to _isatty, does not.
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

bool StandardErrorIsTerminal()
{
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

void KeepRunningWhenReaderGoes() {}

void KeepRunningAboveFileSizeLimit() {}

bool StandardOutputReaderGone(int error)
{
    // A write to a pipe whose reader has closed fails with ERROR_NO_DATA,
    // which the C runtime reports as EPIPE or EINVAL.
    return ::GetFileType(::GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_PIPE
        && (error == EPIPE || error == EINVAL);
}

QStringList CommandArguments(int, char *[])
{
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return args;
}

bool WriteStandardOutput(const QByteArray &bytes, QString *error)
{
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        const DWORD want = DWORD(qMin<qsizetype>(bytes.size() - done, 1 << 20));
        if (!::WriteFile(out, bytes.constData() + done, want, &n, nullptr) || n == 0) {
            *error = SystemErrorText(n == 0 && ::GetLastError() == ERROR_SUCCESS ? ERROR_WRITE_FAULT : ::GetLastError());
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace corvanectl::console
