#include "elementwizards/beam/OkolinaSpecifikatora.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
void Dodaj(const CTacka2d& a, const CTacka2d& b, OCArray<CPoliLinija2d>& okolina, CGabarit2d& gabarit,
           const CToler& tol)
{
    const CDuz2d duz(a, b);
    if (duz.IsEmpty(tol)) return;
    okolina.Add(CPoliLinija2d(duz, tol));
    gabarit.ProsiriZaTacku(a);
    gabarit.ProsiriZaTacku(b);
}

CGabarit2d Pomeren(const CGabarit2d& g, double dy)
{
    // A flat box is moved by its corners: its own transform refuses it.
    const CVektor2d v(0, dy);
    return CGabarit2d(g.GetMinTeme() + v, g.GetMaxTeme() + v);
}

void Pomeri(OCArray<CPoliLinija2d>& okolina, std::vector<CGabarit2d>& gabariti, CGabarit2d& gabarit,
            double dy)
{
    CTransform2d t;
    t.Transliraj(CVektor2d(0, dy));
    for (int i = 0; i < okolina.GetSize(); ++i)
        okolina[i].Transformisi(t);
    for (CGabarit2d& g : gabariti)
        g = Pomeren(g, dy);
    gabarit = Pomeren(gabarit, dy);
}

std::vector<CGabarit2d> Gabariti(const OCArray<CPoliLinija2d>& okolina)
{
    std::vector<CGabarit2d> g;
    for (int i = 0; i < okolina.GetSize(); ++i)
        g.push_back(okolina[i].GetGabarit());
    return g;
}

// SeSeku on the extents of every polyline, worked out once.
int Seku(const OCArray<CPoliLinija2d>& a, const std::vector<CGabarit2d>& aG, const OCArray<CPoliLinija2d>& b,
         const std::vector<CGabarit2d>& bG, const CGabarit2d& bGabarit, const CToler& tol)
{
    CArray<double, double> pa, pb;
    for (int i = 0; i < a.GetSize(); ++i)
    {
        if (CGabarit2d::Disjunktni(aG[i], bGabarit, tol)) continue;
        for (int j = 0; j < b.GetSize(); ++j)
        {
            // Polylines whose extents are apart have no common point.
            if (CGabarit2d::Disjunktni(aG[i], bG[j], tol)) continue;
            CPoliLinija2d::Preseci(a[i], b[j], pa, pb, tol);
            if (pa.GetSize() > 0) return 1;
        }
    }
    return 0;
}
} // namespace

void NapraviOkolinu(const CPoliLinija2d& poli, double d, OCArray<CPoliLinija2d>& okolina, CGabarit2d& gabarit,
                    const CToler& tol)
{
    okolina.RemoveAll();
    gabarit = poli.GetGabarit();
    CDuz2d duz;
    CLuk2d luk;
    for (int i = 0; i < poli.BrojSegmenata(); ++i)
    {
        if (poli.GetSegment(i, duz, luk, tol) != CSegment2d::SG_DUZ2D || duz.IsEmpty(tol)) continue;
        CVektor2d t = duz.GetTeme2() - duz.GetTeme1();
        t.Normalizuj(tol);
        const CVektor2d n = CVektor2d(t.GetY(), -t.GetX()) * d;
        const CTacka2d a1 = duz.GetTeme1() + n, a2 = duz.GetTeme2() + n;
        const CTacka2d b1 = duz.GetTeme1() + -n, b2 = duz.GetTeme2() + -n;
        Dodaj(a1, a2, okolina, gabarit, tol);
        Dodaj(b1, b2, okolina, gabarit, tol);
        Dodaj(a1, b2, okolina, gabarit, tol);
        Dodaj(a2, b1, okolina, gabarit, tol);
        Dodaj(a1, b1, okolina, gabarit, tol);
        Dodaj(a2, b2, okolina, gabarit, tol);
    }
}

int SeSeku(const OCArray<CPoliLinija2d>& a, const OCArray<CPoliLinija2d>& b, const CGabarit2d& bGabarit,
           const CToler& tol)
{
    return Seku(a, Gabariti(a), b, Gabariti(b), bGabarit, tol);
}

double CPostavljeneOkoline::Postavi(OCArray<CPoliLinija2d> okolina, CGabarit2d gabarit, const CToler& tol)
{
    double pomak = 0;
    int koraka = 0;
    std::vector<CGabarit2d> gabariti = Gabariti(okolina);
    for (size_t i = 0; i < m_okoline.size() && koraka < m_nNajviseKoraka;)
    {
        const SOkolina& postavljena = m_okoline[i];
        if (CGabarit2d::Disjunktni(postavljena.gabarit, gabarit, tol) ||
            !Seku(okolina, gabariti, postavljena.poli, postavljena.gabariti, postavljena.gabarit, tol))
        {
            ++i;
            continue;
        }
        const double korak = std::max(0.2 * gabarit.GetDeltaY(), m_dNajmanjiKorak);
        Pomeri(okolina, gabariti, gabarit, -korak);
        pomak += korak;
        ++koraka;
        i = 0;
    }
    m_okoline.push_back({std::move(okolina), std::move(gabariti), gabarit});
    return pomak;
}
