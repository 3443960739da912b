#include "uicontrols/ImageGridCell.h"

#include "gfx/CDC.h"
#include "ui/CImageList.h"
#include "uicontrols/grid/GridCtrl.h"

IMPLEMENT_DYNCREATE(CImageGridCell, CGridCell)

BOOL CImageGridCell::Draw(CDC* pDC, int, int, CRect rect, BOOL bEraseBkgnd)
{
    // The standard drawing without the image, which then goes where the format puts it.
    int image = m_nImage;
    m_nImage = -1;
    BOOL drawn = DrawStandard(pDC, rect, bEraseBkgnd, false);
    m_nImage = image;
    CImageList* images = m_pGrid ? m_pGrid->GetImageList() : nullptr;
    IMAGEINFO info{};
    if (!drawn || !images || !images->GetImageInfo(image, &info)) return drawn;
    const int margin = (int)GetMargin();
    const int width = info.rcImage.right, height = info.rcImage.bottom;
    rect.right--;
    rect.bottom--;
    if (width + 2 * margin > rect.Width() || height + 2 * margin > rect.Height()) return drawn;
    DWORD format = GetFormat();
    int x = rect.left + margin, y = rect.top + margin;
    if (format & DT_CENTER)
        x = rect.left + (rect.Width() - width) / 2;
    else if (format & DT_RIGHT)
        x = rect.right - margin - width;
    if (format & DT_VCENTER)
        y = rect.top + (rect.Height() - height) / 2;
    else if (format & DT_BOTTOM)
        y = rect.bottom - margin - height;
    images->Draw(pDC, image, CPoint(x, y), ILD_NORMAL);
    return drawn;
}
