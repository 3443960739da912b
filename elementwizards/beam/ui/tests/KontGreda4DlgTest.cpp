// The display page of the beam: the slab check on entry, the slab switch by the section shapes,
// the scale text, the measured slab thickness and dimension distance in their units, the
// dimension style list and the switches that enable their controls.
#include "elementwizards/beam/ui/tests/StraniceFixture.h"
#include "elementwizards/framework/ui/FillDimStyleCombo.h"
#include "entitystore/EntityStoreUtils.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "ui/CComboBox.h"

#include <filesystem>

namespace KontGreda4DlgTests
{
namespace
{
using Dlg = CKontGreda4Dlg;

// Gives every span a height of 0.4 and the beam a slab of 0.1. That slab is below 0.95 of the
// height, 0.38, so a test that needs a wrong slab has to set one itself.
class KontGreda4DlgTest : public StraniceFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StraniceFixture::SetUp());
        for (int j = 0; j < Greda().GetBrojPolja(); ++j)
            Greda().DajPolje(j).m_dVisina = 0.4;
        Greda().m_dDebljinaPloce = 0.1;
    }
    // Adds a dimension style to the drawing; the current one stays.
    void DodajStil(const wchar_t* ime)
    {
        AcDbDimStyleTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getDimStyleTable(tabela, AcDb::kForWrite));
        // Once added, the record belongs to the database, so it is closed and not deleted. Record
        // and table are open for write until then, and both must be closed before a page reads the
        // styles.
        auto* stil = new AcDbDimStyleTableRecord;
        stil->setName(ime);
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, tabela->add(id, stil));
        stil->close();
        tabela->close();
    }
};

TEST_F(KontGreda4DlgTest, EnteringCorrectsTheSlabAndMeasuredLengthsKeepTheirUnits)
{
    struct Slucaj
    {
        const char* gde;
        double metaraPoJedinici;
        int kod;
        double izmereno;
        double debljina, odstojanje;
    };
    // Afresh the slab of 0.5 over spans of 0.4 becomes half of 0.4; a measured slab is
    // converted into metres, a measured distance stays in drawing units.
    const Slucaj slucajevi[] = {
        {"fresh", 0.01, 0, 0, 0.2, 50},       {"slab, cm", 0.01, 3, 25, 0.25, 50},
        {"slab, m", 1, 3, 0.3, 0.3, 50},      {"distance, cm", 0.01, 4, 120, 0.5, 120},
        {"distance, m", 1, 4, 1.2, 0.5, 1.2}, {"cancelled", 0.01, 1, 30, 0.5, 50},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.gde);
        // The units are set anew in each round because the same length converts differently: 25
        // becomes 0.25 m at 0.01 m per unit, while 0.3 stays 0.3 at 1 m per unit.
        ASSERT_NO_FATAL_FAILURE(PostaviJedinice(s.metaraPoJedinici, s.metaraPoJedinici == 1 ? 0 : 1));
        Greda().m_dDebljinaPloce = 0.5;
        Greda().m_dOdstojanjeKote = 50;
        Dlg dlg(m_skupovi.get());
        // Result and length are put in by hand before the page runs, in place of an earlier run
        // that ended with a measurement.
        dlg.m_nRezultat = s.kod;
        dlg.m_dIzmerenaDuzina = s.izmereno;
        Pokreni<Dlg>(dlg, [&](Dlg& d) { Klik(d, IDCANCEL); });
        EXPECT_NEAR(Greda().m_dDebljinaPloce, s.debljina, 1e-12);
        EXPECT_NEAR(Greda().m_dOdstojanjeKote, s.odstojanje, 1e-12);
    }
}

TEST_F(KontGreda4DlgTest, TheSlabEditFollowsTheSectionsAndTheShapes)
{
    struct Slucaj
    {
        int oblik;
        int preseci;
        bool ploca;
    };
    // The slab edit needs both the sections switched on and a shape other than 6. The scale
    // depends on the sections alone.
    const Slucaj slucajevi[] = {{6, 1, false}, {0, 1, true}, {0, 0, false}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.oblik << " " << s.preseci);
        for (int j = 0; j < Greda().GetBrojPolja(); ++j)
            Greda().DajPolje(j).m_nOblikUzengije = s.oblik;
        Greda().m_bPreseci = s.preseci;
        Dlg dlg(m_skupovi.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(Omogucen(d, Dlg::kDebljinaPloce), s.ploca);
                         EXPECT_EQ(Omogucen(d, Dlg::kMeriDebljinu), s.ploca);
                         EXPECT_EQ(Omogucen(d, Dlg::kRazmera), s.preseci != 0);
                         Klik(d, Dlg::kPreseci);
                         EXPECT_EQ(Greda().m_bPreseci, 1 - s.preseci);
                         // The click has flipped the switch, so the edit is now enabled exactly
                         // where the sections were off before and the shape allows it. Of the
                         // three cases that is the last one.
                         EXPECT_EQ(Omogucen(d, Dlg::kDebljinaPloce), !s.preseci && s.oblik != 6);
                         Klik(d, IDCANCEL);
                     });
    }
    // An edited slab above 0.95 of the smallest height is refused and shown back.
    Dlg dlg(m_skupovi.get());
    // Relies on what the last round left in the record, shape 0 and the sections switched on,
    // which is the state in which the slab edit is enabled.
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     // The edit is in centimetres here: 39 means 0.39, above the limit of 0.95
                     // times 0.4, which is 0.38. The old 0.1 returns as 10.00, and the 12 typed
                     // afterwards is taken as 0.12.
                     Kucaj(d, Dlg::kDebljinaPloce, L"39", Dlg::kOdstojanjeKote);
                     EXPECT_NEAR(Greda().m_dDebljinaPloce, 0.1, 1e-12);
                     EXPECT_EQ(Tekst(d, Dlg::kDebljinaPloce), L"10.00");
                     Kucaj(d, Dlg::kDebljinaPloce, L"12", Dlg::kOdstojanjeKote);
                     EXPECT_NEAR(Greda().m_dDebljinaPloce, 0.12, 1e-12);
                     Klik(d, IDCANCEL);
                 });
}

TEST_F(KontGreda4DlgTest, TheScaleIsReadFromTheStartOfItsText)
{
    struct Slucaj
    {
        const wchar_t* tekst;
        bool zatvara;
        double razmera;
    };
    // Below 0.01, above 10000 or no number keeps the page open on the scale.
    const Slucaj slucajevi[] = {
        {L"1:50", true, 1}, {L"75", true, 75},     {L"0.01", true, 0.01}, {L"10000", true, 10000},
        {L"0", false, 50},  {L"0.009", false, 50}, {L"10001", false, 50}, {L"x", false, 50},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.tekst);
        Greda().m_dRazmeraPreseka = 50;
        Dlg dlg(m_skupovi.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(IzabranTekst(d, Dlg::kRazmera), L"50");
                         // The text is replaced without leaving the control, so it is Napred that
                         // has to read and check it.
                         ui::test::ReplaceText(d.GetDlgItem(Dlg::kRazmera)->m_hWnd, s.tekst);
                         Klik(d, CStranicaKontGrede::kNapred);
                         if (!s.zatvara)
                         {
                             EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
                             EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(Dlg::kRazmera));
                             // A refused scale keeps the page open, so the test must close it
                             // itself. That is why these rounds end with result 1 and the record
                             // still holds 50.
                             Klik(d, IDCANCEL);
                         }
                     });
        EXPECT_EQ(dlg.m_nRezultat, s.zatvara ? 0 : 1);
        EXPECT_NEAR(Greda().m_dRazmeraPreseka, s.razmera, 1e-12);
    }
    // A scale that is none of the entries is shown as its text.
    Greda().m_dRazmeraPreseka = 75;
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     // No entry is selected, yet the text is there, so a scale outside the list is
                     // not lost on display.
                     EXPECT_EQ(Izabran(d, Dlg::kRazmera), -1);
                     EXPECT_EQ(Tekst(d, Dlg::kRazmera), L"75");
                     Klik(d, CStranicaKontGrede::kNazad);
                 });
    EXPECT_EQ(dlg.m_nRezultat, 2);
}

TEST_F(KontGreda4DlgTest, DimensionStylesAndTheSwitches)
{
    ASSERT_NO_FATAL_FAILURE(DodajStil(L"Kote grede"));
    // The style that the page is expected to fall back on. It is read after the new style was
    // added, which leaves the current one as it was.
    const CString tekuci = CEntityStoreUtils::GetDefaultIdStilDimenz(&m_db);
    ASSERT_FALSE(tekuci.IsEmpty());
    struct Slucaj
    {
        const wchar_t* uZapisu;
        CString ocekivan;
    };
    // A name is matched with regard to case: kote GREDE does not find Kote grede and falls back to
    // the current style, just like a name that is not in the drawing.
    const Slucaj slucajevi[] = {
        {L"Kote grede", L"Kote grede"}, {L"kote GREDE", tekuci}, {L"Nema ga", tekuci}, {L"", tekuci}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.uZapisu);
        Greda().m_strStilKote = s.uZapisu;
        Dlg dlg(m_skupovi.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(IzabranTekst(d, Dlg::kStilKote), std::wstring(s.ocekivan.GetString()));
                         Klik(d, IDCANCEL);
                     });
        // The fallback is written into the record too, even though the page was cancelled.
        EXPECT_EQ(Greda().m_strStilKote, s.ocekivan);
    }

    Greda().m_bCrtanjeOplate = Greda().m_bKotiranjeOplate = 1;
    Greda().m_bSpecifikatori = 0;
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(
        dlg,
        [&](Dlg& d)
        {
            for (int id : {(int)Dlg::kKotiranjeOplate, (int)Dlg::kStilKote, (int)Dlg::kMeriOdstojanje,
                           (int)Dlg::kOdstojanjeKote})
                EXPECT_TRUE(Omogucen(d, id)) << id;
            // Switching the formwork drawing off takes its dimensions along: their switch, the
            // style and both distance controls are disabled together.
            Klik(d, Dlg::kCrtanjeOplate);
            EXPECT_EQ(Greda().m_bCrtanjeOplate, 0);
            for (int id : {(int)Dlg::kKotiranjeOplate, (int)Dlg::kStilKote, (int)Dlg::kMeriOdstojanje,
                           (int)Dlg::kOdstojanjeKote})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            // The specifiers need the distance too.
            Klik(d, Dlg::kSpecifikatori);
            EXPECT_TRUE(Omogucen(d, Dlg::kOdstojanjeKote));
            EXPECT_FALSE(Omogucen(d, Dlg::kStilKote));
            Izaberi(d, Dlg::kMestoZaPreseke, 1);
            Izaberi(d, Dlg::kTipKotiranja, 0);
            // Possible because the specifiers have just enabled the distance again. The 80 is kept
            // in the record as typed, without conversion into metres.
            Kucaj(d, Dlg::kOdstojanjeKote, L"80", Dlg::kDebljinaPloce);
            EXPECT_TRUE(ui::test::SavePng(
                d.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / "elementwizards_greda_prikaz.png").string()));
            Klik(d, CStranicaKontGrede::kNapred);
        });
    EXPECT_EQ(dlg.m_nRezultat, 0);
    EXPECT_EQ(Greda().m_nMestoZaPreseke, 1);
    EXPECT_EQ(Greda().m_nTipKotiranjaPreseka, 0);
    EXPECT_DOUBLE_EQ(Greda().m_dOdstojanjeKote, 80);
    EXPECT_EQ(Greda().m_bSpecifikatori, 1);
}

} // namespace
} // namespace KontGreda4DlgTests
