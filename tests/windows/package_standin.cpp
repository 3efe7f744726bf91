// Stands in for corvane.exe and corvanectl.exe in the Windows packages until
// the programs link: the same Qt libraries, the same version line, and with
// --window a window that shows and closes itself, so that the installed
// copy proves it finds its DLLs and its platform plugin.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (first == QLatin1String("--version")) {
        std::printf("%s %d.%d.%d.%d\n", STANDIN_NAME, CORVANE_VERSION_MAJOR, CORVANE_VERSION_MINOR,
                    CORVANE_VERSION_PATCH, CORVANE_VERSION_TWEAK);
        return 0;
    }
    if (first != QLatin1String("--window")) {
        std::fprintf(stderr, "%s: a stand-in of the Windows packages; --version or --window\n", STANDIN_NAME);
        return 2;
    }
    QApplication app(argc, argv);
    QLabel label(QStringLiteral(STANDIN_NAME));
    label.show();
    bool exposed = false;
    QTimer::singleShot(0, &label, [&] {
        exposed = label.isVisible() && label.windowHandle() && label.windowHandle()->isExposed();
    });
    QTimer::singleShot(500, &app, &QApplication::quit);
    app.exec();
    std::printf("window %s on %s\n", exposed ? "shown" : "not shown", qPrintable(QApplication::platformName()));
    return exposed ? 0 : 1;
}
