#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The longest pause of the event loop that a test accepts while the page
// talks to a device in the background. The exchange itself takes far longer
// (hundreds of milliseconds to seconds), so the bound tells a window that
// waits for the device from one that keeps running. A sanitizer build run
// beside the rest of the suite on two cores loses the processor for a few
// hundred milliseconds at times (seen: 370 ms there, 13-21 ms alone), so it
// gets more room; the release figure is what users see.
namespace eventloop {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr long long kLongestStallMs = 600;
#else
inline constexpr long long kLongestStallMs = 100;
#endif

// The event loop's heartbeat from construction on: the longest gap between
// two ticks of a 10 ms timer, the first counted from construction so that a
// call blocking from its start is seen (and where the gap ended), and the
// ticks seen. Stop `timer` when the measured part is over.
struct Heartbeat
{
    QElapsedTimer clock;
    QTimer timer;
    qint64 last = 0, longest = 0, longestAt = 0;
    int ticks = 0;
    Heartbeat()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            if (now - last > longest) {
                longest = now - last;
                longestAt = now;
            }
            last = now;
            ++ticks;
        });
        clock.start();
        timer.start(10);
    }
};

} // namespace eventloop
