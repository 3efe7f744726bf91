#pragma once

#include "WlanRecords.h"

#include <QString>
#include <QStringList>

class CWlanConfigSession;

// wlan write --from: a saved configuration is checked with the WLAN page's
// rules before it goes to a printer, since a file with a good checksum
// may still hold values no module can take (all 0xFF, all zero, edited by
// hand): codes outside their option lists or not offered with the chosen
// mode, numbers the page would clamp, addresses that cannot be used,
// texts that are not UTF-8 or hold control characters, and what the
// page's field checks refuse for the items it shows.
namespace corvanectl {

// The faults of 'record', one "FIELD: reason" each, for the named fields
// only (those that come from the file); empty when it may be written. The
// rules (WlanRules) are asked as for the printer 'target' describes (its
// model, its capabilities), on the record alone. Values of secret fields
// are not repeated.
QStringList CheckSavedConfiguration(const CWlanConfigSession &target, const WLAN_ADVANCED_CONFIG_INFO &record,
                                    const QStringList &fields);

} // namespace corvanectl
