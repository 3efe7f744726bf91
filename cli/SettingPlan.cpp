/*
 * Decides what one request means for a printer the search found: send, leave alone or refuse with
 * a reason. ListOf and ViewOf turn the search results into maps keyed by MAC text, which
 * PlanSetting reads and, for a manual setting to be sent, updates. Because of that update,
 * requests planned against one view depend on their order. WithoutPrinterValues and AsksForNothing
 * serve requests that repeat what the printer already has, by clearing those values and telling
 * whether any are left.
 */
#include "SettingPlan.h"

#include "DiagnosticLog.h"
#include "NetworkSettingRules.h"
#include "SearchProcedure.h"

#include <cstring>

namespace corvanectl {

QList<ListedPrinter> ListOf(const SearchResults &results)
{
    QList<ListedPrinter> out;
    for (const _ETHERNET_INFO_ &e : results.m_searchEthernetInfo)
        out.append({MakePrinterNetworkInfo(e, QStringLiteral("wired")), e.byLocalNetworkInterface});
    for (const _WLAN_INFO_ &w : results.m_searchWLanInfo)
        out.append({MakePrinterNetworkInfo(w, QStringLiteral("wireless")), w.byLocalNetworkInterface});
    return out;
}

SearchView ViewOf(const QList<ListedPrinter> &printers)
{
    SearchView view;
    // Inserting replaces an earlier entry with the same MAC, so if a printer is listed twice the
    // later one stays; in the order of ListOf that is the wireless one.
    for (const ListedPrinter &l : printers) {
        view.byMac.insert(l.info.strMACAddress, l);
        view.ipByMac.insert(l.info.strMACAddress, l.info.strIPAddress);
    }
    return view;
}

SettingPlan PlanSetting(const SetRequest &request, SearchView &view)
{
    // A fresh plan says NotFound, so returning it as it is reports a printer missing from the
    // search.
    SettingPlan plan;
    const auto found = view.byMac.constFind(request.macKey);
    if (found == view.byMac.constEnd())
        return plan;
    plan.target = *found;
    const int type = plan.target.info.nPrinterNetworkType;
    // The target is filled in before the first refusal, so a caller can name the printer whatever
    // the outcome.
    if (!BuildSetValues(request, plan.target.info, &plan.values, &plan.reason)) {
        plan.kind = SettingPlan::BadValue;
        return plan;
    }
    if (IsSettingUnchanged(plan.target.info, type, plan.values)) {
        WriteLog("The data to be set is same");
        plan.kind = SettingPlan::Unchanged;
        return plan;
    }
    // A manual setting's mask is ones followed by zeros. The printer's own
    // mask counts too, as a port change sends it again; values that are all
    // unchanged went back above, unrefused. Another mask only with --force.
    if (!request.force && !plan.values.bDhcp && CheckSubnetMask(plan.values.Subnet) != SettingCheck::Ok) {
        plan.kind = SettingPlan::BadValue;
        plan.reason = QStringLiteral("%1 %2 cannot be used: a subnet mask is one or more 1 bits followed by 0 bits, "
                                     "such as 255.255.255.0 (--force sends anyway)")
                          .arg(request.mask ? QStringLiteral("the subnet mask") : QStringLiteral("the printer's own subnet mask"),
                               AddressText(plan.values.Subnet));
        return plan;
    }
    // A manual address two printers would share, or a gateway the printer
    // could not reach, is sent only when asked for with --force.
    if (!request.force && ManualAddressChanges(plan.target.info, plan.values)) {
        const NetworkSettingValues &v = plan.values;
        const QString owner = AddressOwner(v.Ip, view.ipByMac, request.macKey);
        if (!owner.isEmpty()) {
            plan.kind = SettingPlan::AddressDoubt;
            plan.reason = QStringLiteral("the printer %1 already uses %2").arg(owner, AddressText(v.Ip));
            return plan;
        }
        if (!GatewayInSubnet(v.Ip, v.Subnet, v.Gateway)) {
            plan.kind = SettingPlan::AddressDoubt;
            plan.reason = QStringLiteral("the gateway %1 is outside the subnet of %2 with the mask %3")
                              .arg(AddressText(v.Gateway), AddressText(v.Ip), AddressText(v.Subnet));
            return plan;
        }
    }
    // Reached only by a setting that will be sent, so refused ones leave the view alone. A printer
    // switched to DHCP keeps its old entry, since its next address is not known here.
    if (!plan.values.bDhcp)
        view.ipByMac.insert(request.macKey, AddressText(plan.values.Ip));
    plan.command = BuildSettingCommand(plan.target.info, type, plan.values);
    plan.kind = SettingPlan::Send;
    return plan;
}

SetRequest WithoutPrinterValues(const SetRequest &request, const _PRINTER_NETWORK_INFO_ &printer)
{
    SetRequest r = request;
    const bool wireless = printer.nPrinterNetworkType == QEL_WIRELESS_PRINTER;
    const _ETHERNET_INFO_ &e = printer.stEthernetInfo;
    const _WLAN_INFO_ &w = printer.stWLANInfo;
    const bool dhcp = (wireless ? w.Dhcp : e.Dhcp) != 0;
    if (r.wantDhcp && dhcp)
        r.wantDhcp = false;
    if (r.wantManual && !dhcp)
        r.wantManual = false;
    // An unset value is not the same as any field, so the resets below touch only values that were
    // given.
    const auto same = [](const std::optional<std::array<quint8, 4>> &value, const quint8 *field) {
        return value && std::memcmp(value->data(), field, 4) == 0;
    };
    if (same(r.ip, wireless ? w.Ip : e.Ip))
        r.ip.reset();
    if (same(r.mask, wireless ? w.Subnet : e.Subnet))
        r.mask.reset();
    if (same(r.gateway, wireless ? w.Gateway : e.Gateway))
        r.gateway.reset();
    if (r.port && *r.port == ReadBigEndian16(wireless ? w.Port : e.Port))
        r.port.reset();
    if (r.inactivity && *r.inactivity == ReadBigEndian16(wireless ? w.I_activeTime : e.I_activeTime))
        r.inactivity.reset();
    // The cell may be the name as discover --csv-raw wrote it, or as
    // --csv neutralised it: either is the printer's own name.
    if (r.name && (*r.name == printer.strSystemName || r.nameAsWritten == printer.strSystemName))
        r.name.reset();
    return r;
}

bool AsksForNothing(const SetRequest &r)
{
    // The MAC, force and nameAsWritten do not count: they change no value by themselves, and
    // nameAsWritten may still be set after the name was cleared.
    return !r.wantDhcp && !r.wantManual && !r.ip && !r.mask && !r.gateway && !r.port && !r.inactivity && !r.name;
}

} // namespace corvanectl
