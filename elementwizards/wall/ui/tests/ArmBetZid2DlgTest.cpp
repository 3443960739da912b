// Page 2 of the wall wizard driven as a user would: the caption and the style list, the ranges
// of the four numbers, the templates in the series language reaching the data and the sample,
// the scheme switch, another default set and the three ways out. Sets live in memory only; a
// picture of the page is written beside the binaries.
#include "elementwizards/wall/ui/ArmBetZid2Dlg.h"
#include "elementwizards/framework/ui/tests/StranaWizarda.h"
#include "testkit/DokumentFixture.h"
#include "testkit/VozacDijaloga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ArmBetZid2DlgTests
{
namespace
{
namespace uit = ui::test;
namespace sw = strana_wizarda;
using D = CArmBetZid2Dlg;

// Every test runs the page through Pokreni over one shared m_skup. P() is the settings part of its
// working data, so a test sets values there before the page opens and reads them back there while
// it is open or after it closes.
class ArmBetZid2DlgTest : public DokumentFixture
{
protected:
    // DoModal does not return until the page ends, so the steps are queued beforehand and run from
    // inside it. The return value is DoModal's own; the page's m_nRezultat is copied to the
    // fixture because the page object dies with this call.
    INT_PTR Pokreni(std::function<void(D&)> koraci)
    {
        vozacdijaloga::TVozac<D> vozac(true);
        vozac.m_koraci.push_back(
            [&](D& d)
            {
                koraci(d);
                // Steps that leave the page open would keep DoModal from returning. A step that
                // ended the page itself keeps its own result, since Escape is then not sent.
                if (!d.IsEnded()) ui::CancelAsByEscape(d);
            });
        D strana(&m_skup);
        const INT_PTR rezultat = strana.DoModal();
        // A step still queued means the page never ran it, and its expectations would have been
        // passed over silently.
        EXPECT_TRUE(vozac.m_koraci.empty());
        m_nRezultat = strana.m_nRezultat;
        return rezultat;
    }
    CWizardArmBetZidSettings& P() { return m_skup.getW().m_settings; }

    CConfigSetArmBetZid m_skup{false};
    // Starts at -1, so the 0 that Kraj gives can only come from a page that ran.
    int m_nRezultat = -1;
};
} // namespace

TEST_F(ArmBetZid2DlgTest, OpeningShowsTheCaptionAndSelectsTheCurrentStyleInTheSortedList)
{
    sw::DodajStil(m_db, L"Zeta");
    sw::DodajStil(m_db, L"Beta", true);
    // Created after the current one, sorted before it.
    sw::DodajStil(m_db, L"Alfa");
    // The stored name differs from the drawing's current style, Beta, so the checks below show
    // which of the two the page takes.
    P().m_strStilKoteSheme = L"Zeta";
    // What the page brings into line with the drawing on opening.
    CWizardArmBetZid pre = m_skup.getR();
    // The check runs on a copy, so its corrections are already in the expected data and the final
    // comparison sees only what the page changed beyond them.
    pre.ProveriZaCrtez();
    Pokreni(
        [&](D& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(CString(L"Armirano-betonski zid - podesavanje prikaza (") +
                          CPropis::Ugradjeni().GetNaziv() + L") - (2/2)",
                      naslov);
            const std::vector<std::wstring> stavke = sw::Stavke(d.m_cbStilSheme);
            EXPECT_TRUE(std::is_sorted(stavke.begin(), stavke.end()));
            // The styles were created as Zeta, Beta, Alfa but are listed sorted, so the selection
            // is checked by its text and not by an index.
            EXPECT_EQ(L"Beta", sw::Izabrano(d.m_cbStilSheme));
            EXPECT_EQ(CString(L"Beta"), P().m_strStilKoteSheme);
            EXPECT_TRUE(d.m_pregled.m_bPrikaziOznake);
            for (CStilKoteCtrlGroup* g : {&d.m_hv1, &d.m_hv2, &d.m_s1, &d.m_s2})
                EXPECT_EQ(ejskSerija, g->DajJezik());
            // Enter in an edit leaves the page open.
            uit::Focus(vozacdijaloga::Item(d, D::kSirinaTabele));
            uit::Key(VK_RETURN);
            EXPECT_FALSE(d.IsEnded());
            // Painting is finished before the picture is taken.
            d.RedrawWindow();
            uit::Pump();
            EXPECT_TRUE(uit::SavePng(
                d.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / "elementwizards_wall_page2.png").string()));
        });
    // Opening changes nothing else but the scheme's style.
    CWizardArmBetZid posle = m_skup.getR();
    // The scheme's style is the one expected difference, so it is evened out before the whole data
    // is compared.
    posle.m_settings.m_strStilKoteSheme = pre.m_settings.m_strStilKoteSheme;
    EXPECT_TRUE(pre.generic_is_equal(posle));
}

TEST_F(ArmBetZid2DlgTest, ADrawingWithoutDimensionStylesLeavesTheListEmptyAndTheNameUnpicked)
{
    // The drawing's own styles go: a drawing whose style table holds none.
    AcDbDimStyleTable* tabela = nullptr;
    // Opened for write, the table must be closed before the page runs, or other attempts to open
    // it would be refused.
    ASSERT_EQ(Acad::eOk, m_db.getDimStyleTable(tabela, AcDb::kForWrite));
    AcDbSymbolTable::Iterator* it = nullptr;
    tabela->newIterator(it);
    std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
    for (; it && !it->done(); it->step())
    {
        AcDbSymbolTableRecord* r = nullptr;
        if (it->getRecord(r, AcDb::kForWrite) == Acad::eOk)
        {
            r->erase();
            r->close();
        }
    }
    tabela->close();
    P().m_strStilKoteSheme = L"Stari";
    // The expected name comes from the same check run on a copy, so the test does not fix what a
    // name missing from the drawing turns into.
    CWizardArmBetZid ocekivano = m_skup.getR();
    ocekivano.ProveriZaCrtez();
    Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(0, d.m_cbStilSheme.GetCount());
            EXPECT_EQ(-1, d.m_cbStilSheme.GetCurSel());
            // No entry is read: the name is the one the check of the data left.
            EXPECT_EQ(ocekivano.m_settings.m_strStilKoteSheme, P().m_strStilKoteSheme);
            // Ending with Kraj inside the step keeps Pokreni from sending Escape, which would give
            // another result.
            vozacdijaloga::Klik(d, D::kKraj);
        });
    EXPECT_EQ(0, m_nRezultat);
}

TEST_F(ArmBetZid2DlgTest, EachNumberClampsToItsRangeAtBothEnds)
{
    const struct
    {
        int id;
        // A pointer to member lets one loop read a different field for each edit.
        double CWizardArmBetZidSettings::*polje;
        double min, max;
    } editi[] = {
        {D::kSirinaTabele, &CWizardArmBetZidSettings::m_dSirinaTabele, 0.005, 100},
        {D::kVisinaTabele, &CWizardArmBetZidSettings::m_dVisinaTabele, 0.005, 100},
        {D::kVisinaZaglavlja, &CWizardArmBetZidSettings::m_dVisinaZaglavlja, 0.005, 100},
        {D::kProcenatSkaliranja, &CWizardArmBetZidSettings::m_dProcenatSkaliranja, 1, 1000},
    };
    for (const auto& e : editi)
    {
        SCOPED_TRACE(e.id);
        // A thousandth of the range steps just over each limit. For 1 to 1000 it is 0.999: 0.001
        // must become 1, 1.999 and 999.001 must stay, and 1000.999 must become 1000.
        const double malo = (e.max - e.min) / 1000;
        const struct
        {
            double uneto, ocekivano;
        } vrednosti[] = {{0, e.min},
                         {e.min - malo, e.min},
                         {e.min, e.min},
                         {e.min + malo, e.min + malo},
                         {e.max - malo, e.max - malo},
                         {e.max, e.max},
                         {e.max + malo, e.max}};
        Pokreni(
            [&](D& d)
            {
                for (const auto& v : vrednosti)
                {
                    SCOPED_TRACE(v.uneto);
                    sw::Unesi(d, e.id, v.uneto, D::kKraj);
                    // The tolerance is far smaller than malo, so a clamped value cannot pass for
                    // an unclamped one.
                    EXPECT_NEAR(v.ocekivano, P().*e.polje, 1e-9);
                }
            });
    }
}

TEST_F(ArmBetZid2DlgTest, ATemplateReachesTheDataAsItIsTypedAndTheSampleRedraws)
{
    Pokreni(
        [&](D& d)
        {
            vozacdijaloga::Kucaj(d, 17038, L"n=%n", D::kKraj);
            EXPECT_EQ(CString(L"n=%n"), P().m_formatS1.DajTekst());
            EXPECT_EQ(ejskSerija, P().m_formatS1.DajJezik());
            // An unfinished code is not taken.
            vozacdijaloga::Kucaj(d, 17038, L"n=%", D::kKraj);
            EXPECT_EQ(CString(L"n=%n"), P().m_formatS1.DajTekst());
            vozacdijaloga::Kucaj(d, 17031, L"%p", D::kKraj);
            EXPECT_EQ(CString(L"%p"), P().m_formatHV1.DajTekst());
        });
}

TEST_F(ArmBetZid2DlgTest, TheSchemeSwitchEnablesTheStyleList)
{
    // Starting switched off shows that the list is already disabled on opening, before any click.
    P().m_bPrikazSheme = 0;
    Pokreni(
        [&](D& d)
        {
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, D::kStilSheme));
            vozacdijaloga::Klik(d, D::kPrikazSheme);
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, D::kStilSheme));
            EXPECT_EQ(1, P().m_bPrikazSheme);
            vozacdijaloga::Klik(d, D::kPrikazSheme);
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, D::kStilSheme));
            EXPECT_EQ(0, P().m_bPrikazSheme);
        });
}

TEST_F(ArmBetZid2DlgTest, AnotherSetIsShownAndASetWithoutWallsGetsTheNonameWall)
{
    sw::DodajStil(m_db, L"Beta", true);
    m_skup.getW().m_zidovi.RemoveAll();
    P().m_dSirinaTabele = 0.5;
    P().m_bPrikazSheme = 0;
    P().m_formatS1.Postavi(ejskSerija, L"%e");
    // ArrayAdd keeps the working data under the name as it stands now: no walls, width 0.5, scheme
    // off. Values set after this line belong to the working data only, so the order matters.
    ASSERT_TRUE(m_skup.ArrayAdd(L"Prazan"));
    P().m_dSirinaTabele = 0.17;
    P().m_bPrikazSheme = 1;
    // Adds a default wall to the emptied working data, so only the named set is without walls.
    m_skup.getW().NapuniPodrazumevano();
    Pokreni(
        [&](D& d)
        {
            const int izabran = d.m_cbStilSheme.GetCurSel();
            HWND kombo = vozacdijaloga::Item(d, 17000);
            // Starting from -1 searches the whole list; a missing name gives a negative index.
            const int prazan = (int)SendMessageW(kombo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"Prazan");
            // A failed ASSERT leaves only this lambda, and Pokreni still closes the page
            // afterwards.
            ASSERT_GE(prazan, 1);
            vozacdijaloga::Izaberi(d, 17000, prazan);
            ASSERT_EQ(1, d.m_pPodaci->m_zidovi.GetSize());
            const auto& zid = d.m_pPodaci->m_zidovi[0];
            EXPECT_EQ(CString(L"noname"), zid.m_strNaziv);
            ASSERT_EQ(1, zid.m_aObjekti.GetSize());
            // The wall filled in must name a steel that the built-in CPropis knows, not just any
            // text.
            EXPECT_TRUE(CPropis::Ugradjeni().DaLiPostojiCelik(zid.m_aObjekti[0].m_strCelikH));
            // 0.5 comes from the chosen set; 0.17 would mean that the working data was still
            // shown.
            EXPECT_NEAR(0.5, d.m_edSirinaTabele.GetValue(), 1e-12);
            EXPECT_EQ(L"%e", vozacdijaloga::Tekst(d, 17038));
            EXPECT_EQ(0, d.m_nPrikazSheme);
            // The style list keeps its selection.
            EXPECT_EQ(izabran, d.m_cbStilSheme.GetCurSel());
            EXPECT_EQ(L"Beta", sw::Izabrano(d.m_cbStilSheme));
        });
}

TEST_F(ArmBetZid2DlgTest, KrajNazadAndCancelEndThePageWithTheirResults)
{
    // Kraj and Nazad both end with IDOK, so only the page's own result tells them apart. Cancel
    // and Escape must agree in both values.
    const struct
    {
        const char* kako;
        std::function<void(D&)> korak;
        INT_PTR modal;
        int rezultat;
    } slucajevi[] = {
        {"Kraj", [](D& d) { vozacdijaloga::Klik(d, D::kKraj); }, IDOK, D::erKraj},
        {"Nazad", [](D& d) { vozacdijaloga::Klik(d, D::kNazad); }, IDOK, D::erNazad},
        {"Cancel", [](D& d) { vozacdijaloga::Klik(d, IDCANCEL); }, IDCANCEL, D::erOdustani},
        {"Escape", [](D& d) { ui::CancelAsByEscape(d); }, IDCANCEL, D::erOdustani},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.kako);
        // Pokreni must come first, as it refreshes m_nRezultat for the next check. Each case opens
        // a new page over the same set.
        EXPECT_EQ(s.modal, Pokreni(s.korak));
        EXPECT_EQ(s.rezultat, m_nRezultat);
    }
}
} // namespace ArmBetZid2DlgTests
