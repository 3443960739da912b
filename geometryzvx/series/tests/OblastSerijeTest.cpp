/*
 * Checks the series area itself: which contours Init accepts and how it numbers their sides, how
 * the area behaves under copying, moving and comparison, and how it is written to and read from
 * DWG and DXF. Contours are drawn flat and placed in a tilted plane, so that errors in the
 * placement show. The DWG bytes of an area serve as a picture of its whole state: tests take them
 * before a call that must fail and compare them after it. A radial area with an arc side and both
 * parameters set is the usual starting point.
 */
#include "coresvc/FilerUser.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/OblastSerije.h"
#include "testkit/OblastSerijePomoc.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace OblastSerijeTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// A placement out of every axis plane.
CTransform Nagnuta()
{
    CTransform t;
    // The first rotation is about an axis in the XY plane and so tilts it; the second alone would
    // leave the plane horizontal.
    t.Rotiraj(CTacka(0, 0, 0), CVektor(1, 1, 0), 0.7);
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), 0.3);
    t.Transliraj(CVektor(5, -3, 2));
    return t;
}

CPoliLinija3d Postavljena(CPoliLinija2d const& p)
{
    CPoliLinija3d p3(p, tol);
    p3.Transformisi(Nagnuta());
    return p3;
}

// The shift s under which node k of the area's placed contour is node k + s of the polyline
// it was made from (both closed, four sides); -1 when there is none.
int Pomak(COblastSerije const& o, CPoliLinija3d const& ulaz)
{
    CPoliLinija3d p;
    o.GetKaoPoli3d(p, tol);
    // Without four sides on both polylines the node indices below would have no meaning, so the
    // answer is -1.
    if (p.BrojSegmenata() != 4 || ulaz.BrojSegmenata() != 4) return -1;
    for (int s = 0; s < 4; ++s)
    {
        bool isti = true;
        // Four nodes are enough, because the fifth repeats the first. With s = 1 node 3 is
        // compared with node (3 + 1) % 4 = 0.
        for (int k = 0; k < 4 && isti; ++k)
            isti = p.GetCvor(k).IsEqual(ulaz.GetCvor((k + s) % 4), tol);
        if (isti) return s;
    }
    return -1;
}

std::vector<BYTE> Dwg(COblastSerije const& o)
{
    // Writes to a filer held in memory and hands back its bytes, so that two areas can be compared
    // without access to their members.
    AcDbDwgFiler f;
    EXPECT_EQ(Acad::eOk, o.WriteToDWG(&f));
    return f.bytes();
}

// A placed area with an arc side and both parameters set.
COblastSerije Bogata()
{
    COblastSerije o;
    EXPECT_EQ(1, o.Init(Postavljena(PoluPrsten()), 0, tol));
    // Neither value is 0, so a reset by Init is visible, and both are exact in binary, so the
    // record tests can compare them without a tolerance.
    OblastSerijeStanje::Parametri(o, 1.5, -2.25);
    return o;
}

TEST(OblastSerije, ConstructedEmpty)
{
    const COblastSerije o;
    EXPECT_EQ(0, o.GetPoli2d().BrojCvorova());
    // A tolerance of zeros requires the placement to be exactly the identity.
    EXPECT_EQ(1, o.GetTransform().IsEqual(CTransform(), CToler(0, 0, 0, nullptr)));
    EXPECT_EQ(0.0, o.GetParamKL2());
    EXPECT_EQ(0.0, OblastSerijeStanje::ParamKL1(o));
}

// Which contours make an area, and how their sides are numbered.
TEST(OblastSerije, Init)
{
    const CPoliLinija2d trapez = Poli({{0, 0}, {100, 0}, {70, 40}, {20, 40}, {0, 0}});
    struct
    {
        const char* sta;
        CPoliLinija2d kontura;
        int preferenca;
        // The input node that becomes node 0 of the area. Sides 1 and 3 have to be straight, so a
        // lone arc on side 1 is turned to side 0 by a shift of 1, while arcs on the adjacent sides
        // 1 and 2 fit no numbering. The preference turns the trapezoid by 1 so that its parallel
        // sides become 1 and 3; the parallelogram has them there already and stays.
        int pomak; // -1: refused
    } slucajevi[] = {
        {"rectangle, counter-clockwise", Pravougaonik(), 0, 0},
        {"rectangle, clockwise", Poli({{0, 0}, {0, 40}, {100, 40}, {100, 0}, {0, 0}}), 1, 0},
        {"only arc on side 1", Poli({{0, 0}, {100, 0}, {100, 40}, {0, 40}, {0, 0}}, {{1, {110, 20}}}), 0, 1},
        {"arcs on sides 1 and 2",
         Poli({{0, 0}, {100, 0}, {100, 40}, {0, 40}, {0, 0}}, {{1, {110, 20}}, {2, {50, 45}}}), 0, -1},
        {"trapezoid, no preference", trapez, 0, 0},
        {"trapezoid, preference", trapez, 1, 1},
        {"parallelogram, preference", Poli({{0, 0}, {100, 0}, {120, 40}, {20, 40}, {0, 0}}), 1, 0},
        {"rectangle with arcs on sides 0 and 2, preference",
         Poli({{0, 0}, {100, 0}, {100, 40}, {0, 40}, {0, 0}}, {{0, {50, -5}}, {2, {50, 45}}}), 1, 0},
        {"reflex corner", Poli({{0, 0}, {100, 0}, {30, 30}, {0, 100}, {0, 0}}), 0, -1},
        {"triangle", Poli({{0, 0}, {100, 0}, {0, 40}, {0, 0}}), 0, -1},
        {"pentagon", Poli({{0, 0}, {100, 0}, {100, 40}, {50, 60}, {0, 40}, {0, 0}}), 0, -1},
        {"open", Poli({{0, 0}, {100, 0}, {100, 40}, {0, 40}, {0, 10}}), 0, -1},
        {"crosses itself", Poli({{0, 0}, {100, 0}, {0, 40}, {100, 40}, {0, 0}}), 0, -1},
        {"half annulus", PoluPrsten(), 0, 0},
    };
    for (auto const& c : slucajevi)
    {
        const CPoliLinija3d ulaz = Postavljena(c.kontura);
        // The target already holds another area, so a refusal can be seen to leave it alone and a
        // success to replace it, parameters included.
        COblastSerije o = Bogata();
        const std::vector<BYTE> pre = Dwg(o);
        const int rezultat = o.Init(ulaz, c.preferenca, tol);
        EXPECT_EQ(c.pomak >= 0 ? 1 : 0, rezultat) << c.sta;
        if (c.pomak < 0)
        {
            // Equal bytes mean that the refused contour changed neither the outline nor the
            // placement nor the parameters.
            EXPECT_EQ(pre, Dwg(o)) << c.sta;
            continue;
        }
        // The area may start at another node than its input, but it must cover the same four
        // corners in the same direction.
        EXPECT_EQ(c.pomak, Pomak(o, ulaz)) << c.sta;
        EXPECT_EQ(0.0, OblastSerijeStanje::ParamKL1(o)) << c.sta;
        EXPECT_EQ(0.0, o.GetParamKL2()) << c.sta;
        // The contour lies in the area's own plane.
        CPoliLinija3d ravna(o.GetPoli2d(), tol);
        EXPECT_EQ(4, ravna.BrojSegmenata()) << c.sta;
    }

    // Off any plane.
    CPoliLinija3d krivo;
    // The third corner is raised by 10 while the other three lie at z = 0, so no plane holds all
    // four.
    const CTacka t[] = {{0, 0, 0}, {100, 0, 0}, {100, 40, 10}, {0, 40, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(1, krivo.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, tol));
    COblastSerije o = Bogata();
    const std::vector<BYTE> pre = Dwg(o);
    EXPECT_EQ(0, o.Init(krivo, 0, tol));
    EXPECT_EQ(pre, Dwg(o));
}

// Sides 1 and 3 of a half annulus point the same way: a radial area.
TEST(OblastSerije, HalfAnnulusIsRadial)
{
    COblastSerije o;
    ASSERT_EQ(1, o.Init(Postavljena(PoluPrsten()), 1, tol));
    CPoliLinija2d const& k = o.GetPoli2d();
    // The arcs have to be on sides 0 and 2: the preference of 1 must not turn them onto 1 and 3.
    ASSERT_TRUE(k.SegmentDuz(1) && k.SegmentDuz(3));
    EXPECT_FALSE(k.SegmentDuz(0) || k.SegmentDuz(2));
    // Both vectors follow the contour's direction. In a parallel area sides 1 and 3 run opposite
    // ways; here both run along +x, from -10 to -5 and from 5 to 10.
    const CVektor2d s1(k.GetCvor(1), k.GetCvor(2)), s3(k.GetCvor(3), k.GetCvor(4));
    EXPECT_TRUE(s1.Istosmeran(s3, tol));
}

// The canonical position moves the contour but not the area.
TEST(OblastSerije, CanonicalPositionKeepsTheArea)
{
    // A contour whose first node is away from the origin and whose side 0 is an arc, so that
    // bringing it to the origin really has to move something.
    const CPoliLinija2d pomeren = Poli({{30, 20}, {130, 20}, {100, 60}, {50, 60}, {30, 20}}, {{0, {80, 10}}});
    for (CPoliLinija2d const& k : {pomeren, PoluPrsten()})
    {
        COblastSerije o;
        ASSERT_EQ(1, o.Init(Postavljena(k), 0, tol));
        CPoliLinija3d pre, posle;
        o.GetKaoPoli3d(pre, tol);
        // The flat contour moves and the placement has to take up the opposite change, or the
        // outline in space would shift. The outline is therefore read both before and after.
        o.DovediPoli2dUKanonPoz(tol);
        o.GetKaoPoli3d(posle, tol);
        EXPECT_EQ(1, pre.PodudarniCvorovi(posle, CToler(1e-9, 1e-9, 1e-9, nullptr)));
        // Nodes alone would not show an arc that became a line, so the arcs are counted too.
        EXPECT_EQ(pre.BrojLukova(), posle.BrojLukova());
        EXPECT_TRUE(o.GetPoli2d().GetCvor(0).IsEqual(CTacka2d(0, 0), tol));
    }
}

TEST(OblastSerije, EqualityAndMoves)
{
    const COblastSerije o = Bogata();
    COblastSerije kopija;
    kopija = o;
    EXPECT_EQ(1, kopija.Jednake(o, tol));
    // Through this reference the next line assigns the area to itself, which must leave it intact.
    COblastSerije const& ista = kopija;
    kopija = ista;
    EXPECT_EQ(1, COblastSerije(kopija).Jednake(o, tol));

    COblastSerije drugi = o;
    // Under the default tolerance a difference of 0.00005 in KL1 still counts as equal, while
    // 0.0002 in KL2 below does not.
    OblastSerijeStanje::Parametri(drugi, 1.5 + 5e-5, -2.25);
    EXPECT_EQ(1, drugi.Jednake(o, tol));
    OblastSerijeStanje::Parametri(drugi, 1.5, -2.25 + 2e-4);
    EXPECT_EQ(0, drugi.Jednake(o, tol));

    // A moved area keeps its contour; its placed outline moves.
    CTransform t;
    t.Transliraj(CVektor(0, 0, 7));
    COblastSerije pomeren = o;
    pomeren.Transformisi(t);
    // Equality covers the placement as well as the contour, so two areas of the same shape in
    // different places differ.
    EXPECT_EQ(0, pomeren.Jednake(o, tol));
    EXPECT_EQ(1, pomeren.GetPoli2d() == o.GetPoli2d());
    CPoliLinija3d a, b;
    o.GetKaoPoli3d(a, tol);
    pomeren.GetKaoPoli3d(b, tol);
    // The move must act on top of the existing placement: moving the old outline by t gives the
    // outline of the moved area.
    a.Transformisi(t);
    EXPECT_EQ(1, a.PodudarniCvorovi(b, tol));
}

TEST(OblastSerije, Dump)
{
    const COblastSerije o = Bogata();
    // The console text accumulates, so it is cleared before each dump. The placement is dumped on
    // its own first, and its text is then expected unchanged inside the dump of the area.
    host::ClearCommandLineOutput();
    o.GetTransform().Dump(1, nullptr);
    const std::wstring transform = host::CommandLineOutput();
    host::ClearCommandLineOutput();
    o.Dump(1);
    const std::wstring ocekivano = L"  * OblSer Pl:" + std::wstring(o.GetPoli2d().Dump()) + L"\n" +
                                   transform + L"  pKL1=1.5 pKL2=-2.25\n";
    EXPECT_EQ(ocekivano, host::CommandLineOutput());
    // Four line ends in the placement's own text keep the comparison above from passing on an
    // empty one.
    EXPECT_EQ(4u, std::count(transform.begin(), transform.end(), L'\n'));
}

// Each record read back writes the same bytes and keeps the parameters.
TEST(OblastSerijeZapis, RoundTrip)
{
    const COblastSerije o = Bogata();
    const std::vector<BYTE> dwg = Dwg(o);
    // The record opens with its version, 1, as a 16-bit number with the low byte first.
    EXPECT_EQ(1, dwg[0] + 256 * dwg[1]);
    COblastSerije izDwg;
    AcDbDwgFiler ulaz(dwg);
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&ulaz));
    // The reader must consume the record to its last byte; stopping short or running over would
    // misplace whatever follows it in a drawing.
    EXPECT_EQ(dwg.size(), ulaz.position());
    EXPECT_EQ(dwg, Dwg(izDwg));
    EXPECT_EQ(1.5, OblastSerijeStanje::ParamKL1(izDwg));
    EXPECT_EQ(-2.25, izDwg.GetParamKL2());

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, o.WriteToDXF(&dxf));
    // The version leads in group 70, and the parameters close the record in group 40, KL1 before
    // KL2.
    std::vector<AcDbDxfFiler::SGroup> const& grupe = dxf.groups();
    EXPECT_EQ(70, grupe[0].code);
    EXPECT_EQ(1, grupe[0].integer);
    EXPECT_EQ(40, grupe[grupe.size() - 2].code);
    EXPECT_EQ(1.5, grupe[grupe.size() - 2].real[0]);
    EXPECT_EQ(-2.25, grupe.back().real[0]);
    COblastSerije izDxf;
    AcDbDxfFiler dxfUlaz(grupe);
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfUlaz));
    EXPECT_TRUE(dxfUlaz.atEOF());
    // The area read from DXF gives the same DWG bytes as the source, so both records carry the
    // same state.
    EXPECT_EQ(dwg, Dwg(izDxf));
}

// With the 2005 switch only the nested contour and placement change their layouts.
TEST(OblastSerijeZapis, Layout2005)
{
    const COblastSerije o = Bogata();
    AcDbDwgFiler stari, prebaceni, ugnjezdeni;
    // WriteToDWG2005 may change the format for its own work, but it has to leave the shared switch
    // off, as the next line checks.
    ASSERT_EQ(Acad::eOk, o.WriteToDWG2005(&stari));
    EXPECT_EQ(0, CFilerUser::GetSaveTo2005Format());
    {
        // The switch is held by an object in this block. The plain writer and the two nested
        // writes must run while it lives to give the 2005 layout.
        CPrebacivacFileraNaFormat2005 format2005;
        ASSERT_EQ(Acad::eOk, o.WriteToDWG(&prebaceni));
        o.GetPoli2d().WriteToDWG(&ugnjezdeni);
        o.GetTransform().WriteToDWG(&ugnjezdeni);
    }
    EXPECT_EQ(stari.bytes(), prebaceni.bytes());
    const std::vector<BYTE>& b = stari.bytes();
    const std::vector<BYTE>& n = ugnjezdeni.bytes();
    // 2 bytes of version, the nested contour and placement, and 16 bytes for the two parameters of
    // 8 bytes each. The size is asserted first because the slices below depend on it.
    ASSERT_EQ(2 + n.size() + 16, b.size());
    EXPECT_EQ(1, b[0] + 256 * b[1]);
    EXPECT_EQ(n, std::vector<BYTE>(b.begin() + 2, b.end() - 16));
    const std::vector<BYTE> tekuci = Dwg(o);
    // The last 16 bytes match those of a record written in the current layout, so the switch does
    // not touch the parameters.
    EXPECT_EQ(std::vector<BYTE>(tekuci.end() - 16, tekuci.end()), std::vector<BYTE>(b.end() - 16, b.end()));

    COblastSerije procitana;
    AcDbDwgFiler ulaz(b);
    // Reading goes through the ordinary method, with no switch set around it, and the result must
    // match with no tolerance at all.
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDWG(&ulaz));
    EXPECT_EQ(1, procitana.Jednake(o, CToler(0, 0, 0, nullptr)));
}

// A record that cannot be taken is refused whole: the area stays as it was.
TEST(OblastSerijeZapis, Refusals)
{
    const COblastSerije pre = Bogata();
    const std::vector<BYTE> slika = Dwg(pre);
    // Builds a record by hand in the order the reader takes it: version, contour, placement, then
    // the parameters 1 and 2. The cases can so combine a version and a contour that the area's own
    // writer would not produce.
    auto zapis = [](int verzija, CPoliLinija2d const& kontura)
    {
        AcDbDwgFiler f;
        f.writeUInt16((Adesk::UInt16)verzija);
        kontura.WriteToDWG(&f);
        CTransform().WriteToDWG(&f);
        f.writeDouble(1);
        f.writeDouble(2);
        return f.bytes();
    };
    struct
    {
        const char* sta;
        std::vector<BYTE> bajtovi;
        Acad::ErrorStatus ocekivano;
    } slucajevi[] = {
        {"version 2", zapis(2, Pravougaonik()), Acad::eMakeMeProxy},
        {"version 0", zapis(0, Pravougaonik()), Acad::eMakeMeProxy},
        {"empty contour", zapis(1, CPoliLinija2d()), Acad::eInvalidInput},
        {"triangle", zapis(1, Poli({{0, 0}, {100, 0}, {0, 40}, {0, 0}})), Acad::eInvalidInput},
        {"open, four sides", zapis(1, Poli({{0, 0}, {100, 0}, {100, 40}, {0, 40}, {0, 10}})),
         Acad::eInvalidInput},
        {"pentagon", zapis(1, Poli({{0, 0}, {100, 0}, {100, 40}, {50, 60}, {0, 40}, {0, 0}})),
         Acad::eInvalidInput},
        {"cut short", std::vector<BYTE>(slika.begin(), slika.end() - 3), Acad::eEndOfFile},
        {"version only", std::vector<BYTE>(slika.begin(), slika.begin() + 2), Acad::eEndOfFile},
    };
    for (auto const& c : slucajevi)
    {
        host::ClearCommandLineOutput();
        // A fresh copy for each case keeps one case from hiding the damage of another.
        COblastSerije o = pre;
        AcDbDwgFiler ulaz(c.bajtovi);
        EXPECT_EQ(c.ocekivano, o.ReadFromDWG(&ulaz)) << c.sta;
        EXPECT_EQ(slika, Dwg(o)) << c.sta;
        // The version message has to appear for a foreign version and must not appear for the
        // other failures, so the test compares two truths and not just one.
        EXPECT_EQ(c.ocekivano == Acad::eMakeMeProxy,
                  host::CommandLineOutput().find(L"Class Version Control Break") != std::wstring::npos)
            << c.sta;
    }
    // The sound record of the same making reads.
    COblastSerije o = pre;
    AcDbDwgFiler ulaz(zapis(1, Pravougaonik()));
    EXPECT_EQ(Acad::eOk, o.ReadFromDWG(&ulaz));
    // KL2 is the second number the builder writes, 2, and no longer the -2.25 of the starting
    // area.
    EXPECT_EQ(2.0, o.GetParamKL2());

    // DXF: an unknown version, a group of the wrong code for the version and for a parameter,
    // a record cut short.
    AcDbDxfFiler dxf;
    pre.WriteToDXF(&dxf);
    const std::vector<AcDbDxfFiler::SGroup> grupe = dxf.groups();
    // Three copies of a good record, each then altered in a single group, so that the status can
    // be traced to that one change.
    std::vector<AcDbDxfFiler::SGroup> verzija2 = grupe, kodVerzije = grupe, kodParametra = grupe;
    verzija2[0].integer = 2;
    kodVerzije[0].code = 90;
    kodParametra.back().code = 90;
    struct
    {
        const char* sta;
        std::vector<AcDbDxfFiler::SGroup> grupe;
        Acad::ErrorStatus ocekivano;
    } dxfSlucajevi[] = {
        {"version 2", verzija2, Acad::eMakeMeProxy},
        {"version in group 90", kodVerzije, Acad::eInvalidDxfCode},
        {"parameter in group 90", kodParametra, Acad::eInvalidDxfCode},
        {"cut short", std::vector<AcDbDxfFiler::SGroup>(grupe.begin(), grupe.end() - 1), Acad::eEndOfFile},
    };
    for (auto const& c : dxfSlucajevi)
    {
        COblastSerije d = pre;
        AcDbDxfFiler dxfUlaz(c.grupe);
        EXPECT_EQ(c.ocekivano, d.ReadFromDXF(&dxfUlaz)) << c.sta;
        // The DXF reader is held to the same rule as the DWG one, even where the fault lies in the
        // last group and the rest was readable.
        EXPECT_EQ(slika, Dwg(d)) << c.sta;
    }
}
} // namespace

} // namespace OblastSerijeTests
