#pragma once

#include "CommandLine.h"
#include "NetworkRecords.h"

#include <QMap>
#include <QString>

#include <array>
#include <optional>

// corvanectl set in three steps: parse the arguments and check what can be
// checked without a printer (ParseSetArguments), then check the request
// against the printer that answered and work out the values to send
// (BuildSetValues), then send (the command itself). The field rules are
// NetworkSettingRules.h's, as on the configuration page; here a value out
// of range is refused, never clamped.
namespace corvanectl {

// What was asked for; unset fields keep the printer's values.
struct SetRequest
{
    quint8 mac[6] = {};
    QString macKey;               // "00:1A:2B:3C:4D:5E"
    bool wantDhcp = false;
    bool wantManual = false;
    std::optional<std::array<quint8, 4>> ip, mask, gateway;
    std::optional<quint16> port;
    std::optional<quint16> inactivity;
    std::optional<QString> name;
    std::optional<QString> nameAsWritten; // set --batch: the cell before a leading ' was dropped
    bool force = false;           // send despite a taken address, a foreign gateway or a refused mask
};

struct SetParse
{
    CommandLine::Outcome outcome = CommandLine::Outcome::Run;
    QString error;                // for UsageError
    bool withHelp = false;        // the error is one of syntax: the help follows it
    QString helpText;             // for Help
    SetRequest request;           // for Run, one printer
    QString batchFile;            // for Run with --batch: the printers and values come from this file
    bool check = false;           // --check: check (every row of a batch), send nothing
    bool json = false;            // --json: the outcome as a JSON object (a batch: an array, one per row)
};

SetParse ParseSetArguments(const QStringList &args);

// The options that set a value (all but --force and the batch's own), in
// the order they are checked.
const QStringList &SetValueOptions();

// One setting's MAC text and options by name ("port" -> "9101"; a flag
// such as "dhcp" with any value), as the command line or a row of a batch
// file gives them, checked with the rules above. False with the message of
// the first fault. The request's force stays false.
bool ParseSetOptions(const QString &macText, const QMap<QString, QString> &options, SetRequest *request,
                     QString *error);

// The values for the printer found (its record and type code as the search
// listed them), or false and the message of a usage error.
bool BuildSetValues(const SetRequest &request, const _PRINTER_NETWORK_INFO_ &printer,
                    NetworkSettingValues *values, QString *error);

} // namespace corvanectl
