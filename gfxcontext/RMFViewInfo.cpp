/*
 * Captures a context's scale, background colour, device rectangle and visible world window, and
 * stores them through a filer. ReadInfo takes the values from a context and WriteInfo applies some
 * of them to one, while Write and FromFiler must keep the same field order and widths.
 */
#include "gfxcontext/RMFViewInfo.h"
#include "gfxcontext/GfxContext.h"

namespace
{
template <class T> bool Put(AFiler& filer, T const& value)
{
    return filer.write(&value, sizeof value, 1) == AFiler::rOk;
}

template <class T> bool Get(AFiler& filer, T& value)
{
    return filer.ReadNumber(value) == AFiler::rOk;
}
} // namespace

CRMFViewInfo::CRMFViewInfo() : m_DeviceRect(0, 0, 2, 2), m_WorldWindow(CTacka2d(0, 0), CTacka2d(2, 2)) {}

CRMFViewInfo::CRMFViewInfo(CGfxContext const* pGC)
{
    ReadInfo(pGC);
}

void CRMFViewInfo::ReadInfo(CGfxContext const* pGC)
{
    m_nReserved = 0;
    m_dScale = pGC->MilimetersToMeters(1);
    m_BackgroundColor = pGC->GetBackgroundColor();
    m_DeviceRect = pGC->GetDeviceWindow();
    m_WorldWindow = pGC->GetVisibleWorldWindow();
}

// Only the colour and the world window are applied; the scale and the device rectangle stay as
// information.
void CRMFViewInfo::WriteInfo(CGfxContext* pGC) const
{
    pGC->SetBackgroundColor(m_BackgroundColor);
    pGC->SetWorldWindow(m_WorldWindow);
}

int CRMFViewInfo::ToFiler(AFiler& filer) const
{
    // The global save setting picks the window's form here, whereas ToFiler2005 forces the 2005
    // form.
    return Write(filer, GetSaveTo2005Format() != 0);
}

int CRMFViewInfo::ToFiler2005(AFiler& filer) const
{
    return Write(filer, true);
}

int CRMFViewInfo::Write(AFiler& filer, bool form2005) const
{
    // Copied to fixed 32-bit values, because FromFiler reads the four sides back one by one as
    // int32_t.
    const int32_t rect[4] = {m_DeviceRect.left, m_DeviceRect.top, m_DeviceRect.right, m_DeviceRect.bottom};
    if (!Put(filer, (int32_t)Verzija) || !Put(filer, (int32_t)m_nReserved) || !Put(filer, m_dScale) ||
        !Put(filer, (uint32_t)m_BackgroundColor) || filer.write(rect, sizeof rect, 1) != AFiler::rOk)
        return 0;
    return form2005 ? m_WorldWindow.ToFiler2005(filer) : m_WorldWindow.ToFiler(filer);
}

int CRMFViewInfo::FromFiler(AFiler& filer)
{
    int32_t version = 0;
    if (!Get(filer, version)) return 0;
    if (version != Verzija)
    {
        S4_OBJECT_VERSION_ERROR(version);
        return 0;
    }
    // Everything is read into locals first, so a failed read leaves the object unchanged.
    int32_t reserved = 0, rect[4] = {};
    double scale = 0;
    uint32_t colour = 0;
    CGabarit2d window;
    if (!Get(filer, reserved) || !Get(filer, scale) || !Get(filer, colour)) return 0;
    for (int32_t& side : rect)
        if (!Get(filer, side)) return 0;
    if (!window.FromFiler(filer)) return 0;
    m_nReserved = reserved;
    m_dScale = scale;
    m_BackgroundColor = colour;
    m_DeviceRect = CRect(rect[0], rect[1], rect[2], rect[3]);
    m_WorldWindow = window;
    return 1;
}
