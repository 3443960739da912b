// Persistence of the 2D area in filers and drawings, and its text dumps.
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/ZapisSaListom.h"
#include "host/Arx.h"
#include "os/MessageBox.h"

#include <string>

int CPovrsina2d::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    return ZapisSaListom::UFiler(filer, Verzija, m_Kontura, m_Rupe,
                                 [&](auto const& p) { return p.ToFiler(filer); });
}

int CPovrsina2d::ToFiler2005(AFiler& filer) const
{
    return ZapisSaListom::UFiler(filer, 1, m_Kontura, m_Rupe,
                                 [&](auto const& p) { return p.ToFiler2005(filer); });
}

int CPovrsina2d::FromFiler(AFiler& filer)
{
    CPovrsina2d p;
    if (!ZapisSaListom::IzFilera(filer, Verzija, p.m_Kontura, p.m_Rupe, __FILE__, __LINE__)) return 0;
    *this = p;
    return 1;
}

Acad::ErrorStatus CPovrsina2d::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return ZapisSaListom::UDwg(filer, kCurrentVersionNumber, m_Kontura, m_Rupe);
}

Acad::ErrorStatus CPovrsina2d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // The nested values write their 2005 forms.
    CPrebacivacFileraNaFormat2005 format2005;
    return ZapisSaListom::UDwg(filer, kCurrentVersionNumber, m_Kontura, m_Rupe);
}

Acad::ErrorStatus CPovrsina2d::ReadFromDWG(AcDbDwgFiler* filer)
{
    CPovrsina2d p;
    const Acad::ErrorStatus es = ZapisSaListom::IzDwg(filer, kCurrentVersionNumber, p.m_Kontura, p.m_Rupe);
    if (es == Acad::eOk) *this = p;
    return es;
}

Acad::ErrorStatus CPovrsina2d::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisSaListom::UDxf(filer, kCurrentVersionNumber, m_Kontura, m_Rupe);
}

Acad::ErrorStatus CPovrsina2d::ReadFromDXF(AcDbDxfFiler* filer)
{
    CPovrsina2d p;
    const Acad::ErrorStatus es = ZapisSaListom::IzDxf(filer, kCurrentVersionNumber, p.m_Kontura, p.m_Rupe);
    if (es == Acad::eOk) *this = p;
    return es;
}

void CPovrsina2d::PrintajSe(wchar_t const* naslov) const
{
    std::wstring tekst = gfnFormat(L"Broj rupa: %d\nKontura: \n", BrojRupa());
    tekst += gfnFormat(L"cvorova = %d  seg = %d  lukova = %d\n", m_Kontura.BrojCvorova(),
                       m_Kontura.BrojSegmenata(), m_Kontura.BrojLukova());
    for (int k = 1; k < m_Kontura.BrojCvorova(); k++)
    {
        const CTacka2d a = m_Kontura.GetCvor(k - 1), b = m_Kontura.GetCvor(k);
        CTacka2d s;
        if (m_Kontura.GetTackaSaLukaOdSegmenta(k - 1, s))
            tekst += gfnFormat(L"LUK T1 = (%lg,%lg); S = (%lg,%lg); T2 = (%lg,%lg)\n", a.GetX(), a.GetY(),
                               s.GetX(), s.GetY(), b.GetX(), b.GetY());
        else
            tekst +=
                gfnFormat(L"DUZ T1 = (%lg,%lg); T2 = (%lg,%lg)\n", a.GetX(), a.GetY(), b.GetX(), b.GetY());
    }
    MessageBoxW(nullptr, tekst.c_str(), naslov ? naslov : L"Povrsina", MB_OK);
    for (int j = 0; j < BrojRupa(); j++)
        m_Rupe[j].PrintajSe(gfnFormat(L"%s - Rupa: %d", naslov ? naslov : L"Povrsina2d", j).c_str());
}

CString CPovrsina2d::Dump() const
{
    CString s = L"{K:";
    s += m_Kontura.Dump();
    for (int i = 0; i < BrojRupa(); i++)
    {
        s.AppendFormat(L" R%d:", i);
        s += m_Rupe[i].Dump();
    }
    s += L"}";
    return s;
}
