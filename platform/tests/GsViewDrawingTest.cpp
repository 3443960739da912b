// What a graphics view draws of a block on its device: each kind of primitive in its entity's
// colour, where the view's target, up direction and field put it; a drawable erased from the
// view is no longer drawn, and a view and its device let go of each other.
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiPaths.h"
#include "host/AcGiWorldDraw.h"
#include "host/AcGs.h"
#include "host/Atil.h"
#include "host/ColorSettings.h"
#include "host/DbDatabase.h"
#include "host/ge/AcGePoint2d.h"
#include "gfx/Gdi.h"
#include "ui/Paint.h"
#include "ui/Window.h"
#include "ui/WindowProc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace GsViewDrawingTests
{
namespace
{
const COLORREF kPozadina = RGB(250, 240, 230);

struct SProzor
{
    SProzor(int w, int h)
        : hwnd(CreateWindowExW(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, w, h, nullptr, nullptr,
                               nullptr, nullptr))
    {
        ui::PumpMessages();
    }
    ~SProzor() { DestroyWindow(hwnd); }
    HWND hwnd;
};

// A filled triangle: the only entity here that draws a polygon.
struct STrougao : AcDbEntity
{
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override
    {
        const AcGePoint3d t[] = {AcGePoint3d(0, 12, 0), AcGePoint3d(8, 12, 0), AcGePoint3d(0, 20, 0)};
        wd->geometry().polygon(3, t);
        return true;
    }
};

void Dodaj(AcDbBlockTableRecord* blok, AcDbEntity* entitet, int boja)
{
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, blok->appendAcDbEntity(id, entitet));
    // Appended, the entity takes the drawing's defaults: its own colour comes after.
    entitet->setColorIndex(boja);
    entitet->close();
}

// The snapshot of the view's device, its rows top down.
struct SSnimak
{
    int w = 0, h = 0;
    std::vector<COLORREF> pikseli;

    COLORREF At(int x, int y) const
    {
        return x < 0 || y < 0 || x >= w || y >= h ? kPozadina : pikseli[(size_t)y * w + x];
    }
    // Whether a pixel of that colour lies within one pixel of (x, y).
    bool Ima(int x, int y, COLORREF boja) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(x + dx, y + dy) == boja) return true;
        return false;
    }
    int Obojenih() const
    {
        int n = 0;
        for (COLORREF c : pikseli)
            n += c != kPozadina;
        return n;
    }
};

SSnimak Snimi(AcGsView& view, int w, int h)
{
    const Atil::RgbModel model(24);
    Atil::Image image(Atil::Size(w, h), &model, Atil::ImagePixel(0));
    view.getSnapShot(&image, AcGsDCPoint{0, 0});
    std::unique_ptr<Atil::ImageContext> context(
        image.createContext(Atil::ImageContext::kRead, image.size(), Atil::Offset(0, 0)));
    SSnimak s;
    s.w = w;
    s.h = h;
    for (int y = 0; y < h; ++y)
    {
        const Atil::Data8* row = context->getRow(h - 1 - y);
        for (int x = 0; x < w; ++x)
            s.pikseli.push_back(RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
    }
    return s;
}

COLORREF Paleta(int indeks)
{
    const AcGsColor c = host::StandardPaletteColor(indeks);
    return RGB(c.m_red, c.m_green, c.m_blue);
}

struct SBojePozadine
{
    SBojePozadine()
    {
        acedGetCurrentColors(&bio);
        AcColorSettings boje = bio;
        boje.dwGfxModelBkColor = kPozadina;
        acedSetCurrentColors(&boje);
    }
    ~SBojePozadine() { acedSetCurrentColors(&bio); }
    AcColorSettings bio{};
};
} // namespace

// One drawing of a line (colour 1), a triangle (3), a circle (5), a quarter arc (2) and a
// polyline whose first segment bulges into a half circle (4), seen by two cameras on a 100 x 100
// device: the first looks down at (10, 20) with y up and a 50 x 50 field (two pixels a unit,
// world (x, y) at pixel (30 + 2x, 90 - 2y)); the second turns the view a quarter (up along -x) and
// takes a 100 x 50 field, of which the height decides (a pixel a unit, (x, y) at (30 + y, 40 + x)).
TEST(GsViewDrawingTest, EachPrimitiveIsDrawnInItsColourWhereTheCameraPutsIt)
{
    SBojePozadine pozadina;
    AcDbDatabase db;
    AcDbBlockTable* tabela = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(Acad::eOk, db.getBlockTable(tabela, AcDb::kForRead));
    ASSERT_EQ(Acad::eOk, tabela->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
    tabela->close();
    Dodaj(model, new AcDbLine(AcGePoint3d(0, 30, 0), AcGePoint3d(20, 30, 0)), 1);
    Dodaj(model, new STrougao, 3);
    Dodaj(model, new AcDbCircle(AcGePoint3d(26, 12, 0), AcGeVector3d(0, 0, 1), 4), 5);
    Dodaj(model, new AcDbArc(AcGePoint3d(10, 20, 0), 6, 0, std::numbers::pi / 2), 2);
    auto* pline = new AcDbPolyline;
    pline->addVertexAt(0, AcGePoint2d(0, 8), 1.0);
    pline->addVertexAt(1, AcGePoint2d(8, 8));
    pline->addVertexAt(2, AcGePoint2d(16, 8));
    Dodaj(model, pline, 4);

    SProzor prozor(100, 100);
    ASSERT_TRUE(prozor.hwnd);
    AcGsDevice device(prozor.hwnd);
    std::unique_ptr<AcGsView> view(acgsGetGsManager()->getGSClassFactory()->createView());
    ASSERT_TRUE(view->add(model, nullptr));
    ASSERT_TRUE(device.add(view.get()));

    struct STacka
    {
        const char* sta;
        int boja;
        bool obojena;
        int x1, y1; // the first camera's pixel
        int x2, y2; // the second camera's
    };
    const STacka tacke[] = {
        {"line, its middle", 1, true, 50, 30, 60, 50},
        {"line, near its start", 1, true, 34, 30, 60, 42},
        {"triangle, its closing side", 3, true, 30, 58, 46, 40},
        {"triangle, its slanted side", 3, true, 38, 58, 46, 44},
        {"triangle, its base", 3, true, 38, 66, 42, 44},
        {"triangle, inside (an outline only)", 3, false, 34, 62, -1, -1},
        {"circle, right", 5, true, 90, 66, 42, 70},
        {"circle, top", 5, true, 82, 58, 46, 66},
        {"circle, left", 5, true, 74, 66, 42, 62},
        {"circle, bottom", 5, true, 82, 74, 38, 66},
        {"circle, centre", 5, false, 82, 66, 42, 66},
        {"arc, its start at angle 0", 2, true, 62, 50, 50, 56},
        {"arc, its end at a quarter", 2, true, 50, 38, 56, 50},
        {"arc, its middle", 2, true, 58, 42, 54, 54},
        {"arc, the far side of its circle", 2, false, 38, 50, 50, 44},
        {"arc, below its centre", 2, false, 50, 62, 44, 50},
        {"polyline, the bulge's middle", 4, true, 38, 82, 34, 44},
        {"polyline, the chord the bulge replaces", 4, false, 38, 74, 38, 44},
        {"polyline, its straight segment", 4, true, 54, 74, 38, 52},
        {"polyline, its end", 4, true, 61, 74, 38, 55},
    };
    const struct
    {
        const char* kamera;
        AcGePoint3d polozaj;
        AcGeVector3d gore;
        double sirina, visina;
        bool druga;
    } kamere[] = {
        {"looking down, y up", AcGePoint3d(10, 20, 7), AcGeVector3d(0, 1, 0), 50, 50, false},
        {"turned a quarter", AcGePoint3d(10, 20, 3), AcGeVector3d(-1, 0, 0), 100, 50, true},
    };
    for (const auto& k : kamere)
    {
        SCOPED_TRACE(k.kamera);
        ASSERT_TRUE(view->setView(k.polozaj, AcGePoint3d(10, 20, 0), k.gore, k.sirina, k.visina,
                                  AcGsView::kParallel));
        const SSnimak s = Snimi(*view, 100, 100);
        for (const STacka& t : tacke)
        {
            const int x = k.druga ? t.x2 : t.x1, y = k.druga ? t.y2 : t.y1;
            if (x < 0) continue;
            SCOPED_TRACE(testing::Message() << t.sta << " at " << x << ", " << y);
            EXPECT_EQ(t.obojena, s.Ima(x, y, Paleta(t.boja)));
        }
    }
    model->close();

    // Erased from the view, the block is no longer drawn; it is erased only once.
    ASSERT_TRUE(view->setView(AcGePoint3d(10, 20, 7), AcGePoint3d(10, 20, 0), AcGeVector3d(0, 1, 0), 50, 50,
                              AcGsView::kParallel));
    EXPECT_LT(100, Snimi(*view, 100, 100).Obojenih());
    EXPECT_TRUE(view->erase(model));
    EXPECT_FALSE(view->erase(model));
    EXPECT_EQ(0, Snimi(*view, 100, 100).Obojenih());
    EXPECT_TRUE(device.erase(view.get()));
}

// A device going away leaves its views without a device; a view deleted through the factory
// leaves its device first, so the device no longer draws it.
// The paths a view draws: a circle about any normal, of any length, off the origin, runs round
// its centre at its radius in its plane, counter-clockwise about the normal, closed, in the
// segments asked; an arc through three points of such a circle runs from the first through the
// middle one to the last.
TEST(GsViewDrawingTest, CirclesAndArcsRunAtTheirRadiusInTheirPlane)
{
    const AcGePoint3d c(3, -2, 7);
    const double r = 2.5;
    for (const AcGeVector3d& n :
         {AcGeVector3d(0, 0, 1), AcGeVector3d(0, 0, -3), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0.5, 0),
          AcGeVector3d(0.6, 0, 0.8), AcGeVector3d(0.48, 0.6, 0.64), AcGeVector3d(-2, 1, 2)})
    {
        SCOPED_TRACE(testing::Message() << n.x << " " << n.y << " " << n.z);
        const AcGeVector3d unit = n * (1 / n.length());
        for (int segments : {3, 72})
        {
            const std::vector<AcGePoint3d> p = host::CirclePoints(c, r, n, segments);
            ASSERT_EQ((size_t)segments + 1, p.size());
            EXPECT_LT(p.front().distanceTo(p.back()), 1e-9);
            for (const AcGePoint3d& q : p)
            {
                EXPECT_NEAR(r, q.distanceTo(c), 1e-9);
                EXPECT_NEAR(0, (q - c).dotProduct(unit), 1e-9);
            }
            EXPECT_GT((p[0] - c).crossProduct(p[1] - c).dotProduct(unit), 0);
        }
        // A half circle from the first point of the circle through its quarter to the opposite.
        const std::vector<AcGePoint3d> kruga = host::CirclePoints(c, r, n, 4);
        const std::vector<AcGePoint3d> luk = host::ArcPoints(kruga[0], kruga[1], kruga[2]);
        // Half the circle's segments, one more where the sweep rounds above a half.
        EXPECT_GE(luk.size(), (size_t)host::kCircleSegments / 2 + 1);
        EXPECT_LE(luk.size(), (size_t)host::kCircleSegments / 2 + 2);
        EXPECT_LT(luk.front().distanceTo(kruga[0]), 1e-9);
        EXPECT_LT(luk[luk.size() / 2].distanceTo(kruga[1]), r * std::numbers::pi / host::kCircleSegments);
        EXPECT_LT(luk.back().distanceTo(kruga[2]), 1e-9);
        for (const AcGePoint3d& q : luk)
        {
            EXPECT_NEAR(r, q.distanceTo(c), 1e-9);
            EXPECT_NEAR(0, (q - c).dotProduct(unit), 1e-9);
            EXPECT_GT((q - c).dotProduct(kruga[1] - c), -1e-9);
        }
    }
}

TEST(GsViewDrawingTest, AViewAndItsDeviceLetGoOfEachOther)
{
    AcGsClassFactory* factory = acgsGetGsManager()->getGSClassFactory();
    SProzor prozor(10, 10);
    ASSERT_TRUE(prozor.hwnd);
    std::unique_ptr<AcGsView> ostaje(factory->createView());
    {
        AcGsDevice device(prozor.hwnd);
        ASSERT_TRUE(device.add(ostaje.get()));
        EXPECT_EQ(&device, ostaje->device());
        // A view on a device is not added to another.
        AcGsDevice drugi(prozor.hwnd);
        EXPECT_FALSE(drugi.add(ostaje.get()));

        AcGsView* brise = factory->createView();
        ASSERT_TRUE(device.add(brise));
        factory->deleteView(brise);
        EXPECT_FALSE(device.erase(brise));
        // Only the view that stays is drawn.
        device.update();
    }
    EXPECT_EQ(nullptr, ostaje->device());
    // Without a device a snapshot leaves the image as it was.
    const Atil::RgbModel model(24);
    Atil::Image image(Atil::Size(2, 2), &model, Atil::ImagePixel(0x123456u));
    ostaje->getSnapShot(&image, AcGsDCPoint{0, 0});
    std::unique_ptr<Atil::ImageContext> context(
        image.createContext(Atil::ImageContext::kRead, image.size(), Atil::Offset(0, 0)));
    EXPECT_EQ(0x56, context->getRow(0)[0]);
    EXPECT_EQ(0x34, context->getRow(0)[1]);
    EXPECT_EQ(0x12, context->getRow(0)[2]);
}
} // namespace GsViewDrawingTests
