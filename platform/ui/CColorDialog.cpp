#include "ui/CColorDialog.h"
#include "gfx/Gdi.h"
#include "ui/Driver.h"

IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : CDialog(0, parent), m_cc{}
{
    for (COLORREF& c : m_custom)
        c = RGB(255, 255, 255);
    m_cc.lStructSize = sizeof m_cc;
    m_cc.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_cc.rgbResult = initial;
    m_cc.lpCustColors = m_custom;
    m_cc.Flags = flags | (initial ? CC_RGBINIT : 0);
}

INT_PTR CColorDialog::DoModal()
{
    COLORREF colour = (m_cc.Flags & CC_RGBINIT) ? m_cc.rgbResult : 0;
    ui::Driver* driver = ui::GetDriver();
    if (!driver || !driver->OnColorDialog(colour)) return m_nModalResult = IDCANCEL;
    m_cc.rgbResult = colour & 0x00FFFFFF;
    return m_nModalResult = IDOK;
}
