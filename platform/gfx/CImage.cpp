#include "gfx/CImage.h"
#include "gfx/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace
{
struct SJpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void Fail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<SJpegError*>(info->err)->back, 1);
}

void Quiet(j_common_ptr, int) {}
void QuietMessage(j_common_ptr) {}

// Encodes rows of RGB bytes; *out is malloc'd by the library, or stays null on failure. Holds no
// object with a destructor, for the jump back.
bool Encode(const unsigned char* rgb, int width, int height, int quality, unsigned char** out,
            unsigned long* size)
{
    jpeg_compress_struct info;
    SJpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = Fail;
    error.manager.emit_message = Quiet;
    error.manager.output_message = QuietMessage;
    if (setjmp(error.back))
    {
        jpeg_destroy_compress(&info);
        std::free(*out);
        *out = nullptr;
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = (JDIMENSION)width;
    info.image_height = (JDIMENSION)height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW row = const_cast<unsigned char*>(rgb + (size_t)info.next_scanline * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
} // namespace

BOOL CImage::Create(int width, int height, int bitsPerPixel)
{
    if (m_bitmap || width <= 0 || height <= 0 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return FALSE;
    m_bitmap = ::CreateBitmap(width, height, 1, (UINT)bitsPerPixel, nullptr);
    if (!m_bitmap) return FALSE;
    m_width = width;
    m_height = height;
    m_bpp = bitsPerPixel;
    return TRUE;
}

void CImage::Destroy()
{
    if (m_dc)
    {
        ::SelectObject(m_dc, m_oldBitmap);
        ::DeleteDC(m_dc);
    }
    if (m_bitmap) ::DeleteObject(m_bitmap);
    m_bitmap = nullptr;
    m_dc = nullptr;
    m_oldBitmap = nullptr;
    m_dcCount = 0;
    m_width = m_height = m_bpp = 0;
}

HDC CImage::GetDC()
{
    if (!m_bitmap) return nullptr;
    if (!m_dc)
    {
        m_dc = ::CreateCompatibleDC(nullptr);
        if (!m_dc) return nullptr;
        m_oldBitmap = ::SelectObject(m_dc, m_bitmap);
    }
    ++m_dcCount;
    return m_dc;
}

void CImage::ReleaseDC()
{
    if (m_dcCount == 0 || --m_dcCount > 0) return;
    ::SelectObject(m_dc, m_oldBitmap);
    ::DeleteDC(m_dc);
    m_dc = nullptr;
    m_oldBitmap = nullptr;
}

bool CImage::SaveJpeg(std::vector<unsigned char>& bytes, int quality) const
{
    if (!m_bitmap || quality < 1 || quality > 100) return false;
    const gfx::Image pixels(m_bitmap);
    if (pixels.Width() != m_width || pixels.Height() != m_height) return false;
    std::vector<unsigned char> rgb((size_t)m_width * m_height * 3);
    unsigned char* p = rgb.data();
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const COLORREF c = pixels.At(x, y);
            *p++ = GetRValue(c);
            *p++ = GetGValue(c);
            *p++ = GetBValue(c);
        }
    unsigned char* out = nullptr;
    unsigned long size = 0;
    if (!Encode(rgb.data(), m_width, m_height, quality, &out, &size)) return false;
    bytes.insert(bytes.end(), out, out + size);
    std::free(out);
    return true;
}
