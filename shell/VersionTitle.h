#pragma once

#include <QString>

// The program's file version as the title reads it: "1, 0, 1, 0" for
// version 1.0.1.0, compiled in from the build's version numbers.
QString GetFileVersionText();

// The window title: the base text, then " V" and the version text cut
// before its last ',' (or, without one, its last '.'), with every ','
// turned into '.'; blanks stay. An empty version leaves the base alone.
// "1, 0, 1, 0" gives "<base> V1. 0. 1".
QString BuildWindowTitle(const QString &base, const QString &versionText);
