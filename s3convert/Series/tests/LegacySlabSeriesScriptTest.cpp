// A drawing of the older generation with one slab series, edited by the host program without
// converting it: a grip of the series moved, the drawing saved and opened again, the series
// found and plotted at its new place.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "testkit/SkriptaHosta.h"
#include "os/CodePage.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/DxfDrawingReader.h"
#include "host/HostAppServices.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace LegacySlabSeriesScriptTests
{
namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

ClGePolyline3d Linije(std::initializer_list<AcGePoint3d> tacke)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& t : tacke)
        p.AppendPoint(t);
    return p;
}

// Bars of 300 across a distribution segment of 500 along x, the representative bar in the
// middle, crossing it at its middle.
class CSerija : public ClSerijaUPloci
{
public:
    CSerija()
    {
        m_vRefSmer = AcGeVector3d(1, 0, 0);
        m_dParamPresekaSred = 0.5;
        m_dParamReprezenta = 0.5;
        SetUgao(kPi / 2);
        SetLinijaRaspodele(Linije({{0, 0, 0}, {500, 0, 0}}));
    }
};

class LegacySlabSeriesScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        const char* bez = std::getenv("STV_LEGACY_NO_CONVERT");
        if (bez) m_bez = bez;
        setenv("STV_LEGACY_NO_CONVERT", "1", 1);
    }
    void TearDown() override
    {
        m_bez ? setenv("STV_LEGACY_NO_CONVERT", m_bez->c_str(), 1) : unsetenv("STV_LEGACY_NO_CONVERT");
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
    }

    AcDbDatabase* m_pStari = nullptr;
    std::optional<std::string> m_bez;
};

// The legacy root, its formwork, position 5 of a straight bar of 300 and its slab series.
void NapisiCrtez(AcDbDatabase& db)
{
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    ASSERT_EQ(Acad::eOk, ClS3App::EnsureLegacyData(&db));
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, false, &db));
    const AcDbObjectId idOplate = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
    o->close();
    ClOplata* oplata = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, idOplate, AcDb::kForWrite));
    auto* p = new ClPozicijaSipke;
    p->SetGeometry(Linije({{0, 0, 0}, {300, 0, 0}}));
    p->SetRedniBroj(5);
    ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
    oplata->close();
    auto* s = new CSerija;
    ASSERT_EQ(Acad::eOk, p->GetChildrenArray(ClSerija::desc())->AppendEntity(s));
    s->close();
    p->close();
}

// The relative place of the representative bar of the drawing's slab series; -1 when it has
// none.
double Reprezent(const std::string& putanja)
{
    AcDbDatabase db(false);
    std::wstring zasto;
    if (DxfDrawingReader(db).readFile(os::Utf8ToWide(putanja).c_str(), &zasto) != Acad::eOk) return -1;
    AcDbBlockTable* blokovi = nullptr;
    db.getBlockTable(blokovi, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blokovi->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    double t = -1;
    for (; !it->done(); it->step())
    {
        AcDbEntity* e = nullptr;
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        if (const auto* s = ClSerijaUPloci::cast(e)) t = s->GetParamReprezenta();
        e->close();
    }
    delete it;
    model->close();
    return t;
}

// Whether the plot (the window -50,-200 to 550,200: 3 pixels a unit, 100 of margin) has a
// drawn pixel within two pixels of the point.
bool Nacrtano(const std::string& png, double x, double y)
{
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    const int cx = (int)std::lround(100 + (x + 50) * 3), cy = (int)std::lround(100 + (200 - y) * 3);
    bool ima = false;
    for (int py = cy - 2; py <= cy + 2 && !ima; ++py)
        for (int px = cx - 2; px <= cx + 2 && !ima; ++px)
        {
            const unsigned char* red =
                cairo_image_surface_get_data(s) + (size_t)py * cairo_image_surface_get_stride(s);
            ima = (((const uint32_t*)red)[px] & 0xFFFFFF) != 0xFFFFFF;
        }
    cairo_surface_destroy(s);
    return ima;
}
} // namespace

// Grip 2 (the representative bar's start) moved 150 along the segment of 500: the bar from the
// middle to 0.8, in the saved drawing and in its plot; the line that names no entity is refused.
TEST_F(LegacySlabSeriesScriptTest, AGripMovedSavedAndOpenedAgain)
{
    CScratchFolder folder;
    {
        AcDbDatabase db;
        NapisiCrtez(db);
        std::wstring zasto;
        ASSERT_EQ(Acad::eOk, db.dxfOut((folder.Path() / "legacy-slab.dxf").wstring().c_str(), &zasto))
            << os::WideToUtf8(zasto);
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
    }
    EXPECT_NEAR(0.5, Reprezent((folder.Path() / "legacy-slab.dxf").string()), 1e-9);
    int kod = -1;
    const std::string out =
        PokreniSkriptuHosta(folder, "s3convert/Series/tests/scripts/legacy-slab-grip.scr", kod);
    EXPECT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Cannot move a grip: none is no entity of model space\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Grip 2 of last:DXFSERIJAUPLOCI moved.\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing opened: moved.dxf\n")) << out;
    EXPECT_EQ(std::string::npos, out.find("Konverzija")) << "the drawing is not converted\n" << out;
    EXPECT_NEAR(0.8, Reprezent((folder.Path() / "moved.dxf").string()), 1e-9);
    const std::string pre = (folder.Path() / "before.png").string(),
                      posle = (folder.Path() / "after.png").string();
    EXPECT_TRUE(Nacrtano(pre, 250, 100));
    EXPECT_FALSE(Nacrtano(pre, 400, 100));
    EXPECT_TRUE(Nacrtano(posle, 400, 100));
    EXPECT_FALSE(Nacrtano(posle, 250, 100));
    // The distribution segment stays where it was.
    EXPECT_TRUE(Nacrtano(posle, 100, 0));
}
} // namespace LegacySlabSeriesScriptTests
