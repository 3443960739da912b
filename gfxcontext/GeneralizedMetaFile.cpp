/*
 * Plays a recorded drawing and its texts together in the view they were stored with, and files all
 * three. Play drops a picture that misses the output, _DrawOnePassDirect finds the part of the
 * world behind the tile and sets up a context, and __GenericDraw plays the graphics and then the
 * texts. Both depend on the content flags, which the setters leave alone, so CalcContentFlags has
 * to run after new content is set. The constructors create the three parts, and a copy owns parts
 * of its own.
 */
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GraphicDevice.h"
#include "gfxcontext/LandscapeTransform.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "gfxcontext/RMFViewInfo.h"
#include "gfxcontext/ReferenceDC.h"
#include "coresvc/Assert.h"
#include "ui/CWnd.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
CRect Normalised(CRect r)
{
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

bool Intersect(CRect const& a, CRect const& b)
{
    // The comparison is strict: rectangles that merely touch, one ending at 100 where the other
    // starts, do not overlap, and neither does an empty one.
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// The world length of one device unit of the context.
double WorldPerDevice(CGfxContext const* pGC)
{
    return std::abs(pGC->ToWorld(1L, 1));
}
} // namespace

const CSize CGeneralizedMetaFile::s_szMaxOutput(1024, 1024);

int CGmfVarArg::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    const int32_t version = Verzija;
    return filer.write(&version, sizeof version, 1) == AFiler::rOk && m_TextVarArg.ToFiler(filer);
}

int CGmfVarArg::ToFiler2005(AFiler& filer) const
{
    const int32_t version = Verzija;
    return filer.write(&version, sizeof version, 1) == AFiler::rOk && m_TextVarArg.ToFiler2005(filer);
}

int CGmfVarArg::FromFiler(AFiler& filer)
{
    int32_t version = 0;
    if (filer.ReadNumber(version) != AFiler::rOk) return 0;
    if (version != Verzija)
    {
        S4_OBJECT_VERSION_ERROR(version);
        return 0;
    }
    return m_TextVarArg.FromFiler(filer);
}

CGeneralizedMetaFile::CGeneralizedMetaFile()
    : m_pGraphics(new CEnhMetaFile), m_pTexts(new CTextMetaFile), m_pView(new CRMFViewInfo)
{
}

CGeneralizedMetaFile::CGeneralizedMetaFile(CEnhMetaFile const& graphics)
    : m_pGraphics(new CEnhMetaFile(graphics)), m_pTexts(new CTextMetaFile), m_pView(new CRMFViewInfo)
{
}

CGeneralizedMetaFile::CGeneralizedMetaFile(CGeneralizedMetaFile const& other)
    : CFilerUser(), m_pGraphics(new CEnhMetaFile(*other.m_pGraphics)),
      m_pTexts(new CTextMetaFile(*other.m_pTexts)), m_pView(new CRMFViewInfo(*other.m_pView)),
      m_bRender(other.m_bRender), m_bHasGDI(other.m_bHasGDI), m_bHasText(other.m_bHasText),
      m_bFourth(other.m_bFourth)
{
}

CGeneralizedMetaFile& CGeneralizedMetaFile::operator=(CGeneralizedMetaFile const& other)
{
    // The parts are assigned in place, so the pointers made by the constructor stay valid for as
    // long as the object exists.
    if (this == &other) return *this;
    *m_pGraphics = *other.m_pGraphics;
    *m_pTexts = *other.m_pTexts;
    *m_pView = *other.m_pView;
    m_bRender = other.m_bRender;
    m_bHasGDI = other.m_bHasGDI;
    m_bHasText = other.m_bHasText;
    m_bFourth = other.m_bFourth;
    return *this;
}

CGeneralizedMetaFile::~CGeneralizedMetaFile()
{
    delete m_pView;
    delete m_pTexts;
    delete m_pGraphics;
}

void CGeneralizedMetaFile::SetTextMetaFile(CTextMetaFile const& texts)
{
    *m_pTexts = texts;
}

void CGeneralizedMetaFile::SetViewInfo(CRMFViewInfo const& view)
{
    *m_pView = view;
}

void CGeneralizedMetaFile::CalcContentFlags()
{
    m_bRender = 0;
    m_bHasGDI = m_pGraphics->HasContent();
    m_bHasText = m_pTexts->HasContent();
    m_bFourth = 0;
}

void CGeneralizedMetaFile::Play(CDC* pDC, CRect const& rcPicture, CRect const& rcTarget,
                                CRect const& rcOutput, CGmfVarArg const& varargs, HWND hWnd, EDraw eDraw,
                                double dScale, int bLandscape) const
{
    const CRect tile = Normalised(rcPicture);
    // rcOutput decides whether anything is shown and is not passed on. An empty rcTarget would
    // leave no size to map the world window onto.
    if (!Intersect(tile, Normalised(rcOutput)) || rcTarget.IsRectEmpty()) return;
    _DrawOnePassDirect(pDC, rcTarget, tile, rcPicture, varargs, hWnd, eDraw, dScale, bLandscape);
}

void CGeneralizedMetaFile::_DrawOnePassDirect(CDC* pDC, CRect const& rcTarget, CRect const& rcTile,
                                              CRect const& rcPicture, CGmfVarArg const& varargs, HWND hWnd,
                                              EDraw eDraw, double dScale, int bLandscape) const
{
    CRect screen = rcTarget;
    if (bLandscape)
    {
        // Swaps width and height and hangs the result from the lower left corner of rcTarget. For
        // (0, 0, 200, 100), hw is 100 and hh 50; the offset gives (-50, 150, 150, 250) with centre
        // (50, 200), and the swap about it (0, 100, 100, 300).
        const long hw = (screen.left + screen.right) / 2 - screen.left;
        const long hh = screen.bottom - (screen.top + screen.bottom) / 2;
        screen.OffsetRect(hh - hw, hw + hh);
        const CPoint c((screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2);
        const long w = screen.Width(), h = screen.Height();
        screen = CRect(c.x - h / 2, c.y - w / 2, c.x - h / 2 + h, c.y - w / 2 + w);
    }

    // A stored view whose window cannot be mapped, or whose tile has no size in the world,
    // shows nothing.
    CMappingWorldDevice mapping;
    if (!mapping.Initialize(m_pView->GetWorldWindow(), rcTarget, 0, CPoint(0, 0))) return;
    // The mapping uses the unturned rcTarget, so a tile covering part of the target gets the
    // matching part of the world window.
    const CGabarit2d window(mapping.ToWorld(rcTile.TopLeft()), mapping.ToWorld(rcTile.BottomRight()));
    const CVektor2d size = window.GetVektor();
    if (!std::isfinite(size.GetX()) || !std::isfinite(size.GetY()) ||
        std::fabs(size.GetX()) <= CMappingWorldDevice::GetZoomToler() ||
        std::fabs(size.GetY()) <= CMappingWorldDevice::GetZoomToler())
        return;

    // Declared before device, so the CWnd object outlives the device built from it.
    std::unique_ptr<CWnd> temporary;
    std::unique_ptr<CGraphicDevice> device;
    if (hWnd)
    {
        // A child of hWnd without WS_VISIBLE, so it does not appear; the device is built on it.
        temporary = std::make_unique<CWnd>();
        const BOOL bUspeo =
            temporary->CreateEx(0, L"STATIC", L"Preview", WS_CHILD, rcTile, CWnd::FromHandle(hWnd), 1234);
        S4_ASSERT(bUspeo);
        if (!temporary->m_hWnd) gfnAssertFailed("m_pTempWnd->GetSafeHwnd()", __FILE__, __LINE__);
        device = std::make_unique<CGraphicDevice>(temporary.get());
    }
    else
        device = std::make_unique<CGraphicDevice>(rcTile);
    {
        // The enclosing block ends the context before the temporary window is destroyed below.
        CGfxContext gc(window, CGfxContext::Printer, *device, 0);
        m_pView->WriteInfo(&gc);
        if (eDraw == DrawNothing) gc.SetSkipEraseBgnd(1);
        const int bFullDraw = gc.InitializeVirtualScreenDC(pDC, m_pView->GetScale(), screen);
        S4_ASSERT(bFullDraw);
        __GenericDraw(&gc, eDraw, bLandscape, dScale, screen, rcPicture, varargs);
        gc.DeinitializeDC();
    }
    if (temporary) temporary->DestroyWindow();
}

void CGeneralizedMetaFile::__GenericDraw(CGfxContext* pGC, EDraw eDraw, int bLandscape, double dScale,
                                         CRect const& rcOut, CRect const&, CGmfVarArg const& varargs) const
{
    // Other modes stop here, after the context has been set up.
    if (eDraw != DrawContent) return;
    // Without a positive dScale the scale is the inverse of this length: 0.0005 world units per
    // device unit give 2000.
    const double perDevice = WorldPerDevice(pGC);
    // Texts and graphics share one fallback scale: the playing context's own.
    const double s = dScale > 0 ? dScale : (perDevice > 0 ? 1.0 / perDevice : 0.0);
    if (m_bHasGDI)
    {
        // This object lives just for the graphics block; the texts get bLandscape passed on
        // instead.
        CLandscapeTransform landscape(pGC, bLandscape);
        CDC* pDC = pGC->GetSafeDC();
        CEMFFilterPenWidth pens(*m_pGraphics, pDC, rcOut, s, nullptr);
        m_pGraphics->PlayWithFilter(pDC, rcOut, pens);
        pGC->ReleaseSafeDC();
    }
    if (m_bHasText)
    {
        // This is 1 with the fallback scale; a dScale of 4000 at 0.0005 world units per device
        // unit makes it 2.
        const double a = s * perDevice;
        CDC* pDC = pGC->GetSafeDC();
        const double b = CReferenceDC().GetDeviceResolutionRatio(pDC) * m_pView->GetScale();
        pGC->ReleaseSafeDC();
        m_pTexts->Play(pGC, varargs.GetTextVarArg(), a, b, bLandscape);
    }
}

int CGeneralizedMetaFile::ToFiler(AFiler& filer) const
{
    return Write(filer, GetSaveTo2005Format() != 0);
}

int CGeneralizedMetaFile::ToFiler2005(AFiler& filer) const
{
    return Write(filer, true);
}

int CGeneralizedMetaFile::Write(AFiler& filer, bool form2005) const
{
    // FromFiler reads these back as three single numbers, so their order and 32-bit width are part
    // of the format; m_bRender and m_bFourth are not stored.
    const int32_t fields[3] = {Verzija, m_bHasGDI, m_bHasText};
    if (filer.write(fields, sizeof fields, 1) != AFiler::rOk) return 0;
    if (form2005)
        return m_pGraphics->ToFiler2005(filer) && m_pTexts->ToFiler2005(filer) && m_pView->ToFiler2005(filer);
    return m_pGraphics->ToFiler(filer) && m_pTexts->ToFiler(filer) && m_pView->ToFiler(filer);
}

int CGeneralizedMetaFile::FromFiler(AFiler& filer)
{
    int32_t version = 0, gdi = 0, text = 0;
    if (filer.ReadNumber(version) != AFiler::rOk) return 0;
    if (version != Verzija)
    {
        S4_OBJECT_VERSION_ERROR(version);
        return 0;
    }
    if (filer.ReadNumber(gdi) != AFiler::rOk || filer.ReadNumber(text) != AFiler::rOk) return 0;
    // Everything is read into local objects first, so a failure halfway leaves this metafile and
    // its flags as they were. The flags come from the record and are not worked out again.
    CEnhMetaFile graphics;
    CTextMetaFile texts;
    CRMFViewInfo view;
    if (!graphics.FromFiler(filer) || !texts.FromFiler(filer) || !view.FromFiler(filer)) return 0;
    *m_pGraphics = graphics;
    *m_pTexts = texts;
    *m_pView = view;
    m_bHasGDI = gdi;
    m_bHasText = text;
    return 1;
}
