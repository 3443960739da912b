// A bar sketch laid out with a host text style and written into the model space of the working
// drawing: placed and scaled by the cell's segment, its texts on the virtual device grid, the
// kinds of bar, the text lines and the summary, the layers, and what it does not write.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/SketchText.h"
#include "report/SpecGeom/tests/KarikiranaSipkaUvid.h"
#include "report/SpecGeom/tests/ModelSpaceEntities.h"
#include "settings/AcadTextStyle.h"
#include "testkit/DokumentFixture.h"
#include "host/AcGiTextStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace KarikiranaSipkaModelTests
{
namespace
{
constexpr double kPi = std::numbers::pi;
constexpr int kBojaSipke = 5, kBojaKote = 3;
constexpr unsigned short kBojaTeksta = 2;

int MinutA()
{
    return 5;
}

bool Blizu(const AcGePoint3d& a, const AcGePoint3d& b, double tol)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

// The plain text of a sketch's multiline text: contents is its font group around it.
std::wstring Tekst(const SModelEntity& e)
{
    const size_t od = e.contents.find(L';');
    if (od == std::wstring::npos || e.contents.size() < od + 2) return L"?";
    return e.contents.substr(od + 1, e.contents.size() - od - 2);
}

std::vector<SModelEntity> Poravnati(const std::vector<SModelEntity>& sve, int poravnanje)
{
    std::vector<SModelEntity> izbor;
    for (const SModelEntity& e : OfKind(sve, "MTEXT"))
        if (e.attachment == poravnanje) izbor.push_back(e);
    return izbor;
}
} // namespace

class KarikiranaSipkaModelTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_stariSat = gpfnMinutLokalnogVremena;
        gpfnMinutLokalnogVremena = MinutA;
        m_stil.setTextSize(5);
    }
    void TearDown() override
    {
        gpfnMinutLokalnogVremena = m_stariSat;
        DokumentFixture::TearDown();
    }
    // Laid out with the fixture's text style, that wide in drawing units.
    void Polozi(ClKarikiranaSipka& s, double sirina = 200)
    {
        ASSERT_EQ(1, s.Layout(nullptr, sirina, 1, &m_stil, eLength_mm, 0, 0, 0, 1, 0, 0));
    }
    std::vector<SModelEntity> Crtaj(const ClKarikiranaSipka& s, const AcGeLineSeg3d& segment,
                                    AcDbObjectId slojSipke = AcDbObjectId(),
                                    AcDbObjectId slojKote = AcDbObjectId())
    {
        s.DrawToModelSpace(m_stil, segment, slojSipke, slojKote, kBojaSipke, kBojaKote, kBojaTeksta);
        return ReadModelSpace(m_db);
    }
    // What this call adds to model space.
    std::vector<SModelEntity> Novi(const ClKarikiranaSipka& s, const AcGeLineSeg3d& segment)
    {
        const size_t pre = ReadModelSpace(m_db).size();
        const auto sve = Crtaj(s, segment);
        return std::vector<SModelEntity>(sve.begin() + (long)std::min(pre, sve.size()), sve.end());
    }
    // The placement of a sketch: moved onto the segment's midpoint and scaled by k about it.
    static AcGePoint3d Mesto(const ClKarikiranaSipka& s, const AcGeLineSeg3d& segment, const AcGePoint3d& p)
    {
        const double k = std::fabs(segment.endPoint().x - segment.startPoint().x) / s.GetLayoutWidth();
        return segment.midPoint() + (p - s.GetFrame().midPoint()) * k;
    }
    static AcGePoint3d Nazad(const ClKarikiranaSipka& s, const AcGeLineSeg3d& segment, const AcGePoint3d& p)
    {
        const double k = std::fabs(segment.endPoint().x - segment.startPoint().x) / s.GetLayoutWidth();
        return s.GetFrame().midPoint() + (p - segment.midPoint()) / k;
    }

    AcGiTextStyle m_stil;
    int (*m_stariSat)() = nullptr;
};

// The segment (0, 0)-(100, 40) over a layout 200 wide: the shape at half size about (50, 20),
// every label 0.45 text heights high (0.55 of that when small), attached at its top left, turned
// by whole tenths of a degree, at a pixel of the 1000 x 1000 device over the frame; all texts in
// text style 14 and the text colour, their contents in the style's font group.
TEST_F(KarikiranaSipkaModelTest, PlacementHalvesTheSketchAboutTheCellsMiddle)
{
    ClKarikiranaSipka s;
    s.SetSampleShape();
    Polozi(s);
    ASSERT_DOUBLE_EQ(200, s.GetLayoutWidth());
    const AcGeLineSeg3d segment(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 40, 0));
    const auto sve = Crtaj(s, segment);

    const auto poli = OfKind(sve, "LWPOLYLINE");
    ASSERT_EQ(1u, poli.size());
    ClGePolyline3d ravna;
    const ClGePolyline3d oblik = s.BuildLayoutPolyline(ravna, nullptr);
    ASSERT_EQ((size_t)oblik.GetVertexCount(), poli[0].points.size());
    for (int i = 0; i < oblik.GetVertexCount(); ++i)
    {
        AcGePoint3d v;
        oblik.PGetAt(i, v);
        EXPECT_TRUE(Blizu(Mesto(s, segment, v), poli[0].points[(size_t)i], 1e-9)) << i;
    }
    EXPECT_EQ(kBojaSipke, poli[0].colour);
    const AcGePoint3d sredina = Mesto(s, segment, s.GetFrame().midPoint());
    EXPECT_TRUE(Blizu(AcGePoint3d(50, 20, 0), sredina, 1e-12));

    const double h = s.GetTextHeight();
    const auto oznake = Poravnati(sve, AcDbMText::kTopLeft);
    ASSERT_FALSE(oznake.empty());
    const CSketchMapping mapa(CRect(0, 0, 1000, 1000), s.GetFrame());
    std::vector<std::wstring> tekstovi;
    for (const SModelEntity& e : oznake)
    {
        tekstovi.push_back(Tekst(e));
        EXPECT_TRUE(std::fabs(e.height - 0.45 * h) < 1e-9 || std::fabs(e.height - 0.45 * 0.55 * h) < 1e-9)
            << e.height;
        const double desetine = e.rotation * 1800 / kPi;
        EXPECT_NEAR(std::round(desetine), desetine, 1e-6);
        AcGePoint3d u = Nazad(s, segment, e.points[0]);
        const CPoint d = mapa.ToDevice(u);
        EXPECT_TRUE(Blizu(mapa.ToWorld(d.x, d.y), Nazad(s, segment, e.points[0]), 1e-9));
    }
    for (const wchar_t* duzina : {L"1290", L"990", L"130"})
        EXPECT_NE(std::find(tekstovi.begin(), tekstovi.end(), duzina), tekstovi.end()) << duzina;
    for (const SModelEntity& e : OfKind(sve, "MTEXT"))
    {
        EXPECT_EQ(std::wstring(FormatSketchMText(Tekst(e).c_str()).GetString()), e.contents);
        EXPECT_EQ(TextStyleId(ES4StilTeksta(14)), e.style);
        EXPECT_EQ(kBojaTeksta, e.colour);
    }
}

// The bar kinds: a circle writes one polyline, a spiral its side view too; a stirrup or a
// rounded bar outside the 3D view gets bend arcs of half a line height, not scaled with the
// sketch (the segment doubles it here).
TEST_F(KarikiranaSipkaModelTest, BarKindsWriteTheirPolylinesAndRoundedCorners)
{
    ClGePolyline3d krug, spirala;
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), 100, AcGeVector3d(0, 0, 1)));
    ASSERT_EQ(1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 150, 100,
                                    AcGeVector3d(0, 0, 1)));
    enum EVrsta
    {
        eUzorak,
        eKrug,
        eSpirala
    };
    struct SSlucaj
    {
        const char* ime;
        EVrsta vrsta;
        int uzengija, zaobljena, pogled3D;
        size_t polilinija;
        bool zaobljeno;
    } const slucajevi[] = {
        {"plain", eUzorak, 0, 0, 0, 1, false},  {"stirrup", eUzorak, 1, 0, 0, 1, true},
        {"rounded", eUzorak, 0, 1, 0, 1, true}, {"stirrup in 3D", eUzorak, 1, 0, 1, 1, false},
        {"circle", eKrug, 0, 0, 0, 1, false},   {"spiral", eSpirala, 0, 0, 0, 2, false},
    };
    const AcGeLineSeg3d segment(AcGePoint3d(0, 0, 0), AcGePoint3d(400, 0, 0));
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        ClKarikiranaSipka s;
        if (c.vrsta == eUzorak)
            s.SetSampleShape();
        else
            s.SetPolyline(c.vrsta == eKrug ? krug : spirala, 0, 0, 0, 0, 0, 0, 0, 1);
        Polozi(s);
        KarikiranaSipkaUvid u(s);
        u.Stirrup() = c.uzengija;
        u.Rounded() = c.zaobljena;
        u.View3D() = c.pogled3D;
        const auto poli = OfKind(Novi(s, segment), "LWPOLYLINE");
        ASSERT_EQ(c.polilinija, poli.size());
        if (c.vrsta != eUzorak) continue;
        int lukova = 0;
        for (size_t i = 0; i + 1 < poli[0].points.size(); ++i)
        {
            const double b = poli[0].bulges[i];
            if (b == 0) continue;
            ++lukova;
            const double tetiva = poli[0].points[i].distanceTo(poli[0].points[i + 1]);
            EXPECT_NEAR(0.5 * s.GetRowHeight(), tetiva * (1 + b * b) / (4 * std::fabs(b)), 1e-6) << i;
        }
        EXPECT_EQ(c.zaobljeno ? 3 : 0, lukova);
    }
}

// Text lines at the text origin, one pitch of 1.6 line heights apart, a spacer a fifth of it,
// a group number with its point and the rest one "88.8" further, then the summary one line
// height below the top: bottom left, 0.45 text heights high, upright. Without lines, length
// correction or note there is no such text.
TEST_F(KarikiranaSipkaModelTest, TextLinesAndSummaryAreWrittenBottomLeft)
{
    ClKarikiranaSipka s;
    s.SetSampleShape();
    Polozi(s);
    KarikiranaSipkaUvid u(s);
    const AcGeLineSeg3d segment(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 40, 0));
    u.TextLines().RemoveAll();
    u.DrawingNotes() = L"";
    u.LengthCorrection() = 0;
    EXPECT_TRUE(Poravnati(Crtaj(s, segment), AcDbMText::kBottomLeft).empty());

    for (const wchar_t* l : {L"prvi", L"!", L"$2$text", L"#dalje", L"$3$ab"})
        u.TextLines().Add(l);
    u.DrawingNotes() = L"savij";
    const auto t = Poravnati(Novi(s, segment), AcDbMText::kBottomLeft);
    ASSERT_EQ(7u, t.size());
    const std::vector<std::wstring> ocekivano = {L"prvi", L"2.", L"text", L"dalje", L"3.", L"ab", L"savij"};
    for (size_t i = 0; i < t.size(); ++i)
    {
        EXPECT_EQ(ocekivano[i], Tekst(t[i])) << i;
        EXPECT_NEAR(0.45 * s.GetTextHeight(), t[i].height, 1e-9) << i;
        EXPECT_EQ(0, t[i].rotation) << i;
    }
    // The device grid moves a text by up to a pixel of the frame.
    const double k = 0.5;
    const double piksel = CSketchMapping(CRect(0, 0, 1000, 1000), s.GetFrame()).m_unitsPerPixel * k;
    const double korak = 1.6 * s.GetRowHeight() * k;
    const double w = ClKarikiranaSipka::MeasureText(nullptr, L"88.8", &m_stil, 1.0).width * k;
    const AcGePoint3d P = Mesto(s, segment, s.GetTextOrigin());
    EXPECT_TRUE(Blizu(P, t[0].points[0], piksel)) << t[0].points[0].x << " " << t[0].points[0].y;
    EXPECT_NEAR(t[0].points[0].y - 1.2 * korak, t[1].points[0].y, 2 * piksel);
    EXPECT_NEAR(t[1].points[0].y, t[2].points[0].y, 1e-9);
    EXPECT_NEAR(t[1].points[0].x + w, t[2].points[0].x, 2 * piksel);
    EXPECT_NEAR(t[2].points[0].y - korak, t[3].points[0].y, 2 * piksel);
    EXPECT_NEAR(t[0].points[0].x + w, t[3].points[0].x, 2 * piksel);
    EXPECT_NEAR(t[3].points[0].y - korak, t[4].points[0].y, 2 * piksel);
    const AcGePoint3d vrh(s.GetTextOrigin().x, s.GetFrame().endPoint().y - s.GetRowHeight(), 0);
    EXPECT_NEAR(t[4].points[0].y, t[5].points[0].y, 1e-9);
    EXPECT_TRUE(Blizu(Mesto(s, segment, vrh), t[6].points[0], 1e-9));
}

// A bend-diameter mark's text is marked as a segment label is: "9" becomes "9.", a "6." made
// so when the mark was created stays; its arc is written, its text small.
TEST_F(KarikiranaSipkaModelTest, MarkTextsKeepOneUpsideDownPoint)
{
    ClKarikiranaSipka s;
    s.SetSampleShape();
    Polozi(s);
    KarikiranaSipkaUvid u(s);
    for (int k = 0; k < u.SlotCount(); ++k)
        if (u.Slot(k)) u.Put(k, new CProbniSegment(0, 0, 0, 0), 0);
    u.Marks().RemoveAll();
    const std::vector<std::pair<std::wstring, std::wstring>> slucajevi = {
        {L"6.", L"6."}, {L"9", L"9."}, {L"19", L"19"}, {L"66", L"66."}};
    for (const auto& c : slucajevi)
        u.Marks().Add(CObelezavanjeOblikovanja(AcGePoint3d(100, 0, 0), AcGeVector3d(0, 5, 0), c.first.c_str(),
                                               CObelezavanjeOblikovanja::kindCorner));
    u.TextLines().RemoveAll();
    u.DrawingNotes() = L"";
    u.LengthCorrection() = 0;
    const auto sve = Crtaj(s, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 40, 0)));
    const auto t = OfKind(sve, "MTEXT");
    ASSERT_EQ(slucajevi.size(), t.size());
    for (size_t i = 0; i < t.size(); ++i)
    {
        EXPECT_EQ(slucajevi[i].second, Tekst(t[i])) << i;
        EXPECT_EQ(AcDbMText::kTopLeft, t[i].attachment);
        EXPECT_NEAR(0.45 * 0.55 * s.GetTextHeight(), t[i].height, 1e-9);
    }
    EXPECT_EQ(slucajevi.size(), OfKind(sve, "ARC").size());
}

// The shape goes on the bar layer, the rest on the line layer, and the layer current before
// is current again; a sketch not loaded or not laid out, or a segment without width, writes
// nothing and leaves the current layer.
TEST_F(KarikiranaSipkaModelTest, LayersAreUsedInTurnAndTheCurrentOneStays)
{
    const AcDbObjectId tekuci = AddLayer(m_db, L"TEKUCI");
    const AcDbObjectId sipke = AddLayer(m_db, L"SIPKE");
    const AcDbObjectId kote = AddLayer(m_db, L"KOTE");
    ASSERT_EQ(Acad::eOk, m_db.setClayer(tekuci));

    ClKarikiranaSipka nijeUcitana, nijePolozena, polozena;
    EXPECT_EQ(0, nijeUcitana.Layout(nullptr, 200, 1, &m_stil, eLength_mm, 0, 0, 0, 1, 0, 0));
    nijePolozena.SetSampleShape();
    polozena.SetSampleShape();
    Polozi(polozena);
    const AcGeLineSeg3d sirok(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 40, 0));
    const AcGeLineSeg3d uzan(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 40, 0));
    struct SSlucaj
    {
        const char* ime;
        const ClKarikiranaSipka* s;
        const AcGeLineSeg3d* segment;
    } const nista[] = {{"not loaded", &nijeUcitana, &sirok},
                       {"not laid out", &nijePolozena, &sirok},
                       {"no width", &polozena, &uzan}};
    for (const SSlucaj& c : nista)
    {
        EXPECT_TRUE(Crtaj(*c.s, *c.segment, sipke, kote).empty()) << c.ime;
        EXPECT_EQ(tekuci, m_db.clayer()) << c.ime;
    }

    KarikiranaSipkaUvid u(polozena);
    u.TextLines().RemoveAll();
    u.TextLines().Add(L"red");
    u.Marks().Add(CObelezavanjeOblikovanja(AcGePoint3d(100, 0, 0), AcGeVector3d(0, 5, 0), L"8",
                                           CObelezavanjeOblikovanja::kindCorner));
    const auto sve = Crtaj(polozena, sirok, sipke, kote);
    EXPECT_EQ(tekuci, m_db.clayer());
    ASSERT_FALSE(OfKind(sve, "ARC").empty());
    ASSERT_FALSE(OfKind(sve, "MTEXT").empty());
    for (const SModelEntity& e : sve)
    {
        EXPECT_EQ(e.kind == "LWPOLYLINE" ? L"SIPKE" : L"KOTE", e.layer) << e.kind;
        if (e.kind == "ARC" || e.kind == "LINE")
        {
            EXPECT_EQ(kBojaKote, e.colour);
        }
    }
}

// With model space held open no entity can be appended: each is deleted, none is written, and
// the current layer stays.
TEST_F(KarikiranaSipkaModelTest, RefusedModelSpaceDeletesEveryEntity)
{
    ClKarikiranaSipka s;
    s.SetSampleShape();
    Polozi(s);
    KarikiranaSipkaUvid(s).DrawingNotes() = L"savij";
    const AcDbObjectId sloj = AddLayer(m_db, L"SIPKE");
    const AcDbObjectId pre = m_db.clayer();
    AcDbBlockTable* blokovi = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blokovi, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(Acad::eOk, blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead));
    blokovi->close();
    s.DrawToModelSpace(m_stil, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 40, 0)), sloj, sloj,
                       kBojaSipke, kBojaKote, kBojaTeksta);
    model->close();
    EXPECT_TRUE(ReadModelSpace(m_db).empty());
    EXPECT_EQ(pre, m_db.clayer());
}
} // namespace KarikiranaSipkaModelTests
