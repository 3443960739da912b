// One anchorage of an imported bar, cut to the anchorage length of its grade and shaping item.
#pragma once

#include "classlib/CString.h"

class CPodaciZaImport;
class CPutanjaSidrenja;
class CPoliLinija3d;
class CToler;

// The path cut to the anchorage length of its kind plus its extra length into S (empty when the
// path has no segments or the length is 0: the bar then has no anchorage there). False when the
// bar is to be left out: the cut ended before the path's minimum segment count.
bool DajSidrenjeSipke(CPodaciZaImport const& podaci, CPutanjaSidrenja const& putanja, CString const& celik,
                      CString const& oblArm, CPoliLinija3d& S, CToler const& tol);
