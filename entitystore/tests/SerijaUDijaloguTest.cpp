#include "entitystore/Serija.h"
#include "gfxcontext/GfxContext.h"
#include "testkit/CmndPreview.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ColorIndex.h"
#include "settings/EntityDrawSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// In a command preview of world (0, 0)-(200, 100) the bars are bar drawings: a longitudinal
// series on (20, 20)-(120, 20) with bars 30 high every 25, and the position number written.
class SerijaUKomandnomDijaloguTest : public cmnd_preview::CmndPreviewTest
{
protected:
    void SetUp() override
    {
        CmndPreviewTest::SetUp();
        CLinijaSerije linija;
        linija.SetDuz(CDuz(CTacka(20, 20, 0), CTacka(120, 20, 0)), CVektor::zVektor, CToler::gDefltTol);
        linija.SetRazmakNaSegmentu(0, 25);
        ASSERT_TRUE(linija.SetDuzinaVisine(30, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
        m_serija.SetLinijaSerije(linija);
        m_sacuvana = gEntDrawSett.getR();
    }
    void TearDown() override
    {
        gEntDrawSett.getW() = m_sacuvana;
        CmndPreviewTest::TearDown();
    }
    // The buffer after one pass that draws the series, and the output calls of that pass.
    std::vector<COLORREF> Nacrtaj(const CPodaciZaDCCrtanjeKSPod& podaci,
                                  std::vector<gfx::SOutputCall>* pozivi)
    {
        auto calls =
            cmnd_preview::OutputCallsOfPass(*preview, [&]() { m_serija.CrtajSeUdijalogu(Gc(), podaci); });
        if (pozivi) *pozivi = calls;
        return preview->Buffer();
    }
    COLORREF Piksel(const std::vector<COLORREF>& slika, const CTacka2d& tacka) const
    {
        const CPoint p = Gc()->ToDevice(tacka);
        return slika[p.y * cmnd_preview::kWidth + p.x];
    }

    CKonstSerijaUpoduznomPreseku m_serija;
    CEntityPropertyDataSet m_sacuvana;
};

TEST_F(SerijaUKomandnomDijaloguTest, BarsTakeTheRecordsColourElseTheKindsBarColour)
{
    std::vector<CPoliLinija3d> sipke;
    m_serija.DajSipke(sipke);
    ASSERT_GT(sipke.size(), 2u);
    // A point in the middle of the second bar, off the series line.
    const CTacka a = sipke[1].GetCvor(0), b = sipke[1].GetCvor(sipke[1].BrojCvorova() - 1);
    const CTacka2d naSipki((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
    ASSERT_GT(std::abs(naSipki.GetY() - 20), 5.0);

    CPodaciZaDCCrtanjeKSPod podaci;
    podaci.m_crBoja = RGB(0, 150, 0);
    EXPECT_EQ(RGB(0, 150, 0), Piksel(Nacrtaj(podaci, nullptr), naSipki));

    gEntDrawSett.getW().m_SerijaUPoduznomPreseku.m_BojaSipke.m_nBoja = 5;
    podaci.m_crBoja = CPodaciZaDCCrtanjeSerije::kBezBoje;
    EXPECT_EQ(acedGetRGB(5), Piksel(Nacrtaj(podaci, nullptr), naSipki));
}

// The number stands in its own colour; without one, or with the single-colour switch, in the
// series' colour. Its colour is the only red of the picture.
TEST_F(SerijaUKomandnomDijaloguTest, ThePositionNumberIsWrittenInItsColour)
{
    CPodaciZaDCCrtanjeKSPod podaci;
    podaci.m_crBoja = RGB(0, 150, 0);
    struct Slucaj
    {
        const char* ime;
        int broj;
        unsigned long boja;
        int jednaBoja;
        const wchar_t* tekst;
        bool crveno;
    };
    // The buffer keeps what earlier passes drew: the red one comes last.
    for (const Slucaj& c :
         {Slucaj{"no number", 0, RGB(220, 0, 0), 0, nullptr, false},
          Slucaj{"no colour: the series'", 4, CPodaciZaDCCrtanjeSerije::kBezBoje, 0, L"4", false},
          Slucaj{"single colour", 4, RGB(220, 0, 0), 1, L"4", false},
          Slucaj{"own colour", 17, RGB(220, 0, 0), 0, L"17", true}})
    {
        SCOPED_TRACE(c.ime);
        podaci.m_nRedniBrojPozicije = c.broj;
        podaci.m_crBojaRBRPoz = c.boja;
        podaci.m_bJednaBoja = c.jednaBoja;
        std::vector<gfx::SOutputCall> pozivi;
        const std::vector<COLORREF> slika = Nacrtaj(podaci, &pozivi);
        std::vector<std::wstring> tekstovi;
        for (const gfx::SOutputCall& p : pozivi)
            if (p.name == "TextOut") tekstovi.push_back(p.text.text);
        EXPECT_EQ(c.tekst ? std::vector<std::wstring>{c.tekst} : std::vector<std::wstring>{}, tekstovi);
        const bool crveno = std::any_of(
            slika.begin(), slika.end(),
            [](COLORREF b) { return GetRValue(b) > 150 && GetGValue(b) < 80 && GetBValue(b) < 80; });
        EXPECT_EQ(c.crveno, crveno);
    }
}

// A one-pixel circle of the marker radius (36 pixels); style 1 adds the cross (21 more); the
// DC's raster operation is used.
TEST(KruzniMarkerTest, CircleAndCrossInTheRasterOperation)
{
    EXPECT_EQ(6, ASerija::m_nMarkerR);
    const COLORREF crvena = RGB(200, 0, 0);
    struct Slucaj
    {
        const char* ime;
        int stil, rop;
        COLORREF rub, centar, polaKraka;
        int obojenih;
    };
    const COLORREF bela = RGB(255, 255, 255);
    for (const Slucaj& c : {Slucaj{"circle", 0, R2_COPYPEN, crvena, bela, bela, 36},
                            Slucaj{"circle and cross", 1, R2_COPYPEN, crvena, crvena, crvena, 57},
                            Slucaj{"inverted", 0, R2_NOT, RGB(0, 0, 0), bela, bela, 36}})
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
        // One pixel wide: the pixels just inside and outside the rim stay white.
        for (const POINT p : {POINT{25, 20}, POINT{27, 20}, POINT{20, 15}, POINT{20, 13}})
        {
            if (c.stil == 0)
            {
                EXPECT_EQ(bela, dc.GetPixel(p.x, p.y)) << p.x << " " << p.y;
            }
        }
        int obojenih = 0;
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                obojenih += dc.GetPixel(x, y) != bela;
        EXPECT_EQ(c.obojenih, obojenih);
        EXPECT_EQ(c.rop, dc.GetROP2());
    }
}
} // namespace

} // namespace SerijaUDijaloguTests
