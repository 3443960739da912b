// The beam preview painted into a window at 0.01 m per drawing unit: nothing for view kinds 0 and
// 1, the outline with the part's dimension and flag, the stirrups and bars on the reinforcement
// views, and a paint that leaves the drawing as it was.
#include "elementwizards/beam/tests/GredaFixture.h"
#include "elementwizards/beam/ui/EditWithGCKontGreda.h"
#include "testkit/ScratchFolder.h"
#include "testkit/SnimakProzora.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/TextMetaFile.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace EditWithGCKontGredaTests
{
namespace
{
// Tall enough that the bottom margin of the zoom clears the command bar.
const int kSirina = 900, kVisina = 500;
const COLORREF kKontura = RGB(0, 160, 0), kKota = RGB(200, 0, 200), kTekst = RGB(20, 20, 120);
const int kBojaSipke = 1;

class Pregled : public CEditWithGCKontGreda
{
public:
    using CEditWithGCKontGreda::CEditWithGCKontGreda;
    using CEditWithGCKontGreda::GetGC;
    ~Pregled() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

class EditWithGCKontGredaTest : public GredaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GredaFixture::SetUp());
        m_sacuvana = gEntDrawSett.getR();
        CEntityPropertyDataSet& p = gEntDrawSett.getW();
        p.m_Dijalog.m_NormalnaLinija = (int)kKontura;
        p.m_Dijalog.m_SekundarnaLinija = (int)kKota;
        p.m_Dijalog.m_NormalanTekst = (int)kTekst;
        p.m_Sipka.m_Boja.m_nBojaSipke = kBojaSipke;
        // One span of 5 m on supports of 0.3 m, 0.5 high, and a right cantilever of 2 m.
        m_greda = Greda(1);
        m_greda.DajPolje(0).m_dSirinaLevogOslonca = m_greda.DajPolje(0).m_dSirinaDesnogOslonca = 0.3;
        m_greda.DajPolje(0).m_dVisina = 0.5;
        m_greda.m_bDesnaKonzola = 1;
        m_greda.m_DesnaKonzola.m_dDuzina = 2;
        m_greda.m_DesnaKonzola.m_dVisina = 0.5;
        ASSERT_TRUE(roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSirina + 20,
                                      kVisina + 20, nullptr, nullptr));
        pregled = std::make_unique<Pregled>(&m_greda);
        ASSERT_TRUE(pregled->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &roditelj, 1016));
    }
    void TearDown() override
    {
        pregled.reset();
        roditelj.DestroyWindow();
        gEntDrawSett.getW() = m_sacuvana;
        GredaFixture::TearDown();
    }
    void Nacrtaj(int vrsta, int deo)
    {
        pregled->PostaviVrstuPrikaza(vrsta);
        pregled->PostaviTekuciDeo(deo);
        pregled->SetZoomAllGabarit(1);
        ui::test::Paint(pregled->m_hWnd);
    }
    // A point of the beam in metres on the window.
    CPoint Tacka(double x, double y) { return pregled->GetGC()->ToDisplayDevice(CTacka2d(x * s, y * s)); }
    static bool ImaIgde(const SnimakProzora& slika, COLORREF c)
    {
        return slika.Broj(c, RECT{0, 0, kSirina, kVisina}) > 0;
    }
    // The texts of one recorded paint.
    std::vector<std::wstring> Tekstovi()
    {
        CGeneralizedMetaFile zapis;
        CTextFnCallVarArgArray pozivi;
        pregled->GetGeneralizedMetaFile(zapis, pozivi, 1, 1);
        std::vector<std::wstring> tekstovi;
        const CTextMetaFile& t = zapis.GetTextMetaFile();
        for (int i = 0; i < t.GetCommandCount(); ++i)
            if (!t.GetArg(i).m_Text.IsEmpty()) tekstovi.emplace_back((const wchar_t*)t.GetArg(i).m_Text);
        return tekstovi;
    }
    static bool Sadrzi(const std::vector<std::wstring>& tekstovi, const wchar_t* tekst)
    {
        return std::find(tekstovi.begin(), tekstovi.end(), tekst) != tekstovi.end();
    }
    void Sacuvaj(const char* ime)
    {
        const std::string png = (std::filesystem::path(STV_BIN_DIR) / ime).string();
        EXPECT_TRUE(ui::test::SavePng(pregled->m_hWnd, png));
    }
    std::string Dxf()
    {
        CScratchFolder folder;
        const std::wstring fajl = (folder.Path() / "crtez.dxf").wstring();
        std::wstring zasto;
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(fajl.c_str(), &zasto));
        std::ifstream ulaz(std::filesystem::path(fajl), std::ios::binary);
        std::stringstream tekst;
        tekst << ulaz.rdbuf();
        return tekst.str();
    }

    CWnd roditelj;
    CWizardKontGreda m_greda;
    std::unique_ptr<Pregled> pregled;
    CEntityPropertyDataSet m_sacuvana;
};

TEST_F(EditWithGCKontGredaTest, ViewKindsZeroAndOneDrawNothing)
{
    for (int vrsta : {0, 1})
    {
        SCOPED_TRACE(vrsta);
        Nacrtaj(vrsta, 0);
        const SnimakProzora slika(pregled->m_hWnd);
        for (COLORREF c : {kKontura, kKota, (COLORREF)AcedGetRGB(kBojaSipke)})
            EXPECT_FALSE(ImaIgde(slika, c));
        EXPECT_TRUE(Tekstovi().empty());
    }
}

TEST_F(EditWithGCKontGredaTest, TheWholeBeamWithTheRightCantileverDimensionedAndFlagged)
{
    Nacrtaj(-1, -2);
    Sacuvaj("elementwizards_greda_oblik.png");
    const SnimakProzora slika(pregled->m_hWnd);
    // The outline: the top line's ends and the corners of the span's bottom.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {7.6, 0.0}, {0.3, -0.5}, {5.3, -0.5}, {7.6, -0.5}})
        EXPECT_TRUE(slika.Ima(Tacka(x, y), kKontura)) << x << "," << y;
    // The flag rises at the cantilever's start (5.6) from the top of the extents; the support
    // lines reach down to -1, so the extents are 7.6 by 1 and g = 0.1.
    EXPECT_TRUE(slika.Ima(Tacka(5.6, 0.05), kKota));
    EXPECT_TRUE(slika.Ima(Tacka(5.65, 0.1), kKota));
    EXPECT_FALSE(slika.Ima(Tacka(0.05, 0.1), kKota));
    // No reinforcement on this view.
    EXPECT_FALSE(ImaIgde(slika, AcedGetRGB(kBojaSipke)));
    const std::vector<std::wstring> tekstovi = Tekstovi();
    EXPECT_TRUE(Sadrzi(tekstovi, L"200"));
    EXPECT_FALSE(Sadrzi(tekstovi, L"500"));
}

TEST_F(EditWithGCKontGredaTest, TheDimensionReadsDrawingUnits)
{
    struct
    {
        double duzina;
        const wchar_t* tekst;
    } slucajevi[] = {{5, L"500"}, {5.255, L"525.5"}, {4.12345, L"412.35"}};
    for (const auto& c : slucajevi)
    {
        m_greda.DajPolje(0).m_dDuzina = c.duzina;
        Nacrtaj(-1, 0);
        EXPECT_TRUE(Sadrzi(Tekstovi(), c.tekst)) << c.duzina;
    }
}

TEST_F(EditWithGCKontGredaTest, ReinforcementViewsDrawTheOutlineStirrupsAndBars)
{
    // With a left cantilever of 1.5 m the span runs from 1.8 to 6.8; the top bars lie 0.03
    // under the top.
    m_greda.m_bLevaKonzola = 1;
    m_greda.m_LevaKonzola.m_dDuzina = 1.5;
    m_greda.m_LevaKonzola.m_dVisina = 0.5;
    struct
    {
        int vrsta;
        const wchar_t* tekst;
        const char* slika;
    } slucajevi[] = {
        {2, L"150", nullptr}, {3, L"500", "elementwizards_greda_armatura.png"}, {4, L"200", nullptr}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.vrsta);
        Nacrtaj(c.vrsta, 0);
        if (c.slika) Sacuvaj(c.slika);
        const SnimakProzora slika(pregled->m_hWnd);
        EXPECT_TRUE(slika.Ima(Tacka(1.8, -0.5), kKontura));
        EXPECT_TRUE(slika.Ima(Tacka(6.8, -0.5), kKontura));
        // Stirrups: something drawn across the middle height of the span, neither outline
        // nor bar.
        const CPoint a = Tacka(2.0, -0.25), b = Tacka(6.6, -0.25);
        const COLORREF pozadina = slika(a.x, Tacka(0, 0.3).y);
        int uzengije = 0;
        for (int x = a.x; x <= b.x; ++x)
        {
            const COLORREF p = slika(x, a.y);
            uzengije += p != pozadina && p != kKontura && p != AcedGetRGB(kBojaSipke);
        }
        EXPECT_GT(uzengije, 10);
        // The top bar in the cantilever, the span's middle and over the right support.
        for (double x : {0.8, 4.3, 7.0})
        {
            bool ima = false;
            for (int y = Tacka(x, -0.01).y; y <= Tacka(x, -0.08).y; ++y)
                ima = ima || slika(Tacka(x, 0).x, y) == AcedGetRGB(kBojaSipke);
            EXPECT_TRUE(ima) << x;
        }
        EXPECT_TRUE(Sadrzi(Tekstovi(), c.tekst));
    }
}

TEST_F(EditWithGCKontGredaTest, APaintLeavesTheDrawingAsItWas)
{
    const std::string pre = Dxf();
    for (int vrsta : {-1, 2, 3, 4})
        Nacrtaj(vrsta, 0);
    EXPECT_EQ(pre, Dxf());
    // With the numbers running out the generators stop; what they made is drawn and dropped.
    ASSERT_NO_FATAL_FAILURE(OstaviSlobodnih(2));
    const std::string puna = Dxf();
    Nacrtaj(3, 0);
    const SnimakProzora slika(pregled->m_hWnd);
    EXPECT_TRUE(slika.Ima(Tacka(0.3, -0.5), kKontura));
    EXPECT_TRUE(ImaIgde(slika, AcedGetRGB(kBojaSipke)));
    EXPECT_EQ(puna, Dxf());
}
} // namespace
} // namespace EditWithGCKontGredaTests
