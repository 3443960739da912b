#include "uicontrols/DlgPage/PageMarksBitmap.h"
#include "uicontrols/DlgPage/PageGridCtrl.h"

#include "ui/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int kSide = 16, kMarks = 3, kWidth = kSide * kMarks;

class Marks
{
public:
    void Dot(int x, int y, COLORREF c) { m_pixels.Dot(x, y, c); }
    // A line two pixels thick (the pixel below each point too), in the mark's square.
    void Line(int mark, int x0, int y0, int x1, int y1, COLORREF c)
    {
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; ++i)
        {
            const int x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
            Dot(mark * kSide + x, y, c);
            Dot(mark * kSide + x, y + 1, c);
        }
    }
    void Disc(int mark, int cx, int cy, int r, COLORREF c)
    {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Dot(mark * kSide + x, y, c);
    }
    const std::vector<BYTE>& Pixels() const { return m_pixels.Bits(); }

private:
    ui::RgbPixels m_pixels{kWidth, kSide, RGB(192, 192, 192)};
};
} // namespace

int RegisterPageMarksBitmap(HINSTANCE module)
{
    Marks marks;
    const COLORREF green = RGB(0, 150, 0), blue = RGB(0, 90, 200), red = RGB(210, 0, 0);
    marks.Line(0, 3, 7, 6, 10, green);
    marks.Line(0, 6, 10, 12, 4, green);
    marks.Disc(1, 7, 7, 4, blue);
    marks.Line(2, 4, 3, 11, 10, red);
    marks.Line(2, 11, 3, 4, 10, red);
    const std::vector<BYTE>& bits = marks.Pixels();
    const ui::SBitmapResource record{kPageMarksBitmapId, kWidth, kSide, 24, bits.data(), bits.size()};
    return ui::RegisterBitmapResources(module, &record, 1);
}
