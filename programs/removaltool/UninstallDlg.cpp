/*
 * Shows the progress dialog and runs the removal from inside it. The constructor registers the
 * template, picture and icon before the dialog is created from them; OnInitDialog loads both
 * images and starts a timer, whose tick calls RunUninstall on the dialog's own thread.
 * RunUninstall reports back through the privately inherited IProgress, where Range sets the limits
 * that Step moves within. The outcome is kept for the caller, and its text reaches the window
 * through data exchange.
 */
#include "programs/removaltool/UninstallDlg.h"

#include "os/CodePage.h"
#include "ui/Controls.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"

#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
// The tool's own resources live under this module.
HINSTANCE Module()
{
    // The address of the static serves as the handle: it is unique in the process and never
    // changes, so registering and loading meet under one module.
    static int tag;
    return reinterpret_cast<HINSTANCE>(&tag);
}

const int kPictureWidth = 164, kPictureHeight = 314;

// The picture in sixteen colours: a blue ground in bands darkening to the bottom, and an open
// box of light bars over it.
std::vector<BYTE> Slika(UINT)
{
    ui::RgbPixels p(kPictureWidth, kPictureHeight, RGB(0, 0, 128));
    for (int y = 0; y < kPictureHeight; ++y)
    {
        // Twelve bands: row 0 gives band 0 and RGB(40, 148, 200), row 313 gives 313 * 12 / 314 =
        // 11 and RGB(40, 60, 90).
        const int band = y * 12 / kPictureHeight;
        const COLORREF ground = RGB(40, 60 + 8 * (11 - band), 200 - 10 * band);
        for (int x = 0; x < kPictureWidth; ++x)
            p.Dot(x, y, ground);
    }
    const COLORREF light = RGB(224, 224, 224), dark = RGB(128, 128, 128), white = RGB(255, 255, 255);
    // Each bar is 12 rows high and ends 16 columns before the one above it: bar 0 spans columns 30
    // to 133, bar 3 columns 30 to 85.
    for (int bar = 0; bar < 4; ++bar)
        for (int y = 90 + 30 * bar; y < 102 + 30 * bar; ++y)
            for (int x = 30; x < 134 - 16 * bar; ++x)
                p.Dot(x, y, y == 90 + 30 * bar ? white : x == 133 - 16 * bar ? dark : light);
    return p.Bits();
}

// The icon at one size: a light square with a dark cross.
std::vector<BYTE> Ikona(int size)
{
    std::vector<BYTE> rgba((size_t)size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            BYTE* px = &rgba[((size_t)y * size + x) * 4];
            const int d = size / 8;
            // Both diagonals, widened with the size: at 16 pixels the limit is 2, a stroke 5
            // pixels across; at 32 it is 3, so 7 across.
            const bool cross = std::abs(x - y) <= d / 2 + 1 || std::abs(x + y - size + 1) <= d / 2 + 1;
            px[0] = cross ? 160 : 230;
            px[1] = cross ? 30 : 226;
            px[2] = cross ? 30 : 220;
            px[3] = 255;
        }
    return rgba;
}
} // namespace

namespace removaltool
{
void RegisterDialogResources()
{
    static std::once_flag once;
    std::call_once(
        once,
        []
        {
            const DWORD v = WS_CHILD | WS_VISIBLE;
            ui::DialogTemplate t;
            t.id = CUninstallDlg::IDD;
            t.caption = L"Stavrix 6 Uninstallation";
            t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
            t.fontName = L"MS Sans Serif";
            t.fontSize = 8;
            t.rect = {0, 0, 330, 220};
            // Cancel has no WS_VISIBLE, so it exists but stays hidden.
            t.items = {{L"Button", L"OK", IDOK, v | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, RECT{273, 201, 50, 14}},
                       {L"Button", L"Cancel", IDCANCEL, WS_CHILD | WS_TABSTOP, 0, RECT{217, 201, 50, 14}},
                       {L"Static", L"", CUninstallDlg::kBitmap, v | SS_BITMAP, 0, RECT{0, 0, 130, 185}},
                       {L"Static", L"Uninstallation progress:", -1, v, 0, RECT{123, 20, 200, 8}},
                       {L"msctls_progress32", L"", CUninstallDlg::kOverall, v | PBS_SMOOTH | WS_BORDER, 0,
                        RECT{123, 29, 200, 14}},
                       {L"Static", L"Current task:", CUninstallDlg::kTaskText, v, 0, RECT{123, 60, 200, 8}},
                       {L"msctls_progress32", L"", CUninstallDlg::kTask, v | PBS_SMOOTH | WS_BORDER, 0,
                        RECT{123, 69, 200, 14}},
                       {L"Static", L"Prease wait while uninstallation is beeing perfomed...",
                        CUninstallDlg::kStatusText, v, 0, RECT{123, 100, 200, 93}}};
            ui::RegisterDialogTemplates(Module(), &t, 1);
            const ui::SBitmapDrawer slika{CUninstallDlg::kBitmap, kPictureWidth, kPictureHeight, 24, Slika};
            ui::RegisterBitmapDrawers(Module(), &slika, 1);
            // Static, so that the pixel pointers put into slike stay valid after this function
            // ends.
            static const std::vector<BYTE> ikone[2] = {Ikona(16), Ikona(32)};
            const ui::SIconResource slike[2] = {{CUninstallDlg::kIcon, 16, ikone[0].data(), ikone[0].size()},
                                                {CUninstallDlg::kIcon, 32, ikone[1].data(), ikone[1].size()}};
            ui::RegisterIconResources(Module(), slike, 2);
        });
}
} // namespace removaltool

CUninstallDlg::CUninstallDlg(std::string folder, std::string desktop, removaltool::IRemoval& removal)
    : CDialog(IDD), m_folder(std::move(folder)), m_desktop(std::move(desktop)), m_removal(removal)
{
    removaltool::RegisterDialogResources();
}

CUninstallDlg::~CUninstallDlg()
{
    // Null when the dialog was never opened. The static control does not own the bitmap it is
    // given, so it is deleted here; an icon from LoadIconW is shared and must not be destroyed.
    if (m_bitmap) ::DeleteObject(m_bitmap);
}

void CUninstallDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kOverall, m_overall);
    DDX_Control(dx, kTask, m_task);
    // The first transfer to the window writes the empty members over the template's texts, which
    // is why both labels open blank.
    DDX_Text(dx, kStatusText, m_status);
    DDX_Text(dx, kTaskText, m_taskText);
}

BOOL CUninstallDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_icon = LoadIconW(Module(), MAKEINTRESOURCEW(kIcon));
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)m_icon);
    // The picture static of the template stands under the bitmap's id.
    m_bitmap = LoadBitmapW(Module(), MAKEINTRESOURCEW(kBitmap));
    ::SendDlgItemMessageW(m_hWnd, kBitmap, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)m_bitmap);
    // A picture static takes the size of its bitmap, which leaves the labels beside it clear.
    ::SetWindowPos(::GetDlgItem(m_hWnd, kBitmap), nullptr, 0, 0, kPictureWidth, kPictureHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The removal blocks this thread, so it waits for a timer message instead of running before
    // the dialog has opened.
    SetTimer(kTimer, 50, nullptr);
    return TRUE;
}

void CUninstallDlg::OnTimer(UINT_PTR id)
{
    if (id != kTimer)
    {
        CDialog::OnTimer(id);
        return;
    }
    // Killed before the removal starts, so that no later tick can run it a second time on a list
    // already deleted.
    KillTimer(kTimer);
    m_outcome = removaltool::RunUninstall(m_folder, m_desktop, m_removal, this);
    m_status = CString(os::AnsiToWide(removaltool::StatusText(m_outcome)).c_str());
    // FALSE copies the members to the controls; TRUE would overwrite m_status with the label's old
    // text.
    UpdateData(FALSE);
}

void CUninstallDlg::Range(int upper)
{
    // Both bars get the same range and move together; an upper of 0, from a list without files,
    // leaves them at 0.
    for (CProgressCtrl* bar : {&m_overall, &m_task})
    {
        bar->SetPos(0);
        bar->SetRange(0, (short)upper);
        bar->SetStep(1);
    }
}

void CUninstallDlg::Step()
{
    m_overall.StepIt();
    m_task.StepIt();
}
