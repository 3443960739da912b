// The dimension-line, dimension-text, series-line and symbol child dialogs of "Parametri", worked
// through Param: values typed in their shown units stored in the record of the page, the arrow
// angle that only arrows have, the additional mark and the dimension line given to several
// kinds, the controls each text page shows, and the thread, coupler and layer records.
#include "ParametriFixture.h"

#include "settings/ConfigSet.h"

#include <cmath>
#include <numbers>

namespace DlgKoteISimboliTests
{
using namespace parametri;
namespace
{
// Items of the tree, counted from the top.
constexpr int kItemSipkaKotna = 2, kItemSipkaTekst = 3, kItemNavoj = 5, kItemSloj = 9, kItemOsnovaLinija = 13,
              kItemOsnovaVeza = 15, kItemOsnovaKotna = 16, kItemOsnovaTekst = 17, kItemOsnovaRiblja = 18,
              kItemPoduzniTekst = 24, kItemPoprecniTekst = 30, kItemPresekTekst = 35, kItemMrezaKotna = 38,
              kItemMrezaTekst = 39, kItemIzvoriste = 41, kItemOdrediste = 42, kItemMontArmKotna = 50;

using FPolje = double& (*)(CEntityPropertyDataSet&);

// The text typed into the edit, then the focus moved on.
void Upisi(CWnd& d, int id, const std::wstring& tekst)
{
    // The edit is emptied first because its shown text, such as "5.0 mm", would otherwise be mixed
    // with the typed characters. With an empty tekst this step alone leaves the edit blank, as the
    // mesh separator case uses it.
    Red(d, L"set " + std::to_wstring(id) + L" \"\"");
    Red(d, L"type " + std::to_wstring(id) + L" \"" + tekst + L"\"");
    // Leaving the edit ends the entry while the page is still up. Tests about an entry still
    // pending at a page change send the set and type steps themselves and leave this one out.
    Red(d, L"key tab");
}
} // namespace

// Each edit shows its unit and stores its value in the record's unit; an entry outside the range
// is refused and the value stays.
TEST_F(ParametriTest, EditsStoreTheirValueInTheRecordsUnit)
{
    // Angles are typed in degrees and stored in radians, so 45 becomes pi/4. Sizes are typed in
    // millimetres and stored in metres, so 2.5 becomes 0.0025. Relative values are typed in
    // percent and stored as a factor, so 150 becomes 1.5. A number past a limit is expected to
    // give that limit: 91 gives pi/2, 10.5 gives 0.01 and 70 gives 0.8. Text that is no number
    // leaves 0.002.
    const struct
    {
        const char* ime;
        // Control ids are reused between pages, so an id means something only together with its
        // item: 17017 is the arrow angle on a dimension-line page, the end stop size on the series
        // line and the dot size on the fishbone.
        int item, edit;
        const wchar_t* upisano;
        // A plain function pointer is enough because the lambdas in the table capture nothing. It
        // takes a non-const set, which is why the check below goes through getW.
        FPolje polje;
        double sacuvano;
    } slucajevi[] = {
        {"arrow angle", kItemSipkaKotna, 17017, L"45",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_KotnaLinija.m_dUgaoStrelice; },
         std::numbers::pi / 4},
        {"angle of 90", kItemSipkaKotna, 17017, L"90",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_KotnaLinija.m_dUgaoStrelice; },
         std::numbers::pi / 2},
        {"angle above 90 held at 90", kItemSipkaKotna, 17017, L"91",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_KotnaLinija.m_dUgaoStrelice; },
         std::numbers::pi / 2},
        {"symbol size", kItemSipkaKotna, 17015, L"2.5",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_KotnaLinija.m_dVelicinaSimbola; },
         0.0025},
        {"size of 0.1", kItemMrezaKotna, 17019, L"0.1",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Mreza.m_KotnaLinija.m_dZazor; }, 0.0001},
        {"size above 10 held at 10", kItemSipkaKotna, 17015, L"10.5",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_KotnaLinija.m_dVelicinaSimbola; },
         0.01},
        {"not a number", kItemSipkaKotna, 17015, L"x",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_KotnaLinija.m_dVelicinaSimbola; },
         0.002},
        {"relative size", kItemSipkaTekst, 17030, L"150",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_TekstKote.m_dRelVelicinaSimbola; },
         1.5},
        {"relative size below 80 held at 80", kItemSipkaTekst, 17030, L"70",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_TekstKote.m_dRelVelicinaSimbola; },
         0.8},
        {"small mark", kItemSipkaTekst, 17036, L"10",
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_Sipka.m_TekstKote.m_dRelVelicinaMalogSimbola; },
         0.1},
        {"mark spacing", kItemOsnovaTekst, 17068, L"400",
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SerijaUOsnovi.m_TekstKote.m_dRelRazmakSimbola; },
         4},
        {"end stop", kItemOsnovaLinija, 17017, L"6",
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SerijaUOsnovi.m_LinijaSerije.m_dVelicinaGranicnika; },
         0.006},
        {"fishbone dots", kItemOsnovaRiblja, 17017, L"0.5",
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SerijaUOsnovi.m_RibljaKost.m_dVelicinaTackica; },
         0.0005},
        {"fishbone symbol", kItemOsnovaRiblja, 17030, L"3",
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SerijaUOsnovi.m_RibljaKost.m_dVelicinaSimbola; },
         0.003},
        {"link symbol", kItemOsnovaVeza, 17015, L"1",
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SerijaUOsnovi.m_VezaSipkeISerije.m_dVelicinaSimbola; },
         0.001},
        {"section end height", kItemIzvoriste, 17030, L"3",
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SimbolPreseka.m_Izvoriste.m_Zavrsetak.m_dVisina; },
         0.003},
        {"section line density", kItemIzvoriste, 17036, L"200",
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SimbolPreseka.m_Izvoriste.m_Linija.m_dRelGustina; },
         2},
        {"coupler width", kItemNavoj + 1, 17033, L"4",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_SimbolNavojaSpojnice[1].m_dSirina; },
         0.004},
        {"layer mark height", kItemSloj, 17030, L"2",
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_SimbolSloja.m_dVisina; }, 0.002},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        // Restoring the settings for each row keeps the rows independent; the row expecting 0.002
        // would otherwise find the size stored by an earlier row.
        gEntDrawSett = m_bio;
        // The current set is chosen after the assignment, so the choice applies to the restored
        // settings and getW below works on that set.
        gEntDrawSett.SetCurrent(-1);
        // Kind 2 is an arrow kind. Without it the rows that type into the angle edit could meet a
        // disabled control. The other rows do not depend on it.
        gEntDrawSett.getW().m_Sipka.m_KotnaLinija.m_nTipSimbola = 2;
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                Red(d, L"item 17003 " + std::to_wstring(c.item));
                Upisi(d, c.edit, c.upisano);
                Red(d, L"ok");
            });
        // The tolerance absorbs the rounding of the unit conversion; it is far below the smallest
        // expected value, 0.0001.
        EXPECT_NEAR(c.sacuvano, c.polje(gEntDrawSett.getW()), 1e-12);
        // A scripted step that failed ends the whole test with its message, since the values of
        // later rows would then say little about the dialog.
        ASSERT_FALSE(host::Input().Failed())
            << std::string(host::Input().Failure().begin(), host::Input().Failure().end());
    }
}

// "Ugao strelice" is there only for the arrow kinds 2 to 7: at the bind, and at once when a
// kind is chosen.
TEST_F(ParametriTest, TheArrowAngleOnlyForArrows)
{
    // The kinds sit on both sides of each edge of the range: 1 and 2 at the lower, 7 and 8 at the
    // upper, with 0 and 20 further out.
    const struct
    {
        int tip;
        bool ugao;
    } slucajevi[] = {{0, false}, {1, false}, {2, true}, {7, true}, {8, false}, {20, false}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.tip);
        // The settings are not restored between rows. The kind is the only field this test changes
        // through the page, and it is written anew before the dialog opens.
        gEntDrawSett.getW().m_Mreza.m_KotnaLinija.m_nTipSimbola = c.tip;
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                Red(d, L"item 17003 " + std::to_wstring(kItemMrezaKotna));
                EXPECT_EQ(c.ugao, Omogucena(d, 17017));
                // Control 17016 has to follow the angle edit in both states, so the pair is
                // checked together before and after the choice.
                EXPECT_EQ(c.ugao, Omogucena(d, 17016));
                // The answer is queued before the click that opens the menu. It picks a kind from
                // the other side of the range: starting at 7 it chooses 8 and the angle must go
                // off, starting at 1 it chooses 2 and the angle must come on.
                Odgovori(c.ugao ? L"menu 8" : L"menu 2");
                Red(d, L"click 17012");
                // This is checked before "ok" and without changing page, so the controls must
                // react to the choice itself and not to a new bind.
                EXPECT_EQ(!c.ugao, Omogucena(d, 17017));
                EXPECT_EQ(!c.ugao, Omogucena(d, 17016));
                Red(d, L"ok");
            });
        EXPECT_EQ(c.ugao ? 8 : 2, gEntDrawSett.getR().m_Mreza.m_KotnaLinija.m_nTipSimbola);
    }
}

// The cross section's dimension line: its colour button stores into the cross-section record;
// the gap, neither shown nor editable, keeps its value.
TEST_F(ParametriTest, TheCrossSectionsDimensionLineEditsItsColourOnly)
{
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            // The dimension-line item stands directly above the text item of the same kind, so
            // this is item 34.
            Red(d, L"item 17003 " + std::to_wstring(kItemPresekTekst - 1));
            // Comparing the whole list also proves that no other child dialog stays visible beside
            // this one.
            EXPECT_EQ((std::vector<UINT>{sp::kDlgKotnaLinijaPoprPresek}), VidljiviDijalozi(d));
            EXPECT_TRUE(Vidljiva(d, 17007));
            EXPECT_EQ(L"Boja", Tekst(d, 17008));
            // On the other dimension-line pages 17019 is the gap edit. Here it must be hidden, as
            // the page offers the colour only.
            EXPECT_FALSE(Vidljiva(d, 17019));
            EXPECT_FALSE(Vidljiva(d, 17130));
            Odgovori(L"color 4");
            Red(d, L"click 17007");
            Red(d, L"ok");
        });
    const epgPoprecniPresekKotnaLinijaBoja& k = gEntDrawSett.getR().m_PoprecniPresek.m_KotnaLinija;
    EXPECT_EQ(4, k.m_nBoja);
    // An exact comparison suits a value that should not have been touched: a round trip through
    // the hidden edit has no business here.
    EXPECT_EQ(0.005, k.m_dZazor);
    // The bar's colour still being 7 shows that the click did not write into the bar's dimension
    // line.
    EXPECT_EQ(7, gEntDrawSett.getR().m_Sipka.m_KotnaLinija.m_nBoja);
}

// Each text page shows the controls of its kind.
TEST_F(ParametriTest, EachTextPageShowsItsOwnControls)
{
    const struct
    {
        int item;
        bool maliSimbol, razmak, dodatnaOznaka, separator;
    } strane[] = {
        {kItemSipkaTekst, true, true, true, false},     {kItemOsnovaTekst, false, true, false, false},
        {kItemPoduzniTekst, false, true, false, false}, {kItemPoprecniTekst, false, true, false, false},
        {kItemPresekTekst, false, true, false, false},  {kItemMrezaTekst, false, true, true, true},
    };
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            // Each page after the bar text page, so that every switch shows the kind's own.
            for (int krug = 0; krug < 2; ++krug)
                for (const auto& s : strane)
                {
                    // The second round reaches the bar page from the mesh page. There 17036 and
                    // 17132 behave differently: 17036 was hidden and must come back, 17132 stays,
                    // and the separator 17071 must disappear. A page that only hides controls and
                    // never shows them again would pass the first round and fail here.
                    SCOPED_TRACE(s.item);
                    Red(d, L"item 17003 " + std::to_wstring(s.item));
                    EXPECT_EQ(s.maliSimbol, Vidljiva(d, 17036));
                    EXPECT_EQ(s.maliSimbol, Vidljiva(d, 17111));
                    EXPECT_EQ(s.razmak, Vidljiva(d, 17068));
                    EXPECT_EQ(s.razmak, Vidljiva(d, 17108));
                    EXPECT_EQ(s.dodatnaOznaka, Vidljiva(d, 17132));
                    EXPECT_EQ(s.dodatnaOznaka, Vidljiva(d, 17109));
                    EXPECT_EQ(s.separator, Vidljiva(d, 17071));
                    EXPECT_EQ(L"Format pozicije", Tekst(d, 17069));
                }
            // Nothing was edited, so the dialog is left without storing.
            Red(d, L"cancel");
        });
}

// "Iza" on the bar text page puts the additional mark after the number in the six texts of the
// bar kinds; on the mesh text page in the mesh text only.
TEST_F(ParametriTest, TheAdditionalMarkGoesToItsKinds)
{
    // Reads the marks in a fixed order: bar, the three series, cross section, constructive
    // reinforcement and, last, mesh. The expected vectors below rely on that order. It reads the
    // global settings on each call, so it can be used while the dialog is open.
    auto nacini = []
    {
        const CEntityPropertyDataSet& s = gEntDrawSett.getR();
        std::vector<int> n;
        for (const epgTekstKote* t :
             {&s.m_Sipka.m_TekstKote, &s.m_SerijaUOsnovi.m_TekstKote, &s.m_SerijaUPoduznomPreseku.m_TekstKote,
              &s.m_SerijaUPoprecnomPreseku.m_TekstKote, &s.m_PoprecniPresek.m_TekstKote,
              &s.m_MontArm.m_TekstKote, &s.m_Mreza.m_TekstKote})
            n.push_back(int(t->m_FormatPozicije.m_eDodatnaOznaka));
        return n;
    };
    gEntDrawSett.SetCurrent(-1);
    // These are copies, not references, because the flags compared at the end must be those from
    // before the dialog ran.
    const epgFormatPozicije pre = gEntDrawSett.getR().m_Mreza.m_TekstKote.m_FormatPozicije;
    const epgFormatPozicije bar = gEntDrawSett.getR().m_Sipka.m_TekstKote.m_FormatPozicije;
    // The two texts whose pages are used start from edoNema, so a mark found there later was put
    // there by the dialog.
    for (epgTekstKote* t :
         {&gEntDrawSett.getW().m_Sipka.m_TekstKote, &gEntDrawSett.getW().m_Mreza.m_TekstKote})
        t->m_FormatPozicije.m_eDodatnaOznaka = epgFormatPozicije::edoNema;
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 " + std::to_wstring(kItemSipkaTekst));
            Red(d, L"item 17132 \"Iza\"");
            // "Iza" is stored as 2 and edoNema as 0. The vector is read before "ok", so the choice
            // must reach all six texts at once while the mesh, last in the list, keeps 0.
            EXPECT_EQ((std::vector<int>{2, 2, 2, 2, 2, 2, 0}), nacini());
            Red(d, L"item 17003 " + std::to_wstring(kItemMrezaTekst));
            // Here the list entry is chosen by its index, which equals the stored value: entry 3
            // changes the last number only, and the six before it keep their 2.
            Red(d, L"item 17132 3");
            EXPECT_EQ((std::vector<int>{2, 2, 2, 2, 2, 2, 3}), nacini());
            // The mesh page's separator cleared, its cutting index switched off.
            Upisi(d, 17071, L"");
            // Each of these two buttons is clicked once, so its flag ends as the opposite of what
            // it was, whatever the start. That is why the checks compare with the negated copies
            // and not with fixed values.
            Red(d, L"click 17073");
            Red(d, L"click 17070");
            Red(d, L"ok");
        });
    const epgFormatPozicije& f = gEntDrawSett.getR().m_Mreza.m_TekstKote.m_FormatPozicije;
    EXPECT_EQ(L"", std::wstring(f.m_strSeparator.GetString()));
    EXPECT_EQ(!pre.m_bPrikazIndeksaSecenja, f.m_bPrikazIndeksaSecenja);
    EXPECT_EQ(!pre.m_bRimskiBrojevi, f.m_bRimskiBrojevi);
    // Unlike the additional mark on the bar page, a format flag changed on the mesh page must not
    // reach the bar's format.
    EXPECT_EQ(bar.m_bRimskiBrojevi,
              gEntDrawSett.getR().m_Sipka.m_TekstKote.m_FormatPozicije.m_bRimskiBrojevi);
}

// Yes to "Dodeliti podesavanje svim entitetima" gives the shown dimension line to the bars, the
// three series and the meshes, never to the constructive reinforcement nor the cross section;
// No changes nothing.
TEST_F(ParametriTest, TheDimensionLineGivenToFiveKinds)
{
    // Entries 0 to 4 are the kinds that may receive the line: bar, three series, mesh. Entry 5 is
    // the constructive reinforcement and entry 6 the cross section; the loop bounds and indexes
    // below depend on this order.
    auto linije = []
    {
        const CEntityPropertyDataSet& s = gEntDrawSett.getR();
        std::vector<std::pair<int, double>> l;
        for (const epgKotnaLinija* k :
             {&s.m_Sipka.m_KotnaLinija, &s.m_SerijaUOsnovi.m_KotnaLinija,
              &s.m_SerijaUPoduznomPreseku.m_KotnaLinija, &s.m_SerijaUPoprecnomPreseku.m_KotnaLinija,
              &s.m_Mreza.m_KotnaLinija, &s.m_MontArm.m_KotnaLinija})
            l.push_back({k->m_nBoja, k->m_dZazor});
        // The cross section has its own record type for the dimension line, so it is added apart
        // from the pointer list.
        l.push_back({s.m_PoprecniPresek.m_KotnaLinija.m_nBoja, s.m_PoprecniPresek.m_KotnaLinija.m_dZazor});
        return l;
    };
    // The colour and gap that the receiving kinds and the cross section are expected to have
    // before anything is given to them.
    const std::pair<int, double> bilo{7, 0.005};
    for (const wchar_t* odgovor : {L"msgbox no", L"msgbox yes"})
    {
        const bool da = std::wstring(odgovor) == L"msgbox yes";
        SCOPED_TRACE(da);
        gEntDrawSett = m_bio;
        gEntDrawSett.SetCurrent(-1);
        // The reference is taken only after the assignment and the choice of the current set, so
        // that it points into the set the dialog will show.
        epgKotnaLinija& montArm = gEntDrawSett.getW().m_MontArm.m_KotnaLinija;
        // All three values differ from the usual ones (colour 7, gap 0.005), so a copied line can
        // be told from an untouched one.
        montArm.m_nBoja = 3;
        montArm.m_dZazor = 0.007;
        montArm.m_nTipSimbola = 5;
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                Red(d, L"item 17003 " + std::to_wstring(kItemMontArmKotna));
                // The answer must be waiting before the click, because the click raises the
                // message box.
                Odgovori(odgovor);
                Red(d, L"click 17034");
                Red(d, L"ok");
            });
        const std::pair<int, double> nova{3, 0.007};
        const auto l = linije();
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(da ? nova : bilo, l[i]) << i;
        // The source keeps its own values under both answers, and the cross section below keeps
        // the old ones even after Yes.
        EXPECT_EQ(nova, l[5]);
        EXPECT_EQ(bilo, l[6]);
        // The symbol kind is checked as a third field, to show that more of the line travels than
        // colour and gap. After No it must equal the kind in the starting settings.
        EXPECT_EQ(da ? 5 : m_bio.getR().m_Mreza.m_KotnaLinija.m_nTipSimbola,
                  gEntDrawSett.getR().m_Mreza.m_KotnaLinija.m_nTipSimbola);
    }
    // From the bar page the constructive reinforcement keeps its own.
    gEntDrawSett = m_bio;
    gEntDrawSett.getW().m_Sipka.m_KotnaLinija.m_nBoja = 4;
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 " + std::to_wstring(kItemSipkaKotna));
            Odgovori(L"msgbox yes");
            Red(d, L"click 17034");
            Red(d, L"ok");
        });
    // Colour 4 from the bar reaches the mesh, while the constructive reinforcement stays at 7. It
    // is therefore a possible source of the line but not a receiver.
    EXPECT_EQ(4, gEntDrawSett.getR().m_Mreza.m_KotnaLinija.m_nBoja);
    EXPECT_EQ(7, gEntDrawSett.getR().m_MontArm.m_KotnaLinija.m_nBoja);
    // The messages add up over the whole test: one for No, one for Yes and one from the bar page.
    // The count is asserted first because the lines below index into the list.
    ASSERT_EQ(3u, m_vozac.poruke.size());
    EXPECT_EQ(L"Dodeliti podesavanje svim entitetima", m_vozac.poruke[0].first);
    EXPECT_EQ(L"Upozorenje", m_vozac.poruke[0].second);
}

// The dimension-line pages of two kinds share one dialog: each shows its own values, and a value
// being typed when the page changes goes into the page it was typed on.
TEST_F(ParametriTest, ADimensionLineTypedIntoTheKindItWasTypedOn)
{
    // A gap different from the bar's 0.005 makes the two pages distinguishable: they show "5.0 mm"
    // and "8.0 mm".
    gEntDrawSett.getW().m_SerijaUOsnovi.m_KotnaLinija.m_dZazor = 0.008;
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 " + std::to_wstring(kItemSipkaKotna));
            EXPECT_EQ(L"5.0 mm", Tekst(d, 17019));
            // The window handle is kept to prove below that the second page uses the very same
            // edit and not a new one. A pending entry could therefore end up in the wrong record.
            HWND bar = Kontrola(d.m_hWnd, 17019);
            // No tab key follows the typing, so the entry is still pending when the tree item
            // changes.
            Red(d, L"set 17019 \"\"");
            Red(d, L"type 17019 \"3\"");
            Red(d, L"item 17003 " + std::to_wstring(kItemOsnovaKotna));
            EXPECT_EQ(bar, Kontrola(d.m_hWnd, 17019));
            // The edit must show the new kind's gap, not the 3 just typed. The pending entry has
            // to be stored in the old record before the new one is bound; in the reverse order the
            // 3 would land in the series or be lost.
            EXPECT_EQ(L"8.0 mm", Tekst(d, 17019));
            Red(d, L"ok");
        });
    EXPECT_DOUBLE_EQ(0.003, gEntDrawSett.getR().m_Sipka.m_KotnaLinija.m_dZazor);
    EXPECT_DOUBLE_EQ(0.008, gEntDrawSett.getR().m_SerijaUOsnovi.m_KotnaLinija.m_dZazor);
}

// The four thread and coupler pages each bind their own record, none shows "Tip simbola"; the
// layer page's colour button waits for the own-colour flag.
TEST_F(ParametriTest, ThreadCouplerAndLayerPagesBindTheirOwnRecords)
{
    // The flag is cleared so that the layer page opens with its colour button disabled and one
    // click on 17131 switches it on.
    gEntDrawSett.getW().m_Sipka.m_SimbolSloja.m_bSopstvenaBoja = 0;
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            // Items 5 to 8 match the records 0 to 3, so the same counter serves the tree and the
            // array.
            for (int vrsta = 0; vrsta < 4; ++vrsta)
            {
                SCOPED_TRACE(vrsta);
                Red(d, L"item 17003 " + std::to_wstring(kItemNavoj + vrsta));
                EXPECT_FALSE(Vidljiva(d, 17022));
                EXPECT_FALSE(Vidljiva(d, 17021));
                // The own-colour flag is set before the colour is chosen, as the colour button may
                // depend on it.
                Red(d, L"click 17131");
                // The colours 1 to 4 are all different, so a page bound to a neighbour's record
                // would show up in the checks at the end.
                Odgovori((L"color " + std::to_wstring(vrsta + 1)).c_str());
                Red(d, L"click 17023");
            }
            Red(d, L"item 17003 " + std::to_wstring(kItemSloj));
            EXPECT_FALSE(Vidljiva(d, 17022));
            EXPECT_FALSE(Omogucena(d, 17023));
            Red(d, L"click 17131");
            EXPECT_TRUE(Omogucena(d, 17023));
            Odgovori(L"color 9");
            Red(d, L"click 17023");
            Red(d, L"ok");
        });
    CEntPrDataSet_Sipka& s = gEntDrawSett.getW().m_Sipka;
    for (int vrsta = 0; vrsta < 4; ++vrsta)
    {
        EXPECT_EQ(1, s.m_SimbolNavojaSpojnice[vrsta].m_bSopstvenaBoja) << vrsta;
        // The colour is read through the accessor and the flag through the array, so the two must
        // agree on which record an index means.
        EXPECT_EQ(vrsta + 1, s.DajSimbolNavojaSpojniceP(vrsta).m_nBoja) << vrsta;
    }
    EXPECT_EQ(1, s.m_SimbolSloja.m_bSopstvenaBoja);
    EXPECT_EQ(9, s.m_SimbolSloja.m_nBoja);
}

// The section-symbol origin and destination keep what was edited on each, a value being typed
// when the page changes included.
TEST_F(ParametriTest, TheSectionSymbolPagesKeepTheirRecords)
{
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 " + std::to_wstring(kItemIzvoriste));
            Odgovori(L"color 3");
            Red(d, L"click 17028");
            Red(d, L"set 17033 \"\"");
            Red(d, L"type 17033 \"4\"");
            // The width 4 is still pending here, without a tab key, and must go to the origin
            // although the destination page takes over.
            Red(d, L"item 17003 " + std::to_wstring(kItemOdrediste));
            Odgovori(L"color 5");
            Red(d, L"click 17023");
            // Going back to the origin binds it a second time before "ok", so values left over
            // from the destination page must not overwrite it.
            Red(d, L"item 17003 " + std::to_wstring(kItemIzvoriste));
            Red(d, L"ok");
        });
    const CEntPrDataSet_SimbolPreseka& s = gEntDrawSett.getR().m_SimbolPreseka;
    EXPECT_EQ(3, s.m_Izvoriste.m_Linija.m_nBoja);
    EXPECT_DOUBLE_EQ(0.004, s.m_Izvoriste.m_Zavrsetak.m_dSirina);
    EXPECT_EQ(5, s.m_Odrediste.m_nBojaLinije);
    // The end mark's colour must still be 7: button 17028 changes only the line's colour, and the
    // 17023 click made on the destination page must not reach the origin.
    EXPECT_EQ(7, s.m_Izvoriste.m_Zavrsetak.m_nBoja);
}

// One field on each child dialog, all in one run of Param: the settings file read back holds each.
TEST_F(ParametriTest, TheSettingsFileHoldsAFieldOfEachChildDialog)
{
    const struct
    {
        int item;
        // Each step has to start with "type " and a five-digit control id, because the loop below
        // cuts the id out of the text by position.
        std::vector<std::wstring> koraci;
        FPolje polje;
        double sacuvano;
    } slucajevi[] = {
        {kItemSipkaKotna,
         {L"type 17019 \"6\""},
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_KotnaLinija.m_dZazor; },
         0.006},
        {kItemSipkaTekst,
         {L"type 17068 \"250\""},
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_TekstKote.m_dRelRazmakSimbola; },
         2.5},
        {kItemOsnovaLinija,
         {L"type 17015 \"1.5\""},
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SerijaUOsnovi.m_LinijaSerije.m_dVelicinaSimbola; },
         0.0015},
        {kItemOsnovaVeza,
         {L"type 17015 \"4\""},
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SerijaUOsnovi.m_VezaSipkeISerije.m_dVelicinaSimbola; },
         0.004},
        {kItemOsnovaRiblja,
         {L"type 17015 \"2.5\""},
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SerijaUOsnovi.m_RibljaKost.m_dVelicinaCrtica; },
         0.0025},
        {kItemMrezaTekst,
         {L"type 17030 \"90\""},
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Mreza.m_TekstKote.m_dRelVelicinaSimbola; },
         0.9},
        {kItemIzvoriste,
         {L"type 17030 \"3.5\""},
         [](CEntityPropertyDataSet& s) -> double&
         { return s.m_SimbolPreseka.m_Izvoriste.m_Zavrsetak.m_dVisina; },
         0.0035},
        {kItemOdrediste,
         {L"type 17016 \"4\""},
         [](CEntityPropertyDataSet& s) -> double& { return s.m_SimbolPreseka.m_Odrediste.m_Font.m_dVisina; },
         0.004},
        {kItemNavoj + 3,
         {L"type 17030 \"5\""},
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_SimbolNavojaSpojnice[3].m_dVisina; },
         0.005},
        {kItemSloj,
         {L"type 17033 \"3\""},
         [](CEntityPropertyDataSet& s) -> double& { return s.m_Sipka.m_SimbolSloja.m_dSirina; },
         0.003},
    };
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            for (const auto& c : slucajevi)
            {
                Red(d, L"item 17003 " + std::to_wstring(c.item));
                for (const std::wstring& k : c.koraci)
                {
                    // The id takes characters 5 to 9: "type 17019 \"6\"" gives "17019". The edit
                    // with that id is emptied before the step types into it.
                    const std::wstring id = k.substr(5, 5);
                    Red(d, L"set " + id + L" \"\"");
                    Red(d, k);
                }
                // Moving the focus ends the last entry of the page before the next item is
                // selected or the configuration is saved.
                Red(d, L"key tab");
            }
            // The configuration is saved from the open dialog, after all pages were edited, so it
            // must gather values from pages that are no longer shown.
            SnimiKonfiguraciju(d, L"Sve strane");
            Red(d, L"ok");
        });
    // A separate settings object is loaded, so the values compared can come only from the file and
    // not from the global settings that the dialog edited.
    CEntityDrawSettings procitano(false);
    // A failed load ends the test, since comparing the fields of unloaded settings would tell
    // nothing.
    ASSERT_TRUE(procitano.Load(Fajl().wstring().c_str()));
    // The set is copied because the accessors in the table take a non-const reference.
    CEntityPropertyDataSet s = procitano.getR();
    for (const auto& c : slucajevi)
        EXPECT_NEAR(c.sacuvano, c.polje(s), 1e-12) << c.item;
}
} // namespace DlgKoteISimboliTests
