// The schematic section of a footing that its previews draw: the outline of a pad footing block
// or of a strip footing with the column or wall stub above it, and the centre line of a bar shape
// bent by the bending item of its diameter.
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"

class CGeometrijaSipke;
class COblikovanjeArmatureItem;

// Dimensions of a footing sketch, drawing units (the angle in radians).
struct SFootingSketch
{
    // Rotation of the whole pad outline about its bottom-left corner.
    double m_dAngle = 0.0;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dPadWidth = 0.0;
    double m_dStripWidth = 0.0;
    double m_dLeftHeight = 0.0;
    double m_dRightHeight = 0.0;
    double m_dLeftRise = 0.0;
    double m_dRightRise = 0.0;
    // Distance of the column axis from the left face.
    double m_dColumnAxis = 0.0;
    // Filled by the strip preview; no outline reads it.
    double m_dSecondAxis = 0.0;
    double m_dColumnWidth = 0.0;
    // Filled by the strip preview; no outline reads it.
    double m_dSecondWidth = 0.0;
    double m_dStubHeight = 0.0;

    // Every member 0 except the strip width and the two second values.
    void ClearDimensions();
};

// F, B, C, P1, P2, P3, P4, A; P4 left out where it is P3, B where it is C.
CPoliLinija2d PadFootingOutline(const SFootingSketch& s);
// The block C, P1, P2, P3; the sloped part B, C, P3, P4 (B and P4 left out where they are as
// high as C and P3); the stub A, B, P4, F.
void StripFootingOutline(const SFootingSketch& s, CPoliLinija2d (&poli)[3]);
// The line across the top of the stub drawn with a second pen: half the stub height beyond it
// on either side.
CDuz2d PadFootingTopLine(const SFootingSketch& s);
CDuz2d StripFootingTopLine(const SFootingSketch& s);

// The bending of a bar shape's sketch by its bending item: diameter, and the hook angle, hook
// length and mandrels of bars, or of stirrups whose mandrel then serves hooks and bends alike.
struct SSavijanjeOblika
{
    SSavijanjeOblika(const COblikovanjeArmatureItem& item, bool kaoUzengija);

    double m_dPrecnik;
    double m_dUgaoKuke;
    double m_dDuzinaKuke;
    double m_dTrnKuke;
    double m_dTrnSavijanja;
};

// The sketch bent at its ends by the hook kinds and rounded at its corners (scale: metres per
// drawing unit), as the geometry of a bar. A hook or corner that does not fit leaves the whole
// polyline unbent (false).
bool SaviOblikSipke(const CPoliLinija2d& skica, const SSavijanjeOblika& savijanje, int kukaPocetak,
                    int kukaKraj, double razmera, CGeometrijaSipke& geometrija);
