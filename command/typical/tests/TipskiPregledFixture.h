// A typical shape or formwork preview on a headless dialog in a working drawing, its dialog
// counting the pick notifications.
#pragma once

#include "command/typical/EditWithCmndGCTipska.h"
#include "command/typical/EditWithCmndGCTipskaOplata.h"
#include "command/typical/IParentTipskaDlg.h"
#include "command/typical/IParentTipskaOplataDlg.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CmndPreview.h"
#include "testkit/DokumentFixture.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace tipski_pregled
{
class Dijalog : public IParentTipskaDlg, public IParentTipskaOplataDlg
{
public:
    void InitPoljeZaUnos() override { ++pozivi; }
    int pozivi = 0;
};

// Counts its drawings.
template <class Osnova> class Kontrola : public Osnova
{
public:
    using CEditWithCmndGC::GetGC;
    void Draw() override
    {
        ++crtanja;
        Osnova::Draw();
    }
    int crtanja = 0;
};

// Polylines of line segments through the points, one per list.
inline CTipskiLinEnt Oblik(std::vector<std::vector<CTacka2d>> const& poli)
{
    OCArray<CPoliLinija2d> niz;
    for (auto const& cvorovi : poli)
    {
        CPoliLinija2d p;
        for (size_t i = 0; i + 1 < cvorovi.size(); ++i)
            p.DodajDuzBezProvereSamopresec(CDuz2d(cvorovi[i], cvorovi[i + 1]), CToler::gDefltTol, false);
        niz.Add(p);
    }
    CTipskiLinEnt t;
    t.Init(niz, 1, CToler::gDefltTol);
    return t;
}

// X positions 0, 100, 200 and Y positions 0, 100: a horizontal edge over the first X
// projection, a vertical one, a horizontal one over the second.
inline CTipskiLinEnt Stepenik()
{
    return Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 100), CTacka2d(200, 100)}});
}

const COLORREF kTacka = RGB(0, 0, 250);

template <class Osnova> class TipskiPregledFixture : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        m_sett = gEntDrawSett.getW();
        ::SetCursorPos(-500, -500);
        ASSERT_TRUE(
            m_dijalog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 300, nullptr, nullptr));
        ASSERT_TRUE(m_prozor.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &m_dijalog, 1016));
        m_prozor.m_pParentDlg = &m_obavestenja;
        gEntDrawSett.getW().m_Dijalog.m_TackastiSimbol = (int)kTacka;
    }
    void TearDown() override
    {
        m_prozor.DestroyWindow();
        m_dijalog.DestroyWindow();
        gEntDrawSett.getW() = m_sett;
        DokumentFixture::TearDown();
    }
    void Prikazi()
    {
        m_prozor.SetZoomAllGabarit(1);
        ui::test::Paint(m_prozor.m_hWnd);
    }
    // One world unit a pixel: world (x, y) at pixel (x + 60, 220 - y), the labels inside.
    void JedanNaJedan()
    {
        m_prozor.SetGabarit(CGabarit2d(CTacka2d(-60, -60), CTacka2d(340, 220)));
        ui::test::Paint(m_prozor.m_hWnd);
    }
    static CPoint Piks(double x, double y)
    {
        return CPoint((int)std::lround(x) + 60, 220 - (int)std::lround(y));
    }
    CCmndGfxContext* Gc() { return m_prozor.GetGC(); }
    // The picture of the preview as it stands, kept for a person to look at in the build tree's
    // png/typical folder.
    std::string Slika(std::string const& ime)
    {
        const std::filesystem::path folder =
            std::filesystem::path(STV_BIN_DIR).parent_path() / "png" / "typical";
        std::filesystem::create_directories(folder);
        const std::string fajl = (folder / (ime + ".png")).string();
        EXPECT_TRUE(ui::test::SavePng(m_prozor.m_hWnd, fajl)) << fajl;
        return fajl;
    }
    // The lines and polylines of one drawing pass drawn with a pen of the colour.
    std::vector<gfx::SOutputCall> UBoji(COLORREF boja)
    {
        std::vector<gfx::SOutputCall> izabrani;
        for (auto const& c : cmnd_preview::OutputCallsOfPass(*Gc(), m_prozor, [this] { m_prozor.Draw(); }))
            if ((c.name == "LineTo" || c.name == "Polyline") && c.pen.lopnColor == boja)
                izabrani.push_back(c);
        return izabrani;
    }
    CPoint NaProzoru(CTacka2d const& t) { return Gc()->ToDisplayDevice(t); }
    COLORREF Piksel(CPoint const& p) { return ui::test::GetPixel(m_prozor.m_hWnd, p.x, p.y); }
    // The device point of a marker of the shape.
    CPoint Marker(int x, int y) { return NaProzoru(m_prozor.GetTipskiLinEnt().GetMarkerPos(x, y)); }
    void Klik(CPoint const& p, ui::test::Button dugme = ui::test::Button::Left, UINT tasteri = 0)
    {
        ui::test::MouseClick(m_prozor.m_hWnd, p, dugme, tasteri);
    }

    CEntityPropertyDataSet m_sett;
    CWnd m_dijalog;
    Kontrola<Osnova> m_prozor;
    Dijalog m_obavestenja;
};
} // namespace tipski_pregled
