// An imported bar's anchorage cut to its length, and the minimum segment count that leaves the
// bar out.
#include "geometryzvx/primitives/Toler.h"
#include "importcmds/convert/SidrenjeSipke.h"
#include "importcmds/convert/tests/PomocUvoza.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

namespace SidrenjeSipkeTests
{
namespace
{
// Checks how an anchorage path is cut to its computed length and how the cut anchorages join the
// bar's axis into one polyline. Putanja builds the straight input path, whose segments are as long
// as v. The first test calls DajSidrenjeSipke on a single path; the second goes through
// DajPutanjeSipke with an anchorage at both ends and also checks the flag for the second
// representation.
class SidrenjeSipkeTest : public DokumentFixture
{
};

// A path of length kind 1 through n 1 m segments from p in direction v.
CPutanjaSidrenja Putanja(CTacka const& p, CTacka const& v, int n, int minBroj, double dodatna = 0.0)
{
    CPutanjaSidrenja s;
    // Segment k starts at p + k * v, so each begins where the last one ended. The three arrays run
    // in parallel and need one entry per segment.
    for (int k = 0; k < n; ++k)
    {
        const CTacka a(p.GetX() + k * v.GetX(), p.GetY() + k * v.GetY(), p.GetZ() + k * v.GetZ());
        s.m_nizSegmenata.Add(Duz(a, CTacka(a.GetX() + v.GetX(), a.GetY() + v.GetY(), a.GetZ() + v.GetZ())));
        s.m_nizCeoSegment.Add(0);
        s.m_nizProduzenje.Add(0.0);
    }
    s.m_nVrstaDuzine = 1;
    s.m_nMinBrojSegmenata = minBroj;
    s.m_dDodatnaDuzina = dodatna;
    return s;
}
} // namespace

TEST_F(SidrenjeSipkeTest, CutToTheLengthOrLeftOut)
{
    const CToler& tol = CToler::gDefltTol;
    // "12" of B500B in C25/30 anchors in 0.49 m.
    struct Case
    {
        const char* name;
        const wchar_t* beton;
        int minBroj;
        double dodatna;
        bool bezSegmenata;
        bool zadrzana;
        int segmenata;
    };
    // The last column follows from length plus extra: 0.49 ends in segment 1, 0.49 + 1.0 = 1.49 in
    // segment 2, and 0 + 1.5 also in segment 2. The minimum is held against that number, except
    // that a length of 0 gives an empty result and keeps the bar even with a minimum of 2.
    const Case cases[] = {
        {"within segment 1", L"C25/30", 0, 0.0, false, true, 1},
        {"minimum 1 met", L"C25/30", 1, 0.0, false, true, 1},
        {"ends in segment 1 of minimum 2", L"C25/30", 2, 0.0, false, false, 1},
        {"extra length reaches segment 2", L"C25/30", 2, 1.0, false, true, 2},
        {"no concrete, length 0, minimum 2", L"C99/99", 2, 0.0, false, true, 0},
        {"no concrete, the extra length alone", L"C99/99", 0, 1.5, false, true, 2},
        {"a path without segments", L"C25/30", 2, 0.0, true, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPodaciZaImport podaci;
        podaci.m_strTipSidrenja = c.beton;
        CPutanjaSidrenja p = Putanja(CTacka(0, 0, 0), CTacka(1, 0, 0), 4, c.minBroj, c.dodatna);
        // Replaces the whole path, so the minimum and the extra length set by Putanja go with the
        // segments.
        if (c.bezSegmenata) p = CPutanjaSidrenja();
        CPoliLinija3d S;
        EXPECT_EQ(c.zadrzana, DajSidrenjeSipke(podaci, p, L"B500B", L"12", S, tol));
        // Compared for refused paths too: the row ending in segment 1 of minimum 2 still hands
        // back its one cut segment.
        EXPECT_EQ(c.segmenata, S.BrojSegmenata());
    }
}

TEST_F(SidrenjeSipkeTest, BarPolylineAndTheChoiceOfTheSecondRepresentation)
{
    const CToler& tol = CToler::gDefltTol;
    struct Case
    {
        const char* name;
        int posebanDrugi;
        bool osa2;
        double vzPocetka;
        int minBroj;
        bool zadrzana;
        int drugi;
    };
    // With the own-second flag set and no second axis given, the start anchorage decides:
    // direction (0, -1, 0) stays in the plane and gives 0, direction (0, 0, 1) leaves it and gives
    // 1.
    const Case cases[] = {
        {"both flags 0", 0, false, 0.0, 0, true, 1},
        {"own second, none given, flat", 1, false, 0.0, 0, true, 0},
        {"own second, none given, anchorage leaves the plane", 1, false, 1.0, 0, true, 1},
        {"own second given", 1, true, 0.0, 0, true, 1},
        {"start anchorage short of its minimum", 0, false, 0.0, 2, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPodaciZaImport podaci;
        podaci.m_strTipSidrenja = L"C25/30";
        podaci.m_bPosebanDrugiPrikaz = c.posebanDrugi;
        CExportovanaSipka b;
        b.m_nizOsa.Add(Duz(CTacka(0, 0, 0), CTacka(3, 0, 0)));
        if (c.osa2) b.m_nizOsa2.Add(Duz(CTacka(0, 0, 0), CTacka(3, 0, 0)));
        // Both anchorage paths run outward from their end of the bar, the start one from x = 0 and
        // the end one from x = 3.
        b.m_sidrenjePocetak =
            Putanja(CTacka(0, 0, 0), CTacka(0, c.vzPocetka == 0 ? -1 : 0, c.vzPocetka), 1, c.minBroj);
        b.m_sidrenjeKraj = Putanja(CTacka(3, 0, 0), CTacka(0, 1, 0), 1, 0);
        SPutanjeSipke p;
        ASSERT_EQ(c.zadrzana, DajPutanjeSipke(podaci, b, L"B500B", L"12", tol, p));
        // Checked before the refused row is skipped, so the choice is expected even for a bar that
        // is left out.
        EXPECT_EQ(c.drugi, p.drugi);
        if (!c.zadrzana) continue;
        // Start anchorage, axis and end anchorage make three segments and four nodes. The
        // assertion stops the test here, since node 3 is read below.
        ASSERT_EQ(3, p.P.BrojSegmenata());
        // Node 0 is the outer tip of the start anchorage, 0.49 from the bar, so the outward path
        // appears reversed in the polyline.
        const CTacka pocetak = c.vzPocetka == 0 ? CTacka(0, -0.49, 0) : CTacka(0, 0, 0.49);
        EXPECT_TRUE(CToler::Jednaki(pocetak.GetX(), p.P.GetCvor(0).GetX(), tol));
        EXPECT_TRUE(CToler::Jednaki(pocetak.GetY(), p.P.GetCvor(0).GetY(), tol));
        EXPECT_TRUE(CToler::Jednaki(pocetak.GetZ(), p.P.GetCvor(0).GetZ(), tol));
        // Node 1 is where the start anchorage meets the axis; only x and y are compared.
        EXPECT_TRUE(CToler::Jednaki(0.0, p.S.GetCvor(1).GetX(), tol) &&
                    CToler::Jednaki(0.0, p.S.GetCvor(1).GetY(), tol));
        EXPECT_TRUE(CToler::Jednaki(0.49, p.P.GetCvor(3).GetY(), tol));
        EXPECT_TRUE(CToler::Jednaki(3.0, p.P.GetCvor(3).GetX(), tol));
    }
}
} // namespace SidrenjeSipkeTests
