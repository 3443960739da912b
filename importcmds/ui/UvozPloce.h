// The slab driver's bar series: the tiling input of a series area, its tiling into the series of
// its zone, and the series of both zones adjusted and dimensioned once every area is done.
#pragma once

#include "classlib/CArray.h"
#include "command/tiling/CuvaPocPodSerije.h"
#include "entitystore/Id.h"

class CPodaciOblArm;
class CPodaciZaImport;
class CPodaciZaPoplSerSipki;
class CTransform;
class CTransform2d;

// The series one zone of a slab import made, with their saved initial data.
struct SSerijeZone
{
    CArray<CId> m_ids;
    CMapaPocPodataka m_mapa;
};

// Where the tiled area goes: metres per drawing unit, t (metres to drawing units), the placement,
// the import formwork and the layers of the upper and the lower zone.
struct SMestoPloce
{
    double m_dMetara = 1.0;
    CTransform2d const& m_t;
    CTransform const& m_postavljanje;
    CId m_idOplata;
    CId m_idLejerGornje;
    CId m_idLejerDonje;
};

// The tiling input of a series area, its missing direction completed first (the area changes
// in place); false when no direction is left with a diameter and a spacing above 0.
bool NapuniUlazPoplocavanja(CPodaciZaImport const& podaci, CPodaciOblArm& oblast, SMestoPloce const& mesto,
                            CPodaciZaPoplSerSipki& ulaz);

// The area tiled by the engine, its messages printed in their order; its main series go to the
// collection of its zone, its distribution series to the upper one.
void PoplocajOblast(CPodaciZaImport const& podaci, CPodaciOblArm& oblast, SMestoPloce const& mesto,
                    SSerijeZone& gornje, SSerijeZone& donje);

// What no longer opens as a series dropped, then the lower and the upper series adjusted and
// joined, and dimensioned, in that order.
void ZavrsiSerije(CPodaciZaImport const& podaci, SSerijeZone& gornje, SSerijeZone& donje);

// When set, sees every tiling input just before the engine gets it.
extern void (*gfnUlazPoplocavanja)(CPodaciZaPoplSerSipki const& ulaz);
