/*
 * Checks how a hook link and an inner mark link change a polyline together, and how they record it
 * in a segment map. Modifikuj gives two answers that belong together: the return value says
 * whether a link had work to do, uspeh whether the work succeeded, so a chain with nothing to do
 * gives false and 1. In the map the bar's segments keep their entries, hook segments get -1 and
 * marks -2. The turn axis is checked first by itself, then through the side on which real hooks
 * end up. The death tests hold the rule that a map must fit its polyline.
 */
#include "coresvc/Assert.h"
#include "coresvc/OCArray.h"
#include "testkit/ScratchFolder.h"
#include "geometryzvx/bars/AnalizatorModifikovanePoliLinije3d.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "geometryzvx/bars/tests/ModifikatorPoliLinije3dPomoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace ModifikatorPoliLinije3dTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(ModifikatorPoliLinije3d, ChainSwitchedOffChangesNothing)
{
    const CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0)});
    CMarkiranjePoliLinije3d markiranje;
    markiranje.m_ePokazivacPocetak = markiranje.m_ePokazivacKraj = 9; // a ring mark is not drawn here
    markiranje.m_dMetaraPoJedinici = 0.01;
    CSavijanjePoliLinije3d savijanje(&markiranje);
    savijanje.m_eKukaPocetak = 3;
    savijanje.m_dUgaoKuke = 1.0;
    savijanje.m_dMetaraPoJedinici = 0.01;

    CPoliLinija3d q(p);
    OCArray<int> mapa;
    // Starting from -1 shows that uspeh is written even when no link runs, since the expected
    // value is 1.
    int uspeh = -1;
    EXPECT_FALSE(savijanje.Modifikuj(uspeh, q, CVektor(), &mapa));
    EXPECT_EQ(1, uspeh);
    EXPECT_TRUE(q == p);
    // An empty map still comes back as the identity.
    EXPECT_TRUE(JednakaMapa(mapa, {0, 1}));
}

// Hooks with inner marks: the hooks come first, the marks sit at their tips.
TEST(ModifikatorPoliLinije3d, SegmentMapOfAChain)
{
    const CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0)});
    CMarkiranjePoliLinije3d markiranje;
    // The default paper length of 0.1 at scale 1 gives strokes of 0.1 * 1 / 0.01 = 10 units.
    markiranje.m_dMetaraPoJedinici = 0.01;
    // At 0.01 m per unit the hook is 10 units long, the mandrel 5 and the bar 1. Each hook adds
    // two segments, an arc and a straight tail, hence the pairs of -1 in the table.
    const CSavijanjePoliLinije3d savijanje = Kuke(1, 1, 90, 0.1, 0.05, 0.01, 0.01, &markiranje);

    const struct
    {
        const char* ime;
        int pokazivac;
        // The input must be empty or have one entry for each of the two bar segments. The values 7
        // and 9 are no segment numbers of this polyline, so they show that entries are carried
        // over as they are and not numbered anew.
        std::vector<int> ulaz, izlaz;
    } slucajevi[] = {
        {"hooks, empty map", 0, {}, {-1, -1, 0, 1, -1, -1}},
        {"hooks and marks", 1, {}, {-2, -1, -1, 0, 1, -1, -1, -2}},
        {"a map with entries is extended", 0, {7, 9}, {-1, -1, 7, 9, -1, -1}},
        {"marks after a map with entries", 2, {7, 9}, {-2, -1, -1, 7, 9, -1, -1, -2}},
    };
    for (auto const& s : slucajevi)
    {
        // The outer link refers to this object and holds no copy of it, so a change made here
        // reaches the const savijanje on the next call. The inner link must therefore outlive the
        // outer one.
        markiranje.m_ePokazivacPocetak = markiranje.m_ePokazivacKraj = s.pokazivac;
        CPoliLinija3d q(p);
        OCArray<int> mapa = Mapa(s.ulaz);
        int uspeh = -1;
        EXPECT_TRUE(savijanje.Modifikuj(uspeh, q, CVektor(), &mapa)) << s.ime;
        EXPECT_EQ(1, uspeh) << s.ime;
        EXPECT_TRUE(JednakaMapa(mapa, s.izlaz)) << s.ime;

        // A copy shares the inner link and gives the same polyline.
        const CSavijanjePoliLinije3d kopija(savijanje);
        CPoliLinija3d r(p);
        EXPECT_TRUE(kopija.Modifikuj(uspeh, r, CVektor(), nullptr)) << s.ime;
        EXPECT_TRUE(r == q) << s.ime;
    }
}

// The chain reports success only when every link succeeded, and ran when any link ran.
TEST(ModifikatorPoliLinije3d, SuccessOfTheChain)
{
    // The bar is 100 units long, which is 1 m at 0.01 m per unit.
    const CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0)});
    const struct
    {
        const char* ime;
        int kuka, pokazivac;
        double trn, duzinaPokazivaca;
        // The return value is true in each row because at least one link runs; only uspeh tells
        // the rows apart. A single failing link is enough to make it 0, while a link that is
        // switched off does not count against it.
        int uspeh;
    } slucajevi[] = {
        {"both links succeed", 1, 1, 0.05, 0.002, 1},
        {"a mandrel of 1 m does not fit a bar of 1 m", 1, 1, 1.0, 0.002, 0},
        {"a mark of length 0", 1, 1, 0.05, 0.0, 0},
        {"only the inner link runs", 0, 1, 0.05, 0.002, 1},
        {"only the outer link runs", 1, 0, 0.05, 0.002, 1},
    };
    for (auto const& s : slucajevi)
    {
        CMarkiranjePoliLinije3d markiranje;
        markiranje.m_ePokazivacPocetak = markiranje.m_ePokazivacKraj = s.pokazivac;
        markiranje.m_dDuzinaPokazivaca = s.duzinaPokazivaca;
        // The scale stays at its default of 1, so a paper length of 0.002 gives a stroke of 0.2
        // units: short, but still a mark that succeeds, unlike length 0.
        markiranje.m_dMetaraPoJedinici = 0.01;
        const CSavijanjePoliLinije3d savijanje =
            Kuke(s.kuka, s.kuka, 60, 0.1, s.trn, 0.01, 0.01, &markiranje);
        CPoliLinija3d q(p);
        int uspeh = -1;
        EXPECT_TRUE(savijanje.Modifikuj(uspeh, q, CVektor(), nullptr)) << s.ime;
        EXPECT_EQ(s.uspeh, uspeh) << s.ime;
    }
}

// The axis of a hook or mark turn.
TEST(ModifikatorPoliLinije3d, DajPravacSavijanja)
{
    // A given normal is the axis of a kind 1 turn at the end, and its opposite at the start. The
    // sign changes because the bar leaves its two ends in opposite senses: on the U both ends
    // point to +y, and only -Z at the start and +Z at the end turn both inward. Kind 2 reverses
    // either one. Without a normal the axis comes from the way the bar itself turns, or from a
    // fixed choice if it is straight.
    const CPoliLinija3d duzX = Linije({CTacka(0, 0, 0), CTacka(10, 0, 0)});
    const CPoliLinija3d duzZ = Linije({CTacka(0, 0, 0), CTacka(0, 0, 10)});
    const CPoliLinija3d uzengija =
        Linije({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 10, 0)});
    // The first two lines are parallel and define no plane, so the search has to go on to the turn
    // at (10, 0, 0).
    const CPoliLinija3d kolinearnePaSkretanje =
        Linije({CTacka(0, 0, 0), CTacka(5, 0, 0), CTacka(10, 0, 0), CTacka(10, 5, 0)});
    // A quarter circle counter-clockwise about the origin.
    CPoliLinija3d luk;
    luk.DodajSegment(KruzniLukStepeni(0, 90, 10), TPL_KRAJ, 0, tol);
    // A line and then an arc turning left.
    CPoliLinija3d duzPaLuk = duzX;
    duzPaLuk.DodajSegment(Luk3(CTacka(10, 0, 0),
                               CTacka(10 + 10 * std::sqrt(0.5), 10 - 10 * std::sqrt(0.5), 0),
                               CTacka(20, 10, 0)),
                          TPL_KRAJ, 0, tol);
    // A line and then an arc bulging to -y whose chord goes on along x.
    CPoliLinija3d duzPaIspupceniLuk = duzX;
    // The chord from (10, 0, 0) to (20, 0, 0) is parallel to the line, so the nodes alone show no
    // turn. The arc does: it heads down, then up, which is counter-clockwise about +Z.
    duzPaIspupceniLuk.DodajSegment(Luk3(CTacka(10, 0, 0), CTacka(15, -2, 0), CTacka(20, 0, 0)), TPL_KRAJ, 0,
                                   tol);

    const CVektor nula;
    const struct
    {
        const char* ime;
        // The rows refer to the polylines above without copying them. The temporary in the last
        // row lives as long as the table, because brace initialisation of an aggregate extends its
        // lifetime.
        CPoliLinija3d const& p;
        CVektor normala;
        bool naPocetku, prvaVrsta;
        CVektor osa;
    } slucajevi[] = {
        {"normal, end, kind 1", duzX, CVektor(0, 0, 2), false, true, CVektor(0, 0, 1)},
        {"normal, end, kind 2", duzX, CVektor(0, 0, 2), false, false, CVektor(0, 0, -1)},
        {"normal, start, kind 1", duzX, CVektor(0, 0, 2), true, true, CVektor(0, 0, -1)},
        {"normal, start, kind 2", duzX, CVektor(0, 0, 2), true, false, CVektor(0, 0, 1)},
        {"along x, start", duzX, nula, true, true, CVektor(0, 0, -1)},
        {"along x, end", duzX, nula, false, true, CVektor(0, 0, 1)},
        {"along z, start", duzZ, nula, true, true, CVektor(0, 1, 0)},
        {"along z, end", duzZ, nula, false, true, CVektor(0, -1, 0)},
        {"U, start", uzengija, nula, true, true, CVektor(0, 0, -1)},
        {"U, end", uzengija, nula, false, true, CVektor(0, 0, 1)},
        {"U, end, kind 2", uzengija, nula, false, false, CVektor(0, 0, -1)},
        {"collinear lines skipped, start", kolinearnePaSkretanje, nula, true, true, CVektor(0, 0, -1)},
        {"collinear lines skipped, end", kolinearnePaSkretanje, nula, false, true, CVektor(0, 0, 1)},
        {"arc, start", luk, nula, true, true, CVektor(0, 0, -1)},
        {"arc, end", luk, nula, false, true, CVektor(0, 0, 1)},
        {"line then arc", duzPaLuk, nula, true, true, CVektor(0, 0, -1)},
        {"line then arc with a collinear chord", duzPaIspupceniLuk, nula, true, true, CVektor(0, 0, -1)},
        {"empty", CPoliLinija3d(), CVektor(0, 0, 1), false, true, nula},
    };
    for (auto const& s : slucajevi)
    {
        const CVektor osa =
            CSavijanjePoliLinije3d::DajPravacSavijanja(s.p, s.normala, s.naPocetku, s.prvaVrsta);
        // Only the direction is compared, so the axis is brought to unit length first. The empty
        // polyline yields a null axis, which has no direction and is compared as it is.
        const CVektor jedinicna = osa.IsNull(tol) ? osa : osa.Normal(tol);
        EXPECT_TRUE(Blizu3d(jedinicna, s.osa.GetX(), s.osa.GetY(), s.osa.GetZ())) << s.ime;
    }
}

// Kind 1 hooks of a U stirrup turn toward its inside; those of a straight bar to one side.
TEST(ModifikatorPoliLinije3d, HooksOfKind1TurnInward)
{
    // With 1 m per unit the bend radius is (0.5 + 0.5) / 2 = 0.5. At the start of the U the arc
    // runs from (0, 9.5) to (0.5, 10), so the bend stays within the leg's height, and the tail of
    // 1 then ends at x = 1.5.
    CSavijanjePoliLinije3d savijanje = Kuke(1, 1, 90, 1, 0.5, 0.5, 1);
    CPoliLinija3d u = Linije({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 10, 0)});
    int uspeh = 0;
    ASSERT_TRUE(savijanje.Modifikuj(uspeh, u, CVektor(), nullptr));
    ASSERT_EQ(1, uspeh);
    // Tails: from (0.5, 10) toward +x at the start, from (9.5, 10) toward -x at the end.
    EXPECT_TRUE(Blizu3d(u.GetCvor(0), 1.5, 10, 0));
    EXPECT_TRUE(Blizu3d(u.GetCvor(u.BrojCvorova() - 1), 8.5, 10, 0));

    CPoliLinija3d prava = Linije({CTacka(0, 0, 0), CTacka(10, 0, 0)});
    ASSERT_TRUE(savijanje.Modifikuj(uspeh, prava, CVektor(), nullptr));
    // The bend rises by its radius of 0.5 and the tail adds 1, hence y = 1.5 at both ends. The
    // equal sign shows that both hooks lie on the same side.
    EXPECT_TRUE(Blizu3d(prava.GetCvor(0), 0, 1.5, 0));
    EXPECT_TRUE(Blizu3d(prava.GetCvor(prava.BrojCvorova() - 1), 10, 1.5, 0));
}

// A map that does not belong to the polyline is a broken precondition, not a silent mix-up.
TEST(ModifikatorPoliLinije3dDeathTest, MapOfAnotherPolyline)
{
    const CScratchFolder folder;
    const CSavijanjePoliLinije3d savijanje = Kuke(1, 1, 90, 0.1, 0.05, 0.01, 0.01);
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0)});
    // Three entries for a polyline of two segments: a map that is not empty has to match the count
    // exactly.
    OCArray<int> mapa = Mapa({0, 1, 2});
    int uspeh = 0;
    // The statement runs in a child process, so p and mapa are unchanged here and p still has two
    // segments for the check below.
    EXPECT_EXIT(savijanje.Modifikuj(uspeh, p, CVektor(), &mapa), testing::ExitedWithCode(kAssertExitCode),
                "segment map does not match the polyline");
    // One entry for two segments, this time given to the analyser, which makes its own check of
    // the map.
    mapa = Mapa({0});
    EXPECT_EXIT(
        CAnalizatorModifikovanePoliLinije3d(p, &mapa, CAnalizatorModifikovanePoliLinije3d::pOdvojiPokazivace),
        testing::ExitedWithCode(kAssertExitCode), "segment map shorter than the polyline");
}
} // namespace

} // namespace ModifikatorPoliLinije3dTests
