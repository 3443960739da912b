// OSpec's engine and jig: which entity of each position of a formwork gets a specifier, the
// layout of the block in its three modes, and the placement driven through the host's input
// queue (matrix end point, a discarded block, the preview's drawing flag).
#include "cmdrefs/ui/SpecCeleOplateJig.h"
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/StatusJiga.h"
#include "cmdrefs/ui/tests/KoteFixture.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/DokumentStilKote.h"
#include "host/ScriptInput.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/Driver.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace SpecCeleOplateJigTests
{
namespace
{
// Gathers, lays out and places specifiers for a formwork whose positions the tests build
// themselves. The gathering tests call the engine through Entiteti, the layout table hands plain
// boxes to gfnRasporediSpecifikatore without a drawing, and the jig tests queue scripted answers,
// run the jig and read the specifiers back from model space. The drawing lives for a whole test,
// so a test that places several blocks removes the specifiers of one before it counts those of the
// next.
class SpecCeleOplateTest : public KoteFixture
{
public:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KoteFixture::SetUp());
        gEntDrawSett.getW().m_Sipka.m_Specifikator.m_Font.m_dVisina = 0.0025;
    }
    // A position of an L bar in plan with the number.
    CId Pozicija(int broj)
    {
        const CId id = NovaPozicija();
        CBaseManager mgr(&m_db);
        TOtvoreno<APozicijaSipke> p{mgr, id, true};
        EXPECT_TRUE(p && p->SetRedniBr(broj));
        // Replaces the straight bar that NovaPozicija gave the position by one with a leg of 40
        // and a leg of 100.
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 40, 0), CTacka(0, 0, 0), CTacka(100, 0, 0)}), CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        return id;
    }
    // lista selects the position's list: the tests put bars and representatives into 0, series
    // into 1 and cross sections into 2. The method is public because the table's lambdas call it
    // through a SpecCeleOplateTest reference, which protected access would refuse.
    CId Instanca(const CId& pozicija, int lista, AInstanca* e, int uSpecifikaciji)
    {
        e->SetSpecifikacija(uSpecifikaciji);
        return U(pozicija, lista, e);
    }
    void Kolicina(int k)
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<COplata> o{mgr, m_oplata, true};
        ASSERT_TRUE(o);
        o->SetKolicina(k);
    }
    // A nonzero bezSpecifikatora leaves out positions that already have a specifier, a nonzero
    // uSpecifikaciji those out of the schedule. bezEntiteta receives the number of positions that
    // are in the schedule but have no entity to carry a specifier.
    std::vector<CId> Entiteti(int bezSpecifikatora, int uSpecifikaciji, int* bezEntiteta = nullptr)
    {
        OCArray<CId> e;
        // No count can be -1, so a value the function failed to write would show.
        int bez = -1;
        gfnDajEntiteteZaSpecifikatoreOplate(m_oplata, bezSpecifikatora, uSpecifikaciji, e, bez);
        if (bezEntiteta) *bezEntiteta = bez;
        return std::vector<CId>(e.GetData(), e.GetData() + e.GetSize());
    }
    // The order is that of model space, not of the entities; Uglovi matches the two.
    std::vector<CId> Specifikatori()
    {
        std::vector<CId> s;
        CBaseManager mgr(&m_db);
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            if (TOtvoreno<const CSpecifikator> k{mgr, it.getId()}) s.push_back(it.getId());
        return s;
    }
    CScratchFolder m_folder;
};

// ---- gathering ----

TEST_F(SpecCeleOplateTest, ThePositionsRepresentativeFollowsTheKindsInOrder)
{
    // The rows follow the precedence: series, then bars, then cross sections. Each lambda fills a
    // fresh position with decoys around the entity it returns.
    struct SRed
    {
        const char* ime;
        // Builds the position and answers the entity expected (null: none).
        std::function<CId(SpecCeleOplateTest&, const CId&)> napravi;
    } redovi[] = {
        {"series before a bar in the schedule, the first marked one",
         [](SpecCeleOplateTest& t, const CId& p)
         {
             // This bar is marked for the schedule and still loses to the series.
             t.Instanca(p, 0, new CSipka, 1);
             t.Instanca(p, 1, new CKonstSerijaUosnovi, 0);
             // An unmarked series stands before this one and a marked one after it, so taking
             // simply the first or the last would fail.
             const CId druga = t.Instanca(p, 1, new CKonstSerijaUosnovi, 1);
             t.Instanca(p, 1, new CKonstSerijaUosnovi, 1);
             return druga;
         }},
        {"all series unmarked: the last series",
         [](SpecCeleOplateTest& t, const CId& p)
         {
             t.Instanca(p, 0, new CSipka, 1);
             t.Instanca(p, 1, new CKonstSerijaUosnovi, 0);
             return t.Instanca(p, 1, new CKonstSerijaUosnovi, 0);
         }},
        {"bars: the first bar of its own in the schedule, not a representative",
         [](SpecCeleOplateTest& t, const CId& p)
         {
             // First in the list and marked, yet passed over because a marked CSipka follows.
             t.Instanca(p, 0, new CReprezent, 1);
             t.Instanca(p, 0, new CSipka, 0);
             const CId b = t.Instanca(p, 0, new CSipka, 1);
             t.Instanca(p, 0, new CSipka, 1);
             return b;
         }},
        {"no bar of its own in the schedule: the last bar",
         [](SpecCeleOplateTest& t, const CId& p)
         {
             t.Instanca(p, 0, new CSipka, 0);
             // The fallback takes the last entry even when it is a representative.
             return t.Instanca(p, 0, new CReprezent, 1);
         }},
        {"cross sections only: the marked one",
         [](SpecCeleOplateTest& t, const CId& p)
         {
             t.Instanca(p, 2, new CPoprecniPresek, 0);
             const CId s = t.Instanca(p, 2, new CPoprecniPresek, 1);
             t.Instanca(p, 2, new CPoprecniPresek, 0);
             return s;
         }},
        {"no instance: none", [](SpecCeleOplateTest&, const CId&) { return CId(); }},
    };
    for (const SRed& r : redovi)
    {
        SCOPED_TRACE(r.ime);
        const CId p = Pozicija(10);
        const CId ocekivan = r.napravi(*this, p);
        // The fixture's m_pozicija is in the same formwork, but it has no instances and adds
        // nothing to the result.
        const std::vector<CId> e = Entiteti(0, 0);
        if (ocekivan.IsNull())
            EXPECT_TRUE(e.empty());
        else
            EXPECT_EQ(std::vector<CId>{ocekivan}, e);
        CBaseManager mgr(&m_db);
        // Without this the next row would also get the entity of this position.
        ASSERT_TRUE(mgr.removeobj(p));
    }
}

TEST_F(SpecCeleOplateTest, TheFiltersAndTheMissingCount)
{
    const CId a = Pozicija(7);
    const CId sa = Instanca(a, 0, new CSipka, 1);
    // Its only specifier sits on a series; its bar has none.
    const CId b = Pozicija(3);
    Instanca(b, 0, new CSipka, 1);
    const CId serijaB = Instanca(b, 1, new CKonstSerijaUosnovi, 1);
    // Puts the specifier on the entity that the gathering would choose for position 3.
    Spec(serijaB, 0);
    // In the schedule by its added pieces only, no entity.
    const CId c = Pozicija(5);
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<APozicijaSipke> p{mgr, c, true};
        p->SetDeltaKomada(2);
    }
    // Out of the schedule: an unmarked bar.
    const CId d = Pozicija(1);
    const CId sd = Instanca(d, 0, new CSipka, 0);

    int bez = -1;
    // Ascending numbers whatever the formwork's order.
    EXPECT_EQ((std::vector<CId>{sd, serijaB, sa}), Entiteti(0, 0, &bez));
    // The one counted is position 5. m_pozicija has no instances either, but no added pieces put
    // it in the schedule.
    EXPECT_EQ(1, bez);
    EXPECT_EQ((std::vector<CId>{serijaB, sa}), Entiteti(0, 1, &bez));
    EXPECT_EQ(1, bez);
    // Position 3 drops out as a whole: its bar, which has no specifier, does not step in for the
    // series.
    EXPECT_EQ((std::vector<CId>{sd, sa}), Entiteti(1, 0));
    EXPECT_EQ(std::vector<CId>{sa}, Entiteti(1, 1));

    // With a quantity of 0 no position counts as in the schedule, so even the missing one is no
    // longer reported; without the schedule filter the three entities still come.
    Kolicina(0);
    EXPECT_TRUE(Entiteti(0, 1, &bez).empty());
    EXPECT_EQ(0, bez);
    EXPECT_EQ(3u, Entiteti(0, 0).size());
}

TEST_F(SpecCeleOplateTest, AFormworkThatDoesNotOpenGivesNothing)
{
    OCArray<CId> e;
    // Both outputs start with something in them, to show that the function resets them even when
    // it finds no formwork.
    e.Add(m_oplata);
    int bez = 5;
    gfnDajEntiteteZaSpecifikatoreOplate(CId(), 1, 1, e, bez);
    EXPECT_EQ(0, e.GetSize());
    EXPECT_EQ(0, bez);
}

// ---- layout ----

struct SRaspored
{
    const char* ime;
    std::vector<CGabarit> gabariti;
    int nacin;
    // The gap between rows, the gap between columns and the fill width, in the order the function
    // takes them.
    double redovi, stubci, sirina;
    int ravnomerno;
    // The expected shift of each box from where the first one stands; rows go down, so y is
    // negative.
    std::vector<CVektor> pomaci;
};

// The lower corner lies at (1, 2) instead of the origin, so a layout that took a corner coordinate
// for a size would give wrong shifts.
CGabarit G(double w, double h, double z = 0)
{
    return CGabarit(CTacka(1, 2, 0), CTacka(1 + w, 2 + h, z));
}

TEST(RasporediSpecifikatore, ModesSpacingsAndFillWidth)
{
    // Evenly, 8 + 2 + 8 leaves 2 of the fill width 20, which goes into the only gap, so the second
    // column starts at 12. A row is as high as its tallest box: 5 and the gap of 1 put the second
    // row at -6.
    const std::vector<CGabarit> cetiri = {G(8, 3), G(8, 5), G(8, 2), G(8, 4)};
    // One under another, heights 4 and 2 with a gap of 1 give -5 and -8; side by side, widths 10
    // and 6 with a gap of 2 give 12 and 20. In a matrix a box joins the row while the total stays
    // within the fill width: 9 + 2 + 9 is 20 and fits, at 19.99 the second box starts a new row.
    // The first box of a row is taken whatever its width, so a fill width of 0 or a box of 30
    // still gets a place.
    const SRaspored redovi[] = {
        {"none", {}, 2, 1, 2, 20, 1, {}},
        {"one under another",
         {G(10, 4), G(6, 2, 3), G(1, 1)},
         0,
         1,
         7,
         0,
         0,
         {{0, 0, 0}, {0, -5, 3}, {0, -8, 0}}},
        {"side by side", {G(10, 4), G(6, 2), G(1, 1)}, 1, 7, 2, 0, 0, {{0, 0, 0}, {12, 0, 0}, {20, 0, 0}}},
        {"matrix", {G(8, 3), G(8, 5), G(8, 2)}, 2, 1, 2, 20, 0, {{0, 0, 0}, {10, 0, 0}, {0, -6, 0}}},
        {"matrix evenly, the last row too",
         cetiri,
         2,
         1,
         2,
         20,
         1,
         {{0, 0, 0}, {12, 0, 0}, {0, -6, 0}, {12, -6, 0}}},
        {"a row exactly the fill width", {G(9, 1), G(9, 1)}, 2, 1, 2, 20, 0, {{0, 0, 0}, {11, 0, 0}}},
        {"just over the fill width", {G(9, 1), G(9, 1)}, 2, 1, 2, 19.99, 0, {{0, 0, 0}, {0, -2, 0}}},
        {"fill width 0: one a row",
         {G(3, 1), G(3, 2), G(3, 1)},
         2,
         1,
         2,
         0,
         1,
         {{0, 0, 0}, {0, -2, 0}, {0, -5, 0}}},
        {"wider than the fill width stands alone",
         {G(30, 1), G(5, 2), G(5, 1)},
         2,
         1,
         2,
         20,
         0,
         {{0, 0, 0}, {0, -2, 0}, {7, -2, 0}}},
        {"evenly leaves a single specifier", {G(30, 1), G(5, 2)}, 2, 0, 0, 20, 1, {{0, 0, 0}, {0, -1, 0}}},
        {"another mode as 0", {G(10, 4), G(6, 2)}, 3, 1, 2, 20, 0, {{0, 0, 0}, {0, -5, 0}}},
        {"a negative mode as 0", {G(10, 4), G(6, 2)}, -1, 1, 2, 20, 0, {{0, 0, 0}, {0, -5, 0}}},
    };
    for (const SRaspored& r : redovi)
    {
        SCOPED_TRACE(r.ime);
        OCArray<CGabarit> g;
        for (const CGabarit& x : r.gabariti)
            g.Add(x);
        OCArray<CVektor> p;
        // A leftover element; the result must replace it, which the row without boxes shows best.
        p.Add(CVektor(9, 9, 9));
        gfnRasporediSpecifikatore(g, r.nacin, r.redovi, r.stubci, r.sirina, r.ravnomerno, p);
        // ASSERT, because the loop below indexes both arrays by the same i.
        ASSERT_EQ((int)r.pomaci.size(), p.GetSize());
        for (int i = 0; i < p.GetSize(); ++i)
        {
            EXPECT_NEAR(r.pomaci[i].GetX(), p[i].GetX(), 1e-9) << i;
            EXPECT_NEAR(r.pomaci[i].GetY(), p[i].GetY(), 1e-9) << i;
            EXPECT_NEAR(r.pomaci[i].GetZ(), p[i].GetZ(), 1e-9) << i;
        }
    }
}

// ---- the jig ----

class SpecCeleOplateJigTest : public SpecCeleOplateTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SpecCeleOplateTest::SetUp());
        // The queue is shared by all tests of the process; answers left unread by a failed one
        // would otherwise be taken by the next.
        host::Input().Clear();
    }
    void TearDown() override
    {
        host::Input().Clear();
        SpecCeleOplateTest::TearDown();
    }
    // n positions 1..n, a bar of each.
    void Bars(int n)
    {
        // Appends to m_entiteti and numbers from 1 again, so a test that wants a second block
        // empties the array first.
        for (int i = 1; i <= n; ++i)
            m_entiteti.Add(NovaSipka(Pozicija(i), 10.0 * i));
    }
    int Pokreni(CSpecCeleOplateJig& jig, const std::vector<std::wstring>& linije)
    {
        // The whole script is queued before the run, since the jig reads its answers while Pokreni
        // is still working. An answer left over afterwards means that an expected prompt did not
        // come.
        for (const std::wstring& l : linije)
            host::Input().Push(l, 1);
        jig.m_entiteti = m_entiteti;
        const int rez = jig.Pokreni();
        EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
        EXPECT_TRUE(host::Input().Empty());
        return rez;
    }
    // The top-left corner of each specifier in the drawing, in the entities' order.
    std::vector<CTacka> Uglovi()
    {
        // Sized by the entities: one without a specifier keeps a default point, so the size says
        // nothing of how many were placed. Specifikatori counts those.
        std::vector<CTacka> u(m_entiteti.GetSize());
        CBaseManager mgr(&m_db);
        for (const CId& id : Specifikatori())
        {
            TOtvoreno<const CSpecifikator> s{mgr, id};
            CGabarit g;
            EXPECT_EQ(0, s->DajGabarit(g, 0));
            for (int i = 0; i < m_entiteti.GetSize(); ++i)
                if (m_entiteti[i] == s->GetEntity())
                    u[i] = CTacka(g.GetMinTeme().GetX(), g.GetMaxTeme().GetY(), 0);
        }
        return u;
    }
    OCArray<CId> m_entiteti;
};

TEST_F(SpecCeleOplateJigTest, OneUnderAnotherAtThePoint)
{
    Bars(3);
    CSpecCeleOplateJig jig;
    jig.m_uzorak.m_dRazmakRedova = 4;
    EXPECT_EQ(0, Pokreni(jig, {L"pt 200,300"}));
    EXPECT_EQ(CSpecCeleOplateJig::ekPostavljen, jig.Korak());
    const std::vector<CTacka> u = Uglovi();
    ASSERT_EQ(3u, Specifikatori().size());
    OcekujTacku(CTacka(200, 300, 0), u[0]);
    EXPECT_NEAR(200, u[1].GetX(), 1e-6);
    EXPECT_NEAR(200, u[2].GetX(), 1e-6);
    // The corners differ by the height of the upper specifier plus the gap of 4; the height
    // depends on the text, so only the lower bound is checked.
    EXPECT_LT(u[1].GetY(), u[0].GetY() - 4);
    EXPECT_LT(u[2].GetY(), u[1].GetY() - 4);
    CBaseManager mgr(&m_db);
    SveSeOtvaraZaPisanje(mgr);
}

TEST_F(SpecCeleOplateJigTest, MatrixAsksTheEndPointOnlyForSeveral)
{
    Bars(1);
    {
        CSpecCeleOplateJig jig;
        jig.m_nNacin = 2;
        jig.m_uzorak.m_nNacin = 2;
        // One point is the whole script: a single specifier has no row to fill, and the jig ends
        // without asking for the end point.
        EXPECT_EQ(0, Pokreni(jig, {L"pt 50,60"}));
        ASSERT_EQ(1u, Specifikatori().size());
        OcekujTacku(CTacka(50, 60, 0), Uglovi()[0]);
    }
    CBaseManager(&m_db).removeent(Specifikatori()[0]);
    // Only the list is emptied; the first bar and its position stay in the drawing.
    m_entiteti.RemoveAll();
    Bars(3);
    // Before the end point they stand one under another; the end point left of the first one
    // gives fill width 0: one a row.
    CSpecCeleOplateJig jig;
    jig.m_nNacin = 2;
    // A width that the end point has to overwrite; the 0 checked below cannot be a value left from
    // the start.
    jig.m_uzorak.m_dSirina = 10000;
    host::Input().Push(L"pt 100,100", 1);
    // The width is the end point's x less the first point's, here 40 - 100 = -60, held at 0.
    host::Input().Push(L"pt 40,0", 1);
    jig.m_entiteti = m_entiteti;
    EXPECT_EQ(0, jig.Pokreni());
    EXPECT_DOUBLE_EQ(0.0, jig.m_uzorak.m_dSirina);
    std::vector<CTacka> u = Uglovi();
    ASSERT_EQ(3u, u.size());
    for (const CTacka& t : u)
        EXPECT_NEAR(100, t.GetX(), 1e-6);
    EXPECT_LT(u[1].GetY(), u[0].GetY());
}

TEST_F(SpecCeleOplateJigTest, MatrixEndPointSetsTheFillWidth)
{
    Bars(4);
    CSpecCeleOplateJig jig;
    jig.m_nNacin = 2;
    // Keeps the gaps as set instead of stretching them over the 100000 units.
    jig.m_uzorak.m_bRavnomerno = 0;
    // Before the end point: one under another.
    host::Input().Push(L"pt 0,0", 1);
    host::Input().Push(L"pt 100000,0", 1);
    jig.m_entiteti = m_entiteti;
    EXPECT_EQ(0, jig.Pokreni());
    EXPECT_DOUBLE_EQ(100000.0, jig.m_uzorak.m_dSirina);
    const std::vector<CTacka> u = Uglovi();
    ASSERT_EQ(4u, u.size());
    // All in one row.
    for (size_t i = 1; i < u.size(); ++i)
    {
        // Specifiers in a row are aligned by their top edges, so the corners share y even if the
        // heights differ.
        EXPECT_NEAR(0, u[i].GetY(), 1e-6) << i;
        EXPECT_GT(u[i].GetX(), u[i - 1].GetX()) << i;
    }
}

TEST_F(SpecCeleOplateJigTest, OnlyAPointPlacesAtTheFirstPrompt)
{
    Bars(2);
    for (const wchar_t* odgovor : {L"kw Izlaz", L"enter", L"esc"})
    {
        SCOPED_TRACE(std::wstring(odgovor));
        CSpecCeleOplateJig jig;
        EXPECT_NE(0, Pokreni(jig, {odgovor}));
        EXPECT_TRUE(Specifikatori().empty());
        // The jig's own pattern must be empty as well, not just the drawing.
        EXPECT_EQ(0, jig.m_uzorak.BrojSpecifikatora());
    }
}

TEST_F(SpecCeleOplateJigTest, AtTheEndPointACancelDiscardsAndTheOtherAnswersPlace)
{
    Bars(2);
    // Two bars are enough to bring up the second prompt. Once the first point is given, leaving
    // that prompt by Izlaz or enter keeps the block; only esc throws it away.
    struct SRed
    {
        const wchar_t* odgovor;
        int rezultat;
        size_t specifikatora;
    } redovi[] = {{L"esc", AcEdJig::kCancel, 0}, {L"kw Izlaz", 0, 2}, {L"enter", 0, 2}, {L"pt 300,0", 0, 2}};
    for (const SRed& r : redovi)
    {
        SCOPED_TRACE(std::wstring(r.odgovor));
        CSpecCeleOplateJig jig;
        jig.m_nNacin = 2;
        EXPECT_EQ(r.rezultat, Pokreni(jig, {L"pt 0,0", r.odgovor}));
        const std::vector<CId> s = Specifikatori();
        EXPECT_EQ(r.specifikatora, s.size());
        CBaseManager mgr(&m_db);
        for (const CId& id : s)
            mgr.removeent(id);
    }
}

TEST_F(SpecCeleOplateJigTest, ThePreviewDrawsOutlinesFromTenSpecifiersOn)
{
    // Counts the text primitives, which is how a specifier drawn in full is told from a bare
    // outline.
    auto tekstova = [](const std::vector<std::vector<AcGiWorldGeometry::Primitive>>& crtezi)
    {
        int n = 0;
        for (const auto& c : crtezi)
            for (const auto& p : c)
                n += p.kind == AcGiWorldGeometry::Primitive::kText;
        return n;
    };
    Bars(9);
    {
        CSpecCeleOplateJig jig;
        // Drops earlier drawings, so the texts counted come from this run.
        host::TakeJigDrawings();
        EXPECT_EQ(0, Pokreni(jig, {L"drag 10,10", L"pt 10,10"}));
        EXPECT_GT(tekstova(host::TakeJigDrawings()), 0);
    }
    CBaseManager mgr(&m_db);
    // Clears the nine specifiers, so that the count of ten below covers the second run alone.
    for (const CId& id : Specifikatori())
        mgr.removeent(id);
    m_entiteti.Add(NovaSipka(Pozicija(10), 100));
    CSpecCeleOplateJig jig;
    EXPECT_EQ(0, Pokreni(jig, {L"drag 10,10", L"pt 10,10"}));
    EXPECT_EQ(10u, Specifikatori().size());
    const auto crtezi = host::TakeJigDrawings();
    // Needed beside the next check: no texts would also be found if the preview had drawn nothing.
    EXPECT_FALSE(crtezi.empty());
    EXPECT_EQ(0, tekstova(crtezi));
}
TEST_F(SpecCeleOplateJigTest, SetMakesTheBlockAgainInTheChosenStyle)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(Specifikator);
        ASSERT_TRUE(lista && lista->Add(0));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
        mgr.closeobj(d);
    }
    // The default style is kept outside the drawing and the dialog's choice changes it, so it is
    // put back at the end for the other tests.
    const CString zapamcen = CDefaultStilKoteEntiteta::Objekat().Daj(Specifikator, 0);
    host::ScriptDriver vozac;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&vozac);
    Bars(2);
    const std::wstring izbor =
        L"item " + std::to_wstring(CDlgIzborStilaKote::kGrupe[Specifikator].idKombo) + L" \"Drugi\"";
    CSpecCeleOplateJig jig;
    // After ok the jig returns to the first prompt, where the point places the block made anew.
    EXPECT_EQ(0, Pokreni(jig, {L"kw Set", L"dialog 1004", izbor, L"ok", L"pt 0,0"}));
    // vozac is a local object, so the earlier driver has to be back before the test ends.
    ui::SetDriver(pre);
    CDefaultStilKoteEntiteta::Objekat().Postavi(Specifikator, zapamcen, (EPodRazredStilaKotiranja)0);
    const std::vector<CId> s = Specifikatori();
    ASSERT_EQ(2u, s.size());
    CBaseManager mgr(&m_db);
    // Both specifiers must have the new style, as the choice applies to the block and not to a
    // single one.
    for (const CId& id : s)
        EXPECT_EQ(CString(L"Drugi"), TOtvoreno<const CSpecifikator>(mgr, id)->GetStilKotiranja());
}
} // namespace
} // namespace SpecCeleOplateJigTests
