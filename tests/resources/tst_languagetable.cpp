// The language table: menu commands, catalogue names, Windows language ids.
#include "LanguageTable.h"

#include <QTest>

// Pins the lookups between language index, menu command, Windows language id and catalogue name to
// fixed values. The language id rows are compared one by one, while the other test walks
// kLanguageTable in both directions and then checks single values and out-of-range input. No
// catalogue is loaded.
class TestLanguageTable : public QObject
{
    Q_OBJECT
private slots:
    void langIdToIndex_data();
    void langIdToIndex();
    void commandsAndCatalogues();
};

void TestLanguageTable::langIdToIndex_data()
{
    QTest::addColumn<uint>("langId");
    QTest::addColumn<int>("index");
    QTest::newRow("en-US") << 0x0409u << 0;
    QTest::newRow("de-DE") << 0x0407u << 1;
    // Regional variants share an index: 0x0C07 and 0x0407 both carry primary language 0x07 in
    // their low ten bits.
    QTest::newRow("de-AT") << 0x0C07u << 1;
    QTest::newRow("fr-FR") << 0x040Cu << 2;
    QTest::newRow("es-ES") << 0x0C0Au << 3;
    QTest::newRow("it-IT") << 0x0410u << 4;
    QTest::newRow("pl-PL") << 0x0415u << 5;
    QTest::newRow("hu-HU") << 0x040Eu << 6;
    QTest::newRow("ru-RU") << 0x0419u << 7;
    QTest::newRow("ko-KR") << 0x0412u << 8;
    QTest::newRow("ja-JP") << 0x0411u << 9;
    // Chinese needs more than the primary language, 0x04 in all four ids: here only 0x0404 gives
    // 11.
    QTest::newRow("zh-TW") << 0x0404u << 11;
    QTest::newRow("zh-CN") << 0x0804u << 10;
    QTest::newRow("zh-HK") << 0x0C04u << 10;
    QTest::newRow("zh-SG") << 0x1004u << 10;
    // Ids without a table language fall back to English, index 0.
    QTest::newRow("nl-NL") << 0x0413u << 0;
    QTest::newRow("neutral") << 0x0000u << 0;
    QTest::newRow("high bits ignored") << 0xABCD0407u << 1;
}

void TestLanguageTable::langIdToIndex()
{
    QFETCH(uint, langId);
    QFETCH(int, index);
    QCOMPARE(LanguageIndexFromLangId(langId), index);
}

void TestLanguageTable::commandsAndCatalogues()
{
    // The round trip also fails if two entries with different indexes share a command.
    for (const LanguageEntry &e : kLanguageTable) {
        QCOMPARE(LanguageIndexFromCommand(e.nCommand), e.nIndex);
        QCOMPARE(LanguageCommandFromIndex(e.nIndex), e.nCommand);
    }
    // Not in menu order: Magyar carries a higher number than Russian.
    QCOMPARE(LanguageIndexFromCommand(32785), 6);
    QCOMPARE(LanguageIndexFromCommand(32784), 7);
    // Unknown commands give -1 because 0 is a valid index.
    QCOMPARE(LanguageIndexFromCommand(32775), -1);
    QCOMPARE(LanguageCommandFromIndex(12), 0);
    QCOMPARE(LanguageCatalogueFileName(1), QStringLiteral("APPCorvaneDeu.qm"));
    QCOMPARE(LanguageCatalogueFileName(11), QStringLiteral("APPCorvaneTwn.qm"));
    QVERIFY(LanguageCatalogueFileName(0).isEmpty());
    QVERIFY(LanguageCatalogueFileName(12).isEmpty());
    QVERIFY(LanguageCatalogueFileName(-1).isEmpty());
    QCOMPARE(LanguageNativeName(7), QStringLiteral("русский"));
    QCOMPARE(LanguageNativeName(10), QStringLiteral("简体中文"));
    QCOMPARE(LanguageNativeName(11), QStringLiteral("繁體中文"));
}

QTEST_GUILESS_MAIN(TestLanguageTable)
#include "tst_languagetable.moc"
