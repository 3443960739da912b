// The 3D polyline in filers and drawings, its one-line dump and its world drawing.
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/ZapisBrojeva.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"

namespace
{
// The arrays of a record as they are read; the polyline takes them only when the whole
// record was read.
struct CProcitano
{
    OCArray<CTacka> cvorovi;
    CArray<int> indeksi;
    OCArray<CTacka> luci;
};

// Reads the n node records through citaj(double&) and citaj(unsigned char&), each false on
// failure. A node count of 1, a flag other than 0 or 1, or an arc on node 0 is refused. The
// arrays grow with what was read, so a damaged count claims no more memory than that.
template <class Citac> bool CitajCvorove(int n, Citac citaj, CProcitano& out)
{
    if (n < 0 || n == 1) return false;
    for (int k = 0; k < n; k++)
    {
        double x = 0, y = 0, z = 0;
        unsigned char luk = 0;
        if (!citaj(x) || !citaj(y) || !citaj(z) || !citaj(luk)) return false;
        if (luk > 1 || (k == 0 && luk == 1)) return false;
        out.cvorovi.Add(CTacka(x, y, z));
        if (luk == 0)
        {
            out.indeksi.Add(-1);
            continue;
        }
        if (!citaj(x) || !citaj(y) || !citaj(z)) return false;
        out.indeksi.Add(out.luci.Add(CTacka(x, y, z)));
    }
    return true;
}

// Writes the node records through pisi(double) and pisi(unsigned char), each false on failure.
template <class Pisac>
bool PisiCvorove(OCArray<CTacka> const& cvorovi, CArray<int> const& indeksi, OCArray<CTacka> const& luci,
                 Pisac pisi)
{
    auto tacka = [&](CTacka const& p) { return pisi(p.GetX()) && pisi(p.GetY()) && pisi(p.GetZ()); };
    for (int k = 0; k < cvorovi.GetSize(); k++)
    {
        const bool luk = indeksi[k] != -1;
        if (!tacka(cvorovi[k]) || !pisi((unsigned char)(luk ? 1 : 0))) return false;
        if (luk && !tacka(luci[indeksi[k]])) return false;
    }
    return true;
}

// The filer record with the given version; 0 when a write failed.
int UFiler(AFiler& filer, int verzija, OCArray<CTacka> const& cvorovi, CArray<int> const& indeksi,
           OCArray<CTacka> const& luci)
{
    const int n = cvorovi.GetSize();
    if (!CZapisBrojeva::VerzijaUFiler(filer, verzija) || filer.write(&n, sizeof(int), 1) != AFiler::rOk)
        return 0;
    return PisiCvorove(cvorovi, indeksi, luci,
                       [&](auto v) { return filer.write(&v, sizeof v, 1) == AFiler::rOk; })
               ? 1
               : 0;
}

// The drawing record after the stream's header; stops at the first failure.
template <class Stream>
Acad::ErrorStatus UStream(Stream& s, OCArray<CTacka> const& cvorovi, CArray<int> const& indeksi,
                          OCArray<CTacka> const& luci)
{
    if (s.Status() != Acad::eOk) return s.Status();
    if ((s << cvorovi.GetSize()).Status() != Acad::eOk) return s.Status();
    PisiCvorove(cvorovi, indeksi, luci, [&](auto v) { return (s << v).Status() == Acad::eOk; });
    return s.Status();
}
} // namespace

void CPoliLinija3d::PostaviNizove(OCArray<CTacka> const& cvorovi, CArray<int> const& indeksi,
                                  OCArray<CTacka> const& luci)
{
    BrisiSve();
    m_Cvorovi = cvorovi;
    m_IndeksiLukova.Copy(indeksi);
    m_saLuka = luci;
    m_Cvorovi.FreeExtra();
    m_IndeksiLukova.FreeExtra();
    m_saLuka.FreeExtra();
}

int CPoliLinija3d::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    return UFiler(filer, Verzija, m_Cvorovi, m_IndeksiLukova, m_saLuka);
}

int CPoliLinija3d::ToFiler2005(AFiler& filer) const
{
    return UFiler(filer, 1, m_Cvorovi, m_IndeksiLukova, m_saLuka);
}

int CPoliLinija3d::FromFiler(AFiler& filer)
{
    int n = 0;
    if (!CZapisBrojeva::VerzijaIzFilera(filer, Verzija, __FILE__, __LINE__)) return 0;
    if (filer.read(&n, sizeof(int), 1) != AFiler::rOk) return 0;
    CProcitano p;
    if (!CitajCvorove(
            n, [&](auto& v) { return filer.ReadNumber(v) == AFiler::rOk; }, p))
        return 0;
    PostaviNizove(p.cvorovi, p.indeksi, p.luci);
    return 1;
}

Acad::ErrorStatus CPoliLinija3d::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream s(filer, kCurrentVersionNumber);
    if (Acad::ErrorStatus es = UStream(s, m_Cvorovi, m_IndeksiLukova, m_saLuka); es != Acad::eOk) return es;
    return filer->filerStatus();
}

Acad::ErrorStatus CPoliLinija3d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    CDwgWriteStream s(filer, kCurrentVersionNumber);
    if (Acad::ErrorStatus es = UStream(s, m_Cvorovi, m_IndeksiLukova, m_saLuka); es != Acad::eOk) return es;
    return filer->filerStatus();
}

Acad::ErrorStatus CPoliLinija3d::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short verzija = 0;
    CDwgReadStream s(filer, &verzija);
    if (Acad::ErrorStatus es = CZapisBrojeva::Zaglavlje(s.Status(), verzija, kCurrentVersionNumber);
        es != Acad::eOk)
        return es;
    int n = 0;
    if ((s >> n).Status() != Acad::eOk) return s.Status();
    CProcitano p;
    if (!CitajCvorove(
            n, [&](auto& v) { return (s >> v).Status() == Acad::eOk; }, p))
        return s.Status() != Acad::eOk ? s.Status() : Acad::eInvalidInput;
    PostaviNizove(p.cvorovi, p.indeksi, p.luci);
    return filer->filerStatus();
}

Acad::ErrorStatus CPoliLinija3d::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream s(filer, nullptr, kCurrentVersionNumber);
    if (Acad::ErrorStatus es = UStream(s, m_Cvorovi, m_IndeksiLukova, m_saLuka); es != Acad::eOk) return es;
    return filer->filerStatus();
}

Acad::ErrorStatus CPoliLinija3d::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short verzija = 0;
    CDxfReadStream s(filer, nullptr, &verzija);
    if (Acad::ErrorStatus es = CZapisBrojeva::Zaglavlje(s.Status(), verzija, kCurrentVersionNumber);
        es != Acad::eOk)
        return es;
    long n = 0;
    if ((s >> n).Status() != Acad::eOk) return s.Status();
    if (n > 0x7fffffff) return Acad::eInvalidInput;
    CProcitano p;
    if (!CitajCvorove((int)n, [&](auto& v) { return (s >> v).Status() == Acad::eOk; }, p))
        return s.Status() != Acad::eOk ? s.Status() : Acad::eInvalidInput;
    PostaviNizove(p.cvorovi, p.indeksi, p.luci);
    return filer->filerStatus();
}

CString CPoliLinija3d::Dump() const
{
    CString s;
    s.Format(L"{C=%d S=%d L=%d ", BrojCvorova(), BrojSegmenata(), BrojLukova());
    for (int k = 0; k < BrojCvorova(); k++)
    {
        if (k > 0 && m_IndeksiLukova[k] != -1)
        {
            const CTacka& m = m_saLuka[m_IndeksiLukova[k]];
            s.AppendFormat(L"(L:%g,%g,%g)-", m.GetX(), m.GetY(), m.GetZ());
        }
        const CTacka& c = m_Cvorovi[k];
        s.AppendFormat(L"(%g,%g,%g)", c.GetX(), c.GetY(), c.GetZ());
        if (k + 1 < BrojCvorova()) s += L"-";
    }
    s += L"}";
    return s;
}

int CPoliLinija3d::worldDraw(AcGiWorldDraw* draw, int marker) const
{
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        const int m = marker < 0 ? -marker : marker > 0 ? marker + i : 0;
        if (GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
            luk.worldDraw(draw, m);
        else
            duz.worldDraw(draw, m);
    }
    return 1;
}
