// The schematic polyline of a bar shape: from a start point along a direction for a length
// (drawing units), legs towards the normal (the direction turned by +90 degrees), hooks at the
// leg tops turned by the two hook angles (radians). The shape's dimensions are metres, divided
// by the scale (metres per drawing unit).
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

class APodaciOblikSipke;

class CBarSketch
{
public:
    CBarSketch(const CTacka2d& pocetak, const CVektor2d& pravac, double duzina, double ugaoKuke1,
               double ugaoKuke2, double razmera);

    void SetStartPoint(const CTacka2d& pocetak) { m_pocetak = pocetak; }
    void SetLength(double duzina) { m_dDuzina = duzina; }

    // Builds the sketch of the shape and writes the shape's marked segments: the top side of a
    // closed shape, the two hooks of a hooked U. A kind outside the sketch's kinds leaves the
    // polyline empty and the marks as they were.
    CPoliLinija2d BuildPolyline(APodaciOblikSipke& oblik);

    const CPoliLinija2d& Polyline() const { return m_poli; }

private:
    CPoliLinija2d m_poli;
    CTacka2d m_pocetak;
    CVektor2d m_pravac;
    CVektor2d m_normala;
    double m_dDuzina;
    double m_dUgaoKuke1;
    double m_dUgaoKuke2;
    double m_dRazmera;
};
