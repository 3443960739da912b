// Bitmap object of the class library.
#pragma once

#include "gfx/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject
{
public:
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
    {
        return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
    }
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // The bitmap resource of the id, from the module that AfxFindResourceHandle finds.
    BOOL LoadBitmap(UINT id);
    int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
    CSize GetBitmapDimension() const
    {
        BITMAP bm{};
        return GetBitmap(&bm) ? CSize(bm.bmWidth, bm.bmHeight) : CSize();
    }
    operator HBITMAP() const { return (HBITMAP)m_hObject; }
};
