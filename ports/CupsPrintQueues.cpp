#include "CupsPrintQueues.h"

#include <cups/cups.h>
#include <cups/ipp.h>
#include <cerrno>
#include <cstring>

namespace {

// ipp://localhost/printers/NAME, the address of one queue on the server.
bool queueUri(const QString &queue, char (&uri)[HTTP_MAX_URI], PrintQueueError *error)
{
    const QByteArray name = queue.toUtf8();
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                         name.constData())
        < HTTP_URI_STATUS_OK) {
        if (error)
            *error = {int(IPP_STATUS_ERROR_BAD_REQUEST), QStringLiteral("queue name does not make a valid URI")};
        return false;
    }
    return true;
}

// libcups would ask for a password on the controlling terminal when the
// server wants one: the window has no terminal, and the command line would
// stop mid-exchange waiting for it. Without the rights the change fails
// and the queue keeps its device, as for any other refusal.
const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

// A print server that takes the connection and then never answers (stopped,
// overloaded, a remote one gone) must not hold the exchange it surrounds for
// minutes: every request gets its own connection with bounded waits.
constexpr int CONNECT_TIMEOUT_MS = 5000;
constexpr double ANSWER_TIMEOUT_S = 5.0;

int giveUpWaiting(http_t *, void *)
{
    return 0;
}

// The outcome of one request: the server's status and words, or why there
// was no answer.
struct Outcome
{
    ipp_status_t status = IPP_STATUS_OK;
    QString text;
    bool failed() const { return status > IPP_STATUS_OK_EVENTS_COMPLETE; }
    void report(PrintQueueError *error) const
    {
        if (error)
            *error = {int(status), text};
    }
};

// Sends one request (which it always frees) and returns the answer, or null.
ipp_t *doRequest(ipp_t *request, const char *resource, Outcome *outcome)
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, CONNECT_TIMEOUT_MS,
                                nullptr);
    if (!http) {
        const int code = errno;
        ippDelete(request);
        *outcome = {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, QString::fromLocal8Bit(strerror(code))};
        return nullptr;
    }
    httpSetTimeout(http, ANSWER_TIMEOUT_S, giveUpWaiting, nullptr);
    ipp_t *response = cupsDoRequest(http, request, resource);
    *outcome = {cupsLastError(), QString::fromUtf8(cupsLastErrorString())};
    httpClose(http);
    return response;
}

bool isTrue(const char *text)
{
    return text && (!strcasecmp(text, "true") || !strcasecmp(text, "yes") || !strcmp(text, "1")
                    || !strcasecmp(text, "on"));
}

} // namespace

bool CupsPrintQueues::listQueues(std::vector<PrintQueue> &queues, PrintQueueError *error)
{
    queues.clear();
    cupsSetPasswordCB2(noPassword, nullptr);
    static const char *const requested[] = {"printer-name", "device-uri", "printer-type",
                                            "usb-unidir-default"};
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(sizeof requested / sizeof requested[0]), nullptr, requested);
    Outcome outcome;
    ipp_t *response = doRequest(request, "/", &outcome);
    if (!response || outcome.failed()) {
        ippDelete(response);
        // A server without queues answers "not found": that is an empty list.
        if (outcome.status == IPP_STATUS_ERROR_NOT_FOUND)
            return true;
        if (!response && !outcome.failed())
            outcome.status = IPP_STATUS_ERROR_INTERNAL;
        outcome.report(error);
        return false;
    }

    PrintQueue current;
    int type = 0;
    bool inPrinter = false;
    auto flush = [&]() {
        // Local queues only: remote and class entries have no device of their own.
        if (inPrinter && !current.name.isEmpty()
            && !(type & (CUPS_PRINTER_REMOTE | CUPS_PRINTER_CLASS | CUPS_PRINTER_DISCOVERED)))
            queues.push_back(current);
        current = PrintQueue();
        type = 0;
        inPrinter = false;
    };
    for (ipp_attribute_t *attr = ippFirstAttribute(response); attr;
         attr = ippNextAttribute(response)) {
        const char *name = ippGetName(attr);
        if (!name) {
            flush();
            continue;
        }
        if (ippGetGroupTag(attr) != IPP_TAG_PRINTER)
            continue;
        if (!inPrinter) {
            inPrinter = true;
            current.bidirectional = true;
        }
        if (!strcmp(name, "printer-name"))
            current.name = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        else if (!strcmp(name, "device-uri"))
            current.deviceUri = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        else if (!strcmp(name, "printer-type"))
            type = ippGetInteger(attr, 0);
        else if (!strcmp(name, "usb-unidir-default")) {
            // The usb backend talks one way only when this queue option is set.
            const ipp_tag_t tag = ippGetValueTag(attr);
            current.bidirectional = tag == IPP_TAG_BOOLEAN ? !ippGetBoolean(attr, 0)
                                                           : !isTrue(ippGetString(attr, 0, nullptr));
        }
    }
    flush();
    ippDelete(response);
    return true;
}

bool CupsPrintQueues::queueExists(const QString &queue, bool *exists, PrintQueueError *error)
{
    *exists = false;
    cupsSetPasswordCB2(noPassword, nullptr);
    char uri[HTTP_MAX_URI];
    if (!queueUri(queue, uri, error))
        return false;
    static const char *const requested[] = {"printer-name"};
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, requested);
    Outcome outcome;
    ippDelete(doRequest(request, "/", &outcome));
    if (outcome.status == IPP_STATUS_ERROR_NOT_FOUND)
        return true;
    if (outcome.failed()) {
        outcome.report(error);
        return false;
    }
    *exists = true;
    return true;
}

bool CupsPrintQueues::setDeviceUri(const QString &queue, const QString &deviceUri, PrintQueueError *error)
{
    cupsSetPasswordCB2(noPassword, nullptr);
    char uri[HTTP_MAX_URI];
    if (!queueUri(queue, uri, error))
        return false;
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr,
                 deviceUri.toUtf8().constData());
    Outcome outcome;
    ippDelete(doRequest(request, "/admin/", &outcome));
    if (outcome.failed()) {
        outcome.report(error);
        return false;
    }
    return true;
}


std::shared_ptr<PrintQueueSystem> NativePrintQueueSystem()
{
    return std::make_shared<CupsPrintQueues>();
}
