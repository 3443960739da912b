/*
 * Checks the mesh label style, whose five switches share one word, and the smaller section symbol
 * style. Mreza builds a filled mesh style, and Sredina gives the run of bytes that the older
 * versions have in common, so that a test only adds the version and the switches around it. The
 * old record tests begin with all switches on, which reveals the bits that a version clears
 * although it does not store them. Refused records must leave either style unchanged.
 */
#include "settings/FormatPozicijeMrezeSK.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settings/tests/ZapisStila.h"

namespace PodaciStilaKote_MrezaTests
{
namespace
{
// The switch word 31 turns on all five bits (1 + 2 + 4 + 8 + 16), so a reader that loses or clears
// one shows up in the comparison.
CPodaciStilaKote_Mreza Mreza()
{
    CPodaciStilaKote_Mreza s;
    s.m_zajednickaKota = Par(ejskMreza, L"%p%+%f");
    s.m_posebnaKota = Par(ejskMreza, L"%p", L"%L");
    s.m_kotaUPreseku = Par(ejskMrezaUPoprecnomPreseku, L"%n%f");
    s.m_formatDuzine = Format(eLength_mm, 0, 1);
    s.m_strObostrano = L"2x";
    s.m_zajednicki.PostaviStrOpis(L"Mreze");
    s.m_uZastavice = 31;
    return s;
}

// The pairs, the format and the mark as versions 3 to 8 store them.
std::string Sredina(const CPodaciStilaKote_Mreza& s)
{
    // The mark is written as the fixed text 2x, not taken from s, so the result matches only a
    // style with that mark, such as the one from Mreza.
    return Filer(s.m_zajednickaKota) + Filer(s.m_posebnaKota) + Filer(s.m_kotaUPreseku) +
           Filer(s.m_formatDuzine) + CZapis().s(u"2x").Bytes();
}

TEST(PodaciStilaKote_MrezaTest, Switches)
{
    CPodaciStilaKote_Mreza s;
    EXPECT_EQ(0u, s.m_uZastavice);
    s.PostaviJeLiZajednicka(1);
    // Any nonzero argument means on: 7 sets bit 2 alone, and with bit 1 from the line before the
    // word is 3. The getter returns 1, not the bit's value.
    s.PostaviJeLiPojedinacna(7);
    EXPECT_EQ(3u, s.m_uZastavice);
    EXPECT_EQ(0, s.DajJeLiSamoKontura());
    EXPECT_EQ(1, s.DajJeLiPojedinacna());

    // Pairs each setter with its getter and bit through member pointers, so a setter and getter
    // that agree with each other but use the wrong bit still fail.
    const struct
    {
        void (CPodaciStilaKote_Mreza::*postavi)(int);
        int (CPodaciStilaKote_Mreza::*daj)() const;
        uint32_t bit;
    } bitovi[] = {
        {&CPodaciStilaKote_Mreza::PostaviJeLiZajednicka, &CPodaciStilaKote_Mreza::DajJeLiZajednicka, 1},
        {&CPodaciStilaKote_Mreza::PostaviJeLiPojedinacna, &CPodaciStilaKote_Mreza::DajJeLiPojedinacna, 2},
        {&CPodaciStilaKote_Mreza::PostaviJeLiZajednickaDijag, &CPodaciStilaKote_Mreza::DajJeLiZajednickaDijag,
         4},
        {&CPodaciStilaKote_Mreza::PostaviJeLiRavnanjePoSredini,
         &CPodaciStilaKote_Mreza::DajJeLiRavnanjePoSredini, 8},
        {&CPodaciStilaKote_Mreza::PostaviJeLiSamoKontura, &CPodaciStilaKote_Mreza::DajJeLiSamoKontura, 16},
    };
    for (const auto& b : bitovi)
    {
        // First, -1 on an empty word may set only the switch's own bit. Then, from 31, clearing
        // must spare the others: for bit 4 the result is 31 - 4 = 27.
        CPodaciStilaKote_Mreza x;
        (x.*b.postavi)(-1);
        EXPECT_EQ(b.bit, x.m_uZastavice);
        EXPECT_EQ(1, (x.*b.daj)());
        x.m_uZastavice = 31;
        (x.*b.postavi)(0);
        EXPECT_EQ(31u & ~b.bit, x.m_uZastavice);
        EXPECT_EQ(0, (x.*b.daj)());
    }
}

TEST(PodaciStilaKote_MrezaTest, RoundTripsWithTheWholeSwitchWord)
{
    ProveriKruzenje(Mreza());
    const CPodaciStilaKote_Mreza s = Mreza();
    // The switches are stored as one number right after version 9, ahead of the common part. The 8
    // in the length covers these two integers.
    EXPECT_EQ(CZapis().i(9).i(31).raw(Filer(s.m_zajednicki)).Bytes(),
              Filer(s).substr(0, 8 + Filer(s.m_zajednicki).size()));
    const auto grupe = Dxf(s);
    EXPECT_EQ(L"CPodaciStilaKote_Mreza", grupe[0].text);
    EXPECT_EQ(31, Brojevi(grupe, 90).at(0));
    CPodaciStilaKote_Mreza x = s;
    x.m_kotaUPreseku = CDvaFormataTekstaKote();
    EXPECT_NE(s, x);
    x = s;
    x.PostaviJeLiSamoKontura(0);
    EXPECT_NE(s, x);
}

TEST(PodaciStilaKote_MrezaTest, OldRecordsSetTheSwitchesTheyHold)
{
    const CPodaciStilaKote_Mreza izvor = Mreza();
    const std::string sredina = Sredina(izvor);
    CPodaciStilaKote_Mreza ocekivan = izvor;
    ocekivan.m_zajednicki = CZajednickiPodaciStilaKote();

    // Version 7 into a word of 31: bits 0 to 3 as stored, bit 4 cleared.
    CPodaciStilaKote_Mreza v7 = izvor;
    v7.m_zajednicki = CZajednickiPodaciStilaKote();
    // Version 7 holds four separate switches, two on each side of the middle part. The two ones
    // land in bits 0 and 3, which gives 1 + 8 = 9; the zeros clear bits 1 and 2.
    ASSERT_TRUE(IzFilera(v7, CZapis().i(7).i(1).i(0).raw(sredina).i(1).i(0)));
    ocekivan.m_uZastavice = 9;
    EXPECT_EQ(ocekivan, v7);

    // The same through DWG, where the pairs and formats are the drawing's own records.
    AcDbDwgFiler dwg;
    dwg.writeUInt16(7);
    dwg.writeInt32(0);
    dwg.writeInt32(1);
    ASSERT_EQ(Acad::eOk, izvor.m_zajednickaKota.WriteToDWG(&dwg));
    ASSERT_EQ(Acad::eOk, izvor.m_posebnaKota.WriteToDWG(&dwg));
    ASSERT_EQ(Acad::eOk, izvor.m_kotaUPreseku.WriteToDWG(&dwg));
    ASSERT_EQ(Acad::eOk, izvor.m_formatDuzine.WriteToDWG(&dwg));
    dwg.writeString(L"2x");
    dwg.writeInt32(0);
    // Any nonzero value counts as on in a record as well, so 5 becomes a single bit. With the 1
    // written near the start the word is 4 + 2 = 6.
    dwg.writeInt32(5);
    CPodaciStilaKote_Mreza d = izvor;
    d.m_zajednicki = CZajednickiPodaciStilaKote();
    ASSERT_EQ(Acad::eOk, IzDwg(d, dwg.bytes()));
    ocekivan.m_uZastavice = 4 + 2;
    EXPECT_EQ(ocekivan, d);

    // Version 4 carries a position-number record that is dropped: it loads as version 3.
    CPodaciStilaKote_Mreza v3 = izvor, v4 = izvor;
    // Only two switches follow the middle part here, 0 and 1, and the word becomes 2. Bits 2, 3
    // and 4 were on before the read and are cleared, while the common part stays.
    ASSERT_TRUE(IzFilera(v3, CZapis().i(3).raw(sredina).i(0).i(1)));
    ASSERT_TRUE(IzFilera(v4, CZapis().i(4).raw(Filer(CFormatPozicijeMrezeSK())).raw(sredina).i(0).i(1)));
    EXPECT_EQ(v3, v4);
    EXPECT_EQ(2u, v4.m_uZastavice);
    EXPECT_EQ(izvor.m_zajednicki, v4.m_zajednicki);
    // A broken position-number record fails the whole record.
    CPodaciStilaKote_Mreza pokvaren = izvor;
    // The labels and switches behind the position number are valid, yet nothing of them may be
    // kept. The record is dropped after reading but still has to be readable.
    EXPECT_FALSE(IzFilera(pokvaren, CZapis().i(4).i(2).raw(sredina).i(0).i(1)));
    EXPECT_EQ(izvor, pokvaren);

    // Versions 1 and 2: the unit from the record and two decimals.
    const std::string parovi =
        Filer(izvor.m_zajednickaKota) + Filer(izvor.m_posebnaKota) + Filer(izvor.m_kotaUPreseku);
    CPodaciStilaKote_Mreza v1 = izvor, v2 = izvor;
    // Version 1 has no symbol flag, so the format keeps the 0 it had; version 2 below brings a
    // flag of 1. The single decimal of the source becomes two in both.
    ASSERT_TRUE(IzFilera(v1, CZapis().i(1).raw(parovi).i(eLength_m).s(u"o").i(1).i(1)));
    EXPECT_EQ(Format(eLength_m, 0, 2), v1.m_formatDuzine);
    EXPECT_EQ(3u, v1.m_uZastavice);
    ASSERT_TRUE(IzFilera(v2, CZapis().i(2).i(1).raw(parovi).i(eLength_m).s(u"o").i(0).i(0)));
    EXPECT_EQ(Format(eLength_m, 1, 2), v2.m_formatDuzine);
    EXPECT_EQ(0u, v2.m_uZastavice);
}

TEST(PodaciStilaKote_MrezaTest, LayoutOf2005DropsBits3And4)
{
    CPodaciStilaKote_Mreza s = Mreza();
    // Leaves 31 - 2 = 29 in the word. The 2005 layout then loses bits 3 and 4, worth 8 and 16, so
    // 5 is left, the 1 + 4 expected below.
    s.PostaviJeLiPojedinacna(0);
    const auto zapis = SZapis2005(s);
    EXPECT_EQ(CZapis().i(6).i(1).Bytes(), zapis.filer.substr(0, 8));
    CPodaciStilaKote_Mreza f, d;
    ASSERT_TRUE(IzFilera(f, zapis.filer));
    ASSERT_EQ(Acad::eOk, IzDwg(d, zapis.dwg));
    CPodaciStilaKote_Mreza ocekivan = s;
    ocekivan.m_zajednicki = CZajednickiPodaciStilaKote();
    ocekivan.m_uZastavice = 1 + 4;
    EXPECT_EQ(ocekivan, f);
    EXPECT_EQ(ocekivan, d);
}

TEST(PodaciStilaKote_MrezaTest, UnknownVersionsLeaveTheStyle)
{
    CPoruke poruke;
    const CPodaciStilaKote_Mreza pun = Mreza();
    CPodaciStilaKote_Mreza s = pun;
    EXPECT_FALSE(IzFilera(s, CZapis().i(10).i(0)));
    EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 10"));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(s, CDwgZapis(0).i(0)));
    EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(s, {Grupa(100, 0, L"CPodaciStilaKote_Mreza"), Grupa(70, 10)}));
    std::string zapis = Filer(pun);
    // Two bytes short cuts through the middle of the last value instead of falling between two
    // fields.
    EXPECT_FALSE(IzFilera(s, zapis.substr(0, zapis.size() - 2)));
    EXPECT_EQ(pun, s);
}

TEST(PodaciStilaKote_MrezaTest, SectionSymbolStyle)
{
    CPodaciStilaKote_SimbolPreseka s;
    EXPECT_EQ(CPodaciStilaKote_SimbolPreseka::epNapolje, s.m_iPolozaj);
    EXPECT_EQ(1, s.m_bPrikazSeparatora);
    ProveriKruzenje(s);
    // A new style survives the 2005 layout whole because its common part has nothing to lose; the
    // filled style below is compared only in the current layout.
    const auto zapis = SZapis2005(s);
    CPodaciStilaKote_SimbolPreseka f, d;
    ASSERT_TRUE(IzFilera(f, zapis.filer));
    ASSERT_EQ(Acad::eOk, IzDwg(d, zapis.dwg));
    EXPECT_EQ(s, f);
    EXPECT_EQ(s, d);

    CPodaciStilaKote_SimbolPreseka pun;
    ASSERT_TRUE(pun.m_oznakaIzvorista.Postavi(ejskSimbolPresekaIzvoriste, L"%p"));
    pun.m_iPolozaj = CPodaciStilaKote_SimbolPreseka::epUnutra;
    pun.m_oznakaOdredista = Par(ejskSimbolPresekaOdrediste, L"%p-%p", L"R=1:%f");
    pun.m_bPrikazSeparatora = 0;
    pun.m_zajednicki.PostaviStrOpis(L"Simbol");
    ProveriKruzenje(pun);
    // Fixes the position's place in the record: behind the version, the common part and the source
    // label, with epUnutra stored as 3. The replacement at the end of this test relies on that
    // offset.
    EXPECT_EQ(CZapis().i(2).raw(Filer(pun.m_zajednicki)).raw(Filer(pun.m_oznakaIzvorista)).i(3).Bytes(),
              Filer(pun).substr(0, 8 + Filer(pun.m_zajednicki).size() + Filer(pun.m_oznakaIzvorista).size()));
    // Version 1 keeps the common part.
    CPodaciStilaKote_SimbolPreseka v1 = pun;
    // The record comes from a new style, so every field of the filled one falls back to its
    // default except the common part, which version 1 does not store.
    ASSERT_TRUE(IzFilera(v1, Filer(CPodaciStilaKote_SimbolPreseka(), true)));
    CPodaciStilaKote_SimbolPreseka ocekivan;
    ocekivan.m_zajednicki = pun.m_zajednicki;
    EXPECT_EQ(ocekivan, v1);

    // A position outside the four is refused.
    const std::string zajednicki = Filer(pun.m_zajednicki), izvoriste = Filer(pun.m_oznakaIzvorista);
    // The accepted positions are 0 to 3, so these are the nearest values on either side.
    for (int polozaj : {-1, 4})
    {
        std::string zapisPolozaja = Filer(pun);
        const int32_t p = polozaj;
        // Overwrites just the position in an otherwise valid record, 4 bytes of version plus the
        // two nested records from its start. The refusal can then have no other cause.
        zapisPolozaja.replace(4 + zajednicki.size() + izvoriste.size(), 4, std::string((const char*)&p, 4));
        CPodaciStilaKote_SimbolPreseka x = pun;
        EXPECT_FALSE(IzFilera(x, zapisPolozaja));
        EXPECT_EQ(pun, x);
    }
}
} // namespace

} // namespace PodaciStilaKote_MrezaTests
