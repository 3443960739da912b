#include "gfx/UserDraw.h"

#include <algorithm>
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
// line stands alone.
void BreakWords(HDC dc, const std::wstring& paragraph, int width, std::vector<std::wstring>& lines)
{
    size_t start = 0;
    while (true)
    {
        // The longest run of whole words from start that fits.
        size_t end = paragraph.find(L' ', start);
        if (end == std::wstring::npos) end = paragraph.size();
        size_t fit = end;
        while (fit < paragraph.size())
        {
            size_t next = paragraph.find(L' ', fit + 1);
            if (next == std::wstring::npos) next = paragraph.size();
            std::wstring candidate = paragraph.substr(start, next - start);
            if (Width(dc, candidate) > width) break;
            fit = next;
        }
        std::wstring line = paragraph.substr(start, fit - start);
        while (!line.empty() && line.back() == L' ')
            line.pop_back();
        lines.push_back(line);
        start = fit;
        while (start < paragraph.size() && paragraph[start] == L' ')
            ++start;
        if (start >= paragraph.size()) break;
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
    // Only the pixels that can show are visited, however large the rectangle.
    RECT clip{};
    GetClipBox(dc, &clip);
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
