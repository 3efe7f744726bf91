#include "ClientPortLock.h"

#include "DiagnosticLog.h"

#include <QString>

#include <windows.h>
#include <sddl.h>

namespace {

// Every user may wait for and take the mutex (synchronise, modify state):
// a search of one account must be able to wait for another's.
constexpr wchar_t OPEN_TO_EVERY_USER[] = L"D:(A;;0x00100001;;;WD)";

HANDLE openMutex(const QByteArray &name)
{
    const std::wstring path = (QStringLiteral("Global\\") + QString::fromUtf8(name)).toStdWString();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
    if (ConvertStringSecurityDescriptorToSecurityDescriptorW(OPEN_TO_EVERY_USER, SDDL_REVISION_1, &descriptor,
                                                             nullptr))
        attributes.lpSecurityDescriptor = descriptor;
    HANDLE mutex = CreateMutexW(&attributes, FALSE, path.c_str());
    if (!mutex && GetLastError() == ERROR_ACCESS_DENIED)
        mutex = OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, path.c_str());
    if (descriptor)
        LocalFree(descriptor);
    return mutex;
}

} // namespace

ClientPortLock::ClientPortLock(QByteArray name) : m_name(std::move(name)) {}

ClientPortLock::~ClientPortLock()
{
    Release();
}

ClientPortLock::Result ClientPortLock::Acquire(std::chrono::milliseconds wait, const std::function<void()> &waiting)
{
    if (IsHeld())
        return Result::Taken;
    HANDLE mutex = openMutex(m_name);
    if (!mutex) {
        WriteLog("ClientPortLock::Acquire : %s, (%lu)", "Could not create the mutex.", GetLastError());
        return Result::Failed;
    }
    DWORD outcome = WaitForSingleObject(mutex, 0);
    if (outcome == WAIT_TIMEOUT) {
        WriteLog("ClientPortLock::Acquire : taken by another search or setting, waiting up to %lld ms",
                 static_cast<long long>(wait.count()));
        if (waiting)
            waiting();
        outcome = WaitForSingleObject(mutex, DWORD(std::max<long long>(0, wait.count())));
        if (outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED)
            WriteLog("ClientPortLock::Acquire : taken after waiting");
    }
    switch (outcome) {
    case WAIT_ABANDONED:
        WriteLog("ClientPortLock::Acquire : the last holder ended without letting go");
        [[fallthrough]];
    case WAIT_OBJECT_0:
        m_held = reinterpret_cast<std::intptr_t>(mutex);
        return Result::Taken;
    case WAIT_TIMEOUT:
        CloseHandle(mutex);
        WriteLog("ClientPortLock::Acquire : still taken after %lld ms", static_cast<long long>(wait.count()));
        return Result::TimedOut;
    default:
        WriteLog("ClientPortLock::Acquire : %s, (%lu)", "Waiting for the mutex failed.", GetLastError());
        CloseHandle(mutex);
        return Result::Failed;
    }
}

void ClientPortLock::Release()
{
    if (!IsHeld())
        return;
    // A mutex is owned by the thread that took it; taken and let go on one
    // thread it is free at once, and if another thread lets go, closing the
    // handle still leaves it abandoned, which the next waiter takes.
    HANDLE mutex = reinterpret_cast<HANDLE>(m_held);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    m_held = NOT_HELD;
}
