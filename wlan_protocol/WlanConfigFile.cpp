/*
 * Turns a raw "IF__CUR" message into a configuration record, and reads, checks and writes the
 * files that hold one. CheckConfigurationFile reads a file's bytes and passes them to
 * DecodeConfigurationMessage, which picks the layout from the raw length, has the tagged body
 * decoded and verified, then stores the payload. Writing is separate: it replaces the file with
 * the given bytes and reports when others lost access. ReadProblem and WriteProblem look at the
 * path again after a failure, so they describe the file system at that later moment.
 */
#include "WlanConfigFile.h"

#include "WlanFraming.h"
#include "LogScope.h"
#include "SafeFile.h"

#include <QFileInfo>


#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wlan {

DecodedConfiguration DecodeConfigurationMessage(const QByteArray &raw)
{
    DecodedConfiguration result;
    // Classified before any check can return, so variant and flags are filled in even for a
    // rejected message. The length is that of the raw hex form, not of the decoded payload.
    result.variant = ClassifyConfigLength(int(raw.size()), &result.flags);
    if (raw.size() > CONFIG_WORK_BUFFER) {
        result.status = ConfigDecodeStatus::TooLong;
        return result;
    }
    if (result.variant == ConfigVariant::None) {
        result.status = ConfigDecodeStatus::TooShort;
        return result;
    }
    // A raw message of 1284 bytes decodes to (1284 - 3) / 2 = 640 body bytes: 18 of tag, then 622
    // that end in the two checksum bytes.
    const DecodedReply reply = DecodeTaggedReply(raw, TAG_IF_CUR);
    switch (reply.status) {
    case ReplyStatus::Ok:
        break;
    case ReplyStatus::NoEndByte: result.status = ConfigDecodeStatus::NoEndByte; return result;
    case ReplyStatus::TooShort: result.status = ConfigDecodeStatus::TooShort; return result;
    case ReplyStatus::Checksum: result.status = ConfigDecodeStatus::Checksum; return result;
    case ReplyStatus::Rejected: result.status = ConfigDecodeStatus::Rejected; return result;
    case ReplyStatus::OtherTag: result.status = ConfigDecodeStatus::NotConfig; return result;
    }
    // The payload here still carries the checksum bytes for the received
    // variants (a printer adds no pad): the length rule guarantees enough.
    const QByteArray payload = reply.body.mid(TAG_SIZE);
    // The variant came from the length alone, so the store step checks again that the decoded
    // bytes really fill that layout.
    if (!StoreConfigPayload(result.variant, payload, result.record)) {
        result.status = ConfigDecodeStatus::TooShort;
        return result;
    }
    result.status = ConfigDecodeStatus::Ok;
    return result;
}

const char *ConfigDecodeStatusText(ConfigDecodeStatus status)
{
    switch (status) {
    case ConfigDecodeStatus::Ok: return "ok";
    case ConfigDecodeStatus::TooLong: return "message longer than the work buffer";
    case ConfigDecodeStatus::TooShort: return "message too short";
    case ConfigDecodeStatus::NoEndByte: return "no end byte";
    case ConfigDecodeStatus::Checksum: return "checksum failed.";
    case ConfigDecodeStatus::Rejected: return "CFG_FW_MESSAGE_FAIL";
    case ConfigDecodeStatus::NotConfig: return "NOT CFG_MESSAGE_CURINFO";
    }
    return "?";
}

// Returns the byte count, or 0 for failure; an empty file counts as a failure too, so 0 has one
// meaning. 'data' is assigned on success only, and either pointer may be null.
int ReadWiFiConfigurationDataFromFile(const QString &path, QByteArray *data, QString *error)
{
    LogScope scope("ReadWiFiConfigurationDataFromFile");
    // A regular file only: a FIFO or a device given as a file never blocks.
    QByteArray bytes;
    QString reason;
    if (!safefile::ReadRegularFile(path, CONFIG_WORK_BUFFER, &bytes, &reason)) {
        WriteLog("ReadWiFiConfigurationDataFromFile : open failed (%s)", qUtf8Printable(reason));
        if (error)
            *error = reason;
        return 0;
    }
    const qint64 size = bytes.size();
    WriteLog("ReadWiFiConfigurationDataFromFile : size = %lld", static_cast<long long>(size));
    if (size == 0) {
        WriteLog("ReadWiFiConfigurationDataFromFile : short read");
        if (error)
            *error = QStringLiteral("file is empty");
        return 0;
    }
    if (data)
        *data = bytes;
    return int(size);
}

// Each decode status has its own problem code. The return after the switch covers a value outside
// the enumerators, so such a value does not pass as None.
ConfigFileProblem ProblemOf(ConfigDecodeStatus status)
{
    switch (status) {
    case ConfigDecodeStatus::Ok: return ConfigFileProblem::None;
    case ConfigDecodeStatus::TooLong: return ConfigFileProblem::TooLarge;
    case ConfigDecodeStatus::TooShort: return ConfigFileProblem::TooShort;
    case ConfigDecodeStatus::NoEndByte: return ConfigFileProblem::NoEndByte;
    case ConfigDecodeStatus::Checksum: return ConfigFileProblem::Checksum;
    case ConfigDecodeStatus::Rejected: return ConfigFileProblem::Rejected;
    case ConfigDecodeStatus::NotConfig: return ConfigFileProblem::NotConfig;
    }
    return ConfigFileProblem::NotConfig;
}

// The decoded record is dropped and only the raw bytes are handed out, so a caller that needs the
// fields decodes them again. 'raw' stays untouched unless the result is None.
ConfigFileProblem CheckConfigurationFile(const QString &path, QByteArray *raw)
{
    QByteArray bytes;
    if (ReadWiFiConfigurationDataFromFile(path, &bytes) == 0)
        return ReadProblem(path);
    const ConfigFileProblem problem = ProblemOf(DecodeConfigurationMessage(bytes).status);
    if (problem == ConfigFileProblem::None && raw)
        *raw = bytes;
    return problem;
}

// The order matters: a missing path also fails isFile, and a size means something only for a
// regular file. A file of 3000 bytes gives TooLarge, one of exactly 2048 goes on to the permission
// test. None is never returned.
ConfigFileProblem ReadProblem(const QString &path)
{
    const QFileInfo info(path); // a link is judged by what it leads to
    if (!info.exists())
        return ConfigFileProblem::Missing;
    if (!info.isFile())
        return ConfigFileProblem::NotRegularFile;
    if (info.size() == 0)
        return ConfigFileProblem::Empty;
    if (info.size() > CONFIG_WORK_BUFFER)
        return ConfigFileProblem::TooLarge;
    // errno is read only after access has failed, within the same expression, so no other call
    // comes between. A failure other than EACCES ends as Unreadable.
    if (::access(safefile::EncodeName(path).constData(), R_OK) != 0 && errno == EACCES)
        return ConfigFileProblem::NoPermission;
    return ConfigFileProblem::Unreadable;
}

// Called after a failed write, so it too never returns None; what the tests do not explain becomes
// WriteFailed.
ConfigFileProblem WriteProblem(const QString &path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return ConfigFileProblem::FolderMissing;
    if (info.exists() && !info.isFile())
        return ConfigFileProblem::NotRegularFile;
    // The folder is tested, not the file, because the replacement is a new file: creating an entry
    // needs write and search rights there, whatever the old file's mode.
    if (::access(safefile::EncodeName(folder.absoluteFilePath()).constData(), W_OK | X_OK) != 0 && errno == EACCES)
        return ConfigFileProblem::NoWritePermission;
    return ConfigFileProblem::WriteFailed;
}

// The message is written as given, without decoding it first, so the caller must pass a complete
// transport form. 'notice' is left alone when there is nothing to tell.
bool WriteConfigurationFile(const QString &path, const QByteArray &message, QString *error, QString *notice)
{
    LogScope scope("WriteConfigurationFile");
    // Replaced through a new file (never rewritten in place: an existing
    // file may carry wider rights), so a failed write keeps the old file.
    // A link to a file is written through, as an editor would.
    QString reason;
    safefile::ReplaceReport report;
    if (!safefile::ReplaceFile(path, message, S_IRUSR | S_IWUSR, &reason, safefile::LinkPolicy::WriteThrough,
                               &report)) {
        WriteLog("WriteConfigurationFile : failed (%s)", qUtf8Printable(reason));
        if (error)
            *error = reason;
        return false;
    }
    WriteLog("WriteConfigurationFile : %lld bytes written", static_cast<long long>(message.size()));
    // The mask 0077 picks the group and other bits: 0644 leaves 044 and gives a notice, 0600
    // leaves 0. The sign test comes first because a negative number would also have those bits
    // set.
    if (report.previousMode >= 0 && (report.previousMode & 0077) != 0) {
        // The three strings go into one arg call, so a "%2" inside the path is not taken for a
        // placeholder. Modes are shown in octal, padded to four digits, as in 0644.
        const QString text = QStringLiteral("%1 was open to other users (mode %2); it is now readable and "
                                            "writable by its owner only (mode %3)")
                                 .arg(report.writtenPath,
                                      QString::number(report.previousMode, 8).rightJustified(4, u'0'),
                                      QString::number(report.newMode, 8).rightJustified(4, u'0'));
        WriteLog("WriteConfigurationFile : %s", qUtf8Printable(text));
        if (notice)
            *notice = text;
    }
    return true;
}

} // namespace wlan
