#include "BoundedIo.h"
#include "CPortCom.h"
#include "PortFactory.h"
#include "CPortUsb.h"
#include "PtyPair.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

// A device node the user may not open: the ports say so, with the group
// that would let the user in, instead of the system's bare words.
class TestDeviceAccess : public QObject
{
    Q_OBJECT

private:
    static constexpr uid_t kNobody = 65534;

    static unsigned gidOf(const char *name)
    {
        const group *g = ::getgrnam(name);
        return g ? unsigned(g->gr_gid) : 0;
    }

    struct Outcome
    {
        bool opened = false;
        DeviceOpenFailure::Reason reason = DeviceOpenFailure::Reason::None;
        QString device;
        QString group;
    };

    // Opens the port in a child process under the ordinary user id 65534
    // (root opens every node) and reports what the port made of it.
    static Outcome openAsOrdinaryUser(uint32_t interfaceType, const QString &path)
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return {};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(1);
            DEVICE_OPTION option;
            option.strPort = path;
            option.dwInterfaceType = interfaceType;
            option.dwBaudRate = 115200;
            option.dwDataBits = 8;
            const std::unique_ptr<CPortMng> port = CreatePortFor(option);
            const bool opened = port->OpenPort();
            port->ClosePort();
            const DeviceOpenFailure f = port->OpenFailure();
            const QByteArray report = QByteArray::number(opened) + '\n' + QByteArray::number(int(f.reason)) + '\n'
                                      + f.device.toUtf8() + '\n' + f.group.toUtf8() + '\n';
            const bool written = ::write(pipeFds[1], report.constData(), size_t(report.size())) == report.size();
            ::_exit(written ? 0 : 1);
        }
        ::close(pipeFds[1]);
        QByteArray report;
        char buffer[512];
        ssize_t n;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
            report.append(buffer, n);
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        const QList<QByteArray> lines = report.split('\n');
        Outcome o;
        if (lines.size() < 4)
            return o;
        o.opened = lines[0] == "1";
        o.reason = DeviceOpenFailure::Reason(lines[1].toInt());
        o.device = QString::fromUtf8(lines[2]);
        o.group = QString::fromUtf8(lines[3]);
        return o;
    }

private slots:
    // Joining the node's group helps only when the group may read and write
    // it and the user is not in it already.
    void missingGroup_data()
    {
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<unsigned>("gid");
        QTest::addColumn<QList<unsigned>>("memberOf");
        QTest::addColumn<QString>("group");
        const unsigned lp = gidOf("lp");
        const unsigned dialout = gidOf("dialout");
        QTest::newRow("lp node, not a member") << 020660u << lp << QList<unsigned>{100} << "lp";
        QTest::newRow("dialout node, not a member") << 020660u << dialout << QList<unsigned>{100, 24} << "dialout";
        QTest::newRow("already a member") << 020660u << dialout << QList<unsigned>{100, dialout} << "";
        QTest::newRow("group may only read") << 020640u << lp << QList<unsigned>{100} << "";
        QTest::newRow("group may only write") << 020620u << lp << QList<unsigned>{100} << "";
        QTest::newRow("owner only") << 020600u << dialout << QList<unsigned>{100} << "";
        QTest::newRow("group without a name") << 020660u << 54321u << QList<unsigned>{100} << "";
    }
    void missingGroup()
    {
        QFETCH(unsigned, mode);
        QFETCH(unsigned, gid);
        QFETCH(QList<unsigned>, memberOf);
        QFETCH(QString, group);
        if (gid == 0)
            QSKIP("the group is not known on this system");
        QCOMPARE(boundedio::MissingGroupOf(mode, gid, memberOf), group);
    }

    // The real thing: nodes as Debian sets them up (a USB printer in lp, a
    // serial line in dialout, both 0660) and variants, opened by an
    // ordinary user who is in neither group.
    void refusedToOrdinaryUser_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("owner");   // "root" or "user"
        QTest::addColumn<QString>("group");   // of the node
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hiddenFolder"); // the node inside a folder the user may not enter
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("missing");
        using R = DeviceOpenFailure::Reason;
        QTest::newRow("USB printer, group lp") << false << "root" << "lp" << 0660 << false << int(R::NoPermission)
                                               << "lp";
        QTest::newRow("serial line, group dialout")
            << true << "root" << "dialout" << 0660 << false << int(R::NoPermission) << "dialout";
        QTest::newRow("serial line, root only") << true << "root" << "dialout" << 0600 << false
                                                << int(R::NoPermission) << "";
        QTest::newRow("USB node in a closed folder") << false << "root" << "lp" << 0660 << true
                                                     << int(R::NoPermission) << "";
        QTest::newRow("the user's own serial line") << true << "user" << "dialout" << 0620 << false << int(R::None)
                                                    << "";
    }
    void refusedToOrdinaryUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to make device nodes and act as another user");
        QFETCH(bool, serial);
        QFETCH(QString, owner);
        QFETCH(QString, group);
        QFETCH(int, mode);
        QFETCH(bool, hiddenFolder);
        QFETCH(int, reason);
        QFETCH(QString, missing);
        const unsigned gid = gidOf(group.toLatin1().constData());
        if (gid == 0)
            QSKIP("the group is not known on this system");

        // Serial: a pseudo-terminal (a terminal, as a serial port must be).
        // USB: a character node in a scratch folder (the null device's
        // numbers, so nothing could reach a printer).
        PtyPair pty;
        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        QString path;
        if (serial) {
            QVERIFY(pty.isValid());
            path = pty.slavePath();
        } else {
            const QString folder = dir.filePath(QStringLiteral("usb"));
            QVERIFY(QDir().mkpath(folder));
            ::chmod(QFile::encodeName(folder).constData(), hiddenFolder ? 0700 : 0755);
            path = folder + QStringLiteral("/lp0");
            QVERIFY(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0);
        }
        const QByteArray node = QFile::encodeName(path);
        QVERIFY(::chown(node.constData(), owner == QLatin1String("user") ? kNobody : 0, gid_t(gid)) == 0);
        QVERIFY(::chmod(node.constData(), mode_t(mode)) == 0);

        const Outcome o = openAsOrdinaryUser(serial ? DEVICE_INTERFACE_SERIAL : DEVICE_INTERFACE_USB, path);
        QCOMPARE(o.opened, reason == int(DeviceOpenFailure::Reason::None));
        QCOMPARE(int(o.reason), reason);
        if (!o.opened)
            QCOMPARE(o.device, path);
        QCOMPARE(o.group, missing);
    }
};

QTEST_APPLESS_MAIN(TestDeviceAccess)
#include "tst_deviceaccess.moc"
