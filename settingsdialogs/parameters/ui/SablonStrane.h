// The template of a child dialog of the drawing-parameters dialog, built row by row: a child
// control as large as the frame it is shown in, a label left and its control right in each row.
#pragma once

#include "coresvc/ZaPrevod.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

namespace sp
{
// The controls of a font group and the group box that frames it.
struct SIdFonta
{
    int font, visina, sirina, boja, podebljan, kurziv, podvucen, zaSve, grupa;
};

class CSablonStrane : public CSablonDijaloga
{
public:
    static constexpr int kSirina = 250, kVisina = 270;

    explicit CSablonStrane(UINT id) : CSablonDijaloga(int(id), L"", kSirina, kVisina, 60)
    {
        m_sablon.style = WS_CHILD | DS_CONTROL;
    }
    // The template with its group boxes after the controls.
    ui::DialogTemplate Sablon() const
    {
        ui::DialogTemplate t = m_sablon;
        t.items.insert(t.items.end(), m_grupe.begin(), m_grupe.end());
        return t;
    }
    // A label (its text, or a placeholder that the dialog overwrites) and, right of it, a host or
    // true-colour button, a value edit or a picture button, at the height y.
    void Boja(int natpis, const wchar_t* tekst, int dugme, int y, int x = 10)
    {
        DodajTekst(natpis, tekst, x, y + 3, kDesno - 4 - x);
        DodajDugme(dugme, L"", kDesno, y, 40, 14);
    }
    void Vrednost(int natpis, const wchar_t* tekst, int edit, int y, DWORD vidljiv = WS_VISIBLE)
    {
        DodajTekst(natpis, tekst, 10, y + 2, kDesno - 14, vidljiv);
        DodajPolje(edit, kDesno, y, 60, vidljiv);
    }
    void Slika(int natpis, const wchar_t* tekst, int dugme, int y)
    {
        DodajTekst(natpis, tekst, 10, y + 6, kDesno - 14);
        DodajDugme(dugme, L"", kDesno, y, 40, 20);
    }
    // A font group in a box from y down, 64 high: the face, the height and width factor, the
    // colour, bold and italic (underline is never shown) and the apply-to-all button.
    void GrupaFonta(SIdFonta const& id, int y, const wchar_t* naslov)
    {
        DodajGrupu(naslov, 5, y, 240, 64, id.grupa);
        DodajTekst(-1, ZA_PREVOD(L"Font"), 12, y + 14, 36);
        Dodaj({L"ComboBox", L"", id.font,
               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED |
                   CBS_HASSTRINGS,
               0, RECT{50, y + 12, 186, 12}});
        DodajTekst(-1, ZA_PREVOD(L"Visina"), 12, y + 30, 36);
        DodajPolje(id.visina, 50, y + 28, 56);
        DodajTekst(-1, ZA_PREVOD(L"Faktor sirine"), 110, y + 30, 66);
        DodajPolje(id.sirina, 180, y + 28, 56);
        DodajTekst(-1, ZA_PREVOD(L"Boja"), 12, y + 47, 36);
        DodajDugme(id.boja, L"", 50, y + 44, 40, 14);
        DodajPotvrdu(id.podebljan, ZA_PREVOD(L"Podebljan"), 100, y + 46, 48, BS_AUTOCHECKBOX);
        DodajPotvrdu(id.kurziv, ZA_PREVOD(L"Kurziv"), 152, y + 46, 40, BS_AUTOCHECKBOX);
        DodajPotvrdu(id.podvucen, ZA_PREVOD(L"Podvucen"), 196, y + 46, 10, BS_AUTOCHECKBOX);
        DodajDugme(id.zaSve, L"", 212, y + 43, 24, 16);
    }

private:
    // Where the controls right of the labels begin.
    static constexpr int kDesno = 165;
};
} // namespace sp
