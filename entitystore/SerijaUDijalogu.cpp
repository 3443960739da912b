#include "entitystore/Serija.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"
#include "host/ColorIndex.h"

void ASerija::CrtajLinijuUDijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeSerije& podaci) const
{
    if (!gc) return;
    pgLinija pero;
    if (podaci.m_crBoja != CPodaciZaDCCrtanjeSerije::kBezBoje)
        pero.m_crBoja = podaci.m_crBoja;
    else
        pero.m_crBoja = acedGetRGB(GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja()
                                                           : gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    CPoliLinija2d linija;
    m_linija.GetPoli3d().GetProjektovanuPoli2d(linija, CToler::gDefltTol);
    gc->SelectPen(pero);
    gc->Polyline(linija, CGfxContext::Plain);
}
