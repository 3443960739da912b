// Enhanced metafiles: pictures recorded as the standard record stream (little-endian, records
// 4-byte aligned, texts in UTF-16). A metafile device context records its output calls; a
// metafile handle holds a record chain that was checked once when it was made, so that players
// and enumeration callbacks may trust every record's size, counts, object indexes and offsets.
#pragma once

#include "gfx/Gdi.h"

#include <cstdint>
#include <string>

typedef struct HENHMETAFILE__* HENHMETAFILE;

// Record types.
#define EMR_HEADER 1
#define EMR_POLYGON 3
#define EMR_POLYLINE 4
#define EMR_SETWINDOWEXTEX 9
#define EMR_SETWINDOWORGEX 10
#define EMR_SETVIEWPORTEXTEX 11
#define EMR_SETVIEWPORTORGEX 12
#define EMR_EOF 14
#define EMR_SETPIXELV 15
#define EMR_SETMAPMODE 17
#define EMR_SETBKMODE 18
#define EMR_SETPOLYFILLMODE 19
#define EMR_SETROP2 20
#define EMR_SETSTRETCHBLTMODE 21
#define EMR_SETTEXTALIGN 22
#define EMR_SETTEXTCOLOR 24
#define EMR_SETBKCOLOR 25
#define EMR_MOVETOEX 27
#define EMR_SAVEDC 33
#define EMR_RESTOREDC 34
#define EMR_SETWORLDTRANSFORM 35
#define EMR_MODIFYWORLDTRANSFORM 36
#define EMR_SELECTOBJECT 37
#define EMR_CREATEPEN 38
#define EMR_CREATEBRUSHINDIRECT 39
#define EMR_DELETEOBJECT 40
#define EMR_ELLIPSE 42
#define EMR_RECTANGLE 43
#define EMR_ARC 45
#define EMR_LINETO 54
#define EMR_SETARCDIRECTION 57
#define EMR_EXTSELECTCLIPRGN 75
#define EMR_STRETCHDIBITS 81
#define EMR_EXTCREATEFONTINDIRECTW 82
#define EMR_EXTTEXTOUTW 84
#define EMR_POLYGON16 86
#define EMR_POLYLINE16 87
#define EMR_CREATEMONOBRUSH 93
#define EMR_CREATEDIBPATTERNBRUSHPT 94
#define EMR_EXTCREATEPEN 95

#define ENHMETA_SIGNATURE 0x464D4520u
// A stock object in SELECTOBJECT and DELETEOBJECT: this bit and the stock object's number.
#define ENHMETA_STOCK_OBJECT 0x80000000u

#define BS_DIBPATTERNPT 6
#define DIB_PAL_COLORS 1
#define RDH_RECTANGLES 1

// The records as they stand in the bytes. Every field is 32 bits wide unless its type says
// otherwise; texts are UTF-16 code units.
struct EMR
{
    DWORD iType;
    DWORD nSize; // of the whole record, a multiple of 4
};

struct ENHMETARECORD
{
    DWORD iType;
    DWORD nSize;
    DWORD dParm[1];
};

struct ENHMETAHEADER
{
    DWORD iType;
    DWORD nSize;
    RECT rclBounds; // device units of the reference device, inclusive
    RECT rclFrame;  // hundredths of a millimetre, inclusive
    DWORD dSignature;
    DWORD nVersion;
    DWORD nBytes;
    DWORD nRecords;
    WORD nHandles;
    WORD sReserved;
    DWORD nDescription;
    DWORD offDescription;
    DWORD nPalEntries;
    SIZE szlDevice;
    SIZE szlMillimeters;
    DWORD cbPixelFormat;
    DWORD offPixelFormat;
    DWORD bOpenGL;
    SIZE szlMicrometers;
};

struct POINTS
{
    int16_t x;
    int16_t y;
};

struct LOGBRUSH32
{
    UINT lbStyle;
    COLORREF lbColor;
    DWORD lbHatch;
};

struct EXTLOGPEN32
{
    DWORD elpPenStyle;
    DWORD elpWidth;
    UINT elpBrushStyle;
    COLORREF elpColor;
    DWORD elpHatch;
    DWORD elpNumEntries;
    DWORD elpStyleEntry[1];
};

// LOGFONTW with its face name in UTF-16 code units.
struct LOGFONTW16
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
    uint16_t lfFaceName[LF_FACESIZE];
};

// A LOGFONTW or LOGFONTW16 with the other's fields but an empty face name.
template <class To, class From> To LogFontFields(const From& f)
{
    return To{f.lfHeight,         f.lfWidth,
              f.lfEscapement,     f.lfOrientation,
              f.lfWeight,         f.lfItalic,
              f.lfUnderline,      f.lfStrikeOut,
              f.lfCharSet,        f.lfOutPrecision,
              f.lfClipPrecision,  f.lfQuality,
              f.lfPitchAndFamily, {}};
}

struct EXTLOGFONTW16
{
    LOGFONTW16 elfLogFont;
};

struct EMRPOINT
{
    EMR emr;
    POINT ptl;
};
typedef EMRPOINT EMRMOVETOEX;
typedef EMRPOINT EMRLINETO;

struct EMRPOLYLINE16
{
    EMR emr;
    RECT rclBounds;
    DWORD cpts;
    POINTS apts[1];
};
typedef EMRPOLYLINE16 EMRPOLYGON16;

struct EMRPOLYLINE
{
    EMR emr;
    RECT rclBounds;
    DWORD cptl;
    POINT aptl[1];
};
typedef EMRPOLYLINE EMRPOLYGON;

struct EMRRECTANGLE
{
    EMR emr;
    RECT rclBox;
};
typedef EMRRECTANGLE EMRELLIPSE;

struct EMRARC
{
    EMR emr;
    RECT rclBox;
    POINT ptlStart;
    POINT ptlEnd;
};

struct EMRSETPIXELV
{
    EMR emr;
    POINT ptlPixel;
    COLORREF crColor;
};

// SETBKMODE, SETPOLYFILLMODE, SETROP2, SETSTRETCHBLTMODE, SETTEXTALIGN, SETMAPMODE,
// SETARCDIRECTION and RESTOREDC (iMode holds the relative level there).
struct EMRSETVALUE
{
    EMR emr;
    DWORD iMode;
};

struct EMRSETCOLOR
{
    EMR emr;
    COLORREF crColor;
};

struct EMRSETWORLDTRANSFORM
{
    EMR emr;
    XFORM xform;
};

struct EMRMODIFYWORLDTRANSFORM
{
    EMR emr;
    XFORM xform;
    DWORD iMode;
};

struct EMRSELECTOBJECT
{
    EMR emr;
    DWORD ihObject;
};
typedef EMRSELECTOBJECT EMRDELETEOBJECT;

struct EMRCREATEPEN
{
    EMR emr;
    DWORD ihPen;
    LOGPEN lopn;
};

struct EMREXTCREATEPEN
{
    EMR emr;
    DWORD ihPen;
    DWORD offBmi;
    DWORD cbBmi;
    DWORD offBits;
    DWORD cbBits;
    EXTLOGPEN32 elp; // elpNumEntries style entries
};

struct EMRCREATEBRUSHINDIRECT
{
    EMR emr;
    DWORD ihBrush;
    LOGBRUSH32 lb;
};

// CREATEMONOBRUSH and CREATEDIBPATTERNBRUSHPT: a packed bitmap (info at offBmi, bits at
// offBits, offsets from the record's start).
struct EMRCREATEDIBPATTERNBRUSHPT
{
    EMR emr;
    DWORD ihBrush;
    DWORD iUsage;
    DWORD offBmi;
    DWORD cbBmi;
    DWORD offBits;
    DWORD cbBits;
};
typedef EMRCREATEDIBPATTERNBRUSHPT EMRCREATEMONOBRUSH;

struct EMREXTCREATEFONTINDIRECTW
{
    EMR emr;
    DWORD ihFont;
    EXTLOGFONTW16 elfw;
};

struct EMRTEXT
{
    POINT ptlReference;
    DWORD nChars;
    DWORD offString; // UTF-16 text, from the record's start
    DWORD fOptions;
    RECT rcl;
    DWORD offDx; // nChars advances
};

struct EMREXTTEXTOUTW
{
    EMR emr;
    RECT rclBounds;
    DWORD iGraphicsMode;
    float exScale;
    float eyScale;
    EMRTEXT emrtext;
};

struct EMRSTRETCHDIBITS
{
    EMR emr;
    RECT rclBounds;
    LONG xDest;
    LONG yDest;
    LONG xSrc;
    LONG ySrc;
    LONG cxSrc;
    LONG cySrc;
    DWORD offBmiSrc;
    DWORD cbBmiSrc;
    DWORD offBitsSrc;
    DWORD cbBitsSrc;
    DWORD iUsageSrc;
    DWORD dwRop;
    LONG cxDest;
    LONG cyDest;
};

struct RGNDATAHEADER
{
    DWORD dwSize;
    DWORD iType;
    DWORD nCount;
    DWORD nRgnSize;
    RECT rcBound;
};

struct EMREXTSELECTCLIPRGN
{
    EMR emr;
    DWORD cbRgnData; // 0 with RGN_COPY: no clip region
    DWORD iMode;
    BYTE RgnData[1]; // RGNDATAHEADER and nCount rectangles
};

struct EMREOF
{
    EMR emr;
    DWORD nPalEntries;
    DWORD offPalEntries;
    DWORD nSizeLast;
};

// The objects a playback created, by the indexes of the records; slot 0 is the metafile.
struct HANDLETABLE
{
    HGDIOBJ objectHandle[1];
};

typedef int(CALLBACK* ENHMFENUMPROC)(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects,
                                     LPARAM data);

// A device context that records into memory (the file name must be null). The frame is in
// hundredths of a millimetre; null frames the recorded drawing. The reference device context
// answers the device capabilities and text metrics; null stands for the screen.
HDC CreateEnhMetaFileW(HDC reference, LPCWSTR fileName, const RECT* frame, LPCWSTR description);
// Ends the recording and deletes the device context: the metafile, or null.
HENHMETAFILE CloseEnhMetaFile(HDC dc);
// A copy in memory (the file name must be null).
HENHMETAFILE CopyEnhMetaFileW(HENHMETAFILE metafile, LPCWSTR fileName);
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);
// Copies up to size bytes of the header; the header's size for a null buffer, 0 for no metafile.
UINT GetEnhMetaFileHeader(HENHMETAFILE metafile, UINT size, ENHMETAHEADER* header);
// Copies the whole image when size allows; the image's size for a null buffer, 0 otherwise.
UINT GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, BYTE* bytes);
// A metafile made from the image; null with ERROR_INVALID_DATA (and gfx::LastEmfError) when the
// bytes are not a sound image.
HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* bytes);
// The metafile of the file, checked as SetEnhMetaFileBits checks; null when the file cannot be
// read, is larger than 64 MB or is no sound image.
HENHMETAFILE GetEnhMetaFileW(LPCWSTR fileName);
// Plays the records, the frame fitted onto the rectangle; the device context's state and
// selections are as before afterwards and every object the records made is deleted.
BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT* rect);
// As PlayEnhMetaFile, but hands each record to proc, which may play it (or an altered copy) with
// PlayEnhMetaFileRecord; a 0 from proc stops the enumeration, which then answers FALSE.
BOOL EnumEnhMetaFile(HDC dc, HENHMETAFILE metafile, ENHMFENUMPROC proc, LPVOID data, const RECT* rect);
// Plays one record. A record that does not fit its size, or names an object outside the
// table, plays nothing and answers FALSE.
BOOL PlayEnhMetaFileRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, UINT objects);

namespace gfx
{
// Why the last image or record was refused, naming the record and the reason; empty after
// success.
std::wstring LastEmfError();
} // namespace gfx
