// Every stored record kind of the geometry above the primitives (contours, areas, bars,
// dimensions, series) against the bytes of its fixtures (tests/fixtures/records): a sample
// writes each form as the fixture holds it, and the fixture reads back into a value that writes
// it again.
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/dimensions/GeometrijaKote.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "testkit/FiksturaZapisa.h"
#include "testkit/OblastSerijePomoc.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

namespace FiksturaZapisaTests
{
namespace
{
const std::filesystem::path kFolder =
    std::filesystem::path(STV_SOURCE_DIR) / "geometryzvx/series/tests/fixtures/records";

// Takes the lower left corner and the two side lengths, not two corners: (1, 2, 3, 4) spans from
// (1, 2) to (4, 6).
CPoliLinija2d Pravougaonik(double x, double y, double a, double b)
{
    return CPoliLinija2d(CGabarit2d(CTacka2d(x, y), CTacka2d(x + a, y + b)));
}

// A rectangle 4 by 3 with a hole 1 by 1.
CPovrsina2d Oblast2d()
{
    // The constructor reports through greska, so the outline is checked before the hole is added.
    // The hole spans (1, 1) to (2, 2), wholly inside the 4 by 3 outline.
    int greska = 0;
    CPovrsina2d oblast(Pravougaonik(0, 0, 4, 3), greska);
    EXPECT_EQ(0, greska);
    oblast.DodajRupu(Pravougaonik(1, 1, 1, 1));
    return oblast;
}

// A series area of a rectangle with an arc side.
COblastSerije OblastSerije()
{
    // The fifth point repeats the first, which gives the closed outline of four sides that
    // COblastSerije::Citaj demands; another side count would be refused on reading back. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    COblastSerije o;
    EXPECT_EQ(1, o.Init(CPoliLinija3d(Poli({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}, {{0, {2, -1}}}),
                                      CToler::gDefltTol),
                        0, CToler::gDefltTol));
    return o;
}

// The samples and the fixture files belong together: changing a number below changes the bytes
// written, so the comparison with the fixture of that name fails.
TEST(FiksturaZapisaTest, EveryRecordKindWritesAndReadsTheBytesOfItsFixtures)
{
    using FiksturaZapisa::Proveri;
    const CPoliLinija3d poli = Poli({CTacka(0, 0, 0), CTacka(0, 10, 0), CTacka(5, 10, 1)});
    Proveri(kFolder, "PoliLinija2d", Pravougaonik(1, 2, 3, 4));
    Proveri(kFolder, "PoliLinija3d", poli);

    Proveri(kFolder, "Povrsina2d", Oblast2d());
    // The matrix starts as the identity; filling column 3 alone makes a pure move by (1.5, -2.5,
    // 0).
    AcGeMatrix3d m;
    m(0, 3) = 1.5;
    m(1, 3) = -2.5;
    Proveri(kFolder, "Povrsina3d", CPovrsina3d(Oblast2d(), CTransform(m)));
    CPovrsina2dSDuzimaSavijanja savijanja;
    savijanja.PostaviPovrsinu2d(Oblast2d());
    CArray<CDuz2d, CDuz2d const&> duzi;
    duzi.Add(CDuz2d(CTacka2d(0, 1), CTacka2d(4, 1)));
    // The second line is slanted, so its two end ordinates differ and a mix-up of them would show
    // in the bytes.
    duzi.Add(CDuz2d(CTacka2d(0, 2), CTacka2d(4, 2.5)));
    savijanja.PostaviNizDuzijSavijanja2d(duzi);
    Proveri(kFolder, "Povrsina2dSDuzimaSavijanja", savijanja);

    Proveri(kFolder, "GeometrijaSipke", CGeometrijaSipke(poli));
    CVrednostProjekcije projekcija;
    projekcija.Set_Prom(2, 0.75);
    Proveri(kFolder, "VrednostProjekcije", projekcija);
    CSegmentTLE segment;
    segment.SetDuz(CDuz2d(CTacka2d(1, 2), CTacka2d(4, 6)), CToler::gDefltTol);
    Proveri(kFolder, "SegmentTLE", segment);
    CTipskiLinEnt tipski;
    tipski.SetIme(L"Tip 7");
    tipski.SetUzengija(1);
    Proveri(kFolder, "TipskiLinEnt", tipski);

    OCArray<CTacka> tacke;
    tacke.Add(CTacka(1, 2, 3));
    tacke.Add(CTacka(4, 5, 6));
    CGeometrijaKotneLinije kotnaLinija(tacke);
    Proveri(kFolder, "GeometrijaKotneLinije", kotnaLinija);
    CGeometrijaKote kota(kotnaLinija);
    kota.Add(CGeometrijaKotneLinije(CTacka(7, 8, 9)));
    Proveri(kFolder, "GeometrijaKote", kota);

    // Values are set after the line exists, since the piece count applies to segment 0. By the
    // rule in CSegmentLinijeSerije::SetBrojKomada, five bars over 200 give 200 / 4 = 50, already a
    // multiple of the 2.5 quantum.
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(200, 0, 0)), CVektor(0, 0, 1), CToler::gDefltTol);
    linija.SetBrojKomadaNaSegmentu(0, 5);
    linija.SetParamPresekaSipkeSred(0.25);
    linija.SetIndexFiksneTacke(1);
    Proveri(kFolder, "LinijaSerije", linija);
    Proveri(kFolder, "SegmentLinijeSerije", CSegmentLinijeSerije());
    // This call and the last one also pass a function that makes a value, and name the type
    // explicitly.
    Proveri<COblastSerije>(kFolder, "OblastSerije", OblastSerije(), OblastSerije);
    CFunkcijaSegmenta funkcija;
    funkcija.Init(100, 140, 50, -10, 400, CToler::gDefltTol);
    Proveri<CFunkcijaSegmenta>(kFolder, "FunkcijaSegmenta", funkcija, [] { return CFunkcijaSegmenta(); });
}
} // namespace
} // namespace FiksturaZapisaTests
