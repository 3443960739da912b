// Page 6 of the retaining wall wizard: the longitudinal bars of five faces (the wall's front and
// back, the footing's top and bottom, and the three side faces together), each a bar group with
// its spacing; a spacing of 0 leaves the face without them.
#pragma once

#include "elementwizards/retainingwall/ui/StranicaPotpornogZida.h"

#include <vector>

class CPotporniZid6Dlg : public CStranicaPotpornogZida
{
public:
    enum
    {
        IDD = 26028,
    };
    static constexpr int kBrojStrana = CWizardPotporniZid::kBrojStranaPoduzne;
    // The controls of a face.
    struct SStrana
    {
        const wchar_t* naslov;
        int idRazmak, idCelik, idPrecnik, idKraj1, idKraj2, idPrecnikTekst;
    };
    static const SStrana kStrane[kBrojStrana];

    explicit CPotporniZid6Dlg(CConfigSetPotporniZid* skup, CWnd* parent = nullptr);
    ~CPotporniZid6Dlg() override;

    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int KodIzbora(int) const override { return 0; }
    void PrimeniIzbor(int, double) override {}
    void PodesiPolja() override;
    void Popuni() override;
    void OsveziKontrole(bool obavesti, bool samoPolja) override;

private:
    std::vector<SGrupaSipki> m_grupe;
    std::vector<std::unique_ptr<CEditDoubleWithRange>> m_edRazmak;
    double m_dPrecnik[kBrojStrana] = {};
};
