#include "gfx/UserDraw.h"
#include "gfx/Fonts.h"
#include "ui/System.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

namespace
{
int Width(HDC dc, const std::wstring& text)
{
    SIZE size{};
    if (!text.empty()) GetTextExtentPoint32W(dc, text.c_str(), (int)text.size(), &size);
    return size.cx;
}

// The text without its prefix marks: "&x" shows x, "&&" one ampersand.
std::wstring WithoutPrefixes(const std::wstring& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == L'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == L'&')
            continue;
        out += text[i];
    }
    return out;
}

// Breaks a paragraph into lines no wider than width, between words; a word wider than the
// line stands alone. The widths come from the characters' advances, once for the paragraph.
void BreakWords(HDC dc, const std::wstring& paragraph, int width, std::vector<std::wstring>& lines)
{
    const size_t n = paragraph.size();
    std::vector<int> advances(n);
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
    gfx::CharWidths(font, paragraph.data(), (int)n, advances.data());
    std::vector<int64_t> x(n + 1, 0); // x[i]: the width of the first i characters
    for (size_t i = 0; i < n; ++i)
        x[i + 1] = x[i] + advances[i];
    size_t start = 0;
    while (start < n)
    {
        // The first word always stands on the line; more follow while the line fits.
        size_t end = paragraph.find(L' ', start);
        if (end == std::wstring::npos) end = n;
        while (end < n)
        {
            size_t next = end;
            while (next < n && paragraph[next] == L' ')
                ++next;
            size_t after = paragraph.find(L' ', next);
            if (after == std::wstring::npos) after = n;
            if (next == n || x[after] - x[start] > width) break;
            end = after;
        }
        lines.push_back(paragraph.substr(start, end - start));
        start = end;
        while (start < n && paragraph[start] == L' ')
            ++start;
    }
}
} // namespace

int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format)
{
    if (!text || !rect || GetObjectType(dc) == 0) return 0;
    std::wstring s(text, count < 0 ? wcslen(text) : (size_t)count);
    if (!(format & DT_NOPREFIX)) s = WithoutPrefixes(s);
    if (format & DT_EXPANDTABS)
        for (size_t i = s.find(L'\t'); i != std::wstring::npos; i = s.find(L'\t', i))
            s.replace(i, 1, 8, L' ');
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    const int lineHeight = tm.tmHeight;
    const int width = std::max(0, (int)(rect->right - rect->left));

    std::vector<std::wstring> lines;
    if (format & DT_SINGLELINE)
    {
        std::erase_if(s, [](wchar_t c) { return c == L'\r' || c == L'\n'; });
        lines.push_back(s);
    }
    else
    {
        size_t start = 0;
        while (true)
        {
            size_t end = s.find(L'\n', start);
            std::wstring paragraph =
                s.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
            if (!paragraph.empty() && paragraph.back() == L'\r') paragraph.pop_back();
            if ((format & DT_WORDBREAK) && !paragraph.empty())
                BreakWords(dc, paragraph, width, lines);
            else
                lines.push_back(paragraph);
            if (end == std::wstring::npos) break;
            start = end + 1;
        }
    }
    if (s.empty()) lines.clear();
    const int total = (int)lines.size() * lineHeight;

    if (format & DT_CALCRECT)
    {
        int widest = 0;
        for (const std::wstring& line : lines)
            widest = std::max(widest, Width(dc, line));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }

    int top = rect->top;
    const bool placed = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
    if (placed)
        top = (format & DT_BOTTOM) ? rect->bottom - lineHeight : (rect->top + rect->bottom - lineHeight) / 2;
    const UINT align = SetTextAlign(dc, TA_LEFT | TA_TOP);
    int y = top;
    for (const std::wstring& line : lines)
    {
        const int w = Width(dc, line);
        int x = rect->left;
        if (format & DT_CENTER)
            x = (rect->left + rect->right - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        ExtTextOutW(dc, x, y, (format & DT_NOCLIP) ? 0 : ETO_CLIPPED, rect, line.c_str(), (UINT)line.size(),
                    nullptr);
        y += lineHeight;
    }
    SetTextAlign(dc, align);
    return placed ? top - rect->top + lineHeight : total;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    if (!rect || GetObjectType(dc) == 0) return FALSE;
    const int l = std::min(rect->left, rect->right), r = std::max(rect->left, rect->right);
    const int t = std::min(rect->top, rect->bottom), b = std::max(rect->top, rect->bottom);
    if (l == r || t == b) return TRUE;
    // Only the pixels that can show are visited, however large the rectangle (the clip box is in
    // device pixels: without a world transform these are the drawing's).
    RECT clip{l, t, r, b};
    if (GetGraphicsMode(dc) == GM_COMPATIBLE) GetClipBox(dc, &clip);
    const int x0 = std::max(l, (int)clip.left), x1 = std::min(r, (int)clip.right);
    const int y0 = std::max(t + 1, (int)clip.top), y1 = std::min(b - 1, (int)clip.bottom);
    const int rop = SetROP2(dc, R2_NOT);
    auto dot = [&](int x, int y)
    {
        if (((x + y) & 1) == 0) SetPixelV(dc, x, y, 0);
    };
    for (int x = x0; x < x1; ++x)
    {
        dot(x, t);
        if (b - 1 != t) dot(x, b - 1);
    }
    for (int y = y0; y < y1; ++y)
    {
        dot(l, y);
        if (r - 1 != l) dot(r - 1, y);
    }
    SetROP2(dc, rop);
    return TRUE;
}

namespace
{
void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// A one-pixel frame on the sides (BF_LEFT ...): top and left in topLeft, bottom and right in
// bottomRight, which takes the corners they share; the rectangle shrinks by the sides drawn.
void Ring(HDC dc, RECT& r, UINT sides, COLORREF topLeft, COLORREF bottomRight)
{
    if (sides & BF_TOP) Fill(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
    if (sides & BF_LEFT) Fill(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
    if (sides & BF_BOTTOM) Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
    if (sides & BF_RIGHT) Fill(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
    r = RECT{r.left + ((sides & BF_LEFT) ? 1 : 0), r.top + ((sides & BF_TOP) ? 1 : 0),
             r.right - ((sides & BF_RIGHT) ? 1 : 0), r.bottom - ((sides & BF_BOTTOM) ? 1 : 0)};
}

// Two one-pixel frames: the outer with topLeft and bottomRight colours, the inner likewise.
void Edge(HDC dc, RECT r, COLORREF outerTopLeft, COLORREF outerBottomRight, COLORREF innerTopLeft,
          COLORREF innerBottomRight)
{
    Ring(dc, r, BF_RECT, outerTopLeft, outerBottomRight);
    Ring(dc, r, BF_RECT, innerTopLeft, innerBottomRight);
}
} // namespace

BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags)
{
    const UINT outer = edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER),
               inner = edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
    if (!rect || GetObjectType(dc) == 0 || (edge & ~(UINT)EDGE_MASK) || outer == BDR_OUTER ||
        inner == BDR_INNER || (flags & ~(UINT)(BF_RECT | BF_MIDDLE | BF_ADJUST)))
        return FALSE;
    RECT r = *rect;
    if (outer == BDR_RAISEDOUTER)
        Ring(dc, r, flags, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    else if (outer == BDR_SUNKENOUTER)
        Ring(dc, r, flags, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    if (inner == BDR_RAISEDINNER)
        Ring(dc, r, flags, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
    else if (inner == BDR_SUNKENINNER)
        Ring(dc, r, flags, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    if (flags & BF_MIDDLE) Fill(dc, r.left, r.top, r.right, r.bottom, GetSysColor(COLOR_BTNFACE));
    if (flags & BF_ADJUST) *rect = r;
    return TRUE;
}

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state)
{
    if (!rect || type != DFC_BUTTON || GetObjectType(dc) == 0) return FALSE;
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW), light = GetSysColor(COLOR_3DHILIGHT);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW), face = GetSysColor(COLOR_BTNFACE);
    if (state & DFCS_BUTTONPUSH)
    {
        RECT r = *rect;
        Fill(dc, r.left, r.top, r.right, r.bottom, face);
        if (state & DFCS_PUSHED)
            Edge(dc, r, dark, dark, shadow, shadow);
        else
            Edge(dc, r, light, dark, face, shadow);
        return TRUE;
    }
    const int x = rect->left + (rect->right - rect->left - 13) / 2;
    const int y = rect->top + (rect->bottom - rect->top - 13) / 2;
    const bool inactive = (state & DFCS_INACTIVE) != 0;
    const COLORREF inside = inactive ? face : GetSysColor(COLOR_WINDOW);
    const COLORREF mark = inactive ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_WINDOWTEXT);
    if (state & DFCS_BUTTONRADIO)
    {
        HPEN pen = CreatePen(PS_SOLID, 1, shadow);
        HBRUSH brush = CreateSolidBrush(inside);
        HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
        Ellipse(dc, x, y, x + 12, y + 12);
        if (state & DFCS_CHECKED)
        {
            HBRUSH dot = CreateSolidBrush(mark);
            HPEN dotPen = CreatePen(PS_SOLID, 1, mark);
            SelectObject(dc, dot);
            SelectObject(dc, dotPen);
            Ellipse(dc, x + 4, y + 4, x + 8, y + 8);
            SelectObject(dc, brush);
            SelectObject(dc, pen);
            DeleteObject(dot);
            DeleteObject(dotPen);
        }
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
        return TRUE;
    }
    Edge(dc, RECT{x, y, x + 13, y + 13}, shadow, light, dark, face);
    Fill(dc, x + 2, y + 2, x + 11, y + 11, inside);
    if (state & DFCS_CHECKED)
        for (int i = 3; i <= 9; ++i)
        {
            const int top = i <= 5 ? 5 + (i - 3) : 7 - (i - 5);
            Fill(dc, x + i, y + top, x + i + 1, y + top + 3, mark);
        }
    return TRUE;
}

BOOL DrawStateW(HDC dc, HBRUSH, DRAWSTATEPROC, LPARAM lParam, WPARAM, int x, int y, int width, int height,
                UINT flags)
{
    HICON icon = (HICON)lParam;
    SIZE size{};
    if ((flags & 0xF) != DST_ICON || !gfx::GetIconSize(icon, size) || GetObjectType(dc) == 0) return FALSE;
    // The room given bounds the icon; it is never scaled.
    if (width <= 0 || height <= 0) width = size.cx, height = size.cy;
    width = std::min(width, (int)size.cx);
    height = std::min(height, (int)size.cy);
    if (!(flags & DSS_DISABLED))
    {
        if (width == size.cx && height == size.cy)
            return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
        // Drawn over a copy of what is there, of which the room goes back.
        HDC room = gfx::CreateSurfaceDC(size.cx, size.cy);
        if (!room) return FALSE;
        BitBlt(room, 0, 0, width, height, dc, x, y, SRCCOPY);
        DrawIconEx(room, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
        BitBlt(dc, x, y, width, height, room, 0, 0, SRCCOPY);
        DeleteDC(room);
        return TRUE;
    }
    // Embossed: the icon's shape in the highlight colour one pixel down and right, then in the
    // shadow colour at its place.
    HDC shape = gfx::CreateSurfaceDC(size.cx, size.cy);
    if (!shape) return FALSE;
    DrawIconEx(shape, 0, 0, icon, 0, 0, 0, nullptr, DI_MASK);
    const COLORREF colours[2] = {GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW)};
    const int rop = SetROP2(dc, R2_COPYPEN);
    for (int pass = 0; pass < 2; ++pass)
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i)
                if (GetPixel(shape, i, j) == 0)
                    SetPixelV(dc, x + i + 1 - pass, y + j + 1 - pass, colours[pass]);
    SetROP2(dc, rop);
    DeleteDC(shape);
    return TRUE;
}
