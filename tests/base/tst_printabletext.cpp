/*
 * Feeds PrintableText a table of raw strings and the text each must become, then sends one hostile
 * string through WriteLog and reads back what reached the log. The first test checks the
 * conversion alone, the second that the log applies it. LogCapture has to exist before WriteLog
 * runs, since its text is what the second test examines.
 */
#include "LogCapture.h"
#include "PrintableText.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

// A printer's text on a terminal or in the log: control characters escaped,
// everything else unchanged.
class TestPrintableText : public QObject
{
    Q_OBJECT

private slots:
    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain and non-ASCII") << QStringLiteral("Küche 東京 %1") << QStringLiteral("Küche 東京 %1");
        QTest::newRow("line breaks and tab") << QStringLiteral("a\nb\rc\td") << QStringLiteral("a\\nb\\rc\\td");
        QTest::newRow("escape sequence") << QStringLiteral("\x1b[2Jname") << QStringLiteral("\\x1b[2Jname");
        // The length 7 is passed because fromUtf16 would otherwise stop at the embedded NUL and
        // leave just "a".
        QTest::newRow("NUL, DEL, C1") << QString::fromUtf16(u"a\u0000b\u007fc\u0085d", 7)
                                      << QStringLiteral("a\\x00b\\x7fc\\x85d");
        QTest::newRow("line separator") << QString::fromUtf16(u"a\u2028b") << QStringLiteral("a\\u2028b");
        QTest::newRow("right-to-left override") << QString::fromUtf16(u"invoice\u202Efdp.exe")
                                                << QStringLiteral("invoice\\u202efdp.exe");
        QTest::newRow("isolates and marks") << QString::fromUtf16(u"\u2066a\u2069\u200Fb\u061C")
                                            << QStringLiteral("\\u2066a\\u2069\\u200fb\\u061c");
        // A backslash is not doubled, so this text and a real newline between a and b are shown
        // alike.
        QTest::newRow("backslash stays") << QStringLiteral("a\\nb") << QStringLiteral("a\\nb");
    }
    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(PrintableText(text), shown);
    }

    // A newline in a printer's name cannot split or forge a log line.
    void logLinesStayWhole()
    {
        LogCapture log;
        QVERIFY(log.ok());
        WriteLog("name = %s", "evil\r\n12:00:00:000: forged");
        const QString text = log.text();
        // The one CR LF left is the line end WriteLog adds itself.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 1);
        QVERIFY(text.contains(QStringLiteral("name = evil\\r\\n12:00:00:000: forged \r\n")));
    }
};

QTEST_APPLESS_MAIN(TestPrintableText)
#include "tst_printabletext.moc"
