// A dialog's template built control by control: the controls in the order they are added, the
// group boxes after them, then registered in a module.
#pragma once

#include "command/CommandApi.h"
#include "ui/Controls.h"
#include "ui/DialogTemplate.h"

#include <vector>

class COMMAND_API CSablonDijaloga
{
public:
    // sirinaPolja is the width of an edit that gives none.
    CSablonDijaloga(int id, wchar_t const* naslov, int sirina, int visina, int sirinaPolja);

    void G(wchar_t const* tekst, int x, int y, int w, int h);
    void D(int id, wchar_t const* tekst, int x, int y, int w, int h = 14, DWORD vidljiv = WS_VISIBLE);
    void C(int id, wchar_t const* tekst, int x, int y, int w, DWORD stil = BS_3STATE);
    void E(int id, int x, int y, int w = 0, DWORD vidljiv = WS_VISIBLE);
    void S(int id, wchar_t const* tekst, int x, int y, int w, DWORD vidljiv = WS_VISIBLE);
    void K(int id, int x, int y, int w, DWORD stil = CBS_DROPDOWNLIST);
    // A bordered edit in which a preview draws.
    void P(int id, int x, int y, int w, int h);
    // Any other control.
    void Dodaj(ui::DialogItem const& stavka) { m_sablon.items.push_back(stavka); }

    // The hidden default button idDef without an action, OK at x, y and Cancel beside it, then
    // the group boxes; the template registered in the module.
    void Registruj(HINSTANCE module, int x, int y, int idDef = 1025, wchar_t const* tekstDef = L"DEF");
    // OK at x, y as the default button and Cancel beside it, then the group boxes; registered.
    void RegistrujSaOk(HINSTANCE module, int x, int y);

protected:
    ui::DialogTemplate m_sablon;
    std::vector<ui::DialogItem> m_grupe;
    int m_nSirinaPolja;
};
