// The mesh position in the tree window: its text, its data, and the children that do not open.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "testkit/DodajUModel.h"
#include "testkit/LegacyZapis.h"
#include "host/AcDbLine.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "ui/CTreeCtrl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace PozicijaMrezeTreeTests
{
namespace
{
// Reads a position from a record built by hand, with Lista writing its id lists, and checks the
// items it yields in the tree. The ids point to plain lines, one of them erased, so both a failed
// opening and an object of an unexpected class are met. Time zone, class registration and working
// database are set up in that order; the database goes before the classes are removed, and the
// zone is restored last.
std::string Lista(const std::vector<AcDbObjectId>& ids)
{
    CLegacyZapis z;
    z.I(1).Id(0).I((int32_t)ids.size());
    for (const AcDbObjectId& id : ids)
        z.Id(id);
    return z.I(-1).Bajtovi();
}

TEST(PozicijaMrezeTreeTest, TheItemItsGroupsAndTheChildrenThatDoNotOpen)
{
    const char* tz = std::getenv("TZ");
    // Copied because setenv may change the storage getenv points to; afterwards tz only tells
    // whether the variable was set at all.
    const std::string staraZona = tz ? tz : "";
    // Fixes the zone so that the day in the expected text cannot depend on the machine's local
    // time.
    setenv("TZ", "UTC0", 1);
    tzset();
    ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
    if (!acrxFindClass(L"ClPozicijaMreze"))
    {
        ASSERT_TRUE(ClPozicijaMreze::rxInit());
    }
    {
        AcDbDatabase db;
        AcDbDatabase* stari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &db));
        ClOplata* oplata = nullptr;
        ASSERT_EQ(Acad::eOk,
                  acdbOpenObject(oplata, static_cast<ClS3App*>(o)->GetOplate().GetAt(0), AcDb::kForWrite));
        o->close();
        const AcDbObjectId dobra = DodajUModel(db, new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)));
        const AcDbObjectId losa = DodajUModel(db, new AcDbLine(AcGePoint3d(), AcGePoint3d(0, 1, 0)));
        AcDbObject* l = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(l, losa, AcDb::kForWrite));
        // The erased line keeps its id, which still goes into the lists but no longer opens in the
        // ordinary way.
        l->erase();
        l->close();
        // A record without a stamp (24 August 1997), number 4, a good and an erased mesh, an
        // erased mesh in section.
        CLegacyZapis z;
        z.Id(0).I(1).Id(0).I(1).I(1).I(4).I(0).I(1).D(0).D(0).D(0).D(0).I(0);
        z.R(Lista({dobra, losa})).R(Lista({losa}));
        auto* p = new ClPozicijaMreze;
        AcDbDwgFiler f(z.Vektor());
        f.setDatabase(&db);
        ASSERT_EQ(Acad::eOk, p->dwgInFields(&f));
        ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaMreze::desc())->Append(p));
        oplata->close();
        p->close();

        CTreeCtrl tree;
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 1));
        ClPozicijaMreze* citac = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(citac, p->objectId(), AcDb::kForRead));
        const CString ocekivano =
            CString(L"ClPozicijaMreze [") + p->getDbHandle().text().c_str() + L"], No = 4, 24 August 1997";
        HTREEITEM stavka = citac->AddToTree(&tree, TVI_ROOT);
        // With citac as the only reader the write probe succeeds, so the text must match exactly,
        // with no status after it.
        EXPECT_EQ(ocekivano, tree.GetItemText(stavka));
        EXPECT_EQ((DWORD_PTR)p->getDbHandle().value(), tree.GetItemData(stavka));
        // A second reader keeps the position from being made writable.
        ClPozicijaMreze* drugi = nullptr;
        // This second read opening can succeed because the probe put citac back to read.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(drugi, p->objectId(), AcDb::kForRead));
        HTREEITEM zauzeta = citac->AddToTree(&tree, TVI_ROOT);
        // Position 0 means that the text starts with the expected part; the host's wording after
        // it is left open.
        EXPECT_EQ(0, tree.GetItemText(zauzeta).Find(ocekivano + L" stat: "));
        drugi->close();
        citac->close();

        HTREEITEM m = tree.GetChildItem(stavka);
        ASSERT_NE(nullptr, m);
        EXPECT_EQ(CString(L"M"), tree.GetItemText(m));
        HTREEITEM greska = tree.GetChildItem(m);
        ASSERT_NE(nullptr, greska);
        EXPECT_EQ(0, tree.GetItemText(greska).Find(L"Opening Error: "));
        // The prefix is 15 characters long, so anything longer shows that a status text follows
        // it.
        EXPECT_GT(tree.GetItemText(greska).GetLength(), 15);
        // M holds two ids but shows one item: the good line opens, matches neither mesh class and
        // is passed over in silence.
        EXPECT_EQ(nullptr, tree.GetNextSiblingItem(greska));
        HTREEITEM mup = tree.GetNextSiblingItem(m);
        ASSERT_NE(nullptr, mup);
        EXPECT_EQ(CString(L"MUP"), tree.GetItemText(mup));
        EXPECT_NE(nullptr, tree.GetChildItem(mup));
        tree.DestroyWindow();
        acdbHostApplicationServices()->setWorkingDatabase(stari);
    }
    deleteAcRxClass(acrxFindClass(L"ClPozicijaMreze"));
    UnregisterLegacyClasses();
    // A variable that was not set before is removed again rather than left empty.
    if (tz)
        setenv("TZ", staraZona.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
} // namespace
} // namespace PozicijaMrezeTreeTests
