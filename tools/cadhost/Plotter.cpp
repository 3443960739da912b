/*
 * Plots model space to a PNG image or a one-page PDF. PlotModelSpace first has DrawModelSpace
 * collect what the entities draw into one list of primitives with their plot colours, and only
 * then opens a device. The box to show comes from the window or from the extents of that list; Fit
 * turns it into a scale and offsets, and DrawAll paints the list through them with GDI calls. Both
 * outputs share Fit and DrawAll and differ in the device, its size and the pen width.
 * ForEachModelSpaceEntity is the common walk under plotting and regeneration.
 */
#include "Plotter.h"
#include "os/PathName.h"
#include "gfx/Gdi.h"
#include "gfx/PdfPrinter.h"
#include "host/AcDbEntity.h"
#include "host/AcGiPaths.h"
#include "host/AcGiWorldDraw.h"
#include "host/ColorIndex.h"
#include "host/DbSymbolTable.h"
#include "host/ProxyGraphics.h"
#include "host/TextCodes.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <numbers>
#include <vector>

namespace
{
using Primitive = AcGiWorldGeometry::Primitive;

// The image's longer side, the page (A3 landscape) and its pen width (0.25 mm at 600 dpi).
constexpr int kImageSide = 2000;
constexpr double kPageWidthMm = 420, kPageHeightMm = 297;
constexpr int kPdfPenWidth = 6;
// The margin on each side, of the image or page.
constexpr double kMargin = 0.05;

// A copy of one primitive with its colour already resolved. Both must be taken during the visit:
// the AcGiWorldDraw that holds the primitives ends with it, and the entity is closed right after.
struct SDrawn
{
    Primitive primitive;
    COLORREF colour;
};

COLORREF PlotColour(int index)
{
    // White and black on a white sheet both plot black.
    if (index == 7 || index == 255) return RGB(0, 0, 0);
    return (COLORREF)acedGetRGB(index);
}

} // namespace

// The visit should let no exception out, since one would skip the closes and the delete below;
// both callers here catch what worldDraw throws inside their visit. An entity that cannot be
// opened is skipped, and a database without a readable model space gives no visits.
void ForEachModelSpaceEntity(AcDbDatabase& db, const std::function<void(AcDbEntity&)>& visit)
{
    AcDbBlockTable* blocks = nullptr;
    if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecord* model = nullptr;
    const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    // Closed before the status is looked at, so that the table is released on both ways out; the
    // model record stays open on its own.
    blocks->close();
    if (es != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (model->newIterator(it) == Acad::eOk)
    {
        for (it->start(); !it->done(); it->step())
        {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
            visit(*entity);
            entity->close();
        }
        delete it;
    }
    model->close();
}

void RegenModelSpace(AcDbDatabase& db)
{
    ForEachModelSpaceEntity(db,
                            [](AcDbEntity& entity)
                            {
                                try
                                {
                                    AcGiWorldDraw wd;
                                    entity.worldDraw(&wd);
                                }
                                catch (...)
                                {
                                    // An entity whose drawing fails is passed over, as in a plot.
                                }
                            });
}

namespace
{
// What every entity of model space draws, in order.
// An entity on a layer that is off is not plotted.
bool LayerOff(AcDbObjectId layer)
{
    AcDbLayerTableRecord* record = nullptr;
    // A null layer or one that cannot be opened counts as on, so the entity is still plotted.
    if (layer.isNull() || acdbOpenObject(record, layer, AcDb::kForRead) != Acad::eOk) return false;
    const bool off = record->isOff();
    record->close();
    return off;
}

std::vector<SDrawn> DrawModelSpace(AcDbDatabase& db)
{
    std::vector<SDrawn> drawn;
    ForEachModelSpaceEntity(db,
                            [&](AcDbEntity& entity)
                            {
                                // Checked before worldDraw, so an entity on a layer that is off is
                                // not even asked to draw.
                                if (LayerOff(entity.layerId())) return;
                                try
                                {
                                    AcGiWorldDraw wd;
                                    entity.worldDraw(&wd);
                                    for (const Primitive& p : wd.geometry().primitives())
                                        drawn.push_back({p, PlotColour(host::ResolveColor(p.color, entity))});
                                }
                                catch (...)
                                {
                                    // An entity whose drawing fails is left out of the plot.
                                }
                            });
    return drawn;
}

// A device coordinate: far points stop at 2^30 pixels, a value that is not a number gives 0.
LONG Device(double v)
{
    const double limit = 1 << 30;
    // The test for not a number comes first, because clamp would pass such a value on and lround
    // has no defined result for it.
    return std::isnan(v) ? 0 : (LONG)std::lround(std::clamp(v, -limit, limit));
}

// Maps drawing points to device pixels: minX and maxY are the box's top left corner in the
// drawing, left and top the same corner on the device, scale the pixels per drawing unit. Y is
// turned over, as it grows upwards in the drawing and downwards on the device.
struct SFit
{
    double minX = 0, maxY = 0, scale = 1, left = 0, top = 0;
    POINT at(const AcGePoint3d& p) const
    {
        return POINT{Device(left + (p.x - minX) * scale), Device(top + (maxY - p.y) * scale)};
    }
};

// A count of pixels within [lo, hi], compared before it becomes an int (a value too large or not
// a number would not fit); not a number gives lo.
int Pixels(double v, int lo, int hi)
{
    return v >= hi ? hi : v > lo ? (int)std::lround(v) : lo;
}

void DrawPath(HDC dc, const SFit& fit, const std::vector<AcGePoint3d>& points, bool filled)
{
    std::vector<POINT> device;
    for (const AcGePoint3d& q : points)
    {
        const POINT p = fit.at(q);
        // Neighbouring points that fall on the same pixel are merged, which keeps finely divided
        // curves short at small scales.
        if (device.empty() || device.back().x != p.x || device.back().y != p.y) device.push_back(p);
    }
    if (device.empty()) return;
    // Polygon and Polyline need at least two points, so a path that shrank to one pixel is passed
    // as that pixel twice.
    if (device.size() == 1) device.push_back(device[0]);
    if (filled)
        Polygon(dc, device.data(), (int)device.size());
    else
        Polyline(dc, device.data(), (int)device.size());
}

void DrawText(HDC dc, const SFit& fit, const Primitive& p, const std::wstring& face, COLORREF colour)
{
    const double pixels = p.height * fit.scale / host::kCapHeight;
    // Text under one pixel or absurdly large is left out; the negated comparison also catches a
    // size that is not a number.
    if (p.points.empty() || p.text.empty() || !(pixels >= 1.0) || pixels > 1e5) return;
    LOGFONTW lf{};
    // A negative lfHeight asks for the character height without the internal leading, a positive
    // one would mean the cell height.
    lf.lfHeight = -(LONG)std::lround(pixels);
    // lfWidth is an average character width, taken here as half the height times the factor: 40
    // pixels at a factor of 0.8 give 16. At a factor of 1 it stays 0, which leaves the font its
    // own proportions.
    if (p.widthFactor > 0 && std::fabs(p.widthFactor - 1.0) > 1e-9)
        lf.lfWidth = (LONG)std::lround(pixels * 0.5 * p.widthFactor);
    const double angle = std::atan2(p.direction.y, p.direction.x) * 180 / std::numbers::pi;
    // GDI takes tenths of a degree, counter-clockwise, so a direction of (1, 1) gives 450. The
    // direction is used as in the drawing, without the turn of Y that SFit makes for points.
    lf.lfEscapement = lf.lfOrientation = (LONG)std::lround(angle * 10);
    // Cut to leave room for the closing zero, which the zeroed LOGFONTW already holds.
    const std::wstring name = face.substr(0, LF_FACESIZE - 1);
    std::copy(name.begin(), name.end(), lf.lfFaceName);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, colour);
    const POINT at = fit.at(p.points[0]);
    const std::wstring shown = host::ShownText(p.text);
    TextOutW(dc, at.x, at.y, shown.c_str(), (int)shown.size());
    SelectObject(dc, old);
    DeleteObject(font);
}

// Paints in list order, so later entities cover earlier ones. Each primitive gets its own pen and,
// when filled, its own brush; the device's first pen and brush are put back at the end.
void DrawAll(HDC dc, const SFit& fit, const std::vector<SDrawn>& drawn, const std::wstring& face,
             int penWidth)
{
    SetBkMode(dc, TRANSPARENT);
    // Makes the point given to TextOutW in DrawText the left end of the baseline.
    SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    for (const SDrawn& d : drawn)
    {
        const Primitive& p = d.primitive;
        const bool filled =
            p.fillType == kAcGiFillAlways &&
            (p.kind == Primitive::kPolygon || p.kind == Primitive::kCircle || p.kind == Primitive::kPline);
        int width = penWidth;
        // A polyline's own width is in drawing units: 5 units at a scale of 18 make a pen of 90
        // pixels, never thinner than the common pen.
        if (p.kind == Primitive::kPline && p.width > 0) width = Pixels(p.width * fit.scale, penWidth, 2000);
        HPEN pen = CreatePen(PS_SOLID, width, d.colour);
        HBRUSH brush = filled ? CreateSolidBrush(d.colour) : nullptr;
        SelectObject(dc, pen);
        SelectObject(dc, brush ? (HGDIOBJ)brush : GetStockObject(NULL_BRUSH));
        // Arcs in steps of about two pixels.
        const int segments = Pixels(std::max(p.radius, 1.0) * fit.scale, host::kCircleSegments, 2000);
        switch (p.kind)
        {
        case Primitive::kPolyline:
            DrawPath(dc, fit, p.points, false);
            break;
        case Primitive::kPolygon:
        {
            std::vector<AcGePoint3d> outline = p.points;
            // Polyline does not close a path by itself, so an unfilled polygon needs its first
            // point again at the end.
            if (!outline.empty()) outline.push_back(outline.front());
            DrawPath(dc, fit, outline, filled);
            break;
        }
        case Primitive::kCircularArc:
            if (p.points.size() == 3)
            {
                // The two chords stand in for the arc's length when the number of steps is chosen.
                const double span =
                    (p.points[0] - p.points[1]).length() + (p.points[1] - p.points[2]).length();
                const int steps = Pixels(span * fit.scale, host::kCircleSegments, 2000);
                DrawPath(dc, fit, host::ArcPoints(p.points[0], p.points[1], p.points[2], steps), false);
            }
            break;
        case Primitive::kCircle:
            if (!p.points.empty())
                DrawPath(dc, fit,
                         host::CirclePoints(p.points[0], p.radius,
                                            p.hasNormal ? p.normal : AcGeVector3d(0, 0, 1), segments),
                         filled);
            break;
        case Primitive::kPline:
            // An open polyline is drawn as a line even when its fill type asks for filling.
            DrawPath(dc, fit, host::PlinePoints(p, 720), filled && p.closed);
            break;
        case Primitive::kText:
            DrawText(dc, fit, p, face, d.colour);
            break;
        }
        // The stock objects go back in first, because a pen or brush must not be deleted while it
        // is selected into a device.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        DeleteObject(pen);
        if (brush) DeleteObject(brush);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

// Fits the box into the area of the given size, with the margin, centred.
SFit Fit(const AcGePoint3d& min, const AcGePoint3d& max, double width, double height)
{
    SFit fit;
    const double w = max.x - min.x, h = max.y - min.y;
    const double usableW = width * (1 - 2 * kMargin), usableH = height * (1 - 2 * kMargin);
    // A box flat in one direction, such as a single horizontal line, is scaled by the other alone;
    // a single point keeps the scale of 1. This also avoids a division by zero.
    if (w > 0 && h > 0)
        fit.scale = std::min(usableW / w, usableH / h);
    else if (w > 0)
        fit.scale = usableW / w;
    else if (h > 0)
        fit.scale = usableH / h;
    fit.minX = min.x;
    fit.maxY = max.y;
    // Halves what is left over. A box of 100 x 50 on an image of 2000 x 1100 has usable sides of
    // 1800 and 990, so the scale is min(18, 19.8) = 18 and left and top are both 100.
    fit.left = (width - w * fit.scale) / 2;
    fit.top = (height - h * fit.scale) / 2;
    return fit;
}

std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s)
        c = (wchar_t)std::towlower(c);
    return s;
}

bool EndsWith(const std::wstring& s, const wchar_t* end)
{
    const std::wstring e = end;
    // The name must be longer than the ending, so a bare ".pdf" does not pass.
    return s.size() > e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}
} // namespace

bool PlotModelSpace(AcDbDatabase& db, const std::wstring& file, const SPlotWindow& window, std::wstring& why)
{
    const std::wstring name = Lower(file);
    const bool pdf = EndsWith(name, L".pdf"), png = EndsWith(name, L".png");
    if (file.empty())
    {
        why = L"no file name";
        return false;
    }
    if (!pdf && !png)
    {
        why = L"the file name must end in .pdf or .png";
        return false;
    }
    const std::vector<SDrawn> drawn = DrawModelSpace(db);
    AcGePoint3d min(0, 0, 0), max(1, 1, 0);
    // The window sets only the fit: the whole list still goes to DrawAll, so what lies just beyond
    // the window can show in the margin.
    if (window.given)
    {
        // The two corners may come in either order.
        min = AcGePoint3d(std::min(window.x1, window.x2), std::min(window.y1, window.y2), 0);
        max = AcGePoint3d(std::max(window.x1, window.x2), std::max(window.y1, window.y2), 0);
        // Written as a negation so that corners that are not numbers are refused too.
        if (!(max.x > min.x && max.y > min.y))
        {
            why = L"the window has no area";
            return false;
        }
    }
    else
    {
        std::vector<Primitive> all;
        for (const SDrawn& d : drawn)
            all.push_back(d.primitive);
        // With no extents to go by, a unit square stands in and Fit still has a valid box.
        if (!host::PrimitiveExtents(all, min, max)) min = AcGePoint3d(0, 0, 0), max = AcGePoint3d(1, 1, 0);
    }
    const std::wstring face = host::TextFace(&db);
    if (png)
    {
        // The image takes the shape of what it shows, margins included.
        const double w = std::max(max.x - min.x, 0.0), h = std::max(max.y - min.y, 0.0);
        const double longer = std::max(w, h);
        // Stays square when the box is a single point. Otherwise the shorter side follows the box:
        // 100 x 50 gives 2000 * (0.5 * 0.9 + 0.1) = 1100 pixels, and a flat line still gets 200,
        // the margins alone.
        int width = kImageSide, height = kImageSide;
        if (longer > 0 && w >= h)
            height = std::max(1, (int)std::lround(kImageSide * (h / w * (1 - 2 * kMargin) + 2 * kMargin)));
        else if (longer > 0)
            width = std::max(1, (int)std::lround(kImageSide * (w / h * (1 - 2 * kMargin) + 2 * kMargin)));
        HDC dc = gfx::CreateSurfaceDC(width, height);
        if (!dc)
        {
            why = L"the image cannot be made";
            return false;
        }
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
        DrawAll(dc, Fit(min, max, width, height), drawn, face, 1);
        const bool written = gfx::WritePng(dc, os::WideToPath(file));
        DeleteDC(dc);
        if (!written) why = L"the file cannot be written";
        return written;
    }
    HDC dc = gfx::CreatePdfPrinterDC(file, kPageWidthMm, kPageHeightMm);
    DOCINFOW info{sizeof(DOCINFOW), L"Model", nullptr, nullptr, 0};
    if (!dc || StartDocW(dc, &info) <= 0)
    {
        if (dc) DeleteDC(dc);
        why = L"the file cannot be written";
        return false;
    }
    bool ok = StartPage(dc) > 0;
    if (ok)
    {
        // The page size is asked of the device in its own pixels, the unit Fit and DrawAll work
        // in.
        DrawAll(dc, Fit(min, max, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)), drawn, face,
                kPdfPenWidth);
        ok = EndPage(dc) > 0;
    }
    // Once StartDocW has succeeded the job has to be ended or aborted before the device is
    // deleted; a failed page takes the abort, and the comma makes the result false.
    ok = ok ? EndDoc(dc) > 0 : (AbortDoc(dc), false);
    DeleteDC(dc);
    if (!ok) why = L"the file cannot be written";
    return ok;
}
