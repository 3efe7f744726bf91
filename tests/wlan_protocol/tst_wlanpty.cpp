// corvanectl wlan against the WLAN module simulator over a real
// pseudo-terminal: the real serial (and USB) port code, every variant and
// the simulator's fault modes, including the pty vanishing mid-exchange.
#include "WlanConfigFile.h"
#include "WlanFraming.h"
#include "WlanOptionTexts.h"
#include "WlanRecords.h"
#include "WlanSimProcess.h"
#include "SysfsFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <termios.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>

using namespace wlan;

using namespace wlansim;

namespace {

// A PEM file of about 'size' bytes.
QByteArray pemOfSize(int size)
{
    QByteArray pem = "-----BEGIN CERTIFICATE-----\n";
    while (pem.size() < size - 26)
        pem += "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7\n";
    return pem.left(size - 26) + "\n-----END CERTIFICATE-----\n";
}

} // namespace

class TestWlanPty : public QObject
{
    Q_OBJECT

    // The simulator's pty described to corvanectl as a usblp printer, so
    // that --usb takes it: the environment for such a run.
    SysfsFixture m_sys;
    QStringList usbEnvironment(const Simulator &sim)
    {
        m_sys.describeNode(QFileInfo(sim.link()).canonicalFilePath(), "usbmisc", "lp0", false);
        m_sys.openToEveryone();
        return {"CORVANE_SYSFS_ROOT=" + m_sys.root()};
    }
    static QString usbPath(const Simulator &sim, const char *ids = "vid_fff0&pid_0f10")
    {
        return sim.link() + "#" + ids + "#1-1";
    }

    // Runs one WLAN operation; 'port' is "serial" or "usb".
    Run operation(const Simulator &sim, const QString &op, const QString &port, const QStringList &extra,
                  const QString &dir)
    {
        QStringList connection = port == "usb" ? QStringList{"--usb", usbPath(sim)} : QStringList{"--serial", sim.link()};
        QStringList args{"wlan"};
        if (op == "read") {
            args << "read" << connection << "--json";
        } else if (op == "write") {
            args << "write" << connection << "--set" << "bySSID=line-rate-net";
        } else if (op == "survey") {
            args << "survey" << connection << "--json";
        } else {
            const QString pem = dir + "/ca.pem";
            QFile f(pem);
            f.open(QIODevice::WriteOnly);
            f.write(pemOfSize(600));
            f.close();
            args << "cert" << connection << "--type" << "ca" << pem;
        }
        return corvanectl(args + extra, port == "usb" ? usbEnvironment(sim) : QStringList{});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(binDir() + "/corvanectl"), "corvanectl not built");
        QVERIFY2(QFile::exists(binDir() + "/corvane-printer-sim"), "corvane-printer-sim not built");
    }

    void readVariants_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<bool>("wfd");
        QTest::addColumn<bool>("rf");
        QTest::newRow("wfd-rf") << "wfd-rf" << 1280 << true << true;
        QTest::newRow("wfd") << "wfd" << 1276 << true << false;
        QTest::newRow("plain") << "plain" << 1252 << false << false;
    }
    void readVariants()
    {
        QFETCH(QString, variant);
        QFETCH(int, fileSize);
        QFETCH(bool, wfd);
        QFETCH(bool, rf);
        QTemporaryDir dir;
        Simulator sim(dir.path(), {"--variant", variant});
        QVERIFY(sim.ready());
        const QString file = dir.filePath("saved.cvn");
        const Run r = corvanectl({"wlan", "read", "--serial", sim.link(), "--baud", "115200", "--json", "--save", file});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = json(r);
        QCOMPARE(o["capabilities"].toObject()["bWifiDirect"].toBool(), wfd);
        QCOMPARE(o["capabilities"].toObject()["bRfModeSelection"].toBool(), rf);
        const QJsonObject c = o["configuration"].toObject();
        QCOMPARE(c["bySSID"].toString(), QStringLiteral("shop-floor"));
        QCOMPARE(c["byIP"].toString(), QStringLiteral("192.168.0.50"));
        QCOMPARE(c["byPortNumber"].toInt(), 9100);
        QCOMPARE(c["byAuthentication"].toInt(), 3);
        QCOMPARE(c["byPSK_Key"].toString(), QStringLiteral("********"));
        QCOMPARE(c["byRFMode"].toInt(), rf ? 2 : 0);
        QCOMPARE(o["systemInfo"].toObject()["byFwMacAddress"].toString(), QStringLiteral("02:00:5E:AB:CD:EF"));
        QCOMPARE(QFileInfo(file).size(), qint64(fileSize));
        QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

        // The saved file decodes without a printer, secrets shown on request.
        const Run show = corvanectl({"cvn", "show", file, "--json", "--show-secrets"});
        QCOMPARE(show.exitCode, 0);
        QCOMPARE(json(show)["configuration"].toObject()["byPSK_Key"].toString(), QStringLiteral("sim-psk-secret-1"));
        QCOMPARE(json(show)["capabilities"].toObject()["bRfModeSelection"].toBool(), rf);
    }

    // Every operation at the dialog's slowest, a middle and its fastest
    // baud rate, against a module that answers at line rate: a steady
    // stream of bytes, one per byte time, as a UART delivers them.
    void everyOperationAtLineRate_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<int>("baud");
        for (int baud : {2400, 9600, 115200}) {
            QTest::addRow("read wfd-rf at %d", baud) << "read" << QStringList{"--variant", "wfd-rf"} << baud;
            QTest::addRow("read wfd at %d", baud) << "read" << QStringList{"--variant", "wfd"} << baud;
            QTest::addRow("read plain at %d", baud) << "read" << QStringList{"--variant", "plain"} << baud;
            QTest::addRow("read after a refusal (mode N) at %d", baud) << "read" << QStringList{"--refuse-c"} << baud;
            QTest::addRow("write at %d", baud) << "write" << QStringList{} << baud;
            QTest::addRow("survey at %d", baud) << "survey" << QStringList{} << baud;
            QTest::addRow("certificate at %d", baud) << "cert" << QStringList{} << baud;
        }
        // Answers that pause half-way (a module busy between two packets):
        // a 22-byte acknowledgement in two pieces is one acknowledgement.
        QTest::newRow("certificate, answers in two pieces") << "cert" << QStringList{"--split", "300"} << 9600;
        QTest::newRow("read, answers in two pieces") << "read" << QStringList{"--split", "300"} << 9600;
    }
    void everyOperationAtLineRate()
    {
        QFETCH(QString, op);
        QFETCH(QStringList, simArgs);
        QFETCH(int, baud);
        QTemporaryDir dir;
        Simulator sim(dir.path(), simArgs + QStringList{"--pace", QString::number(baud)});
        QVERIFY(sim.ready());
        const Run r = operation(sim, op, "serial", {"--baud", QString::number(baud)}, dir.path());
        QVERIFY2(r.exitCode == 0, r.err.constData());
        if (op == "read") {
            QCOMPARE(json(r)["configuration"].toObject()["bySSID"].toString(), QStringLiteral("shop-floor"));
            QCOMPARE(json(r)["refusalMode"].toBool(), simArgs.contains("--refuse-c"));
        } else if (op == "write") {
            QCOMPARE(sim.storedConfig().mid(79, 14), QByteArray("line-rate-net\0", 14));
        } else if (op == "survey") {
            QCOMPARE(json(r)["networks"].toArray().size(), 4);
        } else {
            QFile stored(sim.state("cert-0.pem"));
            QVERIFY(stored.open(QIODevice::ReadOnly));
            QCOMPARE(stored.readAll(), pemOfSize(600));
        }
    }

    // A module that goes silent or stops half-way through an answer: every
    // operation ends within about 10 s, on either port, with its own exit
    // code (11 no answer, 13 incomplete answer). A write whose answer is
    // missing is read back: the simulator stores a write it cuts the answer
    // of (written: 0) and not one it is silent about (not written: 13).
    void silentOrHalfAnsweringModule_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<int>("exitCode");
        for (const char *port : {"serial", "usb"}) {
            const struct
            {
                const char *op;
                const char *kind;
            } steps[] = {{"read", "sysinfo"}, {"read", "config"}, {"write", "write"}, {"survey", "survey"},
                         {"cert", "cert"}};
            for (const auto &step : steps) {
                const bool write = QByteArray(step.op) == "write";
                QTest::addRow("%s %s, silent %s", port, step.op, step.kind)
                    << port << step.op << QStringList{"--fault", "silent", "--fault-on", step.kind} << (write ? 13 : 11);
                QTest::addRow("%s %s, %s stops half-way", port, step.op, step.kind)
                    << port << step.op << QStringList{"--fault", "partial", "--fault-on", step.kind} << (write ? 0 : 13);
            }
            QTest::addRow("%s read, two-byte start answer", port)
                << port << "read" << QStringList{"--fault", "short", "--fault-on", "start"} << 13;
        }
    }
    void silentOrHalfAnsweringModule()
    {
        QFETCH(QString, port);
        QFETCH(QString, op);
        QFETCH(QStringList, simArgs);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        Simulator sim(dir.path(), simArgs);
        QVERIFY(sim.ready());
        QElapsedTimer timer;
        timer.start();
        const Run r = operation(sim, op, port, {}, dir.path());
        const qint64 took = timer.elapsed();
        QVERIFY2(r.exitCode == exitCode, r.err.constData());
        // About 10 s at most (a silent survey on serial: 201 tries of 50 ms);
        // the bound leaves room for a busy machine.
        QVERIFY2(took < 12000, QByteArray::number(took));
    }

    // A module still starting up over USB begins its answer seconds after
    // the request: heard up to about 6 s; one that never answers, or a
    // silent mPOS module, fails within about 8 s.
    void slowStartOverUsb_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("answers after 3.05 s") << QStringList{"--start-delay", "3050"} << "vid_fff0&pid_0f10" << "read" << 0;
        QTest::newRow("answers after 4 s") << QStringList{"--start-delay", "4000"} << "vid_fff0&pid_0f10" << "read" << 0;
        QTest::newRow("answers after 5 s") << QStringList{"--start-delay", "5000"} << "vid_fff0&pid_0f10" << "read" << 0;
        QTest::newRow("never answers") << QStringList{"--fault", "silent", "--fault-on", "start"} << "vid_fff0&pid_0f10"
                                       << "read" << 11;
        QTest::newRow("silent mPOS module, read") << QStringList{"--mpos", "--fault", "silent"} << "vid_fff0&pid_0f01"
                                                  << "read" << 11;
        // It stores the write before it falls silent: read back, written.
        QTest::newRow("silent mPOS module, write")
            << QStringList{"--mpos", "--fault", "silent", "--fault-on", "write"} << "vid_fff0&pid_0f01" << "write" << 0;
        // A module that is slow but steady (a slow line behind the USB
        // port) is read to the end, however many reads that takes.
        QTest::newRow("slow but steady answers") << QStringList{"--pace", "4800"} << "vid_fff0&pid_0f10" << "read" << 0;
    }
    void slowStartOverUsb()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QString, ids);
        QFETCH(QString, op);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        Simulator sim(dir.path(), simArgs);
        QVERIFY(sim.ready());
        QElapsedTimer timer;
        timer.start();
        const QStringList args = op == "read"
            ? QStringList{"wlan", "read", "--usb", usbPath(sim, ids.toLatin1().constData())}
            : QStringList{"wlan", "write", "--usb", usbPath(sim, ids.toLatin1().constData()), "--set", "bySSID=x"};
        const Run r = corvanectl(args, usbEnvironment(sim));
        const qint64 took = timer.elapsed();
        QVERIFY2(r.exitCode == exitCode, r.err.constData());
        if (exitCode != 0)
            QVERIFY2(took < 9000, QByteArray::number(took));
    }

    // The line keeps its own settings after corvanectl is done with it,
    // on every way out: done, failed, interrupted (Ctrl+C), killed.
    void lineSettingsComeBack_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<int>("signal");   // 0: let it end by itself
        QTest::addColumn<int>("exitCode");
        QTest::newRow("read done") << QStringList{} << 0 << 0;
        QTest::newRow("read failed") << QStringList{"--fault", "silent", "--fault-on", "config"} << 0 << 11;
        QTest::newRow("interrupted") << QStringList{"--fault", "silent", "--fault-on", "survey"} << int(SIGINT) << -1;
        QTest::newRow("terminated") << QStringList{"--fault", "silent", "--fault-on", "survey"} << int(SIGTERM) << -1;
    }
    void lineSettingsComeBack()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(int, signal);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        Simulator sim(dir.path(), simArgs);
        QVERIFY(sim.ready());
        // The line as a user's terminal might have it: cooked, echo, 1200 baud.
        const int line = ::open(QFile::encodeName(sim.link()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(line >= 0);
        auto closeLine = qScopeGuard([line] { ::close(line); });
        termios before {};
        QCOMPARE(::tcgetattr(line, &before), 0);
        before.c_lflag |= ICANON | ECHO | ISIG;
        before.c_oflag |= OPOST;
        cfsetispeed(&before, B1200);
        cfsetospeed(&before, B1200);
        QCOMPARE(::tcsetattr(line, TCSANOW, &before), 0);
        QCOMPARE(::tcgetattr(line, &before), 0);

        QProcess p;
        const QString op = signal ? "survey" : "read";
        p.start(binDir() + "/corvanectl", {"wlan", op, "--serial", sim.link(), "--baud", "115200"});
        QVERIFY(p.waitForStarted());
        if (signal) {
            // Until the module has the survey request: the line is raw now.
            QTRY_VERIFY_WITH_TIMEOUT(sim.requests().contains("C BSS_REQ"), 5000);
            termios during {};
            QCOMPARE(::tcgetattr(line, &during), 0);
            QVERIFY(!(during.c_lflag & ECHO));
            ::kill(pid_t(p.processId()), signal);
        }
        QVERIFY(p.waitForFinished(30000));
        if (signal)
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);   // ended by the signal, as it should be
        else
            QCOMPARE(p.exitCode(), exitCode);
        termios after {};
        QCOMPARE(::tcgetattr(line, &after), 0);
        QCOMPARE(after.c_lflag, before.c_lflag);
        QCOMPARE(after.c_iflag, before.c_iflag);
        QCOMPARE(after.c_oflag, before.c_oflag);
        QCOMPARE(after.c_cflag, before.c_cflag);
        QCOMPARE(cfgetospeed(&after), speed_t(B1200));
    }

    void refusalThenN()
    {
        QTemporaryDir dir;
        Simulator sim(dir.path(), {"--refuse-c"});
        QVERIFY(sim.ready());
        const Run r = corvanectl({"wlan", "read", "--serial", sim.link()});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains("mode N"));
        QCOMPARE(sim.requests(),
                 (QStringList{"C start refused", "N start", "N SYS_REQ", "N start", "N IF__GET"}));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("refused in both modes") << QStringList{"--refuse-all"} << "read" << 12;
        QTest::newRow("silent") << QStringList{"--fault", "silent", "--fault-on", "start"} << "read" << 11;
        QTest::newRow("two-byte start answer") << QStringList{"--fault", "short", "--fault-on", "start"} << "read" << 13;
        QTest::newRow("upper-case hex") << QStringList{"--fault", "upper-hex", "--fault-on", "config"} << "read" << 13;
        QTest::newRow("failure tag") << QStringList{"--fault", "fail-tag", "--fault-on", "survey"} << "survey" << 14;
        // A failure tag is too short to be system information: refused before decoding.
        QTest::newRow("failure tag for system information")
            << QStringList{"--fault", "fail-tag", "--fault-on", "sysinfo"} << "read" << 13;
        QTest::newRow("bad checksum survey") << QStringList{"--fault", "bad-checksum", "--fault-on", "survey"}
                                             << "survey" << 13;
        QTest::newRow("pty gone mid-answer") << QStringList{"--fault", "hangup", "--fault-on", "config"} << "read" << 11;
        QTest::newRow("pty gone mid-system-information")
            << QStringList{"--fault", "hangup", "--fault-on", "sysinfo"} << "read" << 11;
    }
    void failures()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QString, command);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        Simulator sim(dir.path(), simArgs);
        QVERIFY(sim.ready());
        const Run r = corvanectl({"wlan", command, "--serial", sim.link()});
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(!r.err.isEmpty());
        QVERIFY(r.out.isEmpty() || command == "survey");
        if (simArgs.contains("hangup"))
            QVERIFY(!QFile::exists(sim.link()));   // the pty really went away
    }

    void portThatWillNotOpen()
    {
        QTemporaryDir dir;
        const Run r = corvanectl({"wlan", "read", "--serial", dir.filePath("no-such-tty")});
        QCOMPARE(r.exitCode, 10);
        QCOMPARE(corvanectl({"wlan", "read", "--serial", "x", "--baud", "300"}).exitCode, 2);
        QCOMPARE(corvanectl({"wlan", "read"}).exitCode, 2);
    }

    // A port the user may not open (not in the node's group): the message
    // names the device and the group, exit 10, on each way a command opens
    // the port. Run as an ordinary user; root opens every node.
    void portRefusedToTheUser_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("group");
        QTest::newRow("read, serial line of dialout") << QStringList{"read"} << true << "dialout";
        QTest::newRow("survey, USB printer of lp") << QStringList{"survey"} << false << "lp";
        QTest::newRow("cert, serial line of dialout") << QStringList{"cert", "--type", "ca"} << true << "dialout";
    }
    void portRefusedToTheUser()
    {
        QFETCH(QStringList, command);
        QFETCH(bool, serial);
        QFETCH(QString, group);
        if (::geteuid() != 0)
            QSKIP("needs root to make device nodes and act as another user");
        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        Simulator sim(dir.path(), {});
        QString node;
        if (serial) {
            QVERIFY(sim.ready());
            node = QFileInfo(sim.link()).canonicalFilePath(); // the pty the module answers on
        } else {
            node = dir.filePath("lp0");
            QVERIFY(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0);
        }
        const QByteArray groupName = group.toLatin1();
        const struct group *g = ::getgrnam(groupName.constData());
        if (!g)
            QSKIP("the group is not known on this system");
        QVERIFY(::chown(QFile::encodeName(node).constData(), 0, g->gr_gid) == 0);
        QVERIFY(::chmod(QFile::encodeName(node).constData(), 0660) == 0);
        const QString pem = dir.filePath("ca.pem");
        {
            QFile f(pem);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
            ::fchmod(f.handle(), 0644);
        }

        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", dir.path());
        p.setProcessEnvironment(e);
        QStringList args = {"--reuid=65534", "--regid=65534", "--clear-groups", "--", binDir() + "/corvanectl", "wlan",
                            command.first(), serial ? "--serial" : "--usb", node};
        args += command.mid(1);
        if (command.first() == "cert")
            args << pem;
        p.start("setpriv", args);
        QVERIFY(p.waitForFinished(30000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 10);
        QCOMPARE(err, QStringLiteral("corvanectl wlan: No permission to open the device %1. It is open to the members "
                                     "of the group \"%2\": add your user account to that group, then log in again.\n")
                          .arg(node, group));
        QVERIFY(p.readAllStandardOutput().isEmpty());
        if (serial)
            QVERIFY(sim.requests().isEmpty()); // not a byte reached the module
    }

    void writeClonesASavedConfiguration()
    {
        // A file from a Wi-Fi Direct printer, with a new network name,
        // written to a plain printer: the printer's own variant is sent and
        // its uninterpreted bytes stay its own.
        QTemporaryDir dir;
        WLAN_ADVANCED_CONFIG_INFO record;
        auto *b = reinterpret_cast<uint8_t *>(&record);
        for (int i = 0; i < CONFIG_SIZE; ++i)
            b[i] = 0x11;
        std::memset(record.bySSID, 0, 32);
        std::memcpy(record.bySSID, "cloned-net", 10);
        record.byNetworkMode = 0;
        SetU16Field(record.byPortNumber, 9101);
        const QByteArray message = BuildTaggedMessage(TAG_IF_CUR, QByteArray(reinterpret_cast<const char *>(&record), 618),
                                                      MODE_PRINTER);
        const QString file = dir.filePath("clone.cvn");
        QVERIFY(WriteConfigurationFile(file, message));

        Simulator sim(dir.path(), {"--variant", "plain", "--refuse-c"});
        QVERIFY(sim.ready());
        // The filler bytes are values the page would refuse (checked
        // elsewhere); --force sends them, the variant handling is the point.
        const Run w = corvanectl({"wlan", "write", "--serial", sim.link(), "--from", file, "--force"});
        QCOMPARE(w.exitCode, 0);
        QVERIFY(sim.requests().contains("N IF__SET 603"));
        QFile stored(sim.state("config.bin"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray bytes = stored.readAll();
        QCOMPARE(bytes.size(), CONFIG_SIZE);
        QCOMPARE(bytes.mid(79, 10), QByteArray("cloned-net"));
        QCOMPARE(uint8_t(bytes[425]), uint8_t(0x8D));
        QCOMPARE(uint8_t(bytes[139]), uint8_t(0xA0 + 139 % 31));   // the printer's own reserved byte
        // Read back through the module.
        const Run r = corvanectl({"wlan", "read", "--serial", sim.link(), "--json"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(json(r)["configuration"].toObject()["bySSID"].toString(), QStringLiteral("cloned-net"));
    }

    // Only a character device is a port: a file given as one is refused
    // (exit 10, with the reason) before a byte is written to it.
    void aFileIsNotAPort_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("usb") << "--usb";
        QTest::newRow("serial") << "--serial";
    }

    // --usb takes only a USB printer and --serial only a serial line: any
    // other device is refused (exit 10, with the reason) before a byte is
    // written; a USB printer is no serial line and a serial line no printer.
    void onlyItsKindOfDeviceIsAPort_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("node");   // "PTY": the simulator's line
        QTest::addColumn<QString>("reason");
        for (const char *node : {"/dev/zero", "/dev/null"}) {
            QTest::addRow("usb %s", node) << "--usb" << node << "not a USB printer";
            QTest::addRow("serial %s", node) << "--serial" << node << "not a serial line";
        }
        QTest::newRow("usb on a serial line") << "--usb" << "PTY" << "not a USB printer";
    }
    void onlyItsKindOfDeviceIsAPort()
    {
        QFETCH(QString, kind);
        QFETCH(QString, node);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        Simulator sim(dir.path(), {});
        QVERIFY(sim.ready());
        if (node == "PTY")
            node = sim.link();
        const Run r = corvanectl({"wlan", "read", kind, node});
        QCOMPARE(r.exitCode, 10);
        QVERIFY2(r.err.contains(reason.toUtf8()), r.err.constData());
        QVERIFY(r.out.isEmpty());
        QVERIFY(sim.requests().isEmpty());
    }
    void aFileIsNotAPort()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath("passwd-copy");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("root:x:0:0:root:/root:/bin/sh\n");
        }
        const Run r = corvanectl({"wlan", "read", kind, file});
        QCOMPARE(r.exitCode, 10);
        QVERIFY2(r.err.contains("not a character device (a regular file)"), r.err.constData());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("root:x:0:0:root:/root:/bin/sh\n"));
    }

    // A sysfs tree named in CORVANE_SYSFS_ROOT is heard for pseudo-terminals
    // only: the same description that makes the simulator's pty a usblp
    // printer gets a memory device or a file nowhere (exit 10, the reason,
    // not a byte written).
    void sysfsTreeDescribesOnlyPseudoTerminals_data()
    {
        QTest::addColumn<QString>("node"); // "PTY": the simulator's line; "FILE": a regular file
        QTest::addColumn<QString>("reason"); // empty: read
        QTest::newRow("zero device") << "/dev/zero" << "not a USB printer";
        QTest::newRow("null device") << "/dev/null" << "not a USB printer";
        QTest::newRow("regular file") << "FILE" << "not a character device (a regular file)";
        QTest::newRow("pseudo-terminal") << "PTY" << "";
    }
    void sysfsTreeDescribesOnlyPseudoTerminals()
    {
        QFETCH(QString, node);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        Simulator sim(dir.path(), {});
        QVERIFY(sim.ready());
        const QByteArray content = "root:x:0:0:root:/root:/bin/sh\n";
        if (node == "PTY") {
            node = QFileInfo(sim.link()).canonicalFilePath();
        } else if (node == "FILE") {
            node = dir.filePath("lp0");
            QFile f(node);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        SysfsFixture sys;
        sys.describeNode(node, "usbmisc", "lp0", false);
        sys.openToEveryone();
        const Run r = corvanectl({"wlan", "read", "--usb", node + "#vid_fff0&pid_0f10#1-1", "--json"},
                                 {"CORVANE_SYSFS_ROOT=" + sys.root()});
        if (reason.isEmpty()) {
            QCOMPARE(r.exitCode, 0);
            QVERIFY(json(r).contains("configuration"));
            return;
        }
        QCOMPARE(r.exitCode, 10);
        QVERIFY2(r.err.contains(reason.toUtf8()), r.err.constData());
        // Nothing read from the node: only the error object of --json.
        QVERIFY2(r.out.startsWith("{\"error\":{\"exitCode\":10,") && !r.out.contains("root:x"), r.out.constData());
        if (node.endsWith("/lp0")) {
            QFile f(node);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);
        }
    }

    // What stands at a file path may be anything: a FIFO never blocks (it is
    // refused, 15), and --save never replaces a folder, a FIFO or a device.
    void specialFilesAreRefused_data()
    {
        QTest::addColumn<QString>("target"); // "fifo", "folder" or "device"
        QTest::addColumn<QString>("use");    // "save", "show", "from", "cert"
        for (const char *target : {"fifo", "folder", "device"})
            QTest::addRow("save onto a %s", target) << target << "save";
        QTest::newRow("cvn show a fifo") << "fifo" << "show";
        QTest::newRow("write --from a fifo") << "fifo" << "from";
        QTest::newRow("certificate from a fifo") << "fifo" << "cert";
    }
    void specialFilesAreRefused()
    {
        QFETCH(QString, target);
        QFETCH(QString, use);
        QTemporaryDir dir;
        Simulator sim(dir.path(), {});
        QVERIFY(sim.ready());
        QString path = dir.filePath("special");
        if (target == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (target == "folder")
            QVERIFY(QDir().mkdir(path));
        else
            path = QStringLiteral("/dev/null");
        QStringList args;
        if (use == "save")
            args = {"wlan", "read", "--serial", sim.link(), "--save", path};
        else if (use == "show")
            args = {"cvn", "show", path};
        else if (use == "from")
            args = {"wlan", "write", "--serial", sim.link(), "--from", path};
        else
            args = {"wlan", "cert", "--serial", sim.link(), "--type", "ca", path};
        const Run r = corvanectl(args);
        QCOMPARE(r.exitCode, 15);
        QVERIFY2(r.err.contains("not a regular file"), r.err.constData());
        const QFileInfo after(path);
        QVERIFY(after.exists() && !after.isFile());
    }

    // A file name that is not UTF-8 names the same file: saved under those
    // very bytes, and read back from them.
    void fileNamesKeepTheirBytes()
    {
        QTemporaryDir dir;
        Simulator sim(dir.path(), {});
        QVERIFY(sim.ready());
        const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xE9-\xFF.cvn";
        // Through the shell, so the bytes reach corvanectl untouched.
        auto run = [&](const QByteArray &script) {
            QProcess p;
            p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(script), QStringLiteral("sh"),
                                                binDir() + "/corvanectl", sim.link(), dir.path()});
            p.waitForFinished(60000);
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        };
        QCOMPARE(run(R"sh(exec "$1" wlan read --serial "$2" --save "$3/$(printf 'caf\351-\377.cvn')" >/dev/null)sh"), 0);
        QVERIFY(::access(name.constData(), F_OK) == 0);
        QCOMPARE(run(R"sh(exec "$1" cvn show "$3/$(printf 'caf\351-\377.cvn')" >/dev/null)sh"), 0);
    }

    void writeFailures()
    {
        QTemporaryDir dir;
        Simulator sim(dir.path(), {"--fault", "fail-tag", "--fault-on", "write"});
        QVERIFY(sim.ready());
        const QString file = dir.filePath("a.cvn");
        QCOMPARE(corvanectl({"wlan", "read", "--serial", sim.link(), "--save", file}).exitCode, 0);
        QCOMPARE(corvanectl({"wlan", "write", "--serial", sim.link(), "--from", file}).exitCode, 14);
    }

    // A damaged file is an unusable file (15) for every command; 13 stays for
    // damaged answers from a printer.
    void damagedFileIsUnusableEverywhere_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("not hex") << QByteArray("zz");
        QTest::newRow("checksum only") << QByteArray(); // one hex digit turned into another
    }
    void damagedFileIsUnusableEverywhere()
    {
        QFETCH(QByteArray, damage);
        QTemporaryDir dir;
        Simulator sim(dir.path(), {});
        QVERIFY(sim.ready());
        const QString file = dir.filePath("a.cvn");
        QCOMPARE(corvanectl({"wlan", "read", "--serial", sim.link(), "--save", file}).exitCode, 0);
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        damaged.seek(500);
        if (damage.isEmpty()) {
            const char digit = damaged.read(1).at(0);
            damage = QByteArray(1, digit == '0' ? '1' : '0');
            damaged.seek(500);
        }
        damaged.write(damage);
        damaged.close();
        QCOMPARE(corvanectl({"wlan", "write", "--serial", sim.link(), "--from", file}).exitCode, 15);
        QCOMPARE(corvanectl({"cvn", "show", file}).exitCode, 15);
    }

    void survey_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("count");
        QTest::newRow("default list") << QStringList{}
                                      << QStringList{"shop-floor", "back-office", QString(32, 'x'),
                                                     QString::fromUtf8("caf\xc3\xa9-guest")}
                                      << 4;
        QTest::newRow("more than 100") << QStringList{"--survey-count", "130"} << QStringList{"net-000"} << 100;
        QTest::newRow("empty list") << QStringList{"--survey-count", "0"} << QStringList{} << 0;
    }
    void survey()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QStringList, names);
        QFETCH(int, count);
        QTemporaryDir dir;
        Simulator sim(dir.path(), simArgs);
        QVERIFY(sim.ready());
        const Run r = corvanectl({"wlan", "survey", "--serial", sim.link(), "--json"});
        QCOMPARE(r.exitCode, 0);
        const QJsonArray list = json(r)["networks"].toArray();
        QCOMPARE(list.size(), count);
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(list[i].toObject()["bySSID"].toString(), names[i]);
            QCOMPARE(list[i].toObject()["index"].toInt(), i);
            // The names beside the codes, as the text list shows them.
            const QJsonObject e = list[i].toObject();
            QCOMPARE(e["security"].toString(), QString::fromUtf8(BssSecurityText(uint8_t(e["bySecurity"].toInt()))));
            QCOMPARE(e["networkMode"].toString(), QString::fromUtf8(BssNetworkModeText(uint8_t(e["byNetworkMode"].toInt()))));
            QVERIFY(!e["security"].toString().isEmpty());
        }
    }

    void certificate_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("letter");
        QTest::newRow("C") << QStringList{} << "C";
        QTest::newRow("after refusal") << QStringList{"--refuse-c"} << "N";
    }
    void certificate()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QString, letter);
        QTemporaryDir dir;
        Simulator sim(dir.path(), simArgs);
        QVERIFY(sim.ready());
        QByteArray pem = "-----BEGIN PRIVATE KEY-----\n";
        while (pem.size() < 3040)
            pem += "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7\n";
        pem = pem.left(3040) + "\n-----END PRIVATE KEY-----\n";
        pem += QByteArray(3071 - pem.size(), '\n');
        QCOMPARE(pem.size(), 3071);   // the largest certificate accepted
        const QString file = dir.filePath("key.pem");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pem);
        f.close();
        const Run r = corvanectl({"wlan", "cert", "--serial", sim.link(), "--type", "client-key", file});
        QCOMPARE(r.exitCode, 0);
        QFile stored(sim.state("cert-1.pem"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), pem);
        QVERIFY(sim.requests().contains(letter + " cert start 1"));

        QFile big(file);
        QVERIFY(big.open(QIODevice::Append));
        big.write("x");
        big.close();
        QCOMPARE(corvanectl({"wlan", "cert", "--serial", sim.link(), "--type", "ca", file}).exitCode, 15);
    }

    void mposOverUsbPath()
    {
        QTemporaryDir dir;
        Simulator sim(dir.path(), {"--mpos"});
        QVERIFY(sim.ready());
        const QString usbPath = sim.link() + "#vid_fff0&pid_0f01#1-1";
        const QStringList env = usbEnvironment(sim);
        const Run r = corvanectl({"wlan", "read", "--usb", usbPath, "--json"}, env);
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = json(r);
        QVERIFY(o["mpos"].toBool());
        QCOMPARE(o["configuration"].toObject()["byWebSSL"].toInt(), 10);
        QCOMPARE(o["configuration"].toObject()["bySSID"].toString(), QStringLiteral("shop-floor"));
        QCOMPARE(sim.requests(), QStringList{"mPOS read"});
        QCOMPARE(corvanectl({"wlan", "read", "--usb", usbPath, "--save", dir.filePath("m.cvn")}, env).exitCode, 1);

        // Writing a saved configuration goes out as the mPOS write command.
        WLAN_ADVANCED_CONFIG_INFO record{};
        std::memcpy(record.bySSID, "mpos-net", 8);
        const QString file = dir.filePath("for-mpos.cvn");
        QVERIFY(WriteConfigurationFile(
            file, BuildTaggedMessage(TAG_IF_CUR, QByteArray(reinterpret_cast<const char *>(&record), 616), MODE_PRINTER)));
        // An almost empty record (no system name, port 0): --force, as the
        // mPOS path is the point here.
        QCOMPARE(corvanectl({"wlan", "write", "--usb", usbPath, "--from", file}, env).exitCode, 2);
        QCOMPARE(corvanectl({"wlan", "write", "--usb", usbPath, "--from", file, "--force"}, env).exitCode, 0);
        QVERIFY(sim.requests().contains("mPOS write"));
        // The switches an mPOS read shows as not supported keep that code
        // instead of taking the file's.
        QFile stored(sim.state("config.bin"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll().mid(557, 4), QByteArray(4, char(SWITCH_NOT_SUPPORTED)));
        const Run again = corvanectl({"wlan", "read", "--usb", usbPath, "--json"}, env);
        QCOMPARE(json(again)["configuration"].toObject()["bySSID"].toString(), QStringLiteral("mpos-net"));
    }
};

QTEST_GUILESS_MAIN(TestWlanPty)
#include "tst_wlanpty.moc"
