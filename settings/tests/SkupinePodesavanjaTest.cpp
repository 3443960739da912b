#include "settings/SkupinePodesavanja.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "testkit/LokalniFolderTest.h"
#include "settings/tests/ZapisStila.h"

namespace SkupinePodesavanjaTests
{
namespace
{
// Whether the call throws the class library's invalid-argument exception.
template <class F> bool Baca(F f)
{
    try
    {
        f();
    }
    catch (CInvalidArgException* e)
    {
        e->Delete();
        return true;
    }
    return false;
}

CNizSkupinaPodesavanja Skupine(std::initializer_list<std::pair<int, const wchar_t*>> skupine)
{
    CNizSkupinaPodesavanja niz;
    for (auto& [indeks, naziv] : skupine)
    {
        CPodaciSkupinePodesavanja s;
        s.PostaviIndeksBita(indeks);
        s.PostaviNazivSkupine(naziv);
        niz.Add(s);
    }
    return niz;
}

class SkupinePodesavanjaTest : public CLokalniFolderTest
{
protected:
    // The data block of the groups file A (bit 0), B (bit 5), current mask 0x20.
    static std::string SlikaAB() { return CZapis().i(1).i(2).i(0).s(u"A").i(5).s(u"B").i(0x20).Bytes(); }
    std::string Fajl() const { return Path("local/Stavrix7.$grc"); }
    void UpisiFajl(const std::string& slika)
    {
        CFiler filer;
        filer.open(AFiler::omWrite);
        filer.write(slika.data(), 1, (LONG)slika.size());
        filer.close();
        ASSERT_EQ(AFiler::rOk, filer.savefile(WidePath("local/Stavrix7.$grc"),
                                              CFiler::SSaveInfo::s_lpszDefaultComment, 0));
    }
    static std::string Opis(const CSkupinePodesavanja& s)
    {
        std::string opis;
        for (const CPodaciSkupinePodesavanja& g : s.DajNizSkupina())
            opis += std::to_string(g.DajIndeksBita()) + ":" + os::WideToUtf8(g.DajNazivSkupine().Str()) + " ";
        return opis + std::to_string(s.DajTekuceSkupine());
    }
};
} // namespace

TEST_F(SkupinePodesavanjaTest, FileRoundTripsByteForByte)
{
    CSkupinePodesavanja prazne;
    EXPECT_EQ("0", Opis(prazne));
    UpisiFajl(SlikaAB());
    CSkupinePodesavanja s;
    EXPECT_EQ("0:A 5:B 32", Opis(s));
    EXPECT_EQ(SlikaAB(), Filer(s));
    std::filesystem::remove(Fajl());
    ASSERT_EQ(1, s.SaveFile());
    CSkupinePodesavanja ponovo;
    EXPECT_EQ(SlikaAB(), Filer(ponovo));
    // A copy reads no file.
    std::filesystem::remove(Fajl());
    CSkupinePodesavanja kopija(ponovo);
    EXPECT_EQ("0:A 5:B 32", Opis(kopija));
}

TEST_F(SkupinePodesavanjaTest, FreeBitAndCurrentGroups)
{
    CSkupinePodesavanja s;
    EXPECT_EQ(0, s.DajSlobodanIndeksBita());
    s.PostaviTekuceSkupine(0b1011);
    s.OsveziTekuciSkupine();
    EXPECT_EQ(0u, s.DajTekuceSkupine());

    s.PostaviNizSkupina(Skupine({{0, L"a"}, {1, L"b"}, {3, L"c"}}));
    EXPECT_EQ(2, s.DajSlobodanIndeksBita());
    s.PostaviNizSkupina(Skupine({{0, L"a"}, {3, L"c"}}));
    s.PostaviTekuceSkupine(0b1011);
    s.OsveziTekuciSkupine();
    EXPECT_EQ(0b1001u, s.DajTekuceSkupine());
    EXPECT_EQ(0b1001u, s.DajMaskuPostojecihSkupina());

    CNizSkupinaPodesavanja sve;
    for (int i = 0; i < 32; ++i)
        sve.Add(Skupine({{31 - i, L"x"}})[0]);
    s.PostaviNizSkupina(sve);
    EXPECT_EQ(-1, s.DajSlobodanIndeksBita());
    EXPECT_EQ(0xFFFFFFFFu, s.DajMaskuPostojecihSkupina());
    s.PostaviNizSkupina(Skupine({{32, L"x"}}));
    EXPECT_TRUE(Baca([&] { s.DajSlobodanIndeksBita(); }));
    s.PostaviNizSkupina(Skupine({{-1, L"x"}, {2, L"y"}}));
    EXPECT_EQ(0b100u, s.DajMaskuPostojecihSkupina());
}

TEST_F(SkupinePodesavanjaTest, Layout2005WritesNothing)
{
    CSkupinePodesavanja s;
    s.PostaviNizSkupina(Skupine({{0, L"a"}}));
    CPrebacivacFileraNaFormat2005 u2005;
    EXPECT_EQ("", Filer(s));
    AcDbDwgFiler dwg;
    EXPECT_EQ(Acad::eNotApplicable, s.WriteToDWG(&dwg));
    EXPECT_TRUE(dwg.bytes().empty());
}

// A record that does not read whole or is not sound leaves the groups as they were; so does a
// groups file that holds it.
TEST_F(SkupinePodesavanjaTest, DamagedRecordsChangeNothing)
{
    UpisiFajl(SlikaAB());
    CSkupinePodesavanja s;
    const std::string slike[] = {
        CZapis().i(2).i(0).i(0).Bytes(),                           // unknown version
        CZapis().i(1).i(-1).i(0).Bytes(),                          // negative count
        CZapis().i(1).i(0x7FFFFFFF).i(0).Bytes(),                  // huge count
        CZapis().i(1).i(33).i(0).Bytes(),                          // more groups than bits
        CZapis().i(1).i(1).i(32).s(u"x").i(0).Bytes(),             // bit index too high
        CZapis().i(1).i(1).i(-1).s(u"x").i(0).Bytes(),             // negative bit index
        CZapis().i(1).i(2).i(3).s(u"x").i(3).s(u"y").i(0).Bytes(), // one index twice
        CZapis().i(1).i(2).i(3).s(u"x").i(4).s(u"y").Bytes(),      // no mask
        CZapis().i(1).i(1).i(3).Bytes(),                           // no name
    };
    for (const std::string& slika : slike)
    {
        EXPECT_EQ(0, IzFilera(s, slika));
        EXPECT_EQ("0:A 5:B 32", Opis(s));
        UpisiFajl(slika);
        EXPECT_EQ(0, s.LoadFile());
        EXPECT_EQ("0:A 5:B 32", Opis(s));
    }
    EXPECT_EQ(1, IzFilera(s, CZapis().i(1).i(0).i(0).Bytes()));
    EXPECT_EQ("0", Opis(s));
}

// The groups file that does not read is set aside when the groups are made; the next save
// writes a fresh one.
TEST_F(SkupinePodesavanjaTest, DamagedFileIsSetAside)
{
    UpisiFajl(CZapis().i(1).i(33).i(0).Bytes());
    const std::string ostecen = ReadFile(Fajl());
    CSkupinePodesavanja s;
    EXPECT_EQ("0", Opis(s));
    EXPECT_FALSE(std::filesystem::exists(Fajl()));
    EXPECT_EQ(ostecen, ReadFile(Fajl() + ".damaged"));
    s.PostaviNizSkupina(Skupine({{2, L"C"}}));
    ASSERT_EQ(1, s.SaveFile());
    CSkupinePodesavanja ponovo;
    EXPECT_EQ("2:C 0", Opis(ponovo));
}

TEST_F(SkupinePodesavanjaTest, DrawingRecords)
{
    CSkupinePodesavanja s;
    s.PostaviNizSkupina(Skupine({{0, L"A"}, {5, L"B"}}));
    s.PostaviTekuceSkupine(0x80000020u);
    CSkupinePodesavanja d(s), x(s);
    d.PostaviNizSkupina({});
    x.PostaviNizSkupina({});
    ASSERT_EQ(Acad::eOk, IzDwg(d, Dwg(s)));
    EXPECT_EQ(Opis(s), Opis(d));
    auto grupe = Dxf(s);
    EXPECT_EQ(L"CSkupinePodesavanja", grupe[0].text);
    ASSERT_EQ(Acad::eOk, IzDxf(x, grupe));
    EXPECT_EQ(Opis(s), Opis(x));

    struct
    {
        std::vector<AcDbDxfFiler::SGroup> grupe;
        Acad::ErrorStatus status;
    } dxf[] = {
        {{Grupa(70, 1), Grupa(90, 0), Grupa(90, 0)}, Acad::eInvalidDxfCode},
        {{Grupa(100, 0, L"CSkupinePodesavanja"), Grupa(70, 2), Grupa(90, 0), Grupa(90, 0)},
         Acad::eMakeMeProxy},
        {{Grupa(100, 0, L"CSkupinePodesavanja"), Grupa(70, 1), Grupa(90, 1), Grupa(90, 40), Grupa(1, 0, L"x"),
          Grupa(90, 0)},
         Acad::eInvalidInput},
        {{Grupa(100, 0, L"CSkupinePodesavanja"), Grupa(70, 1), Grupa(90, 2), Grupa(90, 1), Grupa(1, 0, L"x"),
          Grupa(90, 1), Grupa(1, 0, L"y"), Grupa(90, 0)},
         Acad::eInvalidInput},
        {{grupe.begin(), grupe.end() - 1}, Acad::eEndOfFile},
    };
    for (auto& slucaj : dxf)
    {
        EXPECT_EQ(slucaj.status, IzDxf(x, slucaj.grupe));
        EXPECT_EQ(Opis(s), Opis(x));
    }
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(d, CDwgZapis(2).i(0).i(0)));
    EXPECT_NE(Acad::eOk, IzDwg(d, CDwgZapis(1).i(0x7FFFFFFF).i(1)));
    EXPECT_NE(Acad::eOk, IzDwg(d, CDwgZapis(1).i(1).i(31).s(L"x")));
    EXPECT_EQ(Opis(s), Opis(d));
}

TEST_F(SkupinePodesavanjaTest, StyleGroupsTrimmedToAllowed)
{
    CKonfigListaStilaKote_Sipka lista(EConfigListPersistence::None);
    lista.Add(-1);
    lista.Add(-1);
    lista.DataSetW(0).m_zajednicki.m_uMaskaSkupina = 0b0111;
    lista.DataSetW(1).m_zajednicki.m_uMaskaSkupina = 0b0100;
    for (int i : {0, 1, 2, -1})
        CSkupinePodesavanja::OdbaciSuvishneBitoveSkupina(Sipka, 0b0101, &lista, i);
    EXPECT_EQ(0b0101u, lista.DataSetR(0).m_zajednicki.m_uMaskaSkupina);
    EXPECT_EQ(0b0100u, lista.DataSetR(1).m_zajednicki.m_uMaskaSkupina);
    // A class that is not the list's changes nothing.
    lista.DataSetW(0).m_zajednicki.m_uMaskaSkupina = 0b0111;
    CSkupinePodesavanja::OdbaciSuvishneBitoveSkupina(Mreza, 0, &lista, 0);
    CSkupinePodesavanja::OdbaciSuvishneBitoveSkupina(EKlasaStilaKotiranja(9), 0, &lista, 0);
    EXPECT_EQ(0b0111u, lista.DataSetR(0).m_zajednicki.m_uMaskaSkupina);
    CKonfigListaStilaKote_Mreza mreze(EConfigListPersistence::None);
    mreze.Add(-1);
    mreze.DataSetW(0).m_zajednicki.m_uMaskaSkupina = 0b11;
    CSkupinePodesavanja::OdbaciSuvishneBitoveSkupina(Mreza, 0b10, &mreze, 0);
    EXPECT_EQ(0b10u, mreze.DataSetR(0).m_zajednicki.m_uMaskaSkupina);
}

} // namespace SkupinePodesavanjaTests
