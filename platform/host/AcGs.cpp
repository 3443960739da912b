#include "host/AcGs.h"
#include "host/AcDbEntity.h"
#include "host/AcGiWorldDraw.h"
#include "host/Atil.h"
#include "host/ColorIndex.h"
#include "host/ColorSettings.h"
#include "host/DbSymbolTable.h"
#include "gfx/Gdi.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// Segments of a full circle when arcs are drawn as polylines.
constexpr int kCircleSegments = 72;

struct Camera
{
    AcGePoint3d target;
    AcGeVector3d xAxis, yAxis;
    double scale = 1.0;
    double cx = 0.0, cy = 0.0;

    POINT ToDevice(const AcGePoint3d& p) const
    {
        const AcGeVector3d v = p - target;
        return POINT{(LONG)std::lround(cx + scale * v.dotProduct(xAxis)),
                     (LONG)std::lround(cy - scale * v.dotProduct(yAxis))};
    }
};

AcGeVector3d Unit(AcGeVector3d v)
{
    const double len = v.length();
    return len > 0 ? AcGeVector3d(v.x / len, v.y / len, v.z / len) : v;
}

// Points of the arc from start through mid to end; the chord when the points are collinear.
std::vector<AcGePoint3d> ArcPoints(const AcGePoint3d& start, const AcGePoint3d& mid, const AcGePoint3d& end)
{
    const AcGeVector3d a = mid - start, b = end - start;
    const AcGeVector3d n = a.crossProduct(b);
    const double n2 = n.dotProduct(n);
    if (n2 < 1e-24) return {start, end};
    const AcGeVector3d offset =
        (b.crossProduct(n) * a.dotProduct(a) + n.crossProduct(a) * b.dotProduct(b)) * (1.0 / (2.0 * n2));
    const AcGePoint3d centre = start + offset;
    const double r = offset.length();
    const AcGeVector3d u = Unit(start - centre), w = Unit(n).crossProduct(u);
    auto angle = [&](const AcGePoint3d& p)
    {
        const double t = std::atan2((p - centre).dotProduct(w), (p - centre).dotProduct(u));
        return t < 0 ? t + 2 * std::numbers::pi : t;
    };
    const double sweep = angle(end);
    const int steps = std::max(2, (int)std::ceil(sweep / (2 * std::numbers::pi) * kCircleSegments));
    std::vector<AcGePoint3d> points;
    for (int i = 0; i <= steps; ++i)
    {
        const double t = sweep * i / steps;
        points.push_back(centre + u * (r * std::cos(t)) + w * (r * std::sin(t)));
    }
    return points;
}

std::vector<AcGePoint3d> CirclePoints(const AcGePoint3d& centre, double radius, AcGeVector3d normal)
{
    normal = Unit(normal);
    AcGeVector3d u = normal.crossProduct(AcGeVector3d(1, 0, 0));
    if (u.length() < 1e-6) u = normal.crossProduct(AcGeVector3d(0, 1, 0));
    u = Unit(u);
    const AcGeVector3d w = normal.crossProduct(u);
    std::vector<AcGePoint3d> points;
    for (int i = 0; i <= kCircleSegments; ++i)
    {
        const double t = 2 * std::numbers::pi * i / kCircleSegments;
        points.push_back(centre + u * (radius * std::cos(t)) + w * (radius * std::sin(t)));
    }
    return points;
}

// A lightweight polyline: a bulge b of a vertex bends the segment after it into an arc whose
// middle lies b half-chords off the chord, to the right for a positive bulge.
std::vector<AcGePoint3d> PlinePoints(const AcGiWorldGeometry::Primitive& p)
{
    std::vector<AcGePoint3d> points;
    for (size_t i = 0; i < p.points.size(); ++i)
    {
        if (i + 1 < p.points.size() && std::fabs(p.bulges[i]) > 1e-9)
        {
            const AcGePoint3d &a = p.points[i], &b = p.points[i + 1];
            const AcGeVector3d chord = b - a;
            const AcGeVector3d side = Unit(Unit(p.normal).crossProduct(chord));
            const AcGePoint3d mid = a + chord * 0.5 - side * (p.bulges[i] * chord.length() / 2);
            std::vector<AcGePoint3d> arc = ArcPoints(a, mid, b);
            points.insert(points.end(), arc.begin(), arc.end() - 1);
        }
        else
            points.push_back(p.points[i]);
    }
    return points;
}

// The colour index an entity's primitive is drawn in: its own, else the entity's, else the
// layer's; "by block" is 7.
int ResolveColor(int primitive, const AcDbEntity& entity)
{
    int index = primitive != 256 ? primitive : entity.colorIndex();
    if (index == 256)
    {
        index = 7;
        AcDbLayerTableRecord* layer = nullptr;
        if (acdbOpenObject(layer, entity.layerId(), AcDb::kForRead) == Acad::eOk)
        {
            index = layer->colorIndex();
            layer->close();
        }
    }
    if (index <= 0 || index > 255) index = 7;
    return index;
}

void DrawPoints(HDC dc, const Camera& camera, const std::vector<AcGePoint3d>& points)
{
    if (points.empty()) return;
    std::vector<POINT> device;
    device.reserve(points.size());
    for (const AcGePoint3d& p : points)
        device.push_back(camera.ToDevice(p));
    if (device.size() == 1) device.push_back(device[0]);
    ::Polyline(dc, device.data(), (int)device.size());
}
} // namespace

AcGsColor host::StandardPaletteColor(int index)
{
    const DWORD c = acedGetRGB(index);
    return AcGsColor{GetRValue(c), GetGValue(c), GetBValue(c), 255};
}

bool AcGsView::setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
                       double fieldWidth, double fieldHeight, Projection projection)
{
    if (projection != kParallel) return false;
    m_position = position;
    m_target = target;
    m_up = upVector;
    m_fieldWidth = fieldWidth;
    m_fieldHeight = fieldHeight;
    m_valid = false;
    return true;
}

bool AcGsView::add(AcGiDrawable* drawable, AcGsModel*)
{
    if (!drawable) return false;
    m_drawables.push_back(drawable);
    m_valid = false;
    return true;
}

bool AcGsView::erase(AcGiDrawable* drawable)
{
    auto it = std::find(m_drawables.begin(), m_drawables.end(), drawable);
    if (it == m_drawables.end()) return false;
    m_drawables.erase(it);
    m_valid = false;
    return true;
}

void AcGsView::eraseAll()
{
    m_drawables.clear();
    m_valid = false;
}

void AcGsView::getViewport(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const
{
    lowerLeft = AcGePoint2d(0, 0);
    upperRight = AcGePoint2d(1, 1);
}

void AcGsView::getSnapShot(Atil::Image* image, const AcGsDCPoint& offset)
{
    if (!image || !m_device) return;
    update();
    const int bytes = image->dataModel().bitsPerPixel() / 8;
    if (bytes != 3 && bytes != 4) return;
    HDC dc = m_device->surface();
    if (!dc) return;
    const Atil::Size size = image->size();
    std::unique_ptr<Atil::ImageContext> context(
        image->createContext(Atil::ImageContext::kWrite, size, Atil::Offset(0, 0)));
    const int w = std::min<int>(size.width, m_device->width() - offset.x);
    const int h = std::min<int>(size.height, m_device->height() - offset.y);
    for (int y = 0; y < h; ++y)
    {
        Atil::Data8* row = context->getRow(size.height - 1 - y);
        for (int x = 0; x < w; ++x)
        {
            const COLORREF c = ::GetPixel(dc, offset.x + x, offset.y + y);
            row[x * bytes] = GetBValue(c);
            row[x * bytes + 1] = GetGValue(c);
            row[x * bytes + 2] = GetRValue(c);
            if (bytes == 4) row[x * bytes + 3] = 255;
        }
    }
}

void AcGsView::update()
{
    if (m_valid || !m_device) return;
    m_valid = true;
    HDC dc = m_device->surface();
    if (!dc) return;
    const int w = m_device->width(), h = m_device->height();
    AcColorSettings colours{};
    acedGetCurrentColors(&colours);
    HBRUSH background = ::CreateSolidBrush(colours.dwGfxModelBkColor);
    RECT all{0, 0, w, h};
    ::FillRect(dc, &all, background);
    ::DeleteObject(background);

    Camera camera;
    camera.target = m_target;
    const AcGeVector3d toEye = Unit(m_position - m_target);
    camera.xAxis = Unit(m_up.crossProduct(toEye));
    camera.yAxis = toEye.crossProduct(camera.xAxis);
    const double fw = m_fieldWidth > 0 ? m_fieldWidth : 1.0, fh = m_fieldHeight > 0 ? m_fieldHeight : 1.0;
    camera.scale = std::min(w / fw, h / fh);
    camera.cx = w / 2.0;
    camera.cy = h / 2.0;

    for (AcGiDrawable* drawable : m_drawables)
    {
        auto* block = dynamic_cast<AcDbBlockTableRecord*>(drawable);
        AcDbBlockTableRecordIterator* it = nullptr;
        if (!block || block->newIterator(it) != Acad::eOk) continue;
        for (it->start(); !it->done(); it->step())
        {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
            AcGiWorldDraw wd;
            entity->worldDraw(&wd);
            for (const AcGiWorldGeometry::Primitive& p : wd.geometry().primitives())
            {
                const AcGsColor& c = m_device->paletteEntry(ResolveColor(p.color, *entity));
                HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(c.m_red, c.m_green, c.m_blue));
                HGDIOBJ old = ::SelectObject(dc, pen);
                switch (p.kind)
                {
                case AcGiWorldGeometry::Primitive::kPolyline:
                    DrawPoints(dc, camera, p.points);
                    break;
                case AcGiWorldGeometry::Primitive::kCircularArc:
                    DrawPoints(dc, camera, ArcPoints(p.points[0], p.points[1], p.points[2]));
                    break;
                case AcGiWorldGeometry::Primitive::kCircle:
                    DrawPoints(dc, camera, CirclePoints(p.points[0], p.radius, p.normal));
                    break;
                case AcGiWorldGeometry::Primitive::kPline:
                    DrawPoints(dc, camera, PlinePoints(p));
                    break;
                case AcGiWorldGeometry::Primitive::kText:
                    // The stand-in screen shows no text.
                    break;
                }
                ::SelectObject(dc, old);
                ::DeleteObject(pen);
            }
            entity->close();
        }
        delete it;
    }
    m_device->present();
}

AcGsDevice::AcGsDevice(HWND window) : m_window(window)
{
    for (int i = 0; i < 256; ++i)
        m_palette[i] = host::StandardPaletteColor(i);
    RECT client{};
    ::GetClientRect(window, &client);
    onSize(client.right, client.bottom);
}

AcGsDevice::~AcGsDevice()
{
    if (m_dc) ::DeleteDC(m_dc);
    if (m_bitmap) ::DeleteObject(m_bitmap);
    for (AcGsView* view : m_views)
        view->m_device = nullptr;
}

void AcGsDevice::onSize(int width, int height)
{
    m_width = std::clamp(width, 0, ui::kMaxSurfaceSide);
    m_height = std::clamp(height, 0, ui::kMaxSurfaceSide);
    if (m_dc) ::DeleteDC(m_dc);
    if (m_bitmap) ::DeleteObject(m_bitmap);
    m_dc = nullptr;
    m_bitmap = nullptr;
    invalidate();
}

HDC AcGsDevice::surface()
{
    if (m_dc) return m_dc;
    if (m_width <= 0 || m_height <= 0) return nullptr;
    m_bitmap = ::CreateBitmap(m_width, m_height, 1, 32, nullptr);
    if (!m_bitmap) return nullptr;
    m_dc = ::CreateCompatibleDC(nullptr);
    ::SelectObject(m_dc, m_bitmap);
    return m_dc;
}

void AcGsDevice::present()
{
    HDC window = ::GetDC(m_window);
    if (!window || !m_dc) return;
    ::BitBlt(window, 0, 0, m_width, m_height, m_dc, 0, 0, SRCCOPY);
    ::ReleaseDC(m_window, window);
}

bool AcGsDevice::add(AcGsView* view)
{
    if (!view || view->m_device) return false;
    view->m_device = this;
    view->m_valid = false;
    m_views.push_back(view);
    return true;
}

bool AcGsDevice::erase(AcGsView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end()) return false;
    (*it)->m_device = nullptr;
    m_views.erase(it);
    return true;
}

void AcGsDevice::setLogicalPalette(const AcGsColor* palette, int count)
{
    if (!palette) return;
    std::copy(palette, palette + std::clamp(count, 0, 256), m_palette);
    invalidate();
}

void AcGsDevice::invalidate()
{
    for (AcGsView* view : m_views)
        view->invalidate();
}

void AcGsDevice::update()
{
    for (AcGsView* view : m_views)
        view->update();
}

AcGsView* AcGsClassFactory::createView(const AcGsClientViewInfo*, bool)
{
    return new AcGsView;
}

void AcGsClassFactory::deleteView(AcGsView* view)
{
    if (view && view->device()) view->device()->erase(view);
    delete view;
}

AcGsClassFactory* AcGsManager::getGSClassFactory()
{
    static AcGsClassFactory factory;
    return &factory;
}

AcGsDevice* AcGsManager::createAutoCADDevice(HWND window)
{
    return ::IsWindow(window) ? new AcGsDevice(window) : nullptr;
}

AcGsModel* AcGsManager::createAutoCADModel()
{
    return new AcGsModel;
}

void AcGsManager::destroyAutoCADModel(AcGsModel* model)
{
    delete model;
}

void AcGsManager::destroyAutoCADDevice(AcGsDevice* device)
{
    delete device;
}

AcGsManager* acgsGetGsManager(AcGsView*)
{
    static AcGsManager manager;
    return &manager;
}
