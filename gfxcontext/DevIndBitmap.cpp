/*
 * Holds a picture as header and row bytes, and does its drawing through a device bitmap selected
 * into a memory DC. GetDibDC lends that DC and ReleaseDibDC reads the pixels back, so the two must
 * be paired, and until the release the bytes do not show what was drawn. Erase and the stretching
 * FlushRegionFrom are built on this pair, while FlushRegionTo and Save work from the bytes alone.
 */
#include "gfxcontext/DevIndBitmap.h"
#include "coresvc/Assert.h"
#include "os/Files.h"

#include <cstdlib>
#include <cstring>

CDevIndBitmap::CDevIndBitmap(int width, int height, Type type) : m_Header{}
{
    m_Header.biSize = sizeof(BITMAPINFOHEADER);
    m_Header.biWidth = width;
    m_Header.biHeight = height;
    m_Header.biPlanes = 1;
    m_Header.biBitCount = type == Type16 ? 16 : 24;
    m_Header.biCompression = BI_RGB;
    m_Data.SetSize((INT_PTR)_CalcDataSize(m_Header));
    if (m_Data.GetSize()) std::memset(m_Data.GetData(), 0, m_Data.GetSize());
}

// Only header and bytes are copied. A DC lent out by the other picture stays with it, and the copy
// starts with none.
CDevIndBitmap::CDevIndBitmap(CDevIndBitmap const& other) : m_Header(other.m_Header), m_Data(other.m_Data) {}

CDevIndBitmap& CDevIndBitmap::operator=(CDevIndBitmap const& other)
{
    if (this != &other)
    {
        m_Header = other.m_Header;
        m_Data = other.m_Data;
    }
    return *this;
}

CDevIndBitmap::~CDevIndBitmap() = default;

size_t CDevIndBitmap::_CalcDataSize(BITMAPINFOHEADER const& header)
{
    if (header.biWidth <= 0) return 0;
    // Rows are padded to a multiple of four bytes, as DIBs require: 3 pixels at 24 bits take 9
    // bytes and become 12, and 5 pixels at 16 bits take 10 and also become 12.
    const size_t row = ((size_t)(header.biBitCount / 8) * (size_t)header.biWidth + 3) / 4 * 4;
    // A negative height counts the rows from the top.
    return row * (size_t)std::abs((int64_t)header.biHeight);
}

// The header decides how much is read, so bytes must hold at least _CalcDataSize of it. The bytes
// are copied and stay the caller's.
void CDevIndBitmap::_SetData(BITMAPINFOHEADER const* header, unsigned char* bytes)
{
    m_Header = *header;
    m_Data.SetSize((INT_PTR)_CalcDataSize(m_Header));
    if (m_Data.GetSize()) std::memcpy(m_Data.GetData(), bytes, m_Data.GetSize());
}

void CDevIndBitmap::ReadRows(HDC dc, HBITMAP bitmap)
{
    const CSize dibsz = GetSize();
    int nLinija =
        ::GetDIBits(dc, bitmap, 0, (UINT)dibsz.cy, m_Data.GetData(), (BITMAPINFO*)&m_Header, DIB_RGB_COLORS);
    S4_ASSERT(nLinija == dibsz.cy);
}

CDC* CDevIndBitmap::GetDibDC(CDC* reference, int load)
{
    S4_ASSERT(m_pDdb == NULL);
    S4_ASSERT(m_pOldDdb == NULL);
    CDC* pMemDC = new CDC;
    pMemDC->CreateCompatibleDC(reference);
    HDC hMemDC = pMemDC->m_hDC;
    S4_ASSERT(hMemDC);
    m_pDdb = new CBitmap;
    m_pDdb->CreateCompatibleBitmap(reference, m_Header.biWidth, m_Header.biHeight);
    HBITMAP hDdb = *m_pDdb;
    S4_ASSERT(hDdb);
    m_pOldDdb = ::SelectObject(hMemDC, hDdb);
    if (load)
    {
        int nLinija = ::SetDIBits(hMemDC, hDdb, 0, (UINT)m_Header.biHeight, m_Data.GetData(),
                                  (BITMAPINFO const*)&m_Header, DIB_RGB_COLORS);
        S4_ASSERT(nLinija > 0);
    }
    return pMemDC;
}

void CDevIndBitmap::ReleaseDibDC(CDC*& dc)
{
    CDC* pMemDC = dc;
    S4_ASSERT(pMemDC);
    S4_ASSERT(m_pDdb);
    S4_ASSERT(m_pOldDdb);
    HDC hMemDC = pMemDC->m_hDC;
    HBITMAP hDdb = *m_pDdb;
    S4_ASSERT(hMemDC);
    S4_ASSERT(hDdb);
    ::SelectObject(hMemDC, m_pOldDdb);
    // Comes after the bitmap is taken out of the DC, since GetDIBits needs one that is not
    // selected, and before it is deleted.
    ReadRows(hMemDC, hDdb);
    delete m_pDdb;
    m_pDdb = nullptr;
    m_pOldDdb = nullptr;
    delete pMemDC;
    dc = nullptr;
}

void CDevIndBitmap::Erase(unsigned long colour, CDC* reference)
{
    // The old picture need not be loaded, as the fill covers every pixel.
    CDC* dc = GetDibDC(reference, 0);
    CBrush brush((COLORREF)colour);
    CBrush* old = dc->SelectObject(&brush);
    dc->PatBlt(0, 0, m_Header.biWidth, m_Header.biHeight, PATCOPY);
    dc->SelectObject(old);
    ReleaseDibDC(dc);
}

void CDevIndBitmap::FlushRegionFrom(CDC* source, CRect const& sourceRect, CRect const& targetRect)
{
    // Pixels outside the target must survive the read back, so the old picture is loaded unless
    // the target covers it all. For a 100 by 50 picture, a target of (0,0,100,50) skips the load
    // and (10,0,100,50) needs it.
    const bool part = targetRect.left > 0 || targetRect.top > 0 || targetRect.right < m_Header.biWidth ||
                      targetRect.bottom < m_Header.biHeight;
    CDC* dc = GetDibDC(source, part ? 1 : 0);
    const int mode = dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchBlt(targetRect.left, targetRect.top, targetRect.Width(), targetRect.Height(), source,
                   sourceRect.left, sourceRect.top, sourceRect.Width(), sourceRect.Height(), SRCCOPY);
    dc->SetStretchBltMode(mode);
    ReleaseDibDC(dc);
}

void CDevIndBitmap::FlushRegionFrom(CBitmap* bitmap, CDC* reference, CRect const&, CRect const&)
{
    CDC* pRefDC = reference;
    CBitmap* pBmp = bitmap;
    S4_ASSERT(pRefDC);
    S4_ASSERT(pBmp);
    CDC memDC;
    memDC.CreateCompatibleDC(pRefDC);
    HDC hMemDC = memDC.m_hDC;
    HBITMAP hDdb = *pBmp;
    S4_ASSERT(hMemDC);
    S4_ASSERT(hDdb);
    HGDIOBJ old = ::SelectObject(hMemDC, hDdb);
    ::SelectObject(hMemDC, old);
    ReadRows(hMemDC, hDdb);
}

void CDevIndBitmap::FlushRegionTo(CDC* target, CRect const& targetRect, CRect const& sourceRect) const
{
    UINT nLinija = (UINT)::StretchDIBits(target->m_hDC, targetRect.left, targetRect.top, targetRect.Width(),
                                         targetRect.Height(), sourceRect.left, sourceRect.top,
                                         sourceRect.Width(), sourceRect.Height(), m_Data.GetData(),
                                         (BITMAPINFO const*)&m_Header, DIB_RGB_COLORS, SRCCOPY);
    S4_ASSERT(nLinija != GDI_ERROR);
}

int CDevIndBitmap::Save(CString const& path) const
{
    const uint32_t dataSize = (uint32_t)m_Data.GetSize();
    unsigned char head[14] = {'B', 'M'};
    // The pixels follow the 14-byte file header and the info header: with a 40-byte info header
    // they start at 54, and a 2 by 2 picture at 24 bits has 16 data bytes, so the file size is 70.
    const uint32_t offset = 14 + m_Header.biSize, fileSize = offset + dataSize;
    std::memcpy(head + 2, &fileSize, 4);
    std::memcpy(head + 10, &offset, 4);
    os::CTempFile file;
    if (!file.Create(path)) return 0;
    FILE* out = file.Stream();
    // Returning before Commit leaves the target file untouched.
    if (std::fwrite(head, sizeof head, 1, out) != 1 || std::fwrite(&m_Header, sizeof m_Header, 1, out) != 1 ||
        (dataSize && std::fwrite(m_Data.GetData(), dataSize, 1, out) != 1))
        return 0;
    return file.Commit() ? 1 : 0;
}
