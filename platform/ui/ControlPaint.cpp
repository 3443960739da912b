#include "ui/Paint.h"

void ui::EraseBackground(HWND window, HDC dc)
{
    RECT r;
    GetClipBox(dc, &r);
    HBRUSH brush = CreateSolidBrush(RGB(212, 208, 200)); // TODO system colours
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    (void)window;
}
