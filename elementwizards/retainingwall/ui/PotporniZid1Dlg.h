// Page 1 of the retaining wall wizard: the section's twelve numbers (the wall's length, front
// height, top thickness, the slopes of its faces and of the footing base, the toe's and the
// heel's length and two heights). Every value goes through the data's validating setter; each
// can be picked in the drawing. The face edits show the inclination from the vertical.
#pragma once

#include "elementwizards/retainingwall/ui/StranicaPotpornogZida.h"
#include "uicontrols/MixedFontStatic.h"

#include <memory>

class CPotporniZid1Dlg : public CStranicaPotpornogZida
{
public:
    enum
    {
        IDD = 26023,
        kDuzinaZida = 26127,
        kVisinaZida = 26150,
        kDebljinaPriVrhu = 26012,
        kUgaoPrednjeStrane = 26225,
        kUgaoZadnjeStrane = 26227,
        kNagibStope = 26230,
        kDuzinaPrednjegKraja = 26233,
        kVisinaPrednjegKraja = 26130,
        kVisinaPrednjegKraja2 = 26235,
        kDuzinaZadnjegKraja = 26237,
        kVisinaZadnjegKraja = 26239,
        kVisinaZadnjegKraja2 = 26241,
        kAlfa = 26405,
        kBeta = 26406,
        kGama = 26407,
    };
    // The edits in the order of their pick codes 2 to 13.
    static constexpr int kBrojPolja = 12;

    explicit CPotporniZid1Dlg(CConfigSetPotporniZid* skup, CWnd* parent = nullptr);
    ~CPotporniZid1Dlg() override;

    static void RegistrujResurse(HINSTANCE module);
    // The pick button of a code, 0 for none.
    static int DugmeIzbora(int kod);
    // Whether the code picks an angle (else a length).
    static bool IzborUgla(int kod);
    // The value an angle pick hands the page for a direction at that angle (radians) in the
    // drawing: acos(|cos|), never negative, and 0 within about a degree of the vertical; NaN
    // for an angle that is no number.
    static double UgaoPravca(double ugao);

    void OnEditNKillFocus(int id) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void Pocni() override;
    int KodIzbora(int id) const override;
    void PrimeniIzbor(int kod, double vrednost) override;
    void PodesiPolja() override;
    void Popuni() override;
    void OsveziKontrole(bool obavesti, bool samoPolja) override;

private:
    std::unique_ptr<CEditDoubleWithRange> m_edPolja[kBrojPolja];
    CMixedFontStatic m_stAlfa, m_stBeta, m_stGama;
};
