#include "host/AcGs.h"
#include "host/AcDbEntity.h"
#include "host/AcGiPaths.h"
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
        host::ForEachPrimitive(
            dynamic_cast<AcDbBlockTableRecord*>(drawable),
            [&](const AcDbEntity& entity, const AcGiWorldGeometry::Primitive& p)
            {
                const AcGsColor& c = m_device->paletteEntry(host::ResolveColor(p.color, entity));
                HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(c.m_red, c.m_green, c.m_blue));
                HGDIOBJ old = ::SelectObject(dc, pen);
                switch (p.kind)
                {
                case AcGiWorldGeometry::Primitive::kPolyline:
                    DrawPoints(dc, camera, p.points);
                    break;
                case AcGiWorldGeometry::Primitive::kPolygon:
                {
                    std::vector<AcGePoint3d> outline = p.points;
                    if (!outline.empty()) outline.push_back(outline.front());
                    DrawPoints(dc, camera, outline);
                    break;
                }
                case AcGiWorldGeometry::Primitive::kCircularArc:
                    DrawPoints(dc, camera, host::ArcPoints(p.points[0], p.points[1], p.points[2]));
                    break;
                case AcGiWorldGeometry::Primitive::kCircle:
                    DrawPoints(dc, camera, host::CirclePoints(p.points[0], p.radius, p.normal));
                    break;
                case AcGiWorldGeometry::Primitive::kPline:
                    DrawPoints(dc, camera, host::PlinePoints(p));
                    break;
                case AcGiWorldGeometry::Primitive::kText:
                    // The stand-in screen shows no text.
                    break;
                }
                ::SelectObject(dc, old);
                ::DeleteObject(pen);
            });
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
