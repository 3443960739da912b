/*
 * Drives the CDlgTipska dialog with GoogleTest, first through its static helpers on tables of
 * values, then as a live modal window over a scratch database of bar shapes. DlgTipskaTest
 * redirects the database folder, saves the shapes and clears the dialog's static members, which
 * would otherwise carry choices from one opening to the next. Pokreni registers a step with the
 * driver and calls DoModal; the step works the controls while the dialog runs, and ends it by
 * EndDialog or by sending OK. What OK hands on is then read from the STipskaTrBuffer record and
 * from those static members. DlgTipskaStanjeTest plays longer sequences the same way and compares
 * a text of the dialog's states with stored samples.
 */
#include "command/typical/DlgTipska.h"

#include "command/splicing/KomandaSidrenje.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "command/splicing/DlgTipSidrenjaArmature.h"
#include "settings/EntityDrawSettings.h"
#include "settings/TumacJezikaKote_Sipka.h"

#include "coresvc/RegUtility.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "settings/ConfigList.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace DlgTipskaTests
{
// OK as its button sends it.
void Potvrdi(CDialog& d)
{
    ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)d.GetDlgItem(IDOK)->m_hWnd);
}

// The range is closed at both ends, so Od(1, 101) holds 101 numbers. With b == a - 1 it is empty;
// a smaller b turns the count into a huge size and the vector constructor throws.
std::vector<int> Od(int a, int b)
{
    // The parentheses matter: braces would build a vector with the single element b - a + 1.
    std::vector<int> v(b - a + 1);
    std::iota(v.begin(), v.end(), a);
    return v;
}

// Appends b to a copy of a and neither sorts nor drops duplicates, so the caller has to pass the
// pieces in ascending order. Spoji({1, 2}, Spoji(Od(4, 6), Od(8, 108))) gives 1, 2, 4, 5, 6 and 8
// to 108, the list with 3 and 7 left out.
std::vector<int> Spoji(std::vector<int> a, std::vector<int> const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The short list runs to 101 past the highest taken number and stops at 9999; gaps below the
// highest are offered too. With 1, 2 and 5 taken it is 3, 4 and 6 to 106. The number chosen is the
// first one above the highest taken, here 6. With 9999 taken there is nothing above it, so the
// first free number is chosen instead.
TEST(DlgTipskaSpisak, SlobodniBrojeviKratkogIPunogSpiska)
{
    struct Slucaj
    {
        // Printed with a failure, since one loop runs the whole table.
        const char* opis;
        std::vector<int> zauzeti;
        // sopstveni is the number the edited position already has, 0 for none. In the short list
        // it counts as taken: with 3 taken and 7 its own, the list ends at 7 + 101 = 108 and
        // leaves 7 out. The full list, kratak 0, offers it and selects it.
        int sopstveni, kratak;
        std::vector<int> brojevi;
        // Whether the list should be followed by the entry that opens the full one. It is expected
        // even where the short list already reaches 9999, as with 9950 taken, but not when 9999
        // itself is taken nor for a full list.
        bool jos;
        // An index into brojevi, not a position number, and -1 for an empty list. With 9950 taken,
        // indices 0 to 9948 hold 1 to 9949, so index 9949 is the number 9951.
        int izabran;
    } slucajevi[] = {
        {"empty formwork", {}, 0, 1, Od(1, 101), true, 0},
        {"1, 2 and 5 taken", {1, 2, 5}, 0, 1, Spoji({3, 4}, Od(6, 106)), true, 2},
        {"9999 taken", {9999}, 0, 1, Od(1, 9998), false, 0},
        {"the last 101 reach 9999", {9898}, 0, 1, Spoji(Od(1, 9897), Od(9899, 9999)), true, 9897},
        {"near the end, never past 9999", {9950}, 0, 1, Spoji(Od(1, 9949), Od(9951, 9999)), true, 9949},
        {"every number taken", Od(1, 9999), 0, 1, {}, false, -1},
        {"own 7 not in the short list", {3}, 7, 1, Spoji({1, 2}, Spoji(Od(4, 6), Od(8, 108))), true, 5},
        {"own 7 in the full list, selected", {3}, 7, 0, Spoji({1, 2}, Od(4, 9999)), false, 5},
        {"full list: first above the highest taken", {1, 2, 5}, 0, 0, Spoji({3, 4}, Od(6, 9999)), false, 2},
        {"full list of a full formwork", Od(1, 9999), 0, 0, {}, false, -1},
        {"numbers outside 1 to 9999 ignored", {0, -4, 10000}, 0, 1, Od(1, 101), true, 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        const SSpisakPozicija r = CDlgTipska::SpisakSlobodnihPozicija(s.zauzeti, s.sopstveni, s.kratak);
        EXPECT_EQ(s.brojevi, r.brojevi) << s.opis;
        EXPECT_EQ(s.jos, r.jos) << s.opis;
        EXPECT_EQ(s.izabran, r.izabran) << s.opis;
    }
}

// The position combo pads its entries with blanks, so these have to be skipped before the digits.
// A text without a number gives 0, which is no valid position number, and that is how "Jos..." can
// be told from a choice of number.
TEST(DlgTipskaSpisak, BrojIzUnosa)
{
    EXPECT_EQ(17, CDlgTipska::BrojIzUnosa(L"    17"));
    EXPECT_EQ(9999, CDlgTipska::BrojIzUnosa(L"9999"));
    EXPECT_EQ(0, CDlgTipska::BrojIzUnosa(L"Jos..."));
    EXPECT_EQ(0, CDlgTipska::BrojIzUnosa(L""));
}

// Ties a choice in an end's combo to the pair of hook kind and pointer kind stored for that end.
// The pointer numbers do not follow the order of the choices: choice 2 gives 5, choice 3 gives 3
// and choice 4 gives 7, with the next number up when reversed. A thread with coupler n gives
// pointer 9 + n, so coupler 3 gives 12. Choices outside 0 to 8 give 0 for both.
TEST(DlgTipskaKrajevi, IzboriKukeIPokazivaca)
{
    struct Slucaj
    {
        // The first three are inputs, the last two the expected results. spojnica is the coupler
        // kind, 0 for none, and counts just for choice 6.
        int odabir, obrnuto, spojnica, kuka, pokazivac;
    } slucajevi[] = {
        {0, 0, 0, etkKuka, 0},     {0, 1, 0, etkKukaObrnuta, 0},
        {1, 0, 0, 0, 1},           {1, 1, 0, 0, 2},
        {2, 0, 0, 0, 5},           {2, 1, 0, 0, 6},
        {3, 0, 0, 0, 3},           {3, 1, 0, 0, 4},
        {4, 0, 0, 0, 7},           {4, 1, 0, 0, 8},
        {5, 0, 0, 0, 9},           {6, 0, 0, etkNavoj, 0},
        {6, 0, 1, etkNavoj, 10},   {6, 0, 3, etkNavoj, 12},
        {7, 0, 0, etkSpojnica, 0}, {8, 1, 0, 0, 0},
        {-1, 0, 0, 0, 0},          {9, 0, 0, 0, 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        EXPECT_EQ(s.kuka, APozicijaSipke::DajVrstuKukeOdOdabira(s.odabir, s.obrnuto, s.spojnica)) << s.odabir;
        EXPECT_EQ(s.pokazivac, ASipka::DajVrstuPokazivacaOdOdabira(s.odabir, s.spojnica, s.obrnuto))
            << s.odabir;
        // The comparison with 1 is made before the test, so the function has to answer exactly 1
        // for the reversible choices 0 to 4 and something else for the rest, the out of range -1
        // and 9 included.
        EXPECT_EQ(s.odabir >= 0 && s.odabir <= 4,
                  APozicijaSipke::ImaLiObrnutoSmislaZaVrstuKukePok(s.odabir) == 1);
        // The inverse gives the choice back for every choice but the coupled thread.
        if (s.odabir < 0 || s.odabir > 8 || (s.odabir == 6 && s.spojnica)) continue;
        // Starting from -1 means a choice left unwritten by the call cannot match, as the choices
        // that get this far are 0 to 8.
        int odabir = -1, obrnuto = -1;
        APozicijaSipke::DajOdabirOdVrsteKukeIPokazivaca(s.kuka, s.pokazivac, odabir, obrnuto);
        EXPECT_EQ(s.odabir, odabir) << s.odabir << " " << s.obrnuto;
        // The reversal comes back just for choices 0 to 4. The row with choice 8 goes in reversed
        // and is expected back as not reversed.
        EXPECT_EQ(s.obrnuto && s.odabir <= 4, obrnuto == 1) << s.odabir << " " << s.obrnuto;
    }
    int odabir = -1, obrnuto = -1;
    // Pointer 10 belongs to a thread with a coupler. Together with a free end it must not be taken
    // for one, so the answer is 8, the free end.
    APozicijaSipke::DajOdabirOdVrsteKukeIPokazivaca(etkSlobodan, 10, odabir, obrnuto);
    EXPECT_EQ(8, odabir);
}

// Each pair holds a kind before and after the call. Reversing swaps neighbours, hooks 1 and 2 and
// pointers 1 with 2, 3 with 4, 5 with 6 and 7 with 8, and leaves the rest as they are. The nested
// loops run all 60 combinations, so a hook kind that influenced the pointer, or the other way
// round, would show.
TEST(DlgTipskaKrajevi, ObrniKrajeveMenjaSamoParove)
{
    const int kuke[][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 4}};
    const int pokazivaci[][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 4}, {4, 3},   {5, 6},
                                 {6, 5}, {7, 8}, {8, 7}, {9, 9}, {10, 10}, {12, 12}};
    for (const auto& k : kuke)
        for (const auto& p : pokazivaci)
        {
            STipskaTrBuffer b;
            b.m_eTipKuke1 = b.m_eTipKuke2 = (ETipKuke)k[0];
            b.m_eTipPokazivaca1 = b.m_eTipPokazivaca2 = (ETipPokazivaca)p[0];
            b.ObrniKrajeve();
            EXPECT_EQ(k[1], b.m_eTipKuke1);
            EXPECT_EQ(k[1], b.m_eTipKuke2);
            EXPECT_EQ(p[1], b.m_eTipPokazivaca1);
            EXPECT_EQ(p[1], b.m_eTipPokazivaca2);
        }
    // A record never confirmed reads as nothing chosen.
    const STipskaTrBuffer prazan;
    EXPECT_EQ(0, prazan.m_nBrojPozicije);
    EXPECT_EQ(0, prazan.m_nKolicina);
    EXPECT_EQ(etkSlobodan, prazan.m_eTipKuke1);
    EXPECT_EQ(tpBezSimbola, prazan.m_eTipPokazivaca2);
    EXPECT_EQ(0, prazan.m_bSpecifikacija);
}

// Makes a shape of one open polyline: n points give n - 1 segments, and fewer than two points give
// none. uzengija and specijalna are 0 or 1 flags for a stirrup and a special shape, and may both
// be set.
CTipskiLinEnt Oblik(const wchar_t* ime, std::vector<CTacka2d> const& tacke, int uzengija = 0,
                    int specijalna = 0)
{
    CPoliLinija2d poli;
    // Starts at 1 because a segment joins point i - 1 to point i.
    for (size_t i = 1; i < tacke.size(); ++i)
        poli.DodajSegment(CDuz2d(tacke[i - 1], tacke[i]), CToler::gDefltTol, false);
    OCArray<CPoliLinija2d> polies;
    polies.Add(poli);
    CTipskiLinEnt t;
    t.Init(polies, 1, CToler::gDefltTol);
    t.SetIme(ime);
    t.SetUzengija(uzengija);
    t.SetSpecijalna(specijalna);
    return t;
}

TEST(DlgTipskaFilter, SipkeUzengijeSpecijalneSve)
{
    // Bar, stirrup, special bar, special stirrup.
    const CTipskiLinEnt oblici[] = {Oblik(L"s", {{0, 0}, {100, 0}}), Oblik(L"u", {{0, 0}, {100, 0}}, 1),
                                    Oblik(L"ss", {{0, 0}, {100, 0}}, 0, 1),
                                    Oblik(L"su", {{0, 0}, {100, 0}}, 1, 1)};
    // Rows are the filters 0 to 3, columns the four shapes above in their order. A special stirrup
    // is kept by the filter for special shapes and not by the one for stirrups, so filters 0 to 2
    // split the shapes without overlap and filter 3 keeps them all.
    const bool zadrzava[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    for (int f = 0; f < 4; ++f)
        for (int o = 0; o < 4; ++o)
            EXPECT_EQ(zadrzava[f][o], CDlgTipska::FilterZadrzava(f, oblici[o])) << f << " " << o;
    // A filter number past the last one keeps nothing rather than falling back to everything.
    EXPECT_FALSE(CDlgTipska::FilterZadrzava(4, oblici[0]));
    // Both special shapes get the same colour, so the special flag decides it before the stirrup
    // flag.
    EXPECT_EQ(0x4CB122u, CDlgTipska::BojaOblika(oblici[2]));
    EXPECT_EQ(0x4CB122u, CDlgTipska::BojaOblika(oblici[3]));
}

// Gives a test a document, a shape database in its own folder and a dialog class without
// remembered choices. The settings it changes live in the registry and in static members, outside
// the fixture object, so whatever SetUp changes there has to be put back by TearDown or reset by
// the next SetUp. A test that changes further global settings restores them itself.
class DlgTipskaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function leaves just that function. Wrapped like this it
        // also stops this SetUp, which would otherwise go on without a document.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // The index of the active shape is static and is changed by tests and by OK, so the value
        // found here goes back in TearDown.
        m_idx = CBazaTipskihObjekata::idxActiveSipka;
        // These statics keep the offsets, mirrors, shape and filter of the last OK. Cleared, they
        // make the next opening look like a first one, whatever test ran before in the same
        // process.
        CDlgTipska::m_dInitA = CDlgTipska::m_dInitAGore = CDlgTipska::m_dInitADole = 0;
        CDlgTipska::m_dInitALevo = CDlgTipska::m_dInitADesno = 0;
        CDlgTipska::m_bInitSimX = CDlgTipska::m_bInitSimY = 0;
        // A default shape, without positions, means that none is remembered; the dialog then opens
        // on the active entry of the database.
        CDlgTipska::m_initTLE = CTipskiLinEnt();
        // Filter 3 shows every shape, so a cell number equals the database index on the first
        // page.
        CDlgTipska::m_comboFilterSel = 3;
        // The databases in a folder of this test: the local folder may be another test's.
        wchar_t lokalni[260];
        // Read before the path is overwritten below, since TearDown needs the former value to
        // write it back.
        CRegUtility().ReadText(L"Path", L"LocalPath", lokalni, 260, L"", 1);
        m_strLokalni = lokalni;
        const std::wstring folder = m_folder.Path().wstring() + L"/";
        ASSERT_TRUE(CRegUtility().WriteText(L"Path", L"LocalPath", folder.c_str(), 2, 1));
        // Has to come after the path is redirected: Save writes to the folder the registry names
        // at that moment.
        Baza(20);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        // The id stays usable after the document object is closed, so tests open the formwork
        // through it with a manager of their own.
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    // Undoes the registry path and the active index first and leaves the document to the base
    // class last, the reverse of SetUp.
    void TearDown() override
    {
        CRegUtility().WriteText(L"Path", L"LocalPath", m_strLokalni, 2, 1);
        CBazaTipskihObjekata::idxActiveSipka = m_idx;
        DokumentFixture::TearDown();
    }
    // n straight bars of lengths 100, 110, ...; every fourth a stirrup.
    static void Baza(int n)
    {
        // Starts from a new database object and saves its whole list, so a second call replaces
        // the shapes of the first: Baza(33) after Baza(20) leaves 33, not 53.
        CBazaTipskihObjekata b;
        for (int i = 0; i < n; ++i)
        {
            CString ime;
            ime.Format(L"S%d", i);
            // Stirrups are the entries with i % 4 == 3: S3, S7, S11, S15 and S19 of the twenty.
            // The filter tests count on these five and on their order.
            b.m_niz.Add(Oblik(ime, {{0, 0}, {100.0 + 10 * i, 0}}, i % 4 == 3));
        }
        // A failed ASSERT returns from this helper alone; the calling test goes on with the
        // database as it is.
        ASSERT_EQ(1, b.Save(etoSipka));
    }
    // Runs the dialog with the step; its result.
    static int Pokreni(CDlgTipska& dlg, std::function<void(CDlgTipska&)> korak)
    {
        // The expectation is registered before DoModal because DoModal does not return until the
        // dialog closes; the driver then calls korak with the running dialog. The driver is a
        // local here, so s_vozac may be used from inside korak and not after this call.
        ui::test::Driver vozac;
        s_vozac = &vozac;
        // The cast relies on the driver matching the dialog by its template id, which belongs to
        // CDlgTipska.
        vozac.ExpectDialog(CDlgTipska::IDD, [&](CDialog& d) { korak(static_cast<CDlgTipska&>(d)); });
        const int r = (int)dlg.DoModal();
        EXPECT_TRUE(vozac.Failures().empty());
        return r;
    }
    // Builds the dialog for tests that need just the record afterwards. A test that calls the
    // dialog object again once it is closed, as the PopuniSavijac tests do, creates it itself and
    // uses the other overload. priprema runs before DoModal, while no control exists yet, so it
    // can set a mode such as SetPozvanaZaSeriju but cannot touch the controls.
    static int Pokreni(STipskaTrBuffer& buf, std::function<void(CDlgTipska&)> korak,
                       std::function<void(CDlgTipska&)> priprema = nullptr)
    {
        CDlgTipska dlg(buf, nullptr);
        if (priprema) priprema(dlg);
        return Pokreni(dlg, korak);
    }
    // Copies the entries in their order, so an index in the result is an index in the combo.
    // Callers that look up the current entry with GetCurSel need a selection, because -1 would
    // read outside the vector.
    static std::vector<CString> Stavke(CComboBox& k)
    {
        std::vector<CString> v;
        for (int i = 0; i < k.GetCount(); ++i)
        {
            CString s;
            k.GetLBText(i, s);
            v.push_back(s);
        }
        return v;
    }
    // Positions 1 to 9999 in the formwork.
    // The formwork given positions 1 to broj (all it takes by default).
    static void Napuni(CId const& oplata, int broj = COplata::m_cnMaxPozPoOplati)
    {
        // ObjectArrayW hands out an object the caller has to delete, hence the unique_ptr. The new
        // position is given up to DodajNovi, and nothing here deletes it.
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(oplata));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        for (int i = 1; i <= broj; ++i)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(i);
            ASSERT_FALSE(pozicije->DodajNovi(p, mgr).IsNull());
        }
        mgr.closeobj(o);
    }
    int m_idx = 0;
    CId m_oplata;
    // Holds this test's databases while LocalPath points to it.
    CScratchFolder m_folder;
    CString m_strLokalni;
    // The driver of the running dialog, for the dialogs it opens.
    static inline ui::test::Driver* s_vozac = nullptr;
};

TEST_F(DlgTipskaTest, PrvoOtvaranje)
{
    // An index past the twenty shapes, 0 to 19, must fall back to the first one instead of reading
    // outside the list.
    CBazaTipskihObjekata::idxActiveSipka = 25;
    // Comments are kept in a global database; emptied, the comment combo is expected to hold a
    // single blank entry.
    gBazaKomentara.RemoveAll();
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                CString naslov;
                d.GetWindowText(naslov);
                EXPECT_EQ(CString(L"Tipska sipka (Ugradjeni propis)"), naslov);
                EXPECT_EQ(3, d.m_cmbFilter.GetCurSel());
                EXPECT_EQ(20, d.GetArr().GetSize());
                EXPECT_EQ(0, CBazaTipskihObjekata::idxActiveSipka);
                EXPECT_EQ(0, d.GetLastActive());
                EXPECT_EQ(CString(L"S0"), d.GetTipskiLinEnt().GetIme());
                // Two rows of eight cells, each a pixel smaller than its place.
                CRect okvir;
                d.m_stMatrica.GetWindowRect(&okvir);
                d.ScreenToClient(&okvir);
                // Sixteen cells, eight across and two down, fill the rectangle of m_stMatrica. The
                // integer division drops leftover pixels at the right and bottom edge: a width of
                // 325 gives cells of 40 and leaves 5.
                const int w = okvir.Width() / 8, h = okvir.Height() / 2;
                // The two ends of both rows. If these four stand right, row, column and step are
                // right as well.
                for (int i : {0, 7, 8, 15})
                {
                    CWnd* c = d.GetDlgItem(11300 + i);
                    ASSERT_TRUE(c) << i;
                    CRect r;
                    c->GetWindowRect(&r);
                    d.ScreenToClient(&r);
                    EXPECT_EQ(okvir.left + w * (i % 8), r.left) << i;
                    EXPECT_EQ(okvir.top + h * (i / 8), r.top) << i;
                    EXPECT_EQ(w - 1, r.Width()) << i;
                    EXPECT_EQ(h - 1, r.Height()) << i;
                }
                EXPECT_EQ(1, d.m_celije[0].m_bAktivna);
                EXPECT_EQ(CString(L"S3"), d.m_celije[3].m_strNaziv);
                EXPECT_EQ(1, d.m_celije[3].m_bUzengija);
                // Second page: shapes 16 to 19, the rest empty.
                EXPECT_EQ(0, d.m_celije[4].m_poliLinije.GetSize() == 0);
                // The first of two pages: nothing lies before it, and 0 + 16 < 20 leaves four
                // shapes for the next one.
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnPrethodna.m_hWnd));
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnSledeca.m_hWnd));
                for (CEditDoubleWithRange* e :
                     {&d.m_edA, &d.m_edAGore, &d.m_edALevo, &d.m_edADesno, &d.m_edADole})
                    EXPECT_EQ(0.0, e->GetValue());
                EXPECT_EQ(BST_UNCHECKED, d.m_chkSimX.GetCheck());
                EXPECT_EQ(BST_UNCHECKED, d.m_chkSimY.GetCheck());
                EXPECT_EQ(BST_CHECKED, d.m_chkSpecifikacija.GetCheck());
                EXPECT_EQ(0, d.m_edKolicina.GetValue());
                EXPECT_EQ(std::vector<CString>{L""}, Stavke(d.m_cmbKomentar));
                // B500B without its hook flag: free ends.
                EXPECT_EQ(CString(L"B500B"), Stavke(d.m_cmbCelik)[d.m_cmbCelik.GetCurSel()]);
                EXPECT_EQ(8, d.m_cmbKuka1.GetCurSel());
                EXPECT_EQ(8, d.m_cmbKuka2.GetCurSel());
                // Nine choices, 0 to 8, the last being the free end.
                EXPECT_EQ(9, d.m_cmbKuka1.GetCount());
                // The current formwork, its free numbers from 1.
                EXPECT_EQ(1, d.m_cmbOplata.GetCount());
                EXPECT_EQ(0, d.m_cmbOplata.GetCurSel());
                // Numbers 1 to 101 and then "Jos...", whose index 101 is the m_nJosIndex checked
                // below.
                ASSERT_EQ(102, d.m_cmbPozicija.GetCount());
                EXPECT_EQ(CString(L"    1"), Stavke(d.m_cmbPozicija)[d.m_cmbPozicija.GetCurSel()]);
                EXPECT_EQ(101, d.m_nJosIndex);
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
                d.EndDialog(IDCANCEL);
            });
    // The favourite count's default is written when it is missing.
    int favorit = -1;
    // The 7 handed in differs from the expected 0, so a fallback value could not pass for one that
    // the dialog wrote.
    EXPECT_TRUE(CRegUtility().ReadInt(L"Sipka", L"TipskaFavoritKolicina", favorit, 7, 1));
    EXPECT_EQ(0, favorit);
}

TEST_F(DlgTipskaTest, AktivnaNaDrugojStrani)
{
    // 18 splits into page start 16 and cell 2.
    CBazaTipskihObjekata::idxActiveSipka = 18;
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(16, d.m_nPocetakStrane);
                EXPECT_EQ(2, d.m_idxActive);
                EXPECT_EQ(CString(L"S18"), d.GetTipskiLinEnt().GetIme());
                EXPECT_EQ(CString(L"S16"), d.m_celije[0].m_strNaziv);
                // Shapes 16 to 19 fill cells 0 to 3, so cell 4 is the first empty one.
                EXPECT_EQ(0, d.m_celije[4].m_poliLinije.GetSize());
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnPrethodna.m_hWnd));
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnSledeca.m_hWnd));
                d.EndDialog(IDCANCEL);
            });
}

// Runs two openings. The first one sets a value different from the default in most groups of
// controls and confirms; the second one shows what was remembered, changes some of it and cancels.
// The record and the static members must then still hold what the first OK left.
TEST_F(DlgTipskaTest, OkPuniZapisIPamtiZaSledeceOtvaranje)
{
    CBazaTipskihObjekata::idxActiveSipka = 18;
    gBazaKomentara.RemoveAll();
    gBazaKomentara.Add(L"prvi");
    STipskaTrBuffer buf;
    const int r = Pokreni(buf,
                          [&](CDlgTipska& d)
                          {
                              d.m_edAGore.SetValue(0.05, true);
                              d.m_chkSimX.SetCheck(BST_CHECKED);
                              // Choice 0 with the reverse button down has to be stored as the
                              // reversed hook. The other end takes choice 4 without reversal,
                              // which is a free hook kind with pointer 7.
                              d.m_cmbKuka1.SetCurSel(0);
                              d.m_btnObrnut1.SetCheck(1);
                              d.m_cmbKuka2.SetCurSel(4);
                              // The formwork is empty and its numbers start at 1, so index 6 is
                              // position 7.
                              d.m_cmbPozicija.SetCurSel(6);
                              d.m_cmbKomentar.SetCurSel(0);
                              d.m_chkObostrano.SetCheck(BST_CHECKED);
                              d.m_edKolicina.SetValue(3, true);
                              d.m_edDodatnaOznaka.SetWindowText(L"a");
                              d.m_cmbOblArm.SetCurSel(5);
                              EXPECT_TRUE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
                              Potvrdi(d);
                          });
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(7, buf.m_nBrojPozicije);
    // Shape 18 is no stirrup, as 18 % 4 is 2, and the flag in the record follows the shape.
    EXPECT_EQ(1, buf.m_bUzengija == 0);
    EXPECT_EQ(CString(L"B500B"), buf.m_strCelik);
    EXPECT_EQ(CString(L"16"), buf.m_strOblArm);
    EXPECT_EQ(CString(L"a"), buf.m_strDodatnaOznaka);
    EXPECT_EQ(CString(L"prvi"), buf.m_strKomentar);
    EXPECT_EQ(3, buf.m_nKolicina);
    EXPECT_EQ(1, buf.m_bObostrano);
    EXPECT_EQ(1, buf.m_bSpecifikacija);
    EXPECT_EQ(m_oplata, buf.m_idOplata);
    // The record holds the ends as chosen; PopuniSavijac mirrors a straight bar's.
    EXPECT_EQ(etkKukaObrnuta, buf.m_eTipKuke1);
    EXPECT_EQ(etkSlobodan, buf.m_eTipKuke2);
    EXPECT_EQ(7, buf.m_eTipPokazivaca2);
    EXPECT_EQ(18, CBazaTipskihObjekata::idxActiveSipka);
    // OK copies the offsets, mirrors and shape to the static members, where the second opening
    // below finds them.
    EXPECT_EQ(0.05, CDlgTipska::m_dInitAGore);
    EXPECT_EQ(1, CDlgTipska::m_bInitSimX);
    EXPECT_EQ(0, CDlgTipska::m_bInitSimY);
    EXPECT_EQ(CString(L"S18"), CDlgTipska::m_initTLE.GetIme());
    CString celik, oblik;
    // The confirmed grade and diameter also become the current ones of CPropis. They outlive the
    // dialog, and other tests expect to open with B500B and 12, so they are set back right after
    // the check.
    CPropis::GetTekuciCelikIOblArm(celik, oblik);
    EXPECT_EQ(CString(L"16"), oblik);
    CPropis::SetTekuciCelikIOblArm(L"B500B", L"12");

    // Cancel on the next opening keeps all of it.
    STipskaTrBuffer drugi;
    // A new record with the same static members: the dialog must open on the remembered shape with
    // its offset, and that offset must be in the shape as well as in the field.
    Pokreni(drugi,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(16, d.m_nPocetakStrane);
                EXPECT_EQ(2, d.m_idxActive);
                EXPECT_EQ(0.05, d.m_edAGore.GetValue());
                EXPECT_EQ(0.05, d.GetTipskiLinEnt().GetOfsetGore());
                EXPECT_EQ(BST_CHECKED, d.m_chkSimX.GetCheck());
                // These changes stay in the controls. Cancel leaves the record as constructed and
                // the static offset and filter at the values of the last OK.
                d.m_edAGore.SetValue(0.5, true);
                d.m_cmbFilter.SetCurSel(1);
                d.EndDialog(IDCANCEL);
            });
    EXPECT_EQ(0, drugi.m_nBrojPozicije);
    EXPECT_EQ(0, drugi.m_nKolicina);
    EXPECT_TRUE(drugi.m_strCelik.IsEmpty());
    EXPECT_EQ(18, CBazaTipskihObjekata::idxActiveSipka);
    EXPECT_EQ(0.05, CDlgTipska::m_dInitAGore);
    EXPECT_EQ(3, CDlgTipska::m_comboFilterSel);
}

// Fills the bending object twice, once from the running dialog with scaled measures for its
// preview, and once from the confirmed record with measures for the drawing.
TEST_F(DlgTipskaTest, SavijacPosleOkIIzDijaloga)
{
    // The second value is the metres in one drawing unit. A bar of 12 mm is therefore 0.012 / 0.01
    // = 1.2 units thick, which is the diameter expected below.
    PostaviRazmeru(50, 0.01);
    STipskaTrBuffer buf;
    CSavijacGeometrijeSipke posle, izDijaloga;
    double sirina = 0;
    // Created here and not by Pokreni, because PopuniSavijac is called after the dialog has closed
    // and works from the record by then.
    CDlgTipska dlg(buf, nullptr);
    ASSERT_EQ(IDOK, Pokreni(dlg,
                            [&](CDlgTipska& t)
                            {
                                t.m_chkSimX.SetCheck(BST_CHECKED);
                                t.m_cmbKuka1.SetCurSel(0);
                                t.m_cmbKuka2.SetCurSel(1);
                                // With 1 the values are taken from the controls for the dialog's
                                // own drawing, with 0 from the record after OK.
                                t.PopuniSavijac(izDijaloga, 1);
                                CGabarit2d g;
                                t.m_pregled.m_poliZaDijalog[0].GetGabarit(g);
                                // The width has to be taken while the dialog runs, since the scale
                                // of the dialog's drawing depends on it.
                                sirina = g.GetDeltaX();
                                Potvrdi(t);
                            }));
    // The record's ends as chosen, mirrored by the call about one axis; a second call swaps back.
    dlg.PopuniSavijac(posle, 0);
    // Hook length, mandrel diameter and angle are expected from the built-in code's entry for this
    // grade and diameter. The two lengths come in metres and are divided by the unit, the angle is
    // passed as it is.
    const COblikovanjeArmatureItem o = CPropis::Ugradjeni().GetOblArm(L"B500B", L"12");
    EXPECT_NEAR(1.2, posle.m_dPrecnikSipke, 1e-9);
    EXPECT_NEAR(o.GetL1() / 0.01, posle.m_dDuzinaKuke, 1e-9);
    EXPECT_NEAR(o.GetR1() / 0.01, posle.m_dPrecnikTrna, 1e-9);
    EXPECT_EQ(o.GetAlfa(), posle.m_dUgaoKuke);
    EXPECT_EQ(0.01, posle.m_dMetaraPoJedinici);
    // One mirrored axis reverses both ends in place: the start's plain hook becomes the reversed
    // one and the end's pointer 1 becomes 2. The ends are not exchanged with each other.
    EXPECT_EQ(etkKukaObrnuta, posle.m_eKukaPocetak);
    EXPECT_EQ(2, posle.m_ePokazivacKraj);
    // The call changes the record itself and not just the bending object. Calling it twice for one
    // confirmed bar undoes the mirroring, as the second call below shows, so a caller should make
    // it once per record.
    EXPECT_EQ(etkKukaObrnuta, buf.m_eTipKuke1);
    dlg.PopuniSavijac(posle, 0);
    EXPECT_EQ(etkKuka, posle.m_eKukaPocetak);
    EXPECT_EQ(1, posle.m_ePokazivacKraj);
    // From the dialog: the factor is the width of the dialog's polyline / 100 / 0.01.
    EXPECT_GT(sirina, 1.0);
    // As an example, a polyline 200 wide in the dialog gives 0.012 * 200 / 100 / 0.01 = 2.4.
    EXPECT_NEAR(0.012 * sirina / 100 / 0.01, izDijaloga.m_dPrecnikSipke, 1e-9);
}

// A thread and a coupler stay in the record, but the bending object gets no hook for either end
// and no pointer for the threaded one, as neither of the two bends the bar.
TEST_F(DlgTipskaTest, SavijacBezSpojnicaINavoja)
{
    PostaviRazmeru(50, 0.01);
    STipskaTrBuffer buf;
    CDlgTipska dlg(buf, nullptr);
    ASSERT_EQ(IDOK, Pokreni(dlg,
                            [&](CDlgTipska& t)
                            {
                                t.m_cmbKuka1.SetCurSel(6);
                                // Coupler kind 2 on a thread is stored as pointer 9 + 2 = 11. The
                                // kind is kept in the member, so it can be set without the button.
                                t.m_nSpojnica1 = 2;
                                t.m_cmbKuka2.SetCurSel(7);
                                Potvrdi(t);
                            }));
    EXPECT_EQ(etkNavoj, buf.m_eTipKuke1);
    EXPECT_EQ(11, buf.m_eTipPokazivaca1);
    EXPECT_EQ(etkSpojnica, buf.m_eTipKuke2);
    CSavijacGeometrijeSipke sav;
    dlg.PopuniSavijac(sav, 0);
    EXPECT_EQ(0, sav.m_eKukaPocetak);
    EXPECT_EQ(0, sav.m_eKukaKraj);
    EXPECT_EQ(0, sav.m_ePokazivacPocetak);
}

// Each end's coupler button shows and sets that end's coupler: the start's on the left.
TEST_F(DlgTipskaTest, EachCouplerButtonIsBoundToItsEnd)
{
    STipskaTrBuffer buf;
    CDlgTipska dlg(buf, nullptr);
    Pokreni(dlg,
            [&](CDlgTipska& t)
            {
                // The members are changed after the dialog has opened, so a button that had copied
                // its value at the opening would fail. The two ends get different values, which
                // shows a button tied to the wrong end, and the second pair rules out a constant.
                t.m_nSpojnica1 = 2;
                t.m_nSpojnica2 = 1;
                EXPECT_EQ(2, t.m_btnSpojnica1.GetEnumSource());
                EXPECT_EQ(1, t.m_btnSpojnica2.GetEnumSource());
                t.m_nSpojnica1 = 0;
                t.m_nSpojnica2 = 2;
                EXPECT_EQ(0, t.m_btnSpojnica1.GetEnumSource());
                EXPECT_EQ(2, t.m_btnSpojnica2.GetEnumSource());
                // Neither redraws the dialog on its own.
                EXPECT_EQ(0, t.m_btnSpojnica1.DajOsveziRoditelja());
                EXPECT_EQ(0, t.m_btnSpojnica2.DajOsveziRoditelja());
                t.EndDialog(IDCANCEL);
            });
}

// Mirroring about both axes is a half turn, which keeps the side on which a hook lies. The ends
// must therefore come out as chosen, both in the bending object and in the record, unlike with a
// single axis.
TEST_F(DlgTipskaTest, ObeOseNistaNeMenjaju)
{
    STipskaTrBuffer buf;
    CDlgTipska dlg(buf, nullptr);
    ASSERT_EQ(IDOK, Pokreni(dlg,
                            [&](CDlgTipska& t)
                            {
                                t.m_chkSimX.SetCheck(BST_CHECKED);
                                t.m_chkSimY.SetCheck(BST_CHECKED);
                                t.m_cmbKuka1.SetCurSel(0);
                                Potvrdi(t);
                            }));
    CSavijacGeometrijeSipke sav;
    dlg.PopuniSavijac(sav, 0);
    EXPECT_EQ(etkKuka, sav.m_eKukaPocetak);
    EXPECT_EQ(etkKuka, buf.m_eTipKuke1);
}

TEST_F(DlgTipskaTest, KukeSeljenjeIUzengija)
{
    // This grade carries the flag for hooks at the ends, so the dialog opens with choice 0 at the
    // ends instead of the free choice 8.
    CPropis::SetTekuciCelikIOblArm(L"GA240/360", L"12");
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                // The grade's hook flag: hooks.
                EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnObrnut1.m_hWnd));
                // SetCurSel sends no notification, so SetComboKuka is called by hand. The first
                // grade has no hook flag, so the ends become free and the reverse button is
                // switched off.
                d.m_cmbCelik.SetCurSel(0);
                d.SetComboKuka();
                EXPECT_EQ(8, d.m_cmbKuka2.GetCurSel());
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnObrnut2.m_hWnd));
                // A stirrup gets hooks whatever the grade says: the grade selected just now would
                // leave the ends free.
                d.m_chkUzengija.SetCheck(BST_CHECKED);
                d.SetComboKuka();
                EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
                // Choice 6, the thread, is the one that brings up the coupler button. The handler
                // also has to pass the new kind on to the preview.
                d.m_cmbKuka1.SetCurSel(6);
                d.OnCbnSelchangeComboKuka(1);
                EXPECT_TRUE(::IsWindowVisible(d.m_btnSpojnica1.m_hWnd));
                EXPECT_EQ(etkNavoj, d.m_pregled.m_eTipKuke1);
                d.EndDialog(IDCANCEL);
            });
    // The current grade is global and is put back for the tests that follow.
    CPropis::SetTekuciCelikIOblArm(L"B500B", L"12");
}

// Opens the dialog for a series on an existing position. The controls have to show that position's
// ends, the fields that the series decides itself are locked, and OK depends on the shape having
// no free length.
TEST_F(DlgTipskaTest, SerijaBezSlobodnogOdredjenjaIzabranaPozicija)
{
    // Positions 3 and 7 of the formwork; the record names 7.
    CId sedma;
    for (int broj : {3, 7})
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_oplata));
        ASSERT_TRUE(o);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(broj);
        // Different ends, so a mix-up of start and end would show: the hook is choice 0, the
        // thread without a coupler choice 6.
        p->SetTipKuke(1, etkKuka);
        p->SetTipKuke(2, etkNavoj);
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        // The record has to name a position by its id, and just the one numbered 7 is needed.
        if (broj == 7) sedma = id;
    }
    STipskaTrBuffer buf;
    buf.m_idPozicija = sedma;
    Pokreni(
        buf,
        [&](CDlgTipska& d)
        {
            EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
            EXPECT_EQ(6, d.m_cmbKuka2.GetCurSel());
            EXPECT_FALSE(::IsWindowEnabled(d.m_edKolicina.m_hWnd));
            EXPECT_FALSE(::IsWindowEnabled(d.m_chkSpecifikacija.m_hWnd));
            EXPECT_FALSE(::IsWindowEnabled(d.m_edA.m_hWnd));
            // The series keeps its own offsets, anchorage, label and display.
            int i = 0;
            for (CWnd* w : std::initializer_list<CWnd*>{
                     &d.m_edAGore, &d.m_edALevo, &d.m_edADesno, &d.m_edADole, &d.m_btnSidrenje[0],
                     &d.m_btnSidrenje[1], &d.m_btnSidrenje[2], &d.m_btnSidrenje[3], &d.m_cmbStilKote,
                     &d.m_cmbKomentar, &d.m_btnFavorit, &d.m_chkObostrano, &d.m_btnIzgled})
                EXPECT_FALSE(::IsWindowEnabled(w->m_hWnd)) << i++;
            // The position's own number 7 is missing from the short list, as if taken, but the
            // full list offers it and selects it. This is the dialog's side of the sopstveni cases
            // tested at the top.
            std::vector<CString> kratak = Stavke(d.m_cmbPozicija);
            EXPECT_EQ(std::find(kratak.begin(), kratak.end(), CString(L"    7")), kratak.end());
            d.UspostaviSpisakSlobodnihPozicija(0);
            EXPECT_EQ(CString(L"    7"), Stavke(d.m_cmbPozicija)[d.m_cmbPozicija.GetCurSel()]);
            // The shape's length a is free: no OK until it is fixed.
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            // Gives the only projection of the straight shape a fixed length. The shape in the
            // preview is changed directly, past the dialog's handlers, so ProveriDozvoljenostOK
            // has to be called for the button to follow.
            ASSERT_TRUE(d.m_pregled.m_tipskiLinEnt.DodeliProjekcijiKonstVrednost(0, 100));
            d.ProveriDozvoljenostOK();
            EXPECT_TRUE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            // A whole section refuses a special shape.
            d.m_bPozvanaZaCeoPresek = 1;
            d.m_pregled.m_tipskiLinEnt.SetSpecijalna(1);
            d.ProveriDozvoljenostOK();
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            d.m_pregled.m_tipskiLinEnt.SetSpecijalna(0);
            d.ProveriDozvoljenostOK();
            EXPECT_TRUE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            // An empty filtered list.
            d.m_arr.RemoveAll();
            d.UpdateButtons();
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            d.EndDialog(IDCANCEL);
        },
        [&](CDlgTipska& d) { d.SetPozvanaZaSeriju(m_oplata); });
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// Checking "Uzengija" proposes the stirrups' last style only with the option on and until the
// user picks a style.
TEST_F(DlgTipskaTest, UzengijaPredlazeStilUzengija)
{
    // A copy of the whole settings object, assigned back at the end, so the option changed in the
    // loop does not reach other tests.
    const CPodaciFunkcionalnosti opcije = CFunkcionalnost::getR();
    // The style last used for stirrups is global too. It is replaced in every round and put back
    // at the end of the round.
    const CString stil =
        CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)0, (EPodRazredStilaKotiranja)1);
    {
        // A second bar style beside the document's.
        CBaseManager mgr;
        // The test needs two styles to tell a changed selection from an unchanged one, so one is
        // added to the document's bar list. The list gets its new entry at the end, hence Count()
        // - 1 for the name.
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(0);
        ASSERT_TRUE(lista->Add(0));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Uzengije"));
        mgr.closeobj(d);
    }
    STipskaTrBuffer buf;
    // All four combinations of the option and the user's own choice; the selection may move in
    // just one of them, option on and no choice made.
    for (int opcija : {0, 1})
        for (int korisnik : {0, 1})
        {
            CFunkcionalnost::getW().m_Generalno.PostaviOdvojenPoslKoriscenUzengija(opcija);
            Pokreni(buf,
                    [&](CDlgTipska& d)
                    {
                        const std::vector<CString> imena = Stavke(d.m_cmbStilKote);
                        ASSERT_GE(imena.size(), 2u);
                        const int pre = d.m_cmbStilKote.GetCurSel();
                        // The entry that is not selected now. Made the stirrups' last style, it
                        // lets the proposal show as a move from pre to drugi.
                        const int drugi = pre == 0 ? 1 : 0;
                        CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)0, imena[drugi],
                                                                    (EPodRazredStilaKotiranja)1);
                        d.m_bKorisnikIzabraoStil = korisnik;
                        // SetCheck changes the box silently, so the click message is sent
                        // separately to run the handler, which then finds the box already checked.
                        d.m_chkUzengija.SetCheck(BST_CHECKED);
                        ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(CDlgTipska::kIdUzengija, BN_CLICKED),
                                       (LPARAM)d.m_chkUzengija.m_hWnd);
                        EXPECT_EQ(opcija && !korisnik ? drugi : pre, d.m_cmbStilKote.GetCurSel())
                            << opcija << korisnik;
                        // The hooks come with the stirrup in all four rounds, whatever happens to
                        // the style.
                        EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
                        d.EndDialog(IDCANCEL);
                    });
            CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)0, stil,
                                                        (EPodRazredStilaKotiranja)1);
        }
    CFunkcionalnost::getW() = opcije;
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// A full formwork is not offered, one with room for one more position is; the current one
// when it is offered, else the first.
TEST_F(DlgTipskaTest, PuneOplateSeNeNude)
{
    // puna gets all the positions a formwork takes, skoro one fewer. The limit lies between them,
    // so an error of one in the comparison would show.
    CId puna, skoro;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // Both tuples have the same type, which the list of the loop requires. The pointer in the
        // first place lets the loop write the new id into the variable outside.
        for (auto [id, naziv, broj] : {std::tuple{&puna, L"B", 2}, std::tuple{&skoro, L"C", 3}})
        {
            auto* o = new COplata;
            o->SetNaziv(naziv);
            o->SetRedniBroj(broj);
            *id = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->DodajNovi(o, mgr);
        }
        mgr.closeobj(d);
    }
    Napuni(puna);
    Napuni(skoro, COplata::m_cnMaxPozPoOplati - 1);
    // First the document's own formwork is asked for, which is offered and stays chosen. Then the
    // full one is asked for; it is not in the list, so the first entry is taken and m_idOplata
    // must follow the combo, not the request.
    for (const CId& tekuca : {m_oplata, puna})
    {
        STipskaTrBuffer buf;
        Pokreni(
            buf,
            [&](CDlgTipska& d)
            {
                const std::vector<CString> stavke = Stavke(d.m_cmbOplata);
                ASSERT_EQ(2u, stavke.size());
                EXPECT_EQ(L"1 - Oplata", stavke[0]);
                EXPECT_NE(-1, stavke[1].Find(L" - C")) << stavke[1].GetString();
                EXPECT_EQ(0, d.m_cmbOplata.GetCurSel());
                EXPECT_EQ(m_oplata, d.m_idOplata);
                d.EndDialog(IDCANCEL);
            },
            [&](CDlgTipska& d) { d.SetPozvanaZaSeriju(tekuca); });
    }
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// Every formwork full: nothing to choose and no OK, in either mode.
TEST_F(DlgTipskaTest, BezOplateNemaPozicijeNiOk)
{
    // The document's only formwork is filled, so none with a free number is left.
    Napuni(m_oplata);
    for (int serija : {0, 1})
    {
        STipskaTrBuffer buf;
        const int r = Pokreni(
            buf,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(0, d.m_cmbOplata.GetCount());
                EXPECT_EQ(0, d.m_cmbPozicija.GetCount());
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
                // OK is sent although its button is disabled, because a message reaches the dialog
                // regardless of the button. The dialog must therefore refuse by itself: the result
                // is IDCANCEL and the record stays empty.
                Potvrdi(d);
            },
            [&](CDlgTipska& d)
            {
                if (serija) d.SetPozvanaZaSeriju(m_oplata);
            });
        EXPECT_EQ(IDCANCEL, r);
        EXPECT_TRUE(buf.m_strCelik.IsEmpty());
    }
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// An ASCII text for a failure message.
std::string Uzak(const wchar_t* s)
{
    // Cuts each wide character down to a char, which is right for ASCII alone; other text needs
    // uzorak::Utf8.
    const std::wstring w(s);
    return std::string(w.begin(), w.end());
}
// A notification as the control sends it.
void Posalji(CDialog& d, int id, int kod)
{
    ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(id, kod), (LPARAM)d.GetDlgItem(id)->m_hWnd);
}
// Selecting from code does not send CBN_SELCHANGE, so it is sent afterwards as a user's choice
// would send it. SendMessage returns after the handler has run, so the results can be checked on
// the next line.
void Izbor(CDialog& d, CComboBox& kombo, int i)
{
    kombo.SetCurSel(i);
    Posalji(d, kombo.GetDlgCtrlID(), CBN_SELCHANGE);
}
// Takes a CWnd, so edits and static labels can be read alike.
CString Tekst(CWnd& w)
{
    CString s;
    w.GetWindowText(s);
    return s;
}
// A place of the large preview picked as a click picks it.
void Izaberi(CDlgTipska& d, int poli, int segment, int labela)
{
    // A segment is named by polyline and segment with the label at -1, a projection by its label
    // with the other two at -1, and three times -1 means nothing is picked. InitPoljeZaUnos has to
    // follow, because it reads these members to fill the value field, its label and the list of
    // segment kinds.
    d.m_pregled.m_nSelPoli = poli;
    d.m_pregled.m_nSelSegment = segment;
    d.m_pregled.m_nSelLabela = labela;
    d.InitPoljeZaUnos();
}
// The user types into the edit, then the focus moves on.
void Upisi(CDlgTipska& d, CWnd& edit, const wchar_t* tekst)
{
    // The dialog takes a typed value when the field loses the focus. The field has to own the
    // focus first, otherwise moving it to Cancel would notify nobody and the text would stay
    // unread.
    edit.SetFocus();
    edit.SetWindowText(tekst);
    d.GetDlgItem(IDCANCEL)->SetFocus();
}

// Choosing another formwork lists its free numbers as the opening lists them: those up to a
// hundred past its last taken one, then "Jos...", the first past the last taken chosen. OK
// hands on that formwork and number.
TEST_F(DlgTipskaTest, DrugaOplataNudiSvojeSlobodneBrojeve)
{
    // A second formwork with gaps in its numbers, next to the document's empty one.
    CId druga;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(L"B");
        o->SetRedniBroj(2);
        druga = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->DodajNovi(o, mgr);
        mgr.closeobj(d);
        auto* b = dynamic_cast<COplata*>(mgr.getobjW(druga));
        ASSERT_TRUE(b);
        std::unique_ptr<AObjectIdArray> pozicije(b->ObjectArrayW(0));
        // The highest number taken is 8, so the short list is 6, 7 and 9 to 109. That makes 103
        // numbers and, with "Jos...", 104 entries; the first above 8 is 9, at index 2.
        for (int broj : {1, 2, 3, 4, 5, 8})
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(broj);
            ASSERT_FALSE(pozicije->DodajNovi(p, mgr).IsNull());
        }
        // Lets go of the array before closing the formwork it was taken from for writing.
        pozicije.reset();
        mgr.closeobj(b);
    }
    STipskaTrBuffer buf;
    const int r = Pokreni(buf,
                          [&](CDlgTipska& d)
                          {
                              const std::vector<CString> oplate = Stavke(d.m_cmbOplata);
                              // The label shows the stored ordinal plus one: ordinal 2 reads as 3.
                              const auto i = std::find(oplate.begin(), oplate.end(), CString(L"3 - B"));
                              ASSERT_NE(oplate.end(), i);
                              const int b = static_cast<int>(i - oplate.begin());
                              // There are two entries, so 1 - b is the other one. Going there and
                              // back shows that the list is built anew on each change and that
                              // nothing of the former formwork stays in it.
                              for (int k : {b, 1 - b, b})
                              {
                                  SCOPED_TRACE(k);
                                  Izbor(d, d.m_cmbOplata, k);
                                  const std::vector<CString> s = Stavke(d.m_cmbPozicija);
                                  if (k != b)
                                  {
                                      // The empty formwork: 1 to 101, then "Jos...".
                                      EXPECT_EQ(m_oplata, d.m_idOplata);
                                      ASSERT_EQ(102u, s.size());
                                      // The padding is four blanks whatever the number of digits,
                                      // so the text has to be compared with exactly these.
                                      EXPECT_EQ(CString(L"    101"), s[100]);
                                      EXPECT_EQ(0, d.m_cmbPozicija.GetCurSel());
                                      EXPECT_EQ(101, d.m_nJosIndex);
                                      continue;
                                  }
                                  EXPECT_EQ(druga, d.m_idOplata);
                                  ASSERT_EQ(104u, s.size());
                                  EXPECT_EQ(CString(L"    6"), s[0]);
                                  EXPECT_EQ(CString(L"    7"), s[1]);
                                  EXPECT_EQ(CString(L"    9"), s[2]);
                                  EXPECT_EQ(CString(L"    109"), s[102]);
                                  EXPECT_EQ(CString(L"Jos..."), s[103]);
                                  EXPECT_EQ(103, d.m_nJosIndex);
                                  EXPECT_EQ(2, d.m_cmbPozicija.GetCurSel());
                              }
                              Potvrdi(d);
                          });
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(druga, buf.m_idOplata);
    // Index 2 of the last list stands for the number 9; the record gets the number, not the index.
    EXPECT_EQ(9, buf.m_nBrojPozicije);
}

// n shapes, page start p and cell s; a key pressed on the cell gives page start and cell.
TEST_F(DlgTipskaTest, StraniceIKljuceviMatrice)
{
    struct Slucaj
    {
        // A page has 16 cells in two rows of 8. End goes to the page start (n - 1) / 16 * 16,
        // which is 16 for 32 shapes and 32 for 33, and keeps the cell. Right from cell 15 goes to
        // cell 0 of the next page; Up from cell 3 of page 16 goes to 3 - 8 + 16 = 11 of the page
        // before. Home goes to the very first shape. A move past either end of the pages changes
        // nothing.
        int n, p, s;
        unsigned long long kljuc;
        // The expected page start and cell. The cell may be an empty one: with 33 shapes, Down
        // from cell 9 of page 16 leads to cell 1 of page 32, where just cell 0 holds a shape.
        int p2, s2;
    } slucajevi[] = {
        {16, 0, 0, VK_END, 0, 0},     {16, 0, 3, VK_NEXT, 0, 3},     {32, 0, 3, VK_END, 16, 3},
        {33, 0, 3, VK_END, 32, 3},    {33, 16, 5, VK_NEXT, 32, 5},   {33, 32, 5, VK_NEXT, 32, 5},
        {33, 16, 5, VK_PRIOR, 0, 5},  {32, 0, 5, VK_PRIOR, 0, 5},    {32, 16, 15, VK_RIGHT, 16, 15},
        {32, 16, 9, VK_DOWN, 16, 9},  {33, 16, 15, VK_RIGHT, 32, 0}, {33, 16, 9, VK_DOWN, 32, 1},
        {32, 0, 14, VK_RIGHT, 0, 15}, {32, 0, 7, VK_DOWN, 0, 15},    {32, 16, 0, VK_LEFT, 0, 15},
        {32, 0, 0, VK_LEFT, 0, 0},    {32, 16, 1, VK_LEFT, 16, 0},   {32, 16, 3, VK_UP, 0, 11},
        {32, 16, 8, VK_UP, 16, 0},    {32, 0, 3, VK_UP, 0, 3},       {32, 16, 5, VK_HOME, 0, 0},
        {32, 0, 0, VK_HOME, 0, 0},    {32, 16, 5, VK_INSERT, 16, 5}, {32, 16, 5, VK_DELETE, 16, 5},
    };
    for (const Slucaj& k : slucajevi)
    {
        // The database is saved before the dialog opens, as the dialog reads it at the opening.
        // Each row therefore needs an opening of its own.
        Baza(k.n);
        STipskaTrBuffer buf;
        Pokreni(buf,
                [&](CDlgTipska& d)
                {
                    // The page start is set first, then the cells are filled for it, and then one
                    // is selected. This puts the dialog in the state of the row without using the
                    // keys under test.
                    d.m_nPocetakStrane = k.p;
                    d.InitGCMatrix();
                    d.PromenaSelektovanog(k.s);
                    ::SendMessageW(d.m_celije[k.s].m_hWnd, WM_KEYDOWN, (WPARAM)k.kljuc, 0);
                    const std::string opis = std::to_string(k.n) + " " + std::to_string(k.p) + " " +
                                             std::to_string(k.s) + " key " + std::to_string(k.kljuc);
                    EXPECT_EQ(k.p2, d.m_nPocetakStrane) << opis;
                    EXPECT_EQ(k.s2, d.m_idxActive) << opis;
                    EXPECT_EQ(1, d.m_celije[k.s2].m_bAktivna) << opis;
                    // When the cell stays the same, its mark has to stay too, so the old cell is
                    // checked just after a move to another one.
                    if (k.s2 != k.s)
                    {
                        EXPECT_EQ(0, d.m_celije[k.s].m_bAktivna) << opis;
                    }
                    // The next key goes to the window with the focus, so the focus has to move
                    // with the active cell.
                    EXPECT_EQ(d.m_celije[k.s2].m_hWnd, ::GetFocus()) << opis;
                    CString prvi;
                    prvi.Format(L"S%d", k.p2);
                    // The first cell names the page: S16 for page start 16. A page start that
                    // changed without refilling the cells would fail here.
                    EXPECT_EQ(prvi, d.m_celije[0].m_strNaziv) << opis;
                    EXPECT_EQ(k.p2 > 0, ::IsWindowEnabled(d.m_btnPrethodna.m_hWnd) != 0) << opis;
                    EXPECT_EQ(k.p2 + 16 < k.n, ::IsWindowEnabled(d.m_btnSledeca.m_hWnd) != 0) << opis;
                    d.EndDialog(IDCANCEL);
                });
    }
}

// A click selects a cell; the page buttons act as Page Up and Page Down and focus the selected
// cell.
TEST_F(DlgTipskaTest, DugmadStranica)
{
    // 33 shapes make three pages, starting at 0, 16 and 32, the last with one shape.
    Baza(33);
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                d.GCNotify_OnLeftMouseButton(4);
                EXPECT_EQ(4, d.m_idxActive);
                EXPECT_EQ(1, d.m_celije[4].m_bAktivna);
                EXPECT_EQ(0, d.m_celije[0].m_bAktivna);
                EXPECT_EQ(d.m_celije[4].m_hWnd, ::GetFocus());
                Posalji(d, CDlgTipska::kIdSledeca, BN_CLICKED);
                EXPECT_EQ(16, d.m_nPocetakStrane);
                Posalji(d, CDlgTipska::kIdSledeca, BN_CLICKED);
                EXPECT_EQ(32, d.m_nPocetakStrane);
                // The last page has its only shape in cell 0. The active cell 4 is empty there and
                // stays active, so going back finds it again.
                EXPECT_EQ(1, d.m_celije[1].m_poliLinije.GetSize() == 0);
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnSledeca.m_hWnd));
                Posalji(d, CDlgTipska::kIdPrethodna, BN_CLICKED);
                EXPECT_EQ(16, d.m_nPocetakStrane);
                EXPECT_EQ(4, d.m_idxActive);
                EXPECT_EQ(d.m_celije[4].m_hWnd, ::GetFocus());
                // The matrix taking the focus gives it to the active cell.
                d.GetDlgItem(IDCANCEL)->SetFocus();
                // The focus was moved to Cancel first, so that the call has something to bring
                // back.
                d.GCNotify_OnSetFocus(0);
                EXPECT_EQ(d.m_celije[4].m_hWnd, ::GetFocus());
                // Already focused, the active cell is still repainted.
                d.m_celije[4].ValidateRect(nullptr);
                d.GCNotify_OnSetFocus(0);
                EXPECT_TRUE(d.m_celije[4].GetUpdateRect(nullptr));
                d.EndDialog(IDCANCEL);
            });
}

// A filter change goes to the first page and keeps the cell; a double click on an empty cell
// does nothing, on a shape it clears both mirror boxes and adopts the shape.
TEST_F(DlgTipskaTest, FilterIDvostrukiKlik)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                d.m_nPocetakStrane = 16;
                d.InitGCMatrix();
                // Cell 10 of the second page. The filter below leaves five shapes, so the same
                // cell is empty after it and still active.
                d.PromenaSelektovanog(10);
                Izbor(d, d.m_cmbFilter, 1);
                EXPECT_EQ(0, d.m_nPocetakStrane);
                EXPECT_EQ(10, d.m_idxActive);
                // S3, S7, S11, S15 and S19.
                ASSERT_EQ(5, d.GetArr().GetSize());
                EXPECT_EQ(CString(L"S3"), d.m_celije[0].m_strNaziv);
                EXPECT_EQ(0, d.m_celije[10].m_poliLinije.GetSize());
                d.m_chkSimX.SetCheck(BST_CHECKED);
                ::SendMessageW(d.m_celije[10].m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
                EXPECT_EQ(CString(L"S0"), d.GetTipskiLinEnt().GetIme());
                // The mirror box checked above is still checked, so the double click on the empty
                // cell neither adopted a shape nor reset the mirrors.
                EXPECT_EQ(BST_CHECKED, d.m_chkSimX.GetCheck());

                d.PromenaSelektovanog(2);
                d.m_chkSimY.SetCheck(BST_CHECKED);
                // The static flags are set as if an earlier OK had kept a mirrored shape. Adopting
                // a shape has to clear them together with the boxes, or the next opening would
                // mirror it.
                CDlgTipska::m_bInitSimX = CDlgTipska::m_bInitSimY = 1;
                ::SendMessageW(d.m_celije[2].m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
                // Cell 2 of the filtered list is S11, which has index 11 in the database. The
                // dialog has to look the shape up in the filtered list.
                EXPECT_EQ(CString(L"S11"), d.GetTipskiLinEnt().GetIme());
                EXPECT_EQ(BST_UNCHECKED, d.m_chkSimX.GetCheck());
                EXPECT_EQ(BST_UNCHECKED, d.m_chkSimY.GetCheck());
                EXPECT_EQ(0, CDlgTipska::m_bInitSimX + CDlgTipska::m_bInitSimY);
                // Not mirrored: the database's positions.
                EXPECT_EQ(d.GetArr()[2].GetNizPozX()[1], d.GetTipskiLinEnt().GetNizPozX()[1]);
                // S11 is a stirrup, so adopting it also checks the stirrup box and brings the
                // hooks.
                EXPECT_EQ(BST_CHECKED, d.m_chkUzengija.GetCheck());
                EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
                d.EndDialog(IDCANCEL);
            });
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// A horizontal and an oblique segment; two X projections and one Y projection.
CTipskiLinEnt OblikZaUnos()
{
    // The X positions 0, 100 and 150 give two projections, the Y positions 0 and 50 one. The
    // second segment runs at 45 degrees, so it takes an angle where the first takes a length.
    CTipskiLinEnt t = Oblik(L"V", {{0, 0}, {100, 0}, {150, 50}});
    // Projection 0 gets a known constant, so a refused text can be told from one that changed the
    // value.
    EXPECT_EQ(1, t.DodeliProjekcijiKonstVrednost(0, 77));
    return t;
}
// A special shape: start leg 100, end leg 50 (its dialog polyline: leg, segment, leg).
CTipskiLinEnt SpecijalniOblik(double pocZ, double krajZ)
{
    // A leg that is not 0 adds a segment to the polyline drawn in the dialog: 100 and 50 make
    // three segments, a 0 at one end leaves two. The shape itself keeps its one segment.
    CTipskiLinEnt t = Oblik(L"Z", {{0, 0}, {100, 0}}, 0, 1);
    t.SetPocZ(pocZ);
    t.SetKrajZ(krajZ);
    return t;
}

// The kinds of place a value can be typed for. The same text may be valid for one and refused by
// another: "L" is refused for a projection and accepted for the length of a lone segment.
enum EMesto
{
    emProjekcija,
    emDuzina,
    // The only segment of a straight bar.
    emDuzinaJedina,
    // The oblique segment of OblikZaUnos.
    emUgao,
    // The height of the start leg of a special shape; the next one is that of the end leg.
    emPocetnaVisina,
    emKrajnjaVisina,
};

// The value field: what each text does on each kind of picked place.
TEST_F(DlgTipskaTest, PoljeZaUnosVrednosti)
{
    // Angles are typed in degrees and stored in radians.
    constexpr double kUgao45 = 45 * 3.14159265358979323846 / 180;
    const double kStepen = 3.14159265358979323846 / 180;
    struct Slucaj
    {
        EMesto mesto;
        const wchar_t* tekst;
        // Whether the shape takes the text. For a refused row the three columns after it are not
        // read.
        bool prihvacen;
        // A projection: its type, letter and coefficient or value; a segment: the kind of its
        // datum and the datum; a height: the height.
        int tip;
        // 0 for a and 1 for b, in either case of the letter, and -1 where the row has no letter.
        int slovo;
        // The limits are shown by neighbouring rows. A coefficient of 0.001 is taken and 0.0009 is
        // not; angles are taken from 1 to 89 degrees, while 0.99 and 89.5 are refused. A length of
        // 0 is accepted and removes the segment's datum, whereas a projection refuses 0. A height
        // may be negative, which neither a length nor an angle may be.
        double vrednost;
    } slucajevi[] = {
        {emProjekcija, L"2*a", true, tvpPromenljiva, 0, 2},
        {emProjekcija, L"2a", true, tvpPromenljiva, 0, 2},
        {emProjekcija, L"a", true, tvpPromenljiva, 0, 1},
        {emProjekcija, L"B", true, tvpPromenljiva, 1, 1},
        {emProjekcija, L"0.5*L", true, tvpProcL, -1, 0.5},
        {emProjekcija, L".5", true, tvpKonstanta, -1, 0.5},
        {emProjekcija, L"12.", true, tvpKonstanta, -1, 12},
        {emProjekcija, L"250", true, tvpKonstanta, -1, 250},
        {emProjekcija, L"0", false, 0, -1, 0},
        {emProjekcija, L"0.0001*a", false, 0, -1, 0},
        {emProjekcija, L"0.001*a", true, tvpPromenljiva, 0, 0.001},
        {emProjekcija, L"0.001*L", true, tvpProcL, -1, 0.001},
        {emProjekcija, L"0.0009L", false, 0, -1, 0},
        {emProjekcija, L"-5", false, 0, -1, 0},
        {emProjekcija, L"-5*a", false, 0, -1, 0},
        {emProjekcija, L"L", false, 0, -1, 0},
        {emProjekcija, L"5?", false, 0, -1, 0},
        {emProjekcija, L"2*", false, 0, -1, 0},
        // At most 15 significant digits; no text longer than 32 characters.
        {emProjekcija, L"1234567890123456789", true, tvpKonstanta, -1, 1234567890123450000.0},
        {emProjekcija, L"00000000000000000000000000000012", true, tvpKonstanta, -1, 12},
        {emProjekcija, L"000000000000000000000000000000012", false, 0, -1, 0},
        {emDuzina, L"150", true, spsDuzina, -1, 150},
        {emDuzinaJedina, L"L", true, spsProcL, -1, 1},
        {emDuzinaJedina, L"2*L", false, 0, -1, 0},
        {emDuzina, L"0.5L", true, spsProcL, -1, 0.5},
        {emDuzina, L"0", true, spsNista, -1, 0},
        {emDuzina, L"-5", false, 0, -1, 0},
        {emDuzina, L"a", false, 0, -1, 0},
        {emDuzina, L"2*a", false, 0, -1, 0},
        {emUgao, L"45", true, spsUgao, -1, kUgao45},
        {emUgao, L"1", true, spsUgao, -1, kStepen},
        {emUgao, L"89", true, spsUgao, -1, 89 * kStepen},
        {emUgao, L"0.99", false, 0, -1, 0},
        {emUgao, L"89.5", false, 0, -1, 0},
        {emUgao, L"90", false, 0, -1, 0},
        {emUgao, L"0.5", false, 0, -1, 0},
        {emUgao, L"45*a", false, 0, -1, 0},
        {emUgao, L"-45", false, 0, -1, 0},
        {emPocetnaVisina, L"-150", true, 0, -1, -150},
        {emPocetnaVisina, L"30", true, 0, -1, 30},
        {emKrajnjaVisina, L"-5", true, 0, -1, -5},
        {emPocetnaVisina, L"-5*a", false, 0, -1, 0},
    };
    STipskaTrBuffer buf;
    Pokreni(
        buf,
        [&](CDlgTipska& d)
        {
            // One dialog serves the whole table. Each row adopts a fresh shape, which also ends
            // any input left open by the row before, so the rows do not depend on their order.
            for (const Slucaj& k : slucajevi)
            {
                const std::string opis = Uzak(k.tekst) + std::string(" on ") + std::to_string((int)k.mesto);
                const bool visina = k.mesto == emPocetnaVisina || k.mesto == emKrajnjaVisina;
                // The shape has to fit the place: legs for a height, a single segment for the lone
                // length, and otherwise the two segments with a projection already set.
                const CTipskiLinEnt pre = visina                      ? SpecijalniOblik(100, 50)
                                          : k.mesto == emDuzinaJedina ? Oblik(L"I", {{0, 0}, {100, 0}})
                                                                      : OblikZaUnos();
                d.PostaviLinEnt(pre);
                switch (k.mesto)
                {
                case emProjekcija:
                    // Label 0 is the first X projection, the one preset to 77.
                    Izaberi(d, -1, -1, 0);
                    break;
                case emDuzina:
                case emDuzinaJedina:
                    Izaberi(d, 0, 0, -1);
                    break;
                case emUgao:
                    Izaberi(d, 0, 1, -1);
                    break;
                case emPocetnaVisina:
                    // With both legs drawn, segment 0 of the dialog's polyline is the start leg, 1
                    // the bar's own segment and 2 the end leg. This is why the same pick 0, 0
                    // means a length on the other shapes.
                    Izaberi(d, 0, 0, -1);
                    break;
                case emKrajnjaVisina:
                    Izaberi(d, 0, 2, -1);
                    break;
                }
                ASSERT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd)) << opis;
                Upisi(d, d.m_edUnos, k.tekst);
                const CTipskiLinEnt& t = d.GetTipskiLinEnt();
                // A refused text must leave the projection, the data of the segments and both
                // heights as they were in pre, and must stay in the field so that the user can
                // correct it.
                if (!k.prihvacen)
                {
                    // Nothing changes; the text stays in the open field.
                    EXPECT_EQ(pre.GetNizVrednostiProjX()[0].GetTip(), t.GetNizVrednostiProjX()[0].GetTip())
                        << opis;
                    EXPECT_EQ(pre.GetNizVrednostiProjX()[0].GetConst(),
                              t.GetNizVrednostiProjX()[0].GetConst())
                        << opis;
                    for (int j = 0; j < pre.DajBrojSegmenataPoliLinije(0); ++j)
                        EXPECT_EQ(pre.GetSegmentTLE(0, j).GetTipSetovanogPodatka(),
                                  t.GetSegmentTLE(0, j).GetTipSetovanogPodatka())
                            << opis;
                    EXPECT_EQ(pre.GetPocZ(), t.GetPocZ()) << opis;
                    EXPECT_EQ(pre.GetKrajZ(), t.GetKrajZ()) << opis;
                    EXPECT_EQ(CString(k.tekst), Tekst(d.m_edUnos)) << opis;
                    EXPECT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd)) << opis;
                    continue;
                }
                switch (k.mesto)
                {
                case emProjekcija:
                {
                    const CVrednostProjekcije& p = t.GetNizVrednostiProjX()[0];
                    EXPECT_EQ(k.tip, p.GetTip()) << opis;
                    if (k.tip == tvpPromenljiva)
                    {
                        EXPECT_EQ(k.slovo, p.GetIndexSlova()) << opis;
                        EXPECT_DOUBLE_EQ(k.vrednost, p.GetKoef()) << opis;
                    }
                    else
                    {
                        // A constant and a share of L are both read through GetConst; the type
                        // checked above tells them apart.
                        EXPECT_DOUBLE_EQ(k.vrednost, p.GetConst()) << opis;
                    }
                    // An accepted projection ends the input.
                    EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd)) << opis;
                    EXPECT_EQ(CString(), Tekst(d.m_edUnos)) << opis;
                    // The pick in the preview is dropped along with the field. Segments and
                    // heights below behave differently and stay picked.
                    EXPECT_EQ(-1, d.m_pregled.m_nSelLabela) << opis;
                    break;
                }
                // Both length cases fall through to the angle's checks, which differ just in the
                // segment they read.
                case emDuzina:
                case emDuzinaJedina:

                case emUgao:
                {
                    const CSegmentTLE& s = t.GetSegmentTLE(0, k.mesto == emUgao ? 1 : 0);
                    EXPECT_EQ(k.tip, s.GetTipSetovanogPodatka()) << opis;
                    // With no datum set there is no value to compare.
                    if (k.tip != spsNista)
                    {
                        EXPECT_NEAR(k.vrednost, s.GetSetedValue(), 1e-12) << opis;
                    }
                    // An accepted segment keeps the input open.
                    EXPECT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd)) << opis;
                    EXPECT_EQ(0, d.m_nSelPoli) << opis;
                    break;
                }
                default:
                    // What remains are the two heights. They are compared exactly, since they are
                    // whole numbers stored as typed.
                    EXPECT_EQ(k.vrednost, k.mesto == emPocetnaVisina ? t.GetPocZ() : t.GetKrajZ()) << opis;
                    // The legs follow the heights.
                    EXPECT_EQ(3, d.m_pregled.m_poliZaDijalog[0].BrojSegmenata()) << opis;
                    EXPECT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd)) << opis;
                    break;
                }
            }
            d.EndDialog(IDCANCEL);
        });
}

// The labels of the picked places; a height of 0 shows the height again.
TEST_F(DlgTipskaTest, LabelePoljaZaUnos)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                d.PostaviLinEnt(OblikZaUnos());
                // A projection's label, with " =" when it has one.
                auto Labela = [](CVrednostProjekcije const& p)
                { return p.GetStringZaLabelu().IsEmpty() ? CString() : p.GetStringZaLabelu() + L" ="; };
                const CTipskiLinEnt& t = d.GetTipskiLinEnt();
                int selektovanih = 0;
                // Labels are numbered through, the X projections first and the Y ones after them,
                // so label 2 is Y projection 0.
                for (int i : {0, 1, 2})
                {
                    Izaberi(d, -1, -1, i);
                    const CVrednostProjekcije& p =
                        i < 2 ? t.GetNizVrednostiProjX()[i] : t.GetNizVrednostiProjY()[i - 2];
                    EXPECT_EQ(Labela(p), Tekst(d.m_stLabelaUnosa)) << i;
                    EXPECT_EQ(p.GetStringZaEdit(), Tekst(d.m_edUnos)) << i;
                    EXPECT_EQ(d.m_edUnos.m_hWnd, ::GetFocus()) << i;
                    // The whole value is selected, to be typed over.
                    int od = -1, do_ = -1;
                    d.m_edUnos.GetSel(od, do_);
                    EXPECT_EQ(0, od) << i;
                    EXPECT_EQ(Tekst(d.m_edUnos).GetLength(), do_) << i;
                    // An empty field would pass the selection check with 0 to 0. The count makes
                    // sure that at least one of the three had text to select.
                    if (!Tekst(d.m_edUnos).IsEmpty()) ++selektovanih;
                }
                EXPECT_LT(0, selektovanih);
                Izaberi(d, 0, 0, -1);
                // The horizontal segment asks for a length, the oblique one for an angle.
                EXPECT_EQ(CString(L"Duzina ="), Tekst(d.m_stLabelaUnosa));
                Izaberi(d, 0, 1, -1);
                EXPECT_EQ(CString(L"Ugao ="), Tekst(d.m_stLabelaUnosa));
                Izaberi(d, -1, -1, -1);
                EXPECT_EQ(CString(), Tekst(d.m_stLabelaUnosa));
                EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));

                d.PostaviLinEnt(SpecijalniOblik(100, 50));
                Izaberi(d, 0, 0, -1);
                EXPECT_EQ(CString(L"Z ="), Tekst(d.m_stLabelaUnosa));
                EXPECT_EQ(CString(L"100"), Tekst(d.m_edUnos));
                // A height that reads as 0, or has no number in it, is not taken: the former 100
                // returns to the field. A refused text for a projection or a length stays in the
                // field instead.
                for (const wchar_t* malo : {L"0", L"-0.0000001", L"a"})
                {
                    Izaberi(d, 0, 0, -1);
                    Upisi(d, d.m_edUnos, malo);
                    EXPECT_EQ(CString(L"100"), Tekst(d.m_edUnos)) << Uzak(malo);
                    EXPECT_EQ(100, d.GetTipskiLinEnt().GetPocZ()) << Uzak(malo);
                }
                // The name after a height's number is not read.
                Izaberi(d, 0, 0, -1);
                Upisi(d, d.m_edUnos, L"70a");
                EXPECT_EQ(70, d.GetTipskiLinEnt().GetPocZ());
                // Between the legs lies the bar's own segment, which is edited by length like that
                // of a shape without legs.
                Izaberi(d, 0, 1, -1);
                EXPECT_EQ(CString(L"Duzina ="), Tekst(d.m_stLabelaUnosa));
                Izaberi(d, 0, 2, -1);
                EXPECT_EQ(CString(L"Z ="), Tekst(d.m_stLabelaUnosa));
                EXPECT_EQ(CString(L"50"), Tekst(d.m_edUnos));
                d.EndDialog(IDCANCEL);
            });
}

// Without a start leg the first pick is the first segment, and without an end leg the last
// pick is the last segment; no height is edited then.
TEST_F(DlgTipskaTest, SpecijalniOblikBezKraka)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                // Start height 0 means that no start leg is drawn, so the polyline is the segment
                // followed by the end leg, and pick 0 has to lead to the segment. The number of a
                // pick thus depends on whether the start leg exists.
                d.PostaviLinEnt(SpecijalniOblik(0, 50));
                ASSERT_EQ(2, d.m_pregled.m_poliZaDijalog[0].BrojSegmenata());
                Izaberi(d, 0, 0, -1);
                EXPECT_EQ(CString(L"Duzina ="), Tekst(d.m_stLabelaUnosa));
                Upisi(d, d.m_edUnos, L"150");
                // The text went to the length of segment 0; the start height stays 0, so no leg
                // came into being.
                EXPECT_EQ(spsDuzina, d.GetTipskiLinEnt().GetSegmentTLE(0, 0).GetTipSetovanogPodatka());
                EXPECT_EQ(0, d.GetTipskiLinEnt().GetPocZ());
                EXPECT_TRUE(::IsWindowEnabled(d.m_cmbVrstaOdsecka.m_hWnd));
                Izaberi(d, 0, 1, -1);
                EXPECT_EQ(CString(L"Z ="), Tekst(d.m_stLabelaUnosa));
                Upisi(d, d.m_edUnos, L"-20");
                EXPECT_EQ(-20, d.GetTipskiLinEnt().GetKrajZ());

                // Now the end leg is missing and pick 1 is the bar's segment. As a length it
                // refuses -5, which a height would have accepted, so the end height must still be
                // 0.
                d.PostaviLinEnt(SpecijalniOblik(100, 0));
                ASSERT_EQ(2, d.m_pregled.m_poliZaDijalog[0].BrojSegmenata());
                Izaberi(d, 0, 1, -1);
                EXPECT_EQ(CString(L"Duzina ="), Tekst(d.m_stLabelaUnosa));
                Upisi(d, d.m_edUnos, L"-5");
                EXPECT_EQ(0, d.GetTipskiLinEnt().GetKrajZ());
                d.EndDialog(IDCANCEL);
            });
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// "a =" sets the four sides; a side that differs empties it; the same value again leaves the
// shape and the preview alone.
TEST_F(DlgTipskaTest, OfsetiStrana)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                const CTipskiLinEnt& t = d.GetTipskiLinEnt();
                // The common field writes its value into the four side fields and into the shape.
                Upisi(d, d.m_edA, L"5");
                for (CEditDoubleWithRange* e : {&d.m_edAGore, &d.m_edADole, &d.m_edALevo, &d.m_edADesno})
                    EXPECT_EQ(5.0, e->GetValue());
                EXPECT_EQ(5.0, t.GetOfsetGore());
                EXPECT_EQ(5.0, t.GetOfsetDole());
                EXPECT_EQ(5.0, t.GetOfsetLevo());
                EXPECT_EQ(5.0, t.GetOfsetDesno());
                Upisi(d, d.m_edAGore, L"6");
                EXPECT_TRUE(d.m_edA.IsEmpty());
                // The value m_dA holds while the sides differ and the common field is empty. Code
                // that reads m_dA has to treat it as no value.
                EXPECT_EQ(1000000.0, d.m_dA);
                EXPECT_EQ(6.0, t.GetOfsetGore());
                EXPECT_EQ(5.0, t.GetOfsetDole());
                // With the upper side back at 5 the four agree again, so the common field fills
                // itself.
                Upisi(d, d.m_edAGore, L"5");
                EXPECT_FALSE(d.m_edA.IsEmpty());
                EXPECT_EQ(5.0, d.m_edA.GetValue());
                EXPECT_EQ(5.0, t.GetOfsetGore());
                // The highlighted marker shows whether the preview was touched.
                d.m_pregled.m_nMarkerPodMisemX = 3;
                // The same value again must not rebuild the preview, so the marker set to 3
                // survives. The new value 7 rebuilds it, which resets the marker to -2.
                Upisi(d, d.m_edA, L"5");
                EXPECT_EQ(3, d.m_pregled.m_nMarkerPodMisemX);
                Upisi(d, d.m_edA, L"7");
                EXPECT_EQ(-2, d.m_pregled.m_nMarkerPodMisemX);
                EXPECT_EQ(7.0, t.GetOfsetLevo());
                d.EndDialog(IDCANCEL);
            });
}

// The anchorage dialog's length, negated, becomes the side's offset; Cancel changes nothing.
TEST_F(DlgTipskaTest, SidrenjeStrane)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                const CTipskiLinEnt& t = d.GetTipskiLinEnt();
                d.m_chkUzengija.SetCheck(BST_CHECKED);
                // Registered before the click: the handler opens the anchorage dialog modally
                // inside the SendMessage, so it has to be answered before Posalji returns.
                s_vozac->ExpectDialog(CDlgTipSidrenjaArmature::IDD,
                                      [](CDialog& s)
                                      {
                                          auto& sid = static_cast<CDlgTipSidrenjaArmature&>(s);
                                          // The dialog must be opened for a length and with the
                                          // grade, diameter and stirrup flag now in the controls.
                                          // The flag was set just before without a click, so it
                                          // has to be read from the box.
                                          EXPECT_EQ(CPodaciZaDlgTipSidrenja::kDuzina, sid.m_data.m_nMod);
                                          EXPECT_EQ(CString(L"B500B"), sid.m_data.m_strCelik);
                                          EXPECT_EQ(CString(L"12"), sid.m_data.m_strOblArm);
                                          EXPECT_EQ(1, sid.m_data.m_bUzengija);
                                          sid.m_data.m_dDuzina = 0.4;
                                          sid.EndDialog(IDOK);
                                      });
                Posalji(d, CDlgTipska::kIdSidrenjeGore, BN_CLICKED);
                // An anchorage of 0.4 reaches beyond the edge, so the offset gets the opposite
                // sign.
                EXPECT_EQ(-0.4, d.m_edAGore.GetValue());
                EXPECT_EQ(-0.4, t.GetOfsetGore());
                EXPECT_EQ(0.0, t.GetOfsetDole());
                // The upper side now differs from the other three, so the common value is gone.
                EXPECT_TRUE(d.m_edA.IsEmpty());
                s_vozac->ExpectDialog(CDlgTipSidrenjaArmature::IDD,
                                      [](CDialog& s)
                                      {
                                          // The length is changed and then cancelled. The dialog
                                          // must look at the result before it uses the data.
                                          static_cast<CDlgTipSidrenjaArmature&>(s).m_data.m_dDuzina = 0.9;
                                          s.EndDialog(IDCANCEL);
                                      });
                Posalji(d, CDlgTipska::kIdSidrenjeDesno, BN_CLICKED);
                EXPECT_EQ(0.0, d.m_edADesno.GetValue());
                EXPECT_EQ(0.0, t.GetOfsetDesno());
                d.EndDialog(IDCANCEL);
            });
}

// Each side's button sets that side's field and offset only.
TEST_F(DlgTipskaTest, SidrenjeSvakeStrane)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                const CTipskiLinEnt& t = d.GetTipskiLinEnt();
                // Four different lengths, so a button tied to another side's field would show up
                // in the checks, which come after all four clicks.
                const struct
                {
                    int dugme;
                    double duzina;
                } strane[] = {{CDlgTipska::kIdSidrenjeGore, 0.1},
                              {CDlgTipska::kIdSidrenjeDole, 0.2},
                              {CDlgTipska::kIdSidrenjeLevo, 0.3},
                              {CDlgTipska::kIdSidrenjeDesno, 0.4}};
                for (const auto& s : strane)
                {
                    const double duzina = s.duzina;
                    s_vozac->ExpectDialog(CDlgTipSidrenjaArmature::IDD,
                                          [duzina](CDialog& dlg)
                                          {
                                              static_cast<CDlgTipSidrenjaArmature&>(dlg).m_data.m_dDuzina =
                                                  duzina;
                                              dlg.EndDialog(IDOK);
                                          });
                    Posalji(d, s.dugme, BN_CLICKED);
                }
                EXPECT_EQ(-0.1, d.m_edAGore.GetValue());
                EXPECT_EQ(-0.2, d.m_edADole.GetValue());
                EXPECT_EQ(-0.3, d.m_edALevo.GetValue());
                EXPECT_EQ(-0.4, d.m_edADesno.GetValue());
                EXPECT_EQ(-0.1, t.GetOfsetGore());
                EXPECT_EQ(-0.2, t.GetOfsetDole());
                EXPECT_EQ(-0.3, t.GetOfsetLevo());
                EXPECT_EQ(-0.4, t.GetOfsetDesno());
                d.EndDialog(IDCANCEL);
            });
}

// The kind of a picked segment with its arc value; nothing for a special shape's height.
TEST_F(DlgTipskaTest, VrstaOdsecka)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                d.PostaviLinEnt(OblikZaUnos());
                // Until a segment is picked there is nothing whose kind could be chosen.
                EXPECT_FALSE(::IsWindowEnabled(d.m_cmbVrstaOdsecka.m_hWnd));
                // The arc value is put into the segment while its kind is still 0. It has to stay
                // hidden then and show up as 12 once a kind with an arc is chosen.
                d.m_pregled.m_tipskiLinEnt.GetSegmentTLE_W(0, 0).PostaviPodatakLuka(12);
                Izaberi(d, 0, 0, -1);
                EXPECT_TRUE(::IsWindowEnabled(d.m_cmbVrstaOdsecka.m_hWnd));
                EXPECT_EQ(0, d.m_cmbVrstaOdsecka.GetCurSel());
                EXPECT_FALSE(::IsWindowVisible(d.m_edLuk.m_hWnd));
                Izbor(d, d.m_cmbVrstaOdsecka, 2);
                EXPECT_EQ(2, d.GetTipskiLinEnt().GetSegmentTLE(0, 0).DajVrstuSegmenta());
                EXPECT_EQ(CString(L"Luk (r) ="), Tekst(d.m_stLabelaLuka));
                EXPECT_TRUE(::IsWindowVisible(d.m_edLuk.m_hWnd));
                EXPECT_EQ(12.0, d.m_edLuk.GetValue());
                // Kinds 1 and 2 use the same field under different labels; kinds 0 and 3 have no
                // arc value and hide it.
                Izbor(d, d.m_cmbVrstaOdsecka, 1);
                EXPECT_EQ(CString(L"Luk (f) ="), Tekst(d.m_stLabelaLuka));
                Upisi(d, d.m_edLuk, L"20");
                EXPECT_EQ(20.0, d.GetTipskiLinEnt().GetSegmentTLE(0, 0).DajPodatakLuka());
                Izbor(d, d.m_cmbVrstaOdsecka, 0);
                EXPECT_FALSE(::IsWindowVisible(d.m_edLuk.m_hWnd));
                EXPECT_FALSE(::IsWindowVisible(d.m_stLabelaLuka.m_hWnd));
                Izbor(d, d.m_cmbVrstaOdsecka, 3);
                EXPECT_FALSE(::IsWindowVisible(d.m_edLuk.m_hWnd));
                EXPECT_EQ(3, d.GetTipskiLinEnt().GetSegmentTLE(0, 0).DajVrstuSegmenta());

                // The place picked here is the start leg, which is not a segment of the shape. The
                // choice and the typed arc value are sent all the same, and neither may end up in
                // segment 0.
                d.PostaviLinEnt(SpecijalniOblik(100, 50));
                Izaberi(d, 0, 0, -1);
                EXPECT_FALSE(::IsWindowVisible(d.m_edLuk.m_hWnd));
                Izbor(d, d.m_cmbVrstaOdsecka, 2);
                EXPECT_EQ(0, d.GetTipskiLinEnt().GetSegmentTLE(0, 0).DajVrstuSegmenta());
                Upisi(d, d.m_edLuk, L"20");
                EXPECT_EQ(0.0, d.GetTipskiLinEnt().GetSegmentTLE(0, 0).DajPodatakLuka());
                d.EndDialog(IDCANCEL);
            });
}

// Mirroring about X swaps the upper and lower offsets and ends the input; twice gives the
// shape back.
TEST_F(DlgTipskaTest, Simetrija)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                // The legs are 100 and 50 long, so the shape matches neither of its mirror images
                // and a mirroring that did nothing could not pass.
                const CTipskiLinEnt oblik = Oblik(L"U", {{0, 100}, {0, 0}, {100, 0}, {100, 50}});
                // Four different offsets make a wrong swap visible. They are entered before the
                // shape is adopted, so that pre holds them too.
                d.m_edAGore.SetValue(1, true);
                d.m_edADole.SetValue(2, true);
                d.m_edALevo.SetValue(3, true);
                d.m_edADesno.SetValue(4, true);
                d.PostaviLinEnt(oblik);
                const CTipskiLinEnt pre = d.GetTipskiLinEnt();
                for (int id : {CDlgTipska::kIdSimetrijaX, CDlgTipska::kIdSimetrijaY})
                {
                    const bool x = id == CDlgTipska::kIdSimetrijaX;
                    // Opens the input first, to show that mirroring ends it and drops the pick.
                    Izaberi(d, 0, 0, -1);
                    // The box gets the state it would have after the user's click, then the click
                    // is sent.
                    d.m_chkSimX.SetCheck(x ? BST_CHECKED : BST_UNCHECKED);
                    d.m_chkSimY.SetCheck(x ? BST_UNCHECKED : BST_CHECKED);
                    Posalji(d, id, BN_CLICKED);
                    EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
                    EXPECT_EQ(-1, d.m_pregled.m_nSelPoli);
                    const CTipskiLinEnt& t = d.GetTipskiLinEnt();
                    // Mirroring about X turns top 1 and bottom 2 into 2 and 1 and leaves left 3
                    // and right 4; about Y it is the other way round. The shape's offsets have to
                    // match the fields after it.
                    EXPECT_EQ(x ? 2.0 : 1.0, d.m_edAGore.GetValue());
                    EXPECT_EQ(x ? 1.0 : 2.0, d.m_edADole.GetValue());
                    EXPECT_EQ(x ? 3.0 : 4.0, d.m_edALevo.GetValue());
                    EXPECT_EQ(x ? 4.0 : 3.0, d.m_edADesno.GetValue());
                    EXPECT_EQ(d.m_edAGore.GetValue(), t.GetOfsetGore());
                    EXPECT_EQ(d.m_edALevo.GetValue(), t.GetOfsetLevo());
                    EXPECT_NE(pre.GetSegmentTLE(0, 0).GetDuz().GetTeme1(),
                              t.GetSegmentTLE(0, 0).GetDuz().GetTeme1());
                    // Clearing the box mirrors the shape once more, since the handler mirrors on a
                    // click in either direction. The corners and offsets must come back exactly,
                    // which also prepares the round for the other axis.
                    d.m_chkSimX.SetCheck(BST_UNCHECKED);
                    d.m_chkSimY.SetCheck(BST_UNCHECKED);
                    Posalji(d, id, BN_CLICKED);
                    for (int j = 0; j < 3; ++j)
                        EXPECT_EQ(pre.GetSegmentTLE(0, j).GetDuz().GetTeme1(),
                                  t.GetSegmentTLE(0, j).GetDuz().GetTeme1())
                            << j;
                    EXPECT_EQ(pre.GetOfsetGore(), t.GetOfsetGore());
                    EXPECT_EQ(pre.GetOfsetDole(), t.GetOfsetDole());
                    EXPECT_EQ(pre.GetOfsetLevo(), t.GetOfsetLevo());
                    EXPECT_EQ(1.0, d.m_edAGore.GetValue());
                    EXPECT_EQ(3.0, d.m_edALevo.GetValue());
                }
                d.EndDialog(IDCANCEL);
            });
}

// OK needs a grade, a diameter, a formwork and a position number: each one's first entry does,
// none does not. The dialog opens with the chosen shape already bent in the preview.
TEST_F(DlgTipskaTest, OkTraziSvaCetiriIzbora)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                const OCArray<CPoliLinija2d>& savijene = d.m_pregled.m_savijenePoli;
                const OCArray<CPoliLinija2d>& poli = d.m_pregled.m_poliZaDijalog;
                ASSERT_EQ(1, savijene.GetSize());
                ASSERT_EQ(1, poli.GetSize());
                // With free ends bending adds nothing at the start, so the bent line begins where
                // the polyline begins.
                EXPECT_TRUE(poli[0].GetCvor(0).IsEqual(savijene[0].GetCvor(0), CToler::gDefltTol));

                CComboBox* kombo[] = {&d.m_cmbCelik, &d.m_cmbOblArm, &d.m_cmbOplata, &d.m_cmbPozicija};
                int izbor[4];
                for (int k = 0; k < 4; ++k)
                {
                    // Kept so that the selection can be put back after each of the four checks.
                    // Just one choice is then missing at a time, and that one has to block OK by
                    // itself.
                    izbor[k] = kombo[k]->GetCurSel();
                    ASSERT_LE(0, izbor[k]) << k;
                }
                for (int k = 0; k < 4; ++k)
                {
                    for (int sel : {0, -1})
                    {
                        kombo[k]->SetCurSel(sel);
                        // The selection is changed silently, so the check has to be called for the
                        // button to follow.
                        d.ProveriDozvoljenostOK();
                        EXPECT_EQ(sel == 0, ::IsWindowEnabled(d.m_btnOk.m_hWnd) != 0) << k << " " << sel;
                    }
                    kombo[k]->SetCurSel(izbor[k]);
                }
                d.ProveriDozvoljenostOK();
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
                d.EndDialog(IDCANCEL);
            });
}

// Adopting a shape while a place's value is being entered ends the input: the field is emptied
// and disabled, its label cleared, nothing stays picked in the preview.
TEST_F(DlgTipskaTest, NoviOblikZavrsavaUnos)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                d.PostaviLinEnt(OblikZaUnos());
                Izaberi(d, 0, 1, -1);
                // These three make sure that an input is really open, as the checks after adopting
                // would otherwise pass without effect.
                ASSERT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
                ASSERT_EQ(CString(L"Ugao ="), Tekst(d.m_stLabelaUnosa));
                ASSERT_FALSE(Tekst(d.m_edUnos).IsEmpty());
                d.PromenaSelektovanog(0);
                // The call adopts the active cell, the one chosen on the line before.
                d.GCNotify_OnLButtonDblClk(0);
                ASSERT_EQ(d.GetArr()[0].GetIme(), d.GetTipskiLinEnt().GetIme());
                EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
                EXPECT_EQ(CString(), Tekst(d.m_edUnos));
                EXPECT_EQ(CString(), Tekst(d.m_stLabelaUnosa));
                EXPECT_EQ(-1, d.m_pregled.m_nSelPoli);
                EXPECT_EQ(-1, d.m_pregled.m_nSelSegment);
                EXPECT_EQ(-1, d.m_pregled.m_nSelLabela);
                d.EndDialog(IDCANCEL);
            });
}

// Reversing either end's hook bends the preview anew; reversed back it gives the first bending.
TEST_F(DlgTipskaTest, ObrnutaKukaSavijaPregled)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                d.PostaviLinEnt(Oblik(L"U", {{0, 100}, {0, 0}, {100, 0}, {100, 50}}));
                // Collects the corners of the bent lines, rounded to six decimals, so that two
                // bendings can be compared with == in spite of tiny rounding differences.
                auto Savijena = [&]
                {
                    std::vector<std::pair<double, double>> cvorovi;
                    for (int i = 0; i < d.m_pregled.m_savijenePoli.GetSize(); ++i)
                    {
                        const CPoliLinija2d& p = d.m_pregled.m_savijenePoli[i];
                        for (int j = 0; j < p.BrojCvorova(); ++j)
                            cvorovi.emplace_back(std::round(p.GetCvor(j).GetX() * 1e6) / 1e6,
                                                 std::round(p.GetCvor(j).GetY() * 1e6) / 1e6);
                    }
                    return cvorovi;
                };
                for (int kraj : {1, 2})
                {
                    SCOPED_TRACE(kraj);
                    CComboBox& kombo = kraj == 1 ? d.m_cmbKuka1 : d.m_cmbKuka2;
                    CButtonST& obrnut = kraj == 1 ? d.m_btnObrnut1 : d.m_btnObrnut2;
                    const int id = kraj == 1 ? CDlgTipska::kIdObrnut1 : CDlgTipska::kIdObrnut2;
                    obrnut.SetCheck(0);
                    // Choice 1 is one of those that can be reversed, and it bends the end, so a
                    // reversal shows in the corners.
                    Izbor(d, kombo, 1);
                    ASSERT_TRUE(::IsWindowEnabled(obrnut.m_hWnd));
                    const auto pre = Savijena();
                    ASSERT_FALSE(pre.empty());
                    // The button turns itself on and off as it is clicked.
                    Posalji(d, id, BN_CLICKED);
                    ASSERT_EQ(1, obrnut.GetCheck());
                    const auto obrnuta = Savijena();
                    EXPECT_NE(pre, obrnuta);
                    // A reversal moves corners to the other side but neither adds nor removes any.
                    EXPECT_EQ(pre.size(), obrnuta.size());
                    Posalji(d, id, BN_CLICKED);
                    ASSERT_EQ(0, obrnut.GetCheck());
                    EXPECT_EQ(pre, Savijena());
                    // Frees this end again, so the round for the second end starts without the
                    // first end's hook.
                    Izbor(d, kombo, 8);
                }
                d.EndDialog(IDCANCEL);
            });
}

// Choices 5 to 8 cannot be reversed; the thread's coupler kind reaches the preview without a
// new bending; the stirrup has hooks under any grade.
TEST_F(DlgTipskaTest, KukeObrnutoISpojnica)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                for (int izbor = 0; izbor < 9; ++izbor)
                {
                    // The reverse button is pressed before every choice. A choice above 4 has to
                    // release it as well as disable it, or a reversal without meaning would remain
                    // stored.
                    d.m_btnObrnut1.SetCheck(1);
                    Izbor(d, d.m_cmbKuka1, izbor);
                    const bool moze = izbor <= 4;
                    EXPECT_EQ(moze, ::IsWindowEnabled(d.m_btnObrnut1.m_hWnd) != 0) << izbor;
                    EXPECT_EQ(moze ? 1 : 0, d.m_btnObrnut1.GetCheck()) << izbor;
                    EXPECT_EQ(izbor == 6, ::IsWindowVisible(d.m_btnSpojnica1.m_hWnd) != 0) << izbor;
                }
                Izbor(d, d.m_cmbKuka2, 6);
                ASSERT_TRUE(::IsWindowVisible(d.m_btnSpojnica2.m_hWnd));
                // The emptied list works as a marker: a new bending would fill it again, so it
                // still being empty after the call proves that just the pointer kind was passed
                // on.
                d.m_pregled.m_savijenePoli.RemoveAll();
                // The member is set and the handler called in the order a choice on the button
                // would have it. Coupler 2 gives pointer 11.
                d.m_nSpojnica2 = 2;
                d.OnEnumChosen(CDlgTipska::kIdSpojnica2, 2);
                EXPECT_EQ(11, d.m_pregled.m_eTipPokazivaca2);
                EXPECT_EQ(etkNavoj, d.m_pregled.m_eTipKuke2);
                EXPECT_EQ(0, d.m_pregled.m_savijenePoli.GetSize());
                // One grade without the hook flag and one with it; the stirrup gets hooks under
                // both.
                for (const wchar_t* celik : {L"B500B", L"GA240/360"})
                {
                    d.m_cmbCelik.SelectString(-1, celik);
                    d.m_chkUzengija.SetCheck(BST_CHECKED);
                    Posalji(d, CDlgTipska::kIdUzengija, BN_CLICKED);
                    EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel()) << Uzak(celik);
                    EXPECT_EQ(0, d.m_cmbKuka2.GetCurSel()) << Uzak(celik);
                    EXPECT_EQ(1, d.GetTipskiLinEnt().GetUzengija());
                    // Unchecked again, so that the click in the next round is a change to a
                    // stirrup and not a repetition.
                    d.m_chkUzengija.SetCheck(BST_UNCHECKED);
                    Posalji(d, CDlgTipska::kIdUzengija, BN_CLICKED);
                }
                d.EndDialog(IDCANCEL);
            });
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// The formwork list dialog's new formwork "B", the focus on it, becomes the current one; the
// combo is rebuilt with B and its free numbers.
TEST_F(DlgTipskaTest, DugmeOplata)
{
    {
        // Number 1 is taken in the document's formwork, so its first free number is 2. The new
        // formwork starts at 1, which tells the two lists apart.
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_oplata));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(1);
        ASSERT_FALSE(std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr).IsNull());
        mgr.closeobj(o);
    }
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(CString(L"    2"), Stavke(d.m_cmbPozicija)[d.m_cmbPozicija.GetCurSel()]);
                s_vozac->ExpectDialog(CDlgPozicijeOplata::IDD,
                                      [](CDialog& o)
                                      {
                                          auto& dlg = static_cast<CDlgPozicijeOplata&>(o);
                                          // The step adds a row below the focused one, names it
                                          // and puts the focus on it before OK. The focused row
                                          // decides which formwork becomes current.
                                          dlg.m_grid.SetFocusCell(1, 2);
                                          ui::test::Click(dlg.GetDlgItem(CDlgPozicijeOplata::kDodaj)->m_hWnd);
                                          EXPECT_TRUE(ui::test::EditCell(dlg.m_grid.m_hWnd, 2, 2, L"B"));
                                          dlg.m_grid.SetFocusCell(2, 2);
                                          ui::test::Click(dlg.GetDlgItem(IDOK)->m_hWnd);
                                      });
                Posalji(d, CDlgTipska::kIdDugmeOplata, BN_CLICKED);
                // Nothing pending means that the list dialog was really opened and its step ran.
                EXPECT_EQ(0u, s_vozac->Pending());
                const std::vector<CString> oplate = Stavke(d.m_cmbOplata);
                ASSERT_EQ(2u, oplate.size());
                EXPECT_NE(-1, oplate[d.m_cmbOplata.GetCurSel()].Find(L"B"));
                EXPECT_NE(m_oplata, d.m_idOplata);
                CBaseManager mgr;
                const CDokument* dok = CDokument::getR(mgr);
                // The choice has to reach the document too, not just this dialog's combo.
                EXPECT_EQ(dok->GetTekucaOplata(), d.m_idOplata);
                mgr.closeobj(dok);
                // B is empty: 1 to 101 and "Jos...".
                EXPECT_EQ(102, d.m_cmbPozicija.GetCount());
                EXPECT_EQ(CString(L"    1"), Stavke(d.m_cmbPozicija)[d.m_cmbPozicija.GetCurSel()]);
                d.EndDialog(IDCANCEL);
            });
}

// "Jos..." opens the full list dropped down at the first number past the short list; the label
// preview stays as it was while "Jos..." is selected.
TEST_F(DlgTipskaTest, JosPunSpisak)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                ASSERT_EQ(101, d.m_nJosIndex);
                // A value no position can have. As long as it is there, UpdateNazivKote has not
                // written a number, which it must not do while "Jos..." is selected.
                d.m_pregledKote.PodaciSipka().m_nPozicija = -7;
                d.m_cmbPozicija.SetCurSel(101);
                d.UpdateNazivKote();
                EXPECT_EQ(-7, d.m_pregledKote.PodaciSipka().m_nPozicija);
                // Runs the handler, which replaces the 102 entries with the 9999 numbers. The
                // short list ended with 101 at index 100, so index 101, where "Jos..." stood, is
                // now 102.
                Posalji(d, CDlgTipska::kIdPozicija, CBN_SELCHANGE);
                EXPECT_EQ(9999, d.m_cmbPozicija.GetCount());
                EXPECT_TRUE(d.m_cmbPozicija.GetDroppedState());
                EXPECT_EQ(101, d.m_cmbPozicija.GetCurSel());
                EXPECT_EQ(CString(L"    102"), Stavke(d.m_cmbPozicija)[101]);
                EXPECT_EQ(-1, d.m_nJosIndex);
                // The full list has no "Jos...", and m_nJosIndex is -1, so the same index 101 is
                // now an ordinary number and reaches the label preview.
                Izbor(d, d.m_cmbPozicija, 101);
                EXPECT_EQ(102, d.m_pregledKote.PodaciSipka().m_nPozicija);
                d.EndDialog(IDCANCEL);
            });
}

// The favourite button is enabled while the count differs from the favourite; pressing it
// writes the count.
TEST_F(DlgTipskaTest, KolicinaIFavorit)
{
    // The favourite count is kept in the registry, beyond the test, and is written back at the
    // end. It has to be set before the opening, when the dialog reads it.
    int bio = 0;
    CRegUtility().ReadInt(L"Sipka", L"TipskaFavoritKolicina", bio, 0, 1);
    CRegUtility().WriteInt(L"Sipka", L"TipskaFavoritKolicina", 12, 3, 1);
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(12, d.m_edKolicina.GetValue());
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnFavorit.m_hWnd));
                Upisi(d, d.m_edKolicina, L"12");
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnFavorit.m_hWnd));
                Upisi(d, d.m_edKolicina, L"13");
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnFavorit.m_hWnd));
                EXPECT_EQ(13, d.m_pregledKote.PodaciSipka().m_BrojKomadaSipki.DajUkupanBrojKomada());
                // The favourite is now 13, so the button goes off at 13 and comes on again when 12
                // is typed, the value for which it was off before.
                Posalji(d, CDlgTipska::kIdFavorit, BN_CLICKED);
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnFavorit.m_hWnd));
                int favorit = 0;
                CRegUtility().ReadInt(L"Sipka", L"TipskaFavoritKolicina", favorit, 0, 1);
                EXPECT_EQ(13, favorit);
                Upisi(d, d.m_edKolicina, L"12");
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnFavorit.m_hWnd));
                d.EndDialog(IDCANCEL);
            });
    CRegUtility().WriteInt(L"Sipka", L"TipskaFavoritKolicina", bio, 3, 1);
}

// The additional mark is cut to 8 characters when it loses the focus; a grade change keeps the
// diameter and sets the grade's hooks.
TEST_F(DlgTipskaTest, DodatnaOznakaICelik)
{
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                Upisi(d, d.m_edDodatnaOznaka, L"12345678");
                EXPECT_EQ(CString(L"12345678"), Tekst(d.m_edDodatnaOznaka));
                // Twelve characters are cut to the first eight, while the eight typed before pass
                // unchanged.
                Upisi(d, d.m_edDodatnaOznaka, L"ABCDEFGHIJKL");
                EXPECT_EQ(CString(L"ABCDEFGH"), Tekst(d.m_edDodatnaOznaka));
                ASSERT_EQ(CString(L"12"), Stavke(d.m_cmbOblArm)[d.m_cmbOblArm.GetCurSel()]);
                EXPECT_EQ(8, d.m_cmbKuka1.GetCurSel());
                // Looked up by name, because the order of the grades is not fixed here. The exact
                // search avoids a grade that merely begins the same.
                Izbor(d, d.m_cmbCelik, d.m_cmbCelik.FindStringExact(-1, L"GA240/360"));
                EXPECT_EQ(CString(L"12"), Stavke(d.m_cmbOblArm)[d.m_cmbOblArm.GetCurSel()]);
                EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
                EXPECT_EQ(0, d.m_cmbKuka2.GetCurSel());
                EXPECT_EQ(CString(L"GA240/360"), d.m_pregledKote.PodaciSipka().m_sVrstaArmature);
                // Checks that a diameter other than the opening one is kept too when the grade
                // changes, so 12 above was not simply a default.
                Izbor(d, d.m_cmbOblArm, 0);
                EXPECT_EQ(Stavke(d.m_cmbOblArm)[0], d.m_pregledKote.PodaciSipka().m_sPrecnik);
                Izbor(d, d.m_cmbCelik, d.m_cmbCelik.FindStringExact(-1, L"B500B"));
                EXPECT_EQ(Stavke(d.m_cmbOblArm)[0], d.m_pregledKote.PodaciSipka().m_sPrecnik);
                EXPECT_EQ(8, d.m_cmbKuka1.GetCurSel());
                d.EndDialog(IDCANCEL);
            });
}

// Answers like a style dialog closed with the style at index 1. The parameters have to match the
// pointer m_pfnStilKoteIzDijaloga, and are not used.
int StilIndeks1(EKlasaStilaKotiranja, CString const&)
{
    return 1;
}
// The negative answer, for a dialog closed without a choice.
int StilNista(EKlasaStilaKotiranja, CString const&)
{
    return -1;
}

// A chosen style is copied and marks the choice as the user's; the style dialog's answer
// refills the combo, a negative one changes nothing.
TEST_F(DlgTipskaTest, StilKote)
{
    CString drugi;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(0);
        ASSERT_TRUE(lista->Add(0));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
        auto* stil = dynamic_cast<CPodaciStilaKote_Sipka*>(lista->DataW(lista->Count() - 1));
        ASSERT_TRUE(stil);
        // A mark the other style is not expected to have, by which the copy in the dialog and the
        // text in the label preview can be recognised.
        stil->m_strObostrano = L"OB";
        // The name behind index 1, the answer of StilIndeks1.
        drugi = lista->Name(1);
        mgr.closeobj(d);
    }
    // The pointer is static and would send later tests to these two functions, so the former one
    // is put back at the end.
    auto* const staro = CDlgTipska::m_pfnStilKoteIzDijaloga;
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(0, d.m_bKorisnikIzabraoStil);
                const int i = d.m_cmbStilKote.FindStringExact(-1, L"Drugi");
                ASSERT_GE(i, 0);
                Izbor(d, d.m_cmbStilKote, i);
                EXPECT_EQ(1, d.m_bKorisnikIzabraoStil);
                EXPECT_EQ(CString(L"OB"), d.m_stilKote.m_strObostrano);
                EXPECT_EQ(CString(L"OB"), d.m_pregledKote.PodaciSipka().m_sOznakaObostrano);

                CDlgTipska::m_pfnStilKoteIzDijaloga = StilNista;
                // Cleared, so that a handler which marked the choice in spite of the negative
                // answer would be noticed.
                d.m_bKorisnikIzabraoStil = 0;
                Posalji(d, CDlgTipska::kIdDugmeKota, BN_CLICKED);
                EXPECT_EQ(i, d.m_cmbStilKote.GetCurSel());
                EXPECT_EQ(0, d.m_bKorisnikIzabraoStil);
                CDlgTipska::m_pfnStilKoteIzDijaloga = StilIndeks1;
                // Moves the selection to another style first, so that the answer has something to
                // change.
                Izbor(d, d.m_cmbStilKote, i == 0 ? 1 : 0);
                Posalji(d, CDlgTipska::kIdDugmeKota, BN_CLICKED);
                EXPECT_EQ(drugi, Stavke(d.m_cmbStilKote)[d.m_cmbStilKote.GetCurSel()]);
                EXPECT_EQ(1, d.m_bKorisnikIzabraoStil);
                d.EndDialog(IDCANCEL);
            });
    CDlgTipska::m_pfnStilKoteIzDijaloga = staro;
}

// What the label interpreter receives, and the two rows it gives for the style.
TEST_F(DlgTipskaTest, PregledNazivaKote)
{
    // Two comments, so that index 1 differs from the first entry.
    gBazaKomentara.RemoveAll();
    gBazaKomentara.Add(L"K0");
    gBazaKomentara.Add(L"K1");
    // A copy of the drawing settings, assigned back at the end. The two changes have to be made
    // before the dialog opens, and are expected in the label's position format.
    const CEntityPropertyDataSet podesavanja = gEntDrawSett.getR();
    gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FormatPozicije.m_bRimskiBrojevi = 1;
    gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FormatPozicije.m_strSeparator = L"/";
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                Izbor(d, d.m_cmbKomentar, 1);
                d.m_chkObostrano.SetCheck(BST_CHECKED);
                Posalji(d, CDlgTipska::kIdObostrano, BN_CLICKED);
                Upisi(d, d.m_edKolicina, L"4");
                Izbor(d, d.m_cmbPozicija, 2);
                // A reference into the preview, so the later checks of the comment and the stirrup
                // see the updated data without fetching it again.
                const CTumacJezikaKote_Sipka& t = d.m_pregledKote.PodaciSipka();
                EXPECT_EQ(3, t.m_nPozicija);
                EXPECT_EQ(4, t.m_BrojKomadaSipki.DajUkupanBrojKomada());
                EXPECT_TRUE(t.m_bObostrano);
                EXPECT_FALSE(t.m_bUzengija);
                EXPECT_EQ(CString(L"K1"), t.m_sKomentar);
                EXPECT_EQ(SZakonPromene::etKonstanta, t.m_ZakonDuzine.m_nTip);
                EXPECT_EQ(1, t.m_BrojKomadaSipki.m_arrBrojKomada.GetSize());
                EXPECT_EQ(CString(L"12"), t.m_sPrecnik);
                EXPECT_EQ(CString(L"B500B"), t.m_sVrstaArmature);
                EXPECT_EQ(d.m_propis.GetCelikOznakaZaUzengijuUKotiStr(), t.m_sOznakaUzengije);
                EXPECT_EQ(d.m_stilKote.m_strObostrano, t.m_sOznakaObostrano);
                EXPECT_EQ(d.m_stilKote.m_bNx1UN != 0, t.m_bNx1KaoN);
                EXPECT_EQ(1, t.m_FormatPozicije.m_bRimskiBrojevi);
                EXPECT_EQ(CString(L"/"), t.m_FormatPozicije.m_strSeparator);
                // The expected rows are made by the interpreter itself from the style's two
                // formats. The test therefore checks that the preview shows what the data gives,
                // whatever formats the style has.
                OCArray<COznaceniTekst> gore, dole;
                t.DajNizOznacenihTekstova(d.m_stilKote.m_kota.m_prviFormat, gore, nullptr);
                t.DajNizOznacenihTekstova(d.m_stilKote.m_kota.m_drugiFormat, dole, nullptr);
                // Two empty rows would agree without proving anything.
                ASSERT_GT(gore.GetSize() + dole.GetSize(), 0);
                ASSERT_EQ(gore.GetSize(), d.m_pregledKote.m_kota.m_nizTekstovaGore.GetSize());
                ASSERT_EQ(dole.GetSize(), d.m_pregledKote.m_kota.m_nizTekstovaDole.GetSize());
                for (int i = 0; i < gore.GetSize(); ++i)
                    EXPECT_EQ(gore[i].m_sTekst, d.m_pregledKote.m_kota.m_nizTekstovaGore[i].m_sTekst);
                // A typed comment that is no entry.
                d.m_cmbKomentar.SetCurSel(-1);
                // The selection is removed before the text is written, so the comment can come
                // just from the edit part. It is read when the combo loses the focus, hence
                // CBN_KILLFOCUS.
                d.m_cmbKomentar.SetWindowText(L"rucno");
                Posalji(d, CDlgTipska::kIdKomentar, CBN_KILLFOCUS);
                EXPECT_EQ(CString(L"rucno"), t.m_sKomentar);
                d.m_chkUzengija.SetCheck(BST_CHECKED);
                Posalji(d, CDlgTipska::kIdUzengija, BN_CLICKED);
                EXPECT_TRUE(t.m_bUzengija);
                d.EndDialog(IDCANCEL);
            });
    gEntDrawSett.getW() = podesavanja;
}

// "Izgled" adds the mask bits 7 to 10 before the dialog opens; OK stores the parameters.
TEST_F(DlgTipskaTest, IzgledSipke)
{
    // The parameters are global and are also kept in the registry, so the end of the test restores
    // the variable and writes it back.
    const CParametriPrikazaEntiteta pre = g_parametriIzgledaSipke;
    // 0x780 is 128 + 256 + 512 + 1024, the bits 7 to 10. Cleared here, they can be set afterwards
    // only by the button's handler.
    g_parametriIzgledaSipke.m_nImaPodatke &= ~0x780;
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                g_parametriIzgledaSipke.m_dKoefVelKote = 1.3;
                s_vozac->ExpectDialog(CDlgPrikazEntiteta::IDD, [](CDialog& i) { i.EndDialog(IDCANCEL); });
                Posalji(d, CDlgTipska::kIdIzgled, BN_CLICKED);
                EXPECT_EQ(0x780, g_parametriIzgledaSipke.m_nImaPodatke & 0x780);
                // After Cancel the variable is spoilt with 5 and read back from the registry.
                // Getting 1.3 would mean that the cancelled parameters had been stored.
                g_parametriIzgledaSipke.m_dKoefVelKote = 5;
                CParametriPrikazaEntiteta::UcitajIzRegistra();
                EXPECT_NE(1.3, g_parametriIzgledaSipke.m_dKoefVelKote);

                g_parametriIzgledaSipke.m_dKoefVelKote = 1.7;
                s_vozac->ExpectDialog(CDlgPrikazEntiteta::IDD,
                                      [](CDialog& i) { ui::test::Click(i.GetDlgItem(IDOK)->m_hWnd); });
                Posalji(d, CDlgTipska::kIdIzgled, BN_CLICKED);
                EXPECT_EQ(0u, s_vozac->Pending());
                // Takes the value as the dialog left it. The same detour over 5 and the registry
                // then has to bring it back, which shows that OK stored it.
                const double sacuvano = g_parametriIzgledaSipke.m_dKoefVelKote;
                g_parametriIzgledaSipke.m_dKoefVelKote = 5;
                CParametriPrikazaEntiteta::UcitajIzRegistra();
                EXPECT_EQ(sacuvano, g_parametriIzgledaSipke.m_dKoefVelKote);
                d.EndDialog(IDCANCEL);
            });
    g_parametriIzgledaSipke = pre;
    CParametriPrikazaEntiteta::SnimiUReg(0);
}
// Every button of the dialog shows its own icon.
TEST_F(DlgTipskaTest, IkoneDugmadi)
{
    struct Ikona : CButtonST
    {
        // The icon member is not public. A derived type may form the pointer to it, and that
        // pointer has the type of a CButtonST member, so it can be applied to a plain button
        // without a cast.
        static HICON Od(const CButtonST& b) { return b.*&Ikona::m_hIconIn; }
    };
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                const std::pair<const CButtonST*, HICON> dugmad[] = {
                    {&d.m_btnOk, CButtonST::hIconOk},
                    {&d.m_btnCancel, CButtonST::hIconCancel},
                    {&d.m_btnPrethodna, CButtonST::hIconGore2},
                    {&d.m_btnSledeca, CButtonST::hIconDole2},
                    {&d.m_btnSidrenje[0], CButtonST::hIconSidrenje},
                    {&d.m_btnSidrenje[3], CButtonST::hIconSidrenje},
                    {&d.m_btnOplata, CButtonST::hIconOplata},
                    {&d.m_btnFavorit, CButtonST::hIconFavoritAktivan},
                    {&d.m_btnKota, CButtonST::hIconStiloviKot},
                    {&d.m_btnIzgled, CButtonST::hIconIzgledEnt},
                };
                for (size_t i = 0; i < std::size(dugmad); ++i)
                {
                    // Checked separately, because a button without an icon would equal an icon
                    // that failed to load.
                    EXPECT_TRUE(dugmad[i].second) << i;
                    EXPECT_EQ(dugmad[i].second, Ikona::Od(*dugmad[i].first)) << i;
                }
                d.EndDialog(IDCANCEL);
            });
}

} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// ---- Whole states: every control worked in turn, the cells and places chosen, the record.

std::string Broj6(double x)
{
    // Six significant digits, with anything smaller than 1e-9 written as 0, so that rounding noise
    // and a negative zero do not make the text differ from the sample.
    char b[40];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 1e-9 ? 0.0 : x);
    return b;
}

// The quotes keep an empty text visible in the record.
std::string U8(const CString& s)
{
    return "\"" + uzorak::Utf8(s.GetString()) + "\"";
}

// A shape: its name, kind, legs, offsets, mirror positions and each segment's length.
std::string OpisOblika(const CTipskiLinEnt& t)
{
    std::string r = "shape " + U8(t.GetIme()) + " stirrup=" + std::to_string(t.GetUzengija()) +
                    " special=" + std::to_string(t.GetSpecijalna()) + " legs=" + Broj6(t.GetPocZ()) + "," +
                    Broj6(t.GetKrajZ()) + " offsets=" + Broj6(t.GetOfsetGore()) + "," +
                    Broj6(t.GetOfsetDole()) + "," + Broj6(t.GetOfsetLevo()) + "," + Broj6(t.GetOfsetDesno()) +
                    " x=";
    for (int i = 0; i < t.GetNizPozX().GetSize(); ++i)
        r += (i ? "," : "") + Broj6(t.GetNizPozX()[i]);
    r += " y=";
    for (int i = 0; i < t.GetNizPozY().GetSize(); ++i)
        r += (i ? "," : "") + Broj6(t.GetNizPozY()[i]);
    r += " segments";
    for (int p = 0; p < t.DajBrojPoliLinija(); ++p)
        for (int s = 0; s < t.DajBrojSegmenataPoliLinije(p); ++s)
        {
            const CSegmentTLE& g = t.GetSegmentTLE(p, s);
            // One segment reads as its length, the kind of its datum and the datum, joined by
            // colons.
            r += " " + Broj6(g.GetDuz().Duzina()) + ":" + std::to_string((int)g.GetTipSetovanogPodatka()) +
                 ":" + Broj6(g.GetSetedValue());
        }
    return r + "\n";
}

// Writes the record on one line for the stored sample. The formwork appears as a word from
// comparing ids and the style just as set or not, so neither an id nor a style name gets into the
// sample.
std::string OpisZapisa(const STipskaTrBuffer& b, const CId& oplata)
{
    return "record position=" + std::to_string(b.m_nBrojPozicije) +
           " stirrup=" + std::to_string(b.m_bUzengija) + " ends=" + std::to_string((int)b.m_eTipKuke1) + "," +
           std::to_string((int)b.m_eTipKuke2) + " pointers=" + std::to_string((int)b.m_eTipPokazivaca1) +
           "," + std::to_string((int)b.m_eTipPokazivaca2) + " steel=" + U8(b.m_strCelik) + U8(b.m_strOblArm) +
           " mark=" + U8(b.m_strDodatnaOznaka) + " comment=" + U8(b.m_strKomentar) +
           " n=" + std::to_string(b.m_nKolicina) + " both=" + std::to_string(b.m_bObostrano) +
           " schedule=" + std::to_string(b.m_bSpecifikacija) + " formwork=" +
           std::string(b.m_idOplata == oplata  ? "current"
                       : b.m_idOplata.IsNull() ? "none"
                                               : "other") +
           " style=" + std::string(b.m_strStilKote.IsEmpty() ? "none" : "set") + "\n";
}

std::string Clanovi(CDlgTipska& d)
{
    // Gives the members that the controls do not show, such as the page start, the picked place
    // and the ends as the preview holds them. Together with the shape at the end they make inner
    // changes part of the compared text.
    std::string r = "members page=" + std::to_string(d.m_nPocetakStrane) +
                    " active=" + std::to_string(d.m_idxActive) + " place=" + std::to_string(d.m_nSelPoli) +
                    "," + std::to_string(d.m_nSelSegment) + "," + std::to_string(d.m_nSelLabela) +
                    " a=" + Broj6(d.m_dA) + " couplers=" + std::to_string(d.m_nSpojnica1) + "," +
                    std::to_string(d.m_nSpojnica2) + " n=" + std::to_string(d.m_nKolicina) + "," +
                    std::to_string(d.m_nFavoritKolicina) + " more=" + std::to_string(d.m_nJosIndex) +
                    " ownStyle=" + std::to_string(d.m_bKorisnikIzabraoStil) +
                    " preview ends=" + std::to_string((int)d.m_pregled.m_eTipKuke1) + "," +
                    std::to_string((int)d.m_pregled.m_eTipKuke2) +
                    " pointers=" + std::to_string((int)d.m_pregled.m_eTipPokazivaca1) + "," +
                    std::to_string((int)d.m_pregled.m_eTipPokazivaca2) + "\n";
    r += "cells";
    // The names of the cells with a star after the active one. An empty cell adds just its blank,
    // so the columns keep their places.
    for (int i = 0; i < CDlgTipska::kBrojCelija; ++i)
        r += " " + uzorak::Utf8(d.m_celije[i].m_strNaziv.GetString()) + (d.m_celije[i].m_bAktivna ? "*" : "");
    return r + "\n" + OpisOblika(d.GetTipskiLinEnt());
}

// Adds a database with varied shapes and a fixed starting state to the base fixture, and Probaj,
// which works the dialog and returns a log. The log is compared with a stored sample, so anything
// that influences the opening has to be set here.
class DlgTipskaStanjeTest : public DlgTipskaTest
{
protected:
    void SetUp() override
    {
        // The base must come first: it redirects the folder, and the Save below then replaces its
        // twenty shapes there.
        ASSERT_NO_FATAL_FAILURE(DlgTipskaTest::SetUp());
        CBazaTipskihObjekata b;
        b.m_niz.Add(Oblik(L"S", {{0, 0}, {100, 0}}));
        b.m_niz.Add(Oblik(L"L", {{0, 0}, {100, 0}, {100, 60}}));
        b.m_niz.Add(Oblik(L"U", {{0, 60}, {0, 0}, {40, 0}, {40, 60}}, 1));
        b.m_niz.Add(SpecijalniOblik(100, 50));
        b.m_niz.Add(OblikZaUnos());
        // Twelve bars after the five special cases make 17 shapes: a full page and one, index 16,
        // alone on the second.
        for (int i = 0; i < 12; ++i)
        {
            CString ime;
            ime.Format(L"R%d", i);
            b.m_niz.Add(Oblik(ime, {{0, 0}, {100.0 + 10 * i, 0}}));
        }
        ASSERT_EQ(1, b.Save(etoSipka));
        // The comments are global, so the list found is kept for TearDown.
        m_komentari = gBazaKomentara;
        gBazaKomentara.RemoveAll();
        gBazaKomentara.Add(L"ploca");
        Vrati();
    }
    void TearDown() override
    {
        Vrati();
        gBazaKomentara = m_komentari;
        DlgTipskaTest::TearDown();
    }
    OCArray<CString> m_komentari;
    // What OK and the favourite button keep for the next opening, as a first opening finds it.
    static void Vrati()
    {
        // Covers more than the base SetUp: the current grade and diameter and the favourite count
        // are reset too, because the controls worked by Probaj and OK change them. Called from
        // both SetUp and TearDown, it protects this test and those after it.
        CDlgTipska::m_dInitA = CDlgTipska::m_dInitAGore = CDlgTipska::m_dInitADole = 0;
        CDlgTipska::m_dInitALevo = CDlgTipska::m_dInitADesno = 0;
        CDlgTipska::m_bInitSimX = CDlgTipska::m_bInitSimY = 0;
        CDlgTipska::m_initTLE = CTipskiLinEnt();
        CDlgTipska::m_comboFilterSel = 3;
        CPropis::SetTekuciCelikIOblArm(L"B500B", L"12");
        CRegUtility().WriteInt(L"Sipka", L"TipskaFavoritKolicina", 0, 3, 1);
    }
    // Works the controls, then chooses cells (a double click on the last), then places of the
    // preview with a value typed into each.
    std::string Probaj(CDlgTipska& d)
    {
        // A preview marks what lies under the mouse: the mouse away.
        ::SetCursorPos(-500, -500);
        stanje::SOpcije o;
        o.dugmad = {CDlgTipska::kIdPrethodna, CDlgTipska::kIdSledeca,      CDlgTipska::kIdObrnut1,
                    CDlgTipska::kIdObrnut2,   CDlgTipska::kIdSidrenjeGore, CDlgTipska::kIdSidrenjeDesno,
                    CDlgTipska::kIdFavorit,   CDlgTipska::kIdDugmeKota,    CDlgTipska::kIdSpojnica1};
        o.unosi = {L"5", L"-3", L"0"};
        o.stavki = 5;
        o.slikeOstalih = false;
        o.slike = {CDlgTipska::kIdPregled};
        // The lists' rectangles reach over the boxes and buttons under them.
        o.klikPorukom = true;
        // Appends the inner members to each captured state. The lambda refers to the dialog, so it
        // may be used while the dialog lives, that is inside this function.
        o.dodatno = [&d] { return Clanovi(d); };
        std::string zapis = stanje::Isprobaj(d.m_hWnd, o);
        auto pre = stanje::Stanje(d.m_hWnd, o);
        // Lets pending messages run, takes a new state and logs just what changed since the step
        // before. The new state then becomes the basis of the next step, so inserting or moving a
        // step changes the log of those after it.
        const auto korak = [&](const std::string& opis)
        {
            ui::test::Pump();
            auto posle = stanje::Stanje(d.m_hWnd, o);
            zapis += "== " + opis + "\n" + stanje::Promene(pre, posle);
            pre = std::move(posle);
        };
        for (int i : {1, 2, 3, 4})
        {
            d.GCNotify_OnLeftMouseButton(i);
            korak("choose cell " + std::to_string(i));
        }
        ::SendMessageW(d.m_celije[4].m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
        korak("double click cell 4");
        const struct
        {
            int poli, segment, labela;
            const wchar_t* tekst;
        } mesta[] = {{0, 0, -1, L"120"}, {0, 1, -1, L"45"}, {-1, -1, 0, L"80"}, {-1, -1, 1, L"-5"}};
        // For each place the pick and the typing are logged apart, so a change can be traced to
        // one of them. A projection does not take the last text, -5.
        for (const auto& m : mesta)
        {
            Izaberi(d, m.poli, m.segment, m.labela);
            korak("choose place " + std::to_string(m.poli) + "," + std::to_string(m.segment) + "," +
                  std::to_string(m.labela));
            Upisi(d, d.m_edUnos, m.tekst);
            korak("type " + uzorak::Utf8(m.tekst));
        }
        return zapis;
    }
};

TEST_F(DlgTipskaStanjeTest, EveryControlWorkedInTurnOnTheFirstOpening)
{
    STipskaTrBuffer buf;
    std::string zapis;
    const int r = Pokreni(buf,
                          [&](CDlgTipska& d)
                          {
                              // The log is made while the dialog runs; OK is then sent from
                              // whatever state the steps have led to. The record and the
                              // remembered shape are added after the dialog has closed.
                              zapis = Probaj(d);
                              Potvrdi(d);
                          });
    zapis += "== OK: " + std::to_string(r) + "\n" + OpisZapisa(buf, m_oplata);
    zapis += "== remembered " + OpisOblika(CDlgTipska::m_initTLE);
    // Compares the whole text with the stored sample, so a deliberate change in the dialog's
    // behaviour needs a new sample.
    uzorak::Proveri("command/typical/tests/uzorci/DlgTipskaPrvo.txt", zapis);
}

// Opened on a remembered shape of the second page with its offsets and mirrors, for a series.
TEST_F(DlgTipskaStanjeTest, EveryControlWorkedInTurnOnARememberedShapeForASeries)
{
    // The last of the 17 shapes, alone on the second page.
    CBazaTipskihObjekata::idxActiveSipka = 16;
    // Set as an earlier OK would have left them; the base SetUp and Vrati had cleared them.
    CDlgTipska::m_dInitAGore = 0.05;
    CDlgTipska::m_dInitALevo = 0.02;
    CDlgTipska::m_bInitSimX = 1;
    STipskaTrBuffer buf;
    std::string zapis;
    const int r = Pokreni(
        buf,
        [&](CDlgTipska& d)
        {
            zapis = Probaj(d);
            Potvrdi(d);
        },
        [&](CDlgTipska& d) { d.SetPozvanaZaSeriju(m_oplata); });
    zapis += "== OK: " + std::to_string(r) + "\n" + OpisZapisa(buf, m_oplata);
    zapis += "== remembered " + OpisOblika(CDlgTipska::m_initTLE);
    uzorak::Proveri("command/typical/tests/uzorci/DlgTipskaSerija.txt", zapis);
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// The shape kept from the last OK comes back at the next opening, a straight bar across or
// along too (one x or one y position), with its stirrup flag; with none kept the active entry
// is shown.
TEST_F(DlgTipskaTest, ZapamcenOblikNaSledecemOtvaranju)
{
    // Entry 3 is S3, a stirrup. It may show up just in the last row, where no shape is remembered.
    CBazaTipskihObjekata::idxActiveSipka = 3;
    struct Slucaj
    {
        CTipskiLinEnt zapamcen;
        // The number of x and y positions: a bar along one axis has two on that axis and one on
        // the other, a shape with a corner two on both, an empty one none. A check for a kept
        // shape that asked for two on both axes would lose the straight bars.
        int x, y;
        const wchar_t* prikazan;
        int uzengija;
    } const slucajevi[] = {
        {Oblik(L"Uspravna", {{0, 0}, {0, 80}}), 1, 2, L"Uspravna", 0},
        {Oblik(L"Vodoravna", {{0, 0}, {80, 0}}), 2, 1, L"Vodoravna", 0},
        {Oblik(L"Ugao", {{0, 0}, {80, 0}, {80, 40}}, 1), 2, 2, L"Ugao", 1},
        {CTipskiLinEnt(), 0, 0, L"S3", 1},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(Uzak(c.prikazan));
        CDlgTipska::m_initTLE = c.zapamcen;
        // Checks the row itself, that the shape really has the one position the case is about.
        ASSERT_EQ(c.x, CDlgTipska::m_initTLE.GetNizPozX().GetSize());
        ASSERT_EQ(c.y, CDlgTipska::m_initTLE.GetNizPozY().GetSize());
        STipskaTrBuffer buf;
        Pokreni(buf,
                [&](CDlgTipska& d)
                {
                    EXPECT_EQ(CString(c.prikazan), d.GetTipskiLinEnt().GetIme());
                    EXPECT_EQ(c.uzengija ? BST_CHECKED : BST_UNCHECKED, d.m_chkUzengija.GetCheck());
                    d.EndDialog(IDCANCEL);
                });
    }
}

// For a series, adopting a shape decides OK again: a shape whose lengths are all given allows
// it, one with a length still free does not, back and forth. The bent preview follows the
// chosen shape to its free end.
TEST_F(DlgTipskaTest, SerijaOkPoIzabranomObliku)
{
    CBazaTipskihObjekata b;
    b.m_niz.Add(Oblik(L"Slobodna", {{0, 0}, {100, 0}}));
    CTipskiLinEnt zadata = Oblik(L"Zadata", {{0, 0}, {100, 0}, {100, 60}});
    // The projections are numbered through X and then Y, so one loop over the sum of both counts
    // gives every length of the shape a value.
    for (int i = 0; i < zadata.GetNizVrednostiProjX().GetSize() + zadata.GetNizVrednostiProjY().GetSize();
         ++i)
        ASSERT_TRUE(zadata.DodeliProjekcijiKonstVrednost(i, 100));
    b.m_niz.Add(zadata);
    ASSERT_EQ(1, b.Save(etoSipka));
    // The dialog opens on the shape with a free length, so OK has to be off at first.
    CBazaTipskihObjekata::idxActiveSipka = 0;
    STipskaTrBuffer buf;
    Pokreni(
        buf,
        [&](CDlgTipska& d)
        {
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            // There and back again, so that OK has to go on as well as off, and does not just keep
            // its first state.
            for (int celija : {1, 0, 1})
            {
                d.PromenaSelektovanog(celija);
                // The cell adopted is the active one, chosen on the line before; the argument is 0
                // in all three rounds although cell 1 is meant in two.
                d.GCNotify_OnLButtonDblClk(0);
                ASSERT_EQ(CString(celija ? L"Zadata" : L"Slobodna"), d.GetTipskiLinEnt().GetIme());
                EXPECT_EQ(celija == 1, ::IsWindowEnabled(d.m_btnOk.m_hWnd) != 0) << celija;
                const OCArray<CPoliLinija2d>& savijene = d.m_pregled.m_savijenePoli;
                const OCArray<CPoliLinija2d>& poli = d.m_pregled.m_poliZaDijalog;
                ASSERT_EQ(1, savijene.GetSize());
                ASSERT_EQ(1, poli.GetSize());
                // The last corner of the polyline and of its bent form must meet, as the ends are
                // free. An old bending left over from the former shape would end elsewhere.
                const CTacka2d kraj = poli[0].GetCvor(poli[0].BrojCvorova() - 1);
                EXPECT_TRUE(
                    kraj.IsEqual(savijene[0].GetCvor(savijene[0].BrojCvorova() - 1), CToler::gDefltTol))
                    << kraj.GetX() << " " << kraj.GetY();
            }
            d.EndDialog(IDCANCEL);
        },
        [&](CDlgTipska& d) { d.SetPozvanaZaSeriju(m_oplata); });
}
} // namespace DlgTipskaTests
