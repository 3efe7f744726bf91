#pragma once

#include <QString>

// Windows: the system's words for an error code (GetLastError,
// WSAGetLastError), without the line end; "system error N" when it has none.
QString SystemErrorText(unsigned long code);
