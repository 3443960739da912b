/*
 * Cuts bitmaps into images of one size and keeps each image twice: as an icon that Draw paints,
 * and as RGBA pixels from which ExtractIcon makes fresh icons. A Create has to succeed before Add
 * takes anything. Both vectors grow and empty together, so one index serves both. The list handle
 * is the object's own address, which the free functions at the end cast back to reach the object.
 */
#include "ui/CImageList.h"
#include "ui/Pictures.h"

BOOL CImageList::Create(int width, int height, UINT, int, int)
{
    if (m_hImageList || width < 1 || height < 1 || width > gfx::kMaxIconSide || height > gfx::kMaxIconSide)
        return FALSE;
    m_width = width;
    m_height = height;
    // Being non-null also marks the list as created: a second Create fails until DeleteImageList
    // clears it.
    m_hImageList = (HIMAGELIST)this;
    return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int width, int grow, COLORREF mask)
{
    CBitmap bitmap;
    if (m_hImageList || !bitmap.LoadBitmap(bitmapId)) return FALSE;
    BITMAP bm{};
    bitmap.GetBitmap(&bm);
    if (!Create(width, bm.bmHeight, ILC_COLOR24 | ILC_MASK, 0, grow)) return FALSE;
    if (Add(&bitmap, mask) < 0)
    {
        // Undoes the inner Create, for example when the bitmap is narrower than one image, so that
        // Create can be tried again.
        DeleteImageList();
        return FALSE;
    }
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList) return FALSE;
    for (HICON icon : m_images)
        DestroyIcon(icon);
    m_images.clear();
    m_pixels.clear();
    m_hImageList = nullptr;
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    if (!m_hImageList || !bitmap) return -1;
    BITMAP bm{};
    if (!bitmap->GetBitmap(&bm) || bm.bmWidth < m_width) return -1;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap->m_hObject);
    if (!old)
    {
        DeleteDC(dc);
        return -1;
    }
    const int first = (int)m_images.size();
    std::vector<BYTE> rgba((size_t)m_width * m_height * 4);
    // Takes whole images only: a bitmap 50 wide cut at 16 gives three, and its last 2 columns are
    // ignored.
    for (int n = 0; n + m_width <= bm.bmWidth; n += m_width)
    {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
            {
                // Rows below a bitmap shorter than the list get the mask colour and so turn
                // transparent; with CLR_NONE they come out opaque white.
                COLORREF c = y < bm.bmHeight ? GetPixel(dc, n + x, y) : mask;
                BYTE* p = &rgba[((size_t)y * m_width + x) * 4];
                p[0] = GetRValue(c), p[1] = GetGValue(c), p[2] = GetBValue(c);
                p[3] = mask != CLR_NONE && (c & 0xFFFFFF) == (mask & 0xFFFFFF) ? 0 : 255;
            }
        m_images.push_back(gfx::CreateIconRgba(m_width, m_height, rgba.data()));
        m_pixels.push_back(rgba);
    }
    // The bitmap has to leave the context before that is deleted, so that the caller can select it
    // elsewhere.
    SelectObject(dc, old);
    DeleteDC(dc);
    return first;
}

HICON CImageList::ExtractIcon(int image) const
{
    if (image < 0 || image >= (int)m_pixels.size()) return nullptr;
    return gfx::CreateIconRgba(m_width, m_height, m_pixels[image].data());
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT)
{
    if (!dc || image < 0 || image >= (int)m_images.size()) return FALSE;
    return DrawIconEx(dc->m_hDC, point.x, point.y, m_images[image], 0, 0, 0, nullptr, DI_NORMAL);
}

BOOL ImageList_Draw(HIMAGELIST list, int image, HDC dc, int x, int y, UINT)
{
    auto* images = (CImageList*)list;
    if (!images || image < 0 || image >= images->GetImageCount()) return FALSE;
    CDC* cdc = CDC::FromHandle(dc);
    return images->Draw(cdc, image, POINT{x, y}, ILD_NORMAL);
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height)
{
    auto* images = (CImageList*)list;
    if (!images) return FALSE;
    if (width) *width = images->GetImageSize().cx;
    if (height) *height = images->GetImageSize().cy;
    return TRUE;
}
