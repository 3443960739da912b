// The engine's records: translations brought to the origin, positions along straight and
// oblique rows, the swap of two places' bars, the sort key and the diameter lookups.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/engine/ZaSort.h"
#include "PresekFixture.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/Funkcionalnost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace PresekEngineZapisiTests
{
namespace
{
// Compares within the library's default tolerance, because points that went through a rotated
// frame come back with rounding errors.
bool Isti(const CTacka& a, const CTacka& b)
{
    return a.IsEqual(b, CToler::gDefltTol);
}

// Sets the translation alone and leaves the other fields at their defaults. The list keeps the
// argument order, so result i can be compared with expected vector i.
OCArray<CPodaciSerijeZaPresek> Serije(std::initializer_list<CVektor> translacije)
{
    OCArray<CPodaciSerijeZaPresek> niz;
    for (const CVektor& t : translacije)
    {
        CPodaciSerijeZaPresek p;
        p.m_translacija = t;
        niz.Add(p);
    }
    return niz;
}

TEST(PresekEngineZapisiTest, ADefaultSeriesRecordAndTranslationsShiftedToTheOrigin)
{
    const CPodaciSerijeZaPresek p;
    EXPECT_TRUE(p.m_idSerije.IsNull());
    // An index of -1 cannot be mistaken for the first bar, which has index 0.
    EXPECT_EQ(-1, p.m_nIndeksSipke);
    EXPECT_TRUE(p.m_translacija.IsNull(CToler::gDefltTol));
    EXPECT_EQ(0, p.m_bRotiranOkoX);
    EXPECT_EQ(0, p.m_bRotiranOkoY);
    EXPECT_EQ(0, p.m_dRazmak);

    struct Slucaj
    {
        const char* ime;
        OCArray<CPodaciSerijeZaPresek> ulaz;
        std::vector<CVektor> izlaz;
    };
    // The smallest X and the smallest Y over the whole list are subtracted from every record,
    // while Z stays. In the first case they come from different records: X 3 and Y 2 turn (5, 2,
    // 1) into (2, 0, 1) and (3, 7, 0) into (0, 5, 0).
    const Slucaj slucajevi[] = {
        {"two records", Serije({CVektor(5, 2, 1), CVektor(3, 7, 0)}), {CVektor(2, 0, 1), CVektor(0, 5, 0)}},
        {"one negative", Serije({CVektor(-4, -6, 3)}), {CVektor(0, 0, 3)}},
        {"already at the origin",
         Serije({CVektor(0, 8, 0), CVektor(4, 0, 2)}),
         {CVektor(0, 8, 0), CVektor(4, 0, 2)}},
        {"none", Serije({}), {}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Normalising changes the list in place and the table is const, so each case works on a
        // copy.
        OCArray<CPodaciSerijeZaPresek> niz = s.ulaz;
        CPodaciSerijeZaPresek::NormalizujTranslacije(niz);
        // Must stop the test on a mismatch, since the loop below indexes the expected vectors by
        // the result's size.
        ASSERT_EQ((int)s.izlaz.size(), niz.GetSize());
        for (int i = 0; i < niz.GetSize(); ++i)
            EXPECT_TRUE(niz[i].m_translacija.IsEqual(s.izlaz[i], CToler::gDefltTol)) << i;
    }
}

TEST(PresekEngineZapisiTest, PositionsAlongAStraightAndAnObliqueRow)
{
    CPravac prav;
    CTacka t(4, 9, 0);
    // Without a frame the position is simply X, and setting it leaves Y alone.
    EXPECT_EQ(4, prav.DajPolozajTackeDuzPravca(t));
    prav.PostaviPolozajTackeDuzPravca(t, 6);
    EXPECT_TRUE(Isti(CTacka(6, 9, 0), t));

    // The row's frame turned by 90 degrees: along the row is -Y of the plane.
    CPravac kos;
    // The transform leads from the plane into the row. It takes (1, 2) to (-2, 1), so the position
    // is -2. Setting 3 gives (3, 1) in the row, which turns back to (1, -3) in the plane; Z stays
    // 5.
    CTransform2d uPravac;
    uPravac.Rotiraj(CTacka2d(0, 0), std::numbers::pi / 2);
    kos.PostaviKosiPravac(CDuz2d(CTacka2d(0, 0), CTacka2d(0, -1)), CDuz2d(CTacka2d(1, 0), CTacka2d(1, -1)),
                          uPravac);
    EXPECT_TRUE(kos.Kos());
    CTacka k(1, 2, 5);
    EXPECT_NEAR(-2, kos.DajPolozajTackeDuzPravca(k), 1e-9);
    kos.PostaviPolozajTackeDuzPravca(k, 3);
    EXPECT_TRUE(Isti(CTacka(1, -3, 5), k));
    EXPECT_NEAR(3, kos.DajPolozajTackeDuzPravca(k), 1e-9);

    // A copy keeps the frame.
    const CPravac kopija(kos);
    // The point's X is 1, so a copy measuring like a straight row would give 1 here instead of 3.
    EXPECT_NEAR(3, kopija.DajPolozajTackeDuzPravca(k), 1e-9);
}

// The moved point lies one unit above the plain one in Y, so a test can tell which of the two it
// got back.
CPodaciTackePravca Mesto(int sipka, const CTacka& t, int tip, int skupina)
{
    CPodaciTackePravca m;
    m.m_nSipka = sipka;
    m.PostaviTacku(t);
    m.PostaviPomerenuTacku(t + CVektor(0, 1, 0));
    m.PostaviTipTacke(tip);
    m.PostaviIndeksSkupine(skupina);
    return m;
}

TEST(PresekEngineZapisiTest, FilledPlacesAndSwapsOfBarsBetweenPlaces)
{
    CPravac red;
    // A row without places counts as filled.
    EXPECT_EQ(1, red.PopunjeneSvePrimarneTacke());
    red.m_nizPodatakaTacaka.Add(Mesto(0, CTacka(0, 0, 0), 1, 3));
    red.m_nizPodatakaTacaka.Add(Mesto(1, CTacka(5, 0, 0), 4, 7));
    EXPECT_EQ(1, red.PopunjeneSvePrimarneTacke());

    red.ZameniMestaSipkam(1, 1);
    EXPECT_EQ(1, red.DajNizPodatakaTacaka()[1].m_nSipka);
    EXPECT_EQ(7, red.DajNizPodatakaTacaka()[1].DajIndeksSkupine());

    // Bar index and group travel together, while the point, the moved point and the type belong to
    // the place and stay. Places holding bar 0 of group 3 and bar 1 of group 7 end as bar 1 of
    // group 7 and bar 0 of group 3.
    red.ZameniMestaSipkam(0, 1);
    const OCArray<CPodaciTackePravca>& m = red.DajNizPodatakaTacaka();
    EXPECT_EQ(1, m[0].m_nSipka);
    EXPECT_EQ(0, m[1].m_nSipka);
    EXPECT_EQ(7, m[0].DajIndeksSkupine());
    EXPECT_EQ(3, m[1].DajIndeksSkupine());
    EXPECT_TRUE(Isti(CTacka(0, 0, 0), m[0].DajTacku()));
    EXPECT_TRUE(Isti(CTacka(5, 1, 0), m[1].DajPomerenuTacku()));
    EXPECT_EQ(1, m[0].DajTipTacke());
    EXPECT_EQ(4, m[1].DajTipTacke());

    // The first argument is a place, not a bar: place 0 holds bar 1 by now, and its group is the
    // one that changes.
    red.ZameniSkupinu(0, 9);
    EXPECT_EQ(9, red.DajNizPodatakaTacaka()[0].DajIndeksSkupine());

    // One default place, with type -1, is enough to turn the answer to 0.
    red.m_nizPodatakaTacaka.Add(CPodaciTackePravca());
    EXPECT_EQ(-1, red.DajNizPodatakaTacaka()[2].DajTipTacke());
    EXPECT_EQ(0, red.PopunjeneSvePrimarneTacke());
}

TEST(PresekEngineZapisiTest, TheSortKeyComparesExactly)
{
    // The third value is the very next double after 1.0, so a comparison with any tolerance would
    // call it equal. The first two differ in index alone and still compare as 0, so the index is
    // no tie-breaker.
    const SZaSort a{0, 1.0}, b{1, 1.0}, c{2, std::nextafter(1.0, 2.0)};
    EXPECT_EQ(0, SZaSort::Uporedi(&a, &b));
    EXPECT_EQ(-1, SZaSort::Uporedi(&a, &c));
    EXPECT_EQ(1, SZaSort::Uporedi(&c, &a));

    SZaSort niz[] = {{0, 5}, {1, -2}, {2, 3}};
    // The stored index tells where each value stood before sorting: 5, -2, 3 becomes -2, 3, 5,
    // hence indices 1, 2, 0.
    std::qsort(niz, 3, sizeof(SZaSort), &SZaSort::Uporedi);
    EXPECT_EQ(1, niz[0].m_nIndeks);
    EXPECT_EQ(2, niz[1].m_nIndeks);
    EXPECT_EQ(0, niz[2].m_nIndeks);
}

TEST(PresekEngineZapisiTest, TheRelativeToleranceFollowsTheOption)
{
    // A reference into the shared settings, so the old value has to be written back for later
    // tests. The checks in between are EXPECT, which do not leave the test before that happens.
    double& opcija = CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija;
    const double pre = opcija;
    EXPECT_EQ(0.1, pre);
    opcija = 0.25;
    // The lookup follows a change made just before the call, so it must not keep a value from an
    // earlier one.
    EXPECT_EQ(0.25, CPreseciSipkiSaUzengijom::GetProcTol());
    opcija = pre;
    EXPECT_EQ(0.1, CPreseciSipkiSaUzengijom::GetProcTol());
}

class PresekEngineFiTest : public PresekFixture
{
};

TEST_F(PresekEngineFiTest, DiametersOfAPositionAndOfItsBarInDrawingUnits)
{
    EXPECT_NEAR(1.2, CPreseciSipkiSaUzengijom::GetFiPozicije(m_pozicija), 1e-12);
    // The new bar is given no diameter of its own; the result comes from the position it is added
    // to.
    const CId sipka = U(m_pozicija, 0, new CSipka);
    EXPECT_NEAR(1.2, CPravac::GetFiSipke(sipka), 1e-12);

    // What opens as no bar or position, and names the standard lacks, give 0.
    const CId presek = U(m_pozicija, 2, new CPoprecniPresek);
    // Each of these two positions has one unknown name beside a known one, so either name alone is
    // enough to make the lookup fail.
    const CId nepoznatCelik = Pozicija(L"Nepoznat", L"12");
    const CId nepoznatOblik = Pozicija(L"B500B", L"13");
    struct Slucaj
    {
        const char* ime;
        CId pozicija, sipka;
    };
    // Every row feeds one id to each lookup. The crossed row uses objects that do exist but are of
    // the wrong kind, which must end in 0 just like a null id.
    const Slucaj slucajevi[] = {
        {"null ids", CId(), CId()},
        {"the formwork and a section", m_oplata, presek},
        {"a bar as a position, a position as a bar", sipka, m_pozicija},
        {"an unknown steel", nepoznatCelik, U(nepoznatCelik, 0, new CSipka)},
        {"an unknown shaping", nepoznatOblik, U(nepoznatOblik, 0, new CSipka)},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        EXPECT_EQ(0, CPreseciSipkiSaUzengijom::GetFiPozicije(s.pozicija));
        EXPECT_EQ(0, CPravac::GetFiSipke(s.sipka));
    }
}
} // namespace
} // namespace PresekEngineZapisiTests
