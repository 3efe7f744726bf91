#include "SavedConfigurationCheck.h"

#include "CWlanConfigSession.h"
#include "MemoryPropertyGrid.h"
#include "NetworkRecords.h"
#include "NetworkSettingRules.h"
#include "SafeFile.h"
#include "SendableText.h"
#include "StringTable.h"
#include "WlanOptionTexts.h"
#include "WlanPropertyModel.h"

#include <cstring>

using namespace wlan;
using namespace wlanui;

namespace corvanectl {

namespace {

constexpr int kPortDefault = 9100;
constexpr int kPortMax = 32767;
constexpr int kReservedPorts[] = {21, 23, 25, 80, 443, 3318};
constexpr int kInactivityMax = 3600;

QString optionText(const ConfigField &f, int code)
{
    return code >= 0 && code < f.optionCount ? LoadResString(wlan::OptionTextId(f, code)) : QString();
}

QString codeWithText(const ConfigField &f, int code)
{
    const QString text = optionText(f, code);
    return text.isEmpty() ? QString::number(code) : QStringLiteral("%1 (%2)").arg(code).arg(text);
}

// The port as the page's item takes a typed number.
int clampedPort(int port)
{
    if (port <= 0)
        return kPortDefault;
    if (port > kPortMax)
        return kPortMax;
    for (int reserved : kReservedPorts)
        if (port == reserved)
            return kPortDefault;
    return port;
}

// A field check's message without the offending character of a secret
// ("PSK KEY VALUE ERROR (0x80, x)" names it).
QString withoutSecret(const ConfigField *f, const QString &message)
{
    if (!f || !f->secret)
        return message;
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
    if ((record.byNetworkMode == 2 && !target.m_bWifiDirect) || (record.byNetworkMode == 3 && !target.m_bSoftAP))
        fault("byNetworkMode",
              QStringLiteral("%1 is not offered by this printer").arg(codeWithText(*modeField, record.byNetworkMode)));

    // The page as it would show the file: building it puts the codes that
    // do not go together right; each one it changed is a fault.
    CWlanConfigSession page;
    page.m_bMPOSModel = target.m_bMPOSModel;
    page.m_bWifiDirect = target.m_bWifiDirect;
    page.m_bRfModeSelection = target.m_bRfModeSelection;
    page.m_bSoftAP = target.m_bSoftAP;
    page.m_bSNMPSupport = target.m_bSNMPSupport;
    page.m_SystemInfo = target.m_SystemInfo;
    page.m_ConfigurationInfo = record;
    page.m_ConfigurationInfoReceived = record;
    MemoryPropertyGrid grid1, grid2;
    WlanPropertyModel model(page, grid1, grid2);
    QStringList messages;
    model.SetMessageSink([&messages](const QString &text, MessageIcon) { messages << text; });
    model.BuildAll();
    const WLAN_ADVANCED_CONFIG_INFO &built = page.m_ConfigurationInfo;
    const QString modeText = codeWithText(*modeField, record.byNetworkMode);
    for (const char *name : {"byAuthentication", "byEncryption", "byIPConfigMode"}) {
        const ConfigField *f = FindConfigField(QLatin1String(name));
        const int was = bytes[f->offset];
        const int now = reinterpret_cast<const uint8_t *>(&built)[f->offset];
        if (was != now && was < f->optionCount)
            fault(name, QStringLiteral("%1 does not go with the WLAN mode %2 and the other security settings (the "
                                       "page would take %3)")
                            .arg(codeWithText(*f, was), modeText, codeWithText(*f, now)));
    }

    const auto shown = [&](int id) {
        PropertyGridAccess &g = model.GridOf(id);
        return g.HasItem(id) && g.IsShown(id) && g.IsEnabled(id);
    };
    if (shown(QEL_GROUP1_PROPERTY_ID_3) && (record.byAdhocChannel < 1 || record.byAdhocChannel > 14))
        fault("byAdhocChannel", QStringLiteral("channel %1 is not one of 1 to 14").arg(record.byAdhocChannel));
    if (shown(QEL_GROUP1_PROPERTY_ID_4)) {
        const QString channel = TextField(record.byP2P_Channel, sizeof record.byP2P_Channel);
        if (channel != QLatin1String("1") && channel != QLatin1String("6") && channel != QLatin1String("11"))
            fault("byP2P_Channel", QStringLiteral("the channel is not 1, 6 or 11"));
    }
    if (grid1.HasItem(QEL_GROUP3_PROPERTY_ID_5)) {
        const int port = U16Field(record.byPortNumber);
        if (clampedPort(port) != port)
            fault("byPortNumber", QStringLiteral("%1 is not a port the page takes (1 to %2, not %3; the page would "
                                                 "take %4)")
                                      .arg(port)
                                      .arg(kPortMax)
                                      .arg(QStringLiteral("21, 23, 25, 80, 443 or 3318"))
                                      .arg(clampedPort(port)));
    }
    if (grid1.HasItem(QEL_GROUP5_PROPERTY_ID_4) && U16Field(record.byIncativityTime) > kInactivityMax)
        fault("byIncativityTime", QStringLiteral("%1 seconds is more than %2 (the page would take %2)")
                                      .arg(U16Field(record.byIncativityTime))
                                      .arg(kInactivityMax));
    if (built.byIPConfigMode == 0 && CheckManualAddress(record.byIP) != SettingCheck::Ok)
        fault("byIP", QStringLiteral("%1 cannot be a printer's own address").arg(Ipv4Text(record.byIP)));

    // The page's field checks, item by item, for what it shows.
    struct Check
    {
        int id;
        bool (WlanPropertyModel::*validator)(const QString &);
    };
    const Check checks[] = {
        {QEL_GROUP1_PROPERTY_ID_1, &WlanPropertyModel::DataValidation4SSID},
        {QEL_GROUP1_PROPERTY_ID_5, &WlanPropertyModel::DataValidation4PinCode},
        {QEL_GROUP2_PROPERTY_ID_4, &WlanPropertyModel::DataValidation4PSKKey},
        {QEL_GROUP2_PROPERTY_ID_5, &WlanPropertyModel::DataValidation4WEPKey64bit},
        {QEL_GROUP2_PROPERTY_ID_6, &WlanPropertyModel::DataValidation4WEPKey128bit},
        {QEL_GROUP2_PROPERTY_ID_7, &WlanPropertyModel::DataValidation4EapID},
        {QEL_GROUP2_PROPERTY_ID_8, &WlanPropertyModel::DataValidation4EapPassword},
        {QEL_GROUP5_PROPERTY_ID_1, &WlanPropertyModel::DataValidation4SystemName},
        {QEL_GROUP5_PROPERTY_ID_2, &WlanPropertyModel::DataValidation4AdminID},
        {QEL_GROUP5_PROPERTY_ID_3, &WlanPropertyModel::DataValidation4AdminPW},
        {QEL_GROUP7_PROPERTY_ID_1, &WlanPropertyModel::DataValidation4ReadCommunityName},
        {QEL_GROUP7_PROPERTY_ID_2, &WlanPropertyModel::DataValidation4WriteCommunityName},
        {QEL_GROUP7_PROPERTY_ID_3, &WlanPropertyModel::DataValidation4TrapCommunityName},
        {QEL_GROUP7_PROPERTY_ID_4, &WlanPropertyModel::DataValidation4TrapIPAddress},
    };
    for (const Check &c : checks) {
        // The EAP password is checked when the page offers it, as at a save.
        PropertyGridAccess &g = model.GridOf(c.id);
        const bool grid2 = c.id >= kFirstGrid2ItemId;
        if (!g.HasItem(c.id) || !g.IsShown(c.id) || (grid2 && !g.IsEnabled(c.id)))
            continue;
        messages.clear();
        if (!(model.*c.validator)(g.Value(c.id))) {
            const char *name = WlanPropertyModel::FieldNameOf(c.id);
            fault(name, withoutSecret(FindConfigField(QLatin1String(name)), messages.join(QStringLiteral("; "))));
        }
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace corvanectl
