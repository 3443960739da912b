// What the stirrup series of an imported beam take from the exchange file's numbers.
#pragma once

#include "classlib/CArray.h"

class CToler;

// The division of a series line at the ends of the file's segment lengths (metres) along a line
// of duzinaLinije metres: parameters 0..1, the last length's end (the line's end) left out and
// the ends at or past the line's end dropped.
void PodelaSerijeUzengija(CArray<double> const& duzine, double duzinaLinije, CArray<double, double>& podela);
// The distance of the series' dimension line from the series line: rows of h on the side of
// strana plus odstojanje metres at scale s; on the inner side of an arc of the given radius a line
// that would pass the centre goes halfway to it.
double ParametarKotneLinije(int strana, double odstojanje, double h, double s, bool prviLuk, double radijus,
                            CToler const& tol);
