// corvanectl.exe wlan read, survey and write under Wine, over a COM port
// that scripts/wine maps to the WLAN module simulator's pseudo-terminal
// (wlan-cli-on-sim starts both). The simulator starts with the record and
// the network list this program made first (--make-fixture), so every byte
// the tool reads or leaves in the module is checked against them.
#include "WlanConfigFile.h"
#include "WlanRecords.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstring>

using namespace wlan;

namespace {

QString g_com;        // the mapped COM port ("COM9")
QString g_baud;       // the simulator's line speed
QString g_fixture;    // record.bin, survey.txt; state/ is the simulator's
QString g_corvanectl; // the program under test

// A module set up elsewhere, with every byte value the line could mangle
// (end byte, XON/XOFF, NUL, 0xFF...) in the bytes the tool does not
// interpret.
QByteArray fixtureRecord()
{
    WLAN_ADVANCED_CONFIG_INFO r;
    auto *bytes = reinterpret_cast<uint8_t *>(&r);
    for (int i = 0; i < CONFIG_SIZE; ++i)
        bytes[i] = uint8_t(0x60 + i % 29);
    uint8_t *reserved[] = {r.byReserved139, r.byReserved426};
    int value = 0;
    for (uint8_t *area : reserved) {
        const int size = area == r.byReserved139 ? 78 : 131;
        for (int i = 0; i < size; ++i, value += 1)
            area[i] = uint8_t(value);
    }
    r.byReserved64[0] = 0x03;
    r.byReserved347[0] = 0x11;
    r.byReserved561[0] = 0x13;
    r.byReserved617[0] = 0xFF;
    r.byReserved617[1] = 0x00;
    r.byReserved617[2] = 0x02;
    SetTextField(r.bySystemName, 64, QStringLiteral("front-desk"));
    r.byNetworkMode = 0;
    r.byIPConfigMode = 1;
    SetIpv4(r.byIP, QStringLiteral("192.168.1.50"));
    SetIpv4(r.bySubnetMask, QStringLiteral("255.255.255.0"));
    SetIpv4(r.byGateway, QStringLiteral("192.168.1.1"));
    SetTextField(r.bySSID, 32, QStringLiteral("shop-net"));
    r.byAuthentication = 0;
    r.byEncryption = 0;
    SetTextField(r.byWEP_Key0, 26, QStringLiteral("a1b2c"));
    SetTextField(r.byPSK_Key, 64, QStringLiteral("a-long-passphrase"));
    r.byAdhocChannel = 1;
    r.byEAPMode = 0;
    SetTextField(r.szEAP_Id, 32, QStringLiteral("eap-user"));
    SetTextField(r.szEAP_Password, 32, QStringLiteral("eap-pass"));
    SetTextField(r.byP2P_PinCode, 9, QStringLiteral("12345670"));
    SetTextField(r.byP2P_Channel, 3, QStringLiteral("6"));
    SetTextField(r.byUserName, 32, QStringLiteral("admin"));
    SetTextField(r.byUserPassword, 32, QStringLiteral("admin-pass"));
    SetU16Field(r.byPortNumber, 9100);
    r.byWebSSL = 1;
    r.byTelnet = 0;
    r.byFTP = 0;
    r.bySNMP = 1;
    SetTextField(r.bySNMPGetCommunity, 16, QStringLiteral("public"));
    SetTextField(r.bySNMPSetCommunity, 16, QStringLiteral("private"));
    SetTextField(r.bySNMPTrapCommunity, 16, QStringLiteral("trap"));
    SetIpv4(r.byTrapIP, QStringLiteral("192.168.1.2"));
    SetU16Field(r.byIncativityTime, 300);
    r.byRFMode = 0;
    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
}

// The networks the module finds: name|mode|rssi|security.
const char kSurvey[] = "north-wing|0|-45|8\n"
                       "lab 5 GHz|0|-58|12\n"
                       "adhoc-kiosk|1|-81|1\n";

QString fixture(const QString &name)
{
    return g_fixture + QLatin1Char('/') + name;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run corvanectl(QStringList args)
{
    args << QStringLiteral("--serial") << g_com << QStringLiteral("--baud") << g_baud;
    QProcess p;
    p.start(g_corvanectl, args);
    Run r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The bytes of the record a configuration file carries (the simulated
// module sends the Wi-Fi Direct record with frequency selection, all but
// the last two); empty when it does not decode or is of another kind.
QByteArray recordOfFile(const QString &path)
{
    QByteArray raw;
    if (ReadWiFiConfigurationDataFromFile(path, &raw) <= 0)
        return {};
    const DecodedConfiguration decoded = DecodeConfigurationMessage(raw);
    if (decoded.status != ConfigDecodeStatus::Ok || decoded.variant != ConfigVariant::WifiDirectRf)
        return {};
    return QByteArray(reinterpret_cast<const char *>(&decoded.record), SentPayloadSize(decoded.variant));
}

// The first byte where two records differ, for the failure message.
QByteArray firstDifference(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return "sizes " + QByteArray::number(a.size()) + " and " + QByteArray::number(b.size());
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "byte " + QByteArray::number(i) + ": " + QByteArray::number(uint8_t(a[i]), 16) + " against "
                   + QByteArray::number(uint8_t(b[i]), 16);
    return "none";
}

} // namespace

class TestWlanCliWin : public QObject
{
    Q_OBJECT

private slots:
    void readIsTheModulesRecord();
    void surveyListsTheModulesNetworks();
    void writeLeavesWhatWasWritten_data();
    void writeLeavesWhatWasWritten();
};

void TestWlanCliWin::readIsTheModulesRecord()
{
    const QString saved = fixture(QStringLiteral("read.cvn"));
    const Run r = corvanectl({QStringLiteral("wlan"), QStringLiteral("read"), QStringLiteral("--save"), saved});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("front-desk"), r.out.constData());
    const QByteArray expected = fileBytes(fixture(QStringLiteral("record.bin")));
    QCOMPARE(expected.size(), CONFIG_SIZE);
    const QByteArray read = recordOfFile(saved);
    QVERIFY2(read == expected.left(read.size()) && read.size() == CONFIG_SENT_WFD_RF,
             firstDifference(read, expected.left(CONFIG_SENT_WFD_RF)).constData());

    // The listing as a program reads it, secrets included.
    const Run json = corvanectl({QStringLiteral("wlan"), QStringLiteral("read"), QStringLiteral("--json"),
                                 QStringLiteral("--show-secrets")});
    QVERIFY2(json.exitCode == 0, json.err.constData());
    const QByteArray text = json.out;
    for (const char *value : {"front-desk", "shop-net", "a-long-passphrase", "admin-pass", "192.168.1.2"})
        QVERIFY2(text.contains(value), value);
}

void TestWlanCliWin::surveyListsTheModulesNetworks()
{
    const Run r = corvanectl({QStringLiteral("wlan"), QStringLiteral("survey")});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QString out = QString::fromUtf8(r.out);
    for (const QString &line : QString::fromLatin1(kSurvey).split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(out.contains(line.section(u'|', 0, 0)), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("3 networks")), qPrintable(out));
}

// Rows run in order against the one module: edits first, then the saved
// file of the first read puts every byte back.
void TestWlanCliWin::writeLeavesWhatWasWritten_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("edits"); // field=text, on the fixture's record

    QTest::newRow("edited fields") << QStringList{QStringLiteral("--set"), QStringLiteral("bySystemName=back-room"),
                                                  QStringLiteral("--set"), QStringLiteral("bySSID=store-wlan"),
                                                  QStringLiteral("--set"), QStringLiteral("byUserName=clerk")}
                                   << QStringList{QStringLiteral("bySystemName=back-room"),
                                                  QStringLiteral("bySSID=store-wlan"),
                                                  QStringLiteral("byUserName=clerk")};
    QTest::newRow("saved file") << QStringList{QStringLiteral("--from"), fixture(QStringLiteral("read.cvn"))}
                                << QStringList{};
}

void TestWlanCliWin::writeLeavesWhatWasWritten()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, edits);
    QByteArray expected = fileBytes(fixture(QStringLiteral("record.bin")));
    QCOMPARE(expected.size(), CONFIG_SIZE);
    for (const QString &edit : edits) {
        const ConfigField *f = FindConfigField(edit.section(u'=', 0, 0));
        QVERIFY(f);
        SetTextField(reinterpret_cast<uint8_t *>(expected.data()) + f->offset, f->width, edit.section(u'=', 1));
    }
    const Run w = corvanectl(QStringList{QStringLiteral("wlan"), QStringLiteral("write")} + args);
    QVERIFY2(w.exitCode == 0, (w.err + w.out).constData());
    const QByteArray stored = fileBytes(fixture(QStringLiteral("state/config.bin")));
    QVERIFY2(stored == expected, firstDifference(stored, expected).constData());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QString makeFixture;
    for (int i = 1; i + 1 < args.size();) {
        QString *target = args[i] == QLatin1String("--com")            ? &g_com
                          : args[i] == QLatin1String("--baud")         ? &g_baud
                          : args[i] == QLatin1String("--fixture")      ? &g_fixture
                          : args[i] == QLatin1String("--corvanectl")   ? &g_corvanectl
                          : args[i] == QLatin1String("--make-fixture") ? &makeFixture
                                                                       : nullptr;
        if (!target) {
            ++i;
            continue;
        }
        *target = args.takeAt(i + 1);
        args.removeAt(i);
    }
    if (!makeFixture.isEmpty()) {
        QFile record(makeFixture + QStringLiteral("/record.bin"));
        QFile survey(makeFixture + QStringLiteral("/survey.txt"));
        const bool made = record.open(QIODevice::WriteOnly) && record.write(fixtureRecord()) == CONFIG_SIZE
                          && survey.open(QIODevice::WriteOnly) && survey.write(kSurvey) > 0;
        return made ? 0 : 1;
    }
    if (g_com.isEmpty() || g_baud.isEmpty() || g_fixture.isEmpty() || g_corvanectl.isEmpty()) {
        qCritical("usage: tst_wlancli_win --com COMn --baud N --fixture DIR --corvanectl EXE "
                  "(wlan-cli-on-sim runs it)");
        return 2;
    }
    TestWlanCliWin test;
    return QTest::qExec(&test, args);
}

#include "tst_wlancli_win.moc"
