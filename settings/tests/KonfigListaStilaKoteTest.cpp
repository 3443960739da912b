/*
 * Checks the lists of dimension styles: their built-in entries and files, the global list of each
 * class, cloning, merging and the choice offered in a picker. The file tests run in a local
 * folder, where a default-constructed list loads its file and writes it when destroyed. The merge
 * and picker tests use lists without persistence and instead set up the process-wide settings
 * groups, because group masks decide what a merge keeps and what the picker shows. Many checks
 * compare whole lists through the text of Dump, so entry order and origin are part of what is
 * tested.
 */
#include "settings/ObjektiStilaKote.h"
#include "testkit/LokalniFolderTest.h"

namespace KonfigListaStilaKoteTests
{
namespace
{
class KonfigListaStilaKoteTest : public CLokalniFolderTest
{
protected:
    // A file list of an empty folder holds the built-in style and writes its file at the end.
    template <class L> void ProveriNovu(EKlasaStilaKotiranja klasa, const char* ekstenzija)
    {
        {
            // The inner block matters: the file is written when this list is destroyed, so its
            // existence can be checked only after the closing brace.
            L lista;
            EXPECT_EQ(klasa, lista.Class());
            // Fatal, because the lines below read entry 0.
            ASSERT_EQ(1, lista.Count());
            EXPECT_EQ(L"Default", lista.Name(0).Str());
            EXPECT_TRUE(lista.DataSetR(0) == L::DajDefault()) << ekstenzija;
            // The built-in entry is not in a file yet, so the new list counts as modified.
            EXPECT_TRUE(lista.IsModified());
        }
        EXPECT_TRUE(std::filesystem::exists(Path(std::string("local/Stavrix7.$") + ekstenzija)))
            << ekstenzija;
        // Now the file exists. A list that loads it is unmodified, which tells it from one that
        // had to fill in the built-in style again.
        L ucitana;
        EXPECT_FALSE(ucitana.IsModified());
        // A list kept in a document starts empty and gets no built-in style.
        L dokument(EConfigListPersistence::Document);
        EXPECT_EQ(0, dokument.Count());
    }
};
} // namespace

// The nine extensions all differ, so the lists can share one folder and each class finds its own
// file.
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
    // The classes are numbered 0 to 8 without a gap, and the list for a number must report that
    // same class.
    for (int k = 0; k < 9; ++k)
    {
        ASSERT_NE(nullptr, GlobalConfigListStilKote(EKlasaStilaKotiranja(k)));
        EXPECT_EQ(k, GlobalConfigListStilKote(EKlasaStilaKotiranja(k))->Class());
    }
    EXPECT_EQ(GlobalConfigListStilKote(Specifikator), &gStilKoteSpecifikator);
    // The numbers just outside the range give null, so a caller with an unchecked number has to
    // test the result.
    EXPECT_EQ(nullptr, GlobalConfigListStilKote(EKlasaStilaKotiranja(9)));
    EXPECT_EQ(nullptr, GlobalConfigListStilKote(EKlasaStilaKotiranja(-1)));
}

TEST_F(KonfigListaStilaKoteTest, CloneIsIndependent)
{
    CKonfigListaStilaKote_Sipka lista(EConfigListPersistence::None);
    // Adds an entry without a source, which therefore carries the built-in style and, as the dump
    // below shows, the name Default.
    lista.Add(-1);
    std::unique_ptr<AConfigList> klon(lista.Clone());
    // Find returning 0 means that the dump starts with this text; what follows the origin mark is
    // left open.
    EXPECT_EQ(0, klon->Dump(L"").Find(L"CfgList<Sipka> P:None N:1 {Default[FA]"));
    // The clone grows to 2 entries while the original stays at 1, so they share no storage for
    // their entries.
    klon->Add(-1);
    EXPECT_EQ(1, lista.Count());
    EXPECT_EQ(2, klon->Count());
    // The built-in style is not the same as a default-constructed data set, so one cannot stand in
    // for the other.
    EXPECT_FALSE(CKonfigListaStilaKote_Sipka::DajDefault() == CPodaciStilaKote_Sipka());
    // Only the end of the path is compared, because the folder depends on where the test runs.
    EXPECT_TRUE(CKonfigListaStilaKote_Mreza::DajImeFajla().Str().ends_with(L"Stavrix7.$skm"));
}

namespace
{
// A template as "language:text".
std::wstring Sablon(const CFormatTekstaKote& f)
{
    // The language number is part of the text, so equal templates in different languages do not
    // pass as equal.
    return std::to_wstring(f.DajJezik()) + L":" + f.DajTekst().Str();
}

std::wstring Sablon(EJezikStilaKote jezik, const wchar_t* tekst)
{
    return std::to_wstring(jezik) + L":" + tekst;
}

// Both templates of a pair.
std::wstring ParSablona(const CDvaFormataTekstaKote& par)
{
    return Sablon(par.m_prviFormat) + L" | " + Sablon(par.m_drugiFormat);
}

// Builds the expected form of a pair. Both templates have the same language, and an omitted second
// one is expected to be empty: for ejskMreza, language 5, and "%p" the result is "5:%p | 5:".
std::wstring ParSablona(EJezikStilaKote jezik, const wchar_t* prvi, const wchar_t* drugi = L"")
{
    return Sablon(jezik, prvi) + L" | " + Sablon(jezik, drugi);
}

// Writes a blank after every number, the last included, so expected strings such as "1 0 1 " must
// end in one.
std::wstring Brojevi(std::initializer_list<int> brojevi)
{
    std::wstring tekst;
    for (int b : brojevi)
        tekst += std::to_wstring(b) + L" ";
    return tekst;
}
} // namespace

// The templates and switches of each class's built-in style, which a new list and an entry added
// without a source take.
TEST(UgradjeniStiloviTest, TemplatesAndSwitchesOfEachClass)
{
    const auto& sipka = CKonfigListaStilaKote_Sipka::DajDefault();
    const auto& osnova = CKonfigListaStilaKote_SerijaUOsnovi::DajDefault();
    const auto& oznakaOsnove = osnova.m_stilOznake;
    const auto& poduzni = CKonfigListaStilaKote_SerijaUPoduznomPreseku::DajDefault();
    const auto& poprecni = CKonfigListaStilaKote_SerijaUPoprecnomPreseku::DajDefault();
    const auto& presek = CKonfigListaStilaKote_PoprecniPresek::DajDefault();
    const auto& spec = CKonfigListaStilaKote_Specifikator::DajDefault();
    const auto& mreza = CKonfigListaStilaKote_Mreza::DajDefault();
    const auto& simbol = CKonfigListaStilaKote_SimbolPreseka::DajDefault();
    const auto& montArm = CKonfigListaStilaKote_MontArm::DajDefault();
    // The series styles in a section share their templates and marks.
    auto uPreseku = [](const CPodaciStilaKote_SerijaUPreseku& s)
    {
        // The numbers are told apart only by their position, so a switch added here needs its
        // value at the same place in the expected string.
        const auto& o = s.m_stilOznake;
        return std::vector<std::wstring>{
            ParSablona(s.m_kotaBezMedjukote), ParSablona(s.m_kotaSaMedjukotom), ParSablona(s.m_medjukota),
            Brojevi({o.m_nSimbolSipke, o.m_bPovezanaKota, o.m_nMedjukota, o.m_bPovezanaMedjukota,
                     o.m_bAutomatskaMedjukota, o.m_nRibljaKost, o.m_bJednostranaRibljaKost,
                     o.m_bKotnaLinija})};
    };
    const std::vector<std::wstring> serijaUPreseku = {
        ParSablona(ejskSerija, L"%p%+%n%%c%f/%e"), ParSablona(ejskSerija, L"%p%+%f"),
        ParSablona(ejskSerija, L"a=%e", L"%n"), L"2 1 1 0 0 1 1 1 "};
    // Each case holds what the style has and what it should have as lists of text, so one
    // comparison covers a class and a failure prints both lists. For the bar, "1 0 1 " stands for
    // m_bSpajanjeKota on, m_bRavnanjePoSredini off and m_bNx1UN on.
    const struct
    {
        const char* klasa;
        std::vector<std::wstring> stvarno;
        std::vector<std::wstring> ocekivano;
    } slucajevi[] = {
        {"Sipka",
         {ParSablona(sipka.m_kota), ParSablona(sipka.m_kotaSpirale),
          Brojevi({sipka.m_bSpajanjeKota, sipka.m_bRavnanjePoSredini, sipka.m_bNx1UN})},
         {ParSablona(ejskSipka, L"%p%+%u%%c%f"), ParSablona(ejskSipka, L"%p%a%u%%c%f(t=%e)%c"), L"1 0 1 "}},
        {"SerijaUOsnovi",
         {ParSablona(osnova.m_kotaBezMedjukote), ParSablona(osnova.m_kotaSaMedjukotom),
          ParSablona(osnova.m_medjukota),
          Brojevi({oznakaOsnove.m_bSimbolUnutarSerije, oznakaOsnove.m_bSimbolNaKrajevima,
                   oznakaOsnove.m_bSimbolNaGranicamaSegmenta, oznakaOsnove.m_bRibljaKostUPunomPrikazu,
                   oznakaOsnove.m_bPovezanaKota, oznakaOsnove.m_nMedjukota, oznakaOsnove.m_bPovezanaMedjukota,
                   oznakaOsnove.m_bAutomatskaMedjukota, oznakaOsnove.m_nRibljaKost, oznakaOsnove.m_nRetko})},
         {ParSablona(ejskSerija, L"%p%+%n%%c%f/%e"), ParSablona(ejskSerija, L"%p%+%f"),
          ParSablona(ejskSerija, L"a=%e", L"%n"), L"1 0 0 1 1 1 0 0 1 1 "}},
        {"SerijaUPoduznomPreseku", uPreseku(poduzni), serijaUPreseku},
        {"SerijaUPoprecnomPreseku", uPreseku(poprecni), serijaUPreseku},
        {"PoprecniPresek", {ParSablona(presek.m_kota)}, {ParSablona(ejskPoprecniPresek, L"%p%%c%f")}},
        {"Specifikator",
         {ParSablona(spec.m_kotaSipke), ParSablona(spec.m_kotaSpirale), ParSablona(spec.m_kotaSerije),
          ParSablona(spec.m_kotaMrezeUPreseku), Brojevi({spec.m_bDuzineSegmenata})},
         {ParSablona(ejskSpecifikatorSipka, L"%p%+%n%a%u%%c%f L=%L (%zn)"),
          ParSablona(ejskSpecifikatorSipka, L"%p%a%u%%c%f(t=%e) L=%L (%zn)"),
          ParSablona(ejskSpecifikatorSerija, L"%p%+%n%a%u%%c%f/%e L=%L (%zn)"),
          ParSablona(ejskSpecMrezeUPoprecnomPreseku, L"%p%f"), L"1 "}},
        {"Mreza",
         {ParSablona(mreza.m_zajednickaKota), ParSablona(mreza.m_posebnaKota),
          ParSablona(mreza.m_kotaUPreseku), Brojevi({mreza.DajJeLiPojedinacna(), mreza.DajJeLiZajednicka()})},
         {ParSablona(ejskMreza, L"%p%+%f", L"%Lx%B"), ParSablona(ejskMreza, L"%p"),
          ParSablona(ejskMrezaUPoprecnomPreseku, L"%p%f"), L"1 1 "}},
        {"SimbolPreseka",
         {Sablon(simbol.m_oznakaIzvorista), ParSablona(simbol.m_oznakaOdredista),
          Brojevi({simbol.m_iPolozaj, simbol.m_bPrikazSeparatora})},
         {Sablon(ejskSimbolPresekaIzvoriste, L"%p"),
          ParSablona(ejskSimbolPresekaOdrediste, L"%p-%p", L"R=1:%f"), L"1 1 "}},
        {"MontArm", {ParSablona(montArm.m_kota)}, {ParSablona(ejskMontArm, L"%+%n%a%%c%f/%e")}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.ocekivano, s.stvarno) << s.klasa;
}

namespace
{
// Style lists of the bar class over the process-wide settings groups, which come back as they
// were at the end.
class SpajanjeStilovaTest : public ::testing::Test
{
protected:
    // Keeps a full copy, because Grupe replaces the shared groups. TearDown runs even after a
    // fatal failure, so other tests still get the former groups back.
    void SetUp() override { m_sacuvane = std::make_unique<CSkupinePodesavanja>(DajSkupinePodesavanja()); }
    void TearDown() override { DajSkupinePodesavanja() = *m_sacuvane; }

    // Groups with these bit indices exist; the mask of the current groups.
    static void Grupe(std::initializer_list<int> indeksi, unsigned tekuce = 0)
    {
        // Builds the whole array anew, so groups from an earlier call do not remain. Indices are
        // bit positions while tekuce is a mask: Grupe({0, 1, 2}, 0b0100) makes three groups and
        // selects the one with index 2.
        CNizSkupinaPodesavanja niz;
        for (int i : indeksi)
        {
            CPodaciSkupinePodesavanja s;
            s.PostaviIndeksBita(i);
            niz.Add(s);
        }
        DajSkupinePodesavanja().PostaviNizSkupina(niz);
        DajSkupinePodesavanja().PostaviTekuceSkupine(tekuce);
    }

    // A style told apart by its two-sided mark, in groups.
    static CPodaciStilaKote_Sipka Stil(const wchar_t* oznaka, unsigned grupe = 0)
    {
        // The mark serves as a label: two styles made with the same mark and mask compare equal,
        // and another mark makes them different. A mask of 0 puts the style in no group.
        CPodaciStilaKote_Sipka s;
        s.m_strObostrano = oznaka;
        s.m_zajednicki.m_uMaskaSkupina = grupe;
        return s;
    }
    static void Dodaj(CKonfigListaStilaKote_Sipka& l, const wchar_t* ime, const CPodaciStilaKote_Sipka& s,
                      EConfigOrigin poreklo = coApplication)
    {
        // Adding with -1 appends, so Count() - 1 is the new entry in the lines below, which
        // replace its built-in name, data and origin.
        l.Add(-1);
        l.SetName(l.Count() - 1, ime);
        l.DataSetW(l.Count() - 1) = s;
        l.SetOrigin(l.Count() - 1, poreklo);
    }
    // Joins the names with a blank after each, so "X Z " is the form to expect.
    static std::wstring Imena(const CArray<CString, CString>& imena)
    {
        std::wstring tekst;
        for (const CString& ime : imena)
            tekst += ime.Str() + L" ";
        return tekst;
    }

    std::unique_ptr<CSkupinePodesavanja> m_sacuvane;
};

// Collects the renames that a merge reports, as class number, old name and new name: "0:A>A_1 " is
// a bar style A that became A_1. An empty string means that nothing was renamed.
class CBeleznica : public AMergeNotification
{
public:
    bool OnRename(EKlasaStilaKotiranja klasa, const CString& staro, const CString& novo) override
    {
        m_zapis += std::to_wstring(klasa) + L":" + staro.Str() + L">" + novo.Str() + L" ";
        return true;
    }
    std::wstring m_zapis;
};
} // namespace

TEST_F(SpajanjeStilovaTest, MergeTakesOtherListThenFormerEntries)
{
    // No groups exist here and the styles have mask 0, so group masks play no part in this test.
    Grupe({});
    CKonfigListaStilaKote_Sipka crtez(EConfigListPersistence::None), aplikacija(EConfigListPersistence::None);
    Dodaj(crtez, L"A", Stil(L"1"), coDocument);
    Dodaj(crtez, L"B", Stil(L"2"), coDocument);
    Dodaj(aplikacija, L"A", Stil(L"1"));
    Dodaj(aplikacija, L"C", Stil(L"3"));
    CBeleznica beleznica;
    ASSERT_TRUE(crtez.Merge(aplikacija, &beleznica));
    // The other list's entries come first, in their order, then the former ones it lacks. A has
    // the same name and style in both lists, so it stays once and takes the application origin; B
    // is left from the drawing and keeps its document origin.
    EXPECT_EQ(L"CfgList<Sipka> P:None N:3 {A[FA]*, C[FA]*, B[FD]*}\n", crtez.Dump(L"").Str());
    EXPECT_TRUE(crtez.DataSetR(2) == Stil(L"2"));
    EXPECT_EQ(L"", beleznica.m_zapis);

    // A former style under a name the other list uses for another style comes back renamed.
    CKonfigListaStilaKote_Sipka drugi(EConfigListPersistence::None);
    // Same name as an application style but other data, so neither may be lost.
    Dodaj(drugi, L"A", Stil(L"1'"), coDocument);
    ASSERT_TRUE(drugi.Merge(aplikacija, &beleznica));
    EXPECT_EQ(L"CfgList<Sipka> P:None N:3 {A[FA]*, C[FA]*, A_1[FD]*}\n", drugi.Dump(L"").Str());
    EXPECT_TRUE(drugi.DataSetR(0) == Stil(L"1"));
    EXPECT_TRUE(drugi.DataSetR(2) == Stil(L"1'"));
    // The notification tells of the rename, so that whoever refers to the style by its old name
    // can follow it.
    EXPECT_EQ(L"0:A>A_1 ", beleznica.m_zapis);
    // The notification is optional: a merge with null still succeeds.
    ASSERT_TRUE(drugi.Merge(aplikacija, nullptr));

    // An empty list gives the former entries, all of the drawing; a list merged with itself
    // keeps its entries.
    CKonfigListaStilaKote_Sipka prazna(EConfigListPersistence::None);
    // With nothing to take from the other list, all three entries count as former ones. A and C,
    // which had the application origin after the first merge, now change to the document origin.
    ASSERT_TRUE(crtez.Merge(prazna, nullptr));
    EXPECT_EQ(L"CfgList<Sipka> P:None N:3 {A[FD]*, C[FD]*, B[FD]*}\n", crtez.Dump(L"").Str());
    // The list is source and target at once here, so Merge must not empty it before reading it.
    // All entries count as taken from the other list and get the application origin.
    ASSERT_TRUE(crtez.Merge(crtez, nullptr));
    EXPECT_EQ(L"CfgList<Sipka> P:None N:3 {A[FA]*, C[FA]*, B[FA]*}\n", crtez.Dump(L"").Str());
}

TEST_F(SpajanjeStilovaTest, MergeDropsMissingGroupsAndRefusesOtherTypes)
{
    // Groups 1 and 2 exist. The mask 0b1010 names groups 1 and 3, so its bit 3 points to a group
    // that does not exist.
    Grupe({1, 2});
    CKonfigListaStilaKote_Sipka crtez(EConfigListPersistence::None), aplikacija(EConfigListPersistence::None);
    Dodaj(crtez, L"A", Stil(L"1", 0b1010), coDocument);
    Dodaj(aplikacija, L"B", Stil(L"1", 0b1010));
    ASSERT_TRUE(crtez.Merge(aplikacija, nullptr));
    // The two styles are equal in data but differ in name, and both remain; equal data alone does
    // not make one entry of them.
    ASSERT_EQ(2, crtez.Count());
    EXPECT_EQ(0b1010u, crtez.DataSetR(0).m_zajednicki.m_uMaskaSkupina);
    // Entry 0 comes from the other list and keeps its mask as it was, while the former entry at 1
    // loses the bit of the missing group: 0b1010 becomes 0b0010.
    EXPECT_EQ(0b0010u, crtez.DataSetR(1).m_zajednicki.m_uMaskaSkupina);

    CKonfigListaStilaKote_Mreza mreze(EConfigListPersistence::None);
    mreze.Add(-1);
    // Dump before the refused merge. A list of another class must be rejected before anything is
    // changed, so the text has to be the same afterwards.
    const CString pre = crtez.Dump(L"");
    EXPECT_FALSE(crtez.Merge(mreze, nullptr));
    EXPECT_EQ(pre, crtez.Dump(L""));
}

TEST_F(SpajanjeStilovaTest, PickerOffersStylesOfCurrentGroups)
{
    CKonfigListaStilaKote_Sipka l(EConfigListPersistence::None);
    // X belongs to group 0, Y to group 1 and Z to none, which lets each case below show why a
    // style is offered.
    Dodaj(l, L"X", Stil(L"x", 0b0001));
    Dodaj(l, L"Y", Stil(L"y", 0b0010));
    Dodaj(l, L"Z", Stil(L"z"), coDocument);
    // With group 0 current, X is offered for its group and Z because it has none, so the names are
    // "X Z " and the list indices 0 and 2. Y joins them if it is the current name or stands in
    // uvek. An unknown name such as Q selects 0, and with no current group everything is offered.
    struct
    {
        unsigned tekuce;
        std::vector<const wchar_t*> uvek;
        const wchar_t* tekuceIme;
        const wchar_t* ponudjena;
        std::vector<int> indeksi;
        int izabran;
    } slucajevi[] = {
        {0b0001, {}, L"X", L"X Z ", {0, 2}, 0},
        {0b0001, {}, L"Y", L"X Y Z ", {0, 1, 2}, 1},
        {0b0001, {L"Y"}, L"Q", L"X Y Z ", {0, 1, 2}, 0},
        {0b0011, {}, L"Z", L"X Y Z ", {0, 1, 2}, 2},
        {0, {}, L"Y", L"X Y Z ", {0, 1, 2}, 1},
        {0, {}, L"Q", L"X Y Z ", {0, 1, 2}, 0},
        // No style belongs to the current group: all are offered.
        {0b0100, {}, L"Q", L"X Y Z ", {0, 1, 2}, 0},
    };
    for (auto& s : slucajevi)
    {
        // Sets the groups anew for each case, since the current mask is shared by the whole
        // process.
        Grupe({0, 1, 2}, s.tekuce);
        OCArray<CString> uvek;
        for (const wchar_t* ime : s.uvek)
            uvek.Add(ime);
        CArray<CString, CString> imena;
        CArray<int, int> indeksi;
        // Starts at a value that no case expects, so a call that leaves it unset fails.
        int izabran = -2;
        static_cast<const AConfigList&>(l).DajPodatkeZaComboBox2(uvek, s.tekuceIme, imena, indeksi, izabran);
        EXPECT_EQ(s.ponudjena, Imena(imena)) << s.tekuce << " " << s.tekuceIme;
        // Copied into a vector so that it can be compared with the expected one in a single check.
        EXPECT_EQ(s.indeksi, std::vector<int>(indeksi.begin(), indeksi.end()));
        EXPECT_EQ(s.izabran, izabran);
    }
    CKonfigListaStilaKote_Sipka prazna(EConfigListPersistence::None);
    CArray<CString, CString> imena;
    CArray<int, int> indeksi;
    // Starts at 5 to show that an empty list actively sets the selection to -1, meaning no choice,
    // and does not just leave it.
    int izabran = 5;
    prazna.DajPodatkeZaComboBox({}, L"X", imena, indeksi, izabran);
    EXPECT_EQ(0, imena.GetSize());
    EXPECT_EQ(-1, izabran);
}

} // namespace KonfigListaStilaKoteTests
