// Splicing of a whole variable position: the further series get the pieces of the one spliced,
// moved onto them, and a series refused keeps its place without any piece.
#include "NastavljanjeFixture.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "host/DbSymbolTable.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PromSerijaUCrtezu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace NastavljanjeArmatureCeleVarPozicijeTests
{
// Sets up a drawing with one variable series already divided and grouped, so that a test starts
// where the pieces are made. JosSerija adds further series, PrvaSerija makes the pieces of the
// first one and Podeli splices the rest of the position; Serije, Obris, Postoji and BrojPozicija
// then read the drawing back. They work together through the record m_P and the arrays declared
// next to it.
class CelaPromPozicijaTest : public NastavljanjeFixture
{
protected:
    // A trapezoid 5 m wide rising from 3 m to 4.5 m, bars across it every 0.5 m.
    void SetUp() override
    {
        // m_idOplata, into which the series is put below, belongs to the base, so the base has to
        // be set up first.
        NastavljanjeFixture::SetUp();
        // Coordinates are in centimetres, as the lengths are multiplied by 0.01 to get metres. The
        // bar at x is 300 + 0.3 x long: 300 at x = 0, 405 at x = 350 and 450 at x = 500.
        const CTacka a(0, 0, 0), b(500, 0, 0), c(500, 450, 0), d(0, 300, 0);
        ASSERT_EQ(1, m_oblast.Init(Poli({a, b, c, d, a}), 1, Tol()));
        // The line runs at y = 150, under the lowest point of the sloping edge at y = 300, so it
        // crosses each bar whole. A length of 500 at a spacing of 50 carries 11 bars.
        m_linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor(0, 0, 1), Tol());
        ASSERT_EQ(1, m_oblast.NapraviLinijuSerije(m_linija, -1, Tol(), 0));
        ASSERT_EQ(1, m_linija.SetRazmakNaSegmentu(0, 50));
        PromSerijaUCrtezu(m_idOplata, m_oblast, m_linija, Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}),
                          m_P.m_idPozicije, m_P.m_idEntiteta);
        ASSERT_FALSE(m_P.m_idEntiteta.IsNull());
        // The lap is in drawing units but the stock length in metres, so 73 means 0.73 m and 4.0
        // means 400 units. A bar of 4.50 m gives a piece of 4.00 m and a rest of 4.50 - 4.00 +
        // 0.73 = 1.23 m.
        m_P.m_dDuzinaPreklopa = 73;
        m_P.m_dNabavnaDuzina = 4.0;
        m_P.m_eNacinNastavljanja = 1;
        int greska = 0;
        // The division fills the lists of needed pieces in m_P and the two groupings after it read
        // those lists, so it cannot be moved below them.
        ASSERT_EQ(1, m_P.NapraviPodeluPromSerije(100, greska, 1, Tol()));
        // The 4.00 m pieces are all alike and share one constant position. The rests and the bars
        // left whole vary in length and take one variable position each, which gives the 2 below.
        ASSERT_EQ(1, m_P.OdrediBrojNovihPozKonstSerijaOdPromSerije(m_reprK, m_mapaK));
        ASSERT_EQ(2, m_P.OdrediBrojNovihPromenljivihPozicij(m_reprP, m_mapaP, m_tr, Tol()));
        // A plain shift, so the pieces of a further series can be predicted by moving the outlines
        // of the first one's pieces.
        m_pomak.SetJed();
        m_pomak.Transliraj(CVektor(1000, 200, 0));
    }

    // One more series of the position: the first one's area and line moved by T.
    CId JosSerija(const CTransform& T, int originalna = 1, int reprezent = 0)
    {
        // Copies are moved, so m_oblast and m_linija stay with the first series and a later call
        // starts from the same place again.
        COblastSerije o = m_oblast;
        o.Transformisi(T);
        CLinijaSerije l = m_linija;
        l.Transformisi(T);
        auto* s = new CPromSerijaUosnovi;
        s->SetOblastSerije(o);
        s->SetLinijaSerije(l);
        // With 0 here the splicing of the position leaves the series alone. The representative
        // flag set to 1 gets an otherwise valid series refused with code 14.
        s->SetOriginalna(originalna);
        s->SetReprezent(reprezent);
        CBaseManager mgr;
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_P.m_idPozicije));
        // The array object is the caller's to delete, hence the unique_ptr. The position is closed
        // for writing only after the series has been added through it.
        const CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
        return id;
    }

    // The caller's own splicing of the first series: its pieces in place, positions made.
    void PrvaSerija()
    {
        int greska = 0;
        // The identity puts the pieces exactly where the first series lies.
        CTransform I;
        I.SetJed();
        OCArray<CId> nove;
        // Null output arrays make this a real run, with the pieces going into the drawing. Both
        // calls add to the same nove, the constant pieces first, and leave the ids of the
        // positions they made in m_konst and m_prom.
        ASSERT_EQ(1, m_P.NapraviKonstSerijeOdPromenljivih(m_P.m_idEntiteta, greska, m_konst, m_reprK, m_mapaK,
                                                          I, nove, nullptr, nullptr, nullptr, nullptr, 0, 1));
        ASSERT_EQ(1, m_P.NapraviPromSerije(m_P.m_idEntiteta, 0, greska, nove, m_prom, m_reprP, m_mapaP, m_tr,
                                           I, nullptr, nullptr, nullptr, 0, 1));
        ASSERT_EQ(0, greska);
    }

    // Uses m_konst and m_prom as they stand. When they already name positions, the pieces of a
    // further series go into those; when they are empty the positions have to be made, and then
    // the room left in the formwork counts.
    void Podeli(int& greska)
    {
        CNastavljanjeArmature::PodeliCeluPromPozicijuZaNastavljanje(m_P.m_idPozicije, m_P.m_idEntiteta, m_P,
                                                                    greska, m_reprK, m_mapaK, m_konst, m_prom,
                                                                    m_reprP, m_mapaP, m_tr, 20);
    }

    // True as long as the id still opens as an entity. After closing, the pointer is only compared
    // with null and not followed.
    static bool Postoji(const CId& id)
    {
        CBaseManager mgr;
        S4Entity* e = mgr.getentR(id);
        mgr.closeent(e);
        return e != nullptr;
    }

    // The series of a position, in order.
    static std::vector<CId> Serije(const CId& pozicija)
    {
        // Stays empty when the id does not open as a bar position, so a caller sees no series
        // instead of a failure.
        std::vector<CId> ids;
        CBaseManager mgr;
        if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija)))
        {
            std::unique_ptr<AEntityIdArray> l(p->EntityArrayR(1));
            for (int i = 0; i < l->BrojElemenata(); i++)
                ids.push_back(l->DajId(i));
            mgr.closeobj(p);
        }
        return ids;
    }

    // The outline is copied into p while the series is open, so it can still be compared after the
    // series has been erased. An id that is not a variable series gives an empty polyline.
    static CPoliLinija3d Obris(const CId& serija)
    {
        CBaseManager mgr;
        CPoliLinija3d p;
        if (auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(serija)))
        {
            s->GetOblastSerije().GetKaoPoli3d(p, Tol());
            mgr.closeent(s);
        }
        return p;
    }

    // Counts the formwork's list of positions, which new positions join and an emptied position
    // leaves. The tests compare this number before and after a call.
    int BrojPozicija() const
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_idOplata));
        const int n = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->BrojElemenata();
        mgr.closeobj(o);
        return n;
    }

    // Leaves room for exactly k more positions. The limit is reckoned from the present number, so
    // it must be set after any step that adds positions, and a later call replaces the earlier
    // limit.
    void Kapacitet(int k)
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_idOplata));
        std::unique_ptr<AObjectIdArray> l(o->ObjectArrayW(0));
        l->PostaviKapacitet(l->BrojElemenata() + k);
        mgr.closeobj(o);
    }

    // The ids of the spliced position and series, the splicing settings and the lists of needed
    // pieces. Tests that change the lists and must not disturb later rounds work on a copy of it.
    CPodaciZaDlgNastavljanjeArm m_P;
    COblastSerije m_oblast;
    CLinijaSerije m_linija;
    // The results of the grouping: repr has one entry for each new position, and mapa leads from a
    // needed piece to its position. They fit the bars they were computed from, so a test that
    // gives the pieces other bars has to group again.
    CArray<int, int> m_reprK, m_mapaK, m_reprP, m_mapaP;
    CArray<CTransform, const CTransform&> m_tr;
    // Positions made so far. They carry over from one call to the next, which is how a further
    // series reuses them; emptying them makes the next call create new ones.
    OCArray<CId> m_konst, m_prom;
    CTransform m_pomak;
};

TEST_F(CelaPromPozicijaTest, AFurtherSeriesGetsThePiecesMovedOntoItAndBothGo)
{
    const CId druga = JosSerija(m_pomak);
    CTransform drugde;
    drugde.SetJed();
    drugde.Transliraj(CVektor(0, 2000, 0));
    // Not drawn as its own, this series outlives the splicing and so keeps the spliced position
    // from becoming empty.
    const CId prikaz = JosSerija(drugde, 0);
    PrvaSerija();
    ASSERT_EQ(1, m_konst.GetSize());
    ASSERT_EQ(2, m_prom.GetSize());
    // Counted after PrvaSerija, so the three new positions are already in it. The number must then
    // stay the same: the further pieces reuse those positions and the spliced one still holds
    // prikaz.
    const int pozicija = BrojPozicija();
    // The outlines are taken before Podeli, because afterwards the same positions list the pieces
    // of both series.
    std::vector<CPoliLinija3d> prve[2];
    for (int c = 0; c < 2; c++)
        for (const CId& id : Serije(m_prom[c]))
            prve[c].push_back(Obris(id));

    int greska = 0;
    Podeli(greska);
    EXPECT_EQ(0, greska);
    // Positions made once; the spliced series and the further one erased, the one not drawn as
    // its own left alone.
    EXPECT_EQ(1, m_konst.GetSize());
    EXPECT_EQ(2, m_prom.GetSize());
    EXPECT_EQ(pozicija, BrojPozicija());
    EXPECT_FALSE(Postoji(m_P.m_idEntiteta));
    EXPECT_FALSE(Postoji(druga));
    EXPECT_TRUE(Postoji(prikaz));
    EXPECT_EQ(std::vector<CId>{prikaz}, Serije(m_P.m_idPozicije));
    // One constant series came from the first spliced series and one from the further one.
    EXPECT_EQ(2u, Serije(m_konst[0]).size());
    // The further series' variable pieces are the first's, moved as it is.
    for (int c = 0; c < 2; c++)
    {
        const std::vector<CId> ids = Serije(m_prom[c]);
        ASSERT_EQ(2 * prve[c].size(), ids.size()) << c;
        for (size_t k = 0; k < prve[c].size(); k++)
        {
            CPoliLinija3d ocekivan = prve[c][k];
            ocekivan.Transformisi(m_pomak);
            // Further pieces stand behind the first ones in the same order. With one earlier
            // piece, index 0 is the first series' and index 1 is its moved counterpart.
            const CPoliLinija3d dobijen = Obris(ids[prve[c].size() + k]);
            // Equal node counts are required before the loop, which indexes both outlines with the
            // same n.
            ASSERT_EQ(ocekivan.BrojCvorova(), dobijen.BrojCvorova()) << c;
            for (int n = 0; n < dobijen.BrojCvorova(); n++)
                EXPECT_TRUE(dobijen.GetCvor(n).IsEqual(ocekivan.GetCvor(n), Tol())) << c << " " << n;
        }
    }
}

// PrvaSerija is not called here, so the further series itself needs the new positions. The rounds
// are chained: a refused series stays in the position and serves as the spliced one in the next
// round.
TEST_F(CelaPromPozicijaTest, ARefusedSeriesKeepsItsPlaceWithoutPiecesAndTheCode)
{
    // With no positions made yet the further series needs 1 constant and 2 variable ones.
    struct Slucaj
    {
        const char* sta;
        // The number of free places in the formwork, the representative flag of the further series
        // and the code expected, 0 meaning success.
        int mesta, reprezent, kod;
    };
    // Two places would do for the constant position alone or for the two variable ones, but 1 + 2
    // = 3 are needed, so the first row ends in code 10. With 100 places the second row can fail
    // only on the representative.
    const Slucaj slucajevi[] = {
        {"room for either kind but not for both", 2, 0, 10},
        // The constant pieces are made, then the variable ones refused: they go again.
        {"a representative of its own", 100, 1, 14},
        {"room for exactly both", 3, 0, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        const CId druga = JosSerija(m_pomak, 1, c.reprezent);
        // Emptied so that the round really needs all three positions, which the numbers of places
        // are chosen for.
        m_konst.RemoveAll();
        m_prom.RemoveAll();
        const int pozicija = BrojPozicija();
        Kapacitet(c.mesta);
        int greska = 0;
        Podeli(greska);
        EXPECT_EQ(c.kod, greska);
        // The first series goes even in the refused rounds, as the code concerns the further
        // series alone.
        EXPECT_FALSE(Postoji(m_P.m_idEntiteta));
        if (c.kod == 0)
        {
            // Three new positions, the spliced one gone with its last series.
            EXPECT_EQ(1, m_konst.GetSize());
            EXPECT_EQ(2, m_prom.GetSize());
            // Three positions come and the spliced one leaves, 3 - 1 = 2. The limit was set while
            // the spliced position was still counted, so exactly three places are enough without
            // waiting for it to go.
            EXPECT_EQ(pozicija + 2, BrojPozicija());
            EXPECT_FALSE(Postoji(druga));
            continue;
        }
        // In the round with code 14 a constant position had already been made. It must be gone
        // from m_konst as well as from the formwork, or the next series would be given a position
        // that no longer exists.
        EXPECT_EQ(0, m_konst.GetSize() + m_prom.GetSize());
        EXPECT_EQ(pozicija, BrojPozicija());
        EXPECT_TRUE(Postoji(druga));
        EXPECT_EQ(std::vector<CId>{druga}, Serije(m_P.m_idPozicije));
        // The earlier spliced series no longer exists, so the refused one takes its place for the
        // next round.
        m_P.m_idEntiteta = druga;
    }
}

// The erasing must not depend on pieces having been made: with three empty lists both series still
// go, and the position follows because nothing is left in it.
TEST_F(CelaPromPozicijaTest, WithNothingToMakeTheSeriesAreErasedAndThePositionLeaves)
{
    const CId druga = JosSerija(m_pomak);
    // Only the lists are emptied. The grouping arrays keep their entries from SetUp, and no
    // position may be made from those.
    m_P.m_potrebneKonstSerije.RemoveAll();
    m_P.m_potrebneKonstSerije2.RemoveAll();
    m_P.m_potrebnePromSerije.RemoveAll();
    const int pozicija = BrojPozicija();
    int greska = 0;
    Podeli(greska);
    EXPECT_EQ(0, greska);
    EXPECT_FALSE(Postoji(druga));
    EXPECT_FALSE(Postoji(m_P.m_idEntiteta));
    // One position fewer and none added, which also shows that the old grouping produced nothing.
    EXPECT_EQ(pozicija - 1, BrojPozicija());
}
} // namespace NastavljanjeArmatureCeleVarPozicijeTests

namespace NastavljanjeArmatureCeleVarPozicijeTests
{
// One record with an empty bar stops the whole call. Valid records are present too, yet none of
// them may leave a series or a position behind.
TEST_F(CelaPromPozicijaTest, ARecordWithoutABarMakesNothingAndSetsNoCode)
{
    struct Slucaj
    {
        const char* sta;
        // Chooses the list that receives the empty record: 0 for m_potrebneKonstSerije, 1 for
        // m_potrebneKonstSerije2 and 2 for m_potrebnePromSerije.
        int lista;
    };
    const Slucaj slucajevi[] = {{"constant series", 0}, {"single bar", 1}, {"variable series", 2}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CPodaciZaDlgNastavljanjeArm P = m_P;
        if (c.lista == 2)
        {
            // A copy of a valid record with only its bar replaced by a default one, so no other
            // field can be the reason for the refusal.
            CPodaciZaPotrebnuPromSeriju prazan = P.m_potrebnePromSerije[0];
            prazan.m_Geometrija = CGeometrijaSipke();
            P.m_potrebnePromSerije.Add(prazan);
        }
        else
        {
            CPodaciZaPotrebnuKonstSeriju prazan = P.m_potrebneKonstSerije[0];
            prazan.m_Geometrija = CGeometrijaSipke();
            (c.lista == 0 ? P.m_potrebneKonstSerije : P.m_potrebneKonstSerije2).Add(prazan);
        }
        // Grouped again after the record is added, since the arrays from SetUp were computed
        // without it.
        CArray<int, int> repr, mapa;
        CArray<CTransform, const CTransform&> tr;
        if (c.lista == 2)
            P.OdrediBrojNovihPromenljivihPozicij(repr, mapa, tr, Tol());
        else
            P.OdrediBrojNovihPozKonstSerijaOdPromSerije(repr, mapa);
        const int pozicija = BrojPozicija();
        const size_t serija = Serije(P.m_idPozicije).size();
        CTransform I;
        I.SetJed();
        int greska = 0;
        OCArray<CId> nove, pozicije;
        const int r =
            c.lista == 2 ? P.NapraviPromSerije(P.m_idEntiteta, 0, greska, nove, pozicije, repr, mapa, tr, I,
                                               nullptr, nullptr, nullptr, 0, 1)
                         : P.NapraviKonstSerijeOdPromenljivih(P.m_idEntiteta, greska, pozicije, repr, mapa, I,
                                                              nove, nullptr, nullptr, nullptr, nullptr, 0, 1);
        // The result is 0 although the code is 0 too. A caller that looks only at greska cannot
        // tell this case from success and has to read the result as well.
        EXPECT_EQ(0, r);
        EXPECT_EQ(0, greska);
        EXPECT_EQ(0, nove.GetSize() + pozicije.GetSize());
        EXPECT_EQ(pozicija, BrojPozicija());
        EXPECT_EQ(serija, Serije(P.m_idPozicije).size());
    }
}
} // namespace NastavljanjeArmatureCeleVarPozicijeTests

namespace NastavljanjeArmatureCeleVarPozicijeTests
{
// The pieces of the trapezoid's series as the splicing makes them, and what they carry.
class KomadiPromSerijeTest : public CelaPromPozicijaTest
{
protected:
    // The lengths of every bar the series draws, in metres.
    static double DuzinaSipki(const CId& serija)
    {
        CBaseManager mgr;
        double d = 0;
        if (auto* s = dynamic_cast<ASerija*>(mgr.getentR(serija)))
        {
            std::vector<CPoliLinija3d> sipke;
            s->DajSipke(sipke);
            for (const CPoliLinija3d& p : sipke)
                d += CPoliLinija3d(p).Duzina() * 0.01;
            mgr.closeent(s);
        }
        return d;
    }
    // Counts the bars the series draws, and gives 0 for an id that is not a series.
    static int BrojSipki(const CId& serija)
    {
        CBaseManager mgr;
        std::vector<CPoliLinija3d> sipke;
        if (auto* s = dynamic_cast<ASerija*>(mgr.getentR(serija)))
        {
            s->DajSipke(sipke);
            mgr.closeent(s);
        }
        return static_cast<int>(sipke.size());
    }
    // The shortest and the longest bar of a variable position, in metres.
    static std::pair<double, double> Raspon(const CId& pozicija)
    {
        CBaseManager mgr;
        std::pair<double, double> r{0, 0};
        if (auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(pozicija)))
        {
            OCArray<CPoliLinija3d> sipke;
            int ok = -1;
            p->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, Tol(), 0, nullptr, nullptr, false,
                                            &ok);
            for (int k = 0; k < sipke.GetSize(); k++)
            {
                const double d = sipke[k].Duzina() * 0.01;
                // The first bar sets both ends of the range. Starting the minimum from the initial
                // 0 would leave it at 0, since no length is below that.
                r.first = k == 0 ? d : std::min(r.first, d);
                r.second = k == 0 ? d : std::max(r.second, d);
            }
            mgr.closeobj(p);
        }
        return r;
    }
    // Distinct display values on the spliced series.
    void PrikazSerije()
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentW(m_P.m_idEntiteta));
        ASSERT_TRUE(s);
        // These values are chosen against the global ones in the display test: where both sources
        // have a setting they differ, so the value found on a new piece tells where it came from.
        s->SetPunPrikaz(1);
        s->SetRetko(1);
        s->PostaviJeLiPravaGeometrijaReprezenta(1);
        s->PostaviCrtajOkvir(1);
        s->SetSpecifikacija(0);
        s->SetObostrano(1);
        s->SetPrikazZaobljen(1);
        s->SetPrikazSaDebljinom(2);
        s->SetKomentar(L"ploca");
        s->SetStilKotiranja(L"S2");
        s->SetKoefVelKote(1.75);
        s->SetSopstvenaBoja(3);
        // A layer of its own.
        AcDbLayerTable* lejeri = nullptr;
        ASSERT_EQ(Acad::eOk,
                  acdbHostApplicationServices()->workingDatabase()->getLayerTable(lejeri, AcDb::kForWrite));
        auto* lejer = new AcDbLayerTableRecord;
        lejer->setName(L"S4_DZ");
        AcDbObjectId id;
        // Adding hands the record over to the layer table and returns its id. From then on the
        // record is closed and not deleted, and the series refers to the layer by that id.
        lejeri->add(id, lejer);
        lejer->close();
        lejeri->close();
        s->setLayer(id);
        mgr.closeent(s);
    }
    // Makes the constant and then the variable pieces under the placement T, and returns nonzero
    // only when both calls succeed. It returns a value, so it can use only the nonfatal EXPECT
    // checks; callers wrap it in ASSERT_TRUE. Positions are left in m_konst and m_prom, and a
    // second call reuses them unless a test empties both first.
    int Napravi(const CTransform& T, OCArray<CId>& nove, int globalno = 0)
    {
        int greska = 0;
        const int k =
            m_P.NapraviKonstSerijeOdPromenljivih(m_P.m_idEntiteta, greska, m_konst, m_reprK, m_mapaK, T, nove,
                                                 nullptr, nullptr, nullptr, nullptr, globalno, 1);
        // Takes over nove from the constant call and adds to it, so in the trapezoid's result
        // index 0 is the constant series and 1 and 2 are the variable ones.
        const int p = m_P.NapraviPromSerije(m_P.m_idEntiteta, 0, greska, nove, m_prom, m_reprP, m_mapaP, m_tr,
                                            T, nullptr, nullptr, nullptr, globalno, 1);
        EXPECT_EQ(0, greska);
        return k && p;
    }
    static CTransform Jedinicna()
    {
        CTransform I;
        I.SetJed();
        return I;
    }
};

TEST_F(KomadiPromSerijeTest, TheTrapezoidSplicedAtFourMetresGivesItsWorkedTotals)
{
    // 11 bars from 3.00 m to 4.50 m: the four above 4 m get a 4.00 m piece and a rest lapped by
    // 0.73 m, the seven others stay whole.
    EXPECT_EQ(1, m_reprK.GetSize());
    EXPECT_EQ(2, m_reprP.GetSize());
    const int pozicija = BrojPozicija();
    OCArray<CId> nove;
    ASSERT_TRUE(Napravi(Jedinicna(), nove));
    // One constant series of the 4.00 m pieces, one variable series of the rests and one of the
    // bars left whole.
    ASSERT_EQ(3, nove.GetSize());
    {
        CBaseManager mgr;
        auto* k = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(m_konst[0]));
        ASSERT_TRUE(k);
        EXPECT_NEAR(4.00, k->GetGeometrijuSipke().GetPoliLinija3d().Duzina() * 0.01, 1e-6);
        mgr.closeobj(k);
    }
    const std::vector<CId> konstSerije = Serije(m_konst[0]);
    ASSERT_EQ(1u, konstSerije.size());
    EXPECT_EQ(4, BrojSipki(konstSerije[0]));
    // Sorted by the shortest bar, so the check does not depend on which of the two variable
    // positions is made first.
    std::vector<std::pair<double, double>> rasponi{Raspon(m_prom[0]), Raspon(m_prom[1])};
    std::sort(rasponi.begin(), rasponi.end());
    // The four long bars of 4.05, 4.20, 4.35 and 4.50 m, less 4.00 and plus the lap of 0.73, leave
    // rests of 0.78, 0.93, 1.08 and 1.23 m. The whole bars go from 3.00 to 3.90 m in steps of 0.15
    // m.
    EXPECT_NEAR(0.78, rasponi[0].first, 1e-6);
    EXPECT_NEAR(1.23, rasponi[0].second, 1e-6);
    EXPECT_NEAR(3.00, rasponi[1].first, 1e-6);
    EXPECT_NEAR(3.90, rasponi[1].second, 1e-6);
    double ukupno = 0;
    for (int c = 0; c < 2; c++)
    {
        const std::vector<CId> s = Serije(m_prom[c]);
        ASSERT_EQ(1u, s.size()) << c;
        ukupno += DuzinaSipki(s[0]);
    }
    ukupno += DuzinaSipki(konstSerije[0]);
    // The 11 bars average 3.75 m, which makes 41.25 m. Each of the four splices adds one lap, 4 *
    // 0.73 = 2.92 m, so the pieces come to 44.17 m.
    EXPECT_NEAR(41.25 + 4 * 0.73, ukupno, 1e-6);

    // The spliced series goes, and its position, left empty, leaves the formwork.
    OCArray<CId> brisanje;
    brisanje.Add(m_P.m_idEntiteta);
    CNastavljanjeArmature::ObrisiSerije(brisanje);
    EXPECT_FALSE(Postoji(m_P.m_idEntiteta));
    // Three positions were added and the emptied one has left.
    EXPECT_EQ(pozicija + 3 - 1, BrojPozicija());
    // The count alone would not show which position left, so the spliced one is looked up by its
    // id.
    const std::vector<CId> ostale = Ids(m_idOplata, 0);
    EXPECT_EQ(ostale.end(), std::find(ostale.begin(), ostale.end(), m_P.m_idPozicije));
}

// The new positions, the constant one of the pieces cut to the stock length and the variable ones
// of the rests, keep the spliced position's grade, shape class and stirrup flag.
TEST_F(KomadiPromSerijeTest, NewPositionsKeepTheGradeShapeClassAndStirrup)
{
    {
        // Set on the spliced position before any piece is made, because the new positions take
        // over these values when they are created.
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_P.m_idPozicije));
        ASSERT_TRUE(p);
        p->SetStrCelik(L"GA240/360");
        p->SetStrOblArm(L"14");
        p->SetUzengija(1);
        mgr.closeobj(p);
    }
    OCArray<CId> nove;
    ASSERT_TRUE(Napravi(Jedinicna(), nove));
    ASSERT_EQ(1, m_konst.GetSize());
    ASSERT_EQ(2, m_prom.GetSize());
    for (const CId& id : {m_konst[0], m_prom[0], m_prom[1]})
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(id));
        ASSERT_TRUE(p);
        EXPECT_EQ(CString(L"GA240/360"), p->GetStrCelik());
        EXPECT_EQ(CString(L"14"), p->GetStrOblArm());
        EXPECT_EQ(1, p->GetUzengija());
        mgr.closeobj(p);
    }
}

TEST_F(KomadiPromSerijeTest, ADryRunReturnsThePiecesInOrderAndLeavesTheDrawing)
{
    // The whole drawing as text. Comparing it afterwards catches any change that shows in it, not
    // just an added series or position.
    const std::string pre = Dxf();
    OCArray<CPozicijaSipke*> konstPoz;
    OCArray<CKonstSerijaUosnovi*> konstSer;
    OCArray<CSipka*> sipke;
    OCArray<CVarPozicijaSipke*> promPoz;
    OCArray<CPromSerijaUosnovi*> promSer;
    CArray<int, int> indeksiK, indeksiP;
    int greska = 0;
    OCArray<CId> nove;
    const CTransform I = Jedinicna();
    // Giving the output arrays turns the call into a dry run: the objects are built and handed
    // over, but nothing enters the drawing and the id arrays stay empty.
    EXPECT_EQ(1, m_P.NapraviKonstSerijeOdPromenljivih(m_P.m_idEntiteta, greska, m_konst, m_reprK, m_mapaK, I,
                                                      nove, &konstPoz, &konstSer, &indeksiK, &sipke, 0, 1));
    EXPECT_EQ(1, m_P.NapraviPromSerije(m_P.m_idEntiteta, 0, greska, nove, m_prom, m_reprP, m_mapaP, m_tr, I,
                                       &promPoz, &promSer, &indeksiP, 0, 1));
    EXPECT_EQ(0, greska);
    EXPECT_EQ(0, nove.GetSize() + m_konst.GetSize() + m_prom.GetSize());
    EXPECT_EQ(pre, Dxf());
    ASSERT_EQ(1, konstPoz.GetSize());
    ASSERT_EQ(2, promPoz.GetSize());
    EXPECT_EQ(m_P.m_potrebneKonstSerije.GetSize(), konstSer.GetSize());
    // The trapezoid needs no single bar, so this array stays empty although it was passed.
    EXPECT_EQ(0, sipke.GetSize());
    ASSERT_EQ(m_P.m_potrebnePromSerije.GetSize(), promSer.GetSize());
    // The indices tell which returned position a returned series goes with, and they repeat the
    // grouping map entry by entry.
    EXPECT_EQ(Niz(m_mapaK), Niz(indeksiK));
    EXPECT_EQ(Niz(m_mapaP), Niz(indeksiP));
    // The same pieces as a real run makes, in the same order.
    for (int i = 0; i < promSer.GetSize(); i++)
    {
        // The placement is the identity, so piece i must have the outline of record i exactly as
        // it stands in the list.
        const COblastSerije& o = m_P.m_potrebnePromSerije[i].m_Oblast;
        CPoliLinija3d a, b;
        o.GetKaoPoli3d(a, Tol());
        promSer[i]->GetOblastSerije().GetKaoPoli3d(b, Tol());
        ASSERT_EQ(a.BrojCvorova(), b.BrojCvorova()) << i;
        for (int n = 0; n < a.BrojCvorova(); n++)
            EXPECT_TRUE(a.GetCvor(n).IsEqual(b.GetCvor(n), Tol())) << i << " " << n;
    }
    // Nothing was given to the drawing, so the objects belong to the test, which deletes them.
    for (int i = 0; i < konstSer.GetSize(); i++)
        delete konstSer[i];
    for (int i = 0; i < konstPoz.GetSize(); i++)
        delete konstPoz[i];
    for (int i = 0; i < promSer.GetSize(); i++)
        delete promSer[i];
    for (int i = 0; i < promPoz.GetSize(); i++)
        delete promPoz[i];
}

TEST_F(KomadiPromSerijeTest, NewSeriesCarryTheSplicedSeriesDisplayOrTheGlobalOne)
{
    PrikazSerije();
    // The global settings are shared by the whole program, so they are kept here and put back at
    // the end for the tests that follow.
    const CParametriPrikazaEntiteta sacuvani = g_parametriIzgledaSerije;
    // Opposed to what PrikazSerije set: for instance the thickness display is 1 here and 2 on the
    // series, and the colour is 5 here and 3 there.
    g_parametriIzgledaSerije.m_bPunPrikaz = 0;
    g_parametriIzgledaSerije.m_bPrikazZaobljen = 0;
    g_parametriIzgledaSerije.m_nPrikazSaDebljinom = 1;
    g_parametriIzgledaSerije.m_dKoefVelKote = 0.5;
    g_parametriIzgledaSerije.m_bCrtajOkvir = 0;
    g_parametriIzgledaSerije.m_bFarbajSopstvenomBojom = 1;
    g_parametriIzgledaSerije.m_nSopstvenaBoja = 5;
    for (int globalno : {0, 1})
    {
        SCOPED_TRACE(globalno);
        // Emptied so that each round makes its own positions instead of reusing those of the round
        // before.
        m_konst.RemoveAll();
        m_prom.RemoveAll();
        OCArray<CId> nove;
        ASSERT_TRUE(Napravi(Jedinicna(), nove, globalno));
        ASSERT_EQ(3, nove.GetSize());
        CBaseManager mgr;
        for (int i = 0; i < nove.GetSize(); i++)
        {
            auto* s = dynamic_cast<ASerija*>(mgr.getentR(nove[i]));
            ASSERT_TRUE(s) << i;
            const bool prom = dynamic_cast<CPromSerijaUosnovi*>(s) != nullptr;
            // The settings read through plan are reached by this second cast, which has to succeed
            // for the constant as well as the variable pieces.
            const auto* plan = dynamic_cast<const CPrikazSerijeUosnovi*>(s);
            // Kept from the spliced series whatever the flag.
            EXPECT_EQ(1, plan->GetRetko()) << i;
            EXPECT_EQ(1, plan->DajJeLiPravaGeometrijaReprezenta()) << i;
            EXPECT_EQ(0, s->GetSpecifikacija()) << i;
            EXPECT_EQ(1, s->GetObostrano()) << i;
            EXPECT_EQ(CString(L"ploca"), s->GetKomentar()) << i;
            EXPECT_EQ(CString(L"S2"), s->GetStilKotiranja()) << i;
            EXPECT_STREQ(L"S4_DZ", s->layer()) << i;
            // Taken from the global settings with the flag (the frame on variable pieces only).
            EXPECT_EQ(globalno ? 0 : 1, plan->GetPunPrikaz()) << i;
            EXPECT_EQ(globalno ? 0 : 1, s->GetPrikazZaobljen()) << i;
            EXPECT_EQ(globalno ? 1 : 2, s->GetPrikazSaDebljinom()) << i;
            // Comparing doubles exactly works here, because 0.5 and 1.75 have exact binary values
            // and are only passed on.
            EXPECT_EQ(globalno ? 0.5 : 1.75, s->GetKoefVelKote()) << i;
            EXPECT_EQ(globalno ? 5 : 3, s->GetSopstvenaBoja()) << i;
            // A constant piece keeps the frame value 1 in both rounds. Only a variable piece made
            // with the flag gets the global 0.
            EXPECT_EQ(globalno && prom ? 0 : 1, s->DajCrtajOkvir()) << i;
            mgr.closeent(s);
        }
        // The series of this round are removed, so the next one does not start with them in the
        // drawing.
        for (int i = 0; i < nove.GetSize(); i++)
            mgr.removeent(nove[i]);
    }
    g_parametriIzgledaSerije = sacuvani;
}

// Just one of the four rows sets a symbol, a thread where end 2 is a splice end. End 1 stays
// without a symbol in all rows.
TEST_F(KomadiPromSerijeTest, TheEndSymbolOfANewSeriesMarksAThreadedSpliceEnd)
{
    struct Slucaj
    {
        const char* sta;
        int tipKuke, kraj2, simbol;
    };
    const Slucaj slucajevi[] = {
        {"thread at a splice end", etkNavoj, 0, tpPrvaSpojnica},
        {"thread at the bar's own end", etkNavoj, 1, tpBezSimbola},
        {"coupler", etkSpojnica, 0, tpBezSimbola},
        {"plain", etkSlobodan, 0, tpBezSimbola},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CPodaciZaDlgNastavljanjeArm P = m_P;
        P.m_tipKukeNastavka = c.tipKuke;
        // Both lists get the same end flag, so one round covers constant and variable pieces. The
        // bars are unchanged, so the grouping from SetUp still serves.
        for (int i = 0; i < P.m_potrebneKonstSerije.GetSize(); i++)
            P.m_potrebneKonstSerije[i].m_nKraj2 = c.kraj2;
        for (int i = 0; i < P.m_potrebnePromSerije.GetSize(); i++)
            P.m_potrebnePromSerije[i].m_nKraj2 = c.kraj2;
        OCArray<CKonstSerijaUosnovi*> ks;
        OCArray<CPromSerijaUosnovi*> ps;
        OCArray<CPozicijaSipke*> kp;
        OCArray<CVarPozicijaSipke*> pp;
        int greska = 0;
        OCArray<CId> nove, pozK, pozP;
        const CTransform I = Jedinicna();
        ASSERT_EQ(1, P.NapraviKonstSerijeOdPromenljivih(P.m_idEntiteta, greska, pozK, m_reprK, m_mapaK, I,
                                                        nove, &kp, &ks, nullptr, nullptr, 0, 1));
        ASSERT_EQ(1, P.NapraviPromSerije(P.m_idEntiteta, 0, greska, nove, pozP, m_reprP, m_mapaP, m_tr, I,
                                         &pp, &ps, nullptr, 0, 1));
        // Both kinds are gathered as ASerija, since the symbols are read in the same way from
        // each.
        std::vector<ASerija*> sve;
        for (int i = 0; i < ks.GetSize(); i++)
            sve.push_back(ks[i]);
        for (int i = 0; i < ps.GetSize(); i++)
            sve.push_back(ps[i]);
        ASSERT_EQ(3u, sve.size());
        for (ASerija* s : sve)
        {
            EXPECT_EQ(tpBezSimbola, s->DajTipPokazivaca(1));
            EXPECT_EQ(c.simbol, s->DajTipPokazivaca(2));
            // Deleting through the base pointer relies on ASerija having a virtual destructor.
            delete s;
        }
        for (int i = 0; i < kp.GetSize(); i++)
            delete kp[i];
        for (int i = 0; i < pp.GetSize(); i++)
            delete pp[i];
    }
}

// Pieces made directly under T must equal the pieces made in place and then moved by T, in the
// drawn bars as well as in the scale factor.
TEST_F(KomadiPromSerijeTest, AScaledPlacementScalesThePiecesLast)
{
    OCArray<CId> nove, uz;
    ASSERT_TRUE(Napravi(Jedinicna(), nove));
    CTransform T;
    T.SetJed();
    T.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, 0.3);
    T.Transliraj(CVektor(700, -200, 0));
    T.Skaliraj(CTacka(0, 0, 0), 2);
    // The first call has filled m_konst and m_prom, so these series go into the same positions and
    // differ from the first ones by their placement alone.
    ASSERT_TRUE(Napravi(T, uz));
    ASSERT_EQ(nove.GetSize(), uz.GetSize());
    CBaseManager mgr;
    for (int i = 0; i < nove.GetSize(); i++)
    {
        auto* a = dynamic_cast<ASerija*>(mgr.getentR(nove[i]));
        auto* b = dynamic_cast<ASerija*>(mgr.getentR(uz[i]));
        ASSERT_TRUE(a && b) << i;
        EXPECT_NEAR(2 * a->GetScaleFactor(), b->GetScaleFactor(), 1e-9) << i;
        std::vector<CPoliLinija3d> sa, sb;
        a->DajSipke(sa);
        b->DajSipke(sb);
        // Both series can be closed already, as the comparison below works on the copied bars.
        mgr.closeent(a);
        mgr.closeent(b);
        ASSERT_EQ(sa.size(), sb.size()) << i;
        ASSERT_FALSE(sa.empty()) << i;
        for (size_t k = 0; k < sa.size(); k++)
        {
            CPoliLinija3d ocekivan = sa[k];
            ocekivan.Transformisi(T);
            ASSERT_EQ(ocekivan.BrojCvorova(), sb[k].BrojCvorova()) << i;
            for (int n = 0; n < ocekivan.BrojCvorova(); n++)
                EXPECT_TRUE(ocekivan.GetCvor(n).IsEqual(sb[k].GetCvor(n), Tol()))
                    << i << " " << k << " " << n;
        }
    }
}
} // namespace NastavljanjeArmatureCeleVarPozicijeTests

namespace NastavljanjeArmatureCeleVarPozicijeTests
{
TEST_F(KomadiPromSerijeTest, ASingleBarTakesItsSymbolsFromItsEndKindsAndLiesOnItsPart)
{
    struct Slucaj
    {
        const char* sta;
        ETipKuke kuka;
        int kraj1, simbol1, simbol2;
    };
    // Read from a default CSipka instead of being written out, so the rows follow the class if its
    // defaults change.
    const int podrazumevan1 = CSipka().GetTipPokazivaca(1), podrazumevan2 = CSipka().GetTipPokazivaca(2);
    // A plain splice end takes the symbol chosen in m_tipPokazivacaNastavka, which is set to
    // tpKruzic below. An end that is the bar's own keeps the default, as do both ends with either
    // kind of hook. A thread puts tpPrvaSpojnica at end 2 only, and a coupler leaves both ends
    // bare.
    const Slucaj slucajevi[] = {
        {"plain", etkSlobodan, 0, tpKruzic, tpKruzic},
        {"plain, end 1 the bar's own", etkSlobodan, 1, podrazumevan1, tpKruzic},
        {"thread", etkNavoj, 0, tpBezSimbola, tpPrvaSpojnica},
        {"coupler", etkSpojnica, 0, tpBezSimbola, tpBezSimbola},
        {"hook", etkKuka, 0, podrazumevan1, podrazumevan2},
        {"hook to the other side", etkKukaObrnuta, 0, podrazumevan1, podrazumevan2},
    };
    // A straight part, and a stepped one whose longer run along x is its first: the bar of a bent
    // part stands up on that run, the step rising out of the plane by its height.
    const struct
    {
        // The part as the record gives it, and the same part as it should stand before T. In the
        // stepped part the rise of 70 from y = 50 to y = 120 becomes z = 70 while x is kept: (450,
        // 120, 0) turns into (450, 50, 70).
        CPoliLinija3d deo, stoji;
    } delovi[] = {
        {Poli({CTacka(100, 50, 0), CTacka(350, 50, 0)}), Poli({CTacka(100, 50, 0), CTacka(350, 50, 0)})},
        {Poli({CTacka(100, 50, 0), CTacka(350, 50, 0), CTacka(350, 120, 0), CTacka(450, 120, 0)}),
         Poli({CTacka(100, 50, 0), CTacka(350, 50, 0), CTacka(350, 50, 70), CTacka(450, 50, 70)})},
    };
    // Turning, shifting and scaling together, so a placement that loses one of them cannot pass.
    CTransform T;
    T.SetJed();
    T.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, 0.7);
    T.Transliraj(CVektor(-300, 900, 0));
    T.Skaliraj(CTacka(0, 0, 0), 1.5);
    for (const auto& d : delovi)
        for (const Slucaj& c : slucajevi)
        {
            SCOPED_TRACE(c.sta);
            SCOPED_TRACE(d.deo.BrojSegmenata());
            const CPoliLinija3d& G = d.deo;
            CPodaciZaDlgNastavljanjeArm P = m_P;
            P.m_tipPokazivacaNastavka = tpKruzic;
            // Only the list of single bars keeps a record, so the call must return exactly one bar
            // and one position.
            P.m_potrebneKonstSerije.RemoveAll();
            P.m_potrebnePromSerije.RemoveAll();
            CPodaciZaPotrebnuKonstSeriju r;
            r.m_Geometrija = CGeometrijaSipke(G);
            r.m_eKuka1 = r.m_eKuka2 = c.kuka;
            r.m_nKraj1 = c.kraj1;
            P.m_potrebneKonstSerije2.RemoveAll();
            P.m_potrebneKonstSerije2.Add(r);
            CArray<int, int> repr, mapa;
            ASSERT_EQ(1, P.OdrediBrojNovihPozKonstSerijaOdPromSerije(repr, mapa));
            OCArray<CPozicijaSipke*> kp;
            OCArray<CSipka*> sipke;
            CArray<int, int> indeksi;
            int greska = 0;
            OCArray<CId> nove, pozicije;
            // No array for constant series is passed, because only a single bar is due. The index
            // array must then lead that bar to position 0.
            ASSERT_EQ(1, P.NapraviKonstSerijeOdPromenljivih(P.m_idEntiteta, greska, pozicije, repr, mapa, T,
                                                            nove, &kp, nullptr, &indeksi, &sipke, 0, 1));
            ASSERT_EQ(1, sipke.GetSize());
            ASSERT_EQ(1, kp.GetSize());
            EXPECT_EQ(std::vector<int>{0}, Niz(indeksi));
            const CSipka& b = *sipke[0];
            EXPECT_EQ(c.simbol1, b.GetTipPokazivaca(1));
            EXPECT_EQ(c.simbol2, b.GetTipPokazivaca(2));
            EXPECT_EQ(1, b.GetKolicina());
            // The position's bar carried by the bar's transform is the part placed by T, standing.
            CPoliLinija3d u = kp[0]->GetGeometrijuSipke().GetPoliLinija3d();
            u.Transformisi(b.GetTransform());
            CPoliLinija3d ocekivan = d.stoji;
            ocekivan.Transformisi(T);
            ASSERT_EQ(ocekivan.BrojCvorova(), u.BrojCvorova());
            for (int n = 0; n < u.BrojCvorova(); n++)
                EXPECT_TRUE(ocekivan.GetCvor(n).IsEqual(u.GetCvor(n), Tol())) << n;
            // Deleted only after the last use of b, which refers to this very object.
            delete sipke[0];
            delete kp[0];
        }
}
} // namespace NastavljanjeArmatureCeleVarPozicijeTests

namespace NastavljanjeArmatureCeleVarPozicijeTests
{
// Adds control over the bars' shape, on which the angle, the mirroring and the representative
// segment of the pieces depend. Some helpers change the spliced position or series in the drawing;
// Delovi gives the variable pieces another bar, and ProbaProm shows the result without drawing it.
class KomadiPromSerijeOblikTest : public KomadiPromSerijeTest
{
protected:
    // Replaces the bar of the spliced position, which the shape of the pieces is compared with.
    void GeometrijaPozicije(const CGeometrijaSipke& g)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_P.m_idPozicije));
        ASSERT_TRUE(p);
        p->SetGeometrijuSipke(g);
        mgr.closeobj(p);
    }
    // Returns a copy made before the position is closed, so a test can keep the bar and put it
    // back later.
    CGeometrijaSipke GeometrijaPozicije()
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_P.m_idPozicije));
        const CGeometrijaSipke g = p ? p->GetGeometrijuSipke() : CGeometrijaSipke();
        mgr.closeobj(p);
        return g;
    }
    // Sets the mirroring about y on the series that the pieces are made from, not on the pieces.
    void OkoYoseSerije(int oko)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentW(m_P.m_idEntiteta));
        ASSERT_TRUE(s);
        s->SetOkoYose(oko);
        mgr.closeent(s);
    }
    // Every variable part of P the bar g with the splice at segment k, grouped again.
    static void Delovi(CPodaciZaDlgNastavljanjeArm& P, const CPoliLinija3d& g, int k, CArray<int, int>& repr,
                       CArray<int, int>& mapa, CArray<CTransform, const CTransform&>& tr)
    {
        for (int i = 0; i < P.m_potrebnePromSerije.GetSize(); i++)
        {
            P.m_potrebnePromSerije[i].m_Geometrija = CGeometrijaSipke(g);
            P.m_potrebnePromSerije[i].m_nSegmentNastavljanja = k;
        }
        // The arrays from SetUp describe the former bars. Pieces with a new bar may fall into
        // other groups, so the three arrays are filled again for the changed list.
        P.OdrediBrojNovihPromenljivihPozicij(repr, mapa, tr, Tol());
    }
    // The dry run of the variable pieces: 1 or 0, the new positions and series (deleted after
    // f has looked at them).
    template <class F>
    int ProbaProm(const CPodaciZaDlgNastavljanjeArm& P, int bezProvera, const CArray<int, int>& repr,
                  const CArray<int, int>& mapa, const CArray<CTransform, const CTransform&>& tr, int& greska,
                  F&& f)
    {
        OCArray<CVarPozicijaSipke*> pp;
        OCArray<CPromSerijaUosnovi*> ps;
        OCArray<CId> nove, pozicije;
        const int r = P.NapraviPromSerije(P.m_idEntiteta, bezProvera, greska, nove, pozicije, repr, mapa, tr,
                                          Jedinicna(), &pp, &ps, nullptr, 0, 1);
        // A dry run must return no ids, whether it succeeds or is refused.
        EXPECT_EQ(0, nove.GetSize() + pozicije.GetSize());
        // The pointers are good only inside f. A failed ASSERT there leaves f alone, so the
        // deletes below still run.
        f(pp, ps);
        for (int i = 0; i < ps.GetSize(); i++)
            delete ps[i];
        for (int i = 0; i < pp.GetSize(); i++)
            delete pp[i];
        return r;
    }
};

TEST_F(KomadiPromSerijeOblikTest, VariablePiecesAreRefusedBeforeAnythingIsMade)
{
    struct Slucaj
    {
        const char* sta;
        int kod;
    };
    const Slucaj slucajevi[] = {
        {"a series with a representative of its own", 14},
        {"a series of a constant position", 13},
        {"no room for the positions", 10},
        {"a bar without a segment to splice", 0},
    };
    // A constant position with a series of its own, for the row in which the series given is not a
    // variable one.
    const CId konstPoz = Pozicija(Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)}), 7);
    const CId konstSer = Serija(konstPoz, 300, 200, 50);
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CId serija = m_P.m_idEntiteta;
        // Kept before the row changes anything, as the last row replaces the bar and needs it
        // back.
        const CGeometrijaSipke bar = GeometrijaPozicije();
        // The expected code also chooses the obstacle, so each row meets one reason for refusal.
        if (c.kod == 14) serija = JosSerija(m_pomak, 1, 1);
        if (c.kod == 13) serija = konstSer;
        // Two variable positions are needed, so a single free place is one too few.
        if (c.kod == 10) Kapacitet(1);
        if (c.kod == 0) GeometrijaPozicije(CGeometrijaSipke());
        // Taken after the obstacle is in place, so a difference could only come from
        // NapraviPromSerije.
        const std::string pre = Dxf();
        int greska = 0;
        OCArray<CId> nove, pozicije;
        EXPECT_EQ(0, m_P.NapraviPromSerije(serija, 0, greska, nove, pozicije, m_reprP, m_mapaP, m_tr,
                                           Jedinicna(), nullptr, nullptr, nullptr, 0, 1));
        EXPECT_EQ(c.kod, greska);
        EXPECT_EQ(0, nove.GetSize() + pozicije.GetSize());
        EXPECT_EQ(pre, Dxf());
        // The limit would stay in force for the next row, which has to fail on its empty bar and
        // not on missing room.
        if (c.kod == 10) Kapacitet(100);
        if (c.kod == 0) GeometrijaPozicije(bar);
    }
}

TEST_F(KomadiPromSerijeOblikTest, ANewPositionTurnsByTheAngleOfItsOwnSpliceSegment)
{
    // The spliced bar's splice segment lies along x in canonical position: the reference is 0.
    // The piece's segment is measured in the piece's own canonical position, wherever the piece
    // lies.
    const CPoliLinija3d L = Poli({CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 30, 0)});
    // The L turned by a quarter and moved, its long leg now running along y from 20 to 220.
    // Measured as drawn, segment 0 would give a quarter turn; in canonical position it gives 0, as
    // for L.
    const CPoliLinija3d okrenut = Poli({CTacka(50, 20, 0), CTacka(50, 220, 0), CTacka(20, 220, 0)});
    struct Slucaj
    {
        const char* sta;
        const CPoliLinija3d* deo;
        int segment;
        double ugao;
    };
    const Slucaj slucajevi[] = {
        {"the splice on the long leg", &L, 0, 0},
        {"the splice on the short leg, across", &L, 1, std::numbers::pi / 2},
        {"no splice segment", &L, -1, 0},
        {"the long leg of a piece turned a quarter", &okrenut, 0, 0},
        {"the short leg of a piece turned a quarter", &okrenut, 1, std::numbers::pi / 2},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CPodaciZaDlgNastavljanjeArm P = m_P;
        CArray<int, int> repr, mapa;
        CArray<CTransform, const CTransform&> tr;
        Delovi(P, *c.deo, c.segment, repr, mapa, tr);
        int greska = 0;
        EXPECT_EQ(1, ProbaProm(P, 0, repr, mapa, tr, greska,
                               [&](const OCArray<CVarPozicijaSipke*>& pp, const OCArray<CPromSerijaUosnovi*>&)
                               {
                                   ASSERT_EQ(repr.GetSize(), pp.GetSize());
                                   // Only the size of the angle is compared, so the direction of
                                   // the turn is left open.
                                   for (int i = 0; i < pp.GetSize(); i++)
                                       EXPECT_NEAR(c.ugao, std::abs(pp[i]->GetUgao()), 1e-9) << i;
                               }));
    }
}

TEST_F(KomadiPromSerijeOblikTest, APieceTurningAgainstTheSplicedBarIsMirroredAboutY)
{
    // The spliced bar a U; the pieces a U as well, a Z, or straight.
    GeometrijaPozicije(
        CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(0, 100, 0), CTacka(30, 100, 0), CTacka(30, 0, 0)})));
    // Both bends of the U go the same way round, while the second bend of the Z turns back. The
    // spliced U is written clockwise and this one counterclockwise, yet they count as turning
    // alike.
    const CPoliLinija3d U = Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0), CTacka(0, 30, 0)});
    const CPoliLinija3d Z =
        Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0), CTacka(200, 30, 0)});
    const CPoliLinija3d I = Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)});
    struct Slucaj
    {
        const char* sta;
        const CPoliLinija3d* deo;
        // bezProvera waives the checks, okoY is the mirroring set on the spliced series and
        // ocekivano the one due on each piece.
        int bezProvera, okoY, ocekivano;
    };
    // Turning against the bar reverses the series' own mirroring: 0 becomes 1, and 1 becomes 0. A
    // straight piece has no turn to compare and takes over the series' value, and with the checks
    // waived the Z is not mirrored either.
    const Slucaj slucajevi[] = {
        {"turning the same way", &U, 0, 0, 0},
        {"turning against it", &Z, 0, 0, 1},
        {"turning against a mirrored series", &Z, 0, 1, 0},
        {"turning against it, checks waived", &Z, 1, 0, 0},
        {"straight", &I, 0, 0, 0},
        {"straight, the series mirrored", &I, 0, 1, 1},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        // Set in every row, also to 0, because the value stays on the series from the row before.
        OkoYoseSerije(c.okoY);
        CPodaciZaDlgNastavljanjeArm P = m_P;
        CArray<int, int> repr, mapa;
        CArray<CTransform, const CTransform&> tr;
        Delovi(P, *c.deo, 0, repr, mapa, tr);
        int greska = 0;
        EXPECT_EQ(1, ProbaProm(P, c.bezProvera, repr, mapa, tr, greska,
                               [&](const OCArray<CVarPozicijaSipke*>&, const OCArray<CPromSerijaUosnovi*>& ps)
                               {
                                   ASSERT_EQ(P.m_potrebnePromSerije.GetSize(), ps.GetSize());
                                   for (int i = 0; i < ps.GetSize(); i++)
                                       EXPECT_EQ(c.ocekivano, ps[i]->GetOkoYose()) << i;
                               }));
        EXPECT_EQ(0, greska);
    }
}

TEST_F(KomadiPromSerijeOblikTest, APartTurnedOffXGetsItsRepresentativeSegment)
{
    struct Slucaj
    {
        const char* sta;
        CPoliLinija3d deo;
        int segment;
    };
    // Segments count from 0. In the first row segment 0 runs 30 along x and segment 1 runs 200
    // along y, so the leg along x is 0; in the second the legs come the other way round and it is
    // 1. The result is -1 when the long leg already lies along x, or when no leg does.
    const Slucaj slucajevi[] = {
        {"the long leg along y", Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 200, 0)}), 0},
        {"the long leg along y, the short one second",
         Poli({CTacka(0, 0, 0), CTacka(0, 200, 0), CTacka(30, 200, 0)}), 1},
        {"the long leg along x", Poli({CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 30, 0)}), -1},
        {"no leg along x", Poli({CTacka(0, 0, 0), CTacka(20, 20, 0), CTacka(20, 220, 0)}), -1},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CPodaciZaDlgNastavljanjeArm P = m_P;
        P.m_potrebneKonstSerije[0].m_Geometrija = CGeometrijaSipke(c.deo);
        CArray<int, int> repr, mapa;
        ASSERT_EQ(1, P.OdrediBrojNovihPozKonstSerijaOdPromSerije(repr, mapa));
        // This list is static, so entries from earlier rounds and tests would otherwise still be
        // in it at the check below.
        CKonstSerijaUosnovi::s_aAzurirane.clear();
        int greska = 0;
        OCArray<CId> nove, pozicije;
        // A real run, as the check needs the id of a series that is in the drawing.
        ASSERT_EQ(1, P.NapraviKonstSerijeOdPromenljivih(P.m_idEntiteta, greska, pozicije, repr, mapa,
                                                        Jedinicna(), nove, nullptr, nullptr, nullptr, nullptr,
                                                        0, 1));
        ASSERT_EQ(1, nove.GetSize());
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(nove[0]));
        ASSERT_TRUE(s);
        EXPECT_EQ(c.segment, s->DajIndeksSegmentaZaRepr());
        mgr.closeent(s);
        // The series must be listed exactly once when it got a segment, and not at all when the
        // segment is -1.
        EXPECT_EQ(c.segment >= 0 ? std::vector<CId>{nove[0]} : std::vector<CId>{},
                  CKonstSerijaUosnovi::s_aAzurirane);
    }
}
} // namespace NastavljanjeArmatureCeleVarPozicijeTests

namespace NastavljanjeArmatureCeleVarPozicijeTests
{
TEST_F(KomadiPromSerijeOblikTest, APartDrawnTheOtherWayCrossesItsLineMirrored)
{
    // The part runs across the line; drawn the other way the bar's angle on the line turns to
    // its negative, and the crossing parameters are counted from the other end: the same bars.
    // The series line gets the bar's crossings anew; the record's stale ones do not stay.
    std::vector<std::pair<CTacka, CTacka>> prve;
    // The order matters: the first pass stores the boxes in prve and the second compares its own
    // with them.
    for (int obrni : {0, 1})
    {
        SCOPED_TRACE(obrni);
        CPodaciZaDlgNastavljanjeArm P = m_P;
        CPodaciZaPotrebnuKonstSeriju& d = P.m_potrebneKonstSerije[0];
        CPoliLinija3d g = d.m_Geometrija.GetPoliLinija3d();
        // Only the order of the nodes is reversed; the bar occupies the same place.
        if (obrni) g.Obrni();
        d.m_Geometrija = CGeometrijaSipke(g);
        // Three different values, so a mix-up between them would show. Counted from the other end
        // p becomes 1 - p: 0.2, 0.3 and 0.4 turn into 0.8, 0.7 and 0.6, each staying in its own
        // field.
        d.m_dParamRep[0] = 0.2;
        d.m_dParamRep[1] = 0.3;
        d.m_dParamRep[2] = 0.4;
        // The values 0.35 and 0.987 match none of the expected ones, so any that survived into the
        // new line would fail the checks.
        d.m_Linija.SetParamPresekaSipkeSred(0.35);
        d.m_Linija.SetParamPresekaSipkePoc(0.987);
        d.m_Linija.SetParamPresekaSipkeKraj(0.987);
        d.m_Linija.SetParamPresekaLS(0.45);
        CArray<int, int> repr, mapa;
        ASSERT_EQ(1, P.OdrediBrojNovihPozKonstSerijaOdPromSerije(repr, mapa));
        OCArray<CPozicijaSipke*> kp;
        OCArray<CKonstSerijaUosnovi*> ks;
        int greska = 0;
        OCArray<CId> nove, pozicije;
        ASSERT_EQ(1, P.NapraviKonstSerijeOdPromenljivih(P.m_idEntiteta, greska, pozicije, repr, mapa,
                                                        Jedinicna(), nove, &kp, &ks, nullptr, nullptr, 0, 1));
        ASSERT_EQ(1, ks.GetSize());
        const CKonstSerijaUosnovi& s = *ks[0];
        EXPECT_NEAR(obrni ? -d.m_Linija.GetUgao() : d.m_Linija.GetUgao(), s.GetLinijaSerije().GetUgao(),
                    1e-9);
        EXPECT_NEAR(obrni ? 0.8 : 0.2, s.GetParamPresekRepSred(), 1e-9);
        EXPECT_NEAR(obrni ? 0.7 : 0.3, s.GetParamPresekRepPoc(), 1e-9);
        EXPECT_NEAR(obrni ? 0.6 : 0.4, s.GetParamPresekRepKraj(), 1e-9);
        // The line's crossings of the bar are those of the new bar, whatever the record held.
        const CLinijaSerije& linija = s.GetLinijaSerije();
        // Unlike the crossings measured along the bar, this value is kept from the record and does
        // not change with the bar's direction.
        EXPECT_NEAR(0.45, linija.GetParamPresekaLS(), 1e-9);
        EXPECT_NEAR(obrni ? 0.8 : 0.2, linija.GetParamPresekaSipkeSred(), 1e-9);
        EXPECT_NEAR(obrni ? 0.7 : 0.3, linija.GetParamPresekaSipkePoc(), 1e-9);
        EXPECT_NEAR(obrni ? 0.6 : 0.4, linija.GetParamPresekaSipkeKraj(), 1e-9);
        // The bars' boxes: the same either way.
        auto* ss = const_cast<CKonstSerijaUosnovi*>(&s);
        // The series of a dry run is in no position of the drawing. Its parent is cleared and the
        // bar of the returned position is handed to it directly, so that it can work out its bars.
        ss->SetParent(CId());
        std::vector<CPoliLinija3d> sipke;
        CPodaciReprezentaZaSeriju rep(kp[0]->GetGeometrijuSipke(), 0, 0, 0, 0);
        ss->SetPodatkeReprezenta(rep);
        ss->DajSipke(sipke);
        // The four bars longer than 4 m, of which this series holds the 4.00 m pieces.
        ASSERT_EQ(4u, sipke.size());
        for (size_t k = 0; k < sipke.size(); k++)
        {
            // Boxes are compared instead of nodes, because a reversed bar lists the same nodes in
            // the opposite order while its box stays the same.
            const CGabarit& b = sipke[k].GetGabarit();
            if (!obrni)
                prve.emplace_back(b.GetMinTeme(), b.GetMaxTeme());
            else
            {
                EXPECT_TRUE(prve[k].first.IsEqual(b.GetMinTeme(), Tol())) << k;
                EXPECT_TRUE(prve[k].second.IsEqual(b.GetMaxTeme(), Tol())) << k;
            }
        }
        delete ks[0];
        delete kp[0];
    }
}
} // namespace NastavljanjeArmatureCeleVarPozicijeTests
