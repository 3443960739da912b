// Text in a device context whose runs between "#g" marks are shown in the Symbol font (Greek
// letters and engineering symbols), unrotated or along the font's escapement and aligned.
// The text starts in the context's current font; "#g" itself is neither drawn nor measured.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CPoint.h"
#include "classlib/CString.h"

class CDC;

class CORESVC_API CMixedFont
{
public:
    enum EHorzAlign
    {
        eHorzStart = 0, // the text starts at the point
        eHorzEnd = 1,   // the text ends at the point
    };
    enum EVertAlign
    {
        eVertTop = 0,    // the point is the top of the text
        eVertBottom = 1, // the point is the bottom of the text
    };

    // Draws at the point with the context's own text alignment.
    static void TextOutW(CDC* pDC, CPoint point, const wchar_t* text);
    // Width: the sum of the runs' widths; height: the largest run height.
    static CSize GetTextExtent(CDC* pDC, const wchar_t* text);
    // Draws along the font's escapement; endPoint (may be null) receives the start of the text
    // for eHorzEnd, else the point where the text ends.
    static void TextOut2(CDC* pDC, CPoint point, const CString& text, EHorzAlign horzAlign,
                         EVertAlign vertAlign, CPoint* endPoint);
    static CSize GetTextExtent2(CDC* pDC, const CString& text);

private:
    static CSize Unrotated(CDC* pDC, CPoint point, const wchar_t* text, bool draw);
    static CSize Rotated(CDC* pDC, CPoint point, const CString& text, EHorzAlign horzAlign,
                         EVertAlign vertAlign, CPoint* endPoint, bool draw);
};
