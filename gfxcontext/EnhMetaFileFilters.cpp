/*
 * Alters metafile records on their way to the device: pens, monochrome pattern brushes, fonts, and
 * the colour and advances of text. A filter checks that a record holds the fields it wants,
 * changes a copy and hands that to _PlayOneRecord; a record it cannot use goes on unchanged. The
 * pen factor and the substitute font are worked out in constructors, the brush ratio in Do. The
 * text filter carries state between records: creating a font stores a ratio, selecting it makes
 * that ratio current, and later text scales its advances by it.
 */
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/ReferenceDC.h"
#include "os/CodePage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace
{
// Whether size bytes at offset lie inside the record.
bool Holds(ENHMETARECORD const* record, uint64_t offset, uint64_t size)
{
    // The arithmetic is 64-bit, so sums of 32-bit record fields cannot wrap round and pass by
    // mistake.
    return offset + size <= record->nSize;
}

// A copy of the record to alter, in 32-bit words.
std::vector<DWORD> Copy(ENHMETARECORD const* record)
{
    std::vector<DWORD> words((record->nSize + 3) / 4);
    std::memcpy(words.data(), record, record->nSize);
    return words;
}

ENHMETARECORD const* Record(std::vector<DWORD> const& words)
{
    return reinterpret_cast<ENHMETARECORD const*>(words.data());
}

template <class T> T* Field(std::vector<DWORD>& words, size_t offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(words.data()) + offset);
}

// v scaled and rounded; a result that is no number or does not fit stays v.
template <class T> T Scaled(T v, double scale)
{
    // Half units round up: 10 at scale 0.25 gives 2.5 and becomes 3. The range test precedes the
    // cast, which is undefined for a value that does not fit.
    const double r = std::floor(v * scale + 0.5);
    return std::isfinite(r) && r >= 0 && r <= INT_MAX ? (T)r : v;
}
} // namespace

const double CEMFFilterPenWidth::s_PenScale = 100.0;

CEMFFilterPenWidth::CEMFFilterPenWidth(CEnhMetaFile const& metafile, CDC*, CRect rect, double scale,
                                       AEnhMetaFileFilter const* inner)
    : AEnhMetaFileFilter(inner)
{
    double w = 0, h = 0;
    metafile.GetWorldSize(w, h);
    const double rw = rect.Width() / scale, rh = rect.Height() / scale;
    // Takes the smaller of h / rh and w / rw. A picture of 0.2 by 0.1 m shown at 0.1 by 0.1 m has
    // the ratios 2 and 1, so factor is 1 and m_dPenScale 0.01.
    const double factor = w * rh > h * rw ? h / rh : w / rw;
    m_dPenScale = factor / s_PenScale;
}

int CEMFFilterPenWidth::FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects) const
{
    if (record->iType == EMR_CREATEPEN && Holds(record, 0, sizeof(EMRCREATEPEN)))
    {
        std::vector<DWORD> copy = Copy(record);
        LONG& width = Field<EMRCREATEPEN>(copy, 0)->lopn.lopnWidth.x;
        width = Scaled(width, m_dPenScale);
        return _PlayOneRecord(hdc, table, Record(copy), objects);
    }
    // Measured up to elpStyleEntry instead of with sizeof, because a pen without dashes may end
    // before that array.
    const size_t entries = offsetof(EMREXTCREATEPEN, elp.elpStyleEntry);
    if (record->iType == EMR_EXTCREATEPEN && Holds(record, 0, entries))
    {
        auto const* pen = reinterpret_cast<EMREXTCREATEPEN const*>(record);
        const bool styled = (pen->elp.elpPenStyle & 7) != 0;
        // The count is multiplied in 64 bits: 0x40000000 entries times 4 would wrap to 0 in 32
        // bits and pass.
        if (styled && !Holds(record, entries, 4ull * pen->elp.elpNumEntries))
            return _PlayOneRecord(hdc, table, record, objects);
        std::vector<DWORD> copy = Copy(record);
        EMREXTCREATEPEN* p = Field<EMREXTCREATEPEN>(copy, 0);
        p->elp.elpWidth = Scaled(p->elp.elpWidth, m_dPenScale);
        if (styled)
        {
            DWORD* entry = Field<DWORD>(copy, entries);
            for (DWORD i = 0; i < p->elp.elpNumEntries; ++i)
                entry[i] = Scaled(entry[i], m_dPenScale);
        }
        return _PlayOneRecord(hdc, table, Record(copy), objects);
    }
    return _PlayOneRecord(hdc, table, record, objects);
}

CEMFFilterBrushPrint::CEMFFilterBrushPrint(AEnhMetaFileFilter const* inner) : AEnhMetaFileFilter(inner) {}

int CEMFFilterBrushPrint::Do(HDC hdc, HENHMETAFILE metafile, RECT const* rect) const
{
    CReferenceDC ref;
    // Set before the base Do starts the playback, since FilterFn reads it for the brushes. A 600
    // dpi printer against a 96 dpi reference gives 6.25.
    m_dRatio = (double)::GetDeviceCaps(hdc, LOGPIXELSY) / ::GetDeviceCaps(ref.m_hAttribDC, LOGPIXELSY);
    AEnhMetaFileFilter::Do(hdc, metafile, rect);
    return 1;
}

namespace
{
// The monochrome pattern of the record enlarged by the ratio; empty when the record does not
// hold a sound pattern or the enlarged one would not make a record.
std::vector<DWORD> EnlargedBrush(ENHMETARECORD const* record, double ratio)
{
    if (!Holds(record, 0, sizeof(EMRCREATEMONOBRUSH))) return {};
    auto const* brush = reinterpret_cast<EMRCREATEMONOBRUSH const*>(record);
    const uint64_t offBmi = brush->offBmi, cbBmi = brush->cbBmi, offBits = brush->offBits,
                   cbBits = brush->cbBits;
    if (cbBmi < sizeof(BITMAPINFOHEADER) || offBmi < sizeof(EMRCREATEMONOBRUSH) || offBmi + cbBmi > offBits ||
        !Holds(record, offBits, cbBits))
        return {};
    BITMAPINFOHEADER header;
    std::memcpy(&header, reinterpret_cast<BYTE const*>(record) + offBmi, sizeof header);
    const int64_t w = header.biWidth, h = std::abs((int64_t)header.biHeight);
    if (header.biBitCount != 1 || w <= 0 || h <= 0) return {};
    const uint64_t stride = (uint64_t)(w + 31) / 32 * 4;
    if (stride * h > cbBits) return {};

    // An 8 by 8 pattern at ratio 6.25 becomes 50 by 50. Rows are padded to 32 bits, so a row grows
    // from 4 to 8 bytes and the bits from 32 to 400.
    const double W = std::floor(w * ratio), H = std::floor(h * ratio);
    // A pattern is a few pixels wide: one of more than 4 MiB enlarged is no pattern.
    if (!(W >= 1 && H >= 1 && W <= 1 << 20 && H <= 1 << 20)) return {};
    const uint64_t newStride = ((uint64_t)W + 31) / 32 * 4, newBits = newStride * (uint64_t)H;
    if (newBits > (1u << 22)) return {};
    // Records keep a size of whole DWORDs whatever the pattern's stated byte count.
    const uint64_t size = (record->nSize - cbBits + newBits + 3) / 4 * 4;

    std::vector<DWORD> out((size + 3) / 4, 0);
    BYTE* to = reinterpret_cast<BYTE*>(out.data());
    BYTE const* from = reinterpret_cast<BYTE const*>(record);
    std::memcpy(to, from, offBits);
    // Whatever followed the old bits moves behind the new ones; offBits stays valid because
    // nothing in front of it changes size.
    std::memcpy(to + offBits + newBits, from + offBits + cbBits, record->nSize - offBits - cbBits);
    auto* made = reinterpret_cast<EMRCREATEMONOBRUSH*>(to);
    made->emr.nSize = (DWORD)size;
    made->cbBits = (DWORD)newBits;
    BITMAPINFOHEADER info = header;
    info.biWidth = (LONG)W;
    // The sign carries the row order, so a top-down pattern stays top-down.
    info.biHeight = header.biHeight < 0 ? -(LONG)H : (LONG)H;
    info.biSizeImage = (DWORD)newBits;
    std::memcpy(to + offBmi, &info, sizeof info);

    // Maps an enlarged row or column back to its source: at ratio 6.25, 0 to 6 come from 0, 7
    // comes from 1 and 49 from 7.
    auto source = [&](int64_t i) { return (int64_t)std::floor(i / ratio); };
    BYTE const* bits = from + offBits;
    BYTE* target = to + offBits;
    for (int64_t i = 0; i < (int64_t)H; ++i)
    {
        BYTE const* row = bits + std::min(source(i), h - 1) * stride;
        BYTE* newRow = target + i * newStride;
        for (int64_t j = 0; j < (int64_t)W; ++j)
        {
            const int64_t x = std::min(source(j), w - 1);
            // The leftmost pixel is the highest bit, so pixel 10 is mask 0x20 of byte 1. The
            // target started as zeros, so clear pixels need no write.
            if (row[x / 8] & (0x80 >> (x % 8))) newRow[j / 8] |= (BYTE)(0x80 >> (j % 8));
        }
    }
    return out;
}
} // namespace

int CEMFFilterBrushPrint::FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record,
                                   int objects) const
{
    if (record->iType == EMR_CREATEMONOBRUSH && m_dRatio > 1)
    {
        std::vector<DWORD> enlarged = EnlargedBrush(record, m_dRatio);
        if (!enlarged.empty()) return _PlayOneRecord(hdc, table, Record(enlarged), objects);
    }
    return _PlayOneRecord(hdc, table, record, objects);
}

CEMFFilterTextAttrib::CEMFFilterTextAttrib(CEnhMetaFile const& metafile, CDC*, CRect rect, double scale,
                                           pgTekstSaImenomFonta const& style,
                                           CFontFlagsEMFFilter const& flags, AEnhMetaFileFilter const* inner)
    : AEnhMetaFileFilter(inner), m_Style(style), m_Flags(flags),
      m_bActive(flags.m_bFaceName || flags.m_bHeight || flags.m_bWeight || flags.m_bItalic ||
                flags.m_bUnderline),
      m_bColor(flags.m_bTextColor)
{
    // Without a font flag m_SubstituteFont stays zeroed and FilterFn leaves fonts alone, while the
    // colour flag still works by itself.
    if (!m_bActive) return;
    CReferenceDC ref;
    const CRect px = metafile.GetRectInPixels(&ref);
    const double l1 = std::max(px.Width(), px.Height());
    double l2 = std::max(rect.Width(), rect.Height());
    if (l2 == 0) l2 = 1;
    // The scale passed comes out in reference pixels per metre: a picture 500 reference pixels
    // long, shown over 2000 device units at 10000 units per metre, covers 0.2 m and gives 2500.
    gfn_pgTekstToLOGFONT(&ref, m_Style, m_Style.m_strImeFonta, 0, 0, l1 * scale / l2, m_SubstituteFont);
}

int CEMFFilterTextAttrib::FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record,
                                   int objects) const
{
    switch (record->iType)
    {
    case EMR_SELECTOBJECT:
    case EMR_DELETEOBJECT:
    {
        if (!m_bActive || !Holds(record, 0, sizeof(EMRSELECTOBJECT))) break;
        const DWORD index = reinterpret_cast<EMRSELECTOBJECT const*>(record)->ihObject;
        double ratio = 0;
        // Stock objects have the high bit set and fall outside the table. Selecting a pen or brush
        // finds no ratio, so the current font's ratio stays in force.
        if (index >= (DWORD)objects || !m_FontRatios.Lookup(index, ratio)) break;
        // A deleted index can be reused by the next object created, so its ratio must go with it.
        if (record->iType == EMR_SELECTOBJECT)
            m_dCurrentRatio = ratio;
        else
            m_FontRatios.RemoveKey(index);
        break;
    }
    case EMR_EXTCREATEFONTINDIRECTW:
    {
        if (!m_bActive || !Holds(record, 0, sizeof(EMREXTCREATEFONTINDIRECTW))) break;
        std::vector<DWORD> copy = Copy(record);
        EMREXTCREATEFONTINDIRECTW* font = Field<EMREXTCREATEFONTINDIRECTW>(copy, 0);
        LOGFONTW16& lf = font->elfw.elfLogFont;
        if (m_Flags.m_bWeight) lf.lfWeight = m_SubstituteFont.lfWeight;
        if (m_Flags.m_bItalic) lf.lfItalic = m_SubstituteFont.lfItalic;
        if (m_Flags.m_bFaceName)
        {
            const std::u16string face = os::WideToUtf16(
                std::wstring(m_SubstituteFont.lfFaceName, wcsnlen(m_SubstituteFont.lfFaceName, LF_FACESIZE)));
            const size_t n = std::min<size_t>(face.size(), LF_FACESIZE - 1);
            std::copy_n(face.begin(), n, lf.lfFaceName);
            lf.lfFaceName[n] = 0;
        }
        if (m_Flags.m_bUnderline) lf.lfUnderline = m_SubstituteFont.lfUnderline;
        if (m_Flags.m_bHeight)
        {
            // Taken before lfHeight is overwritten: a font of -20 replaced by -40 stores 2. A
            // recorded height of 0 gives no finite ratio, which the text case turns into factor 1.
            m_FontRatios.SetAt(font->ihFont, (double)m_SubstituteFont.lfHeight / lf.lfHeight);
            lf.lfHeight = m_SubstituteFont.lfHeight;
            lf.lfWidth = m_SubstituteFont.lfWidth;
        }
        return _PlayOneRecord(hdc, table, Record(copy), objects);
    }
    case EMR_EXTTEXTOUTW:
    {
        if (!Holds(record, 0, sizeof(EMREXTTEXTOUTW))) break;
        COLORREF previous = 0;
        // The colour is set on the device context for this record and put back afterwards, so the
        // result is held until then.
        if (m_bColor) previous = ::SetTextColor(hdc, m_Style.m_crBoja);
        auto const* text = reinterpret_cast<EMREXTTEXTOUTW const*>(record);
        const DWORD n = text->emrtext.nChars, offDx = text->emrtext.offDx;
        int result;
        // Advances inside the fixed part would overwrite the record's own fields.
        if (n < 2 || offDx < sizeof(EMREXTTEXTOUTW) || !Holds(record, offDx, 4ull * n))
            result = _PlayOneRecord(hdc, table, record, objects);
        else
        {
            const double r = m_dCurrentRatio;
            const bool shrink = r > 0 && r < 1;
            // The factor is a whole number, at least 1. Ratio 2 doubles an advance; ratio 0.5
            // gives factor 2 and divides, so 21 becomes 10; ratio 1.3 rounds to 1 and changes
            // nothing.
            double factor = std::floor((shrink ? 1 / r : r) + 0.5);
            if (!std::isfinite(factor) || factor < 1) factor = 1;
            std::vector<DWORD> copy = Copy(record);
            // The advances need not be aligned.
            BYTE* dx = Field<BYTE>(copy, offDx);
            for (DWORD i = 0; i < n; ++i)
            {
                int32_t d;
                std::memcpy(&d, dx + 4 * i, 4);
                const double v = shrink ? std::trunc(d / factor) : d * factor;
                // Clamped first, because converting a double outside the int32_t range is
                // undefined.
                d = (int32_t)std::clamp(v, (double)INT32_MIN, (double)INT32_MAX);
                std::memcpy(dx + 4 * i, &d, 4);
            }
            result = _PlayOneRecord(hdc, table, Record(copy), objects);
        }
        if (m_bColor) ::SetTextColor(hdc, previous);
        return result;
    }
    default:
        break;
    }
    return _PlayOneRecord(hdc, table, record, objects);
}
