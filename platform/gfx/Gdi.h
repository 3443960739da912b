// Device contexts, drawing objects and fonts of the platform's graphics interface. A device
// context draws into a colour surface (24-bit RGB) or into a monochrome bitmap (1 bit per pixel);
// COLORREF values are 0x00BBGGRR. Text is drawn and recorded. Fonts come from the fonts folder
// through fontconfig and FreeType: "Arial" is measured with Liberation Sans, every other face
// with DejaVu Sans, and the "Symbol" face shows its characters through the Symbol-to-Greek table.
#pragma once

#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "classlib/Types.h"

#include <string>
#include <vector>

#define LF_FACESIZE 32

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define BALTIC_CHARSET 186
#define RUSSIAN_CHARSET 204
#define EASTEUROPE_CHARSET 238

#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_BOLD 700

#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define PROOF_QUALITY 2
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
// Font families, in the high four bits of a pitch-and-family byte.
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

// Font types of the font enumeration.
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

// Text metric pitch and family bits (TMPF_FIXED_PITCH set means a variable pitch).
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04

// Text alignment.
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define GDI_ERROR 0xFFFFFFFFu

#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10

struct LOGFONTW
{
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONTW LOGFONT;

struct TEXTMETRICW
{
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
typedef TEXTMETRICW TEXTMETRIC;

typedef int(CALLBACK* FONTENUMPROCW)(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM);

// What EnumFontFamiliesExW hands its callback behind the LOGFONTW and TEXTMETRICW pointers: the
// description first, then the family's full name, style and script.
#define LF_FULLFACESIZE 64
struct ENUMLOGFONTEXW
{
    LOGFONTW elfLogFont;
    WCHAR elfFullName[LF_FULLFACESIZE];
    WCHAR elfStyle[LF_FACESIZE];
    WCHAR elfScript[LF_FACESIZE];
};
struct NEWTEXTMETRICW
{
    TEXTMETRICW tm;
    DWORD ntmFlags;
    UINT ntmSizeEM;
    UINT ntmCellHeight;
    UINT ntmAvgWidth;
};
struct FONTSIGNATURE
{
    DWORD fsUsb[4];
    DWORD fsCsb[2];
};
struct NEWTEXTMETRICEXW
{
    NEWTEXTMETRICW ntmTm;
    FONTSIGNATURE ntmFontSig;
};

typedef struct HDC__* HDC;
typedef struct HFONT__* HFONT;
typedef struct HPEN__* HPEN;
typedef struct HBRUSH__* HBRUSH;
typedef struct HBITMAP__* HBITMAP;
typedef struct HRGN__* HRGN;
typedef void* HGDIOBJ;
typedef uintptr_t ULONG_PTR;

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define CLR_INVALID 0xFFFFFFFFu

// Pen styles, end caps and joins.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

// Brush styles and hatches.
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

// Background modes, fill modes, arc directions, stretch modes.
#define TRANSPARENT 1
#define OPAQUE 2
#define ALTERNATE 1
#define WINDING 2
#define AD_COUNTERCLOCKWISE 1
#define AD_CLOCKWISE 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4

// Binary raster operations: the result bit for pen bit P and destination bit D is bit 2P + D of
// (code - 1).
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// Ternary raster operations of the blits: bits 16 to 23 hold the result for pattern P, source S
// and destination D at bit 4P + 2S + D.
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define NOTSRCCOPY 0x00330008u
#define PATCOPY 0x00F00021u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

// Regions.
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_COPY 5

// Device capabilities.
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2

// Text output options.
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// Graphics modes, world transforms and mapping modes.
#define GM_COMPATIBLE 1
#define GM_ADVANCED 2
#define MWT_IDENTITY 1
#define MWT_LEFTMULTIPLY 2
#define MWT_RIGHTMULTIPLY 3
#define MM_TEXT 1
#define MM_HIMETRIC 3
#define MM_ANISOTROPIC 8

// Device-independent bitmaps.
#define BI_RGB 0
#define DIB_RGB_COLORS 0

struct XFORM
{
    float eM11;
    float eM12;
    float eM21;
    float eM22;
    float eDx;
    float eDy;
};

struct BITMAPINFOHEADER
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight; // positive: bottom-up rows
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO
{
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct LOGPEN
{
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct LOGBRUSH
{
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
};

struct EXTLOGPEN
{
    DWORD elpPenStyle;
    DWORD elpWidth;
    UINT elpBrushStyle;
    COLORREF elpColor;
    ULONG_PTR elpHatch;
    DWORD elpNumEntries;
    DWORD elpStyleEntry[1];
};

struct BITMAP
{
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

HFONT CreateFontIndirectW(const LOGFONTW* font);
// A cosmetic pen of width 0 or 1 draws one pixel wide; a wider one is geometric.
HPEN CreatePen(int style, int width, COLORREF colour);
// Cosmetic pens (width 1, solid or styled) and geometric pens (solid or a user style of at most
// 8 entries; round, square or flat caps; round or mitre joins). The brush must be solid.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreateHatchBrush(int hatch, COLORREF colour);
// A brush repeating the bitmap; the pixels of a monochrome bitmap take the text colour (0 bits)
// and the background colour (1 bits) of the device context at fill time.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HGDIOBJ GetStockObject(int object);
// A bitmap of one plane: 1 bit per pixel is monochrome, any other depth a colour bitmap.
// The bits (rows padded to 2 bytes, as the platform keeps them) may be null.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A bitmap in the format of the bitmap selected into the device context (a fresh memory device
// context holds a 1 x 1 monochrome bitmap).
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Fills the description of a font (LOGFONTW), pen (LOGPEN, or EXTLOGPEN for ExtCreatePen),
// brush (LOGBRUSH) or bitmap (BITMAP); returns the bytes written (the size needed for a null
// buffer), 0 for a deleted or unknown object or a short buffer.
int GetObjectW(HGDIOBJ object, int size, void* buffer);
DWORD GetObjectType(HGDIOBJ object);
// Stock objects and selected bitmaps are not deleted; a selected pen, brush or font is deleted
// when it is replaced.
BOOL DeleteObject(HGDIOBJ object);

// A memory device context compatible with the given one; null stands for the screen. It holds
// a 1 x 1 monochrome bitmap until another is selected. Its default font has the character set
// of the system's code page.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Selects a font, pen, brush or bitmap and returns the previous one; a region is copied into
// the clip region and the region type is returned.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The character set of the font selected into the device context.
int GetTextCharset(HDC dc);
// The selected object of the type; a device context that has no font selected answers its
// default font.
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
// The screen is 1920 x 1080 pixels of 32 bits at 96 per inch (HORZSIZE and VERTSIZE in
// millimetres), whatever the bitmap of the device context; a printer answers its page and
// resolution, a metafile device context its reference device context.
int GetDeviceCaps(HDC dc, int index);
int MulDiv(int number, int numerator, int denominator);
// Makes everything drawn so far visible in the pixels.
BOOL GdiFlush();
DWORD GdiSetBatchLimit(DWORD limit);

// Saves the selections, modes, colours, current position, clip region and coordinates; returns
// the level of the save, 0 on failure. RestoreDC takes that level or a negative one counting back
// from the last save, and drops the saves from there on.
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int level);

int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
int SetROP2(HDC dc, int rop);
int GetROP2(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
int SetArcDirection(HDC dc, int direction);
int GetArcDirection(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);

// Output. A cosmetic line sets the pixels from its start up to, not including, its end.
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL GetCurrentPositionEx(HDC dc, POINT* position);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// An arc of the ellipse in the box from the ray through the start point to the ray through the
// end point in the arc direction; equal points give the full ellipse.
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
// Sets the pixel under the raster operation (drawn twice in R2_XORPEN it is restored); returns
// the colour the pixel got, CLR_INVALID outside the clip region.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC dc, int x, int y);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// Shading of the system's image library (reached through LoadLibraryW("Msimg32.dll")).
typedef unsigned short COLOR16;
struct TRIVERTEX
{
    LONG x;
    LONG y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
};
struct GRADIENT_RECT
{
    ULONG UpperLeft;
    ULONG LowerRight;
};
#define GRADIENT_FILL_RECT_H 0x00000000
#define GRADIENT_FILL_RECT_V 0x00000001
#define GRADIENT_FILL_TRIANGLE 0x00000002
// Fills each GRADIENT_RECT of the mesh between its two vertices, shading from the upper-left
// vertex's colour to the lower-right one's across (RECT_H) or down (RECT_V); each pixel column
// or row is one colour. Triangles are not drawn (FALSE).
BOOL GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount, ULONG mode);
typedef BOOL (*GRADIENTFILL)(HDC, TRIVERTEX*, ULONG, void*, ULONG, ULONG);
BOOL InvertRect(HDC dc, const RECT* rect);
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource, int ySource, DWORD rop);
// Nearest-neighbour scaling; the black-on-white and white-on-black modes keep the black or the
// white pixels of the source pixels that fall together when shrinking.
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                int widthSource, int heightSource, DWORD rop);

// Regions and clipping.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
int GetRgnBox(HRGN region, RECT* box);
// Copies the region into the clip region of the device context; null removes the clip region.
int SelectClipRgn(HDC dc, HRGN region);
int GetClipBox(HDC dc, RECT* box);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);

// Calls proc for the fonts of the fonts folder: one font of each face for a null face, else
// every font of that face. Returns the last value of proc (enumeration stops at 0).
int EnumFontsW(HDC dc, LPCWSTR face, FONTENUMPROCW proc, LPARAM lParam);
// As EnumFontsW with the face of the record (an empty face: one font of each face); the
// character set and the flags are not looked at. Asked by name, Arial answers with the fonts
// it is drawn with (Liberation Sans) under its own name when no font of its own is installed.
// The callback's records are an ENUMLOGFONTEXW (full name: the family) and a NEWTEXTMETRICEXW.
int EnumFontFamiliesExW(HDC dc, LOGFONTW* font, FONTENUMPROCW proc, LPARAM lParam, DWORD flags);
// Metrics of the selected font: height = ascent + descent.
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
// Width of the text in the selected font and the font's height.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
// Text with the character advances (null: the font's); ETO_OPAQUE fills the rectangle with the
// background colour, ETO_CLIPPED clips the text to it.
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const int* advances);
// The advances of the characters first to last.
BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, int* widths);
UINT GetTextAlign(HDC dc);
// Returns the previous alignment, GDI_ERROR for no device context.
UINT SetTextAlign(HDC dc, UINT align);

// World transforms (GM_ADVANCED only; a device context with a transform other than the identity
// cannot go back to GM_COMPATIBLE). Lines, shapes, fills, pixels and text follow the transform;
// blits follow scaling and moving but fail under a turning transform.
int SetGraphicsMode(HDC dc, int mode);
int GetGraphicsMode(HDC dc);
BOOL SetWorldTransform(HDC dc, const XFORM* xform);
BOOL GetWorldTransform(HDC dc, XFORM* xform);
BOOL ModifyWorldTransform(HDC dc, const XFORM* xform, DWORD mode);
// Mapping modes: MM_TEXT (pixels) and MM_HIMETRIC (hundredths of a millimetre, y up) for
// converting, drawing being in pixels; MM_ANISOTROPIC maps logical points by the window and
// viewport extents and origins, for drawing and converting. Setting MM_TEXT or MM_HIMETRIC makes
// the extents 1:1; the extents change only under MM_ANISOTROPIC (zero extents are refused). The
// origins move drawing in every mode but MM_HIMETRIC's conversions.
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old);
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* old);
BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* old);
BOOL GetWindowOrgEx(HDC dc, POINT* org);
BOOL GetViewportOrgEx(HDC dc, POINT* org);
BOOL GetWindowExtEx(HDC dc, SIZE* ext);
BOOL GetViewportExtEx(HDC dc, SIZE* ext);
BOOL DPtoLP(HDC dc, POINT* points, int count);
BOOL LPtoDP(HDC dc, POINT* points, int count);

// Device-independent bitmaps of 1, 16 (5-5-5), 24 or 32 bits per pixel, rows bottom-up (top-down
// for a negative height) and padded to 4 bytes. The bitmap must not be selected into the device
// context for GetDIBits. They return the rows copied, 0 on failure; a null buffer makes GetDIBits
// fill in the header only.
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage);
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
// Copies the source rectangle of the bits (y counted from the bottom row) onto the rectangle of
// the device context; returns the rows copied, GDI_ERROR on failure.
int StretchDIBits(HDC dc, int x, int y, int width, int height, int xSource, int ySource, int widthSource,
                  int heightSource, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

namespace gfx
{
// A device context over a colour surface of its own, the surface of a window.
HDC CreateSurfaceDC(int width, int height);
// A device context that draws on the bitmap's pixels beside any other device context that has
// it selected (the device contexts of one window share its surface); the bitmap stays its
// owner's. Null for a handle that is no bitmap.
HDC CreateSharedSurfaceDC(HBITMAP bitmap);

// The face of the fixed-metrics font that tests measure with: every character is lfWidth wide
// (half the height when 0) and as tall as the height (|lfHeight|, 16 when 0), all of it ascent;
// each character but the space is drawn as its whole cell filled.
inline constexpr wchar_t kFixedMetricsFace[] = L"Fixed Metrics";

// One text output of a device context.
struct STextOut
{
    int x;
    int y;
    std::wstring text;
    LOGFONTW font;
    UINT align;
};
// The text drawn into the device context so far, in order. Outside a full log (LogOutputCalls)
// a device context keeps its last texts only: when it holds kTextLogLimit, the older half goes.
inline constexpr size_t kTextLogLimit = 4096;
std::vector<STextOut> TextOutCalls(HDC dc);

// One output call of a device context, with the pen and brush selected at the time; selecting
// a font other than the current one is logged as "SelectObject" with the font in text.font.
struct SOutputCall
{
    std::string name; // the function, "LineTo", "Polygon", "TextOut", "SelectObject" ...
    std::vector<POINT> points;
    STextOut text;  // for "TextOut" and "SelectObject"
    LOGPEN pen;     // style, width and colour
    LOGBRUSH brush; // style, colour and hatch
};
// Every device context logs its text output; LogOutputCalls(dc, TRUE) makes it log every other
// output call and font selection too, until it is switched off.
void LogOutputCalls(HDC dc, BOOL on);
std::vector<SOutputCall> OutputCalls(HDC dc);

// Fonts created so far in this process (CreateFontIndirectW calls that made a font).
long FontsCreated();

// Writes the pixels of the device context (its selected bitmap) or of the bitmap as a PNG file,
// white for the set bits of a monochrome bitmap; false when it cannot be written.
bool WritePng(HDC dc, const std::string& path);
bool WritePng(HBITMAP bitmap, const std::string& path);
} // namespace gfx
