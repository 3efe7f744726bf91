#pragma once

#include "DiagnosticLog.h"

// Logs "Name : START" now and "Name : END" on every way out of the scope.
class LogScope
{
public:
    explicit LogScope(const char *name) : m_name(name) { WriteLog("%s : START", m_name); }
    ~LogScope() { WriteLog("%s : END", m_name); }
    LogScope(const LogScope &) = delete;
    LogScope &operator=(const LogScope &) = delete;

private:
    const char *m_name;
};
