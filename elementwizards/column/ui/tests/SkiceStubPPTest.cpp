// The pictograms of the column section types, read back from the recorded output calls: the
// circle's parts, the "S" bars of types 1 and 4 only when asked for, no dependence on the
// section's sizes, nothing for a type outside 0 to 7; a picture of each type beside the binaries.
#include "elementwizards/column/StubPP.h"
#include "elementwizards/column/ui/SkiceStubPP.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CmndPreview.h"
#include "testkit/DokumentFixture.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace SkiceStubPPTests
{
namespace
{
constexpr int kBojaSipke = 1, kBojaUzengije = 3;

class Skica : public CEditWithCmndGC
{
public:
    explicit Skica(CStubPP* presek) : m_presek(presek) {}
    using CEditWithCmndGC::GetGC;
    ~Skica() override
    {
        if (m_hWnd) DestroyWindow();
    }
    void Draw() override
    {
        if (GetGC()) m_presek->CrtajSkicu(GetGC());
    }
    CStubPP* m_presek;
};

class SkiceStubPPTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_sacuvana = gEntDrawSett.getR();
        gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaSipke = kBojaSipke;
        gEntDrawSett.getW().m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije = kBojaUzengije;
        PoveziSkiceStubPP();
        ASSERT_TRUE(
            m_roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 320, 320, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_roditelj.DestroyWindow();
        gEntDrawSett.getW() = m_sacuvana;
        DokumentFixture::TearDown();
    }
    std::vector<gfx::SOutputCall> Pozivi(CStubPP& presek, const char* slika = nullptr)
    {
        Skica s(&presek);
        EXPECT_TRUE(s.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &m_roditelj, 1016));
        s.SetZoomAllGabarit(1);
        ui::test::Paint(s.m_hWnd);
        auto pozivi = cmnd_preview::OutputCallsOfPass(*s.GetGC(), s, [&] { s.Draw(); });
        if (slika)
        {
            EXPECT_TRUE(ui::test::SavePng(s.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / slika).string()));
        }
        return pozivi;
    }
    static int Broj(const std::vector<gfx::SOutputCall>& p, const char* ime, COLORREF boja)
    {
        return (int)std::count_if(p.begin(), p.end(),
                                  [&](const auto& c) { return c.name == ime && c.pen.lopnColor == boja; });
    }
    static std::vector<std::string> Tekstovi(const std::vector<gfx::SOutputCall>& p)
    {
        std::vector<std::string> r;
        for (const auto& c : p)
            if (c.name == "TextOut") r.push_back(std::string(c.text.text.begin(), c.text.text.end()));
        return r;
    }
    static std::string Opis(const std::vector<gfx::SOutputCall>& p)
    {
        std::string s;
        for (const auto& c : p)
        {
            s += c.name;
            for (const POINT& t : c.points)
                s += " " + std::to_string(t.x) + "," + std::to_string(t.y);
            s += "\n";
        }
        return s;
    }

    CWnd m_roditelj;
    CEntityPropertyDataSet m_sacuvana;
};

TEST_F(SkiceStubPPTest, TheCircleDrawsItsOutlineTwoHoopsSixDotsAndD)
{
    for (double n : {4.0, 12.0})
    {
        std::unique_ptr<CStubPP> krug(gfnNapraviStubPP(7));
        krug->m_dBc = n;
        const auto p = Pozivi(*krug, "elementwizards_column_section_7.png");
        EXPECT_EQ(1, Broj(p, "Polyline", (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija));
        EXPECT_EQ(2, Broj(p, "Polyline", AcedGetRGB(kBojaUzengije)));
        EXPECT_EQ(std::vector<std::string>{"D"}, Tekstovi(p));
        // Six dots: the sketch of type 7 against that of no bars.
        EXPECT_GT(std::count_if(p.begin(), p.end(), [](const auto& c) { return c.name != "TextOut"; }), 6);
    }
}

TEST_F(SkiceStubPPTest, TypesOneAndFourDrawTheSBarsOnlyWhenAsked)
{
    for (int tip = 0; tip < CStubPP::kBrojTipova; ++tip)
    {
        SCOPED_TRACE(tip);
        std::unique_ptr<CStubPP> presek(gfnNapraviStubPP(tip));
        presek->m_bSArmatura = true;
        const std::string ime = "elementwizards_column_section_" + std::to_string(tip) + ".png";
        const int sa =
            Broj(Pozivi(*presek, tip == 7 ? nullptr : ime.c_str()), "Polyline", AcedGetRGB(kBojaSipke));
        presek->m_bSArmatura = false;
        const int bez = Broj(Pozivi(*presek), "Polyline", AcedGetRGB(kBojaSipke));
        EXPECT_EQ(tip == 1 || tip == 4 ? 2 : 0, sa);
        EXPECT_EQ(0, bez);
    }
}

TEST_F(SkiceStubPPTest, ThePictogramDoesNotFollowTheSizesAndAnUnknownTypeDrawsNothing)
{
    std::unique_ptr<CStubPP> a(gfnNapraviStubPP(0)), b(gfnNapraviStubPP(0));
    a->m_dHc = a->m_dBc = 0.3;
    b->m_dHc = 0.5;
    b->m_dBc = 0.4;
    EXPECT_EQ(Opis(Pozivi(*a)), Opis(Pozivi(*b)));
    const auto tekstovi = Tekstovi(Pozivi(*a));
    EXPECT_EQ((std::vector<std::string>{"Hc", "Bc"}), tekstovi);
    a->m_nTip = 8;
    EXPECT_TRUE(Pozivi(*a).empty());
    a->m_nTip = -1;
    EXPECT_TRUE(Pozivi(*a).empty());
}
} // namespace
} // namespace SkiceStubPPTests
