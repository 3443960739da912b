// Device contexts and fonts of the platform's graphics interface, headless: a font is its
// description, a memory device context holds the font selected into it.
#pragma once

#include "classlib/Types.h"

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
