// Persistence of the 2D area in filers and drawings, and its text dumps.
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/Arx.h"
#include "os/MessageBox.h"

#include <string>

// The outline, then the count and the holes; a negative count is refused.
template <class O, class Op> bool CPovrsina2d::Polja(O& o, Op& op, int)
{
    // An outline that fails ends the chain, so the holes are not processed after it. The version
    // parameter is unnamed because the layout does not depend on it.
    return op(o.m_Kontura) && CZapisPolja::Niz(
                                  op, o.m_Rupe, [&](auto& rupa) { return op(rupa); }, Acad::eInvalidInput);
}

int CPovrsina2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CPovrsina2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CPovrsina2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CPovrsina2d::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CPovrsina2d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CPovrsina2d::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CPovrsina2d::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CPovrsina2d::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

void CPovrsina2d::PrintajSe(wchar_t const* naslov) const
{
    std::wstring tekst = gfnFormat(L"Broj rupa: %d\nKontura: \n", BrojRupa());
    tekst += gfnFormat(L"cvorova = %d  seg = %d  lukova = %d\n", m_Kontura.BrojCvorova(),
                       m_Kontura.BrojSegmenata(), m_Kontura.BrojLukova());
    // Nodes k - 1 and k bound segment k - 1, so a closed contour with 5 nodes gives 4 lines.
    for (int k = 1; k < m_Kontura.BrojCvorova(); k++)
    {
        const CTacka2d a = m_Kontura.GetCvor(k - 1), b = m_Kontura.GetCvor(k);
        CTacka2d s;
        // For an arc the call also supplies a point on it, printed as S because the ends alone do
        // not determine the arc. A straight segment needs only its ends.
        if (m_Kontura.GetTackaSaLukaOdSegmenta(k - 1, s))
            tekst += gfnFormat(L"LUK T1 = (%lg,%lg); S = (%lg,%lg); T2 = (%lg,%lg)\n", a.GetX(), a.GetY(),
                               s.GetX(), s.GetY(), b.GetX(), b.GetY());
        else
            tekst +=
                gfnFormat(L"DUZ T1 = (%lg,%lg); T2 = (%lg,%lg)\n", a.GetX(), a.GetY(), b.GetX(), b.GetY());
    }
    // The box is modal, so the holes are not printed until the user closes it. A null naslov is
    // replaced by a default title.
    MessageBoxW(nullptr, tekst.c_str(), naslov ? naslov : L"Povrsina", MB_OK);
    // The formatted title is a temporary that lives until the call returns, so its c_str() stays
    // valid for the hole's own PrintajSe.
    for (int j = 0; j < BrojRupa(); j++)
        m_Rupe[j].PrintajSe(gfnFormat(L"%s - Rupa: %d", naslov ? naslov : L"Povrsina2d", j).c_str());
}

CString CPovrsina2d::Dump() const
{
    // Yields text such as {K:outline R0:hole R1:hole}, or just {K:outline} without holes. Nothing
    // is shown on screen, unlike in PrintajSe.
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
