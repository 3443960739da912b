// The registered dialog templates written out, a line for the dialog and one for each item,
// for a record of the layouts.
#pragma once

#include "testkit/Uzorak.h"
#include "ui/DialogTemplate.h"

#include <cstdio>
#include <string>

namespace zapis_sablona
{
inline std::string Pravougaonik(const RECT& r)
{
    char s[64];
    std::snprintf(s, sizeof s, "at %ld,%ld %ldx%ld", (long)r.left, (long)r.top, (long)r.right,
                  (long)r.bottom);
    return s;
}

inline std::string Stil(DWORD stil, DWORD prosireni)
{
    char s[64];
    std::snprintf(s, sizeof s, "style=%08lx ex=%08lx", (unsigned long)stil, (unsigned long)prosireni);
    return s;
}

// The template of the id: its caption, styles, place and font, then its items in order.
inline std::string Zapis(int id)
{
    const ui::DialogTemplate* t = ui::FindDialogTemplate(id);
    if (!t) return "dialog " + std::to_string(id) + " missing\n";
    std::string z = "dialog " + std::to_string(id) + " \"" + uzorak::Utf8(t->caption) + "\" " +
                    Stil(t->style, t->exStyle) + " " + Pravougaonik(t->rect) + " font \"" +
                    uzorak::Utf8(t->fontName) + "\" " + std::to_string(t->fontSize) + "\n";
    for (const ui::DialogItem& i : t->items)
        z += "  " + uzorak::Utf8(i.className) + " " + std::to_string(i.id) + " \"" + uzorak::Utf8(i.text) +
             "\" " + Stil(i.style, i.exStyle) + " " + Pravougaonik(i.rect) + "\n";
    return z;
}
} // namespace zapis_sablona
