#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"
#include "testkit/Zapis.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace PoliLinija3dZapisTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;
const CToler kTacno(1e-12, 1e-12, 1e-12, nullptr);

// A line and two arcs, the second arc added at the start: its middle point has index 1 but
// stands first along the polyline.
CPoliLinija3d SaLukovima()
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(2, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk3(CTacka(2, 0, 0), CTacka(3, 1, 0), CTacka(4, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk3(CTacka(-2, 0, 0), CTacka(-1, 0, 1), CTacka(0, 0, 0)), TPL_POCETAK, 0, tol);
    return p;
}

std::string Cvor(double x, double y, double z)
{
    return CZapis().D(x).D(y).D(z).B(0).Bajtovi();
}

std::string CvorLuka(double x, double y, double z, double mx, double my, double mz)
{
    return CZapis().D(x).D(y).D(z).B(1).D(mx).D(my).D(mz).Bajtovi();
}

// The filer record: version, count, then per node its point, the arc flag and the middle
// point; both layouts are the same bytes, and a read renumbers the arcs along the polyline.
TEST(PoliLinija3dZapis, FilerRecord)
{
    const CPoliLinija3d p = SaLukovima();
    const std::string ocekivano = CZapis().I(1).I(4).Bajtovi() + Cvor(-2, 0, 0) +
                                  CvorLuka(0, 0, 0, -1, 0, 1) + Cvor(2, 0, 0) + CvorLuka(4, 0, 0, 3, 1, 0);
    EXPECT_EQ(ocekivano, Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler(f)); }));
    EXPECT_EQ(ocekivano, Slika([&](AFiler& f) { p.ToFiler2005(f); }));
    {
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(ocekivano, Slika([&](AFiler& f) { p.ToFiler(f); }));
    }
    CPoliLinija3d procitana;
    CUcitanFiler filer(ocekivano);
    ASSERT_EQ(1, procitana.FromFiler(filer));
    EXPECT_TRUE(procitana == p);
    OCArray<CTacka> grip;
    procitana.DajGripTacke(grip);
    EXPECT_TRUE(grip[4].IsEqual(CTacka(-1, 0, 1), kTacno));

    const CPoliLinija3d prazna;
    EXPECT_EQ(CZapis().I(1).I(0).Bajtovi(), Slika([&](AFiler& f) { prazna.ToFiler(f); }));
    CUcitanFiler praznaFiler(CZapis().I(1).I(0).Bajtovi());
    ASSERT_EQ(1, procitana.FromFiler(praznaFiler));
    EXPECT_EQ(0, procitana.BrojCvorova());

    CPunFiler pun(20);
    EXPECT_EQ(0, p.ToFiler(pun));
}

// A record that cannot be taken leaves the polyline as it was.
TEST(PoliLinija3dZapis, RefusedFilerRecords)
{
    const std::string dva = Cvor(0, 0, 0) + Cvor(1, 0, 0);
    const struct
    {
        const char* ime;
        std::string bajtovi;
        bool upozorenje;
    } slucajevi[] = {
        {"version 2", CZapis().I(2).I(2).Bajtovi() + dva, true},
        {"negative count", CZapis().I(1).I(-2).Bajtovi() + dva, false},
        {"a single node", CZapis().I(1).I(1).Bajtovi() + Cvor(0, 0, 0), false},
        {"count beyond the record", CZapis().I(1).I(1000000000).Bajtovi() + dva, false},
        {"cut short", CZapis().I(1).I(2).Bajtovi() + dva.substr(0, dva.size() - 3), false},
        {"arc flag on the first node",
         CZapis().I(1).I(2).Bajtovi() + CvorLuka(0, 0, 0, 1, 1, 1) + Cvor(2, 0, 0), false},
        {"flag 2", CZapis().I(1).I(2).Bajtovi() + Cvor(0, 0, 0) + CZapis().D(1).D(0).D(0).B(2).Bajtovi(),
         false},
        {"no middle point",
         CZapis().I(1).I(2).Bajtovi() + Cvor(0, 0, 0) + CZapis().D(1).D(0).D(0).B(1).Bajtovi(), false},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = SaLukovima();
        os::ClearMessageBoxLog();
        os::ClearMessageBoxAnswers();
        if (s.upozorenje) os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler filer(s.bajtovi);
        EXPECT_EQ(0, p.FromFiler(filer)) << s.ime;
        EXPECT_TRUE(p == SaLukovima()) << s.ime;
        EXPECT_EQ(s.upozorenje ? 1u : 0u, os::MessageBoxLog().size()) << s.ime;
    }
    os::ClearMessageBoxLog();
}

// The drawing records: DWG and DXF read back what they wrote; DXF groups in the documented
// order.
TEST(PoliLinija3dZapis, DrawingRecords)
{
    const CPoliLinija3d p = SaLukovima();
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, p.WriteToDWG(&dwg));
    EXPECT_EQ(2u + 4 + 4 * (24 + 1) + 2 * 24, dwg.bytes().size());
    {
        AcDbDwgFiler stari;
        ASSERT_EQ(Acad::eOk, p.WriteToDWG2005(&stari));
        EXPECT_EQ(stari.bytes(), dwg.bytes());
    }
    CPoliLinija3d izDwg;
    AcDbDwgFiler dwgIn(dwg.bytes());
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&dwgIn));
    EXPECT_TRUE(izDwg.PodudarniCvorovi(p, kTacno));

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, p.WriteToDXF(&dxf));
    CPoliLinija3d izDxf;
    AcDbDxfFiler dxfIn(dxf.groups());
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_TRUE(izDxf.PodudarniCvorovi(p, kTacno));

    CPoliLinija3d linija;
    linija.DodajSegment(CDuz(CTacka(1, 2, 3), CTacka(4, 5, 6)), TPL_KRAJ, 0, tol);
    AcDbDxfFiler jedna;
    ASSERT_EQ(Acad::eOk, linija.WriteToDXF(&jedna));
    std::vector<short> kodovi;
    for (auto const& g : jedna.groups())
        kodovi.push_back(g.code);
    EXPECT_EQ((std::vector<short>{70, 90, 40, 40, 40, 280, 40, 40, 40, 280}), kodovi);
    EXPECT_EQ(2, jedna.groups()[1].integer);
}

// A drawing record that cannot be taken gives the stream's status, or eInvalidInput for a
// record that reads but makes no polyline; the polyline stays as it was.
TEST(PoliLinija3dZapis, RefusedDrawingRecords)
{
    CPoliLinija3d linija;
    linija.DodajSegment(CDuz(CTacka(1, 2, 3), CTacka(4, 5, 6)), TPL_KRAJ, 0, tol);
    AcDbDwgFiler dwg;
    linija.WriteToDWG(&dwg);
    AcDbDxfFiler dxf;
    linija.WriteToDXF(&dxf);

    auto dwgSa = [&](size_t pos, BYTE b)
    {
        std::vector<BYTE> v = dwg.bytes();
        v[pos] = b;
        return v;
    };
    auto dxfSa = [&](size_t pos, int64_t i)
    {
        std::vector<AcDbDxfFiler::SGroup> g = dxf.groups();
        g[pos].integer = i;
        return g;
    };
    const std::vector<BYTE> kratak(dwg.bytes().begin(), dwg.bytes().end() - 4);
    std::vector<AcDbDxfFiler::SGroup> dxfKratak = dxf.groups();
    dxfKratak.pop_back();
    const struct
    {
        const char* ime;
        std::vector<BYTE> dwg;
        std::vector<AcDbDxfFiler::SGroup> dxf;
        Acad::ErrorStatus status;
    } slucajevi[] = {
        {"class version 2", dwgSa(0, 2), dxfSa(0, 2), Acad::eMakeMeProxy},
        {"cut short", kratak, dxfKratak, Acad::eEndOfFile},
        {"a single node", dwgSa(2, 1), dxfSa(1, 1), Acad::eInvalidInput},
        {"negative count", dwgSa(5, 0xff), dxfSa(1, -3), Acad::eInvalidInput},
        {"arc flag on the first node", dwgSa(2 + 4 + 24, 1), dxfSa(5, 1), Acad::eInvalidInput},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = SaLukovima();
        AcDbDwgFiler dwgIn(s.dwg);
        EXPECT_EQ(s.status, p.ReadFromDWG(&dwgIn)) << s.ime;
        EXPECT_TRUE(p == SaLukovima()) << s.ime;
        AcDbDxfFiler dxfIn(s.dxf);
        const Acad::ErrorStatus es = p.ReadFromDXF(&dxfIn);
        if (s.status == Acad::eEndOfFile)
            EXPECT_NE(Acad::eOk, es) << s.ime;
        else
            EXPECT_EQ(s.status, es) << s.ime;
        EXPECT_TRUE(p == SaLukovima()) << s.ime;
    }
}

TEST(PoliLinija3dZapis, Dump)
{
    CPoliLinija3d p;
    EXPECT_EQ(CString(L"{C=0 S=0 L=0 }"), p.Dump());
    p.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(1, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(1, 0, 0), CTacka(1, 1, 0)), TPL_KRAJ, 0, tol);
    EXPECT_EQ(CString(L"{C=3 S=2 L=0 (0,0,0)-(1,0,0)-(1,1,0)}"), p.Dump());
    CPoliLinija3d luk;
    const double h = std::sqrt(0.5);
    luk.DodajSegment(Luk3(CTacka(0, 0, 0), CTacka(h, 1 - h, 0), CTacka(1, 1, 0)), TPL_KRAJ, 0, tol);
    EXPECT_EQ(CString(L"{C=2 S=1 L=1 (0,0,0)-(L:0.707107,0.292893,0)-(1,1,0)}"), luk.Dump());
}

// Lines as two-point polylines, arcs by three points; the selection markers by the marker
// given.
TEST(PoliLinija3dZapis, WorldDraw)
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(2, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk3(CTacka(2, 0, 0), CTacka(3, 1, 0), CTacka(4, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(4, 0, 0), CTacka(4, 3, 0)), TPL_KRAJ, 0, tol);
    const struct
    {
        int marker;
        std::vector<Adesk::LongPtr> markeri;
    } slucajevi[] = {{5, {5, 6, 7}}, {-5, {5, 5, 5}}, {0, {0, 0, 0}}};
    for (auto const& s : slucajevi)
    {
        AcGiWorldDraw draw;
        EXPECT_EQ(1, p.worldDraw(&draw, s.marker));
        auto const& prim = draw.geometry().primitives();
        ASSERT_EQ(3u, prim.size());
        for (size_t i = 0; i < 3; i++)
            EXPECT_EQ(s.markeri[i], prim[i].selectionMarker) << s.marker << " segment " << i;
        EXPECT_EQ(AcGiWorldGeometry::Primitive::kPolyline, prim[0].kind);
        EXPECT_EQ(2u, prim[0].points.size());
        EXPECT_FALSE(prim[0].hasNormal);
        EXPECT_EQ(-1, prim[0].baseSubEntMarker);
        EXPECT_EQ(AcGiWorldGeometry::Primitive::kCircularArc, prim[1].kind);
        EXPECT_EQ(kAcGiArcSimple, prim[1].arcType);
        EXPECT_TRUE(CTacka(prim[1].points[1]).IsEqual(CTacka(3, 1, 0), kTacno));
    }
}
} // namespace

} // namespace PoliLinija3dZapisTests
