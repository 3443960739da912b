// Rounding of the corners between straight segments of a polyline with the bending radius.
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3dInterno.h"

#include <cmath>

namespace
{
CToler const& tol = CToler::gDefltTol;

// The new polyline and its map, built segment by segment.
struct SNova
{
    CPoliLinija3d p;
    OCArray<int> mapa;

    void Dodaj(ASegment3d const& seg, int kod)
    {
        // A code is added only for a segment that was taken, which keeps the map in step with the
        // segments.
        if (p.DodajSegment(seg, TPL_BILO_KOJI, 0, tol)) mapa.Add(kod);
    }
};
} // namespace

CZaobljavanjePoliLinije3d::CZaobljavanjePoliLinije3d(AModifikatorPoliLinije3d const* pUnutrasnji)
    : AModifikatorPoliLinije3d(pUnutrasnji)
{
}

bool CZaobljavanjePoliLinije3d::_Modifikuj(CPoliLinija3d& p, CVektor const&, OCArray<int>* mapa,
                                           int& uspeh) const
{
    uspeh = 1;
    if (!m_bZaobli) return false;
    // Without a scale every radius would be infinite; a negative diameter makes no bend.
    if (!IspravneVelicineSavijanja(m_dPrecnikTrna, m_dPrecnikSipke, m_dMetaraPoJedinici))
    {
        uspeh = 0;
        return true;
    }
    return _Zaobli(p, mapa, m_dPrecnikTrna / 2 / m_dMetaraPoJedinici,
                   m_dPrecnikSipke / 2 / m_dMetaraPoJedinici, uspeh);
}

bool CZaobljavanjePoliLinije3d::_Zaobli(CPoliLinija3d& p, OCArray<int>* mapa, double rTrna, double rSipke,
                                        int& uspeh)
{
    uspeh = 1;
    const int n = p.BrojSegmenata();
    if (n < 2) return true;
    const double R = rTrna + rSipke;
    // Without a map the code is a mere filler: nova.mapa is then not handed back, and the failure
    // test below asks for the map first.
    auto kod = [&](int i) { return mapa ? (*mapa)[i] : (int)dsZaobljenje; };
    SNova nova;
    double t = 0.0; // how far the current line starts past its node
    for (int i = 0; i < n; i++)
    {
        CDuz duz, sledeca;
        CLuk luk;
        if (p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D)
        {
            nova.Dodaj(luk, kod(i));
            t = 0.0;
            continue;
        }
        // The previous corner already used up the first t of this line, so it starts where that
        // rounding ended.
        if (t > 0) duz.SetTeme1(duz.GetTeme1() + duz.GetVektor().Normal(tol) * t);
        t = 0.0;
        if (i == n - 1 || p.GetSegment(i + 1, sledeca, luk, tol) == ASegment3d::SG_LUK3D)
        {
            nova.Dodaj(duz, kod(i));
            continue;
        }
        const CVektor u = duz.GetVektor().Normal(tol), w = sledeca.GetVektor().Normal(tol);
        const CVektor uw = u * w;
        // Parallel directions give a null product: there is no corner plane to round in, and the
        // line goes in whole.
        if (uw.IsNull(tol))
        {
            nova.Dodaj(duz, kod(i));
            continue;
        }
        // Distance from the corner to the points of tangency: for a right angle it equals R, for a
        // turn of 60 degrees it is about 0.577 R.
        const double tk = R * std::tan(CVektor::Ugao(u, w) / 2);
        // duz is already shortened by the corner before it, while sledeca is still whole, so
        // earlier corners take their share first. With tk = 0.03 at both ends of a line of 0.05,
        // the first corner is rounded and the second finds only 0.02.
        if (!CToler::Veci(duz.Duzina(), tk, tol) || !CToler::Veci(sledeca.Duzina(), tk, tol))
        {
            // The corner stays sharp; only one between two segments of the input bar is a failure.
            nova.Dodaj(duz, kod(i));
            if (mapa && kod(i) >= 0 && kod(i + 1) >= 0) uspeh = 0;
            continue;
        }
        const CTacka K = duz.GetTeme2();
        const CTacka T1 = K - u * tk, T2 = K + w * tk;
        // u times uw points away from the side to which the line turns, so the minus puts the
        // centre on the inner side. For u = +x and w = +y the centre lies at T1 + R along y.
        const CTacka C = T1 - (u * uw).Normal(tol) * R;
        // The point of the circle nearest the corner, which makes the arc the short one between T1
        // and T2.
        const CTacka M = C + (K - C).Normal(tol) * R;
        nova.Dodaj(CDuz(duz.GetTeme1(), T1), kod(i));
        int err = 1;
        const CLuk zaobljenje(T1, M, T2, err);
        if (err == 0)
            nova.Dodaj(zaobljenje, dsZaobljenje);
        else
            nova.Dodaj(CDuz(T1, T2), dsZaobljenje);
        t = tk;
    }
    // The input is read until the loop ends, so the new polyline and map replace it only now.
    p = nova.p;
    if (mapa) *mapa = nova.mapa;
    return true;
}
