#pragma once

#include "PrintQueueSystem.h"

// Print queues of the CUPS server that libcups finds (CUPS_SERVER, client.conf
// or the local default). Uses only the queue list and queue modification
// requests, never device discovery, so nothing is sent onto the network.
// Never asks for a password: without the rights a change simply fails.
class CupsPrintQueues : public PrintQueueSystem
{
public:
    bool listQueues(std::vector<PrintQueue> &queues, PrintQueueError *error) override;
    bool queueExists(const QString &queue, bool *exists, PrintQueueError *error) override;
    bool setDeviceUri(const QString &queue, const QString &deviceUri, PrintQueueError *error) override;
};
