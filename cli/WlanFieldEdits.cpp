/*
 * Turns FIELD=VALUE assignments and the name of a surveyed network into edits of two in-memory
 * property grids, then lets the page's model react to them. Apply resolves a field to the item
 * currently shown, and editItem checks the value by that item's kind before handing it to the
 * model. The model's messages arrive through a sink in m_messages, which editItem, ApplyNetwork
 * and Finish clear before calling the model and turn into error text afterwards. Build comes
 * first, because the edits look items up in the grids; Finish comes last, because it validates
 * what the edits left behind.
 */
#include "WlanFieldEdits.h"

#include "CWlanConfigSession.h"
#include "PrintableText.h"
#include "SendableText.h"
#include "StringTable.h"
#include "WlanOptionTexts.h"
#include "WlanRecords.h"
#include "WlanRules.h"

using namespace wlanui;

namespace corvanectl {

namespace {

// Items that show a record field; the WEP key has one item per key length,
// of which at most one is shown.
QList<int> itemsOf(const QString &field)
{
    QList<int> ids;
    for (int id = kFirstItemId; id <= kLastItemId; ++id) {
        const char *name = FieldNameOf(id);
        // FieldNameOf gives null for an id without a record field, so the pointer is tested before
        // the comparison.
        if (name && field == QLatin1String(name))
            ids << id;
    }
    return ids;
}

// Why the item's in-place mask does not admit the value: too long, or the
// first character it does not take ('d' places take digits and blanks).
// The value of a secret field is not repeated.
QString maskRefusal(const QString &field, const QString &mask, const QString &value)
{
    // A field missing from the table counts as not secret, so its value is quoted in the message.
    const wlan::ConfigField *f = wlan::FindConfigField(field);
    const bool secret = f && f->secret;
    const QString shown = secret ? QString() : QStringLiteral(" '%1'").arg(PrintableText(value));
    const bool digitsOnly = !mask.contains(u'*');
    // The length has to be settled first: the loop below reads mask.at(i) for each index of the
    // value and would run past a shorter mask.
    if (value.size() > mask.size())
        return QStringLiteral("%1 takes at most %2 %3 (the value%4 has %5)")
            .arg(field)
            .arg(mask.size())
            .arg(digitsOnly ? QStringLiteral("digits") : QStringLiteral("characters"), shown)
            .arg(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const bool digitPlace = mask.at(i) == u'd';
        // Positions are reported from 1. With mask "d**" and value "x1", index 0 is a digit place
        // holding 'x', so the text names position 1 and adds "(a digit first)"; a mask without '*'
        // gets "(digits only)" instead.
        if ((digitPlace && !(c == u' ' || (c >= u'0' && c <= u'9'))) || (!digitPlace && !c.isPrint()))
            return QStringLiteral("%1 does not take %2 at position %3 of the value%4%5")
                .arg(field, secret ? QStringLiteral("a character") : QStringLiteral("'%1'").arg(PrintableText(QString(c))))
                .arg(i + 1)
                .arg(shown,
                     digitPlace ? (digitsOnly ? QStringLiteral(" (digits only)") : QStringLiteral(" (a digit first)"))
                                : QString());
    }
    // Reached when MaskAdmits refused the value but neither its length nor a single character
    // explains it.
    return QStringLiteral("%1 does not take the value%2").arg(field, shown);
}

} // namespace

WlanFieldEditor::WlanFieldEditor(CWlanConfigSession &session)
    : m_session(session), m_model(session, m_grid1, m_grid2)
{
    // The lambda holds this editor's address, so the model must not outlive the editor or be used
    // from a copy of it.
    m_model.SetMessageSink([this](const QString &text, MessageIcon) { m_messages << text; });
}

QStringList WlanFieldEditor::SettableFields()
{
    QStringList names;
    for (const wlan::ConfigField &f : wlan::ConfigFields()) {
        if (!itemsOf(QLatin1String(f.name)).isEmpty())
            names << QLatin1String(f.name);
    }
    return names;
}

void WlanFieldEditor::Build() { m_model.BuildAll(); }

QString WlanFieldEditor::takeMessages()
{
    const QString text = m_messages.join(QStringLiteral("; "));
    m_messages.clear();
    return text;
}

bool WlanFieldEditor::Apply(const QString &assignment, QString *error)
{
    // Only the first '=' splits, so "A=b=c" sets A to "b=c". "A=" passes an empty value on, while
    // "=b" (index 0) and text without '=' (index -1) are refused.
    const qsizetype eq = assignment.indexOf(u'=');
    if (eq <= 0) {
        *error = QStringLiteral("--set needs FIELD=VALUE, not '%1'").arg(assignment);
        return false;
    }
    const QString field = assignment.left(eq);
    const QString value = assignment.mid(eq + 1);
    if (const QString problem = SendableTextProblem(value); !problem.isEmpty()) {
        *error = QStringLiteral("%1: the value %2").arg(PrintableText(field), problem);
        return false;
    }
    const QList<int> ids = itemsOf(field);
    if (ids.isEmpty()) {
        *error = wlan::FindConfigField(field)
                     ? QStringLiteral("%1 has no place on the WLAN page and cannot be set").arg(field)
                     : QStringLiteral("unknown field '%1' (the names are those of wlan read --json)").arg(field);
        return false;
    }
    // The first item that exists and is shown takes the edit. Which one that is can change after
    // an earlier edit, so the order of assignments matters.
    for (int id : ids) {
        PropertyGridAccess &g = m_model.GridOf(id);
        if (g.HasItem(id) && g.IsShown(id))
            return editItem(id, field, value, error);
    }
    *error = QStringLiteral("%1 is not shown on the WLAN page with this configuration, so it cannot be set")
                 .arg(field);
    return false;
}

bool WlanFieldEditor::editItem(int id, const QString &field, const QString &value, QString *error)
{
    // Item ids are split between the grids at kFirstGrid2ItemId.
    MemoryPropertyGrid &g = id >= kFirstGrid2ItemId ? m_grid2 : m_grid1;
    if (!g.IsEnabled(id)) {
        *error = QStringLiteral("%1 cannot be changed with this configuration (the page shows it greyed)").arg(field);
        return false;
    }
    // Left-over messages would make the check after the switch refuse an edit that went through.
    m_messages.clear();
    // A copy, so the kind tested after the switch is the one the edit started with, whatever the
    // model does to the grid meanwhile.
    const ItemSpec spec = g.Spec(id);
    switch (spec.kind) {
    case ItemKind::DropDown: {
        // The option's text, or the code --json prints.
        int position = g.Options(id).indexOf(value);
        // A code is never used as a list position, as the list may offer only some of the options.
        // For a switch field, "1" becomes the text of SwitchTextId(1), and that text is then
        // looked up among the options offered.
        if (position < 0) {
            bool numeric = false;
            const int code = value.toInt(&numeric);
            const wlan::ConfigField *f = wlan::FindConfigField(field);
            QString text;
            if (numeric && f && f->kind == wlan::FieldKind::Option && code >= 0 && code < f->optionCount)
                text = LoadResString(wlan::OptionTextId(*f, code));
            else if (numeric && f && f->kind == wlan::FieldKind::Switch && (code == 0 || code == 1))
                text = LoadResString(wlan::SwitchTextId(uint8_t(code)));
            // An empty text means no code matched; it must not be searched for, or it could hit a
            // blank option.
            position = text.isEmpty() ? -1 : g.Options(id).indexOf(text);
        }
        if (position < 0) {
            *error = QStringLiteral("%1 does not offer '%2' here (it offers: %3)")
                         .arg(field, value, g.Options(id).join(QStringLiteral(", ")));
            return false;
        }
        // As in the grid: picking the option already shown changes nothing.
        if (g.Options(id).at(position) == g.Value(id))
            return true;
        // The grid gets the new choice before the model is told, since OnPropertyChanged receives
        // only the id.
        g.Choose(id, position);
        m_model.OnPropertyChanged(id);
        break;
    }
    case ItemKind::MaskedText:
        if (!MaskAdmits(spec.mask, value)) {
            *error = maskRefusal(field, spec.mask, value);
            return false;
        }
        // The mask counts characters, this limit UTF-8 bytes: 20 times "ü" is 20 characters but 40
        // bytes, too many for a limit of 32. A value the item already holds is exempt and ends as
        // an unchanged edit below.
        if (spec.maxLength > 0 && value.toUtf8().size() > spec.maxLength && value != g.Value(id)) {
            *error = QStringLiteral("%1 takes at most %2 bytes (UTF-8)").arg(field).arg(spec.maxLength);
            return false;
        }
        if (value == g.Value(id))
            return true;
        g.SetValue(id, value);
        m_model.OnPropertyChanged(id);
        break;
    case ItemKind::Bss:
        if (value == g.Value(id))
            return true;
        g.SetValue(id, value);
        m_model.OnPropertyChanged(id);
        break;
    case ItemKind::Password:
        // A maxLength of 0 means no limit is checked here.
        if (spec.maxLength > 0 && value.toUtf8().size() > spec.maxLength) {
            *error = QStringLiteral("%1 takes at most %2 bytes (UTF-8)").arg(field).arg(spec.maxLength);
            return false;
        }
        m_model.ApplyPasswordDialogResult(id, value);
        break;
    case ItemKind::IpAddress: {
        Address a{};
        if (!wlan::SetIpv4(a.data(), value)) {
            *error = QStringLiteral("%1 needs an address like 192.168.0.10, not '%2'").arg(field, value);
            return false;
        }
        // The model takes all three addresses at once, so the other two are passed back as they
        // stand. The index relies on the address items having consecutive ids:
        // QEL_GROUP3_PROPERTY_ID_2 replaces entry 0, the next id entry 1.
        Address addresses[3] = {m_model.SharedAddress(0), m_model.SharedAddress(1), m_model.SharedAddress(2)};
        addresses[id - QEL_GROUP3_PROPERTY_ID_2] = a;
        m_model.ApplyIpDialogResult(id, addresses[0], addresses[1], addresses[2]);
        break;
    }
    case ItemKind::Plain:
    case ItemKind::File:
        *error = QStringLiteral("%1 cannot be set").arg(field);
        return false;
    }
    // Any message from the model during the edit counts as a refusal.
    if (!m_messages.isEmpty()) {
        *error = QStringLiteral("%1: %2").arg(field, takeMessages());
        return false;
    }
    const bool typed = spec.kind == ItemKind::MaskedText || spec.kind == ItemKind::Bss;
    // Reading the item back shows whether the model altered typed text: if "0500" is now held as
    // "500", the edit succeeds and a note gives both.
    if (typed && g.Value(id) != value) {
        const wlan::ConfigField *f = wlan::FindConfigField(field);
        if (f && f->secret && !m_showSecrets)
            m_notes << QStringLiteral("%1: the value given was taken cleaned (blanks dropped; --show-secrets shows it)")
                           .arg(field);
        else
            m_notes << QStringLiteral("%1: '%2' was taken as '%3'").arg(field, value, g.Value(id));
    }
    return true;
}

bool WlanFieldEditor::ApplyNetwork(const QString &ssid, QString *error)
{
    int best = -1;
    // Bounded by the array's capacity as well as by the reported count.
    for (int i = 0; i < m_session.m_nNumBSSInfo && i < wlan::BSS_MAX_ENTRIES; ++i) {
        const BSS_INFO &e = m_session.m_BSSInfo[i];
        if (wlan::TextField(e.bySSID, sizeof e.bySSID) != ssid)
            continue;
        // Strictly greater, so the earlier entry wins a tie: strengths 40, 60, 60 pick index 1.
        if (best < 0 || wlan::BssRssi(e) > wlan::BssRssi(m_session.m_BSSInfo[best]))
            best = i;
    }
    if (best < 0) {
        *error = QStringLiteral("the survey found no network named '%1'").arg(ssid);
        return false;
    }
    m_messages.clear();
    const bool applied = m_model.UpdateCurrentConfiguration(best);
    if (!applied && !m_messages.isEmpty()) {
        *error = QStringLiteral("network '%1': %2").arg(ssid, takeMessages());
        return false;
    }
    // The model refused without a message, so the reason is built from the entry's own mode and
    // security.
    if (!applied) {
        const BSS_INFO &e = m_session.m_BSSInfo[best];
        *error = QStringLiteral("network '%1' (%2, %3) cannot be applied: only Infrastructure or Adhoc networks "
                                "with a security the list names, and no WPA for Adhoc")
                     .arg(ssid, QString::fromUtf8(wlan::BssNetworkModeText(e.byNetworkMode)),
                          QString::fromUtf8(wlan::BssSecurityText(e.bySecurity)));
        return false;
    }
    // A message fails the call even when the model reports the network as applied.
    if (!m_messages.isEmpty()) {
        *error = QStringLiteral("network '%1': %2").arg(ssid, takeMessages());
        return false;
    }
    return true;
}

bool WlanFieldEditor::Finish(QString *error)
{
    m_messages.clear();
    // The second group is not checked once the first fails, so the message and RefusedItem belong
    // to the first failure.
    if (!m_model.DataValidation4Group1() || !m_model.DataValidation4Group2()) {
        // Named as the edits name it: a key shown for a new security is
        // checked here without having been given.
        const char *field = FieldNameOf(m_model.RefusedItem());
        *error = field ? QStringLiteral("%1: %2").arg(QLatin1String(field), takeMessages()) : takeMessages();
        return false;
    }
    // Runs only after both groups pass, so a refused configuration never gets this far.
    m_model.SetConfigInformationToSend();
    return true;
}

} // namespace corvanectl
