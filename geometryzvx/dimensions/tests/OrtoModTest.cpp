#include "geometryzvx/dimensions/MultiOrtoMod.h"
#include "geometryzvx/dimensions/OrtoMod.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

namespace OrtoModTests
{
namespace
{
struct SSlucaj
{
    CTacka p, tacka;
    CVektor pravac;
};

template <class M> void Proveri(M const& mod, std::initializer_list<SSlucaj> slucajevi)
{
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message()
                     << "(" << s.p.GetX() << ", " << s.p.GetY() << ", " << s.p.GetZ() << ")");
        EXPECT_TRUE(Blizu3d(mod.Tacka(s.p), s.tacka.GetX(), s.tacka.GetY(), s.tacka.GetZ()));
        EXPECT_TRUE(Blizu3d(mod.PravacTeksta(s.p), s.pravac.GetX(), s.pravac.GetY(), s.pravac.GetZ()));
    }
}

const CVektor X = CVektor::xVektor, Y = CVektor::yVektor, Z = CVektor::zVektor;

TEST(OrtoMod, SnapsOntoTheNearerAxis)
{
    // A tie goes to the second axis.
    const std::initializer_list<SSlucaj> uXY = {{CTacka(3, 1, 0), CTacka(3, 0, 0), Y},
                                                {CTacka(1, 3, 0), CTacka(0, 3, 0), X},
                                                {CTacka(2, 2, 0), CTacka(0, 2, 0), X},
                                                {CTacka(-3, -1, 7), CTacka(-3, 0, 0), Y},
                                                {CTacka(0, 0, 0), CTacka(0, 0, 0), X}};
    Proveri(COrtoMod(CTacka(0, 0, 0), X * 2, Y), uXY);
    // From the normal z, of any length, or from a null normal: x and y.
    Proveri(COrtoMod(CTacka(0, 0, 0), CVektor(0, 0, 5)), uXY);
    Proveri(COrtoMod(CTacka(0, 0, 0), CVektor()), uXY);
    // From -z: x and -y.
    Proveri(COrtoMod(CTacka(0, 0, 0), -Z), {{CTacka(1, 3, 0), CTacka(0, 3, 0), X}});
    Proveri(COrtoMod(CTacka(0, 0, 0), -Z), {{CTacka(3, 1, 0), CTacka(3, 0, 0), -Y}});
    // From y: x and -z.
    Proveri(COrtoMod(CTacka(1, 1, 1), Y),
            {{CTacka(5, 1, 2), CTacka(5, 1, 1), -Z}, {CTacka(2, 1, 5), CTacka(1, 1, 5), X}});
    // A normal along x takes y and z, so the two axes stay apart.
    Proveri(COrtoMod(CTacka(0, 0, 0), X),
            {{CTacka(0, 4, 1), CTacka(0, 4, 0), Z}, {CTacka(0, 1, 4), CTacka(0, 0, 4), Y}});
    Proveri(COrtoMod(CTacka(0, 0, 0), -X * 3), {{CTacka(0, 4, 1), CTacka(0, 4, 0), -Z}});
    // Directions that are not perpendicular.
    Proveri(COrtoMod(CTacka(0, 0, 0), X, CVektor(1, 1, 0)), {{CTacka(0, 3, 0), CTacka(1.5, 1.5, 0), X}});
}

TEST(OrtoMod, ReferencePointAndDirectionsCanChange)
{
    COrtoMod mod(CTacka(0, 0, 0), X, Y);
    mod.SetRefTacka(CTacka(10, 10, 0));
    Proveri(mod, {{CTacka(13, 11, 0), CTacka(13, 10, 0), Y}});
    mod.SetKoordSistem(Y, X);
    Proveri(mod, {{CTacka(13, 11, 0), CTacka(13, 10, 0), Y}, {CTacka(11, 13, 0), CTacka(10, 13, 0), X}});
    mod.SetNormala(Y);
    Proveri(mod, {{CTacka(21, 10, 1), CTacka(21, 10, 0), -Z}, {CTacka(15, 10, 11), CTacka(10, 10, 11), X}});
}

TEST(MultiOrtoMod, RegionsFollowTheDiagonalsOfTheCandidatesExtents)
{
    OCArray<CTacka> kandidati;
    for (CTacka const& t : {CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 1, 0)})
        kandidati.Add(t);
    const CMultiOrtoMod mod(CTacka(0, 0, 0), X, Y, kandidati);
    ASSERT_TRUE(mod.Inicijalizovan());
    // Around the box centre (2, 0.5), 4 wide and 1 high; axes through the first candidate.
    Proveri(mod, {{CTacka(2, 3, 0), CTacka(0, 3, 0), X},
                  {CTacka(5, 0.6, 0), CTacka(5, 0, 0), Y},
                  {CTacka(2, 0.5, 0), CTacka(0, 0.5, 0), X}, // inside a wide box
                  {CTacka(7, 1.5, 0), CTacka(7, 0, 0), Y},
                  {CTacka(6, 1.5, 0), CTacka(0, 1.5, 0), X}}); // on the diagonal: second direction
    Proveri(CMultiOrtoMod(CTacka(0, 0, 0), Z, kandidati), {{CTacka(2, 3, 0), CTacka(0, 3, 0), X}});

    CMultiOrtoMod pomeren(mod);
    pomeren.SetIzlazRefTacka(CTacka(0, 7, 0));
    Proveri(pomeren, {{CTacka(5, 0.6, 0), CTacka(5, 7, 0), Y}});
    pomeren.SetUlazRefTacka(CTacka(5, 10, 0));
    Proveri(pomeren, {{CTacka(5, 0.6, 0), CTacka(0, 0.6, 0), X}});

    // A tall box gives the inside to the first direction.
    OCArray<CTacka> visoki;
    visoki.Add(CTacka(0, 0, 0));
    visoki.Add(CTacka(1, 4, 0));
    Proveri(CMultiOrtoMod(CTacka(0, 0, 0), X, Y, visoki), {{CTacka(0.5, 2, 0), CTacka(0.5, 0, 0), Y}});
}

TEST(MultiOrtoMod, SingleAndMissingCandidates)
{
    OCArray<CTacka> jedan;
    jedan.Add(CTacka(3, 3, 0));
    const CMultiOrtoMod mod(CTacka(0, 0, 0), X, Y, jedan);
    ASSERT_TRUE(mod.Inicijalizovan());
    // A square about the candidate: the diagonals divide, a tie goes to the second direction.
    Proveri(mod, {{CTacka(5, 4, 0), CTacka(5, 3, 0), Y},
                  {CTacka(4, 5, 0), CTacka(3, 5, 0), X},
                  {CTacka(5, 5, 0), CTacka(3, 5, 0), X},
                  {CTacka(3.0001, 3, 0), CTacka(3, 3, 0), X}});

    EXPECT_FALSE(CMultiOrtoMod(CTacka(0, 0, 0), X, Y, OCArray<CTacka>()).Inicijalizovan());
    EXPECT_FALSE(CMultiOrtoMod(CTacka(0, 0, 0), Z, OCArray<CTacka>()).Inicijalizovan());
    // Parallel directions give no plane.
    EXPECT_FALSE(CMultiOrtoMod(CTacka(0, 0, 0), X, -X, jedan).Inicijalizovan());
}
} // namespace

} // namespace OrtoModTests
