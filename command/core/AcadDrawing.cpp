/*
 * Draws the model space of the working drawing into a GDI device context by way of the AutoCAD
 * graphics system. Initialisation sizes an off-screen area, opens the block table record, creates
 * window, device, view and model, and aims the camera at the drawing's extents. Each Draw then
 * turns the 2D context's mapping into a camera, takes a snapshot of the view and paints it as a
 * bitmap. Initialisation must come before drawing, and clearAll takes everything down again so
 * that it may be repeated. The derived class hides the document for the length of a draw.
 */
#include "command/core/AcadDrawing.h"
#include "command/core/BackgroundRender.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/Mapping2d3d.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcGs.h"
#include "host/AcTcImage.h"
#include "host/Aced.h"
#include "host/Atil.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ResBuf.h"
#include "ui/CWnd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
// Hue k of the 24 hues, 15k degrees: a channel is full for a third of the circle, rises and
// falls in four steps of 15 degrees, and is off for the rest.
unsigned char HueChannel(int step)
{
    static const unsigned char kLevel[5] = {0, 63, 127, 191, 255};
    // The callers pass k - 8 and k - 16, which may be negative, and % keeps the sign in C++;
    // adding 24 brings -8 to 16.
    step = ((step % 24) + 24) % 24;
    if (step <= 4 || step >= 20) return 255;
    if (step < 8) return kLevel[8 - step];
    if (step <= 16) return 0;
    return kLevel[step - 16];
}

// Every one of the 256 entries is assigned: 0 to 9 by hand, 10 to 249 from 24 hues of ten shades,
// and 250 to 255 as greys.
std::array<AcGsColor, 256> StandardColors()
{
    std::array<AcGsColor, 256> map{};
    auto set = [&](int i, int r, int g, int b) {
        map[i] = AcGsColor{(unsigned char)r, (unsigned char)g, (unsigned char)b, 255};
    };
    for (int i : {0, 7, 8, 9})
        set(i, 255, 255, 255);
    set(1, 255, 0, 0);
    set(2, 255, 255, 0);
    set(3, 0, 255, 0);
    set(4, 0, 255, 255);
    set(5, 0, 0, 255);
    set(6, 255, 0, 255);
    static const int kIntensity[5] = {255, 165, 127, 76, 38};
    for (int k = 0; k < 24; ++k)
    {
        // Shifts of 8 and 16 steps put the peak of green at 120 degrees and that of blue at 240.
        // Hue 0 thus comes out as 255, 0, 0.
        const int hue[3] = {HueChannel(k), HueChannel(k - 8), HueChannel(k - 16)};
        for (int j = 0; j < 10; ++j)
        {
            // Shades come in pairs of equal intensity: the even one is the pure hue, the odd one
            // has each channel moved halfway up to the intensity. For k = 0, entry 12 is 165, 0, 0
            // and entry 13 is 165, 82, 82.
            const int intensity = kIntensity[j / 2];
            int c[3];
            for (int ch = 0; ch < 3; ++ch)
            {
                const int dark = (int)std::lround(hue[ch] * intensity / 255.0);
                c[ch] = j % 2 ? dark + (intensity - dark) / 2 : dark;
            }
            set(10 + 10 * k + j, c[0], c[1], c[2]);
        }
    }
    static const int kGrey[6] = {84, 118, 152, 186, 220, 255};
    for (int i = 0; i < 6; ++i)
        set(250 + i, kGrey[i], kGrey[i], kGrey[i]);
    return map;
}

// The working drawing's active viewport: its size, its centre (VIEWCTR when asked, else its
// target), view direction and twist; false without a working drawing or viewport.
bool AktivniViewport(bool centarIzVIEWCTR, double& visina, double& sirina, AcGePoint3d& centar,
                     AcGeVector3d& pravac, double& uvrtanje)
{
    // Brings the viewport table records up to date with the viewports on screen, since the *Active
    // record read below may otherwise hold an older view.
    acedVports2VportTableRecords();
    AcDbDatabase* db =
        acdbHostApplicationServices() ? acdbHostApplicationServices()->workingDatabase() : nullptr;
    if (!db) return false;
    AcDbViewportTable* table = nullptr;
    if (db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbViewportTableRecord* record = nullptr;
    const Acad::ErrorStatus es = table->getAt(L"*Active", record, AcDb::kForRead);
    // Closed before the result is tested, so the table does not stay open when the record is
    // missing.
    table->close();
    if (es != Acad::eOk) return false;
    // The outputs are written only from here on, so after a false return the caller still has the
    // defaults it set.
    visina = record->height();
    sirina = record->width();
    centar = record->target();
    pravac = record->viewDirection();
    uvrtanje = record->viewTwist();
    record->close();
    resbuf rb{};
    if (centarIzVIEWCTR && acedGetVar(L"VIEWCTR", &rb) == RTNORM && rb.restype == RT3DPOINT)
        centar = AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
    return true;
}

// A vector of zero length comes back unchanged, which avoids dividing by zero.
AcGeVector3d Jedinicni(AcGeVector3d v)
{
    const double d = v.length();
    return d > 0 ? v * (1.0 / d) : v;
}
} // namespace

AcGsColor CAcadDrawing::s_stdColorMap[256];

namespace
{
// Fills the exported palette before anything can draw with it.
struct SPunjenjePalete
{
    // Objects of one source file are initialised in the order of their definitions, so the palette
    // defined above already exists when this constructor fills it.
    SPunjenjePalete()
    {
        const std::array<AcGsColor, 256> map = StandardColors();
        std::copy(map.begin(), map.end(), CAcadDrawing::s_stdColorMap);
    }
} gPunjenjePalete;
} // namespace

CAcadDrawing::CAcadDrawing(CWnd* ctrl)
{
    Initialize(ctrl);
}

CAcadDrawing::~CAcadDrawing()
{
    clearAll();
}

void CAcadDrawing::Initialize(CWnd* ctrl)
{
    S4_ASSERT(!m_pView);
    CRect client;
    ctrl->GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    // The off-screen area is three times the control in each direction, and m_rect is its middle
    // cell. A control of 200 x 100 gives a size of 600 x 300 and a rectangle from (200, 100) to
    // (400, 200).
    m_size = CSize(3 * w, 3 * h);
    m_rect = CRect(w, h, 2 * w, 2 * h);
    CBackgroundRender::PaintWaitingNotice(ctrl, false);
    _Initialize(m_size, m_rect, ctrl->GetParent());
}

void CAcadDrawing::_Initialize(CSize size, CRect rect, CWnd* parent)
{
    S4_ASSERT(!m_pView);
    m_size = size;
    m_rect = rect;
    InitDrawingControl(CRect(0, 0, size.cx, size.cy), parent, nullptr, ACDB_MODEL_SPACE);
}

// Returns 0 on success, 17 without a database, or the host's error status. A null db stands for
// the working database.
int CAcadDrawing::InitDrawingControl(CRect rect, CWnd* parent, AcDbDatabase* db, wchar_t const* space)
{
    if (!db && acdbHostApplicationServices()) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return 17;
    AcDbBlockTable* table = nullptr;
    Acad::ErrorStatus es = db->getBlockTable(table, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    AcDbBlockTableRecord* record = nullptr;
    es = table->getAt(space, record, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return es;

    // Comes after the block record has been opened, so a failure up to this point leaves no
    // window, device or view behind.
    init(true, rect, parent);

    const AcGePoint3d low = db->extmin(), high = db->extmax();
    double visina = 1, sirina = 1, uvrtanje = 0;
    AcGePoint3d centarViewporta;
    AcGeVector3d d(0, 0, 1);
    // The result is not needed: on failure the defaults stand, a view straight down Z without
    // twist.
    AktivniViewport(false, visina, sirina, centarViewporta, d, uvrtanje);
    d = Jedinicni(d);
    // Builds the camera's frame: p is perpendicular to the view direction and turned by the twist,
    // and u completes it. With d = (0, 0, 1) and p = (1, 0, 0), u is (0, 1, 0).
    AcGeVector3d p = Jedinicni(d.perpVector());
    p = Jedinicni(p.rotateBy(uvrtanje, -d));
    const AcGeVector3d u = d.crossProduct(p);
    const AcGePoint3d c(0.5 * (low.x + high.x), 0.5 * (low.y + high.y), 0.5 * (low.z + high.z));

    // The extents box in the camera's frame at c: its width along p, its height along u.
    double minP = 0, maxP = 0, minU = 0, maxU = 0;
    // The three bits of i choose low or high for x, y and z, so i = 5 is the corner with high x,
    // low y and high z. The ranges may start at 0 because c, the centre of the box, projects to 0.
    for (int i = 0; i < 8; ++i)
    {
        const AcGePoint3d corner(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
        const double x = (corner - c).dotProduct(p), y = (corner - c).dotProduct(u);
        minP = std::min(minP, x), maxP = std::max(maxP, x);
        minU = std::min(minU, y), maxU = std::max(maxU, y);
    }
    // In a parallel projection the distance of the eye does not change the scale, so one unit
    // along d is enough; the field width and height decide what is seen.
    m_pView->setView(c + d, c, u, std::fabs(maxP - minP), std::fabs(maxU - minU), AcGsView::kParallel);
    m_pView->add(record, m_pModel);
    record->close();
    return 0;
}

// Creates the graphics objects on the first call only; a later call finds window and manager in
// place and just resets the camera.
void CAcadDrawing::init(bool createModel, CRect rect, CWnd* parent)
{
    if (!m_pWndTemp)
    {
        // The device needs a window handle, and this 1 x 1 child, created without WS_VISIBLE,
        // supplies it.
        m_pWndTemp = new CWnd;
        const bool bUspeo =
            m_pWndTemp->Create(nullptr, L"Preview", WS_CHILD, CRect(0, 0, 1, 1), parent, 1232);
        S4_ASSERT(bUspeo);
    }
    if (!m_pManager)
    {
        m_pManager = acgsGetGsManager(nullptr);
        m_pFactory = m_pManager->getGSClassFactory();
        m_pDevice = m_pManager->createAutoCADDevice(m_pWndTemp->m_hWnd);
        m_pDevice->onSize(rect.Width(), rect.Height());
        m_pView = m_pFactory->createView(nullptr, false);
        if (createModel)
        {
            m_pModel = m_pManager->createAutoCADModel();
            // Records that the model belongs to this object. erasePreview and clearAll destroy a
            // model only when this flag is set.
            m_bModelCreated = true;
        }
        m_pDevice->add(m_pView);
    }
    double visina = 1, sirina = 1, uvrtanje = 0;
    AcGePoint3d centar;
    AcGeVector3d pravac(0, 0, 1);
    AktivniViewport(true, visina, sirina, centar, pravac, uvrtanje);
    // A provisional camera with a field of 1 x 1; InitDrawingControl replaces it right after this
    // call with one fitted to the extents.
    m_pView->setView(centar + pravac, centar, AcGeVector3d(0, 1, 0), 1.0, 1.0, AcGsView::kParallel);
}

void CAcadDrawing::Draw(CCmndGfxContext* gc)
{
    // A simulated draw ends here, before the costly snapshot.
    if (!gc || gc->IsSimulateDraw()) return;
    // Composes the mapping from which _Draw takes its camera: the context's inverse transform,
    // then the conversion from 3D to 2D, and the whole inverted.
    CTransform t = gc->GetMapping2d3d().GetInvTransform();
    t.DodajTransform(CTransform::GetConvert3dTo2d());
    t.InvertujTransformaciju();
    CMapping2d3d mapping;
    mapping.SetTransform(t);
    CMappingWorldDevice worldDevice;
    gc->GetMappingWorldDevice(worldDevice);
    CDC* dc = gc->GetSafeDC();
    _Draw(dc, mapping, worldDevice, gc->GetVisibleWorldWindowWithMargins());
    // _Draw has several early exits, but they all come back here, so the device context is
    // released in each of those cases.
    gc->ReleaseSafeDC();
}

void CAcadDrawing::_Draw(CDC* dc, CMapping2d3d const& mapping, CMappingWorldDevice const&,
                         CGabarit2d const& window)
{
    S4_ASSERT(m_pView);
    S4_ASSERT(m_pWndTemp);
    // The camera looks at the centre of the visible window. Its direction and up vector come from
    // the mapped Z and X axes, normalised because the mapping may scale; for an identity mapping,
    // Z x X gives Y as up.
    const CTacka target = mapping.ToGlobal(window.GetCentar());
    CVektor d = CVektor::zVektor, x = CVektor::xVektor;
    d.Transformisi(mapping.GetTransform());
    d.Normalizuj(CToler::gDefltTol);
    x.Transformisi(mapping.GetTransform());
    x.Normalizuj(CToler::gDefltTol);
    const AcGeVector3d up = d.GetAcGeVector().crossProduct(x.GetAcGeVector());
    m_pView->setView(target.GetAcGePoint() + d.GetAcGeVector(), target.GetAcGePoint(), up, window.GetDeltaX(),
                     window.GetDeltaY(), AcGsView::kParallel);
    // The view is redrawn with the new camera before the snapshot is taken, which would otherwise
    // show the previous one.
    m_pView->invalidate();
    m_pView->update();
    AcGePoint2d lowerLeft, upperRight;
    m_pView->getViewport(lowerLeft, upperRight);

    // 24 bits are a depth like the others; the row buffer takes the image's bytes per pixel.
    const int bits = dc ? dc->GetDeviceCaps(BITSPIXEL) : 0;
    // A null dc gives 0 bits and leaves here, so the later use of dc->m_hDC is reached only with a
    // device context.
    if (bits != 1 && bits != 8 && bits != 16 && bits != 24 && bits != 32 && bits != 64) return;
    const Atil::RgbModel model(bits);
    Atil::Image image(Atil::Size(m_size.cx, m_size.cy), &model, Atil::ImagePixel(0));
    m_pView->getSnapShot(&image,
                         AcGsDCPoint{(long)(lowerLeft.x * m_size.cx), (long)(lowerLeft.y * m_size.cy)});

    const int width = image.size().width, height = image.size().height;
    const int rowBytes = model.rowBytes(width);
    // Bitmap rows are padded to two bytes.
    const int stride = (rowBytes + 1) / 2 * 2;
    // With 24 bits and a width of 5, a row has 15 bytes and takes up 16 in the buffer; the spare
    // byte stays 0.
    std::vector<unsigned char> buffer((size_t)stride * height);
    std::unique_ptr<Atil::ImageContext> context(
        image.createContext(Atil::ImageContext::kRead, image.size(), Atil::Offset(0, 0)));
    // Turns the row order over: the last row of the image becomes the first of the bitmap, which
    // CreateBitmap takes as the top one.
    for (int row = 0; row < height; ++row)
        std::copy_n(context->getRow(height - 1 - row), rowBytes, buffer.data() + (size_t)row * stride);
    HBITMAP bitmap = ::CreateBitmap(width, height, 1, bits, buffer.data());
    if (!bitmap) return;
    AcTcImage picture;
    if (picture.Load(bitmap)) picture.Render(dc->m_hDC, POINT{0, 0}, SIZE{width, height}, true, false);
    ::DeleteObject(bitmap);
}

// Empties the preview but keeps the window, device and view for further use, unlike clearAll. The
// view is erased before the model goes, so that it no longer shows content of a destroyed model.
void CAcadDrawing::erasePreview()
{
    if (m_pView) m_pView->eraseAll();
    if (m_pManager && m_pModel)
    {
        if (m_bModelCreated) m_pManager->destroyAutoCADModel(m_pModel);
        m_pModel = nullptr;
        m_bModelCreated = false;
    }
}

// Drops the previous model first, destroying it if it was created here. The new one remains the
// caller's: with the flag off, this class never destroys it.
void CAcadDrawing::setModel(AcGsModel* model)
{
    erasePreview();
    m_pModel = model;
    m_bModelCreated = false;
}

// Takes things down in dependency order: the view leaves the device and is deleted, then the
// model, the device and last the window whose handle the device was created with. Each step tests
// its pointers, so a partly built object is handled as well.
void CAcadDrawing::clearAll()
{
    if (m_pView) m_pView->eraseAll();
    if (m_pDevice && m_pView) m_pDevice->erase(m_pView);
    if (m_pFactory && m_pView) m_pFactory->deleteView(m_pView);
    if (m_pManager && m_pModel && m_bModelCreated) m_pManager->destroyAutoCADModel(m_pModel);
    if (m_pManager && m_pDevice) m_pManager->destroyAutoCADDevice(m_pDevice);
    if (m_pWndTemp)
    {
        m_pWndTemp->DestroyWindow();
        delete m_pWndTemp;
    }
    // With the pointers cleared, a second call does nothing, and Initialize can run again because
    // its assertion requires a null view.
    m_pManager = nullptr;
    m_pFactory = nullptr;
    m_pDevice = nullptr;
    m_pView = nullptr;
    m_pModel = nullptr;
    m_bModelCreated = false;
    m_pWndTemp = nullptr;
}

// The object comes from new, and the caller has to delete it.
CAcadNonS4Drawing* CAcadNonS4Drawing::Create(CWnd* ctrl)
{
    return new CAcadNonS4Drawing(ctrl);
}

void CAcadNonS4Drawing::Draw(CCmndGfxContext* gc)
{
    // The earlier value is kept and put back at the end; both visibility changes and the draw
    // between them run with the setting on.
    const bool paucina = GetPaucina();
    SetPaucina(true);
    // Each call has its own manager and closes the document before returning, so the document is
    // not held open for writing while the base class draws. Without a document nothing is changed.
    auto vidljivost = [](int vidljiv)
    {
        CBaseManager manager(nullptr, etlLevel1);
        if (CDokument* doc = CDokument::getW(manager))
        {
            doc->SetVidljiv(vidljiv);
            manager.closeobj(doc);
        }
    };
    vidljivost(0);
    CAcadDrawing::Draw(gc);
    vidljivost(1);
    SetPaucina(paucina);
}
