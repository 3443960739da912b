// A saved drawing's entity that draws a legacy polyline with arcs and a width plots its thin
// curve: the graphics kept for a saved drawing hold no wide outline.
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/GePoly/GePoly3d.h"
#include "testkit/RunProgram.h"
#include "testkit/TempFolderTest.h"
#include "host/AcDbEntity.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/DxfFiler.h"
#include "host/RxObject.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace LegacyPolylinePlotTests
{
// A line, a half circle over (40, 0) to (80, 0) and a line, drawn 4 wide in red.
class CTestPoliLuk : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CTestPoliLuk)
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        AcDbEntity::dxfOutFields(filer);
        // The fields hold a subclass marker and no geometry, so a program that lacks this class
        // can show the entity just from the graphics saved with it.
        return filer->writeString(100, L"CTestPoliLuk");
    }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override
    {
        s3poly::ClGePolyline3d p;
        p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0)));
        p.AppendSegment(AcGeCircArc3d(AcGePoint3d(40, 0, 0), AcGePoint3d(60, 20, 0), AcGePoint3d(80, 0, 0)));
        p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(80, 0, 0), AcGePoint3d(100, 0, 0)));
        // Traits apply to what is drawn after them, so the colour has to be set before the
        // polyline is drawn.
        wd->subEntityTraits().setColor(1);
        p.WorldDrawWithWidth(wd, 4.0, 1);
        return true;
    }
};
ACRX_DXF_DEFINE_MEMBERS(CTestPoliLuk, AcDbEntity, 0, L"STVTESTPOLILUK", L"Stavrix7")

namespace
{
class LegacyPolylinePlotTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        m_staraTol = gLegacyTol;
        SetUpLegacyTol();
        // The class must be registered before an entity of it is created and saved. TearDown
        // undoes the steps in reverse, removing the class before the temporary folder goes.
        CTestPoliLuk::rxInit();
    }
    void TearDown() override
    {
        deleteAcRxClass(CTestPoliLuk::desc());
        gLegacyTol = m_staraTol;
        CTempFolderTest::TearDown();
    }
    AcGeTol m_staraTol;
};

TEST_F(LegacyPolylinePlotTest, TheSavedDrawingPlotsTheThinCurveWithItsArc)
{
    {
        // The inner block ends the database's life before the plotting program opens the file.
        AcDbDatabase db;
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        auto* entity = new CTestPoliLuk;
        AcDbObjectId id;
        // From here the database owns the entity, so it is closed and not deleted.
        model->appendAcDbEntity(id, entity);
        entity->close();
        model->close();
        std::wstring why;
        ASSERT_EQ(Acad::eOk, db.dxfOut(os::Utf8ToWide(Path("luk.dxf")).c_str(), &why)) << os::WideToUtf8(why);
    }
    // The window is 120 by 80 units, which the pixel formula below relies on.
    WriteFile(Path("plot.scr"), "PLOT p.png -10,-10 110,70\n");
    int status = -1;
    // The plot runs in a separate process, inside the temporary folder so that the relative names
    // resolve. Error output is merged in, to appear in the message if the plot fails.
    const std::string out = RunProgram("cd " + Path("") + " && " + std::string(STV_BIN_DIR) +
                                           "/cadhost --open luk.dxf plot.scr 2>&1",
                                       status);
    ASSERT_NE(std::string::npos, out.find("Drawing plotted: p.png")) << out;

    cairo_surface_t* png = cairo_image_surface_create_from_png(Path("p.png").c_str());
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(png));
    // Cairo asks for a flush before the pixels are read directly.
    cairo_surface_flush(png);
    // Whether a red pixel lies within two pixels of the point (15 pixels a unit, 100 of margin).
    auto red = [&](double x, double y)
    {
        // Image rows run downwards, so y is measured from the window's top at 70: (60, 20) becomes
        // pixel (1150, 850).
        const int cx = (int)std::lround(100 + (x + 10) * 15), cy = (int)std::lround(100 + (70 - y) * 15);
        for (int py = cy - 2; py <= cy + 2; ++py)
            for (int px = cx - 2; px <= cx + 2; ++px)
            {
                // Rows are stepped by the stride, which may be larger than the width times four.
                const unsigned char* row =
                    cairo_image_surface_get_data(png) + (size_t)py * cairo_image_surface_get_stride(png);
                const uint32_t c = ((const uint32_t*)row)[px] & 0xFFFFFF;
                // The limits let slightly blended edge pixels pass as red, while white fails on
                // its green part.
                if ((c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x60) return true;
            }
        return false;
    };
    // The offset of a point at 45 degrees on the radius 20 arc, about 14.14; red there shows the
    // arc is curved and not drawn as two chords through its top.
    const double r = std::sqrt(0.5) * 20;
    EXPECT_TRUE(red(20, 0));
    EXPECT_TRUE(red(60, 20));
    EXPECT_TRUE(red(60 - r, r));
    EXPECT_TRUE(red(90, 0));
    // Not the 4 wide outline, nor a chord.
    EXPECT_FALSE(red(60, 18));
    // A 4 wide outline would reach 2 units to each side. 1.6 units is 24 pixels from the curve,
    // inside such an outline but well clear of the two pixel search.
    EXPECT_FALSE(red(20, 1.6));
    EXPECT_FALSE(red(60, 0));
    cairo_surface_destroy(png);
}
} // namespace
} // namespace LegacyPolylinePlotTests
