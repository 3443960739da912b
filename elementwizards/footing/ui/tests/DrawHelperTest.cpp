// The footing sketch drawer: the bar drawing it hands to the preview, developed lengths, the
// bars of a series seen end-on, and the pad and strip sketches drawn into a preview, written as
// pictures beside the binaries.
#include "elementwizards/footing/BarSketch.h"
#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "elementwizards/footing/ui/DrawHelper.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/GeometrijskiPodaciZaKotiranjeSerije.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "testkit/DokumentFixture.h"
#include "testkit/SnimakProzora.h"
#include "ui/CPaintDC.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>

namespace DrawHelperTests
{
namespace
{
// Metres per drawing unit: the expectations divide a length in metres by this, so a 0.012 diameter
// gives a radius of 0.006 / 0.01 = 0.6 units.
constexpr double kRazmera = 0.01;
constexpr double kPi = std::numbers::pi;

// The radii differ from one another, and so do the two lengths, so an expectation shows which one
// was taken: 4.8 units can come only from R1 and 3 units only from R3, while a tail of 10 units
// comes from L1. Change a value here and those expected numbers have to change with it.
COblikovanjeArmatureItem Savijanje()
{
    COblikovanjeArmatureItem item(L"12", 0.012, 0.888);
    item.SetAlfa(kPi / 2);
    item.SetAlfa_u(kPi / 2);
    item.SetL1(0.10);
    item.SetL2(0.08);
    item.SetR1(0.048);
    item.SetR2(0.060);
    item.SetR3(0.030);
    return item;
}

// The length is in drawing units, not metres: Prava(120) is a bar of 1.2 m at kRazmera. It starts
// at the origin and has no bends.
CPoliLinija2d Prava(double duzina)
{
    CPoliLinija2d p;
    p.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(duzina, 0)), CToler::gDefltTol, false);
    return p;
}

class DrawHelperTest : public DokumentFixture
{
protected:
    // The scale of 50 is set after the base fixture has run. ReadsTheDrawingScale depends on it,
    // because the helper's constructor is given kRazmera but not the 50.
    void SetUp() override
    {
        DokumentFixture::SetUp();
        PostaviRazmeru(50, kRazmera);
    }
    // Helpers receive the address of this pen, so it has to outlive them; as a fixture member it
    // lasts for the whole test.
    pgLinija m_olovka;
};
} // namespace

TEST_F(DrawHelperTest, ReadsTheDrawingScale)
{
    // The context is null because nothing is painted here. The tests that compute drawing data do
    // the same, and only those that open a preview window pass a real context.
    const CDrawHelper d(nullptr, &m_olovka, kRazmera);
    EXPECT_EQ(50, d.DrawingScale());
}

// The same straight bar is drawn twice, with poPrecniku choosing the pen width: the true diameter
// in drawing units, 0.012 / 0.01 = 1.2, or a fixed 0.001. Colour, bar radius and bending radius
// must not depend on that choice.
TEST_F(DrawHelperTest, BarDrawingTakesPenWidthAndRadiiFromTheItem)
{
    m_olovka.m_crBoja = RGB(10, 20, 30);
    const CDrawHelper d(nullptr, &m_olovka, kRazmera);
    CPodaciOblikUzengije oblik;
    oblik.SetTipOblika(0);
    oblik.m_eKukaPocetak = oblik.m_eKukaKraj = 0;
    for (bool poPrecniku : {false, true})
    {
        SCOPED_TRACE(poPrecniku);
        // The returned drawing keeps a pointer to this object, as checked below, so it is declared
        // first and must live as long as the drawing is used.
        CGeometrijaSipke g;
        const CCrtezSipke c = d.BarShapeDrawing(Savijanje(), oblik, Prava(100), poPrecniku, g);
        EXPECT_NEAR(poPrecniku ? 1.2 : 0.001, c.m_olovka.m_dDebljina, 1e-12);
        EXPECT_EQ(RGB(10, 20, 30), c.m_olovka.m_crBoja);
        EXPECT_EQ(&g, c.m_pGeometrija);
        EXPECT_NEAR(0.6, c.m_dPoluprecnikSipke, 1e-12);
        // The hook mandrel of bars, also for a shape bent as a stirrup.
        EXPECT_NEAR(4.8, c.m_dPoluprecnikSavijanja, 1e-12);
        EXPECT_EQ(kRazmera, c.m_dRazmera);
    }
}

// The result is in metres while the polylines are in drawing units. Without hooks 120 units give
// 1.2 and the bent line equals the axis. With a hook at both ends an end adds 10 + 3 * (pi/2 - 1),
// about 11.71 units, so the total is about 1.434.
TEST_F(DrawHelperTest, DevelopedLengthOfAStraightFreeBarIsItsLength)
{
    const CDrawHelper d(nullptr, &m_olovka, kRazmera);
    CPoliLinija3d bent;
    EXPECT_NEAR(1.2, d.GetBarShapeLength(Prava(120), Savijanje(), false, 0, 0, bent), 1e-12);
    EXPECT_TRUE(bent == CPoliLinija3d(Prava(120), CToler::gDefltTol));
    // Both ends hooked at 90 degrees: each end 3 shorter, an arc of pi/2 3 and a tail of 10.
    EXPECT_NEAR(1.2 + 2 * (10 + 3 * (kPi / 2 - 1)) * kRazmera,
                d.GetBarShapeLength(Prava(120), Savijanje(), false, 1, 1, bent), 1e-6);
}

namespace
{
// Five bars over 0 to 100 along x.
CLinijaSerije Linija(int komada)
{
    CLinijaSerije l;
    EXPECT_TRUE(l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
    // The count includes the bars at both ends, so 5 bars over 100 units stand 100 / 4 = 25 apart.
    // The line must be set first, since the count belongs to its segment 0.
    EXPECT_TRUE(l.SetBrojKomadaNaSegmentu(0, komada));
    return l;
}
} // namespace

TEST_F(DrawHelperTest, SeriesBarsLieBesideTheBasePointOnTheSideOfTheDirection)
{
    const CDrawHelper d(nullptr, &m_olovka, kRazmera);
    CPodaciTriSegmentaSerije serija;
    // Only the first segment gets data, which is why a single row is expected below.
    serija.m_segmenti[0].m_dPrecnik = 0.016;
    for (bool glavna : {false, true})
    {
        SCOPED_TRACE(glavna);
        serija.m_bGlavna = glavna;
        const auto redovi = d.CrossSectionCentres(CTacka(10, 20, 0), Linija(5), serija);
        ASSERT_EQ(1u, redovi.size());
        ASSERT_EQ(5, redovi[0].GetSize());
        for (int k = 0; k < 5; ++k)
        {
            EXPECT_NEAR(10 + 25 * k, redovi[0][k].GetX(), 1e-9);
            EXPECT_NEAR(glavna ? 19.2 : 20.8, redovi[0][k].GetY(), 1e-9);
        }
    }
}

TEST_F(DrawHelperTest, EveryBarOfAThreeSegmentSeriesIsOneDot)
{
    const CDrawHelper d(nullptr, &m_olovka, kRazmera);
    CPodaciTriSegmentaSerije serija;
    // The lengths add up to 2.0 m, or 200 units, and the bars are expected from x = 5 to x = 195.
    // Different diameters per segment let the y check tell the rows apart.
    const double precnici[] = {0.012, 0.016, 0.010}, duzine[] = {0.6, 0.8, 0.6}, razmaci[] = {0.1, 0.2, 0.15};
    for (int i = 0; i < 3; ++i)
    {
        serija.m_segmenti[i].m_dPrecnik = precnici[i];
        serija.m_segmenti[i].m_dDuzina = duzine[i];
        serija.m_segmenti[i].m_dRazmak = razmaci[i];
    }
    // Has to run before CrossSectionCentres, which is handed the m_linijaSerije it computes.
    ASSERT_TRUE(serija.IzracunajLinijuSerije(5, 50, 5, 5, 150, 0, false, kRazmera));
    const auto redovi = d.CrossSectionCentres(CTacka(5, 50, 0), serija.m_linijaSerije, serija);
    ASSERT_EQ(3u, redovi.size());
    std::vector<double> x;
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // A segment's row leaves out its excluded bars, so a bar at the joint of two segments is
        // not drawn by both.
        EXPECT_EQ(serija.m_segmenti[i].m_nBrojSipki - serija.m_segmenti[i].m_nIskljuceno,
                  redovi[i].GetSize());
        for (int k = 0; k < redovi[i].GetSize(); ++k)
        {
            // The offset follows the segment's own diameter: y is 50.6, 50.8 and 50.5 for the
            // three rows.
            EXPECT_NEAR(50 + precnici[i] / 2 / kRazmera, redovi[i][k].GetY(), 1e-9);
            // Positions from all rows go into one list in segment order, so the rising check below
            // also covers the joints between rows.
            x.push_back(redovi[i][k].GetX());
        }
    }
    // From the first to the last bar, no place twice.
    ASSERT_FALSE(x.empty());
    // front and back need a non-empty list, hence the ASSERT before them.
    EXPECT_NEAR(5, x.front(), 1e-9);
    EXPECT_NEAR(195, x.back(), 1e-9);
    // Neighbours must be more than one unit apart, not merely different. The smallest spacing
    // given is 0.1 m, or 10 units, so two bars at nearly the same place would fail here.
    for (size_t k = 1; k < x.size(); ++k)
        EXPECT_GT(x[k], x[k - 1] + 1) << k;
}

namespace
{
// The first style of a class in the drawing, to be changed in place.
template <class TStil, class TIzmena> void IzmeniStil(EKlasaStilaKotiranja klasa, TIzmena izmena)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    ASSERT_NE(nullptr, d);
    AConfigList* lista = d->GetStilKoteW().ConfigListW(klasa);
    ASSERT_TRUE(lista && lista->Count() > 0);
    auto* stil = dynamic_cast<TStil*>(lista->DataW(0));
    ASSERT_NE(nullptr, stil);
    izmena(*stil);
    // The document is closed after izmena has run, because the style is edited in place through
    // the object opened for writing.
    mgr.closeobj(d);
}

// Flattens a run of marked texts into one string that can be compared. With the circle symbol a
// position number appears in brackets, so 7 reads "(7)".
CString Tekst(const CNizOznacenihTekstova& niz)
{
    return niz.TekstualniOpis(STipSimbolaTekstaKote::etsKrug);
}

// The first format supplies the text above the dimension line and the second the text below it, as
// the Gore and Dole expectations show.
void Sablon(CDvaFormataTekstaKote& par, const wchar_t* prvi, const wchar_t* drugi)
{
    ASSERT_TRUE(par.m_prviFormat.Postavi(ejskSerija, prvi));
    ASSERT_TRUE(par.m_drugiFormat.Postavi(ejskSerija, drugi));
}

// The result points at k rather than holding its own data, so k must outlive it. The values differ
// from each other so that a placeholder filled from the wrong field shows up in the text.
SOznakaSerije OznakaSerije(const CGeometrijskiPodaciZaKotiranjeSerije& k)
{
    SOznakaSerije o;
    o.m_pKotiranje = &k;
    // The tests edit the style at index 0 of the list and expect its templates although this name
    // is asked for.
    o.m_strStil = L"nema takvog";
    o.m_strOznakaCelika = L"B500";
    o.m_strOznaka = L"12";
    o.m_dDuzinaSipke = 2.5;
    o.m_nPozicija = 7;
    // Multiplies the text heights and the symbol size taken from the drawing settings, as
    // SeriesLabelLiesBetweenItsPointsWithScaledSettings checks.
    o.m_dFaktor = 50;
    o.m_tA = CTacka(100, 50, 0);
    o.m_tB = CTacka(100, 80, 0);
    o.m_vPravac = CVektor(1, 0, 0);
    o.m_vSmer = CVektor(0, 1, 0);
    return o;
}
} // namespace

TEST_F(DrawHelperTest, SeriesLabelTakesTheTemplatePairOfItsIntermediateMode)
{
    // Both classes, every intermediate mode: 1 and 2 write intermediate dimensions.
    const struct
    {
        int medjukota;
        const wchar_t* prefiks;
    } slucajevi[] = {{0, L"A"}, {1, L"B"}, {2, L"B"}, {3, L"A"}};
    // With these numbers "%p %n %L" becomes "(7) 12 300 cm": position 7 from OznakaSerije, 12 bars
    // in total and 300 units, which are 3 m at kRazmera.
    CGeometrijskiPodaciZaKotiranjeSerije k;
    k.m_nUkupnoSipki = 12;
    k.m_dDuzina = 300;
    k.m_nizRazmaka.Add(15);
    k.m_nizBrojaSipki.Add(12);
    const CDrawHelper d(nullptr, &m_olovka, kRazmera);
    for (const bool presek : {true, false})
        for (const auto& c : slucajevi)
        {
            SCOPED_TRACE(testing::Message() << presek << " " << c.medjukota);
            // The two pairs differ only in their leading letter, so the A or B in the result names
            // the pair that was chosen.
            auto sabloni = [&](CPodaciStilaKote_Serija& s)
            {
                Sablon(s.m_kotaBezMedjukote, L"A%p %n %L", L"A%f %a %c %w %dL");
                Sablon(s.m_kotaSaMedjukotom, L"B%p %n %L", L"B%f %a %c %w %dL");
            };
            // The branches cannot be merged by passing a value, because the two style classes are
            // separate types and the type is a template argument. The enumerator has to change
            // along with it.
            if (presek)
                IzmeniStil<CPodaciStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku,
                                                                     [&](auto& s)
                                                                     {
                                                                         sabloni(s);
                                                                         s.m_stilOznake.m_nMedjukota =
                                                                             c.medjukota;
                                                                     });
            else
                IzmeniStil<CPodaciStilaKote_SerijaUOsnovi>(SerijaUOsnovi,
                                                           [&](auto& s)
                                                           {
                                                               sabloni(s);
                                                               s.m_stilOznake.m_nMedjukota = c.medjukota;
                                                           });
            const auto oznaka = d.SeriesLabelDrawing(OznakaSerije(k), presek);
            ASSERT_NE(nullptr, oznaka);
            const CString p(c.prefiks);
            EXPECT_EQ(p + L"(7) 12 300 cm", Tekst(oznaka->m_crtez.m_nizTekstovaGore));
            // The label 12, the steel B500 and the length 2.5 m, written as 250 cm, come from
            // OznakaSerije. The words txt and form stand where the template has %c and %w, for
            // which the test sets nothing.
            EXPECT_EQ(p + L"12 B500 txt form 250 cm", Tekst(oznaka->m_crtez.m_nizTekstovaDole));
        }
}

TEST_F(DrawHelperTest, SeriesLabelLiesBetweenItsPointsWithScaledSettings)
{
    // No spacings or counts per segment are added; the total and the length are enough to get a
    // label.
    CGeometrijskiPodaciZaKotiranjeSerije k;
    k.m_nUkupnoSipki = 3;
    k.m_dDuzina = 20;
    const CDrawHelper d(nullptr, &m_olovka, kRazmera);
    const auto oznaka = d.SeriesLabelDrawing(OznakaSerije(k), true);
    ASSERT_NE(nullptr, oznaka);
    // A reference into the label, so oznaka must stay alive while c is used.
    const CCrtezKoteSipkeStd& c = oznaka->m_crtez;
    // The symbol sits at m_tA and the label starts at m_tB; swapping the two would fail both
    // checks.
    EXPECT_TRUE(c.m_tSimbol.IsEqual(CTacka(100, 50, 0), CToler::gDefltTol));
    EXPECT_TRUE(c.m_tPocetak.IsEqual(CTacka(100, 80, 0), CToler::gDefltTol));
    EXPECT_TRUE(c.m_vPravac.IsEqual(CVektor(1, 0, 0), CToler::gDefltTol));
    EXPECT_TRUE(c.m_vSmerElementa.IsEqual(CVektor(0, 1, 0), CToler::gDefltTol));
    const epgTekstKote& tekst =
        CEntityDrawSettings::GetTekstKote(SerijaUPoprecnomPreseku, tiKonstSerijaUPoprecnomPreseku);
    // The drawing's own copy of the settings is compared with the global ones times 50, the
    // m_dFaktor given by OznakaSerije.
    EXPECT_DOUBLE_EQ(tekst.m_FontKote.m_dVisina * 50, c.m_pTekstKote->m_FontKote.m_dVisina);
    EXPECT_DOUBLE_EQ(tekst.m_FontPozicije.m_dVisina * 50, c.m_pTekstKote->m_FontPozicije.m_dVisina);
    EXPECT_DOUBLE_EQ(
        CEntityDrawSettings::GetKotnaLinija(SerijaUPoprecnomPreseku, tiKonstSerijaUPoprecnomPreseku)
                .m_dVelicinaSimbola *
            50,
        c.m_pKotnaLinija->m_dVelicinaSimbola);
    EXPECT_EQ(kRazmera, c.m_dRazmera);
    // No numbers, no label.
    EXPECT_EQ(nullptr, d.SeriesLabelDrawing(SOznakaSerije(), true));
}

// When joined, equal positions share one label whose count is the sum, 2 + 3 + 5 = 10, and whose
// bar mark is the first one, 12. Otherwise there is a label per bar group. In the row 4, 5, 4
// joining is on, yet the two 4s stay separate with a 5 between them.
TEST_F(DrawHelperTest, BarLabelsJoinEqualPositionsOnlyWhenTheStyleJoins)
{
    IzmeniStil<CPodaciStilaKote_Sipka>(Sipka,
                                       [](CPodaciStilaKote_Sipka& s)
                                       {
                                           ASSERT_TRUE(s.m_kota.m_prviFormat.Postavi(ejskSipka, L"%p %n %f"));
                                           ASSERT_TRUE(s.m_kota.m_drugiFormat.Postavi(ejskSipka, L"%a %L"));
                                       });
    const struct
    {
        int spajanje;
        std::vector<int> pozicije;
        std::vector<CString> gore;
    } slucajevi[] = {
        {1, {4, 4, 4}, {L"(4) 10 12"}},
        {0, {4, 4, 4}, {L"(4) 2 12", L"(4) 3 14", L"(4) 5 16"}},
        {1, {4, 5, 4}, {L"(4) 2 12", L"(5) 3 14", L"(4) 5 16"}},
        {1, {4}, {L"(4) 2 12"}},
    };
    const CDrawHelper d(nullptr, &m_olovka, kRazmera);
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.gore.size());
        // Changes just the joining flag; the two templates set at the start of the test stay in
        // force for every row.
        IzmeniStil<CPodaciStilaKote_Sipka>(Sipka, [&](CPodaciStilaKote_Sipka& s)
                                           { s.m_bSpajanjeKota = c.spajanje; });
        SOznakeSipki o;
        o.m_dFaktor = 50;
        o.m_dPomak = 3;
        o.m_strStil = L"nema takvog";
        o.m_strOznakaCelika = L"B500";
        const wchar_t* oznake[] = {L"12", L"14", L"16"};
        for (size_t i = 0; i < c.pozicije.size(); ++i)
        {
            o.m_pozicije.Add(c.pozicije[i]);
            // Counts of 2, 3 and 5 have different sums for every combination, so the number in the
            // text tells which groups were joined.
            o.m_komadi.Add(int(i) == 0 ? 2 : int(i) == 1 ? 3 : 5);
            o.m_duzine.Add(1.5);
            o.m_oznake.Add(oznake[i]);
            // The points lie 10 units apart along x, which gives the direction (1, 0, 0) expected
            // below. The row with a single point expects the same direction.
            o.m_tacke.Add(CTacka(10.0 * i, 0, 0));
        }
        const auto oznaka = d.BarLabelsDrawing(o);
        ASSERT_NE(nullptr, oznaka);
        const CCrtezMultikote& m = oznaka->m_crtez;
        // Texts and points run in parallel, one entry per label, so joining must shorten both
        // lists.
        ASSERT_EQ(int(c.gore.size()), m.m_nizoviGore.GetSize());
        ASSERT_EQ(int(c.gore.size()), m.m_nizTacaka.GetSize());
        for (size_t i = 0; i < c.gore.size(); ++i)
        {
            EXPECT_EQ(c.gore[i], Tekst(m.m_nizoviGore[int(i)]));
            EXPECT_EQ(L"B500 150 cm", Tekst(m.m_nizoviDole[int(i)]));
            EXPECT_TRUE(m.m_nizSmerova[int(i)].IsEqual(CVektor(1, 0, 0), CToler::gDefltTol));
        }
        // Three text heights above the first point.
        const double visina = oznaka->m_tekst.VisinaKote() / kRazmera;
        // With a height of zero the next check would pass whatever the offset factor was.
        EXPECT_GT(visina, 0);
        // The first point is the origin, so the start's y is the offset itself: m_dPomak = 3 times
        // the text height in drawing units.
        EXPECT_TRUE(m.m_tPocetak.IsEqual(CTacka(0, 3 * visina, 0), CToler::gDefltTol));
    }
    // Lists of different lengths label nothing.
    SOznakeSipki krivo;
    // One point with no matching position, count, length or mark.
    krivo.m_tacke.Add(CTacka(0, 0, 0));
    EXPECT_EQ(nullptr, d.BarLabelsDrawing(krivo));
}

namespace
{
// Used both as the window size and as the world box of the context, which keeps one unit to a
// pixel. Change them together with the coordinates the tests sample.
constexpr int kSirina = 420, kVisina = 200;

// A window that paints through a graphics context with a callback supplied by the test. The test
// sets gc and crtaj after creating the window and then forces a paint, so the drawing code runs
// inside OnPaint with a live device context.
class CPregled : public CWnd
{
public:
    // TRUE tells Windows that the background is already dealt with; its colour is set on the
    // context instead.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override
    {
        CPaintDC dc(this);
        // An empty std::function converts to false, so a window without a callback paints nothing
        // instead of throwing. The two flushes run in either case.
        if (gc->InitializePaintDC(&dc, 1.0) && crtaj) crtaj(*gc);
        gc->Flush();
        gc->FlushEx();
    }
    // Not owned. It must be set before the first paint, because OnPaint uses it directly.
    CCmndGfxContext* gc = nullptr;
    std::function<void(CCmndGfxContext&)> crtaj;
};
} // namespace

TEST_F(DrawHelperTest, PadAndStripSketchesInAPreview)
{
    // World (0, 0)-(420, 200), one unit a pixel: the pad on the left, the strip on the right.
    CCmndBar bar{nullptr, 50};
    CPregled prozor;
    ASSERT_TRUE(
        prozor.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSirina, kVisina, nullptr, nullptr));
    // Built after the window, whose address it takes.
    CCmndGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(kSirina, kVisina)), &bar, CGfxContext::Screen,
                       &prozor, 0);
    gc.SetBackgroundColor(RGB(255, 255, 255));
    prozor.gc = &gc;

    m_olovka.m_crBoja = RGB(0, 0, 255);
    pgLinija sipke;
    sipke.m_crBoja = RGB(255, 0, 0);
    // The pad spans x from 10 to 210. From the bottom at y = 20 the faces reach 60, the slopes 90
    // and the stub 130. The column axis is measured from the left edge, so the stub runs from x =
    // 90 to 130.
    SFootingSketch stopa;
    stopa.m_dX = 10;
    stopa.m_dY = 20;
    stopa.m_dPadWidth = 200;
    stopa.m_dLeftHeight = stopa.m_dRightHeight = 40;
    stopa.m_dLeftRise = stopa.m_dRightRise = 30;
    stopa.m_dColumnAxis = 100;
    stopa.m_dColumnWidth = 40;
    stopa.m_dStubHeight = 40;
    // A copy, so the strip shares the pad's heights and the changes below leave the pad as it was.
    SFootingSketch traka = stopa;
    traka.m_dX = 250;
    traka.m_dStripWidth = 150;
    traka.m_dRightRise = 0;
    prozor.crtaj = [&](CCmndGfxContext& g)
    {
        // A helper keeps the pen it was built with, so the blue outlines and the red bars need two
        // helpers on the same context.
        CDrawHelper obris(&g, &m_olovka, kRazmera);
        obris.DrawPadFootingOutline(stopa);
        obris.DrawStripFootingOutline(traka);
        // A U bar in the pad, 5 above its bottom and 5 inside its faces.
        CPodaciOblikSipke u;
        u.SetTipOblika(etoU);
        u.m_eKukaPocetak = u.m_eKukaKraj = 0;
        // In metres, unlike the sketch coordinates: the legs are 30 units long and rise from y =
        // 25 to 55.
        u.m_dH1 = 0.30;
        // Starts at (15, 25) and runs 190 along x, so the second leg stands at x = 205, 5 inside
        // the pad's right face at 210.
        CBarSketch skica(CTacka2d(15, 25), CVektor2d(1, 0), 190, 0, 0, kRazmera);
        CDrawHelper armatura(&g, &sipke, kRazmera);
        armatura.DrawBarShape(Savijanje(), u, skica.BuildPolyline(u), false);
    };
    ui::test::Paint(prozor.m_hWnd);
    const SnimakProzora s(prozor.m_hWnd);
    // Sample points go through the context's own mapping to the screen, so the checks below can be
    // written in the world coordinates of the sketch.
    auto ima = [&](double x, double y, COLORREF c)
    {
        const CPoint p = gc.ToDisplayDevice(CTacka2d(x, y));
        return s.Ima(POINT{p.x, p.y}, c);
    };
    const COLORREF plava = RGB(0, 0, 255), crvena = RGB(255, 0, 0);
    // The pad's bottom, faces, slopes and stub.
    EXPECT_TRUE(ima(110, 20, plava));
    EXPECT_TRUE(ima(10, 40, plava));
    EXPECT_TRUE(ima(210, 40, plava));
    // Halfway along the left slope, which climbs from (10, 60) to (90, 90).
    EXPECT_TRUE(ima(50, 75, plava));
    EXPECT_TRUE(ima(90, 110, plava));
    // The strip's block and its sloped left part.
    EXPECT_TRUE(ima(325, 20, plava));
    // Halfway up the strip's left rise, from y = 60 to 90 on its left edge.
    EXPECT_TRUE(ima(250, 75, plava));
    // The U bar: bottom and both legs.
    EXPECT_TRUE(ima(110, 25, crvena));
    // At y = 45 the sample is above the bend and below the leg's end at 55, so it hits the
    // straight part.
    EXPECT_TRUE(ima(15, 45, crvena));
    EXPECT_TRUE(ima(205, 45, crvena));
    // Beside the binaries, to be looked at.
    EXPECT_TRUE(ui::test::SavePng(
        prozor.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / "elementwizards_footing_sketch.png").string()));
    // gc is declared after prozor and is therefore destroyed first. Closing the window here means
    // no paint message can reach OnPaint once gc is gone.
    prozor.DestroyWindow();
}
} // namespace DrawHelperTests

namespace DrawHelperTests
{
// Draws both kinds of label through the painting methods, then works out where the series label
// ends and checks that the zoom-all extents reach that far.
TEST_F(DrawHelperTest, SeriesAndBarLabelsInAPreview)
{
    CCmndBar bar{nullptr, 50};
    CPregled prozor;
    ASSERT_TRUE(
        prozor.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSirina, kVisina, nullptr, nullptr));
    CCmndGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(kSirina, kVisina)), &bar, CGfxContext::Screen,
                       &prozor, 0);
    gc.SetBackgroundColor(RGB(0, 0, 0));
    prozor.gc = &gc;
    CGeometrijskiPodaciZaKotiranjeSerije k;
    k.m_nUkupnoSipki = 12;
    k.m_dDuzina = 180;
    k.m_nizRazmaka.Add(15);
    SOznakaSerije serija = OznakaSerije(k);
    // Moved from the values in OznakaSerije to the left part of the window, leaving the right part
    // to the bar labels at x = 220 and 260.
    serija.m_tA = CTacka(20, 40, 0);
    serija.m_tB = CTacka(40, 60, 0);
    SOznakeSipki sipke;
    sipke.m_dFaktor = 50;
    sipke.m_dPomak = 3;
    sipke.m_strOznakaCelika = L"B500";
    for (int i = 0; i < 2; ++i)
    {
        // Positions 3 and 4 differ, so two labels are drawn whether or not the style joins equal
        // ones.
        sipke.m_pozicije.Add(3 + i);
        sipke.m_komadi.Add(4);
        sipke.m_duzine.Add(2.2);
        sipke.m_oznake.Add(L"16");
        sipke.m_tacke.Add(CTacka(220 + 40 * i, 60, 0));
    }
    // Filled inside the paint callback, because the label's length is measured with the context
    // being painted on. Read it only after the paint.
    CTacka2d kraj;
    prozor.crtaj = [&](CCmndGfxContext& g)
    {
        CDrawHelper d(&g, &m_olovka, kRazmera);
        d.DrawSeriesLabelPlan(serija);
        d.DrawBarLabels(sipke);
        // Passing false asks for the plan variant, to match DrawSeriesLabelPlan above; the
        // cross-section style could give a different length.
        const auto oznaka = d.SeriesLabelDrawing(serija, false);
        ASSERT_NE(nullptr, oznaka);
        // The end is the start plus the direction times the length. The start is m_tB, at x = 40,
        // and the direction is +x, so the end must lie beyond 40.
        const CTacka t = oznaka->m_crtez.m_tPocetak + oznaka->m_crtez.m_vPravac * oznaka->m_crtez.Duzina(&g);
        kraj = CTacka2d(t.GetX(), t.GetY());
    };
    ui::test::Paint(prozor.m_hWnd);
    // The label's end is inside the zoom-all extents, past its start.
    EXPECT_GT(kraj.GetX(), 40);
    const CGabarit2d& g = gc.GetZoomAllGabarit();
    // The small allowance absorbs rounding when the extents end exactly at the label's end.
    EXPECT_GE(g.GetMaxTeme().GetX() + 1e-9, kraj.GetX());
    const SnimakProzora s(prozor.m_hWnd);
    // Something is drawn on the series label's line and above the bar labels' points.
    const CPoint a = gc.ToDisplayDevice(CTacka2d(20, 40)), b = gc.ToDisplayDevice(CTacka2d(kraj.GetX(), 90));
    EXPECT_LT(s.Broj(RGB(255, 255, 255),
                     RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}),
              std::abs(a.x - b.x) * std::abs(a.y - b.y));
    EXPECT_TRUE(ui::test::SavePng(
        prozor.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / "elementwizards_footing_labels.png").string()));
    prozor.DestroyWindow();
}
} // namespace DrawHelperTests
