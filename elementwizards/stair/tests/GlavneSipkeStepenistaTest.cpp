// The stair's main bars planned for the current formwork: a position, a drawn bar and a series in
// plan per group that has a bar, under the formwork's free numbers in group order.
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace GlavneSipkeStepenistaTests
{
namespace
{
using CStepeniste = CWizardJednokrakoStepeniste;

// Factory values have the single bar on in both zones, so groups 0 and 1 drop out and four groups
// are left; tests that need six switch both flags off. The expected numbers below also rest on a
// width of 1.2 m and a cover of 0.02 m.
CStepeniste Fabricko()
{
    CStepeniste s;
    s.SetFabrickeVrednosti();
    return s;
}

// What one planning call gave, split up for comparison. The bar and series pointers are borrowed
// from plan, so they are good only while this struct keeps that plan.
struct SIzlaz
{
    // Starts at -1 because the calls answer 1 or 0; a value that was never set matches neither.
    int odgovor = -1;
    CPlanKreiranja plan;
    // One flag per planned bar, in plan order: 1 for an odd group, 0 for an even one.
    CArray<int, int> gornja;
    std::vector<int> brojevi;
    std::vector<const CSipka*> sipke;
    std::vector<const CKonstSerijaUosnovi*> serije;
};

// Appends to the vectors of r without clearing them, so each call needs a fresh SIzlaz.
void Napravi(const CStepeniste& s, int reserveOne, SIzlaz& r)
{
    r.odgovor = s.NapraviGlavneSipke(r.plan, r.gornja, reserveOne, CToler::gDefltTol);
    for (int i = 0; i < r.plan.BrojPozicija(); ++i)
        r.brojevi.push_back(r.plan.Pozicija(i)->GetRedniBroj());
    for (int i = 0; i < r.plan.BrojEntiteta(); ++i)
    {
        // The plan keeps bars and series in one entity list. Sorting them by type keeps their
        // relative order, so sipke[i] and serije[i] belong to position i.
        if (const auto* b = dynamic_cast<const CSipka*>(r.plan.Entitet(i))) r.sipke.push_back(b);
        if (const auto* z = dynamic_cast<const CKonstSerijaUosnovi*>(r.plan.Entitet(i)))
            r.serije.push_back(z);
    }
}

std::vector<int> Zastavice(const CArray<int, int>& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(a[i]);
    return v;
}

class GlavneSipkeUCrtezuTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    // One drawing unit is 0.01 m. Stair values in metres are therefore multiplied by 100 below,
    // and the 0.15 m spacing reads 15.
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
    }
};
} // namespace

TEST_F(GlavneSipkeUCrtezuTest, PositionsBarsAndSeriesInGroupOrder)
{
    const struct
    {
        // The bottom flag removes group 0 and the top flag group 1; bezSipke removes more groups
        // by hand. reserveOne leaves the first free number unused: with four groups the positions
        // get 2 to 5 instead of 1 to 4.
        const char* slucaj;
        int donja, gornja, reserveOne;
        std::vector<int> bezSipke;
        std::vector<int> brojevi, zastavice;
    } slucajevi[] = {
        // Groups 2, 3, 4, 5.
        {"both single bars", 1, 1, 0, {}, {1, 2, 3, 4}, {0, 1, 0, 1}},
        {"both single bars, one number kept", 1, 1, 1, {}, {2, 3, 4, 5}, {0, 1, 0, 1}},
        {"every group", 0, 0, 0, {}, {1, 2, 3, 4, 5, 6}, {0, 1, 0, 1, 0, 1}},
        {"every group, one number kept", 0, 0, 1, {}, {2, 3, 4, 5, 6, 7}, {0, 1, 0, 1, 0, 1}},
        // Groups 0, 1, 3, 4, 5: group 2 takes no number.
        {"group 2 without a bar", 0, 0, 0, {2}, {1, 2, 3, 4, 5}, {0, 1, 1, 0, 1}},
        // Groups 1, 2, 4, 5.
        {"bottom single bar, group 3 without a bar", 1, 0, 0, {3}, {1, 2, 3, 4}, {1, 0, 0, 1}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.slucaj);
        // Built anew for every row, since the lengths zeroed for one row would otherwise carry
        // over to the next.
        CStepeniste s = Fabricko();
        s.m_bJedinstvenaSipkaDonjaZona = c.donja;
        s.m_bJedinstvenaSipkaGornjaZona = c.gornja;
        // A group has no bar when both its landing length and its flight length are zero.
        for (int i : c.bezSipke)
            s.m_dDuzinaUPodestu[i] = s.m_dDuzinaUStepenistu[i] = 0;
        // Visibility is not consulted.
        s.m_bVidljivost[5] = 0;
        SIzlaz r;
        Napravi(s, c.reserveOne, r);
        EXPECT_EQ(1, r.odgovor);
        EXPECT_EQ(c.brojevi, r.brojevi);
        EXPECT_EQ(c.zastavice, Zastavice(r.gornja));
        EXPECT_EQ(c.brojevi.size(), r.sipke.size());
        EXPECT_EQ(c.brojevi.size(), r.serije.size());
    }
}

// With the top view the series count the bars; without it the drawn bar carries them.
TEST_F(GlavneSipkeUCrtezuTest, TheTopViewDecidesWhatCountsTheBars)
{
    for (int odozgo : {1, 0})
    {
        SCOPED_TRACE(odozgo);
        CStepeniste s = Fabricko();
        s.m_bPogledOdozgo = odozgo;
        SIzlaz r;
        Napravi(s, 0, r);
        ASSERT_EQ(1, r.odgovor);
        // Stops the test here on a wrong count, because the loop indexes the series by the bar's
        // index.
        ASSERT_EQ(4u, r.sipke.size());
        for (size_t i = 0; i < r.sipke.size(); ++i)
        {
            const CLinijaSerije& l = r.serije[i]->GetLinijaSerije();
            // The view changes the drawn bar's schedule flag and quantity; the series keeps its
            // flag at 1 in both cases.
            EXPECT_EQ(odozgo ? 0 : 1, r.sipke[i]->GetSpecifikacija());
            EXPECT_EQ(odozgo ? 0 : l.GetSegmenteLS()[0].GetBrojKomada(), r.sipke[i]->GetKolicina());
            EXPECT_EQ(1, r.serije[i]->GetSpecifikacija());
            // n = ceil(l / e) + 1 across the width less the covers and the bar.
            const double duzina =
                std::hypot(l.GetPoli3d().GetCvor(1).GetX() - l.GetPoli3d().GetCvor(0).GetX(),
                           l.GetPoli3d().GetCvor(1).GetY() - l.GetPoli3d().GetCvor(0).GetY());
            // The small 1e-4 keeps a length that is an exact multiple of the spacing from gaining
            // a bar through rounding. For a 12 mm bar the line is 120 - 4 - 1.2 = 114.8 units,
            // 114.8 / 15 rounds up to 8, and the count is 9.
            EXPECT_EQ((int)std::ceil((duzina - 1e-4) / 15.0) + 1, l.GetSegmenteLS()[0].GetBrojKomada());
        }
    }
}

// The series line runs across the width at the middle of the bar's extent, mirrored with the
// stair.
TEST_F(GlavneSipkeUCrtezuTest, TheSeriesLineAndTheBarsPlacement)
{
    for (int slevaNadesno : {1, 0})
    {
        SCOPED_TRACE(slevaNadesno);
        CStepeniste s = Fabricko();
        // With all six groups present, the index i is at once the group, the position and the
        // series.
        s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = 0;
        s.m_bSlevaNadesno = slevaNadesno;
        SIzlaz r;
        Napravi(s, 0, r);
        ASSERT_EQ(6u, r.serije.size());
        for (int i = 0; i < 6; ++i)
        {
            SCOPED_TRACE(i);
            CPoliLinija3d bar3d;
            CPoliLinija2d bar2d;
            CDuz2d podest, ploca;
            double d = 0;
            int p1, p2, k1, k2;
            // This geometry is not mirrored, whatever m_bSlevaNadesno says, so the checks below
            // negate X themselves for right to left. d is the bar diameter in metres.
            s.NapraviSipkuGrupe(i, 0, bar3d, bar2d, podest, ploca, d, p1, p2, k1, k2);
            const double cx =
                (bar3d.GetGabarit().GetMinTeme().GetX() + bar3d.GetGabarit().GetMaxTeme().GetX()) / 2;
            const CLinijaSerije& l = r.serije[i]->GetLinijaSerije();
            EXPECT_NEAR(slevaNadesno ? cx : -cx, l.GetPoli3d().GetCvor(0).GetX(), 1e-9);
            // The line runs between the centres of the outermost bars, half a diameter inside the
            // cover. For d = 0.012 it goes from 2.6 to 117.4 units.
            EXPECT_NEAR((d / 2 + 0.02) * 100, l.GetPoli3d().GetCvor(0).GetY(), 1e-9);
            EXPECT_NEAR((1.2 - 0.02 - d / 2) * 100, l.GetPoli3d().GetCvor(1).GetY(), 1e-9);
            // The six series cut their lines at 1/7 to 6/7, so no two share the same place across
            // the width.
            EXPECT_NEAR((i + 1) / 7.0, l.GetParamPresekaLS(), 1e-12);
            // The drawn bar put back where the section has it.
            const APozicijaSipke* pozicija = r.plan.Pozicija(i);
            // A copy is transformed, which leaves the position's own geometry in the plan as it
            // was.
            CPoliLinija3d nazad(pozicija->GetGeometrijuSipke().GetPoliLinija3d());
            nazad.Transformisi(r.sipke[i]->GetTransform());
            const CTacka& prvi = nazad.GetCvor(0);
            EXPECT_NEAR(slevaNadesno ? bar3d.GetCvor(0).GetX() : -bar3d.GetCvor(0).GetX(), prvi.GetX(), 1e-6);
            EXPECT_NEAR(bar3d.GetCvor(0).GetY(), prvi.GetY(), 1e-6);
        }
    }
}

// Only as many free numbers as the groups with a bar need (one more with reserveOne) are asked
// for; fewer plan nothing.
TEST_F(GlavneSipkeUCrtezuTest, FreeNumbersForTheGroupsThatHaveABar)
{
    const struct
    {
        // A row succeeds when groups plus reserveOne fit the free numbers: 4 + 1 fit in 5, 6 + 1
        // do not fit in 6. Rows must not increase slobodnih, since numbers are taken along the way
        // and never given back.
        int slobodnih, jedinstvene, reserveOne, odgovor;
    } slucajevi[] = {
        {6, 0, 0, 1}, {6, 0, 1, 0}, {5, 1, 1, 1}, {5, 0, 0, 0}, {4, 1, 0, 1}, {4, 1, 1, 0},
    };
    // Every number but the last six taken.
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(id));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int broj = 1; broj <= COplata::m_cnMaxPozPoOplati - 6; ++broj)
        {
            auto* p = new CPozicijaSipke;
            ASSERT_TRUE(p->SetRedniBr(broj));
            ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
        }
        // The list is released before the formwork it came from is closed.
        lista.reset();
        mgr.closeobj(o);
    }
    // Counts the numbers taken from the last six and carries over from row to row.
    int zauzeto = 0;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(std::to_string(c.slobodnih) + " free, single bars " + std::to_string(c.jedinstvene) +
                     ", reserveOne " + std::to_string(c.reserveOne));
        // Take numbers up to the free count of the row.
        for (; zauzeto < 6 - c.slobodnih; ++zauzeto)
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getR(mgr);
            const CId id = d->GetTekucaOplata();
            mgr.closeobj(d);
            auto* o = static_cast<COplata*>(mgr.getobjW(id));
            std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
            auto* p = new CPozicijaSipke;
            // Takes the lowest of the six first: zauzeto 0 gives the maximum less 5, and zauzeto 5
            // the maximum itself.
            ASSERT_TRUE(p->SetRedniBr(COplata::m_cnMaxPozPoOplati - 5 + zauzeto));
            ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
            lista.reset();
            mgr.closeobj(o);
        }
        CStepeniste s = Fabricko();
        s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = c.jedinstvene;
        SIzlaz r;
        Napravi(s, c.reserveOne, r);
        EXPECT_EQ(c.odgovor, r.odgovor);
        // A failed call must leave no partial plan: neither positions nor flags for the groups
        // that would still have fitted.
        EXPECT_EQ(c.odgovor ? (c.jedinstvene ? 4 : 6) : 0, r.plan.BrojPozicija());
        EXPECT_EQ(c.odgovor ? (c.jedinstvene ? 4 : 6) : 0, r.gornja.GetSize());
    }
    // The last free numbers taken: the transverse bars plan nothing either.
    for (; zauzeto < 6; ++zauzeto)
    {
        // The last row left two of the six taken, so this loop adds the other four.
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(id));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        auto* p = new CPozicijaSipke;
        ASSERT_TRUE(p->SetRedniBr(COplata::m_cnMaxPozPoOplati - 5 + zauzeto));
        ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
        lista.reset();
        mgr.closeobj(o);
    }
    CPlanKreiranja plan;
    CArray<int, int> gornja;
    // The transverse bars need a single number, so they fail only now that none is left.
    EXPECT_FALSE(Fabricko().NapraviPoprecnuArmaturu(plan, gornja, CToler::gDefltTol));
    EXPECT_TRUE(plan.Prazan());
    EXPECT_EQ(0, gornja.GetSize());
}

// No current formwork: no numbers, nothing planned.
TEST_F(GlavneSipkeUCrtezuTest, NoFormworkPlansNothing)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // A default id stands for no formwork. The inner block ends the manager's life before the
        // planning starts.
        d->SetTekucaOplata(CId());
        mgr.closeobj(d);
    }
    SIzlaz r;
    Napravi(Fabricko(), 0, r);
    EXPECT_EQ(0, r.odgovor);
    EXPECT_TRUE(r.plan.Prazan());
    EXPECT_EQ(0, r.gornja.GetSize());
}
} // namespace GlavneSipkeStepenistaTests
