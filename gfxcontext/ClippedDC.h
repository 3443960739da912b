// Line drawing surfaces for the polylines of global graphic objects: straight through to the
// device context, or clipped to the visible window.
#pragma once

#include "gfxcontext/Clipper.h"
#include "classlib/CPoint.h"

class CDC;

class CClippedDCBase
{
public:
    explicit CClippedDCBase(CDC* dc) : m_pDC(dc) {}
    virtual ~CClippedDCBase() = default;
    virtual void MoveTo(CPoint point);
    virtual void LineTo(CPoint point);

protected:
    CDC* m_pDC;
};

class CClippedDC : public CClippedDCBase
{
public:
    // Starts at the device context's current position.
    explicit CClippedDC(CDC* dc);
    void MoveTo(CPoint point) override;
    void LineTo(CPoint point) override;

private:
    CClipper m_Clipper;
    POINT m_Position;
};
