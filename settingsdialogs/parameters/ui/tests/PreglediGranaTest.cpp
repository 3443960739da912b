// The previews of the cross-section, section-symbol, mesh, dialog-colour and constructive-
// reinforcement pages: what each draws, in which colours, and what it adds to the zoom-all
// extents; the mesh pages' models; the page tree as a whole.
#include "ParametriFixture.h"

#include "settingsdialogs/parameters/ui/PregledMontArm.h"
#include "settingsdialogs/parameters/ui/PregledMreze.h"
#include "settingsdialogs/parameters/ui/PregledPreseka.h"
#include "settingsdialogs/parameters/ui/PregledSerije.h"
#include "settingsdialogs/parameters/ui/StraniceParametara.h"

#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Poplocavanje.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/KlasaStilaKotiranja.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "gfx/Gdi.h"
#include "testkit/CmndPreview.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace PreglediGranaTests
{
using namespace parametri;
namespace
{
using Crtac = void (*)(CCmndGfxContext*, CPage::EPageID);

class Pregled : public CEditWithCmndGC
{
public:
    using CEditWithCmndGC::GetGC;
    using CEditWithCmndGC::SetRazmera;
    void Draw() override
    {
        if (crtac) crtac(GetGC(), strana);
        if (model) model->Crtaj(GetGC());
    }
    Crtac crtac = nullptr;
    CPage::EPageID strana = CPage::EPageID(0);
    sp::CPregledMreze* model = nullptr;
};

class PreglediGranaTest : public ParametriTest
{
protected:
    void SetUp() override
    {
        ParametriTest::SetUp();
        ASSERT_TRUE(
            roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr));
        ASSERT_TRUE(pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &roditelj, 17004));
        pregled.SetRazmera(50);
    }
    void TearDown() override
    {
        pregled.DestroyWindow();
        roditelj.DestroyWindow();
        ParametriTest::TearDown();
    }
    // The zoom-all extents of the sample, and the output calls of one paint zoomed to them.
    std::vector<gfx::SOutputCall> Pozivi(Crtac crtac, sp::CPregledMreze* model = nullptr)
    {
        pregled.crtac = crtac;
        pregled.model = model;
        gabarit = pregled.ComputeZoomAllGabarit();
        pregled.SetGabarit(gabarit);
        return cmnd_preview::OutputCallsOfPass(
            *pregled.GetGC(), pregled, [&] { pregled.Draw(); }, 50);
    }
    CPoint Uredjaj(double x, double y) { return pregled.GetGC()->ToDevice(CTacka2d(x, y)); }

    CWnd roditelj;
    Pregled pregled;
    CGabarit2d gabarit;
};

std::wstring Tekstovi(const std::vector<gfx::SOutputCall>& pozivi)
{
    std::wstring t;
    for (const auto& p : pozivi)
        if (p.name == "TextOut" || p.name == "ExtTextOut") t += p.text.text + L"|";
    return t;
}

// The output calls drawn with a pen of the colour (lines and outlines).
[[maybe_unused]] std::vector<gfx::SOutputCall> Perom(const std::vector<gfx::SOutputCall>& pozivi,
                                                     COLORREF boja)
{
    std::vector<gfx::SOutputCall> v;
    for (const auto& p : pozivi)
        if (!p.points.empty() && p.pen.lopnColor == boja && p.name != "TextOut") v.push_back(p);
    return v;
}

[[maybe_unused]] bool Sadrzi(const CGabarit2d& g, double x, double y)
{
    return g.GetMinTeme().GetX() <= x + 1e-9 && g.GetMaxTeme().GetX() >= x - 1e-9 &&
           g.GetMinTeme().GetY() <= y + 1e-9 && g.GetMaxTeme().GetY() >= y - 1e-9;
}
} // namespace

// Five bars of radius 0.08, 2.5 apart on the x axis, in the bar colour over five leaders in the
// dimension-line colour that meet 5 above the middle bar at the label.
TEST_F(PreglediGranaTest, TheCrossSectionsBarsAndLeadersMeetAtTheLabel)
{
    CEntPrDataSet_PoprecniPresek& g = gEntDrawSett.getW().m_PoprecniPresek;
    g.m_BojaSipke.m_nBoja = 1;
    g.m_KotnaLinija.m_nBoja = 3;
    const auto pozivi = Pozivi(&sp::CrtajPregledPoprecnogPreseka);
    EXPECT_TRUE(Sadrzi(gabarit, -5.08, 0) && Sadrzi(gabarit, 5.08, 0) && Sadrzi(gabarit, 0, 5));
    // A leader from every bar to the label point.
    const CPoint T = Uredjaj(0, 5);
    const auto zelene = Perom(pozivi, AcedGetRGB(3));
    auto blizu = [](POINT a, POINT b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) <= 1; };
    for (int i = 0; i < 5; ++i)
    {
        const CPoint S = Uredjaj(-5 + 2.5 * i, 0);
        EXPECT_TRUE(std::any_of(zelene.begin(), zelene.end(),
                                [&](const gfx::SOutputCall& p) {
                                    return p.points.size() == 2 && blizu(p.points[0], S) &&
                                           blizu(p.points[1], T);
                                }))
            << i;
    }
    std::vector<int> sredine;
    for (const auto& p : pozivi)
        if (p.name == "Ellipse" && p.brush.lbColor == AcedGetRGB(1))
            sredine.push_back((p.points[0].x + p.points[1].x) / 2);
    ASSERT_EQ(5u, sredine.size());
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(Uredjaj(-5 + 2.5 * i, 0).x, sredine[size_t(i)], 1) << i;
    // The label of the default style: position 1 and the example steel's bar item.
    EXPECT_NE(std::wstring::npos, Tekstovi(pozivi).find(L"1|"));
}

// The section-symbol picture reaches (0, 4) and (0, -0.25); "A" with its scale 50 first, then
// "B" with 25.
TEST_F(PreglediGranaTest, TheSectionSymbolsShowAAt50ThenBAt25)
{
    const std::wstring t = Tekstovi(Pozivi(&sp::CrtajPregledSimbolaPreseka));
    EXPECT_TRUE(Sadrzi(gabarit, 0, 4) && Sadrzi(gabarit, 0, -0.25));
    const size_t a = t.find(L"A|"), a50 = t.find(L"50|"), b = t.find(L"B|"), b25 = t.find(L"25|");
    ASSERT_NE(std::wstring::npos, b25) << std::string(t.begin(), t.end());
    EXPECT_LT(a, a50);
    EXPECT_LT(a50, b);
    EXPECT_LT(b, b25);
}

// The seven dialog colours by default; the selected line recolours the last segment only, and
// the three segments are labelled with their lengths times 100, the selected one first.
TEST_F(PreglediGranaTest, TheDialogColoursShowOnTheirSampleBar)
{
    const CEntPrDataSet_Dijalog d;
    EXPECT_EQ(
        (std::vector<int>{0xFFFFFF, 0xC8C8C8, 0x0000FF, 0x00FFFF, 0x505050, 0x0000FF, 0xC0C000}),
        (std::vector<int>{d.m_SelektovaniTekst, d.m_NormalanTekst, d.m_SelektovanaLinija, d.m_NormalnaLinija,
                          d.m_SekundarnaLinija, d.m_TackastiSimbol, d.m_PomocnaLinija}));
    gEntDrawSett.getW().m_Dijalog.m_SelektovanaLinija = 0x123456;
    const auto pozivi = Pozivi(&sp::CrtajPregledBojaUDijalogu);
    const auto izabrane = Perom(pozivi, 0x123456);
    ASSERT_EQ(1u, izabrane.size());
    const CPoint a = Uredjaj(0.65, 4.6), b = Uredjaj(1.5, 4.6);
    EXPECT_NEAR(a.x, izabrane[0].points.front().x, 1);
    EXPECT_NEAR(b.x, izabrane[0].points.back().x, 1);
    EXPECT_NEAR(a.y, izabrane[0].points.back().y, 1);
    EXPECT_EQ(L"85.00|95.00|40.00|", Tekstovi(pozivi));
}

// Along a line the bars keep 1.7 m and the width 2.8 m whatever the drawing's unit; the area
// keeps its opening; the section's count follows its spacing.
TEST(PregledMontArm, TheSamplesKeepTheirSizesInEveryUnit)
{
    for (double m : {1.0, 0.01, 0.001})
    {
        SCOPED_TRACE(m);
        const sp::SUzorciMontArm u(L"B500B", L"R12", L"Default", m);
        EXPECT_NEAR(1.7, u.linija->GetDuzinaSipke() * m, 1e-12);
        EXPECT_NEAR(2.8, u.linija->GetSirina() * m, 1e-12);
        EXPECT_EQ(15, u.linija->DajBrojKomada());
        EXPECT_EQ(CMontaznaArmatura::evOblast, u.oblast->DajVrstu());
        EXPECT_EQ(1, u.oblast->DajPov3dOblasti().GetPovrsina2d().BrojRupa());
        EXPECT_EQ(15, u.oblast->DajBrojKomada());
        EXPECT_EQ(CMontaznaArmatura::evPresek, u.presek->DajVrstu());
        EXPECT_NEAR(1.3, u.presek->GetDuzinaSipke(), 1e-12);
        for (const CMontaznaArmatura* a : {u.linija, u.oblast, u.presek})
        {
            EXPECT_EQ(CString(L"txt"), a->GetKomentar());
            EXPECT_EQ(CString(L"Default"), a->GetStilKotiranja());
            EXPECT_EQ(CString(L"B500B"), a->GetStrCelik());
        }
    }
}

// The label of the area sample never widens the zoom-all extents; it takes the default style,
// the first when the name is missing, and none of an empty list. The margin is 1.2.
TEST_F(PreglediGranaTest, TheConstructiveLabelFollowsTheDefaultStyleAndLeavesTheZoom)
{
    // The crosses of the section sample are a few pixels wide: the zoom settles first.
    Pozivi(&sp::CrtajPregledMontArm);
    const std::wstring tekstovi = Tekstovi(Pozivi(&sp::CrtajPregledMontArm));
    const CGabarit2d pre = gabarit;
    EXPECT_FALSE(tekstovi.empty());
    EXPECT_EQ(1.2, pregled.GetGC()->GetZoomAllMargin());
    gEntDrawSett.getW().m_MontArm.m_TekstKote.m_FontKote.m_dVisina *= 40;
    gEntDrawSett.getW().m_MontArm.m_TekstKote.m_FontPozicije.m_dVisina *= 40;
    Pozivi(&sp::CrtajPregledMontArm);
    EXPECT_TRUE(pre == gabarit);

    CDefaultStilKoteEntiteta& podrazumevani = CDefaultStilKoteEntiteta::Objekat();
    const CString ime = podrazumevani.Daj(MontArm, EPodRazredStilaKotiranja(0));
    podrazumevani.Postavi(MontArm, L"nema takvog", EPodRazredStilaKotiranja(0));
    const std::wstring prvi = Tekstovi(Pozivi(&sp::CrtajPregledMontArm));
    podrazumevani.Postavi(MontArm, ime, EPodRazredStilaKotiranja(0));
    EXPECT_FALSE(prvi.empty());
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(MontArm);
        while (lista->Count() > 0)
            lista->Remove(0);
        mgr.closeobj(d);
    }
    EXPECT_EQ(L"", Tekstovi(Pozivi(&sp::CrtajPregledMontArm)));
}

// Two sheets of the catalogue's first mesh, the second cut; sheet B right of them at 2B,
// cos 30 deg of L high, its top level with theirs; the section line 3 below from 0 to 2B, drawn
// dashed in the symbol-in-section colour; the labels at twice the text heights of each paint.
TEST_F(PreglediGranaTest, TheMeshSampleShowsTheTiledSheetsTheRepresentativeAndTheSection)
{
    ASSERT_GT(gBazaTipskihMreza.GetSize(), 0);
    const CKarakteristikeMreze& tip = gBazaTipskihMreza.Get(0);
    const double B = tip.GetB(), L = tip.GetL(), c = std::cos(std::numbers::pi / 6);
    sp::CPregledMreze model;
    ASSERT_EQ(2, model.Plan().m_table.GetSize());
    const CToler& tol = CToler::gDefltTol;
    EXPECT_LT(model.Plan().m_table[1].m_povrsina.DajPovrsinu2d().Povrsina(tol),
              model.Plan().m_table[0].m_povrsina.DajPovrsinu2d().Povrsina(tol) - 1e-6);
    const CGabarit2d r = model.Reprezent().m_povrsinaPO.GetPovrsina2d().GetGabarit();
    EXPECT_NEAR(2 * B, r.GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(c * L, r.GetMaxTeme().GetY() - r.GetMinTeme().GetY(), 1e-9);
    EXPECT_NEAR(L, r.GetMaxTeme().GetY(), 1e-9);
    ASSERT_EQ(2, model.LinijaPreseka().BrojCvorova());
    EXPECT_TRUE(model.LinijaPreseka().GetCvor(0) == CTacka2d(0, -3));
    EXPECT_TRUE(model.LinijaPreseka().GetCvor(1) == CTacka2d(2 * B, -3));

    CEntPrDataSet_Mreza& g = gEntDrawSett.getW().m_Mreza;
    g.m_Boja.m_nBojaSimbolaUPreseku = 5;
    for (double visina : {0.002, 0.0035})
    {
        g.m_TekstKote.m_FontKote.m_dVisina = visina;
        g.m_TekstKote.m_FontPozicije.m_dVisina = visina / 2;
        const auto pozivi = Pozivi(nullptr, &model);
        EXPECT_EQ(2 * visina, model.RadniTekst().m_FontKote.m_dVisina);
        EXPECT_EQ(visina, model.RadniTekst().m_FontPozicije.m_dVisina);
        const auto presek = Perom(pozivi, AcedGetRGB(5));
        ASSERT_EQ(1u, presek.size());
        EXPECT_NE(PS_SOLID, int(presek[0].pen.lopnStyle));
        EXPECT_NE(std::wstring::npos, Tekstovi(pozivi).find(tip.GetNaziv().GetString()));
        // The sample's extents, widened by 5 %, hold the section line and the plan.
        EXPECT_TRUE(Sadrzi(gabarit, 0, -3) && Sadrzi(gabarit, 3 * B, L));
        // The section's label text 1.5 above the line, its leader to the line at B.
        EXPECT_TRUE(model.KotaPreseka().m_tPocetak == CTacka(B, -1.5, 0));
        EXPECT_TRUE(model.KotaPreseka().m_tSimbol == CTacka(B, -3, 0));
    }
    // The style was copied when the model was made: a drawing without mesh styles changes
    // nothing.
    const std::wstring pre = Tekstovi(Pozivi(nullptr, &model));
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(Mreza);
        while (lista->Count() > 0)
            lista->Remove(0);
        mgr.closeobj(d);
    }
    EXPECT_EQ(pre, Tekstovi(Pozivi(nullptr, &model)));
}

// Each mesh page tiles its model once, when the dialog builds its tree; paints and page changes
// tile nothing. Without a catalogue the model is made of a default mesh and paints; a page
// without a model draws nothing.
TEST_F(PreglediGranaTest, EachMeshPageTilesItsModelOnceWhenTheDialogOpens)
{
    const size_t pre = CPoplocavanje::gm_svaPoplocavanja.size();
    size_t otvoren = 0;
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            otvoren = CPoplocavanje::gm_svaPoplocavanja.size();
            for (const wchar_t* strana : {L"Mreza", L"Boja", L"Kotna linija", L"Tekst kote"})
                Red(d, L"item 17003 \"" + std::wstring(strana) + L"\"");
            Red(d, L"item 17003 \"Mreza\"");
            Red(d, L"png 17004 \"" + std::filesystem::path(Path("mreza.png")).wstring() + L"\"");
            Red(d, L"cancel");
        });
    EXPECT_EQ(pre + 4 * 2, otvoren);
    EXPECT_EQ(otvoren, CPoplocavanje::gm_svaPoplocavanja.size());
    EXPECT_TRUE(std::filesystem::exists(Path("mreza.png")));

    const CBazaTipskihMreza baza = gBazaTipskihMreza;
    gBazaTipskihMreza.BrisiSve();
    {
        sp::CPregledMreze prazna;
        EXPECT_EQ(0, prazna.Plan().m_table.GetSize());
        Pozivi(nullptr, &prazna);
        pregled.model = nullptr;
    }
    gBazaTipskihMreza = baza;

    struct BezModela : sp::CStranaMreze
    {
        using sp::CStranaMreze::CStranaMreze;
        void Isprazni() { m_pModel.reset(); }
    };
    BezModela strana(L"Mreza", nullptr, sp::TabelaStrana()[0]);
    strana.Isprazni();
    pregled.crtac = nullptr;
    const CGabarit2d g = pregled.ComputeZoomAllGabarit();
    pregled.SetGabarit(g);
    EXPECT_TRUE(cmnd_preview::OutputCallsOfPass(
                    *pregled.GetGC(), pregled, [&] { strana.DrawPreview(pregled.GetGC()); }, 50)
                    .empty());
}

// A text of a preview draws pixels of its colour: the faces are found in the fonts folder.
TEST_F(PreglediGranaTest, TheLabelsDrawTheirPixels)
{
    if (!std::filesystem::exists(Path("shell/FONTS/LiberationSans-Regular.ttf")))
        GTEST_SKIP() << "the system has no Liberation Sans";
    gEntDrawSett.getW().m_SimbolPreseka.m_Odrediste.m_Font.m_nBoja = 1;
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 \"Simbol preseka\"");
            Red(d, L"png 17004 \"" + std::filesystem::path(Path("simbol.png")).wstring() + L"\"");
            Red(d, L"cancel");
        });
    EXPECT_GT(Piksela(Path("simbol.png"), RGB(255, 0, 0)), 20);
}

// The fishbone pages draw the three kinds in the fishbone colour: the line across the bars alone,
// with a dash at each bar, with a circle at each; the frame page frames series 1, the one series
// it draws, in the frame colour; the other pages frame nothing. The section samples label each
// series' segment with its intermediate dimension.
TEST_F(PreglediGranaTest, TheSeriesSamplesDrawTheirFishbonesAndFrames)
{
    CEntityPropertyDataSet& s = gEntDrawSett.getW();
    s.m_SerijaUOsnovi.m_RibljaKost.m_nBoja = s.m_SerijaUPoduznomPreseku.m_RibljaKost.m_nBoja =
        s.m_SerijaUPoprecnomPreseku.m_RibljaKost.m_nBoja = 40;
    s.m_SerijaUOsnovi.m_BojaOkvira.m_nBoja = 30;
    const struct
    {
        Crtac crtac;
        CPage::EPageID strana;
        size_t linija, krugova, okvira, medjukota;
    } slucajevi[] = {
        // Plan: 13 bars with the plain fishbone, 5 with dashes, 5 with circles.
        {&sp::CrtajPregledSerijeUOsnovi, sp::kSerijaUOsnoviRibljaKost, 1 + 1 + 5 + 1, 5, 0, 0},
        {&sp::CrtajPregledSerijeUOsnovi, sp::kSerijaUOsnoviSipka, 0, 0, 0, 0},
        {&sp::CrtajPregledSerijeUOsnovi, sp::kSerijaUOsnoviOkvir, 0, 0, 4, 0},
        // Sections: four series of 8 bars, the fishbone off, plain, with dashes, with circles.
        // Each of the four with its intermediate dimension: the spacing and the 8 bars.
        {&sp::CrtajPregledSerijeUPoduznomPreseku, sp::kSerijaUPoduznomPresekuSipka, 1 + 1 + 8 + 1, 8, 0, 4},
        {&sp::CrtajPregledSerijeUPoprecnomPreseku, sp::kSerijaUPoprecnomPresekuSipka, 1 + 1 + 8 + 1, 8, 0, 4},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(int(c.strana));
        pregled.strana = c.strana;
        size_t linija = 0, krugova = 0;
        const auto pozivi = Pozivi(c.crtac);
        for (const auto& p : Perom(pozivi, AcedGetRGB(40)))
            (p.points.size() == 2 ? linija : krugova) += 1;
        EXPECT_EQ(c.linija, linija);
        EXPECT_EQ(c.krugova, krugova);
        EXPECT_EQ(c.okvira, Perom(pozivi, AcedGetRGB(30)).size());
        const std::wstring t = Tekstovi(pozivi);
        size_t medjukota = 0;
        for (size_t at = t.find(L"|8|"); at != std::wstring::npos; at = t.find(L"|8|", at + 1))
            ++medjukota;
        EXPECT_EQ(c.medjukota, medjukota) << std::string(t.begin(), t.end());
    }
}
} // namespace PreglediGranaTests
