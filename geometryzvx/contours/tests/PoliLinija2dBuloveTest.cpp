/*
 * Checks how closed polylines are compared, intersected, subtracted and decomposed in
 * CPoliLinija2d, by the returned relation code and by the areas of the output contours. A table
 * runs each pair through all four static calls, and separate tests look at the node counts of
 * results, at inputs that are not contours and at two irregular pairs under a coarse tolerance.
 * Output arrays are often filled or reused before a call, so the checks also depend on a call
 * replacing what the array held. The decomposition fills its arrays in the order a - b, b - a, a &
 * b, following the order of its two inputs.
 */
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace PoliLinija2dBuloveTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// With x0 < x1 and y0 < y1 the nodes run counter-clockwise from the lower left corner. The first
// node is repeated at the end, since that is what closes the polyline, so a rectangle has five
// nodes.
CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Linije({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

// Adds up the pieces at the default tolerance, even when they were produced with a coarser one. An
// empty array gives 0, which is what the rows without a common part or without a remainder expect.
double Povrsine(OCArray<CPoliLinija2d> const& niz)
{
    double s = 0;
    for (int i = 0; i < niz.GetSize(); i++)
        s += niz[i].Povrsina(tol);
    return s;
}

// Expected answers of one pair, with the summed areas of a - b, b - a and a & b.
struct SlucajBulove
{
    std::string ime;
    CPoliLinija2d a, b;
    // Expected codes of OdnosKontura, PresekKontura, RazlikaKontura and RazlaganjeKonture, in that
    // order. They are kept apart because the calls may answer differently for one pair, as in the
    // row "dodir u temenu".
    OdnosPoliLinija odnos, presek, razlika, razlaganje;
    double aMinusB, bMinusA, aIb;
};
} // namespace

TEST(PoliLinija2dBulove, TabelaSlucajeva)
{
    const CPoliLinija2d kv = Pravougaonik(0, 0, 10, 10);
    CPoliLinija2d obrnut = kv;
    obrnut.ObrniPoligon();
    // The same square, also counter-clockwise, but starting at the opposite corner, so only the
    // start node differs from kv.
    const CPoliLinija2d odDrugog = Linije({{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}});
    // Lies inside kv and touches its bottom edge with the node (5, 0). Both diagonals are 6 long,
    // so the area is 6 * 6 / 2 = 18.
    const CPoliLinija2d romb = Linije({{5, 0}, {8, 3}, {5, 6}, {2, 3}, {5, 0}});
    // A 20 by 20 square without its upper left quarter, area 400 - 100 = 300. The row "u zarezu"
    // puts a rectangle in that missing quarter: within the extents of the L but outside its
    // contour.
    const CPoliLinija2d elka = Linije({{0, 0}, {20, 0}, {20, 20}, {10, 20}, {10, 10}, {0, 10}, {0, 0}});
    // For "ugao" the common square is 5 by 5, so the areas are 25 and 100 - 25 = 75. Where one
    // contour contains the other, the differences are expected as the whole inputs: "u drugom"
    // wants 36 and 100, not 0 and 64. The areas alone therefore don't describe such a pair; the
    // code has to be read with them.
    const std::vector<SlucajBulove> slucajevi = {
        {"ugao", kv, Pravougaonik(5, 5, 15, 15), OPL_PREKLAPANJE, OPL_PREKLAPANJE, OPL_PREKLAPANJE,
         OPL_PREKLAPANJE, 75, 75, 25},
        {"jednaki", kv, kv, OPL_JEDNAKE, OPL_JEDNAKE, OPL_JEDNAKE, OPL_JEDNAKE, 0, 0, 100},
        {"obrnut", kv, obrnut, OPL_JEDNAKE, OPL_JEDNAKE, OPL_JEDNAKE, OPL_JEDNAKE, 0, 0, 100},
        {"drugi pocetak", kv, odDrugog, OPL_JEDNAKE, OPL_JEDNAKE, OPL_JEDNAKE, OPL_JEDNAKE, 0, 0, 100},
        {"u drugom", Pravougaonik(2, 2, 8, 8), kv, OPL_PRVA_U_DRUGOJ, OPL_PRVA_U_DRUGOJ, OPL_PRVA_U_DRUGOJ,
         OPL_PRVA_U_DRUGOJ, 36, 100, 36},
        {"drugi u prvom", kv, Pravougaonik(2, 2, 8, 8), OPL_DRUGA_U_PRVOJ, OPL_DRUGA_U_PRVOJ,
         OPL_DRUGA_U_PRVOJ, OPL_DRUGA_U_PRVOJ, 100, 36, 36},
        {"dodir u temenu", romb, kv, OPL_NEMA_REZULTATA, OPL_PREKLAPANJE, OPL_NEMA_REZULTATA,
         OPL_NEMA_REZULTATA, 0, 0, 18},
        {"dodir ivicom", kv, Pravougaonik(10, 0, 20, 10), OPL_DISJUNKTNE, OPL_DISJUNKTNE, OPL_DISJUNKTNE,
         OPL_DISJUNKTNE, 100, 100, 0},
        {"u zarezu", Pravougaonik(2, 12, 8, 18), elka, OPL_DISJUNKTNE, OPL_DISJUNKTNE, OPL_DISJUNKTNE,
         OPL_DISJUNKTNE, 36, 300, 0},
    };
    for (auto const& s : slucajevi)
    {
        // Adds the row's name to any failure below, as the expectations themselves don't show
        // which pair was tested.
        SCOPED_TRACE(s.ime);
        EXPECT_EQ(s.odnos, CPoliLinija2d::OdnosKontura(s.a, s.b, tol));
        // Declared inside the loop so that no row sees the pieces of the one before.
        OCArray<CPoliLinija2d> presek, razlika, amb, bma, aib;
        EXPECT_EQ(s.presek, CPoliLinija2d::PresekKontura(s.a, s.b, presek, tol));
        EXPECT_EQ(s.razlika, CPoliLinija2d::RazlikaKontura(s.a, s.b, razlika, tol));
        EXPECT_EQ(s.razlaganje, CPoliLinija2d::RazlaganjeKonture(s.a, s.b, amb, bma, aib, tol));
        // Areas are compared only where the call is expected to give a result. For "dodir u
        // temenu" the two zeros are thus placeholders that go unchecked, while its 18 is still
        // checked through the intersection below.
        if (s.razlaganje != OPL_NEMA_REZULTATA)
        {
            EXPECT_NEAR(s.aMinusB, std::abs(Povrsine(amb)), 1e-6);
            EXPECT_NEAR(s.bMinusA, std::abs(Povrsine(bma)), 1e-6);
            EXPECT_NEAR(s.aIb, std::abs(Povrsine(aib)), 1e-6);
        }
        if (s.presek != OPL_NEMA_REZULTATA)
        {
            EXPECT_NEAR(s.aIb, std::abs(Povrsine(presek)), 1e-6);
        }
        if (s.razlika != OPL_NEMA_REZULTATA)
        {
            EXPECT_NEAR(s.aMinusB, std::abs(Povrsine(razlika)), 1e-6);
        }
    }
}

// The overlap of two squares: the intersection is one square, a - b one L of six nodes.
TEST(PoliLinija2dBulove, OblikRezultata)
{
    OCArray<CPoliLinija2d> presek, razlika;
    ASSERT_EQ(OPL_PREKLAPANJE, CPoliLinija2d::PresekKontura(Pravougaonik(0, 0, 10, 10),
                                                            Pravougaonik(5, 5, 15, 15), presek, tol));
    // Has to stop the test on failure, because the next lines index element 0.
    ASSERT_EQ(1, presek.GetSize());
    // Four corners plus the repeated closing node.
    EXPECT_EQ(5, presek[0].BrojCvorova());
    EXPECT_TRUE(presek[0].IspravnaKontura(tol));
    ASSERT_EQ(OPL_PREKLAPANJE, CPoliLinija2d::RazlikaKontura(Pravougaonik(0, 0, 10, 10),
                                                             Pravougaonik(5, 5, 15, 15), razlika, tol));
    ASSERT_EQ(1, razlika.GetSize());
    // The six corners (0, 0), (10, 0), (10, 5), (5, 5), (5, 10) and (0, 10), plus the closing
    // node.
    EXPECT_EQ(7, razlika[0].BrojCvorova());
    // Code 2 means inside and 0 outside. (2, 8) is in the upper arm of the L, (8, 8) in the square
    // from (5, 5) to (10, 10) that was cut away.
    EXPECT_EQ(2, razlika[0].TackaPripadaKonturi(CTacka2d(2, 8), tol));
    EXPECT_EQ(0, razlika[0].TackaPripadaKonturi(CTacka2d(8, 8), tol));
}

// An open or self-crossing input: not a contour, and every output emptied.
TEST(PoliLinija2dBulove, NijeKontura)
{
    const CPoliLinija2d kv = Pravougaonik(0, 0, 10, 10);
    const CPoliLinija2d otvorena = Linije({{0, 0}, {10, 0}, {10, 10}});
    // Closed, but its two diagonals cross at (5, 5).
    const CPoliLinija2d osmica = Linije({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}});
    for (CPoliLinija2d const* los : {&otvorena, &osmica})
    {
        OCArray<CPoliLinija2d> x, y, z;
        // Each output starts with one contour, so the size check after the call fails if an array
        // is merely left alone.
        x.Add(kv);
        y.Add(kv);
        z.Add(kv);
        // The bad polyline is the second argument here and the first in the two calls below, so
        // both positions are covered.
        EXPECT_EQ(OPL_NIJE_KONTURA, CPoliLinija2d::RazlaganjeKonture(kv, *los, x, y, z, tol));
        // Sizes can't be negative, so a sum of 0 means that all three are empty.
        EXPECT_EQ(0, x.GetSize() + y.GetSize() + z.GetSize());
        EXPECT_EQ(OPL_NIJE_KONTURA, CPoliLinija2d::PresekKontura(*los, kv, x, tol));
        EXPECT_EQ(OPL_NIJE_KONTURA, CPoliLinija2d::OdnosKontura(*los, kv, tol));
    }
}

// Two stars at a coarse tolerance without a higher one. a leaves the crossing at node 1 of its
// subdivided copy with a segment barely longer than the tolerance, whose middle lies within
// the tolerance of b: it passes by the crossing, it is no piece of b. Taken as shared, its far
// end found no node of b and a - b was lost (first the contour under construction grew until
// memory ran out, then no result). The areas are those of the outside library.
TEST(PoliLinija2dBulove, SegmentPoredPresekaNijeZajednicki)
{
    const CPoliLinija2d a = Linije({{2.2221041543312174, 1.9911782662177742},
                                    {-2.2528597677242748, 3.1676048794958933},
                                    {-7.5589319983082381, 4.3255161035352332},
                                    {-8.8929594653389366, 2.8787246689129309},
                                    {-7.4300296747164927, -0.11470903410518818},
                                    {-5.0320683772590851, -3.9468952598843892},
                                    {-2.4669126570488236, -4.1617020835215186},
                                    {2.2311642322752143, -9.4514940829337242},
                                    {3.7773818620801336, -3.999141851113555},
                                    {6.2472443162588602, -3.8247916946366805},
                                    {6.4137366369887268, -0.011633306577553378},
                                    {2.2221041543312174, 1.9911782662177742}});
    const CPoliLinija2d b =
        Linije({{4.5718058735390308, 4.044238590347323},    {6.2279768258097388, 4.7987583082139897},
                {7.9560948734019776, 7.9424906905416632},   {3.4905762873636217, 5.6016140378901893},
                {3.2954694425862083, 5.3079841127005079},   {4.6821498939708253, 9.0630694163023939},
                {4.7260964737121025, 9.9137366752071365},   {3.5210666620416649, 10.610232415903662},
                {3.1522426852504961, 11.430210618088022},   {-1.6976938541406548, 5.2128241331830036},
                {-1.5541852771172815, 4.738944538028405},   {-4.8680484884988884, -2.9198841846761834},
                {-2.239158720350571, -0.59373849283925662}, {-0.48723728174146519, 0.83083991070653118},
                {-1.7664924289802721, -1.8650636271576486}, {1.4878279949218589, -0.71666590147951403},
                {5.5899317836639941, -2.7397647172310782},  {4.9397934084501962, 0.19597360302942812},
                {8.4978138629961446, -0.19345531100983582}, {8.6760552835371421, 1.5324621760829835},
                {8.0265794675902473, 2.7426424376287368},   {10.049067910512234, 3.3502352799571837},
                {4.5718058735390308, 4.044238590347323}});
    const CToler grub(1e-2, 1e-2, 1e-2, nullptr);
    const double aMinusB = 75.978575, bMinusA = 61.243990, presek = 30.003746;
    // Smoothing at the coarse tolerance moves the outlines by a hair.
    const double eps = 1e-2;
    OCArray<CPoliLinija2d> x, y, z;
    // b is passed first, so x receives b - a and y receives a - b, the reverse of the names' usual
    // order.
    EXPECT_EQ(OPL_PREKLAPANJE, CPoliLinija2d::RazlaganjeKonture(b, a, x, y, z, grub));
    // No absolute value is taken in this test, so the sums must come out positive.
    EXPECT_NEAR(bMinusA, Povrsine(x), eps);
    EXPECT_NEAR(aMinusB, Povrsine(y), eps);
    EXPECT_NEAR(presek, Povrsine(z), eps);
    // x still holds b - a from the decomposition. Appending instead of replacing would give about
    // 61.24 + 75.98 = 137.22 and fail the next check; the same goes for z below.
    EXPECT_EQ(OPL_PREKLAPANJE, CPoliLinija2d::RazlikaKontura(a, b, x, grub));
    EXPECT_NEAR(aMinusB, Povrsine(x), eps);
    EXPECT_EQ(OPL_PREKLAPANJE, CPoliLinija2d::PresekKontura(a, b, z, grub));
    EXPECT_NEAR(presek, Povrsine(z), eps);
}

// b shares two nodes with a, and what lies between them in both is a sliver narrower than the
// coarse tolerance: the intersection traces nothing, and the decomposition answers that they
// are disjoint with a - b and b - a as a and b, not with empty outputs.
TEST(PoliLinija2dBulove, PresekSamoOdUskihDelovaDajeRazdvojene)
{
    const CPoliLinija2d a =
        Linije({{5.1591584938654362, 0.96806453843949636},    {6.0576746831136346, 3.9609717495118058},
                {6.4316718023360009, 7.6011213991986137},     {3.6924760622725565, 6.2629306551279846},
                {2.1928494174725937, 5.3117059675094946},     {1.3900209367085981, 7.5701419834914523},
                {-3.7202254437565343, 7.4538640569032264},    {-1.5024649893281028, 2.6099106186146206},
                {-1.7828660890692587, 2.3245333568737205},    {-3.0779155141896122, 2.4935688280887467},
                {-2.3178785693389798, 0.26487803477579713},   {-5.7377708115360608, -1.0640084162124659},
                {-5.1831735029974775, -1.7645522062983279},   {-7.3223726184696467, -2.9314189363143517},
                {-3.6864136147635223, -3.674197044887821},    {-3.8877088246951006, -6.2503820339184788},
                {-0.097706235014375115, -3.0743898964241527}, {0.66340094698761587, -2.9249814058424124},
                {3.0969515220536836, -2.3806069729089261},    {6.7989884613104064, -3.9571656846599632},
                {7.1604875309770861, -1.3987822778332293},    {3.0658414733525858, -0.5033669761217523},
                {5.1591584938654362, 0.96806453843949636}});
    // Nodes 1 and 2 are the shared ones, joined here by a single segment; in a they are nodes 14
    // and 2, with other nodes between them.
    const CPoliLinija2d b = Linije({{16.6138893237895, 18.970434472917304},
                                    {-3.6864136147635223, -3.674197044887821},
                                    {6.4316718023360009, 7.6011213991986137},
                                    {9.3355136865372952, 7.6186694708027112},
                                    {10.029214207317725, 7.6995836438023932},
                                    {13.497721249907654, 1.6403158809352227},
                                    {16.611076497425159, 9.6840202396870456},
                                    {16.6138893237895, 18.970434472917304}});
    // Unlike in the previous test, a finer tolerance of 1e-3 is attached to the coarse one.
    const CToler grub(1e-2, 1e-2, 1e-2, new CToler(1e-3, 1e-3, 1e-3, nullptr));
    OCArray<CPoliLinija2d> x, y, z;
    ASSERT_EQ(OPL_DISJUNKTNE, CPoliLinija2d::RazlaganjeKonture(a, b, x, y, z, grub));
    EXPECT_EQ(0, z.GetSize());
    // Both counts must hold before x[0] and y[0] are read.
    ASSERT_EQ(1, x.GetSize());
    ASSERT_EQ(1, y.GetSize());
    // The margin of 1e-6 is far below the 1e-2 tolerance, so an outline noticeably altered by
    // smoothing would not pass as the input handed back.
    EXPECT_NEAR(std::abs(a.Povrsina(grub)), std::abs(x[0].Povrsina(grub)), 1e-6);
    EXPECT_NEAR(std::abs(b.Povrsina(grub)), std::abs(y[0].Povrsina(grub)), 1e-6);
}

} // namespace PoliLinija2dBuloveTests
