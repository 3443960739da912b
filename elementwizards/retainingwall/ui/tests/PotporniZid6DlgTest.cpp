// The longitudinal bars' page driven as a user would: the ways out, each face's spacing taking 0
// and 0.01 and refusing what lies between, stored end kinds -1 shown and stored as the grade's
// default, a grade change reaching only its own face, and a picture of the page.
#include "elementwizards/retainingwall/ui/PotporniZid6Dlg.h"
#include "elementwizards/retainingwall/ui/tests/StranicePotpornogZidaFixture.h"
#include "entitystore/CelikItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace PotporniZid6DlgTests
{
namespace
{
using Dlg = CPotporniZid6Dlg;
using strana_wizarda::Izabrano;
using strana_wizarda::Unesi;
using vozacdijaloga::Klik;

// Adds to the fixture a snapshot of what the combos show, so that a change on one face can be
// checked against the others.
class PotporniZid6DlgTest : public StranicePotpornogZidaFixture
{
protected:
    // What every face's combos show.
    static std::vector<std::wstring> Prikaz(Dlg& d)
    {
        // Four strings for each face, in the order grade, diameter, end 1, end 2, so face i starts
        // at index 4 * i. The grade change test relies on this: it cuts the vector at 16 and reads
        // index 16 as the grade of face 4.
        std::vector<std::wstring> t;
        for (const Dlg::SStrana& s : Dlg::kStrane)
            for (int id : {s.idCelik, s.idPrecnik, s.idKraj1, s.idKraj2})
                t.push_back(Izabrano(Kombo(d, id)));
        return t;
    }
};

TEST_F(PotporniZid6DlgTest, TheWaysOutWithTheirCodes)
{
    // Each pair is a button and the value the run must return.
    const std::pair<int, int> izlazi[] = {{Dlg::kNazad, 2}, {Dlg::kNapred, 0}, {IDCANCEL, 1}};
    for (const std::pair<int, int>& izlaz : izlazi)
    {
        Dlg dlg(m_skup.get());
        EXPECT_EQ(izlaz.second,
                  Pokreni<Dlg>(dlg,
                               [&](Dlg& d)
                               {
                                   EXPECT_EQ(OcekivanNaslov(L"Potporni zid - poduzna armatura", 6),
                                             Naslov(d));
                                   Klik(d, izlaz.first);
                               }));
    }
}

TEST_F(PotporniZid6DlgTest, EachFaceSpacingTakesZeroAndACentimetreNothingBetween)
{
    struct Slucaj
    {
        double uneto;
        bool prihvaceno;
    };
    // 0.005 is the value between the two accepted limits.
    const Slucaj slucajevi[] = {{0, true}, {0.005, false}, {0.01, true}, {0.3, true}};
    for (int i = 0; i < Dlg::kBrojStrana; ++i)
        for (const Slucaj& s : slucajevi)
        {
            // The trace number names both the face and the value: face 2 with 0.005 gives 2 * 1000
            // + 5 = 2005.
            SCOPED_TRACE(i * 1000 + s.uneto * 1000);
            Podaci().PostaviPodrazumevano();
            // 0.25 is not among the entered values, so finding it afterwards can only mean that
            // the entry was refused.
            ASSERT_EQ(1, Podaci().PostaviRazmakPoduzne(i, 0.25));
            Dlg dlg(m_skup.get());
            Pokreni<Dlg>(dlg,
                         [&](Dlg& d)
                         {
                             Unesi(d, Dlg::kStrane[i].idRazmak, s.uneto, Dlg::kNacinPrikaza);
                             const double ocekivano = s.prihvaceno ? s.uneto : 0.25;
                             // A refusal has to show in both places: the data keep 0.25 and the
                             // edit goes back to it.
                             EXPECT_NEAR(ocekivano, Podaci().DajRazmakPoduzne(i), 1e-12);
                             EXPECT_NEAR(ocekivano, Vrednost(d, Dlg::kStrane[i].idRazmak), 1e-9);
                             Klik(d, IDCANCEL);
                         });
        }
}

TEST_F(PotporniZid6DlgTest, StoredDefaultEndsAreShownAndStoredAGradeChangeStaysOnItsFace)
{
    const CPropis p = Propis();
    Podaci().PostaviPodrazumevano();
    for (int i = 0; i < Dlg::kBrojStrana; ++i)
    {
        Podaci().PostaviKraj1Poduzne(i, -1);
        // Face 2 gets 7, a kind the combo has no entry for, and the other faces get -1; both must
        // end as the default.
        Podaci().PostaviKraj2Poduzne(i, i == 2 ? 7 : -1);
    }
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     for (int i = 0; i < Dlg::kBrojStrana; ++i)
                     {
                         // The combo's index is used directly in the standard's grade array, so
                         // the two must keep the same order.
                         const int c = Kombo(d, Dlg::kStrane[i].idCelik).GetCurSel();
                         ASSERT_GE(c, 0);
                         // The default end is 0 for a grade with the hook flag and 2 for one
                         // without. Nothing has been clicked yet, so opening the page alone must
                         // have stored it.
                         const int kraj = p.m_celikItemArr[c].GetKuka() ? 0 : 2;
                         EXPECT_EQ(kraj, Podaci().DajKraj1Poduzne(i)) << i;
                         EXPECT_EQ(kraj, Podaci().DajKraj2Poduzne(i)) << i;
                         EXPECT_EQ(kraj, Kombo(d, Dlg::kStrane[i].idKraj2).GetCurSel()) << i;
                     }
                     auto pre = Prikaz(d);
                     const int c = Kombo(d, Dlg::kStrane[4].idCelik).GetCurSel();
                     // The next grade, wrapping at the end: with three grades and c = 2 it is (2 +
                     // 1) % 3 = 0.
                     const int drugi = (c + 1) % (int)p.m_celikItemArr.GetSize();
                     vozacdijaloga::Izaberi(d, Dlg::kStrane[4].idCelik, drugi);
                     EXPECT_EQ(p.m_celikItemArr[drugi].GetNaziv(), Podaci().DajCelikPoduzne(4));
                     const auto posle = Prikaz(d);
                     // Faces 0 to 3 show what they showed; face 4 its new grade.
                     EXPECT_EQ(std::vector<std::wstring>(pre.begin(), pre.begin() + 16),
                               std::vector<std::wstring>(posle.begin(), posle.begin() + 16));
                     EXPECT_EQ(std::wstring(p.m_celikItemArr[drugi].GetNaziv().GetString()), posle[16]);
                     Slikaj(d, "elementwizards_retainingwall_page_6.png");
                     Klik(d, IDCANCEL);
                 });
}
} // namespace
} // namespace PotporniZid6DlgTests
