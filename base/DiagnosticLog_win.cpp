#include "DiagnosticLogFile.h"

#include <windows.h>
#include <io.h>

namespace logfile {

qint64 AppendLine(int fd, QByteArray bytes)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
        ::_close(fd);
        return 0;
    }
    // The window and corvanectl may write the day's file at the same moment:
    // the size is looked at and the line written under an exclusive lock on
    // the whole file, so exactly one byte-order mark begins it and lines
    // never interleave.
    OVERLAPPED whole {};
    const bool locked = ::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
    LARGE_INTEGER size {};
    if (locked && ::GetFileSizeEx(handle, &size)) {
        if (size.QuadPart == 0)
            bytes.prepend("\xFF\xFE", 2);
        const LARGE_INTEGER zero {};
        if (::SetFilePointerEx(handle, zero, nullptr, FILE_END)) {
            qsizetype done = 0;
            while (done < bytes.size()) {
                DWORD n = 0;
                if (!::WriteFile(handle, bytes.constData() + done, DWORD(bytes.size() - done), &n, nullptr) || n == 0)
                    break;
                done += n;
            }
        }
    }
    if (!::GetFileSizeEx(handle, &size))
        size.QuadPart = 0;
    if (locked)
        ::UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole);
    ::_close(fd); // closes the handle too
    return size.QuadPart;
}

} // namespace logfile
