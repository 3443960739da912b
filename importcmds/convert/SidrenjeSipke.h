// One anchorage of an imported bar, cut to the anchorage length of its grade and shaping item.
#pragma once

#include "classlib/CString.h"
#include "geometryzvx/contours/PoliLinija3d.h"

class CExportovanaSipka;
class CPodaciZaImport;
class CPutanjaSidrenja;
class CToler;

// The path cut to the anchorage length of its kind plus its extra length into S (empty when the
// path has no segments or the length is 0: the bar then has no anchorage there). False when the
// bar is to be left out: the cut ended before the path's minimum segment count.
bool DajSidrenjeSipke(CPodaciZaImport const& podaci, CPutanjaSidrenja const& putanja, CString const& celik,
                      CString const& oblArm, CPoliLinija3d& S, CToler const& tol);

// The first representation of an exported bar: the start anchorage S reversed to run towards the
// axis, the axis A, the end anchorage E and the bar P = S + A + E; drugi 1 when the bar is to be
// drawn by its second representation so far (the record asks for one, or an anchorage leaves
// the XY plane).
struct SPutanjeSipke
{
    CPoliLinija3d S, A, E, P;
    int drugi = 0;
};
// False when the bar is left out by an anchorage's minimum segment count.
bool DajPutanjeSipke(CPodaciZaImport const& podaci, CExportovanaSipka const& b, CString const& celik,
                     CString const& oblArm, CToler const& tol, SPutanjeSipke& p);
