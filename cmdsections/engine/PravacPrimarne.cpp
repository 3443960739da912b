// Laying the bars of a row on its primary points and moving them into the stirrups.
#include "cmdsections/engine/Pravac.h"
#include "cmdsections/engine/SusediSegmenta.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Matrica.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
using Jed = SSusediSegmenta;

std::unique_ptr<ASegment3d> Segment(const CPoliLinija3d& poli, int i)
{
    ASegment3d* s = nullptr;
    poli.GetSegment(i, s);
    return std::unique_ptr<ASegment3d>(s);
}

// The middle of the one arc in which G overlaps another arc of the bent stirrup with its centre,
// radius and plane; the middle of G when there is none.
CTacka SredinaPreklopa(const CPoliLinija3d& savijena, int g, const CLuk& G, const CToler& tol)
{
    // The plane of G: origin at its centre, x towards its start.
    const CTacka o = G.GetCentar();
    const CVektor z = G.Normala(tol);
    const CVektor x = SSusediSegmenta::Jed(CVektor(o, G.GetTeme1()), tol);
    const CVektor osi[3] = {x, CVektor::CrossProductNorm(z, x), z};
    CMatrica inverz;
    if (!CTransform::InverzSistema(osi, o, inverz)) return G.SrednjaTacka();
    const CTransform uRavan(inverz);
    auto u2d = [&](const CLuk& luk, CLuk2d& out)
    {
        CLuk l = luk;
        l.Transformisi(uRavan);
        int err = 0;
        out = CLuk2d(l, err);
        return err == 0;
    };
    CLuk2d g2d;
    if (!u2d(G, g2d)) return G.SrednjaTacka();
    for (int j = 0; j < savijena.BrojSegmenata(); ++j)
    {
        if (j == g) continue;
        CDuz duz;
        CLuk luk;
        if (savijena.GetSegment(j, duz, luk, tol) != ASegment3d::SG_LUK3D) continue;
        if (!luk.GetCentar().IsEqual(G.GetCentar(), tol) ||
            !CToler::Jednaki(luk.GetRadius(), G.GetRadius(), tol) ||
            !luk.Normala(tol).Kolinearan(G.Normala(tol), tol))
            continue;
        CLuk2d l2d;
        if (!u2d(luk, l2d)) continue;
        int n1 = 0, n2 = 0, nZajednickih = 0;
        CLuk2d o1, o2, d1, d2, z1, z2;
        g2d.PresekIPreklapanje(l2d, n1, o1, o2, n2, d1, d2, nZajednickih, z1, z2, tol);
        if (nZajednickih != 1) continue;
        const CTacka2d m = z1.SrednjaTacka();
        return o + osi[0] * m.GetX() + osi[1] * m.GetY();
    }
    return G.SrednjaTacka();
}

// The corner of a stirrup: into the bend, or into the angle of a sharp corner.
bool PomeriUgao(CTacka& P, const CPrimarnaTacka& pt, const CPoliLinija3d& prava,
                const CPoliLinija3d& savijena, const OCArray<int>& mapa, double pola, const CToler& tol)
{
    const int f1 = pt.m_nPrviSegment, f2 = pt.m_nDrugiSegment;
    const int n = mapa.GetSize();
    int D = -1, E = -1;
    for (int i = 0; i < n; ++i)
    {
        if (f1 >= 0 && mapa[i] == f1) D = i;
        if (f2 >= 0 && mapa[i] == f2) E = i;
    }
    if ((f1 >= 0 && D < 0) || (f2 >= 0 && E < 0)) return false;
    auto dodato = [&](int i) { return i >= 0 && i < n && mapa[i] < 0; };
    int G = -1;
    if (f1 < 0)
    {
        if (E > 0 && dodato(E - 1)) G = E - 1;
    }
    else if (f2 < 0)
    {
        if (dodato(D + 1)) G = D + 1;
    }
    else if (f2 == 0)
    {
        if (dodato(D + 1)) G = D + 1;
        if (E > 0 && dodato(E - 1)) G = E - 1;
    }
    else if (E == D + 2 && dodato(D + 1))
        G = D + 1;

    CDuz duz;
    CLuk luk;
    if (G >= 0 && savijena.GetSegment(G, duz, luk, tol) == ASegment3d::SG_LUK3D)
    {
        const CVektor u = Jed::Jed(CVektor(P, luk.GetCentar()), tol);
        if (D >= 0 && E >= 0 && D < E)
        {
            const double r = luk.GetRadius();
            const double theta = std::fabs(luk.UgaonaDuzina());
            P = P + u * (r / std::sin(std::numbers::pi / 2 - theta / 2) - r + pola);
        }
        else
        {
            const CTacka M = SredinaPreklopa(savijena, G, luk, tol);
            P = M + Jed::Jed(CVektor(M, luk.GetCentar()), tol) * pola;
        }
        return true;
    }
    if (f1 < 0 || f2 < 0) return false;
    const CVektor t1 = Segment(prava, f1)->TangentaNaTacku(P, tol);
    const CVektor t2 = Segment(prava, f2)->TangentaNaTacku(P, tol);
    const CVektor a = -t1;
    const CVektor w = a + t2;
    if (w.IsNull(tol)) return false;
    const double alfa = CVektor::Ugao(a, t2);
    P = P + Jed::Jed(w, tol) * (pola / std::sin(alfa / 2));
    return true;
}

// A crossing of two stirrup sides: into the quadrant both stirrups close round.
void PomeriPresek(CTacka& P, const CPrimarnaTacka& pt, const CPravac::Poligoni& prave,
                  const CPravac::Precnici& precnici, double fiB, const CToler& tol)
{
    const CPoliLinija3d& A = prave[pt.m_nPrvaUzengija];
    const CPoliLinija3d& B = prave[pt.m_nDrugaUzengija];
    const int f1 = pt.m_nPrviSegment, f2 = pt.m_nDrugiSegment;
    const CVektor e = Jed::Jed(CVektor(P, A.GetCvor(f1)), tol);
    const CVektor v = Jed::Jed(CVektor(P, A.GetCvor(f1 + 1)), tol);
    const CVektor f = Jed::Jed(CVektor(P, B.GetCvor(f2)), tol);
    const CVektor g = Jed::Jed(CVektor(P, B.GetCvor(f2 + 1)), tol);
    const SSusediSegmenta s1(A, f1, tol), s2(B, f2, tol);
    const double fiA = precnici[pt.m_nPrvaUzengija], fiBs = precnici[pt.m_nDrugaUzengija];
    auto isto = [&](const CVektor& x, const CVektor& y, const CVektor& sused, const CVektor& y2)
    { return CVektor::CrossProductNorm(x, y).IsEqual(CVektor::CrossProductNorm(sused, y2), tol); };

    CVektor c = Jed::Jed(e + f, tol);
    double beta = CVektor::Ugao(c, f), fiS = fiBs;
    const CVektor c1 = Jed::Jed(v + f, tol);
    if (s1.imaPosle && s2.imaPre && isto(c1, v, s1.posle, v) && isto(c1, f, s2.pre, f))
        c = c1, beta = CVektor::Ugao(c1, v), fiS = fiA;
    const CVektor c2 = Jed::Jed(g + v, tol);
    if (s2.imaPosle && s1.imaPosle && isto(c2, g, s2.posle, g) && isto(c2, v, s1.posle, v))
        c = c2, beta = CVektor::Ugao(c2, g), fiS = fiBs;
    const CVektor c3 = Jed::Jed(e + g, tol);
    if (s1.imaPre && s2.imaPosle && isto(c3, e, s1.pre, e) && isto(c3, g, s2.posle, g))
        c = c3, beta = CVektor::Ugao(c3, e), fiS = fiA;
    P = P + c * (((fiB + fiS) / 2) / std::sin(beta));
}

// A straight side's normal towards where the stirrup continues, seen from the X axis.
bool NormalaStrane(const CVektor& d, const SSusediSegmenta& s, const CToler& tol, CVektor& n)
{
    const CVektor X(1, 0, 0);
    if (d.Kolinearan(X, tol))
    {
        n = CVektor(0, 1, 0);
        if (s.imaPosle ? CVektor::SkalarniProizvod(n, s.posle) < 0
                       : s.imaPre && CVektor::SkalarniProizvod(n, s.pre) > 0)
            n = -n;
        return true;
    }
    const CVektor z = CVektor::CrossProductNorm(X, d);
    n = CVektor::CrossProductNorm(d, z);
    if (s.Obrnuti(d, z, tol)) n = -n;
    return true;
}
} // namespace

void CPravac::PopuniSlobodnaMesta()
{
    CArray<int>& komadi = m_nizPreostalihKomada;
    OCArray<CPodaciTackePravca>& mesta = m_nizPodatakaTacaka;
    auto polozi = [&](int sipka, int mesto)
    {
        mesta[mesto].m_nSipka = sipka;
        --komadi[sipka];
    };
    // The first and the last empty place: places are only ever filled, so both move inward and
    // each place is passed once. None is left when prvo > poslednje, one when they meet.
    int prvo = 0, poslednje = mesta.GetSize() - 1;
    auto prazna = [&]
    {
        while (prvo <= poslednje && mesta[prvo].m_nSipka != -1)
            ++prvo;
        while (poslednje >= prvo && mesta[poslednje].m_nSipka != -1)
            --poslednje;
    };
    // Rounds over the bars, in their order, that still have pieces (at least najmanje): each
    // lays what polozi lays, and the bars left with fewer drop out of the next round.
    auto krugovi = [&](int najmanje, auto&& mozeSe, auto&& krug)
    {
        std::vector<int> aktivne;
        for (int i = 0; i < komadi.GetSize(); ++i)
            if (komadi[i] >= najmanje) aktivne.push_back(i);
        while (!aktivne.empty())
        {
            size_t ostaju = 0;
            for (const int i : aktivne)
            {
                prazna();
                if (!mozeSe()) return;
                krug(i);
                if (komadi[i] >= najmanje) aktivne[ostaju++] = i;
            }
            aktivne.resize(ostaju);
        }
    };
    // Pairs of one bar at both ends.
    krugovi(
        2, [&] { return prvo < poslednje; },
        [&](int i)
        {
            const int b = poslednje;
            polozi(i, prvo);
            polozi(i, b);
        });
    // Then two bars at the two ends: the first two that have pieces.
    const int n = komadi.GetSize();
    for (int A = 0, B = 1;;)
    {
        while (A < n && komadi[A] <= 0)
            ++A;
        if (B <= A) B = A + 1;
        while (B < n && komadi[B] <= 0)
            ++B;
        prazna();
        if (A >= n || B >= n || prvo >= poslednje) break;
        const int b = poslednje;
        polozi(A, prvo);
        polozi(B, b);
    }
    // The rest one at a time from the front.
    krugovi(
        1, [&] { return prvo <= poslednje; }, [&](int i) { polozi(i, prvo); });
}

void CPravac::RasporediPrimarneTacke()
{
    const int n = m_nizPrimarnihTacaka.GetSize();
    m_nizPodatakaTacaka.SetSize(n);
    for (int i = 0; i < n; ++i)
    {
        CPodaciTackePravca mesto;
        mesto.PostaviTacku(m_nizPrimarnihTacaka[i].m_tacka);
        mesto.PostaviTipTacke(m_nizPrimarnihTacaka[i].m_nTip);
        m_nizPodatakaTacaka[i] = mesto;
    }
    m_nizPreostalihKomada.RemoveAll();
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < m_nizSipki.GetSize(); ++i)
        {
            int komadi = 0;
            const S4Entity* e = m_nizSipki[i].IsNull() ? nullptr : mgr.getentR(m_nizSipki[i]);
            if (auto* s = dynamic_cast<const ASipka*>(e))
                komadi = s->GetKolicina() * (s->GetObostrano() ? 2 : 1);
            if (e) mgr.closeent(e);
            m_nizPreostalihKomada.Add(komadi);
        }
    }
    PopuniSlobodnaMesta();
    for (int i = 0; i < n; ++i)
        m_nizPodatakaTacaka[i].PostaviPomerenuTacku(m_nizPodatakaTacaka[i].DajTacku());
}

void CPravac::PomeranjePrimarnihTacaka(const Poligoni& prave, const Poligoni& savijene,
                                       const OCArray<int>* mape, const Precnici& precnici, const CToler& tol,
                                       int mesto)
{
    int k = -1;
    for (int i = 0; i < m_nizPodatakaTacaka.GetSize(); ++i)
    {
        CPodaciTackePravca& pl = m_nizPodatakaTacaka[i];
        if (pl.DajTipTacke() == 4) continue;
        ++k;
        if (pl.m_nSipka < 0 || (mesto != -1 && mesto != i) || k >= m_nizPrimarnihTacaka.GetSize()) continue;
        const CPrimarnaTacka& pt = m_nizPrimarnihTacaka[k];
        CTacka P = pl.DajPomerenuTacku();
        const double fiB = GetFiSipke(m_nizSipki[pl.m_nSipka]);
        const int s = pt.m_nPrvaUzengija;
        switch (pl.DajTipTacke())
        {
        case 1:
            if (PomeriUgao(P, pt, prave[s], savijene[s], mape[s], (fiB + precnici[s]) / 2, tol))
                m_dPomeraj = 5 * tol.GetTackaToler();
            break;
        case 2:
            PomeriPresek(P, pt, prave, precnici, fiB, tol);
            m_dPomeraj = 5 * tol.GetTackaToler();
            break;
        case 3:
            SSusediSegmenta::PomeriOdStrane(P, prave[s], pt.m_nPrviSegment, (fiB + precnici[s]) / 2, tol,
                                            NormalaStrane);
            break;
        default:
            break;
        }
        if (mesto != -1) P.SetY(P.GetY() + m_dPomak);
        pl.PostaviTacku(P);
    }
}
