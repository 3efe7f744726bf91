#pragma once

#include <algorithm>

#include "CPortMng.h"
#include "CPortUtility.h"
#include "DeviceOption.h"

#ifdef _WIN32
#include <atomic>
#else
#include "BoundedIo.h"
#include <termios.h>
#endif

// The serial port. Linux: a tty device (e.g. /dev/ttyS0, /dev/ttyUSB0, a pty)
// set up with termios; reads and writes never block in the driver, every
// wait is bounded with poll() by the time-outs the open chose for the baud
// rate. Windows: a COM port ("COM3:") set up with a DCB and COMMTIMEOUTS,
// read and written overlapped. Either way a wait ends at once when the
// exchange is given up. One object per exchange (CreatePortFor).
class CPortCom : public CPortMng, public CPortUtility
{
public:
    CPortCom();
    CPortCom(const CPortCom &) = delete;
    CPortCom &operator=(const CPortCom &) = delete;

    // Puts the line's own settings back (Linux: speed, raw mode, echo:
    // whatever it had before the open) and releases it.
    void ClosePort() override;
    // Opens strPort, applies the settings and time-outs, empties both queues
    // and checks CTS. A line whose modem status cannot be read (pseudo-
    // terminals, some adapters) counts as ready.
    bool OpenPort() override;
    DeviceOpenFailure OpenFailure() const override { return m_openFailure; }
    bool SetDeviceOption(const DEVICE_OPTION &option) override;
    uint32_t GetInterfaceType() const override;
    // 0 at once when nothing is waiting; otherwise up to 'length' bytes,
    // collected until the interval or total read time-out runs out.
    uint32_t Read(uint8_t *buffer, uint32_t length) override;
    // A quarter of a second of the line (10 bits a byte), at least 16 bytes.
    uint32_t ReadPieceBytes() const override { return std::max<uint32_t>(16, m_stDevOption.dwBaudRate / 40); }
    // Bytes written and sent, bounded by the write time-outs.
    uint32_t Write(const uint8_t *buffer, uint32_t length) override;
    void CancelTransfers() override;

    bool IsOpen() const;
    // The stored settings; the time-outs are those the last open applied.
    DEVICE_OPTION GetDeviceOption() const { return m_stDevOption; }

    ~CPortCom() override;

    // For a signal handler that is about to end the process: puts the open
    // line's settings back. Only async-signal-safe calls; harmless when no
    // line is open (and on Windows, where the close does it).
    static void RestoreLineFromSignalHandler();

private:
    DeviceOpenFailure m_openFailure;
    DEVICE_OPTION m_stDevOption;
    void closeFailed();
    // The device opened but is no usable serial line: why, in words.
    void setOpenFailure(const QString &detail);

#ifdef _WIN32
    void *m_hComm = nullptr;        // the COM port's handle; null while closed
    void *m_hCancel = nullptr;      // manual-reset event, set by CancelTransfers
    std::atomic<bool> m_cancelled {false};
#else
    void restoreLine();

    int m_hComm = -1;
    bool m_lineChanged = false;
    termios m_savedLine {};
    boundedio::CancelSignal m_cancel;
#endif
};
