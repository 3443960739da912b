/*
 * Opens the edit dialog of a typical bar on a given entry, works its controls and checks the entry
 * that comes out. The entry goes in through the preview before the dialog opens and is read from
 * the same preview after OK, so the preview's shape is the working copy which the kind list, the
 * height fields and the value field change. Picks are made by setting the preview's selected
 * indices, and typed values are taken when the focus leaves the field. The last test writes whole
 * states of the dialog into one text and holds it against a stored sample.
 */
#include "command/typical/DlgTipskaEdit.h"

#include "DijalogTipskeFixture.h"
#include "ui/Mouse.h"
#include "TipskiPregledFixture.h"
#include "testkit/DokumentFixture.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace DlgTipskaEditTests
{
using namespace dijalog_tipske;
using tipski_pregled::Oblik;

// A special bar: start leg 100, end leg 50 over one segment (leg, segment, leg).
CTipskiLinEnt Specijalna(double pocZ, double krajZ)
{
    // The shape itself has one segment, 100 long. The preview adds a leg for each height that is
    // not 0, so with both heights the picked indices are 0 for the start leg, 1 for the segment
    // and 2 for the end leg.
    CTipskiLinEnt t = Oblik({{CTacka2d(0, 0), CTacka2d(100, 0)}});
    t.SetIme(L"Z");
    t.SetSpecijalna(1);
    t.SetPocZ(pocZ);
    t.SetKrajZ(krajZ);
    return t;
}

class DlgTipskaEditTest : public DokumentFixture
{
protected:
    // The entry edited with the step; the entry after OK, the one put in otherwise.
    static CTipskiLinEnt Uredi(CTipskiLinEnt const& ulaz, std::function<void(CDlgTipskaEdit&)> korak,
                               int* rezultat = nullptr)
    {
        CDlgTipskaEdit dlg(nullptr);
        // Must come before the dialog runs, because its opening fills the fields from the
        // preview's entry.
        dlg.m_pregled.SetTipskiLinEnt(ulaz);
        const int r = Pokreni(dlg, korak);
        if (rezultat) *rezultat = r;
        // With an answer other than IDOK the caller gets the entry it put in, whatever the preview
        // holds by then.
        return r == IDOK ? dlg.m_pregled.GetTipskiLinEnt() : ulaz;
    }
    static void Ok(CDialog& d) { Posalji(d, IDOK, BN_CLICKED); }
};

// A special entry opens with its kind and heights; "Sipke" disables the heights and OK stores
// them as 0.
TEST_F(DlgTipskaEditTest, SpecijalnaPaSipka)
{
    const CTipskiLinEnt t = Uredi(Specijalna(100, -50),
                                  [](CDlgTipskaEdit& d)
                                  {
                                      CString naslov;
                                      d.GetWindowText(naslov);
                                      EXPECT_EQ(CString(L"Tipska sipka - uredjivanje"), naslov);
                                      EXPECT_EQ(3, d.m_cmbVrsta.GetCount());
                                      EXPECT_EQ(CDlgTipskaEdit::kSpecijalna, d.m_cmbVrsta.GetCurSel());
                                      EXPECT_DOUBLE_EQ(100, d.m_edPocetnaVisina.GetValue());
                                      EXPECT_DOUBLE_EQ(-50, d.m_edKrajnjaVisina.GetValue());
                                      EXPECT_TRUE(::IsWindowEnabled(d.m_edPocetnaVisina.m_hWnd));
                                      EXPECT_EQ(CString(L"Pocetak"), Tekst(d.m_stLabelaPocetka));
                                      EXPECT_EQ(CString(L"Z"), Tekst(d.m_edNaziv));
                                      // Nothing is picked in the preview yet, so there is no place
                                      // a typed value could go to.
                                      EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
                                      // Choosing in a list by code sends no notification, so Izbor
                                      // also sends CBN_SELCHANGE; without it the dialog would not
                                      // learn of the new kind.
                                      Izbor(d, d.m_cmbVrsta, CDlgTipskaEdit::kSipka);
                                      EXPECT_FALSE(::IsWindowEnabled(d.m_edPocetnaVisina.m_hWnd));
                                      EXPECT_FALSE(::IsWindowEnabled(d.m_edKrajnjaVisina.m_hWnd));
                                      // The labels are emptied along with the disabling, so no
                                      // caption is left beside a field that does not apply.
                                      EXPECT_EQ(CString(), Tekst(d.m_stLabelaPocetka));
                                      EXPECT_EQ(CString(), Tekst(d.m_stLabelaKraja));
                                      // The preview shows the shape without its legs.
                                      EXPECT_EQ(1, d.m_pregled.m_poliZaDijalog[0].BrojSegmenata());
                                      Ok(d);
                                  });
    // Neither special nor stirrup: a plain bar is the kind with both marks at 0.
    EXPECT_FALSE(t.GetSpecijalna());
    EXPECT_FALSE(t.GetUzengija());
    EXPECT_EQ(0, t.GetPocZ());
    EXPECT_EQ(0, t.GetKrajZ());
}

// OK without a change: the name from the field, the kind from the list; a renamed stirrup
// stays a stirrup; Cancel leaves the entry.
TEST_F(DlgTipskaEditTest, OkBezPromeneICancel)
{
    struct Slucaj
    {
        int uzengija, specijalna;
        const wchar_t* ime;
        // The expected row of the kind list: 0 for a plain bar, 1 for a stirrup, 2 for a special
        // one. A null ime leaves the name field untouched.
        int vrsta;
    } slucajevi[] = {{0, 0, nullptr, 0}, {1, 0, nullptr, 1}, {1, 0, L"Nova", 1}, {0, 1, nullptr, 2}};
    for (const Slucaj& k : slucajevi)
    {
        // Only the special row gets heights, 30 and 40, which have to survive OK; the two lines
        // below replace the kind the helper sets.
        CTipskiLinEnt ulaz = Specijalna(k.specijalna ? 30 : 0, k.specijalna ? 40 : 0);
        ulaz.SetSpecijalna(k.specijalna);
        ulaz.SetUzengija(k.uzengija);
        ulaz.SetIme(L"Stara");
        const CTipskiLinEnt t = Uredi(ulaz,
                                      [&](CDlgTipskaEdit& d)
                                      {
                                          EXPECT_EQ(k.vrsta, d.m_cmbVrsta.GetCurSel());
                                          if (k.ime) d.m_edNaziv.SetWindowText(k.ime);
                                          Ok(d);
                                      });
        // The difference of the addresses is the number of the row, which names the failing case;
        // it works because k refers into the array itself.
        EXPECT_EQ(CString(k.ime ? k.ime : L"Stara"), t.GetIme()) << &k - slucajevi;
        EXPECT_EQ(k.uzengija, t.GetUzengija()) << &k - slucajevi;
        EXPECT_EQ(k.specijalna, t.GetSpecijalna()) << &k - slucajevi;
        EXPECT_EQ(k.specijalna ? 30 : 0, t.GetPocZ()) << &k - slucajevi;
        EXPECT_EQ(k.specijalna ? 40 : 0, t.GetKrajZ()) << &k - slucajevi;
    }
    // Starts at 0, which is not IDCANCEL, so the check at the end shows that the dialog did give
    // its answer.
    int r = 0;
    const CTipskiLinEnt ulaz = Specijalna(100, 50);
    Uredi(
        ulaz,
        [](CDlgTipskaEdit& d)
        {
            d.m_edNaziv.SetWindowText(L"X");
            // Both the name and the kind are changed before the dialog is cancelled.
            Izbor(d, d.m_cmbVrsta, CDlgTipskaEdit::kUzengija);
            d.EndDialog(IDCANCEL);
        },
        &r);
    EXPECT_EQ(IDCANCEL, r);
}

// The heights typed into the value field: a negative end height is shown in its field and kept
// by OK; 0 brings the current height back; with start height 0 the first pick is the segment.
TEST_F(DlgTipskaEditTest, VisineUPoljuZaUnos)
{
    const CTipskiLinEnt t = Uredi(Specijalna(100, 50),
                                  [](CDlgTipskaEdit& d)
                                  {
                                      // Index 2 is the end leg here, so the field shows the end
                                      // height, 50.
                                      Izaberi(d, 0, 2, -1);
                                      EXPECT_EQ(CString(L"Z ="), Tekst(d.m_stLabelaUnosa));
                                      EXPECT_EQ(CString(L"50"), Tekst(d.m_edUnos));
                                      Upisi(d, d.m_edUnos, L"-150");
                                      // One typed value has to arrive in two places, the height's
                                      // own field and the preview's shape.
                                      EXPECT_DOUBLE_EQ(-150, d.m_edKrajnjaVisina.GetValue());
                                      EXPECT_EQ(-150, d.m_pregled.GetTipskiLinEnt().GetKrajZ());
                                      // The input stays open.
                                      EXPECT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
                                      Izaberi(d, 0, 0, -1);
                                      // Three texts that give no usable height: zero, a number so
                                      // small that it counts as zero, and a name without a number.
                                      // Each time the field returns to 100 and the shape keeps it.
                                      for (const wchar_t* malo : {L"0", L"-0.00001", L"a"})
                                      {
                                          Upisi(d, d.m_edUnos, malo);
                                          EXPECT_EQ(CString(L"100"), Tekst(d.m_edUnos)) << Uzak(malo);
                                          EXPECT_EQ(100, d.m_pregled.GetTipskiLinEnt().GetPocZ());
                                      }
                                      // A minus sign outside a height ignores the text.
                                      Izaberi(d, 0, 1, -1);
                                      EXPECT_EQ(CString(L"Duzina ="), Tekst(d.m_stLabelaUnosa));
                                      Upisi(d, d.m_edUnos, L"-5");
                                      // The refused text stays as typed, unlike a refused height,
                                      // which is replaced by the current one.
                                      EXPECT_EQ(CString(L"-5"), Tekst(d.m_edUnos));
                                      Ok(d);
                                  });
    EXPECT_EQ(100, t.GetPocZ());
    EXPECT_EQ(-150, t.GetKrajZ());

    // No start leg: the first pick is the segment, the second the end height.
    const CTipskiLinEnt bez = Uredi(Specijalna(0, 50),
                                    [](CDlgTipskaEdit& d)
                                    {
                                        // With start height 0 there is no leg in front, so the
                                        // indices move down by one: 0 is the segment and 1 the end
                                        // leg.
                                        Izaberi(d, 0, 0, -1);
                                        EXPECT_EQ(CString(L"Duzina ="), Tekst(d.m_stLabelaUnosa));
                                        Upisi(d, d.m_edUnos, L"150");
                                        // An accepted length closes the input, whereas an accepted
                                        // height leaves it open.
                                        EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
                                        Izaberi(d, 0, 1, -1);
                                        EXPECT_EQ(CString(L"Z ="), Tekst(d.m_stLabelaUnosa));
                                        Upisi(d, d.m_edUnos, L"-20");
                                        Ok(d);
                                    });
    // The typed 150 was stored on the shape's own segment 0 as a set length.
    EXPECT_EQ(spsDuzina, bez.GetSegmentTLE(0, 0).GetTipSetovanogPodatka());
    EXPECT_EQ(0, bez.GetPocZ());
    EXPECT_EQ(-20, bez.GetKrajZ());
}

// The height fields change the shape and its legs.
TEST_F(DlgTipskaEditTest, PoljaVisina)
{
    const CTipskiLinEnt t = Uredi(Specijalna(100, 50),
                                  [](CDlgTipskaEdit& d)
                                  {
                                      // The field gets the focus before the value and loses it
                                      // after, the way a typed value is finished.
                                      d.m_edPocetnaVisina.SetFocus();
                                      d.m_edPocetnaVisina.SetValue(0, true);
                                      d.GetDlgItem(IDCANCEL)->SetFocus();
                                      EXPECT_EQ(0, d.m_pregled.GetTipskiLinEnt().GetPocZ());
                                      // Without the start leg the preview has two segments left of
                                      // three: the bar and the end leg.
                                      EXPECT_EQ(2, d.m_pregled.m_poliZaDijalog[0].BrojSegmenata());
                                      Ok(d);
                                  });
    EXPECT_EQ(0, t.GetPocZ());
    EXPECT_EQ(50, t.GetKrajZ());
}

// An accepted value on a segment or a projection ends the input; other text stays in the field.
TEST_F(DlgTipskaEditTest, VrednostiZavrsavajuUnos)
{
    struct Slucaj
    {
        // A segment of -1 stands for a projection, picked by its label. The shape has a level
        // segment 0 and a segment 1 rising at 45 degrees, 50 across and 50 up; segment 1 takes 45
        // but neither 90 nor a number with a name.
        int segment, labela;
        const wchar_t* tekst;
        bool prihvacen;
    } slucajevi[] = {{0, -1, L"0", true},   {0, -1, L".5", true},    {0, -1, L"12.", true},
                     {0, -1, L"2.5", true}, {0, -1, L"a", false},    {1, -1, L"45", true},
                     {1, -1, L"90", false}, {1, -1, L"45*a", false}, {-1, 0, L"2*a", true},
                     {-1, 0, L"0", false},  {-1, 0, L"-2", false}};
    for (const Slucaj& k : slucajevi)
        Uredi(Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(150, 50)}}),
              [&](CDlgTipskaEdit& d)
              {
                  Izaberi(d, k.segment < 0 ? -1 : 0, k.segment, k.labela);
                  Upisi(d, d.m_edUnos, k.tekst);
                  // Accepted means the field is disabled and empty; refused means it is still
                  // enabled with the text unchanged, so the user can correct it.
                  EXPECT_EQ(!k.prihvacen, ::IsWindowEnabled(d.m_edUnos.m_hWnd) != 0) << Uzak(k.tekst);
                  EXPECT_EQ(k.prihvacen ? CString() : CString(k.tekst), Tekst(d.m_edUnos)) << Uzak(k.tekst);
                  d.EndDialog(IDCANCEL);
              });
}

// The preview bends a stirrup with hooks and a bar without them.
TEST_F(DlgTipskaEditTest, SavijanjeUzengije)
{
    Uredi(Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50)}}),
          [](CDlgTipskaEdit& d)
          {
              // An assertion that stops the step, since the next line reads element 0 and must not
              // do so on an empty array.
              ASSERT_EQ(1, d.m_pregled.m_savijenePoli.GetSize());
              const int bezKuka = d.m_pregled.m_savijenePoli[0].BrojSegmenata();
              Izbor(d, d.m_cmbVrsta, CDlgTipskaEdit::kUzengija);
              ASSERT_EQ(1, d.m_pregled.m_savijenePoli.GetSize());
              // Only an increase is asked for, so the test does not depend on how many segments a
              // hook is divided into.
              EXPECT_GT(d.m_pregled.m_savijenePoli[0].BrojSegmenata(), bezKuka);
              d.EndDialog(IDCANCEL);
          });
}

// ---- Whole states: each kind of entry worked control by control, places of the preview chosen
// with a value typed into each, and the entry after OK.

std::string Broj6(double x)
{
    char b[40];
    // Values within 1e-9 of zero are written as 0, so rounding noise or a negative zero cannot
    // change the recorded text; others keep six significant digits, 33.3333 for a third of 100.
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 1e-9 ? 0.0 : x);
    return b;
}

// One line with all that OK hands back. Specijalna(100, -50) begins: entry "Z" stirrup=0 special=1
// legs=100,-50, followed by the X projections, the Y projections and the segments as they are
// displayed.
std::string OpisUnosa(CTipskiLinEnt const& t)
{
    std::string r = "entry \"" + uzorak::Utf8(t.GetIme().GetString()) +
                    "\" stirrup=" + std::to_string(t.GetUzengija()) +
                    " special=" + std::to_string(t.GetSpecijalna()) + " legs=" + Broj6(t.GetPocZ()) + "," +
                    Broj6(t.GetKrajZ()) + " x";
    for (int i = 0; i < t.GetNizVrednostiProjX().GetSize(); ++i)
        r += " " + uzorak::Utf8(t.GetNizVrednostiProjX()[i].GetStringZaIspis().GetString());
    r += " y";
    for (int i = 0; i < t.GetNizVrednostiProjY().GetSize(); ++i)
        r += " " + uzorak::Utf8(t.GetNizVrednostiProjY()[i].GetStringZaIspis().GetString());
    r += " segments";
    // The segments of all polylines follow one another in a single row, with no mark where one
    // polyline ends.
    for (int p = 0; p < t.DajBrojPoliLinija(); ++p)
        for (int s = 0; s < t.DajBrojSegmenataPoliLinije(p); ++s)
            r += " " + uzorak::Utf8(t.GetSegmentTLE(p, s).GetStringZaIspis().GetString());
    return r + "\n";
}

TEST_F(DlgTipskaEditTest, EveryControlWorkedInTurnOnEachKind)
{
    // The preview marks what lies under the mouse: the mouse away.
    ::SetCursorPos(-500, -500);
    // An open U, 40 wide and 60 high; the two other entries are a special bar with both legs and a
    // plain bar with a slanted end.
    CTipskiLinEnt uzengija = Oblik({{CTacka2d(0, 60), CTacka2d(0, 0), CTacka2d(40, 0), CTacka2d(40, 60)}});
    uzengija.SetIme(L"U");
    uzengija.SetUzengija(1);
    CTipskiLinEnt sipka = Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(150, 50)}});
    sipka.SetIme(L"V");
    std::string zapis;
    for (const CTipskiLinEnt& ulaz : {Specijalna(100, -50), uzengija, sipka})
    {
        zapis += "==== " + OpisUnosa(ulaz);
        const CTipskiLinEnt izlaz =
            Uredi(ulaz,
                  [&](CDlgTipskaEdit& d)
                  {
                      stanje::SOpcije o;
                      o.slike = {CDlgTipskaEdit::kIdPregled};
                      // A positive, a negative and a zero value, since the fields treat the sign
                      // and zero differently.
                      o.unosi = {L"30", L"-20", L"0"};
                      // The kind list's rectangle reaches over the boxes.
                      o.klikPorukom = true;
                      // Adds the preview's entry to each recorded state, so a change of the shape
                      // shows even where no control displays it.
                      o.dodatno = [&d] { return OpisUnosa(d.m_pregled.GetTipskiLinEnt()); };
                      zapis += stanje::Isprobaj(d.m_hWnd, o);
                      // Taken after the controls have been tried, so the differences recorded
                      // below come only from the picks and the typing.
                      auto pre = stanje::Stanje(d.m_hWnd, o);
                      // Polyline, segment and label: two picks of segments, then two of
                      // projections. On the special bar 0,0 is the start leg and 0,1 the segment;
                      // on the two others both are segments of the shape.
                      const int mesta[][3] = {{0, 0, -1}, {0, 1, -1}, {-1, -1, 0}, {-1, -1, 1}};
                      for (const auto& m : mesta)
                      {
                          Izaberi(d, m[0], m[1], m[2]);
                          Upisi(d, d.m_edUnos, L"75");
                          // Lets waiting messages, such as repaints, run before the state is read;
                          // otherwise the record could depend on timing.
                          ui::test::Pump();
                          auto posle = stanje::Stanje(d.m_hWnd, o);
                          zapis += "== place " + std::to_string(m[0]) + "," + std::to_string(m[1]) + "," +
                                   std::to_string(m[2]) + " typed 75\n" + stanje::Promene(pre, posle);
                          // The new state becomes the base of the next comparison, so each place
                          // records only its own changes. The shape is not put back in between:
                          // every pick works on what the earlier ones left.
                          pre = std::move(posle);
                      }
                      Ok(d);
                  });
        zapis += "== OK\n" + OpisUnosa(izlaz);
    }
    // The three entries are checked together, once, after the last dialog has closed; a change in
    // any of them shows as a difference in this one text.
    uzorak::Proveri("command/typical/tests/uzorci/DlgTipskaEdit.txt", zapis);
}
} // namespace DlgTipskaEditTests
