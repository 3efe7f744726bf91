// The window's file dialogs: where they open (the folder used last, else
// the documents folder, else home; never the program's own folder) and
// column headings that are not cut, in English and with Qt's own German
// and Japanese catalogues, on the real Qt dialog.

#include "FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace {

// Runs 'steps' on the file dialog once it is on screen; a dialog the steps
// leave open is cancelled, so a failing step cannot hang the test.
template <typename Steps>
void onFileDialog(Steps steps)
{
    QTimer::singleShot(0, [steps] {
        QFileDialog *dialog = nullptr;
        for (int i = 0; i < 200 && !dialog; ++i) {
            dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                QTest::qWait(10);
        }
        if (!dialog)
            return;
        if (QTest::qWaitForWindowExposed(dialog))
            steps(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Types a name into the dialog's name field and presses Enter, as a user does.
void typeName(QFileDialog *dialog, const QString &name)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setFocus();
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

void writeFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // A home of the test's own; the documents folder follows it.
        qputenv("HOME", m_home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }
    void init() { filedialogs::ForgetFolder(); }

    void startFolder_data();
    void startFolder();
    void opensWhereTheLastFileWasChosen();
    void headingsNotCut_data();
    void headingsNotCut();

private:
    QTemporaryDir m_home;
};

void TestFileDialogs::startFolder_data()
{
    QTest::addColumn<bool>("documents"); // the documents folder exists
    QTest::addColumn<QString>("used");   // a file chosen before: "", "present", "gone"
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing used, no documents folder: home") << false << "" << "home";
    QTest::newRow("nothing used: documents") << true << "" << "documents";
    QTest::newRow("used before: that folder") << true << "present" << "used";
    QTest::newRow("the folder used has gone: documents") << true << "gone" << "documents";
    QTest::newRow("the folder used has gone, no documents: home") << false << "gone" << "home";
}

void TestFileDialogs::startFolder()
{
    QFETCH(bool, documents);
    QFETCH(QString, used);
    QFETCH(QString, expected);
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(docs.startsWith(m_home.path()));
    QDir(docs).removeRecursively();
    if (documents)
        QVERIFY(QDir().mkpath(docs));
    QTemporaryDir other;
    const QString usedFolder = other.path() + QStringLiteral("/cvn files");
    QVERIFY(QDir().mkpath(usedFolder));
    if (!used.isEmpty())
        filedialogs::RememberFolderOf(usedFolder + QStringLiteral("/site.cvn"));
    if (used == QLatin1String("gone"))
        QVERIFY(QDir(usedFolder).removeRecursively());

    const QString want = expected == QLatin1String("home") ? QDir::homePath()
                         : expected == QLatin1String("documents") ? QFileInfo(docs).absoluteFilePath()
                                                                  : usedFolder;
    QCOMPARE(filedialogs::StartFolder(), want);
    QVERIFY(filedialogs::StartFolder() != QCoreApplication::applicationDirPath());
}

// The real dialog opens in the start folder, and the folder of the file
// chosen becomes the start of the next one, open and save alike.
void TestFileDialogs::opensWhereTheLastFileWasChosen()
{
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath(QStringLiteral("site.cvn"));
    writeFile(file);
    const QString start = filedialogs::StartFolder();
    QString openedIn;
    onFileDialog([&](QFileDialog *dialog) {
        openedIn = dialog->directory().absolutePath();
        typeName(dialog, file);
    });
    QCOMPARE(filedialogs::ChooseOpenFile(nullptr, QStringLiteral("File Open"), QStringLiteral("*.cvn (*.cvn)")), file);
    QCOMPARE(openedIn, start);
    QCOMPARE(filedialogs::StartFolder(), elsewhere.path());

    // Save: opens there, adds the suffix.
    onFileDialog([&](QFileDialog *dialog) {
        openedIn = dialog->directory().absolutePath();
        typeName(dialog, QStringLiteral("copy"));
    });
    const QString saved = filedialogs::ChooseSaveFile(nullptr, QStringLiteral("Save as a file"),
                                                      QStringLiteral("*.cvn (*.cvn)"), QStringLiteral("cvn"));
    QCOMPARE(openedIn, elsewhere.path());
    QCOMPARE(saved, elsewhere.filePath(QStringLiteral("copy.cvn")));

    // Cancel: nothing chosen, the start folder stays.
    onFileDialog([](QFileDialog *dialog) { dialog->reject(); });
    QCOMPARE(filedialogs::ChooseOpenFile(nullptr, QString(), QStringLiteral("*.* (*)")), QString());
    QCOMPARE(filedialogs::StartFolder(), elsewhere.path());
}

void TestFileDialogs::headingsNotCut_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "";
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "ja";
}

void TestFileDialogs::headingsNotCut()
{
    QFETCH(QString, language);
    QTranslator qt;
    if (!language.isEmpty()) {
        // Qt's own catalogues come with the package's dependencies.
        QVERIFY2(qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 "Qt's catalogues are missing (qt6-translations-l10n)");
        QCoreApplication::installTranslator(&qt);
    }
    // A folder with a subfolder and a file: the type column names both.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sites")));
    writeFile(folder.filePath(QStringLiteral("shop.cvn")));
    filedialogs::RememberFolderOf(folder.filePath(QStringLiteral("shop.cvn")));
    QStringList cut;
    QStringList headings;
    onFileDialog([&](QFileDialog *dialog) {
        dialog->setViewMode(QFileDialog::Detail);
        dialog->setNameFilter(QStringLiteral("*.* (*)"));
        auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
        QTest::qWait(50); // the sizes follow the rows
        QHeaderView *header = list->header();
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            headings << text;
            // The heading, and every entry of the column (the name column
            // apart: names are as long as they are), fit their section.
            int needed = header->sectionSizeHint(section);
            for (int row = 0; section > 0 && row < list->model()->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = list->model()->index(row, section, list->rootIndex());
                QStyleOptionViewItem option;
                option.initFrom(list);
                option.font = list->font();
                option.features |= QStyleOptionViewItem::HasDisplay;
                option.text = index.data().toString();
                needed = std::max(needed, list->itemDelegateForIndex(index)->sizeHint(option, index).width());
            }
            if (header->sectionSize(section) < needed)
                cut << QStringLiteral("%1 (%2 of %3 px)").arg(text).arg(header->sectionSize(section)).arg(needed);
        }
        // The columns fit the dialog: no scrolling to read them.
        const int last = header->logicalIndex(header->count() - 1);
        if (header->sectionViewportPosition(last) + header->sectionSize(last) > header->viewport()->width())
            cut << QStringLiteral("beyond the list's width");
        dialog->reject();
    });
    QCOMPARE(filedialogs::ChooseOpenFile(nullptr, QStringLiteral("File Open"), QStringLiteral("*.cvn (*.cvn)")),
             QString());
    if (!language.isEmpty())
        QCoreApplication::removeTranslator(&qt);
    QCOMPARE(headings.size(), 4);
    if (language == QLatin1String("de"))
        QVERIFY2(!headings.contains(QStringLiteral("Size")), qPrintable(headings.join(u',')));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
