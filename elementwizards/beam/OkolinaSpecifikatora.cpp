#include "elementwizards/beam/OkolinaSpecifikatora.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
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

} // namespace

CPostavljeneOkoline::CDelovi::CDelovi(const OCArray<CPoliLinija2d>& okolina)
{
    for (int i = 0; i < okolina.GetSize(); ++i)
    {
        const CGabarit2d g = okolina[i].GetGabarit();
        m_gabariti.push_back(g);
        m_okviri.push_back(
            {g.GetMinTeme().GetX(), g.GetMinTeme().GetY(), g.GetMaxTeme().GetX(), g.GetMaxTeme().GetY()});
        for (int j = 0; j < okolina[i].BrojSegmenata(); ++j)
        {
            CSegment2d* s = nullptr;
            if (!okolina[i].GetSegment(j, s) || !s) continue;
            SKomad k{std::unique_ptr<CSegment2d>(s), {}, i, 0, 0, 0, 0, 0, 0};
            Ucitaj(k);
            // A move keeps the length.
            if (s->tip() == CSegment2d::SG_DUZ2D) k.duzina = std::hypot(k.vx, k.vy);
            m_komadi.push_back(std::move(k));
        }
    }
    Obuhvati();
}

void CPostavljeneOkoline::CDelovi::Obuhvati()
{
    m_segmenti = {1e300, 1e300, -1e300, -1e300};
    for (const SKomad& k : m_komadi)
        m_segmenti = {std::min(m_segmenti.x1, k.okvir.x1), std::min(m_segmenti.y1, k.okvir.y1),
                      std::max(m_segmenti.x2, k.okvir.x2), std::max(m_segmenti.y2, k.okvir.y2)};
}

void CPostavljeneOkoline::CDelovi::Ucitaj(SKomad& k)
{
    CGabarit2d g;
    k.seg->GetGabarit(g);
    k.okvir = {g.GetMinTeme().GetX(), g.GetMinTeme().GetY(), g.GetMaxTeme().GetX(), g.GetMaxTeme().GetY()};
    if (k.seg->tip() != CSegment2d::SG_DUZ2D) return;
    const CTacka2d &a = k.seg->GetTeme1(), &b = k.seg->GetTeme2();
    k.ax = a.GetX(), k.ay = a.GetY(), k.vx = b.GetX() - a.GetX(), k.vy = b.GetY() - a.GetY();
    k.velicina = std::fabs(a.GetX()) + std::fabs(a.GetY()) + std::fabs(b.GetX()) + std::fabs(b.GetY());
}

void CPostavljeneOkoline::CDelovi::Pomeri(double dy)
{
    CTransform2d t;
    t.Transliraj(CVektor2d(0, dy));
    for (SKomad& k : m_komadi)
    {
        k.seg->Transformisi(t);
        Ucitaj(k);
    }
    for (size_t i = 0; i < m_gabariti.size(); ++i)
    {
        m_gabariti[i] = Pomeren(m_gabariti[i], dy);
        const CGabarit2d& g = m_gabariti[i];
        m_okviri[i] = {g.GetMinTeme().GetX(), g.GetMinTeme().GetY(), g.GetMaxTeme().GetX(),
                       g.GetMaxTeme().GetY()};
    }
    Obuhvati();
}

// Both ends of one segment further than m from the other's line on one side: then no point of
// one is within the tolerance of the other, so neither a crossing nor an overlap can be found.
// The margin is twice the tolerance and a bound on the rounding of the coordinates.
bool CPostavljeneOkoline::CDelovi::Razdvojeni(const SKomad& a, const SKomad& b, double e)
{
    if (a.duzina <= e || b.duzina <= e) return false;
    const double m = 2 * e + 1e-11 * (a.velicina + b.velicina);
    const auto strana = [m](const SKomad& p, const SKomad& q)
    {
        const double qx = q.ax - p.ax, qy = q.ay - p.ay;
        const double c1 = p.vx * qy - p.vy * qx, c2 = p.vx * (qy + q.vy) - p.vy * (qx + q.vx);
        const double granica = m * p.duzina;
        return (c1 > granica && c2 > granica) || (c1 < -granica && c2 < -granica);
    };
    return strana(a, b) || strana(b, a);
}

int CPostavljeneOkoline::CDelovi::Seku(const CDelovi& b, const CGabarit2d& bGabarit, const CToler& tol) const
{
    const double e = tol.GetTackaToler();
    const SOkvir bOkvir{bGabarit.GetMinTeme().GetX(), bGabarit.GetMinTeme().GetY(),
                        bGabarit.GetMaxTeme().GetX(), bGabarit.GetMaxTeme().GetY()};
    // CGabarit2d::Disjunktni on the corners.
    const auto apart = [e](const SOkvir& p, const SOkvir& q)
    { return q.x1 - e > p.x2 || p.x1 - e > q.x2 || q.y1 - e > p.y2 || p.y1 - e > q.y2; };
    CTacka2d p1, p2;
    double t1, u1, t2, u2;
    for (const SKomad& ka : m_komadi)
    {
        const SOkvir& ga = m_okviri[ka.poli];
        // A segment apart from the box of all of b's segments is apart from each of them.
        if (apart(ga, bOkvir) || apart(ka.okvir, b.m_segmenti)) continue;
        for (const SKomad& kb : b.m_komadi)
        {
            if (apart(ka.okvir, kb.okvir)) continue;
            const SOkvir& gb = b.m_okviri[kb.poli];
            if (apart(ga, gb) || apart(ka.okvir, gb) || Razdvojeni(ka, kb, e)) continue;
            if (ka.seg->PreseciSaSegmentom(*kb.seg, p1, p2, tol) > 0 ||
                ka.seg->Preklapanje(*kb.seg, p1, t1, u1, p2, t2, u2, tol))
                return 1;
        }
    }
    return 0;
}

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

void DodajOkvir(const CGabarit2d& okvir, OCArray<CPoliLinija2d>& okolina, CGabarit2d& gabarit,
                const CToler& tol)
{
    if (okvir.IsEmptyPoX() || okvir.IsEmptyPoY()) return;
    const CTacka2d a = okvir.GetMinTeme(), c = okvir.GetMaxTeme();
    const CTacka2d b(c.GetX(), a.GetY()), d(a.GetX(), c.GetY());
    Dodaj(a, b, okolina, gabarit, tol);
    Dodaj(b, c, okolina, gabarit, tol);
    Dodaj(c, d, okolina, gabarit, tol);
    Dodaj(d, a, okolina, gabarit, tol);
    Dodaj(a, c, okolina, gabarit, tol);
    Dodaj(b, d, okolina, gabarit, tol);
}

int SeSeku(const OCArray<CPoliLinija2d>& a, const OCArray<CPoliLinija2d>& b, const CGabarit2d& bGabarit,
           const CToler& tol)
{
    return CPostavljeneOkoline::CDelovi(a).Seku(CPostavljeneOkoline::CDelovi(b), bGabarit, tol);
}

double CPostavljeneOkoline::Postavi(const OCArray<CPoliLinija2d>& okolina, CGabarit2d gabarit,
                                    const CToler& tol)
{
    const double e = tol.GetTackaToler();
    // Disjunktni by y: a placed hull wholly above the new one stays so, the new one only moving
    // down; one wholly below is passed over until the new one comes down to it.
    const auto iznad = [&](const SOkolina* o)
    { return o->gabarit.GetMinTeme().GetY() - e > gabarit.GetMaxTeme().GetY(); };
    const auto ispod = [&](const SOkolina* o)
    { return gabarit.GetMinTeme().GetY() - e > o->gabarit.GetMaxTeme().GetY(); };
    // The placed hulls it may meet now, in placing order, and those below, highest first.
    std::vector<const SOkolina*> moguce, nize;
    for (const SOkolina& o : m_okoline)
        if (!CGabarit2d::DisjunktniPoX(o.gabarit, gabarit, tol) && !iznad(&o))
            (ispod(&o) ? nize : moguce).push_back(&o);
    std::sort(nize.begin(), nize.end(),
              [](const SOkolina* a, const SOkolina* b)
              { return a->gabarit.GetMaxTeme().GetY() < b->gabarit.GetMaxTeme().GetY(); });
    double pomak = 0;
    int koraka = 0;
    CDelovi delovi(okolina);
    for (size_t i = 0; i < moguce.size() && koraka < m_nNajviseKoraka;)
    {
        const SOkolina& postavljena = *moguce[i];
        if (iznad(&postavljena))
        {
            moguce.erase(moguce.begin() + (std::ptrdiff_t)i);
            continue;
        }
        if (CGabarit2d::Disjunktni(postavljena.gabarit, gabarit, tol) ||
            !delovi.Seku(postavljena.delovi, postavljena.gabarit, tol))
        {
            ++i;
            continue;
        }
        const double korak = std::max(0.2 * gabarit.GetDeltaY(), m_dNajmanjiKorak);
        delovi.Pomeri(-korak);
        gabarit = Pomeren(gabarit, -korak);
        pomak += korak;
        ++koraka;
        // The hulls below that it reaches now join in their placing order.
        while (!nize.empty() && !ispod(nize.back()))
        {
            moguce.insert(std::lower_bound(moguce.begin(), moguce.end(), nize.back()), nize.back());
            nize.pop_back();
        }
        i = 0;
    }
    m_okoline.push_back({std::move(delovi), gabarit});
    return pomak;
}
