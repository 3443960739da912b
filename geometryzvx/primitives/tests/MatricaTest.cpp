/*
 * Tests 3D and 2D matrices by the points they move, the entries they hold and the records they
 * leave. Matrices are built through setters and products, then checked on a point sent through
 * Slika3 or Slika2, or entry by entry. Puna() fills a matrix without zeros, which shows what a
 * setter overwrites and what a refused operation leaves alone. The storage tests compare a written
 * record with its expected bytes or size, then feed whole and damaged records to the readers.
 */
#include "geometryzvx/primitives/Matrica.h"
#include "geometryzvx/primitives/Matrica2d.h"
#include "geometryzvx/primitives/RegularnaMatrica.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "testkit/Zapis.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace MatricaTests
{
using std::numbers::pi;

namespace
{
// Leaves room for the rounding of sines and cosines: the cosine of pi / 2 comes out near 6e-17 in
// double, so an exact comparison of a rotated point would fail.
const CToler kFina(1e-12, 1e-12, 1e-12, nullptr);

CTacka Slika3(CMatrica const& m, CTacka p)
{
    p.Transformisi(CTransform(m));
    return p;
}

CTacka2d Slika2(CMatrica2d const& m, CTacka2d p)
{
    p.Transformisi(CTransform2d(m));
    return p;
}

// Every entry set, so that a lost or moved one shows.
CMatrica Puna()
{
    // Row 2, column 3 holds 23.5, and the last row runs from 30.5 to 33.5 instead of 0, 0, 0, 1.
    // Halves are exact in binary, so tests may compare them with EXPECT_EQ.
    CMatrica m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m.SetKoef(r, c, 10 * r + c + 0.5);
    return m;
}

TEST(Matrica, ElementaryMatrices)
{
    CMatrica rz, rx, ry, sx, sy, sz, t;
    rz.SetRotateZ(pi / 2);
    rx.SetRotateX(pi / 2);
    ry.SetRotateY(pi / 2);
    sx.SetSimetrijaX();
    sy.SetSimetrijaY();
    sz.SetSimetrijaZ();
    t.SetTranslacija(CVektor(1, -2, 3));
    const struct
    {
        const char* name;
        CMatrica const& m;
        CTacka from, to;
    } cases[] = {
        {"rotate z", rz, CTacka(1, 0, 0), CTacka(0, 1, 0)},
        {"rotate x", rx, CTacka(0, 1, 0), CTacka(0, 0, 1)},
        {"rotate y", ry, CTacka(0, 0, 1), CTacka(1, 0, 0)},
        {"mirror x", sx, CTacka(1, 2, 3), CTacka(-1, 2, 3)},
        {"mirror y", sy, CTacka(1, 2, 3), CTacka(1, -2, 3)},
        {"mirror z", sz, CTacka(1, 2, 3), CTacka(1, 2, -3)},
        {"translate", t, CTacka(1, 1, 1), CTacka(2, -1, 4)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Slika3(c.m, c.from).IsEqual(c.to, kFina));
    }

    CMatrica2d r2, sx2, sy2, t2;
    r2.SetRotate(pi / 2);
    sx2.SetSimetrijaX();
    sy2.SetSimetrijaY();
    t2.SetTranslacija(CVektor2d(1, -2));
    const struct
    {
        const char* name;
        CMatrica2d const& m;
        CTacka2d from, to;
    } cases2[] = {
        {"rotate", r2, CTacka2d(1, 0), CTacka2d(0, 1)},
        {"mirror x", sx2, CTacka2d(1, 2), CTacka2d(-1, 2)},
        {"mirror y", sy2, CTacka2d(1, 2), CTacka2d(1, -2)},
        {"translate", t2, CTacka2d(1, 1), CTacka2d(2, -1)},
    };
    for (auto const& c : cases2)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Slika2(c.m, c.from).IsEqual(c.to, kFina));
    }

    // A later elementary matrix starts from the identity.
    CMatrica m = Puna();
    m.SetRotateZ(0);
    EXPECT_TRUE(m == CMatrica());
}

TEST(Matrica, EmbeddingBetween2dAnd3d)
{
    CMatrica m = Puna();
    CMatrica2d m2;
    m2.SetRotate(0.3);
    m2.SetKoef(0, 2, 7);
    m2.SetKoef(1, 2, -8);
    // Set fills the upper left corner with the 2D linear part, moves the 2D translation from
    // column 2 to column 3 and clears the entries that tie z to the plane. The z translation 23.5
    // and the last row stay from the old matrix.
    m.Set(m2);
    const double expected[4][4] = {{m2.GetKoef(0, 0), m2.GetKoef(0, 1), 0, 7},
                                   {m2.GetKoef(1, 0), m2.GetKoef(1, 1), 0, -8},
                                   {0, 0, 1, 23.5},
                                   {30.5, 31.5, 32.5, 33.5}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m.GetKoef(r, c), expected[r][c]) << r << ", " << c;

    // Back to 2D: the z translation is dropped.
    const CMatrica2d nazad(m);
    EXPECT_TRUE(nazad.IsEqual(m2, kFina));
    CMatrica t;
    t.SetTranslacija(CVektor(1, 2, 5));
    const CMatrica2d bezZ(t);
    EXPECT_EQ(bezZ.GetKoef(0, 2), 1);
    EXPECT_EQ(bezZ.GetKoef(1, 2), 2);
    EXPECT_EQ(bezZ.GetKoef(2, 2), 1);
}

TEST(Matrica, DeterminantAndInvertibility)
{
    const CMatrica jed;
    EXPECT_EQ(jed.Determinanta(), 1);
    // With the first two numbers 0, the third decides. The comparison is strict: the identity
    // passes a bound of 0.999 and fails a bound of 1, which its determinant merely equals.
    EXPECT_TRUE(jed.Invertibilna(CToler(0, 0, 0.999, nullptr)));
    EXPECT_FALSE(jed.Invertibilna(CToler(0, 0, 1, nullptr)));
    CMatrica t;
    t.SetTranslacija(CVektor(100, 200, 300));
    EXPECT_TRUE(t.Invertibilna(CToler::gDefltTol));
    CMatrica ravna;
    ravna.SetKoef(2, 2, 0);
    EXPECT_FALSE(ravna.Invertibilna(CToler::gDefltTol));
    EXPECT_EQ(Puna().Determinanta(), Puna().GetAcGeMatrix3d().det());
    CMatrica2d s2;
    s2.SetKoef(0, 0, 3);
    EXPECT_DOUBLE_EQ(s2.Determinanta(), 3);
}

// The inverse undoes the matrix; a singular matrix has none and nothing changes.
TEST(Matrica, Inversion)
{
    CMatrica rt;
    rt.SetRotateX(0.7);
    CMatrica t;
    t.SetTranslacija(CVektor(1, 2, 3));
    // The factor goes on the right, so a point is translated first and then rotated.
    rt *= t;
    // The determinant shrinks to 1e-9, but so does the product of the column lengths. Regularity
    // goes by their ratio, so this matrix must stay invertible where a fixed bound on the
    // determinant could refuse it.
    CMatrica sitna = rt;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            sitna.SetKoef(r, c, rt.GetKoef(r, c) * 0.001); // a scale a drawing may well use
    CMatrica ravna = rt;
    for (int c = 0; c < 3; ++c)
        ravna.SetKoef(2, c, rt.GetKoef(1, c) * 2);
    const struct
    {
        const char* name;
        CMatrica m;
        bool invertible;
    } cases[] = {{"rigid", rt, true}, {"scaled by 0.001", sitna, true}, {"flat", ravna, false}};
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starting from Puna() lets the refused case show that GetInverzna left its output
        // untouched.
        CMatrica inv = Puna();
        EXPECT_EQ(c.m.GetInverzna(inv), c.invertible);
        CMatrica m = c.m;
        EXPECT_EQ(m.InvertujMatricu(), c.invertible);
        if (c.invertible)
        {
            EXPECT_TRUE(m.IsEqual(inv, kFina));
            // The inverse of the scaled matrix has entries near 1000, which magnify rounding,
            // hence a wider tolerance than kFina.
            EXPECT_TRUE((inv * c.m).IsEqual(CMatrica(), CToler(1e-9, 1e-9, 1e-9, nullptr)));
        }
        else
        {
            EXPECT_TRUE(inv.IsEqual(Puna(), kFina));
            EXPECT_TRUE(m.IsEqual(c.m, kFina));
        }
    }

    CMatrica2d r2;
    r2.SetRotate(0.4);
    CMatrica2d t2;
    t2.SetTranslacija(CVektor2d(3, 4));
    r2 = t2 * r2;
    CMatrica2d inv2;
    ASSERT_TRUE(r2.GetInverzna(inv2));
    EXPECT_TRUE((r2 * inv2).IsEqual(CMatrica2d(), CToler(1e-9, 1e-9, 1e-9, nullptr)));
    CMatrica2d linija = r2;
    linija.SetKoef(1, 0, 2 * r2.GetKoef(0, 0));
    linija.SetKoef(1, 1, 2 * r2.GetKoef(0, 1));
    CMatrica2d pre = linija;
    EXPECT_FALSE(pre.InvertujMatricu());
    EXPECT_TRUE(pre.IsEqual(linija, kFina));
    EXPECT_FALSE(linija.GetInverzna(inv2));
    // inv2 must still be the inverse of r2 found earlier, because the refused call may not write
    // to its output.
    EXPECT_TRUE((r2 * inv2).IsEqual(CMatrica2d(), CToler(1e-9, 1e-9, 1e-9, nullptr)));
}

// The regularity test decides as the product of the columns' roots does: determinants at a
// quarter, half, once, twice and four times the bound and one unit in the last place about it,
// columns of other lengths, tolerances and determinants out of the range decided by squares.
TEST(Matrica, RegularityAsTheRoots)
{
    // The reference rule: the determinant's size must exceed tol times the product of the three
    // column lengths. Lengths take rows 0 to 2, and a determinant equal to the bound is not
    // regular.
    auto korenima = [](double const(&e)[4][4], double det, double tol)
    {
        double proizvod = 1.0;
        for (int c = 0; c < 3; ++c)
            proizvod *= std::sqrt(e[0][c] * e[0][c] + e[1][c] * e[1][c] + e[2][c] * e[2][c]);
        return std::fabs(det) > tol * proizvod;
    };
    for (double duzina : {1.0, 0.3, 7e4, 1e-30, 1e30})
        for (double tol : {1e-10, 1e-6, 1e-60, 0.5})
            for (double k : {0.0, 0.25, 0.5, 0.9999999999999999, 1.0, 1.0000000000000002, 2.0, 4.0, 1e3})
                for (double znak : {1.0, -1.0})
                {
                    // The first two columns have length duzina, the second because 0.36 + 0.64 =
                    // 1. The last column, 1, 2, 3, must not affect the answer.
                    const double e[4][4] = {{duzina, 0.6 * duzina, 0, 1},
                                            {0, 0.8 * duzina, 0.1, 2},
                                            {0, 0, 2 * duzina, 3},
                                            {0, 0, 0, 1}};
                    const double granica = tol * duzina *
                                           std::sqrt(0.36 * duzina * duzina + 0.64 * duzina * duzina) *
                                           std::sqrt(0.01 + 4 * duzina * duzina);
                    // The determinant is made from the bound, not worked out from e, so k can
                    // place it. For duzina 1 and tol 0.5 the bound is about 1.001, and k = 2 gives
                    // a regular matrix. This bound is rounded in another order than in korenima,
                    // so the answer near k = 1 is asked of korenima, not assumed.
                    const double det = znak * k * granica;
                    EXPECT_EQ(gfnRegularnaMatrica<4>(e, det, tol), korenima(e, det, tol))
                        << duzina << " " << tol << " " << k;
                }
}

TEST(Matrica, ProductsAndComparison)
{
    CMatrica rz, t;
    rz.SetRotateZ(pi / 2);
    t.SetTranslacija(CVektor(1, 0, 0));
    // this * b applies b first.
    EXPECT_TRUE(Slika3(t * rz, CTacka(1, 0, 0)).IsEqual(CTacka(1, 1, 0), kFina));
    // Here the translation acts first: (1, 0, 0) moves to (2, 0, 0) and then turns to (0, 2, 0).
    CMatrica m = rz;
    m *= t;
    EXPECT_TRUE(Slika3(m, CTacka(1, 0, 0)).IsEqual(CTacka(0, 2, 0), kFina));

    CMatrica a, b;
    // The operators take no tolerance and here draw the line between 5e-5 and 2e-4, while IsEqual
    // goes by the one passed in. The same pair is thus equal by == and different at 1e-6.
    b.SetKoef(0, 3, 5e-5);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a.IsEqual(b, CToler(1e-6, 1e-6, 1e-6, nullptr)));
    EXPECT_TRUE(a.IsNotEqual(b, CToler(1e-6, 1e-6, 1e-6, nullptr)));
    b.SetKoef(0, 3, 2e-4);
    EXPECT_TRUE(a != b);
    CMatrica2d a2, b2;
    b2.SetKoef(1, 0, 2e-4);
    EXPECT_FALSE(a2 == b2);
    EXPECT_TRUE(a2.IsEqual(b2, CToler(1e-3, 1e-3, 1e-3, nullptr)));

    CMatrica s;
    s.SetRotateY(1.0);
    // Tripling the first column, (cos 1, 0, -sin 1), gives it length 3 while the others keep
    // length 1. The expected 3 rules out an average over the columns.
    s.SetKoef(0, 0, 3 * s.GetKoef(0, 0));
    s.SetKoef(2, 0, 3 * s.GetKoef(2, 0));
    EXPECT_DOUBLE_EQ(s.GetScale(), 3);
}

TEST(Matrica, TipPogleda)
{
    const CToler tol(0, 0, 1e-3, nullptr);
    CMatrica jed, rx, dole;
    rx.SetRotateX(pi / 2); // row 2 = (0, 1, 0)
    dole.SetSimetrijaZ();  // the one-sided diagonal test takes -1 as well
    const struct
    {
        const char* name;
        CMatrica const& m;
        // Type t sits at index t + 3, so the matrix rotated about x answers true for -3, -1 and 0.
        bool tip[7]; // -3 .. 3
    } cases[] = {
        {"identity", jed, {false, true, true, true, true, true, false}},
        {"rotated about x", rx, {true, false, true, true, false, false, false}},
        {"mirrored in z", dole, {false, true, true, true, true, true, false}},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int tip = -3; tip <= 3; ++tip)
            EXPECT_EQ(c.m.TipPogleda(tip, tol), c.tip[tip + 3]) << tip;
        EXPECT_FALSE(c.m.TipPogleda(-4, tol));
    }
}

TEST(Matrica, FilerRecordsKeepTheReadersLastRow)
{
    const CMatrica m = Puna();
    CZapis ocekivano;
    ocekivano.I(1);
    // The version is followed by the top three rows, row by row: i = 11 is row 2, column 3, so
    // 23.5. The last row is not stored.
    for (int i = 0; i < 12; ++i)
        ocekivano.D(10 * (i / 4) + i % 4 + 0.5);
    const std::string slika = Slika([&](AFiler& f) { EXPECT_EQ(1, m.ToFiler(f)); });
    EXPECT_EQ(slika, ocekivano.Bajtovi());
    EXPECT_EQ(Slika([&](AFiler& f) { m.ToFiler2005(f); }), slika);
    {
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(Slika([&](AFiler& f) { m.ToFiler(f); }), slika);
    }

    CMatrica procitana;
    // Marks the reader's own last row, which must still be 7, 0, 0, 1 after the read, not the 30.5
    // to 33.5 of the written matrix.
    procitana.SetKoef(3, 0, 7);
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitana.FromFiler(f));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(procitana.GetKoef(r, c), r < 3 ? m.GetKoef(r, c) : (c == 0 ? 7 : c == 3 ? 1 : 0));

    CMatrica2d m2;
    m2.SetRotate(0.5);
    m2.SetKoef(2, 0, 9);
    const std::string slika2 = Slika([&](AFiler& f) { EXPECT_EQ(1, m2.ToFiler(f)); });
    // The version and the top two rows make 4 + 48 = 52 bytes; the 9 in the last row is not among
    // them.
    EXPECT_EQ(slika2.size(), 4u + 6 * 8u);
    CMatrica2d procitana2;
    CUcitanFiler f2(slika2);
    ASSERT_EQ(1, procitana2.FromFiler(f2));
    EXPECT_EQ(procitana2.GetKoef(0, 1), m2.GetKoef(0, 1));
    EXPECT_EQ(procitana2.GetKoef(2, 0), 0);

    // A short record or an unknown version leaves the matrix as it was.
    CMatrica ista = Puna();
    // The record now ends inside its twelfth number. Eleven numbers are readable before that, so
    // none may reach the matrix until all have been read.
    CUcitanFiler kratak(slika.substr(0, slika.size() - 1));
    EXPECT_EQ(0, ista.FromFiler(kratak));
    EXPECT_TRUE(ista.IsEqual(Puna(), kFina));
    os::PushMessageBoxAnswer(IDYES);
    CUcitanFiler verzija2(CZapis().I(2).Bajtovi() + slika.substr(4));
    EXPECT_EQ(0, ista.FromFiler(verzija2));
    EXPECT_TRUE(ista.IsEqual(Puna(), kFina));
    os::PushMessageBoxAnswer(IDYES);
    CUcitanFiler verzija2d(CZapis().I(2).Bajtovi() + slika2.substr(4));
    EXPECT_EQ(0, procitana2.FromFiler(verzija2d));
    EXPECT_EQ(procitana2.GetKoef(0, 1), m2.GetKoef(0, 1));
    os::ClearMessageBoxLog();
}

TEST(Matrica, DrawingRecords)
{
    const CMatrica m = Puna();
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, m.WriteToDWG(&dwg));
    EXPECT_EQ(dwg.bytes().size(), 2u + 12 * 8u);
    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, m.WriteToDXF(&dxf));
    ASSERT_EQ(dxf.groups().size(), 13u);
    // Group 0 is the version and twelve numbers follow, which makes group 12 the entry at row 2,
    // column 3.
    EXPECT_EQ(dxf.groups()[0].code, 70);
    EXPECT_EQ(dxf.groups()[12].code, 40);
    EXPECT_EQ(dxf.groups()[12].real[0], 23.5);

    CMatrica izDwg, izDxf;
    AcDbDwgFiler dwgIn(dwg.bytes());
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&dwgIn));
    AcDbDxfFiler dxfIn(dxf.groups());
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    for (CMatrica const* p : {&izDwg, &izDxf})
    {
        EXPECT_EQ(p->GetKoef(2, 3), 23.5);
        EXPECT_EQ(p->GetKoef(3, 0), 0);
    }

    std::vector<BYTE> verzija2 = dwg.bytes();
    // Byte 0 is the low byte of the two-byte version, so the record now claims version 2.
    verzija2[0] = 2;
    CMatrica ista;
    AcDbDwgFiler in2(verzija2);
    EXPECT_EQ(Acad::eMakeMeProxy, ista.ReadFromDWG(&in2));
    EXPECT_TRUE(ista == CMatrica());
}
} // namespace

} // namespace MatricaTests
