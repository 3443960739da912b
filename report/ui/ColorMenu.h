// The colour menu of the page header editor: 17 owner-drawn entries, a swatch and a blank text
// each, and the information context it measures them with.
#pragma once

#include "gfx/CDC.h"
#include "ui/OwnerDrawMenu.h"

// A device context over an information context: it measures; what it draws is seen nowhere.
class CDisplayIC : public CDC
{
};

class CColorMenu : public COwnerDrawMenu
{
public:
    static constexpr UINT kPrva = 25009;
    static constexpr UINT kPoslednja = 25025;

    // The popup with its entries, ids kPrva to kPoslednja.
    CColorMenu();

    // Ids up to 25024: entries of the stock default palette in menu order (black, dark red,
    // dark green, dark yellow, dark blue, dark magenta, dark cyan, dark grey, light grey, red,
    // green, yellow, blue, magenta, cyan, white); 25025 and an entry that cannot be read: the
    // window text colour.
    static COLORREF GetColor(UINT id);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;
};
