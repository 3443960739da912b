#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Propis.h"
#include "coresvc/Filer.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/Arx.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

namespace BazaTipskihMrezaTests
{
CKarakteristikeMreze Tip(const wchar_t* naziv, double d1, double s1, double d2, double s2)
{
    CKarakteristikeMreze k(naziv, 2.15, 6.00, 0.30, 0.30);
    k.SetSipke1(d1, s1);
    k.SetSipke2(d2, s2);
    return k;
}

TEST(BazaTipskihMrezaTest, AWeightNotGivenIsThatOfTheBars)
{
    struct Slucaj
    {
        CKarakteristikeMreze tip;
        double zadata, tezina;
    } slucajevi[] = {
        {Tip(L"Q188", 0.006, 0.15, 0.006, 0.15), 0, 2.959},
        {Tip(L"R188", 0.006, 0.15, 0.005, 0.25), 0, 2.096},
        {Tip(L"Q188", 0.006, 0.15, 0.006, 0.15), 2.96, 2.96}, // given: kept as given
        {Tip(L"Q188", 0.006, 0.15, 0.006, 0.15), -1, 2.959},
        {Tip(L"1", 0.006, 0.15, 0.006, 0), 0, 1.480}, // no spacing across: no bars across
        {Tip(L"0", 0, 0, 0, 0), 0, 0},
    };
    for (Slucaj& s : slucajevi)
    {
        s.tip.SetTezina(s.zadata);
        EXPECT_DOUBLE_EQ(s.tezina, s.tip.GetTezina()) << s.tip.GetNaziv().Str() << " " << s.zadata;
    }
}

TEST(BazaTipskihMrezaTest, TheCatalogueHoldsTheQAndRMeshesOfOneSheetSize)
{
    const CBazaTipskihMreza baza = CBazaTipskihMreza::Ugradjena();
    std::vector<std::wstring> nazivi;
    for (int i = 0; i < baza.GetSize(); ++i)
    {
        const CKarakteristikeMreze& k = baza.Get(i);
        nazivi.push_back(k.GetNaziv().Str());
        EXPECT_EQ((std::vector<double>{2.15, 6.00}), (std::vector<double>{k.GetB(), k.GetL()}))
            << nazivi.back();
        EXPECT_EQ(k.GetNaziv()[0] == L'Q', k.IsIzotropna()) << nazivi.back();
    }
    EXPECT_EQ((std::vector<std::wstring>{L"Q131", L"Q188", L"Q257", L"Q335", L"Q424", L"Q524", L"Q636",
                                         L"Q785", L"R131", L"R188", L"R257", L"R335", L"R424", L"R524"}),
              nazivi);
    CKarakteristikeMreze q188, r188;
    ASSERT_TRUE(baza.Get(L"Q188", q188));
    ASSERT_TRUE(baza.Get(L"R188", r188));
    CKarakteristikeMreze ocekivana(L"Q188", 2.15, 6.00, 0.37, 0.37);
    ocekivana.SetSipke1(0.006, 0.15);
    ocekivana.SetSipke2(0.006, 0.15);
    EXPECT_EQ(ocekivana, q188);
    EXPECT_DOUBLE_EQ(2.959, q188.GetTezina());
    EXPECT_DOUBLE_EQ(2.096, r188.GetTezina());
    // Each name carries the steel of its bars along L, in mm² per metre.
    for (int i = 0; i < baza.GetSize(); ++i)
    {
        const CKarakteristikeMreze& k = baza.Get(i);
        const double presek = 3.14159265 / 4 * k.GetPrecnik1() * k.GetPrecnik1() / k.GetRazmak1() * 1e6;
        EXPECT_NEAR(std::stoi(std::wstring(k.GetNaziv().Mid(1).Str())), presek, 1) << k.GetNaziv().Str();
    }
}

// Hand values: l0 = 1.5 (d/4) (500/1.15) / (2.25 fctk/1.5), at least 15d and 0.20 m, up to cm.
TEST(BazaTipskihMrezaTest, AWireLapsByItsDiameterAndTheConcrete)
{
    const struct
    {
        const wchar_t* beton;
        double d, preklop;
    } slucajevi[] = {
        {L"C25/30", 0.006, 0.37}, {L"C25/30", 0.010, 0.61}, {L"C25/30", 0.005, 0.31},
        {L"C20/25", 0.006, 0.44}, {L"C20/25", 0.010, 0.73}, {L"C40/50", 0.004, 0.20}, // the 0.20 m floor
        {L"C25/30", 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        const CBeton* b = CPropis::Ugradjeni().GetBeton(s.beton);
        ASSERT_NE(nullptr, b);
        EXPECT_DOUBLE_EQ(s.preklop, b->GetPreklopZiceMreze(s.d)) << s.beton << " " << s.d;
    }
}

TEST(BazaTipskihMrezaTest, TheCatalogueLapsEachTypeByItsWires)
{
    // The built-in standard's default concrete is C25/30.
    const struct
    {
        const wchar_t* naziv;
        double kraj, strana;
    } slucajevi[] = {
        {L"Q131", 0.31, 0.31}, {L"Q188", 0.37, 0.37}, {L"Q524", 0.61, 0.61}, {L"Q785", 0.61, 0.61},
        {L"R131", 0.31, 0.15}, {L"R188", 0.37, 0.15}, {L"R335", 0.49, 0.15}, {L"R524", 0.61, 0.30},
    };
    const CBazaTipskihMreza baza = CBazaTipskihMreza::Ugradjena();
    for (const auto& s : slucajevi)
    {
        CKarakteristikeMreze k;
        ASSERT_TRUE(baza.Get(s.naziv, k)) << s.naziv;
        EXPECT_DOUBLE_EQ(s.kraj, k.GetDL()) << s.naziv;
        EXPECT_DOUBLE_EQ(s.strana, k.GetDB()) << s.naziv;
    }
}

TEST(BazaTipskihMrezaTest, TheMostSimilarMeshIsTheSameTypeThenTheNameThenTheWeight)
{
    CBazaTipskihMreza baza;
    baza.BrisiSve();
    EXPECT_EQ(10000, baza.NagjiNajslicniju(Tip(L"Q188", 0.006, 0.15, 0.006, 0.15)));
    baza.DodajNaKraj(Tip(L"Q188", 0.006, 0.15, 0.006, 0.15));
    baza.DodajNaKraj(Tip(L"R188", 0.006, 0.15, 0.005, 0.25));
    baza.DodajNaKraj(Tip(L"Q188", 0.008, 0.15, 0.008, 0.15));
    baza.DodajNaKraj(Tip(L"Q335", 0.008, 0.15, 0.008, 0.15));
    const struct
    {
        CKarakteristikeMreze tip;
        int indeks;
    } slucajevi[] = {
        {Tip(L"Q188", 0.008, 0.15, 0.008, 0.15), 2}, // the same type before the first of its name
        {Tip(L"Q188", 0.010, 0.15, 0.010, 0.15), 0}, // the name when no type matches
        {Tip(L"X", 0.005, 0.15, 0.005, 0.25), 1},    // else the nearest weight, the first of equals
        {Tip(L"X", 0.008, 0.15, 0.008, 0.15), 2},
        {Tip(L"X", 0.0059, 0.15, 0.0059, 0.15), 0}, // the first of the catalogue by its weight
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(c.indeks, baza.NagjiNajslicniju(c.tip)) << c.tip.GetNaziv().Str();
}

TEST(BazaTipskihMrezaTest, ReplacingAndTheLastChosenMesh)
{
    CBazaTipskihMreza baza;
    EXPECT_EQ(CKarakteristikeMreze(), baza.GetZadnjaIzabrana()); // empty base
    baza.DodajNaKraj(Tip(L"A", 0.006, 0.15, 0.006, 0.15));
    baza.DodajNaKraj(Tip(L"B", 0.008, 0.15, 0.006, 0.15));
    baza.DodajNaKraj(Tip(L"B", 0.010, 0.15, 0.006, 0.15));
    const CKarakteristikeMreze c = Tip(L"C", 0.005, 0.15, 0.005, 0.15);
    struct Slucaj
    {
        int i;
        bool zamenjena;
    } slucajevi[] = {{-1, false}, {0, true}, {2, true}, {3, false}};
    for (const Slucaj& s : slucajevi)
    {
        CBazaTipskihMreza b = baza;
        EXPECT_EQ(s.zamenjena, b.Zameni(s.i, c)) << s.i;
        for (int i = 0; i < b.GetSize(); ++i)
            EXPECT_EQ(i == s.i ? c : baza.Get(i), b.Get(i)) << s.i << " " << i;
    }

    EXPECT_EQ(L"A", baza.GetZadnjaIzabrana().GetNaziv()); // no name: entry 0
    baza.SetZadnjiIzabraniStr(L"B");
    EXPECT_EQ(0.008, baza.GetZadnjaIzabrana().GetPrecnik1()); // the first of that name
    CKarakteristikeMreze k;
    ASSERT_TRUE(baza.Get(L"B", k));
    EXPECT_EQ(0.008, k.GetPrecnik1());
    baza.SetZadnjiIzabraniStr(L"Z");
    EXPECT_EQ(L"A", baza.GetZadnjaIzabrana().GetNaziv());
    EXPECT_FALSE(baza.Postoji(L"Z"));
    EXPECT_TRUE(baza.Postoji(L"B"));
}

class BazaTipskihMrezaFajlTest : public CTempFolderTest
{
protected:
    // A base of two types and three last-chosen names.
    static CBazaTipskihMreza Baza()
    {
        CBazaTipskihMreza baza;
        baza.DodajNaKraj(Tip(L"Q188", 0.006, 0.15, 0.006, 0.15));
        CKarakteristikeMreze r = Tip(L"R188", 0.006, 0.15, 0.005, 0.25);
        r.SetTezina(2.1);
        baza.DodajNaKraj(r);
        baza.SetZadnjiIzabraniStr(L"R188");
        baza.SetZadnjiIzabraniStr2(L"Q188");
        baza.SetZadnjiIzabraniStr3(L"X");
        return baza;
    }
};

TEST_F(BazaTipskihMrezaFajlTest, TheBaseFileKeepsEveryFieldAndAnEmptyBaseStaysEmpty)
{
    WriteFile(Path("registry/HKEY_CURRENT_USER.reg"),
              "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n\"LocalPath\"=\"" + Path("local/") + "\"\n");
    EXPECT_EQ(WidePath("local/Stavrix7.$btm"), CBazaTipskihMreza::ImeFajlaTrenutnoAktivneBazeTipskihMreza());

    const CString fajl = WidePath("b.$btm");
    const CBazaTipskihMreza baza = Baza();
    ASSERT_TRUE(baza.Save(fajl));
    CBazaTipskihMreza procitana;
    ASSERT_TRUE(procitana.Load(fajl));
    EXPECT_TRUE(procitana.generic_is_equal(baza));
    EXPECT_EQ(L"R188", procitana.GetZadnjiIzabraniStr());
    EXPECT_EQ(L"Q188", procitana.GetZadnjiIzabraniStr2());
    EXPECT_EQ(L"X", procitana.GetZadnjiIzabraniStr3());
    EXPECT_DOUBLE_EQ(2.1, procitana.GetZadnjaIzabrana().GetTezina());

    ASSERT_TRUE(CBazaTipskihMreza().Save(fajl));
    ASSERT_TRUE(procitana.Load(fajl));
    EXPECT_EQ(0, procitana.GetSize());
}

TEST_F(BazaTipskihMrezaFajlTest, AMissingOrDamagedFileGivesTheCatalogueAndIsNeverSavedOver)
{
    const CBazaTipskihMreza katalog = CBazaTipskihMreza::Ugradjena();
    CBazaTipskihMreza baza = Baza();
    const CString fajl = WidePath("b.$btm");
    EXPECT_FALSE(baza.Load(fajl)); // missing
    EXPECT_TRUE(baza.generic_is_equal(katalog));
    EXPECT_FALSE(std::filesystem::exists(Path("b.$btm.damaged")));

    ASSERT_TRUE(Baza().Save(fajl));
    const std::string cela = ReadFile(Path("b.$btm"));
    WriteFile(Path("b.$btm"), cela.substr(0, cela.size() - 3)); // cut short
    host::ClearCommandLineOutput();
    baza = Baza();
    EXPECT_FALSE(baza.Load(fajl));
    EXPECT_TRUE(baza.generic_is_equal(katalog));
    EXPECT_EQ(cela.substr(0, cela.size() - 3), ReadFile(Path("b.$btm.damaged")));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"b.$btm.damaged"));
    ASSERT_TRUE(baza.Save(fajl));
    EXPECT_TRUE(CBazaTipskihMreza().Load(fajl));

    // A damaged file that cannot be renamed (its new name would be too long) is kept as it is.
    const std::string dugo = std::string(250, 'x');
    WriteFile(Path(dugo), "damaged");
    EXPECT_FALSE(baza.Load(WidePath(dugo)));
    EXPECT_TRUE(baza.generic_is_equal(katalog));
    EXPECT_FALSE(baza.Save(WidePath(dugo)));
    EXPECT_EQ("damaged", ReadFile(Path(dugo)));
    EXPECT_TRUE(baza.Save(fajl)); // only that file is refused

    // A folder that cannot be written: the save fails and the old file stays.
    WriteFile(Path("datoteka"), "x");
    EXPECT_FALSE(baza.Save(WidePath("datoteka/b.$btm")));
    std::filesystem::create_directories(Path("folder.$btm"));
    EXPECT_FALSE(baza.Save(WidePath("folder.$btm")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder.$btm")));
}

// A base file from outside with an unsound mesh type is refused whole.
TEST_F(BazaTipskihMrezaFajlTest, AnUnsoundMeshTypeRefusesTheFile)
{
    struct Slucaj
    {
        const char* sta;
        double b, l, dB, dL, d1;
        int broj;
        bool cita;
    } slucajevi[] = {
        {"sound", 2.15, 6, 0.3, 0.3, 0.006, 1, true},
        {"smallest B and L", 0.1, 0.1, 0, 0, 0, 1, true},
        {"B below 0.1", 0.0999, 6, 0, 0.3, 0.006, 1, false},
        {"L below 0.1", 2.15, 0.0999, 0.3, 0, 0.006, 1, false},
        {"dB = B", 2.15, 6, 2.15, 0.3, 0.006, 1, false},
        {"dL = L", 2.15, 6, 0.3, 6, 0.006, 1, false},
        {"dB below 0", 2.15, 6, -0.01, 0.3, 0.006, 1, false},
        {"dL below 0", 2.15, 6, 0.3, -0.01, 0.006, 1, false},
        {"negative diameter", 2.15, 6, 0.3, 0.3, -0.006, 1, false},
        {"NaN", std::nan(""), 6, 0.3, 0.3, 0.006, 1, false},
        {"negative count", 2.15, 6, 0.3, 0.3, 0.006, -1, false},
        {"count beyond the types", 2.15, 6, 0.3, 0.3, 0.006, 2, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        CFiler filer;
        filer.open(AFiler::omWrite);
        CKarakteristikeMreze k(L"M", s.b, s.l, s.dB, s.dL);
        k.SetSipke1(s.d1, 0.15);
        ASSERT_EQ(1, ZapisPolja::Zapisi(filer, CBazaTipskihMreza::Verzija, CString(L"M"), CString(),
                                        CString(), s.broj));
        CZapisPolja::CFilerPisac pisac(filer);
        ASSERT_TRUE(CKarakteristikeMreze::Polja(k, pisac, 2));
        filer.close();
        const CString fajl = WidePath("b.$btm");
        ASSERT_EQ(AFiler::rOk, filer.savefile(fajl, CFiler::SSaveInfo::s_lpszDefaultComment, 0));
        CBazaTipskihMreza baza;
        EXPECT_EQ(s.cita, baza.Load(fajl)) << s.sta;
        EXPECT_EQ(s.cita ? 1 : CBazaTipskihMreza::Ugradjena().GetSize(), baza.GetSize()) << s.sta;
        EXPECT_EQ(!s.cita, std::filesystem::exists(Path("b.$btm.damaged"))) << s.sta;
        std::filesystem::remove(Path("b.$btm.damaged"));
    }
}
} // namespace BazaTipskihMrezaTests
