/*
 * Runs a cupsd out of a temporary directory and points this process, and the tools it starts, at
 * that daemon's socket. start() writes the two configuration files, launches the daemon and
 * returns true once the socket file exists. lpadmin() and devices() then hand the same socket path
 * to the command line tools, so they need a successful start() first. pause() and resume() freeze
 * and thaw the running daemon, and the destructor thaws it before ending it.
 */
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cups/cups.h>
#include <sys/prctl.h>

// A private cupsd for one test: its own configuration, spool and socket,
// browsing off and no network listener.
class PrivateCups
{
public:
    // loopbackPort: also listen on 127.0.0.1 there, where changing queues
    // asks for a password (no peer credentials over TCP).
    // systemOnly: only root changes queues, as on a real system, and every
    // user reaches the socket (an ordinary user's changes are refused).
    bool start(QString *why, quint16 loopbackPort = 0, bool systemOnly = false)
    {
        // With explicit directories, findExecutable() searches those instead of PATH, which often
        // lacks the sbin directories for an ordinary user.
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"});
        if (cupsd.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {"/usr/sbin"}).isEmpty()) {
            *why = QStringLiteral("cupsd or lpadmin not installed (scripts/deps)");
            return false;
        }
        const QString d = m_dir.path();
        for (const char *sub : {"spool", "cache", "log", "state", "tmp"})
            QDir().mkpath(d + QLatin1Char('/') + QLatin1String(sub));
        m_socket = d + QStringLiteral("/cups.sock");
        // @SYSTEM stands for the SystemGroup set in cups-files.conf below, which is root. With
        // neither option the string is empty and /admin is as open as the rest.
        const QString admin =
            loopbackPort || systemOnly ? QStringLiteral("  AuthType Basic\n  Require user @SYSTEM\n") : QString();
        // QTemporaryDir creates its directory for the owner alone; without these bits other users
        // could not pass through it to the socket.
        if (systemOnly)
            QFile::setPermissions(d, QFile::permissions(d) | QFileDevice::ReadOther | QFileDevice::ExeOther
                                         | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        writeText(d + QStringLiteral("/cupsd.conf"),
                  "Listen " + m_socket + "\n"
                  + (loopbackPort ? QStringLiteral("Listen 127.0.0.1:%1\n").arg(loopbackPort) : QString())
                  + "Browsing No\nBrowseLocalProtocols none\nDefaultAuthType None\nLogLevel warn\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Location /admin>\n" + admin + "  Order allow,deny\n  Allow all\n</Location>\n");
        writeText(d + QStringLiteral("/cups-files.conf"),
                  "ServerRoot " + d + "\nStateDir " + d + "/state\nCacheDir " + d + "/cache\n"
                  "RequestRoot " + d + "/spool\nTempDir " + d + "/tmp\n"
                  "ErrorLog " + d + "/log/error_log\nAccessLog " + d + "/log/access_log\n"
                  "PageLog " + d + "/log/page_log\nSystemGroup root\n");
        m_process.setProgram(cupsd);
        m_process.setArguments({"-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Never outlive the test, even when it crashes.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start();
        if (!m_process.waitForStarted(5000)) {
            *why = QStringLiteral("cupsd did not start");
            return false;
        }
        // waitForStarted() only tells that the program runs. The socket appears later, so look for
        // it every 20 ms for up to 10 seconds.
        QElapsedTimer timer;
        timer.start();
        while (!QFileInfo(m_socket).exists() && timer.elapsed() < 10000)
            QTest::qWait(20);
        if (!QFileInfo(m_socket).exists()) {
            *why = QStringLiteral("cupsd made no socket");
            return false;
        }
        // The environment variable reaches the child processes started from here on;
        // cupsSetServer() sets the server for libcups calls in this thread.
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        cupsSetServer(m_socket.toLocal8Bit().constData());
        return true;
    }

    void stop()
    {
        // cupsd gets 10 seconds to end by itself before it is killed; the last wait collects the
        // killed process.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    ~PrivateCups()
    {
        // A stopped process does not act on SIGTERM until it continues, so without this stop()
        // would wait its full 10 seconds and then kill.
        resume();
        stop();
    }

    // A print server that takes connections and never answers: stopped,
    // not ended, until resume().
    void pause()
    {
        // processId() is 0 when nothing runs, and kill() with pid 0 would signal the test's whole
        // process group.
        if (m_process.state() == QProcess::Running)
            ::kill(pid_t(m_process.processId()), SIGSTOP);
    }
    void resume()
    {
        if (m_process.state() == QProcess::Running)
            ::kill(pid_t(m_process.processId()), SIGCONT);
    }

    QString socket() const { return m_socket; }

    // True only when lpadmin started, ended within 10 seconds and returned 0; a refused change
    // therefore gives false.
    bool lpadmin(const QStringList &arguments)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), m_socket);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("lpadmin"), arguments);
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Queue name -> device URI, as lpstat reports them.
    QMap<QString, QString> devices()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), m_socket);
        // The pattern below matches the English wording of lpstat.
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("lpstat"), {"-v"});
        p.waitForFinished(10000);
        QMap<QString, QString> map;
        for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // "device for NAME: URI"
            static const QRegularExpression re(QStringLiteral("^device for ([^:]+): (.*)$"));
            // The name ends at the first colon and the rest of the line is the URI: "device for
            // Q1: /tmp/out" becomes Q1 -> "file:/tmp/out". Other lines are skipped, so no output
            // gives an empty map.
            const QRegularExpressionMatch m = re.match(line);
            // lpstat shows a file: device as its bare path.
            if (m.hasMatch())
                map.insert(m.captured(1), m.captured(2).startsWith(QLatin1Char('/'))
                                              ? QStringLiteral("file:") + m.captured(2)
                                              : m.captured(2));
        }
        return map;
    }

private:
    // The file is closed on return, so cupsd, started afterwards, reads the complete text.
    static void writeText(const QString &path, const QString &text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    // Declared first and so destroyed last: the directory is removed after the process object is
    // gone.
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_process;
};
