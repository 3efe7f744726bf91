#include "SpoolerPrintQueues.h"
#include "SystemErrorText.h"

#include <windows.h>
#include <winspool.h>

#include <string>

namespace {

void fail(PrintQueueError *error, const char *call, DWORD code)
{
    if (error)
        *error = {int(code), SystemErrorText(code), call};
}

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

class Printer
{
public:
    Printer() = default;
    ~Printer()
    {
        if (m_handle)
            ClosePrinter(m_handle);
    }
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // Access as OpenPrinter takes it; false with GetLastError set.
    bool open(const QString &name, ACCESS_MASK access)
    {
        std::wstring printer = wide(name);
        PRINTER_DEFAULTSW defaults {nullptr, nullptr, access};
        return OpenPrinterW(printer.data(), &m_handle, &defaults) != 0;
    }
    HANDLE handle() const { return m_handle; }

private:
    HANDLE m_handle = nullptr;
};

// A level-2 answer: asks for the size, then fetches; again when the
// answer grew in between. False with the error code.
template <typename Call>
bool fetch(Call call, std::vector<BYTE> *buffer, DWORD *code)
{
    DWORD needed = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (call(buffer->empty() ? nullptr : buffer->data(), DWORD(buffer->size()), &needed))
            return true;
        const DWORD error = GetLastError();
        if (error != ERROR_INSUFFICIENT_BUFFER || needed <= buffer->size()) {
            *code = error;
            return false;
        }
        buffer->assign(needed, 0);
    }
    *code = ERROR_INSUFFICIENT_BUFFER;
    return false;
}

} // namespace

bool SpoolerPrintQueues::listQueues(std::vector<PrintQueue> &queues, PrintQueueError *error)
{
    queues.clear();
    std::vector<BYTE> buffer;
    DWORD returned = 0;
    DWORD code = 0;
    const bool listed = fetch(
        [&](BYTE *data, DWORD size, DWORD *needed) {
            return EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, data, size, needed, &returned) != 0;
        },
        &buffer, &code);
    if (!listed) {
        fail(error, "EnumPrinters", code);
        return false;
    }
    // No queue: the first call succeeds with nothing to fetch.
    if (buffer.empty())
        return true;
    const auto *printers = reinterpret_cast<const PRINTER_INFO_2W *>(buffer.data());
    for (DWORD i = 0; i < returned; ++i) {
        const PRINTER_INFO_2W &info = printers[i];
        if (!info.pPrinterName)
            continue;
        PrintQueue queue;
        queue.name = QString::fromWCharArray(info.pPrinterName);
        queue.deviceUri = info.pPortName ? QString::fromWCharArray(info.pPortName) : QString();
        queue.bidirectional = (info.Attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI) != 0;
        queues.push_back(queue);
    }
    return true;
}

bool SpoolerPrintQueues::queueExists(const QString &queue, bool *exists, PrintQueueError *error)
{
    *exists = false;
    Printer printer;
    if (printer.open(queue, PRINTER_ACCESS_USE)) {
        *exists = true;
        return true;
    }
    const DWORD code = GetLastError();
    if (code == ERROR_INVALID_PRINTER_NAME)
        return true;
    fail(error, "OpenPrinter", code);
    return false;
}

bool SpoolerPrintQueues::setDeviceUri(const QString &queue, const QString &port, PrintQueueError *error)
{
    Printer printer;
    if (!printer.open(queue, PRINTER_ALL_ACCESS)) {
        fail(error, "OpenPrinter", GetLastError());
        return false;
    }
    std::vector<BYTE> buffer;
    DWORD code = 0;
    const bool read = fetch(
        [&](BYTE *data, DWORD size, DWORD *needed) { return GetPrinterW(printer.handle(), 2, data, size, needed) != 0; },
        &buffer, &code);
    if (!read || buffer.size() < sizeof(PRINTER_INFO_2W)) {
        fail(error, "GetPrinter", read ? DWORD(ERROR_INVALID_DATA) : code);
        return false;
    }
    auto *info = reinterpret_cast<PRINTER_INFO_2W *>(buffer.data());
    std::wstring portName = wide(port);
    info->pPortName = portName.data();
    // Without a security descriptor SetPrinter leaves the queue's own alone.
    info->pSecurityDescriptor = nullptr;
    if (!SetPrinterW(printer.handle(), 2, buffer.data(), 0)) {
        fail(error, "SetPrinter", GetLastError());
        return false;
    }
    return true;
}

std::shared_ptr<PrintQueueSystem> NativePrintQueueSystem()
{
    return std::make_shared<SpoolerPrintQueues>();
}
