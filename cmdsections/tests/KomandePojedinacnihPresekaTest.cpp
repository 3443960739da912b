// PPresek and LPresek answered from the input queue, their dialogs driven on position 1 of the
// current formwork: the sections they leave in the position's list, the dimensioning type
// carried to the next run and to the next segment, and what a cancel anywhere leaves.
#include "cmdsections/KomandePojedinacnihPreseka.h"
#include "cmdsections/DlgDuzLinije.h"
#include "cmdsections/DlgPoprecniPresek.h"
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/tests/BrojPojava.h"
#include "cmdsections/tests/PresekFixture.h"
#include "entitystore/PoprecniPresek.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KomandePojedinacnihPresekaTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;

// Only the address matters: cast to HINSTANCE, it stands for the module under which both dialogs
// register their resources. The value itself is never read.
int gModul = 0;

// Both dialogs of the commands worked by their queued steps; the driver before it stays aside.
class CVozac : public ui::Driver
{
public:
    // Takes over as the current driver on construction and hands the earlier one back in the
    // destructor, so drivers have to nest: the last one set must be the first one destroyed.
    CVozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~CVozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        // The template id is tested before the static_cast because nothing else here proves the
        // dialog's type. A dialog of another template, or one without steps set, is left untouched
        // and not pumped.
        if (dialog.GetTemplateId() == CDlgPoprecniPresek::IDD && m_presek)
            m_presek(static_cast<CDlgPoprecniPresek&>(dialog));
        else if (dialog.GetTemplateId() == CDlgDuzLinije::IDD && m_linija)
            m_linija(static_cast<CDlgDuzLinije&>(dialog));
        else
            return;
        ui::test::Pump();
    }
    // Zero is none of the Windows button ids, which start at IDOK = 1, so a message box is
    // answered with no button at all.
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }

    // Empty outside a run: PPresek and LPresek set their own handler just before the command and
    // clear it after.
    std::function<void(CDlgPoprecniPresek&)> m_presek;
    std::function<void(CDlgDuzLinije&)> m_linija;

private:
    ui::Driver* m_pre;
};

// Prompt texts counted in the output; the count shows how often the command asked, repeats after a
// keyword included.
const wchar_t kKotna[] = L"Pocetna tacka kotne linije";
const wchar_t kOznaka[] = L"Pocetna tacka oznake";

// A test queues its prompt answers, runs a command through PPresek or LPresek, then compares the
// prompts in Output() and the sections read back by Preseci(). The dimensioning type and the last
// spacing are globals that outlive a command, so they are set to known values before a test and
// put back after it.
class KomandePojedinacnihPresekaTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        CDlgPoprecniPresek::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        CDlgDuzLinije::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        // Drops what the dialogs remember, so that a test does not start from the choices of an
        // earlier one.
        CDlgPoprecniPresek::PonistiZapamceno();
        CDlgDuzLinije::PonistiZapamceno();
        // Saved before being overwritten; TearDown writes it back. Type 0 is the start the tests
        // count on, and their answers supply two points per dimension for it.
        m_tip = gTipKotiranjaPoprecnogPreseka;
        gTipKotiranjaPoprecnogPreseka = 0;
        m_razmak = CLinijaPoprecnogPreseka::gm_dPoslednjiZadatRazmak;
        CLinijaPoprecnogPreseka::gm_dPoslednjiZadatRazmak = 10.0;
        // The untranslated notice comes once, before any run.
        gPyLang.Do(L"Zvezdasto");
        // The text is taken and thrown away, so that the counts in a test cover the command's own
        // output only.
        Output();
    }
    void TearDown() override
    {
        gTipKotiranjaPoprecnogPreseka = m_tip;
        CLinijaPoprecnogPreseka::gm_dPoslednjiZadatRazmak = m_razmak;
        PresekFixture::TearDown();
    }

    struct SPresek
    {
        // Plain copies of the section's points and dimension points, usable after the entity is
        // closed.
        std::vector<CTacka> tacke, kote;
        int tip = -1;
    };
    // Reads the sections in the order of the position's list, which is why the tests can index
    // them by segment. Entries that are not CPoprecniPresek are skipped.
    std::vector<SPresek> Preseci()
    {
        std::vector<SPresek> s;
        CBaseManager mgr;
        for (const CId& id : Lista(m_pozicija, 2))
        {
            auto* p = dynamic_cast<CPoprecniPresek*>(mgr.getentR(id));
            if (!p) continue;
            SPresek z;
            for (int i = 0; i < p->BrojPreseka(); ++i)
                z.tacke.push_back(p->GetPresek(i));
            for (int i = 0; i < p->BrojKota(); ++i)
                z.kote.push_back(p->GetKota(i));
            z.tip = p->GetTipKotiranja();
            s.push_back(z);
            mgr.closeent(p);
        }
        return s;
    }
    // Compares within the default tolerance, since computed bar positions need not match to the
    // last bit.
    static bool Isti(const CTacka& a, const CTacka& b) { return a.IsEqual(b, CToler::gDefltTol); }

    // PPresek with the dialog's steps (then OK) and the prompt answers.
    void PPresek(std::function<void(CDlgPoprecniPresek&)> koraci,
                 std::initializer_list<const wchar_t*> odgovori, bool ok = true)
    {
        // The steps run inside the command, when it opens the dialog, and the click that closes it
        // comes last. Steps and the OK flag are captured by value.
        m_vozac.m_presek = [&, koraci, ok](CDlgPoprecniPresek& d)
        {
            if (koraci) koraci(d);
            Klik(d, ok ? IDOK : IDCANCEL);
        };
        // The answers must be queued before the command starts, because it takes them from the
        // queue while it runs.
        Answer(odgovori);
        KomandaPojedinacnogPreseka();
        m_vozac.m_presek = nullptr;
    }
    void LPresek(std::initializer_list<const wchar_t*> linija, std::function<void(CDlgDuzLinije&)> koraci,
                 std::initializer_list<const wchar_t*> odgovori, bool ok = true)
    {
        // Counts the dialog openings of this run alone; it stays 0 when the command ends before
        // the dialog.
        m_otvorenaLinija = 0;
        m_vozac.m_linija = [&, koraci, ok](CDlgDuzLinije& d)
        {
            ++m_otvorenaLinija;
            if (koraci) koraci(d);
            Klik(d, ok ? IDOK : IDCANCEL);
        };
        // The line's answers go in first: the command asks for the line, then opens the dialog,
        // then prompts for the segments, all from one queue.
        Answer(linija);
        Answer(odgovori);
        KomandaPresekaDuzLinije();
        m_vozac.m_linija = nullptr;
    }

    CVozac m_vozac;
    int m_otvorenaLinija = 0;
    // These initial values are also what TearDown writes back if the base SetUp fails before the
    // globals are saved.
    int m_tip = 0;
    double m_razmak = 10.0;
};

// Segments 0 to 3 are the bottom, right, top and left sides. The last point repeats the first,
// which closes the line, and Enter ends the input.
const std::initializer_list<const wchar_t*> kPravougaonik = {L"pt 0,0",  L"pt 40,0", L"pt 40,20",
                                                             L"pt 0,20", L"pt 0,0",  L"enter"};

TEST_F(KomandePojedinacnihPresekaTest, PPresekMakesOneSectionOfTheClickedPointsWithItsDimension)
{
    PPresek(nullptr, {L"pt 10,10", L"pt 20,10", L"pt 30,10", L"enter", L"pt 20,-10", L"pt 40,-10"});
    const std::wstring izlaz = Output();
    // Three points and the Enter that ends them make four prompts.
    EXPECT_EQ(4, Broj(izlaz, L"Polozaj poprecnog preseka sipke"));
    EXPECT_EQ(1, Broj(izlaz, kKotna));
    const std::vector<SPresek> s = Preseci();
    ASSERT_EQ(1u, s.size());
    ASSERT_EQ(3u, s[0].tacke.size());
    EXPECT_TRUE(Isti(CTacka(10, 10, 0), s[0].tacke[0]));
    EXPECT_TRUE(Isti(CTacka(30, 10, 0), s[0].tacke[2]));
    EXPECT_EQ(0, s[0].tip);
    ASSERT_EQ(2u, s[0].kote.size());
    EXPECT_TRUE(Isti(CTacka(20, -10, 0), s[0].kote[0]));
    EXPECT_TRUE(Isti(CTacka(40, -10, 0), s[0].kote[1]));
    // The jig's temporary entity is gone: model space holds the section alone.
    EXPECT_EQ(1u, ModelSpace(*m_db).size());
}

TEST_F(KomandePojedinacnihPresekaTest, PPresekWithoutADimensionAndTheTypeChosenAtThePrompt)
{
    // Type 4 is the one without a dimension, so no answers follow the Enter.
    PPresek([](CDlgPoprecniPresek& d) { Izaberi(d, CDlgPoprecniPresek::kTipKotiranja, 4); },
            {L"pt 10,10", L"enter"});
    EXPECT_EQ(0, Broj(Output(), kKotna));
    ASSERT_EQ(1u, Preseci().size());
    EXPECT_EQ(4, Preseci()[0].tip);
    EXPECT_EQ(4, gTipKotiranjaPoprecnogPreseka);

    // "pOjedinacno" at the dimension prompt: the next run's dialog starts with it.
    gTipKotiranjaPoprecnogPreseka = 0;
    // One point is queued after the keyword, not the two used with type 0. The reset above is
    // needed because type 4, left by the first run, would skip this prompt.
    PPresek(nullptr, {L"pt 10,10", L"enter", L"kw pOjedinacno", L"pt 10,20"});
    EXPECT_EQ(2, gTipKotiranjaPoprecnogPreseka);
    // Stays -1 if the dialog never opens; CB_GETCURSEL also returns -1 when nothing is selected.
    int izbor = -1;
    // Cancelled on purpose: this run only reads the type the dialog starts with.
    PPresek([&](CDlgPoprecniPresek& d)
            { izbor = (int)::SendMessageW(Item(d, CDlgPoprecniPresek::kTipKotiranja), CB_GETCURSEL, 0, 0); },
            {}, false);
    EXPECT_EQ(2, izbor);
}

TEST_F(KomandePojedinacnihPresekaTest, PPresekCancelledAnywhereLeavesNothing)
{
    // In the cases with answers the cancelling one is last, so an empty queue afterwards proves
    // that the command got as far as the named prompt.
    const struct
    {
        const char* ime;
        bool ok;
        std::initializer_list<const wchar_t*> odgovori;
    } slucajevi[] = {
        {"dialog", false, {}},
        {"first point", true, {L"esc"}},
        {"Enter before any point", true, {L"enter"}},
        {"dimension line", true, {L"pt 10,10", L"enter", L"esc"}},
        {"label", true, {L"pt 10,10", L"enter", L"pt 20,-10", L"esc"}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        PPresek(nullptr, s.odgovori, s.ok);
        EXPECT_TRUE(Preseci().empty());
        EXPECT_TRUE(ModelSpace(*m_db).empty());
        EXPECT_TRUE(host::Input().Empty());
        // Keeps answers left by a failed case from feeding the next one.
        host::Input().Clear();
    }
}

TEST_F(KomandePojedinacnihPresekaTest, LPresekOnAClosedRectangleDimensionsEverySegmentThenMakesThem)
{
    // Two points per side, the dimension line and then the label, in segment order.
    LPresek(kPravougaonik, nullptr,
            {L"pt 20,-10", L"pt 50,-10", L"pt 50,10", L"pt 60,10", L"pt 20,30", L"pt 20,40", L"pt -10,10",
             L"pt -20,10"});
    const std::wstring izlaz = Output();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"Prva tacka [Polilinija/Krug]"));
    EXPECT_EQ(4, Broj(izlaz, kKotna));
    EXPECT_EQ(4, Broj(izlaz, kOznaka));
    EXPECT_EQ(1, m_otvorenaLinija);
    const std::vector<SPresek> s = Preseci();
    ASSERT_EQ(4u, s.size());
    // The 120 round at the spacing 10: twelve bars, the corners given to the long sides.
    EXPECT_EQ(5u, s[0].tacke.size());
    // The right side, 20 long, has places at 0, 10 and 20; both ends belong to the long sides, so
    // one remains. In all 5 + 1 + 5 + 1 = 12.
    EXPECT_EQ(1u, s[1].tacke.size());
    EXPECT_EQ(5u, s[2].tacke.size());
    EXPECT_EQ(1u, s[3].tacke.size());
    EXPECT_TRUE(Isti(CTacka(0, 0, 0), s[0].tacke[0]));
    EXPECT_TRUE(Isti(CTacka(40, 0, 0), s[0].tacke[4]));
    EXPECT_TRUE(Isti(CTacka(40, 10, 0), s[1].tacke[0]));
    for (const SPresek& p : s)
    {
        EXPECT_EQ(0, p.tip);
        EXPECT_EQ(2u, p.kote.size());
    }
    EXPECT_TRUE(Isti(CTacka(60, 10, 0), s[1].kote[1]));
    // Neither the temporary line nor a jig's entity is left: the four sections alone.
    EXPECT_EQ(4u, ModelSpace(*m_db).size());
}

TEST_F(KomandePojedinacnihPresekaTest, LPresekCarriesTheTypeChosenInOneSegmentToTheNext)
{
    // Segment 0 keeps type 0. Segment 1 switches to type 1 and then takes its two points, and
    // segment 2 switches to type 4, which needs none.
    LPresek(kPravougaonik, nullptr,
            {L"pt 20,-10", L"pt 50,-10", L"kw Paralelno", L"pt 50,10", L"pt 60,10", L"kw Bez"});
    const std::wstring izlaz = Output();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"<Paralelno>"));
    const std::vector<SPresek> s = Preseci();
    ASSERT_EQ(4u, s.size());
    EXPECT_EQ(0, s[0].tip);
    EXPECT_EQ(1, s[1].tip);
    EXPECT_EQ(4, s[2].tip);
    EXPECT_TRUE(s[2].kote.empty());
    // "Bez kote" asks nothing: the fourth segment starts without a dimension.
    EXPECT_EQ(4, s[3].tip);
    EXPECT_EQ(4, gTipKotiranjaPoprecnogPreseka);
    // The keyword asks again; the third segment's "Bez kote" ends its prompts.
    EXPECT_EQ(4, Broj(izlaz, kKotna));
    EXPECT_TRUE(host::Input().Empty());
}

TEST_F(KomandePojedinacnihPresekaTest, LPresekCancelledAnywhereLeavesNothing)
{
    const struct
    {
        const char* ime;
        std::initializer_list<const wchar_t*> linija;
        bool ok;
        std::initializer_list<const wchar_t*> odgovori;
        // How many times the dialog is expected to open: 0 when the line input itself is
        // cancelled.
        int dijalog;
    } slucajevi[] = {
        {"line input", {L"esc"}, true, {}, 0},
        {"dialog", kPravougaonik, false, {}, 1},
        {"third segment",
         kPravougaonik,
         true,
         {L"pt 20,-10", L"pt 50,-10", L"pt 50,10", L"pt 60,10", L"pt 20,30", L"esc"},
         1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        LPresek(s.linija, nullptr, s.odgovori, s.ok);
        EXPECT_EQ(s.dijalog, m_otvorenaLinija);
        // In the third case two segments are already fully answered, yet their sections must not
        // remain either.
        EXPECT_TRUE(Preseci().empty());
        // No section, no jig's temporary entity and no temporary line.
        EXPECT_TRUE(ModelSpace(*m_db).empty());
        EXPECT_TRUE(host::Input().Empty());
        host::Input().Clear();
    }
}

TEST_F(KomandePojedinacnihPresekaTest, LPresekEndsOnALineOffOnePlane)
{
    // The first three points fix the plane z = 0 and the fourth lies at z = 10, so the command
    // ends before its dialog.
    LPresek({L"pt 0,0,0", L"pt 10,0,0", L"pt 10,10,0", L"pt 0,10,10", L"enter"}, nullptr, {});
    EXPECT_EQ(0, m_otvorenaLinija);
    EXPECT_TRUE(ModelSpace(*m_db).empty());
}

TEST_F(KomandePojedinacnihPresekaTest, LPresekOnACircleWithoutADimension)
{
    // Set after SetUp has zeroed it, so the dialog starts without a dimension and no answers are
    // needed after the circle.
    gTipKotiranjaPoprecnogPreseka = 4;
    LPresek({L"kw Krug", L"pt 0,0", L"pt 20,0"},
            [](CDlgDuzLinije& d)
            { Kucaj(d, CDlgDuzLinije::kBrojKomada, L"6", CDlgDuzLinije::kTipKotiranja); },
            {});
    EXPECT_EQ(0, Broj(Output(), kKotna));
    const std::vector<SPresek> s = Preseci();
    // The whole circle is a single segment, hence one section holding all six bars.
    ASSERT_EQ(1u, s.size());
    EXPECT_EQ(6u, s[0].tacke.size());
    EXPECT_EQ(4, s[0].tip);
    // The temporary circle is gone with the command.
    EXPECT_EQ(1u, ModelSpace(*m_db).size());
}

TEST_F(KomandePojedinacnihPresekaTest, LPresekSkipsASegmentWithoutBarsWithoutAPrompt)
{
    // The right side, 20 long at the spacing 30, keeps only its two corners, which the long
    // sides own.
    LPresek(kPravougaonik,
            [](CDlgDuzLinije& d)
            {
                d.m_pregled.PostaviIzabraniSegment(1);
                // The notification is called by hand after the preview's selection is set, so that
                // the spacing typed next goes to segment 1.
                d.Obavestenje_IzabranSegment(1);
                Kucaj(d, CDlgDuzLinije::kRazmak, L"30", CDlgDuzLinije::kTipKotiranja);
                OCArray<CTacka> tacke;
                // Checked before OK is clicked: the segment must already be empty in the dialog's
                // data.
                d.m_podaci.m_linija.IzracunajMestaPresekaSegmenta(1, tacke);
                EXPECT_EQ(0, tacke.GetSize());
            },
            {L"pt 20,-10", L"pt 50,-10", L"pt 20,30", L"pt 20,40", L"pt -10,10", L"pt -20,10"});
    EXPECT_EQ(3, Broj(Output(), kKotna));
    const std::vector<SPresek> s = Preseci();
    ASSERT_EQ(3u, s.size());
    // The right side leaves no section, so index 1 is now the top side, with the first point of
    // its answers.
    EXPECT_TRUE(Isti(CTacka(20, 30, 0), s[1].kote[0]));
    EXPECT_TRUE(host::Input().Empty());
}
} // namespace
} // namespace KomandePojedinacnihPresekaTests
