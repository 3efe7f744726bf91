/*
 * Checks the diagnostic log by writing lines through WriteLog and reading the file back as bytes
 * or as decoded text. Before each test, init writes an INI that turns logging on, points the
 * preferences at a made-up Tool.exe and fixes the log's clock, so file names and time stamps are
 * known in advance. The tests share one temporary folder, so init also empties its LOG folder.
 * Later tests let several processes or threads write at once and check that no line is lost or
 * broken.
 */
#include "DiagnosticLog.h"
#include "Preferences.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <sys/wait.h>
#include <unistd.h>

class TestDiagnosticLog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QDateTime m_now;

    // Gives empty bytes for a file that cannot be opened, so tests that care whether the file is
    // there ask QFile::exists.
    QByteArray logBytes(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    // Skips the two bytes of the byte-order mark without checking them; tests that care about the
    // mark look at logBytes.
    QString logText(const QString &path)
    {
        QByteArray b = logBytes(path);
        QStringDecoder dec(QStringDecoder::Utf16LE);
        return dec(b.mid(2));
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile ini(m_dir.filePath("Tool.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Tool]\r\nPREFERENCE[0]=1\r\n");
        ini.close();
        // The INI must be on disk before this call, since the check below expects its
        // PREFERENCE[0] to have taken effect. The call also leaves behind the other executable
        // names set by percentSignsInPathsStayText.
        InitPreferencesForExecutable(m_dir.filePath("Tool.exe"));
        QVERIFY(IsLogEnabled());
        m_now = QDateTime(QDate(2019, 12, 13), QTime(9, 5, 3, 7));
        SetLogClockForTesting([this] { return m_now; });
        QDir(m_dir.filePath("LOG")).removeRecursively();
        QDir(m_dir.path()).mkpath("LOG");
    }
    // The clock lambda captures this, so it is taken out before the test object can go away.
    void cleanup() { SetLogClockForTesting({}); }

    void lineFormatAndByteOrderMark()
    {
        const QString path = m_dir.filePath("LOG/Tool_12132019.LOG");
        QCOMPARE(CurrentLogFilePath(), path);
        WriteLog("%s : START", "SetLanguageResource");
        WriteLog("SetLanguageResource : nLanguage = %d", 3);
        const QByteArray bytes = logBytes(path);
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        QCOMPARE(bytes.count(QByteArray("\xFF\xFE", 2)), 1);
        QCOMPARE(logText(path), QStringLiteral("09:05:03:007: SetLanguageResource : START \r\n"
                                               "09:05:03:007: SetLanguageResource : nLanguage = 3 \r\n"));
    }

    void nonAsciiIsWrittenAsUtf16()
    {
        WriteLog("name = %s", "Drucker Küche 東京");
        QVERIFY(logText(CurrentLogFilePath()).contains(QStringLiteral("Drucker Küche 東京")));
    }

    void offMeansNothingWritten()
    {
        SetLogEnabledForTesting(false);
        WriteLog("nothing");
        // A failing QVERIFY leaves the method at once, so logging is switched on again before the
        // check.
        SetLogEnabledForTesting(true);
        QVERIFY(!QFile::exists(CurrentLogFilePath()));
    }

    void missingFolderDropsLine()
    {
        QDir(m_dir.filePath("LOG")).removeRecursively();
        // Logging is still on here and only the folder is gone; the write must not bring the file
        // back.
        WriteLog("dropped");
        QVERIFY(!QFile::exists(CurrentLogFilePath()));
    }

    void newFileEachDay()
    {
        m_now = QDateTime(QDate(2026, 1, 4), QTime(23, 59, 59, 999));
        WriteLog("before");
        // Two milliseconds cross midnight: 23:59:59:999 on 4 January becomes 00:00:00:001 on the
        // 5th, and the file name moves from 01042026 to 01052026.
        m_now = m_now.addMSecs(2);
        WriteLog("after");
        QCOMPARE(logText(m_dir.filePath("LOG/Tool_01042026.LOG")), QStringLiteral("23:59:59:999: before \r\n"));
        QCOMPARE(logText(m_dir.filePath("LOG/Tool_01052026.LOG")), QStringLiteral("00:00:00:001: after \r\n"));
    }

    // "%1" and the like in the folder or the executable's name are plain text.
    void percentSignsInPathsStayText_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("exe");
        QTest::newRow("folder") << "dir %1 %2" << "Tool.exe";
        QTest::newRow("name") << "plain" << "T%3%1.exe";
        QTest::newRow("both") << "%5%4" << "%2.exe";
    }
    // The expected path is joined with +, since chained QString::arg calls would take a '%1' in
    // the folder or name as a place to fill. For 'T%3%1.exe' the base is 'T%3%1', used for the
    // INI, its section and the log.
    void percentSignsInPathsStayText()
    {
        QFETCH(QString, folder);
        QFETCH(QString, exe);
        const QString dir = m_dir.filePath(folder);
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/LOG")));
        const QString base = exe.left(exe.lastIndexOf(QLatin1Char('.')));
        QFile ini(dir + QLatin1Char('/') + base + QStringLiteral(".INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[" + base.toUtf8() + "]\r\nPREFERENCE[0]=1\r\n");
        ini.close();
        InitPreferencesForExecutable(dir + QLatin1Char('/') + exe);
        QVERIFY(IsLogEnabled());
        const QString expected = dir + QStringLiteral("/LOG/") + base + QStringLiteral("_12132019.LOG");
        QCOMPARE(CurrentLogFilePath(), expected);
        WriteLog("kept");
        QCOMPARE(logText(expected), QStringLiteral("09:05:03:007: kept \r\n"));
    }

    void longMessageIsCut()
    {
        const QString path = CurrentLogFilePath();
        WriteLog("%s", QByteArray(250, 'a').constData());
        WriteLog("next");
        const QString text = logText(path);
        // 259 characters of line: the stamp (14) and 245 of the message; no
        // closing blank or line break, so the next line follows directly.
        QCOMPARE(text, QStringLiteral("09:05:03:007: ") + QString(245, QLatin1Char('a'))
                           + QStringLiteral("09:05:03:007: next \r\n"));
    }

    // The file is deleted once a line takes it past the cap; exactly the cap stays.
    void sizeCap()
    {
        const QString path = CurrentLogFilePath();
        // Fill so that the next 36-byte line lands exactly on the cap.
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is not empty afterwards, so the next line adds no mark. That line is 14
            // characters of stamp, the 'x', a blank and a line break: 18 characters, or 36 bytes
            // in UTF-16.
            f.write(QByteArray(LOG_SIZE_CAP - 36, 'z'));
        }
        WriteLog("x");
        QCOMPARE(QFileInfo(path).size(), LOG_SIZE_CAP);
        WriteLog("x");
        QVERIFY(!QFile::exists(path));
        WriteLog("fresh");
        QVERIFY(logBytes(path).startsWith("\xFF\xFE"));
        QCOMPARE(logText(path), QStringLiteral("09:05:03:007: fresh \r\n"));
    }

    // The window and corvanectl are two processes: started on a new day's
    // file at the same moment, the file still begins with one mark only.
    void processesStartingTheFileTogetherWriteOneMark()
    {
        const QString path = CurrentLogFilePath();
        for (int round = 0; round < 30; ++round) {
            QFile::remove(path);
            // Nothing is ever written to this pipe; the children block in read until its last
            // write end is closed. Each child must therefore close its own copy of go[1], or it
            // would keep itself waiting.
            int go[2];
            QCOMPARE(::pipe(go), 0);
            QList<pid_t> children;
            for (int c = 0; c < 6; ++c) {
                const pid_t child = ::fork();
                if (child == 0) {
                    ::close(go[1]);
                    char byte;
                    // Returns (0, end of file) once the parent closes its end.
                    [[maybe_unused]] const ssize_t n = ::read(go[0], &byte, 1);
                    WriteLog("writer %d", c);
                    ::_exit(0);
                }
                children << child;
            }
            ::close(go[0]);
            ::close(go[1]); // every child wakes at once (end of file)
            for (pid_t child : children) {
                int status = 0;
                QCOMPARE(::waitpid(child, &status, 0), child);
            }
            const QByteArray bytes = logBytes(path);
            QVERIFY(bytes.startsWith("\xFF\xFE"));
            QCOMPARE(bytes.count(QByteArray("\xFF\xFE", 2)), 1);
            // Each line ends with a blank and a line break, so 6 hits mean that no writer's line
            // was lost.
            QCOMPARE(logText(path).count(QStringLiteral(" \r\n")), 6);
        }
    }

    void twoThreadsNeverInterleave()
    {
        // The fixed clock keeps every line in one file.
        const QString path = CurrentLogFilePath();
        auto writer = [](char tag) {
            for (int i = 0; i < 300; ++i)
                WriteLog("%c%c%c%c%c%c%c%c %d", tag, tag, tag, tag, tag, tag, tag, tag, i);
        };
        std::thread a(writer, 'A');
        std::thread b(writer, 'B');
        a.join();
        b.join();
        const QStringList lines = logText(path).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 600);
        static const QRegularExpression shape(QStringLiteral("^09:05:03:007: (AAAAAAAA|BBBBBBBB) (\\d+) $"));
        // Whole lines only, and each writer's lines in the order it wrote them.
        QMap<QString, int> next{{QStringLiteral("AAAAAAAA"), 0}, {QStringLiteral("BBBBBBBB"), 0}};
        for (const QString &l : lines) {
            const QRegularExpressionMatch m = shape.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            // Expects 0, 1, 2 and so on for each writer; a lost, doubled or swapped line breaks
            // the count at once.
            QCOMPARE(m.captured(2).toInt(), next[m.captured(1)]++);
        }
        QCOMPARE(next.value(QStringLiteral("AAAAAAAA")), 300);
        QCOMPARE(next.value(QStringLiteral("BBBBBBBB")), 300);
    }
};

QTEST_APPLESS_MAIN(TestDiagnosticLog)
#include "tst_diagnosticlog.moc"
