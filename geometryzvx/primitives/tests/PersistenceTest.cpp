/*
 * Checks the stored form of tolerances, points, vectors and point arrays, first as filer bytes and
 * then as DWG and DXF records. Writers run inside Slika, which returns the bytes they produced;
 * these are compared with bytes built by CZapis, or given to a CUcitanFiler to be read back. The
 * refusal tests hand a reader a damaged or foreign record, expect 0 or an Acad error status, and
 * check that the target still holds its old value. The message box log is shared by the cases of
 * the version test, which therefore clears it before each one.
 */
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "testkit/Zapis.h"
#include "coresvc/OCArray.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace PersistenceTests
{
namespace
{
// Bytes of one tolerance: the version 1, the point, vector and mat values, then a flag byte that
// is 1 when the record of a higher tolerance follows. A chain is such records laid end to end, the
// last one with flag 0.
std::string TolerZapis(double t, double v, double m, uint8_t visa)
{
    return CZapis().I(1).D(t).D(v).D(m).B(visa).Bajtovi();
}

// Compares exactly, since a double must come back from a record bit for bit. The higher tolerance
// is not looked at and needs a call of its own.
void ExpectToler(CToler const& tol, double t, double v, double m)
{
    EXPECT_EQ(tol.GetTackaToler(), t);
    EXPECT_EQ(tol.GetVektorToler(), v);
    EXPECT_EQ(tol.GetMatToler(), m);
}

// A chain of n higher tolerances below the top one.
CToler Lanac(int n)
{
    // Built from the far end, because each tolerance takes its higher one when constructed.
    // Lanac(2) creates 2, then 1 above which 2 stands, and returns 0.5 -> 1 -> 2.
    CToler* visa = nullptr;
    for (int i = n; i > 0; --i)
        visa = new CToler(i, i, i, visa);
    return CToler(0.5, 0.5, 0.5, visa);
}

// Counts the steps to the end of the chain. The last tolerance returns itself as its higher one,
// so the walk stops on that and not on null; a tolerance without a higher one gives 0.
int DubinaLanca(CToler const& tol)
{
    int n = 0;
    for (CToler const* t = &tol; t->GetHigherTolerance() != t; t = t->GetHigherTolerance())
        ++n;
    return n;
}

OCArray<CTacka2d> Niz(std::vector<CTacka2d> const& tacke)
{
    OCArray<CTacka2d> niz;
    for (auto const& p : tacke)
        niz.Add(p);
    return niz;
}

// Pins the byte layout: the ordinary writer, the 2005 writer and the ordinary writer under the
// format switch must all give the same bytes. A change of layout fails here and would make
// existing records unreadable.
TEST(Persistence, FilerLayouts)
{
    const CToler bez(0.1, 0.2, 0.3, nullptr), sa(0.1, 0.2, 0.3, new CToler(4, 5, 6, nullptr));
    // One expected string serves both the point and the vector, so their records must stay
    // identical.
    const std::string p = CZapis().I(1).D(1).D(-2).D(3).Bajtovi();
    const std::string p2 = CZapis().I(1).D(4).D(-5).Bajtovi();
    const struct
    {
        const char* name;
        // The lambdas capture the tolerances above by reference and run later, in the loop. For
        // point arrays both members make the same call.
        std::function<void(AFiler&)> current, layout2005;
        std::string bytes;
    } cases[] = {
        {"toler", [&](AFiler& f) { bez.ToFiler(f); }, [&](AFiler& f) { bez.ToFiler2005(f); },
         TolerZapis(0.1, 0.2, 0.3, 0)},
        {"toler with a higher one", [&](AFiler& f) { sa.ToFiler(f); }, [&](AFiler& f) { sa.ToFiler2005(f); },
         TolerZapis(0.1, 0.2, 0.3, 1) + TolerZapis(4, 5, 6, 0)},
        {"point", [](AFiler& f) { CTacka(1, -2, 3).ToFiler(f); },
         [](AFiler& f) { CTacka(1, -2, 3).ToFiler2005(f); }, p},
        {"vector", [](AFiler& f) { CVektor(1, -2, 3).ToFiler(f); },
         [](AFiler& f) { CVektor(1, -2, 3).ToFiler2005(f); }, p},
        {"2d point", [](AFiler& f) { CTacka2d(4, -5).ToFiler(f); },
         [](AFiler& f) { CTacka2d(4, -5).ToFiler2005(f); }, p2},
        {"2d vector", [](AFiler& f) { CVektor2d(4, -5).ToFiler(f); },
         [](AFiler& f) { CVektor2d(4, -5).ToFiler2005(f); }, p2},
        {"empty point array", [](AFiler& f) { CTacka2d::NizTacakaToFiler(OCArray<CTacka2d>(), f); },
         [](AFiler& f) { CTacka2d::NizTacakaToFiler(OCArray<CTacka2d>(), f); }, CZapis().I(1).I(0).Bajtovi()},
        {"point array",
         [](AFiler& f) {
             CTacka2d::NizTacakaToFiler(Niz({{1, 2}, {3, 4}}), f);
         },
         [](AFiler& f) {
             CTacka2d::NizTacakaToFiler(Niz({{1, 2}, {3, 4}}), f);
         },
         CZapis().I(1).I(2).D(1).D(2).D(3).D(4).Bajtovi()},
    };
    // Guards the expected bytes themselves: 4 + 3 * 8 + 1 = 29 for one tolerance, 2 * 29 = 58 for
    // two, 4 + 3 * 8 = 28 for a point.
    EXPECT_EQ(cases[0].bytes.size(), 29u);
    EXPECT_EQ(cases[1].bytes.size(), 58u);
    EXPECT_EQ(cases[2].bytes.size(), 28u);
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Slika(c.current), c.bytes);
        EXPECT_EQ(Slika(c.layout2005), c.bytes);
        // Switches writing to the 2005 format until the end of this pass, so it has to come after
        // the two checks above.
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(Slika(c.current), c.bytes);
    }
    // The bytes are dropped here; what matters is the return value 1 of a successful write.
    Slika([&](AFiler& f) { EXPECT_EQ(1, sa.ToFiler(f)); });
}

TEST(Persistence, ValuesReadBack)
{
    CToler tol;
    CUcitanFiler f(Slika([](AFiler& f) { CToler::gDefltTol.ToFiler(f); }));
    ASSERT_EQ(1, tol.FromFiler(f));
    ExpectToler(tol, 1e-4, 1e-4, 1e-4);
    // Has to stop the test on failure: without a higher tolerance the next check would look at tol
    // itself.
    ASSERT_EQ(DubinaLanca(tol), 1);
    ExpectToler(*tol.GetHigherTolerance(), 1e-5, 1e-5, 1e-5);

    // Points and vectors of one dimension share their records.
    CVektor v;
    CUcitanFiler f3(Slika([](AFiler& f) { CTacka(1, -2, 3).ToFiler(f); }));
    ASSERT_EQ(1, v.FromFiler(f3));
    EXPECT_TRUE(v.IsEqual(CVektor(1, -2, 3), CToler()));
    CTacka2d p;
    CUcitanFiler f2(Slika([](AFiler& f) { CVektor2d(4, -5).ToFiler(f); }));
    ASSERT_EQ(1, p.FromFiler(f2));
    EXPECT_TRUE(p.IsEqual(CTacka2d(4, -5), CToler()));

    // Starts with one point so that appending would show: the read must leave 2 points, not 3.
    OCArray<CTacka2d> niz = Niz({{9, 9}});
    CUcitanFiler fa(Slika([](AFiler& f) { CTacka2d::NizTacakaToFiler(Niz({{1, 2}, {3, 4}}), f); }));
    ASSERT_EQ(1, CTacka2d::NizTacakaFromFiler(niz, fa));
    ASSERT_EQ(niz.GetSize(), 2);
    EXPECT_TRUE(niz[1].IsEqual(CTacka2d(3, 4), CToler()));
    // A count of zero is a valid record. It succeeds and empties the array.
    CUcitanFiler fe(CZapis().I(1).I(0).Bajtovi());
    ASSERT_EQ(1, CTacka2d::NizTacakaFromFiler(niz, fe));
    EXPECT_EQ(niz.GetSize(), 0);
}

// A refused record leaves the whole tolerance, its higher one included, as it was.
TEST(Persistence, RefusedTolerRecordsChangeNothing)
{
    // Nine records that announce a higher one and a tenth that ends the chain: one top tolerance
    // with nine above it, one more than a record may hold.
    std::string chain9;
    for (int i = 0; i < 9; ++i)
        chain9 += TolerZapis(1, 1, 1, 1);
    chain9 += TolerZapis(1, 1, 1, 0);
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"negative vector tolerance", CZapis().I(1).D(0.1).D(-1).D(0.3).B(0).Bajtovi()},
        {"negative point tolerance", CZapis().I(1).D(-0.1).D(1).D(0.3).B(0).Bajtovi()},
        {"negative tolerance in the higher one",
         TolerZapis(1, 1, 1, 1) + CZapis().I(1).D(1).D(1).D(-1).Bajtovi()},
        {"flag missing", CZapis().I(1).D(0.1).D(0.2).D(0.3).Bajtovi()},
        {"higher tolerance missing", TolerZapis(1, 1, 1, 1)},
        {"chain deeper than eight", chain9},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both levels start with values found in none of the records, so a partly applied read
        // shows at either level.
        CToler tol(7, 8, 9, new CToler(1, 2, 3, nullptr));
        CUcitanFiler f(c.bytes);
        EXPECT_EQ(0, tol.FromFiler(f));
        ExpectToler(tol, 7, 8, 9);
        ASSERT_EQ(DubinaLanca(tol), 1);
        ExpectToler(*tol.GetHigherTolerance(), 1, 2, 3);
    }

    // Eight higher tolerances are the most a record holds; a deeper chain is not written.
    Slika([](AFiler& f) { EXPECT_EQ(0, Lanac(9).ToFiler(f)); });
    CToler tol;
    CUcitanFiler f(Slika([](AFiler& f) { EXPECT_EQ(1, Lanac(8).ToFiler(f)); }));
    EXPECT_EQ(1, tol.FromFiler(f));
    EXPECT_EQ(DubinaLanca(tol), 8);
    // The chain read back is 0.5, 1, 2 and so on up to 8, so two steps above the top stands 2.
    ExpectToler(*tol.GetHigherTolerance()->GetHigherTolerance(), 2, 2, 2);
}

TEST(Persistence, UnknownFilerVersionWarnsAndChangesNothing)
{
    // Enough data for a tolerance or a point follows the version, so the version alone is the
    // ground for refusal.
    const std::string tail = CZapis().D(1).D(2).D(3).B(0).Bajtovi();
    CToler tol(7, 8, 9, nullptr);
    CTacka p(5, 5, 5);
    CVektor v(5, 5, 5);
    CTacka2d p2(5, 5);
    CVektor2d v2(5, 5);
    OCArray<CTacka2d> niz = Niz({{5, 5}});
    const struct
    {
        const char* name;
        // The targets live outside the table and are captured by reference, so unchanged looks at
        // the very object that read was given.
        std::function<int(AFiler&)> read;
        std::function<bool()> unchanged;
    } cases[] = {
        {"toler", [&](AFiler& f) { return tol.FromFiler(f); }, [&] { return tol.GetTackaToler() == 7; }},
        {"point", [&](AFiler& f) { return p.FromFiler(f); }, [&] { return p.GetX() == 5; }},
        {"vector", [&](AFiler& f) { return v.FromFiler(f); }, [&] { return v.GetX() == 5; }},
        {"2d point", [&](AFiler& f) { return p2.FromFiler(f); }, [&] { return p2.GetX() == 5; }},
        {"2d vector", [&](AFiler& f) { return v2.FromFiler(f); }, [&] { return v2.GetX() == 5; }},
        {"point array", [&](AFiler& f) { return CTacka2d::NizTacakaFromFiler(niz, f); },
         [&] { return niz.GetSize() == 1 && niz[0].GetX() == 5; }},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        os::ClearMessageBoxLog();
        // Queues the answer to the warning that the read is expected to raise.
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler f(CZapis().I(2).Bajtovi() + tail);
        EXPECT_EQ(0, c.read(f));
        EXPECT_TRUE(c.unchanged());
        // Only the four bytes of the version have been consumed; the data behind it stays unread.
        EXPECT_EQ(f.GetCurrentPosition(), 4);
        ASSERT_EQ(os::MessageBoxLog().size(), 1u);
        EXPECT_NE(os::MessageBoxLog()[0].text.find(L"\nObject version error! Version: 2\n"),
                  std::wstring::npos);
        EXPECT_EQ(os::MessageBoxLog()[0].caption, L"INTERNAL WARNING");
    }
    os::ClearMessageBoxLog();
}

TEST(Persistence, PointArraysRefuseCountsTheRecordDoesNotHold)
{
    // A count is believed only if the record holds that many points of 16 bytes. A count of 3
    // needs 48 bytes and finds 32; 0x7fffffff finds 16.
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"negative count", CZapis().I(1).I(-1).Bajtovi()},
        {"one point short", CZapis().I(1).I(3).D(1).D(2).D(3).D(4).Bajtovi()},
        {"half a point", CZapis().I(1).I(1).D(1).Bajtovi()},
        {"huge count", CZapis().I(1).I(0x7fffffff).D(1).D(2).Bajtovi()},
        {"no count", CZapis().I(1).Bajtovi()},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        OCArray<CTacka2d> niz = Niz({{5, 6}});
        CUcitanFiler f(c.bytes);
        EXPECT_EQ(0, CTacka2d::NizTacakaFromFiler(niz, f));
        ASSERT_EQ(niz.GetSize(), 1);
        EXPECT_EQ(niz[0].GetY(), 6);
    }
}

TEST(Persistence, DrawingRecords)
{
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, CTacka(1, -2, 3).WriteToDWG(&dwg));
    const std::vector<BYTE> bytes = dwg.bytes();
    // A DWG record has a two-byte version, low byte first, where the filer bytes use four: 2 + 24
    // = 26 bytes.
    ASSERT_EQ(bytes.size(), 2u + 3 * 8u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    {
        AcDbDwgFiler old;
        ASSERT_EQ(Acad::eOk, CTacka(1, -2, 3).WriteToDWG2005(&old));
        EXPECT_EQ(old.bytes(), bytes);
        CPrebacivacFileraNaFormat2005 format2005;
        AcDbDwgFiler switched;
        ASSERT_EQ(Acad::eOk, CTacka(1, -2, 3).WriteToDWG(&switched));
        EXPECT_EQ(switched.bytes(), bytes);
    }
    // The switch went out of scope with the block above, and the format setting must be back at 0.
    EXPECT_EQ(0, CFilerUser::GetSaveTo2005Format());
    CVektor v;
    AcDbDwgFiler in(bytes);
    ASSERT_EQ(Acad::eOk, v.ReadFromDWG(&in));
    EXPECT_TRUE(v.IsEqual(CVektor(1, -2, 3), CToler()));

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, CVektor2d(1.5, -2).WriteToDXF(&dxf));
    // The version goes into a group 70 and each coordinate into its own group 40, x before y.
    auto const& g = dxf.groups();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].code, 70);
    EXPECT_EQ(g[0].integer, 1);
    EXPECT_EQ(g[1].code, 40);
    EXPECT_EQ(g[1].real[0], 1.5);
    EXPECT_EQ(g[2].code, 40);
    EXPECT_EQ(g[2].real[0], -2);
    CTacka2d p;
    AcDbDxfFiler dxfIn(g);
    ASSERT_EQ(Acad::eOk, p.ReadFromDXF(&dxfIn));
    EXPECT_TRUE(p.IsEqual(CTacka2d(1.5, -2), CToler()));
}

// Fills the real and the integer member alike, so one helper serves both the version and the
// coordinate groups.
AcDbDxfFiler::SGroup Grupa(short code, double value)
{
    AcDbDxfFiler::SGroup g;
    g.code = code;
    g.real[0] = value;
    g.integer = (int64_t)value;
    return g;
}

// A record that cannot be read whole leaves the value as it was and says why.
TEST(Persistence, DrawingRecordsThatAreRefused)
{
    // The status tells the cause: an unknown version asks for a proxy, running out of data is an
    // end of file, and a DXF group of the wrong code is an invalid code. The short record has one
    // coordinate where two are needed.
    const struct
    {
        const char* name;
        std::vector<BYTE> dwg;
        Acad::ErrorStatus dwgStatus;
        std::vector<AcDbDxfFiler::SGroup> dxf;
        Acad::ErrorStatus dxfStatus;
    } cases[] = {
        {"class version 2",
         {2, 0, 1, 2, 3, 4, 5, 6, 7, 8},
         Acad::eMakeMeProxy,
         {Grupa(70, 2), Grupa(40, 1), Grupa(40, 2)},
         Acad::eMakeMeProxy},
        {"short record",
         {1, 0, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f},
         Acad::eEndOfFile,
         {Grupa(70, 1), Grupa(40, 1)},
         Acad::eEndOfFile},
        {"no class version",
         {},
         Acad::eEndOfFile,
         {Grupa(40, 1), Grupa(40, 1), Grupa(40, 2)},
         Acad::eInvalidDxfCode},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTacka2d p(5, 6);
        AcDbDwgFiler dwg(c.dwg);
        EXPECT_EQ(c.dwgStatus, p.ReadFromDWG(&dwg));
        EXPECT_TRUE(p.IsEqual(CTacka2d(5, 6), CToler()));
        CVektor2d v(5, 6);
        AcDbDxfFiler dxf(c.dxf);
        EXPECT_EQ(c.dxfStatus, v.ReadFromDXF(&dxf));
        EXPECT_TRUE(v.IsEqual(CVektor2d(5, 6), CToler()));
    }

    // A group of another kind in place of a coordinate stops the read.
    CTacka p(5, 6, 7);
    // The x is good and the group in place of y is not, so x must not have been stored already.
    AcDbDxfFiler dxf({Grupa(70, 1), Grupa(40, 1), Grupa(70, 2), Grupa(40, 3)});
    EXPECT_EQ(Acad::eInvalidDxfCode, p.ReadFromDXF(&dxf));
    EXPECT_TRUE(p.IsEqual(CTacka(5, 6, 7), CToler()));
}
} // namespace

} // namespace PersistenceTests
