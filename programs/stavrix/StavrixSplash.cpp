#include "programs/stavrix/StavrixSplash.h"

#include "coresvc/Translator.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/CPen.h"
#include "ui/CPaintDC.h"
#include "ui/DialogTemplate.h"
#include "ui/Menu.h"
#include "ui/Pictures.h"
#include "ui/System.h"
#include "ui/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <mutex>
#include <vector>

namespace
{
// The launcher's own resources live under this module.
HINSTANCE Module()
{
    static int tag;
    return reinterpret_cast<HINSTANCE>(&tag);
}

// The picture: a warm grey ground darkening to the bottom, three bars across its upper part.
std::vector<BYTE> Slika(UINT)
{
    const int w = CStavrixDlg::kWidth, h = CStavrixDlg::kHeight;
    ui::RgbPixels p(w, h, RGB(236, 232, 226));
    for (int y = 0; y < h; ++y)
    {
        const double t = (double)y / (h - 1);
        const COLORREF ground = RGB(236 - (int)(24 * t), 232 - (int)(24 * t), 226 - (int)(26 * t));
        for (int x = 0; x < w; ++x)
            p.Dot(x, y, ground);
    }
    for (int bar = 0; bar < 3; ++bar)
    {
        const int y0 = 70 + 40 * bar;
        for (int y = y0; y < y0 + 12; ++y)
            for (int x = 40 + 20 * bar; x < 460 - 20 * bar; ++x)
                p.Dot(x, y, (x / 14) % 2 ? RGB(96, 90, 84) : RGB(112, 106, 99));
    }
    return p.Bits();
}

// The icon at one size: a dark square with three light bars.
std::vector<BYTE> Ikona(int size)
{
    std::vector<BYTE> rgba((size_t)size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            BYTE* px = &rgba[((size_t)y * size + x) * 4];
            const bool bar = (y * 8 / size) % 3 == 1 && x >= size / 8 && x < size - size / 8;
            px[0] = bar ? 226 : 60;
            px[1] = bar ? 220 : 56;
            px[2] = bar ? 212 : 52;
            px[3] = 255;
        }
    return rgba;
}
} // namespace

namespace stavrix
{
void RegisterSplashResources()
{
    static std::once_flag once;
    std::call_once(
        once,
        []
        {
            ui::DialogTemplate t;
            t.id = CStavrixDlg::IDD;
            t.caption = L"Stavrix";
            t.style = WS_POPUP | WS_SYSMENU | WS_VISIBLE;
            t.rect = {0, 0, 333, 201};
            t.items = {
                {L"Static", L"", CStavrixDlg::kPicture, WS_CHILD | WS_VISIBLE, 0, RECT{0, 0, 333, 201}}};
            ui::RegisterDialogTemplates(Module(), &t, 1);
            const ui::SBitmapDrawer slika{CStavrixDlg::kBitmap, CStavrixDlg::kWidth, CStavrixDlg::kHeight, 24,
                                          Slika};
            ui::RegisterBitmapDrawers(Module(), &slika, 1);
            static const std::vector<BYTE> ikone[3] = {Ikona(16), Ikona(32), Ikona(48)};
            const ui::SIconResource slike[3] = {{CStavrixDlg::kIcon, 16, ikone[0].data(), ikone[0].size()},
                                                {CStavrixDlg::kIcon, 32, ikone[1].data(), ikone[1].size()},
                                                {CStavrixDlg::kIcon, 48, ikone[2].data(), ikone[2].size()}};
            ui::RegisterIconResources(Module(), slike, 3);
        });
}
} // namespace stavrix

ClSplash::~ClSplash()
{
    if (m_bitmap) ::DeleteObject(m_bitmap);
}

void ClSplash::PreSubclassWindow()
{
    if (!m_bitmap) m_bitmap = LoadBitmapW(Module(), MAKEINTRESOURCEW(CStavrixDlg::kBitmap));
}

void ClSplash::OnPaint()
{
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    if (m_bitmap)
    {
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        const HGDIOBJ old = ::SelectObject(memory.m_hDC, m_bitmap);
        dc.StretchBlt(0, 0, r.Width(), r.Height(), &memory, 0, 0, CStavrixDlg::kWidth, CStavrixDlg::kHeight,
                      SRCCOPY);
        ::SelectObject(memory.m_hDC, old);
    }
    CFont font;
    font.CreateFont(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, L"Verdana");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER);
    wchar_t text[64];
    swprintf(text, 64, L"BUILD %d ", 7124);
    dc.SetTextColor(RGB(132, 124, 117));
    dc.TextOut(355, 267, CString(text) + L"FOR AUTOCAD 2010-2012");
    swprintf(text, 64, L"VERSION  %.d . %0d", 7, 1);
    dc.SetTextColor(RGB(60, 56, 52));
    dc.TextOut(355, 245, CString(text));
    dc.SelectObject(oldFont);
    CPen pen(PS_SOLID, 1, RGB(192, 192, 192));
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right - 1, r.top);
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.LineTo(r.left, r.bottom - 1);
    dc.LineTo(r.left, r.top);
    dc.SelectObject(oldPen);
}

CStavrixDlg::CStavrixDlg() : CDialog(IDD) {}

BOOL CStavrixDlg::Create()
{
    stavrix::RegisterSplashResources();
    return CDialog::Create(IDD);
}

BOOL CStavrixDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowPos(nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_picture.SubclassDlgItem(kPicture, this);
    m_picture.SetWindowPos(nullptr, 0, 0, kWidth, kHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    m_icon = LoadIconW(Module(), MAKEINTRESOURCEW(kIcon));
    SendMessage(WM_SETICON, ICON_BIG, (LPARAM)m_icon);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)m_icon);
    if (HMENU system = ::GetSystemMenu(m_hWnd, FALSE))
    {
        AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(system, MF_STRING, kAbout, gPyLang.Do(L"&About Stavrix..."));
    }
    return TRUE;
}

void CStavrixDlg::OnPaint()
{
    if (!::IsIconic(m_hWnd))
    {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    const int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    dc.DrawIcon((r.Width() - cx + 1) / 2, (r.Height() - cy + 1) / 2, m_icon);
}

LRESULT CStavrixDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYDRAGICON) return (LRESULT)m_icon;
    return CDialog::WindowProc(message, wParam, lParam);
}
