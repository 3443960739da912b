/*
 * Builds polylines in space from lines and arcs and derives an arc-free form and a planar
 * projection from them. A segment attaches where one of its end points meets an end of the
 * polyline within tolerance, and an arc leaves its middle point in a side array. The projection
 * works on the arc-free form, which is rebuilt on demand and cached, and passes its chords to the
 * 2D polyline. Edits therefore have to mark the caches stale, or later callers would get chords of
 * the old shape.
 */
#include "geometryzvx/PoliLinija3d.h"
#include "coresvc/Assert.h"
#include "geometryzvx/Duz.h"
#include "geometryzvx/Duz2d.h"
#include "geometryzvx/Luk.h"
#include "geometryzvx/Luk2d.h"
#include "geometryzvx/PoliLinija2d.h"
#include "geometryzvx/Tacka2d.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace
{
// Serialises the refresh of the caches of all 3D polylines.
std::recursive_mutex gKesPoliLinija3d;
} // namespace

CPoliLinija3d::CPoliLinija3d()
    : m_bDirtyGab(1), m_bDirtyBezLukova(1), m_pBezLukova(nullptr), m_dUgaoBezLukova(0.0)
{
}

CPoliLinija3d::CPoliLinija3d(CPoliLinija3d const& p) : CPoliLinija3d()
{
    Copy(p);
}

CPoliLinija3d::CPoliLinija3d(CPoliLinija2d const& p2d, CToler const& tol) : CPoliLinija3d()
{
    CDuz2d duz2d;
    CLuk2d luk2d;
    for (int i = 0; i < p2d.BrojSegmenata(); i++)
    {
        // Stays 1 until an arc has been built, so a plain line and an arc that CLuk rejects both
        // reach the line branch below.
        int err = 1;
        if (p2d.GetSegment(i, duz2d, luk2d, tol) == CSegment2d::SG_LUK2D)
        {
            const CLuk luk(luk2d.GetTeme1().To3d(0), luk2d.SrednjaTacka().To3d(0), luk2d.GetTeme2().To3d(0),
                           err);
            if (err == 0) DodajSegment(luk, TPL_BILO_KOJI, 1, tol);
            // GetSegment filled luk2d and not duz2d here, so the chord is set for the case that
            // the 3D arc fails.
            duz2d.Set(luk2d.GetTeme1(), luk2d.GetTeme2());
        }
        if (err == 0) continue;
        const CDuz duz(duz2d.GetTeme1().To3d(0), duz2d.GetTeme2().To3d(0));
        if (!duz.IsEmpty(tol)) DodajSegment(duz, TPL_BILO_KOJI, 1, tol);
    }
}

CPoliLinija3d::~CPoliLinija3d()
{
    delete m_pBezLukova;
}

CPoliLinija3d& CPoliLinija3d::operator=(CPoliLinija3d const& p)
{
    if (this == &p) return *this;
    delete m_pBezLukova;
    m_pBezLukova = nullptr;
    Copy(p);
    return *this;
}

// Replaces m_pBezLukova without releasing it; the copy constructor comes here with null and the
// assignment deletes it first.
void CPoliLinija3d::Copy(CPoliLinija3d const& p)
{
    m_Cvorovi = p.m_Cvorovi;
    m_IndeksiLukova.Copy(p.m_IndeksiLukova);
    m_saLuka = p.m_saLuka;
    m_bDirtyGab = p.m_bDirtyGab;
    m_bDirtyBezLukova = p.m_bDirtyBezLukova;
    if (this != &p) m_Gabarit = p.m_Gabarit;
    m_pBezLukova = p.m_pBezLukova ? new CPoliLinija3d(*p.m_pBezLukova) : nullptr;
    m_dUgaoBezLukova = p.m_pBezLukova ? p.m_dUgaoBezLukova : 0.0;
}

int CPoliLinija3d::GetSegment(int i, CDuz& duz, CLuk& luk, CToler const& tol) const
{
    const int luka = m_IndeksiLukova[i + 1];
    if (luka != -1)
    {
        int err = 0;
        // Init reports through err whether the three points make an arc; on failure the segment is
        // returned as its chord.
        luk.Init(m_Cvorovi[i], m_saLuka[luka], m_Cvorovi[i + 1], err, tol);
        if (err == 0) return ASegment3d::SG_LUK3D;
    }
    duz = CDuz(m_Cvorovi[i], m_Cvorovi[i + 1]);
    return ASegment3d::SG_DUZ3D;
}

void CPoliLinija3d::BrisiSve()
{
    m_Cvorovi.RemoveAll();
    m_IndeksiLukova.RemoveAll();
    m_saLuka.RemoveAll();
    setDirtySve();
    delete m_pBezLukova;
    m_pBezLukova = nullptr;
}

// Stores the node and its index entry together to keep both arrays equally long. The index is the
// position that m_saLuka.Add returns; marking the caches stale is left to the caller.
void CPoliLinija3d::DodajCvor(CTacka const& p, ASegment3d const& seg)
{
    m_Cvorovi.Add(p);
    if (seg.tip() == ASegment3d::SG_LUK3D)
        m_IndeksiLukova.Add(m_saLuka.Add(seg.SrednjaTacka()));
    else
        m_IndeksiLukova.Add(-1);
}

// The end is tried first unless kraj asks for the start, and either end point of seg may be the
// matching one. The first segment goes in as it is, whatever kraj says.
int CPoliLinija3d::DodajSegment(ASegment3d const& seg, ETemePoliLinije kraj, int prijavi, CToler const& tol)
{
    const CTacka& t1 = seg.GetTeme1();
    const CTacka& t2 = seg.GetTeme2();
    if (t1.IsEqual(t2, tol))
    {
        if (prijavi) S4_WARNING("Tried to add empty segment to the polyline in CPoliLinija3d::DodajSegment");
        return 0;
    }
    const int n = m_Cvorovi.GetSize();
    if (n == 0)
    {
        m_Cvorovi.Add(t1);
        m_IndeksiLukova.Add(-1);
        DodajCvor(t2, seg);
        setDirtySve();
        return 1;
    }
    // Copies, not references: adding or inserting a node may move the array's storage while the
    // value is still needed.
    const CTacka prvi = m_Cvorovi[0], poslednji = m_Cvorovi[n - 1];
    if (kraj != TPL_POCETAK && (poslednji.IsEqual(t1, tol) || poslednji.IsEqual(t2, tol)))
    {
        // A free vertex at the first node closes the polyline on that very node.
        const CTacka& slobodno = poslednji.IsEqual(t1, tol) ? t2 : t1;
        // With first node (0,0,0), tolerance 0.001 and a free vertex at (0,0,0.0004), the node
        // stored is exactly (0,0,0), so the ends coincide without a tolerance.
        DodajCvor(slobodno.IsEqual(prvi, tol) ? prvi : slobodno, seg);
        setDirtySve();
        return 1;
    }
    if (kraj != TPL_KRAJ && (prvi.IsEqual(t1, tol) || prvi.IsEqual(t2, tol)))
    {
        m_Cvorovi.InsertAt(0, prvi.IsEqual(t1, tol) ? t2 : t1);
        m_IndeksiLukova.InsertAt(0, -1);
        // The old first node is now at index 1 and ends the new segment, so it takes the arc
        // index. The arc point is appended, which leaves the other indices valid.
        if (seg.tip() == ASegment3d::SG_LUK3D) m_IndeksiLukova[1] = m_saLuka.Add(seg.SrednjaTacka());
        setDirtySve();
        return 1;
    }
    if (prijavi)
    {
        double minD = 1e30;
        for (const CTacka* c : {&poslednji, &prvi})
            minD = std::min({minD, CTacka::OdstojanjeTacaka(*c, t1), CTacka::OdstojanjeTacaka(*c, t2)});
        const bool luk = seg.tip() == ASegment3d::SG_LUK3D;
        char poruka[1024];
        int duzina =
            std::snprintf(poruka, sizeof poruka,
                          "Cannot connect segments in CPoliLinija3d::DodajSegment(...) : \ntol = %lg,\nminD "
                          "= %lg\nseg.tip() = "
                          "%s\nseg.GetTeme1() = { %lf, %lf, %lf } \nseg.GetTeme2() = { %lf, %lf, %lf } \n",
                          tol.GetTackaToler(), minD, luk ? "Luk" : "Duz", t1.GetX(), t1.GetY(), t1.GetZ(),
                          t2.GetX(), t2.GetY(), t2.GetZ());
        // snprintf returns the length the full text needs, so this appends the arc point only when
        // the first part fitted into the buffer.
        if (luk && duzina > 0 && duzina < (int)sizeof poruka)
        {
            const CTacka m = seg.SrednjaTacka();
            std::snprintf(poruka + duzina, sizeof poruka - duzina, "seg.srednja tacka = { %lf, %lf, %lf } \n",
                          m.GetX(), m.GetY(), m.GetZ());
        }
        S4_WARNING(poruka);
    }
    return 0;
}

void CPoliLinija3d::Transformisi(CTransform const& t)
{
    for (int i = 0; i < m_Cvorovi.GetSize(); i++)
        m_Cvorovi[i].Transformisi(t);
    // The arc points must move with the nodes, because the arcs are rebuilt from all three points.
    for (int i = 0; i < m_saLuka.GetSize(); i++)
        m_saLuka[i].Transformisi(t);
    setDirtySve();
}

void CPoliLinija3d::GetPoliLinijuBezLukova(CPoliLinija3d const*& p) const
{
    // The method is const yet deletes and rebuilds mutable members, so two threads reading one
    // polyline could otherwise both free the same copy.
    std::lock_guard<std::recursive_mutex> lock(gKesPoliLinija3d);
    if (m_saLuka.GetSize() == 0)
    {
        // A copy may remain from a time when the polyline had arcs; it is not needed now that the
        // polyline serves as its own arc-free form.
        delete m_pBezLukova;
        m_pBezLukova = nullptr;
        m_bDirtyBezLukova = 0;
        p = this;
        return;
    }
    const double a = GetUgaoPodeleLukova();
    // The step used for the copy is compared as well, so a different division angle forces a
    // rebuild even when the shape is unchanged.
    if (m_bDirtyBezLukova || !m_pBezLukova || m_dUgaoBezLukova != a)
    {
        delete m_pBezLukova;
        m_pBezLukova = new CPoliLinija3d;
        const CToler& tol = CToler::gDefltTol;
        CDuz duz;
        CLuk luk;
        for (int i = 0; i < BrojSegmenata(); i++)
        {
            if (GetSegment(i, duz, luk, tol) == ASegment3d::SG_DUZ3D)
            {
                m_pBezLukova->DodajSegment(duz, TPL_BILO_KOJI, 1, tol);
                continue;
            }
            // Rounds to the nearest number of chords, with at least two so that an arc does not
            // collapse to its own chord. At a step of 5 degrees, 90 degrees gives 18 chords, 13
            // gives 3, and 3 gives 1, raised to 2.
            const int n = std::max(2, (int)(std::fabs(luk.UgaonaDuzina()) / a + 0.5));
            CTacka pocetak = luk.GetTeme1();
            for (int j = 0; j < n; j++)
            {
                // The last chord ends on the arc's own end point rather than a computed one, so
                // the next segment attaches without rounding error.
                const CTacka kraj = j == n - 1 ? luk.GetTeme2() : luk.Linear((j + 1) / (double)n);
                m_pBezLukova->DodajSegment(CDuz(pocetak, kraj), TPL_BILO_KOJI, 1, tol);
                pocetak = kraj;
            }
        }
        m_bDirtyBezLukova = 0;
        m_dUgaoBezLukova = a;
    }
    p = m_pBezLukova;
}

void CPoliLinija3d::GetProjektovanuPoli2d(CPoliLinija2d& out, CToler const& tol) const
{
    out.BrisiSve();
    CPoliLinija3d const* bezLukova = nullptr;
    GetPoliLinijuBezLukova(bezLukova);
    for (int i = 0; i < bezLukova->BrojSegmenata(); i++)
    {
        const CDuz2d tetiva(bezLukova->GetCvor(i).To2d(), bezLukova->GetCvor(i + 1).To2d());
        // A vertical chord such as (0,0,0) to (0,0,5) projects to a single point and is left out;
        // the next chord starts at the same x and y, so the 2D polyline still connects.
        if (!tetiva.IsEmpty(tol)) out.DodajDuzBezProvereSamopresec(tetiva, tol, true);
    }
}
