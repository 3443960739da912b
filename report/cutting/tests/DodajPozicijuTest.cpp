/*
 * Checks how bar positions stored in a drawing become kinds, the runs of equal pieces that the
 * cutting calculation works on. A test adds positions to the fixture's formwork, passes their ids
 * to DodajPoziciju and compares the resulting kinds through the text that Vrste makes of them. The
 * formwork is built twice, so expected counts are double the position's own unless a test changes
 * that. The last test carries the kinds on through ordering and planning. The length step is a
 * program-wide setting, so the fixture saves it and puts it back.
 */
#include "report/cutting/ProracunPlanaSecenja.h"
#include "report/cutting/tests/PozicijeUOplati.h"
#include "report/cutting/tests/ProveraPlana.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "settings/Funkcionalnost.h"
#include "testkit/DokumentFixture.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DodajPozicijuTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

// A drawing in centimetres (0.01 m per unit) whose formwork is built twice.
class DodajPozicijuTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base set-up returns only from that function; the wrapper
        // makes this one stop as well, before it opens the document.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(1, 0.01);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        Oplata([](COplata& o) { o.SetKolicina(2); });
        m_korak = CFunkcionalnost::getR().m_Sipka.m_dDuzinaSeg;
    }
    void TearDown() override
    {
        CFunkcionalnost::getW().m_Sipka.m_dDuzinaSeg = m_korak;
        DokumentFixture::TearDown();
    }

    void Oplata(const std::function<void(COplata&)>& izmena)
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_oplata));
        // A fatal assertion leaves only this helper: the calling test goes on, with the formwork
        // unchanged.
        ASSERT_TRUE(o);
        izmena(*o);
        mgr.closeobj(o);
    }

    // A straight bar of the length, in drawing units.
    CId Konstantna(double duzina, int komada)
    {
        // The counter is raised first, so the positions of one test get the numbers 1, 2, 3 in the
        // order they are added.
        return PozicijeUOplati::Dodaj(m_oplata, PozicijeUOplati::Prava(duzina), ++m_broj, komada);
    }

    // The variable position of PozicijeUOplati::Promenljiva: three bars, the first at x 100.
    CId Promenljiva(double visina0, double visina100, int komada, APozicijaSipke** pozicija = nullptr)
    {
        APozicijaSipke* p = PozicijeUOplati::Promenljiva(visina0, visina100);
        if (pozicija) *pozicija = p;
        return PozicijeUOplati::Dodaj(m_oplata, p, ++m_broj, komada);
    }

    // "index:count:length" of each kind, lengths in drawing units to a thousandth.
    static std::string Vrste(const CProracunPlanaSecenja& p)
    {
        // No kinds give an empty string, which the tests compare with to show that nothing was
        // added.
        std::string s;
        for (const CPodaciPozSipkeZaPlanSecenja& k : p.m_aKomadi)
        {
            char opis[64];
            std::snprintf(opis, sizeof opis, "%s%d:%d:%.3f", s.empty() ? "" : " ", k.m_nIndeksSipke,
                          k.m_nKomada, k.m_dDuzina);
            s += opis;
        }
        return s;
    }

    CId m_oplata;
    int m_broj = 0;
    double m_korak = 0;
};

TEST_F(DodajPozicijuTest, ConstantPositionIsOneKindOfAllItsPieces)
{
    // 3 pieces in a formwork built 2 times make 6, in a single kind with index -1.
    const CId id = Konstantna(350, 3);
    CProracunPlanaSecenja p(1200);
    EXPECT_EQ(100, p.m_dJedinicaPoMetru);
    EXPECT_EQ(1, p.DodajPoziciju(id));
    ASSERT_EQ(1, p.m_aKomadi.GetSize());
    EXPECT_EQ(id, p.m_aKomadi[0].m_idPozicije);
    EXPECT_EQ("-1:6:350.000", Vrste(p));

    // The schedule length with its corrections: 3.5 m plus Kd d + Kr R2 / 2 of the standard's item.
    {
        CBaseManager mgr;
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(id));
        ASSERT_TRUE(poz);
        CMnoziociPopravkeDuzineSipke m;
        m.PostaviKoristeSeMnozioci(1);
        m.PostaviMnozilacUzPrecnikSipke(2);
        m.PostaviMnozilacUzPoluprecnikKrivineKuke(1);
        poz->PostaviMnoziocePopravkeDuzineSipke(m);
        // This length is in metres and a kind's length in drawing units, hence the factor 100 in
        // the last check of the block.
        const double metara = CVirtualInterface::DuzinaGeometrijeZaSpecifikaciju(poz, 1).Konstanta();
        const COblikovanjeArmatureItem item = poz->DajOblikovanjeZaSavijanje();
        EXPECT_NEAR(3.5 + 2 * item.GetPrecnik() + item.GetR2() / 2, metara, 1e-9);
        // Closed before the second calculation, which reaches the changed position through its id.
        mgr.closeobj(poz);
        CProracunPlanaSecenja q(1200);
        q.DodajPoziciju(id);
        ASSERT_EQ(1, q.m_aKomadi.GetSize());
        EXPECT_NEAR(metara * 100, q.m_aKomadi[0].m_dDuzina, 1e-9);
    }
}

TEST_F(DodajPozicijuTest, VariablePositionSharesItsPiecesOverItsBars)
{
    // 2 × 5 pieces over bars of 4.5, 3.75 and 3 m: 4, 3 and 3, none lost to the division.
    APozicijaSipke* poz = nullptr;
    // The height runs from 300 at x 0 to 450 at x 100, so the bars, counted from x 100, are 450,
    // 375 and 300 long. Ten pieces over three bars leave a remainder of one, which goes to the
    // first bar.
    const CId id = Promenljiva(300, 450, 5, &poz);
    CProracunPlanaSecenja p(1200);
    EXPECT_EQ(1, p.DodajPoziciju(id));
    EXPECT_EQ("0:4:450.000 1:3:375.000 2:3:300.000", Vrste(p));
    for (const CPodaciPozSipkeZaPlanSecenja& k : p.m_aKomadi)
        EXPECT_EQ(id, k.m_idPozicije);

    // Corrections by hand: own item of d = 0.012 m and R2 = 0.05 m, Kd 2, Kr 1:
    // c = 2 × 0.012 + 1 × 0.05 / 2 = 0.049 m on every bar.
    {
        CBaseManager mgr;
        auto* w = dynamic_cast<APozicijaSipke*>(mgr.getobjW(id));
        ASSERT_TRUE(w);
        COblikovanjeArmatureItem item(L"12", 0.012, 0.888);
        item.SetR2(0.05);
        w->SetOblikovanje(item, 1);
        CMnoziociPopravkeDuzineSipke m;
        m.PostaviKoristeSeMnozioci(1);
        m.PostaviMnozilacUzPrecnikSipke(2);
        m.PostaviMnozilacUzPoluprecnikKrivineKuke(1);
        w->PostaviMnoziocePopravkeDuzineSipke(m);
        mgr.closeobj(w);
    }
    // 0.049 m is 4.9 drawing units, so 450 becomes 454.9; the sharing 4, 3, 3 stays as it was.
    CProracunPlanaSecenja q(1200);
    q.DodajPoziciju(id);
    EXPECT_EQ("0:4:454.900 1:3:379.900 2:3:304.900", Vrste(q));
}

TEST_F(DodajPozicijuTest, BarsOfEqualRoundedSegmentsAreOneKind)
{
    // Bars of 3.004, 3.002 and 3 m: one length to the centimetre, three to the millimetre.
    const CId id = Promenljiva(300, 300.4, 5);
    // With steps of 0.01 and 0.05 all three bars come out at 3.00 m and merge into one kind of 2 ×
    // 5 = 10 pieces under the first bar's index. With 0.001 they stay apart and share the ten as
    // 4, 3 and 3.
    const struct
    {
        double korak;
        std::string vrste;
    } slucajevi[] = {
        {0.01, "0:10:300.000"},
        {0.05, "0:10:300.000"},
        {0.001, "0:4:300.400 1:3:300.200 2:3:300.000"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.korak);
        // The step is in metres and must be set before the position is added, since the lengths
        // are compared after rounding. TearDown restores the saved value.
        CFunkcionalnost::getW().m_Sipka.m_dDuzinaSeg = s.korak;
        CProracunPlanaSecenja p(1200);
        p.DodajPoziciju(id);
        EXPECT_EQ(s.vrste, Vrste(p));
    }
}

TEST_F(DodajPozicijuTest, PositionsWithoutPiecesAddNothing)
{
    const CId bezKomada = Konstantna(350, 0);
    const CId bezDuzine = Konstantna(0, 4);
    const CId promenljivaBezKomada = Promenljiva(300, 450, 0);
    CProracunPlanaSecenja p(1200);
    // The result tells whether the id is a bar position, not whether kinds were added: 1 for
    // positions with no pieces or no length, 0 for a formwork's id and for a null id.
    EXPECT_EQ(1, p.DodajPoziciju(bezKomada));
    EXPECT_EQ(1, p.DodajPoziciju(bezDuzine));
    EXPECT_EQ(1, p.DodajPoziciju(promenljivaBezKomada));
    EXPECT_EQ(0, p.DodajPoziciju(m_oplata));
    EXPECT_EQ(0, p.DodajPoziciju(CId()));
    EXPECT_EQ("", Vrste(p));

    // A formwork built no time gives no pieces either.
    const CId id = Konstantna(350, 3);
    // 3 pieces times 0 builds is 0. The same calculation is used again, so its list must still be
    // empty.
    Oplata([](COplata& o) { o.SetKolicina(0); });
    EXPECT_EQ(1, p.DodajPoziciju(id));
    EXPECT_EQ("", Vrste(p));
}

TEST_F(DodajPozicijuTest, PlanOfTheDrawingsPositions)
{
    // A position of no length stays out; every piece of the others is planned.
    const std::vector<CId> pozicije = {Konstantna(350, 3), Konstantna(0, 2), Promenljiva(300, 450, 5),
                                       Konstantna(1200, 1)};
    CProracunPlanaSecenja p(1200);
    for (const CId& id : pozicije)
        p.DodajPoziciju(id);
    p.PripremiRedosled();
    // Taken before planning, so that the finished plan is checked against the full counts.
    const std::vector<int> kolicine = Kolicine(p);
    // The kinds keep the order of adding. The last one is exactly as long as the stock bar and
    // still has to be planned.
    EXPECT_EQ("-1:6:350.000 0:4:450.000 1:3:375.000 2:3:300.000 -1:2:1200.000", Vrste(p));
    OCArray<CId> predugacke;
    ASSERT_EQ(1, p.NapraviPlanSecenja(predugacke, tol));
    EXPECT_TRUE(ProveriPlan(p, kolicine, true));
    int komada = 0;
    // A pattern's pieces count once for every stock bar cut that way; the sum must be 6 + 10 + 2 =
    // 18.
    for (int b = 0; b < p.m_aPopune.GetSize(); ++b)
        komada += p.m_aPopune[b].BrojKomada() * p.m_aBrojSipki[b];
    EXPECT_EQ(2 * 3 + 2 * 5 + 2 * 1, komada);
}
} // namespace
} // namespace DodajPozicijuTests
