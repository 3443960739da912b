// What the seven pages of the retaining wall wizard share: the result the command reads when a
// page has closed, the value picked in the drawing for a field, the named default sets, the
// preview of the working data with its view mode, the title, the edits in the drawing's unit and
// the controls of a bar group (steel grade, diameter, two end kinds) and of a typical mesh.
//
// Results: 0 forward (or "Kraj" on page 7), 1 cancel (also Escape), 2 back on pages 2 to 7, 2 and
// up a pick of the page's field with that code (page 1 has no back, so 2 is a pick there). After
// a pick the command shows the same page object again with the code left in the result and the
// picked value (drawing units, or radians for an angle) in m_dIzabranaVrednost; a cancelled pick
// leaves 1, which applies nothing.
#pragma once

#include "elementwizards/framework/ui/StranicaElementa.h"
#include "elementwizards/retainingwall/SkupoviPotpornogZida.h"
#include "elementwizards/retainingwall/ui/EditWithGCPotporniZid.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <functional>
#include <map>
#include <memory>

class CStranicaPotpornogZida : public CStranicaElementa
{
public:
    enum
    {
        // The first page's template; page n is kPrvaStrana + n - 1.
        kPrvaStrana = 26023,
    };
    static constexpr int kBrojStranica = 7;

    // Page 1 to 7 of the sets' working data; the sets are not owned.
    CStranicaPotpornogZida(int stranica, CConfigSetPotporniZid* skup, CWnd* parent);

    double m_dIzabranaVrednost = 0;
    CWizardPotporniZid* m_pPodaci;
    CEditWithGCPotporniZid m_pregled;

    // The entries of the view-mode combo.
    static const wchar_t* const kNaciniPrikaza[2];
    // The entries of a zone's reinforcement-kind combo.
    static const wchar_t* const kVrsteArmature[3];

    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

    // A bar group of the page: its four combos and the data it edits.
    struct SGrupaSipki
    {
        int idCelik, idPrecnik, idKraj1, idKraj2;
        std::function<CString(const CWizardPotporniZid&)> celik, oblArm;
        std::function<int(const CWizardPotporniZid&)> kraj1, kraj2;
        std::function<void(CWizardPotporniZid&, int)> postaviKraj1, postaviKraj2;
        std::function<void(CWizardPotporniZid&, const CString&, const CString&)> postaviCelikIOblArm;
    };
    // A length edit with its pick: edit, button and code, the row's text and letter, the field.
    struct SDuzina
    {
        int id, dugme, kod;
        const wchar_t* tekst;
        const wchar_t* slovo;
        double (CWizardPotporniZid::*vrednost)() const;
        int (CWizardPotporniZid::*postavi)(double);
    };

protected:
    CEditWithCmndGC& Pregled() override { return m_pregled; }
    void PrimeniCekajuciIzbor() override { PrimeniIzbor(m_nRezultat, m_dIzabranaVrednost); }
    // The edits (PodesiPolja), then the lists and the first refresh (Popuni).
    void PopuniStranicu() override
    {
        PodesiPolja();
        Popuni();
    }
    // The page's data taken from its controls before it closes.
    void Zatvori(int rezultat) override;

    // A picked value (drawing units for a length) to the field of the code; codes that are none
    // of the page's picks apply nothing.
    virtual void PrimeniIzbor(int kod, double vrednost) = 0;
    // The edits' formats, units and ranges.
    virtual void PodesiPolja() = 0;
    // The page's lists and the first refresh.
    virtual void Popuni() = 0;
    // The controls from the data: every edit, and unless samoPolja the combos, boxes and the
    // enabled states too; obavesti passes on to the edits.
    virtual void OsveziKontrole(bool obavesti, bool samoPolja) = 0;

    // A value the setter refused gives way to the stored one; an accepted one refreshes every
    // edit (a setter may change others) and redraws.
    void PosleUnosa(CEditDoubleWithRange& polje, bool prihvaceno, double sacuvano);
    CComboBox& Kombo(int id);

    // Bar groups. Popuni fills the four combos from the data (an end kind that names none of the
    // three, -1 among them, shows the grade's default); PopuniPrecnike refills the diameters for
    // the selected grade, keeping the last item of the current diameter (else the first), stores
    // grade and item and answers the grade's default end kind (-1 without a grade or item);
    // UzmiKrajeve stores both end kinds as the combos show them.
    void PopuniGrupu(const SGrupaSipki& g, double& precnik);
    int PopuniPrecnike(const SGrupaSipki& g, double& precnik);
    void UzmiKrajeve(const SGrupaSipki& g);
    // A combo change of the group; false when the id is none of its combos.
    bool PromenaGrupe(const SGrupaSipki& g, double& precnik, int id);

    // A mesh combo: the typical meshes in their order, untranslated.
    void PopuniMreze(int id);
    // Selects the stored name; a name the list lacks gives way to the first entry, which is
    // stored. False when nothing changed in the data.
    bool IzaberiMrezu(int id, const CString& ime,
                      const std::function<void(CWizardPotporniZid&, const CString&)>& postavi);
    CString IzabraniTekst(int id);

    // The combos that Kombo bound itself, by id.
    std::map<int, std::unique_ptr<CComboBox>> m_kombi;
};

// A page's template of 493 by 310 units: the preview and the view-mode combo on the right, the
// named sets, the hidden default button and the navigation row at the bottom.
class CSablonStranicePotpornogZida : public CSablonDijaloga
{
public:
    CSablonStranicePotpornogZida(int stranica, wchar_t const* naslov);
    // A row of the left half: text, letter label (id for a mixed-font one), edit and its pick.
    void DodajRed(wchar_t const* tekst, wchar_t const* slovo, int idSlova, int idPolja, int idIzbora, int y);
    // A bar group's row at y: steel, "Ø" (idPrecnikTekst), diameter, "/", spacing; the end
    // combos with "Krajevi" below it.
    void DodajGrupuSipki(int y, int idCelik, int idPrecnikTekst, int idPrecnik, int idRazmak, int idKraj1,
                         int idKraj2);
    void Zavrsi(HINSTANCE module);

private:
    int m_nStranica;
};
