#pragma once

#include "CommandLine.h"

// Every corvanectl command's options, synopsis and help, in one table per
// command; the commands parse with them and the tests read them.
namespace corvanectl {

const CommandDefinition &DiscoverCommandDefinition();
const CommandDefinition &SetCommandDefinition();
const CommandDefinition &WlanReadDefinition();
const CommandDefinition &WlanWriteDefinition();
const CommandDefinition &WlanSurveyDefinition();
const CommandDefinition &WlanCertDefinition();
const CommandDefinition &WlanFieldsDefinition();
const CommandDefinition &CvnShowDefinition();
const CommandDefinition &DevicesCommandDefinition();
QList<const CommandDefinition *> AllCommandDefinitions();

// What "corvanectl wlan" and "corvanectl cvn" print without a sub-command.
QString WlanOverview();
QString CvnOverview();

} // namespace corvanectl
