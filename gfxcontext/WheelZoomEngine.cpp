/*
 * Turns wheel movement into a zoom about the mouse, or passes it on when the mouse is over another
 * window. Partial notches collect in m_Ostatak until they make a whole one.
 */
#include "gfxcontext/WheelZoomEngine.h"

#include "gfxcontext/DynamicGfxContext.h"
#include "ui/CWnd.h"
#include "ui/Mouse.h"
#include "ui/Window.h"

namespace
{
const int kNotch = 120;
const double kStepIn = 0.16666666666666663;
const double kStepOut = 0.2;
// Six or more notches in at once would collapse or invert the window.
const double kSmallestFactor = 1.0 / 6.0;

// The factor of the world window's extents for n whole notches (n > 0 zooms in).
double ZoomFactor(int notches)
{
    // One notch in gives 5/6 and one out 1.2, whose product is 1, so the pair restores the
    // extents.
    if (notches > 0)
    {
        double const f = 1.0 - notches * kStepIn;
        return f < kSmallestFactor ? kSmallestFactor : f;
    }
    return 1.0 - notches * kStepOut;
}
} // namespace

void CWheelZoomEngine::OnMouseWheel(CDynamicGfxContext* ctx, unsigned int flags, short delta, CPoint screen)
{
    if (ctx->IsDynamicPanActive() || ctx->IsDynamicZoomActive() || (flags & MK_CONTROL)) return;
    // Two deltas of 100 give nothing, then one notch with 80 left over.
    int const c = delta + m_Ostatak;
    m_Ostatak = c % kNotch;
    int const n = c / kNotch;
    if (n == 0) return;

    CWnd* device = ctx->GetDevice();
    HWND const hDevice = device ? device->m_hWnd : nullptr;
    CPoint client = screen;
    if (hDevice) ::ScreenToClient(hDevice, &client);
    if (hDevice && ctx->GetDeviceWindow().PtInRect(client))
    {
        CGabarit2d const w = ctx->GetVisibleWorldWindow();
        CTacka2d const p = ctx->ToWorld(client);
        double const f = ZoomFactor(n);
        CTacka2d const& lo = w.GetMinTeme();
        // Keeps the world point under the mouse in place: p = 10, lo = 0, width 20 and f = 1.2
        // give -2 and 24, still the middle.
        CTacka2d const min(p.GetX() - (p.GetX() - lo.GetX()) * f, p.GetY() - (p.GetY() - lo.GetY()) * f);
        ctx->SetWorldWindow(CGabarit2d(min, w.GetDeltaX() * f, w.GetDeltaY() * f));
        ctx->Invalidate(1);
        return;
    }

    // The wheel follows the mouse into the neighbouring window.
    HWND const target = ::WindowFromPoint(screen);
    if (!target || target == hDevice) return;
    ::SetFocus(target);
    // The cast to unsigned short keeps a negative delta from filling the higher bits.
    WPARAM const wParam = (static_cast<WPARAM>(static_cast<unsigned short>(delta)) << 16) | (flags & 0xFFFF);
    LPARAM const lParam =
        static_cast<LPARAM>((static_cast<unsigned long>(static_cast<unsigned short>(screen.y)) << 16) |
                            static_cast<unsigned short>(screen.x));
    ::PostMessageW(target, WM_MOUSEWHEEL, wParam, lParam);
}
