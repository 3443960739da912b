// Geometry of the exchange record: extents, bar axes, anchorage paths cut to a length, segment
// extensions, the quarter turn of an area's directions.
#include "geometryzvx/primitives/Toler.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace OperacijeRazmeneTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

CSegment Duz(double x1, double y1, double x2, double y2)
{
    CSegment s;
    s.m_bDuz = 1;
    s.m_duz.SetTemena(CTacka(x1, y1, 0), CTacka(x2, y2, 0));
    return s;
}

// Four 1 m segments along x, or with segment 2 degenerate and a fifth one after.
CPutanjaSidrenja Putanja(bool degenerisan2 = false)
{
    CPutanjaSidrenja p;
    std::vector<CSegment> s;
    double x = 0;
    for (int k = 1; k <= (degenerisan2 ? 5 : 4); ++k)
    {
        double d = degenerisan2 && k == 2 ? 0.0 : 1.0;
        s.push_back(Duz(x, 0, x + d, 0));
        x += d;
    }
    for (const CSegment& seg : s)
    {
        p.m_nizSegmenata.Add(seg);
        p.m_nizCeoSegment.Add(0);
        p.m_nizProduzenje.Add(0.0);
    }
    return p;
}
} // namespace

TEST(OperacijeRazmeneTest, AnchoragePathCutToALength)
{
    struct Case
    {
        const char* name;
        double duzina;
        int rezultat;
        int broj;
        double ukupno;
        int segmenata;
        void (*pripremi)(CPutanjaSidrenja&);
    };
    const Case cases[] = {
        {"inside segment 2", 1.5, 1, 2, 1.5, 2, nullptr},
        {"segment 2 whole", 1.5, 1, 2, 2.0, 2, [](CPutanjaSidrenja& p) { p.m_nizCeoSegment[1] = 1; }},
        {"longer than the path", 5.0, 0, 4, 4.3, 4, [](CPutanjaSidrenja& p) { p.m_nizProduzenje[3] = 0.3; }},
        {"alternative end", 2.5, 1, 3, 1.2, 1,
         [](CPutanjaSidrenja& p)
         {
             p.m_nGranicaAlternativnogKraja = 3;
             p.m_nSegmentAlternativnogKraja = 1;
             p.m_nizProduzenje[0] = 0.2;
         }},
        {"before the alternative's limit", 1.5, 1, 2, 1.5, 2,
         [](CPutanjaSidrenja& p)
         {
             p.m_nGranicaAlternativnogKraja = 3;
             p.m_nSegmentAlternativnogKraja = 1;
             p.m_nizProduzenje[0] = 0.2;
         }},
        {"within the tolerance of a segment end", 2.0 + 1e-12, 1, 2, 2.0 + 1e-12, 2, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPutanjaSidrenja p = Putanja();
        if (c.pripremi) c.pripremi(p);
        CPoliLinija3d rez;
        int broj = -7;
        EXPECT_EQ(c.rezultat, p.DajPutanjuDuzine(c.duzina, rez, broj, tol));
        EXPECT_EQ(c.broj, broj);
        EXPECT_NEAR(c.ukupno, rez.Duzina(), 1e-12);
        EXPECT_EQ(c.segmenata, rez.BrojSegmenata());
    }
    // Length 0: an empty path, the count left as the caller set it.
    CPutanjaSidrenja p = Putanja();
    CPoliLinija3d rez;
    int broj = -7;
    EXPECT_EQ(1, p.DajPutanjuDuzine(0.0, rez, broj, tol));
    EXPECT_EQ(0, rez.BrojSegmenata());
    EXPECT_EQ(-7, broj);
    // A degenerate segment 2 takes no part in the sum: 1.5 ends in segment 3.
    CPutanjaSidrenja d = Putanja(true);
    EXPECT_EQ(1, d.DajPutanjuDuzine(1.5, rez, broj, tol));
    EXPECT_EQ(3, broj);
    EXPECT_NEAR(1.5, rez.Duzina(), 1e-12);
    // Arrays shorter than the segments: refused, nothing read past their end.
    CPutanjaSidrenja kratka = Putanja();
    kratka.m_nizProduzenje.SetSize(2);
    broj = -7;
    EXPECT_EQ(0, kratka.DajPutanjuDuzine(1.5, rez, broj, tol));
    EXPECT_EQ(0, rez.BrojSegmenata());
}

TEST(OperacijeRazmeneTest, SegmentExtension)
{
    struct Case
    {
        const char* name;
        int naPocetku;
        double duzina;
        int rezultat;
        double nova;
    };
    const Case cases[] = {
        {"lengthened at the end", 0, 0.5, 1, 1.5},      {"shortened at the start", 1, -0.25, 1, 0.75},
        {"shortened to nothing", 1, -1.0, 0, 1.0},      {"to zero length", 1, -0.999999999999, 0, 1.0},
        {"past the start at the end", 0, -1.5, 0, 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSegment s = Duz(0, 0, 1, 0);
        EXPECT_EQ(c.rezultat, s.Produzi(c.naPocetku, c.duzina, tol));
        EXPECT_NEAR(c.nova, s.DajSegment().Duzina(), 1e-12);
    }
    // An arc takes the arc's own extension, and its refusal.
    CSegment luk;
    luk.m_bDuz = 0;
    int greska = 0;
    luk.m_luk = CLuk(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0), greska);
    ASSERT_EQ(0, greska);
    const double pola = luk.DajSegment().Duzina();
    EXPECT_EQ(1, luk.Produzi(0, 0.5, tol));
    EXPECT_NEAR(pola + 0.5, luk.DajSegment().Duzina(), 1e-9);
    CSegment kratak = luk;
    EXPECT_EQ(0, kratak.Produzi(1, -10.0, tol));
    EXPECT_NEAR(pola + 0.5, kratak.DajSegment().Duzina(), 1e-9);

    CSegment s = Duz(0, 0, 1, 0);
    ASSERT_EQ(1, s.Produzi(1, -0.25, tol));
    EXPECT_NEAR(0.25, s.GetDuz().GetTeme1().GetX(), 1e-12);
    EXPECT_NEAR(1.0, s.GetDuz().GetTeme2().GetX(), 1e-12);
}

TEST(OperacijeRazmeneTest, AxisAndQuarterTurn)
{
    CExportovanaSipka b;
    b.m_nizOsa.Add(Duz(1, 1, 1, 1));
    CPoliLinija3d osa;
    b.DajOsu(osa, tol, 0);
    EXPECT_EQ(0, osa.BrojSegmenata());
    b.m_nizOsa.Add(Duz(1, 1, 3, 1));
    b.m_nizOsa.Add(Duz(3, 1, 3, 1));
    b.m_nizOsa.Add(Duz(3, 1, 3, 2));
    b.DajOsu(osa, tol, 0);
    EXPECT_EQ(2, osa.BrojSegmenata());
    EXPECT_NEAR(3.0, osa.Duzina(), 1e-12);
    b.m_nizOsa2.Add(Duz(0, 0, 0, 5));
    b.DajOsu(osa, tol, 1);
    EXPECT_NEAR(5.0, osa.Duzina(), 1e-12);

    const double pi = std::numbers::pi;
    CPodaciOblArm o;
    o.m_dUgao1 = 1.6;
    o.m_dUgao2 = -1.6;
    o.ZarotirajPravce();
    EXPECT_NEAR(1.6 + pi / 2 - 2 * pi, o.m_dUgao1, 1e-12);
    EXPECT_NEAR(-1.6 + pi / 2, o.m_dUgao2, 1e-12);
    CPodaciOblArm nula;
    nula.ZarotirajPravce();
    EXPECT_NEAR(pi / 2, nula.m_dUgao1, 1e-12);
}

TEST(OperacijeRazmeneTest, Extents)
{
    CPodaciZaImport r;
    CGabarit g;
    r.DajGabarit(g);
    EXPECT_TRUE(g.IsEmpty(tol));

    // Slab extents count only for kind 1; bars add their second axis when they have one;
    // anchorage paths and stirrup series never count.
    r.m_nTip = 0;
    r.m_gabaritPloce.SetTemena(CTacka2d(-50, -50), CTacka2d(50, 50));
    r.m_nizSegmenataOplate.Add(Duz(0, 0, 2, 0));
    CExportovanaSipka prva, druga;
    prva.m_nizOsa.Add(Duz(0, 0, 0, 3));
    prva.m_sidrenjePocetak.m_nizSegmenata.Add(Duz(0, 0, -20, 0));
    druga.m_nizOsa.Add(Duz(0, 0, 9, 0));
    druga.m_nizOsa2.Add(Duz(0, 0, 0, -1));
    r.m_nizSipki.Add(prva);
    r.m_nizSipki.Add(druga);
    CSerijaUzengijaZaExport serija;
    serija.m_linijaSerije = CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(30, 30)));
    r.m_nizSerijaUzengija.Add(serija);
    r.DajGabarit(g);
    EXPECT_DOUBLE_EQ(0.0, g.GetMinTeme().GetX());
    EXPECT_DOUBLE_EQ(-1.0, g.GetMinTeme().GetY());
    EXPECT_DOUBLE_EQ(2.0, g.GetMaxTeme().GetX());
    EXPECT_DOUBLE_EQ(3.0, g.GetMaxTeme().GetY());

    CPodaciZaImport p;
    p.m_nTip = 1;
    p.m_gabaritPloce.SetTemena(CTacka2d(1, 1), CTacka2d(4, 2));
    CPodaciOblArm o;
    int status = 0;
    o.m_povrsina = CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(3, 0), CTacka2d(5, 1))), status);
    ASSERT_EQ(0, status);
    p.m_nizOblasti.Add(o);
    p.DajGabarit(g);
    EXPECT_DOUBLE_EQ(1.0, g.GetMinTeme().GetX());
    EXPECT_DOUBLE_EQ(0.0, g.GetMinTeme().GetY());
    EXPECT_DOUBLE_EQ(5.0, g.GetMaxTeme().GetX());
    EXPECT_DOUBLE_EQ(0.0, g.GetMaxTeme().GetZ());
}
} // namespace OperacijeRazmeneTests

namespace OperacijeRazmeneTests
{
class KonturaZaJigTest : public DokumentFixture
{
protected:
    // The rectangle's corners, minimum and maximum.
    static void Uglovi(const CPoliLinija3d& p, CTacka& min, CTacka& max)
    {
        CGabarit g = p.GetGabarit();
        min = g.GetMinTeme();
        max = g.GetMaxTeme();
    }
};

TEST_F(KonturaZaJigTest, PlacementRectangle)
{
    PostaviRazmeru(100, 1.0);
    CPodaciZaImport prazan;
    OCArray<CPoliLinija3d> k;
    k.Add(CPoliLinija3d());
    prazan.DajKonturuZaJig(k);
    EXPECT_EQ(0, k.GetSize());

    struct Case
    {
        const char* name;
        CSegment segment;
        double metara;
        double sirina, visina; // in drawing units
        double refX, refY;     // reference corner in the file
    };
    const Case cases[] = {
        {"a vertical line", Duz(3, 0, 3, 2), 1.0, 0.01, 2.0, 2.99, 0.0},
        {"a single point", Duz(3, 2, 3, 2), 1.0, 0.01, 0.01, 2.99, 1.99},
        {"centimetres per unit", Duz(1, 1, 5, 3), 0.01, 400, 200, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PostaviRazmeru(100, c.metara);
        CPodaciZaImport r;
        r.m_nizSegmenataOplate.Add(c.segment);
        r.DajKonturuZaJig(k);
        ASSERT_EQ(1, k.GetSize());
        EXPECT_EQ(4, k[0].BrojSegmenata());
        EXPECT_TRUE(k[0].GetCvor(0).IsEqual(k[0].GetCvor(k[0].BrojCvorova() - 1), tol));
        CTacka min, max;
        Uglovi(k[0], min, max);
        EXPECT_NEAR(0.0, min.GetX(), 1e-9);
        EXPECT_NEAR(0.0, min.GetY(), 1e-9);
        EXPECT_NEAR(c.sirina, max.GetX(), 1e-9);
        EXPECT_NEAR(c.visina, max.GetY(), 1e-9);
        CGabarit g;
        ASSERT_TRUE(r.DajGabaritPostavljanja(g));
        EXPECT_NEAR(c.refX, g.GetMinTeme().GetX(), 1e-12);
        EXPECT_NEAR(c.refY, g.GetMinTeme().GetY(), 1e-12);
    }
}
} // namespace OperacijeRazmeneTests
