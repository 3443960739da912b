#include "entitystore/Serija.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DrawPrimitives.h"
#include "host/ColorIndex.h"

void ASerija::CrtajUDijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeSerije& podaci) const
{
    if (!gc) return;
    pgLinija pero;
    if (podaci.m_crBoja != CPodaciZaDCCrtanjeSerije::kBezBoje)
        pero.m_crBoja = podaci.m_crBoja;
    else
        pero.m_crBoja = acedGetRGB(GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : BojaIzPodesavanja());
    gc->SelectPen(pero);
    CPoliLinija2d linija;
    m_linija.GetPoli3d().GetProjektovanuPoli2d(linija, CToler::gDefltTol);
    gc->Polyline(linija, CGfxContext::Plain);
    std::vector<CPoliLinija3d> sipke;
    DajSipke(sipke);
    std::vector<int> prikazane;
    DajPrikazaneSipke(prikazane);
    for (int i : prikazane)
    {
        if (i >= (int)sipke.size()) break;
        CPoliLinija2d sipka;
        sipke[i].GetProjektovanuPoli2d(sipka, CToler::gDefltTol);
        gc->Polyline(sipka, CGfxContext::Plain);
    }
    if (!podaci.m_bKotnaLinija) return;
    OCArray<CPoliLinija3d> kotna;
    DajKotnuLiniju(kotna);
    for (int i = 0; i < kotna.GetSize(); ++i)
    {
        CPoliLinija2d komad;
        kotna[i].GetProjektovanuPoli2d(komad, CToler::gDefltTol);
        gc->Polyline(komad, CGfxContext::Plain);
    }
}
