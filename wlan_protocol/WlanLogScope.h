#pragma once

#include "DiagnosticLog.h"

// Logs "Name : START" now and "Name : END" on every way out of the scope.
class WlanLogScope
{
public:
    explicit WlanLogScope(const char *name) : m_name(name) { WriteLog("%s : START", m_name); }
    ~WlanLogScope() { WriteLog("%s : END", m_name); }
    WlanLogScope(const WlanLogScope &) = delete;
    WlanLogScope &operator=(const WlanLogScope &) = delete;

private:
    const char *m_name;
};
