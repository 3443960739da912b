/*
 * Writes CPoliLinija2d to filer bytes, DWG bytes and DXF groups, checks the layouts and reads the
 * records back. CZapis assembles the expected filer bytes, Slika captures the actual ones and
 * CUcitanFiler replays them; the drawing tests pass the output of one host filer to a second one.
 * Damaged records are read into polylines that already have content, so that a partial read would
 * show. The closing tests fix the text of Dump and PrintajSe. Message box and command line logs
 * outlive a single call, so the tests clear them around their use.
 */
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"
#include "geometryzvx/contours/tests/PoliLinija2dStanje.h"
#include "testkit/Zapis.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PoliLinija2dZapisTests
{
namespace
{
using S = PoliLinija2dStanje;
CToler const& tol = CToler::gDefltTol;
const CToler tacna(1e-12, 1e-12, 1e-12, nullptr);

// Arcs added at the end and at the start: their points are stored out of node order.
CPoliLinija2d MesaniLukovi()
{
    // The second arc ends at (1, 0), where the chain starts, so it becomes the first segment
    // although its point is stored second. Over the nodes (3,0), (1,0), (-1,0), (-2,0) the indices
    // are -1, 1, 0, -1: a node refers to the arc point of the segment ending there, and -1 means
    // no arc.
    CPoliLinija2d p(Luk(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)), tol);
    p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(-1, 0), CTacka2d(-2, 0)), tol, false);
    p.DodajLukBezProvereSamopresec(Luk(CTacka2d(3, 0), CTacka2d(2, 1), CTacka2d(1, 0)), tol, false);
    EXPECT_EQ(std::vector<int>({-1, 1, 0, -1}), S::Indeksi(p));
    return p;
}

// A record is the version, the node count, then x, y and a flag byte per node. Flag 1 means that
// the segment ending at this node is an arc, and its point follows.
TEST(PoliLinija2dZapis, FilerLayouts)
{
    const CPoliLinija2d duz(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), tol);
    const CPoliLinija2d luk(Luk(CTacka2d(0, 0), CTacka2d(0.5, 0.5), CTacka2d(1, 0)), tol);
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        std::string bajtovi;
    } slucajevi[] = {
        {"empty", CPoliLinija2d(), CZapis().I(1).I(0).Bajtovi()},
        {"one line", duz, CZapis().I(1).I(2).D(0).D(0).B(0).D(1).D(0).B(0).Bajtovi()},
        {"one arc", luk, CZapis().I(1).I(2).D(0).D(0).B(0).D(1).D(0).B(1).D(0.5).D(0.5).Bajtovi()},
    };
    for (auto const& s : slucajevi)
    {
        const std::string bajtovi = Slika([&](AFiler& f) { EXPECT_EQ(1, s.p.ToFiler(f)); });
        EXPECT_EQ(s.bajtovi, bajtovi) << s.ime;
        EXPECT_EQ(bajtovi, Slika([&](AFiler& f) { s.p.ToFiler2005(f); })) << s.ime;
        {
            // The inner block limits the lifetime of this object: ToFiler must give the same bytes
            // while it exists as without it.
            CPrebacivacFileraNaFormat2005 format2005;
            EXPECT_EQ(bajtovi, Slika([&](AFiler& f) { s.p.ToFiler(f); })) << s.ime;
        }
        // Starts with content, so even the empty record has to replace old nodes and arcs.
        CPoliLinija2d procitana = LukPaDuz();
        CUcitanFiler f(bajtovi);
        EXPECT_EQ(1, procitana.FromFiler(f)) << s.ime;
        EXPECT_EQ(1, procitana.Jednaki(s.p, tacna)) << s.ime;
    }
    // Two integers of 4 bytes and two nodes of 8 + 8 + 1 give 42; the arc point adds 16, which
    // makes 58.
    EXPECT_EQ(42u, slucajevi[1].bajtovi.size());
    EXPECT_EQ(58u, slucajevi[2].bajtovi.size());
}

// Arc points read back in node order: equal to the polyline built in that order.
TEST(PoliLinija2dZapis, ArcsReadBackInNodeOrder)
{
    const CPoliLinija2d p = MesaniLukovi();
    CPoliLinija2d procitana;
    CUcitanFiler f(Slika([&](AFiler& f) { p.ToFiler(f); }));
    ASSERT_EQ(1, procitana.FromFiler(f));
    EXPECT_EQ(std::vector<int>({-1, 0, 1, -1}), S::Indeksi(procitana));
    // Jednaki also depends on the order in which arc points are stored, so the same shape with
    // other indices is not equal.
    EXPECT_EQ(0, procitana.Jednaki(p, tol));
    CPoliLinija2d poRedu(Luk(CTacka2d(3, 0), CTacka2d(2, 1), CTacka2d(1, 0)), tol);
    poRedu.DodajLukBezProvereSamopresec(Luk(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)), tol, false);
    poRedu.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(-1, 0), CTacka2d(-2, 0)), tol, false);
    EXPECT_EQ(1, procitana.Jednaki(poRedu, tacna));
    EXPECT_EQ(0x0Du, S::Bitovi(procitana));
}

// A record that holds no polyline is refused whole: the polyline stays as it was.
TEST(PoliLinija2dZapis, RefusedFilerRecords)
{
    const std::string cela = CZapis().I(1).I(2).D(0).D(0).B(0).D(1).D(0).B(1).D(0.5).D(0.5).Bajtovi();
    const struct
    {
        const char* ime;
        std::string bajtovi;
        // Set for the unknown version, the one refusal in this table that shows a message box.
        bool upozorenje;
    } slucajevi[] = {
        {"version 2", CZapis().I(2).I(0).Bajtovi(), true},
        {"negative count", CZapis().I(1).I(-1).Bajtovi(), false},
        {"one node", CZapis().I(1).I(1).D(0).D(0).B(0).Bajtovi(), false},
        {"cut short", cela.substr(0, cela.size() - 4), false},
        {"a count beyond the record", CZapis().I(1).I(1000000000).D(0).D(0).B(0).Bajtovi(), false},
        {"an arc ending at node 0", CZapis().I(1).I(2).D(0).D(0).B(1).D(5).D(5).D(1).D(0).B(0).Bajtovi(),
         false},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p = LukPaDuz();
        os::ClearMessageBoxLog();
        // Queued before FromFiler because the box appears during that call. Rows without a box
        // leave the answer unused, so it is removed at the end of each pass.
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler f(s.bajtovi);
        EXPECT_EQ(0, p.FromFiler(f)) << s.ime;
        EXPECT_EQ(1, p.Jednaki(LukPaDuz(), tacna)) << s.ime;
        ASSERT_EQ(s.upozorenje ? 1u : 0u, os::MessageBoxLog().size()) << s.ime;
        if (s.upozorenje)
        {
            EXPECT_NE(std::wstring::npos,
                      os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));
        }
        os::ClearMessageBoxAnswers();
    }
    os::ClearMessageBoxLog();
}

// An arc entry whose points are collinear, as a file may hold it, is taken as its chord.
TEST(PoliLinija2dZapis, CollinearArcEntry)
{
    CPoliLinija2d p;
    CUcitanFiler f(CZapis().I(1).I(2).D(0).D(0).B(0).D(2).D(0).B(1).D(1).D(0).Bajtovi());
    ASSERT_EQ(1, p.FromFiler(f));
    // The entry still counts as an arc, but GetSegment returns it as a line, and the length and
    // bounds are those of the chord.
    ASSERT_EQ(1, p.BrojLukova());
    EXPECT_DOUBLE_EQ(2, p.Duzina());
    CDuz2d duz;
    CLuk2d luk;
    EXPECT_EQ(CSegment2d::SG_DUZ2D, p.GetSegment(0, duz, luk, tol));
    EXPECT_TRUE(Blizu(p.GetGabarit().GetMaxTeme(), 2, 0));
    EXPECT_FALSE(p.ImaSamopresecanja(tol));
}

TEST(PoliLinija2dZapis, DrawingRecords)
{
    const CPoliLinija2d p = MesaniLukovi();
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, p.WriteToDWG(&dwg));
    // The class version, the count, then 4 nodes of 17 bytes and 2 arc points of 16.
    ASSERT_EQ(2u + 4 + 4 * 17 + 2 * 16, dwg.bytes().size());
    {
        AcDbDwgFiler old;
        ASSERT_EQ(Acad::eOk, p.WriteToDWG2005(&old));
        EXPECT_EQ(dwg.bytes(), old.bytes());
    }
    CPoliLinija2d procitana;
    AcDbDwgFiler in(dwg.bytes());
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDWG(&in));
    EXPECT_EQ(std::vector<int>({-1, 0, 1, -1}), S::Indeksi(procitana));
    // Index 0 now belongs to the first arc in node order; before saving it belonged to the arc
    // through (0, 1).
    EXPECT_TRUE(Blizu(procitana.GetTackaSaLuka(0), 2, 1));

    const CPoliLinija2d duz(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), tol);
    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, duz.WriteToDXF(&dxf));
    auto const& grupe = dxf.groups();
    const struct
    {
        short kod;
        double vrednost;
    } ocekivane[] = {{70, 1}, {90, 2}, {40, 0}, {40, 0}, {280, 0}, {40, 1}, {40, 0}, {280, 0}};
    ASSERT_EQ(std::size(ocekivane), grupe.size());
    for (size_t i = 0; i < grupe.size(); i++)
    {
        EXPECT_EQ(ocekivane[i].kod, grupe[i].code) << i;
        EXPECT_EQ(ocekivane[i].vrednost, grupe[i].code == 40 ? grupe[i].real[0] : grupe[i].integer) << i;
    }
    AcDbDxfFiler dxf2;
    ASSERT_EQ(Acad::eOk, p.WriteToDXF(&dxf2));
    AcDbDxfFiler dxfIn(dxf2.groups());
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDXF(&dxfIn));
    EXPECT_EQ(std::vector<int>({-1, 0, 1, -1}), S::Indeksi(procitana));
}

// A drawing record that cannot be read whole leaves the polyline as it was.
TEST(PoliLinija2dZapis, RefusedDrawingRecords)
{
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, LukPaDuz().WriteToDWG(&dwg));
    const std::vector<BYTE> cela = dwg.bytes();
    std::vector<BYTE> verzija2 = cela, kratka(cela.begin(), cela.end() - 3), jedan = cela, naNuli = cela;
    // The version takes bytes 0 and 1, and the count starts at byte 2, where 3 becomes 1. Node 0
    // starts at byte 6, and its flag follows 16 bytes of coordinates, at byte 22.
    verzija2[0] = 2;
    jedan[2] = 1;
    naNuli[2 + 4 + 16] = 1;
    const struct
    {
        const char* ime;
        std::vector<BYTE> const& b;
        Acad::ErrorStatus es;
    } slucajevi[] = {
        {"version 2", verzija2, Acad::eMakeMeProxy},
        {"cut short", kratka, Acad::eEndOfFile},
        {"one node", jedan, Acad::eInvalidInput},
        {"an arc ending at node 0", naNuli, Acad::eInvalidInput},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p = MesaniLukovi();
        AcDbDwgFiler f(s.b);
        EXPECT_EQ(s.es, p.ReadFromDWG(&f)) << s.ime;
        EXPECT_EQ(1, p.Jednaki(MesaniLukovi(), tacna)) << s.ime;
    }

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, LukPaDuz().WriteToDXF(&dxf));
    // Groups 0 and 1 are version and count, 2 to 4 are x, y and flag of node 0, so node 1 starts
    // at group 5.
    auto verzija = dxf.groups(), losKod = dxf.groups();
    verzija[0].integer = 2;
    losKod[5].code = 70; // the x of node 1 comes as a 16-bit value
    for (auto const* grupe : {&verzija, &losKod})
    {
        CPoliLinija2d p = MesaniLukovi();
        AcDbDxfFiler f(*grupe);
        EXPECT_NE(Acad::eOk, p.ReadFromDXF(&f));
        EXPECT_EQ(1, p.Jednaki(MesaniLukovi(), tacna));
    }
}

TEST(PoliLinija2dZapis, Dump)
{
    // An arc point, marked L:, stands between the two nodes of its arc. The empty polyline keeps
    // the space after the counts.
    EXPECT_EQ(CString(L"{C=3 S=2 L=1 (0,0)-(L:0.5,0.5)-(1,0)-(2,0)}"), LukPaDuz().Dump());
    EXPECT_EQ(CString(L"{C=0 S=0 L=0 }"), CPoliLinija2d().Dump());
}

TEST(PoliLinija2dZapis, PrintajSe)
{
    host::ClearCommandLineOutput();
    LukPaDuz().PrintajSe(nullptr);
    EXPECT_EQ(L"-------------------------------\nPolilinija:\ncvorova = 3  seg = 2  lukova = 1\n"
              L"LUK T1=(0, 0); S=(0.5, 0.5); T2=(1, 0)\nDUZ T1=(1, 0); T2=(2, 0)\n",
              host::CommandLineOutput());

    // A title that makes the listing 600 characters long goes out in two pieces.
    const std::wstring ostatak = L"-------------------------------\n:\ncvorova = 0  seg = 0  lukova = 0\n";
    // The title fills whatever the fixed text leaves of 600 characters; the pieces are then 511
    // and 600 - 511 = 89.
    const std::wstring naslov(600 - ostatak.size(), L'x');
    host::ClearCommandLineOutput();
    CPoliLinija2d().PrintajSe(naslov.c_str());
    EXPECT_EQ(600u, host::CommandLineOutput().size());
    EXPECT_EQ(std::vector<size_t>({511, 89}), host::CommandLinePrintLengths());
    host::ClearCommandLineOutput();
}
} // namespace

} // namespace PoliLinija2dZapisTests
