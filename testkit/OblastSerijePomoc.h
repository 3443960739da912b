// Contours for the series area tests.
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/OblastSerije.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

// The area's private state, for the tests (a friend of the class).
struct OblastSerijeStanje
{
    static void Parametri(COblastSerije& o, double kl1, double kl2)
    {
        o.m_dParamKL1 = kl1;
        o.m_dParamKL2 = kl2;
    }
    static double ParamKL1(COblastSerije const& o) { return o.m_dParamKL1; }
    // A contour that Init would not take.
    static void Kontura(COblastSerije& o, CPoliLinija2d const& p) { o.m_Poli2d = p; }
    // The members in which two areas differ.
    static std::string Razlike(COblastSerije const& a, COblastSerije const& b)
    {
        std::string r;
        if (!(a.m_Poli2d == b.m_Poli2d)) r += "contour changed; ";
        if (!(a.m_Transform == b.m_Transform)) r += "placement changed; ";
        if (a.m_dParamKL1 != b.m_dParamKL1) r += "KL1 changed; ";
        if (a.m_dParamKL2 != b.m_dParamKL2) r += "KL2 changed; ";
        return r;
    }
};

// Runs op on the area and checks that it answers rezultat (an operation without a result is
// not checked for one) and leaves the area equal, member by member, to a copy taken before.
template <class Op>::testing::AssertionResult Nepromenjena(COblastSerije& o, Op op, int rezultat = 0)
{
    const COblastSerije pre(o);
    std::string greska;
    if constexpr (std::is_void_v<decltype(op(o))>)
        op(o);
    else if (const int r = op(o); r != rezultat)
        greska = "answered " + std::to_string(r) + "; ";
    greska += OblastSerijeStanje::Razlike(pre, o);
    if (greska.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << greska;
}

// The polyline through the nodes, unchecked for crossings; segment i is the arc through luci[i]
// where there is one.
inline CPoliLinija2d Poli(std::vector<CTacka2d> const& cvorovi, std::map<int, CTacka2d> const& luci = {})
{
    CPoliLinija2d p;
    for (size_t i = 0; i + 1 < cvorovi.size(); ++i)
    {
        auto luk = luci.find((int)i);
        if (luk == luci.end())
        {
            EXPECT_TRUE(
                p.DodajDuzBezProvereSamopresec(CDuz2d(cvorovi[i], cvorovi[i + 1]), CToler::gDefltTol, false))
                << i;
            continue;
        }
        int greska = 1;
        const CLuk2d l(cvorovi[i], luk->second, cvorovi[i + 1], greska);
        EXPECT_EQ(0, greska) << i;
        EXPECT_TRUE(p.DodajLukBezProvereSamopresec(l, CToler::gDefltTol, false)) << i;
    }
    return p;
}

// The rectangle (0,0), (100,0), (100,40), (0,40).
inline CPoliLinija2d Pravougaonik()
{
    return Poli({{0, 0}, {100, 0}, {100, 40}, {0, 40}, {0, 0}});
}

// The upper half annulus of radii 10 and 5 about the origin: side 0 the outer arc from (10,0),
// side 2 the inner arc, sides 1 and 3 on the x axis, both pointing along +x.
inline CPoliLinija2d PoluPrsten()
{
    return Poli({{10, 0}, {-10, 0}, {-5, 0}, {5, 0}, {10, 0}}, {{0, {0, 10}}, {2, {0, 5}}});
}

// A placement out of every axis plane.
inline CTransform NagnutiPolozaj()
{
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), CVektor(1, 1, 0), 0.7);
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), 0.3);
    t.Transliraj(CVektor(5, -3, 2));
    return t;
}

inline CTacka NagnutoUCrtez(CTacka2d const& p)
{
    CTacka q = p.To3d(0.0);
    q.Transformisi(NagnutiPolozaj());
    return q;
}

// The area of the contour, placed with NagnutiPolozaj.
inline COblastSerije NagnutaOblast(CPoliLinija2d const& kontura, int preferenca = 0)
{
    CPoliLinija3d p(kontura, CToler::gDefltTol);
    p.Transformisi(NagnutiPolozaj());
    COblastSerije o;
    EXPECT_EQ(1, o.Init(p, preferenca, CToler::gDefltTol));
    return o;
}

// An area with the contour as it is, unchecked, in the plane of a placed rectangle.
inline COblastSerije OblastBezProvere(CPoliLinija2d const& kontura)
{
    COblastSerije o = NagnutaOblast(Pravougaonik());
    OblastSerijeStanje::Kontura(o, kontura);
    return o;
}

// The annular sector about (0, -10) from 60 to 120 degrees; side 0 the arc of radius r0, side 2
// that of r2.
inline CPoliLinija2d Isecak(double r0 = 30, double r2 = 10)
{
    auto na = [](double r, double a)
    {
        a *= std::numbers::pi / 180;
        return CTacka2d(r * std::cos(a), -10 + r * std::sin(a));
    };
    return Poli({na(r0, 60), na(r0, 120), na(r2, 120), na(r2, 60), na(r0, 60)},
                {{0, na(r0, 90)}, {2, na(r2, 90)}});
}
