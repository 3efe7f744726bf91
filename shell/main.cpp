#include "CQelCorvane2ndApp.h"
#include "CQelCorvane2ndDlg.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    CQelCorvane2ndApp app;
    app.SetMainWindowRunner([](CQelCorvane2ndApp &self) {
        // Message boxes carry the tool's name in the current language; the
        // window's title stays exactly its caption.
        msgbox::setCaption(LoadResString(57344));
        CQelCorvane2ndDlg dialog;
        dialog.SetLanguageHooks([&self] { return self.CurrentLanguage(); },
                                [&self](int index) { self.SetLanguageResource(index); });
        return dialog.exec() == QDialog::Accepted ? CQelCorvane2ndApp::IDOK : CQelCorvane2ndApp::IDCANCEL;
    });
    app.InitInstance();
    return 0;
}
