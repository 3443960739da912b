/*
 * Checks how segments and arcs, and in one test other small geometry values, are stored and read
 * back, both as filer byte records and as DWG and DXF drawing data. Expected records are assembled
 * by hand and compared with what the classes write, then read into fresh objects. The rest deals
 * with failure: unknown versions, truncated data and full outputs must be reported, and a failed
 * read must leave the object as it was.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "testkit/Zapis.h"
#include "coresvc/OCArray.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Segment3dPersistenceTests
{
namespace
{
// Zero tolerances: a stored coordinate has to come back exactly, not merely close.
const CToler kTacno(0, 0, 0, nullptr);

// Three doubles, 24 bytes, with no version of their own.
std::string TackaZapis(CTacka const& p)
{
    return CZapis().D(p.GetX()).D(p.GetY()).D(p.GetZ()).Bajtovi();
}

TEST(Segment3dRecords, FilerLayouts)
{
    const CDuz d(CTacka(1, -2, 3), CTacka(4, 5, -6));
    const std::string duz = CZapis().I(1).Bajtovi() + TackaZapis(d.GetTeme1()) + TackaZapis(d.GetTeme2());
    // A 4-byte version and two points: 4 + 2 * 24 = 52.
    EXPECT_EQ(duz.size(), 52u);
    int err = 0;
    // The constructor takes start, middle, end, while the record puts the middle last. Mixing up
    // the two orders would give a different arc.
    const CLuk l(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0), err);
    // Start, end, then the middle.
    const std::string luk = CZapis().I(1).Bajtovi() + TackaZapis(CTacka(1, 0, 0)) +
                            TackaZapis(CTacka(-1, 0, 0)) + TackaZapis(CTacka(0, 1, 0));
    EXPECT_EQ(luk.size(), 76u);

    EXPECT_EQ(Slika([&](AFiler& f) { EXPECT_EQ(1, d.ToFiler(f)); }), duz);
    EXPECT_EQ(Slika([&](AFiler& f) { EXPECT_EQ(1, d.ToFiler2005(f)); }), duz);
    EXPECT_EQ(Slika([&](AFiler& f) { EXPECT_EQ(1, l.ToFiler(f)); }), luk);
    EXPECT_EQ(Slika([&](AFiler& f) { EXPECT_EQ(1, l.ToFiler2005(f)); }), luk);
    // Alive until the end of the test, so both writes below run under it; the bytes must not
    // change.
    CPrebacivacFileraNaFormat2005 format2005;
    EXPECT_EQ(Slika([&](AFiler& f) { d.ToFiler(f); }), duz);
    EXPECT_EQ(Slika([&](AFiler& f) { l.ToFiler(f); }), luk);
}

TEST(Segment3dRecords, ReadBack)
{
    const CDuz d(CTacka(1, -2, 3), CTacka(4, 5, -6));
    CDuz d2;
    CUcitanFiler fd(Slika([&](AFiler& f) { d.ToFiler(f); }));
    ASSERT_EQ(1, d2.FromFiler(fd));
    EXPECT_TRUE(d2.IsEqual(d, kTacno));
    // Checks a point computed from the ends as well, so that anything derived from them has to be
    // up to date after reading.
    EXPECT_TRUE(d2.Linear(0.5).IsEqual(d.Linear(0.5), kTacno));

    int err = 0;
    // Half a circle of radius 1 around (2, 0, 1).
    const CLuk l(CTacka(3, 0, 1), CTacka(2, 1, 1), CTacka(1, 0, 1), err);
    CLuk l2;
    CUcitanFiler fl(Slika([&](AFiler& f) { l.ToFiler(f); }));
    ASSERT_EQ(1, l2.FromFiler(fl));
    EXPECT_TRUE(l2.IsEqual(l, kTacno));
    // The record holds only three points, so the centre is computed again on reading and gets a
    // small tolerance instead of an exact match.
    EXPECT_TRUE(l2.GetCentar().IsEqual(CTacka(2, 0, 1), CToler(1e-12, 1e-12, 1e-12, nullptr)));
    EXPECT_NEAR(l2.Duzina(), l.Duzina(), 1e-12);
}

// A record that cannot be taken leaves the value as it was.
TEST(Segment3dRecords, RefusedRecordsChangeNothing)
{
    // Long enough for an arc; a segment uses only the first two points. All three lie on one line,
    // so no arc passes through them.
    const std::string tacke =
        TackaZapis(CTacka(1, 1, 1)) + TackaZapis(CTacka(2, 2, 2)) + TackaZapis(CTacka(3, 3, 3));
    const struct
    {
        const char* name;
        std::string bytes;
        // Whether reading the record brings up a message box; of these rows only the unknown
        // version does.
        bool warning;
    } cases[] = {
        {"version 2", CZapis().I(2).Bajtovi() + tacke, true},
        {"short record", CZapis().I(1).Bajtovi() + TackaZapis(CTacka(1, 1, 1)), false},
        {"no record", "", false},
        // Meaningful to the arc only: three collinear points.
        {"collinear points", CZapis().I(1).Bajtovi() + tacke, false},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied for each row because the number of boxes is counted below.
        os::ClearMessageBoxLog();
        CLuk l;
        const CLuk prije(l);
        // Queues an answer for the box that may appear. Even after IDYES the unknown version is
        // not read.
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler fl(c.bytes);
        EXPECT_EQ(0, l.FromFiler(fl));
        EXPECT_TRUE(l.IsEqual(prije, kTacno));
        EXPECT_TRUE(l.Linear(0.25).IsEqual(prije.Linear(0.25), kTacno));
        // Counted before the segment is read, since that read may log a box of its own.
        EXPECT_EQ(os::MessageBoxLog().size(), c.warning ? 1u : 0u);
        // For a segment these points are a valid record, so the refusal below does not apply.
        if (c.name == std::string("collinear points")) continue;

        CDuz d(CTacka(5, 5, 5), CTacka(6, 6, 6));
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler fd(c.bytes);
        EXPECT_EQ(0, d.FromFiler(fd));
        EXPECT_TRUE(d.IsEqual(CDuz(CTacka(5, 5, 5), CTacka(6, 6, 6)), kTacno));
    }
    os::ClearMessageBoxLog();
}

// A write that fails is reported, not taken for a stored value.
TEST(Segment3dRecords, FailedWritesGiveZero)
{
    OCArray<CTacka2d> niz;
    niz.Add(CTacka2d(1, 2));
    int err = 0;
    const CLuk luk(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0), err);
    const CToler tol(1, 2, 3, new CToler(4, 5, 6, nullptr));
    const struct
    {
        const char* name;
        std::function<int(AFiler&)> write;
        // The exact length of the complete record in bytes: it must just fit, and one byte less
        // must fail.
        LONG size;
    } cases[] = {
        {"segment", [](AFiler& f) { return CDuz().ToFiler(f); }, 52},
        {"arc", [&](AFiler& f) { return luk.ToFiler(f); }, 76},
        {"point", [](AFiler& f) { return CTacka(1, 2, 3).ToFiler(f); }, 28},
        {"tolerance", [&](AFiler& f) { return tol.ToFiler(f); }, 58},
        {"transformation", [](AFiler& f) { return CTransform().ToFiler(f); }, 4 + 4 + 12 * 8},
        {"2d point array", [&](AFiler& f) { return CTacka2d::NizTacakaToFiler(niz, f); }, 24},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Breaks the write at the very start, after four bytes and within the last value. The last
        // case matters most: a writer that ignores the result of its final write would still
        // return 1.
        for (LONG capacity : {LONG(0), LONG(4), c.size - 1})
        {
            CPunFiler f(capacity);
            EXPECT_EQ(0, c.write(f)) << capacity;
        }
        CPunFiler f(c.size);
        EXPECT_EQ(1, c.write(f));
        // The position reached confirms that the size in the row is the true length and not just a
        // sufficient one.
        EXPECT_EQ(f.GetEOF(), c.size);
    }
}

TEST(Segment3dRecords, DrawingRecords)
{
    const CDuz d(CTacka(1, -2, 3), CTacka(4, 5, -6));
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, d.WriteToDWG(&dwg));
    // The class version, then each point as a record of its own.
    ASSERT_EQ(dwg.bytes().size(), 2u + 2 * (2 + 24));
    EXPECT_EQ(dwg.bytes()[0], 1);
    // The version of the first point, right after the two bytes of the segment's own.
    EXPECT_EQ(dwg.bytes()[2], 1);
    {
        AcDbDwgFiler old;
        ASSERT_EQ(Acad::eOk, d.WriteToDWG2005(&old));
        EXPECT_EQ(old.bytes(), dwg.bytes());
    }
    CDuz procitana;
    AcDbDwgFiler in(dwg.bytes());
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDWG(&in));
    EXPECT_TRUE(procitana.IsEqual(d, kTacno));
    EXPECT_TRUE(procitana.Linear(0.5).IsEqual(d.Linear(0.5), kTacno));

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, d.WriteToDXF(&dxf));
    std::vector<short> kodovi;
    for (auto const& g : dxf.groups())
        kodovi.push_back(g.code);
    // Code 70 carries a version and 40 a coordinate: one version for the segment, then a version
    // and three coordinates for each point.
    EXPECT_EQ(kodovi, (std::vector<short>{70, 70, 40, 40, 40, 70, 40, 40, 40}));
    CDuz izDxf;
    AcDbDxfFiler dxfIn(dxf.groups());
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_TRUE(izDxf.IsEqual(d, kTacno));

    // Another class version is refused and so is a record cut short; the segment stays.
    std::vector<BYTE> verzija2 = dwg.bytes();
    verzija2[0] = 2;
    // Drops the last double, the z of the end point; removing the last DXF group does the same
    // there.
    std::vector<BYTE> kratak(dwg.bytes().begin(), dwg.bytes().end() - 8);
    std::vector<AcDbDxfFiler::SGroup> dxf2 = dxf.groups(), dxfKratak = dxf.groups();
    dxf2[0].integer = 2;
    dxfKratak.pop_back();
    const struct
    {
        const char* name;
        std::vector<BYTE> dwg;
        std::vector<AcDbDxfFiler::SGroup> dxf;
        // Both formats must report the same status for the same kind of damage.
        Acad::ErrorStatus status;
    } cases[] = {
        {"class version 2", verzija2, dxf2, Acad::eMakeMeProxy},
        {"end point cut short", kratak, dxfKratak, Acad::eEndOfFile},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Differs from the stored segment on purpose. In the truncated record the start point (1,
        // -2, 3) is still complete, so a reader that stored it before reaching the end point would
        // be caught.
        const CDuz prije(CTacka(7, 7, 7), CTacka(8, 8, 8));
        CDuz x(prije);
        AcDbDwgFiler dwgIn(c.dwg);
        EXPECT_EQ(c.status, x.ReadFromDWG(&dwgIn));
        EXPECT_TRUE(x.IsEqual(prije, kTacno));
        AcDbDxfFiler in2(c.dxf);
        EXPECT_EQ(c.status, x.ReadFromDXF(&in2));
        EXPECT_TRUE(x.IsEqual(prije, kTacno));
    }
}
} // namespace

} // namespace Segment3dPersistenceTests
