// Persistence of the planar area in space in filers and drawings, and its text dump.
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/Arx.h"

#include <algorithm>
#include <string>

// The order fixes the record's layout: the 2D area first, then the placement, as Citaj reads them
// back. The inverse placement and the extents are left out, since both follow from these two.
template <class O, class Op> bool CPovrsina3d::Polja(O& o, Op& op, int)
{
    return op(o.m_Povrsina2d) && op(o.m_Transform);
}

// The area is built anew from what was read.
template <class Op> bool CPovrsina3d::Citaj(CPovrsina3d& o, Op& citac, int)
{
    // Both parts go into locals first, so a read that fails at either one returns false with o
    // unchanged.
    CPovrsina2d p;
    CTransform t;
    if (!citac(p) || !citac(t)) return false;
    o = CPovrsina3d(p, t);
    return true;
}

int CPovrsina3d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CPovrsina3d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CPovrsina3d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CPovrsina3d::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CPovrsina3d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CPovrsina3d::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CPovrsina3d::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CPovrsina3d::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

void CPovrsina3d::Dump(int uvlaka) const
{
    // Two spaces a level: uvlaka 3 gives six. A negative level counts as 0, because as a string
    // length it would turn into a huge unsigned number.
    const std::wstring razmak(2 * std::max(uvlaka, 0), L' ');
    acutPrintf(L"%sPovrsina3d:\n", razmak.c_str());
    // The cast is needed because a variadic call passes the object itself, not the text pointer
    // that %s expects.
    acutPrintf(L"%s%s\n", razmak.c_str(), static_cast<wchar_t const*>(m_Povrsina2d.Dump()));
    m_Transform.Dump(uvlaka, L"Tr2d->3d");
}
