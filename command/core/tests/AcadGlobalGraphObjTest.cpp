#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/CrtanjeLanca.h"
#include "host/ge/AcGeCircArc3d.h"
#include "testkit/CrtezFixture.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbCircle.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "host/DxfDrawingWriter.h"

#include <cmath>
#include <string>

namespace AcadGlobalGraphObjTests
{
namespace
{
class AcadGlobalGraphObjTest : public CrtezFixture
{
protected:
    // The DXF type names of model space, erased entities left out.
    std::vector<std::wstring> Types()
    {
        std::vector<std::wstring> types;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
            if (!id.isErased()) types.push_back(DxfDrawingWriter::typeName(id.object()));
        return types;
    }
    // A layer "A", current, locked or not.
    void CurrentLayer(bool locked)
    {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(Acad::eOk, m_db->getLayerTable(layers, AcDb::kForWrite));
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(L"A");
        layer->setIsLocked(locked);
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, layers->add(id, layer));
        layer->close();
        layers->close();
        ASSERT_EQ(Acad::eOk, m_db->setClayer(id));
    }
    static CPoliLinija3d DvaSegmentaILuk()
    {
        CPoliLinija3d p;
        int err = 0;
        p.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        p.DodajSegment(CDuz(CTacka(10, 0, 0), CTacka(10, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        p.DodajSegment(CLuk(CTacka(10, 10, 0), CTacka(5, 15, 0), CTacka(0, 10, 0), err), TPL_KRAJ, 0,
                       CToler::gDefltTol);
        return p;
    }
};

TEST_F(AcadGlobalGraphObjTest, APolylineGivesOneEntityPerSegmentAndTheLastGoesFirst)
{
    const size_t before = Types().size();
    CAcadGlobalGraphObj graph;
    graph.AddPoliLiniju3d(DvaSegmentaILuk());
    std::vector<std::wstring> types = Types();
    ASSERT_EQ(before + 3, types.size());
    EXPECT_EQ((std::vector<std::wstring>{L"LINE", L"LINE", L"ARC"}),
              std::vector<std::wstring>(types.end() - 3, types.end()));
    graph.RemoveLast();
    types = Types();
    EXPECT_EQ((std::vector<std::wstring>{L"LINE", L"LINE"}),
              std::vector<std::wstring>(types.end() - 2, types.end()));
    graph.RemoveAll();
    EXPECT_EQ(before, Types().size());
    graph.RemoveLast(); // an empty list
}

// The entities on the user's locked layer are erased and the layer stays locked.
TEST_F(AcadGlobalGraphObjTest, ErasingKeepsALockedLayerLocked)
{
    const size_t before = Types().size();
    CurrentLayer(false);
    CAcadGlobalGraphObj graph;
    graph.AddLine(CDuz(CTacka(0, 0, 0), CTacka(1, 0, 0)));
    graph.AddCircle(CTacka(0, 0, 0), 2, CVektor(0, 0, 1));
    EXPECT_FALSE(graph.AddText(CTacka(0, 0, 0), L"t", 1, 0, AcDbObjectId()).isNull());
    AcDbLayerTable* layers = nullptr;
    m_db->getLayerTable(layers, AcDb::kForRead);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(Acad::eOk, layers->getAt(L"A", layer, AcDb::kForWrite));
    layers->close();
    layer->setIsLocked(true);
    layer->close();

    graph.RemoveAll();
    EXPECT_EQ(before, Types().size());
    EXPECT_TRUE(m_db->isLayerLocked(L"A"));
    EXPECT_FALSE(m_db->isLayerLocked(L"0"));
}

TEST_F(AcadGlobalGraphObjTest, TheDestructorErasesWhatIsLeftAndSkipsWhatTheUserErased)
{
    const size_t before = Types().size();
    {
        CAcadGlobalGraphObj graph;
        graph.AddLine(CDuz(CTacka(0, 0, 0), CTacka(1, 0, 0)));
        graph.AddLine(CDuz(CTacka(0, 1, 0), CTacka(1, 1, 0)));
        std::vector<AcDbObjectId> ids = ModelSpace(*m_db);
        AcDbEntity* first = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(first, ids[ids.size() - 2], AcDb::kForWrite));
        first->erase();
        first->close();
        EXPECT_EQ(before + 1, Types().size());
    }
    EXPECT_EQ(before, Types().size());
}

TEST_F(AcadGlobalGraphObjTest, AWholePolylineMustBePlanar)
{
    const size_t before = Types().size();
    CAcadGlobalGraphObj graph;
    CPoliLinija3d prostorna;
    prostorna.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    prostorna.DodajSegment(CDuz(CTacka(10, 0, 0), CTacka(10, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    prostorna.DodajSegment(CDuz(CTacka(10, 10, 0), CTacka(10, 10, 10)), TPL_KRAJ, 0, CToler::gDefltTol);
    EXPECT_TRUE(graph.AddPolilinija3d_komplet(prostorna, 0.5).isNull());
    EXPECT_EQ(before, Types().size());

    const AcDbObjectId id = graph.AddPolilinija3d_komplet(DvaSegmentaILuk(), 0.5);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(before + 1, Types().size());
    AcDbPolyline* poly = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(poly, id, AcDb::kForRead));
    EXPECT_EQ(3, poly->colorIndex());
    ASSERT_EQ(4u, poly->numVerts());
    for (unsigned i = 0; i < poly->numVerts(); ++i)
    {
        double start = 0, end = 0;
        poly->getWidthsAt(i, start, end);
        EXPECT_EQ(0.5, start);
        EXPECT_EQ(0.5, end);
    }
    EXPECT_EQ(AcDbPolyline::kArc, poly->segType(2));
    poly->close();
}

TEST_F(AcadGlobalGraphObjTest, CirclesAndTextsAreSavedAndReadBack)
{
    CAcadGlobalGraphObj graph;
    const CVektor nagnuta(0, 1, 1);
    graph.AddCircle(CTacka(1, 2, 3), 2.5, nagnuta);
    AcDbTextStyleTable* styles = nullptr;
    m_db->getTextStyleTable(styles, AcDb::kForRead);
    AcDbObjectId standard;
    ASSERT_EQ(Acad::eOk, styles->getAt(L"STANDARD", standard));
    styles->close();
    ASSERT_FALSE(graph.AddText(CTacka(4, 5, 0), L"Poz 1\nred", 0.25, 0.5, standard).isNull());

    std::unique_ptr<AcDbDatabase> read = SavedAndRead();
    std::vector<AcDbObjectId> ids = ModelSpace(*read);
    ASSERT_GE(ids.size(), 2u);
    AcDbCircle* circle = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(circle, ids[ids.size() - 2], AcDb::kForRead));
    EXPECT_TRUE(circle->center().isEqualTo(AcGePoint3d(1, 2, 3)));
    EXPECT_NEAR(2.5, circle->radius(), 1e-12);
    EXPECT_TRUE(circle->normal().isEqualTo(AcGeVector3d(0, 1, 1).normal()));
    circle->close();
    AcDbText* text = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(text, ids.back(), AcDb::kForRead));
    EXPECT_STREQ(L"Poz 1\nred", text->textString());
    EXPECT_TRUE(text->position().isEqualTo(AcGePoint3d(4, 5, 0)));
    EXPECT_NEAR(0.25, text->height(), 1e-12);
    EXPECT_NEAR(0.5, text->rotation(), 1e-12);
    AcDbTextStyleTable* readStyles = nullptr;
    read->getTextStyleTable(readStyles, AcDb::kForRead);
    AcDbObjectId readStandard;
    readStyles->getAt(L"STANDARD", readStandard);
    readStyles->close();
    EXPECT_EQ(readStandard, text->textStyle());
    text->close();
}
// A chain drawn from its current point: each line and arc shown as it is taken, a piece that
// does not meet the chain refused, and each step back taking the last piece and its entity.
TEST_F(AcadGlobalGraphObjTest, AChainShowsEachPieceAndStepsBackToItsFirstNode)
{
    CCrtanjeLanca c;
    c.m_tekuca = CTacka(0, 0, 0);
    EXPECT_FALSE(c.Nazad());
    ASSERT_TRUE(c.DodajDuz(CTacka(10, 0, 0)));
    EXPECT_TRUE(c.m_tekuca == CTacka(10, 0, 0));
    ASSERT_TRUE(
        c.DodajLuk(AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGePoint3d(15, 5, 0), AcGePoint3d(10, 10, 0))));
    EXPECT_TRUE(c.m_tekuca.IsEqual(CTacka(10, 10, 0), CToler::gDefltTol));
    EXPECT_EQ(2, c.m_lanac.BrojSegmenata());
    EXPECT_EQ((std::vector<std::wstring>{L"LINE", L"ARC"}), Types());
    // Away from both ends of the chain: refused, nothing shown.
    c.m_tekuca = CTacka(50, 50, 0);
    EXPECT_FALSE(c.DodajDuz(CTacka(60, 50, 0)));
    EXPECT_TRUE(c.m_tekuca == CTacka(50, 50, 0));
    EXPECT_EQ(2, c.m_lanac.BrojSegmenata());
    EXPECT_EQ(2u, Types().size());
    ASSERT_TRUE(c.Nazad());
    EXPECT_TRUE(c.m_tekuca.IsEqual(CTacka(10, 0, 0), CToler::gDefltTol));
    EXPECT_EQ((std::vector<std::wstring>{L"LINE"}), Types());
    ASSERT_TRUE(c.Nazad());
    EXPECT_TRUE(c.m_tekuca == CTacka(0, 0, 0));
    EXPECT_EQ(0, c.m_lanac.BrojSegmenata());
    EXPECT_TRUE(Types().empty());
    EXPECT_FALSE(c.Nazad());
}

} // namespace

} // namespace AcadGlobalGraphObjTests
