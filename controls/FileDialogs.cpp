#include "FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>

namespace filedialogs {
namespace {

QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString usableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() ? info.absoluteFilePath() : QString();
}

QString run(QFileDialog &dialog)
{
    dialog.setDirectory(StartFolder());
    FitColumnHeadings(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    RememberFolderOf(chosen);
    return chosen;
}

} // namespace

QString StartFolder()
{
    for (const QString &folder : {lastFolder(),
                                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                  QDir::homePath()}) {
        const QString usable = usableFolder(folder);
        if (!usable.isEmpty())
            return usable;
    }
    return QDir::homePath();
}

void RememberFolderOf(const QString &filePath)
{
    if (!filePath.isEmpty())
        lastFolder() = QFileInfo(filePath).absolutePath();
}

void ForgetFolder()
{
    lastFolder().clear();
}

void FitColumnHeadings(QFileDialog &dialog)
{
    // A dialog the platform draws (a desktop's own) sizes itself.
    auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!list)
        return;
    // Qt sizes the columns for English texts ("mp3Folder" for the type), so
    // longer words such as "Verzeichnis" are cut: the columns beside the
    // name follow their heading and contents in the current language, and
    // the name column takes the width that is left.
    QHeaderView *header = list->header();
    header->setMinimumSectionSize(header->sectionSizeHint(0));
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int section = 1; section < header->count(); ++section)
        header->setSectionResizeMode(section, QHeaderView::ResizeToContents);
    int total = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (!header->isSectionHidden(section))
            total += std::max(header->sectionSize(section), header->sectionSizeHint(section));
    }
    // Room for the columns beside the side bar, within the screen.
    QSize wanted(std::max(dialog.width(), total + 360), std::max(dialog.height(), 480));
    if (const QScreen *screen = dialog.screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(wanted);
}

QString ChooseOpenFile(QWidget *parent, const QString &caption, const QString &filter)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

QString ChooseSaveFile(QWidget *parent, const QString &caption, const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return run(dialog);
}

} // namespace filedialogs
