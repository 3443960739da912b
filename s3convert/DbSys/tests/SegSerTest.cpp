// The series stretch: length and spacing changes with the legacy rounding, and its record of
// both versions.
#include "s3convert/DbSys/SegSer.h"
#include "s3convert/Config/LegacyTol.h"
#include "testkit/LegacyZapis.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <limits>

namespace SegSerTests
{
namespace
{
ClSegSer Stretch(double duzina, double razmak)
{
    ClSegSer s;
    s.m_dDuzina = duzina;
    s.m_dRazmak = razmak;
    s.m_nBroj = 0;
    return s;
}

// A spacing beyond the new length shrinks to the 2.5 quantum (offset 0.4999), the count rounds
// with 0.49999; too small a length, or one too short for any quantum, changes nothing.
TEST(SegSerTest, NewLengthsAndSpacings)
{
    SetUpLegacyTol();
    const struct
    {
        bool duzina;
        double staraDuzina, stariRazmak, x;
        int rezultat;
        double duzinaPosle, razmakPosle;
        int broj;
    } slucajevi[] = {
        {true, 20, 10, 7, 1, 7, 7.5, 2},
        {true, 20, 10, 30, 1, 30, 10, 4},
        // trunc(3.75 / 2.5 + 0.4999) = trunc(1.9999): one quantum.
        {true, 20, 10, 3.75, 1, 3.75, 2.5, 2},
        {true, 20, 10, 6.25, 1, 6.25, 5.0, 2},
        // trunc(1.25 / 2.5 + 0.4999) = 0: the spacing would be 0; nothing changes.
        {true, 20, 10, 1.25, 0, 20, 10, 0},
        // The offset is 0.4999, not 0.5: 1.2502 still rounds to 0, 1.2503 to one quantum.
        {true, 20, 10, 1.2502, 0, 20, 10, 0},
        {true, 20, 10, 1.2503, 1, 1.2503, 2.5, 2},
        {true, 20, 10, 0.00001, 0, 20, 10, 0},
        {true, 20, 10, 20.00001, 1, 20, 10, 0},
        // 10 / 4 + 1.49999 = 3.99999: the count is 3, not 4.
        {false, 10, 1, 4, 1, 10, 4, 3},
        {false, 10, 10, 2, 1, 10, 2, 6},
        {false, 10, 3, 0.00001, 0, 10, 3, 0},
        {false, 10, 3, 3.00001, 1, 10, 3, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.duzina << " " << c.x);
        ClSegSer s = Stretch(c.staraDuzina, c.stariRazmak);
        EXPECT_EQ(c.rezultat, c.duzina ? s.SetDuzina(c.x) : s.SetRazmak(c.x));
        EXPECT_DOUBLE_EQ(c.duzinaPosle, s.m_dDuzina);
        EXPECT_DOUBLE_EQ(c.razmakPosle, s.m_dRazmak);
        EXPECT_EQ(c.broj, s.GetBroj());
    }
}

// A stretch read with a spacing that is no number takes a spacing of the quantum from a new
// length, and a length or spacing that is no number is refused: the count stays a count.
TEST(SegSerTest, DamagedValuesGiveNoUndefinedCount)
{
    SetUpLegacyTol();
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    ClSegSer s = Stretch(20, nan);
    EXPECT_EQ(1, s.SetDuzina(7));
    EXPECT_DOUBLE_EQ(7.5, s.m_dRazmak);
    EXPECT_EQ(2, s.GetBroj());
    for (double x : {nan, inf, -inf})
    {
        EXPECT_EQ(0, s.SetDuzina(x));
        EXPECT_EQ(0, s.SetRazmak(x));
        EXPECT_DOUBLE_EQ(7, s.m_dDuzina);
        EXPECT_DOUBLE_EQ(7.5, s.m_dRazmak);
    }
    ClSegSer dug = Stretch(inf, 10);
    EXPECT_EQ(1, dug.SetRazmak(5));
    EXPECT_EQ(0, dug.GetBroj());
}

// Version 2 carries the direction, version 1 keeps the one the stretch had; others are refused
// with their text and nothing changes.
TEST(SegSerTest, RecordVersions)
{
    ClSegSer s;
    s.SetDirection(AcGeVector3d(0, 1, 0));
    auto v1 = CLegacyZapis().I(1).D(12.5).D(2.5).I(6).Filer();
    ASSERT_EQ(Acad::eOk, s.dwgInFields(&v1));
    EXPECT_TRUE(s.GetDirection().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_DOUBLE_EQ(12.5, s.m_dDuzina);
    EXPECT_DOUBLE_EQ(2.5, s.m_dRazmak);
    EXPECT_EQ(6, s.GetBroj());

    auto v2 = CLegacyZapis().I(2).V(1, 0, 0).D(30).D(10).I(4).Filer();
    ASSERT_EQ(Acad::eOk, s.dwgInFields(&v2));
    EXPECT_TRUE(s.GetDirection().isEqualTo(AcGeVector3d(1, 0, 0)));
    AcDbDwgFiler pisac;
    ASSERT_EQ(Acad::eOk, s.dwgOutFields(&pisac));
    EXPECT_EQ(v2.bytes(), pisac.bytes());

    for (int verzija : {0, 3})
    {
        host::ClearCommandLineOutput();
        auto los = CLegacyZapis().I(verzija).V(0, 0, 1).D(1).D(1).I(2).Filer();
        EXPECT_NE(Acad::eOk, s.dwgInFields(&los));
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class Version Control Break"));
        EXPECT_EQ(4, s.GetBroj());
    }
    // A record cut short changes nothing.
    auto kratak = CLegacyZapis().I(2).V(0, 0, 1).D(5).Filer();
    EXPECT_NE(Acad::eOk, s.dwgInFields(&kratak));
    EXPECT_DOUBLE_EQ(30, s.m_dDuzina);
}
} // namespace
} // namespace SegSerTests
