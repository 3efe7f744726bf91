#pragma once

#include "SetRequest.h"

#include "NetworkRecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

struct SearchResults;

// What a setting comes to against one search, before anything is sent:
// the printer it is for, the values and the command, or why it is not
// sent. Pure, so set and set --batch are tested without a network.
namespace corvanectl {

// One listed printer, wired or wireless (its record's type code), with the
// interface it answered on.
struct ListedPrinter
{
    _PRINTER_NETWORK_INFO_ info;
    int interfaceIndex = 0;
};

// The search as discover lists it: wired printers first.
QList<ListedPrinter> ListOf(const SearchResults &results);

// The printers of the search by MAC text, and their addresses as the
// settings planned so far leave them.
struct SearchView
{
    QMap<QString, ListedPrinter> byMac;
    QMap<QString, QString> ipByMac;
};
SearchView ViewOf(const QList<ListedPrinter> &printers);

struct SettingPlan
{
    enum Kind { Send, Unchanged, NotFound, BadValue, AddressDoubt } kind = NotFound;
    QString reason;               // BadValue, AddressDoubt
    ListedPrinter target{};       // all but NotFound
    NetworkSettingValues values;  // Send
    QByteArray command;           // Send
};

// The rules of the configuration page for one printer: the values against
// the printer found, unchanged values, and the subnet mask and the address
// doubts that only force overrides. A setting to be sent takes its new manual address into
// the view, so that a later setting of the same batch is checked against it.
SettingPlan PlanSetting(const SetRequest &request, SearchView &view);

// The request without the values the printer already has, as the search
// shows them (a cell of a discover list left as it was): such a value asks
// for nothing, so a DHCP printer's own address in a list is no request for
// a manual one, and a system name the list shows is kept byte for byte.
SetRequest WithoutPrinterValues(const SetRequest &request, const _PRINTER_NETWORK_INFO_ &printer);

// Whether the request leaves every value as the printer has it.
bool AsksForNothing(const SetRequest &request);

} // namespace corvanectl
