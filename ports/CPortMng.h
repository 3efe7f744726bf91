#pragma once

#include "DeviceOpenFailure.h"
#include "DeviceOption.h"

#include <QString>

#include <cstdint>

// The byte-stream port the WLAN protocol talks through. A protocol operation
// calls OpenPort, any number of Write and Read, then ClosePort. Each
// exchange owns a port object of its own (CreatePortFor in PortFactory.h), made from the
// connection's settings and gone with the exchange.
class CPortMng
{
public:
    virtual ~CPortMng() = default;

    // Releases the device; does nothing when the port is closed.
    virtual void ClosePort() = 0;
    // Closes first, then opens the stored port. True when ready for transfers.
    virtual bool OpenPort() = 0;
    // Why the last OpenPort failed, in words for the user; empty when unknown.
    virtual QString OpenFailureReason() const { return OpenFailure().detail; }
    // The same as a reason the user can act on (a missing group, ...).
    virtual DeviceOpenFailure OpenFailure() const { return {}; }
    // False (and nothing stored) when strPort is empty.
    virtual bool SetDeviceOption(const DEVICE_OPTION &option) = 0;
    virtual uint32_t GetInterfaceType() const = 0;
    // Bytes placed in buffer (at most length); 0 when buffer is null or
    // nothing arrived in time. Waits are bounded by the port's own rules.
    virtual uint32_t Read(uint8_t *buffer, uint32_t length) = 0;
    // How long a Read waits when nothing arrives: 0 for a port that returns
    // at once (serial), the read time-out for one that waits (USB). Callers
    // that collect an answer over several reads bound them by time on a
    // waiting port, where a count of reads would multiply the wait.
    virtual int ReadWaitMs() const { return 0; }
    // The most one Read should ask for, so that it returns within about a
    // quarter of a second while an answer streams in (a serial read waits
    // for as many bytes as asked, a slow line takes seconds for a large
    // answer); 0: any amount.
    virtual uint32_t ReadPieceBytes() const { return 0; }
    // Bytes written; 0 for a null buffer or zero length.
    virtual uint32_t Write(const uint8_t *buffer, uint32_t length) = 0;
    // Gives the exchange up: a Read or Write under way returns at once with
    // what it has, and every later OpenPort, Read and Write fails at once.
    // The one call another thread may make while the port is in use; it
    // cannot be taken back (the next exchange makes a port of its own).
    virtual void CancelTransfers() {}
};
