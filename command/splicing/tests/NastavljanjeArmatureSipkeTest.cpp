// A drawn bar spliced at a point or divided into lapped parts, and whether a whole position may
// be spliced.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/tests/SerijeUOsnoviFixture.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/S4Sadrzalac.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace NastavljanjeArmatureSipkeTests
{
typedef CNastavljanjeArmature N;

// Common ground for the splicing tests. Each helper opens objects with its own CBaseManager and
// closes them before it returns, so nothing is held when the tested function runs. This matters
// because a position still open for writing makes an operation refuse, as
// ADivisionThatCannotWriteItsPartsKeepsTheBar shows.
class NastavljanjeArmatureSipkeTest : public SerijeUOsnoviFixture
{
protected:
    void SetUp() override
    {
        SerijeUOsnoviFixture::SetUp();
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // With 0.01 m to a drawing unit, the usual bar of 2000 units is 20 m long and a lap of 73
        // units is 0.73 m.
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
        mgr.closeobj(d);
    }
    // Position 1 with n bars along x, 2000 long, placed with the scale; the first bar's id.
    CId Bar(int n = 1, double razmera = 1.0, int t1 = 0, int t2 = 0, double duzina = 2000)
    {
        // Tests that loop call this again in the same drawing, after an earlier round may have cut
        // the capacity down. Putting it back to 9999 lets the new position in, so a test that
        // needs a tight formwork must call Kapacitet after this method.
        Kapacitet(9999, false);
        m_poz = Pozicija(Poli({CTacka(0, 0, 0), CTacka(duzina, 0, 0)}), 1);
        {
            CBaseManager mgr;
            auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(m_poz));
            p->SetTipKuke(1, t1);
            p->SetTipKuke(2, t2);
            p->SetUzengija(1);
            mgr.closeobj(p);
        }
        CId prva;
        for (int i = 0; i < n; i++)
        {
            const CId id = Sipka(m_poz);
            CBaseManager mgr;
            auto* s = dynamic_cast<CSipka*>(mgr.getentW(id));
            CTransform T;
            T.Transliraj(CVektor(0, 100.0 * i, 0));
            // Scaling is about the origin, so the first bar still starts at x = 0: with length
            // 2000 and scale 2 it is drawn from 0 to 4000, while its position keeps the unscaled
            // 2000.
            if (razmera != 1) T.Skaliraj(CTacka(0, 0, 0), razmera);
            s->SetTransform(T);
            mgr.closeent(s);
            if (i == 0) prva = id;
        }
        return prva;
    }
    // The ids of a container's list: a formwork's positions, a position's bars or series.
    std::vector<CId> Lista(const CId& id, int k)
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<CS4Sadrzalac*>(mgr.getobjR(id));
        std::unique_ptr<AIdArray> a;
        // A formwork keeps its positions in an object array, while a position keeps what is drawn
        // of it in entity arrays. Both are read through the common AIdArray.
        if (o && dynamic_cast<COplata*>(o))
            a.reset(o->ObjectArrayR(k));
        else if (o)
            a.reset(o->EntityArrayR(k));
        std::vector<CId> ids;
        for (int i = 0; a && i < a->BrojElemenata(); i++)
            ids.push_back(a->DajId(i));
        // The array was obtained from the open container, so it is let go before the container is
        // closed.
        a.reset();
        mgr.closeobj(o);
        return ids;
    }
    std::vector<CId> Pozicije() { return Lista(m_idOplata, 0); }
    std::vector<CId> Sipke(const CId& poz) { return Lista(poz, 0); }
    // A drawn bar as placed: its ends along x, its pointers and its scale.
    struct SNacrtana
    {
        double od = 0, doo = 0;
        // -1 stays when the id is not a bar, which no expected pointer value (0 or 1) matches.
        int p1 = -1, p2 = -1;
        double razmera = 0;
    };
    SNacrtana Nacrtana(const CId& id)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CSipka*>(mgr.getentR(id));
        SNacrtana n;
        if (!s) return n;
        // The geometry is in the bar's own coordinates. Only after the bar's transform is applied
        // do the ends show where the bar lies in the drawing, with its scale and offset.
        CPoliLinija3d p = s->GetGeometrijuSipke().GetPoliLinija3d();
        p.Transformisi(s->GetTransform());
        n.od = p.GetCvor(0).GetX();
        n.doo = p.GetCvor(p.BrojCvorova() - 1).GetX();
        n.p1 = s->GetTipPokazivaca(1);
        n.p2 = s->GetTipPokazivaca(2);
        n.razmera = s->GetTransform().GetScale();
        mgr.closeent(s);
        return n;
    }
    // Room for so many more positions (or, not dodatno, for so many in all).
    void Kapacitet(int slobodnih, bool dodatno = true)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
        std::unique_ptr<AObjectIdArray> a(o->ObjectArrayW(0));
        a->PostaviKapacitet((dodatno ? a->BrojElemenata() : 0) + slobodnih);
        a.reset();
        mgr.closeobj(o);
    }
    CId m_poz;
};

TEST_F(NastavljanjeArmatureSipkeTest, TheOnlyBarIsReplacedByTwoLappedPiecesInTwoNewPositions)
{
    const CId sipka = Bar();
    int greska = -1;
    double t = -1;
    CId poz, par[2];
    // The lap of 73 is shared equally by both sides of the point: the first piece ends at 1000 +
    // 36.5 = 1036.5 and the second starts at 1000 - 36.5 = 963.5. The parameter t is 1000 / 2000 =
    // 0.5.
    ASSERT_EQ(1, N::NastavljanjeSipke(CTacka(1000, 0, 0), 73, sipka, greska, t, poz, par));
    EXPECT_DOUBLE_EQ(0.5, t);
    // The cut bar was the only content of its position, so the position goes too and poz comes
    // back null. When other bars remain, it is the id of the position that stays.
    EXPECT_TRUE(poz.IsNull());
    EXPECT_FALSE(Postoji(m_poz));
    EXPECT_FALSE(Postoji(sipka));
    EXPECT_EQ((std::vector<CId>{par[0], par[1]}), Pozicije());
    const double ocekivano[2][2] = {{0, 1036.5}, {963.5, 2000}};
    // A pointer is set only at the end made by the cut: the second end of the first piece and the
    // first end of the second piece.
    const int pokazivaci[2][2] = {{0, 1}, {1, 0}};
    for (int j = 0; j < 2; j++)
    {
        const std::vector<CId> sipke = Sipke(par[j]);
        ASSERT_EQ(1u, sipke.size());
        const SNacrtana n = Nacrtana(sipke[0]);
        EXPECT_NEAR(ocekivano[j][0], n.od, 1e-6) << j;
        EXPECT_NEAR(ocekivano[j][1], n.doo, 1e-6) << j;
        EXPECT_EQ(pokazivaci[j][0], n.p1) << j;
        EXPECT_EQ(pokazivaci[j][1], n.p2) << j;
        CBaseManager mgr;
        auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(par[j]));
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(CString(L"B500B"), p->GetStrCelik());
        EXPECT_EQ(CString(L"12"), p->GetStrOblArm());
        EXPECT_EQ(1, p->GetUzengija());
        EXPECT_EQ(0, p->GetTipKuke(1));
        EXPECT_EQ(0, p->GetTipKuke(2));
        // Both pieces are equally long because the cut is in the middle, yet each goes into a
        // position of its own.
        EXPECT_NEAR(1036.5, p->GetGeometrijuSipke().GetPoliLinija3d().Duzina(), 1e-6);
        mgr.closeobj(p);
    }
}

TEST_F(NastavljanjeArmatureSipkeTest, ScaleAndEndKindsAreKeptOnBothPieces)
{
    const CId sipka = Bar(1, 2.0, etkNavoj, etkSpojnica);
    int greska = -1;
    double t = -1;
    CId poz, par[2];
    // The point is taken in the bar's own unscaled coordinates: 1000 is the middle of the 2000
    // long bar, although the bar is drawn 4000 long. The lap scales with the bar, so the pieces
    // meet at 2 * 1036.5 = 2073 and 2 * 963.5 = 1927.
    ASSERT_EQ(1, N::NastavljanjeSipke(CTacka(1000, 0, 0), 73, sipka, greska, t, poz, par));
    const double ocekivano[2][2] = {{0, 2073}, {1927, 4000}};
    for (int j = 0; j < 2; j++)
    {
        const std::vector<CId> sipke = Sipke(par[j]);
        ASSERT_EQ(1u, sipke.size());
        const SNacrtana n = Nacrtana(sipke[0]);
        EXPECT_NEAR(2.0, n.razmera, 1e-9);
        EXPECT_NEAR(ocekivano[j][0], n.od, 1e-6) << j;
        EXPECT_NEAR(ocekivano[j][1], n.doo, 1e-6) << j;
        CBaseManager mgr;
        auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(par[j]));
        // Cutting at a point leaves the end kinds of the position as they were on both pieces,
        // even at the ends made by the cut. PodelaSipkeNaDelove differs: there an inner end
        // becomes plain.
        EXPECT_EQ((int)etkNavoj, p->GetTipKuke(1));
        EXPECT_EQ((int)etkSpojnica, p->GetTipKuke(2));
        mgr.closeobj(p);
    }
}

TEST_F(NastavljanjeArmatureSipkeTest, ARefusedSplitChangesNothing)
{
    struct
    {
        CTacka tacka;
        int greska;
        bool negativno;
    } const slucajevi[] = {
        {CTacka(36, 0, 0), 1, false},   // closer than half a lap to the start
        {CTacka(1964, 0, 0), 1, false}, // and to the end
        {CTacka(1000, 50, 0), 0, true}, // off the bar
    };
    for (const auto& c : slucajevi)
    {
        // Two bars, so that a bar lost by mistake shows as a count of 1 in a position that still
        // exists.
        const CId sipka = Bar(2);
        const std::vector<CId> pre = Pozicije();
        int greska = -1;
        double t = 0;
        CId poz, par[2];
        EXPECT_EQ(0, N::NastavljanjeSipke(c.tacka, 73, sipka, greska, t, poz, par));
        EXPECT_EQ(c.greska, greska);
        EXPECT_EQ(c.negativno, t < 0);
        EXPECT_EQ(pre, Pozicije());
        EXPECT_EQ(2u, Sipke(m_poz).size());
        EXPECT_TRUE(par[0].IsNull() && par[1].IsNull());
    }
}

TEST_F(NastavljanjeArmatureSipkeTest, TheRoomCheckCountsOnlyTheNewPositionsLessTheEmptiedOne)
{
    struct
    {
        // A splice needs two new positions unless the pair is given, and frees one when the cut
        // bar was alone. One bar: 2 - 1 = 1 place. Three bars: 2 places, as the old position
        // stays. With a given pair: none.
        int slobodnih, n, parPopunjen, uspeh;
    } const slucajevi[] = {
        {1, 1, 0, 1}, // one net new position in the last free place
        {1, 3, 0, 0}, // two are needed
        {0, 2, 1, 1}, // a full formwork with the pair given
        {0, 1, 0, 0},
    };
    for (const auto& c : slucajevi)
    {
        // The trace number packs the case into digits: 130 is one free place, three bars and no
        // pair given.
        SCOPED_TRACE(c.slobodnih * 100 + c.n * 10 + c.parPopunjen);
        const CId sipka = Bar(c.n);
        CId par[2];
        // The given pair is as long as the pieces will be, 1000 + 36.5. It is made before
        // Kapacitet, so that it counts among the occupied places and a case with 0 free really is
        // full.
        if (c.parPopunjen)
            for (CId& p : par)
                p = Pozicija(Poli({CTacka(0, 0, 0), CTacka(1036.5, 0, 0)}), 10);
        Kapacitet(c.slobodnih);
        const std::vector<CId> pre = Pozicije();
        int greska = -1;
        double t = 0;
        CId poz;
        EXPECT_EQ(c.uspeh, N::NastavljanjeSipke(CTacka(1000, 0, 0), 73, sipka, greska, t, poz, par));
        if (c.uspeh) continue;
        // Error 10 stands for no room. It must come before anything is cut, so the positions and
        // the number of bars are compared with the state before the call.
        EXPECT_EQ(10, greska);
        EXPECT_EQ(pre, Pozicije());
        EXPECT_EQ((size_t)c.n, Sipke(m_poz).size());
    }
}

TEST_F(NastavljanjeArmatureSipkeTest, ABarIsDividedIntoEqualLappedParts)
{
    const CId sipka = Bar(1, 1.0, 0, 0, 1000);
    int greska = -1;
    CId poz, nova;
    // Two laps of 40 are used up inside the bar, so each part is (1000 + 2 * 40) / 3 = 360 long
    // and starts 360 - 40 = 320 after the one before: 0 to 360, 320 to 680, 640 to 1000.
    ASSERT_EQ(1, N::PodelaSipkeNaDelove(sipka, 3, 40, greska, poz, nova));
    EXPECT_TRUE(poz.IsNull());
    EXPECT_FALSE(Postoji(m_poz));
    // The three parts have the same length and plain ends, so one new position serves them all.
    EXPECT_EQ(std::vector<CId>{nova}, Pozicije());
    const std::vector<CId> sipke = Sipke(nova);
    ASSERT_EQ(3u, sipke.size());
    // The middle part has a pointer at both ends, since both are laps. The outer parts have none
    // at the bar's own ends.
    const int pokazivaci[3][2] = {{0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 3; i++)
    {
        const SNacrtana n = Nacrtana(sipke[i]);
        EXPECT_NEAR(320.0 * i, n.od, 1e-6) << i;
        EXPECT_NEAR(320.0 * i + 360, n.doo, 1e-6) << i;
        EXPECT_EQ(pokazivaci[i][0], n.p1) << i;
        EXPECT_EQ(pokazivaci[i][1], n.p2) << i;
    }
}

// The bar's own data go to every piece, cut at a point or divided: its comment, count, both
// sides, schedule flag and display.
TEST_F(NastavljanjeArmatureSipkeTest, EveryPieceKeepsTheBarsCommentCountAndDisplay)
{
    // Both operations make their new bars from the old one, so the same list of properties is
    // checked for each: three parts from a division, two pieces from a cut at 500.
    for (const bool podela : {false, true})
    {
        SCOPED_TRACE(podela ? "division" : "at a point");
        const CId sipka = Bar(1, 1.0, 0, 0, 1000);
        {
            CBaseManager mgr;
            auto* s = dynamic_cast<CSipka*>(mgr.getentW(sipka));
            s->SetKomentar(L"uz ivicu");
            s->SetKolicina(3);
            s->SetObostrano(1);
            s->SetSpecifikacija(0);
            s->SetPrikazSaDebljinom(1);
            s->SetPrikazZaobljen(1);
            s->SetSopstvenaBoja(5);
            mgr.closeent(s);
        }
        int greska = -1;
        CId poz, par[2];
        std::vector<CId> sipke;
        if (podela)
        {
            ASSERT_EQ(1, N::PodelaSipkeNaDelove(sipka, 3, 40, greska, poz, par[0]));
            sipke = Sipke(par[0]);
            ASSERT_EQ(3u, sipke.size());
        }
        else
        {
            double t = -1;
            ASSERT_EQ(1, N::NastavljanjeSipke(CTacka(500, 0, 0), 40, sipka, greska, t, poz, par));
            // A cut at a point puts its pieces into two positions, so the bars are gathered from
            // both before the common check. A division of this plain bar leaves all its parts in
            // one.
            for (const CId& p : par)
                for (const CId& s : Sipke(p))
                    sipke.push_back(s);
            ASSERT_EQ(2u, sipke.size());
        }
        for (size_t i = 0; i < sipke.size(); i++)
        {
            CBaseManager mgr;
            auto* s = dynamic_cast<CSipka*>(mgr.getentR(sipke[i]));
            ASSERT_NE(nullptr, s) << i;
            EXPECT_EQ(CString(L"uz ivicu"), s->GetKomentar()) << i;
            EXPECT_EQ(3, s->GetKolicina()) << i;
            EXPECT_EQ(1, s->GetObostrano()) << i;
            EXPECT_EQ(0, s->GetSpecifikacija()) << i;
            EXPECT_EQ(1, s->GetPrikazSaDebljinom()) << i;
            EXPECT_EQ(1, s->GetPrikazZaobljen()) << i;
            EXPECT_EQ(5, s->GetSopstvenaBoja()) << i;
            mgr.closeent(s);
        }
    }
}

// A straight bar along y in the plane x = 0: each part keeps the plane, its position's normal
// carried by its bar's placement back onto the bar's own.
TEST_F(NastavljanjeArmatureSipkeTest, DividedPartsOfABarAlongYKeepItsPlane)
{
    Kapacitet(9999, false);
    m_poz = Pozicija(Poli({CTacka(0, 0, 0), CTacka(0, 1000, 0)}), 1);
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(m_poz));
        CGeometrijaSipke g = p->GetGeometrijuSipke();
        // The normal has to be at right angles to the bar. For a bar along y, x is such a
        // direction, and it makes the plane x = 0.
        g.SetNormala(CVektor(1, 0, 0), Tol());
        p->SetGeometrijuSipke(g);
        mgr.closeobj(p);
    }
    const CId sipka = Sipka(m_poz);
    int greska = -1;
    CId poz, nova;
    ASSERT_EQ(1, N::PodelaSipkeNaDelove(sipka, 3, 40, greska, poz, nova));
    const std::vector<CId> sipke = Sipke(nova);
    ASSERT_EQ(3u, sipke.size());
    CBaseManager mgr;
    auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(nova));
    ASSERT_TRUE(p);
    const CVektor normala = p->GetGeometrijuSipke().GetNormala();
    mgr.closeobj(p);
    for (int i = 0; i < 3; i++)
    {
        auto* s = dynamic_cast<CSipka*>(mgr.getentR(sipke[i]));
        ASSERT_TRUE(s);
        // The new position has one normal for all three bars, given in the position's own
        // coordinates. It says nothing about the drawing until each bar's transform has turned it.
        CVektor n = normala;
        n.Transformisi(s->GetTransform());
        mgr.closeent(s);
        // Either sign will do, since a normal turned the other way still describes the same plane.
        EXPECT_NEAR(1, std::fabs(n.GetX()), 1e-9) << i;
        EXPECT_NEAR(0, n.GetY(), 1e-9) << i;
        EXPECT_NEAR(0, n.GetZ(), 1e-9) << i;
    }
}

TEST_F(NastavljanjeArmatureSipkeTest, DividedPartsKeepTheScaleAndTheHookOnlyAtTheBarsOwnEnd)
{
    // A second bar keeps the old position alive, so poz returns its id and it remains first in the
    // formwork's list, ahead of the two new ones.
    const CId sipka = Bar(2, 2.0, 0, etkKuka, 1000);
    int greska = -1;
    CId poz, nova;
    ASSERT_EQ(1, N::PodelaSipkeNaDelove(sipka, 3, 40, greska, poz, nova));
    EXPECT_EQ(m_poz, poz);
    EXPECT_EQ(1u, Sipke(m_poz).size());
    const std::vector<CId> pozicije = Pozicije();
    ASSERT_EQ(3u, pozicije.size());
    // The returned id is that of the plain parts' position. The part with the hook has another end
    // kind and cannot share it, so it goes into a further position that the caller is not given.
    EXPECT_EQ(nova, pozicije[1]);
    // The first two parts with plain ends, the last with the hook.
    const std::vector<CId> plain = Sipke(pozicije[1]), kuka = Sipke(pozicije[2]);
    ASSERT_EQ(2u, plain.size());
    ASSERT_EQ(1u, kuka.size());
    const CId delovi[3] = {plain[0], plain[1], kuka[0]};
    for (int i = 0; i < 3; i++)
    {
        const SNacrtana n = Nacrtana(delovi[i]);
        EXPECT_NEAR(2.0, n.razmera, 1e-9);
        // The step of 320 between parts is in the bar's own units, and the scale of 2 makes it 640
        // in the drawing.
        EXPECT_NEAR(640.0 * i, n.od, 1e-6) << i;
        EXPECT_EQ(i < 2 ? 1 : 0, n.p2) << i;
    }
    CBaseManager mgr;
    for (int j = 1; j < 3; j++)
    {
        auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(pozicije[j]));
        EXPECT_EQ(0, p->GetTipKuke(1));
        EXPECT_EQ(j == 2 ? (int)etkKuka : 0, p->GetTipKuke(2));
        mgr.closeobj(p);
    }
}

TEST_F(NastavljanjeArmatureSipkeTest, ARefusedDivisionChangesNothing)
{
    struct
    {
        int delova, slobodnih, greska;
    } const slucajevi[] = {{1, 5, 0}, {0, 5, 0}, {3, 0, 10}, {3, 1, -1}};
    // Fewer than two parts is refused with error 0. A greska of -1 in the table marks the case
    // that succeeds. Three parts need one free place even though the old position is emptied:
    // unlike a cut at a point, the division does not count the place it frees.
    for (const auto& c : slucajevi)
    {
        const CId sipka = Bar(1, 1.0, 0, 0, 1000);
        Kapacitet(c.slobodnih);
        int greska = -1;
        CId poz, nova;
        const int rez = N::PodelaSipkeNaDelove(sipka, c.delova, 40, greska, poz, nova);
        EXPECT_EQ(c.greska < 0 ? 1 : 0, rez) << c.delova;
        if (rez) continue;
        EXPECT_EQ(c.greska, greska);
        EXPECT_TRUE(Postoji(sipka));
        EXPECT_TRUE(nova.IsNull());
    }
}

// The position the parts join held by a writer refuses the whole division: the bar and the
// positions stay as they were, the bar not erased with nothing in its place.
TEST_F(NastavljanjeArmatureSipkeTest, ADivisionThatCannotWriteItsPartsKeepsTheBar)
{
    const CId sipka = Bar(1, 1.0, 0, 0, 1000);
    // A given position is one the parts are to join, so it is made with their length, (1000 + 2 *
    // 40) / 3 = 360.
    CId nova = Pozicija(Poli({CTacka(0, 0, 0), CTacka(360, 0, 0)}), 2);
    const std::vector<CId> pre = Pozicije();
    CBaseManager pisac;
    // This manager keeps the position open for writing during the division, so the parts cannot be
    // added to it.
    ASSERT_TRUE(pisac.getobjW(nova));
    int greska = -1;
    CId poz;
    EXPECT_EQ(0, N::PodelaSipkeNaDelove(sipka, 3, 40, greska, poz, nova));
    EXPECT_EQ(0, greska);
    // The writer is finished before the checks, which open the same position again to read its
    // bars.
    pisac.commit(true);
    EXPECT_TRUE(Postoji(sipka));
    EXPECT_EQ(pre, Pozicije());
    EXPECT_TRUE(Sipke(nova).empty());
    EXPECT_EQ(1u, Sipke(m_poz).size());
}

TEST_F(NastavljanjeArmatureSipkeTest, AScheduledSectionOrLongitudinalSeriesKeepsThePositionWhole)
{
    struct
    {
        int lista; // -1 bars only
        int presek, specifikacija, moze;
    } const slucajevi[] = {{-1, 0, 1, 1}, {2, 1, 1, 0}, {2, 1, 0, 1}, {1, 0, 1, 0}, {1, 0, 0, 1}};
    // A position can be spliced whole when it has bars alone, or when its section or longitudinal
    // series is left out of the schedule with flag 0. The same item with flag 1 prevents it.
    for (const auto& c : slucajevi)
    {
        Bar(2);
        if (c.lista >= 0)
        {
            S4Entity* e = nullptr;
            AInstanca* inst = nullptr;
            if (c.presek)
                inst = new CPoprecniPresek;
            else
                inst = new CKonstSerijaUpoduznomPreseku;
            inst->SetSpecifikacija(c.specifikacija);
            e = inst;
            CBaseManager mgr;
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_poz));
            // The array lives in a temporary that is destroyed at the end of this statement, so it
            // is gone before the position is closed.
            std::unique_ptr<AEntityIdArray>(p->EntityArrayW(c.lista))->DodajNovi(e, mgr);
            mgr.closeobj(p);
        }
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_poz));
        EXPECT_EQ(c.moze, N::MozeLiSeNastavitiCelaPozicija(p)) << c.lista << c.specifikacija;
        mgr.closeobj(p);
    }
}

// Position 1 with one series of 11 bars 300 long along x, 50 apart, its line across their
// middles; the series' id.
class NastavljanjeArmatureSerijeUTackiTest : public NastavljanjeArmatureSipkeTest
{
protected:
    CId Serija11(int drugaSipka = 0)
    {
        Kapacitet(9999, false);
        m_poz = Pozicija(Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)}), 1);
        // The extra bar keeps the position from being emptied when the series is cut, so a cut
        // then needs two free places and not one.
        if (drugaSipka) Sipka(m_poz);
        // A line of 500 with spacing 50 has 10 gaps and so 11 bars.
        return Serija(m_poz, 300, 500, 50);
    }
    CPoliLinija3d Simbol(const CId& serija, int k)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(serija));
        CPoliLinija3d p = s->GetGeometrijuSimbolaSipke(k, nullptr, nullptr, 0, -1, -1, 0, 0);
        mgr.closeent(s);
        return p;
    }
    // A point for the cut is taken from the symbol as drawn and not worked out by hand, so it
    // still lies on the symbol after the series' data have moved it.
    CTacka Sredina(const CId& serija, int k)
    {
        const CPoliLinija3d p = Simbol(serija, k);
        int seg = 0;
        double u = 0;
        return p.GetTackuOdParam(0.5, -1, seg, u, Tol());
    }
    std::vector<CId> Serije(const CId& poz) { return Lista(poz, 1); }
};

TEST_F(NastavljanjeArmatureSerijeUTackiTest, ASeriesIsCutIntoTwoSeriesWithTheirLinesCentredOnThePieces)
{
    const CId serija = Serija11();
    int greska = -1;
    double t = -1;
    CId poz, par[2];
    // The 300 long bars are cut at 150 with half a lap of 36.5 on each side: the pieces run from 0
    // to 186.5 and from 113.5 to 300.
    ASSERT_EQ(1, N::NastavljanjeSerije(Sredina(serija, 0), 73, serija, greska, t, poz, par, 0)) << greska;
    EXPECT_NEAR(0.5, t, 1e-9);
    EXPECT_TRUE(poz.IsNull());
    EXPECT_FALSE(Postoji(serija));
    EXPECT_EQ((std::vector<CId>{par[0], par[1]}), Pozicije());
    // Each new line crosses the middle of its piece: 186.5 / 2 = 93.25 for the first and 113.5 +
    // 93.25 = 206.75 for the second. Its length along the series stays 500.
    const double od[2] = {0, 113.5}, linija[2] = {93.25, 206.75};
    int pomerenih = 0;
    for (int j = 0; j < 2; j++)
    {
        const std::vector<CId> serije = Serije(par[j]);
        ASSERT_EQ(1u, serije.size());
        const CPoliLinija3d p = Simbol(serije[0], 0);
        EXPECT_NEAR(od[j], p.GetCvor(0).GetX(), 1e-6) << j;
        EXPECT_NEAR(od[j] + 186.5, p.GetCvor(1).GetX(), 1e-6) << j;
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(serije[0]));
        const CLinijaSerije& l = s->GetLinijaSerije();
        EXPECT_NEAR(linija[j], l.GetPoli3d().GetCvor(0).GetX(), 1e-6) << j;
        EXPECT_NEAR(500, l.GetPoli3d().Duzina(), 1e-6) << j;
        EXPECT_NEAR(0.5, s->GetParamPresekRepPoc(), 1e-9);
        EXPECT_NEAR(0.5, s->GetParamPresekRepKraj(), 1e-9);
        // At most one of the two series may have its middle symbol moved away from 0.5; which one
        // is left open.
        pomerenih += CToler::Jednaki(s->GetParamPresekRepSred(), 0.5, Tol()) ? 0 : 1;
        // The first piece's representative moves on an eighth of its line, off the second's.
        EXPECT_NEAR(j == 0 ? 0.125 : 0.0, l.GetParamPresekaLS(), 1e-9) << j;
        mgr.closeent(s);
    }
    EXPECT_LE(pomerenih, 1);
}

TEST_F(NastavljanjeArmatureSerijeUTackiTest, WithTheSymbolFlagAPointOnTheThirdSymbolIsFound)
{
    const CId serija = Serija11();
    const CPoliLinija3d treci = Simbol(serija, 2);
    int greska = -1;
    double t = -1;
    CId poz, par[2];
    CTacka p = Sredina(serija, 2);
    // Without the flag a point on the third symbol is not found: the result is 0 with error 0 and
    // the series is untouched, so the same series can be used for the second call.
    EXPECT_EQ(0, N::NastavljanjeSerije(p, 73, serija, greska, t, poz, par, 0));
    EXPECT_EQ(0, greska);
    ASSERT_EQ(1, N::NastavljanjeSerije(p, 73, serija, greska, t, poz, par, 1)) << greska;
    EXPECT_NEAR(0.5, t, 1e-9);
}

TEST_F(NastavljanjeArmatureSerijeUTackiTest, ARefusedSeriesIsLeftAsItWas)
{
    enum
    {
        reprezent,
        rasipanje,
        mesto
    };
    struct
    {
        int sta, greska;
    } const slucajevi[] = {{reprezent, 14}, {rasipanje, 15}, {mesto, 10}};
    // The refusals have their own codes: 14 for a series with representative data of its own, 15
    // for symbol parameters that differ between the start (0.1) and the end (0.8), and 10 for no
    // room.
    for (const auto& c : slucajevi)
    {
        const CId serija = Serija11(1);
        // Representative data of its own take the symbols away from the line.
        const CTacka pre = Sredina(serija, 0);
        {
            CBaseManager mgr;
            auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(serija));
            if (c.sta == reprezent) s->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju());
            if (c.sta == rasipanje)
            {
                s->SetParamPresekRepPoc(0.1);
                s->SetParamPresekRepKraj(0.8);
            }
            mgr.closeent(s);
        }
        // One place is too few here, because the extra bar keeps the old position and both new
        // ones need a place.
        if (c.sta == mesto) Kapacitet(1);
        // With representative data the symbol is no longer on the line, so the point found before
        // the change is used. In the other cases the symbol is read again after it.
        const CTacka p = c.sta == reprezent ? pre : Sredina(serija, 0);
        const std::vector<CId> pozicije = Pozicije();
        int greska = -1;
        double t = 0;
        CId poz, par[2];
        EXPECT_EQ(0, N::NastavljanjeSerije(p, 73, serija, greska, t, poz, par, 0));
        EXPECT_EQ(c.greska, greska);
        EXPECT_EQ(pozicije, Pozicije());
        EXPECT_TRUE(Postoji(serija));
    }
}

// Position 1 with 3 bars 2000 long and a series of 11 bars 2000 long, cut at their middles.
class NastavljanjeCelePozicijeTest : public NastavljanjeArmatureSerijeUTackiTest
{
protected:
    CId Pozicija3i1()
    {
        Bar(3);
        return Serija(m_poz, 2000, 500, 50);
    }
};

TEST_F(NastavljanjeCelePozicijeTest, AllFirstPiecesGoIntoOnePositionAndAllSecondOnesIntoAnother)
{
    const CId serija = Pozicija3i1();
    CId par[2];
    // The result here is an error code, so 0 means success, while the functions for a single bar
    // or series return 1. The pair starts empty, is filled by the first cut and then takes the
    // pieces of everything after it.
    EXPECT_EQ(0, N::NastavljanjeCelePozicije(0.5, m_poz, 73, par, 1));
    EXPECT_FALSE(Postoji(m_poz));
    EXPECT_FALSE(Postoji(serija));
    EXPECT_EQ((std::vector<CId>{par[0], par[1]}), Pozicije());
    for (int j = 0; j < 2; j++)
    {
        EXPECT_EQ(3u, Sipke(par[j]).size()) << j;
        EXPECT_EQ(1u, Serije(par[j]).size()) << j;
    }
}

TEST_F(NastavljanjeCelePozicijeTest, ASeriesOfARepresentativeSegmentIsLeftAndKeepsThePosition)
{
    const CId serija = Pozicija3i1();
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(serija));
        s->PostaviIndeksSegmentaZaRepr(0);
        mgr.closeent(s);
    }
    CId par[2];
    // A series tied to a representative segment is passed over without an error: the result is
    // still 0 while the bars are cut. The position remains because the series is still in it, so 0
    // does not promise that the position is gone.
    EXPECT_EQ(0, N::NastavljanjeCelePozicije(0.5, m_poz, 73, par, 0));
    EXPECT_TRUE(Postoji(serija));
    EXPECT_EQ((std::vector<CId>{serija}), Serije(m_poz));
    EXPECT_TRUE(Sipke(m_poz).empty());
    EXPECT_EQ(3u, Sipke(par[0]).size());
}

TEST_F(NastavljanjeCelePozicijeTest, OnlyTheNewPositionsOfThePairCountAgainstTheRoom)
{
    Bar(3);
    // Room for the two new positions only: every bar is cut and the old position goes.
    Kapacitet(2);
    const size_t pre = Pozicije().size();
    CId par[2];
    EXPECT_EQ(0, N::NastavljanjeCelePozicije(0.5, m_poz, 73, par, 0));
    EXPECT_EQ(pre + 1, Pozicije().size());
    EXPECT_EQ(3u, Sipke(par[0]).size());
    EXPECT_EQ(3u, Sipke(par[1]).size());
}

TEST_F(NastavljanjeCelePozicijeTest, WithoutRoomTheMessageIsShownOncePerPassAndTheCodeAnswered)
{
    const CId serija = Pozicija3i1();
    // The first cut needs two places, since the position keeps its other contents. With one place
    // every bar and the series are refused.
    Kapacitet(1);
    int prikazano = 0;
    auto poruka = [&](CDialog& d)
    {
        ++prikazano;
        auto& box = static_cast<CStavrixMessageBoxA&>(d);
        EXPECT_EQ(CString(L"$$U tekucoj oplati nema mesta za novu poziciju."), box.m_strPoruka);
        EXPECT_EQ(CString(L"Greska"), box.m_strNaslov);
        EXPECT_EQ(16u, box.m_nStilIkone);
        // The box is modal, so it has to be ended here for the splicing to go on to the series.
        d.EndDialog(IDOK);
    };
    // Once for the bars and once for the series.
    ui::test::Driver driver;
    // One expectation for each pass. The three bars are all refused, yet they give a single
    // message between them.
    driver.ExpectDialog(CStavrixMessageBoxA::IDD, poruka);
    driver.ExpectDialog(CStavrixMessageBoxA::IDD, poruka);
    CId par[2];
    EXPECT_EQ(10, N::NastavljanjeCelePozicije(0.5, m_poz, 73, par, 1));
    EXPECT_EQ(2, prikazano);
    EXPECT_EQ(3u, Sipke(m_poz).size());
    EXPECT_TRUE(Postoji(serija));
    // Silent without the flag.
    EXPECT_EQ(10, N::NastavljanjeCelePozicije(0.5, m_poz, 73, par, 0));
    EXPECT_EQ(2, prikazano);
}

// Whatever splices or divides them, the new positions keep the grade, the shape class and the
// stirrup flag of the position cut, and its end kinds where the pieces end as it did.
TEST_F(NastavljanjeCelePozicijeTest, NewPositionsKeepTheGradeShapeClassStirrupAndEndKinds)
{
    enum
    {
        sipkaUTacki,
        podela,
        serijaUTacki,
        celaPozicija
    };
    struct SSlucaj
    {
        const char* ime;
        int operacija;
        // The end kinds of each new position, in the formwork's order.
        std::vector<std::pair<int, int>> kuke;
    };
    const SSlucaj slucajevi[] = {
        // Both pieces keep both end kinds.
        {"a bar at a point", sipkaUTacki, {{etkNavoj, etkSpojnica}, {etkNavoj, etkSpojnica}}},
        // The middle part, the last and the first: each the kind of the bar's end it keeps.
        {"a bar divided", podela, {{0, 0}, {0, etkSpojnica}, {etkNavoj, 0}}},
        {"a series at a point", serijaUTacki, {{etkNavoj, 0}, {0, etkSpojnica}}},
        {"a whole position", celaPozicija, {{etkNavoj, etkSpojnica}, {etkNavoj, etkSpojnica}}},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CId sipka, serija;
        if (c.operacija == serijaUTacki)
            serija = Serija11();
        else if (c.operacija == celaPozicija)
            serija = Pozicija3i1();
        else
            sipka = Bar(1, 1.0, 0, 0, c.operacija == podela ? 1000 : 2000);
        {
            CBaseManager mgr;
            auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(m_poz));
            ASSERT_NE(nullptr, p);
            // Grade and diameter are changed from the B500B and 12 that the first test finds in
            // new positions, so a match shows that they were taken from the position being cut.
            p->SetStrCelik(L"GA240/360");
            p->SetStrOblArm(L"14");
            p->SetUzengija(1);
            p->SetTipKuke(1, etkNavoj);
            p->SetTipKuke(2, etkSpojnica);
            mgr.closeobj(p);
        }
        const std::vector<CId> pre = Pozicije();
        int greska = -1;
        double t = -1;
        CId poz, par[2], nova;
        switch (c.operacija)
        {
        case sipkaUTacki:
            ASSERT_EQ(1, N::NastavljanjeSipke(CTacka(1000, 0, 0), 73, sipka, greska, t, poz, par));
            break;
        case podela:
            ASSERT_EQ(1, N::PodelaSipkeNaDelove(sipka, 3, 40, greska, poz, nova));
            break;
        case serijaUTacki:
            ASSERT_EQ(1, N::NastavljanjeSerije(Sredina(serija, 0), 73, serija, greska, t, poz, par, 0))
                << greska;
            break;
        default:
            // Success is 0 here and 1 in the cases above.
            ASSERT_EQ(0, N::NastavljanjeCelePozicije(0.5, m_poz, 73, par, 0));
        }
        std::vector<std::pair<int, int>> kuke;
        for (const CId& id : Pozicije())
        {
            // Positions that were there before the cut are skipped, including the old one if it
            // stays. What is left is compared in the formwork's order, so a change in the order of
            // creation fails this test too.
            if (std::find(pre.begin(), pre.end(), id) != pre.end()) continue;
            CBaseManager mgr;
            auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(id));
            ASSERT_NE(nullptr, p);
            EXPECT_EQ(CString(L"GA240/360"), p->GetStrCelik());
            EXPECT_EQ(CString(L"14"), p->GetStrOblArm());
            EXPECT_EQ(1, p->GetUzengija());
            kuke.push_back({p->GetTipKuke(1), p->GetTipKuke(2)});
            mgr.closeobj(p);
        }
        EXPECT_EQ(c.kuke, kuke);
    }
}
} // namespace NastavljanjeArmatureSipkeTests
