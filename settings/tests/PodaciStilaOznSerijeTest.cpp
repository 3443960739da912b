#include "settings/PodaciStilaOznSerije.h"
#include "settings/tests/ZapisStila.h"

namespace PodaciStilaOznSerijeTests
{
namespace
{
using COsnova = CPodaciStilaOznSerije_UOsnovi;
using CPresek = CPodaciStilaOznSerije_UPreseku;

// Every field of a plan record set to a value other than its default (field 4 to 0).
COsnova PunaOsnova()
{
    COsnova o;
    o.m_bSimbolUnutarSerije = 1;
    o.m_bSimbolNaKrajevima = 1;
    o.m_bSimbolNaGranicamaSegmenta = 1;
    o.m_bRibljaKostUPunomPrikazu = 0;
    o.m_bPovezanaKota = 1;
    o.m_nMedjukota = 2;
    o.m_bPovezanaMedjukota = 1;
    o.m_bAutomatskaMedjukota = 1;
    o.m_nRibljaKost = 3;
    o.m_nRetko = 2;
    return o;
}

CPresek PunPresek()
{
    CPresek p;
    p.m_nSimbolSipke = 2;
    p.m_bPovezanaKota = 1;
    p.m_nMedjukota = 3;
    p.m_bPovezanaMedjukota = 1;
    p.m_bAutomatskaMedjukota = 1;
    p.m_nRibljaKost = 2;
    p.m_bJednostranaRibljaKost = 0;
    p.m_bKotnaLinija = 0;
    return p;
}

std::vector<int> Polja(const COsnova& o)
{
    return {o.m_bSimbolUnutarSerije,
            o.m_bSimbolNaKrajevima,
            o.m_bSimbolNaGranicamaSegmenta,
            o.m_bRibljaKostUPunomPrikazu,
            o.m_bPovezanaKota,
            o.m_nMedjukota,
            o.m_bPovezanaMedjukota,
            o.m_bAutomatskaMedjukota,
            o.m_nRibljaKost,
            o.m_nRetko};
}

std::vector<int> Polja(const CPresek& p)
{
    return {p.m_nSimbolSipke,           p.m_bPovezanaKota,        p.m_nMedjukota,
            p.m_bPovezanaMedjukota,     p.m_bAutomatskaMedjukota, p.m_nRibljaKost,
            p.m_bJednostranaRibljaKost, p.m_bKotnaLinija};
}

std::string Int32(std::initializer_list<int> v)
{
    CZapis z;
    for (int i : v)
        z.i(i);
    return z;
}

TEST(PodaciStilaOznSerijeTest, DefaultRecords)
{
    EXPECT_EQ(Int32({6, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}), Filer(COsnova()));
    EXPECT_EQ(Int32({4, 1, 0, 0, 1, 0, 0, 0, 0}), Filer(CPresek()));
    // Fields in their stored order: 8, 10, 4, 2, 3, 7, 1, 5, 6, 9 and 8, 5, 4, 7, 1, 2, 3, 6.
    EXPECT_EQ(Int32({6, 1, 2, 0, 1, 1, 1, 1, 1, 2, 3}), Filer(PunaOsnova()));
    EXPECT_EQ(Int32({2, 1, 1, 1, 2, 3}), Filer(PunaOsnova(), true));
    EXPECT_EQ(Int32({4, 0, 1, 1, 0, 2, 1, 3, 2}), Filer(PunPresek()));
    EXPECT_EQ(Int32({2, 1, 0, 2, 1, 3, 2}), Filer(PunPresek(), true));
}

TEST(PodaciStilaOznSerijeTest, RoundTripsInEveryMedium)
{
    // Field 4 of a plan record reads back as 1 from filers and DWG, as stored from DXF.
    COsnova osnova = PunaOsnova(), ocekivana = osnova;
    ocekivana.m_bRibljaKostUPunomPrikazu = 1;
    COsnova o;
    EXPECT_TRUE(IzFilera(o, Filer(osnova)));
    EXPECT_EQ(Polja(ocekivana), Polja(o));
    o = COsnova();
    EXPECT_EQ(Acad::eOk, IzDwg(o, Dwg(osnova)));
    EXPECT_EQ(Polja(ocekivana), Polja(o));
    o = COsnova();
    auto grupe = Dxf(osnova);
    EXPECT_EQ(L"CPodaciStilaOznSerije_UOsnovi", grupe[0].text);
    EXPECT_EQ((std::vector<int64_t>{6}), Brojevi(grupe, 70));
    EXPECT_EQ((std::vector<int64_t>{1, 2, 0, 1, 1, 1, 1, 1, 2, 3}), Brojevi(grupe, 90));
    EXPECT_EQ(Acad::eOk, IzDxf(o, grupe));
    EXPECT_EQ(Polja(osnova), Polja(o));

    CPresek presek = PunPresek(), p;
    EXPECT_TRUE(IzFilera(p, Filer(presek)));
    EXPECT_EQ(Polja(presek), Polja(p));
    p = CPresek();
    EXPECT_EQ(Acad::eOk, IzDwg(p, Dwg(presek)));
    EXPECT_EQ(Polja(presek), Polja(p));
    p = CPresek();
    grupe = Dxf(presek);
    EXPECT_EQ(L"CPodaciStilaOznSerije_UPreseku", grupe[0].text);
    EXPECT_EQ(Acad::eOk, IzDxf(p, grupe));
    EXPECT_EQ(Polja(presek), Polja(p));
}

TEST(PodaciStilaOznSerijeTest, The2005LayoutFillsWhatItLacks)
{
    const auto [filer, dwg] = SZapis2005(PunaOsnova());

    // Fields 2, 3 and 8 become 0 and field 10 becomes 1; field 4 keeps what the object held.
    COsnova o = PunaOsnova();
    ASSERT_TRUE(IzFilera(o, filer));
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 1, 2, 1, 0, 3, 1}), Polja(o));
    o = PunaOsnova();
    ASSERT_EQ(Acad::eOk, IzDwg(o, dwg));
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 1, 2, 1, 0, 3, 1}), Polja(o));
}

TEST(PodaciStilaOznSerijeTest, OlderVersionsReadTheirTail)
{
    const struct
    {
        const char* opis;
        std::string zapis;
        std::vector<int> polja;
    } osnove[] = {
        {"v5", Int32({5, 2, 0, 1, 1, 1, 1, 1, 2, 3}), {1, 1, 1, 1, 1, 2, 1, 0, 3, 2}},
        {"v4", Int32({4, 0, 1, 1, 1, 1, 1, 2, 3}), {1, 1, 1, 1, 1, 2, 1, 0, 3, 1}},
        {"v3", Int32({3, 1, 1, 1, 1, 1, 2, 3}), {1, 1, 1, 9, 1, 2, 1, 0, 3, 1}},
        {"v2", Int32({2, 1, 1, 1, 2, 3}), {1, 0, 0, 9, 1, 2, 1, 0, 3, 1}},
        {"v1", Int32({1, 1, 1, 2, 3}), {1, 0, 0, 9, 1, 2, 0, 0, 3, 1}},
    };
    for (const auto& s : osnove)
    {
        SCOPED_TRACE(s.opis);
        COsnova o = PunaOsnova();
        o.m_bRibljaKostUPunomPrikazu = 9;
        ASSERT_TRUE(IzFilera(o, s.zapis));
        EXPECT_EQ(s.polja, Polja(o));
    }

    const struct
    {
        const char* opis;
        std::string zapis;
        std::vector<int> polja;
    } preseci[] = {
        {"v3", Int32({3, 1, 1, 0, 2, 1, 3, 2}), {2, 1, 3, 1, 1, 2, 0, 1}},
        {"v2", Int32({2, 1, 0, 2, 1, 3, 2}), {2, 1, 3, 1, 0, 2, 0, 1}},
        {"v1", Int32({1, 2, 1, 3, 2}), {2, 1, 3, 0, 0, 2, 1, 1}},
    };
    for (const auto& s : preseci)
    {
        SCOPED_TRACE(s.opis);
        CPresek p = PunPresek();
        ASSERT_TRUE(IzFilera(p, s.zapis));
        EXPECT_EQ(s.polja, Polja(p));
    }

    // DWG and DXF keep what a version lacks, but the fields they set.
    CPresek p = PunPresek();
    ASSERT_EQ(Acad::eOk, IzDwg(p, CDwgZapis(1).i(2).i(1).i(3).i(2)));
    EXPECT_EQ((std::vector<int>{2, 1, 3, 1, 0, 2, 0, 1}), Polja(p));
    p = PunPresek();
    ASSERT_EQ(Acad::eOk, IzDxf(p, {Grupa(100, 0, L"CPodaciStilaOznSerije_UPreseku"), Grupa(70, 1),
                                   Grupa(90, 2), Grupa(90, 1), Grupa(90, 3), Grupa(90, 2)}));
    EXPECT_EQ((std::vector<int>{2, 1, 3, 1, 1, 2, 0, 1}), Polja(p));
}

TEST(PodaciStilaOznSerijeTest, UnknownVersionsAndShortRecordsChangeNothing)
{
    CPoruke poruke;
    COsnova o = PunaOsnova();
    EXPECT_FALSE(IzFilera(o, Int32({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_FALSE(IzFilera(o, Int32({0})));
    EXPECT_FALSE(IzFilera(o, Int32({6, 0, 0, 0})));
    EXPECT_EQ(Polja(PunaOsnova()), Polja(o));
    EXPECT_EQ(2, poruke.Broj(L"Object version error!"));

    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(o, CDwgZapis(7).i(0).i(0)));
    EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
    EXPECT_EQ(Acad::eEndOfFile, IzDwg(o, CDwgZapis(6).i(0).i(0)));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(o, {Grupa(100, 0, L"CPodaciStilaOznSerije_UOsnovi"), Grupa(70, 7)}));
    EXPECT_EQ(Acad::eInvalidDxfCode,
              IzDxf(o, {Grupa(100, 0, L"CPodaciStilaOznSerije_UPreseku"), Grupa(70, 1)}));
    EXPECT_EQ(Polja(PunaOsnova()), Polja(o));

    CPresek p = PunPresek();
    EXPECT_FALSE(IzFilera(p, Int32({5, 0, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(p, CDwgZapis(0)));
    EXPECT_EQ(Polja(PunPresek()), Polja(p));
}

TEST(PodaciStilaOznSerijeTest, ComparisonSkipsWhatTheModeHides)
{
    COsnova a, b;
    b.m_bPovezanaMedjukota = 1;
    b.m_bAutomatskaMedjukota = 1;
    EXPECT_EQ(a, b);
    a.m_nMedjukota = b.m_nMedjukota = 1;
    EXPECT_NE(a, b);
    for (auto polje :
         {&COsnova::m_bSimbolUnutarSerije, &COsnova::m_bSimbolNaKrajevima,
          &COsnova::m_bSimbolNaGranicamaSegmenta, &COsnova::m_bRibljaKostUPunomPrikazu,
          &COsnova::m_bPovezanaKota, &COsnova::m_nMedjukota, &COsnova::m_nRibljaKost, &COsnova::m_nRetko})
    {
        COsnova c;
        c.*polje += 1;
        EXPECT_NE(COsnova(), c);
    }

    CPresek p, q;
    q.m_bJednostranaRibljaKost = 0;
    q.m_bPovezanaMedjukota = 1;
    EXPECT_EQ(p, q);
    p.m_nRibljaKost = q.m_nRibljaKost = 1;
    EXPECT_NE(p, q);
    q.m_bJednostranaRibljaKost = 1;
    EXPECT_EQ(p, q);
    p.m_nMedjukota = q.m_nMedjukota = 2;
    EXPECT_NE(p, q);
    for (auto polje : {&CPresek::m_nSimbolSipke, &CPresek::m_bPovezanaKota, &CPresek::m_bKotnaLinija})
    {
        CPresek c;
        c.*polje += 1;
        EXPECT_NE(CPresek(), c);
    }
}

TEST(PodaciStilaOznSerijeTest, BundleKeepsTextAndThreeRecords)
{
    CPodaciStilaOznSerije b;
    b.m_strTekst = L"Obele\u017eje";
    b.m_osnova = PunaOsnova();
    b.m_presek2 = PunPresek();
    std::string zapis = Filer(b);
    EXPECT_EQ(CZapis().i(1).s(u"Obele\u017eje").Bytes() + Filer(b.m_osnova) + Filer(b.m_presek1) +
                  Filer(b.m_presek2),
              zapis);
    EXPECT_EQ(CZapis().i(1).s(u"Obele\u017eje").Bytes() + Filer(b.m_osnova, true) + Filer(b.m_presek1, true) +
                  Filer(b.m_presek2, true),
              Filer(b, true));

    CPodaciStilaOznSerije c;
    ASSERT_TRUE(IzFilera(c, zapis));
    EXPECT_EQ(b.m_strTekst, c.m_strTekst);
    EXPECT_EQ(Polja(b.m_presek2), Polja(c.m_presek2));
    EXPECT_EQ(1, c.m_osnova.m_bRibljaKostUPunomPrikazu);

    CPodaciStilaOznSerije d;
    EXPECT_FALSE(IzFilera(d, zapis.substr(0, zapis.size() - 4)));
    EXPECT_EQ(L"", d.m_strTekst.Str());
    EXPECT_EQ(Polja(CPresek()), Polja(d.m_presek2));
    EXPECT_FALSE(IzFilera(d, CZapis().i(2).s(u"x")));
}
} // namespace

} // namespace PodaciStilaOznSerijeTests
