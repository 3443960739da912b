// Image list of the class library: images of one size, cut from bitmaps or taken from icons,
// drawn with their transparent parts left out.
#pragma once

#include "gfx/CDC.h"
#include "gfx/Icon.h"
#include "ui/CommonControls.h"

#include <vector>

#define ILC_MASK 0x0001
#define ILC_COLOR 0x0000
#define ILC_COLOR4 0x0004
#define ILC_COLOR8 0x0008
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020
#define ILD_NORMAL 0x0000
#define ILD_TRANSPARENT 0x0001

typedef struct _IMAGELIST* HIMAGELIST;

struct IMAGEINFO
{
    HBITMAP hbmImage;
    HBITMAP hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage;
};

class CImageList
{
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList() { DeleteImageList(); }

    // An empty list of width x height images.
    BOOL Create(int width, int height, UINT flags, int initial, int grow);
    // The list of the bitmap resource cut into images width wide (as high as the bitmap); the
    // pixels of the mask colour (CLR_NONE: none) are transparent. FALSE when the bitmap is missing.
    BOOL Create(UINT bitmapId, int width, int grow, COLORREF mask);
    BOOL DeleteImageList();
    int GetImageCount() const { return (int)m_images.size(); }
    // The size every image has.
    SIZE GetImageSize() const { return SIZE{m_width, m_height}; }
    // Appends the bitmap cut into images; the index of the first, -1 when it cannot be read.
    int Add(CBitmap* bitmap, COLORREF mask);
    // A new icon of the image, which the caller destroys; null for an index outside the list.
    HICON ExtractIcon(int image) const;
    // Draws the image with its corner at the point; FALSE for an index outside the list.
    BOOL Draw(CDC* dc, int image, POINT point, UINT style);
    // The image's rectangle (at 0,0; no bitmaps given); FALSE for an index outside the list.
    BOOL GetImageInfo(int image, IMAGEINFO* info) const
    {
        if (!info || image < 0 || image >= GetImageCount()) return FALSE;
        *info = IMAGEINFO{nullptr, nullptr, 0, 0, RECT{0, 0, m_width, m_height}};
        return TRUE;
    }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    HIMAGELIST m_hImageList = nullptr;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<HICON> m_images;
    // The pixels of each image (RGBA).
    std::vector<std::vector<BYTE>> m_pixels;
};

// The image of the list at the point of the device context; FALSE for no list or an index outside it.
BOOL ImageList_Draw(HIMAGELIST list, int image, HDC dc, int x, int y, UINT style);
// The width and height of the list's images; FALSE for no list.
BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height);
