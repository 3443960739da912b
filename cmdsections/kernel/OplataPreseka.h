// Refinements of the concrete outline about a section's reinforcement: the circle about a
// spiral, extra cover of single segments and an adjoining slab; with the release of host
// offset curves and two tests of the positions a whole section may start from.
#pragma once

#include "classlib/CArray.h"
#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"

class AcDbCurve;
class CGabarit2d;
class CId;
class CPoliLinija2d;
class CPoliLinija3d;
class CToler;

// The circle about the section of a drawn spiral bar, its radius grown by ofset, as two half
// arcs through (a, 0), (0, a), (-a, 0) and back; false, with izlaz empty, when the radius a is
// below the point tolerance.
CMDSECTIONS_API bool GetPresekSpiraleUPreseku(CId const& spirala, OCArray<CPoliLinija3d>& izlaz, double ofset,
                                              CToler const& tol);

// Moves every segment outward by its own extra cover (one value per segment of all outlines in
// order); false when an offset fails, earlier outlines then already changed.
CMDSECTIONS_API bool PrimeniOfsetSegmenata(OCArray<CPoliLinija3d>& oplate,
                                           CArray<double, double> const& ofseti, CToler const& tol);

// Adds the slab on side strana (0 top, 1 bottom, 2 left, 3 right) to the first outline that
// takes it, on both sides of the beam (obim 0), the left (1) or the right one (2); false, the
// outlines unchanged, when a needed thickness is 0 or no outline takes the slab.
CMDSECTIONS_API bool ProjektujPolilinijeNaRavan(OCArray<CPoliLinija3d>& oplate, double levo, double desno,
                                                int strana, int obim, CToler const& tol);

// The slab on top of one closed outline, whose extents with those of its neighbours are gabarit:
// the outline without its side faces along the slab, and the slab's top and bottom faces.
CMDSECTIONS_API bool UkljuciPlocu(CPoliLinija2d const& oplata, OCArray<CPoliLinija2d>& izlaz, int obim,
                                  double levo, double desno, CGabarit2d const& gabarit, CToler const& tol);

// Deletes every curve and empties the array.
CMDSECTIONS_API void OslobodiKrive(CArray<AcDbCurve*, AcDbCurve*>& krive);

// A constant position whose bar is neither a spiral nor a polyline off one plane.
CMDSECTIONS_API bool DaLiJeUzengijaZaPresek(CId const& pozicija);
// Whether the id opens as a bar position.
CMDSECTIONS_API bool OtvoriPozicijuSipke(CId const& pozicija);
