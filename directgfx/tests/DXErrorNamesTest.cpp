#include "directgfx/PylomarDXUtils.h"
#include "gfx/d3d9/D3d9.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace DXErrorNamesTests
{
namespace
{
std::string Text(const CString& text)
{
    return os::WideToUtf8(text.Str());
}

TEST(DXErrorNames, TableHasDistinctNamesAndValuesThatRoundTrip)
{
    ASSERT_EQ(g_DXErrorNameCount, 216u);
    std::set<std::string> names;
    std::set<HRESULT> codes;
    for (std::size_t i = 0; i < g_DXErrorNameCount; ++i)
    {
        const DXErrorName& row = g_DXErrorNames[i];
        names.insert(row.name);
        codes.insert(row.code);
        EXPECT_EQ((Text(gfnDXErrorText(row.code))).rfind(std::string(row.name) + "\n", 0), 0u) << row.name;
    }
    EXPECT_EQ(names.size(), 216u);
    EXPECT_EQ(codes.size(), 216u);
    // The ends of the table and its four groups keep their order.
    EXPECT_STREQ(g_DXErrorNames[0].name, "DD_OK");
    EXPECT_STREQ(g_DXErrorNames[119].name, "DDERR_DEVICEDOESNTOWNSURFACE");
    EXPECT_STREQ(g_DXErrorNames[120].name, "D3DERR_BADMAJORVERSION");
    EXPECT_STREQ(g_DXErrorNames[174].name, "DXFILEERR_BADVALUE");
    EXPECT_STREQ(g_DXErrorNames[192].name, "D3DERR_INVALIDVERTEXFORMAT");
    EXPECT_STREQ(g_DXErrorNames[215].name, "D3DERR_NOTINBEGINSTATEBLOCK");
    // The Direct3D 9 codes of the stand-in lie outside the table.
    for (HRESULT d3d9 : {D3DERR_NOTAVAILABLE, D3DERR_INVALIDCALL, D3DERR_DEVICELOST})
        EXPECT_EQ(codes.count(d3d9), 0u);
}

TEST(DXErrorNames, ValuesOfTheComRowsAndFixedCodes)
{
    struct
    {
        HRESULT code;
        HRESULT expected;
    } const cases[] = {
        {DD_OK, 0},
        {DDERR_WRONGMODE, (HRESULT)0x8876024B},
        {DDERR_UNSUPPORTED, E_NOTIMPL},
        {DDERR_GENERIC, E_FAIL},
        {DDERR_NOTINITIALIZED, CO_E_NOTINITIALIZED},
        {DDERR_OUTOFMEMORY, E_OUTOFMEMORY},
        {DDERR_INVALIDPARAMS, E_INVALIDARG},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.code, c.expected);
    EXPECT_EQ((unsigned)CO_E_NOTINITIALIZED, 0x800401F0u);
    for (std::size_t i = 0; i < g_DXErrorNameCount; ++i)
    {
        const std::string name = g_DXErrorNames[i].name;
        const unsigned code = (unsigned)g_DXErrorNames[i].code;
        const bool com = name == "DDERR_UNSUPPORTED" || name == "E_NOINTERFACE" || name == "E_POINTER" ||
                         name == "DDERR_GENERIC" || name == "DDERR_NOTINITIALIZED" ||
                         name == "DDERR_OUTOFMEMORY" || name == "DDERR_INVALIDPARAMS";
        if (name != "DD_OK" && !com)
        {
            EXPECT_EQ(code >> 16, 0x8876u) << name;
        }
    }
}

TEST(DXErrorNames, TextIsTheNameOrTheHexadecimalCodeAndALineBreak)
{
    struct
    {
        HRESULT code;
        const char* start;
    } const cases[] = {
        {DDERR_SURFACELOST, "DDERR_SURFACELOST\n"},
        {0, "DD_OK\n"},
        {E_NOINTERFACE, "E_NOINTERFACE\n"},
        {(HRESULT)0xDEADBEEF, "deadbeef\n"},
        {(HRESULT)0xABC, "abc\n"},
        {D3DERR_DEVICELOST, "88760868\n"},
    };
    for (auto const& c : cases)
    {
        const std::string text = Text(gfnDXErrorText(c.code));
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
    }
    // A result code has no system text.
    EXPECT_EQ((Text(gfnDXErrorText(DDERR_SURFACELOST))), "DDERR_SURFACELOST\n");
}
} // namespace
} // namespace DXErrorNamesTests
