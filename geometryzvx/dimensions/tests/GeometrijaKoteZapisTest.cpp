/*
 * Checks that a dimension, a list of lines of points, survives writing and reading through a
 * binary filer, a DWG filer and a DXF filer, and that a failed read leaves its target unchanged.
 * Contents are compared through their dumped text. The damaged input is either built by hand or
 * made by altering the bytes and groups of a good record, so those tests depend on the exact
 * record layout. The message box log and the command-line output outlive a single read, so they
 * are cleared before their contents are checked.
 */
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/dimensions/GeometrijaKote.h"
#include "testkit/Zapis.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GeometrijaKoteZapisTests
{
namespace
{
// A dimension of a one-point line, a two-point line and an empty line.
CGeometrijaKote Kota()
{
    CGeometrijaKote k(CTacka(0.5, -1, 2));
    CGeometrijaKotneLinije l(CTacka(1, 2, 3));
    l.Add(CTacka(4e10, 1e-7, -6));
    k.Add(l);
    k.Add(CGeometrijaKotneLinije());
    return k;
}

// Differs from Kota() in the number of lines and in the points, so a read that did nothing, or
// that appended instead of replacing, would show up in the dump.
CGeometrijaKote Druga()
{
    return CGeometrijaKote(CTacka(7, 7, 7));
}

std::wstring Tekst(CGeometrijaKote const& k)
{
    return std::wstring((const wchar_t*)k.Dump());
}

// The version breaks reported on the command line.
int Prekidi()
{
    int n = 0;
    const std::wstring& izlaz = host::CommandLineOutput();
    // Searching on from i + 1 steps past the match just counted; searching from i would find it
    // again and never end.
    for (size_t i = izlaz.find(L"Class Version Control Break"); i != std::wstring::npos;
         i = izlaz.find(L"Class Version Control Break", i + 1))
        n++;
    return n;
}

TEST(GeometrijaKoteZapis, RoundTrips)
{
    const CGeometrijaKote k = Kota();

    CFiler filer;
    filer.open(AFiler::omWrite);
    ASSERT_EQ(1, k.ToFiler(filer));
    filer.close();
    filer.open(AFiler::omRead);
    CGeometrijaKote izFilera = Druga();
    ASSERT_EQ(1, izFilera.FromFiler(filer));
    EXPECT_EQ(Tekst(k), Tekst(izFilera));
    // version, count, then each line: version, count, points (version and three doubles).
    const std::string bajtovi = Slika([&](AFiler& f) { k.ToFiler(f); });
    EXPECT_EQ(8 + 3 * 8 + 28 * 3, (int)bajtovi.size());
    // The first 20 bytes stop just before the first coordinate: dimension version 1, 3 lines, line
    // version 1, 1 point, point version 1.
    EXPECT_EQ(CZapis().I(1).I(3).I(1).I(1).I(1).Bajtovi(), bajtovi.substr(0, 20));

    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, k.WriteToDWG(&dwg));
    AcDbDwgFiler dwgIn(dwg.bytes());
    CGeometrijaKote izDwg = Druga();
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&dwgIn));
    EXPECT_EQ(Tekst(k), Tekst(izDwg));

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, k.WriteToDXF(&dxf));
    const std::vector<AcDbDxfFiler::SGroup>& g = dxf.groups();
    ASSERT_GE(g.size(), 4u);
    EXPECT_EQ(70, g[0].code);
    EXPECT_EQ(1, g[0].integer);
    EXPECT_EQ(90, g[1].code);
    EXPECT_EQ(3, g[1].integer);
    EXPECT_EQ(70, g[2].code); // the first line
    AcDbDxfFiler dxfIn(dxf.groups());
    CGeometrijaKote izDxf = Druga();
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_EQ(Tekst(k), Tekst(izDxf));

    // The 2005 layout is the same bytes.
    AcDbDwgFiler dwg2005;
    ASSERT_EQ(Acad::eOk, k.WriteToDWG2005(&dwg2005));
    EXPECT_EQ(dwg.bytes(), dwg2005.bytes());
    // Stays alive to the end of the test, so both writes below run under it and must still match
    // the bytes taken before it existed.
    CPrebacivacFileraNaFormat2005 format2005;
    EXPECT_EQ(bajtovi, Slika([&](AFiler& f) { k.ToFiler(f); }));
    EXPECT_EQ(bajtovi, Slika([&](AFiler& f) { k.ToFiler2005(f); }));
}

TEST(GeometrijaKoteZapis, FilerVersionErrorLeavesTheDimension)
{
    os::ClearMessageBoxLog();
    // The answer has to be queued before the read, which raises the message box.
    os::PushMessageBoxAnswer(IDYES);
    CUcitanFiler f(CZapis().I(2).I(0).Bajtovi());
    CGeometrijaKote k = Kota();
    EXPECT_EQ(0, k.FromFiler(f));
    EXPECT_EQ(Tekst(Kota()), Tekst(k));
    // Reading stops right after the 4-byte version; the count behind it is not consumed.
    EXPECT_EQ(4, f.GetCurrentPosition());
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"[GeometrijaKote : "));
    os::ClearMessageBoxLog();
}

// A damaged record reads nothing into the dimension, however far it got.
TEST(GeometrijaKoteZapis, DamagedFilerRecordsLeaveTheDimension)
{
    // The empty line fills the last 8 bytes, so cutting 10 also takes 2 bytes from the last
    // coordinate before it. The first line has been read in full by then and must still not reach
    // the dimension.
    const std::string cela = Slika([](AFiler& f) { Kota().ToFiler(f); });
    const struct
    {
        const char* ime;
        std::string bajtovi;
    } slucajevi[] = {
        {"no count", CZapis().I(1).Bajtovi()},
        {"negative count", CZapis().I(1).I(-1).Bajtovi()},
        {"huge count", CZapis().I(1).I(0x7fffffff).I(1).I(0).Bajtovi()},
        {"cut in the last line", cela.substr(0, cela.size() - 10)},
        {"negative point count", CZapis().I(1).I(1).I(1).I(-2).Bajtovi()},
    };
    for (auto const& s : slucajevi)
    {
        CGeometrijaKote k = Kota();
        CUcitanFiler f(s.bajtovi);
        EXPECT_EQ(0, k.FromFiler(f)) << s.ime;
        EXPECT_EQ(Tekst(Kota()), Tekst(k)) << s.ime;
    }
    // The same rule for a single line: the record promises two points and holds one, and the
    // complete point (5,5,5) must not replace (1,1,1).
    CGeometrijaKotneLinije l(CTacka(1, 1, 1));
    CUcitanFiler f(CZapis().I(1).I(2).I(1).D(5).D(5).D(5).Bajtovi());
    EXPECT_EQ(0, l.FromFiler(f));
    EXPECT_EQ(CString(L"{1:(1,1,1)}"), l.Dump());
}

TEST(GeometrijaKoteZapis, WritersReportAFullFiler)
{
    const std::string cela = Slika([](AFiler& f) { Kota().ToFiler(f); });
    // Each capacity runs out at another step: 0 at the version, 4 at the count, 8 at the first
    // line's version, 20 at the first point's coordinates, and the last one a single byte short of
    // the end.
    for (LONG kapacitet : {0, 4, 8, 20, (int)cela.size() - 1})
    {
        CPunFiler f(kapacitet);
        EXPECT_EQ(0, Kota().ToFiler(f)) << kapacitet;
    }
    CPunFiler dovoljno((LONG)cela.size());
    EXPECT_EQ(1, Kota().ToFiler(dovoljno));
}

// Refused drawing records: the status says why, and the dimension stays as it was.
TEST(GeometrijaKoteZapis, RefusedDrawingRecords)
{
    AcDbDwgFiler dwg;
    Kota().WriteToDWG(&dwg);
    AcDbDxfFiler dxf;
    Kota().WriteToDXF(&dxf);
    // Overwrites bytes in a copy of the good record. The DWG version takes 2 bytes and a count 4,
    // so the dimension's count is at 2, the first line's version at 6 and its count at 8.
    auto dwgSa = [&](size_t pos, std::vector<BYTE> const& b)
    {
        std::vector<BYTE> v = dwg.bytes();
        std::copy(b.begin(), b.end(), v.begin() + pos);
        return v;
    };
    auto dxfSa = [&](size_t pos, short code, int64_t i)
    {
        std::vector<AcDbDxfFiler::SGroup> g = dxf.groups();
        g[pos].code = code;
        g[pos].integer = i;
        return g;
    };
    // Both cuts remove the count of the empty last line: 4 bytes in DWG, one group in DXF.
    const std::vector<BYTE> kratak(dwg.bytes().begin(), dwg.bytes().end() - 4);
    std::vector<AcDbDxfFiler::SGroup> dxfKratak = dxf.groups();
    dxfKratak.pop_back();
    const struct
    {
        const char* ime;
        std::vector<BYTE> dwg;
        std::vector<AcDbDxfFiler::SGroup> dxf;
        Acad::ErrorStatus status;
    } slucajevi[] = {
        {"class version 2", dwgSa(0, {2, 0}), dxfSa(0, 70, 2), Acad::eMakeMeProxy},
        {"negative count", dwgSa(2, {0xff, 0xff, 0xff, 0xff}), dxfSa(1, 90, -1), Acad::eNegativeValue},
        {"negative count of a line", dwgSa(8, {0xfe, 0xff, 0xff, 0xff}), dxfSa(3, 90, -2),
         Acad::eNegativeValue},
        {"huge count", dwgSa(2, {0xff, 0xff, 0xff, 0x7f}), dxfSa(1, 90, 0x7fffffff), Acad::eEndOfFile},
        {"cut short", kratak, dxfKratak, Acad::eEndOfFile},
    };
    for (auto const& s : slucajevi)
    {
        host::ClearCommandLineOutput();
        CGeometrijaKote k = Druga();
        AcDbDwgFiler dwgIn(s.dwg);
        EXPECT_EQ(s.status, k.ReadFromDWG(&dwgIn)) << s.ime;
        EXPECT_EQ(Tekst(Druga()), Tekst(k)) << s.ime;
        AcDbDxfFiler dxfIn(s.dxf);
        EXPECT_EQ(s.status, k.ReadFromDXF(&dxfIn)) << s.ime;
        EXPECT_EQ(Tekst(Druga()), Tekst(k)) << s.ime;
        // The output is cleared once per case and then read by both filers, so a version break is
        // reported twice, once for each.
        EXPECT_EQ(s.status == Acad::eMakeMeProxy ? 2 : 0, Prekidi()) << s.ime;
    }

    // A count under another group code than 90, and a version under another code than 70.
    for (auto const& [pos, code] : {std::pair<size_t, short>{1, 91}, {0, 71}})
    {
        // The altered group keeps its proper value, 3 for the count or 1 for the version, so the
        // group code alone causes the refusal.
        CGeometrijaKote k = Druga();
        AcDbDxfFiler dxfIn(dxfSa(pos, code, pos == 1 ? 3 : 1));
        EXPECT_EQ(Acad::eInvalidDxfCode, k.ReadFromDXF(&dxfIn)) << code;
        EXPECT_EQ(Tekst(Druga()), Tekst(k));
    }
}

TEST(GeometrijaKoteZapis, VersionBreakNamesTheClass)
{
    host::ClearCommandLineOutput();
    AcDbDwgFiler dwg;
    dwg.writeUInt16(3);
    // A count of 0 would empty the line if the read went on past the version, which the dump at
    // the end would reveal.
    dwg.writeInt32(0);
    CGeometrijaKotneLinije l(CTacka(1, 1, 1));
    AcDbDwgFiler dwgIn(dwg.bytes());
    EXPECT_EQ(Acad::eMakeMeProxy, l.ReadFromDWG(&dwgIn));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"!GeometrijaKote@"));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L": Class Version Control Break"));
    EXPECT_EQ(CString(L"{1:(1,1,1)}"), l.Dump());
}
} // namespace

} // namespace GeometrijaKoteZapisTests
