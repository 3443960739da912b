/*
 * Checks the stored form of the label styles for bars and for series, along with the common part
 * that both hold. Sipka and Serija build filled styles, which the tests write, read back and
 * compare in the current layout, in the 2005 layout and in older versions assembled by hand. A
 * series style is a base record followed by a separately versioned record of marks, so several
 * tests split the bytes at that border. Reading is expected to be all or nothing: after a refused
 * record the target must equal what it was before.
 */
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/tests/ZapisStila.h"
#include "coresvc/CrcFiler.h"

namespace PodaciStilaKoteTests
{
namespace
{
// A bar style with every field away from its default.
CPodaciStilaKote_Sipka Sipka()
{
    CPodaciStilaKote_Sipka s;
    s.m_kota = Par(ejskSipka, L"%p%+%u%%c%f", L"L=%L");
    s.m_kotaSpirale = Par(ejskSipka, L"%p", L"%e");
    s.m_strObostrano = L"2x";
    s.m_formatDuzine = Format(eLength_mm, 0, 1);
    s.m_bSpajanjeKota = 0;
    s.m_bRavnanjePoSredini = 1;
    s.m_zajednicki.PostaviStrOpis(L"Osnovni");
    s.m_zajednicki.PostaviMaskuSkupina(5);
    s.m_bNx1UN = 0;
    return s;
}

// Fills the fields that the series styles share, so one body serves the four types. T must have
// the series base fields and m_stilOznake with m_nRibljaKost.
template <class T> T Serija()
{
    T s;
    s.m_kotaBezMedjukote = Par(ejskSerija, L"%n%%c%f/%e");
    s.m_kotaSaMedjukotom = Par(ejskSerija, L"%n%%c%f", L"%L");
    s.m_medjukota = Par(ejskSerija, L"%e");
    s.m_formatRazmaka = Format(eLength_m, 0, 3);
    s.m_formatDuzine = Format(eLength_mm, 1, 0);
    s.m_strObostrano = L"+/-";
    s.m_bRavnanjePoSredini = 1;
    s.m_zajednicki.PostaviStrOpis(L"Serija");
    // Uses the top bit of the mask, which a round trip through a signed 32-bit field has to
    // preserve.
    s.m_zajednicki.PostaviMaskuSkupina(0x80000000u);
    s.m_stilOznake.m_nRibljaKost = 2;
    return s;
}

TEST(PodaciStilaKoteTest, CommonPartHoldsDescriptionAndGroups)
{
    CZajednickiPodaciStilaKote z;
    // The group number wraps at 32: 33 lands on bit 1 and gives mask 2, so groups 1 and 33 are the
    // same. Below, -1 lands on bit 31, which makes 0x80000002, and its value 5 counts simply as
    // on.
    z.PostaviPripadaSkupini(33, 1);
    EXPECT_EQ(2u, z.DajMaskuSkupina());
    EXPECT_EQ(1, z.PripadaLiSkupini(1));
    EXPECT_EQ(1, z.PripadaLiSkupini(33));
    EXPECT_EQ(0, z.PripadaLiSkupini(0));
    z.PostaviPripadaSkupini(-1, 5);
    EXPECT_EQ(0x80000002u, z.DajMaskuSkupina());
    z.PostaviPripadaSkupini(1, 0);
    EXPECT_EQ(0x80000000u, z.DajMaskuSkupina());
    z.PostaviStrOpis(L"Opis");
    // Version 2 stores the mask ahead of the description. The 2005 layout on the next line is
    // version 1 and has no mask at all.
    EXPECT_EQ(CZapis().i(2).i((int32_t)0x80000000u).s(u"Opis").Bytes(), Filer(z));
    EXPECT_EQ(CZapis().i(1).s(u"Opis").Bytes(), Filer(z, true));
    ProveriKruzenje(z);

    // Version 1 holds the description; the mask stays.
    CZajednickiPodaciStilaKote v1;
    v1.PostaviMaskuSkupina(7);
    ASSERT_TRUE(IzFilera(v1, CZapis().i(1).s(u"Staro")));
    EXPECT_EQ(L"Staro", v1.DajStrOpis().Str());
    EXPECT_EQ(7u, v1.DajMaskuSkupina());
    // Version 3 is above the current 2. The text x in this record must not reach the object, which
    // the last check of the test confirms.
    EXPECT_FALSE(IzFilera(v1, CZapis().i(3).i(0).s(u"x")));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(v1, {Grupa(100, 0, L"CZajednickiPodaciStilaKote"), Grupa(70, 3)}));
    EXPECT_EQ(L"Staro", v1.DajStrOpis().Str());
}

TEST(PodaciStilaKoteTest, DescriptionAndGroupsStayOutOfTheCrc)
{
    CPodaciStilaKote_Sipka a = Sipka(), b = Sipka();
    b.m_zajednicki.PostaviStrOpis(L"Drugi");
    b.m_zajednicki.PostaviMaskuSkupina(0);
    // The two comparisons differ on purpose here: the operator sees the description and the mask,
    // generic_is_equal does not. Code that needs to notice a renamed style cannot rely on the
    // latter.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.generic_is_equal(b));
    // A plain filer sees them.
    EXPECT_NE(Filer(a), Filer(b));
    // Sipka sets this switch to 0, so 1 is a real difference in the style itself and
    // generic_is_equal has to report it.
    b.m_bNx1UN = 1;
    EXPECT_FALSE(a.generic_is_equal(b));
}

TEST(PodaciStilaKoteTest, BarStyle)
{
    CPodaciStilaKote_Sipka s;
    EXPECT_EQ(L"", s.m_kotaSpirale.m_prviFormat.DajTekst().Str());
    EXPECT_EQ(ejskSipka, s.m_kotaSpirale.m_prviFormat.DajJezik());
    EXPECT_EQ(L"%p%a%u%%c%f(t=%e)%c", s.m_kotaSpirale.m_drugiFormat.DajTekst().Str());
    EXPECT_EQ(CFormatJedinice(), s.m_formatDuzine);
    EXPECT_EQ(CZapis().i(8).i(1).Bytes(), Filer(s).substr(0, 8));

    CPodaciStilaKote_Sipka procitan;
    ASSERT_TRUE(IzFilera(procitan, Filer(s)));
    EXPECT_EQ(CPodaciStilaKote_Sipka(), procitan);
    ProveriKruzenje(Sipka());
    EXPECT_EQ(L"CPodaciStilaKote_Sipka", Dxf(s)[0].text);

    // Every field counts in the comparison.
    const CPodaciStilaKote_Sipka pun = Sipka();
    // Each function changes one field of a fresh copy, so a field left out of the comparison fails
    // by itself. The texts 2X and osnovni differ only in case, which makes the comparison case
    // sensitive. A field added to the style needs an entry here too.
    for (auto promena :
         std::initializer_list<void (*)(CPodaciStilaKote_Sipka&)>{
             [](CPodaciStilaKote_Sipka& x) { x.m_kota = CDvaFormataTekstaKote(); },
             [](CPodaciStilaKote_Sipka& x) { x.m_kotaSpirale = CDvaFormataTekstaKote(); },
             [](CPodaciStilaKote_Sipka& x) { x.m_strObostrano = L"2X"; },
             [](CPodaciStilaKote_Sipka& x) { x.m_formatDuzine.m_iBrojDecimala = 2; },
             [](CPodaciStilaKote_Sipka& x) { x.m_bSpajanjeKota = 1; },
             [](CPodaciStilaKote_Sipka& x) { x.m_bRavnanjePoSredini = 0; },
             [](CPodaciStilaKote_Sipka& x) { x.m_zajednicki.PostaviStrOpis(L"osnovni"); },
             [](CPodaciStilaKote_Sipka& x) { x.m_bNx1UN = 1; }})
    {
        CPodaciStilaKote_Sipka x = pun;
        promena(x);
        EXPECT_NE(pun, x);
    }
}

TEST(PodaciStilaKoteTest, BarStyleIn2005Layout)
{
    const CPodaciStilaKote_Sipka s = Sipka();
    const auto [filer, dwg] = SZapis2005(s);
    // The whole record is spelled out: version 5, the value of m_bSpajanjeKota, both labels, the
    // mark and the length format. Nested objects are also written in their 2005 form, hence the
    // second argument true.
    EXPECT_EQ(CZapis().i(5).i(0).Bytes() + Filer(s.m_kota, true) + Filer(s.m_kotaSpirale, true) +
                  CZapis().s(u"2x").Bytes() + Filer(s.m_formatDuzine, true),
              filer);

    // Everything but Nx1, centring and the common part comes back.
    CPodaciStilaKote_Sipka f, d;
    ASSERT_TRUE(IzFilera(f, filer));
    ASSERT_EQ(Acad::eOk, IzDwg(d, dwg));
    for (CPodaciStilaKote_Sipka* p : {&f, &d})
    {
        // Fields that the layout has no room for keep the values of the new style being read into,
        // so the source's Nx1 of 0 comes back as 1 and its centring of 1 as 0.
        CPodaciStilaKote_Sipka ocekivan = s;
        ocekivan.m_bNx1UN = 1;
        ocekivan.m_bRavnanjePoSredini = 0;
        ocekivan.m_zajednicki = CZajednickiPodaciStilaKote();
        EXPECT_EQ(ocekivan, *p);
    }
}

TEST(PodaciStilaKoteTest, OldBarStyles)
{
    const CDvaFormataTekstaKote kota = Par(ejskSipka, L"%p%f");
    const CDvaFormataTekstaKote spirala = Par(ejskSipka, L"%e");
    std::string pocetak = Filer(kota) + CZapis().s(u"x").Bytes();
    // Each version adds to the front of the one before: version 2 a symbol flag, version 3 the
    // spiral label ahead of that flag. The column simbol is the expected flag; for version 1 it is
    // 5, the value already in the style, because that record has none.
    const struct
    {
        const char* opis;
        std::string zapis;
        bool spirala;
        int simbol;
    } slucajevi[] = {
        {"v1", CZapis().i(1).raw(pocetak).i(eLength_mm).Bytes(), false, 5},
        {"v2", CZapis().i(2).i(0).raw(pocetak).i(eLength_mm).Bytes(), false, 0},
        {"v3", CZapis().i(3).raw(Filer(spirala)).i(0).raw(pocetak).i(eLength_mm).Bytes(), true, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CPodaciStilaKote_Sipka stil;
        // Unusual values are set first to show what an old record does with fields it lacks.
        // Decimals go from 7 to 2, m_bSpajanjeKota from 0 to 1 and centring from 1 to 0, while Nx1
        // stays 0 with this reader.
        stil.m_formatDuzine.m_iBrojDecimala = 7;
        stil.m_formatDuzine.m_bPrikazSimbola = 5;
        stil.m_bSpajanjeKota = 0;
        stil.m_bRavnanjePoSredini = 1;
        stil.m_bNx1UN = 0;
        ASSERT_TRUE(IzFilera(stil, s.zapis));
        EXPECT_EQ(kota, stil.m_kota);
        EXPECT_EQ(s.spirala ? spirala : CPodaciStilaKote_Sipka().m_kotaSpirale, stil.m_kotaSpirale);
        EXPECT_EQ(L"x", stil.m_strObostrano.Str());
        EXPECT_EQ(Format(eLength_mm, s.simbol, 2), stil.m_formatDuzine);
        EXPECT_EQ(1, stil.m_bSpajanjeKota);
        EXPECT_EQ(0, stil.m_bRavnanjePoSredini);
        EXPECT_EQ(0, stil.m_bNx1UN);
    }

    // From DXF an old record also sets Nx1.
    std::vector<AcDbDxfFiler::SGroup> grupe = {Grupa(100, 0, L"CPodaciStilaKote_Sipka"), Grupa(70, 1)};
    // The label's own DXF groups, marker included, are placed between the style's version and its
    // remaining groups, as nested records are stored.
    for (const auto& g : Dxf(kota))
        grupe.push_back(g);
    for (const auto& g : {Grupa(1, 0, L"x"), Grupa(90, eLength_ft)})
        grupe.push_back(g);
    CPodaciStilaKote_Sipka stil;
    stil.m_bNx1UN = 0;
    ASSERT_EQ(Acad::eOk, IzDxf(stil, grupe));
    EXPECT_EQ(1, stil.m_bNx1UN);
    EXPECT_EQ(eLength_ft, stil.m_formatDuzine.m_eJedinica);

    // An old unit outside the model is refused.
    grupe.back().integer = 9;
    // The earlier successful read filled the style, so it is reset to make any leftover of the
    // refused record visible.
    stil = CPodaciStilaKote_Sipka();
    EXPECT_EQ(Acad::eInvalidInput, IzDxf(stil, grupe));
    EXPECT_EQ(CPodaciStilaKote_Sipka(), stil);
    EXPECT_FALSE(IzFilera(stil, CZapis().i(1).raw(pocetak).i(6)));
    EXPECT_EQ(CPodaciStilaKote_Sipka(), stil);
}

TEST(PodaciStilaKoteTest, UnknownVersionsAndBrokenRecordsLeaveTheStyle)
{
    CPoruke poruke;
    const CPodaciStilaKote_Sipka pun = Sipka();
    CPodaciStilaKote_Sipka s = pun;
    EXPECT_FALSE(IzFilera(s, CZapis().i(9).i(1)));
    EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 9"));
    // The record comes from a new style while the target is a filled one. Losing the last four
    // bytes lets almost everything be read before the failure, so fields assigned along the way
    // would break the comparison with pun.
    std::string zapis = Filer(CPodaciStilaKote_Sipka());
    EXPECT_FALSE(IzFilera(s, zapis.substr(0, zapis.size() - 4)));
    EXPECT_EQ(pun, s);

    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(s, CDwgZapis(9).i(1)));
    EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
    std::vector<BYTE> dwg = Dwg(CPodaciStilaKote_Sipka());
    dwg.resize(dwg.size() - 4);
    // Running out of data is reported as the end of the file, unlike an unknown version, which
    // asks for a proxy object.
    EXPECT_EQ(Acad::eEndOfFile, IzDwg(s, dwg));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(s, {Grupa(100, 0, L"CPodaciStilaKote_Sipka"), Grupa(70, 0)}));
    EXPECT_EQ(pun, s);

    // A series base of version 6 is refused.
    CPodaciStilaKote_Serija serija;
    EXPECT_FALSE(IzFilera(serija, CZapis().i(6).raw(Filer(CZajednickiPodaciStilaKote())).i(0)));
    EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 6"));
}

TEST(PodaciStilaKoteTest, SeriesStyles)
{
    ProveriKruzenje(Serija<CPodaciStilaKote_SerijaUOsnovi>());
    ProveriKruzenje(Serija<CPodaciStilaKote_SerijaUPreseku>());
    ProveriKruzenje(Serija<CPodaciStilaKote_SerijaUPoduznomPreseku>());
    ProveriKruzenje(Serija<CPodaciStilaKote_SerijaUPoprecnomPreseku>());

    // The base record, then version 1 and the marks.
    const auto osnova = Serija<CPodaciStilaKote_SerijaUOsnovi>();
    // Seen through the base type, so that the comparison further down leaves out the marks, which
    // the base record does not contain.
    const CPodaciStilaKote_Serija& baza = osnova;
    EXPECT_EQ(
        CZapis().i(5).raw(Filer(baza.m_zajednicki)).i(1).raw(Filer(baza.m_kotaBezMedjukote)).Bytes(),
        Filer(osnova).substr(0, 8 + Filer(baza.m_zajednicki).size() + Filer(baza.m_kotaBezMedjukote).size()));
    // Cuts the record in two: the tail is version 1 plus the marks, and what precedes it is a
    // complete base record that the base class can read alone.
    std::string zapis = Filer(osnova);
    std::string oznake = CZapis().i(1).raw(Filer(osnova.m_stilOznake)).Bytes();
    EXPECT_EQ(oznake, zapis.substr(zapis.size() - oznake.size()));
    std::string osnovaZapis = zapis.substr(0, zapis.size() - oznake.size());
    CPodaciStilaKote_Serija samaBaza;
    ASSERT_TRUE(IzFilera(samaBaza, osnovaZapis));
    EXPECT_EQ(baza, samaBaza);

    // Two DXF records, the second under the marker of the style.
    auto grupe = Dxf(osnova);
    std::vector<std::wstring> oznakeKlasa;
    for (const auto& g : grupe)
        if (g.code == 100) oznakeKlasa.push_back(g.text);
    EXPECT_EQ(L"CPodaciStilaKote_Serija", oznakeKlasa.front());
    auto druga = std::find(oznakeKlasa.begin(), oznakeKlasa.end(), L"CPodaciStilaKote_SerijaUOsnovi");
    ASSERT_NE(oznakeKlasa.end(), druga);
    // The marker right behind the style's own belongs to the nested marks, which shows that they
    // are written inside the second record.
    EXPECT_EQ(L"CPodaciStilaOznSerije_UOsnovi", *(druga + 1));
    // The type for the lengthwise section writes the marker of CPodaciStilaKote_SerijaUPreseku,
    // exactly once, so its drawings depend on that shared name.
    auto presek = Dxf(Serija<CPodaciStilaKote_SerijaUPoduznomPreseku>());
    EXPECT_EQ(1, std::count_if(presek.begin(), presek.end(),
                               [](const auto& g) { return g.text == L"CPodaciStilaKote_SerijaUPreseku"; }));

    // The marks are compared.
    auto drugi = osnova;
    drugi.m_stilOznake.m_nRibljaKost = 1;
    EXPECT_NE(osnova, drugi);
    drugi = osnova;
    drugi.m_formatRazmaka.m_iBrojDecimala = 0;
    EXPECT_NE(osnova, drugi);

    // The added part of another version changes nothing.
    CPoruke poruke;
    CPodaciStilaKote_SerijaUOsnovi s;
    // The base part is valid and is read first; the refusal comes only at version 2 of the marks.
    // The style must still equal a new one, so base fields may not be stored before the marks are
    // accepted.
    EXPECT_FALSE(IzFilera(s, osnovaZapis + CZapis().i(2).raw(Filer(osnova.m_stilOznake)).Bytes()));
    EXPECT_EQ(CPodaciStilaKote_SerijaUOsnovi(), s);
    AcDbDwgFiler dwg;
    // The qualified call writes the base part alone, even though the object is a derived style,
    // leaving room for a hand-written version of the second part.
    ASSERT_EQ(Acad::eOk, osnova.CPodaciStilaKote_Serija::WriteToDWG(&dwg));
    dwg.writeUInt16(2);
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(s, dwg.bytes()));
    EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
    EXPECT_EQ(CPodaciStilaKote_SerijaUOsnovi(), s);
    // Finds the version group that directly follows the style's marker, since other groups 70 with
    // value 1 may belong to nested records. The address test comes before the look at the previous
    // group and keeps it from reaching ahead of the first element.
    for (auto& g : grupe)
        if (g.code == 70 && g.integer == 1 && &g > &grupe[0] &&
            (&g - 1)->text == L"CPodaciStilaKote_SerijaUOsnovi")
            g.integer = 2;
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(s, grupe));
    EXPECT_EQ(CPodaciStilaKote_SerijaUOsnovi(), s);
}

TEST(PodaciStilaKoteTest, SeriesStylesIn2005AndOlderLayouts)
{
    const auto s = Serija<CPodaciStilaKote_SerijaUPreseku>();
    const auto [filer, dwg] = SZapis2005(s);
    // In the 2005 layout the base drops to version 3 and the marks stay at version 1. The 4 added
    // to the lengths is the size of the version number.
    EXPECT_EQ(CZapis().i(3).raw(Filer(s.m_kotaBezMedjukote, true)).Bytes(),
              filer.substr(0, 4 + Filer(s.m_kotaBezMedjukote, true).size()));
    EXPECT_EQ(CZapis().i(1).raw(Filer(s.m_stilOznake, true)).Bytes(),
              filer.substr(filer.size() - 4 - Filer(s.m_stilOznake, true).size()));

    auto ocekivan = s;
    ocekivan.m_bRavnanjePoSredini = 0;
    ocekivan.m_zajednicki = CZajednickiPodaciStilaKote();
    CPodaciStilaKote_SerijaUPreseku f, d;
    ASSERT_TRUE(IzFilera(f, filer));
    EXPECT_EQ(ocekivan, f);
    ASSERT_EQ(Acad::eOk, IzDwg(d, dwg));
    EXPECT_EQ(ocekivan, d);

    // Versions 1 and 2 of the base set two decimals in both formats.
    const CDvaFormataTekstaKote a = Par(ejskSerija, L"%n"), b = Par(ejskSerija, L"%e"),
                                c = Par(ejskSerija, L"%L");
    std::string parovi = Filer(a) + Filer(b) + Filer(c);
    CPodaciStilaKote_Serija v1, v2;
    // Five decimals are set beforehand, so the 2 expected below can only come from the reader.
    v1.m_formatRazmaka.m_iBrojDecimala = v1.m_formatDuzine.m_iBrojDecimala = 5;
    v2 = v1;
    ASSERT_TRUE(IzFilera(v1, CZapis().i(1).raw(parovi).i(eLength_mm).s(u"o").i(eLength_m).Bytes()));
    EXPECT_EQ(Format(eLength_mm, 1, 2), v1.m_formatRazmaka);
    EXPECT_EQ(Format(eLength_m, 1, 2), v1.m_formatDuzine);
    EXPECT_EQ(c, v1.m_medjukota);
    EXPECT_EQ(L"o", v1.m_strObostrano.Str());
    // Version 2 puts two symbol flags ahead of the labels, the spacing format's first and then the
    // length format's. Here 0 and 1 give a spacing format without the symbol; version 1 has no
    // flags, and both formats show it.
    ASSERT_TRUE(IzFilera(v2, CZapis().i(2).i(0).i(1).raw(parovi).i(eLength_mm).s(u"o").i(eLength_m).Bytes()));
    EXPECT_EQ(Format(eLength_mm, 0, 2), v2.m_formatRazmaka);
    EXPECT_EQ(Format(eLength_m, 1, 2), v2.m_formatDuzine);
}
} // namespace

} // namespace PodaciStilaKoteTests
