// What the tests read and call inside a 2D polyline: its cache flags, entries and private
// operations.
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"

#include <vector>

struct PoliLinija2dStanje
{
    // Bits 0 to 3: stale answer, answer, stale extents, stale arc-free copy.
    static unsigned Bitovi(CPoliLinija2d const& p)
    {
        return p.m_bDirtySamopresecanje | p.m_bSamopresecanje << 1 | p.m_bDirtyGab << 2 |
               p.m_bDirtyBezLukova << 3;
    }
    static void PostaviKod(CPoliLinija2d& p, int kod) { p.m_nTolSamopresecanja = kod; }
    static int Kod(CPoliLinija2d const& p) { return p.m_nTolSamopresecanja; }
    static std::vector<int> Indeksi(CPoliLinija2d const& p)
    {
        return std::vector<int>(p.m_IndeksiLukova.begin(), p.m_IndeksiLukova.end());
    }
    static int CircularIndex(CPoliLinija2d const& p, int i) { return p.GetCircularIndexSegmenta(i); }
    static int IndexTemena(CPoliLinija2d const& p, AcGePoint2d const& t, CToler const& tol)
    {
        return p.IndexTemena(t, tol);
    }
    static void KopirajDoCvora(CPoliLinija2d& p, int n, CPoliLinija2d const& izvor)
    {
        p.KopirajDoCvora(n, izvor);
    }
    static void KopirajOdCvora(CPoliLinija2d& p, int od, CPoliLinija2d const& izvor)
    {
        p.KopirajOdCvora(od, izvor);
    }
    static void ZameniLukoveDuzima(CPoliLinija2d& p, int od, int broj) { p.ZameniLukoveDuzima(od, broj); }
    static void BrisiTrecuT(CPoliLinija2d& p, int a) { p.BrisiTrecuT(a); }
    static void ShiftujPoli2d(CPoliLinija2d& p, int k, CToler const& tol) { p.ShiftujPoli2d(k, tol); }
    static void PostaviIndeks(CPoliLinija2d& p, int i, int v) { p.m_IndeksiLukova[i] = v; }
    // The self-intersection test with a source entry per segment.
    static bool Samopresecanje(CPoliLinija2d const& p, CToler const& tol, std::vector<char> const& izvor)
    {
        return p.Samopresecanje(tol, &izvor);
    }
};
