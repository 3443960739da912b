// The drawn bars that a section line cuts inside a constant or a variable stirrup series in
// longitudinal section, with their relative heights.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/engine/PruzanjaSipki.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <numbers>

namespace
{
// Every crossing of a drawn bar (no spiral, quantity not 0) with the segment, once per point:
// the bar, the parameter u on the segment, the point and the bar's polyline.
template <class F> void ZaSvakiPresek(const CPoliLinija3d& linija, const CDuz& s, const CToler& tol, F&& f)
{
    CBaseManager mgr(nullptr, etlLevel1);
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        const CId id = it.getId();
        const S4Entity* e = mgr.getentR(id);
        // The geometry is copied into g and moved into the drawing by the bar's transform, so the
        // entity can be closed before the intersection work and before f runs.
        CGeometrijaSipke g;
        bool sipka = false;
        if (auto* b = dynamic_cast<const ASipka*>(e))
        {
            g = b->GetGeometrijuSipke();
            g.Transformisi(b->GetTransform());
            sipka = b->GetKolicina() != 0 && g.GetTip() != tgsSpirala;
        }
        if (e) mgr.closeent(e);
        if (!sipka) continue;
        // This must come before GetPoliLinija3d below, since both the crossings and the tangent
        // tests of the callers work on that polyline.
        g.PoliLinearizuj();
        const CPoliLinija3d& poli = g.GetPoliLinija3d();
        CArray<double, double> tb, tl;
        CPoliLinija3d::Preseci(poli, linija, tb, tl, tol, 0);
        // The list starts empty for each bar. One bar met twice at the same point, for instance at
        // a node shared by two segments, is reported once, while two different bars through one
        // point are both reported.
        OCArray<CTacka> uzete;
        for (int k = 0; k < tl.GetSize(); ++k)
        {
            const CTacka x = s.Linear(tl[k]);
            bool vec = false;
            for (int i = 0; i < uzete.GetSize() && !vec; ++i)
                vec = uzete[i].IsEqual(x, tol);
            if (vec) continue;
            uzete.Add(x);
            f(id, tl[k], x, poli);
        }
    }
}

// Empties the outputs; false when the segment forms no polyline (nothing is cut).
bool Pocetak(const CDuz& s, OCArray<CId>& sipke, CArray<double>& visine, CPoliLinija3d& linija,
             const CToler& tol)
{
    // Clearing comes first so that every early return of the callers leaves both arrays empty
    // rather than holding an earlier result.
    sipke.RemoveAll();
    visine.RemoveAll();
    return linija.DodajSegment(s, TPL_KRAJ, 0, tol);
}

// The relative height of the parameter u between a and b; false when it lies outside the
// range (by more than t / L with p 0, by more than p otherwise). With a = b only a crossing at
// a counts, with height 0.
bool URasponu(double u, double a, double b, double p, double tL, double& h)
{
    // tL is the point tolerance divided by the length of the segment, because u is a parameter and
    // not a distance. With a nonzero p this test is skipped and the limit is checked on h further
    // down.
    if (p == 0 && (u < a - tL || u > b + tL)) return false;
    // Equal ends are handled apart because the division below would be by zero. The tolerance here
    // is tL even when p is not 0.
    if (a == b)
    {
        if (u < a - tL || u > a + tL) return false;
        h = 0;
        return true;
    }
    // With a 0.2 and b 0.6 a crossing at u 0.3 gets h 0.25. With p 0.1 a crossing at u 0.62 gives
    // 1.05, which is still accepted and then cut to 1, so callers receive a height from 0 to 1.
    h = (u - a) / (b - a);
    if (p != 0 && (h < -p || h > 1 + p)) return false;
    h = h < 0 ? 0 : (h > 1 ? 1 : h);
    return true;
}

// False when the bar runs at less than 18 degrees to the direction at the point.
bool NijeUzSmer(const CPoliLinija3d& poli, const CTacka& x, const CVektor& smer, const CToler& tol)
{
    CVektor tangenta;
    // A point where the polyline yields no tangent counts as a proper crossing, so the bar is
    // kept.
    if (!poli.TangentaUTacki(x, tangenta, tol)) return true;
    double ugao = CVektor::Ugao(tangenta, smer);
    // The sense of the bar does not matter, so the angle is folded into 0 to 90 degrees: 170
    // degrees becomes 10 and the bar is refused. The small allowance below lets a bar at exactly
    // 18 degrees pass in spite of rounding.
    if (ugao > std::numbers::pi / 2) ugao = std::numbers::pi - ugao;
    return ugao >= std::numbers::pi / 10 - 1e-12;
}
} // namespace

// Two modes share one pass over the drawing. With duzSerije nonzero the series line decides
// whether a crossing is inside and what its height is; otherwise the height is the place of the
// crossing between the parameters a and b on the section line.
void CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(const CDuz& linijaPreseka, const CId& serija,
                                                       OCArray<CId>& sipke, CArray<double>& visine,
                                                       int duzSerije, double a, double b, const CToler& tol)
{
    CPoliLinija3d linija;
    if (!Pocetak(linijaPreseka, sipke, visine, linija, tol)) return;
    const double p = GetProcTol();
    CLinijaSerije ls;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const S4Entity* e = serija.IsNull() ? nullptr : mgr.getentR(serija);
        auto* s = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(e);
        // The series line is copied while the entity is open. After closing, s is compared with
        // null and no longer read through.
        if (s) ls = s->GetLinijaSerije();
        if (e) mgr.closeent(e);
        if (!s) return;
    }
    const double tL = tol.GetTackaToler() / linijaPreseka.Duzina();
    const CVektor smerPreseka(linijaPreseka.GetTeme1(), linijaPreseka.GetTeme2());
    ZaSvakiPresek(linija, linijaPreseka, tol,
                  [&](const CId& id, double u, const CTacka& x, const CPoliLinija3d& poli)
                  {
                      double h = 0;
                      CVektor smer;
                      // The call is needed in both modes, because it also supplies smer for the
                      // angle test. When duzSerije is 0 its height is replaced by the one from
                      // URasponu and its result is not looked at.
                      const int unutra = ls.GetRelativnuVisinuTacke(x, p, h, smerPreseka, smer, tol);
                      if (duzSerije)
                      {
                          if (!unutra) return;
                      }
                      else if (smer.IsNull(CToler::gDefltTol) || !URasponu(u, a, b, p, tL, h))
                          return;
                      // A return here skips this one crossing, and the pass goes on with the next.
                      if (!NijeUzSmer(poli, x, smer, tol)) return;
                      // The two arrays grow together, so visine[i] belongs to sipke[i]. A bar that
                      // crosses the line at two distinct points is entered twice, each time with
                      // its own height.
                      sipke.Add(id);
                      visine.Add(h);
                  });
}

// The series entity serves to reach its parent position, which holds the area and the line of the
// series. Heights come from a and b alone; the lines of the area give the direction for the angle
// test.
void CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuPSPod(const CDuz& linijaPreseka, const CId& serija,
                                                       OCArray<CId>& sipke, CArray<double>& visine, double a,
                                                       double b, const CToler& tol)
{
    CPoliLinija3d linija;
    if (!Pocetak(linijaPreseka, sipke, visine, linija, tol)) return;
    const double p = GetProcTol();
    COblastSerije oblast;
    CLinijaSerije ls;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const S4Entity* e = serija.IsNull() ? nullptr : mgr.getentR(serija);
        // The parent's id is taken before the entity is closed, and the parent is opened
        // afterwards. An entity of another kind gives a null id and so an empty result.
        const CId roditelj = dynamic_cast<const CPromSerijaUpoduznomPreseku*>(e) ? e->GetParent() : CId();
        if (e) mgr.closeent(e);
        const S4Object* o = roditelj.IsNull() ? nullptr : mgr.getobjR(roditelj);
        auto* pozicija = dynamic_cast<const CVarPozicijaSipke*>(o);
        if (pozicija)
        {
            oblast = pozicija->GetOblastSerije();
            ls = pozicija->GetLinijaSerije();
        }
        if (o) mgr.closeobj(o);
        if (!pozicija) return;
    }
    // The lines are worked out once before the pass, as they do not depend on the bar being
    // tested.
    const OCArray<CDuz> pruzanja = DajPruzanjaSipki(oblast, ls, tol);
    const double tL = tol.GetTackaToler() / linijaPreseka.Duzina();
    ZaSvakiPresek(linija, linijaPreseka, tol,
                  [&](const CId& id, double u, const CTacka& x, const CPoliLinija3d& poli)
                  {
                      int najbliza = -1;
                      double najmanje = 0;
                      for (int i = 0; i < pruzanja.GetSize(); ++i)
                      {
                          double t = 0;
                          pruzanja[i].ParamTacke(x, t, tol);
                          // v runs from the point of line i at parameter t to the crossing.
                          // Comparing squared lengths is enough to find the nearest line, and the
                          // strict comparison keeps the first of two equally near ones.
                          const CVektor v(pruzanja[i].Linear(t), x);
                          const double d2 = CVektor::SkalarniProizvod(v, v);
                          if (najbliza < 0 || d2 < najmanje)
                          {
                              najbliza = i;
                              najmanje = d2;
                          }
                      }
                      // Without any line there is no direction to test against, so the crossing is
                      // left out.
                      if (najbliza < 0) return;
                      const CDuz& s = pruzanja[najbliza];
                      double h = 0;
                      if (!NijeUzSmer(poli, x, CVektor(s.GetTeme1(), s.GetTeme2()), tol) ||
                          !URasponu(u, a, b, p, tL, h))
                          return;
                      sipke.Add(id);
                      visine.Add(h);
                  });
}
