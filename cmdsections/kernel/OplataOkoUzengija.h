// The concrete outline of a section at a cover outside (or inside) its stirrups: about a single
// circular stirrup, from the outline template a single stirrup matches, or about the envelope of
// any planar stirrups; with extra cover per segment.
#pragma once

#include "classlib/CArray.h"
#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"

class CId;
class CPodaciSerijeZaPresek;
class CPoliLinija3d;
class CToler;

// The template index that asks for a circle moved onto the first quadrant.
constexpr int kSablonPresekaU2d = -2;

// 1 with the outline in oplata at cover x (positive outside), 0 and no usable outline otherwise.
// sablon is the recognised template of the whole section (-1 none, kSablonPresekaU2d for a cut
// section); ofseti, one per outline segment, may be null.
CMDSECTIONS_API int DajOplatuOkoUzengija(OCArray<CPoliLinija3d> const& uzengije, OCArray<CId> const& pozicije,
                                         OCArray<CPoliLinija3d>& oplata, double x, int sablon,
                                         CArray<double, double> const* ofseti, CToler const& tol);

// The outline about the stirrups of a section cut through series.
CMDSECTIONS_API int DajPresekOplateU2d(OCArray<CPodaciSerijeZaPresek> const& podaci,
                                       OCArray<CPoliLinija3d>& oplata, double x,
                                       CArray<double, double> const* ofseti, CToler const& tol);
