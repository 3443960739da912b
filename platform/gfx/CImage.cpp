/*
 * Keeps a 24 or 32 bit bitmap, lends out a device context for drawing on it, encodes it as JPEG
 * and computes a 128-bit digest of its pixels. Create comes first; without a bitmap the other
 * methods return null, false or zeros, or do nothing. GetDC and ReleaseDC count their calls, so
 * nested users share one device context. SaveJpeg and Digest go past it: they find the surface in
 * the handle table, call BeginDirect and then read the pixels from the surface.
 */
#include "gfx/CImage.h"
#include "gfx/HandleTable.h"
#include "gfx/Surface.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace
{
// Whether a 0x00RRGGBB word lies in memory as blue, green, red, unused: the encoder's BGRX rows.
bool WordsAsBytes()
{
#ifdef JCS_EXTENSIONS
    // On a little-endian machine the bytes are 3, 2, 1, 0, that is blue, green, red, unused, and
    // the test holds; on a big-endian one they are 0, 1, 2, 3 and it fails.
    const uint32_t word = 0x00010203;
    unsigned char bytes[4];
    std::memcpy(bytes, &word, 4);
    return bytes[0] == 3 && bytes[1] == 2 && bytes[2] == 1;
#else
    return false;
#endif
}

struct SJpegError
{
    // Must stay the first member: Fail casts the library's pointer to the manager back to the
    // whole structure.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void Fail(j_common_ptr info)
{
    // The library expects error_exit not to return, and its default one ends the process; the jump
    // goes back to the setjmp in Encode instead.
    std::longjmp(reinterpret_cast<SJpegError*>(info->err)->back, 1);
}

void Quiet(j_common_ptr, int) {}
void QuietMessage(j_common_ptr) {}

// Encodes the surface's rows, each handed to the encoder as it stands where the library reads
// 0x00RRGGBB words, else through one row of RGB bytes; *out is malloc'd by the library, or stays
// null on failure. Holds no object with a destructor, for the jump back.
bool Encode(const gfx::CSurface& surface, unsigned char* row, int quality, unsigned char** out,
            unsigned long* size)
{
    jpeg_compress_struct info;
    SJpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = Fail;
    error.manager.emit_message = Quiet;
    error.manager.output_message = QuietMessage;
    // Zero on the direct call, 1 when Fail jumps here. The caller passes *out as null, so the free
    // does no harm if nothing was allocated.
    if (setjmp(error.back))
    {
        jpeg_destroy_compress(&info);
        std::free(*out);
        *out = nullptr;
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    const int width = surface.Width();
    info.image_width = (JDIMENSION)width;
    info.image_height = (JDIMENSION)surface.Height();
    const bool direct = WordsAsBytes() && surface.Format() == gfx::EFormat::Rgb24;
#ifdef JCS_EXTENSIONS
    info.input_components = direct ? 4 : 3;
    info.in_color_space = direct ? JCS_EXT_BGRX : JCS_RGB;
#else
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
#endif
    // The defaults depend on the input colour space, so that is set before; they also set a
    // quality of their own, so jpeg_set_quality comes after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        // jpeg_write_scanlines advances next_scanline, which is what ends the loop.
        const int y = (int)info.next_scanline;
        JSAMPROW samples = row;
        if (direct)
            samples = (JSAMPROW)surface.Row(y);
        else
            for (int x = 0; x < width; ++x)
            {
                // A pixel 0x00102030 at x = 2 becomes the bytes 0x10, 0x20, 0x30 at row[6] to
                // row[8].
                const uint32_t c = surface.Get(x, y);
                row[3 * x] = (unsigned char)(c >> 16);
                row[3 * x + 1] = (unsigned char)(c >> 8);
                row[3 * x + 2] = (unsigned char)c;
            }
        jpeg_write_scanlines(&info, &samples, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
} // namespace

BOOL CImage::Create(int width, int height, int bitsPerPixel)
{
    // An image that already has a bitmap is refused; call Destroy before creating it anew.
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
    // The old bitmap is selected back first, since a bitmap should not be deleted while selected
    // into a device context. This happens whatever the count, so handles from GetDC are invalid
    // afterwards.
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
    // After two GetDC calls the first ReleaseDC only lowers the count to 1 and the second deletes
    // the device context. A call at count 0 does nothing.
    if (m_dcCount == 0 || --m_dcCount > 0) return;
    ::SelectObject(m_dc, m_oldBitmap);
    ::DeleteDC(m_dc);
    m_dc = nullptr;
    m_oldBitmap = nullptr;
}

bool CImage::SaveJpeg(std::vector<unsigned char>& bytes, int quality) const
{
    if (!m_bitmap || quality < 1 || quality > 100) return false;
    std::shared_ptr<gfx::SObject> object = gfx::CHandleTable::Instance().Find(m_bitmap, OBJ_BITMAP);
    if (!object) return false;
    // The shared pointer in object keeps the surface alive while it is read.
    const gfx::CSurface& surface = *std::get<std::shared_ptr<gfx::CSurface>>(object->data);
    // The row buffer is sized from m_width but Encode fills it by the surface's width, so the two
    // must agree.
    if (surface.Width() != m_width || surface.Height() != m_height) return false;
    surface.BeginDirect();
    // Allocated here and not in Encode, where the jump on an error would skip its destructor.
    std::vector<unsigned char> row((size_t)m_width * 3);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    if (!Encode(surface, row.data(), quality, &out, &size)) return false;
    // Appends to what the caller already has in bytes; a failed encoding leaves it unchanged.
    bytes.insert(bytes.end(), out, out + size);
    std::free(out);
    return true;
}

std::array<uint64_t, 2> CImage::Digest() const
{
    if (!m_bitmap) return {0, 0};
    std::shared_ptr<gfx::SObject> object = gfx::CHandleTable::Instance().Find(m_bitmap, OBJ_BITMAP);
    if (!object) return {0, 0};
    const gfx::CSurface& surface = *std::get<std::shared_ptr<gfx::CSurface>>(object->data);
    surface.BeginDirect();
    // Four independent lanes of each half keep the multiplier busy; an RGB word's unused byte
    // is left out, as the encoder leaves it.
    const uint64_t k1 = 0x9E3779B97F4A7C15ull, k2 = 0xC2B2AE3D27D4EB4Full;
    uint64_t a[4] = {1, 2, 3, 4}, b[4] = {5, 6, 7, 8};
    const bool rgb = surface.Format() == gfx::EFormat::Rgb24;
    const uint64_t mask = rgb ? 0x00FFFFFF00FFFFFFull : ~0ull;
    // One word per pixel for RGB, else 32 pixels to a word, rounded up: a width of 33 takes 2
    // words.
    const int words = rgb ? m_width : (m_width + 31) / 32;
    for (int y = 0; y < m_height; ++y)
    {
        const uint32_t* row = surface.Row(y);
        int x = 0;
        // Each step takes 8 words, two per lane. In a row of 19 words two steps cover 0 to 15, and
        // the loop below feeds 16 to 18 to lane 0.
        for (; x + 8 <= words; x += 8)
            for (int l = 0; l < 4; ++l)
            {
                uint64_t w;
                std::memcpy(&w, row + x + 2 * l, 8);
                w &= mask;
                a[l] = (a[l] ^ w) * k1;
                // Multiplying carries changes only towards the high bits, so the shifted old value
                // brings high bits down again.
                b[l] = ((b[l] + w) * k2) ^ (b[l] >> 29);
            }
        for (; x < words; ++x)
        {
            const uint64_t w = rgb ? row[x] & 0xFFFFFFu : row[x];
            a[0] = (a[0] ^ w) * k1;
            b[0] = ((b[0] + w) * k2) ^ (b[0] >> 29);
        }
    }
    auto mix = [](uint64_t h)
    {
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        return h ^ (h >> 33);
    };
    // The dimensions enter the digest, so images with the same sequence of words but another shape
    // start from different values.
    uint64_t h1 = mix(((uint64_t)m_width << 32) ^ (uint64_t)m_height ^ ((uint64_t)m_bpp << 56));
    uint64_t h2 = mix(h1 + k2);
    for (int l = 0; l < 4; ++l)
    {
        // Each lane is mixed into the result of the one before, which makes the order of the lanes
        // count.
        h1 = mix(h1 ^ a[l]) + (uint64_t)l;
        h2 = mix(h2 + b[l]) ^ (uint64_t)l;
    }
    return {h1, h2};
}
