#pragma once

#include "QueueDeviceRules.h"

#include <QString>
#include <memory>
#include <vector>

// One local print queue as the print system lists it.
struct PrintQueue
{
    QString name;
    // Its device: the device URI (CUPS) or the port name (Windows spooler).
    QString deviceUri;
    // The queue's device can answer back (CUPS: a USB queue not forced
    // one-way; the spooler: PRINTER_ATTRIBUTE_ENABLE_BIDI).
    bool bidirectional = false;
};

// Why a print-system request failed: the system's status code and its text,
// and, where one request is several calls (the spooler's OpenPrinter,
// GetPrinter, SetPrinter), the call that failed.
struct PrintQueueError
{
    int code = 0;
    QString text;
    const char *call = nullptr;
};

// The print system the driver port swap works through. The platform's own
// (NativePrintQueueSystem) is used by default; tests put in their own.
class PrintQueueSystem
{
public:
    virtual ~PrintQueueSystem() = default;
    // False when the print system could not be asked; an empty list is a success.
    virtual bool listQueues(std::vector<PrintQueue> &queues, PrintQueueError *error) = 0;
    // Asks for one queue by name: *exists tells whether it is there. False
    // when the print system could not be asked.
    virtual bool queueExists(const QString &queue, bool *exists, PrintQueueError *error) = 0;
    // Points an existing queue at another device. Callers make sure the queue
    // exists: some print systems create a missing queue instead of failing.
    virtual bool setDeviceUri(const QString &queue, const QString &deviceUri, PrintQueueError *error) = 0;
    // How this system names devices; the platform's own rules unless a
    // system of another kind is put in (a recorded spooler in a test).
    virtual const QueueDeviceRules &deviceRules() const { return queuedevices::Native(); }
};

// CUPS on Linux (CupsPrintQueues.cpp), the spooler on Windows
// (SpoolerPrintQueues_win.cpp).
std::shared_ptr<PrintQueueSystem> NativePrintQueueSystem();
