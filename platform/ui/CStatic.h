// Static control of the class library (window class "Static").
#pragma once

#include "ui/CWnd.h"
#include "ui/Controls.h"
#include "ui/Pictures.h"

class CStatic : public CWnd
{
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff)
    {
        return CWnd::Create(L"Static", text, style, rect, parent, id);
    }
    // The static shows the bitmap (not owned) and hands back the one it showed before.
    HBITMAP SetBitmap(HBITMAP bitmap)
    {
        return (HBITMAP)SendMessage(STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
    }
    HBITMAP GetBitmap() const { return (HBITMAP)::SendMessageW(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0); }
};
