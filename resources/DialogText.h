#pragma once

#include <QList>
#include <QString>

// Texts of dialog templates, menus, labels, buttons, group boxes, captions,
// column headers and option lists that have no string-table number. Call
// DlgText with the exact English text; the catalogues translate it under
// the context "Dialogs". Every literal passed here must be listed in
// AllDialogTexts() (DialogTexts.cpp): a test scans the sources for it.
QString DlgText(const char *english);

// Every English dialog text, in the order of DialogTexts.cpp.
QList<const char *> AllDialogTexts();

inline constexpr const char *DIALOG_TEXT_CONTEXT = "Dialogs";

struct DeviceOpenFailure;

// What the window and corvanectl say when a device node would not open
// because this user may not use it: the device, and the group to join
// ("lp" for a USB printer, "dialout" for a serial line) when joining one
// would help; in the current language. Empty for every other reason: the
// caller keeps its usual message.
QString DeviceOpenFailureText(const DeviceOpenFailure &failure);
