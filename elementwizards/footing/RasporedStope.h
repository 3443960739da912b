// Where the bars of the pad footing's two directions lie: the outermost bars of one direction sit
// inside the bends and hooks of the other's bar shape, at the side cover from the faces.
#pragma once

#include "elementwizards/footing/PodaciOblikSipke.h"

class COblikovanjeArmatureItem;

// The offsets at the start and at the end of a direction's series line (drawing units): its
// bar diameter d and the other direction's diameter, bar shape and bending item.
struct SOfsetiSerije
{
    double m_dPocetak;
    double m_dKraj;
};
SOfsetiSerije OfsetiSerije(double zastitniSloj, double d, double dDruge, const APodaciOblikSipke& oblikDruge,
                           const COblikovanjeArmatureItem& itemDruge, double u);
