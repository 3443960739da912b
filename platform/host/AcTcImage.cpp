#include "host/AcTcImage.h"

AcTcImage::~AcTcImage()
{
    if (m_bitmap) ::DeleteObject(m_bitmap);
}

bool AcTcImage::Load(HBITMAP bitmap)
{
    BITMAP info{};
    if (!bitmap || !::GetObjectW(bitmap, sizeof info, &info)) return false;
    HDC from = ::CreateCompatibleDC(nullptr), to = ::CreateCompatibleDC(nullptr);
    HBITMAP copy = ::CreateBitmap(info.bmWidth, info.bmHeight, 1, 32, nullptr);
    HGDIOBJ oldFrom = ::SelectObject(from, bitmap), oldTo = ::SelectObject(to, copy);
    ::BitBlt(to, 0, 0, info.bmWidth, info.bmHeight, from, 0, 0, SRCCOPY);
    ::SelectObject(from, oldFrom);
    ::SelectObject(to, oldTo);
    ::DeleteDC(from);
    ::DeleteDC(to);
    if (m_bitmap) ::DeleteObject(m_bitmap);
    m_bitmap = copy;
    m_width = info.bmWidth;
    m_height = info.bmHeight;
    return true;
}

bool AcTcImage::Render(HDC dc, const POINT& position, const SIZE& size, bool, bool)
{
    if (!m_bitmap || !dc) return false;
    HDC from = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(from, m_bitmap);
    const BOOL done =
        ::StretchBlt(dc, position.x, position.y, size.cx, size.cy, from, 0, 0, m_width, m_height, SRCCOPY);
    ::SelectObject(from, old);
    ::DeleteDC(from);
    return done != FALSE;
}
