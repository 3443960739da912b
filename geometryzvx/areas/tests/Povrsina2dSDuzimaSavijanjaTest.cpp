#include "coresvc/FilerUser.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"
#include "testkit/Zapis.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Povrsina2dSDuzimaSavijanjaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CPovrsina2dSDuzimaSavijanja SaSavijanjem(std::vector<CDuz2d> const& duzi)
{
    CPovrsina2dSDuzimaSavijanja p;
    p.PostaviPovrsinu2d(Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4)}));
    CArray<CDuz2d, CDuz2d const&> niz;
    for (auto const& d : duzi)
        niz.Add(d);
    p.PostaviNizDuzijSavijanja2d(niz);
    return p;
}

const CDuz2d d1(CTacka2d(0, 5), CTacka2d(10, 5)), d2(CTacka2d(5, 0), CTacka2d(5, 10));
} // namespace

TEST(Povrsina2dSDuzimaSavijanja, Equality)
{
    const CPovrsina2dSDuzimaSavijanja a = SaSavijanjem({d1, d2});
    const struct
    {
        const char* ime;
        CPovrsina2dSDuzimaSavijanja b;
        int jednaki;
    } slucajevi[] = {
        {"the same", SaSavijanjem({d1, d2}), 1},
        {"bend lines in another order", SaSavijanjem({d2, d1}), 0},
        {"one bend line less", SaSavijanjem({d1}), 0},
        {"another area",
         []
         {
             CPovrsina2dSDuzimaSavijanja p = SaSavijanjem({d1, d2});
             p.DajPovrsinu2dP().BrisiSveRupe();
             return p;
         }(),
         0},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.jednaki, a == s.b) << s.ime;
        EXPECT_EQ(!s.jednaki, a != s.b) << s.ime;
        EXPECT_EQ(s.jednaki, CPovrsina2dSDuzimaSavijanja::Jednake(a, s.b, tol)) << s.ime;
    }
    EXPECT_EQ(1, a == a);
}

TEST(Povrsina2dSDuzimaSavijanja, TransformisiIBrisiSve)
{
    CPovrsina2dSDuzimaSavijanja p = SaSavijanjem({d1});
    CTransform2d t;
    t.Transliraj(CVektor2d(3, 4));
    p.Transformisi(t);
    EXPECT_TRUE(Gabarit(p.DajPovrsinu2d(), 3, 4, 13, 14));
    EXPECT_TRUE(Blizu(p.DajPovrsinu2d().GetRupu(0)->GetCvor(0), 5, 6));
    EXPECT_TRUE(Blizu(p.DajNizDuzijSavijanja2d()[0].GetTeme1(), 3, 9));
    p.BrisiSve();
    EXPECT_EQ(0, p.DajPovrsinu2d().GetKontura()->BrojCvorova());
    EXPECT_EQ(0, p.DajPovrsinu2d().BrojRupa());
    EXPECT_EQ(0, p.DajNizDuzijSavijanja2d().GetSize());
}

// The 2005 forms hold the whole object in filers and drawings alike, and read back.
TEST(Povrsina2dSDuzimaSavijanja, Persistence)
{
    const CPovrsina2dSDuzimaSavijanja p = SaSavijanjem({d1, d2});
    const std::string bajtovi = Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler(f)); });
    EXPECT_EQ(CZapis().I(1).Bajtovi() + Slika([&](AFiler& f) { p.DajPovrsinu2d().ToFiler(f); }) +
                  CZapis().I(2).Bajtovi() + Slika([&](AFiler& f) { d1.ToFiler(f); }) +
                  Slika([&](AFiler& f) { d2.ToFiler(f); }),
              bajtovi);
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, p.WriteToDWG(&dwg));
    {
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(bajtovi, Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler(f)); }));
        AcDbDwgFiler old;
        ASSERT_EQ(Acad::eOk, p.WriteToDWG(&old));
        EXPECT_EQ(dwg.bytes(), old.bytes());
    }
    EXPECT_EQ(bajtovi, Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler2005(f)); }));

    CPovrsina2dSDuzimaSavijanja izFilera = SaSavijanjem({d2});
    CUcitanFiler f(bajtovi);
    ASSERT_EQ(1, izFilera.FromFiler(f));
    EXPECT_EQ(1, izFilera == p);

    CPovrsina2dSDuzimaSavijanja izDwg;
    AcDbDwgFiler in(dwg.bytes());
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&in));
    EXPECT_EQ(1, izDwg == p);

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, p.WriteToDXF(&dxf));
    AcDbDxfFiler dxfIn(dxf.groups());
    CPovrsina2dSDuzimaSavijanja izDxf;
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_EQ(1, izDxf == p);
}

// A record that cannot be read whole leaves the object as it was.
TEST(Povrsina2dSDuzimaSavijanja, RefusedRecords)
{
    const CPovrsina2dSDuzimaSavijanja p = SaSavijanjem({d1, d2});
    const std::string cela = Slika([&](AFiler& f) { p.ToFiler(f); });
    const std::string povrsina = Slika([&](AFiler& f) { p.DajPovrsinu2d().ToFiler(f); });
    const struct
    {
        const char* ime;
        std::string bajtovi;
        bool upozorenje;
    } slucajevi[] = {
        {"version 2", CZapis().I(2).Bajtovi() + cela.substr(4), true},
        {"negative count", CZapis().I(1).Bajtovi() + povrsina + CZapis().I(-1).Bajtovi(), false},
        {"cut short in a bend line", cela.substr(0, cela.size() - 3), false},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina2dSDuzimaSavijanja q = SaSavijanjem({d2});
        os::ClearMessageBoxLog();
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler f(s.bajtovi);
        EXPECT_EQ(0, q.FromFiler(f)) << s.ime;
        EXPECT_EQ(1, q == SaSavijanjem({d2})) << s.ime;
        EXPECT_EQ(s.upozorenje ? 1u : 0u, os::MessageBoxLog().size()) << s.ime;
        os::ClearMessageBoxAnswers();
    }
    os::ClearMessageBoxLog();

    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, p.WriteToDWG(&dwg));
    std::vector<BYTE> verzija2 = dwg.bytes(), kratka(dwg.bytes().begin(), dwg.bytes().end() - 3),
                      negativan = dwg.bytes();
    verzija2[0] = 2;
    {
        AcDbDwgFiler povrsinaDwg;
        ASSERT_EQ(Acad::eOk, p.DajPovrsinu2d().WriteToDWG(&povrsinaDwg));
        std::fill_n(negativan.begin() + 2 + povrsinaDwg.bytes().size(), 4, 0xff);
    }
    const struct
    {
        std::vector<BYTE> const& b;
        Acad::ErrorStatus es;
    } crtezi[] = {
        {verzija2, Acad::eMakeMeProxy}, {kratka, Acad::eEndOfFile}, {negativan, Acad::eInvalidInput}};
    for (auto const& c : crtezi)
    {
        CPovrsina2dSDuzimaSavijanja q = SaSavijanjem({d2});
        AcDbDwgFiler f(c.b);
        EXPECT_EQ(c.es, q.ReadFromDWG(&f));
        EXPECT_EQ(1, q == SaSavijanjem({d2}));
    }
}

} // namespace Povrsina2dSDuzimaSavijanjaTests
