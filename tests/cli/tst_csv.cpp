// Comma-separated values as corvanectl writes and reads them: the fields a
// writer must quote, what the reader accepts and refuses (with the line),
// and that every text comes back unchanged through a record written and
// read again.

#include "Csv.h"

#include <QtTest>

using namespace corvanectl;

using Records = QList<QStringList>;
// Lets a list of records travel as one table column, since addColumn and QFETCH pass values
// through Qt's meta-type system.
Q_DECLARE_METATYPE(Records)

class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before field() and then calls field() once per row. The rows pin when
    // quoting starts: a comma, quote, CR or LF anywhere, a blank or tab at either end, or a
    // leading U+FEFF.
    void field_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Printer-0001" << "Printer-0001";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("inner blank") << "Lager Süd" << "Lager Süd";
        QTest::newRow("comma") << "a,b" << "\"a,b\"";
        // Inner quotes are doubled before the whole is enclosed, so these 8 characters become 12.
        QTest::newRow("quote doubled") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        // One quote becomes four: the opening one, the doubled pair and the closing one.
        QTest::newRow("only a quote") << "\"" << "\"\"\"\"";
        QTest::newRow("LF") << "a\nb" << "\"a\nb\"";
        QTest::newRow("CR") << "a\rb" << "\"a\rb\"";
        QTest::newRow("leading blank") << " a" << "\" a\"";
        QTest::newRow("trailing tab") << "a\t" << "\"a\t\"";
        QTest::newRow("non-ASCII") << "東京 ✓" << "東京 ✓";
        // In UTF-8 this character is EF BB BF, the same bytes as a byte order mark. Quoting puts
        // another byte in front, so a reader cannot drop it at the start of a file; further inside
        // the text it needs no quotes.
        QTest::newRow("leading U+FEFF") << QStringLiteral("\uFEFFa") << QStringLiteral("\"\uFEFFa\"");
        QTest::newRow("inner U+FEFF") << QStringLiteral("a\uFEFF") << QStringLiteral("a\uFEFF");
    }
    void field()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(csv::Field(value), written);
    }

    void record()
    {
        QCOMPARE(csv::Record({"mac", "name", "", "a,b"}), QStringLiteral("mac,name,,\"a,b\"\r\n"));
        // A single empty field is written as a bare line break, which the "blank line kept" row
        // below reads back as one empty field.
        QCOMPARE(csv::Record({""}), QStringLiteral("\r\n"));
    }

    // The third column holds the line on which each record starts, counted from 1, so it has as
    // many entries as there are records.
    void readAccepted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Records>("records");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("empty file") << QByteArray() << Records{} << QList<int>{};
        QTest::newRow("only a byte order mark") << QByteArray("\xEF\xBB\xBF") << Records{} << QList<int>{};
        QTest::newRow("CRLF") << QByteArray("mac,port\r\nA,1\r\n") << Records{{"mac", "port"}, {"A", "1"}}
                              << QList<int>{1, 2};
        // The end of the data closes a record just as a line break does, while a final break, as
        // in the row above, does not open another record.
        QTest::newRow("LF, no break at the end") << QByteArray("mac,port\nA,1") << Records{{"mac", "port"}, {"A", "1"}}
                                                 << QList<int>{1, 2};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << Records{{"a"}, {"b"}} << QList<int>{1, 2};
        QTest::newRow("byte order mark skipped") << QByteArray("\xEF\xBB\xBFmac\nA\n") << Records{{"mac"}, {"A"}}
                                                 << QList<int>{1, 2};
        QTest::newRow("empty fields") << QByteArray(",a,,\n") << Records{{"", "a", "", ""}} << QList<int>{1};
        // A comma always announces one more field, even when no byte follows it.
        QTest::newRow("comma at the very end") << QByteArray("a,") << Records{{"a", ""}} << QList<int>{1};
        QTest::newRow("quoted comma at the very end") << QByteArray("\"a\",") << Records{{"a", ""}} << QList<int>{1};
        QTest::newRow("blank line kept") << QByteArray("a\n\nb\n") << Records{{"a"}, {""}, {"b"}}
                                         << QList<int>{1, 2, 3};
        QTest::newRow("quoted comma and quotes") << QByteArray("\"a,b\",\"say \"\"hi\"\"\"\n")
                                                 << Records{{"a,b", "say \"hi\""}} << QList<int>{1};
        QTest::newRow("empty quoted field") << QByteArray("\"\",x\n") << Records{{"", "x"}} << QList<int>{1};
        // Line breaks inside quotes stay as written; the next record's line
        // counts them.
        QTest::newRow("line breaks inside quotes") << QByteArray("\"a\r\nb\",\"c\nd\"\r\ne\n")
                                                   << Records{{"a\r\nb", "c\nd"}, {"e"}} << QList<int>{1, 4};
        // The reader trims nothing, although the writer would have quoted these fields.
        QTest::newRow("blanks kept") << QByteArray(" a , b \n") << Records{{" a ", " b "}} << QList<int>{1};
        // Covers characters of three, two and four bytes; the last one takes two UTF-16 units in a
        // QString.
        QTest::newRow("UTF-8") << QByteArray("\xE6\x9D\xB1\xE4\xBA\xAC,\xC3\xA4\xF0\x9F\x96\xA8\n")
                               << Records{{"東京", QStringLiteral("ä🖨")}} << QList<int>{1};
    }
    // Splits what was read into fields and start lines, so that both can be compared whole with
    // the table's columns.
    void readAccepted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Records, records);
        QFETCH(QList<int>, lines);
        QList<csv::ReadRecord> read;
        QString error;
        QVERIFY2(csv::Read(bytes, &read, &error), qPrintable(error));
        Records fields;
        QList<int> starts;
        for (const csv::ReadRecord &r : read) {
            fields << r.fields;
            starts << r.line;
        }
        QCOMPARE(fields, records);
        QCOMPARE(starts, lines);
    }

    void readRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("quoted field not closed") << QByteArray("mac\n\"A,1\nB,2\n")
                                                 << "line 2: a quoted field is not closed";
        QTest::newRow("text after the closing quote") << QByteArray("mac\n\"A\"x,1\n")
                                                      << "line 2: text after the closing quote of a field";
        QTest::newRow("quote inside an unquoted field")
            << QByteArray("mac\nA,2\"\n")
            << "line 2: a quote inside a field that does not begin with one (enclose the field in quotes and double "
               "the quote)";
        // Blanks are not skipped, so the field begins with the blank and counts as unquoted.
        QTest::newRow("quote after a blank") << QByteArray("a, \"b\"\n")
                                             << "line 1: a quote inside a field that does not begin with one (enclose "
                                                "the field in quotes and double the quote)";
        QTest::newRow("line counted inside quotes") << QByteArray("\"a\nb\"\n\"c\"d\n")
                                                    << "line 3: text after the closing quote of a field";
        // The literal is split because a hex escape takes all hex digits that follow, and "d" is
        // one.
        QTest::newRow("Latin-1 byte") << QByteArray("mac\nA\nLager S\xFC" "d\n") << "line 3: the file is not UTF-8 text";
        // The length is given because the data holds zero bytes; without it the array would end at
        // the first of them.
        QTest::newRow("UTF-16 byte order mark") << QByteArray("\xFF\xFEm\0a\0c\0", 8)
                                                << "line 1: the file is not UTF-8 text";
        // Two bytes for U+002F, which fits in one; UTF-8 permits only the shortest form.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << "line 1: the file is not UTF-8 text";
        // These bytes would decode to U+D800, half of a surrogate pair and not a character.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << "line 1: the file is not UTF-8 text";
        // Would decode to U+110000, one past the last code point.
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << "line 1: the file is not UTF-8 text";
        // E6 opens a three-byte character, but only two bytes are left.
        QTest::newRow("cut character at the end") << QByteArray("a\n\xE6\x9D") << "line 2: the file is not UTF-8 text";
    }
    void readRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QList<csv::ReadRecord> read{{1, {"stale"}}};
        QString message;
        QVERIFY(!csv::Read(bytes, &read, &message));
        QCOMPARE(message, error);
    }

    // Whatever a printer calls itself comes back through a written record.
    void roundTrip()
    {
        const QStringList texts{
            "", "plain", "a,b", "\"", "\"\"", "say \"hi\", then go", "line\nbreak", "cr\rlf\r\n", "\n", ",",
            " lead", "trail ", "\t", "Drucker Ä", "東京の倉庫", QStringLiteral("🖨 emoji"), "=1+2", "a\"\nb,\r\"",
            QStringLiteral("\uFEFF"),
        };
        // The first field of the file begins like a byte order mark.
        QByteArray file = "\xEF\xBB\xBF";
        // Only the mark itself may be dropped here; the U+FEFF of the header field follows inside
        // quotes and must survive.
        file += csv::Record({QStringLiteral("\uFEFFindex"), "text"}).toUtf8();
        for (int i = 0; i < texts.size(); ++i)
            file += csv::Record({QString::number(i), texts.at(i)}).toUtf8();
        QList<csv::ReadRecord> read;
        QString error;
        QVERIFY2(csv::Read(file, &read, &error), qPrintable(error));
        // The extra record is the header, which is why the loop below compares text i with record
        // i + 1.
        QCOMPARE(read.size(), texts.size() + 1);
        QCOMPARE(read.first().fields.first(), QStringLiteral("\uFEFFindex"));
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(read.at(i + 1).fields, (QStringList{QString::number(i), texts.at(i)}));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
