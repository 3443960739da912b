/*
 * Tests planning from a drawing's positions to cutting patterns, stock bar totals and a list of
 * too-long positions. The fixture builds two formworks and the stock lengths, tests add positions
 * through Sipka, and Izracunaj fills the three result arrays that the checks read. Polja turns the
 * patterns into one string, so a whole plan is compared at once. Positions must be added and
 * settings changed before Izracunaj runs, since the results are not refreshed afterwards.
 */
#include "report/cutting/SpecifikacijaPlanaSecenja.h"
#include "report/cutting/tests/PozicijeUOplati.h"
#include "entitystore/Dokument.h"
#include "testkit/DokumentFixture.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace SpecifikacijaPlanaSecenjaTests
{
namespace
{
using PozicijeUOplati::Dodaj;
using PozicijeUOplati::Prava;

// A drawing in centimetres with two formworks, built once each, and stock bars of 12 m for
// B500B 12 and of 2 m for B500B 8; the bar cutting plan is on.
class PlanSecenjaCrtezaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // One drawing unit is 0.01 m, so a bar given as 500 is expected in the results as 5.00
        // while stock lengths are entered in metres.
        PostaviRazmeru(1, 0.01);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // The current formwork is expected as number 1 in the results and the one added below as
        // number 2.
        m_prva = d->GetTekucaOplata();
        auto* druga = new COplata;
        druga->SetNaziv(L"Zid");
        druga->PostaviOpis(L"zid ose 2");
        m_druga = d->DodajOplatu(mgr, druga);
        CPodaciSipkiPlanaSecenja podaci;
        podaci.m_nPlanSecenjaSipki = 1;
        // Only these two diameters of B500B get a stock length here. Tests use S400 as a grade
        // without stock, so adding one for it would change what they expect.
        podaci.PostaviDuzinu(L"B500B", L"12", 12);
        podaci.PostaviDuzinu(L"B500B", L"8", 2);
        d->PostaviPodatkePlanaSecenja(podaci);
        mgr.closeobj(d);
        ASSERT_FALSE(m_druga.IsNull());
    }

    // Changes the settings through a local copy: read, altered by the callback, then written back
    // before the document is closed. Settings the callback leaves alone keep the values from
    // SetUp.
    static void Podaci(const std::function<void(CPodaciSipkiPlanaSecenja&)>& izmena)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        CPodaciSipkiPlanaSecenja podaci = d->DajPodatkePlanaSecenja();
        izmena(podaci);
        d->PostaviPodatkePlanaSecenja(podaci);
        mgr.closeobj(d);
    }

    // A straight bar of the length (drawing units) in the formwork.
    static CId Sipka(const CId& oplata, int broj, double duzina, int komada, const wchar_t* celik = L"B500B",
                     const wchar_t* oblArm = L"12")
    {
        CPozicijaSipke* p = Prava(duzina);
        p->SetStrCelik(celik);
        p->SetStrOblArm(oblArm);
        p->SetStrKomentar(L"napomena " + std::to_wstring(broj));
        return Dodaj(oplata, p, broj, komada);
    }

    // The plan of one formwork or of every one (null), with the selections.
    void Izracunaj(const CId& oplata = CId(), const CSkupIdova* oplate = nullptr,
                   const CSkupIdova* pozicije = nullptr)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        // A fatal failure here leaves only this helper; the calling test goes on with whatever the
        // arrays held before.
        ASSERT_TRUE(d);
        IzracunajPlanSecenja(oplata, mgr, *d, m_popune, m_sipke, m_predugacke, oplate, pozicije);
        mgr.closeobj(d);
    }

    // "formwork:position:index×count@length" of each field of each pattern, "|" between
    // patterns.
    std::string Polja() const
    {
        std::string s;
        for (const CSpecifikacijaPlanaSecenja& p : m_popune)
        {
            if (!s.empty()) s += "|";
            for (int i = 0; i < p.m_aPolja.GetSize(); ++i)
            {
                const CPoljePlanaSecenja& f = p.m_aPolja[i];
                char opis[80];
                std::snprintf(opis, sizeof opis, "%s%d:%d:%dx%d@%.2f", i ? " " : "", f.m_nBrojOplate,
                              f.m_nBrojPozicije, f.m_nIndeksSipke, f.m_nKomada, f.m_dDuzina);
                s += opis;
            }
        }
        return s;
    }

    CId m_prva, m_druga;
    // Results of the last Izracunaj: the patterns, the stock bars per group, and the positions
    // longer than their stock.
    OCArray<CSpecifikacijaPlanaSecenja> m_popune;
    OCArray<CDobijeneProizvSipke> m_sipke;
    OCArray<CId> m_predugacke;
};

TEST_F(PlanSecenjaCrtezaTest, PositionsGroupByGradeShapingAndOnRequestFormwork)
{
    const std::vector<CId> ids = {
        Sipka(m_prva, 1, 100, 1),          Sipka(m_druga, 1, 100, 1),
        Sipka(m_prva, 2, 100, 1, L"S400"), Sipka(m_prva, 3, 100, 1, L"B500B", L"14"),
        Sipka(m_druga, 2, 100, 1),         Sipka(m_prva, 4, 100, 1, L"b500b"),
    };
    CArray<CId, const CId&> pozicije;
    for (const CId& id : ids)
        pozicije.Add(id);
    // A formwork and a null id are no positions. They get group -1 but keep their place, so the
    // groups still match the ids by index.
    pozicije.Add(m_prva);
    pozicije.Add(CId());
    const struct
    {
        int poOplatama;
        // Groups are numbered by first appearance. "b500b" opens group 3 instead of joining group
        // 0, so grades differ by letter case. With grouping by formwork, the second id opens group
        // 1 and the fifth, from the same formwork, joins it.
        std::vector<int> grupe;
    } slucajevi[] = {
        {0, {0, 0, 1, 2, 0, 3, -1, -1}},
        {1, {0, 1, 2, 3, 1, 4, -1, -1}},
    };
    for (const auto& s : slucajevi)
    {
        CBaseManager mgr;
        CArray<int, int> grupe;
        // A leftover entry: were it kept, the result would have nine numbers instead of eight.
        grupe.Add(7);
        GrupisiPozicije(mgr, pozicije, grupe, s.poOplatama);
        EXPECT_EQ(s.grupe, std::vector<int>(grupe.begin(), grupe.end())) << s.poOplatama;
    }
}

TEST_F(PlanSecenjaCrtezaTest, OneStockBarGroupUnlessEachFormworkHasItsOwn)
{
    // 5 m and 4 m fit together on one 12 m bar, so a single group needs one bar, while separate
    // formworks need one each.
    const CId a = Sipka(m_prva, 1, 500, 1);
    const CId b = Sipka(m_druga, 1, 400, 1);
    Izracunaj();
    ASSERT_EQ(1, m_sipke.GetSize());
    EXPECT_EQ(a, m_sipke[0].m_idPozicije);
    EXPECT_EQ(1, m_sipke[0].m_nBrojSipki);
    EXPECT_EQ("1:1:-1x1@5.00 2:1:-1x1@4.00", Polja());

    Podaci([](CPodaciSipkiPlanaSecenja& p) { p.m_nPlanoviPoOplatama = 1; });
    Izracunaj();
    ASSERT_EQ(2, m_sipke.GetSize());
    EXPECT_EQ(a, m_sipke[0].m_idPozicije);
    EXPECT_EQ(b, m_sipke[1].m_idPozicije);
    EXPECT_EQ("1:1:-1x1@5.00|2:1:-1x1@4.00", Polja());
    ASSERT_EQ(2, m_popune.GetSize());
    EXPECT_EQ(b, m_popune[1].m_idPozicije);
    // Pattern numbers start again at 1 in the second group.
    EXPECT_EQ(1, m_popune[1].m_nBrojPopune);
}

TEST_F(PlanSecenjaCrtezaTest, RunsOfOnePositionBecomeOneField)
{
    const CId tri = Sipka(m_prva, 3, 400, 2);
    Sipka(m_prva, 5, 300, 1);
    Izracunaj();
    ASSERT_EQ(1, m_popune.GetSize());
    const CSpecifikacijaPlanaSecenja& p = m_popune[0];
    EXPECT_EQ("1:3:-1x2@4.00 1:5:-1x1@3.00", Polja());
    EXPECT_EQ(tri, p.m_idPozicije);
    EXPECT_EQ(std::wstring(L"B500B"), p.m_strCelik.GetString());
    EXPECT_EQ(1, p.m_nBrojSipki);
    EXPECT_EQ(1, p.m_nBrojPopune);
    EXPECT_DOUBLE_EQ(12, p.m_dDuzina);
    // 12 - (2 × 4 + 3) leaves 1 m.
    EXPECT_NEAR(1, p.m_dOstatak, 1e-9);
    const CPoljePlanaSecenja& f = p.m_aPolja[0];
    EXPECT_EQ(tri, f.m_idPozicije);
    EXPECT_EQ(std::wstring(L"napomena 3"), f.m_strNapomena.GetString());
    EXPECT_EQ(std::wstring(L"Oplata"), f.m_strNazivOplate.GetString());

    // Fields are told apart by formwork, position and index only.
    CPoljePlanaSecenja drugaDuzina = f;
    drugaDuzina.m_dDuzina = 1;
    EXPECT_TRUE(drugaDuzina == f);
    // Raises one of the three key members at a time, so each must break equality by itself.
    for (int CPoljePlanaSecenja::*clan :
         {&CPoljePlanaSecenja::m_nBrojOplate, &CPoljePlanaSecenja::m_nBrojPozicije,
          &CPoljePlanaSecenja::m_nIndeksSipke})
    {
        CPoljePlanaSecenja drugo = f;
        drugo.*clan += 1;
        EXPECT_FALSE(drugo == f);
    }
}

TEST_F(PlanSecenjaCrtezaTest, RestIsInMetresAndTheFormworkCountsFromOne)
{
    // Three bars of 11.5 m from 12 m: 0.5 m each.
    Sipka(m_druga, 7, 1150, 3);
    Izracunaj();
    ASSERT_EQ(1, m_popune.GetSize());
    // Two pieces of 11.5 m do not fit on 12 m, so one pattern is cut three times. Its field counts
    // one piece per bar, and its rest is that of a single bar.
    EXPECT_EQ(3, m_popune[0].m_nBrojSipki);
    EXPECT_NEAR(0.5, m_popune[0].m_dOstatak, 1e-9);
    EXPECT_EQ("2:7:-1x1@11.50", Polja());
    EXPECT_EQ(std::wstring(L"Zid"), m_popune[0].m_aPolja[0].m_strNazivOplate.GetString());
    EXPECT_EQ(std::wstring(L"zid ose 2"), m_popune[0].m_aPolja[0].m_strOpisOplate.GetString());
    ASSERT_EQ(1, m_sipke.GetSize());
    EXPECT_EQ(3, m_sipke[0].m_nBrojSipki);
    // The group's rest is summed over its bars: 3 × 0.5 m.
    EXPECT_NEAR(1.5, m_sipke[0].m_dOstatak, 1e-9);
    EXPECT_DOUBLE_EQ(12, m_sipke[0].m_dDuzina);
}

TEST_F(PlanSecenjaCrtezaTest, TooLongPositionIsListedOnceAndItsGroupHasNoBars)
{
    // Bars of 4.5, 3.75 and 3 m of one variable position against stock bars of 2 m: three kinds
    // too long, one position.
    CVarPozicijaSipke* var = PozicijeUOplati::Promenljiva(300, 450);
    var->SetStrCelik(L"B500B");
    var->SetStrOblArm(L"8");
    const CId dugacka = Dodaj(m_prva, var, 4, 5);
    const CId prava = Sipka(m_prva, 1, 500, 1);
    Izracunaj();
    ASSERT_EQ(1, m_predugacke.GetSize());
    EXPECT_EQ(dugacka, m_predugacke[0]);
    ASSERT_EQ(2, m_sipke.GetSize());
    EXPECT_EQ(dugacka, m_sipke[0].m_idPozicije);
    // The group keeps its entry with zero bars and no rest, and it adds no pattern, as the Polja
    // check below shows.
    EXPECT_EQ(0, m_sipke[0].m_nBrojSipki);
    EXPECT_EQ(0, m_sipke[0].m_dOstatak);
    EXPECT_DOUBLE_EQ(2, m_sipke[0].m_dDuzina);
    EXPECT_EQ(prava, m_sipke[1].m_idPozicije);
    EXPECT_EQ(1, m_sipke[1].m_nBrojSipki);
    EXPECT_EQ("1:1:-1x1@5.00", Polja());
}

TEST_F(PlanSecenjaCrtezaTest, NothingIsPlannedWithTheSwitchOff)
{
    Sipka(m_prva, 1, 500, 1);
    // Stale entries in all three arrays show that they are emptied even when nothing is planned.
    m_popune.Add(CSpecifikacijaPlanaSecenja());
    m_sipke.Add(CDobijeneProizvSipke());
    m_predugacke.Add(m_prva);
    Podaci([](CPodaciSipkiPlanaSecenja& p) { p.m_nPlanSecenjaSipki = 0; });
    Izracunaj();
    EXPECT_EQ(0, m_popune.GetSize());
    EXPECT_EQ(0, m_sipke.GetSize());
    EXPECT_EQ(0, m_predugacke.GetSize());
}

TEST_F(PlanSecenjaCrtezaTest, PositionsWithoutStockBarPiecesOrObjectStayOut)
{
    // S400 has no stock length, which leaves the position out without listing it as too long. The
    // next position has a count of zero.
    Sipka(m_prva, 1, 500, 1, L"S400");
    Sipka(m_prva, 2, 500, 0);
    const CId izbrisana = Sipka(m_prva, 3, 500, 1);
    Sipka(m_druga, 4, 300, 2);
    {
        // Erased behind the formwork's back: its id stays in the list and opens no more.
        CBaseManager mgr;
        S4Object* o = mgr.getobjW(izbrisana);
        ASSERT_TRUE(o);
        ASSERT_EQ(Acad::eOk, o->erase());
        mgr.closeobj(o);
    }
    Izracunaj();
    EXPECT_EQ(0, m_predugacke.GetSize());
    ASSERT_EQ(1, m_sipke.GetSize());
    EXPECT_EQ("2:4:-1x2@3.00", Polja());
}

TEST_F(PlanSecenjaCrtezaTest, FormworkAndPositionSelectionsRestrict)
{
    const CId a = Sipka(m_prva, 1, 500, 1);
    Sipka(m_prva, 2, 400, 1);
    const CId c = Sipka(m_druga, 3, 300, 1);
    CSkupIdova druga, pozicije;
    // The ids are the keys of the selection; a null pointer to a set means no restriction.
    druga[m_druga] = 0;
    pozicije[a] = 0;
    pozicije[c] = 0;
    const struct
    {
        CId oplata;
        const CSkupIdova* oplate;
        const CSkupIdova* pozicije;
        // Restrictions combine: the first formwork with a set holding only the second gives
        // nothing. A position's id passed as the formwork also gives nothing. Unrestricted, 5 + 4
        // + 3 m fill one 12 m bar exactly.
        std::string polja;
    } slucajevi[] = {
        {CId(), nullptr, nullptr, "1:1:-1x1@5.00 1:2:-1x1@4.00 2:3:-1x1@3.00"},
        {m_prva, nullptr, nullptr, "1:1:-1x1@5.00 1:2:-1x1@4.00"},
        {CId(), &druga, nullptr, "2:3:-1x1@3.00"},
        {m_prva, &druga, nullptr, ""},
        {CId(), nullptr, &pozicije, "1:1:-1x1@5.00 2:3:-1x1@3.00"},
        {CId(), &druga, &pozicije, "2:3:-1x1@3.00"},
        {a, nullptr, nullptr, ""},
    };
    for (const auto& s : slucajevi)
    {
        // The rounds share the result arrays, so an expected empty string also shows that the
        // previous round's patterns are gone.
        Izracunaj(s.oplata, s.oplate, s.pozicije);
        EXPECT_EQ(s.polja, Polja()) << s.polja;
    }
}
} // namespace
} // namespace SpecifikacijaPlanaSecenjaTests
