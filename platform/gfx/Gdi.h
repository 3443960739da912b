// Device contexts and fonts of the platform's graphics interface, headless: a font is its
// description, a memory device context holds the font selected into it and records the text
// drawn into it. Fonts come from the fonts folder through fontconfig and FreeType: "Arial" is
// drawn with Liberation Sans, every other face with DejaVu Sans, and the "Symbol" face shows its
// characters through the Symbol-to-Greek table.
#pragma once

#include "classlib/CPoint.h"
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
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2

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

#define OBJ_FONT 6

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

typedef struct HDC__* HDC;
typedef struct HFONT__* HFONT;
typedef void* HGDIOBJ;

HFONT CreateFontIndirectW(const LOGFONTW* font);
// Fills the description of a font; returns the bytes written, 0 for a deleted or unknown font.
int GetObjectW(HGDIOBJ object, int size, void* buffer);
BOOL DeleteObject(HGDIOBJ object);

// A memory device context; null stands for the screen. Its default font has the character
// set of the system's code page.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The character set of the font selected into the device context.
int GetTextCharset(HDC dc);
// The selected font; a device context that has none selected answers its default font.
HGDIOBJ GetCurrentObject(HDC dc, UINT type);

// Calls proc for the fonts of the fonts folder: one font of each face for a null face, else
// every font of that face. Returns the last value of proc (enumeration stops at 0).
int EnumFontsW(HDC dc, LPCWSTR face, FONTENUMPROCW proc, LPARAM lParam);
// Metrics of the selected font: height = ascent + descent.
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
// Width of the text in the selected font and the font's height.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
UINT GetTextAlign(HDC dc);
// Returns the previous alignment, GDI_ERROR for no device context.
UINT SetTextAlign(HDC dc, UINT align);

namespace gfx
{
// One text output of a device context.
struct STextOut
{
    int x;
    int y;
    std::wstring text;
    LOGFONTW font;
    UINT align;
};
// The text drawn into the device context so far, in order.
std::vector<STextOut> TextOutCalls(HDC dc);
} // namespace gfx
