// A variable bar position of straight bars over a series area, for the tests.
#pragma once

#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <memory>

// Bars across the area from x 0 to 100 whose height runs from visina0 (x 0) to visina100
// (x 100), razmak apart along the series line from x 100 to x 0: the first bar at x 100. The
// series line goes to linijaSerije when given.
inline std::unique_ptr<CVarPozicijaSipke> PromenljivaPozicija(double visina0, double visina100, double razmak,
                                                              CLinijaSerije* linijaSerije = nullptr)
{
    const CToler& tol = CToler::gDefltTol;
    COblastSerije oblast;
    EXPECT_EQ(1, oblast.Init(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, visina100, 0),
                                   CTacka(0, visina0, 0), CTacka(0, 0, 0)}),
                             1, tol));
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(100, 150, 0), CTacka(0, 150, 0)), CVektor::zVektor, tol);
    EXPECT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, tol, 0));
    EXPECT_EQ(1, linija.SetRazmakNaSegmentu(0, razmak));
    auto p = std::make_unique<CVarPozicijaSipke>();
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), tol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    p->SetGeometrijuSipke(g);
    p->SetOblastLinijuSerije(oblast, linija, 1, 0);
    if (linijaSerije) *linijaSerije = linija;
    return p;
}
