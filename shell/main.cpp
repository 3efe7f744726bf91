#include "CQelCorvane2ndApp.h"
#include "CQelCorvane2ndDlg.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef _WIN32
    // Qt's regular expressions keep a thread-local JIT stack whose destructor
    // faults when a worker thread of this mingw build ends (the WLAN page's
    // worker matches COM port names): the interpreter matches without one.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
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
