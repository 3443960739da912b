// What the graphic context relies on of the core services, the geometry library and the
// settings, each as the context uses it.
#include "coresvc/Format.h"
#include "coresvc/RegUtility.h"
#include "coresvc/RegistryNames.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "gfx/Gdi.h"
#include "host/ColorSettings.h"
#include "testkit/TempFolderTest.h"
#include "settings/DialogDrawSettings.h"

#include <gtest/gtest.h>

namespace NeighbourContractTests
{
namespace
{
// Takes the minimum corner first, then the maximum corner. The checks are non-fatal and allow only
// a few units of rounding, so one call reports each coordinate that is off, at any magnitude up to
// the 1e88 of an empty extent.
void ExpectBox(CGabarit2d const& g, double x0, double y0, double x1, double y1)
{
    EXPECT_DOUBLE_EQ(g.GetMinTeme().GetX(), x0);
    EXPECT_DOUBLE_EQ(g.GetMinTeme().GetY(), y0);
    EXPECT_DOUBLE_EQ(g.GetMaxTeme().GetX(), x1);
    EXPECT_DOUBLE_EQ(g.GetMaxTeme().GetY(), y1);
}

TEST(GeometryContract, EmptyExtentsAndTheirTests)
{
    CToler const& tol = CToler::gDefltTol;
    EXPECT_EQ(tol.GetTackaToler(), 1e-4);
    // An empty extent is stored inside out, minimum at 1e88 and maximum at -1e88, so the first
    // point added becomes both corners.
    CGabarit2d empty;
    ExpectBox(empty, 1e88, 1e88, -1e88, -1e88);
    EXPECT_TRUE(empty.IsEmpty(tol));
    // The height of 0.0001 equals the tolerance, and that still counts as degenerate; 0.00011 no
    // longer does. A flat extent is therefore Neispravan without being IsEmpty, and the two tests
    // cannot replace each other.
    CGabarit2d flat(CTacka2d(0, 0), CTacka2d(10, 0.0001));
    EXPECT_FALSE(flat.IsEmpty(tol));
    EXPECT_TRUE(flat.Neispravan(tol));
    EXPECT_FALSE(CGabarit2d(CTacka2d(0, 0), CTacka2d(1, 0.00011)).Neispravan(tol));
    // Inequality within the default point tolerance.
    EXPECT_FALSE(flat != CGabarit2d(CTacka2d(0.00005, 0), CTacka2d(10, 0.0001)));
    EXPECT_TRUE(flat != CGabarit2d(CTacka2d(0.0002, 0), CTacka2d(10, 0.0001)));
}

TEST(GeometryContract, ExtentsWidenByPointsValuesAndExtents)
{
    // Starts empty, so the single point (3, 4) has to give the box 3, 4, 3, 4.
    CGabarit2d g;
    g.ProsiriZaTacku(CTacka2d(3, 4));
    ExpectBox(g, 3, 4, 3, 4);
    // Widening by one value touches one axis only: -1 lowers the minimum x from 3, and the y range
    // stays at 4 to 4 until the next call.
    g.ProsiriPoX(-1);
    g.ProsiriPoY(9);
    ExpectBox(g, -1, 4, 3, 9);
    // The union is taken side by side: x from min(-1, 0) to max(3, 5), y from min(4, 0) to max(9,
    // 5).
    g.Prosiri(CGabarit2d(CTacka2d(0, 0), CTacka2d(5, 5)));
    ExpectBox(g, -1, 0, 5, 9);
    // An empty argument widens to its own corners.
    g.Prosiri(CGabarit2d());
    // Both corners of the argument are added as points, so its minimum of 1e88 becomes the new
    // maximum and its maximum of -1e88 the new minimum. An empty extent is not neutral in a union;
    // a caller that may hold one has to test it first.
    ExpectBox(g, -1e88, -1e88, 1e88, 1e88);
}

TEST(GeometryContract, ScalingSquaresFlatExtentsAndGrowsAboutTheCentre)
{
    // With factor 1.0 an extent flat on one axis becomes a square about its centre: 10 by 0 gives
    // y from -5 to 5. With 1.05 each side grows by that factor, 10 to 10.5 and so 0.25 at either
    // end, and a flat side stays flat. A single point stays as it is, an empty extent turns into
    // the unit square, and factor 0 changes nothing.
    struct Case
    {
        CGabarit2d box;
        double f;
        double x0, y0, x1, y1;
    } cases[] = {
        {CGabarit2d(CTacka2d(0, 0), CTacka2d(10, 0)), 1.0, 0, -5, 10, 5},
        {CGabarit2d(CTacka2d(2, 0), CTacka2d(2, 4)), 1.0, 0, 0, 4, 4},
        {CGabarit2d(CTacka2d(0, -5), CTacka2d(10, 5)), 1.05, -0.25, -5.25, 10.25, 5.25},
        {CGabarit2d(CTacka2d(3, 3), CTacka2d(3, 3)), 1.0, 3, 3, 3, 3},
        {CGabarit2d(CTacka2d(0, 1), CTacka2d(10, 1)), 1.05, -0.25, 1, 10.25, 1},
        {CGabarit2d(), 1.0, 0, 0, 1, 1},
        {CGabarit2d(CTacka2d(0, 0), CTacka2d(2, 2)), 0.0, 0, 0, 2, 2},
    };
    // Copied by value because Skaliranje changes the box in place.
    for (Case c : cases)
    {
        c.box.Skaliranje(c.f);
        ExpectBox(c.box, c.x0, c.y0, c.x1, c.y1);
    }
}

TEST(GeometryContract, MakingDegenerateExtentsValid)
{
    CGabarit2d g(CTacka2d(4, 5), CTacka2d(4, 9));
    // Only the degenerate side is widened, by 2 to either side of its value: x goes from 4 to 2..6
    // while y keeps 5..9. The point below is widened on both axes.
    g.NapraviIspravan(2.0, CToler::gDefltTol);
    ExpectBox(g, 2, 5, 6, 9);
    CGabarit2d point(CTacka2d(4, 5), CTacka2d(4, 5));
    point.NapraviIspravan(2.0, CToler::gDefltTol);
    ExpectBox(point, 2, 3, 6, 7);
    CToler own(-0.0001, 0.0001, 0.0001, nullptr);
    EXPECT_EQ(own.GetTackaToler(), 0.0001);
}

TEST(SettingsContract, PrimitiveDefaults)
{
    // Each size is read together with its pixel flag. The coloured line is 1.0 with the flag set,
    // while the line without colour is 0.0002 and the text 0.002 with the flag clear, so a size
    // taken without its flag is off by orders of magnitude.
    pgLinija line;
    EXPECT_EQ(line.m_nTip, 0);
    EXPECT_EQ(line.m_dDebljina, 1.0);
    EXPECT_EQ(line.m_bDebljinaUPikselima, 1);
    EXPECT_EQ(line.m_crBoja, 0xFFFFFFu);
    pgLinijaBezBoje plain;
    EXPECT_EQ(plain.m_dDebljina, 0.0002);
    EXPECT_EQ(plain.m_bDebljinaUPikselima, 0);
    pgSrafura hatch;
    EXPECT_EQ(hatch.m_nTip, 0);
    EXPECT_EQ(hatch.m_nUzorak, 1);
    EXPECT_EQ(hatch.m_bProvidna, 1);
    EXPECT_EQ(hatch.m_crIspuna, 0u);
    EXPECT_EQ(hatch.m_crSrafura, 0xFFFFFFu);
    pgTekst text;
    EXPECT_EQ(text.m_dVisina, 0.002);
    EXPECT_EQ(text.m_bVisinaUPikselima, 0);
    EXPECT_EQ(text.m_dFaktorSirine, 1.0);
    EXPECT_EQ(pgTekstSaImenomFonta().m_strImeFonta, CString(L"Arial"));
}

TEST(SettingsContract, DisplayColoursRefreshOneSharedValue)
{
    // The colours are shared beyond this test, so they are saved here and put back at the end. The
    // fatal check comes before the first change, so leaving early alters nothing.
    AcColorSettings saved{};
    ASSERT_TRUE(acedGetCurrentColors(&saved));
    AcColorSettings colours = saved;
    colours.dwGfxModelBkColor = RGB(1, 2, 3);
    acedSetCurrentColors(&colours);
    CDialogDrawSettings& settings = CDialogDrawSettings::Instance();
    COLORREF* background = settings.Ptr_Pozadina();
    EXPECT_EQ(*background, RGB(1, 2, 3));
    colours.dwGfxModelBkColor = RGB(200, 100, 0);
    acedSetCurrentColors(&colours);
    // The kept address shows the new colour once anybody asks again.
    EXPECT_EQ(*background, RGB(1, 2, 3));
    // This call does the refresh, so it has to stand between the check for the old colour and the
    // one for the new. The address must not move, because callers keep it.
    EXPECT_EQ(settings.Ptr_Pozadina(), background);
    EXPECT_EQ(*background, RGB(200, 100, 0));
    EXPECT_EQ(settings.Ptr_Drag(), settings.Ptr_Drag());
    EXPECT_EQ(settings.Get_DragTacka(), 4);
    acedSetCurrentColors(&saved);
}

TEST(CoreContract, FormatDoubleKeepsSignificantDigits)
{
    // The decimals are an upper limit, not a fixed width: 45 with one decimal stays "45" and 0
    // with three stays "0". A sign argument of 1 puts a plus before a positive number.
    struct Case
    {
        double x;
        int decimals, sign;
        const wchar_t* text;
    } cases[] = {
        {1.234, 2, 0, L"1.23"},
        {45, 1, 0, L"45"},
        {0, 3, 0, L"0"},
        {2.5, 1, 1, L"+2.5"},
    };
    for (const Case& c : cases)
    {
        CString out;
        gfnFormatDouble(out, c.x, c.decimals, c.sign);
        EXPECT_EQ(out, CString(c.text)) << c.x;
    }
}

class RegistryContract : public CTempFolderTest
{
};

TEST_F(RegistryContract, ReadIntWritesTheDefaultOfAMissingValue)
{
    // ReadInt is given the path below the product key, while the direct registry calls need the
    // whole path under HKEY_CURRENT_USER. Both have to name the same key, or the checks on the
    // stored value prove nothing.
    const CString path = gstrProductKey + L"\\Funkcionalnost\\Generalno";
    CRegUtility reg;
    int value = 0;
    // Without the key nothing is written.
    ASSERT_TRUE(reg.ReadInt(L"Funkcionalnost\\Generalno", L"VelikiOrbit", value, 1, 1));
    EXPECT_EQ(value, 1);
    HKEY key = nullptr;
    // The key must not exist when the test starts. The failed open also shows that ReadInt did not
    // create it while still returning success and the default.
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.GetString(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // Reset so that the 1 expected next cannot be left over from the first call.
    value = 0;
    ASSERT_TRUE(reg.ReadInt(L"Funkcionalnost\\Generalno", L"VelikiOrbit", value, 1, 1));
    EXPECT_EQ(value, 1);
    // The size goes in as the room in the buffer, so it has to be set before the query.
    DWORD stored = 0, size = sizeof stored;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExW(key, L"VelikiOrbit", nullptr, nullptr, (BYTE*)&stored, &size), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(stored, 1u);
    // The written value is read back, whatever default is given next.
    ASSERT_TRUE(reg.ReadInt(L"Funkcionalnost\\Generalno", L"VelikiOrbit", value, 0, 1));
    // The default passed this time is 0, so a 1 here can only be the stored value.
    EXPECT_EQ(value, 1);
}
} // namespace

} // namespace NeighbourContractTests
