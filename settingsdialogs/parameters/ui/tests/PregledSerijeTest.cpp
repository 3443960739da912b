// The preview of the series-in-plan pages: one picture for the pages that only restyle the
// series, a changed one for the representative, frame, fishbone and full-view pages, the label
// of the full series, and a paint that leaves the drawing and the sample scale as they were.
#include "ParametriFixture.h"

#include "settingsdialogs/parameters/ui/PregledSerije.h"
#include "settingsdialogs/parameters/ui/StraniceParametara.h"

#include "entitystore/Dokument.h"
#include "settingsdialogs/functionality/PoznavalacKvantaRazmakaImp.h"
#include "geometryzvx/series/PoznavalacKvantaRazmaka.h"
#include "settings/Funkcionalnost.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace PregledSerijeTests
{
using namespace parametri;
namespace
{
class Pregled : public CEditWithCmndGC
{
public:
    using CEditWithCmndGC::GetGC;
    void Draw() override
    {
        crtac(GetGC(), strana);
        skala = CDokument::s_dDialogContext_KolikoJeMetaraACADUnit;
        // The preview leaves the collection on.
        ukljuceno = GetGC()->SetZoomAllUpdateStatus(1);
    }
    CPage::EPageID strana = sp::kSerijaUOsnoviSipka;
    void (*crtac)(CCmndGfxContext*, CPage::EPageID) = &sp::CrtajPregledSerijeUOsnovi;
    double skala = 0;
    int ukljuceno = -1;
};

class PregledSerijeTest : public ParametriTest
{
protected:
    void SetUp() override
    {
        ParametriTest::SetUp();
        ASSERT_TRUE(
            roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr));
        ASSERT_TRUE(pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &roditelj, 17004));
    }
    void TearDown() override
    {
        pregled.DestroyWindow();
        roditelj.DestroyWindow();
        ParametriTest::TearDown();
    }

    // The recorded picture of a page, at the extents of its own sample.
    std::string Slika(CPage::EPageID strana)
    {
        pregled.strana = strana;
        pregled.SetZoomAllGabarit(1);
        CGeneralizedMetaFile snimak;
        CTextFnCallVarArgArray mesta;
        pregled.GetGeneralizedMetaFile(snimak, mesta, 0, 1);
        OCArray<unsigned char> b;
        snimak.GetEnhMetaFileW()._GetBits(b);
        return std::string(reinterpret_cast<const char*>(b.GetData()), b.GetSize());
    }

    CWnd roditelj;
    Pregled pregled;
};

// Texts of the recording's text records, in their order.
std::wstring Tekstovi(const std::string& emf)
{
    std::wstring sve;
    auto rec = [&](size_t at)
    {
        uint32_t x = 0;
        std::memcpy(&x, emf.data() + at, 4);
        return x;
    };
    for (size_t at = 0; at + 8 <= emf.size();)
    {
        const uint32_t tip = rec(at), velicina = rec(at + 4);
        if (velicina < 8 || at + velicina > emf.size()) break;
        if (tip == EMR_EXTTEXTOUTW && velicina >= 76)
        {
            const uint32_t znakova = rec(at + 44), odakle = rec(at + 48);
            for (uint32_t i = 0; i < znakova && odakle + 2 * i + 2 <= velicina; ++i)
            {
                uint16_t c = 0;
                std::memcpy(&c, emf.data() + at + odakle + 2 * i, 2);
                sve.push_back(wchar_t(c));
            }
            sve.push_back(L'|');
        }
        at += velicina;
    }
    return sve;
}
} // namespace

// The pages that restyle the series show one picture; the representative, fishbone and
// full-view pages each change it.
TEST_F(PregledSerijeTest, ThePagesThatChangeTheSampleShowTheirOwnPicture)
{
    gEntDrawSett.getW().m_SerijaUOsnovi.m_BojaReprezenta.m_nBoja = 30;
    const std::string osnovna = Slika(sp::kSerijaUOsnoviSipka);
    ASSERT_FALSE(osnovna.empty());
    for (CPage::EPageID strana :
         {sp::kSerijaUOsnovi, sp::kSerijaUOsnoviLinijaSerije, sp::kSerijaUOsnoviVezaSipkeISerije,
          sp::kSerijaUOsnoviKotnaLinija, sp::kSerijaUOsnoviTekstKote})
        EXPECT_TRUE(osnovna == Slika(strana)) << strana;
    std::map<std::string, CPage::EPageID> razlicite;
    for (CPage::EPageID strana :
         {sp::kSerijaUOsnoviReprezent, sp::kSerijaUOsnoviRibljaKost, sp::kSerijaUOsnoviPunPrikaz})
    {
        const std::string slika = Slika(strana);
        EXPECT_FALSE(osnovna == slika) << strana;
        razlicite.emplace(slika, strana);
    }
    EXPECT_EQ(3u, razlicite.size());
}

// The label counts the full series' 13 bars; the sample scale holds only during the paint, the
// preview leaves the zoom-all collection on, and the picture spans the series line at x -30
// over y 0 to 150. A picture of the page is kept for review.
TEST_F(PregledSerijeTest, TheLabelCountsTheFullSeriesAndThePaintRestoresTheScale)
{
    const double pre = CDokument::s_dDialogContext_KolikoJeMetaraACADUnit;
    const std::wstring tekstovi = Tekstovi(Slika(sp::kSerijaUOsnoviSipka));
    EXPECT_NE(std::wstring::npos, tekstovi.find(L"13"));
    EXPECT_EQ(pre, CDokument::s_dDialogContext_KolikoJeMetaraACADUnit);
    EXPECT_EQ(pre, pregled.skala);
    EXPECT_EQ(1, pregled.ukljuceno);
    const CGabarit2d& g = pregled.ComputeZoomAllGabarit();
    EXPECT_LE(g.GetMinTeme().GetX(), -30);
    EXPECT_LE(g.GetMinTeme().GetY(), 0);
    EXPECT_GE(g.GetMaxTeme().GetY(), 150);
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 11");
            Red(d, L"png 17004 \"" + std::filesystem::path(Path("serija.png")).wstring() + L"\"");
            Red(d, L"cancel");
        });
    EXPECT_TRUE(std::filesystem::exists(Path("serija.png")));
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    EXPECT_NE(nullptr, d) << "a paint left the document open";
    if (d) mgr.closeobj(d);
}

// Both section previews draw the 2 x 2 block of series (x 0 to 150.03, the lower row at y
// -84.8), leave the document closed and the sample scale as it
// was, and differ from each other by their kind's height and dimension-line reference.
TEST_F(PregledSerijeTest, TheSectionPreviewsDrawTheBlockOfFourSeries)
{
    const double pre = CDokument::s_dDialogContext_KolikoJeMetaraACADUnit;
    std::string slike[2];
    int i = 0;
    for (auto crtac : {&sp::CrtajPregledSerijeUPoduznomPreseku, &sp::CrtajPregledSerijeUPoprecnomPreseku})
    {
        SCOPED_TRACE(i);
        pregled.crtac = crtac;
        slike[i] = Slika(sp::kSerijaUOsnoviSipka);
        ASSERT_FALSE(slike[i].empty());
        EXPECT_EQ(pre, CDokument::s_dDialogContext_KolikoJeMetaraACADUnit);
        const CGabarit2d& g = pregled.ComputeZoomAllGabarit();
        EXPECT_LE(g.GetMinTeme().GetX(), 0.001);
        EXPECT_GE(g.GetMaxTeme().GetX(), 150.03);
        EXPECT_LE(g.GetMinTeme().GetY(), -84.8);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        EXPECT_NE(nullptr, d) << "a paint left the document open";
        if (d) mgr.closeobj(d);
        ++i;
    }
    EXPECT_FALSE(slike[0] == slike[1]);
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 \"Serija u poduznom preseku\"");
            Red(d, L"png 17004 \"" + std::filesystem::path(Path("poduzni.png")).wstring() + L"\"");
            Red(d, L"item 17003 \"Serija u poprecnom preseku\"");
            Red(d, L"png 17004 \"" + std::filesystem::path(Path("poprecni.png")).wstring() + L"\"");
            Red(d, L"cancel");
        });
    EXPECT_TRUE(std::filesystem::exists(Path("poduzni.png")));
    EXPECT_TRUE(std::filesystem::exists(Path("poprecni.png")));
}
namespace
{
// Counts the askings of the spacing quantum during a paint and delegates to the module's
// provider, noting whether the drawing could be read while it was asked.
int gPitan = 0, gProcitan = 0;
double gOdgovor = 0;
class CBrojacKvanta : public APoznavalacKvantaRazmaka
{
public:
    double DajKvantRazmaka() override
    {
        ++gPitan;
        {
            CBaseManager mgr(nullptr, etlLevel1);
            if (const CDokument* d = CDokument::getR(mgr))
            {
                ++gProcitan;
                mgr.closeobj(d);
            }
        }
        gOdgovor = CPoznavalacKvantaRazmakaImp().DajKvantRazmaka();
        return gOdgovor;
    }
};
APoznavalacKvantaRazmaka* NapraviBrojac()
{
    return new CBrojacKvanta;
}
} // namespace

// The series setters ask the quantum while the preview paints: the provider reads the drawing
// and answers the functionality spacing in drawing units. With the document held for writing
// it cannot read it and answers 2.5.
TEST_F(PregledSerijeTest, TheSpacingQuantumIsAskedDuringThePaintAndReadsTheDrawing)
{
    const auto bila = APoznavalacKvantaRazmaka::m_factory;
    const double razmak = CFunkcionalnost::getR().m_SveSerije.m_dRazmak;
    CFunkcionalnost::getW().m_SveSerije.m_dRazmak = 0.05;
    APoznavalacKvantaRazmaka::m_factory = &NapraviBrojac;
    gPitan = gProcitan = 0;
    for (auto crtac : {&sp::CrtajPregledSerijeUOsnovi, &sp::CrtajPregledSerijeUPoprecnomPreseku})
    {
        pregled.crtac = crtac;
        Slika(sp::kSerijaUOsnoviSipka);
    }
    EXPECT_GT(gPitan, 0);
    EXPECT_EQ(gPitan, gProcitan);
    const double odgovor = gOdgovor;
    double metara = 0;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        metara = d->GetKolikoJeMetaraACADUnit();
        EXPECT_EQ(2.5, APoznavalacKvantaRazmaka::Daj());
        mgr.closeobj(d);
    }
    EXPECT_DOUBLE_EQ(0.05 / metara, odgovor);
    APoznavalacKvantaRazmaka::m_factory = bila;
    CFunkcionalnost::getW().m_SveSerije.m_dRazmak = razmak;
}
} // namespace PregledSerijeTests
