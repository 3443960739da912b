// The label of a legacy cross section: the lines and texts of each form by what is left out, the
// outermost points of a ladder, the text direction, and a context without host drawing.
#include "s3convert/Presek/OznakaPreseka.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace SectionLabelTests
{
namespace
{
// Counts the lines drawn; the texts go into a recording world draw when it stands for the host.
class CBrojac final : public ClWorldDC
{
public:
    explicit CBrojac(bool domacin) : m_bDomacin(domacin) {}
    void DrawLine(const AcGePoint3d& a, const AcGePoint3d& b, int, double) override
    {
        linije.push_back({a, b});
    }
    void DrawCircle(const AcGePoint3d&, const AcGeVector3d&, double, int, int) override {}
    bool IsAcadDC() const override { return m_bDomacin; }
    AcGiWorldDraw* GetWorldDraw() const override { return m_bDomacin ? &wd : nullptr; }
    int Tekstova() const
    {
        int n = 0;
        for (const auto& p : wd.geometry().primitives())
            n += p.kind == AcGiWorldGeometry::Primitive::kText;
        return n;
    }
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> linije;
    mutable AcGiWorldDraw wd;

private:
    bool m_bDomacin;
};

AcGePoint3dArray Niz(std::initializer_list<AcGePoint3d> tacke)
{
    AcGePoint3dArray niz;
    for (const AcGePoint3d& p : tacke)
        niz.append(p);
    return niz;
}

// The working drawing with the label's two text styles.
class SectionLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbTextStyleTable* t = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getTextStyleTable(t, AcDb::kForWrite));
        for (const wchar_t* ime : {L"S3TS1", L"S3TS2"})
        {
            auto* z = new AcDbTextStyleTableRecord;
            z->setName(ime);
            z->setTextSize(5.0);
            z->setFileName(L"DejaVuSans");
            t->add(z);
            z->close();
        }
        t->close();
    }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(m_pStari); }
    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
};

const AcGePoint3dArray kBars = Niz({AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0)});
} // namespace

// Leaders: one to each bar (not the first with 1), the knee-to-text line (not with 2), the
// underline. Numbers: no line, a centred number at each of its points. The ladder of bars on a
// line crossing the label line draws as many lines. A context without host drawing gets the
// lines and no text.
TEST_F(SectionLabelTest, LinesAndTextsByFormAndLeftOut)
{
    const struct
    {
        int vrsta, izostavi;
        bool domacin;
        size_t linija;
        bool tekst;
    } redovi[] = {
        {1, 0, true, 5, true},   {1, 1, true, 4, true},  {1, 2, true, 4, true},  {2, 0, true, 5, true},
        {3, 0, true, 0, true},   {3, 1, true, 0, true},  {3, 2, true, 0, true},  {1, 0, false, 4, false},
        {3, 0, false, 0, false}, {0, 0, true, 0, false}, {4, 0, true, 0, false},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(testing::Message() << r.vrsta << " " << r.izostavi << " " << r.domacin);
        ClOznakaPreseka o(r.vrsta, kBars, 0, 7, L"3%%c12", r.izostavi, AcGeVector3d(1, 0, 0));
        o.SetTackaPreloma(AcGePoint3d(10, 20, 0));
        o.SetTackaTeksta(AcGePoint3d(30, 20, 0));
        o.SetTackeBrojeva(Niz({AcGePoint3d(0, -5, 0), AcGePoint3d(20, -5, 0)}));
        CBrojac dc(r.domacin);
        o.Crtaj(&dc);
        EXPECT_EQ(r.linija, dc.linije.size());
        EXPECT_EQ(r.tekst, dc.Tekstova() > 0);
        if (r.vrsta == 1 && r.izostavi == 1)
        {
            EXPECT_TRUE(dc.linije[0].second.isEqualTo(AcGePoint3d(10, 0, 0)));
        }
    }
}

// On a screen the leaders are drawn and nothing beyond the text point: no text, no underline.
TEST_F(SectionLabelTest, OnAScreenOnlyLines)
{
    HDC povrsina = gfx::CreateSurfaceDC(100, 40);
    PatBlt(povrsina, 0, 0, 100, 40, BLACKNESS);
    CDC ekran;
    ekran.Attach(povrsina);
    // A pixel to a unit, y up from the bottom row; black, the label's white shows.
    ClWorldScreenDC dc(
        &ekran, s3poly::ClScreenMapping(CRect(0, 0, 100, 40),
                                        AcGeLineSeg3d(AcGePoint3d(-5, -5, 0), AcGePoint3d(95, 35, 0))));
    ClOznakaPreseka o(1, kBars, 0, 7, L"3%%c12", 0, AcGeVector3d(1, 0, 0));
    o.SetTackaPreloma(AcGePoint3d(10, 20, 0));
    o.SetTackaTeksta(AcGePoint3d(30, 20, 0));
    o.Crtaj(&dc);
    auto mastilo = [&](int x0, int x1)
    {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = x0; x < x1; ++x)
                n += ekran.GetPixel(x, y) != RGB(0, 0, 0);
        return n;
    };
    EXPECT_GT(mastilo(0, 37), 0);
    EXPECT_EQ(0, mastilo(37, 100));
    ekran.Detach();
    DeleteDC(povrsina);
}

// The outermost of points on one line in any order; fewer than two points give none; points on
// an end already found are passed over.
TEST_F(SectionLabelTest, OutermostPoints)
{
    const struct
    {
        std::vector<double> x;
        bool ima;
        double a, b;
    } redovi[] = {
        {{5, 1, 3, 9}, true, 1, 9},    {{1}, false, 0, 0},   {{}, false, 0, 0}, {{2, 2, 5, 7}, true, 2, 7},
        {{4, 8, 4, 8, 0}, true, 0, 8}, {{3, 6}, true, 3, 6},
    };
    for (const auto& r : redovi)
    {
        AcGePoint3dArray tacke;
        for (double x : r.x)
            tacke.append(AcGePoint3d(x, 2 * x, 0));
        AcGePoint3d a, b;
        ASSERT_EQ(r.ima, ClOznakaPreseka::NadjiKrajnjeTacke(tacke, a, b)) << r.x.size();
        if (!r.ima) continue;
        EXPECT_TRUE(a.isEqualTo(AcGePoint3d(r.a, 2 * r.a, 0)) || a.isEqualTo(AcGePoint3d(r.b, 2 * r.b, 0)));
        EXPECT_TRUE(b.isEqualTo(AcGePoint3d(r.b, 2 * r.b, 0)) || b.isEqualTo(AcGePoint3d(r.a, 2 * r.a, 0)));
        EXPECT_FALSE(a.isEqualTo(b));
    }
}

// With knee and text point together the text runs along the given direction; apart, from the
// knee to the text point. The span's ends: no span when A and B coincide.
TEST_F(SectionLabelTest, DirectionAndSpan)
{
    ClOznakaPreseka o(1, kBars, 0, 1, L"", 0, AcGeVector3d(0, 3, 0));
    o.SetTackaPreloma(AcGePoint3d(5, 5, 0));
    o.SetTackaTeksta(AcGePoint3d(5, 5, 0));
    AcGeVector3d smer;
    EXPECT_TRUE(o.GetSmer(smer).isEqualTo(AcGeVector3d(0, 1, 0)));
    o.SetTackaTeksta(AcGePoint3d(9, 8, 0));
    EXPECT_TRUE(o.GetSmer(smer).isEqualTo(AcGeVector3d(0.8, 0.6, 0)));

    CBrojac dc(true);
    o.CrtajKrajeve(&dc, 0, AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(9, 8, 0), 1, 0);
    ASSERT_EQ(1u, dc.linije.size());
    EXPECT_TRUE(dc.linije[0].second.isEqualTo(AcGePoint3d(9, 8, 0)));
    // Knee (5, 5) with the text along +x: the span runs from the knee to the far end on the other side.
    ClOznakaPreseka l(2, kBars, 0, 1, L"", 0, AcGeVector3d(1, 0, 0));
    l.SetTackaPreloma(AcGePoint3d(5, 5, 0));
    l.SetTackaTeksta(AcGePoint3d(30, 5, 0));
    CBrojac span(true);
    l.CrtajKrajeve(&span, 0, AcGePoint3d(-10, 5, 0), AcGePoint3d(2, 5, 0), AcGePoint3d(30, 5, 0), 1, 0);
    ASSERT_EQ(2u, span.linije.size());
    EXPECT_TRUE(span.linije[0].second.isEqualTo(AcGePoint3d(-10, 5, 0)));
}

// The ladder: a leader from each bar parallel to the first one (not the first with end mode 1)
// ending on the label line, the underline, and the span between the outermost leaders with the
// knee-to-text line (that one only in end mode 0; with a single bar nothing else). A leader direction along
// the label line, or a first bar on the knee, draws the plain leaders instead.
TEST_F(SectionLabelTest, Ladder)
{
    const struct
    {
        AcGePoint3dArray tacke;
        AcGePoint3d prelom, tekst;
        AcGeVector3d smer;
        int izostavi;
        size_t linija; // 0: as the leaders draw
        std::vector<AcGePoint3d> krajeviVodjica;
    } redovi[] = {
        {Niz({AcGePoint3d(0, 0, 0)}),
         AcGePoint3d(0, 20, 0),
         AcGePoint3d(30, 20, 0),
         AcGeVector3d(1, 0, 0),
         0,
         3,
         {AcGePoint3d(0, 20, 0)}},
        {Niz({AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(30, 0, 0)}),
         AcGePoint3d(0, 20, 0),
         AcGePoint3d(-20, 20, 0),
         AcGeVector3d(1, 0, 0),
         0,
         6,
         {AcGePoint3d(0, 20, 0), AcGePoint3d(10, 20, 0), AcGePoint3d(30, 20, 0)}},
        {Niz({AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(30, 0, 0)}),
         AcGePoint3d(0, 20, 0),
         AcGePoint3d(-20, 20, 0),
         AcGeVector3d(1, 0, 0),
         1,
         4,
         {AcGePoint3d(10, 20, 0), AcGePoint3d(30, 20, 0)}},
        // Slanted leaders: along (1, 2) from every bar.
        {Niz({AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)}),
         AcGePoint3d(10, 20, 0),
         AcGePoint3d(40, 20, 0),
         AcGeVector3d(1, 0, 0),
         0,
         4,
         {AcGePoint3d(10, 20, 0), AcGePoint3d(20, 20, 0)}},
        // The text on the knee along the leaders' direction: no crossing.
        {Niz({AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)}),
         AcGePoint3d(10, 20, 0),
         AcGePoint3d(10, 20, 0),
         AcGeVector3d(1, 2, 0),
         0,
         0,
         {}},
        // The first bar on the knee.
        {Niz({AcGePoint3d(10, 20, 0), AcGePoint3d(10, 0, 0)}),
         AcGePoint3d(10, 20, 0),
         AcGePoint3d(40, 20, 0),
         AcGeVector3d(1, 0, 0),
         0,
         0,
         {}},
    };
    for (size_t i = 0; i < std::size(redovi); ++i)
    {
        const auto& r = redovi[i];
        SCOPED_TRACE(i);
        auto Nacrtaj = [&](int vrsta, CBrojac& dc)
        {
            ClOznakaPreseka o(vrsta, r.tacke, 0, 7, L"2%%c16", r.izostavi, r.smer);
            o.SetTackaPreloma(r.prelom);
            o.SetTackaTeksta(r.tekst);
            o.Crtaj(&dc);
        };
        CBrojac merdevine(true), vodjice(true);
        Nacrtaj(2, merdevine);
        Nacrtaj(1, vodjice);
        EXPECT_GT(merdevine.Tekstova(), 0);
        if (r.linija == 0)
        {
            ASSERT_EQ(vodjice.linije.size(), merdevine.linije.size());
            for (size_t k = 0; k < vodjice.linije.size(); ++k)
                EXPECT_TRUE(vodjice.linije[k].second.isEqualTo(merdevine.linije[k].second)) << k;
            continue;
        }
        ASSERT_EQ(r.linija, merdevine.linije.size());
        for (size_t k = 0; k < r.krajeviVodjica.size(); ++k)
        {
            const auto& [od, ka] = merdevine.linije[k];
            EXPECT_TRUE(ka.isEqualTo(r.krajeviVodjica[k])) << k;
            EXPECT_TRUE((ka - od).isParallelTo(r.prelom - r.tacke[0])) << k;
        }
    }
    CBrojac nista(true);
    ClOznakaPreseka o(4, kBars, 0, 7, L"x", 0, AcGeVector3d(1, 0, 0));
    o.Crtaj(&nista);
    EXPECT_TRUE(nista.linije.empty());
    EXPECT_EQ(0, nista.Tekstova());
}
} // namespace SectionLabelTests
