#include "settings/EntityDrawSettings.h"
#include "settings/tests/GroupRecords.h"
#include "testkit/ScratchFolder.h"

#include "settings/tests/IspisProbe.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>

namespace EntityDrawSettingsTests
{
namespace fs = std::filesystem;

namespace
{
// Every test puts the working copy of gEntDrawSett back as it found it.
class EntityDrawSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Distinct values, so that a lookup that takes the wrong set shows.
        CEntityPropertyDataSet& s = gEntDrawSett.getW();
        int boja = 1;
        for (epgKotnaLinija* linija :
             {&s.m_Sipka.m_KotnaLinija, &s.m_SerijaUOsnovi.m_KotnaLinija,
              &s.m_SerijaUPoduznomPreseku.m_KotnaLinija, &s.m_SerijaUPoprecnomPreseku.m_KotnaLinija,
              &s.m_Mreza.m_KotnaLinija, &s.m_MontArm.m_KotnaLinija})
        {
            linija->m_nBoja = boja;
            linija->m_nTipSimbola = boja + 2;
            linija->m_dVelicinaSimbola = 0.001 * boja;
            ++boja;
        }
        s.m_PoprecniPresek.m_KotnaLinija.m_nBoja = 20;
        s.m_SimbolPreseka.m_Odrediste.m_nBojaLinije = 21;
        s.m_SimbolPreseka.m_Odrediste.m_Font.m_strImeFonta = L"Odrediste";
        s.m_MontArm.m_LinijaSerije.m_nBoja = 22;
        s.m_MontArm.m_LinijaSerije.m_dVelicinaSimbola = 0.03;
    }
    void TearDown() override { gEntDrawSett = m_sacuvan; }

    const CEntityDrawSettings m_sacuvan{gEntDrawSett};
};

TEST_F(EntityDrawSettingsTest, DimensionLines)
{
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const epgKotnaLinija& sipka = s.m_Sipka.m_KotnaLinija;
    const struct
    {
        int klasa, tip;
        const epgKotnaLinija* kopija;
    } kKopije[] = {
        {0, 0, &sipka},
        {0, 5, &sipka},
        {1, 0, &s.m_SerijaUOsnovi.m_KotnaLinija},
        {2, 9, &s.m_SerijaUPoduznomPreseku.m_KotnaLinija},
        {3, -1, &s.m_SerijaUPoprecnomPreseku.m_KotnaLinija},
        {5, 2, &s.m_SerijaUOsnovi.m_KotnaLinija},
        {5, 5, &s.m_SerijaUOsnovi.m_KotnaLinija},
        {5, 3, &s.m_SerijaUPoduznomPreseku.m_KotnaLinija},
        {5, 6, &s.m_SerijaUPoduznomPreseku.m_KotnaLinija},
        {5, 4, &s.m_SerijaUPoprecnomPreseku.m_KotnaLinija},
        {5, 7, &s.m_SerijaUPoprecnomPreseku.m_KotnaLinija},
        {5, 8, &s.m_Mreza.m_KotnaLinija},
        {5, 9, &s.m_Mreza.m_KotnaLinija},
        {5, 0, &sipka},
        {5, -1, &sipka},
        {5, 10, &sipka},
        {6, 0, &s.m_Mreza.m_KotnaLinija},
        {9, 0, &sipka},
        {-1, 0, &sipka},
    };
    for (const auto& k : kKopije)
        EXPECT_TRUE(CEntityDrawSettings::GetKotnaLinija((EKlasaStilaKotiranja)k.klasa, (ETipInstance)k.tip)
                        .generic_is_equal(*k.kopija))
            << k.klasa << "," << k.tip;

    // Derived lines: a colour and a symbol size on a default line without end symbols.
    const struct
    {
        int klasa, tip;
        int boja;
        double velicina;
    } kIzvedene[] = {
        {4, 0, 20, 1.0},
        {4, 8, 20, 1.0},
        {5, 1, 20, sipka.m_dVelicinaSimbola},
        {7, 0, 21, sipka.m_dVelicinaSimbola},
        {8, 0, 22, 0.03},
    };
    const epgKotnaLinija podrazumevana;
    for (const auto& k : kIzvedene)
    {
        SCOPED_TRACE(testing::Message() << k.klasa << "," << k.tip);
        epgKotnaLinija linija =
            CEntityDrawSettings::GetKotnaLinija((EKlasaStilaKotiranja)k.klasa, (ETipInstance)k.tip);
        EXPECT_EQ(k.boja, linija.m_nBoja);
        EXPECT_EQ(k.velicina, linija.m_dVelicinaSimbola);
        EXPECT_EQ(0, linija.m_nTipSimbola);
        EXPECT_EQ(podrazumevana.m_dUgaoStrelice, linija.m_dUgaoStrelice);
        EXPECT_EQ(podrazumevana.m_nBojaPokazivaca, linija.m_nBojaPokazivaca);
        EXPECT_EQ(podrazumevana.m_dZazor, linija.m_dZazor);
    }
}

TEST_F(EntityDrawSettingsTest, DimensionTexts)
{
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const struct
    {
        int klasa, tip;
        const epgTekstKote* tekst;
    } kSlucajevi[] = {
        {0, 0, &s.m_Sipka.m_TekstKote},
        {1, 3, &s.m_SerijaUOsnovi.m_TekstKote},
        {2, 0, &s.m_SerijaUPoduznomPreseku.m_TekstKote},
        {3, 0, &s.m_SerijaUPoprecnomPreseku.m_TekstKote},
        {4, 0, &s.m_PoprecniPresek.m_TekstKote},
        {5, 1, &s.m_PoprecniPresek.m_TekstKote},
        {5, 2, &s.m_SerijaUOsnovi.m_TekstKote},
        {5, 5, &s.m_SerijaUOsnovi.m_TekstKote},
        {5, 3, &s.m_SerijaUPoduznomPreseku.m_TekstKote},
        {5, 6, &s.m_SerijaUPoduznomPreseku.m_TekstKote},
        {5, 4, &s.m_SerijaUPoprecnomPreseku.m_TekstKote},
        {5, 7, &s.m_SerijaUPoprecnomPreseku.m_TekstKote},
        {5, 8, &s.m_Mreza.m_TekstKote},
        {5, 9, &s.m_Mreza.m_TekstKote},
        {5, -1, &s.m_Sipka.m_TekstKote},
        {5, 0, &s.m_Sipka.m_TekstKote},
        {5, 11, &s.m_Sipka.m_TekstKote},
        {6, 0, &s.m_Mreza.m_TekstKote},
        {8, 0, &s.m_MontArm.m_TekstKote},
        {9, 0, &s.m_Sipka.m_TekstKote},
        {-3, 4, &s.m_Sipka.m_TekstKote},
    };
    for (const auto& k : kSlucajevi)
        EXPECT_EQ(k.tekst,
                  &CEntityDrawSettings::GetTekstKote((EKlasaStilaKotiranja)k.klasa, (ETipInstance)k.tip))
            << k.klasa << "," << k.tip;

    // Section symbols: one shared text, rebuilt from the destination font on every call.
    const epgTekstKote& simbol = CEntityDrawSettings::GetTekstKote(SimbolPreseka, tiSipka);
    EXPECT_EQ(&simbol, &CEntityDrawSettings::GetTekstKote(SimbolPreseka, tiMreza));
    EXPECT_EQ(CString(L"Odrediste"), simbol.m_FontPozicije.m_strImeFonta);
    EXPECT_EQ(CString(L"Odrediste"), simbol.m_FontKote.m_strImeFonta);
    EXPECT_EQ(epgTekstKote::etsBezSimbola, simbol.m_eTipSimbola);
    EXPECT_EQ(7, simbol.m_nBojaSimbola);
    EXPECT_EQ(1.2, simbol.m_dRelVelicinaSimbola);
    gEntDrawSett.getW().m_SimbolPreseka.m_Odrediste.m_Font.m_strImeFonta = L"Drugi";
    CEntityDrawSettings::GetTekstKote(SimbolPreseka, tiSipka);
    EXPECT_EQ(CString(L"Drugi"), simbol.m_FontKote.m_strImeFonta);
}

// Replaces every occurrence of one byte image by another.
std::string Zameni(std::string tekst, const std::string& staro, const std::string& novo)
{
    for (size_t i = tekst.find(staro); i != std::string::npos; i = tekst.find(staro, i + novo.size()))
        tekst.replace(i, staro.size(), novo);
    return tekst;
}

TEST_F(EntityDrawSettingsTest, OneFontForAll)
{
    // A set of default groups holds the default font in every place. Given one font for all, the
    // stored set must be that set with every default font replaced, except in the BAMTEC set,
    // which the stored layout puts first.
    const CEntityPropertyDataSet pre;
    epgFont font;
    font.m_strImeFonta = L"Jedan";
    font.m_dVisina = 0.0035;
    gEntDrawSett.getW() = pre;
    CEntityDrawSettings::PostaviSveFontove(font);
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();

    const std::string slika = Slika(pre);
    const size_t bamTec = 4 + Slika(pre.m_BamTec).size();
    const std::string ocekivano =
        slika.substr(0, bamTec) + Zameni(slika.substr(bamTec), Slika(epgFont()), Slika(font));
    ASSERT_NE(slika, ocekivano);
    EXPECT_TRUE(Slika(s) == ocekivano);

    // The set reads back from its image as it is.
    CEntityPropertyDataSet procitan;
    EXPECT_EQ(1, Procitaj(procitan, Slika(s)).rezultat);
    EXPECT_TRUE(procitan.generic_is_equal(s));
}

TEST_F(EntityDrawSettingsTest, PlaceOfTheAdditionalMark)
{
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const epgTekstKote* kSipke[] = {&s.m_Sipka.m_TekstKote,
                                    &s.m_SerijaUOsnovi.m_TekstKote,
                                    &s.m_SerijaUPoduznomPreseku.m_TekstKote,
                                    &s.m_SerijaUPoprecnomPreseku.m_TekstKote,
                                    &s.m_PoprecniPresek.m_TekstKote,
                                    &s.m_MontArm.m_TekstKote};
    const epgFormatPozicije::EDodatnaOznaka mreza = s.m_Mreza.m_TekstKote.m_FormatPozicije.m_eDodatnaOznaka;

    CEntityDrawSettings::PostaviSvimaSipkamaIstiNacinPrikazaDodatneOznake(epgFormatPozicije::edoIza, 1);
    for (const epgTekstKote* t : kSipke)
        EXPECT_EQ(epgFormatPozicije::edoIza, t->m_FormatPozicije.m_eDodatnaOznaka);
    EXPECT_EQ(mreza, s.m_Mreza.m_TekstKote.m_FormatPozicije.m_eDodatnaOznaka);

    CEntityDrawSettings::PostaviSvimaSipkamaIstiNacinPrikazaDodatneOznake(epgFormatPozicije::edoUmesto, 0);
    EXPECT_EQ(epgFormatPozicije::edoUmesto, s.m_Mreza.m_TekstKote.m_FormatPozicije.m_eDodatnaOznaka);
    for (const epgTekstKote* t : kSipke)
        EXPECT_EQ(epgFormatPozicije::edoIza, t->m_FormatPozicije.m_eDodatnaOznaka);
}

// The settings file of a program that loads Settings: read at load, written at the end only
// when its named sets changed.
class EntityDrawSettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_folder.Path() / "registry");
        fs::create_directories(Lokalni());
        std::ofstream(m_folder.Path() / "registry" / "HKEY_CURRENT_USER.reg")
            << "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n\"LocalPath\"=\"" << Lokalni().string()
            << "/\"\n";
    }

    fs::path Lokalni() const { return m_folder.Path() / "local"; }
    fs::path Fajl() const { return Lokalni() / "Stavrix7.$eds"; }

    // What the probe printed at load, by name.
    std::map<std::string, std::string> Pokreni(const std::string& argumenti = "")
    {
        std::string komanda = "env STV_REGISTRY_DIR=" + (m_folder.Path() / "registry").string() + " " +
                              STV_BIN_DIR + "/../tests/settings_probe " + argumenti + " 2>/dev/null";
        return IspisProbe(komanda);
    }
    std::string Sadrzaj() const
    {
        std::ifstream in(Fajl(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    ino_t Inode() const
    {
        struct stat st = {};
        stat(Fajl().c_str(), &st);
        return st.st_ino;
    }

    CScratchFolder m_folder;
};

TEST_F(EntityDrawSettingsFileTest, LoadedAtStartWrittenWhenModified)
{
    // No file: the built-in set, and nothing written.
    auto izlaz = Pokreni("menjaj");
    EXPECT_EQ("0", izlaz["broj"]);
    EXPECT_EQ("-1", izlaz["tekuci"]);
    EXPECT_EQ("5", izlaz["boja"]);
    EXPECT_FALSE(fs::exists(Fajl()));

    // A set stored under a name is written at the end, and no temporary file is left in the
    // folder: it holds only the settings files (this one and the dimension-style lists).
    Pokreni("dodaj Temelji");
    ASSERT_TRUE(fs::exists(Fajl()));
    int fajlova = 0;
    for (const auto& f : fs::directory_iterator(Lokalni()))
    {
        EXPECT_EQ(0u, f.path().filename().string().rfind("Stavrix7.$", 0)) << f.path();
        ++fajlova;
    }
    EXPECT_EQ(10, fajlova);

    std::string sadrzaj = Sadrzaj();
    ino_t inode = Inode();
    izlaz = Pokreni("menjaj");
    EXPECT_EQ("1", izlaz["broj"]);
    EXPECT_EQ("0", izlaz["tekuci"]);
    EXPECT_EQ("Temelji", izlaz["naziv"]);
    EXPECT_EQ("3", izlaz["boja"]);
    // The working copy alone does not make the file change.
    EXPECT_EQ(sadrzaj, Sadrzaj());
    EXPECT_EQ(inode, Inode());

    Pokreni("dodaj Zidovi");
    EXPECT_NE(inode, Inode());
    izlaz = Pokreni();
    EXPECT_EQ("2", izlaz["broj"]);
    EXPECT_EQ("Zidovi", izlaz["naziv"]);
}

// A file that does not read whole is not used: it is set aside as "<name>.damaged", and the
// session's changes go into a fresh file.
TEST_F(EntityDrawSettingsFileTest, DamagedFileIsSetAsideAndNotLost)
{
    Pokreni("dodaj Temelji");
    std::string sadrzaj = Sadrzaj();
    ASSERT_GT(sadrzaj.size(), 200u);
    // Cut the last set short inside the data block, keeping a valid file around it.
    CEntityDrawSettings skup(false);
    ASSERT_TRUE(skup.Load(Fajl().wstring().c_str()));
    SSlika slika = Zapisi(skup);
    ASSERT_EQ(1, slika.rezultat);
    CLoadedFiler kratak;
    kratak.Load(slika.bytes.substr(0, slika.bytes.size() - 8));
    ASSERT_EQ(AFiler::rOk, kratak.savefile(Fajl().wstring().c_str(), "test", 0));
    sadrzaj = Sadrzaj();

    auto izlaz = Pokreni("dodaj Zidovi");
    EXPECT_EQ("0", izlaz["broj"]);
    EXPECT_EQ("-1", izlaz["tekuci"]);
    EXPECT_EQ("5", izlaz["boja"]);
    std::ifstream in(Fajl().string() + ".damaged", std::ios::binary);
    EXPECT_EQ(sadrzaj, std::string(std::istreambuf_iterator<char>(in), {}));
    izlaz = Pokreni();
    EXPECT_EQ("1", izlaz["broj"]);
    EXPECT_EQ("Zidovi", izlaz["naziv"]);
}
} // namespace

} // namespace EntityDrawSettingsTests
