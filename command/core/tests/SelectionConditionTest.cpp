/*
 * Checks that a selection condition builds the right filter and prompts, and that a selection run
 * on it yields the expected drawing entities. The fixture fills a drawing with a bar, its
 * dimension and specifier, and three host entities. Izabrani then runs a condition through the
 * selection iterator and collects the ids in order. Keyboard answers are queued before the
 * selections that consume them, one answer to each selection. The UCS is host state shared between
 * tests, so it is put back at the end of each one.
 */
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "testkit/ArmaturaFixture.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGePoint2d.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SelectionConditionTests
{
namespace
{
// The drawing holds a bar, a dimension and a specifier on it, and the host's line
// (0,0)-(100,0), circle about (200,0) of radius 20 and a polyline (0,50)-(100,50).
class SelectionConditionTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first: the bar is added to the m_poli it provides, and the
        // dimension and the specifier both refer to the bar.
        ArmaturaFixture::SetUp();
        m_sipka = U(m_poli, 0, new CSipka);
        m_kota = Kota(Sipka, m_sipka);
        m_spec = Spec(m_sipka, 0);
        // The drawings of the dimension and the specifier stay clear of the host's entities.
        for (const CId& id : {m_kota, m_spec})
        {
            CBaseManager mgr(&m_db);
            S4Entity* k = mgr.getentW(id);
            ASSERT_TRUE(k);
            // A point reflection through (0,-500) sends (x, y) to (-x, -1000 - y), so (10, 20)
            // lands on (-10, -1020), far below the host entities at y = -20 to 50. Without it an
            // aperture or a fence could also pick up the dimension or the specifier.
            k->transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, -500, 0)));
            mgr.closeent(k);
        }
        auto* polilinija = new AcDbPolyline;
        polilinija->addVertexAt(0, AcGePoint2d(0, 50));
        polilinija->addVertexAt(1, AcGePoint2d(100, 50));
        m_linija = DodajHost(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
        m_krug = DodajHost(new AcDbCircle(AcGePoint3d(200, 0, 0), AcGeVector3d(0, 0, 1), 20));
        m_polilinija = DodajHost(polilinija);
    }
    void TearDown() override
    {
        // The aperture test ends with a rotated UCS; left in place, it would shift the coordinates
        // of whatever test runs next.
        host::SetUcsMatrix(AcGeMatrix3d());
        ArmaturaFixture::TearDown();
    }

    // Appends the entity to model space and returns its id. The block table is closed as soon as
    // the model space record is open, then the entity and the record are closed, so that later
    // selections can open them. After a successful append the database owns the entity, and the
    // caller must not delete it.
    CId DodajHost(AcDbEntity* e)
    {
        AcDbBlockTable* blokovi = nullptr;
        m_db.getBlockTable(blokovi, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blokovi->close();
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, model->appendAcDbEntity(id, e));
        e->close();
        model->close();
        return id;
    }

    // What the condition's selection yields, in order; every set is freed after.
    static std::vector<CId> Izabrani(const ASelectionCondition& uslov)
    {
        std::vector<CId> ids;
        {
            // The iterator lives in its own block so that it is destroyed before the count of open
            // selection sets is taken; counted inside the block, its own set could still be open.
            CSelectionSetIterator it(uslov);
            for (; !it.IsDone(); it.Next())
                ids.push_back(it);
            // Past the last entity the iterator converts to a null id, not to the last one it
            // gave.
            EXPECT_TRUE(static_cast<CId>(it).IsNull());
        }
        EXPECT_EQ(0, host::OpenSelectionSets());
        return ids;
    }

    CId m_sipka, m_kota, m_spec, m_linija, m_krug, m_polilinija;
};

std::vector<std::wstring> Imena(const resbuf* filter)
{
    // Each node becomes its type code, a space and its string, so a LINE entry reads "5020 LINE".
    // The string member is read from every node, so the chain may hold string groups alone.
    std::vector<std::wstring> imena;
    for (const resbuf* rb = filter; rb; rb = rb->rbnext)
        imena.push_back(std::to_wstring(rb->restype) + L" " + rb->resval.rstring);
    return imena;
}

TEST_F(SelectionConditionTest, EachConditionFiltersOnItsNamesInOrderAndShowsItsPrompts)
{
    // The names are compared as a sequence, so changing their order in a condition fails the row
    // just as a missing name does.
    const struct
    {
        const char* ime;
        std::unique_ptr<ASelectionCondition> uslov;
        std::vector<std::wstring> imena;
        const wchar_t* selektovanje;
        const wchar_t* deselektovanje;
    } slucajevi[] = {
        {"entities",
         std::make_unique<CSelectionConditionS4Entity>(),
         {L"S4SIPKA", L"S4REPREZENT", L"S4KOTA", L"S4SPECIFIKATOR", L"S4KONSTSERIJAOSNOVA",
          L"S4KONSTSERIJAPODUZNIPRESEK", L"S4KONSTSERIJAPOPRECNIPRESEK", L"S4PROMSERIJAOSNOVA",
          L"S4PROMSERIJAPODUZNIPRESEK", L"S4PROMSERIJAPOPRECNIPRESEK", L"S4POPRECNIPRESEK", L"S4MREZA",
          L"S4MREZAUPRESEKU", L"S4SIMBOLPRESEKAIZVORISTE", L"S4SIMBOLPRESEKAODREDISTE", L"S4MONTARM",
          L"S4ISPRAVNOSTTABLICE", L"S6OBLASTZABAMTEC"},
         L"Selektovanje objekata: ",
         L"Deselektovanje objekata: "},
        {"instances",
         std::make_unique<CSelectionConditionS4Instanca>(),
         {L"S4SIPKA", L"S4REPREZENT", L"S4KONSTSERIJAOSNOVA", L"S4KONSTSERIJAPODUZNIPRESEK",
          L"S4KONSTSERIJAPOPRECNIPRESEK", L"S4PROMSERIJAOSNOVA", L"S4PROMSERIJAPODUZNIPRESEK",
          L"S4PROMSERIJAPOPRECNIPRESEK", L"S4POPRECNIPRESEK", L"S4MREZA", L"S4MREZAUPRESEKU"},
         L"Selektovanje objekata: ",
         L"Deselektovanje objekata: "},
        {"lines",
         std::make_unique<CSelectionConditionLinePolyline>(),
         {L"LINE", L"LWPOLYLINE"},
         L"Selektovanje objekata: ",
         L"Deselektovanje objekata: "},
        {"meshes",
         std::make_unique<CSelectionConditionAMreza>(),
         {L"S4MREZA"},
         L"Selektovanje mreze: ",
         L"Deselektovanje mreze: "},
        {"series",
         std::make_unique<CSelectionConditionKSO>(),
         {L"S4KONSTSERIJAOSNOVA"},
         L"Selektovanje konstantne serije u osnovi: ",
         L"Deselektovanje konstantne serije u osnovi: "},
        {"bars",
         std::make_unique<CSelectionConditionSipka>(),
         {L"S4SIPKA"},
         L"Selektovanje sipke: ",
         L"Deselektovanje sipke: "},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Even a single name is wrapped in the or-group: the bars row expects "-4 <or", "5020
        // S4SIPKA", "-4 or>".
        std::vector<std::wstring> ocekivano{L"-4 <or"};
        for (const std::wstring& ime : s.imena)
            ocekivano.push_back(L"5020 " + ime);
        ocekivano.push_back(L"-4 or>");
        EXPECT_EQ(ocekivano, Imena(s.uslov->Filter()));
        EXPECT_EQ(CString(L"_:$"), s.uslov->SelectionString());
        // With this selection string the first point argument is no point but an array of two
        // prompts, the one for selecting first and the one for deselecting second.
        const auto* poruke = static_cast<const wchar_t* const*>(s.uslov->Point1());
        EXPECT_STREQ(s.selektovanje, poruke[0]);
        EXPECT_STREQ(s.deselektovanje, poruke[1]);
        EXPECT_FALSE(s.uslov->Point2());
    }
}

TEST_F(SelectionConditionTest, ASelectionYieldsWhatItsFilterLetsThrough)
{
    // All six kinds are offered to the first three selections, so the differences between their
    // results come from the filters alone.
    const wchar_t* sve =
        L"select all:S4SIPKA all:S4KOTA all:S4SPECIFIKATOR all:LINE all:CIRCLE all:LWPOLYLINE";
    Answer({sve, sve, sve, L"select all:CIRCLE", L"esc"});
    EXPECT_EQ((std::vector<CId>{m_sipka, m_kota, m_spec}), Izabrani(CSelectionConditionS4Entity()));
    // The dimension and the specifier drop out because S4KOTA and S4SPECIFIKATOR are not among the
    // names of this condition.
    EXPECT_EQ((std::vector<CId>{m_sipka}), Izabrani(CSelectionConditionS4Instanca()));
    EXPECT_EQ((std::vector<CId>{m_linija, m_polilinija}), Izabrani(CSelectionConditionLinePolyline()));
    EXPECT_EQ(std::vector<CId>{}, Izabrani(CSelectionConditionLinePolyline())); // nothing passes
    EXPECT_EQ(std::vector<CId>{}, Izabrani(CSelectionConditionS4Entity()));     // cancelled
    EXPECT_EQ(0u, Output().find(L"Selektovanje objekata: "));
}

// Points come in the world and select the same entities whatever UCS is current.
TEST_F(SelectionConditionTest, ApertureAndFencePointsAreWorldPoints)
{
    const AcGeMatrix3d okrenut =
        AcGeMatrix3d::rotation(M_PI / 6, AcGeVector3d(0, 0, 1), AcGePoint3d(7, -3, 0));
    // With the identity, UCS and world coordinates are equal and a forgotten conversion would go
    // unnoticed; the second pass, turned 30 degrees about (7,-3), exposes it.
    for (const AcGeMatrix3d& ucs : {AcGeMatrix3d(), okrenut})
    {
        host::SetUcsMatrix(ucs);
        // The point is 2 above the line, and the next one is 1 outside the circle, since 21 - 20 =
        // 1; both are near enough to hit. The third is about 36 from the nearest entity and hits
        // nothing.
        EXPECT_EQ(std::vector<CId>{m_linija}, Izabrani(CSelectionConditionAperture(AcGePoint3d(50, 2, 0))));
        EXPECT_EQ(std::vector<CId>{m_krug}, Izabrani(CSelectionConditionAperture(AcGePoint3d(200, -21, 0))));
        EXPECT_EQ(std::vector<CId>{}, Izabrani(CSelectionConditionAperture(AcGePoint3d(150, 25, 0))));
        EXPECT_EQ((std::vector<CId>{m_linija, m_polilinija}),
                  Izabrani(CSelectionConditionFence(AcGePoint3d(50, -10, 0), AcGePoint3d(50, 60, 0))));
        // The fence cuts the circle twice, at x = 180 and x = 220, yet its id is expected once.
        EXPECT_EQ(std::vector<CId>{m_krug},
                  Izabrani(CSelectionConditionFence(AcGePoint3d(150, 0, 0), AcGePoint3d(250, 0, 0))));

        // The condition holds the points in the UCS: the fence there and back.
        const CSelectionConditionAperture otvor(AcGePoint3d(50, 2, 0));
        // The aperture hands over three plain doubles, while the fence hands over a chain of point
        // nodes, so each needs its own cast.
        const auto* u = static_cast<const double*>(otvor.Point1());
        EXPECT_TRUE(host::UcsToWorld(AcGePoint3d(u[0], u[1], u[2])).isEqualTo(AcGePoint3d(50, 2, 0)));
        const CSelectionConditionFence ograda(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0));
        std::vector<AcGePoint3d> tacke;
        for (auto* rb = static_cast<const resbuf*>(ograda.Point1()); rb; rb = rb->rbnext)
        {
            EXPECT_EQ(RT3DPOINT, rb->restype);
            tacke.push_back(host::UcsToWorld(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], 0)));
        }
        // Stops the test here if the count is wrong, because the next lines index the points
        // directly.
        ASSERT_EQ(3u, tacke.size());
        EXPECT_TRUE(tacke[0].isEqualTo(AcGePoint3d(1, 2, 0)) && tacke[2].isEqualTo(tacke[0]));
        EXPECT_TRUE(tacke[1].isEqualTo(AcGePoint3d(3, 4, 0)));
        EXPECT_FALSE(otvor.Filter() || ograda.Filter() || otvor.Point2() || ograda.Point2());
    }
}
} // namespace

} // namespace SelectionConditionTests
