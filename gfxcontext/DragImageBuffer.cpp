/*
 * Keeps a drag image in an off-screen monochrome bitmap and puts it on the window by XOR. Prepare
 * hands out the memory DC with a black image, Show copies the drawn image aside and XORs that copy
 * onto the display, and Erase XORs the same copy again, which restores the pixels. Erase therefore
 * belongs before the next Show, and before a Prepare with another size, which drops the copy.
 */
#include "gfxcontext/DragImageBuffer.h"
#include "coresvc/Assert.h"
#include "gfx/CBitmap.h"
#include "gfx/CDC.h"

#include <algorithm>

namespace
{
const COLORREF kImageTone = 0x404040;
} // namespace

CDragImageBuffer::CDragImageBuffer()
{
    m_pMemDC = new CDC;
    m_pMemDC->CreateCompatibleDC(nullptr);
    m_hOldBitmap = ::GetCurrentObject(m_pMemDC->GetSafeHdc(), OBJ_BITMAP);
}

CDragImageBuffer::~CDragImageBuffer()
{
    ::SelectObject(m_pMemDC->GetSafeHdc(), m_hOldBitmap);
    delete m_pMemDC;
    delete m_pBitmap;
    delete m_pShown;
}

CDC* CDragImageBuffer::Prepare(int width, int height)
{
    S4_ASSERT(m_pMemDC);
    width = std::max(width, 2);
    height = std::max(height, 2);
    if (!m_pBitmap || width != m_nWidth || height != m_nHeight)
    {
        ::SelectObject(m_pMemDC->GetSafeHdc(), m_hOldBitmap);
        // The old bitmap went back into the DC first, since GDI does not delete a bitmap that is
        // still selected.
        delete m_pBitmap;
        delete m_pShown;
        m_pShown = nullptr;
        // Compatible with the memory DC's own one-bit bitmap: monochrome.
        m_pBitmap = new CBitmap;
        m_pBitmap->CreateCompatibleBitmap(m_pMemDC, width, height);
        m_nWidth = width;
        m_nHeight = height;
    }
    S4_ASSERT(m_pBitmap);
    m_pMemDC->SelectObject(m_pBitmap);
    m_pMemDC->PatBlt(0, 0, m_nWidth, m_nHeight, BLACKNESS);
    return m_pMemDC;
}

void CDragImageBuffer::Show(CDC* display, COLORREF background)
{
    if (!m_pBitmap) return;
    if (!m_pShown)
    {
        m_pShown = new CBitmap;
        m_pShown->CreateCompatibleBitmap(m_pMemDC, m_nWidth, m_nHeight);
    }
    CDC copy;
    copy.CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(copy.GetSafeHdc(), (HBITMAP)*m_pShown);
    copy.BitBlt(0, 0, m_nWidth, m_nHeight, m_pMemDC, 0, 0, SRCCOPY);
    ::SelectObject(copy.GetSafeHdc(), old);
    Blit(m_pShown, display, background);
}

void CDragImageBuffer::Erase(CDC* display, COLORREF background)
{
    if (m_pShown) Blit(m_pShown, display, background);
}

void CDragImageBuffer::Blit(CBitmap* image, CDC* display, COLORREF background)
{
    CDC source;
    source.CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(source.GetSafeHdc(), (HBITMAP)*image);
    // From a monochrome source, set bits take the background colour and clear bits the text
    // colour, which is 0 and so changes nothing. On a white window, 0xFFFFFF ^ 0x404040 gives
    // 0xBFBFBF, and a set bit turns white into 0x404040; the second blit turns it back to white.
    const COLORREF bk = display->SetBkColor(background ^ kImageTone);
    const COLORREF text = display->SetTextColor(0);
    display->BitBlt(0, 0, m_nWidth, m_nHeight, &source, 0, 0, SRCINVERT);
    display->SetTextColor(text);
    display->SetBkColor(bk);
    ::SelectObject(source.GetSafeHdc(), old);
}
