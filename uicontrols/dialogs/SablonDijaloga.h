// A dialog's template built control by control: the controls in the order they are added, the
// group boxes after them, then registered in a module.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "ui/Controls.h"
#include "ui/DialogTemplate.h"

#include <vector>

class UICONTROLS_API CSablonDijaloga
{
public:
    // sirinaPolja is the width of an edit that gives none.
    CSablonDijaloga(int id, wchar_t const* naslov, int sirina, int visina, int sirinaPolja);

    // Each adds one control at x, y, w wide:
    //   DodajGrupu    a group box (h high), placed after the other controls, with the id
    //   DodajDugme    a push button, h high
    //   DodajPotvrdu  a check box (a three-state one unless stil says otherwise)
    //   DodajPolje    an edit, w wide or, for 0, the template's edit width
    //   DodajTekst    a static text
    //   DodajKombo    a combo box (a drop-down list unless stil says otherwise)
    //   DodajPregled  a bordered edit, h high, in which a preview draws
    // vidljiv is WS_VISIBLE or 0 for a control that starts hidden.
    void DodajGrupu(wchar_t const* tekst, int x, int y, int w, int h, int id = -1);
    void DodajDugme(int id, wchar_t const* tekst, int x, int y, int w, int h = 14,
                    DWORD vidljiv = WS_VISIBLE);
    void DodajPotvrdu(int id, wchar_t const* tekst, int x, int y, int w, DWORD stil = BS_3STATE);
    void DodajPolje(int id, int x, int y, int w = 0, DWORD vidljiv = WS_VISIBLE);
    void DodajTekst(int id, wchar_t const* tekst, int x, int y, int w, DWORD vidljiv = WS_VISIBLE);
    void DodajKombo(int id, int x, int y, int w, DWORD stil = CBS_DROPDOWNLIST);
    void DodajPregled(int id, int x, int y, int w, int h);
    // Any other control.
    void Dodaj(ui::DialogItem const& stavka) { m_sablon.items.push_back(stavka); }

    // The hidden default button idDef without an action, OK at x, y and Cancel beside it, then
    // the group boxes; the template registered in the module.
    void Registruj(HINSTANCE module, int x, int y, int idDef = 1025, wchar_t const* tekstDef = L"DEF");
    // OK at x, y as the default button and Cancel beside it, then the group boxes; registered.
    void RegistrujSaOk(HINSTANCE module, int x, int y);
    // The group boxes after the controls added, registered with no buttons of its own.
    void RegistrujKakoJe(HINSTANCE module);

protected:
    ui::DialogTemplate m_sablon;
    std::vector<ui::DialogItem> m_grupe;
    int m_nSirinaPolja;
};
