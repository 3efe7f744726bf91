#pragma once

#include "DeviceOpenFailure.h"
#include "DeviceOption.h"
#include "WlanFraming.h"
#include "WlanRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CPortMng;

// The protocol state the WLAN page keeps about one printer, and the
// operations that read, survey and write its WLAN module and upload
// certificates. No widgets: results come back as truth values, counts and
// records, and the page rebuilds its grids from them.
//
// Every operation makes a port of its own from the connection's settings
// (the port factory), opens it, exchanges its messages and closes it before
// it returns; the port object ends with the operation. Waits between reads go through the sleeper so that tests
// against a scripted port run without real delays.
class CWlanConfigSession
{
public:
    // Why the last operation failed, for callers that report more than
    // success or failure (the CLI's exit codes).
    enum class Error {
        None,
        NoPort,           // interface type without a port
        PortOpen,         // OpenPort failed
        NoAnswer,         // nothing, or nothing complete, came back
        Refused,          // the start was refused, also in mode "N"
        BadReply,         // an answer of the wrong shape or size
        Checksum,         // a reply that does not verify
        Rejected,         // the module answered with the failure tag
        NotConfig,        // verified, but not a configuration
        File,             // a configuration or certificate file could not be used
        TimedOut,         // the operation's overall time ran out while the module still sent
    };

    // Results of the port-level part of a save.
    enum SaveError {
        SAVE_OK = 0,
        SAVE_NO_PORT = 3,
        SAVE_OPEN_FAILED = 4,
        SAVE_START_FAILED = 5,
        SAVE_WRITE_FAILED = 6,
        SAVE_MPOS_WRITE_FAILED = 7,
    };

    // Makes the closed port for one operation from the connection's
    // settings; null when there is none for them.
    using PortFactory = std::function<std::unique_ptr<CPortMng>(const DEVICE_OPTION &connection)>;
    using Sleeper = std::function<void(int milliseconds)>;
    // Milliseconds on a steady clock; tests pair it with their sleeper.
    using Clock = std::function<qint64()>;

    // How long an exchange waits on a port whose reads wait for data (USB):
    // for the first byte of the answer, and between two pieces of it. On a
    // port whose reads return at once the exchange's count of empty reads
    // (a 50 ms wait each) decides instead.
    static constexpr int START_ANSWER_WAIT_MS = 6000;   // a module still starting answers late
    static constexpr int SURVEY_ANSWER_WAIT_MS = 9000;  // the module scans before it answers
    static constexpr int ANSWER_WAIT_MS = 3000;         // every other answer, and every gap
    // However steadily a module trickles, an answer takes no longer than
    // its first-byte wait plus this much per byte of the reply buffer
    // (a tenth of the slowest line's pace).
    static constexpr int ANSWER_MS_PER_BYTE = 10;
    // However many answers an operation waits for, it ends this long after
    // it began at the latest (a module that trickles its bytes keeps every
    // single wait alive); a caller may set an earlier end (SetDeadline).
    static constexpr int OPERATION_LIMIT_MS = 50000;
    // Serial writes go out in pieces of this size, so that progress shows
    // and a cancelled write stops between two pieces (a tenth of a second
    // at 4800 baud).
    static constexpr int SEND_PIECE_BYTES = 48;

    // How far the operation under way has come, for a waiting pop-up or a
    // terminal line: bytes received of the answers expected (read, survey)
    // or bytes sent of all there is to send (write, certificate upload).
    // total 0: not known in advance (a survey's answer). Called on the
    // thread that runs the operation, after every piece.
    enum class ProgressKind { Receiving, Sending };
    using ProgressHook = std::function<void(ProgressKind kind, int done, int total)>;

    CWlanConfigSession();

    // Wiring.
    void SetPortFactory(PortFactory factory) { m_portFactory = std::move(factory); }
    void SetSleeper(Sleeper sleeper) { m_sleep = std::move(sleeper); }
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    void SetProgressHook(ProgressHook hook) { m_progressHook = std::move(hook); }
    const ProgressHook &GetProgressHook() const { return m_progressHook; }
    // How the log shows a field's value: the protocol knows only the codes
    // (wlan::FieldValueText, the default); the program hands in its texts.
    using FieldText = QString (*)(const wlan::ConfigField &field, const WLAN_ADVANCED_CONFIG_INFO &record);
    void SetFieldText(FieldText fieldText) { m_fieldText = fieldText ? fieldText : wlan::FieldValueText; }
    // The session's clock, in milliseconds.
    qint64 Now() const { return m_clock(); }
    // Operations end by this time on the session's clock at the latest
    // (0: only OPERATION_LIMIT_MS after each one's start).
    void SetDeadline(qint64 clockMs) { m_deadline = clockMs; }
    const PortFactory &GetPortFactory() const { return m_portFactory; }
    const Sleeper &GetSleeper() const { return m_sleep; }
    // Lower-case "vid_xxxx&pid_xxxx" texts of the maker's mPOS models.
    void SetMposIdentifiers(const QStringList &identifiers) { m_mposIdentifiers = identifiers; }
    // The connection as left by the device connection dialog (or the
    // command line): every setting each operation's port is made from,
    // the serial line's baud rate among them.
    void SetConnection(const DEVICE_OPTION &connection) { m_connection = connection; }
    const DEVICE_OPTION &Connection() const { return m_connection; }
    uint32_t InterfaceType() const { return m_connection.dwInterfaceType; }
    QString PortName() const { return m_connection.strPort; }

    // Reading.
    bool GetCurrentConfiguration(int *startReplyBytes);
    bool GetBSSInfoList();
    bool GetBSSInfoData(BSS_INFO *destination, int *count) const;

    // Steps of the above, each on an opened port.
    bool SendConfigStartMessage(CPortMng *port, int *replyBytes, int retryLimit);
    bool HandleRefusalMessage(CPortMng *port, int *replyBytes, int retryLimit);
    bool ReceiveSystemInformation(CPortMng *port);
    int ReadWiFiConfigurationData(CPortMng *port, QByteArray *raw);
    bool ReceiveConfigInformation(CPortMng *port);
    bool ReceiveConfigInformation4mPOS(CPortMng *port);
    bool ReceiveBssInformation(CPortMng *port, int retryLimit);

    // Writing. tagSelector 1: "IF__SET" in the host mode; 0: "IF__CUR" with
    // the letter "M", the form of a saved file. Returns the message length.
    int CreateConfigurationData(QByteArray *message, int tagSelector) const;
    bool SendConfigInformation(CPortMng *port);
    bool SendConfigInformation4mPos(CPortMng *port);
    // Port-level part of saving: writes m_ConfigurationInfo to the printer.
    // SAVE_OK or one of the codes 3 to 7.
    int SaveNewConfigurationToPrinter();
    // What a failed save may have left in the module.
    enum class WriteOutcome {
        Written,         // the module confirmed it
        NotSent,         // nothing of the new configuration reached the module
        Refused,         // the module answered and refused it
        Unknown,         // sent, but no usable answer came: it may hold it
        WrittenUnacked,  // read back: it holds the new configuration, only the answer was lost
        NotWritten,      // read back: it still holds another configuration
    };
    // After a save that sent the configuration but lost or damaged the
    // answer: reads the configuration back (on a copy of this session) and
    // tells whether the module holds what was sent. Unknown when the module
    // cannot be read back.
    WriteOutcome ResolveUnacknowledgedWrite();
    // What the last SaveNewConfigurationToPrinter left, before any read-back.
    WriteOutcome LastWriteOutcome() const { return m_writeOutcome; }
    // Bytes of the last configuration message or certificate that went out
    // before the operation ended.
    int BytesSent() const { return m_bytesSent; }

    // Certificates.
    bool DataValidation4Certificate(const QString &path);
    bool UploadCertificateDocument();
    bool SendCertificateStartMessage(CPortMng *port);
    bool SendCertificateInformation(CPortMng *port);

    // Configuration files.
    void SetConfigFilePath(const QString &path) { m_strConfigFilePath = path; }
    QString ConfigFilePath() const { return m_strConfigFilePath; }

    Error LastError() const { return m_lastError; }
    // Why the port did not open, when LastError is PortOpen.
    const DeviceOpenFailure &LastOpenFailure() const { return m_lastOpenFailure; }
    QString LastErrorDetail() const { return m_lastErrorDetail; }
    static const char *ErrorText(Error error);

    // The page's records and flags.
    WLAN_ADVANCED_CONFIG_INFO m_ConfigurationInfo;
    WLAN_ADVANCED_CONFIG_INFO m_ConfigurationInfoReceived;
    WLAN_ADVANCED_SYS_INFO m_SystemInfo;
    BSS_INFO m_BSSInfo[wlan::BSS_MAX_ENTRIES];
    int m_nNumBSSInfo = 0;
    bool m_bBssListTruncated = false;   // an entry ran past the survey reply
    bool m_bMPOSModel = false;
    bool m_bRefusalMode = false;
    bool m_bWifiDirect = false;
    bool m_bRfModeSelection = false;
    bool m_bSoftAP = false;
    bool m_bSNMPSupport = false;
    wlan::ConfigVariant m_receivedVariant = wlan::ConfigVariant::None;

    int m_nCertificateType = -1;
    static constexpr int CERTIFICATE_BUFFER_SIZE = 3072;
    static constexpr int CERTIFICATE_CHUNK_SIZE = 500;
    uint8_t m_certificateBuffer[CERTIFICATE_BUFFER_SIZE];
    uint32_t m_dwCertificateSize = 0;
    // Certificate bytes the module acknowledged in the last upload.
    uint32_t m_certificateBytesAccepted = 0;

    wlan::CapabilityFlags Flags() const;
    void SetFlags(const wlan::CapabilityFlags &flags);

    // Whether a USB path names one of the mPOS models (any letter case).
    bool IsMposPath(const QString &path) const;

private:
    std::unique_ptr<CPortMng> createPort() const;
    // Records why 'port' did not open (LastError PortOpen).
    void failOpen(const CPortMng &port);
    // Reply collection: a 50 ms wait, then a read behind what was
    // collected, until 'complete' says the answer is whole (or can no
    // longer become what the exchange accepts), the buffer is full, or the
    // module has been silent for too long: 'maxReads' empty reads in a
    // row (or their time, 50 ms each), or on a waiting port firstByteMs
    // before the answer begins and ANSWER_WAIT_MS between its pieces. Reads that bring bytes never use
    // up the count, so a slow but steady module is heard to the end.
    struct ReplyWait
    {
        int capacity;
        int maxReads;
        int firstByteMs = ANSWER_WAIT_MS;
    };
    using Completion = std::function<bool(const QByteArray &collected)>;
    QByteArray collectReply(CPortMng *port, const ReplyWait &wait, const Completion &complete);
    // Sends a whole message; false when the port took fewer bytes.
    bool sendAll(CPortMng *port, const QByteArray &message, const char *operation);
    // Progress bookkeeping of the operation under way.
    void beginOperation(ProgressKind kind, int total);
    void advance(ProgressKind kind, int bytes);
    bool pastDeadline() const;
    bool exchangeStart(CPortMng *port, int *replyBytes, int retryLimit, QByteArray *reply);
    void fail(Error error, const QString &detail = {});
    bool storeReceivedConfiguration(const QByteArray &raw, const char *operation);

    PortFactory m_portFactory;
    Sleeper m_sleep;
    Clock m_clock;
    ProgressHook m_progressHook;
    FieldText m_fieldText = wlan::FieldValueText;
    ProgressKind m_progressKind = ProgressKind::Receiving;
    int m_progressDone = 0;
    int m_progressTotal = 0;
    qint64 m_deadline = 0;
    qint64 m_operationEnd = 0;   // this operation's end on the clock
    bool m_bTimedOut = false;
    WriteOutcome m_writeOutcome = WriteOutcome::NotSent;
    int m_bytesSent = 0;
    QStringList m_mposIdentifiers;
    DEVICE_OPTION m_connection;
    QString m_strConfigFilePath;
    Error m_lastError = Error::None;
    QString m_lastErrorDetail;
    DeviceOpenFailure m_lastOpenFailure;
};
