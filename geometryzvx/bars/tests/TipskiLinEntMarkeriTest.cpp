#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/bars/tests/TipskiLinEntPomoc.h"

#include <gtest/gtest.h>

namespace TipskiLinEntMarkeriTests
{
namespace
{
void Markeri(CTipskiLinEnt const& t, int px, int py, int kx, int ky)
{
    EXPECT_EQ(px, t.GetPocMarkerX());
    EXPECT_EQ(py, t.GetPocMarkerY());
    EXPECT_EQ(kx, t.GetKrajMarkerX());
    EXPECT_EQ(ky, t.GetKrajMarkerY());
}

TEST(TipskiLinEntMarkeri, ResolvedMarkerPoints)
{
    CTipskiLinEnt t = Cik({40, 60});
    t.DodeliProjekcijiKonstVrednost(0, 40);
    t.DodeliProjekcijiKonstVrednost(1, 60);
    t.SetOfsetLevo(5);
    t.SetOfsetDesno(7);
    const struct
    {
        int x;
        double ocekivano;
    } slucajevi[] = {{-1, -5}, {0, 0}, {1, 20}, {2, 40}, {3, 70}, {4, 100}, {5, 107}};
    for (auto const& c : slucajevi)
        EXPECT_DOUBLE_EQ(c.ocekivano, t.GetMarkerDobijeniPos(c.x, 0).GetX()) << c.x;
}

// Offsets move the markers on the outer positions to the offset lines and back.
TEST(TipskiLinEntMarkeri, OffsetsMoveMarkers)
{
    CTipskiLinEnt t = Okvir();
    t.SetOfsetLevo(20);
    t.SetOfsetGore(-3);
    Markeri(t, -1, 0, 2, 3);
    t.SetOfsetLevo(0);
    t.SetOfsetGore(0.5e-4);
    Markeri(t, 0, 0, 2, 2);
    EXPECT_DOUBLE_EQ(0, t.GetOfsetGore());

    // A shape without projections keeps its markers.
    CTipskiLinEnt prazan;
    prazan.SetOfsetLevo(20);
    Markeri(prazan, 0, 0, 0, 0);
}

// Offsets are drawn between half and the whole of the largest size, the largest at the whole.
TEST(TipskiLinEntMarkeri, OffsetPreviewSizes)
{
    CTipskiLinEnt t = Okvir(); // X 0 .. 200, Y 0 .. 100: each axis divides its one gap by 3
    EXPECT_DOUBLE_EQ(100.0 / 3, t.GetMaxTopolVelicinuOfseta());
    EXPECT_EQ(1e50, CTipskiLinEnt().GetMaxTopolVelicinuOfseta());
    t.SetOfsetLevo(20);
    t.SetOfsetDesno(-10);
    const double v = 100.0 / 3;
    EXPECT_DOUBLE_EQ(-v, t.GetRelativnuPozOfsetaZaDlgLevo());
    EXPECT_DOUBLE_EQ(-v / 2 - v / 4, t.GetRelativnuPozOfsetaZaDlgDesno());
    EXPECT_DOUBLE_EQ(0, t.GetRelativnuPozOfsetaZaDlgGore());
    EXPECT_TRUE(Blizu(t.GetPocMarkerPos(), -v, 0));
    EXPECT_TRUE(Blizu(t.GetKrajMarkerPos(), 200 - 0.75 * v, 100));
    EXPECT_TRUE(Blizu(t.GetMarkerPos(1, 1), 100, 50));
}

TEST(TipskiLinEntMarkeri, MirroringTwiceRestores)
{
    CTipskiLinEnt t = Cik({40, 60, 30});
    t.DodeliProjekcijiKonstVrednost(1, 60);
    t.SetOfsetLevo(4);
    t.SetPocMarker(1, 0);
    CTipskiLinEnt o(t);
    o.ObrniPoX();
    EXPECT_EQ(t.GetNizVrednostiProjX()[1].GetTip(), o.GetNizVrednostiProjX()[1].GetTip());
    EXPECT_EQ(t.GetNizVrednostiProjX()[0].GetIndexSlova(), o.GetNizVrednostiProjX()[2].GetIndexSlova());
    EXPECT_EQ(5, o.GetPocMarkerX());
    EXPECT_DOUBLE_EQ(4, o.GetOfsetDesno());
    const double sirina = t.GetNizPozX()[3] - t.GetNizPozX()[2];
    EXPECT_DOUBLE_EQ(sirina, o.GetNizPozX()[1] - o.GetNizPozX()[0]);
    // The first horizontal segment now travels right to left over the last projection.
    EXPECT_EQ(2, o.GetSegmentTLE(0, 1).GetNizNdxXproj()[0]);
    EXPECT_GT(o.GetSegmentTLE(0, 1).GetDuz().GetTeme1().GetX(),
              o.GetSegmentTLE(0, 1).GetDuz().GetTeme2().GetX());
    o.ObrniPoX();
    o.ObrniPoY();
    o.ObrniPoY();
    Markeri(o, t.GetPocMarkerX(), t.GetPocMarkerY(), t.GetKrajMarkerX(), t.GetKrajMarkerY());
    EXPECT_DOUBLE_EQ(4, o.GetOfsetLevo());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(t.GetNizPozX()[i], o.GetNizPozX()[i], 1e-12);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.GetNizVrednostiProjX()[i].GetStringZaIspis(),
                  o.GetNizVrednostiProjX()[i].GetStringZaIspis());
    for (int j = 0; j < t.DajBrojSegmenataPoliLinije(0); ++j)
    {
        CSegmentTLE const &a = t.GetSegmentTLE(0, j), &b = o.GetSegmentTLE(0, j);
        EXPECT_TRUE(a.GetDuz().IsEqual(b.GetDuz(), CToler::gDefltTol));
        EXPECT_EQ(std::vector<int>(a.GetNizNdxXproj().begin(), a.GetNizNdxXproj().end()),
                  std::vector<int>(b.GetNizNdxXproj().begin(), b.GetNizNdxXproj().end()));
        EXPECT_EQ(a.GetTip(), b.GetTip());
    }
}

// A determined axis needs no distance: its markers come together.
TEST(TipskiLinEntMarkeri, RefreshAfterConstant)
{
    CTipskiLinEnt t = Okvir();
    t.DontUpdateMarkers();
    t.DodeliProjekcijiKonstVrednost(1, 100);
    EXPECT_EQ(1, t.RefreshMarkere(0));
    Markeri(t, 0, 0, 2, 2);

    CTipskiLinEnt u = Okvir();
    u.DodeliProjekcijiKonstVrednost(1, 100);
    Markeri(u, 0, 0, 2, 0);
    u.SetKrajMarker(2, 2);
    EXPECT_EQ(0, u.RefreshMarkere(0));
    Markeri(u, 0, 0, 2, 0);
    int x = -1, y = -1;
    u.GetStepeneSlobodeZaUnos(x, y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(1, y);
}

// Markers that enclose only constants move to enclose a free projection.
TEST(TipskiLinEntMarkeri, RefreshMovesToFreeProjection)
{
    CTipskiLinEnt t = Cik({40, 60, 30});
    t.DodeliProjekcijiKonstVrednost(2, 30);
    t.SetPocMarker(4, 0);
    t.SetKrajMarker(6, 2);
    EXPECT_EQ(0, t.RefreshMarkere(0));
    Markeri(t, 4, 0, 0, 2);
    t.SetPocMarker(0, 0);
    t.SetKrajMarker(0, 2);
    EXPECT_EQ(0, t.RefreshMarkere(0));
    Markeri(t, 0, 0, 6, 2);
}

// With a fraction of L the markers go to the outer ends of their axes.
TEST(TipskiLinEntMarkeri, FractionMovesMarkersOut)
{
    for (int azuriraj : {1, 0})
    {
        CTipskiLinEnt t = Cik({100, 30, 70});
        t.SetOfsetDesno(5);
        if (!azuriraj) t.DontUpdateMarkers();
        t.SetPocMarker(1, 0);
        t.SetKrajMarker(5, 2);
        t.DodeliProjekcijiProcL(0, 0.3);
        if (azuriraj)
            Markeri(t, 0, 0, 7, 2);
        else
            Markeri(t, 1, 0, 5, 2);
        EXPECT_EQ(1, t.RefreshMarkere(0));
    }
}

// Coupled axes (one letter on both) need one distance.
TEST(TipskiLinEntMarkeri, CoupledAxes)
{
    CTipskiLinEnt t = Okvir();
    t.DodeliProjekcijiPromenljivu(1, 0, 0.5);
    Markeri(t, 0, 0, 2, 0);
    int x = -1, y = -1;
    t.GetStepeneSlobodeZaUnos(x, y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(1, y);
    EXPECT_EQ(1, t.NemaStepenSlobodeY());
}
} // namespace

} // namespace TipskiLinEntMarkeriTests
