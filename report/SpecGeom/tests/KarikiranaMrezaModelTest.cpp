// A mesh sketch laid out with a host text style and written into the model space of the working
// drawing: its extents' centre on the cell's midpoint, the pieces by the document's options on
// their layers, the marks, count and label lines, what it does not write; and a drawing with a
// bar and a mesh sketch read back by an independent DXF reader.
#include "report/KarikiranaMreza.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/SketchText.h"
#include "report/SpecGeom/tests/KarikiranaSipkaUvid.h"
#include "report/SpecGeom/tests/ModelSpaceEntities.h"
#include "entitystore/PlanSecenjaOplate.h"
#include "entitystore/TablaIsecenaNaParcad.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/AcadLineStyle.h"
#include "settings/AcadTextStyle.h"
#include "testkit/DokumentFixture.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/ScratchFolder.h"
#include "host/AcGiTextStyle.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace KarikiranaMrezaModelTests
{
namespace
{
constexpr int kTabla = 1, kParce = 2, kKota = 3, kTekst = 4;

CPoliLinija2d Kontura(std::initializer_list<CTacka2d> tacke)
{
    const std::vector<CTacka2d> t(tacke);
    CPoliLinija2d k;
    for (size_t i = 0; i < t.size(); ++i)
        k.DodajSegment(CDuz2d(t[i], t[(i + 1) % t.size()]), CToler::gDefltTol, false);
    return k;
}

CPovrsinaIDvaStringa Parce(const CPoliLinija2d& kontura, const wchar_t* oznaka)
{
    int greska = 0;
    CPovrsinaIDvaStringa p;
    p.m_Povrsina.PostaviPovrsinu2d(CPovrsina2d(kontura, greska));
    p.m_strOznaka = oznaka;
    p.m_dDimenzija1 = 2.15;
    p.m_dDimenzija2 = 3.5;
    return p;
}

bool Blizu(const AcGePoint3d& a, const AcGePoint3d& b, double tol)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

std::wstring Tekst(const SModelEntity& e)
{
    const size_t od = e.contents.find(L';');
    if (od == std::wstring::npos || e.contents.size() < od + 2) return L"?";
    return e.contents.substr(od + 1, e.contents.size() - od - 2);
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
} // namespace

class KarikiranaMrezaModelTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        PostaviRazmeru(50, 0.01);
        m_stil.setTextSize(20);
        m_tekuci = AddLayer(m_db, L"TEKUCI");
        m_ploca = AddLayer(m_db, L"PLOCA");
        m_parce = AddLayer(m_db, L"PARCE");
        m_gabarit = AddLayer(m_db, L"GABARIT");
        ASSERT_EQ(Acad::eOk, m_db.setClayer(m_tekuci));
    }
    static void Opcije(int boljiPlan, int savijanje)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->PostaviBoljiAliSporAlgZaPlanSec(boljiPlan);
        d->PostaviSavijanjeMrezUPreseku(savijanje);
        mgr.closeobj(d);
    }
    // The sample sheet 2.15 x 6.05 (centimetres) with the given pieces, laid out 900 wide.
    CKarikiranaMreza Skica(const std::vector<CPovrsinaIDvaStringa>& parcad)
    {
        CKarikiranaMreza m;
        m.SetSample();
        m.m_aParcad.RemoveAll();
        for (const CPovrsinaIDvaStringa& p : parcad)
            m.m_aParcad.Add(p);
        m.Layout(nullptr, 900, 0, &m_stil, 1, 0);
        return m;
    }
    // What the call adds to model space.
    std::vector<SModelEntity> Crtaj(const CKarikiranaMreza& m, const AcGeLineSeg3d& segment)
    {
        const size_t pre = ReadModelSpace(m_db).size();
        m.DrawMeshSketchToModelSpace(m_stil, segment, m_ploca, m_parce, m_gabarit, kTabla, kParce, kKota,
                                     kTekst);
        const auto sve = ReadModelSpace(m_db);
        return std::vector<SModelEntity>(sve.begin() + (long)std::min(pre, sve.size()), sve.end());
    }
    // A layout point moved by the cell's segment.
    static AcGePoint3d T(const CKarikiranaMreza& m, const AcGeLineSeg3d& segment, double x, double y)
    {
        const CTacka2d c = m.GetExtents().GetCentar();
        return AcGePoint3d(x, y, 0) + (segment.midPoint() - AcGePoint3d(c.GetX(), c.GetY(), 0));
    }
    // A piece point: a quarter turn clockwise, scaled by k, moved.
    static AcGePoint3d TRK(const CKarikiranaMreza& m, const AcGeLineSeg3d& segment, double x, double y)
    {
        const double k = Sirina(m) / (m.m_dDuzinaTable / m.m_dMetaraPoJedinici);
        return T(m, segment, y * k, -x * k);
    }
    static double Sirina(const CKarikiranaMreza& m) { return (m.m_dSirina - 3 * m.m_dMargina) * 0.667; }

    AcGiTextStyle m_stil;
    AcDbObjectId m_tekuci, m_ploca, m_parce, m_gabarit;
};

// Laid out 900 wide for the cell (500, 300)-(1500, 700): the sheet's corner lands where its
// extents' centre is on (1000, 500); the count above the sheet, the label lines beside it 1.2
// line heights of the style apart, which now has the sketch's text height.
TEST_F(KarikiranaMrezaModelTest, ExtentsCentreLandsOnTheCellsMidpoint)
{
    Opcije(0, 0);
    CKarikiranaMreza m;
    m.SetSample();
    m.Layout(nullptr, 900, 0, &m_stil, 1, 0);
    ASSERT_DOUBLE_EQ(900, m.GetWidth());
    const AcGeLineSeg3d cell(AcGePoint3d(500, 300, 0), AcGePoint3d(1500, 700, 0));
    const auto sve = Crtaj(m, cell);
    ASSERT_FALSE(sve.empty());
    const double S = Sirina(m);
    const double dole = -S / m.m_dOdnos;
    const std::vector<AcGePoint3d> tabla = {T(m, cell, 0, 0), T(m, cell, S, 0), T(m, cell, S, dole),
                                            T(m, cell, 0, dole), T(m, cell, 0, 0)};
    ASSERT_EQ("LWPOLYLINE", sve[0].kind);
    ASSERT_EQ(tabla.size(), sve[0].points.size());
    for (size_t i = 0; i < tabla.size(); ++i)
        EXPECT_TRUE(Blizu(tabla[i], sve[0].points[i], 1e-9)) << i;
    const CGabarit2d& g = m.GetExtents();
    const AcGePoint3d centar = T(m, cell, g.GetCentar().GetX(), g.GetCentar().GetY());
    EXPECT_TRUE(Blizu(AcGePoint3d(1000, 500, 0), centar, 1e-9));

    const double h = m.m_dVisinaTeksta;
    EXPECT_DOUBLE_EQ(h, m_stil.textSize());
    const double L = MeasureSketchText(nullptr, L"CLXXXIV-99 888 x 888", &m_stil).second;
    std::vector<SModelEntity> broj, linije;
    for (const SModelEntity& e : OfKind(sve, "MTEXT"))
    {
        EXPECT_DOUBLE_EQ(h, e.height);
        EXPECT_EQ(kTekst, e.colour);
        EXPECT_EQ(TextStyleId(ES4StilTeksta(14)), e.style);
        EXPECT_EQ(std::wstring(FormatSketchMText(Tekst(e).c_str()).GetString()), e.contents);
        if (Tekst(e) == L"1x") broj.push_back(e);
        if (e.attachment == AcDbMText::kTopLeft) linije.push_back(e);
    }
    ASSERT_EQ(1u, broj.size());
    EXPECT_EQ(AcDbMText::kBottomCenter, broj[0].attachment);
    EXPECT_TRUE(Blizu(T(m, cell, S / 2, m.m_dRazmak / 2), broj[0].points[0], 1e-9));
    ASSERT_EQ(2u, linije.size());
    for (size_t i = 0; i < linije.size(); ++i)
    {
        EXPECT_EQ(std::wstring(m.LabelLine((int)i).GetString()), Tekst(linije[i]));
        EXPECT_EQ(0, linije[i].rotation);
        EXPECT_TRUE(Blizu(T(m, cell, S + m.m_dMargina, -1.2 * L * (double)i), linije[i].points[0], 1e-9))
            << i;
    }
    EXPECT_EQ(m_tekuci, m_db.clayer());
}

// A piece with cut corners and a bend line under each combination of the better-plan and
// bent-mesh options: the extents rectangle only without better plans, on the extents layer;
// the contour in the piece colour and the stroke in the annotation colour on the piece layer;
// the mark 0.1 text heights off the stroke's middle, bottom centre, along it; bend lines only
// when bent, in line style 0 scaled by scale x 0.001 / metres per unit (50 x 0.001 / 0.01 = 5);
// the texts on the layer of the last polyline; the current layer kept.
TEST_F(KarikiranaMrezaModelTest, PiecesFollowTheOptionsOnTheirLayers)
{
    CPovrsinaIDvaStringa parce = Parce(Kontura({CTacka2d(0, 0), CTacka2d(165, 0), CTacka2d(215, 50),
                                                CTacka2d(215, 350), CTacka2d(50, 350), CTacka2d(0, 300)}),
                                       L"I-1");
    CArray<CDuz2d, CDuz2d const&> savijanja;
    savijanja.Add(CDuz2d(CTacka2d(0, 100), CTacka2d(215, 100)));
    parce.m_Povrsina.PostaviNizDuzijSavijanja2d(savijanja);
    const AcGeLineSeg3d cell(AcGePoint3d(0, 0, 0), AcGePoint3d(900, 0, 0));
    const std::wstring crtkana = [&]
    {
        AcDbSymbolTableRecord* r = nullptr;
        std::wstring ime;
        if (acdbOpenObject(r, LineStyleId(ES4StilLinije(0)), AcDb::kForRead) == Acad::eOk)
        {
            const wchar_t* n = nullptr;
            r->getName(n);
            ime = n;
            r->close();
        }
        return ime;
    }();
    ASSERT_FALSE(crtkana.empty());

    for (int boljiPlan : {0, 1})
        for (int savijanje : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << "better plan " << boljiPlan << ", bent " << savijanje);
            Opcije(boljiPlan, savijanje);
            const CKarikiranaMreza m = Skica({parce});
            const auto sve = Crtaj(m, cell);
            EXPECT_EQ(m_tekuci, m_db.clayer());
            const auto poli = OfKind(sve, "LWPOLYLINE");
            // Sheet, rectangle, contour, stroke, bend line.
            ASSERT_EQ((size_t)(4 - boljiPlan + savijanje), poli.size());
            EXPECT_EQ(L"PLOCA", poli[0].layer);
            EXPECT_EQ(kTabla, poli[0].colour);
            size_t i = 1;
            if (!boljiPlan)
            {
                EXPECT_EQ(L"GABARIT", poli[i].layer);
                EXPECT_EQ(kKota, poli[i].colour);
                ASSERT_EQ(5u, poli[i].points.size());
                EXPECT_TRUE(Blizu(TRK(m, cell, 0, 0), poli[i].points[0], 1e-9));
                EXPECT_TRUE(Blizu(TRK(m, cell, 215, 350), poli[i].points[2], 1e-9));
                ++i;
            }
            const SModelEntity& kontura = poli[i++];
            EXPECT_EQ(L"PARCE", kontura.layer);
            EXPECT_EQ(kParce, kontura.colour);
            EXPECT_EQ(7u, kontura.points.size());
            EXPECT_TRUE(Blizu(TRK(m, cell, 165, 0), kontura.points[1], 1e-9));

            const SModelEntity& potez = poli[i++];
            EXPECT_EQ(L"PARCE", potez.layer);
            EXPECT_EQ(kKota, potez.colour);
            ASSERT_EQ(2u, potez.points.size());
            const AcGePoint3d a = potez.points[0], b = potez.points[1];
            if (!boljiPlan)
            {
                // From the lowest to the highest corner of the drawn contour.
                EXPECT_TRUE(Blizu(AcGePoint3d(TRK(m, cell, 215, 0).x, TRK(m, cell, 215, 0).y, 0), a, 1e-9));
                EXPECT_TRUE(Blizu(AcGePoint3d(TRK(m, cell, 0, 350).x, TRK(m, cell, 0, 350).y, 0), b, 1e-9));
            }
            else
            {
                // The clipped diagonal is shorter than the extents'.
                EXPECT_LT(a.distanceTo(b), TRK(m, cell, 215, 0).distanceTo(TRK(m, cell, 0, 350)) - 1);
                EXPECT_LE(a.x, b.x);
                EXPECT_LE(a.y, b.y);
            }
            if (savijanje)
            {
                const SModelEntity& linija = poli[i++];
                EXPECT_EQ(L"PARCE", linija.layer);
                EXPECT_EQ(kKota, linija.colour);
                EXPECT_EQ(crtkana, linija.linetype);
                EXPECT_DOUBLE_EQ(5, linija.linetypeScale);
                ASSERT_EQ(2u, linija.points.size());
                EXPECT_TRUE(Blizu(TRK(m, cell, 0, 100), linija.points[0], 1e-9));
                EXPECT_TRUE(Blizu(TRK(m, cell, 215, 100), linija.points[1], 1e-9));
            }

            const double h = m.m_dVisinaTeksta;
            std::vector<SModelEntity> oznake;
            for (const SModelEntity& e : OfKind(sve, "MTEXT"))
            {
                EXPECT_EQ(L"PARCE", e.layer) << Tekst(e);
                if (Tekst(e) == L"I-1") oznake.push_back(e);
            }
            ASSERT_EQ(1u, oznake.size());
            const AcGeVector3d smer = (b - a).normal();
            const AcGePoint3d mesto = a + (b - a) * 0.5 + AcGeVector3d(-smer.y, smer.x, 0) * (0.1 * h);
            EXPECT_TRUE(Blizu(mesto, oznake[0].points[0], 1e-9));
            EXPECT_EQ(AcDbMText::kBottomCenter, oznake[0].attachment);
            EXPECT_NEAR(std::atan2(b.y - a.y, b.x - a.x), oznake[0].rotation, 1e-12);
        }
}

// A piece too small to keep a segment once drawn keeps only its extents rectangle, and the
// texts after it its layer; a sheet
// that was refused for zero sizes, or a sketch never laid out, writes nothing; the current
// layer stays throughout.
TEST_F(KarikiranaMrezaModelTest, WhatIsNotWritten)
{
    Opcije(0, 0);
    const AcGeLineSeg3d cell(AcGePoint3d(0, 0, 0), AcGePoint3d(900, 0, 0));
    const CKarikiranaMreza m = Skica(
        {Parce(Kontura({CTacka2d(0, 0), CTacka2d(215, 0), CTacka2d(215, 350), CTacka2d(0, 350)}), L"I-1"),
         Parce(Kontura({CTacka2d(100, 400), CTacka2d(100.0005, 400), CTacka2d(100.0005, 400.0005),
                        CTacka2d(100, 400.0005)}),
               L"I-2")});
    ASSERT_EQ(2, m.m_aParcad.GetSize());
    const auto sve = Crtaj(m, cell);
    int naGabaritu = 0;
    std::vector<std::wstring> tekstovi;
    for (const SModelEntity& e : sve)
    {
        naGabaritu += e.kind == "LWPOLYLINE" && e.layer == L"GABARIT";
        if (e.kind == "MTEXT") tekstovi.push_back(Tekst(e));
    }
    // Sheet; rectangle, contour and stroke of the first piece; the second's rectangle.
    EXPECT_EQ(5u, OfKind(sve, "LWPOLYLINE").size());
    EXPECT_EQ(2, naGabaritu);
    EXPECT_EQ(std::count(tekstovi.begin(), tekstovi.end(), L"I-1"), 1);
    EXPECT_EQ(std::count(tekstovi.begin(), tekstovi.end(), L"I-2"), 0);
    // The count and the label lines follow the last polyline, the second piece's rectangle.
    ASSERT_EQ("MTEXT", sve.back().kind);
    EXPECT_EQ(L"GABARIT", sve.back().layer);
    EXPECT_EQ(m_tekuci, m_db.clayer());

    SPlanSecenjaMreze bezVelicine;
    bezVelicine.dB = 0;
    bezVelicine.dL = 6.05;
    CKarikiranaMreza odbijena;
    odbijena.SetFromCutSheet(bezVelicine, CTablaIsecenaNaParcad());
    odbijena.Layout(nullptr, 900, 0, &m_stil, 1, 0);
    CKarikiranaMreza nepolozena;
    nepolozena.SetSample();
    for (const CKarikiranaMreza* s : {&odbijena, &nepolozena})
    {
        EXPECT_TRUE(Crtaj(*s, cell).empty());
        EXPECT_EQ(m_tekuci, m_db.clayer());
    }
}

// With model space held open every entity is deleted and none written.
TEST_F(KarikiranaMrezaModelTest, RefusedModelSpaceDeletesEveryEntity)
{
    Opcije(0, 1);
    CKarikiranaMreza m;
    m.SetSample();
    m.Layout(nullptr, 900, 0, &m_stil, 1, 0);
    AcDbBlockTable* blokovi = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blokovi, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(Acad::eOk, blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead));
    blokovi->close();
    m.DrawMeshSketchToModelSpace(m_stil, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(900, 0, 0)), m_ploca,
                                 m_parce, m_gabarit, kTabla, kParce, kKota, kTekst);
    model->close();
    EXPECT_TRUE(ReadModelSpace(m_db).empty());
    EXPECT_EQ(m_tekuci, m_db.clayer());
}

// A drawing with a rounded bar sketch turning left and the sample mesh sketch, saved and read by
// the DXF library of Python: as many polylines, lines, arcs and multiline texts as were written,
// the bend bulges positive (counter-clockwise), the attachments and the font groups as written.
TEST_F(KarikiranaMrezaModelTest, BothSketchesReadBackByAnIndependentReader)
{
    ClGePolyline3d l;
    l.AppendPoint(AcGePoint3d(0, 0, 0));
    l.AppendPoint(AcGePoint3d(300, 0, 0));
    l.AppendPoint(AcGePoint3d(300, 200, 0));
    ClKarikiranaSipka s;
    s.SetPolyline(l, 0, 0, 0, 0, 0, 0, 0, 1);
    AcGiTextStyle stil;
    stil.setTextSize(5);
    ASSERT_EQ(1, s.Layout(nullptr, 200, 1, &stil, eLength_mm, 0, 1, 0, 1, 0, 0));
    s.DrawToModelSpace(stil, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(400, 0, 0)), m_parce, m_parce, 1,
                       2, 3);
    Opcije(0, 1);
    CKarikiranaMreza m;
    m.SetSample();
    m.Layout(nullptr, 900, 0, &m_stil, 1, 0);
    m.DrawMeshSketchToModelSpace(m_stil, AcGeLineSeg3d(AcGePoint3d(0, -1000, 0), AcGePoint3d(900, -1000, 0)),
                                 m_ploca, m_parce, m_gabarit, kTabla, kParce, kKota, kTekst);

    const auto sve = ReadModelSpace(m_db);
    std::ostringstream ocekivano;
    for (const char* vrsta : {"LWPOLYLINE", "LINE", "ARC", "MTEXT"})
        ocekivano << vrsta << " " << OfKind(sve, vrsta).size() << "\n";
    const auto poli = OfKind(sve, "LWPOLYLINE");
    ASSERT_FALSE(poli.empty());
    int pozitivnih = 0, negativnih = 0;
    for (double b : poli[0].bulges)
    {
        pozitivnih += b > 0;
        negativnih += b < 0;
    }
    EXPECT_EQ(1, pozitivnih);
    EXPECT_EQ(0, negativnih);
    ocekivano << "bulges " << pozitivnih << " " << negativnih << "\n";
    for (const SModelEntity& e : OfKind(sve, "MTEXT"))
        ocekivano << e.attachment << " " << os::WideToUtf8(e.contents) << "\n";

    CScratchFolder folder;
    const std::string dxf = (folder.Path() / "skice.dxf").string();
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(os::Utf8ToWide(dxf).c_str(), &zasto));
    std::string greske;
    if (!AuditWithIndependentReader(dxf, greske)) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", greske);
    std::ofstream(folder.Path() / "citaj.py")
        << "import ezdxf, sys\n"
           "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
           "for k in ('LWPOLYLINE', 'LINE', 'ARC', 'MTEXT'):\n"
           "    print(k, len(m.query(k)))\n"
           "b = [v[4] for v in m.query('LWPOLYLINE')[0].get_points()]\n"
           "print('bulges', sum(1 for x in b if x > 0), sum(1 for x in b if x < 0))\n"
           "for t in m.query('MTEXT'):\n"
           "    print(t.dxf.attachment_point, t.text)\n";
    const std::string naredba = "/usr/bin/python3 '" + (folder.Path() / "citaj.py").string() + "' '" + dxf +
                                "' > '" + (folder.Path() / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(0, std::system(naredba.c_str())) << ReadFile(folder.Path() / "out.txt");
    EXPECT_EQ(ocekivano.str(), ReadFile(folder.Path() / "out.txt"));
}
} // namespace KarikiranaMrezaModelTests
