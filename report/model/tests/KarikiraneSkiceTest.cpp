/*
 * Checks a bar sketch and a mesh sketch on both of their outputs, a small pixel surface and the
 * model space of a drawing. Both tests follow the same order of load, Layout at a column width,
 * then drawing, since the height stays 0 until Layout has run. Pixel checks count colours read
 * back from the surface; model space checks open the listed entities and look at type, colour and
 * position.
 */
#include "report/KarikiranaMreza.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "testkit/CrtezFixture.h"
#include "testkit/DokumentFixture.h"
#include "classlib/CRect.h"
#include "entitystore/PlanSecenjaOplate.h"
#include "entitystore/TablaIsecenaNaParcad.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "host/AcDbMText.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiTextStyle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr COLORREF kBela = RGB(255, 255, 255);
constexpr COLORREF kCrvena = RGB(255, 0, 0);

// A white surface of 100 x 100 pixels.
struct SPovrsina
{
    SPovrsina()
    {
        dc.Attach(gfx::CreateSurfaceDC(100, 100));
        // The fill gives the pixel checks a known ground: a pixel that differs from kBela
        // afterwards was drawn by the sketch.
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 100; ++y)
                dc.SetPixel(x, y, kBela);
    }
    CDC dc;
};
// The entities of model space, as the drawing fixture lists them.
struct SModel : CrtezFixture
{
    using CrtezFixture::ModelSpace;
};
} // namespace

class KarikiraneSkiceTest : public DokumentFixture
{
};

TEST_F(KarikiraneSkiceTest, BarSketchKeepsItsLoadAndIsDrawnInsideItsCell)
{
    ClKarikiranaSipka s;
    // With nothing loaded Layout answers 0 and the height stays 0; the same call after
    // SetSampleShape answers 1.
    EXPECT_EQ(s.Layout(nullptr, 100, 1, nullptr, 1, 0, 0, 1, 1, 0, 0), 0);
    EXPECT_EQ(s.GetHeight(), 0);
    // An empty geometry does not count as a load.
    s.SetGeometry(CGeometrijaSipke(), 0);
    EXPECT_FALSE(s.IsLoaded());
    s.SetSampleShape();
    EXPECT_EQ(s.GetHeight(), 0);
    EXPECT_EQ(s.Layout(nullptr, 100, 1, nullptr, 1, 0, 0, 1, 1, 0, 0), 1);
    // The height of the frame, at the scale of the 100 wide column.
    const double visina = std::fabs(s.GetFrame().endPoint().y - s.GetFrame().startPoint().y) / 20;
    EXPECT_GT(visina, 0);
    EXPECT_DOUBLE_EQ(s.GetHeight(), visina);
    EXPECT_DOUBLE_EQ(s.GetWidth(), 100);
    // Copied after Layout, so the copy must carry the height without a Layout of its own.
    const ClKarikiranaSipka kopija = s;
    EXPECT_DOUBLE_EQ(kopija.GetHeight(), visina);

    SPovrsina p;
    // The shape in the bar colour inside the cell, no ink outside it.
    const CRect r(10, 10, 90, 50);
    s.DrawInRect(&p.dc, r, kCrvena, 0, 0, 1, 1);
    int crvenih = 0, izvan = 0;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y)
        {
            const COLORREF c = p.dc.GetPixel(x, y);
            // The right and bottom edges count as inside here, so ink on x = 90 or y = 50 is still
            // accepted.
            if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom)
                crvenih += c == kCrvena;
            else
                izvan += c != kBela;
        }
    EXPECT_GT(crvenih, 40);
    EXPECT_EQ(izvan, 0);

    AcGiTextStyle stil;
    s.DrawToModelSpace(stil, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)), AcDbObjectId(),
                       AcDbObjectId(), 5, 7, 7);
    // Counted before the unloaded sketch draws, so that the list taken afterwards shows whether it
    // added anything.
    const size_t napisano = SModel::ModelSpace(m_db).size();
    ClKarikiranaSipka().DrawToModelSpace(stil, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)),
                                         AcDbObjectId(), AcDbObjectId(), 5, 7, 7);
    // The shape in the bar colour across the cell's width, its labels beside it; the unloaded
    // sketch adds nothing.
    const std::vector<AcDbObjectId> ids = SModel::ModelSpace(m_db);
    ASSERT_EQ(napisano, ids.size());
    int polilinija = 0, tekstova = 0;
    for (const AcDbObjectId& id : ids)
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForRead), Acad::eOk);
        if (auto* p = AcDbPolyline::cast(e))
        {
            ++polilinija;
            EXPECT_EQ(p->colorIndex(), 5);
            for (unsigned i = 0; i < p->numVerts(); ++i)
            {
                AcGePoint3d v;
                p->getPointAt(i, v);
                // The cell runs from x = 0 to x = 5 along the segment given above; 1e-9 allows for
                // rounding at its ends.
                EXPECT_GE(v.x, -1e-9);
                EXPECT_LE(v.x, 5 + 1e-9);
            }
        }
        tekstova += AcDbMText::cast(e) != nullptr;
        e->close();
    }
    EXPECT_EQ(polilinija, 1);
    EXPECT_GT(tekstova, 0);
}

TEST_F(KarikiraneSkiceTest, MeshSketchKeepsItsSheetAndSetsTheRectangleBottom)
{
    SPlanSecenjaMreze plan;
    plan.dB = 2.15;
    plan.dL = 6;
    CKarikiranaMreza m;
    m.SetFromCutSheet(plan, CTablaIsecenaNaParcad());
    EXPECT_EQ(m.GetHeight(), 0);
    m.Layout(nullptr, 200, 0.002, nullptr, 0, 2);
    const double visina = m.GetHeight();
    EXPECT_GT(visina, 0);
    EXPECT_EQ(m.m_dSirinaTable, 2.15);
    EXPECT_EQ(m.GetBrojDecimala(), 2);

    // The sheet's outline crosses the middle of the rectangle, which has the sketch's proportion.
    SPovrsina p;
    CRect r(0, 0, 50, 99);
    m.DrawInRect(nullptr, &p.dc, r, kCrvena, 0, 0, 0, 1, 1, 1);
    // DrawInRect moves the bottom of the caller's rectangle, 99 before the call. The width 50 is a
    // quarter of the 200 wide column, so a height of 70, for example, would give 17.5, cut to 17.
    EXPECT_EQ(r.bottom, (long)(50 * visina / 200));
    int crvenih = 0;
    // A pixel column away from both side edges meets just the horizontal edges, one pixel each.
    for (int y = 0; y < r.bottom; ++y)
        crvenih += p.dc.GetPixel(15, y) == kCrvena;
    EXPECT_EQ(crvenih, 2) << "the top and the bottom edge";
    EXPECT_EQ(p.dc.GetPixel(15, r.bottom + 5), kBela);

    AcGiTextStyle stil;
    m.DrawMeshSketchToModelSpace(stil, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 0)),
                                 AcDbObjectId(), AcDbObjectId(), AcDbObjectId(), 100, 100, 7, 7);
    // A sheet without pieces: its outline and the count.
    const std::vector<AcDbObjectId> ids = SModel::ModelSpace(m_db);
    // The count has to hold before ids[0] and ids[1] are read; the outline is written before the
    // text.
    ASSERT_EQ(ids.size(), 2u);
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, ids[0], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(AcDbPolyline::cast(e));
    EXPECT_EQ(e->colorIndex(), 100);
    e->close();
    ASSERT_EQ(acdbOpenAcDbEntity(e, ids[1], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(AcDbMText::cast(e));
    e->close();
}
