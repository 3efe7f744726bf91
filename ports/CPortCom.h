#pragma once

#include <algorithm>

#include "BoundedIo.h"
#include "CPortMng.h"
#include "CPortUtility.h"
#include "DeviceOption.h"

#include <termios.h>

// The serial port: a tty device (e.g. /dev/ttyS0, /dev/ttyUSB0, a pty) set up
// with termios. Reads and writes never block in the driver; every wait is
// bounded by the time-outs the open chose for the baud rate, and ends at once
// when the exchange is given up. One object per exchange (CreatePortFor).
class CPortCom : public CPortMng, public CPortUtility
{
public:
    CPortCom() = default;
    CPortCom(const CPortCom &) = delete;
    CPortCom &operator=(const CPortCom &) = delete;

    // Puts the line's own settings back (speed, raw mode, echo: whatever it
    // had before the open) and releases it.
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
    void CancelTransfers() override { m_cancel.Raise(); }

    bool IsOpen() const { return m_hComm >= 0; }
    // The stored settings; the time-outs are those the last open applied.
    DEVICE_OPTION GetDeviceOption() const { return m_stDevOption; }

    ~CPortCom() override;

    // For a signal handler that is about to end the process: puts the open
    // line's settings back. Only async-signal-safe calls; harmless when no
    // line is open.
    static void RestoreLineFromSignalHandler();

private:
    DeviceOpenFailure m_openFailure;
    void closeFailed();
    // The node opened but is no usable serial line: why, in words.
    void setOpenFailure(const QString &detail);

    void restoreLine();

    int m_hComm = -1;
    bool m_lineChanged = false;
    termios m_savedLine {};
    DEVICE_OPTION m_stDevOption;
    boundedio::CancelSignal m_cancel;
};
