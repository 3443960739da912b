// A diagnostic record filter: one readable line per record into "GdiDump.txt" in the temporary
// folder; every record passes on unchanged.
#pragma once

#include "gfxcontext/EnhMetaFile.h"

#include <cstdio>

class GFXCONTEXT_API CRgbColor
{
public:
    explicit CRgbColor(COLORREF colour)
        : m_r(GetRValue(colour)), m_g(GetGValue(colour)), m_b(GetBValue(colour))
    {
    }
    BYTE m_r, m_g, m_b;
};

class GFXCONTEXT_API CPenStyle
{
public:
    explicit CPenStyle(DWORD style)
        : m_nType(style & 0xF), m_nEndCap((style >> 8) & 0xF), m_nJoin((style >> 12) & 0xF),
          m_nGeometric((style >> 16) & 0xF)
    {
    }
    int m_nType, m_nEndCap, m_nJoin, m_nGeometric;
};

class GFXCONTEXT_API CBrushStyle
{
public:
    explicit CBrushStyle(int style) : m_nStyle(style) {}
    int m_nStyle;
};

class GFXCONTEXT_API CHatchStyle
{
public:
    explicit CHatchStyle(int style) : m_nStyle(style) {}
    int m_nStyle;
};

class GFXCONTEXT_API CEMFFilterDump : public AEnhMetaFileFilter
{
public:
    explicit CEMFFilterDump(AEnhMetaFileFilter const* inner);
    ~CEMFFilterDump() override;

    int FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects) const override;
    // Opens the file (a new one for the process's first dump, else appending) and writes the
    // playback's header.
    int Do(HDC hdc, HENHMETAFILE metafile, RECT const* rect) const override;
    // Writes the text as it stands while the file is open.
    virtual CEMFFilterDump const& operator<<(CString const& text) const;

    CEMFFilterDump const& operator<<(int value) const;
    CEMFFilterDump const& operator<<(CRgbColor const& colour) const;
    CEMFFilterDump const& operator<<(CPenStyle const& style) const;
    CEMFFilterDump const& operator<<(CBrushStyle const& style) const;
    CEMFFilterDump const& operator<<(CHatchStyle const& style) const;
    CEMFFilterDump const& operator<<(BITMAPINFO const& info) const;

private:
    // The text of a record; false when its fields do not fit it.
    bool WriteRecord(ENHMETARECORD const* record) const;
    bool WriteBrush(ENHMETARECORD const* record) const;

    mutable int m_nRecord = 0;
    mutable FILE* m_pFile = nullptr;
};
