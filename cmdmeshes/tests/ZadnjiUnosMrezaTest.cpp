// The remembered input of the mesh dialogs: its state before any dialog and the three mesh
// settings of the registry.
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "coresvc/RegUtility.h"
#include "coresvc/RegistryNames.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "os/Registry.h"

#include <optional>

#include <gtest/gtest.h>

namespace ZadnjiUnosMrezaTests
{
namespace
{
// The stored value of the hive's copy of the section, or nothing.
std::optional<DWORD> Sacuvano(HKEY hive, const wchar_t* ime)
{
    // The result is nothing when the key is missing, when the value is missing and when the value
    // is not a DWORD, so a test can tell a stored 0 from no value at all.
    HKEY kljuc = nullptr;
    const CString put = gstrProductKey + L"\\" + SZadnjiUnosMreza::kSekcija;
    if (RegOpenKeyExW(hive, put, 0, KEY_READ, &kljuc) != ERROR_SUCCESS) return std::nullopt;
    // velicina goes in as the size of the buffer and comes back as the size of the data, so it has
    // to be set before the query. A value longer than a DWORD makes the query fail and counts as
    // nothing.
    DWORD vrednost = 0, tip = 0, velicina = sizeof vrednost;
    const LONG s = RegQueryValueExW(kljuc, ime, nullptr, &tip, (BYTE*)&vrednost, &velicina);
    // Closed before the result is looked at, so the early return below leaves no key open.
    RegCloseKey(kljuc);
    if (s != ERROR_SUCCESS || tip != REG_DWORD) return std::nullopt;
    return vrednost;
}

void Obrisi()
{
    // The results of the deletions are not looked at, because the key may well be missing from
    // either hive. RegDeleteKeyW removes a key only while it has no subkeys.
    const CString put = gstrProductKey + L"\\" + SZadnjiUnosMreza::kSekcija;
    RegDeleteKeyW(HKEY_CURRENT_USER, put);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, put);
}

TEST(ZadnjiUnosMrezaTest, ANewRecordIsEmptyWithEveryApplyFlagClearedAndTheMeshDisplay)
{
    const SZadnjiUnosMreza u;
    for (const CString* tekst : {&u.m_strStilKotiranja, &u.m_strMreza1, &u.m_strMreza2, &u.m_strMreza3,
                                 &u.m_strDodatnaOznaka, &u.m_strKomentar})
        EXPECT_TRUE(tekst->IsEmpty());
    EXPECT_EQ(0, u.m_mreze.GetSize());
    EXPECT_EQ(nullptr, u.m_pMreza);
    EXPECT_EQ(0.0, u.m_dKorakPreklopa);
    EXPECT_FALSE(u.m_bPonovoOtvoren);
    for (const CVektor2d* v :
         {&u.m_vOrijentacijaPolazna, &u.m_vOrijentacija, &u.m_vUpravanPolazni, &u.m_vUpravan})
        EXPECT_TRUE(v->GetX() == 0 && v->GetY() == 0);
    EXPECT_TRUE(u.m_refTacka.GetX() == 0 && u.m_refTacka.GetY() == 0);
    EXPECT_TRUE(u.m_transformacija == CTransform());
    EXPECT_EQ(0, u.m_oblast.GetPovrsina2d().GetKontura()->BrojCvorova());
    EXPECT_EQ(0, u.m_oblast.GetPovrsina2d().BrojRupa());
    for (int n : {u.m_nOplata, u.m_nKolicina1, u.m_nKolicina2, u.m_nKolicina3, u.m_nSvudaGlavnaKota,
                  u.m_nAutoB, u.m_nAutoL, u.m_nDijagonala, u.m_nPravacNagiba})
        EXPECT_EQ(0, n);

    using Zastava = bool SZadnjiUnosMreza::*;
    // Pointers to members let one loop read the flags by name. A flag missing from this list is
    // not checked, so a new apply flag has to be added here and counted in the assertion below.
    const Zastava zastave[] = {
        &SZadnjiUnosMreza::m_bPrimeniStilKotiranja,
        &SZadnjiUnosMreza::m_bPrimeniKomentar,
        &SZadnjiUnosMreza::m_bPrimeniOplata,
        &SZadnjiUnosMreza::m_bPrimeniMreza1,
        &SZadnjiUnosMreza::m_bPrimeniMreza2,
        &SZadnjiUnosMreza::m_bPrimeniMreza3,
        &SZadnjiUnosMreza::m_bPrimeniB,
        &SZadnjiUnosMreza::m_bPrimeniL,
        &SZadnjiUnosMreza::m_bPrimeniDB,
        &SZadnjiUnosMreza::m_bPrimeniDL,
        &SZadnjiUnosMreza::m_bPrimeniKolicina1,
        &SZadnjiUnosMreza::m_bPrimeniKolicina2,
        &SZadnjiUnosMreza::m_bPrimeniKolicina3,
        &SZadnjiUnosMreza::m_bPrimeniPozicija,
        &SZadnjiUnosMreza::m_bPrimeniDodatnaOznaka,
        &SZadnjiUnosMreza::m_bPrimeniUgaoNagiba,
        &SZadnjiUnosMreza::m_bPrimeniPravacNagiba,
        &SZadnjiUnosMreza::m_bPrimeniObostrano,
        &SZadnjiUnosMreza::m_bPrimeniSpecifikacija,
        &SZadnjiUnosMreza::m_bPrimeniPravacNosenja,
        &SZadnjiUnosMreza::m_bPrimeniSvudaGlavnaKota,
        &SZadnjiUnosMreza::m_bPrimeniToler,
        &SZadnjiUnosMreza::m_bPrimeniAutoPop,
        &SZadnjiUnosMreza::m_bPrimeniAutoB,
        &SZadnjiUnosMreza::m_bPrimeniAutoL,
        &SZadnjiUnosMreza::m_bPrimeniCikCakPop,
        &SZadnjiUnosMreza::m_bPrimeniCikCakStrana,
        &SZadnjiUnosMreza::m_bPrimeniDijagonala,
    };
    ASSERT_EQ(28u, std::size(zastave));
    for (Zastava z : zastave)
        EXPECT_FALSE(u.*z);

    // The display of the meshes as the module loaded it; each instance has its own.
    EXPECT_EQ(g_parametriIzgledaMreze.DajVrstuPodesavanja(), u.m_prikaz.DajVrstuPodesavanja());
    EXPECT_EQ(g_parametriIzgledaMreze.GetBoja(), u.m_prikaz.GetBoja());
    EXPECT_NE(&gZadnjiUnosPojedinacneMreze, &gZadnjiUnosSerijeMreza);
}

TEST(ZadnjiUnosMrezaTest, StoredFractionIndicesOutsideTheListReadAsTheFirst)
{
    const struct
    {
        // The indices 0 to 6 are read as stored; -1 below the range and 7 just above it both give
        // 0.
        int sacuvano;
        int procitano;
    } slucajevi[] = {{-1, 0}, {0, 0}, {1, 1}, {6, 6}, {7, 0}, {9, 0}, {1000000, 0}};
    CRegUtility r;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.sacuvano);
        r.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakB, s.sacuvano, 3, 1);
        r.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakL, s.sacuvano, 3, 1);
        r.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kSvudaGlavnaKota, 1, 3, 1);
        SZadnjiUnosMreza u;
        // 3 is not an expected result of any case, so a field that was not read shows as an error.
        u.m_nAutoB = u.m_nAutoL = 3;
        u.CitajIzRegistra();
        EXPECT_EQ(s.procitano, u.m_nAutoB);
        EXPECT_EQ(s.procitano, u.m_nAutoL);
        // A fraction index out of range must not disturb the third setting, which is read in the
        // same call.
        EXPECT_EQ(1, u.m_nSvudaGlavnaKota);
        // The stored value itself stays.
        EXPECT_EQ(DWORD(s.sacuvano), Sacuvano(HKEY_CURRENT_USER, SZadnjiUnosMreza::kRazlomakB));
    }
    // The section is removed from both hives, so that the stored indices do not reach a later
    // test.
    Obrisi();
}

TEST(ZadnjiUnosMrezaTest, MissingValuesAreCreatedAsZeroAndWritesGoToBothHives)
{
    // Without the section's key nothing is created; with it the values are.
    for (bool kljucPostoji : {false, true})
    {
        SCOPED_TRACE(kljucPostoji);
        // Each pass starts with no section in either hive; otherwise values left by an earlier
        // test or pass would pass for created ones.
        Obrisi();
        if (kljucPostoji)
        {
            HKEY kljuc = nullptr;
            // The key is made empty and under the current user only, so a value found there
            // afterwards was created by the reading.
            ASSERT_EQ(ERROR_SUCCESS,
                      RegCreateKeyExW(HKEY_CURRENT_USER, gstrProductKey + L"\\" + SZadnjiUnosMreza::kSekcija,
                                      0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &kljuc, nullptr));
            RegCloseKey(kljuc);
        }
        SZadnjiUnosMreza u;
        // 5 must turn into 0 in both passes: a missing value reads as zero whether or not it can
        // be created in the registry.
        u.m_nSvudaGlavnaKota = u.m_nAutoB = u.m_nAutoL = 5;
        u.CitajIzRegistra();
        EXPECT_EQ(0, u.m_nSvudaGlavnaKota);
        EXPECT_EQ(0, u.m_nAutoB);
        EXPECT_EQ(0, u.m_nAutoL);
        for (const wchar_t* ime :
             {SZadnjiUnosMreza::kSvudaGlavnaKota, SZadnjiUnosMreza::kRazlomakB, SZadnjiUnosMreza::kRazlomakL})
            EXPECT_EQ(kljucPostoji ? std::optional<DWORD>(0) : std::nullopt, Sacuvano(HKEY_CURRENT_USER, ime))
                << ime;
    }

    Obrisi();
    SZadnjiUnosMreza u;
    // Three different numbers, so that two settings stored under each other's name would show.
    u.m_nSvudaGlavnaKota = 1;
    u.m_nAutoB = 4;
    u.m_nAutoL = 6;
    u.UpisiURegistar();
    for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
    {
        EXPECT_EQ(DWORD(1), Sacuvano(hive, SZadnjiUnosMreza::kSvudaGlavnaKota));
        EXPECT_EQ(DWORD(4), Sacuvano(hive, SZadnjiUnosMreza::kRazlomakB));
        EXPECT_EQ(DWORD(6), Sacuvano(hive, SZadnjiUnosMreza::kRazlomakL));
    }
    // A fresh record does the reading, so the numbers can come only from the registry and not from
    // the record that wrote them.
    SZadnjiUnosMreza procitan;
    procitan.CitajIzRegistra();
    EXPECT_EQ(1, procitan.m_nSvudaGlavnaKota);
    EXPECT_EQ(4, procitan.m_nAutoB);
    EXPECT_EQ(6, procitan.m_nAutoL);
    Obrisi();
}
} // namespace
} // namespace ZadnjiUnosMrezaTests
