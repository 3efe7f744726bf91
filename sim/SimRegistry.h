#pragma once

#include <QStringList>
#include <functional>
#include <map>

// corvane-printer-sim's modes register themselves here: "net" (the UDP side
// of any number of printers, the default) and "wlan" (one WLAN module on a
// pseudo-terminal).
namespace sim {

struct Mode
{
    QString summary;
    std::function<int(const QStringList &args)> run; // args without the mode name
};

std::map<QString, Mode> &modes();

struct ModeRegistrar
{
    ModeRegistrar(const QString &name, const QString &summary,
                  std::function<int(const QStringList &)> run)
    {
        modes()[name] = Mode{summary, std::move(run)};
    }
};

} // namespace sim
