// World polylines that a context draws in XOR mode over a finished picture; added by the
// window's thread while a drawing thread may draw them.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CCriticalSection.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"

class CDC;
class CMappingWorldDevice;

class GFXCONTEXT_API CLocalPolies2d : public OCArray<CPoliLinija2d>
{
public:
    // Appends a copy.
    void AddLocalPoly2d(CPoliLinija2d& poly);
    void RemoveAllLocalPolies2d();
    // XORs every polyline, arcs as chords, into pDC with a solid 1-pixel pen of the colour;
    // drawing the same list twice restores the picture.
    void DrawLocalPolies2d(CDC* pDC, unsigned long colour, CMappingWorldDevice const& mapping);

private:
    CCriticalSection m_Lock;
};
