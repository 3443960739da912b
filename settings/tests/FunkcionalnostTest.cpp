/*
 * Checks how the option groups of CPodaciFunkcionalnosti travel to and from the registry store,
 * and which dimensioning procedure a style class takes from the options in memory. The fixture
 * reads and writes the whole set through FromRegistry and ToRegistry, while its small helpers and
 * direct CRegFiler writes touch single values under the same key, so a test sees both ends of a
 * round trip. Tests of bad input store the value first and then read the set. The procedure test
 * works on the process-wide CFunkcionalnost instead and must put it back.
 */
#include "settings/Funkcionalnost.h"
#include "coresvc/RegistryNames.h"
#include "coresvc/Translator.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace FunkcionalnostTests
{
namespace
{
// The options are written back when the library unloads, after the tests, into the registry
// store of the process; the tests' own temporary folders are gone by then, so the store goes
// back to the one of the process's own temporary folder.
class CZasebanRegistar : public ::testing::Environment
{
public:
    // GoogleTest calls this before the first test, so the folder kept is the one in force before a
    // fixture runs.
    void SetUp() override
    {
        const char* folder = std::getenv("STV_REGISTRY_DIR");
        // getenv gives null for an unset variable, and a later setenv may invalidate its pointer,
        // so the text is copied into a string.
        if (folder) m_folder = folder;
    }
    void TearDown() override
    {
        // An empty m_folder means there was nothing to keep, and the variable is then left alone.
        // The last argument 1 makes setenv overwrite the present value.
        if (!m_folder.empty()) setenv("STV_REGISTRY_DIR", m_folder.c_str(), 1);
    }

private:
    std::string m_folder;
};
// The variable exists so that registration runs during static initialisation, before the tests
// start. GoogleTest owns the environment and deletes it, so it must not be deleted here.
const auto* const kZasebanRegistar = ::testing::AddGlobalTestEnvironment(new CZasebanRegistar);

// Full path under HKEY_CURRENT_USER for the raw helpers. It has to name the same key that Procitaj
// and Zapisi reach as "Funkcionalnost" below an empty root filer.
const std::wstring kKljuc = std::wstring(gstrProductKey.Str()) + L"\\Funkcionalnost";

class FunkcionalnostTest : public CTempFolderTest
{
protected:
    CPodaciFunkcionalnosti Procitaj()
    {
        CPodaciFunkcionalnosti podaci;
        // Values that a read must replace.
        podaci.m_Sipka.m_dDuzinaSeg = 7;
        // If FromRegistry skipped a missing value, this 7 would survive. On an empty store the
        // first test expects 1 here and 0.01 for the segment length.
        podaci.m_Generalno.m_bOdvPoslKorUzeng = 7;
        CRegFiler koren(L"", nullptr);
        podaci.FromRegistry(koren, L"Funkcionalnost");
        return podaci;
    }
    void Zapisi(const CPodaciFunkcionalnosti& podaci)
    {
        CRegFiler koren(L"", nullptr);
        podaci.ToRegistry(koren, L"Funkcionalnost");
    }
    // Tells whether a value exists, whatever its type or content; the bytes read are dropped.
    static bool Ima(const std::wstring& kljuc, const wchar_t* ime)
    {
        std::vector<BYTE> data;
        return GetRaw(HKEY_CURRENT_USER, kljuc.c_str(), ime, data);
    }
    // Returns void because ASSERT_TRUE needs it. A failed write leaves this helper only, and the
    // calling test goes on with its failure recorded.
    static void Int(const wchar_t* podkljuc, const wchar_t* ime, DWORD v)
    {
        ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, (kKljuc + L"\\" + podkljuc).c_str(), ime, v));
    }
};

// Reads first, so that the defaults come from an empty store, then writes those defaults and looks
// at which values appear. The order matters: after Zapisi the store would no longer show what a
// missing value reads as.
TEST_F(FunkcionalnostTest, EmptyStoreGivesReadDefaultsAndUnloadWritesEveryGroup)
{
    CPodaciFunkcionalnosti p = Procitaj();
    EXPECT_EQ(1, p.m_Generalno.m_bDijalogRazmera);
    EXPECT_EQ(0, p.m_Generalno.m_bViseSegKota);
    EXPECT_EQ(1, p.m_Generalno.m_bOdvPoslKorUzeng); // read default differs from the initial 0
    EXPECT_EQ(100000.0, p.m_Generalno.m_dGranVelKoord);
    EXPECT_EQ(-1, p.m_Generalno.m_nJezik);
    EXPECT_EQ(epkTriTacke, p.m_Sipka.m_eProceduraKotiranja);
    EXPECT_EQ(0.01, p.m_Sipka.m_dDuzinaSeg);
    EXPECT_EQ(0.025, p.m_SveSerije.m_dRazmak);
    EXPECT_EQ(epkTriTacke, p.m_SerijaUOsnovi.m_eProceduraKotiranja);
    // The default procedure depends on the group: the two series in sections start with none, the
    // bar and the series in plan with three points.
    EXPECT_EQ(epkNema, p.m_SerijaUPoduznomPreseku.m_eProceduraKotiranja);
    EXPECT_EQ(epkNema, p.m_SerijaUPoprecnomPreseku.m_eProceduraKotiranja);
    EXPECT_EQ(0.1, p.m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija);
    EXPECT_EQ(1, p.m_PoprecniPresek.m_CeoPresek.m_bUzengije);
    EXPECT_EQ(1, p.m_Podupiraci.m_nSnimanje);
    EXPECT_EQ(0.2, p.m_Specifikator.m_dDebljinaACU);
    EXPECT_EQ(13, p.m_BamTec.m_nizPrecnika.GetSize());

    ASSERT_NO_FATAL_FAILURE(Zapisi(p));
    // Sample values from the written groups. A nested group is a subkey of its parent, so its path
    // has a backslash, as in PoprecniPresek\CeoPresek.
    struct
    {
        const wchar_t* podkljuc;
        const wchar_t* ime;
    } vrednosti[] = {
        {L"Generalno", L"DijalogRazmera"},
        {L"Generalno", L"ProvIsprCrt"},
        {L"Generalno", L"GranVelKoord"},
        {L"Sipka", L"PrikazSaDeb"},
        {L"Sipka", L"DuzinaSeg"},
        {L"SveSerije", L"Razmak"},
        {L"SerijaUOsnovi", L"GripGeomPoz"},
        {L"Specifikator", L"DebljinaMM"},
        {L"SerijaUPoduznomPreseku", L"ProceduraKotiranja"},
        {L"SerijaUPoprecnomPreseku", L"PrikazSaDeb"},
        {L"PoprecniPresek", L"DebljinaACU"},
        {L"PoprecniPresek\\CeoPresek", L"Uzengije"},
        {L"PoprecniPresek\\VadjenjePreseka", L"SimbolPreseka"},
        {L"Mreza", L"PostojecaPozicija"},
        {L"MrezaUPoprecnomPreseku", L"ProceduraKotiranja"},
        {L"Podupiraci", L"Snimanje"},
        {L"Izvestaj", L"OznaciNeazurne"},
    };
    for (auto v : vrednosti)
        EXPECT_TRUE(Ima(kKljuc + L"\\" + v.podkljuc, v.ime))
            << os::WideToUtf8(v.podkljuc) << " " << os::WideToUtf8(v.ime);
    // Reading and writing do not cover the same set: this value is left out of the report group,
    // and the BamTec group, though filled in memory, gets no key at all.
    EXPECT_FALSE(Ima(kKljuc + L"\\Izvestaj", L"OplataNaNovojStranici"));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, (kKljuc + L"\\BamTec").c_str()));
    // m_nJezik is -1 after the read, so no language was chosen and the write must leave both
    // language values out of the product's Init key.
    EXPECT_FALSE(Ima(gstrProductInitKey.Str(), L"Language"));
    EXPECT_FALSE(Ima(gstrProductInitKey.Str(), L"SubLanguage"));

    // A written set reads back as written.
    p.m_Sipka.m_dDuzinaSeg = 0.05;
    // Both new values differ from what an empty store gives, so the second read cannot pass by
    // falling back to defaults.
    p.m_SerijaUOsnovi.m_bGripGeomPoz = 1;
    Zapisi(p);
    CPodaciFunkcionalnosti natrag = Procitaj();
    EXPECT_EQ(0.05, natrag.m_Sipka.m_dDuzinaSeg);
    EXPECT_EQ(1, natrag.m_SerijaUOsnovi.m_bGripGeomPoz);
}

TEST_F(FunkcionalnostTest, LanguagesGoUnderInitOnlyWhenChosen)
{
    CPodaciFunkcionalnosti p;
    // Offsets of 1 and 2 make each choice differ from the current language, and from each other's
    // offset, so a swapped write would show.
    p.m_Generalno.SetLang(gPyLang.GetCurrentLanguage() + 1);
    p.m_Generalno.SetSubLang(gPySubLang.GetCurrentLanguage() + 2);
    Zapisi(p);
    CRegFiler init(L"Init", nullptr);
    // The fallback -5 cannot be mistaken for a chosen language, so a missing value fails the
    // check.
    EXPECT_EQ(gPyLang.GetCurrentLanguage() + 1, init.readInt(L"Language", -5));
    EXPECT_EQ(gPySubLang.GetCurrentLanguage() + 2, init.readInt(L"SubLanguage", -5));

    // The chosen language is the current one but "Init" holds another.
    CPodaciFunk_Generalno g;
    g.SetLang(gPyLang.GetCurrentLanguage());
    // Init still holds current + 1 from the write above, so choosing the current language counts
    // as a change until Init holds it too.
    EXPECT_TRUE(g.IsModifiedLang());
    init.writeInt(L"Language", gPyLang.GetCurrentLanguage());
    EXPECT_FALSE(g.IsModifiedLang());
    g.SetSubLang(gPySubLang.GetCurrentLanguage());
    // The sublanguage behaves differently: Init still holds current + 2, yet choosing the current
    // one is no modification.
    EXPECT_FALSE(g.IsModifiedSubLang());
}

// An out-of-range number does not always read as a missing one does. For the series in a cross
// section -1 gives epkTriTacke, while the same kind of value missing from the longitudinal group
// gives epkNema. A number in range, such as 2 for the mesh, is kept.
TEST_F(FunkcionalnostTest, RangeChecks)
{
    Int(L"Sipka", L"ProceduraKotiranja", 7);
    // Stored as an unsigned DWORD with all bits set, which reads back as -1 and so tests the lower
    // bound.
    Int(L"SerijaUPoprecnomPreseku", L"ProceduraKotiranja", (DWORD)-1);
    Int(L"MrezaUPoprecnomPreseku", L"ProceduraKotiranja", 2);
    Int(L"SerijaUOsnovi", L"GripGeomPoz", 5);
    Int(L"Podupiraci", L"Snimanje", 2);
    CPodaciFunkcionalnosti p = Procitaj();
    EXPECT_EQ(epkTriTacke, p.m_Sipka.m_eProceduraKotiranja);
    EXPECT_EQ(epkTriTacke, p.m_SerijaUPoprecnomPreseku.m_eProceduraKotiranja);
    EXPECT_EQ(epkNema, p.m_SerijaUPoduznomPreseku.m_eProceduraKotiranja); // missing
    EXPECT_EQ(epkDveTackeNajbliza, p.m_MrezaUPoprecnomPreseku.m_eProceduraKotiranja);
    EXPECT_EQ(1, p.m_SerijaUOsnovi.m_bGripGeomPoz);
    EXPECT_EQ(1, p.m_Podupiraci.m_nSnimanje);
}

TEST_F(FunkcionalnostTest, LengthsThatAreNotPositiveReadAsDefaults)
{
    CRegFiler koren(L"", nullptr);
    CRegFiler f(L"Funkcionalnost", &koren);
    // Each filer is opened below its parent, so these objects together follow the key layout that
    // the read uses, and a parent must be created before its children.
    CRegFiler sipka(L"Sipka", &f), serije(L"SveSerije", &f), gen(L"Generalno", &f);
    CRegFiler pp(L"PoprecniPresek", &f);
    CRegFiler vadjenje(L"VadjenjePreseka", &pp);
    sipka.writeDouble(L"DuzinaSeg", 0.0);
    sipka.writeDouble(L"DebljinaMM", -1.0);
    // Infinity is greater than zero, so a test for positive values alone would let it through; it
    // too must read as the default 0.2.
    sipka.writeDouble(L"DebljinaACU", HUGE_VAL);
    serije.writeDouble(L"Razmak", -0.025);
    gen.writeDouble(L"GranVelKoord", 0.0);
    vadjenje.writeDouble(L"Tolerancija", -0.5);
    // A valid length among the bad ones: 0.3 must be kept, which shows that the defaults replace
    // single values and not a whole group.
    pp.writeDouble(L"DebljinaACU", 0.3);
    CPodaciFunkcionalnosti p = Procitaj();
    EXPECT_EQ(0.01, p.m_Sipka.m_dDuzinaSeg);
    EXPECT_EQ(0.0005, p.m_Sipka.m_dDebljinaMM);
    EXPECT_EQ(0.2, p.m_Sipka.m_dDebljinaACU);
    EXPECT_EQ(0.025, p.m_SveSerije.m_dRazmak);
    EXPECT_EQ(100000.0, p.m_Generalno.m_dGranVelKoord);
    EXPECT_EQ(0.1, p.m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija);
    EXPECT_EQ(0.3, p.m_PoprecniPresek.m_dDebljinaACU);
}

TEST(FunkcionalnostProceduraTest, ProcedureByDimensionStyleClass)
{
    // A copy and not a reference, because getW below changes the shared options in place.
    CPodaciFunkcionalnosti sacuvano = CFunkcionalnost::getR();
    CPodaciFunkcionalnosti& w = CFunkcionalnost::getW();
    w.m_Sipka.m_eProceduraKotiranja = epkTriTacke;
    w.m_SerijaUOsnovi.m_eProceduraKotiranja = epkDveTackeOrtogonalna;
    w.m_SerijaUPoduznomPreseku.m_eProceduraKotiranja = epkDveTackeNajbliza;
    w.m_SerijaUPoprecnomPreseku.m_eProceduraKotiranja = epkNema;
    w.m_MrezaUPoprecnomPreseku.m_eProceduraKotiranja = epkDveTackeNajbliza;
    // Some classes have no procedure of their own: MontArm follows the series in plan, Mreza
    // follows the mesh in a cross section, and the last three always get epkNema.
    struct
    {
        EKlasaStilaKotiranja klasa;
        EProceduraKotiranja procedura;
    } slucajevi[] = {{Sipka, epkTriTacke},
                     {SerijaUOsnovi, epkDveTackeOrtogonalna},
                     {MontArm, epkDveTackeOrtogonalna},
                     {SerijaUPoduznomPreseku, epkDveTackeNajbliza},
                     {SerijaUPoprecnomPreseku, epkNema},
                     {Mreza, epkDveTackeNajbliza},
                     {PoprecniPresek, epkNema},
                     {Specifikator, epkNema},
                     {SimbolPreseka, epkNema}};
    for (auto c : slucajevi)
        EXPECT_EQ(c.procedura, GetProceduraKotiranja(c.klasa)) << c.klasa;
    // The checks above are EXPECT, which do not leave the test, so this line is reached even after
    // a mismatch and later code sees the former options.
    CFunkcionalnost::getW() = sacuvano;
}
} // namespace

} // namespace FunkcionalnostTests
