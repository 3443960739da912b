// The placement jig on scripted samples: the reference corner goes to the picked point in any
// UCS, the outline turns with the UCS, a repeated sample changes nothing, the scale only what
// is drawn, an empty outline still places, a stray text places where nothing was picked, and
// Esc cancels.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "importcmds/ui/ImportJig.h"
#include "testkit/CommandLineFixture.h"
#include "host/CoordSystems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ImportJigTests
{
namespace
{
// The rectangle of 4 by 2 units from the origin.
OCArray<CPoliLinija3d> Pravougaonik()
{
    CPoliLinija3d p;
    const CTacka t[] = {CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 2, 0), CTacka(0, 2, 0), CTacka(0, 0, 0)};
    for (int i = 0; i < 4; ++i)
        p.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
    OCArray<CPoliLinija3d> niz;
    niz.Add(p);
    return niz;
}

AcGeMatrix3d Pomak(double x)
{
    const AcGeVector3d X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    return AcGeMatrix3d::alignCoordSys(AcGePoint3d(0, 0, 0), X, Y, Z, AcGePoint3d(x, 0, 0), X, Y, Z);
}

CTacka Slika(CTransform const& T, CTacka p)
{
    p.Transformisi(T);
    return p;
}

void Blizu(CTacka const& p, double x, double y, double z)
{
    EXPECT_NEAR(x, p.GetX(), 1e-9);
    EXPECT_NEAR(y, p.GetY(), 1e-9);
    EXPECT_NEAR(z, p.GetZ(), 1e-9);
}

class ImportJigTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        host::TakeJigDrawings();
    }
    void TearDown() override
    {
        host::SetUcsMatrix(AcGeMatrix3d());
        CommandLineFixture::TearDown();
    }
};
} // namespace

TEST_F(ImportJigTest, ThePickedPointTakesTheReferenceCornerInTheUcs)
{
    struct Case
    {
        const char* name;
        AcGeMatrix3d ucs;
        // The answer, in the UCS.
        const wchar_t* pt;
        // Where the outline's x axis goes.
        double xx, xy;
    };
    const Case cases[] = {
        {"world", AcGeMatrix3d(), L"pt 10,5", 1, 0},
        {"UCS at (100, 0, 0)", Pomak(100), L"pt -90,5", 1, 0},
        {"UCS turned 90 degrees", AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1)),
         L"pt 5,-10", 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        host::SetUcsMatrix(c.ucs);
        CImportJig jig(Pravougaonik(), 1.0);
        Answer({c.pt});
        EXPECT_TRUE(jig.DoIt());
        EXPECT_EQ(L"\nReferentna tacka:", std::wstring(jig.dispPrompt()));
        Blizu(Slika(jig.DajTransformaciju(), CTacka(0, 0, 0)), 10, 5, 0);
        const CTacka x = Slika(jig.DajTransformaciju(), CTacka(1, 0, 0));
        Blizu(x, 10 + c.xx, 5 + c.xy, 0);
    }
}

// Drags draw the placed outlines by layer colour; a sample at the last point changes nothing
// and is not drawn again; the scale changes the drawing about the picked point, not the
// placement.
TEST_F(ImportJigTest, SamplesScaleAndRepeatedPoints)
{
    CImportJig jig(Pravougaonik(), 2.0);
    Answer({L"drag 10,5", L"drag 10,5", L"drag 20,5", L"pt 20,5"});
    EXPECT_TRUE(jig.DoIt());
    const auto crtezi = host::TakeJigDrawings();
    ASSERT_EQ(2u, crtezi.size());
    ASSERT_FALSE(crtezi[0].empty());
    EXPECT_EQ(256, crtezi[0][0].color);
    // The corner (4, 2) drawn at twice its distance from the picked point.
    bool nadjen = false;
    for (const auto& p : crtezi[0])
        for (const AcGePoint3d& t : p.points)
            nadjen = nadjen || (std::abs(t.x - 18) < 1e-9 && std::abs(t.y - 9) < 1e-9);
    EXPECT_TRUE(nadjen);
    Blizu(Slika(jig.DajTransformaciju(), CTacka(4, 2, 0)), 24, 7, 0);

    // Called on its own, the sampler answers the unchanged status for the same point.
    CImportJig sam(Pravougaonik(), 1.0);
    Answer({L"pt 3,3", L"pt 3,3"});
    EXPECT_EQ(AcEdJig::kNormal, sam.sampler());
    EXPECT_EQ(AcEdJig::kNoChange, sam.sampler());
}

// Without outlines nothing is drawn and the pick still places; a stray text before any sample
// places with the identity, as nothing was picked; Esc cancels.
TEST_F(ImportJigTest, EmptyOutlinesStrayTextAndEsc)
{
    CImportJig prazan(OCArray<CPoliLinija3d>(), 1.0);
    Answer({L"drag 7,1", L"pt 7,1"});
    EXPECT_TRUE(prazan.DoIt());
    const auto crtezi = host::TakeJigDrawings();
    ASSERT_EQ(1u, crtezi.size());
    EXPECT_TRUE(crtezi[0].empty());
    Blizu(Slika(prazan.DajTransformaciju(), CTacka(0, 0, 0)), 7, 1, 0);

    CImportJig tekst(Pravougaonik(), 1.0);
    Answer({L"text x"});
    EXPECT_TRUE(tekst.DoIt());
    EXPECT_TRUE(tekst.DajTransformaciju() == CTransform());

    CImportJig esc(Pravougaonik(), 1.0);
    Answer({L"esc"});
    EXPECT_FALSE(esc.DoIt());
}
} // namespace ImportJigTests
