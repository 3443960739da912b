// The samples of the style pages drawn in the style current in the dialog: the cross section with
// its bracket, the section symbols, the series, the bars and the specifiers; what each draws
// without a style.
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/DlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/StraneSaPregledom.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/parameters/ui/PregledSipke.h"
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
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_Specifikator.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CmndPreview.h"
#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cmath>
#include <map>
#include <numbers>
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
    static sp::SPodaciPregledaSipke Primer()
    {
        sp::SPodaciPregledaSipke p;
        EXPECT_TRUE(sp::ProcitajPodatkePregledaSipke(p));
        return p;
    }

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
// the bar page its four bars, the section symbols and specifiers draw nothing and add no extents.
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
    // The bars stand without their labels, whose zoom points reach above them.
    const auto sipke = Pozivi(ss::kSipka);
    EXPECT_FALSE(sipke.empty());
    EXPECT_TRUE(Tekstovi(sipke).empty());
    EXPECT_LT(gabarit.GetMaxTeme().GetY(), 4.5);
    EXPECT_TRUE(Pozivi(ss::kSpecifikator).empty());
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
    } slucajevi[] = {{ss::kSerijaUOsnovi, 1},
                     {ss::kOznakaUOsnovi, 1},
                     {ss::kSerijaUPoduznomPreseku, 0},
                     {ss::kSerijaUPoprecnomPreseku, 0},
                     {ss::kPoprecniPresek, 0},
                     {ss::kSimbolPreseka, 0},
                     {ss::kSipka, 0},
                     {ss::kSpecifikator, 0}};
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
    std::map<int, std::string> slike;
    for (int id : {int(ss::kSipka), int(ss::kSerijaUOsnovi), int(ss::kSerijaUPoduznomPreseku),
                   int(ss::kSerijaUPoprecnomPreseku), int(ss::kPoprecniPresek), int(ss::kSpecifikator),
                   int(ss::kSimbolPreseka)})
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
    // Each kind shows its own sample: no two pictures alike, so at most one could be empty.
    for (auto a = slike.begin(); a != slike.end(); ++a)
        for (auto b = std::next(a); b != slike.end(); ++b)
            EXPECT_NE(a->second, b->second) << a->first << " " << b->first;
}

namespace
{
// Lengths in metres to five decimals, no symbol.
CFormatJedinice Metri()
{
    CFormatJedinice f;
    f.m_eJedinica = eLength_m;
    f.m_bPrikazSimbola = 0;
    f.m_iBrojDecimala = 5;
    return f;
}

std::wstring Tekst(const CFormatJedinice& f, double x)
{
    return f.Formatiraj(x).GetString();
}

const gfx::SOutputCall* NadjiTekst(const std::vector<gfx::SOutputCall>& t, const std::wstring& tekst)
{
    const auto i = std::find_if(t.begin(), t.end(), [&](const auto& p) { return p.text.text == tekst; });
    return i == t.end() ? nullptr : &*i;
}
} // namespace

// The bar labels' lengths: bar 1 its polyline (0.9 + sqrt(0.05) + 0.8), plus two bar hooks only
// when the example steel has hooks, on both bars' labels; the stirrup 2.6 plus two stirrup hooks
// always; the spiral the sample's own figures (length 1.8 + 0.2814, pitch 0.5, coil diameter 0.2,
// overlap 0.7), its first template below the line and its second above.
TEST_F(PreglediStilaKoteTest, TheBarLabelsShowTheSampleLengths)
{
    auto& st = Prvi<CPodaciStilaKote_Sipka>(Sipka);
    const CFormatJedinice f = Metri();
    st.m_formatDuzine = f;
    st.m_kota.m_prviFormat.Postavi(ejskSipka, L"%L");
    st.m_kota.m_drugiFormat.Postavi(ejskSipka, L"");
    st.m_kotaSpirale.m_prviFormat.Postavi(ejskSipka, L"%e");
    st.m_kotaSpirale.m_drugiFormat.Postavi(ejskSipka, L"%B/%zd/%L");
    for (bool kuke : {true, false})
    {
        KukePrimera(kuke);
        const sp::SPodaciPregledaSipke p = Primer();
        ASSERT_EQ(kuke, p.kuke);
        const std::wstring sipka = Tekst(f, 0.9 + std::sqrt(0.05) + 0.8 + (kuke ? 2 * p.sipka.GetL1() : 0));
        const std::wstring uzengija = Tekst(f, 2.6 + 2 * p.uzengija.GetL2());
        const auto t = Tekstovi(Pozivi(ss::kSipka));
        std::wstring sve;
        for (const auto& x : t)
            sve += x.text.text + L"|";
        EXPECT_EQ(sipka + L"|" + sipka + L"|" + uzengija + L"|0.2|/|0.7|/|2.0814|0.5|", sve) << kuke;
        if (!kuke)
        {
            EXPECT_EQ(L"1.92361", sipka);
        }
        const auto* gore = NadjiTekst(t, L"2.0814");
        const auto* dole = NadjiTekst(t, L"0.5");
        ASSERT_TRUE(gore && dole);
        EXPECT_LT(gore->points[0].y, Uredjaj(0.6, 1.2).y) << "the second template above the line";
        EXPECT_GT(dole->points[0].y, gore->points[0].y);
    }
}

// The two bars on one text line: joined, one leader from each bar to one text of both groups of
// pieces; apart, the first text ends with ", " and the second continues on its line, underlined
// on its own only while the labels are not centred.
TEST_F(PreglediStilaKoteTest, TheBarLabelsJoinOrStandOnOneLine)
{
    auto& st = Prvi<CPodaciStilaKote_Sipka>(Sipka);
    st.m_kota.m_prviFormat.Postavi(ejskSipka, L"%n");
    st.m_kota.m_drugiFormat.Postavi(ejskSipka, L"");
    st.m_kotaSpirale.m_prviFormat.Postavi(ejskSipka, L"");
    st.m_kotaSpirale.m_drugiFormat.Postavi(ejskSipka, L"");
    const struct
    {
        int spajanje, ravnanje;
        const wchar_t* tekstovi;
        bool podvucen;
    } slucajevi[] = {{1, 0, L"4|(4+3)|4|", false},
                     {1, 1, L"4|(4+3)|4|", false},
                     {0, 0, L"4|4|, |3|4|", true},
                     {0, 1, L"4|4|, |3|4|", false}};
    for (const auto& s : slucajevi)
    {
        st.m_bSpajanjeKota = s.spajanje;
        st.m_bRavnanjePoSredini = s.ravnanje;
        const auto pozivi = Pozivi(ss::kSipka);
        EXPECT_EQ(s.tekstovi, SviTekstovi(pozivi)) << s.spajanje << s.ravnanje;
        const CPoint T(Uredjaj(-0.075, 3.8)), O(Uredjaj(-0.075, 3.96)), T1(Uredjaj(-0.075, 4.8));
        EXPECT_TRUE(Linija(pozivi, T, T1) || Linija(pozivi, T1, T)) << s.spajanje << s.ravnanje;
        EXPECT_TRUE(Linija(pozivi, O, T1) || Linija(pozivi, T1, O)) << s.spajanje << s.ravnanje;
        const auto t = Tekstovi(pozivi);
        if (s.spajanje) continue;
        ASSERT_EQ(5u, t.size());
        EXPECT_EQ(t[2].points[0].y, t[3].points[0].y) << "on one line";
        EXPECT_GT(t[3].points[0].x, t[2].points[0].x);
        // A line of its own on the text line under the second text, right of where the first
        // text ends.
        auto naLiniji = [&](POINT q) { return std::abs(q.y - T1.y) <= 1; };
        const bool podvucen =
            std::any_of(pozivi.begin(), pozivi.end(),
                        [&](const gfx::SOutputCall& p)
                        {
                            return p.name != "TextOut" && p.name != "ExtTextOut" && p.points.size() == 2 &&
                                   naLiniji(p.points[0]) && naLiniji(p.points[1]) &&
                                   std::min(p.points[0].x, p.points[1].x) > t[2].points[0].x;
                        });
        EXPECT_EQ(s.podvucen, podvucen) << s.ravnanje;
    }
}

// The block height of a specifier's labels for an instance kind: one row of 1.5 text heights at
// 1 : 50 per template of the kind's pair that holds an item (series kinds their pair, meshes in
// cross section theirs, the others the single bars'); -1 without a style at the row.
TEST_F(PreglediStilaKoteTest, TheSpecifierBlockHeightCountsTheKindsTemplates)
{
    auto& st = Prvi<CPodaciStilaKote_Specifikator>(Specifikator);
    const CPageStilKote_Specifikator strana(L"", nullptr, &stilovi, &tekuca);
    const struct
    {
        int vrsta;
        CDvaFormataTekstaKote* par;
        EJezikStilaKote jezik;
    } slucajevi[] = {{0, &st.m_kotaSipke, ejskSpecifikatorSipka},
                     {1, &st.m_kotaSipke, ejskSpecifikatorSipka},
                     {2, &st.m_kotaSerije, ejskSpecifikatorSerija},
                     {7, &st.m_kotaSerije, ejskSpecifikatorSerija},
                     {8, &st.m_kotaSipke, ejskSpecifikatorSipka},
                     {9, &st.m_kotaMrezeUPreseku, ejskSpecMrezeUPoprecnomPreseku},
                     {10, &st.m_kotaSipke, ejskSpecifikatorSipka}};
    for (const auto& s : slucajevi)
        for (int redova = 0; redova <= 2; ++redova)
        {
            st.m_kotaSipke.m_prviFormat.Postavi(ejskSpecifikatorSipka, L"%p");
            st.m_kotaSipke.m_drugiFormat.Postavi(ejskSpecifikatorSipka, L"%n");
            st.m_kotaSerije.m_prviFormat.Postavi(ejskSpecifikatorSerija, L"%p");
            st.m_kotaSerije.m_drugiFormat.Postavi(ejskSpecifikatorSerija, L"%n");
            st.m_kotaMrezeUPreseku.m_prviFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"%p");
            st.m_kotaMrezeUPreseku.m_drugiFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"%n");
            s.par->m_prviFormat.Postavi(s.jezik, redova >= 1 ? L"%p" : L"");
            s.par->m_drugiFormat.Postavi(s.jezik, redova >= 2 ? L"%n" : L"");
            const double th =
                CEntityDrawSettings::GetTekstKote(Specifikator, ETipInstance(s.vrsta)).VisinaKote();
            EXPECT_DOUBLE_EQ(redova * 1.5 * th * 50, strana.SpecifierBlockHeight(s.vrsta))
                << s.vrsta << " " << redova;
        }
    for (int red : {-1, 99})
    {
        tekuca.red = red;
        EXPECT_EQ(-1.0, strana.SpecifierBlockHeight(0)) << red;
    }
}

// The specifiers' texts in drawing order: with the segment lengths off only the four specifiers
// and the spiral's diameter 0.5; on, each bar's 2 and hook lengths (the single bar's only with the
// steel's hooks, the series bar's always), the spiral's stirrup hook, the mesh's 2 and 0.4. The
// spiral is four turns of radius 0.25 and pitch 0.5 between two stirrup hooks.
TEST_F(PreglediStilaKoteTest, TheSpecifiersShowTheirSegmentLengthsByTheSwitch)
{
    auto& st = Prvi<CPodaciStilaKote_Specifikator>(Specifikator);
    const CFormatJedinice f = Metri();
    st.m_formatDuzine = st.m_formatSegmenata = f;
    st.m_kotaSipke.m_prviFormat.Postavi(ejskSpecifikatorSipka, L"%L");
    st.m_kotaSipke.m_drugiFormat.Postavi(ejskSpecifikatorSipka, L"");
    st.m_kotaSpirale.m_prviFormat.Postavi(ejskSpecifikatorSipka, L"%L");
    st.m_kotaSpirale.m_drugiFormat.Postavi(ejskSpecifikatorSipka, L"");
    st.m_kotaSerije.m_prviFormat.Postavi(ejskSpecifikatorSerija, L"%n");
    st.m_kotaSerije.m_drugiFormat.Postavi(ejskSpecifikatorSerija, L"");
    st.m_kotaMrezeUPreseku.m_prviFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"%n");
    st.m_kotaMrezeUPreseku.m_drugiFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"");
    for (bool kuke : {true, false})
        for (int segmenti : {0, 1})
        {
            KukePrimera(kuke);
            st.m_bDuzineSegmenata = segmenti;
            const sp::SPodaciPregledaSipke p = Primer();
            const std::wstring l = Tekst(f, p.sipka.GetL1()), lu = Tekst(f, p.uzengija.GetL2());
            const std::wstring sipka = Tekst(f, 2 + 2 * p.sipka.GetL1()) + L"|";
            const std::wstring spirala =
                Tekst(f, 2 * p.uzengija.GetL2() + 2 * std::sqrt(std::numbers::pi * std::numbers::pi + 1)) +
                L"|";
            std::wstring ocekivano;
            if (!segmenti)
                ocekivano = sipka + spirala + L"0.5|8|1|";
            else
                ocekivano = sipka + L"2|" + (kuke ? l + L"|" + l + L"|" : L"") + spirala + L"0.5|" + lu +
                            L"|8|2|" + l + L"|" + l + L"|1|2|0.4|";
            EXPECT_EQ(ocekivano, SviTekstovi(Pozivi(ss::kSpecifikator))) << kuke << segmenti;
        }
    EXPECT_EQ(L"6.59382", Tekst(f, 2 * std::sqrt(std::numbers::pi * std::numbers::pi + 1)));
}

// The spiral's diameter: a line of 0.5 left of the circle with a tick of the specifier's
// symbol size at each end.
TEST_F(PreglediStilaKoteTest, TheSpiralsDiameterIsDimensionedLeftOfTheCircle)
{
    const double w = 1.5 * 50 * CEntityDrawSettings::GetKotnaLinija(Specifikator, tiSipka).m_dVelicinaSimbola;
    const auto pozivi = Pozivi(ss::kSpecifikator);
    const double x = 2 - w / 2 - 0.25;
    EXPECT_TRUE(Linija(pozivi, Uredjaj(x, 2.75), Uredjaj(x, 3.25)));
    for (double y : {2.75, 3.25})
        EXPECT_TRUE(Linija(pozivi, Uredjaj(x + w / 2, y), Uredjaj(x - w / 2, y))) << y;
}

// The spiral and series specifiers take the single bars' block height whatever their own pairs
// hold, so their two rows stand twice as far apart when the single bars' pair has two rows; the
// mesh specifier's height follows its own pair.
TEST_F(PreglediStilaKoteTest, TheSeriesSpecifierTakesTheSingleBarsBlockHeight)
{
    auto& st = Prvi<CPodaciStilaKote_Specifikator>(Specifikator);
    st.m_kotaSpirale.m_prviFormat.Postavi(ejskSpecifikatorSipka, L"P1");
    st.m_kotaSpirale.m_drugiFormat.Postavi(ejskSpecifikatorSipka, L"P2");
    st.m_kotaSerije.m_prviFormat.Postavi(ejskSpecifikatorSerija, L"R1");
    st.m_kotaSerije.m_drugiFormat.Postavi(ejskSpecifikatorSerija, L"R2");
    st.m_kotaMrezeUPreseku.m_prviFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"M1");
    st.m_kotaMrezeUPreseku.m_drugiFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"M2");
    st.m_kotaSipke.m_prviFormat.Postavi(ejskSpecifikatorSipka, L"S1");
    std::map<std::wstring, double> razmak[2];
    for (int redova : {1, 2})
    {
        st.m_kotaSipke.m_drugiFormat.Postavi(ejskSpecifikatorSipka, redova == 2 ? L"S2" : L"");
        const auto t = Tekstovi(Pozivi(ss::kSpecifikator));
        // Model units, so the zoom does not count.
        const double jedinica = std::abs(Uredjaj(0, 1).y - Uredjaj(0, 0).y);
        for (const wchar_t* k : {L"P", L"R", L"M"})
        {
            const auto* a = NadjiTekst(t, std::wstring(k) + L"1");
            const auto* b = NadjiTekst(t, std::wstring(k) + L"2");
            ASSERT_TRUE(a && b) << redova;
            razmak[redova - 1][k] = std::abs(b->points[0].y - a->points[0].y) / jedinica;
        }
    }
    EXPECT_NEAR(2 * razmak[0][L"P"], razmak[1][L"P"], 0.02);
    EXPECT_NEAR(2 * razmak[0][L"R"], razmak[1][L"R"], 0.02);
    EXPECT_NEAR(razmak[0][L"M"], razmak[1][L"M"], 0.02);
}

// The pages of one kind share their preview id, each kind its own.
TEST(PreglediStilaKote, EachSampleKindHasItsPreviewId)
{
    CDokumentStilKote stilovi;
    Tekuca tekuca;
    const struct
    {
        int id, pregled;
    } slucajevi[] = {{ss::kSerijaUOsnovi, 2}, {ss::kOznakaUOsnovi, 2}, {ss::kPoprecniPresek, 5},
                     {ss::kSimbolPreseka, 9}, {ss::kSipka, 1},         {ss::kSpecifikator, 8}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.pregled, int(CPageStilKote(L"", nullptr, s.id, &stilovi, &tekuca).GetPreviewID()))
            << s.id;
}
} // namespace PreglediStilaKoteTests
