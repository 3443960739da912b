// Enhanced metafile images: the checked reader, then playback, enumeration and re-recording of
// what it accepts.
#include "fuzz/Fuzz.h"
#include "gfx/EnhMetaFile.h"
#include "os/System.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace
{
std::string Image(HENHMETAFILE metafile)
{
    std::string bytes(GetEnhMetaFileBits(metafile, 0, nullptr), '\0');
    GetEnhMetaFileBits(metafile, (UINT)bytes.size(), (BYTE*)bytes.data());
    DeleteEnhMetaFile(metafile);
    return bytes;
}

// Images as the recorder writes them, drawing with every kind of record.
void WriteSeeds()
{
    HDC reference = CreateCompatibleDC(nullptr);
    const RECT frame{0, 0, 2646, 2646};

    HDC dc = CreateEnhMetaFileW(reference, nullptr, &frame, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    SetBkMode(dc, TRANSPARENT);
    Rectangle(dc, 10, 10, 50, 30);
    fuzz::WriteSeed("rectangle.emf", Image(CloseEnhMetaFile(dc)));

    dc = CreateEnhMetaFileW(reference, nullptr, &frame, nullptr);
    SetGraphicsMode(dc, GM_ADVANCED);
    DWORD dashes[2] = {6, 3};
    LOGBRUSH solid{BS_SOLID, RGB(0, 0, 160), 0};
    HPEN styled = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 2, &solid, 2, dashes);
    SelectObject(dc, styled);
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 128, 0));
    SelectObject(dc, hatch);
    const POINT points[4] = {{5, 5}, {90, 10}, {40, 80}, {5, 60}};
    Polygon(dc, points, 4);
    Polyline(dc, points, 3);
    Ellipse(dc, 10, 10, 60, 40);
    SetArcDirection(dc, AD_CLOCKWISE);
    Arc(dc, 20, 20, 80, 90, 80, 50, 20, 50);
    const WORD rows[8] = {0x00, 0x1c, 0x14, 0x1c, 0x14, 0x14, 0x1c, 0x00};
    HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(bits);
    SelectObject(dc, pattern);
    SetROP2(dc, R2_MERGEPEN);
    Rectangle(dc, 50, 50, 90, 90);
    SaveDC(dc);
    HRGN clip = CreateEllipticRgn(0, 0, 50, 50);
    SelectClipRgn(dc, clip);
    const XFORM turn{0.8f, 0.6f, -0.6f, 0.8f, 30, 10};
    SetWorldTransform(dc, &turn);
    SetPixelV(dc, 5, 5, RGB(0, 0, 255));
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 40, 0);
    RestoreDC(dc, -1);
    DWORD picture[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    StretchDIBits(dc, 60, 5, 20, 20, 0, 0, 2, 2, picture, &info, DIB_RGB_COLORS, SRCCOPY);
    LOGFONTW lf{};
    lf.lfHeight = -14;
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT font = CreateFontIndirectW(&lf);
    SelectObject(dc, font);
    TextOutW(dc, 10, 70, L"Stavrix 123 \u010D", 13);
    SelectObject(dc, GetStockObject(NULL_PEN));
    DeleteObject(styled);
    fuzz::WriteSeed("scene.emf", Image(CloseEnhMetaFile(dc)));

    for (HGDIOBJ object : {(HGDIOBJ)pen, (HGDIOBJ)brush, (HGDIOBJ)hatch, (HGDIOBJ)bits, (HGDIOBJ)pattern,
                           (HGDIOBJ)clip, (HGDIOBJ)font})
        DeleteObject(object);
    DeleteDC(reference);
}

int PlayEach(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM)
{
    fuzz::Check(record->nSize >= 8 && record->nSize % 4 == 0, "an enumerated record has a bad size");
    PlayEnhMetaFileRecord(dc, table, record, (UINT)objects);
    return 1;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetLastError(0);
    HENHMETAFILE metafile = SetEnhMetaFileBits((UINT)size, data);
    if (!metafile)
    {
        fuzz::Check(GetLastError() == ERROR_INVALID_DATA, "a refused image does not say ERROR_INVALID_DATA");
        fuzz::Check(!gfx::LastEmfError().empty(), "a refused image has no reason");
        return 0;
    }
    fuzz::CheckEqual(Image(CopyEnhMetaFileW(metafile, nullptr)),
                     std::string(reinterpret_cast<const char*>(data), size), "the image did not round-trip");

    HDC dc = gfx::CreateSurfaceDC(48, 48);
    const RECT rect{2, 2, 46, 46};
    PlayEnhMetaFile(dc, metafile, &rect);
    EnumEnhMetaFile(dc, metafile, PlayEach, nullptr, &rect);

    // Played into a recording, it comes out as an image the reader takes.
    HDC recording = CreateEnhMetaFileW(dc, nullptr, nullptr, nullptr);
    PlayEnhMetaFile(recording, metafile, &rect);
    HENHMETAFILE again = CloseEnhMetaFile(recording);
    const std::string rerecorded = Image(again);
    HENHMETAFILE reread = SetEnhMetaFileBits((UINT)rerecorded.size(), (const BYTE*)rerecorded.data());
    if (!reread)
    {
        const std::wstring why = gfx::LastEmfError();
        std::fprintf(stderr, "%s\n", std::string(why.begin(), why.end()).c_str());
    }
    fuzz::Check(reread != nullptr, "a re-recorded image is refused");
    DeleteEnhMetaFile(reread);
    DeleteEnhMetaFile(metafile);
    DeleteDC(dc);
    return 0;
}
