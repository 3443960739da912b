// What the pages of the continuous beam wizard share: the result the command reads when a page
// has closed, the length measured in the drawing for a pick, the drawing's units read at
// initialisation, and the template of a page with its navigation buttons.
//
// Results: 0 forward (or finish), 1 cancel (also Escape and the close box), 2 back, 3 and up a
// length to measure in the drawing. The command shows the same page object again after a
// measurement, with the pick code left in the result and the distance (drawing units) in the
// measured length; a cancelled measurement leaves 1, which applies nothing.
#pragma once

#include "coresvc/ComplexUnit.h"
#include "classlib/CString.h"
#include "ui/CDialog.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

class CPropis;
class CWizardKontGreda;

class CStranicaKontGrede : public CDialog
{
public:
    enum
    {
        kNazad = 26001,
        kNapred = 26000,
        // Hidden default button: Enter never closes a page.
        kPodrazumevano = 26003,
    };
    enum ERezultat : int
    {
        erNapred = 0,
        erOdustani = 1,
        erNazad = 2,
        erMerenje = 3,
    };

    CStranicaKontGrede(UINT idd, CWizardKontGreda* greda, CWnd* parent);

    int m_nRezultat = erNapred;
    // Drawing units, written by the command before it shows the page again.
    double m_dIzmerenaDuzina = 0;

    // The decimals of a length edit for the drawing's metres per unit.
    static int BrojDecimala(double metaraPoJedinici);

protected:
    // The platform's initialisation, the translation (after naslov replaced the caption when
    // given), the product icon and the drawing's units; " (<standard>)" appended to the caption.
    // The standard is copied into propis when given.
    void PocniStranicu(const wchar_t* naslov = nullptr, CPropis* propis = nullptr);
    // A length in metres shown in the drawing's length unit, or a plain number, with the
    // drawing's decimals and the range.
    void PodesiDuzinu(CEditDoubleWithRange& polje, double min, double max, bool saJedinicom = true) const;

    void OnCancel() override;
    // Sets the result and ends the page.
    void Zatvori(int rezultat);

    void Cekiraj(int id, int cekiran) { CheckDlgButton(id, cekiran ? BST_CHECKED : BST_UNCHECKED); }
    int Cekiran(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0; }
    void Omoguci(int id, bool omoguci);
    bool Omogucen(int id) const;

    CWizardKontGreda* m_pGreda;
    double m_dMetaraPoJedinici = 0.01;
    CComplexUnit m_jedinica;
};

// A page's template: the hidden default button, the navigation buttons at y (Nazad only when
// asked) and the group boxes, registered in the module.
class CSablonStraniceKontGrede : public CSablonDijaloga
{
public:
    using CSablonDijaloga::CSablonDijaloga;
    void Zavrsi(HINSTANCE module, int y, bool nazad, wchar_t const* napred);
};
