// Altered records of recorded metafiles for the filter tests, and an innermost filter that keeps
// what reaches it.
#pragma once

#include "gfxcontext/EnhMetaFile.h"
#include "testkit/ZapisiMetafajla.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace emf_records
{
// A copy of the first record of the type, altered.
inline std::shared_ptr<CRecord> Changed(std::vector<std::string> const& records, DWORD type,
                                        std::function<void(CRecord&)> const& alter)
{
    auto r = std::make_shared<CRecord>(Find(records, type));
    alter(*r);
    return r;
}

// The bitmap header of a brush record.
inline BITMAPINFOHEADER* BrushHeader(CRecord& r)
{
    auto* b = r.as<EMRCREATEMONOBRUSH>();
    return (BITMAPINFOHEADER*)((BYTE*)b + b->offBmi);
}

// The rows of an 8 x 8 monochrome pattern, top first, each different.
inline constexpr BYTE kPatternRows[8] = {0xF0, 0x0F, 0xAA, 0x55, 0xCC, 0x33, 0x81, 0x7E};

// Fills a rectangle with a brush of that pattern.
inline void PatternBrush(CDC& dc)
{
    BYTE bits[16] = {};
    for (int i = 0; i < 8; ++i)
        bits[2 * i] = kPatternRows[i];
    CBitmap bitmap;
    bitmap.CreateBitmap(8, 8, 1, 1, bits);
    CBrush brush(&bitmap);
    CBrush* old = dc.SelectObject(&brush);
    dc.Rectangle(0, 0, 20, 20);
    dc.SelectObject(old);
}

// Keeps each record that reaches it, with the text colour of the DC at the time; plays nothing.
class CCapture : public AEnhMetaFileFilter
{
public:
    CCapture() : AEnhMetaFileFilter(nullptr) {}
    int FilterFn(HDC hdc, HANDLETABLE*, ENHMETARECORD const* record, int) const override
    {
        records.emplace_back((char const*)record, record->nSize);
        textColours.push_back(::GetTextColor(hdc));
        return 1;
    }

    mutable std::vector<std::string> records;
    mutable std::vector<COLORREF> textColours;
};
} // namespace emf_records
