// What the slab tiling preview tells its dialog.
#pragma once

class CEditWithCmndGCPoplocavanjeNotifier
{
public:
    virtual ~CEditWithCmndGCPoplocavanjeNotifier() = default;
    // A click chose another segment; punKrug: its contour is two arcs of one circle.
    virtual void SegmentIzabran(bool punKrug) = 0;
};
