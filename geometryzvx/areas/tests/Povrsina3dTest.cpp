#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"
#include "testkit/Zapis.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Povrsina3dTests
{
namespace
{
const double pi = std::acos(-1.0);

testing::AssertionResult Blizu3(CTacka const& p, CTacka const& q)
{
    if (p.IsEqual(q, CToler(1e-9, 1e-9, 1e-9, nullptr))) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ() << ") is not (" << q.GetX() << ", "
           << q.GetY() << ", " << q.GetZ() << ")";
}

testing::AssertionResult Gabarit3(CGabarit const& g, CTacka const& min, CTacka const& max)
{
    if (g.IsEmpty(CToler::gDefltTol)) return testing::AssertionFailure() << "empty extents";
    if (auto r = Blizu3(g.GetMinTeme(), min); !r) return r << " (min)";
    if (auto r = Blizu3(g.GetMaxTeme(), max); !r) return r << " (max)";
    return testing::AssertionSuccess();
}

CTransform Translacija(double x, double y, double z)
{
    CTransform t;
    t.Transliraj(CVektor(x, y, z));
    return t;
}

CTransform Rotacija(CVektor const& osa, double ugao, double lift)
{
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), osa, ugao);
    t.Transliraj(CVektor(0, 0, lift));
    return t;
}

// The unit square whose top edge is a half circle up to y = 1.5.
CPovrsina2d SaLukom()
{
    CPoliLinija2d p = Linije({{0, 0}, {1, 0}, {1, 1}});
    p.DodajLukBezProvereSamopresec(Luk(CTacka2d(1, 1), CTacka2d(0.5, 1.5), CTacka2d(0, 1)), CToler::gDefltTol,
                                   false);
    p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, 1), CTacka2d(0, 0)), CToler::gDefltTol, false);
    return Oblast(p);
}

// The square 0 .. 10 with the hole 2 .. 4.
CPovrsina2d SaRupom()
{
    return Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4)});
}

// The inverse is the placement's inverse.
testing::AssertionResult InverznaTacna(CPovrsina3d const& p)
{
    CTransform inv = p.GetTransform();
    if (!inv.InvertujTransformaciju()) return testing::AssertionFailure() << "singular placement";
    if (!inv.IsEqual(p.GetInvTransform(), CToler::gDefltTol))
        return testing::AssertionFailure() << "stale inverse";
    return testing::AssertionSuccess();
}

std::vector<CTacka> CvoroviOd(CPoliLinija3d const& p)
{
    std::vector<CTacka> c;
    for (int i = 0; i < p.BrojCvorova(); i++)
        c.push_back(p.GetCvor(i));
    return c;
}
} // namespace

TEST(Povrsina3d, DefaultArea)
{
    const CPovrsina3d p;
    EXPECT_TRUE(p.GetGabarit().IsEmpty(CToler::gDefltTol));
    EXPECT_TRUE(p.GetTransform().IsEqual(CTransform(), CToler::gDefltTol));
    EXPECT_TRUE(p.GetInvTransform().IsEqual(CTransform(), CToler::gDefltTol));
    CPoliLinija3d k = Linije(std::vector<CTacka>{{0, 0, 0}, {1, 0, 0}});
    p.GetKaoPoli3d(-1, k, CToler::gDefltTol);
    EXPECT_EQ(0, k.BrojCvorova());
}

TEST(Povrsina3d, ExtentsOfThePlacedContour)
{
    const CVektor x(1, 0, 0), z(0, 0, 1);
    const struct
    {
        const char* ime;
        CPovrsina2d povrsina;
        CTransform t;
        CTacka min, max;
    } slucajevi[] = {
        {"square lifted by 5", Oblast(Pravougaonik(0, 0, 1, 1)), Translacija(0, 0, 5), {0, 0, 5}, {1, 1, 5}},
        {"arc bulging to y = 1.5", SaLukom(), Translacija(0, 0, 5), {0, 0, 5}, {1, 1.5, 5}},
        {"arc in a vertical plane", SaLukom(), Rotacija(x, pi / 2, 0), {0, 0, 0}, {1, 0, 1.5}},
        {"turned about z, lifted by 3",
         Oblast(Pravougaonik(0, 0, 2, 1)),
         Rotacija(z, pi / 2, 3),
         {-1, 0, 3},
         {0, 2, 3}},
        {"holes do not count", SaRupom(), CTransform(), {0, 0, 0}, {10, 10, 0}},
    };
    for (auto const& s : slucajevi)
    {
        const CPovrsina3d p(s.povrsina, s.t);
        EXPECT_TRUE(Gabarit3(p.GetGabarit(), s.min, s.max)) << s.ime;
        CGabarit g;
        p.GetGabarit(g);
        EXPECT_TRUE(Gabarit3(g, s.min, s.max)) << s.ime;
        EXPECT_TRUE(InverznaTacna(p)) << s.ime;
    }
}

// Every change of the area or the placement refreshes the cached extents.
TEST(Povrsina3d, ExtentsFollowChanges)
{
    CPovrsina3d p(Oblast(Pravougaonik(0, 0, 1, 1)), Translacija(0, 0, 5));
    ASSERT_TRUE(Gabarit3(p.GetGabarit(), {0, 0, 5}, {1, 1, 5}));

    p.Transformisi(Translacija(10, 0, 0));
    EXPECT_TRUE(Gabarit3(p.GetGabarit(), {10, 0, 5}, {11, 1, 5}));
    EXPECT_EQ(1, p.GetPovrsina2d() == Oblast(Pravougaonik(0, 0, 1, 1)));
    EXPECT_TRUE(InverznaTacna(p));
    // The new transformation acts after the placement.
    p.Transformisi(Rotacija(CVektor(0, 0, 1), pi / 2, 0));
    EXPECT_TRUE(Gabarit3(p.GetGabarit(), {-1, 10, 5}, {0, 11, 5}));
    EXPECT_TRUE(InverznaTacna(p));

    p.SetTransform(Translacija(0, 0, -2));
    EXPECT_TRUE(Gabarit3(p.GetGabarit(), {0, 0, -2}, {1, 1, -2}));
    EXPECT_TRUE(InverznaTacna(p));
    p.SetPovrsina2d(SaLukom());
    EXPECT_TRUE(Gabarit3(p.GetGabarit(), {0, 0, -2}, {1, 1.5, -2}));
    p.SetPovrsina2d(p.GetPovrsina2d());
    EXPECT_EQ(1, p.GetPovrsina2d() == SaLukom());

    // Copies carry area, placement, inverse and extents.
    const CPovrsina3d kopija(p);
    EXPECT_TRUE(Gabarit3(kopija.GetGabarit(), {0, 0, -2}, {1, 1.5, -2}));
    EXPECT_TRUE(InverznaTacna(kopija));
    CPovrsina3d dodeljena;
    dodeljena = p;
    const CPovrsina3d& ista = dodeljena;
    dodeljena = ista;
    EXPECT_TRUE(Gabarit3(dodeljena.GetGabarit(), {0, 0, -2}, {1, 1.5, -2}));

    dodeljena.BrisiSve();
    EXPECT_TRUE(dodeljena.GetGabarit().IsEmpty(CToler::gDefltTol));
    EXPECT_TRUE(dodeljena.GetTransform().IsEqual(CTransform(), CToler::gDefltTol));
    EXPECT_TRUE(dodeljena.GetInvTransform().IsEqual(CTransform(), CToler::gDefltTol));
    EXPECT_EQ(0, dodeljena.GetPovrsina2d().GetKontura()->BrojCvorova());
}

TEST(Povrsina3d, BoundariesInDrawingCoordinates)
{
    const CPovrsina3d p(SaRupom(), Rotacija(CVektor(1, 0, 0), pi / 2, 1));
    CPoliLinija3d k, r;
    p.GetKaoPoli3d(-1, k, CToler::gDefltTol);
    p.GetKaoPoli3d(0, r, CToler::gDefltTol);
    EXPECT_TRUE(Cvorovi3d(k, {{0, 0, 1}, {10, 0, 1}, {10, 0, 11}, {0, 0, 11}, {0, 0, 1}}));
    EXPECT_TRUE(Cvorovi3d(r, {{2, 0, 3}, {4, 0, 3}, {4, 0, 5}, {2, 0, 5}, {2, 0, 3}}));

    const CPovrsina3d l(SaLukom(), Translacija(0, 0, 5));
    l.GetKaoPoli3d(-1, k, CToler::gDefltTol);
    EXPECT_EQ(1, k.BrojLukova());
    EXPECT_TRUE(Cvorovi3d(k, {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}, {0, 0, 5}}));
}

// A horizontal placement moves its in-plane part into the 2D area; the placed area stays.
TEST(Povrsina3d, IspraviRavanOsnoveAkoJeXY)
{
    const struct
    {
        const char* ime;
        CTransform t;
        bool ispravlja;
        double h;
    } slucajevi[] = {
        {"turned about z by pi/2, lifted by 3", Rotacija(CVektor(0, 0, 1), pi / 2, 3), true, 3},
        {"moved in the plane, lowered by 2", Translacija(4, -1, -2), true, -2},
        {"turned over about x, lifted by 2", Rotacija(CVektor(1, 0, 0), pi, 2), true, 2},
        {"vertical plane", Rotacija(CVektor(1, 0, 0), pi / 2, 3), false, 0},
        {"tilted plane", Rotacija(CVektor(1, 1, 0), pi / 6, 0), false, 0},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina3d p(SaRupom(), s.t);
        CPoliLinija3d pre, rupaPre, posle, rupaPosle;
        p.GetKaoPoli3d(-1, pre, CToler::gDefltTol);
        p.GetKaoPoli3d(0, rupaPre, CToler::gDefltTol);
        const CGabarit gabarit = p.GetGabarit();

        p.IspraviRavanOsnoveAkoJeXY(CToler::gDefltTol);

        p.GetKaoPoli3d(-1, posle, CToler::gDefltTol);
        p.GetKaoPoli3d(0, rupaPosle, CToler::gDefltTol);
        EXPECT_TRUE(Cvorovi3d(posle, CvoroviOd(pre))) << s.ime;
        EXPECT_TRUE(Cvorovi3d(rupaPosle, CvoroviOd(rupaPre))) << s.ime;
        EXPECT_TRUE(p.GetGabarit().IsEqual(gabarit, CToler::gDefltTol)) << s.ime;
        EXPECT_TRUE(InverznaTacna(p)) << s.ime;
        if (s.ispravlja)
        {
            EXPECT_TRUE(p.GetTransform().IsEqual(Translacija(0, 0, s.h), CToler::gDefltTol)) << s.ime;
            EXPECT_EQ(0, p.GetPovrsina2d() == SaRupom()) << s.ime;
        }
        else
        {
            EXPECT_TRUE(p.GetTransform().IsEqual(s.t, CToler::gDefltTol)) << s.ime;
            EXPECT_EQ(1, p.GetPovrsina2d() == SaRupom()) << s.ime;
        }
    }
    // The contour itself is turned by pi/2.
    CPovrsina3d p(Oblast(Pravougaonik(0, 0, 2, 1)), Rotacija(CVektor(0, 0, 1), pi / 2, 3));
    p.IspraviRavanOsnoveAkoJeXY(CToler::gDefltTol);
    EXPECT_TRUE(Gabarit(p.GetPovrsina2d(), -1, 0, 0, 2));
}

// Grips are the 2D area's, placed; a drag moves them by its in-plane part only.
TEST(Povrsina3d, Grips)
{
    CPovrsina3d p(Oblast(Pravougaonik(0, 0, 1, 1)), Rotacija(CVektor(1, 0, 0), pi / 2, 1));
    OCArray<CTacka> tacke;
    tacke.Add(CTacka(9, 9, 9));
    p.GetGripTacke(tacke, CToler::gDefltTol);
    ASSERT_EQ(p.GetPovrsina2d().BrojTacakaZaRazvlacenje(), tacke.GetSize());
    const std::vector<CTacka> uglovi{{0, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};
    for (int i = 0; i < tacke.GetSize(); i++)
        EXPECT_TRUE(Blizu3(tacke[i], uglovi[i])) << i;
    ASSERT_TRUE(Gabarit3(p.GetGabarit(), {0, 0, 1}, {1, 0, 2}));

    CArray<int, int> indeksi;
    indeksi.Add(2);
    // Along the plane's normal (the drawing's y): nothing moves.
    EXPECT_EQ(1, p.GripujTacke(CVektor(0, 5, 0), indeksi, CToler::gDefltTol));
    EXPECT_EQ(1, p.GetPovrsina2d() == Oblast(Pravougaonik(0, 0, 1, 1)));
    // Up the drawing's z is the plane's y.
    EXPECT_EQ(1, p.GripujTacke(CVektor(0, 3, 1), indeksi, CToler::gDefltTol));
    EXPECT_TRUE(Cvorovi(*p.GetPovrsina2d().GetKontura(), {{0, 0}, {1, 0}, {1, 2}, {0, 1}, {0, 0}}));
    EXPECT_TRUE(Gabarit3(p.GetGabarit(), {0, 0, 1}, {1, 0, 3}));
    p.GetGripTacke(tacke, CToler::gDefltTol);
    EXPECT_TRUE(Blizu3(tacke[2], {1, 0, 3}));
}

TEST(Povrsina3d, Dump)
{
    host::ClearCommandLineOutput();
    CPovrsina3d(Oblast(Pravougaonik(0, 0, 1, 1)), Translacija(0, 0, 5)).Dump(1);
    EXPECT_EQ(L"  Povrsina3d:\n"
              L"  {K:{C=5 S=4 L=0 (0,0)-(1,0)-(1,1)-(0,1)-(0,0)}}\n"
              L"  Tr2d->3d[0]: 1 0 0 0 \n"
              L"  Tr2d->3d[1]: 0 1 0 0 \n"
              L"  Tr2d->3d[2]: 0 0 1 5 \n"
              L"  Tr2d->3d[3]: 0 0 0 1 \n",
              host::CommandLineOutput());
    host::ClearCommandLineOutput();
}

namespace
{
CPovrsina3d Postavljena()
{
    return CPovrsina3d(SaRupom(), Rotacija(CVektor(1, 0, 0), pi / 2, 1));
}

// The same area and placement, the inverse recomputed and the extents those of the placement.
testing::AssertionResult IstaKao(CPovrsina3d const& p, CPovrsina3d const& q)
{
    if (p.GetPovrsina2d() != q.GetPovrsina2d()) return testing::AssertionFailure() << "another 2D area";
    if (!p.GetTransform().IsEqual(q.GetTransform(), CToler::gDefltTol))
        return testing::AssertionFailure() << "another placement";
    if (const auto r = InverznaTacna(p); !r) return r;
    if (!p.GetGabarit().IsEqual(q.GetGabarit(), CToler::gDefltTol))
        return testing::AssertionFailure() << "other extents";
    return testing::AssertionSuccess();
}

// An area whose extents were taken before it is read over.
CPovrsina3d Stara()
{
    CPovrsina3d p(Oblast(Pravougaonik(1, 1, 2, 2)), Translacija(0, 0, 7));
    p.GetGabarit();
    return p;
}
} // namespace

TEST(Povrsina3dZapis, FilerLayoutAndRoundTrip)
{
    const CPovrsina3d p = Postavljena();
    const std::string ocekivani = CZapis().I(1).Bajtovi() +
                                  Slika([&](AFiler& f) { p.GetPovrsina2d().ToFiler(f); }) +
                                  Slika([&](AFiler& f) { p.GetTransform().ToFiler(f); });
    EXPECT_EQ(ocekivani, Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler(f)); }));
    {
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(ocekivani, Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler(f)); }));
        EXPECT_EQ(ocekivani, Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler2005(f)); }));
    }
    CPovrsina3d procitana = Stara();
    CUcitanFiler f(ocekivani);
    ASSERT_EQ(1, procitana.FromFiler(f));
    EXPECT_TRUE(IstaKao(procitana, p));
}

// A record that cannot be read whole leaves the area as it was; a write that fails reports 0.
TEST(Povrsina3dZapis, RefusedFilerRecords)
{
    const std::string cela = Slika([&](AFiler& f) { Postavljena().ToFiler(f); });
    const std::string povrsina = Slika([&](AFiler& f) { SaRupom().ToFiler(f); });
    const struct
    {
        const char* ime;
        std::string bajtovi;
        bool upozorenje;
    } slucajevi[] = {
        {"version 2", CZapis().I(2).Bajtovi() + cela.substr(4), true},
        {"an area of version 2", CZapis().I(1).I(2).Bajtovi() + cela.substr(8), true},
        {"a placement of version 2", CZapis().I(1).Bajtovi() + povrsina + CZapis().I(2).Bajtovi(), true},
        {"cut short in the area", cela.substr(0, 20), false},
        {"cut short in the placement", cela.substr(0, cela.size() - 8), false},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina3d p = Stara();
        os::ClearMessageBoxLog();
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler f(s.bajtovi);
        EXPECT_EQ(0, p.FromFiler(f)) << s.ime;
        EXPECT_TRUE(IstaKao(p, Stara())) << s.ime;
        EXPECT_EQ(s.upozorenje ? 1u : 0u, os::MessageBoxLog().size()) << s.ime;
        os::ClearMessageBoxAnswers();
    }
    os::ClearMessageBoxLog();

    for (size_t kapacitet : {size_t(2), size_t(20), cela.size() - 8})
    {
        CPunFiler pun((LONG)kapacitet);
        EXPECT_EQ(0, Postavljena().ToFiler(pun)) << kapacitet;
    }
}

TEST(Povrsina3dZapis, DrawingRecords)
{
    const CPovrsina3d p = Postavljena();
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, p.WriteToDWG(&dwg));
    {
        // The class version, the area's record, the placement's record.
        AcDbDwgFiler povrsina, transform;
        ASSERT_EQ(Acad::eOk, p.GetPovrsina2d().WriteToDWG(&povrsina));
        ASSERT_EQ(Acad::eOk, p.GetTransform().WriteToDWG(&transform));
        std::vector<BYTE> ocekivani{1, 0};
        ocekivani.insert(ocekivani.end(), povrsina.bytes().begin(), povrsina.bytes().end());
        ocekivani.insert(ocekivani.end(), transform.bytes().begin(), transform.bytes().end());
        EXPECT_EQ(ocekivani, dwg.bytes());
    }
    {
        AcDbDwgFiler stari;
        CPrebacivacFileraNaFormat2005 format2005;
        ASSERT_EQ(Acad::eOk, p.WriteToDWG(&stari));
        EXPECT_EQ(dwg.bytes(), stari.bytes());
    }
    CPovrsina3d procitana = Stara();
    AcDbDwgFiler in(dwg.bytes());
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDWG(&in));
    EXPECT_TRUE(IstaKao(procitana, p));

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, p.WriteToDXF(&dxf));
    EXPECT_EQ(70, dxf.groups()[0].code);
    EXPECT_EQ(1, dxf.groups()[0].integer);
    CPovrsina3d izDxf = Stara();
    AcDbDxfFiler dxfIn(dxf.groups());
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_TRUE(IstaKao(izDxf, p));

    // Refused records leave the area as it was.
    std::vector<BYTE> verzija2 = dwg.bytes(), povrsina2 = dwg.bytes(),
                      kratka(dwg.bytes().begin(), dwg.bytes().end() - 3);
    verzija2[0] = 2;
    povrsina2[2] = 2;
    const struct
    {
        const char* ime;
        std::vector<BYTE> const& b;
        Acad::ErrorStatus es;
    } slucajevi[] = {
        {"version 2", verzija2, Acad::eMakeMeProxy},
        {"an area of version 2", povrsina2, Acad::eMakeMeProxy},
        {"cut short in the placement", kratka, Acad::eEndOfFile},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina3d q = Stara();
        AcDbDwgFiler f(s.b);
        EXPECT_EQ(s.es, q.ReadFromDWG(&f)) << s.ime;
        EXPECT_TRUE(IstaKao(q, Stara())) << s.ime;
    }
    auto losaVerzija = dxf.groups();
    losaVerzija[0].integer = 2;
    auto kratak = dxf.groups();
    kratak.pop_back();
    for (auto const& grupe : {losaVerzija, kratak})
    {
        CPovrsina3d q = Stara();
        AcDbDxfFiler f(grupe);
        EXPECT_NE(Acad::eOk, q.ReadFromDXF(&f));
        EXPECT_TRUE(IstaKao(q, Stara()));
    }
    AcDbDxfFiler f(losaVerzija);
    EXPECT_EQ(Acad::eMakeMeProxy, izDxf.ReadFromDXF(&f));
}

} // namespace Povrsina3dTests
