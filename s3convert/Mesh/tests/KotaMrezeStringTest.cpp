// The texts of a legacy mesh label in the drawing form and in the plain form.
#include "s3convert/Mesh/KotaMrezeString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace KotaMrezeStringTests
{
namespace
{
TEST(KotaMrezeStringTest, PositionTypesAndSizeInBothForms)
{
    struct SSlucaj
    {
        int pozicija, oznaka, obostrano;
        std::vector<std::pair<int, std::wstring>> tipovi;
        double b, l;
        const wchar_t *pozicijaCrtez, *tipoviCrtez, *velicinaCrtez;
        const wchar_t *pozicijaObicna, *tipoviObicni, *velicinaObicna;
    };
    const SSlucaj slucajevi[] = {
        {4,
         3,
         0,
         {{2, L"R-126"}},
         120.4,
         80,
         L"IV - 3",
         L"2R-126",
         L"120 x 80",
         L"[IV - 3]",
         L"2R-126",
         L"120.4 x 80"},
        {4,
         0,
         1,
         {{1, L"A"}, {2, L"B"}},
         0,
         0,
         L"IV",
         L"%%p(A + 2B)",
         L"0 x 0",
         L"[IV]",
         L"\u00B1(A + 2B)",
         L"0 x 0"},
        // One type on both faces takes no brackets.
        {1,
         0,
         1,
         {{3, L"Q-188"}},
         120.5,
         79.49,
         L"I",
         L"%%p3Q-188",
         L"121 x 79",
         L"[I]",
         L"\u00B13Q-188",
         L"120.5 x 79.49"},
        // A type of no meshes is skipped, the separator before it stays.
        {1, 0, 0, {{1, L"A"}, {0, L"B"}}, 0, 0, L"I", L"A + ", L"0 x 0", L"[I]", L"A + ", L"0 x 0"},
        {2, 0, 0, {{0, L"A"}, {1, L"B"}}, 0, 0, L"II", L"B", L"0 x 0", L"[II]", L"B", L"0 x 0"},
        {100, 1, 0, {}, 0, 0, L"C - 1", L"", L"0 x 0", L"[C - 1]", L"", L"0 x 0"},
        // Numbers the Roman numerals do not reach are written in decimals.
        {0, 0, 0, {{1, L"A"}}, 0, 0, L"0", L"A", L"0 x 0", L"[0]", L"A", L"0 x 0"},
        {101, 2, 0, {{1, L"A"}}, 0, 0, L"101 - 2", L"A", L"0 x 0", L"[101 - 2]", L"A", L"0 x 0"},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << "position " << s.pozicija);
        ClKotaMrezeString k;
        k.SetPositionNumber(s.pozicija);
        k.SetSheetMark(s.oznaka);
        k.SetTwoSided(s.obostrano);
        k.SetB(s.b);
        k.SetL(s.l);
        for (const auto& [kolicina, naziv] : s.tipovi)
            k.AddMeshType(kolicina, naziv.c_str());
        k.Format();
        EXPECT_STREQ(s.pozicijaCrtez, k.GetPositionText());
        EXPECT_STREQ(s.tipoviCrtez, k.GetText());
        EXPECT_STREQ(s.velicinaCrtez, k.GetSizeText());
        k.FormatPlain();
        EXPECT_STREQ(s.pozicijaObicna, k.GetPositionText());
        EXPECT_STREQ(s.tipoviObicni, k.GetText());
        EXPECT_STREQ(s.velicinaObicna, k.GetSizeText());
        // Formatting again gives the same texts.
        k.FormatPlain();
        EXPECT_STREQ(s.tipoviObicni, k.GetText());
    }
}
} // namespace
} // namespace KotaMrezeStringTests
