/*
 * Writes a readable text log of a metafile while it is played. Do opens the dump file, writes a
 * heading and hands the playing to the base class; FilterFn writes the text for a record and then
 * has the record played. WriteRecord and WriteBrush check a record's size and offsets before they
 * read its fields, and a record that fails is noted in the text but played all the same. The
 * output operators turn values into text and end in the CString one, which writes to m_pFile or
 * does nothing when it is null.
 */
#include "gfxcontext/EMFFilterDump.h"
#include "coresvc/DualString.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/System.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Shared by the dumps of all instances: 0 makes Do start the file afresh, any later value makes it
// append.
int s_nDumpCount = 0;

// Indexed by record type minus 2, so the order has to follow the EMR_ numbers: EMR_SETMAPMODE is
// 17 and finds entry 15. The null entry holds the place of type 69, which has no name here, and
// keeps the later names in step.
wchar_t const* const kNames[] = {L"PolyBezier",
                                 L"Polygon",
                                 L"Polyline",
                                 L"PolyBezierTo",
                                 L"PolylineTo",
                                 L"PolyPolyline",
                                 L"PolyPolygon",
                                 L"SetWindowExtEx",
                                 L"SetWindowOrgEx",
                                 L"SetViewportExtEx",
                                 L"SetViewportOrgEx",
                                 L"SetBrushOrgEx",
                                 L"EOF",
                                 L"SetPixelV",
                                 L"SetMapperFlags",
                                 L"SetMapMode",
                                 L"SetBkMode",
                                 L"SetPolyFillMode",
                                 L"SetROP2",
                                 L"SetSthetchBltMode",
                                 L"SetTextAlign",
                                 L"SetColorAdjustment",
                                 L"SetTextColor",
                                 L"SetBkColor",
                                 L"OffsetClipRgn",
                                 L"MoveToEx",
                                 L"SetMetaRgn",
                                 L"ExcludeClipRect",
                                 L"IntersectClipRect",
                                 L"ScaleViewportExtEx",
                                 L"ScaleWindowExtEx",
                                 L"SaveDC",
                                 L"RestoreDC",
                                 L"SetWorldTransform",
                                 L"ModifyWorldTransform",
                                 L"SelectObject",
                                 L"CreatePen",
                                 L"CreateBrushIndirect",
                                 L"DeleteObject",
                                 L"AngleArc",
                                 L"Ellipse",
                                 L"Rectangle",
                                 L"RoundRect",
                                 L"Arc",
                                 L"Chord",
                                 L"Pie",
                                 L"SelectPalette",
                                 L"CreatePalette",
                                 L"SetPaletteEntries",
                                 L"ResizePalette",
                                 L"RealizePalette",
                                 L"ExtFloodFill",
                                 L"LineTo",
                                 L"ArcTo",
                                 L"PolyDraw",
                                 L"SetArcDirection",
                                 L"SetMitterLimit",
                                 L"BeginPath",
                                 L"EndPath",
                                 L"CloseFigure",
                                 L"FillPath",
                                 L"StrokeAndFillPath",
                                 L"StrokePath",
                                 L"FlattenPath",
                                 L"WidenPath",
                                 L"SelectClipPath",
                                 L"AbortPath",
                                 nullptr,
                                 L"GdiComment",
                                 L"FillRgn",
                                 L"FrameRgn",
                                 L"InvertRgn",
                                 L"PaintRgn",
                                 L"ExtSelectClipRgn",
                                 L"BitBlt",
                                 L"StretchBlt",
                                 L"MaskBlt",
                                 L"PlgBlt",
                                 L"SetDIBitsToDevice",
                                 L"StretchDIBits",
                                 L"ExtCreateFontIndirectW",
                                 L"ExtTextOutA",
                                 L"ExtTextOutW",
                                 L"PolyBezier16",
                                 L"Polygon16",
                                 L"Polyline16",
                                 L"PolyBezierTo16",
                                 L"PolylineTo16",
                                 L"PolyPolyline16",
                                 L"PolyPolygon16",
                                 L"PolyDraw16",
                                 L"CreateMonoBrush",
                                 L"CreateDIBPatternBrushPt",
                                 L"ExtCreatePen",
                                 L"PolyTextOutA",
                                 L"PolyTextOutW",
                                 L"SetICMMode",
                                 L"CreateColorSpace",
                                 L"SetColorSpace",
                                 L"DeleteColorSpace",
                                 L"GLSRecord",
                                 L"GLSBoundedRecord",
                                 L"PixelFormat"};

wchar_t const* Name(DWORD type)
{
    wchar_t const* name = type >= 2 && type <= 104 ? kNames[type - 2] : nullptr;
    return name ? name : L"Unknown command";
}

// The name of the value in the list starting at first, or null.
template <size_t N> wchar_t const* Named(wchar_t const* const (&names)[N], int first, int value)
{
    // Testing value >= first before subtracting keeps the index from going negative. With first 1
    // and eight names, value 8 gives entry 7 and value 9 gives null.
    return value >= first && value - first < (int)N ? names[value - first] : nullptr;
}

CString Number(int value)
{
    CString s;
    s.Format(L"%d", value);
    return s;
}

// The name, or the number.
template <size_t N> CString NameOrNumber(wchar_t const* const (&names)[N], int first, int value)
{
    wchar_t const* name = Named(names, first, value);
    return name ? CString(name) : Number(value);
}

// The fixed part of the record type, T, fits its size.
template <class T> T const* Fields(ENHMETARECORD const* record)
{
    // nSize is compared before the cast, so a record cut short gives null and its fields are not
    // read past its end.
    return record->nSize >= sizeof(T) ? reinterpret_cast<T const*>(record) : nullptr;
}

bool Holds(ENHMETARECORD const* record, uint64_t offset, uint64_t size)
{
    // The sum is formed in 64 bits. Offset 0xFFFFFFF0 and size 0x20 give 0x100000010 and fail,
    // where a 32-bit sum would wrap to 0x10 and pass.
    return offset + size <= record->nSize;
}
} // namespace

CEMFFilterDump::CEMFFilterDump(AEnhMetaFileFilter const* inner) : AEnhMetaFileFilter(inner) {}

CEMFFilterDump::~CEMFFilterDump()
{
    if (m_pFile) std::fclose(m_pFile);
}

// The file stays open after the run and is closed by the next Do or by the destructor. The result
// is 1 whatever the base class returns.
int CEMFFilterDump::Do(HDC hdc, HENHMETAFILE metafile, RECT const* rect) const
{
    m_nRecord = 0;
    if (m_pFile) std::fclose(m_pFile);
    std::wstring tmp;
    const std::string path = gfnGetEnv(L"TMP", tmp) && !tmp.empty()
                                 ? os::NativePath((tmp + L"/GdiDump.txt").c_str())
                                 : std::string("GdiDump.txt");
    // If the file cannot be opened, m_pFile is null and the metafile is played without a dump. The
    // count still goes up, so later runs append.
    m_pFile = std::fopen(path.c_str(), s_nDumpCount == 0 ? "wt" : "at");
    const RECT r = rect ? *rect : RECT{};
    *this << L"\n---> Metafile dump " << s_nDumpCount << L"\n"
          << L"     (L, T, R, B) = (" << (int)r.left << L", " << (int)r.top << L", " << (int)r.right << L", "
          << (int)r.bottom << L")\n";
    ++s_nDumpCount;
    AEnhMetaFileFilter::Do(hdc, metafile, rect);
    return 1;
}

int CEMFFilterDump::FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects) const
{
    *this << m_nRecord << L": ";
    // WriteRecord has written the name by the time it fails, so even a refused record can be told
    // by its number and type.
    if (!WriteRecord(record)) *this << L" (left out: its fields do not fit the record)";
    *this << L"\n";
    ++m_nRecord;
    _PlayOneRecord(hdc, table, record, objects);
    return 1;
}

// The overloads below build a CString and end here, so this is the one place that needs the null
// test. The text goes out through fputs, not as a format, so a percent sign in it is written as it
// is.
CEMFFilterDump const& CEMFFilterDump::operator<<(CString const& text) const
{
    if (m_pFile)
    {
        CDualString narrow;
        narrow = (wchar_t const*)text;
        std::fputs(narrow, m_pFile);
    }
    return *this;
}

CEMFFilterDump const& CEMFFilterDump::operator<<(int value) const
{
    return *this << Number(value);
}

CEMFFilterDump const& CEMFFilterDump::operator<<(CRgbColor const& colour) const
{
    CString s;
    s.Format(L"(%d,%d,%d)", colour.m_r, colour.m_g, colour.m_b);
    return *this << s;
}

CEMFFilterDump const& CEMFFilterDump::operator<<(CPenStyle const& style) const
{
    static wchar_t const* const types[] = {L"PS_SOLID",       L"PS_DASH",        L"PS_DOT",
                                           L"PS_DASHDOT",     L"PS_DASHDASHDOT", L"PS_NULL",
                                           L"PS_INSIDEFRAME", L"PS_USERSTYLE",   L"PS_ALTERNATE"};
    static wchar_t const* const caps[] = {L"PS_ENDCAP_ROUND", L"PS_ENDCAP_SQUARE", L"PS_FLAT"};
    static wchar_t const* const joins[] = {L"PS_JOIN_ROUND", L"PS_JOIN_BEVEL", L"PS_JOIN_MITER"};
    CString s;
    // The three members serve as table indexes. A value without a name leaves just its blank, so
    // 0, 0, 0 without geometric gives PS_SOLID PS_ENDCAP_ROUND PS_JOIN_ROUND.
    for (wchar_t const* part :
         {Named(types, 0, style.m_nType), Named(caps, 0, style.m_nEndCap), Named(joins, 0, style.m_nJoin)})
    {
        if (part) s += part;
        s += L" ";
    }
    if (style.m_nGeometric == 1) s += L"PS_GEOMETRIC";
    return *this << s;
}

CEMFFilterDump const& CEMFFilterDump::operator<<(CBrushStyle const& style) const
{
    static wchar_t const* const names[] = {
        L"BS_SOLID",      L"BS_NULL",         L"BS_HATCHED",    L"BS_PATTERN",       L"BS_INDEXED",
        L"BS_DIBPATTERN", L"BS_DIBPATTERNPT", L"BS_PATTERN8X8", L"BS_DIBPATTERN8X8", L"BS_MONOPATTERN"};
    return *this << NameOrNumber(names, 0, style.m_nStyle);
}

CEMFFilterDump const& CEMFFilterDump::operator<<(CHatchStyle const& style) const
{
    static wchar_t const* const names[] = {L"HS_HORIZONTAL", L"HS_VERTICAL", L"HS_FDIAGONAL",
                                           L"HS_BDIAGONAL",  L"HS_CROSS",    L"HS_DIAGCROSS"};
    return *this << NameOrNumber(names, 0, style.m_nStyle);
}

CEMFFilterDump const& CEMFFilterDump::operator<<(BITMAPINFO const& info) const
{
    static wchar_t const* const names[] = {L"BI_RGB",       L"BI_RLE8", L"BI_RLE4",
                                           L"BI_BITFIELDS", L"BI_JPEG", L"BI_PNG"};
    BITMAPINFOHEADER const& h = info.bmiHeader;
    wchar_t const* compression = Named(names, 0, (int)h.biCompression);
    CString s;
    s.Format(L"(W=%d, H=%d, Bit=%d Compress=%s sz=%d pix/m=(%d, %d) clrU=%d clrI=%d)", h.biWidth, h.biHeight,
             h.biBitCount, compression ? compression : L"", h.biSizeImage, h.biXPelsPerMeter,
             h.biYPelsPerMeter, h.biClrUsed, h.biClrImportant);
    return *this << s;
}

// Writes the name and, for the types handled below, the fields. False means that the fixed fields
// or the data they point to do not fit in the record; types without a case get the name alone and
// count as written.
bool CEMFFilterDump::WriteRecord(ENHMETARECORD const* record) const
{
    const DWORD type = record->iType;
    *this << Name(type);
    switch (type)
    {
    case EMR_SETMAPMODE:
    case EMR_SETBKMODE:
    case EMR_SETROP2:
    {
        // All three records are read as one mode value. The modes count from 1, hence the first
        // value 1 below: R2_COPYPEN is 13 and finds entry 12.
        auto const* r = Fields<EMRSETVALUE>(record);
        if (!r) return false;
        const int mode = (int)r->iMode;
        static wchar_t const* const maps[] = {L"MM_TEXT",      L"MM_LOMETRIC",   L"MM_HIMETRIC",
                                              L"MM_LOENGLISH", L"MM_HIENGLISH",  L"MM_TWIPS",
                                              L"MM_ISOTROPIC", L"MM_ANISOTROPIC"};
        static wchar_t const* const bk[] = {L"TRANSPARENT", L"OPAQUE"};
        static wchar_t const* const rops[] = {
            L"R2_BLACK",      L"R2_NOTMERGEPEN", L"R2_MASKNOTPEN", L"R2_NOTCOPYPEN",
            L"R2_MASKPENNOT", L"R2_NOT",         L"R2_XORPEN",     L"R2_NOTMASKPEN",
            L"R2_MASKPEN",    L"R2_NOTXORPEN",   L"R2_NOP",        L"R2_MERGENOTPEN",
            L"R2_COPYPEN",    L"R2_MERGEPENNOT", L"R2_MERGEPEN",   L"R2_WHITE"};
        if (type == EMR_SETMAPMODE)
            *this << L" " << NameOrNumber(maps, 1, mode);
        else if (type == EMR_SETBKMODE)
        {
            // A background mode other than 1 or 2 leaves an empty text here, while the other two
            // kinds fall back to the number.
            wchar_t const* name = Named(bk, 1, mode);
            *this << L" " << (name ? name : L"");
        }
        else
            *this << L" " << NameOrNumber(rops, 1, mode);
        return true;
    }
    case EMR_SETTEXTCOLOR:
    case EMR_SETBKCOLOR:
    {
        auto const* r = Fields<EMRSETCOLOR>(record);
        if (!r) return false;
        *this << L" " << CRgbColor(r->crColor);
        return true;
    }
    case EMR_SELECTOBJECT:
    {
        // Stock objects have the top bit set in the index, so they show as negative numbers:
        // 0x80000007 is written as -2147483641.
        auto const* r = Fields<EMRSELECTOBJECT>(record);
        if (!r) return false;
        *this << L" Idx=" << (int)r->ihObject;
        return true;
    }
    case EMR_CREATEPEN:
    {
        auto const* r = Fields<EMRCREATEPEN>(record);
        if (!r) return false;
        *this << L" Idx=" << (int)r->ihPen << L", Style=" << CPenStyle(r->lopn.lopnStyle) << L", Width="
              << (int)r->lopn.lopnWidth.x << L", Color=" << CRgbColor(r->lopn.lopnColor);
        return true;
    }
    case EMR_CREATEBRUSHINDIRECT:
    {
        auto const* r = Fields<EMRCREATEBRUSHINDIRECT>(record);
        if (!r) return false;
        *this << L" Idx=" << (int)r->ihBrush << L", Style=" << CBrushStyle((int)r->lb.lbStyle) << L", Hatch="
              << CHatchStyle((int)r->lb.lbHatch) << L", Color=" << CRgbColor(r->lb.lbColor);
        return true;
    }
    // Both types carry the same fields in the same order, so WriteBrush reads either through one
    // structure.
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
        return WriteBrush(record);
    case EMR_EXTCREATEPEN:
    {
        // The style entries are an array at the end, declared with one element. A pen without
        // entries may be shorter than sizeof, so the fixed part is measured up to the array
        // instead of with Fields.
        const size_t fixed = offsetof(EMREXTCREATEPEN, elp.elpStyleEntry);
        auto const* r = record->nSize >= fixed ? reinterpret_cast<EMREXTCREATEPEN const*>(record) : nullptr;
        // 4ull makes the product 64 bits wide: 0x40000000 entries need 0x100000000 bytes and fail,
        // where 32 bits would give 0.
        if (!r || !Holds(record, fixed, 4ull * r->elp.elpNumEntries)) return false;
        *this << L" Idx=" << (int)r->ihPen << L", Style=" << CPenStyle(r->elp.elpPenStyle) << L", Width="
              << (int)r->elp.elpWidth << L", Color=" << CRgbColor(r->elp.elpColor) << L", BrushStyle="
              << CBrushStyle((int)r->elp.elpBrushStyle) << L", HatchStyle="
              << CHatchStyle((int)r->elp.elpHatch) << L", nPenEntries=" << (int)r->elp.elpNumEntries;
        if (r->elp.elpNumEntries)
        {
            DWORD entry;
            *this << L"{ ";
            for (DWORD i = 0; i < r->elp.elpNumEntries; ++i)
            {
                std::memcpy(&entry, reinterpret_cast<BYTE const*>(record) + fixed + 4 * i, 4);
                *this << (int)entry << L" ";
            }
            *this << L"}";
        }
        return true;
    }
    default:
        return true;
    }
}

// Writes the bitmap header and then the pixels as text, top row first, one line for a row. The
// checks come before the first output, so a refused record leaves no half-written fields behind
// its name.
bool CEMFFilterDump::WriteBrush(ENHMETARECORD const* record) const
{
    auto const* r = Fields<EMRCREATEDIBPATTERNBRUSHPT>(record);
    if (!r || r->cbBmi < sizeof(BITMAPINFOHEADER) || !Holds(record, r->offBmi, r->cbBmi) ||
        !Holds(record, r->offBits, r->cbBits))
        return false;
    BITMAPINFO info{};
    std::memcpy(&info.bmiHeader, reinterpret_cast<BYTE const*>(record) + r->offBmi, sizeof info.bmiHeader);
    BITMAPINFOHEADER const& h = info.bmiHeader;
    const int64_t width = h.biWidth, bits = h.biBitCount;
    // Rows are padded to 4 bytes. 10 pixels of 24 bits are 240 bits or 30 bytes, so the stride is
    // 32; 10 pixels of 1 bit take 2 bytes and a stride of 4.
    const uint64_t stride = width > 0 ? ((uint64_t)(bits * width + 7) / 8 + 3) / 4 * 4 : 0;
    // Rows of no bytes, or of pixels of no known size, show nothing.
    const bool known =
        bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // Widened before abs, so that the lowest 32-bit height has a positive counterpart.
    const int64_t rows = known && stride ? std::abs((int64_t)h.biHeight) : 0;
    // The product fits 64 bits: at most 2^33 - 4 bytes a row times 2^31 rows. This test is what
    // lets the loop below read its rows without further checks.
    if (width < 0 || stride * rows > r->cbBits) return false;

    static wchar_t const* const usages[] = {L"DIB_RGB_COLORS", L"DIB_PAL_COLORS"};
    *this << L" Idx=" << (int)r->ihBrush << L", Usage=" << NameOrNumber(usages, 0, (int)r->iUsage) << L"\n"
          << info << L"\n";
    BYTE const* data = reinterpret_cast<BYTE const*>(record) + r->offBits;
    for (int64_t i = 0; i < rows; ++i)
    {
        if (i) *this << L"\n";
        // A positive height means rows stored bottom-up, so with 8 rows the first one written is
        // stored row 7. A negative height means top-down, and the rows are taken in stored order.
        BYTE const* row = data + stride * (h.biHeight > 0 ? rows - 1 - i : i);
        CString line, pixel;
        for (int64_t x = 0; x < width; ++x)
        {
            switch (bits)
            {
            case 1:
                // The leftmost pixel is the highest bit: x = 9 is bit 6 of byte 1. No blank
                // follows, so the pattern shows as a picture.
                pixel.Format(L"%d", (row[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 2:
            case 4:
            case 8:
            {
                const int64_t bit = x * bits;
                // Pixel 3 at 4 bits starts at bit 12, four bits from the top of byte 1; the shift
                // is 8 - 4 - 4 = 0 and the mask 15, which picks the low half.
                const int shift = 8 - (int)bits - (int)(bit % 8);
                pixel.Format(L"%3d ", (row[bit / 8] >> shift) & ((1 << bits) - 1));
                break;
            }
            case 16:
            {
                // Low byte first. The three 5-bit parts go out from the lowest up, so 0x7C00 gives
                // 0, 0, 31.
                const int word = row[2 * x] | row[2 * x + 1] << 8;
                pixel.Format(L"(%3d,%3d,%3d)", word & 31, (word >> 5) & 31, (word >> 10) & 31);
                break;
            }
            case 24:
            case 32:
            {
                // The bytes go out in stored order; the fourth byte of a 32-bit pixel is left out.
                BYTE const* p = row + x * (bits / 8);
                pixel.Format(L"(%3d,%3d,%3d)", p[0], p[1], p[2]);
                break;
            }
            default:
                break;
            }
            line += pixel;
        }
        *this << line;
    }
    return true;
}
