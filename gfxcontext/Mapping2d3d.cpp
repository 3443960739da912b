#include "gfxcontext/Mapping2d3d.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Vektor.h"

#include <numbers>

CMapping2d3d::CMapping2d3d() = default;

CMapping2d3d::CMapping2d3d(CMapping2d3d const& other)
    : m_Tr(other.m_Tr), m_InvTr(other.m_InvTr), m_pGGO(other.m_pGGO), m_Domain(other.m_Domain)
{
}

CMapping2d3d& CMapping2d3d::operator=(CMapping2d3d const& other)
{
    if (this == &other) return *this;
    m_Tr = other.m_Tr;
    m_InvTr = other.m_InvTr;
    m_pGGO = other.m_pGGO;
    m_Domain = other.m_Domain;
    return *this;
}

CMapping2d3d::~CMapping2d3d() = default;

void CMapping2d3d::Init(CGlobalGraphObj* ggo, CTransform const& transform)
{
    m_pGGO = ggo;
    SetTransform(transform);
}

void CMapping2d3d::Init(CGlobalGraphObj* ggo, Pogled view, double depth)
{
    const double quarter = std::numbers::pi / 2;
    const CTacka origin(0, 0, 0);
    CTransform t;
    switch (view)
    {
    case PogledYZ:
        t.Rotiraj(origin, CVektor(0, 1, 0), quarter);
        t.Rotiraj(origin, CVektor(1, 0, 0), quarter);
        t.Transliraj(CVektor(depth, 0, 0));
        break;
    case PogledXZ:
        t.Rotiraj(origin, CVektor(1, 0, 0), quarter);
        t.Transliraj(CVektor(0, depth, 0));
        break;
    case PogledXY:
        t.Transliraj(CVektor(0, 0, depth));
        break;
    default:
        S4_FATAL(L"CMapping2d3d::Init\nNepostojeci tip pogleda!");
    }
    Init(ggo, t);
}

void CMapping2d3d::SetTransform(CTransform const& transform)
{
    if (&transform != &m_Tr) m_Tr = transform;
    m_InvTr = m_Tr;
    m_InvTr.InvertujTransformaciju();
}

CTacka CMapping2d3d::ToDrawing(CTacka const& p) const
{
    CTacka q(p);
    q.Transformisi(m_InvTr);
    return q;
}

CTacka2d CMapping2d3d::ToDrawing2d(CTacka const& p) const
{
    CTacka q = ToDrawing(p);
    return CTacka2d(q.GetX(), q.GetY());
}

CTacka CMapping2d3d::ToGlobal(CTacka const& p) const
{
    CTacka q(p);
    q.Transformisi(m_Tr);
    return q;
}

CTacka CMapping2d3d::ToGlobal(CTacka2d const& p) const
{
    return ToGlobal(CTacka(p.GetX(), p.GetY(), 0.0));
}

int CMapping2d3d::ToGlobal(CCmndResult const& result, CTacka& p) const
{
    if (!result.GetResult(p)) return 0;
    const CTacka ref = m_pGGO ? m_pGGO->GetRefPoint3d() : CTacka(0, 0, 0);
    if (result.IsKbd() && !m_Domain.IsUsingTransform())
    {
        if (result.IsRelative()) p += CVektor(ref);
    }
    else
    {
        if (result.IsRelative())
        {
            CTacka refDrawing = ToDrawing(ref);
            p += CVektor(refDrawing.GetX(), refDrawing.GetY(), 0.0);
        }
        p = ToGlobal(p);
    }
    if (!result.IsKbd() && result.IsOrthoMode()) p = result.GetOrthoModePoint();
    if (result.IsChangeRefPoint() && m_pGGO) m_pGGO->SetRefPoint3d(p);
    return 1;
}
