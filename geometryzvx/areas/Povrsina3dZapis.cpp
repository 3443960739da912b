// Persistence of the planar area in space in filers and drawings, and its text dump.
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/ZapisBrojeva.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"

#include <algorithm>
#include <string>

namespace
{
// s is the opened stream; pisi(value) writes the area, then the placement. The first failing
// status, else the filer's.
template <class Stream, class Filer, class Pisi>
Acad::ErrorStatus UCrtez(Stream&& s, Filer* filer, CPovrsina2d const& p, CTransform const& t, Pisi pisi)
{
    if (s.Status() != Acad::eOk) return s.Status();
    if (const Acad::ErrorStatus es = pisi(p); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = pisi(t); es != Acad::eOk) return es;
    return filer->filerStatus();
}

// procitana is the class version the stream read; citaj(value) reads the area, then the placement.
template <class Stream, class Filer, class Citaj>
Acad::ErrorStatus IzCrteza(Stream& s, Filer* filer, unsigned short procitana, CPovrsina2d& p, CTransform& t,
                           Citaj citaj)
{
    if (const Acad::ErrorStatus es =
            CZapisBrojeva::Zaglavlje(s.Status(), procitana, CPovrsina3d::kCurrentVersionNumber);
        es != Acad::eOk)
        return es;
    if (const Acad::ErrorStatus es = citaj(p); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = citaj(t); es != Acad::eOk) return es;
    return filer->filerStatus();
}
} // namespace

int CPovrsina3d::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    if (!CZapisBrojeva::VerzijaUFiler(filer, Verzija) || !m_Povrsina2d.ToFiler(filer)) return 0;
    return m_Transform.ToFiler(filer) ? 1 : 0;
}

int CPovrsina3d::ToFiler2005(AFiler& filer) const
{
    if (!CZapisBrojeva::VerzijaUFiler(filer, 1) || !m_Povrsina2d.ToFiler2005(filer)) return 0;
    return m_Transform.ToFiler2005(filer) ? 1 : 0;
}

int CPovrsina3d::FromFiler(AFiler& filer)
{
    CPovrsina2d p;
    CTransform t;
    if (!CZapisBrojeva::VerzijaIzFilera(filer, Verzija, __FILE__, __LINE__) || !p.FromFiler(filer) ||
        !t.FromFiler(filer))
        return 0;
    *this = CPovrsina3d(p, t);
    return 1;
}

Acad::ErrorStatus CPovrsina3d::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return UCrtez(CDwgWriteStream(filer, kCurrentVersionNumber), filer, m_Povrsina2d, m_Transform,
                  [&](auto const& v) { return v.WriteToDWG(filer); });
}

Acad::ErrorStatus CPovrsina3d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // The nested values write their 2005 forms.
    CPrebacivacFileraNaFormat2005 format2005;
    return UCrtez(CDwgWriteStream(filer, kCurrentVersionNumber), filer, m_Povrsina2d, m_Transform,
                  [&](auto const& v) { return v.WriteToDWG(filer); });
}

Acad::ErrorStatus CPovrsina3d::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short procitana = 0;
    CDwgReadStream s(filer, &procitana);
    CPovrsina2d p;
    CTransform t;
    const Acad::ErrorStatus es =
        IzCrteza(s, filer, procitana, p, t, [&](auto& v) { return v.ReadFromDWG(filer); });
    if (es == Acad::eOk) *this = CPovrsina3d(p, t);
    return es;
}

Acad::ErrorStatus CPovrsina3d::WriteToDXF(AcDbDxfFiler* filer) const
{
    return UCrtez(CDxfWriteStream(filer, nullptr, kCurrentVersionNumber), filer, m_Povrsina2d, m_Transform,
                  [&](auto const& v) { return v.WriteToDXF(filer); });
}

Acad::ErrorStatus CPovrsina3d::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short procitana = 0;
    CDxfReadStream s(filer, nullptr, &procitana);
    CPovrsina2d p;
    CTransform t;
    const Acad::ErrorStatus es =
        IzCrteza(s, filer, procitana, p, t, [&](auto& v) { return v.ReadFromDXF(filer); });
    if (es == Acad::eOk) *this = CPovrsina3d(p, t);
    return es;
}

void CPovrsina3d::Dump(int uvlaka) const
{
    const std::wstring razmak(2 * std::max(uvlaka, 0), L' ');
    acutPrintf(L"%sPovrsina3d:\n", razmak.c_str());
    acutPrintf(L"%s%s\n", razmak.c_str(), static_cast<wchar_t const*>(m_Povrsina2d.Dump()));
    m_Transform.Dump(uvlaka, L"Tr2d->3d");
}
