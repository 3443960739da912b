// Pages 4 and 5 of the retaining wall wizard: two bar groups each, switched on and off by their
// "Postaviti sipku" box, with two leg lengths (picked in the drawing too), spacing, grade,
// diameter and ends. Page 4 ties the wall into the footing (the front and the back anchorage bar)
// and edits the wall's cover; page 5 holds the bars at the wall's top and bottom ends and the
// typical meshes in the wall's front and back part.
#pragma once

#include "elementwizards/retainingwall/ui/StranicaPotpornogZida.h"

class CPotporniZidSipkeDlg : public CStranicaPotpornogZida
{
public:
    enum
    {
        kZastitniSloj = 26171,
    };
    // A bar group: its box and flag, its two lengths, its spacing and its bars.
    struct SGrupa
    {
        const wchar_t* naslov;
        int idPotvrda;
        int (CWizardPotporniZid::*ukljucena)() const;
        void (CWizardPotporniZid::*ukljuci)(int);
        SDuzina duzine[2];
        int idRazmak;
        double (CWizardPotporniZid::*razmak)() const;
        int (CWizardPotporniZid::*postaviRazmak)(double);
        int idPrecnikTekst;
        SGrupaSipki sipke;
    };
    // A typical mesh of the wall with its box.
    struct SMreza
    {
        const wchar_t* tekst;
        int idPotvrda, idKombo;
        int (CWizardPotporniZid::*ukljucena)() const;
        void (CWizardPotporniZid::*ukljuci)(int);
        CString (CWizardPotporniZid::*ime)() const;
        void (CWizardPotporniZid::*postaviIme)(CString);
    };
    struct SStrana
    {
        int stranica;
        const wchar_t* naslov;
        SGrupa grupe[2];
        bool zastitniSloj;
        // Page 5 only.
        SMreza mreze[2];
        bool saMrezama;
    };

    CPotporniZidSipkeDlg(const SStrana& strana, CConfigSetPotporniZid* skup, CWnd* parent);
    ~CPotporniZidSipkeDlg() override;

    static void RegistrujResurse(HINSTANCE module, const SStrana& strana);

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
    const SStrana& m_strana;
    CEditDoubleWithRange m_edZastitniSloj{this, 11000};
    CEditDoubleWithRange m_edRazmak1{this, 11000}, m_edRazmak2{this, 11000};
    CEditDoubleWithRange m_edDuzina11{this, 11000}, m_edDuzina12{this, 11000}, m_edDuzina21{this, 11000},
        m_edDuzina22{this, 11000};
    CEditDoubleWithRange* const m_edRazmak[2]{&m_edRazmak1, &m_edRazmak2};
    CEditDoubleWithRange* const m_edDuzine[2][2]{{&m_edDuzina11, &m_edDuzina12},
                                                 {&m_edDuzina21, &m_edDuzina22}};
    double m_dPrecnik[2] = {0, 0};
};

// Page 4: the anchorage bars and the wall's cover.
class CPotporniZid4Dlg : public CPotporniZidSipkeDlg
{
public:
    enum
    {
        IDD = 26026,
        kPrednja = 26259,
        kDZ1 = 26260,
        kDS1 = 26261,
        kRazmakPrednje = 26262,
        kCelikPrednje = 26266,
        kPrecnikPrednje = 26267,
        kKraj1Prednje = 26268,
        kKraj2Prednje = 26269,
        kZadnja = 26270,
        kDZ2 = 26271,
        kDS2 = 26273,
        kRazmakZadnje = 26275,
        kCelikZadnje = 26277,
        kPrecnikZadnje = 26278,
        kKraj1Zadnje = 26279,
        kKraj2Zadnje = 26280,
    };
    // Made on first use: the module registers its pages while it loads.
    static const SStrana& Strana();
    explicit CPotporniZid4Dlg(CConfigSetPotporniZid* skup, CWnd* parent = nullptr)
        : CPotporniZidSipkeDlg(Strana(), skup, parent)
    {
    }
    static void RegistrujResurse(HINSTANCE module)
    {
        CPotporniZidSipkeDlg::RegistrujResurse(module, Strana());
    }
};

// Page 5: the bars at the wall's ends and the wall's meshes.
class CPotporniZid5Dlg : public CPotporniZidSipkeDlg
{
public:
    enum
    {
        IDD = 26027,
        kGornja = 26285,
        kZG1 = 26281,
        kZG2 = 26284,
        kRazmakGornje = 26262,
        kCelikGornje = 26266,
        kPrecnikGornje = 26267,
        kKraj1Gornje = 26291,
        kKraj2Gornje = 26292,
        kDonja = 26286,
        kZD1 = 26287,
        kZD2 = 26288,
        kRazmakDonje = 26275,
        kCelikDonje = 26277,
        kPrecnikDonje = 26278,
        kKraj1Donje = 26293,
        kKraj2Donje = 26294,
        kMrezaPrednjeg = 26295,
        kImeMrezePrednjeg = 26296,
        kMrezaZadnjeg = 26298,
        kImeMrezeZadnjeg = 26297,
    };
    static const SStrana& Strana();
    explicit CPotporniZid5Dlg(CConfigSetPotporniZid* skup, CWnd* parent = nullptr)
        : CPotporniZidSipkeDlg(Strana(), skup, parent)
    {
    }
    static void RegistrujResurse(HINSTANCE module)
    {
        CPotporniZidSipkeDlg::RegistrujResurse(module, Strana());
    }
};
