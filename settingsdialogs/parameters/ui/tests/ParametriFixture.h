// The drawing-parameters dialog run by Param in a drawing with a document, its settings file in
// the test's local folder: the test works the dialog line by line as the host program's script
// does; every other dialog and box answers from the input queue, and the product's boxes are
// kept with their message and caption.
#pragma once

#include "settingsdialogs/KomandePodesavanja.h"
#include "settingsdialogs/parameters/ui/DlgEntityDrawSettings.h"
#include "settingsdialogs/parameters/ui/TabelaStrana.h"

#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/FontFolder.h"
#include "testkit/LokalniFolderTest.h"
#include "testkit/TestKlase.h"
#include "testkit/VozacSkripte.h"
#include "ui/CDialog.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace parametri
{
using Vozac = CVozacSkripte<CDlgEntityDrawSettings>;

inline void Red(CWnd& dijalog, const std::wstring& red)
{
    RedSkripte(dijalog, red);
}

// The working values saved as a named set with the save button of the combo.
inline void SnimiKonfiguraciju(CWnd& dijalog, const std::wstring& naziv)
{
    for (const std::wstring& red :
         {std::wstring(L"dialog 15137"), L"set 15007 \"" + naziv + L"\"", std::wstring(L"ok")})
        host::Input().Push(red);
    Red(dijalog, L"click 17001");
}

// The control of the dialog, else of the page shown in it, as a script finds it.
inline HWND Kontrola(HWND dijalog, int id)
{
    HWND svoja = ::GetDlgItem(dijalog, id);
    if (svoja && !dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(svoja))) return svoja;
    for (HWND dete = ::GetWindow(dijalog, GW_CHILD); dete; dete = ::GetWindow(dete, GW_HWNDNEXT))
        if (::IsWindowVisible(dete) && dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dete)))
            if (HWND w = Kontrola(dete, id)) return w;
    return svoja;
}

// The shown page dialogs' templates.
inline std::vector<UINT> VidljiviDijalozi(CWnd& dijalog)
{
    std::vector<UINT> v;
    for (HWND dete = ::GetWindow(dijalog.m_hWnd, GW_CHILD); dete; dete = ::GetWindow(dete, GW_HWNDNEXT))
        if (auto* d = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dete)); d && ::IsWindowVisible(dete))
            v.push_back(d->GetTemplateId());
    return v;
}

inline std::wstring Tekst(CWnd& dijalog, int id)
{
    wchar_t t[256] = {};
    if (HWND w = Kontrola(dijalog.m_hWnd, id)) ::SendMessageW(w, WM_GETTEXT, 256, (LPARAM)t);
    return t;
}

inline bool Vidljiva(CWnd& dijalog, int id)
{
    HWND w = Kontrola(dijalog.m_hWnd, id);
    return w && ::IsWindowVisible(w);
}

inline bool Omogucena(CWnd& dijalog, int id)
{
    HWND w = Kontrola(dijalog.m_hWnd, id);
    return w && ::IsWindowEnabled(w);
}

inline int IzabranaKonfiguracija(CWnd& dijalog)
{
    return (int)::SendMessageW(::GetDlgItem(dijalog.m_hWnd, CDlgEntityDrawSettings::kKonfiguracija),
                               CB_GETCURSEL, 0, 0);
}

// Pixels of the picture in the colour; -1 when it cannot be read.
inline int Piksela(const std::filesystem::path& fajl, COLORREF boja)
{
    cairo_surface_t* png = cairo_image_surface_create_from_png(fajl.string().c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(png);
        return -1;
    }
    cairo_surface_flush(png);
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    const int korak = cairo_image_surface_get_stride(png);
    const unsigned char* podaci = cairo_image_surface_get_data(png);
    const uint32_t trazena =
        (uint32_t(GetRValue(boja)) << 16) | (uint32_t(GetGValue(boja)) << 8) | GetBValue(boja);
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            n += (*reinterpret_cast<const uint32_t*>(podaci + y * korak + x * 4) & 0xFFFFFF) == trazena;
    cairo_surface_destroy(png);
    return n;
}

class ParametriTest : public CLokalniFolderTest
{
protected:
    void SetUp() override
    {
        CLokalniFolderTest::SetUp();
        // The fixture's fonts folder starts empty: without the faces the previews' texts are laid
        // out but draw no pixels. A face the system lacks is left out.
        for (const char* font : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "DejaVuSans.ttf"})
            test_fonts::Link(Path("shell/FONTS"), font);
        host::Input().Clear();
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
    }
    void TearDown() override
    {
        ui::SetDriver(m_pre);
        EXPECT_FALSE(host::Input().Failed())
            << std::string(host::Input().Failure().begin(), host::Input().Failure().end());
        host::Input().Clear();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        gEntDrawSett = m_bio;
        CDlgEntityDrawSettings::PostaviZapamcenuStranu(sp::kSipka);
        CLokalniFolderTest::TearDown();
    }
    // Param with the steps worked on its dialog.
    void Param(std::function<void(CDlgEntityDrawSettings&)> koraci)
    {
        m_vozac.koraci = std::move(koraci);
        KomandaParam();
        EXPECT_FALSE(m_vozac.koraci) << "the dialog did not open";
    }
    static void Odgovori(const wchar_t* red) { host::Input().Push(red); }
    // The example steel's bars with hooks, or without.
    static void KukePrimera(bool kuke)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_NE(nullptr, d);
        CPropis propis = d->GetPropis();
        const CCelikItem* primer = propis.GetCelikExample();
        ASSERT_NE(nullptr, primer);
        const int i = propis.GetCelikIndex(primer->GetNaziv());
        ASSERT_GE(i, 0);
        propis.m_celikItemArr[i].m_nKuka = kuke ? 1 : 0;
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    std::filesystem::path Fajl() const { return Path("local/Stavrix7.$eds"); }

    CEntityDrawSettings m_bio{gEntDrawSett};
    AcDbDatabase m_db;
    Vozac m_vozac;
    ui::Driver* m_pre = nullptr;
};
} // namespace parametri
