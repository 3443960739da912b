// The module answers the loader with one object; its Setup registers the editing hooks and the
// command table and opens the lock of the remembered arrangements, which Cleanup closes.
#include "cmdsections/CmdSectionsInterface.h"
#include "cmdsections/CeoPresekDlg.h"
#include "cmdsections/DlgDuzLinije.h"
#include "cmdsections/DlgEditSimbolaPreseka.h"
#include "cmdsections/DlgPoprecniPresek.h"
#include "cmdsections/SlaganjeVisePresekaDlg.h"
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "command/core/KomandaEditInterface.h"
#include "coresvc/Assert.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "tvdll/TvDllInterface.h"
#include "testkit/UlazModula.h"
#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

namespace CmdSectionsInterfaceTests
{
namespace
{
// The entry function is fetched anew at each call and may come back null, so the tests that use it
// assert it against null before calling through it.
TvGetDllInterfaceFn Ulaz()
{
    return UlazModula("CmdSections");
}

TEST(CmdSectionsInterfaceTest, OneInterfaceWithoutRegistriesBeforeAndAfterSetup)
{
    TvGetDllInterfaceFn ulaz = Ulaz();
    ASSERT_NE(nullptr, ulaz);
    TvDllInterface* interfejs = ulaz();
    ASSERT_NE(nullptr, interfejs);
    // Two calls must give the same address: the module keeps one object, and a caller holds a
    // pointer it does not own.
    EXPECT_EQ(interfejs, ulaz());
    EXPECT_EQ(nullptr, interfejs->GetCommandRegistry());
    EXPECT_EQ(nullptr, interfejs->GetClassRegistry());
    EXPECT_EQ(1, interfejs->Setup(nullptr));
    // Both registries stay null after Setup too. The commands are found in the shared
    // CAcadCmndRegistry instead, as the test of the six commands shows.
    EXPECT_EQ(nullptr, interfejs->GetCommandRegistry());
    EXPECT_EQ(nullptr, interfejs->GetClassRegistry());
    interfejs->Cleanup(nullptr);
}

// Loaded as the loader does, the module is an extension module whose resources are its own, and
// every dialog of the module is among them.
TEST(CmdSectionsInterfaceTest, EveryDialogOfTheModuleIsItsOwnResource)
{
    const HMODULE modul = OcekujInterfejsModula(Ulaz());
    ASSERT_NE(nullptr, modul);
    // The IDD constants belong to different classes, so the casts to int give the braced list a
    // single element type. The id is printed on failure to tell which dialog has no template.
    for (int idd :
         {(int)CVadjenjePresekaPoduznaSerijaDlg::IDD, (int)CCeoPresekDlg::IDD, (int)CDlgPoprecniPresek::IDD,
          (int)CSlaganjeVisePresekaDlg::IDD, (int)CDlgEditSimbolaPreseka::IDD,
          (int)CVagjenjePresekaPloceDlg::IDD, (int)CDlgDuzLinije::IDD})
        EXPECT_NE(nullptr, ui::FindDialogTemplateIn(modul, idd)) << idd;
}

TEST(CmdSectionsInterfaceTest, SetupRegistersTheSixCommandsInOrder)
{
    // A reference to the live table, not a copy, so entries added by Setup show up in it. The
    // table is shared by the whole process and may already hold entries, which is why the size is
    // taken before the module is asked for.
    const OCArray<CAcadInfo>& sve = CAcadCmndRegistry::Instance()->GetEntries();
    const int pre = static_cast<int>(sve.GetSize());
    ASSERT_NE(nullptr, Ulaz());
    EXPECT_EQ(1, Ulaz()()->Setup(nullptr));
    Ulaz()()->Cleanup(nullptr);
    // Checked after Cleanup: the six entries are still there, so Cleanup does not take commands
    // out. An assertion, because the loop below indexes up to pre + 5.
    ASSERT_EQ(pre + 6, sve.GetSize());

    struct Red
    {
        const wchar_t *naziv, *opis, *stavka;
        int red;
        const wchar_t* slika;
    };
    const Red tabela[] = {
        {L"PPresek", L"Crtanje pojedinacnih sipki u poprecnom preseku.", L"Pojedinacno", 1510,
         L"PojedinacniPresek"},
        {L"LPresek", L"Crtanje pojedinacnih sipki u poprecnom preseku - duz zadate linije.", L"Duz linije",
         1520, L"DuzLinije"},
        {L"VPresek", L"Pravljenje poprecnih preseka na osnovu vec nacrtane armature.", L"Vadjenje preseka",
         1530, L"VadjenjePreseka"},
        {L"CPresek", L"Pravljenje poprecnog preseka grede na osnovu geometrije izabrane uzengije.",
         L"Ceo presek", 1540, L"CeoPresek"},
        {L"SPresek", L"Postavljanje simbola preseka.", L"Simbol preseka", 1550, L"SimbolPreseka"},
        {L"EPresek", L"Uredjivanje poprecnog preseka", L"Uredjivanje poprecnog preseka", 1560,
         L"UredjivanjePreseka"},
    };
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        // With 6 entries left by an earlier Setup, pre is 6 and the third command is read at index
        // 8.
        const CAcadInfo& z = sve[pre + i];
        EXPECT_TRUE(z.m_bHasCommand && z.m_bHasMenu && z.m_bHasToolbar);
        EXPECT_EQ(CString(tabela[i].naziv), z.m_strName);
        EXPECT_EQ(CString(tabela[i].opis), z.m_strDescription);
        EXPECT_NE(nullptr, z.m_pfnHandler);
        EXPECT_EQ(0, z.m_bTransparent);
        EXPECT_EQ(CString(L"Poprecni presek"), z.m_strMenu);
        EXPECT_EQ(CString(tabela[i].stavka), z.m_strItem);
        EXPECT_EQ(tabela[i].red, z.m_nMenuOrder);
        EXPECT_EQ(1, z.m_bShowCommandName);
        EXPECT_EQ(CString(L"Poprecni presek"), z.m_toolbar.m_strToolbar);
        // The toolbar button repeats the menu item's text and one image name serves both sizes, so
        // the table needs one column for each pair.
        EXPECT_EQ(z.m_strItem, z.m_toolbar.m_strButton);
        EXPECT_EQ(CString(tabela[i].slika), z.m_toolbar.m_strSmallImage);
        EXPECT_EQ(z.m_toolbar.m_strSmallImage, z.m_toolbar.m_strLargeImage);
        EXPECT_EQ(tabela[i].red, z.m_toolbar.m_nOrder);
        EXPECT_TRUE(z.m_toolbar.m_strExtra.IsEmpty());
        // The handlers of commands not built yet end at once.
        z.m_pfnHandler();
    }
}

TEST(CmdSectionsInterfaceTest, SetupRegistersTheHooksOfSectionsAndSymbolsThatAnswerTrue)
{
    // Hooks are kept for the whole process. Clearing types 0 to 16 first makes sure that whatever
    // is found below was put there by this Setup.
    for (int tip = 0; tip <= 16; ++tip)
        AKomandaEditInterface::Register(tip, nullptr);
    CCmdSectionsInterface interfejs;
    EXPECT_EQ(1, interfejs.Setup(nullptr));
    interfejs.Cleanup(nullptr);
    // Starts at -1 to cover a type below the cleared range, which must give no hook. The hooks are
    // looked up after Cleanup, so they outlive it.
    for (int tip = -1; tip <= 16; ++tip)
    {
        SCOPED_TRACE(tip);
        std::unique_ptr<AKomandaEditInterface> kukica(AKomandaEditInterface::Factory(tip));
        ASSERT_EQ(tip == 8 || tip == 12, kukica != nullptr);
        if (!kukica) continue;
        std::unique_ptr<AKomandaEditInterface> druga(AKomandaEditInterface::Factory(tip));
        // Both objects are alive here, so different addresses prove that the factory makes a new
        // hook per call. The caller owns it and the unique_ptr deletes it.
        EXPECT_NE(kukica.get(), druga.get());
        OCArray<CId> ids;
        ids.Add(CId());
        EXPECT_TRUE(kukica->Edit(ids, OCArray<SEditRefInfo>()));
    }
    // Cleanup leaves the hooks of types 8 and 12 registered, so the test takes them out itself.
    for (int tip : {8, 12})
        AKomandaEditInterface::Register(tip, nullptr);
}

TEST(CmdSectionsInterfaceTest, TheArrangementLockLivesFromSetupToCleanup)
{
    auto& sekcija = CZbirkaRasporeedaSipaka::gCritSec;
    // Holds only if each earlier Setup in this process was paired with a Cleanup; a test that
    // leaves the lock open would fail here.
    EXPECT_FALSE(sekcija.Postoji());
    // The locking runs in a child process, since the assertion ends the process with
    // kAssertExitCode. The lock in this process stays untouched.
    EXPECT_EXIT(std::lock_guard<CZbirkaRasporeedaSipaka::CKriticnaSekcija> l(sekcija),
                ::testing::ExitedWithCode(kAssertExitCode), "");
    CCmdSectionsInterface interfejs;
    interfejs.Setup(nullptr);
    EXPECT_TRUE(sekcija.Postoji());
    {
        // The inner block releases the lock before Cleanup closes it.
        std::lock_guard<CZbirkaRasporeedaSipaka::CKriticnaSekcija> l(sekcija);
    }
    interfejs.Cleanup(nullptr);
    EXPECT_FALSE(sekcija.Postoji());
    EXPECT_EXIT(std::lock_guard<CZbirkaRasporeedaSipaka::CKriticnaSekcija> l(sekcija),
                ::testing::ExitedWithCode(kAssertExitCode), "");
    for (int tip : {8, 12})
        AKomandaEditInterface::Register(tip, nullptr);
}
} // namespace
} // namespace CmdSectionsInterfaceTests
