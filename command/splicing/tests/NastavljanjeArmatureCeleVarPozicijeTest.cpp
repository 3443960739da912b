// Splicing of a whole variable position: the further series get the pieces of the one spliced,
// moved onto them, and a series refused keeps its place without any piece.
#include "NastavljanjeFixture.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PromSerijaUCrtezu.h"

#include <memory>
#include <string>

namespace NastavljanjeArmatureCeleVarPozicijeTests
{
class CelaPromPozicijaTest : public NastavljanjeFixture
{
protected:
    // A trapezoid 5 m wide rising from 3 m to 4.5 m, bars across it every 0.5 m.
    void SetUp() override
    {
        NastavljanjeFixture::SetUp();
        const CTacka a(0, 0, 0), b(500, 0, 0), c(500, 450, 0), d(0, 300, 0);
        ASSERT_EQ(1, m_oblast.Init(Poli({a, b, c, d, a}), 1, Tol()));
        m_linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor(0, 0, 1), Tol());
        ASSERT_EQ(1, m_oblast.NapraviLinijuSerije(m_linija, -1, Tol(), 0));
        ASSERT_EQ(1, m_linija.SetRazmakNaSegmentu(0, 50));
        PromSerijaUCrtezu(m_idOplata, m_oblast, m_linija, Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}),
                          m_P.m_idPozicije, m_P.m_idEntiteta);
        ASSERT_FALSE(m_P.m_idEntiteta.IsNull());
        m_P.m_dDuzinaPreklopa = 73;
        m_P.m_dNabavnaDuzina = 4.0;
        m_P.m_eNacinNastavljanja = 1;
        int greska = 0;
        ASSERT_EQ(1, m_P.NapraviPodeluPromSerije(100, greska, 1, Tol()));
        ASSERT_EQ(1, m_P.OdrediBrojNovihPozKonstSerijaOdPromSerije(m_reprK, m_mapaK));
        ASSERT_EQ(2, m_P.OdrediBrojNovihPromenljivihPozicij(m_reprP, m_mapaP, m_tr, Tol()));
        m_pomak.SetJed();
        m_pomak.Transliraj(CVektor(1000, 200, 0));
    }

    // One more series of the position: the first one's area and line moved by T.
    CId JosSerija(const CTransform& T, int originalna = 1, int reprezent = 0)
    {
        COblastSerije o = m_oblast;
        o.Transformisi(T);
        CLinijaSerije l = m_linija;
        l.Transformisi(T);
        auto* s = new CPromSerijaUosnovi;
        s->SetOblastSerije(o);
        s->SetLinijaSerije(l);
        s->SetOriginalna(originalna);
        s->SetReprezent(reprezent);
        CBaseManager mgr;
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_P.m_idPozicije));
        const CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
        return id;
    }

    // The caller's own splicing of the first series: its pieces in place, positions made.
    void PrvaSerija()
    {
        int greska = 0;
        CTransform I;
        I.SetJed();
        OCArray<CId> nove;
        ASSERT_EQ(1, m_P.NapraviKonstSerijeOdPromenljivih(m_P.m_idEntiteta, greska, m_konst, m_reprK, m_mapaK,
                                                          I, nove, 0, 1));
        ASSERT_EQ(1, m_P.NapraviPromSerije(m_P.m_idEntiteta, 0, greska, nove, m_prom, m_reprP, m_mapaP, m_tr,
                                           I, 0, 1));
        ASSERT_EQ(0, greska);
    }

    void Podeli(int& greska)
    {
        CNastavljanjeArmature::PodeliCeluPromPozicijuZaNastavljanje(m_P.m_idPozicije, m_P.m_idEntiteta, m_P,
                                                                    greska, m_reprK, m_mapaK, m_konst, m_prom,
                                                                    m_reprP, m_mapaP, m_tr, 20);
    }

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

    int BrojPozicija() const
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_idOplata));
        const int n = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->BrojElemenata();
        mgr.closeobj(o);
        return n;
    }

    void Kapacitet(int k)
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_idOplata));
        std::unique_ptr<AObjectIdArray> l(o->ObjectArrayW(0));
        l->PostaviKapacitet(l->BrojElemenata() + k);
        mgr.closeobj(o);
    }

    CPodaciZaDlgNastavljanjeArm m_P;
    COblastSerije m_oblast;
    CLinijaSerije m_linija;
    CArray<int, int> m_reprK, m_mapaK, m_reprP, m_mapaP;
    CArray<CTransform, const CTransform&> m_tr;
    OCArray<CId> m_konst, m_prom;
    CTransform m_pomak;
};

TEST_F(CelaPromPozicijaTest, AFurtherSeriesGetsThePiecesMovedOntoItAndBothGo)
{
    const CId druga = JosSerija(m_pomak);
    CTransform drugde;
    drugde.SetJed();
    drugde.Transliraj(CVektor(0, 2000, 0));
    const CId prikaz = JosSerija(drugde, 0);
    PrvaSerija();
    ASSERT_EQ(1, m_konst.GetSize());
    ASSERT_EQ(2, m_prom.GetSize());
    const int pozicija = BrojPozicija();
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
            const CPoliLinija3d dobijen = Obris(ids[prve[c].size() + k]);
            ASSERT_EQ(ocekivan.BrojCvorova(), dobijen.BrojCvorova()) << c;
            for (int n = 0; n < dobijen.BrojCvorova(); n++)
                EXPECT_TRUE(dobijen.GetCvor(n).IsEqual(ocekivan.GetCvor(n), Tol())) << c << " " << n;
        }
    }
}

TEST_F(CelaPromPozicijaTest, ARefusedSeriesKeepsItsPlaceWithoutPiecesAndTheCode)
{
    // With no positions made yet the further series needs 1 constant and 2 variable ones.
    struct Slucaj
    {
        const char* sta;
        int mesta, reprezent, kod;
    };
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
        m_konst.RemoveAll();
        m_prom.RemoveAll();
        const int pozicija = BrojPozicija();
        Kapacitet(c.mesta);
        int greska = 0;
        Podeli(greska);
        EXPECT_EQ(c.kod, greska);
        EXPECT_FALSE(Postoji(m_P.m_idEntiteta));
        if (c.kod == 0)
        {
            // Three new positions, the spliced one gone with its last series.
            EXPECT_EQ(1, m_konst.GetSize());
            EXPECT_EQ(2, m_prom.GetSize());
            EXPECT_EQ(pozicija + 2, BrojPozicija());
            EXPECT_FALSE(Postoji(druga));
            continue;
        }
        EXPECT_EQ(0, m_konst.GetSize() + m_prom.GetSize());
        EXPECT_EQ(pozicija, BrojPozicija());
        EXPECT_TRUE(Postoji(druga));
        EXPECT_EQ(std::vector<CId>{druga}, Serije(m_P.m_idPozicije));
        m_P.m_idEntiteta = druga;
    }
}

TEST_F(CelaPromPozicijaTest, WithNothingToMakeTheSeriesAreErasedAndThePositionLeaves)
{
    const CId druga = JosSerija(m_pomak);
    m_P.m_potrebneKonstSerije.RemoveAll();
    m_P.m_potrebneKonstSerije2.RemoveAll();
    m_P.m_potrebnePromSerije.RemoveAll();
    const int pozicija = BrojPozicija();
    int greska = 0;
    Podeli(greska);
    EXPECT_EQ(0, greska);
    EXPECT_FALSE(Postoji(druga));
    EXPECT_FALSE(Postoji(m_P.m_idEntiteta));
    EXPECT_EQ(pozicija - 1, BrojPozicija());
}
} // namespace NastavljanjeArmatureCeleVarPozicijeTests

namespace NastavljanjeArmatureCeleVarPozicijeTests
{
TEST_F(CelaPromPozicijaTest, ARecordWithoutABarMakesNothingAndSetsNoCode)
{
    struct Slucaj
    {
        const char* sta;
        int lista;
    };
    const Slucaj slucajevi[] = {{"constant series", 0}, {"single bar", 1}, {"variable series", 2}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CPodaciZaDlgNastavljanjeArm P = m_P;
        if (c.lista == 2)
        {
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
        const int r = c.lista == 2 ? P.NapraviPromSerije(P.m_idEntiteta, 0, greska, nove, pozicije, repr,
                                                         mapa, tr, I, 0, 1)
                                   : P.NapraviKonstSerijeOdPromenljivih(P.m_idEntiteta, greska, pozicije,
                                                                        repr, mapa, I, nove, 0, 1);
        EXPECT_EQ(0, r);
        EXPECT_EQ(0, greska);
        EXPECT_EQ(0, nove.GetSize() + pozicije.GetSize());
        EXPECT_EQ(pozicija, BrojPozicija());
        EXPECT_EQ(serija, Serije(P.m_idPozicije).size());
    }
}
} // namespace NastavljanjeArmatureCeleVarPozicijeTests
