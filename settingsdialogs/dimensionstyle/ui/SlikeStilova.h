// The images of the style lists and of the groups grid: one bitmap of the module, 28 pixels per
// image, red transparent.
#pragma once

#include "classlib/Types.h"

namespace SlikeStilova
{
constexpr UINT kBitmap = 17012;
constexpr int kStrana = 28;
constexpr int kBroj = 5;
// The row height of the grids that show the images whole: the image and a pixel above and below.
constexpr int kVisinaReda = kStrana + 2;
constexpr COLORREF kProvidna = 0x000000FF;

// The images in their order: a style used by entities that exists only in the drawing, used,
// only in the drawing, none of these, and the green tick of a chosen group.
enum ESlika
{
    esKoriscenSamoUCrtezu = 0,
    esKoriscen = 1,
    esSamoUCrtezu = 2,
    esPrazna = 3,
    esKvacica = 4,
};

// Registers the bitmap among the module's resources, drawn at its first use.
void Registruj(HINSTANCE modul);
} // namespace SlikeStilova
