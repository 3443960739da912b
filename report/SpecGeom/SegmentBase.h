// The base of the sketch segments: one object per labelled piece of a bar sketch. A segment keeps
// the indices of the raster lines through its points, never coordinates, and computes its
// geometry from the raster at every call, so a stretched raster moves it with its labels. It
// offers candidate places for its label, evaluates them against the sketch and orders them.
#pragma once

#include "report/SpecGeom/SketchMapping.h"
#include "report/SpecGeom/XYRaster.h"
#include "classlib/CPoint.h"
#include "host/AcArray.h"

#include <array>
#include <atomic>
#include <memory>
#include <stdexcept>

class ClGePolyline3d;

// The gap between a label and its line as a fraction of the text height: 0.1 for a sketch on a
// device context, 0.2 with a host text style and in model space. Each layout and drawing sets it
// for all sketches; one sketch is laid out or drawn at a time. Read and written with relaxed order.
extern std::atomic<double> gLabelGapRatio;

double LabelGap(double textHeight);

// One label text as the drawings pass it; a longer text is cut to 255 characters.
constexpr int kLabelTextSize = 256;
typedef wchar_t TLabelText[kLabelTextSize];

// The measured size of a label text, in sketch units.
struct STextSize
{
    double width = 0;
    double height = 0;
};

// P1, P2, P3: the device points (y down) of a text frame's base-line start, base-line end and
// the point one text height above the base-line start. Gives the device point of the text's
// top-left corner and its escapement in tenths of a degree, turning a text that would read upside
// down.
void TextPlacement(CPoint p1, CPoint p2, CPoint p3, CPoint& origin, int& escapement);

struct SLabelPlace
{
    int bNotTested = 0;
    int bBlocked = 0;
    // Of the layout polyline's extents joined with the label outline at the place.
    double dHeight = 0;
    double dWidth = 0;
    int bFree = 1;
};

// The records of a segment's label places: made at the first write, empty when given back, each
// a default record until written. Copies copy what is held.
template <class T, int N> class CPlaceRecords
{
public:
    CPlaceRecords() = default;
    CPlaceRecords(const CPlaceRecords& o) : m_p(o.m_p ? std::make_unique<std::array<T, N>>(*o.m_p) : nullptr)
    {
    }
    CPlaceRecords& operator=(const CPlaceRecords& o)
    {
        if (this != &o) m_p = o.m_p ? std::make_unique<std::array<T, N>>(*o.m_p) : nullptr;
        return *this;
    }
    T& operator[](int i) { return Made()[i]; }
    const T& operator[](int i) const { return m_p ? (*m_p)[i] : Default(); }
    T& at(int i) { return Made().at(i); }
    const T& at(int i) const
    {
        if (i < 0 || i >= N) throw std::out_of_range("label place");
        return (*this)[i];
    }
    bool empty() const { return !m_p; }
    void clear() { m_p.reset(); }
    bool operator==(const CPlaceRecords& o) const
    {
        for (int i = 0; i < N; ++i)
            if (!((*this)[i] == o[i])) return false;
        return true;
    }

private:
    static const T& Default()
    {
        static const T d{};
        return d;
    }
    std::array<T, N>& Made()
    {
        if (!m_p) m_p = std::make_unique<std::array<T, N>>();
        return *m_p;
    }
    std::unique_ptr<std::array<T, N>> m_p;
};

class CSegmentBase
{
public:
    // Bits of m_nFlags: where the segment lies in the bar.
    enum
    {
        sfHook = 1,
        sfFirst = 2,
        sfLast = 4,
        sfFirstAfterHook = 8,
        sfLastBeforeHook = 16
    };
    static constexpr int kMaxPlaces = 200;

    CSegmentBase() = default;

    // Copies every member of the base, all place records and the order included; the copy
    // points to the source's raster until its owner re-points it.
    virtual void Assign(const CSegmentBase& source);
    virtual ~CSegmentBase() = default;
    virtual int GetKind() const { return 0; }
    // 1 when the current place is excluded or its label outline crosses the polyline.
    virtual int LabelOverlaps(const ClGePolyline3d& polyline);
    virtual int IsPlaceExcluded() const { return 0; }
    // The same rule judged on outline, the current place's outline as GetLabelOutline gave it; a
    // class whose rule reads the outline overrides both.
    virtual int IsOutlineExcluded(const AcGePoint3dArray& outline) const;
    // Pairs of points of the dimension lines drawn besides the bar; also stores the text frames of
    // the current place. The list is emptied first.
    virtual void GetExtraLines(AcGePoint3dArray& points) = 0;
    // Triples (start, a point on the arc, end); none here.
    virtual void GetExtraArcs(AcGePoint3dArray& points) { points.removeAll(); }
    // Text k, its top-left device point and escapement for k below GetLabelCount(), from the
    // frames of the last GetLabelOutline.
    virtual void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                           const CSketchMapping& mapping) const = 0;
    virtual int GetLabelCount() const = 0;
    // Secondary labels at textScale of the text height; answers how many. None here.
    virtual int GetSmallLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                               const CSketchMapping& mapping, double textScale, int flag) const;
    // A new object of the same class equal in every member; the caller owns it.
    virtual CSegmentBase* Clone() const = 0;
    // 1 for a straight piece (middle -1, -1), 2 for an arc, 0 for no geometry.
    virtual int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                               int& yEnd) const = 0;
    virtual int GetPlaceCount() const { return m_bSuppressed ? 0 : 1; }
    // The early-stop bounds of EvaluatePlaces.
    virtual int GetMinFreePlaces() const { return GetPlaceCount(); }
    virtual int GetMinTestedPlaces() const { return GetPlaceCount(); }
    // Edges of the label(s) and dimension lines at the current place as pairs of points; stores
    // the text frames. The list is emptied first.
    virtual void GetLabelOutline(AcGePoint3dArray& points) = 0;
    // The next place, back to 0 after the last.
    virtual void NextPlace();
    // Asks the raster for room when the label does not fit and answers 0; 1 when it asked for
    // nothing.
    virtual int StretchRaster() = 0;

    // Tests every place against the layout polyline and measures the joint extents. quick lets
    // it skip the places after the minimum tested once enough are free. The second polyline is not
    // used. Leaves m_nPlace at the last place. It reads each place's outline once and judges it
    // by IsOutlineExcluded and LabelOverlaps' own crossing test.
    void EvaluatePlaces(const ClGePolyline3d& layoutPolyline, const ClGePolyline3d& second, int quick);
    // Orders m_aOrder: free places first, then the taller joint extents, then the wider.
    void SortPlaces();
    // Gives the place records back; the current place stays.
    void ReleasePlaces();

    // Not owned; set by the sketch before any other call.
    CXYRaster* m_pRaster = nullptr;
    int m_bSuppressed = 0;
    int m_nFlags = 0;
    int m_nPlace = 0;
    int m_nEndY = -1;
    int m_nEndX = -1;
    int m_nStartY = -1;
    int m_nStartX = -1;
    // The length the main label shows, in drawing units.
    double m_dValue = 0;
    // The place records and their order, read only while a layout chooses the places; a segment
    // that gave them back holds none until they are written again.
    CPlaceRecords<SLabelPlace, kMaxPlaces> m_aPlaces;
    CPlaceRecords<int, kMaxPlaces> m_aOrder;
    // The main label is the letter 'a' + m_nLetter, followed by "(<angle°)" when m_nLetterAngle
    // is not 0.
    int m_bLetter = 0;
    int m_nLetter = -1;
    int m_nLetterAngle = 0;

protected:
    // 1 when an edge (pair of points) of the outline meets the polyline.
    static int OutlineCrosses(const AcGePoint3dArray& outline, const ClGePolyline3d& polyline);
    // The raster point of x line ix and y line iy; a missing raster or an index outside its lists
    // throws CInvalidArgException.
    AcGePoint3d GridPoint(int ix, int iy) const;
    AcGePoint3d StartPoint() const { return GridPoint(m_nStartX, m_nStartY); }
    AcGePoint3d EndPoint() const { return GridPoint(m_nEndX, m_nEndY); }
    // The letter form of the main label.
    CString LetterText() const;
    // Hands out the start and end indices with the given middle ones (-1, -1 for a straight piece).
    void GridIndices(int xMiddle, int yMiddle, int& xStart, int& yStart, int& xMid, int& yMid, int& xEnd,
                     int& yEnd) const;
    // A length in the raster's unit and decimals.
    CString LengthText(double length) const;
    // The label box of width w and height h along the straight piece at place (pairs: the middle,
    // before it, after it, then further out before and after; the even one left of the piece, the
    // odd one right of it): its four edges appended, and its frame, which stands on the piece on
    // the left and hangs from it on the right.
    void StraightLabel(int place, double w, double h, AcGePoint3dArray& points, AcGePoint3d& bl,
                       AcGePoint3d& br, AcGePoint3d& tl) const;
    // Asks for 1.9 label widths (2.09 beside a hook) along the straight piece.
    int StretchStraight(double labelWidth);
    // Writes a text, cut to fit the buffer.
    static void WriteLabel(TLabelText& buffer, const CString& text);
    // Maps a text frame to the device and places its text there.
    static void PlaceLabel(const CSketchMapping& mapping, AcGePoint3d bl, AcGePoint3d br, AcGePoint3d tl,
                           int& x, int& y, int& angle);
};
