#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"
#include "testkit/Zapis.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Povrsina2dZapisTests
{
namespace
{
// The square 0 .. 10 with an arc-sided hole and a square hole.
CPovrsina2d SaRupama()
{
    CPoliLinija2d luk = Linije({{2, 2}, {4, 2}, {4, 4}});
    luk.DodajLukBezProvereSamopresec(Luk(CTacka2d(4, 4), CTacka2d(3, 4.5), CTacka2d(2, 4)), CToler::gDefltTol,
                                     false);
    luk.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(2, 4), CTacka2d(2, 2)), CToler::gDefltTol, false);
    return Oblast(Pravougaonik(0, 0, 10, 10), {luk, Pravougaonik(6, 6, 8, 8)});
}

std::string Bajtovi(CPoliLinija2d const& p)
{
    return Slika([&](AFiler& f) { p.ToFiler(f); });
}
} // namespace

TEST(Povrsina2dZapis, FilerLayoutAndRoundTrip)
{
    const CPovrsina2d bez = Oblast(Pravougaonik(0, 0, 10, 10));
    const std::string ocekivani =
        CZapis().I(1).Bajtovi() + Bajtovi(*bez.GetKontura()) + CZapis().I(0).Bajtovi();
    EXPECT_EQ(ocekivani, Slika([&](AFiler& f) { EXPECT_EQ(1, bez.ToFiler(f)); }));
    {
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(ocekivani, Slika([&](AFiler& f) { EXPECT_EQ(1, bez.ToFiler(f)); }));
    }
    for (CPovrsina2d const& p : {bez, SaRupama()})
    {
        CPovrsina2d procitana = Oblast(Pravougaonik(1, 1, 2, 2), {Pravougaonik(1.2, 1.2, 1.4, 1.4)});
        CUcitanFiler f(Slika([&](AFiler& f) { p.ToFiler(f); }));
        ASSERT_EQ(1, procitana.FromFiler(f));
        EXPECT_EQ(1, procitana == p);
        EXPECT_EQ(p.BrojRupa(), procitana.BrojRupa());
    }
}

// A stored count of 3 gives exactly 3 holes, whatever the area held before.
TEST(Povrsina2dZapis, StoredHoleCount)
{
    const CPoliLinija2d h = Pravougaonik(2, 2, 3, 3);
    const std::string zapis = CZapis().I(1).Bajtovi() + Bajtovi(Pravougaonik(0, 0, 10, 10)) +
                              CZapis().I(3).Bajtovi() + Bajtovi(h) + Bajtovi(h) + Bajtovi(h);
    for (int pre : {0, 5})
    {
        CPovrsina2d p = Oblast(Pravougaonik(0, 0, 10, 10));
        for (int i = 0; i < pre; i++)
            p.DodajRupu(h);
        CUcitanFiler f(zapis);
        ASSERT_EQ(1, p.FromFiler(f));
        EXPECT_EQ(3, p.BrojRupa());
    }
}

// A record that cannot be read whole leaves the area as it was.
TEST(Povrsina2dZapis, RefusedFilerRecords)
{
    const std::string cela = Slika([&](AFiler& f) { SaRupama().ToFiler(f); });
    const std::string glava = CZapis().I(1).Bajtovi() + Bajtovi(Pravougaonik(0, 0, 10, 10));
    const struct
    {
        const char* ime;
        std::string bajtovi;
        bool upozorenje;
    } slucajevi[] = {
        {"version 2", CZapis().I(2).Bajtovi() + cela.substr(4), true},
        {"negative count", glava + CZapis().I(-1).Bajtovi(), false},
        {"a count beyond the record", glava + CZapis().I(1000000000).Bajtovi(), false},
        {"cut short in a hole", cela.substr(0, cela.size() - 5), false},
        {"a hole of another version", glava + CZapis().I(1).I(2).Bajtovi(), true},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina2d p = SaRupama();
        os::ClearMessageBoxLog();
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler f(s.bajtovi);
        EXPECT_EQ(0, p.FromFiler(f)) << s.ime;
        EXPECT_EQ(1, p == SaRupama()) << s.ime;
        EXPECT_EQ(2, p.BrojRupa()) << s.ime;
        EXPECT_EQ(s.upozorenje ? 1u : 0u, os::MessageBoxLog().size()) << s.ime;
        os::ClearMessageBoxAnswers();
    }
    os::ClearMessageBoxLog();
}

TEST(Povrsina2dZapis, DrawingRecords)
{
    const CPovrsina2d p = SaRupama();
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, p.WriteToDWG(&dwg));
    {
        AcDbDwgFiler kontura;
        ASSERT_EQ(Acad::eOk, p.GetKontura()->WriteToDWG(&kontura));
        // The class version, the contour's own record, then the count.
        ASSERT_GT(dwg.bytes().size(), 2 + kontura.bytes().size() + 4);
        EXPECT_EQ(std::vector<BYTE>({1, 0}), std::vector<BYTE>(dwg.bytes().begin(), dwg.bytes().begin() + 2));
        EXPECT_TRUE(std::equal(kontura.bytes().begin(), kontura.bytes().end(), dwg.bytes().begin() + 2));
        EXPECT_EQ(2, dwg.bytes()[2 + kontura.bytes().size()]);
    }
    {
        AcDbDwgFiler old;
        CPrebacivacFileraNaFormat2005 format2005;
        ASSERT_EQ(Acad::eOk, p.WriteToDWG(&old));
        EXPECT_EQ(dwg.bytes(), old.bytes());
    }
    CPovrsina2d procitana;
    AcDbDwgFiler in(dwg.bytes());
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDWG(&in));
    EXPECT_EQ(1, procitana == p);

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, p.WriteToDXF(&dxf));
    EXPECT_EQ(70, dxf.groups()[0].code);
    EXPECT_EQ(70, dxf.groups()[1].code);
    AcDbDxfFiler dxfIn(dxf.groups());
    CPovrsina2d izDxf;
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_EQ(1, izDxf == p);

    // Refused records leave the area as it was.
    std::vector<BYTE> verzija2 = dwg.bytes(), kratka(dwg.bytes().begin(), dwg.bytes().end() - 3),
                      rupaVerzije2 = dwg.bytes();
    verzija2[0] = 2;
    rupaVerzije2[2 + 2 + 4 + 5 * 17 + 4] = 2;
    // A negative count of holes answers eInvalidInput, as the areas always did.
    std::vector<BYTE> negativan = dwg.bytes();
    {
        AcDbDwgFiler kontura;
        ASSERT_EQ(Acad::eOk, p.GetKontura()->WriteToDWG(&kontura));
        std::fill_n(negativan.begin() + 2 + kontura.bytes().size(), 4, 0xff);
    }
    const struct
    {
        const char* ime;
        std::vector<BYTE> const& b;
        Acad::ErrorStatus es;
    } slucajevi[] = {
        {"version 2", verzija2, Acad::eMakeMeProxy},
        {"a hole of version 2", rupaVerzije2, Acad::eMakeMeProxy},
        {"cut short", kratka, Acad::eEndOfFile},
        {"a negative count of holes", negativan, Acad::eInvalidInput},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina2d q = Oblast(Pravougaonik(1, 1, 2, 2));
        AcDbDwgFiler f(s.b);
        EXPECT_EQ(s.es, q.ReadFromDWG(&f)) << s.ime;
        EXPECT_EQ(1, q == Oblast(Pravougaonik(1, 1, 2, 2))) << s.ime;
    }
    auto losaVerzija = dxf.groups();
    losaVerzija[0].integer = 2;
    AcDbDxfFiler f(losaVerzija);
    EXPECT_EQ(Acad::eMakeMeProxy, procitana.ReadFromDXF(&f));
    EXPECT_EQ(1, procitana == p);
}

TEST(Povrsina2dZapis, Dump)
{
    const CPovrsina2d p = Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4)});
    EXPECT_EQ(CString(L"{K:{C=5 S=4 L=0 (0,0)-(10,0)-(10,10)-(0,10)-(0,0)} "
                      L"R0:{C=5 S=4 L=0 (2,2)-(4,2)-(4,4)-(2,4)-(2,2)}}"),
              p.Dump());
    EXPECT_EQ(CString(L"{K:{C=0 S=0 L=0 }}"), CPovrsina2d().Dump());
}

TEST(Povrsina2dZapis, PrintajSe)
{
    os::ClearMessageBoxLog();
    host::ClearCommandLineOutput();
    SaRupama().PrintajSe(nullptr);
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_EQ(L"Povrsina", os::MessageBoxLog()[0].caption);
    EXPECT_EQ(L"Broj rupa: 2\nKontura: \ncvorova = 5  seg = 4  lukova = 0\n"
              L"DUZ T1 = (0,0); T2 = (10,0)\nDUZ T1 = (10,0); T2 = (10,10)\n"
              L"DUZ T1 = (10,10); T2 = (0,10)\nDUZ T1 = (0,10); T2 = (0,0)\n",
              os::MessageBoxLog()[0].text);
    const std::wstring izlaz = host::CommandLineOutput();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"Povrsina2d - Rupa: 0:\n"));
    EXPECT_NE(std::wstring::npos, izlaz.find(L"Povrsina2d - Rupa: 1:\n"));
    EXPECT_NE(std::wstring::npos, izlaz.find(L"LUK T1=(4, 4); S=(3, 4.5); T2=(2, 4)"));

    os::ClearMessageBoxLog();
    host::ClearCommandLineOutput();
    SaRupama().PrintajSe(L"Ploca");
    EXPECT_EQ(L"Ploca", os::MessageBoxLog()[0].caption);
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Ploca - Rupa: 1:\n"));
    os::ClearMessageBoxLog();
    host::ClearCommandLineOutput();
}

} // namespace Povrsina2dZapisTests
