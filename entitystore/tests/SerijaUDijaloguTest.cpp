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
} // namespace

} // namespace SerijaUDijaloguTests
