// The module answers the loader with one object, and its Setup registers the editing hooks,
// the variable-positions dialog and the command table.
#include "command/core/KomandaEditInterface.h"
#include "command/positions/PromPozDlgInterface.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "tvdll/TvDllInterface.h"
#include "testkit/UlazModula.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CmdBarSeriesInterfaceTests
{
namespace
{
// Gives the module's entry function and not the interface, so callers write Ulaz()() to reach the
// object.
TvGetDllInterfaceFn Ulaz()
{
    return UlazModula("CmdBarSeries");
}

// The records one Setup adds to the host command registry.
std::vector<CAcadInfo> ZapisiSetupa()
{
    const OCArray<CAcadInfo>& zapisi = CAcadCmndRegistry::Instance()->GetEntries();
    // The registry is shared by the whole process and may hold records from an earlier Setup. Only
    // those from this index on belong to the call below: with 14 already present, the new ones
    // start at index 14.
    const int pre = static_cast<int>(zapisi.GetSize());
    EXPECT_EQ(1, Ulaz()()->Setup(nullptr));
    std::vector<CAcadInfo> novi;
    for (int i = pre; i < zapisi.GetSize(); ++i)
        novi.push_back(zapisi[i]);
    return novi;
}

TEST(CmdBarSeriesInterfaceTest, OneInterfaceWithoutRegistriesAndAnExtensionModule)
{
    EXPECT_NE(nullptr, OcekujInterfejsModula(Ulaz()));
}

TEST(CmdBarSeriesInterfaceTest, SetupRegistersTheCommandTableInOrder)
{
    const std::vector<CAcadInfo> zapisi = ZapisiSetupa();
    // An assertion that stops the test, since the code below indexes up to 13 and would read past
    // the end of a shorter list.
    ASSERT_EQ(14u, zapisi.size());

    // Name ("" for a separator), item text, menu order, toolbar order, bitmap.
    struct Red
    {
        const wchar_t *naziv, *stavka;
        int meni, tulbar;
        const wchar_t* slika;
    };
    // Rows are matched to records by index, so the order of registration is tested as well as the
    // content. KSPod is the one row whose menu and toolbar orders differ, 1020 against 1025.
    const Red tabela[] = {
        {L"KSO", L"Konstantna serija u osnovi", 1010, 1010, L"KonstSerijaOsnova"},
        {L"KSPod", L"Konstantna serija u poduznom preseku", 1020, 1025, L"KonstSerijaPoduzna"},
        {L"KSPop", L"Konstantna serija u poprecnom preseku", 1030, 1030, L"KonstSerijaPoprecna"},
        {L"", L"", 1040, 1040, L""},
        {L"PSO", L"Promenljiva serija u osnovi", 1050, 1050, L"PromSerijaOsnova"},
        {L"PSPod", L"Promenljiva serija u poduznom preseku", 1060, 1060, L"PromSerijaPoduzna"},
        {L"PSPop", L"Promenljiva serija u poprecnom preseku", 1070, 1070, L"PromSerijaPoprecna"},
        {L"", L"", 1075, 1075, L""},
        {L"Kontar", L"Poplocavanje konstruktivnom armaturom", 1077, 1077, L"KonstruktivnaArm"},
        {L"Kontob", L"Poplocavanje konstruktivnom armaturom - oblast", 1078, 1078, L"KonstrArmOblast"},
        {L"Kontpr", L"Poplocavanje konstruktivnom armaturom - u preseku", 1082, 1082, L"KonstrArmPresek"},
        {L"", L"", 1090, 1090, L""},
        {L"PPSes", L"Poplocavanje ploca serijama sipki", 1095, 1095, L"PoplPloceSerijama"},
        {L"PPLuc", L"Poplocavanje ploce lucnim sipkama", 1100, 1100, L"PoplPloceLuc"},
    };
    for (size_t i = 0; i < std::size(tabela); ++i)
    {
        // Counts from one, so a failure message names the row as a reader would count it in the
        // table.
        SCOPED_TRACE(i + 1);
        const CAcadInfo& z = zapisi[i];
        // An empty name marks a separator, which must still appear in menu and toolbar but have no
        // command and no handler.
        const bool komanda = *tabela[i].naziv != 0;
        EXPECT_EQ(komanda, z.m_bHasCommand);
        EXPECT_TRUE(z.m_bHasMenu);
        EXPECT_TRUE(z.m_bHasToolbar);
        EXPECT_EQ(CString(tabela[i].naziv), z.m_strName);
        EXPECT_EQ(0, z.m_bTransparent);
        EXPECT_EQ(komanda, z.m_pfnHandler != nullptr);
        // Separators are left out because their item text is empty and the index of its last
        // character would be -1.
        if (komanda)
        {
            // The descriptions end with a full stop; the item texts do not.
            EXPECT_EQ(L'.', z.m_strDescription[z.m_strDescription.GetLength() - 1]);
            EXPECT_NE(L'.', z.m_strItem[z.m_strItem.GetLength() - 1]);
        }
        EXPECT_EQ(CString(L"Serija"), z.m_strMenu);
        EXPECT_EQ(CString(tabela[i].stavka), z.m_strItem);
        EXPECT_EQ(tabela[i].meni, z.m_nMenuOrder);
        EXPECT_EQ(1, z.m_bShowCommandName);
        EXPECT_EQ(CString(L"Serija"), z.m_toolbar.m_strToolbar);
        // Button text and large image are compared with fields already checked against the table,
        // so the table needs no columns for them.
        EXPECT_EQ(z.m_strItem, z.m_toolbar.m_strButton);
        EXPECT_EQ(CString(tabela[i].slika), z.m_toolbar.m_strSmallImage);
        EXPECT_EQ(z.m_toolbar.m_strSmallImage, z.m_toolbar.m_strLargeImage);
        EXPECT_EQ(tabela[i].tulbar, z.m_toolbar.m_nOrder);
        EXPECT_TRUE(z.m_toolbar.m_strExtra.IsEmpty());
    }
    // The three tiling commands share one description.
    EXPECT_EQ(zapisi[8].m_strDescription, zapisi[9].m_strDescription);
    // Indexes 8 to 10 are Kontar, Kontob and Kontpr; comparing the other two with the first covers
    // all three.
    EXPECT_EQ(zapisi[8].m_strDescription, zapisi[10].m_strDescription);
}

TEST(CmdBarSeriesInterfaceTest, SetupRegistersTheSeriesHooksAndTheVariablePositionsDialog)
{
    // Registrations left by an earlier Setup in the same process are cleared first; otherwise they
    // could hide one that this Setup fails to make.
    for (int tip = 0; tip <= 16; ++tip)
        AKomandaEditInterface::Register(tip, nullptr);
    APromPozDlgInterface::Register(nullptr);
    ZapisiSetupa();

    // Starts at -1 to show that a kind below the range gives null as well.
    for (int tip = -1; tip <= 16; ++tip)
    {
        SCOPED_TRACE(tip);
        std::unique_ptr<AKomandaEditInterface> kukica(AKomandaEditInterface::Factory(tip));
        // Hooks are expected for kinds 2 to 7 and for 13. Kinds 0, 1, 8 to 12 and 14 to 16 must
        // stay empty, so a registration under a wrong kind fails too.
        const bool registrovana = (tip >= 2 && tip <= 7) || tip == 13;
        ASSERT_EQ(registrovana, kukica != nullptr);
        // Each edit gets a hook of its own.
        if (kukica)
        {
            // Both hooks are alive during the comparison. Had the first been deleted, the second
            // could get the same address and the test would prove nothing.
            std::unique_ptr<AKomandaEditInterface> druga(AKomandaEditInterface::Factory(tip));
            EXPECT_NE(kukica.get(), druga.get());
        }
    }
    std::unique_ptr<APromPozDlgInterface> dijalog(APromPozDlgInterface::Factory());
    ASSERT_NE(nullptr, dijalog);
    CId nova;
    // A null position id must be refused, and the output id must stay null.
    EXPECT_FALSE(dijalog->RucnoZadajPromenljivuPoziciju(CId(), nova));
    EXPECT_TRUE(nova.IsNull());

    // Takes the hooks and the dialog out again so that later tests do not find them. The range 2
    // to 13 covers every kind expected above.
    for (int tip = 2; tip <= 13; ++tip)
        AKomandaEditInterface::Register(tip, nullptr);
    APromPozDlgInterface::Register(nullptr);
}
} // namespace
} // namespace CmdBarSeriesInterfaceTests
