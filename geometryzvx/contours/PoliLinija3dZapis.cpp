// The 3D polyline in filers and drawings, its one-line dump and its world drawing.
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"
#include "hostcadsvc/ZapisPolja.h"

// Replaces the whole content at once. indeksi must hold one entry per node, either -1 or a valid
// index into luci; nothing is checked here, and Polja and Dump index m_saLuka with these values
// directly.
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

// The node count, then each node: its point, a byte that tells whether an arc ends there and
// that arc's middle point.
template <class O, class Op> bool CPoliLinija3d::Polja(O& o, Op& op, int verzija)
{
    const int n = o.m_Cvorovi.GetSize();
    if (!op(n)) return false;
    for (int k = 0; k < n; k++)
    {
        // The arc index itself is not written, only that there is one. Citaj numbers the arcs anew
        // in node order, so indices -1, 3, -1, 0 come back as -1, 0, -1, 1.
        const bool luk = o.m_IndeksiLukova[k] != -1;
        const unsigned char imaLuk = luk ? 1 : 0;
        if (!CTacka::Polja(o.m_Cvorovi[k], op, verzija) || !op(imaLuk)) return false;
        if (luk && !CTacka::Polja(o.m_saLuka[o.m_IndeksiLukova[k]], op, verzija)) return false;
    }
    return true;
}

// A count of one node, a flag other than 0 or 1, or an arc on node 0 is refused. The arrays grow
// with what was read, so a damaged count claims no more memory than that.
template <class Op> bool CPoliLinija3d::Citaj(CPoliLinija3d& o, Op& citac, int verzija)
{
    int n = 0;
    if (!citac(n) || !citac.Uslov(n >= 0 && n != 1, Acad::eInvalidInput)) return false;
    // Everything is read into local arrays first, so a failure part way through leaves o as it
    // was. With n = 0 they stay empty and o becomes an empty polyline.
    OCArray<CTacka> cvorovi, luci;
    CArray<int> indeksi;
    for (int k = 0; k < n; k++)
    {
        CTacka p;
        unsigned char luk = 0;
        if (!CTacka::Polja(p, citac, verzija) || !citac(luk)) return false;
        if (!citac.Uslov(luk <= 1 && !(k == 0 && luk == 1), Acad::eInvalidInput)) return false;
        cvorovi.Add(p);
        if (luk == 0)
        {
            indeksi.Add(-1);
            continue;
        }
        // The node's point is already in cvorovi, so p is free to take the arc's middle point.
        if (!CTacka::Polja(p, citac, verzija)) return false;
        // Add returns the place of the new arc, which becomes the node's index.
        indeksi.Add(luci.Add(p));
    }
    o.PostaviNizove(cvorovi, indeksi, luci);
    return true;
}

int CPoliLinija3d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CPoliLinija3d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CPoliLinija3d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CPoliLinija3d::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CPoliLinija3d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CPoliLinija3d::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CPoliLinija3d::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CPoliLinija3d::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

// After the counts, nodes (0,0,0) and (2,0,0) joined by an arc through (1,1,0) come out as
// (0,0,0)-(L:1,1,0)-(2,0,0). %g keeps six significant digits, so the text may round the values.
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
        // A positive marker numbers the segments, a negative one gives them all its absolute
        // value: with three segments, 10 yields 10, 11, 12 and -10 yields 10 each time.
        const int m = marker < 0 ? -marker : marker > 0 ? marker + i : 0;
        // The returned type tells which of the two reused objects holds the segment.
        if (GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
            luk.worldDraw(draw, m);
        else
            duz.worldDraw(draw, m);
    }
    return 1;
}
