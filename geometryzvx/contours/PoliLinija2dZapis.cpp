// Persistence of the 2D polyline in filers and drawings, and its text dumps.
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/contours/PoliLinija2d.h"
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
// Bytes of one command-line print.
const size_t kKomad = 511;

// The count and the node records; pisi(value) writes one item and answers whether it went.
template <class Pisi>
bool UpisiCvorove(Pisi&& pisi, OCArray<AcGePoint2d> const& cvorovi, CArray<int> const& indeksi,
                  OCArray<AcGePoint2d> const& luka)
{
    if (!pisi(cvorovi.GetSize())) return false;
    for (int i = 0; i < cvorovi.GetSize(); i++)
    {
        const int luk = indeksi[i];
        if (!pisi(cvorovi[i].x) || !pisi(cvorovi[i].y) || !pisi((unsigned char)(luk == -1 ? 0 : 1)))
            return false;
        if (luk != -1 && (!pisi(luka[luk].x) || !pisi(luka[luk].y))) return false;
    }
    return true;
}

enum class ECitanje
{
    Procitano,
    Prekinuto, // an item could not be read
    Neispravno // the record holds no polyline
};

// The count and the node records; citaj(value) reads one item and answers whether it came.
// The arrays grow with what the record really holds.
template <class Citaj>
ECitanje ProcitajCvorove(Citaj&& citaj, OCArray<AcGePoint2d>& cvorovi, CArray<int>& indeksi,
                         OCArray<AcGePoint2d>& luka)
{
    int n = 0;
    if (!citaj(n)) return ECitanje::Prekinuto;
    if (n < 0 || n == 1) return ECitanje::Neispravno;
    for (int i = 0; i < n; i++)
    {
        AcGePoint2d p;
        unsigned char flag = 0;
        if (!citaj(p.x) || !citaj(p.y) || !citaj(flag)) return ECitanje::Prekinuto;
        int luk = -1;
        if (flag != 0)
        {
            // Node 0 ends no segment.
            if (i == 0) return ECitanje::Neispravno;
            AcGePoint2d s;
            if (!citaj(s.x) || !citaj(s.y)) return ECitanje::Prekinuto;
            luk = luka.Add(s);
        }
        cvorovi.Add(p);
        indeksi.Add(luk);
    }
    return ECitanje::Procitano;
}

template <class Stream>
Acad::ErrorStatus UpisiUCrtez(Stream&& s, OCArray<AcGePoint2d> const& cvorovi, CArray<int> const& indeksi,
                              OCArray<AcGePoint2d> const& luka)
{
    if (s.Status() != Acad::eOk) return s.Status();
    UpisiCvorove([&](auto v) { return (s << v).Status() == Acad::eOk; }, cvorovi, indeksi, luka);
    return s.Status();
}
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

int CPoliLinija2d::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    if (!CZapisBrojeva::VerzijaUFiler(filer, Verzija)) return 0;
    return UpisiCvorove([&](auto v) { return filer.write(&v, sizeof v, 1) == AFiler::rOk; }, m_Cvorovi,
                        m_IndeksiLukova, m_saLuka)
               ? 1
               : 0;
}

int CPoliLinija2d::ToFiler2005(AFiler& filer) const
{
    if (!CZapisBrojeva::VerzijaUFiler(filer, 1)) return 0;
    return UpisiCvorove([&](auto v) { return filer.write(&v, sizeof v, 1) == AFiler::rOk; }, m_Cvorovi,
                        m_IndeksiLukova, m_saLuka)
               ? 1
               : 0;
}

int CPoliLinija2d::FromFiler(AFiler& filer)
{
    if (!CZapisBrojeva::VerzijaIzFilera(filer, Verzija, __FILE__, __LINE__)) return 0;
    OCArray<AcGePoint2d> cvorovi, luka;
    CArray<int> indeksi;
    if (ProcitajCvorove([&](auto& v) { return filer.ReadNumber(v) == AFiler::rOk; }, cvorovi, indeksi,
                        luka) != ECitanje::Procitano)
        return 0;
    Preuzmi(cvorovi, indeksi, luka);
    return 1;
}

Acad::ErrorStatus CPoliLinija2d::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    const Acad::ErrorStatus es =
        UpisiUCrtez(CDwgWriteStream(filer, kCurrentVersionNumber), m_Cvorovi, m_IndeksiLukova, m_saLuka);
    return es != Acad::eOk ? es : filer->filerStatus();
}

Acad::ErrorStatus CPoliLinija2d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    const Acad::ErrorStatus es =
        UpisiUCrtez(CDwgWriteStream(filer, kCurrentVersionNumber), m_Cvorovi, m_IndeksiLukova, m_saLuka);
    return es != Acad::eOk ? es : filer->filerStatus();
}

Acad::ErrorStatus CPoliLinija2d::WriteToDXF(AcDbDxfFiler* filer) const
{
    const Acad::ErrorStatus es = UpisiUCrtez(CDxfWriteStream(filer, nullptr, kCurrentVersionNumber),
                                             m_Cvorovi, m_IndeksiLukova, m_saLuka);
    return es != Acad::eOk ? es : filer->filerStatus();
}

namespace
{
// Reads a drawing record; the polyline takes it only when it was read whole.
template <class Stream, class Filer, class Preuzmi>
Acad::ErrorStatus ProcitajIzCrteza(Stream& s, unsigned short verzija, Filer* filer, Preuzmi&& preuzmi)
{
    if (Acad::ErrorStatus es =
            CZapisBrojeva::Zaglavlje(s.Status(), verzija, CPoliLinija2d::kCurrentVersionNumber);
        es != Acad::eOk)
        return es;
    OCArray<AcGePoint2d> cvorovi, luka;
    CArray<int> indeksi;
    switch (ProcitajCvorove([&](auto& v) { return (s >> v).Status() == Acad::eOk; }, cvorovi, indeksi, luka))
    {
    case ECitanje::Prekinuto:
        return s.Status();
    case ECitanje::Neispravno:
        return Acad::eInvalidInput;
    case ECitanje::Procitano:
        break;
    }
    preuzmi(cvorovi, indeksi, luka);
    return filer->filerStatus();
}
} // namespace

Acad::ErrorStatus CPoliLinija2d::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short verzija = 0;
    CDwgReadStream s(filer, &verzija);
    return ProcitajIzCrteza(s, verzija, filer, [this](auto& c, auto& i, auto& l) { Preuzmi(c, i, l); });
}

Acad::ErrorStatus CPoliLinija2d::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short verzija = 0;
    CDxfReadStream s(filer, nullptr, &verzija);
    return ProcitajIzCrteza(s, verzija, filer, [this](auto& c, auto& i, auto& l) { Preuzmi(c, i, l); });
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
