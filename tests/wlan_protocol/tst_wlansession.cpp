/*
 * Drives CWlanConfigSession through whole operations and single exchanges against a scripted port,
 * with no printer and no real waiting. What the session writes goes to FakeModule, which picks a
 * reply by the shape and tag of the message, and the port hands that reply back, in pieces if
 * asked to. init sets up port, module, clock and session anew before each test, and wire ties them
 * together through the session's factory, sleeper and clock callbacks. A test then changes a
 * setting of the module or the port and checks the result, the error code, the bytes written, the
 * number of reads or the simulated time.
 */
#include "BorrowedPort.h"
#include "CWlanConfigSession.h"
#include "ScriptedPort.h"
#include "WlanConfigFile.h"
#include "WlanFraming.h"
#include "WlanOptionTexts.h"
#include "LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/stat.h>

using namespace wlan;

namespace {

// Takes ints so that values above 0x7F can be listed without a cast; each is cut to one byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The two answers to a start message differ only in the fourth byte: 0x7F accepts and 0x7E
// refuses. Both are five bytes long and close with the end byte 0x03.
const QByteArray kAccepted = bytes({0x1F, 0x57, 0x4D, 0x7F, 0x03});
const QByteArray kRefused = bytes({0x1F, 0x57, 0x4D, 0x7E, 0x03});

// A patterned record with a readable network name in it. The name is set last because the loop
// writes over the whole record.
WLAN_ADVANCED_CONFIG_INFO sampleRecord()
{
    WLAN_ADVANCED_CONFIG_INFO r;
    auto *b = reinterpret_cast<uint8_t *>(&r);
    for (int i = 0; i < CONFIG_SIZE; ++i)
        b[i] = uint8_t(i * 13 + 5);
    SetTextField(r.bySSID, 32, QStringLiteral("shop-floor"));
    return r;
}

// A printer's reply in its received variant: no pad byte, the check placed
// so the whole (possibly odd) body verifies.
QByteArray printerReply(const char *tag, const QByteArray &payload)
{
    QByteArray body = QByteArray(tag, TAG_SIZE) + payload;
    const uint16_t check = InternetChecksum(reinterpret_cast<const uint8_t *>(body.constData()), size_t(body.size()));
    // The checksum adds 16-bit words, high byte first. After an odd body, such as 18 bytes of tag
    // and 603 of payload, the first check byte falls into the low half of a word and the second
    // into the high half of the next. Sending the low byte first puts both where they count; in
    // the even case the usual order does.
    if (body.size() % 2)
        body.append(char(check & 0xFF)).append(char(check >> 8));
    else
        body.append(char(check >> 8)).append(char(check & 0xFF));
    // Only the body is turned into hex, header and end byte stay raw. toHex gives lower-case
    // digits, and systemInformationChecks shows that the session does not accept upper-case ones.
    return bytes({0x1F, 0x57, 0x4D}) + body.toHex() + bytes({0x03});
}

// Cuts the record down to what a module of this variant sends: 620 bytes, the first 616, or 603
// without bytes 347 to 359 and the last four.
QByteArray configPayload(ConfigVariant v, const WLAN_ADVANCED_CONFIG_INFO &r)
{
    const QByteArray all(reinterpret_cast<const char *>(&r), sizeof r);
    switch (v) {
    case ConfigVariant::WifiDirectRf: return all;
    case ConfigVariant::WifiDirect: return all.left(616);
    default: return all.left(347) + all.mid(360, 256);
    }
}

// Answers like a module, from plain settings, by looking at what was written.
struct FakeModule
{
    // Tests change these settings before an exchange or between two. A reply marked as an override
    // falls back to the built answer while it is empty. The survey and mPOS replies have no such
    // fallback, so leaving them empty makes the module silent for that exchange.
    ConfigVariant variant = ConfigVariant::WifiDirectRf;
    WLAN_ADVANCED_CONFIG_INFO record = sampleRecord();
    bool refuseC = false;
    QByteArray startReply;          // overrides the start answer when set
    QByteArray sysReply;            // overrides the system information when set
    QByteArray configReply;         // overrides the configuration when set
    QByteArray writeReply;          // overrides the write answer when set
    QByteArray surveyReply;
    QByteArray mposReadReply;
    QByteArray mposWriteReply;
    QByteArray certStartReply = bytes({0x1F, 0x57, 0x4D}) + "STRT" + bytes({0x03});
    // The value -1 matches no chunk, because chunksSeen counts up from 0.
    int rejectChunk = -1;           // index of a chunk to reject
    int chunksSeen = 0;
    QList<QByteArray> setPayloads;  // decoded IF__SET payloads
    QList<QByteArray> chunkBodies;

    // Sorts a message by its shape before looking inside: a QEL prefix is an mPOS command, seven
    // bytes are one of the start messages, and the rest has a hex body that begins with an 18-byte
    // tag. Only this last kind can be decoded, so the two shape checks have to come first. A tag
    // not listed gets an empty answer, which the session sees as silence.
    QByteArray operator()(const QByteArray &w)
    {
        // The mPOS read command is eight bytes long; a longer one carries a record and is answered
        // as a write.
        if (w.startsWith("QEL"))
            return w.size() == 8 ? mposReadReply : mposWriteReply;
        // The fourth byte tells the two start messages apart: 0x7F belongs to the configuration
        // start, and other seven-byte messages are taken as the certificate start.
        if (w.size() == 7 && uint8_t(w[3]) == 0x7F) {
            // A set startReply wins over refuseC and answers whatever the mode letter is, so
            // kRefused refuses the repeated start as well. refuseC alone refuses only the letter C
            // and lets the repeat with N through.
            if (!startReply.isEmpty())
                return startReply;
            return (refuseC && w[2] == 'C') ? kRefused : kAccepted;
        }
        if (w.size() == 7)
            return certStartReply;
        // Three header bytes in front and one end byte behind are not hex, which is why four are
        // taken off the size.
        const QByteArray body = QByteArray::fromHex(w.mid(3, w.size() - 4));
        const QByteArray tag = body.left(TAG_SIZE);
        if (tag == TAG_SYS_REQ) {
            if (!sysReply.isEmpty())
                return sysReply;
            // The version starts at 0, a date at 16 and the hardware address at 48, which leaves
            // the last two of the 56 bytes zero.
            QByteArray sys(56, '\0');
            std::memcpy(sys.data(), "1.2.3", 5);
            std::memcpy(sys.data() + 16, "2026-12-01", 10);
            std::memcpy(sys.data() + 48, "\x00\x1a\x2b\x3c\x4d\x5e", 6);
            return printerReply(TAG_SYS_RSP, sys);
        }
        if (tag == TAG_IF_GET)
            return !configReply.isEmpty() ? configReply : printerReply(TAG_IF_CUR, configPayload(variant, record));
        if (tag == TAG_IF_SET) {
            // Takes off the tag and the two check bytes. A pad byte, if the session added one, is
            // still at the end of what is kept.
            setPayloads << body.mid(TAG_SIZE, body.size() - TAG_SIZE - 2);
            return !writeReply.isEmpty() ? writeReply : printerReply(TAG_IF_SUC, {});
        }
        if (tag == TAG_BSS_REQ)
            return surveyReply;
        if (tag == TAG_FW_CERT || tag == TAG_CERTEND) {
            // The body is recorded before the verdict, so a rejected chunk is counted in
            // chunkBodies too. The answers to chunks carry their tag as plain text, not in hex.
            chunkBodies << body;
            if (chunksSeen++ == rejectChunk)
                return bytes({0x1F, 0x57, 0x4D}) + TAG_FAIL + "x";
            return bytes({0x1F, 0x57, 0x4D}) + TAG_IF_SUC + "ok";
        }
        return {};
    }
};

// One survey entry with fixed values behind the name: mode 0, a signal of 0xFFC4, which is -60,
// and security 8. The length 12 is passed because the bytes contain zeros, at which a plain string
// would end.
QByteArray bssEntry(const QByteArray &name)
{
    QByteArray e;
    e.append(char(1)).append(char(name.size())).append(name);
    e.append("\0\0\x01\x02\x03\x04\x05\x06\x00\xff\xc4\x08", 12);
    return e;
}

} // namespace

class TestWlanSession : public QObject
{
    Q_OBJECT

    ScriptedPort m_port;
    FakeModule m_module;
    CWlanConfigSession *m_session = nullptr;
    // Counts the waits the session asked for; none of them is really slept.
    int m_sleeps = 0;
    qint64 m_now = 0;   // the session's clock: moved on by its waits and the port's reads
    QList<DEVICE_OPTION> m_portsMade;   // the settings each operation's port was made from
    // Port objects that exist at the moment. It has to be back at 0 when an operation has
    // returned.
    int m_portsAlive = 0;

    // The scripted port, through a port object of each operation's own.
    struct OwnPort : BorrowedPort
    {
        int &alive;
        // Counts its own lifetime through a reference to the test's counter. The scripted port
        // behind it is only borrowed, so its record of writes and reads is still there after the
        // session has destroyed this object.
        OwnPort(CPortMng &port, int &count) : BorrowedPort(port), alive(count) { ++alive; }
        ~OwnPort() override { --alive; }
    };
    // Connects a session to this test's port, module and clock. The callbacks capture this, so the
    // test object must outlive the session. Tests that need a second session call it again, and
    // both then share the same port and the same simulated time.
    void wire(CWlanConfigSession &s, uint32_t type = DEVICE_INTERFACE_SERIAL, const QString &path = "/dev/ttyS0")
    {
        s.SetPortFactory([this](const DEVICE_OPTION &connection) -> std::unique_ptr<CPortMng> {
            m_portsMade << connection;
            return std::make_unique<OwnPort>(m_port, m_portsAlive);
        });
        // A wait only moves the clock on, so the 201 reads of a silent survey take 201 * 50 =
        // 10050 ms of simulated time and next to none in reality.
        s.SetSleeper([this](int ms) {
            ++m_sleeps;
            m_now += ms;
        });
        s.SetClock([this] { return m_now; });
        s.SetMposIdentifiers({QStringLiteral("vid_0aaa&pid_0b01"), QStringLiteral("vid_0aaa&pid_0b02")});
        DEVICE_OPTION connection;
        connection.dwInterfaceType = type;
        connection.strPort = path;
        s.SetConnection(connection);
    }
    // The mode letter is the third byte of a message. mPOS commands are left out, since their
    // third byte is the L of their prefix.
    QList<char> modeLetters() const
    {
        QList<char> letters;
        for (const QByteArray &w : m_port.writes)
            if (!w.startsWith("QEL"))
                letters << w.at(2);
        return letters;
    }
    QByteArray tagOf(const QByteArray &w) const
    {
        // A seven-byte message has no tag and is named start instead. In the others the 36 hex
        // digits after the header decode to the 18 bytes of tag.
        return w.size() == 7 ? QByteArray("start") : QByteArray::fromHex(w.mid(3, 36));
    }

    // Runs one exchange on the opened scripted port; true when it succeeded.
    bool runExchange(const QString &exchange)
    {
        // Calls the exchange methods directly, past the operations that would open a port, so the
        // caller has to open m_port first. The count passed to the start and the survey is one
        // less than the reads a silent serial port gets: 15 leads to 16 and 200 to 201.
        CPortMng *port = &m_port;
        if (exchange == "start")
            return m_session->SendConfigStartMessage(port, nullptr, 15);
        if (exchange == "sysinfo")
            return m_session->ReceiveSystemInformation(port);
        if (exchange == "config")
            return m_session->ReadWiFiConfigurationData(port, nullptr) > 0;
        if (exchange == "survey")
            return m_session->ReceiveBssInformation(port, 200);
        if (exchange == "write")
            return m_session->SendConfigInformation(port);
        if (exchange == "mpos-read")
            return m_session->ReceiveConfigInformation4mPOS(port);
        if (exchange == "mpos-write")
            return m_session->SendConfigInformation4mPos(port);
        if (exchange == "cert-start")
            return m_session->SendCertificateStartMessage(port);
        if (exchange == "cert-chunk") {
            // Gives the exchange ten bytes to send without loading a certificate file first.
            m_session->m_dwCertificateSize = 10;
            return m_session->SendCertificateInformation(port);
        }
        // Stops the whole run on a misspelt name. Returning false would look like the failed
        // exchange that several tests expect.
        qFatal("unknown exchange");
    }

private slots:
    void init()
    {
        // Assigning a fresh port also replaces its responder and its clock pointer, so both have
        // to be set after this line.
        m_port = ScriptedPort();
        m_module = FakeModule();
        m_port.respond = [this](const QByteArray &w) { return m_module(w); };
        m_sleeps = 0;
        m_now = 0;
        m_portsMade.clear();
        m_portsAlive = 0;
        m_port.clock = &m_now;
        // The letter is set through a free function and not on a session, so a new session alone
        // would not undo what the test before left behind.
        SetHostModeLetter(MODE_HOST);
        m_session = new CWlanConfigSession;
        wire(*m_session);
    }
    void cleanup() { delete m_session; }

    void readsEachVariant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("rawLength");
        QTest::addColumn<bool>("wfd");
        QTest::addColumn<bool>("rf");
        QTest::newRow("wfd+rf") << int(ConfigVariant::WifiDirectRf) << 1284 << true << true;
        QTest::newRow("wfd") << int(ConfigVariant::WifiDirect) << 1276 << true << false;
        QTest::newRow("plain") << int(ConfigVariant::Plain) << 1250 << false << false;
    }
    void readsEachVariant()
    {
        QFETCH(int, variant);
        QFETCH(int, rawLength);
        QFETCH(bool, wfd);
        QFETCH(bool, rf);
        m_module.variant = ConfigVariant(variant);
        // A reply of 1284 characters then needs at least six reads, five of 256 and one of 4, and
        // the session has to join them.
        m_port.chunk = 256;   // the reply arrives in pieces
        int startBytes = -1;
        QVERIFY(m_session->GetCurrentConfiguration(&startBytes));
        // These are the five bytes of kAccepted, reported through the out parameter.
        QCOMPARE(startBytes, 5);
        QCOMPARE(m_session->m_bWifiDirect, wfd);
        QCOMPARE(m_session->m_bRfModeSelection, rf);
        QCOMPARE(int(m_session->m_receivedVariant), variant);
        // This checks the test's own module: the reply it builds must have the length by which the
        // variant is recognised, for plain 2 * (18 + 603 + 2) + 4 = 1250.
        QCOMPARE(printerReply(TAG_IF_CUR, configPayload(ConfigVariant(variant), m_module.record)).size(), rawLength);
        const QByteArray got(reinterpret_cast<const char *>(&m_session->m_ConfigurationInfo), CONFIG_SIZE);
        const QByteArray want(reinterpret_cast<const char *>(&m_module.record), CONFIG_SIZE);
        if (ConfigVariant(variant) == ConfigVariant::Plain) {
            QCOMPARE(got.left(347), want.left(347));
            QCOMPARE(got.mid(347, 13), QByteArray(13, '\0'));
            QCOMPARE(m_session->m_ConfigurationInfo.byRFMode, 0);
        } else {
            const int n = ConfigVariant(variant) == ConfigVariant::WifiDirect ? 616 : 620;
            QCOMPARE(got.left(n), want.left(n));
        }
        // The session keeps the record twice, once to be edited and once as received. Right after
        // a read the two must be equal.
        QCOMPARE(std::memcmp(&m_session->m_ConfigurationInfo, &m_session->m_ConfigurationInfoReceived, CONFIG_SIZE), 0);
        QCOMPARE(TextField(m_session->m_SystemInfo.byFwVersion, 16), QStringLiteral("1.2.3"));
        QCOMPARE(MacText(m_session->m_SystemInfo.byFwMacAddress), QStringLiteral("00:1A:2B:3C:4D:5E"));
        QList<QByteArray> tags;
        for (const QByteArray &w : m_port.writes)
            tags << tagOf(w);
        // Each of the two requests is preceded by a start of its own, and the four messages go
        // through a port that was opened once.
        QCOMPARE(tags, (QList<QByteArray>{"start", TAG_SYS_REQ, "start", TAG_IF_GET}));
        QCOMPARE(m_port.opens, 1);
        QVERIFY(!m_port.isOpen);
    }

    void refusalSwitchesToNUntilNextRead()
    {
        m_module.refuseC = true;
        QVERIFY(m_session->GetCurrentConfiguration(nullptr));
        QVERIFY(m_session->m_bRefusalMode);
        // The first start goes out with C, is refused and is repeated with N. The system
        // information request, the second start and the configuration request then use N straight
        // away, without trying C again.
        QCOMPARE(modeLetters(), (QList<char>{'C', 'N', 'N', 'N', 'N'}));
        // A write of this connection carries "N" too, and its start is logged
        // as a start like any other.
        m_port.writes.clear();
        QString log;
        {
            // The capture lives only inside this block, so the log holds the save and nothing of
            // the read before it.
            LogCapture capture;
            QVERIFY(capture.ok());
            QCOMPARE(m_session->SaveNewConfigurationToPrinter(), int(CWlanConfigSession::SAVE_OK));
            log = capture.text();
        }
        const qsizetype start = log.indexOf(QStringLiteral("SendConfigStartMessage : START"));
        QVERIFY(start >= 0);
        QVERIFY(log.indexOf(QStringLiteral("HandleRefusalMessage : START")) > start);
        QVERIFY(log.indexOf(QStringLiteral("SendConfigStartMessage : END")) > start);
        QCOMPARE(modeLetters(), (QList<char>{'N', 'N'}));
        // The next read starts again with "C".
        m_port.writes.clear();
        m_module.refuseC = false;
        QVERIFY(m_session->GetCurrentConfiguration(nullptr));
        QCOMPARE(modeLetters().first(), 'C');
        QVERIFY(!m_session->m_bRefusalMode);
    }

    void refusedTwiceFails()
    {
        // This answer refuses N as well as C, so the repeated start fails too, and the refusal
        // mode must not be kept from an attempt that never worked.
        m_module.startReply = kRefused;
        QVERIFY(!m_session->GetCurrentConfiguration(nullptr));
        QCOMPARE(m_session->LastError(), CWlanConfigSession::Error::Refused);
        QVERIFY(!m_session->m_bRefusalMode);
    }

    // The count is of reads that bring nothing: the two that brought a byte
    // each do not use it up.
    void startWithoutEndByteIsGivenUpAfter16EmptyReads()
    {
        m_module.startReply = bytes({0x1F, 0x57});
        m_port.chunk = 1;
        int startBytes = 0;
        QVERIFY(!m_session->GetCurrentConfiguration(&startBytes));
        // Two reads bring a byte each and 16 bring nothing, which makes 18. The two bytes are
        // still reported to the caller although the start failed.
        QCOMPARE(m_port.reads, 18);
        QCOMPARE(startBytes, 2);
        QCOMPARE(m_port.writes.size(), 1);   // no system information request
        QVERIFY(!m_port.isOpen);
    }

    void silentPrinter()
    {
        m_port.respond = nullptr;
        // The -1 shows whether the count is really set to 0 on silence or just left alone.
        int startBytes = -1;
        QVERIFY(!m_session->GetCurrentConfiguration(&startBytes));
        QCOMPARE(startBytes, 0);
        QCOMPARE(m_session->LastError(), CWlanConfigSession::Error::NoAnswer);
    }

    // A printer that stays silent: each exchange reads as often as the
    // module is given time for (a 50 ms wait before every read), into its
    // own reply buffer.
    void silentExchangesUseTheirReadBudget_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("buffer");
        QTest::newRow("start") << "start" << 16 << 32;
        QTest::newRow("system information") << "sysinfo" << 11 << 256;
        QTest::newRow("configuration read") << "config" << 11 << 2048;
        QTest::newRow("site survey") << "survey" << 201 << 5624;
        QTest::newRow("configuration write") << "write" << 11 << 2048;
        QTest::newRow("mPOS read") << "mpos-read" << 31 << 1024;
        QTest::newRow("mPOS write") << "mpos-write" << 26 << 28;
        QTest::newRow("certificate start") << "cert-start" << 11 << 32;
        QTest::newRow("certificate chunk") << "cert-chunk" << 21 << 2048;
    }
    void silentExchangesUseTheirReadBudget()
    {
        QFETCH(QString, exchange);
        QFETCH(int, reads);
        QFETCH(int, buffer);
        m_port.respond = nullptr;
        QVERIFY(m_port.OpenPort());
        QVERIFY(!runExchange(exchange));
        QCOMPARE(m_port.writes.size(), 1);
        QCOMPARE(m_port.reads, reads);
        // One wait goes with each read, so a start on a silent serial port is given up after 16 *
        // 50 = 800 ms.
        QCOMPARE(m_sleeps, reads);
        // The first read asks for the whole reply buffer, which is how the test learns its size.
        QCOMPARE(m_port.readLengths.first(), uint32_t(buffer));
        QCOMPARE(m_session->LastError(), CWlanConfigSession::Error::NoAnswer);
    }

    // A port whose reads wait (USB, 3000 ms each): a silent module is given
    // up by time, not after the count of reads that would multiply the wait
    // (16 reads of the start would be 49 s, 201 of a survey 614 s).
    void silentModuleOverAWaitingPort_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<int>("reads");
        QTest::newRow("start: answers up to 6 s late are heard") << "start" << 2;
        QTest::newRow("system information") << "sysinfo" << 1;
        QTest::newRow("configuration read") << "config" << 1;
        QTest::newRow("site survey: the module scans first") << "survey" << 3;
        QTest::newRow("configuration write") << "write" << 1;
        QTest::newRow("mPOS read") << "mpos-read" << 1;
        QTest::newRow("mPOS write") << "mpos-write" << 1;
        QTest::newRow("certificate start") << "cert-start" << 1;
        QTest::newRow("certificate chunk") << "cert-chunk" << 1;
    }
    void silentModuleOverAWaitingPort()
    {
        QFETCH(QString, exchange);
        QFETCH(int, reads);
        m_port.respond = nullptr;
        m_port.readWaitMs = 3000;
        QVERIFY(m_port.OpenPort());
        QVERIFY(!runExchange(exchange));
        QCOMPARE(m_port.reads, reads);
        // Each read costs the 50 ms wait and 3000 ms inside the port, so the start ends after 6100
        // ms and the survey after 9150 ms.
        QCOMPARE(m_now, qint64(reads) * 3050);
        QCOMPARE(m_session->LastError(), CWlanConfigSession::Error::NoAnswer);
    }

    // An answer that stops half-way ends one gap (3 s) after its last byte
    // on a waiting port, and after the exchange's empty reads on serial:
    // with the exchange's own code, never the endless wait.
    void answerThatStopsHalfWay_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<int>("readWaitMs");
        QTest::addColumn<int>("error");
        using E = CWlanConfigSession::Error;
        for (int wait : {0, 3000}) {
            const char *port = wait ? "waiting port" : "serial";
            QTest::addRow("start, %s", port) << "start" << wait << int(E::BadReply);
            QTest::addRow("system information, %s", port) << "sysinfo" << wait << int(E::BadReply);
            QTest::addRow("configuration read, %s", port) << "config" << wait << int(E::BadReply);
            QTest::addRow("site survey, %s", port) << "survey" << wait << int(E::BadReply);
            QTest::addRow("configuration write, %s", port) << "write" << wait << int(E::BadReply);
            QTest::addRow("mPOS read, %s", port) << "mpos-read" << wait << int(E::BadReply);
            QTest::addRow("mPOS write, %s", port) << "mpos-write" << wait << int(E::BadReply);
            QTest::addRow("certificate start, %s", port) << "cert-start" << wait << int(E::BadReply);
            QTest::addRow("certificate chunk, %s", port) << "cert-chunk" << wait << int(E::BadReply);
        }
    }
    void answerThatStopsHalfWay()
    {
        QFETCH(QString, exchange);
        QFETCH(int, readWaitMs);
        QFETCH(int, error);
        m_module.surveyReply = printerReply(TAG_BSS_RSP, bssEntry("shop-floor"));
        // The length 8 has to be given because the header contains zero bytes, at which a plain
        // string would end. With the tag, 574 bytes of payload and the closing QE the reply is 602
        // bytes long.
        m_module.mposReadReply = QByteArray("QEL\0\0\x02\x20\0", 8) + TAG_IF_CUR + QByteArray(574, 'm') + "QE";
        m_module.mposWriteReply = QByteArray("QEL\0\0\x02\x20\0", 8) + TAG_IF_SUC + QByteArray(2, '\0');
        // Replaces the responder set in init. The module works out its full answer, but only the
        // first half, rounded down, reaches the port: 2 of the 5 bytes of a start answer, for
        // example. The closing bytes are therefore missing in each exchange.
        m_port.respond = [this](const QByteArray &w) {
            const QByteArray whole = m_module(w);
            return whole.left(whole.size() / 2);
        };
        m_port.readWaitMs = readWaitMs;
        QVERIFY(m_port.OpenPort());
        QVERIFY(!runExchange(exchange));
        QCOMPARE(int(m_session->LastError()), error);
        // On the waiting port the half comes with the first read, after a 50 ms wait and with no
        // time spent in the port. The next read waits 50 + 3000 ms in vain, 3100 ms together. The
        // serial bound fits the longest case, the survey: one read with data and 201 empty ones
        // make 202 waits.
        if (readWaitMs > 0)
            QCOMPARE(m_now, qint64(50 + 50 + readWaitMs));   // the half, then one gap
        else
            QVERIFY2(m_now <= 50 * 202, QByteArray::number(m_now));
    }

    // A module that answers slowly but steadily, a few bytes per read (a
    // slow line into a port whose reads return what is there), is heard to
    // the end, far beyond the count of reads an exchange allows a silent one.
    void slowSteadyAnswerIsReadToTheEnd_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<int>("readWaitMs");
        QTest::addColumn<int>("readsForASilentModule");
        for (int wait : {0, 3000}) {
            const char *port = wait ? "waiting port" : "serial";
            // The last column repeats the read counts of the silent serial test, and a steady
            // answer has to go beyond them.
            QTest::addRow("configuration read, %s", port) << "config" << wait << 11;
            QTest::addRow("site survey, %s", port) << "survey" << wait << 201;
            QTest::addRow("mPOS read, %s", port) << "mpos-read" << wait << 31;
        }
    }
    void slowSteadyAnswerIsReadToTheEnd()
    {
        QFETCH(QString, exchange);
        QFETCH(int, readWaitMs);
        QFETCH(int, readsForASilentModule);
        QByteArray survey;
        // The hundred entries net-0 to net-99 are 1990 bytes and make a reply of 4024 characters.
        // At 12 a read that is 336 reads, well over the 201 allowed to a silent module, and still
        // inside the 5624-byte buffer.
        for (int i = 0; i < 100; ++i)
            survey += bssEntry("net-" + QByteArray::number(i));
        m_module.surveyReply = printerReply(TAG_BSS_RSP, survey);
        m_module.mposReadReply = QByteArray("QEL\0\0\x02\x20\0", 8) + TAG_IF_CUR + QByteArray(574, 'm') + "QE";
        m_port.chunk = 12;          // what 2400 baud brings in 50 ms
        m_port.dataReadMs = 0;
        m_port.readWaitMs = readWaitMs;
        QVERIFY(m_port.OpenPort());
        QVERIFY(runExchange(exchange));
        // The configuration needs 1284 / 12 = 107 reads against 11, and its 107 waits alone add up
        // to 5350 ms, more than the 3050 ms after which a silent module is given up. The limits
        // must therefore measure silence and not the whole answer.
        QVERIFY2(m_port.reads > readsForASilentModule, QByteArray::number(m_port.reads));
        QVERIFY(m_port.pending.isEmpty());
    }

    // An acknowledgement that arrives in two pieces is one acknowledgement.
    void acknowledgementInPieces_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<int>("piece");
        QTest::newRow("certificate chunk, 22 bytes as 11 and 11") << "cert-chunk" << 11;
        QTest::newRow("certificate chunk, 22 bytes as 3 and more") << "cert-chunk" << 3;
        QTest::newRow("certificate start, 8 bytes as 4 and 4") << "cert-start" << 4;
        QTest::newRow("mPOS write, 28 bytes as 14 and 14") << "mpos-write" << 14;
    }
    void acknowledgementInPieces()
    {
        QFETCH(QString, exchange);
        QFETCH(int, piece);
        m_module.mposWriteReply = QByteArray("QEL\0\0\x02\x20\0", 8) + TAG_IF_SUC + QByteArray(2, '\0');
        m_port.chunk = piece;
        QVERIFY(m_port.OpenPort());
        QVERIFY(runExchange(exchange));
        // A rejection is still told at its first bytes: it cannot become one.
        m_module.rejectChunk = m_module.chunksSeen;
        // The three rejections are set up together, and the exchange under test meets only its
        // own. The chunk to reject is taken from chunksSeen, because in the chunk rows the
        // successful run has already used index 0.
        m_module.certStartReply = bytes({0x1F, 0x57, 0x4D}) + "STOP" + bytes({0x03});
        m_module.mposWriteReply = QByteArray("QEL\0\0\x02\x20\0", 8) + TAG_FAIL + QByteArray(2, '\0');
        // Drops what the first run may have left unread, so the second one begins with its own
        // answer.
        m_port.pending.clear();
        QVERIFY(!runExchange(exchange));
        // The two kinds of refusal have different codes: a certificate start that is not answered
        // with STRT gives Refused, a fail tag gives Rejected.
        QCOMPARE(m_session->LastError(), exchange == "cert-start" ? CWlanConfigSession::Error::Refused
                                                                  : CWlanConfigSession::Error::Rejected);
    }

    // A reply that never ends: every read asks only for the space left, and
    // nothing beyond the buffer is taken from the port.
    void endlessReplyStopsAtTheBuffer_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<int>("buffer");
        QTest::newRow("system information") << "sysinfo" << 256;
        QTest::newRow("configuration read") << "config" << 2048;
        QTest::newRow("site survey") << "survey" << 5624;
        QTest::newRow("configuration write") << "write" << 2048;
    }
    void endlessReplyStopsAtTheBuffer()
    {
        QFETCH(QString, exchange);
        QFETCH(int, buffer);
        // The stream is longer than the largest buffer, 5624 bytes, so the port still holds bytes
        // when the session has to stop.
        const int stream = 8000;
        m_port.respond = [stream](const QByteArray &) { return QByteArray(stream, 'a'); };
        m_port.chunk = 256;
        QVERIFY(m_port.OpenPort());
        QVERIFY(!runExchange(exchange));
        QCOMPARE(stream - int(m_port.pending.size()), buffer);
        // Each request is smaller by the 256 bytes of the read before. A 2048-byte buffer takes
        // eight reads, asking for 2048 down to 256, and the survey's 22nd and last read asks for
        // 5624 - 21 * 256 = 248.
        for (int i = 0; i < m_port.readLengths.size(); ++i)
            QCOMPARE(m_port.readLengths[i], uint32_t(buffer - 256 * i));
        QCOMPARE(m_session->LastError(), CWlanConfigSession::Error::BadReply);
    }

    void systemInformationOf152BytesIsStored()
    {
        // The shortest reply the length rule lets through: 54 bytes and the
        // check, which fills the record's uninterpreted last two bytes.
        QByteArray info(54, '\0');
        std::memcpy(info.data(), "9.9.9", 5);
        m_module.sysReply = printerReply(TAG_SYS_RSP, info);
        QCOMPARE(m_module.sysReply.size(), 152);
        QVERIFY(m_session->GetCurrentConfiguration(nullptr));
        QCOMPARE(TextField(m_session->m_SystemInfo.byFwVersion, 16), QStringLiteral("9.9.9"));
        // The 148 hex digits between header and end byte decode to 74 bytes: 18 of tag, 54 of
        // information and the check at 72 and 73. Those two are what the reserved bytes must hold.
        const QByteArray body = QByteArray::fromHex(m_module.sysReply.mid(3, 148));
        QCOMPARE(m_session->m_SystemInfo.byReserved54[0], uint8_t(body[72]));
        QCOMPARE(m_session->m_SystemInfo.byReserved54[1], uint8_t(body[73]));
    }

    void systemInformationChecks_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("error");
        const QByteArray good = printerReply(TAG_SYS_RSP, QByteArray(56, 'v'));
        // One character under the shortest length that passes, 152. The end byte is put back, so
        // the session does not wait for more but judges the length.
        QTest::newRow("151 bytes") << good.left(150) + bytes({0x03}) << int(CWlanConfigSession::Error::BadReply);
        QByteArray damaged = good;
        QCOMPARE(damaged.size(), 156);
        // Character 20 lies inside the tag, in byte (20 - 3) / 2 = 8 of 18. The row therefore also
        // shows that a damaged tag is reported as a checksum error and not as a wrong tag.
        damaged[20] = damaged[20] == '1' ? '2' : '1';
        QTest::newRow("156 bytes, bad checksum") << damaged << int(CWlanConfigSession::Error::Checksum);
        QTest::newRow("fail tag") << printerReply(TAG_FAIL, QByteArray(56, 'v'))
                                  << int(CWlanConfigSession::Error::Rejected);
        QByteArray upper = good;
        // The three header bytes and the end byte are left alone, so only the spelling of the hex
        // digits changes and not the bytes they stand for.
        for (int i = 3; i < upper.size() - 1; ++i)
            upper[i] = char(QChar::toUpper(uint(uint8_t(upper[i]))));
        QTest::newRow("upper-case hex") << upper << int(CWlanConfigSession::Error::Checksum);
    }
    void systemInformationChecks()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, error);
        m_module.sysReply = reply;
        // 0x55 marks the old contents, which must still be there after the failed read.
        std::memset(&m_session->m_SystemInfo, 0x55, sizeof m_session->m_SystemInfo);
        QVERIFY(!m_session->GetCurrentConfiguration(nullptr));
        QCOMPARE(int(m_session->LastError()), error);
        // A failed read leaves the previous system information in place.
        QCOMPARE(m_session->m_SystemInfo.byFwVersion[0], 0x55);
    }

    void configurationFailures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("error");
        const QByteArray good = printerReply(TAG_IF_CUR, configPayload(ConfigVariant::WifiDirect, sampleRecord()));
        QByteArray damaged = good;
        // Character 700 lies in the payload, so tag, length and end byte stay right and only the
        // check can find the change.
        damaged[700] = damaged[700] == 'a' ? 'b' : 'a';
        QTest::newRow("checksum") << damaged << int(CWlanConfigSession::Error::Checksum);
        QTest::newRow("too short") << printerReply(TAG_IF_CUR, QByteArray(500, 'x'))
                                   << int(CWlanConfigSession::Error::BadReply);
        // The reply is whole and its check is right, but the tag belongs to another message, which
        // gives NotConfig. The fail tag in the same place gives Rejected, because there the module
        // itself turned the request down.
        QTest::newRow("other tag") << printerReply(TAG_SYS_RSP, QByteArray(620, 'x'))
                                   << int(CWlanConfigSession::Error::NotConfig);
        QTest::newRow("fail tag") << printerReply(TAG_FAIL, QByteArray(620, 'x'))
                                  << int(CWlanConfigSession::Error::Rejected);
        // Longer than the 2048-byte buffer and never ending: not read further.
        QTest::newRow("overlong") << QByteArray(5000, 'a') << int(CWlanConfigSession::Error::BadReply);
    }
    void configurationFailures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, error);
        m_module.configReply = reply;
        // Taken before the failing read: the session may replace its configuration only after a
        // reply has passed the checks.
        const WLAN_ADVANCED_CONFIG_INFO before = m_session->m_ConfigurationInfo;
        QVERIFY(!m_session->GetCurrentConfiguration(nullptr));
        QCOMPARE(int(m_session->LastError()), error);
        QCOMPARE(std::memcmp(&before, &m_session->m_ConfigurationInfo, CONFIG_SIZE), 0);
    }

    // Every operation makes its port from the whole connection, the serial
    // line's settings included, and the port is gone when it returns.
    void eachOperationHasAPortOfItsOwn()
    {
        DEVICE_OPTION connection;
        connection.dwInterfaceType = DEVICE_INTERFACE_SERIAL;
        connection.strPort = QStringLiteral("/dev/ttyS4");
        connection.dwBaudRate = 4800;
        connection.dwParity = 1;
        connection.dwStopBits = 2;
        connection.dwFlowControl = FLOW_CONTROL_NONE;
        m_session->SetConnection(connection);
        const struct
        {
            const char *name;
            // Brings four calls with different names and results down to one that returns a bool,
            // so a single loop can check them.
            std::function<bool()> run;
        } operations[] = {
            {"read", [this] { return m_session->GetCurrentConfiguration(nullptr); }},
            {"survey", [this] { return m_session->GetBSSInfoList(); }},
            {"save", [this] { return m_session->SaveNewConfigurationToPrinter() == CWlanConfigSession::SAVE_OK; }},
            {"certificate", [this] {
                 // Only the type is set here. The certificate itself comes from the
                 // DataValidation4Certificate call before the loop, so the order of the two
                 // matters.
                 m_session->m_nCertificateType = 0;
                 return m_session->UploadCertificateDocument();
             }},
        };
        m_module.surveyReply = printerReply(TAG_BSS_RSP, bssEntry("first"));
        QTemporaryDir dir;
        QFile pem(dir.filePath("c.pem"));
        QVERIFY(pem.open(QIODevice::WriteOnly));
        pem.write("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
        pem.close();
        QVERIFY(m_session->DataValidation4Certificate(pem.fileName()));
        for (const auto &op : operations) {
            m_portsMade.clear();
            QVERIFY2(op.run(), op.name);
            QCOMPARE(m_portsMade.size(), 1);
            const DEVICE_OPTION &made = m_portsMade.first();
            QCOMPARE(made.strPort, connection.strPort);
            QCOMPARE(made.dwInterfaceType, connection.dwInterfaceType);
            QCOMPARE(made.dwBaudRate, 4800u);
            QCOMPARE(made.dwParity, 1u);
            QCOMPARE(made.dwStopBits, 2u);
            QCOMPARE(made.dwFlowControl, uint(FLOW_CONTROL_NONE));
            // The port object has to be destroyed, not just closed, by the time the operation
            // returns.
            QCOMPARE(m_portsAlive, 0);
            QVERIFY(!m_port.isOpen);
        }
        // A copy of the session (an exchange on another thread) carries the
        // connection with it.
        CWlanConfigSession copy(*m_session);
        // The copy is not passed to wire. It works with the factory it took over from the
        // original, which is why its port shows up in the same list.
        m_portsMade.clear();
        QVERIFY(copy.GetBSSInfoList());
        QCOMPARE(m_portsMade.size(), 1);
        QCOMPARE(m_portsMade.first().dwBaudRate, 4800u);
    }

    void portProblems()
    {
        m_port.failOpen = true;
        QVERIFY(!m_session->GetCurrentConfiguration(nullptr));
        QCOMPARE(m_session->LastError(), CWlanConfigSession::Error::PortOpen);
        // Nothing may be written to a port that did not open.
        QVERIFY(m_port.writes.isEmpty());
        QCOMPARE(m_session->SaveNewConfigurationToPrinter(), int(CWlanConfigSession::SAVE_OPEN_FAILED));
        QVERIFY(!m_session->GetBSSInfoList());
        DEVICE_OPTION noPort;
        // No port is made for this interface type. failOpen is still set, so getting NoPort and
        // not PortOpen shows that the type is judged before an attempt to open.
        noPort.dwInterfaceType = 2;
        noPort.strPort = QStringLiteral("x");
        m_session->SetConnection(noPort);
        QVERIFY(!m_session->GetCurrentConfiguration(nullptr));
        QCOMPARE(m_session->LastError(), CWlanConfigSession::Error::NoPort);
        QCOMPARE(m_session->SaveNewConfigurationToPrinter(), int(CWlanConfigSession::SAVE_NO_PORT));
    }

    void mposPrinter()
    {
        // The path holds the second of the identifiers given in wire, in capitals, while wire has
        // them in small letters; the comparison has to ignore case.
        wire(*m_session, DEVICE_INTERFACE_USB, QStringLiteral("/dev/usb/lp0#VID_0AAA&PID_0B02"));
        WLAN_ADVANCED_CONFIG_INFO r = sampleRecord();
        const QByteArray payload = MposPayloadFromRecord(r);
        // The answer opens with the same eight bytes as the read command, followed by 18 bytes of
        // tag, 574 of payload and the closing QE, 602 in all.
        m_module.mposReadReply = BuildMposReadCommand() + TAG_IF_CUR + payload + "QE";
        m_port.chunk = 256;
        // Old values are planted here and in the Wi-Fi Direct flag. An mPOS read does not ask for
        // system information, so the session has to clear both itself, or the data of a printer
        // read earlier would stay on show.
        std::memset(&m_session->m_SystemInfo, 0x55, sizeof m_session->m_SystemInfo);
        m_session->m_bWifiDirect = true;
        QVERIFY(m_session->GetCurrentConfiguration(nullptr));
        QVERIFY(m_session->m_bMPOSModel);
        QCOMPARE(m_port.writes, QList<QByteArray>{BuildMposReadCommand()});   // no start, no system information
        QCOMPARE(m_session->m_SystemInfo.byFwVersion[0], 0);
        QVERIFY(!m_session->m_bWifiDirect && !m_session->m_bSNMPSupport);
        QCOMPARE(m_session->m_ConfigurationInfo.bySNMP, SWITCH_NOT_SUPPORTED);
        QByteArray shown = payload;
        // Record byte 557 sits at 315 + 557 - 360 = 512 in the payload. The four switch bytes from
        // there on become not supported whatever the printer sent, and the save below sends them
        // back in that form.
        shown.replace(315 + 557 - 360, 4, QByteArray(4, char(SWITCH_NOT_SUPPORTED)));
        QCOMPARE(MposPayloadFromRecord(m_session->m_ConfigurationInfo), shown);

        // Write: the 582-byte command and its 28-byte answer.
        m_port.writes.clear();
        m_module.mposWriteReply = BuildMposReadCommand() + TAG_IF_SUC + QByteArray(2, '\0');
        QCOMPARE(m_session->SaveNewConfigurationToPrinter(), int(CWlanConfigSession::SAVE_OK));
        QCOMPARE(m_port.writes.size(), 1);
        // Eight bytes of command and 574 of payload.
        QCOMPARE(m_port.writes[0].size(), 582);
        QCOMPARE(m_port.writes[0].mid(8), shown);
        m_module.mposWriteReply = BuildMposReadCommand() + TAG_FAIL + QByteArray(2, '\0');
        QCOMPARE(m_session->SaveNewConfigurationToPrinter(), int(CWlanConfigSession::SAVE_MPOS_WRITE_FAILED));

        // A reply whose last two bytes are not the magic is refused.
        m_module.mposReadReply.chop(1);
        // One byte is taken off and one put on, so the length stays at 602 and only the closing
        // bytes are wrong.
        m_module.mposReadReply.append('X');
        QVERIFY(!m_session->GetCurrentConfiguration(nullptr));
    }

    void mposIdentifiersMatchOnlyUsb()
    {
        // Mixed case still matches. The path in the next check shares only the first half of an
        // identifier, and that is not enough.
        QVERIFY(m_session->IsMposPath(QStringLiteral("/dev/usb/lp1#Vid_0aaa&Pid_0B01")));
        QVERIFY(!m_session->IsMposPath(QStringLiteral("/dev/usb/lp1#vid_0aaa&pid_0c01")));
        wire(*m_session, DEVICE_INTERFACE_SERIAL, QStringLiteral("/dev/vid_0aaa&pid_0b01"));
        QVERIFY(m_session->GetCurrentConfiguration(nullptr));
        QVERIFY(!m_session->m_bMPOSModel);   // serial connections are never mPOS
    }

    void saveWritesTheVariantOfTheLastRead_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("sent");
        QTest::newRow("wfd+rf") << int(ConfigVariant::WifiDirectRf) << 618;
        QTest::newRow("wfd") << int(ConfigVariant::WifiDirect) << 616;
        QTest::newRow("plain") << int(ConfigVariant::Plain) << 603;
    }
    void saveWritesTheVariantOfTheLastRead()
    {
        QFETCH(int, variant);
        QFETCH(int, sent);
        m_module.variant = ConfigVariant(variant);
        // The read has to come first, because it tells the session which variant the module uses,
        // and the save follows it.
        QVERIFY(m_session->GetCurrentConfiguration(nullptr));
        SetTextField(m_session->m_ConfigurationInfo.bySSID, 32, QStringLiteral("new-net"));
        QCOMPARE(m_session->SaveNewConfigurationToPrinter(), int(CWlanConfigSession::SAVE_OK));
        QCOMPARE(m_module.setPayloads.size(), 1);
        const QByteArray payload = m_module.setPayloads[0];
        // The message body is kept at an even length: 18 + 603 = 621 is odd, so the plain payload
        // goes out as 604 bytes. With 618 and 616 the sum is already even and nothing is added.
        QCOMPARE(payload.size(), sent + ((TAG_SIZE + sent) % 2));   // pad byte when odd
        QCOMPARE(payload.left(sent), BuildConfigPayload(ConfigVariant(variant), m_session->m_ConfigurationInfo));
        // Offset 79 holds for the three variants, since they share the first 347 bytes of the
        // record.
        QCOMPARE(TextField(reinterpret_cast<const uint8_t *>(payload.constData()) + 79, 32), QStringLiteral("new-net"));
    }

    void saveErrorCodes_data()
    {
        QTest::addColumn<QByteArray>("startReply");
        QTest::addColumn<QByteArray>("writeReply");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("error");
        // The return code tells the step, 5 for the start and 6 for the write, while LastError
        // tells the cause. A column left empty keeps the module's usual answer for that step.
        QTest::newRow("start refused") << kRefused << QByteArray() << 5 << int(CWlanConfigSession::Error::Refused);
        QTest::newRow("rejected") << QByteArray() << printerReply(TAG_FAIL, {}) << 6
                                  << int(CWlanConfigSession::Error::Rejected);
        QByteArray damaged = printerReply(TAG_IF_SUC, {});
        // The x is not a hex digit. The session reports this as a checksum error and not as a bad
        // reply.
        damaged[5] = 'x';
        QTest::newRow("damaged answer") << QByteArray() << damaged << 6 << int(CWlanConfigSession::Error::Checksum);
        // The write answer is not required to carry the success tag: a system information tag with
        // a right check also ends in code 0.
        QTest::newRow("other tag counts as done") << QByteArray() << printerReply(TAG_SYS_RSP, {}) << 0
                                                  << int(CWlanConfigSession::Error::None);
    }
    void saveErrorCodes()
    {
        QFETCH(QByteArray, startReply);
        QFETCH(QByteArray, writeReply);
        QFETCH(int, code);
        QFETCH(int, error);
        m_module.startReply = startReply;
        m_module.writeReply = writeReply;
        QCOMPARE(m_session->SaveNewConfigurationToPrinter(), code);
        QCOMPARE(int(m_session->LastError()), error);
        QVERIFY(!m_port.isOpen);
    }

    void survey()
    {
        QByteArray entries = bssEntry("first") + bssEntry("") + bssEntry("third") + bssEntry(QByteArray(40, 'w'));
        m_module.surveyReply = printerReply(TAG_BSS_RSP, entries);
        m_port.chunk = 64;
        QVERIFY(m_session->GetBSSInfoList());
        // GetBSSInfoData is given no size, so the caller has to bring room for the largest list,
        // BSS_MAX_ENTRIES.
        BSS_INFO out[BSS_MAX_ENTRIES];
        int count = 0;
        QVERIFY(m_session->GetBSSInfoData(out, &count));
        QCOMPARE(count, 3);
        QCOMPARE(TextField(out[1].bySSID, 32), QStringLiteral("third"));
        QCOMPARE(out[1].byIndex, 1);
        QCOMPARE(TextField(out[2].bySSID, 32), QString(32, QLatin1Char('w')));
        // The length field keeps the 40 that the module announced, although only 32 bytes of the
        // name are stored. Code that reads bySSID must not use it as the number of bytes to read.
        QCOMPARE(out[2].bySSIDLength, 40);
        QCOMPARE(BssRssi(out[0]), int16_t(-60));
        QCOMPARE(QString::fromUtf8(BssSecurityText(out[0].bySecurity)), QStringLiteral("WPA2"));
        QVERIFY(!m_session->m_bBssListTruncated);
    }

    void surveyFailures()
    {
        // No answer at all: 201 reads, then a failure and an empty list.
        m_session->m_nNumBSSInfo = 5;
        // The 5 set above stands for the result of an earlier survey. A failed one has to reset
        // it, or old entries would be offered as new.
        QVERIFY(!m_session->GetBSSInfoList());
        QCOMPARE(m_port.reads, 1 + 201);   // start answered at the first read, then 201 survey reads
        int count = -1;
        // The list pointer is null here. With nothing to copy, the call returns false and still
        // sets the count.
        QVERIFY(!m_session->GetBSSInfoData(nullptr, &count));
        QCOMPARE(count, 0);
        // An answer of 40 bytes or less is not a survey.
        m_module.surveyReply = QByteArray(39, '0') + bytes({0x03});
        // 39 digits and the end byte are exactly 40 bytes, the longest answer that is still
        // refused.
        QVERIFY(!m_session->GetBSSInfoList());
        QCOMPARE(m_session->LastError(), CWlanConfigSession::Error::BadReply);
        // Entry running past the message: earlier entries kept, flagged.
        QByteArray overrun = bssEntry("kept");
        // Claims a name of 120 bytes with only 20 behind it. The survey as a whole still succeeds,
        // so m_bBssListTruncated is the caller's only sign that the list is not complete.
        overrun.append(char(1)).append(char(120)).append(QByteArray(20, 'z'));
        m_module.surveyReply = printerReply(TAG_BSS_RSP, overrun);
        QVERIFY(m_session->GetBSSInfoList());
        QCOMPARE(m_session->m_nNumBSSInfo, 1);
        QVERIFY(m_session->m_bBssListTruncated);
    }

    void configurationFileRoundTrip_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<bool>("wfd");
        QTest::addColumn<bool>("rf");
        // File sizes follow the payload as it is sent, not as it was received: 618 bytes give 1280
        // and 616 give 1276. The plain 603 get a pad byte and give 1252, where the printer's own
        // reply has 1250.
        QTest::newRow("wfd+rf") << int(ConfigVariant::WifiDirectRf) << 1280 << true << true;
        QTest::newRow("wfd") << int(ConfigVariant::WifiDirect) << 1276 << true << false;
        QTest::newRow("plain") << int(ConfigVariant::Plain) << 1252 << false << false;
    }
    void configurationFileRoundTrip()
    {
        QFETCH(int, variant);
        QFETCH(int, fileSize);
        QFETCH(bool, wfd);
        QFETCH(bool, rf);
        m_module.variant = ConfigVariant(variant);
        m_module.refuseC = true;   // a file written after "N" still says "M"
        QVERIFY(m_session->GetCurrentConfiguration(nullptr));
        QByteArray message;
        QCOMPARE(m_session->CreateConfigurationData(&message, 0), fileSize);
        // 0x4D is the letter M, although this session was refused with C and now writes N to the
        // printer.
        QCOMPARE(message.left(3), bytes({0x1F, 0x57, 0x4D}));
        QCOMPARE(uint8_t(message.back()), uint8_t(0x03));
        QTemporaryDir dir;
        const QString path = dir.filePath("printer.cvn");
        QFile::remove(path);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4000, 'o'));   // an existing file is replaced whole
        old.close();
        // Lets others read the old file, so that the check for 0600 below shows that the new one
        // does not take over its permissions.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        QVERIFY(WriteConfigurationFile(path, message));
        QCOMPARE(QFileInfo(path).size(), qint64(fileSize));
#ifndef Q_OS_WIN // Windows files have no permission bits
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
#endif

        // Loading it: the printer is still asked for start and system information.
        CWlanConfigSession loader;
        wire(loader);
        m_port.writes.clear();
        m_module.refuseC = false;
        m_module.record = WLAN_ADVANCED_CONFIG_INFO{};   // the printer's own config differs now
        loader.SetConfigFilePath(path);
        QVERIFY(loader.GetCurrentConfiguration(nullptr));
        QCOMPARE(m_port.writes.size(), 2);   // start, SYS_REQ; the configuration comes from the file
        QCOMPARE(loader.m_bWifiDirect, wfd);
        QCOMPARE(loader.m_bRfModeSelection, rf);
        // The file holds 618 bytes of the widest variant. On loading, bytes 618 and 619 are filled
        // from the file's check and so cannot be compared with the first session's record.
        const int kept = ConfigVariant(variant) == ConfigVariant::WifiDirectRf ? 618 : 616;
        const QByteArray a(reinterpret_cast<const char *>(&loader.m_ConfigurationInfo), CONFIG_SIZE);
        const QByteArray b(reinterpret_cast<const char *>(&m_session->m_ConfigurationInfo), CONFIG_SIZE);
        // The plain variant is compared by the 603 bytes it sends, since those are what its file
        // carries.
        if (ConfigVariant(variant) == ConfigVariant::Plain)
            QCOMPARE(BuildConfigPayload(ConfigVariant::Plain, loader.m_ConfigurationInfo),
                     BuildConfigPayload(ConfigVariant::Plain, m_session->m_ConfigurationInfo));
        else
            QCOMPARE(a.left(kept), b.left(kept));
    }

    void configurationFileFailures()
    {
        QTemporaryDir dir;
        CWlanConfigSession loader;
        wire(loader);
        loader.SetConfigFilePath(dir.filePath("missing.cvn"));
        // The module still answers the start and the system information here, so the failure comes
        // from the file alone.
        QVERIFY(!loader.GetCurrentConfiguration(nullptr));
        QCOMPARE(loader.LastError(), CWlanConfigSession::Error::File);

        const QString big = dir.filePath("big.cvn");
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte more than the 2048 that the session's configuration buffer holds.
        f.write(QByteArray(2049, 'a'));
        f.close();
        loader.SetConfigFilePath(big);
        QVERIFY(!loader.GetCurrentConfiguration(nullptr));
        QCOMPARE(loader.LastError(), CWlanConfigSession::Error::File);

        // Without the printer the file is not read.
        m_port.respond = nullptr;
        const QString good = dir.filePath("good.cvn");
        // The file itself is well formed, so the NoAnswer below can only come from the silent
        // printer.
        QVERIFY(WriteConfigurationFile(good, printerReply(TAG_IF_CUR, QByteArray(620, 'c'))));
        loader.SetConfigFilePath(good);
        QVERIFY(!loader.GetCurrentConfiguration(nullptr));
        QCOMPARE(loader.LastError(), CWlanConfigSession::Error::NoAnswer);
    }

    void certificateValidation_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("valid");
        const QByteArray pem = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
        QTest::newRow("pem") << pem << true;
        // 3071 bytes is the largest size accepted and 3072 the first one refused. The filler
        // stands behind the END line, so text after it does not make a file invalid.
        QTest::newRow("3071 bytes") << pem + QByteArray(3071 - pem.size(), 'x') << true;
        QTest::newRow("3072 bytes") << pem + QByteArray(3072 - pem.size(), 'x') << false;
        // The text has to start with the dashes at its very first byte, so a byte order mark or a
        // single blank in front of them is enough to refuse the file.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + pem << false;
        QTest::newRow("leading blank") << " " + pem << false;
        QTest::newRow("no end") << QByteArray("-----BEGIN X-----\nabc\n") << false;
        QTest::newRow("begin without space") << QByteArray("-----BEGINX\n-----END") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void certificateValidation()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, valid);
        QTemporaryDir dir;
        QFile f(dir.filePath("c.pem"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // 77 is a marker, chosen so that a refused size can be seen to leave the field alone.
        m_session->m_dwCertificateSize = 77;
        QCOMPARE(m_session->DataValidation4Certificate(f.fileName()), valid);
        if (valid)
            QCOMPARE(m_session->m_dwCertificateSize, uint32_t(content.size()));
        else if (content.size() >= 3072)
            QCOMPARE(m_session->m_dwCertificateSize, 77u);   // a refused size keeps the previous value
    }

    void certificateUpload_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("chunks");
        // A chunk carries at most 500 bytes: 3071 is 6 * 500 + 71. 1000 is exactly two chunks, and
        // no empty third one may follow.
        QTest::newRow("3071") << 3071 << QList<int>{500, 500, 500, 500, 500, 500, 71};
        QTest::newRow("1000") << 1000 << QList<int>{500, 500};
        QTest::newRow("300") << 300 << QList<int>{300};
    }
    void certificateUpload()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, chunks);
        QByteArray pem = "-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n";
        pem.append(QByteArray(size - pem.size(), 'p'));
        QTemporaryDir dir;
        QFile f(dir.filePath("c.pem"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pem);
        f.close();
        QVERIFY(m_session->DataValidation4Certificate(f.fileName()));
        m_session->m_nCertificateType = 2;
        QVERIFY(m_session->UploadCertificateDocument());
        // Seven bytes like the configuration start, but with 0x83 where that has 0x7F, which is
        // how FakeModule tells the two apart.
        QCOMPARE(m_port.writes.first(), bytes({0x1F, 0x57, 0x43, 0x83, 0x1D, 0x1F, 0x03}));
        QCOMPARE(m_module.chunkBodies.size(), chunks.size());
        QByteArray joined;
        uint32_t position = 0;
        for (int i = 0; i < chunks.size(); ++i) {
            const QByteArray &body = m_module.chunkBodies[i];
            const bool last = i == chunks.size() - 1;
            // The last chunk has a tag of its own, also when it is the only one, as in the row
            // with 300 bytes.
            QCOMPARE(body.left(18), QByteArray(last ? TAG_CERTEND : TAG_FW_CERT));
            uint32_t pos = 0, len = 0;
            // Position and length are four bytes each, at 18 and 22, low byte first, so the loop
            // runs from the highest byte down. A length of 500 stands there as F4 01 00 00.
            for (int k = 3; k >= 0; --k) {
                pos = pos << 8 | uint8_t(body[18 + k]);
                len = len << 8 | uint8_t(body[22 + k]);
            }
            QCOMPARE(pos, position);
            QCOMPARE(int(len), chunks[i]);
            QCOMPARE(body.size(), 30 + chunks[i]);
            // The CRC covers tag, position, length and data, which is 26 + len bytes. It follows
            // them high byte first, the opposite order of the two numbers in front of the data.
            QCOMPARE(Crc32(reinterpret_cast<const uint8_t *>(body.constData()), size_t(26 + len)),
                     uint32_t(uint8_t(body[26 + len])) << 24 | uint32_t(uint8_t(body[27 + len])) << 16
                         | uint32_t(uint8_t(body[28 + len])) << 8 | uint8_t(body[29 + len]));
            joined += body.mid(26, len);
            position += len;
        }
        QCOMPARE(joined, pem);
        QVERIFY(!m_port.isOpen);
    }

    void certificateUploadStops()
    {
        QByteArray pem = "-----BEGIN A-----\n-----END A-----\n";
        pem.append(QByteArray(1500 - pem.size(), 'q'));
        QTemporaryDir dir;
        QFile f(dir.filePath("c.pem"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pem);
        f.close();
        QVERIFY(m_session->DataValidation4Certificate(f.fileName()));
        m_session->m_nCertificateType = 0;
        // 1500 bytes make three chunks, so index 1 is the middle one and a third would follow if
        // the upload went on.
        m_module.rejectChunk = 1;
        QVERIFY(!m_session->UploadCertificateDocument());
        QCOMPARE(m_module.chunkBodies.size(), 2);   // nothing sent after the rejected chunk
        QCOMPARE(m_session->LastError(), CWlanConfigSession::Error::Rejected);

        // The responder looks up m_module at each message, so a new module takes effect at once.
        // The session keeps the certificate it has loaded, and the next uploads need no new
        // validation.
        m_module = FakeModule();
        m_module.certStartReply = bytes({0x1F, 0x57, 0x4D}) + "STOP" + bytes({0x03});
        QVERIFY(!m_session->UploadCertificateDocument());
        QVERIFY(m_module.chunkBodies.isEmpty());

        // After a refusal the certificate messages carry "N".
        m_module = FakeModule();
        m_module.refuseC = true;
        // The read is what meets the refusal and turns the session to N; the upload after it has
        // to keep to that letter, from its start message to its last chunk.
        QVERIFY(m_session->GetCurrentConfiguration(nullptr));
        m_port.writes.clear();
        QVERIFY(m_session->UploadCertificateDocument());
        for (char letter : modeLetters())
            QCOMPARE(letter, 'N');
    }
};

QTEST_GUILESS_MAIN(TestWlanSession)
#include "tst_wlansession.moc"
