#pragma once

#include <QEventLoop>
#include <QMetaObject>

#include <thread>

// Runs `work` on a thread of its own and returns its result, while the
// calling thread's event loop keeps running: windows repaint, move and
// animate during a blocking exchange. The thread is joined before the call
// returns, so `work` may use what the caller owns; it must not touch
// widgets. Events of every kind are delivered meanwhile: callers disable
// what must not be pressed twice.
template <typename Work>
auto CallInBackground(Work &&work) -> decltype(work())
{
    using Result = decltype(work());
    Result result{};
    QEventLoop loop;
    std::thread worker([&] {
        result = work();
        // Delivered by `loop` itself (queued to this thread), so it can
        // never arrive before the loop runs. Called by name, so the queued
        // call carries nothing built here: the result crosses by the join.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    // Normally at its end already; after an application-wide exit the loop
    // returns early and this waits for the work.
    worker.join();
    return result;
}
