// The contents of schedule columns: the table of each table type, the description list, and the
// stored records with their 2005 layout and their table-type tag.
#include "settings/PodaciSpecifikacije.h"
#include "settings/tests/ZapisStila.h"
#include "testkit/MaliRecnik.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SadrzajKoloneTests
{
namespace
{
using PSadrzaj = std::unique_ptr<ASadrzajKolone>;

PSadrzaj Napravi(int tip, int indeks = 0)
{
    // The cast lets tests pass numbers that name no table type, such as 15 or -1; the factory
    // answers those with null, which is passed on to the caller. The index is set without a range
    // check, so contents outside the type can be made as well.
    PSadrzaj s(ASadrzajKolone::Factory((ETipTabele)tip));
    if (s) s->PostaviSadrzaj(indeks);
    return s;
}

const CComplexUnit kBez;
// The second argument selects the quantity and the first the unit within it: (2, 0) is a length,
// (0, 2) a volume. Exchanging the two still compiles but names another unit.
const CComplexUnit kCm(CMeasurementUnit(1, 0));
const CComplexUnit kM(CMeasurementUnit(0, 0));
const CComplexUnit kMm(CMeasurementUnit(2, 0));
const CComplexUnit kM2(CMeasurementUnit(0, 1));
const CComplexUnit kM3(CMeasurementUnit(0, 2));
const CComplexUnit kKg(CMeasurementUnit(0, 3));
// A quotient is given as numerator and then denominator. The symbol checks at the end of
// ContentsAsTheirTablesList confirm the reading kg/m for this pair.
const CComplexUnit kKgPoM(CMeasurementUnit(0, 3), CMeasurementUnit(0, 0));
const CComplexUnit kKgPoM2(CMeasurementUnit(0, 3), CMeasurementUnit(0, 1));

// What holds for every content of a table type.
TEST(SadrzajKoloneTest, EveryTableTypeHasItsClassAndCounts)
{
    struct
    {
        // Rows go by position: row n describes table type n. A new table type needs its row at the
        // matching place, because the loop below indexes this array up to kBrojTipovaTabela.
        int broj;
        bool slika;
        // Table type 4, whose single content is a picture, answers -1 in place of a width.
        double sirina;
        // What the 2005 layout stores for index 30.
        int max2005;
    } tipovi[] = {
        {25, true, 0.02, 30}, {16, false, 0.02, 4},  {11, false, 0.02, 7}, {11, false, 0.02, 6},
        {1, true, -1, 0},     {11, false, 0.02, 10}, {3, false, 0.02, 2},  {7, false, 0.02, 30},
        {25, true, 0.02, 12}, {16, false, 0.02, 11}, {9, false, 0.02, 11}, {11, false, 0.02, 6},
        {16, false, 0.02, 4}, {5, false, 0.02, 30},  {11, false, 0.02, 7},
    };
    for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
    {
        SCOPED_TRACE(tip);
        PSadrzaj s = Napravi(tip);
        ASSERT_TRUE(s);
        EXPECT_EQ(tip, s->TipTabele());
        // A content starts at index 0 here because Napravi sets that index when none is given.
        EXPECT_EQ(0, s->Sadrzaj());
        EXPECT_EQ(tipovi[tip].broj, s->BrojRazlicitihSadrzaja());
        EXPECT_EQ(tipovi[tip].slika, s->MozeDaBudeSlika());
        EXPECT_EQ(tipovi[tip].sirina, s->DefaultSirina());
        for (int i = 0; i < s->BrojRazlicitihSadrzaja(); ++i)
        {
            // Within a type's range the index shown in the dialog and the content index are the
            // same number, so setting one must be visible through both getters.
            s->PostaviGuiIndeks(i);
            EXPECT_EQ(i, s->Sadrzaj());
            EXPECT_EQ(i, s->GuiIndeks());
            EXPECT_FALSE(s->Opis().IsEmpty()) << i;
            // The 2005 layout may lower an index but not raise it.
            EXPECT_LE(s->SadrzajMax2005(), i);
            // Contents 0 to 2 of the cutting plan are its three description columns; no other
            // content of any type has a description field.
            EXPECT_EQ(tip == eSpecPlanaSecenja && i <= 2, s->ImaPoljeSaOpisom() != 0) << i;
        }
        // Index 30 lies beyond the contents of each type, the largest having 25, and is accepted
        // all the same. The 2005 value then shows the type's upper limit: 12 for type 8, while
        // types 0, 7 and 13 give back 30 unchanged.
        s->PostaviSadrzaj(30);
        EXPECT_EQ(tipovi[tip].max2005, s->SadrzajMax2005());
        s->PostaviSadrzaj(3);
        // With index 3 the limit matters for just two types: type 4 gives 0 and type 6 gives 2.
        // The others return 3.
        EXPECT_EQ(std::min(3, tipovi[tip].max2005), s->SadrzajMax2005());
    }
    // The values directly after the last table type and before the first.
    EXPECT_FALSE(Napravi(15));
    EXPECT_FALSE(Napravi(-1));

    // A sample of the factory's choice of class. The temporary owner lives to the end of the
    // statement, so the raw pointer is valid during the cast.
    EXPECT_TRUE(dynamic_cast<CSadrzajKoloneSpecifikacijeSipke*>(Napravi(0).get()));
    EXPECT_TRUE(dynamic_cast<CSadrzajKoloneSpecPlanaSecenja*>(Napravi(5).get()));
    EXPECT_TRUE(dynamic_cast<CSadrzajKoloneSpecifikacijeMreze2*>(Napravi(14).get()));
}

// The contents of each table as the table lists them, the first and last of each and those that
// stand out, and indexes just outside.
TEST(SadrzajKoloneTest, ContentsAsTheirTablesList)
{
    struct
    {
        // The index may lie outside the type's contents, as with {0, 25} and {0, -1}. Such rows
        // expect an empty description, no unit and -1 decimals.
        int tip, indeks;
        const wchar_t* opis;
        CComplexUnit jedinica;
        // In these rows -1 goes with contents that have no unit. The waste percentages are the
        // exception: no unit, but two decimals.
        int decimale;
        // The same description can be of a different kind in another table: the total weight of
        // whole bars is summed in types 1 and 12 but is a plain value in type 9. Type 4 reports a
        // mesh picture even for an index outside its contents.
        ETipSadrzaja vrsta;
    } slucajevi[] = {
        {0, 0, L"Redni broj pozicije", kBez, -1, eVrednost},
        {0, 1, L"Izgled sipke", kCm, 0, eSlikaSipke},
        {0, 9, L"Napomena", kBez, -1, eTekstSaPrelamanjem},
        {0, 10, L"Jedinicna tezina", kKgPoM, 2, eVrednost},
        {0, 12, L"Tezina pozicije", kKg, 2, eZbir},
        {0, 17, L"Tezina pozicije bez popravke", kKg, 2, eZbir},
        {0, 18, L"(BS 8666) Kod oblika sipke", kBez, -1, eVrednost},
        {0, 24, L"(BS 8666) Parametar F", kM, 2, eVrednost},
        {0, 25, L"", kBez, -1, eVrednost},
        {0, -1, L"", kBez, -1, eVrednost},
        {8, 1, L"Izgled sipke", kCm, 0, eSlikaSipke},
        {8, 17, L"Tezina pozicije bez popravke", kKg, 2, eZbir},
        {8, 18, L"Britanski kod sipke", kBez, -1, eVrednost},
        {8, 24, L"Britanski parametar F", kM, 2, eVrednost},
        {8, 25, L"", kBez, -1, eVrednost},
        {1, 0, L"Precnik sipke", kBez, -1, eVrednost},
        {1, 3, L"Ukupna tezina ugradjenih", kKg, 2, eZbir},
        {1, 7, L"Ukupna tezina celih", kKg, 2, eZbir},
        {1, 9, L"Tezina otpada pri secenju", kKg, 2, eZbir},
        {1, 11, L"Postotak otpada pri secenju", kBez, 2, eVrednost},
        {1, 15, L"Navoji", kBez, -1, eVrednost},
        {1, 16, L"", kBez, -1, eVrednost},
        {12, 7, L"Ukupna tezina celih", kKg, 2, eZbir},
        {12, 15, L"Navoji", kBez, -1, eVrednost},
        {9, 3, L"Ukupna tezina ugradjenih", kKg, 2, eZbir},
        {9, 7, L"Ukupna tezina celih", kKg, 2, eVrednost},
        {9, 9, L"Tezina otpada pri secenju", kKg, 2, eVrednost},
        {9, 16, L"", kBez, -1, eVrednost},
        {2, 0, L"Pozicija", kBez, -1, eVrednost},
        {2, 5, L"Jedinicna tezina", kKgPoM2, 2, eVrednost},
        {2, 6, L"Ukupna tezina [pravoug. parcad]", kKg, 2, eZbir},
        {2, 10, L"Izgled mreze u preseku", kCm, 0, eSlikaMreze},
        {2, 11, L"", kBez, -1, eVrednost},
        {14, 10, L"Izgled mreze u preseku", kCm, 0, eSlikaMreze},
        {3, 0, L"Oznaka mreze", kBez, -1, eVrednost},
        {3, 4, L"Jedinicna tezina", kKgPoM2, 2, eVrednost},
        {3, 8, L"Postotak otpada pri secenju", kBez, 2, eVrednost},
        {3, 9, L"Prazno polje", kBez, -1, eTekstSaPrelamanjem},
        {3, 10, L"Ukupna tezina [pravoug. parcad]", kKg, 2, eZbir},
        {11, 9, L"Prazno polje", kBez, -1, eTekstSaPrelamanjem},
        {11, 11, L"", kBez, -1, eVrednost},
        {4, 0, L"Izgled", kCm, 0, eSlikaMreze},
        {4, 1, L"", kBez, -1, eSlikaMreze},
        {4, -1, L"", kBez, -1, eSlikaMreze},
        {5, 0, L"Opis", kM, 2, eVrednost},
        {5, 2, L"Opis 3", kM, 2, eVrednost},
        {5, 3, L"r.br.opl.", kBez, -1, eVrednost},
        {5, 10, L"Prazno polje", kBez, -1, eVrednost},
        {5, 11, L"", kBez, -1, eVrednost},
        {6, 0, L"Oznaka elementa", kBez, -1, eVrednost},
        {6, 1, L"Armatura", kKg, 2, eVrednost},
        {6, 2, L"Beton", kM3, 2, eVrednost},
        {6, 3, L"", kBez, -1, eVrednost},
        {7, 2, L"Duzina promenljivog segmenta sipke", kMm, 2, eVrednost},
        {7, 6, L"Ukupna duzina", kMm, 2, eVrednost},
        {7, 7, L"", kBez, -1, eVrednost},
        {10, 4, L"Oblik sipke", kBez, -1, eVrednost},
        {10, 5, L"Duzina sipke", kMm, 0, eVrednost},
        {10, 8, L"Tezina pozicije", kKg, 2, eVrednost},
        {10, 9, L"", kBez, -1, eVrednost},
        {13, 2, L"Duzina mreze u preseku", kMm, 2, eVrednost},
        {13, 4, L"Povrsina", kM2, 4, eVrednost},
        {13, 5, L"", kBez, -1, eVrednost},
    };
    for (const auto& s : slucajevi)
    {
        // Names the table type and index in the failure message, since all rows share the checks
        // below.
        SCOPED_TRACE(std::to_string(s.tip) + " " + std::to_string(s.indeks));
        PSadrzaj sadrzaj = Napravi(s.tip, s.indeks);
        EXPECT_EQ(std::wstring(s.opis), std::wstring(sadrzaj->Opis()));
        EXPECT_EQ(s.jedinica, sadrzaj->DefaultJedinicaMere());
        EXPECT_EQ(s.decimale, sadrzaj->DefaultBrojDecimala());
        EXPECT_EQ(s.vrsta, sadrzaj->TipSadrzaja());
    }
    // The expected units above are built from bare numbers, so a wrong number could stand on both
    // sides of a comparison. The printed symbols tie those numbers to real units.
    EXPECT_EQ(L"kg/m2", std::wstring(Napravi(2, 5)->DefaultJedinicaMere().Symbol()));
    EXPECT_EQ(L"m3", std::wstring(Napravi(6, 2)->DefaultJedinicaMere().Symbol()));
    EXPECT_EQ(L"kg/m", std::wstring(Napravi(0, 10)->DefaultJedinicaMere().Symbol()));
}

struct SSpisak
{
    // Parallel to the indexes: opisi[i] describes content indeksi[i]. The two must be read
    // together, because a list may leave contents out.
    std::vector<std::wstring> opisi;
    std::vector<int> indeksi;
};

SSpisak Spisak(int tip)
{
    CStringArray opisi;
    CArray<int, int> indeksi;
    // Both arrays start with a stale entry. SpisakOpisa has to replace the contents, since an
    // implementation that only appended would leave "staro" and 99 in front and fail the
    // comparisons.
    opisi.Add(L"staro");
    indeksi.Add(99);
    ASadrzajKolone::SpisakOpisa((ETipTabele)tip, opisi, indeksi);
    // A description without its index, or the reverse, would shift the pairing for the rest of the
    // list.
    EXPECT_EQ(opisi.GetSize(), indeksi.GetSize());
    SSpisak s;
    for (int i = 0; i < opisi.GetSize(); ++i)
    {
        s.opisi.push_back(std::wstring(opisi[i]));
        s.indeksi.push_back(indeksi[i]);
    }
    return s;
}

TEST(SadrzajKoloneTest, DescriptionList)
{
    const SSpisak navoji = Spisak(eRekapitulacijaSipke2);
    // Contents 1 to 11 are not offered, so place and index part after the first entry: place 1
    // holds content 12. A caller must store the index from the second array and not the place in
    // the list.
    EXPECT_EQ((std::vector<int>{0, 12, 13, 14, 15}), navoji.indeksi);
    EXPECT_EQ((std::vector<std::wstring>{L"Precnik sipke", L"Spojnice", L"Spojnice s manjom sipkom",
                                         L"Spojnice s vecom sipkom", L"Navoji"}),
              navoji.opisi);

    // "Opis 2" and "Opis 3" are left out: nine of the eleven.
    const SSpisak plan = Spisak(eSpecPlanaSecenja);
    EXPECT_EQ((std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10}), plan.indeksi);
    EXPECT_EQ(L"Opis", plan.opisi[0]);
    // Place 1 of the list is content 3, because the two further descriptions are skipped.
    EXPECT_EQ(L"r.br.opl.", plan.opisi[1]);

    EXPECT_EQ(3u, Spisak(eRekapitulacijaSipkeSNIP).indeksi.size());
    EXPECT_EQ(1u, Spisak(ePlanSecenjaMreze).indeksi.size());
    const SSpisak sipke = Spisak(eSpecifikacijaSipke2);
    // All the contents are offered in this table, so place and index agree here, as the loop
    // verifies. The check has to be fatal, as the loop reads 25 entries.
    ASSERT_EQ(25u, sipke.indeksi.size());
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(i, sipke.indeksi[i]);
    // The text at this place tells the table apart from type 0, which has the same number of
    // contents but words number 18 differently.
    EXPECT_EQ(L"Britanski kod sipke", sipke.opisi[18]);
    // No such table type: nothing is offered.
    EXPECT_TRUE(Spisak(15).indeksi.empty());
    EXPECT_TRUE(Spisak(-1).opisi.empty());
}

// The descriptions are source texts of the user's language.
TEST(SadrzajKoloneTest, DescriptionsAreTranslated)
{
    // The dictionary is not handed to anything: it takes effect by existing, so it must be alive
    // while descriptions are requested.
    CMaliRecnik recnik({{L"Precnik sipke", L"Bar diameter"}, {L"Navoji", L"Threads"}});
    ASSERT_TRUE(recnik.Spreman());
    EXPECT_EQ(L"Bar diameter", std::wstring(Napravi(1, 0)->Opis()));
    const SSpisak navoji = Spisak(eRekapitulacijaSipke2);
    // The list has to pass through the translator just as a single description does. The entries
    // between first and last have no translation in this dictionary.
    EXPECT_EQ(L"Bar diameter", navoji.opisi.front());
    EXPECT_EQ(L"Threads", navoji.opisi.back());
    // An unknown index is not passed through the translator.
    EXPECT_EQ(L"", std::wstring(Napravi(1, 16)->Opis()));
}

std::string Indeks(int indeks)
{
    // The untagged record is the version, 1, followed by the content index. Tagged records put the
    // table type in front of these two.
    return CZapis().i(1).i(indeks);
}

// Open for reading bytes as a file load leaves them.
class CUcitanFiler : public CLoadedFiler
{
public:
    explicit CUcitanFiler(const std::string& bytes)
    {
        // The bytes must be in place before the filer is opened for reading; after construction it
        // stands at the start of the record.
        Load(bytes);
        open(omRead);
    }
};

std::string Tagovan(const ASadrzajKolone& sadrzaj)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    // Saves through the tagged entry point, which puts the table type ahead of the record so that
    // a reader can choose the class.
    EXPECT_TRUE(sadrzaj.SaveToTvFiler(filer));
    filer.close();
    // Sized by the length written, so that the read below can fill the string in place.
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(bytes.data(), 1, filer.GetEOF());
    filer.close();
    return bytes;
}

// The record, its 2005 layout and its tag in every medium.
TEST(SadrzajKoloneTest, Records)
{
    struct
    {
        // The last number is the index after the 2005 limit. Type 8 stops at 12, so 20 becomes 12
        // while 12 and 11 stay; type 0 allows up to 30 and keeps its 20.
        int tip, indeks, u2005;
    } slucajevi[] = {{8, 20, 12}, {0, 20, 20}, {8, 12, 12}, {8, 11, 11}, {4, 0, 0}, {1, 7, 4},
                     {9, 12, 11}, {10, 8, 8},  {2, 10, 7},  {13, 4, 4},  {6, 2, 2}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.tip) + " " + std::to_string(s.indeks));
        PSadrzaj sadrzaj = Napravi(s.tip, s.indeks);
        EXPECT_EQ(Indeks(s.indeks), Filer(*sadrzaj));
        // The same object is written again with the 2005 layout. The lowered index goes into the
        // record alone, as the DWG check after it still expects the full one.
        EXPECT_EQ(Indeks(s.u2005), Filer(*sadrzaj, true));
        EXPECT_EQ(std::vector<BYTE>(CDwgZapis(1).i(s.indeks)), Dwg(*sadrzaj));
        EXPECT_EQ(std::vector<BYTE>(CDwgZapis(1).i(s.u2005)), Dwg(*sadrzaj, true));
        const SZapis2005<ASadrzajKolone> u2005(*sadrzaj);
        EXPECT_EQ(Indeks(s.u2005), u2005.filer);
        // DXF keeps the index under the 2005 switch too.
        CPrebacivacFileraNaFormat2005 format2005;
        // The switch above is on until the end of this pass and is then undone, so the next row's
        // checks of the full index run without it.
        const std::vector<AcDbDxfFiler::SGroup> grupe = Dxf(*sadrzaj);
        ASSERT_EQ(3u, grupe.size());
        EXPECT_EQ(100, grupe[0].code);
        EXPECT_EQ(L"ASadrzajKolone", grupe[0].text);
        // Brojevi returns the values found under a code, so comparing with a one-element list also
        // proves that the code occurs once.
        EXPECT_EQ((std::vector<int64_t>{1}), Brojevi(grupe, 70));
        EXPECT_EQ((std::vector<int64_t>{s.indeks}), Brojevi(grupe, 90));
    }

    // The tag in front of the record, and back in each medium.
    PSadrzaj izvor = Napravi(eRekapitulacijaSipkePoOpl, 7);
    EXPECT_EQ(CZapis().i(9).i(1).i(7).Bytes(), Tagovan(*izvor));
    CUcitanFiler filer(CZapis().i(9).i(1).i(7));
    // The loader hands over a new object, which the unique_ptr takes charge of.
    PSadrzaj izFilera(ASadrzajKolone::LoadFromTvFiler(filer));
    AcDbDwgFiler dwg;
    EXPECT_TRUE(izvor->SaveToDwgFiler(&dwg));
    // The tag adds four bytes to the record, the size of one 32-bit integer.
    EXPECT_EQ(std::vector<BYTE>(CDwgZapis(1).i(7)).size() + 4, dwg.bytes().size());
    // Reading uses a second filer made from the written bytes, so it begins at the start of the
    // data and not at the writing position.
    AcDbDwgFiler dwgCitanje(dwg.bytes());
    PSadrzaj izDwg(ASadrzajKolone::LoadFromDwgFiler(&dwgCitanje));
    AcDbDxfFiler dxf;
    EXPECT_TRUE(izvor->SaveToDxfFiler(&dxf));
    // The tag uses the same code as the index, 90. Only its place in front of the class marker
    // separates them, so the order of the groups matters.
    EXPECT_EQ(90, dxf.groups().front().code);
    EXPECT_EQ(9, dxf.groups().front().integer);
    AcDbDxfFiler dxfCitanje(dxf.groups());
    PSadrzaj izDxf(ASadrzajKolone::LoadFromDxfFiler(&dxfCitanje));
    for (const PSadrzaj* p : {&izFilera, &izDwg, &izDxf})
    {
        // Fatal, because a refused record gives a null pointer that the next checks would go
        // through.
        ASSERT_TRUE(*p);
        EXPECT_EQ(eRekapitulacijaSipkePoOpl, (*p)->TipTabele());
        EXPECT_EQ(7, (*p)->Sadrzaj());
    }

    // The 2005 tagged drawing record holds the index in its 2005 range.
    PSadrzaj sipka2 = Napravi(eSpecifikacijaSipke2, 20);
    AcDbDwgFiler dwg2005;
    EXPECT_TRUE(sipka2->SaveToDwgFiler2005(&dwg2005));
    AcDbDwgFiler dwgSaPrekidacem;
    {
        CPrebacivacFileraNaFormat2005 format2005;
        // The block limits the switch to this one save. Under it the ordinary call has to produce
        // the same bytes as the explicit 2005 call.
        EXPECT_TRUE(sipka2->SaveToDwgFiler(&dwgSaPrekidacem));
    }
    EXPECT_EQ(dwg2005.bytes(), dwgSaPrekidacem.bytes());
    AcDbDwgFiler dwg2005Citanje(dwg2005.bytes());
    PSadrzaj procitan(ASadrzajKolone::LoadFromDwgFiler(&dwg2005Citanje));
    ASSERT_TRUE(procitan);
    EXPECT_EQ(12, procitan->Sadrzaj());
}

// A tag that names no table type, an index outside the type's contents and unknown versions are
// refused; the content keeps its index.
TEST(SadrzajKoloneTest, DamagedRecordsAreRefused)
{
    for (int tag : {15, -1, 1000})
    {
        // The record behind the tag is valid for any table type, so the tag is the sole ground for
        // refusal.
        CUcitanFiler filer(CZapis().i(tag).i(1).i(0));
        EXPECT_FALSE(ASadrzajKolone::LoadFromTvFiler(filer)) << tag;
        // Nothing read after the tag.
        EXPECT_EQ(4, filer.GetCurrentPosition()) << tag;
        AcDbDwgFiler dwg;
        // The tag is written by hand ahead of version and index, since no content object can be
        // made for such a type to save it.
        dwg.writeInt32(tag);
        dwg.writeUInt16(1);
        dwg.writeInt32(0);
        AcDbDwgFiler dwgCitanje(dwg.bytes());
        EXPECT_FALSE(ASadrzajKolone::LoadFromDwgFiler(&dwgCitanje)) << tag;
        AcDbDxfFiler dxf({Grupa(90, tag), Grupa(100, 0, L"ASadrzajKolone"), Grupa(70, 1), Grupa(90, 0)});
        EXPECT_FALSE(ASadrzajKolone::LoadFromDxfFiler(&dxf)) << tag;
    }

    struct
    {
        // Most types appear with their last valid index and the one right after it, such as 24 and
        // 25 for type 0, so a limit that is off by one fails.
        int tip, indeks;
        bool cita;
    } indeksi[] = {{0, 24, true},   {0, 25, false}, {0, -1, false},  {4, 0, true},          {4, 1, false},
                   {13, 4, true},   {13, 5, false}, {6, 2, true},    {6, 3, false},         {12, 15, true},
                   {12, 16, false}, {14, 10, true}, {14, 11, false}, {0, 0x7fffffff, false}};
    for (const auto& s : indeksi)
    {
        SCOPED_TRACE(std::to_string(s.tip) + " " + std::to_string(s.indeks));
        // The starting index differs from the one in the record, so a successful read can be told
        // from one that left the object alone. Type 4 has no content other than 0 and must start
        // there.
        const int pocetak = s.tip == 4 ? 0 : 1;
        // A separate object for each medium, so that one successful read cannot hide that another
        // did nothing.
        PSadrzaj f = Napravi(s.tip, pocetak), dwg = Napravi(s.tip, pocetak), dxf = Napravi(s.tip, pocetak);
        EXPECT_EQ(s.cita, IzFilera(*f, Indeks(s.indeks)) != 0);
        EXPECT_EQ(s.cita, IzDwg(*dwg, CDwgZapis(1).i(s.indeks)) == Acad::eOk);
        EXPECT_EQ(s.cita, IzDxf(*dxf, {Grupa(100, 0, L"ASadrzajKolone"), Grupa(70, 1),
                                       Grupa(90, s.indeks)}) == Acad::eOk);
        // After a refusal the earlier index must still be there; a reader that assigned first and
        // checked afterwards would fail here.
        for (const PSadrzaj* p : {&f, &dwg, &dxf})
            EXPECT_EQ(s.cita ? s.indeks : pocetak, (*p)->Sadrzaj());
        CUcitanFiler tagovan(CZapis().i(s.tip).raw(Indeks(s.indeks)));
        PSadrzaj ucitan(ASadrzajKolone::LoadFromTvFiler(tagovan));
        // With a tag the reader creates the object itself, so a bad index gives null and not an
        // object with some default content.
        EXPECT_EQ(s.cita, ucitan != nullptr);
    }

    // Set up before the failing reads so that their messages are counted; the counts below depend
    // on the order of the reads.
    CPoruke poruke;
    PSadrzaj s = Napravi(0, 3);
    EXPECT_FALSE(IzFilera(*s, CZapis().i(2).i(0)));
    EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 2"));
    EXPECT_EQ(1, poruke.Broj(L"PodaciSpecifikacije"));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(*s, CDwgZapis(2).i(0)));
    // Counted directly after the DWG read and before the DXF read with the unknown version.
    EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(*s, {Grupa(100, 0, L"ASadrzajKolone"), Grupa(70, 2), Grupa(90, 0)}));
    // Version and index are valid here, but the class marker, code 100, is missing from the front.
    EXPECT_EQ(Acad::eInvalidDxfCode, IzDxf(*s, {Grupa(70, 1), Grupa(90, 0)}));
    // The object has now been through four refused reads in three media and still has its starting
    // index.
    EXPECT_EQ(3, s->Sadrzaj());
    // Short records.
    EXPECT_FALSE(IzFilera(*s, CZapis().i(1)));
    // The exact error code is left open; it just must not be eOk.
    EXPECT_NE(Acad::eOk, IzDwg(*s, CDwgZapis(1)));
    EXPECT_EQ(3, s->Sadrzaj());
}

TEST(SadrzajKoloneTest, CopiesAndEquality)
{
    PSadrzaj izvor = Napravi(eRekapitulacijaSipkePoOpl, 7);
    PSadrzaj kopija(izvor->Clone());
    ASSERT_TRUE(kopija);
    EXPECT_EQ(eRekapitulacijaSipkePoOpl, kopija->TipTabele());
    EXPECT_EQ(7, kopija->Sadrzaj());
    // Equality covers table type and index together; the checks below change one of them at a
    // time.
    EXPECT_TRUE(kopija->IsEqualTo(*izvor));
    // The same index of another table type.
    EXPECT_FALSE(Napravi(eRekapitulacijaSipke, 7)->IsEqualTo(*izvor));
    EXPECT_FALSE(Napravi(eRekapitulacijaSipkePoOpl, 6)->IsEqualTo(*izvor));
    // An index that no record holds is copied as it is.
    PSadrzaj van(Napravi(eSpecifikacijaSipke, 40)->Clone());
    // The source was a temporary and is gone by now, so the clone has to hold the index itself.
    // Neither setting nor cloning applies the range check that reading a record does.
    EXPECT_EQ(40, van->Sadrzaj());
}
} // namespace
} // namespace SadrzajKoloneTests
