/*
 * Checks the plain data behind the tiling input without a drawing or database: the values a new
 * record starts with, the bending flags derived from a variant number, the packed segment key and
 * the comparison of edge data. The flag and comparison tests run through tables, with SCOPED_TRACE
 * naming the failing row. Row order matters for the flags, because one record is carried through
 * the whole table. The width test changes static defaults and has to put them back.
 */
#include "command/tiling/PodaciZaPoplSerSipki.h"

#include <gtest/gtest.h>

#include <cmath>

namespace PodaciZaPoplSerSipkiTests
{
namespace
{

TEST(PodaciZaPoplSerSipki, NewRecordTilesNothingWithCrossedDirections)
{
    CPodaciZaPoplSerSipki p;
    EXPECT_DOUBLE_EQ(M_PI / 2.0, p.m_Armatura1.m_dUgao);
    EXPECT_DOUBLE_EQ(0.0, p.m_Armatura2.m_dUgao);
    // A diameter of zero is what switches a direction off, so the crossed angles above have no
    // effect until a diameter is set.
    EXPECT_EQ(0.0, p.m_Armatura1.DajFi());
    EXPECT_EQ(0.0, p.m_Armatura2.DajFi());
    EXPECT_DOUBLE_EQ(0.01, p.m_dMetaraPoJedinici);
    EXPECT_DOUBLE_EQ(0.25, p.m_dDebljinaPloce);
    EXPECT_DOUBLE_EQ(0.02, p.m_dZastitniSloj);
    EXPECT_EQ(2, p.m_nPravacNagiba);
    EXPECT_EQ(2, p.m_nVezaUglova);
    EXPECT_EQ(-1, p.m_Armatura1.m_nBrojNepodeljenih);
    EXPECT_EQ(nullptr, p.m_pArmaturaProracuna);
    EXPECT_FALSE(p.m_bImaVarijabilne);
}

TEST(PodaciZaPoplSerSipki, EnumToFlagsFollowsTheVariantTable)
{
    struct Slucaj
    {
        int varijanta;
        bool a, b, c;
        int dole;
    };
    // 6 and -1 leave the flags as the row before them set them.
    const Slucaj slucajevi[] = {
        {0, false, false, false, 0}, {1, false, true, false, 1}, {2, true, false, false, 1},
        {3, false, false, false, 1}, {4, false, false, true, 1}, {5, true, false, false, 0},
        {6, true, false, false, 0},  {4, false, false, true, 1}, {-1, false, false, true, 1},
    };
    // Shared by all rows on purpose: with a fresh record per row, 6 and -1 could not show that the
    // earlier flags survive.
    CPodaciZaPoplSerSipki p;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.varijanta);
        p.m_nVarijantaPovijanja = s.varijanta;
        p.EnumToFlags();
        EXPECT_EQ(s.a, p.m_bPovijanjeA);
        EXPECT_EQ(s.b, p.m_bPovijanjeB);
        EXPECT_EQ(s.c, p.m_bPovijanjeC);
        EXPECT_EQ(s.dole, p.m_bPovijanjeDole);
    }

    // The pairs run in order on the same record: 7 keeps the 0 set by the first pair, then the 1
    // set by the third. The variant is still -1 here, so only the top flag is at stake.
    const int gore[][2] = {{0, 0}, {7, 0}, {1, 1}, {7, 1}};
    for (const auto& g : gore)
    {
        p.m_nPovGore = g[0];
        p.EnumToFlags();
        EXPECT_EQ(g[1], p.m_bPovijanjeGore) << g[0];
    }
}

TEST(PodaciZaPoplSerSipki, SegmentKeyJoinsContourAndSegment)
{
    // The contour index sits above the low 16 bits: 2 * 65536 + 3 = 131075.
    EXPECT_EQ(131075ul, CPodaciZaPoplSerSipki::KljucSegmenta(2, 3));
    EXPECT_EQ(0ul, CPodaciZaPoplSerSipki::KljucSegmenta(0, 0));
}

TEST(PodaciSegmentaOblArm, ComparisonsLeaveOutOffsetOnlyWhereAsked)
{
    const CPodaciSegmentaOblArm a;
    struct Slucaj
    {
        const char* ime;
        void (*promena)(CPodaciSegmentaOblArm&);
        bool jednaki, bezOfseta;
    };
    // Each row changes one field of a default record. The second comparison ignores
    // m_bBezKonstruktivne as well as the offset, and lengths differing by 1e-12 count as equal in
    // both.
    const Slucaj slucajevi[] = {
        {"offset", [](CPodaciSegmentaOblArm& s) { s.m_dOfset = 0.05; }, false, true},
        {"no constructive", [](CPodaciSegmentaOblArm& s) { s.m_bBezKonstruktivne = 1; }, false, true},
        {"width within tolerance", [](CPodaciSegmentaOblArm& s) { s.m_dSirinaOslUnutra += 1e-12; }, true,
         true},
        {"offset within tolerance", [](CPodaciSegmentaOblArm& s) { s.m_dOfset += 1e-12; }, true, true},
        {"inner width", [](CPodaciSegmentaOblArm& s) { s.m_dSirinaOslUnutra = 0.3; }, false, false},
        {"outer width", [](CPodaciSegmentaOblArm& s) { s.m_dSirinaOslSpolja = 0.3; }, false, false},
        {"support", [](CPodaciSegmentaOblArm& s) { s.m_bOslonac = true; }, false, false},
        {"touch", [](CPodaciSegmentaOblArm& s) { s.m_bDodir = true; }, false, false},
        {"edge", [](CPodaciSegmentaOblArm& s) { s.m_bIvica = false; }, false, false},
        {"inside", [](CPodaciSegmentaOblArm& s) { s.m_bUnutar = true; }, false, false},
        {"thinner", [](CPodaciSegmentaOblArm& s) { s.m_bSmanjenaDebljina = true; }, false, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPodaciSegmentaOblArm b;
        s.promena(b);
        EXPECT_EQ(s.jednaki, a == b);
        EXPECT_EQ(s.bezOfseta, a.UporediSveSemOffseta(b));
        // Asked from both sides, since the result must not depend on which record is the receiver.
        EXPECT_EQ(s.bezOfseta, b.UporediSveSemOffseta(a));
    }
}

TEST(PodaciSegmentaOblArm, NewRecordsStartFromTheLastWidths)
{
    const double unutra = CPodaciSegmentaOblArm::s_dDefaultSirinaOslUnutra;
    const double spolja = CPodaciSegmentaOblArm::s_dDefaultSirinaOslSpolja;
    const CPodaciSegmentaOblArm pre;
    // Affects only records constructed from here on; pre already holds its own copy of 0.1.
    CPodaciSegmentaOblArm::s_dDefaultSirinaOslUnutra = 0.25;
    CPodaciSegmentaOblArm::s_dDefaultSirinaOslSpolja = 0.3;
    const CPodaciSegmentaOblArm posle;
    // Restored before the checks because the statics outlive this test, and later records would
    // otherwise start at 0.25 and 0.3.
    CPodaciSegmentaOblArm::s_dDefaultSirinaOslUnutra = unutra;
    CPodaciSegmentaOblArm::s_dDefaultSirinaOslSpolja = spolja;
    EXPECT_DOUBLE_EQ(0.1, pre.m_dSirinaOslUnutra);
    EXPECT_DOUBLE_EQ(0.1, pre.m_dSirinaOslSpolja);
    EXPECT_DOUBLE_EQ(0.25, posle.m_dSirinaOslUnutra);
    EXPECT_DOUBLE_EQ(0.3, posle.m_dSirinaOslSpolja);
    EXPECT_TRUE(pre.m_bIvica);
}

} // namespace
} // namespace PodaciZaPoplSerSipkiTests
