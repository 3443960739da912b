// The host's image of a bitmap, drawn into a device context.
#pragma once

#include "gfx/Gdi.h"

class AcTcImage
{
public:
    AcTcImage() = default;
    AcTcImage(const AcTcImage&) = delete;
    AcTcImage& operator=(const AcTcImage&) = delete;
    ~AcTcImage();

    // Takes a copy of the bitmap's pixels; false for no bitmap.
    bool Load(HBITMAP bitmap);
    // Stretches the whole image onto the rectangle at position of that size.
    bool Render(HDC dc, const POINT& position, const SIZE& size, bool, bool);

private:
    HBITMAP m_bitmap = nullptr;
    int m_width = 0;
    int m_height = 0;
};
