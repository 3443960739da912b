// The footing zones' pages driven as a user would: the titles and ways out, the reinforcement
// kind enabling the bar group or the mesh, spacings and the cover checked on leaving an edit,
// the sizes taking 0 typed or picked, the bar group's grade, diameter and end kinds (stored -1
// or an unknown kind shown as the grade's default), a stored mesh the base lacks replaced by its
// first, and pictures of both pages.
#include "elementwizards/retainingwall/ui/PotporniZidZonaDlg.h"
#include "elementwizards/retainingwall/ui/tests/StranicePotpornogZidaFixture.h"
#include "coresvc/Translator.h"
#include "entitystore/CelikItem.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/SnimakProzora.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace PotporniZidZonaDlgTests
{
namespace
{
using Z = CPotporniZidZonaDlg;
using D2 = CPotporniZid2Dlg;
using D3 = CPotporniZid3Dlg;
using strana_wizarda::Izabrano;
using strana_wizarda::Unesi;
using vozacdijaloga::Klik;
using vozacdijaloga::Omogucen;
using W = CWizardPotporniZid;

// As both pages share the base Z, the steps take a Z& and the helper below chooses the concrete
// page.
class PotporniZidZonaDlgTest : public StranicePotpornogZidaFixture
{
protected:
    // Runs the steps on page 2 or 3; the page's result.
    int Strana(int strana, std::function<void(Z&)> koraci)
    {
        // Pokreni is given the concrete class and the lambda hands the page on as its base. Any
        // number other than 2 opens page 3.
        if (strana == 2)
        {
            D2 dlg(m_skup.get());
            return Pokreni<D2>(dlg, [&](D2& d) { koraci(d); });
        }
        D3 dlg(m_skup.get());
        return Pokreni<D3>(dlg, [&](D3& d) { koraci(d); });
    }
    // A grade of the standard with the hook flag as asked, and one of its diameters; -1 for none.
    static int Celik(bool kuka)
    {
        // Returns the index of the first match in the standard's array. A grade without diameters
        // is passed over, since choosing it would leave the diameter combo with nothing to show.
        const CPropis p = Propis();
        for (int i = 0; i < p.m_celikItemArr.GetSize(); ++i)
            if ((p.m_celikItemArr[i].GetKuka() != 0) == kuka && p.m_celikItemArr[i].m_oaiArr.GetSize())
                return i;
        // The standard may have no such grade, so callers must test for -1 before using the result
        // as an index.
        return -1;
    }
};

TEST_F(PotporniZidZonaDlgTest, TitlesAndEveryWayOutWithItsCode)
{
    struct Slucaj
    {
        int strana;
        int dugme;
        int kod;
    };
    // The numbered buttons are the ones that pick a size; the same codes come back in the picking
    // test, 5 and 6 on page 2, 4 and 5 on page 3.
    const Slucaj slucajevi[] = {
        {2, 26252, 5},     {2, 26253, 6},      {3, 26257, 4},      {3, 26258, 5},    {2, Z::kNazad, 2},
        {3, Z::kNazad, 2}, {2, Z::kNapred, 0}, {3, Z::kNapred, 0}, {2, IDCANCEL, 1}, {3, IDCANCEL, 1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.dugme);
        EXPECT_EQ(s.kod,
                  Strana(s.strana,
                         [&](Z& d)
                         {
                             EXPECT_EQ(OcekivanNaslov(s.strana == 2
                                                          ? L"Potporni zid - armatura u gornjoj zoni stope"
                                                          : L"Potporni zid - armatura u donjoj zoni stope",
                                                      s.strana),
                                       Naslov(d));
                             // The footing's cover is entered on page 2 only.
                             EXPECT_EQ(s.strana == 2, d.GetDlgItem(Z::kZastitniSloj) != nullptr);
                             // The sign lies outside ASCII, so a caption spoiled by a character
                             // conversion would fail here.
                             EXPECT_EQ(L"Ø", vozacdijaloga::Tekst(d, Z::kPrecnikTekst));
                             Klik(d, s.dugme);
                         }));
    }
}

TEST_F(PotporniZidZonaDlgTest, TheKindEnablesTheBarGroupOrTheMesh)
{
    for (int strana : {2, 3})
        for (int vrsta : {0, 1, 2})
        {
            // Page 3 with kind 2 is traced as 32.
            SCOPED_TRACE(strana * 10 + vrsta);
            Podaci().PostaviPodrazumevano();
            Strana(strana,
                   [&](Z& d)
                   {
                       // The order is checked along with the texts, because the entry's index is
                       // itself the stored kind.
                       EXPECT_EQ((std::vector<std::wstring>{gPyLang.Do(L"Sipka"), gPyLang.Do(L"Mreza"),
                                                            gPyLang.Do(L"Sipka i mreza")}),
                                 strana_wizarda::Stavke(Kombo(d, Z::kVrstaArmature)));
                       vozacdijaloga::Izaberi(d, Z::kVrstaArmature, vrsta);
                       EXPECT_EQ(vrsta, strana == 2 ? Podaci().DajVrstaArmGornjeZone()
                                                    : Podaci().DajVrstaArmDonjeZone());
                       // The bar controls are open for kinds 0 and 2, the mesh for 1 and 2; kind 2
                       // therefore opens both.
                       for (int id : {Z::kRazmak, Z::kCelik, Z::kPrecnik, Z::kKraj1, Z::kKraj2})
                           EXPECT_EQ(vrsta != 1, Omogucen(d, id)) << id;
                       EXPECT_EQ(vrsta != 0, Omogucen(d, Z::kMreza));
                       // The sizes are always open.
                       EXPECT_TRUE(Omogucen(d, strana == 2 ? (int)D2::kH1 : (int)D3::kD1));
                       EXPECT_TRUE(Omogucen(d, strana == 2 ? (int)D2::kH2 : (int)D3::kD2));
                       Klik(d, IDCANCEL);
                   });
        }
}

TEST_F(PotporniZidZonaDlgTest, SpacingCoverAndSizesAreCheckedOnLeavingAnEdit)
{
    struct Slucaj
    {
        const char* gde;
        int strana;
        int id;
        double uneto;
        bool prihvaceno;
        double (W::*polje)() const;
    };
    // Spacings are refused at 0.015 and taken at 0.02, the cover is refused at 0.005, while the
    // four sizes accept 0. Zero is thus a valid size and must not be treated as an empty entry.
    const Slucaj slucajevi[] = {
        {"top spacing 0.015", 2, Z::kRazmak, 0.015, false, &W::DajRazmakGornjeZone},
        {"top spacing 0.02", 2, Z::kRazmak, 0.02, true, &W::DajRazmakGornjeZone},
        {"bottom spacing 0.015", 3, Z::kRazmak, 0.015, false, &W::DajRazmakDonjeZone},
        {"bottom spacing 0.3", 3, Z::kRazmak, 0.3, true, &W::DajRazmakDonjeZone},
        {"cover 0.005", 2, Z::kZastitniSloj, 0.005, false, &W::DajZastitniSlojStope},
        {"cover 0.04", 2, Z::kZastitniSloj, 0.04, true, &W::DajZastitniSlojStope},
        {"H1 0", 2, D2::kH1, 0, true, &W::DajH1},
        {"H2 0", 2, D2::kH2, 0, true, &W::DajH2},
        {"D1 0", 3, D3::kD1, 0, true, &W::DajD1},
        {"D2 0", 3, D3::kD2, 0, true, &W::DajD2},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.gde);
        Podaci().PostaviPodrazumevano();
        // The default is what a refused entry must fall back to.
        const double staro = (Podaci().*s.polje)();
        Strana(s.strana,
               [&](Z& d)
               {
                   Unesi(d, s.id, s.uneto, Z::kVrstaArmature);
                   // Data and edit are both compared with this one value, so an entry refused in
                   // the data but left standing in the edit fails too.
                   const double ocekivano = s.prihvaceno ? s.uneto : staro;
                   EXPECT_NEAR(ocekivano, (Podaci().*s.polje)(), 1e-9);
                   EXPECT_NEAR(ocekivano, Vrednost(d, s.id), 1e-9);
                   Klik(d, IDCANCEL);
               });
    }
    // A cover of 0.06 with a footing height below 0.18 is refused.
    Podaci().PostaviPodrazumevano();
    // A third of 0.15 is 0.05, which makes 0.06 too much. The setter's result is asserted, because
    // with the height refused the limit would be another one.
    ASSERT_EQ(1, Podaci().PostaviVisinaPrednjegKraja(0.15));
    const double c = Podaci().DajZastitniSlojStope();
    Strana(2,
           [&](Z& d)
           {
               Unesi(d, Z::kZastitniSloj, 0.06, Z::kVrstaArmature);
               EXPECT_NEAR(c, Vrednost(d, Z::kZastitniSloj), 1e-9);
               Klik(d, IDCANCEL);
           });
    // Read again after the page has closed, so closing must not store the refused value either.
    EXPECT_NEAR(c, Podaci().DajZastitniSlojStope(), 1e-12);
}

TEST_F(PotporniZidZonaDlgTest, SizesPickedFromTheDrawingEqualPointsGiveZero)
{
    struct Slucaj
    {
        int strana;
        int kod;
        double izabrano; // cm
        double (W::*polje)() const;
        double ocekivano;
    };
    // The picked value is in centimetres and the data in metres: 10 becomes 0.1. The rows with 0
    // stand for two equal points, which must give the size 0 and not leave the old one.
    const Slucaj slucajevi[] = {
        {2, 5, 0, &W::DajH1, 0}, {2, 6, 0, &W::DajH2, 0},    {3, 4, 0, &W::DajD1, 0},
        {3, 5, 0, &W::DajD2, 0}, {3, 5, 10, &W::DajD2, 0.1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.strana * 100 + s.kod);
        Podaci().PostaviPodrazumevano();
        // The dialog needs its fields set before it runs, so the Strana helper, which creates the
        // dialog itself, cannot be used here.
        if (s.strana == 2)
        {
            D2 dlg(m_skup.get());
            // This is the state of a page reopened after a pick: the code says which size was
            // picked and the second field holds the measured length. Both have to be set before
            // the run, as the only step afterwards is the cancel click.
            dlg.m_nRezultat = s.kod;
            dlg.m_dIzabranaVrednost = s.izabrano;
            Pokreni<D2>(dlg, [&](D2& d) { Klik(d, IDCANCEL); });
        }
        else
        {
            D3 dlg(m_skup.get());
            dlg.m_nRezultat = s.kod;
            dlg.m_dIzabranaVrednost = s.izabrano;
            Pokreni<D3>(dlg, [&](D3& d) { Klik(d, IDCANCEL); });
        }
        // The page was left by cancel, so the picked size has been stored by the opening itself
        // and cancelling does not take it back.
        EXPECT_NEAR(s.ocekivano, (Podaci().*s.polje)(), 1e-9);
    }
}

TEST_F(PotporniZidZonaDlgTest, TheBarGroupFollowsTheGradeAndStoresWhatItShows)
{
    const CPropis p = Propis();
    // Either index is -1 when the standard has no such grade.
    const int sKukom = Celik(true), bezKuke = Celik(false);
    // Stored end kinds -1 and 7 show the grade's default and are stored as shown.
    for (int kraj : {-1, 7})
    {
        SCOPED_TRACE(kraj);
        Podaci().PostaviPodrazumevano();
        // Both ends get the same invalid value, so each of them must be replaced on its own.
        Podaci().PostaviKraj1GornjeZone(kraj);
        Podaci().PostaviKraj2GornjeZone(kraj);
        Strana(2,
               [&](Z& d)
               {
                   const int c = Kombo(d, Z::kCelik).GetCurSel();
                   ASSERT_GE(c, 0);
                   // The expected end follows the grade the combo shows, 0 with the hook flag and
                   // 2 without.
                   const int podrazumevan = p.m_celikItemArr[c].GetKuka() ? 0 : 2;
                   EXPECT_EQ(podrazumevan, Kombo(d, Z::kKraj1).GetCurSel());
                   EXPECT_EQ(podrazumevan, Kombo(d, Z::kKraj2).GetCurSel());
                   EXPECT_EQ(podrazumevan, Podaci().DajKraj1GornjeZone());
                   EXPECT_EQ(podrazumevan, Podaci().DajKraj2GornjeZone());
                   Klik(d, IDCANCEL);
               });
    }
    // A grade with the hook flag sets both ends to "Kuka", one without to "Slobodan".
    for (int c : {sKukom, bezKuke})
    {
        // A standard without such a grade leaves nothing to test.
        if (c < 0) continue;
        SCOPED_TRACE(c);
        Podaci().PostaviPodrazumevano();
        Strana(3,
               [&](Z& d)
               {
                   // Kind 1 is neither of the two defaults, so the grade change has to overwrite a
                   // choice made by the user; a first end left alone would still show 1.
                   vozacdijaloga::Izaberi(d, Z::kKraj1, 1);
                   EXPECT_EQ(1, Podaci().DajKraj1DonjeZone());
                   vozacdijaloga::Izaberi(d, Z::kCelik, c);
                   const int kraj = c == sKukom ? 0 : 2;
                   EXPECT_EQ(kraj, Kombo(d, Z::kKraj1).GetCurSel());
                   EXPECT_EQ(kraj, Kombo(d, Z::kKraj2).GetCurSel());
                   EXPECT_EQ(kraj, Podaci().DajKraj1DonjeZone());
                   EXPECT_EQ(kraj, Podaci().DajKraj2DonjeZone());
                   EXPECT_EQ(p.m_celikItemArr[c].GetNaziv(), Podaci().DajCelikDonjeZone());
                   // The diameter is refilled with the grade, so the stored name must be the one
                   // now shown.
                   EXPECT_EQ(std::wstring(Podaci().DajOblArmDonjeZone().GetString()),
                             Izabrano(Kombo(d, Z::kPrecnik)));
                   Klik(d, IDCANCEL);
               });
    }
    // The diameter: a grade with an item of the current diameter keeps it (its last such item);
    // one without takes its first item.
    Podaci().PostaviPodrazumevano();
    Strana(2,
           [&](Z& d)
           {
               const int c0 = Kombo(d, Z::kCelik).GetCurSel();
               ASSERT_GE(c0, 0);
               const CCelikItem& prvi = p.m_celikItemArr[c0];
               // With a single item the first and the last would be the same, and keeping the
               // diameter could not be told from falling back to the first item.
               ASSERT_GT(prvi.m_oaiArr.GetSize(), 1);
               const int o = (int)prvi.m_oaiArr.GetSize() - 1;
               vozacdijaloga::Izaberi(d, Z::kPrecnik, o);
               EXPECT_EQ(prvi.m_oaiArr[o].GetNaziv(), Podaci().DajOblArmGornjeZone());
               const double precnik = prvi.m_oaiArr[o].GetPrecnik();
               for (int c = 0; c < p.m_celikItemArr.GetSize(); ++c)
               {
                   const CCelikItem& g = p.m_celikItemArr[c];
                   // A grade without diameters has no item to expect.
                   if (!g.m_oaiArr.GetSize()) continue;
                   // The loop runs on after a match, so the last one wins: for diameters 8, 10, 10
                   // and a current 10 it ends at 2, and for a current 14 it stays at 0, the first
                   // item.
                   int ocekivan = 0;
                   for (int i = 0; i < g.m_oaiArr.GetSize(); ++i)
                       if (CToler::Jednaki(g.m_oaiArr[i].GetPrecnik(), precnik, CToler::gDefltTol))
                           ocekivan = i;
                   vozacdijaloga::Izaberi(d, Z::kCelik, c);
                   EXPECT_EQ(ocekivan, Kombo(d, Z::kPrecnik).GetCurSel()) << c;
                   // The names are compared as well, because two grades can hold the same diameter
                   // at different places.
                   EXPECT_EQ(g.m_oaiArr[ocekivan].GetNaziv(), Podaci().DajOblArmGornjeZone());
                   // Back to the first grade's largest item for the next one.
                   vozacdijaloga::Izaberi(d, Z::kCelik, c0);
                   vozacdijaloga::Izaberi(d, Z::kPrecnik, o);
               }
               Klik(d, IDCANCEL);
           });
}

TEST_F(PotporniZidZonaDlgTest, AStoredMeshTheBaseLacksGivesWayToItsFirst)
{
    ASSERT_GT(gBazaTipskihMreza.GetSize(), 1);
    const CString prva = gBazaTipskihMreza.Get(0).GetNaziv(), druga = gBazaTipskihMreza.Get(1).GetNaziv();
    Podaci().PostaviPodrazumevano();
    // Kind 1 opens the mesh combo on page 2, where an entry is chosen below.
    Podaci().PostaviVrstaArmGornjeZone(1);
    Podaci().PostaviMrezaGornjeZone(druga);
    // The lower zone is given a name meant to be absent from the base; page 3 shows what becomes
    // of it.
    Podaci().PostaviMrezaDonjeZone(L"Q-NEMA");
    Strana(2,
           [&](Z& d)
           {
               EXPECT_EQ(std::wstring(druga.GetString()), Izabrano(Kombo(d, Z::kMreza)));
               // The combo offers the whole base and nothing more, so an entry's index is also the
               // mesh's index in the base.
               EXPECT_EQ((int)gBazaTipskihMreza.GetSize(), Kombo(d, Z::kMreza).GetCount());
               vozacdijaloga::Izaberi(d, Z::kMreza, 0);
               EXPECT_EQ(prva, Podaci().DajMrezaGornjeZone());
               Klik(d, Z::kNapred);
           });
    Strana(3,
           [&](Z& d)
           {
               EXPECT_EQ(std::wstring(prva.GetString()), Izabrano(Kombo(d, Z::kMreza)));
               Klik(d, IDCANCEL);
           });
    // Page 3 was cancelled, yet the first mesh is stored: the replacement happens when the page
    // opens and is not undone by cancel.
    EXPECT_EQ(prva, Podaci().DajMrezaDonjeZone());
}

TEST_F(PotporniZidZonaDlgTest, PicturesOfBothPagesWithTheirPreviewDrawn)
{
    // Set before the pages open, as it is a global and would otherwise keep the value of an
    // earlier test.
    gNacinPrikazaPotpornogZida = 1;
    for (int strana : {2, 3})
        Strana(strana,
               [&](Z& d)
               {
                   // Lets waiting messages, painting among them, be handled before the pixels are
                   // read; without it the preview could still be blank.
                   ui::test::Pump();
                   CWnd* pregled = d.GetDlgItem(Z::kPregled);
                   ASSERT_TRUE(pregled);
                   CRect r;
                   pregled->GetClientRect(&r);
                   // Takes the preview control's own window, so the count covers nothing of the
                   // page around it.
                   SnimakProzora snimak(pregled->m_hWnd);
                   // The pixel at (1, 1) stands for the background, and a blank preview would
                   // match it everywhere. Fewer than 99 percent may match: in an area of 200 by
                   // 100 that is under 19800 of 20000 pixels, so more than 200 must differ.
                   EXPECT_LT(snimak.Broj(snimak(1, 1), RECT{0, 0, r.Width(), r.Height()}),
                             r.Width() * r.Height() * 99 / 100);
                   Slikaj(d, strana == 2 ? "elementwizards_retainingwall_page_2.png"
                                         : "elementwizards_retainingwall_page_3.png");
                   Klik(d, IDCANCEL);
               });
}
} // namespace
} // namespace PotporniZidZonaDlgTests
