#pragma once

#include <QString>
#include <QStringList>

// The identifiers of the maker's USB devices. They are configuration, not
// code: the built-in values are placeholders, replaced without rebuilding by
// the file the program names (CORVANE_DEVICE_IDS, or else
// "corvane-devices.ini" beside the executable or in /etc/corvane; see
// ports/README.md).
//
// All texts are kept lower-case in the form they take inside a USB device
// path: "vid_xxxx", "pid_xxxx" and "vid_xxxx&pid_xxxx".
struct DeviceIds
{
    QStringList vendorIds;        // two; the first is the maker's own
    QStringList hiddenProductIds; // four mPOS models offered only when PREFERENCE[2] > 0
    QString displayProductId;     // devices shown under the name "RX5"
    QStringList mposIds;          // five mPOS models, "vid_xxxx&pid_xxxx"

    static DeviceIds Defaults();
    // Reads the file (see above) over the defaults; keys that are missing
    // or hold no valid identifier keep their default.
    static DeviceIds LoadFromFile(const QString &path);
    // The file a program reads: $CORVANE_DEVICE_IDS, or else the first of
    // the folders (the executable's, then the system's) that holds one; the
    // path in the first folder when none does.
    static QString ConfigFilePath(const QStringList &folders);
    // Programs name the file once at start; without one the defaults apply.
    static void SetConfigFile(const QString &path);
    // The file named at start (it may not exist): where a user configures
    // the identifiers.
    static QString ConfigFile();

    // Loaded from the configured file once, on first use.
    static const DeviceIds &Current();
    // Tests put in their own values; Reload() goes back to the file.
    static void SetCurrent(const DeviceIds &ids);
    static void Reload();
};

// Normalises "04B8", "0x04b8" or "vid_04B8" to "vid_04b8" (prefix "vid_" or
// "pid_"); empty when the text is not four hex digits.
QString NormaliseUsbId(const QString &text, const QString &prefix);

// True when the lower-case device path contains one of the mPOS identifiers.
bool IsMposDevicePath(const QString &devicePath, const DeviceIds &ids = DeviceIds::Current());
