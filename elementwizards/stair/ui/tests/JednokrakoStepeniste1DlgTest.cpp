// The stair's geometry page driven as a user would: the title, the way out by each button with
// its code, the picks applied on the next opening (cancelled ones not), the edits that call their
// setters only for a changed value and the three that always do, the strengthening shown both
// ways, "Napred" fitting the bars to the new geometry and the view mode kept between pages.
#include "elementwizards/stair/ui/JednokrakoStepeniste1Dlg.h"
#include "elementwizards/stair/ui/tests/StraniceStepenistaFixture.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace JednokrakoStepeniste1DlgTests
{
namespace
{
using Dlg = CJednokrakoStepeniste1Dlg;
using strana_wizarda::Unesi;
using vozacdijaloga::Klik;

class JednokrakoStepeniste1DlgTest : public StraniceStepenistaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StraniceStepenistaFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(PostaviJedinice(0.01, 1));
    }
};

TEST_F(JednokrakoStepeniste1DlgTest, TheTitleAndEveryWayOutWithItsCode)
{
    struct Slucaj
    {
        int dugme;
        int kod;
    };
    // Each pick button by the field it measures, then the two plain ways out.
    const Slucaj slucajevi[] = {
        {26152, 2},  {26123, 3}, {2089, 4},   {26155, 5},        {26126, 6},    {26134, 7},
        {26124, 8},  {26159, 9}, {26132, 10}, {26161, 11},       {2090, 12},    {2091, 13},
        {26125, 14}, {2092, 15}, {2093, 16},  {Dlg::kNapred, 0}, {IDCANCEL, 1},
    };
    const std::wstring naslov = L"Jednokrako stepeniste - geometrijski podaci (" +
                                std::wstring(NazivPropisa().GetString()) + L") - (1/5)";
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.dugme);
        if (s.kod >= 2)
        {
            EXPECT_EQ(s.dugme, Dlg::DugmeMerenja(s.kod));
        }
        Dlg dlg(m_skup.get());
        const int rezultat = Pokreni<Dlg>(dlg,
                                          [&](Dlg& d)
                                          {
                                              EXPECT_EQ(naslov, Naslov(d));
                                              // Page 1 has no way back.
                                              EXPECT_EQ(nullptr, d.GetDlgItem(Dlg::kNazad));
                                              Klik(d, s.dugme);
                                          });
        EXPECT_EQ(s.kod, rezultat);
    }
    // Enter in an edit goes to the hidden default button and keeps the page open.
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     Klik(d, Dlg::kPodrazumevano);
                     EXPECT_FALSE(d.IsEnded());
                     Klik(d, IDCANCEL);
                 });
}

TEST_F(JednokrakoStepeniste1DlgTest, APickIsAppliedInMetresOnTheNextOpening)
{
    struct Slucaj
    {
        const char* gde;
        int kod;
        double izmereno; // drawing units (cm)
        double CWizardJednokrakoStepeniste::*polje;
        double ocekivano;
    };
    const Slucaj slucajevi[] = {
        {"height", 2, 90, &CWizardJednokrakoStepeniste::m_dVisina, 0.9},
        {"width", 5, 150, &CWizardJednokrakoStepeniste::m_dSirina, 1.5},
        // A width below 0.1 is refused: the data stays.
        {"width refused", 5, 5, &CWizardJednokrakoStepeniste::m_dSirina, 1.2},
        {"step cladding of 0", 10, 0, &CWizardJednokrakoStepeniste::m_dOblogaStepenika, 0},
        {"upper landing", 14, 95, &CWizardJednokrakoStepeniste::m_dDuzinaGornjegPodesta, 0.95},
        // A cancelled pick leaves code 1, which applies nothing.
        {"cancelled", 1, 90, &CWizardJednokrakoStepeniste::m_dVisina, 0.75},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.gde);
        Podaci().SetFabrickeVrednosti();
        Dlg dlg(m_skup.get());
        dlg.m_nRezultat = s.kod;
        dlg.m_dUnetaDuzina = s.izmereno;
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         EXPECT_NEAR(s.ocekivano, Podaci().*s.polje, 1e-12);
                         Klik(d, IDCANCEL);
                     });
    }
    // Two picks in a row on one page object: each applied when the page shows again.
    Podaci().SetFabrickeVrednosti();
    Dlg dlg(m_skup.get());
    EXPECT_EQ(4, Pokreni<Dlg>(dlg, [&](Dlg& d) { Klik(d, 2089); }));
    dlg.m_dUnetaDuzina = 18;
    EXPECT_EQ(13, Pokreni<Dlg>(dlg, [&](Dlg& d) { Klik(d, 2091); }));
    EXPECT_NEAR(0.18, Podaci().m_dDebljinaPloce, 1e-12);
    dlg.m_dUnetaDuzina = 3;
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     EXPECT_NEAR(0.03, Podaci().m_dOblogaDonjegPodesta, 1e-12);
                     EXPECT_NEAR(0.18, Vrednost(d, Dlg::kDebljinaPloce), 1e-12);
                     Klik(d, IDCANCEL);
                 });
    // The zero-length picks of the page: the claddings and the strengthening.
    std::vector<int> nula;
    for (int kod = 0; kod <= 17; ++kod)
        if (Dlg::NulaDozvoljena(kod)) nula.push_back(kod);
    EXPECT_EQ((std::vector<int>{6, 7, 10, 13, 16}), nula);
}

TEST_F(JednokrakoStepeniste1DlgTest, OnlyChangedValuesReachTheirSettersSaveTheWidthAndTheStrengthening)
{
    // The data changed behind the page's back: a setter that runs refills every edit, so the
    // slab edit tells whether one ran.
    struct Slucaj
    {
        const char* gde;
        int id;
        bool zove;
    };
    const Slucaj slucajevi[] = {
        {"height", Dlg::kVisina, false},
        {"length", Dlg::kDuzina, false},
        {"step height", Dlg::kVisinaStepenika, false},
        {"upper cladding", Dlg::kOblogaGornjeg, false},
        {"width", Dlg::kSirina, true},
        {"strengthening", Dlg::kOjacanje, true},
        {"its extent", Dlg::kOjacanjePoNagibu, true},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.gde);
        Podaci().SetFabrickeVrednosti();
        Dlg dlg(m_skup.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         const double staro = Vrednost(d, s.id);
                         Podaci().m_dDebljinaPloce = 0.25;
                         Unesi(d, s.id, staro, Dlg::kDebljinaPloce);
                         EXPECT_NEAR(s.zove ? 0.25 : 0.2, Vrednost(d, Dlg::kDebljinaPloce), 1e-12);
                         Klik(d, IDCANCEL);
                     });
    }
    // The step count likewise by its integer.
    Podaci().SetFabrickeVrednosti();
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     Podaci().m_dDebljinaPloce = 0.25;
                     vozacdijaloga::Kucaj(d, Dlg::kBrojStepenika, L"5", Dlg::kVisina);
                     EXPECT_NEAR(0.2, Vrednost(d, Dlg::kDebljinaPloce), 1e-12);
                     vozacdijaloga::Kucaj(d, Dlg::kBrojStepenika, L"6", Dlg::kVisina);
                     // The count recomputes the step height from the stair's height.
                     EXPECT_NEAR(0.75 / 6, Vrednost(d, Dlg::kVisinaStepenika), 1e-12);
                     EXPECT_NEAR(0.25, Vrednost(d, Dlg::kDebljinaPloce), 1e-12);
                     Klik(d, IDCANCEL);
                 });
}

TEST_F(JednokrakoStepeniste1DlgTest, TypedValuesAreCheckedAndShownAgain)
{
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     CWizardJednokrakoStepeniste& p = Podaci();
                     // Below the edit's range the width is raised to 0.2 and then taken.
                     Unesi(d, Dlg::kSirina, 0.05, Dlg::kVisina);
                     EXPECT_NEAR(0.2, p.m_dSirina, 1e-12);
                     EXPECT_NEAR(0.2, Vrednost(d, Dlg::kSirina), 1e-12);
                     // The strengthening and its horizontal extent follow each other through
                     // the flight's gradient (0.15 / 0.3).
                     Unesi(d, Dlg::kOjacanjePoNagibu, 0.2, Dlg::kVisina);
                     EXPECT_NEAR(0.1, p.m_dOjacanjeDonjegPodesta, 1e-12);
                     EXPECT_NEAR(0.1, Vrednost(d, Dlg::kOjacanje), 1e-12);
                     Unesi(d, Dlg::kOjacanje, 0.12, Dlg::kVisina);
                     EXPECT_NEAR(0.24, Vrednost(d, Dlg::kOjacanjePoNagibu), 1e-12);
                     // A strengthening above the upper landing's underside is refused and the
                     // stored one shown again.
                     Unesi(d, Dlg::kOjacanje, 5, Dlg::kVisina);
                     EXPECT_NEAR(0.12, p.m_dOjacanjeDonjegPodesta, 1e-12);
                     EXPECT_NEAR(0.12, Vrednost(d, Dlg::kOjacanje), 1e-12);
                     // The direction box goes straight into the data.
                     Klik(d, Dlg::kSlevaNadesno);
                     EXPECT_EQ(0, p.m_bSlevaNadesno);
                     Klik(d, IDCANCEL);
                 });
}

TEST_F(JednokrakoStepeniste1DlgTest, NapredFitsTheBarsToTheNewGeometry)
{
    // Flight lengths that no longer fit, as after a shortened flight.
    for (int i = 0; i < CWizardJednokrakoStepeniste::kBrojGrupa; ++i)
        Podaci().m_dDuzinaUStepenistu[i] = 40;
    CWizardJednokrakoStepeniste ocekivano = Podaci();
    ocekivano.PrimeniOgranicenja();
    ASSERT_LT(ocekivano.m_dDuzinaUStepenistu[2], 40);
    Dlg otkazana(m_skup.get());
    EXPECT_EQ(1, Pokreni<Dlg>(otkazana, [&](Dlg& d) { Klik(d, IDCANCEL); }));
    EXPECT_EQ(40, Podaci().m_dDuzinaUStepenistu[2]);
    Dlg dlg(m_skup.get());
    EXPECT_EQ(0, Pokreni<Dlg>(dlg, [&](Dlg& d) { Klik(d, Dlg::kNapred); }));
    for (int i = 0; i < CWizardJednokrakoStepeniste::kBrojGrupa; ++i)
        EXPECT_EQ(ocekivano.m_dDuzinaUStepenistu[i], Podaci().m_dDuzinaUStepenistu[i]) << i;
}

TEST_F(JednokrakoStepeniste1DlgTest, TheViewModeCarriesOverToTheNextPages)
{
    gnNacinPrikazaStepenista = 0;
    Dlg prva(m_skup.get());
    Pokreni<Dlg>(prva,
                 [&](Dlg& d)
                 {
                     auto& kombo = *static_cast<CComboBox*>(d.GetDlgItem(Dlg::kNacinPrikaza));
                     EXPECT_EQ((std::vector<std::wstring>{L"Prikaz tipskog stepenista sa kotama",
                                                          L"Prikaz zadatog stepenista"}),
                               strana_wizarda::Stavke(kombo));
                     EXPECT_EQ(0, kombo.GetCurSel());
                     vozacdijaloga::Izaberi(d, Dlg::kNacinPrikaza, 1);
                     Klik(d, Dlg::kNapred);
                 });
    EXPECT_EQ(1, gnNacinPrikazaStepenista);
    Dlg druga(m_skup.get());
    Pokreni<Dlg>(druga,
                 [&](Dlg& d)
                 {
                     EXPECT_EQ(1, static_cast<CComboBox*>(d.GetDlgItem(Dlg::kNacinPrikaza))->GetCurSel());
                     const std::filesystem::path png =
                         std::filesystem::path(STV_BIN_DIR) / "elementwizards_stair_page_1.png";
                     ui::test::Pump();
                     EXPECT_TRUE(ui::test::SavePng(d.m_hWnd, png.string()));
                     Klik(d, IDCANCEL);
                 });
}
TEST_F(JednokrakoStepeniste1DlgTest, ANamedSetChosenRefillsThePage)
{
    Podaci().SetVisinaStepenista(0.9);
    ASSERT_TRUE(m_skup->ArrayAdd(L"Visoko"));
    Podaci().SetFabrickeVrednosti();
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     EXPECT_NEAR(0.75, Vrednost(d, Dlg::kVisina), 1e-12);
                     auto& kombo = *static_cast<CComboBox*>(d.GetDlgItem(Dlg::kSkupovi));
                     const int i = kombo.FindStringExact(-1, L"Visoko");
                     ASSERT_GE(i, 0);
                     vozacdijaloga::Izaberi(d, Dlg::kSkupovi, i);
                     EXPECT_NEAR(0.9, Podaci().m_dVisina, 1e-12);
                     EXPECT_NEAR(0.9, Vrednost(d, Dlg::kVisina), 1e-12);
                     EXPECT_NEAR(0.18, Vrednost(d, Dlg::kVisinaStepenika), 1e-12);
                     Klik(d, IDCANCEL);
                 });
}
} // namespace
} // namespace JednokrakoStepeniste1DlgTests
