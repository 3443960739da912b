// The mesh table pages of the format dialog: the cutting plan's identical columns and its
// switches, the two mesh schedules and the two mesh recapitulations with their per-column and
// per-table controls.
#include "report/ui/DlgFhPlanSecenjaMreze.h"
#include "report/ui/DlgFhRekapitulacijaMreze.h"
#include "report/ui/DlgFhSpecifikacijaMreze.h"
#include "report/ui/tests/StraneFormataFixture.h"
#include "testkit/SnimakProzora.h"
#include "ui/Paint.h"

namespace StraneMrezaTests
{
namespace uit = ui::test;

namespace
{
// The first column of the cutting plan as the tests make it, and a different second one.
CFormatKolone PrvaKolona()
{
    // Serves twice: it fills the tables and it is the value compared with after a column was
    // copied. The width of 0.05 matters there, since a changed column count turns it into -1.
    CFormatKolone k(ePlanSecenjaMreze);
    k.m_dSirina = 0.05;
    k.m_nBrojDecimala = 3;
    k.m_strNaslov = L"prva";
    k.m_JedinicaMere = CPersistentComplexUnit(CComplexUnit(CMeasurementUnit(0, 0)));
    return k;
}

void PostaviKolone(CFormatTabele& format, int broj)
{
    format.m_Kolone.RemoveAll();
    // The columns after the first differ in decimals, title and unit. That lets a test see whether
    // an edit replaced whole columns with the first one or changed a single value in each; with
    // equal columns both would look alike.
    for (int i = 0; i < broj; ++i)
    {
        CFormatKolone k = PrvaKolona();
        if (i > 0)
        {
            k.m_nBrojDecimala = 1;
            k.m_strNaslov = L"druga";
            k.m_JedinicaMere = CPersistentComplexUnit(CComplexUnit(CMeasurementUnit(2, 0)));
        }
        format.m_Kolone.Add(k);
    }
}

int Jedinica(const wchar_t* simbol)
{
    // Tries the units 0 to 5 of kind 0 and gives the number of the one with that symbol, or -1.
    // The tests use the result both as the unit's number and as its position in the unit list, so
    // the two must agree.
    for (int i = 0; i < 6; ++i)
        if (CComplexUnit(CMeasurementUnit(i, 0)).Symbol() == simbol) return i;
    return -1;
}

// The sample shows something other than its background.
bool PregledImaSadrzaj(CWnd& pregled)
{
    uit::Paint(pregled.m_hWnd);
    const SnimakProzora s(pregled.m_hWnd);
    CRect r;
    pregled.GetClientRect(&r);
    // Whatever is drawn in the lowest 20 rows does not count as content.
    r.bottom -= 20;
    // The background is read from the sample itself at 2, 2, so that point must be clear of the
    // table; one pixel of another colour in the rest of the area is enough for true.
    const COLORREF pozadina = s(2, 2);
    return s.Broj(pozadina, r) < r.Width() * r.Height();
}

// Moves the sample's window far away from the table, so that only a zoom to all shows it again.
void PomeriPregled(CEditWithCmndGCPreviewFormataTabele& pregled)
{
    pregled.SetGabarit(CGabarit2d(CTacka2d(100, 100), CTacka2d(100.001, 100.001)));
    uit::Paint(pregled.m_hWnd);
}

// The user clicks the column's row in the column editor of the table page.
void IzaberiKolonu(CFormatHartijeDlg& f, CDlgFhBaseIzvestaj& strana, int kolona)
{
    CExtGridCtrl& g = strana.m_FormatKolone.m_Tabela;
    // Scrolling comes before the rectangle is asked for, as a row out of view has no place to
    // click. The column number counts from 0 and the grid has one row ahead of the columns, so
    // column 2 is row 3.
    g.EnsureVisible(kolona + 1, 1);
    CRect celija;
    g.GetCellRect(kolona + 1, 1, &celija);
    CPoint centar = celija.CenterPoint();
    g.ClientToScreen(&centar);
    uit::ClickAt(centar, f.m_hWnd);
}
} // namespace

class StraneMrezaTest : public StraneFormataFixture
{
};

using D = CDlgFhPlanSecenjaMreze;

TEST_F(StraneMrezaTest, CuttingPlanColumnCountUnitAndDecimalsGoToEveryColumn)
{
    const int cm = Jedinica(L"cm"), m = Jedinica(L"m");
    ASSERT_GE(cm, 0);
    ASSERT_EQ(0, m);
    // Each row: the columns before, the control, the value, then the columns, their width, decimals
    // and unit, whether the settings are marked, and whether the sample was zoomed to all.
    const struct
    {
        // A -1 in decimale or jedinica means that the value is not compared. slobodna marks the
        // cases in which every column must become the first one with the width -1; it goes with a
        // changed count only.
        int pre;
        int id;
        int vrednost;
        int kolona;
        bool slobodna;
        int decimale;
        int jedinica;
        bool izmenjeno;
        bool zumirano;
    } slucajevi[] = {
        {3, D::kBrojKolona, 5, 5, true, 3, m, true, true},
        {5, D::kBrojKolona, 5, 5, false, -1, -1, false, false},
        {3, D::kBrojKolona, 1, 1, true, 3, m, true, true},
        {3, D::kBrojKolona, 10, 10, true, 3, m, true, true},
        {3, D::kBrojKolona, 11, 10, true, 3, m, true, true},
        {3, D::kBrojKolona, 0, 1, true, 3, m, true, true},
        {3, D::kJedinica, cm, 3, false, -1, cm, true, false},
        {3, D::kJedinica, m, 3, false, -1, -1, false, false},
        {3, D::kDecimale, 2, 3, false, 2, -1, true, false},
        {3, D::kDecimale, 3, 3, false, -1, -1, false, false},
        {3, D::kDecimale, 8, 3, false, 8, -1, true, false},
        {3, D::kDecimale, 9, 3, false, 8, -1, true, false},
    };
    // Going from 3 to 5 columns leaves five copies of "prva" with 3 decimals, so the 1 decimal of
    // the others is lost. The count is kept within 1 to 10 and the decimals at 8 at most: 11 gives
    // 10, 0 gives 1, 9 gives 8. Entering the value already shown changes nothing, even though the
    // later columns have other decimals and units.
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.pre << " " << c.id << " " << c.vrednost);
        PostaviKolone(Prozor().FormatTabele(ePlanSecenjaMreze), c.pre);
        const CFormatTabele pre = Prozor().FormatTabele(ePlanSecenjaMreze);
        Otvori('O',
               [&](CFormatHartijeDlg& f, CPageDialog& p)
               {
                   auto& strana = static_cast<D&>(p);
                   const CFormatTabele& format = f.m_ReportSettings.FormatTabele(ePlanSecenjaMreze);
                   EXPECT_EQ(std::to_wstring(c.pre), Tekst(p, D::kBrojKolona));
                   // The controls for all columns show the first column's values: its unit and 3
                   // decimals, not the 1 of the others.
                   EXPECT_EQ(m, strana.m_Kolone.m_cbJedinica.GetCurSel());
                   EXPECT_EQ(L"3", Tekst(p, D::kDecimale));
                   EXPECT_EQ(c.pre, strana.m_Pregled.GetSampleStripItemCount());
                   // The sample is first moved off the table and seen to be empty. Only then does
                   // content after the edit prove a zoom to all, which a changed count causes and
                   // a changed unit or number of decimals does not.
                   PomeriPregled(strana.m_Pregled);
                   ASSERT_FALSE(PregledImaSadrzaj(strana.m_Pregled));
                   if (c.id == D::kJedinica)
                       uit::SelectItem(p.GetDlgItem(D::kJedinica)->m_hWnd, c.vrednost);
                   else
                       Upisi(p, c.id, std::to_wstring(c.vrednost).c_str(), D::kNaslov);
                   EXPECT_EQ(c.izmenjeno, f.IsModified());
                   // An ASSERT inside this lambda leaves the lambda only; the driver then cancels
                   // the dialog and the loop goes on with the next case.
                   ASSERT_EQ(c.kolona, format.m_Kolone.GetSize());
                   EXPECT_EQ(c.kolona, strana.m_Pregled.GetSampleStripItemCount());
                   EXPECT_EQ(c.zumirano, PregledImaSadrzaj(strana.m_Pregled));
                   if (!c.izmenjeno)
                   {
                       EXPECT_TRUE(format == pre);
                       return;
                   }
                   for (int i = 0; i < format.m_Kolone.GetSize(); ++i)
                   {
                       const CFormatKolone& k = format.m_Kolone[i];
                       SCOPED_TRACE(i);
                       if (c.slobodna)
                       {
                           CFormatKolone ocekivana = PrvaKolona();
                           ocekivana.m_dSirina = -1;
                           EXPECT_TRUE(k == ocekivana);
                           EXPECT_LE(k.m_dSirina, 0);
                       }
                       if (c.decimale != -1)
                       {
                           EXPECT_EQ(c.decimale, k.m_nBrojDecimala);
                       }
                       if (c.jedinica != -1)
                       {
                           EXPECT_EQ(c.jedinica, k.m_JedinicaMere.m_Jedinica.GetUp().m_unit);
                           EXPECT_EQ(0, k.m_JedinicaMere.m_Jedinica.GetUp().m_kind);
                       }
                   }
                   if (c.id == D::kJedinica)
                   {
                       // The titles stay the columns' own.
                       EXPECT_EQ(CString(L"prva"), format.m_Kolone[0].m_strNaslov);
                       EXPECT_EQ(CString(L"druga"), format.m_Kolone[1].m_strNaslov);
                   }
               });
    }
}

TEST_F(StraneMrezaTest, CuttingPlanWithoutColumnsShowsEmptyControlsAndTheCountChangesNothing)
{
    Prozor().FormatTabele(ePlanSecenjaMreze).m_Kolone.RemoveAll();
    Otvori('O',
           [&](CFormatHartijeDlg& f, CPageDialog& p)
           {
               EXPECT_EQ(L"", Tekst(p, D::kBrojKolona));
               EXPECT_EQ(L"", Tekst(p, D::kDecimale));
               EXPECT_FALSE(Cekirano(p, D::kLxB));
               EXPECT_TRUE(Cekirano(p, D::kBxL));
               // Typing a count does not create the first column: the table stays at 0, the dialog
               // unmodified and the edit is emptied again, so no number is left that the table
               // does not have.
               Upisi(p, D::kBrojKolona, L"5", D::kNaslov);
               Upisi(p, D::kDecimale, L"2", D::kNaslov);
               uit::SelectItem(p.GetDlgItem(D::kJedinica)->m_hWnd, 1);
               EXPECT_EQ(0, f.m_ReportSettings.FormatTabele(ePlanSecenjaMreze).m_Kolone.GetSize());
               EXPECT_FALSE(f.IsModified());
               EXPECT_EQ(L"", Tekst(p, D::kBrojKolona));
               Klik(p, D::kLxB);
               EXPECT_EQ(0, f.m_ReportSettings.FormatTabele(ePlanSecenjaMreze).m_Kolone.GetSize());
           });
}

TEST_F(StraneMrezaTest, CuttingPlanSizeOrderGoesToEveryColumnAndIsShownOnReopening)
{
    PostaviKolone(Prozor().FormatTabele(ePlanSecenjaMreze), 3);
    // The two rounds build on each other. The new columns start with m_bLxB on, so round 0 finds
    // kLxB checked and switches to kBxL; round 1 reopens with the stored 0 and switches back. In
    // the other order the first round would find its target already selected.
    for (const int lxb : {0, 1})
    {
        SCOPED_TRACE(lxb);
        Otvori('O',
               [&](CFormatHartijeDlg& f, CPageDialog& p)
               {
                   EXPECT_NE(lxb, (int)Cekirano(p, D::kLxB));
                   EXPECT_EQ(lxb, (int)Cekirano(p, D::kBxL));
                   Klik(p, lxb ? D::kLxB : D::kBxL);
                   EXPECT_TRUE(f.IsModified());
                   EXPECT_EQ(lxb, (int)Cekirano(p, D::kLxB));
                   EXPECT_NE(lxb, (int)Cekirano(p, D::kBxL));
                   const CFormatTabele& format = f.m_ReportSettings.FormatTabele(ePlanSecenjaMreze);
                   for (int i = 0; i < format.m_Kolone.GetSize(); ++i)
                       EXPECT_EQ(lxb, format.m_Kolone[i].m_bLxB) << i;
                   // OK instead of the driver's cancel, since the next round and the check after
                   // the loop read the value from the window's settings.
                   f.SendMessage(WM_COMMAND, IDOK, 0);
               });
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(1, Prozor().FormatTabele(ePlanSecenjaMreze).m_Kolone[i].m_bLxB);
}

// Each switch of a page: its control, the value it shows, and whether the page's row is marked
// by it.
struct Prekidac
{
    char strana;
    int id;
    // A switch is reached in one of two ways: polje gives a reference to a plain int member, or
    // daj and postavi call a getter and a setter. With polje empty both of the others must be set,
    // as the test then calls them unchecked.
    std::function<int&(CReportSettings&)> polje;
    std::function<int(const CReportSettings&)> daj;
    std::function<void(CReportSettings&, int)> postavi;
    // When true, the page's mark must be 1 with the switch on and -1 with it off.
    bool oznaka;
};

TEST_F(StraneMrezaTest, EverySwitchShowsAndStoresItsValueAndTheIncludedOnesMarkTheirRow)
{
    using S = CDlgFhSpecifikacijaMreze;
    using R = CDlgFhRekapitulacijaMreze;
    // polje and bit leave the page and the control at 0; na fills them in on its own copy, so an
    // entry that did not go through na would name no page.
    auto polje = [](int CReportSettings::*p)
    {
        return Prekidac{0, 0, [p](CReportSettings& s) -> int& { return s.*p; }, nullptr, nullptr, false};
    };
    auto bit = [](int (CReportSettings::*daj)() const, void (CReportSettings::*postavi)(int))
    {
        return Prekidac{0,
                        0,
                        nullptr,
                        [daj](const CReportSettings& s) { return (s.*daj)(); },
                        [postavi](CReportSettings& s, int v) { (s.*postavi)(v); },
                        false};
    };
    auto na = [](Prekidac p, char strana, int id, bool oznaka = false)
    {
        p.strana = strana;
        p.id = id;
        p.oznaka = oznaka;
        return p;
    };
    using RS = CReportSettings;
    // The new-page entries of 'L' and 'T' name the same member, while the other entries of these
    // two pages have a value of their own. A new switch needs a row here to be covered.
    const Prekidac prekidaci[] = {
        na(polje(&RS::m_bUlaziPlanSecenjaMreze), 'O', D::kUlazi, true),
        na(polje(&RS::m_bNovaStranaPlanSecenjaMreze), 'O', D::kNovaStrana),
        na(bit(&RS::DajPlanSecenjaMrezeRazdvojeno, &RS::PostaviPlanSecenjaMrezeRazdvojeno), 'O',
           D::kRazdvojeno),
        na(polje(&RS::m_bUlaziSpecMreze), 'L', S::kUlazi, true),
        na(polje(&RS::m_bUlaziSpecMreze2), 'T', S::kUlazi, true),
        na(polje(&RS::m_bNovaStranaSpecMreze), 'L', S::kNovaStrana),
        na(polje(&RS::m_bNovaStranaSpecMreze), 'T', S::kNovaStrana),
        na(bit(&RS::DajSpecMrezeRazdvojeno, &RS::PostaviSpecMrezeRazdvojeno), 'L', S::kRazdvojeno),
        na(bit(&RS::DajSpec2MrezeRazdvojeno, &RS::PostaviSpec2MrezeRazdvojeno), 'T', S::kRazdvojeno),
        na(bit(&RS::DajPraveMrezeUPrvomIzvestaju, &RS::PostaviPraveMrezeUPrvomIzvestaju), 'L', S::kRavne),
        na(bit(&RS::DajPraveMrezeUDrugomIzvestaju, &RS::PostaviPraveMrezeUDrugomIzvestaju), 'T', S::kRavne),
        na(bit(&RS::DajSavijeneMrezeUPrvomIzvestaju, &RS::PostaviSavijeneMrezeUPrvomIzvestaju), 'L',
           S::kSavijene),
        na(bit(&RS::DajSavijeneMrezeUDrugomIzvestaju, &RS::PostaviSavijeneMrezeUDrugomIzvestaju), 'T',
           S::kSavijene),
        na(polje(&RS::m_bUlaziRekapMreze), 'M', R::kUlazi, true),
        na(polje(&RS::m_bUlaziRekapMrezePoOpl), 'N', R::kUlazi, true),
        na(polje(&RS::m_bNovaStranaRekapMrezePoOpl), 'N', R::kNovaStrana),
        na(bit(&RS::DajRekapMrezePoOplRazdvojeno, &RS::PostaviRekapMrezePoOplRazdvojeno), 'N',
           R::kRazdvojeno),
    };
    // Each switch runs from 0 and from 1, so a control that could only set or only clear its value
    // fails in one of the rounds.
    for (const Prekidac& p : prekidaci)
        for (const int pocetna : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << p.strana << " " << p.id << " " << pocetna);
            auto daj = [&](CReportSettings& s) { return p.polje ? p.polje(s) : p.daj(s); };
            auto postavi = [&](CReportSettings& s, int v)
            { p.polje ? void(p.polje(s) = v) : p.postavi(s, v); };
            postavi(Prozor(), pocetna);
            Otvori(p.strana,
                   [&](CFormatHartijeDlg& f, CPageDialog& strana)
                   {
                       CPage* page = f.m_PageManager.GetPage(CPage::EPageID(p.strana));
                       int oznaka = 0;
                       EXPECT_EQ(pocetna, (int)Cekirano(strana, p.id));
                       // The mark is already right on opening and, checked again below, follows
                       // the click at once without the page being shown again.
                       if (p.oznaka)
                       {
                           EXPECT_TRUE(page->GetSelectedMark(oznaka));
                           EXPECT_EQ(pocetna ? 1 : -1, oznaka);
                       }
                       Klik(strana, p.id);
                       EXPECT_TRUE(f.IsModified());
                       EXPECT_EQ(!pocetna, daj(f.m_ReportSettings));
                       EXPECT_EQ(!pocetna, Cekirano(strana, p.id));
                       if (p.oznaka)
                       {
                           EXPECT_TRUE(page->GetSelectedMark(oznaka));
                           EXPECT_EQ(pocetna ? -1 : 1, oznaka);
                       }
                   });
        }
}

using S = CDlgFhSpecifikacijaMreze;
using R = CDlgFhRekapitulacijaMreze;

// A mesh schedule with a column of each content the page tells apart: 0, 4 "Broj komada" and 10
// the mesh sketch.
void KoloneSpecifikacije(CFormatTabele& format, ETipTabele tip)
{
    // Positions matter to the callers: index 1 holds content 4, the count, and index 2 holds
    // content 10, the sketch. Emptying the table first keeps them at those places.
    format.m_Kolone.RemoveAll();
    for (int sadrzaj : {0, 4, 10})
        format.m_Kolone.Add(CReportSettings::NovaKolona(tip, sadrzaj, 0.02));
}

TEST_F(StraneMrezaTest, ScheduleColumnsOfferTheFormworkFactorOnlyOnTheFirstSchedulesCountAndNeverAFilter)
{
    const struct
    {
        char strana;
        ETipTabele tip;
    } strane[] = {{'L', eSpecifikacijaMreze}, {'T', eSpecifikacijaMreze2}};
    for (const auto& st : strane)
    {
        SCOPED_TRACE(st.strana);
        KoloneSpecifikacije(Prozor().FormatTabele(st.tip), st.tip);
        // Set for both schedules, so the second one must show the box cleared and disabled
        // although its column has the value 1, which a value of 0 could not prove.
        Prozor().FormatTabele(st.tip).m_Kolone[1].m_bFaktorOplate = 1;
        Otvori(st.strana,
               [&](CFormatHartijeDlg& f, CPageDialog& p)
               {
                   auto& strana = static_cast<S&>(p);
                   CFormatTabele& format = f.m_ReportSettings.FormatTabele(st.tip);
                   for (int kolona = 0; kolona < 3; ++kolona)
                   {
                       SCOPED_TRACE(kolona);
                       IzaberiKolonu(f, strana, kolona);
                       ASSERT_EQ(kolona, strana.m_FormatKolone.GetSelectedColumn());
                       // Two conditions meet: the first schedule and the count column. For 'L'
                       // only index 1 enables and checks the factor; for 'T' no column does. The
                       // polar box below depends on the column alone and is offered on both.
                       const bool faktor = st.tip == eSpecifikacijaMreze && kolona == 1;
                       EXPECT_FALSE(Omoguceno(p, S::kFiltar));
                       EXPECT_EQ(L"", Tekst(p, S::kFiltar));
                       EXPECT_EQ(faktor, Omoguceno(p, S::kFaktorOplate));
                       EXPECT_EQ(faktor, Cekirano(p, S::kFaktorOplate));
                       EXPECT_EQ(kolona == 2, Omoguceno(p, S::kPolarno));
                   }
                   EXPECT_FALSE(f.IsModified());
                   if (st.tip != eSpecifikacijaMreze) return;
                   // The polar labelling is the settings' own, set on the sketch column.
                   IzaberiKolonu(f, strana, 2);
                   const int polarno = f.m_ReportSettings.DajPolarnoObelezKosihSegSavijenihMrezaUPreseku();
                   EXPECT_EQ(polarno, (int)Cekirano(p, S::kPolarno));
                   Klik(p, S::kPolarno);
                   EXPECT_EQ(!polarno, f.m_ReportSettings.DajPolarnoObelezKosihSegSavijenihMrezaUPreseku());
                   EXPECT_TRUE(f.IsModified());
                   IzaberiKolonu(f, strana, 1);
                   // Two clicks take the column's own flag from 1 to 0 and back, after column 1
                   // was selected again, because the click acts on the selected column.
                   Klik(p, S::kFaktorOplate);
                   EXPECT_EQ(0, format.m_Kolone[1].m_bFaktorOplate);
                   EXPECT_TRUE(f.IsModified());
                   Klik(p, S::kFaktorOplate);
                   EXPECT_EQ(1, format.m_Kolone[1].m_bFaktorOplate);
               });
    }
}

TEST_F(StraneMrezaTest,
       ScheduleShownBeforeTheRecapitulationIsTheInvertedFlagAndTheNewPageIsOneForBothSchedules)
{
    // The box shows the opposite of the flag: 0 has it checked, and clearing it stores 1.
    Prozor().m_bRekapMrezeIspredSpec = 0;
    Prozor().m_bNovaStranaSpecMreze = 0;
    Otvori('L',
           [&](CFormatHartijeDlg& f, CPageDialog& l)
           {
               const CReportSettings& s = f.m_ReportSettings;
               EXPECT_TRUE(Cekirano(l, S::kIspredRekapitulacije));
               Klik(l, S::kIspredRekapitulacije);
               EXPECT_EQ(1, s.m_bRekapMrezeIspredSpec);
               EXPECT_TRUE(f.IsModified());
               Klik(l, S::kNovaStrana);
               EXPECT_EQ(1, s.m_bNovaStranaSpecMreze);
               // Both pages read the same two settings, so 'T' must show what was just set on 'L'
               // within the same open dialog, before anything is stored by OK.
               CPageDialog& t = Idi(f, 'T');
               EXPECT_TRUE(Cekirano(t, S::kNovaStrana));
               EXPECT_FALSE(Cekirano(t, S::kIspredRekapitulacije));
               Klik(t, S::kNovaStrana);
               Klik(t, S::kIspredRekapitulacije);
               EXPECT_EQ(0, s.m_bRekapMrezeIspredSpec);
               Idi(f, 'L');
               EXPECT_FALSE(Cekirano(l, S::kNovaStrana));
               EXPECT_TRUE(Cekirano(l, S::kIspredRekapitulacije));
           });
}

TEST_F(StraneMrezaTest, OnlyTheRecapitulationByFormworksShowsItsNewPageGroupAndBlankRow)
{
    for (const char strana : {'M', 'N'})
        Otvori(strana,
               [&](CFormatHartijeDlg&, CPageDialog& p)
               {
                   SCOPED_TRACE(strana);
                   // Visibility counts the parent windows too, so kUlazi, expected on both pages,
                   // shows that the page itself is on view and that 'M' hides these three on its
                   // own.
                   for (int id : {R::kNovaStrana, R::kGrupaOplata, R::kRazdvojeno})
                       EXPECT_EQ(strana == 'N', Vidljivo(p, id)) << id;
                   EXPECT_TRUE(Vidljivo(p, R::kUlazi));
               });
}

// The sum text of the table: edited while a column is selected, empty and disabled once the last
// column went; an equal text is no change.
TEST_F(StraneMrezaTest, TheSumTextIsEditableOnlyWhileAColumnIsSelected)
{
    const struct
    {
        char strana;
        ETipTabele tip;
        int id;
    } strane[] = {{'L', eSpecifikacijaMreze, S::kTekstZbira},
                  {'T', eSpecifikacijaMreze2, S::kTekstZbira},
                  {'M', eRekapitulacijaMreze, R::kTekstZbira},
                  {'N', eRekapitulacijaMrezePoOpl, R::kTekstZbira}};
    for (const auto& st : strane)
    {
        SCOPED_TRACE(st.strana);
        CFormatTabele& u = Prozor().FormatTabele(st.tip);
        u.m_Rekapitulacija.m_strTekstZbira = L"Zbir";
        // Two columns are left, so that two deletions empty the table; a table that starts with
        // fewer than two stops the test at the check below.
        while (u.m_Kolone.GetSize() > 2)
            u.m_Kolone.RemoveAt(u.m_Kolone.GetSize() - 1);
        ASSERT_EQ(2, u.m_Kolone.GetSize());
        Otvori(st.strana,
               [&](CFormatHartijeDlg& f, CPageDialog& p)
               {
                   auto& strana = static_cast<CDlgFhBaseIzvestaj&>(p);
                   CFormatTabele& format = f.m_ReportSettings.FormatTabele(st.tip);
                   EXPECT_TRUE(Omoguceno(p, st.id));
                   EXPECT_EQ(L"Zbir", Tekst(p, st.id));
                   Upisi(p, st.id, L"Zbir", CDlgFhBaseIzvestaj::kNaslov);
                   EXPECT_FALSE(f.IsModified());
                   Upisi(p, st.id, L"Svega", CDlgFhBaseIzvestaj::kNaslov);
                   EXPECT_EQ(CString(L"Svega"), format.m_Rekapitulacija.m_strTekstZbira);
                   EXPECT_TRUE(f.IsModified());
                   IzaberiKolonu(f, strana, 1);
                   EXPECT_EQ(L"Svega", Tekst(p, st.id));
                   for (int i = 0; i < 2; ++i)
                       Klik(p, 25005);
                   ASSERT_EQ(0, format.m_Kolone.GetSize());
                   EXPECT_FALSE(Omoguceno(p, st.id));
                   EXPECT_EQ(L"", Tekst(p, st.id));
                   // Shown again without columns.
                   Idi(f, 'A');
                   // Showing the page again fills its controls anew, and that too must give an
                   // empty, disabled edit, not just the deletion.
                   Idi(f, st.strana);
                   EXPECT_FALSE(Omoguceno(p, st.id));
                   EXPECT_EQ(L"", Tekst(p, st.id));
                   // Only the edit is emptied: the stored text remains, so leaving the disabled
                   // edit must not write its empty text back.
                   EXPECT_EQ(CString(L"Svega"), format.m_Rekapitulacija.m_strTekstZbira);
               });
    }
}
} // namespace StraneMrezaTests
