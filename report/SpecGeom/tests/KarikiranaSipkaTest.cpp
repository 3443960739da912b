// Loading a bar sketch from positions of a drawing (formwork F1, grade B500B, 0.01 m per unit),
// from a bare geometry and as a sample shape; its copies; the letters of varying laws and the
// text lines under the sketch.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "coresvc/Assert.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/ge/AcGeCircArc3d.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromenljivaPozicija.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace KarikiranaSipkaTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

// GetLengths returns the total itself. The array of single lengths is filled along the way and
// dropped here.
double Ukupno(const ClGePolyline3d& p)
{
    AcGeDoubleArray d;
    return p.GetLengths(d, nullptr);
}

// Tells whether an arc survived loading or was replaced by a line, which the segment count alone
// does not show.
int BrojLukova(const ClGePolyline3d& p)
{
    int n = 0;
    for (int i = 0; i < p.GetSegmentCount(); ++i)
        n += p.IsArcSegment(i) ? 1 : 0;
    return n;
}

// Every position a test adds goes into the formwork that SetUp finds and renames. The tests load
// their sketches back by the id that Dodaj returns.
class KarikiranaSipkaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // The macro leaves this SetUp when the base one fails, so nothing below runs on a
        // half-prepared document.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // At 0.01 m per unit a Ø12 bar is 0.012 / 0.01 = 1.2 units thick and a hook of 0.3 m is 30
        // units long. Expected values below depend on this scale, except in the test that sets its
        // own.
        PostaviRazmeru(50, 0.01);
        CBaseManager mgr;
        CId id;
        ASSERT_TRUE(CDokument::exists(mgr, id));
        const TOtvoreno<const CDokument> d(mgr, id);
        ASSERT_TRUE(d);
        m_oplata = d->GetTekucaOplata();
        const TOtvoreno<COplata> o(mgr, m_oplata, true);
        ASSERT_TRUE(o);
        o->SetNaziv(L"F1");
    }

    // Takes over the position, adds it to the formwork through a creation plan and returns its id,
    // or a null id when the plan produced no position. It returns a value, so it can only use
    // EXPECT checks; a failed creation marks the test as failed but lets it run on.
    CId Dodaj(std::unique_ptr<APozicijaSipke> p, const std::function<void(APozicijaSipke&)>& izmena = {})
    {
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        // The change is applied after the default steel and shaping key, so a test can overwrite
        // either of them, as the cases with steel X999 and key 13 do.
        if (izmena) izmena(*p);
        CPlanKreiranja plan;
        plan.DodajPoziciju(m_oplata, std::move(p));
        CBaseManager mgr;
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        EXPECT_TRUE(r);
        return r.pozicije.empty() ? CId() : r.pozicije[0];
    }

    // The normal is set explicitly because a straight bar does not define a plane by itself.
    CId Konstantna(const CPoliLinija3d& poli, const std::function<void(APozicijaSipke&)>& izmena = {})
    {
        auto p = std::make_unique<CPozicijaSipke>();
        CGeometrijaSipke g;
        g.SetPoliLinija3d(poli, tol);
        g.SetNormala(CVektor::zVektor, tol);
        p->SetGeometrijuSipke(g);
        return Dodaj(std::move(p), izmena);
    }

    // A straight Ø12 bar 100 long.
    CId Prava(const std::function<void(APozicijaSipke&)>& izmena = {})
    {
        return Konstantna(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), izmena);
    }

    // Besides receiving the positions, it serves as the id of an object that is not a position
    // when unreadable input is tested.
    CId m_oplata;
};

// A straight bar has one segment, and kinds 1 and 2 each add a slot at their end: 1 + 2 = 3 for
// the pair 1, 1. Kind 2 also counts as turned. Kinds 3 and 4 add no slot and are not reported as
// hooks, so the pair 3, 4 leaves 1.
TEST_F(KarikiranaSipkaTest, SlotsAreOnePerSegmentAndHookOrOneForACircleOrSpiral)
{
    // Hook kinds at start and end: slots, hooks and turned hooks of a straight bar.
    const struct
    {
        int tipP, tipK, mesta, kukaP, kukaK, obrnutaP, obrnutaK;
    } kuke[] = {{1, 1, 3, 1, 1, 0, 0}, {2, 2, 3, 1, 1, 1, 1}, {2, 0, 2, 1, 0, 1, 0},
                {0, 1, 2, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0, 0}, {3, 4, 1, 0, 0, 0, 0}};
    for (const auto& c : kuke)
    {
        ClKarikiranaSipka s;
        s.SetFromPosition(Prava(
            [&](APozicijaSipke& p)
            {
                p.SetTipKuke(1, c.tipP);
                p.SetTipKuke(2, c.tipK);
            }));
        ASSERT_TRUE(s.IsLoaded());
        EXPECT_EQ(c.mesta, s.GetSegmentSlotCount()) << c.tipP << c.tipK;
        // Starting from -1, which is never expected, makes an output that GetHooks leaves
        // unwritten fail the comparison.
        int kukaP = -1, kukaK = -1, obrnutaP = -1, obrnutaK = -1;
        s.GetHooks(kukaP, kukaK, obrnutaP, obrnutaK);
        EXPECT_EQ(c.kukaP, kukaP) << c.tipP << c.tipK;
        EXPECT_EQ(c.kukaK, kukaK) << c.tipP << c.tipK;
        EXPECT_EQ(c.obrnutaP, obrnutaP) << c.tipP << c.tipK;
        EXPECT_EQ(c.obrnutaK, obrnutaK) << c.tipP << c.tipK;
        EXPECT_DOUBLE_EQ(1.2, s.GetBarDiameter());
    }

    CGeometrijaSipke krug, spirala;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
    CArray<SZakonPromene> zakoni;
    zakoni.Add(SZakonPromene(100, 200, 10));
    for (const CGeometrijaSipke* g : {&krug, &spirala})
    {
        const ClGePolyline3d poli(*g);
        // Makes sure the conversion kept the circle or spiral as such; a polyline would be counted
        // by its segments and the checks below would mean nothing.
        ASSERT_NE(ClGePolyline3d::typePoliLinija, poli.GetType());
        ClKarikiranaSipka a, b;
        // Hooks are asked for at both ends here, yet the slot count must stay 1 because this kind
        // of geometry takes none. The same holds when laws are passed along.
        a.SetPolyline(poli, 1, 1, 0, 0, 0, 0, 0, 0);
        b.SetPolylineWithLaws(poli, zakoni, 1, 1, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(1, a.GetSegmentSlotCount());
        EXPECT_EQ(1, b.GetSegmentSlotCount());
        EXPECT_EQ(1, b.GetLaws().GetSize());
    }
}

// A bar whose shaping bends its hooks by a right angle, or a little more, draws both hooks in its
// sketch, each with its bend mark.
TEST_F(KarikiranaSipkaTest, RightAngleHooksDrawAtBothEnds)
{
    // A copy of the standard's Ø12 shaping. It is taken by value so that the document can be
    // closed before positions are added.
    COblikovanjeArmatureItem standardno;
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        const CCelikItem* celik = d->GetPropis().GetCelik(L"B500B");
        ASSERT_TRUE(celik && celik->GetOblArm(L"12"));
        standardno = *celik->GetOblArm(L"12");
        mgr.closeobj(d);
    }
    // The exact right angle, a hair above it and 135 degrees: the first two catch a comparison
    // that treats the boundary differently from its neighbourhood.
    for (double ugao : {std::numbers::pi / 2, std::numbers::pi / 2 + 1e-9, 0.75 * std::numbers::pi})
    {
        SCOPED_TRACE(ugao);
        ClKarikiranaSipka s;
        s.SetFromPosition(Prava(
            [&](APozicijaSipke& p)
            {
                p.SetTipKuke(1, 1);
                p.SetTipKuke(2, 1);
                // Only the hook angle differs from the standard, so any change in the drawn hooks
                // comes from the angle.
                COblikovanjeArmatureItem posebno = standardno;
                posebno.SetAlfa(ugao);
                p.SetOblikovanje(posebno, 1);
            }));
        ASSERT_TRUE(s.IsLoaded());
        ASSERT_EQ(3, s.GetSegmentSlotCount());
        // Layout comes first because BuildLayoutPolyline is given no width of its own.
        ASSERT_EQ(1, s.Layout(nullptr, 100, 1, nullptr, 1, 0, 0, 0, 1, 1, 0));
        ClGePolyline3d ravna;
        OCArray<CObelezavanjeOblikovanja> oznake;
        const ClGePolyline3d crtez = s.BuildLayoutPolyline(ravna, &oznake);
        // The output argument receives the bar without its hooks, one segment. The returned
        // polyline has that segment plus a bend and a tail at each end, 1 + 2 + 2 = 5 at least.
        EXPECT_EQ(1, ravna.GetSegmentCount());
        // Each hook adds its tail and bend.
        EXPECT_GE(crtez.GetSegmentCount(), 5);
        EXPECT_EQ(2, oznake.GetSize());
    }
}

// Kinds 3 and 4 give 9 = 8 + 1, and the same kinds swapped give 6 = 4 + 2. The two bars share no
// bit, so both the kind and the end can be read back.
TEST_F(KarikiranaSipkaTest, SpecialEndsAreBitsOfHookKindsThreeAndFour)
{
    const CId id = Prava(
        [](APozicijaSipke& p)
        {
            p.SetTipKuke(1, 3);
            p.SetTipKuke(2, 4);
        });
    ClKarikiranaSipka s;
    s.SetFromPosition(id);
    EXPECT_EQ(9, s.GetSpecialEnds());
    EXPECT_EQ(1, s.GetSegmentSlotCount());
    // Loading into the same sketch again must start from zero: adding to the earlier value would
    // give 18 here.
    s.SetFromPosition(id);
    EXPECT_EQ(9, s.GetSpecialEnds());

    const CId obrnuto = Prava(
        [](APozicijaSipke& p)
        {
            p.SetTipKuke(1, 4);
            p.SetTipKuke(2, 3);
        });
    // The sketch still holds 9 from the previous bar. Merging the new bits into it would give 15
    // instead of 6.
    s.SetFromPosition(obrnuto);
    EXPECT_EQ(6, s.GetSpecialEnds());
}

// The arc has a chord of 100 with its middle point above the chord's middle, so its sagitta equals
// the tested value. The limit is 4.999 units: 4 is flattened and 6 stays an arc.
TEST_F(KarikiranaSipkaTest, AnArcOfSmallSagittaBecomesALine)
{
    // Replaces the fixture's scale. The raster tolerance grows tenfold in units, from 0.4999 at
    // 0.01 m per unit to 4.999 here, because it stands for the same real length.
    PostaviRazmeru(50, 0.001);
    for (const auto& [strela, lukova] : std::vector<std::pair<double, int>>{{4, 0}, {6, 1}})
    {
        CPoliLinija3d poli = Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)});
        int greska = 0;
        poli.DodajSegment(CLuk(CTacka(100, 0, 0), CTacka(150, strela, 0), CTacka(200, 0, 0), greska),
                          TPL_KRAJ, 0, tol);
        ASSERT_EQ(0, greska);
        poli.DodajSegment(CDuz(CTacka(200, 0, 0), CTacka(200, 80, 0)), TPL_KRAJ, 0, tol);
        ClKarikiranaSipka s;
        s.SetFromPosition(Konstantna(poli));
        // The tolerance is a global that follows the scale of the document, so it is read only
        // after the sketch has been loaded.
        EXPECT_NEAR(4.999, gRasterTolerance.load(), 1e-9);
        ASSERT_TRUE(s.IsLoaded());
        EXPECT_EQ(lukova, BrojLukova(s.GetPolyline())) << strela;
        // Flattening replaces the arc with a line and does not merge it into its neighbour, so the
        // count stays 3 in both cases.
        EXPECT_EQ(3, s.GetSegmentSlotCount()) << strela;
    }
}

// An ordinary bar takes R2 for its bends, R1 for its hooks, and Alfa with L1 for the hook. A
// stirrup takes R3 for both diameters, and Alfa_u with L2. The inputs all differ, so a mixed-up
// field shows.
TEST_F(KarikiranaSipkaTest, ShapingGivesBendDiametersAndHookOfBarOrStirrup)
{
    COblikovanjeArmatureItem item(L"12", 0.012, 0.888);
    item.SetR1(0.04);
    item.SetR2(0.06);
    item.SetR3(0.08);
    item.SetL1(0.3);
    item.SetL2(0.2);
    item.SetAlfa(2.5);
    item.SetAlfa_u(2.0);
    const struct
    {
        int uzengija;
        // Diameters stay in metres as entered, while the hook length is in drawing units: 0.3 /
        // 0.01 = 30 and 0.2 / 0.01 = 20.
        double d1, d2, ugao, duzina;
    } slucajevi[] = {{0, 0.06, 0.04, 2.5, 30}, {1, 0.08, 0.08, 2.0, 20}};
    for (const auto& c : slucajevi)
    {
        ClKarikiranaSipka s;
        s.SetFromPosition(Prava(
            [&](APozicijaSipke& p)
            {
                p.SetOblikovanje(item, 1);
                p.SetUzengija(c.uzengija);
            }));
        ASSERT_TRUE(s.IsLoaded());
        EXPECT_EQ(c.uzengija, s.GetStirrup());
        EXPECT_DOUBLE_EQ(c.d1, s.GetBendDiameter());
        EXPECT_DOUBLE_EQ(c.d2, s.GetHookBendDiameter());
        EXPECT_DOUBLE_EQ(c.ugao, s.GetHookAngle());
        EXPECT_DOUBLE_EQ(c.duzina, s.GetHookLength());
        EXPECT_EQ(1, s.GetSpecialShaping());
    }
}

// The first case gives 0.25 * 0.012 + 0.024 / 12 = 0.005 m, below a centimetre, and counts as no
// correction. The second gives 0.012 + 0.008 = 0.02 m. The third has the same size with a minus
// sign, so the limit applies to the absolute value. In the last the multipliers are switched off
// and ignored.
TEST_F(KarikiranaSipkaTest, LengthCorrectionCountsAboveOneCentimetre)
{
    // Ø12 of the standard, R2 0.048: Kd * 0.012 + Kr * 0.024.
    const struct
    {
        int koriste;
        double kd, kr, popravka;
        int posebno;
    } slucajevi[] = {{1, 0.25, 1.0 / 12, 0, 0},
                     {1, 1, 1.0 / 3, 0.02, 1},
                     {1, -1, -1.0 / 3, -0.02, 1},
                     {0, 1, 1.0 / 3, 0, 0}};
    for (const auto& c : slucajevi)
    {
        ClKarikiranaSipka s;
        s.SetFromPosition(Prava(
            [&](APozicijaSipke& p)
            {
                CMnoziociPopravkeDuzineSipke m;
                m.PostaviKoristeSeMnozioci(c.koriste);
                m.PostaviMnozilacUzPrecnikSipke(c.kd);
                m.PostaviMnozilacUzPoluprecnikKrivineKuke(c.kr);
                p.PostaviMnoziocePopravkeDuzineSipke(m);
            }));
        EXPECT_NEAR(c.popravka, s.GetLengthCorrection(), 1e-12) << c.kd;
        // The shaping counts as special exactly when a correction remains, even though the
        // position carries no shaping of its own.
        EXPECT_EQ(c.posebno, s.GetSpecialShaping()) << c.kd;
        // The multipliers change only the length; the bend diameter remains that of the standard.
        EXPECT_DOUBLE_EQ(0.048, s.GetBendDiameter());
    }
}

// The text before the bar character goes to the drawing and the text after it to the table row.
TEST_F(KarikiranaSipkaTest, CommentSplitsIntoDrawingAndRowNotesAndMarkingsAreTaken)
{
    ClKarikiranaSipka s;
    s.SetFromPosition(Prava(
        [](APozicijaSipke& p)
        {
            p.SetStrKomentar(L"a|b");
            p.PostaviObelezavanjeRadijusaPovijanja(1);
            p.PostaviObelezavanjeSkretnihUglova(1);
        }));
    EXPECT_EQ(CString(L"a"), s.GetDrawingNotes());
    EXPECT_EQ(CString(L"b"), s.GetRowNotes());
    EXPECT_EQ(1, s.GetBendMarking());
    EXPECT_EQ(1, s.GetAngleMarking());
    // One segment without hooks means one law, and on a constant position that law is a constant.
    EXPECT_EQ(1, s.GetLaws().GetSize());
    EXPECT_EQ(SZakonPromene::etKonstanta, s.GetLaws()[0].m_nTip);
}

TEST_F(KarikiranaSipkaTest, ABarOutOfOnePlaneIsSketchedInAView)
{
    ClKarikiranaSipka s;
    s.SetFromPosition(
        Konstantna(Poli({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, 30, 0), CTacka(40, 30, 20)})));
    ASSERT_TRUE(s.IsLoaded());
    EXPECT_EQ(3, s.GetSegmentSlotCount());
    EXPECT_EQ(1, s.Is3D());
    // The view does not shorten the bar: 40 + 30 + 20 = 90, the true length of its segments.
    EXPECT_NEAR(90, Ukupno(s.GetPolyline()), 1e-9);
    // The text lines can be built without a Layout. For a 3D bar the notice is the only line.
    s.BuildTextLines(nullptr, ClKarikiranaSipka::CTabelaZakona(s.GetLaws()), 40, nullptr);
    ASSERT_EQ(1, s.GetTextLines().GetSize());
    EXPECT_EQ(CString(L"3D geometrija"), s.GetTextLines()[0]);

    // The same sketch loaded again with a flat bar is no longer 3D.
    s.SetFromPosition(Konstantna(Poli({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, 30, 0)})));
    EXPECT_EQ(0, s.Is3D());
}

// The four ids are a null one, a bar of unknown steel, a bar with an unknown shaping key, and an
// object that is not a position. The two bad bars are created without complaint; it is loading
// them that fails.
TEST_F(KarikiranaSipkaTest, WhatCannotBeReadLeavesTheSketchEmpty)
{
    const CId losCelik = Prava([](APozicijaSipke& p) { p.SetStrCelik(L"X999"); });
    const CId losKljuc = Prava([](APozicijaSipke& p) { p.SetStrOblArm(L"13"); });
    for (const CId& id : {CId(), losCelik, losKljuc, m_oplata})
    {
        ClKarikiranaSipka s;
        // The sketch is filled first, so the checks prove that a failed load clears the old shape
        // and not merely that nothing was ever there.
        s.SetSampleShape();
        s.SetFromPosition(id);
        EXPECT_FALSE(s.IsLoaded());
        EXPECT_EQ(0, s.GetSegmentSlotCount());
        // An empty sketch reports 0 from Layout and has no height, so a caller can tell there is
        // nothing to draw.
        EXPECT_EQ(0, s.Layout(nullptr, 100, 1, nullptr, 1, 0, 0, 1, 1, 0, 0));
        EXPECT_EQ(0, s.GetHeight());
    }
}

// Adds bars whose length changes along the series, so a sketch has to choose which bar it shows.
class KarikiranaPromenljivaTest : public KarikiranaSipkaTest
{
protected:
    // Bars 20 high at x 0 to 60 at x 100, 25 apart.
    CId Promenljiva(CLinijaSerije& linija) { return Dodaj(PromenljivaPozicija(20, 60, 25, &linija)); }
};

// Without a section index the sketch shows the middle bar, (20 + 60) / 2 = 40 long, with the
// position's own laws. With an index it shows that section's bar, and its laws no longer vary.
TEST_F(KarikiranaPromenljivaTest, TheMiddleBarKeepsItsLawsAndASectionsBarTakesDefaults)
{
    CLinijaSerije linija;
    const CId id = Promenljiva(linija);
    CArray<double, double> parametri;
    // One parameter for each bar along the series line. Their count also bounds the valid section
    // indices, 0 to count - 1.
    linija.GetParametrePresekaZaCrtanje(parametri, 0, nullptr, 0);
    ASSERT_GT(parametri.GetSize(), 0);

    ClKarikiranaSipka srednja;
    srednja.SetFromPosition(id);
    ASSERT_TRUE(srednja.IsLoaded());
    const double duzinaSredine = Ukupno(srednja.GetPolyline());
    EXPECT_NEAR(40, duzinaSredine, 1e-6);
    // The position's laws, a varying segment listing its length on each bar the schedule counts
    // (60 at x 100 down to 20 at x 0), one group of them all.
    CArray<SZakonPromene> zakoni;
    CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(id, zakoni);
    ASSERT_EQ(zakoni.GetSize(), srednja.GetLaws().GetSize());
    for (int j = 0; j < zakoni.GetSize(); ++j)
    {
        const SZakonPromene& z = srednja.GetLaws()[j];
        EXPECT_EQ(zakoni[j].m_nTip, z.m_nTip);
        EXPECT_EQ(zakoni[j].Konstanta(), z.Konstanta());
        // Only a varying law carries the list of lengths checked below.
        if (z.m_nTip != SZakonPromene::etOdDo) continue;
        ASSERT_EQ(parametri.GetSize() + 1, z.m_arrDuzineSeg.GetSize());
        // The first entry is a header holding the negated number of bars; the lengths follow from
        // index 1.
        EXPECT_EQ(-parametri.GetSize(), z.m_arrDuzineSeg[0].m_dPrva);
        // The line starts at x 100, so parameter 0 gives 20 + 40 * 1 = 60, parameter 0.5 gives 40
        // and parameter 1 gives 20.
        for (int i = 0; i < parametri.GetSize(); ++i)
            EXPECT_NEAR(20 + 40 * (1 - parametri[i]), z.m_arrDuzineSeg[i + 1].m_dPrva, 0.5) << i;
    }
    EXPECT_EQ(1, ClKarikiranaSipka::CTabelaZakona(srednja.GetLaws()).ImaZakon(0));

    ClKarikiranaSipka izvan;
    // One past the last bar. The length falls back to the middle bar's, but the laws are still the
    // defaults of a section.
    izvan.SetIndeksPreseka(parametri.GetSize());
    izvan.SetFromPosition(id);
    EXPECT_NEAR(duzinaSredine, Ukupno(izvan.GetPolyline()), 1e-6);
    EXPECT_EQ(0, ClKarikiranaSipka::CTabelaZakona(izvan.GetLaws()).ImaZakon(0));

    ClKarikiranaSipka prvi;
    prvi.SetIndeksPreseka(0);
    prvi.SetFromPosition(id);
    // The series runs against x, so the parameter is turned round before the length is
    // interpolated.
    const double x = 100 * (1 - parametri[0]);
    EXPECT_NEAR(20 + 40 * x / 100, Ukupno(prvi.GetPolyline()), 0.5);
    const ClKarikiranaSipka::CTabelaZakona tabela(prvi.GetLaws());
    ASSERT_GT(prvi.GetLaws().GetSize(), 0);
    for (int j = 0; j < prvi.GetLaws().GetSize(); ++j)
        EXPECT_EQ(0, tabela.ImaZakon(j));
}

// A variable position over the area from x 0 to 100 whose top runs from (100, y100) to (0, y0),
// through (50, ySredina) on an arc when given, bars 25 apart from x 100; straight bars along x,
// or a ring whose radius runs from r100 (x 100) to r0 (x 0) with a lap of 10.
std::unique_ptr<CVarPozicijaSipke> PozicijaNadVrhom(double y100, double y0, double ySredina = 0,
                                                    double r100 = 0, double r0 = 0)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d kontura;
    kontura.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), TPL_KRAJ, 0, tol);
    kontura.DodajSegment(CDuz(CTacka(100, 0, 0), CTacka(100, y100, 0)), TPL_KRAJ, 0, tol);
    // Only the arc constructor writes this, so for a straight top the later check passes by
    // itself.
    int greska = 0;
    if (ySredina > 0)
        kontura.DodajSegment(CLuk(CTacka(100, y100, 0), CTacka(50, ySredina, 0), CTacka(0, y0, 0), greska),
                             TPL_KRAJ, 0, tol);
    else
        kontura.DodajSegment(CDuz(CTacka(100, y100, 0), CTacka(0, y0, 0)), TPL_KRAJ, 0, tol);
    kontura.DodajSegment(CDuz(CTacka(0, y0, 0), CTacka(0, 0, 0)), TPL_KRAJ, 0, tol);
    EXPECT_EQ(0, greska);
    COblastSerije oblast;
    EXPECT_EQ(1, oblast.Init(kontura, 1, tol));
    CLinijaSerije linija;
    // Lies above the area, whose top must stay below y 150, and runs from x 100 to x 0. That
    // direction makes the bar at x 100 the first one in a list of values.
    linija.SetDuz(CDuz(CTacka(100, 150, 0), CTacka(0, 150, 0)), CVektor::zVektor, tol);
    EXPECT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, tol, 0));
    // A length of 100 with a spacing of 25 gives four gaps, hence five bars.
    EXPECT_EQ(1, linija.SetRazmakNaSegmentu(0, 25));
    auto p = std::make_unique<CVarPozicijaSipke>();
    CGeometrijaSipke g;
    if (r100 > 0)
        EXPECT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(r100, 0, 0), 10, CVektor::zVektor));
    else
    {
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), tol);
        g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    }
    p->SetGeometrijuSipke(g);
    p->SetOblastLinijuSerije(oblast, linija, 1, 0);
    if (r100 > 0)
    {
        CFunkcijaSegmenta f;
        // The radius runs along the series line, so r100 belongs to its start at x 100 and r0 to
        // its end 100 units further.
        EXPECT_EQ(1, f.Init(r100, r0, 0, 0, 100, tol));
        p->SetFunSeg(0, f);
    }
    return p;
}

// The line under a variable position's sketch, from the bars the schedule counts: the range and
// step of evenly changing lengths, or every value when asked, when the bars are too few or when
// they change unevenly; none for a constant one. A ring's diameter shows its range after "R" (a
// list is never written so) and its lap keeps its own constant law.
TEST_F(KarikiranaPromenljivaTest, TheLawLineShowsTheBarsTheScheduleCounts)
{
    // The range is written from the smaller to the larger value, while a list follows the bars
    // from x 100. Five bars from 60 to 20 step by 40 / 4 = 10; a spacing of 50 leaves three, too
    // few for a range. A ring shows diameters, so radii 20 to 40 appear as 40 to 80.
    const struct
    {
        const char* ime;
        std::function<std::unique_ptr<CVarPozicijaSipke>()> pozicija;
        int sve;
        const wchar_t* linija;
    } slucajevi[] = {
        {"evenly changing", [] { return PromenljivaPozicija(20, 60, 25); }, 0, L"a = 20 - 60 da = 10"},
        {"evenly changing, every value", [] { return PromenljivaPozicija(20, 60, 25); }, 1,
         L"a = 60, 50, 40, 30, 20"},
        {"three bars", [] { return PromenljivaPozicija(20, 60, 50); }, 0, L"a = 60, 40, 20"},
        // 20, 39.78, 45, 39.78, 20 along an arc, in whole units.
        {"unevenly changing", [] { return PozicijaNadVrhom(20, 20, 45); }, 0, L"a = 20, 40, 45, 40, 20"},
        {"constant", [] { return PromenljivaPozicija(30, 30, 25); }, 0, nullptr},
        {"a ring, its radius 20 to 40", [] { return PozicijaNadVrhom(60, 60, 0, 20, 40); }, 0,
         L"R = 40 - 80 dR = 10"},
        {"a ring, every value", [] { return PozicijaNadVrhom(60, 60, 0, 20, 40); }, 1,
         L"a = 40, 50, 60, 70, 80"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const CId id = Dodaj(c.pozicija());
        ClKarikiranaSipka s;
        s.SetFromPosition(id);
        ASSERT_TRUE(s.IsLoaded());
        // The eighth argument asks for every value instead of the range.
        EXPECT_EQ(1, s.Layout(nullptr, 100, 1, nullptr, 1, 0, 0, c.sve, 1, 0, 0));
        if (!c.linija)
        {
            EXPECT_EQ(0, s.GetTextLines().GetSize());
            continue;
        }
        ASSERT_EQ(1, s.GetTextLines().GetSize());
        // Both sides become std::wstring so that the characters are compared and not the pointers.
        EXPECT_EQ(std::wstring(c.linija), std::wstring(s.GetTextLines()[0].GetString()));
        if (s.GetPolyline().GetType() != ClGePolyline3d::typeKrug) continue;
        // The ring's two laws: its diameter, lettered, and its lap.
        ASSERT_EQ(2, s.GetLaws().GetSize());
        const ClKarikiranaSipka::CTabelaZakona tabela(s.GetLaws());
        EXPECT_EQ(1, tabela.ImaZakon(0));
        EXPECT_EQ(0, tabela.ImaZakon(1));
        EXPECT_NEAR(10, s.GetLaws()[1].Konstanta(), 1e-9);
    }
}

// Variable by its kind, but not a variable position's class.
class CLaznaPromenljiva : public CPozicijaSipke
{
public:
    // Returning 0 claims the position varies, although the object does not derive from
    // CVarPozicijaSipke.
    int Konstantna() const override { return 0; }
};

TEST_F(KarikiranaSipkaTest, AVariablePositionOfAnotherClassIsFatal)
{
    const CScratchFolder folder;
    const std::filesystem::path& root = folder.Path();
    CLaznaPromenljiva lazna;
    lazna.SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)})));
    // The statement runs in a child process, so the assertion ends the child and the test goes on.
    // Both the exit code and the name in the error output must match.
    EXPECT_EXIT(
        {
            ClKarikiranaSipka s;
            s.GetPositionGeometry(&lazna);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "pVarPoz");
    // The child leaves its log on disk, where it can be read after it has ended. The log must name
    // the failed condition and the source it came from.
    std::ifstream in(root / "s4error.log");
    std::stringstream zapis;
    zapis << in.rdbuf();
    EXPECT_NE(std::string::npos, zapis.str().find("pVarPoz")) << zapis.str();
    EXPECT_NE(std::string::npos, zapis.str().find("KarikiranaSipka")) << zapis.str();
}

TEST_F(KarikiranaSipkaTest, GeometryLoadsWithFixedBendsAndAnEmptyOneChangesNothing)
{
    ClKarikiranaSipka s;
    s.SetFromPosition(Prava(
        [](APozicijaSipke& p)
        {
            p.SetUzengija(1);
            p.SetTipKuke(1, 1);
        }));
    // One segment and one hook. The count is 2 again after the new geometry, but then it stands
    // for two segments and no hook; the stirrup flag tells the two states apart.
    ASSERT_EQ(2, s.GetSegmentSlotCount());
    s.SetGeometry(CGeometrijaSipke(), 1);
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_EQ(2, s.GetSegmentSlotCount());
    EXPECT_EQ(1, s.GetStirrup());

    CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 10, 0)}));
    s.SetGeometry(g, 1);
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_EQ(2, s.GetSegmentSlotCount());
    // A bare geometry says nothing of stirrups or hooks, so what the earlier position set must not
    // remain.
    EXPECT_EQ(0, s.GetStirrup());
    EXPECT_DOUBLE_EQ(0.05, s.GetBendDiameter());
    EXPECT_DOUBLE_EQ(0.1, s.GetHookBendDiameter());
    EXPECT_EQ(1, s.GetAngleMarking());
    ASSERT_EQ(2, s.GetLaws().GetSize());
    EXPECT_DOUBLE_EQ(30, s.GetLaws()[0].Konstanta());
    EXPECT_DOUBLE_EQ(10, s.GetLaws()[1].Konstanta());
    EXPECT_NEAR(0.4999, gRasterTolerance.load(), 1e-9);
}

// A global because the clock is replaced through a plain function pointer, and only a lambda
// without captures converts to one.
int gMinut = 0;

TEST(KarikiranaUzorakTest, TheMinuteChoosesTheSampleShape)
{
    // The laws the sample shapes must carry. They are fixed figures and not measurements of the
    // drawing: the fourth of C is 108 while its segment is drawn 98 long. That is why drawn
    // lengths have their own lists.
    const std::vector<double> A = {129, 75.28612, 99, 13}, B = {77, 28.28, 106, 28.28, 77},
                              C = {14, 81.215, 14, 108, 14, 79.246, 14};
    const std::vector<double> duziA = {129, std::hypot(72, 22), 99, 13},
                              duziB = {77, std::hypot(20, 20), 106, std::hypot(20, 20), 77},
                              duziC = {14, std::hypot(80, 14), 14, 98, 14, std::hypot(78, 14), 14};
    // Each third of the hour has its shape: 0 to 19, 20 to 39 and 40 to 59. The cases sit on both
    // sides of each boundary, and -1 falls to the first shape.
    const struct
    {
        int minut;
        const std::vector<double>* zakoni;
        const std::vector<double>* duzi;
    } slucajevi[] = {{-1, &A, &duziA}, {0, &A, &duziA},  {5, &A, &duziA},  {19, &A, &duziA},
                     {20, &B, &duziB}, {25, &B, &duziB}, {39, &B, &duziB}, {40, &C, &duziC},
                     {45, &C, &duziC}, {59, &C, &duziC}};
    int (*const sat)() = gpfnMinutLokalnogVremena;
    for (const auto& c : slucajevi)
    {
        gMinut = c.minut;
        gpfnMinutLokalnogVremena = [] { return gMinut; };
        ClKarikiranaSipka s;
        s.SetSampleShape();
        // The real clock is put back before the first check, because a failing ASSERT leaves the
        // test at once and would otherwise keep the fake clock for later tests.
        gpfnMinutLokalnogVremena = sat;
        ASSERT_TRUE(s.IsLoaded());
        EXPECT_DOUBLE_EQ(0.24, s.GetBendDiameter());
        EXPECT_DOUBLE_EQ(0.1, s.GetHookBendDiameter());
        ASSERT_EQ(static_cast<int>(c.zakoni->size()), s.GetLaws().GetSize()) << c.minut;
        ASSERT_EQ(static_cast<int>(c.zakoni->size()), s.GetSegmentSlotCount()) << c.minut;
        AcGeDoubleArray duzi;
        s.GetPolyline().GetLengths(duzi, nullptr);
        for (size_t i = 0; i < c.zakoni->size(); ++i)
        {
            EXPECT_EQ(SZakonPromene::etKonstanta, s.GetLaws()[static_cast<int>(i)].m_nTip);
            EXPECT_DOUBLE_EQ((*c.zakoni)[i], s.GetLaws()[static_cast<int>(i)].Konstanta());
            EXPECT_NEAR((*c.duzi)[i], duzi[static_cast<int>(i)], 1e-9) << c.minut << " " << i;
        }
    }
}

TEST(KarikiranaKopijaTest, ACopyIsIndependentAndSelfAssignmentChangesNothing)
{
    // Held by pointer so that the source can be destroyed before its copies are used.
    auto izvor = std::make_unique<ClKarikiranaSipka>();
    CArray<SZakonPromene> zakoni;
    zakoni.Add(SZakonPromene(100, 200, 10));
    zakoni.Add(SZakonPromene(5.0));
    // Two segments and a hook at the start give the three slots expected of the copies.
    izvor->SetPolylineWithLaws(
        ClGePolyline3d(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(50, 0, 0), CTacka(50, 20, 0)}))),
        zakoni, 1, 0, 0, 0, 2, 10, 0, 0);
    izvor->SetIndeksPreseka(3);
    ClKarikiranaSipka kopija(*izvor);
    ClKarikiranaSipka dodeljena;
    // The target already holds another shape, so assignment has to replace old contents and not
    // just fill an empty sketch.
    dodeljena.SetSampleShape();
    dodeljena = *izvor;
    // From here on, a copy that still shared data with the source would be reading freed memory.
    izvor.reset();
    for (ClKarikiranaSipka* s : {&kopija, &dodeljena})
    {
        EXPECT_TRUE(s->IsLoaded());
        EXPECT_EQ(3, s->GetSegmentSlotCount());
        EXPECT_EQ(2, s->GetLaws().GetSize());
        EXPECT_NEAR(70, Ukupno(s->GetPolyline()), 1e-9);
        EXPECT_EQ(1, s->Layout(nullptr, 100, 1, nullptr, 1, 0, 0, 1, 1, 0, 0));
    }
    // Another name for the same object, so the assignment below has itself as its source.
    // Releasing the old contents before copying would lose them.
    const ClKarikiranaSipka& ista = kopija;
    kopija = ista;
    EXPECT_EQ(3, kopija.GetSegmentSlotCount());
    EXPECT_EQ(2, kopija.GetLaws().GetSize());
    // The width set by Layout in the loop above survives as well, not only the loaded shape.
    EXPECT_DOUBLE_EQ(100, kopija.GetWidth());
}
} // namespace
} // namespace KarikiranaSipkaTests
