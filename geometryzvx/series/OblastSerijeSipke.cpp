// Bars across a series area, in the area's plane.
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/OblastSerije.h"

#include <algorithm>

namespace
{
// A side of the contour or the first segment of the series line: a line or an arc.
struct Segment
{
    CDuz2d duz;
    CLuk2d luk;
    bool jeDuz = true;

    Segment(CPoliLinija2d const& p, int i, CToler const& tol)
        : jeDuz(p.GetSegment(i, duz, luk, tol) == CSegment2d::SG_DUZ2D)
    {
    }

    // Where the probe crosses it (an arc: the first crossing), with the parameter there.
    bool Presek(CDuz2d const& proba, CTacka2d& p, double& t, CToler const& tol) const
    {
        if (jeDuz) return duz.PresekSaDuzi(proba, t, p, tol);
        CTacka2d p2;
        double t2 = 0.0;
        return luk.PreseciSaDuzi(proba, p, p2, t, t2, tol) > 0;
    }
};

// The larger of the contour's width and height: probes of twice it cross the whole area.
double Velicina(CPoliLinija2d const& kontura)
{
    const CGabarit2d g = kontura.GetGabarit();
    return std::max(g.GetDeltaX(), g.GetDeltaY());
}
} // namespace

void COblastSerije::GetPruzanjaSipki(CPoliLinija2d const& kontura, CPoliLinija2d const& linijaSerije,
                                     CArray<double, double> const& parametri,
                                     CArray<double, double>& naNultoj, CArray<double, double>& naDrugoj,
                                     OCArray<CDuz2d>& sipke, CToler const& tol)
{
    const Segment nulta(kontura, 0, tol), druga(kontura, 2, tol), ls(linijaSerije, 0, tol);
    const double e = Velicina(kontura);
    CVektor2d v(kontura.GetCvor(1), kontura.GetCvor(2));
    v.Normalizuj(tol);
    v *= 2 * e;

    const int n = parametri.GetSize();
    naNultoj.SetSize(n);
    naDrugoj.SetSize(n);
    sipke.SetSize(n);
    for (int i = 0; i < n; ++i)
    {
        const double l = parametri[i];
        if (l == 0.0)
        {
            sipke[i] = CDuz2d(kontura.GetCvor(1), kontura.GetCvor(2));
            naNultoj[i] = 1.0;
            naDrugoj[i] = 0.0;
            continue;
        }
        if (l == 1.0)
        {
            sipke[i] = CDuz2d(kontura.GetCvor(4), kontura.GetCvor(3));
            naNultoj[i] = 0.0;
            naDrugoj[i] = 1.0;
            continue;
        }
        const CTacka2d p = ls.jeDuz ? ls.duz.Linear(l) : ls.luk.GetTackaNaLuku(l);
        if (!ls.jeDuz)
        {
            v = p - ls.luk.GetCentar();
            v.Normalizuj(tol);
            v *= 2 * e;
        }
        const CDuz2d proba(p - v, p + v);
        CTacka2d pocetak, kraj;
        double t0 = 0.0, t2 = 0.0;
        const bool ima0 = nulta.Presek(proba, pocetak, t0, tol);
        const bool ima2 = druga.Presek(proba, kraj, t2, tol);
        naNultoj[i] = ima0 ? t0 : -1.0;
        naDrugoj[i] = ima2 ? t2 : -1.0;
        sipke[i] = ima0 && ima2 ? CDuz2d(pocetak, kraj) : CDuz2d(p, p);
    }
}

int COblastSerije::NultiSegmentGore(CPoliLinija2d const& kontura, CPoliLinija2d const& linijaSerije,
                                    double ugao, CToler const& tol)
{
    // A series without an area or a line (none read) has no sides to compare.
    if (kontura.BrojSegmenata() < 3 || linijaSerije.BrojSegmenata() < 1) return 0;
    const Segment nulta(kontura, 0, tol), druga(kontura, 2, tol), ls(linijaSerije, 0, tol);
    const double d = Velicina(kontura);
    CTacka2d sredina;
    CVektor2d v;
    if (ls.jeDuz)
    {
        sredina = ls.duz.Linear(0.5);
        v.SetPolar(4 * d, ugao);
    }
    else
    {
        sredina = ls.luk.SrednjaTacka();
        v.Set(0, 4 * d);
    }
    const CDuz2d proba(sredina + v, sredina - v);
    CTacka2d p0, p2;
    double t = 0.0;
    // A probe that misses a side tells nothing: side 0 is not known to be above.
    if (!nulta.Presek(proba, p0, t, tol) || !druga.Presek(proba, p2, t, tol)) return 0;
    return p0.GetY() > p2.GetY() ? 1 : 0;
}
