// The property grid widget: items of every kind, editing in place with the
// keyboard and the mouse, commit and cancel, the signals, bold modified
// values, hidden and disabled rows, keyboard-only navigation, and the model
// under QAbstractItemModelTester.

#include "MaskedTextValidator.h"
#include "PropertyGrid.h"
#include "PropertyGridDelegate.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using Kind = PropertyGrid::ItemKind;
using Spec = PropertyGrid::ItemSpec;
// Lets the kind travel in a QVariant, which the "kind" column of valuesBeyondTheirLimit_data and
// its QFETCH rely on. The macro has to stand at global scope and before the first such use.
Q_DECLARE_METATYPE(PropertyGrid::ItemKind)

namespace {

// Ids of the groups and items that Window builds. Tests that need a free id pick a number outside
// this list (9, 20, 50, 77, 102, 999), so check those before adding one here. The data tables
// write int(PIN) and the like because a test column of type int does not accept the enum's own
// type.
enum : int {
    GROUP_A = 100,
    GROUP_B = 101,
    PLAIN = 1,
    DROP = 2,
    PIN = 3,       // masked "dddd"
    NAME = 4,      // masked "******"
    PASSWORD = 5,
    SSID = 6,
    // The ids also appear as text: ssidButtonCommitsTheTypedTextFirst expects "commit 6 Cafe2", so
    // renumbering SSID breaks that string.
    ADDRESS = 7,
    FILE_ITEM = 8,
};

// A grid between two line edits, so Tab has somewhere to come from and go to.
struct Window
{
    // Owns everything below: the constructor's layout makes the three raw pointers children of
    // this widget, which deletes them when the Window goes out of scope.
    QWidget top;
    QLineEdit *before = new QLineEdit;
    PropertyGrid *grid = new PropertyGrid;
    QLineEdit *after = new QLineEdit;

    // The starting values are part of the tests. PIN holds "12" so that two of its four places are
    // free to type into, "Adhoc" is the middle option so that Up and Down both lead somewhere, and
    // the SSID has blanks around it for the trimming test.
    Window()
    {
        // With top as the layout's parent, addWidget reparents the widgets at once, and the order
        // of the calls gives the tab order before, grid, after that the Tab tests walk through.
        auto *layout = new QVBoxLayout(&top);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        // The mouse tests click at positions taken from visualRect, so the rows they aim at have
        // to lie inside the viewport.
        top.resize(420, 480);
        grid->AddGroup(GROUP_A, QStringLiteral("Basic"));
        // The fields of a spec are, in order: id, kind, label, value, options, mask, length limit
        // and description. A limit of 0 means none, as PIN shows: it has 0 and still takes four
        // digits.
        grid->AddItem(GROUP_A, {PLAIN, Kind::Plain, "Firmware", "1.02", {}, {}, 0, {}});
        grid->AddItem(GROUP_A, {DROP, Kind::DropDown, "Mode", "Adhoc", {"Infrastructure", "Adhoc", "Soft AP"}, {}, 0, {}});
        grid->AddItem(GROUP_A, {PIN, Kind::MaskedText, "PIN", "12", {}, "dddd", 0, "Enter 4 digits."});
        grid->AddItem(GROUP_A, {NAME, Kind::MaskedText, "Name", "", {}, "******", 0, {}});
        grid->AddGroup(GROUP_B, QStringLiteral("Security"));
        grid->AddItem(GROUP_B, {PASSWORD, Kind::Password, "Key", "abc", {}, {}, 63, {}});
        grid->AddItem(GROUP_B, {SSID, Kind::Bss, "SSID", "  Cafe  ", {}, {}, 0, {}});
        grid->AddItem(GROUP_B, {ADDRESS, Kind::IpAddress, "IP Address", "10.0.0.1", {}, {}, 0, {}});
        grid->AddItem(GROUP_B, {FILE_ITEM, Kind::File, "Certificate", "", {}, {}, 0, {}});
    }

    // False if the window is not exposed in time, so callers wrap it in QVERIFY. Focus, cell
    // rectangles and grabbed images need the window on screen.
    bool show()
    {
        top.show();
        return QTest::qWaitForWindowExposed(&top);
    }

    // The index of the item's value cell. It is looked up afresh on each call, so it also fits
    // after rows have been added.
    QModelIndex value(int id) const { return grid->GridModel()->ItemIndex(id); }

    // Puts the current row on an item, as arrows would.
    void select(int id)
    {
        // The label cell is not editable, so a key pressed after this also proves that the grid
        // takes the edit over to the value cell of the row.
        grid->setFocus();
        grid->setCurrentIndex(grid->GridModel()->ItemIndex(id, PropertyGridModel::LabelColumn));
    }

    // An item view hands out an open editor through indexWidget, so null here means that no editor
    // is open on the value. The tests wait for a close by polling this.
    QWidget *editor(int id) const { return grid->indexWidget(value(id)); }
    // Null both when no editor is open and when the open one is of another class, so one QVERIFY
    // covers both.
    QLineEdit *lineEditor(int id) const { return qobject_cast<QLineEdit *>(editor(id)); }
    QComboBox *comboEditor(int id) const { return qobject_cast<QComboBox *>(editor(id)); }

    // Gives -1 when the current row is a group, which is how the navigation test tells groups from
    // items.
    int currentId() const { return grid->GridModel()->ItemId(grid->currentIndex()); }
    QString currentGroupLabel() const { return grid->currentIndex().data().toString(); }
};

// Called before checking that something did not happen, or happened just once: QTRY macros can
// wait for a signal to come but not for one to stay away. The second round picks up what was
// posted while the first was handled.
void settle()
{
    // Commits close from the event loop; valueCommitted follows them.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs the private slots in the order declared here and feeds a test the rows of the slot
// with the same name plus "_data". Tests that need a grid build their own Window, so nothing
// carries over from one test or row to the next.
class TestPropertyGrid : public QObject
{
    Q_OBJECT

private slots:
    void modelPassesTheTester();
    void itemsOfEveryKind();
    void unknownIdsAndGroups();

    void maskFits_data();
    void maskFits();

    void typedEdits_data();
    void typedEdits();
    void ssidIsTrimmedWhenEditingStarts();
    void valuesBeyondTheirLimit_data();
    void valuesBeyondTheirLimit();
    void noteMarksTheValueUntilTheUserChangesIt();
    void dropDownPicks();
    void tabInAnEditorCommitsAndStays();

    void buttonItems_data();
    void buttonItems();
    void ssidButtonCommitsTheTypedTextFirst();
    void editorsAreNamedForScreenReaders_data();
    void editorsAreNamedForScreenReaders();

    void modifiedValuesAreBold();
    void hiddenRows();
    void disabledItemsAreNeverEdited();
    void optionsReplacedWhileTheListIsOpen();
    void keyboardOnlyNavigation();
    void removeAllForgetsEverything();
};

// Most steps have no check of their own: the tester listens to the model's signals and fails the
// test if the announced change and the actual rows disagree.
void TestPropertyGrid::modelPassesTheTester()
{
    Window w;
    // Declared after the window so that it is destroyed first, while the model it watches still
    // exists. The QtTest mode turns its findings into ordinary test failures.
    QAbstractItemModelTester tester(w.grid->GridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(w.show());
    // Every kind of change the page makes, with the tester watching.
    w.grid->SetValue(PIN, QStringLiteral("1234"));
    w.grid->SetOptions(DROP, {"A", "B"});
    w.grid->SetShown(ADDRESS, false);
    w.grid->SetEnabled(PLAIN, false);
    // The group id is already taken, so this covers a repeated AddGroup rather than an insertion.
    w.grid->AddGroup(GROUP_A, QStringLiteral("Basic, renamed"));
    w.grid->AddGroup(102, QStringLiteral("Empty"));
    // Inserts a first child under a group that has been in the view without any, a case the
    // window's constructor cannot cover because it fills its groups before the view is shown.
    w.grid->AddItem(102, {9, Kind::Plain, "Late", "x", {}, {}, 0, {}});
    // setData is the model's own entrance for edited values, unlike SetValue above; it returns
    // true when it takes the value.
    QVERIFY(w.grid->GridModel()->setData(w.value(NAME), QStringLiteral("abc")));
    w.grid->RemoveAll();
    w.grid->AddGroup(GROUP_A, QStringLiteral("Again"));
    w.grid->AddItem(GROUP_A, {PLAIN, Kind::Plain, "Firmware", "1.02", {}, {}, 0, {}});
    // One group was added after the clearing. Top-level rows are groups and items are their
    // children, so the item does not count here.
    QCOMPARE(w.grid->GridModel()->rowCount(), 1);
}

// Checks the freshly built grid from three sides: what the getters return, what the model's roles
// deliver to the view, and how the view lays the rows out.
void TestPropertyGrid::itemsOfEveryKind()
{
    Window w;
    QVERIFY(w.show());
    PropertyGrid &g = *w.grid;
    QCOMPARE(g.ItemIds(), (QList<int>{PLAIN, DROP, PIN, NAME, PASSWORD, SSID, ADDRESS, FILE_ITEM}));
    QCOMPARE(g.GroupIds(), (QList<int>{GROUP_A, GROUP_B}));
    QCOMPARE(g.Kind(SSID), Kind::Bss);
    QCOMPARE(g.Label(DROP), QStringLiteral("Mode"));
    QCOMPARE(g.Options(DROP), (QStringList{"Infrastructure", "Adhoc", "Soft AP"}));
    // "Adhoc" is option 1, yet the index is -1: it records a pick by the user, not the position of
    // the value in the list.
    QCOMPARE(g.ChosenIndex(DROP), -1);
    QCOMPARE(g.MaxLength(PASSWORD), 63);

    // What the rows show: labels, values, a password as asterisks only.
    const QAbstractItemModel *m = g.model();
    // The display role masks the text, here "abc" as three asterisks, while Value() on the next
    // line still returns the real text.
    QCOMPARE(w.value(PASSWORD).data().toString(), QStringLiteral("***"));
    QCOMPARE(g.Value(PASSWORD), QStringLiteral("abc"));
    QCOMPARE(w.value(ADDRESS).data().toString(), QStringLiteral("10.0.0.1"));
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Basic"));
    QCOMPARE(w.grid->GridModel()->ItemIndex(PIN, 0).data().toString(), QStringLiteral("PIN"));
    // The description is the tool tip; without one the whole text is.
    QCOMPARE(w.value(PIN).data(Qt::ToolTipRole).toString(), QStringLiteral("Enter 4 digits."));
    QCOMPARE(w.value(ADDRESS).data(Qt::ToolTipRole).toString(), QStringLiteral("10.0.0.1"));
    // The tool tip falls back to the displayed text and not to the stored value, so hovering does
    // not reveal the password.
    QCOMPARE(w.value(PASSWORD).data(Qt::ToolTipRole).toString(), QStringLiteral("***"));

    // Groups open, spanning both columns, header hidden.
    QVERIFY(g.isExpanded(m->index(0, 0)));
    QVERIFY(g.isExpanded(m->index(1, 0)));
    QVERIFY(g.isFirstColumnSpanned(0, QModelIndex()));
    QVERIFY(g.header()->isHidden());
    // Only drop-downs, masked text and Bss are typed or picked in place.
    for (int id : g.ItemIds()) {
        // The other four kinds are either plain text or changed through their button, so their
        // value cells must not carry the editable flag.
        const bool inPlace = id == DROP || id == PIN || id == NAME || id == SSID;
        QCOMPARE(bool(w.value(id).flags() & Qt::ItemIsEditable), inPlace);
        QVERIFY(!(g.GridModel()->ItemIndex(id, 0).flags() & Qt::ItemIsEditable));
        QVERIFY(g.IsShown(id));
        QVERIFY(g.IsEnabled(id));
        QVERIFY(!g.IsModified(id));
    }
}

// Calls with a wrong id have to be harmless: setters do nothing and getters return a neutral
// value. No window is shown, as none of this depends on the view being visible.
void TestPropertyGrid::unknownIdsAndGroups()
{
    Window w;
    PropertyGrid &g = *w.grid;
    g.AddItem(999, {50, Kind::Plain, "Orphan", "x", {}, {}, 0, {}});        // no such group
    g.AddItem(GROUP_B, {PIN, Kind::Plain, "Duplicate", "y", {}, {}, 0, {}}); // id taken
    QVERIFY(!g.HasItem(50));
    // The first item keeps the id, even though the second was meant for another group; a duplicate
    // neither replaces nor renames it.
    QCOMPARE(g.Label(PIN), QStringLiteral("PIN"));
    QCOMPARE(g.ItemIds().size(), 8);
    g.SetValue(77, QStringLiteral("x"));
    g.SetShown(77, false);
    g.SetEnabled(77, false);
    g.SetOptions(77, {"a"});
    QVERIFY(!g.HasItem(77));
    QCOMPARE(g.Value(77), QString());
    QCOMPARE(g.ChosenIndex(77), -1);
    // An unknown id counts as not shown, so false from IsShown does not by itself mean that a
    // hidden item exists.
    QVERIFY(!g.IsShown(77));
    QVERIFY(!g.IsModified(77));
    QVERIFY(!g.PressButton(77));
    QVERIFY(!g.PressButton(PIN)); // no button
}

// A mask has one character per place: "d" takes a digit or a blank, "*" any printable character.
// Text may be shorter than the mask but not longer. The state column is an int so that the
// validator's enum needs no metatype of its own.
void TestPropertyGrid::maskFits_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("state");
    QTest::newRow("digits") << "dddd" << "0429" << true << int(QValidator::Acceptable);
    QTest::newRow("blank in a digit place") << "dddd" << "1 2" << true << int(QValidator::Acceptable);
    QTest::newRow("letter in a digit place") << "dddd" << "12a" << false << int(QValidator::Invalid);
    // Empty text is Acceptable and not merely Intermediate; otherwise a line edit with this
    // validator could not be confirmed after being cleared.
    QTest::newRow("empty") << "dddd" << "" << true << int(QValidator::Acceptable);
    QTest::newRow("too long") << "dddd" << "12345" << false << int(QValidator::Invalid);
    QTest::newRow("any printable") << "****" << "a b!" << true << int(QValidator::Acceptable);
    // Counted in characters, not bytes: three characters take three of the four places.
    QTest::newRow("non-Latin printable") << "****" << "Ñü中" << true << int(QValidator::Acceptable);
    QTest::newRow("control character") << "****" << "a\tb" << false << int(QValidator::Invalid);
    // Place 0 of the mask needs a digit and gets "1"; the dots fall on "*" places. In the next row
    // the dot itself falls on place 0, so the text is refused.
    QTest::newRow("trap address: digit first") << "d**************" << "192.168.0.1" << true
                                               << int(QValidator::Acceptable);
    QTest::newRow("trap address: dot first") << "d**************" << ".1" << false << int(QValidator::Invalid);
}

// Runs the same text through the static check and through a validator object, so the two cannot
// drift apart.
void TestPropertyGrid::maskFits()
{
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QFETCH(int, state);
    QCOMPARE(MaskedTextValidator::Fits(mask, text), fits);
    MaskedTextValidator validator(mask);
    int pos = 0;
    QCOMPARE(int(validator.validate(text, pos)), state);
    QString cut = text;
    validator.fixup(cut);
    // fixup shortens and does nothing else: "12345" in "dddd" becomes four characters long, while
    // "12a" keeps its three although the letter does not fit.
    QCOMPARE(cut.size(), qMin(text.size(), mask.size()));
}

// All rows start from the window's values, so "expected" is the old text plus whatever keystrokes
// were let in. "committed" says whether valueCommitted must be sent once or not at all.
void TestPropertyGrid::typedEdits_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");      // after the editor opened, cursor at the end
    QTest::addColumn<int>("endKey");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("committed");
    QTest::newRow("digits appended") << int(PIN) << "34" << int(Qt::Key_Return) << "1234" << true;
    QTest::newRow("keypad Enter commits") << int(PIN) << "3" << int(Qt::Key_Enter) << "123" << true;
    // Judged key by key: "a" is refused, "3" makes "123", "b" is refused. A refused key does not
    // stop the ones after it.
    QTest::newRow("letters refused") << int(PIN) << "a3b" << int(Qt::Key_Return) << "123" << true;
    QTest::newRow("blank admitted") << int(PIN) << " 4" << int(Qt::Key_Return) << "12 4" << true;
    // "3" and "4" fill the mask to "1234"; the other four keys find no free place and are dropped.
    QTest::newRow("stops at the mask's length") << int(PIN) << "345678" << int(Qt::Key_Return) << "1234" << true;
    QTest::newRow("Escape cancels") << int(PIN) << "34" << int(Qt::Key_Escape) << "12" << false;
    QTest::newRow("unchanged is no commit") << int(PIN) << "" << int(Qt::Key_Return) << "12" << false;
    // "12" becomes "123" and then "12" again. What counts is the text at the end against the
    // stored value, not whether keys were pressed.
    QTest::newRow("typed back to the same") << int(PIN) << "3\b" << int(Qt::Key_Return) << "12" << false;
    QTest::newRow("printable text") << int(NAME) << "a b-c!" << int(Qt::Key_Return) << "a b-c!" << true;
    QTest::newRow("six places at most") << int(NAME) << "abcdefgh" << int(Qt::Key_Return) << "abcdef" << true;
    // The stored value is "  Cafe  ", but the editor opens with the blanks trimmed, so "!" lands
    // directly behind the "e".
    QTest::newRow("SSID typed") << int(SSID) << "!" << int(Qt::Key_Return) << "Cafe!" << true;
}

void TestPropertyGrid::typedEdits()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(QString, expected);
    QFETCH(bool, committed);
    Window w;
    QVERIFY(w.show());
    // Both spies are in place before the editor opens, so a signal sent merely by opening it would
    // be counted too.
    QSignalSpy commits(w.grid, &PropertyGrid::valueCommitted);
    QSignalSpy buttons(w.grid, &PropertyGrid::buttonClicked);
    w.select(id);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QLineEdit *edit = w.lineEditor(id);
    QVERIFY(edit);
    QCOMPARE(w.grid->EditingItem(), id);
    QTRY_VERIFY(edit->hasFocus());
    // Puts the cursor behind the old text and drops any selection; with the text selected, the
    // first key would replace it instead of adding to it.
    QTest::keyClick(edit, Qt::Key_End);
    // Sent one character at a time so that each is judged against the text left by the one before.
    // Backspace has to go as a key press, since '\b' is not text to be typed.
    for (QChar c : typed) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(c));
    }
    QTest::keyClick(edit, Qt::Key(endKey));
    // The end key is answered from the event loop, so the editor may still be there right after
    // the key press.
    QTRY_VERIFY(!w.editor(id));
    settle();
    QCOMPARE(w.grid->Value(id), expected);
    QCOMPARE(commits.count(), committed ? 1 : 0);
    if (committed)
        QCOMPARE(commits.first().first().toInt(), id);
    // Editing the text of an item that also has a button, such as the SSID, must not look like a
    // press of that button.
    QCOMPARE(buttons.count(), 0);
    QCOMPARE(w.grid->EditingItem(), -1);
    // The focus is back on the grid, on the same row.
    QVERIFY(w.grid->hasFocus());
    QCOMPARE(w.currentId(), id);
}

// The trimming is stored in the model as soon as the editor opens, so Escape, which discards what
// was typed, does not bring the blanks back.
void TestPropertyGrid::ssidIsTrimmedWhenEditingStarts()
{
    Window w;
    QVERIFY(w.show());
    QSignalSpy commits(w.grid, &PropertyGrid::valueCommitted);
    QCOMPARE(w.grid->Value(SSID), QStringLiteral("  Cafe  "));
    w.select(SSID);
    QTest::keyClick(w.grid, Qt::Key_Return);
    QLineEdit *edit = w.lineEditor(SSID);
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("Cafe"));
    QCOMPARE(w.grid->Value(SSID), QStringLiteral("Cafe"));
    QTest::keyClick(edit, Qt::Key_Escape);
    settle();
    // Trimming is no edit of the user's: no signal, but the value differs
    // from the one the item was built with.
    QCOMPARE(w.grid->Value(SSID), QStringLiteral("Cafe"));
    QCOMPARE(commits.count(), 0);
    QVERIFY(w.grid->IsModified(SSID));
}

// A value given longer than its item's mask or byte limit (a module's
// own) is shown whole; opening its editor and confirming leaves it exactly
// as it was, and an edit may shorten it but never cut it behind the user's
// back or lengthen it.
void TestPropertyGrid::valuesBeyondTheirLimit_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("mask");
    // Counted in UTF-8 bytes and separate from the mask, which counts characters; 0 leaves the
    // mask as the limit.
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("typed");  // '\b' is Backspace
    QTest::addColumn<int>("endKey");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("committed");
    const QString name63 = QString(63, u'*');
    const QString n64(64, u'n');
    // Eight characters fit easily into the 16 places used below, but at two bytes each they make
    // 16 bytes against a limit of 15, so it is the byte limit alone that is exceeded.
    const QString umlauts(8, QChar(0xE4)); // 16 bytes
    QTest::newRow("five digits in four, Enter") << Kind::MaskedText << "dddd" << 0 << "10000" << "" << int(Qt::Key_Return)
                                                << "10000" << false;
    QTest::newRow("five digits in four, Tab") << Kind::MaskedText << "dddd" << 0 << "10000" << "" << int(Qt::Key_Tab)
                                              << "10000" << false;
    // The counterpart to the rows around it: a value that fills the mask exactly takes the
    // ordinary path and must come out unchanged as well.
    QTest::newRow("digits at the mask's length") << Kind::MaskedText << "dddd" << 0 << "3600" << ""
                                                 << int(Qt::Key_Return) << "3600" << false;
    QTest::newRow("64 bytes in 63, Enter") << Kind::MaskedText << name63 << 63 << n64 << "" << int(Qt::Key_Return) << n64
                                           << false;
    QTest::newRow("16 two-byte bytes in 15") << Kind::MaskedText << QString(16, u'*') << 15 << umlauts << ""
                                             << int(Qt::Key_Enter) << umlauts << false;
    // This kind is given no mask, so the byte limit is the one thing that the 32-character value
    // exceeds.
    QTest::newRow("SSID of 32 bytes in 31") << Kind::Bss << "" << 31 << QString(32, u's') << "" << int(Qt::Key_Return)
                                            << QString(32, u's') << false;
    // Six digits become five, still more than the mask's four. It is accepted because the edit
    // made the text shorter, and it is stored without being cut to "1000".
    QTest::newRow("shortened by one, taken whole") << Kind::MaskedText << "dddd" << 0 << "100000" << "\b"
                                                   << int(Qt::Key_Return) << "10000" << true;
    QTest::newRow("64-byte name shortened by one") << Kind::MaskedText << name63 << 63 << n64 + "x" << "\b"
                                                   << int(Qt::Key_Return) << n64 << true;
    // A sixth digit is refused, so the text ends as it began and there is nothing to commit.
    QTest::newRow("never lengthened") << Kind::MaskedText << "dddd" << 0 << "10000" << "7" << int(Qt::Key_Return)
                                      << "10000" << false;
    // Backspace leaves "1000", which now fits the mask. From there the mask rules again: "10005"
    // would be no longer than the original value, but the 5 is refused all the same.
    QTest::newRow("shortened, then not grown back") << Kind::MaskedText << "dddd" << 0 << "10000" << "\b5"
                                                    << int(Qt::Key_Return) << "1000" << true;
    // The ninth character would have a place in the mask but would bring 16 bytes to 17, so the
    // byte limit refuses it.
    QTest::newRow("bytes never lengthened") << Kind::MaskedText << QString(16, u'*') << 15 << umlauts << "a"
                                            << int(Qt::Key_Return) << umlauts << false;
}

void TestPropertyGrid::valuesBeyondTheirLimit()
{
    QFETCH(Kind, kind);
    QFETCH(QString, mask);
    QFETCH(int, maxBytes);
    QFETCH(QString, value);
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(QString, expected);
    QFETCH(bool, committed);
    Window w;
    // An id the window does not use; a taken one would be ignored by AddItem and the test would
    // run against the wrong item.
    const int id = 20;
    w.grid->AddItem(GROUP_A, {id, kind, "Long", value, {}, mask, maxBytes, {}});
    QVERIFY(w.show());
    QSignalSpy commits(w.grid, &PropertyGrid::valueCommitted);
    // Opened by a click on the value, as most people do.
    w.select(id);
    const QRect cell = w.grid->visualRect(w.value(id));
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, cell.center());
    QLineEdit *edit = w.lineEditor(id);
    QVERIFY(edit);
    // The full text has to reach the editor. QLineEdit's own maximum length would cut it on the
    // way in, so the limits have to be enforced on changes and not through that property.
    QCOMPARE(edit->text(), value);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_End);
    for (QChar c : typed) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(c));
    }
    QTest::keyClick(edit, Qt::Key(endKey));
    QTRY_VERIFY(!w.editor(id));
    settle();
    QCOMPARE(w.grid->Value(id), expected);
    QCOMPARE(commits.count(), committed ? 1 : 0);
    // Every row that commits ends on a value other than the one the item was built with, so here
    // modified and committed go together. In general they do not: SetValue modifies without a
    // commit.
    QCOMPARE(w.grid->IsModified(id), committed);
}

// A note marks a value (a sign beside it, the note as its tool tip) while
// the item holds the value it was added with; once the user changes it the
// mark is gone, also when the value comes back.
void TestPropertyGrid::noteMarksTheValueUntilTheUserChangesIt()
{
    Window w;
    QVERIFY(w.show());
    // Kept for the whole test, which is possible because no rows are added or removed; only the
    // data behind the index changes.
    const QModelIndex pin = w.value(PIN);
    const QString note = QStringLiteral("The module holds 12345 here.");
    // Taken before the note is set, as the picture without the mark for the comparison below.
    const QImage plain = w.grid->viewport()->grab(w.grid->visualRect(pin)).toImage();
    w.grid->SetNote(PIN, note);
    QCOMPARE(w.grid->Note(PIN), note);
    QVERIFY(pin.data(Qt::DecorationRole).isValid());
    // With a description present the tool tip joins both as rich text, the note first. Without the
    // mark it goes back to the plain description.
    QCOMPARE(pin.data(Qt::ToolTipRole).toString(), "<qt>" + note + "<br>Enter 4 digits.</qt>");
    // Neither another item nor this item's own label gets the sign; it belongs to the one value
    // cell.
    QVERIFY(!w.value(NAME).data(Qt::DecorationRole).isValid());
    QVERIFY(!w.grid->GridModel()->ItemIndex(PIN, PropertyGridModel::LabelColumn).data(Qt::DecorationRole).isValid());
    QVERIFY(w.grid->viewport()->grab(w.grid->visualRect(pin)).toImage() != plain);

    // Another value set by the page hides the mark; the built one shows it.
    w.grid->SetValue(PIN, QStringLiteral("99"));
    QCOMPARE(w.grid->Note(PIN), QString());
    QVERIFY(!pin.data(Qt::DecorationRole).isValid());
    QCOMPARE(pin.data(Qt::ToolTipRole).toString(), QStringLiteral("Enter 4 digits."));
    // Back to the built value by SetValue, which does not count as the user's change, so the note
    // has only been out of sight and returns.
    w.grid->SetValue(PIN, QStringLiteral("12"));
    QCOMPARE(w.grid->Note(PIN), note);

    // Opened and confirmed unchanged: still marked.
    w.select(PIN);
    QTest::keyClick(w.grid, Qt::Key_Return);
    QVERIFY(w.lineEditor(PIN));
    QTest::keyClick(w.lineEditor(PIN), Qt::Key_Return);
    QTRY_VERIFY(!w.editor(PIN));
    QCOMPARE(w.grid->Note(PIN), note);

    // The user's own value: gone for good.
    QTest::keyClick(w.grid, Qt::Key_Return);
    QTest::keyClick(w.lineEditor(PIN), Qt::Key_End);
    QTest::keyClicks(w.lineEditor(PIN), QStringLiteral("3"));
    QTest::keyClick(w.lineEditor(PIN), Qt::Key_Return);
    QTRY_VERIFY(!w.editor(PIN));
    QCOMPARE(w.grid->Value(PIN), QStringLiteral("123"));
    // The same call brought the mark back earlier. After the user's own "123" it no longer does,
    // so the note has really been dropped and is not just hidden by a differing value.
    w.grid->SetValue(PIN, QStringLiteral("12"));
    QCOMPARE(w.grid->Note(PIN), QString());
    QVERIFY(!pin.data(Qt::DecorationRole).isValid());
}

// Goes through the ways to pick from one grid. The commit count runs on through the test: 1 after
// the first pick, 2 after the second, and still 2 after the third, which changes nothing.
void TestPropertyGrid::dropDownPicks()
{
    Window w;
    QVERIFY(w.show());
    QSignalSpy commits(w.grid, &PropertyGrid::valueCommitted);
    w.select(DROP);

    // Keyboard on the closed list: arrows choose, Enter commits.
    QTest::keyClick(w.grid, Qt::Key_Return);
    QComboBox *combo = w.comboEditor(DROP);
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->currentText(), QStringLiteral("Adhoc"));
    // Moves from "Adhoc" (1) to "Soft AP" (2) inside the editor; the grid's value must not follow
    // until Enter.
    QTest::keyClick(combo, Qt::Key_Down);
    settle();
    QVERIFY(w.comboEditor(DROP)); // still open: an arrow is not a pick
    QCOMPARE(w.grid->Value(DROP), QStringLiteral("Adhoc"));
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_VERIFY(!w.editor(DROP));
    settle();
    QCOMPARE(w.grid->Value(DROP), QStringLiteral("Soft AP"));
    QCOMPARE(w.grid->ChosenIndex(DROP), 2);
    QCOMPARE(commits.count(), 1);

    // A pick from the open list commits at once.
    QTest::keyClick(w.grid, Qt::Key_F2);
    combo = w.comboEditor(DROP);
    QVERIFY(combo);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    // The keys go to the popup's view, not to the combo box: Home moves to option 0 and Return
    // picks it, which closes the editor without a further Enter.
    QTest::keyClick(combo->view(), Qt::Key_Home);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QTRY_VERIFY(!w.editor(DROP));
    settle();
    QCOMPARE(w.grid->Value(DROP), QStringLiteral("Infrastructure"));
    QCOMPARE(w.grid->ChosenIndex(DROP), 0);
    QCOMPARE(commits.count(), 2);

    // Picking the value it already has: remembered, but nothing changed.
    QTest::keyClick(w.grid, Qt::Key_Return);
    combo = w.comboEditor(DROP);
    QVERIFY(combo);
    // The editor opened on "Infrastructure" and is confirmed as it is, so no signal follows and
    // the chosen index stays 0.
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_VERIFY(!w.editor(DROP));
    settle();
    QCOMPARE(commits.count(), 2);
    QCOMPARE(w.grid->ChosenIndex(DROP), 0);

    // A mouse click on the value opens the list's editor too.
    const QRect cell = w.grid->visualRect(w.value(DROP));
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(w.comboEditor(DROP));
    QTest::keyClick(w.comboEditor(DROP), Qt::Key_Escape);
    QTRY_VERIFY(!w.editor(DROP));
}

// Qt's item views by default answer Tab in an editor by moving on and editing the next item. The
// grid departs from that: Tab commits, the row stays current and the focus returns to the grid.
void TestPropertyGrid::tabInAnEditorCommitsAndStays()
{
    Window w;
    QVERIFY(w.show());
    QSignalSpy commits(w.grid, &PropertyGrid::valueCommitted);
    w.select(PIN);
    QTest::keyClick(w.grid, Qt::Key_Return);
    QLineEdit *edit = w.lineEditor(PIN);
    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("9"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QTRY_VERIFY(!w.editor(PIN));
    settle();
    QCOMPARE(w.grid->Value(PIN), QStringLiteral("129"));
    QCOMPARE(commits.count(), 1);
    // No editor opened on the next item, the row stays; the next Tab
    // leaves the grid.
    QCOMPARE(w.grid->EditingItem(), -1);
    QCOMPARE(w.currentId(), PIN);
    QVERIFY(w.grid->hasFocus());
    QTest::keyClick(w.grid, Qt::Key_Tab);
    QVERIFY(w.after->hasFocus());
}

// Items with nothing but a button react to Enter, F2 and Space alike. The SSID has both a text and
// a button, so there Space presses the button while Enter opens the text.
void TestPropertyGrid::buttonItems_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("password, Enter") << int(PASSWORD) << int(Qt::Key_Return) << true;
    QTest::newRow("password, F2") << int(PASSWORD) << int(Qt::Key_F2) << true;
    QTest::newRow("password, Space") << int(PASSWORD) << int(Qt::Key_Space) << true;
    QTest::newRow("address, Enter") << int(ADDRESS) << int(Qt::Key_Enter) << true;
    QTest::newRow("file, Space") << int(FILE_ITEM) << int(Qt::Key_Space) << true;
    QTest::newRow("SSID, Space") << int(SSID) << int(Qt::Key_Space) << true;
    QTest::newRow("SSID, Enter types instead") << int(SSID) << int(Qt::Key_Return) << false;
    QTest::newRow("masked text, Space") << int(PIN) << int(Qt::Key_Space) << false;
    QTest::newRow("plain, Enter") << int(PLAIN) << int(Qt::Key_Return) << false;
}

void TestPropertyGrid::buttonItems()
{
    QFETCH(int, id);
    QFETCH(int, key);
    QFETCH(bool, pressed);
    Window w;
    QVERIFY(w.show());
    QSignalSpy buttons(w.grid, &PropertyGrid::buttonClicked);
    w.select(id);
    QTest::keyClick(w.grid, Qt::Key(key));
    // Checked without waiting: the key press reports the button directly and not from the event
    // loop, unlike a commit.
    QCOMPARE(buttons.count(), pressed ? 1 : 0);
    if (pressed)
        QCOMPARE(buttons.first().first().toInt(), id);
    // Button-only items never open an editor.
    if (id != SSID && id != PIN)
        QVERIFY(!w.editor(id));

    // The painted button answers a click, the rest of the cell does not.
    buttons.clear();
    const QRect cell = w.grid->visualRect(w.value(id));
    // The button is painted and not a widget, so there is nothing to look up; its place is
    // calculated from the cell by the delegate's own function.
    const QRect button = PropertyGridDelegate::ButtonRect(cell, w.grid);
    const bool hasButton = id == PASSWORD || id == ADDRESS || id == FILE_ITEM || id == SSID;
    if (hasButton) {
        // The "SSID, Enter" row still has its editor open here. It lies over the cell and would
        // take the click meant for the painted button, so it is closed first.
        if (QWidget *editor = w.editor(id))
            QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!w.editor(id));
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, button.center());
        QCOMPARE(buttons.count(), 1);
        QVERIFY(!w.editor(id));
        // Near the left edge of the cell, well away from the button. The count has to stay at 1.
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 4, cell.center().y()));
        QCOMPARE(buttons.count(), 1);
        QCOMPARE(bool(w.editor(id)), id == SSID); // SSID: the text is typed in place
    }
}

void TestPropertyGrid::ssidButtonCommitsTheTypedTextFirst()
{
    Window w;
    QVERIFY(w.show());
    // One list for both signals, because the order matters and two separate spies would not show
    // it. The value is read inside the slot, which proves that it was stored before the signal was
    // sent.
    QStringList events;
    connect(w.grid, &PropertyGrid::valueCommitted, w.grid, [&](int id) {
        events << QStringLiteral("commit %1 %2").arg(id).arg(w.grid->Value(id));
    });
    connect(w.grid, &PropertyGrid::buttonClicked, w.grid, [&](int id) {
        events << QStringLiteral("button %1").arg(id);
    });
    w.select(SSID);
    QTest::keyClick(w.grid, Qt::Key_Return);
    QLineEdit *edit = w.lineEditor(SSID);
    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("2"));
    // The button in the editor is an action of the line edit and is found by its object name;
    // triggering it does what a click would do.
    QAction *button = edit->findChild<QAction *>(QStringLiteral("propertyGridEditorButton"));
    QVERIFY(button);
    button->trigger();
    // The trimmed "Cafe" plus "2", under id 6. Had the button come first, whoever answers it would
    // still read the old SSID.
    QTRY_COMPARE(events, (QStringList{"commit 6 Cafe2", "button 6"}));
    QVERIFY(!w.editor(SSID));
}

void TestPropertyGrid::editorsAreNamedForScreenReaders_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("hasButton");
    QTest::newRow("drop-down") << int(DROP) << false;
    QTest::newRow("masked text") << int(PIN) << false;
    QTest::newRow("ssid with its button") << int(SSID) << true;
}

// The in-place editor is a focus-taking child of the grid named by its
// item, and the button inside it by what it does, not by its "...".
void TestPropertyGrid::editorsAreNamedForScreenReaders()
{
    QFETCH(int, id);
    QFETCH(bool, hasButton);
    Window w;
    QVERIFY(w.show());
    PropertyGrid &g = *w.grid;
    w.select(id);
    QTest::keyClick(&g, Qt::Key_F2);
    QWidget *editor = w.editor(id);
    QVERIFY(editor);
    QVERIFY(g.isAncestorOf(editor));
    QCOMPARE(editor->focusPolicy(), Qt::StrongFocus);
    QTRY_VERIFY(editor->hasFocus());
    QCOMPARE(editor->accessibleName(), g.Label(id));
    // QLineEdit makes a tool button for an action by itself, so the test finds it through the
    // action's object name and can then check the name on the button, which is what a screen
    // reader meets.
    QToolButton *button = nullptr;
    for (auto *b : editor->findChildren<QToolButton *>()) {
        if (b->defaultAction() && b->defaultAction()->objectName() == QLatin1String("propertyGridEditorButton"))
            button = b;
    }
    QCOMPARE(button != nullptr, hasButton);
    if (button) {
        // For the SSID item this reads "Choose SSID...". The tool tip must carry the same words.
        QCOMPARE(button->accessibleName(), QStringLiteral("Choose %1...").arg(g.Label(id)));
        QCOMPARE(button->toolTip(), button->accessibleName());
    }
}

void TestPropertyGrid::modifiedValuesAreBold()
{
    Window w;
    QVERIFY(w.show());
    QSignalSpy commits(w.grid, &PropertyGrid::valueCommitted);
    // An invalid font means that the model leaves the font to the view, which counts as not bold.
    const auto bold = [&](int id, int column) {
        const QVariant font = w.grid->GridModel()->ItemIndex(id, column).data(Qt::FontRole);
        return font.isValid() && font.value<QFont>().bold();
    };
    QVERIFY(!bold(PIN, 1));
    // A programmatic change is no commit, but shows as modified all the same.
    w.grid->SetValue(PIN, QStringLiteral("0000"));
    settle();
    QCOMPARE(commits.count(), 0);
    QVERIFY(w.grid->IsModified(PIN));
    QVERIFY(bold(PIN, 1));
    QVERIFY(!bold(PIN, 0)); // the label stays as it was
    // Back to the value it was added with: plain again.
    w.grid->SetValue(PIN, QStringLiteral("12"));
    QVERIFY(!w.grid->IsModified(PIN));
    QVERIFY(!bold(PIN, 1));

    // What the user commits, and the painted cell follows.
    const QImage before = w.grid->viewport()->grab(w.grid->visualRect(w.value(NAME))).toImage();
    w.select(NAME);
    QTest::keyClick(w.grid, Qt::Key_Return);
    QVERIFY(w.lineEditor(NAME));
    // The name starts empty, so there is no old text to step behind with End first.
    QTest::keyClicks(w.lineEditor(NAME), QStringLiteral("abc"));
    QTest::keyClick(w.lineEditor(NAME), Qt::Key_Return);
    QTRY_VERIFY(!w.editor(NAME));
    QVERIFY(w.grid->IsModified(NAME));
    QVERIFY(bold(NAME, 1));
    // Selection and current row are painted too. Both are cleared so that the pictures differ by
    // the value and its font and not by a highlight; the first picture was taken with no row
    // selected.
    w.grid->clearSelection();
    w.grid->setCurrentIndex(QModelIndex());
    const QImage boldCell = w.grid->viewport()->grab(w.grid->visualRect(w.value(NAME))).toImage();
    // Emptying the value and setting it again by program must paint the same cell as the user's
    // commit did: bold depends on the value and not on who set it.
    w.grid->SetValue(NAME, QString());
    w.grid->SetValue(NAME, QStringLiteral("abc"));
    QCOMPARE(w.grid->viewport()->grab(w.grid->visualRect(w.value(NAME))).toImage(), boldCell);
    QVERIFY(boldCell != before);
}

void TestPropertyGrid::hiddenRows()
{
    Window w;
    QVERIFY(w.show());
    PropertyGrid &g = *w.grid;
    // The label column is enough, as hiding works on whole rows. The index stays usable since
    // hiding removes nothing from the model.
    const QModelIndex pin = g.GridModel()->ItemIndex(PIN, 0);
    g.SetShown(PIN, false);
    QVERIFY(!g.IsShown(PIN));
    QVERIFY(g.isRowHidden(pin.row(), pin.parent()));
    // Arrows step over the hidden row.
    w.select(DROP);
    QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(w.currentId(), NAME);
    QTest::keyClick(&g, Qt::Key_Up);
    QCOMPARE(w.currentId(), DROP);
    // A hidden value still reads and writes.
    g.SetValue(PIN, QStringLiteral("77"));
    QCOMPARE(g.Value(PIN), QStringLiteral("77"));
    g.SetShown(PIN, true);
    QVERIFY(!g.isRowHidden(pin.row(), pin.parent()));
    QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(w.currentId(), PIN);

    // Hiding the item being edited ends the edit without storing it.
    QTest::keyClick(&g, Qt::Key_Return);
    QVERIFY(w.lineEditor(PIN));
    QTest::keyClicks(w.lineEditor(PIN), QStringLiteral("1"));
    // Created only now, so it counts what hiding the row causes and nothing from before.
    QSignalSpy commits(&g, &PropertyGrid::valueCommitted);
    g.SetShown(PIN, false);
    settle();
    QVERIFY(!w.editor(PIN));
    // The typed "1" is lost and the value set earlier by program remains.
    QCOMPARE(g.Value(PIN), QStringLiteral("77"));
    QCOMPARE(commits.count(), 0);
    QCOMPARE(g.EditingItem(), -1);
}

// Tries the ways into an edit or a button press on disabled items: keys, mouse, edit(),
// PressButton and the model's setData. All have to be refused without a signal.
void TestPropertyGrid::disabledItemsAreNeverEdited()
{
    Window w;
    QVERIFY(w.show());
    PropertyGrid &g = *w.grid;
    QSignalSpy buttons(&g, &PropertyGrid::buttonClicked);
    QSignalSpy commits(&g, &PropertyGrid::valueCommitted);
    for (int id : {DROP, PIN, PASSWORD, SSID, ADDRESS, FILE_ITEM})
        g.SetEnabled(id, false);
    for (int id : {DROP, PIN, PASSWORD, SSID, ADDRESS, FILE_ITEM}) {
        QVERIFY(!g.IsEnabled(id));
        QVERIFY(!(w.value(id).flags() & (Qt::ItemIsEnabled | Qt::ItemIsEditable)));
        // Keys, a click on the value and on its button, and a direct request.
        w.grid->setFocus();
        // Aims at the value cell itself, not at the label as select() does.
        w.grid->setCurrentIndex(w.value(id));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_F2, Qt::Key_Space})
            QTest::keyClick(&g, key);
        const QRect cell = g.visualRect(w.value(id));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
        // For kinds without a button this is just another spot in the cell, and it must be just as
        // dead.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, PropertyGridDelegate::ButtonRect(cell, &g).center());
        // edit() on a cell that is not editable makes Qt print this warning. The call covers one
        // message and has to come before it, hence once per item; if the warning stays away, the
        // test fails.
        QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
        g.edit(w.value(id));
        QVERIFY2(!w.editor(id), qPrintable(g.Label(id)));
        QVERIFY(!g.PressButton(id));
        // The model refuses by itself, so a disabled item is protected even if something gets past
        // the view. SetValue below is not bound by this.
        QVERIFY(!g.GridModel()->setData(w.value(id), QStringLiteral("1")));
    }
    settle();
    QCOMPARE(buttons.count(), 0);
    QCOMPARE(commits.count(), 0);
    // Programmatic values still change; enabling again makes it editable.
    g.SetValue(PIN, QStringLiteral("55"));
    QCOMPARE(g.Value(PIN), QStringLiteral("55"));
    g.SetEnabled(PIN, true);
    w.select(PIN);
    QTest::keyClick(&g, Qt::Key_F2);
    QVERIFY(w.lineEditor(PIN));

    // Disabling the item under edit drops the edit.
    QTest::keyClicks(w.lineEditor(PIN), QStringLiteral("9"));
    // The typed "9" is dropped just as when an edited row is hidden: no value stored, no signal.
    g.SetEnabled(PIN, false);
    settle();
    QVERIFY(!w.editor(PIN));
    QCOMPARE(g.Value(PIN), QStringLiteral("55"));
    QCOMPARE(commits.count(), 0);
}

void TestPropertyGrid::optionsReplacedWhileTheListIsOpen()
{
    Window w;
    QVERIFY(w.show());
    PropertyGrid &g = *w.grid;
    w.select(DROP);
    QTest::keyClick(&g, Qt::Key_Return);
    // From "Adhoc" (1) up to "Infrastructure" (0), so that there is a remembered pick for
    // SetOptions to forget.
    QTest::keyClick(w.comboEditor(DROP), Qt::Key_Up);
    QTest::keyClick(w.comboEditor(DROP), Qt::Key_Return);
    QTRY_COMPARE(g.ChosenIndex(DROP), 0);
    // New options: the remembered pick is forgotten and an open list closes.
    QTest::keyClick(&g, Qt::Key_Return);
    QVERIFY(w.comboEditor(DROP));
    g.SetOptions(DROP, {"Open System", "Shared Key"});
    // Checked without waiting: the editor has to be gone as soon as SetOptions returns, or it
    // would go on offering options that no longer exist.
    QVERIFY(!w.editor(DROP));
    QCOMPARE(g.ChosenIndex(DROP), -1);
    QCOMPARE(g.Value(DROP), QStringLiteral("Infrastructure")); // the value stays until picked
    QTest::keyClick(&g, Qt::Key_Return);
    QComboBox *combo = w.comboEditor(DROP);
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), -1); // the value is not among the options
    // From no selection (-1), Down goes to the first option, index 0.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_VERIFY(!w.editor(DROP));
    QCOMPARE(g.Value(DROP), QStringLiteral("Open System"));
    QCOMPARE(g.ChosenIndex(DROP), 0);
    settle(); // that pick's commit is reported
    // No options at all: Enter opens an empty list, which commits nothing.
    QSignalSpy commits(&g, &PropertyGrid::valueCommitted);
    g.SetOptions(DROP, {});
    QTest::keyClick(&g, Qt::Key_Return);
    QVERIFY(w.comboEditor(DROP));
    QTest::keyClick(w.comboEditor(DROP), Qt::Key_Return);
    QTRY_VERIFY(!w.editor(DROP));
    settle();
    QCOMPARE(g.Value(DROP), QStringLiteral("Open System"));
    QCOMPARE(commits.count(), 0);
}

// One long walk without the mouse, in which each step starts from the row the last one left
// current; inserting a key press shifts everything after it.
void TestPropertyGrid::keyboardOnlyNavigation()
{
    Window w;
    QVERIFY(w.show());
    PropertyGrid &g = *w.grid;
    const QAbstractItemModel *m = g.model();
    w.before->setFocus();
    QTRY_VERIFY(w.before->hasFocus());

    // Tab in: the first row (group "Basic") becomes current.
    QTest::keyClick(w.before, Qt::Key_Tab);
    QVERIFY(g.hasFocus());
    QCOMPARE(g.currentIndex().row(), 0);
    QCOMPARE(w.currentId(), -1);
    QCOMPARE(w.currentGroupLabel(), QStringLiteral("Basic"));

    // Down walks the items; Left on a group closes it, Right opens it.
    QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(w.currentId(), PLAIN);
    QTest::keyClick(&g, Qt::Key_Left); // from an item: up to its group
    QCOMPARE(w.currentId(), -1);
    QTest::keyClick(&g, Qt::Key_Left);
    QVERIFY(!g.isExpanded(m->index(0, 0)));
    // With "Basic" closed its four items are skipped, and the next visible row is the second
    // group.
    QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(w.currentGroupLabel(), QStringLiteral("Security"));
    QTest::keyClick(&g, Qt::Key_Up);
    QTest::keyClick(&g, Qt::Key_Right);
    QVERIFY(g.isExpanded(m->index(0, 0)));
    // Enter and Space toggle a group as well.
    QTest::keyClick(&g, Qt::Key_Return);
    QVERIFY(!g.isExpanded(m->index(0, 0)));
    QTest::keyClick(&g, Qt::Key_Space);
    QVERIFY(g.isExpanded(m->index(0, 0)));

    // End reaches the last item; edit it by keyboard only.
    QTest::keyClick(&g, Qt::Key_End);
    QCOMPARE(w.currentId(), FILE_ITEM);
    QTest::keyClick(&g, Qt::Key_Home);
    // From the group row at the top, three steps down: Firmware, Mode, PIN.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(w.currentId(), PIN);
    QTest::keyClick(&g, Qt::Key_Return);
    QVERIFY(w.lineEditor(PIN));
    QTest::keyClick(w.lineEditor(PIN), Qt::Key_End);
    QTest::keyClicks(w.lineEditor(PIN), QStringLiteral("5"));
    QTest::keyClick(w.lineEditor(PIN), Qt::Key_Return);
    QTRY_COMPARE(g.Value(PIN), QStringLiteral("125"));
    QVERIFY(g.hasFocus());

    // Tab leaves forwards, Shift+Tab comes back and leaves backwards.
    QTest::keyClick(&g, Qt::Key_Tab);
    QVERIFY(w.after->hasFocus());
    QTest::keyClick(w.after, Qt::Key_Backtab);
    QVERIFY(g.hasFocus());
    // Coming back into the grid keeps the row that was current; the first row is chosen only when
    // there was none, as at the start of this test.
    QCOMPARE(w.currentId(), PIN);
    QTest::keyClick(&g, Qt::Key_Backtab);
    QVERIFY(w.before->hasFocus());
}

void TestPropertyGrid::removeAllForgetsEverything()
{
    Window w;
    QVERIFY(w.show());
    PropertyGrid &g = *w.grid;
    QSignalSpy commits(&g, &PropertyGrid::valueCommitted);
    // Leaves something behind on purpose: if RemoveAll kept the hidden state by id, the new PIN at
    // the end would come up hidden.
    g.SetShown(PIN, false);
    // A commit still on its way when the grid is emptied is dropped.
    QVERIFY(g.GridModel()->setData(w.value(NAME), QStringLiteral("x")));
    g.RemoveAll();
    settle();
    QCOMPARE(commits.count(), 0);
    QVERIFY(g.ItemIds().isEmpty());
    QVERIFY(g.GroupIds().isEmpty());
    QCOMPARE(g.model()->rowCount(), 0);
    // Built again with the same ids: shown, unmodified, open.
    g.AddGroup(GROUP_A, QStringLiteral("Basic"));
    // Built with "99" where the first PIN had "12": it counts as unmodified only if the old
    // starting value has been forgotten as well.
    g.AddItem(GROUP_A, {PIN, Kind::MaskedText, "PIN", "99", {}, "dddd", 0, {}});
    const QModelIndex pin = g.GridModel()->ItemIndex(PIN, 0);
    QVERIFY(!g.isRowHidden(pin.row(), pin.parent()));
    QVERIFY(g.IsShown(PIN));
    QVERIFY(!g.IsModified(PIN));
    QVERIFY(g.isExpanded(g.model()->index(0, 0)));
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestPropertyGrid)
#include "tst_propertygrid.moc"
