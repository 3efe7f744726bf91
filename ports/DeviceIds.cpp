/*
 * Keeps one process-wide set of USB identifiers, made from built-in defaults overlaid with an ini
 * file. SetConfigFile stores the path and empties the slot, the next Current() fills it through
 * LoadFromFile, and later calls return that same set until it is reset or replaced. Each
 * identifier taken from the file passes through NormaliseUsbId, so IsMposDevicePath can find it in
 * a device path by a plain substring search.
 */
#include "DeviceIds.h"

#include "DiagnosticLog.h"
#include "LogScope.h"
#include "ProfileFile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace {

constexpr char kSection[] = "DeviceIds";
constexpr char kFileName[] = "corvane-devices.ini";
constexpr char kEnvironment[] = "CORVANE_DEVICE_IDS";

// An empty optional means "not loaded yet", which Current() takes as the signal to read the file.
std::optional<DeviceIds> &currentSlot()
{
    static std::optional<DeviceIds> ids;
    return ids;
}

QString &configFile()
{
    static QString path;
    return path;
}

// Any run of blanks, commas and semicolons is one separator: "04b8, 04b9;" gives two items and no
// empty one.
QStringList splitList(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
}

// A bad entry is logged and dropped without spoiling the others. A missing key and a key with only
// bad entries both give an empty list, which LoadFromFile takes as "keep the default".
QStringList readIdList(const QString &path, const char *key, const QString &prefix)
{
    const std::optional<QString> value = ProfileFile::read(path, QString::fromLatin1(kSection),
                                                           QString::fromLatin1(key), 1024);
    QStringList ids;
    if (!value)
        return ids;
    for (const QString &item : splitList(*value)) {
        const QString id = NormaliseUsbId(item, prefix);
        if (id.isEmpty())
            WriteLog("DeviceIds : %s entry (%s) ignored", key, item.toUtf8().constData());
        else
            ids << id;
    }
    return ids;
}

QStringList readMposList(const QString &path)
{
    const std::optional<QString> value = ProfileFile::read(path, QString::fromLatin1(kSection),
                                                           QStringLiteral("MposIds"), 1024);
    QStringList ids;
    if (!value)
        return ids;
    for (const QString &item : splitList(*value)) {
        // "vid_xxxx&pid_xxxx" or "xxxx:xxxx" (the way lsusb writes it)
        const QStringList parts = item.split(QRegularExpression(QStringLiteral("[&:]")));
        // Anything but exactly two parts leaves both texts empty and fails the test below. The
        // vendor has to come first: in "pid_0f01&vid_fff0" the first part neither starts with
        // "vid_" nor is four hex digits, so the entry is ignored.
        const QString vid = parts.size() == 2 ? NormaliseUsbId(parts[0], QStringLiteral("vid_")) : QString();
        const QString pid = parts.size() == 2 ? NormaliseUsbId(parts[1], QStringLiteral("pid_")) : QString();
        if (vid.isEmpty() || pid.isEmpty())
            WriteLog("DeviceIds : MposIds entry (%s) ignored", item.toUtf8().constData());
        else
            ids << vid + QLatin1Char('&') + pid;
    }
    return ids;
}

} // namespace

QString NormaliseUsbId(const QString &text, const QString &prefix)
{
    QString id = text.trimmed().toLower();
    // Only one leading mark is removed. "0x04B8" becomes "0x04b8", then "04b8", and returns as
    // "vid_04b8"; "vid_0x04b8" leaves "0x04b8", which is not four digits, and gives an empty text.
    if (id.startsWith(prefix))
        id.remove(0, prefix.size());
    else if (id.startsWith(QLatin1String("0x")))
        id.remove(0, 2);
    static const QRegularExpression hex4(QStringLiteral("^[0-9a-f]{4}$"));
    if (!hex4.match(id).hasMatch())
        return {};
    return prefix + id;
}

DeviceIds DeviceIds::Defaults()
{
    // Placeholders in the vendor-id range nobody is assigned; real values
    // come from the configuration file.
    DeviceIds ids;
    ids.vendorIds = {QStringLiteral("vid_fff0"), QStringLiteral("vid_fff1")};
    ids.hiddenProductIds = {QStringLiteral("pid_0f01"), QStringLiteral("pid_0f02"),
                            QStringLiteral("pid_0f03"), QStringLiteral("pid_0f04")};
    ids.displayProductId = QStringLiteral("pid_0f10");
    ids.mposIds = {QStringLiteral("vid_fff0&pid_0f01"), QStringLiteral("vid_fff0&pid_0f02"),
                   QStringLiteral("vid_fff0&pid_0f03"), QStringLiteral("vid_fff0&pid_0f04"),
                   QStringLiteral("vid_fff0&pid_0f05")};
    return ids;
}

DeviceIds DeviceIds::LoadFromFile(const QString &path)
{
    LogScope scope("DeviceIds::LoadFromFile");
    DeviceIds ids = Defaults();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        WriteLog("DeviceIds::LoadFromFile : no file (%s), built-in placeholders", path.toUtf8().constData());
        return ids;
    }
    const QStringList vendors = readIdList(path, "VendorIds", QStringLiteral("vid_"));
    // A list from the file replaces the default as a whole and is not merged with it. Since an
    // empty one is passed over, a key cannot be used to clear a list.
    if (!vendors.isEmpty())
        ids.vendorIds = vendors;
    const QStringList hidden = readIdList(path, "HiddenProductIds", QStringLiteral("pid_"));
    if (!hidden.isEmpty())
        ids.hiddenProductIds = hidden;
    const QStringList display = readIdList(path, "DisplayProductId", QStringLiteral("pid_"));
    // The key is read as a list like the others, but only its first valid entry counts.
    if (!display.isEmpty())
        ids.displayProductId = display.first();
    const QStringList mpos = readMposList(path);
    if (!mpos.isEmpty())
        ids.mposIds = mpos;
    WriteLog("DeviceIds::LoadFromFile : %s: vendors %s, hidden %s, display %s, mPOS %s",
             path.toUtf8().constData(), ids.vendorIds.join(QLatin1Char(' ')).toUtf8().constData(),
             ids.hiddenProductIds.join(QLatin1Char(' ')).toUtf8().constData(),
             ids.displayProductId.toUtf8().constData(), ids.mposIds.join(QLatin1Char(' ')).toUtf8().constData());
    return ids;
}

QString DeviceIds::ConfigFilePath(const QStringList &folders)
{
    // A path from the environment wins even when no such file exists; LoadFromFile then logs that
    // and stays with the defaults.
    const QString fromEnvironment = qEnvironmentVariable(kEnvironment);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QString first;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = folder + QLatin1Char('/') + QLatin1String(kFileName);
        if (QFileInfo::exists(path))
            return path;
        // Remembers the path in the first folder that has a name, as the answer when no folder
        // holds the file. With no usable folder the result is empty.
        if (first.isEmpty())
            first = path;
    }
    return first;
}

void DeviceIds::SetConfigFile(const QString &path)
{
    configFile() = path;
    // Without this reset Current() would go on returning the set read from the earlier file.
    currentSlot().reset();
}

QString DeviceIds::ConfigFile() { return configFile(); }

// The reference points into the slot: SetConfigFile() and Reload() destroy the set behind it, so
// callers should fetch it again after either.
const DeviceIds &DeviceIds::Current()
{
    std::optional<DeviceIds> &slot = currentSlot();
    if (!slot)
        slot = LoadFromFile(configFile());
    return *slot;
}

// The configured path is left alone, which is what lets Reload() return to the file.
void DeviceIds::SetCurrent(const DeviceIds &ids) { currentSlot() = ids; }

void DeviceIds::Reload() { currentSlot().reset(); }

bool IsMposDevicePath(const QString &devicePath, const DeviceIds &ids)
{
    // Only the path is lowered here, so the identifiers must be lower-case already.
    const QString lower = devicePath.toLower();
    for (const QString &id : ids.mposIds) {
        // Every text contains the empty text, so an empty identifier would match all paths if it
        // were not skipped.
        if (!id.isEmpty() && lower.contains(id))
            return true;
    }
    return false;
}
