/*
 * Pins the stored form of 2D segments, extents, circles, arcs and arrays of segments and arcs.
 * Expected records are spelled out number by number with CZapis, so a changed layout shows even if
 * writer and reader change together. The fixture pairs each reader with a check that its target
 * still holds the old value, and its tests run that table against unknown versions, cut records
 * and numbers that are not finite. The last test does the same kind of work for a segment in DWG
 * and DXF form, where each vertex carries its own version.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "testkit/Zapis.h"
#include "coresvc/OCArray.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace Persistence2dTests
{
namespace
{
// Being a reference, it can be bound before main without reading the tolerance, so the order in
// which static objects are initialised does not matter.
CToler const& tol = CToler::gDefltTol;

// A filer on a disk that is full after the given number of bytes.
class CPunFiler : public CFiler
{
public:
    explicit CPunFiler(size_t mesto) : m_mesto((LONG)mesto) { open(omWrite); }
    EResult write(const void* data, LONG size, LONG count) override
    {
        // The check comes before the write, so a refused block stores nothing. A write that ends
        // exactly at m_mesto still fits. With 35 bytes of room for the 36-byte segment, the write
        // that would reach byte 36 fails.
        if (GetCurrentPosition() + size * count > m_mesto) return rWriteError;
        return CFiler::write(data, size, count);
    }

private:
    LONG m_mesto;
};

OCArray<CDuz2d> Duzi()
{
    OCArray<CDuz2d> niz;
    niz.Add(CDuz2d(CTacka2d(1, 2), CTacka2d(3, 4)));
    niz.Add(CDuz2d(CTacka2d(-1, 0), CTacka2d(0, -1)));
    return niz;
}

OCArray<CLuk2d> Lukovi()
{
    OCArray<CLuk2d> niz;
    // The default arc is stored as start (1, 0), end (-1, 0) and middle (0, 1); the one added
    // after it has its middle at (1, 1).
    niz.Add(CLuk2d());
    int err = 0;
    niz.Add(CLuk2d(CTacka2d(0, 0), CTacka2d(2, 0), 1.0, err));
    return niz;
}

TEST(Persistence2d, FilerLayouts)
{
    const CDuz2d d(CTacka2d(1, -2), CTacka2d(3, 4));
    const CGabarit2d g(CTacka2d(1, -2), CTacka2d(3, 4));
    const CKrug2d k(CTacka2d(1, -2), 5);
    const CLuk2d l;
    // Single values carry a version of their own. An array has one version and a count, and its
    // elements follow as bare numbers. Both columns name the same function for arrays.
    const struct
    {
        const char* name;
        std::function<int(AFiler&)> current, layout2005;
        std::string bytes;
    } cases[] = {
        {"segment", [&](AFiler& f) { return d.ToFiler(f); }, [&](AFiler& f) { return d.ToFiler2005(f); },
         CZapis().I(1).D(1).D(-2).D(3).D(4).Bajtovi()},
        {"extents", [&](AFiler& f) { return g.ToFiler(f); }, [&](AFiler& f) { return g.ToFiler2005(f); },
         CZapis().I(1).D(1).D(-2).D(3).D(4).Bajtovi()},
        {"circle", [&](AFiler& f) { return k.ToFiler(f); }, [&](AFiler& f) { return k.ToFiler2005(f); },
         CZapis().I(1).D(1).D(-2).D(5).Bajtovi()},
        {"arc: start, end, middle", [&](AFiler& f) { return l.ToFiler(f); },
         [&](AFiler& f) { return l.ToFiler2005(f); }, CZapis().I(1).D(1).D(0).D(-1).D(0).D(0).D(1).Bajtovi()},
        {"segments", [](AFiler& f) { return CDuz2d::NizDuziToFiler(Duzi(), f); },
         [](AFiler& f) { return CDuz2d::NizDuziToFiler(Duzi(), f); },
         CZapis().I(1).I(2).D(1).D(2).D(3).D(4).D(-1).D(0).D(0).D(-1).Bajtovi()},
        {"arcs", [](AFiler& f) { return CLuk2d::NizLukovaToFiler(Lukovi(), f); },
         [](AFiler& f) { return CLuk2d::NizLukovaToFiler(Lukovi(), f); },
         CZapis().I(1).I(2).D(1).D(0).D(-1).D(0).D(0).D(1).D(0).D(0).D(2).D(0).D(1).D(1).Bajtovi()},
        {"no arcs", [](AFiler& f) { return CLuk2d::NizLukovaToFiler(OCArray<CLuk2d>(), f); },
         [](AFiler& f) { return CLuk2d::NizLukovaToFiler(OCArray<CLuk2d>(), f); },
         CZapis().I(1).I(0).Bajtovi()},
    };
    // One version and four coordinates, 4 + 4 * 8, which also pins the number widths that CZapis
    // writes.
    EXPECT_EQ(cases[0].bytes.size(), 36u);
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Slika([&](AFiler& f) { EXPECT_EQ(c.current(f), 1); }), c.bytes);
        EXPECT_EQ(Slika(c.layout2005), c.bytes);
        {
            CPrebacivacFileraNaFormat2005 format2005;
            EXPECT_EQ(Slika(c.current), c.bytes);
        }
        // A record whose last write fails is not reported as written.
        CPunFiler pun(c.bytes.size() - 1), pun2005(c.bytes.size() - 1);
        EXPECT_EQ(c.current(pun), 0);
        EXPECT_EQ(c.layout2005(pun2005), 0);
    }
}

TEST(Persistence2d, ValuesReadBack)
{
    CDuz2d d;
    CUcitanFiler fd(CZapis().I(1).D(1).D(-2).D(3).D(4).Bajtovi());
    ASSERT_EQ(d.FromFiler(fd), 1);
    EXPECT_TRUE(d.IsEqual(CDuz2d(CTacka2d(1, -2), CTacka2d(3, 4)), tol));
    EXPECT_NEAR(d.Duzina(), std::sqrt(40.0), 1e-12);

    // Corners are taken as stored, unordered.
    CGabarit2d g;
    CUcitanFiler fg(CZapis().I(1).D(3).D(4).D(1).D(-2).Bajtovi());
    ASSERT_EQ(g.FromFiler(fg), 1);
    // The larger corner stays in the first place, so the box counts as empty instead of being put
    // in order.
    EXPECT_TRUE(Blizu(g.GetMinTeme(), 3, 4));
    EXPECT_TRUE(g.IsEmpty(tol));

    CKrug2d k;
    // A stored radius of 0 does not refuse the record: the centre is taken and the radius reads as
    // 1.
    CUcitanFiler fk(CZapis().I(1).D(1).D(2).D(0).Bajtovi());
    ASSERT_EQ(k.FromFiler(fk), 1);
    EXPECT_TRUE(Blizu(k.GetCentar(), 1, 2));
    EXPECT_EQ(k.GetRadius(), 1);

    // The middle point is taken as stored.
    CLuk2d l;
    // (0.6, 0.8) lies on the unit circle but not halfway, which would be (0, 1). It must come back
    // unchanged, while the arc still spans half a circle.
    CUcitanFiler fl(CZapis().I(1).D(1).D(0).D(-1).D(0).D(0.6).D(0.8).Bajtovi());
    ASSERT_EQ(l.FromFiler(fl), 1);
    EXPECT_TRUE(Blizu(l.SrednjaTacka(), 0.6, 0.8));
    EXPECT_NEAR(l.UgaonaDuzinaLuka(), std::numbers::pi, 1e-12);

    OCArray<CDuz2d> duzi;
    CUcitanFiler fa(Slika([](AFiler& f) { CDuz2d::NizDuziToFiler(Duzi(), f); }));
    ASSERT_EQ(CDuz2d::NizDuziFromFiler(duzi, fa), 1);
    ASSERT_EQ(duzi.GetSize(), 2);
    EXPECT_TRUE(duzi[1].IsEqual(Duzi()[1], tol));
    EXPECT_NEAR(duzi[1].Duzina(), std::sqrt(2.0), 1e-12);

    // An element whose points make no arc reads as the default arc.
    OCArray<CLuk2d> lukovi;
    // The second element has its three points on one line, (0, 0), (2, 0) and (1, 0). Inside an
    // array this does not fail the read, unlike a single arc with such points.
    CUcitanFiler fb(CZapis().I(1).I(2).D(0).D(0).D(2).D(0).D(1).D(1).D(0).D(0).D(2).D(0).D(1).D(0).Bajtovi());
    ASSERT_EQ(CLuk2d::NizLukovaFromFiler(lukovi, fb), 1);
    ASSERT_EQ(lukovi.GetSize(), 2);
    EXPECT_TRUE(Blizu(lukovi[0].GetCentar(), 1, 0));
    EXPECT_TRUE(lukovi[1].IsEqual(CLuk2d(), tol));
}

// Readers of every record, each with a test that the value is still what it was before and a
// whole record of version 1.
class Persistence2dCitanje : public testing::Test
{
protected:
    // The functions work on the fixture's members, so a table must not be used after its fixture
    // is gone.
    struct SProcitaj
    {
        const char* name;
        std::function<int(AFiler&)> read;
        std::function<bool()> unchanged;
        std::string record;
    };

    std::vector<SProcitaj> Citaci()
    {
        // Each target must differ from its record or a change would not show. The segment holds
        // (5, 5) to (6, 6) against (1, 2) to (3, 4) in the record; the arrays hold two elements
        // against one. Every call sets the targets anew.
        d = CDuz2d(CTacka2d(5, 5), CTacka2d(6, 6));
        g = CGabarit2d(CTacka2d(5, 5), CTacka2d(6, 6));
        k = CKrug2d(CTacka2d(5, 5), 5);
        int err = 0;
        l = CLuk2d(CTacka2d(5, 5), CTacka2d(6, 6), 0.5, err);
        duzi = Duzi();
        lukovi = Lukovi();
        // The check runs after this function has returned, so it captures this local copy by
        // value; a reference would dangle.
        const CLuk2d luk(l);
        return {
            {"segment", [&](AFiler& f) { return d.FromFiler(f); },
             [&] { return d.IsEqual(CDuz2d(CTacka2d(5, 5), CTacka2d(6, 6)), tol) && d.Duzina() > 1; },
             CZapis().I(1).D(1).D(2).D(3).D(4).Bajtovi()},
            {"extents", [&](AFiler& f) { return g.FromFiler(f); },
             [&] { return g.IsEqual(CGabarit2d(CTacka2d(5, 5), CTacka2d(6, 6)), tol); },
             CZapis().I(1).D(1).D(2).D(3).D(4).Bajtovi()},
            {"circle", [&](AFiler& f) { return k.FromFiler(f); },
             [&] { return k == CKrug2d(CTacka2d(5, 5), 5); }, CZapis().I(1).D(1).D(2).D(3).Bajtovi()},
            {"arc", [&](AFiler& f) { return l.FromFiler(f); },
             [&, luk] { return l.IsEqual(luk, tol) && std::fabs(l.GetRadius() - luk.GetRadius()) < 1e-12; },
             CZapis().I(1).D(1).D(0).D(-1).D(0).D(0).D(1).Bajtovi()},
            {"segments", [&](AFiler& f) { return CDuz2d::NizDuziFromFiler(duzi, f); },
             [&] { return duzi.GetSize() == 2 && duzi[0].IsEqual(Duzi()[0], tol); },
             CZapis().I(1).I(1).D(1).D(2).D(3).D(4).Bajtovi()},
            {"arcs", [&](AFiler& f) { return CLuk2d::NizLukovaFromFiler(lukovi, f); },
             [&] { return lukovi.GetSize() == 2 && lukovi[1].IsEqual(Lukovi()[1], tol); },
             CZapis().I(1).I(1).D(1).D(0).D(-1).D(0).D(0).D(1).Bajtovi()},
        };
    }

    CDuz2d d;
    CGabarit2d g;
    CKrug2d k;
    CLuk2d l;
    OCArray<CDuz2d> duzi;
    OCArray<CLuk2d> lukovi;
};

TEST_F(Persistence2dCitanje, UnknownVersionWarnsAndChangesNothing)
{
    for (auto const& c : Citaci())
    {
        SCOPED_TRACE(c.name);
        os::ClearMessageBoxLog();
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler f(CZapis().I(2).Bajtovi() + c.record.substr(4));
        EXPECT_EQ(c.read(f), 0);
        EXPECT_TRUE(c.unchanged());
        // The reader must stop right after the four bytes of the version and leave the numbers
        // unread.
        EXPECT_EQ(f.GetCurrentPosition(), 4);
        ASSERT_EQ(os::MessageBoxLog().size(), 1u);
        EXPECT_NE(os::MessageBoxLog()[0].text.find(L"\nObject version error! Version: 2\n"),
                  std::wstring::npos);
    }
    os::ClearMessageBoxLog();
}

TEST_F(Persistence2dCitanje, ShortRecordsChangeNothing)
{
    // Cuts go in steps of four bytes, so they fall between numbers and also in the middle of them,
    // from an empty record up to four bytes short. The target is not reset between cuts, so each
    // refusal has to preserve it for the next.
    for (auto const& c : Citaci())
        for (size_t n = 0; n < c.record.size(); n += 4)
        {
            SCOPED_TRACE(testing::Message() << c.name << " cut to " << n << " bytes");
            CUcitanFiler f(c.record.substr(0, n));
            EXPECT_EQ(c.read(f), 0);
            EXPECT_TRUE(c.unchanged());
        }
    // A short record is refused silently; the message box is kept for unknown versions.
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

// A NaN or an infinity in any number of a record refuses it and changes nothing.
TEST_F(Persistence2dCitanje, NumbersThatAreNotFiniteChangeNothing)
{
    for (auto const& c : Citaci())
    {
        // A single value has 4 bytes before its numbers, an array 8. The segment's 36 bytes leave
        // a remainder of 4, so its numbers start at 4; the 40 bytes of the segment array leave 0,
        // so they start at 8.
        const size_t pocetak = c.record.size() % 8 == 4 ? 4 : 8; // after the version (and count)
        for (size_t at = pocetak; at < c.record.size(); at += 8)
            for (double los : {std::nan(""), HUGE_VAL, -HUGE_VAL})
            {
                SCOPED_TRACE(testing::Message() << c.name << ", " << los << " at " << at);
                std::string record = c.record;
                // Copied as bytes because an offset such as 4 need not be aligned for a double.
                std::memcpy(record.data() + at, &los, 8);
                CUcitanFiler f(record);
                EXPECT_EQ(c.read(f), 0);
                EXPECT_TRUE(c.unchanged());
            }
        // The untouched record must still be accepted, which ties the refusals to the number put
        // in. It comes last because it changes the target.
        CUcitanFiler f(c.record);
        EXPECT_EQ(c.read(f), 1) << c.name;
    }
    // The arc of a NaN centre coordinate, byte for byte.
    const unsigned char kLuk[] = {1, 0, 0, 0, 0, 0, 0,    0,    0, 0,    0xf8, 0x7f, 0, 0, 0,    0,   0, 0,
                                  0, 0, 0, 0, 0, 0, 0,    0,    0, 0x40, 0,    0,    0, 0, 0,    0,   0, 0,
                                  0, 0, 0, 0, 0, 0, 0xf0, 0x3f, 0, 0,    0,    0,    0, 0, 0xf0, 0x3f};
    CLuk2d l;
    const CLuk2d pre(l);
    CUcitanFiler f(std::string((const char*)kLuk, sizeof kLuk));
    EXPECT_EQ(l.FromFiler(f), 0);
    // Checked apart from IsEqual, since comparisons with NaN are false and a tolerance test can
    // miss one.
    EXPECT_TRUE(std::isfinite(l.GetRadius()));
    EXPECT_TRUE(l.IsEqual(pre, tol));
}

TEST(Persistence2d, ArraysRefuseCountsTheRecordDoesNotHold)
{
    // Six numbers make one arc or one and a half segments, so a count of 3 is too many for both.
    // At 32 bytes a segment, 0x7fffffff elements come to about 64 GiB, a product that does not fit
    // in 32 bits.
    const struct
    {
        const char* name;
        CZapis tail;
    } cases[] = {
        {"negative count", CZapis().I(-1)},
        {"one element short", CZapis().I(3).D(1).D(2).D(3).D(4).D(5).D(6)},
        {"huge count", CZapis().I(0x7fffffff).D(1).D(2).D(3).D(4).D(5).D(6)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        OCArray<CDuz2d> duzi = Duzi();
        CUcitanFiler fd(CZapis().I(1).Bajtovi() + c.tail.Bajtovi());
        EXPECT_EQ(CDuz2d::NizDuziFromFiler(duzi, fd), 0);
        // The old elements must survive, so the array may not be emptied before the count is
        // accepted.
        EXPECT_EQ(duzi.GetSize(), 2);
        OCArray<CLuk2d> lukovi = Lukovi();
        CUcitanFiler fl(CZapis().I(1).Bajtovi() + c.tail.Bajtovi());
        EXPECT_EQ(CLuk2d::NizLukovaFromFiler(lukovi, fl), 0);
        EXPECT_EQ(lukovi.GetSize(), 2);
    }
}

TEST(Persistence2d, CollinearArcIsRefused)
{
    int err = 0;
    CLuk2d l(CTacka2d(5, 5), CTacka2d(6, 6), 0.5, err);
    const CLuk2d pre(l);
    // The middle point is about 7e-6 off the line through the ends, so points that are nearly in
    // line are refused too, not just those exactly on it.
    CUcitanFiler f(CZapis().I(1).D(0).D(0).D(2).D(2).D(1).D(1.00001).Bajtovi());
    EXPECT_EQ(l.FromFiler(f), 0);
    EXPECT_TRUE(l.IsEqual(pre, CToler(1e-12, 1e-12, 1e-12, nullptr)));
    // Centre and length are compared as well as the arc itself, so a refused read may not leave
    // values worked out from the new points.
    EXPECT_TRUE(Blizu(l.GetCentar(), pre.GetCentar().GetX(), pre.GetCentar().GetY()));
    EXPECT_NEAR(l.Duzina(), pre.Duzina(), 1e-12);
}

TEST(Persistence2d, SegmentDrawingRecords)
{
    const CDuz2d d(CTacka2d(1, -2), CTacka2d(3, 4));
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, d.WriteToDWG(&dwg));
    const std::vector<BYTE> bytes = dwg.bytes();
    // The segment's version, then each vertex with its own version.
    ASSERT_EQ(bytes.size(), 2u + 2 * (2 + 2 * 8u));
    // Offsets follow from the sizes: the segment's version at 0, the first vertex's at 2, its
    // coordinates from 4 to 19, and the second vertex's version at 20.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[20], 1);
    {
        AcDbDwgFiler old;
        ASSERT_EQ(Acad::eOk, d.WriteToDWG2005(&old));
        EXPECT_EQ(old.bytes(), bytes);
        CPrebacivacFileraNaFormat2005 format2005;
        AcDbDwgFiler switched;
        ASSERT_EQ(Acad::eOk, d.WriteToDWG(&switched));
        EXPECT_EQ(switched.bytes(), bytes);
    }
    CDuz2d procitana;
    AcDbDwgFiler in(bytes);
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDWG(&in));
    EXPECT_TRUE(procitana.IsEqual(d, tol));
    EXPECT_NEAR(procitana.Duzina(), d.Duzina(), 1e-12);

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, d.WriteToDXF(&dxf));
    auto const& grupe = dxf.groups();
    // The segment's version comes first, then a version and two coordinates for each vertex, which
    // makes group 6 the y of the second vertex.
    const short kodovi[] = {70, 70, 40, 40, 70, 40, 40};
    ASSERT_EQ(grupe.size(), std::size(kodovi));
    for (size_t i = 0; i < grupe.size(); ++i)
        EXPECT_EQ(grupe[i].code, kodovi[i]);
    EXPECT_EQ(grupe[6].real[0], 4);
    AcDbDxfFiler dxfIn(grupe);
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDXF(&dxfIn));
    EXPECT_TRUE(procitana.IsEqual(d, tol));

    // Refused records leave the segment as it was: another class version, a vertex of another
    // version, a record cut in its second vertex.
    std::vector<BYTE> verzija2 = bytes, tacka2 = bytes, kratak(bytes.begin(), bytes.end() - 4);
    verzija2[0] = 2;
    // This version is met after the first vertex has been read in full. The segment must still
    // keep both old vertices, so the reader may not store the first one before the second is
    // accepted.
    tacka2[20] = 2;
    const struct
    {
        std::vector<BYTE> const& b;
        Acad::ErrorStatus es;
    } odbijeni[] = {{verzija2, Acad::eMakeMeProxy}, {tacka2, Acad::eMakeMeProxy}, {kratak, Acad::eEndOfFile}};
    for (auto const& o : odbijeni)
    {
        CDuz2d s(CTacka2d(5, 5), CTacka2d(6, 6));
        AcDbDwgFiler f(o.b);
        EXPECT_EQ(s.ReadFromDWG(&f), o.es);
        EXPECT_TRUE(s.IsEqual(CDuz2d(CTacka2d(5, 5), CTacka2d(6, 6)), tol));
    }
    // auto drops the reference, so this is a copy and the change below does not reach the groups
    // of the written record.
    auto dxfVerzija2 = grupe;
    dxfVerzija2[0].integer = 2;
    CDuz2d s(CTacka2d(5, 5), CTacka2d(6, 6));
    AcDbDxfFiler f(dxfVerzija2);
    EXPECT_EQ(s.ReadFromDXF(&f), Acad::eMakeMeProxy);
    EXPECT_TRUE(Blizu(s.GetTeme1(), 5, 5));
}
} // namespace

} // namespace Persistence2dTests
