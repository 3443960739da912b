// The command Sidr on single bars and representative bars: the anchored end, the whole position
// or a new one, and the picks it refuses.
#include "testkit/ArmaturaFixture.h"
#include "command/splicing/DlgTipSidrenjaArmature.h"
#include "command/splicing/KomandaSidrenje.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromSerijaUCrtezu.h"
#include "ui/CDialog.h"
#include "ui/TestDriver.h"

#include <functional>
#include <numbers>
#include <string>

namespace KomandaSidrenjeTests
{
namespace
{
// Ticked, this check box applies the anchorage to the whole position; unticked, the picked bar or
// series alone moves to a new position. Tests reach it through H and Cekirano.
constexpr int kCelaPozicija = 1162;

// Position 7 of three straight bars 0 to 1200, Ø12 B500B, anchored by the standard's 49 cm.
class KomandaSidrenjeTest : public ArmaturaFixture
{
protected:
    // Every test starts with reset dialog defaults and three bars under the one position m_poli,
    // so an expected coordinate can be worked out from 0 and 1200 alone: an anchored end lands at
    // 1249 or at -49.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        // gDefaultSidrenjeData is global and outlives a test, and the command's dialog takes its
        // starting state from it. It is saved, replaced by fresh defaults and put back in
        // TearDown; without this, one test's ticks and lengths would carry into the next.
        m_sacuvano = gDefaultSidrenjeData;
        gDefaultSidrenjeData = CDefaultPodaciZaDlgTipSidrenja();
        gDefaultSidrenjeData.m_strBeton = L"C25/30";
        {
            CBaseManager mgr(&m_db);
            auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poli));
            p->SetRedniBr(7);
            p->SetStrCelik(L"B500B");
            p->SetStrOblArm(L"12");
            p->SetGeometrijuSipke(Ravna(0, 1200));
            mgr.closeobj(p);
        }
        // The bars are added only after the position has been edited and closed. Bars and
        // representatives go in under index 0 in these tests, series under index 1.
        for (CId& s : m_sipke)
            s = U(m_poli, 0, new CSipka);
    }
    void TearDown() override
    {
        // Restored before the base class tears down, so the global is back in place whatever the
        // test left in it.
        gDefaultSidrenjeData = m_sacuvano;
        ArmaturaFixture::TearDown();
    }
    // Two nodes on the x axis, with od as node 0 and kraj as node 1. A start other than 0 gives a
    // bar shifted along itself, as in Ravna(300, 1549).
    static CGeometrijaSipke Ravna(double od, double kraj)
    {
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(od, 0, 0), CTacka(kraj, 0, 0)}), CToler::gDefltTol);
        return g;
    }
    // The answer names the entity by its handle and adds the point "x,y", which decides the end to
    // be anchored. The string is returned by value, so callers take c_str() inside the call to
    // Pokreni, where the temporary lives until the command has finished.
    static std::wstring Pick(const CId& id, const wchar_t* tacka)
    {
        return L"pick " + id.GetObjectId().handle().text() + L" @" + tacka;
    }
    // Runs Sidr over the answers; each dialog that opens runs the next of the steps.
    void Pokreni(std::initializer_list<const wchar_t*> odgovori,
                 std::vector<std::function<void(CDialog&)>> koraci)
    {
        // Answers and dialog steps are both queued before the command starts, since it runs to its
        // end inside one call and nothing can be supplied afterwards. An empty list of steps
        // stands for a run that opens no dialog.
        Answer(odgovori);
        ui::test::Driver vozac;
        for (auto& k : koraci)
            vozac.ExpectDialog(CDlgTipSidrenjaArmatureIDD, k);
        KomandaSidrenje();
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
        // A step whose dialog never opened is still pending here, so a pick that was wrongly
        // refused fails even if the test checks nothing else.
        EXPECT_EQ(0u, vozac.Pending());
    }
    // The control is dereferenced at once, so the id must belong to the open dialog. A hidden or
    // disabled control still has a window and can be asked about.
    static HWND H(CDialog& d, int id) { return d.GetDlgItem(id)->m_hWnd; }
    static void Ok(CDialog& d) { ui::test::Click(H(d, IDOK)); }
    static bool Cekirano(CDialog& d, int id) { return d.IsDlgButtonChecked(id) != 0; }

    // The ends of the position's bar, its number, and the position of the bar.
    struct SStanje
    {
        // These zeros are also the answer for a position that cannot be opened, see Stanje.
        double od = 0, kraj = 0;
        int broj = 0;
    };
    // Reads x of the first and of the last node, so od and kraj describe the bar only while it
    // lies along x. Nodes between them are ignored.
    SStanje Stanje(const CId& pozicija)
    {
        CBaseManager mgr(&m_db);
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(pozicija));
        SStanje s;
        // Nothing was opened, so there is nothing to close; the caller gets zeros instead of a
        // crash when the position is gone.
        if (!p) return s;
        const CPoliLinija3d& poli = p->GetGeometrijuSipke().GetPoliLinija3d();
        s.od = poli.GetCvor(0).GetX();
        s.kraj = poli.GetCvor(poli.BrojCvorova() - 1).GetX();
        s.broj = p->GetRedniBroj();
        mgr.closeobj(p);
        return s;
    }
    // The parent tells whether an entity stayed in its position or was moved to another one. The
    // entity itself must exist, as it is used without a null test.
    CId Roditelj(const CId& entitet)
    {
        CBaseManager mgr(&m_db);
        const S4Entity* e = mgr.getentR(entitet);
        const CId id = e->GetParent();
        mgr.closeent(e);
        return id;
    }

    // Pokreni uses this constant above its declaration; that works because member function bodies
    // are compiled as if after the whole class.
    static constexpr int CDlgTipSidrenjaArmatureIDD = 1012;
    // Three bars let a test anchor one of them and still see that the others kept their parent.
    CId m_sipke[3];
    CDefaultPodaciZaDlgTipSidrenja m_sacuvano;
};

// Two runs on the same position, one for each end, with a refused pick in front of the first. The
// second run builds on the result of the first.
TEST_F(KomandaSidrenjeTest, WholePositionAtTheEndNearestThePick)
{
    Pokreni({L"pick none", Pick(m_sipke[1], L"1190,0").c_str(), L"esc"},
            {[&](CDialog& d)
             {
                 EXPECT_TRUE(::IsWindowVisible(H(d, kCelaPozicija)));
                 EXPECT_TRUE(::IsWindowEnabled(H(d, kCelaPozicija)));
                 EXPECT_TRUE(Cekirano(d, kCelaPozicija));
                 Ok(d);
             }});
    // Three prompts: the first pick hits nothing and is refused, the second is anchored, and the
    // third is answered by esc. The refusal text appears once, between the first two.
    EXPECT_EQ(L"\nSelektujte sipku za sidrenje:\nPogresna selekcija.\nSelektujte sipku za sidrenje:"
              L"\nSelektujte sipku za sidrenje:",
              Output());
    // The pick at x 1190 is 10 from the last node and 1190 from the first, so the last node moves:
    // 1200 + 49 = 1249, while the first stays at 0.
    const SStanje s = Stanje(m_poli);
    EXPECT_NEAR(0, s.od, 1e-6);
    EXPECT_NEAR(1249, s.kraj, 1e-6);
    EXPECT_EQ(7, s.broj);
    for (const CId& sipka : m_sipke)
        EXPECT_EQ(m_poli, Roditelj(sipka));

    // Near the first node the first node is anchored.
    Pokreni({Pick(m_sipke[0], L"10,0").c_str(), L"esc"}, {Ok});
    // The bar now runs from 0 to 1249 and the pick at x 10 is nearer to 0, so the first node goes
    // to 0 - 49 = -49. The end anchored before must not move again.
    EXPECT_NEAR(-49, Stanje(m_poli).od, 1e-6);
    EXPECT_NEAR(1249, Stanje(m_poli).kraj, 1e-6);
}

// With the box unticked the picked bar leaves its position for a new one, which takes over the
// bar's shape plus the anchorage. The second run repeats this on a bar that is already alone.
TEST_F(KomandaSidrenjeTest, OneBarToTheFirstFreeNumber)
{
    // A click toggles the box, so it is clicked only when ticked. The second run opens with the
    // box already off, and an unconditional click would tick it again.
    const auto odcekiraj = [&](CDialog& d)
    {
        // The box remembers its last state.
        if (Cekirano(d, kCelaPozicija)) ui::test::Click(H(d, kCelaPozicija));
        Ok(d);
    };
    Pokreni({Pick(m_sipke[2], L"1190,0").c_str(), L"esc"}, {odcekiraj});
    const CId nova = Roditelj(m_sipke[2]);
    ASSERT_NE(m_poli, nova);
    // 1 and 7 are taken.
    EXPECT_EQ(2, Stanje(nova).broj);
    // The new position has the longer bar, 1200 + 49, while the old one keeps 1200, its number 7
    // and the other two bars.
    EXPECT_NEAR(1249, Stanje(nova).kraj, 1e-6);
    EXPECT_EQ(m_poli, Roditelj(m_sipke[0]));
    EXPECT_EQ(m_poli, Roditelj(m_sipke[1]));
    EXPECT_NEAR(1200, Stanje(m_poli).kraj, 1e-6);
    EXPECT_EQ(7, Stanje(m_poli).broj);

    // The only bar of its position: the emptied position leaves the formwork.
    Pokreni({Pick(m_sipke[2], L"5,0").c_str(), L"esc"}, {odcekiraj});
    // The starting shape is the one from the bar's current position, 0 to 1249, so anchoring the
    // first node gives -49 to 1249 and not -49 to 1200.
    const CId treca = Roditelj(m_sipke[2]);
    ASSERT_NE(nova, treca);
    EXPECT_NEAR(-49, Stanje(treca).od, 1e-6);
    EXPECT_NEAR(1249, Stanje(treca).kraj, 1e-6);
    // Stanje returns 0 for a position that no longer opens, so the check holds once the emptied
    // one is gone.
    EXPECT_EQ(0, Stanje(nova).broj);
}

TEST_F(KomandaSidrenjeTest, NoFreeNumberForcesTheWholePosition)
{
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        // ObjectArrayW hands over an object that the caller must delete, hence the unique_ptr.
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        // Setting the capacity to the present count leaves no room for another position, which is
        // the state this test needs.
        pozicije->PostaviKapacitet(pozicije->BrojElemenata());
        mgr.closeobj(o);
    }
    Pokreni({Pick(m_sipke[0], L"1190,0").c_str(), L"esc"},
            {[&](CDialog& d)
             {
                 // Ticked and disabled together mean that the user sees the choice but cannot ask
                 // for a new position. The anchorage must then reach all three bars through
                 // m_poli.
                 EXPECT_TRUE(Cekirano(d, kCelaPozicija));
                 EXPECT_FALSE(::IsWindowEnabled(H(d, kCelaPozicija)));
                 Ok(d);
             }});
    EXPECT_NEAR(1249, Stanje(m_poli).kraj, 1e-6);
    for (const CId& sipka : m_sipke)
        EXPECT_EQ(m_poli, Roditelj(sipka));
}

// Cancel drops only the current pick: the command prompts again, without the refusal text, and esc
// then ends it. Hence two prompts in the output and a bar that still ends at 1200.
TEST_F(KomandaSidrenjeTest, CancelChangesNothingAndAsksAgain)
{
    Pokreni({Pick(m_sipke[0], L"1190,0").c_str(), L"esc"},
            {[&](CDialog& d) { ui::test::Click(H(d, IDCANCEL)); }});
    EXPECT_NEAR(1200, Stanje(m_poli).kraj, 1e-6);
    EXPECT_EQ(L"\nSelektujte sipku za sidrenje:\nSelektujte sipku za sidrenje:", Output());
}

// The dialog opens on the picked position's steel, shape class, stirrup flag and end kinds.
TEST_F(KomandaSidrenjeTest, TheRecordTakesThePositionsMembers)
{
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poli));
        p->SetStrCelik(L"GA240/360");
        p->SetStrOblArm(L"14");
        p->SetUzengija(1);
        // The two ends get different kinds, so a record filled with the ends exchanged would fail
        // below.
        p->SetTipKuke(1, etkKukaObrnuta);
        p->SetTipKuke(2, etkKuka);
        mgr.closeobj(p);
    }
    Pokreni({Pick(m_sipke[0], L"1190,0").c_str(), L"esc"},
            {[&](CDialog& d)
             {
                 // The cast relies on Pokreni having registered the step for this dialog's id. The
                 // record is read while the dialog is open, before any button can change it, and
                 // Cancel then leaves the position alone.
                 const CPodaciZaDlgTipSidrenja& r = static_cast<CDlgTipSidrenjaArmature&>(d).m_data;
                 EXPECT_EQ(CPodaciZaDlgTipSidrenja::kSidrenje, r.m_nMod);
                 EXPECT_EQ(L"GA240/360", r.m_strCelik);
                 EXPECT_EQ(L"14", r.m_strOblArm);
                 EXPECT_EQ(1, r.m_bUzengija);
                 EXPECT_EQ(etkKukaObrnuta, r.m_nKukaPocetak);
                 EXPECT_EQ(etkKuka, r.m_nKukaKraj);
                 ui::test::Click(H(d, IDCANCEL));
             }});
}

// A representative has its own geometry, so anchoring it leaves the position's bar as it was. One
// that belongs to a variable position is refused instead.
TEST_F(KomandaSidrenjeTest, RepresentativeBars)
{
    auto* r = new CReprezent;
    r->SetPodatkeReprezenta(Ravna(0, 600), 0, 0);
    const CId reprezent = U(m_poli, 0, r);
    Pokreni({Pick(reprezent, L"590,0").c_str(), L"esc"},
            {[&](CDialog& d)
             {
                 // Hidden here, not merely disabled: the change goes to the representative alone,
                 // so there is no whole position to choose.
                 EXPECT_FALSE(::IsWindowVisible(H(d, kCelaPozicija)));
                 Ok(d);
             }});
    {
        CBaseManager mgr(&m_db);
        const auto* e = static_cast<const CReprezent*>(mgr.getentR(reprezent));
        // 600 + 49 = 649 on the representative, while the position's own bar must still end at
        // 1200.
        EXPECT_NEAR(649, e->GetGeometrijuSipke().Duzina(), 1e-6);
        mgr.closeent(e);
    }
    EXPECT_NEAR(1200, Stanje(m_poli).kraj, 1e-6);

    // The representative of a variable position ends the command after the message.
    CId varijabilna;
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        varijabilna =
            std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(new CVarPozicijaSipke, mgr);
        mgr.closeobj(o);
    }
    auto* v = new CReprezent;
    v->SetPodatkeReprezenta(Ravna(0, 600), 0, 0);
    const CId uVarijabilnoj = U(varijabilna, 0, v);
    // Reading the output also empties it, so the comparison below sees only the text of the second
    // run.
    Output();
    // No esc is queued and no dialog step is given, because this refusal ends the command by
    // itself. A pick that hits nothing asks again instead, as the first test shows.
    Pokreni({Pick(uVarijabilnoj, L"590,0").c_str()}, {});
    EXPECT_EQ(L"\nSelektujte sipku za sidrenje:\nPogresna selekcija.", Output());
}
// A constant series in plan of position 7, its bars 0 to 1200 along x every 50 from y 200 down to
// y 0: without representative data the position changes (or a new one for the series alone),
// with them only the series' representative.
TEST_F(KomandaSidrenjeTest, ConstantSeriesInPlan)
{
    const CToler& tol = CToler::gDefltTol;
    // Adds a new series on each call, so the three parts of the test do not share one. The line at
    // x 600 is 200 long and spaced by 50, which gives five bars at y 200, 150, 100, 50 and 0,
    // crossed at right angles.
    auto serija = [&]
    {
        CLinijaSerije linija;
        linija.SetDuz(CDuz(CTacka(600, 200, 0), CTacka(600, 0, 0)), CVektor(0, 0, 1), tol);
        linija.SetUgao(std::numbers::pi / 2, -1, tol, 0);
        linija.SetRazmakNaSegmentu(0, 50);
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        return U(m_poli, 1, s);
    };
    const CId prva = serija();
    // The point lies on the middle bar, y 100, and 10 short of its end at 1200, so the last node
    // is the one anchored.
    Pokreni({Pick(prva, L"1190,100").c_str(), L"esc"},
            {[&](CDialog& d)
             {
                 EXPECT_TRUE(::IsWindowVisible(H(d, kCelaPozicija)));
                 EXPECT_TRUE(::IsWindowEnabled(H(d, kCelaPozicija)));
                 // The box is brought to ticked whatever its remembered state was. The next run
                 // depends on it being left that way.
                 if (!Cekirano(d, kCelaPozicija)) ui::test::Click(H(d, kCelaPozicija));
                 Ok(d);
             }});
    EXPECT_NEAR(0, Stanje(m_poli).od, 1e-6);
    EXPECT_NEAR(1249, Stanje(m_poli).kraj, 1e-6);
    EXPECT_EQ(m_poli, Roditelj(prva));

    // Unticked: the series alone goes to the first free number.
    Pokreni({Pick(prva, L"10,100").c_str(), L"esc"}, {[&](CDialog& d)
                                                      {
                                                          // The previous run left the box ticked, so a single
                                                          // click unticks it.
                                                          ui::test::Click(H(d, kCelaPozicija));
                                                          Ok(d);
                                                      }});
    // The series leaves m_poli with the shape the first run gave it, 0 to 1249. The pick at x 10
    // moves its first node to -49, while m_poli still starts at 0.
    const CId nova = Roditelj(prva);
    ASSERT_NE(m_poli, nova);
    EXPECT_EQ(2, Stanje(nova).broj);
    EXPECT_NEAR(-49, Stanje(nova).od, 1e-6);
    EXPECT_NEAR(1249, Stanje(nova).kraj, 1e-6);
    EXPECT_NEAR(0, Stanje(m_poli).od, 1e-6);

    // With representative data: the whole position is forced, and only the representative grows.
    const CId druga = serija();
    {
        // The representative is given the same extent as the position's bar now has, 0 to 1249, so
        // any later difference between the two comes from the command.
        CBaseManager mgr(&m_db);
        auto* s = static_cast<CKonstSerijaUosnovi*>(mgr.getentW(druga));
        s->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(Ravna(0, 1249), 0, 0, 0, 0));
        mgr.closeent(s);
    }
    // Read back from the series before the command runs, so that the growth is measured against
    // what was stored.
    double pre = 0;
    {
        CBaseManager mgr(&m_db);
        const auto* s = static_cast<const CKonstSerijaUosnovi*>(mgr.getentR(druga));
        pre = s->GetPodatkeReprezenta().GetGeometriju().GetPoliLinija3d().Duzina();
        mgr.closeent(s);
    }
    Pokreni({Pick(druga, L"1240,100").c_str(), L"esc"},
            {[&](CDialog& d)
             {
                 // With its own representative data the series is changed in place, so the box is
                 // forced on and cannot be unticked.
                 EXPECT_TRUE(Cekirano(d, kCelaPozicija));
                 EXPECT_FALSE(::IsWindowEnabled(H(d, kCelaPozicija)));
                 Ok(d);
             }});
    // This manager stays in use to the end of the test, also for the third series, so each entity
    // is closed before the command runs again.
    CBaseManager mgr(&m_db);
    const auto* s = static_cast<const CKonstSerijaUosnovi*>(mgr.getentR(druga));
    EXPECT_NEAR(pre + 49, s->GetPodatkeReprezenta().GetGeometriju().GetPoliLinija3d().Duzina(), 1e-6);
    // The series line keeps crossing the bar where it did, at its old middle 624.5 of the longer
    // bar, for the representative's three key bars and the line's bar parameters alike.
    const double t = 624.5 / (pre + 49);
    // The parameter is a share of the bar's length from its first node. The crossing stays at
    // 624.5 while the length grows from 1249 to 1298, so the share falls from 0.5 to about 0.4811.
    // Leaving the old 0.5 would slide the crossing to 649.
    for (double x :
         {s->GetParamPresekRepPoc(), s->GetParamPresekRepSred(), s->GetParamPresekRepKraj(),
          s->GetLinijaSerije().GetParamPresekaSipkePoc(), s->GetLinijaSerije().GetParamPresekaSipkeSred(),
          s->GetLinijaSerije().GetParamPresekaSipkeKraj()})
        EXPECT_NEAR(t, x, 1e-9);
    EXPECT_EQ(1, s->GetReprPoX());
    EXPECT_EQ(0, s->GetObrnutoKanonskoZ());
    mgr.closeent(s);
    EXPECT_NEAR(1249, Stanje(m_poli).kraj, 1e-6);

    // A representative off its canonical place (moved 300 along itself) grows where it lies: its
    // start stays at 300.
    const CId treca = serija();
    {
        auto* w = static_cast<CKonstSerijaUosnovi*>(mgr.getentW(treca));
        w->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(Ravna(300, 1549), 0, 0, 0, 0));
        mgr.closeent(w);
    }
    // The pick at x 1240 is 309 from the end at 1549 and 940 from the start at 300, so the far end
    // grows: 1549 + 49 = 1598.
    Pokreni({Pick(treca, L"1240,100").c_str(), L"esc"}, {[&](CDialog& d) { Ok(d); }});
    const auto* t3 = static_cast<const CKonstSerijaUosnovi*>(mgr.getentR(treca));
    // A copy, so that the nodes can still be read after the series is closed.
    const CPoliLinija3d r = t3->GetPodatkeReprezenta().GetGeometriju().GetPoliLinija3d();
    mgr.closeent(t3);
    // The node count is asserted first, as node 1 is read next.
    ASSERT_EQ(2, r.BrojCvorova());
    EXPECT_TRUE(r.GetCvor(0).IsEqual(CTacka(300, 0, 0), tol)) << r.GetCvor(0).GetX();
    EXPECT_TRUE(r.GetCvor(1).IsEqual(CTacka(1598, 0, 0), tol)) << r.GetCvor(1).GetX();
}

// A bar ending in an arc anchored at that end by the shape that turns back swaps that end's hook
// kind on the position, for the whole position or the bar alone; another shape, or the other
// end, leaves both kinds.
// A constant series drawn as its representative line, or one of a bar out of a plane, is not
// anchored: no dialog, the position and the series as they were.
TEST_F(KomandaSidrenjeTest, ConstantSeriesThatAreNotAnchored)
{
    const CToler& tol = CToler::gDefltTol;
    // Each pass has one reason for refusal. Pass 0 is a flat bar drawn as the representative line;
    // pass 1 is drawn as an ordinary series, but its last segment runs along z and takes the bar
    // out of the xy plane.
    for (int prostorna : {0, 1})
    {
        SCOPED_TRACE(prostorna);
        const CPoliLinija3d bar =
            prostorna
                ? Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0), CTacka(1200, 300, 0), CTacka(1200, 300, 300)})
                : Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0)});
        {
            CBaseManager mgr(&m_db);
            auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poli));
            CGeometrijaSipke g;
            g.SetPoliLinija3d(bar, tol);
            p->SetGeometrijuSipke(g);
            mgr.closeobj(p);
        }
        CLinijaSerije linija;
        linija.SetDuz(CDuz(CTacka(600, 200, 0), CTacka(600, 0, 0)), CVektor(0, 0, 1), tol);
        linija.SetUgao(std::numbers::pi / 2, -1, tol, 0);
        linija.SetRazmakNaSegmentu(0, 50);
        auto* novi = new CKonstSerijaUosnovi;
        novi->SetLinijaSerije(linija);
        novi->SetReprezentskaDuz(!prostorna);
        const CId serija = U(m_poli, 1, novi);
        // No dialog step is given, so the pick must be turned away before the dialog opens.
        Pokreni({Pick(serija, L"1190,100").c_str(), L"esc"}, {});
        EXPECT_EQ(m_poli, Roditelj(serija));
        CBaseManager mgr(&m_db);
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_poli));
        // The whole polyline is compared, not just its ends, so a changed or added inner node
        // would show too.
        EXPECT_TRUE(p->GetGeometrijuSipke().GetPoliLinija3d() == bar);
        mgr.closeobj(p);
        const auto* s = static_cast<const CKonstSerijaUosnovi*>(mgr.getentR(serija));
        EXPECT_EQ(!prostorna, s->GetReprezentskaDuz());
        EXPECT_FALSE(s->ImaPodatkeReprezenta());
        // Closed again: it opens for writing.
        mgr.closeent(s);
        CBaseManager drugi(&m_db);
        S4Entity* w = drugi.getentW(serija);
        EXPECT_NE(nullptr, w);
        drugi.closeent(w);
    }
}

// Each row sets the shape, the picked end and the whole-position choice, then compares both hook
// kinds on the position the bar ends up in.
TEST_F(KomandaSidrenjeTest, AnchoringAnArcEndBackSwapsItsHook)
{
    int err = 0;
    // A straight part from 0 to 1000 followed by a half circle of radius 100 through (1100, 100)
    // to (1200, 0). Only the last end is an arc, so the same bar serves for both the arc end and
    // the straight end.
    CPoliLinija3d luk = Poli({CTacka(0, 0, 0), CTacka(1000, 0, 0)});
    luk.DodajSegment(CLuk(CTacka(1000, 0, 0), CTacka(1100, 100, 0), CTacka(1200, 0, 0), err), TPL_KRAJ, 0,
                     CToler::gDefltTol);
    // The arc reports bad points through err; a failure here stops the test before any row runs on
    // a broken shape.
    ASSERT_EQ(0, err);
    // Rows one and two take shape 3 at the arc end, for the whole position and for one bar, and
    // expect the end kind reversed. Row three changes only the shape and row four only the end,
    // and both expect the two kinds unchanged.
    const struct
    {
        int oblik;
        const wchar_t* tacka;
        bool cela;
        int sipka, pocetak, kraj;
    } slucajevi[] = {
        {3, L"1195,5", true, 0, etkKuka, etkKukaObrnuta},
        {3, L"1195,5", false, 1, etkKuka, etkKukaObrnuta},
        {2, L"1195,5", true, 0, etkKuka, etkKuka},
        {3, L"5,0", true, 0, etkKuka, etkKuka},
    };
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    gDefaultSidrenjeData.m_dLs = 0.5;
    // Row two moves its bar to a new position. It uses bar 1 for that, so bar 0 is still in m_poli
    // for the rows after it.
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.oblik << " " << c.cela << " " << uzorak::Utf8(c.tacka));
        {
            // The position is set up again for each row, since a whole-position row lengthens the
            // bar and may reverse a hook kind.
            CBaseManager mgr(&m_db);
            auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poli));
            CGeometrijaSipke g;
            g.SetPoliLinija3d(luk, CToler::gDefltTol);
            p->SetGeometrijuSipke(g);
            p->SetTipKuke(1, etkKuka);
            p->SetTipKuke(2, etkKuka);
            mgr.closeobj(p);
        }
        gDefaultSidrenjeData.m_nOblik = c.oblik;
        // Shape and box are preset through the defaults the dialog opens with, so the step only
        // has to press OK.
        gDefaultSidrenjeData.m_bCelaPozicijaMod0 = c.cela;
        Pokreni({Pick(m_sipke[c.sipka], c.tacka).c_str(), L"esc"}, {Ok});
        const CId cilj = Roditelj(m_sipke[c.sipka]);
        // The bar stays in m_poli exactly when the whole position was chosen; otherwise cilj is
        // the new position, whose hook kinds are read below.
        EXPECT_EQ(c.cela, cilj == m_poli);
        CBaseManager mgr(&m_db);
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(cilj));
        ASSERT_TRUE(p);
        EXPECT_EQ(c.pocetak, p->GetTipKuke(1));
        EXPECT_EQ(c.kraj, p->GetTipKuke(2));
        mgr.closeobj(p);
    }
}

// A series drawn at twice its size: picked near the drawn end of its symbol, the position's bar
// takes the anchorage at its own size.
TEST_F(KomandaSidrenjeTest, AScaledSeriesIsAnchoredAtItsOwnSize)
{
    const CToler& tol = CToler::gDefltTol;
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(600, 200, 0), CTacka(600, 0, 0)), CVektor(0, 0, 1), tol);
    linija.SetUgao(std::numbers::pi / 2, -1, tol, 0);
    linija.SetRazmakNaSegmentu(0, 50);
    auto* nova = new CKonstSerijaUosnovi;
    nova->SetLinijaSerije(linija);
    nova->SetScaleFactor(2);
    const CId serija = U(m_poli, 1, nova);
    CPoliLinija3d simbol;
    {
        CBaseManager mgr(&m_db);
        const auto* s = static_cast<const CKonstSerijaUosnovi*>(mgr.getentR(serija));
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_poli));
        // The drawn bar is asked from the series itself, because its place and length in the
        // drawing differ from the position's bar: 1200 at scale 2 is 2400.
        simbol = s->GetGeometrijuSimbolaSipke(-1, nullptr, p, 0, -1, -1, 0, 0);
        mgr.closeobj(p);
        mgr.closeent(s);
    }
    // One segment means that node 1 is the drawn end, which the pick point below relies on.
    ASSERT_EQ(1, simbol.BrojSegmenata());
    EXPECT_NEAR(2400, simbol.Duzina(), 1e-6);
    // Goes back from the drawn end by a hundredth of the length, 24 of 2400, so the pick falls on
    // the symbol and clearly nearer to that end.
    const CTacka kraj = simbol.GetCvor(1) + CVektor(simbol.GetCvor(1), simbol.GetCvor(0)) * 0.01;
    const std::wstring tacka = std::to_wstring(kraj.GetX()) + L"," + std::to_wstring(kraj.GetY());
    Pokreni({Pick(serija, tacka.c_str()).c_str(), L"esc"}, {Ok});
    // The 49 is added at the position's size: 1249, neither 1298 as if scaled up nor 1224.5 as if
    // scaled down. The box keeps its ticked default, so the series stays in m_poli.
    EXPECT_NEAR(0, Stanje(m_poli).od, 1e-6);
    EXPECT_NEAR(1249, Stanje(m_poli).kraj, 1e-6);
    EXPECT_EQ(m_poli, Roditelj(serija));
}

// The trapezoid of variable bars 450 at x 500 down to 300 at x 0 running up from y 0: its
// representative bar is anchored and the series moves into a new position of longer bars.
TEST_F(KomandaSidrenjeTest, AVariableSeriesMovesIntoAnAnchoredPosition)
{
    const CToler& tol = CToler::gDefltTol;
    COblastSerije oblast;
    // The outline is closed by repeating its first point. Its upper edge rises from 300 at x 0 to
    // 450 at x 500, so a bar at x is 300 + 0.3x long.
    ASSERT_EQ(1, oblast.Init(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0), CTacka(0, 300, 0),
                                   CTacka(0, 0, 0)}),
                             1, tol));
    CLinijaSerije linija;
    // The line runs at y 150, below the shortest bar's top at 300, so it crosses every bar. Its
    // length 500 at spacing 50 gives 11 bars, from 450 down to 300 in steps of 15.
    linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor(0, 0, 1), tol);
    ASSERT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, tol, 0));
    ASSERT_EQ(1, linija.SetRazmakNaSegmentu(0, 50));
    CId pozicija, serija;
    PromSerijaUCrtezu(m_oplata, oblast, linija, Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}), pozicija, serija);
    ASSERT_FALSE(serija.IsNull());
    {
        CBaseManager mgr(&m_db);
        auto* s = static_cast<CPromSerijaUosnovi*>(mgr.getentW(serija));
        s->SetOriginalna(1);
        mgr.closeent(s);
    }

    // Near the bottom of the middle bar: its first node.
    Pokreni({Pick(serija, L"250,10").c_str(), L"esc"},
            {[&](CDialog& d)
             {
                 EXPECT_TRUE(::IsWindowVisible(H(d, kCelaPozicija)));
                 EXPECT_TRUE(::IsWindowEnabled(H(d, kCelaPozicija)));
                 Ok(d);
             }});
    CBaseManager mgr(&m_db);
    // The old id may no longer lead to an entity; dynamic_cast passes a null through, so an erased
    // series shows as null and is not closed.
    const auto* s = dynamic_cast<const CPromSerijaUosnovi*>(mgr.getentR(serija));
    EXPECT_FALSE(s) << "the old series is erased";
    if (s) mgr.closeent(s);
    const auto* o = static_cast<const COplata*>(mgr.getobjR(m_oplata));
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
    const CVarPozicijaSipke* nova = nullptr;
    // The new position is found by elimination: the old one is skipped by its id, and positions of
    // other kinds give null from the cast, so the loop goes on to the first remaining variable
    // one.
    for (int i = 0; i < pozicije->BrojElemenata() && !nova; i++)
        if (pozicije->DajId(i) != pozicija)
            nova = dynamic_cast<const CVarPozicijaSipke*>(pozicije->DajId(i).GetObjectId().object());
    ASSERT_TRUE(nova);
    EXPECT_EQ(1, nova->GetRedniBroj());
    OCArray<CPoliLinija3d> sipke;
    nova->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false,
                                       nullptr);
    // The number of bars must not change with the move; only their lengths do.
    ASSERT_EQ(11, sipke.GetSize());
    double najduza = 0, najkraca = 1e9;
    for (int i = 0; i < sipke.GetSize(); i++)
    {
        najduza = std::max(najduza, sipke[i].Duzina());
        najkraca = std::min(najkraca, sipke[i].Duzina());
    }
    // Every bar is lengthened by the same 49, so the extremes become 450 + 49 = 499 and 300 + 49 =
    // 349. Checking both ends of the range shows that the slope of the trapezoid was kept.
    EXPECT_NEAR(499, najduza, 0.01);
    EXPECT_NEAR(349, najkraca, 0.01);
    mgr.closeobj(o);
}
} // namespace
} // namespace KomandaSidrenjeTests
