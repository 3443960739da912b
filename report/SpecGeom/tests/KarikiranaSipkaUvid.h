// A bar sketch set up by hand as the layout leaves it: slots filled with segments on a raster
// given line by line, the shape box and the sizes of the layout. Shared by the tests and the
// benchmarks.
#pragma once

#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/SegmentBase.h"

#include <initializer_list>

struct KarikiranaSipkaUvid
{
    explicit KarikiranaSipkaUvid(ClKarikiranaSipka& sketch) : s(sketch) {}

    // The sketch owns the segment from now on; it counts as laid out.
    CSegmentBase* Put(int slot, CSegmentBase* segment, int flags)
    {
        segment->m_pRaster = &s.m_Raster;
        segment->m_nFlags = flags;
        s.m_bRasporedjena = 1;
        delete s.m_ppSegmenti[slot];
        s.m_ppSegmenti[slot] = segment;
        return segment;
    }
    CSegmentBase* Slot(int slot) const { return s.m_ppSegmenti[slot]; }
    int SlotCount() const { return s.m_nBrojSegmenata; }

    void Lines(std::initializer_list<double> xs, std::initializer_list<double> ys)
    {
        s.m_Raster.m_xs.RemoveAll();
        s.m_Raster.m_ys.RemoveAll();
        for (double x : xs)
            s.m_Raster.m_xs.Add(x);
        for (double y : ys)
            s.m_Raster.m_ys.Add(y);
    }
    // Shape box, layout width and line height.
    void Box(double width, double height, double layoutWidth, double rowHeight)
    {
        s.m_dSirinaOblika = width;
        s.m_dVisinaOblika = height;
        s.m_dSirina = layoutWidth;
        s.m_dVisinaReda = rowHeight;
    }

    // Loaded and laid out at scale 1 as width by height layout units.
    void LaidOut(double width, double height)
    {
        s.m_bUcitana = 1;
        s.m_bRasporedjena = 1;
        s.m_dRazmera = 1;
        s.m_dSirina = width;
        s.m_Okvir.set(AcGePoint3d(0, 0, 0), AcGePoint3d(width, height, 0));
    }

    CXYRaster& Raster() { return s.m_Raster; }
    double& BoxWidth() { return s.m_dSirinaOblika; }
    double& BoxHeight() { return s.m_dVisinaOblika; }
    int& View3D() { return s.m_b3D; }
    int& SpecialEnds() { return s.m_nPosebneKuke; }
    int& Stirrup() { return s.m_bUzengija; }
    double& HookBendDiameter() { return s.m_dPrecnikSavijanjaKuke; }
    double& BendDiameter() { return s.m_dPrecnikSavijanja; }
    double& BarDiameter() { return s.m_dPrecnik; }
    int& BendMarking() { return s.m_nObelezavanjeRadijusaPovijanja; }
    OCArray<CObelezavanjeOblikovanja>& Marks() { return s.m_aObelezavanja; }
    CStringArray& TextLines() { return s.m_aTekstovi; }
    CString& DrawingNotes() { return s.m_strNapomeneCrteza; }
    double& LengthCorrection() { return s.m_dPopravkaDuzine; }
    int& Rounded() { return s.m_bZaobljenost; }
    const AcGePoint3d TextOrigin() const { return s.GetTextOrigin(); }

    ClKarikiranaSipka& s;
};

// A segment that only hands out its indices: a straight piece, or an arc through the middle
// indices when they are given. Each StretchRaster is counted; it asks for room while asks is
// above 0.
class CProbniSegment : public CSegmentBase
{
public:
    CProbniSegment(int xStart, int yStart, int xEnd, int yEnd, int xMid = -1, int yMid = -1)
        : m_xMid(xMid), m_yMid(yMid)
    {
        m_nStartX = xStart;
        m_nStartY = yStart;
        m_nEndX = xEnd;
        m_nEndY = yEnd;
    }
    void GetExtraLines(AcGePoint3dArray& points) override { points.removeAll(); }
    void GetLabels(TLabelText[], int[], int[], int[], const CSketchMapping&) const override {}
    int GetLabelCount() const override { return 0; }
    CSegmentBase* Clone() const override { return new CProbniSegment(*this); }
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override
    {
        GridIndices(m_xMid, m_yMid, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
        return m_xMid >= 0 ? 2 : 1;
    }
    void GetLabelOutline(AcGePoint3dArray& points) override { points.removeAll(); }
    int StretchRaster() override
    {
        ++m_calls;
        return m_asks-- > 0 ? 0 : 1;
    }

    int m_xMid;
    int m_yMid;
    int m_calls = 0;
    int m_asks = 0;
};
