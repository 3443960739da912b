#include "gfxcontext/RecordingWindow.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Gabarit2d.h"

#include <algorithm>

namespace
{
const int kLongerSide = 2048;
const UINT kRecordingWindowId = 1234;
} // namespace

CSize CRecordingWindow::SizeFor(CGabarit2d const& world)
{
    const double dx = world.GetDeltaX(), dy = world.GetDeltaY();
    // An empty window has negative deltas: nothing to take proportions from.
    if (!(dx > 0) && !(dy > 0)) return CSize(kLongerSide, kLongerSide);
    CSize size(kLongerSide, kLongerSide);
    if (dy >= dx)
        size.cx = static_cast<int>(std::max(dx, 0.0) * kLongerSide / dy);
    else
        size.cy = static_cast<int>(std::max(dy, 0.0) * kLongerSide / dx);
    size.cx = std::max<int>(size.cx, 1);
    size.cy = std::max<int>(size.cy, 1);
    return size;
}

CRecordingWindow::CRecordingWindow(CWnd* parent, CGabarit2d const& world)
{
    const CSize size = SizeFor(world);
    const BOOL bUspeo = CreateEx(0, L"STATIC", L"Preview", WS_CHILD, CRect(0, 0, size.cx, size.cy), parent,
                                 kRecordingWindowId);
    S4_ASSERT(bUspeo);
    if (!m_hWnd) gfnAssertFailed("tpw.GetSafeHwnd()", __FILE__, __LINE__);
}

CRecordingWindow::~CRecordingWindow()
{
    DestroyWindow();
}
