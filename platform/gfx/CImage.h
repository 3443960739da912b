// A bitmap with a device context of its own, saved as JPEG into memory.
#pragma once

#include "gfx/Gdi.h"

#include <array>
#include <cstdint>
#include <vector>

class CImage
{
public:
    CImage() = default;
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;
    ~CImage() { Destroy(); }

    // A bitmap of 24 or 32 bits per pixel; FALSE for another depth, a size
    // that is not positive, or one that is already created.
    BOOL Create(int width, int height, int bitsPerPixel);
    void Destroy();
    bool IsNull() const { return m_bitmap == nullptr; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBPP() const { return m_bpp; }

    // The device context the bitmap is selected into, made at the first call; each call is
    // answered by one ReleaseDC.
    HDC GetDC();
    void ReleaseDC();

    // The pixels as a baseline JPEG file at the quality (1..100) appended to bytes; false,
    // bytes unchanged, when there is no bitmap or encoding fails.
    bool SaveJpeg(std::vector<unsigned char>& bytes, int quality = 75) const;
    // A 128-bit digest of the size and the pixels' colours: equal pictures have equal digests,
    // so a picture met again need not be encoded again. Zero when there is no bitmap.
    std::array<uint64_t, 2> Digest() const;

private:
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_oldBitmap = nullptr;
    int m_dcCount = 0;
    int m_width = 0;
    int m_height = 0;
    int m_bpp = 0;
};
