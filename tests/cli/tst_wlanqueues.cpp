// corvanectl wlan ... --move-queues as users meet it, against a private cupsd
// and the module simulator on a pty: a moved-queues file that is not the
// tool's own (a FIFO, a link to another file) is said on standard error and
// kept aside, never followed, and the command neither hangs nor stops: the
// serial queue is moved aside and given back as always.
#include "PrivateCups.h"
#include "WlanSimProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace wlansim;

namespace {

const QString kSerialUri = QStringLiteral("serial:/dev/ttyS0?baud=9600");
const QByteArray kVictimText = "victim: a file the tool must never touch\n";

} // namespace

class TestWlanQueues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void queuesFileNotOursIsSaidAndKept_data();
    void queuesFileNotOursIsSaidAndKept();

private:
    PrivateCups m_cups;
};

void TestWlanQueues::initTestCase()
{
    QString why;
    if (!m_cups.start(&why))
        QSKIP(qPrintable(why));
    QVERIFY(m_cups.lpadmin({"-p", "serialq", "-v", kSerialUri}));
}

void TestWlanQueues::queuesFileNotOursIsSaidAndKept_data()
{
    QTest::addColumn<bool>("fifo"); // a FIFO, else a link to the victim file
    QTest::newRow("FIFO") << true;
    QTest::newRow("link to another file") << false;
}

void TestWlanQueues::queuesFileNotOursIsSaidAndKept()
{
    QFETCH(bool, fifo);
    // A copy of its own, so that its files are this test's: beside it when
    // it counts as a portable copy, in the XDG state folder otherwise.
    QTemporaryDir root;
    const QString app = root.filePath(QStringLiteral("app"));
    const QString state = root.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(app) && QDir().mkpath(state + QStringLiteral("/corvane")));
    QVERIFY(QFile::copy(binDir() + QStringLiteral("/corvanectl"), app + QStringLiteral("/corvanectl")));
    const QString victim = root.filePath(QStringLiteral("victim"));
    {
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write(kVictimText);
    }
    QCOMPARE(::chmod(QFile::encodeName(victim).constData(), 0644), 0);
    const QStringList places = {app + QStringLiteral("/corvane-moved-queues"),
                                state + QStringLiteral("/corvane/corvane-moved-queues")};
    for (const QString &place : places) {
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(victim, place));
    }

    QTemporaryDir dir;
    Simulator sim(dir.path(), {});
    QVERIFY(sim.ready());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), state);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("CUPS_SERVER"), m_cups.socket());
    p.setProcessEnvironment(env);
    p.start(app + QStringLiteral("/corvanectl"), {"wlan", "read", "--serial", sim.link(), "--move-queues"});
    const Run r = collectRun(p);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QString err = QString::fromUtf8(r.err);

    // Said once, naming the file used and where it went.
    QString used;
    for (const QString &place : places) {
        if (err.contains(QStringLiteral("(%1) was not used").arg(place)))
            used = place;
    }
    QVERIFY2(!used.isEmpty(), qPrintable(err));
    QCOMPARE(err.count(QStringLiteral("was not used")), 1);
    QVERIFY2(err.contains(QStringLiteral("it is kept as %1.damaged").arg(used)), qPrintable(err));
    const QFileInfo kept(used + QStringLiteral(".damaged"));
    if (fifo) {
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(kept.filePath()).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else {
        QCOMPARE(kept.symLinkTarget(), victim);
    }
    // The queue went aside and came back; the victim is as it was.
    QCOMPARE(m_cups.devices().value("serialq"), kSerialUri);
    QVERIFY(!QFileInfo::exists(used) && !QFileInfo(used).isSymLink());
    QFile v(victim);
    QVERIFY(v.open(QIODevice::ReadOnly));
    QCOMPARE(v.readAll(), kVictimText);
    QCOMPARE(QFileInfo(victim).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
}

QTEST_GUILESS_MAIN(TestWlanQueues)
#include "tst_wlanqueues.moc"
