// Picking: the bar of a series line under the cursor.
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <algorithm>
#include <cmath>

namespace
{
const double kPi = 3.14159265358979323846;

// A bar from s along v, or a mark of length duzina centred on s across the line.
CDuz Sipka(CTacka const& s, CVektor const& v, double visina, double duzina)
{
    if (visina != 0.0) return CDuz(s, s + v * visina);
    return CDuz(s + v * (duzina / 2), s - v * (duzina / 2));
}

// The parameter on the line duz (unit direction d) of the point reached from p along the bars w:
// its first coordinate in the frame (d, w, n) at the start of the line, over the line's length.
double IzborPoPravcuSipki(CDuz const& duz, CVektor const& d, CVektor const& w, CVektor const& n,
                          CTacka const& p)
{
    const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    const CVektor okvir[3] = {d, w, n};
    CTransform T;
    CTacka c = p;
    if (T.PrevediSistemUSistem(svet, CTacka(0, 0, 0), okvir, duz.GetTeme1())) c.Transformisi(T);
    return duz.Duzina() > 0 ? c.GetX() / duz.Duzina() : 0.0;
}

struct SeciLuk
{
    int rezultat = 0;
    double b = 0.0; // fraction of the arc's sweep
};

// The ray from the centre of the arc through the cursor, crossed with the arc in its
// canonical position; outside the span the nearer end by the side of the canonical X axis.
SeciLuk PoluprecnikKrozKursor(CLuk const& luk, CTacka const& p, CToler const& tol)
{
    SeciLuk r;
    CTransform T;
    CLuk::GetTransformToKanonskiPolozaj(luk, T, nullptr, tol);
    CTacka pk = p;
    pk.Transformisi(T);
    const CTacka2d p2(pk.GetX(), pk.GetY());
    const double d = std::hypot(p2.GetX(), p2.GetY());
    if (d <= tol.GetTackaToler()) return r;
    CLuk kanon = luk;
    kanon.Transformisi(T);
    int greska = 0;
    const CLuk2d luk2(kanon, greska);
    const double R = luk.GetRadius();
    const CDuz2d zrak(CTacka2d(0, 0), CTacka2d(p2.GetX() / d * 2 * R, p2.GetY() / d * 2 * R));
    CTacka2d x1, x2;
    double t1 = 0, t2 = 0;
    if (!greska && luk2.PreseciSaDuzi(zrak, x1, x2, t1, t2, tol) > 0)
    {
        r.rezultat = 1;
        r.b = t1;
    }
    else
        r.b = p2.GetX() < 0 ? 0.0 : 1.0;
    return r;
}
} // namespace

int CLinijaSerije::NadjiDuzSegmentaPodKursorom(CTacka const& p, CDuz& sipka, double& q,
                                               CToler const& tol) const
{
    CToler const& t0 = CToler::gDefltTol;
    CDuz duz;
    CLuk luk;
    if (m_Poli3d.BrojSegmenata() < 1) return 0;
    const int jeDuz = m_Poli3d.GetSegment(0, duz, luk, t0) == ASegment3d::SG_DUZ3D;
    int rezultat = 1;
    if (jeDuz)
    {
        CVektor d(duz.GetTeme1(), duz.GetTeme2());
        d.Normalizuj(t0);
        const CVektor w = PravacSipki(tol);
        if (m_dVisina > 0)
            q = IzborPoPravcuSipki(duz, d, w, GetNormaluNaRavan(), p);
        else
            duz.ParamTacke(p, q, tol);
        if (q < 0 || q > 1) rezultat = 0;
        q = std::clamp(q, 0.0, 1.0);
        sipka = Sipka(duz.Linear(q), w, m_dVisina, duz.Duzina() / 10);
        return rezultat;
    }
    if (m_bRadijalno)
    {
        if (m_eTipGeomLinije == eKrug) NapraviSkraceniLukOdKruga(luk, tol);
        const SeciLuk s = PoluprecnikKrozKursor(luk, p, tol);
        q = s.b;
        if (m_eTipGeomLinije == eKrug && s.rezultat) q = luk.Duzina() * s.b / (2 * kPi * luk.GetRadius());
        const CTacka S = luk.Linear(s.b);
        CVektor u(luk.GetCentar(), S);
        u.Normalizuj(t0);
        sipka = Sipka(S, u, m_dVisina != 0.0 ? GetOznacenaVisina() : 0.0, luk.Duzina() / 10);
        return s.rezultat;
    }
    // Parallel bars on an arc: along the bars onto the chord, then the bar through there.
    CVektor g(luk.GetTeme1(), luk.GetTeme2());
    g.Normalizuj(t0);
    CVektor e = g;
    CVektor::GetVektorIzRavniPodUglom(g, e, GetNormaluNaRavan(), m_dUgao, tol);
    e.Normalizuj(t0);
    e = e * (m_dVisina != 0.0 ? std::fabs(m_dVisina) : luk.Duzina() / 10);
    CTransform T;
    CLuk::GetTransformToKanonskiPolozaj(luk, T, nullptr, tol);
    CLuk kanon = luk;
    kanon.Transformisi(T);
    CTacka pk = p;
    pk.Transformisi(T);
    CVektor ek = e;
    ek.Transformisi(T);
    CVektor e2(ek.GetX(), ek.GetY(), 0);
    e2.Normalizuj(t0);
    const CTacka2d A(kanon.GetTeme1()), E(kanon.GetTeme2());
    double cx = pk.GetX(), cy = pk.GetY();
    if (std::fabs(e2.GetY()) > 0)
    {
        const double k = (A.GetY() - cy) / e2.GetY();
        cx += e2.GetX() * k;
        cy += e2.GetY() * k;
    }
    const double R = luk.GetRadius();
    const CDuz2d zrak(CTacka2d(cx - 2 * R * e2.GetX(), cy - 2 * R * e2.GetY()),
                      CTacka2d(cx + 2 * R * e2.GetX(), cy + 2 * R * e2.GetY()));
    int greska = 0;
    const CLuk2d luk2(kanon, greska);
    CTacka2d x1, x2;
    double t1 = 0, t2 = 0, a = 0;
    if (!greska && luk2.PreseciSaDuzi(zrak, x1, x2, t1, t2, tol) > 0)
    {
        const double tetiva = E.GetX() - A.GetX();
        q = tetiva != 0 ? std::clamp((cx - A.GetX()) / tetiva, 0.0, 1.0) : 0.0;
        a = t1;
    }
    else
    {
        rezultat = 0;
        a = cx < 0 ? 0.0 : 1.0;
        q = a;
    }
    const CTacka S = luk.Linear(a);
    sipka = m_dVisina != 0.0 ? CDuz(S, S + e) : CDuz(S - e / 2, S + e / 2);
    return rezultat;
}

int CLinijaSerije::NadjiDuzSegmentaPodKursorom2(CTacka const& p, COblastSerije const& oblast, CDuz& sipka,
                                                double& q, CToler const& tol) const
{
    CToler const& t0 = CToler::gDefltTol;
    CDuz duz;
    CLuk luk;
    if (m_Poli3d.BrojSegmenata() < 1) return 0;
    int rezultat = 1;
    if (m_Poli3d.GetSegment(0, duz, luk, t0) == ASegment3d::SG_DUZ3D)
    {
        CVektor d(duz.GetTeme1(), duz.GetTeme2());
        d.Normalizuj(t0);
        q = IzborPoPravcuSipki(duz, d, PravacSipki(tol), GetNormaluNaRavan(), p);
        if (q < 0 || q > 1) rezultat = 0;
        q = std::clamp(q, 0.0, 1.0);
    }
    else
    {
        const SeciLuk s = PoluprecnikKrozKursor(luk, p, tol);
        q = s.b;
        rezultat = s.rezultat;
    }

    // The bar across the area at q, found in the cache system of the line.
    CTransform T;
    T.SetJed();
    GetTransformToKesh(T, tol);
    CPoliLinija2d kontura, linija;
    KonturaILinijaUKeshu(oblast, T, kontura, linija, tol);
    CArray<double, double> parametri, naNultoj, naDrugoj;
    parametri.Add(q);
    OCArray<CDuz2d> sipke;
    COblastSerije::GetPruzanjaSipki(kontura, linija, parametri, naNultoj, naDrugoj, sipke, tol);
    // A probe that misses side 0 or side 2 finds no bar across the area.
    if (naNultoj[0] < 0 || naDrugoj[0] < 0 || !T.InvertujTransformaciju()) return 0;
    CTacka a(sipke[0].GetTeme1().GetX(), sipke[0].GetTeme1().GetY(), 0);
    CTacka b(sipke[0].GetTeme2().GetX(), sipke[0].GetTeme2().GetY(), 0);
    a.Transformisi(T);
    b.Transformisi(T);
    sipka = CDuz(a, b);
    return rezultat;
}
