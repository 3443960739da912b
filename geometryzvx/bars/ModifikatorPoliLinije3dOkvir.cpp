// Hook envelopes: at each end of a stirrup the outline of the space its hook would take.
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3dInterno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

bool PrvaStrana(int vrsta)
{
    return vrsta == 0 || vrsta == 1;
}

// The bend arc about K from K + R e through the angle; false when it cannot be built.
bool LukSavijanja(CTacka const& K, CVektor const& e, double R, double ugao, CVektor const& osa, CLuk& luk)
{
    int err = 1;
    luk.Init(K + e * R, K + Rotiran(e, ugao / 2, osa).Normal(tol) * R,
             K + Rotiran(e, ugao, osa).Normal(tol) * R, err, tol);
    return err == 0;
}

// A straight end: a stroke across out to the line of the hook's tip, then one back along the bar
// for the hook's length.
void OkvirNaDuzi(CPoliLinija3d& p, OCArray<int>* mapa, CDuz const& duz, double R, double ugao, double duzina,
                 double rep, bool naPocetku, CVektor const& osa)
{
    const CTacka E = naPocetku ? duz.GetTeme1() : duz.GetTeme2();
    const CTacka F = naPocetku ? duz.GetTeme2() : duz.GetTeme1();
    const CVektor u = (E - F).Normal(tol);
    const CVektor h = (u * osa).Normal(tol);
    CLuk luk;
    if (!LukSavijanja(E - u * R - h * R, h, R, ugao, osa, luk)) return;
    const CTacka vrh = luk.GetTeme2() + (osa * Rotiran(h, ugao, osa)).Normal(tol) * rep;
    const CTacka O = vrh + u * CVektor::SkalarniProizvod(E - vrh, u);
    if (!DodajNaKraj(p, mapa, CDuz(E, O), naPocetku, AModifikatorPoliLinije3d::dsOmotacKuke)) return;
    DodajNaKraj(p, mapa, CDuz(O, O - u * duzina), naPocetku, AModifikatorPoliLinije3d::dsOmotacKuke);
}

// An arc end: a radial stroke out to the hook's farthest radius and an arc about the end arc's
// centre over the angle the hook covers.
void OkvirNaLuku(CPoliLinija3d& p, OCArray<int>* mapa, CLuk const& krajnji, double R, double ugao, double rep,
                 bool naPocetku, CVektor const& osa)
{
    const CTacka Z = krajnji.GetCentar();
    const double rho = krajnji.GetRadius();
    const CTacka E = naPocetku ? krajnji.GetTeme1() : krajnji.GetTeme2();
    SKrugSavijanjaNaLuku k;
    if (!NadjiKrugSavijanja(krajnji, R, naPocetku, osa, k))
    {
        DodajNaKraj(p, mapa, CDuz(E, Z), naPocetku, AModifikatorPoliLinije3d::dsOmotacKuke);
        return;
    }
    CLuk kopija(krajnji);
    double tau = 0.0;
    if (!kopija.ParamTacke(k.T, tau, tol))
    {
        // Also the points just beyond E.
        kopija.ProduziSegmentDoBeskonacnosti(naPocetku ? 0 : 1, tol);
        if (!kopija.ParamTacke(k.T, tau, tol)) return;
    }
    CLuk skraceni, savijanje;
    if (!SkraceniLuk(kopija, k.T, naPocetku, skraceni) || !LukSavijanja(k.K, k.e, R, ugao, osa, savijanje))
        return;
    const CTacka N = savijanje.GetTeme2();
    const CTacka M = N + (osa * Rotiran(k.e, ugao, osa)).Normal(tol) * rep;
    if (N.IsEqual(M, tol)) return;
    // How deep and how far round the hook reaches, seen from the centre of the end arc.
    const CVektor q = (E - Z).Normal(tol);
    CVektor a = krajnji.Normala(tol);
    if (!naPocetku) a = -a;
    double G = 1e40, S = -1e40, fi = -pi;
    for (const CTacka& X : {k.T, savijanje.NajblizaTacka(Z, tol), N, N, M})
    {
        const double dubina = rho - CTacka::OdstojanjeTacaka(X, Z);
        G = std::min(G, dubina);
        S = std::max(S, dubina);
        const double ugaoX = CVektor::UgaoRef(q, X - Z, a);
        fi = std::max(fi, ugaoX - 2 * pi * std::floor((ugaoX + pi) / (2 * pi)));
    }
    if (k.s > 0) G = std::min(S, rho);
    const CTacka E1 = E + (Z - E).Normal(tol) * (k.s * std::fabs(G));
    if (!DodajNaKraj(p, mapa, CDuz(E, E1), naPocetku, AModifikatorPoliLinije3d::dsOmotacKuke)) return;
    const double rho1 = CTacka::OdstojanjeTacaka(E1, Z);
    if (!(rho1 > 0)) return;
    int err = 1;
    const CLuk okvir(E1, Z + Rotiran(q, fi / 2, a) * rho1, Z + Rotiran(q, fi, a) * rho1, err);
    if (err == 0) DodajNaKraj(p, mapa, okvir, naPocetku, AModifikatorPoliLinije3d::dsOmotacKuke);
}
} // namespace

CPravougaonoSavijanjePoliLinije3d::CPravougaonoSavijanjePoliLinije3d(
    AModifikatorPoliLinije3d const* pUnutrasnji)
    : AModifikatorPoliLinije3d(pUnutrasnji)
{
}

bool CPravougaonoSavijanjePoliLinije3d::_Modifikuj(CPoliLinija3d& p, CVektor const& normala,
                                                   OCArray<int>* mapa, int& uspeh) const
{
    uspeh = 1;
    const CVektor osaPocetka =
        CSavijanjePoliLinije3d::DajPravacSavijanja(p, normala, true, PrvaStrana(m_eKukaPocetak));
    const CVektor osaKraja =
        CSavijanjePoliLinije3d::DajPravacSavijanja(p, normala, false, PrvaStrana(m_eKukaKraj));
    const bool ukljuceno = !CToler::Jednaki(m_dUgaoKuke, 0.0, tol);
    // Without a scale every length would be infinite; a negative diameter makes no bend.
    if (ukljuceno && !IspravneVelicineSavijanja(m_dPrecnikTrna, m_dPrecnikSipke, m_dMetaraPoJedinici))
    {
        uspeh = 0;
        return true;
    }
    if (!ukljuceno) return true;
    const double d = m_dPrecnikSipke / m_dMetaraPoJedinici / 2;
    const double c = m_dDuzinaKuke / m_dMetaraPoJedinici;
    const double r = m_dPrecnikTrna / m_dMetaraPoJedinici / 2;
    _PravougaonoSavij(p, mapa, m_eKukaPocetak == 0 ? d : r, m_dUgaoKuke, c, d, true, osaPocetka);
    _PravougaonoSavij(p, mapa, m_eKukaKraj == 0 ? d : r, m_dUgaoKuke, c, d, false, osaKraja);
    return true;
}

void CPravougaonoSavijanjePoliLinije3d::_PravougaonoSavij(CPoliLinija3d& p, OCArray<int>* mapa,
                                                          double rSavijanja, double ugao, double duzina,
                                                          double rSipke, bool naPocetku, CVektor const& osa)
{
    if (p.BrojSegmenata() == 0 || osa.IsNull(tol) || CToler::Jednaki(ugao, 0.0, tol)) return;
    const double R = rSavijanja + rSipke;
    // A tail that vanishes or would run back over the bend leaves the end without an outline.
    const double rep = DuzinaRepa(duzina, ugao, R);
    if (!CToler::Veci(rep, 0.0, tol)) return;
    CDuz duz;
    CLuk luk;
    const int i = naPocetku ? 0 : p.BrojSegmenata() - 1;
    const ASegment3d::tip_seg3d tip = p.GetSegment(i, duz, luk, tol);
    if (tip == ASegment3d::SG_DUZ3D)
        OkvirNaDuzi(p, mapa, duz, R, ugao, duzina, rep, naPocetku, osa);
    else if (tip == ASegment3d::SG_LUK3D)
        OkvirNaLuku(p, mapa, luk, R, ugao, rep, naPocetku, osa);
}
