#pragma once

#include <QString>

// Why a device node would not open, in the terms the user can act on. The
// ports fill it in; the texts that explain it to the user live with the
// other dialog texts (DeviceOpenFailureText in resources/DialogText.h).
struct DeviceOpenFailure
{
    enum class Reason {
        None,         // opened, or nothing tried yet
        NoPermission, // the system refused this user (EACCES, EPERM)
        Other,        // missing, busy, not a device, not a serial line, ...
    };

    Reason reason = Reason::None;
    QString device; // the node as it was named
    // NoPermission only: the group whose members may read and write the
    // node and that this user lacks ("lp", "dialout"); empty when joining
    // a group would not help (the node is not open to its group, or the
    // group has no name, or the refusal came before the node).
    QString group;
    QString detail; // the system's words, for messages that show them and the log
};
