// The layout of a bar sketch in a drawing of millimetre units: scale and text height, the rounding
// of label values, which segment shows which part of the bar, label places, bend-diameter marks,
// the frame, empty sketches and copies.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/ArcSegment.h"
#include "report/SpecGeom/KosiArcSegment.h"
#include "report/SpecGeom/KosiSegment.h"
#include "report/SpecGeom/KrugSegment.h"
#include "report/SpecGeom/KukaSegment.h"
#include "report/SpecGeom/OrtoSegment.h"
#include "report/SpecGeom/PolarSegment.h"
#include "report/SpecGeom/SpiralaSegment.h"
#include "report/SpecGeom/tests/KarikiranaSipkaUvid.h"
#include "coresvc/Format.h"
#include "gfx/CBrush.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/Gdi.h"
#include "host/AcGiTextStyle.h"
#include "host/ge/AcGeCircArc3d.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "settings/Funkcionalnost.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <memory>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace KarikiranaSipkaRasporedTests
{
namespace
{
// A polyline of a type the sketch knows nothing of, or a ring or spiral with no data.
struct CPraznaPoliLinija : ClGePolyline3d
{
    // Setting m_type directly bypasses MakeCircle and MakeSpiral, so the object claims a type
    // while it has neither points nor circle data.
    explicit CPraznaPoliLinija(int type) { m_type = type; }
};

// Points are joined in the order given, so n points make n - 1 straight pieces. The last point is
// not joined back to the first.
ClGePolyline3d Linija(std::initializer_list<AcGePoint3d> tacke)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& t : tacke)
        p.AppendPoint(t);
    return p;
}

// A dynamic_cast also succeeds for a base class, so if one of these classes derives from another,
// the derived one has to be asked first. Keep the special kinds above the plain ones when adding a
// class. "other" marks a segment that none of the casts recognises.
std::string Vrsta(const CSegmentBase* s)
{
    if (!s) return "none";
    if (dynamic_cast<const CSpiralaSegment*>(s)) return "spiral";
    if (dynamic_cast<const CKrugSegment*>(s)) return "ring";
    if (dynamic_cast<const CKukaSegment*>(s)) return "hook";
    if (dynamic_cast<const CPolarSegment*>(s)) return "polar";
    if (dynamic_cast<const CKosiArcSegment*>(s)) return "oblique arc";
    if (dynamic_cast<const CArcSegment*>(s)) return "arc";
    if (dynamic_cast<const CKosiSegment*>(s)) return "oblique";
    if (dynamic_cast<const COrtoSegment*>(s)) return "straight";
    return "other";
}

// An empty slot is listed as "none" rather than skipped, so position i in the result is slot i of
// the sketch and the comparisons also catch a wrong number of slots.
std::vector<std::string> Vrste(const ClKarikiranaSipka& s)
{
    std::vector<std::string> v;
    for (int i = 0; i < s.GetSegmentSlotCount(); ++i)
        v.push_back(Vrsta(s.GetSegment(i)));
    return v;
}

// A stand-in label: at each place one square of side 10 at the place's corner, crossing what
// lies there; every place is free.
class CKutijaSegment : public CSegmentBase
{
public:
    // The four indices name raster lines, not coordinates. The order is filled as 0, 1, 2 and so
    // on, so the k-th place tried is corner k and the tests can predict m_nPlace. The corners
    // passed in must not outnumber kMaxPlaces.
    CKutijaSegment(int xs, int ys, int xe, int ye, std::vector<AcGePoint3d> corners)
        : m_corners(std::move(corners))
    {
        m_nStartX = xs;
        m_nStartY = ys;
        m_nEndX = xe;
        m_nEndY = ye;
        for (int i = 0; i < kMaxPlaces; ++i)
            m_aOrder[i] = i;
    }
    void GetExtraLines(AcGePoint3dArray& points) override { points.removeAll(); }
    void GetLabels(TLabelText[], int[], int[], int[], const CSketchMapping&) const override {}
    int GetLabelCount() const override { return 1; }
    // The copy takes the corners and the outline count along.
    CSegmentBase* Clone() const override { return new CKutijaSegment(*this); }
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override
    {
        GridIndices(-1, -1, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
        return 1;
    }
    // One place for each corner, repeated corners included: {B, B, D} is three places, of which
    // the first two coincide.
    int GetPlaceCount() const override { return (int)m_corners.size(); }
    void GetLabelOutline(AcGePoint3dArray& points) override
    {
        // Counted before anything else, so the search test can tell how often the outline was
        // asked for.
        ++m_outlines;
        points.removeAll();
        // m_nPlace has to be within the corners; there is no range check here.
        const AcGePoint3d c = m_corners[m_nPlace];
        const AcGePoint3d q[4] = {c, c + AcGeVector3d(10, 0, 0), c + AcGeVector3d(10, 10, 0),
                                  c + AcGeVector3d(0, 10, 0)};
        // The outline is a list of separate lines, two points for each side, eight in all. The
        // remainder brings the fourth side back to the first corner and closes the square.
        for (int i = 0; i < 4; ++i)
            points.append(q[i]).append(q[(i + 1) % 4]);
    }
    // Leaves the raster lines where the test put them, so the coordinates in the tables hold.
    int StretchRaster() override { return 1; }

    std::vector<AcGePoint3d> m_corners;
    int m_outlines = 0;
};

// The segment step, the label gap ratio and the raster tolerance belong to the process, not to a
// sketch, and the tests or the layouts they run change them. The fixture keeps the old values
// around each test so that one test's units don't leak into the next.
class KarikiranaSipkaRasporedTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A failure in the base ends SetUp here, before anything is saved. TearDown still runs
        // then and writes back the initial values given to the saved members below.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // The second number is the metres in a drawing unit: one unit is a millimetre, so
        // coordinates in these tests read as millimetres unless a test sets another unit.
        PostaviRazmeru(50, 0.001);
        m_savedStep = CFunkcionalnost::getR().m_Sipka.m_dDuzinaSeg;
        m_savedRatio = gLabelGapRatio.load();
        // As loading in millimetre units sets it.
        m_savedTolerance = gRasterTolerance.exchange(4.999);
    }
    void TearDown() override
    {
        // Put back while the base fixture is still up; the base is torn down last.
        CFunkcionalnost::getW().m_Sipka.m_dDuzinaSeg = m_savedStep;
        gLabelGapRatio.store(m_savedRatio);
        gRasterTolerance.store(m_savedTolerance);
        DokumentFixture::TearDown();
    }
    // The document is opened for writing, so it is closed again through the same manager before
    // the function returns. A failed assertion leaves this function alone: the calling test would
    // go on with the old unit.
    static void JedinicaCrteza(int jedinica, double metara)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetJedinicaDuzineZaAcu(jedinica);
        d->SetKolikoJeMetaraACADUnit(metara);
        mgr.closeobj(d);
    }
    // A memory device context with a font of the height selected; the fixture keeps the font.
    CDC& DC(LONG visina)
    {
        // The old context is destroyed here, before its font is replaced below, so a font is not
        // deleted while an earlier context still has it selected. A reference returned by an
        // earlier call is dead after this line.
        m_dc = std::make_unique<CDC>();
        m_dc->CreateCompatibleDC(nullptr);
        LOGFONTW lf{};
        // In a LOGFONT a negative height is the height of the characters, a positive one that of
        // the whole cell, and zero asks for the default. The first test passes all three.
        lf.lfHeight = visina;
        wcscpy(lf.lfFaceName, L"Arial");
        m_font = std::make_unique<CFont>();
        m_font->CreateFontIndirect(&lf);
        m_dc->SelectObject(m_font.get());
        return *m_dc;
    }
    // An L of 1000 and 400 mm, laid out 2000 wide with a text style.
    void ElSaStilom(ClKarikiranaSipka& s, int polarno = 0)
    {
        s.SetPolyline(Linija({{0, 0, 0}, {1000, 0, 0}, {1000, 400, 0}}), 0, 0, 0, 0, 0, 0, 0, 1);
        AcGiTextStyle stil;
        stil.setTextSize(40);
        ASSERT_EQ(1, s.Layout(nullptr, 2000, 1, &stil, eLength_mm, 0, 0, 0, 1, 0, polarno));
    }

    std::unique_ptr<CDC> m_dc;
    std::unique_ptr<CFont> m_font;
    double m_savedStep = 0.01;
    double m_savedRatio = 0.1;
    double m_savedTolerance = 0.4999;
};

// The layout is 2000 wide whatever the column, so the scale is 2000 / column: 4 for 500 and 10 for
// 200. The font height is multiplied by it and held between 2000 / 60 and 2000 / 20. A font of -8
// gives -80 in the narrow column, while -11 gives -110 and is cut to -100. The result is negative
// even for a zero or positive font height.
TEST_F(KarikiranaSipkaRasporedTest, DeviceContextScaleAndTextHeight)
{
    const struct
    {
        LONG font;
        double column;
        double scale;
        double height;
    } slucajevi[] = {
        {-8, 500, 4, -33},                          // -32 raised to 2000 / 60
        {-8, 200, 10, -80},   {-10, 200, 10, -100}, // at the upper limit
        {-11, 200, 10, -100},                       // just above it
        {-20, 200, 10, -100}, {-3, 200, 10, -33},   // raised to the lower limit
        {0, 200, 10, -33},    {12, 200, 10, -100},  // MulDiv(100, 96, 72) = 133 > 100
    };
    for (const auto& c : slucajevi)
    {
        ClKarikiranaSipka s;
        s.SetPolyline(Linija({{0, 0, 0}, {1000, 0, 0}}), 0, 0, 0, 0, 0, 0, 0, 1);
        CDC& dc = DC(c.font);
        // The handle is taken before the layout, which selects fonts of its own to measure text,
        // and is compared afterwards.
        const HFONT before = *dc.GetCurrentFont();
        ASSERT_EQ(1, s.Layout(&dc, c.column, 1.0, nullptr, eLength_mm, 0, 0, 0, 1, 0, 0)) << c.font;
        EXPECT_EQ(c.scale, s.GetScale());
        EXPECT_EQ(2000, s.GetLayoutWidth());
        EXPECT_NEAR(c.column, s.GetWidth(), 1e-9);
        EXPECT_EQ(c.height, s.GetTextHeight()) << c.font << " at " << c.column;
        // A layout on a device leaves 0.1 in the shared ratio; one with a text style leaves 0.2,
        // as the next test checks. The value therefore depends on which layout ran last.
        EXPECT_DOUBLE_EQ(0.1, gLabelGapRatio.load());
        EXPECT_EQ(before, (HFONT)*dc.GetCurrentFont()) << "the previous font is selected again";
        EXPECT_GT(s.GetHeight(), 0);
        // The frame is in layout units and GetHeight in units of the column, so the two differ by
        // the scale.
        EXPECT_NEAR(s.GetHeight(),
                    std::fabs(s.GetFrame().endPoint().y - s.GetFrame().startPoint().y) / c.scale, 1e-9);
    }
}

// The limits are again a sixtieth and a twentieth of the width, here 2 and 6 for 120. Without a
// device there is no scaling: the scale is 1 and the layout is as wide as the column.
TEST_F(KarikiranaSipkaRasporedTest, TextStyleSizeIsBoundedToTheWidth)
{
    const struct
    {
        double size;
        double height;
    } slucajevi[] = {{0.5, 2}, {1.99, 2}, {2, 2}, {4, 4}, {6, 6}, {6.01, 6}, {50, 6}};
    for (const auto& c : slucajevi)
    {
        ClKarikiranaSipka s;
        s.SetPolyline(Linija({{0, 0, 0}, {1000, 0, 0}, {1000, 300, 0}}), 0, 0, 0, 0, 0, 0, 0, 1);
        AcGiTextStyle stil;
        stil.setTextSize(c.size);
        ASSERT_EQ(1, s.Layout(nullptr, 120, 1, &stil, eLength_mm, 0, 0, 0, 1, 0, 0));
        EXPECT_EQ(1, s.GetScale());
        EXPECT_EQ(120, s.GetLayoutWidth());
        EXPECT_EQ(120, s.GetWidth());
        EXPECT_DOUBLE_EQ(c.height, s.GetTextHeight()) << c.size;
        // The bounded size is written back into the caller's style. A style used again for a wider
        // table would start from the reduced size, which is why tests that compare two layouts
        // give each its own style.
        EXPECT_DOUBLE_EQ(c.height, stil.textSize());
        EXPECT_DOUBLE_EQ(0.2, gLabelGapRatio.load());
        EXPECT_NEAR(1.75 * std::fabs(c.height), s.GetRowHeight(), 1e-9);
    }
}

TEST_F(KarikiranaSipkaRasporedTest, NotLoadedOrEmptySketchesMeasureNothing)
{
    // No polyline has been set, so Layout returns 0 and the measures stay zero. Contrast the
    // loaded but empty sketches below, for which it returns 1.
    ClKarikiranaSipka nije;
    EXPECT_EQ(0, nije.Layout(&DC(-8), 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, 0, 0));
    EXPECT_EQ(0, nije.GetHeight());
    EXPECT_EQ(0, nije.GetWidth());
    EXPECT_EQ(4, nije.GetScale()) << "scale and units are set before the loaded test";

    // Loaded, but nothing to draw: no segments, an unknown type, a ring or spiral without data.
    CPraznaPoliLinija unknown(5), ring(ClGePolyline3d::typeKrug), spiral(ClGePolyline3d::typeSpirala);
    const ClGePolyline3d* prazne[] = {&unknown, &ring, &spiral};
    for (const ClGePolyline3d* p : prazne)
        for (int naUredjaju : {0, 1})
        {
            ClKarikiranaSipka s;
            s.SetPolyline(*p, 0, 0, 0, 0, 0, 0, 0, 1);
            AcGiTextStyle stil;
            // Bend marks are asked for in both calls, so the empty list of marks below comes from
            // there being nothing to mark and not from the option being off.
            ASSERT_EQ(1, naUredjaju ? s.Layout(&DC(-8), 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, 1, 0)
                                    : s.Layout(nullptr, 500, 1, &stil, eLength_mm, 0, 0, 0, 1, 1, 0));
            EXPECT_TRUE(s.IsLaidOut());
            EXPECT_EQ(0, s.GetHeight());
            EXPECT_EQ(0, s.GetWidth());
            EXPECT_EQ(0, s.GetFrame().length());
            EXPECT_EQ(0, s.GetTextLines().GetSize());
            EXPECT_EQ(0, s.GetMarks().GetSize());
        }
    ClKarikiranaSipka bez;
    bez.SetPolyline(ClGePolyline3d(), 0, 0, 0, 0, 0, 0, 0, 1);
    // Neither a device context nor a text style is given; an empty sketch is still accepted and
    // counts as laid out.
    EXPECT_EQ(1, bez.Layout(nullptr, 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, 0, 0));
    EXPECT_EQ(0, bez.GetHeight());
    EXPECT_EQ(0, bez.GetWidth());
}

// Decimals count in the shown unit: 3 of a metre or 1 of a centimetre both end at a millimetre,
// giving 1235. Metres are not rounded more coarsely than that even with no decimals, and no unit
// goes finer than 0.1 mm, so 5 decimals of a millimetre still give 1234.6. Yards, feet and inches
// use 10 mm whatever the decimals.
TEST_F(KarikiranaSipkaRasporedTest, ProjectionsRoundByUnitAndDecimals)
{
    // An oblique piece of projections 1234.56 and 500 mm: its x projection as shown.
    const struct
    {
        int unit;
        int decimals;
        double dx;
    } slucajevi[] = {
        {eLength_m, 0, 1235},    {eLength_m, 3, 1235},    {eLength_m, 4, 1234.6}, {eLength_cm, 0, 1230},
        {eLength_cm, 1, 1235},   {eLength_cm, 2, 1234.6}, {eLength_mm, 0, 1235},  {eLength_mm, 1, 1234.6},
        {eLength_mm, 5, 1234.6}, {eLength_yd, 0, 1230},   {eLength_ft, 3, 1230},  {eLength_in, 3, 1230},
    };
    for (const auto& c : slucajevi)
    {
        ClKarikiranaSipka s;
        s.SetPolyline(Linija({{0, 0, 0}, {1234.56, 500, 0}}), 0, 0, 0, 0, 0, 0, 0, 1);
        AcGiTextStyle stil;
        stil.setTextSize(40);
        ASSERT_EQ(1, s.Layout(nullptr, 2000, 1, &stil, c.unit, c.decimals, 0, 0, 1, 0, 0));
        // The piece must be oblique, and angle marking off, for the sketch to choose the class
        // that keeps projections.
        const auto* k = dynamic_cast<const CKosiSegment*>(s.GetSegment(0));
        ASSERT_TRUE(k) << c.unit << "/" << c.decimals;
        EXPECT_NEAR(c.dx, k->m_dProjX, 1e-9) << c.unit << "/" << c.decimals;
    }
}

// The step is in metres: 0.1 turns 1234.56 into 1200. A step of 0.025 does not give a multiple of
// 25 mm, which would be 1225, but falls to 10 mm and 1230. The three decimals passed to Layout
// have no part in it: with 0.001 the length is 1235 and not 1234.6.
TEST_F(KarikiranaSipkaRasporedTest, LengthsRoundToTheSegmentStep)
{
    const struct
    {
        double step;
        double length;
        double shown;
    } slucajevi[] = {{0.005, 1234.56, 1235}, {0.001, 1234.56, 1235}, {0.025, 1234.56, 1230},
                     {0.01, 1234.56, 1230},  {0.1, 1234.56, 1200},   {0.01, 1236.0, 1240}};
    for (const auto& c : slucajevi)
    {
        // Layout reads the process-wide setting, so the step has to be written before it runs.
        CFunkcionalnost::getW().m_Sipka.m_dDuzinaSeg = c.step;
        ClKarikiranaSipka s;
        s.SetPolyline(Linija({{0, 0, 0}, {c.length, 0, 0}}), 0, 0, 0, 0, 0, 0, 0, 1);
        ASSERT_EQ(1, s.Layout(nullptr, 2000, 1, nullptr, eLength_mm, 3, 0, 0, 1, 0, 0));
        ASSERT_TRUE(s.GetSegment(0));
        EXPECT_NEAR(c.shown, s.GetSegment(0)->m_dValue, 1e-6) << c.step;
    }

    // Drawing units of feet: eighths or twelfths of an inch, as the process shows them.
    JedinicaCrteza(eLength_ft, 0.3048);
    const int osmine = imperialnoZaokruzivanjeNaOsmine();
    {
        ClKarikiranaSipka s;
        s.SetPolyline(Linija({{0, 0, 0}, {1.03, 0, 0}}), 0, 0, 0, 0, 0, 0, 0, 1);
        ASSERT_EQ(1, s.Layout(nullptr, 2000, 1, nullptr, eLength_ft, 3, 0, 0, 1, 0, 0));
        ASSERT_TRUE(s.GetSegment(0));
        // 1.03 feet are 12.36 inches. In eighths that is 98.88, rounded to 99 or 12.375 inches; in
        // twelfths 148.32, rounded to 148 or 12.333. The first check wants a whole number of
        // parts, the second the nearest one, at most half a part away.
        const double parts = osmine ? 8 : 12;
        const double inches = s.GetSegment(0)->m_dValue * 12;
        EXPECT_NEAR(std::round(inches * parts) / parts, inches, 1e-6) << osmine;
        EXPECT_NEAR(12.36, inches, 0.5 / parts + 1e-9);
    }
}

TEST_F(KarikiranaSipkaRasporedTest, ArcRadiusIsTheInnerBendRadius)
{
    const struct
    {
        double axis;
        double bar;
        double shown;
    } slucajevi[] = {{100, 12, 94}, {100, 0, 100}, {5, 12, 5}, {6.4, 12, 0}, {100.6, 12, 95}};
    for (const auto& c : slucajevi)
    {
        ClKarikiranaSipka s;
        ClGePolyline3d p;
        // A quarter circle from the x axis to the y axis; its chord runs at 45 degrees.
        p.AppendSegment(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0),
                                      c.axis, 0, std::numbers::pi / 2));
        s.SetPolyline(p, 0, 0, 0, 0, 0, 0, 0, 1);
        // Set after the polyline and before the layout, which takes half of it off the radius.
        KarikiranaSipkaUvid(s).BarDiameter() = c.bar;
        ASSERT_EQ(1, s.Layout(nullptr, 2000, 1, nullptr, eLength_mm, 0, 0, 0, 1, 0, 0));
        const CSegmentBase* seg = s.GetSegment(0);
        // Both arc classes keep a radius of their own, so either is accepted. The -1 makes a
        // segment of another class fail the comparison instead of dereferencing a null pointer.
        const double r =
            dynamic_cast<const CKosiArcSegment*>(seg) ? dynamic_cast<const CKosiArcSegment*>(seg)->m_dRadius
            : dynamic_cast<const CArcSegment*>(seg)   ? dynamic_cast<const CArcSegment*>(seg)->m_dRadius
                                                      : -1;
        EXPECT_NEAR(c.shown, r, 1e-9) << c.axis << " on " << c.bar;
    }
}

TEST_F(KarikiranaSipkaRasporedTest, SegmentClassFollowsTheShape)
{
    const double pi = std::numbers::pi;
    // Half a circle starting from the reference vector: from (0, -500) to (0, 500), so the chord
    // is parallel to y.
    const AcGeCircArc3d vertikalni(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, -1, 0), 500,
                                   0, pi);
    // The same half circle with its start turned by 30 degrees: from (250, -433) to (-250, 433),
    // so the chord is parallel to neither axis.
    const AcGeCircArc3d okrenut(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1),
                                AcGeVector3d(std::sin(pi / 6), -std::cos(pi / 6), 0), 500, 0, pi);
    // Hooks take the first slots and the pieces of the bar follow, so a straight bar with two
    // hooks has its piece in slot 2. A piece 3 mm off over 500 still counts as straight and one 20
    // mm off is oblique. With angle marking every piece here becomes polar, whether axis-parallel
    // or not, while hooks stay hooks.
    const struct
    {
        const char* naziv;
        ClGePolyline3d poli;
        int kuke;
        int polarno;
        int jedinica;
        std::vector<std::string> vrste;
    } slucajevi[] = {
        {"straight bar with hooks",
         Linija({{0, 0, 0}, {1000, 0, 0}}),
         1,
         0,
         eLength_mm,
         {"hook", "hook", "straight"}},
        {"hooks with angle marking",
         Linija({{0, 0, 0}, {1000, 0, 0}}),
         1,
         1,
         eLength_mm,
         {"hook", "hook", "polar"}},
        {"L", Linija({{0, 0, 0}, {1000, 0, 0}, {1000, 400, 0}}), 0, 0, eLength_mm, {"straight", "straight"}},
        {"L marked", Linija({{0, 0, 0}, {1000, 0, 0}, {1000, 400, 0}}), 0, 1, eLength_mm, {"polar", "polar"}},
        {"oblique", Linija({{0, 0, 0}, {800, 600, 0}}), 0, 0, eLength_mm, {"oblique"}},
        {"oblique marked", Linija({{0, 0, 0}, {800, 600, 0}}), 0, 1, eLength_mm, {"polar"}},
        {"3 mm off, mm",
         Linija({{0, 0, 0}, {1000, 0, 0}, {1003, 500, 0}}),
         0,
         0,
         eLength_mm,
         {"straight", "straight"}},
        {"3 mm off, cm",
         Linija({{0, 0, 0}, {1000, 0, 0}, {1003, 500, 0}}),
         0,
         1,
         eLength_cm,
         {"polar", "polar"}},
        {"20 mm off",
         Linija({{0, 0, 0}, {1000, 0, 0}, {1020, 500, 0}}),
         0,
         0,
         eLength_mm,
         {"straight", "oblique"}},
        {"vertical chord", ClGePolyline3d(), 0, 0, eLength_mm, {"arc"}},
        {"turned chord", ClGePolyline3d(), 0, 0, eLength_mm, {"oblique arc"}},
    };
    int i = 0;
    for (const auto& c0 : slucajevi)
    {
        // A copy, because the table is const and the two arc rows get their geometry below.
        auto c = c0;
        // Rows 9 and 10 are found by their position in the table. A row inserted above them would
        // give the arcs to the wrong cases.
        if (i == 9) c.poli.AppendSegment(vertikalni);
        if (i == 10) c.poli.AppendSegment(okrenut);
        ++i;
        ClKarikiranaSipka s;
        // One number switches both hooks. The hook angle and length are passed for the rows
        // without hooks too, where the expected classes show that no hook comes of them.
        s.SetPolyline(c.poli, c.kuke, c.kuke, 0, 0, 135 * std::numbers::pi / 180, 120, 0, 1);
        ASSERT_EQ(1, s.Layout(nullptr, 2000, 1, nullptr, c.jedinica, 0, 0, 0, 1, 0, c.polarno)) << c.naziv;
        EXPECT_EQ(c.vrste, Vrste(s)) << c.naziv;
        if (c.kuke)
        {
            EXPECT_TRUE(s.GetSegment(0)->m_nFlags & CSegmentBase::sfHook);
            // The bar has a single piece between its hooks, so that piece is both the first after
            // one and the last before the other.
            EXPECT_TRUE(s.GetSegment(2)->m_nFlags & CSegmentBase::sfFirstAfterHook);
            EXPECT_TRUE(s.GetSegment(2)->m_nFlags & CSegmentBase::sfLastBeforeHook);
        }
    }
}

// The angle kept is the one enclosed by the two pieces, not the change of direction: going on at
// 45 degrees gives 135. It is rounded to whole degrees, so the corner 3 mm off over 500, about
// 90.3 degrees, is kept as exactly 90. Zero means that no angle is shown, and the width of its
// text is then zero too.
TEST_F(KarikiranaSipkaRasporedTest, PolarAnglesShowTheTurn)
{
    // Second piece's turning angle as a polar segment keeps it.
    const struct
    {
        const char* naziv;
        AcGePoint3d pocetak, lom, kraj;
        int jedinica;
        double ugao;
    } slucajevi[] = {
        {"right angle, axis-parallel: not shown", {0, 0, 0}, {1000, 0, 0}, {1000, 400, 0}, eLength_mm, 0},
        {"3 mm off at 90: shown", {0, 0, 0}, {1000, 0, 0}, {1003, 500, 0}, eLength_mm, 90},
        {"3 mm off at 135: not shown", {0, 0, 0}, {1000, 1000, 0}, {2000, 1003, 0}, eLength_mm, 0},
        {"oblique at 135: shown", {0, 0, 0}, {1000, 0, 0}, {1400, 400, 0}, eLength_mm, 135},
        {"3 mm off in cm: axis-parallel at 90, not shown",
         {0, 0, 0},
         {1000, 0, 0},
         {1003, 500, 0},
         eLength_cm,
         0},
    };
    for (const auto& c : slucajevi)
    {
        ClKarikiranaSipka s;
        s.SetPolyline(Linija({c.pocetak, c.lom, c.kraj}), 0, 0, 0, 0, 0, 0, 0, 1);
        ASSERT_EQ(1, s.Layout(nullptr, 2000, 1, nullptr, c.jedinica, 0, 0, 0, 1, 0, 1)) << c.naziv;
        const auto* p = dynamic_cast<const CPolarSegment*>(s.GetSegment(1));
        ASSERT_TRUE(p) << c.naziv << ": " << Vrsta(s.GetSegment(1));
        EXPECT_EQ(c.ugao, p->m_dAngleDeg) << c.naziv;
        EXPECT_EQ(c.ugao == 0, p->m_dAngleTextWidth == 0) << c.naziv;
        // The second piece also keeps the raster lines of the piece before it, since an angle
        // needs both legs; an index of zero or more shows that they were filled in.
        EXPECT_GE(p->m_nPrevStartX, 0) << "the previous piece's indices";
        EXPECT_GE(p->m_nPrevEndY, 0);
    }
}

TEST_F(KarikiranaSipkaRasporedTest, RadialFlagsAndLetters)
{
    // A flat arc (sagitta 0.1 of the chord) and a deep one (0.5).
    const AcGeCircArc3d flat(AcGePoint3d(0, 0, 0), AcGePoint3d(500, 100, 0), AcGePoint3d(1000, 0, 0));
    // Begins where the flat arc ends, at (1000, 0), so the two form one continuous bar, and bulges
    // to the other side.
    const AcGeCircArc3d deep(AcGePoint3d(1000, 0, 0), AcGePoint3d(1500, -500, 0), AcGePoint3d(2000, 0, 0));
    ClGePolyline3d jedan, dva;
    jedan.AppendSegment(flat);
    dva.AppendSegment(flat);
    dva.AppendSegment(deep);
    // With the radial option on, both arcs get the flag. With it off, the flat arc has no flag
    // while it is alone but gets one when the deep arc follows, and the deep one stays without.
    const struct
    {
        const ClGePolyline3d* poli;
        int radijalno;
        std::vector<int> zastavice;
    } slucajevi[] = {{&jedan, 0, {0}}, {&jedan, 1, {1}}, {&dva, 0, {1, 0}}, {&dva, 1, {1, 1}}};
    for (const auto& c : slucajevi)
    {
        ClKarikiranaSipka s;
        s.SetPolyline(*c.poli, 0, 0, 0, 0, 0, 0, 0, 1);
        ASSERT_EQ(1, s.Layout(nullptr, 4000, 1, nullptr, eLength_mm, 0, 0, 0, c.radijalno, 0, 0));
        for (size_t j = 0; j < c.zastavice.size(); ++j)
        {
            const auto* a = dynamic_cast<const CArcSegment*>(s.GetSegment((int)j));
            ASSERT_TRUE(a) << Vrsta(s.GetSegment((int)j));
            EXPECT_EQ(c.zastavice[j], a->m_bRadius) << c.radijalno << " arc " << j;
        }
    }

    // A varying arc turned off the axes keeps the arc class with its letter and ratios.
    ClGePolyline3d kosi;
    // The chord goes from (0, 0) to (1000, 600). A turned chord without a law gives the oblique
    // arc class, so it is the law that decides the class here.
    kosi.AppendSegment(
        AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(400, 500, 0), AcGePoint3d(1000, 600, 0)));
    CArray<SZakonPromene> zakoni;
    // One law for the one segment, from 100 to 200 in steps of 10. The segment then shows a
    // letter, index 0, in place of a fixed value.
    zakoni.Add(SZakonPromene(100, 200, 10));
    ClKarikiranaSipka s;
    s.SetPolylineWithLaws(kosi, zakoni, 0, 0, 0, 0, 0, 0, 0, 1);
    ASSERT_EQ(1, s.Layout(nullptr, 2000, 1, nullptr, eLength_mm, 0, 0, 0, 1, 0, 0));
    const auto* a = dynamic_cast<const CArcSegment*>(s.GetSegment(0));
    ASSERT_TRUE(a) << Vrsta(s.GetSegment(0));
    EXPECT_EQ(1, a->m_bLetter);
    EXPECT_EQ(0, a->m_nLetter);
    // A value between 0 and 1 tells a ratio from a sagitta left in millimetres.
    EXPECT_GT(a->m_dSagitta, 0);
    EXPECT_LT(a->m_dSagitta, 1) << "sagitta over chord";
}

TEST_F(KarikiranaSipkaRasporedTest, RingAndSpiralHaveOneSegment)
{
    ClGePolyline3d krug;
    // The second point lies on the ring, 300 from the centre, hence the diameter of 600 expected
    // below.
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), 100, AcGeVector3d(0, 0, 1)));
    ClKarikiranaSipka k;
    k.SetPolyline(krug, 0, 0, 0, 0, 0, 0, 0, 1);
    ASSERT_EQ(1, k.Layout(&DC(-8), 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, 0, 0));
    const auto* ring = dynamic_cast<const CKrugSegment*>(k.GetSegment(0));
    ASSERT_TRUE(ring);
    EXPECT_EQ("ring", Vrsta(ring));
    EXPECT_EQ(600, ring->m_dDiameter);
    // Top and bottom of the ring: one x line, two y lines.
    EXPECT_EQ(ring->m_nStartX, ring->m_nEndX);
    EXPECT_NE(ring->m_nStartY, ring->m_nEndY);
    EXPECT_GT(k.GetHeight(), 0);

    ClGePolyline3d spirala;
    // 150 is the radius and 100 the pitch: the segment shows them as diameter 300 and pitch 100.
    ASSERT_EQ(1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 150, 100,
                                    AcGeVector3d(0, 0, 1)));
    ClKarikiranaSipka sp;
    sp.SetPolyline(spirala, 0, 0, 0, 0, 0, 0, 0, 1);
    ASSERT_EQ(1, sp.Layout(&DC(-8), 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, 0, 0));
    ASSERT_EQ(1, sp.GetSegmentSlotCount());
    const auto* s = dynamic_cast<const CSpiralaSegment*>(sp.GetSegment(0));
    ASSERT_TRUE(s);
    EXPECT_EQ(300, s->m_dDiameter);
    EXPECT_EQ(100, s->m_dPitch);
    // The 200 x 40 box: two lines each way.
    EXPECT_EQ(2, sp.GetRaster().m_xs.GetSize());
    EXPECT_EQ(2, sp.GetRaster().m_ys.GetSize());
}

class KarikiranaSipkaMestaTest : public KarikiranaSipkaRasporedTest
{
protected:
    // Sketch of the given segments on a raster of x lines 0, 100 and y lines 0, 100.
    void Postavi(std::vector<CKutijaSegment*> segmenti)
    {
        // One point more than there are segments, so the sketch gets exactly one slot for each.
        // With no segments a single point is left and the sketch has no slots.
        ClGePolyline3d p;
        p.AppendPoint(AcGePoint3d(0, 0, 0));
        for (size_t i = 0; i < segmenti.size(); ++i)
            p.AppendPoint(AcGePoint3d(100.0 * (i + 1), 0, 0));
        m_s.SetPolyline(p, 0, 0, 0, 0, 0, 0, 0, 1);
        // Four x lines let three pieces stand in a row, between indices 0 and 1, 1 and 2, and 2
        // and 3.
        m_uvid.Lines({0, 100, 200, 300}, {0, 100});
        // The extents of the pieces, then the layout width and the text height. The labels in the
        // placing tests stand at 500 and beyond, well clear of these extents.
        m_uvid.Box(300, 100, 2000, 20);
        // The segments come from new and are handed to the sketch; the tests delete none and read
        // them only while m_s lives.
        for (size_t i = 0; i < segmenti.size(); ++i)
            m_uvid.Put((int)i, segmenti[i], i == 0 ? CSegmentBase::sfFirst : 0);
    }
    ClKarikiranaSipka m_s;
    // Declared after m_s because members are initialised in order of declaration and this one is
    // bound to the sketch.
    KarikiranaSipkaUvid m_uvid{m_s};
};

TEST_F(KarikiranaSipkaMestaTest, CrossingLabelsMoveTheLaterSlotFirst)
{
    // Squares of side 10: A covers 500 to 510 and B 505 to 515, so they cross. C and D are far
    // from both and from each other.
    const AcGePoint3d A(500, 500, 0), B(505, 505, 0), C(900, 900, 0), D(700, 700, 0);
    const struct
    {
        const char* naziv;
        std::vector<AcGePoint3d> prvi, drugi;
        int rezultat;
        int mesto0, mesto1;
    } slucajevi[] = {
        {"the later moves to its free place", {A, C}, {B, D}, 1, 0, 1},
        {"only the earlier can move", {A, C}, {B}, 1, 1, 0},
        {"the later's third place", {A}, {B, B, D}, 1, 0, 2},
        {"apart at once", {A}, {C}, 1, 0, 0},
        {"no way apart: the first best is kept", {A, A}, {B, B}, 0, 0, 0},
    };
    // When the later label has nowhere else to go, as with {B} alone, the earlier one moves to C.
    // With {A, A} and {B, B} all four combinations cross equally: the result is 0 and both labels
    // are left at their first place, not at the last one tried.
    for (const auto& c : slucajevi)
    {
        auto* a = new CKutijaSegment(0, 0, 1, 0, c.prvi);
        auto* b = new CKutijaSegment(1, 0, 2, 0, c.drugi);
        Postavi({a, b});
        EXPECT_EQ(c.rezultat, m_s.ChooseLabelPlaces()) << c.naziv;
        EXPECT_EQ(c.mesto0, a->m_nPlace) << c.naziv;
        EXPECT_EQ(c.mesto1, b->m_nPlace) << c.naziv;
    }
}

TEST_F(KarikiranaSipkaMestaTest, SearchStopsAfterEightPassesPerSlot)
{
    // Three labels all on one spot with many places: never apart.
    const std::vector<AcGePoint3d> isto(50, AcGePoint3d(500, 500, 0));
    // Each label has 50 places, more than the 24 passes allowed, so the search ends on its pass
    // limit and not for want of places.
    auto* a = new CKutijaSegment(0, 0, 1, 0, isto);
    auto* b = new CKutijaSegment(1, 0, 2, 0, isto);
    auto* c = new CKutijaSegment(2, 0, 3, 0, isto);
    Postavi({a, b, c});
    EXPECT_EQ(0, m_s.ChooseLabelPlaces());
    // The last label moves in every pass; its outline is made at the start and after every move
    // but the one of the last pass: 8 * 3 passes at most. The others keep their first outline.
    EXPECT_EQ(8 * 3, c->m_outlines);
    // The first label never moves, so the outline made at the start is the only one it needs.
    EXPECT_EQ(1, a->m_outlines);

    // No slots at all: done in the first pass.
    ClKarikiranaSipka prazna;
    prazna.SetPolyline(ClGePolyline3d(), 0, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(1, prazna.ChooseLabelPlaces());
}

// At most two marks survive, the hook bend first even when the other one is nearer. The marks are
// 8 wide: those at 1000 and 1005 cross, so the hook bend at 3000 wins although it is farther off.
// Once the one at 1000 is dropped, the corner at 1005 is kept. Two marks of kind 2 compete for the
// single place of the others, and the nearer wins.
TEST_F(KarikiranaSipkaMestaTest, MarksKeepTheBestHookBendThenTheBestOther)
{
    const AcGeVector3d gore(0, 10, 0);
    auto oznaka = [&](double x, double y, int vrsta)
    {
        // Marks made by hand have no measured text, so the size is set here; without it there
        // would be no known extent to test for crossings.
        CObelezavanjeOblikovanja m(AcGePoint3d(x, y, 0), gore, L"24", vrsta);
        m.SetTextSize(AcGePoint3d(8, 4, 0));
        return m;
    };
    const int H = CObelezavanjeOblikovanja::kindHookBend, K = CObelezavanjeOblikovanja::kindCorner,
              E = CObelezavanjeOblikovanja::kindBothEqual;
    const struct
    {
        const char* naziv;
        std::vector<CObelezavanjeOblikovanja> oznake;
        std::vector<double> xs; // anchors kept, in order
    } slucajevi[] = {
        {"one of each kind", {oznaka(1000, 0, K), oznaka(2000, 0, H)}, {2000, 1000}},
        {"equal scores: the smaller clearance",
         {oznaka(5000, 0, H), oznaka(1000, 0, H), oznaka(1030, 0, K)},
         {1000, 1030}},
        {"a crossing loses", {oznaka(1000, 0, H), oznaka(1005, 0, K), oznaka(3000, 0, H)}, {3000, 1005}},
        {"kind 2 counts as other", {oznaka(1000, 0, E), oznaka(4000, 0, E)}, {1000}},
        {"none", {}, {}},
    };
    for (const auto& c : slucajevi)
    {
        // A sketch without segments: just the marks and the box from Postavi take part. The sketch
        // is shared by all the cases, so the marks of the one before are cleared next.
        Postavi({});
        m_uvid.Marks().RemoveAll();
        for (const auto& m : c.oznake)
            m_uvid.Marks().Add(m);
        m_s.SelectBendDiameterMarks();
        std::vector<double> xs;
        for (int i = 0; i < m_s.GetMarks().GetSize(); ++i)
            xs.push_back(m_s.GetMarks()[i].m_point.x);
        EXPECT_EQ(c.xs, xs) << c.naziv;
    }
}

// Different diameters give two marks, one for the hooks and one for the corner. Equal ones give a
// single mark for both, and 0.10005 against 0.1 counts as equal.
TEST_F(KarikiranaSipkaRasporedTest, BendMarksOfHooksAndCorners)
{
    const struct
    {
        double corner, hook;
        std::vector<int> kinds;
    } slucajevi[] = {
        {0.24, 0.1, {CObelezavanjeOblikovanja::kindHookBend, CObelezavanjeOblikovanja::kindCorner}},
        {0.1, 0.1, {CObelezavanjeOblikovanja::kindBothEqual}},
        {0.10005, 0.1, {CObelezavanjeOblikovanja::kindBothEqual}}};
    for (const auto& c : slucajevi)
        for (int oznaci : {1, 0})
        {
            ClKarikiranaSipka s;
            s.SetPolyline(Linija({{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}}), 1, 1, 0, 0,
                          135 * std::numbers::pi / 180, 150, 0, 1);
            KarikiranaSipkaUvid u(s);
            // Both diameters are set after loading and before Layout, which builds the marks from
            // them.
            u.BendDiameter() = c.corner;
            u.HookBendDiameter() = c.hook;
            ASSERT_EQ(1, s.Layout(&DC(-8), 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, oznaci, 0));
            std::vector<int> kinds;
            for (int i = 0; i < s.GetMarks().GetSize(); ++i)
                kinds.push_back(s.GetMarks()[i].GetKind());
            EXPECT_EQ(oznaci ? c.kinds : std::vector<int>{}, kinds) << c.corner << " / " << c.hook;
            for (int i = 0; i < s.GetMarks().GetSize(); ++i)
                EXPECT_GE(s.GetMarks()[i].m_textHeight, 1);
        }
}

// The margins are 0.55 h above and below and 1.1 h at the sides. With h = 20 and the label
// reaching (110, 10), the bare frame runs from -11 to 21 in y. A mark raises the top by another
// 22, to 43. A text line lowers the bottom by 26, to -37. The line "!" counts as a fifth of a
// line, so the last case takes 2.2 lines: -57.2 - 11 = -68.2.
TEST_F(KarikiranaSipkaMestaTest, FrameMarginsAndTextBlock)
{
    // One label square at (100, 0) .. (110, 10) beside a piece from (0, 0) to (100, 0); h 20.
    const double h = 20;
    const struct
    {
        std::vector<std::wstring> linije;
        int oznaka;
        double dno, vrh;
    } slucajevi[] = {
        {{}, 0, -0.55 * h, 10 + 0.55 * h},
        {{}, 1, -0.55 * h, 10 + 1.1 * h + 0.55 * h},
        {{L"a = 1"}, 0, -1.3 * h - 0.55 * h, 10 + 0.55 * h},
        {{L"a = 1", L"b = 2", L"c = 3"}, 0, -1.3 * h * 3 - 0.55 * h, 10 + 0.55 * h},
        {{L"a = 1", L"!", L"c = 3"}, 0, -1.3 * h * (1 + 2 - 0.8) - 0.55 * h, 10 + 0.55 * h},
    };
    for (const auto& c : slucajevi)
    {
        auto* a = new CKutijaSegment(0, 0, 1, 0, {AcGePoint3d(100, 0, 0)});
        Postavi({a});
        m_uvid.Box(300, 100, 2000, h);
        // Fixed here so that the expected margins don't depend on what the process holds; TearDown
        // puts the old ratio back.
        gLabelGapRatio.store(0.1);
        m_uvid.TextLines().RemoveAll();
        for (const auto& l : c.linije)
            m_uvid.TextLines().Add(l.c_str());
        m_uvid.Marks().RemoveAll();
        if (c.oznaka)
            m_uvid.Marks().Add(
                CObelezavanjeOblikovanja(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0), L"1", 0));
        m_s.ComputeFrame();
        const AcGeLineSeg3d f = m_s.GetFrame();
        EXPECT_NEAR(c.dno, f.startPoint().y, 1e-9) << c.linije.size();
        EXPECT_NEAR(c.vrh, f.endPoint().y, 1e-9) << c.linije.size();
        // 2000 less both side margins: 1956. The block is centred under the 110 wide sketch, so it
        // starts at -(1956 - 110) / 2 = -923. Once there is a line of text the frame is as wide as
        // the whole layout.
        const double blok = 2000 - 2.2 * h;
        if (c.linije.empty())
        {
            EXPECT_NEAR(-1.1 * h, f.startPoint().x, 1e-9);
            EXPECT_NEAR(110 + 1.1 * h, f.endPoint().x, 1e-9);
        }
        else
            EXPECT_NEAR(blok + 2.2 * h, f.endPoint().x - f.startPoint().x, 1e-9) << "the block's width";
        // The origin is worked out even when there are no lines to write.
        EXPECT_NEAR(-(blok - 110) / 2, m_s.GetTextOrigin().x, 1e-9);
        EXPECT_NEAR(-1.3 * h, m_s.GetTextOrigin().y, 1e-9);
    }
}

// The text height is bounded by the width, so a width of 0.005 leaves at most 0.00025. At that
// size the text lines are dropped, but the sketch itself still has a height.
TEST_F(KarikiranaSipkaRasporedTest, TinyTextPlacesNoLabelsAndNoLines)
{
    // One law for each leg: the first varies from 100 to 200 by 10, the second is fixed at 400.
    CArray<SZakonPromene> zakoni;
    zakoni.Add(SZakonPromene(100, 200, 10));
    zakoni.Add(SZakonPromene(400.0));
    for (double sirina : {2000.0, 0.005})
    {
        ClKarikiranaSipka s;
        s.SetPolylineWithLaws(Linija({{0, 0, 0}, {1000, 0, 0}, {1000, 400, 0}}), zakoni, 0, 0, 0, 0, 0, 0, 0,
                              1);
        AcGiTextStyle stil;
        stil.setTextSize(10);
        ASSERT_EQ(1, s.Layout(nullptr, sirina, 1, &stil, eLength_mm, 0, 0, 0, 1, 0, 0));
        EXPECT_EQ(sirina > 1, s.GetTextLines().GetSize() > 0) << sirina;
        EXPECT_GT(s.GetHeight(), 0);
    }
}

TEST_F(KarikiranaSipkaRasporedTest, TextLinesAreAtLeastTwentyCharactersLong)
{
    // A long list under a sketch whose font is three times as wide: the layout would allow
    // fewer than 20 characters a line.
    SZakonPromene lista;
    // A list of separate lengths instead of a range with a step. The values are uneven at the
    // start, which keeps the text long.
    lista.m_nTip = 1;
    for (double v : {-8.0, 1001.0, 1003.0, 1002.0, 1010.0, 1020.0, 1030.0, 1040.0, 1050.0})
        lista.m_arrDuzineSeg.Add(SDuzinaSeg(v, 0, 0));
    CArray<SZakonPromene> zakoni;
    zakoni.Add(lista);
    zakoni.Add(SZakonPromene(400.0));
    for (double faktor : {3.0, 1.0})
    {
        ClKarikiranaSipka s;
        s.SetPolylineWithLaws(Linija({{0, 0, 0}, {1000, 0, 0}, {1000, 400, 0}}), zakoni, 0, 0, 0, 0, 0, 0, 0,
                              1);
        ASSERT_EQ(1, s.Layout(&DC(-20), 200, faktor, nullptr, eLength_mm, 0, 0, 0, 1, 0, 0));
        std::vector<std::wstring> linije, sa20;
        for (int i = 0; i < s.GetTextLines().GetSize(); ++i)
            linije.emplace_back(s.GetTextLines()[i].GetString());
        // Replaces the lines of the laid-out sketch, so those from Layout are copied out first.
        // With factor 3 both sets agree, showing that the minimum was used; with factor 1 there is
        // room for more than 20 characters and they differ.
        s.BuildTextLines(nullptr, ClKarikiranaSipka::CTabelaZakona(zakoni), 20, nullptr);
        for (int i = 0; i < s.GetTextLines().GetSize(); ++i)
            sa20.emplace_back(s.GetTextLines()[i].GetString());
        // If the list fitted on one line, the comparison below would say nothing about the limit.
        ASSERT_GT(sa20.size(), 1u) << "the list wraps at 20";
        EXPECT_EQ(faktor > 1, linije == sa20) << faktor;
    }
}

// The copy must own its segments and its raster. The bar has hooks at both ends, an oblique piece
// and bend marks, so several segment classes go through the copying.
TEST_F(KarikiranaSipkaRasporedTest, ACopyLaysOutAloneAfterTheSourceIsGone)
{
    auto izvor = std::make_unique<ClKarikiranaSipka>();
    izvor->SetPolyline(Linija({{0, 0, 0}, {1000, 0, 0}, {1500, 400, 0}, {1500, 900, 0}}), 1, 1, 0, 0,
                       135 * std::numbers::pi / 180, 150, 0, 1);
    ASSERT_EQ(1, izvor->Layout(&DC(-8), 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, 1, 0));
    const double visina = izvor->GetHeight(), sirina = izvor->GetWidth();
    ClKarikiranaSipka kopija(*izvor);
    for (int i = 0; i < kopija.GetSegmentSlotCount(); ++i)
    {
        ASSERT_TRUE(kopija.GetSegment(i));
        EXPECT_NE(izvor->GetSegment(i), kopija.GetSegment(i));
        // Segments read positions through this pointer. One still aimed at the source's raster
        // would dangle after the reset below.
        EXPECT_EQ(&kopija.GetRaster(), kopija.GetSegment(i)->m_pRaster);
    }
    izvor.reset();
    EXPECT_DOUBLE_EQ(visina, kopija.GetHeight());
    // A new layout works on the copied polyline and hook data, with the source already destroyed.
    ASSERT_EQ(1, kopija.Layout(&DC(-8), 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, 1, 0));
    EXPECT_DOUBLE_EQ(visina, kopija.GetHeight());
    EXPECT_DOUBLE_EQ(sirina, kopija.GetWidth());
}

TEST_F(KarikiranaSipkaRasporedTest, LayingOutAgainGivesTheSameSketch)
{
    ClKarikiranaSipka s;
    ElSaStilom(s, 1);
    const double h = s.GetHeight();
    const std::vector<std::string> v = Vrste(s);
    // A new style with the original 40, because the first layout may write a bounded size into the
    // style it was given.
    AcGiTextStyle stil;
    stil.setTextSize(40);
    ASSERT_EQ(1, s.Layout(nullptr, 2000, 1, &stil, eLength_mm, 0, 0, 0, 1, 0, 1));
    EXPECT_DOUBLE_EQ(h, s.GetHeight());
    EXPECT_EQ(v, Vrste(s));
}
// The document's current formwork; a null id without a document.
CId TekucaOplata()
{
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return CId();
    // Declared after the manager, so the document is released before the manager goes.
    const TOtvoreno<const CDokument> d(mgr, id);
    return d ? d->GetTekucaOplata() : CId();
}

// A position of B500B, diameter 12, four pieces, of the bar through the points, created in the
// formwork; a null id when the plan refuses it.
CId NovaPozicija(CId oplata, const std::vector<CTacka>& tacke)
{
    // Joins each point to the one before it; fewer than two points leave the polyline empty.
    CPoliLinija3d poli;
    for (size_t i = 1; i < tacke.size(); ++i)
        poli.DodajSegment(CDuz(tacke[i - 1], tacke[i]), TPL_KRAJ, 0, CToler::gDefltTol);
    auto p = std::make_unique<CPozicijaSipke>();
    CGeometrijaSipke g;
    g.SetPoliLinija3d(poli, CToler::gDefltTol);
    // The points passed in lie in the xy plane, so z is the normal of the bar's plane.
    g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
    p->SetGeometrijuSipke(g);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"12");
    p->SetDeltaKomada(4);
    CPlanKreiranja plan;
    // The plan takes over the position, and p is empty from here on. The position gets its id from
    // Primeni.
    plan.DodajPoziciju(oplata, std::move(p));
    CBaseManager mgr;
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    // Both are tested, since the first element may be read only if the plan was applied and
    // created something.
    return r && !r.pozicije.empty() ? r.pozicije[0] : CId();
}

// The sketch of a position beside its bending-machine record: the leg labels add up to the
// record's length and each shown turn is the record's bend angle.
TEST_F(KarikiranaSipkaRasporedTest, LabelsAgreeWithTheBendingRecord)
{
    // Replaces the millimetres of SetUp with centimetres: 120 in the table is a leg of 1200 mm,
    // and the record gives lengths in millimetres.
    PostaviRazmeru(50, 0.01);
    const struct
    {
        const char* naziv;
        std::vector<CTacka> tacke;
    } slucajevi[] = {
        {"L", {CTacka(0, 0, 0), CTacka(120, 0, 0), CTacka(120, 45, 0)}},
        {"Z at 135", {CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(150, 50, 0), CTacka(260, 50, 0)}},
        {"U", {CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(250, 0, 0), CTacka(250, 30, 0)}},
        {"odd lengths", {CTacka(0, 0, 0), CTacka(123.456, 0, 0), CTacka(123.456, 78.9, 0)}},
    };
    const CId oplata = TekucaOplata();
    ASSERT_FALSE(oplata.IsNull());
    for (const auto& c : slucajevi)
    {
        const CId id = NovaPozicija(oplata, c.tacke);
        ASSERT_FALSE(id.IsNull()) << c.naziv;

        CString zapis;
        {
            // The inner block closes the position again before the sketch opens it by its id.
            CBaseManager m;
            const TOtvoreno<const APozicijaSipke> pp(m, id);
            ASSERT_TRUE(pp);
            OCArray<CGeometrijaSipke> geometrije;
            geometrije.Add(pp->GetGeometrijuSipke());
            pp->DajIzlazZaBVBS(geometrije, 1, L"F1", zapis, CToler::gDefltTol);
        }
        const std::wstring rec(zapis);
        // The legs of the geometry block, to their corners as the sketch labels them.
        const size_t blok = rec.find(L"@G");
        // Lengths are summed from this point on, so a length field in an earlier part of the
        // record is not taken for a leg.
        ASSERT_NE(std::wstring::npos, blok) << rec;
        double l = 0;
        const std::wstring geometrija = rec.substr(blok);
        // The first leg follows the block's G directly, the later ones stand alone. A match uses
        // up its closing @, so two legs side by side would lose the second; the turn field between
        // them supplies the @ that the next match needs.
        const std::wregex noga(L"@[G]?l(\\d+)@");
        for (auto it = std::wsregex_iterator(geometrija.begin(), geometrija.end(), noga);
             it != std::wsregex_iterator(); ++it)
            l += std::stod((*it)[1].str());
        std::vector<double> uglovi;
        const std::wregex w(L"@w(-?\\d+)@");
        for (auto it = std::wsregex_iterator(rec.begin(), rec.end(), w); it != std::wsregex_iterator(); ++it)
            uglovi.push_back(std::fabs(std::stod((*it)[1].str())));

        ClKarikiranaSipka s;
        s.SetFromPosition(id);
        ASSERT_TRUE(s.IsLoaded()) << c.naziv;
        ASSERT_EQ(1, s.Layout(&DC(-8), 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, 0, 1)) << c.naziv;
        double zbir = 0;
        int nogu = 0;
        for (int i = 0; i < s.GetSegmentSlotCount(); ++i)
        {
            const CSegmentBase* seg = s.GetSegment(i);
            ASSERT_TRUE(seg);
            // A hook takes a slot but is no leg. These bars have none, so slot i is leg i and the
            // angles can be looked up by i - 1.
            if (seg->m_nFlags & CSegmentBase::sfHook) continue;
            // From drawing units through metres to millimetres: 120 becomes 1200.
            zbir += seg->m_dValue * 0.01 * 1000;
            ++nogu;
            const auto* polar = dynamic_cast<const CPolarSegment*>(seg);
            ASSERT_TRUE(polar) << c.naziv << " " << i;
            // The turn into piece i is the record's angle after leg i - 1.
            if (i > 0 && polar->m_dAngleDeg > 0 && (size_t)i <= uglovi.size())
            {
                EXPECT_NEAR(180 - polar->m_dAngleDeg, uglovi[i - 1], 1) << c.naziv << " " << i;
            }
        }
        // Each leg is rounded to the segment step of 10 mm.
        EXPECT_NEAR(l, zbir, 5.0 * nogu + 1) << c.naziv;
    }
}

// What a laid-out sketch shows: its pixels drawn into a cell of a white surface, its text lines,
// its size and the kind of each slot's segment.
struct SOtisak
{
    // Everything is taken at construction, so a print outlives later changes to its sketch and can
    // be compared with the sketch as laid out again.
    explicit SOtisak(const ClKarikiranaSipka& s)
        : visina(s.GetHeight()), sirina(s.GetWidth()), vrste(Vrste(s))
    {
        for (const AcGePoint3d& t : {s.GetFrame().startPoint(), s.GetFrame().endPoint()})
            okvir.insert(okvir.end(), {t.x, t.y, t.z});
        for (int i = 0; i < s.GetTextLines().GetSize(); ++i)
            linije.push_back(std::wstring(s.GetTextLines()[i].GetString()));
        CDC dc;
        dc.Attach(gfx::CreateSurfaceDC(400, 300));
        CBrush bela(RGB(255, 255, 255));
        const CRect sve(0, 0, 400, 300);
        // The background is painted first, so pixels the sketch doesn't touch are equal in all
        // prints.
        dc.FillRect(&sve, &bela);
        LOGFONTW lf{};
        lf.lfHeight = -12;
        wcscpy(lf.lfFaceName, L"Arial");
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* pre = dc.SelectObject(&font);
        s.DrawInRect(&dc, CRect(10, 10, 390, 290), RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 0, 0), 1, 1);
        // The font is destroyed before dc, being declared later, and must not be selected any more
        // by then.
        dc.SelectObject(pre);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                piksela.push_back(dc.GetPixel(x, y));
    }
    // Doubles are compared exactly on purpose: a shared layout has to be the same as one made
    // alone, not merely close to it.
    bool operator==(const SOtisak& o) const
    {
        return visina == o.visina && sirina == o.sirina && vrste == o.vrste && okvir == o.okvir &&
               linije == o.linije && piksela == o.piksela;
    }
    double visina, sirina;
    std::vector<std::string> vrste;
    std::vector<double> okvir;
    std::vector<std::wstring> linije;
    std::vector<COLORREF> piksela;
};

TEST_F(KarikiranaSipkaRasporedTest, EqualSketchesShareOneLayoutAndAChangedInputLaysOutItsOwn)
{
    const double ugao = 135 * std::numbers::pi / 180;
    // The defaults describe one bar with a hook at its end, and an input changes a single thing in
    // it. If two inputs differ from the base and yet share a layout, the changed field is being
    // ignored.
    struct SUlaz
    {
        const char* izmena;
        std::vector<AcGePoint3d> tacke{{0, 0, 0}, {1000, 0, 0}, {1500, 400, 0}, {1500, 900, 0}};
        int kukaP = 0, kukaK = 1, obrnutaK = 0;
        double ugaoKuke = 135 * std::numbers::pi / 180, duzinaKuke = 150, preklop = 0;
        std::vector<SZakonPromene> zakoni{};
        int ponavljanja = 1;
    };
    std::vector<SUlaz> ulazi(11);
    ulazi[0].izmena = "none";
    ulazi[1].izmena = "none, a second time";
    ulazi[2].izmena = "the last leg 10 mm longer";
    ulazi[2].tacke.back().y = 910;
    ulazi[3].izmena = "the last leg a millionth of a millimetre longer";
    // A difference this small must still count: the inputs are told apart by their exact values,
    // not by what the labels would round them to.
    ulazi[3].tacke.back().y = 900.000001;
    ulazi[4].izmena = "a hook at the start too";
    ulazi[4].kukaP = 1;
    ulazi[5].izmena = "the hooks turned the other way";
    ulazi[5].obrnutaK = 1;
    ulazi[6].izmena = "hooks at 90 degrees";
    // Two thirds of 135 degrees.
    ulazi[6].ugaoKuke = ugao * 2 / 3;
    ulazi[7].izmena = "hooks 200 long";
    ulazi[7].duzinaKuke = 200;
    ulazi[8].izmena = "a lap of 300";
    ulazi[8].preklop = 300;
    ulazi[9].izmena = "the first leg varies from 900 to 1000";
    ulazi[9].zakoni = {SZakonPromene(900, 1000, 50), SZakonPromene(640), SZakonPromene(500)};
    // One law for each of the three legs. The second leg goes 500 across and 400 up, about 640
    // long.
    ulazi[10].izmena = "the pattern repeated three times";
    ulazi[10].ponavljanja = 3;
    const auto ucitaj = [](ClKarikiranaSipka& s, const SUlaz& u)
    {
        ClGePolyline3d p;
        for (const AcGePoint3d& t : u.tacke)
            p.AppendPoint(t);
        CArray<SZakonPromene> zakoni;
        for (const SZakonPromene& z : u.zakoni)
            zakoni.Add(z);
        s.SetPolylineWithLaws(p, zakoni, u.kukaP, u.kukaK, 0, u.obrnutaK, u.ugaoKuke, u.duzinaKuke, u.preklop,
                              1);
        // Follows the loading, and is part of what makes two sketches equal, as the last input
        // shows.
        s.SetRepeatCount(u.ponavljanja);
    };

    // On a device context, as the report window lays them out, and with a text style, as the
    // table written into the drawing does; the first input comes again at the end.
    for (const bool naUredjaju : {true, false})
    {
        CDC& dc = DC(-8);
        // Two styles, since a layout writes the bounded size back: raspored keeps using stil, and
        // the sketches laid out alone use stilSam.
        AcGiTextStyle stil, stilSam;
        stil.setTextSize(40);
        stilSam.setTextSize(40);
        CDC* pDC = naUredjaju ? &dc : nullptr;
        // These arguments must match those of the separate Layout calls below, or the prints would
        // differ for a reason other than the sharing.
        CRasporedSkica raspored(pDC, naUredjaju ? 500 : 2000, 1, naUredjaju ? nullptr : &stil, eLength_mm, 0,
                                0, 0, 1, 1, 0);
        std::vector<ClKarikiranaSipka> skice(ulazi.size() + 1);
        for (size_t i = 0; i < skice.size(); ++i)
        {
            // The remainder gives the extra last sketch the first input again.
            ucitaj(skice[i], ulazi[i % ulazi.size()]);
            ASSERT_EQ(1, raspored.Layout(skice[i]));
        }
        // Twelve sketches from eleven inputs: the second input and the repeated first one reuse a
        // layout, so ten are made.
        EXPECT_EQ((int)ulazi.size() - 1, raspored.GetLayoutCount()) << "the equal inputs laid out once";
        for (size_t i = 0; i < skice.size(); ++i)
        {
            const SUlaz& u = ulazi[i % ulazi.size()];
            ClKarikiranaSipka sama;
            ucitaj(sama, u);
            ASSERT_EQ(1, sama.Layout(pDC, naUredjaju ? 500 : 2000, 1, naUredjaju ? nullptr : &stilSam,
                                     eLength_mm, 0, 0, 0, 1, 1, 0));
            // Two empty sketches would give equal prints, so the reference is checked to have
            // something in it.
            EXPECT_GT(sama.GetHeight(), 0) << u.izmena;
            EXPECT_TRUE(SOtisak(skice[i]) == SOtisak(sama))
                << u.izmena << (naUredjaju ? ", on a device" : "");
        }
        // A sketch laid out through it, by itself or taking another's layout, holds no place
        // records; laid out again by itself it makes them anew and draws the same.
        for (size_t i = 0; i < skice.size(); ++i)
            for (int k = 0; k < skice[i].GetSegmentSlotCount(); ++k)
            {
                if (const CSegmentBase* seg = skice[i].GetSegment(k))
                {
                    EXPECT_TRUE(seg->m_aPlaces.empty() && seg->m_aOrder.empty()) << i << ", slot " << k;
                }
            }
        // The one laid out first, the one that took its layout right after, and the one that took
        // it once all the others had been laid out.
        for (const size_t i : {size_t(0), size_t(1), skice.size() - 1})
        {
            // Taken before the new layout replaces what the sketch holds.
            const SOtisak vidjen(skice[i]);
            ASSERT_EQ(1, skice[i].Layout(pDC, naUredjaju ? 500 : 2000, 1, naUredjaju ? nullptr : &stilSam,
                                         eLength_mm, 0, 0, 0, 1, 1, 0));
            EXPECT_TRUE(SOtisak(skice[i]) == vidjen) << i << (naUredjaju ? ", on a device" : "");
        }
    }
}

// Two positions of one bar share the layout; each sketch stays its own position's.
TEST_F(KarikiranaSipkaRasporedTest, EqualPositionsShareOneLayoutAndKeepTheirPositions)
{
    const CId oplata = TekucaOplata();
    ASSERT_FALSE(oplata.IsNull());
    std::vector<CId> pozicije;
    for (const double noga : {45.0, 45.0, 50.0})
    {
        pozicije.push_back(NovaPozicija(oplata, {CTacka(0, 0, 0), CTacka(120, 0, 0), CTacka(120, noga, 0)}));
        ASSERT_FALSE(pozicije.back().IsNull());
    }
    // The context belongs to the fixture and DC replaces it when called again, so it must not be
    // called while raspored is in use.
    CRasporedSkica raspored(&DC(-8), 500, 1, nullptr, eLength_mm, 0, 0, 0, 1, 0, 1);
    std::vector<ClKarikiranaSipka> skice(pozicije.size());
    for (size_t i = 0; i < pozicije.size(); ++i)
    {
        skice[i].SetFromPosition(pozicije[i]);
        ASSERT_TRUE(skice[i].IsLoaded());
        ASSERT_EQ(1, raspored.Layout(skice[i]));
        // Taking over another sketch's layout must not take over its position too.
        EXPECT_EQ(pozicije[i], skice[i].GetPozicija());
    }
    EXPECT_EQ(2, raspored.GetLayoutCount()) << "the two equal bars laid out once, the longer leg its own";
    EXPECT_TRUE(SOtisak(skice[0]) == SOtisak(skice[1]));
    // The leg of 50 against 45 must be visible in the print, which also shows that the equality
    // above can fail.
    EXPECT_FALSE(SOtisak(skice[0]) == SOtisak(skice[2]));
}
} // namespace
} // namespace KarikiranaSipkaRasporedTests
