// Cursor records of the resource tables: a record is taken exactly when its masks and hot spot
// fit the 32 x 32 square, and what was taken loads with its hot spot and draws without harm.
// Input: hot spot x and y (one signed byte each), mask length (16 bits, little-endian), then
// the AND mask and the XOR mask, each cut from what is there.
#include "fuzz/Fuzz.h"
#include "gfx/Gdi.h"
#include "ui/Cursor.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
HINSTANCE const kModule = (HINSTANCE)0x7701;
const UINT kId = 12001;

std::string Record(int x, int y, const std::vector<BYTE>& andMask, const std::vector<BYTE>& xorMask)
{
    std::string s{(char)x, (char)y, (char)(andMask.size() & 0xFF), (char)(andMask.size() >> 8)};
    s.append(andMask.begin(), andMask.end());
    s.append(xorMask.begin(), xorMask.end());
    return s;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        std::vector<BYTE> andMask(ui::kCursorMaskBytes, 0xF0), xorMask(ui::kCursorMaskBytes, 0x3C);
        fuzz::WriteSeed("cross", Record(16, 16, andMask, xorMask));
        fuzz::WriteSeed("short", Record(0, 0, std::vector<BYTE>(10, 0), std::vector<BYTE>(10, 0xFF)));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    const int x = (signed char)data[0], y = (signed char)data[1];
    const size_t length = data[2] | data[3] << 8;
    const size_t rest = size - 4;
    std::vector<BYTE> andMask(data + 4, data + 4 + std::min(length, rest));
    std::vector<BYTE> xorMask(data + 4 + andMask.size(), data + size);
    ui::SCursorResource record{kId, x, y, andMask.data(), xorMask.data(), length};
    const bool valid = length == ui::kCursorMaskBytes && andMask.size() == length &&
                       xorMask.size() >= length && x >= 0 && y >= 0 && x < ui::kCursorSide &&
                       y < ui::kCursorSide;
    if (!valid && (andMask.size() < length || xorMask.size() < length)) return 0; // the caller's promise
    fuzz::Check(ui::RegisterCursorResources(kModule, &record, 1) == (valid ? 1 : 0),
                "a cursor record taken wrongly");
    HCURSOR cursor = LoadCursorW(kModule, MAKEINTRESOURCEW(kId));
    fuzz::Check((cursor != nullptr) == valid, "a cursor loads exactly when its record was taken");
    if (cursor)
    {
        ICONINFO info{};
        fuzz::Check(GetIconInfo(cursor, &info) && info.xHotspot == (DWORD)x && info.yHotspot == (DWORD)y,
                    "the cursor has its hot spot");
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        HDC dc = gfx::CreateSurfaceDC(20, 20);
        fuzz::Check(DrawIconEx(dc, -5, 3, cursor, 0, 0, 0, nullptr, DI_NORMAL) != 0,
                    "a cursor does not draw");
        DeleteDC(dc);
    }
    ui::UnregisterCursorResources(kModule);
    return 0;
}
