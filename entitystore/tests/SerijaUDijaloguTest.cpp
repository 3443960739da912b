#include "entitystore/Serija.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ColorIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace SerijaUDijaloguTests
{
namespace
{
constexpr int kSirinaDijaloga = 200, kVisinaDijaloga = 100;
const COLORREF kPozadinaDijaloga = RGB(255, 255, 255);

// Each series kind draws its line with its own record into an off-screen preview of world
// (-50, -50)-(150, 50), one pixel a unit.
class SerijaUDijaloguTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_prozor.Attach(gfx::CreateSurfaceDC(kSirinaDijaloga, kVisinaDijaloga));
        m_gc = std::make_unique<CGfxContext>(
            CGabarit2d(CTacka2d(-50, -50), CTacka2d(150, 50)), CGfxContext::OffScreen,
            CGraphicDevice(CRect(0, 0, kSirinaDijaloga, kVisinaDijaloga)), 0);
        m_gc->SetBackgroundColor(kPozadinaDijaloga);
    }

    // The colour at the world point after one pass that draws the series.
    COLORREF Nacrtaj(const std::function<void(CGfxContext*)>& crtaj, const CTacka2d& tacka)
    {
        m_gc->InitializePaintDC(&m_prozor, 1.0);
        crtaj(m_gc.get());
        CDC* dc = m_gc->GetSafeDC();
        COLORREF boja = dc->GetPixel(m_gc->ToDevice(tacka));
        m_gc->ReleaseSafeDC();
        m_gc->Flush();
        return boja;
    }

    template <class S, class P> std::function<void(CGfxContext*)> Crtez(S& serija, const P& podaci)
    {
        return [&serija, podaci](CGfxContext* gc) { serija.CrtajSeUdijalogu(gc, podaci); };
    }

    CDC m_prozor;
    std::unique_ptr<CGfxContext> m_gc;
};

template <class S> void PostaviLiniju(S& serija)
{
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(0, 0, 5), CTacka(100, 0, 5)), CVektor::zVektor, CToler::gDefltTol);
    serija.SetLinijaSerije(linija);
}

TEST_F(SerijaUDijaloguTest, EachKindDrawsItsLineInTheRecordsColour)
{
    CKonstSerijaUosnovi kso;
    CKonstSerijaUpoduznomPreseku kspod;
    CKonstSerijaUpoprecnomPreseku kspop;
    CPromSerijaUosnovi pso;
    CPromSerijaUpoduznomPreseku pspod;
    CPromSerijaUpoprecnomPreseku pspop;
    PostaviLiniju(kso);
    PostaviLiniju(kspod);
    PostaviLiniju(kspop);
    PostaviLiniju(pso);
    PostaviLiniju(pspod);
    PostaviLiniju(pspop);
    const COLORREF crvena = RGB(200, 0, 0);
    CPodaciZaDCCrtanjeKSO dKso;
    CPodaciZaDCCrtanjeKSPod dKspod;
    CPodaciZaDCCrtanjeKSPop dKspop;
    CPodaciZaDCCrtanjePSO dPso;
    CPodaciZaDCCrtanjePSPod dPspod;
    CPodaciZaDCCrtanjePSPop dPspop;
    for (CPodaciZaDCCrtanjeSerije* d :
         std::initializer_list<CPodaciZaDCCrtanjeSerije*>{&dKso, &dKspod, &dKspop, &dPso, &dPspod, &dPspop})
        d->m_crBoja = crvena;
    const std::function<void(CGfxContext*)> crtezi[] = {Crtez(kso, dKso),     Crtez(kspod, dKspod),
                                                        Crtez(kspop, dKspop), Crtez(pso, dPso),
                                                        Crtez(pspod, dPspod), Crtez(pspop, dPspop)};
    int i = 0;
    for (const auto& crtez : crtezi)
    {
        SCOPED_TRACE(i++);
        EXPECT_EQ(crvena, Nacrtaj(crtez, CTacka2d(50, 0)));
        EXPECT_EQ(kPozadinaDijaloga, Nacrtaj(crtez, CTacka2d(50, 20)));
    }
}

// Without a colour in the record the series' own colour is used.
TEST_F(SerijaUDijaloguTest, WithoutTheRecordsColourTheOwnColourIsUsed)
{
    CKonstSerijaUosnovi s;
    PostaviLiniju(s);
    s.SetSopstvenaBoja(3);
    CPodaciZaDCCrtanjeKSO podaci;
    EXPECT_EQ(acedGetRGB(3), Nacrtaj(Crtez(s, podaci), CTacka2d(20, 0)));
}

// A series in a section draws its dimension line into the preview as its record says.
TEST_F(SerijaUDijaloguTest, TheDimensionLineFollowsTheRecordsFlag)
{
    CKonstSerijaUpoduznomPreseku s;
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor, CToler::gDefltTol);
    linija.SetRazmakNaSegmentu(0, 25);
    ASSERT_TRUE(linija.SetDuzinaVisine(30, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
    linija.SetRefTackuKotneLinije(CTacka(50, -15, 0), 0, CToler::gDefltTol);
    s.SetLinijaSerije(linija);
    OCArray<CPoliLinija3d> kotna;
    s.DajKotnuLiniju(kotna);
    ASSERT_GT(kotna.GetSize(), 0);
    // A point of the dimension line, off the series line and its bars.
    const CTacka a = kotna[0].GetCvor(0), b = kotna[0].GetCvor(kotna[0].BrojCvorova() - 1);
    const CTacka2d tacka((a.GetX() + b.GetX()) / 2 + 12.5, (a.GetY() + b.GetY()) / 2);
    ASSERT_LT(tacka.GetY(), -1.0);
    CPodaciZaDCCrtanjeKSPod podaci;
    EXPECT_EQ(1, podaci.m_bKotnaLinija);
    podaci.m_crBoja = RGB(0, 0, 200);
    // Off first: the preview keeps what an earlier pass drew.
    podaci.m_bKotnaLinija = 0;
    EXPECT_EQ(kPozadinaDijaloga, Nacrtaj(Crtez(s, podaci), tacka));
    podaci.m_bKotnaLinija = 1;
    EXPECT_EQ(RGB(0, 0, 200), Nacrtaj(Crtez(s, podaci), tacka));
}

// A one-pixel circle of the marker radius; style 1 adds the cross; the DC's raster operation
// is used.
TEST(KruzniMarkerTest, CircleAndCrossInTheRasterOperation)
{
    EXPECT_EQ(6, ASerija::m_nMarkerR);
    const COLORREF crvena = RGB(200, 0, 0);
    struct Slucaj
    {
        const char* ime;
        int stil, rop;
        COLORREF rub, centar, polaKraka;
    };
    const COLORREF bela = RGB(255, 255, 255);
    for (const Slucaj& c : {Slucaj{"circle", 0, R2_COPYPEN, crvena, bela, bela},
                            Slucaj{"circle and cross", 1, R2_COPYPEN, crvena, crvena, crvena},
                            Slucaj{"inverted", 0, R2_NOT, RGB(0, 0, 0), bela, bela}})
    {
        SCOPED_TRACE(c.ime);
        CDC dc;
        dc.Attach(gfx::CreateSurfaceDC(40, 40));
        dc.FillSolidRect(0, 0, 40, 40, bela);
        dc.SetROP2(c.rop);
        ASerija::KruzniMarker(&dc, POINT{20, 20}, ASerija::m_nMarkerR, c.stil, crvena);
        EXPECT_EQ(c.rub, dc.GetPixel(26, 20));
        EXPECT_EQ(c.rub, dc.GetPixel(20, 14));
        EXPECT_EQ(c.centar, dc.GetPixel(20, 20));
        EXPECT_EQ(c.polaKraka, dc.GetPixel(17, 20));
        EXPECT_EQ(bela, dc.GetPixel(23, 23));
        EXPECT_EQ(c.rop, dc.GetROP2());
    }
}
} // namespace

} // namespace SerijaUDijaloguTests
