// Closing the open start of a bent stirrup back to the drawn one.
#include "cmdsections/kernel/PravljenjeObvojniceZatvPoli.h"

#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Transform.h"

namespace
{
// Of n common points the one nearer to p (the first at equal distance), else zamena.
CTacka2d Blizi(int n, CTacka2d const& p1, CTacka2d const& p2, CTacka2d const& p, CTacka2d const& zamena)
{
    if (n <= 0) return zamena;
    if (n == 1) return p1;
    return CTacka2d::OdstojanjeTacaka(p2, p) < CTacka2d::OdstojanjeTacaka(p1, p) ? p2 : p1;
}

// The line from a to b joined to poli where it touches (an open stirrup: its start), unless empty.
void DodajDuzNaPocetak(CPoliLinija2d& poli, CTacka2d const& a, CTacka2d const& b, CToler const& tol)
{
    CDuz2d const d(a, b);
    if (!d.IsEmpty(tol)) poli.DodajDuzBezProvereSamopresec(d, tol, false);
}

// The meeting point of the line through the straight start B0 of the bent stirrup.
CTacka2d PresekPravca(CPoliLinija2d const& A, CPoliLinija2d const& B, CTacka2d const& T1, CToler const& tol)
{
    int err = 0;
    CPrava2d const L(B.GetCvor(0), B.GetCvor(1), err, tol);
    // Without a usable line X falls on T1, and the caller then joins T1 straight to the old start.
    if (err != 0) return T1;
    CTacka2d const podnozje = L.ProjekcijaTacke(T1, tol);
    if (A.BrojSegmenata() < 2) return podnozje;
    CDuz2d duz;
    CLuk2d luk;
    if (A.GetSegment(1, duz, luk, tol) == CSegment2d::SG_DUZ2D)
    {
        CTacka2d x;
        // The line of the bent start is followed to the second drawn segment; where they do not
        // meet, the foot of T1 on that line serves instead.
        return duz.PresekSaPravom(L, x, tol) ? x : podnozje;
    }
    CTacka2d p1, p2;
    int const n = luk.PreseciSaPravom(L, p1, p2, tol);
    return Blizi(n, p1, p2, B.GetCvor(0), podnozje);
}
} // namespace

void CPravljenjeObvojniceZatvPoli::ZatvoriPocetakUzengije(CPoliLinija3d const& osnovna,
                                                          CPoliLinija3d& savijena, CToler const& tol)
{
    // Both stirrups are moved by the transformation taken from savijena and worked on as 2D
    // copies. savijena is overwritten only at the end, so the early returns leave it as it was.
    CTransform T;
    savijena.Ravanska(T, tol);
    CPoliLinija3d a3(osnovna);
    CPoliLinija3d b3(savijena);
    a3.Transformisi(T);
    b3.Transformisi(T);
    CPoliLinija2d A;
    CPoliLinija2d B;
    a3.GetProjektovanuPoli2dSaLukovima(A, tol);
    b3.GetProjektovanuPoli2dSaLukovima(B, tol);
    if (A.BrojSegmenata() < 1 || B.BrojSegmenata() < 1) return;
    CTacka2d const P0 = B.GetCvor(0);
    CTacka2d const T1 = A.GetCvor(1);

    CDuz2d duz;
    CLuk2d luk;
    if (A.GetSegment(0, duz, luk, tol) == CSegment2d::SG_DUZ2D)
    {
        CTacka2d const X = PresekPravca(A, B, T1, tol);
        // Each line joins at the current start, so the piece next to the old start goes in first.
        // With drawn nodes (0,0), (10,0), (10,8) and a bent start (7,1) running along y = 1, X is
        // (10,1): B gets (10,1) to (7,1), then (10,0) to (10,1).
        DodajDuzNaPocetak(B, X, P0, tol);
        DodajDuzNaPocetak(B, T1, X, tol);
    }
    else
    {
        CLuk2d B0;
        if (B.GetSegment(0, duz, B0, tol) != CSegment2d::SG_LUK2D) return;
        CKrug2d const krug(B0.GetCentar(), B0.GetRadius());
        CTacka2d X = T1;
        if (A.BrojSegmenata() >= 2)
        {
            CTacka2d p1, p2;
            int const n = A.GetSegment(1, duz, luk, tol) == CSegment2d::SG_DUZ2D
                              ? krug.PreseciSaDuzi(duz, p1, p2, tol)
                              : krug.PreseciSaLukom(luk, p1, p2, tol);
            X = Blizi(n, p1, p2, P0, T1);
        }
        // A crossing found above is on the circle already; the projection matters when X is still
        // T1.
        CTacka2d const Q = krug.ProjekcijaTackeNaKrug(X, tol);
        int err = 0;
        // The new arc runs from the end of the old one back through its middle to Q, so it follows
        // the old arc and ends at Q instead of the old start.
        CLuk2d const novi(B0.GetTeme2(), B0.SrednjaTacka(), Q, err);
        if (err != 0) return;
        // Reversing makes the first segment the last, where it is removed; the second reversal
        // restores the direction.
        B.ObrniPoligon();
        B.BrisiSegment(B.BrojSegmenata() - 1, tol);
        B.ObrniPoligon();
        B.DodajLukBezProvereSamopresec(novi, tol, false);
        DodajDuzNaPocetak(B, T1, Q, tol);
    }

    CPoliLinija3d rezultat(B, tol);
    // The inverse of T takes the result back to the space savijena came from.
    if (T.InvertujTransformaciju()) rezultat.Transformisi(T);
    savijena = rezultat;
}
