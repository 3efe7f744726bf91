#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The file dialogs of the window (.cvn files, certificates). They open in
// the folder a file was last chosen from in this run, else in the user's
// documents folder, else the home folder: never in the program's own
// folder, which an installed copy may not write to. Their list columns are
// made wide enough for their headings in every language.
namespace filedialogs {

// Where the next dialog opens.
QString StartFolder();
// The folder of a chosen file becomes the next start folder.
void RememberFolderOf(const QString &filePath);
// Back to no folder used (tests).
void ForgetFolder();

// Widens the dialog and the columns of its file list (where the dialog is
// drawn by Qt itself) so that no column heading is cut.
void FitColumnHeadings(QFileDialog &dialog);

// An existing file to open, or an empty text on Cancel.
QString ChooseOpenFile(QWidget *parent, const QString &caption, const QString &filter);
// A file to save to (with the default suffix added where the name has
// none), or an empty text on Cancel. Qt asks before an existing file is
// replaced.
QString ChooseSaveFile(QWidget *parent, const QString &caption, const QString &filter, const QString &suffix);

} // namespace filedialogs
