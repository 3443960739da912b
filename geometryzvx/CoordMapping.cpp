#include "geometryzvx/CoordMapping.h"
#include "geometryzvx/Tacka.h"
#include "geometryzvx/Tacka2d.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Vektor.h"
#include "geometryzvx/Vektor2d.h"

CCoordMapping::CCoordMapping(CTacka const& p, CVektor const& n, int& err, CToler const& tol)
{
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
        x = (y * z).Normal(tol);
    }
    else
    {
        // x along the plane's horizontal direction.
        const CVektor2d h = CVektor2d(n.GetX() * 100, n.GetY() * 100).Normal(tol);
        x = CVektor(-h.GetY(), h.GetX(), 0).Normal(tol);
        y = (z * x).Normal(tol);
    }
    PostaviSistem(p, x, y, z);
    err = 0;
}

CCoordMapping::CCoordMapping(CTacka const& p, CVektor const& x, CVektor const& v, int& err, CToler const& tol)
{
    err = 1;
    const CVektor ux = x.Normal(tol), uv = v.Normal(tol);
    if (ux.IsNull(tol) || uv.IsNull(tol)) return;
    const CVektor z = ux * uv;
    if (z.IsNull(tol)) return;
    const CVektor uz = z.Normal(tol);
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

CTacka2d CCoordMapping::To2d(CTacka const& p) const
{
    CTacka q(p);
    q.Transformisi(m_URavan);
    CTacka2d r = q.To2d();
    r.Transformisi(m_UnutarRavniInverzna);
    return r;
}

CTacka CCoordMapping::To3d(CTacka2d const& p) const
{
    CTacka2d q(p);
    q.Transformisi(m_UnutarRavni);
    CTacka r(q);
    r.Transformisi(m_UModel);
    return r;
}

CVektor2d CCoordMapping::To2d(CVektor const& v) const
{
    CVektor w(v);
    w.Transformisi(m_URavan);
    CVektor2d r = w.To2d();
    r.Transformisi(m_UnutarRavniInverzna);
    return r;
}

CVektor CCoordMapping::To3d(CVektor2d const& v) const
{
    CVektor2d w(v);
    w.Transformisi(m_UnutarRavni);
    CVektor r(w);
    r.Transformisi(m_UModel);
    return r;
}

CVektor CCoordMapping::GetNormal() const
{
    CVektor n(0, 0, 1);
    n.Transformisi(m_UModel);
    return n;
}

void CCoordMapping::DodajTransform2d(CTransform2d const& t)
{
    m_UnutarRavni.DodajTransform(t);
    m_UnutarRavniInverzna = m_UnutarRavni;
    m_UnutarRavniInverzna.InvertujTransformaciju();
}

void CCoordMapping::Transformisi(CTransform const& t)
{
    m_UModel.DodajTransform(t);
    m_URavan = m_UModel;
    m_URavan.InvertujTransformaciju();
}
