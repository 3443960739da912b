// Bar lines and corner crosses: defaults, setters with side effects, the equality that decides
// whether a remembered arrangement still fits, and ownership of the segments.
#include "cmdsections/kernel/LinijaArm.h"
#include "cmdsections/kernel/UgaoniKrstic.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// For the links to other lines, crosses and the symmetric line, -1 means none, because 0 is
// already a usable index.
TEST(LinijaArm, NewLineHasOneRowNoBarsNoLinksAndDefaultFlags)
{
    CLinijaArm l;
    EXPECT_EQ(1, l.GetRedova());
    EXPECT_EQ(0.0, l.GetRazmakRedova());
    EXPECT_EQ(0, l.GetSipkiURedu());
    EXPECT_EQ(-1, l.GetZavisnaPocetak());
    EXPECT_EQ(-1, l.GetZavisnaKraj());
    EXPECT_EQ(-1, l.GetKrsticPocetka());
    EXPECT_EQ(-1, l.GetKrsticKraja());
    EXPECT_EQ(-1, l.GetSimetricna());
    EXPECT_EQ(0, l.GetGrupa());
    EXPECT_EQ(0x10 | 0x20 | 0x100, l.GetFlags());
    EXPECT_EQ(nullptr, l.GetSegment());
    EXPECT_EQ(nullptr, l.GetKrakPre());
    EXPECT_EQ(nullptr, l.GetKrakPosle());
}

TEST(LinijaArm, OneRowClearsSpacingAndDependencyFlagNeedsAnIndex)
{
    CLinijaArm l;
    l.SetRedova(3);
    l.SetRazmakRedova(4.5);
    // Going from 3 rows to 2 keeps the spacing of 4.5; only a single row, which has nothing to
    // space, resets it to 0.
    l.SetRedova(2);
    EXPECT_EQ(4.5, l.GetRazmakRedova());
    l.SetRedova(1);
    EXPECT_EQ(0.0, l.GetRazmakRedova());

    struct Slucaj
    {
        int linija;
        bool odPocetka;
        bool flag;
    };
    // The flag is kept only with an index of 0 or more: -1 with true ends as false, 0 with true
    // stays true. A test for a nonzero index would get both wrong.
    for (Slucaj s : {Slucaj{-1, true, false}, Slucaj{-1, false, false}, Slucaj{0, true, true},
                     Slucaj{0, false, false}, Slucaj{5, true, true}})
    {
        CLinijaArm a;
        a.SetZavisnaPocetak(2, true); // a previous true must not survive
        a.SetZavisnaPocetak(s.linija, s.odPocetka);
        EXPECT_EQ(s.linija, a.GetZavisnaPocetak());
        EXPECT_EQ(s.flag, a.PocetakOdPocetka()) << s.linija << " " << s.odPocetka;
        a.SetZavisnaKraj(2, true);
        a.SetZavisnaKraj(s.linija, s.odPocetka);
        EXPECT_EQ(s.flag, a.KrajOdPocetka()) << s.linija << " " << s.odPocetka;
        EXPECT_EQ(s.flag, a.PocetakOdPocetka());
    }
}

// Flags, links, group and the presence of legs count; row and bar numbers and coordinates do not.
// That lets an arrangement changed only in its counts still match the line it was made for.
TEST(LinijaArm, EqualityIgnoresCountsTemplateDirectionAndGeometry)
{
    CLinijaArm osnova;
    // The base line has a first leg and no second one. Moving the first therefore changes geometry
    // only and keeps the lines equal, while adding the second changes which legs exist and makes
    // them differ.
    osnova.SetKrakPre(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)));
    using Izmena = std::function<void(CLinijaArm&)>;
    std::pair<Izmena, bool> const slucajevi[] = {
        {[](CLinijaArm& l) { l.SetRedova(3); }, true},
        {[](CLinijaArm& l) { l.SetRazmakRedova(7); }, true},
        {[](CLinijaArm& l) { l.SetSipkiURedu(4); }, true},
        {[](CLinijaArm& l) { l.SetSmerSablona(false); }, true},
        {[](CLinijaArm& l) { l.SetSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(9, 9))); }, true},
        {[](CLinijaArm& l) { l.SetKrakPre(CDuz2d(CTacka2d(5, 5), CTacka2d(6, 0))); }, true},
        {[](CLinijaArm& l) { l.SetVlasnikPocetka(true); }, false},
        {[](CLinijaArm& l) { l.SetVlasnikKraja(true); }, false},
        {[](CLinijaArm& l) { l.SetUnutraPlus(false); }, false},
        {[](CLinijaArm& l) { l.SetRedoviIzmenljivi(false); }, false},
        {[](CLinijaArm& l) { l.SetPocetakZavisan(true); }, false},
        {[](CLinijaArm& l) { l.SetKrajZavisan(true); }, false},
        {[](CLinijaArm& l) { l.SetZavisnaPocetak(1, false); }, false},
        {[](CLinijaArm& l) { l.SetZavisnaKraj(1, false); }, false},
        {[](CLinijaArm& l) { l.SetKrsticPocetka(0); }, false},
        {[](CLinijaArm& l) { l.SetKrsticKraja(0); }, false},
        {[](CLinijaArm& l) { l.SetSimetricna(2); }, false},
        {[](CLinijaArm& l) { l.SetGrupa(1); }, false},
        {[](CLinijaArm& l) { l.SetKrakPosle(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 1))); }, false},
    };
    int i = 0;
    for (auto const& [izmena, jednake] : slucajevi)
    {
        // Each case starts from a new copy, so one change at a time is judged, and both operand
        // orders are compared to show that equality is symmetric.
        CLinijaArm l(osnova);
        izmena(l);
        EXPECT_EQ(jednake, l == osnova) << "case " << i;
        EXPECT_EQ(jednake, osnova == l) << "case " << i;
        ++i;
    }
}

// A copy and an assignment carry every value of the line and their own legs.
TEST(LinijaArm, CopiesCarryEveryValueAndBothLegs)
{
    CLinijaArm a;
    a.SetSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(20, 0)));
    a.SetKrakPre(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 30)));
    a.SetKrakPosle(CDuz2d(CTacka2d(20, 0), CTacka2d(20, 30)));
    // The numbers from here on are all different, and the two dependency flags are opposite, so a
    // copy that mixes up two fields would be noticed.
    a.SetRedova(3);
    a.SetRazmakRedova(4.5);
    a.SetSipkiURedu(5);
    a.SetZavisnaPocetak(2, true);
    a.SetZavisnaKraj(4, false);
    a.SetKrsticPocetka(6);
    a.SetKrsticKraja(7);
    a.SetSimetricna(8);
    a.SetGrupa(9);
    a.SetUnutraPlus(true);
    a.SetVlasnikKraja(true);
    CLinijaArm b(a), c;
    c = a;
    for (CLinijaArm const* l : {&b, &c})
    {
        EXPECT_EQ(3, l->GetRedova());
        EXPECT_DOUBLE_EQ(4.5, l->GetRazmakRedova());
        EXPECT_EQ(5, l->GetSipkiURedu());
        EXPECT_EQ(2, l->GetZavisnaPocetak());
        EXPECT_EQ(4, l->GetZavisnaKraj());
        EXPECT_EQ(6, l->GetKrsticPocetka());
        EXPECT_EQ(7, l->GetKrsticKraja());
        EXPECT_EQ(8, l->GetSimetricna());
        EXPECT_EQ(9, l->GetGrupa());
        EXPECT_EQ(a.GetFlags(), l->GetFlags());
        EXPECT_TRUE(l->PocetakOdPocetka());
        EXPECT_FALSE(l->KrajOdPocetka());
        ASSERT_NE(nullptr, l->GetSegment());
        ASSERT_NE(nullptr, l->GetKrakPre());
        ASSERT_NE(nullptr, l->GetKrakPosle());
        // Different addresses with equal end points below: the legs are cloned, not shared.
        EXPECT_NE(a.GetKrakPre(), l->GetKrakPre());
        EXPECT_NE(a.GetKrakPosle(), l->GetKrakPosle());
        EXPECT_TRUE(l->GetKrakPre()->GetTeme2().IsEqual(CTacka2d(0, 30), CToler()));
        EXPECT_TRUE(l->GetKrakPosle()->GetTeme2().IsEqual(CTacka2d(20, 30), CToler()));
        EXPECT_TRUE(*l == a);
    }
    // A line without legs copies none.
    CLinijaArm bez;
    bez.SetSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)));
    // At this point c still holds the legs copied from a, so the assignment has to remove them and
    // not merely skip the missing ones.
    c = bez;
    EXPECT_EQ(nullptr, c.GetKrakPre());
    EXPECT_EQ(nullptr, c.GetKrakPosle());
    EXPECT_TRUE(c == bez);
}

TEST(LinijaArm, CopiesOwnTheirSegmentsAndSelfAssignmentKeepsThem)
{
    CLinijaArm a;
    int status = -1;
    // An arc through three points on a circle of radius 10. The status starts at -1, so the 0
    // checked next must come from the constructor.
    CLuk2d luk(CTacka2d(10, 0), CTacka2d(0, 10), CTacka2d(-10, 0), status);
    ASSERT_EQ(0, status);
    a.SetSegment(luk);
    a.SetKrakPre(CDuz2d(CTacka2d(10, 0), CTacka2d(10, -5)));
    a.SetKrakPosle(CDuz2d(CTacka2d(-10, 0), CTacka2d(-10, -5)));
    a.SetRedova(2);

    CLinijaArm b(a);
    ASSERT_NE(nullptr, b.GetSegment());
    EXPECT_NE(a.GetSegment(), b.GetSegment());
    EXPECT_EQ(CSegment2d::SG_LUK2D, b.GetSegment()->tip());
    EXPECT_NE(a.GetKrakPre(), b.GetKrakPre());
    EXPECT_EQ(2, b.GetRedova());

    CLinijaArm c;
    // Gives c a straight segment first, so the assignment has to replace a segment of another type
    // and not just fill an empty place.
    c.SetSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 1)));
    c = a;
    ASSERT_NE(nullptr, c.GetSegment());
    EXPECT_EQ(CSegment2d::SG_LUK2D, c.GetSegment()->tip());
    a = CLinijaArm(); // the copies outlive the original's segments
    EXPECT_TRUE(c.GetKrakPosle()->GetTeme2().IsEqual(CTacka2d(-10, -5), CToler()));

    // Self-assignment must keep the very same object. Freeing the old segment before cloning it
    // would read released memory, and the pointer comparison also rules out a needless new clone.
    CSegment2d const* prije = c.GetSegment();
    CLinijaArm& ref = c;
    c = ref;
    EXPECT_EQ(prije, c.GetSegment());
    EXPECT_EQ(CSegment2d::SG_LUK2D, c.GetSegment()->tip());

    c.SetSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(3, 0)));
    EXPECT_EQ(CSegment2d::SG_DUZ2D, c.GetSegment()->tip());
    EXPECT_NEAR(3.0, c.GetSegment()->Duzina(), 1e-12);
}

// Two crosses are equal if they stand at the same place of the stirrups, whatever bar they hold: a
// and b differ in point and in size, 12 against 25, and still match.
TEST(UgaoniKrstic, EqualityComparesOnlyTheStirrupPlace)
{
    CUgaoniKrstic a;
    EXPECT_EQ(-1, a.GetUzengija());
    EXPECT_EQ(0.0, a.GetFi());
    a.InitCvor(0, 3);
    a.SetSipka(CTacka2d(1, 2), 12);
    CUgaoniKrstic b;
    b.InitPresek(4, 5, 6, 7);
    // Each of the two Init methods resets the fields of the other, so a cross describes either a
    // corner or a crossing, never both. Here the segment and second stirrup set by InitPresek
    // return to -1.
    b.InitCvor(0, 3); // clears the crossing's fields
    b.SetSipka(CTacka2d(8, 9), 25);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(-1, b.GetSegment());
    EXPECT_EQ(-1, b.GetUzengija2());

    CUgaoniKrstic c;
    c.InitCvor(0, 3);
    // The reverse direction: the corner index returns to -1, so c no longer equals a.
    c.InitPresek(0, 1, 1, 2);
    EXPECT_EQ(-1, c.GetCvor());
    EXPECT_FALSE(c == a);
    CUgaoniKrstic d;
    // Differs from c in the last argument alone, which is enough to make the two unequal.
    d.InitPresek(0, 1, 1, 3);
    EXPECT_FALSE(c == d);
    d.InitPresek(0, 1, 1, 2);
    EXPECT_TRUE(c == d);
    // A copy must carry the point and size as well, which equality would not reveal, so they are
    // read back directly.
    CUgaoniKrstic e = b;
    EXPECT_TRUE(e.GetTacka().IsEqual(CTacka2d(8, 9), CToler()));
    EXPECT_EQ(25.0, e.GetFi());
}
