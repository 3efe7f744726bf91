#pragma once

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal standing in for a cabled device: the code under test
// opens slavePath(), the test plays the device on the master side.
class PtyPair
{
public:
    PtyPair()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
        // Raw in both directions so bytes pass unchanged whatever the port sets.
        termios tio {};
        ::tcgetattr(m_master, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(m_master, TCSANOW, &tio);
        // Keep the line up while the port under test opens and closes it.
        m_keepOpen = ::open(m_slavePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    ~PtyPair()
    {
        closeMaster();
        if (m_keepOpen >= 0)
            ::close(m_keepOpen);
    }
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return m_master >= 0 && !m_slavePath.isEmpty(); }
    QString slavePath() const { return m_slavePath; }
    int master() const { return m_master; }

    bool send(const QByteArray &bytes)
    {
        return ::write(m_master, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    // Collects what the port wrote, waiting up to timeoutMs for 'expected' bytes.
    QByteArray receive(int expected, int timeoutMs = 1000)
    {
        QByteArray got;
        while (got.size() < expected) {
            pollfd pfd {m_master, POLLIN, 0};
            if (::poll(&pfd, 1, timeoutMs) <= 0)
                break;
            char buf[4096];
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n <= 0)
                break;
            got.append(buf, int(n));
        }
        return got;
    }

    // The device goes away: the slave side sees a hang-up and its node is
    // gone. The pair's own slave descriptor stays open until the pair ends:
    // it keeps the pty's number taken, so a pty another process opens
    // meanwhile cannot get that number and be opened by the port under test.
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    int m_keepOpen = -1;
    QString m_slavePath;
};
