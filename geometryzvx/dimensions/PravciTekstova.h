// Everything the drawing of one label derives from its direction: the readable direction,
// whether the text was turned (and is then aligned at its other end), its angle and the unit
// vector across the text.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Vektor2d.h"

class GEOMETRYZVX_API CPravciTekstova
{
public:
    // Tangents of the deviations allowed past the upward vertical and turned already after
    // the downward vertical; the users keep them between 0 and 1.
    static double sd_TgOtklonaOko90;
    static double sd_TgOtklonaOko270;

    // citljiv 0 keeps the direction as given. strana true puts the across-text vector to the
    // left of the readable direction, false to its right.
    CPravciTekstova(CVektor2d const& pravac, bool strana, int citljiv);
    CPravciTekstova(CPravciTekstova const&) = default;
    CPravciTekstova& operator=(CPravciTekstova const&) = default;

    CVektor2d const& CitljiviPravac() const { return m_CitljiviPravac; }
    bool DesnoRavnanje() const { return m_bDesnoRavnanje; }
    // -180 .. 180; 0 for a null direction.
    double UgaoStepeni() const { return m_dUgaoStepeni; }
    CVektor2d const& VertOrt() const { return m_VertOrt; }

protected:
    // The side is not used.
    static void DajCitljiviPravacIRavnanje(CVektor2d const& pravac, bool strana, CVektor2d& citljiv,
                                           bool& desno);
    // The direction turned by +90 degrees (strana true) or -90 degrees, normalised.
    static void DajVertikalniOrt(CVektor2d const& pravac, bool strana, CVektor2d& ort);

    CVektor2d m_Pravac;
    bool m_bStrana;
    CVektor2d m_CitljiviPravac;
    bool m_bDesnoRavnanje;
    double m_dUgaoStepeni;
    CVektor2d m_VertOrt;
};
