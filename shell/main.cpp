#include "CQelCorvane2ndApp.h"
#include "CQelCorvane2ndDlg.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // Above a file-size limit (ulimit -f) writes fail with EFBIG instead of
    // ending the program: a save reports the reason, the log stops.
#ifdef SIGXFSZ // Windows has no such signal: the write just fails there
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVANE_APP_ID));
    CQelCorvane2ndApp app;
    app.SetMainWindowRunner([](CQelCorvane2ndApp &self) { return RunMainWindow(self); });
    app.InitInstance();
    return 0;
}
