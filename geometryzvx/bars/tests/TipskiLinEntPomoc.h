// Standard bar shapes for the tests, built from drawn polylines of straight segments.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/primitives/Toler.h"

#include <vector>

inline CPoliLinija2d Poli(std::vector<CTacka2d> const& cvorovi)
{
    CPoliLinija2d p;
    for (size_t i = 0; i + 1 < cvorovi.size(); ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(cvorovi[i], cvorovi[i + 1]), CToler::gDefltTol, false);
    return p;
}

inline CTipskiLinEnt Oblik(std::vector<std::vector<CTacka2d>> const& polies)
{
    OCArray<CPoliLinija2d> niz;
    for (auto const& p : polies)
        niz.Add(Poli(p));
    CTipskiLinEnt t;
    t.Init(niz, 1, CToler::gDefltTol);
    return t;
}

// The polyline (0, 0), (0, 50), (100, 50), (100, 0): X "A", Y "B".
inline CTipskiLinEnt Okvir()
{
    return Oblik({{CTacka2d(0, 0), CTacka2d(0, 50), CTacka2d(100, 50), CTacka2d(100, 0)}});
}

// A horizontal zigzag whose X projections have the given drawn widths and whose one Y
// projection (height 7) has a letter of its own.
inline CTipskiLinEnt Cik(std::vector<double> const& sirine)
{
    std::vector<CTacka2d> cvorovi{CTacka2d(0, 0)};
    double x = 0;
    bool gore = false;
    for (double s : sirine)
    {
        gore = !gore;
        cvorovi.push_back(CTacka2d(x, gore ? 7 : 0));
        x += s;
        cvorovi.push_back(CTacka2d(x, gore ? 7 : 0));
    }
    return Oblik({cvorovi});
}
