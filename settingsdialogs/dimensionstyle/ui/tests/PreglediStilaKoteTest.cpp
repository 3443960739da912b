// The samples of the style pages drawn in the style current in the dialog: the cross section with
// its bracket and the section symbols; what each draws without a style.
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/DlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/parameters/ui/tests/ParametriFixture.h"

#include "entitystore/DokumentStilKote.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "gfx/Gdi.h"
#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "testkit/CmndPreview.h"
#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace PreglediStilaKoteTests
{
using namespace parametri;
namespace ss = StraneStilaKote;
namespace
{
class Tekuca : public APoznavalacTekuceKonfiguracije
{
public:
    int DajTekucuKonfiguraciju() override { return red; }
    bool PostaviTekucuKonfiguraciju(int r) override
    {
        red = r;
        return true;
    }
    int red = 0;
};

class Pregled : public CEditWithCmndGC
{
public:
    using CEditWithCmndGC::GetGC;
    using CEditWithCmndGC::SetRazmera;
    void Draw() override
    {
        if (strana) strana->DrawPreview(GetGC());
    }
    const CPage* strana = nullptr;
};

class PreglediStilaKoteTest : public ParametriTest
{
protected:
    void SetUp() override
    {
        ParametriTest::SetUp();
        ASSERT_TRUE(
            roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr));
        ASSERT_TRUE(pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &roditelj, 17004));
        pregled.SetRazmera(50);
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        stilovi = d->GetStilKoteR();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        pregled.DestroyWindow();
        roditelj.DestroyWindow();
        ParametriTest::TearDown();
    }
    template <class Stil> Stil& Prvi(EKlasaStilaKotiranja klasa)
    {
        auto* lista = dynamic_cast<TConfigList<Stil>*>(stilovi.ConfigListW(klasa));
        EXPECT_TRUE(lista && lista->Count() > 0);
        return lista->DataSetW(0);
    }
    // The output calls of one paint of the page zoomed to its sample.
    std::vector<gfx::SOutputCall> Pozivi(int id)
    {
        CPageStilKote strana(L"", nullptr, id, &stilovi, &tekuca);
        pregled.strana = &strana;
        gabarit = pregled.ComputeZoomAllGabarit();
        pregled.SetGabarit(gabarit);
        auto v = cmnd_preview::OutputCallsOfPass(
            *pregled.GetGC(), pregled, [&] { pregled.Draw(); }, 50);
        pregled.strana = nullptr;
        return v;
    }
    CPoint Uredjaj(double x, double y) { return pregled.GetGC()->ToDevice(CTacka2d(x, y)); }

    CDokumentStilKote stilovi;
    Tekuca tekuca;
    CWnd roditelj;
    Pregled pregled;
    CGabarit2d gabarit;
};

std::vector<gfx::SOutputCall> Tekstovi(const std::vector<gfx::SOutputCall>& pozivi)
{
    std::vector<gfx::SOutputCall> v;
    for (const auto& p : pozivi)
        if (p.name == "TextOut" || p.name == "ExtTextOut") v.push_back(p);
    return v;
}

// The labels' texts of a page, in drawing order, each piece ended by "|".
std::wstring SviTekstovi(const std::vector<gfx::SOutputCall>& pozivi)
{
    std::wstring t;
    for (const auto& p : Tekstovi(pozivi))
        t += p.text.text + L"|";
    return t;
}

int Elipsi(const std::vector<gfx::SOutputCall>& pozivi)
{
    return int(
        std::count_if(pozivi.begin(), pozivi.end(), [](const auto& p) { return p.name == "Ellipse"; }));
}

bool Linija(const std::vector<gfx::SOutputCall>& pozivi, POINT a, POINT b)
{
    auto blizu = [](POINT p, POINT q) { return std::abs(p.x - q.x) + std::abs(p.y - q.y) <= 1; };
    return std::any_of(pozivi.begin(), pozivi.end(),
                       [&](const gfx::SOutputCall& p)
                       { return p.points.size() == 2 && blizu(p.points[0], a) && blizu(p.points[1], b); });
}
} // namespace

// The bars twice: under leaders from (0, 5) and, 7.5 lower, under a bracket at y = -2.5 from the
// first bar's top to the last's; the label once at each.
TEST_F(PreglediStilaKoteTest, TheCrossSectionDrawsItsBarsTwiceWithTheBracket)
{
    Prvi<CPodaciStilaKote_PoprecniPresek>(PoprecniPresek)
        .m_kota.m_prviFormat.Postavi(ejskPoprecniPresek, L"%p");
    const auto pozivi = Pozivi(ss::kPoprecniPresek);
    EXPECT_EQ(10, Elipsi(pozivi));
    for (int i = 0; i < 5; ++i)
    {
        const double x = -5 + 2.5 * i;
        EXPECT_TRUE(Linija(pozivi, Uredjaj(x, 0), Uredjaj(0, 5))) << i;
        EXPECT_TRUE(Linija(pozivi, Uredjaj(x, -2.5), Uredjaj(x, -7.5))) << i;
    }
    EXPECT_TRUE(Linija(pozivi, Uredjaj(-5, -2.5), Uredjaj(5, -2.5)));
    const auto t = Tekstovi(pozivi);
    ASSERT_EQ(2u, t.size());
    EXPECT_EQ(L"1", t[0].text.text);
    EXPECT_EQ(L"1", t[1].text.text);
    EXPECT_LT(t[1].points[0].y, Uredjaj(0, -2.5).y) << "above the bracket";
    EXPECT_GT(t[1].points[0].y, Uredjaj(0, 0).y) << "below the first bars";
}

// The style page's label is a stirrup's: it prints the stirrup mark and the comment where its
// template asks for them, on both labels.
TEST_F(PreglediStilaKoteTest, TheCrossSectionLabelPrintsTheStirrupMarkAndComment)
{
    CString oznaka;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        oznaka = d->GetPropis().GetCelikOznakaZaUzengijuUKotiStr();
        mgr.closeobj(d);
    }
    ASSERT_FALSE(oznaka.IsEmpty());
    auto& st = Prvi<CPodaciStilaKote_PoprecniPresek>(PoprecniPresek);
    st.m_kota.m_prviFormat.Postavi(ejskPoprecniPresek, L"%u");
    st.m_kota.m_drugiFormat.Postavi(ejskPoprecniPresek, L"%c");
    const std::wstring u = oznaka.GetString();
    EXPECT_EQ(u + L"|txt|" + u + L"|txt|", SviTekstovi(Pozivi(ss::kPoprecniPresek)));
}

// Centring moves the first label only; the label over the bracket is centred by its position.
TEST_F(PreglediStilaKoteTest, OnlyTheFirstCrossSectionLabelFollowsTheCentring)
{
    auto& st = Prvi<CPodaciStilaKote_PoprecniPresek>(PoprecniPresek);
    st.m_kota.m_prviFormat.Postavi(ejskPoprecniPresek, L"%p");
    st.m_kota.m_drugiFormat.Postavi(ejskPoprecniPresek, L"txt txt txt");
    std::vector<gfx::SOutputCall> t[2];
    for (int ravnanje : {0, 1})
    {
        st.m_bRavnanjePoSredini = ravnanje;
        t[ravnanje] = Tekstovi(Pozivi(ss::kPoprecniPresek));
        ASSERT_EQ(4u, t[ravnanje].size()) << ravnanje;
    }
    // The short row above of each label: its place moves with the flag only at the first.
    EXPECT_NE(t[0][0].points[0].x, t[1][0].points[0].x);
    EXPECT_EQ(t[0][2].points[0].x, t[1][2].points[0].x);
    EXPECT_EQ(t[0][3].points[0].x, t[1][3].points[0].x);
    // Placed over the bracket by its length: the long row starts left of the middle.
    const auto& b = t[0][3];
    EXPECT_LT(b.points[0].x, Uredjaj(0, 0).x);
    EXPECT_GT(b.points[0].x, Uredjaj(-5, 0).x);
}

// A row outside the class's list: the cross section keeps its leaders and the first bars only,
// the section symbols draw nothing and add no extents.
TEST_F(PreglediStilaKoteTest, WithoutAStyleTheSamplesDrawTheirFallback)
{
    tekuca.red = 99;
    const auto presek = Pozivi(ss::kPoprecniPresek);
    EXPECT_EQ(5, Elipsi(presek));
    EXPECT_TRUE(Tekstovi(presek).empty());
    EXPECT_FALSE(Linija(presek, Uredjaj(-5, -2.5), Uredjaj(5, -2.5)));
    EXPECT_TRUE(Pozivi(ss::kSerijaUOsnovi).empty());
    for (int id : {ss::kOznakaUOsnovi, ss::kSerijaUPoduznomPreseku, ss::kSerijaUPoprecnomPreseku})
        EXPECT_TRUE(Pozivi(id).empty()) << id;
    const auto simboli = Pozivi(ss::kSimbolPreseka);
    EXPECT_TRUE(Tekstovi(simboli).empty());
    EXPECT_TRUE(
        std::none_of(simboli.begin(), simboli.end(), [](const auto& p) { return !p.points.empty(); }));
}

// "A" with 50, then "B" with 25, the extents reaching (0, 4) and (0, -0.25).
TEST_F(PreglediStilaKoteTest, TheSectionSymbolsShowAAt50ThenBAt25)
{
    std::wstring t;
    for (const auto& p : Tekstovi(Pozivi(ss::kSimbolPreseka)))
        t += p.text.text + L"|";
    EXPECT_LE(gabarit.GetMinTeme().GetY(), -0.25 + 1e-9);
    EXPECT_GE(gabarit.GetMaxTeme().GetY(), 4 - 1e-9);
    const size_t a = t.find(L"A|"), a50 = t.find(L"50|"), b = t.find(L"B|"), b25 = t.find(L"25|");
    ASSERT_NE(std::wstring::npos, b25) << std::string(t.begin(), t.end());
    EXPECT_LT(a, b);
    EXPECT_LT(a50, b);
    EXPECT_LT(b, b25);
}

// The "Medjukota" mode picks the pair of each series label by its series' segments: the first
// series has two, the second one.
TEST_F(PreglediStilaKoteTest, TheIntermediateModePicksEachSeriesLabelsPair)
{
    auto& st = Prvi<CPodaciStilaKote_SerijaUOsnovi>(SerijaUOsnovi);
    for (auto* par : {&st.m_kotaBezMedjukote, &st.m_kotaSaMedjukotom})
        par->m_drugiFormat.Postavi(ejskSerija, L"");
    st.m_kotaBezMedjukote.m_prviFormat.Postavi(ejskSerija, L"BEZ");
    st.m_kotaSaMedjukotom.m_prviFormat.Postavi(ejskSerija, L"SA");
    const struct
    {
        int mod;
        const wchar_t *prva, *druga;
    } slucajevi[] = {{0, L"BEZ", L"BEZ"}, {1, L"SA", L"SA"}, {2, L"SA", L"BEZ"}, {3, L"BEZ", L"SA"}};
    for (const auto& s : slucajevi)
    {
        st.m_stilOznake.m_nMedjukota = s.mod;
        std::vector<std::wstring> t;
        for (const auto& p : Tekstovi(Pozivi(ss::kSerijaUOsnovi)))
            t.push_back(p.text.text);
        ASSERT_EQ(2u, t.size()) << s.mod;
        EXPECT_EQ(s.prva, t[0]) << s.mod;
        EXPECT_EQ(s.druga, t[1]) << s.mod;
    }
}

// The series lines reach from y = 0 to W = 150.23121 and from 112.67 to 262.90; with the bar
// symbol shown the labels' symbols stand off the lines, else on them, their leaders to the texts.
TEST_F(PreglediStilaKoteTest, TheSeriesLabelsSymbolsFollowTheBarSymbolSwitch)
{
    auto& st = Prvi<CPodaciStilaKote_SerijaUOsnovi>(SerijaUOsnovi);
    st.m_stilOznake.m_bPovezanaKota = 1;
    const struct
    {
        int simbol;
        double x1, y1, x2, y2;
    } slucajevi[] = {{1, -10, 45.069363, 12, 217.8352545}, {0, -29.08206, 55.069363, 29.08206, 207.8352545}};
    for (const auto& s : slucajevi)
    {
        st.m_stilOznake.m_bSimbolUnutarSerije = s.simbol;
        const auto pozivi = Pozivi(ss::kSerijaUOsnovi);
        EXPECT_LE(gabarit.GetMinTeme().GetY(), 1e-6);
        EXPECT_GE(gabarit.GetMaxTeme().GetY(), 262.9046175 - 1e-6);
        auto dodiruje = [&](double x, double y)
        {
            const CPoint d = Uredjaj(x, y);
            return std::any_of(pozivi.begin(), pozivi.end(),
                               [&](const gfx::SOutputCall& p)
                               {
                                   return p.name != "TextOut" && p.name != "ExtTextOut" &&
                                          std::any_of(
                                              p.points.begin(), p.points.end(),
                                              [&](POINT q)
                                              { return std::abs(q.x - d.x) + std::abs(q.y - d.y) <= 1; });
                               });
        };
        EXPECT_TRUE(dodiruje(s.x1, s.y1)) << s.simbol;
        EXPECT_TRUE(dodiruje(s.x2, s.y2)) << s.simbol;
    }
}

// The labels of the three series-in-section samples, in drawing order: the both-sides mark where
// the interpreter's flag is on (the series' own in longitudinal section, its opposite in cross
// section), the kind's formworks count, and the pair the "Medjukota" mode gives each label
// (sample 1 has two segments, samples 2 and 3 one).
TEST_F(PreglediStilaKoteTest, TheSeriesInSectionLabelsFollowTheirKind)
{
    CPodaciStilaKote_SerijaUPreseku* stilovi[] = {
        &Prvi<CPodaciStilaKote_SerijaUPoduznomPreseku>(SerijaUPoduznomPreseku),
        &Prvi<CPodaciStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku)};
    for (CPodaciStilaKote_SerijaUPreseku* st : stilovi)
    {
        st->m_strObostrano = L"OB";
        st->m_kotaBezMedjukote.m_prviFormat.Postavi(ejskSerija, L"[%+]");
        st->m_kotaBezMedjukote.m_drugiFormat.Postavi(ejskSerija, L"F%m1");
        st->m_kotaSaMedjukotom.m_prviFormat.Postavi(ejskSerija, L"SA");
        st->m_kotaSaMedjukotom.m_drugiFormat.Postavi(ejskSerija, L"");
    }
    const struct
    {
        int id, mod;
        const wchar_t* tekstovi;
    } slucajevi[] = {
        {ss::kSerijaUPoduznomPreseku, 0, L"[|]|F|1|[|OB|]|F|1|[|]|F|1|"},
        {ss::kSerijaUPoprecnomPreseku, 0, L"[|OB|]|F|3|[|]|F|3|[|OB|]|F|3|"},
        // With the mode on, a series draws its intermediate dimensions (spacing, bars) before
        // its label.
        {ss::kSerijaUPoduznomPreseku, 1, L"a=|15 cm|9|a=|30 cm|7|SA|a=|20 cm|21|SA|a=|20 cm|18|SA|"},
        {ss::kSerijaUPoduznomPreseku, 2, L"a=|15 cm|9|a=|30 cm|7|SA|[|OB|]|F|1|[|]|F|1|"},
        {ss::kSerijaUPoprecnomPreseku, 3, L"[|OB|]|F|3|a=|20 cm|21|SA|a=|20 cm|18|SA|"},
        // The series-marking pages draw their series page's sample.
        {ss::kOznakaUPoduznomPreseku, 0, L"[|]|F|1|[|OB|]|F|1|[|]|F|1|"},
        {ss::kOznakaUPoprecnomPreseku, 2, L"a=|15 cm|9|a=|30 cm|7|SA|[|]|F|3|[|OB|]|F|3|"},
    };
    for (const auto& s : slucajevi)
    {
        for (CPodaciStilaKote_SerijaUPreseku* st : stilovi)
            st->m_stilOznake.m_nMedjukota = s.mod;
        EXPECT_EQ(s.tekstovi, SviTekstovi(Pozivi(s.id))) << s.id << " " << s.mod;
    }
}

// The series-in-plan sample switches zoom-all collection on and leaves it so (its labels then
// count in the extents); the other samples leave the context's state as it was.
TEST_F(PreglediStilaKoteTest, OnlyTheSeriesInPlanSampleLeavesZoomAllCollectionOn)
{
    const struct
    {
        int id, posle;
    } slucajevi[] = {{ss::kSerijaUOsnovi, 1},          {ss::kOznakaUOsnovi, 1},
                     {ss::kSerijaUPoduznomPreseku, 0}, {ss::kSerijaUPoprecnomPreseku, 0},
                     {ss::kPoprecniPresek, 0},         {ss::kSimbolPreseka, 0}};
    for (const auto& s : slucajevi)
    {
        CPageStilKote strana(L"", nullptr, s.id, &stilovi, &tekuca);
        CCmndGfxContext* gc = pregled.GetGC();
        int posle = -1;
        cmnd_preview::OutputCallsOfPass(
            *gc, pregled,
            [&]
            {
                const int bilo = gc->SetZoomAllUpdateStatus(0);
                strana.DrawPreview(gc);
                posle = gc->SetZoomAllUpdateStatus(bilo);
            },
            50);
        EXPECT_EQ(s.posle, posle) << s.id;
    }
}

// SKota shows each page's sample in its preview, one picture per page kind (kept in the test's
// folder for review); a paint leaves model space as it was and the document free to open.
TEST_F(PreglediStilaKoteTest, SKotaShowsEachKindsSampleAndLeavesTheDrawingAsItWas)
{
    auto entiteta = [&]
    {
        int n = 0;
        AcDbBlockTable* blokovi = nullptr;
        if (m_db.getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return -1;
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blokovi->close();
        if (!model) return -1;
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it, true, false);
        for (; it && !it->done(); it->step())
            ++n;
        delete it;
        model->close();
        return n;
    };
    auto sadrzaj = [](const std::filesystem::path& f)
    {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const int pre = entiteta();
    const int bez = ss::kSpecifikator; // no sample of its own yet: the empty preview
    std::map<int, std::string> slike;
    for (int id : {bez, int(ss::kSerijaUOsnovi), int(ss::kSerijaUPoduznomPreseku),
                   int(ss::kSerijaUPoprecnomPreseku), int(ss::kPoprecniPresek), int(ss::kSimbolPreseka)})
    {
        const std::filesystem::path f = Path("stil" + std::to_string(id) + ".png");
        CDlgStilKote::PostaviZapamcenuStranu(id);
        for (const std::wstring& red :
             {std::wstring(L"dialog 17012"), L"png 17004 \"" + f.wstring() + L"\"", std::wstring(L"cancel")})
            Odgovori(red.c_str());
        KomandaSKota();
        slike[id] = sadrzaj(f);
        ASSERT_FALSE(slike[id].empty()) << id;
        EXPECT_EQ(pre, entiteta()) << id;
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        EXPECT_NE(nullptr, d) << "a paint left the document open " << id;
        if (d) mgr.closeobj(d);
    }
    CDlgStilKote::PostaviZapamcenuStranu(ss::kSipka);
    for (const auto& [id, slika] : slike)
        if (id != bez)
        {
            EXPECT_NE(slike[bez], slika) << id;
        }
}

// The pages of one kind share their preview id, each kind its own.
TEST(PreglediStilaKote, EachSampleKindHasItsPreviewId)
{
    CDokumentStilKote stilovi;
    Tekuca tekuca;
    const struct
    {
        int id, pregled;
    } slucajevi[] = {
        {ss::kSerijaUOsnovi, 2}, {ss::kOznakaUOsnovi, 2}, {ss::kPoprecniPresek, 5}, {ss::kSimbolPreseka, 9}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.pregled, int(CPageStilKote(L"", nullptr, s.id, &stilovi, &tekuca).GetPreviewID()))
            << s.id;
}
} // namespace PreglediStilaKoteTests
