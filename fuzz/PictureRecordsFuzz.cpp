// Icon and bitmap records of the resource tables: a record is taken exactly when its data
// matches its size, and what was taken loads at that size and draws without harm.
// Input: kind (0 icon, else bitmap), width and height (16 bits each, little-endian), depth, then
// the pixel data.
#include "fuzz/Fuzz.h"
#include "gfx/CDC.h"
#include "ui/CImageList.h"
#include "ui/Pictures.h"

#include <string>
#include <vector>

namespace
{
// Serves as a key for the tables: registering, loading and unregistering must all use the same
// value.
HINSTANCE const kModule = (HINSTANCE)0x7700;
const UINT kId = 42;

std::string Record(BYTE kind, int width, int height, BYTE depth, const std::vector<BYTE>& data)
{
    // The same six-byte head that the test function decodes, so the two must change together.
    std::string s{(char)kind,          (char)(width & 0xFF), (char)(width >> 8), (char)(height & 0xFF),
                  (char)(height >> 8), (char)depth};
    s.append(data.begin(), data.end());
    return s;
}

void Draw(HDC target, HICON icon)
{
    // The negative x puts part of the icon off the surface. Zero sizes without DI_DEFAULTSIZE draw
    // it at its own size.
    fuzz::Check(DrawIconEx(target, -3, 2, icon, 0, 0, 0, nullptr, DI_NORMAL) != 0,
                "a loaded icon does not draw");
    CDC dc;
    dc.Attach(target);
    dc.DrawState(CPoint(1, 1), CSize(0, 0), icon, DSS_DISABLED);
    // Without this the CDC would delete the caller's context, which is drawn to again and deleted
    // by the caller.
    dc.Detach();
}

void Icon(int size, const std::vector<BYTE>& data)
{
    ui::SIconResource record{kId, size, data.data(), data.size()};
    // Four bytes for each pixel of a square: side 16 needs 1024 bytes, and one more or less must
    // be refused.
    const bool valid = size >= 1 && size <= gfx::kMaxIconSide && data.size() == (size_t)size * size * 4;
    fuzz::Check(ui::RegisterIconResources(kModule, &record, 1) == (valid ? 1 : 0),
                "an icon record taken wrongly");
    HICON icon = (HICON)LoadImageW(kModule, MAKEINTRESOURCEW(kId), IMAGE_ICON, 0, 0, 0);
    fuzz::Check((icon != nullptr) == valid, "an icon loads exactly when its record was taken");
    if (!icon) return;
    SIZE loaded{};
    fuzz::Check(gfx::GetIconSize(icon, loaded) && loaded.cx == size && loaded.cy == size,
                "the icon has its size");
    HDC dc = gfx::CreateSurfaceDC(20, 20);
    Draw(dc, icon);
    // LoadIconW gives a shared icon, which is not destroyed here; the one from LoadImageW is the
    // caller's to destroy.
    Draw(dc, LoadIconW(kModule, MAKEINTRESOURCEW(kId)));
    ICONINFO info{};
    fuzz::Check(GetIconInfo(icon, &info) != 0, "an icon has no description");
    // GetIconInfo makes new bitmaps for the caller, so both must be deleted or every run would
    // leak them.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    DeleteDC(dc);
}

void Bitmap(int width, int height, int depth, const std::vector<BYTE>& data)
{
    ui::SBitmapResource record{kId, width, height, depth, data.data(), data.size()};
    // Rows are packed without padding at 24 bits and to whole bytes at 1 bit: 3 x 1 needs 9 bytes,
    // 8 x 2 needs 2. Any other depth gives 0.
    size_t expected = depth == 24  ? (size_t)width * height * 3
                      : depth == 1 ? (size_t)(width + 7) / 8 * height
                                   : 0;
    // The test of expected itself refuses an unknown depth with no data, where 0 would equal 0.
    const bool valid = width >= 1 && height >= 1 && width <= ui::kMaxBitmapSide &&
                       height <= ui::kMaxBitmapSide && expected && data.size() == expected;
    fuzz::Check(ui::RegisterBitmapResources(kModule, &record, 1) == (valid ? 1 : 0),
                "a bitmap record taken wrongly");
    HBITMAP bitmap = LoadBitmapW(kModule, MAKEINTRESOURCEW(kId));
    fuzz::Check((bitmap != nullptr) == valid, "a bitmap loads exactly when its record was taken");
    if (!bitmap) return;
    BITMAP bm{};
    GetObjectW(bitmap, sizeof bm, &bm);
    // A 24-bit record is loaded as 32 bits, while a monochrome one stays at 1 bit.
    fuzz::Check(bm.bmWidth == width && bm.bmHeight == height && bm.bmBitsPixel == (depth == 1 ? 1 : 32),
                "the bitmap has its size and depth");
    HDC dc = gfx::CreateSurfaceDC(20, 20), source = CreateCompatibleDC(nullptr);
    SelectObject(source, bitmap);
    BitBlt(dc, -1, -1, 22, 22, source, 0, 0, SRCCOPY);
    // The bitmap is still selected into this context, so the context goes before the bitmap is
    // deleted.
    DeleteDC(source);
    CImageList list;
    // A third of the width, kept between 1 and the largest icon side: width 9 gives images of 3,
    // width 2 gives 1 instead of 0.
    if (list.Create(kId, std::max(1, std::min(width / 3, gfx::kMaxIconSide)), 1, RGB(255, 0, 255)))
    {
        CDC cdc;
        cdc.Attach(dc);
        for (int i = 0; i < list.GetImageCount(); ++i)
            list.Draw(&cdc, i, CPoint(i, 0), ILD_NORMAL);
        cdc.Detach();
    }
    DeleteObject(bitmap);
    DeleteDC(dc);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        std::vector<BYTE> icon(16 * 16 * 4, 0x80), mono{0xF0, 0x0F}, rgb{10, 20, 30, 40, 50, 60, 255, 0, 255};
        fuzz::WriteSeed("icon16", Record(0, 16, 16, 32, icon));
        fuzz::WriteSeed("mono8x2", Record(1, 8, 2, 1, mono));
        fuzz::WriteSeed("rgb3x1", Record(1, 3, 1, 24, rgb));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6) return 0;
    const int width = data[1] | data[2] << 8, height = data[3] | data[4] << 8;
    std::vector<BYTE> pixels(data + 6, data + size);
    // An icon is square, so its height and depth bytes are ignored.
    if (data[0] == 0)
        Icon(width, pixels);
    else
        Bitmap(width, height, data[5], pixels);
    // The next run uses the same module and id, so this run's records must go. They point into
    // pixels, which is still alive here.
    ui::UnregisterPictureResources(kModule);
    return 0;
}
