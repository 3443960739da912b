#include "settings/ObjektiStilaKote.h"
#include "platform/tests/TempFolderTest.h"

#include <filesystem>
#include <fstream>

namespace
{
class KonfigListaStilaKoteTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        std::filesystem::create_directories(Path("registry"));
        std::filesystem::create_directories(Path("local"));
        std::ofstream(Path("registry/HKEY_CURRENT_USER.reg"))
            << "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n\"LocalPath\"=\"" << Path("local") << "/\"\n";
    }

    // A file list of an empty folder holds the built-in style and writes its file at the end.
    template <class L> void ProveriNovu(EKlasaStilaKotiranja klasa, const char* ekstenzija)
    {
        {
            L lista;
            EXPECT_EQ(klasa, lista.Class());
            ASSERT_EQ(1, lista.Count());
            EXPECT_EQ(L"Default", lista.Name(0).Str());
            EXPECT_TRUE(lista.DataSetR(0) == L::DajDefault()) << ekstenzija;
            EXPECT_TRUE(lista.IsModified());
        }
        EXPECT_TRUE(std::filesystem::exists(Path(std::string("local/Stavrix7.$") + ekstenzija)))
            << ekstenzija;
        L ucitana;
        EXPECT_FALSE(ucitana.IsModified());
        L dokument(Document);
        EXPECT_EQ(0, dokument.Count());
    }
};
} // namespace

TEST_F(KonfigListaStilaKoteTest, EmptyFolderGivesDefaultFiles)
{
    ProveriNovu<CKonfigListaStilaKote_Sipka>(Sipka, "sks");
    ProveriNovu<CKonfigListaStilaKote_SerijaUOsnovi>(SerijaUOsnovi, "skso");
    ProveriNovu<CKonfigListaStilaKote_SerijaUPoduznomPreseku>(SerijaUPoduznomPreseku, "sksd");
    ProveriNovu<CKonfigListaStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku, "sksp");
    ProveriNovu<CKonfigListaStilaKote_PoprecniPresek>(PoprecniPresek, "skp");
    ProveriNovu<CKonfigListaStilaKote_Specifikator>(Specifikator, "skf");
    ProveriNovu<CKonfigListaStilaKote_Mreza>(Mreza, "skm");
    ProveriNovu<CKonfigListaStilaKote_SimbolPreseka>(SimbolPreseka, "ssp");
    ProveriNovu<CKonfigListaStilaKote_MontArm>(MontArm, "skma");
}

TEST_F(KonfigListaStilaKoteTest, GlobalListsByClass)
{
    for (int k = 0; k < 9; ++k)
    {
        ASSERT_NE(nullptr, GlobalConfigListStilKote(EKlasaStilaKotiranja(k)));
        EXPECT_EQ(k, GlobalConfigListStilKote(EKlasaStilaKotiranja(k))->Class());
    }
    EXPECT_EQ(GlobalConfigListStilKote(Specifikator), &gStilKoteSpecifikator);
    EXPECT_EQ(nullptr, GlobalConfigListStilKote(EKlasaStilaKotiranja(9)));
    EXPECT_EQ(nullptr, GlobalConfigListStilKote(EKlasaStilaKotiranja(-1)));
}

TEST_F(KonfigListaStilaKoteTest, CloneIsIndependent)
{
    CKonfigListaStilaKote_Sipka lista(None);
    lista.Add(-1);
    std::unique_ptr<AConfigList> klon(lista.Clone());
    EXPECT_EQ(0, klon->Dump(L"").Find(L"CfgList<Sipka> P:None N:1 {Default[FA]"));
    klon->Add(-1);
    EXPECT_EQ(1, lista.Count());
    EXPECT_EQ(2, klon->Count());
    EXPECT_FALSE(CKonfigListaStilaKote_Sipka::DajDefault() == CPodaciStilaKote_Sipka());
    EXPECT_TRUE(CKonfigListaStilaKote_Mreza::DajImeFajla().Str().ends_with(L"Stavrix7.$skm"));
}
