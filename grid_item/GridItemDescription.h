#pragma once

#include <QString>
#include <QStringList>

// One item of a property grid as its builders describe it: what kind of
// value it holds, how it is shown and edited. The widget grid (controls) and
// the toolkit-free grids of the WLAN logic (wlan_model) share it, so an
// item travels from the logic to the screen unchanged.

enum class GridItemKind {
    Plain,       // text only, never edited
    DropDown,    // fixed option list, no typing
    MaskedText,  // typed in place through a mask
    Password,    // one '*' per character; edited in its dialog through its button
    Bss,         // SSID typed in place, plus a site-survey button
    IpAddress,   // edited in the IP address dialog (all three addresses at once)
    File,        // chosen in a file chooser through its button
};

// Whether an item of this kind has a "..." button.
constexpr bool GridItemHasButton(GridItemKind kind)
{
    return kind == GridItemKind::Password || kind == GridItemKind::Bss || kind == GridItemKind::IpAddress
        || kind == GridItemKind::File;
}

struct GridItemDescription
{
    int id = 0;
    GridItemKind kind = GridItemKind::Plain;
    QString label;
    QString value;
    QStringList options; // DropDown
    // MaskedText: one mask character per position, '*' any printable
    // character, 'd' a digit or a blank; the value never has more characters
    // than the mask has positions.
    QString mask;
    // Typing limit in UTF-8 bytes, in place (masked text, the SSID) or in
    // the password dialog: what the item's check accepts, its terminating
    // zero not counted; 0 = none.
    int maxLength = 0;
    QString description; // shown as the item's tool tip
};
