#pragma once

#include "PrintQueueSystem.h"

// The local print queues of the Windows print spooler (winspool). A queue's
// device is its port name (pPortName of PRINTER_INFO_2: "USB001", "COM3:",
// "FILE:"), changed with SetPrinter level 2, which needs administrator
// rights; without them the change fails with the spooler's error and the
// queue keeps its port.
class SpoolerPrintQueues : public PrintQueueSystem
{
public:
    // EnumPrinters (local, level 2).
    bool listQueues(std::vector<PrintQueue> &queues, PrintQueueError *error) override;
    // OpenPrinter: a name the spooler does not know is no queue.
    bool queueExists(const QString &queue, bool *exists, PrintQueueError *error) override;
    // OpenPrinter (PRINTER_ALL_ACCESS), GetPrinter level 2, the port set,
    // SetPrinter level 2. The spooler never creates a queue here.
    bool setDeviceUri(const QString &queue, const QString &port, PrintQueueError *error) override;
};
