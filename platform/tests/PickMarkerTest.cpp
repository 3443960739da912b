// The single pick that reports the selection marker under it, the distance request, and the
// frozen flag of layers kept by DXF.
#include "host/Aced.h"
#include "host/AcDbEntity.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/EdInput.h"
#include "host/HostAppServices.h"
#include "host/ResBuf.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "testkit/DodajUModel.h"
#include "testkit/PromptFixture.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PickMarkerTests
{
namespace
{
// Two vertical lines, at x 0 under marker 8 and at x 10 under marker 16, then a long line along
// y 0 under marker 2 drawn after both.
class CDveLinije : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override
    {
        const struct
        {
            Adesk::LongPtr marker;
            AcGePoint3d a, b;
        } linije[] = {{8, {0, 0, 0}, {0, 20, 0}}, {16, {10, 0, 0}, {10, 20, 0}}, {2, {-5, 0, 0}, {15, 0, 0}}};
        for (const auto& l : linije)
        {
            wd->subEntityTraits().setSelectionMarker(l.marker);
            const AcGePoint3d tacke[2] = {l.a, l.b};
            wd->geometry().polyline(2, tacke);
        }
        return true;
    }
};

class PickMarkerTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        m_id = DodajUModel(m_db, new CDveLinije);
        ASSERT_FALSE(m_id.isNull());
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        PromptFixture::TearDown();
    }

    AcDbDatabase m_db;
    AcDbObjectId m_id;
};

// The marker of what the pick box at the point comes nearest; the later drawing on a tie.
TEST_F(PickMarkerTest, ASinglePickGivesTheEntityAndTheMarkerUnderIt)
{
    struct SSlucaj
    {
        const wchar_t* odgovor;
        int rc;
        int marker; // -1: no selection
    };
    const SSlucaj slucajevi[] = {
        {L"pick @1,10", RTNORM, 8},   {L"pick @-3,10", RTNORM, 8},  // at the pick box's edge
        {L"pick @9,10", RTNORM, 16},  {L"pick @0,0", RTNORM, 2},    // the line drawn last
        {L"pick @1,2", RTNORM, 8},    {L"pick @9,1.5", RTNORM, 16}, // the nearer of two in reach
        {L"pick @5,10", RTERROR, -1}, {L"pick @-3.5,10", RTERROR, -1},
        {L"enter", RTERROR, -1},      {L"esc", RTCAN, -1},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.odgovor);
        host::Input().Clear();
        host::ClearCommandLineOutput();
        Answer({c.odgovor});
        const wchar_t* prompti[2] = {L"\nTabla: ", L""};
        ads_name skup = {0, 0};
        ASSERT_EQ(c.rc, acedSSGet(L"_:S:$", prompti, nullptr, nullptr, skup));
        EXPECT_EQ(L"\nTabla: ", host::CommandLineOutput());
        if (c.rc != RTNORM) continue;
        int32_t n = 0;
        ASSERT_EQ(RTNORM, acedSSLength(skup, &n));
        ASSERT_EQ(1, n);
        ads_name ime = {0, 0};
        AcDbObjectId id;
        ASSERT_EQ(RTNORM, acedSSName(skup, 0, ime));
        ASSERT_EQ(Acad::eOk, acdbGetObjectId(id, ime));
        EXPECT_EQ(m_id, id);
        resbuf* lista = nullptr;
        ASSERT_EQ(RTNORM, acedSSNameX(&lista, skup, 0));
        ASSERT_TRUE(lista && lista->rbnext);
        EXPECT_EQ(RTSHORT, lista->restype);
        EXPECT_EQ(1, lista->resval.rint);
        EXPECT_EQ(RTLONG, lista->rbnext->restype);
        EXPECT_EQ(c.marker, lista->rbnext->resval.rlong);
        ASSERT_TRUE(lista->rbnext->rbnext);
        EXPECT_EQ(RTENAME, lista->rbnext->rbnext->restype);
        EXPECT_EQ(ime[0], lista->rbnext->rbnext->resval.rlname[0]);
        EXPECT_EQ(ime[1], lista->rbnext->rbnext->resval.rlname[1]);
        EXPECT_EQ(nullptr, lista->rbnext->rbnext->rbnext);
        acutRelRb(lista);
        EXPECT_EQ(RTERROR, acedSSNameX(&lista, skup, 1));
        EXPECT_EQ(RTNORM, acedSSFree(skup));
        EXPECT_EQ(RTERROR, acedSSNameX(&lista, skup, 0));
    }
    // A bigger pick box reaches farther; a selection of other modes has no pick marker.
    host::SetSystemVariableInt(L"PICKBOX", 5);
    Answer({L"pick @5,10"});
    const wchar_t* prompti[2] = {L"", L""};
    ads_name skup = {0, 0};
    ASSERT_EQ(RTNORM, acedSSGet(L"_:S:$", prompti, nullptr, nullptr, skup));
    resbuf* lista = nullptr;
    ASSERT_EQ(RTNORM, acedSSNameX(&lista, skup, 0));
    EXPECT_EQ(16, lista->rbnext->resval.rlong) << "both lines are 5 off: the later one";
    acutRelRb(lista);
    acedSSFree(skup);
    // A pick box that is not a number reaches as far as the default 3.
    for (const bool tacka : {false, true})
    {
        SCOPED_TRACE(tacka);
        if (tacka)
            host::SetSystemVariablePoint(L"PICKBOX", 5, 5, 0);
        else
            host::SetSystemVariable(L"PICKBOX", L"5");
        for (const wchar_t* odgovor : {L"pick @5,10", L"pick @-3,10"})
        {
            Answer({odgovor});
            const wchar_t* p[2] = {L"", L""};
            ads_name s = {0, 0};
            const int rc = acedSSGet(L"_:S:$", p, nullptr, nullptr, s);
            EXPECT_EQ(odgovor[6] == '5' ? RTERROR : RTNORM, rc) << odgovor;
            if (rc == RTNORM) acedSSFree(s);
            host::Input().Clear();
        }
    }
    host::SetSystemVariableInt(L"PICKBOX", 3);
    const double tacka[3] = {0, 10, 0};
    ASSERT_EQ(RTNORM, acedSSGet(L"_:E", tacka, nullptr, nullptr, skup));
    ASSERT_EQ(RTNORM, acedSSNameX(&lista, skup, 0));
    EXPECT_EQ(0, lista->resval.rint);
    EXPECT_EQ(0, lista->rbnext->resval.rlong);
    acutRelRb(lista);
    acedSSFree(skup);
}

TEST_F(PickMarkerTest, DistancesTypedOrMeasuredFromTheBasePoint)
{
    struct SSlucaj
    {
        std::initializer_list<const wchar_t*> odgovori;
        bool baza;
        int flags, rc;
        double vrednost;
        const wchar_t* odbijanje; // printed once before the answer, or null
    };
    const SSlucaj slucajevi[] = {
        {{L"dist 12.5"}, false, 0, RTNORM, 12.5, nullptr},
        {{L"real 3"}, false, 0, RTNORM, 3, nullptr},
        {{L"int 4"}, false, 0, RTNORM, 4, nullptr},
        {{L"dist -2"}, false, 0, RTNORM, -2, nullptr},
        {{L"dist 0"}, false, RSG_NONEG, RTNORM, 0, nullptr},
        {{L"dist -2", L"dist 2"}, false, RSG_NONEG, RTNORM, 2, L"Value must be positive."},
        {{L"pt 13,9"}, true, 0, RTNORM, 5, nullptr}, // from (10, 5)
        {{L"pt 13,9"}, false, 0, RTCAN, 7, L"Invalid input."},
        {{L"enter"}, false, 0, RTNONE, 7, nullptr},
        {{L"enter", L"dist 1"}, false, RSG_NONULL, RTNORM, 1, L"Invalid input."},
        {{L"esc"}, false, 0, RTCAN, 7, nullptr},
        {{L"dist inf", L"dist 6"}, false, 0, RTNORM, 6, L"Number out of range."},
        {{L"kw Luk", L"dist 6"}, false, 0, RTNORM, 6, L"Invalid input."},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(*c.odgovori.begin());
        host::Input().Clear();
        host::ClearCommandLineOutput();
        Answer(c.odgovori);
        const ads_point baza = {10, 5, 0};
        double vrednost = 7;
        if (c.flags) acedInitGet(c.flags, nullptr);
        EXPECT_EQ(c.rc, acedGetDist(c.baza ? baza : nullptr, L"\nDuzina: ", &vrednost));
        EXPECT_DOUBLE_EQ(c.vrednost, vrednost);
        const std::wstring izlaz = host::CommandLineOutput();
        EXPECT_EQ(c.odbijanje != nullptr, c.odbijanje && izlaz.find(c.odbijanje) != std::wstring::npos)
            << izlaz;
    }
    // The flag holds for one request only.
    host::Input().Clear();
    acedInitGet(RSG_NONEG, nullptr);
    Answer({L"dist 1", L"dist -1"});
    double d = 0;
    EXPECT_EQ(RTNORM, acedGetDist(nullptr, L"", &d));
    EXPECT_EQ(RTNORM, acedGetDist(nullptr, L"", &d));
    EXPECT_EQ(-1, d);
}

TEST(FrozenLayerTest, TheFrozenFlagGoesThroughDxfBesideTheLock)
{
    CScratchFolder folder;
    const std::wstring file = os::Utf8ToWide((folder.Path() / "slojevi.dxf").string());
    const struct
    {
        const wchar_t* ime;
        bool zamrznut, zakljucan;
    } slojevi[] = {{L"Z", true, false}, {L"ZL", true, true}, {L"L", false, true}, {L"N", false, false}};
    {
        AcDbDatabase db;
        AcDbLayerTable* t = nullptr;
        ASSERT_EQ(Acad::eOk, db.getLayerTable(t, AcDb::kForWrite));
        for (const auto& s : slojevi)
        {
            auto* r = new AcDbLayerTableRecord;
            r->setName(s.ime);
            r->setIsFrozen(s.zamrznut);
            r->setIsLocked(s.zakljucan);
            ASSERT_EQ(Acad::eOk, t->add(r));
            r->close();
        }
        t->close();
        std::wstring why;
        ASSERT_EQ(Acad::eOk, db.dxfOut(file.c_str(), &why));
    }
    AcDbDatabase procitana(false);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, procitana.dxfIn(file.c_str(), &why));
    AcDbLayerTable* t = nullptr;
    ASSERT_EQ(Acad::eOk, procitana.getLayerTable(t, AcDb::kForRead));
    for (const auto& s : slojevi)
    {
        SCOPED_TRACE(s.ime);
        AcDbLayerTableRecord* r = nullptr;
        ASSERT_EQ(Acad::eOk, t->getAt(s.ime, r, AcDb::kForRead));
        EXPECT_EQ(s.zamrznut, r->isFrozen());
        EXPECT_EQ(s.zakljucan, r->isLocked());
        r->close();
    }
    t->close();
}
} // namespace
} // namespace PickMarkerTests
