// The module answers the loader with one object and holds its two dialog templates; its Setup
// adds the command "Imp" with its menu item and its button in "Razno".
#include "hostcadsvc/AcadCmndRegistry.h"
#include "testkit/UlazModula.h"
#include "tvdll/TvDllInterface.h"
#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

namespace ImportCmdsInterfaceTests
{
TEST(ImportCmdsInterfaceTest, SetupRegistersTheImportCommand)
{
    const TvGetDllInterfaceFn ulaz = UlazModula("ImportCmds");
    // The handle returned here is the one the template lookups search, so a null one ends the test
    // before them.
    const HMODULE modul = OcekujInterfejsModula(ulaz);
    ASSERT_NE(nullptr, modul);
    EXPECT_NE(nullptr, ui::FindDialogTemplateIn(modul, 27000));
    EXPECT_NE(nullptr, ui::FindDialogTemplateIn(modul, 27001));
    TvDllInterface* interfejs = ulaz();
    // Both calls are made with a null argument before the registry size is taken, so the count
    // below measures Setup alone.
    interfejs->InitDocument(nullptr);
    interfejs->Cleanup(nullptr);

    // The registry is shared through Instance() and may already hold entries, so the test counts
    // from its current size. The reference has to show the live array, since its size is read
    // again after Setup.
    const OCArray<CAcadInfo>& sve = CAcadCmndRegistry::Instance()->GetEntries();
    const int pre = static_cast<int>(sve.GetSize());
    EXPECT_EQ(1, interfejs->Setup(nullptr));
    // Fatal on a mismatch, because the new entry is read at index pre: with 3 entries before, the
    // size must be 4 and the entry is sve[3].
    ASSERT_EQ(pre + 1, sve.GetSize());
    const CAcadInfo& z = sve[pre];
    EXPECT_TRUE(z.m_bHasCommand && z.m_bHasMenu && z.m_bHasToolbar);
    EXPECT_EQ(CString(L"Imp"), z.m_strName);
    EXPECT_EQ(CString(L"Import usvojene armature iz programa Pylomar 5."), z.m_strDescription);
    // The handler is checked for presence only and is not run.
    EXPECT_NE(nullptr, z.m_pfnHandler);
    EXPECT_EQ(0, z.m_bTransparent);
    EXPECT_EQ(CString(L""), z.m_strMenu);
    EXPECT_EQ(CString(L"Import armature"), z.m_strItem);
    EXPECT_EQ(5060, z.m_nMenuOrder);
    EXPECT_EQ(1, z.m_bShowCommandName);
    EXPECT_EQ(CString(L"Razno"), z.m_toolbar.m_strToolbar);
    EXPECT_EQ(CString(L"Import armature"), z.m_toolbar.m_strButton);
    EXPECT_EQ(CString(L"ImportPylomar5"), z.m_toolbar.m_strSmallImage);
    EXPECT_EQ(CString(L"ImportPylomar5"), z.m_toolbar.m_strLargeImage);
    EXPECT_EQ(5060, z.m_toolbar.m_nOrder);
    EXPECT_EQ(CString(L"Import armature"), z.m_toolbar.m_strExtra);
}
} // namespace ImportCmdsInterfaceTests
