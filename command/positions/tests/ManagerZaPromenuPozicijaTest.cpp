/*
 * Drives CManagerZaPromenuPozicija against a real combo box and a small drawing with formworks A
 * and B, and checks what it lists, marks, moves, copies, merges and converts. Most tests follow
 * one path: Init takes a formwork, an initial position and a filter, PromeniOplatu reads the
 * number table and fills the combo box, and then a query or a change runs. Outcomes are read back
 * from the drawing, either as id lists or as short strings such as "5:A5{r,s}". Some state is
 * static and shared by all tests: the redraw log, the list of updated series and the conversion
 * hook, so tests that use it clear or restore it.
 */
#include "command/positions/DlgNedoumica.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "testkit/MaliRecnik.h"
#include "testkit/PozicijeOplataFixture.h"
#include "coresvc/Assert.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Mreza.h"
#include "geometryzvx/primitives/Duz.h"
#include "tools/ulngen/UlnWriter.h"
#include "ui/CComboBoxEx.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>

namespace ManagerZaPromenuPozicijaTests
{
// Reaches the manager's private marks.
class Proba
{
public:
    // A nonzero promenljiva also sets the variable flag. On a free number, 0 gives the state word
    // 0x1 and 1 gives 0x5. The marks live in the manager's table alone, so no position appears in
    // the drawing.
    static void SetZauzeta(CManagerZaPromenuPozicija& m, int n, int promenljiva)
    {
        m.SetZauzeta(n, promenljiva);
    }
    using Lista = CArray<CId, CId>;
    using Odluka = CManagerZaPromenuPozicija::eOdluka;
    static int KategorijaUlaza(CManagerZaPromenuPozicija& m, const Lista& l) { return m._KategorijaUlaza(l); }
    static int RazresiNedoumice(CManagerZaPromenuPozicija& m, const Lista& l, int komanda, Odluka& odluka)
    {
        return m._RazresiNedoumiceAkoIhIma(l, komanda, odluka);
    }
    // V0 is the edit dialog's variant and V1 the group command's. Both shorten the list they are
    // given, since the entities of variable positions are taken out of it, so the caller must pass
    // a list it can afford to lose.
    static void V0(CManagerZaPromenuPozicija& m, Lista& l) { m.VarijantaV_0(l); }
    static void V1(CManagerZaPromenuPozicija& m, Lista& l) { m.VarijantaV_1(l); }
    // The reference is to the manager's own set, so it follows later calls and must not be kept
    // beyond the manager's life. The set can hold ids of positions that have since been erased.
    static const std::set<CId>& Promenjeni(const CManagerZaPromenuPozicija& m) { return m.m_mapPromenjeni; }
    using Konverzija = CManagerZaPromenuPozicija::SKonverzija;
    // Returns the static hook itself and not a copy. Assigning through it changes the conversion
    // for every manager in the process, so a test that does so has to put the former value back.
    static Konverzija& KonverzijaPromenljivih() { return CManagerZaPromenuPozicija::s_konverzija; }
};

namespace
{
// One combo line as the control reports it. In these tests the three image numbers agree on a
// line: 0 for a taken number, 1 for a free one and 2 for the initial position.
struct Stavka
{
    std::wstring tekst;
    int slika, izabranaSlika, preklop;
};

// Reads one line through a local buffer. Sixteen characters suffice because the longest number,
// 9999, has four digits, and the text is copied into the returned wstring before the buffer goes
// away. EXPECT is used because a fatal gtest assertion cannot stand in a function that returns a
// value.
Stavka Procitaj(const CComboBoxEx& kombo, int i)
{
    wchar_t tekst[16] = {};
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
    item.iItem = i;
    item.pszText = tekst;
    item.cchTextMax = 16;
    EXPECT_TRUE(kombo.GetItem(&item)) << i;
    return {tekst, item.iImage, item.iSelectedImage, item.iOverlay};
}
} // namespace

// Adds to the drawing fixture the window that the manager fills. The combo box needs a live
// parent, so a popup window is created for it without WS_VISIBLE and nothing shows on screen while
// the tests run.
class ManagerZaPromenuPozicijaTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        ASSERT_TRUE(m_dijalog.CreateEx(0, L"#32770", L"Dlg", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(m_kombo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &m_dijalog, 1));
    }
    // Undoes SetUp in reverse order, the child window before its parent and the drawing last. Both
    // window objects must end up without a handle, because EachSeriesKindMarksItsView calls
    // TearDown and SetUp again on the same objects and creates the windows anew.
    void TearDown() override
    {
        m_kombo.DestroyWindow();
        m_dijalog.DestroyWindow();
        PozicijeOplataFixture::TearDown();
    }

    // Adds a formwork without positions to the document and returns its id. The new COplata is
    // handed to DodajOplatu and not deleted here, and the document is closed before the return so
    // that later calls can open it.
    CId PraznaOplata()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        CId id = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        return id;
    }

    // Turns the combo lines back into numbers in list order. It goes by the displayed text and not
    // by the manager's table, so a comparison with it covers what the user would see.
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

// Numbers run from 1 to 9999, so an empty formwork gives 9999 lines and line i shows i + 1. The
// sampled indexes take both ends and two lines between them.
TEST_F(ManagerZaPromenuPozicijaTest, EmptyFormworkListsEveryFreeNumber)
{
    const CId prazna = PraznaOplata();
    CManagerZaPromenuPozicija m(m_kombo);
    // A manager bound to its combo box still counts as uninitialized until Init has run.
    EXPECT_EQ(0, m.IsInitialized());
    m.Init(prazna, CId(), 0x1);
    EXPECT_EQ(1, m.IsInitialized());
    m.PromeniOplatu(prazna);
    ASSERT_EQ(9999, m_kombo.GetCount());
    for (int i : {0, 1, 4711, 9998})
    {
        const Stavka s = Procitaj(m_kombo, i);
        EXPECT_EQ(std::to_wstring(i + 1), s.tekst);
        EXPECT_EQ(1, s.slika);
        EXPECT_EQ(1, s.izabranaSlika);
        EXPECT_EQ(1, s.preklop);
    }
    // A null initial position leaves the list without a selection, and GetCurPozNo reports that as
    // -1, which can't be mistaken for a number because those begin at 1.
    EXPECT_EQ(-1, m_kombo.GetCurSel());
    EXPECT_EQ(-1, m.GetCurPozNo());
    EXPECT_EQ(9999, m.BrojSlobodnihPozicija());

    // With an initial position of another formwork the first free number is selected.
    m.Init(prazna, m_konst, 0x1);
    m.PromeniOplatu(prazna);
    EXPECT_EQ(0, m_kombo.GetCurSel());
    EXPECT_EQ(1, m.GetCurPozNo());
}

// Pins the bits of the state word: 0x1 taken, 0x2 initial, 0x4 variable, 0x10 ring, 0x20 spiral,
// and 0x40, 0x80 and 0x100 for series in plan, longitudinal and cross section. Number 1 carries
// series in all three views and so reads 0x1C1, number 2 is variable and initial and reads 0x7,
// and the free number 6 reads 0.
TEST_F(ManagerZaPromenuPozicijaTest, StateWordsOfTheFormwork)
{
    CManagerZaPromenuPozicija m(m_kombo);
    m.Init(m_oplataA, m_prom, 0x1);
    m.PromeniOplatu(m_oplataA);
    const int words[] = {0x1 | 0x40 | 0x80 | 0x100, 0x1 | 0x2 | 0x4, 0x1 | 0x10, 0x1 | 0x20, 0x1, 0};
    for (int n = 1; n <= 6; ++n)
    {
        EXPECT_EQ(words[n - 1], m.StanjePozicije(n)) << n;
        EXPECT_EQ(words[n - 1] != 0, m.Zauzeta(n) != 0) << n;
        EXPECT_EQ(n == 2, m.Inicijalna(n) != 0) << n;
    }
    // Five of the 9999 numbers are taken, which leaves 9994.
    EXPECT_EQ(9994, m.BrojSlobodnihPozicija());
    EXPECT_EQ(m_oplataA, m.IdTekuceOplate());
    EXPECT_EQ(m_prom, m.IdInicijalnePozicije());
    EXPECT_EQ(0x1, m.GetFilter());

    // Marks of SetZauzeta: a free word becomes taken, a variable flag is added; both vanish
    // at the next switch.
    Proba::SetZauzeta(m, 9000, 0);
    Proba::SetZauzeta(m, 9001, 1);
    // Number 3 is already taken by the ring with 0x11. The mark is added to the word and does not
    // replace it: 0x11 | 0x4 = 0x15.
    Proba::SetZauzeta(m, 3, 1);
    EXPECT_EQ(0x1, m.StanjePozicije(9000));
    EXPECT_EQ(0x5, m.StanjePozicije(9001));
    EXPECT_EQ(0x15, m.StanjePozicije(3));
    // Switching to the formwork that is already current still rebuilds the table from the drawing.
    // Marks with no position behind them are lost that way, while 3 falls back to the ring's own
    // 0x11.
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

// Each series kind alone on a position marks the view it lies in, constant or variable, and the
// filter of that view leaves the position out.
TEST_F(ManagerZaPromenuPozicijaTest, EachSeriesKindMarksItsView)
{
    // Each row holds a factory and not an entity, because every pass needs a new object to hand
    // over to its own new drawing. Constant and variable series of the same view expect the same
    // bit.
    const struct
    {
        const char* opis;
        std::function<S4Entity*()> nova;
        int bit;
    } slucajevi[] = {
        {"constant in plan", [] { return new CKonstSerijaUosnovi; }, 0x40},
        {"constant in longitudinal section", [] { return new CKonstSerijaUpoduznomPreseku; }, 0x80},
        {"constant in cross section", [] { return new CKonstSerijaUpoprecnomPreseku; }, 0x100},
        {"variable in plan", [] { return new CPromSerijaUosnovi; }, 0x40},
        {"variable in longitudinal section", [] { return new CPromSerijaUpoduznomPreseku; }, 0x80},
        {"variable in cross section", [] { return new CPromSerijaUpoprecnomPreseku; }, 0x100},
    };
    // The filters of constant positions without series in plan, longitudinal and cross section.
    const std::pair<int, int> filteri[] = {{0x40, 0x82}, {0x80, 0x102}, {0x100, 0x202}};
    // The filter bit that leaves a view out is the state bit shifted left by one: 0x40 pairs with
    // 0x80, 0x80 with 0x100 and 0x100 with 0x200. Each filter also carries 0x2, without which the
    // constant position 5 would not be listed at all.
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        // Rebuilds the drawing for each row so that position 5 carries one series kind alone.
        // gtest has already called SetUp before the body and will call TearDown after it, so the
        // pair must be called in this order to stay balanced.
        TearDown();
        SetUp();
        // The second argument of U picks the position's list: 0 for bars and representatives, 1
        // for series, 2 for cross sections. m_prazna has number 5 in formwork A and no entities of
        // its own.
        U(m_prazna, 1, c.nova());
        CManagerZaPromenuPozicija m(m_kombo);
        m.Init(m_oplataA, CId(), 0x2);
        m.PromeniOplatu(m_oplataA);
        EXPECT_EQ(0x1 | c.bit, m.StanjePozicije(5));
        for (const auto& [bit, filter] : filteri)
        {
            m.Init(m_oplataA, CId(), filter);
            m.PromeniOplatu(m_oplataA);
            const std::vector<int> izlistani = Izlistani();
            // Both sides are truth values: 5 must be listed exactly once, except under the filter
            // of the view its series lies in. For a series in plan, 0x82 leaves 5 out while 0x102
            // and 0x202 list it.
            EXPECT_EQ(bit != c.bit, std::count(izlistani.begin(), izlistani.end(), 5) == 1) << filter;
        }
    }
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
    // The initial position has number 2 in A, but B's number 1 is taken and 2 is free. The
    // selected 2 therefore comes from the first-free rule and not from the initial position, whose
    // mark does not carry over to another formwork.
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
        // Low bits admit and high bits hide: 0x1 lists free numbers, 0x2 constant and 0x4 variable
        // positions, while 0x20 hides rings, 0x40 spirals, and 0x80, 0x100 and 0x200 positions
        // with series in plan, longitudinal and cross section. Filter 0x63 thus takes 1, 3, 4 and
        // 5 through 0x2 and then drops 3 and 4, which leaves {1, 5}. Rings and spirals count as
        // constant.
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
    // One manager serves all the rows, so each Init and PromeniOplatu must also clear what the
    // former filter had listed.
    CManagerZaPromenuPozicija m(m_kombo);
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.filter);
        m.Init(m_oplataA, CId(), c.filter);
        m.PromeniOplatu(m_oplataA);
        std::vector<int> ocekivani = c.zauzeti;
        if (c.filter & 0x1)
            for (int n = 6; n <= 9999; ++n)
                ocekivani.push_back(n);
        const std::vector<int> izlistani = Izlistani();
        // Fatal on purpose, because the checks after it index the list by the expected lines.
        ASSERT_EQ(ocekivani, izlistani);
        for (size_t i = 0; i < c.zauzeti.size(); ++i)
            EXPECT_EQ(0, Procitaj(m_kombo, (int)i).slika);
        EXPECT_EQ(-1, m.GetCurPozNo());
        for (int i : {0, 1, 2, 3, 4, 1000, (int)izlistani.size() - 1})
        {
            if (i < 0 || i >= (int)izlistani.size()) continue;
            m_kombo.SetCurSel(i);
            EXPECT_EQ(izlistani[i], m.GetCurPozNo()) << i;
        }
    }
}

// The search looks for the first free number above the given one and wraps round to 1 when it
// reaches the end. It returns 1 with the number in out, or 0 when no number is free.
TEST_F(ManagerZaPromenuPozicijaTest, FreeNumberSearchAndLookup)
{
    CManagerZaPromenuPozicija m(m_kombo);
    const CId prazna = PraznaOplata();
    m.Init(prazna, CId(), 0x1);
    m.PromeniOplatu(prazna);
    // Starts from a value the search can't return, so the first check also shows that out was
    // written.
    int out = -5;
    EXPECT_EQ(1, m.PrvaVecaSlobodna(9999, out));
    EXPECT_EQ(1, out);
    EXPECT_EQ(1, m.PrvaVecaSlobodna(0, out));
    EXPECT_EQ(1, out);
    EXPECT_TRUE(m.GetPozId(1).IsNull());

    m.Init(m_oplataA, CId(), 0x1);
    m.PromeniOplatu(m_oplataA); // 1..5 taken
    // With 1 to 5 taken, 2 leads to 6 because 3, 4 and 5 are skipped, and 9000 leads to 9001
    // because the given number itself does not count. From 9999 nothing lies above, so the search
    // wraps and passes over the taken numbers to 6.
    struct
    {
        int posle, ocekivano;
    } const slucajevi[] = {{9999, 6}, {0, 6}, {2, 6}, {9000, 9001}, {9998, 9999}};
    for (const auto& c : slucajevi)
    {
        EXPECT_EQ(1, m.PrvaVecaSlobodna(c.posle, out)) << c.posle;
        EXPECT_EQ(c.ocekivano, out) << c.posle;
    }
    // Closes everything above 9000, so that a search from 9000 must wrap although it does not
    // start at the end of the range. The second loop then closes 6 to 9000 and leaves no number
    // free.
    for (int n = 9001; n <= 9999; ++n)
        Proba::SetZauzeta(m, n, 0);
    EXPECT_EQ(1, m.PrvaVecaSlobodna(9000, out));
    EXPECT_EQ(6, out);
    for (int n = 6; n <= 9000; ++n)
        Proba::SetZauzeta(m, n, 0);
    EXPECT_EQ(0, m.BrojSlobodnihPozicija());
    EXPECT_EQ(0, m.PrvaVecaSlobodna(17, out));
    // On failure out is not left alone but set to 10000, one past the last number. Callers must
    // therefore go by the return value before they use it.
    EXPECT_EQ(10000, out);

    // The first position in array order carrying the number.
    const CId druga3 = Pozicija(m_oplataA, new CPozicijaSipke, 3, SavijenaSipka());
    EXPECT_EQ(m_krug, m.GetPozId(3));
    EXPECT_NE(druga3, m.GetPozId(3));
    EXPECT_EQ(m_prom, m.GetPozId(2));
    // Number 6 was marked taken above, yet no position carries it. The lookup goes by the
    // formwork's positions and not by the marks, so a taken number can still give a null id.
    EXPECT_TRUE(m.GetPozId(6).IsNull());
    m.PromeniOplatu(m_oplataB);
    EXPECT_EQ(m_pozicijaB, m.GetPozId(1));
}

// Marks are kept as a set: m_prom is marked twice but redrawn once per call. RedrawChanged does
// not empty the set, so a second call repeats the first, and the log must split into two equal
// halves.
TEST_F(ManagerZaPromenuPozicijaTest, RedrawChangedRedrawsTheMarkedSetEachTime)
{
    CManagerZaPromenuPozicija m(m_kombo);
    m.Init(m_oplataA, CId(), 0x1);
    // The log is static and may still hold entries from setting up the drawing.
    CBaseManager::ClearRedrawLog();
    m.RedrawChanged();
    EXPECT_TRUE(CBaseManager::RedrawLog().empty());
    m.MarkAsChanged(m_prom);
    m.MarkAsChanged(m_konst);
    m.MarkAsChanged(m_prom);
    m.RedrawChanged();
    m.RedrawChanged();
    // Each redraw takes a position with what depends on it, the same each time.
    const std::vector<CId> log = CBaseManager::RedrawLog();
    ASSERT_FALSE(log.empty());
    // An odd count could not come from two equal redraws, and the split in half below depends on
    // this.
    ASSERT_EQ(0u, log.size() % 2);
    const std::vector<CId> prvi(log.begin(), log.begin() + log.size() / 2);
    EXPECT_EQ(prvi, std::vector<CId>(log.begin() + log.size() / 2, log.end()));
    EXPECT_EQ(1, std::count(prvi.begin(), prvi.end(), m_prom));
    EXPECT_EQ(1, std::count(prvi.begin(), prvi.end(), m_konst));
}

// The manager's end lets its marks and ids go: the drawing keeps its entities and positions,
// nothing is redrawn and nothing is left open.
TEST_F(ManagerZaPromenuPozicijaTest, EndWritesNothingAndRedrawsNothing)
{
    // Counts the positions of both formworks and the entities in model space, so that one number
    // shows both a lost and an added object.
    const auto broj = [&]
    {
        size_t n = Pozicije(m_oplataA).size() + Pozicije(m_oplataB).size();
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            ++n;
        return n;
    };
    const size_t pre = broj();
    // Held by pointer so that the destructor can be run in the middle of the test and its effects
    // on the log and the drawing be looked at afterwards.
    auto m = std::make_unique<CManagerZaPromenuPozicija>(m_kombo);
    m->Init(m_oplataA, m_konst, 0x1);
    m->MarkAsChanged(m_konst);
    m->MarkAsChanged(m_prom);
    CBaseManager::ClearRedrawLog();
    m.reset();
    EXPECT_TRUE(CBaseManager::RedrawLog().empty());
    EXPECT_EQ(pre, broj());
    CBaseManager mgr(&m_db);
    // The two marked positions are opened for writing once the manager is gone, to show that it
    // has neither erased them nor kept them open.
    for (const CId& id : {m_konst, m_prom})
    {
        S4Object* p = mgr.getobjW(id);
        EXPECT_TRUE(p);
        mgr.closeobj(p);
    }
}

namespace
{
// Gives the corner points of a bar as they lie in the drawing. The geometry is taken by value, so
// the transformation never touches the caller's copy.
std::vector<CTacka> Tacke(CGeometrijaSipke g, const CTransform& t)
{
    g.Transformisi(t);
    std::vector<CTacka> tacke;
    for (int i = 0; i < g.GetPoliLinija3d().BrojCvorova(); ++i)
        tacke.push_back(g.GetPoliLinija3d().GetCvor(i));
    return tacke;
}

// Compares points in order, so lists with the same points in opposite directions differ and the
// caller has to reverse one first. The tolerance absorbs rounding from the rotations. A size
// mismatch ends only this helper, not the calling test.
void OcekujIsteTacke(const std::vector<CTacka>& a, const std::vector<CTacka>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_NEAR(a[i].GetX(), b[i].GetX(), 1e-9) << i;
        EXPECT_NEAR(a[i].GetY(), b[i].GetY(), 1e-9) << i;
        EXPECT_NEAR(a[i].GetZ(), b[i].GetZ(), 1e-9) << i;
    }
}

// A quarter turn about z and a shift. It changes where a bar lies but not its lengths or angles,
// so positions that differ by it alone must still compare as equal.
CTransform Pomeranje()
{
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, std::numbers::pi / 2);
    t.Transliraj(CVektor(300, 50, 0));
    return t;
}
} // namespace

// Covers the manager's static operations, which take ids and need no combo box: moving entities,
// copying, comparing and merging positions. It therefore builds on the drawing fixture directly.
class PremestanjePozicijaTest : public PozicijeOplataFixture
{
protected:
    void Premesti(const CId& pozicija, const CId& entitet)
    {
        CBaseManager mgr(&m_db);
        CManagerZaPromenuPozicija::PromenaPozicijeEntitetaBezBrisanja(mgr, pozicija, entitet);
    }
    CId Roditelj(const CId& entitet)
    {
        return CitajEntitet<AInstanca, CId>(entitet, [](const AInstanca& i) { return i.GetParent(); });
    }
    // Copies izvor into formwork oplata under the given number and returns the new id, which stays
    // null when the copy was refused. The source is passed on as an open object, so it must remain
    // open until UbaciKopijuPozicije has returned.
    CId Kopija(const CId& izvor, const CId& oplata, int broj)
    {
        CBaseManager mgr(&m_db);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(izvor));
        EXPECT_TRUE(p);
        CId nova;
        if (p) CManagerZaPromenuPozicija::UbaciKopijuPozicije(oplata, *p, broj, nova);
        mgr.closeobj(p);
        return nova;
    }
    // Reads the document's current formwork. Copying a position switches it to the target
    // formwork, and the copy tests use this to see that side effect.
    CId TekucaOplata()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    // A constant position of formwork A with the bent bar of the fixture, changed as asked.
    CId Pozicija(int broj, const std::function<void(APozicijaSipke&)>& izmena = nullptr,
                 bool konstantna = true)
    {
        APozicijaSipke* p =
            konstantna ? static_cast<APozicijaSipke*>(new CPozicijaSipke) : new CVarPozicijaSipke;
        // One hook at end 1 and none at the other makes the bar unsymmetric. Without that,
        // reversing the polyline could not be told apart by the hooks.
        p->SetStrCelik(L"B500B");
        p->SetTipKuke(1, etkKuka);
        CGeometrijaSipke g = SavijenaSipka();
        p->SetGeometrijuSipke(g);
        // Runs after the defaults are in place, so a case states only what differs and can
        // override any of them.
        if (izmena) izmena(*p);
        // The geometry is read back from p so that the base call gets what izmena made of it and
        // not the plain bent bar. The qualified name is needed because this overload hides the one
        // of the base class.
        return PozicijeOplataFixture::Pozicija(m_oplataA, p, broj, p->GetGeometrijuSipke());
    }
    // Lists the same corner points from the other end. The shape and its place stay as they are,
    // and the hooks belong to the position, so the caller must swap them separately if the bar is
    // to stay the same.
    static CGeometrijaSipke Obrnuta(CGeometrijaSipke g)
    {
        CPoliLinija3d poli = g.GetPoliLinija3d();
        poli.Obrni();
        g.SetPoliLinija3d(poli, CToler::gDefltTol);
        return g;
    }
    // Passes on the verdict and the reversal flag. The transform between the two bars is dropped
    // here, and MergingKeepsEveryBarWhereItLay checks its effect instead.
    int Iste(const CId& a, const CId& b, int& obrnuta)
    {
        CBaseManager mgr(&m_db);
        CTransform t;
        return CManagerZaPromenuPozicija::PozicijeIste(mgr, a, b, t, obrnuta);
    }
};

TEST_F(PremestanjePozicijaTest, EntitiesLandInTheArrayOfTheirKind)
{
    // Snapshot for the first check: moving a bar and a series into the position they already
    // belong to must leave all three lists as they were, order included.
    const std::vector<CId> pre[3] = {Lista(m_konst, 0), Lista(m_konst, 1), Lista(m_konst, 2)};
    Premesti(m_konst, m_sipka);
    Premesti(m_konst, m_serije[0]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pre[i], Lista(m_konst, i)) << i;
    EXPECT_EQ(m_konst, Roditelj(m_sipka));

    // niz is the list each kind must land in: bars and representatives in 0, series in 1, cross
    // sections in 2. The rows together empty m_konst, which the checks after the loop depend on.
    struct
    {
        CId entitet;
        int niz;
    } slucajevi[] = {{m_sipka, 0},     {m_reprezent, 0}, {m_presek, 2},    {m_serije[0], 1}, {m_serije[1], 1},
                     {m_serije[2], 1}, {m_serije[3], 1}, {m_serije[4], 1}, {m_serije[5], 1}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.niz);
        Premesti(m_prazna, c.entitet);
        for (int i = 0; i < 3; ++i)
        {
            const std::vector<CId> izvor = Lista(m_konst, i), cilj = Lista(m_prazna, i);
            // Both ends of the move are counted over all three lists, so an entity left behind,
            // added twice or put in the wrong list shows up.
            EXPECT_EQ(0, std::count(izvor.begin(), izvor.end(), c.entitet)) << i;
            EXPECT_EQ(i == c.niz ? 1 : 0, std::count(cilj.begin(), cilj.end(), c.entitet)) << i;
        }
        EXPECT_EQ(m_prazna, Roditelj(c.entitet));
    }
    // The emptied source keeps its number in its formwork.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Lista(m_konst, i).empty()) << i;
    const std::vector<CId> pozicije = Pozicije(m_oplataA);
    EXPECT_EQ(1, std::count(pozicije.begin(), pozicije.end(), m_konst));
    CBaseManager mgr(&m_db);
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_konst));
    ASSERT_TRUE(p);
    EXPECT_EQ(1, p->GetRedniBroj());
    mgr.closeobj(p);
}

// A list moves as its entities one by one: each into the list of its kind in the list's order,
// once however often it is named, out of every position it leaves; one already there stays
// where it is; a representative bar leaves the schedule in a variable position.
TEST_F(PremestanjePozicijaTest, AListMovesAsItsEntitiesInTurn)
{
    // A bar from a second source position, so that the list draws on two positions at once. vec
    // already lies in the target and must not be moved to the end.
    const CId sipka5 = U(m_prazna, 0, new CSipka);
    const CId vec = U(m_prom, 0, new CSipka);
    MenjajEntitet<CReprezent>(m_reprezent, [](CReprezent& x) { x.SetKolicina(3); });
    const std::vector<CId> cilj0 = Lista(m_prom, 0), cilj1 = Lista(m_prom, 1);
    {
        CBaseManager mgr(&m_db);
        // m_sipka is named twice, kinds are mixed and m_serije[1] comes before m_serije[0]. The
        // target's bar list must therefore grow by sipka5, m_sipka and m_reprezent, and its series
        // list by m_serije[1] and then m_serije[0].
        CManagerZaPromenuPozicija::PromenaPozicijeEntitetaBezBrisanja(
            mgr, m_prom, {m_serije[1], sipka5, m_sipka, vec, m_presek, m_sipka, m_reprezent, m_serije[0]});
    }
    // Expected list as the former one with the newcomers at its end. The first argument is a copy,
    // so cilj0 and cilj1 stay unchanged.
    auto sa = [](std::vector<CId> a, std::initializer_list<CId> b)
    {
        a.insert(a.end(), b);
        return a;
    };
    EXPECT_EQ(sa(cilj0, {sipka5, m_sipka, m_reprezent}), Lista(m_prom, 0));
    EXPECT_EQ(sa(cilj1, {m_serije[1], m_serije[0]}), Lista(m_prom, 1));
    EXPECT_EQ((std::vector<CId>{m_presek}), Lista(m_prom, 2));
    EXPECT_TRUE(Lista(m_prazna, 0).empty());
    EXPECT_TRUE(Lista(m_konst, 0).empty());
    EXPECT_TRUE(Lista(m_konst, 2).empty());
    EXPECT_EQ((std::vector<CId>{m_serije[2], m_serije[3], m_serije[4], m_serije[5]}), Lista(m_konst, 1));
    for (const CId& e : {m_serije[1], sipka5, m_sipka, vec, m_presek, m_reprezent, m_serije[0]})
        EXPECT_EQ(m_prom, Roditelj(e));
    // The representative had quantity 3. Both its quantity and its place in the schedule are 0 now
    // because the target position is variable.
    EXPECT_EQ(std::pair(0, 0), (CitajEntitet<CReprezent, std::pair<int, int>>(
                                   m_reprezent, [](const CReprezent& x)
                                   { return std::pair(x.GetKolicina(), x.GetSpecifikacija()); })));
}

// Two representatives of quantity 3 go to different kinds of position. In the variable m_prom the
// pair of quantity and schedule flag drops to (0, 0), and in the constant m_prazna it stays (3,
// 1).
TEST_F(PremestanjePozicijaTest, RepresentativeLeavesTheScheduleOnlyInAVariablePosition)
{
    const CId drugi = U(m_konst, 0, new CReprezent);
    for (const CId& r : {m_reprezent, drugi})
        MenjajEntitet<CReprezent>(r, [](CReprezent& x) { x.SetKolicina(3); });
    Premesti(m_prom, m_reprezent);
    Premesti(m_prazna, drugi);
    auto stanje = [&](const CId& r)
    {
        return CitajEntitet<CReprezent, std::pair<int, int>>(
            r, [](const CReprezent& x) { return std::pair(x.GetKolicina(), x.GetSpecifikacija()); });
    };
    EXPECT_EQ(std::pair(0, 0), stanje(m_reprezent));
    EXPECT_EQ(std::pair(3, 1), stanje(drugi));
    // A bar keeps its quantity in a variable position.
    Premesti(m_prom, m_sipka);
    EXPECT_EQ(1, (CitajEntitet<CSipka, int>(m_sipka, [](const CSipka& x) { return x.GetKolicina(); })));
}

// A mesh belongs to none of the three lists, so moving it into a position is a programming error
// that ends the process with the assert's exit code.
TEST_F(PremestanjePozicijaTest, MoveOfAMeshEndsTheProcess)
{
    CId mreza;
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.addent(mreza, new CMreza));
    }
    CScratchFolder folder;
    // The statement runs in a child process, which keeps both the exit and the changed environment
    // away from the other tests. The log is a file in the scratch folder, so the parent can still
    // find it after the child has ended.
    EXPECT_EXIT(
        {
            setenv("STV_DRIVE_ROOT", folder.Path().c_str(), 1);
            setenv("TMP", folder.Path().c_str(), 1);
            Premesti(m_prazna, mreza);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "tipInstance");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "s4error.log"));
}

TEST_F(PremestanjePozicijaTest, CopyTakesTheSourcesDataAndKind)
{
    MenjajObjekat<APozicijaSipke>(m_konst,
                                  [](APozicijaSipke& p) { p.SetStrCelik(L"B500B"), p.SetUzengija(1); });
    const CId konst = Kopija(m_konst, m_oplataB, 7);
    // The copy made B the current formwork. A caller that wants to stay in its own formwork has to
    // switch back.
    EXPECT_EQ(m_oplataB, TekucaOplata());
    const CId prom = Kopija(m_prom, m_oplataB, 9999);
    ASSERT_FALSE(konst.IsNull());
    ASSERT_FALSE(prom.IsNull());
    // Copies are appended in the order of the calls, after the position that B already had.
    EXPECT_EQ((std::vector<CId>{m_pozicijaB, konst, prom}), Pozicije(m_oplataB));
    CBaseManager mgr(&m_db);
    // The casts are a check in themselves: the copy of a constant position must be of the constant
    // class and that of a variable one of the variable class.
    auto* k = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(konst));
    auto* v = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(prom));
    ASSERT_TRUE(k && v);
    EXPECT_EQ(7, k->GetRedniBroj());
    EXPECT_EQ(9999, v->GetRedniBroj());
    EXPECT_EQ(CString(L"B500B"), k->GetStrCelik());
    EXPECT_EQ(1, k->GetUzengija());
    EXPECT_EQ(tgsPoli, k->GetGeometrijuSipke().GetTip());
    EXPECT_EQ(0, k->PotpunoPrazna() ? 0 : 1); // the lists stay behind
    EXPECT_EQ(m_oplataB, k->GetParent());
    mgr.closeobj(k);
    mgr.closeobj(v);
}

// A refused copy leaves the id null and the target's positions untouched, and tells the user
// exactly once. The current formwork has been switched to B all the same.
TEST_F(PremestanjePozicijaTest, CopyIntoAFullFormworkSaysSoOnce)
{
    // The dictionary gives the message other words than the program's own text. Finding those
    // words in the box shows that both message and title went through translation.
    CMaliRecnik recnik({{L"U tekucoj oplati nema mesta za novu poziciju.", L"No room for a new position."},
                        {L"Greska", L"Error"},
                        {L"OK", L"OK"}});
    ASSERT_TRUE(recnik.Spreman());
    // B already holds one position, so a capacity of 1 makes it full without the need to add
    // thousands. The array object belongs to the caller, hence the unique_ptr.
    MenjajObjekat<COplata>(m_oplataB, [](COplata& o)
                           { std::unique_ptr<AObjectIdArray>(o.ObjectArrayW(0))->PostaviKapacitet(1); });
    ASSERT_EQ(m_oplataA, TekucaOplata());
    int prikazano = 0;
    CString poruka, naslov;
    int ikona = -1, dugmad = -1;
    ui::test::Driver driver;
    // The texts and settings are read inside the callback, while the box is still open. They are
    // compared after the call, where the counter also shows that the box came up once.
    driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                        [&](CDialog& d)
                        {
                            auto& box = static_cast<CStavrixMessageBoxA&>(d);
                            ++prikazano;
                            d.GetDlgItem(15002)->GetWindowText(poruka);
                            d.GetWindowText(naslov);
                            ikona = box.m_nStilIkone;
                            dugmad = box.m_nBrojDugmadi;
                        });
    const CId nova = Kopija(m_konst, m_oplataB, 7);
    // Nothing pending means the expected box did appear. Without this check a silent refusal would
    // be harder to tell from a wrong text.
    EXPECT_EQ(0u, driver.Pending());
    EXPECT_TRUE(nova.IsNull());
    EXPECT_EQ(m_oplataB, TekucaOplata());
    EXPECT_EQ((std::vector<CId>{m_pozicijaB}), Pozicije(m_oplataB));
    EXPECT_EQ(1, prikazano);
    EXPECT_EQ(CString(L"No room for a new position."), poruka);
    EXPECT_EQ(CString(L"Error"), naslov);
    EXPECT_EQ(16, ikona);
    EXPECT_EQ(1, dugmad);
}

TEST_F(PremestanjePozicijaTest, ComparingPositions)
{
    // The reference has its polyline reversed but keeps the hook at end 1, so its hook sits on the
    // short leg. The plain bent bar has the hook on the long leg, and the two are therefore
    // different bars.
    const CId prva =
        Pozicija(10, [](APozicijaSipke& p) { p.SetGeometrijuSipke(Obrnuta(p.GetGeometrijuSipke())); });
    struct Slucaj
    {
        const char* opis;
        std::function<void(APozicijaSipke&)> izmena;
        bool konstantna;
        // obrnuta is looked at only when the positions are equal, so in rows with iste 0 its value
        // has no meaning.
        int iste, obrnuta;
    } const slucajevi[] = {
        {"moved",
         [](APozicijaSipke& p)
         {
             CGeometrijaSipke g = p.GetGeometrijuSipke();
             g.Transformisi(Pomeranje());
             p.SetGeometrijuSipke(g);
         },
         true, 0, 0},
        {"equal reversed", nullptr, true, 0, 0},
        {"grade case", [](APozicijaSipke& p) { p.SetStrCelik(L"b500b"); }, true, 0, 0},
        {"variable", nullptr, false, 0, 0},
        {"stirrup", [](APozicijaSipke& p) { p.SetUzengija(1); }, true, 0, 0},
        {"shaping name", [](APozicijaSipke& p) { p.SetStrOblArm(L"S1"); }, true, 0, 0},
        {"multipliers",
         [](APozicijaSipke& p)
         {
             CMnoziociPopravkeDuzineSipke m;
             m.PostaviKoristeSeMnozioci(1);
             m.PostaviMnozilacUzPoluprecnikKrivineKuke(7);
             p.PostaviMnoziocePopravkeDuzineSipke(m);
         },
         true, 0, 0},
        {"reversed, hooks swapped",
         [](APozicijaSipke& p)
         {
             // The bar here runs from the long leg and gets its hook at end 2, which is the short
             // leg, just as in prva. The two are the same bar drawn from opposite ends, so the
             // answer is equal with the reversal flag 1.
             p.SetTipKuke(1, etkSlobodan);
             p.SetTipKuke(2, etkKuka);
         },
         true, 1, 1},
        {"reversed, hooks swapped, moved",
         [](APozicijaSipke& p)
         {
             p.SetTipKuke(1, etkSlobodan);
             p.SetTipKuke(2, etkKuka);
             CGeometrijaSipke g = p.GetGeometrijuSipke();
             g.Transformisi(Pomeranje());
             p.SetGeometrijuSipke(g);
         },
         true, 1, 1},
    };
    // prva runs the L from its short leg; the others from the long one.
    int broj = 20;
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        // The number rises with each position so that none in formwork A is used twice.
        const CId druga = Pozicija(broj++, c.izmena, c.konstantna);
        int obrnuta = -1;
        EXPECT_EQ(c.iste, Iste(prva, druga, obrnuta));
        if (c.iste)
        {
            EXPECT_EQ(c.obrnuta, obrnuta);
        }
    }
    // The same direction: equal, moved or not.
    const CId ista =
        Pozicija(broj++, [](APozicijaSipke& p) { p.SetGeometrijuSipke(Obrnuta(p.GetGeometrijuSipke())); });
    int obrnuta = -1;
    EXPECT_EQ(1, Iste(prva, ista, obrnuta));
    EXPECT_EQ(0, obrnuta);
    const CId pomerena = Pozicija(broj++,
                                  [](APozicijaSipke& p)
                                  {
                                      CGeometrijaSipke g = Obrnuta(p.GetGeometrijuSipke());
                                      g.Transformisi(Pomeranje());
                                      p.SetGeometrijuSipke(g);
                                  });
    // Direction and hook end match prva, so the motion alone neither spoils the equality nor sets
    // the reversal flag.
    EXPECT_EQ(1, Iste(prva, pomerena, obrnuta));
    EXPECT_EQ(0, obrnuta);
}

// Merging replaces the absorbed position's geometry by the kept one's, so each moved entity must
// be corrected to stay where it was. The test checks the bar by its points, the series by its
// angle, crossing parameters and z flag, and the lists by their order.
TEST_F(PremestanjePozicijaTest, MergingKeepsEveryBarWhereItLay)
{
    const double pi = std::numbers::pi;
    struct Slucaj
    {
        const char* opis;
        bool obrnuta;
        // On a reversed merge the line's angle ends up half a turn away: 1.5 pi becomes 0.5 pi and
        // 0.5 pi becomes 1.5 pi, so both stay within one turn. In the same direction it is
        // unchanged.
        double ugao, ocekivaniUgao;
    } const slucajevi[] = {
        {"same direction", false, 1.5 * pi, 1.5 * pi},
        {"reversed at 1.5 pi", true, 1.5 * pi, 0.5 * pi},
        {"reversed at 0.5 pi", true, 0.5 * pi, 1.5 * pi},
    };
    int broj = 30;
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        const CId zadrzana = Pozicija(broj++);
        // The absorbed position: the kept bar moved, drawn from its other end when reversed,
        // its hooks then swapped.
        CId apsorbovana = Pozicija(broj++,
                                   [&](APozicijaSipke& p)
                                   {
                                       CGeometrijaSipke g = p.GetGeometrijuSipke();
                                       if (c.obrnuta)
                                       {
                                           g = Obrnuta(g);
                                           p.SetTipKuke(1, etkSlobodan);
                                           p.SetTipKuke(2, etkKuka);
                                       }
                                       g.Transformisi(Pomeranje());
                                       p.SetGeometrijuSipke(g);
                                   });
        // Saved before the merge, because the absorbed position is erased by it and its geometry
        // could not be read for the comparison afterwards.
        CGeometrijaSipke geometrijaApsorbovane;
        {
            CBaseManager mgr(&m_db);
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(apsorbovana));
            ASSERT_TRUE(p);
            geometrijaApsorbovane = p->GetGeometrijuSipke();
            mgr.closeobj(p);
        }
        // The bar has a transform of its own, so the merge must combine it with the motion between
        // the two positions. With an identity here, a merge that simply overwrote the transform
        // would pass.
        CTransform sopstvena;
        sopstvena.Rotiraj(CTacka(10, 0, 0), CVektor::zVektor, 0.3);
        sopstvena.Transliraj(CVektor(-20, 7, 0));
        const CId sipka = U(apsorbovana, 0, new CSipka);
        MenjajEntitet<CSipka>(sipka,
                              [&](CSipka& s)
                              {
                                  s.SetTransform(sopstvena);
                                  // Different pointer types at the two ends make a swap visible:
                                  // after a reversed merge they must read (2, 1), otherwise (1,
                                  // 2).
                                  s.SetTipPokazivaca(1, 1);
                                  s.SetTipPokazivaca(2, 2);
                              });
        const CId reprezent = U(apsorbovana, 0, new CReprezent);
        const CId presek = U(apsorbovana, 2, new CPoprecniPresek);
        const CId serija = U(apsorbovana, 1, new CKonstSerijaUosnovi);
        MenjajEntitet<CKonstSerijaUosnovi>(serija,
                                           [&](CKonstSerijaUosnovi& s)
                                           {
                                               CLinijaSerije l;
                                               ASSERT_EQ(1, l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)),
                                                                     CVektor::zVektor, CToler::gDefltTol));
                                               ASSERT_EQ(1, l.SetUgao(c.ugao, 0, CToler::gDefltTol, 1));
                                               s.SetLinijaSerije(l);
                                               // One crossing for all three, so that the
                                               // series' own check of the triple keeps it.
                                               s.SetParamPresekRepPoc(0.25);
                                               s.SetParamPresekRepSred(0.25);
                                               s.SetParamPresekRepKraj(0.25);
                                           });
        // Where the bar lies before the merge: the absorbed geometry under the bar's own
        // transform.
        const std::vector<CTacka> pre = Tacke(geometrijaApsorbovane, sopstvena);
        // The list is static, so entries from the former row would spoil the count of updates at
        // the end.
        CKonstSerijaUosnovi::s_aAzurirane.clear();

        // ProbajSpajanjePozicija takes both ids by reference and sets the absorbed one to null on
        // success. The old value is kept to show that it no longer opens and has left the
        // formwork.
        const CId staraApsorbovana = apsorbovana;
        CId kept = zadrzana;
        {
            CBaseManager mgr(&m_db);
            ASSERT_EQ(1,
                      CManagerZaPromenuPozicija::ProbajSpajanjePozicija(mgr, kept, apsorbovana, m_oplataA));
        }
        EXPECT_EQ(zadrzana, kept);
        EXPECT_TRUE(apsorbovana.IsNull());
        const std::vector<CId> pozicije = Pozicije(m_oplataA);
        EXPECT_EQ(0, std::count(pozicije.begin(), pozicije.end(), staraApsorbovana));
        {
            CBaseManager mgr(&m_db);
            EXPECT_EQ(nullptr, mgr.getobjR(staraApsorbovana));
        }
        for (const CId& id : {sipka, reprezent, presek, serija})
            EXPECT_EQ(zadrzana, Roditelj(id));
        // The entities arrive in the lists of their kinds and in their former order, bar before
        // representative.
        EXPECT_EQ((std::vector<CId>{sipka, reprezent}), Lista(zadrzana, 0));
        EXPECT_EQ((std::vector<CId>{serija}), Lista(zadrzana, 1));
        EXPECT_EQ((std::vector<CId>{presek}), Lista(zadrzana, 2));

        // The bar drawn from the kept geometry lies where it lay (reversed: the same points
        // from the other end).
        const CTransform nova =
            CitajEntitet<CSipka, CTransform>(sipka, [](const CSipka& s) { return s.GetTransform(); });
        // The kept position was built from this same bent bar, so its geometry under the bar's new
        // transform gives the present place of the bar.
        std::vector<CTacka> posle = Tacke(SavijenaSipka(), nova);
        if (c.obrnuta) std::reverse(posle.begin(), posle.end());
        OcekujIsteTacke(pre, posle);
        const auto pokazivaci = CitajEntitet<CSipka, std::pair<int, int>>(
            sipka,
            [](const CSipka& s) { return std::pair(s.GetTipPokazivaca(1, 1), s.GetTipPokazivaca(2, 1)); });
        EXPECT_EQ(c.obrnuta ? std::pair(2, 1) : std::pair(1, 2), pokazivaci);

        struct Serija
        {
            double ugao, poc, sred, kraj;
            int obrnutoZ;
        };
        const Serija s = CitajEntitet<CKonstSerijaUosnovi, Serija>(
            serija,
            [](const CKonstSerijaUosnovi& x)
            {
                return Serija{x.GetLinijaSerije().GetUgao(), x.GetParamPresekRepPoc(),
                              x.GetParamPresekRepSred(), x.GetParamPresekRepKraj(), x.GetObrnutoKanonskoZ()};
            });
        EXPECT_NEAR(c.ocekivaniUgao, s.ugao, 1e-12);
        // The crossing parameter is measured along the bar from its start. Seen from the other
        // end, 0.25 becomes 1 - 0.25 = 0.75.
        EXPECT_DOUBLE_EQ(c.obrnuta ? 0.75 : 0.25, s.poc);
        EXPECT_DOUBLE_EQ(c.obrnuta ? 0.75 : 0.25, s.sred);
        EXPECT_DOUBLE_EQ(c.obrnuta ? 0.75 : 0.25, s.kraj);
        EXPECT_EQ(c.obrnuta ? 1 : 0, s.obrnutoZ);
        // Exactly one update per series: none would leave its drawing stale, and more would be
        // repeated work.
        EXPECT_EQ(1, std::count(CKonstSerijaUosnovi::s_aAzurirane.begin(),
                                CKonstSerijaUosnovi::s_aAzurirane.end(), serija));
        EXPECT_EQ(1, (CitajEntitet<CReprezent, int>(reprezent,
                                                    [](const CReprezent& r) { return r.GetKolicina(); })));
    }
}

TEST_F(PremestanjePozicijaTest, UnequalPositionsDoNotMerge)
{
    CId zadrzana = Pozicija(40);
    // The grade differs from the default B500B in letter case alone. That is enough to make the
    // positions unequal.
    CId apsorbovana = Pozicija(41, [](APozicijaSipke& p) { p.SetStrCelik(L"b500b"); });
    const CId sipka = U(apsorbovana, 0, new CSipka);
    const CId pre = apsorbovana;
    CBaseManager mgr(&m_db);
    // A refusal returns 0 and changes nothing: the absorbed id is not set to null and the bar
    // keeps its parent, so the caller can go on using both positions.
    EXPECT_EQ(0, CManagerZaPromenuPozicija::ProbajSpajanjePozicija(mgr, zadrzana, apsorbovana, m_oplataA));
    EXPECT_EQ(pre, apsorbovana);
    auto* s = dynamic_cast<CSipka*>(mgr.getentR(sipka));
    ASSERT_TRUE(s);
    EXPECT_EQ(pre, s->GetParent());
    mgr.closeent(s);
}

// The decision cases over the fixture's formworks A and B and an empty formwork C. Each
// position's steel grade names it (A1, B3, ...), so that a position that takes another's data
// shows it. Besides the fixture's entities, A3 holds a bar a3, B3 (added) a bar b3 and the
// variable A2 two bars v1 and v2.
class PromenaPozicijeTest : public ManagerZaPromenuPozicijaTest
{
protected:
    void SetUp() override
    {
        ManagerZaPromenuPozicijaTest::SetUp();
        m_oplataC = PraznaOplata();
        // B3 has the same number as A3 on purpose. The group cases turn on this: moved without a
        // chosen number, a3 and b3 both claim number 3 in the target formwork.
        m_pozicijaB3 = Pozicija(m_oplataB, new CPozicijaSipke, 3, SavijenaSipka());
        const std::pair<CId, const wchar_t*> imena[] = {
            {m_konst, L"A1"},  {m_prom, L"A2"},      {m_krug, L"A3"},      {m_spirala, L"A4"},
            {m_prazna, L"A5"}, {m_pozicijaB, L"B1"}, {m_pozicijaB3, L"B3"}};
        for (const auto& par : imena)
        {
            const wchar_t* ime = par.second;
            MenjajObjekat<APozicijaSipke>(par.first, [ime](APozicijaSipke& p) { p.SetStrCelik(ime); });
        }
        // The names used in the tables: s bar, r representative, p cross section, o1 to o6 the
        // fixture's series. An entity missing here would show as "?" in the state strings.
        m_entiteti = {{"s", m_sipka}, {"r", m_reprezent}, {"p", m_presek}};
        for (int i = 0; i < 6; ++i)
            m_entiteti["o" + std::to_string(i + 1)] = m_serije[i];
        m_entiteti["a3"] = U(m_krug, 0, new CSipka);
        m_entiteti["b3"] = U(m_pozicijaB3, 0, new CSipka);
        m_entiteti["v1"] = U(m_prom, 0, new CSipka);
        m_entiteti["v2"] = U(m_prom, 0, new CSipka);
        m_oplate = {{'A', m_oplataA}, {'B', m_oplataB}, {'C', m_oplataC}};
    }

    // Keeps the order of the names. at throws on an unknown name, so a misspelt row fails instead
    // of quietly moving fewer entities.
    CArray<CId, CId> Entiteti(const std::vector<std::string>& imena)
    {
        CArray<CId, CId> lista;
        for (const std::string& ime : imena)
            lista.Add(m_entiteti.at(ime));
        return lista;
    }
    std::string ImeEntiteta(const CId& id) const
    {
        for (const auto& [ime, e] : m_entiteti)
            if (e == id) return ime;
        return "?";
    }
    // The formwork's positions in order, each "number:grade{entities}".
    std::string Stanje(char oplata)
    {
        // For example "3:A3{a3} 5:A1{r,s}": number 5 holds the data of A1 and the entities r and
        // s. The names come from all three lists and are sorted, so the order within a position
        // does not count, but the order of the positions does.
        std::string rezultat;
        for (const CId& id : Pozicije(m_oplate.at(oplata)))
        {
            std::set<std::string> imena;
            for (int i = 0; i < 3; ++i)
                for (const CId& e : Lista(id, i))
                    imena.insert(ImeEntiteta(e));
            std::string skup;
            for (const std::string& ime : imena)
                skup += (skup.empty() ? "" : ",") + ime;
            CBaseManager mgr(&m_db);
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(id));
            if (!p) return "unreadable";
            rezultat += (rezultat.empty() ? "" : " ") + std::to_string(p->GetRedniBroj()) + ":" +
                        std::string(p->GetStrCelik().GetString(),
                                    p->GetStrCelik().GetString() + p->GetStrCelik().GetLength()) +
                        "{" + skup + "}";
            mgr.closeobj(p);
        }
        return rezultat;
    }
    // A position as its formwork's letter and its number; "-" when it no longer opens.
    std::string Oznaka(const CId& id)
    {
        CBaseManager mgr(&m_db);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(id));
        if (!p) return "-";
        // The letter is found through the position's parent, so A5 and B5 are told apart. The
        // result stays "?" plus the number when the parent is none of the three formworks.
        std::string oznaka = "?";
        for (const auto& [slovo, oplata] : m_oplate)
            if (oplata == p->GetParent()) oznaka = std::string(1, slovo);
        oznaka += std::to_string(p->GetRedniBroj());
        mgr.closeobj(p);
        return oznaka;
    }
    std::string Promenjeni(const CManagerZaPromenuPozicija& m)
    {
        // The labels go through a set, which sorts them and folds equal ones. Several erased
        // positions therefore give a single "-", and a test that needs their number must ask the
        // set for its size.
        std::set<std::string> oznake;
        for (const CId& id : Proba::Promenjeni(m))
            oznake.insert(Oznaka(id));
        std::string rezultat;
        for (const std::string& o : oznake)
            rezultat += (rezultat.empty() ? "" : " ") + o;
        return rezultat;
    }
    // Looks at numbers 1 to 10 alone, which covers the fixture's positions and the small numbers
    // that new copies get.
    static std::vector<int> Zauzeti(const CManagerZaPromenuPozicija& m)
    {
        std::vector<int> brojevi;
        for (int n = 1; n <= 10; ++n)
            if (m.Zauzeta(n)) brojevi.push_back(n);
        return brojevi;
    }
    // Formwork and initial position as an edit dialog or the group dialog passes them; n 0
    // chooses nothing.
    void Pripremi(CManagerZaPromenuPozicija& m, char tekuca, const CId& inicijalna, int n)
    {
        // With an initial position, Init gets that position's own formwork, which may differ from
        // the one made current afterwards. Without one, the current formwork serves for both.
        CId oplata = m_oplate.at(tekuca);
        if (!inicijalna.IsNull())
        {
            CBaseManager mgr(&m_db);
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(inicijalna));
            ASSERT_TRUE(p);
            oplata = p->GetParent();
            mgr.closeobj(p);
        }
        // Filter 0x7 admits free, constant and variable numbers and hides nothing, which is what
        // keeps line and number in step.
        m.Init(oplata, inicijalna, 0x7);
        m.PromeniOplatu(m_oplate.at(tekuca));
        // Every number is listed, so that line n - 1 is number n.
        m_kombo.SetCurSel(n - 1);
        ASSERT_EQ(n > 0 ? n : -1, m.GetCurPozNo());
    }

    CId m_oplataC, m_pozicijaB3;
    std::map<std::string, CId> m_entiteti;
    std::map<char, CId> m_oplate;
};

namespace
{
// The formworks as SetUp leaves them, in the format of Stanje. Rows with a null state are compared
// with these, so any change to the fixture's entities or positions has to be carried over here.
const char* const kA = "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{v1,v2} 3:A3{a3} 4:A4{} 5:A5{}";
const char* const kB = "1:B1{} 3:B3{b3}";
const char* const kC = "";
} // namespace

namespace
{
using O = CManagerZaPromenuPozicija;
// One call of the manager: the entities by name and the decision it is given. No doubt dialog is
// opened on this way, since the decision is passed in.
struct Poziv
{
    O::eOdluka odluka;
    std::vector<std::string> entiteti;
};
struct Slucaj
{
    const char* opis;
    bool komanda; // the group dialog's entry point, else an edit dialog's (initial A1)
    char tekuca;
    int n;
    // The calls run in order on one manager, so a later one sees the numbers and marks of the
    // earlier. In the row for number 7 the first call creates 7:A1{s} and the second joins b3 to
    // it.
    std::vector<Poziv> pozivi;
    // The order of positions shows what was replaced. Replacing 3 of A gives "... 4:A4{} 5:A5{}
    // 3:A1{r,s}": the old 3 is gone together with a3, and the copy stands at the end, whereas
    // changing 5 leaves 5 in its place and alters its data.
    const char *a, *b, *c; // null: as before
    const char* promenjeni;
    // Refers to the current formwork, not to the one the entities come from. When a3 and b3 go
    // into C, the result is {3}, although A has five numbers taken.
    std::vector<int> zauzeti; // of 1..10 in the table afterwards
    int slobodnaSamo1 = 0;    // everything but 1 marked taken first
};
// gtest calls this to show the parameter, so a failing row appears under its description and not
// as raw bytes.
void PrintTo(const Slucaj& c, std::ostream* os)
{
    *os << c.opis;
}
// Each row: the entry point (group or edit), the current formwork, the chosen number (0 none),
// the calls, the formworks A, B and C afterwards (null: as they were), the changed positions
// and the taken numbers of 1..10.
// clang-format off
const Slucaj slucajevi[] = {
    {"edit, initial number, join", false, 'A', 1, {{O::eUbaciUPostojecu, {"s", "r"}}},
     nullptr, nullptr, nullptr, "", {1, 2, 3, 4, 5}},
    {"edit, initial number, replace", false, 'A', 1, {{O::eZameniPostojecu, {"s", "r"}}},
     nullptr, nullptr, nullptr, "", {1, 2, 3, 4, 5}},
    {"edit, free number", false, 'A', 7, {{O::eUbaciUPostojecu, {"s", "r"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p} 2:A2{v1,v2} 3:A3{a3} 4:A4{} 5:A5{} 7:A1{r,s}", nullptr, nullptr,
     "A1 A7", {1, 2, 3, 4, 5, 7}},
    {"edit, free number, all entities, decision outside 0..3", false, 'A', 7,
     {{O::eOdluka(7), {"s", "r", "p", "o1", "o2", "o3", "o4", "o5", "o6"}}},
     "1:A1{} 2:A2{v1,v2} 3:A3{a3} 4:A4{} 5:A5{} 7:A1{o1,o2,o3,o4,o5,o6,p,r,s}", nullptr, nullptr,
     "A1 A7", {1, 2, 3, 4, 5, 7}},
    {"edit, taken number, join", false, 'A', 5, {{O::eUbaciUPostojecu, {"s", "r"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p} 2:A2{v1,v2} 3:A3{a3} 4:A4{} 5:A5{r,s}", nullptr, nullptr,
     "A1 A5", {1, 2, 3, 4, 5}},
    {"edit, taken number, change it", false, 'A', 5, {{O::eIzmeniPostojecu, {"s", "r"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p} 2:A2{v1,v2} 3:A3{a3} 4:A4{} 5:A1{r,s}", nullptr, nullptr,
     "A1 A5", {1, 2, 3, 4, 5}},
    {"edit, taken number, new position", false, 'A', 5, {{O::eNovaPozicija, {"s", "r"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p} 2:A2{v1,v2} 3:A3{a3} 4:A4{} 5:A5{} 6:A1{r,s}", nullptr, nullptr,
     "A1 A6", {1, 2, 3, 4, 5, 6}},
    {"edit, taken number, replace", false, 'A', 3, {{O::eZameniPostojecu, {"s", "r"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p} 2:A2{v1,v2} 4:A4{} 5:A5{} 3:A1{r,s}", nullptr, nullptr,
     "A1 A3", {1, 2, 3, 4, 5}},
    {"edit, taken number, no doubt", false, 'A', 5, {{O::eBezNedoumice, {"s", "r"}}},
     nullptr, nullptr, nullptr, "", {1, 2, 3, 4, 5}},
    {"edit, nothing chosen", false, 'A', 0, {{O::eUbaciUPostojecu, {"s", "r"}}},
     nullptr, nullptr, nullptr, "", {1, 2, 3, 4, 5}},

    {"group, own formwork, own numbers", true, 'A', 0, {{O::eUbaciUPostojecu, {"s", "a3"}}},
     nullptr, nullptr, nullptr, "", {1, 2, 3, 4, 5}},
    {"group, 3 of A and 3 of B into C, join", true, 'C', 0, {{O::eUbaciUPostojecu, {"a3", "b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{v1,v2} 3:A3{} 4:A4{} 5:A5{}", "1:B1{} 3:B3{}", "3:A3{a3,b3}",
     "A3 B3 C3", {3}},
    {"group, free number: new position, then join it", true, 'C', 7,
     {{O::eNovaPozicija, {"s"}}, {O::eUbaciUPostojecu, {"b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r} 2:A2{v1,v2} 3:A3{a3} 4:A4{} 5:A5{}", "1:B1{} 3:B3{}", "7:A1{b3,s}",
     "A1 B3 C7", {7}},
    {"group, taken number, change it", true, 'A', 5, {{O::eIzmeniPostojecu, {"s", "b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r} 2:A2{v1,v2} 3:A3{a3} 4:A4{} 5:A1{b3,s}", "1:B1{} 3:B3{}", nullptr,
     "A1 A5", {1, 2, 3, 4, 5}},
    {"group, taken number, replace", true, 'A', 3, {{O::eZameniPostojecu, {"s", "b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r} 2:A2{v1,v2} 4:A4{} 5:A5{} 3:A1{b3,s}", "1:B1{} 3:B3{}", nullptr,
     "A1 A3 B3", {1, 2, 3, 4, 5}},
    {"group, new numbers from 9998 with only 1 free", true, 'C', 9998, {{O::eNovaPozicija, {"s", "b3"}}},
     nullptr, nullptr, nullptr, "", {2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
    {"group, own numbers, decision outside 0..3", true, 'C', 0, {{O::eOdluka(7), {"a3", "b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{v1,v2} 3:A3{} 4:A4{} 5:A5{}", nullptr, "3:A3{a3}",
     "A3 C3", {3}},
    {"group, own numbers, join", true, 'A', 0, {{O::eUbaciUPostojecu, {"b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{v1,v2} 3:A3{a3,b3} 4:A4{} 5:A5{}", "1:B1{} 3:B3{}", nullptr,
     "A3 B3", {1, 2, 3, 4, 5}},
    {"group, own numbers, change", true, 'A', 0, {{O::eIzmeniPostojecu, {"b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{v1,v2} 3:B3{a3,b3} 4:A4{} 5:A5{}", "1:B1{} 3:B3{}", nullptr,
     "A3 B3", {1, 2, 3, 4, 5}},
    {"group, own numbers, new numbers", true, 'A', 0, {{O::eNovaPozicija, {"b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{v1,v2} 3:A3{a3} 4:A4{} 5:A5{} 6:B3{b3}", "1:B1{} 3:B3{}", nullptr,
     "A6 B3", {1, 2, 3, 4, 5, 6}},
    {"group, own numbers, replace", true, 'A', 0, {{O::eZameniPostojecu, {"b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{v1,v2} 4:A4{} 5:A5{} 3:B3{b3}", "1:B1{} 3:B3{}", nullptr,
     "A3 B3", {1, 2, 3, 4, 5}},
    // The replace keeps the copy that the same change has just made: B's bar gets the first
    // free number with B's data, and nothing is erased.
    {"group, 3 of A and 3 of B into C, replace", true, 'C', 0, {{O::eZameniPostojecu, {"a3", "b3"}}},
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{v1,v2} 3:A3{} 4:A4{} 5:A5{}", "1:B1{} 3:B3{}", "3:A3{a3} 1:B3{b3}",
     "A3 B3 C1 C3", {1, 3}},
};
// clang-format on
} // namespace

// One row of the table, the call or calls on one manager and what the formworks, the changed
// positions and the table hold afterwards.
class ScenarioPromenePozicijaTest : public PromenaPozicijeTest, public ::testing::WithParamInterface<Slucaj>
{
};

TEST_P(ScenarioPromenePozicijaTest, DecisionCase)
{
    const Slucaj& c = GetParam();
    {
        CManagerZaPromenuPozicija m(m_kombo);
        // The entry point decides the initial position: the edit dialog starts from A1, the group
        // command from none.
        Pripremi(m, c.tekuca, c.komanda ? CId() : m_konst, c.n);
        // Marks 2 to 9999 as taken although C is empty, so two source positions meet a single free
        // number. The row expects no change at all, and 1 must still be free afterwards.
        if (c.slobodnaSamo1)
            for (int n = 2; n <= 9999; ++n)
                Proba::SetZauzeta(m, n, 0);
        for (const Poziv& p : c.pozivi)
        {
            if (c.komanda)
                m.PromenaPozicijeIzKomande(Entiteti(p.entiteti), p.odluka);
            else
                m.PromenaPozicijeIzEditDijaloga(Entiteti(p.entiteti), p.odluka);
        }
        EXPECT_EQ(c.a ? c.a : kA, Stanje('A'));
        EXPECT_EQ(c.b ? c.b : kB, Stanje('B'));
        EXPECT_EQ(c.c ? c.c : kC, Stanje('C'));
        // Must be read while the manager lives, because the set of changed positions ends with it.
        EXPECT_EQ(c.promenjeni, Promenjeni(m));
        EXPECT_EQ(c.zauzeti, Zauzeti(m));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioPromenePozicijaTest, ::testing::ValuesIn(slucajevi));

namespace
{
// Records the conversion questions; the position named in odgovor answers 1.
struct SZapisKonverzije
{
    // The hook consists of plain function pointers that carry no state, so the records have to be
    // static. Each test that uses them clears them first.
    static inline std::vector<std::tuple<CId, CId, int>> pitanja;
    static inline std::vector<std::pair<CId, CId>> pretvaranja;
    static inline CId odgovor;
    static int Moze(const CId& pozicija, const CId& serija, int opcija)
    {
        pitanja.emplace_back(pozicija, serija, opcija);
        return pozicija == odgovor ? 1 : 0;
    }
    // Notes the request and returns a null id without touching the drawing. The position therefore
    // stays variable or constant as it was, and the next call asks about it again.
    static CId Pretvori(const CId& pozicija, const CId& serija)
    {
        pretvaranja.emplace_back(pozicija, serija);
        return CId();
    }
};
} // namespace

TEST_F(PromenaPozicijeTest, EveryGroupCallAsksAboutEveryChangedPosition)
{
    // Kept so that the program's own conversion can be put back before the last part of the test,
    // which depends on it.
    const Proba::Konverzija prava = Proba::KonverzijaPromenljivih();
    Proba::KonverzijaPromenljivih() = {&SZapisKonverzije::Moze, &SZapisKonverzije::Pretvori};
    SZapisKonverzije::pitanja.clear();
    SZapisKonverzije::pretvaranja.clear();
    SZapisKonverzije::odgovor = m_krug;
    // Returns the labels asked about since the last use and empties the record, so each check sees
    // the questions of one call. It also holds every question to a null series and option 1.
    auto pitani = [&]
    {
        std::set<std::string> oznake;
        for (const auto& [pozicija, serija, opcija] : SZapisKonverzije::pitanja)
        {
            EXPECT_TRUE(serija.IsNull());
            EXPECT_EQ(1, opcija);
            oznake.insert(Oznaka(pozicija));
        }
        SZapisKonverzije::pitanja.clear();
        return oznake;
    };
    {
        // The edit path converts nothing.
        CManagerZaPromenuPozicija m(m_kombo);
        Pripremi(m, 'A', m_konst, 5);
        m.PromenaPozicijeIzEditDijaloga(Entiteti({"s"}), CManagerZaPromenuPozicija::eUbaciUPostojecu);
        EXPECT_EQ("A1 A5", Promenjeni(m));
        EXPECT_TRUE(pitani().empty());
    }
    // A new manager starts with an empty set, so A1 and A5 from the edit above are not asked
    // about.
    CManagerZaPromenuPozicija m(m_kombo);
    Pripremi(m, 'C', CId(), 0);
    m.PromenaPozicijeIzKomande(Entiteti({"a3"}), CManagerZaPromenuPozicija::eUbaciUPostojecu);
    EXPECT_EQ((std::set<std::string>{"A3", "C3"}), pitani());
    // Both A3 and C3 were asked about, but only A3, named in odgovor, answered 1 and was passed on
    // to the conversion.
    ASSERT_EQ(1u, SZapisKonverzije::pretvaranja.size());
    EXPECT_EQ(m_krug, SZapisKonverzije::pretvaranja[0].first);
    EXPECT_TRUE(SZapisKonverzije::pretvaranja[0].second.IsNull());
    // The next group: the earlier call's positions are asked again.
    m.PromenaPozicijeIzKomande(Entiteti({"b3"}), CManagerZaPromenuPozicija::eUbaciUPostojecu);
    EXPECT_EQ((std::set<std::string>{"A3", "B3", "C3"}), pitani());
    // A3 was asked again and answered 1 again, which makes one more conversion on top of the
    // first.
    EXPECT_EQ(2u, SZapisKonverzije::pretvaranja.size());
    // A call that changes nothing asks about the set all the same.
    m.PromenaPozicijeIzKomande(Entiteti({"a3"}), CManagerZaPromenuPozicija::eBezNedoumice);
    EXPECT_EQ((std::set<std::string>{"A3", "B3", "C3"}), pitani());
    Proba::KonverzijaPromenljivih() = prava;

    // EntityStore's own answer for constant positions is 0: nothing changes (s lies in A5
    // since the edit above).
    const std::string c = Stanje('C');
    // No number is chosen, so s keeps the number of its position, 5, and C gets a copy of A5. The
    // earlier content of C must not change.
    m.PromenaPozicijeIzKomande(Entiteti({"s"}), CManagerZaPromenuPozicija::eUbaciUPostojecu);
    EXPECT_EQ(c + " 5:A5{s}", Stanje('C'));
}

namespace
{
struct SlucajKonverzije
{
    const char* opis;
    bool komanda;
    char tekuca;
    int n;
    std::vector<std::string> entiteti;
    // A variable position flagged as made by hand is left variable by the conversion, and so is
    // its copy.
    bool rucno;                // A2 made by hand
    bool serija;               // A2 carries a variable series in plan, ps
    // The order tells whether a position was converted: a converted 2 of A stands at the end, "...
    // 5:A5{} 2:A2{}", while one left variable keeps its second place.
    const char *a, *c;         // the formworks afterwards
    // Taken with the states, these show each side on its own. When ps stays behind, A2 remains
    // variable ("2") and the copy in C becomes constant (""). When ps moves along, it is the other
    // way round.
    const char *promA, *promC; // the numbers of their variable positions
};
void PrintTo(const SlucajKonverzije& c, std::ostream* os)
{
    *os << c.opis;
}
// clang-format off
const SlucajKonverzije slucajeviKonverzije[] = {
    {"group, no number", true, 'C', 0, {"v1", "v2"}, false, false,
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 3:A3{a3} 4:A4{} 5:A5{} 2:A2{}", "2:A2{v1,v2}", "", ""},
    {"group, no number, made by hand", true, 'C', 0, {"v1", "v2"}, true, false,
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{} 3:A3{a3} 4:A4{} 5:A5{}", "2:A2{v1,v2}", "2", "2"},
    {"group, no number, a variable series stays behind", true, 'C', 0, {"v1", "v2"}, false, true,
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{ps} 3:A3{a3} 4:A4{} 5:A5{}", "2:A2{v1,v2}", "2", ""},
    {"group, no number, the variable series moves along", true, 'C', 0, {"v1", "ps", "v2"}, false, true,
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 3:A3{a3} 4:A4{} 5:A5{} 2:A2{}", "2:A2{ps,v1,v2}", "", "2"},
    {"edit, free number", false, 'A', 7, {"v1", "v2"}, false, false,
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{} 3:A3{a3} 4:A4{} 5:A5{} 7:A2{v1,v2}", "", "2 7", ""},
};
// clang-format on
} // namespace

// EntityStore's own conversion after a call: a group call turns the changed variable positions
// constant where they may become so, in their place and with their entities; the edit path
// converts nothing.
class KonverzijaPromenljivihTest : public PromenaPozicijeTest,
                                   public ::testing::WithParamInterface<SlucajKonverzije>
{
protected:
    // The numbers of the formwork's variable positions.
    std::string Promenljive(char oplata)
    {
        // Numbers in position order, parted by spaces, such as "2 7". An empty string means that
        // the formwork has no variable position left.
        std::string brojevi;
        CBaseManager mgr(&m_db);
        for (const CId& id : Pozicije(m_oplate.at(oplata)))
        {
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(id));
            if (!p) return "unreadable";
            if (!p->Konstantna()) brojevi += (brojevi.empty() ? "" : " ") + std::to_string(p->GetRedniBroj());
            mgr.closeobj(p);
        }
        return brojevi;
    }
};

TEST_P(KonverzijaPromenljivihTest, ChangedVariablePositionsBecomeConstant)
{
    const SlucajKonverzije& c = GetParam();
    if (c.rucno)
        MenjajObjekat<CVarPozicijaSipke>(m_prom, [](CVarPozicijaSipke& p) { p.SetRucnoPravljena(1); });
    // ps is added and named only in the rows that ask for it, because its presence in A2 alone
    // decides whether the position may become constant.
    if (c.serija) m_entiteti["ps"] = U(m_prom, 1, new CPromSerijaUosnovi);
    CManagerZaPromenuPozicija m(m_kombo);
    // The edit case starts from the variable A2, the position its bars v1 and v2 lie in.
    Pripremi(m, c.tekuca, c.komanda ? CId() : m_prom, c.n);
    if (c.komanda)
        m.PromenaPozicijeIzKomande(Entiteti(c.entiteti), CManagerZaPromenuPozicija::eUbaciUPostojecu);
    else
        m.PromenaPozicijeIzEditDijaloga(Entiteti(c.entiteti), CManagerZaPromenuPozicija::eUbaciUPostojecu);
    EXPECT_EQ(c.a, Stanje('A'));
    EXPECT_EQ(c.c, Stanje('C'));
    EXPECT_EQ(c.promA, Promenljive('A'));
    EXPECT_EQ(c.promC, Promenljive('C'));
    EXPECT_EQ(kB, Stanje('B'));
}

INSTANTIATE_TEST_SUITE_P(Conversion, KonverzijaPromenljivihTest, ::testing::ValuesIn(slucajeviKonverzije));

TEST_F(PromenaPozicijeTest, ALaterGroupCallPassesOverPositionsAConversionErased)
{
    CManagerZaPromenuPozicija m(m_kombo);
    Pripremi(m, 'C', CId(), 0);
    m.PromenaPozicijeIzKomande(Entiteti({"v1", "v2"}), CManagerZaPromenuPozicija::eUbaciUPostojecu);
    // The set still holds the replaced variable positions, which no longer open.
    EXPECT_EQ(2u, Proba::Promenjeni(m).size());
    EXPECT_EQ("-", Promenjeni(m));
    // v1 already lies in C's number 2 and stays there, while a3 gives a new copy 3 in C. The two
    // stale ids must be skipped when the set is asked about conversion, and A3 and C3 bring it to
    // four.
    m.PromenaPozicijeIzKomande(Entiteti({"a3", "v1"}), CManagerZaPromenuPozicija::eUbaciUPostojecu);
    EXPECT_EQ("2:A2{v1,v2} 3:A3{a3}", Stanje('C'));
    EXPECT_EQ("1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 3:A3{} 4:A4{} 5:A5{} 2:A2{}", Stanje('A'));
    EXPECT_EQ(4u, Proba::Promenjeni(m).size());
    EXPECT_EQ("- A3 C3", Promenjeni(m));
    // Redrawing passes over them as well.
    m.RedrawChanged();
}

// The number table is not corrected when a position is erased and its replacement fails. Number 4
// stays marked as taken until PromeniOplatu reads the formwork again.
TEST_F(PromenaPozicijeTest, ErasedNumberStaysTakenUntilTheFormworkIsRead)
{
    // Room for one position less than the replace needs: 3 and 4 of A are erased, the copy
    // under 3 fits, the one under 4 does not.
    const CId b4 = Pozicija(m_oplataB, new CPozicijaSipke, 4, SavijenaSipka());
    m_entiteti["b4"] = U(b4, 0, new CSipka);
    MenjajObjekat<COplata>(m_oplataA, [](COplata& o)
                           { std::unique_ptr<AObjectIdArray>(o.ObjectArrayW(0))->PostaviKapacitet(4); });
    CManagerZaPromenuPozicija m(m_kombo);
    Pripremi(m, 'A', CId(), 0);
    ui::test::Driver driver;
    // The copy that finds no room raises the message box. It has to be closed here, or the call
    // would not return.
    driver.ExpectDialog(CStavrixMessageBoxA::IDD, [](CDialog& d) { d.EndDialog(IDOK); });
    m.PromenaPozicijeIzKomande(Entiteti({"b3", "b4"}), CManagerZaPromenuPozicija::eZameniPostojecu);
    EXPECT_EQ(0u, driver.Pending());
    // A had five positions. Erasing 3 and 4 leaves three, B3's copy makes four and fills the
    // capacity, and 4 has no successor.
    EXPECT_EQ("1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{v1,v2} 5:A5{} 3:B3{b3}", Stanje('A'));
    // B4 was given no steel grade, hence the empty text after its colon. Its bar b4 stays with it
    // because the copy it should have moved to was never made.
    EXPECT_EQ("1:B1{} 3:B3{} 4:{b4}", Stanje('B'));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Zauzeti(m));
    m.PromeniOplatu(m_oplataA);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 5}), Zauzeti(m));
}

// The category is 0 when all the entities belong to one position, whatever their kinds, and 1 as
// soon as a second position is involved. a3 and b3 count as two although both positions have
// number 3.
TEST_F(PromenaPozicijeTest, InputCategory)
{
    struct
    {
        std::vector<std::string> entiteti;
        int kategorija;
    } const slucajevi[] = {
        {{"s"}, 0}, {{"s", "r", "p", "o1"}, 0}, {{"s", "a3"}, 1}, {{"a3", "b3"}, 1}, {{"v1", "v2", "a3"}, 1},
    };
    CManagerZaPromenuPozicija m(m_kombo);
    Pripremi(m, 'A', CId(), 0);
    for (const auto& c : slucajevi)
        EXPECT_EQ(c.kategorija, Proba::KategorijaUlaza(m, Entiteti(c.entiteti))) << c.entiteti.back();
}

// Runs the question step alone, without any change to the drawing. A return value of 0 means that
// the user cancelled, and 1 that odluka holds the decision to carry out, whether it was asked for
// or settled without the dialog.
TEST_F(PromenaPozicijeTest, DoubtResolution)
{
    using O = CManagerZaPromenuPozicija;
    struct
    {
        const char* opis;
        int komanda;
        char tekuca; // 0: no current formwork
        int n;
        std::vector<std::string> entiteti;
        bool dijalog;
        // 0 clicks no radio button and confirms what the dialog opened with, which gives
        // eUbaciUPostojecu. Button 1093 gives eNovaPozicija and 1094 gives eZameniPostojecu.
        int klik; // radio button clicked, IDCANCEL for Cancel
        int rezultat;
        O::eOdluka odluka;
    } const slucajevi[] = {
        {"edit, taken number", 0, 'A', 5, {"s"}, true, 1093, 1, O::eNovaPozicija},
        {"edit, taken number, Cancel", 0, 'A', 5, {"s"}, true, IDCANCEL, 0, O::eBezNedoumice},
        {"edit, initial number", 0, 'A', 1, {"s"}, false, 0, 1, O::eBezNedoumice},
        {"edit, free number", 0, 'A', 7, {"s"}, false, 0, 1, O::eBezNedoumice},
        {"group, free number chosen", 1, 'C', 7, {"s"}, true, 0, 1, O::eUbaciUPostojecu},
        {"group, taken number chosen, Cancel", 1, 'A', 5, {"s"}, true, IDCANCEL, 0, O::eBezNedoumice},
        {"group, one number in two formworks", 1, 'C', 0, {"a3", "b3"}, false, 0, 1, O::eNovaPozicija},
        {"group, number of another formwork taken", 1, 'A', 0, {"b3"}, true, 1094, 1, O::eZameniPostojecu},
        {"group, own formwork", 1, 'A', 0, {"s", "a3"}, false, 0, 1, O::eBezNedoumice},
        {"group, no formwork", 1, 0, 0, {"b3"}, false, 0, 1, O::eBezNedoumice},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CManagerZaPromenuPozicija m(m_kombo);
        if (c.tekuca)
            Pripremi(m, c.tekuca, c.komanda ? CId() : m_konst, c.n);
        else
            m.Init(CId(), CId(), 0x7);
        // Set by the callback to the radio button found checked. It stays 0 if none is, which the
        // check for 1091 below would catch.
        int otvorenSa = 0;
        ui::test::Driver driver;
        if (c.dijalog)
            driver.ExpectDialog(CDlgNedoumica::IDD,
                                [&](CDialog& d)
                                {
                                    // The checked button is read before anything is clicked, so it
                                    // shows the dialog's opening state and not the choice of the
                                    // row.
                                    for (int id = 1091; id <= 1094; ++id)
                                        if (::SendMessageW(::GetDlgItem(d.m_hWnd, id), BM_GETCHECK, 0, 0))
                                            otvorenSa = id;
                                    if (c.klik && c.klik != IDCANCEL)
                                        ui::test::Click(::GetDlgItem(d.m_hWnd, c.klik));
                                    ui::test::Click(
                                        ::GetDlgItem(d.m_hWnd, c.klik == IDCANCEL ? IDCANCEL : IDOK));
                                });
        // Starts with a decision other than eBezNedoumice, so the rows that expect eBezNedoumice
        // show that the step writes odluka even when it asks nothing.
        O::eOdluka odluka = O::eUbaciUPostojecu;
        EXPECT_EQ(c.rezultat, Proba::RazresiNedoumice(m, Entiteti(c.entiteti), c.komanda, odluka));
        EXPECT_EQ(0u, driver.Pending());
        if (c.dijalog)
        {
            EXPECT_EQ(1091, otvorenSa);
        }
        // After Cancel the decision has no meaning, so the value in those rows is not compared.
        if (c.rezultat)
        {
            EXPECT_EQ(c.odluka, odluka);
        }
    }
}

namespace
{
struct SlucajPromenljivih
{
    const char* opis;
    bool komanda;
    char tekuca;
    int n;
    const char *a, *c;
    // 0x5 is taken plus variable, as the copy is not converted on this way. The row for the
    // initial number makes no copy, so it reads the word of A1 itself: 0x1 | 0x2 | 0x40 | 0x80 |
    // 0x100 = 0x1C3.
    int rec; // the state word of the copy's number
    int broj;
};
void PrintTo(const SlucajPromenljivih& c, std::ostream* os)
{
    *os << c.opis;
}
// In the edit rows a free number is used as it is, while the taken 5 is avoided and the copy gets
// the first free number, 6. The initial number moves nothing. In the group rows a missing number
// keeps the source's 2, and choosing the bars' own position changes nothing.
const SlucajPromenljivih slucajeviPromenljivih[] = {
    {"edit, free number", false, 'A', 7,
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{} 3:A3{a3} 4:A4{} 5:A5{} 7:A2{v1,v2}", kC, 0x5, 7},
    {"edit, taken number", false, 'A', 5,
     "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{} 3:A3{a3} 4:A4{} 5:A5{} 6:A2{v1,v2}", kC, 0x5, 6},
    {"edit, initial number", false, 'A', 1, kA, kC, 0x1C3, 1},
    {"group, no number", true, 'C', 0, "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{} 3:A3{a3} 4:A4{} 5:A5{}",
     "2:A2{v1,v2}", 0x5, 2},
    {"group, number", true, 'C', 7, "1:A1{o1,o2,o3,o4,o5,o6,p,r,s} 2:A2{} 3:A3{a3} 4:A4{} 5:A5{}",
     "7:A2{v1,v2}", 0x5, 7},
    {"group, number of their own position", true, 'A', 2, kA, kC, 0x5, 2},
};
} // namespace

// The constant part stays in the caller's list, in order; the variable part gets copies.
class PromenljiviTest : public PromenaPozicijeTest, public ::testing::WithParamInterface<SlucajPromenljivih>
{
};

TEST_P(PromenljiviTest, SplitAndCopy)
{
    const SlucajPromenljivih& c = GetParam();
    CManagerZaPromenuPozicija m(m_kombo);
    Pripremi(m, c.tekuca, c.komanda ? CId() : m_konst, c.n);
    // Bars of the variable A2 alternate with entities of the constant A1, so the split has to
    // remove elements from the middle and the end and still keep s before r.
    CArray<CId, CId> lista = Entiteti({"s", "v1", "r", "v2"});
    if (c.komanda)
        Proba::V1(m, lista);
    else
        Proba::V0(m, lista);
    // The variable entities leave the list even in the rows where they move nowhere. The count is
    // fatal because the next checks index the list.
    ASSERT_EQ(2, lista.GetSize());
    EXPECT_EQ(m_entiteti["s"], lista[0]);
    EXPECT_EQ(m_entiteti["r"], lista[1]);
    EXPECT_EQ(c.a, Stanje('A'));
    EXPECT_EQ(c.c, Stanje('C'));
    EXPECT_EQ(c.rec, m.StanjePozicije(c.broj));
}

INSTANTIATE_TEST_SUITE_P(Variable, PromenljiviTest, ::testing::ValuesIn(slucajeviPromenljivih));
} // namespace ManagerZaPromenuPozicijaTests
