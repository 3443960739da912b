// Rich-edit control of the class library (window class "RichEdit20W").
#pragma once

#include "ui/CWnd.h"
#include "ui/RichEdit.h"

class CRichEditCtrl : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"RichEdit20W", L"", style, rect, parent, id);
    }
    long StreamIn(int format, EDITSTREAM& stream)
    {
        return (long)SendMessage(EM_STREAMIN, format, (LPARAM)&stream);
    }
    long StreamOut(int format, EDITSTREAM& stream)
    {
        return (long)SendMessage(EM_STREAMOUT, format, (LPARAM)&stream);
    }
};
