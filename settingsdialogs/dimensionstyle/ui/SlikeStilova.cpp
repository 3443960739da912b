/*
 * Paints the style list images pixel by pixel into one strip, five squares of 28 side by side, 140
 * by 28 in all. Registruj hands over the strip's number and size together with Slike, which paints
 * it when called and returns the bits. Each painter gets the left edge of its square, the image's
 * index times 28.
 */
#include "settingsdialogs/dimensionstyle/ui/SlikeStilova.h"
#include "ui/Pictures.h"

namespace
{
using namespace SlikeStilova;

// A paper clip: two nested open loops, grey.
void Spajalica(ui::RgbPixels& p, int x0)
{
    const COLORREF siva = RGB(96, 96, 96);
    for (int y = 4; y <= 22; ++y)
        p.Dot(x0 + 4, y, siva), p.Dot(x0 + 10, y, siva);
    for (int y = 7; y <= 19; ++y)
        p.Dot(x0 + 7, y, siva);
    for (int x = 5; x <= 9; ++x)
        p.Dot(x0 + x, 3, siva), p.Dot(x0 + x, 23, siva);
    for (int x = 8; x <= 9; ++x)
        p.Dot(x0 + x, 6, siva);
}

// A drawing: a white sheet framed in black with a blue line across it.
void Crtez(ui::RgbPixels& p, int x0)
{
    const COLORREF crna = RGB(0, 0, 0), bela = RGB(255, 255, 255), plava = RGB(0, 0, 200);
    for (int y = 9; y <= 24; ++y)
        for (int x = 13; x <= 25; ++x)
        {
            const bool ivica = y == 9 || y == 24 || x == 13 || x == 25;
            p.Dot(x0 + x, y, ivica ? crna : bela);
        }
    for (int k = 0; k < 10; ++k)
        p.Dot(x0 + 15 + k, 22 - k, plava);
}

// A green tick.
void Kvacica(ui::RgbPixels& p, int x0)
{
    const COLORREF zelena = RGB(0, 160, 0);
    for (int d = 0; d < 3; ++d)
    {
        // The short stroke ends at (11, 18), where the long one starts before rising to (22, 7); d
        // repeats both a pixel lower for thickness.
        for (int k = 0; k <= 5; ++k)
            p.Dot(x0 + 6 + k, 13 + k + d, zelena);
        for (int k = 0; k <= 11; ++k)
            p.Dot(x0 + 11 + k, 18 - k + d, zelena);
    }
}

std::vector<BYTE> Slike(UINT)
{
    ui::RgbPixels p(kBroj * kStrana, kStrana, kProvidna);
    // The clip keeps to columns 4 to 10 and the sheet to 13 to 25, so both fit in one square.
    // Image esPrazna is not painted and stays transparent.
    Spajalica(p, esKoriscenSamoUCrtezu * kStrana);
    Crtez(p, esKoriscenSamoUCrtezu * kStrana);
    Spajalica(p, esKoriscen * kStrana);
    Crtez(p, esSamoUCrtezu * kStrana);
    Kvacica(p, esKvacica * kStrana);
    return p.Bits();
}
} // namespace

void SlikeStilova::Registruj(HINSTANCE modul)
{
    const ui::SBitmapDrawer slike[] = {{kBitmap, kBroj * kStrana, kStrana, 24, &Slike}};
    ui::RegisterBitmapDrawers(modul, slike, 1);
}
