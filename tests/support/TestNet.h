#pragma once

// Helpers for tests that exchange real datagrams. They run inside the host
// namespace of scripts/testnet (ctest starts them with `ip netns exec`), and
// the simulated printers run in the printers namespace. A test binary that
// finds itself anywhere else refuses to run: nothing of ours may ever send
// on the machine's real interfaces.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace testnet {

inline QString prefix()
{
    const QByteArray p = qgetenv("CORVANE_TESTNET_PREFIX");
    return p.isEmpty() ? QStringLiteral("corvane") : QString::fromLatin1(p);
}
inline QString hostNamespace() { return prefix() + QStringLiteral("-host"); }
inline QString printersNamespace() { return prefix() + QStringLiteral("-printers"); }
inline QString printerDevice(int n) { return prefix() + QStringLiteral("p%1").arg(n); }

// True when this process lives in the test host namespace.
inline bool insideHostNamespace()
{
    struct stat self{}, ns{};
    const QByteArray path = QStringLiteral("/run/netns/%1").arg(hostNamespace()).toLocal8Bit();
    if (::stat("/proc/self/ns/net", &self) != 0 || ::stat(path.constData(), &ns) != 0)
        return false;
    return self.st_dev == ns.st_dev && self.st_ino == ns.st_ino;
}

// Call first in initTestCase(); aborts the whole binary when outside.
inline void requireHostNamespace()
{
    if (!insideHostNamespace())
        qFatal("This test sends UDP datagrams and runs only inside the network namespace '%s' "
               "(scripts/testnet up; ip netns exec %s ...). Refusing to run here.",
               qPrintable(hostNamespace()), qPrintable(hostNamespace()));
}

inline QString binary(const QString &name)
{
    const QByteArray dir = qgetenv("CORVANE_BIN_DIR");
    return (dir.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(dir)) + u'/' + name;
}

// One corvane-printer-sim process in the printers namespace; stopped when
// the object goes.
class Simulator
{
public:
    explicit Simulator(QStringList args)
    {
        m_ready = m_dir.filePath(QStringLiteral("ready"));
        m_events = m_dir.filePath(QStringLiteral("events"));
        args << QStringLiteral("--ready") << m_ready << QStringLiteral("--events") << m_events;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("ip"), QStringList{QStringLiteral("netns"), QStringLiteral("exec"),
                                                         printersNamespace(), binary(QStringLiteral("corvane-printer-sim")),
                                                         QStringLiteral("net")} + args);
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(m_ready) && t.elapsed() < 5000 && m_process.state() != QProcess::NotRunning)
            QThread::msleep(10);
        m_ok = QFile::exists(m_ready);
    }
    ~Simulator()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }
    bool ok() const { return m_ok; }
    // Lines the simulator wrote for requests and commands, optionally only
    // those starting with a word.
    QStringList events(const QString &word = QString()) const
    {
        QFile f(m_events);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
            if (word.isEmpty() || line.startsWith(word + u' '))
                out << line;
        return out;
    }

private:
    QTemporaryDir m_dir;
    QString m_ready, m_events;
    QProcess m_process;
    bool m_ok = false;
};

} // namespace testnet
