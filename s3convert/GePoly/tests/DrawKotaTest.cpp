// The legacy labels: layout relations against the measured text sizes (the fonts of the
// stand-in measure differently from the original ones), turning, alignment and the radius cache.
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/GePoly/DrawKota.h"
#include "host/AcGiTextStyle.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace DrawKotaTests
{
namespace
{
using namespace s3poly;
using Prim = AcGiWorldGeometry::Primitive;

// Gives each test a database of its own, made the working one, with a text style of height 10 and
// one of height 5, and the legacy tolerance. The working database and the tolerance are shared by
// the whole process, so the previous ones are saved and put back.
class DrawKotaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before SetUpLegacyTol, or TearDown would put back the test's tolerance instead of
        // the earlier one.
        m_staraTol = gLegacyTol;
        SetUpLegacyTol();
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        DodajStil(L"S3TS1", 10.0);
        DodajStil(L"S3TS2", 5.0);
    }
    void TearDown() override
    {
        // The old database is put back while m_db still exists, because the fixture's members are
        // destroyed only after TearDown; the working database therefore never points to a
        // destroyed one. The code page is reset on account of the one test that changes it.
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        gLegacyTol = m_staraTol;
        host::SetSystemCodePage(CODE_PAGE_ANSI_1252);
    }
    // Adds a style record to m_db. Without pismo the style has just a font file; with it a
    // typeface is set as well, which the charset checks need. A failing ASSERT here leaves only
    // this helper, and the calling test goes on.
    void DodajStil(const wchar_t* ime, double visina, const wchar_t* fajl = L"DejaVuSans",
                   const wchar_t* pismo = nullptr)
    {
        AcDbTextStyleTable* t = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getTextStyleTable(t, AcDb::kForWrite));
        auto* z = new AcDbTextStyleTableRecord;
        z->setName(ime);
        z->setTextSize(visina);
        z->setFileName(fajl);
        if (pismo) z->setFont(pismo, false, false, 0, 34);
        t->add(z);
        // The record and the table are closed again so that the code under test can open them.
        z->close();
        t->close();
    }
    // Loads a style from the working database at factor 1, the factor the labels here are drawn
    // with, so that widths measured with it can be compared directly with drawn coordinates.
    static AcGiTextStyle Stil(const wchar_t* ime)
    {
        AcGiTextStyle s;
        LoadTextStyle(ime, 0, 1.0, s);
        return s;
    }
    // A label of that number and text along the direction from the origin, drawn.
    static std::vector<Prim> Nacrtaj(int broj, const wchar_t* tekst, AcGeVector3d& smer, int horizontalno = 0,
                                     AcGeMatrix3d* matrica = nullptr, AcGeVector3d* velicina = nullptr)
    {
        AcGiWorldDraw wd;
        AcGePoint3d sidro(0, 0, 0);
        AcGeVector3d normala(0, 0, 1);
        // Colour 1 belongs to the circle or frame and 3 to the text beside it, as the tests below
        // check. smer is passed on by reference, so the caller sees it normalised or reversed,
        // while the anchor and the normal are locals of this helper.
        EXPECT_TRUE(DrawDimensionText(&wd, broj, L"S3TS1", 1, 2, tekst, L"S3TS2", 3, 1.0, 0, horizontalno, 2,
                                      &sidro, &smer, &normala, true, velicina, matrica));
        return wd.geometry().primitives();
    }
    // Picks the primitives of one kind and keeps their drawing order. The pointers lead into
    // prims, so that vector has to outlive the result.
    static std::vector<const Prim*> Vrste(const std::vector<Prim>& prims, Prim::Kind kind)
    {
        std::vector<const Prim*> out;
        for (const Prim& p : prims)
            if (p.kind == kind) out.push_back(&p);
        return out;
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcGeTol m_staraTol;
};

// Measures the radii for one, two and four digits first, then expects the drawn shapes to have
// just those sizes.
TEST_F(DrawKotaTest, OneDigitGetsACircleSeveralAStadium)
{
    const AcGiTextStyle s = Stil(L"S3TS1");
    const double r1 = GetNumberCircleRadius(1, s), r2 = GetNumberCircleRadius(12, s),
                 r4 = GetNumberCircleRadius(1234, s);
    EXPECT_GT(r1, 0.0);
    EXPECT_LT(r1, r2);
    EXPECT_LT(r2, r4);
    struct Row
    {
        int number;
        double halfWidth; // 0: a circle of radius r1
    };
    // The number of digits decides, not the value: -3 and 0 count as one digit, so the sign adds
    // no width, and 99999 with its five digits still gets the radius for four.
    const Row rows[] = {{7, 0}, {-3, 0}, {0, 0}, {9, 0}, {10, r2}, {12, r2}, {1234, r4}, {99999, r4}};
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.number);
        AcGeVector3d smer(1, 0, 0);
        const std::vector<Prim> prims = Nacrtaj(r.number, L"", smer);
        const auto krugovi = Vrste(prims, Prim::kCircle);
        const auto lukovi = Vrste(prims, Prim::kCircularArc);
        const auto texts = Vrste(prims, Prim::kText);
        // The empty second text draws nothing, so the number is the only text, with its minus sign
        // where it has one.
        ASSERT_EQ(1u, texts.size());
        EXPECT_EQ(std::to_wstring(r.number), texts[0]->text);
        if (r.halfWidth == 0)
        {
            ASSERT_EQ(1u, krugovi.size());
            EXPECT_DOUBLE_EQ(r1, krugovi[0]->radius);
            EXPECT_EQ(1, krugovi[0]->color);
            continue;
        }
        ASSERT_TRUE(krugovi.empty());
        ASSERT_EQ(2u, lukovi.size());
        ASSERT_EQ(2u, Vrste(prims, Prim::kPolyline).size());
        // The arcs' middle points lie the half-width apart from the centre on either side, the
        // straight sides r1 above and below it.
        const double sirina = lukovi[0]->points[1].distanceTo(lukovi[1]->points[1]);
        EXPECT_NEAR(2 * r.halfWidth, sirina, 1e-9);
        const auto strane = Vrste(prims, Prim::kPolyline);
        EXPECT_NEAR(2 * r1, std::fabs(strane[0]->points[0].y - strane[1]->points[0].y), 1e-9);
    }
}

// Draws one label along X and once more against it, and compares the two primitive by primitive.
// With a label width of w, a point at x in the first drawing has to stand at x - w in the second,
// so the turned label ends at the anchor instead of starting there.
TEST_F(DrawKotaTest, ALabelAgainstXIsTurnedAndLiesAlongTheGivenDirection)
{
    AcGeVector3d napred(1, 0, 0), nazad(-3, 0, 0);
    AcGeVector3d v1, v2;
    const std::vector<Prim> a = Nacrtaj(12, L"%%c8", napred, 0, nullptr, &v1);
    const std::vector<Prim> b = Nacrtaj(12, L"%%c8", nazad, 0, nullptr, &v2);
    // The caller's vector is normalised and reversed.
    EXPECT_TRUE(nazad.isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_TRUE(v1.isEqualTo(v2));
    ASSERT_EQ(a.size(), b.size());
    // Read from left to right, ending at the anchor: every point moved back by the width.
    for (size_t i = 0; i < a.size(); ++i)
    {
        ASSERT_EQ(a[i].kind, b[i].kind);
        if (a[i].kind == Prim::kText)
        {
            EXPECT_TRUE(b[i].direction.isEqualTo(AcGeVector3d(1, 0, 0)));
        }
        for (size_t j = 0; j < a[i].points.size(); ++j)
            EXPECT_TRUE(b[i].points[j].isEqualTo(a[i].points[j] - AcGeVector3d(v1.x, 0, 0), AcGeTol())) << i;
    }

    struct Row
    {
        AcGeVector3d given, normal, after;
    };
    const Row rows[] = {
        {AcGeVector3d(0, -1, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0)}, // down: turned
        {AcGeVector3d(0, 2, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0)},  // up: kept
        {AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0)},  // none: X
        {AcGeVector3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)},  // none along X: Y
    };
    for (const Row& r : rows)
    {
        AcGiWorldDraw wd;
        AcGePoint3d sidro;
        // Copies, because the call changes the direction it is given and the rows are constant.
        AcGeVector3d smer = r.given, normala = r.normal;
        DrawDimensionText(&wd, 5, L"S3TS1", 1, 2, L"", L"S3TS2", 3, 1.0, 0, 0, 2, &sidro, &smer, &normala,
                          true);
        EXPECT_TRUE(smer.isEqualTo(r.after)) << smer.x << " " << smer.y;
    }

    // Only measured: normalised, never reversed, no matrix.
    AcGePoint3d sidro;
    AcGeVector3d smer(-2, 0, 0), normala(0, 0, 1), velicina;
    // With no draw context the size still comes back through velicina. The direction (-2, 0, 0)
    // becomes (-1, 0, 0), where a drawn label would have turned it to (1, 0, 0).
    EXPECT_TRUE(DrawDimensionText(nullptr, 12, L"S3TS1", 1, 2, L"x", L"S3TS2", 3, 1.0, 0, 0, 2, &sidro, &smer,
                                  &normala, true, &velicina));
    EXPECT_TRUE(smer.isEqualTo(AcGeVector3d(-1, 0, 0)));
    EXPECT_GT(velicina.x, 0.0);
}

TEST_F(DrawKotaTest, AWarmRadiusCacheDrawsAsACold)
{
    AcGeVector3d smer(1, 0, 0);
    // Another style empties the cache for S3TS1.
    GetNumberCircleRadius(12, Stil(L"S3TS2"));
    const std::vector<Prim> hladan = Nacrtaj(123, L"a", smer);
    const std::vector<Prim> topao = Nacrtaj(123, L"a", smer);
    ASSERT_EQ(hladan.size(), topao.size());
    for (size_t i = 0; i < hladan.size(); ++i)
    {
        EXPECT_EQ(hladan[i].kind, topao[i].kind);
        ASSERT_EQ(hladan[i].points.size(), topao[i].points.size());
        for (size_t j = 0; j < hladan[i].points.size(); ++j)
        {
            // Compared without a tolerance: a radius from the cache has to be the very number that
            // was measured, so the coordinates built from it must match to the last bit.
            EXPECT_EQ(hladan[i].points[j].x, topao[i].points[j].x);
            EXPECT_EQ(hladan[i].points[j].y, topao[i].points[j].y);
        }
    }
    // The radii grow with the text size; a size within the tolerance keeps them.
    AcGiTextStyle s = Stil(L"S3TS1");
    const double r = GetNumberCircleRadius(5, s);
    // The step from 10 to 10.00001 counts as the same size, so the radius comes back unchanged; at
    // 20 it is measured afresh and doubles.
    s.setTextSize(10.00001);
    EXPECT_EQ(r, GetNumberCircleRadius(5, s));
    s.setTextSize(20);
    EXPECT_NEAR(2 * r, GetNumberCircleRadius(5, s), 1e-9);
}

// Before anything is measured the cache holds no font file, every flag set, every size 0 and
// the radii 1 to 4: a style of just those values gets them unmeasured. Checked in a process of
// its own (the test binary run anew), where nothing was measured yet.
TEST_F(DrawKotaTest, TheRadiusCacheStartsWithRadiiOneToFour)
{
    // The death test style is a global flag, so it is saved here and restored at the end for the
    // tests that follow. The threadsafe style starts the binary again for the child process
    // instead of only forking it, so the child does not inherit a cache filled by earlier tests.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto check = []
    {
        AcGiTextStyle s;
        s.setFileName(L"");
        s.setTextSize(0);
        s.setXScale(0);
        s.setTrackingPercent(0);
        s.setObliquingAngle(0);
        s.setBackward(true);
        s.setOverlined(true);
        s.setUnderlined(true);
        s.setUpsideDown(true);
        s.setVertical(true);
        // 5 and -7 ask for the one-digit radius, and 50, 500 and 5000 for those of two, three and
        // four digits, so the four starting values are all read.
        const bool initial = GetNumberCircleRadius(5, s) == 1 && GetNumberCircleRadius(-7, s) == 1 &&
                             GetNumberCircleRadius(50, s) == 2 && GetNumberCircleRadius(500, s) == 3 &&
                             GetNumberCircleRadius(5000, s) == 4;
        // The exit code is the child's report: 0 when the radii were as expected, 1 otherwise, and
        // EXPECT_EXIT accepts only 0.
        std::exit(initial ? 0 : 1);
    };
    EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(DrawKotaTest, TheFramedLabelKeepsItsGaps)
{
    const double W1 = Stil(L"S3TS1").extents(L"Q 12", true, -1, false).x;
    AcGiWorldDraw wd;
    AcGePoint3d sidro(0, 0, 0);
    AcGeVector3d smer(1, 0, 0), velicina;
    ASSERT_TRUE(DrawDimensionTextAlongLine(&wd, L"Q 12", L"S3TS1", 1, 2, L"", L"S3TS2", 3, L"", L"S3TS2", 4,
                                           1.0, 0, 0, &sidro, &smer, nullptr, &velicina));
    // Along x the text runs from 5 to W1 + 5 and the frame from 1 to W1 + 9, which leaves 4 on
    // either side of the text; the label ends 4 further on, at W1 + 13. Upwards the text of height
    // 10 stands from 3 to 13, the frame from 1 to 15, and the label ends at 17.
    EXPECT_NEAR(W1 + 13, velicina.x, 1e-9);
    EXPECT_NEAR(17, velicina.y, 1e-9);
    const std::vector<Prim>& prims = wd.geometry().primitives();
    const auto texts = Vrste(prims, Prim::kText);
    ASSERT_EQ(1u, texts.size());
    EXPECT_TRUE(texts[0]->points[0].isEqualTo(AcGePoint3d(5, 3, 0)));
    const auto strane = Vrste(prims, Prim::kPolyline);
    ASSERT_EQ(4u, strane.size());
    EXPECT_TRUE(strane[0]->points[0].isEqualTo(AcGePoint3d(1, 1, 0)));
    // Side 2 begins at the corner opposite the one where side 0 begins, so these two points fix
    // the frame's position and size.
    EXPECT_TRUE(strane[2]->points[0].isEqualTo(AcGePoint3d(W1 + 9, 15, 0), AcGeTol()));
    EXPECT_EQ(1, strane[0]->color);

    // A right and a lower text: the right one beside the frame, the lower one centred below.
    AcGiWorldDraw wd2;
    smer = AcGeVector3d(1, 0, 0);
    ASSERT_TRUE(DrawDimensionTextAlongLine(&wd2, L"Q 12", L"S3TS1", 1, 2, L"r", L"S3TS2", 3, L"dole",
                                           L"S3TS2", 4, 1.0, 0, 0, &sidro, &smer, nullptr, &velicina));
    const auto t2 = Vrste(wd2.geometry().primitives(), Prim::kText);
    ASSERT_EQ(3u, t2.size());
    // The right text starts at W1 + 13, just where the label without a right text ended.
    EXPECT_NEAR(W1 + 13, t2[1]->points[0].x, 1e-9);
    const double W3 = Stil(L"S3TS2").extents(L"dole", true, -1, false).x;
    EXPECT_NEAR((velicina.x - W3) / 2, t2[2]->points[0].x, 1e-9);
    // A gap of 3 and the lower text's own height of 5 put its base line at -8.
    EXPECT_NEAR(-(3 + 5), t2[2]->points[0].y, 1e-9);
    EXPECT_EQ(4, t2[2]->color);
}

TEST_F(DrawKotaTest, ARowOfLabelsReadsFromLeftToRight)
{
    AcDbIntArray brojevi;
    CStringArray tekstovi;
    for (int i = 1; i <= 3; ++i)
        brojevi.append(i);
    tekstovi.Add(L"a");
    tekstovi.Add(L"b");
    tekstovi.Add(L"c");
    // Both directions have to read alike: along -X the row extends to the left of the anchor, yet
    // label 1 is still the leftmost.
    for (const double x : {1.0, -1.0})
    {
        SCOPED_TRACE(x);
        AcGiWorldDraw wd;
        AcGePoint3d sidro(0, 0, 0);
        AcGeVector3d smer(x, 0, 0), normala(0, 0, 1), velicina;
        ASSERT_TRUE(DrawDimensionTextParts(&wd, brojevi, L"S3TS1", 1, 2, tekstovi, L"S3TS2", 3, 1.0, 0, 0, 2,
                                           &sidro, &smer, &normala, true, &velicina));
        auto texts = Vrste(wd.geometry().primitives(), Prim::kText);
        // Sorted by position, so that the check does not depend on the order in which the labels
        // are drawn, which may differ between the two directions.
        std::stable_sort(texts.begin(), texts.end(),
                         [](const Prim* p, const Prim* q) { return p->points[0].x < q->points[0].x; });
        std::wstring red;
        for (const Prim* p : texts)
            red += p->text + L"|";
        // A comma and a blank follow the text of a label except for the last one in the row.
        EXPECT_EQ(L"1|a, |2|b, |3|c|", red);
        // The anchor moved along the direction by the whole row.
        EXPECT_NEAR(x * velicina.x, sidro.x, 1e-9);
        EXPECT_GT(velicina.x, 0.0);
    }
    AcGePoint3d sidro(4, 4, 0);
    AcGeVector3d smer(0, 3, 0), normala(0, 0, 1);
    tekstovi.Add(L"d");
    // Four texts for three numbers are refused before anything is changed: the anchor stays where
    // it was and the direction is not even normalised, but remains (0, 3, 0).
    EXPECT_FALSE(DrawDimensionTextParts(nullptr, brojevi, L"S3TS1", 1, 2, tekstovi, L"S3TS2", 3, 1.0, 0, 0, 2,
                                        &sidro, &smer, &normala, true));
    EXPECT_TRUE(sidro.isEqualTo(AcGePoint3d(4, 4, 0)));
    EXPECT_TRUE(smer.isEqualTo(AcGeVector3d(0, 3, 0)));
}

// While dragging no text is drawn: the number is left out, the other texts become their boxes.
TEST_F(DrawKotaTest, WhileDraggingTextsBecomeBoxes)
{
    AcGiWorldDraw wd;
    wd.setDragging(true);
    AcGePoint3d sidro(0, 0, 0);
    AcGeVector3d smer(0, 1, 0), normala(0, 0, 1), velicina;
    ASSERT_TRUE(DrawDimensionText(&wd, 7, L"S3TS1", 1, 2, L"abc", L"S3TS2", 3, 1.0, 0, 0, 2, &sidro, &smer,
                                  &normala, true, &velicina));
    const std::vector<Prim>& prims = wd.geometry().primitives();
    EXPECT_TRUE(Vrste(prims, Prim::kText).empty());
    // The number's circle is still drawn, although the 7 inside it is left out.
    ASSERT_EQ(1u, Vrste(prims, Prim::kCircle).size());
    const auto kutije = Vrste(prims, Prim::kPolyline);
    ASSERT_EQ(1u, kutije.size());
    const Prim& k = *kutije[0];
    // A closed outline: four corners and the first one again.
    ASSERT_EQ(5u, k.points.size());
    EXPECT_EQ(3, k.color);
    EXPECT_TRUE(k.points[0].isEqualTo(k.points[4]));
    // Along +Y: the box's length runs up, its height to the left.
    const AcGePoint2d t = MeasureMixedText(L"abc", L"S3TS2", 1.0, 0);
    EXPECT_TRUE((k.points[1] - k.points[0]).isEqualTo(AcGeVector3d(0, t.x, 0)));
    EXPECT_TRUE((k.points[2] - k.points[1]).isEqualTo(AcGeVector3d(-t.y, 0, 0)));

    AcGiWorldDraw wd2;
    wd2.setDragging(true);
    smer = AcGeVector3d(1, 0, 0);
    // The lower text is empty and gets no box, so only the right text adds one to the frame.
    ASSERT_TRUE(DrawDimensionTextAlongLine(&wd2, L"Q", L"S3TS1", 1, 2, L"r", L"S3TS2", 3, L"", L"S3TS2", 4,
                                           1.0, 0, 0, &sidro, &smer, nullptr));
    EXPECT_TRUE(Vrste(wd2.geometry().primitives(), Prim::kText).empty());
    // The right text's box and the frame's four sides.
    EXPECT_EQ(5u, Vrste(wd2.geometry().primitives(), Prim::kPolyline).size());
}

TEST_F(DrawKotaTest, MixedTextRunsStylesAndCharsets)
{
    CStringArray runs;
    SplitControlCodes(L"12%%c", runs);
    // A code at the end of the string leaves an empty run behind it, hence three runs; a string
    // without a code comes back as a single run.
    ASSERT_EQ(3, runs.GetSize());
    EXPECT_EQ(CString(L"12"), runs[0]);
    EXPECT_EQ(CString(L"%%c"), runs[1]);
    EXPECT_EQ(CString(L""), runs[2]);
    CStringArray one;
    SplitControlCodes(L"abc", one);
    ASSERT_EQ(1, one.GetSize());

    AcGiWorldDraw wd;
    DrawMixedText(&wd, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), L"12%%c", L"S3TS1",
                  1.0, 238);
    const auto& prims = wd.geometry().primitives();
    // The empty third run is drawn as well. Each run starts where the one before it ends, so the
    // third one's position shows how much width the code was given.
    ASSERT_EQ(3u, prims.size());
    const double w12 = Stil(L"S3TS1").extents(L"12", true, -1, false).x;
    EXPECT_NEAR(w12, prims[1].points[0].x, 1e-9);
    EXPECT_NEAR(w12 + Stil(L"S3TS1").extents(L"%%c", true, -1, false).x, prims[2].points[0].x, 1e-9);

    // A TrueType style takes the charset asked for, the diameter code charset 0.
    DodajStil(L"S3TTF", 10.0, L"DejaVuSans.ttf", L"DejaVu Sans");
    AcGiWorldDraw ttf;
    DrawMixedText(&ttf, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), L"12%%c",
                  L"S3TTF", 1.0, 238);
    const auto& t = ttf.geometry().primitives();
    ASSERT_EQ(3u, t.size());
    EXPECT_EQ(L"DejaVu Sans", t[0].typeface);
    EXPECT_EQ(238, t[0].charset);
    EXPECT_EQ(0, t[1].charset);
    // The run after the code is back at 238, so the change to charset 0 lasts for the code alone.
    EXPECT_EQ(238, t[2].charset);

    // A missing style falls back to "standard", whatever case.
    AcGiTextStyle standard, nema;
    LoadTextStyle(L"STANDARD", 0, 2.0, standard);
    LoadTextStyle(L"nema", 0, 2.0, nema);
    EXPECT_EQ(standard.textSize(), nema.textSize());
    // The style S3TS1 would give 10 times the factor 2, that is 20, so this shows that the
    // fallback did not simply take the first style added by the fixture.
    EXPECT_NE(20.0, nema.textSize());
    AcGiTextStyle mala;
    // Found despite the lower case: its height of 10 times the factor 2 gives 20.
    LoadTextStyle(L"s3ts1", 0, 2.0, mala);
    EXPECT_DOUBLE_EQ(20.0, mala.textSize());

    const std::pair<int, int> charsets[] = {{28, 238}, {29, 204}, {30, 0}, {31, 1}, {0, 1}};
    for (const auto& [page, charset] : charsets)
    {
        // Replaces the code page for the whole process, so it stays in force after the loop until
        // TearDown sets 1252.
        host::SetSystemCodePage(page);
        EXPECT_EQ(charset, GetSystemCharset()) << page;
    }
}
} // namespace
} // namespace DrawKotaTests
