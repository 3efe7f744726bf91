#pragma once

#include <QString>

#include <chrono>

// The progress of a slow command (a search, a WLAN transfer, a batch of
// settings) as one line on standard error, rewritten in place and erased
// when the work is done, so that what the command prints is the same with
// and without it. Only a terminal gets it: a pipe, a file or --quiet sees
// nothing.
namespace corvanectl {

// --quiet, before the command word or among a command's options.
void SetQuiet(bool quiet);
bool Quiet();

class TerminalProgress
{
public:
    // At most this many redraws a second: a fast transfer must not spend
    // its time drawing.
    static constexpr std::chrono::milliseconds REDRAW_INTERVAL{100};

    // Shown on standard error when it is a terminal and --quiet was not given.
    TerminalProgress();
    // Shown on 'fd' when 'shown' (tests).
    TerminalProgress(int fd, bool shown);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress &) = delete;
    TerminalProgress &operator=(const TerminalProgress &) = delete;

    bool Shown() const { return m_shown; }

    // The line becomes 'text'. While a line is up, a new text is drawn
    // only once REDRAW_INTERVAL has passed since the last drawing; texts
    // in between are skipped, never queued.
    void Show(const QString &text);
    // Erases the line, if one is up: anything written next starts at the
    // left margin of an empty line.
    void Clear();

private:
    void write(const QByteArray &bytes);

    int m_fd = -1;
    bool m_shown = false;
    qsizetype m_width = 0;   // characters of the line up, 0: none
    std::chrono::steady_clock::time_point m_lastDrawn{};
};

// The one line of this process's standard error.
TerminalProgress &StderrProgress();

// "Receiving: 312 of 676 bytes", "Sending: 40 bytes" (total not known).
QString TransferProgressText(bool sending, int done, int total);
// "Searching: 3 printers found so far".
QString SearchProgressText(int printers);
// "Setting: 4 of 10 rows done".
QString BatchProgressText(int done, int total);

} // namespace corvanectl
