// The module answers the loader with one object without registries, and its Setup hands the host
// command registry NElem, then EElem, with their menu items and toolbar buttons.
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "tvdll/TvDllInterface.h"
#include "classlib/CDynLinkLibrary.h"

#include <gtest/gtest.h>

extern "C" TvDllInterface* TvGetDllInterface();

namespace ElementWizardsInterfaceTests
{
TEST(ElementWizardsInterfaceTest, OneInterfaceWithoutRegistriesAndAnExtensionModule)
{
    TvDllInterface* interfejs = TvGetDllInterface();
    ASSERT_NE(nullptr, interfejs);
    EXPECT_EQ(interfejs, TvGetDllInterface());
    EXPECT_EQ(nullptr, interfejs->GetCommandRegistry());
    EXPECT_EQ(nullptr, interfejs->GetClassRegistry());
    ASSERT_NE(nullptr, ghElementWizardsInstance);
    const CDynLinkLibrary* biblioteka = CDynLinkLibrary::Find(ghElementWizardsInstance);
    ASSERT_NE(nullptr, biblioteka);
    EXPECT_EQ(ghElementWizardsInstance, biblioteka->m_hResource);
    // Cleanup and InitDocument do nothing: Setup still adds the same two records after them.
    interfejs->Cleanup(nullptr);
    interfejs->InitDocument(nullptr);
}

TEST(ElementWizardsInterfaceTest, SetupRegistersNElemThenEElem)
{
    const OCArray<CAcadInfo>& zapisi = CAcadCmndRegistry::Instance()->GetEntries();
    const int pre = (int)zapisi.GetSize();
    ASSERT_EQ(1, TvGetDllInterface()->Setup(nullptr));
    ASSERT_EQ(pre + 2, (int)zapisi.GetSize());
    struct
    {
        const wchar_t *naziv, *opis, *stavka;
        TCmndHandler rukovalac;
        int red;
        const wchar_t* slika;
    } const tabela[] = {
        {L"NElem", L"Pravljenje novog slozenog elementa u radionici.", L"Pravljenje novog slozenog elementa",
         &WizardNew, 2810, L"WizardNew"},
        {L"EElem", L"Editovanje slozenog elementa napravljenog u radionici.", L"Editovanje slozenog elementa",
         &WizardEdit, 2820, L"WizardEdit"},
    };
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const CAcadInfo& z = zapisi[pre + i];
        EXPECT_TRUE(z.m_bHasCommand && z.m_bHasMenu && z.m_bHasToolbar);
        EXPECT_EQ(CString(tabela[i].naziv), z.m_strName);
        EXPECT_EQ(CString(tabela[i].opis), z.m_strDescription);
        EXPECT_EQ(tabela[i].rukovalac, z.m_pfnHandler);
        EXPECT_EQ(0, z.m_bTransparent);
        EXPECT_EQ(CString(L"Radionica slozenih elemenata"), z.m_strMenu);
        EXPECT_EQ(CString(tabela[i].stavka), z.m_strItem);
        EXPECT_EQ(tabela[i].red, z.m_nMenuOrder);
        EXPECT_EQ(1, z.m_bShowCommandName);
        EXPECT_EQ(CString(L"Radionica"), z.m_toolbar.m_strToolbar);
        EXPECT_EQ(CString(tabela[i].opis), z.m_toolbar.m_strButton);
        EXPECT_EQ(CString(tabela[i].slika), z.m_toolbar.m_strSmallImage);
        EXPECT_EQ(CString(tabela[i].slika), z.m_toolbar.m_strLargeImage);
        EXPECT_EQ(tabela[i].red, z.m_toolbar.m_nOrder);
        EXPECT_TRUE(z.m_toolbar.m_strExtra.IsEmpty());
    }
}
} // namespace ElementWizardsInterfaceTests
