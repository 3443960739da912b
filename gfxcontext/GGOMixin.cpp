/*
 * Keeps a copy of the 2D-3D mapping, converts points through it, and projects the linked object's
 * polylines into a cache that is rebuilt in full on each call.
 */
#include "gfxcontext/GGOMixin.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "geometryzvx/primitives/Toler.h"

CGGOMixin::CGGOMixin() = default;

CGGOMixin::~CGGOMixin() = default;

void CGGOMixin::hookSetMapping2d3d() {}

HWND CGGOMixin::hookGetHwnd() const
{
    return nullptr;
}

void CGGOMixin::SetMapping2d3d(CMapping2d3d const& mapping)
{
    const CCmndDomain domain = m_Mapping2d3d.GetDomain();
    // The assignment overwrites the domain, hence the saved one; the hook runs last and sees the
    // finished mapping.
    m_Mapping2d3d = mapping;
    m_Mapping2d3d.SetDomain(domain);
    hookSetMapping2d3d();
}

CTacka2d CGGOMixin::GetRefPoint() const
{
    CGlobalGraphObj* ggo = GetGGO();
    return To2d(ggo ? ggo->GetRefPoint3d() : CTacka(0, 0, 0));
}

int CGGOMixin::To3d(CCmndResult const& result, CTacka& p) const
{
    if (!(result.GetResultType() & CCmndResult::rtPoint)) return 0;
    return m_Mapping2d3d.ToGlobal(result, p);
}

void CGGOMixin::SetNizPolilinija2d()
{
    m_NizPoliLinija2d.RemoveAll();
    m_Cache2d.RemoveAll();
    CGlobalGraphObj* ggo = GetGGO();
    if (!ggo) return;
    CArray<CPoliLinija3d*, CPoliLinija3d*> const& polylines = ggo->GetNizPoliLinija3d();
    for (int i = 0; i < polylines.GetSize(); ++i)
    {
        CPoliLinija3d p(*polylines[i]);
        p.Transformisi(m_Mapping2d3d.GetInvTransform());
        CPoliLinija2d p2d;
        p.GetProjektovanuPoli2d(p2d, CToler::gDefltTol);
        m_Cache2d.Add(p2d);
    }
    // Pointers are taken once the cache is full, since an Add that moved its elements would leave
    // earlier pointers dangling.
    for (int i = 0; i < m_Cache2d.GetSize(); ++i)
        m_NizPoliLinija2d.Add(&m_Cache2d[i]);
}
