#include "coresvc/ComplexUnit.h"
#include "coresvc/Roman.h"
#include "coresvc/Assert.h"
#include "coresvc/UnitsConvertor.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace UnitsTests
{
namespace
{
const CUnitsConvertor& U = CUnitsConvertor::Object;
const double kPi = std::numbers::pi;
} // namespace

TEST(UnitsTest, ConvertsEveryKind)
{
    EXPECT_DOUBLE_EQ(2.5, U.ToGlobal(250, eLength_cm));
    EXPECT_NEAR(3.2808398950131, U.ToLocal(1, eLength_ft), 1e-12);
    EXPECT_DOUBLE_EQ(39.37007874015748, U.ToLocal(1, eLength_in));
    EXPECT_DOUBLE_EQ(1e4, U.ToLocal(1, eArea_cm2));
    EXPECT_DOUBLE_EQ(1e-9, U.ToGlobal(1, eVolume_mm3));
    EXPECT_DOUBLE_EQ(2000, U.ToGlobal(2, eMass_t));
    EXPECT_DOUBLE_EQ(5000, U.ToLocal(5, eForce_N));
    EXPECT_DOUBLE_EQ(kPi / 2, U.ToGlobal(90, eAngle_deg));
    EXPECT_DOUBLE_EQ(kPi / 2, U.ToGlobal(100, eAngle_grad));
    EXPECT_DOUBLE_EQ(25, U.ToLocal(0.25, ePercent_percent));
    EXPECT_DOUBLE_EQ(7, U.ToLocal(7, eACU));

    const wchar_t* const kSymbols[] = {L"m",   L"cm", L"mm",  L"yd",  L"ft",   L"in", L"m2", L"cm2",
                                       L"mm2", L"m3", L"dm3", L"cm3", L"mm3",  L"kg", L"t",  L"kN",
                                       L"N",   L"MN", L"rad", L"deg", L"grad", L"1",  L"%",  L"ACU"};
    const int kStart[] = {0, 6, 9, 13, 15, 18, 21, 23, 24};
    int n = 0;
    for (int kind = 0; kind < 8; ++kind)
        for (int index = 0; kStart[kind] + index < kStart[kind + 1]; ++index)
            EXPECT_EQ(CString(kSymbols[n++]), U.Unit(kind, index).Symbol()) << kind << " " << index;
    EXPECT_EQ(CString(L"grad"), U.Symbol(eAngle_grad));
    EXPECT_EQ(CString(L"%"), U.Symbol(ePercent_percent));
}

TEST(UnitsTest, ComplexUnits)
{
    const CMeasurementUnit kN(eForce_kN, 4), N(eForce_N, 4), m(eLength_m, 0), mm(eLength_mm, 0), none;
    struct
    {
        CComplexUnit unit;
        const wchar_t* symbol;
        double local; // of a global 5
    } const kCases[] = {
        {CComplexUnit(kN, m), L"kN/m", 5},
        {CComplexUnit(N, mm), L"N/mm", 5},
        {CComplexUnit(none, m), L"1/m", 5},
        {CComplexUnit(none, mm), L"1/mm", 0.005},
        {CComplexUnit(mm), L"mm", 5000},
        {CComplexUnit(), L"", 5},
        {CComplexUnit(CMeasurementUnit(0, 9), m), L"1/m", 5},
    };
    for (const auto& c : kCases)
    {
        EXPECT_EQ(CString(c.symbol), c.unit.Symbol());
        EXPECT_DOUBLE_EQ(c.local, c.unit.ToLocal(5)) << c.symbol;
        EXPECT_DOUBLE_EQ(5, c.unit.ToGlobal(c.unit.ToLocal(5))) << c.symbol;
    }

    // Without a kind the index does not count.
    EXPECT_TRUE(CComplexUnit(CMeasurementUnit(3, -1)) == CComplexUnit(CMeasurementUnit(5, -1)));
    EXPECT_TRUE(CComplexUnit(kN, m) != CComplexUnit(kN, mm));
    EXPECT_TRUE(CComplexUnit(kN, m).IsSamePhysicalUnit(CComplexUnit(N, mm)));
    EXPECT_FALSE(CComplexUnit(kN, m).IsSamePhysicalUnit(CComplexUnit(kN)));

    CComplexUnit unit;
    unit.SetUp(N);
    unit.SetDown(mm);
    EXPECT_TRUE(unit == CComplexUnit(N, mm));
    unit.Set(m, none);
    EXPECT_EQ(0, unit.GetUp().m_kind);
    EXPECT_EQ(-1, unit.GetDown().m_kind);
}

TEST(UnitsTest, RomanNumerals)
{
    struct
    {
        int64_t n;
        const wchar_t* roman;
    } const kCases[] = {{1, L"I"},   {4, L"IV"},   {9, L"IX"},         {14, L"XIV"},         {40, L"XL"},
                        {90, L"XC"}, {400, L"CD"}, {1994, L"MCMXCIV"}, {3999, L"MMMCMXCIX"}, {4000, L"MMMM"}};
    for (const auto& c : kCases)
    {
        CRomanNumber number(c.n);
        EXPECT_EQ(CString(c.roman), number.GetRomanValue());
        EXPECT_EQ(c.n, number.GetArabicValue());
    }
    CScratchFolder folder;
    EXPECT_EXIT(CRomanNumber(0), ::testing::ExitedWithCode(kAssertExitCode), "n>0");
}

} // namespace UnitsTests
