// The host's graphics system, as a small software renderer: a device draws into a picture of
// its own size and shows it on its window, a view shows the drawables added to it through a parallel camera,
// and a drawable is a block of a drawing whose entities draw themselves (host entities and the recorded world
// drawing of custom entities) in the colours of the device's 256-entry palette.
#pragma once

#include "host/AcDb.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "gfx/Gdi.h"
#include "ui/WindowProc.h"

#include <vector>

class AcDbObject;
class AcGsDevice;
class AcGsModel;
class AcGsView;
namespace Atil
{
class Image;
}

// The stand-in's drawables are the drawing's objects; a block record draws its entities.
using AcGiDrawable = AcDbObject;

// A palette entry: red, green, blue and a filler.
struct AcGsColor
{
    unsigned char m_red;
    unsigned char m_green;
    unsigned char m_blue;
    unsigned char m_filler;
};

struct AcGsDCPoint
{
    long x = 0;
    long y = 0;
};

class AcGsClientViewInfo;

class AcGsModel
{
};

class AcGsView
{
public:
    enum Projection
    {
        kParallel = 0,
        kPerspective = 1,
    };

    // Only the parallel projection is drawn; a perspective camera is refused.
    bool setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
                 double fieldWidth, double fieldHeight, Projection projection = kParallel);
    bool add(AcGiDrawable* drawable, AcGsModel* model);
    bool erase(AcGiDrawable* drawable);
    void eraseAll();
    void invalidate() { m_valid = false; }
    // Draws the drawables on the device's surface when the view is invalid.
    void update();
    // The viewport in normalised device coordinates: the whole device.
    void getViewport(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const;
    // Copies the device's pixels from the offset into the image, as far as both reach.
    void getSnapShot(Atil::Image* image, const AcGsDCPoint& offset);

    AcGsDevice* device() const { return m_device; }
    size_t drawableCount() const { return m_drawables.size(); }

private:
    friend class AcGsDevice;
    AcGsDevice* m_device = nullptr;
    std::vector<AcGiDrawable*> m_drawables;
    AcGePoint3d m_position{0, 0, 1};
    AcGePoint3d m_target;
    AcGeVector3d m_up{0, 1, 0};
    double m_fieldWidth = 1.0;
    double m_fieldHeight = 1.0;
    bool m_valid = false;
};

class AcGsDevice
{
public:
    explicit AcGsDevice(HWND window);
    ~AcGsDevice();
    AcGsDevice(const AcGsDevice&) = delete;
    AcGsDevice& operator=(const AcGsDevice&) = delete;

    void onSize(int width, int height);
    bool add(AcGsView* view);
    bool erase(AcGsView* view);
    // Takes up to 256 entries; the rest keep the standard colours.
    void setLogicalPalette(const AcGsColor* palette, int count);
    void invalidate();
    void update();

    HWND window() const { return m_window; }
    // The device's own picture, of its size; shown on its window by present.
    HDC surface();
    void present();
    int width() const { return m_width; }
    int height() const { return m_height; }
    const AcGsColor& paletteEntry(int index) const { return m_palette[index & 255]; }

private:
    HWND m_window;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::vector<AcGsView*> m_views;
    AcGsColor m_palette[256];
};

class AcGsClassFactory
{
public:
    AcGsView* createView(const AcGsClientViewInfo* info = nullptr, bool layerVisibilityPerView = false);
    void deleteView(AcGsView* view);
};

class AcGsManager
{
public:
    AcGsClassFactory* getGSClassFactory();
    // Null for a window that is not live.
    AcGsDevice* createAutoCADDevice(HWND window);
    AcGsModel* createAutoCADModel();
    void destroyAutoCADModel(AcGsModel* model);
    void destroyAutoCADDevice(AcGsDevice* device);
};

// The process's graphics manager.
AcGsManager* acgsGetGsManager(AcGsView* view = nullptr);

namespace host
{
// The standard screen colour of a colour index as a palette entry.
AcGsColor StandardPaletteColor(int index);
} // namespace host
