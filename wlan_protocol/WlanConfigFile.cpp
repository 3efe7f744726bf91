#include "WlanConfigFile.h"

#include "WlanFraming.h"
#include "LogScope.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wlan {

DecodedConfiguration DecodeConfigurationMessage(const QByteArray &raw)
{
    DecodedConfiguration result;
    result.variant = ClassifyConfigLength(int(raw.size()), &result.flags);
    if (raw.size() > CONFIG_WORK_BUFFER) {
        result.status = ConfigDecodeStatus::TooLong;
        return result;
    }
    if (result.variant == ConfigVariant::None) {
        result.status = ConfigDecodeStatus::TooShort;
        return result;
    }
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

int ReadWiFiConfigurationDataFromFile(const QString &path, QByteArray *data, QString *error)
{
    LogScope scope("ReadWiFiConfigurationDataFromFile");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        WriteLog("ReadWiFiConfigurationDataFromFile : open failed (%s)", qUtf8Printable(file.errorString()));
        if (error)
            *error = file.errorString();
        return 0;
    }
    const qint64 size = file.size();
    WriteLog("ReadWiFiConfigurationDataFromFile : size = %lld", static_cast<long long>(size));
    if (size > CONFIG_WORK_BUFFER) {
        WriteLog("ReadWiFiConfigurationDataFromFile : larger than the work buffer");
        if (error)
            *error = QStringLiteral("file is larger than a configuration (%1 bytes)").arg(size);
        return 0;
    }
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size || size == 0) {
        WriteLog("ReadWiFiConfigurationDataFromFile : short read");
        if (error)
            *error = size == 0 ? QStringLiteral("file is empty") : QStringLiteral("short read");
        return 0;
    }
    if (data)
        *data = bytes;
    return int(size);
}

bool WriteConfigurationFile(const QString &path, const QByteArray &message, QString *error)
{
    LogScope scope("WriteConfigurationFile");
    const QByteArray native = QFile::encodeName(path);
    // Replace, not rewrite in place: an existing file may carry wider rights.
    ::unlink(native.constData());
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        const int code = errno;
        WriteLog("WriteConfigurationFile : open failed with (%d)", code);
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    }
    qsizetype done = 0;
    while (done < message.size()) {
        const ssize_t n = ::write(fd, message.constData() + done, size_t(message.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int code = errno;
            WriteLog("WriteConfigurationFile : write failed with (%d)", code);
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(code));
            ::close(fd);
            ::unlink(native.constData());
            return false;
        }
        done += n;
    }
    if (::close(fd) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    WriteLog("WriteConfigurationFile : %lld bytes written", static_cast<long long>(done));
    return true;
}

} // namespace wlan
