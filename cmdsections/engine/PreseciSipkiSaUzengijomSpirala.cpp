// The bars inside a spiral that a section line cuts, and the spiral's own section.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <numbers>

namespace
{
// The bar's geometry where it lies in the drawing; false for what is no bar.
bool Geometrija(const S4Entity* e, CGeometrijaSipke& g, int& kolicina)
{
    // The cast of a null pointer gives null, so a null entity is answered with false too, and g
    // and kolicina are then left unchanged.
    auto* s = dynamic_cast<const ASipka*>(e);
    if (!s) return false;
    g = s->GetGeometrijuSipke();
    g.Transformisi(s->GetTransform());
    kolicina = s->GetKolicina();
    return true;
}
} // namespace

// Each bar is listed at most once. It qualifies when one of its crossings with the section line
// falls within the width of the spiral, widened by the share rho on both sides, and the bar does
// not run nearly along that width.
void CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuSpiralu(const CDuz& linijaPreseka, const CId& spirala,
                                                         OCArray<CId>& sipke, const CToler& tol)
{
    sipke.RemoveAll();
    const double rho = GetProcTol();
    CPoliLinija3d linija;
    if (!linija.DodajSegment(linijaPreseka, TPL_KRAJ, 0, tol)) return;
    CBaseManager mgr(nullptr, etlLevel1);
    CGeometrijaSipke g;
    int kolicina = 0;
    {
        const S4Entity* e = spirala.IsNull() ? nullptr : mgr.getentR(spirala);
        const bool ok = Geometrija(e, g, kolicina);
        if (e) mgr.closeent(e);
        if (!ok) return;
    }
    const CTacka a = g.GetPocetakOseSpirale();
    const CVektor u = CVektor(a, g.GetKrajOseSpirale()).Normal(tol);
    // w is perpendicular to the axis and to the spiral's normal and as long as the base radius.
    // The segment sirina is therefore a diameter: its parameter is 0 on one edge, 0.5 on the axis
    // and 1 on the other edge.
    const CVektor w = CVektor::CrossProductNorm(u, g.GetNormalaSpirale()) * g.GetPoluprecnikOsnoveSpirale();
    const CDuz sirina(a + w, a - w);
    // A spiral without width has no inside: every parameter on it would be meaningless.
    if (w.IsNull(tol)) return;
    const CTacka& p0 = linijaPreseka.GetTeme1();
    const CVektor duzLinije(p0, linijaPreseka.GetTeme2());
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        const CId id = it.getId();
        const S4Entity* e = mgr.getentR(id);
        CGeometrijaSipke b;
        const bool sipka = Geometrija(e, b, kolicina);
        if (e) mgr.closeent(e);
        // Bars of any type other than tgsPoli are passed over, which also keeps spirals out of the
        // result.
        if (!sipka || kolicina == 0 || b.GetTip() != tgsPoli) continue;
        const CPoliLinija3d& poli = b.GetPoliLinija3d();
        CArray<double, double> tb, tl;
        CPoliLinija3d::Preseci(poli, linija, tb, tl, tol, 0);
        for (int k = 0; k < tl.GetSize(); ++k)
        {
            const CTacka t = p0 + duzLinije * tl[k];
            double p = 0;
            sirina.ParamTacke(t, p, CToler::gDefltTol);
            // For a radius of 100 and rho 0.1 the limit lies 20 beyond either edge, since the
            // parameter spans the whole diameter of 200.
            if (p > 1 + rho || p < -rho) continue;
            CVektor tangenta;
            // Where a tangent exists, a bar at less than 18 degrees to the width is refused at
            // this crossing. The loop goes on, so another crossing of the same bar may still
            // qualify.
            if (poli.TangentaUTacki(t, tangenta, tol))
            {
                double ugao = CVektor::Ugao(tangenta, w);
                if (ugao > std::numbers::pi / 2) ugao = std::numbers::pi - ugao;
                if (ugao < std::numbers::pi / 10) continue;
            }
            sipke.Add(id);
            // The first crossing that qualifies settles the bar.
            break;
        }
    }
}

// Gives a circle of the spiral's base radius about the origin, and the bar diameter. For an id
// that is no bar the outline stays empty and precnik 0.
void CPreseciSipkiSaUzengijom::GetGeometrijuPresekaSpirale(const CId& spirala, CPoliLinija3d& obris,
                                                           double& precnik)
{
    obris.BrisiSve();
    precnik = 0;
    double r = 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const S4Entity* e = spirala.IsNull() ? nullptr : mgr.getentR(spirala);
        auto* s = dynamic_cast<const ASipka*>(e);
        if (s) r = s->GetGeometrijuSipke().GetPoluprecnikOsnoveSpirale();
        if (e) mgr.closeent(e);
        if (!s) return;
    }
    int err = 0;
    // The two half circles run in the same sense, the upper from (r, 0) to (-r, 0) and the lower
    // back again, so their ends meet and the outline closes.
    const CLuk gornji(CTacka(r, 0, 0), CTacka(0, r, 0), CTacka(-r, 0, 0), err);
    const CLuk donji(CTacka(-r, 0, 0), CTacka(0, -r, 0), CTacka(r, 0, 0), err);
    obris.DodajSegment(gornji, TPL_KRAJ, 0, CToler::gDefltTol);
    obris.DodajSegment(donji, TPL_KRAJ, 0, CToler::gDefltTol);
    precnik = CPravac::GetFiSipke(spirala);
}
