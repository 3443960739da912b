// The dimension-style preview: where its layouts put the labels, read back from the text
// output of its buffer in world units, and the colours it draws them in.
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "testkit/ScratchFolder.h"
#include "testkit/Uzorak.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace EditWithCmndGCPreviewKotaTests
{
const int kWidth = 320, kHeight = 100;

struct STekst
{
    double x = 0, y = 0, visina = 0;
};

// Keeps the texts each drawing writes, by text, in world units.
class Probe : public CEditWithCmndGCPreviewKota
{
public:
    using CEditWithCmndGCPreviewKota::CEditWithCmndGCPreviewKota;
    using CEditWithCmndGCPreviewKota::GetGC;

    void Draw() override
    {
        CCmndGfxContext* gc = GetGC();
        CDC* dc = gc->GetSafeDC();
        const HDC hdc = dc->m_hDC;
        gc->ReleaseSafeDC();
        gfx::LogOutputCalls(hdc, TRUE);
        const size_t pre = gfx::OutputCalls(hdc).size();
        CEditWithCmndGCPreviewKota::Draw();
        const auto calls = gfx::OutputCalls(hdc);
        gfx::LogOutputCalls(hdc, FALSE);
        texts.clear();
        pozivi.assign(calls.begin() + (long)pre, calls.end());
        for (size_t i = pre; i < calls.size(); ++i)
        {
            if (calls[i].name != "TextOut") continue;
            const CTacka2d w = gc->ToWorldFromMemDC(CPoint(calls[i].text.x, calls[i].text.y));
            texts[calls[i].text.text] = {w.GetX(), w.GetY(),
                                         gc->ToWorld(std::abs(calls[i].text.font.lfHeight), 1)};
        }
    }
    std::map<std::wstring, STekst> texts;
    // Every output call of the last drawing.
    std::vector<gfx::SOutputCall> pozivi;
};

void Red(CNizOznacenihTekstova& red, const wchar_t* tekst, bool oznacen = false)
{
    red.RemoveAll();
    if (tekst) red.Add(COznaceniTekst(tekst, oznacen));
}

class EditWithCmndGCPreviewKotaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
    }
    void TearDown() override { dialog.DestroyWindow(); }
    void Create(Probe& p)
    {
        ASSERT_TRUE(p.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 100));
    }

    // The texts one paint of the preview writes.
    static std::map<std::wstring, STekst> Paint(Probe& p)
    {
        p.texts.clear();
        p.RequestRedraw();
        ui::test::Paint(p.m_hWnd);
        return p.texts;
    }

    CScratchFolder folder;
    CWnd dialog;
};

TEST_F(EditWithCmndGCPreviewKotaTest, ASingleRowIsCentredVertically)
{
    Probe p(Sipka, tiSipka, tgsPoli);
    Create(p);
    Red(p.m_kota.m_nizTekstovaGore, L"GORE");
    Red(p.m_kota.m_nizTekstovaDole, L"DOLE");
    auto obe = Paint(p);
    ASSERT_TRUE(obe.count(L"GORE") && obe.count(L"DOLE"));
    // T is a quarter of the preview's height: a lone row moves by T/2 towards the centre.
    const double pola = 0.25 * 100 / 2;
    Red(p.m_kota.m_nizTekstovaDole, nullptr);
    auto gore = Paint(p);
    ASSERT_TRUE(gore.count(L"GORE"));
    EXPECT_NEAR(obe[L"GORE"].y - pola, gore[L"GORE"].y, 2.0);
    Red(p.m_kota.m_nizTekstovaGore, nullptr);
    Red(p.m_kota.m_nizTekstovaDole, L"DOLE");
    auto dole = Paint(p);
    ASSERT_TRUE(dole.count(L"DOLE"));
    EXPECT_NEAR(obe[L"DOLE"].y + pola, dole[L"DOLE"].y, 2.0);
    // The dimension keeps its own points.
    EXPECT_EQ(CTacka(0, 0, 1), p.m_kota.m_tPocetak);
    EXPECT_EQ(CTacka(0, 0, 0), p.m_kota.m_tSimbol);
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

TEST_F(EditWithCmndGCPreviewKotaTest, SeriesAndMeshLayouts)
{
    // Series: the upper bar dimension 3X above the centre, the lower one 3X below, X = 0.12 H.
    Probe s(SerijaUOsnovi, tiKonstSerijaUOsnovi, tgsPoli);
    Create(s);
    Red(s.m_kotaSerije1.m_nizTekstovaGore, L"AAA");
    Red(s.m_kotaSerije2.m_nizTekstovaGore, L"BBB");
    Red(s.m_medjukotaSerije.m_nizTekstovaGore, L"CCC");
    auto t = Paint(s);
    ASSERT_TRUE(t.count(L"AAA") && t.count(L"BBB") && t.count(L"CCC"));
    EXPECT_NEAR(6 * 12.0, t[L"AAA"].y - t[L"BBB"].y, 2.0);
    // Side by side below: the lower bar dimension first, then the intermediate one.
    EXPECT_LT(t[L"BBB"].x, t[L"CCC"].x);
    EXPECT_NEAR(t[L"BBB"].visina, t[L"AAA"].visina, 0.5);
    dialog.DestroyWindow();

    // Mesh: 0.12 of the height with both switches, 0.2 with one.
    ASSERT_TRUE(dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
    Probe m(Mreza, tiMreza, tgsPoli);
    Create(m);
    Red(m.m_kotaMrezeUPreseku.m_nizTekstovaGore, L"PRESEK");
    Red(m.m_kotaMreze1.m_nizTekstovaGore, L"OSNOVA");
    auto obe = Paint(m);
    ASSERT_TRUE(obe.count(L"PRESEK") && obe.count(L"OSNOVA"));
    EXPECT_NEAR(6 * 12.0, obe[L"PRESEK"].y - obe[L"OSNOVA"].y, 2.0);
    m.m_bKoteMrezeUOsnovi = false;
    auto jedna = Paint(m);
    ASSERT_TRUE(jedna.count(L"PRESEK"));
    EXPECT_FALSE(jedna.count(L"OSNOVA"));
    EXPECT_NEAR(0.2 / 0.12, jedna[L"PRESEK"].visina / obe[L"PRESEK"].visina, 0.1);
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

// Every output call of one paint of the bar, series and mesh previews: the bar's dimension, the
// series' bar dimensions and intermediate one and the mesh's, each with its lines, its texts' places, heights
// and turn.
TEST_F(EditWithCmndGCPreviewKotaTest, TheSeriesAndMeshLayoutsRecorded)
{
    std::string zapis;
    const auto opis = [&](Probe& p)
    {
        p.RequestRedraw();
        ui::test::Paint(p.m_hWnd);
        for (const gfx::SOutputCall& c : p.pozivi)
        {
            if (c.name == "SelectObject") continue;
            char b[96];
            std::snprintf(b, sizeof b, " pen %d/%06lx", (int)c.pen.lopnStyle, (unsigned long)c.pen.lopnColor);
            zapis += "  " + c.name + b;
            for (const POINT& t : c.points)
                zapis += " " + std::to_string(t.x) + "," + std::to_string(t.y);
            if (c.name == "TextOut")
            {
                std::snprintf(b, sizeof b, " %d,%d h%d e%d a%u ", c.text.x, c.text.y, c.text.font.lfHeight,
                              c.text.font.lfEscapement, c.text.align);
                zapis += b + uzorak::Utf8(c.text.text);
            }
            zapis += "\n";
        }
    };
    {
        Probe b(Sipka, tiSipka, tgsPoli);
        Create(b);
        Red(b.m_kota.m_nizTekstovaGore, L"GORE");
        Red(b.m_kota.m_nizTekstovaDole, L"DOLE");
        zapis += "== bar\n";
        opis(b);
        dialog.DestroyWindow();
    }
    {
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
        Probe s(SerijaUOsnovi, tiKonstSerijaUOsnovi, tgsPoli);
        Create(s);
        Red(s.m_kotaSerije1.m_nizTekstovaGore, L"AAA");
        Red(s.m_kotaSerije2.m_nizTekstovaGore, L"BBB");
        Red(s.m_medjukotaSerije.m_nizTekstovaGore, L"CCC");
        Red(s.m_medjukotaSerije.m_nizTekstovaDole, L"DDD");
        zapis += "== series\n";
        opis(s);
        dialog.DestroyWindow();
    }
    {
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
        Probe m(Mreza, tiMreza, tgsPoli);
        Create(m);
        Red(m.m_kotaMrezeUPreseku.m_nizTekstovaGore, L"PRESEK");
        Red(m.m_kotaMreze1.m_nizTekstovaGore, L"OSNOVA");
        Red(m.m_kotaMreze2.m_nizTekstovaDole, L"DRUGA");
        zapis += "== mesh\n";
        opis(m);
        dialog.DestroyWindow();
    }
    uzorak::Proveri("command/core/tests/uzorci/PreviewKota.txt", zapis);
}

// A spiral's dimension is written smaller than a bar's, a spiral's specifier a little larger
// than a bar's; the mesh shows its plan dimensions side by side without the section one.
TEST_F(EditWithCmndGCPreviewKotaTest, EachKindTakesItsTextHeightAndTheMeshItsSwitches)
{
    const struct
    {
        EKlasaStilaKotiranja klasa;
        ETipInstance tip;
        double odnos;
    } slucajevi[] = {{Sipka, tiSipka, 0.2 / 0.25}, {Specifikator, tiSipka, 0.15 / 0.14}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.klasa);
        double visine[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
        {
            dialog.DestroyWindow();
            ASSERT_TRUE(
                dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
            Probe p(c.klasa, c.tip, i ? tgsSpirala : tgsPoli);
            Create(p);
            Red(p.m_kota.m_nizTekstovaGore, L"GORE");
            auto t = Paint(p);
            ASSERT_TRUE(t.count(L"GORE"));
            visine[i] = t[L"GORE"].visina;
            dialog.DestroyWindow();
        }
        ASSERT_GT(visine[0], 0);
        EXPECT_NEAR(c.odnos, visine[1] / visine[0], 0.05);
    }

    ASSERT_TRUE(dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
    Probe m(Mreza, tiMreza, tgsPoli);
    Create(m);
    Red(m.m_kotaMrezeUPreseku.m_nizTekstovaGore, L"PRESEK");
    Red(m.m_kotaMreze1.m_nizTekstovaGore, L"OSNOVA");
    Red(m.m_kotaMreze2.m_nizTekstovaGore, L"DRUGA");
    auto obe = Paint(m);
    ASSERT_TRUE(obe.count(L"PRESEK") && obe.count(L"OSNOVA") && obe.count(L"DRUGA"));
    m.m_bKotaMrezeUPreseku = false;
    auto osnova = Paint(m);
    EXPECT_FALSE(osnova.count(L"PRESEK"));
    ASSERT_TRUE(osnova.count(L"OSNOVA") && osnova.count(L"DRUGA"));
    EXPECT_LT(osnova[L"OSNOVA"].x, osnova[L"DRUGA"].x);
    EXPECT_NEAR(osnova[L"OSNOVA"].y, osnova[L"DRUGA"].y, 1.0);
    // Alone, the plan row sits 3X higher than below the section one, in larger text.
    EXPECT_GT(osnova[L"OSNOVA"].y, obe[L"OSNOVA"].y + 20);
    EXPECT_NEAR(0.2 / 0.12, osnova[L"OSNOVA"].visina / obe[L"OSNOVA"].visina, 0.1);
    m.m_bKoteMrezeUOsnovi = false;
    EXPECT_TRUE(Paint(m).empty());
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

TEST_F(EditWithCmndGCPreviewKotaTest, AKindWithoutStylesDrawsNothing)
{
    // A specifier of assembly reinforcement has no dimension styles.
    Probe p(Specifikator, (ETipInstance)10, tgsPoli);
    Create(p);
    Red(p.m_kota.m_nizTekstovaGore, L"GORE");
    EXPECT_TRUE(Paint(p).empty());
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

TEST_F(EditWithCmndGCPreviewKotaTest, OwnColoursOnlyWhereTheParametersSetThem)
{
    const COLORREF crvena = AcedGetRGB(1);
    auto imaCrvene = [&](Probe& p)
    {
        Paint(p);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (ui::test::GetPixel(p.m_hWnd, x, y) == crvena) return true;
        return false;
    };
    Probe p(Sipka, tiSipka, tgsPoli);
    Create(p);
    Red(p.m_kota.m_nizTekstovaGore, L"12", true);
    CParametriPrikazaEntiteta parametri;
    parametri.m_nSopstvenaBojaRBRPoz = 1;
    parametri.m_bSopstvenaBojaRBRPoz = 0;
    p.PopuniKorisnickiZadatePodatkeCrtanja(parametri);
    ASSERT_FALSE(imaCrvene(p));
    parametri.m_bSopstvenaBojaRBRPoz = 1;
    p.PopuniKorisnickiZadatePodatkeCrtanja(parametri);
    EXPECT_TRUE(imaCrvene(p));
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}
} // namespace EditWithCmndGCPreviewKotaTests
