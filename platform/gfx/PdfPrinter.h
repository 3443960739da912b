// A printer that prints into a PDF file: 600 pixels per inch on pages of a given size, drawing
// as vectors and text as text with its fonts embedded. A vector page knows no raster operation:
// everything draws as a copy, except the two passes of a labelled hatch (a monochrome pattern
// brush under R2_MASKPEN, then under R2_MERGEPEN), which make one transparent pattern fill:
// the 1 bits of the pattern in the background colour, the rest of the page untouched.
#pragma once

#include "gfx/Gdi.h"

#include <string>

#define SP_ERROR (-1)

struct DOCINFOW
{
    int cbSize;
    LPCWSTR lpszDocName;
    LPCWSTR lpszOutput;
    LPCWSTR lpszDatatype;
    DWORD fwType;
};
typedef DOCINFOW DOCINFO;

// The document starts; a positive job number, SP_ERROR when the file cannot be made.
int StartDocW(HDC dc, const DOCINFOW* info);
// A page starts with the device context's selections and modes as they stand.
int StartPage(HDC dc);
// The page is drawn into the document; SP_ERROR when it cannot be.
int EndPage(HDC dc);
// The file is written (through a temporary file, so that a failure leaves the old one).
int EndDoc(HDC dc);
// The document is dropped and the old file stays.
int AbortDoc(HDC dc);

namespace gfx
{
// A printer device context for a PDF file with pages of the size in millimetres; null for a
// size that is not positive.
HDC CreatePdfPrinterDC(const std::wstring& path, double widthMm, double heightMm);
// The printer profile's unprintable offsets in device pixels (0 by default); false for a device
// context that is no PDF printer or a negative offset.
bool SetPrinterOffsets(HDC dc, int offsetX, int offsetY);
// The printer profile's unprintable strips along the page's edges, in device pixels: the device
// origin moves to the printable area's corner, HORZRES and VERTRES become its size and the page
// keeps its whole size (PHYSICALWIDTH, PHYSICALHEIGHT). False for a device context that is no
// PDF printer, a negative strip or strips that leave nothing printable.
bool SetPrinterStrips(HDC dc, int top, int bottom, int left, int right);
} // namespace gfx
