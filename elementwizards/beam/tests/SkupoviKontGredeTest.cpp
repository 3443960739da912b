// The wizards' default sets: the file of each wizard, the beam's sets through a run's life, the
// stored list and its damaged forms.
#include "elementwizards/beam/SkupoviKontGrede.h"
#include "elementwizards/framework/SkupoviWizarda.h"
#include "testkit/LokalniFolder.h"
#include "testkit/TempFolderTest.h"
#include "testkit/TestKlase.h"
#include "testkit/Zapis.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "coresvc/RegUtility.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace SkupoviKontGredeTests
{
namespace
{
class SkupoviTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        std::filesystem::create_directories(Path("lokalni"));
        m_lokalni = std::make_unique<CLokalniFolder>(Path("lokalni"));
    }
    void TearDown() override
    {
        m_lokalni.reset();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CTempFolderTest::TearDown();
    }
    std::string Fajl(const char* nastavak) const
    {
        return Path(std::string("lokalni/Stavrix7.$") + nastavak);
    }
    std::string Rkg() const { return Fajl("rkg"); }
    bool Postoji() const { return std::filesystem::exists(Rkg()); }

    AcDbDatabase m_db;
    std::unique_ptr<CLokalniFolder> m_lokalni;
};

template <class S> void SnimiJedan()
{
    S skup(true);
    EXPECT_TRUE(skup.ArrayAdd(L"A"));
}

std::string Bajtovi(const CFilerUser& u)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, u.ToFiler(f)); });
}
} // namespace

TEST_F(SkupoviTest, EachWizardKeepsItsSetsInItsOwnFileOfTheLocalFolder)
{
    const struct
    {
        const char* nastavak;
        void (*snimi)();
    } slucajevi[] = {
        {"rkg", SnimiJedan<CConfigSetKontGreda>},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.nastavak);
        EXPECT_FALSE(std::filesystem::exists(Fajl(s.nastavak)));
        s.snimi();
        EXPECT_TRUE(std::filesystem::exists(Fajl(s.nastavak)));
    }
    EXPECT_EQ(static_cast<std::ptrdiff_t>(std::size(slucajevi)),
              std::distance(std::filesystem::directory_iterator(Path("lokalni")), {}));
}

// One run after another, each a set object on the stack as a wizard holds it.
TEST_F(SkupoviTest, TheBeamsSetsThroughTheirRuns)
{
    // No file: the built-in set, and no file at the end.
    {
        CConfigSetKontGreda skup(true);
        EXPECT_EQ(-1, skup.GetCurrentConfigIndex());
        EXPECT_EQ(0, skup.CountDataSets(nullptr));
        EXPECT_EQ(1, skup.getR().GetBrojPolja());
        EXPECT_FALSE(skup.IsCurrentModified());
        skup.getW().m_nBrojGreda = 3;
        EXPECT_TRUE(skup.IsCurrentModified());
    }
    EXPECT_FALSE(Postoji());

    // "Snimi": one set, current.
    {
        CConfigSetKontGreda skup(true);
        skup.getW().m_nBrojGreda = 3;
        ASSERT_TRUE(skup.ArrayAdd(L"A"));
        EXPECT_EQ(0, skup.GetCurrentConfigIndex());
    }
    ASSERT_TRUE(Postoji());

    // The next run starts from it; editing the working data only leaves the file as it was.
    const std::string prvi = ReadFile(Rkg());
    {
        CConfigSetKontGreda skup(true);
        EXPECT_EQ(0, skup.GetCurrentConfigIndex());
        EXPECT_EQ(CString(L"A"), skup.GetConfigName(0));
        EXPECT_EQ(3, skup.getR().m_nBrojGreda);
        skup.getW().m_nBrojGreda = 9;
        EXPECT_TRUE(skup.IsCurrentModified());
        EXPECT_FALSE(skup.IsModified());
    }
    EXPECT_EQ(prvi, ReadFile(Rkg()));

    // An existing name is not added; replacing it overwrites it and makes it current.
    {
        CConfigSetKontGreda skup(true);
        ASSERT_TRUE(skup.SetCurrent(-1));
        skup.getW().m_nBrojGreda = 5;
        ASSERT_TRUE(skup.ArrayAdd(L"B"));
        skup.getW().m_nBrojGreda = 7;
        const std::string pre = Bajtovi(skup);
        EXPECT_FALSE(skup.ArrayAdd(L"A"));
        EXPECT_EQ(pre, Bajtovi(skup));
        EXPECT_EQ(1, skup.GetCurrentConfigIndex());
        ASSERT_TRUE(skup.ArrayReplace(L"A"));
        EXPECT_EQ(0, skup.GetCurrentConfigIndex());
        EXPECT_FALSE(skup.ArrayReplace(L"a")) << "names are case-sensitive";
    }
    {
        CConfigSetKontGreda skup(true);
        ASSERT_EQ(2, skup.CountDataSets(nullptr));
        EXPECT_EQ(0, skup.GetCurrentConfigIndex());
        EXPECT_EQ(7, skup.getR().m_nBrojGreda);
        EXPECT_TRUE(skup.SetCurrent(1));
        EXPECT_EQ(5, skup.getR().m_nBrojGreda);
    }

    // Choosing the built-in set rewrites the file.
    {
        CConfigSetKontGreda skup(true);
        EXPECT_EQ(1, skup.GetCurrentConfigIndex());
        EXPECT_TRUE(skup.SetCurrent(-1));
    }
    {
        CConfigSetKontGreda skup(true);
        EXPECT_EQ(-1, skup.GetCurrentConfigIndex());
        EXPECT_EQ(1, skup.getR().m_nBrojGreda);
        // Indexes outside 0..n-1 delete nothing.
        for (int i : {-1, 2, 3})
            EXPECT_FALSE(skup.ArrayDelete(i)) << i;
        EXPECT_FALSE(skup.ArrayDelete(CString(L"C")));
        EXPECT_EQ(2, skup.CountDataSets(nullptr));
        EXPECT_FALSE(skup.IsModified());
        // Deleting the current last set makes the one before it current; the only set, the built-in.
        ASSERT_TRUE(skup.SetCurrent(1));
        ASSERT_TRUE(skup.ArrayDelete(1));
        EXPECT_EQ(0, skup.GetCurrentConfigIndex());
        EXPECT_EQ(7, skup.getR().m_nBrojGreda);
        ASSERT_TRUE(skup.ArrayDelete(CString(L"A")));
        EXPECT_EQ(-1, skup.GetCurrentConfigIndex());
        EXPECT_EQ(1, skup.getR().m_nBrojGreda);
    }
    CConfigSetKontGreda skup(true);
    EXPECT_EQ(0, skup.CountDataSets(nullptr));
}

// The list: version 1, the current index, the count, the sets.
TEST_F(SkupoviTest, TheStoredListAndItsDamagedForms)
{
    CConfigSetKontGreda skup(false);
    skup.getW().m_nBrojGreda = 4;
    ASSERT_TRUE(skup.ArrayAdd(L"A"));
    CWizardKontGreda a = skup.getR();
    const std::string slikaA = Slika([&](AFiler& f) { EXPECT_EQ(1, a.ToFiler(f)); });
    EXPECT_EQ(CZapis().I(1).I(0).I(1).Bajtovi() + slikaA, Bajtovi(skup));

    struct SSlucaj
    {
        const char* ime;
        std::string bajtovi;
        int procitan;
        int tekuci;
    } slucajevi[] = {
        {"index 0", CZapis().I(1).I(0).I(1).Bajtovi() + slikaA, 1, 0},
        {"index -1", CZapis().I(1).I(-1).I(1).Bajtovi() + slikaA, 1, -1},
        {"index n", CZapis().I(1).I(1).I(1).Bajtovi() + slikaA, 1, -1},
        {"index -2", CZapis().I(1).I(-2).I(1).Bajtovi() + slikaA, 1, -1},
        {"version 2", CZapis().I(2).I(0).I(1).Bajtovi() + slikaA, 0, 0},
        {"negative count", CZapis().I(1).I(0).I(-1).Bajtovi(), 0, 0},
        {"a million sets in a short file", CZapis().I(1).I(0).I(1000000).Bajtovi() + slikaA, 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CConfigSetKontGreda cilj(false);
        ASSERT_TRUE(cilj.ArrayAdd(L"Z"));
        const std::string pre = Bajtovi(cilj);
        CUcitanFiler f(s.bajtovi);
        EXPECT_EQ(s.procitan, cilj.FromFiler(f));
        if (s.procitan)
        {
            EXPECT_EQ(s.tekuci, cilj.GetCurrentConfigIndex());
            EXPECT_EQ(CString(L"A"), cilj.GetConfigName(0));
        }
        else
            EXPECT_EQ(pre, Bajtovi(cilj));
    }
}

// The built-in beam is completed once per process: a later registry value does not reach it, a
// beam made afresh takes it.
TEST_F(SkupoviTest, TheBuiltInBeamIsCompletedOnce)
{
    const CString prvi = CConfigSetKontGreda(false).getR().m_strBetonZaSidrenje;
    const wchar_t* drugi = prvi == CString(L"C40/50") ? L"C35/45" : L"C40/50";
    ASSERT_TRUE(CRegUtility().WriteText(L"Init", L"Default sidrenje", drugi, 2, 1));
    CConfigSetKontGreda skup(false);
    EXPECT_EQ(prvi, skup.getR().m_strBetonZaSidrenje);
    CWizardKontGreda nov;
    nov.SetDefaults();
    EXPECT_EQ(CString(drugi), nov.m_strBetonZaSidrenje);
}
} // namespace SkupoviKontGredeTests
