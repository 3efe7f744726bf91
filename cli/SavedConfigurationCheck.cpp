/*
 * Judges a stored WLAN record against the printer's capabilities and the page's rules, and returns
 * one "field: reason" text per fault. The checks run from raw bytes to meaning: texts and option
 * codes first, then the mode, then codes that must fit together, then the values of items the page
 * would show. The whole record takes part, but only faults in the fields the caller lists are
 * reported. The record itself is never changed; corrections are made on a copy and compared with
 * it.
 */
#include "SavedConfigurationCheck.h"

#include "CWlanConfigSession.h"
#include "SafeFile.h"
#include "SendableText.h"
#include "StringTable.h"
#include "WlanItemIds.h"
#include "WlanOptionTexts.h"
#include "WlanRules.h"

#include <cstring>

using namespace wlan;
using namespace wlanui;

namespace corvanectl {

namespace {

QString optionText(const ConfigField &f, int code)
{
    // A code outside the options gives an empty text, which makes codeWithText show the bare
    // number.
    return code >= 0 && code < f.optionCount ? LoadResString(wlan::OptionTextId(f, code)) : QString();
}

QString codeWithText(const ConfigField &f, int code)
{
    const QString text = optionText(f, code);
    return text.isEmpty() ? QString::number(code) : QStringLiteral("%1 (%2)").arg(code).arg(text);
}

// A field check's message without the offending character of a secret
// ("PSK KEY VALUE ERROR (0x80, x)" names it).
QString withoutSecret(const ConfigField *f, const QString &message)
{
    if (!f || !f->secret)
        return message;
    // The message is cut at " (0x" if present, otherwise at the first " (" when two bracketed
    // parts follow each other. "PSK KEY VALUE ERROR (0x80, x)" keeps "PSK KEY VALUE ERROR" and
    // gets the neutral ending.
    const qsizetype detail = message.indexOf(QLatin1String(" (0x"));
    if (detail < 0 && !message.contains(QLatin1String(") (")))
        return message;
    const qsizetype cut = detail >= 0 ? detail : message.indexOf(QLatin1String(" ("));
    return message.left(cut) + QStringLiteral(" (a character the key does not take)");
}

} // namespace

QStringList CheckSavedConfiguration(const CWlanConfigSession &target, const WLAN_ADVANCED_CONFIG_INFO &record,
                                    const QStringList &fields)
{
    QStringList faults;
    const auto fromFile = [&](const char *name) { return fields.contains(QLatin1String(name)); };
    // Filtering by field happens here, so the checks below can call it without asking whether the
    // file gave the value.
    const auto fault = [&](const char *name, const QString &reason) {
        if (fromFile(name))
            faults << QStringLiteral("%1: %2").arg(QLatin1String(name), reason);
    };
    const auto *bytes = reinterpret_cast<const uint8_t *>(&record);

    // Every text the file gives, shown on the page or not, goes out: UTF-8
    // without control characters. Codes must name one of their options.
    for (const ConfigField &f : ConfigFields()) {
        const uint8_t *p = bytes + f.offset;
        if (f.kind == FieldKind::Text || f.kind == FieldKind::PinText) {
            int n = 0;
            // The width is tested before the byte is read: a text that fills its field has no
            // terminating zero.
            while (n < f.width && p[n] != 0)
                ++n;
            const QString text = safefile::DecodeName(QByteArray(reinterpret_cast<const char *>(p), n));
            if (const QString problem = SendableTextProblem(text); !problem.isEmpty())
                fault(f.name, QStringLiteral("the text ") + problem);
        } else if (f.kind == FieldKind::Option && *p >= f.optionCount) {
            fault(f.name, QStringLiteral("code %1 is not one of its options (0 to %2)").arg(*p).arg(f.optionCount - 1));
        }
    }
    const ConfigField *modeField = FindConfigField(QStringLiteral("byNetworkMode"));
    const WlanCapabilities caps = CapabilitiesOf(target);
    // A mode code beyond the options is not looked up in the capabilities.
    if (record.byNetworkMode < modeField->optionCount && !ModeOffered(record.byNetworkMode, caps))
        fault("byNetworkMode",
              QStringLiteral("%1 is not offered by this printer").arg(codeWithText(*modeField, record.byNetworkMode)));

    // The record as the page would show it: the codes that do not go
    // together are put right; each one that changed is a fault.
    WLAN_ADVANCED_CONFIG_INFO built = record;
    // Only the copy is normalised; record keeps the stored codes for the comparison below.
    NormaliseStoredRecord(built);
    const QString modeText = codeWithText(*modeField, record.byNetworkMode);
    for (const char *name : {"byAuthentication", "byEncryption", "byIPConfigMode"}) {
        const ConfigField *f = FindConfigField(QLatin1String(name));
        const int was = bytes[f->offset];
        const int now = reinterpret_cast<const uint8_t *>(&built)[f->offset];
        // A stored 2 that became 1 is a fault here, provided 2 is one of the options. Codes out of
        // range are left to the option check above.
        if (was != now && was < f->optionCount)
            fault(name, QStringLiteral("%1 does not go with the WLAN mode %2 and the other security settings (the "
                                       "page would take %3)")
                            .arg(codeWithText(*f, was), modeText, codeWithText(*f, now)));
    }

    // Visibility follows the corrected copy, while the values tested below are the stored ones. An
    // item the page would hide is not judged, whatever its bytes hold.
    const auto shown = [&](int id) { return ItemShown(id, built, caps); };
    if (shown(QEL_GROUP1_PROPERTY_ID_3) && !IsAdhocChannel(record.byAdhocChannel))
        fault("byAdhocChannel", QStringLiteral("channel %1 is not one of %2 to %3")
                                    .arg(record.byAdhocChannel)
                                    .arg(kAdhocChannelLowest)
                                    .arg(kAdhocChannelHighest));
    if (shown(QEL_GROUP1_PROPERTY_ID_4) && !IsP2pChannel(TextField(record.byP2P_Channel, sizeof record.byP2P_Channel)))
        fault("byP2P_Channel", QStringLiteral("the channel is not 1, 6 or 11"));
    if (shown(QEL_GROUP3_PROPERTY_ID_5)) {
        const int port = U16Field(record.byPortNumber);
        // TypedPort gives the port the page would take for a typed one, so any difference means
        // the stored port is refused. The same comparison serves the inactivity time below.
        if (TypedPort(port) != port)
            fault("byPortNumber", QStringLiteral("%1 is not a port the page takes (1 to %2, not %3; the page would "
                                                 "take %4)")
                                      .arg(port)
                                      .arg(QEL_PORT_MAX)
                                      .arg(ReservedPortChoices())
                                      .arg(TypedPort(port)));
    }
    if (shown(QEL_GROUP5_PROPERTY_ID_4)) {
        const int seconds = U16Field(record.byIncativityTime);
        if (TypedInactivityTime(seconds) != seconds)
            fault("byIncativityTime", QStringLiteral("%1 seconds is more than %2 (the page would take %2)")
                                          .arg(seconds)
                                          .arg(QEL_INACTIVITY_MAX));
    }
    // The address matters only while the corrected byIPConfigMode is 0; under other codes it is
    // not looked at.
    if (built.byIPConfigMode == 0 && IsUnusableOwnAddress(record.byIP))
        fault("byIP", QStringLiteral("%1 cannot be a printer's own address").arg(Ipv4Text(record.byIP)));

    // The text checks of the items the page shows for the record, on the
    // texts it would show. The SNMP items are checked only where they can
    // be edited; the EAP password whenever the page offers it, as at a save.
    const bool snmp = SnmpItemsOffered(record, caps.snmp);
    for (int id = kFirstItemId; id <= kLastItemId; ++id) {
        // Ids from kFirstGrid2ItemId on also need the SNMP items to be offered, even if they are
        // shown.
        if (!HasTextCheck(id) || !shown(id) || (id >= kFirstGrid2ItemId && !snmp))
            continue;
        const TextVerdict verdict = CheckItemText(id, StoredItemText(record, id), caps.mpos);
        if (!verdict.accepted) {
            const char *name = FieldNameOf(id);
            // The verdict's message may quote a character of the key, so it passes through
            // withoutSecret before it is stored.
            fault(name, withoutSecret(FindConfigField(QLatin1String(name)), verdict.message));
        }
    }
    // Only identical texts are merged; a field that fails two checks for different reasons keeps
    // both.
    faults.removeDuplicates();
    return faults;
}

} // namespace corvanectl
