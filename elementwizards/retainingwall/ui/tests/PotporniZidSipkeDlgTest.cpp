// The anchorage and wall bar pages driven as a user would: the ways out with their codes, the
// "Postaviti sipku" boxes switching their whole group and only it (the values kept), the legs
// refused below 0.05 and cut to what the section allows, the wall's cover, the wall meshes'
// boxes keeping their names, a stored unknown end kind shown as the grade's default, and
// pictures of both pages.
#include "elementwizards/retainingwall/ui/PotporniZidSipkeDlg.h"
#include "elementwizards/retainingwall/ui/tests/StranicePotpornogZidaFixture.h"
#include "entitystore/CelikItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace PotporniZidSipkeDlgTests
{
namespace
{
using S = CPotporniZidSipkeDlg;
using D4 = CPotporniZid4Dlg;
using D5 = CPotporniZid5Dlg;
using strana_wizarda::Izabrano;
using strana_wizarda::Unesi;
using vozacdijaloga::Klik;
using vozacdijaloga::Omogucen;
using W = CWizardPotporniZid;

// The tests are written against the common base S, so one body of steps serves both pages; the
// helpers choose the page by its number.
class PotporniZidSipkeDlgTest : public StranicePotpornogZidaFixture
{
protected:
    // Builds the dialog for the page, runs the steps on it and returns the code it closed with.
    // Pokreni needs the concrete class, so the steps are wrapped in a lambda that passes the page
    // on as S&. Any number other than 4 opens page 5.
    int Strana(int strana, std::function<void(S&)> koraci)
    {
        if (strana == 4)
        {
            D4 dlg(m_skup.get());
            return Pokreni<D4>(dlg, [&](D4& d) { koraci(d); });
        }
        D5 dlg(m_skup.get());
        return Pokreni<D5>(dlg, [&](D5& d) { koraci(d); });
    }
    // The page's own description of its two groups: control ids and the data members behind them.
    // It follows the same rule as Strana, 4 or else page 5.
    static const S::SStrana& Opis(int strana) { return strana == 4 ? D4::Strana() : D5::Strana(); }
    // Every value control of a group, with its two pick buttons.
    static std::vector<int> Kontrole(const S::SGrupa& g)
    {
        // The group's own box is left out on purpose of the checks: it must stay enabled when
        // everything listed here is disabled.
        return {g.idRazmak,      g.duzine[0].id,    g.duzine[1].id,  g.duzine[0].dugme, g.duzine[1].dugme,
                g.sipke.idCelik, g.sipke.idPrecnik, g.sipke.idKraj1, g.sipke.idKraj2};
    }
};

TEST_F(PotporniZidSipkeDlgTest, TitlesAndEveryWayOutWithItsCode)
{
    struct Slucaj
    {
        int strana;
        int dugme;
        int kod;
    };
    // The numbered buttons close the page with codes from 5 up, apart from 0, 1 and 2 of the
    // ordinary ways out. A code has a meaning only together with its page: 7 comes from 26264 on
    // page 4 and from 26290 on page 5.
    const Slucaj slucajevi[] = {
        {4, 26263, 6},      {4, 26264, 7},      {4, 26272, 8},    {4, 26274, 9},     {5, 26282, 5},
        {5, 26283, 6},      {5, 26290, 7},      {5, 26289, 8},    {4, S::kNazad, 2}, {5, S::kNazad, 2},
        {4, S::kNapred, 0}, {5, S::kNapred, 0}, {4, IDCANCEL, 1}, {5, IDCANCEL, 1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.dugme);
        EXPECT_EQ(s.kod,
                  Strana(s.strana,
                         [&](S& d)
                         {
                             EXPECT_EQ(OcekivanNaslov(
                                           s.strana == 4 ? L"Potporni zid - sipke za ukljestenje zida u stopu"
                                                         : L"Potporni zid - armatura u zidu",
                                           s.strana),
                                       Naslov(d));
                             // The cover edit belongs to page 4 alone.
                             EXPECT_EQ(s.strana == 4, d.GetDlgItem(S::kZastitniSloj) != nullptr);
                             Klik(d, s.dugme);
                         }));
    }
}

TEST_F(PotporniZidSipkeDlgTest, ABoxSwitchesItsWholeGroupAndNoOtherTheValuesKept)
{
    for (int strana : {4, 5})
        for (int g = 0; g < 2; ++g)
        {
            // Page 4 with group 1 is traced as 41.
            SCOPED_TRACE(strana * 10 + g);
            Podaci().PostaviPodrazumevano();
            const S::SStrana& opis = Opis(strana);
            const S::SGrupa& grupa = opis.grupe[g];
            // With two groups, 1 - g is the other one: 1 for group 0 and 0 for group 1.
            const S::SGrupa& druga = opis.grupe[1 - g];
            Strana(strana,
                   [&](S& d)
                   {
                       // The flag is read through the member pointer in the group's description,
                       // so the same steps work for all four groups.
                       const bool pocetno = (Podaci().*grupa.ukljucena)() != 0;
                       const double duzina = Vrednost(d, grupa.duzine[0].id);
                       const std::wstring celik = Izabrano(Kombo(d, grupa.sipke.idCelik));
                       // Two clicks, away from the starting state and back to it, so both
                       // directions are seen whichever way the default stands. A group that starts
                       // on is expected off and then on.
                       for (bool stanje : {!pocetno, pocetno})
                       {
                           Klik(d, grupa.idPotvrda);
                           // A plain box: the stored flag is the box's new state.
                           EXPECT_EQ(stanje, (Podaci().*grupa.ukljucena)() != 0);
                           EXPECT_EQ(stanje, d.IsDlgButtonChecked(grupa.idPotvrda) == BST_CHECKED);
                           for (int id : Kontrole(grupa))
                               EXPECT_EQ(stanje, Omogucen(d, id)) << id;
                           EXPECT_TRUE(Omogucen(d, grupa.idPotvrda));
                           // The other group is untouched.
                           const bool drugaUkljucena = (Podaci().*druga.ukljucena)() != 0;
                           // The other group is measured against its own flag, not against a fixed
                           // state, because it may be on or off by default.
                           for (int id : Kontrole(druga))
                               EXPECT_EQ(drugaUkljucena, Omogucen(d, id)) << id;
                           // Checked after each click, so the length and the grade must survive
                           // being disabled as well as being enabled again.
                           EXPECT_NEAR(duzina, Vrednost(d, grupa.duzine[0].id), 1e-9);
                           EXPECT_EQ(celik, Izabrano(Kombo(d, grupa.sipke.idCelik)));
                       }
                       if (strana == 4)
                       {
                           // The cover belongs to neither group, so no box may disable it.
                           EXPECT_TRUE(Omogucen(d, S::kZastitniSloj));
                       }
                       Klik(d, IDCANCEL);
                   });
        }
}

TEST_F(PotporniZidSipkeDlgTest, LegsAreRefusedBelowFiveCentimetresAndCutToTheSection)
{
    struct Slucaj
    {
        const char* gde;
        int strana;
        int id;
        // A pointer to the getter lets one loop read a different field for each row.
        double (W::*polje)() const;
    };
    const Slucaj slucajevi[] = {
        {"DZ1", 4, D4::kDZ1, &W::DajDZ1},
        {"DS2", 4, D4::kDS2, &W::DajDS2},
        {"ZG1", 5, D5::kZG1, &W::DajZG1},
        {"ZD2", 5, D5::kZD2, &W::DajZD2},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.gde);
        Podaci().PostaviPodrazumevano();
        const double staro = (Podaci().*s.polje)();
        Strana(s.strana,
               [&](S& d)
               {
                   // 0.04 is just under the 0.05 limit, and both the data and the edit must go
                   // back to the old length.
                   Unesi(d, s.id, 0.04, S::kNacinPrikaza);
                   EXPECT_NEAR(staro, (Podaci().*s.polje)(), 1e-12);
                   EXPECT_NEAR(staro, Vrednost(d, s.id), 1e-9);
                   // Far longer than the section: stored cut to the longest leg and shown so.
                   Unesi(d, s.id, 500, S::kNacinPrikaza);
                   const double najvise = (Podaci().*s.polje)();
                   EXPECT_LT(najvise, 500);
                   // The longest leg depends on the section, so it is only bounded here: below 500
                   // and not shorter than the default. The small allowance covers a default that
                   // is already the longest leg.
                   EXPECT_GT(najvise, staro - 1e-9);
                   EXPECT_NEAR(najvise, Vrednost(d, s.id), 1e-9);
                   Klik(d, IDCANCEL);
               });
    }
    // The wall's cover: above a third of the smallest footing height refused.
    Podaci().PostaviPodrazumevano();
    const double c = Podaci().DajZastitniSlojZida();
    Strana(4,
           [&](S& d)
           {
               // The two entries lie on either side of the limit. By the rule of a third, 0.06 is
               // refused for a smallest height below 0.18, and 0.04 passes from 0.12 up, so the
               // default height has to lie between these.
               Unesi(d, S::kZastitniSloj, 0.06, S::kNacinPrikaza);
               EXPECT_NEAR(c, Vrednost(d, S::kZastitniSloj), 1e-9);
               Unesi(d, S::kZastitniSloj, 0.04, S::kNacinPrikaza);
               EXPECT_NEAR(0.04, Podaci().DajZastitniSlojZida(), 1e-12);
               Klik(d, IDCANCEL);
           });
}

TEST_F(PotporniZidSipkeDlgTest, AWallMeshBoxOffDisablesItsComboAndKeepsTheName)
{
    // The test takes the mesh at index 1, so the base needs at least two.
    ASSERT_GT(gBazaTipskihMreza.GetSize(), 1);
    const CString druga = gBazaTipskihMreza.Get(1).GetNaziv();
    Podaci().PostaviPodrazumevano();
    // Both meshes are switched on first, so both combos start enabled and their names are in use.
    Podaci().PostaviMrezaPrednjegDela(1);
    Podaci().PostaviMrezaZadnjegDela(1);
    Podaci().PostaviImeMrezePrednjegDela(druga);
    Podaci().PostaviImeMrezeZadnjegDela(L"NEMA-JE");
    Strana(5,
           [&](S& d)
           {
               // A name the base lacks gives way to the first mesh.
               EXPECT_EQ(gBazaTipskihMreza.Get(0).GetNaziv(), Podaci().DajImeMrezeZadnjegDela());
               EXPECT_EQ(std::wstring(druga.GetString()), Izabrano(Kombo(d, D5::kImeMrezePrednjeg)));
               // Only the front combo may be disabled; the back one has its own box.
               Klik(d, D5::kMrezaPrednjeg);
               EXPECT_EQ(0, Podaci().DajMrezaPrednjegDela());
               EXPECT_FALSE(Omogucen(d, D5::kImeMrezePrednjeg));
               EXPECT_TRUE(Omogucen(d, D5::kImeMrezeZadnjeg));
               // The name stays in the data while the mesh is off, which is why the combo can show
               // it again once the box is ticked.
               EXPECT_EQ(druga, Podaci().DajImeMrezePrednjegDela());
               Klik(d, D5::kMrezaPrednjeg);
               EXPECT_TRUE(Omogucen(d, D5::kImeMrezePrednjeg));
               EXPECT_EQ(std::wstring(druga.GetString()), Izabrano(Kombo(d, D5::kImeMrezePrednjeg)));
               // Entry 1 of the combo must be mesh 1 of the base, so the list keeps the base's
               // order.
               vozacdijaloga::Izaberi(d, D5::kImeMrezeZadnjeg, 1);
               EXPECT_EQ(druga, Podaci().DajImeMrezeZadnjegDela());
               Klik(d, IDCANCEL);
           });
}

TEST_F(PotporniZidSipkeDlgTest, AnUnknownEndKindShowsTheGradeDefaultAndAGradeChangeStaysInItsGroup)
{
    Podaci().PostaviPodrazumevano();
    // The two ends get different invalid values, 7 and -1, and both must come out as the default
    // of the grade shown.
    Podaci().PostaviKraj1ZadnjeSipkeUkljestenja(7);
    Podaci().PostaviKraj2ZadnjeSipkeUkljestenja(-1);
    const CPropis p = Propis();
    Strana(4,
           [&](S& d)
           {
               const int c = Kombo(d, D4::kCelikZadnje).GetCurSel();
               ASSERT_GE(c, 0);
               // Entry 0 for a grade with the hook flag, entry 2 for one without.
               const int podrazumevan = p.m_celikItemArr[c].GetKuka() ? 0 : 2;
               EXPECT_EQ(podrazumevan, Kombo(d, D4::kKraj1Zadnje).GetCurSel());
               EXPECT_EQ(podrazumevan, Podaci().DajKraj1ZadnjeSipkeUkljestenja());
               EXPECT_EQ(podrazumevan, Podaci().DajKraj2ZadnjeSipkeUkljestenja());
               // Another grade in the back group leaves the front group as it was.
               const CString prednji = Podaci().DajCelikPrednjeSipkeUkljestenja();
               // Noted after the page has opened, so any replacement made at opening is already
               // included and only the grade change is measured.
               const int prednjiKraj = Podaci().DajKraj1PrednjeSipkeUkljestenja();
               // The next grade, starting again from 0 after the last, so the index stays within
               // the array.
               const int drugi = (c + 1) % (int)p.m_celikItemArr.GetSize();
               vozacdijaloga::Izaberi(d, D4::kCelikZadnje, drugi);
               EXPECT_EQ(p.m_celikItemArr[drugi].GetNaziv(), Podaci().DajCelikZadnjeSipkeUkljestenja());
               EXPECT_EQ(prednji, Podaci().DajCelikPrednjeSipkeUkljestenja());
               EXPECT_EQ(prednjiKraj, Podaci().DajKraj1PrednjeSipkeUkljestenja());
               Klik(d, IDCANCEL);
           });
}

TEST_F(PotporniZidSipkeDlgTest, PicturesOfBothPages)
{
    // A global that outlives a single page, so it is set before the pages open and the pictures do
    // not depend on an earlier test.
    gNacinPrikazaPotpornogZida = 0;
    // With the front mesh on, its combo appears enabled in the picture of page 5.
    Podaci().PostaviMrezaPrednjegDela(1);
    for (int strana : {4, 5})
        Strana(strana,
               [&](S& d)
               {
                   Slikaj(d, strana == 4 ? "elementwizards_retainingwall_page_4.png"
                                         : "elementwizards_retainingwall_page_5.png");
                   Klik(d, IDCANCEL);
               });
}
} // namespace
} // namespace PotporniZidSipkeDlgTests
