// What the cuts of bars and series for splicing share: erasing the cut instance, the bar's
// placement without its scale, the canonical axis of a bar and the band of a series'
// representative crossings along its bars.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <vector>

class CBaseManager;
class CLinijaSerije;
class CPoliLinija3d;

namespace PomocNastavljanja
{
// Erases the instance of list lista; the position goes with its last instance (brojInstanci 1)
// and idPozicije is cleared.
void ObrisiInstancu(CBaseManager& mgr, const CId& id, int lista, CId& idPozicije, int brojInstanci);
// The ids of the position's drawn bars (ids[0]) and series (ids[1]); none for another object.
void InstancePozicije(const CId& idPozicije, std::vector<CId> ids[2]);
// The placement without its uniform scale, and the scale.
CTransform BezRazmere(const CTransform& T, double& razmera);
// The x axis of the canonical placement of p, in p's frame.
CVektor KanonskaOsa(const CPoliLinija3d& p);
// The direction of the bars of the line: its first key representative of length L, unit.
CVektor PravacSipki(const CLinijaSerije& linija, double L);

// The three representative crossings (start, middle, end) of a series as lengths along its
// bars, and the band they span.
struct SPojasPreseka
{
    SPojasPreseka(double L, double poc, double sred, double kraj);
    // Whether the band leaves room in a piece of length e.
    bool StajeU(double e) const;
    // How far the band's start moves when the band is centred on a piece of length e.
    double Pomak(double e) const { return (e - (hi - lo)) / 2 - lo; }
    // The crossings relative to a piece of length e on which the band is centred.
    void Relativni(double e, double out[3]) const;

    double x[3];
    double lo, hi;
};
} // namespace PomocNastavljanja
