// Where the bars of the pad footing's two directions lie: the outermost bars of one direction sit
// inside the bends and hooks of the other's bar shape, at the side cover from the faces.
#pragma once

#include "classlib/CString.h"
#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"

class COblikovanjeArmatureItem;

// The fields of the pad footing data that the bar layout reads (metres).
class CPodaciRasporedaStope
{
public:
    CString m_strCelik;
    // Sides along X and Y.
    double m_dA = 2.0;
    double m_dB = 2.0;
    // Cover at the vertical faces.
    double m_dZastitniSlojV = 0.02;
    // Direction 1: bars along Y spread along X; direction 2: bars along X spread along Y.
    CPodaciTriSegmentaSerije m_serija1;
    CPodaciTriSegmentaSerije m_serija2;
    CPodaciOblikSipke m_oblik1;
    CPodaciOblikSipke m_oblik2;

    // Builds both series lines from the drawing's metres per unit and the bending items of the
    // standard (direction 1 first); fiksniBroj keeps the segments' counts, else their spacings.
    // False when a direction has no room for its bars; direction 2 is not tried after direction
    // 1 failed.
    bool IzracunajSerije(bool fiksniBroj);
};

// The offsets at the start and at the end of a direction's series line (drawing units): its
// bar diameter d and the other direction's diameter, bar shape and bending item.
struct SOfsetiSerije
{
    double m_dPocetak;
    double m_dKraj;
};
SOfsetiSerije OfsetiSerije(double zastitniSloj, double d, double dDruge, const APodaciOblikSipke& oblikDruge,
                           const COblikovanjeArmatureItem& itemDruge, double u);
