// The column previews painted into windows at 0.01 m per unit, read back from the recorded output
// calls: the fixed elevation whose main bars alone follow the current storey, the section type
// preview, and the schedule table row of the first column type with its example labels. Every
// paint leaves the data as it was; pictures are written beside the binaries.
#include "elementwizards/column/ui/EditWithGCStub.h"
#include "elementwizards/column/ui/EditWithGCStubPreview.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezSipke.h"
#include "elementwizards/framework/ui/tests/PregledWizarda.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/SlikaFilera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace PreglediStubaTests
{
namespace
{
// The window size in pixels. Sizes in the tests are compared through the context's ToDevice, so
// they follow these values.
constexpr int kSirina = 400, kVisina = 500;
// These are colour numbers that AcedGetRGB turns into a pen colour, while the three below are RGB
// values as the dialog settings hold them. The tests tell the parts of a picture apart by pen
// colour, so the bar colour must not equal any other colour of the elevation.
constexpr int kBojaSipke = 1, kBojaUzengije = 3, kBojaTabele = 5, kBojaSpecUzengije = 6;
constexpr COLORREF kObris = RGB(0, 0, 255), kKota = RGB(128, 0, 128), kTekst = RGB(0, 128, 128);

template <class T> using Pregled = TPregled<T>;

// Gives each test a wizard with one default column type and known drawing colours. Napravi makes a
// preview over that wizard, Pozivi paints it and returns the output calls, and the tests pick out
// calls by pen, text or position.
class PreglediStubaTest : public PregledWizardaFixture
{
protected:
    PreglediStubaTest() : PregledWizardaFixture(kSirina, kVisina) {}
    void SetUp() override
    {
        PregledWizardaFixture::SetUp();
        // Scale 50 at 0.01 m per unit: one metre on paper becomes 50 / 0.01 = 5000 units in the
        // schedule preview.
        PostaviRazmeru(50, 0.01);
        // The settings are global and are set before a preview is made, because a preview may take
        // its pens when it is constructed.
        CEntityPropertyDataSet& s = gEntDrawSett.getW();
        s.m_Sipka.m_Boja.m_nBojaSipke = kBojaSipke;
        s.m_Sipka.m_Boja.m_nBojaUzengije = kBojaUzengije;
        s.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije = kBojaSpecUzengije;
        s.m_Dijalog.m_NormalnaLinija = (int)kObris;
        s.m_Dijalog.m_SekundarnaLinija = (int)kKota;
        s.m_Dijalog.m_NormalanTekst = (int)kTekst;
        PostaviBojuTabele(kBojaTabele);
        m_wizard.DodajPodrazumevaniStub();
    }
    // The preview works on m_wizard itself and not on a copy, so a test can change the data after
    // this call and see the change at the next paint.
    template <class T> std::unique_ptr<Pregled<T>> Napravi()
    {
        return PregledWizardaFixture::Napravi<T>(&m_wizard, 1016);
    }
    // Keeps the calls that draw with a pen of the given colour. Text and object selection are left
    // out, as are calls without points, so the callers may read points.front() without a check.
    static std::vector<gfx::SOutputCall> Olovkom(const std::vector<gfx::SOutputCall>& pozivi, COLORREF boja)
    {
        std::vector<gfx::SOutputCall> r;
        for (const auto& c : pozivi)
            if (c.name != "TextOut" && c.name != "SelectObject" && !c.points.empty() &&
                c.pen.lopnColor == boja)
                r.push_back(c);
        return r;
    }
    // The data as it would be stored, byte for byte; ToFiler must also report success, or two
    // failed images could compare as equal.
    std::string Bajtovi() const
    {
        return Slika([&](AFiler& f) { EXPECT_EQ(1, m_wizard.ToFiler(f)); });
    }
    CWizardStub m_wizard;
};

// The elevation's calls apart from the main bars, and the main bars' own.
struct SElevacija
{
    std::vector<gfx::SOutputCall> ostalo, sipke;
};

// The same calls in the same order with the same points and texts. Pixels must match exactly, as
// both lists come from the same window and view. Pens are not compared.
bool Isti(const std::vector<gfx::SOutputCall>& a, const std::vector<gfx::SOutputCall>& b)
{
    // Equal lengths are settled first, which makes b[i] valid in the loop; the point counts in the
    // loop do the same for points[k].
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i].name != b[i].name || a[i].points.size() != b[i].points.size() ||
            TekstPoziva(a[i]) != TekstPoziva(b[i]))
            return false;
        for (size_t k = 0; k < a[i].points.size(); ++k)
            if (a[i].points[k].x != b[i].points[k].x || a[i].points[k].y != b[i].points[k].y) return false;
    }
    return true;
}

class ElevacijaTest : public PreglediStubaTest
{
protected:
    SElevacija Elevacija(Pregled<CEditWithGCStub>& p)
    {
        SElevacija e;
        // The names of the dimensions, which are part of the fixed drawing. A text outside this
        // list is taken for the label of a bar.
        static const std::vector<std::string> kote = {"Ht", "Ha", "Hs", "Hb", "H", "L1", "L2", "L3", "a"};
        for (const auto& c : Pozivi(p))
        {
            // Selecting an object draws nothing, and the number of selections can vary with the
            // pens in use.
            if (c.name == "SelectObject") continue;
            // The end labels of marked bars go with the bars.
            const bool sipka = c.name == "TextOut"
                                   ? std::find(kote.begin(), kote.end(), TekstPoziva(c)) == kote.end()
                                   : c.pen.lopnColor == AcedGetRGB(kBojaSipke);
            (sipka ? e.sipke : e.ostalo).push_back(c);
        }
        return e;
    }
};

TEST_F(ElevacijaTest, OutlineStirrupsAndDimensionsAreFixed)
{
    auto p = Napravi<CEditWithGCStub>();
    const auto pozivi = Pozivi(*p);
    CCmndGfxContext* gc = p->GetGC();
    // Expected positions go through the preview's own context, so they hold for whatever view the
    // preview has chosen.
    auto tacka = [&](double x, double y) { return gc->ToDevice(CTacka2d(x, y)); };

    // The five outline polylines, point by point.
    const std::vector<std::vector<std::pair<double, double>>> obris = {
        {{0, 0}, {500, 0}},
        {{0, 200}, {200, 200}, {200, 1000}, {0, 1000}},
        {{0, 1050}, {200, 1050}, {200, 1850}, {0, 1850}},
        {{550, 200}, {350, 200}, {350, 1000}, {550, 1000}},
        {{550, 1050}, {350, 1050}, {350, 1850}, {550, 1850}}};
    const auto linije = Olovkom(pozivi, kObris);
    for (const auto& o : obris)
    {
        // A polyline matches only with the same number of vertices in the same order, each within
        // one pixel to allow for rounding.
        const bool ima =
            std::any_of(linije.begin(), linije.end(),
                        [&](const gfx::SOutputCall& c)
                        {
                            if (c.points.size() != o.size()) return false;
                            for (size_t k = 0; k < o.size(); ++k)
                            {
                                const CPoint t = tacka(o[k].first, o[k].second);
                                if (std::abs(c.points[k].x - t.x) > 1 || std::abs(c.points[k].y - t.y) > 1)
                                    return false;
                            }
                            return true;
                        });
        EXPECT_TRUE(ima) << o.front().first << "," << o.front().second;
    }
    // The top line, dash-dot, in the outline colour.
    EXPECT_TRUE(std::any_of(linije.begin(), linije.end(),
                            [&](const gfx::SOutputCall& c)
                            { return std::abs(c.points.front().y - tacka(0, 1900).y) <= 1; }));

    // 17, 17, 4, 8, 8, 7 and 7 stirrups from x 210 to 340 at their steps.
    std::vector<int> ocekivane, nacrtane;
    // Each group is a first height, a step and a count: 200, 20 and 17 gives 200, 220 and so on up
    // to 520. Only y is kept, since all stirrups share the same two ends in x.
    for (auto [y, korak, broj] : {std::tuple{200., 20., 17},
                                  {1050., 20., 17},
                                  {50., 40., 4},
                                  {550., 40., 8},
                                  {1400., 40., 8},
                                  {850., 30., 7},
                                  {1700., 30., 7}})
        for (int i = 0; i < broj; ++i)
            ocekivane.push_back(tacka(210, y + i * korak).y);
    // Each call in the stirrup colour must be one level line. Its ends may come in either
    // direction, hence min and max.
    for (const auto& c : Olovkom(pozivi, AcedGetRGB(kBojaUzengije)))
    {
        ASSERT_EQ(2u, c.points.size());
        EXPECT_EQ(c.points[0].y, c.points[1].y);
        EXPECT_NEAR(tacka(210, 0).x, std::min(c.points[0].x, c.points[1].x), 1);
        EXPECT_NEAR(tacka(340, 0).x, std::max(c.points[0].x, c.points[1].x), 1);
        nacrtane.push_back(c.points[0].y);
    }
    // Both lists are sorted, so the order in which the groups are drawn does not matter.
    std::sort(ocekivane.begin(), ocekivane.end());
    std::sort(nacrtane.begin(), nacrtane.end());
    // 17 + 17 + 4 + 8 + 8 + 7 + 7 = 68. It has to stop the test on a mismatch, because the loop
    // below indexes both lists by this size.
    ASSERT_EQ(68u, nacrtane.size());
    for (size_t i = 0; i < nacrtane.size(); ++i)
        EXPECT_NEAR(ocekivane[i], nacrtane[i], 1) << i;

    // Sixteen dimensions with their names, in the dimension colour.
    std::vector<std::string> kote;
    // The texts "1" and " " belong to the bars and not to the dimensions.
    for (const auto& c : pozivi)
        if (c.name == "TextOut" && c.text.text != L"1" && c.text.text != L" ") kote.push_back(TekstPoziva(c));
    std::vector<std::string> imena = {"Ht", "Ha", "Hs", "Hb", "H",  "Ha", "Hs", "Hb",
                                      "H",  "L3", "L1", "L1", "L2", "L2", "Ht", "a"};
    // Sorted lists compare as sets with repeats: "Ha" must occur exactly twice, and "a" once.
    std::sort(kote.begin(), kote.end());
    std::sort(imena.begin(), imena.end());
    EXPECT_EQ(imena, kote);
    EXPECT_FALSE(Olovkom(pozivi, kKota).empty());
    Sacuvaj(*p, "elementwizards_column_elevation.png");
}

TEST_F(ElevacijaTest, OnlyTheMainBarsFollowTheStoreysSteelShapeAndEnd)
{
    // Hooked ends, whose sizes come from the bending item.
    m_wizard.m_stubovi[0].m_aObjekti[0].m_nKraj = CEtazniStub::ekKuka;
    auto p = Napravi<CEditWithGCStub>();
    // Close to the top of the second bar and the bends of the starter bars, where a hook of a few
    // centimetres takes many pixels.
    p->SetGabarit(CGabarit2d(CTacka2d(280, 1340), CTacka2d(380, 1440)));
    const SElevacija osnova = Elevacija(*p);
    ASSERT_FALSE(osnova.sipke.empty());
    Sacuvaj(*p, "elementwizards_column_elevation_hook.png");
    // A copy of the storey, from which each case starts again so that the changes do not add up.
    const CEtazniStub pocetna = m_wizard.m_stubovi[0].m_aObjekti[0];
    const struct
    {
        const char* ime;
        // The lambdas capture nothing and so convert to plain function pointers.
        void (*promena)(CEtazniStub&);
        // Whether the main bars must look different after the change; the rest of the elevation
        // must stay the same in every case.
        bool menja;
    } slucajevi[] = {
        {"above footing", [](CEtazniStub& e) { e.m_bIznadTemelja = true; }, false},
        {"on top", [](CEtazniStub& e) { e.m_bNaVrhu = true; }, false},
        {"in wall", [](CEtazniStub& e) { e.m_bUZidu = true; }, false},
        {"splice lengths", [](CEtazniStub& e) { e.m_dL1 = e.m_dL2 = e.m_dL3 = 2; }, false},
        {"grade", [](CEtazniStub& e) { e.m_strCelik = L"GA240/360"; }, true},
        {"shape", [](CEtazniStub& e) { e.m_strOblArm = L"25"; }, true},
        {"free end", [](CEtazniStub& e) { e.m_nKraj = CEtazniStub::ekSlobodan; }, true},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CEtazniStub& e = m_wizard.m_stubovi[0].m_aObjekti[0];
        // Assigned through the reference into the wizard's own array, which is what the preview
        // reads at the next paint.
        e = pocetna;
        s.promena(e);
        const SElevacija sada = Elevacija(*p);
        EXPECT_TRUE(Isti(osnova.ostalo, sada.ostalo));
        // Reads as "changed exactly when expected": with menja true the bars must not be the same,
        // with menja false they must be.
        EXPECT_NE(s.menja, Isti(osnova.sipke, sada.sipke));
        if (std::string(s.ime) == "free end") Sacuvaj(*p, "elementwizards_column_elevation_free_end.png");
    }
}

TEST_F(ElevacijaTest, AStoreyWithoutSteelBendsByTheExampleSteel)
{
    auto p = Napravi<CEditWithGCStub>();
    CEtazniStub& e = m_wizard.m_stubovi[0].m_aObjekti[0];
    const SElevacija primer = Elevacija(*p);
    // The default storey comes with a steel that bends as the example does, so clearing it must
    // change nothing in the bars.
    e.m_strCelik.Empty();
    EXPECT_TRUE(Isti(primer.sipke, Elevacija(*p).sipke));
}

TEST_F(ElevacijaTest, ACurrentTypeOrStoreyOutsideTheDataDrawsNoBars)
{
    auto p = Napravi<CEditWithGCStub>();
    auto pp = Napravi<CEditWithGCStubPP>();
    const SElevacija osnova = Elevacija(*p);
    CWizardStubSettings& s = m_wizard.m_podesavanja;
    // Storey numbers 2 and below are the bottom storey; the data has one storey.
    for (auto [tip, etaza, crta] : {std::tuple{0, 0, true},
                                    {0, 2, true},
                                    {0, -7, true},
                                    {0, 3, false},
                                    {0, 50, false},
                                    {1, 0, false},
                                    {-1, 0, false}})
    {
        SCOPED_TRACE(std::to_string(tip) + "/" + std::to_string(etaza));
        s.m_nTekuciStub = tip;
        s.m_nTekucaEtaza = etaza;
        const SElevacija sada = Elevacija(*p);
        // The fixed part must be drawn in full even when there is no storey to take bars from.
        EXPECT_TRUE(Isti(osnova.ostalo, sada.ostalo));
        EXPECT_EQ(crta, Isti(osnova.sipke, sada.sipke));
        if (!crta)
        {
            // Differing from the normal bars is not enough here: there must be none at all.
            EXPECT_TRUE(sada.sipke.empty());
        }
        // The section preview draws the sketch of an existing storey only.
        EXPECT_EQ(crta, !Pozivi(*pp).empty());
    }
}

TEST(KrajeviGlavneSipke, KindsGiveHooksOrEndMarksByTheStoreysBarEnd)
{
    // A 16 mm bar in metres, with the hook sizes set by hand so that the expected values below do
    // not depend on any table of steel.
    COblikovanjeArmatureItem item(L"16", 0.016, 1.58);
    item.SetAlfa(2.0);
    item.SetL1(0.1);
    item.SetR1(0.08);
    const CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}));
    // Kinds 0 to 5 are known and each gives a code for the start and for the end; -1 and 6 are the
    // neighbours just outside the range and give 0, 0 and false.
    const struct
    {
        int vrsta, pocetak, kraj;
        bool poznata;
    } vrste[] = {{-1, 0, 0, false}, {0, 1, 1, true}, {1, 2, 2, true}, {2, 1, 0, true},
                 {3, 2, 0, true},   {4, 2, 1, true}, {5, 1, 2, true}, {6, 0, 0, false}};
    for (const auto& v : vrste)
        for (int krajSipke : {CEtazniStub::ekKuka, CEtazniStub::ekSlobodan})
        {
            SCOPED_TRACE(std::to_string(v.vrsta) + "/" + std::to_string(krajSipke));
            // Set to -1 so that the zeros expected for an unknown kind must really have been
            // written by the function.
            int a = -1, b = -1;
            EXPECT_EQ(v.poznata, KrajeviGlavneSipke(v.vrsta, a, b));
            EXPECT_EQ(v.pocetak, a);
            EXPECT_EQ(v.kraj, b);
            CEtazniStub e;
            e.m_nKraj = krajSipke;
            const CCrtezSipke c = CrtezGlavneSipke(g, e, item, v.vrsta);
            const bool kuke = krajSipke == CEtazniStub::ekKuka;
            // The pair of codes goes to the hooks or to the end marks, never to both. Kind 3 is
            // (2, 0): a hooked storey gets end style 2 at the start and no marks, a free end gets
            // mark 2 at the start and no hooks.
            EXPECT_EQ(kuke ? v.pocetak : 0, c.m_eZavrsetakPocetka);
            EXPECT_EQ(kuke ? v.kraj : 0, c.m_eZavrsetakKraja);
            EXPECT_EQ(kuke ? 0 : v.pocetak, c.m_ePokazivacPocetka);
            EXPECT_EQ(kuke ? 0 : v.kraj, c.m_ePokazivacKraja);
            // Metres of the item in centimetres of the scheme.
            EXPECT_DOUBLE_EQ(0.8, c.m_dPoluprecnikSipke);
            EXPECT_DOUBLE_EQ(2.0, c.m_dUgaoKuke);
            EXPECT_DOUBLE_EQ(10, c.m_dDuzinaKuke);
            // R1 is halved as well: 0.08 m is 8 cm, which gives 4. The hook length is only
            // converted, from 0.1 m to 10 cm, and the angle passes unchanged.
            EXPECT_DOUBLE_EQ(4, c.m_dPoluprecnikSavijanja);
            EXPECT_DOUBLE_EQ(10000, c.m_dFaktorSimbola);
            EXPECT_EQ(AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke), c.m_olovka.m_crBoja);
            // The drawing object points at the caller's geometry and does not copy it, so the
            // geometry has to outlive it.
            EXPECT_EQ(&g, c.m_pGeometrija);
        }
}

TEST_F(PreglediStubaTest, TheSectionPreviewShowsTheSquareOrTheTypesOwnSketch)
{
    auto p = Napravi<CEditWithGCStubPP>();
    // The current storey's section type draws its own sketch.
    EXPECT_FALSE(Pozivi(*p).empty());
    // Switches to the plain square. The view is fitted again afterwards, because the square and
    // the type's sketch have different extents.
    p->m_bPrazan = true;
    p->SetZoomAllGabarit(1);
    const auto pozivi = Pozivi(*p);
    // An empty picture would pass the loop below without checking anything.
    ASSERT_FALSE(pozivi.empty());
    for (const auto& c : pozivi)
        if (!c.points.empty())
        {
            EXPECT_EQ(kObris, c.pen.lopnColor);
        }
    // Each corner must be an end point of some call, within a pixel. Whether the square is one
    // polyline or four lines is left open.
    for (auto [x, y] : {std::pair{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}})
    {
        const CPoint t = p->GetGC()->ToDevice(CTacka2d(x, y));
        EXPECT_TRUE(std::any_of(pozivi.begin(), pozivi.end(),
                                [&](const gfx::SOutputCall& c)
                                {
                                    return std::any_of(c.points.begin(), c.points.end(),
                                                       [&](POINT q) {
                                                           return std::abs(q.x - t.x) <= 1 &&
                                                                  std::abs(q.y - t.y) <= 1;
                                                       });
                                }))
            << x << "," << y;
    }
    Sacuvaj(*p, "elementwizards_column_section_placeholder.png");
}

class TabelaTest : public PreglediStubaTest
{
protected:
    // W·f, Hh·f and Hr·f at scale 50 and 0.01 m per unit.
    static constexpr double kW = 0.17 * 5000, kHh = 0.02 * 5000, kHr = 0.04 * 5000;
};

TEST_F(TabelaTest, HeaderAndRowOfTheFirstColumnType)
{
    m_wizard.m_stubovi[0].m_strNaziv = L"S1";
    m_wizard.m_stubovi[0].m_nKomada = 4;
    // The upper level. With the lower one at 0.00 it gives the texts "do 3.20" and "h= 3.20".
    m_wizard.m_stubovi[0].m_Nivoi.m_aKote[1] = 3.2;
    // Copied after the edits, so the second type differs from the first only by its name, and "S2"
    // in the picture could come from nowhere else.
    CObjectsAndLevels<CEtazniStub> drugi = m_wizard.m_stubovi[0];
    drugi.m_strNaziv = L"S2";
    m_wizard.m_stubovi.Add(drugi);
    // The row shows the first type, not the current one.
    m_wizard.m_podesavanja.m_nTekuciStub = 1;
    auto p = Napravi<CEditWithGCStubPreview>();
    EXPECT_DOUBLE_EQ(5000, p->m_dFaktor);
    const auto pozivi = Pozivi(*p);
    CCmndGfxContext* gc = p->GetGC();

    // The header frame and row frame with the four borders of each.
    const auto tabela = Olovkom(pozivi, AcedGetRGB(kBojaTabele));
    // The column edges as parts of the width: 0, 144.5, 289, 476, 663 and 850 units, that is five
    // columns. Each edge is looked for twice, across the header and across the row.
    for (double udeo : {0.0, 0.17, 0.34, 0.56, 0.78, 1.0})
        for (auto [gore, dole] : {std::pair{0.0, -kHh}, {-kHh, -kHh - kHr}})
        {
            // Device y grows downwards, so the upper end a has the smaller y and is compared with
            // the minimum.
            const CPoint a = gc->ToDevice(CTacka2d(udeo * kW, gore)),
                         b = gc->ToDevice(CTacka2d(udeo * kW, dole));
            const bool ima = std::any_of(
                tabela.begin(), tabela.end(),
                [&](const gfx::SOutputCall& c)
                {
                    // Every segment of a call is tried, so the side of a closed frame counts just
                    // like a separate border line.
                    for (size_t k = 0; k + 1 < c.points.size(); ++k)
                        if (std::abs(c.points[k].x - a.x) <= 1 && std::abs(c.points[k + 1].x - a.x) <= 1 &&
                            std::abs(std::min(c.points[k].y, c.points[k + 1].y) - a.y) <= 1 &&
                            std::abs(std::max(c.points[k].y, c.points[k + 1].y) - b.y) <= 1)
                            return true;
                    return false;
                });
            EXPECT_TRUE(ima) << udeo << " " << gore;
        }

    const auto tekstovi = Tekstovi(pozivi);
    // Whole texts are counted, not parts of them. "armatura" is the second line of two headings
    // and must occur twice: 1 + true = 2.
    for (const char* t :
         {"Stub", "Od kote (m)", "Do kote (m)", "Poprecni", "presek", "stuba", "Glavna", "armatura",
          "Poprecna", "(uzengije)", "S1", "4kom", "od 0.00", "do 3.20", "h= 3.20"})
        EXPECT_EQ(1 + (std::string(t) == "armatura"), std::count(tekstovi.begin(), tekstovi.end(), t)) << t;
    // Type 1 is the current one, yet its name must not appear.
    EXPECT_EQ(0, std::count(tekstovi.begin(), tekstovi.end(), "S2"));
    // The section's dimensions.
    EXPECT_EQ(1, std::count(tekstovi.begin(), tekstovi.end(), "H"));
    EXPECT_EQ(1, std::count(tekstovi.begin(), tekstovi.end(), "B"));
}

// The row's section: six bar dots, three by two, lying symmetric in the section's outline.
TEST_F(TabelaTest, TheSectionShowsSixBarsSymmetricInItsOutline)
{
    auto p = Napravi<CEditWithGCStubPreview>();
    const auto pozivi = Pozivi(*p);
    // The outline: the closed rectangle 1200 by 500.
    const gfx::SOutputCall* obris = nullptr;
    for (const auto& c : pozivi)
    {
        // A closed rectangle is recorded as five points with the last equal to the first.
        if (c.points.size() != 5 || c.points[0].x != c.points[4].x || c.points[0].y != c.points[4].y)
            continue;
        // Of two neighbouring sides one is level and the other upright, so adding both gives the
        // width and the height whichever side comes first. The outline is known by its ratio, 1200
        // / 500 = 2.4; h > 0 keeps the division valid.
        const double w = std::abs(c.points[1].x - c.points[0].x) + std::abs(c.points[2].x - c.points[1].x);
        const double h = std::abs(c.points[1].y - c.points[0].y) + std::abs(c.points[2].y - c.points[1].y);
        if (h > 0 && std::abs(w / h - 2.4) < 0.05) obris = &c;
    }
    ASSERT_TRUE(obris);
    // The extents are taken over all the points, as the first corner may be any of the four.
    LONG x0 = obris->points[0].x, x1 = x0, y0 = obris->points[0].y, y1 = y0;
    for (const POINT& q : obris->points)
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    std::vector<std::pair<double, double>> tacke;
    // A dot is a pixel or a small disc, by the scale.
    for (const auto& c : pozivi)
        if (c.name == "SetPixel" && c.points.size() == 1)
            tacke.push_back({(double)c.points[0].x, (double)c.points[0].y});
        else if (c.name == "Ellipse" && c.points.size() == 2)
            tacke.push_back({(c.points[0].x + c.points[1].x) / 2.0, (c.points[0].y + c.points[1].y) / 2.0});
    // The count alone would allow six dots in a row; the distinct x and y values at the end settle
    // the three by two layout.
    ASSERT_EQ(6u, tacke.size());
    std::set<long> xs, ys;
    for (const auto& [x, y] : tacke)
    {
        // Centres of discs can fall on half pixels; rounding lets dots of one row or column share
        // a value in the sets.
        xs.insert(std::lround(x));
        ys.insert(std::lround(y));
        EXPECT_GT(x, x0);
        EXPECT_LT(x, x1);
        EXPECT_GT(y, y0);
        EXPECT_LT(y, y1);
        // Its mirror images about the outline's middle are dots too.
        for (const auto& m : {std::pair{x0 + x1 - x, y}, std::pair{x, y0 + y1 - y}})
            EXPECT_TRUE(std::any_of(tacke.begin(), tacke.end(),
                                    [&](const auto& t) {
                                        return std::abs(t.first - m.first) <= 1 &&
                                               std::abs(t.second - m.second) <= 1;
                                    }))
                << x << "," << y;
    }
    EXPECT_EQ(3u, xs.size());
    EXPECT_EQ(2u, ys.size());
}

TEST_F(TabelaTest, ExampleLabelsOnlyWhenAskedAndOutsideTheZoomAllExtents)
{
    auto p = Napravi<CEditWithGCStubPreview>();
    // The texts and extents without labels are taken first, as the measure for both checks that
    // follow.
    const auto bez = Tekstovi(Pozivi(*p));
    const CGabarit2d opseg = p->ComputeZoomAllGabarit();
    p->m_bPrimeriOznaka = true;
    p->SetZoomAllGabarit(1);
    const auto sa = Tekstovi(Pozivi(*p));
    // The three labels add their texts; the sketches after them still widen the extents.
    EXPECT_GT(sa.size(), bez.size());
    const CGabarit2d saOznakama = p->ComputeZoomAllGabarit();
    // Equal corners mean that the labels, though drawn, did not enter the extents; otherwise the
    // view would shift when they are switched on.
    for (auto [a, b] : {std::pair{opseg.GetMinTeme(), saOznakama.GetMinTeme()},
                        {opseg.GetMaxTeme(), saOznakama.GetMaxTeme()}})
    {
        EXPECT_NEAR(a.GetX(), b.GetX(), 1e-6);
        EXPECT_NEAR(a.GetY(), b.GetY(), 1e-6);
    }
    // The extents must still reach the bottom of the first row, at -300.
    EXPECT_LE(saOznakama.GetMinTeme().GetY(), -kHh - kHr + 1e-6);
    // The collection of the extents is on again after the labels.
    int status = -1;
    // Draw runs here in a pass of its own, so that the status can be set to 1 before it and read
    // right after it. The starting value -1 would remain if the pass never ran.
    cmnd_preview::OutputCallsOfPass(*p->GetGC(), *p,
                                    [&]
                                    {
                                        p->GetGC()->SetZoomAllUpdateStatus(1);
                                        p->Draw();
                                        status = p->GetGC()->GetZoomAllUpdateStatus();
                                    });
    EXPECT_EQ(1, status);
    Sacuvaj(*p, "elementwizards_column_schedule.png");
    // The sketches and labels of the row, closer.
    p->SetGabarit(CGabarit2d(CTacka2d(0.34 * kW, -kHh - kHr), CTacka2d(kW, -kHh)));
    Sacuvaj(*p, "elementwizards_column_schedule_row.png");

    // Empty templates give no label.
    CWizardStubSettings& s = m_wizard.m_podesavanja;
    // The labels stay switched on; only their six templates are emptied.
    for (CFormatTekstaKote* f :
         {&s.m_fmtGlavna1, &s.m_fmtGlavna2, &s.m_fmtUzengije1, &s.m_fmtUzengije2, &s.m_fmtS1, &s.m_fmtS2})
        *f = CFormatTekstaKote();
    // The texts must equal those of the first paint one by one, so an empty template may not leave
    // even an empty text behind.
    EXPECT_EQ(bez, Tekstovi(Pozivi(*p)));
}

TEST_F(TabelaTest, AReportFontOfHeightZeroTakesTheDefaultHeight)
{
    // Taken from fresh settings, so the test follows the default if it changes.
    const double podrazumevana = CReportBojeIFontovi().m_acadFontTabela.m_dVisina;
    ASSERT_GT(podrazumevana, 0);
    // Zero and a negative height both fall back to the default. The last value is used as it is:
    // 0.004 * 5000 = 20 units, and 1.8 times that is 36.
    for (double visina : {0.0, -0.001, 0.004})
    {
        SCOPED_TRACE(visina);
        {
            // The document is closed again before the preview is made, since the preview takes the
            // height from the document's settings in its constructor; no paint is needed for the
            // checks.
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            d->GetReportSettingsW().m_BojeIFontovi.m_acadFontTabela.m_dVisina = visina;
            mgr.closeobj(d);
        }
        const CEditWithGCStubPreview p(&m_wizard);
        EXPECT_DOUBLE_EQ((visina > 0 ? visina : podrazumevana) * 5000, p.m_dVisinaTeksta);
        EXPECT_DOUBLE_EQ(1.8 * p.m_dVisinaTeksta, p.m_d18t);
        EXPECT_EQ(AcedGetRGB(kBojaTabele), p.m_penTabela.m_crBoja);
    }
}

TEST_F(TabelaTest, WithoutAStoreyOrLevelsTheRowKeepsItsFrameAndName)
{
    // The type itself stays, so there is still a name to show but no storey or level to take the
    // other texts from.
    m_wizard.m_stubovi[0].m_aObjekti.RemoveAll();
    m_wizard.m_stubovi[0].m_Nivoi.m_aKote.RemoveAll();
    auto p = Napravi<CEditWithGCStubPreview>();
    // With the labels on, the code that draws them also has to cope with the missing storey.
    p->m_bPrimeriOznaka = true;
    const auto tekstovi = Tekstovi(Pozivi(*p));
    EXPECT_EQ(1, std::count(tekstovi.begin(), tekstovi.end(), "noname"));
    EXPECT_EQ(0, std::count(tekstovi.begin(), tekstovi.end(), "od 0.00"));
    // The same preview now finds no type at all: the header stays, while the name cell is gone.
    m_wizard.m_stubovi.RemoveAll();
    const auto prazna = Tekstovi(Pozivi(*p));
    EXPECT_EQ(1, std::count(prazna.begin(), prazna.end(), "Stub"));
    EXPECT_EQ(0, std::count(prazna.begin(), prazna.end(), "noname"));
}

TEST_F(PreglediStubaTest, APaintLeavesTheDataAsItWas)
{
    CObjectsAndLevels<CEtazniStub>& stub = m_wizard.m_stubovi[0];
    stub.m_Nivoi.m_aKote.Add(2.0);
    // A separate copy, because an element passed by reference into its own array could move while
    // the array grows.
    const CEtazniStub etaza = stub.m_aObjekti[0];
    stub.m_aObjekti.Add(etaza);
    // With the second storey added, number 3 is index 1 and exists, so the previews take their
    // full drawing path and not the short one for missing data.
    m_wizard.m_podesavanja.m_nTekucaEtaza = 3;
    const std::string pre = Bajtovi();
    auto a = Napravi<CEditWithGCStub>();
    auto b = Napravi<CEditWithGCStubPP>();
    auto c = Napravi<CEditWithGCStubPreview>();
    // Labels on, so that their drawing is covered by the comparison too.
    c->m_bPrimeriOznaka = true;
    Pozivi(*a);
    Pozivi(*b);
    Pozivi(*c);
    EXPECT_EQ(pre, Bajtovi());
    // The previews turn the storey number into an index; the result must not be written back into
    // the settings.
    EXPECT_EQ(3, m_wizard.m_podesavanja.m_nTekucaEtaza);
}
} // namespace
} // namespace PreglediStubaTests
