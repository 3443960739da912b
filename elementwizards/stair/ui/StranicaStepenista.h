// What the five pages of the stair wizard share: the result the command reads when a page has
// closed, the length picked in the drawing for a field, the named default sets, the preview of
// the shared data with its view mode, the title and the length edits in the drawing's unit.
//
// Results: 0 forward (or finish), 1 cancel (also Escape), 2 back on pages 2 to 5, 2 and up a pick
// of the page's field with that code (page 1 has no back, so 2 is a pick there). After a pick the
// command shows the same page object again with the code left in the result and the distance
// (drawing units) in m_dUnetaDuzina; a cancelled pick leaves 1, which applies nothing.
#pragma once

#include "elementwizards/framework/ui/StranicaElementa.h"
#include "elementwizards/stair/SkupoviStepenista.h"
#include "elementwizards/stair/ui/EditWithGCjednokrakoStepeniste.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

class CStranicaStepenista : public CStranicaElementa
{
public:
    static constexpr int kBrojStranica = 5;

    // Page 1 to 5 of the sets' working data (dialog 26017 + page); the sets are not owned.
    CStranicaStepenista(int stranica, AConfigSet* skup, CWnd* parent);

    // Drawing units, written by the command before it shows the page again.
    double m_dUnetaDuzina = 0;
    CWizardJednokrakoStepeniste* m_pPodaci;
    CEditWithGCjednokrakoStepeniste m_pregled;

    // The entries of the view-mode combo.
    static const wchar_t* const kNaciniPrikaza[2];

    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

protected:
    CEditWithCmndGC& Pregled() override { return m_pregled; }
    // The pending pick in metres.
    void PrimeniCekajuciIzbor() override
    {
        PrimeniMerenje(m_nRezultat, m_dUnetaDuzina * m_dMetaraPoJedinici);
    }
    // The edits (PodesiPolja), the controls (Prikazi) and the page's checks (PosleProvere).
    void PopuniStranicu() override;
    int KodIzbora(int id) const override { return KodMerenja(id); }

    // The pick code of a button of the page, 0 for none.
    virtual int KodMerenja(int id) const = 0;
    // A picked length in metres to the field of the code; false when the code is none of the
    // page's picks.
    virtual bool PrimeniMerenje(int kod, double metri) = 0;
    // The edits' ranges, formats and units.
    virtual void PodesiPolja() = 0;
    // The controls from the data; osvezi forces the edits' texts.
    virtual void Prikazi(bool osvezi) = 0;
    // After the first filling, before the preview zooms.
    virtual void PosleProvere() {}

    // A length in metres shown in the drawing's length unit with the drawing's decimals.
    void PodesiDuzinu(CEditDoubleWithRange& polje, double min, double max) const
    {
        PodesiPolje(polje, min, max);
    }
    // The bar combos of the reinforcement pages after a steel change: the selected grade of the
    // code of practice names the steel, the diameter combo is refilled with its items and keeps
    // the last one of the diameter zadnji (else takes the first), which then names the shaping
    // and gives zadnji. The grade's default end kind (0 hook, 2 free), -1 with no grade selected,
    // when nothing changes.
    int PromeniCelik(CComboBox& celici, CComboBox& precnici, double& zadnji, CString& celik,
                     CString& oblikovanje) const;
    // The shaping item selected in the diameter combo of the grade chosen in the steel combo
    // names the shaping and gives zadnji; false with either unselected.
    bool PromeniPrecnik(const CComboBox& celici, const CComboBox& precnici, double& zadnji,
                        CString& oblikovanje) const;
};

// A page's template: the preview, the view-mode combo (pages 1 to 4), the named sets, the hidden
// default button, the navigation buttons at y (Nazad from page 2) and the group boxes.
class CSablonStraniceStepenista : public CSablonDijaloga
{
public:
    using CSablonDijaloga::CSablonDijaloga;
    // The preview at x, y, w wide and h high, the view-mode combo under it when the page has one.
    void DodajPregled(int x, int y, int w, int h, bool nacinPrikaza);
    // A pick button beside an edit.
    void DodajMerenje(int id, int x, int y);
    void Zavrsi(HINSTANCE module, int stranica, int y);
};
