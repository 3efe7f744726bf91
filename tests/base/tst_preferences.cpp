#include "DiagnosticLog.h"
#include "Preferences.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

class TestPreferences : public QObject
{
    Q_OBJECT

private:

    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void pathsFromExecutable_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ini");
        QTest::newRow("extension") << "/opt/apps/Tool.exe" << "Tool" << "/opt/apps/Tool.INI";
        QTest::newRow("no extension") << "/opt/apps/corvane" << "corvane" << "/opt/apps/corvane.INI";
        QTest::newRow("dot in folder") << "/opt/v1.2/corvane" << "corvane" << "/opt/v1.2/corvane.INI";
        QTest::newRow("two dots") << "/opt/a.b.c" << "a.b" << "/opt/a.b.INI";
    }
    void pathsFromExecutable()
    {
        QFETCH(QString, exe);
        QFETCH(QString, base);
        QFETCH(QString, ini);
        InitPreferencesForExecutable(exe);
        QCOMPARE(ApplicationBaseName(), base);
        QCOMPARE(PreferencesFilePath(), ini);
        QCOMPARE(ApplicationDirectory(), QFileInfo(exe).absolutePath());
    }

    void noExecutableMeansNoPreferences()
    {
        InitPreferencesForExecutable(QString());
        QVERIFY(ApplicationBaseName().isEmpty());
        QVERIFY(!IsLogEnabled());
        QVERIFY(!ReadPreference(QString::fromLatin1(PREFERENCE_LANGUAGE)));
        QVERIFY(!WritePreference(QString::fromLatin1(PREFERENCE_LANGUAGE), QStringLiteral("1")));
    }

    void parseInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "7" << 7;
        QTest::newRow("blank then digits then junk") << " 7x" << 7;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("plus") << "+12" << 12;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("sign only") << "-" << 0;
        QTest::newRow("overflow saturates") << "99999999999" << 2147483647;
    }
    void parseInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ParsePreferenceInt(text), value);
    }

    // Logging is switched on by PREFERENCE[0] > 0 only, and the LOG folder
    // is created exactly then.
    void loggingSwitch_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no key") << QByteArray("[corvane]\r\nPREFERENCE[1]=2\r\n") << false;
        QTest::newRow("zero") << QByteArray("[corvane]\r\nPREFERENCE[0]=0\r\n") << false;
        QTest::newRow("negative") << QByteArray("[corvane]\r\nPREFERENCE[0]=-3\r\n") << false;
        QTest::newRow("letters") << QByteArray("[corvane]\r\nPREFERENCE[0]=abc\r\n") << false;
        QTest::newRow("empty value") << QByteArray("[corvane]\r\nPREFERENCE[0]=\r\n") << false;
        QTest::newRow("other section") << QByteArray("[other]\r\nPREFERENCE[0]=1\r\n") << false;
        QTest::newRow("one") << QByteArray("[corvane]\r\nPREFERENCE[0]=1\r\n") << true;
        QTest::newRow("blank and junk") << QByteArray("[corvane]\r\nPREFERENCE[0]= 7x\r\n") << true;
        QTest::newRow("case and spaces") << QByteArray(" [CORVANE] \npreference[0] = 1 \n") << true;
        QTest::newRow("quoted") << QByteArray("[corvane]\nPREFERENCE[0]=\"1\"\n") << true;
    }
    void loggingSwitch()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, enabled);
        QTemporaryDir dir;
        writeFile(dir.filePath("corvane.INI"), ini);
        InitPreferencesForExecutable(dir.filePath("corvane"));
        QCOMPARE(IsLogEnabled(), enabled);
        QCOMPARE(QDir(dir.filePath("LOG")).exists(), enabled);
    }

    void readsUtf16FileWrittenByWindows()
    {
        QTemporaryDir dir;
        QStringEncoder enc(QStringEncoder::Utf16LE);
        QByteArray bytes = QByteArray("\xFF\xFE", 2)
                           + QByteArray(enc(QStringLiteral("[corvane]\r\nPREFERENCE[1]=5\r\n")));
        writeFile(dir.filePath("corvane.INI"), bytes);
        InitPreferencesForExecutable(dir.filePath("corvane"));
        QCOMPARE(ReadPreferenceInt(QStringLiteral("PREFERENCE[1]"), -1), 5);
        // Written back in the same encoding.
        QVERIFY(WritePreference(QStringLiteral("PREFERENCE[1]"), QStringLiteral("7")));
        QFile f(dir.filePath("corvane.INI"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(QByteArray("\xFF\xFE[\0c\0", 6)));
        QCOMPARE(ReadPreferenceInt(QStringLiteral("PREFERENCE[1]"), -1), 7);
    }

    void writeKeepsOtherContent()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("corvane.INI");
        writeFile(ini, "; hand-written\r\n[other]\r\nx=1\r\n\r\n[Corvane]\r\nPREFERENCE[0]=1\r\n\r\n[tail]\r\ny=2\r\n");
        InitPreferencesForExecutable(dir.filePath("corvane"));
        QVERIFY(WritePreference(QStringLiteral("PREFERENCE[1]"), QStringLiteral("3")));
        QVERIFY(WritePreference(QStringLiteral("preference[1]"), QStringLiteral("4")));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("; hand-written\r\n[other]\r\nx=1\r\n\r\n[Corvane]\r\nPREFERENCE[0]=1\r\n"
                                         "preference[1]=4\r\n\r\n[tail]\r\ny=2\r\n"));
        QCOMPARE(ProfileFile::read(ini, QStringLiteral("tail"), QStringLiteral("Y")), QStringLiteral("2"));
    }

    void writeCreatesFileAndSection()
    {
        QTemporaryDir dir;
        InitPreferencesForExecutable(dir.filePath("tool.exe"));
        QVERIFY(!ReadPreference(QStringLiteral("PREFERENCE[1]")));
        QVERIFY(WritePreference(QStringLiteral("PREFERENCE[1]"), QStringLiteral("-1")));
        QCOMPARE(ReadPreferenceInt(QStringLiteral("PREFERENCE[1]"), 0), -1);
        QFile f(dir.filePath("tool.INI"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[tool]\r\nPREFERENCE[1]=-1\r\n"));
    }

    void readBufferCutsValue()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("corvane.INI"), "[corvane]\nPREFERENCE[3]=" + QByteArray(40, '9') + "\n");
        InitPreferencesForExecutable(dir.filePath("corvane"));
        QCOMPARE(ReadPreference(QStringLiteral("PREFERENCE[3]"), 32)->size(), 31);
    }
};

QTEST_APPLESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
