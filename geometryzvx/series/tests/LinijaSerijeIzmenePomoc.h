// Helpers for the tests of the operations that reshape a series line.
#pragma once

#include "geometryzvx/series/PoznavalacKvantaRazmaka.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"
#include "host/CoordSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

// Runs op on the line and checks that it answers rezultat (an operation without a result is
// not checked for one) and leaves the line equal, member by member, to a copy taken before.
template <class Op>::testing::AssertionResult Nepromenjena(CLinijaSerije& l, Op op, int rezultat = 0)
{
    const CLinijaSerije pre(l);
    std::string greska;
    if constexpr (std::is_void_v<decltype(op(l))>)
        op(l);
    else if (const int r = op(l); r != rezultat)
        greska = "answered " + std::to_string(r) + "; ";
    for (std::string const& clan : LinijaSerijeStanje::Razlike(pre, l))
        greska += clan + " changed; ";
    if (greska.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << greska;
}

// Spacings as given: a quantum too small to round them.
struct CBezKvanta : APoznavalacKvantaRazmaka
{
    double DajKvantRazmaka() override { return 1e-9; }
    static APoznavalacKvantaRazmaka* Napravi() { return new CBezKvanta; }
};

// Installs that quantum for the life of the object.
struct CRazmaciKakoSuZadati
{
    CRazmaciKakoSuZadati() { APoznavalacKvantaRazmaka::m_factory = &CBezKvanta::Napravi; }
    ~CRazmaciKakoSuZadati() { APoznavalacKvantaRazmaka::m_factory = nullptr; }
};

// Puts the user coordinate system back to the world when it goes.
struct CSvetskiUcs
{
    ~CSvetskiUcs() { host::SetUcsMatrix(AcGeMatrix3d()); }
};

inline CToler Tolerancija(double t)
{
    return CToler(t, t, 1e-10, nullptr);
}

// Segments starting at the given parameters, each with the given spacing (its count following
// the length); owners decided.
inline void PodeliSaRazmacima(CLinijaSerije& l, std::vector<double> const& pocetci,
                              std::vector<double> const& razmaci)
{
    Podeli(l, pocetci, std::vector<int>(pocetci.size(), 2));
    for (size_t i = 0; i < pocetci.size(); ++i)
        EXPECT_EQ(1, l.SetRazmakNaSegmentu((int)i, razmaci[i]));
}

// The covered lengths of the segments.
inline std::vector<double> Duzine(CLinijaSerije const& l)
{
    std::vector<double> d;
    for (int i = 0; i < l.GetSegmenteLS().GetSize(); ++i)
        d.push_back(l.GetDuzinaSegmenta(i, 0, CToler::gDefltTol));
    return d;
}

inline void OcekujTacke(CTacka const& a, CTacka const& b, double e = 1e-7)
{
    EXPECT_NEAR(a.GetX(), b.GetX(), e);
    EXPECT_NEAR(a.GetY(), b.GetY(), e);
    EXPECT_NEAR(a.GetZ(), b.GetZ(), e);
}

inline double Stepeni(double d)
{
    return d * kPi / 180.0;
}

// A radial arc of radius R about the origin in the XY plane, from angle 0 over the sweep
// (degrees, counter-clockwise), bars outwards or (unutra) inwards, at the height h.
inline CLinijaSerije RadijalniLuk(double R, double sweep, double h = 0.0, int unutra = 0)
{
    CLinijaSerije l;
    const double a = Stepeni(sweep);
    EXPECT_EQ(1, l.SetLuk(Luk3(CTacka(R, 0, 0), CTacka(R * std::cos(a / 2), R * std::sin(a / 2), 0),
                               CTacka(R * std::cos(a), R * std::sin(a), 0)),
                          CToler::gDefltTol));
    LinijaSerijeStanje::Radijalno(l, 1);
    LinijaSerijeStanje::Ugao(l, unutra ? 3 * kPi / 2 : kPi / 2);
    LinijaSerijeStanje::Visina(l, h);
    return l;
}

// A circle of radius R about the origin in the XY plane, starting at (R, 0, 0).
inline CLinijaSerije Krug(double R, double h = 0.0, int unutra = 0)
{
    CLinijaSerije l;
    EXPECT_EQ(1, l.SetKrug(CTacka(0, 0, 0), CTacka(R, 0, 0), CVektor(0, 0, 1), CToler::gDefltTol));
    LinijaSerijeStanje::Ugao(l, unutra ? 3 * kPi / 2 : kPi / 2);
    LinijaSerijeStanje::Visina(l, h);
    return l;
}
