#include "CQelCorvane2ndApp.h"
#include "CQelCorvane2ndDlg.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVANE_APP_ID));
    CQelCorvane2ndApp app;
    app.SetMainWindowRunner([](CQelCorvane2ndApp &self) { return RunMainWindow(self); });
    app.InitInstance();
    return 0;
}
