#include "gfx/PdfPrinter.h"
#include "os/PathName.h"
#include "gfx/DeviceContext.h"
#include "gfx/EmfRecorder.h"
#include "gfx/PdfDocument.h"
#include "os/CodePage.h"

#include <cmath>

using gfx::CDeviceContext;
using gfx::CHandleTable;

namespace
{
const int kPrinterDpi = 600;

// Runs f on the printer's device context and document; SP_ERROR for any other device context.
template <class F> int WithPrinter(HDC dc, F f)
{
    std::shared_ptr<CDeviceContext> d = CHandleTable::Instance().FindDc(dc);
    if (!d) return SP_ERROR;
    std::unique_lock lock(d->Mutex());
    if (!d->m_printer) return SP_ERROR;
    return f(*d, *d->m_printer, lock);
}

// A new page's recording, which starts with the device context's selections and modes.
void NewPage(CDeviceContext& d)
{
    d.m_recorder = std::make_unique<gfx::CEmfRecorder>(d.m_handle, nullptr);
    d.m_recorder->Snapshot(d);
}
} // namespace

HDC gfx::CreatePdfPrinterDC(const std::wstring& path, double widthMm, double heightMm)
{
    if (!(widthMm > 0 && heightMm > 0 && widthMm < 5000 && heightMm < 5000) || path.empty()) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    std::shared_ptr<CDeviceContext> d = CHandleTable::Instance().FindDc(dc);
    std::lock_guard lock(d->Mutex());
    const int width = (int)std::lround(widthMm / 25.4 * kPrinterDpi);
    const int height = (int)std::lround(heightMm / 25.4 * kPrinterDpi);
    d->m_caps = SDeviceCaps{kPrinterDpi, width, height, DT_RASPRINTER, 0, 0};
    d->m_printer = std::make_unique<CPdfDocument>(os::WideToPath(path), width, height, kPrinterDpi);
    NewPage(*d);
    return dc;
}

bool gfx::SetPrinterOffsets(HDC dc, int offsetX, int offsetY)
{
    if (offsetX < 0 || offsetY < 0) return false;
    std::shared_ptr<CDeviceContext> d = CHandleTable::Instance().FindDc(dc);
    if (!d) return false;
    std::lock_guard lock(d->Mutex());
    if (!d->m_printer || !d->m_caps) return false;
    d->m_caps->offsetX = offsetX;
    d->m_caps->offsetY = offsetY;
    return true;
}

bool gfx::SetPrinterStrips(HDC dc, int top, int bottom, int left, int right)
{
    if (top < 0 || bottom < 0 || left < 0 || right < 0) return false;
    std::shared_ptr<CDeviceContext> d = CHandleTable::Instance().FindDc(dc);
    if (!d) return false;
    std::lock_guard lock(d->Mutex());
    if (!d->m_printer || !d->m_caps) return false;
    SDeviceCaps& caps = *d->m_caps;
    const int width = caps.physicalWidth ? caps.physicalWidth : caps.width;
    const int height = caps.physicalHeight ? caps.physicalHeight : caps.height;
    if (left + right >= width || top + bottom >= height) return false;
    caps = SDeviceCaps{
        caps.logPixels, width - left - right, height - top - bottom, caps.technology, left, top, width,
        height};
    return true;
}

int StartDocW(HDC dc, const DOCINFOW*)
{
    return WithPrinter(dc, [](CDeviceContext&, gfx::CPdfDocument& document, auto&)
                       { return document.Start() ? 1 : SP_ERROR; });
}

int StartPage(HDC dc)
{
    return WithPrinter(dc,
                       [](CDeviceContext& d, gfx::CPdfDocument& document, auto&)
                       {
                           if (!document.Started()) return SP_ERROR;
                           NewPage(d);
                           return 1;
                       });
}

int EndPage(HDC dc)
{
    return WithPrinter(dc,
                       [](CDeviceContext& d, gfx::CPdfDocument& document, std::unique_lock<std::mutex>& lock)
                       {
                           if (!document.Started()) return SP_ERROR;
                           std::unique_ptr<gfx::CEmfRecorder> page = std::move(d.m_recorder);
                           NewPage(d);
                           const POINT origin{d.m_caps->offsetX, d.m_caps->offsetY};
                           // The page's header asks this device context: not while it is locked.
                           lock.unlock();
                           return document.AddPage(page->Finish(), origin) ? 1 : SP_ERROR;
                       });
}

int EndDoc(HDC dc)
{
    return WithPrinter(dc, [](CDeviceContext&, gfx::CPdfDocument& document, auto&)
                       { return document.Finish() ? 1 : SP_ERROR; });
}

int AbortDoc(HDC dc)
{
    return WithPrinter(dc,
                       [](CDeviceContext&, gfx::CPdfDocument& document, auto&)
                       {
                           document.Abort();
                           return 1;
                       });
}
