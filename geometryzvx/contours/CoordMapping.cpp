/*
 * Carries points, vectors, segments and polylines between the model and the 2D coordinates of a
 * plane. Going down, a value passes through m_URavan, loses its height and then passes through
 * m_UnutarRavniInverzna; going up, it passes through m_UnutarRavni and then m_UModel. Each of the
 * two pairs is a transformation and its inverse, so whatever changes one half must renew the
 * other. Segments are mapped by their end and middle points, and a projection that is no exact
 * line or arc goes to the caller's SApproxSegGeom.
 */
#include "geometryzvx/contours/CoordMapping.h"
#include "geometryzvx/contours/ApproxSegGeom.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"

CCoordMapping::CCoordMapping(CTacka const& p, CVektor const& n, int& err, CToler const& tol)
{
    // Set before any return, so an early exit reports failure with the transformations still as
    // default-made.
    err = 1;
    if (n.IsNull(tol)) return;
    const CVektor z = n.Normal(tol), zOsa(0, 0, 1);
    CVektor x, y;
    if (z.Kolinearan(zOsa, tol))
    {
        // A horizontal plane: x is world +x seen from above, -x from below.
        y = CVektor(0, 1, 0);
        x = (y * z).Normal(tol);
    }
    else if (z.Ortogonalan(zOsa, tol))
    {
        // A vertical plane: y is world up, x horizontal.
        y = zOsa;
        // The product y * z in this order keeps the axes right-handed: for z = (1, 0, 0) it gives
        // x = (0, 1, 0).
        x = (y * z).Normal(tol);
    }
    else
    {
        // x along the plane's horizontal direction.
        const CVektor2d h = CVektor2d(n.GetX() * 100, n.GetY() * 100).Normal(tol);
        // h turned by a quarter turn, so x stays horizontal. For a normal along (1, 0, 1), h is
        // (1, 0), x is (0, 1, 0) and y is (-0.71, 0, 0.71). In this branch y climbs in world z
        // whichever way the normal tilts.
        x = CVektor(-h.GetY(), h.GetX(), 0).Normal(tol);
        y = (z * x).Normal(tol);
    }
    PostaviSistem(p, x, y, z);
    err = 0;
}

CCoordMapping::CCoordMapping(CTacka const& p, CVektor const& x, CVektor const& v, int& err, CToler const& tol)
{
    err = 1;
    // Both are brought to unit length first, so the length of their product is the sine of the
    // angle between them and the parallel test does not depend on how long x and v are.
    const CVektor ux = x.Normal(tol), uv = v.Normal(tol);
    if (ux.IsNull(tol) || uv.IsNull(tol)) return;
    const CVektor z = ux * uv;
    if (z.IsNull(tol)) return;
    const CVektor uz = z.Normal(tol);
    // v only decides on which side of x the y axis lies; it need not be perpendicular. With x =
    // (1, 0, 0) and v = (1, 1, 0), y becomes (0, 1, 0).
    PostaviSistem(p, ux, (uz * ux).Normal(tol), uz);
    err = 0;
}

CCoordMapping::CCoordMapping(CTransform const& t) : m_UModel(t), m_URavan(t)
{
    m_URavan.InvertujTransformaciju();
}

CCoordMapping& CCoordMapping::operator=(CCoordMapping const& m)
{
    if (this != &m) Copy(m);
    return *this;
}

void CCoordMapping::Copy(CCoordMapping const& m)
{
    // The copy constructor and the assignment both rely on this list, so a new field has to be
    // added here too.
    m_UModel = m.m_UModel;
    m_URavan = m.m_URavan;
    m_UnutarRavni = m.m_UnutarRavni;
    m_UnutarRavniInverzna = m.m_UnutarRavniInverzna;
}

void CCoordMapping::PostaviSistem(CTacka const& p, CVektor const& x, CVektor const& y, CVektor const& z)
{
    const CVektor ose[3] = {x, y, z};
    const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    m_UModel.PrevediSistemUSistem(ose, p, svet, CTacka(0, 0, 0));
    m_URavan = m_UModel;
    m_URavan.InvertujTransformaciju();
}

namespace
{
// A point or a vector of the model into the plane: into the plane's system, then within it.
template <class U2d, class U3d> U2d URavan(U3d v, CTransform const& uRavan, CTransform2d const& unutar)
{
    v.Transformisi(uRavan);
    // Dropping the height makes this a perpendicular projection: a point off the plane does not
    // come back to its place through To3d.
    U2d r = v.To2d();
    r.Transformisi(unutar);
    return r;
}

// And back: within the plane, then into the model.
template <class U3d, class U2d> U3d UModel(U2d v, CTransform2d const& unutar, CTransform const& uModel)
{
    v.Transformisi(unutar);
    U3d r(v);
    r.Transformisi(uModel);
    return r;
}
} // namespace

CTacka2d CCoordMapping::To2d(CTacka const& p) const
{
    return URavan<CTacka2d>(p, m_URavan, m_UnutarRavniInverzna);
}

CTacka CCoordMapping::To3d(CTacka2d const& p) const
{
    return UModel<CTacka>(p, m_UnutarRavni, m_UModel);
}

CVektor2d CCoordMapping::To2d(CVektor const& v) const
{
    return URavan<CVektor2d>(v, m_URavan, m_UnutarRavniInverzna);
}

CVektor CCoordMapping::To3d(CVektor2d const& v) const
{
    return UModel<CVektor>(v, m_UnutarRavni, m_UModel);
}

namespace
{
// g (when given) holds the single point q.
void ZapamtiTacku(SApproxSegGeom* g, CTacka2d const& q)
{
    // Both members are emptied before the point goes in, so a g used for several segments holds
    // the result of the latest one only.
    if (!g) return;
    g->m_Poli.BrisiSve();
    g->m_Tacke.RemoveAll();
    g->m_Tacke.Add(q);
}
} // namespace

ASegment3d* CCoordMapping::To3d(CSegment2d const* s) const
{
    if (s->tip() == CSegment2d::SG_DUZ2D) return new CDuz(To3d(s->GetTeme1()), To3d(s->GetTeme2()));
    if (s->tip() != CSegment2d::SG_LUK2D) return nullptr;
    int err = 0;
    // The lifted middle point tells which of the arcs between the two ends is meant.
    CLuk* luk = new CLuk(To3d(s->GetTeme1()), To3d(s->SrednjaTacka()), To3d(s->GetTeme2()), err);
    if (err == 0) return luk;
    delete luk;
    return nullptr;
}

CSegment2d* CCoordMapping::To2d(ASegment3d const* s, SApproxSegGeom* g, CToler const& tol) const
{
    const CTacka2d a = To2d(s->GetTeme1()), b = To2d(s->GetTeme2());
    if (s->tip() == ASegment3d::SG_DUZ3D)
    {
        // A line perpendicular to the plane has both ends on one point: in the plane z = 0, (1, 2,
        // 0) to (1, 2, 5) leaves just (1, 2).
        if (a.IsNotEqual(b, tol)) return new CDuz2d(a, b);
        ZapamtiTacku(g, a);
        return nullptr;
    }
    if (s->tip() != ASegment3d::SG_LUK3D) return nullptr;
    CLuk const& luk = static_cast<CLuk const&>(*s);
    const CTacka2d m = To2d(luk.SrednjaTacka());
    if (CTacka2d::Nekolinearne(a, m, b, tol))
    {
        CRavan ravan;
        luk.GetRavan(ravan);
        CVektor n = ravan.GetNormal().Normal(CToler::gDefltTol);
        n.Transformisi(m_URavan);
        n = n.Normal(CToler::gDefltTol);
        // The product with the z axis vanishes for a normal of (0, 0, 1) and of (0, 0, -1) alike,
        // so a parallel arc seen from behind is still exact.
        if ((n * CVektor(0, 0, 1)).IsNull(CToler::gDefltTol))
        {
            int err = 0;
            CLuk2d* luk2d = new CLuk2d(a, m, b, err);
            if (err == 0) return luk2d;
            delete luk2d;
            return nullptr;
        }
        // An oblique arc projects to a piece of an ellipse: only its chords are given.
        if (g)
        {
            g->m_Poli.BrisiSve();
            g->m_Tacke.RemoveAll();
            CPoliLinija3d poli;
            poli.DodajSegment(luk, TPL_BILO_KOJI, 0, CToler::gDefltTol);
            poli.Transformisi(m_URavan);
            poli.GetProjektovanuPoli2d(g->m_Poli, CToler::gDefltTol);
            // The chords are made in the plane's system, so the transformation inside the plane
            // comes last, as for single points.
            g->m_Poli.Transformisi(m_UnutarRavniInverzna);
        }
        return nullptr;
    }
    // Seen edge-on: the diagonal of the projected extents.
    CLuk kopija(luk);
    kopija.Transformisi(m_URavan);
    CGabarit gab;
    kopija.GetGabarit(gab);
    CTacka2d p = gab.GetMinTeme().To2d(), q = gab.GetMaxTeme().To2d();
    p.Transformisi(m_UnutarRavniInverzna);
    q.Transformisi(m_UnutarRavniInverzna);
    if (p.IsNotEqual(q, tol)) return new CDuz2d(p, q);
    ZapamtiTacku(g, p);
    return nullptr;
}

void CCoordMapping::To3d(CPoliLinija2d const& p, CPoliLinija3d& out) const
{
    // Transformisi works in place, hence the copy of p.
    CPoliLinija2d ravna(p);
    ravna.Transformisi(m_UnutarRavni);
    out = CPoliLinija3d(ravna, CToler::gDefltTol);
    out.Transformisi(m_UModel);
}

CVektor CCoordMapping::GetNormal() const
{
    // Transformed as a vector, so the plane's position does not enter the result.
    CVektor n(0, 0, 1);
    n.Transformisi(m_UModel);
    return n;
}

void CCoordMapping::DodajTransform2d(CTransform2d const& t)
{
    m_UnutarRavni.DodajTransform(t);
    // The inverse is taken from the whole accumulated transformation, so it undoes all the added
    // ones together.
    m_UnutarRavniInverzna = m_UnutarRavni;
    m_UnutarRavniInverzna.InvertujTransformaciju();
}

void CCoordMapping::Transformisi(CTransform const& t)
{
    // The transformations inside the plane stay untouched, so points that move along keep their 2D
    // coordinates: after the plane z = 0 is lifted by 5, (1, 2, 5) maps to (1, 2).
    m_UModel.DodajTransform(t);
    m_URavan = m_UModel;
    m_URavan.InvertujTransformaciju();
}
