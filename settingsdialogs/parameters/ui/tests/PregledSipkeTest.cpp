// The preview of the bar pages: the lengths its labels show with and without the steel's hooks,
// one picture for every bar page in the bar group's colours, and a paint that leaves the drawing
// as it was.
#include "ParametriFixture.h"

#include "settingsdialogs/parameters/ui/PregledSipke.h"

#include "gfxcontext/CrtezEntiteta.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <cairo.h>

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

// Pixels of the picture in the colour.
int Piksela(const std::filesystem::path& fajl, COLORREF boja)
{
    cairo_surface_t* png = cairo_image_surface_create_from_png(fajl.string().c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) return -1;
    cairo_surface_flush(png);
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    const int korak = cairo_image_surface_get_stride(png);
    const unsigned char* podaci = cairo_image_surface_get_data(png);
    const uint32_t trazena =
        (uint32_t(GetRValue(boja)) << 16) | (uint32_t(GetGValue(boja)) << 8) | GetBValue(boja);
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            n += (*reinterpret_cast<const uint32_t*>(podaci + y * korak + x * 4) & 0xFFFFFF) == trazena;
    cairo_surface_destroy(png);
    return n;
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
} // namespace PregledSipkeTests
