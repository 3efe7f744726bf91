#pragma once

// The programs as their users start them: corvanectl with its arguments and
// the WLAN module simulator on its own pseudo-terminal link.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace wlansim {

inline QString binDir()
{
    return qEnvironmentVariable("CORVANE_BIN_DIR");
}

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// One simulator process on its own pty link.
class Simulator
{
public:
    Simulator(const QString &dir, const QStringList &args) : m_link(dir + "/tty"), m_state(dir + "/state")
    {
        m_process.setProgram(binDir() + "/corvane-printer-sim");
        m_process.setArguments(QStringList{"wlan", "--link", m_link, "--state-dir", m_state} + args);
        m_process.start();
        m_ready = m_process.waitForReadyRead(5000) && m_process.readLine().startsWith("ready ");
    }
    ~Simulator()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(1000);
        }
    }
    bool ready() const { return m_ready; }
    QString link() const { return m_link; }
    QString state(const QString &name) const { return m_state + "/" + name; }
    QStringList requests() const
    {
        QFile f(state("requests.log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The configuration the module stored at its last write (empty: none).
    QByteArray storedConfig() const
    {
        QFile f(state("config.bin"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Whether a configuration write reached the module.
    bool wroteConfiguration() const
    {
        for (const QString &line : requests())
            if (line.contains("IF__SET"))
                return true;
        return false;
    }
    bool running() { return m_process.state() == QProcess::Running && !m_process.waitForFinished(200); }

private:
    QProcess m_process;
    QString m_link;
    QString m_state;
    bool m_ready = false;
};

// Waits up to a minute for a started process and collects what it left;
// exit code -1 when it had to be killed, -2 when it crashed.
inline Run collectRun(QProcess &p)
{
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

inline Run corvanectl(const QStringList &args, const QStringList &env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString &kv : env)
        e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(e);
    p.start(binDir() + "/corvanectl", args);
    return collectRun(p);
}

// corvanectl with the given bytes on its standard input.
inline Run corvanectlFed(const QStringList &args, const QByteArray &input)
{
    QProcess p;
    p.start(binDir() + "/corvanectl", args);
    p.write(input);
    p.closeWriteChannel();
    return collectRun(p);
}

inline QJsonObject json(const Run &r)
{
    return QJsonDocument::fromJson(r.out).object();
}


} // namespace wlansim
