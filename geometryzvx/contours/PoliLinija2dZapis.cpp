// Persistence of the 2D polyline in filers and drawings, and its text dumps.
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "host/Arx.h"
#include "hostcadsvc/ZapisPolja.h"

#include <algorithm>
#include <string>

namespace
{
// Bytes of one command-line print.
const size_t kKomad = 511;
} // namespace

void CPoliLinija2d::Preuzmi(OCArray<AcGePoint2d>& cvorovi, CArray<int>& indeksi, OCArray<AcGePoint2d>& luka)
{
    BrisiSve();
    m_Cvorovi = cvorovi;
    m_IndeksiLukova.Copy(indeksi);
    m_saLuka = luka;
    m_Cvorovi.FreeExtra();
    m_IndeksiLukova.FreeExtra();
    m_saLuka.FreeExtra();
}

// The node count, then each node: its point, a byte that tells whether an arc ends there and
// that arc's middle point.
template <class O, class Op> bool CPoliLinija2d::Polja(O& o, Op& op, int)
{
    const int n = o.m_Cvorovi.GetSize();
    if (!op(n)) return false;
    for (int i = 0; i < n; i++)
    {
        const int luk = o.m_IndeksiLukova[i];
        const unsigned char imaLuk = luk == -1 ? 0 : 1;
        if (!op(o.m_Cvorovi[i].x) || !op(o.m_Cvorovi[i].y) || !op(imaLuk)) return false;
        if (luk != -1 && (!op(o.m_saLuka[luk].x) || !op(o.m_saLuka[luk].y))) return false;
    }
    return true;
}

// A count of one node, or an arc on node 0, holds no polyline. The arrays grow with what the
// record really holds.
template <class Op> bool CPoliLinija2d::Citaj(CPoliLinija2d& o, Op& citac, int)
{
    int n = 0;
    if (!citac(n) || !citac.Uslov(n >= 0 && n != 1, Acad::eInvalidInput)) return false;
    OCArray<AcGePoint2d> cvorovi, luka;
    CArray<int> indeksi;
    for (int i = 0; i < n; i++)
    {
        AcGePoint2d p;
        unsigned char imaLuk = 0;
        if (!citac(p.x) || !citac(p.y) || !citac(imaLuk)) return false;
        int luk = -1;
        if (imaLuk != 0)
        {
            AcGePoint2d s;
            if (!citac.Uslov(i != 0, Acad::eInvalidInput) || !citac(s.x) || !citac(s.y)) return false;
            luk = luka.Add(s);
        }
        cvorovi.Add(p);
        indeksi.Add(luk);
    }
    o.Preuzmi(cvorovi, indeksi, luka);
    return true;
}

int CPoliLinija2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CPoliLinija2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CPoliLinija2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CPoliLinija2d::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CPoliLinija2d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CPoliLinija2d::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CPoliLinija2d::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CPoliLinija2d::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

CString CPoliLinija2d::Dump() const
{
    CString s;
    s.Format(L"{C=%d S=%d L=%d ", BrojCvorova(), BrojSegmenata(), BrojLukova());
    for (int i = 0; i < BrojCvorova(); i++)
    {
        if (i > 0 && m_IndeksiLukova[i] != -1)
            s.AppendFormat(L"(L:%g,%g)-", m_saLuka[m_IndeksiLukova[i]].x, m_saLuka[m_IndeksiLukova[i]].y);
        s.AppendFormat(L"(%g,%g)", m_Cvorovi[i].x, m_Cvorovi[i].y);
        if (i < BrojCvorova() - 1) s += L"-";
    }
    s += L"}";
    return s;
}

void CPoliLinija2d::PrintajSe(wchar_t const* naslov) const
{
    std::wstring tekst =
        gfnFormat(L"-------------------------------\n%s:\n", naslov ? naslov : L"Polilinija");
    tekst +=
        gfnFormat(L"cvorova = %d  seg = %d  lukova = %d\n", BrojCvorova(), BrojSegmenata(), BrojLukova());
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        AcGePoint2d const &a = m_Cvorovi[i], &b = m_Cvorovi[i + 1];
        const int luk = m_IndeksiLukova[i + 1];
        if (luk == -1)
            tekst += gfnFormat(L"DUZ T1=(%lg, %lg); T2=(%lg, %lg)\n", a.x, a.y, b.x, b.y);
        else
            tekst += gfnFormat(L"LUK T1=(%lg, %lg); S=(%lg, %lg); T2=(%lg, %lg)\n", a.x, a.y, m_saLuka[luk].x,
                               m_saLuka[luk].y, b.x, b.y);
    }
    // The command line takes a limited text at a time; a long listing goes whole, piece by piece.
    for (size_t i = 0; i < tekst.size(); i += kKomad)
        acutPrintf(L"%s", tekst.substr(i, kKomad).c_str());
}
