// The formwork that one import run puts everything into, and the steel grade, bar-shaping item
// and anchorage length that the exchange file's numbers stand for.
#pragma once

#include "classlib/CString.h"
#include "entitystore/Id.h"

// Adds a new formwork to the working drawing and makes it current: named "Export", or
// "Export(n)" with the first n no formwork bears, quantity 1, the smallest ordinal from 0 that
// no formwork has. id gets its id, null when the document refused it.
CId& NapraviOplatuZaImport(CId& id);

// The names of the regulation's grade of the nearest characteristic value and of that grade's
// item of the nearest diameter (metres); empty names when the regulation has none. The item's
// own diameter goes to `precnikStavke` when asked for (0 without an item).
void NadjiCelikIOblikovanje(double precnik, double celik, CString& nazivCelika, CString& nazivOblArm,
                            double* precnikStavke = nullptr);
