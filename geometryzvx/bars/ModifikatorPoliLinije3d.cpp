// The modifier chain, its segment map and the bend-direction rule.
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "coresvc/Assert.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3dInterno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <cmath>

namespace
{
// Segment k as a line pointing from the end naPocetku into the polyline, with its unit
// direction; b is the unit vector from an arc's centre to its middle point, null for a line.
void KaoDuz(CPoliLinija3d const& p, int k, bool naPocetku, CVektor& pravac, CVektor& b)
{
    CToler const& tol = CToler::gDefltTol;
    CDuz duz;
    CLuk luk;
    CDuz tetiva;
    if (p.GetSegment(k, duz, luk, tol) == ASegment3d::SG_LUK3D)
        luk.Karikatura(tetiva, b);
    else
    {
        tetiva = duz;
        b.SetNull();
    }
    pravac = tetiva.GetVektor().Normal(tol);
    if (!naPocetku) pravac = -pravac;
}

// The kind-1 axis of a polyline without a given normal.
CVektor OsaIzPoliLinije(CPoliLinija3d const& p, bool naPocetku)
{
    CToler const& tol = CToler::gDefltTol;
    const int n = p.BrojSegmenata();
    CVektor f, b;
    KaoDuz(p, naPocetku ? 0 : n - 1, naPocetku, f, b);
    if (!b.IsNull(tol)) return CVektor::CrossProductNorm(f, b);
    for (int i = 1; i < n; i++)
    {
        CVektor e, bi;
        KaoDuz(p, naPocetku ? i : n - 1 - i, naPocetku, e, bi);
        const bool kolinearan = e.Kolinearan(f, tol);
        if (!bi.IsNull(tol)) return CVektor::CrossProductNorm(e, kolinearan ? bi : f);
        if (!kolinearan) return CVektor::CrossProductNorm(e, f);
    }
    // Straight: the part of Z across the bar, reversed; of Y for a bar along Z.
    CVektor osa = (-f) * (CVektor::zVektor * f);
    if (osa.IsNull(tol)) osa = f * (CVektor::yVektor * f);
    return naPocetku ? osa : -osa;
}
} // namespace

AModifikatorPoliLinije3d::AModifikatorPoliLinije3d(AModifikatorPoliLinije3d const* pUnutrasnji)
    : m_pUnutrasnji(pUnutrasnji)
{
}

AModifikatorPoliLinije3d::~AModifikatorPoliLinije3d() = default;

bool AModifikatorPoliLinije3d::Modifikuj(int& uspeh, CPoliLinija3d& p, CVektor const& normala,
                                         OCArray<int>* mapa) const
{
    if (mapa && mapa->GetSize() == 0)
        for (int i = 0; i < p.BrojSegmenata(); i++)
            mapa->Add(i);
    S4_ASSERT(!mapa || mapa->GetSize() == p.BrojSegmenata() || !"segment map does not match the polyline");
    int svoj = 1, unutrasnji = 1;
    bool rezultat = _Modifikuj(p, normala, mapa, svoj);
    if (m_pUnutrasnji && m_pUnutrasnji->Modifikuj(unutrasnji, p, normala, mapa)) rezultat = true;
    uspeh = svoj && unutrasnji ? 1 : 0;
    return rezultat;
}

CVektor CSavijanjePoliLinije3d::DajPravacSavijanja(CPoliLinija3d const& p, CVektor const& normala,
                                                   bool naPocetku, bool prvaVrsta)
{
    CToler const& tol = CToler::gDefltTol;
    if (p.BrojSegmenata() == 0) return CVektor();
    CVektor osa;
    if (!normala.IsNull(tol))
    {
        osa = normala.Normal(tol);
        if (naPocetku) osa = -osa;
    }
    else
        osa = OsaIzPoliLinije(p, naPocetku);
    return prvaVrsta ? osa : -osa;
}

int KrajPoliLinije(CPoliLinija3d const& p, bool naPocetku, CDuz& duz, CLuk& luk, CTacka& E, CVektor& napolje)
{
    CToler const& tol = CToler::gDefltTol;
    const int tip = p.GetSegment(naPocetku ? 0 : p.BrojSegmenata() - 1, duz, luk, tol);
    ASegment3d const& seg = tip == ASegment3d::SG_LUK3D ? static_cast<ASegment3d const&>(luk) : duz;
    E = naPocetku ? seg.GetTeme1() : seg.GetTeme2();
    napolje = seg.TangentaNaTacku(E, tol);
    if (naPocetku) napolje = -napolje;
    return tip;
}

bool DodajNaKraj(CPoliLinija3d& p, OCArray<int>* mapa, ASegment3d const& seg, bool naPocetku, int kod)
{
    if (!p.DodajSegment(seg, naPocetku ? TPL_POCETAK : TPL_KRAJ, 0, CToler::gDefltTol)) return false;
    if (mapa)
    {
        if (naPocetku)
            mapa->InsertAt(0, kod);
        else
            mapa->Add(kod);
    }
    return true;
}

bool ZameniKrajnji(CPoliLinija3d& p, ASegment3d const& seg, bool naPocetku)
{
    p.IzbaciSegment(naPocetku ? 0 : p.BrojSegmenata() - 1);
    return p.DodajSegment(seg, naPocetku ? TPL_POCETAK : TPL_KRAJ, 0, CToler::gDefltTol) != 0;
}

int StranaSavijanjaNaLuku(CLuk const& luk, bool naPocetku, CVektor const& osa)
{
    CToler const& tol = CToler::gDefltTol;
    const CVektor k = (luk.GetTeme2() - luk.GetTeme1()).Normal(tol);
    const CVektor b = (luk.SrednjaTacka() - luk.GetCentar()).Normal(tol);
    const double d = CVektor::SkalarniProizvod(osa, k * b) * (naPocetku ? 1 : -1);
    return d >= 0 ? 1 : -1;
}

bool NadjiKrugSavijanja(CLuk const& luk, double R, bool naPocetku, CVektor const& osa,
                        SKrugSavijanjaNaLuku& k)
{
    CToler const& tol = CToler::gDefltTol;
    const CTacka O = luk.GetCentar();
    const double rho = luk.GetRadius();
    const CTacka E = naPocetku ? luk.GetTeme1() : luk.GetTeme2();
    k.s = StranaSavijanjaNaLuku(luk, naPocetku, osa);
    const double w = rho - 2 * k.s * R;
    if (w < 0) return false;
    const CVektor a = (E - O).Normal(tol);
    const CTacka L = E - a * (rho - std::sqrt(rho * w));
    const CVektor n = ((osa * a) * k.s).Normal(tol);
    k.K = L - n * R;
    k.e = ((k.K - O) * k.s).Normal(tol);
    k.T = k.K + k.e * R;
    return true;
}
