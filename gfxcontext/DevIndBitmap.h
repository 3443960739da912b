// A picture kept as a device-independent bitmap: header and pixel bytes in memory. A memory DC
// holding a device copy is lent out for drawing and read back when it returns.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "gfx/CDC.h"

class GFXCONTEXT_API CDevIndBitmap
{
public:
    // 1: 16 bits per pixel; every other value 24.
    enum Type : int
    {
        Type24 = 0,
        Type16 = 1,
    };

    CDevIndBitmap(int width, int height, Type type);
    CDevIndBitmap(CDevIndBitmap const& other);
    CDevIndBitmap& operator=(CDevIndBitmap const& other);
    virtual ~CDevIndBitmap();

    CSize GetSize() const { return CSize(m_Header.biWidth, m_Header.biHeight); }
    BITMAPINFOHEADER const* _GetHeader() const { return &m_Header; }
    unsigned char const* _GetData() const { return m_Data.GetData(); }
    void _SetData(BITMAPINFOHEADER const* header, unsigned char* bytes);

    // One DC at a time; load puts the picture into it first.
    CDC* GetDibDC(CDC* reference, int load);
    // Keeps what was drawn and sets dc to null.
    void ReleaseDibDC(CDC*& dc);
    void Erase(unsigned long colour, CDC* reference);
    // Stretches the source region of the DC into the target region of the picture.
    void FlushRegionFrom(CDC* source, CRect const& sourceRect, CRect const& targetRect);
    // The whole picture from a device bitmap of its size; the rectangles are not used.
    void FlushRegionFrom(CBitmap* bitmap, CDC* reference, CRect const& sourceRect, CRect const& targetRect);
    // Stretches the source region of the picture onto the target region of the DC.
    void FlushRegionTo(CDC* target, CRect const& targetRect, CRect const& sourceRect) const;
    // A BMP file, written through a temporary file: 0 leaves the old file as it was.
    int Save(CString const& path) const;

    static size_t _CalcDataSize(BITMAPINFOHEADER const& header);

private:
    // Reads every row of the device bitmap into the data.
    void ReadRows(HDC dc, HBITMAP bitmap);

    BITMAPINFOHEADER m_Header;
    OCArray<unsigned char> m_Data;
    CBitmap* m_pDdb = nullptr;
    HGDIOBJ m_pOldDdb = nullptr;
};
