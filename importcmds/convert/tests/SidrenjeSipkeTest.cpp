// An imported bar's anchorage cut to its length, and the minimum segment count that leaves the
// bar out.
#include "geometryzvx/primitives/Toler.h"
#include "importcmds/convert/SidrenjeSipke.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

namespace SidrenjeSipkeTests
{
namespace
{
class SidrenjeSipkeTest : public DokumentFixture
{
};

// Four 1 m segments along x from the origin.
CPutanjaSidrenja Putanja(int minBroj, double dodatna)
{
    CPutanjaSidrenja p;
    for (int k = 0; k < 4; ++k)
    {
        CSegment s;
        s.m_bDuz = 1;
        s.m_duz.SetTemena(CTacka(k, 0, 0), CTacka(k + 1, 0, 0));
        p.m_nizSegmenata.Add(s);
        p.m_nizCeoSegment.Add(0);
        p.m_nizProduzenje.Add(0.0);
    }
    p.m_nMinBrojSegmenata = minBroj;
    p.m_dDodatnaDuzina = dodatna;
    p.m_nVrstaDuzine = 1;
    return p;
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
        CPutanjaSidrenja p = Putanja(c.minBroj, c.dodatna);
        if (c.bezSegmenata) p = CPutanjaSidrenja();
        CPoliLinija3d S;
        EXPECT_EQ(c.zadrzana, DajSidrenjeSipke(podaci, p, L"B500B", L"12", S, tol));
        EXPECT_EQ(c.segmenata, S.BrojSegmenata());
    }
}
} // namespace SidrenjeSipkeTests
