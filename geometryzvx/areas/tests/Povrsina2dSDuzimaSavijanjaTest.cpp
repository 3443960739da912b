/*
 * Checks an area that carries a list of bend lines: comparison, translation, clearing, moving, and
 * the records written to filers and drawings. SaSavijanjem builds the sample, a square with one
 * hole plus the lines asked for, and the tests compare against fresh samples or a separate copy.
 * Area and lines have to travel together through each operation. A read either replaces the whole
 * object or leaves it as it was, which is why the targets of the reads in the filer and refusal
 * tests start out with content of their own.
 */
#include "coresvc/FilerUser.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"
#include "testkit/Zapis.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Povrsina2dSDuzimaSavijanjaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The lines are stored in the order given, and the tests rely on it: both the comparison and the
// bytes written depend on that order.
CPovrsina2dSDuzimaSavijanja SaSavijanjem(std::vector<CDuz2d> const& duzi)
{
    CPovrsina2dSDuzimaSavijanja p;
    p.PostaviPovrsinu2d(Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4)}));
    CArray<CDuz2d, CDuz2d const&> niz;
    for (auto const& d : duzi)
        niz.Add(d);
    p.PostaviNizDuzijSavijanja2d(niz);
    return p;
}

// One line runs across at y = 5 and the other up at x = 5, so swapping them or leaving one out
// gives a different list.
const CDuz2d d1(CTacka2d(0, 5), CTacka2d(10, 5)), d2(CTacka2d(5, 0), CTacka2d(5, 10));
} // namespace

TEST(Povrsina2dSDuzimaSavijanja, Equality)
{
    const CPovrsina2dSDuzimaSavijanja a = SaSavijanjem({d1, d2});
    const struct
    {
        const char* ime;
        CPovrsina2dSDuzimaSavijanja b;
        int jednaki;
    } slucajevi[] = {
        {"the same", SaSavijanjem({d1, d2}), 1},
        {"bend lines in another order", SaSavijanjem({d2, d1}), 0},
        {"one bend line less", SaSavijanjem({d1}), 0},
        {"another area",
         []
         {
             // Starts from the same two lines and takes away just the hole, so that the area alone
             // makes the difference.
             CPovrsina2dSDuzimaSavijanja p = SaSavijanjem({d1, d2});
             p.DajPovrsinu2dP().BrisiSveRupe();
             return p;
         }(),
         0},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.jednaki, a == s.b) << s.ime;
        EXPECT_EQ(!s.jednaki, a != s.b) << s.ime;
        // The comparison with a tolerance must agree with the operators on each row, the order of
        // the lines included.
        EXPECT_EQ(s.jednaki, CPovrsina2dSDuzimaSavijanja::Jednake(a, s.b, tol)) << s.ime;
    }
    EXPECT_EQ(1, a == a);
}

TEST(Povrsina2dSDuzimaSavijanja, TransformisiIBrisiSve)
{
    CPovrsina2dSDuzimaSavijanja p = SaSavijanjem({d1});
    CTransform2d t;
    t.Transliraj(CVektor2d(3, 4));
    p.Transformisi(t);
    EXPECT_TRUE(Gabarit(p.DajPovrsinu2d(), 3, 4, 13, 14));
    // The hole's first node (2, 2) goes to (5, 6) and the start (0, 5) of the bend line to (3, 9):
    // one call moves contour, holes and lines by the same vector.
    EXPECT_TRUE(Blizu(p.DajPovrsinu2d().GetRupu(0)->GetCvor(0), 5, 6));
    EXPECT_TRUE(Blizu(p.DajNizDuzijSavijanja2d()[0].GetTeme1(), 3, 9));
    p.BrisiSve();
    // The contour can still be reached after clearing; it is an outline with no nodes, not a null
    // pointer.
    EXPECT_EQ(0, p.DajPovrsinu2d().GetKontura()->BrojCvorova());
    EXPECT_EQ(0, p.DajPovrsinu2d().BrojRupa());
    EXPECT_EQ(0, p.DajNizDuzijSavijanja2d().GetSize());
}

// A move carries the contour, the holes and the bend lines, and leaves the source empty; the
// area alone moves the same way. A move onto itself changes nothing.
TEST(Povrsina2dSDuzimaSavijanja, Move)
{
    // Standard containers such as std::vector move their elements when they grow only if the move
    // cannot throw, and otherwise copy those that can be copied. Losing noexcept would change that
    // without any error, so it is fixed here at compile time.
    static_assert(std::is_nothrow_move_constructible_v<CPovrsina2dSDuzimaSavijanja>);
    static_assert(std::is_nothrow_move_assignable_v<CPovrsina2dSDuzimaSavijanja>);
    static_assert(std::is_nothrow_move_constructible_v<CPovrsina2d>);
    static_assert(std::is_nothrow_move_assignable_v<CPovrsina2d>);
    // Built on its own and never moved from, so it stays a valid reference for all the comparisons
    // below.
    const CPovrsina2dSDuzimaSavijanja kopija = SaSavijanjem({d1, d2});
    auto jePrazna = [](CPovrsina2dSDuzimaSavijanja const& p, const char* kako)
    {
        EXPECT_EQ(0, p.DajPovrsinu2d().GetKontura()->BrojCvorova()) << kako;
        EXPECT_EQ(0, p.DajPovrsinu2d().BrojRupa()) << kako;
        EXPECT_EQ(0, p.DajNizDuzijSavijanja2d().GetSize()) << kako;
    };
    CPovrsina2dSDuzimaSavijanja izvor = SaSavijanjem({d1, d2});
    CPovrsina2dSDuzimaSavijanja p(std::move(izvor));
    EXPECT_EQ(1, p == kopija);
    jePrazna(izvor, "moved from");
    // An emptied source can be filled again and used like a new object.
    izvor.PostaviPovrsinu2d(Oblast(Pravougaonik(0, 0, 1, 1)));
    EXPECT_TRUE(Gabarit(izvor.DajPovrsinu2d(), 0, 0, 1, 1));

    CPovrsina2dSDuzimaSavijanja q = SaSavijanjem({d2});
    // The target gets two holes and another line first, so that the comparison with kopija fails
    // if the assignment leaves any old content behind.
    q.DajPovrsinu2dP().DodajRupu(Pravougaonik(6, 6, 8, 8));
    q = std::move(p);
    EXPECT_EQ(1, q == kopija);
    jePrazna(p, "assigned from");
    // The reference makes source and target the same object. An assignment that emptied its source
    // after taking the content over would lose everything here.
    CPovrsina2dSDuzimaSavijanja& isti = q;
    q = std::move(isti);
    EXPECT_EQ(1, q == kopija);

    CPovrsina2d a = kopija.DajPovrsinu2d();
    CPovrsina2d b(std::move(a));
    EXPECT_EQ(1, b == kopija.DajPovrsinu2d());
    EXPECT_EQ(0, a.GetKontura()->BrojCvorova());
    EXPECT_EQ(0, a.BrojRupa());
    CPovrsina2d c = Oblast(Pravougaonik(0, 0, 1, 1), {Pravougaonik(0.2, 0.2, 0.4, 0.4)});
    c = std::move(b);
    EXPECT_EQ(1, c == kopija.DajPovrsinu2d());
    EXPECT_EQ(0, b.BrojRupa());
    CPovrsina2d& ista = c;
    c = std::move(ista);
    EXPECT_EQ(1, c == kopija.DajPovrsinu2d());
}

// The 2005 forms hold the whole object in filers and drawings alike, and read back.
TEST(Povrsina2dSDuzimaSavijanja, Persistence)
{
    const CPovrsina2dSDuzimaSavijanja p = SaSavijanjem({d1, d2});
    const std::string bajtovi = Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler(f)); });
    // The record is the version 1, the area, the number of lines and then the lines in order.
    // Building it from its parts fixes the layout, which stored data depends on.
    EXPECT_EQ(CZapis().I(1).Bajtovi() + Slika([&](AFiler& f) { p.DajPovrsinu2d().ToFiler(f); }) +
                  CZapis().I(2).Bajtovi() + Slika([&](AFiler& f) { d1.ToFiler(f); }) +
                  Slika([&](AFiler& f) { d2.ToFiler(f); }),
              bajtovi);
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, p.WriteToDWG(&dwg));
    {
        // The inner block limits the life of this object; the records written while it lives must
        // match, byte for byte, those written before it.
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(bajtovi, Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler(f)); }));
        AcDbDwgFiler old;
        ASSERT_EQ(Acad::eOk, p.WriteToDWG(&old));
        EXPECT_EQ(dwg.bytes(), old.bytes());
    }
    EXPECT_EQ(bajtovi, Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler2005(f)); }));

    // The target already holds d2, so a read that appended its lines would end with three and fail
    // the comparison.
    CPovrsina2dSDuzimaSavijanja izFilera = SaSavijanjem({d2});
    CUcitanFiler f(bajtovi);
    ASSERT_EQ(1, izFilera.FromFiler(f));
    EXPECT_EQ(1, izFilera == p);

    CPovrsina2dSDuzimaSavijanja izDwg;
    AcDbDwgFiler in(dwg.bytes());
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&in));
    EXPECT_EQ(1, izDwg == p);

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, p.WriteToDXF(&dxf));
    AcDbDxfFiler dxfIn(dxf.groups());
    CPovrsina2dSDuzimaSavijanja izDxf;
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_EQ(1, izDxf == p);
}

// A record that cannot be read whole leaves the object as it was.
TEST(Povrsina2dSDuzimaSavijanja, RefusedRecords)
{
    const CPovrsina2dSDuzimaSavijanja p = SaSavijanjem({d1, d2});
    const std::string cela = Slika([&](AFiler& f) { p.ToFiler(f); });
    const std::string povrsina = Slika([&](AFiler& f) { p.DajPovrsinu2d().ToFiler(f); });
    const struct
    {
        const char* ime;
        std::string bajtovi;
        // Whether the read puts up a message box: one for the foreign version, none for the
        // damaged records.
        bool upozorenje;
    } slucajevi[] = {
        {"version 2", CZapis().I(2).Bajtovi() + cela.substr(4), true},
        {"negative count", CZapis().I(1).Bajtovi() + povrsina + CZapis().I(-1).Bajtovi(), false},
        {"cut short in a bend line", cela.substr(0, cela.size() - 3), false},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina2dSDuzimaSavijanja q = SaSavijanjem({d2});
        os::ClearMessageBoxLog();
        // The answer is queued before the read for the row that shows a box. The other rows do not
        // need it, so it is cleared at the end of each pass and cannot reach the next.
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler f(s.bajtovi);
        EXPECT_EQ(0, q.FromFiler(f)) << s.ime;
        // In the record cut short, the area and the first line can still be read before the end is
        // met. None of that may stay in q.
        EXPECT_EQ(1, q == SaSavijanjem({d2})) << s.ime;
        EXPECT_EQ(s.upozorenje ? 1u : 0u, os::MessageBoxLog().size()) << s.ime;
        os::ClearMessageBoxAnswers();
    }
    os::ClearMessageBoxLog();

    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, p.WriteToDWG(&dwg));
    std::vector<BYTE> verzija2 = dwg.bytes(), kratka(dwg.bytes().begin(), dwg.bytes().end() - 3),
                      negativan = dwg.bytes();
    verzija2[0] = 2;
    {
        AcDbDwgFiler povrsinaDwg;
        ASSERT_EQ(Acad::eOk, p.DajPovrsinu2d().WriteToDWG(&povrsinaDwg));
        // In a drawing the version takes two bytes, against four in a filer, and the area follows
        // it. That puts the count of lines at 2 + the length of the area record, and four bytes of
        // 0xff there read as -1.
        std::fill_n(negativan.begin() + 2 + povrsinaDwg.bytes().size(), 4, 0xff);
    }
    const struct
    {
        std::vector<BYTE> const& b;
        // Each kind of damage has its own status: a foreign version asks the host to keep the
        // object as a proxy, a short record reports the end of the file, and a negative count is
        // invalid input.
        Acad::ErrorStatus es;
    } crtezi[] = {
        {verzija2, Acad::eMakeMeProxy}, {kratka, Acad::eEndOfFile}, {negativan, Acad::eInvalidInput}};
    for (auto const& c : crtezi)
    {
        CPovrsina2dSDuzimaSavijanja q = SaSavijanjem({d2});
        AcDbDwgFiler f(c.b);
        EXPECT_EQ(c.es, q.ReadFromDWG(&f));
        EXPECT_EQ(1, q == SaSavijanjem({d2}));
    }
}

} // namespace Povrsina2dSDuzimaSavijanjaTests
