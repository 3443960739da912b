// Every stored record kind of the primitives against the bytes of its fixtures
// (tests/fixtures/records): a sample of distinct numbers writes each form as the fixture holds
// it, and the fixture reads back into a value that writes it again.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Matrica.h"
#include "geometryzvx/primitives/Matrica2d.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "testkit/FiksturaZapisa.h"

#include <gtest/gtest.h>

namespace FiksturaZapisaTests
{
namespace
{
// The path starts from the source directory given at build time, so the fixtures are found
// whatever the working directory is.
const std::filesystem::path kFolder =
    std::filesystem::path(STV_SOURCE_DIR) / "geometryzvx/primitives/tests/fixtures/records";

// Every element differs, for example m(1,2) = 0.5 + 4 + 0.5 = 5, so a transposed or shifted
// element changes the bytes. The steps are exact in binary, which keeps rounding out of the
// comparison.
CMatrica Matrica()
{
    AcGeMatrix3d m;
    for (unsigned i = 0; i < 4; ++i)
        for (unsigned j = 0; j < 4; ++j)
            m(i, j) = 0.5 + i * 4 + j * 0.25;
    return CMatrica(m);
}

// Same idea for three by three: m(2,1) = 1.5 + 6 + 0.125 = 7.625. Changing the formula requires
// new fixtures for Matrica2d and also for Transform2d, which wraps the same matrix.
CMatrica2d Matrica2d()
{
    AcGeMatrix2d m;
    for (unsigned i = 0; i < 3; ++i)
        for (unsigned j = 0; j < 3; ++j)
            m(i, j) = 1.5 + i * 3 + j * 0.125;
    return CMatrica2d(m);
}

// An array record as a kind: the one layout it has, written also while the 2005 switch is on.
template <class G, int (*Pisi)(OCArray<G> const&, AFiler&), int (*Citaj)(OCArray<G>&, AFiler&)> struct SNiz
{
    OCArray<G> niz;
    // The array functions are static and take the array as an argument. This struct gives them the
    // member interface that the other kinds passed to Proveri have.
    int ToFiler(AFiler& filer) const { return Pisi(niz, filer); }
    int ToFiler2005(AFiler& filer) const
    {
        // The object must be named: a temporary would be destroyed at the end of this statement,
        // before Pisi runs.
        CPrebacivacFileraNaFormat2005 format2005;
        return Pisi(niz, filer);
    }
    int FromFiler(AFiler& filer) { return Citaj(niz, filer); }
};

TEST(FiksturaZapisaTest, EveryPrimitiveWritesAndReadsTheBytesOfItsFixtures)
{
    using FiksturaZapisa::Proveri;
    int err = 0;
    // The numbers belong to the fixture files, so changing a sample here breaks the match with its
    // stored record.
    Proveri(kFolder, "Tacka", CTacka(1.5, -2.25, 3.125));
    Proveri(kFolder, "Tacka2d", CTacka2d(-4.5, 5.75));
    Proveri(kFolder, "Vektor", CVektor(0.5, 0.25, -0.125));
    Proveri(kFolder, "Vektor2d", CVektor2d(6.5, -7.25));
    Proveri(kFolder, "Duz", CDuz(CTacka(1, 2, 3), CTacka(4, 6, 8)));
    Proveri(kFolder, "Duz2d", CDuz2d(CTacka2d(1, 2), CTacka2d(5, 7)));
    // The points lie on a half circle of radius 1 around (1,0,1). They must not be collinear, or
    // no arc exists and err can't be 0.
    Proveri(kFolder, "Luk", CLuk(CTacka(0, 0, 1), CTacka(1, 1, 1), CTacka(2, 0, 1), err));
    Proveri<CLuk2d>(kFolder, "Luk2d", CLuk2d(CTacka2d(0, 0), CTacka2d(1, 1), CTacka2d(2, 0), err));
    ASSERT_EQ(0, err);
    Proveri(kFolder, "Krug2d", CKrug2d(CTacka2d(3, 4), 2.5));
    Proveri(kFolder, "Gabarit2d", CGabarit2d(CTacka2d(-1, -2), CTacka2d(3, 5)));
    Proveri(kFolder, "Matrica", Matrica());
    Proveri(kFolder, "Matrica2d", Matrica2d());
    Proveri(kFolder, "Transform", CTransform(Matrica()));
    Proveri(kFolder, "Transform2d", CTransform2d(Matrica2d()));
    Proveri(kFolder, "Prava", CPrava(CTacka(1, 2, 3), CVektor(0, 0, 1), err));
    Proveri(kFolder, "Prava2d", CPrava2d(CTacka2d(1, 2), CVektor2d(0, 1), err, CToler::gDefltTol));
    Proveri(kFolder, "Ravan", CRavan(CTacka(1, 2, 3), CVektor(0, 0, 1), err));
    ASSERT_EQ(0, err);
    Proveri(kFolder, "Toler", CToler(1e-4, 2e-5, 3e-6, nullptr));

    // The function pointers are template arguments, so each array kind is a type of its own. Two
    // different entries make both the count and the order show in the bytes.
    SNiz<CTacka2d, CTacka2d::NizTacakaToFiler, CTacka2d::NizTacakaFromFiler> tacke;
    tacke.niz.Add(CTacka2d(1.5, -2));
    tacke.niz.Add(CTacka2d(3.25, 4));
    Proveri(kFolder, "NizTacaka2d", tacke);
    SNiz<CDuz2d, CDuz2d::NizDuziToFiler, CDuz2d::NizDuziFromFiler> duzi;
    duzi.niz.Add(CDuz2d(CTacka2d(1, 2), CTacka2d(5, 7)));
    duzi.niz.Add(CDuz2d(CTacka2d(-1, 0.5), CTacka2d(2, -3)));
    Proveri(kFolder, "NizDuzi2d", duzi);
    SNiz<CLuk2d, CLuk2d::NizLukovaToFiler, CLuk2d::NizLukovaFromFiler> lukovi;
    lukovi.niz.Add(CLuk2d(CTacka2d(0, 0), CTacka2d(1, 1), CTacka2d(2, 0), err));
    // This arc passes below its chord and the first one above, so the two turn in opposite
    // directions and both orientations are stored.
    lukovi.niz.Add(CLuk2d(CTacka2d(4, 0), CTacka2d(5, -1), CTacka2d(6, 0), err));
    ASSERT_EQ(0, err);
    Proveri(kFolder, "NizLukova2d", lukovi);
}
} // namespace
} // namespace FiksturaZapisaTests
