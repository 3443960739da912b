// Static control of the class library (window class "Static").
#pragma once

#include "ui/CWnd.h"
#include "ui/Controls.h"

class CStatic : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff)
    {
        return CWnd::Create(L"Static", text, style, rect, parent, id);
    }
    // A picture static: the bitmap shown (not owned), the previous one returned.
    HBITMAP SetBitmap(HBITMAP bitmap) { return (HBITMAP)SendMessage(STM_SETIMAGE, 0, (LPARAM)bitmap); }
    HBITMAP GetBitmap() const { return (HBITMAP)SendMessage(STM_GETIMAGE, 0, 0); }
};
