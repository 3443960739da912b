// The group of segments inside the area: the list text, the reading of an edited list into a
// scratch array and the applying with the area's extension.
#include "cmdbarseries/dialogs/SegmentiUnutarOblasti.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/series/OblastSerije.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace SegmentiUnutarOblastiTests
{
CToler const& tol = CToler::gDefltTol;

// Joins consecutive points with straight segments at height 0, so n points give n - 1 segments and
// the shape closes only if the last point repeats the first. The test i + 1 < size also holds for
// an empty list, where size - 1 would wrap around.
CPoliLinija3d Oblik(std::vector<CTacka2d> const& tacke)
{
    CPoliLinija3d p;
    for (size_t i = 0; i + 1 < tacke.size(); ++i)
        EXPECT_TRUE(p.DodajSegment(CDuz(tacke[i].To3d(0), tacke[i + 1].To3d(0)), TPL_KRAJ, 0, tol));
    return p;
}

// A std::vector can be compared and printed whole by EXPECT_EQ.
std::vector<int> Vektor(CArray<int, int> const& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(a[i]);
    return v;
}

CArray<int, int> Niz(std::vector<int> const& v)
{
    CArray<int, int> a;
    for (int x : v)
        a.Add(x);
    return a;
}

TEST(SegmentiUnutarOblasti, AnEditedListIsOneRunOrItIsRefused)
{
    CSegmentiUnutarOblasti s;
    s.Resetuj(5);
    EXPECT_EQ(CString(L"1-5"), s.Tekst());
    // The text counts segments from 1, while the expected array has one entry per segment and
    // holds 1 for those left out: "2-4" of five gives {1, 0, 0, 0, 1}.
    const struct
    {
        wchar_t const* tekst;
        CSegmentiUnutarOblasti::ERezultat rezultat;
        std::vector<int> iskljuceni;
    } slucajevi[] = {
        {L"2-4", CSegmentiUnutarOblasti::kRazlicit, {1, 0, 0, 0, 1}},
        {L"3,4,5", CSegmentiUnutarOblasti::kRazlicit, {1, 1, 0, 0, 0}},
        {L"1-5", CSegmentiUnutarOblasti::kIsti, {0, 0, 0, 0, 0}},
        {L"1,3", CSegmentiUnutarOblasti::kOdbijen, {}},
        {L"1-2,4-5", CSegmentiUnutarOblasti::kOdbijen, {}},
        {L"", CSegmentiUnutarOblasti::kOdbijen, {}},
        {L"2-7", CSegmentiUnutarOblasti::kOdbijen, {}},
        {L"x", CSegmentiUnutarOblasti::kOdbijen, {}},
    };
    for (auto const& c : slucajevi)
    {
        // 9 is neither of the two marks, so an array left alone can be told from one that was
        // written.
        CArray<int, int> novi = Niz({9});
        EXPECT_EQ(c.rezultat, s.Procitaj(c.tekst, novi)) << CString(c.tekst).GetString();
        if (c.rezultat != CSegmentiUnutarOblasti::kOdbijen)
            EXPECT_EQ(c.iskljuceni, Vektor(novi)) << CString(c.tekst).GetString();
        else
            EXPECT_EQ(std::vector<int>{9}, Vektor(novi)) << "a refused list leaves the scratch array";
        // Reading never changes the group.
        EXPECT_FALSE(s.Delimicno());
        EXPECT_EQ(CString(L"1-5"), s.Tekst());
    }
}

TEST(SegmentiUnutarOblasti, ApplyingExcludesTheOuterSegmentsOrFallsBackToAll)
{
    const COblastSerije oblast = NagnutaOblast(Pravougaonik());
    // Six points make the five segments that Resetuj(5) announces.
    const CPoliLinija3d ravna = Oblik({{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}});

    CSegmentiUnutarOblasti s;
    s.Resetuj(5);
    CArray<int, int> novi;
    ASSERT_EQ(CSegmentiUnutarOblasti::kRazlicit, s.Procitaj(L"2-4", novi));
    s.m_nSamoOdabrani = 1;
    // Starts from 0 so that the 1 expected below can only come from Primeni.
    s.m_nListaPrimenjena = 0;
    ASSERT_TRUE(s.Primeni(novi, oblast, &ravna, 0, 0, tol));
    EXPECT_TRUE(s.Delimicno());
    EXPECT_EQ(1, s.m_nListaPrimenjena);
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 1}), Vektor(s.Iskljuceni()));
    EXPECT_EQ(CString(L"2-4"), s.Tekst());

    // Listing every segment ends the partial mode.
    ASSERT_EQ(CSegmentiUnutarOblasti::kRazlicit, s.Procitaj(L"1-5", novi));
    // Ending the partial mode still counts as success. It also clears m_nSamoOdabrani, which is
    // why the flag is set again before the next attempt.
    EXPECT_TRUE(s.Primeni(novi, oblast, &ravna, 0, 0, tol));
    EXPECT_FALSE(s.Delimicno());
    EXPECT_EQ(0, s.m_nSamoOdabrani);

    // The last segment turns back inside the rest, so the area cannot reach beyond it.
    const CPoliLinija3d nazad = Oblik({{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}, {75, 10}});
    ASSERT_EQ(CSegmentiUnutarOblasti::kRazlicit, s.Procitaj(L"1-4", novi));
    s.m_nSamoOdabrani = 1;
    // A failed application does not keep the earlier or the new choice: the group goes back to all
    // five segments.
    EXPECT_FALSE(s.Primeni(novi, oblast, &nazad, 0, 0, tol));
    EXPECT_FALSE(s.Delimicno());
    EXPECT_EQ(0, s.m_nSamoOdabrani);
    EXPECT_EQ(CString(L"1-5"), s.Tekst());

    // Resetting tells whether some segment was outside before.
    ASSERT_TRUE(s.Primeni(Niz({0, 0, 0, 0, 1}), oblast, &ravna, 0, 0, tol));
    // The fifth segment was excluded, so the first reset answers true; it also clears the
    // exclusion, so the second finds nothing and answers false.
    EXPECT_TRUE(s.Resetuj(5));
    EXPECT_FALSE(s.Resetuj(5));
}
} // namespace SegmentiUnutarOblastiTests
