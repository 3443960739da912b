#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"

#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/ZapisSaListom.h"

CPovrsina2dSDuzimaSavijanja::CPovrsina2dSDuzimaSavijanja(CPovrsina2dSDuzimaSavijanja const& p)
    : m_Povrsina2d(p.m_Povrsina2d)
{
    m_NizDuzijSavijanja2d.Copy(p.m_NizDuzijSavijanja2d);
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
    CArray<CDuz2d, CDuz2d const&> const &da = a.m_NizDuzijSavijanja2d, &db = b.m_NizDuzijSavijanja2d;
    if (da.GetSize() != db.GetSize()) return 0;
    for (int i = 0; i < da.GetSize(); i++)
        if (da[i] != db[i]) return 0;
    return CPovrsina2d::Jednake(a.m_Povrsina2d, b.m_Povrsina2d, tol);
}

int CPovrsina2dSDuzimaSavijanja::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    return ZapisSaListom::UFiler(filer, Verzija, m_Povrsina2d, m_NizDuzijSavijanja2d,
                                 [&](auto const& v) { return v.ToFiler(filer); });
}

// The 2005 forms hold the whole object, with the nested values in their own 2005 forms.
int CPovrsina2dSDuzimaSavijanja::ToFiler2005(AFiler& filer) const
{
    return ZapisSaListom::UFiler(filer, 1, m_Povrsina2d, m_NizDuzijSavijanja2d,
                                 [&](auto const& v) { return v.ToFiler2005(filer); });
}

int CPovrsina2dSDuzimaSavijanja::FromFiler(AFiler& filer)
{
    CPovrsina2dSDuzimaSavijanja p;
    if (!ZapisSaListom::IzFilera(filer, Verzija, p.m_Povrsina2d, p.m_NizDuzijSavijanja2d, __FILE__, __LINE__))
        return 0;
    *this = p;
    return 1;
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return ZapisSaListom::UDwg(filer, kCurrentVersionNumber, m_Povrsina2d, m_NizDuzijSavijanja2d);
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // The nested values write their 2005 forms.
    CPrebacivacFileraNaFormat2005 format2005;
    return ZapisSaListom::UDwg(filer, kCurrentVersionNumber, m_Povrsina2d, m_NizDuzijSavijanja2d);
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::ReadFromDWG(AcDbDwgFiler* filer)
{
    CPovrsina2dSDuzimaSavijanja p;
    const Acad::ErrorStatus es =
        ZapisSaListom::IzDwg(filer, kCurrentVersionNumber, p.m_Povrsina2d, p.m_NizDuzijSavijanja2d);
    if (es == Acad::eOk) *this = p;
    return es;
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisSaListom::UDxf(filer, kCurrentVersionNumber, m_Povrsina2d, m_NizDuzijSavijanja2d);
}

Acad::ErrorStatus CPovrsina2dSDuzimaSavijanja::ReadFromDXF(AcDbDxfFiler* filer)
{
    CPovrsina2dSDuzimaSavijanja p;
    const Acad::ErrorStatus es =
        ZapisSaListom::IzDxf(filer, kCurrentVersionNumber, p.m_Povrsina2d, p.m_NizDuzijSavijanja2d);
    if (es == Acad::eOk) *this = p;
    return es;
}
