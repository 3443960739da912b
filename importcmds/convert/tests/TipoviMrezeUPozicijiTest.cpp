// The tally of mesh kinds of a mesh position: adding a sheet and comparing two tallies.
#include "entitystore/KarakteristikeMreze.h"
#include "importcmds/convert/TipoviMrezeUPoziciji.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Checks the tally of a mesh position: three slots, each pairing a kind with its sheet count. Tip
// builds a kind with equal bars in both directions, and its defaults give Q1 to Q9 one sheet size,
// so they differ by name alone. STalija points at those constants and feeds the comparison, where
// null marks an absent kind. STalijaV holds its kinds by value, because adding a sheet writes into
// the slots and counts passed to it.
CKarakteristikeMreze Tip(const wchar_t* naziv, double b = 2.15, double l = 6.0, double precnik = 0.008)
{
    CKarakteristikeMreze k(naziv, b, l, 0.3, 0.3);
    k.SetSipke1(precnik, 0.15);
    k.SetSipke2(precnik, 0.15);
    return k;
}

const CKarakteristikeMreze Q1 = Tip(L"Q1"), Q2 = Tip(L"Q2"), Q3 = Tip(L"Q3"), Q9 = Tip(L"Q9");

struct STalija
{
    const CKarakteristikeMreze* t[3];
    int k[3];
};

TEST(IsteMrezeUPozicijiTest, SameKindsWithSameCountsInAnyOrder)
{
    struct SSlucaj
    {
        const char* opis;
        STalija a, b;
        bool iste;
    };
    // Totals alone do not settle equality: 2 + 2 and 3 + 1 both make 4 sheets but must differ,
    // while 3 of Q1 and 1 of Q2 match in either slot order.
    const std::vector<SSlucaj> slucajevi = {
        {"order does not matter", {{&Q1, &Q2, nullptr}, {3, 1, 0}}, {{&Q2, &Q1, nullptr}, {1, 3, 0}}, true},
        {"three kinds in another order", {{&Q1, &Q2, &Q3}, {1, 1, 1}}, {{&Q3, &Q1, &Q2}, {1, 1, 1}}, true},
        {"equal totals, other split",
         {{&Q1, &Q2, nullptr}, {2, 2, 0}},
         {{&Q1, &Q2, nullptr}, {3, 1, 0}},
         false},
        {"other totals", {{&Q1, nullptr, nullptr}, {2, 0, 0}}, {{&Q1, nullptr, nullptr}, {3, 0, 0}}, false},
        {"other kind, same count",
         {{&Q1, nullptr, nullptr}, {1, 0, 0}},
         {{&Q2, nullptr, nullptr}, {1, 0, 0}},
         false},
        {"same names compare equal",
         {{&Q1, &Q2, nullptr}, {1, 1, 0}},
         {{&Q2, &Q1, nullptr}, {1, 1, 0}},
         true},
        // A present kind with count 0 differs from an absent one: callers pass null for it.
        {"empty slot as a kind",
         {{&Q1, &Q9, nullptr}, {2, 0, 0}},
         {{&Q1, nullptr, nullptr}, {2, 0, 0}},
         false},
        {"empty slot read as null",
         {{&Q1, nullptr, nullptr}, {2, 0, 0}},
         {{&Q1, nullptr, nullptr}, {2, 0, 0}},
         true},
    };
    // Each pair is compared both ways round, so a kind found only in the second tally counts as
    // much as one found only in the first.
    for (const SSlucaj& s : slucajevi)
    {
        EXPECT_EQ(s.iste, IsteMrezeUPoziciji(s.a.t[0], s.a.k[0], s.a.t[1], s.a.k[1], s.a.t[2], s.a.k[2],
                                             s.b.t[0], s.b.k[0], s.b.t[1], s.b.k[1], s.b.t[2], s.b.k[2]))
            << s.opis;
        EXPECT_EQ(s.iste, IsteMrezeUPoziciji(s.b.t[0], s.b.k[0], s.b.t[1], s.b.k[1], s.b.t[2], s.b.k[2],
                                             s.a.t[0], s.a.k[0], s.a.t[1], s.a.k[1], s.a.t[2], s.a.k[2]))
            << s.opis << " (swapped)";
    }
}

struct STalijaV
{
    CKarakteristikeMreze t[3];
    int k[3];
    bool Dodaj(const CKarakteristikeMreze& nova)
    {
        return DodajTipMrezeUPoziciju(t[0], k[0], t[1], k[1], t[2], k[2], nova);
    }
};

TEST(DodajTipMrezeUPozicijiTest, EqualKindsCountUpNewOnesTakeFreeSlots)
{
    // A default kind with count 0 is a free slot. The counts go from 1, 0, 0 to 2, 0, 0 with Q1,
    // then 2, 1, 0 and 2, 1, 1 as Q2 and Q3 take slots, and end at 2, 2, 2.
    STalijaV t{{Q1, {}, {}}, {1, 0, 0}};
    EXPECT_TRUE(t.Dodaj(Q1));
    EXPECT_EQ(2, t.k[0]);
    EXPECT_TRUE(t.Dodaj(Q2));
    EXPECT_TRUE(t.Dodaj(Q3));
    EXPECT_TRUE(t.Dodaj(Q2));
    EXPECT_TRUE(t.Dodaj(Q3));
    EXPECT_TRUE(t.t[1] == Q2);
    EXPECT_TRUE(t.t[2] == Q3);
    EXPECT_EQ((std::vector<int>{2, 2, 2}), (std::vector<int>{t.k[0], t.k[1], t.k[2]}));

    // A fourth kind finds no slot and changes nothing.
    const STalijaV pre = t;
    EXPECT_FALSE(t.Dodaj(Q9));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(pre.t[i] == t.t[i]);
        EXPECT_EQ(pre.k[i], t.k[i]);
    }
}

TEST(DodajTipMrezeUPozicijiTest, AnotherSheetSizeIsRefusedWithASlotFree)
{
    // The three sheets differ from Q1 in length, in width, and in length under the same name, so a
    // matching name does not excuse another size.
    for (const CKarakteristikeMreze& druga :
         {Tip(L"Q2", 2.15, 5.0), Tip(L"Q2", 2.0, 6.0), Tip(L"Q1", 2.15, 6.5)})
    {
        // A fresh tally each round keeps two slots free, so the refusal can only come from the
        // size.
        STalijaV t{{Q1, {}, {}}, {1, 0, 0}};
        EXPECT_FALSE(t.Dodaj(druga));
        EXPECT_EQ((std::vector<int>{1, 0, 0}), (std::vector<int>{t.k[0], t.k[1], t.k[2]}));
    }
    // Within the point tolerance the size is the same.
    STalijaV t{{Q1, {}, {}}, {1, 0, 0}};
    EXPECT_TRUE(t.Dodaj(Tip(L"Q2", 2.15 + 1e-6, 6.0)));
    EXPECT_EQ(1, t.k[1]);
}

TEST(DodajTipMrezeUPozicijiTest, AKindOfTheSameNameButOtherBarsIsAnotherKind)
{
    STalijaV t{{Q1, {}, {}}, {1, 0, 0}};
    // The sheet size matches, so the tally accepts it, but bars of 0.010 against 0.008 make it a
    // second kind: the counts become 1, 1, 0 and not 2, 0, 0.
    EXPECT_TRUE(t.Dodaj(Tip(L"Q1", 2.15, 6.0, 0.010)));
    EXPECT_EQ((std::vector<int>{1, 1, 0}), (std::vector<int>{t.k[0], t.k[1], t.k[2]}));
}
} // namespace
