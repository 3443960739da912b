/*
 * Keeps a 2D area and its bend lines together as one value that can be copied, moved, transformed,
 * compared and stored. Assignments and transformations handle both parts in the same call, so that
 * the lines keep fitting the area. The filer, DWG and DXF methods hand the object to
 * ZapisVrednosti, while Polja sets the order in which the two fields are processed.
 */
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"

#include "coresvc/FilerUser.h"
#include "hostcadsvc/ZapisPolja.h"

#include <utility>

CPovrsina2dSDuzimaSavijanja::CPovrsina2dSDuzimaSavijanja(CPovrsina2dSDuzimaSavijanja const& p)
    : m_Povrsina2d(p.m_Povrsina2d)
{
    m_NizDuzijSavijanja2d.Copy(p.m_NizDuzijSavijanja2d);
}

CPovrsina2dSDuzimaSavijanja::CPovrsina2dSDuzimaSavijanja(CPovrsina2dSDuzimaSavijanja&& p) noexcept
    : m_Povrsina2d(std::move(p.m_Povrsina2d))
{
    // The new object's array is still empty, so the swap gives it the lines and leaves p with
    // none.
    m_NizDuzijSavijanja2d.Swap(p.m_NizDuzijSavijanja2d);
}

CPovrsina2dSDuzimaSavijanja& CPovrsina2dSDuzimaSavijanja::operator=(CPovrsina2dSDuzimaSavijanja&& p) noexcept
{
    // Without this test a self-move would lose the lines: they would go to stare and be destroyed
    // with it.
    if (this == &p) return *this;
    m_Povrsina2d = std::move(p.m_Povrsina2d);
    // Takes the old lines so that they are destroyed here and do not end up in p. With 3 lines
    // here and 2 in p, stare gets 3, then this object gets 2 and p is left with 0.
    CArray<CDuz2d, CDuz2d const&> stare;
    stare.Swap(m_NizDuzijSavijanja2d);
    m_NizDuzijSavijanja2d.Swap(p.m_NizDuzijSavijanja2d);
    return *this;
}

CPovrsina2dSDuzimaSavijanja& CPovrsina2dSDuzimaSavijanja::operator=(CPovrsina2dSDuzimaSavijanja const& p)
{
    if (this == &p) return *this;
    m_Povrsina2d = p.m_Povrsina2d;
    m_NizDuzijSavijanja2d.Copy(p.m_NizDuzijSavijanja2d);
    return *this;
}

void CPovrsina2dSDuzimaSavijanja::PostaviPovrsinu2d(CPovrsina2d const& p)
{
    m_Povrsina2d = p;
}

void CPovrsina2dSDuzimaSavijanja::PostaviNizDuzijSavijanja2d(CArray<CDuz2d, CDuz2d const&> const& niz)
{
    // DajNizDuzijSavijanja2d returns a reference to this very array, so it can come back as niz;
    // copying it onto itself is skipped.
    if (&niz != &m_NizDuzijSavijanja2d) m_NizDuzijSavijanja2d.Copy(niz);
}

void CPovrsina2dSDuzimaSavijanja::BrisiSve()
{
    m_Povrsina2d.BrisiSve();
    m_NizDuzijSavijanja2d.RemoveAll();
}

void CPovrsina2dSDuzimaSavijanja::Transformisi(CTransform2d const& t)
{
    m_Povrsina2d.Transformisi(t);
    for (int i = 0; i < m_NizDuzijSavijanja2d.GetSize(); i++)
        m_NizDuzijSavijanja2d[i].Transformisi(t);
}

int CPovrsina2dSDuzimaSavijanja::operator==(CPovrsina2dSDuzimaSavijanja const& p) const
{
    if (this == &p) return 1;
    // Comparing the counts first also keeps the loop below within the bounds of p's array.
    if (m_Povrsina2d != p.m_Povrsina2d ||
        m_NizDuzijSavijanja2d.GetSize() != p.m_NizDuzijSavijanja2d.GetSize())
        return 0;
    for (int i = 0; i < m_NizDuzijSavijanja2d.GetSize(); i++)
        if (m_NizDuzijSavijanja2d[i] != p.m_NizDuzijSavijanja2d[i]) return 0;
    return 1;
}

int CPovrsina2dSDuzimaSavijanja::operator!=(CPovrsina2dSDuzimaSavijanja const& p) const
{
    return !(*this == p);
}

int CPovrsina2dSDuzimaSavijanja::Jednake(CPovrsina2dSDuzimaSavijanja const& a,
                                         CPovrsina2dSDuzimaSavijanja const& b, CToler const& tol)
{
    // tol applies only to the areas. The lines are compared with CDuz2d's own operator, so lines
    // that differ for it make the objects unequal whatever tol is.
    CArray<CDuz2d, CDuz2d const&> const &da = a.m_NizDuzijSavijanja2d, &db = b.m_NizDuzijSavijanja2d;
    if (da.GetSize() != db.GetSize()) return 0;
    for (int i = 0; i < da.GetSize(); i++)
        if (da[i] != db[i]) return 0;
    return CPovrsina2d::Jednake(a.m_Povrsina2d, b.m_Povrsina2d, tol);
}

// The area, then the count and the bending lines; a negative count is refused.
template <class O, class Op> bool CPovrsina2dSDuzimaSavijanja::Polja(O& o, Op& op, int)
{
    // A field that fails stops the chain, so the lines are not processed after a failed area. The
    // version parameter has no name because the layout does not depend on it.
    return op(o.m_Povrsina2d) &&
           CZapisPolja::Niz(
               op, o.m_NizDuzijSavijanja2d, [&](auto& duz) { return op(duz); }, Acad::eInvalidInput);
}

int CPovrsina2dSDuzimaSavijanja::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

// The 2005 forms hold the whole object, with the nested values in their own 2005 forms.
int CPovrsina2dSDuzimaSavijanja::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CPovrsina2dSDuzimaSavijanja::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}
