/*
 * Checks three label styles: the cross section, the specifier and assembly reinforcement. Presek,
 * Specifikator and MontArm build filled styles that serve as the source of a record, as the target
 * an old record is read into, and as the expected value once the affected fields are adjusted.
 * What a record lacks is thus told apart from what it holds, since such fields either keep the
 * target's value or take a fixed one, depending on the version and the medium. Refused or
 * shortened records must change nothing.
 */
#include "settings/PodaciStilaKote_MontArm.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_Specifikator.h"
#include "settings/tests/ZapisStila.h"

namespace PodaciStilaKote_SpecifikatorTests
{
namespace
{
// Mask 6 puts the style in groups 1 and 2, so both the description and the mask differ from an
// empty common part.
CZajednickiPodaciStilaKote Zajednicki(const wchar_t* opis)
{
    CZajednickiPodaciStilaKote z;
    z.PostaviStrOpis(opis);
    z.PostaviMaskuSkupina(6);
    return z;
}

CPodaciStilaKote_PoprecniPresek Presek()
{
    CPodaciStilaKote_PoprecniPresek s;
    s.m_kota = Par(ejskPoprecniPresek, L"%p%%c%f", L"%c");
    s.m_formatDuzine = Format(eLength_mm, 0, 1);
    s.m_bRavnanjePoSredini = 1;
    s.m_zajednicki = Zajednicki(L"Presek");
    return s;
}

// The three formats differ in unit, symbol or decimals, so two formats swapped in a reader or
// writer cannot cancel out. The spiral label is built for the same ejskSpecifikatorSipka as the
// bar label and differs only in its text.
CPodaciStilaKote_Specifikator Specifikator()
{
    CPodaciStilaKote_Specifikator s;
    s.m_kotaSipke = Par(ejskSpecifikatorSipka, L"%n%%c%f", L"L=%L");
    s.m_kotaSpirale = Par(ejskSpecifikatorSipka, L"%p", L"%e");
    s.m_kotaSerije = Par(ejskSpecifikatorSerija, L"%n%%c%f/%e");
    s.m_kotaMrezeUPreseku = Par(ejskSpecMrezeUPoprecnomPreseku, L"%p%f");
    s.m_formatRazmaka = Format(eLength_m, 0, 3);
    s.m_formatDuzine = Format(eLength_mm, 1, 0);
    s.m_formatSegmenata = Format(eLength_in, 0, 1);
    // Set to 0 because a new style has 1; the old record tests need the difference to see whether
    // a reader changes the switch.
    s.m_bDuzineSegmenata = 0;
    s.m_strObostrano = L"2x";
    s.m_zajednicki = Zajednicki(L"Spec");
    return s;
}

CPodaciStilaKote_MontArm MontArm()
{
    CPodaciStilaKote_MontArm s;
    s.m_kota = Par(ejskMontArm, L"%n%a%%c%f/%e");
    s.m_formatRazmaka = Format(eLength_m, 0, 3);
    s.m_formatDuzine = Format(eLength_mm, 1, 0);
    // A third unit beside metres and millimetres, so that the series length format cannot be
    // mistaken for either of the others.
    s.m_formatDuzineSerije = Format(eLength_ft, 0, 0);
    s.m_strObostrano = L"+-";
    s.m_bRavnanjePoSredini = 1;
    s.m_zajednicki = Zajednicki(L"Mont");
    return s;
}

TEST(PodaciStilaKote_SpecifikatorTest, RoundTripsInEveryMedium)
{
    ProveriKruzenje(Presek());
    ProveriKruzenje(Specifikator());
    ProveriKruzenje(MontArm());
    EXPECT_EQ(L"CPodaciStilaKote_PoprecniPresek", Dxf(Presek())[0].text);
    EXPECT_EQ(L"CPodaciStilaKote_Specifikator", Dxf(Specifikator())[0].text);
    EXPECT_EQ(L"CPodaciStilaKote_MontArm", Dxf(MontArm())[0].text);

    // Every field of the specifier counts in the comparison.
    const CPodaciStilaKote_Specifikator pun = Specifikator();
    // One change per copy, as only then does a field missing from the comparison show. Two
    // decimals differ from each of the formats in Specifikator, which have 3, 0 and 1, and the
    // mask goes from 6 to 0.
    for (auto promena :
         std::initializer_list<void (*)(CPodaciStilaKote_Specifikator&)>{
             [](CPodaciStilaKote_Specifikator& x) { x.m_kotaSipke = CDvaFormataTekstaKote(); },
             [](CPodaciStilaKote_Specifikator& x) { x.m_kotaSpirale = CDvaFormataTekstaKote(); },
             [](CPodaciStilaKote_Specifikator& x) { x.m_kotaSerije = CDvaFormataTekstaKote(); },
             [](CPodaciStilaKote_Specifikator& x) { x.m_kotaMrezeUPreseku = CDvaFormataTekstaKote(); },
             [](CPodaciStilaKote_Specifikator& x) { x.m_formatRazmaka.m_iBrojDecimala = 2; },
             [](CPodaciStilaKote_Specifikator& x) { x.m_formatDuzine.m_iBrojDecimala = 2; },
             [](CPodaciStilaKote_Specifikator& x) { x.m_formatSegmenata.m_iBrojDecimala = 2; },
             [](CPodaciStilaKote_Specifikator& x) { x.m_bDuzineSegmenata = 1; },
             [](CPodaciStilaKote_Specifikator& x) { x.m_strObostrano = L"2X"; },
             [](CPodaciStilaKote_Specifikator& x) { x.m_zajednicki.PostaviMaskuSkupina(0); }})
    {
        CPodaciStilaKote_Specifikator x = pun;
        promena(x);
        EXPECT_NE(pun, x);
    }
}

TEST(PodaciStilaKote_SpecifikatorTest, NewSpecifierStyle)
{
    const CPodaciStilaKote_Specifikator s;
    EXPECT_EQ(1, s.m_bDuzineSegmenata);
    EXPECT_EQ(ejskSpecMrezeUPoprecnomPreseku, s.m_kotaMrezeUPreseku.m_prviFormat.DajJezik());
    EXPECT_EQ(L"%p %f L=%L B=%B", s.m_kotaMrezeUPreseku.m_prviFormat.DajTekst().Str());
    EXPECT_EQ(ejskSpecMrezeUPoprecnomPreseku, s.m_kotaMrezeUPreseku.m_drugiFormat.DajJezik());
    // The second format already has its ejsk value but holds no items, so an empty format is not
    // the same as one that was never set up.
    EXPECT_EQ(0, s.m_kotaMrezeUPreseku.m_drugiFormat.BrojStavki());
    const std::string zajednicki = Filer(s.m_zajednicki);
    // Only the start of the record is fixed: version 7, the common part and the integer 1. The 8
    // stands for the two integers of four bytes each.
    EXPECT_EQ(CZapis().i(7).raw(zajednicki).i(1).Bytes(), Filer(s).substr(0, 8 + zajednicki.size()));
}

TEST(PodaciStilaKote_SpecifikatorTest, OldSpecifierRecords)
{
    const CPodaciStilaKote_Specifikator novi = Specifikator();
    const CDvaFormataTekstaKote sipka = Par(ejskSpecifikatorSipka, L"%p"),
                                serija = Par(ejskSpecifikatorSerija, L"%n");
    // The body of a version 3 record without its version number. The decimals 4 and 3 differ from
    // the 3 and 0 in Specifikator, so both formats are seen to be replaced.
    const std::string v3 =
        Filer(sipka) + Filer(serija) + Filer(Format(eLength_mm, 0, 4)) + Filer(Format(eLength_m, 1, 3));

    // Version 3 from the filer: the bar and series labels and two formats; segment lengths shown.
    CPodaciStilaKote_Specifikator f = novi;
    ASSERT_TRUE(IzFilera(f, CZapis().i(3).raw(v3)));
    // Starts from the filled style because whatever the record does not hold must stay: the spiral
    // and mesh labels, the segment format, the mark and the common part. The segment switch is the
    // exception, as the filer reader turns it from 0 to 1.
    CPodaciStilaKote_Specifikator ocekivan = novi;
    ocekivan.m_kotaSipke = sipka;
    ocekivan.m_kotaSerije = serija;
    ocekivan.m_formatRazmaka = Format(eLength_mm, 0, 4);
    ocekivan.m_formatDuzine = Format(eLength_m, 1, 3);
    ocekivan.m_bDuzineSegmenata = 1;
    EXPECT_EQ(ocekivan, f);

    // The drawing readers leave the switch as it was.
    AcDbDwgFiler dwg;
    dwg.writeUInt16(3);
    // The labels are held here as CFilerUser pointers, and the cast reaches the AAcadFilerUser
    // side of the same object, through which WriteToDWG is called.
    for (const CFilerUser* p : {&sipka, &serija})
        ASSERT_EQ(Acad::eOk, dynamic_cast<const AAcadFilerUser*>(p)->WriteToDWG(&dwg));
    ASSERT_EQ(Acad::eOk, Format(eLength_mm, 0, 4).WriteToDWG(&dwg));
    ASSERT_EQ(Acad::eOk, Format(eLength_m, 1, 3).WriteToDWG(&dwg));
    CPodaciStilaKote_Specifikator d = novi;
    ASSERT_EQ(Acad::eOk, IzDwg(d, dwg.bytes()));
    ocekivan.m_bDuzineSegmenata = 0;
    EXPECT_EQ(ocekivan, d);

    // Versions 1 and 2: units (and symbol flags) from the record, two decimals in all three formats.
    const std::string parovi = Filer(sipka) + Filer(serija);
    CPodaciStilaKote_Specifikator v1 = novi, v2 = novi;
    // Version 1 gives only the two units. The symbols stay at 0 and 1 as in Specifikator, and the
    // segment format keeps its inches but still goes from one decimal to two, although the record
    // does not mention it.
    ASSERT_TRUE(IzFilera(v1, CZapis().i(1).raw(parovi).i(eLength_cm).i(eLength_ft)));
    EXPECT_EQ(Format(eLength_cm, 0, 2), v1.m_formatRazmaka);
    EXPECT_EQ(Format(eLength_ft, 1, 2), v1.m_formatDuzine);
    EXPECT_EQ(Format(eLength_in, 0, 2), v1.m_formatSegmenata);
    EXPECT_EQ(1, v1.m_bDuzineSegmenata);
    // The flags 1 and 0 are the reverse of those already in the style, which proves that they are
    // read and that the spacing format's comes first.
    ASSERT_TRUE(IzFilera(v2, CZapis().i(2).i(1).i(0).raw(parovi).i(eLength_cm).i(eLength_ft)));
    EXPECT_EQ(Format(eLength_cm, 1, 2), v2.m_formatRazmaka);
    EXPECT_EQ(Format(eLength_ft, 0, 2), v2.m_formatDuzine);
}

TEST(PodaciStilaKote_SpecifikatorTest, LayoutsOf2005)
{
    // The specifier: version 4, from the spiral label on.
    const CPodaciStilaKote_Specifikator s = Specifikator();
    const auto spec = SZapis2005(s);
    EXPECT_EQ(CZapis().i(4).raw(Filer(s.m_kotaSpirale, true)).Bytes(),
              spec.filer.substr(0, 4 + Filer(s.m_kotaSpirale, true).size()));
    CPodaciStilaKote_Specifikator f, d;
    ASSERT_TRUE(IzFilera(f, spec.filer));
    ASSERT_EQ(Acad::eOk, IzDwg(d, spec.dwg));
    CPodaciStilaKote_Specifikator ocekivan = s;
    ocekivan.m_zajednicki = CZajednickiPodaciStilaKote();
    // Read into a new style, the fields that version 4 leaves out end up as that style's defaults:
    // the common part, the mesh label and the segment switch, which is 1 and not the source's 0.
    ocekivan.m_kotaMrezeUPreseku = CPodaciStilaKote_Specifikator().m_kotaMrezeUPreseku;
    ocekivan.m_bDuzineSegmenata = 1;
    EXPECT_EQ(ocekivan, f);
    EXPECT_EQ(ocekivan, d);

    // The cross section: version 3, the label and the length format.
    const CPodaciStilaKote_PoprecniPresek p = Presek();
    const auto presek = SZapis2005(p);
    // Compares the record to its last byte, so neither the common part nor the centring can have
    // been written.
    EXPECT_EQ(CZapis().i(3).raw(Filer(p.m_kota, true)).raw(Filer(p.m_formatDuzine, true)).Bytes(),
              presek.filer);

    // Assembly reinforcement: version 1, without the common part and the centring.
    const CPodaciStilaKote_MontArm m = MontArm();
    const auto mont = SZapis2005(m);
    CPodaciStilaKote_MontArm mf;
    ASSERT_TRUE(IzFilera(mf, mont.filer));
    CPodaciStilaKote_MontArm mOcekivan = m;
    mOcekivan.m_zajednicki = CZajednickiPodaciStilaKote();
    // The source has centring on; it is not in the record, so the new style's 0 remains.
    mOcekivan.m_bRavnanjePoSredini = 0;
    EXPECT_EQ(mOcekivan, mf);
    EXPECT_EQ(CZapis().i(1).raw(Filer(m.m_kota, true)).Bytes(),
              mont.filer.substr(0, 4 + Filer(m.m_kota, true).size()));
}

TEST(PodaciStilaKote_SpecifikatorTest, OldCrossSectionAndAssemblyRecords)
{
    const CDvaFormataTekstaKote kota = Par(ejskPoprecniPresek, L"%p");
    CPodaciStilaKote_PoprecniPresek v1 = Presek(), v2 = Presek();
    // The symbol 5 is a marker value: version 1 has no flag and must leave it, while the decimals
    // change from 1 to 2. Centring stays 1 too, unlike in the bar style, where an old record
    // resets it.
    v1.m_formatDuzine.m_bPrikazSimbola = 5;
    ASSERT_TRUE(IzFilera(v1, CZapis().i(1).raw(Filer(kota)).i(eLength_m)));
    EXPECT_EQ(kota, v1.m_kota);
    EXPECT_EQ(Format(eLength_m, 5, 2), v1.m_formatDuzine);
    EXPECT_EQ(1, v1.m_bRavnanjePoSredini);
    // Version 2 stores the flag before the label, and 1 replaces the 0 set in Presek.
    ASSERT_TRUE(IzFilera(v2, CZapis().i(2).i(1).raw(Filer(kota)).i(eLength_in)));
    EXPECT_EQ(Format(eLength_in, 1, 2), v2.m_formatDuzine);
    // A unit outside the model is refused.
    CPodaciStilaKote_PoprecniPresek v = Presek();
    // The label is read without trouble before the unit 6 is refused, so the comparison shows that
    // it was not kept.
    EXPECT_FALSE(IzFilera(v, CZapis().i(1).raw(Filer(kota)).i(6)));
    EXPECT_EQ(Presek(), v);

    // Assembly reinforcement of version 1 from DWG keeps the common part and the centring.
    const CPodaciStilaKote_MontArm m = MontArm();
    CPodaciStilaKote_MontArm d;
    // A description different from the one in MontArm, so that a common part kept by the target
    // can be told from one copied out of the source.
    d.m_zajednicki = Zajednicki(L"Ostaje");
    d.m_bRavnanjePoSredini = 1;
    ASSERT_EQ(Acad::eOk, IzDwg(d, Dwg(m, true)));
    CPodaciStilaKote_MontArm ocekivan = m;
    ocekivan.m_zajednicki = Zajednicki(L"Ostaje");
    EXPECT_EQ(ocekivan, d);
}

TEST(PodaciStilaKote_SpecifikatorTest, UnknownVersionsAndBrokenRecordsLeaveTheStyle)
{
    CPoruke poruke;
    CPodaciStilaKote_Specifikator s = Specifikator();
    EXPECT_FALSE(IzFilera(s, CZapis().i(8).raw(Filer(CZajednickiPodaciStilaKote()))));
    EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 8"));
    // Written from a new style and read into a filled one: the failure comes only at the last four
    // bytes, and fields stored before it would differ from Specifikator.
    std::string zapis = Filer(CPodaciStilaKote_Specifikator());
    EXPECT_FALSE(IzFilera(s, zapis.substr(0, zapis.size() - 4)));
    EXPECT_EQ(Specifikator(), s);

    CPodaciStilaKote_PoprecniPresek p = Presek();
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(p, CDwgZapis(6).i(1)));
    EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
    EXPECT_EQ(Acad::eMakeMeProxy,
              IzDxf(p, {Grupa(100, 0, L"CPodaciStilaKote_PoprecniPresek"), Grupa(70, 0)}));
    EXPECT_EQ(Presek(), p);

    CPodaciStilaKote_MontArm m = MontArm();
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(m, {Grupa(100, 0, L"CPodaciStilaKote_MontArm"), Grupa(70, 4)}));
    std::vector<BYTE> dwg = Dwg(CPodaciStilaKote_MontArm());
    // Half of a 32-bit value is cut off. The test asks only for some error here, without fixing
    // which one, and for an unchanged style.
    dwg.resize(dwg.size() - 2);
    EXPECT_NE(Acad::eOk, IzDwg(m, dwg));
    EXPECT_EQ(MontArm(), m);
}
} // namespace

} // namespace PodaciStilaKote_SpecifikatorTests
