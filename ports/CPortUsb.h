#pragma once

#include "BoundedIo.h"
#include "CPortMng.h"
#include "CPortUtility.h"
#include "DeviceOption.h"

// The USB printer-class port: the usblp character device (/dev/usb/lpN).
// strPort is a device path as DeviceEnumerator builds it: the device node,
// then "#" and identifying texts (vid_xxxx&pid_xxxx); a bare device node
// works too.
class CPortUsb : public CPortMng, public CPortUtility
{
public:
    // How long a read waits for the printer's answer.
    static constexpr int kReadTimeoutMs = 3000;
    // Writes to a printer that stopped taking data give up after this long
    // plus kWriteMsPerByte for each byte.
    static constexpr int kWriteTimeoutMs = 3000;
    static constexpr int kWriteMsPerByte = 5;
    // Pause after a read that came back empty before asking again.
    static constexpr int kEmptyReadPauseMs = 5;

    CPortUsb();
    CPortUsb(const CPortUsb &) = delete;
    CPortUsb &operator=(const CPortUsb &) = delete;

    void ClosePort() override;
    bool OpenPort() override;
    DeviceOpenFailure OpenFailure() const override { return m_openFailure; }
    bool SetDeviceOption(const DEVICE_OPTION &option) override;
    uint32_t GetInterfaceType() const override;
    // Waits at most kReadTimeoutMs for data; nothing is left pending when it
    // returns, so a later Read gets the next data normally.
    uint32_t Read(uint8_t *buffer, uint32_t length) override;
    int ReadWaitMs() const override { return kReadTimeoutMs; }
    // Returns once the printer has taken the bytes (bounded by the write
    // time-outs above); bytes it did not take in time are not counted.
    uint32_t Write(const uint8_t *buffer, uint32_t length) override;
    // Ends a Read or Write under way at once (from any thread); later
    // transfers and opens fail.
    void CancelTransfers() override;

    bool IsOpen() const;
    DEVICE_OPTION GetDeviceOption() const { return m_stDevOption; }

    // The device node named by a USB device path (the part before the first "#").
    static QString DeviceNodeOf(const QString &devicePath);

    ~CPortUsb() override;

private:
    DeviceOpenFailure m_openFailure;
    DEVICE_OPTION m_stDevOption;
#ifdef _WIN32
    void *m_hUsb = nullptr;         // the device's handle; null while closed
    void *m_hCancel = nullptr;      // manual-reset event, set by CancelTransfers
    std::atomic<bool> m_cancelled {false};
#else
    int m_hUsb = -1;
    boundedio::CancelSignal m_cancel;
#endif
};
