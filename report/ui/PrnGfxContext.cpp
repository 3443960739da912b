/*
 * Prepares a drawing surface the size of the paper and ties it to a printer or reference device.
 * The device rectangle must exist before the graphics context, which is initialised for drawing
 * last.
 */
#include "report/ui/PrnGfxContext.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GraphicDevice.h"
#include "gfxcontext/ReferenceDC.h"
#include "settings/ReportSettings.h"

namespace
{
constexpr double kMetaraPoInchu = 0.0254;
}

CPrnGfxContext::CPrnGfxContext(const CReportSettings& settings, CDC* pDC)
{
    if (!pDC) pDC = m_pReferenceDC = new CReferenceDC;
    const double sirina = settings.GetPaperWidth();
    const double visina = settings.GetPaperHeight();
    const CGabarit2d gabarit(CTacka2d(0, 0), CTacka2d(sirina, visina));

    const HDC atributi = pDC->m_hAttribDC;
    // At 600 dpi a width of 0.21 m gives 4960 pixels, truncated; a physical offset of 100 then
    // moves the edges to -100 and 4860.
    CRect pravougaonik(0, 0, (int)(::GetDeviceCaps(atributi, LOGPIXELSX) * sirina / kMetaraPoInchu),
                       (int)(::GetDeviceCaps(atributi, LOGPIXELSY) * visina / kMetaraPoInchu));
    pravougaonik.OffsetRect(-::GetDeviceCaps(atributi, PHYSICALOFFSETX),
                            -::GetDeviceCaps(atributi, PHYSICALOFFSETY));

    m_pGfxContext = new CGfxContext(gabarit, CGfxContext::Printer, CGraphicDevice(pravougaonik), 0);
    m_pGfxContext->SetBackgroundColor(0xFFFFFF);
    m_pGfxContext->SetWorldWindow(gabarit);

    CDC ekran;
    ekran.CreateCompatibleDC(nullptr);
    // Screen to device resolution: 96 against 600 dpi gives 0.16.
    const double odnos =
        (double)::GetDeviceCaps(ekran.m_hAttribDC, LOGPIXELSY) / ::GetDeviceCaps(atributi, LOGPIXELSY);
    ekran.DeleteDC();

    m_pGfxContext->Invalidate(1);
    m_pGfxContext->InitializeVirtualScreenDC(pDC, odnos, pravougaonik);
}

CPrnGfxContext::~CPrnGfxContext()
{
    m_pGfxContext->DeinitializeDC();
    delete m_pGfxContext;
    // Null when the caller gave the device context, which is then left alone.
    delete m_pReferenceDC;
}
