// The meshes in the tree window, each under its position's group with its handle as data.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Mesh/Registracija.h"
#include "testkit/DodajUModel.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "ui/CTreeCtrl.h"

#include <gtest/gtest.h>

namespace MrezaTreeTests
{
namespace
{
// Builds a position holding one mesh and one mesh in section in a new database, adds it to a tree
// control and walks the items down from the position. Both sets of classes are registered before
// the database is created and removed after the inner block has destroyed it. While the block
// runs, the new database is the working one.
TEST(MrezaTreeTest, EachMeshUnderItsPositionsGroup)
{
    ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
    ASSERT_EQ(1, RegisterLegacyMeshClasses(&gLegacyAppData, nullptr));
    {
        AcDbDatabase db;
        AcDbDatabase* stari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &db));
        ClOplata* oplata = nullptr;
        ASSERT_EQ(Acad::eOk,
                  acdbOpenObject(oplata, static_cast<ClS3App*>(o)->GetOplate().GetAt(0), AcDb::kForWrite));
        // The root is needed only to reach its first ClOplata, so it is closed once that is open.
        o->close();
        auto* p = new ClPozicijaMreze;
        ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaMreze::desc())->Append(p));
        oplata->close();
        const AcDbObjectId mreza = DodajUModel(db, new ClMreza),
                           uPreseku = DodajUModel(db, new ClMrezaUPreseku);
        // The position is still open for write after Append, so its two lists are filled before it
        // is closed; the id taken here serves to reopen it for read.
        p->GetChildrenArray(ClMreza::desc())->AddUnique(mreza);
        p->GetChildrenArray(ClMrezaUPreseku::desc())->AddUnique(uPreseku);
        const AcDbObjectId pozicija = p->objectId();
        p->close();

        CTreeCtrl tree;
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 1));
        ClPozicijaMreze* citac = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(citac, pozicija, AcDb::kForRead));
        const HTREEITEM stavka = citac->AddToTree(&tree, TVI_ROOT);
        citac->close();
        HTREEITEM grupa = tree.GetChildItem(stavka);
        // The pairs stand in the order in which AddToTree inserts its groups, M before MUP,
        // because grupa moves on by one sibling per turn.
        for (auto [id, ime] : {std::pair{mreza, L"ClMreza ["}, {uPreseku, L"ClMrezaUPreseku ["}})
        {
            SCOPED_TRACE(testing::Message() << ime);
            ASSERT_NE(nullptr, grupa);
            const HTREEITEM dete = tree.GetChildItem(grupa);
            ASSERT_NE(nullptr, dete);
            AcDbObject* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
            // Compares only the class name, the handle and the three characters after it. With
            // handle 2A the first prefix gives 9 + 2 + 3 = 14 characters, "ClMreza [2A], ", and
            // whatever follows is left out.
            EXPECT_EQ(
                CString(ime) + e->getDbHandle().text().c_str() + L"], ",
                tree.GetItemText(dete).Left((int)wcslen(ime) + (int)e->getDbHandle().text().size() + 3));
            EXPECT_EQ((DWORD_PTR)e->getDbHandle().value(), tree.GetItemData(dete));
            e->close();
            grupa = tree.GetNextSiblingItem(grupa);
        }
        tree.DestroyWindow();
        // Put back before db goes out of scope, so that the host does not keep a destroyed
        // database as its working one.
        acdbHostApplicationServices()->setWorkingDatabase(stari);
    }
    UnregisterLegacyMeshClasses();
    UnregisterLegacyClasses();
}
} // namespace
} // namespace MrezaTreeTests
