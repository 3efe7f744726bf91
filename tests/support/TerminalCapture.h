#pragma once

#include "PtyPair.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <poll.h>
#include <unistd.h>

// A program run with a terminal (a pseudo-terminal) as its standard error,
// as a user at a shell runs it, and its standard output on a pipe; what
// reached the terminal is read from the master side while it runs.
struct TerminalRun
{
    int exitCode = -1;
    QByteArray out;        // standard output (a pipe)
    QByteArray terminal;   // the bytes standard error wrote to the terminal
    qint64 elapsedMs = 0;
};

inline TerminalRun RunWithTerminalStderr(const QString &program, const QStringList &args, const QByteArray &input = {},
                                         int timeoutMs = 60000)
{
    TerminalRun run;
    PtyPair pty;
    if (!pty.isValid())
        return run;
    QProcess p;
    p.setStandardErrorFile(pty.slavePath());
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return run;
    if (!input.isNull()) {
        p.write(input);
        p.closeWriteChannel();
    }
    const auto drain = [&](int waitMs) {
        pollfd pfd{pty.master(), POLLIN, 0};
        while (::poll(&pfd, 1, waitMs) > 0 && (pfd.revents & POLLIN)) {
            char buf[4096];
            const ssize_t n = ::read(pty.master(), buf, sizeof buf);
            if (n <= 0)
                break;
            run.terminal.append(buf, int(n));
            waitMs = 0;
        }
    };
    while (!p.waitForFinished(50)) {
        drain(0);
        if (clock.elapsed() > timeoutMs) {
            p.kill();
            p.waitForFinished(5000);
            return run;
        }
    }
    run.elapsedMs = clock.elapsed();
    drain(200);
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    return run;
}

// The terminal's lines as a person would see them at the end: a carriage
// return goes back to the start of the line, later characters overwrite
// earlier ones, a newline ends the line. Trailing blanks are dropped, so an
// erased line is empty.
inline QStringList ScreenLines(const QByteArray &bytes)
{
    QStringList lines;
    QString line;
    qsizetype column = 0;
    for (const QChar c : QString::fromUtf8(bytes)) {
        if (c == u'\r') {
            column = 0;
        } else if (c == u'\n') {
            lines << line;
            line.clear();
            column = 0;
        } else {
            if (column < line.size())
                line[column] = c;
            else
                line += c;
            ++column;
        }
    }
    lines << line;
    for (QString &l : lines) {
        while (l.endsWith(u' '))
            l.chop(1);
    }
    return lines;
}

// Every text drawn after a carriage return that matches 'pattern', in order.
inline QStringList DrawnLines(const QByteArray &bytes, const QRegularExpression &pattern)
{
    QStringList drawn;
    for (const QString &piece : QString::fromUtf8(bytes).split(u'\r')) {
        const QString text = piece.section(u'\n', 0, 0);
        if (pattern.match(text).hasMatch())
            drawn << text;
    }
    return drawn;
}
