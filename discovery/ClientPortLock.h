#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <functional>

// The lock on the client ports (48780 and 9000) that every search and every
// setting on this PC takes, whichever program of ours runs it and whoever
// runs that program. Two processes bound to the same client port share the
// replies between them, each missing what the other read, so only one
// exchange may listen at a time.
//
// On Linux the lock is an abstract Unix socket bound under a fixed name: it
// exists per network namespace, exactly as the ports do; the kernel frees it
// when its holder ends, however it ends; and it needs no file, so no user can
// plant or protect one against another. A waiter is woken as soon as the
// holder lets go (it connects to the holder and sees the hang-up).
//
// On Windows it is a named mutex in the global namespace, open to every user:
// one network stack serves the whole PC, a waiter sleeps in the wait for the
// mutex, and a holder that ends without letting go leaves it abandoned,
// which the next waiter takes.
//
// One object holds the lock at most once; it is released by Release() or
// by the destructor. Not for use by two threads at once.
class ClientPortLock
{
public:
    enum class Result {
        Taken,    // the lock is ours
        TimedOut, // another exchange held it for the whole wait
        Failed,   // the lock could not be set up at all (logged)
    };

    // The name every program of ours takes.
    static constexpr const char *DEFAULT_NAME = "corvane-client-ports";
    // How long a search or setting waits for another one to end.
    static constexpr std::chrono::milliseconds DEFAULT_WAIT{30000};

    // name: the lock's name; other names serve tests that must not meet the
    // programs' lock.
    explicit ClientPortLock(QByteArray name = DEFAULT_NAME);
    ~ClientPortLock();
    ClientPortLock(const ClientPortLock &) = delete;
    ClientPortLock &operator=(const ClientPortLock &) = delete;

    // Takes the lock, waiting up to `wait` while another holds it. waiting,
    // when given, is called once on this thread as soon as it is clear that
    // the lock is taken by someone else.
    Result Acquire(std::chrono::milliseconds wait, const std::function<void()> &waiting = {});
    void Release();
    bool IsHeld() const { return m_held != NOT_HELD; }

private:
    static constexpr std::intptr_t NOT_HELD = -1;
    QByteArray m_name;
    // The bound socket's descriptor (Linux) or the owned mutex's handle
    // (Windows) while the lock is ours.
    std::intptr_t m_held = NOT_HELD;
};
