// The preview of the bar pages: the lengths its labels show with and without the steel's hooks,
// one picture for every bar page in the bar group's colours, and a paint that leaves the drawing
// as it was.
#include "ParametriFixture.h"

#include "settingsdialogs/parameters/ui/PregledSipke.h"

#include "entitystore/Propis.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace PregledSipkeTests
{
using namespace parametri;
namespace
{
std::string Sadrzaj(const std::filesystem::path& fajl)
{
    std::ifstream in(fajl, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The box of the picture's pixels in the colour; empty when there are none.
struct SObuhvat
{
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool Prazan() const { return x1 < 0; }
    int X() const { return (x0 + x1) / 2; }
    int Y() const { return (y0 + y1) / 2; }
};

SObuhvat Obuhvat(const std::filesystem::path& fajl, COLORREF boja)
{
    SObuhvat o;
    cairo_surface_t* png = cairo_image_surface_create_from_png(fajl.string().c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) return o;
    cairo_surface_flush(png);
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    const int korak = cairo_image_surface_get_stride(png);
    const unsigned char* podaci = cairo_image_surface_get_data(png);
    const uint32_t trazena =
        (uint32_t(GetRValue(boja)) << 16) | (uint32_t(GetGValue(boja)) << 8) | GetBValue(boja);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((*reinterpret_cast<const uint32_t*>(podaci + y * korak + x * 4) & 0xFFFFFF) == trazena)
                o.x0 = std::min(o.x0, x), o.x1 = std::max(o.x1, x), o.y0 = std::min(o.y0, y),
                o.y1 = std::max(o.y1, y);
    cairo_surface_destroy(png);
    return o;
}

} // namespace

// The bar's polyline is 0.9 + sqrt(0.05) + 0.8 long and the stirrup's 2.8; with hooks the bars add
// their item's two hooks, the stirrups the stirrup item's hooks of bars.
TEST(PregledSipke, TheLabelsShowTheLengthsWithTheHooksOfTheirItems)
{
    sp::SPodaciPregledaSipke podaci;
    podaci.sipka.SetL1(0.12);
    podaci.uzengija.SetL1(0.05);
    podaci.uzengija.SetL2(0.08);
    const double l1 = 0.9 + std::sqrt(0.05) + 0.8, l3 = 2.8;
    EXPECT_NEAR(1.92361, l1, 1e-5);
    for (bool kuke : {false, true})
    {
        SCOPED_TRACE(kuke);
        podaci.kuke = kuke;
        const auto d = sp::DuzineKotaSipke(podaci);
        const double sipka = l1 + (kuke ? 2 * 0.12 : 0), uzengija = l3 + (kuke ? 2 * 0.05 : 0);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(i < 2 ? sipka : uzengija, d[i], 1e-9) << i;
        // The specifiers of both samples: the bar's 0.75 + sqrt(0.18) + 2.75, and its hooks.
        EXPECT_NEAR(0.75 + std::sqrt(0.18) + 2.75 + (kuke ? 2 * 0.12 : 0),
                    sp::DuzinaSpecifikatoraSipke(podaci), 1e-9);
    }
    EXPECT_NEAR(3.92426, 0.75 + std::sqrt(0.18) + 2.75, 1e-5);
}

// Every bar page shows the same picture, drawn in the bar group's colours; the paint adds
// nothing to the drawing and leaves its document closed.
TEST_F(ParametriTest, EveryBarPageShowsTheSamePicture)
{
    gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaSipke = 1;
    gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaUzengije = 3;
    gEntDrawSett.getW().m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije = 6;
    sp::SPodaciPregledaSipke podaci;
    ASSERT_TRUE(sp::ProcitajPodatkePregledaSipke(podaci));
    EXPECT_FALSE(podaci.celik.IsEmpty());
    EXPECT_TRUE(podaci.imaStil);
    EXPECT_TRUE(podaci.imaSpecifikator);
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
    const int pre = entiteta();
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            for (int item = 0; item < 10; ++item)
            {
                Red(d, L"item 17003 " + std::to_wstring(item));
                Red(d, L"png 17004 \"" +
                           std::filesystem::path(Path("bar" + std::to_string(item) + ".png")).wstring() +
                           L"\"");
            }
            Red(d, L"cancel");
        });
    const std::string prva = Sadrzaj(Path("bar0.png"));
    ASSERT_FALSE(prva.empty());
    for (int item = 1; item < 10; ++item)
        EXPECT_EQ(prva, Sadrzaj(Path("bar" + std::to_string(item) + ".png"))) << item;
    EXPECT_GT(Piksela(Path("bar0.png"), AcedGetRGB(1)), 50);
    EXPECT_GT(Piksela(Path("bar0.png"), AcedGetRGB(3)), 50);
    EXPECT_GT(Piksela(Path("bar0.png"), AcedGetRGB(6)), 50);
    EXPECT_EQ(pre, entiteta());
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    EXPECT_NE(nullptr, d) << "a paint left the document open";
    if (d) mgr.closeobj(d);
}
// The thread and coupler symbols stand at the ends of the two straight bars, each in the look
// (here the own colour) of its page: thread and coupler on the upper bar, the couplers to a
// smaller and a larger bar on the lower one, left to right; the layer marks take the layer
// colour, and the representative bar's end marks the pointer colour, only with their own-colour
// flags.
TEST_F(ParametriTest, TheThreadAndCouplerBarsShowEachSymbolAndTheLayerMarks)
{
    // Colours no other part of the picture takes.
    const int boje[] = {11, 31, 51, 71};
    for (bool sopstvena : {false, true})
    {
        SCOPED_TRACE(sopstvena);
        CEntPrDataSet_Sipka& s = gEntDrawSett.getW().m_Sipka;
        for (int i = 0; i < 4; ++i)
        {
            s.m_SimbolNavojaSpojnice[i].m_bSopstvenaBoja = 1;
            s.m_SimbolNavojaSpojnice[i].m_nBoja = boje[i];
        }
        s.m_SimbolSloja.m_bSopstvenaBoja = sopstvena ? 1 : 0;
        s.m_SimbolSloja.m_nBoja = 200;
        s.m_Boja.m_PokazivacSipke.m_bSopstvenaBoja = sopstvena ? 1 : 0;
        s.m_Boja.m_PokazivacSipke.m_nBoja = 111;
        const std::string slika = Path(sopstvena ? "sloj1.png" : "sloj0.png");
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                Red(d, L"item 17003 0");
                Red(d, L"png 17004 \"" + std::filesystem::path(slika).wstring() + L"\"");
                Red(d, L"cancel");
            });
        SObuhvat o[4];
        for (int i = 0; i < 4; ++i)
        {
            o[i] = Obuhvat(slika, AcedGetRGB(boje[i]));
            ASSERT_FALSE(o[i].Prazan()) << i;
            // A symbol, not a colour met elsewhere too.
            EXPECT_LT(o[i].x1 - o[i].x0, 30) << i;
        }
        EXPECT_LT(o[0].X(), o[1].X());
        EXPECT_LT(o[2].X(), o[3].X());
        EXPECT_LT(o[0].Y(), o[2].Y());
        EXPECT_LT(o[1].Y(), o[3].Y());
        EXPECT_EQ(sopstvena, !Obuhvat(slika, AcedGetRGB(200)).Prazan());
        // The representative's end marks in the pointer's colour, also only with its flag.
        EXPECT_EQ(sopstvena, !Obuhvat(slika, AcedGetRGB(111)).Prazan());
    }
}
// Without bar and specifier styles in the drawing the bars are drawn without labels and
// specifiers, whose position marks take the text symbol's colour (as the representative's end
// mark does, with or without them).
TEST_F(ParametriTest, WithoutStylesTheBarsAreDrawnWithoutLabels)
{
    CEntPrDataSet_Sipka& s = gEntDrawSett.getW().m_Sipka;
    s.m_TekstKote.m_nBojaSimbola = 91;
    s.m_Boja.m_nBojaSipke = 31;
    int oznaka[2] = {};
    for (bool stilovi : {true, false})
    {
        SCOPED_TRACE(stilovi);
        if (!stilovi)
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_NE(nullptr, d);
            for (int klasa : {0, 5})
                ASSERT_TRUE(d->GetStilKoteW().ConfigListW(klasa)->RemoveAll());
            mgr.closeobj(d);
        }
        sp::SPodaciPregledaSipke podaci;
        ASSERT_TRUE(sp::ProcitajPodatkePregledaSipke(podaci));
        EXPECT_EQ(stilovi, podaci.imaStil);
        EXPECT_EQ(stilovi, podaci.imaSpecifikator);
        const std::string slika = Path(stilovi ? "sa.png" : "bez.png");
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                Red(d, L"item 17003 0");
                Red(d, L"png 17004 \"" + std::filesystem::path(slika).wstring() + L"\"");
                Red(d, L"cancel");
            });
        oznaka[stilovi] = Piksela(slika, AcedGetRGB(91));
        EXPECT_GT(Piksela(slika, AcedGetRGB(31)), 50);
    }
    // Four labels and two specifiers, each with its marked position number.
    EXPECT_GT(oznaka[1], oznaka[0] + 100);
}
// The steel's hook flag, read from the drawing's standard, gives the bars' labels and specifiers
// their hooks, and the picture with hooks differs from the one without.
TEST_F(ParametriTest, TheSteelsHooksComeFromTheDrawingsStandard)
{
    std::string slike[2];
    for (bool kuke : {false, true})
    {
        SCOPED_TRACE(kuke);
        KukePrimera(kuke);
        sp::SPodaciPregledaSipke podaci;
        ASSERT_TRUE(sp::ProcitajPodatkePregledaSipke(podaci));
        EXPECT_EQ(kuke, podaci.kuke);
        const double kukeSipke = kuke ? 2 * podaci.sipka.GetL1() : 0;
        EXPECT_NEAR(0.9 + std::sqrt(0.05) + 0.8 + kukeSipke, sp::DuzineKotaSipke(podaci)[0], 1e-9);
        EXPECT_NEAR(0.75 + std::sqrt(0.18) + 2.75 + kukeSipke, sp::DuzinaSpecifikatoraSipke(podaci), 1e-9);
        const std::string slika = Path(kuke ? "kuke.png" : "bez.png");
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                Red(d, L"item 17003 0");
                Red(d, L"png 17004 \"" + std::filesystem::path(slika).wstring() + L"\"");
                Red(d, L"cancel");
            });
        slike[kuke] = Sadrzaj(slika);
        EXPECT_FALSE(slike[kuke].empty());
    }
    EXPECT_NE(slike[0], slike[1]);
}
} // namespace PregledSipkeTests
