// Stirrup recognition: a closed loop or a loop whose last side repeats its first.
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"

#include <memory>

namespace
{
// Segments od to do of p, in order; false when one does not connect.
bool Segmenti(CPoliLinija3d const& p, int od, int doSeg, CPoliLinija3d& out, CToler const& tol)
{
    out.BrisiSve();
    for (int i = od; i <= doSeg; i++)
    {
        ASegment3d* seg = nullptr;
        p.GetSegment(i, seg);
        const std::unique_ptr<ASegment3d> s(seg);
        if (!out.DodajSegment(*s, TPL_KRAJ, 0, tol)) return false;
    }
    return true;
}

// Segment i of p added at one end of out.
bool Dodaj(CPoliLinija3d const& p, int i, CPoliLinija3d& out, ETemePoliLinije kraj, CToler const& tol)
{
    ASegment3d* seg = nullptr;
    p.GetSegment(i, seg);
    const std::unique_ptr<ASegment3d> s(seg);
    return out.DodajSegment(*s, kraj, 0, tol) != 0;
}
} // namespace

int CGeometrijaSipke::JesteLiPravaUzengija(int& greska, CGeometrijaSipke* const alternative,
                                           CArray<int, int>& mapa1, CArray<int, int>& mapa2,
                                           CToler const& tol) const
{
    mapa1.RemoveAll();
    mapa2.RemoveAll();
    if (m_tip != tgsPoli) return 0;
    CPoliLinija3d const& P = m_PoliLinija3d;
    const int n = P.BrojSegmenata();
    if (n < 2) return 0;
    for (int i = 0; i < n; i++)
    {
        mapa1.Add(i);
        mapa2.Add(i);
    }
    CPoliLinija3d alt0, alt1;
    if (P.GetCvor(0).IsEqual(P.GetCvor(n), tol))
    {
        alt0 = P;
        alt1 = P;
        if (!Dodaj(P, 0, alt0, TPL_KRAJ, tol) || !Dodaj(P, n - 1, alt1, TPL_POCETAK, tol)) return 0;
        mapa1.Add(0);
        mapa2.InsertAt(0, n - 1);
    }
    else
    {
        ASegment3d* prvi = nullptr;
        ASegment3d* poslednji = nullptr;
        P.GetSegment(0, prvi);
        P.GetSegment(n - 1, poslednji);
        const std::unique_ptr<ASegment3d> a(prvi), b(poslednji);
        if (!a->Jednaki(*b, tol)) return 0;
        if (!Segmenti(P, 1, n - 1, alt0, tol) || !Segmenti(P, 0, n - 2, alt1, tol)) return 0;
        mapa1.RemoveAt(0);
        mapa2.RemoveAt(n - 1);
    }
    alternative[0].SetPoliLinija3d(alt0, tol);
    alternative[1].SetPoliLinija3d(alt1, tol);
    greska = 0;
    return 1;
}
