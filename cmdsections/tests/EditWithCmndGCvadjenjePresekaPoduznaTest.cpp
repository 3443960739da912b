// The extraction preview without its window: loading series, the formwork with per-segment
// offsets and a slab, folding equal offsets, the group palette and menu, and moving bars along
// a row.
#include "cmdsections/EditWithCmndGCvadjenjePresekaPoduzna.h"
#include "PresekFixture.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "coresvc/Translator.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/DialogDrawSettings.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <numbers>
#include <vector>

namespace EditWithCmndGCvadjenjePresekaPoduznaTests
{
namespace
{
CTacka T(double x, double y)
{
    return CTacka(x, y, 0);
}

struct Vlasnik : AVlasnikPrikazaVadjenja
{
    void PromenjenIzborSegmenta(bool) override { ++segment; }
    void PromenjenIzborSipke() override { ++sipka; }
    // Called with a null position when the cursor leaves a bar, so kursor counts leaving as well
    // as arriving, and podKursorom holds the latest of the two.
    void SipkaPodKursorom(const CId& p, int) override
    {
        podKursorom = p;
        ++kursor;
    }
    void PromenjeneSkupine() override { ++skupine; }
    int segment = 0, sipka = 0, skupine = 0, kursor = 0;
    CId podKursorom;
};

class Prikaz : public CEditWithCmndGCvadjenjePresekaPoduzna
{
public:
    using CEditWithCmndGCvadjenjePresekaPoduzna::GetGC;
    // Tests without a window never create one, so the handle is checked first. A window that is
    // still there goes while the object is whole, before the base class is torn down.
    ~Prikaz() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

// The beam: Ø8 stirrups of axis 24 x 44 in a constant series, four Ø16 bars at the bottom and
// two Ø12 at the top.
class PrikazVadjenjaTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        // The polyline is closed by repeating its first point: five points make the four sides, 24
        // wide and 44 high.
        const CGeometrijaSipke g(Poli({T(0, 44), T(0, 0), T(24, 0), T(24, 44), T(0, 44)}));
        m_serija = Serija(Pozicija(L"B500B", L"8", &g));
        m_p16 = Pozicija(L"B500B", L"16");
        // One record with quantity 4 stands for four bars and the next one for two, which is where
        // the six drawn places of the loaded beam come from.
        m_fi16 = Sipka(m_p16, 4);
        m_fi12 = Sipka(Pozicija(L"B500B", L"12"), 2);
        // The owner is attached before anything is loaded or chosen, so the counters see every
        // notice from the start of a test.
        m_prikaz.m_pVlasnik = &m_vlasnik;
    }

    CId Serija(const CId& pozicija)
    {
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetUgao(-std::numbers::pi / 2);
        return U(pozicija, 1, s);
    }
    CId Sipka(const CId& pozicija, int kolicina)
    {
        auto* s = new CSipka;
        s->SetKolicina(kolicina);
        return U(pozicija, 0, s);
    }

    // Loads one series and, if asked, both bar records, then lays the bars out. Tests that need a
    // bare stirrup pass false and get no bar places at all.
    void Ucitaj(const CId& serija, bool sipke = true)
    {
        OCArray<CPodaciSerijeZaPresek> serije;
        CPodaciSerijeZaPresek r;
        r.m_idSerije = serija;
        serije.Add(r);
        OCArray<CId> ids;
        CArray<double> h;
        if (sipke)
        {
            // The ids and heights run in parallel, entry i of one belonging to entry i of the
            // other. Heights are fractions of the 44 high stirrup axis: half the stirrup (0.4)
            // plus half a Ø16 (0.8) puts the bottom bars at 1.2, and 44 - 0.4 - 0.6 puts the Ø12
            // bars at 43, so both touch the stirrup from inside.
            ids.Add(m_fi16);
            h.Add(1.2 / 44);
            ids.Add(m_fi12);
            h.Add(43.0 / 44);
        }
        m_prikaz.PostaviSerije(serije, ids, h);
        // The places are read through DajTacke right after loading, so the layout has to be
        // refreshed here, once the series and the bars are both set.
        m_prikaz.OsveziRaspored(1, 0);
    }

    // The positions of the row's places in order.
    std::vector<CId> Red(int p) const
    {
        std::vector<CId> r;
        for (int i = 0; i < m_prikaz.DajTacke().GetSize(); ++i)
        {
            const CPodaciTackeZaCrtanje& t = m_prikaz.DajTacke()[i];
            if (t.m_nRed != p) continue;
            // Places may be listed in any order, so the vector grows to fit the highest index met:
            // place 2 coming first makes the size 3. A place that never turns up stays a null id
            // and would show in a comparison.
            if (static_cast<int>(r.size()) <= t.m_nIndeksURedu) r.resize(t.m_nIndeksURedu + 1);
            r[t.m_nIndeksURedu] = t.m_idPozicije;
        }
        return r;
    }
    // Finds the index in DajTacke of a given place in a row, or -1 if there is none. Tests keep
    // the row and place rather than the index, and look the index up again after a command that
    // may have laid the bars out anew.
    int Tacka(int red, int mesto) const
    {
        for (int i = 0; i < m_prikaz.DajTacke().GetSize(); ++i)
            if (m_prikaz.DajTacke()[i].m_nRed == red && m_prikaz.DajTacke()[i].m_nIndeksURedu == mesto)
                return i;
        return -1;
    }

    Prikaz m_prikaz;
    Vlasnik m_vlasnik;
    CId m_serija, m_p16, m_fi16, m_fi12;
};

// Six places are the quantities 4 + 2, and the thickness 0.8 is the Ø8 stirrup in the same unit as
// the 24 x 44 axis. Loading chooses no bar.
TEST_F(PrikazVadjenjaTest, LoadingTheBeam)
{
    Ucitaj(m_serija);
    EXPECT_FALSE(m_prikaz.JePosebanPresek());
    ASSERT_EQ(1, m_prikaz.DajUzengije().GetSize());
    ASSERT_EQ(1, m_prikaz.DajDebljine().GetSize());
    EXPECT_NEAR(0.8, m_prikaz.DajDebljine()[0], 1e-9);
    EXPECT_EQ(6, m_prikaz.DajTacke().GetSize());
    EXPECT_EQ(-1, m_prikaz.DajIzabranuTacku());
}

TEST_F(PrikazVadjenjaTest, SingleCircularSeriesIsACircle)
{
    CGeometrijaSipke krug;
    // A centre at the origin and a point at (15, 0) give radius 15, hence the diameter 30 expected
    // below.
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(15, 0, 0), 0, CVektor(0, 0, 1)));
    Ucitaj(Serija(Pozicija(L"B500B", L"8", &krug)), false);
    EXPECT_TRUE(m_prikaz.JePosebanPresek());
    EXPECT_NEAR(30, m_prikaz.DajPrecnikKruga(), 1e-9);
    // No bars were loaded, so there is no place 0: the choice stays at -1 and the menu, which
    // belongs to a chosen bar, stays empty.
    m_prikaz.IzaberiTacku(0);
    EXPECT_EQ(-1, m_prikaz.DajIzabranuTacku());
    EXPECT_TRUE(m_prikaz.StavkeMenija().empty());
}

// A spiral: one stirrup polyline of its section and its diameter, one record holding it, and
// its formwork the circle about it.
TEST_F(PrikazVadjenjaTest, SpiralIsOneSection)
{
    CGeometrijaSipke g;
    ASSERT_TRUE(g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 300, 0), 15, 10, CVektor(0, 0, 1)));
    const CId spirala = Sipka(Pozicija(L"B500B", L"8", &g), 1);
    OCArray<CId> sipke;
    sipke.Add(m_fi16);
    // The bar comes without a height: the array of heights is empty while the array of ids has one
    // entry.
    m_prikaz.PostaviSpiralu(spirala, sipke, CArray<double>());
    EXPECT_TRUE(m_prikaz.JePosebanPresek());
    ASSERT_EQ(1, m_prikaz.DajUzengije().GetSize());
    ASSERT_EQ(1, m_prikaz.DajDebljine().GetSize());
    EXPECT_NEAR(0.8, m_prikaz.DajDebljine()[0], 1e-9);
    ASSERT_EQ(1, m_prikaz.DajSerije().GetSize());
    // The spiral is a bar record, not a series, yet its id is returned in the series field of the
    // single record.
    EXPECT_EQ(spirala, m_prikaz.DajSerije()[0].m_idSerije);
    EXPECT_EQ(1, m_prikaz.IzracunajOplatu(1, 2, 1, 0, 0, 0, 0, 0));
    ASSERT_GT(m_prikaz.DajOplate().GetSize(), 0);
    // The outline may consist of several polylines, so their extents are joined before the width
    // is measured.
    CGabarit o = m_prikaz.DajOplate()[0].GetGabarit();
    for (int i = 1; i < m_prikaz.DajOplate().GetSize(); ++i)
        o.Prosiri(m_prikaz.DajOplate()[i].GetGabarit());
    // A cover of 2 on both sides adds 4 to the width of the stirrup axis.
    EXPECT_NEAR(m_prikaz.DajUzengije()[0].GetGabarit().GetDeltaX() + 4, o.GetDeltaX(), 1e-6);
}

// Not drawn: everything empty and 1; reset: one zero per segment; at a = 3 the outline lies
// 3 outside the stirrup axis; offsets fewer than the segments or a slab without thickness: 0.
TEST_F(PrikazVadjenjaTest, Formwork)
{
    Ucitaj(m_serija);
    // The arguments that matter here are the first (1 draws the outline, 0 empties it), the second
    // (the cover), the third (1 resets the offsets to zero, 0 keeps them) and the fourth (1 adds
    // the slab). The result is 1 on success and 0 on failure.
    EXPECT_EQ(1, m_prikaz.IzracunajOplatu(1, 3, 1, 0, 0, 0, 0, 0));
    ASSERT_EQ(1, m_prikaz.DajOplate().GetSize());
    const int n = m_prikaz.DajOplate()[0].BrojSegmenata();
    ASSERT_GT(n, 0);
    ASSERT_EQ(n, m_prikaz.DajOfsete().GetSize());
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(0, m_prikaz.DajOfsete()[i]);
    const CGabarit& g = m_prikaz.DajKonacnuOplatu()[0].GetGabarit();
    // The cover of 3 counts on both sides: 24 + 6 = 30 and 44 + 6 = 50.
    EXPECT_NEAR(30, g.GetDeltaX(), 1e-6);
    EXPECT_NEAR(50, g.GetDeltaY(), 1e-6);

    // The offsets address the outline's segments in order (four sides, square corners); zeros
    // keep it, a slab without thickness fails, extra covers move their sides out.
    EXPECT_EQ(1, m_prikaz.IzracunajOplatu(1, 3, 0, 0, 0, 0, 0, 0));
    EXPECT_NEAR(30, m_prikaz.DajKonacnuOplatu()[0].GetGabarit().GetDeltaX(), 1e-6);
    EXPECT_EQ(0, m_prikaz.IzracunajOplatu(1, 3, 0, 1, 0, 0, 0, 0));
    // Setting an offset only stores it; the final outline follows at the next calculation, which
    // must keep the offsets by passing 0 as its third argument.
    m_prikaz.PostaviOfset(0, 0, 2);
    m_prikaz.PostaviOfset(0, 2, 1);
    EXPECT_EQ(2, m_prikaz.DajOfset(0, 0));
    EXPECT_EQ(0, m_prikaz.DajOfset(0, 1));
    EXPECT_EQ(1, m_prikaz.DajOfset(0, 2));
    EXPECT_EQ(0, m_prikaz.DajOfset(0, n)); // past the last segment
    EXPECT_EQ(0, m_prikaz.DajOfset(1, 0)); // no such outline
    EXPECT_EQ(4, n);
    EXPECT_EQ(1, m_prikaz.IzracunajOplatu(1, 3, 0, 0, 0, 0, 0, 0));
    const CGabarit& vece = m_prikaz.DajKonacnuOplatu()[0].GetGabarit();
    // Segments 0 and 2 are opposite sides, so 2 + 1 widens just one dimension. Comparing the sum
    // of both, 30 + 50 + 3 = 83, leaves open which side the outline starts with.
    EXPECT_NEAR(30 + 50 + 3, vece.GetDeltaX() + vece.GetDeltaY(), 1e-6);

    CArray<double, double> malo;
    malo.Add(1);
    // One offset for four segments: the array is accepted here and the calculation is what fails.
    m_prikaz.PostaviOfsete(malo);
    EXPECT_EQ(0, m_prikaz.IzracunajOplatu(1, 3, 0, 0, 0, 0, 0, 0));

    // A segment is chosen first so that emptying the outline can be seen to drop the choice as
    // well.
    m_prikaz.IzaberiSegment(0, 1, true);
    EXPECT_EQ(1, m_prikaz.IzracunajOplatu(0, 3, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(0, m_prikaz.DajOplate().GetSize());
    EXPECT_EQ(0, m_prikaz.DajKonacnuOplatu().GetSize());
    EXPECT_EQ(0, m_prikaz.DajOfsete().GetSize());
    EXPECT_EQ(-1, m_prikaz.DajIzabraniSegment());

    // An empty remembered array gives a zero per segment.
    EXPECT_EQ(1, m_prikaz.IzracunajOplatu(1, 3, 1, 0, 0, 0, 0, 0));
    m_prikaz.PostaviOfsete(CArray<double, double>());
    EXPECT_EQ(n, m_prikaz.DajOfsete().GetSize());
}

// Offsets that are all equal are folded into the cover: the common value is added to a, the
// offsets become zero and the result is 0. With 1.5 everywhere, 3 becomes 4.5; with -1 it becomes
// 2. Unequal offsets give 1 and leave both the cover and the offsets as they were.
TEST_F(PrikazVadjenjaTest, FoldingEqualOffsets)
{
    Ucitaj(m_serija);
    ASSERT_EQ(1, m_prikaz.IzracunajOplatu(1, 3, 1, 0, 0, 0, 0, 0));
    const int n = m_prikaz.DajOfsete().GetSize();
    const struct
    {
        const char* ime;
        double prvi, ostali;
        int odgovor;
        double a, ofset;
    } slucajevi[] = {
        {"all zero", 0, 0, 0, 3, 0},
        {"all 1.5", 1.5, 1.5, 0, 4.5, 0},
        {"all -1", -1, -1, 0, 2, 0},
        {"unequal", 1, 0, 1, 3, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CArray<double, double> o;
        // The first offset is set apart from the rest, so the unequal case becomes 1, 0, 0, 0.
        o.Add(s.prvi);
        for (int i = 1; i < n; ++i)
            o.Add(s.ostali);
        m_prikaz.PostaviOfsete(o);
        // The cover is both input and output, so it starts again from 3 in each case.
        double a = 3;
        EXPECT_EQ(s.odgovor, m_prikaz.SaberiOfsete(a));
        EXPECT_DOUBLE_EQ(s.a, a);
        EXPECT_DOUBLE_EQ(s.ofset, m_prikaz.DajOfset(0, 0));
    }
}

TEST(PrikazVadjenjaPaleta, GroupColoursAgainstTheBackground)
{
    const std::vector<unsigned long> tamna =
        CEditWithCmndGCvadjenjePresekaPoduzna::PaletaSkupina(RGB(128, 0, 0));
    ASSERT_EQ(20u, tamna.size());
    EXPECT_EQ(RGB(0, 128, 0), tamna[6]);
    // Colours are taken by group number modulo the palette size, so with 20 colours group 20
    // starts again at the first one, red.
    EXPECT_EQ(RGB(255, 0, 0), tamna[20 % tamna.size()]);
    for (unsigned long c : tamna)
        EXPECT_NE(RGB(128, 0, 0), c);
    // Against this grey nothing is dropped, which gives the full length of 21 that the shorter
    // palettes compare with.
    EXPECT_EQ(21u, CEditWithCmndGCvadjenjePresekaPoduzna::PaletaSkupina(RGB(50, 50, 50)).size());
    // (255,0,0) lies 96 from (159,0,0) and stays, 95 from (160,0,0) and goes.
    const std::vector<unsigned long> p159 =
        CEditWithCmndGCvadjenjePresekaPoduzna::PaletaSkupina(RGB(159, 0, 0));
    ASSERT_EQ(20u, p159.size());
    EXPECT_EQ(RGB(255, 0, 0), p159[0]);
    const std::vector<unsigned long> p160 =
        CEditWithCmndGCvadjenjePresekaPoduzna::PaletaSkupina(RGB(160, 0, 0));
    // With red gone the list shrinks from 20 to 19 and green moves up to index 0, so the colour of
    // a group depends on the background.
    ASSERT_EQ(19u, p160.size());
    EXPECT_EQ(RGB(0, 255, 0), p160[0]);
}

// A gap is filled before the numbers go on: {0, 2} gives 1 and {1, 2} gives 0, while {0, 1, 2}
// without a gap gives 3. No groups at all give 0.
TEST(PrikazVadjenjaSkupine, NewGroupTakesTheSmallestMissing)
{
    const struct
    {
        std::vector<int> skupine;
        int nova;
    } slucajevi[] = {{{}, 0}, {{0}, 1}, {{0, 2}, 1}, {{1, 2}, 0}, {{0, 1, 2}, 3}};
    for (const auto& s : slucajevi)
    {
        CArray<int> a;
        for (int g : s.skupine)
            a.Add(g);
        EXPECT_EQ(s.nova, CEditWithCmndGCvadjenjePresekaPoduzna::NovaSkupina(a)) << s.skupine.size();
    }
}

// The menu of a bar: join the other groups, a new group while its own has several members,
// clear all while there are several; the commands change the engine's groups.
TEST_F(PrikazVadjenjaTest, GroupMenu)
{
    Ucitaj(m_serija);
    int a = -1;
    for (int i = 0; i < m_prikaz.DajTacke().GetSize() && a < 0; ++i)
        if (m_prikaz.DajTacke()[i].m_idPozicije == m_p16) a = i;
    ASSERT_GE(a, 0);
    // The command below regroups the bars, so the bar is remembered by row and place and its index
    // is looked up again afterwards.
    const int red = m_prikaz.DajTacke()[a].m_nRed, mesto = m_prikaz.DajTacke()[a].m_nIndeksURedu;
    m_prikaz.IzaberiTacku(a);
    EXPECT_EQ(1, m_vlasnik.sipka);
    std::vector<SStavkaMenija> m = m_prikaz.StavkeMenija();
    // All bars are still in group 0: there is no other group to join and nothing to clear, which
    // leaves only the new group.
    ASSERT_EQ(1u, m.size());
    EXPECT_EQ(15111u, m[0].m_nKomanda);
    EXPECT_EQ(CString(L"Nova grupa"), m[0].m_strTekst);
    ASSERT_TRUE(m_prikaz.IzvrsiKomandu(15111));
    EXPECT_EQ(1, m_vlasnik.skupine);
    const int a2 = Tacka(red, mesto);
    ASSERT_GE(a2, 0);
    // Group 0 still has the other Ø16 bars, so the smallest missing number is 1.
    EXPECT_EQ(1, m_prikaz.DajTacke()[a2].m_nSkupina);

    // Another Ø16 bar, still in group 0 with two more.
    int b = -1;
    for (int i = 0; i < m_prikaz.DajTacke().GetSize() && b < 0; ++i)
        if (m_prikaz.DajTacke()[i].m_idPozicije == m_p16 && m_prikaz.DajTacke()[i].m_nSkupina == 0) b = i;
    ASSERT_GE(b, 0);
    m_prikaz.IzaberiTacku(b);
    m = m_prikaz.StavkeMenija();
    ASSERT_EQ(3u, m.size());
    // Command numbers follow the place in the menu, not the meaning: 15111 made a new group above,
    // but now joins group 1, shown as II, and the new group has moved to 15112 and clearing to
    // 15113. The menu must therefore be fetched again after each change before a command is
    // carried out.
    EXPECT_EQ(15111u, m[0].m_nKomanda);
    EXPECT_NE(-1, m[0].m_strTekst.Find(L" II"));
    EXPECT_EQ(15112u, m[1].m_nKomanda);
    EXPECT_EQ(15113u, m[2].m_nKomanda);
    // The menu has three entries, so 15114 is one past the last and is refused.
    EXPECT_FALSE(m_prikaz.IzvrsiKomandu(15114));
    ASSERT_TRUE(m_prikaz.IzvrsiKomandu(15113));
    for (int i = 0; i < m_prikaz.DajTacke().GetSize(); ++i)
        EXPECT_EQ(0, m_prikaz.DajTacke()[i].m_nSkupina) << i;
}

// The first bar back or the last forward changes nothing; to the end from place 0 carries the
// bar to the last place and moves the others down by one; the selection follows.
TEST_F(PrikazVadjenjaTest, MovingBarsAlongARow)
{
    Ucitaj(m_serija);
    int red = -1;
    for (int i = 0; i < m_prikaz.DajTacke().GetSize() && red < 0; ++i)
        if (m_prikaz.DajTacke()[i].m_idPozicije == m_p16) red = m_prikaz.DajTacke()[i].m_nRed;
    const std::vector<CId> pre = Red(red);
    const int n = static_cast<int>(pre.size());
    ASSERT_EQ(4, n);

    // Of the moves used here, 1 goes one place back and 3 goes to the end. At place 0 the moves 1
    // and 0 have no effect, and neither does 2 at the last place.
    m_prikaz.IzaberiTacku(Tacka(red, 0));
    m_prikaz.PomeriSipku(1);
    m_prikaz.PomeriSipku(0);
    EXPECT_EQ(pre, Red(red));
    m_prikaz.IzaberiTacku(Tacka(red, n - 1));
    m_prikaz.PomeriSipku(2);
    EXPECT_EQ(pre, Red(red));

    m_prikaz.IzaberiTacku(Tacka(red, 0));
    m_prikaz.PomeriSipku(3);
    // With four bars the choice goes from place 0 to place 3 together with the bar; the step back
    // at the end of the test then takes it to place 2.
    EXPECT_EQ(Tacka(red, n - 1), m_prikaz.DajIzabranuTacku());
    std::vector<CId> ocekivano(pre.begin() + 1, pre.end());
    ocekivano.push_back(pre[0]);
    EXPECT_EQ(ocekivano, Red(red));

    m_prikaz.PomeriSipku(1);
    EXPECT_EQ(Tacka(red, n - 2), m_prikaz.DajIzabranuTacku());
}
// In a window: the formwork and the stirrup drawn, a click on a bar selects it, one elsewhere
// clears it, a click on a formwork segment selects it (again: it goes on to the bars), the bar
// under the cursor is told, and the right click's menu makes a new group.
class PrikazUProzoru : public PrikazVadjenjaTest
{
protected:
    // The order matters: the parent window before its child, the outline before the zoom so that
    // it is within the view, and a paint last, so that the first pixels counted belong to the
    // loaded beam.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PrikazVadjenjaTest::SetUp());
        ASSERT_TRUE(
            m_dijalog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr));
        ASSERT_TRUE(m_prikaz.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &m_dijalog, 1105));
        Ucitaj(m_serija);
        ASSERT_EQ(1, m_prikaz.IzracunajOplatu(1, 3, 1, 0, 0, 0, 0, 0));
        m_prikaz.SetZoomAllGabarit(1);
        ui::test::Paint(m_prikaz.m_hWnd);
    }
    // The child window goes before its parent, and both before the base fixture takes down what
    // they draw.
    void TearDown() override
    {
        m_prikaz.DestroyWindow();
        m_dijalog.DestroyWindow();
        PrikazVadjenjaTest::TearDown();
    }
    // Takes a model point through the drawing plane to window pixels. The result depends on the
    // current zoom, so a point must be converted again after the view changes.
    CPoint Ekran(const CTacka& t)
    {
        CCmndGfxContext* gc = m_prikaz.GetGC();
        return gc->ToDisplayDevice(gc->GetMapping2d3d().ToDrawing2d(t));
    }
    // Counts exact matches of a colour over the whole 300 x 300 window. The window is composed
    // into a new device context on each call, which the caller has to delete.
    int Broj(COLORREF c)
    {
        HDC dc = ui::test::ComposeWindow(m_prikaz.m_hWnd);
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                n += ::GetPixel(dc, x, y) == c;
        DeleteDC(dc);
        return n;
    }
    void Klik(CPoint q, ui::test::Button b = ui::test::Button::Left)
    {
        ui::test::MouseClick(m_prikaz.m_hWnd, POINT{q.x, q.y}, b, 0);
    }
    CWnd m_dijalog;
};

TEST_F(PrikazUProzoru, DrawingAndSelection)
{
    const auto& d = gEntDrawSett.getR().m_Dijalog;
    EXPECT_GT(Broj(static_cast<COLORREF>(d.m_NormalnaLinija)), 0);
    EXPECT_GT(Broj(AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaUzengije)), 0);
    EXPECT_EQ(0, Broj(static_cast<COLORREF>(d.m_SelektovanaLinija)));

    const CPoint bar = Ekran(m_prikaz.DajTacke()[0].m_tacka);
    Klik(bar);
    EXPECT_EQ(0, m_prikaz.DajIzabranuTacku());
    EXPECT_EQ(1, m_vlasnik.sipka);
    ui::test::Paint(m_prikaz.m_hWnd);
    EXPECT_GT(Broj(static_cast<COLORREF>(d.m_SelektovanaLinija)), 0);
    // A point near the top edge, away from the bars and the outline. Clearing the choice is told
    // to the owner too, hence the second notice.
    Klik(CPoint(150, 2));
    EXPECT_EQ(-1, m_prikaz.DajIzabranuTacku());
    EXPECT_EQ(2, m_vlasnik.sipka);

    CDuz duz;
    CLuk luk;
    // Segment 0 must be a straight one, since only then does duz hold it; luk is the output for an
    // arc and is not read. The click goes to the middle, away from the corners shared with the
    // neighbouring segments.
    ASSERT_EQ(ASegment3d::SG_DUZ3D, m_prikaz.DajOplate()[0].GetSegment(0, duz, luk, CToler::gDefltTol));
    const CPoint segment = Ekran(duz.SrednjaTacka());
    // Earlier clicks may have told the owner about segments already, so only the increase from
    // here on is checked.
    const int obavesten = m_vlasnik.segment;
    Klik(segment);
    EXPECT_EQ(0, m_prikaz.DajIzabranuOplatu());
    EXPECT_EQ(0, m_prikaz.DajIzabraniSegment());
    EXPECT_EQ(obavesten + 1, m_vlasnik.segment);
    ui::test::Paint(m_prikaz.m_hWnd);
    EXPECT_GT(Broj(static_cast<COLORREF>(d.m_SelektovanaLinija)), 0);
    Klik(segment);
    EXPECT_EQ(0, m_prikaz.DajIzabraniSegment());
    EXPECT_EQ(obavesten + 1, m_vlasnik.segment);

    ui::test::MouseMove(m_prikaz.m_hWnd, POINT{bar.x + 3, bar.y});
    EXPECT_EQ(m_prikaz.DajTacke()[0].m_idPozicije, m_vlasnik.podKursorom);
    ui::test::MouseMove(m_prikaz.m_hWnd, POINT{150, 2});
    EXPECT_TRUE(m_vlasnik.podKursorom.IsNull());
}

// Losing the focus forgets the bar under the cursor: the owner may have cleared its label
// meanwhile, so coming back onto the same bar tells it again; without a focus change it is
// told once.
TEST_F(PrikazUProzoru, LosingTheFocusForgetsTheBarUnderTheCursor)
{
    const CPoint bar = Ekran(m_prikaz.DajTacke()[0].m_tacka);
    const CId pozicija = m_prikaz.DajTacke()[0].m_idPozicije;
    // The preview must hold the focus first, otherwise moving it to the dialog below would not be
    // a loss of focus for the preview.
    m_prikaz.SetFocus();
    ui::test::MouseMove(m_prikaz.m_hWnd, POINT{bar.x + 3, bar.y});
    ASSERT_EQ(pozicija, m_vlasnik.podKursorom);
    const int jednom = m_vlasnik.kursor;
    ui::test::MouseMove(m_prikaz.m_hWnd, POINT{bar.x + 2, bar.y});
    EXPECT_EQ(jednom, m_vlasnik.kursor);

    m_dijalog.SetFocus();
    // Plays the owner clearing its label, so the last check passes only if the position is really
    // told again.
    m_vlasnik.podKursorom = CId();
    ui::test::MouseMove(m_prikaz.m_hWnd, POINT{bar.x + 3, bar.y});
    EXPECT_EQ(jednom + 1, m_vlasnik.kursor);
    EXPECT_EQ(pozicija, m_vlasnik.podKursorom);
}

// A bar is under the cursor within eight pixels over its diameter (squares added); the bar
// below the others is approached from below.
TEST_F(PrikazUProzoru, TheBarUnderTheCursorIsFoundWithinEightPixelsOverItsDiameter)
{
    const auto& tacke = m_prikaz.DajTacke();
    ASSERT_GT(tacke.GetSize(), 0);
    int dno = 0;
    // Screen y grows downwards, so the largest y is the lowest bar. Below it there is no other bar
    // that could be found instead.
    for (int i = 1; i < tacke.GetSize(); ++i)
        if (Ekran(tacke[i].m_tacka).y > Ekran(tacke[dno].m_tacka).y) dno = i;
    const CPoint bar = Ekran(tacke[dno].m_tacka);
    // The length of one pixel in model units, used to turn the bar's diameter into pixels at the
    // current zoom.
    const double piksel = m_prikaz.GetGC()->ToWorld(1L, 1);
    const double d = tacke[dno].m_dPrecnik / piksel;
    // Both parts are squared and added: a diameter of 6 pixels gives sqrt(64 + 36) = 10, so 9
    // pixels below the bar finds it and 11 does not. The spare pixel on each side absorbs the
    // rounding of the bar's centre to whole pixels.
    const double granica = std::sqrt(64 + d * d);
    // The farthest cursor position has to stay inside the 300 pixel window to reach the preview.
    ASSERT_LT(bar.y + granica + 2, 300);
    const struct
    {
        int dole;
        bool nadjena;
    } koraci[] = {
        {static_cast<int>(std::floor(granica)) - 1, true},
        {static_cast<int>(std::ceil(granica)) + 1, false},
        {static_cast<int>(std::floor(granica)) - 1, true},
    };
    for (const auto& k : koraci)
    {
        SCOPED_TRACE(k.dole);
        ui::test::MouseMove(m_prikaz.m_hWnd, POINT{bar.x, bar.y + k.dole});
        EXPECT_EQ(k.nadjena ? tacke[dno].m_idPozicije : CId(), m_vlasnik.podKursorom);
    }
}

// Puts the dialog colours back at the end of a test.
struct VratiBoje
{
    CEntPrDataSet_Dijalog& d;
    CEntPrDataSet_Dijalog staro;
    // Runs on every way out of the test, including an early return from a failed ASSERT, so later
    // tests get the shared settings unchanged.
    ~VratiBoje() { d = staro; }
};

// The outline without the slab is drawn in the secondary colour only while the slab is on; the
// outline with it in the normal colour.
TEST_F(PrikazUProzoru, TheOutlineWithoutTheSlabIsDrawnOnlyWithTheSlab)
{
    CEntPrDataSet_Dijalog& d = gEntDrawSett.getW().m_Dijalog;
    // The first d binds the reference and the second is copied, so this line must come before the
    // colours are changed.
    const VratiBoje vrati{d, d};
    // A COLORREF holds blue, green and red from high to low: this is yellow and the next one
    // magenta, two distinct colours that can be counted apart.
    d.m_NormalnaLinija = 0x00FFFF;
    d.m_SekundarnaLinija = 0xFF00FF;
    struct SSlucaj
    {
        int ploca;
        bool sekundarna;
    } const slucajevi[] = {{0, false}, {1, true}, {0, false}};
    // The slab goes off, on and off again, so the last case shows that the secondary outline
    // disappears once the slab does.
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.ploca);
        ASSERT_EQ(1, m_prikaz.IzracunajOplatu(1, 3, 0, s.ploca, 10, 10, 0, 0));
        // The slab changes the extents of the drawing, so the view is fitted again before the
        // colours are counted.
        m_prikaz.SetZoomAllGabarit(1);
        ui::test::Paint(m_prikaz.m_hWnd);
        EXPECT_EQ(s.sekundarna, Broj(0xFF00FF) > 0);
        EXPECT_GT(Broj(0x00FFFF), 0);
    }
}

// A chosen bar rings every bar of its position in its group's colour; bars of other positions
// get no ring.
TEST_F(PrikazUProzoru, AChosenBarRingsTheBarsOfItsPosition)
{
    const auto& tacke = m_prikaz.DajTacke();
    int izabrana = -1, ista = -1, druga = -1;
    // Picks the first two places of the Ø16 position, one to choose and one to watch, and the
    // first place of any other position as the counterexample.
    for (int i = 0; i < tacke.GetSize(); ++i)
    {
        if (tacke[i].m_idPozicije != m_p16)
            druga = druga < 0 ? i : druga;
        else if (izabrana < 0)
            izabrana = i;
        else if (ista < 0)
            ista = i;
    }
    ASSERT_GE(izabrana, 0);
    ASSERT_GE(ista, 0);
    ASSERT_GE(druga, 0);
    const std::vector<unsigned long> paleta =
        CEditWithCmndGCvadjenjePresekaPoduzna::PaletaSkupina(CDialogDrawSettings::Instance().Get_Pozadina());
    ASSERT_FALSE(paleta.empty());
    const COLORREF prsten = paleta[tacke[ista].m_nSkupina % paleta.size()];
    // The chosen bar in a colour of no group.
    CEntPrDataSet_Dijalog& d = gEntDrawSett.getW().m_Dijalog;
    const VratiBoje vrati{d, d};
    d.m_SelektovanaLinija = RGB(1, 2, 3);
    // If bars were drawn in the ring's colour, the count around a bar would include the bar itself
    // and prove nothing about the ring.
    ASSERT_NE(prsten, AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke));
    // Counts the pixels of the bar's group colour in the 25 x 25 square about its centre.
    auto oko = [&](int i)
    {
        const CPoint q = Ekran(tacke[i].m_tacka);
        HDC dc = ui::test::ComposeWindow(m_prikaz.m_hWnd);
        int n = 0;
        for (int y = q.y - 12; y <= q.y + 12; ++y)
            for (int x = q.x - 12; x <= q.x + 12; ++x)
                n += ::GetPixel(dc, x, y) == paleta[tacke[i].m_nSkupina % paleta.size()];
        DeleteDC(dc);
        return n;
    };
    EXPECT_EQ(0, oko(ista));
    Klik(Ekran(tacke[izabrana].m_tacka));
    ASSERT_EQ(izabrana, m_prikaz.DajIzabranuTacku());
    ui::test::Paint(m_prikaz.m_hWnd);
    EXPECT_GT(oko(ista), 0);
    EXPECT_GT(oko(izabrana), 0);
    EXPECT_EQ(0, oko(druga));
}

TEST_F(PrikazUProzoru, RightClickMenu)
{
    const CPoint bar = Ekran(m_prikaz.DajTacke()[0].m_tacka);
    const int red = m_prikaz.DajTacke()[0].m_nRed, mesto = m_prikaz.DajTacke()[0].m_nIndeksURedu;
    gPyLang.Do(L"Nova grupa"); // the untranslated notice comes before the driver
    {
        ui::test::Driver meni;
        // The menu is to be dismissed without a choice, so the owner must hear of no change of
        // groups.
        meni.ExpectMenu(-1);
        // The right button takes the focus as the left one does.
        ::SetFocus(m_dijalog.m_hWnd);
        ASSERT_NE(m_prikaz.m_hWnd, ::GetFocus());
        Klik(bar, ui::test::Button::Right);
        EXPECT_EQ(m_prikaz.m_hWnd, ::GetFocus());
        // Nothing pending means that the menu did open; without this check a click that opened
        // none would look the same as a dismissed menu.
        EXPECT_EQ(0u, meni.Pending());
        EXPECT_EQ(0, m_vlasnik.skupine);
        meni.ExpectMenu(0); // "Nova grupa": the bar's group has several members
        Klik(bar, ui::test::Button::Right);
        EXPECT_EQ(0u, meni.Pending());
        EXPECT_TRUE(meni.Failures().empty());
    }
    EXPECT_EQ(1, m_vlasnik.skupine);
    const int i = Tacka(red, mesto);
    ASSERT_GE(i, 0);
    EXPECT_EQ(1, m_prikaz.DajTacke()[i].m_nSkupina);
}

// Values within 1e-9 of zero are written as 0, so rounding noise such as -1e-12 does not get into
// the compared text. Six significant digits hide the noise in other values, and the longest result
// fits well within 32 characters.
std::string Broj6(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(v) < 1e-9 ? 0.0 : v);
    return b;
}

std::string Poli(const OCArray<CPoliLinija3d>& a)
{
    std::string t;
    for (int i = 0; i < a.GetSize(); ++i)
    {
        t += "  poly " + std::to_string(i) + ":";
        // Each vertex is followed by the type of the segment with the same index. An open polyline
        // has one segment fewer than vertices, so its last vertex gets no type and none is asked
        // for past the end.
        for (int j = 0; j < a[i].BrojCvorova(); ++j)
            t += " (" + Broj6(a[i].GetCvor(j).GetX()) + "," + Broj6(a[i].GetCvor(j).GetY()) + ")" +
                 (j < a[i].BrojSegmenata() ? std::to_string((int)a[i].GetTipSegmenta(j)) : "");
        t += "\n";
    }
    return t;
}

TEST_F(PrikazUProzoru, EveryStateAsAWhole)
{
    stanje::SOpcije o;
    o.slike = {1105};
    o.slikeOstalih = false;
    // Everything is captured by reference and the text is built when a state is recorded, so each
    // record shows the values of that moment.
    o.dodatno = [&]
    {
        std::string t = "chosen bar " + std::to_string(m_prikaz.DajIzabranuTacku()) + " outline " +
                        std::to_string(m_prikaz.DajIzabranuOplatu()) + "/" +
                        std::to_string(m_prikaz.DajIzabraniSegment()) + " special " +
                        std::to_string(m_prikaz.JePosebanPresek()) + " circle " +
                        Broj6(m_prikaz.DajPrecnikKruga()) + "\n";
        for (int i = 0; i < m_prikaz.DajTacke().GetSize(); ++i)
        {
            const CPodaciTackeZaCrtanje& b = m_prikaz.DajTacke()[i];
            t += "  bar at " + Broj6(b.m_tacka.GetX()) + "," + Broj6(b.m_tacka.GetY()) + " d " +
                 Broj6(b.m_dPrecnik) + " row " + std::to_string(b.m_nRed) + "." +
                 std::to_string(b.m_nIndeksURedu) + " group " + std::to_string(b.m_nSkupina) +
                 (b.m_idPozicije == m_p16 ? " fi16" : "") + "\n";
        }
        t += " offsets";
        for (int i = 0; i < m_prikaz.DajOfsete().GetSize(); ++i)
            t += " " + Broj6(m_prikaz.DajOfsete()[i]);
        t += "\n outline\n" + Poli(m_prikaz.DajOplate()) + " final outline\n" +
             Poli(m_prikaz.DajKonacnuOplatu()) + " stirrups\n" + Poli(m_prikaz.DajUzengije());
        t += " owner told segment " + std::to_string(m_vlasnik.segment) + " bar " +
             std::to_string(m_vlasnik.sipka) + " groups " + std::to_string(m_vlasnik.skupine) + "\n";
        return t;
    };
    std::string zapis;
    // Repaints before recording, so the picture agrees with the values written beside it. It does
    // not fit the view again, so clicks converted by Ekran use the same view as the picture.
    auto snimi = [&](const char* ime)
    {
        m_prikaz.RequestRedraw();
        ui::test::Paint(m_prikaz.m_hWnd);
        zapis += std::string("=== ") + ime + "\n";
        for (auto const& red : stanje::Stanje(m_dijalog.m_hWnd, o))
            zapis += red + "\n";
    };
    snimi("the beam");
    Klik(Ekran(m_prikaz.DajTacke()[0].m_tacka));
    snimi("bar 0 chosen");
    CDuz duz;
    CLuk luk;
    ASSERT_EQ(ASegment3d::SG_DUZ3D, m_prikaz.DajOplate()[0].GetSegment(0, duz, luk, CToler::gDefltTol));
    Klik(Ekran(duz.SrednjaTacka()));
    snimi("outline segment 0 chosen");
    // The offset alone changes nothing in the outline; the calculation below takes it in because
    // its third argument keeps the offsets.
    m_prikaz.PostaviOfset(0, 0, 2);
    ASSERT_EQ(1, m_prikaz.IzracunajOplatu(1, 3, 0, 0, 0, 0, 0, 0));
    snimi("extra cover 2 on segment 0");
    // The offset of 2 on segment 0 is still in force here, so this state shows the slab and the
    // extra cover together.
    ASSERT_EQ(1, m_prikaz.IzracunajOplatu(1, 3, 0, 1, 20, 10, 0, 0));
    snimi("with a slab 20 left 10 right");
    ASSERT_EQ(1, m_prikaz.IzracunajOplatu(0, 3, 1, 0, 0, 0, 0, 0));
    snimi("no outline");
    // Reloads the series without bars, so the last state shows an outline and a stirrup with no
    // bar places.
    Ucitaj(m_serija, false);
    ASSERT_EQ(1, m_prikaz.IzracunajOplatu(1, 2, 1, 0, 0, 0, 0, 0));
    snimi("stirrups only at cover 2");
    // All states are compared as one text at the end. Their names and order are part of it, so
    // adding, renaming or moving a step changes what the sample has to contain.
    uzorak::Proveri("cmdsections/tests/uzorci/EditWithCmndGCvadjenjePresekaPoduzna.txt", zapis);
}

} // namespace
} // namespace EditWithCmndGCvadjenjePresekaPoduznaTests
