// The anchorage of a variable series: the new position with the anchorage in its bar, the
// extended area, the laws next to the joint, the series moved, and the cases it refuses.
#include "command/splicing/ApplyAnchorage.h"
#include "command/splicing/tests/NastavljanjeFixture.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/OblastSerije.h"
#include "settings/AcadLayers.h"
#include "testkit/PromSerijaUCrtezu.h"
#include "testkit/Uzorak.h"

#include <cstdio>
#include <string>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ApplyAnchorageTests
{
namespace
{
// The trapezoid of variable bars 450 at x 500 down to 300 at x 0, e 50: 11 bars running up from
// y 0, position 1, laws from the drawing; anchorages in the position's canonical frame.
class ApplyAnchorageTest : public NastavljanjeFixture
{
protected:
    // Builds one position with one series for the tests. The bar at x is 300 + 0.3x long, so 450
    // at x 500 and 300 at x 0, and a spacing of 50 over 500 gives the 11 bars.
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns only from that function; the wrapper stops
        // this one too, so nothing is built on a fixture that failed.
        ASSERT_NO_FATAL_FAILURE(NastavljanjeFixture::SetUp());
        ASSERT_EQ(1, m_oblast.Init(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0),
                                         CTacka(0, 300, 0), CTacka(0, 0, 0)}),
                                   1, Tol()));
        // The series line runs at y 150, under the shortest bar's top at 300, so it crosses the
        // whole width of the trapezoid from x 500 to x 0.
        m_linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor(0, 0, 1), Tol());
        ASSERT_EQ(1, m_oblast.NapraviLinijuSerije(m_linija, -1, Tol(), 0));
        ASSERT_EQ(1, m_linija.SetRazmakNaSegmentu(0, 50));
        // The position's own bar polyline is 100 long, while its computed bars are 300 to 450. The
        // tests of BuildAnchoredPositionPolyline measure against this 100.
        PromSerijaUCrtezu(m_idOplata, m_oblast, m_linija, Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}),
                          m_pozicija, m_serija);
        ASSERT_FALSE(m_serija.IsNull());
    }

    // Another series in plan of the position.
    CId JosJednaSerija()
    {
        // The new series gets the same area and line as the first one, so only the number of
        // series in the position changes. The array wrapper is a temporary owned here and is gone
        // before the position is closed.
        CBaseManager mgr;
        auto* s = new CPromSerijaUosnovi;
        s->SetOblastSerije(m_oblast);
        s->SetLinijaSerije(m_linija);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    }

    // The straight anchorage of 49 running away from the bar's first node.
    static CPoliLinija3d Ravno() { return Poli({CTacka(0, 0, 0), CTacka(-49, 0, 0)}); }

    // What the tests compare of a position: its number, the segments of its bar, the series in
    // plan, and the longest and shortest computed bar.
    struct SStanje
    {
        int pozicija = 0, segmenata = 0, serija = 0;
        double najduza = 0, najkraca = 0;
    };
    // Opens the position for reading, copies the values out and closes it again, so a test can
    // call this between two writes.
    SStanje Stanje(const CId& id)
    {
        SStanje s;
        CBaseManager mgr;
        const auto* p = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(id));
        // An id that gives no variable position leaves every field 0, so an expected count of 1
        // fails in the test instead of a null pointer being read here.
        if (!p) return s;
        s.pozicija = p->GetRedniBroj();
        s.segmenata = p->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata();
        s.serija = std::unique_ptr<AEntityIdArray>(p->EntityArrayR(1))->BrojElemenata();
        OCArray<CPoliLinija3d> sipke;
        p->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, Tol(), 0, nullptr, nullptr, false,
                                        nullptr);
        std::vector<double> d;
        for (int i = 0; i < sipke.GetSize(); i++)
            d.push_back(sipke[i].Duzina());
        // On an empty vector max_element returns the end, which must not be dereferenced; without
        // computed bars both lengths stay 0.
        if (!d.empty())
        {
            s.najduza = *std::max_element(d.begin(), d.end());
            s.najkraca = *std::min_element(d.begin(), d.end());
        }
        mgr.closeobj(p);
        return s;
    }
    // Looks the id up in the formwork's list of positions. The result is an int, 1 or 0, which
    // Snimi also prints into its record.
    int PozicijaUOplati(const CId& id)
    {
        CBaseManager mgr;
        const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_idOplata));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        int ima = 0;
        for (int i = 0; i < lista->BrojElemenata(); i++)
            ima |= lista->DajId(i) == id;
        mgr.closeobj(o);
        return ima;
    }

    COblastSerije m_oblast;
    CLinijaSerije m_linija;
    CId m_pozicija, m_serija;
};

TEST_F(ApplyAnchorageTest, AStraightAnchorageAtTheStartExtendsTheAreaAndMergesTheJunction)
{
    // The 1 asks for the bar's start, where Ravno runs on in the bar's own direction; that is why
    // the joint can disappear and a single segment remain.
    SAnchorageRequest z(m_serija, 1, Ravno(), 0);
    CId nova;
    ASSERT_EQ(1, ApplyAnchorage(z, nova, 0, Tol()));
    ASSERT_FALSE(nova.IsNull());
    const SStanje s = Stanje(nova);
    // One straight segment, bars 49 longer; the old position left and passed on its number.
    EXPECT_EQ(1, s.segmenata);
    // The anchorage adds the same 49 to every bar: 450 + 49 = 499 for the longest and 300 + 49 =
    // 349 for the shortest.
    EXPECT_NEAR(499, s.najduza, 0.01);
    EXPECT_NEAR(349, s.najkraca, 0.01);
    EXPECT_EQ(1, s.serija);
    EXPECT_EQ(1, s.pozicija);
    EXPECT_FALSE(PozicijaUOplati(m_pozicija));
    EXPECT_TRUE(PozicijaUOplati(nova));
    // The area reaches down to y -49; the law of the bar's segment grew by the anchorage.
    CBaseManager mgr;
    const auto* p = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(nova));
    ASSERT_TRUE(p);
    CGabarit g;
    CPoliLinija3d(p->GetOblastSerije().GetPoli2d(), Tol()).GetGabarit(g);
    EXPECT_NEAR(-49, g.GetMinTeme().GetY(), 0.01);
    ASSERT_TRUE(p->GetFunSeg(0));
    // Which end value of the law belongs to the longer bars depends on the direction of the series
    // line, so the test takes the greater and the lesser of the two.
    EXPECT_NEAR(499, std::max(p->GetFunSeg(0)->GetDsp(), p->GetFunSeg(0)->GetDsk()), 0.01);
    EXPECT_NEAR(349, std::min(p->GetFunSeg(0)->GetDsp(), p->GetFunSeg(0)->GetDsk()), 0.01);
    mgr.closeobj(p);
}

// The option of the request swaps the kind of the anchored end's hook on the new position, a
// hook of either side and nothing else; the other end keeps its kind.
TEST_F(ApplyAnchorageTest, TheOptionSwapsTheAnchoredEndsHook)
{
    const struct
    {
        int kuka, opcija, rezultat;
    } slucajevi[] = {
        {etkKuka, 1, etkKukaObrnuta},  {etkKukaObrnuta, 1, etkKuka}, {etkKuka, 0, etkKuka},
        {etkSlobodan, 1, etkSlobodan}, {etkNavoj, 1, etkNavoj},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.kuka << " " << c.opcija);
        CId pozicija, serija;
        // Each case needs a position of its own, because a successful call moves the series to a
        // new one and takes the emptied one out of the formwork.
        PromSerijaUCrtezu(m_idOplata, m_oblast, m_linija, Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}),
                          pozicija, serija);
        ASSERT_FALSE(serija.IsNull());
        {
            // The block ends with the position closed, so the hooks are stored before
            // ApplyAnchorage opens it.
            CBaseManager mgr;
            auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(pozicija));
            ASSERT_TRUE(p);
            p->SetTipKuke(1, c.kuka);
            // The far end gets the reversed hook because the option would turn it into etkKuka; if
            // the swap reached the wrong end, the last check of the case would fail.
            p->SetTipKuke(2, etkKukaObrnuta);
            mgr.closeobj(p);
        }
        SAnchorageRequest z(serija, 1, Ravno(), c.opcija);
        CId nova;
        ASSERT_EQ(1, ApplyAnchorage(z, nova, 0, Tol()));
        CBaseManager mgr;
        const auto* p = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(nova));
        ASSERT_TRUE(p);
        EXPECT_EQ(c.rezultat, p->GetTipKuke(1));
        EXPECT_EQ(etkKukaObrnuta, p->GetTipKuke(2));
        mgr.closeobj(p);
    }
}

TEST_F(ApplyAnchorageTest, RefusalsChangeNothing)
{
    // Each case sets its condition up and takes it back after the call.
    const CFunkcijaSegmenta zakon = [&]
    {
        // Copies the law while the position is open. The copy outlives the closing and is what the
        // second case puts back afterwards.
        CBaseManager mgr;
        const auto* p = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(m_pozicija));
        const CFunkcijaSegmenta f = *p->GetFunSeg(0);
        mgr.closeobj(p);
        return f;
    }();
    auto postaviZakon = [&](const CFunkcijaSegmenta& f)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(m_pozicija));
        p->SetFunSeg(0, f);
        mgr.closeobj(p);
    };
    // Sets how many positions the formwork's list can hold and returns the earlier capacity, which
    // the case keeps in order to restore it.
    auto kapacitet = [&](int k)
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_idOplata));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        const int bio = lista->Kapacitet();
        lista->PostaviKapacitet(k);
        // Without the reset the list would live to the end of the lambda, past the closing of the
        // formwork it was taken from.
        lista.reset();
        mgr.closeobj(o);
        return bio;
    };
    CFunkcijaSegmenta procenat;
    procenat.InitProcL(0.5);
    // Shared by the two lambdas of the capacity case: the preparation writes it and the restoring
    // reads it. Capacity 1 is used up by position 1, so no number is left for a new position.
    int bioKapacitet = 0;
    const struct
    {
        const char* ime;
        CPoliLinija3d sidro;
        // Cases refused for the anchorage itself have nothing to set up and carry empty functions;
        // the others change the drawing and must undo it for the next case.
        std::function<void()> priprema, povratak;
    } slucajevi[] = {
        {"45 degrees to the bar", Poli({CTacka(0, 0, 0), CTacka(-30, 30, 0)}), [] {}, [] {}},
        {"a law of a share of L", Ravno(), [&] { postaviZakon(procenat); }, [&] { postaviZakon(zakon); }},
        {"no free number", Ravno(), [&] { bioKapacitet = kapacitet(1); }, [&] { kapacitet(bioKapacitet); }},
        {"no anchorage", CPoliLinija3d(), [] {}, [] {}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        c.priprema();
        // Taken after the preparation, since a changed law may change the bar lengths by itself;
        // the comparison below then shows only what the call did.
        const SStanje pre = Stanje(m_pozicija);
        SAnchorageRequest z(m_serija, 1, c.sidro, 0);
        CId nova;
        EXPECT_EQ(0, ApplyAnchorage(z, nova, 1, Tol()));
        EXPECT_TRUE(nova.IsNull());
        const SStanje posle = Stanje(m_pozicija);
        EXPECT_EQ(1, posle.serija);
        EXPECT_DOUBLE_EQ(pre.najduza, posle.najduza);
        EXPECT_TRUE(PozicijaUOplati(m_pozicija));
        // The checks above are EXPECT, which do not leave the loop on a failure, so the condition
        // is taken back in any case and cannot spoil the next one.
        c.povratak();
    }
    // The same series anchors once the conditions are gone.
    SAnchorageRequest z(m_serija, 1, Ravno(), 0);
    CId nova;
    EXPECT_EQ(1, ApplyAnchorage(z, nova, 1, Tol()));
}

TEST_F(ApplyAnchorageTest, AHookOutOfThePlanKeepsTheAreaAndStillMovesTheSeries)
{
    // The 0 asks for the bar's end. The leg of 20 runs along z, at right angles to the plan, so it
    // adds a segment to the bar but nothing to the outline.
    SAnchorageRequest z(m_serija, 0, Poli({CTacka(0, 0, 0), CTacka(0, 0, 20)}), 0);
    CId nova;
    ASSERT_EQ(1, ApplyAnchorage(z, nova, 0, Tol()));
    const SStanje s = Stanje(nova);
    // A right-angled leg cannot merge with the bar, so both segments remain, unlike with the
    // straight anchorage.
    EXPECT_EQ(2, s.segmenata);
    EXPECT_EQ(1, s.serija);
    CBaseManager mgr;
    const auto* p = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(nova));
    ASSERT_TRUE(p);
    CGabarit g;
    CPoliLinija3d(p->GetOblastSerije().GetPoli2d(), Tol()).GetGabarit(g);
    // The outline still spans y 0 to 450, the extent of the trapezoid in SetUp.
    EXPECT_NEAR(0, g.GetMinTeme().GetY(), 0.01);
    EXPECT_NEAR(450, g.GetMaxTeme().GetY(), 0.01);
    mgr.closeobj(p);
}

TEST_F(ApplyAnchorageTest, TheWholePositionMovesEverySeriesAndOneFreeNumberIsEnough)
{
    JosJednaSerija();
    JosJednaSerija();
    {
        // The new position takes the last free number; the further series need none.
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_idOplata));
        // Of the two places one is held by the old position and one is left for the new. A call
        // that took a number for each of the three series would fail here.
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->PostaviKapacitet(2);
        mgr.closeobj(o);
    }
    SAnchorageRequest z(m_serija, 1, Ravno(), 0);
    CId nova;
    ASSERT_EQ(1, ApplyAnchorage(z, nova, 1, Tol()));
    EXPECT_EQ(3, Stanje(nova).serija);
    // The old position has given up all its series and left the formwork, so the new one carries
    // its number 1.
    EXPECT_EQ(1, Stanje(nova).pozicija);
    EXPECT_FALSE(PozicijaUOplati(m_pozicija));
}

TEST_F(ApplyAnchorageTest, WithoutTheWholePositionTheOthersStayAndSoDoesTheOldPosition)
{
    JosJednaSerija();
    // The position now has two series and the call gets 0 for the whole position, so only the
    // picked one moves and the other keeps the old position in use.
    SAnchorageRequest z2(m_serija, 1, Ravno(), 0);
    CId nova2;
    ASSERT_EQ(1, ApplyAnchorage(z2, nova2, 0, Tol()));
    EXPECT_EQ(1, Stanje(nova2).segmenata);
    EXPECT_EQ(1, Stanje(nova2).serija);
    EXPECT_EQ(1, Stanje(m_pozicija).serija);
    EXPECT_TRUE(PozicijaUOplati(m_pozicija));
    // The old position stays in the formwork with number 1, so the new one has to get another.
    EXPECT_NE(1, Stanje(nova2).pozicija);
}

TEST_F(ApplyAnchorageTest, TheJunctionIndexIsTheLastSegmentBeforeTheJoint)
{
    // The hook goes 49 along x and then 20 across. At the start it comes before the bar, as
    // segments 0 and 1, so the joint index is 1; at the end the bar itself is segment 0 and the
    // index is 0.
    const CPoliLinija3d kuka = Poli({CTacka(0, 0, 0), CTacka(-49, 0, 0), CTacka(-49, 20, 0)});
    const struct
    {
        int pocetak;
        int spoj;
    } slucajevi[] = {{1, 1}, {0, 0}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.pocetak);
        CPoliLinija3d spojena;
        // Starts at -1, which is no segment, so an index left unwritten cannot pass for the
        // expected 0.
        int spoj = -1;
        ASSERT_TRUE(BuildAnchoredPositionPolyline(SAnchorageRequest(m_serija, c.pocetak, kuka, 0), spojena,
                                                  spoj, Tol()));
        EXPECT_EQ(c.spoj, spoj);
        // At the start the 49 lies in line with the bar and is still counted apart: this function
        // leaves the joint in place, and the merging seen after ApplyAnchorage is done outside it.
        EXPECT_EQ(3, spojena.BrojSegmenata());
    }
}
// A leg longer than the bar would turn the canonical frame: the bar segment is doubled until it
// is the longer; a bar of constant law cannot grow and the join fails.
TEST_F(ApplyAnchorageTest, ABarShorterThanItsLegIsDoubled)
{
    // The polyline's bar is 100 long. Legs of 50 and 99 leave it so, 101 and 150 double it once to
    // 200, and 300 needs two doublings, 100 to 200 to 400.
    const struct
    {
        double krak, sipka;
    } slucajevi[] = {{50, 100}, {99, 100}, {101, 200}, {150, 200}, {300, 400}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.krak);
        CPoliLinija3d spojena;
        int spoj = -1;
        ASSERT_TRUE(BuildAnchoredPositionPolyline(
            SAnchorageRequest(m_serija, 0, Poli({CTacka(0, 0, 0), CTacka(0, c.krak, 0)}), 0), spojena, spoj,
            Tol()));
        ASSERT_EQ(2, spojena.BrojSegmenata());
        // The anchorage is at the end, so the bar lies between nodes 0 and 1 and the leg between
        // nodes 1 and 2. Only the bar grows; the leg keeps its length.
        EXPECT_NEAR(c.sipka, CTacka::OdstojanjeTacaka(spojena.GetCvor(0), spojena.GetCvor(1)), 1e-6);
        EXPECT_NEAR(c.krak, CTacka::OdstojanjeTacaka(spojena.GetCvor(1), spojena.GetCvor(2)), 1e-6);
    }
    {
        // Gives the bar's segment a law with 300 at both ends, and closes the position so that the
        // calls below read the new law.
        CBaseManager mgr;
        auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(m_pozicija));
        CFunkcijaSegmenta f;
        ASSERT_EQ(1, f.Init(300, 300, 0, 0, 500, Tol()));
        ASSERT_EQ(1, p->SetFunSeg(0, f));
        mgr.closeobj(p);
    }
    CPoliLinija3d spojena;
    int spoj = -1;
    // A leg of 150 exceeds the bar of 100 and asks for a doubling, which the constant law rules
    // out.
    EXPECT_FALSE(BuildAnchoredPositionPolyline(
        SAnchorageRequest(m_serija, 0, Poli({CTacka(0, 0, 0), CTacka(0, 150, 0)}), 0), spojena, spoj, Tol()));
    // A leg of 50 is shorter than the bar, needs no doubling and therefore joins under the same
    // constant law.
    EXPECT_TRUE(BuildAnchoredPositionPolyline(
        SAnchorageRequest(m_serija, 0, Poli({CTacka(0, 0, 0), CTacka(0, 50, 0)}), 0), spojena, spoj, Tol()));
}
// The anchored series takes the old one's place on the old one's layer, not on the current one.
TEST_F(ApplyAnchorageTest, TheAnchoredSeriesKeepsItsLayer)
{
    const AcDbObjectId lejer = StandardniLejerId(eslGornjaZona);
    std::wstring ime;
    {
        CBaseManager mgr;
        S4Entity* s = mgr.getentW(m_serija);
        ASSERT_TRUE(s);
        s->setLayer(lejer);
        // The name is read back from the entity after the layer is set, so the final check
        // compares what the series really carried before the call.
        ime = s->layer();
        mgr.closeent(s);
    }
    // Layer 0 is the current one in a new AutoCAD drawing. If the old series were on it, a new
    // series left on the current layer would pass the check unnoticed.
    ASSERT_NE(L"0", ime);
    SAnchorageRequest z(m_serija, 1, Ravno(), 0);
    CId nova;
    ASSERT_EQ(1, ApplyAnchorage(z, nova, 0, Tol()));
    CBaseManager mgr;
    const auto* p = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(nova));
    ASSERT_TRUE(p);
    std::unique_ptr<AEntityIdArray> serije(p->EntityArrayR(1));
    ASSERT_EQ(1, serije->BrojElemenata());
    S4Entity* s = mgr.getentR(serije->DajId(0));
    ASSERT_TRUE(s);
    EXPECT_EQ(ime, std::wstring(s->layer()));
    mgr.closeent(s);
    mgr.closeobj(p);
}

// The whole new position as record lines: its number and place, the bar with its hooks, the
// area, each segment's law and every computed bar's length.
class ZapisSidrenjaTest : public ApplyAnchorageTest
{
protected:
    // Writes the nodes in order; "arc" after a node marks the segment that leaves it. The last
    // node has no such segment, hence the check on i + 1 before the type is asked for.
    static std::string Poli3d(const char* ime, const CPoliLinija3d& poli)
    {
        std::string s = ime;
        char b[96];
        for (int i = 0; i < poli.BrojCvorova(); ++i)
        {
            const CTacka& t = poli.GetCvor(i);
            std::snprintf(b, sizeof b, " (%.4f, %.4f, %.4f)", t.GetX(), t.GetY(), t.GetZ());
            s += b;
            if (i + 1 < poli.BrojCvorova() && poli.GetTipSegmenta(i) == ASegment3d::SG_LUK3D) s += " arc";
        }
        return s + "\n";
    }
    // Runs the request, describes the result as text and hands it to uzorak::Proveri under the
    // given name. The request is taken by value, so the tests can pass a temporary.
    void Snimi(const char* ime, SAnchorageRequest z, int sveSerije = 0)
    {
        CId nova;
        std::string r = "applied " + std::to_string(ApplyAnchorage(z, nova, sveSerije, Tol())) + "\n";
        // A refused request leaves the new id null; it is then reported as not in the formwork
        // without a search, and the record ends after these two lines.
        r += "old in formwork " + std::to_string(PozicijaUOplati(m_pozicija)) + " new in formwork " +
             std::to_string(!nova.IsNull() && PozicijaUOplati(nova)) + "\n";
        CBaseManager mgr;
        const auto* p = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(nova));
        if (p)
        {
            char b[160];
            r += "number " + std::to_string(p->GetRedniBroj()) + " hooks " +
                 std::to_string(p->GetTipKuke(1)) + " " + std::to_string(p->GetTipKuke(2)) + " series " +
                 std::to_string(std::unique_ptr<AEntityIdArray>(p->EntityArrayR(1))->BrojElemenata()) + "\n";
            // A reference into the open position, so everything read through it has to come before
            // closeobj.
            const CPoliLinija3d& bar = p->GetGeometrijuSipke().GetPoliLinija3d();
            r += Poli3d("bar", bar);
            r += Poli3d("area", CPoliLinija3d(p->GetOblastSerije().GetPoli2d(), Tol()));
            // Goes by the bar's segments and not by the laws, so a segment without a law still
            // gets its line, marked "none".
            for (int i = 0; i < bar.BrojSegmenata(); ++i)
                if (const auto* f = p->GetFunSeg(i))
                {
                    std::snprintf(b, sizeof b, "law %d %.4f %.4f\n", i, f->GetDsp(), f->GetDsk());
                    r += b;
                }
                else
                    r += "law " + std::to_string(i) + " none\n";
            OCArray<CPoliLinija3d> sipke;
            p->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, Tol(), 0, nullptr, nullptr, false,
                                            nullptr);
            r += "bars";
            for (int i = 0; i < sipke.GetSize(); i++)
            {
                std::snprintf(b, sizeof b, " %.4f", sipke[i].Duzina());
                r += b;
            }
            r += "\n";
            mgr.closeobj(p);
        }
        uzorak::Proveri(std::string("command/splicing/tests/uzorci/") + ime + ".txt", r);
    }
};

TEST_F(ZapisSidrenjaTest, StraightAtTheStart)
{
    Snimi("SidrenjePocetak", SAnchorageRequest(m_serija, 1, Ravno(), 0));
}

TEST_F(ZapisSidrenjaTest, StraightAtTheEnd)
{
    // At the bar's end the anchorage runs away from the bar along positive x, opposite to Ravno at
    // the start.
    Snimi("SidrenjeKraj", SAnchorageRequest(m_serija, 0, Poli({CTacka(0, 0, 0), CTacka(30, 0, 0)}), 0));
}

TEST_F(ZapisSidrenjaTest, OutOfThePlanWithEverySeries)
{
    // With a second series and 1 for the whole position, the record's series count shows whether
    // both were moved.
    JosJednaSerija();
    Snimi("SidrenjeVanRavni", SAnchorageRequest(m_serija, 0, Poli({CTacka(0, 0, 0), CTacka(0, 0, 20)}), 0),
          1);
}
} // namespace
} // namespace ApplyAnchorageTests
