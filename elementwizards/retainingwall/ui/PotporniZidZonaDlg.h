// Pages 2 and 3 of the retaining wall wizard: the reinforcement of the footing's top and of its
// bottom zone. A zone takes bars, a typical mesh or both: the kind, the bar group (grade,
// diameter, ends, spacing), the mesh type and the two sizes of the zone's bars (the top zone's
// legs H1 and H2, the bottom zone's D1 and D2); page 2 also the footing's cover.
#pragma once

#include "elementwizards/retainingwall/ui/StranicaPotpornogZida.h"

#include <memory>

class CPotporniZidZonaDlg : public CStranicaPotpornogZida
{
public:
    enum
    {
        kVrstaArmature = 26197,
        kRazmak = 26248,
        kCelik = 1010,
        kPrecnik = 26245,
        kKraj1 = 26246,
        kKraj2 = 26247,
        kMreza = 26254,
        kPrecnikTekst = 26402,
        kZastitniSloj = 26171,
    };
    // What a zone's page edits.
    struct SZona
    {
        int stranica;
        const wchar_t* naslov;
        int (CWizardPotporniZid::*vrsta)() const;
        void (CWizardPotporniZid::*postaviVrstu)(int);
        double (CWizardPotporniZid::*razmak)() const;
        int (CWizardPotporniZid::*postaviRazmak)(double);
        // The two sizes.
        SDuzina velicine[2];
        CString (*mreza)(const CWizardPotporniZid&);
        void (*postaviMrezu)(CWizardPotporniZid&, const CString&);
        SGrupaSipki grupa;
        bool zastitniSloj;
    };

    CPotporniZidZonaDlg(const SZona& zona, CConfigSetPotporniZid* skup, CWnd* parent);
    ~CPotporniZidZonaDlg() override;

    static void RegistrujResurse(HINSTANCE module, const SZona& zona);

    void OnEditNKillFocus(int id) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int KodIzbora(int id) const override;
    void PrimeniIzbor(int kod, double vrednost) override;
    void PodesiPolja() override;
    void Popuni() override;
    void OsveziKontrole(bool obavesti, bool samoPolja) override;

private:
    const SZona& m_zona;
    CEditDoubleWithRange m_edRazmak{this, 11000};
    CEditDoubleWithRange m_edZastitniSloj{this, 11000};
    CEditDoubleWithRange m_edVelicina1{this, 11000}, m_edVelicina2{this, 11000};
    CEditDoubleWithRange* const m_edVelicine[2]{&m_edVelicina1, &m_edVelicina2};
    double m_dPrecnik = 0;
};

// Page 2: the footing's top zone and its cover.
class CPotporniZid2Dlg : public CPotporniZidZonaDlg
{
public:
    enum
    {
        IDD = 26024,
        kH1 = 26249,
        kH2 = 26250,
    };
    // Made on first use: the module registers its pages while it loads.
    static const SZona& Zona();
    explicit CPotporniZid2Dlg(CConfigSetPotporniZid* skup, CWnd* parent = nullptr)
        : CPotporniZidZonaDlg(Zona(), skup, parent)
    {
    }
    static void RegistrujResurse(HINSTANCE module) { CPotporniZidZonaDlg::RegistrujResurse(module, Zona()); }
};

// Page 3: the footing's bottom zone.
class CPotporniZid3Dlg : public CPotporniZidZonaDlg
{
public:
    enum
    {
        IDD = 26025,
        kD1 = 26255,
        kD2 = 26256,
    };
    // Made on first use: the module registers its pages while it loads.
    static const SZona& Zona();
    explicit CPotporniZid3Dlg(CConfigSetPotporniZid* skup, CWnd* parent = nullptr)
        : CPotporniZidZonaDlg(Zona(), skup, parent)
    {
    }
    static void RegistrujResurse(HINSTANCE module) { CPotporniZidZonaDlg::RegistrujResurse(module, Zona()); }
};
