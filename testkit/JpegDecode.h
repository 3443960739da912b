// Reads a JPEG file in memory back: its size and pixels, for the tests of encoded pictures.
#pragma once

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace JpegDecode
{
// Decodes a JPEG held in memory to RGB with libjpeg: Procitaj passes the bytes to Dekodiraj, where
// a fatal library error jumps back and becomes a false result.
struct SSlika
{
    bool ok = false;
    int width = 0;
    int height = 0;
    // RGB rows, top down.
    std::vector<unsigned char> rgb;
    // No bounds check; with width 10, At(2, 1) points at byte 36.
    const unsigned char* At(int x, int y) const { return &rgb[((size_t)y * width + x) * 3]; }
};

struct SGreska
{
    // Must stay first: Prekini casts libjpeg's pointer to this member back to SGreska.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

inline void Prekini(j_common_ptr info)
{
    // error_exit must not return to libjpeg, hence the jump.
    std::longjmp(reinterpret_cast<SGreska*>(info->err)->back, 1);
}

inline void Cuti(j_common_ptr) {}

inline bool Dekodiraj(const unsigned char* data, size_t size, int& width, int& height,
                      std::vector<unsigned char>& rgb)
{
    jpeg_decompress_struct info;
    SGreska greska;
    info.err = jpeg_std_error(&greska.manager);
    greska.manager.error_exit = Prekini;
    greska.manager.output_message = Cuti;
    // Set before the first call that can fail.
    if (setjmp(greska.back))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, (unsigned long)size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) longjmp(greska.back, 1);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = (int)info.output_width;
    height = (int)info.output_height;
    rgb.resize((size_t)width * height * 3);
    while (info.output_scanline < info.output_height)
    {
        // jpeg_read_scanlines advances output_scanline, which moves the row and ends the loop.
        JSAMPROW row = &rgb[(size_t)info.output_scanline * width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

inline SSlika Procitaj(const std::vector<unsigned char>& bytes)
{
    SSlika s;
    if (bytes.empty()) return s;
    // A failure after the header leaves width and height set, so check ok first.
    s.ok = Dekodiraj(bytes.data(), bytes.size(), s.width, s.height, s.rgb);
    return s;
}
} // namespace JpegDecode
