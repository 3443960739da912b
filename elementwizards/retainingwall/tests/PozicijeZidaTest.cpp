// The bars the wall plans: the factory wall's seven positions (six main ones with their bar,
// one longitudinal kind shared by the five faces with its series and single bars), the main
// bars' quantity along the wall, the sharing of longitudinal kinds, the short wall's floors
// and nothing planned when the formwork's numbers lack.
#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "elementwizards/retainingwall/tests/ZidZaTest.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/series/SegmentLinijeSerije.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace PozicijeZidaTests
{
namespace
{
class PozicijeZidaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        m_zid = ZidZaTest();
    }
    // The pieces along a length (m) at a spacing (m), in drawing units of 0.01 m.
    static int Komada(double razmak, double duzina)
    {
        CSegmentLinijeSerije s;
        s.SetRazmak(razmak * 100, duzina * 100, 2);
        return s.GetBrojKomada();
    }
    // Entities of the plan by the position they join and their kind.
    template <class T> static int Broj(const CPlanKreiranja& plan, int pozicija)
    {
        int n = 0;
        for (int i = 0; i < plan.BrojEntiteta(); ++i)
            n += plan.PozicijaEntiteta(i) == pozicija && dynamic_cast<const T*>(plan.Entitet(i));
        return n;
    }
    static const CSipka* Sipka(const CPlanKreiranja& plan, int pozicija)
    {
        for (int i = 0; i < plan.BrojEntiteta(); ++i)
            if (plan.PozicijaEntiteta(i) == pozicija)
                if (auto* s = dynamic_cast<const CSipka*>(plan.Entitet(i))) return s;
        return nullptr;
    }

    CWizardPotporniZid m_zid;
};

TEST_F(PozicijeZidaTest, TheFactoryWallPlansSixMainPositionsAndOneLongitudinal)
{
    CPlanKreiranja plan;
    ASSERT_EQ(1, MaterijalizujArmaturuPotpornogZida(m_zid, plan));
    ASSERT_EQ(7, plan.BrojPozicija());
    for (int i = 0; i < 7; ++i)
    {
        SCOPED_TRACE(i);
        const auto* p = dynamic_cast<const CPozicijaSipke*>(plan.Pozicija(i));
        ASSERT_TRUE(p);
        EXPECT_EQ(i + 1, p->GetRedniBroj());
        EXPECT_EQ(i < 6 ? 1 : 0, Broj<CSipka>(plan, i));
    }
    // The zone bars count with the footing's cover, the others with the wall's.
    const double L = m_zid.DajDuzinuZida();
    EXPECT_EQ(Komada(m_zid.DajRazmakDonjeZone(), L - 2 * m_zid.DajZastitniSlojStope()),
              Sipka(plan, 0)->GetKolicina());
    EXPECT_EQ(Komada(m_zid.DajRazmakSipkeGornjegKraja(), L - 2 * m_zid.DajZastitniSlojZida()),
              Sipka(plan, 4)->GetKolicina());
    // The five faces share the longitudinal position: all series and single bars in it.
    EXPECT_GT(Broj<CKonstSerijaUpoprecnomPreseku>(plan, 6), 0);
    EXPECT_GT(Broj<CPoprecniPresek>(plan, 6), 0);
    const auto* poduzna = dynamic_cast<const CPozicijaSipke*>(plan.Pozicija(6));
    EXPECT_NEAR((L - 2 * m_zid.DajZastitniSlojStope()) * 100, poduzna->GetGeometrijuSipke().Duzina(), 1e-9);
    // The drawing takes the plan whole: bars, series and sections in their lists.
    const int entiteta = plan.BrojEntiteta();
    CBaseManager mgr(&m_db);
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    ASSERT_TRUE(r) << r.greska;
    EXPECT_EQ(7u, r.pozicije.size());
    EXPECT_EQ((size_t)entiteta, r.entiteti.size());
}

TEST_F(PozicijeZidaTest, EqualLongitudinalKindsShareAPositionADifferentEndKindDoesNot)
{
    m_zid.PostaviKraj2Poduzne(1, 0);
    CPlanKreiranja plan;
    ASSERT_EQ(1, MaterijalizujArmaturuPotpornogZida(m_zid, plan));
    EXPECT_EQ(8, plan.BrojPozicija());
    EXPECT_GT(Broj<CKonstSerijaUpoprecnomPreseku>(plan, 7) + Broj<CPoprecniPresek>(plan, 7), 0);
    // Faces without a spacing make nothing.
    for (int g = 0; g < CWizardPotporniZid::kBrojStranaPoduzne; ++g)
        ASSERT_EQ(1, m_zid.PostaviRazmakPoduzne(g, 0));
    ASSERT_EQ(1, MaterijalizujArmaturuPotpornogZida(m_zid, plan));
    EXPECT_EQ(6, plan.BrojPozicija());
}

TEST_F(PozicijeZidaTest, AShortWallCountsOverItsLengthOrTheFloor)
{
    struct Slucaj
    {
        double zastitniSloj;
        double duzinaBrojanja;
    };
    // The count length as the Part gives it while positive, else the 0.05 floor.
    const Slucaj slucajevi[] = {{0.03, 0.04}, {0.06, 0.05}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.zastitniSloj);
        m_zid = ZidZaTest();
        for (auto postavi : {&CWizardPotporniZid::PostaviVisinaPrednjegKraja2,
                             &CWizardPotporniZid::PostaviVisinaPrednjegKraja,
                             &CWizardPotporniZid::PostaviVisinaZadnjegKraja2,
                             &CWizardPotporniZid::PostaviVisinaZadnjegKraja})
            ASSERT_EQ(1, (m_zid.*postavi)(0.3));
        ASSERT_EQ(1, m_zid.PostaviDuzinuZida(0.1));
        ASSERT_EQ(1, m_zid.PostaviZastitniSlojStope(s.zastitniSloj));
        CPlanKreiranja plan;
        ASSERT_EQ(1, MaterijalizujArmaturuPotpornogZida(m_zid, plan));
        ASSERT_GE(plan.BrojPozicija(), 7);
        EXPECT_EQ(Komada(m_zid.DajRazmakDonjeZone(), s.duzinaBrojanja), Sipka(plan, 0)->GetKolicina());
        EXPECT_GE(Sipka(plan, 0)->GetKolicina(), 1);
        const auto* poduzna = dynamic_cast<const CPozicijaSipke*>(plan.Pozicija(6));
        EXPECT_NEAR(5, poduzna->GetGeometrijuSipke().Duzina(), 1e-9);
    }
}

TEST_F(PozicijeZidaTest, TooFewFreeNumbersPlanNothing)
{
    {
        CBaseManager mgr(&m_db);
        const CDokument* d = CDokument::getR(mgr);
        const CId idOplate = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(idOplate));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        // Six numbers left free.
        for (int b = 1; b <= COplata::m_cnMaxPozPoOplati - 6; ++b)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(b);
            lista->DodajNovi(p, mgr);
        }
        mgr.closeobj(o);
    }
    CPlanKreiranja plan;
    EXPECT_EQ(0, MaterijalizujArmaturuPotpornogZida(m_zid, plan));
    EXPECT_TRUE(plan.Prazan());
    // Nothing was added and nothing stays open: the document and the formwork open for writing,
    // the formwork holds only the positions taken above.
    {
        CBaseManager mgr(&m_db);
        CId idDokumenta;
        ASSERT_TRUE(CDokument::exists(mgr, idDokumenta));
        TOtvoreno<CDokument> d(mgr, idDokumenta, true);
        ASSERT_TRUE(d);
        const CId idOplate = d->GetTekucaOplata();
        d.Zatvori();
        TOtvoreno<COplata> o(mgr, idOplate, true);
        ASSERT_TRUE(o);
        EXPECT_EQ(COplata::m_cnMaxPozPoOplati - 6,
                  std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->BrojElemenata());
    }
    // Without the longitudinal bars six are enough.
    for (int g = 0; g < CWizardPotporniZid::kBrojStranaPoduzne; ++g)
        ASSERT_EQ(1, m_zid.PostaviRazmakPoduzne(g, 0));
    EXPECT_EQ(1, MaterijalizujArmaturuPotpornogZida(m_zid, plan));
    EXPECT_EQ(6, plan.BrojPozicija());
}
TEST_F(PozicijeZidaTest, BarsInCanonicalPlaceSeriesAndSectionsAsTheDrawingWantsThem)
{
    CPlanKreiranja plan;
    ASSERT_EQ(1, MaterijalizujArmaturuPotpornogZida(m_zid, plan));
    // The bottom zone's bar: its canonical geometry taken back by its creator transform is the
    // path in drawing units; the bar carries the same transform.
    CPoliLinija3d donja;
    double precnik = 0;
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    ASSERT_EQ(1, m_zid.DajLinijuDonjeZone(0, 1, donja, precnik, p1, p2, k1, k2, nullptr));
    const auto* p = dynamic_cast<const CPozicijaSipke*>(plan.Pozicija(0));
    ASSERT_TRUE(p);
    CPoliLinija3d nazad = p->GetGeometrijuSipke().GetPoliLinija3d();
    nazad.Transformisi(p->GetStvoriteljskuTr());
    ASSERT_EQ(donja.BrojCvorova(), nazad.BrojCvorova());
    for (int i = 0; i < donja.BrojCvorova(); ++i)
    {
        EXPECT_NEAR(donja.GetCvor(i).GetX() * 100, nazad.GetCvor(i).GetX(), 1e-6) << i;
        EXPECT_NEAR(donja.GetCvor(i).GetY() * 100, nazad.GetCvor(i).GetY(), 1e-6) << i;
    }
    EXPECT_TRUE(Sipka(plan, 0)->GetTransform() == p->GetStvoriteljskuTr());

    CString stil;
    double razmera = 0;
    {
        CBaseManager mgr(&m_db);
        const CDokument* d = CDokument::getR(mgr);
        stil = d->GetStilKoteR().DajDefaultNazivStila(4, 0);
        razmera = d->GetRazmera();
        mgr.closeobj(d);
    }
    const double q = gEntDrawSett.getR().m_SerijaUPoprecnomPreseku.m_RibljaKost.m_dVelicinaCrtica;
    int serija = 0, preseka = 0;
    for (int i = 0; i < plan.BrojEntiteta(); ++i)
    {
        if (const auto* s = dynamic_cast<const CKonstSerijaUpoprecnomPreseku*>(plan.Entitet(i)))
        {
            ++serija;
            EXPECT_NEAR(3 * m_zid.DajZastitniSlojStope() * 100 + razmera * q * 100,
                        s->GetLinijaSerije().GetParamKL2(), 1e-9);
            EXPECT_EQ(m_zid.DajStilKoteSerijeUPreseku(), s->GetStilKotiranja());
        }
        if (const auto* s = dynamic_cast<const CPoprecniPresek*>(plan.Entitet(i)))
        {
            ++preseka;
            EXPECT_EQ(stil, s->GetStilKotiranja());
            EXPECT_EQ(tkppPojedinacno, s->GetTipKotiranja());
            ASSERT_EQ(1, s->BrojPreseka());
            ASSERT_EQ(1, s->BrojKota());
            EXPECT_NEAR(s->GetPresek(0).GetX(), s->GetKota(0).GetX(), 1e-12);
            EXPECT_NEAR(s->GetPresek(0).GetY() + 20, s->GetKota(0).GetY(), 1e-9);
        }
    }
    EXPECT_GT(serija, 0);
    EXPECT_GT(preseka, 0);
}
// The anchorage bars' ends as their shapes give them: each end kind (0 hook, 1 pointer, 2 free)
// becomes the position's hook type or the bar's pointer kind, of value 1 for a bent bar; the
// one-segment back bar (no footing leg) takes 2, the one-segment front bar 1.
TEST_F(PozicijeZidaTest, TheAnchorageBarsCarryTheirEndKinds)
{
    struct Slucaj
    {
        const char* gde;
        double ds;
        int kraj1, kraj2;
        // Front and back: hook 1, hook 2, pointer 1, pointer 2.
        std::vector<int> prednja, zadnja;
    };
    const Slucaj slucajevi[] = {
        {"bent, hook and pointer", 0.2, 0, 1, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {"bent, pointer and free", 0.2, 1, 2, {0, 0, 1, 0}, {0, 0, 1, 0}},
        {"one segment, hook and pointer", 0, 0, 1, {1, 0, 0, 1}, {2, 0, 0, 2}},
        {"one segment, free ends", 0, 2, 2, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.gde);
        CWizardPotporniZid z = ZidZaTest();
        UpisiZnakom(
            z, [](CWizardPotporniZid& w, double v) { w.PostaviDS1(v); }, 0.0537, c.ds);
        UpisiZnakom(
            z, [](CWizardPotporniZid& w, double v) { w.PostaviDS2(v); }, 0.0539, c.ds);
        z.PostaviKraj1PrednjeSipkeUkljestenja(c.kraj1);
        z.PostaviKraj2PrednjeSipkeUkljestenja(c.kraj2);
        z.PostaviKraj1ZadnjeSipkeUkljestenja(c.kraj1);
        z.PostaviKraj2ZadnjeSipkeUkljestenja(c.kraj2);
        CPlanKreiranja plan;
        ASSERT_EQ(1, MaterijalizujArmaturuPotpornogZida(z, plan));
        // Bottom zone, top zone, then the front and the back anchorage bar.
        for (int i : {2, 3})
        {
            SCOPED_TRACE(i);
            const auto* p = dynamic_cast<const CPozicijaSipke*>(plan.Pozicija(i));
            const CSipka* sipka = Sipka(plan, i);
            ASSERT_TRUE(p && sipka);
            EXPECT_EQ(c.ds == 0 ? 1 : 2, p->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata());
            EXPECT_EQ(i == 2 ? c.prednja : c.zadnja,
                      (std::vector<int>{p->GetTipKuke(1), p->GetTipKuke(2), sipka->GetTipPokazivaca(1),
                                        sipka->GetTipPokazivaca(2)}));
        }
    }
}

// A wall top too narrow for its own line (group 4 spaced wider than the top): its corner bar
// beside the back face that has none is still made, with the single bars of the toe's front and
// the heel's end, each a single-bar section of the shared longitudinal position.
TEST_F(PozicijeZidaTest, ADegenerateWallTopLineKeepsItsCornerBars)
{
    ASSERT_EQ(1, m_zid.PostaviRazmakPoduzne(1, 0));
    ASSERT_EQ(1, m_zid.PostaviRazmakPoduzne(4, 5));
    int tacaka = 0, serija = 0;
    for (int tip = 0; tip <= 6; ++tip)
    {
        OCArray<CLinijaSerije> serije;
        OCArray<CTacka> tacke;
        double precnik = 0;
        m_zid.DajSerijePoduzneArmature(tip, serije, tacke, precnik);
        if (tip == 4)
        {
            EXPECT_EQ(0, serije.GetSize());
            EXPECT_GT(tacke.GetSize(), 0);
        }
        tacaka += (int)tacke.GetSize();
        serija += (int)serije.GetSize();
    }
    CPlanKreiranja plan;
    ASSERT_EQ(1, MaterijalizujArmaturuPotpornogZida(m_zid, plan));
    ASSERT_EQ(7, plan.BrojPozicija());
    EXPECT_EQ(tacaka, Broj<CPoprecniPresek>(plan, 6));
    EXPECT_EQ(serija, Broj<CKonstSerijaUpoprecnomPreseku>(plan, 6));
}
} // namespace
} // namespace PozicijeZidaTests
