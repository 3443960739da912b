/*
 * Checks how CManagerZaPromenuPozicija fills a combo box with the position numbers of a formwork
 * and keeps a state word for each number from 1 to 9999. Tests first call Init with a formwork, an
 * initial position and a filter, then PromeniOplatu to switch to the formwork to be listed. Rows
 * are read back from the real control, and state words, free-number search and id lookup are asked
 * of the manager. One manager is often initialised several times in a test, so each round also
 * shows that nothing remains from the round before.
 */
#include "command/ManagerZaPromenuPozicija.h"
#include "command/tests/PozicijeOplataFixture.h"
#include "coresvc/Assert.h"
#include "coresvc/tests/ScratchFolder.h"
#include "entitystore/Mreza.h"
#include "tools/ulngen/UlnWriter.h"
#include "ui/CComboBoxEx.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numbers>
#include <string>

namespace ManagerZaPromenuPozicijaTests
{
// Reaches the manager's private marks.
class Proba
{
public:
    // The mark lives in the manager's table only and is lost at the next PromeniOplatu, so it has
    // to be set after the switch.
    static void SetZauzeta(CManagerZaPromenuPozicija& m, int n, int promenljiva)
    {
        m.SetZauzeta(n, promenljiva);
    }
};

namespace
{
struct Stavka
{
    std::wstring tekst;
    int slika, izabranaSlika, preklop;
};

Stavka Procitaj(const CComboBoxEx& kombo, int i)
{
    // Zeroed so that a failed read gives an empty text; 16 characters are ample for numbers up to
    // 9999.
    wchar_t tekst[16] = {};
    COMBOBOXEXITEM item{};
    // The control fills in only the fields named in the mask, so a new field in Stavka needs its
    // flag here as well.
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
    item.iItem = i;
    item.pszText = tekst;
    item.cchTextMax = 16;
    EXPECT_TRUE(kombo.GetItem(&item)) << i;
    return {tekst, item.iImage, item.iSelectedImage, item.iOverlay};
}
} // namespace

class ManagerZaPromenuPozicijaTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        // The combo box is a child window and needs a living parent. Without WS_VISIBLE the dialog
        // stays off the screen.
        ASSERT_TRUE(m_dijalog.CreateEx(0, L"#32770", L"Dlg", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(m_kombo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &m_dijalog, 1));
    }
    void TearDown() override
    {
        // The child is destroyed before its parent, while its handle is still valid.
        m_kombo.DestroyWindow();
        m_dijalog.DestroyWindow();
        PozicijeOplataFixture::TearDown();
    }

    // Adds a formwork without positions to the document, so every number in it is free.
    CId PraznaOplata()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        CId id = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        return id;
    }

    // The listed numbers in row order, taken from the texts of the control and not from the
    // manager, so they can be set against what GetCurPozNo answers.
    std::vector<int> Izlistani() const
    {
        std::vector<int> brojevi;
        for (int i = 0; i < m_kombo.GetCount(); ++i)
            brojevi.push_back(std::stoi(Procitaj(m_kombo, i).tekst));
        return brojevi;
    }

    CWnd m_dijalog;
    CComboBoxEx m_kombo;
};

TEST_F(ManagerZaPromenuPozicijaTest, EmptyFormworkListsEveryFreeNumber)
{
    const CId prazna = PraznaOplata();
    CManagerZaPromenuPozicija m(m_kombo);
    EXPECT_EQ(0, m.IsInitialized());
    m.Init(prazna, CId(), 0x1);
    EXPECT_EQ(1, m.IsInitialized());
    m.PromeniOplatu(prazna);
    ASSERT_EQ(9999, m_kombo.GetCount());
    // Row i holds number i + 1, so these are the first, the last and two rows between. Image 1 in
    // all three image fields stands for a free number.
    for (int i : {0, 1, 4711, 9998})
    {
        const Stavka s = Procitaj(m_kombo, i);
        EXPECT_EQ(std::to_wstring(i + 1), s.tekst);
        EXPECT_EQ(1, s.slika);
        EXPECT_EQ(1, s.izabranaSlika);
        EXPECT_EQ(1, s.preklop);
    }
    // A null initial position leaves the list without a selection, and the current number is then
    // -1.
    EXPECT_EQ(-1, m_kombo.GetCurSel());
    EXPECT_EQ(-1, m.GetCurPozNo());
    EXPECT_EQ(9999, m.BrojSlobodnihPozicija());

    // With an initial position of another formwork the first free number is selected.
    m.Init(prazna, m_konst, 0x1);
    m.PromeniOplatu(prazna);
    EXPECT_EQ(0, m_kombo.GetCurSel());
    EXPECT_EQ(1, m.GetCurPozNo());
}

TEST_F(ManagerZaPromenuPozicijaTest, StateWordsOfTheFormwork)
{
    CManagerZaPromenuPozicija m(m_kombo);
    m.Init(m_oplataA, m_prom, 0x1);
    m.PromeniOplatu(m_oplataA);
    // State words of numbers 1 to 6: 0x1 taken, 0x2 initial, 0x4 variable, 0x10 ring, 0x20 spiral,
    // and 0x40, 0x80 and 0x100 for the series of the different views. Number 6 is free and has no
    // bit set.
    const int words[] = {0x1 | 0x40 | 0x80 | 0x100, 0x1 | 0x2 | 0x4, 0x1 | 0x10, 0x1 | 0x20, 0x1, 0};
    for (int n = 1; n <= 6; ++n)
    {
        EXPECT_EQ(words[n - 1], m.StanjePozicije(n)) << n;
        EXPECT_EQ(words[n - 1] != 0, m.Zauzeta(n) != 0) << n;
        EXPECT_EQ(n == 2, m.Inicijalna(n) != 0) << n;
    }
    // 9999 numbers less the five taken ones.
    EXPECT_EQ(9994, m.BrojSlobodnihPozicija());
    EXPECT_EQ(m_oplataA, m.IdTekuceOplate());
    EXPECT_EQ(m_prom, m.IdInicijalnePozicije());
    EXPECT_EQ(0x1, m.GetFilter());

    // Marks of SetZauzeta: a free word becomes taken, a variable flag is added; both vanish
    // at the next switch.
    Proba::SetZauzeta(m, 9000, 0);
    Proba::SetZauzeta(m, 9001, 1);
    // Number 3 is a taken ring, 0x11; the variable flag 0x4 is added to what is there and makes
    // 0x15.
    Proba::SetZauzeta(m, 3, 1);
    EXPECT_EQ(0x1, m.StanjePozicije(9000));
    EXPECT_EQ(0x5, m.StanjePozicije(9001));
    EXPECT_EQ(0x15, m.StanjePozicije(3));
    // Switching to the same formwork still builds the words anew from its positions, so number 3
    // returns to 0x11.
    m.PromeniOplatu(m_oplataA);
    EXPECT_EQ(0, m.StanjePozicije(9000));
    EXPECT_EQ(0, m.StanjePozicije(9001));
    EXPECT_EQ(0x11, m.StanjePozicije(3));

    // Another formwork: nothing is initial.
    m.PromeniOplatu(m_oplataB);
    EXPECT_EQ(0x1, m.StanjePozicije(1));
    EXPECT_EQ(0, m.StanjePozicije(2));
    EXPECT_EQ(m_oplataB, m.IdTekuceOplate());
}

TEST_F(ManagerZaPromenuPozicijaTest, InitialPositionIsListedUnlessHidden)
{
    CManagerZaPromenuPozicija m(m_kombo);
    // Listed with image 2 though the filter admits free numbers only, and selected.
    m.Init(m_oplataA, m_prom, 0x1);
    m.PromeniOplatu(m_oplataA);
    const Stavka s = Procitaj(m_kombo, 0);
    EXPECT_EQ(L"2", s.tekst);
    EXPECT_EQ(2, s.slika);
    EXPECT_EQ(2, s.izabranaSlika);
    EXPECT_EQ(2, s.preklop);
    // Number 2 is followed directly by 6: the other taken numbers 1, 3, 4 and 5 are held back by
    // the filter.
    EXPECT_EQ(L"6", Procitaj(m_kombo, 1).tekst);
    EXPECT_EQ(0, m_kombo.GetCurSel());
    EXPECT_EQ(2, m.GetCurPozNo());

    // A ring hidden by 0x20 is hidden as the initial position too; the first free is selected.
    m.Init(m_oplataA, m_krug, 0x21);
    m.PromeniOplatu(m_oplataA);
    EXPECT_EQ(L"6", Procitaj(m_kombo, 0).tekst);
    EXPECT_EQ(6, m.GetCurPozNo());

    // In another formwork no number is initial.
    m.Init(m_oplataA, m_prom, 0x3);
    m.PromeniOplatu(m_oplataB);
    EXPECT_EQ(0, m.Inicijalna(1));
    const Stavka b = Procitaj(m_kombo, 0);
    EXPECT_EQ(L"1", b.tekst);
    EXPECT_EQ(0, b.slika);
    EXPECT_EQ(2, m.GetCurPozNo()); // the first free number
}

TEST_F(ManagerZaPromenuPozicijaTest, FiltersListAndReadBackTheSameNumbers)
{
    // 1 constant with series of every view, 2 variable, 3 ring, 4 spiral, 5 constant.
    struct Slucaj
    {
        // 0x1 lists free numbers, 0x2 constant and 0x4 variable positions; 0x20 hides rings, 0x40
        // spirals, and 0x80, 0x100 and 0x200 each hide positions with series of one view. These
        // are not the bits of the state word, where a ring is 0x10.
        int filter;
        std::vector<int> zauzeti; // the taken numbers listed
    } const slucajevi[] = {
        {0x1, {}},
        {0x2, {1, 3, 4, 5}},
        {0x4, {2}},
        {0x3, {1, 3, 4, 5}},
        {0x5, {2}},
        {0x63, {1, 5}},
        {0x43, {1, 3, 5}},
        {0x383, {3, 4, 5}},
        {0x83, {3, 4, 5}},
        {0x107, {2, 3, 4, 5}},
        {0x207, {2, 3, 4, 5}},
        {0x7, {1, 2, 3, 4, 5}},
        {0x0, {}},
    };
    CManagerZaPromenuPozicija m(m_kombo);
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.filter);
        // With no initial position nothing is exempt from the filter and nothing is selected.
        m.Init(m_oplataA, CId(), c.filter);
        m.PromeniOplatu(m_oplataA);
        std::vector<int> ocekivani = c.zauzeti;
        if (c.filter & 0x1)
            for (int n = 6; n <= 9999; ++n)
                ocekivani.push_back(n);
        const std::vector<int> izlistani = Izlistani();
        ASSERT_EQ(ocekivani, izlistani);
        for (size_t i = 0; i < c.zauzeti.size(); ++i)
            EXPECT_EQ(0, Procitaj(m_kombo, (int)i).slika);
        EXPECT_EQ(-1, m.GetCurPozNo());
        for (int i : {0, 1, 2, 3, 4, 1000, (int)izlistani.size() - 1})
        {
            // A filter without free numbers leaves short lists, and for an empty one the last
            // sample is -1, so rows that do not exist are skipped.
            if (i < 0 || i >= (int)izlistani.size()) continue;
            m_kombo.SetCurSel(i);
            // The row alone does not give the number: with filter 0x5 row 0 is number 2 and row 1
            // is number 6.
            EXPECT_EQ(izlistani[i], m.GetCurPozNo()) << i;
        }
    }
}

TEST_F(ManagerZaPromenuPozicijaTest, FreeNumberSearchAndLookup)
{
    CManagerZaPromenuPozicija m(m_kombo);
    const CId prazna = PraznaOplata();
    m.Init(prazna, CId(), 0x1);
    m.PromeniOplatu(prazna);
    int out = -5;
    // The search begins after the given number and goes round past 9999, so here it arrives at 1.
    EXPECT_EQ(1, m.PrvaVecaSlobodna(9999, out));
    EXPECT_EQ(1, out);
    EXPECT_EQ(1, m.PrvaVecaSlobodna(0, out));
    EXPECT_EQ(1, out);
    EXPECT_TRUE(m.GetPozId(1).IsNull());

    m.Init(m_oplataA, CId(), 0x1);
    m.PromeniOplatu(m_oplataA); // 1..5 taken
    struct
    {
        int posle, ocekivano;
    } const slucajevi[] = {{9999, 6}, {0, 6}, {2, 6}, {9000, 9001}, {9998, 9999}};
    for (const auto& c : slucajevi)
    {
        // The start itself is not a candidate: 9000 gives 9001. From 9999 the search goes round
        // and passes over the taken 1 to 5, giving 6.
        EXPECT_EQ(1, m.PrvaVecaSlobodna(c.posle, out)) << c.posle;
        EXPECT_EQ(c.ocekivano, out) << c.posle;
    }
    for (int n = 9001; n <= 9999; ++n)
        Proba::SetZauzeta(m, n, 0);
    EXPECT_EQ(1, m.PrvaVecaSlobodna(9000, out));
    EXPECT_EQ(6, out);
    // Together with 1 to 5 and the numbers above 9000 this takes the whole range. The search then
    // returns 0 and leaves 10000, one past the last number.
    for (int n = 6; n <= 9000; ++n)
        Proba::SetZauzeta(m, n, 0);
    EXPECT_EQ(0, m.BrojSlobodnihPozicija());
    EXPECT_EQ(0, m.PrvaVecaSlobodna(17, out));
    EXPECT_EQ(10000, out);

    // The first position in array order carrying the number.
    const CId druga3 = Pozicija(m_oplataA, new CPozicijaSipke, 3, SavijenaSipka());
    EXPECT_EQ(m_krug, m.GetPozId(3));
    EXPECT_NE(druga3, m.GetPozId(3));
    EXPECT_EQ(m_prom, m.GetPozId(2));
    // Number 6 is still marked as taken, yet has no id: the lookup goes by the formwork's
    // positions, not by the marks.
    EXPECT_TRUE(m.GetPozId(6).IsNull());
    m.PromeniOplatu(m_oplataB);
    EXPECT_EQ(m_pozicijaB, m.GetPozId(1));
}

TEST_F(ManagerZaPromenuPozicijaTest, RedrawChangedRedrawsTheMarkedSetEachTime)
{
    CManagerZaPromenuPozicija m(m_kombo);
    m.Init(m_oplataA, CId(), 0x1);
    CBaseManager::ClearRedrawLog();
    m.RedrawChanged();
    EXPECT_TRUE(CBaseManager::RedrawLog().empty());
    m.MarkAsChanged(m_prom);
    m.MarkAsChanged(m_konst);
    // Marked a second time on purpose; the counts at the end show that it is redrawn once per
    // call.
    m.MarkAsChanged(m_prom);
    m.RedrawChanged();
    m.RedrawChanged();
    // Each redraw takes a position with what depends on it, the same each time.
    const std::vector<CId> log = CBaseManager::RedrawLog();
    ASSERT_FALSE(log.empty());
    // RedrawChanged keeps its set, so two calls must log the same sequence twice. The log is
    // therefore cut in half and the halves compared.
    ASSERT_EQ(0u, log.size() % 2);
    const std::vector<CId> prvi(log.begin(), log.begin() + log.size() / 2);
    EXPECT_EQ(prvi, std::vector<CId>(log.begin() + log.size() / 2, log.end()));
    EXPECT_EQ(1, std::count(prvi.begin(), prvi.end(), m_prom));
    EXPECT_EQ(1, std::count(prvi.begin(), prvi.end(), m_konst));
}
} // namespace ManagerZaPromenuPozicijaTests
