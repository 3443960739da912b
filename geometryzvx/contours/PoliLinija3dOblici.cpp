// 3D polylines as shapes: a full circle, the band about an axis and the wide line drawn.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{
// p drawn as one filled host polyline of width sirina; false when p is not planar.
bool NacrtajRavnu(CPoliLinija3d const& p, AcGiCommonDraw* crtez, double sirina)
{
    AcDbPolyline pl;
    if (!p.MakeAcDbPolyline(pl, sirina, CToler::gDefltTol)) return false;
    AcGiSubEntityTraits& osobine = crtez->subEntityTraits();
    const AcGiFillType bilo = osobine.fillType();
    // The traits object belongs to the drawing context, so the earlier fill type is put back after
    // the polyline is drawn; the failing return above comes before the change and has nothing to
    // restore.
    osobine.setFillType(kAcGiFillAlways);
    crtez->rawGeometry()->pline(pl, 0, 0);
    osobine.setFillType(bilo);
    return true;
}
} // namespace

// Builds the circle from two half arcs, tackaNaKrugu-P-Q and Q-R-tackaNaKrugu. With centre
// (0,0,0), point (2,0,0) and normal (0,0,1), u is (1,0,0) and w is (0,-1,0), so P, Q and R are
// (0,-2,0), (-2,0,0) and (0,2,0). The result is assembled in a local polyline, so a return of 0
// leaves this one unchanged.
int CPoliLinija3d::NapraviKrug(CTacka const& centarKruga, CTacka const& tackaNaKrugu,
                               CVektor const& normalaKruga, CToler const& tol)
{
    CVektor u = tackaNaKrugu - centarKruga;
    if (u.IsNull(tol) || normalaKruga.IsNull(tol)) return 0;
    u.Normalizuj(tol);
    // The product is perpendicular to the radius even when the given normal is tilted towards it;
    // the circle then still passes through tackaNaKrugu. Its length shrinks with the tilt, hence
    // the second normalization.
    CVektor w = u * normalaKruga.Normal(tol);
    if (w.IsNull(tol)) return 0; // the normal along the radius
    w.Normalizuj(tol);
    const double r = CTacka::OdstojanjeTacaka(tackaNaKrugu, centarKruga);
    const CTacka P = centarKruga + w * r, Q = centarKruga - u * r, R = centarKruga - w * r;
    int e1 = 1, e2 = 1;
    const CLuk prvi(tackaNaKrugu, P, Q, e1), drugi(Q, R, tackaNaKrugu, e2);
    if (e1 || e2) return 0;
    CPoliLinija3d krug;
    if (!krug.DodajSegment(prvi, TPL_BILO_KOJI, 0, tol) || !krug.DodajSegment(drugi, TPL_BILO_KOJI, 0, tol))
        return 0;
    *this = krug;
    return 1;
}

// Frames are made in the plane of each piece and carried back by the map of that piece. A failed
// piece turns the result to 0, but the loop goes on and okviri keeps the frames that were made.
int CPoliLinija3d::NapraviOkvirOkoOse(OCArray<CPoliLinija3d>& okviri, double sirina, CToler const& tol) const
{
    OCArray<CPoliLinija2d> delovi;
    OCArray<CTransform> polozaji;
    PodeliNaRavanske(delovi, polozaji, tol);
    // A piece that runs back over itself is framed in parts.
    std::vector<std::pair<CPoliLinija2d, int>> podDelovi;
    for (int k = 0; k < delovi.GetSize(); k++)
    {
        CPoliLinija2d const& deo = delovi[k];
        CPoliLinija2d tekuci;
        for (int i = 0; i < deo.BrojSegmenata(); i++)
        {
            CSegment2d* s = nullptr;
            deo.GetSegment(i, s);
            const std::unique_ptr<CSegment2d> seg(s);
            bool preklapa = false;
            // The comparison covers the earlier segments of the whole piece, including those
            // already moved to podDelovi. If segment 2 overlaps segment 0, segments 0 and 1 form
            // one part and segment 2 opens the next, with the same k so that polozaji[k] still
            // applies.
            for (int j = 0; j < i && !preklapa; j++)
            {
                CSegment2d* r = nullptr;
                deo.GetSegment(j, r);
                const std::unique_ptr<CSegment2d> ranije(r);
                CTacka2d p1, p2;
                double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
                preklapa = seg->Preklapanje(*ranije, p1, a1, b1, p2, a2, b2, tol) != 0;
            }
            if (preklapa && tekuci.BrojSegmenata() > 0)
            {
                podDelovi.emplace_back(tekuci, k);
                tekuci.BrisiSve();
            }
            tekuci.DodajSegmentBezProvereSamopresec(*seg, tol, false);
        }
        if (tekuci.BrojSegmenata() > 0) podDelovi.emplace_back(tekuci, k);
    }
    okviri.RemoveAll();
    int rezultat = 1;
    for (auto const& [deo, k] : podDelovi)
    {
        OCArray<CPoliLinija2d> okviri2d;
        if (!deo.NapraviOkvirOkoOse(okviri2d, sirina, tol)) rezultat = 0;
        for (int i = 0; i < okviri2d.GetSize(); i++)
        {
            CPoliLinija3d okvir(okviri2d[i], tol);
            okvir.Transformisi(polozaji[k]);
            okviri.Add(okvir);
        }
    }
    return rezultat;
}

int CPoliLinija3d::worldDrawThick(AcGiCommonDraw* crtez, double sirina, int) const
{
    // Selection markers are not set by the wide drawing.
    const bool ravna =
        BrojSegmenata() < 2 || !CToler::Razliciti(GetGabarit().GetDeltaZ(), 0, CToler::gDefltTol);
    // A failure here falls through to drawing segment by segment, which works because a single
    // line or arc is planar by itself. A planar polyline that is tilted in z also takes that
    // route.
    if (ravna && NacrtajRavnu(*this, crtez, sirina)) return 1;
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CPoliLinija3d jedan;
        jedan.DodajSegment(Segment(i, duz, luk, CToler::gDefltTol), TPL_BILO_KOJI, 1, CToler::gDefltTol);
        NacrtajRavnu(jedan, crtez, sirina);
    }
    return 1;
}
