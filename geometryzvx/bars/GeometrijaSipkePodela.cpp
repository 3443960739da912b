// Division of a ring into lapped arc pieces.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The ring's drawing with its axis turned so that a positive rotation about it runs along the
// drawing; false when the drawing does not start with an arc.
struct SKrug
{
    CPoliLinija3d crtez;
    CTacka centar;
    CVektor osa;
    double poluprecnik = 0.0;

    bool Postavi(CGeometrijaSipke const& g, CToler const& tol)
    {
        g.GetPoliLinijuKrugaZaCrtanje(crtez);
        poluprecnik = g.GetPoluprecnikKruga();
        CDuz duz;
        CLuk luk;
        if (crtez.BrojSegmenata() == 0 || crtez.GetSegment(0, duz, luk, tol) != ASegment3d::SG_LUK3D ||
            poluprecnik <= tol.GetTackaToler())
            return false;
        centar = luk.GetCentar();
        osa = g.GetNormala();
        const double pola = std::fabs(luk.UgaonaDuzina()) / 2.0;
        const CTacka Q1 = Zaokreni(luk.GetTeme1(), pola), Q2 = ZaokreniOko(luk.GetTeme1(), -osa, pola);
        if (CTacka::OdstojanjeTacaka(luk.SrednjaTacka(), Q1) >
            CTacka::OdstojanjeTacaka(luk.SrednjaTacka(), Q2))
            osa = -osa;
        return true;
    }

    CTacka ZaokreniOko(CTacka p, CVektor const& o, double ugao) const
    {
        CTransform T;
        T.Rotiraj(centar, o, ugao);
        p.Transformisi(T);
        return p;
    }
    CTacka Zaokreni(CTacka const& p, double ugao) const { return ZaokreniOko(p, osa, ugao); }
    CTacka Pocetak() const { return crtez.GetCvor(0); }

    // The arc from angle a to angle b along the ring from its start, in canonical position, with
    // the inverse of the canonical map; false when the arc cannot be built.
    bool Deo(double a, double b, CPoliLinija3d& deo, CTransform& polozaj, CToler const& tol) const
    {
        int greska = 0;
        const CLuk luk(Zaokreni(Pocetak(), a), Zaokreni(Pocetak(), (a + b) / 2.0), Zaokreni(Pocetak(), b),
                       greska);
        if (greska) return false;
        deo.BrisiSve();
        if (!deo.DodajSegment(luk, TPL_KRAJ, 0, tol)) return false;
        deo.GetTransformacijuUkanonskiPolozaj(polozaj, tol, nullptr);
        deo.Transformisi(polozaj);
        return polozaj.InvertujTransformaciju();
    }
};

// A piece of a full turn or more is no arc.
bool PunKrug(double ugao)
{
    return ugao >= 2.0 * M_PI - 1e-9;
}
} // namespace

int CGeometrijaSipke::PodeliKruznuNaDelove(int n, double preklop, CPoliLinija3d& deo,
                                           CArray<CTransform, CTransform const&>& polozaji, CToler const& tol,
                                           double duzinaDela, int* greska) const
{
    polozaji.RemoveAll();
    deo.BrisiSve();
    if (greska) *greska = 0;
    SKrug krug;
    if (n < 1 || !krug.Postavi(*this, tol)) return 0;
    const double L = krug.crtez.Duzina();
    const double korak = (L - preklop) / n;
    if (korak <= 2.0 * tol.GetTackaToler()) return 0;
    if (duzinaDela == 0.0) duzinaDela = korak + preklop;
    if (duzinaDela >= L - tol.GetTackaToler())
    {
        if (greska) *greska = 1;
        return 0;
    }
    const double fi = duzinaDela / krug.poluprecnik;
    const double delta = (duzinaDela - preklop) / krug.poluprecnik;
    if (PunKrug(fi)) return 0;

    CTransform vrati;
    if (!krug.Deo(0.0, fi, deo, vrati, tol))
    {
        deo.BrisiSve();
        return 0;
    }
    const CTacka C = krug.centar;
    CVektor ose0[3];
    ose0[0] = (krug.Pocetak() - C).Normal(tol);
    ose0[2] = (ose0[0] * (krug.Zaokreni(krug.Pocetak(), fi) - C).Normal(tol)).Normal(tol);
    // A piece of half a turn spans no plane of its own: the ring's axis is its normal.
    if (ose0[2].IsNull(tol)) ose0[2] = krug.osa.Normal(tol);
    ose0[1] = (ose0[2] * ose0[0]).Normal(tol);
    polozaji.Add(vrati);
    for (int i = 1; i < n; i++)
    {
        CVektor ose[3];
        ose[0] = (krug.Zaokreni(krug.Pocetak(), i * delta) - C).Normal(tol);
        ose[2] = ose0[2];
        ose[1] = (ose[2] * ose[0]).Normal(tol);
        CTransform T(vrati);
        T.PrevediSistemUSistem(ose, C, ose0, C);
        polozaji.Add(T);
    }
    return 1;
}

int CGeometrijaSipke::PreuzmiPodeluKruzne(OCArray<CGeometrijaSipke>& delovi, OCArray<CTransform>& polozaji,
                                          CToler const& tol) const
{
    const int m = delovi.GetSize();
    if (m != polozaji.GetSize()) return 0;
    std::vector<double> pocetak(m), duzina(m);
    for (int i = 0; i < m; i++)
    {
        CPoliLinija3d p(delovi[i].GetPoliLinija3d());
        if (p.BrojCvorova() < 2) return 0;
        p.Transformisi(polozaji[i]);
        const double x0 = p.GetCvor(0).GetX(), x1 = p.GetCvor(1).GetX();
        pocetak[i] = std::min(x0, x1);
        duzina[i] = std::fabs(x1 - x0);
    }
    // Built aside, so that a failure leaves the caller's division as it was.
    OCArray<CGeometrijaSipke> noviDelovi;
    OCArray<CTransform> noviPolozaji;
    SKrug krug;
    if (m > 0 && !krug.Postavi(*this, tol)) return 0;
    for (int i = 0; i < m; i++)
    {
        const double alfa = (pocetak[i] - pocetak[0]) / krug.poluprecnik;
        const double beta = duzina[i] / krug.poluprecnik;
        CPoliLinija3d deo;
        CTransform polozaj;
        if (PunKrug(beta) || !krug.Deo(alfa, alfa + beta, deo, polozaj, tol)) return 0;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(deo, tol);
        noviDelovi.Add(g);
        noviPolozaji.Add(polozaj);
    }
    delovi = noviDelovi;
    polozaji = noviPolozaji;
    return 1;
}
