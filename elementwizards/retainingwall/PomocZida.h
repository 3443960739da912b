// Small plane helpers of the retaining wall's section and shapes, all at the default tolerance.
#pragma once

#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <cmath>

namespace PomocZida
{
inline const CToler& Tol()
{
    return CToler::gDefltTol;
}

inline bool Prazna(const CDuz2d& d)
{
    return d.GetTeme1().IsEqual(d.GetTeme2(), Tol());
}

inline bool Uspravna(const CDuz2d& d)
{
    return CToler::Jednaki(d.GetTeme1().GetX(), d.GetTeme2().GetX(), Tol());
}

// The line of a segment; false for an empty one.
inline bool Prava(const CDuz2d& d, CPrava2d& p)
{
    int greska = 0;
    p = CPrava2d(d.GetTeme1(), d.GetTeme2(), greska, Tol());
    return greska == 0;
}

// The crossing of the lines of two segments; false when one is empty or they are parallel.
inline bool Presek(const CDuz2d& a, const CDuz2d& b, CTacka2d* t = nullptr)
{
    CPrava2d pa, pb;
    CTacka2d presek;
    if (!Prava(a, pa) || !Prava(b, pb) || !CPrava2d::PresekPrava(pa, pb, presek, Tol())) return false;
    if (t) *t = presek;
    return true;
}

// Where the line of a crosses the segment b (its ends included).
inline bool PresekSaDuzi(const CDuz2d& a, const CDuz2d& b, CTacka2d& t)
{
    CPrava2d pa;
    if (!Prava(a, pa) || Prazna(b)) return false;
    return pa.PresekSaDuzi(b, t, Tol());
}

inline CVektor2d Smer(const CDuz2d& d)
{
    return CVektor2d(d.GetTeme1(), d.GetTeme2());
}

inline double Skalarni(const CVektor2d& a, const CVektor2d& b)
{
    return a.GetX() * b.GetX() + a.GetY() * b.GetY();
}

// u is not null and does not point against the edge.
inline bool URedu(const CVektor2d& u, const CDuz2d& ivica)
{
    return std::hypot(u.GetX(), u.GetY()) > Tol().GetTackaToler() && Skalarni(u, Smer(ivica)) >= 0;
}
} // namespace PomocZida
