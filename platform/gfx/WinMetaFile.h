// Windows metafiles (the 16-bit record stream of older pictures), read from a file and turned
// into an enhanced metafile. The reader checks the header and every record's size against the
// file and takes at most kMaxWmfRecords records; the conversion knows lines, polylines,
// polygons, rectangles, ellipses and texts, with the pens, brushes and fonts they are drawn in,
// and refuses a metafile with any other drawing record.
#pragma once

#include "gfx/EnhMetaFile.h"

#include <string>

typedef struct HMETAFILE__* HMETAFILE;

#define MM_TEXT 1
#define MM_ANISOTROPIC 8

// How a metafile is to be played: its mapping mode and, for the scalable modes, its size.
struct METAFILEPICT
{
    LONG mm;
    LONG xExt;
    LONG yExt;
    HMETAFILE hMF;
};

// Record functions the conversion knows.
#define META_EOF 0x0000
#define META_SAVEDC 0x001E
#define META_SETBKMODE 0x0102
#define META_SETMAPMODE 0x0103
#define META_SETROP2 0x0104
#define META_SETPOLYFILLMODE 0x0106
#define META_RESTOREDC 0x0127
#define META_SELECTOBJECT 0x012D
#define META_SETTEXTALIGN 0x012E
#define META_DELETEOBJECT 0x01F0
#define META_SETBKCOLOR 0x0201
#define META_SETTEXTCOLOR 0x0209
#define META_SETWINDOWORG 0x020B
#define META_SETWINDOWEXT 0x020C
#define META_SETVIEWPORTORG 0x020D
#define META_SETVIEWPORTEXT 0x020E
#define META_LINETO 0x0213
#define META_MOVETO 0x0214
#define META_CREATEPENINDIRECT 0x02FA
#define META_CREATEFONTINDIRECT 0x02FB
#define META_CREATEBRUSHINDIRECT 0x02FC
#define META_POLYGON 0x0324
#define META_POLYLINE 0x0325
#define META_ELLIPSE 0x0418
#define META_RECTANGLE 0x041B
#define META_TEXTOUT 0x0521
#define META_POLYPOLYGON 0x0538
#define META_EXTTEXTOUT 0x0A32

// The metafile of the file: null (ERROR_INVALID_DATA, gfx::LastWmfError) when the file cannot
// be read or is no sound metafile. A placeable header before the metafile is skipped.
HMETAFILE GetMetaFileW(LPCWSTR fileName);
// A metafile of the bytes, checked as GetMetaFileW checks a file's.
HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* bytes);
// The metafile's bytes (its size for a null buffer).
UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, LPVOID bytes);
BOOL DeleteMetaFile(HMETAFILE metafile);
// The records played in the picture's mapping mode (MM_TEXT: logical units are pixels of the
// reference device, null for the screen; the window origin moves them) into an enhanced
// metafile; null when the bytes are no sound metafile or hold a record the conversion does
// not know.
HENHMETAFILE SetWinMetaFileBits(UINT size, const BYTE* bytes, HDC reference, const METAFILEPICT* picture);

namespace gfx
{
constexpr unsigned kMaxWmfRecords = 1u << 20;
// Why the last metafile was refused; empty after success.
std::wstring LastWmfError();
} // namespace gfx
