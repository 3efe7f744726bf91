// The bash completion as bash runs it: sourced, COMP_WORDS and COMP_CWORD
// set as bash sets them, with a stand-in corvanectl first on PATH that
// answers 'devices' and 'wlan fields' as the real one does and notes how it
// was asked.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two serial ports and one USB printer (its path with '&' and '#'), a
// header and the note about other makers' printers on stderr.
const char kStub[] =
    "#!/bin/sh\n"
    "printf '%s\\n' \"$*\" >> \"$CORVANECTL_STUB_LOG\"\n"
    "case \"$*\" in\n"
    "'--quiet devices')\n"
    "  echo 'KIND    PATH                                 LABEL'\n"
    "  echo 'usb     /dev/usb/lp0#vid_aaa1&pid_0200#1-1  RX5'\n"
    "  echo 'serial  /dev/ttyUSB0                         /dev/ttyUSB0'\n"
    "  echo 'serial  /dev/pts/7                           /dev/pts/7'\n"
    "  echo 'corvanectl devices: 1 USB printer of another maker is not listed (--all lists them)' >&2 ;;\n"
    "'wlan fields') printf 'bySystemName\\nbyTelnet\\nbyTrapIP\\n' ;;\n"
    "*) exit 2 ;;\n"
    "esac\n";

} // namespace

class TestCompletion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void offers_data();
    void offers();
    void askedQuietlyForDevices();

private:
    QStringList complete(const QStringList &words);
    QStringList stubCalls() const;

    QTemporaryDir m_dir;
};

void TestCompletion::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile stub(m_dir.filePath(QStringLiteral("corvanectl")));
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.write(kStub);
    stub.close();
    QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestCompletion::init()
{
    QFile::remove(m_dir.filePath(QStringLiteral("calls.log")));
}

QStringList TestCompletion::complete(const QStringList &words)
{
    QStringList quoted;
    for (const QString &w : words)
        quoted << u'\'' + w + u'\'';
    const QString script = QStringLiteral("source '%1' || exit 9; COMP_WORDS=(%2); COMP_CWORD=%3; _corvanectl; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(qEnvironmentVariable("CORVANE_SOURCE_DIR")
                                        + QStringLiteral("/packaging/completion/corvanectl"),
                                    quoted.join(u' '))
                               .arg(words.size() - 1);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), m_dir.path() + u':' + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("CORVANECTL_STUB_LOG"), m_dir.filePath(QStringLiteral("calls.log")));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), script});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {QStringLiteral("(bash failed: %1)").arg(QString::fromUtf8(p.readAllStandardError()))};
    // The completion's own stderr stays empty: nothing of the stand-in's
    // note reaches the user's prompt.
    const QByteArray err = p.readAllStandardError();
    if (!err.isEmpty())
        return {QStringLiteral("(stderr: %1)").arg(QString::fromUtf8(err))};
    QStringList offered = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

QStringList TestCompletion::stubCalls() const
{
    QFile f(m_dir.filePath(QStringLiteral("calls.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The words as bash hands them over: with '=' among the word breaks (bash's
// default) "--serial=/dev/tty" arrives as "--serial", "=", "/dev/tty"; without,
// as one word, whose completions then carry the option.
void TestCompletion::offers_data()
{
    QTest::addColumn<QStringList>("words");   // the last is under the cursor
    QTest::addColumn<QStringList>("offered"); // sorted
    const QString usb = QStringLiteral("/dev/usb/lp0#vid_aaa1&pid_0200#1-1");
    const QStringList serial{"/dev/pts/7", "/dev/ttyUSB0"};
    const QStringList read{"corvanectl", "wlan", "read"};
    const QStringList write{"corvanectl", "wlan", "write", "--serial", "/dev/pts/7"};

    QTest::newRow("--serial: the serial ports listed") << read + QStringList{"--serial", ""} << serial;
    QTest::newRow("--serial, begun") << read + QStringList{"--serial", "/dev/t"} << QStringList{"/dev/ttyUSB0"};
    QTest::newRow("--usb: the USB printers listed") << read + QStringList{"--usb", ""} << QStringList{usb};
    QTest::newRow("--serial= split, at the =") << read + QStringList{"--serial", "="} << serial;
    QTest::newRow("--serial= split, begun") << read + QStringList{"--serial", "=", "/dev/p"} << QStringList{"/dev/pts/7"};
    QTest::newRow("--serial= one word")
        << read + QStringList{"--serial=/dev/tty"} << QStringList{"--serial=/dev/ttyUSB0"};
    QTest::newRow("--usb= one word") << read + QStringList{"--usb="} << QStringList{"--usb=" + usb};
    QTest::newRow("--set: field names") << write + QStringList{"--set", "byT"} << QStringList{"byTelnet=", "byTrapIP="};
    QTest::newRow("--set= split") << write + QStringList{"--set", "=", "byS"} << QStringList{"bySystemName="};
    QTest::newRow("--set= one word") << write + QStringList{"--set=byS"} << QStringList{"--set=bySystemName="};
    QTest::newRow("--set, the value is the user's") << write + QStringList{"--set", "byTelnet="} << QStringList{};
    QTest::newRow("--baud= one word") << read + QStringList{"--baud=96"} << QStringList{"--baud=9600"};
    QTest::newRow("--parity= split") << read + QStringList{"--parity", "=", "o"} << QStringList{"odd"};
    QTest::newRow("--quiet before the command")
        << QStringList{"corvanectl", "--quiet", "wlan", "su"} << QStringList{"survey"};
    QTest::newRow("the commands") << QStringList{"corvanectl", "d"} << QStringList{"devices", "discover"};
    QTest::newRow("wlan fields") << QStringList{"corvanectl", "wlan", "f"} << QStringList{"fields"};
    QTest::newRow("devices options")
        << QStringList{"corvanectl", "devices", "--"}
        << QStringList{"--all", "--help", "--json", "--quiet", "--version"};
    QTest::newRow("a value with no list") << read + QStringList{"--serial", "/dev/pts/7", "--ip", ""} << QStringList{};
}

void TestCompletion::offers()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    QCOMPARE(complete(words), offered);
}

// The ports come from 'corvanectl --quiet devices', once per completion,
// and nothing else is run for them; values with a fixed list run nothing.
void TestCompletion::askedQuietlyForDevices()
{
    complete({"corvanectl", "wlan", "survey", "--serial", ""});
    QCOMPARE(stubCalls(), QStringList{"--quiet devices"});
    init();
    complete({"corvanectl", "wlan", "survey", "--baud", ""});
    complete({"corvanectl", "wlan", "survey", "--"});
    QCOMPARE(stubCalls(), QStringList());
}

QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_completion.moc"
