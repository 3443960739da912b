// The specifier's item in the tree window: its handle and date, its handle as data, " stat: "
// while another holds it open.
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "s3convert/Spector/Specifikator.h"
#include "testkit/DodajUModel.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "ui/CTreeCtrl.h"

#include <gtest/gtest.h>

namespace SpecifikatorTreeTests
{
namespace
{
TEST(SpecifikatorTreeTest, ItemWithHandleDateAndData)
{
    ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
    ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
    ASSERT_EQ(1, RegisterLegacySectionElementClasses(&gLegacyAppData, nullptr));
    ASSERT_EQ(1, RegisterLegacySpecifier(&gLegacyAppData, nullptr));
    {
        AcDbDatabase db;
        AcDbDatabase* stari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        const AcDbObjectId id = DodajUModel(db, new ClSpecifikator);

        CTreeCtrl tree;
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 1));
        ClSpecifikator* citac = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(citac, id, AcDb::kForRead));
        const CString ocekivano = CString(L"ClSpecifikator [") + citac->getDbHandle().text().c_str() +
                                  L"], " + FormatTimeText(citac->GetTimeStamp(), L"%d %B %Y");
        const HTREEITEM stavka = citac->AddToTree(&tree, TVI_ROOT);
        EXPECT_EQ(ocekivano, tree.GetItemText(stavka));
        EXPECT_EQ((DWORD_PTR)citac->getDbHandle().value(), tree.GetItemData(stavka));
        EXPECT_FALSE(citac->isWriteEnabled());
        // A second reader keeps it from being made writable.
        ClSpecifikator* drugi = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(drugi, id, AcDb::kForRead));
        const HTREEITEM zauzeta = citac->AddToTree(&tree, TVI_ROOT);
        EXPECT_EQ(0, tree.GetItemText(zauzeta).Find(ocekivano + L" stat: "));
        EXPECT_GT(tree.GetItemText(zauzeta).GetLength(), ocekivano.GetLength() + 7);
        drugi->close();
        EXPECT_EQ(nullptr, citac->AddToTree(nullptr, TVI_ROOT));
        citac->close();
        tree.DestroyWindow();
        acdbHostApplicationServices()->setWorkingDatabase(stari);
    }
    UnregisterLegacySpecifier();
    UnregisterLegacySectionElementClasses();
    UnregisterLegacySeriesClasses();
    UnregisterLegacyClasses();
}
} // namespace
} // namespace SpecifikatorTreeTests
