#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PodesavanjePolozajaSerija.h"
#include "command/tiling/PoplOblastiSer.h"
#include "command/tiling/ProracunOblasti.h"
#include "testkit/DokumentFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "testkit/TestKlase.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/AcadLayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace PodesavanjePolozajaSerijaTests
{

CToler const& Tol()
{
    return CToler::gDefltTol;
}

CPodaciSegmentaOblArm Slobodna()
{
    CPodaciSegmentaOblArm a;
    a.m_bIvica = true;
    a.m_bUnutar = false;
    a.m_bDodir = false;
    a.m_bOslonac = false;
    a.m_bSmanjenaDebljina = false;
    return a;
}

// Series made by tiling rectangular slabs given in metres (Ø10/0.20, cover 0.02, free edges,
// bottom zone), in a drawing of centimetres.
class PodesavanjePolozajaSerijaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        m_tipSidrenja = CPodaciZaPoplSerSipki::m_strTipSidrenja;
        CPodaciZaPoplSerSipki::m_strTipSidrenja = L"C25/30";
        m_p.m_dMetaraPoJedinici = 0.01;
        m_p.m_dZastitniSloj = 0.02;
        m_p.m_strCelik = L"B500B";
        for (auto* a : {&m_p.m_Armatura1, &m_p.m_Armatura2})
        {
            a->m_strOblArm = L"10";
            a->m_dRazmak = 0.2;
            a->PostaviFi(0.010);
        }
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        m_p.m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        m_p.m_idLejer = CId(StandardniLejerId(eslDonjaZona));
        m_p.m_strStilKote = L"Default";
    }
    void TearDown() override
    {
        m_popl.reset();
        CPodaciZaPoplSerSipki::m_strTipSidrenja = m_tipSidrenja;
        DokumentFixture::TearDown();
    }

    void Poplocaj(double sirina, double visina, bool drugiPravac)
    {
        Poplocaj({{0, 0}, {sirina, 0}, {sirina, visina}, {0, visina}}, drugiPravac);
    }
    void Poplocaj(std::vector<std::pair<double, double>> const& t, bool drugiPravac)
    {
        CPoliLinija2d p;
        const int n = (int)t.size();
        for (int k = 0; k < n; k++)
            ASSERT_TRUE(
                p.DodajSegment(CDuz2d(CTacka2d(t[k].first * 100, t[k].second * 100),
                                      CTacka2d(t[(k + 1) % n].first * 100, t[(k + 1) % n].second * 100)),
                               Tol(), false));
        int err = 0;
        CPovrsina2d oblast(p, err);
        ASSERT_EQ(err, 0);
        m_p.m_Povrsina = CPovrsina3d(oblast, CTransform());
        m_p.m_Armatura1.m_dUgao = std::numbers::pi / 2;
        m_p.m_Armatura2.m_dUgao = 0;
        if (!drugiPravac) m_p.m_Armatura2.PostaviFi(0);
        m_p.m_nVarijantaPovijanja = 0;
        m_p.m_nZona = 0;
        m_p.m_mapSegmenti.RemoveAll();
        for (int j = 0; j < n; j++)
            m_p.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(0, j)] = Slobodna();
        bool uspeh = false;
        CProracunOblasti proracun(uspeh, &m_p);
        ASSERT_TRUE(uspeh);
        m_popl = std::make_unique<CPoplOblastiSer>(&m_p, 0);
        for (int i = 0; i < m_popl->GetArrId().GetSize(); i++)
            m_ids.Add(m_popl->GetArrId()[i].m_id);
    }

    struct Stanje
    {
        CDuz tetiva;
        CDuz reprezent; // key bar 0
        double sred = 0, poc = 0, kraj = 0, ls = 0;
        double razmak = 0;
    };
    static Stanje Procitaj(CId const& id)
    {
        Stanje s;
        CBaseManager mgr;
        auto* k = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        EXPECT_TRUE(k);
        if (!k) return s;
        CLinijaSerije const& ls = k->GetLinijaSerije();
        CPoliLinija3d const& p = ls.GetPoli3d();
        s.tetiva = CDuz(p.GetCvor(0), p.GetCvor(p.BrojCvorova() - 1));
        OCArray<CDuz> r;
        ls.GetKljucneReprezente(k->GetDuzinaReprezenta(), k->GetParamPresekRepSred(),
                                k->GetParamPresekRepPoc(), k->GetParamPresekRepKraj(), r, Tol());
        if (r.GetSize() == 3) s.reprezent = r[0];
        s.sred = k->GetParamPresekRepSred();
        s.poc = k->GetParamPresekRepPoc();
        s.kraj = k->GetParamPresekRepKraj();
        s.ls = ls.GetParamPresekaLS();
        s.razmak = ls.GetSegmenteLS()[0].GetRazmak();
        mgr.closeent(k);
        return s;
    }

    // A copy of the series in the same position, carried by xform.
    CId Kopija(CId const& id, AcGeMatrix3d const& xform)
    {
        CBaseManager mgr;
        auto* k = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        EXPECT_TRUE(k);
        auto* nova = new CKonstSerijaUosnovi;
        nova->PrekopirajParametre(k);
        nova->SetLinijaSerije(k->GetLinijaSerije());
        const CId roditelj = k->GetParent();
        mgr.closeent(k);
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(roditelj));
        EXPECT_TRUE(poz);
        const CId novi = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(nova, mgr);
        mgr.closeobj(poz);
        auto* w = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(novi));
        EXPECT_TRUE(w);
        w->transformBy(xform);
        mgr.closeent(w);
        return novi;
    }

    static bool Postoji(CId const& id)
    {
        CBaseManager mgr;
        S4Entity* e = mgr.getentR(id);
        mgr.closeent(e);
        return e != nullptr;
    }

    CPodaciZaPoplSerSipki m_p;
    CString m_tipSidrenja;
    std::unique_ptr<CPoplOblastiSer> m_popl;
    CArray<CId, CId const&> m_ids;
};

AcGeMatrix3d Pomak(double x, double y)
{
    AcGeMatrix3d m;
    m(0, 3) = x;
    m(1, 3) = y;
    return m;
}

// Half a turn in plan about (x, y).
AcGeMatrix3d PolaKruga(double x, double y)
{
    return AcGeMatrix3d::rotation(std::numbers::pi, AcGeVector3d(0, 0, 1), AcGePoint3d(x, y, 0));
}

TEST_F(PodesavanjePolozajaSerijaTest, ListWithoutSeriesComesBackUnchanged)
{
    CArray<CId, CId const&> ids;
    ids.Add(m_p.m_idOplata);
    ids.Add(CId());
    ids.Add(m_p.m_idLejer);
    CPodesavanjePolozajaSerija::PodesavanjePolozaja(ids, CMapaPocPodataka(), 1);
    ASSERT_EQ(ids.GetSize(), 3);
    EXPECT_EQ(ids[0], m_p.m_idOplata);
    EXPECT_EQ(ids[1], CId());
    EXPECT_EQ(ids[2], m_p.m_idLejer);
}

// One series: its line at the middle of its bars, its representative at the middle of the line;
// the non-series ids follow it in their order.
TEST_F(PodesavanjePolozajaSerijaTest, SingleSeriesIsCentred)
{
    Poplocaj(6, 4, false);
    ASSERT_EQ(m_ids.GetSize(), 1);
    const CId serija = m_ids[0];
    CArray<CId, CId const&> ids;
    ids.Add(m_p.m_idOplata);
    ids.Add(serija);
    ids.Add(m_p.m_idLejer);
    CPodesavanjePolozajaSerija::PodesavanjePolozaja(ids, m_popl->GetMapPocPodataka(), 0);
    ASSERT_EQ(ids.GetSize(), 3);
    EXPECT_EQ(ids[0], serija);
    EXPECT_EQ(ids[1], m_p.m_idOplata);
    EXPECT_EQ(ids[2], m_p.m_idLejer);
    const Stanje s = Procitaj(serija);
    EXPECT_NEAR(s.sred, 0.5, 1e-9);
    EXPECT_NEAR(s.ls, 0.5, 1e-9);
    // Bars of 3.96 m from y = 2: the line at y = 200, the representative at the middle.
    EXPECT_NEAR(s.tetiva.GetTeme1().GetY(), 200, 1e-6);
    EXPECT_NEAR(s.tetiva.GetTeme2().GetY(), 200, 1e-6);
    EXPECT_NEAR(s.reprezent.GetTeme1().GetX(), s.tetiva.Linear(0.5).GetX(), 1e-6);
}

// The worked slab both ways: the lines cross at the middle of the slab, and each
// representative takes the later of the two equal gaps the other line leaves.
TEST_F(PodesavanjePolozajaSerijaTest, SixByFourSlabBothWays)
{
    Poplocaj(6, 4, true);
    ASSERT_EQ(m_ids.GetSize(), 2);
    const CId smer1 = m_ids[0], smer2 = m_ids[1];
    CPodesavanjePolozajaSerija::PodesavanjePolozaja(m_ids, m_popl->GetMapPocPodataka(), 1);
    ASSERT_EQ(m_ids.GetSize(), 2);
    // Shortest first: direction 1's line is 5.96 m, direction 2's 3.96 m.
    EXPECT_EQ(m_ids[0], smer2);
    EXPECT_EQ(m_ids[1], smer1);
    const Stanje s1 = Procitaj(smer1), s2 = Procitaj(smer2);
    EXPECT_NEAR(s1.tetiva.GetTeme1().GetY(), 200, 1e-6);
    EXPECT_NEAR(s1.tetiva.GetTeme2().GetY(), 200, 1e-6);
    EXPECT_NEAR(s2.tetiva.GetTeme1().GetX(), 300, 1e-6);
    EXPECT_NEAR(s2.tetiva.GetTeme2().GetX(), 300, 1e-6);
    EXPECT_NEAR(s1.ls, 0.75, 1e-9);
    EXPECT_NEAR(s2.ls, 0.75, 1e-9);
    EXPECT_NEAR(s1.reprezent.GetTeme1().GetX(), 449, 1e-6);
}

// Copies of one series placed along its line: which placements join into one series.
TEST_F(PodesavanjePolozajaSerijaTest, JoiningOfSeriesEndToEnd)
{
    const struct
    {
        const char* slucaj;
        double pomak;        // along the line, in spacings beyond the chord
        bool obrnuta;        // the copy turned half round
        double razmakKopije; // saved spacing of the copy
        bool bezMape;
        double okrenute;    // degrees both are turned about the origin afterwards
        bool drugaPozicija; // the second made by another tiling, in its own position
        bool dveDeonice;    // the copy's line divided into two segments
        bool spaja;
    } slucajevi[] = {
        {"touching", 0, false, 20, false, 0, false, false, true},
        {"a spacing apart", 1, false, 20, false, 0, false, false, true},
        {"half a spacing apart", 0.5, false, 20, false, 0, false, false, true},
        {"reversed, touching", 0, true, 20, false, 0, false, false, true},
        {"missing from the map, one segment", 0, false, 20, true, 0, false, false, true},
        {"touching, turned 37", 0, false, 20, false, 37, false, false, true},
        {"a third of a spacing apart", 1.0 / 3, false, 20, false, 0, false, false, false},
        {"overlapping", -10, false, 20, false, 0, false, false, false},
        {"other position", 0, false, 20, false, 0, true, false, false},
        {"different spacing", 0, false, 25, false, 0, false, false, false},
        {"missing from the map, two segments", 0, false, 20, true, 0, false, true, false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.slucaj);
        m_ids.RemoveAll();
        Poplocaj(6, 4, false);
        ASSERT_EQ(m_ids.GetSize(), 1);
        const CId prva = m_ids[0];
        const Stanje pre = Procitaj(prva);
        const double L = pre.tetiva.Duzina(), x0 = pre.tetiva.GetTeme1().GetX();
        const double dx = L + c.pomak * 20;
        // Turned half round about a point of the slab's middle line, the copy runs back from its
        // far end.
        CId druga;
        if (c.drugaPozicija)
        {
            Poplocaj(6, 4, false);
            ASSERT_EQ(m_ids.GetSize(), 2);
            druga = m_ids[1];
            m_ids.RemoveAt(1);
            CBaseManager mgr;
            auto* w = dynamic_cast<ASerija*>(mgr.getentW(druga));
            ASSERT_TRUE(w);
            w->transformBy(Pomak(dx, 0));
            mgr.closeent(w);
        }
        else
            druga = Kopija(prva, c.obrnuta ? PolaKruga(x0 + L + c.pomak * 10, 200) : Pomak(dx, 0));
        if (c.dveDeonice)
        {
            CBaseManager mgr;
            auto* w = dynamic_cast<ASerija*>(mgr.getentW(druga));
            ASSERT_TRUE(w);
            CLinijaSerije linija = w->GetLinijaSerije();
            int nova = -1;
            ASSERT_EQ(1, linija.DodajSegment(0, nova, 0, Tol()));
            w->SetLinijaSerije(linija);
            mgr.closeent(w);
        }
        CMapaPocPodataka mapa;
        if (!c.bezMape)
        {
            mapa[prva] = CCuvaPocPodSerije(20, 50);
            mapa[druga] = CCuvaPocPodSerije(c.razmakKopije, 50);
        }
        if (c.okrenute != 0)
            for (CId id : {prva, druga})
            {
                CBaseManager mgr;
                auto* w = dynamic_cast<ASerija*>(mgr.getentW(id));
                ASSERT_TRUE(w);
                w->transformBy(AcGeMatrix3d::rotation(c.okrenute * std::numbers::pi / 180,
                                                      AcGeVector3d(0, 0, 1), AcGePoint3d(13.7, -8.1, 0)));
                mgr.closeent(w);
            }
        m_ids.Add(druga);
        CPodesavanjePolozajaSerija::PodesavanjePolozaja(m_ids, mapa, 1);
        if (c.spaja)
        {
            ASSERT_EQ(m_ids.GetSize(), 1);
            EXPECT_EQ(m_ids[0], prva);
            EXPECT_FALSE(Postoji(druga));
            const Stanje s = Procitaj(prva);
            EXPECT_NEAR(s.tetiva.Duzina(), L + dx, 1e-6);
            EXPECT_NEAR(s.razmak, 20, 1e-9);
        }
        else
        {
            EXPECT_EQ(m_ids.GetSize(), 2);
            EXPECT_TRUE(Postoji(druga));
            EXPECT_NEAR(Procitaj(prva).tetiva.Duzina(), L, 1e-6);
        }
    }
}

// Without joining (the splitting path: empty map, switch 0) touching series stay apart and the
// second in the list is staggered to 0.5 - (1 * 0.25 / 2 + 0.15) of its bars.
// The representative of a long series goes to the middle of the widest stretch that the bars of
// the others leave on its chord, found in a search grid; a series whose box covers too many cells
// of the grid is looked at against every other. Many small series far away make the grid fine.
TEST_F(PodesavanjePolozajaSerijaTest, ALongSeriesSeesTheBarsCrossingItsChord)
{
    const auto okret = [](CTacka const& o)
    {
        return AcGeMatrix3d::rotation(std::numbers::pi / 4, AcGeVector3d(0, 0, 1),
                                      AcGePoint3d(o.GetX(), o.GetY(), 0));
    };
    Poplocaj(12, 8, false);
    ASSERT_EQ(1, m_ids.GetSize());
    const CId izvorna = m_ids[0];
    m_ids.RemoveAll();
    Poplocaj(0.1, 0.1, false);
    ASSERT_EQ(1, m_ids.GetSize());
    const CId mala = m_ids[0];
    const CTacka p = Procitaj(izvorna).tetiva.GetTeme1(), q = Procitaj(mala).tetiva.GetTeme1();
    // The long series and the place of its representative: alone; crossed at a quarter of its
    // chord by the bars of a small series turned with it; the same among many far away.
    double ls[3] = {};
    for (int slucaj = 0; slucaj < 3; slucaj++)
    {
        SCOPED_TRACE(slucaj);
        m_ids.RemoveAll();
        const CId duga = Kopija(izvorna, okret(p));
        m_ids.Add(duga);
        if (slucaj > 0)
        {
            const Stanje d = Procitaj(duga);
            const CTacka c = d.tetiva.GetTeme1() + (d.tetiva.GetTeme2() - d.tetiva.GetTeme1()) * 0.25;
            const CId probna = Kopija(mala, okret(q));
            const CTacka r =
                Procitaj(probna).reprezent.GetTeme1() +
                (Procitaj(probna).reprezent.GetTeme2() - Procitaj(probna).reprezent.GetTeme1()) * 0.5;
            m_ids.Add(Kopija(mala, Pomak(c.GetX() - r.GetX(), c.GetY() - r.GetY()) * okret(q)));
        }
        if (slucaj > 1)
            for (int i = 0; i < 300; i++)
                m_ids.Add(Kopija(mala, Pomak(1e5 + 50 * i, 0)));
        const int n = m_ids.GetSize();
        CPodesavanjePolozajaSerija::PodesavanjePolozaja(m_ids, CMapaPocPodataka(), 0);
        ASSERT_EQ(n, m_ids.GetSize());
        ls[slucaj] = Procitaj(duga).ls;
    }
    // Alone in the middle; crossed, in the middle of the three quarters beyond the bars.
    EXPECT_NEAR(0.5, ls[0], 1e-9);
    EXPECT_NEAR(0.625, ls[1], 0.005);
    EXPECT_NEAR(ls[1], ls[2], 1e-9);
}

TEST_F(PodesavanjePolozajaSerijaTest, TouchingParallelSeriesAreStaggered)
{
    // The copy continues the first series' line a gap further: up to 0.1 m apart they touch and
    // the second is staggered, further apart both stay in the middle.
    const struct
    {
        double razmak;
        double sred;
    } slucajevi[] = {{0, 0.225}, {9, 0.225}, {11, 0.5}, {15, 0.5}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.razmak);
        m_ids.RemoveAll();
        Poplocaj(6, 4, false);
        const CId prva = m_ids[0];
        const double L = Procitaj(prva).tetiva.Duzina();
        const CId druga = Kopija(prva, Pomak(L + c.razmak, 0));
        m_ids.Add(druga);
        CPodesavanjePolozajaSerija::PodesavanjePolozaja(m_ids, CMapaPocPodataka(), 0);
        ASSERT_EQ(m_ids.GetSize(), 2);
        EXPECT_TRUE(Postoji(druga));
        EXPECT_NEAR(Procitaj(m_ids[0]).sred, 0.5, 1e-9);
        EXPECT_NEAR(Procitaj(m_ids[1]).sred, c.sred, 1e-9);
    }
}

// A series whose bar has an arc keeps its line where it was, yet stands in the way of the
// straight series touching it, which is staggered as the second of two.
TEST_F(PodesavanjePolozajaSerijaTest, ArcSeriesStaysButBlocksTheOthers)
{
    Poplocaj(6, 4, false);
    Poplocaj(6, 4, false);
    ASSERT_EQ(m_ids.GetSize(), 2);
    const CId luk = m_ids[0], prava = m_ids[1];
    const double L = Procitaj(luk).tetiva.Duzina();
    {
        CBaseManager mgr;
        auto* k = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(luk));
        ASSERT_TRUE(k);
        k->SetParamPresekRepPoc(0.3);
        k->SetParamPresekRepSred(0.3);
        k->SetParamPresekRepKraj(0.3);
        // The position's bar bent into a flat arc over its chord.
        auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(k->GetParent()));
        mgr.closeent(k);
        ASSERT_TRUE(poz);
        CGeometrijaSipke g = poz->GetGeometrijuSipke();
        const CPoliLinija3d& sipka = g.GetPoliLinija3d();
        const CTacka A = sipka.GetCvor(0), B = sipka.GetCvor(sipka.BrojCvorova() - 1);
        const CVektor AB = B - A;
        const CTacka M = A + AB * 0.5 + CVektor(-AB.GetY(), AB.GetX(), 0) * 0.05;
        int greska = 0;
        const CLuk l(A, M, B, greska);
        ASSERT_EQ(greska, 0);
        CPoliLinija3d lucna;
        ASSERT_TRUE(lucna.DodajSegment(l, TPL_KRAJ, 0, Tol()));
        g.SetPoliLinija3d(lucna, Tol());
        poz->SetGeometrijuSipke(g);
        mgr.closeobj(poz);
    }
    // The straight series, centred on its bars, continues the arc series' line.
    const double yLuka = Procitaj(luk).tetiva.GetTeme1().GetY();
    const CDuz sipka = Procitaj(prava).reprezent;
    const double yPrave = 0.5 * (sipka.GetTeme1().GetY() + sipka.GetTeme2().GetY());
    {
        CBaseManager mgr;
        auto* w = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(prava));
        ASSERT_TRUE(w);
        w->transformBy(Pomak(L, yLuka - yPrave));
        mgr.closeent(w);
    }
    CPodesavanjePolozajaSerija::PodesavanjePolozaja(m_ids, CMapaPocPodataka(), 0);
    ASSERT_EQ(m_ids.GetSize(), 2);
    EXPECT_EQ(m_ids[0], luk);
    EXPECT_NEAR(Procitaj(luk).sred, 0.3, 1e-9);
    EXPECT_NEAR(Procitaj(prava).sred, 0.225, 1e-9);
}

// Moves of the series line that are refused: the crossings stay as they were.
TEST_F(PodesavanjePolozajaSerijaTest, RefusedMovesOfTheSeriesLine)
{
    const struct
    {
        const char* slucaj;
        double poc, sred, kraj;
    } slucajevi[] = {
        {"move under 0.02", 0.51, 0.51, 0.51},
        {"first bar would leave 0.02", 0.1, 0.6, 0.6},
        {"last bar would leave 0.98", 0.4, 0.4, 0.9},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.slucaj);
        m_ids.RemoveAll();
        Poplocaj(6, 4, false);
        {
            CBaseManager mgr;
            auto* w = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(m_ids[0]));
            ASSERT_TRUE(w);
            w->SetParamPresekRepPoc(c.poc);
            w->SetParamPresekRepSred(c.sred);
            w->SetParamPresekRepKraj(c.kraj);
            mgr.closeent(w);
        }
        const Stanje pre = Procitaj(m_ids[0]);
        CPodesavanjePolozajaSerija::PodesavanjePolozaja(m_ids, CMapaPocPodataka(), 0);
        const Stanje posle = Procitaj(m_ids[0]);
        EXPECT_NEAR(posle.poc, pre.poc, 1e-9);
        EXPECT_NEAR(posle.kraj, pre.kraj, 1e-9);
        // A line slanting across the bars gives the representative, moved along it, another crossing.
        if (c.poc == c.kraj)
        {
            EXPECT_NEAR(posle.sred, pre.sred, 1e-9);
        }
        EXPECT_TRUE(posle.tetiva.IsEqual(pre.tetiva, Tol()));
    }
}

// A variable series: its representative goes to the middle of its series line and its two
// parameters are taken from there.
TEST_F(PodesavanjePolozajaSerijaTest, VariableSeriesRepresentativeToTheMiddle)
{
    m_p.m_strStilKote = L"Trapez";
    Poplocaj({{0, 0}, {6, 0}, {6, 3}, {0, 4}}, false);
    ASSERT_EQ(m_ids.GetSize(), 1);
    {
        CBaseManager mgr;
        auto* w = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentW(m_ids[0]));
        ASSERT_TRUE(w);
        w->SetParamSipke(0.1);
        w->SetParamLS(0.9);
        mgr.closeent(w);
    }
    CPodesavanjePolozajaSerija::PodesavanjePolozaja(m_ids, m_popl->GetMapPocPodataka(), 1);
    ASSERT_EQ(m_ids.GetSize(), 1);
    CBaseManager mgr;
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(m_ids[0]));
    ASSERT_TRUE(s);
    CLinijaSerije const& ls = s->GetLinijaSerije();
    CPoliLinija3d const& poli = ls.GetPoli3d();
    int seg = 0;
    double u = 0;
    const CTacka sredina = poli.GetTackuOdParam(0.5, poli.Duzina(), seg, u, Tol());
    const CDuz r = ls.GetJednogReprezentaNaParamOblasti(s->GetOblastSerije(), s->GetParamSipke(), Tol());
    EXPECT_GT(r.Duzina(), 0);
    EXPECT_TRUE(r.PripadaTacka(sredina, Tol()));
    EXPECT_GE(s->GetParamLS(), 0);
    EXPECT_LE(s->GetParamLS(), 1);
    mgr.closeent(s);
}

} // namespace PodesavanjePolozajaSerijaTests
