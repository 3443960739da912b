/*
 * Builds and edits a planar polyline in which an arc is kept as one extra point, found through an
 * index stored at the segment's end node. The node and index arrays grow together, so entry i of
 * one belongs to entry i of the other. Results derived from the shape are cached beside it with
 * stale flags, and an edit of the nodes or arc points must mark them through setDirty. Copying
 * duplicates those caches too, including the owned arc-free polyline.
 */
#include "geometryzvx/PoliLinija2d.h"
#include "coresvc/Assert.h"
#include "geometryzvx/Duz2d.h"
#include "geometryzvx/Luk2d.h"
#include "geometryzvx/Tacka2d.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Transform2d.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

namespace
{
// Five degrees, so a quarter circle divides into 18 chords.
double gUgaoPodeleLukova = std::numbers::pi / 36;
} // namespace

double GetUgaoPodeleLukova()
{
    return gUgaoPodeleLukova;
}

CPoliLinija2d::CPoliLinija2d()
    : m_bDirtySamopresecanje(1), m_bSamopresecanje(0), m_bDirtyGab(1), m_bDirtyBezLukova(1),
      m_nTolSamopresecanja(0), m_pBezLukova(nullptr), m_dUgaoBezLukova(0.0)
{
}

CPoliLinija2d::CPoliLinija2d(CPoliLinija2d const& p) : CPoliLinija2d()
{
    Copy(p);
}

CPoliLinija2d::~CPoliLinija2d()
{
    delete m_pBezLukova;
}

CPoliLinija2d& CPoliLinija2d::operator=(CPoliLinija2d const& p)
{
    // Without this test a self-assignment would delete the arc-free copy that Copy is about to
    // read.
    if (this == &p) return *this;
    delete m_pBezLukova;
    m_pBezLukova = nullptr;
    Copy(p);
    return *this;
}

// Overwrites m_pBezLukova without deleting it, so the caller must have released it or left it
// null.
void CPoliLinija2d::Copy(CPoliLinija2d const& p)
{
    if (this == &p) return;
    m_Cvorovi = p.m_Cvorovi;
    m_IndeksiLukova.Copy(p.m_IndeksiLukova);
    m_saLuka = p.m_saLuka;
    m_bDirtySamopresecanje = p.m_bDirtySamopresecanje;
    m_bSamopresecanje = p.m_bSamopresecanje;
    m_bDirtyGab = p.m_bDirtyGab;
    m_bDirtyBezLukova = p.m_bDirtyBezLukova;
    m_nTolSamopresecanja = p.m_nTolSamopresecanja;
    m_Gabarit = p.m_Gabarit;
    // A deep copy, because the destructor deletes this pointer and a shared one would be deleted
    // twice.
    m_pBezLukova = p.m_pBezLukova ? new CPoliLinija2d(*p.m_pBezLukova) : nullptr;
    m_dUgaoBezLukova = p.m_pBezLukova ? p.m_dUgaoBezLukova : 0.0;
    m_ParentSegmentIndex.Copy(p.m_ParentSegmentIndex);
}

int CPoliLinija2d::Sgn(double a, double e)
{
    return a > e ? 1 : a < -e ? -1 : 0;
}

CTacka2d CPoliLinija2d::GetCvor(int n) const
{
    return CTacka2d(m_Cvorovi[n]);
}

int CPoliLinija2d::GetSegment(int n, CDuz2d& duz, CLuk2d& luk, CToler const& tol) const
{
    // Segment n runs from node n to n + 1, so its arc index is at n + 1; n must be below
    // BrojSegmenata().
    const int luka = m_IndeksiLukova[n + 1];
    const CTacka2d a(m_Cvorovi[n]), b(m_Cvorovi[n + 1]);
    if (luka != -1 && luk.Init(a, CTacka2d(m_saLuka[luka]), b, tol)) return CSegment2d::SG_LUK2D;
    duz.Set(a, b);
    return CSegment2d::SG_DUZ2D;
}

void CPoliLinija2d::BrisiSve()
{
    m_Cvorovi.RemoveAll();
    m_IndeksiLukova.RemoveAll();
    m_saLuka.RemoveAll();
    setDirty();
}

bool CPoliLinija2d::DodajDuzBezProvereSamopresec(CDuz2d const& duz, CToler const& tol, bool prijavi)
{
    setDirty();
    const CTacka2d& t1 = duz.GetTeme1();
    const CTacka2d& t2 = duz.GetTeme2();
    const int n = m_Cvorovi.GetSize();
    if (n == 0)
    {
        m_Cvorovi.Add(t1.GetAcGePoint());
        m_IndeksiLukova.Add(-1);
        m_Cvorovi.Add(t2.GetAcGePoint());
        m_IndeksiLukova.Add(-1);
        return true;
    }
    const CTacka2d prvi(m_Cvorovi[0]), poslednji(m_Cvorovi[n - 1]);
    // The end is tried before the start, and the line may come in either direction. Just its far
    // point is added: with last node (10,0), tolerance 0.001 and a line from (10.0001,0) to
    // (10,5), node (10,5) follows and the small gap disappears.
    if (poslednji.IsEqual(t1, tol) || poslednji.IsEqual(t2, tol))
    {
        m_Cvorovi.Add((poslednji.IsEqual(t1, tol) ? t2 : t1).GetAcGePoint());
        m_IndeksiLukova.Add(-1);
        return true;
    }
    if (prvi.IsEqual(t1, tol) || prvi.IsEqual(t2, tol))
    {
        m_Cvorovi.InsertAt(0, (prvi.IsEqual(t1, tol) ? t2 : t1).GetAcGePoint());
        // The old first node keeps its -1, which now describes the new line; arc indices stay
        // right because m_saLuka is not touched.
        m_IndeksiLukova.InsertAt(0, -1);
        return true;
    }
    if (prijavi)
    {
        double minD = 1e20;
        for (const CTacka2d* c : {&poslednji, &prvi})
            minD = std::min({minD, CTacka2d::OdstojanjeTacaka(*c, t1), CTacka2d::OdstojanjeTacaka(*c, t2)});
        char poruka[200];
        std::snprintf(
            poruka, sizeof poruka,
            "Cannot connect segments in CPoliLinija2d::DodajDuzBezProvereSamopresec(...) : tol = %lg, "
            "minD = %lg\n",
            tol.GetTackaToler(), minD);
        S4_WARNING(poruka);
    }
    return false;
}

void CPoliLinija2d::Transformisi(CTransform2d const& t)
{
    for (int i = 0; i < m_Cvorovi.GetSize(); i++)
        m_Cvorovi[i].transformBy(t.GetAcGeMatrix2d());
    for (int i = 0; i < m_saLuka.GetSize(); i++)
        m_saLuka[i].transformBy(t.GetAcGeMatrix2d());
    setDirty();
}

// The flags are mutable, so this works on a const polyline; the answer holds until setDirty.
void CPoliLinija2d::ForceSamopresecanje(bool b) const
{
    m_bDirtySamopresecanje = 0;
    m_bSamopresecanje = b ? 1 : 0;
}

void CPoliLinija2d::setDirty()
{
    m_bDirtySamopresecanje = 1;
    m_bDirtyGab = 1;
    m_bDirtyBezLukova = 1;
    m_nTolSamopresecanja = 0;
    m_ParentSegmentIndex.RemoveAll();
}

void CPoliLinija2d::setDirty2()
{
    m_bDirtyBezLukova = 1;
    m_ParentSegmentIndex.RemoveAll();
}
