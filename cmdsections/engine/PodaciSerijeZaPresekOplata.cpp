// The flat formwork outlines of the stirrups of a cut section.
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/kernel/OplataOkoUzengija.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

void CPodaciSerijeZaPresek::DajOplateU2d(const OCArray<CPodaciSerijeZaPresek>& podaci,
                                         OCArray<CPoliLinija2d>& oplate)
{
    // Cleared before the early return, so a reused array does not keep the outlines of an earlier
    // section.
    oplate.RemoveAll();
    OCArray<CPoliLinija3d> oplata;
    if (!DajPresekOplateU2d(podaci, oplata, 0, nullptr, CToler::gDefltTol)) return;
    for (int i = 0; i < oplata.GetSize(); ++i)
    {
        CPoliLinija2d p;
        // The outlines arrive as 3D polylines; each is projected to a flat one, and their order is
        // kept.
        oplata[i].GetProjektovanuPoli2d(p, CToler::gDefltTol);
        oplate.Add(p);
    }
}
